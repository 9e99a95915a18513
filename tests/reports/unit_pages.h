// The pages of the reports read as rows of cells, and one page compared
// with the same page in other units: a figure whose label (or its table's
// heading, its section's title) names a unit is the metric figure times
// that unit's factor, worked out by hand (1 m2 = 10.7639 ft2, 1 m3 =
// 35.3147 ft3, 1 m = 3.28084 ft, 1 mm = 0.0393701 in, RSI 1 = R 5.67826,
// 1 W = 3.41214 Btu/h, 1 MJ = 0.000947817 million Btu, 1 L/s = 2.11888
// cfm, 1 cm2 = 0.155 in2, 1 L = 0.219969 imperial gallons = 0.264172 US
// gallons, a temperature x 1.8 + 32); percentages, air changes and the
// other figures without a unit are the same in every unit system, and US
// units are imperial but for gallons.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace unit_pages {
// A metric unit and the imperial and US units a label names in its place,
// with the factors from the metric figure.
struct Unit {
    const char* metric;
    const char* imperial;
    const char* us;
    double factor, usFactor;
    bool temperature;
};
inline const Unit kUnitTable[] = {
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
inline const Unit* unit_of(const std::string& m, const std::string& x, int u, bool& known) {
    known = false;
    for (const Unit& k : kUnitTable)
        if (m == k.metric) {
            known = true;
            if (x == (u == 1 ? k.imperial : k.us)) return &k;
        }
    return nullptr;
}

// Whether a text is a unit of the table (or one named alike everywhere).
inline bool is_unit(const std::string& t) {
    for (const Unit& k : kUnitTable)
        if (t == k.metric || t == k.imperial || t == k.us) return true;
    for (const char* same : {"%", "ach", "Pa", "$", "kg", "tonnes"})
        if (t == same) return true;
    return false;
}

// The unit a label names: its last "(...)", else what follows its last
// ", " when that is a unit; empty when it names none.
inline std::string unit_named(std::string label) {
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
inline std::string row_key(const std::string& label) {
    std::string u = unit_named(label);
    if (u.empty()) return label;
    const std::size_t at = label.rfind(u);
    return label.substr(0, at);
}

inline bool numeric(const std::string& s, double& v, double& step) {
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
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
// The text of markup: tags left out, entities read, blanks trimmed.
inline std::string text_of(const std::string& markup) {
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

inline Page html_rows(const std::string& html) {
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

inline std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The text comparison: a label of 31 columns, then one figure per house.
inline Page text_rows(const std::string& text) {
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

// What a comparison of pages allows: the relative difference of two
// figures beyond their printed rounding, and rows it leaves out (the known
// cases of a table: a label for which `skip` is true, or every row of a
// section or part whose title `skipSection` is true of).
struct CompareOptions {
    double relative = 2e-3;
    std::function<bool(const std::string&)> skip, skipSection;
};

// Compares pages p[1..] with p[0], the metric page; page u is written in
// unit system systems[u] (1 imperial, 2 US).
inline void compare_pages(const std::vector<Page>& p, const std::vector<int>& systems, const std::string& what,
                          Checked& checked, const CompareOptions& options = {}) {
    static const char* const kSystemNames[3] = {"metric", "imperial", "us"};
    const std::size_t n = p.size();
    for (std::size_t u = 1; u < n; ++u)
        ASSERT_EQ(p[u].size(), p[0].size()) << what << ": the " << kSystemNames[systems[u]] << " page has other rows";
    std::vector<std::vector<std::string>> columns(n);  // the units of the last heading's columns
    std::vector<std::string> title(n);                 // the unit the section's title names
    std::vector<bool> subTitle(n, false);              // ... named by a sub-title
    std::string section, part;                         // the metric page's titles over the row
    for (std::size_t r = 0; r < p[0].size(); ++r) {
        const auto& row0 = p[0][r];
        if (!row0.empty() && row0[0] == "#zone") continue;
        if (!row0.empty() && (row0[0] == "#title" || row0[0] == "#sub") && row0.size() > 1) {
            if (row0[0] == "#title") section = row0[1], part.clear();
            else part = row0[1];
        }
        if (!row0.empty() && (row0[0] == "#title" || row0[0] == "#note" || row0[0] == "#sub")) {
            // A section's title sets (or clears) the unit; its note sets
            // it; a sub-title with a unit sets it for its part, one
            // without ends the part's.
            const bool sub = row0[0] == "#sub";
            for (std::size_t u = 0; u < n; ++u) {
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
            for (std::size_t u = 0; u < n; ++u) {
                columns[u].clear();
                if (r < p[u].size())
                    for (const auto& cell : p[u][r]) columns[u].push_back(unit_named(cell));
            }
            continue;
        }
        if (options.skip && !row0.empty() && options.skip(row0[0])) continue;
        if (options.skipSection && (options.skipSection(section) || options.skipSection(part))) continue;
        for (std::size_t page = 1; page < n; ++page) {
            const int u = systems[page];
            const auto& row = p[page][r];
            SCOPED_TRACE(what + " " + kSystemNames[u] + " row '" + row0[0] + "' / '" + (row.empty() ? "" : row[0]) + "'");
            ASSERT_EQ(row.size(), row0.size());
            double v0, s0;
            const bool labelled = !numeric(row0[0], v0, s0);
            if (labelled) EXPECT_EQ(row_key(row[0]), row_key(row0[0])) << "another row";
            // A short row (a table's total) stands under the heading's last
            // columns; a unit in a cell of its own is that of the figures
            // after it.
            const std::size_t shift = columns[0].size() > row0.size() ? columns[0].size() - row0.size() : 0;
            std::string cellUnit[3];  // metric, this page's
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
                if (mu.empty() && c + shift < columns[0].size() && c + shift < columns[page].size())
                    mu = columns[0][c + shift], xu = columns[page][c + shift];
                if (mu.empty()) mu = title[0], xu = title[page];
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
                EXPECT_NEAR(x, want, within + std::fabs(want) * options.relative)
                    << "cell " << c << " (" << mu << " / " << xu << "): " << row0[c] << " against " << row[c];
                ++checked.figures;
            }
        }
    }
}

// One page written in the three unit systems.
inline void compare_pages(const Page (&p)[3], const std::string& what, Checked& checked) {
    compare_pages(std::vector<Page>{p[0], p[1], p[2]}, {0, 1, 2}, what, checked);
}

}  // namespace unit_pages
