// The calculation report driver and the results page on hand-filled blocks:
// which lines are written, in which order, with which values.
#include "test_common.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "core_test.h"
#include "rt/paths.h"
#include "qor/core.h"
#include "qor/hvac.h"
#include "qor/report.h"
#include "qor/report/results.h"

using namespace qor;
using namespace coretest;

namespace {

std::string stored(const fs::path& p) { return rt::to_stored_path(p.string()); }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}
// Index of the first line holding `what` (-1 when none).
int find_line(const std::vector<std::string>& v, const std::string& what, int from = 0) {
    for (int i = from; i < int(v.size()); ++i)
        if (v[std::size_t(i)].find(what) != std::string::npos) return i;
    return -1;
}
template <class B, class T>
void put_at(B& blk, std::size_t off, T v) {
    std::memcpy(reinterpret_cast<char*>(&blk) + off, &v, sizeof v);
}

class Results : public CoreTest {
protected:
    TempDir t;
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        reset_report_driver();
        reset_results_page();
        FILNAM.HFILES(7) = stored(t.path);
        RAWCHR.OUTUNT() = "M";
        RAWCHR.AIRCON() = "N";
        RAWCHR.HTPUMP() = "N";
        for (int i = 1; i <= 32; ++i) DEVICE.RPTFLAG(i) = 0;
        RAWDAT.GENDES(13) = 1;
        DEVICE.IODFLT(10) = 1;
    }
    void TearDown() override {
        reset_results_page();
        CoreTest::TearDown();
    }
    void open() {
        rt::FText<256> n;
        n = "C:\\Houses\\Test1.hdf";
        rt::int32 st = 0;
        RPTDRV(1, n, st);
        ASSERT_EQ(st, 1);
    }
    std::vector<std::string> close() {
        rt::FText<256> n;
        n.blank();
        rt::int32 st = 0;
        RPTDRV(2, n, st);
        return lines_of(read_file(t.path / "Browse.Rpt"));
    }
    std::vector<std::string> page3() {
        open();
        REPPG3("p");
        return close();
    }
};

// The pages the driver calls and the switches each one sees.
struct Seen {
    std::vector<int> pages;
    std::vector<std::vector<int>> flags;
};
Seen& seen() {
    static Seen s;
    return s;
}
void record(int page) {
    seen().pages.push_back(page);
    std::vector<int> f(33, 0);
    for (int i = 1; i <= 32; ++i) f[std::size_t(i)] = DEVICE.RPTFLAG(i);
    seen().flags.push_back(f);
}
void seen_page1(std::string_view) { record(1); }
void seen_page2(std::string_view) { record(2); }
void seen_page3(std::string_view) { record(3); }

}  // namespace

TEST_F(Results, HeatingTableInKwhAndInMegajoules) {
    auto& H = HEATPM;
    for (int m = 1; m <= 12; ++m) {
        H.ESPHR(m) = 100.0f;
        H.FURNEN(m) = 10.0f;
        H.HPMPEN(m) = 1.0f;
        H.PILOTE(m) = 2.0f;
        H.FANEN(m) = 3.0f;
        H.COPMON(m) = 0.0f;
    }
    RAWDAT.SPDWEF(1) = 0.85f;
    DEVICE.RPTFLAG(16) = 1;
    struct Case {
        int fuel;
        const char* jan;
        const char* ann;
    } cases[] = {
        // Electric heating: kWh in both unit systems, factor 1; columns space
        // heat, furnace, pilot, fan, heat pump, total (no space heat).
        {1, " Jan      100.0       10.0        2.0        3.0        1.0       16.0   0.00",
         " Ann     1200.0      120.0       24.0       36.0       12.0      192.0   0.85"},
        // Gas heating in a metric report: MJ, 3.6 MJ per kWh.
        {2, " Jan      360.0       36.0        7.2       10.8        3.6       57.6   0.00",
         " Ann     4320.0      432.0       86.4      129.6       43.2      691.2   0.85"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuel);
        reset_report_driver();
        RAWDAT.SPDWSQ(1) = rt::int16(c.fuel);
        const auto v = page3();
        const int head = find_line(v, "SPACE HEATING SYSTEM PERFORMANCE");
        ASSERT_GE(head, 0);
        EXPECT_EQ(v[std::size_t(head)][0], 's');
        EXPECT_EQ(v[std::size_t(head + 3)], c.jan);
        EXPECT_EQ(v[std::size_t(head + 16)], c.ann);
        EXPECT_EQ(v[std::size_t(head + 15)], " ");
        rt::int16 copied = 0;
        std::memcpy(&copied, reinterpret_cast<const char*>(&HEATPM) + 448, 2);
        EXPECT_EQ(copied, c.fuel);
    }
}

TEST_F(Results, ConsumptionRowsInSourceOrderAboveTheThreshold) {
    DEVICE.RPTFLAG(14) = 1;
    auto& S = SUMMR1;
    const float totals[6] = {0, 5.0f, 7.0f, 0.00001f, 3.0f, 2.0f};
    for (int k = 1; k <= 5; ++k) S.FULCON(k, 5) = totals[k];
    const auto v = page3();
    const int head = find_line(v, "ANNUAL ENERGY CONSUMPTION");
    ASSERT_GE(head, 0);
    EXPECT_EQ(v[std::size_t(head)][0], 's');
    // Natural gas, (oil at the threshold left out), propane, wood, electricity.
    EXPECT_EQ(v[std::size_t(head + 1)].substr(0, 12), " Natural gas");
    EXPECT_EQ(v[std::size_t(head + 2)].substr(0, 12), " Propane    ");
    EXPECT_EQ(v[std::size_t(head + 3)].substr(0, 12), " Wood       ");
    EXPECT_EQ(v[std::size_t(head + 4)].substr(0, 12), " Electricity");
    EXPECT_EQ(find_line(v, " Oil "), -1);
    // Wood has its own text (three decimals), the others one decimal.
    EXPECT_NE(v[std::size_t(head + 3)].find("  2.000"), std::string::npos) << v[std::size_t(head + 3)];
    EXPECT_NE(v[std::size_t(head + 4)].find("  5.0"), std::string::npos) << v[std::size_t(head + 4)];
}

TEST_F(Results, RateOrdinalWithoutALibraryEntry) {
    auto& F = FUELC01;
    auto& C = FUELC02;
    DEVICE.RPTFLAG(14) = 1;
    DEVICE.RPTFLAG(19) = 1;
    for (std::size_t off : {5018u, 5020u, 5022u, 5024u}) put_at(F, off, rt::int16(1));
    F.NUMFUEL = 3;
    F.FUELTYP(1) = 1;
    C.FUELNAM(1) = "EL1";
    F.FUELTYP(2) = 2;
    C.FUELNAM(2) = "GAS1";
    F.FUELTYP(3) = 2;
    C.FUELNAM(3) = "GASWIN";
    C.FCFILN = "C:\\Rates\\Fuel.lib";
    for (int k = 1; k <= 5; ++k)
        for (int m = 1; m <= 12; ++m) RAWDAT.FUELRT(k, m) = 1;
    RAWDAT.FUELRT(2, 12) = 2;  // gas changes rate in December: the monthly rate table
    const auto v = page3();
    // Oil, propane and wood have no first entry: text 2057 for each, and
    // "UnDefind" in the rate line; codes are right-aligned in 8.
    const int rates = find_line(v, " Rates");
    ASSERT_GE(rates, 0);
    EXPECT_NE(v[std::size_t(rates)].find("     EL1       GAS1   UnDefind   UnDefind   UnDefind"), std::string::npos)
        << v[std::size_t(rates)];
    int missing = 0;
    for (const auto& l : v)
        if (l.find("No fuel-library entry for the rate of Oil") != std::string::npos) ++missing;
    // Once before the annual rate line, once in the rate-change test, once
    // in each month of the rate table.
    EXPECT_EQ(missing, 14);
    const int dec = find_line(v, " Dec   ", find_line(v, "FUEL RATES BY MONTH"));
    ASSERT_GE(dec, 0);
    EXPECT_EQ(v[std::size_t(dec)], " Dec            EL1      GASWIN    UnDefind    UnDefind    UnDefind");
}

TEST_F(Results, FuelDataListShowsANulInTheReportPathAsABar) {
    auto& F = FUELC01;
    FILNAM.HFILE1 = "C:\\Houses\\A";
    FILNAM.HFILE1.at1(12) = '\0';
    FILNAM.HFILE1.at1(13) = 'B';
    F.NUMFUEL = 2;
    F.FUELTYP(1) = 1;
    F.FUELUNT(1) = 1;
    FUELC02.FUELNAM(1) = "ELEC";
    F.FUELDAT(1, 1) = 10;
    F.FUELDAT(1, 2) = 5;
    F.FUELDAT(1, 3) = 100;
    F.FUELDAT(1, 4) = 0.1f;
    F.FUELDAT(1, 5) = 0;  // ends the blocks
    F.FUELDAT(1, 7) = 50;
    F.FUELTYP(2) = 2;
    for (int m = 1; m <= 12; ++m) PARM.FPTRFT(1, m) = 1;
    open();
    LIST_FUEL_DATA("p");
    const auto v = close();
    EXPECT_EQ(FILNAM.HFILE1.trimmed(), "C:\\Houses\\A|B");
    ASSERT_GE(find_line(v, rt::resolve_path("C:\\Houses\\A|B")), 0);
    EXPECT_GE(find_line(v, "sRate  1"), 0);
    EXPECT_EQ(find_line(v, "block 2"), -1);
    EXPECT_GE(find_line(v, "block 1"), 0);
    // Gas has an entry but no month used it.
    EXPECT_GE(find_line(v, "No rate entry for Natural gas"), 0);
}

TEST_F(Results, ReportKindsSetTheSwitches) {
    set_report_page(1, &seen_page1);
    set_report_page(2, &seen_page2);
    set_report_page(3, &seen_page3);
    struct Case {
        int kind;
        std::vector<int> host_on;
        std::vector<int> pages;
        std::vector<int> on_in_pages;  // the switches set during the pages
        int boxes;
    } cases[] = {
        {2, {}, {1, 3}, {14}, 0},
        {0, {}, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22}, 0},
        {6, {5}, {1, 2, 3}, {5, 6, 7, 8}, 0},
        {6, {}, {1, 2, 3}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        seen() = Seen{};
        script.h.shown.clear();
        for (int i = 1; i <= 32; ++i) DEVICE.RPTFLAG(i) = 0;
        for (int i : c.host_on) DEVICE.RPTFLAG(i) = 1;
        RAWDAT.RPTKND = rt::int16(c.kind);
        open();
        REPTHC(DEVICE.UNITB);
        const auto v = close();
        EXPECT_EQ(seen().pages, c.pages);
        for (const auto& f : seen().flags)
            for (int i = 1; i <= 22; ++i) {
                const bool want = std::find(c.on_in_pages.begin(), c.on_in_pages.end(), i) != c.on_in_pages.end();
                EXPECT_EQ(f[std::size_t(i)] == 1, want) << "switch " << i;
            }
        EXPECT_EQ(boxes(), c.boxes);
        if (c.boxes) {
            EXPECT_NE(last_box().find("Most humble apologies"), std::string::npos);
        }
        // Fixed kinds give the host its switches back; kind 6 keeps 6..8.
        if (c.kind < 5) {
            EXPECT_EQ(DEVICE.RPTFLAG(14), 0);
        } else {
            EXPECT_EQ(DEVICE.RPTFLAG(8), c.host_on.empty() ? 2 : 1);
        }
        ASSERT_GE(v.size(), 4u);
        EXPECT_EQ(v[v.size() - 4], "p                            ********************");
        EXPECT_EQ(v.back(), " End of the calculation report.");
    }
}

TEST_F(Results, ImperialBriefSummary) {
    RAWDAT.RPTKND = 3;
    RAWCHR.OUTUNT() = "I";
    put_at(SUMMR1, 14284, 1000.0f);
    put_at(SUMMR1, 14280, 2000.0f);
    open();
    REPTHC(DEVICE.UNITB);
    const auto v = close();
    // MJ to millions of Btu: 1000 x 0.000947817 and 2000 x 0.000947817.
    const int l = find_line(v, "Annual energy consumption");
    ASSERT_GE(l, 0);
    EXPECT_EQ(v[std::size_t(l)], " Annual energy consumption       0.948 MBtu   target       1.896 MBtu");
    EXPECT_EQ(v.back(), "p");
}

TEST(ReportText, KeepsUtf8AndConvertsWindows1252) {
    EXPECT_EQ(report_text("Qu\xc3\xa9" "bec"), "Qu\xc3\xa9" "bec");
    EXPECT_EQ(report_text("Qu\xe9" "bec"), "Qu\xc3\xa9" "bec");
    EXPECT_EQ(report_text("Ottawa"), "Ottawa");
    // The signs at 0x80..0x9F are letters too, as on page 1.
    EXPECT_EQ(report_text("\x8c" "uvre \x80"), "\xc5\x92" "uvre \xe2\x82\xac");
}

TEST_F(Results, MonthlyConsumptionColumnsAndFactors) {
    DEVICE.RPTFLAG(18) = 1;
    auto& F = FUELC01;
    for (int c = 1; c <= 16; ++c) {
        F.ECONMN(c, 1) = float(c);
        F.ECONAN(c) = 10.0f * float(c);
    }
    auto cells = [](std::initializer_list<double> v, const char* fmt) {
        std::string s;
        for (double x : v) s += "  " + rt::fwrite(fmt, {x});
        return s;
    };
    // Column 2 adds uses 8 and 9, column 5 uses 10..13 over 3.6 (5 x 3.6 +
    // 46 = 64); columns 5
    // to 7 are kWh written as MJ (x 3.6); uses 14..16 are not shown.
    {
        const auto v = page3();
        const int jan = find_line(v, " Jan    ");
        ASSERT_GE(jan, 0);
        EXPECT_EQ(v[std::size_t(jan)], " Jan    " + cells({1, 19, 3, 4, 64.0, 21.6, 25.2}, "(F9.1)"));
        const int ann = find_line(v, " Annual ");
        ASSERT_GE(ann, 0);
        EXPECT_EQ(v[std::size_t(ann) - 1], " ");
        EXPECT_EQ(v[std::size_t(ann)], " Annual " + cells({10, 190, 30, 40, 640, 216, 252}, "(F9.1)"));
    }
    // Imperial: every column also x 0.000947817, three decimals.
    reset_report_driver();
    RAWCHR.OUTUNT() = "I";
    const auto v = page3();
    const int ann = find_line(v, " Annual ");
    ASSERT_GE(ann, 0);
    const double k = 0.000947817;
    EXPECT_EQ(v[std::size_t(ann)],
              " Annual " + cells({10 * k, 190 * k, 30 * k, 40 * k, 640 * k, 216 * k, 252 * k}, "(F9.3)"));
}

TEST_F(Results, AnnualHeatingSummaryValues) {
    DEVICE.RPTFLAG(14) = 1;
    auto& C = CALDAT;
    put_at(C, 18472, 5000.0f);   // design heat loss, W
    put_at(RAWDAT, 47260, 250.0f);  // house volume
    put_at(C, 18488, 1234.4f);
    for (int m = 1; m <= 12; ++m) {
        C.THRMLD(m) = 1000.0f;
        HEATPM.ESPHR(m) = 10.0f;
    }
    PARM.DHDBT = -20.0f;
    const auto v = page3();
    // 5000 W / 250 m3; 365 days x 1000 W x 0.0864; 120 kWh x 3.6.
    EXPECT_GE(find_line(v, "  -20.0 C =    20.00 W/m3 =      5000.0 W"), 0);
    EXPECT_GE(find_line(v, " Gross space heat loss       1234. MJ"), 0);
    EXPECT_GE(find_line(v, " Heat loss (monthly sum)    31536. MJ"), 0);
    EXPECT_GE(find_line(v, " Space heat supplied          432. MJ"), 0);
    // An imperial report: the design temperature in F (-20 x 1.8 + 32), the
    // rate x 3.41214, the heat loss in millions of Btu (31536 x 0.000947817)
    // with three decimals; stored energies as they are.
    reset_report_driver();
    RAWCHR.OUTUNT() = "I";
    const auto w = page3();
    EXPECT_GE(find_line(w, "Design heat loss at   -4.0 "), 0);
    EXPECT_GE(find_line(w, rt::fwrite("(F12.1)", {5000.0f * CONDAT.CVRT(2, 7)})), 0);
    EXPECT_GE(find_line(w, " Heat loss (monthly sum)    29.890 MBtu"), 0);
    // The space heating's 120 kWh: 120 x 0.003412141 = 0.409 million Btu.
    const int e = find_line(w, " Space heat supplied ");
    ASSERT_GE(e, 0);
    EXPECT_NE(w[std::size_t(e)].find("   0.409 "), std::string::npos) << w[std::size_t(e)];
}

// A heating system too small for its loads: the summary says how much heat
// it did not supply and in which months.  January and December, four bins
// of 180 h at 1000, 1500, 2000 and 2500 W, electric heat of 1.8 kW: 200
// and 700 W short over 180 h each, 162 kWh a month, 324 kWh = 1166.4 MJ.
TEST_F(Results, HeatNotSuppliedIsSaidWithItsMonths) {
    DEVICE.RPTFLAG(14) = 1;
    install_report_steps();
    AUDECM.NBINS = 4;
    PARM.BINVAR(1) = 5.0f;
    PARM.BINVAR(4) = 10.0f;
    for (int i = 1; i <= 4; ++i) {
        AUDECM.BINHRS(i) = 0.25f;
        AUDECM.CUMHRS(i) = 0.25f * float(4 - i);
        PARM.TOD(i) = 10.0f - 5.0f * float(i - 1);
    }
    RAWDAT.SPDWSQ(1) = 1;
    RAWDAT.SPDWEF(4) = 100.0f;
    HEATPM.FURNP = 1.8f;
    HEATPM.HPBACKUP = 1;
    clear_heating_shortfall();
    for (int m : {1, 12}) {
        CALDAT.F2WG(m) = 2000.0f;
        CALDAT.AUXHT(m) = 1750.0f;
        SPACEHT(m, 0, 720.0f, 100.0f);
    }
    EXPECT_NEAR(heating_shortfall(13), 324.0f, 0.01f);
    auto v = page3();
    EXPECT_GE(find_line(v, " Heat not supplied           1166. MJ        the capacity falls short in: Jan Dec"), 0);
    // A system that meets its loads: no such line.
    clear_heating_shortfall();
    reset_report_driver();
    v = page3();
    EXPECT_LT(find_line(v, "Heat not supplied"), 0);
    set_heating_shortfall(nullptr);
}

TEST_F(Results, HotWaterHeadingSuppressedButSecondSystemAndPhotovoltaicsStay) {
    DEVICE.RPTFLAG(13) = 1;
    auto& R = RAWDAT;
    R.SPDWSQ(2) = 2;
    R.NDHWTYP(3) = 1;  // primary: electricity
    R.NDHWTYP(4) = 1;  // secondary: electricity
    R.NDHWTYP(1) = 1;
    R.NDHWTYP(2) = 1;
    R.DHWDAT(12) = 0.55f;
    R.DHWDAT(11) = 0.66f;
    R.GENDES(132) = 1;  // combination system: no heading, no primary lines
    put_at(RETSCR, 0, rt::int32(1));
    const auto v = page3();
    EXPECT_EQ(find_line(v, "DOMESTIC HOT WATER SYSTEMS"), -1);
    EXPECT_EQ(find_line(v, "Primary hot-water tank:"), -1);
    EXPECT_GE(find_line(v, "Secondary hot-water tank: Electricity"), 0);
    EXPECT_GE(find_line(v, "Energy factor   0.550"), 0);
    EXPECT_EQ(find_line(v, "Energy factor   0.660"), -1);
    // The photovoltaic lines, whatever the switches.
    EXPECT_GE(find_line(v, "sPHOTOVOLTAIC SYSTEM: "), 0);
    EXPECT_GE(find_line(v, "sPHOTOVOLTAIC SYSTEM OUTPUT"), 0);
}

namespace {
int weather_calls = 0;
void count_weather() { ++weather_calls; }
}  // namespace

TEST_F(Results, EndOfPageWeatherReportAndFuelList) {
    set_weather_report(&count_weather);
    put_at(FUELC01, 5024, rt::int16(1));
    struct Case {
        int viewer, sw19, weather;
        bool list;
    } cases[] = {{0, 1, 1, true}, {0, 0, 1, false}, {1, 1, 0, true}, {1, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewer << c.sw19);
        weather_calls = 0;
        reset_report_driver();
        DEVICE.IODFLT(10) = c.viewer;
        DEVICE.RPTFLAG(19) = c.sw19;
        const auto v = page3();
        EXPECT_EQ(weather_calls, c.weather);
        EXPECT_EQ(find_line(v, "Fuel-cost library") >= 0, c.list);
    }
    // No results: the page ends before both.
    weather_calls = 0;
    RAWDAT.GENDES(13) = 0;
    DEVICE.IODFLT(10) = 0;
    const auto v = page3();
    EXPECT_EQ(weather_calls, 0);
    EXPECT_EQ(find_line(v, "Fuel-cost library"), -1);
}

TEST_F(Results, BriefSummaryWeatherLines) {
    RAWDAT.RPTKND = 3;
    // A user weather file: its line comes before the location line.
    RAWDAT.ISTN() = -1;
    FILNAM.HFILES(2) = "C:\\Weather\\Mine.wth";
    RAWCHR.CTYNAM = "Lakeside";
    FILNAM.USEPRV = "Qu\xe9" "bec";
    open();
    REPTHC(DEVICE.UNITB);
    auto v = close();
    const int file = find_line(v, " User weather file: C:\\Weather\\Mine.wth");
    ASSERT_GE(file, 0);
    // The region name from the directory's code page arrives in UTF-8.
    EXPECT_EQ(v[std::size_t(file + 1)], " Weather location: Lakeside, Qu\xc3\xa9" "bec");
}

TEST_F(Results, CoolingHeadingNeedsTheCoolingFlagAndItsSwitch) {
    DEVICE.RPTFLAG(12) = 1;
    put_at(COOLCM, 696, rt::int16(2));
    put_at(COOLCM, 568, 7.5f);
    put_at(COOLCM, 688, rt::int16(1));
    // Cooling flag "N": nothing, whatever the switch.
    EXPECT_EQ(find_line(page3(), "COOLING SYSTEM"), -1);
    reset_report_driver();
    RAWCHR.AIRCON() = "Y";
    RAWDAT.GENDES(93) = 2;
    RAWDAT.GENDAT(81) = 3.25f;
    const auto v = page3();
    const int h = find_line(v, "sCOOLING SYSTEM: Air conditioner with economizer");
    ASSERT_GE(h, 0);
    EXPECT_EQ(v[std::size_t(h) - 1], "");  // two empty lines before it
    EXPECT_EQ(v[std::size_t(h) - 2], "");
    // Text 1356 (with the seasonal rating as entered) for GENDES(93) = 2.
    EXPECT_GE(find_line(v, "Rated capacity      7.50 W         SEER   3.25"), 0);
    EXPECT_GE(find_line(v, " Cooling operation: continuous."), 0);  // the operation word 1
}

// Each value of the cooling heading beside the label of what the block
// holds there: rated COP (576), rated sensible heat ratio (572), air flow
// (580), fan power (636), ventilation-cooling flow (596), crankcase heater
// (608) and the share of windows opened (600).
TEST_F(Results, CoolingHeadingLabelsEachValue) {
    DEVICE.RPTFLAG(12) = 1;
    RAWCHR.AIRCON() = "Y";
    put_at(COOLCM, 696, rt::int16(2));
    put_at(COOLCM, 568, 7000.0f);
    put_at(COOLCM, 576, 3.1f);
    put_at(COOLCM, 572, 0.76f);
    put_at(COOLCM, 580, 468.0f);
    put_at(COOLCM, 636, 250.0f);
    put_at(COOLCM, 596, 100.0f);
    put_at(COOLCM, 608, 60.0f);
    put_at(COOLCM, 600, 0.25f);
    RAWDAT.GENDES(93) = 1;
    const auto v = page3();
    EXPECT_GE(find_line(v, "  COP  3.10  sensible heat ratio  0.76"), 0) << ::testing::PrintToString(v);
    EXPECT_GE(find_line(v, " Air flow    468.0 "), 0);
    EXPECT_GE(find_line(v, "  fan power   250.0 W"), 0);
    EXPECT_GE(find_line(v, " Ventilation cooling flow    100.0 "), 0);
    EXPECT_GE(find_line(v, "  crankcase heater    60.0 W  share of windows opened  0.25"), 0);
    EXPECT_EQ(find_line(v, "EER"), -1);
}

// The cooling design line: the design month and the season are the
// months' abbreviations of the report's language, the second value the
// sensible share of the design load (a ratio, not a load), the electricity
// that of the air conditioner and the fans of the cooling season.
TEST_F(Results, CoolingDesignLineNamesItsMonths) {
    DEVICE.RPTFLAG(12) = 1;
    RAWCHR.AIRCON() = "Y";
    RAWDAT.GENDES(10) = 5;
    RAWDAT.GENDES(11) = 9;
    RAWDAT.GENDES(12) = 7;
    PARM.DCDBT = 30.0f;
    put_at(COOLCM, 588, 5200.0f);
    put_at(COOLCM, 592, 0.8f);
    SUMMR1.FULCON(1, 2) = 1234.5f;
    const auto v = page3();
    const int h = find_line(v, "SPACE COOLING: design month Jul, outside  30.0");
    ASSERT_GE(h, 0) << ::testing::PrintToString(v);
    EXPECT_NE(v[std::size_t(h)].find("design load    5200.0 "), std::string::npos) << v[std::size_t(h)];
    EXPECT_EQ(v[std::size_t(h) + 1],
              " Sensible share of the design load  0.80   cooling elec. with fans      1234.5 kWh  season May to Sep  COP"
              "  0.00");
}

TEST_F(Results, NoHotWaterSystem) {
    DEVICE.RPTFLAG(13) = 1;
    RAWDAT.SPDWSQ(2) = 0;
    const auto v = page3();
    const int h = find_line(v, "sDOMESTIC HOT WATER SYSTEMS");
    ASSERT_GE(h, 0);
    // Only the heading and the system line, with a blank type and "none".
    EXPECT_EQ(v[std::size_t(h) + 1], " Primary hot-water tank:     equipment: none");
    EXPECT_EQ(find_line(v, "Energy factor"), -1);
}
