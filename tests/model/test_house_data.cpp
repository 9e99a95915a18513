// The house record: defaults from the context, every stored version, the
// fix-ups of older versions, round trips.
#include "test_common.h"

#include <regex>

#include "model/house_data.h"
#include "model_test.h"

using namespace modeltest;

namespace {
// Checks the house record from its constructor defaults to its stored versions 0 to 13. Sample
// streams come from house_fields and house_object, and expect_sample compares a loaded record with
// the sample values for the groups its version holds and with a fresh record's defaults for the
// rest. House type is checked apart from that, because versions 7 and 8 may renumber it on
// loading. Defaults are taken from the shared model context, so a record and the defaults it is
// compared with must be built under the same context.
class HouseDataTest : public ModelTest {};

// The stored fields of a sample house record, as the given version holds
// them, assembled group by group from the record's layout.
Bytes house_fields(int v, int houseType = 4, int multiUnit = 1) {
    B b;
    // The file identifier is stored twice, and the two copies differ on purpose: the loaded record
    // must show "A1", so the second copy wins.
    b.text("A0").text("A1");
    // The literal is split after \xE9 because the following "a" is itself a hexadecimal digit and
    // would otherwise be taken into the escape. The stored text has one byte for the accented
    // letter, and the loaded city must equal "Montréal".
    b.text("Montr\xE9" "al").text("t3").text("Cli").text("Co").text("Adv").text("H2X").text("t7").text("QC");
    b.text("t9").text("1 rue").text("mail").text("555").text("t13").text("2020/01/02");
    b.i16(houseType).i16(2).i16(3).i16(6).f32(0.75f).i16(2).i16(3).i16(11).i16(9).i16(5).i16(2).i16(1987);
    b.f32(1.5f).f32(2.5f).i32(0).i32(7).i32(8).i32(1).i32(2);
    // The number of rate identifiers comes before the identifiers. Their values are multiples of
    // 3, so neighbours differ and a shifted read shows.
    b.i16(60);
    for (int i = 0; i < 60; ++i) b.i32(i * 3);
    b.i16(11).i16(12).i16(13).i16(14).f32(30.5f).f32(31.5f).f32(3.1f).f32(3.2f).f32(3.3f).f32(3.4f);
    b.f32(40.0f).f32(0.6f).i16(3).f32(2.5f);
    if (v >= 1) b.text("q1").text("q2").text("q3").text("q4");
    if (v >= 2) b.text("t20");
    if (v >= 3) b.i32(0).f32(4.5f).f32(5.5f).i32(66);
    if (v >= 4) b.text("t21").i16(23).text("t22");
    if (v >= 5) b.text("t24").text("t25");
    if (v >= 6) b.text("Builder");
    // The multi-unit flag is first stored in version 7. For lower versions the argument has no
    // effect on the bytes.
    if (v >= 7) b.i32(multiUnit);
    if (v >= 8) b.i32(43);
    if (v >= 9) {
        b.i32(1).i32(68).i32(69).i32(70).i32(71).text("t72").i32(73);
        // Three triples of one integer and two floats, starting with 74, 77 and 80, are stored one
        // after the other and load into m_triples.
        b.i32(74).f32(7.5f).f32(7.6f).i32(77).f32(7.8f).f32(7.9f).i32(80).f32(8.1f).f32(8.2f);
        b.i32(83).i32(1).text("n1");
    }
    if (v >= 10) b.i32(86);
    if (v >= 11) b.text("t87").text("t88").text("t89").text("t90").i32(91).i32(92);
    // The second note arrives in version 12, whereas the flag that loads as m_noteSplitFlag and
    // the first note belong to version 9. Versions 9 to 11 can therefore have the flag set while
    // the second note keeps its default.
    if (v >= 12) b.text("n2");
    // This flag is 16 bits wide, unlike the 32-bit flags of the versions before it.
    if (v >= 13) b.i16(1);
    return b.b;
}

Bytes house_object(int v, int houseType = 4, int multiUnit = 1) {
    return B().newClass(v, "CHouseData").add(house_fields(v, houseType, multiUnit)).b;
}

// Every field of the record loaded from house_fields(v): the sample value
// for the groups the version holds, the default for the others.
void expect_sample(const CHouseData& h, int v) {
    // The defaults depend on the context, so this record has to be built while the context is
    // still the one the loaded record was constructed under.
    const CHouseData d;  // defaults
    // Gives the sample value from version "since" onwards and the default below it: pick(7, 1, 0)
    // is 0 for version 6 and 1 for version 7. Texts are wrapped in CString at the calls so that
    // both branches have one type and are compared by content.
    auto pick = [v](int since, auto sample, auto def) { return v >= since ? sample : def; };
    EXPECT_EQ(h.m_fileId, "A1");
    EXPECT_EQ(h.m_city, "Montréal");
    EXPECT_EQ(h.m_identityText3, "t3");
    EXPECT_EQ(h.m_clientName, "Cli");
    EXPECT_EQ(h.m_advisorCompany, "Co");
    EXPECT_EQ(h.m_advisorName, "Adv");
    EXPECT_EQ(h.m_postalCode, "H2X");
    EXPECT_EQ(h.m_identityText7, "t7");
    EXPECT_EQ(h.m_province, "QC");
    EXPECT_EQ(h.m_identityText9, "t9");
    EXPECT_EQ(h.m_clientAddress, "1 rue");
    EXPECT_EQ(h.m_mailingText, "mail");
    EXPECT_EQ(h.m_telephone, "555");
    EXPECT_EQ(h.m_identityText13, "t13");
    EXPECT_EQ(h.m_evaluationDate, "2020/01/02");
    EXPECT_EQ(h.m_planShape, 2);
    EXPECT_EQ(h.m_storeys, 3);
    EXPECT_EQ(h.m_frontOrientation, 6);
    EXPECT_EQ(h.m_effectiveMassFraction, 0.75f);
    EXPECT_EQ(h.m_soilType, 2);
    EXPECT_EQ(h.m_waterTable, 3);
    EXPECT_EQ(h.m_yearBuiltCategory, 11);
    EXPECT_EQ(h.m_wallColour, 9);
    EXPECT_EQ(h.m_roofColour, 5);
    EXPECT_EQ(h.m_thermalMass, 2);
    EXPECT_EQ(h.m_yearBuilt, 1987);
    EXPECT_EQ(h.m_insulationA, 1.5f);
    EXPECT_EQ(h.m_atticInsulation5, 2.5f);
    EXPECT_EQ(h.m_atticFlag, 0);
    EXPECT_EQ(h.m_defaultRegion, 7);
    EXPECT_EQ(h.m_defaultCity, 8);
    EXPECT_EQ(h.m_monthlyRates, 1);
    EXPECT_EQ(h.m_fuelCostSelector, 2);
    ASSERT_EQ(h.m_rateIds.GetSize(), 60);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(h.m_rateIds[i], static_cast<std::uint32_t>(i * 3));
    EXPECT_EQ(h.m_atticCode[0], 11);
    EXPECT_EQ(h.m_atticCode[3], 14);
    EXPECT_EQ(h.m_atticArea1, 30.5f);
    EXPECT_EQ(h.m_atticArea2, 31.5f);
    EXPECT_EQ(h.m_atticInsulation[0], 3.1f);
    EXPECT_EQ(h.m_atticInsulation[3], 3.4f);
    EXPECT_EQ(h.m_atticVolume, 40.0f);
    EXPECT_EQ(h.m_atticFraction, 0.6f);
    EXPECT_EQ(h.m_code61, 3);
    EXPECT_EQ(h.m_value62, 2.5f);
    EXPECT_EQ(h.m_quickEntryText[0], pick(1, CString("q1"), d.m_quickEntryText[0]));
    EXPECT_EQ(h.m_quickEntryText[3], pick(1, CString("q4"), d.m_quickEntryText[3]));
    EXPECT_EQ(h.m_identityText20, pick(2, CString("t20"), d.m_identityText20));
    EXPECT_EQ(h.m_flag63, pick(3, 0, d.m_flag63));
    EXPECT_EQ(h.m_length64, pick(3, 4.5f, d.m_length64));
    EXPECT_EQ(h.m_length65, pick(3, 5.5f, d.m_length65));
    EXPECT_EQ(h.m_value66, pick(3, 66, d.m_value66));
    EXPECT_EQ(h.m_text21, pick(4, CString("t21"), d.m_text21));
    EXPECT_EQ(h.m_code23, pick(4, std::int16_t(23), d.m_code23));
    EXPECT_EQ(h.m_text22, pick(4, CString("t22"), d.m_text22));
    EXPECT_EQ(h.m_text24, pick(5, CString("t24"), d.m_text24));
    EXPECT_EQ(h.m_text25, pick(5, CString("t25"), d.m_text25));
    EXPECT_EQ(h.m_builderName, pick(6, CString("Builder"), d.m_builderName));
    // The expected 1 is the multiUnit argument of the sample, so this function fits records built
    // with that flag set.
    EXPECT_EQ(h.m_multiUnit, pick(7, 1, 0));
    EXPECT_EQ(h.m_value43, pick(8, 43, d.m_value43));
    EXPECT_EQ(h.m_switch67, pick(9, 1, d.m_switch67));
    EXPECT_EQ(h.m_values68to71[0], pick(9, 68, 0));
    EXPECT_EQ(h.m_values68to71[3], pick(9, 71, 0));
    EXPECT_EQ(h.m_text72, pick(9, CString("t72"), d.m_text72));
    EXPECT_EQ(h.m_value73, pick(9, 73, 0));
    EXPECT_EQ(h.m_triples[0], pick(9, CHouseData::Triple{74, 7.5f, 7.6f}, CHouseData::Triple{}));
    EXPECT_EQ(h.m_triples[2], pick(9, CHouseData::Triple{80, 8.1f, 8.2f}, CHouseData::Triple{}));
    EXPECT_EQ(h.m_value83, pick(9, 83, 0));
    EXPECT_EQ(h.m_noteSplitFlag, pick(9, 1, 0));
    EXPECT_EQ(h.m_note1, pick(9, CString("n1"), d.m_note1));
    EXPECT_EQ(h.m_value86, pick(10, 86, 0));
    EXPECT_EQ(h.m_texts87to90[0], pick(11, CString("t87"), d.m_texts87to90[0]));
    EXPECT_EQ(h.m_texts87to90[3], pick(11, CString("t90"), d.m_texts87to90[3]));
    EXPECT_EQ(h.m_value91, pick(11, 91, 0));
    EXPECT_EQ(h.m_value92, pick(11, 92, 0));
    EXPECT_EQ(h.m_note2, pick(12, CString("n2"), d.m_note2));
    EXPECT_EQ(h.m_justificationFlag, pick(13, std::int16_t(1), std::int16_t(0)));
}
}  // namespace

// The first half reads values the fixture put into the context; the second half clears the context
// and builds another record, which must fall back to empty texts and zero codes.
TEST_F(HouseDataTest, DefaultsComeFromTheContext) {
    CHouseData h;
    EXPECT_EQ(h.m_evaluationDate, "2026/12/17");
    EXPECT_EQ(h.m_advisorName, "Ana Ruiz");
    EXPECT_EQ(h.m_advisorCompany, "Énergie Plus");
    EXPECT_EQ(h.m_fileId, "F-77");
    EXPECT_EQ(h.m_defaultRegion, 4);
    EXPECT_EQ(h.m_defaultCity, 12);
    EXPECT_EQ(h.m_houseType, 1);
    EXPECT_EQ(h.m_frontOrientation, 5);
    EXPECT_EQ(h.m_rateIds.GetSize(), 60);
    EXPECT_EQ(h.m_atticCode[1], 6);
    EXPECT_EQ(h.m_value62, 2.79f);
    // The reset has to come before the second record is constructed, because the constructor is
    // what reads the context.
    ResetModelContext();
    reset_default_weather_step();
    CHouseData empty;
    EXPECT_EQ(empty.m_advisorName, "");
    EXPECT_EQ(empty.m_fileId, "");
    EXPECT_EQ(empty.m_defaultRegion, 0);
    EXPECT_EQ(empty.m_defaultCity, 0);
    // Without a date from the context the exact value is not fixed by the test, so the pattern of
    // four, two and two digits is checked instead.
    EXPECT_TRUE(std::regex_match(empty.m_evaluationDate, std::regex("[0-9]{4}/[0-9]{2}/[0-9]{2}")))
        << empty.m_evaluationDate;
}

TEST_F(HouseDataTest, EveryStoredVersionLoadsItsFields) {
    for (int v = 0; v <= 13; ++v) {
        // Adds the version to any failure message inside the loop, since the expectations in
        // expect_sample do not name it.
        SCOPED_TRACE(v);
        auto h = LoadObject<CHouseData>(house_object(v, 3, 1));
        ASSERT_TRUE(h);
        expect_sample(*h, v);
        // House type 3 of a multi-unit record of version 7 or 8 becomes 9.
        EXPECT_EQ(h->m_houseType, (v == 7 || v == 8) ? 9 : 3);
    }
}

TEST_F(HouseDataTest, MultiUnitHouseTypesOfVersions7And8AreRenumbered) {
    // In versions 7 and 8 a set multi-unit flag turns type 3 into 9, 4 into 10 and 5 into 13. The
    // other rows mark the limits: a cleared flag, a type such as 2 outside that set, and the
    // neighbouring versions 6 and 9 leave the type as stored.
    struct Case {
        int version, multi, type, expect;
    } cases[] = {
        {8, 1, 4, 10}, {8, 0, 4, 4}, {7, 1, 5, 13}, {7, 1, 3, 9}, {8, 1, 2, 2}, {9, 1, 4, 4}, {6, 1, 4, 4},
    };
    for (const auto& c : cases) {
        auto h = LoadObject<CHouseData>(house_object(c.version, c.type, c.multi));
        EXPECT_EQ(h->m_houseType, c.expect) << c.version << " " << c.multi << " " << c.type;
    }
}

TEST_F(HouseDataTest, ANewerVersionFailsTheLoad) {
    std::string what;
    EXPECT_EQ(LoadFailure<CHouseData>(house_object(14), &what), CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing house data - file version 14 not supported.");
    const Bytes full = house_object(13);
    // Cuts the stream at each length from empty to one byte short. Each cut must end in endOfFile,
    // so a read that accepted missing data and went on with a default would be noticed.
    for (std::size_t n = 0; n < full.size(); ++n)
        EXPECT_EQ(LoadFailure<CHouseData>(Bytes(full.begin(), full.begin() + static_cast<long>(n))),
                  CArchiveException::endOfFile)
            << n;
}

TEST_F(HouseDataTest, StoreLoadStoreIsByteIdenticalAndAssignmentCopiesEverything) {
    auto h = LoadObject<CHouseData>(house_object(13));
    const Bytes stored = StoreObject(*h);
    // Storing writes the file identifier twice.
    Bytes expect = house_object(13);
    // Locates the last character of the first identifier: 6 bytes of class tag, schema and name
    // length, 10 letters of "CHouseData", then the text's length byte and its "A". Changing that
    // "0" turns "A0" into "A1", since the record keeps a single identifier and writes it to both
    // places.
    expect[6 + 10 + 2] = '1';  // the first copy is written from the field too
    EXPECT_EQ(stored, expect);
    auto again = LoadObject<CHouseData>(stored);
    EXPECT_EQ(StoreObject(*again), stored);
    // Assignment and copy construction are separate paths, and comparing stored bytes checks each
    // stored field at once. A new field has to reach both.
    CHouseData copy;
    copy = *h;
    EXPECT_EQ(StoreObject(copy), stored);
    CHouseData constructed(*h);
    EXPECT_EQ(StoreObject(constructed), stored);
}

TEST_F(HouseDataTest, QueriesAndUnitConversion) {
    CHouseData h;
    for (int t : {2, 6, 8, 11, 12, 14}) {
        h.m_houseType = static_cast<std::int16_t>(t);
        EXPECT_TRUE(h.IsMultiFoundationType()) << t;
    }
    for (int t : {1, 3, 4, 5, 7, 9, 10, 13, 15}) {
        h.m_houseType = static_cast<std::int16_t>(t);
        EXPECT_FALSE(h.IsMultiFoundationType()) << t;
    }
    // Index 59 is the last of the 60 entries and holds its default 0. Index 60 is one past the
    // end, where the query must answer 0 instead of reading beyond the array.
    EXPECT_EQ(h.GetRateId(59), 0u);
    EXPECT_EQ(h.GetRateId(60), 0u);
    h.m_atticArea1 = 10.0f;
    h.m_atticVolume = 2.0f;
    h.m_atticInsulation[2] = 1.0f;
    h.m_length64 = 3.0f;
    h.m_effectiveMassFraction = 0.5f;
    // Argument 0 converts metric to imperial: an area of 10 becomes 107.6391, a volume of 2
    // becomes 70.62934, an insulation value of 1 becomes 5.678263 and a length of 3 becomes
    // 9.84252. The mass fraction has no unit and stays, and m_value62 also keeps its value.
    h.ConvertUnits(0);
    EXPECT_FLOAT_EQ(h.m_atticArea1, 107.6391f);
    EXPECT_FLOAT_EQ(h.m_atticVolume, 70.62934f);
    EXPECT_FLOAT_EQ(h.m_atticInsulation[2], 5.678263f);
    EXPECT_FLOAT_EQ(h.m_length64, 9.84252f);
    EXPECT_EQ(h.m_effectiveMassFraction, 0.5f);
    EXPECT_EQ(h.m_value62, 2.79f);
}
