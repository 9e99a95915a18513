/*
 * Keeps the record of one foundation and works out its wall areas. Configuration lookups read the
 * parameter tables and tell which components a configuration has for the foundation's kind.
 * Serialize runs one field list for both reading and writing, with later fields gated by version,
 * and ConvertUnits rescales the dimensioned fields in place. For walkouts, two segment functions
 * split a stretch of wall into area above and below grade, and the sums, the pony wall area and
 * UpdateWalkoutGeometry build on them. GetGrossWallAreas covers the whole perimeter;
 * GetNetWallAreas narrows it to the exposed part and may rewrite the stored exposed areas.
 */
#include "rt/std_common.h"

#include "model/foundation_data.h"

#include <algorithm>
#include <cstdlib>

#include "model/model_context.h"
#include "qor/blocks/dirwth.h"
#include "qor/blocks/parm.h"
#include "record_util.h"

using namespace recordutil;

RUVO_IMPLEMENT_SERIAL(CFoundationData, CStoredData, VERSIONABLE_SCHEMA | CFoundationData::kVersion)

// ------------------------------------------------------------ configurations
namespace {
// Clamped to 0..256, which bounds both the searches and the index check in config_at.
int config_count() { return std::clamp<int>(qor::DIRWTH.NPARM, 0, 256); }

// Splits the table name at its last underscore, so "AB_C_3" gives code "AB_C" and subtype 3. A
// name without an underscore is all code and leaves the subtype at its default; a k out of range
// returns a config with only its index set.
FoundationConfig config_at(int k) {
    FoundationConfig c;
    c.index = k;
    if (k < 1 || k > config_count()) return c;
    const std::string name = qor::PARMCH.BSMNAM(k).trimmed();
    const auto cut = name.rfind('_');
    if (cut == std::string::npos) {
        c.code = name;
        return c;
    }
    c.code = name.substr(0, cut);
    c.subtype = std::atoi(name.c_str() + cut + 1);
    return c;
}
}  // namespace

// Configurations count from 1, and a number outside the table falls back to the first one.
FoundationConfig FindFoundationConfig(int number) {
    return number >= 1 && number <= config_count() ? config_at(number) : config_at(1);
}

// Code and subtype must both match. An unknown pair yields configuration 1, so the caller gets no
// sign that the search failed.
FoundationConfig FindFoundationConfigByCode(const CString& code, int subtype) {
    for (int k = 1; k <= config_count(); ++k) {
        FoundationConfig c = config_at(k);
        if (c.code == code && c.subtype == subtype) return c;
    }
    return config_at(1);
}

// Component numbers run from 1 to 7. The first three come straight from table flags 6 to 8, then
// the foundation kind overrides them or fills in the rest. An unknown configuration code is judged
// by the flags of configuration 1.
bool CFoundationData::ConfigHasComponent(int n) const {
    if (n < 1 || n > 7) return false;
    const int k = FindFoundationConfigByCode(configCode, configSubtype).index;
    // Slot 0 stays unused here and in r, so that the indexes match the table's own numbering from
    // 1.
    int f[10] = {};
    for (int i = 1; i <= 9; ++i) f[i] = qor::PARM.IFNDFLAG(k, i);
    bool r[8] = {};
    r[1] = f[6] == 1;
    r[2] = f[7] == 1;
    r[3] = f[8] == 1;
    switch (foundationKind) {
        case kBasement:
        case kWalkout:
            r[4] = r[7] = true;
            r[5] = f[9] == 1;
            r[6] = f[9] == 2;
            break;
        case kCrawlSpace:
            r[1] = r[4] = true;
            r[7] = false;
            // Components 5 and 6 exclude each other and both need component 3. With flag 8 at 1
            // and flag 2 at 0, a crawl space has 3 and 5; with flag 2 at 1 it has 3 and 6.
            r[5] = r[3] && f[2] == 0;
            r[6] = r[3] && f[2] == 1;
            break;
        case kSlab:
            r[4] = r[7] = false;
            r[5] = r[3] && f[2] == 0;
            r[6] = r[3] && f[2] == 1;
            break;
        default: break;
    }
    return r[n];
}

// ------------------------------------------------------------ storage
CFoundationData& CFoundationData::operator=(const CFoundationData& other) {
    if (this == &other) return *this;
    CStoredData::operator=(other);
    CFoundationValues::operator=(other);
    // The list's own assignment appends, so without this the old sections would stay in front of
    // the copied ones.
    attachedSections.DeleteAll();
    attachedSections = other.attachedSections;
    return *this;
}

// The order of the io calls is the file format. A new field belongs at the end behind a higher
// version test; one put in the middle would shift everything after it in existing files.
void CFoundationData::Serialize(CArchive& ar) {
    const int v = ar.IsStoring() ? kVersion : LoadedVersion(ar, kVersion, "foundation data");
    // (The depth a crawl space's file held goes back into it unchanged.)
    const float depth = depthBelowGrade;
    // In memory a crawl space has depth 0 and its file depth waits in storedCrawlDepth. A file
    // depth of 1.2 is loaded as 0 with 1.2 kept aside, written out as 1.2 again, and the member is
    // back at 0 afterwards.
    if (ar.IsStoring() && foundationKind == kCrawlSpace && depthBelowGrade == 0) depthBelowGrade = storedCrawlDepth;
    // The destructor puts the depth back however the function is left, an exception from the
    // archive included. When loading it does nothing, so the depth just read survives.
    struct Restore {
        float& value;
        float kept;
        bool storing;
        ~Restore() {
            if (storing) value = kept;
        }
    } restore{depthBelowGrade, depth, ar.IsStoring()};
    Io io{ar};
    io(foundationKind, entryMode, fndCode1, thermalBreakRsi, skirtRsi);
    io(openingChoice, openingArea, crawlSpaceKind, fndInt1, foundationOption, lengthL1);
    io(configCode, configSubtype, partialHeight);
    io(groundParam1, groundParam2, groundParam3, groundParam4, fileName, description);
    io(totalWallHeight, depthBelowGrade, fndLength1, floorLength, floorWidth, floorByPerimeter);
    io(interiorWallCode, interiorWallLabel, exteriorWallType, cornerCount);
    io(lintelCode, lintelLabel, slabCode, slabLabel, floorAboveCode, floorAboveLabel);
    io(floorAboveRsi, slabRsi, exteriorWallRsi, interiorWallRsi, walkoutHeight1, walkoutHeight2, walkoutHeight3,
       walkoutHeight4, walkoutLength1, walkoutLength2, walkoutLength3);
    if (ar.IsLoading()) {
        // Values older versions did not store, derived from the ones they did.
        if (foundationKind == kCrawlSpace && crawlSpaceKind == 2) {
            interiorWallCode = "0";
            interiorWallLabel = " ";
        }
        // With floorByPerimeter set, floorLength already holds the perimeter; otherwise a floor of
        // 10 by 8 gives 36. Files from version 6 on overwrite this and the lengths below with
        // their stored values.
        exposedPerimeter = floorByPerimeter != 0 ? floorLength : 2 * (floorLength + floorWidth);
        // The even-numbered exposed lengths are the end points of the exposed stretches, so this
        // extends each stretch to the end of its wall.
        walkoutExposedLength2 = walkoutExposedLength4 = walkoutLength1;
        walkoutExposedLength6 = walkoutExposedLength8 = walkoutLength2;
    }
    if (v >= 1) {
        io(walkoutPonyHeight, walkoutLength4, hasPonyWall, ponyWallRsi, ponyWallCode, ponyWallLabel);
        // Only version 1 needs this, because from version 2 on the option is read as a field of
        // its own just below.
        if (ar.IsLoading() && v == 1) {
            // Version 1 marked the walkout option by a negative length 4.
            if (walkoutLength4 < 0) {
                walkoutOption = 1;
                walkoutLength4 = 0;
            } else {
                walkoutOption = 0;
            }
        }
    }
    if (v >= 2) io(walkoutOption);
    if (v >= 3) {
        io(ponyWallHeight);
        // Written position by position across the groups, not group by group; swapping the loops
        // would scramble existing files.
        for (int i = 0; i < 3; ++i)
            for (auto& group : quickEntryInts) io(group[i]);
        for (int i = 0; i < 4; ++i)
            for (auto& group : quickEntryRsi) io(group[i]);
    }
    if (v >= 4) io(spaceType);
    if (v >= 5) {
        // Loading appends to the list, so sections from before the load have to go first.
        if (ar.IsLoading()) attachedSections.DeleteAll();
        attachedSections.Serialize(ar);
    }
    if (v >= 6) {
        // The kind was read at the top of the record, so the choice below is already the right one
        // when loading. For kinds other than a walkout the perimeter is read twice and the second
        // copy stays.
        io(exposureSpecified, exposedPerimeter, walkoutExposureByParts, exposedAboveGradeArea, exposedBelowGradeArea);
        // A walkout stores its exposed walkout part, any other kind its
        // exposed perimeter again.
        io(foundationKind == kWalkout ? exposedWalkoutPart : exposedPerimeter);
        io(walkoutExposedLength1, walkoutExposedLength2, walkoutExposedLength3, walkoutExposedLength4,
           walkoutExposedLength5, walkoutExposedLength6, walkoutExposedLength7, walkoutExposedLength8);
    }
    if (v >= 7) io(exposedPonyArea);
    if (v >= 8) io(garageWallCode, garageWallArea, garageWallRsi);
    if (ar.IsLoading() && foundationKind == kCrawlSpace) {
        // Undoes the swap made on storing: the file's depth is set aside and the working depth
        // becomes 0.
        storedCrawlDepth = depthBelowGrade;
        depthBelowGrade = 0;
    }
}

void CFoundationData::ConvertUnits(int d) {
    // storedCrawlDepth is converted along with the others, so that it is in the same units as the
    // rest of the record when Serialize writes it.
    for (float* f : {&lengthL1, &partialHeight, &totalWallHeight, &depthBelowGrade, &fndLength1, &floorLength,
                     &ponyWallHeight, &storedCrawlDepth})
        conv(*f, kLength, d);
    // With floorByPerimeter set, floorWidth holds the floor's area, as GetVolume also assumes, and
    // so needs the area factor.
    conv(floorWidth, floorByPerimeter != 0 ? kArea : kLength, d);
    for (float* f : {&walkoutHeight1, &walkoutHeight2, &walkoutHeight3, &walkoutHeight4, &walkoutPonyHeight,
                     &walkoutLength1, &walkoutLength2})
        conv(*f, kLength, d);
    // -1 marks a length 3 not given.
    if (walkoutLength3 != -1.0f) conv(walkoutLength3, kLength, d);
    conv(walkoutLength4, kLength, d);
    conv(openingArea, kArea, d);
    for (float* f : {&thermalBreakRsi, &skirtRsi, &floorAboveRsi, &slabRsi, &exteriorWallRsi, &interiorWallRsi,
                     &ponyWallRsi})
        conv(*f, kRsi, d);
    for (POSITION p = attachedSections.GetHeadPosition(); p;) {
        CFndAttSection* s = attachedSections.GetSection(p);
        conv(s->m_area1, kArea, d);
        conv(s->m_area2, kArea, d);
        // Converted as a length despite its name: GetNetWallAreas subtracts the sum of these from
        // a perimeter.
        conv(s->m_area3, kLength, d);
    }
    conv(exposedAboveGradeArea, kArea, d);
    conv(exposedBelowGradeArea, kArea, d);
    conv(exposedPerimeter, kLength, d);
    conv(exposedPonyArea, kArea, d);
    conv(garageWallArea, kArea, d);
    conv(garageWallRsi, kRsi, d);
    conv(exposedWalkoutPart, kLength, d);
    for (float* f : {&walkoutExposedLength1, &walkoutExposedLength2, &walkoutExposedLength3, &walkoutExposedLength4,
                     &walkoutExposedLength5, &walkoutExposedLength6, &walkoutExposedLength7, &walkoutExposedLength8})
        conv(*f, kLength, d);
    for (auto& group : quickEntryRsi)
        for (float& r : group) conv(r, kRsi, d);
}

// ------------------------------------------------------------ queries
CString CFoundationData::GetKindName() const { return GetListText(6617, 6618, foundationKind).Trim(); }

CString CFoundationData::GetKindLabel() const {
    // Kinds 1 to 4 use the string resources 191 to 194; any other kind gives an empty string.
    if (foundationKind < 1 || foundationKind > 4) return CString();
    return LoadResourceString(static_cast<unsigned>(190 + foundationKind));
}

float CFoundationData::GetVolume() const {
    switch (foundationKind) {
        case kBasement:
        case kCrawlSpace:
            // In perimeter mode floorWidth is already the area, so multiplying by floorLength as
            // well would be wrong.
            return floorByPerimeter != 0 ? floorWidth * totalWallHeight : floorWidth * floorLength * totalWallHeight;
        case kWalkout: return GetWalkoutAverageArea();
        default: return 0;
    }
}

// ------------------------------------------------------------ walkouts
SegmentAreas CFoundationData::SplitSegmentArea(float a, float b, float c, float d) const {
    // Area of a side wall between positions c and d. The below-grade height is a up to X, then
    // falls in a straight line to b at the wall's end with the walkout option, or to 0 at F
    // without it. With no option, a = 2, l1 = 10, l4 = 2, X = 4 and a segment from 0 to 10, F is
    // 8: the level part gives 8 and T gives 4, so 12 lies below. A wall height of 2.4 leaves 12
    // above.
    SegmentAreas s;
    if (c == d) return s;
    const float l1 = walkoutLength1, l4 = walkoutLength4, X = walkoutLength3, F = l1 - l4;
    float T = 0;
    if (walkoutOption != 0) {
        // T covers just the part beyond X, and the first test also keeps the division by l1 - X
        // from being one by zero.
        if (l1 - X != 0 && d >= X) {
            const float c1 = std::max(c, X);
            T = ((a - (a - b) * (c1 - X) / (l1 - X)) + (a - (a - b) * (d - X) / (l1 - X))) / 2 * (d - c1);
        }
    } else if (l1 - X - l4 != 0 && d >= X) {
        // Beyond F nothing is below grade, so the trapezoid stops there; a segment that starts
        // past F adds nothing to T.
        const float d1 = std::min(d, F), c1 = std::max(c, X);
        if (F >= c1 && d1 >= X) T = ((a * (F - c1) / (F - X)) + (a * (F - d1) / (F - X))) / 2 * (d1 - c1);
    }
    s.below = (std::min(d, X) - std::min(c, X)) * a + T;
    s.above = (d - c) * totalWallHeight - s.below;
    return s;
}

SegmentAreas CFoundationData::SlopedSegmentArea(float a, float b, float c, float d) const {
    SegmentAreas s;
    const float l2 = walkoutLength2;
    // A trapezoid between the heights at c and d, with the height running from a at 0 to b at l2.
    // For a = 2, b = 1, l2 = 8 and a segment from 2 to 6, the heights are 1.75 and 1.25, which
    // makes 6 below.
    if (l2 != 0) s.below = ((a - (a - b) * c / l2) + (a - (a - b) * d / l2)) / 2 * (d - c);
    s.above = (d - c) * totalWallHeight - s.below;
    return s;
}

float CFoundationData::GetWalkoutOpenLength() const {
    // Without the option, the open run is one wall of length 2 plus the last length 4 of both side
    // walls: 12 for lengths of 8 and 2.
    return walkoutOption != 0 ? 0.0f : 2 * walkoutLength4 + walkoutLength2;
}

namespace {
struct Walls {
    SegmentAreas w[4];
};
// Walls 0 and 1 are the two sides of length 1, walls 2 and 3 the ends of length 2. With a pony
// wall, heights 3 and 4 are not used: the second side repeats the first and the ends are level.
Walls walkout_walls(const CFoundationData& f) {
    const bool O = f.walkoutOption != 0, P = f.hasPonyWall != 0;
    const float h1 = f.walkoutHeight1, h2 = f.walkoutHeight2, h3 = f.walkoutHeight3, h4 = f.walkoutHeight4;
    const float l1 = f.walkoutLength1, l2 = f.walkoutLength2;
    Walls w;
    w.w[0] = f.SplitSegmentArea(h1, h2, 0, l1);
    w.w[1] = P ? f.SplitSegmentArea(h1, h2, 0, l1) : f.SplitSegmentArea(h4, h3, 0, l1);
    if (O) {
        w.w[2] = f.SlopedSegmentArea(h2, P ? h2 : h3, 0, l2);
    } else {
        // Without the option this end is the open one, so its full height counts as above grade;
        // GetWalkoutNetAbove takes it off again through the open length.
        w.w[2].above = l2 * f.totalWallHeight;
        w.w[2].below = 0;
    }
    w.w[3] = f.SlopedSegmentArea(h1, P ? h1 : h4, 0, l2);
    return w;
}
}  // namespace

float CFoundationData::SumWalkoutSegments() const {
    const Walls w = walkout_walls(*this);
    return w.w[0].above + w.w[1].above + w.w[2].above + w.w[3].above;
}

float CFoundationData::SumWalkoutSegmentsBelow() const {
    const Walls w = walkout_walls(*this);
    return w.w[0].below + w.w[1].below + w.w[2].below + w.w[3].below;
}

float CFoundationData::GetWalkoutNetAbove() const {
    return SumWalkoutSegments() - GetWalkoutOpenLength() * totalWallHeight;
}

float CFoundationData::GetWalkoutWallAreaAbove() const {
    return walkoutOption != 0 ? SumWalkoutSegments() : GetWalkoutNetAbove();
}

float CFoundationData::GetWalkoutPonyArea() const {
    if (hasPonyWall == 0) return 0;
    const float p = walkoutPonyHeight, l1 = walkoutLength1, l2 = walkoutLength2, l4 = walkoutLength4;
    if (walkoutOption != 0) return SumWalkoutSegments() - p * 2 * (l1 + l2);
    // What is left above grade once a band of height p along the walls is removed. Without the
    // option the band skips the open run: for l1 = 10, l4 = 2 and l2 = 8 it is 24 long, which is
    // the full 36 less the open 12.
    return GetWalkoutNetAbove() - ((l1 - l4) * 2 + l2) * p;
}

float CFoundationData::GetWalkoutAverageArea() const {
    const Walls w = walkout_walls(*this);
    // The mean above-grade area of the two sides times the distance between them is a volume, and
    // GetVolume returns it as such.
    return (w.w[0].above + w.w[1].above) / 2 * walkoutLength2;
}

// The exposed share of the open run: the stretch on the open end plus whatever part of each side
// stretch lies past F. With F = 8, a side stretch from 0 to 10 adds 2 and one from 9 to 10 adds 1.
// Full exposure gives the same figure as GetWalkoutOpenLength.
float CFoundationData::ComputeWalkoutSlope() const {
    const float F = walkoutLength1 - walkoutLength4;
    const float e1 = walkoutExposedLength1, e2 = walkoutExposedLength2, e3 = walkoutExposedLength3,
                e4 = walkoutExposedLength4;
    float s = walkoutExposedLength6 - walkoutExposedLength5;
    if (F < e2) s += F >= e1 ? e2 - F : e2 - e1;
    if (F < e4) s += F >= e3 ? e4 - F : e4 - e3;
    return s;
}

// Recomputes the four stored exposed figures from the eight exposed lengths, taken in pairs as
// start and end on each wall. Call it after a change to the heights, lengths or options; nothing
// else here refreshes these members from them.
void CFoundationData::UpdateWalkoutGeometry() {
    const bool O = walkoutOption != 0, P = hasPonyWall != 0;
    const float F = walkoutLength1 - walkoutLength4, p = walkoutPonyHeight;
    const float h1 = walkoutHeight1, h2 = walkoutHeight2, h3 = walkoutHeight3, h4 = walkoutHeight4;
    const float e1 = walkoutExposedLength1, e2 = walkoutExposedLength2, e3 = walkoutExposedLength3,
                e4 = walkoutExposedLength4, e5 = walkoutExposedLength5, e6 = walkoutExposedLength6,
                e7 = walkoutExposedLength7, e8 = walkoutExposedLength8;
    // Without the option the side walls are counted only up to F, since the rest belongs to the
    // open run.
    auto G = [&](float x) { return O ? x : std::min(x, F); };

    SegmentAreas s1 = SplitSegmentArea(h1, h2, G(e1), G(e2));
    // The pony share is the above-grade area beyond a band of height p along the stretch. It is
    // moved out of the above-grade figure so that the two do not count the same wall twice.
    const float c = P ? s1.above - (G(e2) - G(e1)) * p : 0.0f;
    s1.above -= c;

    SegmentAreas s2;
    float d = 0;
    if (P) {
        s2 = SplitSegmentArea(h1, h2, G(e3), G(e4));
        d = s2.above - (G(e4) - G(e3)) * p;
    } else {
        s2 = SplitSegmentArea(h4, h3, G(e3), G(e4));
    }
    s2.above -= d;

    SegmentAreas s3;
    float g = 0;
    // With neither branch taken the end is open and adds no wall area; its length goes into
    // exposedWalkoutPart instead.
    if (O && P) {
        s3 = SlopedSegmentArea(h2, h2, e5, e6);
        g = s3.above - (e6 - e5) * p;
    } else if (O) {
        s3 = SlopedSegmentArea(h2, h3, e5, e6);
    }
    s3.above -= g;

    SegmentAreas s4;
    float j = 0;
    if (P) {
        s4 = SlopedSegmentArea(h1, h1, e7, e8);
        j = s4.above - (e8 - e7) * p;
    } else {
        s4 = SlopedSegmentArea(h1, h4, e7, e8);
    }
    s4.above -= j;

    exposedAboveGradeArea = s1.above + s2.above + s3.above + s4.above;
    exposedBelowGradeArea = s1.below + s2.below + s3.below + s4.below;
    exposedPonyArea = j + c + d + g;
    exposedWalkoutPart = O ? 0.0f : ComputeWalkoutSlope();
}

// ------------------------------------------------------------ wall areas
void CFoundationData::SumAttachedSections(float& s1, float& s2, float& s3) const {
    s1 = s2 = s3 = 0;
    for (POSITION p = attachedSections.GetHeadPosition(); p;) {
        const CFndAttSection* s = attachedSections.GetSection(p);
        s1 += s->m_area1;
        s2 += s->m_area2;
        s3 += s->m_area3;
    }
}

// The figures go out in the order above grade, below grade, pony wall, open length, perimeter. A
// basement of 10 by 8 with H = 2.4, D = 1.5 and ph = 0.3 gives 21.6, 54, 10.8, 0 and 36. An
// unknown kind leaves out as it was.
void CFoundationData::GetGrossWallAreas(FoundationWallAreas& out) const {
    const float P0 = floorByPerimeter != 0 ? floorLength : 2 * (floorLength + floorWidth);
    const float H = totalWallHeight, D = depthBelowGrade, ph = ponyWallHeight;
    switch (foundationKind) {
        case kBasement: out = {P0 * (H - D - ph), P0 * D, P0 * ph, 0, P0}; break;
        case kCrawlSpace: out = {P0 * H, 0, 0, 0, P0}; break;
        case kSlab: out = {0, 0, 0, 0, P0}; break;
        case kWalkout: {
            const float pony = GetWalkoutPonyArea();
            out = {GetWalkoutWallAreaAbove() - pony, SumWalkoutSegmentsBelow(), pony, GetWalkoutOpenLength(),
                   2 * (walkoutLength1 + walkoutLength2)};
            break;
        }
        default: break;
    }
}

// Not const, because a walkout with exposure by parts refreshes its stored figures here. If the
// exposure was specified it is used directly; otherwise the attached sections are subtracted from
// the gross areas.
void CFoundationData::GetNetWallAreas(FoundationWallAreas& out) {
    const float H = totalWallHeight, D = depthBelowGrade, ph = ponyWallHeight;
    if (exposureSpecified != 0) {
        const float E = exposedPerimeter;
        switch (foundationKind) {
            case kBasement: out = {E * (H - D - ph), E * D, E * ph, 0, E}; break;
            case kCrawlSpace: out = {E * H, 0, 0, 0, E}; break;
            case kSlab: out = {0, 0, 0, 0, E}; break;
            case kWalkout:
                // Without exposure by parts, the stored areas are used as they stand.
                if (walkoutExposureByParts != 0) UpdateWalkoutGeometry();
                out = {exposedAboveGradeArea, exposedBelowGradeArea, exposedPonyArea, exposedWalkoutPart,
                       (walkoutExposedLength2 + walkoutExposedLength4 + walkoutExposedLength8 + walkoutExposedLength6) -
                           (walkoutExposedLength1 + walkoutExposedLength3 + walkoutExposedLength7 +
                            walkoutExposedLength5)};
                break;
            default: break;
        }
        return;
    }
    const float P0 = floorByPerimeter != 0 ? floorLength : 2 * (floorLength + floorWidth);
    float s1, s2, s3;
    SumAttachedSections(s1, s2, s3);
    switch (foundationKind) {
        case kBasement: {
            // For example, P0 = 36, D = 1.5 and attached sections of 6 below grade leave 48, hence
            // an exposed perimeter of 32.
            const float below = P0 * D - s2;
            // The exposed perimeter is the exposed below-grade area over the
            // depth; a basement of no depth has none.
            out = {P0 * (H - D) - s1, below, 0, 0, D != 0 ? below / D : 0.0f};
            break;
        }
        case kCrawlSpace: {
            const float above = P0 * H - s1;
            // The perimeter is worked back from the remaining area in the same way as for a
            // basement, with the wall height as divisor and 0 when there is none.
            out = {above, 0, 0, 0, H != 0 ? above / H : 0.0f};
            break;
        }
        case kSlab: out = {0, 0, 0, 0, P0 - s3}; break;
        case kWalkout:
            out = {GetWalkoutWallAreaAbove() - s1, SumWalkoutSegmentsBelow() - s2, 0, GetWalkoutOpenLength() - s3, 0};
            break;
        default: break;
    }
}
