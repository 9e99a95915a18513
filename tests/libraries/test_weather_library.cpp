// The weather library: records, the file layout, deleted cities and
// regions, version and the city and region operations.
#include "test_common.h"

#include "lib_test.h"
#include "records/weather_doc.h"

using namespace libtest;

namespace {

using WeatherLibrary = LibTest;

TEST(WeatherRecord, Defaults) {
    CWeatherData w;
    const float station[7] = {45.0f, 0.1f, 0, 0, 0, 0, 0};
    for (int v = 1; v <= 7; ++v) EXPECT_EQ(w.Station(v), station[v - 1]) << v;
    for (int s = 1; s <= 7; ++s)
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(w.Series(s, m), s == 6 ? 0.01f : 0.0f) << s << " " << m;
}

TEST(WeatherRecord, StoredMonthByMonth) {
    CWeatherData w;
    for (int s = 1; s <= 7; ++s)
        for (int m = 1; m <= 12; ++m) w.Series(s, m) = static_cast<float>(100 * s + m);
    CArchive ar;
    w.Serialize(ar);
    const Bytes& b = ar.GetBuffer();
    ASSERT_EQ(b.size(), 91u * 4);
    auto at = [&](int k) {
        float f;
        std::memcpy(&f, b.data() + 4 * k, 4);
        return f;
    };
    EXPECT_EQ(at(0), 45.0f);
    EXPECT_EQ(at(7), 101.0f);   // January, series 1
    EXPECT_EQ(at(8), 201.0f);   // January, series 2
    EXPECT_EQ(at(14), 102.0f);  // February, series 1
    EXPECT_EQ(at(90), 712.0f);  // December, series 7
}

TEST_F(WeatherLibrary, FileLayoutWithTheRecordCountTwice) {
    CWeatherDoc doc;
    doc.OnNewDocument();
    const int r = doc.FindOrAddRegion("East");
    doc.AddCity("Town", doc.m_regionIds.GetAt(r));
    const Bytes b = doc.StoreBytes();
    B want;
    want.f32(1.0f).i16(1).text("East").i16(1).i32(1).i16(1).text("Town").i16(1).i32(1);
    want.i16(1).newClass(0, "CWeatherData");
    ASSERT_GE(b.size(), want.b.size());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + static_cast<long>(want.b.size())), want.b);
    // record data, count again, data again, directory flag, unit system
    EXPECT_EQ(b.size(), want.b.size() + 364 + 2 + 364 + 4 + 2);
    EXPECT_EQ(b[want.b.size() + 364], 1);
}

TEST_F(WeatherLibrary, DeletedCityIsDroppedAndItsRegionKeepsItsId) {
    CWeatherDoc doc;
    doc.OnNewDocument();
    doc.FindOrAddRegion("West");
    const int east = doc.FindOrAddRegion("East");
    const std::uint32_t eastId = doc.m_regionIds.GetAt(east);
    EXPECT_EQ(eastId, 2u);
    doc.AddCity("A", eastId);
    const int b = doc.AddCity("B", eastId);
    doc.AddCity("C", eastId);
    doc.m_records.GetAt(2)->Station(1) = 50.0f;
    doc.m_cityDeleted[static_cast<std::size_t>(b)] = true;
    doc.m_regionDeleted[0] = true;
    CWeatherDoc back;
    ASSERT_TRUE(back.LoadBytes(doc.StoreBytes()));
    ASSERT_EQ(back.GetCityCount(), 2);
    EXPECT_EQ(back.m_cityNames[1], "C");
    EXPECT_EQ(back.m_records.GetAt(1)->Station(1), 50.0f);
    ASSERT_EQ(back.GetRegionCount(), 1);
    EXPECT_EQ(back.m_regionIds.GetAt(0), 2u);
    EXPECT_EQ(back.m_cityRegionIds.GetAt(1), 2u);
    EXPECT_EQ(back.m_cityDeleted, (std::vector<bool>{false, false}));
    // A new region takes one more than the largest id, deleted ones
    // included, until the library is saved.
    EXPECT_EQ(doc.m_regionIds.GetAt(doc.FindOrAddRegion("North")), 3u);
    EXPECT_EQ(back.m_regionIds.GetAt(back.FindOrAddRegion("North")), 3u);
}

TEST_F(WeatherLibrary, AllCitiesDeletedWritesCountsOfZero) {
    CWeatherDoc doc;
    doc.OnNewDocument();
    doc.AddCity("A", 1);
    doc.m_cityDeleted[0] = true;
    CWeatherDoc back;
    ASSERT_TRUE(back.LoadBytes(doc.StoreBytes()));
    EXPECT_EQ(back.GetCityCount(), 0);
    EXPECT_EQ(back.m_records.GetSize(), 0);
}

TEST_F(WeatherLibrary, NewerVersionIsRefusedWith2861) {
    const fs::path p = dir / "newer.wea";
    write_file(p, B().f32(1.01f).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i32(0).i16(0).b);
    CWeatherDoc doc;
    EXPECT_FALSE(doc.LoadFromFile(p.string()));
    ASSERT_GE(shown().size(), 1u);
    EXPECT_EQ(shown()[0], std::string(LibString(2861)));
    write_file(p, B().f32(1.0f).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i32(0).i16(0).b);
    EXPECT_TRUE(doc.LoadFromFile(p.string()));
}

TEST_F(WeatherLibrary, SameCityInTheSameRegionAsks10051) {
    CWeatherDoc doc;
    doc.OnNewDocument();
    const std::uint32_t id = doc.m_regionIds.GetAt(doc.FindOrAddRegion("East"));
    const int a = doc.AddCity("Town", id);
    EXPECT_EQ(doc.AddCity("Town", id + 1), 1);  // another region: a new city
    EXPECT_TRUE(shown().empty());
    script.h.answers = {host::IDOK, host::IDCANCEL};
    EXPECT_EQ(doc.AddCity("Town", id), a);
    EXPECT_EQ(doc.AddCity("Town", id), -1);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0], std::string(FillTexts(LibString(10051), {"Town", "East"})));
    EXPECT_NE(shown()[0].find("East"), std::string::npos);
    EXPECT_EQ(doc.GetCityCount(), 2);
}

// A city or region named with a letter the file's code page (Windows-1252)
// lacks: the save is refused with the letter, nothing is written, and the
// library keeps every record (storing once gave the records away to a
// copy that freed them, and the library freed them again).
TEST_F(WeatherLibrary, ANameTheFileCannotHoldIsRefusedAndTheLibraryStaysWhole) {
    for (const bool city : {true, false}) {
        CWeatherDoc doc;
        doc.OnNewDocument();
        const std::uint32_t id = doc.m_regionIds.GetAt(doc.FindOrAddRegion("East"));
        doc.AddCity("Ottawa", id);
        doc.AddCity("Montr\xc3\xa9" "al", id);  // a letter of Windows-1252
        doc.m_records.GetAt(1)->Station(1) = 46.0f;
        (city ? doc.m_cityNames[0] : doc.m_regionNames[0]) = "\xc5\x81\xc3\xb3" "d\xc5\xba";  // Łódź
        const fs::path file = dir / "w.wea";
        script.h.shown.clear();
        EXPECT_FALSE(doc.OnSaveDocument(file.string())) << city;
        EXPECT_FALSE(fs::exists(file)) << city;
        ASSERT_EQ(shown().size(), 1u) << city;
        EXPECT_NE(shown()[0].find("(U+0141)"), std::string::npos) << shown()[0];
        ASSERT_EQ(doc.m_records.GetSize(), 2);
        EXPECT_EQ(doc.m_records.GetAt(1)->Station(1), 46.0f);
        // Named again in letters the file holds, it saves and reads back.
        (city ? doc.m_cityNames[0] : doc.m_regionNames[0]) = "Lodz";
        ASSERT_TRUE(doc.OnSaveDocument(file.string())) << city;
        CWeatherDoc back;
        ASSERT_TRUE(back.LoadFromFile(file.string()));
        ASSERT_EQ(back.GetCityCount(), 2);
        EXPECT_EQ(back.m_cityNames[1], "Montr\xc3\xa9" "al");
        EXPECT_EQ(back.m_records.GetAt(1)->Station(1), 46.0f);
        fs::remove(file);
    }
}

TEST_F(WeatherLibrary, UnitTextByUnitSystem) {
    LibraryStrings().LoadText("@text 50003\n|km/h;mph\n");
    CWeatherDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(doc.GetUnitText(50003), "km/h");
    doc.m_units = 1;
    EXPECT_EQ(doc.GetUnitText(50003), "mph");
}

}  // namespace
