// Every list of the house, systems and room pages whose keys are stored
// codes is one the core's language files check key for key at build time
// ("@list N from R" or "@list N pages R" in data/texts), or is named here
// with the reason no core list names its codes.  A page list added without
// either fails here; the generator fails the build when a checked list
// names a code otherwise than the core's list.
#include "test_common.h"

#include <regex>

#include "support.h"

namespace {

namespace fs = std::filesystem;

// Page lists whose codes no core list names, and why.
const std::map<int, const char*> kNoCoreList = {
    {7590, "months of the seasons: stored as month numbers, no code list"},
    {6544, "tank volume presets: the page writes the preset's volume into the record"},
    {6580, "base-load sources: which inputs the page shows"},
    {6594, "cooling sub-types: no core list names them"},
    {6612, "heat pump function: no core list names it"},
    {6744, "appliance and dryer fuels: no core list names them"},
    {6754, "duct sections of the heating page: no core list names them"},
    {6756, "duct sections of the heating page: no core list names them"},
    {6758, "duct sections of the heating page: no core list names them"},
    {6809, "detailed-simulation base loads: no core list names them"},
    {6811, "fuel-cell control: no core list names it"},
    {2600, "solar hot-water system types: no core list names them"},
    {2602, "solar collectors: no core list names them"},
    {2604, "solar loop fluids: no core list names them"},
    {7004, "evaluation kind: program data of the house file, no core list"},
    {7006, "program of a mode-2 evaluation: program data of the house file, no core list"},
    {7008, "justification: the page's own codes; the core's list 56 names the export's justification"},
    {6455, "thermal mass: no core list names it"},
    {6457, "year-built categories: the page's categories, which it turns into a year in the rating modes; the core's "
           "list 64 has categories of its own"},
    {6668, "window calculation presets: the page fills figures"},
    {6463, "roof sheathing: the roof dialog's materials, no core list"},
    {6465, "roof exterior materials: the roof dialog's, no core list"},
    {6467, "roof exterior materials: the roof dialog's, no core list"},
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
                  6574, 6576, 6540, 6598, 6736, 6813, 6451, 6900})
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
