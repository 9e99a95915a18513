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
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core_test.h"
#include "program_run.h"

#ifdef RUVOVAR_BIN
namespace {
namespace fs = std::filesystem;

const char* const kSystems[3] = {"metric", "imperial", "us"};

using reports_run::data;
using reports_run::run;

// A metric unit and the imperial and US units a label names in its place,
// with the factors from the metric figure.
struct Unit {
    const char* metric;
    const char* imperial;
    const char* us;
    double factor, usFactor;
    bool temperature;
};
const Unit kUnitTable[] = {
    {"m2", "ft2", "ft2", 10.7639, 10.7639, false},
    {"m3", "ft3", "ft3", 35.3147, 35.3147, false},
    {"m3", "MCF", "MCF", 0.0353147, 0.0353147, false},
    {"m", "ft", "ft", 3.28084, 3.28084, false},
    {"mm", "in", "in", 0.0393701, 0.0393701, false},
    {"RSI", "R", "R", 5.67826, 5.67826, false},
    {"W", "Btu/h", "Btu/h", 3.41214, 3.41214, false},
    {"Watts", "Btu/h", "Btu/h", 3.41214, 3.41214, false},
    {"kW", "Btu/h", "Btu/h", 3412.14, 3412.14, false},
    {"MJ", "MBtu", "MBtu", 0.000947817, 0.000947817, false},
    {"MJ", "Mil. Btu", "Mil. Btu", 0.000947817, 0.000947817, false},
    {"GJ", "MBtu", "MBtu", 0.947817, 0.947817, false},
    {"kWh", "Mil. Btu", "Mil. Btu", 0.00341214, 0.00341214, false},
    {"kWh", "MBtu", "MBtu", 0.00341214, 0.00341214, false},
    {"L/s", "cfm", "cfm", 2.11888, 2.11888, false},
    {"cm2", "in2", "in2", 0.155, 0.155, false},
    {"cm2/m2", "in2/ft2", "in2/ft2", 0.155 / 10.7639, 0.155 / 10.7639, false},
    {"W / m3", "Btu/h / ft3", "Btu/h / ft3", 3.41214 / 35.3147, 3.41214 / 35.3147, false},
    {"L", "gal", "US gal", 0.219969, 0.264172, false},
    {"Litres", "Imp. Gal", "US Gal", 0.219969, 0.264172, false},
    {"\xC2\xB0" "C", "\xC2\xB0" "F", "\xC2\xB0" "F", 1.8, 1.8, true},
    {"deg C", "deg F", "deg F", 1.8, 1.8, true},
};
// The conversion from metric unit `m` to unit `x` of unit system u (1
// imperial, 2 US); null when the table has none.  `known` tells whether
// the table knows `m` at all.
const Unit* unit_of(const std::string& m, const std::string& x, int u, bool& known) {
    known = false;
    for (const Unit& k : kUnitTable)
        if (m == k.metric) {
            known = true;
            if (x == (u == 1 ? k.imperial : k.us)) return &k;
        }
    return nullptr;
}

// Whether a text is a unit of the table (or one named alike everywhere).
bool is_unit(const std::string& t) {
    for (const Unit& k : kUnitTable)
        if (t == k.metric || t == k.imperial || t == k.us) return true;
    for (const char* same : {"%", "ach", "Pa", "$", "kg", "tonnes"})
        if (t == same) return true;
    return false;
}

// The unit a label names: its last "(...)", else what follows its last
// ", " when that is a unit; empty when it names none.
std::string unit_named(std::string label) {
    while (!label.empty() && std::isspace(static_cast<unsigned char>(label.back()))) label.pop_back();
    const std::size_t close = label.rfind(')');
    if (close != std::string::npos) {
        const std::size_t open = label.rfind('(', close);
        if (open != std::string::npos) return label.substr(open + 1, close - open - 1);
    }
    const std::size_t comma = label.rfind(", ");
    if (comma != std::string::npos && is_unit(label.substr(comma + 2))) return label.substr(comma + 2);
    return {};
}
// The label with its unit taken out: the same row in every unit system.
std::string row_key(const std::string& label) {
    std::string u = unit_named(label);
    if (u.empty()) return label;
    const std::size_t at = label.rfind(u);
    return label.substr(0, at);
}

bool numeric(const std::string& s, double& v, double& step) {
    std::size_t i = s[0 + 0] == '-' ? 1 : 0, digits = 0, decimals = 0;
    if (s.empty()) return false;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
    if (digits == 0) return false;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++decimals;
    if (i != s.size()) return false;
    v = std::strtod(s.c_str(), nullptr);
    step = std::pow(10.0, -double(decimals));
    return true;
}

// A page as rows of cells (the first the label); a row without figures is
// a heading, and the unit each of its cells names is the unit of the
// column below it.
using Page = std::vector<std::vector<std::string>>;

// `text` with every `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
// The text of markup: tags left out, entities read, blanks trimmed.
std::string text_of(const std::string& markup) {
    std::string out;
    bool tag = false;
    for (char c : markup) {
        if (c == '<') tag = true;
        else if (c == '>') tag = false;
        else if (!tag) out += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
    }
    out = replaced(replaced(replaced(out, "&deg;", "\xC2\xB0"), "&nbsp;", " "), "&amp;", "&");
    const std::size_t a = out.find_first_not_of(' '), b = out.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : out.substr(a, b - a + 1);
}

Page html_rows(const std::string& html) {
    std::string t = replaced(replaced(replaced(replaced(html, "<SUP>", ""), "</SUP>", ""), "<sup>", ""), "</sup>", "");
    for (std::size_t a = t.find("<!--"); a != std::string::npos; a = t.find("<!--", a)) {
        const std::size_t b = t.find("-->", a);
        t.erase(a, b == std::string::npos ? std::string::npos : b + 3 - a);
    }
    // A section's title and the note under it name the unit of its
    // tables: rows of their own ("#title", the unit in brackets).
    Page out;
    std::size_t at = 0;
    while (true) {
        const std::size_t tr = t.find("<tr", at), h2 = t.find("<h2>", at), h3 = t.find("<h3>", at),
                          note = t.find("<p class=\"note\">", at);
        const std::size_t next = std::min({tr, h2, h3, note});
        if (next == std::string::npos) break;
        if (next != tr) {
            const std::size_t start = t.find('>', next) + 1, end = t.find('<', start);
            const std::string text = text_of(t.substr(start, end - start));
            out.push_back({next == h2 ? "#title" : next == h3 ? "#sub" : "#note", next == note ? "(" + text + ")" : text});
            at = end;
            continue;
        }
        const std::size_t end = t.find("</tr>", tr);
        const std::string row = t.substr(tr, end - tr);
        std::vector<std::string> cells;
        for (std::size_t c = row.find("<t", 3); c != std::string::npos; c = row.find("<t", c + 1)) {
            if (row[c + 2] != 'd' && row[c + 2] != 'h') continue;
            const std::size_t open = row.find('>', c) + 1;
            std::size_t close = row.find("</t", open);
            if (close == std::string::npos) close = row.size();
            cells.push_back(text_of(row.substr(open, close - open)));
            c = close;
        }
        out.push_back(cells);
        at = end == std::string::npos ? t.size() : end;
    }
    return out;
}

std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The text comparison: a label of 31 columns, then one figure per house.
Page text_rows(const std::string& text) {
    Page out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        const std::string label = line.substr(0, std::min<std::size_t>(31, line.size()));
        cells.push_back(trimmed(label));
        std::istringstream rest(line.size() > 31 ? line.substr(31) : std::string());
        std::string v;
        bool figures = true;
        std::vector<std::string> values;
        while (rest >> v) {
            double x, s;
            if (!numeric(v, x, s)) figures = false;
            values.push_back(v);
        }
        // A line whose tail is words is a heading (whose unit is that of
        // the lines under it) or a text row; blank lines are left out.
        const std::string whole = trimmed(line);
        if (whole.empty()) continue;
        // A zone's heading under a section's keeps the section's unit.
        if (!figures || values.empty()) cells = {whole.rfind("Zone ", 0) == 0 ? "#zone" : "#title", whole};
        else cells.insert(cells.end(), values.begin(), values.end());
        out.push_back(cells);
    }
    return out;
}

struct Checked {
    int figures = 0;
};

// Compares one page written in the three unit systems.
void compare_pages(const Page (&p)[3], const std::string& what, Checked& checked) {
    ASSERT_EQ(p[1].size(), p[0].size()) << what << ": the imperial page has other rows";
    ASSERT_EQ(p[2].size(), p[0].size()) << what << ": the US page has other rows";
    std::vector<std::string> columns[3];  // the units of the last heading's columns
    std::string title[3];                 // the unit the section's title names
    bool subTitle[3] = {};                // ... named by a sub-title
    for (std::size_t r = 0; r < p[0].size(); ++r) {
        const auto& row0 = p[0][r];
        if (!row0.empty() && row0[0] == "#zone") continue;
        if (!row0.empty() && (row0[0] == "#title" || row0[0] == "#note" || row0[0] == "#sub")) {
            // A section's title sets (or clears) the unit; its note sets
            // it; a sub-title with a unit sets it for its part, one
            // without ends the part's.
            const bool sub = row0[0] == "#sub";
            for (int u = 0; u < 3; ++u) {
                const auto& t = p[u][r];
                const std::string named = t.size() > 1 ? unit_named(t[1]) : std::string();
                if (is_unit(named)) title[u] = named, subTitle[u] = sub;
                else if (row0[0] == "#title" || (sub && subTitle[u])) title[u].clear(), subTitle[u] = false;
                columns[u].clear();
            }
            continue;
        }
        bool figures = false;
        for (std::size_t c = 1; c < row0.size(); ++c) {
            double v, s;
            figures |= numeric(row0[c], v, s);
        }
        if (!figures) {
            // A heading of a table (two cells or more) names its columns'
            // units; a title row of one cell leaves them.
            if (row0.size() < 2) continue;
            for (int u = 0; u < 3; ++u) {
                columns[u].clear();
                if (r < p[u].size())
                    for (const auto& cell : p[u][r]) columns[u].push_back(unit_named(cell));
            }
            continue;
        }
        for (int u = 1; u < 3; ++u) {
            const auto& row = p[u][r];
            SCOPED_TRACE(what + " " + kSystems[u] + " row '" + row0[0] + "' / '" + (row.empty() ? "" : row[0]) + "'");
            ASSERT_EQ(row.size(), row0.size());
            double v0, s0;
            const bool labelled = !numeric(row0[0], v0, s0);
            if (labelled) EXPECT_EQ(row_key(row[0]), row_key(row0[0])) << "another row";
            // A short row (a table's total) stands under the heading's last
            // columns; a unit in a cell of its own is that of the figures
            // after it.
            const std::size_t shift = columns[0].size() > row0.size() ? columns[0].size() - row0.size() : 0;
            std::string cellUnit[3];
            for (std::size_t c = labelled ? 1 : 0; c < row0.size(); ++c) {
                // The figure just before a unit's cell is in that unit too
                // (a count, a flow per item, the unit, the flow).
                if (c + 1 < row0.size() && is_unit(row0[c + 1])) cellUnit[0] = row0[c + 1], cellUnit[u] = row[c + 1];
                double m, ms, x, xs;
                if (is_unit(row0[c])) {
                    cellUnit[0] = row0[c], cellUnit[u] = row[c];
                    continue;
                }
                if (!numeric(row0[c], m, ms)) continue;
                if (!numeric(row[c], x, xs)) {
                    ADD_FAILURE() << "cell " << c << ": " << row0[c] << " against '" << row[c] << "'";
                    continue;
                }
                // The row's own unit, else its column's.
                std::string mu = unit_named(row0[0]), xu = unit_named(row[0]);
                if (mu.empty() && !cellUnit[0].empty()) mu = cellUnit[0], xu = cellUnit[u];
                if (mu.empty() && c + shift < columns[0].size() && c + shift < columns[u].size())
                    mu = columns[0][c + shift], xu = columns[u][c + shift];
                if (mu.empty()) mu = title[0], xu = title[u];
                double want = m, within = ms + xs;
                bool known = false;
                if (const Unit* k = unit_of(mu, xu, u, known)) {
                    const double f = u == 1 ? k->factor : k->usFactor;
                    want = k->temperature ? m * f + 32 : m * f;
                    within = xs + ms * f;
                } else if (mu == xu) {
                    // A unit named alike in every unit system (air changes,
                    // per cent, W of a fan) or none: the same figure.
                } else if (known) {
                    ADD_FAILURE() << "cell " << c << ": a label of another unit: " << mu << " / " << xu;
                    continue;
                } else {
                    continue;  // a unit of no table: not compared
                }
                EXPECT_NEAR(x, want, within + std::fabs(want) * 2e-3)
                    << "cell " << c << " (" << mu << " / " << xu << "): " << row0[c] << " against " << row[c];
                ++checked.figures;
            }
        }
    }
}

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
};

TEST_F(ReportUnitTable, EveryFigureRowInTheUnitItsLabelNames) {
    const std::string w1 = imperial_wizard_house().string();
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
                                      data("RptTest.Hdf") + "," + w1 + "\"",
                    "House1-RptTest-W1-comparison.htm", false});
    jobs.push_back({"murb-technical", "--report murb-technical --report-of \"" + data("TwoUnit.hse") + "\"",
                    "TwoUnit-murb-technical.htm", false});
    jobs.push_back({"text comparison", "--compare \"" + data("House1.Hdf") + "\" --house2 \"" + data("RptTest.Hdf") + "\"",
                    "Compare.txt", true});
    jobs.push_back({"text comparison W1", "--compare \"" + w1 + "\" --house2 \"" + data("House1.Hdf") + "\"",
                    "Compare.txt", true});
    // Every run in a user folder of its own, side by side.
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
}

// --calculate of an imperial house says its total energy in GJ: the
// figure of its standard export and of its metric twin (the same bungalow
// described in metres) within 0.1 %.
TEST_F(ReportUnitTable, CalculateOfAnImperialHouseTellsItsTotalInGJ) {
    const fs::path w1 = imperial_wizard_house();
    std::string text = coretest::read_file(fs::path(RUVOVAR_SOURCE_DIR) / "data/wizard/bungalow_basement.txt");
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"\ni 1 1\n", "\ni 1 13\n"}, {"\nr 1 12\n", "\nr 1 12.192\n"}, {"\nr 2 9\n", "\nr 2 9.144\n"},
             {"\ni 11 2\n", "\ni 11 3\n"}})
        text.replace(text.find(from), from.size(), to);
    coretest::write_file(dir.path / "twin.txt", text);
    const fs::path twin = dir.path / "Twin.hdf";
    ASSERT_EQ(run(dir.path / "twin", "--wizard \"" + (dir.path / "twin.txt").string() + "\" --save \"" + twin.string() + "\""), 0);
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

}  // namespace
#endif
