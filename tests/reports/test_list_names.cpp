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
#include <filesystem>
#include <fstream>
#include <future>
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
using reports_run::run;

// The lists of the program's resources in one language: list number ->
// (key -> name), read from the "@text N" names and "@text N+1" keys.
std::map<int, std::map<int, std::string>> page_lists(const std::string& lang) {
    std::map<int, std::string> texts;
    for (const auto& e : fs::directory_iterator(fs::path(RUVOVAR_TEST_DATA) / "resources")) {
        const std::string name = e.path().filename().string();
        if (!name.ends_with("." + lang + ".txt")) continue;
        std::istringstream in(coretest::read_file(e.path()));
        int pending = 0;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("@text ", 0) == 0) {
                pending = std::atoi(line.c_str() + 6);
                continue;
            }
            if (pending && !line.empty() && line[0] == '|') texts[pending] = line.substr(1);
            pending = 0;
        }
    }
    auto split = [](const std::string& s) {
        std::vector<std::string> v;
        std::istringstream in(s);
        for (std::string one; std::getline(in, one, ';');) v.push_back(one);
        return v;
    };
    std::map<int, std::map<int, std::string>> lists;
    for (const auto& [n, body] : texts) {
        auto keys = texts.find(n + 1);
        if (keys == texts.end()) continue;
        const auto names = split(body), k = split(keys->second);
        if (names.size() != k.size()) continue;
        for (std::size_t i = 0; i < k.size(); ++i) lists[n][std::atoi(k[i].c_str())] = names[i];
    }
    return lists;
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
// answers, 2 k - 1 of system k; a wood fuel key its kind of wood).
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
        case Where::HeatWood:
            pattern = french ? R"(Système primaire : \S+  \((.+)\) - )" : R"(Primary heating: \S+  \((.+)\) - )";
            break;
        case Where::HotWater:
            pattern = french ? R"(Réservoir d'eau chaude primaire : .*   appareil : (.+))"
                             : R"(Primary hot-water tank: .*   equipment: (.+))";
            break;
        case Where::WaterWood:
            pattern = french ? R"(Réservoir d'eau chaude primaire : \S+  \((.+)\)   appareil)"
                             : R"(Primary hot-water tank: \S+  \((.+)\)   equipment)";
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
            std::string n = m[1];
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
        // Four houses at a time.
        std::vector<Built> built(all.size());
        for (std::size_t first = 0; first < all.size(); first += 4) {
            std::vector<std::future<Built>> runs;
            for (std::size_t i = first; i < std::min(all.size(), first + 4); ++i)
                runs.push_back(std::async(std::launch::async, build, root / lang / std::to_string(i), std::string(lang),
                                          all[i].answers));
            for (std::size_t i = first; i < std::min(all.size(), first + 4); ++i) built[i] = runs[i - first].get();
        }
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

}  // namespace
#endif
