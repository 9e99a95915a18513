// The main program's fuel library file (".flc"), its loader behind the
// core's callback, the bundled library, and the house's fuel rates
// (FRLOAD, SETFUELRATE).
#include "test_common.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "econ_support.h"
#include "rt/files.h"

namespace econ_test {
namespace {

using FuelLibraryFile = EconTest;
using FuelRates = EconTest;

FuelLibrary three_rates() {
    FuelLibrary lib;
    for (int k = 0; k < 3; ++k) {
        FuelRate r;
        r.name = std::string("R").append(std::to_string(k + 1));
        r.id = 10 + k;
        r.comment = "Rate " + std::to_string(k + 1);
        r.units = rt::int16(k + 1);
        r.fuel_type = k;
        r.minimum_charge = 5.0f + float(k);
        r.minimum_limit = 1.0f;
        r.block_limit[0] = 100;
        r.block_price[0] = 0.25f;
        r.block_limit[1] = 99999;
        r.block_price[1] = 0.5f;
        lib.rates.push_back(r);
    }
    lib.default_rate_ids = {10, 9999, 9999, 9999, 9999};
    lib.next_id = 13;
    return lib;
}

// The archive layout: version, count, the class tag before the first
// record and the index tag before the later ones, the live records again,
// the default ids, the read-only flag and the next id.
TEST_F(FuelLibraryFile, BytesFollowTheArchiveLayoutAndParseBack) {
    const FuelLibrary lib = three_rates();
    const std::string b = fuel_library_bytes(lib);
    float version = 0;
    std::memcpy(&version, b.data(), 4);
    EXPECT_EQ(version, 1.0f);
    EXPECT_EQ(b.substr(4, 2), std::string("\x03\x00", 2));
    EXPECT_EQ(b.substr(6, 6), std::string("\xff\xff\x00\x00\x0d\x00", 6));
    EXPECT_EQ(b.substr(12, 13), "CFuelCostData");
    EXPECT_NE(b.find(std::string("\x01\x80", 2)), std::string::npos);
    FuelLibrary back;
    std::string why;
    ASSERT_TRUE(parse_fuel_library(b, back, why)) << why;
    ASSERT_EQ(back.rates.size(), 3u);
    EXPECT_EQ(back.rates[2].name, "R3");
    EXPECT_EQ(back.rates[2].comment, "Rate 3");
    EXPECT_EQ(back.rates[2].fuel_type, 2);
    EXPECT_EQ(back.rates[2].units, 3);
    EXPECT_EQ(back.rates[1].minimum_charge, 6.0f);
    EXPECT_EQ(back.rates[1].block_price[1], 0.5f);
    EXPECT_EQ(back.default_rate_ids, lib.default_rate_ids);
    EXPECT_EQ(back.next_id, 13);
}

// A damaged file (cut anywhere, a newer version, a wrong class) is refused
// without crashing; an empty file is an empty library.
TEST_F(FuelLibraryFile, DamagedFilesAreRefused) {
    const std::string b = fuel_library_bytes(three_rates());
    FuelLibrary lib;
    std::string why;
    for (std::size_t n = 1; n < b.size(); ++n) EXPECT_FALSE(parse_fuel_library(b.substr(0, n), lib, why)) << n;
    std::string newer = b;
    const float v = 1.01f;
    std::memcpy(newer.data(), &v, 4);
    EXPECT_FALSE(parse_fuel_library(newer, lib, why));
    std::string wrong = b;
    wrong[12] = 'X';
    EXPECT_FALSE(parse_fuel_library(wrong, lib, why));
    std::string huge = b;
    huge[4] = '\xff';
    huge[5] = '\xff';  // a 32-bit count follows: far beyond the file
    EXPECT_FALSE(parse_fuel_library(huge, lib, why));
    EXPECT_TRUE(parse_fuel_library("", lib, why));
    EXPECT_TRUE(lib.rates.empty());
}

// The loader fills the blocks by the rate-to-entry correspondence and
// delivers at most NMAXFUEL rates.
TEST_F(FuelLibraryFile, LoaderFillsTheBlocks) {
    boot_bundled();
    FuelLibrary lib = three_rates();
    write_file(native("three.flc"), fuel_library_bytes(lib));
    load_fuel_library_into_core(stored("three.flc").c_str());
    ASSERT_EQ(FUELC01.NUMFUEL, 3);
    EXPECT_EQ(FUELC02.FUELNAM(2).str(), "R2      ");
    EXPECT_EQ(FUELC02.FUELDOC(2).trimmed(), "Rate 2");
    EXPECT_EQ(FUELC01.FUELTYP(2), 2);
    EXPECT_EQ(FUELC01.FUELUNT(2), 2);
    EXPECT_EQ(FUELC01.FUELDAT(2, 1), 1.0f);   // minimum quantity
    EXPECT_EQ(FUELC01.FUELDAT(2, 2), 6.0f);   // minimum charge
    EXPECT_EQ(FUELC01.FUELDAT(2, 3), 100.0f); // block 1 limit
    EXPECT_EQ(FUELC01.FUELDAT(2, 4), 0.25f);  // block 1 price
    EXPECT_EQ(FUELC01.FUELDAT(2, 6), 0.5f);
    FUELC01.NMAXFUEL = 2;
    load_fuel_library_into_core(stored("three.flc").c_str());
    EXPECT_EQ(FUELC01.NUMFUEL, 2);
    load_fuel_library_into_core(stored("missing.flc").c_str());
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
}

// A rate of a fuel type outside the five (a damaged file) names no fuel in
// the core, with no overflow of the largest type number.
TEST_F(FuelLibraryFile, RatesOfNoKnownFuelTypeNameNone) {
    boot_bundled();
    FuelLibrary lib = three_rates();
    lib.rates[0].fuel_type = 2147483647;
    lib.rates[1].fuel_type = -1;
    lib.rates[2].fuel_type = 5;
    write_file(native("odd.flc"), fuel_library_bytes(lib));
    load_fuel_library_into_core(stored("odd.flc").c_str());
    ASSERT_EQ(FUELC01.NUMFUEL, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(FUELC01.FUELTYP(i), 0) << i;
}

// A library whose bytes the file cache keeps unchanged is parsed once: later
// loads fill the blocks from that parse, exactly as a fresh parse fills
// them, even after another step changed them; a changed file is parsed
// again, and a damaged one loads nothing.
TEST_F(FuelLibraryFile, UnchangedLibraryIsFilledFromItsLastParse) {
    boot_bundled();
    struct Settled {
        Settled() { rt::set_file_cache_settling(0); }
        ~Settled() { rt::reset_file_cache(); }
    } settled;
    write_file(native("lib.flc"), fuel_library_bytes(three_rates()));
    const std::size_t parses = fuel_library_parses();
    load_fuel_library_into_core(stored("lib.flc").c_str());
    EXPECT_EQ(fuel_library_parses(), parses + 1);
    ASSERT_EQ(FUELC01.NUMFUEL, 3);
    const auto fresh1 = std::make_unique<FUELC01_t>(FUELC01);
    const auto fresh2 = std::make_unique<FUELC02_t>(FUELC02);

    // Another step changes the entries.
    FUELC02.FUELNAM(2) = "EDITED";
    FUELC02.FUELDOC(3) = "Edited";
    FUELC01.FUELDAT(1, 4) = 9.0f;
    FUELC01.FUELTYP(3) = 5;
    FUELC01.NUMFUEL = 1;
    load_fuel_library_into_core(stored("lib.flc").c_str());
    EXPECT_EQ(fuel_library_parses(), parses + 1);
    EXPECT_EQ(std::memcmp(&FUELC01, fresh1.get(), sizeof(FUELC01_t)), 0);
    EXPECT_EQ(std::memcmp(&FUELC02, fresh2.get(), sizeof(FUELC02_t)), 0);

    // The file changed: parsed again.
    FuelLibrary two = three_rates();
    two.rates.pop_back();
    two.rates[1].name = "OTHER";
    write_file(native("lib.flc"), fuel_library_bytes(two));
    load_fuel_library_into_core(stored("lib.flc").c_str());
    EXPECT_EQ(fuel_library_parses(), parses + 2);
    ASSERT_EQ(FUELC01.NUMFUEL, 2);
    EXPECT_EQ(FUELC02.FUELNAM(2).trimmed(), "OTHER");

    // Damaged: nothing loads, and nothing of the last parse is kept for it.
    write_file(native("lib.flc"), fuel_library_bytes(two).substr(0, 30));
    load_fuel_library_into_core(stored("lib.flc").c_str());
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    load_fuel_library_into_core(stored("lib.flc").c_str());
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    EXPECT_EQ(fuel_library_parses(), parses + 4);
}

// The bundled library loads through FUELLD on the default name, and every
// bundled station's region has one rate of each fuel type, at the rate
// number of its region.
TEST_F(FuelLibraryFile, BundledLibraryCoversEveryStationsRegion) {
    boot_bundled();
    rt::FText<256> name;
    name = FILNAM.FUELLIB.view();
    rt::int32 st = 0;
    FUELLD(name, 0, st);
    ASSERT_EQ(st, 1) << last_box();
    ASSERT_GT(DIRWTH.NSTATN, 0);
    const char* prefix[14] = {"BC", "AB", "SK", "MB", "ON", "QC", "NB", "PE", "NS", "NL", "YT", "NT", "NU", "FL"};
    for (int s = 1; s <= DIRWTH.NSTATN; ++s) {
        const int region = DIRWTH.CTYPTR(s);
        ASSERT_GE(region, 1);
        ASSERT_LE(region, 14);
        for (int t = 1; t <= 5; ++t) {
            RAWDAT.FUELRT(t, 1) = rt::int16(region);
            for (int m = 2; m <= 12; ++m) RAWDAT.FUELRT(t, m) = 0;
        }
        rt::int32 months = 0;
        FRLOAD(1, months);
        ASSERT_EQ(months, 1) << s;
        for (int t = 1; t <= 5; ++t)
            EXPECT_EQ(RAWCHR.FUELID(t, 1).trimmed().substr(0, 2), prefix[region - 1]) << "station " << s << " fuel " << t;
    }
    // Prices and units as the calculation prices them: electricity per kWh,
    // gas per m3 (or therm), oil and propane per litre (or US gallon).
    for (int i = 1; i <= FUELC01.NUMFUEL; ++i) {
        const int t = FUELC01.FUELTYP(i);
        const int u = FUELC01.FUELUNT(i);
        EXPECT_TRUE(t == 1 ? u <= 2 : u <= 4) << i;
        EXPECT_GT(FUELC01.FUELDAT(i, 4), 0.0f) << i;
    }
}

// Rate numbers to codes: one month when they do not vary (0 does not
// count), twelve when one fuel varies.
TEST_F(FuelRates, NumbersToCodes) {
    boot_bundled();
    FUELC01.NUMFUEL = 10;
    for (int i = 1; i <= 10; ++i)
        set_entry(i, std::string("F").append(std::to_string((i - 1) % 5 + 1)) + "R" + std::to_string((i - 1) / 5 + 1), "x", (i - 1) % 5 + 1, 1, {});
    struct Case {
        const char* what;
        int fuel2[12];
        int months;
    } cases[] = {
        {"2, 0, 2, 0 ...", {2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0}, 1},
        {"1 in January, 2 in July", {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1}, 12},
    };
    for (const auto& c : cases) {
        for (int t = 1; t <= 5; ++t)
            for (int m = 1; m <= 12; ++m) RAWDAT.FUELRT(t, m) = rt::int16(t == 2 ? c.fuel2[m - 1] : 1);
        rt::int32 months = -1;
        FRLOAD(1, months);
        EXPECT_EQ(months, c.months) << c.what;
        EXPECT_EQ(RAWCHR.FUELID(2, 1).trimmed(), c.fuel2[0] == 2 ? "F2R2" : "F2R1") << c.what;
        if (c.months == 12) {
            EXPECT_EQ(RAWCHR.FUELID(2, 7).trimmed(), "F2R2");
            EXPECT_EQ(RAWCHR.FUELID(5, 12).trimmed(), "F5R1");  // every fuel gets twelve codes
        }
    }
    // A rate number beyond the type's entries takes library entry 1.
    RAWDAT.FUELRT(3, 1) = 9;
    rt::int32 months = 0;
    FRLOAD(1, months);
    EXPECT_EQ(RAWCHR.FUELID(3, 1).trimmed(), "F1R1");
}

// Codes to numbers: one month fills all twelve; a code no longer in the
// library stops with FCFLdd and FRSet clear and months 0, the fuel types
// before it converted.
TEST_F(FuelRates, CodesToNumbers) {
    boot_bundled();
    FUELC01.NUMFUEL = 10;
    for (int i = 1; i <= 10; ++i)
        set_entry(i, std::string("F").append(std::to_string((i - 1) % 5 + 1)) + "R" + std::to_string((i - 1) / 5 + 1), "x", (i - 1) % 5 + 1, 1, {});
    for (int t = 1; t <= 5; ++t) RAWCHR.FUELID(t, 1) = std::string("F").append(std::to_string(t)) + "R2";
    RAWDAT.FUELRT.fill(0);
    rt::int32 months = 1;
    FRLOAD(2, months);
    EXPECT_EQ(months, 1);
    for (int t = 1; t <= 5; ++t)
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(RAWDAT.FUELRT(t, m), 2) << t << "," << m;

    FUELC01.FCFLdd = FUELC01.FRSet = 1;
    RAWDAT.FUELRT.fill(0);
    RAWCHR.FUELID(3, 1) = "GONE";
    months = 1;
    FRLOAD(2, months);
    EXPECT_EQ(months, 0);
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_EQ(FUELC01.FRSet, 0);
    EXPECT_EQ(RAWDAT.FUELRT(2, 5), 2);  // converted before the failure
    EXPECT_EQ(RAWDAT.FUELRT(4, 1), 0);  // not reached
}

// A fuel type without entries makes the numbers-to-codes conversion fail.
TEST_F(FuelRates, FuelTypeWithoutEntriesFails) {
    boot_bundled();
    FUELC01.NUMFUEL = 1;
    set_entry(1, "E", "x", 1, 1, {});
    FUELC01.FCFLdd = FUELC01.FRSet = 1;
    rt::int32 months = 5;
    FRLOAD(1, months);
    EXPECT_EQ(months, 0);
    EXPECT_EQ(FUELC01.FRSet, 0);
}

// SETFUELRATE in the quick-entry edition: the default library is loaded
// when the last fuel file is gone, and the quick-entry rate numbers apply.
TEST_F(FuelRates, QuickEntryRatesApplyToAllMonths) {
    boot_bundled();
    DEVICE.IODFLT(23) = 2001;
    FUELC02.FCFILN = "Dat\\Gone.flc";
    write_file(native("gone.CST"), "junk");
    FILNAM.HFILES(4) = stored("gone.CST");  // exists but does not load
    QEM001.QEMOPT(103) = 2;
    SETFUELRATE();
    ASSERT_EQ(FUELC01.FCFLdd, 1) << last_box();
    EXPECT_EQ(FUELC01.NUMFUEL, 70);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(RAWDAT.FUELRT(1, m), 2);
        for (int t = 2; t <= 5; ++t) EXPECT_EQ(RAWDAT.FUELRT(t, m), 1);
    }
    EXPECT_EQ(RAWDAT.GENDES(21), 1);
    EXPECT_EQ(FUELC01.FRSet, 1);
    EXPECT_EQ(FUELC01.FCCalc, 1);
    EXPECT_NE(FUELC02.FCFILN.trimmed().find("FUELLIB.FLC"), std::string::npos) << FUELC02.FCFILN.trimmed();

    // All five quick-entry numbers 0: the rates stay, no rate months.
    for (int t = 103; t <= 107; ++t) QEM001.QEMOPT(t) = 0;
    RAWDAT.FUELRT(1, 1) = 7;
    SETFUELRATE();
    EXPECT_EQ(RAWDAT.FUELRT(1, 1), 7);
    EXPECT_EQ(RAWDAT.GENDES(21), 0);

    // The wizard's marker suppresses the load.
    FUELC01.FCFLdd = 0;
    DEVICE.IODFLT(24) = 234;
    QEM001.QEMOPT(104) = 3;
    SETFUELRATE();
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_EQ(RAWDAT.FUELRT(2, 1), 1);
}

// The fuel library of a run: the file named, else the default library;
// neither leaves no library and no file name.
TEST_F(FuelRates, FuelFileOrDefaultLibrary) {
    boot_bundled();
    // A missing file: the default library, its full name recorded.
    rt::FText<256> name;
    name = stored("gone.cst");
    EXPECT_EQ(load_fuel_file_or_library(name), 1) << last_box();
    EXPECT_EQ(FUELC01.FCFLdd, 1);
    EXPECT_NE(FUELC02.FCFILN.trimmed().find("FUELLIB.FLC"), std::string::npos) << FUELC02.FCFILN.trimmed();
    EXPECT_EQ(FILNAM.HFILES(4).trimmed(), FUELC02.FCFILN.trimmed());
    // The library written as a fuel-cost file loads by its own name.
    FILNAM.HFILE1 = stored("mine.cst");
    rt::int32 st = 0;
    FUELHAND(3, st);
    ASSERT_TRUE(fs::exists(native("mine.cst")));
    name = stored("mine.cst");
    EXPECT_EQ(load_fuel_file_or_library(name), 1) << last_box();
    EXPECT_NE(FUELC02.FCFILN.trimmed().find("MINE.CST"), std::string::npos) << FUELC02.FCFILN.trimmed();
    EXPECT_EQ(FILNAM.HFILES(4).trimmed(), FUELC02.FCFILN.trimmed());
    // A missing file and a missing default library.
    FILNAM.FUELLIB = "NoSuchLibrary.flc";
    name = stored("gone.cst");
    EXPECT_EQ(load_fuel_file_or_library(name), 0);
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_TRUE(FUELC02.FCFILN.is_blank());
}

}  // namespace
}  // namespace econ_test
