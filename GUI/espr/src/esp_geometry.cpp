// The zones of the exported building: vertices, surface outlines, zone
// header values and the zone geometry files.
#include "rt/std_common.h"

#include <algorithm>
#include "espr/esp_files.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"
#include "esp_zone_internal.h"

namespace espr {

// Builds the exported zones in memory as numbered vertices and surface outlines, writes a zone to
// its .geo file and reads such a file back. Zone, surface and vertex numbers count from 1 in calls
// and in stored outlines, while the arrays behind them are indexed from 0. The setters fill
// fixed-size tables, and Write prints those tables with the names and connection texts handed to
// it. Read instead fills the zone records from EspZoneArray(); only the base surfaces and base
// area go back to the tables. Its block readers share one open file and must run in file order.
TmcIndexTable& iTmcIndex() {
    static TmcIndexTable table{};
    return table;
}

// Accepts 1 to kMaxZones. A failure posts a message carrying the caller's label and returns false,
// and the callers here then give up without changing a table.
bool EspZoneInRange(int zone, const char* what) {
    if (zone >= 1 && zone <= kMaxZones) return true;
    EsprPost(33208, {what, std::to_string(zone), std::to_string(kMaxZones)});
    return false;
}

// The zone is tested first, so a bad zone posts one message and the surface number is not looked
// at.
bool EspSurfaceInRange(int zone, int s, const char* what) {
    if (!EspZoneInRange(zone, what)) return false;
    if (s >= 1 && s <= kMaxSurfaces) return true;
    EsprPost(33209, {what, std::to_string(s), std::to_string(zone), std::to_string(kMaxSurfaces)});
    return false;
}

namespace {
bool vertex_in_range(int zone, int n, const char* what) {
    if (!EspZoneInRange(zone, what)) return false;
    if (n >= 1 && n <= kMaxVertices) return true;
    EsprPost(33210, {what, std::to_string(n), std::to_string(zone), std::to_string(kMaxVertices)});
    return false;
}
}  // namespace

// Reset also clears the static iTmcIndex() table, so constructing another EspGeometry wipes what
// an earlier one left there.
EspGeometry::EspGeometry() {
    EspComponent::ResetZoneIndices();
    Reset();
}

void EspGeometry::Reset() {
    SurfaceCounts = {};
    iVertexCount = {};
    for (int z = 0; z < kMaxZones; ++z) {
        for (int s = 0; s < kMaxSurfaces; ++s) {
            iSurfaceVertexCount[z][s] = 0;
            for (int k = 0; k < kMaxSurfaces; ++k) iSurfaceVertices[z][s][k] = 0;
            iBaseSurface[z][s] = 0;
        }
        for (int n = 0; n < kMaxVertices; ++n) fVertexX[z][n] = fVertexY[z][n] = fVertexZ[z][n] = 0;
        // SetInsolation takes a zone number, not an index, hence z + 1.
        SetInsolation(z + 1, 0, 0, 0, 0, 0);
        sZoneDescription[static_cast<std::size_t>(z)].clear();
        // The stem gets whatever ZoneFolder holds at this moment; SetPaths repeats the assignment
        // once it has worked out the folder.
        EspZoneArray()[static_cast<std::size_t>(z)].sZoneFileStem = ZoneFolder;
    }
    fBaseArea = {};
    fRotation = {};
    fIndentation = {};
    iUnusedIndex = {};
    sGeoMode = "unknown";
    // 999 matches no case in SetStoreyHeights, so until a real storey code is set the attic floor
    // height and storey floor area stay as they are.
    iStoreyCode = 999;
    fMainFloorLength = fMainFloorWidth = fMainFloorShortLength = fMainFloorShortWidth = 0;
    iMainFloorShape = 0;
    fMainWallHeight = fMainWallDepth = fMainFloorArea = 0;
    fBsmtFloorLength = fBsmtFloorWidth = fBsmtFloorShortLength = fBsmtFloorShortWidth = 0;
    iBsmtFloorShape = 0;
    fBsmtWallHeight = fBsmtDepth = fBsmtFloorArea = 0;
    fAtticFloorLength = fAtticFloorWidth = fAtticWallDepth = fAtticFloorArea = 0;
    iAtticFloorShape = 0;
    fHRoof = 0;
    fTotalFloorArea = fStoreyFloorArea = fEaveVolume = fFirstStoreyTopZ = fAboveGradeBsmtArea = 0;
    fRoofSlopeLengthShort = fRoofSlopeLengthLong = fRoofArea = fMainWallArea = fEnvelopeArea = 0;
    fNorthWallLength = fEastWallLength = fWestWallLength = fSouthWallLength = 0;
    fMinWallLength = 9999.0f;
    fLevelZ = 2.0f;
    fGarageValue1 = fGarageValue2 = fGarageValue3 = fGarageValue4 = fGarageHeight = fGarageArea = 0;
    iGarageLayout = 0;
    fAtticFloorZ = fPlanLongSide = fPlanShortSide = 0;
    iFrontSide = 0;
    fFrontage = fDepth = 0;
    iSharedSides = 0;
    iTmcIndex() = {};
    ResetBuilderValues();
}

void EspGeometry::SetPaths() {
    sZonesFolder = kZonesFolderName;
    ZoneFolder = names().ProjectFolder + kZonesFolderName;
    ZoneFolderRel = "../zones";
    for (auto& z : EspZoneArray()) z.sZoneFileStem = ZoneFolder;
}

// The zone's vertex count becomes n itself, not the larger of n and the old count. Vertices
// therefore have to be set in rising order: rewriting vertex 3 of 8 would leave a count of 3 and
// hide the other five from the searches and from Write.
void EspGeometry::SetVertex(int zone, int n, float x, float y, float z) {
    if (!vertex_in_range(zone, n, "Vertex")) return;
    const int q = zone - 1;
    fVertexX[q][n - 1] = x;
    fVertexY[q][n - 1] = y;
    fVertexZ[q][n - 1] = z;
    iVertexCount[static_cast<std::size_t>(q)] = n;
}

// Out-of-range numbers give a default point and post no message. The limit is the table size, not
// the zone's count, so a slot not set since Reset reads as the origin.
EspPoint EspGeometry::GetVertex(int zone, int n) const {
    if (zone < 1 || zone > kMaxZones || n < 1 || n > kMaxVertices) return {};
    return {fVertexX[zone - 1][n - 1], fVertexY[zone - 1][n - 1], fVertexZ[zone - 1][n - 1]};
}

// Compares the sum of the three axis differences with kVertexTolerance and returns the lowest
// matching number. 0 means no match, which is unambiguous because vertex numbers start at 1.
int EspGeometry::FindVertex(int zone, float x, float y, float z) const {
    if (zone < 1 || zone > kMaxZones) return 0;
    const int q = zone - 1;
    for (int n = 1; n <= iVertexCount[static_cast<std::size_t>(q)] && n <= kMaxVertices; ++n)
        if (std::fabs(x - fVertexX[q][n - 1]) + std::fabs(y - fVertexY[q][n - 1]) + std::fabs(z - fVertexZ[q][n - 1]) <
            kVertexTolerance)
            return n;
    return 0;
}

// Unlike FindVertex, each axis has its own limit of 0.01. A point off by 0.009 on all three axes
// still matches here, although its differences add up to 0.027.
int EspGeometry::FindVertexPerAxis(int zone, float x, float y, float z) const {
    if (zone < 1 || zone > kMaxZones) return 0;
    const int q = zone - 1;
    for (int n = 1; n <= iVertexCount[static_cast<std::size_t>(q)] && n <= kMaxVertices; ++n)
        if (std::fabs(x - fVertexX[q][n - 1]) < 0.01f && std::fabs(y - fVertexY[q][n - 1]) < 0.01f &&
            std::fabs(z - fVertexZ[q][n - 1]) < 0.01f)
            return n;
    return 0;
}

// Central setter behind the fixed-size and list variants. The surface count becomes s, so surfaces
// have to be set in rising order, as with vertices. The vertex numbers are stored unchecked, and a
// rejected count leaves the surface as it was.
void EspGeometry::SetSurfaceN(int count, int zone, int s, const int* vertices) {
    if (!EspSurfaceInRange(zone, s, "Surface")) return;
    if (count < 0 || count > kMaxListEntries) {
        EsprPost(33211, {std::to_string(s), std::to_string(zone), std::to_string(count), std::to_string(kMaxListEntries)});
        return;
    }
    const int q = zone - 1;
    // Entries past the new count keep their old values; iSurfaceVertexCount is what marks where
    // the outline ends.
    for (int k = 0; k < count; ++k) iSurfaceVertices[q][s - 1][k] = vertices[k];
    iSurfaceVertexCount[q][s - 1] = count;
    SurfaceCounts[static_cast<std::size_t>(q)] = s;
}

void EspGeometry::SetSurface3(int zone, int s, int v1, int v2, int v3) {
    const int v[] = {v1, v2, v3};
    SetSurfaceN(3, zone, s, v);
}
void EspGeometry::SetSurface4(int zone, int s, int v1, int v2, int v3, int v4) {
    const int v[] = {v1, v2, v3, v4};
    SetSurfaceN(4, zone, s, v);
}
void EspGeometry::SetSurface5(int zone, int s, int v1, int v2, int v3, int v4, int v5) {
    const int v[] = {v1, v2, v3, v4, v5};
    SetSurfaceN(5, zone, s, v);
}
void EspGeometry::SetSurface6(int zone, int s, int v1, int v2, int v3, int v4, int v5, int v6) {
    const int v[] = {v1, v2, v3, v4, v5, v6};
    SetSurfaceN(6, zone, s, v);
}
// An empty list is accepted and gives an outline with count 0; the copy loop then never touches
// the data pointer.
void EspGeometry::SetSurfaceFromList(int zone, int s, const std::vector<int>& vertices) {
    SetSurfaceN(static_cast<int>(vertices.size()), zone, s, vertices.data());
}

// Copies vertex numbers, not coordinates, and keeps the surface number. The destination zone must
// therefore number the corners concerned in the same way as the source zone.
void EspGeometry::CopySurface(int destZone, int srcZone, int s) {
    if (!EspSurfaceInRange(srcZone, s, "Surface copy") || !EspZoneInRange(destZone, "Surface copy")) return;
    SetSurfaceN(iSurfaceVertexCount[srcZone - 1][s - 1], destZone, s, iSurfaceVertices[srcZone - 1][s - 1]);
}

// Does no range check on zone or s; the caller must have done it. A full list is left unchanged
// and reported by message and by false.
bool EspGeometry::append_entry(int zone, int s, int v) {
    int& c = iSurfaceVertexCount[zone - 1][s - 1];
    if (c >= kMaxListEntries) {
        EsprPost(33212, {std::to_string(s), std::to_string(zone)});
        return false;
    }
    iSurfaceVertices[zone - 1][s - 1][c++] = v;
    return true;
}

// Adds one corner to the surface after the last counted one, reusing a vertex that already lies at
// that place. SurfaceCounts is not advanced here, so further calls keep feeding the same surface
// until the count is raised elsewhere. Returns the vertex number, or 0 on a range failure.
int EspGeometry::add_surface_vertex(int zone, float x, float y, float z, bool closed) {
    if (!EspZoneInRange(zone, "Surface corner")) return 0;
    const int q = zone - 1;
    const int s = SurfaceCounts[static_cast<std::size_t>(q)] + 1;
    if (!EspSurfaceInRange(zone, s, "Surface corner")) return 0;
    int n = FindVertex(zone, x, y, z);
    if (n == 0) {
        n = iVertexCount[static_cast<std::size_t>(q)] + 1;
        // Checked before SetVertex because that method returns nothing: without this test a full
        // zone would put the number of an unstored vertex into the outline.
        if (!vertex_in_range(zone, n, "Surface corner")) return 0;
        SetVertex(zone, n, x, y, z);
    }
    int& c = iSurfaceVertexCount[q][s - 1];
    // The first corner goes to slot 1, the next three to slots 4, 3 and 2:
    // the outline runs the other way round from the corners given.
    if (c >= 4) return n;
    // With c = 0, 1, 2, 3 the slots are 1, 4, 3, 2, so corners numbered 1, 2, 3, 4 are stored as 1
    // 4 3 2. Until the fourth corner arrives the slots within the count are not all filled, so the
    // outline is usable only when complete.
    const int slot = c == 0 ? 1 : 5 - c;
    iSurfaceVertices[q][s - 1][slot - 1] = n;
    c = c + 1;
    // The closed form repeats the first vertex in slot 5, giving 1 4 3 2 1. The count of 5 also
    // makes later calls return before they store a corner.
    if (closed && c == 4) {
        iSurfaceVertices[q][s - 1][4] = iSurfaceVertices[q][s - 1][0];
        c = 5;
    }
    return n;
}

int EspGeometry::AddNewSurfaceVertex(int zone, float x, float y, float z) {
    return add_surface_vertex(zone, x, y, z, false);
}
int EspGeometry::AddNewSurfaceVertexClosed(int zone, float x, float y, float z) {
    return add_surface_vertex(zone, x, y, z, true);
}

// Cuts surface t out of surface s with a keyhole: the outline goes from vertex v to the hole,
// round it backwards and back to v. With s = 1 2 3 4, t = 5 6 7 8 and v = 1 the list becomes 1 2 3
// 4 1 8 7 6 5 8 1. Only the first four entries of t are used, so t must already have its four
// corners.
void EspGeometry::InsertHole(int zone, int s, int t, int, int v) {
    if (!EspSurfaceInRange(zone, s, "Opening") || !EspSurfaceInRange(zone, t, "Opening")) return;
    const int q = zone - 1;
    const int c = iSurfaceVertexCount[q][s - 1];
    // Seven is the most that can be appended. Testing for all of them first means an outline is
    // never left with half a hole.
    if (c + 7 > kMaxListEntries) {
        EsprPost(33213, {std::to_string(s), std::to_string(zone), std::to_string(t)});
        return;
    }
    const int* hole = iSurfaceVertices[q][t - 1];
    const int h1 = hole[0], h2 = hole[1], h3 = hole[2], h4 = hole[3];
    // If the outline already ends at v, as after an earlier hole from the same vertex, v is not
    // repeated and six entries are added instead of seven.
    if (!(c > 0 && iSurfaceVertices[q][s - 1][c - 1] == v)) append_entry(zone, s, v);
    append_entry(zone, s, h4);
    append_entry(zone, s, h3);
    append_entry(zone, s, h2);
    append_entry(zone, s, h1);
    append_entry(zone, s, h4);
    append_entry(zone, s, v);
}

// Only the count shrinks; the entry stays in the table. Returns the entries left, with 0 for an
// empty outline or a bad number.
int EspGeometry::DropLastVertex(int zone, int s) {
    if (!EspSurfaceInRange(zone, s, "Surface")) return 0;
    int& c = iSurfaceVertexCount[zone - 1][s - 1];
    if (c > 0) --c;
    return c;
}

int EspGeometry::SurfaceVertexCount(int zone, int s) const {
    if (zone < 1 || zone > kMaxZones || s < 1 || s > kMaxSurfaces) return 0;
    return iSurfaceVertexCount[zone - 1][s - 1];
}
// k is checked against the table size, not the outline's count, so callers should stay within
// SurfaceVertexCount to avoid leftover entries.
int EspGeometry::SurfaceVertex(int zone, int s, int k) const {
    if (zone < 1 || zone > kMaxZones || s < 1 || s > kMaxSurfaces || k < 1 || k > kMaxListEntries) return 0;
    return iSurfaceVertices[zone - 1][s - 1][k - 1];
}

float EspGeometry::Distance(const EspPoint& a, const EspPoint& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Projects p onto the line a-b; t is the foot's position, 0 at a and 1 at b. For a = (0,0,0), b =
// (4,0,0) and p = (1,3,0), t = 4 / 16 = 0.25, the foot is (1,0,0) and the distance 3. When it
// returns false, distance is not written.
bool EspGeometry::DistanceToSegment(const EspPoint& p, const EspPoint& a, const EspPoint& b, float& distance) {
    const float len = Distance(a, b);
    // A segment without length has no direction, and len * len below would divide by zero.
    if (!(len > 0)) return false;
    const float t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y) + (p.z - a.z) * (b.z - a.z)) / (len * len);
    // The small slack keeps a point lying exactly on an end of the segment from being lost to
    // rounding.
    if (t < -0.000001f || t > 1.000001f) return false;
    distance = Distance(p, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
    return true;
}

// Builds the outline p1-p2-p3-p4 from the zone's stored vertices, including those lying along the
// edges, so that neighbours meeting in mid-edge share vertices. The corners must already be
// stored, since only existing vertices are collected. With corners 1 to 4 and vertex 9 between 1
// and 2, the result is 1 9 2 3 4.
void EspGeometry::SetSurfaceWithEdgeVertices(int zone, int s, const EspPoint& p1, const EspPoint& p2,
                                             const EspPoint& p3, const EspPoint& p4) {
    if (!EspSurfaceInRange(zone, s, "Surface")) return;
    const EspPoint corners[5] = {p1, p2, p3, p4, p1};
    const int q = zone - 1;
    std::vector<int> list;
    for (int e = 0; e < 4; ++e) {
        std::vector<std::pair<float, int>> on;
        for (int n = 1; n <= iVertexCount[static_cast<std::size_t>(q)]; ++n) {
            const EspPoint v = GetVertex(zone, n);
            float d = 0;
            // Collects vertices within 0.05 of this edge, keyed by their distance from the edge's
            // start so they can be taken in walking order.
            if (DistanceToSegment(v, corners[e], corners[e + 1], d) && d < 0.05f)
                on.push_back({Distance(v, corners[e]), n});
        }
        // nearest first
        while (!on.empty()) {
            std::size_t best = 0;
            float nearest = 10000.0f;
            for (std::size_t i = 0; i < on.size(); ++i)
                if (on[i].first < nearest) {
                    nearest = on[i].first;
                    best = i;
                }
            const int n = on[best].second;
            on.erase(on.begin() + static_cast<long>(best));
            // A corner is found at the end of one edge and again at the start of the next; this
            // keeps it once.
            if (list.empty() || list.back() != n) list.push_back(n);
        }
    }
    // The fourth edge runs back to p1, so its vertex stands at both ends of the list, as in 1 9 2
    // 3 4 1. The last one goes because this outline is stored open.
    if (!list.empty()) list.pop_back();
    SetSurfaceFromList(zone, s, list);
}

// dx and dy move along the base in plan and dz goes straight up, so the rectangle is upright. From
// the origin with dx = 4, dy = 0, dz = 2.5 the corners are (0,0,0), (4,0,0), (4,0,2.5) and
// (0,0,2.5).
EspRectangle EspGeometry::MakeRectangle(float x, float y, float z, float dx, float dy, float dz, int tag) {
    EspRectangle r;
    r.tag = tag;
    r.corner[0] = {x, y, z};
    r.corner[1] = {x + dx, y + dy, z};
    r.corner[2] = {x + dx, y + dy, z + dz};
    r.corner[3] = {x, y, z + dz};
    return r;
}

void EspGeometry::SetInsolation(int zone, int mode, int s1, int s2, int s3, int s4) {
    if (!EspZoneInRange(zone, "Insolation")) return;
    const int q = zone - 1;
    iInsolationMode[static_cast<std::size_t>(q)] = mode;
    iInsolationSurface[q][0] = s1;
    iInsolationSurface[q][1] = s2;
    iInsolationSurface[q][2] = s3;
    iInsolationSurface[q][3] = s4;
}

// Codes 1 to 7 are stored as 0 to 6. Other codes leave the present type alone, whereas
// SetHouseTypeByName stores 999 for a name it does not know.
void EspGeometry::SetHouseType(int code) {
    if (code >= 1 && code <= 7) HouseType = code - 1;
}

int EspGeometry::SetHouseTypeByName(const std::string& name) {
    if (name == "single")
        HouseType = 0;
    else if (name == "row_end_unit")
        HouseType = 4;
    else if (name == "row_middle_unit")
        HouseType = 5;
    else
        HouseType = 999;
    return HouseType;
}

int EspGeometry::WindowDistributionCode(const std::string& name) {
    if (name == "standard_even_distribution") return 0;
    if (name == "standard_mostly_front_and_back") return 1;
    if (name == "large_even_distribution") return 2;
    if (name == "large_mostly_front_and_back") return 3;
    return 999;
}

// The name "unknown" is a valid answer with code 3; 999 is returned for text that matches none of
// the names.
int EspGeometry::VintageCode(const std::string& name) {
    if (name == "original") return 0;
    if (name == "less_than_10_years") return 1;
    if (name == "11_to_25_years") return 2;
    if (name == "unknown") return 3;
    return 999;
}

// The orientation code is kept in iHouseOrientation; every zone turns with
// the house.
void EspGeometry::SetRotation(int code) {
    // The code and the front side are stored before the overload without arguments runs, since
    // members are its only way to see the new orientation.
    iHouseOrientation = code;
    iFrontSide = code >= 1 && code <= 8 ? ModelSide(code) : 0;
    SetRotation();
}

// Needs the storey code, basement wall height and basement depth beforehand. For code 3 with h =
// 2.5, area = 200, basement height 2.4 and depth 1.8, the basement rises 0.6 above ground. The
// attic floor then lies at 2 * 2.5 + 0.6 = 5.6, the storey area is 100 and the first storey ends
// at 3.1.
void EspGeometry::SetStoreyHeights(float h, float area) {
    fMainWallHeight = h;
    fTotalFloorArea = area;
    const float below = fBsmtWallHeight - fBsmtDepth;
    switch (iStoreyCode) {
        case 1:
            fAtticFloorZ = h + below;
            fStoreyFloorArea = area;
            break;
        case 2:
            fAtticFloorZ = 1.5f * h + below;
            fStoreyFloorArea = 0.571f * area;
            break;
        case 3:
            fAtticFloorZ = 2 * h + below;
            fStoreyFloorArea = 0.5f * area;
            break;
        case 4:
            fAtticFloorZ = 2.5f * h + below;
            fStoreyFloorArea = 0.364f * area;
            break;
        case 5:
            fAtticFloorZ = 3 * h + below;
            fStoreyFloorArea = 0.333f * area;
            break;
        // Other codes keep the earlier attic floor height and storey area; the first storey top is
        // still updated below.
        default: break;
    }
    fFirstStoreyTopZ = h + below;
}

// Multiplies two results of SetStoreyHeights, so it has to run after that method and again
// whenever either result changes.
void EspGeometry::ComputeEaveVolume() { fEaveVolume = fAtticFloorZ * fStoreyFloorArea; }

// Uses the plan sides, roof height, basement heights and main wall area as they stand, so those
// must be set first. Each slope length is the hypotenuse over half a plan side: S = 6 and H = 4
// give sqrt(9 + 16) = 5.
void EspGeometry::ComputeRoofAreas() {
    const float L = fPlanLongSide, S = fPlanShortSide, H = fHRoof;
    fAboveGradeBsmtArea = (fBsmtWallHeight - fBsmtDepth) * (L + S);
    fRoofSlopeLengthShort = std::sqrt((S / 2) * (S / 2) + H * H);
    fRoofSlopeLengthLong = std::sqrt((L / 2) * (L / 2) + H * H);
    const float a = L / 2 * fRoofSlopeLengthShort, b = S / 2 * fRoofSlopeLengthLong;
    fRoofArea = 2 * (a + b) + 2 * b;
    fEnvelopeArea = fMainWallArea + fAboveGradeBsmtArea + fRoofArea;
}

void EspGeometry::BalanceSideLengths() {
    float &N = fNorthWallLength, &E = fEastWallLength, &W = fWestWallLength, &S = fSouthWallLength;
    // The test reduces to S + W - (N + E) > 0.01. With N = 8, E = 5, S = 10, W = 5 it is 30 - 28 =
    // 2, so opposite sides take the longer length: N = S = 10 and E = W = 5.
    if (2 * (S + W) - (N + E + W + S) > 0.01f) {
        // Both maxima are taken before anything is assigned, because N, E, W and S are references
        // to the members.
        const float ew = std::fmax(E, W), ns = std::fmax(N, S);
        E = W = ew;
        N = S = ns;
    }
}

// Writes one zone's tables in the line order that Read expects. The call is logged before the zone
// check, so a rejected zone also appears in writer_calls(). Missing connection texts are filled in
// within cnn itself, not just in the file.
void EspGeometry::Write(const SurfaceNameTable& names_, EspConnections& cnn, int zone) {
    writer_calls().push_back("geo " + std::to_string(zone));
    if (!EspZoneInRange(zone, "Geometry file")) return;
    const int q = zone - 1;
    const std::size_t qq = static_cast<std::size_t>(q);
    const std::string& zoneName = names().ZoneNames[qq];
    sGeoFilePath = ZoneFolder + zoneName + ".geo";
    std::FILE* f = EspOpenForWrite(sGeoFilePath);
    if (!f) return;
    // Counts beyond the tables are written as the tables hold them.
    const int nv = std::min(std::max(iVertexCount[qq], 0), kMaxVertices);
    const int ns = std::min(std::max(SurfaceCounts[qq], 0), kMaxSurfaces);
    // iUnusedIndex is one array used for whichever zone is being written, so the entries needed
    // are cleared each time.
    for (int s = 0; s < ns; ++s) iUnusedIndex[static_cast<std::size_t>(s)] = 0;
    std::fprintf(f, "# geometry of %s defined in: %s\n", zoneName.c_str(), sGeoFilePath.c_str());
    std::fprintf(f, "%s  %s  %s  # type, name, descr\n", "GEN", zoneName.c_str(), sZoneDescription[qq].c_str());
    std::fprintf(f, "%8d %8d %.3f    # vertices, surfaces, rotation angle\n", nv, ns, fRotation[qq]);
    std::fprintf(f, "#  X co-ord, Y co-ord, Z co-ord\n");
    for (int n = 1; n <= nv; ++n)
        std::fprintf(f, "    %-.5f  %-.5f  %-.5f   # vert %-3d\n", fVertexX[q][n - 1], fVertexY[q][n - 1],
                     fVertexZ[q][n - 1], n);
    std::fprintf(f, "# no of vertices followed by list of associated vert\n");
    for (int s = 1; s <= ns; ++s) {
        const int c = std::min(iSurfaceVertexCount[q][s - 1], kMaxListEntries);
        std::fprintf(f, " %3d,", c);
        for (int k = 0; k < c; ++k) std::fprintf(f, " %3d,", iSurfaceVertices[q][s - 1][k]);
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "# unused index\n");
    for (int s = 0; s < ns; ++s) std::fprintf(f, " %-3d", iUnusedIndex[static_cast<std::size_t>(s)]);
    std::fprintf(f, "\n");
    std::fprintf(f, "# surfaces indentation (m)\n");
    // Up to 16 values fit on one line and the rest go on a second. ReadAttributes looks for the
    // attribute heading by its text, so the extra line does not disturb reading.
    if (ns <= 16) {
        for (int s = 0; s < ns; ++s) std::fprintf(f, "%-.3f ", fIndentation[static_cast<std::size_t>(s)]);
        std::fprintf(f, "\n");
    } else {
        for (int s = 0; s < 16; ++s) std::fprintf(f, " %-.3f", fIndentation[static_cast<std::size_t>(s)]);
        std::fprintf(f, "\n");
        for (int s = 16; s < ns; ++s) std::fprintf(f, " %-.3f", fIndentation[static_cast<std::size_t>(s)]);
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "%5d%5d%5d%5d  # default insolation distribution\n", iInsolationMode[qq], iInsolationSurface[q][0],
                 iInsolationSurface[q][1], iInsolationSurface[q][2]);
    std::fprintf(f, "# surface attributes follow: \n");
    std::fprintf(f, "# id surface       geom  loc/   mlc db      environment\n");
    std::fprintf(f, "# no name          type  posn   name        other side\n");
    for (int s = 1; s <= ns; ++s) {
        const std::size_t k = static_cast<std::size_t>(s - 1);
        const std::string& name = names_[qq][k];
        if (name.empty()) std::fprintf(f, "%s Surf-%d\n", name.c_str(), s);
        // These are references into cnn, so the defaults set below remain there for later users of
        // the connections.
        std::string& optics = cnn.Optics[qq][k];
        std::string& position = cnn.Position[qq][k];
        std::string& construction = cnn.Construction[qq][k];
        std::string& other = cnn.OtherSide[qq][k];
        if (optics.empty()) optics = "OPAQ";
        if (position.empty()) position = "unknown";
        if (construction.empty()) construction = "unknown";
        if (other.empty()) other = "unknown";
        std::fprintf(f, "%3d, %-12s  %-4s  %-4s  %-12s %-15s\n", s, name.c_str(), optics.c_str(), position.c_str(),
                     construction.c_str(), other.c_str());
    }
    std::fprintf(f, "# base\n");
    // Six base surface numbers and the area. Read accepts this line only if all seven values
    // parse.
    std::fprintf(f, "%-4d%-4d%-4d%-4d%-4d%-4d%-9.2f\n", iBaseSurface[q][0], iBaseSurface[q][1], iBaseSurface[q][2],
                 iBaseSurface[q][3], iBaseSurface[q][4], iBaseSurface[q][5], fBaseArea[qq]);
    EspCloseWritten(f);
}

}  // namespace espr

namespace espr {

namespace {
// One line of at most 255 characters; false at the end of the file.
bool next_line(std::FILE* f, std::string& line) {
    char buf[256];
    // fgets keeps the newline, which is how the loop below tells a complete line from one cut at
    // the buffer's end. A last line without a newline is still returned.
    if (!std::fgets(buf, sizeof buf, f)) return false;
    line = buf;
    // A longer line is read to its end and dropped past 255 characters.
    while (!line.empty() && line.back() != '\n') {
        if (!std::fgets(buf, sizeof buf, f)) break;
        if (std::strchr(buf, '\n')) break;
    }
    // Commas become blanks so that the number and word scans below need not deal with the
    // separators Write puts in.
    for (char& c : line)
        if (c == ',') c = ' ';
    return true;
}
}  // namespace

// Opens the record's file stem plus ".geo"; Reset and SetPaths leave only the folder in that stem,
// so the file's own name must be added first. True means that the file was opened. If a block ends
// early, what was stored up to then remains.
bool EspGeometry::Read(int zone) {
    if (!EspZoneInRange(zone, "Geometry file")) return false;
    const int q = zone - 1;
    EspZoneRecord& r = EspZoneArray()[static_cast<std::size_t>(q)];
    std::FILE* f = std::fopen((r.sZoneFileStem + ".geo").c_str(), "r");
    if (!f) return false;
    std::string line;
    auto skip = [&](int n) {
        for (int i = 0; i < n; ++i)
            if (!next_line(f, line)) return false;
        return true;
    };
    int nv = 0, ns = 0;
    float rotation = 0;
    // Skips the title line and the GEN line, then takes the counts and rotation; the remark after
    // the numbers is ignored by the scan.
    if (skip(2) && next_line(f, line) && std::sscanf(line.c_str(), "%d %d %f", &nv, &ns, &rotation) == 3) {
        r.iVertexCount = std::min(std::max(nv, 0), kMaxVertices);
        r.iSurfaceCount = std::min(std::max(ns, 0), kMaxSurfaces);
        r.fRotation = rotation;
        // The && chain keeps the file position right: each block starts where the one before
        // stopped, and ReadAttributes ends just after "# base", so the next line holds the base
        // values.
        if (ReadVertices(f, zone) && ReadSurfaces(f, zone) && ReadAttributes(f, zone) && next_line(f, line)) {
            int b[6] = {};
            float area = 0;
            if (std::sscanf(line.c_str(), "%d %d %d %d %d %d %f", &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &area) == 7) {
                for (int i = 0; i < 6; ++i) iBaseSurface[q][i] = b[i];
                fBaseArea[static_cast<std::size_t>(q)] = area;
            }
        }
    }
    EspCloseWritten(f);
    return true;
}

// The vertex block: its heading line, then one line per vertex of the
// zone record's count.
bool EspGeometry::ReadVertices(std::FILE* f, int zone) {
    if (!f || !EspZoneInRange(zone, "Geometry file")) return false;
    EspZoneRecord& r = EspZoneArray()[static_cast<std::size_t>(zone - 1)];
    const int nv = std::min(std::max(r.iVertexCount, 0), kMaxVertices);
    // Starts from zeros, so a coordinate that cannot be scanned from its line stays 0.
    r.Vertices.assign(static_cast<std::size_t>(nv), {0, 0, 0});
    std::string line;
    if (!next_line(f, line)) return false;
    for (int n = 0; n < nv; ++n) {
        if (!next_line(f, line)) return false;
        auto& v = r.Vertices[static_cast<std::size_t>(n)];
        std::sscanf(line.c_str(), "%f %f %f", &v[0], &v[1], &v[2]);
    }
    return true;
}

// The surface block: one line per surface, its count then its vertex
// numbers; each surface's box centre and unit normal, and the zone's box
// centre, are derived.
bool EspGeometry::ReadSurfaces(std::FILE* f, int zone) {
    // Needs the vertices already in the zone record, because boxes and normals are worked out from
    // them while the lines are read.
    if (!f || !EspZoneInRange(zone, "Geometry file")) return false;
    EspZoneRecord& r = EspZoneArray()[static_cast<std::size_t>(zone - 1)];
    const int ns = std::min(std::max(r.iSurfaceCount, 0), kMaxSurfaces);
    r.SurfaceVertices.assign(static_cast<std::size_t>(ns), {});
    r.SurfaceCentres.assign(static_cast<std::size_t>(ns), {0, 0, 0});
    r.SurfaceNormals.assign(static_cast<std::size_t>(ns), {0, 0, 0});
    std::string line;
    if (!next_line(f, line)) return false;
    float lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    bool any = false;
    // Turns a vertex number into its point, or null when the zone has no such vertex; such numbers
    // stay in the list but are left out of the geometry.
    auto vertex = [&r](int v) -> const std::array<float, 3>* {
        if (v < 1 || v > static_cast<int>(r.Vertices.size())) return nullptr;
        return &r.Vertices[static_cast<std::size_t>(v - 1)];
    };
    for (int s = 0; s < ns; ++s) {
        if (!next_line(f, line)) return false;
        const char* p = line.c_str();
        int count = 0, used = 0;
        // %n stores how many characters were consumed and is not counted in the result, so p can
        // step from number to number. A line without a count leaves this surface with no vertices
        // and zero centre and normal.
        if (std::sscanf(p, "%d%n", &count, &used) != 1) continue;
        p += used;
        count = std::min(std::max(count, 0), kMaxListEntries);
        auto& list = r.SurfaceVertices[static_cast<std::size_t>(s)];
        for (int k = 0; k < count; ++k) {
            int v = 0;
            if (std::sscanf(p, "%d%n", &v, &used) != 1) break;
            p += used;
            list.push_back(v);
        }
        float slo[3] = {0, 0, 0}, shi[3] = {0, 0, 0};
        bool first = true;
        for (int v : list) {
            const auto* pt = vertex(v);
            if (!pt) continue;
            for (int a = 0; a < 3; ++a) {
                const float c = (*pt)[static_cast<std::size_t>(a)];
                // The first usable point starts the surface box and, through any, the zone box;
                // otherwise the initial zeros would stretch both towards the origin.
                slo[a] = first ? c : std::min(slo[a], c);
                shi[a] = first ? c : std::max(shi[a], c);
                lo[a] = any ? std::min(lo[a], c) : c;
                hi[a] = any ? std::max(hi[a], c) : c;
            }
            first = false;
            any = true;
        }
        auto& centre = r.SurfaceCentres[static_cast<std::size_t>(s)];
        for (int a = 0; a < 3; ++a) centre[static_cast<std::size_t>(a)] = (slo[a] + shi[a]) / 2;
        // The normal: the first direction along the outline crossed with
        // the last direction that differs from it.
        auto unit = [](float x, float y, float z, std::array<float, 3>& out) {
            const float n = std::sqrt(x * x + y * y + z * z);
            // Returns false without touching out when the length is zero, so a repeated point or a
            // vanishing cross product cannot overwrite an earlier normal.
            if (!(n > 0)) return false;
            out = {x / n, y / n, z / n};
            return true;
        };
        const auto* v1 = list.size() >= 2 ? vertex(list[0]) : nullptr;
        const auto* v2 = list.size() >= 2 ? vertex(list[1]) : nullptr;
        std::array<float, 3> d1{}, d{};
        if (v1 && v2 && unit((*v2)[0] - (*v1)[0], (*v2)[1] - (*v1)[1], (*v2)[2] - (*v1)[2], d1)) {
            for (std::size_t k = 2; k < list.size(); ++k) {
                const auto* vk = vertex(list[k]);
                if (!vk || !unit((*vk)[0] - (*v1)[0], (*vk)[1] - (*v1)[1], (*vk)[2] - (*v1)[2], d)) continue;
                // Directions within 0.1 of d1 on every axis are too close to parallel for a
                // reliable cross product. For the corners (0,0,0), (4,0,0), (4,3,0), (0,3,0), d1
                // is (1,0,0), d becomes (0.8,0.6,0) and then (0,1,0), and the normal is (0,0,1).
                if (std::fabs(d[0] - d1[0]) > 0.1f || std::fabs(d[1] - d1[1]) > 0.1f || std::fabs(d[2] - d1[2]) > 0.1f)
                    unit(d1[1] * d[2] - d1[2] * d[1], d1[2] * d[0] - d1[0] * d[2], d1[0] * d[1] - d1[1] * d[0],
                         r.SurfaceNormals[static_cast<std::size_t>(s)]);
            }
        }
    }
    for (int a = 0; a < 3; ++a) r.fCentre[static_cast<std::size_t>(a)] = (lo[a] + hi[a]) / 2;
    return true;
}

// The attribute block, from the line after its heading up to the "# base"
// line: "n, name optics position construction other-side" per surface.
// A line that does not start with a surface number (the extra line of an
// unnamed surface) is passed over.
bool EspGeometry::ReadAttributes(std::FILE* f, int zone) {
    // Needs iSurfaceCount from the header line, which sizes the result and bounds the surface
    // numbers accepted. False means the heading or the closing "# base" line was not found.
    if (!f || !EspZoneInRange(zone, "Geometry file")) return false;
    EspZoneRecord& r = EspZoneArray()[static_cast<std::size_t>(zone - 1)];
    const int ns = std::min(std::max(r.iSurfaceCount, 0), kMaxSurfaces);
    r.SurfaceAttributes.assign(static_cast<std::size_t>(ns), {});
    std::string line;
    bool found = false;
    while (next_line(f, line))
        if (line.find("# no name") != std::string::npos) {
            found = true;
            break;
        }
    if (!found) return false;
    while (next_line(f, line)) {
        if (line.rfind("# base", 0) == 0) return true;
        int s = 0, used = 0;
        if (std::sscanf(line.c_str(), "%d%n", &s, &used) != 1 || s < 1 || s > ns) continue;
        std::vector<std::string> tokens;
        char t[64];
        const char* p = line.c_str() + used;
        int n = 0;
        // The width 63 leaves room in t for the terminating zero; longer words are split over
        // several tokens.
        while (std::sscanf(p, "%63s%n", t, &n) == 1) {
            tokens.push_back(t);
            p += n;
        }
        // A surface name may contain blanks, so the first OPAQ or TRAN marks where it ends. "3,
        // South wall OPAQ VERT brick EXTERIOR" gives the name "South wall" in a[0] and the other
        // four words in a[1] to a[4]. Without such a word the whole rest becomes the name.
        std::size_t optics = 0;
        while (optics < tokens.size() && tokens[optics] != "OPAQ" && tokens[optics] != "TRAN") ++optics;
        auto& a = r.SurfaceAttributes[static_cast<std::size_t>(s - 1)];
        for (std::size_t k = 0; k < optics; ++k) a[0] += (k ? " " : "") + tokens[k];
        for (std::size_t k = 0; k < 4 && optics + k < tokens.size(); ++k) a[k + 1] = tokens[optics + k];
    }
    return false;
}

}  // namespace espr
