// One name per code: every item of the wizard's and the systems editor's
// equipment lists (space heating by fuel, the kinds of wood, water heaters
// by fuel, air conditioners), built by `ruvovar --wizard` from the bungalow
// sample with the answer its page sends, is named in the text report, the
// full HTML report and the standard export as its page names it, in
// English and in French.  The pages' names are read from the program's
// resources, the lists the pages load; the reports' names from what each
// run wrote.
#include "test_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core_test.h"
#include "program_run.h"
#include "resource_lists.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "rt/paths.h"

#ifdef RUVOVAR_BIN
namespace {
namespace fs = std::filesystem;
using reports_run::run;

// The lists of the program's resources in one language: list number ->
// (key -> name).
std::map<int, std::map<int, std::string>> page_lists(const std::string& lang) {
    return coretest::resource_lists(fs::path(RUVOVAR_TEST_DATA) / "resources", "." + lang + ".txt");
}

// Runs `run(i)` for i = 0 .. n-1, four at a time; the results by i.
template <class F>
auto four_at_a_time(std::size_t n, F run) {
    std::vector<decltype(run(std::size_t(0)))> out(n);
    for (std::size_t first = 0; first < n; first += 4) {
        std::vector<std::future<decltype(run(std::size_t(0)))>> runs;
        for (std::size_t i = first; i < std::min(n, first + 4); ++i)
            runs.push_back(std::async(std::launch::async, run, i));
        for (std::size_t i = first; i < std::min(n, first + 4); ++i) out[i] = runs[i - first].get();
    }
    return out;
}

// What names an item, and where a report writes it.
enum class Where { Heating, HeatWood, HotWater, WaterWood, Cooling, PlanShape };

struct Item {
    int list, key;               // the page's list and the item's key
    std::vector<std::string> answers;  // the answers its page sends ("i 12 7")
    Where where;
};

// The page lists as the wizard's systems and shape pages offer them, with the answer
// each item sends (geom_wiz_lists.cpp; gas and oil send their furnaces'
// answers, 2 k - 1 of system k, and their boilers' 2 k; a wood fuel key its
// kind of wood).
std::vector<Item> items() {
    std::vector<Item> v;
    auto add = [&](int list, std::initializer_list<int> keys, Where w, auto answers) {
        for (int k : keys) v.push_back({list, k, answers(k), w});
    };
    auto s = [](int n, int value) { return "i " + std::to_string(n) + " " + std::to_string(value); };
    add(6606, {1, 2, 3, 5, 6, 7, 8, 9, 10}, Where::Heating,
        [&](int k) { return std::vector<std::string>{s(11, 5), s(27, 3), s(12, k)}; });
    add(6786, {1, 2, 3, 4, 5, 6, 7}, Where::Heating, [&](int k) { return std::vector<std::string>{s(11, 1), s(12, k)}; });
    const int gas[] = {0, 1, 3, 7, 5, 9}, oil[] = {0, 1, 3, 5, 7, 9};
    add(6796, {1, 2, 3, 4, 5}, Where::Heating, [&](int k) { return std::vector<std::string>{s(11, 2), s(12, gas[k])}; });
    add(6796, {2, 5}, Where::Heating, [&](int k) { return std::vector<std::string>{s(11, 4), s(12, gas[k])}; });
    add(6798, {1, 2, 3, 4, 5}, Where::Heating, [&](int k) { return std::vector<std::string>{s(11, 3), s(12, oil[k])}; });
    // The boilers: the answer 2 k of system k, for gas, propane and oil;
    // the gas-fired heat pump the answer of the gas list's sixth system.
    add(6608, {1, 2, 3, 4, 5}, Where::Heating, [&](int k) { return std::vector<std::string>{s(11, 2), s(12, 2 * k)}; });
    add(6608, {2, 5}, Where::Heating, [&](int k) { return std::vector<std::string>{s(11, 4), s(12, 2 * k)}; });
    add(6610, {1, 2, 3, 4, 5}, Where::Heating, [&](int k) { return std::vector<std::string>{s(11, 3), s(12, 2 * k)}; });
    add(6602, {6}, Where::Heating, [&](int) { return std::vector<std::string>{s(11, 2), s(12, 11)}; });
    // The wood fuels: keys 5, 8, 9, 10 the kinds of wood 3, 1, 2, 4.
    const int kind[] = {0, 0, 0, 0, 0, 3, 0, 0, 1, 2, 4};
    add(6540, {5, 8, 9, 10}, Where::HeatWood,
        [&](int k) { return std::vector<std::string>{s(11, 5), s(27, kind[k]), s(12, 1)}; });
    add(6542, {2, 3, 4, 5, 6}, Where::HotWater, [&](int k) { return std::vector<std::string>{s(13, 1), s(14, k)}; });
    add(6660, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, Where::HotWater,
        [&](int k) { return std::vector<std::string>{s(13, 2), s(14, k)}; });
    add(6660, {3, 11}, Where::HotWater, [&](int k) { return std::vector<std::string>{s(13, 4), s(14, k)}; });
    add(6662, {2, 3}, Where::HotWater, [&](int k) { return std::vector<std::string>{s(13, 3), s(14, k)}; });
    add(6664, {2, 3, 4, 5, 6}, Where::HotWater,
        [&](int k) { return std::vector<std::string>{s(13, 5), s(28, 3), s(14, k)}; });
    add(6540, {5, 8, 9, 10}, Where::WaterWood,
        [&](int k) { return std::vector<std::string>{s(13, 5), s(28, kind[k]), s(14, 2)}; });
    add(6736, {1, 2, 3}, Where::Cooling, [&](int k) { return std::vector<std::string>{s(16, k)}; });
    // The plan shape: the page sends its key.
    add(6451, {1, 2, 3, 4, 5, 6, 7}, Where::PlanShape, [&](int k) { return std::vector<std::string>{s(6, k)}; });
    return v;
}

// The name a text report gives the item, "" when it writes none.
std::string text_name(const std::string& report, Where w, bool french) {
    const char* pattern = "";
    switch (w) {
        case Where::Heating: pattern = french ? R"(Système primaire : .* - (.+))" : R"(Primary heating: .* - (.+))"; break;
        // The kind of wood in parentheses after the fuel, or none for the
        // wood the fuel's own name says.
        case Where::HeatWood:
            pattern = french ? R"(Système primaire : (\S+)(?:  \((.+)\))? - )" : R"(Primary heating: (\S+)(?:  \((.+)\))? - )";
            break;
        case Where::HotWater:
            pattern = french ? R"(Réservoir d'eau chaude primaire : .*   appareil : (.+))"
                             : R"(Primary hot-water tank: .*   equipment: (.+))";
            break;
        case Where::WaterWood:
            pattern = french ? R"(Réservoir d'eau chaude primaire : (\S+)(?:  \((.+)\))? +appareil)"
                             : R"(Primary hot-water tank: (\S+)(?:  \((.+)\))? +equipment)";
            break;
        case Where::Cooling: pattern = french ? R"(SYSTÈME DE CLIMATISATION : (.+))" : R"(COOLING SYSTEM: (.+))"; break;
        case Where::PlanShape:
            pattern = french ? R"(Forme du plan : (.+)   Façade orientée)" : R"(Plan shape: (.+)   Front faces)";
            break;
    }
    const std::regex re(pattern);
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, re)) {
            std::string n = m.size() > 2 && m[2].matched ? m[2] : m[1];
            while (!n.empty() && (n.back() == ' ' || n.back() == '\r')) n.pop_back();
            return n;
        }
    }
    return "";
}

// The text of an HTML page: its tags taken out, the entities it uses read,
// its blanks one space.
std::string page_text(const std::string& html) {
    std::string t = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    for (const auto& [e, c] : {std::pair{"&#39;", "'"}, {"&#x27;", "'"}, {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"},
                               {"&gt;", ">"}, {"&nbsp;", " "}, {"&amp;", "&"}})
        t = std::regex_replace(t, std::regex(e), c);
    return std::regex_replace(t, std::regex(R"(\s+)"), " ");
}

// A column of the standard export's one house.
std::string export_value(const std::string& tsv, const std::string& column) {
    std::istringstream in(tsv);
    std::string head, row;
    std::getline(in, head);
    std::getline(in, row);
    auto cells = [](const std::string& line) {
        std::vector<std::string> v;
        std::istringstream s(line);
        for (std::string c; std::getline(s, c, '\t');) {
            if (!c.empty() && c.back() == '\r') c.pop_back();
            const std::size_t a = c.find_first_not_of(' '), b = c.find_last_not_of(' ');
            v.push_back(a == std::string::npos ? std::string() : c.substr(a, b - a + 1));
        }
        return v;
    };
    const auto h = cells(head), r = cells(row);
    for (std::size_t i = 0; i < h.size() && i < r.size(); ++i)
        if (h[i] == column) return r[i];
    return "<no column " + column + ">";
}

// What one house's runs wrote.
struct Built {
    std::string failure, text, html, tsv;
};

Built build(const fs::path& folder, const std::string& lang, const std::vector<std::string>& answers) {
    Built b;
    std::string sample = coretest::read_file(fs::path(RUVOVAR_SOURCE_DIR) / "data/wizard/bungalow_basement.txt");
    // The general mode, where the reports show an air conditioner.
    std::vector<std::string> all = answers;
    all.insert(all.begin(), "i 26 1");
    for (const std::string& a : all) {
        const std::string key = a.substr(0, a.rfind(' ') + 1);
        const std::size_t at = sample.find("\n" + key);
        if (at == std::string::npos)
            sample += a + "\n";
        else
            sample.replace(at + 1, sample.find('\n', at + 1) - at - 1, a);
    }
    fs::create_directories(folder);
    const fs::path answersFile = folder / "answers.txt", house = folder / "house.hdf";
    {
        std::ofstream out(answersFile, std::ios::binary);
        out << sample;
    }
    const std::string language = " --language " + lang + " ";
    std::string out;
    auto step = [&](const std::string& args) {
        if (!b.failure.empty()) return;
        if (run(folder, language + args, &out) != 0) b.failure = args + ":\n" + out;
    };
    step("--wizard \"" + answersFile.string() + "\" --save \"" + house.string() + "\"");
    step("--calculate \"" + house.string() + "\" --report \"" + (folder / "report.txt").string() + "\"");
    step("--report full --report-of \"" + house.string() + "\"");
    step("--export standard --export-house \"" + house.string() + "\"");
    if (!b.failure.empty()) return b;
    b.text = coretest::read_file(folder / "report.txt");
    b.html = page_text(coretest::read_file(folder / "Reports" / "house-full.htm"));
    b.tsv = coretest::read_file(folder / "house.TSV");
    return b;
}

// The page's name of an item is the one its report prints; a page name
// that says more of how the wizard builds the item (the radiant panels'
// floor or ceiling, the heat pump's back-up) begins with it.
bool names_agree(const std::string& page, const std::string& report) {
    if (report.empty()) return false;
    return page == report || (page.rfind(report, 0) == 0 && (page[report.size()] == ' ' || page[report.size()] == ','));
}

TEST(ListNames, EveryItemIsPrintedWithItsPagesName) {
    // A folder of this run's own: another build's tests may run beside it.
    const coretest::TempDir tmp;
    const fs::path root = tmp.path;
    const auto english = page_lists("en");
    const std::vector<Item> all = items();
    for (const char* lang : {"en", "fr"}) {
        SCOPED_TRACE(lang);
        const bool french = std::string(lang) == "fr";
        const auto pages = page_lists(lang);
        const std::vector<Built> built = four_at_a_time(
            all.size(), [&](std::size_t i) { return build(root / lang / std::to_string(i), lang, all[i].answers); });
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Item& it = all[i];
            const Built& b = built[i];
            std::string answers;
            for (const std::string& a : it.answers) answers += a + "; ";
            SCOPED_TRACE("list " + std::to_string(it.list) + " key " + std::to_string(it.key) + " (" + answers + ")");
            ASSERT_EQ(b.failure, "");
            ASSERT_TRUE(pages.count(it.list) && pages.at(it.list).count(it.key));
            const std::string page = pages.at(it.list).at(it.key), name = text_name(b.text, it.where, french);
            EXPECT_TRUE(names_agree(page, name)) << "the page shows \"" << page << "\", the text report prints \"" << name
                                                 << "\"";
            EXPECT_NE(b.html.find(" " + name + " "), std::string::npos) << "the HTML report has no \"" << name << "\"";
            // The standard export is written in English.
            const std::string column = it.where == Where::Heating   ? "HeatEquipment"
                                       : it.where == Where::HeatWood ? "HeatFuel"
                                       : it.where == Where::HotWater ? "DHWEquipment"
                                       : it.where == Where::WaterWood ? "DHWFuel"
                                                                      : "";
            if (column.empty()) continue;
            const std::string inEnglish = english.at(it.list).at(it.key);
            const std::string exported = export_value(b.tsv, column);
            if (it.list == 6786 && it.key >= 5)
                // A heat pump's export names its back-up system beside it.
                EXPECT_TRUE(names_agree(inEnglish, export_value(b.tsv, "HeatPumpType")))
                    << export_value(b.tsv, "HeatPumpType");
            else
                EXPECT_TRUE(names_agree(inEnglish, exported)) << column << " \"" << exported << "\"";
        }
    }
    fs::remove_all(root);
}

// Program mode 4 of the answers, the one that halves the base loads: the
// text report names it as the desktop names the mode the house file keeps
// (`ruvovar --house` of the house file made of it).
TEST(ListNames, ProgramModeFourIsNamedAsTheHouseFileKeepsIt) {
    // A folder of this run's own: another build's tests may run beside it.
    const coretest::TempDir tmp;
    const fs::path root = tmp.path;
    for (const char* lang : {"en", "fr"}) {
        SCOPED_TRACE(lang);
        const bool french = std::string(lang) == "fr";
        const fs::path folder = root / lang;
        Built b = build(folder, lang, {"i 26 4"});
        ASSERT_EQ(b.failure, "");
        const std::smatch m = [&] {
            std::smatch r;
            static const std::regex en(R"(Program mode: ([^\r\n]+))"), fr(R"(Mode du programme : ([^\r\n]+))");
            std::regex_search(b.text, r, french ? fr : en);
            return r;
        }();
        ASSERT_FALSE(m.empty()) << b.text.substr(0, 600);
        std::string said = m[1];
        while (!said.empty() && said.back() == ' ') said.pop_back();
        std::string listed;
        const fs::path hse = folder / "house.hse";
        ASSERT_EQ(run(folder, std::string(" --language ") + lang + " --to-hse \"" + (folder / "house.hdf").string() +
                                  "\" --save \"" + hse.string() + "\""),
                  0);
        ASSERT_EQ(run(folder, std::string(" --language ") + lang + " --house \"" + hse.string() + "\"", &listed), 0);
        EXPECT_NE(listed.find("3 (" + said + ")"), std::string::npos) << said << "\n" << listed;
        // The calculation's halved base loads are what the name says.
        EXPECT_NE(said.find(french ? "réduites de moitié" : "halved"), std::string::npos) << said;
    }
    fs::remove_all(root);
}

// A code set in a house data file, as a stored house carries it: the
// bundled OldBrick house read and saved again with the fields changed.
class StoredCodes : public coretest::CoreTest {
protected:
    // The house `from` (the bundled OldBrick house when empty) saved with
    // `set` applied, at `to`.
    void save_with(const fs::path& to, const std::function<void()>& set, const fs::path& from = {}) {
        using namespace qor;
        boot_bundled();
        FILNAM.HFILE1 = rt::to_stored_path((from.empty() ? bundled() / "OldBrick.Hdf" : from).string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        set();
        FILNAM.HFILE1 = rt::to_stored_path(to.string());
        HSEHND(3, st);
        ASSERT_EQ(st, 1);
    }
    // The text report, the full HTML report's text and the standard export
    // of a house data file.
    static Built outputs(const fs::path& folder, const fs::path& house, const std::string& lang) {
        Built b;
        std::string out;
        const std::string language = " --language " + lang + " ";
        for (const std::string& args :
             {"--calculate \"" + house.string() + "\" --report \"" + (folder / "report.txt").string() + "\"",
              "--report full --report-of \"" + house.string() + "\"",
              "--export standard --export-house \"" + house.string() + "\""})
            if (b.failure.empty() && run(folder, language + args, &out) != 0) b.failure = args + ":\n" + out;
        if (!b.failure.empty()) return b;
        const std::string stem = house.stem().string();
        b.text = coretest::read_file(folder / "report.txt");
        b.html = page_text(coretest::read_file(folder / "Reports" / (stem + "-full.htm")));
        b.tsv = coretest::read_file(folder / (stem + ".TSV"));
        return b;
    }
    static std::string line_after(const std::string& text, const std::string& label) {
        const std::size_t at = text.find(label);
        if (at == std::string::npos) return "";
        const std::size_t from = at + label.size();
        return text.substr(from, text.find('\n', from) - from);
    }
};

// House types 1 to 8 and the combination systems of gas and oil, each code
// stored in a house: the text report, the full HTML report, the standard
// export and the page's list (the House page's single-house list, the
// combination page's lists) give the code one name, in English and French.
TEST_F(StoredCodes, HouseTypesAndCombinationSystemsHaveOneNameEverywhere) {
    struct Case {
        std::string what;
        int list, key;
        std::function<void()> set;
    };
    std::vector<Case> cases;
    for (int k = 1; k <= 8; ++k)
        cases.push_back({"house type", 7154, k, [k] { qor::RAWDAT.GENDES(1) = rt::int16(k); }});
    for (const auto& fl : {std::pair{2, 7000}, std::pair{3, 7002}})
        for (int k = 1, fuel = fl.first, list = fl.second; k <= 5; ++k)
            cases.push_back({"combination", list, k, [fuel, k] {
                                 qor::RAWDAT.SPDWSQ(1) = rt::int16(fuel);
                                 qor::RAWDAT.RDI2 = rt::int16(k);
                                 qor::RAWDAT.GENDES(132) = 1;
                             }});
    const coretest::TempDir tmp;
    const fs::path work = tmp.path;
    std::vector<fs::path> houses;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        houses.push_back(work / ("case" + std::to_string(i) + ".hdf"));
        save_with(houses.back(), cases[i].set);
        if (HasFatalFailure()) return;
    }
    const auto english = page_lists("en");
    for (const char* lang : {"en", "fr"}) {
        SCOPED_TRACE(lang);
        const bool french = std::string(lang) == "fr";
        const auto pages = page_lists(lang);
        const std::vector<Built> built = four_at_a_time(
            cases.size(), [&](std::size_t i) { return outputs(work / lang / std::to_string(i), houses[i], lang); });
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const Built& b = built[i];
            SCOPED_TRACE(c.what + " " + std::to_string(c.key));
            ASSERT_EQ(b.failure, "");
            ASSERT_TRUE(pages.count(c.list) && pages.at(c.list).count(c.key));
            const std::string page = pages.at(c.list).at(c.key);
            std::string text, column;
            if (c.what == "house type") {
                text = line_after(b.text, french ? "Type de maison : " : "House type: ");
                text = text.substr(0, text.find(french ? "   Étages" : "   Storeys"));
                EXPECT_NE(b.html.find(std::string(french ? "Type de maison " : "House type ") + page + " "),
                          std::string::npos)
                    << "the HTML report does not name \"" << page << "\"";
                column = "HouseTypeText";
            } else {
                text = line_after(b.text, french ? "Système primaire : " : "Primary heating: ");
                text = text.substr(text.find(" - ") == std::string::npos ? 0 : text.find(" - ") + 3);
                EXPECT_NE(b.html.find(std::string(french ? " Appareil " : " Equipment ") + page + " "),
                          std::string::npos)
                    << "the HTML report does not name \"" << page << "\"";
                column = "HeatEquipment";
            }
            while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
            EXPECT_EQ(text, page) << "the text report";
            // The standard export is written in English.
            EXPECT_EQ(export_value(b.tsv, column), english.at(c.list).at(c.key)) << column;
        }
    }
}

// The names the last round still gave otherwise, each code stored in a
// house: the gas-fired heat pump's fan modes (its gas-mode block of the
// full HTML report and the text report's fan line), the year-built
// categories (the text report, the HTML report, the standard export and
// the basic report), the thermal-mass classes (the text report and the
// HTML report), in English and French, each named as its page names it;
// and the house types of the basic report whole (the home report file's
// column, which it reads, holds 30 bytes).
TEST_F(StoredCodes, FanModesYearsBuiltMassesAndHouseTypesHaveTheirPagesNames) {
    const coretest::TempDir tmp;
    const fs::path work = tmp.path;
    // A gas-fired heat pump the wizard builds (the gas list's sixth system).
    const Built gas = build(work / "gas", "en", {"i 11 2", "i 12 11"});
    ASSERT_EQ(gas.failure, "");
    struct Case {
        std::string what;
        int list, key;
        std::function<void()> set;
        fs::path from;
    };
    std::vector<Case> cases;
    for (int m = 1; m <= 3; ++m)
        cases.push_back({"fan mode", 6596, m, [m] { qor::HEATPM.FANMODE = rt::int16(m); }, work / "gas" / "house.hdf"});
    for (int k : {2, 5, 9, 12})
        cases.push_back({"year built", 6457, k, [k] {
                             qor::RAWDAT.GENDES(6) = rt::int16(k);
                             qor::RAWDAT.GENDES(7) = 0;
                         }});
    for (int k = 1; k <= 8; ++k)
        cases.push_back({"house type", 7154, k, [k] { qor::RAWDAT.GENDES(1) = rt::int16(k); }});
    for (int k = 1; k <= 4; ++k)
        cases.push_back({"thermal mass", 6455, k, [k] { qor::RAWDAT.GENDES(4) = rt::int16(k); }});
    std::vector<fs::path> houses;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        houses.push_back(work / ("case" + std::to_string(i) + ".hdf"));
        save_with(houses.back(), cases[i].set, cases[i].from);
        if (HasFatalFailure()) return;
    }
    // The outputs, with the basic report, which names the house type and
    // the year built from the home report file's record.
    auto all = [](const fs::path& folder, const fs::path& house, const std::string& lang) {
        Built b = outputs(folder, house, lang);
        std::string out;
        if (b.failure.empty() &&
            run(folder, " --language " + lang + " --report basic --report-of \"" + house.string() + "\"", &out) != 0)
            b.failure = "--report basic:\n" + out;
        return std::pair{b, page_text(coretest::read_file(folder / "Reports" / (house.stem().string() + "-basic.htm")))};
    };
    const auto english = page_lists("en");
    for (const char* lang : {"en", "fr"}) {
        SCOPED_TRACE(lang);
        const bool french = std::string(lang) == "fr";
        const auto pages = page_lists(lang);
        const auto built = four_at_a_time(
            cases.size(), [&](std::size_t i) { return all(work / lang / std::to_string(i), houses[i], lang); });
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const Built& b = built[i].first;
            SCOPED_TRACE(c.what + " " + std::to_string(c.key));
            ASSERT_EQ(b.failure, "");
            ASSERT_TRUE(pages.count(c.list) && pages.at(c.list).count(c.key));
            const std::string page = pages.at(c.list).at(c.key);
            const std::string& basic = built[i].second;
            if (c.what == "fan mode") {
                const std::size_t gasMode = b.html.find(french ? " Mode gaz " : " Gas mode ");
                ASSERT_NE(gasMode, std::string::npos);
                const std::string block = b.html.substr(gasMode, 300);
                EXPECT_NE(block.find(std::string(french ? " Mode du ventilateur " : " Fan mode ") + page + " "),
                          std::string::npos)
                    << block;
                EXPECT_NE(b.text.find(std::string(french ? "Ventilateur : " : "Fan: ") + page + "   "),
                          std::string::npos)
                    << "the text report";
            } else if (c.what == "year built") {
                std::string text = line_after(b.text, french ? "Année de construction : " : "Year built: ");
                while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
                while (!text.empty() && text.front() == ' ') text.erase(0, 1);
                EXPECT_EQ(text, page) << "the text report";
                EXPECT_NE(b.html.find(" " + page + " "), std::string::npos) << "the HTML report";
                // The standard export is written in English.
                EXPECT_EQ(export_value(b.tsv, "YearBuilt"), english.at(c.list).at(c.key));
                EXPECT_NE(basic.find(" " + page + " "), std::string::npos) << "the basic report";
            } else if (c.what == "thermal mass") {
                // The text report's class, in small letters, says the
                // page's name and may say more of it.
                const std::string letter(1, char('A' + c.key - 1));
                std::string text = line_after(b.text, french ? "Masse thermique : " : "Thermal mass: ");
                std::string lower = page;
                lower[0] = char(std::tolower(static_cast<unsigned char>(lower[0])));
                EXPECT_EQ(text.rfind(letter + " - " + lower, 0), 0u) << text;
                EXPECT_NE(b.html.find("(" + letter + ") " + page + " "), std::string::npos) << "the HTML report";
            } else {
                EXPECT_NE(basic.find(" " + page + " "), std::string::npos) << "the basic report";
            }
        }
    }
}

// A code the page no longer offers keeps its name: the bundled two-unit
// building's ventilator ducts stand in the heated space (code 4, which a
// house without a basement keeps), and its technical report names them so
// in both languages, never "N/A".
TEST(ListNames, ADuctLocationThePageNoLongerOffersKeepsItsName) {
    const coretest::TempDir tmp;
    for (const auto& [lang, label, name] :
         {std::tuple{"en", "Supply duct: location, type, sealing ", "Main floors,"},
          std::tuple{"fr", "", "Étages principaux,"}}) {
        SCOPED_TRACE(lang);
        const fs::path folder = tmp.path / lang;
        std::string out;
        ASSERT_EQ(run(folder, std::string(" --language ") + lang + " --report murb-technical --report-of \"" +
                                  reports_run::data("TwoUnit.hse") + "\"",
                      &out),
                  0)
            << out;
        const std::string html = page_text(coretest::read_file(folder / "Reports" / "TwoUnit-murb-technical.htm"));
        EXPECT_NE(html.find(std::string(label) + name), std::string::npos) << html.substr(0, 400);
    }
}

// A name of accented letters in a field of fixed width is counted in
// characters: the French text report names the electric water heater's
// fuel "Électricité" whole, in its column.
TEST_F(StoredCodes, AFrenchFixedWidthFieldKeepsItsAccentedNameWhole) {
    const coretest::TempDir tmp;
    std::string out;
    const fs::path report = tmp.path / "report.txt";
    ASSERT_EQ(run(tmp.path, " --language fr --calculate \"" + (bundled() / "OldBrick.Hdf").string() + "\" --report \"" +
                                report.string() + "\"",
                  &out),
              0)
        << out;
    const std::string text = coretest::read_file(report);
    const std::string line = line_after(text, "Réservoir d'eau chaude primaire : ");
    EXPECT_EQ(line.rfind("Électricité ", 0), 0u) << line;
    // The supplementary heater's and the fuels' list of the calculation
    // keeps its accents too.
    EXPECT_EQ(text.find("Electricite"), std::string::npos);
    // Every table names the fuel as the fuel-source list does, whole.
    EXPECT_EQ(text.find("Électrique"), std::string::npos);
    EXPECT_NE(text.find("Électricité (kWh)"), std::string::npos);
}

// A wood water heater of no kind of wood (i 28 absent) burns as the mixed
// wood, the fuel the page calls "Wood": the text report, the full HTML
// report and the standard export name it so, not by the first kind.
TEST_F(StoredCodes, WoodOfNoKindIsNamedWood) {
    const coretest::TempDir tmp;
    const fs::path house = tmp.path / "wood.hdf";
    save_with(house, [] {
        qor::RAWDAT.NDHWTYP(3) = 5;
        qor::RAWDAT.NDHWTYP(1) = 2;
        qor::RAWDAT.GENDES(158) = 0;
    });
    if (HasFatalFailure()) return;
    const Built b = outputs(tmp.path / "en", house, "en");
    ASSERT_EQ(b.failure, "");
    const std::string wood = page_lists("en").at(6540).at(5);
    const std::string line = line_after(b.text, "Primary hot-water tank: ");
    EXPECT_TRUE(std::regex_search(line, std::regex("^" + wood + " +equipment: "))) << line;
    EXPECT_EQ(export_value(b.tsv, "DHWFuel"), wood);
    EXPECT_EQ(b.text.find("Hardwood"), std::string::npos);
    EXPECT_EQ(b.html.find("Hardwood"), std::string::npos);
}

// The standard export names the house's program mode as the text report
// does, not the mode of the standard's own run it calculates in.
TEST_F(StoredCodes, TheStandardExportNamesTheHousesProgramMode) {
    const coretest::TempDir tmp;
    for (int mode : {1, 2, 4}) {
        SCOPED_TRACE(mode);
        const fs::path house = tmp.path / ("mode" + std::to_string(mode) + ".hdf");
        save_with(house, [mode] { qor::RAWDAT.GENDES(87) = rt::int16(mode); });
        if (HasFatalFailure()) return;
        const Built b = outputs(tmp.path / std::to_string(mode), house, "en");
        ASSERT_EQ(b.failure, "");
        std::string said = line_after(b.text, "Program mode: ");
        while (!said.empty() && (said.back() == ' ' || said.back() == '\r')) said.pop_back();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(export_value(b.tsv, "AppModeText"), said);
    }
}

// Every water heater the hot-water page offers for each fuel (the page's
// list of that fuel), stored in a house as the page stores it, calculates
// hot water: the text report gives the primary tank an energy above zero
// (the electric list offered an add-on heat pump the calculation dropped).
TEST_F(StoredCodes, EveryWaterHeaterThePageOffersCalculatesHotWater) {
    const auto pages = page_lists("en");
    struct Case {
        int fuel, list, key;
    };
    std::vector<Case> cases;
    // (The solar system, list 6666, calculates only with its solar inputs
    // and a back-up system, which the solar page gives it.)
    for (const auto& [fuel, list] : std::vector<std::pair<int, int>>{{1, 6542}, {2, 6660}, {3, 6662}, {4, 6660}, {5, 6664}}) {
        ASSERT_TRUE(pages.count(list)) << list;
        // Key 1, "Not applicable", is the water heater of the fuel None.
        for (const auto& [key, name] : pages.at(list))
            if (key != 1) cases.push_back({fuel, list, key});
    }
    const coretest::TempDir tmp;
    std::vector<fs::path> houses;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        houses.push_back(tmp.path / ("water" + std::to_string(i) + ".hdf"));
        const Case c = cases[i];
        save_with(houses.back(), [c] {
            qor::RAWDAT.NDHWTYP(3) = rt::int16(c.fuel);
            qor::RAWDAT.NDHWTYP(1) = rt::int16(c.key);
        });
        if (HasFatalFailure()) return;
    }
    auto energy = [](const fs::path& folder, const fs::path& house) {
        std::string out;
        const fs::path report = folder / "report.txt";
        if (run(folder, " --language en --calculate \"" + house.string() + "\" --report \"" + report.string() + "\"",
                &out) != 0)
            return "failed: " + out;
        return line_after(coretest::read_file(report), "Primary hot-water tank energy");
    };
    const std::vector<std::string> said =
        four_at_a_time(cases.size(), [&](std::size_t i) { return energy(tmp.path / std::to_string(i), houses[i]); });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("fuel " + std::to_string(c.fuel) + ", " + pages.at(c.list).at(c.key) + " (list " +
                     std::to_string(c.list) + " key " + std::to_string(c.key) + ")");
        EXPECT_GT(std::atof(said[i].c_str()), 0.0) << said[i];
    }
}

}  // namespace
#endif
