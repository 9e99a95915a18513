#include "espr/esp_model_check.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "espr/esp_components.h"
#include "espr/esp_geometry_check.h"

namespace espr {

namespace fs = std::filesystem;

namespace {

// Keys of the configuration file that name a file of the model itself, and
// keys that name a shared file of the simulator's installation.
const std::set<std::string> kModelKeys = {"*opr", "*geo", "*con", "*tmc", "*bsm", "*cnn", "*ctl", "*hvac",
                                          "*dhw", "*mvnt", "*aim", "*gshp", "*pnt", "*ipv", "*rif", "*obs",
                                          "*utl", "*ual", "*dmds", "*spf", "*tdf", "*annipv"};
const std::set<std::string> kSharedKeys = {"*prm", "*mlc", "*opt", "*prs", "*evn", "*clm", "*pdb"};

struct Line {
    std::string key, value;
};

std::vector<Line> cfg_lines(const std::string& path, std::string* first) {
    std::vector<Line> out;
    std::ifstream in(path);
    std::string line;
    bool head = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (head) {
            if (first) *first = line;
            head = false;
        }
        std::istringstream s(line);
        Line l;
        s >> l.key >> l.value;
        if (!l.key.empty() && l.key[0] == '*') out.push_back(l);
    }
    return out;
}

bool named(const std::string& v) { return !v.empty() && v != "unknown" && v[0] != '#'; }

// The numbers of a text, commas and blanks as separators, up to a "#".
std::vector<double> numbers(const std::string& text) {
    std::vector<double> v;
    std::string t = text.substr(0, text.find('#'));
    for (char& c : t)
        if (c == ',') c = ' ';
    std::istringstream s(t);
    double d;
    while (s >> d) v.push_back(d);
    return v;
}

struct GeoFile {
    bool read = false;
    int vertices = 0, surfaces = 0;
    std::vector<std::array<float, 3>> v;
    std::vector<std::vector<int>> s;
    std::string error;
};

GeoFile read_geo(const std::string& path) {
    GeoFile g;
    std::ifstream in(path);
    if (!in) {
        g.error = "cannot be read";
        return g;
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    std::size_t i = 0;
    auto next_data = [&]() -> const std::string* {
        while (i < lines.size() && (lines[i].empty() || lines[i][0] == '#')) ++i;
        return i < lines.size() ? &lines[i++] : nullptr;
    };
    if (!next_data()) {  // "GEN name descr"
        g.error = "has no zone line";
        return g;
    }
    const std::string* counts = next_data();
    const std::vector<double> c = counts ? numbers(*counts) : std::vector<double>{};
    if (c.size() < 2 || c[0] < 0 || c[1] < 0 || c[0] > 10000 || c[1] > 10000) {
        g.error = "has no vertex and surface counts";
        return g;
    }
    g.vertices = static_cast<int>(c[0]);
    g.surfaces = static_cast<int>(c[1]);
    for (int k = 0; k < g.vertices; ++k) {
        const std::string* l = next_data();
        const std::vector<double> p = l ? numbers(*l) : std::vector<double>{};
        if (p.size() < 3) {
            g.error = "ends inside its vertices";
            return g;
        }
        g.v.push_back({static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])});
    }
    for (int k = 0; k < g.surfaces; ++k) {
        std::vector<double> list;
        const std::string* l = next_data();
        if (!l) break;
        list = numbers(*l);
        if (list.empty()) break;
        const std::size_t want = static_cast<std::size_t>(list[0]) + 1;
        while (list.size() < want) {
            const std::string* more = next_data();
            if (!more) break;
            const std::vector<double> m = numbers(*more);
            list.insert(list.end(), m.begin(), m.end());
        }
        if (list.size() < want) break;
        std::vector<int> surface;
        for (std::size_t j = 1; j < want; ++j) surface.push_back(static_cast<int>(list[j]));
        g.s.push_back(surface);
    }
    if (static_cast<int>(g.s.size()) != g.surfaces) {
        g.error = "ends inside its surface lists";
        return g;
    }
    g.read = true;
    return g;
}

// The summary lines of a constructions file: "layers, gaps  # n name db".
int con_surfaces(const std::string& path, bool* readable) {
    std::ifstream in(path);
    *readable = static_cast<bool>(in);
    int n = 0;
    std::string line;
    bool inSummary = false;
    while (std::getline(in, line)) {
        if (line.rfind("# layers", 0) == 0 || line.rfind("# no of |", 0) == 0) {
            inSummary = true;
            continue;
        }
        if (!inSummary) continue;
        if (line.rfind("#", 0) == 0) {
            if (n > 0) break;
            continue;
        }
        const std::size_t hash = line.find('#');
        if (hash == std::string::npos) break;
        if (numbers(line.substr(0, hash)).size() == 2) ++n;
        else break;
    }
    return n;
}

}  // namespace

std::vector<std::string> NamedModelFiles(const std::string& cfgPath, bool shared) {
    std::vector<std::string> out;
    for (const Line& l : cfg_lines(cfgPath, nullptr)) {
        if (!named(l.value)) continue;
        if ((shared ? kSharedKeys : kModelKeys).count(l.key)) out.push_back(l.value);
    }
    return out;
}

EspWrittenModelCheck CheckWrittenModel(const std::string& cfgPath) {
    EspWrittenModelCheck r;
    std::string first;
    const std::vector<Line> lines = cfg_lines(cfgPath, &first);
    if (first != "* CONFIGURATION3.0") {
        r.problems.push_back(cfgPath + " does not start with \"* CONFIGURATION3.0\"");
        return r;
    }
    const fs::path cfg = fs::path(cfgPath).parent_path();
    std::error_code ec;
    auto exists = [&](const std::string& rel) { return fs::is_regular_file(cfg / rel, ec); };
    for (const std::string& f : NamedModelFiles(cfgPath, false))
        if (!exists(f)) r.problems.push_back("the configuration names " + f + ", which is not there");
    for (const std::string& f : NamedModelFiles(cfgPath, true))
        if (!exists(f)) r.missingShared.push_back(f);

    // Zones: "*zon N" ... "*zend", with their files.
    struct Zone {
        int number = 0;
        std::string geo, con;
    };
    std::vector<Zone> zones;
    std::string cnn;
    for (const Line& l : lines) {
        if (l.key == "*zon") {
            Zone z;
            z.number = std::atoi(l.value.c_str());
            zones.push_back(z);
        } else if (l.key == "*geo" && !zones.empty()) {
            zones.back().geo = l.value;
        } else if (l.key == "*con" && !zones.empty()) {
            zones.back().con = l.value;
        } else if (l.key == "*cnn") {
            cnn = l.value;
        }
    }
    r.zones = static_cast<int>(zones.size());
    if (zones.empty()) r.problems.push_back("the configuration names no zone");
    if (cnn.empty()) r.problems.push_back("the configuration names no connections file");
    // Connections per zone.
    std::vector<int> connections(zones.size() + 1, 0);
    if (!cnn.empty()) {
        std::ifstream in(cfg / cnn);
        std::string line;
        int declared = -1, listed = 0;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '*' || line[0] == '#') continue;
            const std::vector<double> v = numbers(line);
            if (declared < 0) {
                if (!v.empty()) declared = static_cast<int>(v[0]);
                continue;
            }
            if (v.size() < 5) continue;
            ++listed;
            const int z = static_cast<int>(v[0]);
            if (z >= 1 && z <= static_cast<int>(zones.size())) ++connections[static_cast<std::size_t>(z)];
            else r.problems.push_back("a connection names zone " + std::to_string(z));
        }
        if (declared != listed)
            r.problems.push_back("the connections file declares " + std::to_string(declared) + " connections and lists " +
                                 std::to_string(listed));
    }
    auto geometry = std::make_unique<EspGeometry>();
    for (std::size_t k = 0; k < zones.size(); ++k) {
        const Zone& z = zones[k];
        const std::string zn = "zone " + std::to_string(z.number);
        if (z.number != static_cast<int>(k) + 1) r.problems.push_back(zn + " is out of order");
        if (z.geo.empty() || z.con.empty()) {
            r.problems.push_back(zn + " lacks its geometry or constructions file");
            r.surfaces.push_back(0);
            continue;
        }
        const GeoFile g = read_geo((cfg / z.geo).string());
        if (!g.read) {
            r.problems.push_back(z.geo + " " + g.error);
            r.surfaces.push_back(0);
            continue;
        }
        r.surfaces.push_back(g.surfaces);
        bool conRead = false;
        const int conSurfaces = con_surfaces((cfg / z.con).string(), &conRead);
        if (conRead && conSurfaces != g.surfaces)
            r.problems.push_back(zn + ": " + std::to_string(g.surfaces) + " surfaces in " + z.geo + ", " +
                                 std::to_string(conSurfaces) + " in " + z.con);
        if (connections[k + 1] != g.surfaces)
            r.problems.push_back(zn + ": " + std::to_string(g.surfaces) + " surfaces in " + z.geo + ", " +
                                 std::to_string(connections[k + 1]) + " in the connections file");
        bool inRange = true;
        for (std::size_t s = 0; s < g.s.size(); ++s)
            for (int v : g.s[s])
                if (v < 1 || v > g.vertices) {
                    r.problems.push_back(zn + " surface " + std::to_string(s + 1) + " names vertex " +
                                         std::to_string(v) + " of " + std::to_string(g.vertices));
                    inRange = false;
                }
        // The geometry check of the zone, on the geometry as read back.
        if (!inRange || g.vertices > kMaxVertices || g.surfaces > kMaxSurfaces || k >= kMaxZones) continue;
        const int zone = static_cast<int>(k) + 1;
        for (int v = 0; v < g.vertices; ++v) geometry->SetVertex(zone, v + 1, g.v[v][0], g.v[v][1], g.v[v][2]);
        geometry->iVertexCount[k] = g.vertices;
        for (int s = 0; s < g.surfaces; ++s) geometry->SetSurfaceFromList(zone, s + 1, g.s[static_cast<std::size_t>(s)]);
        geometry->SurfaceCounts[k] = g.surfaces;
        const EspZoneCheck check = CheckZone(*geometry, zone);
        for (const std::string& p : check.problems) r.problems.push_back(zn + ": " + p);
    }
    return r;
}

}  // namespace espr
