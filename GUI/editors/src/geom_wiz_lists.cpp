// The lists of the geometry wizard's pages and the answers their items give.
#include "rt/std_common.h"

#include <cstdlib>
#include <string>

#include "controls/application.h"
#include "docview/resources.h"
#include "editors/geom_wiz_core.h"
#include "editors/geom_wiz_pages.h"

namespace editors::geomwiz {

namespace {

using Items = std::vector<ListItem>;

// Items whose answer is their key.
Items same(std::initializer_list<int> keys) {
    Items v;
    for (int k : keys) v.push_back({k, k, 0});
    return v;
}

// The heating and hot-water fuels: a wood key gives fuel 5 and its kind of
// wood (i 27, i 28: 1, 2, 3 and 4 for the keys 8, 9, 5 and 10).
Items fuels(bool hotWater) {
    Items v = {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 3}};
    // "None": the house has no water heater.  Solar (6) needs a collector
    // and a tank the wizard has no page for, and heats no house.
    if (hotWater) v.push_back({7, 7, 0});
    for (const ListItem& w : {ListItem{8, 5, 1}, ListItem{9, 5, 2}, ListItem{10, 5, 4}}) v.push_back(w);
    return v;
}

// Gas, propane and oil heating: the answers name each system of the fuel
// twice, 2 k - 1 its furnace and 2 k its boiler; the pages offer the
// furnaces.  Gas and propane systems 1 to 5: conventional with pilot, spark
// ignition, vent damper, induced draft fan, condensing; oil: conventional,
// flame-retention head, mid-efficiency, direct vent, condensing.
const Items kGasFurnaces = {{1, 1, 0}, {2, 3, 0}, {3, 7, 0}, {4, 5, 0}, {5, 9, 0}};
const Items kOilFurnaces = {{1, 1, 0}, {2, 3, 0}, {3, 5, 0}, {4, 7, 0}, {5, 9, 0}};

constexpr unsigned kLocation = CGeomWiz1::IDD, kShape = CGeomWiz2::IDD, kGarage = CGeomWiz3::IDD,
                   kSystems = CGeomWiz5::IDD;

const std::vector<WizardList>& lists() {
    static const std::vector<WizardList> table = {
        {kLocation, CGeomWiz1::IDC_ORIENT, 0, 6449, 6450, 2, 0, same({1, 2, 3, 4, 5, 6, 7, 8})},
        {kShape, CGeomWiz2::IDC_OCCUPANTS, 0, 6722, 6723, 3, 0, same({1, 2, 3, 4, 5, 6, 7, 8})},
        {kShape, CGeomWiz2::IDC_HOUSETYPE, 0, 6724, 6725, 5, 0, same({1, 2, 3, 4, 5, 6, 7})},
        // The plan shape's answer is its key, the house record's plan shape.
        {kShape, CGeomWiz2::IDC_PLANSHAPE, 0, 6451, 6452, 6, 0, same({1, 2, 3, 4, 5, 6, 7})},
        {kShape, CGeomWiz2::IDC_ATTACH, 0, 6726, 6727, 7, 0, same({1, 2, 3, 4})},
        {kShape, CGeomWiz2::IDC_FOUNDATION, 0, 6730, 6731, 8, 0, same({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {kShape, CGeomWiz2::IDC_CEILING, 0, 6728, 6729, 9, 0, same({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        {kShape, CGeomWiz2::IDC_GLAZING, 0, 6732, 6733, 10, 0, same({1, 2, 3, 4, 5, 6, 7})},
        // The garage type, and whether there is an attached garage (i 22).
        {kGarage, CGeomWiz3::IDC_TYPE, 0, 6734, 6735, 18, 22, {{0, 0, 2}, {1, 1, 1}, {2, 2, 1}, {3, 3, 1}}},
        // The garage's side: the page's "Heated space" is a garage under
        // living space (i 19 2), "Basement" one standing out (1).
        {kGarage, CGeomWiz3::IDC_LOCATION, 0, 6548, 6549, 19, 0, {{1, 2, 0}, {2, 1, 0}}},
        {kGarage, CGeomWiz3::IDC_ATTACH, 0, 6738, 6739, 20, 0, same({1, 2, 3, 4, 5, 6, 7})},
        {kSystems, CGeomWiz5::IDC_HEATFUEL, 0, 6540, 6541, 11, 27, fuels(false)},
        {kSystems, CGeomWiz5::IDC_HEATTYPE, 1, 6786, 6787, 12, 0, same({1, 2, 3, 4, 5, 6, 7})},
        {kSystems, CGeomWiz5::IDC_HEATTYPE, 2, 6796, 6797, 12, 0, kGasFurnaces},
        {kSystems, CGeomWiz5::IDC_HEATTYPE, 3, 6798, 6799, 12, 0, kOilFurnaces},
        {kSystems, CGeomWiz5::IDC_HEATTYPE, 4, 6796, 6797, 12, 0, kGasFurnaces},
        // Wood heating, without the wood boiler (4), which the page does not offer.
        {kSystems, CGeomWiz5::IDC_HEATTYPE, 5, 6606, 6607, 12, 0, same({1, 2, 3, 5, 6, 7, 8, 9, 10})},
        {kSystems, CGeomWiz5::IDC_HEATTYPE, 8, 6606, 6607, 12, 0, same({1, 2, 3, 5, 6, 7, 8, 9, 10})},
        {kSystems, CGeomWiz5::IDC_HEATTYPE, 9, 6606, 6607, 12, 0, same({1, 2, 3, 5, 6, 7, 8, 9, 10})},
        {kSystems, CGeomWiz5::IDC_HEATTYPE, 10, 6606, 6607, 12, 0, same({1, 2, 3, 5, 6, 7, 8, 9, 10})},
        {kSystems, CGeomWiz5::IDC_DHWFUEL, 0, 6540, 6541, 13, 28, fuels(true)},
        // The water heaters of each fuel, as many as the calculation takes
        // (system 1, "Not applicable", is the fuel "None").
        {kSystems, CGeomWiz5::IDC_DHWTYPE, 1, 6542, 6543, 14, 0, same({2, 3, 4, 5, 6})},
        {kSystems, CGeomWiz5::IDC_DHWTYPE, 2, 6660, 6661, 14, 0, same({2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
        {kSystems, CGeomWiz5::IDC_DHWTYPE, 3, 6662, 6663, 14, 0, same({2, 3})},
        {kSystems, CGeomWiz5::IDC_DHWTYPE, 4, 6660, 6661, 14, 0, same({2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
        {kSystems, CGeomWiz5::IDC_DHWTYPE, 5, 6664, 6665, 14, 0, same({2, 3, 4, 5, 6})},
        {kSystems, CGeomWiz5::IDC_DHWTYPE, 7, 6542, 6543, 14, 0, same({1})},
        {kSystems, CGeomWiz5::IDC_DHWTYPE, 8, 6664, 6665, 14, 0, same({2, 3, 4, 5, 6})},
        {kSystems, CGeomWiz5::IDC_DHWTYPE, 9, 6664, 6665, 14, 0, same({2, 3, 4, 5, 6})},
        {kSystems, CGeomWiz5::IDC_DHWTYPE, 10, 6664, 6665, 14, 0, same({2, 3, 4, 5, 6})},
        {kSystems, CGeomWiz5::IDC_COOLING, 0, 6736, 6737, 16, 0, same({1, 2, 3, 4})},
        // Ventilation: none (1), a heat-recovery ventilator (2), fans (3).
        {kSystems, CGeomWiz5::IDC_VENT, 0, 6558, 6559, 17, 0, same({1, 2, 3})},
    };
    return table;
}

}  // namespace

const std::vector<WizardList>& WizardLists() { return lists(); }

const WizardList* FindWizardList(unsigned page, unsigned control, int when) {
    for (const WizardList& l : lists())
        if (l.page == page && l.control == control && (l.when == 0 || l.when == when)) return &l;
    return nullptr;
}

const ListItem* FindListItem(const WizardList& list, int key) {
    for (const ListItem& i : list.items)
        if (i.key == key) return &i;
    return nullptr;
}

int ListAnswer(unsigned page, unsigned control, int when, int key, bool second, int fallback) {
    const WizardList* l = FindWizardList(page, control, when);
    const ListItem* i = l ? FindListItem(*l, key) : nullptr;
    return i ? (second ? i->second : i->answer) : fallback;
}

bool LoadWizardList(app::CPopupList& list, unsigned page, unsigned control, int when, int select) {
    const WizardList* l = FindWizardList(page, control, when);
    if (!l) return false;
    list.LoadItemsSelectInt(l->texts, l->keys, select, 0);
    // The items the table does not offer leave the list.
    for (const std::string& k : app::CApplication::SplitList(dv::load_string(l->keys))) {
        const int key = std::atoi(k.c_str());
        if (!FindListItem(*l, key)) list.RemoveItem(k);
    }
    if (FindListItem(*l, select)) list.SelectKey(std::to_string(select));
    if (list.GetCurSel() < 0 && list.GetCount() > 0) list.SelectIndex(0);
    return true;
}

}  // namespace editors::geomwiz
