// The reports as the program writes them in metric, imperial and US units:
// every figure named in a unit is that unit's figure, the metric report's
// figure times the factor worked out by hand (1 m2 = 10.7639 ft2, 1 cm2 =
// 0.155 in2, 1 L/s = 2.11888 cfm, 1 MJ = 0.000947817 million Btu, 1 m3 =
// 35.3147 ft3, 1 kWh = 3412.14 Btu, 1 L = 0.219969 imperial gallons =
// 0.264172 US gallons, a temperature x 1.8 + 32), and the metric figure is
// the calculation's own.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core_test.h"
#include "program_run.h"

#ifdef RUVOVAR_BIN
namespace {
namespace fs = std::filesystem;

constexpr double kFt2 = 10.7639, kIn2 = 0.155, kCfm = 2.11888, kMBtu = 0.000947817, kFt3 = 35.3147,
                 kBtuPerKWh = 3412.14, kGal = 0.219969, kUsGal = 0.264172;

const char* const kUnits[3] = {"metric", "imperial", "us"};

using reports_run::data;
using reports_run::run;

// The rows of a page's tables, each a list of its cells' texts.
std::vector<std::vector<std::string>> rows(const std::string& html) {
    std::string t = std::regex_replace(html, std::regex("<SUP>([^<]*)</SUP>", std::regex::icase), "$1");
    std::vector<std::vector<std::string>> out;
    const std::regex tr("<tr[^>]*>([\\s\\S]*?)</tr>", std::regex::icase);
    const std::regex td("<t[dh][^>]*>([\\s\\S]*?)</t[dh]>", std::regex::icase);
    const std::regex tag("<[^>]+>");
    for (auto r = std::sregex_iterator(t.begin(), t.end(), tr); r != std::sregex_iterator(); ++r) {
        const std::string row = (*r)[1];
        std::vector<std::string> cells;
        for (auto c = std::sregex_iterator(row.begin(), row.end(), td); c != std::sregex_iterator(); ++c) {
            std::string text = std::regex_replace(std::string((*c)[1]), tag, "");
            text = std::regex_replace(text, std::regex("&deg;"), "\xC2\xB0");
            text = std::regex_replace(text, std::regex("^\\s+|\\s+$"), "");
            cells.push_back(text);
        }
        out.push_back(cells);
    }
    return out;
}

// The cell `col` of the first row whose first cell is `label`, as a number.
double figure(const std::vector<std::vector<std::string>>& page, const std::string& label, std::size_t col = 1) {
    for (const auto& r : page)
        if (!r.empty() && r[0] == label && r.size() > col) return std::strtod(r[col].c_str(), nullptr);
    ADD_FAILURE() << "no row '" << label << "'";
    return NAN;
}
bool has_row(const std::vector<std::vector<std::string>>& page, const std::string& label) {
    for (const auto& r : page)
        if (!r.empty() && r[0] == label) return true;
    return false;
}

// `got` equals `want` within the last printed digit (`step`) and 0.05 %.
void near(double got, double want, double step, const std::string& what) {
    EXPECT_NEAR(got, want, step + std::fabs(want) * 5e-4) << what;
}

struct Written {
    std::vector<std::vector<std::string>> page[3];
};

// The report `kind` of `args` written in each unit system.
Written write(const fs::path& user, const std::string& kind, const std::string& args, const std::string& file) {
    Written w;
    for (int u = 0; u < 3; ++u) {
        const fs::path folder = user / kUnits[u];
        std::string out;
        EXPECT_EQ(run(folder, "--report " + kind + " " + args + " --units " + kUnits[u], &out), 0) << out;
        w.page[u] = rows(coretest::read_file(folder / "Reports" / file));
        EXPECT_FALSE(w.page[u].empty()) << kind << " " << kUnits[u] << ": " << out;
    }
    return w;
}

// A row of a metric and an imperial (and US) label and the factor between
// their figures.
struct Case {
    std::string metric, imperial, us;
    double factor, usFactor, step;
};

void expect_cases(const Written& w, const std::vector<Case>& cases, const std::string& report) {
    for (const Case& c : cases) {
        // A row the house does not call for is in no unit system.
        if (!has_row(w.page[0], c.metric)) {
            EXPECT_FALSE(has_row(w.page[1], c.imperial)) << report << ": " << c.imperial;
            continue;
        }
        const double m = figure(w.page[0], c.metric);
        near(figure(w.page[1], c.imperial), m * c.factor, c.step, report + " imperial: " + c.imperial);
        near(figure(w.page[2], c.us.empty() ? c.imperial : c.us), m * c.usFactor, c.step,
             report + " US: " + c.imperial);
    }
}

// The figure after `pattern` (a regular expression ending before the
// number) in what --calculate prints for `house`.
double calculated(const fs::path& user, const std::string& house, const std::string& pattern) {
    std::string out;
    EXPECT_EQ(run(user, "--calculate \"" + house + "\"", &out), 0) << out;
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(pattern + " *(-?[0-9.]+)"))) return NAN;
    return std::strtod(std::string(m[1]).c_str(), nullptr);
}

class ReportUnits : public ::testing::Test {
protected:
    coretest::TempDir dir;
};

// The full report of the bundled houses and of a wizard house: the figures
// the calculation keeps in metric (areas, leakage, infiltration, heat
// exchange, the rating's ventilation, fuel quantities) and those the house
// holds in its units.
TEST_F(ReportUnits, FullReportOfBundledAndWizardHousesInEveryUnitSystem) {
    const fs::path wizard = dir.path / "bungalow.hdf";
    std::string out;
    ASSERT_EQ(run(dir.path / "w", "--wizard \"" + std::string(RUVOVAR_SOURCE_DIR) +
                                      "/data/wizard/bungalow_basement.txt\" --save \"" + wizard.string() + "\"",
                  &out),
              0)
        << out;
    const std::vector<Case> cases = {
        {"Envelope area (m2)", "Envelope area (ft2)", "", kFt2, kFt2, 0.01},
        {"Leakage area at 10 Pa, estimated (cm2)", "Leakage area at 10 Pa, estimated (in2)", "", kIn2, kIn2, 0.01},
        {"Leakage area at 10 Pa, per envelope area (cm2/m2)", "Leakage area at 10 Pa, per envelope area (in2/ft2)",
         "", kIn2 / kFt2, kIn2 / kFt2, 0.0001},
        // Rounded to whole L/s first: a step of 2.2 cfm.
        {"Natural infiltration at 5 Pa. (L/s)", "Natural infiltration at 5 Pa. (cfm)", "", kCfm, kCfm, 1.2},
        {"Natural infiltration at 10 Pa. (L/s)", "Natural infiltration at 10 Pa. (cfm)", "", kCfm, kCfm, 1.2},
        {"House volume (m3)", "House volume (ft3)", "", kFt3, kFt3, 0.01},
        {"Heat loss (MJ)", "Heat loss (MBtu)", "", kMBtu, kMBtu, 0.001},
        {"Gross heat loss (MJ)", "Gross heat loss (MBtu)", "", kMBtu, kMBtu, 0.01},
        {"Auxiliary energy required (MJ)", "Auxiliary energy required (MBtu)", "", kMBtu, kMBtu, 0.01},
        {"Design heat loss (W)", "Design heat loss (Btu/h)", "", kBtuPerKWh / 1000, kBtuPerKWh / 1000, 0.01},
        {"Internal gains used (%)", "Internal gains used (%)", "", 1, 1, 0.01},
        {"Daily hot water use (L)", "Daily hot water use (gal)", "Daily hot water use (US gal)", kGal, kUsGal, 0.01},
    };
    for (const std::string& house : {data("Reference.hdf"), data("House1.Hdf"), data("OldBrick.Hdf"), wizard.string()}) {
        const std::string stem = fs::path(house).stem().string();
        SCOPED_TRACE(stem);
        const Written w = write(dir.path / stem, "full", "--report-of \"" + house + "\"", stem + "-full.htm");
        expect_cases(w, cases, stem + " full");
        // The heat exchange through the floor above the basement (a table
        // of its own, the figure in its fourth column).
        for (const auto& r : w.page[0])
            if (r.size() == 4 && r[0] == "Area (m2)" && r[3] == "Heat exchange (MJ)") {
                std::size_t at = &r - &w.page[0][0] + 1;
                const double mj = std::strtod(w.page[0][at][3].c_str(), nullptr);
                near(std::strtod(w.page[1][at][3].c_str(), nullptr), mj * kMBtu, 0.01, stem + " heat exchange");
            }
        // The rating's ventilation (a rated house only).
        if (has_row(w.page[0], "Ventilation value of the rating (L/s)"))
            near(figure(w.page[1], "Ventilation value of the rating (cfm)"),
                 figure(w.page[0], "Ventilation value of the rating (L/s)") * kCfm, 0.01, stem + " rating ventilation");
        // The fuel table: gas in ft3, oil in gallons, electricity in kWh.
        const double fuel[3] = {1, kFt3, kGal};
        const char* names[3] = {"Electricity", "Natural gas", "Oil"};
        for (int f = 0; f < 3; ++f)
            for (std::size_t i = 0; i < w.page[0].size(); ++i) {
                const auto& r = w.page[0][i];
                if (r.size() != 7 || r[0] != names[f]) continue;
                for (std::size_t k = 2; k < 7; ++k) {
                    const double m = std::strtod(r[k].c_str(), nullptr);
                    near(std::strtod(w.page[1][i][k].c_str(), nullptr), m * fuel[f], 0.01, stem + " fuel " + names[f]);
                    near(std::strtod(w.page[2][i][k].c_str(), nullptr), m * (f == 2 ? kUsGal : fuel[f]), 0.01,
                         stem + " fuel US " + names[f]);
                }
                EXPECT_EQ(w.page[1][i][1], f == 0 ? "kWh" : f == 1 ? "ft3" : "gal");
                EXPECT_EQ(w.page[2][i][1], f == 0 ? "kWh" : f == 1 ? "ft3" : "US gal");
            }
        // The metric report's figures are the calculation's.
        const double heating = calculated(dir.path / (stem + "-calc"), house, "Annual space heating:");
        near(figure(w.page[0], "Space heating (MJ, kWh)"), heating, 0.1, stem + " space heating");
        for (const auto& r : w.page[0])
            if (r.size() == 7 && r[0] == "Natural gas")
                near(std::strtod(r[6].c_str(), nullptr),
                     calculated(dir.path / (stem + "-calc"), house, "Natural gas"), 0.1, stem + " gas");
    }
}

// The HTML comparison: air changes are air changes in every unit system,
// the kWh rows in million Btu, gas in cubic feet and oil in gallons in the
// other two.
TEST_F(ReportUnits, ComparisonReportInEveryUnitSystem) {
    const Written w = write(dir.path, "comparison",
                            "--report-of \"" + data("Reference.hdf") + "," + data("OldBrick.Hdf") + "\"",
                            "Reference-OldBrick-comparison.htm");
    const double ach = figure(w.page[0], "Exhaust air change, ach");
    // The reference house's central exhaust: 28.673 L/s x 3.6 / 634 m3.
    near(ach, 28.673 * 3.6 / 634.0, 0.001, "exhaust air change");
    near(figure(w.page[0], "Supply air change, ach"), 28.673 * 3.6 / 634.0, 0.001, "supply air change");
    for (int u = 1; u < 3; ++u) {
        near(figure(w.page[u], "Exhaust air change, ach"), ach, 0.001, "air change in other units");
        near(figure(w.page[u], "Envelope surface area, ft2"), figure(w.page[0], "Envelope surface area, m2") * kFt2,
             0.1, "envelope area");
        near(figure(w.page[u], "Electricity (MBtu)"), figure(w.page[0], "Electricity (kWh)") * kBtuPerKWh * 1e-6,
             0.1, "electricity");
        // Gas, oil and propane in the full report's units and words.
        near(figure(w.page[u], "Natural gas (ft3)"), figure(w.page[0], "Natural gas (m3)") * kFt3, 0.1, "gas");
        near(figure(w.page[u], "Lights, appliances and other electricity, MBtu"),
             figure(w.page[0], "Lights, appliances and other electricity, kWh") * kBtuPerKWh * 1e-6, 0.1, "base loads");
        // The oil house's oil in imperial, then US gallons.
        near(figure(w.page[u], u == 1 ? "Oil (gal)" : "Oil (US gal)", 2),
             figure(w.page[0], "Oil (L)", 2) * (u == 1 ? kGal : kUsGal), 0.1, "oil");
    }
}

// The multi-unit building's technical report: its figures come from the
// house document (in the document's units) and from the building's run
// (metric).
TEST_F(ReportUnits, MultiUnitTechnicalReportInEveryUnitSystem) {
    const Written w = write(dir.path, "murb-technical", "--report-of \"" + data("TwoUnit.hse") + "\"",
                            "TwoUnit-murb-technical.htm");
    const std::vector<Case> cases = {
        {"House volume (m3)", "House volume (ft3)", "", kFt3, kFt3, 0.01},
        {"Envelope area (m2)", "Envelope area (ft2)", "", kFt2, kFt2, 0.01},
        {"Leakage area used (cm2)", "Leakage area used (in2)", "", kIn2, kIn2, 0.01},
        {"Anemometer height (m)", "Anemometer height (ft)", "", 1 / 0.3048, 1 / 0.3048, 0.1},
        {"Specified output capacity (kW)", "Specified output capacity (Btu/h)", "", kBtuPerKWh, kBtuPerKWh, 0.01},
        {"Internal gains used (%)", "Internal gains used (%)", "", 1, 1, 0.01},
        {"Auxiliary energy required (MJ)", "Auxiliary energy required (MBtu)", "", kMBtu, kMBtu, 0.01},
        {"Internal gains (MJ)", "Internal gains (MBtu)", "", kMBtu, kMBtu, 0.01},
        {"Daily hot water use of the building (L)", "Daily hot water use of the building (gal)",
         "Daily hot water use of the building (US gal)", kGal, kUsGal, 0.01},
        {"Hot water energy of the building (MJ)", "Hot water energy of the building (MBtu)", "", kMBtu, kMBtu, 0.01},
        {"Design heat loss per volume (W / m3)", "Design heat loss per volume (Btu/h / ft3)", "",
         kBtuPerKWh / 1000 / kFt3, kBtuPerKWh / 1000 / kFt3, 0.01},
    };
    expect_cases(w, cases, "multi-unit technical");
    // The hot water at 55 degrees C is 131 degrees F.
    near(figure(w.page[1], "Hot water temperature (\xC2\xB0" "F)"), 131.0, 0.01, "hot water temperature");
    // The ducts: 1.5 m, 152.4 mm (6 in), RSI 0.7 (R 4.0).
    for (const auto& r : w.page[1])
        if (!r.empty() && r[0].rfind("Supply duct: length", 0) == 0) EXPECT_EQ(r[1], "4.9 / 6.0 / 4.0");
}

// The text comparison: Compare.txt in readable form, the houses named as
// given, gas in cubic feet, oil in imperial then US gallons.
TEST_F(ReportUnits, TextComparisonInEveryUnitSystem) {
    std::map<std::string, double> gas, oil;
    for (const char* u : kUnits) {
        std::string out;
        ASSERT_EQ(run(dir.path, "--compare \"" + data("House1.Hdf") + "\" --house2 \"" + data("OldBrick.Hdf") +
                                    "\" --sections 4,8 --units " + u,
                      &out),
                  0)
            << out;
        const std::string text = coretest::read_file(dir.path / "Compare.txt");
        EXPECT_NE(text.find("File # 1 --> " + data("House1.Hdf")), std::string::npos) << text;
        EXPECT_EQ(text.find(".hse"), std::string::npos) << text;
        // No marker letters, no padded unit labels.
        EXPECT_EQ(text.find("\nsA"), std::string::npos) << text;
        EXPECT_FALSE(std::regex_search(text, std::regex("\\([A-Za-z0-9/ ]*[A-Za-z0-9/] +\\)"))) << text;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex("Natural gas +\\(([^)]+)\\) +([0-9.]+)"))) << text;
        gas[u] = std::stod(m[2]);
        EXPECT_EQ(m[1], std::string(u) == "metric" ? "m3" : "ft3");
        ASSERT_TRUE(std::regex_search(text, m, std::regex("Oil +\\(([^)]+)\\) +[0-9.]+ +([0-9.]+)"))) << text;
        oil[u] = std::stod(m[2]);
        EXPECT_EQ(m[1], std::string(u) == "metric" ? "L" : std::string(u) == "us" ? "US gal" : "gal");
        // The central system's flows with their unit.
        EXPECT_TRUE(std::regex_search(text, std::regex(std::string("Supply flow \\(") +
                                                         (std::string(u) == "metric" ? "L/s" : "cfm") + "\\)")))
            << text;
    }
    near(gas["imperial"], gas["metric"] * kFt3, 0.1, "gas ft3");
    near(gas["us"], gas["metric"] * kFt3, 0.1, "gas ft3 (US)");
    near(oil["imperial"], oil["metric"] * kGal, 0.1, "oil gal");
    near(oil["us"], oil["metric"] * kUsGal, 0.1, "oil US gal");
    // The last calculation's report is not the comparison's.
    EXPECT_FALSE(fs::exists(dir.path / "Browse.Rpt"));
}

// One figure for one thing: the reference house's figures in its full
// report, in the comparison and in --calculate agree within their printed
// rounding.
TEST_F(ReportUnits, OneFigureForOneThingAcrossReports) {
    const std::string house = data("Reference.hdf");
    ASSERT_EQ(run(dir.path, "--report full --report-of \"" + house + "\""), 0);
    const auto full = rows(coretest::read_file(dir.path / "Reports" / "Reference-full.htm"));
    ASSERT_EQ(run(dir.path, "--report comparison --report-of \"" + house + "," + data("OldBrick.Hdf") + "\""), 0);
    const auto cmp = rows(coretest::read_file(dir.path / "Reports" / "Reference-OldBrick-comparison.htm"));
    near(figure(cmp, "Design heat loss, Watts"), figure(full, "Design heat loss (W)"), 1, "design heat loss");
    near(figure(cmp, "Envelope surface area, m2"), figure(full, "Envelope area (m2)"), 0.1, "envelope area");
    near(figure(cmp, "House volume, m3"), figure(full, "House volume (m3)"), 0.1, "house volume");
    near(figure(cmp, "Daily hot water use, L"), figure(full, "Daily hot water use (L)"), 0.1, "hot water");
    const double gas = calculated(dir.path, house, "Natural gas");
    near(figure(cmp, "Natural gas (m3)"), gas, 0.1, "gas of the comparison");
    near(figure(cmp, "Exhaust air change, ach"), figure(full, "Air changes (ach)"), 0.01, "central air changes");
    const double rating = calculated(dir.path, house, "Rating:");
    near(figure(full, "Rating"), std::floor(rating + 0.5), 0, "rating");
    near(figure(cmp, "Rating"), rating, 0.05, "rating of the comparison");
    // The rating report's quantities are the calculation's, rounded to
    // whole units (House1's 4294.0 m3 of gas, OldBrick's 3124.6 L of oil).
    const struct {
        const char *house, *fuel, *stem;
    } fuels[] = {{"House1.Hdf", "Natural gas", "House1"}, {"OldBrick.Hdf", "Oil", "OldBrick"}};
    for (const auto& f : fuels) {
        const fs::path user = dir.path / f.stem;
        ASSERT_EQ(run(user, "--report rating --report-of \"" + data(f.house) + "\""), 0);
        const auto page = rows(coretest::read_file(user / "Reports" / (std::string(f.stem) + "-rating.htm")));
        near(figure(page, f.fuel), calculated(user, data(f.house), f.fuel), 0.5, std::string(f.stem) + " " + f.fuel);
    }
}

// Dates in one form in both languages: year-month-day, never a day/month
// that reads as month/day.
TEST_F(ReportUnits, DatesInOneFormInBothLanguages) {
    const std::regex dayMonth("\\b[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}\\b");
    for (const char* lang : {"en", "fr"}) {
        const fs::path user = dir.path / lang;
        ASSERT_EQ(run(user, std::string("--language ") + lang + " --report full"), 0);
        const std::string full = coretest::read_file(user / "Reports" / "Reference-full.htm");
        EXPECT_NE(full.find("2011-03-09"), std::string::npos) << lang;
        EXPECT_FALSE(std::regex_search(full, dayMonth)) << lang;
        ASSERT_EQ(run(user, std::string("--language ") + lang + " --report murb-technical --report-of \"" +
                                data("TwoUnit.hse") + "\""),
                  0);
        const std::string murb = coretest::read_file(user / "Reports" / "TwoUnit-murb-technical.htm");
        EXPECT_FALSE(std::regex_search(murb, dayMonth)) << lang;
    }
}

// The weather report of a directory station names its province (the
// station's region), in the report's language.
TEST_F(ReportUnits, WeatherReportNamesTheStationsProvince) {
    const struct {
        const char *lang, *station, *province;
    } cases[] = {{"en", "13", "Ontario"}, {"fr", "1", "Colombie-Britannique"}};
    for (const auto& c : cases) {
        const fs::path user = dir.path / c.lang;
        ASSERT_EQ(run(user, std::string("--language ") + c.lang + " --report weather --report-of " + c.station), 0);
        const auto page = rows(coretest::read_file(user / "Reports" / ("weather-" + std::string(c.station) + ".htm")));
        bool found = false;
        for (const auto& r : page)
            if (r.size() == 2 && r[0] == "Province") {
                found = true;
                EXPECT_EQ(r[1], c.province) << c.lang;
            }
        EXPECT_TRUE(found) << c.lang;
    }
}

// A multi-unit building run as one house would give figures of neither its
// units nor the building: the comparison refuses it and writes no report.
TEST_F(ReportUnits, ComparisonRefusesAMultiUnitBuilding) {
    std::string out;
    EXPECT_EQ(run(dir.path, "--report comparison --report-of \"" + data("Reference.hdf") + "," + data("TwoUnit.hse") + "\"",
                  &out),
              1 << 8)
        << out;
    EXPECT_NE(out.find("multi-unit building"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir.path / "Reports" / "Reference-TwoUnit-comparison.htm"));
}

}  // namespace
#endif
