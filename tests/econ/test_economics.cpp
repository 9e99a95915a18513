// The economics: the handler and its file, the calculation and the report.
#include "test_common.h"

#include <cmath>
#include <cstring>

#include "econ_support.h"

namespace econ_test {
namespace {

using Economics = EconTest;

void op(int n) {
    rt::int32 st = -5;
    ECOHND(n, st);
}
rt::int32 op_status(int n) {
    rt::int32 st = -5;
    ECOHND(n, st);
    return st;
}

void one_house(float price, float down) {
    op(6);
    ECODAT.HSEFLG(1) = 1;
    ECODAT.HSEPRM(1, 1) = price;
    ECODAT.HSEPRM(1, 2) = down;
}

TEST_F(Economics, ResetDefaultsAndHouseCount) {
    ECODAT.ECOGOT(2) = 1;
    ECODATC.HSENM(1) = "Old";
    op(6);
    const float conds[5] = {10, 4, 8.75f, 6.25f, 1.1f};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(ECODAT.CONDS(k), conds[k - 1]);
    EXPECT_EQ(ECODAT.ECOYRS(1), 20);
    EXPECT_EQ(ECODAT.ECOYRS(2), 5);
    EXPECT_EQ(ECODAT.ECOGOT(2), 0);
    EXPECT_TRUE(ECODATC.HSENM(1).is_blank());
    const struct {
        int f1, f2, n;
    } cases[] = {{0, 1, 0}, {1, 0, 1}, {1, 1, 2}};
    for (const auto& c : cases) {
        ECODAT.HSEFLG(1) = c.f1;
        ECODAT.HSEFLG(2) = c.f2;
        op(99);
        EXPECT_EQ(ECODAT.NUMBRH, c.n);
    }
    ECODAT.HSEPRM(1, 1) = 5;
    for (int ih : {0, 3}) ECOZOT(ih);
    EXPECT_EQ(ECODAT.HSEPRM(1, 1), 5);
}

// 344 bytes without results, 364 + 40 a year with them; the file reads
// back field for field; a missing file gives alert 112 and status 0.
TEST_F(Economics, FileSizesAndRoundTrip) {
    boot_bundled();
    op(6);
    FILNAM.HFILE1 = stored("a.eda");
    EXPECT_EQ(op_status(3), 1);
    EXPECT_EQ(fs::file_size(native("a.eda")), 344u);

    one_house(100000, 0);
    ECODAT.ECOGOT(1) = 1;
    op(4);
    ASSERT_EQ(ECODAT.ECORES(1), 0);  // one house: no comparison
    ECODAT.HSEFLG(2) = 1;
    ECODAT.HSEPRM(2, 1) = 120000;
    ECODAT.HSEPRM(2, 3) = 1000;
    ECODAT.HSEPRM(1, 3) = 2000;
    ECODATC.HSENM(2) = "Second";
    op(4);
    ASSERT_EQ(ECODAT.ECORES(1), 1) << last_box();
    FILNAM.HFILE1 = stored("b.eda");
    EXPECT_EQ(op_status(3), 1);
    EXPECT_EQ(fs::file_size(native("b.eda")), 1164u);
    const ECODAT_t before = ECODAT;
    op(6);
    EXPECT_EQ(op_status(2), 1);
    EXPECT_EQ(std::memcmp(&before, &ECODAT, sizeof ECODAT), 0);
    EXPECT_EQ(ECODATC.HSENM(2).trimmed(), "Second");

    FILNAM.HFILE1 = stored("none.eda");
    const ECODAT_t kept = ECODAT;
    EXPECT_EQ(op_status(2), 0);
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(std::memcmp(&kept, &ECODAT, sizeof ECODAT), 0);
}

// A cut file leaves the blocks unchanged; a file claiming more than 50
// years of results stores 50 and says so.
TEST_F(Economics, DamagedFilesAndTooManyYears) {
    boot_bundled();
    one_house(100000, 0);
    ECODAT.ECORES(1) = 1;
    ECODAT.ECOYRS(1) = 50;
    for (int y = 1; y <= 50; ++y) ECODAT.PIC(1, y) = float(y);
    std::string bytes = economics_file_bytes();
    ASSERT_EQ(bytes.size(), 364u + 50 * 40);
    op(6);
    const ECODAT_t kept = ECODAT;
    for (std::size_t n : {std::size_t(3), std::size_t(100), std::size_t(343), std::size_t(360), bytes.size() - 1}) {
        write_file(native("cut.eda"), bytes.substr(0, n));
        FILNAM.HFILE1 = stored("cut.eda");
        EXPECT_EQ(op_status(2), 0) << n;
        EXPECT_EQ(std::memcmp(&kept, &ECODAT, sizeof ECODAT), 0) << n;
    }
    // 60 years claimed, 60 years present.
    rt::int32 sixty = 60;
    std::memcpy(bytes.data() + 224, &sixty, 4);
    bytes += std::string(10 * 40, '\0');
    write_file(native("sixty.eda"), bytes);
    FILNAM.HFILE1 = stored("sixty.eda");
    const int before = boxes();
    EXPECT_EQ(op_status(2), 1);
    EXPECT_EQ(ECODAT.ECOYRS(1), 50);
    EXPECT_EQ(ECODAT.PIC(1, 50), 50.0f);
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_NE(last_box().find("60"), std::string::npos) << last_box();
}

// A damaged file without results (flag 0): its periods are limited all the
// same, so the calculation never multiplies a wild year count.  Byte
// offsets: ECOYRS(1) 224, CAPYRS(2,1) 236, ECOGOT(3) 256, MAXINP(3..4)
// 208..215.
TEST_F(Economics, DamagedPeriodsLimitedOnEveryRead) {
    boot_bundled();
    one_house(100000, 0);
    std::string bytes = economics_file_bytes();
    ASSERT_EQ(bytes.size(), 344u);
    auto put_int = [&](std::size_t at, rt::int32 v) { std::memcpy(bytes.data() + at, &v, 4); };
    auto put_real = [&](std::size_t at, float v) { std::memcpy(bytes.data() + at, &v, 4); };
    put_int(224, 1869362804);
    put_int(236, 1090519040);
    put_int(256, 1);
    put_real(208, 500);
    put_real(212, 1);
    write_file(native("damaged.eda"), bytes);
    op(6);
    FILNAM.HFILE1 = stored("damaged.eda");
    const int before = boxes();
    ASSERT_EQ(op_status(2), 1);
    EXPECT_EQ(ECODAT.ECOYRS(1), 50);
    EXPECT_EQ(ECODAT.CAPYRS(2, 1), 50);
    EXPECT_EQ(boxes(), before + 1) << "the period cut to 50 years is said";
    // The single saving over 12 * 50 = 600 months at the default rates:
    // MRF = 1.04375^0.1666666 - 1, 500 * (1 - (1 + MRF)^-600) / (12 MRF).
    op(4);
    EXPECT_NEAR(ECODAT.PRNCA(2), 5737.217f, 0.05f);
    EXPECT_EQ(ECODAT.ECORES(3), 1);
    // A negative year, period or term, or single-saving years that are no
    // 16-bit whole number, no program writes: the file is refused as
    // damaged, naming the value, and the blocks stay as they were.
    struct Damage {
        std::size_t at;
        bool real;
        double value;
        const char* said;
    };
    const Damage damages[] = {{236, false, -1090519040, "house 2, investment 1 in year -1090519040"},
                              {224, false, -1, "a period of -1 years"},
                              {228, false, -5, "a period of -5 years"},
                              {204, true, -1.66e35, "single-saving years -1.66e+35"},
                              {212, true, 2.5, "single-saving years 2.5"},
                              {212, true, 40000, "single-saving years 40000"}};
    for (const Damage& d : damages) {
        std::string b = economics_file_bytes();
        if (d.real) {
            const float f = float(d.value);
            std::memcpy(b.data() + d.at, &f, 4);
        } else {
            const rt::int32 i = rt::int32(d.value);
            std::memcpy(b.data() + d.at, &i, 4);
        }
        write_file(native("damaged.eda"), b);
        const rt::int32 years = ECODAT.ECOYRS(1);
        const int shown = boxes();
        EXPECT_EQ(op_status(2), 0) << d.said;
        EXPECT_EQ(boxes(), shown + 1) << d.said;
        EXPECT_NE(last_box().find(d.said), std::string::npos) << last_box();
        EXPECT_EQ(ECODAT.ECOYRS(1), years);
    }
}

// One limit for what is calculated, written and read: a period of 60
// years in the blocks is written as 50, and load, save, load, save gives
// the same file.
TEST_F(Economics, LongPeriodSavesAndReadsBackTheSame) {
    boot_bundled();
    one_house(100000, 0);
    ECODAT.HSEFLG(2) = 1;
    ECODAT.HSEPRM(2, 1) = 120000;
    ECODAT.HSEPRM(2, 3) = 1000;
    ECODAT.HSEPRM(1, 3) = 2000;
    ECODAT.ECOYRS(1) = 60;
    ECODAT.CAPYRS(1, 1) = 70;
    op(4);
    ASSERT_EQ(ECODAT.ECORES(1), 1) << last_box();
    EXPECT_EQ(ECODAT.ECOYRS(1), 50);
    EXPECT_EQ(ECODAT.CAPYRS(1, 1), 50);
    ECODAT.ECOYRS(1) = 60;  // as an editor might leave it
    FILNAM.HFILE1 = stored("a.eda");
    ASSERT_EQ(op_status(3), 1);
    op(6);
    FILNAM.HFILE1 = stored("a.eda");
    ASSERT_EQ(op_status(2), 1);
    EXPECT_EQ(ECODAT.ECOYRS(1), 50);
    FILNAM.HFILE1 = stored("b.eda");
    ASSERT_EQ(op_status(3), 1);
    op(6);
    ASSERT_EQ(op_status(2), 1);
    FILNAM.HFILE1 = stored("c.eda");
    ASSERT_EQ(op_status(3), 1);
    const std::string a = read_file(native("a.eda")), b = read_file(native("b.eda")), c = read_file(native("c.eda"));
    EXPECT_EQ(a.size(), 364u + 50 * 40);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(b == c);
}

// Files of the earlier version: the same fields in framed records.
TEST_F(Economics, EarlierVersionFramedRecords) {
    boot_bundled();
    one_house(100000, 10000);
    ECODAT.ECORES(1) = 1;
    ECODAT.ECOYRS(1) = 2;
    ECODAT.SPAY = 7.5f;
    ECODAT.PITEM(2, 2) = 42;
    ECODATC.HSENM(1) = "Framed";
    const std::string b = economics_file_bytes();
    // Record 1: bytes 4..343; record 2: 344..363; record 3: the years.
    auto rec = [](const std::string& s) {
        const auto n = std::uint32_t(s.size());
        std::string m(reinterpret_cast<const char*>(&n), 4);
        return m + s + m;
    };
    write_file(native("old.eda"), rec(b.substr(4, 340)) + rec(b.substr(344, 20)) + rec(b.substr(364)));
    op(6);
    FILNAM.HFILE1 = stored("old.eda");
    EXPECT_EQ(op_status(2), 1) << last_box();
    EXPECT_EQ(ECODAT.SPAY, 7.5f);
    EXPECT_EQ(ECODAT.PITEM(2, 2), 42.0f);
    EXPECT_EQ(ECODAT.HSEPRM(1, 2), 10000.0f);
    EXPECT_EQ(ECODATC.HSENM(1).trimmed(), "Framed");
}

// The mortgage: the defaults give MRF 0.0071622 and CRF 0.0087382, so
// 100,000 costs 873.82 a month; a rate of 0 spreads the principal evenly.
TEST_F(Economics, MortgagePaymentAndPropertyTax) {
    boot_bundled();
    one_house(100000, 0);
    op(4);
    EXPECT_NEAR(ECODAT.PRNCPL(1), 100000.0f, 0.01f);
    EXPECT_NEAR(ECODAT.PRNINT(1), 873.8217f, 0.01f);
    EXPECT_NEAR(ECODAT.PIC(1, 20), 873.8217f, 0.01f);

    one_house(200000, 0);
    ECODAT.HSEPRM(1, 5) = -1;
    ECODAT.HSEPRM(1, 3) = 2400;
    op(4);
    EXPECT_NEAR(ECODAT.HSEPRM(1, 5), 2200.0f, 0.01f);
    EXPECT_NEAR(ECODAT.MONTXI(1, 1), 183.333f, 0.01f);
    EXPECT_NEAR(ECODAT.MONTXI(1, 2), 183.333f * 1.04f, 0.01f);
    EXPECT_NEAR(ECODAT.ECOSTE(1, 3), 200.0f * 1.1f * 1.1f, 0.01f);

    one_house(100000, 0);
    ECODAT.CONDS(3) = 0;
    op(4);
    EXPECT_NEAR(ECODAT.PRNINT(1), 100000.0f / 240.0f, 0.01f);
}

// A later investment: its payment from its year on, and its energy saving
// taken off once and then escalated with the energy cost (not once more
// every year).
TEST_F(Economics, LaterInvestmentSavesOnce) {
    boot_bundled();
    one_house(100000, 0);
    ECODAT.CONDS(1) = 0;  // no escalation: the saving stays level
    ECODAT.HSEPRM(1, 3) = 2400;
    ECODAT.CAPINV(1, 1, 1) = 1000;
    ECODAT.CAPINV(1, 1, 2) = 1200;
    ECODAT.CAPYRS(1, 1) = 3;
    op(4);
    EXPECT_EQ(ECODAT.CAPFLG(1, 1), 1);
    EXPECT_NEAR(ECODAT.ECOSTE(1, 2), 200.0f, 0.001f);
    EXPECT_NEAR(ECODAT.ECOSTE(1, 3), 100.0f, 0.001f);
    EXPECT_NEAR(ECODAT.ECOSTE(1, 4), 100.0f, 0.001f);
    EXPECT_NEAR(ECODAT.ECOSTE(1, 20), 100.0f, 0.001f);
    EXPECT_NEAR(ECODAT.PIC(1, 2), ECODAT.PRNINT(1), 0.001f);
    // 1000 over the 204 months left, inflated 2 years at 4 % simple.
    const double mrf = std::pow(1.04375, 0.1666666) - 1;
    const double g = std::pow(1 + mrf, 204);
    EXPECT_NEAR(ECODAT.PIC(1, 3) - ECODAT.PRNINT(1), mrf * g / (g - 1) * 1000 * 1.08, 0.01);
    // An investment year after the period fails check 2; results go.
    ECODAT.ECORES(1) = 1;
    ECODAT.ECORES(2) = 1;
    ECODAT.CAPYRS(1, 1) = 21;
    op(4);
    EXPECT_EQ(ECODAT.ECORES(1), 0);
    EXPECT_EQ(ECODAT.ECORES(2), 0);
    EXPECT_NE(last_box().find("period  20"), std::string::npos) << last_box();
}

TEST_F(Economics, ChecksAndZeroDivisors) {
    boot_bundled();
    // A down payment equal to the price fails check 1.
    one_house(100000, 100000);
    ECODAT.ECORES(3) = 1;
    op(4);
    EXPECT_EQ(ECODAT.ECORES(3), 0);
    EXPECT_EQ(boxes(), 1);
    // Two houses with equal energy costs: no payback, a message, no results.
    one_house(100000, 0);
    ECODAT.HSEFLG(2) = 1;
    ECODAT.HSEPRM(2, 1) = 110000;
    ECODAT.HSEPRM(1, 3) = ECODAT.HSEPRM(2, 3) = 1500;
    op(4);
    EXPECT_EQ(ECODAT.ECORES(1), 0);
    EXPECT_EQ(boxes(), 2);
    EXPECT_TRUE(std::isfinite(ECODAT.SPAY));
    // Equal prices (equal payments): house 2 is the dearer, the return 0.
    ECODAT.HSEPRM(2, 1) = 100000;
    ECODAT.HSEPRM(2, 3) = 1000;
    op(4);
    EXPECT_EQ(ECODAT.ECORES(1), 1);
    EXPECT_EQ(ECODAT.ANVRET, 0.0f);
    EXPECT_EQ(ECODAT.SPAY, 0.0f);
    EXPECT_EQ(ECODAT.IPBYR, 1);  // the cheaper house costs more from year 1
    EXPECT_EQ(boxes(), 3);
}

TEST_F(Economics, SingleSavingAnalyses) {
    boot_bundled();
    one_house(100000, 0);
    ECODAT.ECOGOT(2) = ECODAT.ECOGOT(3) = 1;
    ECODAT.MAXINP(1) = 1000;
    ECODAT.MAXINP(2) = 2;
    ECODAT.MAXINP(3) = 500;
    ECODAT.MAXINP(4) = 5;
    op(4);
    EXPECT_NEAR(ECODAT.PRNCA(1), 1664.881f, 0.01f);
    EXPECT_NEAR(ECODAT.PRNCA(2), 6981.306f, 0.05f);
    EXPECT_EQ(ECODAT.ECORES(2), 1);
    EXPECT_EQ(ECODAT.ECORES(3), 1);
    // No interest: a defined result with its message.
    ECODAT.MAXINP(4) = 1;
    ECODAT.CONDS(3) = 0;
    int before = boxes();
    EXPECT_EQ(op_status(4), 1);
    EXPECT_NEAR(ECODAT.PRNCA(2), 500.0f * 20, 0.01f);
    EXPECT_EQ(boxes(), before + 1);
    // Less than a year: the analysis fails with its message, no result.
    ECODAT.MAXINP(2) = 0.5f;
    before = boxes();
    EXPECT_EQ(op_status(4), 0);
    EXPECT_EQ(ECODAT.PRNCA(1), 0.0f);
    EXPECT_EQ(ECODAT.ECORES(2), 0);
    EXPECT_EQ(ECODAT.ECORES(3), 0);
    EXPECT_EQ(boxes(), before + 2);
}

TEST_F(Economics, ReportTableAndComparisonLine) {
    boot_copy();
    DEVICE.LISTUN = 3;
    FILNAM.HFILE1 = stored("eco.eda");
    // Nothing to print: no report file.
    op(6);
    ECORPT();
    EXPECT_EQ(report_file_path(), "");

    one_house(100000, 0);
    ECODAT.HSEPRM(1, 4) = 120000;  // maintenance of 10,000 a month
    ECODAT.HSEFLG(2) = 1;
    ECODAT.HSEPRM(2, 1) = 100000;
    ECODAT.HSEPRM(2, 3) = 1200;
    ECODAT.ECOGOT(1) = 1;
    op(4);
    ASSERT_EQ(ECODAT.ECORES(1), 1);
    op(5);
    const auto lines = report_lines();
    std::vector<std::string> rows;
    for (const auto& l : lines)
        if (l.size() == 75 && l.substr(0, 3) == "  1") rows.push_back(l);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, 15), "  1    874.  87");
    EXPECT_NE(rows[0].find("*****"), std::string::npos) << rows[0];
    EXPECT_TRUE(has_line(lines, "Comparison of the two houses"));
    // The file is named as this machine names it, not by its stored name.
    EXPECT_TRUE(has_line(lines, "Economic analysis: " + native("eco.eda").string()));
    EXPECT_FALSE(has_line(lines, "Z:\\"));

    // Results not calculated for these inputs: no comparison line.
    ECODAT.ECORES(1) = 0;
    op(5);
    EXPECT_FALSE(has_line(report_lines(), "Comparison of the two houses"));
}

}  // namespace
}  // namespace econ_test

namespace econ_test {
namespace {

// The later-investments list stops a house at its first missing
// investment; a second investment alone opens no section.
TEST_F(Economics, LaterInvestmentsListing) {
    boot_copy();
    DEVICE.LISTUN = 3;
    FILNAM.HFILE1 = stored("eco.eda");
    auto listed = [&](std::initializer_list<std::pair<int, int>> made) {
        one_house(100000, 0);
        ECODAT.HSEFLG(2) = 1;
        ECODAT.HSEPRM(2, 1) = 110000;
        ECODAT.HSEPRM(1, 3) = 2000;
        ECODAT.HSEPRM(2, 3) = 1000;
        ECODATC.HSENM(1) = "First house";
        ECODATC.HSENM(2) = "Second house";
        ECODAT.ECOGOT(1) = 1;
        for (auto [ih, j] : made) {
            ECODAT.CAPINV(ih, j, 1) = 1234.5f * float(j);
            ECODAT.CAPYRS(ih, j) = 5;
        }
        op(4);
        op(5);
        int rows = 0;
        bool section = false;
        for (const auto& l : report_lines()) {
            if (l.find("Later investments") != std::string::npos) section = true;
            if (l.find("1234.50") != std::string::npos || l.find("2469.00") != std::string::npos) ++rows;
        }
        return section ? rows : -1;
    };
    EXPECT_EQ(listed({{1, 1}, {1, 2}, {2, 2}}), 2);
    EXPECT_EQ(listed({{1, 2}}), -1);
    EXPECT_EQ(listed({{2, 1}}), 1);
}

}  // namespace
}  // namespace econ_test
