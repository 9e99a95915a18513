// Duct sections, supplementary heaters and the fuel cell of the heating
// and cooling record.
#include "rt/std_common.h"

#include <cmath>
#include <cstdio>

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/heat_cool_sheet.h"
#include "editors/systems_dialogs.h"
#include "model/units.h"

using namespace editors;

// ---- page 10: duct sections

void CHeatCoolPage10::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, IDC_NAME, m_name);
    dv::DDX_Radio(dx, IDC_CHOICE1, m_choice1);
    dv::DDX_Radio(dx, IDC_CHOICE2, m_choice2);
    dv::DDX_Control(dx, IDC_LOCATION, m_location);
    dv::DDX_Control(dx, IDC_INSULATION, m_insulation);
    dv::DDX_Control(dx, IDC_SEALING, m_sealing);
    dv::DDX_Control(dx, IDC_VALUEA, m_aEdit);
    dv::DDX_Control(dx, IDC_VALUEB, m_bEdit);
    dv::DDX_Control(dx, IDC_VALUEC, m_cEdit);
    // These transfers come after the DDX_Control lines because they work through the edit objects
    // that those lines bind to their controls.
    Xf(dx, m_aEdit, m_a);
    Xf(dx, m_bEdit, m_b);
    Xf(dx, m_cEdit, m_c);
}

// Loads the duct sections into m_sections and builds one list row per section. The page's handlers
// edit sections through m_sections, and SaveToRecord puts that list back into the record. Without
// a record nothing is touched.
void CHeatCoolPage10::LoadFromRecord() {
    if (!m_pData) return;
    for (unsigned id : {1195u, 1198u, 1196u}) SetDlgItemText(id, Unit(2820));
    m_location.LoadItemsSelectInt(6754, 6755, 1, 1);
    m_insulation.LoadItemsSelectInt(6756, 6757, 0, -1);
    m_sealing.LoadItemsSelectInt(6758, 6759, 0, -1);
    m_aEdit.SetDecimals(0), m_bEdit.SetDecimals(0), m_cEdit.SetDecimals(0);
    m_aEdit.SetRangeInt(0, 10000), m_bEdit.SetRangeInt(0, 10000), m_cEdit.SetRangeInt(0, 100000);
    // The sections and the id counter are taken before the list control is looked up, so
    // SaveToRecord still has the full set to write if the early return below is taken.
    m_sections.DeleteAll();
    m_sections = m_pData->ductSections;
    m_nextId = m_pData->ductChoice;
    auto* list = Item<dv::CListCtrl>(IDC_LIST);
    if (!list) return;
    list->m_bShowSelAlways = true;
    list->DeleteAllItems();
    // Columns are added only while there are none, so loading the page a second time does not
    // double them.
    if (list->GetColumnCount() == 0) {
        list->InsertColumn(0, "Name", dv::CListCtrl::LVCFMT_LEFT, 200);
        list->InsertColumn(1, std::string(Text(2401)), dv::CListCtrl::LVCFMT_LEFT, 60);
        list->InsertColumn(2, std::string(Text(2407)), dv::CListCtrl::LVCFMT_LEFT, 60);
        list->InsertColumn(3, std::string(Text(2412)), dv::CListCtrl::LVCFMT_LEFT, 60);
    }
    POSITION pos = m_sections.GetHeadPosition();
    while (pos) {
        CDuctSection* s = m_sections.GetSection(pos);
        const int row = list->InsertItem(list->GetItemCount(), std::string(s->m_name));
        // Each row carries the section's id, not its position or a pointer. Selected, OnRemove and
        // StoreSelectedSection all find the section or its row through this number, so every new
        // row must set it.
        list->SetItemData(row, static_cast<std::uintptr_t>(s->m_id));
        rowTexts(row, *s);
    }
    UpdateSelection();
}

// Rewrites the texts of one row from its section. The columns run against the numbering of the
// values: column 1 shows m_value3, column 2 m_value2 and column 3 m_value1. Values are rounded to
// whole numbers for display only.
void CHeatCoolPage10::rowTexts(int row, const CDuctSection& s) {
    auto* list = Item<dv::CListCtrl>(IDC_LIST);
    if (!list) return;
    char buf[32];
    list->SetItemText(row, 0, std::string(s.m_name));
    std::snprintf(buf, sizeof buf, "%.0f", s.m_value3);
    list->SetItemText(row, 1, buf);
    std::snprintf(buf, sizeof buf, "%.0f", s.m_value2);
    list->SetItemText(row, 2, buf);
    std::snprintf(buf, sizeof buf, "%.0f", s.m_value1);
    // m_value1 counts only when m_choice2 is 1. For the other choice the cell is blanked, which
    // also clears a number left from before the choice was switched.
    list->SetItemText(row, 3, s.m_choice2 == 1 ? std::string(buf) : std::string());
}

// Returns the section of the first selected row, or null when no row is selected or the list
// control is missing. The pointer belongs to m_sections and must not be used after that section is
// removed.
CDuctSection* CHeatCoolPage10::Selected() {
    auto* list = Item<dv::CListCtrl>(IDC_LIST);
    if (!list) return nullptr;
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (list->GetItemState(i, dv::CListCtrl::LVIS_SELECTED))
            return m_sections.FindById(static_cast<std::int32_t>(list->GetItemData(i)));
    return nullptr;
}

// Brings the detail fields in line with the selected row. With no selection the fields and the
// remove button are disabled and their contents left as they were; otherwise the section's values
// are copied to the page members and then to the screen.
void CHeatCoolPage10::UpdateSelection() {
    CDuctSection* s = Selected();
    for (unsigned id : {unsigned(IDC_NAME), unsigned(IDC_LOCATION), unsigned(IDC_INSULATION), unsigned(IDC_SEALING),
                        1498u, 1499u, 1501u, 1502u, unsigned(IDC_VALUEC), unsigned(IDC_VALUEA), unsigned(IDC_VALUEB),
                        unsigned(IDC_REMOVE)})
        Enable(id, s != nullptr);
    if (!s) return;
    // Held while the controls are filled by code, so that this filling is kept apart from input by
    // the user.
    QuietScope q(m_quiet);
    m_name = s->m_name;
    m_location.SelectKeyInt(s->m_listValue1);
    m_sealing.SelectKeyInt(s->m_listValue3);
    m_insulation.SelectKeyInt(s->m_listValue2);
    m_c = s->m_value3, m_a = s->m_value1, m_b = s->m_value2;
    m_choice1 = s->m_choice1;
    m_choice2 = s->m_choice2;
    UpdateData(false);
    // Choice 1 uses two measurements and the other choice one. The first edit with its two
    // companion controls is hidden when it is not needed, and the caption of the remaining one
    // changes to match.
    const bool rect = s->m_choice2 == 1;
    Show(IDC_VALUEA, rect);
    Show(1504, rect);
    Show(1195, rect);
    SetDlgItemText(1503, std::string(Text(rect ? 2407 : 32871)));
}

// Copies the detail fields into the selected section, then refreshes its list row. The closing
// UpdateSelection is needed because a change of m_choice2 alters which fields are visible.
void CHeatCoolPage10::StoreSelectedSection() {
    CDuctSection* s = Selected();
    if (!s) return;
    Read();
    s->m_name = m_name;
    s->m_listValue1 = m_location.GetSelectedKeyInt();
    s->m_listValue2 = m_insulation.GetSelectedKeyInt();
    s->m_listValue3 = m_sealing.GetSelectedKeyInt();
    s->m_value1 = m_a, s->m_value2 = m_b, s->m_value3 = m_c;
    // The buttons are asked directly: 1498 checked stores 0 and otherwise 1, and 1501 works the
    // same way for m_choice2. The stored choice is therefore always 0 or 1.
    s->m_choice1 = IsDlgButtonChecked(1498) ? 0 : 1;
    s->m_choice2 = IsDlgButtonChecked(1501) ? 0 : 1;
    if (auto* list = Item<dv::CListCtrl>(IDC_LIST))
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (static_cast<std::int32_t>(list->GetItemData(i)) == s->m_id) rowTexts(i, *s);
    UpdateSelection();
    Changed();
}

// Creates a section, hands it to m_sections and makes it the current row, so that the detail
// fields open on it at once.
void CHeatCoolPage10::OnAdd() {
    auto* s = new CDuctSection;
    // The counter only moves forward, so removing a section never frees its id for another. With
    // m_nextId at 4 the new section gets id 4 and the name "Section 4", and the counter becomes 5.
    s->m_id = m_nextId++;
    char buf[32];
    std::snprintf(buf, sizeof buf, "Section %d", s->m_id);
    s->m_name = buf;
    m_sections.AddTail(s);
    if (auto* list = Item<dv::CListCtrl>(IDC_LIST)) {
        const int row = list->InsertItem(list->GetItemCount(), buf);
        list->SetItemData(row, static_cast<std::uintptr_t>(s->m_id));
        rowTexts(row, *s);
        // Every other row is deselected explicitly, because Selected takes the first selected row
        // and an older selection higher up would win over the new one.
        for (int i = 0; i < list->GetItemCount(); ++i)
            list->SetItemState(i, i == row ? dv::CListCtrl::LVIS_SELECTED : 0u, dv::CListCtrl::LVIS_SELECTED);
    }
    UpdateSelection();
    Changed();
}

// Removes the first selected section together with its row. With no selection the loop runs out
// and the page is not marked as changed.
void CHeatCoolPage10::OnRemove() {
    auto* list = Item<dv::CListCtrl>(IDC_LIST);
    if (!list) return;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        if (!list->GetItemState(i, dv::CListCtrl::LVIS_SELECTED)) continue;
        // The id is read from the row, so the section has to go before the row does. The method
        // then returns at once, since deleting a row shifts the indexes the loop relies on.
        m_sections.RemoveById(static_cast<std::int32_t>(list->GetItemData(i)));
        list->DeleteItem(i);
        UpdateSelection();
        return Changed();
    }
}

// Replaces the record's whole section list and the id counter with the page's copies.
// LoadFromRecord must have run first, as nothing is merged. Saving the counter keeps ids unique
// the next time the record is edited.
void CHeatCoolPage10::SaveToRecord() {
    if (!m_pData) return;
    m_pData->ductChoice = m_nextId;
    m_pData->ductSections.DeleteAll();
    m_pData->ductSections = m_sections;
}

// Routes control events once the page is active and has a record; before that they go straight to
// the base page. Selecting a row only refreshes the fields, while leaving an edit, clicking a
// radio button or picking from a combo box stores them.
void CHeatCoolPage10::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::BN_CLICKED && id == IDC_ADD) return OnAdd();
    if (code == dv::BN_CLICKED && id == IDC_REMOVE) return OnRemove();
    if (id == IDC_LIST && code == dv::NM_LIST_ITEMCHANGED) return UpdateSelection();
    if ((code == dv::EN_KILLFOCUS && (id == IDC_NAME || id == IDC_VALUEA || id == IDC_VALUEB || id == IDC_VALUEC)) ||
        (code == dv::BN_CLICKED && id >= 1498 && id <= 1502) || code == dv::CBN_SELENDOK)
        return StoreSelectedSection();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- page 11: a supplementary heater

const float CHeatCoolPage11::kDefaultMonthly[12] = {0.5f, 0.5f, 0.5f, 0.2f, 0, 0, 0, 0, 0.2f, 0.5f, 0.5f, 0.5f};

void CHeatCoolPage11::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_FUEL, m_fuel);
    dv::DDX_Control(dx, IDC_EQUIPMENT, m_equipment);
    dv::DDX_Control(dx, IDC_LOCATION, m_location);
    dv::DDX_Control(dx, IDC_USAGE, m_usage);
    dv::DDX_Control(dx, IDC_INSTALL, m_install);
    dv::DDX_Control(dx, IDC_FLUETYPE, m_flueType);
    dv::DDX_Control(dx, IDC_DAMPER, m_damper);
    dv::DDX_Control(dx, IDC_CAPACITY, m_capEdit);
    dv::DDX_Control(dx, IDC_AREA, m_areaEdit);
    dv::DDX_Control(dx, IDC_EFFICIENCY, m_effEdit);
    dv::DDX_Control(dx, IDC_PILOT, m_pilotEdit);
    dv::DDX_Control(dx, IDC_FLUE, m_flueEdit);
    dv::DDX_Text(dx, IDC_DESC, m_desc);
    dv::DDX_Text(dx, IDC_MAKER, m_maker);
    dv::DDX_Text(dx, IDC_MODEL, m_model);
    Xf(dx, m_areaEdit, m_area);
    Xf(dx, m_capEdit, m_capacity);
    Xf(dx, m_effEdit, m_efficiency);
    Xf(dx, m_pilotEdit, m_pilot);
    Xf(dx, m_flueEdit, m_flue);
}

bool CHeatCoolPage11::OnInitDialog() {
    CHouseRecordPage::OnInitDialog();
    // Comes after the base initialisation because the button states and the unit caption depend on
    // the usage selection and m_unitFlag.
    UpdateMonthlyButton();
    return true;
}

// Tells whether the usage and monthly values are imposed rather than chosen. Callers then select
// usage 8, lock that combo box and use kDefaultMonthly. Both the fuel and the equipment must
// already be selected for the answer to mean anything.
bool CHeatCoolPage11::ModeOneFixed() const {
    const int f = m_fuel.GetSelectedKeyInt(), e = m_equipment.GetSelectedKeyInt();
    return Mode() == 1 && (f == 2 || f == 4) && (e == 2 || e == 3 || e == 6 || e == 7);
}

// Fills the equipment list that belongs to the selected fuel, so the fuel must be set first. Fuels
// 2 and 4 share one list, as do 5 to 8; a fuel outside 1 to 8 leaves the list empty. The same
// equipment key can thus mean different things under different fuels.
void CHeatCoolPage11::LoadEquipmentList(int key) {
    const int f = m_fuel.GetSelectedKeyInt();
    const unsigned texts = f == 1 ? 6768 : (f == 2 || f == 4) ? 6770 : f == 3 ? 6772 : (f >= 5 && f <= 8) ? 6774 : 0;
    m_equipment.ResetList();
    if (texts) m_equipment.LoadItemsSelectInt(texts, texts + 1, key, 0);
}

// Loads the heater at position m_index of the record's parallel supplementary arrays. Fuel comes
// first, then the equipment list that depends on it, and last the checks that need both.
void CHeatCoolPage11::LoadFromRecord() {
    if (!m_pData) return;
    const CHeatCoolData& r = *m_pData;
    const int k = m_index;
    SetDlgItemText(1195, Unit(2810));
    SetDlgItemText(1198, Unit(2815));
    SetDlgItemText(1199, Unit(2820));
    m_fuel.LoadItemsSelectInt(6598, 6599, r.supplementaryType[k], 0);
    m_location.LoadItemsSelectInt(6776, 6777, r.supplementaryCode3[k], 0);
    m_usage.LoadItemsSelectInt(6778, 6779, r.supplementaryScheduleKind[k], 0);
    m_install.LoadItemsSelectInt(6766, 6767, r.supplementaryCode5[k], 0);
    m_flueType.LoadItemsSelectInt(6762, 6763, r.supplementaryCode7[k], 0);
    m_damper.LoadItemsSelectInt(6764, 6765, r.supplementaryCode8[k], 0);
    for (app::CNumericEdit* e : {&m_flueEdit, &m_pilotEdit, &m_effEdit, &m_capEdit, &m_areaEdit}) e->SetDecimals(1);
    for (unsigned id : {unsigned(IDC_MAKER), unsigned(IDC_MODEL), unsigned(IDC_DESC)})
        if (auto* e = Item<dv::CEdit>(id)) e->SetLimitText(30);
    m_desc = r.supplementaryText3[k];
    m_maker = r.supplementaryText1[k];
    m_model = r.supplementaryText2[k];
    m_area = r.supplementaryArea[k];
    m_capacity = r.supplementaryValue2[k];
    m_efficiency = r.supplementaryValue3[k];
    m_pilot = r.supplementaryPilot[k];
    m_flue = r.supplementaryFlueDiameter[k];
    m_flueEdit.SetRangeConverted(0, 500, 0, 204, 1, Units());
    m_unitFlag = r.supplementaryCode6[k];
    LoadEquipmentList(r.supplementaryCode2[k]);
    for (int m = 0; m < 12; ++m) m_monthly[m] = r.supplementarySchedule[k][m];
    // In the fixed case the stored usage and months are replaced on the page, and a later
    // SaveToRecord writes the imposed values to the record.
    if (ModeOneFixed()) {
        m_usage.LoadItemsSelectInt(6778, 6779, 8, 0);
        Enable(IDC_USAGE, false);
        for (int m = 0; m < 12; ++m) m_monthly[m] = kDefaultMonthly[m];
    }
    // The defaults set the enabled states; the stored values then show.
    const float pilot = m_pilot, flue = m_flue;
    ApplyEquipmentDefaults(m_fuel.GetSelectedKeyInt(), m_equipment.GetSelectedKeyInt());
    m_pilot = pilot, m_flue = flue;
}

// Sets which pilot and flue controls are enabled for a fuel and equipment pair, and overwrites
// m_pilot and m_flue with defaults. Only the members change here, so the caller must refill the
// screen or, as on loading, restore the stored values. A fuel outside 1 to 8 changes nothing.
void CHeatCoolPage11::ApplyEquipmentDefaults(int f, int e) {
    const bool imp = Units() != 0;
    auto set = [&](bool pilotOn, bool fluesOn, float pilot, float flue) {
        Enable(IDC_PILOT, pilotOn);
        Enable(IDC_FLUETYPE, fluesOn);
        Enable(IDC_DAMPER, fluesOn);
        Enable(IDC_FLUE, fluesOn);
        m_pilot = pilot;
        m_flue = flue;
    };
    const bool gas = f == 2 || f == 4;
    // The order of the tests matters: the gas equipment with special treatment is picked out
    // first, and the plain gas case takes whatever is left, such as 5 or 6. The flue defaults are
    // one size in two unit systems, for example 3 x 25.4 = 76.2.
    if (f == 1 || (gas && (e == 3 || e == 4)))
        set(false, false, 0, 0);
    else if (gas && (e == 1 || e == 2))
        set(false, true, 0, imp ? 3.0f : 76.2f);
    else if (gas && e == 7)
        set(true, false, imp ? 699.0f : 17.7f, 0);
    else if (gas)
        set(true, true, imp ? 699.0f : 17.7f, imp ? 3.0f : 76.2f);
    else if (f == 3)
        set(false, true, 0, imp ? 4.0f : 101.6f);
    else if (f >= 5 && f <= 8)
        set(false, true, 0, imp ? 5.0f : 127.0f);
}

// Applies the consequences of a new fuel or equipment. Read comes first so that values already
// typed survive the Refill; the defaults come after it, or Read would replace them with the old
// screen contents.
void CHeatCoolPage11::OnEquipmentChanged() {
    Read();
    ApplyEquipmentDefaults(m_fuel.GetSelectedKeyInt(), m_equipment.GetSelectedKeyInt());
    // Unlocks usage in case the previous combination had fixed it. Leaving the fixed case does not
    // bring earlier values back: usage 8 and the default months stay until the user changes them.
    Enable(IDC_USAGE, true);
    if (ModeOneFixed()) {
        QuietScope q(m_quiet);
        m_usage.LoadItemsSelectInt(6778, 6779, 8, 0);
        Enable(IDC_USAGE, false);
        for (int m = 0; m < 12; ++m) m_monthly[m] = kDefaultMonthly[m];
    }
    Refill();
    UpdateMonthlyButton();
    Changed();
}

void CHeatCoolPage11::UpdateMonthlyButton() {
    const int u = m_usage.GetSelectedKeyInt();
    // Only usages 7 and 8 work with monthly values; OnMonthly tells the two apart by setting the
    // dialog's percent flag for 7.
    Enable(IDC_MONTHLY, u == 7 || u == 8);
    SetDlgItemText(IDC_UNIT, m_unitFlag == 1 ? "kW" : "BTU/hr");
}

// Switches the capacity between the two units and converts the number with it, so the heat output
// stays the same. The typed value is read first, as it is the one to convert. Any flag other than
// 1 is handled as BTU/hr, and the other fields are not converted.
void CHeatCoolPage11::OnUnitButton() {
    Read();
    if (m_unitFlag == 1) {
        m_capacity = ConvertUnit(8, units::kToImperial, m_capacity);
        m_unitFlag = 2;
    } else {
        m_capacity = ConvertUnit(8, units::kImperialToMetric, m_capacity);
        m_unitFlag = 1;
    }
    Refill();
    UpdateMonthlyButton();
    Changed();
}

// Lets the user edit a copy of the twelve monthly values; m_monthly changes only when the dialog
// ends with OK. In the fixed case the dialog gets its read-only flag.
void CHeatCoolPage11::OnMonthly() {
    CSupplMonthlyDlg dlg(nullptr);
    dlg.m_readOnly = ModeOneFixed() ? 1 : 0;
    dlg.m_percent = m_usage.GetSelectedKeyInt() == 7 ? 1 : 0;
    for (int m = 0; m < 12; ++m) dlg.m_value[m] = m_monthly[m];
    if (RunDialog(dlg) == dv::IDOK) {
        for (int m = 0; m < 12; ++m) m_monthly[m] = dlg.m_value[m];
        Changed();
    }
}

void CHeatCoolPage11::SaveToRecord() {
    if (!m_pData) return;
    // The screen is read only once the controls have been initialised; before that the members
    // hold the values to save.
    if (m_initialised) Read();
    CHeatCoolData& r = *m_pData;
    const int k = m_index;
    r.supplementaryText3[k] = m_desc;
    r.supplementaryArea[k] = m_area;
    r.supplementaryValue2[k] = m_capacity;
    r.supplementaryText1[k] = m_maker;
    r.supplementaryText2[k] = m_model;
    r.supplementaryValue3[k] = m_efficiency;
    r.supplementaryPilot[k] = m_pilot;
    r.supplementaryFlueDiameter[k] = m_flue;
    r.supplementaryCode6[k] = static_cast<std::int16_t>(m_unitFlag);
    r.supplementaryCode2[k] = m_equipment.GetSelectedKey();
    r.supplementaryType[k] = m_fuel.GetSelectedKey();
    r.supplementaryCode3[k] = m_location.GetSelectedKey();
    r.supplementaryScheduleKind[k] = m_usage.GetSelectedKey();
    r.supplementaryCode5[k] = m_install.GetSelectedKey();
    r.supplementaryCode7[k] = m_flueType.GetSelectedKey();
    r.supplementaryCode8[k] = m_damper.GetSelectedKey();
    for (int m = 0; m < 12; ++m) r.supplementarySchedule[k][m] = m_monthly[m];
}

void CHeatCoolPage11::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        if (id == IDC_FUEL) {
            // The old equipment key has no meaning under the new fuel, so the list is rebuilt with
            // key 0 before OnEquipmentChanged derives defaults from the selection.
            LoadEquipmentList(0);
            return OnEquipmentChanged();
        }
        if (id == IDC_EQUIPMENT) return OnEquipmentChanged();
        if (id == IDC_USAGE) return UpdateMonthlyButton();
    }
    if (code == dv::BN_CLICKED && id == IDC_MONTHLY) return OnMonthly();
    if (code == dv::BN_CLICKED && id == IDC_UNIT) return OnUnitButton();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- the fuel cell

void CFuelCellPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Radio(dx, IDC_OPTION, m_option);
    dv::DDX_Radio(dx, IDC_MODE1, m_mode);
    dv::DDX_Check(dx, IDC_HIDDEN, m_hidden);
    dv::DDX_Control(dx, IDC_PRESET, m_preset);
    dv::DDX_Control(dx, IDC_CONTROL, m_control);
    dv::DDX_Control(dx, IDC_RATED1, m_rated1Edit);
    dv::DDX_Control(dx, IDC_RATED2, m_rated2Edit);
    dv::DDX_Control(dx, IDC_VOLUME, m_volEdit);
    dv::DDX_Control(dx, IDC_POWER1, m_p1Edit);
    dv::DDX_Control(dx, IDC_POWER2, m_p2Edit);
    Xf(dx, m_rated1Edit, m_rated1);
    Xf(dx, m_rated2Edit, m_rated2);
    Xf(dx, m_volEdit, m_volume);
    Xf(dx, m_p1Edit, m_power1);
    Xf(dx, m_p2Edit, m_power2);
}

void CFuelCellPage::LoadFromRecord() {
    if (!m_pData) return;
    const CHeatCoolData& r = *m_pData;
    SetDlgItemText(1196, Unit(2910));
    SetDlgItemText(1199, Unit(2910));
    // Radio members count from 0 while the record counts from 1; SaveToRecord adds the 1 back.
    m_option = r.detailedPlantKind - 1;
    const int mode = r.detailedPlantModel;
    // The button order differs from the stored numbers: model 3 is index 1, model 2 is index 2 and
    // any other model is index 0. SaveToRecord reverses this mapping, so the two must be changed
    // together.
    m_mode = mode == 3 ? 1 : mode == 2 ? 2 : 0;
    Show(IDC_MODE1, mode != 2);
    Show(IDC_MODE3, mode != 2);
    Show(IDC_MODE2, mode == 2);
    m_rated1 = r.detailedRating1;
    m_rated2 = r.detailedRating2;
    ReadOnly(IDC_RATED1, true);
    ReadOnly(IDC_RATED2, true);
    m_hidden = 0;
    Show(IDC_HIDDEN, false);
    m_code = r.detailedIndex;
    m_volume = r.detailedValue;
    m_power1 = r.detailedPower1;
    m_power2 = r.detailedPower2;
    // Values show with a decimal so that saving keeps them (113.6 L stays
    // 113.6).
    for (app::CNumericEdit* e : {&m_rated1Edit, &m_rated2Edit, &m_volEdit, &m_p1Edit, &m_p2Edit}) e->SetDecimals(1);
    m_preset.LoadItemsSelectInt(6544, 6545, r.detailedCode2, -1);
    m_preset.RemoveItem("6");
    m_control.LoadItemsSelectInt(6811, 6812, r.detailedCount, -1);
    // Must follow both the loading of m_volume and the preset selection: for presets 1 to 5 the
    // table value replaces the volume taken from the record.
    ApplyTankVolumePreset();
}

// Derives the tank volume from the preset. Keys 1 to 5 set a fixed volume, so key 3 gives kVol[2]
// = 189.3, and the field stays locked. Key 7 unlocks the field and keeps the present volume as a
// starting point; any other key leaves the volume unchanged and locked.
void CFuelCellPage::ApplyTankVolumePreset() {
    Enable(IDC_VOLUME, false);
    static const float kVol[5] = {113.6f, 151.4f, 189.3f, 246.1f, 302.8f};
    const int key = m_preset.GetSelectedKeyInt();
    if (key >= 1 && key <= 5) m_volume = kVol[key - 1];
    if (key == 7) Enable(IDC_VOLUME, true);
    if (m_initialised) Refill();
}

// Runs the composition dialog and writes accepted shares straight into the record, without waiting
// for SaveToRecord. Shares are percentages in the dialog and fractions in the record, so 95.5 is
// stored as 0.955.
void CFuelCellPage::OnFuelCompositionClicked() {
    CFuelCompPage dlg(nullptr);
    dlg.m_pData = m_pData;
    if (RunDialogOn(dlg, m_pData) != dv::IDOK) return;
    // Only the shares the user changed: a share shown as a percentage and
    // taken back would not be the stored fraction to its last bit.
    float* g = m_pData->detailedCoefficients2;
    // Five dialog rows map to these coefficient positions; position 2 is not edited and keeps its
    // value. CFuelCompPage::OnInitDialog reads the same positions in the same order and must stay
    // in step.
    const int slot[5] = {0, 1, 3, 4, 5};
    for (int i = 0; i < 5; ++i)
        if (dlg.m_value[i] != dlg.m_shown[i]) g[slot[i]] = dlg.m_value[i] / 100;
    Changed();
}

void CFuelCellPage::SaveToRecord() {
    if (!m_pData) return;
    if (m_initialised) Read();
    CHeatCoolData& r = *m_pData;
    r.detailedPlantKind = static_cast<std::int16_t>(m_option + 1);
    // Models 1 and 3 are written only for system kind 5, while model 2 is written for any kind. In
    // the remaining cases the record keeps the model it has.
    if (m_mode == 0 && r.systemKind == 5) r.detailedPlantModel = 1;
    if (m_mode == 1 && r.systemKind == 5) r.detailedPlantModel = 3;
    if (m_mode == 2) r.detailedPlantModel = 2;
    r.detailedRating1 = m_rated1;
    r.detailedRating2 = m_rated2;
    // The seven coefficients and their source stay as the record has them.
    r.detailedSwitch = 0;
    r.detailedIndex = static_cast<std::int16_t>(m_code);
    r.detailedValue = m_volume;
    r.detailedPower1 = m_power1;
    r.detailedPower2 = m_power2;
    // A combo box without a selection has no key to offer, so the stored code is kept instead of
    // being overwritten.
    if (m_preset.GetCurSel() >= 0) r.detailedCode2 = m_preset.GetSelectedKey();
    if (m_control.GetCurSel() >= 0) r.detailedCount = m_control.GetSelectedKeyInt();
}

void CFuelCellPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::BN_CLICKED) {
        // A click on either of these buttons updates the model in the record at once, ahead of
        // SaveToRecord.
        if (id == IDC_MODE1) m_pData->detailedPlantModel = 1;
        if (id == IDC_MODE3) m_pData->detailedPlantModel = 3;
        // Returns on its own path because the dialog may be cancelled, and only an accepted
        // composition marks the page as changed.
        if (id == IDC_COMPOSITION) return OnFuelCompositionClicked();
        return Changed();
    }
    if (code == dv::CBN_SELENDOK && id == IDC_PRESET) {
        // The other fields are read before the preset is applied, because applying it refills the
        // whole screen from the members.
        Read();
        ApplyTankVolumePreset();
        return Changed();
    }
    if (code == dv::CBN_SELENDOK || code == dv::EN_KILLFOCUS) return Changed();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- the fuel composition dialog

bool CFuelCompPage::OnInitDialog() {
    // The percentages are prepared before the base initialisation so that they are ready for the
    // first data exchange.
    if (m_pData) {
        const float* g = m_pData->detailedCoefficients2;
        const float v[5] = {g[0], g[1], g[3], g[4], g[5]};
        for (int i = 0; i < 5; ++i) m_value[i] = v[i] * 100;
    }
    m_total = 100;
    dv::CDialog::OnInitDialog();
    // The edits can take their number of decimals only once they are bound to their controls; the
    // exchange that follows writes the values again in that format.
    for (auto& e : m_edit) e.SetDecimals(2);
    UpdateData(false);
    // Keeps the shares as they stood on opening. OnOK and the fuel cell page compare against this
    // copy to find out what the user changed.
    for (int i = 0; i < 5; ++i) m_shown[i] = m_value[i];
    return true;
}

// Moves the five shares and the total in one loop, which relies on six consecutive control ids
// with the total last. A control without a window is skipped, leaving its member as it was.
void CFuelCompPage::DoDataExchange(dv::CDataExchange* dx) {
    for (int i = 0; i < 6; ++i) {
        dv::DDX_Control(dx, IDC_FIRST + static_cast<unsigned>(i), m_edit[i]);
        if (!m_edit[i].IsWindow()) continue;
        float& v = i < 5 ? m_value[i] : m_total;
        dx->m_bSaveAndValidate ? void(v = m_edit[i].GetValue()) : m_edit[i].SetValue(v);
    }
}

// Recomputes the total from the shares on screen. Only the total's edit is rewritten, so the text
// typed in the share fields is not disturbed.
void CFuelCompPage::UpdateTotal() {
    UpdateData(true);
    double sum = 0;
    for (float v : m_value) sum += v;
    m_total = static_cast<float>(sum);
    m_edit[5].SetValue(m_total);
}

void CFuelCompPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child->GetDlgCtrlID();
    // The upper bound leaves out the total itself: its value is derived from the shares, so
    // leaving that field recalculates nothing.
    if (code == dv::EN_KILLFOCUS && id >= IDC_FIRST && id < IDC_TOTAL) return UpdateTotal();
    dv::CDialog::OnChildNotify(child, code);
}

// Accepts the shares only if they add up to 100. Unchanged shares end the dialog as a cancel,
// which makes the calling page leave the record alone, even if the stored shares do not add up.
void CFuelCompPage::OnOK() {
    UpdateData(true);
    // The shares as they came: no change, nothing to check or take.
    bool same = true;
    for (int i = 0; i < 5; ++i) same = same && m_value[i] == m_shown[i];
    if (same) return EndDialog(dv::IDCANCEL);
    double sum = 0;
    for (float v : m_value) sum += v;
    // The margin of 0.01 either way allows for shares rounded to two decimals. Shares of 95, 3, 1,
    // 0.5 and 0.5 pass; with the last one at 0 the sum is 99.5, the message appears and the dialog
    // stays open for correction.
    if (sum < 99.99 || sum > 100.01) {
        ShowMessage(FillNumbers(Text(2933), {1}));
        return;
    }
    EndDialog(dv::IDOK);
}
