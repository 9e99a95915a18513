/*
 * Holds the general data of a house and its archive format. A new record is filled from the
 * current user, today's date and the default weather location. Storing writes every field in one
 * fixed order, while loading follows the same order but stops taking fields where the file's
 * version ends, then brings the multi-unit flag and house type of older files up to date. The two
 * field lists are separate code and have to be changed together.
 */
#include "rt/std_common.h"

#include "model/house_data.h"

#include "model/model_context.h"
#include "model/units.h"

RUVO_IMPLEMENT_SERIAL(CHouseData, CStoredData, VERSIONABLE_SCHEMA | CHouseData::kVersion)

CHouseData::CHouseData() {
    const ModelContext& c = GetModelContext();
    m_fileId = c.userFileId;
    m_advisorName = c.userName;
    m_advisorCompany = c.userCompany;
    m_evaluationDate = TodayText();
    // Region and city come from a single lookup, so the two belong together.
    const DefaultWeather w = DefaultWeatherOfNewHouse();
    m_defaultRegion = w.region;
    m_defaultCity = w.city;
}

bool CHouseData::IsMultiFoundationType() const {
    switch (m_houseType) {
        case 2:
        case 6:
        case 8:
        case 11:
        case 12:
        case 14: return true;
        default: return false;
    }
}

std::uint32_t CHouseData::GetRateId(int position) const {
    // A position below 0 or past the end gives 0, so callers need not check the range first.
    return position >= 0 && position < m_rateIds.GetSize() ? m_rateIds.GetAt(position) : 0;
}

void CHouseData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // Written twice because loading reads two values here; with one copy left out, every later
        // field would be read from the wrong place.
        ar << m_fileId << m_fileId;
        ar << m_city << m_identityText3 << m_clientName << m_advisorCompany;
        ar << m_advisorName << m_postalCode << m_identityText7 << m_province << m_identityText9 << m_clientAddress
           << m_mailingText << m_telephone << m_identityText13 << m_evaluationDate;
        ar << m_houseType << m_planShape << m_storeys << m_frontOrientation << m_effectiveMassFraction << m_soilType
           << m_waterTable << m_yearBuiltCategory << m_wallColour << m_roofColour << m_thermalMass << m_yearBuilt;
        ar << m_insulationA << m_atticInsulation5 << m_atticFlag << m_defaultRegion << m_defaultCity
           << m_monthlyRates << m_fuelCostSelector;
        m_rateIds.Serialize(ar);
        // The elements go out without a count, so the length of these arrays is itself part of the
        // file format.
        for (auto v : m_atticCode) ar << v;
        ar << m_atticArea1 << m_atticArea2;
        for (auto v : m_atticInsulation) ar << v;
        ar << m_atticVolume << m_atticFraction << m_code61 << m_value62;
        for (const auto& t : m_quickEntryText) ar << t;
        ar << m_identityText20;
        ar << m_flag63 << m_length64 << m_length65 << m_value66;
        ar << m_text21 << m_code23 << m_text22;
        ar << m_text24 << m_text25 << m_builderName;
        ar << m_multiUnit << m_value43;
        ar << m_switch67;
        for (auto v : m_values68to71) ar << v;
        ar << m_text72 << m_value73;
        // Each triple is written whole before the next, and loading relies on that interleaving.
        for (const auto& t : m_triples) ar << t.i << t.a << t.b;
        ar << m_value83 << m_noteSplitFlag << m_note1;
        ar << m_value86;
        for (const auto& t : m_texts87to90) ar << t;
        ar << m_value91 << m_value92;
        ar << m_note2;
        ar << m_justificationFlag;
        return;
    }
    // Everything up to m_value62 is in files of any version. From there on each test matches the
    // version that brought the fields in, and members the file lacks keep what they held.
    const int v = LoadedVersion(ar, kVersion, "house data");
    ar >> m_fileId >> m_fileId;  // two copies: the second one counts
    ar >> m_city >> m_identityText3 >> m_clientName >> m_advisorCompany;
    ar >> m_advisorName >> m_postalCode >> m_identityText7 >> m_province >> m_identityText9 >> m_clientAddress >>
        m_mailingText >> m_telephone >> m_identityText13 >> m_evaluationDate;
    ar >> m_houseType >> m_planShape >> m_storeys >> m_frontOrientation >> m_effectiveMassFraction >> m_soilType >>
        m_waterTable >> m_yearBuiltCategory >> m_wallColour >> m_roofColour >> m_thermalMass >> m_yearBuilt;
    ar >> m_insulationA >> m_atticInsulation5 >> m_atticFlag >> m_defaultRegion >> m_defaultCity >>
        m_monthlyRates >> m_fuelCostSelector;
    // This array handles its own storage but still has to be read at this exact point, between the
    // fuel cost selector and the attic codes.
    m_rateIds.Serialize(ar);
    for (auto& x : m_atticCode) ar >> x;
    ar >> m_atticArea1 >> m_atticArea2;
    for (auto& x : m_atticInsulation) ar >> x;
    ar >> m_atticVolume >> m_atticFraction >> m_code61 >> m_value62;
    if (v >= 1)
        for (auto& t : m_quickEntryText) ar >> t;
    if (v >= 2) ar >> m_identityText20;
    if (v >= 3) ar >> m_flag63 >> m_length64 >> m_length65 >> m_value66;
    if (v >= 4) ar >> m_text21 >> m_code23 >> m_text22;
    if (v >= 5) ar >> m_text24 >> m_text25;
    if (v >= 6) ar >> m_builderName;
    if (v >= 7) ar >> m_multiUnit;
    if (v >= 8) ar >> m_value43;
    if (v >= 9) {
        ar >> m_switch67;
        for (auto& x : m_values68to71) ar >> x;
        ar >> m_text72 >> m_value73;
        for (auto& t : m_triples) ar >> t.i >> t.a >> t.b;
        ar >> m_value83 >> m_noteSplitFlag >> m_note1;
    }
    if (v >= 10) ar >> m_value86;
    if (v >= 11) {
        for (auto& t : m_texts87to90) ar >> t;
        ar >> m_value91 >> m_value92;
    }
    if (v >= 12) ar >> m_note2;
    if (v >= 13) ar >> m_justificationFlag;

    // Files before version 7 hold no such flag, so a value left in the object must not pass for
    // one that was read.
    if (v < 7) m_multiUnit = 0;
    // Versions 7 and 8 marked a multi-unit house by the flag alone, and here the type takes on
    // that meaning. A version 8 file with the flag set and type 4 becomes type 10, while a version
    // 9 file with type 4 stays as it is. This has to come after the reading, since the type is
    // read long before the flag.
    if ((v == 7 || v == 8) && m_multiUnit != 0) {
        switch (m_houseType) {
            case 3: m_houseType = 9; break;
            case 4: m_houseType = 10; break;
            case 5: m_houseType = 13; break;
            default: break;
        }
    }
}

void CHouseData::ConvertUnits(int d) {
    // Fixes the direction d for all calls below, so that each one names just the value and its
    // quantity code; the result replaces the member.
    auto conv = [d](float& x, int q) {
        x = ConvertUnit(static_cast<std::int16_t>(q), static_cast<std::int16_t>(d), x);
    };
    conv(m_atticArea1, 4);
    conv(m_atticArea2, 4);
    conv(m_atticVolume, 5);
    for (auto& x : m_atticInsulation) conv(x, 0);
    // Fields 39 and 40 are the wall and roof solar absorptivities: no unit.
    conv(m_length64, 3);
    conv(m_length65, 3);
}
