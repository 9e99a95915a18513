// The main zone's ring of walls by plan shape (L, T and rectangular
// layouts), the measurement of the ring side by side, the zone rotation,
// and the replaceable steps the zone builders use.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_house_translator.h"
#include "espr/esp_message_log.h"
#include "espr/esp_zone_steps.h"

namespace espr {

// ---- steps ----------------------------------------------------------------

float& last_basement_insulation() {
    static float value = 0;
    return value;
}

namespace {
EspZoneSteps default_steps() {
    EspZoneSteps s;
    s.basementConfiguration = [](EspBasement&, const std::string& code, int variant) {
        const int n = EspBasement::ConfigurationNumber(code, variant);
        return n < 0 ? 0 : n;
    };
    s.basementVariant = [](const EspBasement&) { return 1; };
    s.basementInsulationRsi = [](const EspBasement&) { return last_basement_insulation(); };
    s.basementGeometry = [](EspBasement& b, float length, float width, float height, float depth, float overlap) {
        b.SetGeometry(length, width, height, depth, overlap);
    };
    s.windowOptics = [](EspTmc& t, int zone, int surface, EspSurfaceNode* node) { t.AddWindowOptics(zone, surface, node); };
    return s;
}
EspZoneSteps& steps_store() {
    static EspZoneSteps s = default_steps();
    return s;
}
}  // namespace

void set_zone_steps(const EspZoneSteps& steps) {
    EspZoneSteps& s = steps_store();
    if (steps.basementConfiguration) s.basementConfiguration = steps.basementConfiguration;
    if (steps.basementVariant) s.basementVariant = steps.basementVariant;
    if (steps.basementInsulationRsi) s.basementInsulationRsi = steps.basementInsulationRsi;
    if (steps.basementGeometry) s.basementGeometry = steps.basementGeometry;
    if (steps.windowOptics) s.windowOptics = steps.windowOptics;
}
void reset_zone_steps() {
    steps_store() = default_steps();
    last_basement_insulation() = 0;
}
const EspZoneSteps& zone_steps() { return steps_store(); }

// ---- builder values -----------------------------------------------------------

void EspGeometry::ResetBuilderValues() {
    fMainNorthSegment1 = fMainNorthSegment2 = fMainNorthSegment3 = 0;
    fMainWestSegment1 = fMainWestSegment2 = fMainWestSegment3 = 0;
    fMainSouthSegment1 = fMainSouthSegment2 = fMainSouthSegment3 = 0;
    fMainEastSegment1 = fMainEastSegment2 = fMainEastSegment3 = 0;
    iNorthWallCount = iEastWallCount = iSouthWallCount = iWestWallCount = 0;
    fBsmtNorthLength = fBsmtSouthLength = fBsmtEastLength = fBsmtWestLength = 0;
    fBsmtNorth1 = fBsmtNorth2 = fBsmtWest1 = fBsmtWest2 = 0;
    fBsmtSouth1 = fBsmtSouth2 = fBsmtEast1 = fBsmtEast2 = 0;
    fTotalWallLength = fMaxWallLength = 0;
    fMainZoneHeight = fMainZoneVolume = 0;
    fWallBaseZ = 0;
    iWallSurfaceCount = iRingVertexCount = 0;
    TopRing.clear();
    fBsmtPerimeter = fBsmtWallArea = fBsmtWallRsi = fCrawlWallRsi = 0;
    iAtticCeilingType = 0;
    fRoofSlope = fHeelHeight = fHipInset = 0;
    fAtticNorthLength = fAtticEastLength = fAtticWestLength = fAtticSouthLength = 0;
    fAtticNorth1 = fAtticNorth2 = fAtticWest1 = fAtticWest2 = 0;
    fAtticSouth1 = fAtticSouth2 = fAtticEast1 = fAtticEast2 = 0;
    fWingHipInset[0] = fWingHipInset[1] = 0;
    fOutlineArea = 0;
    FloorHeaders.clear();
    fHeaderBandHeight = 0;
    fPartyLength[0] = fPartyLength[1] = fPartyLength[2] = 0;
    fExposedLength[0] = fExposedLength[1] = fExposedLength[2] = 0;
    PartySurfaces.clear();
    PartySides.clear();
    HalfStorey = EspHalfStorey{};
}

// ---- helpers ------------------------------------------------------------------

namespace {

int kind_value(const EspSurfaceNode& w) { return w.connKind == 6 ? w.kindValue : w.companion; }

int list_length(const EspSurfaceNode* w) {
    int n = 0;
    for (; w; w = w->next) ++n;
    return n;
}


// Rank of a side in a ring laid clockwise from the west wall.
int side_rank(int side) {
    switch (side) {
        case 7: return 0;
        case 5: return 1;
        case 3: return 2;
        case 1: return 3;
        default: return 4;
    }
}

}  // namespace

// A main-house wall made from a source wall: the source's code, RSI and
// pass-through values, the given geometry; linked behind the last house wall.
static EspSurfaceNode* derive_wall(EspConstructionFile& cf, const EspSurfaceNode& src, int parentId, int id, int side,
                                   int level, float height, float length, float area, float extra,
                                   const std::string& name, int zone) {
    EspSurfaceNode* w = cf.NewWall(parentId, id, src.code, 2, 2, side, level, src.word1, src.word2, height, length,
                                   area, name, src.rsi, zone, src.wallExtra, extra, src.description, src.use1,
                                   src.use2, src.connKind, kind_value(src));
    if (!w) return nullptr;
    if (cf.Walls)
        cf.LinkAfterLast(cf.Walls, w);
    else
        cf.AppendNode(cf.Walls, w);
    return w;
}

static void set_side_count(EspConstructionFile& cf, int side) {
    int slot = 4;
    switch (side) {
        case 5: slot = 0; break;
        case 3: slot = 1; break;
        case 1: slot = 2; break;
        case 7: slot = 3; break;
        default: break;
    }
    cf.iHouseWallsBySide[static_cast<std::size_t>(slot)] = 1;
}

// ---- layout step ---------------------------------------------------------------

// The exposed perimeter the house's wall records give each storey before
// the rectangle is laid out from them: one record stands for every storey
// (its height is split between them), two records of a one-storey house
// share the storey, and two records of a two-storey house are one storey
// each; of two storeys and the half storey above them, the first two
// records are the storeys' (the half storey's stands on the second's ring
// in its own shape); three records of a three-storey house are one storey
// each.  Other counts say nothing of the storeys (0).
static WallRecords wall_records(const EspConstructionFile& cf) {
    WallRecords r;
    const EspSurfaceNode* w1 = cf.Walls;
    const int n = list_length(w1);
    if (n != cf.ExteriorWallCount) return r;
    if (n == 1) {
        r.exposed[0] = r.exposed[1] = w1->length;
    } else if (n == 3 && w1->next && HasHalfStorey(cf.iStoreyCode) && StoreyCountOf(cf.iStoreyCode, 0) == 2) {
        r.exposed[0] = w1->length, r.exposed[1] = w1->next->length;
    } else if (n == 3 && w1->next && w1->next->next && !HasHalfStorey(cf.iStoreyCode) &&
               StoreyCountOf(cf.iStoreyCode, 0) == 3) {
        r.exposed[0] = w1->length, r.exposed[1] = w1->next->length, r.exposed[2] = w1->next->next->length;
    } else if (n == 2 && w1->next) {
        if (cf.iStoreyCode == 1)
            r.exposed[0] = w1->length + w1->next->length;
        else
            r.exposed[0] = w1->length, r.exposed[1] = w1->next->length;
    }
    return r;
}

void EspGeometry::SetPartyLengths(const EspConstructionFile& cf, const WallRecords& records) {
    fPartyLength[0] = fPartyLength[1] = fPartyLength[2] = 0;
    fExposedLength[0] = fExposedLength[1] = fExposedLength[2] = 0;
    float ring[3] = {0, 0, 0};
    for (const EspSurfaceNode* w = cf.Walls; w; w = w->next)
        if (w->kind == 2 && w->level >= 1 && w->level <= 3) ring[w->level - 1] += w->length;
    for (int k = 0; k < 3; ++k) {
        const float exposed = records.exposed[k];
        if (!(exposed > 0.01f) || !std::isfinite(exposed)) continue;
        const float party = ring[k] - exposed;
        // What the layout rounds is no neighbour's wall.
        if (party > std::max(0.1f, 0.01f * ring[k])) fPartyLength[k] = party, fExposedLength[k] = exposed;
    }
    if (fPartyLength[0] > 0 || fPartyLength[1] > 0 || fPartyLength[2] > 0) {
        EsprPost(33237, {EsprNumber("%.2f", records.exposed[0]), EsprNumber("%.2f", ring[0])});
    }
}

void EspGeometry::TurnRingToFront(EspConstructionFile& cf) {
    if (iFrontSide != 1 && iFrontSide != 3 && iFrontSide != 5 && iFrontSide != 7) return;
    if (!(fFrontage > 0.01f) || !(fDepth > 0.01f) || std::fabs(fFrontage - fDepth) <= 0.01f) return;
    // The ring's two lengths: its north and south walls', its east and
    // west walls', the same on every storey.
    float along[2] = {-1, -1};  // 0: sides 5 and 1, 1: sides 7 and 3
    for (const EspSurfaceNode* w = cf.Walls; w; w = w->next) {
        if (w->side != 1 && w->side != 3 && w->side != 5 && w->side != 7) return;
        float& a = along[w->side == 1 || w->side == 5 ? 0 : 1];
        if (a < 0) a = w->length;
        else if (std::fabs(a - w->length) > 0.01f) return;
    }
    if (!(along[0] > 0.01f) || !(along[1] > 0.01f) || std::fabs(along[0] - along[1]) <= 0.01f) return;
    const int frontAxis = iFrontSide == 1 || iFrontSide == 5 ? 0 : 1;
    // The front walls are the longer pair where the frontage is longer than
    // the depth.
    if ((along[frontAxis] > along[1 - frontAxis]) == (fFrontage > fDepth)) return;
    for (EspSurfaceNode* w = cf.Walls; w; w = w->next) {
        w->length = along[w->side == 1 || w->side == 5 ? 1 : 0];
        w->area = w->length * w->height;
    }
    EsprPost(33285, {EsprNumber("%.2f", along[frontAxis]), EsprNumber("%.2f", along[1 - frontAxis])});
}

void EspGeometry::BuildMainZoneWalls(EspConstructionFile& cf, EspSurfaceNode*) {
    // The records of a house with a half storey stand one a storey, the
    // half storey's last, as the house gives them: the sides their windows
    // lend them may have put them in another order (a half storey's record
    // first, so that the storey's walls, its doors and windows, became the
    // half storey's).
    if (!HalfStorey.records.empty()) {
        std::vector<EspSurfaceNode*> order;
        for (int id : HalfStorey.records)
            for (EspSurfaceNode* w = cf.Walls; w; w = w->next)
                if (w->id == id && std::find(order.begin(), order.end(), w) == order.end()) {
                    order.push_back(w);
                    break;
                }
        if (order.size() == HalfStorey.records.size() && static_cast<int>(order.size()) == list_length(cf.Walls)) {
            for (std::size_t k = 0; k < order.size(); ++k) {
                order[k]->prev = k ? order[k - 1] : nullptr;
                order[k]->next = k + 1 < order.size() ? order[k + 1] : nullptr;
            }
            cf.Walls = order.front();
        }
    }
    auto storey_rule = [&cf]() {
        float h = 0;
        int previous = 0;
        for (EspSurfaceNode* w = cf.Walls; w; w = w->next) {
            if (w->level != previous) h += w->height;
            previous = w->level;
        }
        return h;
    };
    // The L and T layouts turn one wall record (the whole perimeter) into a
    // ring.  A house described by several records keeps them as given: a
    // ring made from the first would lose the others with their doors and
    // windows.
    // `shape` names the plan in the finding: text 33239 (T) or 33240 (L).
    auto single_record = [&cf](unsigned shape) {
        const int n = list_length(cf.Walls);
        if (n == 1) return true;
        if (n > 1) EsprPost(33238, {EsprText(shape, {}), std::to_string(n)});
        return false;
    };
    if (cf.PlanShape == 8 && LayOutMainAndAddition(cf)) {
        iMainFloorShape = iBsmtFloorShape = iAtticFloorShape = 8;
        fMainZoneHeight = storey_rule();
        FinishMainZoneLayout(cf);
        cf.PlaceWindows(iBsmtId, cf.Walls);
        return;
    }
    if (cf.PlanShape == 8 && list_length(cf.Walls) > 4 && LayOutWallsAsRectangle(cf)) {
        iMainFloorShape = iBsmtFloorShape = iAtticFloorShape = 8;
        fMainZoneHeight = storey_rule();
        FinishMainZoneLayout(cf);
        cf.PlaceWindows(iBsmtId, cf.Walls);
        return;
    }
    if (cf.PlanShape == 8 && cf.Walls && cf.Walls->next)
        EsprPost(33241);
    // A plan of shape 2 to 7 described by one all-around wall record a
    // storey (as the wizard describes it) closes around no outline of its
    // own, and the T and L rings made from one record keep only the
    // windows of the sides they make: the main zone is the rectangle of the
    // house's floor area and wall perimeter (fPlanLongSide by
    // fPlanShortSide), each storey's record its ring.
    bool laidOut = false;
    {
        int recordCount = 0;
        bool allAround = true;
        for (const EspSurfaceNode* w = cf.Walls; w; w = w->next) ++recordCount, allAround = allAround && w->allAround;
        if (cf.PlanShape >= 2 && cf.PlanShape <= 7 && allAround && recordCount >= 1 &&
            (recordCount == 1 || recordCount == WallRecordStoreys(cf.iStoreyCode, 1))) {
            const int shape = cf.PlanShape;
            cf.PlanShape = 1;
            iMainFloorShape = iBsmtFloorShape = iAtticFloorShape = 1;
            if (cf.Walls) cf.Walls->level = 1;
            const WallRecords records = wall_records(cf);
            cf.LayOutRectangle(iBsmtId, cf.Walls, fMainFloorLength, fMainFloorWidth, fPlanLongSide, fPlanShortSide);
            TurnRingToFront(cf);
            SetPartyLengths(cf, records);
            fMainZoneHeight = storey_rule();
            EsprPost(33281, {std::to_string(shape), std::to_string(recordCount), EsprNumber("%.2f", fPlanLongSide),
                             EsprNumber("%.2f", fPlanShortSide)});
            laidOut = true;
        }
    }
    switch (laidOut ? 0 : cf.PlanShape) {
        case 1:
        case 8:
            cf.PlanShape = 1;
            iMainFloorShape = 1;
            if (cf.Walls) cf.Walls->level = 1;
            {
                const WallRecords records = wall_records(cf);
                cf.LayOutRectangle(iBsmtId, cf.Walls, fMainFloorLength, fMainFloorWidth, fPlanLongSide,
                                   fPlanShortSide);
                TurnRingToFront(cf);
                SetPartyLengths(cf, records);
            }
            fMainZoneHeight = storey_rule();
            break;
        case 2:
        case 3: {
            // The T and the L are laid out from one wall record below their
            // wall limits; otherwise the walls stay as given.
            const bool t = cf.PlanShape == 2;
            if (cf.ExteriorWallCount < (t ? 8 : 6) && single_record(t ? 33239 : 33240))
                fMainZoneHeight = (cf.*(t ? &EspConstructionFile::LayOutTShape : &EspConstructionFile::LayOutLShape))(
                    iBsmtId, fTotalWallLength, fMainFloorLength, fMainFloorWidth, fPlanLongSide, fPlanShortSide);
            else
                fMainZoneHeight = storey_rule();
            break;
        }
        case 4:
        case 5:
        case 6:
        case 7: fMainZoneHeight = storey_rule(); break;
        default: break;
    }
    FinishMainZoneLayout(cf);
    cf.PlaceWindows(iBsmtId, cf.Walls);
}

bool EspGeometry::LayOutMainAndAddition(EspConstructionFile& cf) {
    // The walls, ordered by the walk around the plan, stand corner to corner
    // (west walls run north, north walls east, east walls south, south walls
    // west).  Main part and addition are one zone: the outline must close on
    // itself without crossing, turning clockwise as the rectangle does.
    std::vector<EspSurfaceNode*> ring;
    for (EspSurfaceNode* w = cf.Walls; w; w = w->next) {
        if (w->category != 2 || w->level > 1 || !(w->length > 0.01f)) return false;
        if (w->side != 1 && w->side != 3 && w->side != 5 && w->side != 7) return false;
        ring.push_back(w);
    }
    if (ring.size() < 6) return false;
    struct Corner {
        double x, y;
    };
    std::vector<Corner> c{{0, 0}};
    for (const EspSurfaceNode* w : ring) {
        const double L = w->length;
        Corner p = c.back();
        switch (w->side) {
            case 7: p.y += L; break;
            case 5: p.x += L; break;
            case 3: p.y -= L; break;
            default: p.x -= L; break;
        }
        c.push_back(p);
    }
    if (std::fabs(c.back().x) > 0.01 || std::fabs(c.back().y) > 0.01) return false;
    c.back() = c.front();
    const std::size_t n = ring.size();
    double twice = 0;
    for (std::size_t k = 0; k < n; ++k) twice += c[k].x * c[k + 1].y - c[k + 1].x * c[k].y;
    if (!(twice < -0.01)) return false;  // clockwise seen from above
    // No two walls that do not meet at a corner may touch.
    auto touch = [&](std::size_t a, std::size_t b) {
        const double ax0 = std::min(c[a].x, c[a + 1].x), ax1 = std::max(c[a].x, c[a + 1].x);
        const double ay0 = std::min(c[a].y, c[a + 1].y), ay1 = std::max(c[a].y, c[a + 1].y);
        const double bx0 = std::min(c[b].x, c[b + 1].x), bx1 = std::max(c[b].x, c[b + 1].x);
        const double by0 = std::min(c[b].y, c[b + 1].y), by1 = std::max(c[b].y, c[b + 1].y);
        return ax0 <= bx1 + 0.001 && bx0 <= ax1 + 0.001 && ay0 <= by1 + 0.001 && by0 <= ay1 + 0.001;
    };
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 2; b < n; ++b)
            if (!(a == 0 && b == n - 1) && touch(a, b)) return false;
    // The walk of layout 7 sets out along the south side; the ring is laid
    // from the west wall on, as the other plans are, so that it starts at
    // the south-west corner.
    std::size_t start = 0;
    if (ring[0]->side == 1)
        while (start < n && ring[start]->side != 7) ++start;
    if (start == n) start = 0;
    for (std::size_t k = 0; k < n; ++k) {
        EspSurfaceNode* w = ring[(start + k) % n];
        w->ringPosition = static_cast<int>(k) + 1;
        w->level = 1;
    }
    fOutlineArea = static_cast<float>(-twice / 2);
    return true;
}

bool EspGeometry::LayOutWallsAsRectangle(EspConstructionFile& cf) {
    // Walls that close around no outline: each side's walls in a row, west,
    // north, east and south, evened out so that opposite sides are equally
    // long (the mean of the two); lengths and areas scale alike.
    std::vector<EspSurfaceNode*> walls;
    float total[8] = {};
    for (EspSurfaceNode* w = cf.Walls; w; w = w->next) {
        if (w->category != 2 || w->level > 1 || !(w->length > 0.01f)) return false;
        if (w->side != 1 && w->side != 3 && w->side != 5 && w->side != 7) return false;
        total[w->side] += w->length;
        walls.push_back(w);
    }
    for (int side : {1, 3, 5, 7})
        if (!(total[side] > 0.01f)) return false;
    const float X = (total[1] + total[5]) / 2, Y = (total[3] + total[7]) / 2;
    std::stable_sort(walls.begin(), walls.end(),
                     [](const EspSurfaceNode* a, const EspSurfaceNode* b) { return side_rank(a->side) < side_rank(b->side); });
    int position = 0;
    for (EspSurfaceNode* w : walls) {
        const float f = (w->side == 1 || w->side == 5 ? X : Y) / total[w->side];
        w->length *= f;
        w->area *= f;
        w->ringPosition = ++position;
        w->level = 1;
    }
    fOutlineArea = X * Y;
    EsprPost(33242, {EsprNumber("%.2f", X), EsprNumber("%.2f", Y)});
    return true;
}

float EspConstructionFile::LayOutLShape(int, float P, float& lengthOut, float& widthOut, float& planLong,
                                        float& planShort) {
    EspSurfaceNode* F = Walls;
    if (!F) return 0;
    iWallLayoutCode = 5;
    ExteriorWallCount = 0;
    const float L = planLong;
    // The ring closes when the two south walls together are as long as the
    // north wall: they take half the plan's short side each.  Without a
    // short side the plan is taken square (S = P/4).
    const float S = planShort > 0 ? planShort : P / 4;
    const float h0 = F->height;
    const float A = L * h0;
    if (F->height >= 2.6f) F->height /= 2;
    const float h = F->height;
    const int zone = MainZoneIndex();
    F->length = P / 4;
    F->area = (P / 4) * h;
    F->side = 7;
    // The first wall's doors and openings stay on it.
    F->level = 1;
    F->sourcePerimeter = P;
    F->id += 2;
    F->name = "main_west1";
    F->zone = zone;
    struct Row {
        const char* name;
        int side;
        float length;
    };
    const Row rows[] = {{"main_north", 5, S},      {"main_east1", 3, P / 8}, {"main_south1", 1, S / 2},
                        {"main_east2", 3, P / 8}, {"main_south2", 1, S / 2}};
    int id = F->id;
    for (const Row& r : rows)
        if (!derive_wall(*this, *F, F->parentId, ++id, r.side, 1, h, r.length, A, A, r.name, zone)) break;
    lengthOut = L;
    widthOut = S;
    return h0;
}

float EspConstructionFile::LayOutTShape(int, float, float& lengthOut, float& widthOut, float& planLong,
                                        float& planShort) {
    EspSurfaceNode* F = Walls;
    if (!F) return 0;
    iWallLayoutCode = 1;
    ExteriorWallCount = 0;
    const float h0 = F->height;
    planShort = F->length / 4;
    planLong = planShort;
    const float L = planLong, S = planShort;
    const float A = L * h0;
    if (F->height >= 2.6f) F->height /= 2;
    const float h = F->height;
    const int zone = MainZoneIndex();
    F->length = L / 2;
    F->area = S * h;
    F->side = 7;
    F->level = 1;
    F->sourcePerimeter = 8 * (L / 2);
    F->id += 2;
    F->name = "main_west1";
    F->zone = zone;
    struct Row {
        const char* name;
        int side;
        float length;
    };
    const Row rows[] = {{"main_north", 5, S},      {"main_east1", 3, L / 2}, {"main_south1", 1, S / 3},
                        {"main_east2", 3, L / 2}, {"main_south2", 1, S / 3}, {"main_west2", 7, L / 2},
                        {"main_south3", 1, S / 3}};
    int id = F->id;
    for (const Row& r : rows)
        if (!derive_wall(*this, *F, F->parentId, ++id, r.side, 1, h, r.length, A, A, r.name, zone)) break;
    lengthOut = L;
    widthOut = S;
    return h0;
}

void EspConstructionFile::LayOutRectangle(int zoneValue, EspSurfaceNode* firstWall, float& lengthOut,
                                          float& widthOut, float L, float S) {
    const float T = SumAreas(firstWall);
    set_side_count(*this, 7);
    const int n = ExteriorWallCount;
    EspSurfaceNode* W1 = Walls;
    if (!W1) return;
    auto nth = [this](int k) {
        EspSurfaceNode* w = Walls;
        for (int i = 1; w && i < k; ++i) w = w->next;
        return w;
    };
    if (n == 1) {
        const float h1 = W1->height;
        if (h1 < 2.6f) {
            W1->length = S;
            W1->area = S * h1;
            W1->side = 7;
            struct Row {
                const char* name;
                int id, side;
                float length;
            };
            const Row rows[] = {{"main_north", 2, 5, L}, {"main_east", 3, 3, S}, {"main_south", 4, 1, L}};
            for (const Row& r : rows) {
                if (!derive_wall(*this, *W1, W1->parentId, r.id, r.side, W1->level, h1, r.length, r.length * h1,
                                 r.length * h1, r.name, 1))
                    break;
                set_side_count(*this, r.side);
            }
        } else {
            W1->height /= 2;
            const float h = W1->height;
            W1->length = S;
            W1->area = S * h;
            W1->side = 7;
            W1->next = nullptr;
            W1->level = 1;
            W1->sourcePerimeter = 0;
            W1->name = "main_west1";
            W1->zone = 1;
            // The upper storey stands on the lower one: the same footprint,
            // S along sides 7 and 3 and L along sides 5 and 1.
            struct Row {
                const char* name;
                int id, side, level;
                float length;
            };
            const Row rows[] = {{"main_north1", 2, 5, 1, L}, {"main_east1", 3, 3, 1, S},  {"main_south1", 4, 1, 1, L},
                                {"main_west2", 5, 7, 2, S},  {"main_north2", 6, 5, 2, L}, {"main_east2", 7, 3, 2, S},
                                {"main_south2", 8, 1, 2, L}};
            for (const Row& r : rows) {
                if (!derive_wall(*this, *W1, W1->parentId, r.id, r.side, r.level, h, r.length, r.length * h,
                                 r.length * h, r.name, 1))
                    break;
                set_side_count(*this, r.side);
            }
        }
        lengthOut = L;
        widthOut = S;
        PlaceWindows(zoneValue, Walls);
        return;
    }
    if (n == 2) {
        EspSurfaceNode* W2 = nth(2);
        if (!W2) return;
        const float h1 = W1->height, h2 = W2->height;
        if (iStoreyCode == 1) {
            W1->length = L;
            W1->area = L * h1;
            W1->side = 7;
            W2->length = S;
            W2->area = S * h2;
            W2->side = NextSideClockwise(W1->side);
            EspSurfaceNode* m3 = NewWall(W1->parentId, 3, W2->code, 2, 2, NextSideClockwise(W2->side), W1->level,
                                         W1->word1, W1->word2, h2, L, W2->area, "main_3", W2->rsi, 1, W2->wallExtra,
                                         W2->area, W2->description, W2->use1, W2->use2, W2->connKind, kind_value(*W2));
            if (m3) LinkAfterLast(Walls, m3);
            EspSurfaceNode* m4 = NewWall(W1->parentId, 4, W2->code, 2, 2, NextSideClockwise(m3 ? m3->side : 3),
                                         W1->level, W1->word1, W1->word2, h1, S, S * h1, "main_4", W1->rsi, 1,
                                         W1->wallExtra, S * h1, W1->description, W1->use1, W1->use2, W1->connKind,
                                         kind_value(*W1));
            if (m4) LinkAfterLast(Walls, m4);
        } else {
            // Two storeys: W2 moves to the top of the list as the upper
            // storey's west wall.  Every wall keeps an id of its own.
            W1->next = nullptr;
            W2->prev = W2->next = nullptr;
            W1->area = L * h1;
            W1->length = L;
            W1->level = 1;
            W1->side = 7;
            int id = std::max(W1->id, W2->id);
            struct Row {
                const char* name;
                int side;
                float length;
            };
            const Row lower[] = {{"main_1North", 5, S}, {"main_1East", 3, L}, {"main_1South", 1, S}};
            for (const Row& r : lower)
                derive_wall(*this, *W1, W1->parentId, ++id, r.side, 1, h1, r.length, r.length * h1, r.length * h1,
                            r.name, 1);
            if (W2->side == 0) W2->side = 7;
            W2->level = 2;
            LinkAfterLast(Walls, W2);
            W2->length = L;
            W2->area = L * h2;
            W2->side = 7;
            const Row upper[] = {{"main_2North", 5, S}, {"main_2East", 3, L}, {"main_2South", 1, S}};
            for (const Row& r : upper)
                derive_wall(*this, *W2, W1->parentId, ++id, r.side, 2, h2, r.length, r.length * h2, r.length * h2,
                            r.name, 1);
        }
        return;
    }
    if (n >= 3 && n == WallRecordStoreys(iStoreyCode, 0)) {
        // One record a storey (three storeys of the wizard, or two and the
        // half storey above them): each storey a
        // ring on the same footprint, its record the storey's west wall, as
        // the two-storey layout above lays its records.
        std::vector<EspSurfaceNode*> records;
        for (EspSurfaceNode* w = Walls; w; w = w->next) records.push_back(w);
        for (EspSurfaceNode* w : records) w->prev = w->next = nullptr;
        Walls = records.front();
        int id = 0;
        for (const EspSurfaceNode* w : records) id = std::max(id, w->id);
        static const char* kSides[3] = {"North", "East", "South"};
        for (std::size_t k = 0; k < records.size(); ++k) {
            EspSurfaceNode* w = records[k];
            if (k > 0) LinkAfterLast(Walls, w);
            const int level = static_cast<int>(k) + 1;
            const float h = w->height;
            w->level = level;
            w->side = 7;
            w->length = L;
            w->area = L * h;
            const int sides[3] = {5, 3, 1};
            const float lengths[3] = {S, L, S};
            for (int j = 0; j < 3; ++j)
                derive_wall(*this, *w, W1->parentId, ++id, sides[j], level, h, lengths[j], lengths[j] * h,
                            lengths[j] * h, "main_" + std::to_string(level) + kSides[j], 1);
        }
        lengthOut = L;
        widthOut = S;
        return;
    }
    if (n == 3) {
        if (iStoreyCode != 1) return;
        const float h1 = W1->height;
        derive_wall(*this, *W1, W1->parentId, 4, 1, W1->level, h1, L, L * h1, L * h1, "main_south", 1);
        set_side_count(*this, 1);
        lengthOut = L;
        widthOut = S;
        return;
    }
    if (n != 4 || iStoreyCode != 3) return;
    EspSurfaceNode* W[4] = {W1, nth(2), nth(3), nth(4)};
    if (!W[1] || !W[2] || !W[3]) return;
    auto eq = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    char kase;
    if (eq(W[0]->length, W[1]->length))
        kase = eq(W[2]->length, W[3]->length) ? (eq(W[0]->length, W[2]->length) ? 'A' : 'B') : 'C';
    else
        kase = eq(W[0]->length, W[2]->length) ? 'D' : 'E';
    int lastTwinSide = 0;
    bool firstHandled = true;
    auto side_default = [&](EspSurfaceNode* w) {
        if (w->side == 0) w->side = firstHandled ? 7 : NextSideClockwise(lastTwinSide);
        firstHandled = false;
    };
    auto twin = [&](EspSurfaceNode* w, const std::string& name, int side, int level) {
        EspSurfaceNode* t = derive_wall(*this, *w, w->parentId, NextWallId(), side, level, w->height, w->length,
                                        w->area, T, name, 1);
        if (t) lastTwinSide = t->side;
    };
    static const int levels[4] = {1, 1, 2, 2};
    switch (kase) {
        case 'A':
            if (W[0]->height > 2.6f) {
                for (int k = 0; k < 4; ++k) {
                    W[k]->height /= 2;
                    W[k]->level = levels[k];
                    W[k]->area = W[k]->length * W[k]->height;
                    side_default(W[k]);
                    twin(W[k], "main_2nd" + std::to_string(k + 1), OppositeSide(W[k]->side), 2);
                }
            } else {
                static const char* names[4] = {"main_east1", "main_south1", "main_east2", "main_south2"};
                for (int k = 0; k < 4; ++k) {
                    W[k]->length /= 2;
                    W[k]->level = levels[k];
                    W[k]->area = W[k]->length * W[k]->height;
                    side_default(W[k]);
                    twin(W[k], names[k], OppositeSide(W[k]->side), levels[k]);
                }
            }
            break;
        case 'B': {
            static const char* names[4] = {"main_east1", "main_south1", "main_east2", "main_south2"};
            EspSurfaceNode* order[4] = {W[0], W[2], W[1], W[3]};
            for (int k = 0; k < 4; ++k) {
                order[k]->level = levels[k];
                order[k]->height /= 2;
                order[k]->area = order[k]->length * order[k]->height;
                side_default(order[k]);
                twin(order[k], names[k], OppositeSide(order[k]->side), levels[k]);
            }
            break;
        }
        case 'C': {
            static const char* names[4] = {"main_3", "main_4", "main_7", "main_8"};
            for (int k = 0; k < 4; ++k) {
                W[k]->level = levels[k];
                W[k]->length /= 2;
                W[k]->area = W[k]->length * W[k]->height;
                twin(W[k], names[k], OppositeSide(W[k]->side), levels[k]);
            }
            break;
        }
        case 'D':
            for (int k = 0; k < 4; ++k) {
                char name[16];
                std::snprintf(name, sizeof name, "main%d", k + 4);
                twin(W[k], name, W[k]->side, 2);
                W[k]->level = 1;
            }
            break;
        default:
            for (int k = 0; k < 4; ++k) W[k]->level = levels[k];
            break;
    }
    // Each storey's walls are laid as one ring: the list is ordered by
    // storey level and, within a level, clockwise from the west side.
    if (kase != 'E') {
        std::vector<EspSurfaceNode*> order;
        for (EspSurfaceNode* w = Walls; w; w = w->next) order.push_back(w);
        std::stable_sort(order.begin(), order.end(), [](const EspSurfaceNode* a, const EspSurfaceNode* b) {
            if (a->level != b->level) return a->level < b->level;
            return side_rank(a->side) < side_rank(b->side);
        });
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i]->prev = i ? order[i - 1] : nullptr;
            order[i]->next = i + 1 < order.size() ? order[i + 1] : nullptr;
        }
        Walls = order.front();
    }
    set_side_count(*this, 1);
    ExteriorWallCount += 1;
    lengthOut = L;
    widthOut = S;
}

// ---- measurement ------------------------------------------------------------------

void EspGeometry::FinishMainZoneLayout(EspConstructionFile& cf) {
    MeasureSides(cf.Walls, fPlanShortSide, fPlanLongSide);
    if (cf.PlanShape == 2 || cf.PlanShape == 3) BalanceSideLengths();
    ComputeMainFloorArea(cf.iWallLayoutCode);
}

void EspGeometry::MeasureSides(EspSurfaceNode* first, float& smaller, float& larger) {
    fNorthWallLength = fEastWallLength = fWestWallLength = fSouthWallLength = 0;
    for (EspSurfaceNode* w = first; w; w = w->next) {
        const float x = w->length;
        switch (w->side) {
            case 1: fSouthWallLength += x; break;
            case 3: fEastWallLength += x; break;
            case 5: fNorthWallLength += x; break;
            case 7: fWestWallLength += x; break;
            default: break;
        }
        if (x > fMaxWallLength) fMaxWallLength = fMainFloorLength = x;
        if (x < fMinWallLength) fMinWallLength = fMainFloorWidth = x;
    }
    if (fSouthWallLength * fWestWallLength > 0) {
        if (fSouthWallLength > fWestWallLength) {
            smaller = fWestWallLength;
            larger = fSouthWallLength;
        } else {
            smaller = fSouthWallLength;
            larger = fWestWallLength;
        }
    }
}

int EspGeometry::MeasureWalls(EspConstructionFile& cf, EspSurfaceNode* first) {
    fNorthWallLength = fEastWallLength = fWestWallLength = fSouthWallLength = fTotalWallLength = 0;
    iNorthWallCount = iEastWallCount = iSouthWallCount = iWestWallCount = 0;
    bool valid = true;
    int seen7 = 0, seen1 = 0;
    int met[4] = {0, 0, 0, 0};  // walls met per side (shapes 3 and 8)
    for (EspSurfaceNode* w = first; w; w = w->next) {
        const float x = w->length;
        const int s = w->side;
        // Per side (north, east, south, west): the side number, its total
        // length, its segments and its wall count.
        struct SideFields {
            int side;
            float EspGeometry::*total;
            float EspGeometry::*seg[3];
            int EspGeometry::*count;
        };
        static const SideFields kSides[4] = {
            {5, &EspGeometry::fNorthWallLength,
             {&EspGeometry::fMainNorthSegment1, &EspGeometry::fMainNorthSegment2, &EspGeometry::fMainNorthSegment3},
             &EspGeometry::iNorthWallCount},
            {3, &EspGeometry::fEastWallLength,
             {&EspGeometry::fMainEastSegment1, &EspGeometry::fMainEastSegment2, &EspGeometry::fMainEastSegment3},
             &EspGeometry::iEastWallCount},
            {1, &EspGeometry::fSouthWallLength,
             {&EspGeometry::fMainSouthSegment1, &EspGeometry::fMainSouthSegment2, &EspGeometry::fMainSouthSegment3},
             &EspGeometry::iSouthWallCount},
            {7, &EspGeometry::fWestWallLength,
             {&EspGeometry::fMainWestSegment1, &EspGeometry::fMainWestSegment2, &EspGeometry::fMainWestSegment3},
             &EspGeometry::iWestWallCount}};
        float* total = nullptr;
        float* seg[3] = {nullptr, nullptr, nullptr};
        int* count = nullptr;
        int slot = -1;
        for (int k = 0; k < 4; ++k)
            if (kSides[k].side == s) {
                total = &(this->*kSides[k].total);
                for (int j = 0; j < 3; ++j) seg[j] = &(this->*kSides[k].seg[j]);
                count = &(this->*kSides[k].count);
                slot = k;
            }
        const int shape = cf.PlanShape;
        if (!total) {
            if (shape != 3) valid = false;
        } else if (shape == 1) {
            *total = x;
            *seg[0] = x;
            *seg[1] = 0;
        } else if (shape == 2) {
            *total += x;
            const int k = std::min(*count + 1, 3);
            *seg[k - 1] = x;
            *count += 1;
        } else if (shape == 3) {
            *total += x;
            *seg[met[slot] % 2] = x;
            met[slot] += 1;
        } else if (shape == 8) {
            *total += x;
            *seg[met[slot] == 0 ? 0 : 1] = x;
            met[slot] += 1;
        } else {
            *total += x;
            *seg[0] = x;
            *seg[1] = 0;
        }
        if (shape == 3) {
            if (s == 7) ++seen7;
            if (s == 1) ++seen1;
            const bool odd7 = seen7 % 2 == 1, odd1 = seen1 % 2 == 1;
            cf.iWallLayoutCode = !odd7 ? (!odd1 ? 6 : 8) : (!odd1 ? 5 : 7);
        }
        fTotalWallLength += x;
    }
    if (cf.PlanShape == 2) {
        if (iNorthWallCount == 1)
            cf.iWallLayoutCode = 1;
        else if (iEastWallCount == 1)
            cf.iWallLayoutCode = 3;
        else if (iSouthWallCount == 1)
            cf.iWallLayoutCode = 2;
        else
            cf.iWallLayoutCode = 4;
    }
    if (!valid) return 1;
    fBsmtEastLength = fEastWallLength;
    fBsmtSouthLength = fSouthWallLength;
    fBsmtWestLength = fWestWallLength;
    fBsmtNorthLength = fNorthWallLength;
    fBsmtWest1 = fMainWestSegment1, fBsmtWest2 = fMainWestSegment2;
    fBsmtEast1 = fMainEastSegment1, fBsmtEast2 = fMainEastSegment2;
    fBsmtNorth1 = fMainNorthSegment1, fBsmtNorth2 = fMainNorthSegment2;
    fBsmtSouth1 = fMainSouthSegment1, fBsmtSouth2 = fMainSouthSegment2;
    if (fBsmtWestLength > fBsmtNorthLength) {
        fBsmtFloorLength = fBsmtWestLength;
        fBsmtFloorWidth = fBsmtNorthLength;
    } else {
        fBsmtFloorLength = fBsmtNorthLength;
        fBsmtFloorWidth = fBsmtWestLength;
    }
    fPlanLongSide = fBsmtFloorLength;
    fPlanShortSide = fBsmtFloorWidth;
    ComputeMainFloorArea(cf.iWallLayoutCode);
    SetAtticFloorDimensions(cf.iWallLayoutCode);
    return 0;
}

// Walls and openings facing the four main sides are built where they face
// (the model's axes are the compass's), so those houses are not turned.  A
// house whose front faces a diagonal has its walls and windows on the
// diagonals: it is built a step clockwise and every zone is turned 45
// degrees anticlockwise (the simulator's positive sense), so each wall and
// window faces where it faces in the house.
float EspGeometry::RotationAngle() const {
    const bool diagonal = iHouseOrientation >= 1 && iHouseOrientation <= 8 && iHouseOrientation % 2 == 0;
    return diagonal ? 45.0f : 0.0f;
}

int EspGeometry::ModelSide(int side) const {
    if (side < 1 || side > 8 || RotationAngle() == 0.0f) return side;
    return side == 1 ? 8 : side - 1;
}

void EspGeometry::SetRotation() {
    const float a = RotationAngle();
    for (float& r : fRotation) r = a;
}

int EspGeometry::GetSurfaceFirstVertex(int zone, int s, float& x, float& y) const {
    const int n = SurfaceVertex(zone, s, 1);
    const EspPoint p = GetVertex(zone, n);
    x = p.x;
    y = p.y;
    return n;
}

}  // namespace espr
