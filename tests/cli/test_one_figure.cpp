// One figure for one thing: what an export shows of a house is what
// --calculate says of the same house, for bundled houses and a wizard
// house drawn by a seeded generator.
#include "test_common.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <regex>
#include <set>
#include <tuple>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

// A strict reader of a tab-separated file: fields may be quoted ("..."
// with "" for a quote), a quote anywhere else is an error, every row has
// the heading's number of fields.  Empty on any fault.
std::vector<std::vector<std::string>> read_tsv(const std::string& text, std::string& fault) {
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    bool quoted = false, was_quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') cell += c;
            else if (i + 1 < text.size() && text[i + 1] == '"') cell += '"', ++i;
            else quoted = false;
            continue;
        }
        if (c == '"') {
            if (!cell.empty() || was_quoted) {
                fault = "a quote inside an unquoted field";
                return {};
            }
            quoted = was_quoted = true;
        } else if (c == '\t' || c == '\n') {
            rows.back().push_back(cell);
            cell.clear();
            was_quoted = false;
            if (c == '\n') rows.emplace_back();
        } else if (c == '\r') {
            if (i + 1 >= text.size() || text[i + 1] != '\n') {
                fault = "a lone carriage return";
                return {};
            }
        } else {
            if (was_quoted) {
                fault = "text after a closing quote";
                return {};
            }
            cell += c;
        }
    }
    if (quoted) {
        fault = "an unclosed quote";
        return {};
    }
    if (!rows.back().empty() || !cell.empty()) {
        fault = "no line end after the last row";
        return {};
    }
    rows.pop_back();
    for (const auto& r : rows)
        if (r.size() != rows.front().size()) {
            fault = "rows of different lengths";
            return {};
        }
    return rows;
}

double number(const std::string& s) {
    std::size_t used = 0;
    const double v = std::stod(s, &used);
    EXPECT_EQ(s.find_first_not_of(' ', used), std::string::npos) << "not a number: " << s;
    return v;
}

// What --calculate prints of a house, by name; the design heat loss from
// its readable report.
struct Figures {
    bool rated = false;
    std::map<std::string, double> v;
};

class OneFigure : public Command {
protected:
    std::string both() const { return data() + "--user-data " + q(user) + " "; }
    std::map<std::string, Figures> seen;

    // The house data file saved as a house file and calculated: what the
    // calculation prints, and the house file's results record after it.
    std::pair<std::string, std::string> calculation_and_record(const fs::path& hdf) {
        const fs::path hse = fs::path(hdf).replace_extension(".hse");
        EXPECT_EQ(run(both() + "--language en --to-hse " + q(hdf) + " --save " + q(hse)).rc, 0);
        const Outcome o = run(both() + "--language en --calculate " + q(hse));
        EXPECT_EQ(o.rc, 0) << o.out;
        const std::size_t at = o.out.find("Results record of the house file's own run");
        EXPECT_NE(at, std::string::npos) << o.out;
        if (at == std::string::npos) return {o.out, std::string()};
        return {o.out.substr(0, at), o.out.substr(at)};
    }
    // The cost of each fuel --calculate prints, by the fuel's name.
    static std::map<std::string, double> fuel_costs(const std::string& calculation) {
        static const std::regex fuel(R"(\n  (Electricity|Natural gas|Oil|Propane|Wood)\s+[0-9.]+ \S+\s+([0-9.]+) \$)");
        std::map<std::string, double> costs;
        for (std::sregex_iterator it(calculation.begin(), calculation.end(), fuel), end; it != end; ++it)
            costs[(*it)[1]] = std::stod((*it)[2]);
        return costs;
    }
    static double sum_of(const std::map<std::string, double>& costs) {
        double sum = 0;
        for (const auto& [name, cost] : costs) sum += cost;
        return sum;
    }

    Figures calculate(const fs::path& house) {
        auto it = seen.find(house.string());
        if (it != seen.end()) return it->second;
        const fs::path report = user / "calc-report.txt";
        const Outcome r = run(both() + "--calculate " + q(house) + " --report " + q(report));
        EXPECT_EQ(r.rc, 0) << r.out;
        Figures f;
        f.rated = r.out.find("(Energy rating: the figures above are those of the run at the rating") !=
                  std::string::npos;
        const std::pair<const char*, const char*> lines[] = {
            {"AnnualSpaceHeat", R"(Annual space heating:\s+([0-9.]+) MJ)"},
            {"AnnualDHW", R"(Annual hot water:\s+([0-9.]+) MJ)"},
            {"Electricity", R"(Electricity\s+([0-9.]+) kWh\s+([0-9.]+) \$)"},
            {"NaturalGas", R"(Natural gas\s+([0-9.]+) m3\s+([0-9.]+) \$)"},
            {"Oil", R"(\n  Oil\s+([0-9.]+) L\s+([0-9.]+) \$)"},
            {"Propane", R"(Propane\s+([0-9.]+) L\s+([0-9.]+) \$)"},
            {"TotalEnergy", R"(Total energy:\s+([0-9.]+) GJ)"},
            {"Rating", R"(Rating:\s+([0-9.]+))"},
        };
        for (const auto& [name, pattern] : lines) {
            std::smatch m;
            if (std::regex_search(r.out, m, std::regex(pattern))) {
                f.v[name] = std::stod(m[1]);
                if (m.size() > 2) f.v[std::string(name) + "Cost"] = std::stod(m[2]);
            } else if (std::string(name) != "Oil" && std::string(name) != "Propane" &&
                       std::string(name) != "NaturalGas" && std::string(name) != "Electricity") {
                ADD_FAILURE() << name << " not in\n" << r.out;
            }
        }
        std::smatch m;
        const std::string text = read(report);
        if (std::regex_search(text, m, std::regex(R"(Design heat loss at .*=\s+([0-9.]+) W)")))
            f.v["DesignHeatLoss"] = std::stod(m[1]);
        else
            ADD_FAILURE() << "no design heat loss in W in the report of " << house << "\n" << text;
        seen[house.string()] = f;
        return f;
    }
};

// The rating export's row of a house and its upgraded copy: every column
// named as what it holds, read by a strict reader, and each figure the
// same as --calculate's of the house it belongs to, within the rounding
// of the two prints.
TEST_F(OneFigure, RatingExportTellsTheFiguresOfItsTwoHouses) {
    const fs::path wizard = user / "Wizard.hdf";
    ASSERT_EQ(run(both() + "--wizard " + q(answers()) + " --save " + q(wizard)).rc, 0);
    std::vector<fs::path> houses = {wizard};
    for (const char* h : {"Reference.hdf", "ReferenceUpgraded.hdf", "House1.Hdf", "OldBrick.Hdf", "Crawl1v.Hdf",
                          "QuickUpgrade.hdf", "RptTest.Hdf"})
        houses.push_back(program / h);
    std::vector<std::pair<fs::path, fs::path>> pairs;
    for (const auto& b : houses)
        for (const auto& u : houses) pairs.emplace_back(b, u);
    std::mt19937 pick(1021);
    std::shuffle(pairs.begin(), pairs.end(), pick);
    // The bundled quick-entry upgrade house, with itself, first.
    pairs.insert(pairs.begin(), {program / "QuickUpgrade.hdf", program / "QuickUpgrade.hdf"});
    int compared = 0;
    for (const auto& [base, up] : pairs) {
        if (compared == 6) break;
        SCOPED_TRACE(base.filename().string() + " upgraded to " + up.filename().string());
        const Figures fb = calculate(base), fu = calculate(up);
        fs::remove(user / (base.stem().string() + "-rating.TSV"));
        const Outcome r = run(both() + "--rating-export " + q(base) + " --upgraded " + q(up));
        // Every bundled house is a standard evaluation the export takes.
        ASSERT_EQ(r.rc, 0) << r.out;
        EXPECT_TRUE(fs::is_regular_file(user / (base.stem().string() + "-rating.TSV"))) << r.out;
        // A house that is calculated at its own conditions, not the
        // rating's, has other figures in the rating runs: such pairs are
        // drawn but not compared.
        if (!fb.rated || !fu.rated) continue;
        std::string fault;
        const auto rows = read_tsv(read(user / (base.stem().string() + "-rating.TSV")), fault);
        ASSERT_EQ(rows.size(), 2u) << fault;
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < rows[0].size(); ++i) {
            EXPECT_EQ(rows[0][i].find("Extra"), std::string::npos) << rows[0][i];
            EXPECT_TRUE(row.emplace(rows[0][i], rows[1][i]).second) << "two columns " << rows[0][i];
        }
        struct Same {
            const char* column;
            const Figures& house;
            const char* figure;
            double within;  // the larger of the two prints' roundings
        };
        const Same same[] = {
            {"DesignHeatLoss", fb, "DesignHeatLoss", 0.05},   {"BaseDesignLoss", fb, "DesignHeatLoss", 0.05},
            {"UpgDesignLoss", fu, "DesignHeatLoss", 0.05},    {"AnnualSpaceHeat", fb, "AnnualSpaceHeat", 0.05},
            {"AnnualDHW", fb, "AnnualDHW", 0.05},             {"UpgElectricity", fu, "Electricity", 0.05},
            {"UpgNaturalGas", fu, "NaturalGas", 0.05},        {"UpgOil", fu, "Oil", 0.05},
            {"UpgPropane", fu, "Propane", 0.05},              {"UpgElecCost", fu, "ElectricityCost", 0.005},
            {"UpgGasCost", fu, "NaturalGasCost", 0.005},      {"UpgOilCost", fu, "OilCost", 0.005},
            {"UpgPropaneCost", fu, "PropaneCost", 0.005},     {"Rating", fb, "Rating", 0.5},
            {"RatingUpgrade", fu, "Rating", 0.5},
        };
        for (const Same& s : same) {
            ASSERT_TRUE(row.count(s.column)) << s.column;
            const auto it = s.house.v.find(s.figure);
            const double want = it == s.house.v.end() ? 0.0 : it->second;  // a fuel not used: 0
            EXPECT_NEAR(number(row[s.column]), want, s.within + 1e-6) << s.column;
        }
        // The total cost and energy of the upgraded house are its fuels'.
        double cost = 0;
        for (const char* c : {"UpgElecCost", "UpgGasCost", "UpgOilCost", "UpgPropaneCost"}) cost += number(row[c]);
        EXPECT_NEAR(number(row["UpgTotalCost"]), cost, 0.02);
        EXPECT_NEAR(number(row["UpgTotalEnergy"]) / 1000, fu.v.at("TotalEnergy"), 0.005 + 1e-6);
        ++compared;
    }
    EXPECT_EQ(compared, 6) << "the draw compares too few pairs";
}

}  // namespace

namespace {
// The multi-unit technical report's two heat figures of the year differ
// (the building's heat balance against what its heating systems supply,
// run by run): a note under them says what each is, in both languages.
TEST_F(OneFigure, MultiUnitReportSaysWhatItsTwoHeatFiguresAre) {
    struct Language {
        const char* option;
        const char* supplied;
        const char* note;
    };
    for (const Language l : {Language{"", "Space heat supplied", "Auxiliary energy required is the heat balance"},
                             Language{"--language fr ", "Chaleur fournie", "énergie d'appoint requise est le bilan"}}) {
        const Outcome r = run(both() + l.option + "--report murb-technical --report-of " + q(program / "TwoUnit.hse"));
        ASSERT_EQ(r.rc, 0) << r.out;
        const std::string html = read(user / "Reports" / "TwoUnit-murb-technical.htm");
        const std::size_t row = html.find(l.supplied), note = html.find(l.note);
        ASSERT_NE(row, std::string::npos) << l.option;
        ASSERT_NE(note, std::string::npos) << l.option;
        EXPECT_LT(row, note) << "the note follows the rows it explains";
        const std::size_t end = html.find("</table>", row) + 8, para = html.find("<p class=\"note\">", row);
        ASSERT_LE(end, para) << l.option;
        EXPECT_EQ(html.substr(end, para - end).find_first_not_of(" \r\n"), std::string::npos)
            << "the note comes right under the table of the two figures";
    }
}
}  // namespace

namespace {
// The rows of a page's tables, each a list of its cells' texts.
std::vector<std::vector<std::string>> table_rows(const std::string& html) {
    std::vector<std::vector<std::string>> out;
    const std::regex tr("<tr[^>]*>([\\s\\S]*?)</tr>", std::regex::icase);
    const std::regex td("<t[dh][^>]*>([\\s\\S]*?)</t[dh]>", std::regex::icase);
    const std::regex tag("<[^>]+>"), space("^\\s+|\\s+$");
    for (auto r = std::sregex_iterator(html.begin(), html.end(), tr); r != std::sregex_iterator(); ++r) {
        const std::string row = (*r)[1];
        std::vector<std::string> cells;
        for (auto c = std::sregex_iterator(row.begin(), row.end(), td); c != std::sregex_iterator(); ++c)
            cells.push_back(std::regex_replace(std::regex_replace(std::string((*c)[1]), tag, ""), space, ""));
        out.push_back(cells);
    }
    return out;
}

// The metric figure of one printed in `unit` (the factors worked out by
// hand: 1 ft3 = 0.0283168 m3, 1 Btu/h = 0.293071 W, 1 million Btu =
// 293.071 kWh, 1 imperial gallon = 4.54609 L, 1 US gallon = 3.78541 L).
double to_metric(double v, const std::string& unit, const std::string& units) {
    static const std::map<std::string, double> f = {
        {"m3", 1},           {"cu. m", 1},        {"kWh", 1},         {"L", 1},          {"Litres", 1},
        {"W", 1},            {"Watts", 1},        {"ft3", 0.0283168}, {"MCF", 28.3168},  {"Btu/h", 0.293071},
        {"MBtu", 293.071}, {"Imp. Gal", 4.54609}, {"US Gal", 3.78541}, {"US gal", 3.78541}};
    if (unit == "gal") return v * (units == "us" ? 3.78541 : 4.54609);
    const auto it = f.find(unit);
    if (it == f.end()) {
        ADD_FAILURE() << "a unit without a factor: '" << unit << "'";
        return NAN;
    }
    return v * it->second;
}

// Every report of a house says of its design heat loss, annual space
// heating and hot water, fuel quantities and costs and rating what
// --calculate says, in every unit system: houses (the bundled ones and a
// wizard house), their unit systems and the second house of each
// comparison drawn by a seeded generator.
TEST_F(OneFigure, EveryReportTellsTheHousesFiguresAsCalculateDoes) {
    const fs::path wizard = user / "Wizard.hdf";
    ASSERT_EQ(run(both() + "--wizard " + q(answers()) + " --save " + q(wizard)).rc, 0);
    std::vector<fs::path> houses = {wizard};
    for (const char* h : {"Reference.hdf", "ReferenceUpgraded.hdf", "House1.Hdf", "OldBrick.Hdf", "Crawl1v.Hdf",
                          "QuickUpgrade.hdf"})
        houses.push_back(program / h);
    std::mt19937 pick(4077);
    std::shuffle(houses.begin(), houses.end(), pick);
    const char* const unit_systems[3] = {"metric", "imperial", "us"};
    const std::pair<const char*, const char*> fuels[] = {
        {"Electricity", "Electricity"}, {"Natural gas", "NaturalGas"}, {"Oil", "Oil"}, {"Propane", "Propane"}};
    for (std::size_t k = 0; k < 4; ++k) {
        const fs::path house = houses[k], other = houses[(k + 1 + pick() % 3) % houses.size()];
        const std::string units = unit_systems[pick() % 3];
        const std::string stem = house.stem().string();
        SCOPED_TRACE(stem + " in " + units + " units, compared with " + other.stem().string());
        const Figures f = calculate(house);
        auto want = [&](const std::string& name) {
            const auto it = f.v.find(name);
            return it == f.v.end() ? 0.0 : it->second;
        };
        auto report = [&](const std::string& kind, const std::string& of, const std::string& file) {
            // The rating report has no units of its own to choose: --units is refused with it.
            const std::string in = kind == "rating" ? std::string() : "--units " + units + " ";
            const Outcome r = run(both() + in + "--report " + kind + " --report-of " + of);
            EXPECT_EQ(r.rc, 0) << r.out;
            return table_rows(read(user / "Reports" / file));
        };
        // The rows compared, by report: none may be missing.
        std::map<std::string, int> found;
        // The full report.
        for (const auto& row : report("full", q(house), stem + "-full.htm")) {
            std::smatch m;
            if (row.size() < 2) continue;
            for (const char* label : {"Design heat loss (", "Space heating (MJ", "Hot water (MJ", "Rating"})
                if (row[0].rfind(label, 0) == 0) ++found[std::string("full ") + label];
            if (std::regex_match(row[0], m, std::regex(R"(Design heat loss \((W|Btu/h)\))")))
                EXPECT_NEAR(to_metric(std::stod(row[1]), m[1], units), want("DesignHeatLoss"), 0.6) << row[0];
            else if (row[0] == "Space heating (MJ, kWh)")
                EXPECT_NEAR(std::stod(row[1]), want("AnnualSpaceHeat"), 0.06) << row[0];
            else if (row[0] == "Hot water (MJ, kWh)")
                EXPECT_NEAR(std::stod(row[1]), want("AnnualDHW"), 0.06) << row[0];
            else if (row[0] == "Rating")
                EXPECT_NEAR(std::stod(row[1]), std::floor(want("Rating") + 0.5), 0.5) << row[0];
            for (const auto& [label, name] : fuels)
                if (row[0] == label && row.size() == 7)  // the fuel table: unit, four uses, total
                    EXPECT_NEAR(to_metric(std::stod(row[6]), row[1], units), want(name),
                                0.06 + want(name) * 2e-5) << label;
                else if (row[0] == label && row.size() == 3)  // the cost table: rate, cost
                    EXPECT_NEAR(std::stod(row[2]), want(std::string(name) + "Cost"), 0.006) << label << " cost";
        }
        // The comparison, the house in the first column.
        const std::string pair = stem + "-" + other.stem().string() + "-comparison.htm";
        for (const auto& row : report("comparison", q(house) + "," + q(other), pair)) {
            std::smatch m;
            if (row.size() < 2) continue;
            for (const char* label : {"Design heat loss, Watts", "Rating", "Electricity ("})
                if (row[0].rfind(label, 0) == 0) ++found[std::string("comparison ") + label];
            if (row[0] == "Design heat loss, Watts")
                EXPECT_NEAR(std::stod(row[1]), want("DesignHeatLoss"), 0.6) << row[0];
            else if (row[0] == "Rating")
                EXPECT_NEAR(std::stod(row[1]), want("Rating"), 0.06) << row[0];
            for (const auto& [label, name] : fuels) {
                if (std::regex_match(row[0], m, std::regex(std::string(label) + R"( \((.+)\))")))
                    EXPECT_NEAR(to_metric(std::stod(row[1]), m[1], units), want(name),
                                to_metric(0.06, m[1], units) + want(name) * 2e-5) << row[0];
                else if (row[0] == label)
                    EXPECT_NEAR(std::stod(row[1]), want(std::string(name) + "Cost"), 0.06) << label << " cost";
            }
        }
        // The rating report: whole units and whole dollars.
        for (const auto& row : report("rating", q(house), stem + "-rating.htm"))
            for (const auto& [label, name] : fuels)
                if (row.size() == 4 && row[0] == label && row[1] != "&nbsp;") {
                    ++found["rating " + row[0]];
                    EXPECT_NEAR(to_metric(std::stod(row[1]), row[2], units), want(name),
                                to_metric(0.5, row[2], units) + 0.05) << label;
                    EXPECT_NEAR(std::stod(row[3]), want(std::string(name) + "Cost"), 0.5 + 0.005) << label;
                }
        for (const char* row : {"full Design heat loss (", "full Space heating (MJ", "full Hot water (MJ",
                                "full Rating", "comparison Design heat loss, Watts", "comparison Rating",
                                "comparison Electricity (", "rating Electricity"})
            EXPECT_GT(found[row], 0) << "no row " << row;
    }
}
}  // namespace

namespace {
// A report in other units leaves the settings as they were: the next
// --calculate's readable report is in the units of the settings (metric).
TEST_F(OneFigure, AReportInOtherUnitsLeavesTheNextRunsUnits) {
    const std::string house = q(program / "House1.Hdf");
    const std::string kinds[] = {"comparison --report-of " + house + "," + q(program / "OldBrick.Hdf"),
                                 "full --report-of " + house};
    for (const std::string& kind : kinds)
        for (const char* units : {"imperial", "us"}) {
            SCOPED_TRACE(kind + " in " + units);
            ASSERT_EQ(run(both() + "--units " + units + " --report " + kind).rc, 0);
            const fs::path report = user / "after.txt";
            ASSERT_EQ(run(both() + "--calculate " + house + " --report " + q(report)).rc, 0);
            EXPECT_TRUE(std::regex_search(read(report), std::regex(R"(Design heat loss at .* C =.*W/m3 =\s+[0-9.]+ W)")));
        }
}
}  // namespace

namespace {
class WoodFigures : public OneFigure {
protected:
    std::string en() const { return both() + "--language en "; }
    // The bundled row house heated by fuel `fuel` (5 wood, of kind
    // `kind`), in metres (units 1) or feet (2), saved as `name`.
    fs::path house(const std::string& name, int fuel, int kind, int units) {
        std::string a = read(answers());
        for (const char* k : {"i 11 ", "i 12 ", "i 4 ", "r 1 ", "r 2 "}) {
            const std::size_t at = a.find(std::string("\n") + k);
            EXPECT_NE(at, std::string::npos) << k;
            if (at != std::string::npos) a.erase(at + 1, a.find('\n', at + 1) - at);
        }
        // The plan of 6 m x 10 m, in feet for the house in feet.
        a += "i 4 " + std::to_string(units) + (units == 1 ? "\nr 1 6\nr 2 10" : "\nr 1 19.7\nr 2 32.8") + "\ni 11 " +
             std::to_string(fuel) + "\ni 12 1\n";
        if (fuel == 5) a += "i 27 " + std::to_string(kind) + "\n";
        const fs::path answers = user / (name + ".txt"), saved = user / (name + ".hdf");
        write(answers, a);
        const Outcome r = run(en() + "--wizard " + q(answers) + " --save " + q(saved));
        EXPECT_EQ(r.rc, 0) << r.out;
        return saved;
    }
    // --calculate's cords of a house ("" without wood) and its emissions.
    std::string cords(const fs::path& h, double* kg = nullptr) {
        const Outcome calc = run(en() + "--calculate " + q(h));
        EXPECT_EQ(calc.rc, 0) << calc.out;
        std::smatch m;
        if (kg) {
            EXPECT_TRUE(std::regex_search(calc.out, m, std::regex(R"(Greenhouse gases:\s+([0-9.]+) kg)"))) << calc.out;
            *kg = m.empty() ? 0.0 : std::stod(m[1]);
        }
        return std::regex_search(calc.out, m, std::regex(R"(\n  Wood\s+([0-9.]+) cord)")) ? std::string(m[1]) : "";
    }
};

// A wood house of each kind of wood whose heat content is not plain
// wood's (kinds 1, 2 and 4), one in feet: the comparison prints
// --calculate's cords in every unit system (a cord is no tonne), and the
// house's emissions are one figure in --calculate, the house file's
// results record, the full report and the standard export.
TEST_F(WoodFigures, AWoodHouseHasOneCordFigureAndOneEmissionFigure) {
    const struct {
        int kind;
        int units;
    } cases[] = {{1, 1}, {2, 1}, {4, 1}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("wood kind " + std::to_string(c.kind) + ", units " + std::to_string(c.units));
        const fs::path h = house("Wood", 5, c.kind, c.units), hse = user / "Wood.hse";
        double kg = 0;
        const std::string cut = cords(h, &kg);
        ASSERT_NE(cut, "");
        ASSERT_GT(kg, 0.0);
        std::smatch m;
        for (const char* units : {"metric", "imperial", "us"}) {
            ASSERT_EQ(run(en() + "--compare " + q(h) + " --house2 " + q(h) + " --units " + units).rc, 0);
            const std::string text = read(user / "Compare.txt");
            EXPECT_TRUE(std::regex_search(text, m, std::regex(R"(Wood\s+\(cord\)\s+([0-9.]+)\s+([0-9.]+))"))) << text;
            EXPECT_EQ(m[1], cut) << units;
            EXPECT_EQ(m[2], cut) << units;
        }
        // The house file's own run: its results record in tonnes.
        ASSERT_EQ(run(en() + "--to-hse " + q(h) + " --save " + q(hse)).rc, 0);
        const Outcome printed = run(en() + "--calculate " + q(hse));
        ASSERT_TRUE(std::regex_search(printed.out, m, std::regex(R"(Emissions ([0-9.]+) t/year)"))) << printed.out;
        EXPECT_NEAR(std::stod(m[1]), kg / 1000, 0.0051);
        // The full report in tonnes.
        ASSERT_EQ(run(en() + "--report full --report-of " + q(h)).rc, 0);
        const std::string html = read(user / "Reports" / "Wood-full.htm");
        ASSERT_TRUE(std::regex_search(html, m, std::regex(R"(Greenhouse gas emissions \(tonnes\)</td><td>([0-9.]+))")))
            << html.substr(0, 400);
        EXPECT_NEAR(std::stod(m[1]), kg / 1000, 0.0051);
        // The standard export's column, in kg.
        run(en() + "--export standard --export-house " + q(h));
        std::string fault;
        const auto rows = read_tsv(read(user / "Wood.TSV"), fault);
        ASSERT_EQ(rows.size(), 2u) << fault;
        const auto col = std::find(rows[0].begin(), rows[0].end(), "GHG");
        ASSERT_NE(col, rows[0].end());
        EXPECT_NEAR(number(rows[1][std::size_t(col - rows[0].begin())]), kg, 0.051);
    }
}

// The upgrade report's cords: each column in its own house's cords, where
// the upgrade burns another kind of wood (kind 1 to kind 2, whose cords a
// MJ differ by 1.29787 / 0.786785) and where an oil-heated house gets a
// wood stove (the base house has no cords of its own).
TEST_F(WoodFigures, UpgradeReportGivesEachHouseItsOwnCords) {
    const fs::path one = house("Kind1", 5, 1, 1), two = house("Kind2", 5, 2, 1), oil = house("Oil", 2, 0, 1);
    const std::string cords1 = cords(one), cords2 = cords(two);
    ASSERT_NE(cords1, "");
    ASSERT_NE(cords1, cords2);
    ASSERT_EQ(cords(oil), "");
    const struct {
        fs::path base, upgraded;
        std::string before, after;
    } cases[] = {{one, two, cords1, cords2}, {oil, two, "0.0", cords2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base.stem().string() + " upgraded to " + c.upgraded.stem().string());
        ASSERT_EQ(run(en() + "--report upgrade --report-of " + q(c.base) + " --upgraded " + q(c.upgraded)).rc, 0);
        const std::string html = read(user / "Reports" / (c.base.stem().string() + "-upgrade.htm"));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(html, m,
                                      std::regex(R"(<td>Wood</td><td>cords</td><td class="n">([0-9.]+)</td><td class="n">)"
                                                 R"([^<]*</td><td class="n">([0-9.]+)</td>)")))
            << html.substr(0, 400);
        EXPECT_EQ(m[1], c.before);
        EXPECT_EQ(m[2], c.after);
    }
}
}  // namespace

namespace {
// The bundled row house's answers with heating `heating` (i 11 and i 12)
// and hot water `water` (i 13 and i 14) in place of its own, and `more`.
std::string answers_with(const std::string& all, const std::string& heating, const std::string& water,
                         const std::string& more) {
    std::string a = all;
    for (const char* k : {"i 11 ", "i 12 ", "i 13 ", "i 14 "}) {
        const std::size_t at = a.find(std::string("\n") + k);
        EXPECT_NE(at, std::string::npos) << k;
        if (at != std::string::npos) a.erase(at + 1, a.find('\n', at + 1) - at);
    }
    return a + heating + water + more;
}

// The house file's results record prices its wood as the calculation
// does: a wood water heater over gas heating of each kind of wood (the
// wizard's 1 to 4) and none (a gas water heater), and hardwood heating
// with a pellet water heater, each kind at its own price.  The record's
// wood cost is the calculation's and its total the sum of the
// calculation's fuel costs.
TEST_F(WoodFigures, TheResultsRecordPricesEachKindOfWoodAsTheCalculationDoes) {
    const std::string gas = "i 11 2\ni 12 1\n", woodWater = "i 13 5\ni 14 3\n", gasWater = "i 13 2\ni 14 2\n";
    const struct {
        const char* name;
        std::string heating, water, more;
    } cases[] = {{"Hardwood", gas, woodWater, "i 28 1\n"}, {"Softwood", gas, woodWater, "i 28 2\n"},
                 {"Plain", gas, woodWater, "i 28 3\n"},    {"Pellets", gas, woodWater, "i 28 4\n"},
                 {"NoWood", gas, gasWater, ""},            {"TwoWoods", "i 11 5\ni 12 1\n", woodWater, "i 27 1\ni 28 4\n"}};
    const std::string all = read(answers());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path txt = user / (std::string(c.name) + ".txt"), hdf = user / (std::string(c.name) + ".hdf");
        write(txt, answers_with(all, c.heating, c.water, c.more));
        ASSERT_EQ(run(en() + "--wizard " + q(txt) + " --save " + q(hdf)).rc, 0);
        const auto [calculation, record] = calculation_and_record(hdf);
        const std::string out = calculation + record;
        const auto costs = fuel_costs(calculation);
        const double sum = sum_of(costs), woodCost = costs.count("Wood") ? costs.at("Wood") : -1;
        std::smatch m;
        const bool recordWood = std::regex_search(record, m, std::regex(R"(\n  Wood\s+[0-9.]+ GJ\s+([0-9.]+) \$)"));
        if (std::string(c.name) == "NoWood") {
            EXPECT_EQ(woodCost, -1) << out;
        } else {
            ASSERT_GT(woodCost, 0) << out;
            ASSERT_TRUE(recordWood) << out;
            EXPECT_NEAR(std::stod(m[1]), woodCost, 0.011) << out;
        }
        ASSERT_TRUE(std::regex_search(record, m, std::regex(R"(\n  Total\s+[0-9.]+ GJ\s+([0-9.]+) \$)"))) << out;
        EXPECT_NEAR(std::stod(m[1]), sum, 0.03) << out;
    }
}

// A walkout heated by a gas furnace with a pilot light, its water heater a
// tank with a continuous pilot, without and with a pony wall: its full
// report in feet gives each of its basement rows the loss of the metric page
// converted (MJ x 0.000947817 = million Btu) and the same share of the
// house's loss (no loss moves between the foundation walls and the floor
// headers), and the pilot lights in the thousand Btu a day their label
// names (MJ/d x 0.947817).
TEST_F(OneFigure, AWalkoutsFullReportInFeetGivesTheMetricFiguresConverted) {
    // Without and with a pony wall (its rows and the wall beside it).
    for (const char* pony : {"\ni 25 2\n", "\ni 25 1\n"}) {
        SCOPED_TRACE(pony);
        std::string a = read(std::string(RUVOVAR_SOURCE_DATA) + "/wizard/bungalow_basement.txt");
        for (const auto& [from, to] : {std::pair{"\ni 8 2\n", "\ni 8 5\n"}, std::pair{"\ni 12 3\n", "\ni 12 1\n"},
                                       std::pair{"\ni 14 2\n", "\ni 14 3\n"}, std::pair{"\ni 25 2\n", pony}}) {
            const std::size_t at = a.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            a.replace(at, std::strlen(from), to);
        }
        const fs::path txt = user / "Walkout.txt", hdf = user / "Walkout.hdf";
        write(txt, a);
        ASSERT_EQ(run(both() + "--language en --wizard " + q(txt) + " --save " + q(hdf)).rc, 0);
        const std::regex row(R"(<td>([^<]*)</td><td class="n">[^<]*</td><td class="n">[^<]*</td><td class="n">[^<]*</td>)"
                             R"(<td class="n">([0-9.]+)</td><td class="n">([0-9.]+)</td>)");
        const std::regex pilot(R"(<td>Pilot light \((MJ/d|kBtu/d)\)</td><td>([0-9.]+)</td>)");
        std::vector<double> pilotLights;
        // The basement zone's rows: name, loss and share; the pilot lights
        // (the furnace's and the water heater's).
        auto rows = [&](const char* units) {
            EXPECT_EQ(run(both() + "--language en --units " + std::string(units) + " --report full --report-of " + q(hdf)).rc,
                      0);
            const std::string html = read(user / "Reports" / "Walkout-full.htm");
            pilotLights.clear();
            for (std::sregex_iterator it(html.begin(), html.end(), pilot), end; it != end; ++it)
                pilotLights.push_back(std::stod((*it)[2]));
            const std::size_t from = html.find("<td>Foundation walls</td>"), to = html.find("Zone total", from);
            EXPECT_NE(from, std::string::npos) << units;
            std::vector<std::tuple<std::string, double, double>> out;
            if (from == std::string::npos) return out;
            const std::string zone = html.substr(from, to - from);
            for (std::sregex_iterator it(zone.begin(), zone.end(), row), end; it != end; ++it)
                out.emplace_back((*it)[1], std::stod((*it)[2]), std::stod((*it)[3]));
            return out;
        };
        const auto metric = rows("metric");
        const std::vector<double> metricPilots = pilotLights;
        ASSERT_FALSE(metricPilots.empty());
        for (double p : metricPilots) ASSERT_GT(p, 0.0);
        ASSERT_GE(metric.size(), 3u);
        EXPECT_EQ(std::get<0>(metric.front()), "Foundation walls");
        for (const char* units : {"imperial", "us"}) {
            const auto feet = rows(units);
            ASSERT_EQ(pilotLights.size(), metricPilots.size()) << units;
            for (std::size_t k = 0; k < metricPilots.size(); ++k)
                EXPECT_NEAR(pilotLights[k], metricPilots[k] * 0.947817, 0.0051 + metricPilots[k] * 1e-5) << units << " " << k;
            ASSERT_EQ(feet.size(), metric.size()) << units;
            for (std::size_t i = 0; i < metric.size(); ++i) {
                const auto& [name, loss, share] = metric[i];
                EXPECT_EQ(std::get<0>(feet[i]), name) << units;
                EXPECT_NEAR(std::get<1>(feet[i]), loss * 0.000947817, 0.0051 + loss * 1e-6) << units << " " << name;
                EXPECT_NEAR(std::get<2>(feet[i]), share, 0.011) << units << " " << name;
            }
        }
    }
}
}  // namespace

namespace {
// The bundled bungalow's answers with each (from, to) line replaced and
// `more` added, built as NAME.hdf in the data folder.
class Bungalow : public OneFigure {
protected:
    std::string en() const { return both() + "--language en "; }
    fs::path build(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> lines,
                   const std::string& more = "") {
        std::string a = read(std::string(RUVOVAR_SOURCE_DATA) + "/wizard/bungalow_basement.txt");
        for (const auto& [from, to] : lines) {
            const std::string f = std::string("\n") + from + "\n";
            const std::size_t at = a.find(f);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) a.replace(at + 1, f.size() - 2, to);
        }
        const fs::path txt = user / (name + ".txt"), hdf = user / (name + ".hdf");
        write(txt, a + more);
        const Outcome r = run(en() + "--wizard " + q(txt) + " --save " + q(hdf));
        EXPECT_EQ(r.rc, 0) << r.out;
        return hdf;
    }
    // The home report file's values by key.
    std::map<std::string, std::string> home_report(const fs::path& hdf) {
        const Outcome r = run(en() + "--home-report " + q(hdf));
        EXPECT_EQ(r.rc, 0) << r.out;
        const std::string text = read(user / (hdf.stem().string() + ".Txt"));
        const std::size_t nl = text.find('\n');
        std::map<std::string, std::string> out;
        if (nl == std::string::npos) return out;
        auto fields = [](const std::string& line) {
            std::vector<std::string> f;
            std::size_t from = 0;
            for (std::size_t at; (at = line.find('\t', from)) != std::string::npos; from = at + 1)
                f.push_back(line.substr(from, at - from));
            f.push_back(line.substr(from, line.find_first_of("\r\n", from) - from));
            return f;
        };
        const auto keys = fields(text.substr(0, nl)), values = fields(text.substr(nl + 1));
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
            std::string k = keys[i];
            k.erase(std::remove(k.begin(), k.end(), '"'), k.end());
            std::string v = values[i];
            v.erase(0, v.find_first_not_of(' '));
            out[k] = v;
        }
        return out;
    }
    // The rating a rating page or label shows.
    std::string shown_rating(const fs::path& hdf, const std::string& kind) {
        const Outcome r = run(en() + "--report " + kind + " --report-of " + q(hdf));
        EXPECT_EQ(r.rc, 0) << kind << r.out;
        const std::string html = read(user / "Reports" / (hdf.stem().string() + "-" + kind + ".htm"));
        std::smatch m;
        EXPECT_TRUE(std::regex_search(html, m, std::regex(R"((rates|Cote:|energy rating:) <b>([^<]*)</b>)"))) << kind;
        return m.empty() ? std::string() : std::string(m[2]);
    }
};

// A hardwood-heated bungalow of 1945 rated below zero (-2.6 unrounded):
// every page that gives the rating as the calculation keeps it gives its
// whole number half away from zero, -3 (the text report, the full
// report, the standard export), and every page of the 0-100 scale gives 0
// (the rating pages, the labels, the home report file that they read).
TEST_F(Bungalow, ARatingBelowZeroIsOneFigureOnEveryPageKind) {
    const fs::path hdf = build("Negative", {{"library Bungalow|1985", "library Bungalow|1945"}, {"i 23 1985", "i 23 1945"},
                                            {"i 1 1", "i 1 11"}, {"i 11 2", "i 11 5"}, {"i 12 3", "i 12 4"}},
                               "i 27 1\n");
    const Outcome c = run(en() + "--calculate " + q(hdf) + " --report");
    ASSERT_EQ(c.rc, 0) << c.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(c.out, m, std::regex(R"(Rating:\s+(-[0-9.]+))"))) << c.out;
    const double r = std::stod(m[1]);
    ASSERT_LT(r, -0.5) << "the house no longer rates below zero";
    const std::string stored = std::to_string(std::lround(r));  // half away from zero
    const std::string text = read(user / "Browse.Txt");
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Energy rating\s+=\s+(-?[0-9]+))"))) << text;
    EXPECT_EQ(m[1], stored);
    ASSERT_EQ(run(en() + "--report full --report-of " + q(hdf)).rc, 0);
    const std::string full = read(user / "Reports" / "Negative-full.htm");
    EXPECT_NE(full.find("<td>Rating</td><td>" + stored + "</td>"), std::string::npos) << stored;
    ASSERT_EQ(run(en() + "--export standard --export-house " + q(hdf)).rc, 0);
    const std::string tsv = read(user / "Negative.TSV");
    const std::size_t nl = tsv.find('\n');
    ASSERT_NE(nl, std::string::npos);
    std::vector<std::string> keys, values;
    for (const auto& [line, out] : {std::pair{tsv.substr(0, nl), &keys}, std::pair{tsv.substr(nl + 1), &values}}) {
        std::stringstream s(line);
        for (std::string f; std::getline(s, f, '\t');) out->push_back(f);
    }
    const auto at = std::find(keys.begin(), keys.end(), "Rating");
    ASSERT_NE(at, keys.end());
    ASSERT_LT(std::size_t(at - keys.begin()), values.size());
    EXPECT_DOUBLE_EQ(std::stod(values[std::size_t(at - keys.begin())]), double(std::lround(r)));
    for (const char* kind : {"rating", "rating-new", "label", "label-full", "label-new"})
        EXPECT_EQ(shown_rating(hdf, kind), "0") << kind;
    EXPECT_EQ(home_report(hdf)["CheersRate"], "0.0");
}

// A house answered in feet and its metric twin (the bungalow's plan of 12 m
// x 9 m in feet) export the same energies and heat losses to the home
// report file the rating pages read, in kWh: the feet house's figures are
// those of the calculation, not the million Btu it was given back in
// turned into kWh by another factor.
TEST_F(Bungalow, AHouseInFeetGivesTheRatingPagesItsMetricTwinsFigures) {
    const fs::path metric = build("Metres", {});
    const fs::path feet = build("Feet", {{"i 4 1", "i 4 2"}, {"r 1 12", "r 1 39.3700787"}, {"r 2 9", "r 2 29.527559"}});
    const auto m = home_report(metric), f = home_report(feet);
    int compared = 0;
    for (const auto& [key, value] : m) {
        const bool energy = key.size() > 2 && (key.compare(key.size() - 2, 2, "En") == 0 ||
                                                key.compare(key.size() - 2, 2, "HL") == 0);
        if (!energy) continue;
        ++compared;
        EXPECT_EQ(f.count(key) ? f.at(key) : "(none)", value) << key;
    }
    EXPECT_GE(compared, 15);
    EXPECT_EQ(f.at("CheersRate"), m.at("CheersRate"));
}

// Each kind of heat pump (air- and water-source electric, gas-fired) gives
// the text report and the full report one fan power, and a gas-fired one
// one output in its gas mode: the run's own, which the report pass of the
// text report keeps (its checks would work the fans out again from the
// capacity the run sized).
TEST_F(Bungalow, EachHeatPumpHasOneFanPowerAndOneGasModeOutput) {
    const struct {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> lines;
        bool gas;
    } cases[] = {
        {"AirHeatPump", {{"i 1 1", "i 1 18"}, {"i 12 3", "i 12 5"}, {"i 11 2", "i 11 1"}, {"i 13 2", "i 13 1"}}, false},
        {"WaterHeatPump", {{"i 1 1", "i 1 18"}, {"i 12 3", "i 12 7"}, {"i 11 2", "i 11 1"}, {"i 13 2", "i 13 1"}}, false},
        // In feet: the report pass checks the house in metric again.
        {"AirHeatPumpInFeet",
         {{"i 1 1", "i 1 18"}, {"i 12 3", "i 12 5"}, {"i 11 2", "i 11 1"}, {"i 13 2", "i 13 1"}, {"i 4 1", "i 4 2"},
          {"r 1 12", "r 1 39.3700787"}, {"r 2 9", "r 2 29.527559"}},
         false},
        {"GasHeatPump", {{"i 12 3", "i 12 11"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path hdf = build(c.name, c.lines);
        ASSERT_EQ(run(en() + "--calculate " + q(hdf) + " --report").rc, 0);
        const std::string text = read(user / "Browse.Txt");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Fan: .*power\s+([0-9.]+) W)"))) << text;
        const double fan = std::stod(m[1]);
        ASSERT_EQ(run(en() + "--report full --report-of " + q(hdf)).rc, 0);
        const std::string html = read(user / "Reports" / (std::string(c.name) + "-full.htm"));
        // The heat pump's fan: its gas mode's for a gas-fired one, else the
        // system's.
        ASSERT_TRUE(std::regex_search(html, m, std::regex(R"(Fan power \(W\)</td><td>([0-9.]+)<)"))) << c.name;
        EXPECT_NEAR(std::stod(m[1]), fan, 0.51) << c.name;
        if (!c.gas) continue;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Gas mode: output at\s+[-0-9.]+\S*:\s+([0-9.]+) kW)"))) << text;
        const double gasMode = std::stod(m[1]);
        const std::size_t block = html.find("Electricity (kW)");
        ASSERT_NE(block, std::string::npos);
        const std::string gasBlock = html.substr(html.rfind("Capacity at", block));
        ASSERT_TRUE(std::regex_search(gasBlock, m, std::regex(R"(\(kW\)</td><td>([0-9.]+)<)")));
        EXPECT_NEAR(std::stod(m[1]), gasMode, 0.006);
    }
}

// A Miami house whose gas rate is in each of the units a gas rate can
// name (GJ, million Btu, therms, m3; the bundled library's Florida rate is
// in therms): the house file's results record charges its gas what the
// calculation charged, and its total is the calculation's.
TEST_F(Bungalow, TheResultsRecordChargesGasAsTheCalculationDoesInEveryUnit) {
    const fs::path library = program / "StdLibs" / "FuelLib.flc", text = user / "FuelLib.txt";
    ASSERT_EQ(run(en() + "--library " + q(library) + " --save " + q(text)).rc, 0);
    const std::string lines = read(text);
    const std::string rate = "\nrate\t67\t1\t3\tFL-GAS\t";
    const std::size_t at = lines.find(rate);
    ASSERT_NE(at, std::string::npos) << lines;
    std::set<double> gasCosts;
    for (int units = 1; units <= 4; ++units) {
        SCOPED_TRACE(units);
        std::string changed = lines;
        changed.replace(at, rate.size(), "\nrate\t67\t1\t" + std::to_string(units) + "\tFL-GAS\t");
        write(text, changed);
        // Made in the data folder (the program writes nothing into its
        // own folder), then put in the place of the bundled library.
        const fs::path made = user / "FuelLib.flc";
        ASSERT_EQ(run(en() + "--make-library " + q(text) + " --save " + q(made)).rc, 0);
        // (The house's own library, as the calculation and the results
        // record read it, is the copy in Dat.)
        for (const fs::path& to : {library, program / "Dat" / "FuelLib.FLC"})
            fs::copy_file(made, to, fs::copy_options::overwrite_existing);
        const auto [calculation, record] =
            calculation_and_record(build("Miami" + std::to_string(units), {{"i 1 1", "i 1 33"}}));
        const auto costs = fuel_costs(calculation);
        ASSERT_TRUE(costs.count("Natural gas")) << calculation;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(record, m, std::regex(R"(\n  Natural gas\s+[0-9.]+ GJ\s+([0-9.]+) \$)"))) << record;
        EXPECT_NEAR(std::stod(m[1]), costs.at("Natural gas"), 0.011) << record;
        ASSERT_TRUE(std::regex_search(record, m, std::regex(R"(\n  Total\s+[0-9.]+ GJ\s+([0-9.]+) \$)"))) << record;
        EXPECT_NEAR(std::stod(m[1]), sum_of(costs), 0.03) << record;
        gasCosts.insert(costs.at("Natural gas"));
    }
    EXPECT_EQ(gasCosts.size(), 4u) << "each row prices the gas in its own units";
    // The program folder is the test's own copy; the library it changed
    // is no change of the program's.
    before = snapshot(program);
}
}  // namespace
