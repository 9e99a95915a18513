// The constructions component: layer sets, fixed constructions, the
// construction assignments and the zone constructions (".con") files.
#include "rt/std_common.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include "espr/esp_files.h"
#include <cstdlib>
#include <cstring>

#include "espr/esp_components.h"
#include "espr/esp_materials.h"
#include "espr/esp_message_log.h"

namespace espr {

// Every surface name starts as "unknown", so Write has text for its name column, and
// NewDefaultFloor a name to use, even for a surface that was never named.
EspConstructionFile::EspConstructionFile() {
    EspComponent::ResetZoneIndices();
    for (auto& zone : SurfaceNames) zone.fill("unknown");
}

// The object owns the nodes in owned_ and the groups in groups_. Pointers to them end with it and
// must not be deleted elsewhere.
EspConstructionFile::~EspConstructionFile() {
    for (EspSurfaceNode* n : owned_) delete n;
    for (EspZoneGroup* g : groups_) delete g;
}

// The project folder and zones folder name are joined as they stand, with no separator added.
// Write appends the zone name and ".con" directly to sZonesPath, so the paths have to be set
// before it runs.
void EspConstructionFile::SetPaths() {
    sZonesFolder = kZonesFolderName;
    sZonesPath = names().ProjectFolder + kZonesFolderName;
    sZonesRelPath = "../zones";
}

// Turns the 1-based zone and surface numbers into array indices. Out of range gives null, and the
// setters then leave everything unchanged; `what` goes to the range check.
EspLayerSet* EspConstructionFile::layer_set(int zone, int s, const char* what) {
    if (!EspSurfaceInRange(zone, s, what)) return nullptr;
    return &layers_[zone - 1][s - 1];
}

// An out-of-range request gets a shared empty set, so callers always receive a valid reference and
// need no null test.
const EspLayerSet& EspConstructionFile::LayerSet(int zone, int s) const {
    static const EspLayerSet none{};
    if (zone < 1 || zone > kMaxZones || s < 1 || s > kMaxSurfaces) return none;
    return layers_[zone - 1][s - 1];
}

void EspConstructionFile::SetEmissivity(int zone, int s, float inside, float outside) {
    if (EspLayerSet* l = layer_set(zone, s, "Construction")) {
        l->fInsideEmissivity = inside;
        l->fOutsideEmissivity = outside;
    }
}

void EspConstructionFile::SetAbsorptivity(int zone, int s, float inside, float outside) {
    if (EspLayerSet* l = layer_set(zone, s, "Construction")) {
        l->fInsideAbsorptivity = inside;
        l->fOutsideAbsorptivity = outside;
    }
}

// Stores one layer of a surface, so a construction takes one call per layer. The layer count is
// overwritten each time, and the reference temperature and the two factors are held once per
// surface, so the last call decides them for all layers.
void EspConstructionFile::SetLayer(int zone, int s, int layerCount, int layer, float conductivity, float density,
                                   float specificHeat, float thickness, float dependencyType, float refTemperature,
                                   float temperatureFactor, float moistureFactor) {
    EspLayerSet* l = layer_set(zone, s, "Construction");
    if (!l) return;
    // The layer arrays hold 8 entries. This test comes before any store, so a refused call leaves
    // the set as it was.
    if (layerCount < 0 || layerCount > 8 || layer < 1 || layer > 8) {
        EsprPost(33205, {std::to_string(layer), std::to_string(layerCount), std::to_string(s), std::to_string(zone)});
        return;
    }
    l->iLayerCount = layerCount;
    const int k = layer - 1;
    l->fConductivity[k] = conductivity;
    l->fDensity[k] = density;
    l->fSpecificHeat[k] = specificHeat;
    l->fThickness[k] = thickness;
    l->fDependencyType[k] = dependencyType;
    l->fRefTemperature = refTemperature;
    l->fTemperatureFactor = temperatureFactor;
    l->fMoistureFactor = moistureFactor;
}

// Takes one call per gap, each giving the surface's total gap count. Gap number 0 sets the count
// alone, so the call with all zeros removes a surface's gaps: older positions stay in the arrays,
// but Write reads no further than the count.
void EspConstructionFile::SetAirGaps(int zone, int s, int gapCount, int position, int gapNumber, float resistance) {
    EspLayerSet* l = layer_set(zone, s, "Construction");
    if (!l) return;
    if (gapCount < 0 || gapCount > 3 || gapNumber < 0 || gapNumber > 3) {
        EsprPost(33206, {std::to_string(gapNumber), std::to_string(gapCount), std::to_string(s), std::to_string(zone)});
        return;
    }
    l->iAirGapCount = gapCount;
    if (gapNumber >= 1) {
        l->iAirGapPosition[gapNumber - 1] = position;
        l->fAirGapResistance[gapNumber - 1] = resistance;
    }
}

namespace {
// A row of the construction tables below, filled by position: conductivity, density, specific heat
// and thickness, then dependency type, reference temperature and temperature factor, which are
// zero when a row omits them.
struct L {
    float k, rho, cp, t, dep = 0, ref = 0, tf = 0;
};
}  // namespace

// Fills a surface from a fixed table chosen by kind; kinds outside 1 to 11 leave the surface
// untouched. The rsi matters to kinds 9 to 11 alone, through the thickness t.
void EspConstructionFile::SetStandardConstruction(int zone, int s, int kind, float rsi) {
    if (kind < 1 || kind > 11) return;
    // Thickness of the middle layer (k 0.11) of kinds 9 to 11. 0.2335 is the resistance of their
    // two other layers, 0.0127/0.19 + 0.025/0.15, so the three add up to rsi: for rsi 3, t is
    // 2.7665 * 0.11 = 0.304 m.
    const float t = (rsi - 0.2335f) * 0.11f;
    std::vector<L> layers;
    // 1-based place of the table's air row, or 0 for no gap. The air row still counts as a layer
    // and has zero properties apart from its thickness; its resistance comes from SetAirGaps.
    // Moving a row means changing this number too.
    int gapPos = 0;
    float ei = 0.9f, eo = 0.9f, ai = 0.65f, ao = 0.65f;
    switch (kind) {
        case 1:
            gapPos = 2;
            layers = {{0.15f, 700, 1400, 0.017f}, {0, 0, 0, 0.01f}, {0.14f, 600, 1210, 0.025f}, {0.06f, 160, 2500, 0.015f}};
            break;
        case 2:
            gapPos = 3;
            ao = 0.5f;
            layers = {{0.06f, 160, 2500, 0.015f}, {0.14f, 600, 1210, 0.025f}, {0, 0, 0, 0.1f}, {0.15f, 700, 1420, 0.017f}};
            break;
        case 3:
            layers = {{0.52f, 2050, 184, 0.1f}, {0.027f, 55, 1210, 0.05f}, {0.38f, 1200, 653, 0.038f},
                      {0.38f, 1200, 653, 0.038f}, {0.14f, 600, 1210, 0.019f}};
            break;
        case 4:
            ao = 0.5f;
            layers = {{0.38f, 1200, 653, 0.25f}};
            break;
        case 5: layers = {{0.38f, 1200, 653, 0.25f}}; break;
        case 6:
            ei = eo = 0.83f;
            ai = ao = 0.05f;
            layers = {{0.04f, 250, 840, 0.08f}, {0.15f, 560, 2500, 0.01f}, {0.15f, 560, 2500, 0.019f},
                      {0.15f, 560, 2500, 0.016f}, {0.06f, 160, 2500, 0.025f}};
            break;
        // The same layers as kind 6 in the opposite order, so a change to one table belongs in the
        // other as well.
        case 7:
            ei = eo = 0.83f;
            ai = ao = 0.05f;
            layers = {{0.06f, 160, 2500, 0.025f}, {0.15f, 560, 2500, 0.016f}, {0.15f, 560, 2500, 0.019f},
                      {0.15f, 560, 2500, 0.01f}, {0.04f, 250, 840, 0.08f}};
            break;
        case 8:
            ao = 0.9f;
            layers = {{1.15f, 2325, 837, 0.005f, 1.15f, 2325, 837}, {0.15f, 700, 1420, 0.011f, 0.15f, 700, 1420}};
            break;
        case 9:
            eo = 0.83f;
            layers = {{0.19f, 950, 840, 0.0127f}, {0.11f, 480, 1050, t}, {0.15f, 700, 1420, 0.025f}};
            break;
        case 10:
            eo = 0.91f;
            ai = 0.5f;
            layers = {{0.19f, 950, 840, 0.0127f}, {0.11f, 480, 1050, t}, {0.15f, 700, 1420, 0.025f}};
            break;
        // The layers of kind 10 in the opposite order.
        default:  // 11
            ei = 0.91f;
            ai = 0.5f;
            layers = {{0.15f, 700, 1420, 0.025f}, {0.11f, 480, 1050, t}, {0.19f, 950, 840, 0.0127f}};
            break;
    }
    // The gap count is written in both cases; without the clearing call, a gap from an earlier
    // construction of this surface would remain.
    if (gapPos)
        SetAirGaps(zone, s, 1, gapPos, 1, 0.17f);
    else
        SetAirGaps(zone, s, 0, 0, 0, 0);
    SetEmissivity(zone, s, ei, eo);
    SetAbsorptivity(zone, s, ai, ao);
    const int n = static_cast<int>(layers.size());
    for (int i = 0; i < n; ++i) {
        const L& l = layers[static_cast<std::size_t>(i)];
        SetLayer(zone, s, n, i + 1, l.k, l.rho, l.cp, l.t, l.dep, l.ref, l.tf, 0);
    }
}

// Kind 2 is a single 3 mm layer, kind 4 a three-layer panel, and any other kind two 3 mm layers
// around a gap. Only that last case uses rsi.
void EspConstructionFile::SetPresetConstruction(int zone, int s, int kind, float rsi) {
    std::vector<L> layers;
    if (kind == 2) {
        SetAirGaps(zone, s, 0, 0, 0, 0);
        SetEmissivity(zone, s, 0.83f, 0.83f);
        SetAbsorptivity(zone, s, 0.5f, 0.05f);
        layers = {{0.76f, 2710, 837, 0.003f}};
    } else if (kind == 4) {
        // One gap, at the layer between the panels.
        SetAirGaps(zone, s, 1, 2, 1, 0.0341f);
        SetEmissivity(zone, s, 0.9f, 0.9f);
        SetAbsorptivity(zone, s, 0.65f, 0.65f);
        layers = {{0.095f, 0.105f, 0.115f, 0.129f}, {0.15f, 540, 1200, 0.1f}, {0.14f, 600, 1210, 0.025f}};
    } else {
        // The gap gets what the two 3 mm layers leave of rsi: 2 * 0.003 / 0.76 = 0.00789, so an
        // rsi of 0.35 gives a gap of about 0.342.
        SetAirGaps(zone, s, 1, 2, 1, rsi - 0.007894736842105263f);
        SetEmissivity(zone, s, 0.83f, 0.83f);
        SetAbsorptivity(zone, s, 0.05f, 0.05f);
        layers = {{0.76f, 2710, 837, 0.003f}, {0, 0, 0, 0.013f}, {0.76f, 2710, 837, 0.003f}};
    }
    const int n = static_cast<int>(layers.size());
    for (int i = 0; i < n; ++i) {
        const L& l = layers[static_cast<std::size_t>(i)];
        SetLayer(zone, s, n, i + 1, l.k, l.rho, l.cp, l.t, 0, 0, 0, 0);
    }
}

// Writes three layers whose outer two are fixed. The middle one keeps its 0.25 m thickness and has
// its conductivity solved to reach the RSI of cf.Ceilings, whichever surface is being filled. The
// 0.11 given to B here is replaced below.
void EspCeilingConstruction::Apply(int zone, int s, EspConstructionFile& cf) {
    EspSurfaceMaterial A(0.19f, 950, 840, 0.91f, 0.5f), B(0.11f, 480, 1050, 0.9f, 0.65f),
        C(0.15f, 700, 1420, 0.9f, 0.65f);
    const float tA = 0.0127f, tB = 0.25f, tC = 0.025f;
    float target = cf.Ceilings ? cf.Ceilings->rsi : 0.0f;
    // What the construction resists without its middle layer: two fixed resistances plus the outer
    // layers, about 0.4115 in all. With no ceiling the target is 0 and is raised to this.
    const float minimum = 0.055f + 0.123f + 0.0127f / 0.19f + 0.025f / 0.15f;
    if (target < minimum) target = minimum;
    if (target - minimum < 0.01f) {
        // No room left for the insulation: it is given 0.01 m2K/W so the
        // conductivity stays finite.
        EsprPost(33207, {EsprNumber("%.4f", cf.Ceilings ? cf.Ceilings->rsi : 0.0f), EsprNumber("%.4f", minimum)});
        target = minimum + 0.01f;
    }
    // For a target of 5 this is 0.25 / (5 - 0.4115) = 0.0545. At the smallest room allowed, 0.01,
    // it is 25.
    B.conductivity = tB / (target - minimum);
    cf.SetEmissivity(zone, s, 0.9f, 0.9f);
    cf.SetAbsorptivity(zone, s, 0.65f, 0.65f);
    cf.SetLayer(zone, s, 3, 1, A.conductivity, A.density, A.specificHeat, tA, 0, 0, 0, 0);
    cf.SetLayer(zone, s, 3, 2, B.conductivity, B.density, B.specificHeat, tB, 0, 0, 0, 0);
    cf.SetLayer(zone, s, 3, 3, C.conductivity, C.density, C.specificHeat, tC, 0, 0, 0, 0);
    // The construction has no air layer.
    cf.SetAirGaps(zone, s, 0, 0, 0, 0);
}

namespace {
// The library number after a leading 'D' ("D12" gives 12).
std::int16_t library_number(const std::string& code) {
    // Reading stops at the first character that is not a digit, so "D" alone gives 0. The bound on
    // n keeps a long run of digits from overflowing the long.
    long n = 0;
    for (std::size_t i = 1; i < code.size() && code[i] >= '0' && code[i] <= '9' && n < 100000; ++i)
        n = n * 10 + (code[i] - '0');
    return static_cast<std::int16_t>(n);
}

// The layers of a wall, ceiling or floor of the house, made to give the
// surface's effective RSI whichever road built them (a code's materials, a
// library entry or the RSI alone).
EspConstruction layers_of(EspSurfaceNode& node) {
    // The code "1" means that the surface is described by its RSI alone. An empty code falls
    // through to BuildFromSurfaceCode, which finds no materials and returns no layers; MatchRsi
    // then supplies a single layer.
    if (node.code == "1") return EspConstructionBuilder::BuildFromRSI(node.kind, node.rsi);
    if (!node.code.empty() && node.code[0] == 'D')
        return EspMaterialTable::Instance()->GetLibraryConstruction(library_number(node.code));
    return EspConstructionBuilder::BuildFromSurfaceCode(node);
}
// The house's effective RSI of a wall, door, ceiling or floor runs from the
// air on one side to the air on the other: it counts the two surface films
// the house's calculation adds (a wall 0.12 inside and 0.037 outside, a
// ceiling 0.11 and 0.11, a floor 0.16 inside and 0.037 over the outdoors or
// 0.11 over a foundation), and a door's RSI is its whole area's heat loss
// in the house (A / RSI), films and all, as a wall's.  The simulator puts
// its own films on every surface, so the layers carry the rest (never less
// than a tenth of the whole).
constexpr float kWallFilms = 0.12f + 0.037f, kCeilingFilms = 0.11f + 0.11f, kExposedFloorFilms = 0.16f + 0.037f,
                kFoundationFloorFilms = 0.16f + 0.11f;
// Kind 5 gets the exposed-floor films, since the kind does not tell what lies below. Callers that
// know the floor is over a foundation pass kFoundationFloorFilms themselves.
float films_of(int kind) {
    switch (kind) {
        case 1:
        case 14: return kCeilingFilms;
        case 2:
        case 4: return kWallFilms;
        case 5: return kExposedFloorFilms;
        default: return 0.0f;  // foundation floors: their RSI is the layers'
    }
}
// Works on a copy, so the house's node keeps its full RSI. A wall of 3.5 becomes 3.343; one of
// 0.16 would be left 0.003, so the tenth applies and gives 0.016. A zero, negative or non-finite
// RSI passes through unchanged, and MatchRsi later ignores it.
EspSurfaceNode layers_node(const EspSurfaceNode& node, float films) {
    EspSurfaceNode n = node;
    if (node.rsi > 0 && std::isfinite(node.rsi)) n.rsi = std::max(node.rsi - films, 0.1f * node.rsi);
    return n;
}
// Builds the layers with the film-reduced RSI, then scales them to it. The order matters: matching
// against the house's own RSI would count the films twice.
EspConstruction opaque_construction(const EspSurfaceNode& house) {
    // A foundation wall facing the outdoors (a crawl space's) is a wall of
    // the house's RSI like any other.
    const bool outdoors = house.outdoorFoundationWall;
    EspSurfaceNode node = layers_node(house, films_of(house.kind));
    // Its code is then its foundation's configuration ("SCN" and the like),
    // which names no materials: its layers come from its RSI alone.
    const char first = node.code.empty() ? '0' : node.code[0];
    // B, D and F are left out because those codes have roads of their own in layers_of. The cast
    // is needed because isalpha is undefined for negative char values.
    if (outdoors && std::isalpha(static_cast<unsigned char>(first)) && first != 'B' && first != 'D' && first != 'F') {
        EspConstruction c = EspConstructionBuilder::BuildFromRSI(node.kind, node.rsi);
        c.MatchRsi(node.rsi);
        return c;
    }
    EspConstruction c = layers_of(node);
    // Basement codes carry the foundation's own layers (the ground side is
    // BASESIMP's).
    if (node.code.empty() || node.code[0] != 'B' || outdoors) c.MatchRsi(node.rsi);
    return c;
}
// Ignores the surface's code. MatchRsi is still needed, as the preset layers may miss their
// target: a wall asked for 3.343 comes back at about 3.94, and its solid conductivities are then
// raised by a factor of about 1.19.
EspConstruction rsi_construction(const EspSurfaceNode& house, float films) {
    const EspSurfaceNode node = layers_node(house, films);
    EspConstruction c = EspConstructionBuilder::BuildFromRSI(node.kind, node.rsi);
    c.MatchRsi(node.rsi);
    return c;
}
EspConstruction rsi_construction(const EspSurfaceNode& house) { return rsi_construction(house, films_of(house.kind)); }
}  // namespace

// Gives the RSI left for a floor's layers by the same rule as the assignments, so the two agree:
// 5.0 becomes 4.73 over a foundation and 4.803 over the outdoors.
float EspFloorLayersRsi(float rsi, bool overFoundation) {
    EspSurfaceNode n;
    n.kind = 5;
    n.rsi = rsi;
    return layers_node(n, overFoundation ? kFoundationFloorFilms : kExposedFloorFilms).rsi;
}

// The wall's RSI with the films put back. It equals the input unless the one-tenth limit applied:
// 3.5 stays 3.5, but 0.16 becomes 0.016 + 0.157 = 0.173.
float EspWallRsiAsBuilt(float rsi) {
    EspSurfaceNode n;
    n.kind = 2;
    n.rsi = rsi;
    return layers_node(n, kWallFilms).rsi + kWallFilms;
}

// Kind 3 takes the window road and all others the opaque one. BuildWindow can rewrite the node's
// code when it starts with 'F', so the caller's node may change; the opaque road works on a copy.
void EspConstructionFile::AssignSurfaceConstruction(int zone, int s, EspSurfaceNode* node, bool reversed) {
    if (!node) return;
    const EspConstruction c =
        node->kind == 3 ? EspConstructionBuilder::BuildWindow(*node, 0) : opaque_construction(*node);
    c.WriteToLayerSet(*this, zone, s, reversed);
}

// Takes the opaque road whatever the node's kind.
void EspConstructionFile::AssignWallConstruction(int zone, int s, EspSurfaceNode* node, bool reversed) {
    if (!node) return;
    opaque_construction(*node).WriteToLayerSet(*this, zone, s, reversed);
}

// Uses the RSI and kind and leaves the surface's code aside, with the layers in the order they
// were built.
void EspConstructionFile::AssignRsiConstruction(int zone, int s, EspSurfaceNode* node) {
    if (!node) return;
    rsi_construction(*node).WriteToLayerSet(*this, zone, s, false);
}

void EspConstructionFile::AssignWindowConstruction(int zone, int s, EspSurfaceNode* opening, bool reversed) {
    if (!opening) return;
    EspConstructionBuilder::BuildWindow(*opening, 0).WriteToLayerSet(*this, zone, s, reversed);
}

// WriteToLayerSet gives every surface the wall's outside absorptivity, so the roof's value has to
// be set after it. A gable keeps the wall's.
void EspConstructionFile::AssignRoofConstruction(int zone, int s, const EspRoofDescription& roof, bool gable) {
    EspConstructionBuilder::BuildRoof(roof, gable).WriteToLayerSet(*this, zone, s, false);
    if (!gable) SetAbsorptivity(zone, s, 0.5f, RoofAbsorptivity);
}

// Adds a floor of RSI 0.55 to the floor list, with planLong * planShort as its area. Kinds other
// than 2 add nothing. Zone and surface serve only to look up the name, which stays "floor" when
// they are out of range.
EspSurfaceNode* EspConstructionFile::NewDefaultFloor(int zone, int s, int kind, float planLong, float planShort) {
    if (kind != 2) return nullptr;
    std::string name = "floor";
    if (zone >= 1 && zone <= kMaxZones && s >= 1 && s <= kMaxSurfaces) name = SurfaceNames[zone - 1][s - 1];
    EspSurfaceNode* f = NewFloor(name, "", planLong, planLong * planShort, 0.55f);
    if (!f) return nullptr;
    f->floorValue1 = f->floorValue2 = -5.615f;
    f->rsi = 0.55f;
    AppendFloor(f);
    return f;
}

// A null floor is not skipped as in the other assignments: a default floor joins the floor list,
// and each such call adds another.
void EspConstructionFile::AssignFloorConstruction(int zone, int s, EspSurfaceNode* floor, bool reversed) {
    EspConstruction c = EspConstruction::Empty();
    if (!floor) {
        // Side lengths of the main plan, as the geometry holds them; the
        // constructions component keeps its own copy.
        NewDefaultFloor(zone, s, 2, PlanLongSide, PlanShortSide);
        // No matching is needed here, since these floor layers already add up: 0.0833 + 0.3774 +
        // 0.0893 = 0.55.
        c = EspConstructionBuilder::BuildFromRSI(5, 0.55f);
    } else if (floor->kind == 6) {
        // The fifth letter of the floor's name places its finish: 'A' before the slab, 'B' after
        // it, otherwise none. The slab carries the whole RSI at k 0.38, so RSI 2 makes it 0.76 m
        // thick, and WriteToLayerSet turns that into 0.5 m at k 0.25.
        c = EspConstructionBuilder::BuildFoundationFloor(*floor);
    } else {
        // A floor over a basement or crawl space has air on both sides; the
        // slab's floor keeps its resistance.
        c = rsi_construction(*floor, floor->airBelow ? kFoundationFloorFilms : 0.0f);
    }
    c.WriteToLayerSet(*this, zone, s, reversed);
}

// Built from the RSI alone, less the ceiling films; a ceiling's code has no effect on this road.
void EspConstructionFile::AssignCeilingConstruction(int zone, int s, EspSurfaceNode* ceiling, bool reversed) {
    if (!ceiling) return;
    rsi_construction(*ceiling).WriteToLayerSet(*this, zone, s, reversed);
}

namespace {
// One value a surface, 24 to a line: a zone of 24 surfaces or fewer takes
// one line (an empty second line is a value the simulator cannot read).
void property_line(std::FILE* f, const EspLayerSet (&sets)[kMaxSurfaces], int n, float EspLayerSet::*field) {
    if (n <= 24) {
        for (int s = 0; s < n; ++s) std::fprintf(f, " %.2f", static_cast<double>(sets[s].*field));
        std::fprintf(f, "\n");
        return;
    }
    // The member pointer picks which of the four surface properties is printed. With 30 surfaces
    // this line takes 24 values and the next one 6.
    for (int s = 0; s < 24; ++s) std::fprintf(f, " %.2f", static_cast<double>(sets[s].*field));
    std::fprintf(f, "\n");
    for (int s = 24; s < n; ++s) std::fprintf(f, " %.2f", static_cast<double>(sets[s].*field));
    std::fprintf(f, "\n");
}
}  // namespace

// Writes the zone's file in a fixed order: counts, gaps, layers, then the four face properties.
// The call is recorded before any check, so a refused zone or a file that fails to open is in the
// record too.
void EspConstructionFile::Write(const SurfaceNameTable& table, int surfaceCount, int zone) {
    writer_calls().push_back("con " + std::to_string(zone));
    if (!EspZoneInRange(zone, "Constructions file")) return;
    const int z = zone - 1;
    const std::size_t zz = static_cast<std::size_t>(z);
    sConFilePath = sZonesPath + names().ZoneNames[zz] + ".con";
    std::FILE* f = EspOpenForWrite(sConFilePath);
    if (!f) {
        EspLog("CON file%s failed to open for write\n", sConFilePath.c_str());
        return;
    }
    EspLog("CON file%s open for write\n", sConFilePath.c_str());
    const int n = std::min(std::max(surfaceCount, 0), kMaxSurfaces);
    const EspLayerSet(&sets)[kMaxSurfaces] = layers_[z];
    // These clamps keep the loops below inside the 8-layer and 3-gap arrays whatever the counts
    // hold, and the printed counts match the rows that follow.
    auto layer_count = [&](int s) { return std::min(std::max(sets[s].iLayerCount, 0), 8); };
    auto gap_count = [&](int s) { return std::min(std::max(sets[s].iAirGapCount, 0), 3); };
    std::fprintf(f, "# thermophysical properties of %s defined in %s\n", names().ZoneNames[zz].c_str(),
                 sConFilePath.c_str());
    std::fprintf(f, "# no of |air |surface(from geo)| multilayer construction\n");
    std::fprintf(f, "# layers|gaps|  no.  name      | database name\n");
    for (int s = 1; s <= n; ++s)
        std::fprintf(f, "%6d,%6d  # %2d %-12s %-12s\n", layer_count(s - 1), gap_count(s - 1), s,
                     SurfaceNames[zz][static_cast<std::size_t>(s - 1)].c_str(),
                     table[zz][static_cast<std::size_t>(s - 1)].c_str());
    for (int s = 1; s <= n; ++s) {
        if (gap_count(s - 1) <= 0) continue;
        std::fprintf(f, "# air gap position & resistance for surface %2d\n", s);
        // All the gaps of a surface on one line, as the simulator reads them.
        for (int g = 0; g < gap_count(s - 1); ++g)
            std::fprintf(f, "%s%2d,%8.3f", g ? ", " : " ", sets[s - 1].iAirGapPosition[g],
                         static_cast<double>(sets[s - 1].fAirGapResistance[g]));
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "# conduc-  |  density | specific | thick- |dpnd|  ref. |  temp. |moisture| surf|lyr\n");
    std::fprintf(f, "# tivity   |          | heat     | ness(m)|type|  temp | factor | factor |     |\n");
    for (int s = 1; s <= n; ++s) {
        const EspLayerSet& l = sets[s - 1];
        for (int k = 1; k <= layer_count(s - 1); ++k) {
            std::fprintf(f, "  %9.4f, %9.1f, %9.1f, %7.4f,   %1d,", static_cast<double>(l.fConductivity[k - 1]),
                         static_cast<double>(l.fDensity[k - 1]), static_cast<double>(l.fSpecificHeat[k - 1]),
                         static_cast<double>(l.fThickness[k - 1]), static_cast<int>(l.fDependencyType[k - 1]));
            // The surface number is printed on its first layer only. The three values before it
            // are held per surface, so they repeat on every layer's row.
            if (k == 1)
                std::fprintf(f, "%7.2f, %.5f, %.5f  # %2d  %1d\n", static_cast<double>(l.fRefTemperature),
                             static_cast<double>(l.fTemperatureFactor), static_cast<double>(l.fMoistureFactor), s, k);
            else
                std::fprintf(f, "%7.2f, %.5f, %.5f  #     %1d\n", static_cast<double>(l.fRefTemperature),
                             static_cast<double>(l.fTemperatureFactor), static_cast<double>(l.fMoistureFactor), k);
        }
    }
    std::fprintf(f, "# for each surface            : inside face emissivity\n");
    std::fprintf(f, "#");
    for (int s = 1; s <= n; ++s) std::fprintf(f, "%5d", s);
    std::fprintf(f, "\n");
    property_line(f, sets, n, &EspLayerSet::fInsideEmissivity);
    std::fprintf(f, "#                             : outside face emissivity\n");
    property_line(f, sets, n, &EspLayerSet::fOutsideEmissivity);
    std::fprintf(f, "#                             : inside face solar absorptivity\n");
    property_line(f, sets, n, &EspLayerSet::fInsideAbsorptivity);
    std::fprintf(f, "#                             : outside face solar absorptivity\n");
    property_line(f, sets, n, &EspLayerSet::fOutsideAbsorptivity);
    EspCloseWritten(f);
}

// Reads back just the counts and names at the head of the file. The zone record must already hold
// its file stem and surface count. The result tells whether the file opened: a file that ends
// early still gives true, with the remaining surfaces at 0 and empty.
bool EspConstructionFile::Read(int zone) {
    if (!EspZoneInRange(zone, "Constructions file")) return false;
    EspZoneRecord& r = EspZoneArray()[static_cast<std::size_t>(zone - 1)];
    std::FILE* f = std::fopen((r.sZoneFileStem + ".con").c_str(), "r");
    if (!f) return false;
    r.sConFile = r.sZoneFileStem + ".con";
    char line[256];
    const int n = std::min(std::max(r.iSurfaceCount, 0), kMaxSurfaces);
    r.SurfaceLayers.assign(static_cast<std::size_t>(n), 0);
    r.SurfaceGaps.assign(static_cast<std::size_t>(n), 0);
    r.SurfaceNames.assign(static_cast<std::size_t>(n), std::string());
    r.SurfaceConstructions.assign(static_cast<std::size_t>(n), std::string());
    for (int s = 0; s < n; ++s) {
        bool got = false;
        // Skips comment lines, so each surface takes the next line that does not start with '#'.
        while (std::fgets(line, sizeof line, f))
            if (line[0] != '#') {
                got = true;
                break;
            }
        if (!got) break;
        int layers = 0, gaps = 0, number = 0;
        // The "#" that Write puts before the surface number lands in `mark` and the number in
        // `number`; neither is kept. The two counts are enough to accept a line, and missing names
        // stay empty.
        char mark[8] = {}, name[64] = {}, construction[64] = {};
        // Field widths bound every text read from the file.
        if (std::sscanf(line, "%d, %d %7s %d %63s %63s", &layers, &gaps, mark, &number, name, construction) >= 2) {
            r.SurfaceLayers[static_cast<std::size_t>(s)] = layers;
            r.SurfaceGaps[static_cast<std::size_t>(s)] = gaps;
            r.SurfaceNames[static_cast<std::size_t>(s)] = name;
            r.SurfaceConstructions[static_cast<std::size_t>(s)] = construction;
        }
    }
    EspCloseWritten(f);
    return true;
}

}  // namespace espr
