// The lists of choices the calculation keeps in its own texts (the wall and
// roof colours with their absorptances, the soil kinds): one list each,
// read by the editor pages as the bridge sends their codes and the reports
// name them.  A code is the item's number in the list.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct CoreListItem {
    std::string text;
    int key = 0;
    // The value the calculation takes for the item (a colour's
    // absorptance); 0 where the item has none.
    float value = 0;
};

// The items of the calculation's list `list`, keys 1 to n, their texts
// without trailing blanks; empty while the calculation's texts are not
// loaded or the list has none.
std::vector<CoreListItem> CoreListItems(int list);

// The wall and roof colours: the colour's name (the item's text before
// its absorptance) and the absorptance the calculation takes for it; the
// first item, the user's own value, has none.
constexpr int kCoreColourList = 88;
std::vector<CoreListItem> CoreColourItems();
// The colour item a wall's (roof false) or roof's stored colour code and
// typed absorptance stand for, as the calculation takes them and its
// reports name them: a code outside the list is item 10 (typical), a roof
// without a code (below 1) item 4 (light grey), the user's own value one
// outside 0 to 1 item 10.
int CoreColourItem(int code, float typed, bool roof);

// The soil kinds.
constexpr int kCoreSoilList = 2;
// The water-table levels (the stored code's item: qor::water_table_item).
constexpr int kCoreWaterTableList = 681;

// The regions of the weather directory the calculation has loaded, keys 1
// to n, and the stations of one region, keys their numbers in the
// directory: French names when `french`, else English, as every list shows
// them (DirectoryListName).  The one table the Preferences, the wizard and
// the house pages read.
std::vector<CoreListItem> DirectoryRegions(bool french);
std::vector<CoreListItem> DirectoryStations(int region, bool french);
// A directory name as a list shows it: trailing blanks cut; a name in
// capitals only (older directories) with each word (after a blank, a point
// or a hyphen) capitalised and the rest of its letters in lower case, a
// name with small letters as stored; letters beyond ASCII (the directory's
// names are UTF-8) as they are.
std::string DirectoryListName(std::string_view name);
