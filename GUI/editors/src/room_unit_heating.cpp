// The space-heating page of a dwelling unit.  Choosing the system type,
// energy source or equipment fills the efficiency, pilot energy and flue
// diameter with the defaults of a fixed table.
#include "rt/std_common.h"

#include <algorithm>

#include "controls/services.h"
#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/editors_env.h"
#include "editors/room_pages.h"
#include "model/room_data.h"

using namespace editors;

// Record fields: labels m_text3 and m_text4; system type, energy source and
// equipment m_heatingWords1to3; sizing m_heatingValue1; efficiency kind
// m_heatingWord4; option 1 flag, key and value m_heatingWord5,
// m_heatingWord6, m_heatingValue2; option 2 and 3 keys m_heatingWord7 and
// m_heatingWord8, their values m_heatingValue3 and m_heatingValue4; option 2
// flag m_heatingWord9; capacity key m_capacityMode.

namespace {
enum : unsigned {
    IDC_LABEL1 = 1203, IDC_LABEL2 = 1204, IDC_TYPE = 1206, IDC_SOURCE = 1205, IDC_EQUIPMENT = 1755, IDC_SIZING = 1758,
    IDC_EFFICIENCY = 1171, IDC_KIND1 = 1761, IDC_KIND2 = 1762, IDC_PILOT = 1317, IDC_FLUE = 1760, IDC_OPTION1 = 1009,
    IDC_OPTION1_KEY = 1315, IDC_OPTION1_VALUE = 1173, IDC_OPTION2_KEY = 1309, IDC_OPTION3_KEY = 1310,
    IDC_OPTION2_VALUE = 1229, IDC_OPTION3_VALUE = 1230, IDC_OPTION2 = 1583, IDC_CAPACITY = 1170, IDC_UNIT = 1177,
    IDC_CAPACITY_KEY = 1296
};
// The order is shared with the array v in DoDataExchange and with the fixed indexes into m_edits,
// such as 4 for the option 1 value and 7 for the capacity. Change them together.
constexpr unsigned kEditIds[8] = {IDC_SIZING, IDC_EFFICIENCY, IDC_PILOT, IDC_FLUE, IDC_OPTION1_VALUE,
                                  IDC_OPTION2_VALUE, IDC_OPTION3_VALUE, IDC_CAPACITY};

// The texts of the equipment list by system type and energy source (0: the
// list stays as it is), and the key the list leaves out.
unsigned equipmentTexts(int type, int source, const char** removed) {
    *removed = nullptr;
    // Types 2 and 3 have separate lists for most sources and share one for sources 5 to 8. Type 3
    // with source 4 gives 6608 without key 6. The caller loads the returned id and the one after
    // it.
    if (type == 2 || type == 3) {
        if (source == 1) return 6600;
        if (source == 2 || source == 4) {
            *removed = "6";
            return type == 2 ? 6602 : 6608;
        }
        if (source == 3) return type == 2 ? 6604 : 6610;
        if (source >= 5 && source <= 8) return 6606;
    }
    if (type == 4) {
        if (source == 2 || source == 4) return 7000;
        if (source == 3) return 7002;
    }
    // The list for type 5 does not depend on the source. What falls through to 0 includes type 1,
    // whose equipment list is hidden, and electricity or wood with type 4.
    if (type == 5) return 7124;
    return 0;
}

// One row of defaults: g goes to the efficiency, p to the pilot energy and f to the flue diameter.
// The rows are metric; ApplyHeatingDefaults converts p and f for imperial pages.
struct Defaults {
    float g, p, f;
};
// Efficiency, pilot energy (MJ/day) and flue diameter (mm) of equipment
// 1-10 for furnaces and boilers (types 2, 3) and combination systems (4).
const Defaults kFurnaceGas[] = {{78, 25.3f, 152.4f}, {78, 0, 127}, {78, 0, 101.6f}, {80, 0, 0}, {90, 0, 0}};
// A row's position is the equipment key less one. Oil has six rows; gas and propane have five,
// which is why equipmentTexts leaves key 6 out of their lists.
const Defaults kFurnaceOil[] = {{71, 0, 152.4f}, {71, 0, 127}, {83, 0, 127}, {85, 0, 0}, {93, 0, 0}, {87, 0, 0}};
const Defaults kFurnacePropane[] = {{80, 25.3f, 152.4f}, {80, 0, 127}, {80, 0, 101.6f}, {82, 0, 0}, {91, 0, 0}};
const Defaults kFurnaceWood[] = {{70, 0, 127}, {75, 0, 101.6f}, {50, 0, 203.2f}, {50, 0, 203.2f}, {60, 0, 127},
                                 {75, 0, 127}, {70, 0, 127}, {35, 0, 127}, {70, 0, 127}, {70, 0, 127}};
const Defaults kComboGas[] = {{78, 25.3f, 152.4f}, {80, 0, 127}, {82, 0, 101.6f}, {84, 0, 0}, {90, 0, 0}};
const Defaults kComboOil[] = {{72, 0, 152.4f}, {82, 0, 127}, {85, 0, 127}, {87, 0, 0}, {90, 0, 0}};
const Defaults kComboPropane[] = {{78, 0, 127}, {82, 0, 127}, {82, 0, 101.6f}, {84, 0, 0}, {90, 0, 0}};

// Takes the table length from the array type, so rows can be added without touching a limit. An
// equipment key outside 1 to N returns false and leaves out as it was; equipment 4 of kFurnaceGas
// gives 80, 0, 0.
template <std::size_t N>
bool pick(const Defaults (&table)[N], int equipment, Defaults& out) {
    if (equipment < 1 || equipment > static_cast<int>(N)) return false;
    out = table[equipment - 1];
    return true;
}
}  // namespace

CRoomPage3::CRoomPage3(CRoomData* record) : CRoomUnitPage(IDD, record) {}

void CRoomPage3::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, IDC_LABEL1, m_label1);
    dv::DDX_Text(dx, IDC_LABEL2, m_label2);
    dv::DDX_Control(dx, IDC_TYPE, m_systemType);
    dv::DDX_Control(dx, IDC_SOURCE, m_source);
    dv::DDX_Control(dx, IDC_EQUIPMENT, m_equipment);
    dv::DDX_Control(dx, IDC_OPTION1_KEY, m_option1Key);
    dv::DDX_Control(dx, IDC_OPTION2_KEY, m_option2Key);
    dv::DDX_Control(dx, IDC_OPTION3_KEY, m_option3Key);
    dv::DDX_Control(dx, IDC_CAPACITY_KEY, m_capacityKey);
    // Pairs each member with the control id at the same position in kEditIds.
    float* v[8] = {&m_sizing, &m_efficiency, &m_pilot, &m_flue, &m_option1, &m_option2, &m_option3, &m_capacity};
    for (int i = 0; i < 8; ++i) {
        dv::DDX_Control(dx, kEditIds[i], m_edits[i]);
        DDX_Value(dx, m_edits[i], *v[i]);
    }
    dv::DDX_Radio(dx, IDC_KIND1, m_efficiencyKind);
    dv::DDX_Check(dx, IDC_OPTION1, m_option1Flag);
    dv::DDX_Check(dx, IDC_OPTION2, m_option2Flag);
}

void CRoomPage3::LoadFromRecord() {
    if (!m_pData) return;
    QuietScope quiet(m_quiet);
    CRoomData& r = *m_pData;
    SetUnitLabel(1195, 2815);
    SetUnitLabel(1197, 2820);
    SetUnitLabel(1196, 2818);
    SetUnitLabel(1199, 2818);
    m_label1 = r.m_text3;
    m_label2 = r.m_text4;
    m_sizing = r.m_heatingValue1;
    m_efficiency = r.m_heatingEfficiency;
    m_efficiencyKind = r.m_heatingWord4;
    m_pilot = r.m_heatingPilot;
    m_flue = r.m_heatingFlue;
    m_option1Flag = r.m_heatingWord5;
    m_option1 = r.m_heatingValue2;
    m_option2 = r.m_heatingValue3;
    m_option3 = r.m_heatingValue4;
    m_option2Flag = r.m_heatingWord9;
    m_capacity = r.m_heatingCapacity;
    m_capacityInKw = r.m_capacityInKw;
    // Filled here and not in LoadLists, so a later reload of the lists keeps the user's choice.
    // LabelsAndEnabling reads it, so it must be loaded before that call.
    m_capacityKey.LoadItemsSelectInt(6590, 6591, r.m_capacityMode, 0);
    for (int i = 0; i < 7; ++i) m_edits[i].SetDecimals(2);
    m_edits[7].SetDecimals(1);
    UpdateData(false);
    // Selects the entries that LabelsAndEnabling depends on, and so has to run before it.
    LoadLists();
    const int imperial = UnitWord() != 0 ? 1 : 0;
    m_edits[0].SetRangeInt(0, 100);
    m_edits[1].SetRangeInt(0, 100);
    m_edits[2].SetRangeConvertedInt(0, 100, 0, 100, 9, imperial);
    m_edits[3].SetRangeConvertedInt(0, 500, 75, 200, 1, imperial);
    // Covers edits 4 to 6. The range of the capacity, edit 7, depends on its unit and is set by
    // ShowCapacityUnit.
    for (int i = 4; i < 7; ++i) m_edits[i].SetRangeAndSuggestionInt(0, 20000, 0, 20000);
    LabelsAndEnabling();
    ShowCapacityUnit();
}

// Rebuilds the lists from the keys in the record, not from what is selected on the page. A new
// choice must be written to the record before this runs, or it is replaced by the old one.
void CRoomPage3::LoadLists() {
    CRoomData& r = *m_pData;
    const int type = r.m_heatingWords1to3[0];
    m_systemType.LoadItemsSelectInt(7120, 7121, type, 1);
    m_systemType.RemoveItem("4");
    // When the stored type is not in the list, the second entry is taken, or the first if the list
    // has just one: with four entries min(1, 3) gives index 1, with one entry min(1, 0) gives 0.
    if (m_systemType.GetCurSel() < 0) m_systemType.SelectIndex(std::min(1, m_systemType.GetCount() - 1));
    m_source.LoadItemsSelectInt(6598, 6599, r.m_heatingWords1to3[1], 1);
    // Type 1 has no choice of source: the first entry is selected here, and LabelsAndEnabling
    // locks the list.
    if (type == 1) m_source.SelectIndex(0);
    if (type == 5) {
        // Type 5 works with sources 1 to 3, so a stored source above 3 falls back to the first
        // entry.
        for (const char* k : {"4", "5", "6", "7", "8"}) m_source.RemoveItem(k);
        if (m_source.GetCurSel() < 0) m_source.SelectIndex(0);
    }
    const char* removed = nullptr;
    if (const unsigned texts = equipmentTexts(type, r.m_heatingWords1to3[1], &removed)) {
        m_equipment.LoadItemsSelectInt(texts, texts + 1, r.m_heatingWords1to3[2], 0);
        if (removed) m_equipment.RemoveItem(removed);
        if (m_equipment.GetCurSel() < 0) m_equipment.SelectIndex(0);
    }
    // Key 1 is taken out of this list, so a stored 0 or 1 is raised to 2. Key 5 is taken out too,
    // and a record holding it ends up at the first entry.
    const int option1 = std::max<int>(2, r.m_heatingWord6);
    m_option1Key.LoadItemsSelectInt(6588, 6589, option1, 2);
    m_option1Key.RemoveItem("1");
    m_option1Key.RemoveItem("5");
    m_option1Key.SelectKeyInt(option1);
    if (m_option1Key.GetCurSel() < 0) m_option1Key.SelectIndex(0);
    m_option2Key.LoadItemsSelectInt(6596, 6597, r.m_heatingWord7, 0);
    m_option3Key.LoadItemsSelectInt(6590, 6591, r.m_heatingWord8, 0);
}

// Replaces efficiency, pilot energy and flue diameter with the defaults for the selected type,
// source and equipment, including values the user typed before. It reads the lists, so they must
// already be narrowed to valid entries.
void CRoomPage3::ApplyHeatingDefaults() {
    const int type = m_systemType.GetSelectedKeyInt(), source = m_source.GetSelectedKeyInt(),
              equipment = m_equipment.GetSelectedKeyInt();
    // Stays in force when no row fits, for example with source 1: full efficiency, no pilot, no
    // flue. Type 2 with source 3 and equipment 3 finds a row and gives 83, 0 and 127.
    Defaults d{100, 0, 0};
    Defaults row{};
    if (type == 2 || type == 3) {
        if (source == 2 && pick(kFurnaceGas, equipment, row)) d = row;
        if (source == 3 && pick(kFurnaceOil, equipment, row)) d = row;
        if (source == 4 && pick(kFurnacePropane, equipment, row)) d = row;
        if (source >= 5 && source <= 8 && pick(kFurnaceWood, equipment, row)) d = row;
    } else if (type == 4) {
        if (source == 2 && pick(kComboGas, equipment, row)) d = row;
        if (source == 3 && pick(kComboOil, equipment, row)) d = row;
        if (source == 4 && pick(kComboPropane, equipment, row)) d = row;
    } else if (type == 5) {
        // Type 5 has no table: its efficiency field takes 2 or 3 by equipment, the flue depends on
        // the source, and the sizing value gets 78, 55 or 100. This is the one type whose defaults
        // change m_sizing.
        d.g = equipment == 1 ? 2.0f : 3.0f;
        d.f = source == 2 || source == 3 ? 127.0f : 0.0f;
        m_sizing = source == 2 ? 78.0f : source == 3 ? 55.0f : 100.0f;
    }
    if (UnitWord() != 0) {
        d.p = app::ConvertUnit(9, 0, d.p);
        d.f = app::ConvertUnit(1, 0, d.f);
    }
    m_efficiency = d.g;
    m_pilot = d.p;
    m_flue = d.f;
    // Back to the first of the two efficiency kinds, to which the defaults refer.
    m_efficiencyKind = 0;
    Refill();
}

// Sets captions, visibility and locks from the current selections. It also changes values that a
// locked field may not keep, so OnChanged saves the record after it, not before.
void CRoomPage3::LabelsAndEnabling() {
    QuietScope quiet(m_quiet);
    const int type = m_systemType.GetSelectedKeyInt();
    if (type == 5) {
        // Type 5 has no choice of capacity mode: the list is set to its first entry and locked,
        // and the capacity itself can be typed. The other types open the capacity field for key 1
        // alone.
        m_capacityKey.SelectIndex(0);
        m_capacityKey.EnableWindow(false);
        EnableCtrl(IDC_CAPACITY, true);
        SetDlgItemText(IDC_KIND1, Text(7126));
        SetDlgItemText(IDC_KIND2, Text(7127));
        SetDlgItemText(1753, Text(7130));
        SetDlgItemText(1756, Text(7132));
        SetDlgItemText(1780, Text(7126));
        ShowCtrl(1781, true);
        ShowCtrl(1779, false);
    } else {
        m_capacityKey.EnableWindow(true);
        EnableCtrl(IDC_CAPACITY, m_capacityKey.GetSelectedKeyInt() == 1);
        SetDlgItemText(IDC_KIND1, Text(7122));
        SetDlgItemText(IDC_KIND2, Text(7123));
        SetDlgItemText(1753, Text(7131));
        SetDlgItemText(1756, Text(7179));
        SetDlgItemText(1780, Text(7178));
        ShowCtrl(1781, false);
        ShowCtrl(1779, true);
    }
    ShowCtrl(1756, true);
    ShowCtrl(IDC_SIZING, true);
    m_source.EnableWindow(type != 1);
    ShowCtrl(IDC_EQUIPMENT, type != 1);
    ShowCtrl(1754, type != 1);
    const bool electric = m_source.GetSelectedKeyInt() == 1;
    // Electric equipment has neither flue nor pilot, so both fields disappear with their captions
    // and units.
    for (unsigned id : {unsigned(IDC_FLUE), 1759u, 1197u, unsigned(IDC_PILOT), 1757u, 1195u}) ShowCtrl(id, !electric);
    const int option2 = m_option2Key.GetSelectedKeyInt(), option3 = m_option3Key.GetSelectedKeyInt();
    m_option3Key.EnableWindow(option2 != 0);
    // The second option controls the third. Keys 3 and 1 open both value fields, keys 2 and 1 just
    // the first, and key 0 for option 2 locks both and the option 3 list as well.
    EnableCtrl(IDC_OPTION2_VALUE, option2 != 0 && option3 == 1);
    EnableCtrl(IDC_OPTION3_VALUE, option2 == 3 && option3 == 1);
    EnableCtrl(IDC_OPTION2, option2 != 0);
    const bool option1 = IsDlgButtonChecked(IDC_OPTION1) != 0;
    // Switching option 1 off clears its value in the member and in the edit. If the edit kept the
    // old number, the next UpdateData(true) would read it back.
    if (!option1) {
        m_option1Key.SelectIndex(0);
        m_option1 = 0;
        m_edits[4].SetValue(0);
    }
    m_option1Key.EnableWindow(option1);
    EnableCtrl(IDC_OPTION1_VALUE, option1);
    // A capacity entered by the user leaves no room for a sizing factor, so it is fixed at 1 and
    // locked. Type 5 uses the field for another value and keeps it open.
    if (m_capacityKey.GetSelectedKeyInt() == 1 && type != 5) {
        m_sizing = 1.0f;
        m_edits[0].SetValue(1.0f);
        EnableCtrl(IDC_SIZING, false);
    } else {
        EnableCtrl(IDC_SIZING, true);
    }
}

void CRoomPage3::ShowCapacityUnit() {
    const bool french = editor_env().french();
    SetDlgItemText(IDC_UNIT, m_capacityInKw == 1 ? "kW" : french ? "btu/h" : "btu/hr");
    // Both ranges describe the same limit: 100 kW times 3412 is 341200 Btu/h. A unit value other
    // than 1 is shown as Btu/h.
    if (m_capacityInKw == 1)
        m_edits[7].SetRangeInt(0, 100);
    else
        m_edits[7].SetRangeInt(0, 341200);
}

void CRoomPage3::ToggleCapacityUnit() {
    QuietScope quiet(m_quiet);
    // Read from the edit and not from m_capacity, so that a number just typed is the one
    // converted.
    const float v = m_edits[7].GetValue();
    // Converts and flips the unit: 10 kW becomes 34120 Btu/h, and a second press gives 10 again.
    // If the stored unit is neither 0 nor 1, the number is kept and taken as Btu/h.
    if (m_capacityInKw == 1) {
        m_capacity = v * 3412.0f;
        m_capacityInKw = 0;
    } else if (m_capacityInKw == 0) {
        m_capacity = v / 3412.0f;
        m_capacityInKw = 1;
    } else {
        m_capacity = v;
        m_capacityInKw = 0;
    }
    // Switches the range before the new number is set, because 50 kW turns into 170600, far above
    // the kW limit of 100.
    ShowCapacityUnit();
    m_edits[7].SetValue(m_capacity);
    if (m_pData) {
        m_pData->m_heatingCapacity = m_capacity;
        m_pData->m_capacityInKw = static_cast<std::int16_t>(m_capacityInKw);
    }
    MarkChanged();
}

void CRoomPage3::SaveToRecord() {
    if (!m_pData) return;
    UpdateData(true);
    CRoomData& r = *m_pData;
    r.m_text3 = m_label1;
    r.m_text4 = m_label2;
    r.m_heatingWords1to3[0] = m_systemType.GetSelectedKey();
    r.m_heatingWords1to3[1] = m_source.GetSelectedKey();
    // The equipment list can still be empty, as with type 1. The record then keeps the key it had.
    if (m_equipment.GetCount() > 0) r.m_heatingWords1to3[2] = m_equipment.GetSelectedKey();
    r.m_heatingValue1 = m_sizing;
    r.m_heatingEfficiency = m_efficiency;
    r.m_heatingWord4 = static_cast<std::int16_t>(m_efficiencyKind);
    r.m_heatingPilot = m_pilot;
    r.m_heatingFlue = m_flue;
    r.m_heatingWord5 = static_cast<std::int16_t>(m_option1Flag);
    r.m_heatingWord6 = m_option1Key.GetSelectedKey();
    r.m_heatingValue2 = m_option1;
    r.m_heatingWord7 = m_option2Key.GetSelectedKey();
    r.m_heatingWord8 = m_option3Key.GetSelectedKey();
    r.m_heatingValue3 = m_option2;
    r.m_heatingValue4 = m_option3;
    r.m_heatingWord9 = static_cast<std::int16_t>(m_option2Flag);
    r.m_heatingCapacity = m_capacity;
    r.m_capacityInKw = static_cast<std::int16_t>(m_capacityInKw);
    r.m_capacityMode = m_capacityKey.GetSelectedKey();
}

// Common path for a change on this page: read the fields, rebuild the lists from the record,
// adjust locks and labels, then save. Saving comes last so that the record also gets what the two
// middle steps corrected.
void CRoomPage3::OnChanged() {
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
        LoadLists();
    }
    LabelsAndEnabling();
    MarkChanged();
    SaveToRecord();
}

void CRoomPage3::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (NotTheUser()) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    const bool selected = Selected(code);
    CRoomData& r = *m_pData;
    if (selected && (id == IDC_TYPE || id == IDC_SOURCE || id == IDC_EQUIPMENT)) {
        // Position of the changed list in m_heatingWords1to3: type, source, equipment. The key is
        // stored before OnChanged because LoadLists selects from the record.
        const int slot = id == IDC_TYPE ? 0 : id == IDC_SOURCE ? 1 : 2;
        auto& list = slot == 0 ? m_systemType : slot == 1 ? m_source : m_equipment;
        r.m_heatingWords1to3[slot] = list.GetSelectedKey();
        OnChanged();
        // Runs after OnChanged has narrowed the lists, so the defaults fit the entries really
        // selected. OnChanged saved before the defaults were filled in, hence the second
        // SaveToRecord.
        ApplyHeatingDefaults();
        return SaveToRecord();
    }
    if (selected && id == IDC_OPTION1_KEY) {
        r.m_heatingWord6 = m_option1Key.GetSelectedKey();
        return OnChanged();
    }
    if (selected && (id == IDC_OPTION2_KEY || id == IDC_OPTION3_KEY)) {
        // Both keys are stored whichever list changed, since OnChanged reloads both from the
        // record.
        r.m_heatingWord7 = m_option2Key.GetSelectedKey();
        r.m_heatingWord8 = m_option3Key.GetSelectedKey();
        return OnChanged();
    }
    // Needs no write to the record first, because LoadLists does not rebuild this list.
    if (selected && id == IDC_CAPACITY_KEY) return OnChanged();
    if (code == dv::BN_CLICKED) {
        if (id == IDC_UNIT) return ToggleCapacityUnit();
        if (id == IDC_OPTION1 || id == IDC_KIND1 || id == IDC_KIND2 || id == IDC_OPTION2) return OnChanged();
    }
    // The capacity is taken over while it is being typed. The fields below follow when the user
    // leaves them.
    if (code == dv::EN_CHANGE && id == IDC_CAPACITY) return OnChanged();
    if (code == dv::EN_KILLFOCUS)
        for (unsigned c : {unsigned(IDC_LABEL1), unsigned(IDC_LABEL2), unsigned(IDC_SIZING), unsigned(IDC_EFFICIENCY),
                           unsigned(IDC_PILOT), unsigned(IDC_FLUE), unsigned(IDC_OPTION1_VALUE),
                           unsigned(IDC_OPTION2_VALUE), unsigned(IDC_OPTION3_VALUE)})
            if (id == c) return OnChanged();
    app::CEditorPage::OnChildNotify(child, code);
}
