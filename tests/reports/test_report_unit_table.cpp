// Every figure of the technical reports in the unit its label names, in
// every unit system: the full report, the comparison, the multi-unit
// technical report and the text comparison of bundled houses and of an
// imperial wizard house, written in metric, imperial and US units and
// compared row by row.  A figure whose label (or its table's heading) names
// a unit is the metric figure times that unit's factor, worked out by hand
// (1 m2 = 10.7639 ft2, 1 m3 = 35.3147 ft3, 1 m = 3.28084 ft, 1 mm =
// 0.0393701 in, RSI 1 = R 5.67826, 1 W = 3.41214 Btu/h, 1 MJ = 0.000947817
// million Btu, 1 L/s = 2.11888 cfm, 1 cm2 = 0.155 in2, 1 L = 0.219969
// imperial gallons = 0.264172 US gallons, a temperature x 1.8 + 32);
// percentages, air changes and the other figures without a unit are the
// same in every unit system, and US units are imperial but for gallons.
#include "test_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core_test.h"
#include "program_run.h"
#include "unit_pages.h"

#ifdef RUVOVAR_BIN
namespace {
namespace fs = std::filesystem;

const char* const kSystems[3] = {"metric", "imperial", "us"};

using reports_run::data;
using reports_run::run;

using namespace unit_pages;

class ReportUnitTable : public ::testing::Test {
protected:
    coretest::TempDir dir;
    // The imperial wizard house of a bungalow 40 ft x 30 ft with oil
    // heating, on station 13.
    fs::path imperial_wizard_house() {
        const fs::path answers = dir.path / "w1.txt", house = dir.path / "W1.hdf";
        std::string text = coretest::read_file(fs::path(RUVOVAR_SOURCE_DIR) / "data/wizard/bungalow_basement.txt");
        for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
                 {"\ni 4 1\n", "\ni 4 2\n"}, {"\ni 1 1\n", "\ni 1 13\n"}, {"\nr 1 12\n", "\nr 1 40\n"},
                 {"\nr 2 9\n", "\nr 2 30\n"}, {"\ni 11 2\n", "\ni 11 3\n"}}) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        coretest::write_file(answers, text);
        std::string out;
        EXPECT_EQ(run(dir.path / "wizard", "--wizard \"" + answers.string() + "\" --save \"" + house.string() + "\"", &out),
                  0)
            << out;
        return house;
    }
    // The same bungalow described in metres (40 ft = 12.192 m, 30 ft =
    // 9.144 m), on station 13 with oil heating.
    fs::path metric_twin_house() {
        std::string text = coretest::read_file(fs::path(RUVOVAR_SOURCE_DIR) / "data/wizard/bungalow_basement.txt");
        for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
                 {"\ni 1 1\n", "\ni 1 13\n"}, {"\nr 1 12\n", "\nr 1 12.192\n"}, {"\nr 2 9\n", "\nr 2 9.144\n"},
                 {"\ni 11 2\n", "\ni 11 3\n"}})
            text.replace(text.find(from), from.size(), to);
        coretest::write_file(dir.path / "twin.txt", text);
        const fs::path twin = dir.path / "Twin.hdf";
        std::string out;
        EXPECT_EQ(run(dir.path / "twin", "--wizard \"" + (dir.path / "twin.txt").string() + "\" --save \"" + twin.string() + "\"", &out), 0)
            << out;
        return twin;
    }
};

// The first row of a page whose label starts with `label`; null when none.
const std::vector<std::string>* row_starting(const Page& page, const std::string& label) {
    for (const auto& r : page)
        if (!r.empty() && r[0].rfind(label, 0) == 0) return &r;
    return nullptr;
}

// The heating season's lowest month of a comparison (its natural and total
// air changes) is a month of the full report's monthly table: that month's
// two figures, and no month of the shortest heating season (November to
// March, in every house's season) has fewer total air changes.
void expect_lowest_month_of_table(const Page& full, double natural, double total, const std::string& what) {
    SCOPED_TRACE(what);
    std::size_t head = full.size();
    for (std::size_t r = 0; r < full.size(); ++r)
        if (full[r].size() == 7 && full[r][4] == "Natural air changes (ach)" && full[r][5] == "Total air changes (ach)")
            head = r;
    ASSERT_LT(head, full.size()) << "no monthly table of air changes";
    bool found = false;
    for (std::size_t r = head + 1; r < head + 13 && r < full.size(); ++r) {
        const auto& row = full[r];
        ASSERT_EQ(row.size(), 7u);
        const double n = std::strtod(row[4].c_str(), nullptr), t = std::strtod(row[5].c_str(), nullptr);
        if (std::fabs(n - natural) <= 0.0015 && std::fabs(t - total) <= 0.0015) found = true;
        for (const char* m : {"Nov", "Dec", "Jan", "Feb", "Mar"})
            if (row[0] == m) EXPECT_LE(total, t + 0.0015) << m << " has fewer air changes";
    }
    EXPECT_TRUE(found) << "no month of " << natural << " and " << total << " air changes";
}

TEST_F(ReportUnitTable, EveryFigureRowInTheUnitItsLabelNames) {
    const std::string w1 = imperial_wizard_house().string(), twin = metric_twin_house().string();
    struct Job {
        std::string name, args, file;
        bool text;
    };
    std::vector<Job> jobs;
    for (const std::string& house : {data("House1.Hdf"), data("RptTest.Hdf"), w1}) {
        const std::string stem = fs::path(house).stem().string();
        jobs.push_back({stem + " full", "--report full --report-of \"" + house + "\"", stem + "-full.htm", false});
    }
    jobs.push_back({"comparison", "--report comparison --report-of \"" + data("House1.Hdf") + "," +
                                      data("RptTest.Hdf") + "," + w1 + "," + twin + "\"",
                    "House1-RptTest-W1-Twin-comparison.htm", false});
    jobs.push_back({"murb-technical", "--report murb-technical --report-of \"" + data("TwoUnit.hse") + "\"",
                    "TwoUnit-murb-technical.htm", false});
    jobs.push_back({"text comparison", "--compare \"" + data("House1.Hdf") + "\" --house2 \"" + data("RptTest.Hdf") + "\"",
                    "Compare.txt", true});
    jobs.push_back({"text comparison W1", "--compare \"" + w1 + "\" --house2 \"" + data("House1.Hdf") + "\"",
                    "Compare.txt", true});
    // Every run in a user folder of its own, side by side; the metric twin's
    // full report once.
    auto twinFull = std::async(std::launch::async, [&] {
        return run(dir.path / "twinfull", "--report full --report-of \"" + twin + "\"");
    });
    std::vector<std::future<std::pair<int, std::string>>> runs;
    for (std::size_t j = 0; j < jobs.size(); ++j)
        for (int u = 0; u < 3; ++u) {
            const fs::path user = dir.path / ("j" + std::to_string(j)) / kSystems[u];
            const std::string args = jobs[j].args + " --units " + kSystems[u];
            runs.push_back(std::async(std::launch::async, [user, args] {
                std::string out;
                const int rc = run(user, args, &out);
                return std::make_pair(rc, out);
            }));
        }
    Checked checked;
    std::vector<Page> metric(jobs.size());
    std::vector<std::vector<Page>> all(jobs.size());
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        Page pages[3];
        bool written = true;
        for (int u = 0; u < 3; ++u) {
            const auto [rc, out] = runs[j * 3 + u].get();
            EXPECT_EQ(rc, 0) << jobs[j].name << " " << kSystems[u] << ": " << out;
            const fs::path user = dir.path / ("j" + std::to_string(j)) / kSystems[u];
            const fs::path file = jobs[j].text ? user / jobs[j].file : user / "Reports" / jobs[j].file;
            const std::string text = coretest::read_file(file);
            pages[u] = jobs[j].text ? text_rows(text) : html_rows(text);
            written = written && !pages[u].empty();
        }
        ASSERT_TRUE(written) << jobs[j].name;
        metric[j] = pages[0];
        all[j] = {pages[0], pages[1], pages[2]};
        SCOPED_TRACE(jobs[j].name);
        const int before = checked.figures;
        compare_pages(pages, jobs[j].name, checked);
        EXPECT_GT(checked.figures - before, 40) << "too few figures compared";
    }
    // The comparison's component rows are the full report's, house by
    // house: its heat loss by component (in the order the full report's
    // zones give them) against the full report's heat loss column.
    for (std::size_t house = 0; house < 3; ++house) {
        SCOPED_TRACE(jobs[house].name);
        std::multimap<std::string, double> full;
        std::map<std::string, int> taken;
        bool component = false;
        for (const auto& r : metric[house]) {
            if (r.size() == 6 && r[4] == "Heat loss (MJ)") component = true;
            else if (r.size() != 6 && r.size() != 3) component = false;
            else if (component && r.size() == 6) full.emplace(r[0], std::strtod(r[4].c_str(), nullptr));
        }
        int compared = 0;
        for (const auto& r : metric[3]) {
            if (!r.empty() && r[0] == "#title" && r.size() > 1 && r[1] != "Annual heat loss by component" && compared)
                break;
            if (r.size() < 2 + house || !full.count(r[0])) continue;
            auto it = full.lower_bound(r[0]);
            for (int k = taken[r[0]]++; k > 0 && it != full.end() && it->first == r[0]; --k) ++it;
            if (it == full.end() || it->first != r[0]) continue;
            EXPECT_NEAR(std::strtod(r[1 + house].c_str(), nullptr), it->second, 0.06 + it->second * 1e-4) << r[0];
            ++compared;
        }
        EXPECT_GE(compared, 6) << "too few component rows compared";
    }

    // The rows of several figures in one cell, which the comparison above
    // leaves: the ducts of the report-test house, 3.0 m long, 152.4 mm
    // across, RSI 0.7, are 3.0 x 3.28084 = 9.84 ft, 152.4 x 0.0393701 = 6.00
    // in and 0.7 x 5.67826 = R 3.97; and a window code's effective
    // resistance, RSI in metric and R (the RSI x 5.67826) in the other two.
    const char* const ducts[3] = {"3.0 / 152.4 / 0.7", "9.8 / 6.0 / 4.0", "9.8 / 6.0 / 4.0"};
    const char* const ductUnits[3] = {"(m), diameter (mm), insulation (RSI)", "(ft), diameter (in), insulation (R)",
                                      "(ft), diameter (in), insulation (R)"};
    for (int u = 0; u < 3; ++u)
        for (const char* duct : {"Supply duct: length ", "Exhaust duct: length "}) {
            const auto* row = row_starting(all[1][u], duct);
            ASSERT_NE(row, nullptr) << kSystems[u] << " " << duct;
            ASSERT_EQ(row->size(), 2u);
            EXPECT_EQ((*row)[0], std::string(duct) + ductUnits[u]);
            EXPECT_EQ((*row)[1], ducts[u]) << kSystems[u] << " " << duct;
        }
    int windowCodes = 0;
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t r = 0; r < all[j][0].size(); ++r) {
            const std::string& cell = all[j][0][r].back();
            const std::size_t at = cell.find(", Eff. RSI= ");
            if (at == std::string::npos) continue;
            const double rsi = std::strtod(cell.c_str() + at + 12, nullptr);
            for (int u = 1; u < 3; ++u) {
                const std::string& other = all[j][u][r].back();
                const std::size_t o = other.find(", Eff. R= ");
                ASSERT_NE(o, std::string::npos) << kSystems[u] << ": " << other;
                EXPECT_NEAR(std::strtod(other.c_str() + o + 10, nullptr), rsi * 5.67826, 0.005 + 0.005 * 5.67826)
                    << other;
            }
            ++windowCodes;
        }
    EXPECT_GE(windowCodes, 3) << "too few window codes compared";

    // The comparison's heating season's lowest month is the full report's
    // monthly table's, for each of its houses (House1, RptTest, W1 in feet
    // and its twin in metres), in every unit system; the text comparison's
    // figures and its central system's air changes are the HTML
    // comparison's (RptTest's heat-recovery ventilator supplies 60 L/s,
    // 0.46 air changes).
    ASSERT_EQ(twinFull.get(), 0);
    const Page twinPage = html_rows(coretest::read_file(dir.path / "twinfull" / "Reports" / "Twin-full.htm"));
    const Page* fullOf[4] = {&metric[0], &metric[1], &metric[2], &twinPage};
    auto figures = [](const Page& page, const std::string& label) {
        const auto* row = row_starting(page, label);
        std::vector<double> v;
        if (row)
            for (std::size_t c = 1; c < row->size(); ++c) v.push_back(std::strtod((*row)[c].c_str(), nullptr));
        return v;
    };
    for (int u = 0; u < 3; ++u) {
        const std::vector<double> natural = figures(all[3][u], "Natural air changes, heating season's lowest month"),
                                  total = figures(all[3][u], "Total air changes, heating season's lowest month");
        ASSERT_EQ(natural.size(), 4u) << kSystems[u];
        ASSERT_EQ(total.size(), 4u) << kSystems[u];
        for (int h = 0; h < 4; ++h)
            expect_lowest_month_of_table(*fullOf[h], natural[h], total[h],
                                         std::string(kSystems[u]) + " house " + std::to_string(h + 1));
    }
    const std::vector<double> natural = figures(metric[3], "Natural air changes, heating season's lowest month"),
                              total = figures(metric[3], "Total air changes, heating season's lowest month"),
                              central = figures(metric[3], "Mechanical ventilation, ach");
    ASSERT_EQ(central.size(), 4u);
    EXPECT_NEAR(central[1], 60 * 3.6 / 419.6, 0.0015) << "RptTest's 60 L/s over 419.6 m3";
    // Text comparison 1: House1 and RptTest; 2: W1 and House1.
    const int columns[2][2] = {{0, 1}, {2, 0}};
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(jobs[5 + t].name);
        const Page& text = metric[5 + t];
        const std::vector<double> n = figures(text, "Natural ach, lowest month"), x = figures(text, "Total ach, lowest month"),
                                  c = figures(text, "Air changes, ventilation");
        ASSERT_EQ(n.size(), 2u);
        ASSERT_EQ(x.size(), 2u);
        ASSERT_EQ(c.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(n[k], natural[columns[t][k]], 0.0015);
            EXPECT_NEAR(x[k], total[columns[t][k]], 0.0015);
            EXPECT_NEAR(c[k], central[columns[t][k]], 0.0015);
        }
    }
}

// --calculate of an imperial house says its total energy in GJ: the
// figure of its standard export and of its metric twin (the same bungalow
// described in metres) within 0.1 %.
TEST_F(ReportUnitTable, CalculateOfAnImperialHouseTellsItsTotalInGJ) {
    const fs::path w1 = imperial_wizard_house(), twin = metric_twin_house();
    ASSERT_TRUE(fs::exists(twin));
    std::string text;
    auto total = [&](const fs::path& house) {
        std::string out;
        EXPECT_EQ(run(dir.path / "calc", "--calculate \"" + house.string() + "\"", &out), 0) << out;
        const std::size_t at = out.find("Total energy:");
        EXPECT_NE(at, std::string::npos) << out;
        const std::size_t gj = out.find(" GJ", at);
        EXPECT_NE(gj, std::string::npos) << out;
        return at == std::string::npos ? NAN : std::strtod(out.c_str() + at + 13, nullptr);
    };
    const double imperial = total(w1), metric = total(twin);
    EXPECT_NEAR(imperial, metric, metric * 1e-3);
    // The standard export's TotalEnergyGJ column.
    std::string out;
    ASSERT_EQ(run(dir.path / "export", "--export standard --export-house \"" + w1.string() + "\"", &out), 0) << out;
    std::istringstream tsv(coretest::read_file(dir.path / "export" / "W1.TSV"));
    std::string head, row;
    std::getline(tsv, head);
    std::getline(tsv, row);
    std::vector<std::string> names, values;
    for (std::istringstream h(head); std::getline(h, text, '\t');) names.push_back(text);
    for (std::istringstream v(row); std::getline(v, text, '\t');) values.push_back(text);
    const auto it = std::find(names.begin(), names.end(), "TotalEnergyGJ");
    ASSERT_NE(it, names.end()) << head;
    ASSERT_LT(std::size_t(it - names.begin()), values.size());
    EXPECT_NEAR(imperial, std::strtod(values[std::size_t(it - names.begin())].c_str(), nullptr), imperial * 1e-3);
}

// The cooling electricity of one house (the report-test house, which has
// an air conditioner with a crankcase heater) told alike everywhere: the
// full report's cooling table adds up month by month (the air conditioner
// with its crankcase heater, the indoor fan and the ventilation make the
// total), the annual summary's electricity of cooling is the unit's and the
// cooling-season fans' and equals the table's unit figure plus the fans,
// and the text comparison and the text report give the same figures.
TEST_F(ReportUnitTable, CoolingElectricityFiguresAddUpAndAgree) {
    const std::string house = data("RptTest.Hdf");
    ASSERT_EQ(run(dir.path / "full", "--report full --report-of \"" + house + "\""), 0);
    const Page full = html_rows(coretest::read_file(dir.path / "full" / "Reports" / "RptTest-full.htm"));
    auto num = [](const std::string& s) { return std::strtod(s.c_str(), nullptr); };
    // The table: Month, sensible, latent, unit, indoor fan, ventilation,
    // total, COP, humidity.
    std::size_t head = full.size();
    for (std::size_t r = 0; r < full.size(); ++r)
        if (full[r].size() == 9 && full[r][3] == "Air conditioner with crankcase heater (kWh)") head = r;
    ASSERT_LT(head, full.size()) << "no cooling table";
    EXPECT_EQ(full[head][4], "Indoor fan (kWh)");
    EXPECT_EQ(full[head][6], "Total electricity (kWh)");
    double unitSum = 0, year[9] = {};
    int months = 0, idle = 0;
    for (std::size_t r = head + 1; r < full.size() && full[r].size() == 9; ++r) {
        const auto& row = full[r];
        SCOPED_TRACE(row[0]);
        EXPECT_NEAR(num(row[3]) + num(row[4]) + num(row[5]), num(row[6]), 0.16);
        if (row[0] == "Year") {
            for (int c = 1; c < 9; ++c) year[c] = num(row[c]);
            continue;
        }
        ++months;
        unitSum += num(row[3]);
        // A month of the cooling season without a load: the crankcase
        // heater alone (a 744-hour month of it is tens of kWh).
        if (num(row[1]) == 0 && num(row[3]) > 1) ++idle;
    }
    EXPECT_EQ(months, 12);
    EXPECT_GT(idle, 0) << "the house's crankcase heater shows in no idle month";
    EXPECT_NEAR(unitSum, year[3], 0.6);
    std::map<std::string, double> summary;
    for (const auto& r : full)
        if (r.size() == 2) summary[r[0]] = num(r[1]);
    const double unit = summary["Air conditioner with crankcase heater (kWh)"],
                 fans = summary["Fans while cooling (kWh)"],
                 all = summary["Electricity used for cooling, these two (kWh)"];
    EXPECT_GT(unit, 100);
    EXPECT_NEAR(unit, year[3], 0.06 + unit * 1e-4) << "the summary's unit figure is the table's";
    EXPECT_GT(fans, year[4] - 0.06) << "the fans while cooling hold the indoor fan";
    EXPECT_NEAR(unit + fans, all, 0.02);
    // The note under the table names what its total leaves out: the fans
    // other than the indoor fan while cooling, the summary's electricity of
    // cooling less the table's year (1061.19 - 993.3 = 67.9 kWh), and the
    // summary's figure they make up.
    const std::string note = "the other fans while cooling, ";
    std::string noteText;
    for (const auto& r : full)
        if (r.size() == 2 && r[0] == "#note" && r[1].find(note) != std::string::npos) noteText = r[1];
    ASSERT_FALSE(noteText.empty()) << "no note under the cooling table";
    const double other = std::strtod(noteText.c_str() + noteText.find(note) + note.size(), nullptr);
    EXPECT_NEAR(other, all - year[6], 0.1);
    EXPECT_GT(other, 1) << "the ventilation's share while cooling";
    const std::string uses = "cooling uses ";
    ASSERT_NE(noteText.find(uses), std::string::npos) << noteText;
    EXPECT_NEAR(std::strtod(noteText.c_str() + noteText.find(uses) + uses.size(), nullptr), all, 0.06);

    // The text comparison and the text report of the same house.
    ASSERT_EQ(run(dir.path / "cmp", "--compare \"" + house + "\" --house2 \"" + data("House1.Hdf") + "\""), 0);
    std::map<std::string, double> cmp;
    for (const auto& r : text_rows(coretest::read_file(dir.path / "cmp" / "Compare.txt")))
        if (r.size() == 3 && r[0][0] != '#') cmp[r[0]] = num(r[1]);
    EXPECT_NEAR(cmp["A/C and crankcase (kWh)"], year[3], 0.06 + unit * 1e-4);
    EXPECT_NEAR(cmp["Indoor fan energy (kWh)"], year[4], 0.06);
    EXPECT_NEAR(cmp["A/C unit total (kWh)"], year[6], 0.06 + year[6] * 1e-4);
    EXPECT_NEAR(cmp["Cooling elec. with fans (kWh)"], all, 0.06 + all * 1e-4);

    // The text report's cooling line says the same electricity, and in
    // French names its months in French.
    std::string out;
    ASSERT_EQ(run(dir.path / "text", "--calculate \"" + house + "\" --report", &out), 0) << out;
    const std::string text = coretest::read_file(dir.path / "text" / "Browse.Rpt");
    const std::size_t at = text.find("cooling elec. with fans");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NEAR(std::strtod(text.c_str() + at + 23, nullptr), all, 0.06 + all * 1e-4);
    ASSERT_EQ(run(dir.path / "texte", "--language fr --calculate \"" + house + "\" --report", &out), 0) << out;
    const std::string texte = coretest::read_file(dir.path / "texte" / "Browse.Rpt");
    EXPECT_NE(texte.find("mois de calcul juil.,"), std::string::npos) << texte;
    EXPECT_NE(texte.find("saison janv. \xC3\xA0 d\xC3\xA9" "c."), std::string::npos) << texte;
}

// A French page gives the English page's figures, each with the decimal
// comma its language's texts write (a window code's "(2,79)" and the
// leakage rate a row below alike), and names its months from the one list
// of the language's month abbreviations: the full report of the
// report-test house, row by row, figure by figure.
TEST_F(ReportUnitTable, FrenchPageGivesTheEnglishFiguresWithItsDecimalSign) {
    const std::string house = data("RptTest.Hdf");
    Page pages[2];
    const char* const languages[2] = {"en", "fr"};
    for (int l = 0; l < 2; ++l) {
        const fs::path user = dir.path / languages[l];
        ASSERT_EQ(run(user, std::string("--language ") + languages[l] + " --report full --report-of \"" + house + "\""), 0);
        pages[l] = html_rows(coretest::read_file(user / "Reports" / "RptTest-full.htm"));
    }
    ASSERT_EQ(pages[1].size(), pages[0].size());
    // The language's month abbreviations (list 19152 of its texts).
    std::vector<std::string> months;
    {
        std::istringstream in(coretest::read_file(fs::path(RUVOVAR_SOURCE_DIR) / "data/texts/plot.fr.txt"));
        bool list = false;
        for (std::string line; std::getline(in, line) && months.size() < 12;) {
            if (line.rfind("@list 19152", 0) == 0) list = true;
            else if (list && line.rfind("|", 0) == 0) months.push_back(line.substr(1));
        }
    }
    ASSERT_EQ(months.size(), 12u);
    const char* const english[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::regex point("[0-9]\\.[0-9]"), number("-?[0-9]+([.,][0-9]+)?");
    auto numbers = [&](const std::string& cell) {
        std::vector<std::string> out;
        for (auto m = std::sregex_iterator(cell.begin(), cell.end(), number); m != std::sregex_iterator(); ++m)
            out.push_back(m->str());
        return out;
    };
    int figures = 0, monthCells = 0;
    for (std::size_t r = 0; r < pages[0].size(); ++r) {
        const auto &en = pages[0][r], &fr = pages[1][r];
        ASSERT_EQ(fr.size(), en.size()) << "row " << r << ": " << en[0] << " / " << fr[0];
        for (std::size_t c = 0; c < en.size(); ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + " '" + en[0] + "' cell " + en[c] + " / " + fr[c]);
            EXPECT_FALSE(std::regex_search(fr[c], point)) << "a decimal point on the French page";
            for (int m = 0; m < 12; ++m)
                if (en[c] == english[m]) {
                    EXPECT_EQ(fr[c], months[std::size_t(m)]);
                    ++monthCells;
                }
            const std::vector<std::string> a = numbers(en[c]), b = numbers(fr[c]);
            if (a.size() != b.size()) continue;  // a text of other words
            for (std::size_t k = 0; k < a.size(); ++k) {
                std::string want = a[k];
                for (char& ch : want)
                    if (ch == '.') ch = ',';
                EXPECT_EQ(b[k], want);
                ++figures;
            }
        }
    }
    EXPECT_GT(figures, 800);
    EXPECT_GE(monthCells, 12 * 5);
}

// The French text comparison is French from its heading on: its heading,
// its houses' labels (each before the path the user gave) and its column
// titles; the English one keeps "COMPARE" and "File # 1".
TEST_F(ReportUnitTable, FrenchTextComparisonNamesItsHousesInFrench) {
    const std::string a = data("RptTest.Hdf"), b = data("House1.Hdf");
    struct Case {
        const char *language, *heading, *first, *second, *columns;
    };
    for (const Case& c : {Case{"en", "COMPARE", "\nFile # 1 --> ", "\nFile # 2 --> ", "File # 1  File # 2"},
                          Case{"fr", "COMPARAISON", "\nMaison 1 --> ", "\nMaison 2 --> ", "Maison 1  Maison 2"}}) {
        SCOPED_TRACE(c.language);
        const fs::path user = dir.path / c.language;
        ASSERT_EQ(run(user, std::string("--language ") + c.language + " --compare \"" + a + "\" --house2 \"" + b + "\""), 0);
        const std::string text = coretest::read_file(user / "Compare.txt");
        EXPECT_EQ(text.substr(0, text.find('\n')), c.heading);
        EXPECT_NE(text.find(std::string(c.first) + a + "\n"), std::string::npos) << text.substr(0, 400);
        EXPECT_NE(text.find(std::string(c.second) + b + "\n"), std::string::npos) << text.substr(0, 400);
        EXPECT_NE(text.find(c.columns), std::string::npos) << text.substr(0, 400);
    }
}

// The multi-unit reports of TwoUnit tell one figure for one thing.  The
// rating report's design heat load of a unit is the technical report's
// room load of the unit plus that of the foundation under it (unit A sits
// on Foundation - 1, unit B on none); its hot water use and base loads are
// the unit's own, below the building's figures of the technical report
// (which add the building's own use to the units').  `--room-loads`
// calculates the building unit by unit as the reports do: the loss of each
// room and foundation is the technical report's.
TEST_F(ReportUnitTable, MultiUnitReportsAndRoomLoadsAgree) {
    const std::string house = data("TwoUnit.hse");
    ASSERT_EQ(run(dir.path / "tech", "--report murb-technical --report-of \"" + house + "\""), 0);
    ASSERT_EQ(run(dir.path / "rating", "--report rating-murb --report-of \"" + house + "\""), 0);
    ASSERT_EQ(run(dir.path / "rooms", "--room-loads \"" + house + "\""), 0);
    const Page tech = html_rows(coretest::read_file(dir.path / "tech" / "Reports" / "TwoUnit-murb-technical.htm"));
    const Page rating = html_rows(coretest::read_file(dir.path / "rating" / "Reports" / "TwoUnit-rating-murb.htm"));
    auto num = [](const std::string& s) { return std::strtod(s.c_str(), nullptr); };

    // The technical report's room table: name, area, heat loss, ...
    std::map<std::string, double> roomLoss;
    double buildingWater = 0, buildingElectricity = 0;
    for (const auto& row : tech) {
        if (row.size() == 6 && (row[0] == "Unit A" || row[0] == "Unit B" || row[0] == "Foundation - 1") &&
            !roomLoss.count(row[0]))
            roomLoss[row[0]] = num(row[2]);
        if (row.size() == 2 && row[0] == "Daily hot water use of the building (L)") buildingWater = num(row[1]);
        if (row.size() >= 7 && row[0] == "Electricity" && row[1] == "kWh") buildingElectricity = num(row[5]);
    }
    ASSERT_EQ(roomLoss.size(), 3u);
    ASSERT_GT(buildingWater, 0);
    ASSERT_GT(buildingElectricity, 0);

    // The rating report's unit blocks, in the order of the units.
    std::vector<double> heatKW, water, electricityMJ;
    bool baseloads = false;
    for (const auto& row : rating) {
        if (row.size() == 2 && row[0] == "Design heat load of the unit and the foundation under it (kW)")
            heatKW.push_back(num(row[1]));
        if (row.size() == 2 && row[0] == "Hot water use of the unit (L/day)") water.push_back(num(row[1]));
        if (row.size() == 2 && row[0] == "#sub") baseloads = row[1] == "Base loads of the unit (MJ)";
        if (baseloads && row.size() == 2 && row[0] == "Electricity") electricityMJ.push_back(num(row[1]));
    }
    ASSERT_EQ(heatKW.size(), 2u);
    ASSERT_EQ(water.size(), 2u);
    ASSERT_EQ(electricityMJ.size(), 2u);
    // kW to two places: within 5 W and the rounding of the watts.
    EXPECT_NEAR(heatKW[0] * 1000, roomLoss["Unit A"] + roomLoss["Foundation - 1"], 6);
    EXPECT_NEAR(heatKW[1] * 1000, roomLoss["Unit B"], 6);
    EXPECT_LT(water[0] + water[1], buildingWater);
    // MJ to kWh: 3.6 MJ a kWh.
    EXPECT_LT((electricityMJ[0] + electricityMJ[1]) / 3.6, buildingElectricity);

    // --room-loads: the same rooms and foundations with the same losses.
    std::istringstream lines(coretest::read_file(dir.path / "rooms" / "QORRoomLoads.txt"));
    std::string line;
    std::getline(lines, line);  // headings
    std::vector<std::string> names;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::stringstream cs(line);
        for (std::string c; std::getline(cs, c, '\t');) cells.push_back(c);
        ASSERT_EQ(cells.size(), 4u) << line;
        names.push_back(cells[1]);
        ASSERT_TRUE(roomLoss.count(cells[1])) << line;
        EXPECT_EQ(num(cells[2]), roomLoss[cells[1]]) << line;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Foundation - 1", "Unit A", "Unit B"}));
}


// Every fuel once as space heating and once as hot water (electricity,
// natural gas, oil, propane and each of the four kinds of wood), in the
// wizard's row house: the full report of each house and the comparison of
// them, in metric, imperial and US units, give each fuel's quantity in the
// unit its label names (wood in cords in every system), and the
// comparison's quantity of each house is its full report's.
TEST_F(ReportUnitTable, EveryFuelInTheUnitOfEachSystem) {
    struct FuelHouse {
        const char* name;
        int heat, heatWood, water, waterWood;
    };
    const FuelHouse houses[] = {{"Electric", 1, 0, 1, 0},   {"OilWood1", 3, 0, 5, 1},   {"PropaneWood2", 4, 0, 5, 2},
                                {"Wood1Oil", 5, 1, 3, 0},   {"Wood2Propane", 5, 2, 4, 0}, {"Wood3Wood4", 5, 3, 5, 4},
                                {"Wood4Gas", 5, 4, 2, 0},   {"GasWood3", 2, 0, 5, 3}};
    const std::string row = coretest::read_file(fs::path(RUVOVAR_SOURCE_DIR) / "data/wizard/row_house_crawl.txt");
    std::vector<std::string> paths;
    std::vector<std::future<int>> builds;
    for (const FuelHouse& h : houses) {
        std::string text = row;
        for (const auto& [key, v] : {std::pair<std::string, int>{"i 11", h.heat}, {"i 13", h.water}}) {
            const std::size_t at = text.find("\n" + key + " ");
            ASSERT_NE(at, std::string::npos) << key;
            text.replace(at + 1, text.find('\n', at + 1) - at - 1, key + " " + std::to_string(v));
        }
        if (h.heatWood) text += "i 27 " + std::to_string(h.heatWood) + "\n";
        if (h.waterWood) text += "i 28 " + std::to_string(h.waterWood) + "\n";
        const fs::path answers = dir.path / (std::string(h.name) + ".txt"), house = dir.path / (std::string(h.name) + ".hdf");
        coretest::write_file(answers, text);
        paths.push_back(house.string());
        builds.push_back(std::async(std::launch::async, [=, this] {
            return run(dir.path / ("b-" + std::string(h.name)),
                       "--wizard \"" + answers.string() + "\" --save \"" + house.string() + "\"");
        }));
    }
    for (auto& b : builds) ASSERT_EQ(b.get(), 0);
    struct Job {
        std::string name, args, file;
    };
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < std::size(houses); ++i)
        jobs.push_back({std::string(houses[i].name) + " full", "--report full --report-of \"" + paths[i] + "\"",
                        std::string(houses[i].name) + "-full.htm"});
    for (std::size_t first : {0, 4})
        jobs.push_back({"comparison " + std::to_string(first),
                        "--report comparison --report-of \"" + paths[first] + "," + paths[first + 1] + "," +
                            paths[first + 2] + "," + paths[first + 3] + "\"",
                        std::string(houses[first].name) + "-" + houses[first + 1].name + "-" + houses[first + 2].name +
                            "-" + houses[first + 3].name + "-comparison.htm"});
    std::vector<std::future<std::pair<int, std::string>>> runs;
    for (std::size_t j = 0; j < jobs.size(); ++j)
        for (int u = 0; u < 3; ++u) {
            const fs::path user = dir.path / ("f" + std::to_string(j)) / kSystems[u];
            const std::string args = jobs[j].args + " --units " + kSystems[u];
            runs.push_back(std::async(std::launch::async, [user, args] {
                std::string out;
                const int rc = run(user, args, &out);
                return std::make_pair(rc, out);
            }));
        }
    // The annual fuel quantities of each page: by fuel and unit, one figure
    // a house.
    auto fuel_rows = [](const Page& page) {
        std::map<std::string, std::vector<double>> out;
        static const std::regex fuel("(Electricity|Natural gas|Oil|Propane|Wood) \\((.*)\\)");
        for (const auto& r : page) {
            std::smatch m;
            if (r.size() < 2 || !std::regex_match(r[0], m, fuel)) continue;
            std::vector<double> v;
            for (std::size_t c = 1; c < r.size(); ++c) v.push_back(std::strtod(r[c].c_str(), nullptr));
            out.emplace(m[1], v);
        }
        return out;
    };
    Checked checked;
    std::vector<std::array<Page, 3>> pages(jobs.size());
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        for (int u = 0; u < 3; ++u) {
            const auto [rc, out] = runs[j * 3 + u].get();
            ASSERT_EQ(rc, 0) << jobs[j].name << " " << kSystems[u] << ": " << out;
            pages[j][std::size_t(u)] =
                html_rows(coretest::read_file(dir.path / ("f" + std::to_string(j)) / kSystems[u] / "Reports" / jobs[j].file));
            ASSERT_FALSE(pages[j][std::size_t(u)].empty()) << jobs[j].name;
        }
        SCOPED_TRACE(jobs[j].name);
        const Page three[3] = {pages[j][0], pages[j][1], pages[j][2]};
        compare_pages(three, jobs[j].name, checked);
    }
    // Each house's two fuels in the metric comparison, the quantity of its
    // metric full report's fuel table (fuel, unit, four end uses, total:
    // the last figure); the other systems' pages are the metric ones by
    // the unit table.
    const char* const fuelName[6] = {"", "Electricity", "Natural gas", "Oil", "Propane", "Wood"};
    int compared = 0;
    for (std::size_t c = 0; c < 2; ++c)
        for (int u = 0; u < 1; ++u) {
            const auto comparison = fuel_rows(pages[std::size(houses) + c][std::size_t(u)]);
            for (std::size_t k = 0; k < 4; ++k) {
                const std::size_t h = c * 4 + k;
                SCOPED_TRACE(std::string(houses[h].name) + " in " + kSystems[u]);
                for (int f : {houses[h].heat, houses[h].water}) {
                    const auto it = comparison.find(fuelName[f]);
                    ASSERT_NE(it, comparison.end()) << fuelName[f];
                    ASSERT_GT(it->second.size(), k);
                    EXPECT_GT(it->second[k], 0) << fuelName[f];
                    // The full report's row of that fuel: its total.
                    for (const auto& r : pages[h][std::size_t(u)])
                        if (r.size() == 7 && r[0] == fuelName[f]) {
                            EXPECT_NEAR(std::strtod(r[6].c_str(), nullptr), it->second[k], 0.06 + 1e-3 * it->second[k])
                                << fuelName[f];
                            ++compared;
                        }
                }
            }
        }
    EXPECT_EQ(compared, 8 * 2) << "a fuel row missing";
}

}  // namespace
#endif
