// Every list of the house, systems and room pages whose keys are stored
// codes is one the core's language files check key for key at build time
// ("@list N from R" or "@list N pages R" in data/texts), or is named here
// with the reason no core list names its codes.  A page list added without
// either fails here; the generator fails the build when a checked list
// names a code otherwise than the core's list.
#include "test_common.h"

#include <algorithm>
#include <functional>
#include <regex>

#include "resource_lists.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;

// Page lists whose codes no core list names, and why.
const std::map<int, const char*> kNoCoreList = {
    {7590, "months of the seasons: stored as month numbers, no code list"},
    {6544, "tank volume presets: named by litres and gallons; the core's list 512 holds the litres alone, "
           "which TankVolumePresetsAreTheCalculationsVolumes holds to the page's"},
    {6580, "base-load sources: which inputs the page shows"},
    {6594, "cooling sub-types: no core list names them"},
    {6612, "heat pump function: no core list names it"},
    {6754, "duct sections of the heating page: no core list names them"},
    {6756, "duct sections of the heating page: no core list names them"},
    {6758, "duct sections of the heating page: no core list names them"},
    {6809, "detailed-simulation base loads: no core list names them"},
    {6811, "fuel-cell control: no core list names it"},
    {2600, "solar hot-water system types: no core list names them"},
    {2602, "solar collectors: no core list names them"},
    {2604, "solar loop fluids: no core list names them"},
    {7008, "justification: the page's own codes; the core's list 56 names the export's justification"},
    {6455, "thermal mass: the text report names the four classes by texts of their own, no list"},
    {7156, "multi-unit building types: not list 62's codes (the core's house check folds them into 3 to 5)"},
    {6560, "ventilation targets: how the page sets the flows"},
    {6562, "secondary ventilation device: no core list names it"},
    {6564, "ventilation operation: no core list names it"},
    {6566, "exhaust devices: no core list names them"},
    {6568, "further ventilation equipment: no core list names it"},
    {7019, "heat-recovery ventilator categories: the page's presets"},
    {6570, "bathrooms of the room inputs: a count"},
    {6647, "further flow of the room inputs: the page's presets"},
    {6791, "garage sizes: the room page's presets"},
    {6793, "garage attachment: the room page's presets"},
    {7110, "dwelling-unit kinds: the multi-unit house's own lists"},
    {7112, "storeys of a dwelling unit: the multi-unit house's own lists"},
    {7120, "space heating of a unit: the multi-unit house's own lists"},
    {7124, "heat pumps of a unit: the multi-unit house's own lists"},
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The resource lists the core's sources write a list from or check one by.
std::set<int> checked_lists() {
    std::set<int> out;
    const std::regex head(R"(^@list \d+\s+(?:from (\d+)(?:\+(\d+))?\s*)?(?:pages ([0-9:,\-]+))?)");
    for (const auto& e : fs::directory_iterator(fs::path(RUVOVAR_SOURCE_DATA) / "texts")) {
        const std::string name = e.path().filename().string();
        if (name.size() < 7 || name.substr(name.size() - 7) != ".en.txt") continue;
        std::istringstream in(slurp(e.path()));
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, head)) continue;
            for (int g : {1, 2})
                if (m[g].matched) out.insert(std::stoi(m[g]));
            if (!m[3].matched) continue;
            std::istringstream ps(m[3].str());
            std::string one;
            while (std::getline(ps, one, ',')) out.insert(std::stoi(one));
        }
    }
    return out;
}

}  // namespace

TEST(PageLists, EveryKeyedListOfTheHouseSystemsAndRoomPagesIsCheckedOrSaysWhyNot) {
    const std::set<int> checked = checked_lists();
    // Lists checked last round and in this one: a source that lost them fails.
    for (int r : {7154, 6453, 6651, 6600, 6602, 6604, 6606, 6608, 6610, 7000, 7002, 6588, 6542, 6660, 6662, 6664,
                  6666, 6592, 6596, 6615, 6548, 6762, 6764, 6766, 6768, 6770, 6772, 6774, 6776, 6778, 6558, 6572,
                  6574, 6576, 6540, 6598, 6736, 6813, 6451, 6900, 6457, 6463, 6465, 6467, 6668, 6744, 7004, 7006})
        EXPECT_TRUE(checked.count(r)) << "list " << r << " is no longer checked against a core list";
    const std::regex keys(R"(^@text (\d+)  keys of list (\d+))");
    std::set<int> seen;
    for (const char* stem : {"editors_systems", "editors_house", "editors_rooms"}) {
        std::istringstream in(slurp(fs::path(RUVOVAR_SOURCE_DATA) / "resources" / (std::string(stem) + ".en.txt")));
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, keys)) continue;
            const int r = std::stoi(m[2]);
            seen.insert(r);
            const bool exempt = kNoCoreList.count(r) != 0;
            EXPECT_TRUE(checked.count(r) || exempt)
                << stem << ": list " << r << " has keys, and neither a core list checks it nor a reason here says why not";
            EXPECT_FALSE(checked.count(r) && exempt) << "list " << r << " is checked: take it out of kNoCoreList";
        }
    }
    for (const auto& [r, why] : kNoCoreList) EXPECT_TRUE(seen.count(r)) << "kNoCoreList names list " << r << ", which no page has";
}

namespace {

// The items of core list `n` of a language source, in order.
std::vector<std::string> core_list(const std::string& file, int n) {
    std::istringstream in(slurp(fs::path(RUVOVAR_SOURCE_DATA) / "texts" / file));
    std::vector<std::string> items;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("@", 0) == 0) {
            inside = line.rfind("@list " + std::to_string(n) + " ", 0) == 0;
            continue;
        }
        if (inside && !line.empty() && line[0] == '|') items.push_back(line.substr(1));
    }
    return items;
}

}  // namespace

// The tank volume presets 2 to 6 the page offers are named by the litres
// the calculation reads for the stored preset (list 512), in both
// languages: preset 5 is one volume on the page and in every report.
TEST(PageLists, TankVolumePresetsAreTheCalculationsVolumes) {
    for (const char* lang : {"en", "fr"}) {
        SCOPED_TRACE(lang);
        const auto litres = core_list(std::string("windows.") + lang + ".txt", 512);
        const auto page =
            coretest::resource_lists(fs::path(RUVOVAR_SOURCE_DATA) / "resources", std::string(".") + lang + ".txt").at(6544);
        ASSERT_GE(litres.size(), 7u);
        for (int k = 2; k <= 6; ++k) {
            ASSERT_TRUE(page.count(k)) << k;
            std::string shown = page.at(k).substr(0, page.at(k).find(' '));
            std::replace(shown.begin(), shown.end(), ',', '.');
            EXPECT_EQ(shown, litres[std::size_t(k - 1)]) << "preset " << k << ": the page shows \"" << page.at(k) << "\"";
        }
    }
}

namespace {

// Items i and j (from 0) of resource list r swapped in the copy `folder` of
// the program's resources, in the language files of `tail`.
void swap_items(const fs::path& folder, const std::string& tail, int r, int i, int j) {
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.size() < tail.size() || name.substr(name.size() - tail.size()) != tail) continue;
        std::string text = slurp(e.path());
        const std::string head = "\n@text " + std::to_string(r) + " ";
        std::size_t at = text.find(head);
        if (at == std::string::npos) continue;
        at = text.find("\n|", at + 1) + 2;
        const std::size_t end = text.find('\n', at);
        std::vector<std::string> items;
        std::istringstream in(text.substr(at, end - at));
        for (std::string one; std::getline(in, one, ';');) items.push_back(one);
        std::swap(items.at(std::size_t(i)), items.at(std::size_t(j)));
        std::string joined;
        for (const auto& one : items) joined += (joined.empty() ? "" : ";") + one;
        text.replace(at, end - at, joined);
        svctest::write_file(e.path(), text);
    }
}

}  // namespace

// The page lists the core's lists are written from mean what the
// calculation does with their codes, in both languages: the build's check
// passes the bundled lists, and stops, naming the list and the key, on two
// items swapped in a list (its code then names another system's or
// material's figures), on a swap in the French list only, and on a list
// written into a core list with no meanings given.
TEST(PageLists, TheListsTheCoreIsWrittenFromAreCheckedAgainstTheCalculation) {
    const fs::path data = RUVOVAR_SOURCE_DATA;
    struct Case {
        const char* what;
        std::function<void(const fs::path& resources, const fs::path& meanings)> change;
        const char* says;  // "" when the check passes
    };
    auto both = [](int r, int i, int j) {
        return [=](const fs::path& res, const fs::path&) {
            swap_items(res, ".en.txt", r, i, j);
            swap_items(res, ".fr.txt", r, i, j);
        };
    };
    const Case cases[] = {
        {"the bundled lists", [](const fs::path&, const fs::path&) {}, ""},
        {"gas boilers 1 and 2 swapped", both(6608, 0, 1),
         "list 6608 key 1 'Conventional boiler, spark ignition': the calculation takes 78 152.4 for the code, the name "
         "means 78 127"},
        {"oil boilers 3 and 4 swapped", both(6610, 2, 3), "list 6610 key 3 "},
        {"wood stoves 1 and 2 swapped", both(6606, 0, 1),
         "list 6606 key 1 'Catalytic wood stove': the calculation takes 70 127 for the code, the name means 75 101.6"},
        {"gable finishes 2 and 3 swapped", both(6465, 1, 2),
         "list 6465 key 2 'Vinyl siding': the calculation takes 0.18 for the code, the name means 0.11"},
        {"roof sheathing 4 and 5 swapped", both(6463, 3, 4), "list 6463 key 4 "},
        {"window classes 1 and 2 swapped", both(6668, 0, 1), "list 6668 key 1 "},
        {"gas boilers swapped in French only",
         [](const fs::path& res, const fs::path&) { swap_items(res, ".fr.txt", 6608, 0, 1); },
         "list 6608 key 1 'Conventional boiler, continuous pilot': the French list names the code"},
        {"year-built categories swapped in English only",
         [](const fs::path& res, const fs::path&) { swap_items(res, ".en.txt", 6457, 1, 2); }, "list 6457 key 2 "},
        {"a list written into a core list with no meanings",
         [](const fs::path&, const fs::path& meanings) {
             std::string m = slurp(meanings);
             const std::size_t at = m.find("@meaning 6900 ");
             m.replace(at, m.find("\n\n", at) - at, "");
             svctest::write_file(meanings, m);
         },
         "list 6900 is written into a core list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const svctest::TempDir tmp;
        fs::copy(data / "resources", tmp.path / "resources", fs::copy_options::recursive);
        fs::copy_file(data / "texts" / "list_meanings.txt", tmp.path / "meanings.txt");
        c.change(tmp.path / "resources", tmp.path / "meanings.txt");
        const fs::path log = tmp.path / "log.txt";
        const std::string cmd = std::string("\"") + RUVOVAR_LISTCHECK + "\" --resources \"" +
                                (tmp.path / "resources").string() + "\" --texts \"" + (data / "texts").string() +
                                "\" --meanings \"" + (tmp.path / "meanings.txt").string() + "\" 2> \"" + log.string() +
                                "\"";
        const int status = std::system(cmd.c_str());
        const std::string said = slurp(log);
        if (*c.says == 0) {
            EXPECT_EQ(status, 0) << said;
        } else {
            EXPECT_NE(status, 0);
            EXPECT_NE(said.find(c.says), std::string::npos) << said;
        }
    }
}
