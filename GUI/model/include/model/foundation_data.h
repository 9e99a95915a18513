// The foundation record (component type 6): a basement, crawl space,
// slab-on-grade or walkout with its configuration, dimensions, insulation,
// exposure and attached sections; its configuration components and its
// wall areas above and below grade, the sloped side walls of a walkout
// included.  Lengths are metres, areas square metres, insulation RSI in a
// metric house (feet, square feet, R otherwise).
#pragma once
#include <cstdint>

#include "classlib/cstring.h"
#include "model/sections.h"
#include "model/stored_data.h"

// Areas of one wall segment.
struct SegmentAreas {
    float above = 0;
    float below = 0;
};

// The five wall values of GetGrossWallAreas and GetNetWallAreas.
struct FoundationWallAreas {
    float aboveGrade = 0;
    float belowGrade = 0;
    float pony = 0;
    float openPart = 0;  // the open part of a walkout
    float perimeter = 0;
};

// The values of the foundation record: every member but the attached
// sections, so that copying and assignment take them as a whole.
struct CFoundationValues {
    std::int16_t foundationKind = 1;
    std::int16_t entryMode = 1;
    std::int16_t fndCode1 = 0;
    float thermalBreakRsi = 0;
    float skirtRsi = 0;
    std::int16_t openingChoice = 1;
    float openingArea = 1.56f;
    std::int16_t crawlSpaceKind = 3;
    std::int32_t fndInt1 = 0;
    std::int16_t foundationOption = 0;
    float lengthL1 = 0;
    CString configCode = "BCNN";
    std::int16_t configSubtype = 1;
    float partialHeight = 0;
    std::int32_t spaceType = 6;
    float groundParam1 = 0, groundParam2 = 0, groundParam3 = 0, groundParam4 = 2.0f;
    CString fileName;
    CString description;
    float totalWallHeight = 2.5f;
    float depthBelowGrade = 1.9f;
    float fndLength1 = 0;
    float floorLength = 0;  // or the floor perimeter
    float floorWidth = 0;   // or the floor area
    std::int16_t floorByPerimeter = 0;
    CString interiorWallCode = "1";
    CString interiorWallLabel;
    std::int16_t exteriorWallType = 0;  // a character code, '0' none
    std::int16_t cornerCount = 1;
    CString lintelCode = "N/A";
    CString lintelLabel = "N/A";
    CString slabCode;
    CString slabLabel;
    CString floorAboveCode = "1";
    CString floorAboveLabel;
    float floorAboveRsi = 0, slabRsi = 0, exteriorWallRsi = 0, interiorWallRsi = 0;
    float walkoutHeight1 = 0, walkoutHeight2 = 0, walkoutHeight3 = 0, walkoutHeight4 = 0;
    float walkoutPonyHeight = 0;
    float walkoutLength1 = 0, walkoutLength2 = 0, walkoutLength3 = 0, walkoutLength4 = 0;
    std::int16_t walkoutOption = 1;
    std::int16_t hasPonyWall = 0;
    float ponyWallRsi = 0;
    CString ponyWallCode = "1";
    CString ponyWallLabel;
    float ponyWallHeight = 0;
    std::int32_t quickEntryInts[3][3] = {};
    float quickEntryRsi[3][4] = {};
    std::int32_t exposureSpecified = 1;
    float exposedPerimeter = 0;
    std::int32_t walkoutExposureByParts = 1;
    // e1-e8: four intervals (from, to): e1-e2 and e3-e4 along the side
    // walls, e5-e6 along the front wall, e7-e8 along the back wall.
    float walkoutExposedLength1 = 0, walkoutExposedLength2 = 0, walkoutExposedLength3 = 0,
          walkoutExposedLength4 = 0, walkoutExposedLength5 = 0, walkoutExposedLength6 = 0,
          walkoutExposedLength7 = 0, walkoutExposedLength8 = 0;
    float exposedAboveGradeArea = 0;
    float exposedBelowGradeArea = 0;
    float exposedWalkoutPart = 0;
    float exposedPonyArea = 0;
    // The above-grade wall along an attached garage that the quick-entry
    // builder adds beside a basement: counted in the building envelope
    // area only.  Its construction code as the core holds it, its area and
    // its resistance; area 0 when there is none.
    CString garageWallCode;
    float garageWallArea = 0;
    float garageWallRsi = 0;
    // A crawl space takes no depth below grade (it is 0 once read); the
    // depth its file holds is written back as read while it stays 0.
    float storedCrawlDepth = 0;
};

// Version 8, versionable.  The stored order (by version) is in Serialize.
class CFoundationData : public CStoredData, public CFoundationValues {
    RUVO_DECLARE_SERIAL(CFoundationData)
public:
    static constexpr int kVersion = 8;
    enum Kind { kBasement = 1, kCrawlSpace = 2, kSlab = 3, kWalkout = 4 };

    CFoundationData() = default;
    // The attached sections are copied section by section; assignment
    // replaces the target's sections.
    CFoundationData(const CFoundationData&) = default;
    CFoundationData& operator=(const CFoundationData& other);
    void Serialize(CArchive& ar) override;
    void ConvertUnits(int direction) override;
    int GetFoundationKind() const override { return foundationKind; }

    // Whether the configuration (code and subtype, through the core's
    // configuration names and flags) has insulated component n (1 interior
    // wall, 2 exterior wall, 3 slab, 4 floor above, 5 and 6 the two slab or
    // skirt variants, 7 pony wall); false for n outside 1-7.
    bool ConfigHasComponent(int n) const;
    bool ConfigHasComponent1() const { return ConfigHasComponent(1); }
    bool ConfigHasComponent2() const { return ConfigHasComponent(2); }
    bool ConfigHasComponent3() const { return ConfigHasComponent(3); }
    bool ConfigHasComponent4() const { return ConfigHasComponent(4); }
    bool ConfigHasComponent5() const { return ConfigHasComponent(5); }
    bool ConfigHasComponent6() const { return ConfigHasComponent(6); }
    bool ConfigHasComponent7() const { return ConfigHasComponent(7); }
    bool IsModeTwo() const { return entryMode == 2; }
    bool HasComponent1Entry() const { return interiorWallCode != "1" || interiorWallRsi != 0; }
    // The exterior type is a character code with '0' for none; a new
    // record's 0 is none too.
    bool HasComponent2Entry() const {
        return (exteriorWallType != '0' && exteriorWallType != 0) || exteriorWallRsi != 0;
    }
    bool HasComponent3Entry() const { return slabCode != "1" || slabRsi != 0; }
    bool HasComponent4Entry() const { return floorAboveCode != "1" || floorAboveRsi != 0; }
    bool HasComponent7Entry() const { return ponyWallCode != "1" || ponyWallRsi != 0; }
    // Name of the foundation kind (string resources 6617 and 6618), trimmed.
    CString GetKindName() const;
    // String resource 191-194 for kinds 1-4; empty otherwise.
    CString GetKindLabel() const;
    float GetVolume() const;

    // Walkout geometry.  A side wall runs from 0 to length 1, the front and
    // back walls from 0 to length 2.
    SegmentAreas SplitSegmentArea(float a, float b, float c, float d) const;
    SegmentAreas SlopedSegmentArea(float a, float b, float c, float d) const;
    float GetWalkoutOpenLength() const;
    float SumWalkoutSegments() const;
    float SumWalkoutSegmentsBelow() const;
    float GetWalkoutNetAbove() const;
    float GetWalkoutWallAreaAbove() const;
    float GetWalkoutPonyArea() const;
    float GetWalkoutAverageArea() const;
    float ComputeWalkoutSlope() const;
    // The exposed walkout areas from the eight exposed lengths.
    void UpdateWalkoutGeometry();

    // Sums of area 1, 2 and 3 over the attached sections.
    void SumAttachedSections(float& s1, float& s2, float& s3) const;
    // A kind outside 1-4 leaves the outputs unchanged.
    void GetGrossWallAreas(FoundationWallAreas& out) const;
    // Updates the exposed walkout areas first when they are given part by
    // part; a kind outside 1-4 leaves the outputs unchanged.
    void GetNetWallAreas(FoundationWallAreas& out);

    CFndAttSectionList attachedSections;
};

// The foundation configurations, read from the core's parameter sets (their
// names "CODE_SUBTYPE" in PARMCH.BSMNAM, their flags in PARM.IFNDFLAG).
struct FoundationConfig {
    int index = 1;  // 1-based: the first subscript of IFNDFLAG
    CString code;   // such as "BCNN"
    int subtype = 0;
};
// The entry with that number; the first entry when none matches.
FoundationConfig FindFoundationConfig(int number);
// The entry of that code and subtype; the first entry when none matches.
FoundationConfig FindFoundationConfigByCode(const CString& code, int subtype);
