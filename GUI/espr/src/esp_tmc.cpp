// The transparent multilayer constructions: one type per window surface of
// a zone, written as the zone's ".tmc" file.
#include "rt/std_common.h"

#include <cmath>
#include "espr/esp_files.h"
#include <cstdio>

#include "espr/esp_components.h"
#include "espr/esp_materials.h"

namespace espr {

namespace {
// Transmissions and absorptions of magnitude 0.1 or less count as none.
float small_to_zero(float v) { return std::fabs(v) > 0.1f ? v : 0.0f; }
}  // namespace

EspTmc::EspTmc() { EspComponent::ResetZoneIndices(); }

void EspTmc::SetPaths() {
    SubFolder = "zones/";
    FolderRel = "../" + SubFolder;
    Folder = sProjectFolder() + "zones/";
}

// Zone and type count from 1 and the tables from 0, hence the subtractions. A number out of range
// leaves the tables as they were.
void EspTmc::SetSolarTransmission(int zone, int type, const float v[5]) {
    if (!EspInTable(zone, 1, kMaxZones, "TMC", "zone") || !EspInTable(type, 1, kTypes, "TMC", "type")) return;
    for (int i = 0; i < 5; ++i) solarTransmission[zone - 1][type - 1][i] = small_to_zero(v[i]);
}

void EspTmc::SetVisibleTransmission(int zone, int type, float value) {
    if (!EspInTable(zone, 1, kMaxZones, "TMC", "zone") || !EspInTable(type, 1, kTypes, "TMC", "type")) return;
    visibleTransmission[zone - 1][type - 1] = value;
}

void EspTmc::SetLayerAbsorption(int zone, int type, int layer, const float v[5]) {
    if (!EspInTable(zone, 1, kMaxZones, "TMC", "zone") || !EspInTable(type, 1, kTypes, "TMC", "type") ||
        !EspInTable(layer, 1, 8, "TMC", "layer"))
        return;
    for (int i = 0; i < 5; ++i) absorption[zone - 1][type - 1][layer - 1][i] = small_to_zero(v[i]);
}

// Each window taken gets a new type of its own in the zone, even where two windows share a glazing
// code. The type's number goes into the surface's index entry, which is how Write ties surfaces to
// types.
void EspTmc::AddWindowOptics(int zone, int surface, const EspSurfaceNode* node) {
    if (!node || node->kind != 3) return;
    // A zone holds 20 types and 50 surfaces; a window beyond them is left
    // opaque rather than written past the tables.
    if (!EspInTable(zone, 1, kMaxZones, "TMC", "zone") || !EspInTable(surface, 1, kMaxSurfaces, "TMC", "surface"))
        return;
    // The next number is tested before the count moves, so a full zone keeps both its count and
    // the surface's index entry unchanged.
    if (!EspInTable(typeCount[zone - 1] + 1, 1, kTypes, "TMC", "type")) return;
    EspMaterialTable* table = EspMaterialTable::Instance();
    const std::string& code = node->code;
    // The character after the leading letter picks the glazing record: "D3" gives 3, and a lone
    // "D" gives 0.
    const int digit = code.size() > 1 ? code[1] - '0' : 0;
    EspOpticsRecord r;
    if (!code.empty() && code[0] == 'D') {
        const EspGlazingRecord g = table->GetGlazingRecord(static_cast<std::int16_t>(digit));
        const int frameType = g.windowType;
        const float frameWidth = g.frameWidth, frameValue = g.value4, windowValue = g.value1;
        const float F = EspMaterialTable::FrameFraction(frameType, node->width, node->height, frameWidth);
        const float C = EspMaterialTable::CentreGlassFraction(frameType, node->width, node->height, frameWidth);
        const float E = EspMaterialTable::EdgeGlassFraction(frameType, node->width, node->height, frameWidth);
        const float X = 0.9f * 0.015f * frameValue;
        // The frame's share is taken off the whole window's value and the rest is spread over
        // centre and edge glass. With F = 0.25, glass = 0.75, windowValue = 0.57 and a frameValue
        // of 0, S is (0.57 / 0.75) / 0.76 = 1, which leaves the base layers as they are.
        const float glass = C + E;
        // A window that is all frame has no glass to scale.
        const float S = glass != 0.0f ? ((windowValue - F * X) / glass) / 0.76f : 0.0f;
        r = table->GetGlazingLayers("20000");
        for (int i = 0; i < 5; ++i) {
            r.transmission[i] *= S;
            r.absorption[0][i] *= S;
            r.absorption[1][i] *= S;
        }
    } else {
        r = table->GetGlazingLayers(code);
    }
    const int z = zone - 1;
    const int t = ++typeCount[z];
    iTmcIndex()[z][surface - 1] = t;
    // The count bounds the absorption loop below and the one in Write, so it is held to 0 to 5: 7
    // becomes 5 and -1 becomes 0.
    int layers = r.layerCount;
    if (layers < 0) layers = 0;
    if (layers > 5) layers = 5;
    layerCount[z][t - 1] = layers;
    typeName[z][t - 1] = node->name;
    // The cut-off for small values acts after the scaling: 0.12 scaled by 0.75 is 0.09 and is
    // stored as 0.
    SetSolarTransmission(zone, t, r.transmission);
    SetVisibleTransmission(zone, t, r.visible);
    for (int l = 1; l <= layers; ++l) SetLayerAbsorption(zone, t, l, r.absorption[l - 1]);
    hasTmc[z] = true;
}

bool EspTmc::Write(const std::string& zoneName, int zone, int surfaceCount) {
    // Recorded ahead of the checks, so a call that writes nothing is listed too.
    writer_calls().push_back("tmc " + std::to_string(zone));
    if (!EspInTable(zone, 1, kMaxZones, "TMC", "zone")) return false;
    const std::string path = Folder + zoneName + ".tmc";
    std::FILE* f = EspOpenForWrite(path);
    if (!f) {
        EspReportUnwritten("TMC", path);
        return false;
    }
    const int z = zone - 1;
    int surfaces = surfaceCount;
    if (surfaces > kMaxSurfaces) {
        // The result is dropped because the test has already been made; the count is then cut and
        // the file is still written.
        EspInTable(surfaces, 0, kMaxSurfaces, "TMC", "surface count");
        surfaces = kMaxSurfaces;
    }
    std::fprintf(f, "# transparent properties of %s defined in %s\n", zoneName.c_str(), path.c_str());
    std::fprintf(f, "%4d    # surfaces\n", surfaces < 0 ? 0 : surfaces);
    std::fprintf(f, "# tmc index for each surface\n");
    // One entry a surface, in surface order. If only surface 3 has a type, the zone's first, and
    // the other entries are 0, three surfaces give "  0  0  1".
    for (int s = 1; s <= surfaces; ++s) std::fprintf(f, "%3d", iTmcIndex()[z][s - 1]);
    std::fprintf(f, "\n");
    // The blocks must follow in type order, since the index line above refers to them by number.
    for (int t = 1; t <= typeCount[z] && t <= kTypes; ++t) {
        const int k = t - 1;
        std::fprintf(f, "%4d  %s     # layers in tmc type %2d\n", layerCount[z][k], typeName[z][k].c_str(), t);
        std::fprintf(f, "# Transmission @ 5 angles & visible tr.\n");
        for (int i = 0; i < 5; ++i) std::fprintf(f, "%.3f ", solarTransmission[z][k][i]);
        std::fprintf(f, "%.3f\n", visibleTransmission[z][k]);
        std::fprintf(f, "# For each layer absorption @ 5 angles\n");
        // A type with no layers goes straight from the heading to its control flag.
        for (int l = 0; l < layerCount[z][k] && l < 8; ++l) {
            for (int i = 0; i < 5; ++i) std::fprintf(f, "%.4f ", absorption[z][k][l][i]);
            std::fprintf(f, "\n");
        }
        std::fprintf(f, "%d   # blind/shutter control flag\n", controlFlag[z][k]);
    }
    EspCloseWritten(f);
    return true;
}

}  // namespace espr
