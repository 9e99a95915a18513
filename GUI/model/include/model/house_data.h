// Record of the house component (type 0): identity of the house and its
// evaluation, general characteristics, the attic, the multi-unit switch,
// notes and the later groups of values.  Version 13, versionable; each
// member's comment gives its stored group (the version that added it).
#pragma once
#include <cstdint>

#include "classlib/collections.h"
#include "classlib/cstring.h"
#include "model/stored_data.h"

class CHouseData : public CStoredData {
    RUVO_DECLARE_SERIAL(CHouseData)
public:
    static constexpr int kVersion = 13;
    static constexpr int kRateIds = 60;

    // Identity texts from the profile ("FILEID", "NAME", "COMPANY"), today's
    // date, the default region and city, from the model context.
    CHouseData();
    void Serialize(CArchive& ar) override;
    // Attic areas (4), attic volume (5), attic insulation values 1-4 (0),
    // lengths 64 and 65 (3); the absorptivities (39, 40) have no unit.
    void ConvertUnits(int direction) override;

    // House types that allow several foundations: 2, 6, 8, 11, 12, 14.
    bool IsMultiFoundationType() const;
    bool IsMURB() const { return m_multiUnit != 0; }
    // Rate id at a position of the rate list; 0 outside the stored list.
    std::uint32_t GetRateId(int position) const;

    CString m_fileId;            // 1
    CString m_city;              // 2
    CString m_identityText3;     // 3
    CString m_clientName;        // 4
    CString m_advisorName;       // 5
    CString m_postalCode;        // 6
    CString m_identityText7;     // 7
    CString m_province;          // 8
    CString m_identityText9;     // 9
    CString m_clientAddress;     // 10
    CString m_mailingText;       // 11
    CString m_telephone;         // 12
    CString m_identityText13;    // 13
    CString m_evaluationDate;    // 14, "%Y/%m/%d"
    CString m_advisorCompany;    // 15
    CString m_quickEntryText[4]; // 16-19 (version 1)
    CString m_identityText20;    // 20 (version 2)
    CString m_text21;            // 21 (version 4)
    CString m_text22;            // 22 (version 4)
    std::int16_t m_code23 = 0;   // 23 (version 4)
    CString m_text24;            // 24 (version 5)
    CString m_text25;            // 25 (version 5)
    CString m_builderName;       // 26 (version 6)
    std::int16_t m_houseType = 1;          // 27
    std::int16_t m_planShape = 1;          // 28
    std::int16_t m_storeys = 1;            // 29
    std::int16_t m_frontOrientation = 5;   // 30
    std::int16_t m_soilType = 1;           // 31
    std::int16_t m_waterTable = 2;         // 32
    std::int16_t m_yearBuiltCategory = 10; // 33
    std::int16_t m_wallColour = 10;        // 34
    std::int16_t m_roofColour = 4;         // 35
    std::int16_t m_thermalMass = 1;        // 36
    std::int16_t m_yearBuilt = 0;          // 37
    float m_effectiveMassFraction = 1.0f;  // 38
    float m_insulationA = 0.0f;            // 39
    float m_atticInsulation5 = 0.0f;       // 40
    std::int32_t m_atticFlag = 1;          // 41
    std::int32_t m_multiUnit = 0;          // 42 (version 7)
    std::int32_t m_value43 = 0;            // 43 (version 8)
    std::int32_t m_defaultRegion = 0;      // 44
    std::int32_t m_defaultCity = 0;        // 45
    std::int32_t m_monthlyRates = 0;       // 46
    std::int32_t m_fuelCostSelector = 1;   // 47
    CUIntArray m_rateIds{kRateIds};        // 48
    std::int16_t m_atticCode[4] = {5, 6, 3, 2};             // 49-52
    float m_atticArea1 = 0.0f;                              // 53
    float m_atticArea2 = 0.0f;                              // 54
    float m_atticInsulation[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // 55-58
    float m_atticVolume = 0.0f;                             // 59
    float m_atticFraction = 0.5f;                           // 60
    std::int16_t m_code61 = 1;                              // 61
    float m_value62 = 2.79f;                                // 62
    std::int32_t m_flag63 = 1;                              // 63 (version 3)
    float m_length64 = 0.0f;                                // 64 (version 3)
    float m_length65 = 0.0f;                                // 65 (version 3)
    std::int32_t m_value66 = 0;                             // 66 (version 3)
    std::int32_t m_switch67 = 0;                            // 67 (version 9)
    std::int32_t m_values68to71[4] = {0, 0, 0, 0};          // 68-71 (version 9)
    CString m_text72;                                       // 72 (version 9)
    std::int32_t m_value73 = 0;                             // 73 (version 9)
    struct Triple {
        std::int32_t i = 0;
        float a = 0.0f;
        float b = 0.0f;
        bool operator==(const Triple&) const = default;
    };
    Triple m_triples[3];                                    // 74-82 (version 9)
    std::int32_t m_value83 = 0;                             // 83 (version 9)
    std::int32_t m_noteSplitFlag = 0;                       // 84 (version 9)
    CString m_note1;                                        // 85 (version 9)
    std::int32_t m_value86 = 0;                             // 86 (version 10)
    CString m_texts87to90[4];                               // 87-90 (version 11)
    std::int32_t m_value91 = 0;                             // 91 (version 11)
    std::int32_t m_value92 = 0;                             // 92 (version 11)
    CString m_note2;                                        // 93 (version 12)
    std::int16_t m_justificationFlag = 0;                   // 94 (version 13)
};
