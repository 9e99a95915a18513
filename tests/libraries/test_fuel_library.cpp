// The fuel-cost library: its file (shared with the core's reader), the
// block order and the rate lookups.
#include "test_common.h"

#include "lib_test.h"
#include "records/fuel_doc.h"
#include "qor/econ.h"

using namespace libtest;

namespace {

using FuelLibrary = LibTest;

TEST_F(FuelLibrary, NewLibraryIs36Bytes) {
    CFuelCostDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    B want;
    // The size adds up as 4 bytes for the float, 6 for three 16-bit values, 20 for the five
    // default rate ids of 9999, then 4 and 2 more: 36.
    want.f32(1.0f).i16(0).i16(0).i16(5);
    for (int i = 0; i < 5; ++i) want.i32(9999);
    want.i32(0).i16(1);
    const Bytes bytes = doc.StoreBytes();
    EXPECT_EQ(bytes.size(), 36u);
    EXPECT_EQ(bytes, want.b);
}

// Limits and prices move in pairs. In the first case 500, 0, 100, 0 with prices 5, 6, 7, 8 becomes
// 100, 500, 0, 0 with 7, 5, 6, 8, so the two zero limits also keep their order, 6 before 8.
TEST(FuelRate, BlocksSortByLimitWithZeroLimitsLast) {
    struct Case {
        float limits[4], prices[4], wantLimits[4], wantPrices[4];
    } cases[] = {
        {{500, 0, 100, 0}, {5, 6, 7, 8}, {100, 500, 0, 0}, {7, 5, 6, 8}},
        {{300, 200, 100, 50}, {1, 2, 3, 4}, {50, 100, 200, 300}, {4, 3, 2, 1}},
        // Equal whole parts: the later limit counts as the larger.
        {{100.7f, 100.2f, 0, 0}, {1, 2, 3, 4}, {100.7f, 100.2f, 0, 0}, {1, 2, 3, 4}},
        {{0, 0, 0, 0}, {1, 2, 3, 4}, {0, 0, 0, 0}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        CFuelCostData r;
        for (int b = 0; b < 4; ++b) {
            r.blockLimit[b] = c.limits[b];
            r.blockPrice[b] = c.prices[b];
        }
        r.SortBlocks();
        for (int b = 0; b < 4; ++b) {
            // Exact comparison is right here because sorting moves the floats without computing
            // new ones. The case's first limit labels a failure, as it differs in each case.
            EXPECT_EQ(r.blockLimit[b], c.wantLimits[b]) << c.limits[0] << " block " << b;
            EXPECT_EQ(r.blockPrice[b], c.wantPrices[b]) << c.limits[0] << " block " << b;
        }
    }
}

TEST_F(FuelLibrary, RateLookups) {
    CFuelCostDoc doc;
    doc.OnNewDocument();
    // A rate's number is its position from 1 among the rates of its own fuel type, and 0 means
    // there is none. Below, id 12 is third in the list but second of type 1, so its number is 2.
    EXPECT_EQ(doc.GetRateNumber(1, 1), 0);
    doc.AddRate("A", 1, 10);
    doc.AddRate("B", 0, 11);
    doc.AddRate("C", 1, 12);
    EXPECT_EQ(doc.GetRateNumber(12, 1), 2);
    EXPECT_EQ(doc.GetRateNumber(10, 1), 1);
    EXPECT_EQ(doc.GetRateNumber(99, 1), 0);
    // 12 + 65536 is 65548, whose low 16 bits are 12 again, so it finds the same rate.
    EXPECT_EQ(doc.GetRateNumber(12 + 65536, 1), 2);  // low 16 bits
    // The reverse lookup takes the fuel type first and the number second, the other way round from
    // GetRateNumber.
    EXPECT_EQ(doc.GetRateIdByNumber(1, 2), 12);
    EXPECT_EQ(doc.GetRateIdByNumber(1, 3), 0);
    EXPECT_EQ(doc.GetRateIdByNumber(0, 1), 11);
    // This is the index in the whole list, counted from 0 across fuel types; an id not held also
    // gives 0.
    EXPECT_EQ(doc.FindRateIndex(12), 2);
    EXPECT_EQ(doc.FindRateIndex(99), 0);
    EXPECT_TRUE(doc.IsRateNameUnique("A", 10, 1));   // its own name
    EXPECT_TRUE(doc.IsRateNameUnique("A", 20, 0));   // another fuel type
    EXPECT_FALSE(doc.IsRateNameUnique("A", 20, 1));
    // DeleteRate takes a list index, not an id, and only marks the rate, which is why its name
    // stays taken.
    doc.DeleteRate(0);
    EXPECT_FALSE(doc.IsRateNameUnique("A", 20, 1));  // deleted ones count
    EXPECT_EQ(doc.nextId, 1);                         // AddRate leaves it
}

TEST_F(FuelLibrary, DeletedRateIsLeftOutAndTheOthersKeepTheirValues) {
    CFuelCostDoc doc;
    doc.OnNewDocument();
    for (int i = 0; i < 3; ++i) {
        const int k = doc.AddRate(CString(std::string(1, 'R').append(std::to_string(i))), i, i + 1);
        doc.rates.GetAt(k)->blockPrice[0] = 0.1f * static_cast<float>(i + 1);
    }
    // The marked rate is dropped when the bytes are stored, so R1 and R2 come back at indexes 0
    // and 1.
    doc.DeleteRate(0);
    CFuelCostDoc back;
    ASSERT_TRUE(back.LoadBytes(doc.StoreBytes()));
    ASSERT_EQ(back.rates.GetSize(), 2);
    EXPECT_EQ(back.rates.GetAt(0)->name, "R1");
    // 0.1f * 3 rounds to the same float as 0.3f, so the exact comparison holds.
    EXPECT_EQ(back.rates.GetAt(1)->blockPrice[0], 0.3f);
    EXPECT_EQ(back.rates.GetAt(0)->deleted, 0);
}

// One file format: the document and the core's reader agree both ways.
TEST_F(FuelLibrary, TheCoreReadsTheDocumentsFileAndTheReverse) {
    CFuelCostDoc doc;
    doc.OnNewDocument();
    const int k = doc.AddRate("HYDRO", 0, 4);
    CFuelCostData& r = *doc.rates.GetAt(k);
    r.units = 1;
    r.minimumCharge = 12.5f;
    r.minimumLimit = 30;
    r.blockLimit[0] = 600;
    r.blockPrice[0] = 0.0921f;
    r.comment = "Residential";
    doc.AddRate("GAS", 1, 5);
    doc.DeleteRate(1);
    // The ids 4 and 5 were passed in by hand, so the next free one must be set by hand too.
    doc.nextId = 6;
    const Bytes bytes = doc.StoreBytes();
    qor::FuelLibrary core;
    std::string why;
    ASSERT_TRUE(qor::parse_fuel_library(std::string(bytes.begin(), bytes.end()), core, why)) << why;
    ASSERT_EQ(core.rates.size(), 1u);
    EXPECT_EQ(core.rates[0].name, "HYDRO");
    EXPECT_EQ(core.rates[0].id, 4);
    EXPECT_EQ(core.rates[0].minimum_charge, 12.5f);
    EXPECT_EQ(core.rates[0].block_price[0], 0.0921f);
    EXPECT_EQ(core.next_id, 6);
    EXPECT_EQ(core.default_rate_ids, (std::vector<std::uint32_t>{9999, 9999, 9999, 9999, 9999}));

    const std::string coreBytes = qor::fuel_library_bytes(core);
    CFuelCostDoc back;
    ASSERT_TRUE(back.LoadBytes(Bytes(coreBytes.begin(), coreBytes.end())));
    ASSERT_EQ(back.rates.GetSize(), 1);
    EXPECT_EQ(back.rates.GetAt(0)->blockLimit[0], 600.0f);
    EXPECT_EQ(back.rates.GetAt(0)->comment, "Residential");
    // Storing again must give the core's bytes exactly, which also covers fields not compared one
    // by one.
    EXPECT_EQ(back.StoreBytes(), Bytes(coreBytes.begin(), coreBytes.end()));
}

TEST_F(FuelLibrary, BundledLibraryLoadsWith70Rates) {
    CFuelCostDoc doc;
    ASSERT_TRUE(doc.LoadFromFile(data_folder() + "/StdLibs/FuelLib.flc"));
    EXPECT_EQ(doc.rates.GetSize(), 70);
    EXPECT_EQ(doc.rates.GetAt(0)->name, "BC-ELEC");
    EXPECT_EQ(doc.rates.GetAt(0)->fuelType, 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(FuelLibrary, MissingFileShowsMessage2870WithThePath) {
    CFuelCostDoc doc;
    doc.OnNewDocument();
    // This rate would be lost if a failed load emptied the document first.
    doc.AddRate("KEEP", 0, 1);
    const std::string p = (dir / "none.flc").string();
    EXPECT_FALSE(doc.LoadFromFile(p));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_NE(shown()[0].find(p), std::string::npos);
    EXPECT_EQ(doc.rates.GetSize(), 1);  // unchanged
}

TEST_F(FuelLibrary, ReadOnlyLibraryIsNeverMarkedModified) {
    CFuelCostDoc doc;
    doc.OnNewDocument();
    // The flag is set before the rate is added, so that the edit itself falls under it.
    doc.readOnly = 1;
    doc.AddRate("A", 0, 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(FuelTypeName(3), std::string(LibString(2846)));
    // Fuel types run from 0 to 4; 5 is the first value past them and gives an empty name.
    EXPECT_EQ(FuelTypeName(5), "");
}

}  // namespace
