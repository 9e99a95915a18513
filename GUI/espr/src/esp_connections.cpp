// The surface connections of the exported building and the ".cnn" file.
#include "rt/std_common.h"

#include <cmath>
#include <cstdio>
#include "espr/esp_files.h"
#include <cstring>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"

namespace espr {

// Makes a name usable as one word in the files. Blanks, control characters, commas, "#" and bytes
// beyond ASCII become "_", and an empty name becomes "surf". The entry at index itself is not
// compared, so registering a surface again under its own name keeps that name.
std::string EspSurfaceName(const std::string& name, const std::array<std::string, kMaxSurfaces>& zone,
                           std::size_t index) {
    auto taken = [&](const std::string& n) {
        for (std::size_t j = 0; j < zone.size(); ++j)
            if (j != index && zone[j] == n) return true;
        return false;
    };
    std::string base;
    for (char c : name) {
        // Plain char may be signed, which would make bytes above 127 negative; the conversion
        // gives the comparisons a value from 0 to 255.
        const unsigned char u = static_cast<unsigned char>(c);
        base += (u > ' ' && u < 127 && c != ',' && c != '#') ? c : '_';
    }
    if (base.empty()) base = "surf";
    std::string n = base.substr(0, kMaxSurfaceNameLength);
    // A cut name that another surface of the zone already has ends in a
    // number that tells the two apart.
    for (int k = 1; taken(n) && k < 1000; ++k) {
        const std::string tail = "_" + std::to_string(k);
        // The base is shortened by the length of the tail, so the result stays within the limit.
        // If "Wall" is taken, "Wall_1" is tried, then "Wall_2".
        n = base.substr(0, kMaxSurfaceNameLength - tail.size()) + tail;
    }
    return n;
}

EspConnections::EspConnections() {
    EspComponent::ResetZoneIndices();
    for (auto& zone : Table)
        for (auto& e : zone) e = Entry{};
    for (auto& zone : sConnDescription) zone.fill("Surf");
    iZoneConnCount = {};
    // These counters live in the shared zone array, not in this object, so constructing it also
    // clears the surface counts of every zone.
    for (auto& z : EspZoneArray()) z.iSurfaceCount = 0;
    ConnectionCount = 0;
}

void EspConnections::SetPaths() {
    sCnnFolder = kCfgFolderName;
    sCnnFolderPath = names().ProjectFolder + kCfgFolderName;
    sCnnRelFolder = std::string("../") + kCfgFolderName;
    sCnnFileName = names().RootName + ".cnn";
    FilePath = sCnnFolderPath + sCnnFileName;
    FileRel = sCnnRelFolder + sCnnFileName;
}

// Registers surface s of zone z, both counted from 1, in the table and in cf's names. Each zone's
// surfaces should arrive in ascending order, because iZoneConnCount takes the last number given,
// while iSurfaceCount goes up with every call, repeated ones included.
void EspConnections::AddConnection(int s, int z, int otherZone, EspConstructionFile& cf, const std::string& name,
                                   const std::string& optics, const std::string& position,
                                   const std::string& construction, const std::string& otherSide, int type,
                                   int otherSurface, int basesimpValue) {
    if (!EspSurfaceInRange(z, s, "Connection")) return;
    const std::size_t i = static_cast<std::size_t>(z - 1), k = static_cast<std::size_t>(s - 1);
    EspZoneArray()[i].iSurfaceCount += 1;
    cf.SurfaceNames[i][k] = EspSurfaceName(name, cf.SurfaceNames[i], k);
    // The texts are fixed-width fields of the file.
    Optics[i][k] = optics.substr(0, 14);
    Position[i][k] = position.substr(0, 14);
    Construction[i][k] = construction.substr(0, 19);
    OtherSide[i][k] = otherSide.substr(0, 15);
    Entry& e = Table[i][k];
    e.zone = z;
    e.surface = s;
    e.type = type;
    // Type 5 stores 2 here whatever zone the caller passes.
    e.otherZone = type == 5 ? 2 : otherZone;
    // A surface facing the outside (type 0) names no other zone or surface:
    // the simulator wants 0 there (a walkout's or a crawl space's outside
    // walls are built with their foundation zone's numbers).
    if (type == 0) e.otherZone = otherSurface = 0;
    // Scales the BASESIMP value by the exposed share outside the garage: 40 at 0.5 becomes 20, and
    // 25 becomes 13, since lround takes halves away from zero. An exposure below 0, or of 1 and
    // more, leaves the value alone.
    if (type == 6 && z != GarageZoneIndex() && BasesimpExposure >= 0 && BasesimpExposure < 1)
        basesimpValue = static_cast<int>(std::lround(basesimpValue * BasesimpExposure));
    // For type 6 this column carries the BASESIMP value instead of a surface number.
    e.otherSurface = type == 6 ? basesimpValue : otherSurface;
    iZoneConnCount[i] = s;
    sConnDescription[i][k] = cf.SurfaceNames[i][k] + " " + otherSide;
    iTmcIndex()[i][k] = 0;
}

// Registers the surface as type 5 and gives it a single-layer construction with the partition's
// RSI. The 0 passed as other zone ends up as 2 in the table, through the type 5 rule in
// AddConnection.
void AddAdiabaticPartition(EspConnections& cnn, EspConstructionFile& cf, int zone, int s, const std::string& name,
                           const char* position, const char* construction, int kind) {
    cnn.AddConnection(s, zone, 0, cf, name, "OPAQ", position, construction, "ADIABATIC", 5, 0, 0);
    EspSurfaceNode layer;
    layer.kind = kind;
    layer.rsi = kPartitionRsi;
    cf.AssignRsiConstruction(zone, s, &layer);
}

// Points facing surfaces at each other once all have been added, since a later AddConnection would
// overwrite the link. If the basement ceiling is surface 5 and the main floor surface 6, the
// ceiling gets 6 and the floor gets 5. A pair is linked only when both are registered. Zone 1 is
// taken as the main zone, and without an attic its ceiling gets 0.
void EspConnections::LinkCurrentSurfaces(int foundationType) {
    auto entry = [this](int zone, int s) -> Entry* {
        if (zone < 1 || zone > kMaxZones || s < 1 || s > kMaxSurfaces) return nullptr;
        // Only surfaces that were registered are paired.
        if (s > iZoneConnCount[static_cast<std::size_t>(zone - 1)]) return nullptr;
        return &Table[zone - 1][s - 1];
    };
    const int b = iBsmtZone(), a = iAtticZone();
    if ((foundationType == 1 || foundationType == 2 || foundationType == 4) && b > 0) {
        Entry* bc = entry(b, iBsmtCeilingSurface);
        Entry* mf = entry(1, iMainFloorSurface);
        if (bc && mf) {
            bc->otherSurface = iMainFloorSurface;
            mf->otherSurface = iBsmtCeilingSurface;
        }
    }
    if (a > 0) {
        Entry* mc = entry(1, iMainCeilingSurface);
        Entry* af = entry(a, iAtticFloorSurface);
        if (mc && af) {
            mc->otherSurface = iAtticFloorSurface;
            af->otherSurface = iMainCeilingSurface;
        }
    } else if (Entry* mc = entry(1, iMainCeilingSurface)) {
        mc->otherSurface = 0;
    }
}

void EspConnections::UpdateSurfaceTotal(int zoneCount) {
    ConnectionCount = 0;
    for (int z = 1; z <= zoneCount && z <= kMaxZones; ++z) ConnectionCount += iZoneConnCount[static_cast<std::size_t>(z - 1)];
}

// Replaces one pending link: a type 3 entry towards zone key whose other surface is still the
// placeholder 999. It returns that entry's surface number, or 0 when none is left. Only the first
// match changes, so several pending surfaces need several calls.
int EspConnections::ResolvePendingSurface(int key, int zone, int value, int count) {
    if (zone < 1 || zone > kMaxZones) return 0;
    for (int i = 0; i < count && i < kMaxConnEntries; ++i) {
        Entry& e = Table[zone - 1][i];
        if (e.otherZone == key && e.otherSurface == 999 && e.type == 3) {
            e.otherSurface = value;
            return e.surface;
        }
    }
    return 0;
}

void EspConnections::Write(int zoneCount, int connections, const SurfaceNameTable& names_, const std::string&,
                           const std::string& dateStamp) {
    writer_calls().push_back("cnn");
    std::FILE* f = EspOpenForWrite(FilePath);
    if (!f) {
        EspLog("CNN file%s fialed to open for write\n", FilePath.c_str());
        return;
    }
    EspLog("CNN file%s open for write\n", FilePath.c_str());
    std::fprintf(f, "*connections for %s\n", names().RootName.c_str());
    std::fprintf(f, "*Date %s\n", dateStamp.c_str());
    // This total comes from the caller, while the rows follow iZoneConnCount. UpdateSurfaceTotal,
    // run with the same zoneCount, gives the matching number in ConnectionCount.
    std::fprintf(f, "%6d   # number of connections\n", connections);
    std::fprintf(f, "#IC1 |IE1|ICT|IC2|IE2|iConn\n");
    std::fprintf(f, "#zone|sur|con|zon|sur|0->6|con |con\n");
    std::fprintf(f, "# no.|no.|typ|no.|no.|    | no.|inf\n");
    int n = 0;
    for (int z = 1; z <= zoneCount && z <= kMaxZones; ++z) {
        const std::size_t i = static_cast<std::size_t>(z - 1);
        for (int e = 1; e <= iZoneConnCount[i] && e <= kMaxSurfaces; ++e) {
            const std::size_t k = static_cast<std::size_t>(e - 1);
            const Entry& c = Table[i][k];
            ++n;
            // The type is the third column here but the last member of Entry; Read reorders it in
            // the same way. The text after "#" carries the running number and the description.
            std::fprintf(f, "%4d%4d%4d%4d%4d  # %2d %s\n", c.zone, c.surface, c.type, c.otherZone, c.otherSurface, n,
                         sConnDescription[i][k].c_str());
            if (names().Debug) {
                if (e == 1) {
                    EspLog("---------surfaces parameters-------------|---connecting zone-------\n");
                    EspLog(" # zon       name optics  type    db_name|Zone      name type surf#\n");
                    EspLog("-----------------------------------------|-------------------------\n");
                }
                EspLog("%2d %2d %12s %5s %5s %10s|%3d %10s %3d %3d\n", e, z, names_[i][k].c_str(), Optics[i][k].c_str(),
                       Position[i][k].c_str(), Construction[i][k].c_str(), c.otherZone, OtherSide[i][k].c_str(), c.type,
                       c.otherSurface);
            }
        }
    }
    EspCloseWritten(f);
}

bool EspConnections::Read() {
    std::FILE* f = std::fopen(FilePath.c_str(), "r");
    if (!f) return false;
    char line[256];
    // Steps over the six lines Write puts first: two starting with "*", the total and three column
    // headings.
    for (int i = 0; i < 6; ++i)
        if (!std::fgets(line, sizeof line, f)) {
            EspCloseWritten(f);
            return true;
        }
    while (std::fgets(line, sizeof line, f)) {
        int ic1 = 0, ie1 = 0, ict = 0, ic2 = 0, ie2 = 0, n = 0;
        char mark[16] = {}, word[64] = {};
        // Bounded fields: a line of another layout cannot overrun them.
        if (std::sscanf(line, "%4d%4d%4d%4d%4d%15s%2d%63s", &ic1, &ie1, &ict, &ic2, &ie2, mark, &n, word) < 5) continue;
        // The numbers come from the file and become table indices below, so a row outside the
        // table is dropped first.
        if (ic1 < 1 || ic1 > kMaxZones || ie1 < 1 || ie1 > kMaxSurfaces) continue;
        Entry& e = Table[ic1 - 1][ie1 - 1];
        e = Entry{ic1, ie1, ic2, ie2, ict};
        sConnDescription[static_cast<std::size_t>(ic1 - 1)][static_cast<std::size_t>(ie1 - 1)] = word;
    }
    EspCloseWritten(f);
    return true;
}

}  // namespace espr
