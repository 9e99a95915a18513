// The base-load page of a dwelling unit: occupants, loads, hot water, the
// two building-wide appliance choices and the unit's exhaust devices.
#include "rt/std_common.h"

#include <cmath>

#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editor_util.h"
#include "editors/room_pages.h"
#include "model/baseload_data.h"
#include "model/house_object.h"
#include "model/room_data.h"
#include "model/vent_data.h"

using namespace editors;

// Record fields: entry key m_loadsLocked (0 defaults); hot-water use
// entered m_loadOption; temperature m_waterTemperature; occupant shares
// m_occupancy; loads 1-3 m_loadA, m_loadB, m_loadC; the level-0 value
// m_gainFactor; appliance 1 present, key and value m_applianceAPresent,
// m_applianceACount, m_applianceADeduction; appliance 2 m_applianceBPresent,
// m_applianceBCount, m_applianceBDeductionSeveral; load 4
// m_applianceBDeductionOne; exhaust devices m_applianceCPresent.

namespace {
// Several of these ids also appear as bare numbers in kDefaultLocked, in the range loop of
// LoadFromRecord and in the focus list of OnChildNotify. Renumbering one here means changing it
// there too; 1264, for instance, is IDC_LEVEL_ZERO and also the first entry of kDefaultLocked.
enum : unsigned {
    IDC_ENTRY = 1217, IDC_DEFAULT_USE = 1096, IDC_ENTERED_USE = 1097, IDC_USE = 1259, IDC_TEMPERATURE = 1208,
    IDC_LEVEL_ZERO = 1264, IDC_LEVEL_ZERO_LABEL = 1767, IDC_APPLIANCE1 = 1271, IDC_APPLIANCE1_KEY = 1218,
    IDC_APPLIANCE1_VALUE = 1246, IDC_APPLIANCE2 = 1009, IDC_APPLIANCE2_KEY = 1219, IDC_APPLIANCE2_VALUE = 1248,
    IDC_LOAD4 = 1265, IDC_EXHAUST = 1768
};
// Index i names the same row in all three arrays: with i = 1, box 1254 holds the occupants, 1256
// their share and 1247 load 2. The page members m_occupants, m_shares and m_loads use the same
// index.
constexpr unsigned kOccupants[3] = {1414, 1254, 1257};
constexpr unsigned kShares[3] = {1415, 1256, 1258};
constexpr unsigned kLoads[3] = {1416, 1247, 1249};
// Read-only while the loads are the defaults.
constexpr unsigned kDefaultLocked[] = {1264, 1265, 1249, 1247, 1416, 1414, 1415, 1254, 1256, 1257, 1258};
}  // namespace

CRoomPage5::CRoomPage5(CRoomData* record) : CRoomUnitPage(IDD, record) {}

// Returns the use shown while the default radio button is on. The base figure depends on the
// number of units and is in litres; unit words 1 and 2 convert it, and any other word leaves it
// alone. One unit with unit word 2 gives 225 * 0.2641721, about 59.44; four units with unit word 1
// give 140 * 0.2199692, about 30.80. A count of zero or less gives 0.
float CRoomPage5::DefaultHotWaterUse(int units, int unitWord) {
    double litres = units <= 0 ? 0 : units == 1 ? 225 : units == 2 ? 140 : units == 3 ? 141.7 : 140;
    if (unitWord == 1) litres *= 0.2199692;
    if (unitWord == 2) litres *= 0.2641721;
    return litres < 0.05 ? 0.0f : static_cast<float>(litres);
}

// Runs in both directions: UpdateData(false) fills the controls and UpdateData(true) reads them
// back. The running index n gives each edit box its own slot in m_edits. The loop takes slots 0 to
// 8, the table below it 9 to 13 and the temperature 14, so another box needs another slot in the
// array.
void CRoomPage5::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_ENTRY, m_entry);
    dv::DDX_Control(dx, IDC_APPLIANCE1_KEY, m_appliance1Key);
    dv::DDX_Control(dx, IDC_APPLIANCE2_KEY, m_appliance2Key);
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        dv::DDX_Control(dx, kOccupants[i], m_edits[n]);
        DDX_Value(dx, m_edits[n++], m_occupants[i]);
        dv::DDX_Control(dx, kShares[i], m_edits[n]);
        DDX_Value(dx, m_edits[n++], m_shares[i]);
        dv::DDX_Control(dx, kLoads[i], m_edits[n]);
        DDX_Value(dx, m_edits[n++], m_loads[i]);
    }
    // The table holds float pointers, which is why the integer m_temperature is exchanged
    // separately after it.
    const std::pair<unsigned, float*> more[] = {{IDC_LEVEL_ZERO, &m_levelZero}, {IDC_APPLIANCE1_VALUE, &m_appliance1},
                                                {IDC_APPLIANCE2_VALUE, &m_appliance2}, {IDC_LOAD4, &m_load4},
                                                {IDC_USE, &m_hotWaterUse}};
    for (const auto& [id, v] : more) {
        dv::DDX_Control(dx, id, m_edits[n]);
        DDX_Value(dx, m_edits[n++], *v);
    }
    dv::DDX_Control(dx, IDC_TEMPERATURE, m_edits[n]);
    DDX_Value(dx, m_edits[n], m_temperature);
    // The value is the position within the radio group that starts at IDC_DEFAULT_USE: 0 is the
    // default use and 1 the entered use, the same coding as m_loadOption in the record.
    dv::DDX_Radio(dx, IDC_DEFAULT_USE, m_hotWaterEntered);
    dv::DDX_Check(dx, IDC_APPLIANCE1, m_appliance1Present);
    dv::DDX_Check(dx, IDC_APPLIANCE2, m_appliance2Present);
    dv::DDX_Check(dx, IDC_EXHAUST, m_exhaustDevices);
}

// Copies the record into the page members, sets up lists and ranges, pushes the members to the
// controls and then runs the steps that enable or clear them. It is also used to reread the record
// after DefaultsStep has changed it. Without a record it does nothing.
void CRoomPage5::LoadFromRecord() {
    if (!m_pData) return;
    QuietScope quiet(m_quiet);
    CRoomData& r = *m_pData;
    for (unsigned id : {1195u, 1196u, 1197u, 1198u, 1199u, 1202u}) SetUnitLabel(id, 2821);
    // Has to follow the loop above, which gives label 1196 the common text first; a template
    // document then replaces it.
    if (AsTemplateDoc(GetDocument())) SetUnitLabel(1196, 2823);
    SetUnitLabel(1200, 2824);
    SetUnitLabel(1201, 2813);
    m_locked = StandardMode();
    // In standard mode loading changes the record itself, and this must happen before the members
    // are read so that the page shows the applied defaults.
    if (m_locked) r.ApplyDefaults(HouseDoc());
    m_entry.LoadItemsSelectInt(6580, 6581, r.m_loadsLocked, 0);
    m_entry.RemoveItem("2");
    // Removing an entry can leave the list without a selection, so the first entry is chosen then.
    // Otherwise the later key lookups would have no selected row to read.
    if (m_entry.GetCurSel() < 0) m_entry.SelectIndex(0);
    m_appliance1Key.LoadItemsSelectInt(6744, 6745, r.m_applianceACount, 1);
    m_appliance2Key.LoadItemsSelectInt(6744, 6745, r.m_applianceBCount, 1);
    m_hotWaterEntered = r.m_loadOption;
    m_hotWaterUse = r.m_hotWaterUse;
    // The page holds whole degrees. The cast drops the fraction, so 54.9 becomes 54, and
    // SaveToRecord writes that whole number back.
    m_temperature = static_cast<int>(r.m_waterTemperature);
    for (int i = 0; i < 3; ++i) m_occupants[i] = r.m_occupants[i], m_shares[i] = r.m_occupancy[i];
    m_loads[0] = r.m_loadA, m_loads[1] = r.m_loadB, m_loads[2] = r.m_loadC;
    m_levelZero = r.m_gainFactor;
    m_appliance1Present = r.m_applianceAPresent;
    m_appliance1 = r.m_applianceADeduction;
    m_appliance2Present = r.m_applianceBPresent;
    m_appliance2 = r.m_applianceBDeductionSeveral;
    m_load4 = r.m_applianceBDeductionOne;
    // A room of type 6 has no exhaust devices. SaveToRecord applies the same rule, so a value left
    // in such a record is neither shown nor kept.
    m_exhaustDevices = r.m_roomType == 6 ? 0 : r.m_applianceCPresent;
    // Here both nonzero unit words count as imperial; only DefaultHotWaterUse tells 1 and 2 apart.
    const int imperial = UnitWord() != 0 ? 1 : 0;
    for (unsigned id : {1416u, 1247u, 1249u, 1246u, 1248u, 1265u}) {
        auto* e = Item<app::CNumericEdit>(id);
        if (!e) continue;
        e->SetDecimals(2);
        e->SetRangeAndSuggestionInt(0, 1000, 0, 25);
    }
    if (auto* e = Item<app::CNumericEdit>(IDC_LEVEL_ZERO)) e->SetDecimals(2), e->SetRangeInt(0, 1);
    if (auto* e = Item<app::CNumericEdit>(IDC_USE)) e->SetDecimals(2), e->SetRangeConvertedInt(0, 9999, 0, 350, 11, imperial);
    for (int i = 0; i < 3; ++i) {
        if (auto* e = Item<app::CNumericEdit>(kOccupants[i])) e->SetDecimals(0), e->SetRangeAndSuggestionInt(0, 9, 1, 6);
        if (auto* e = Item<app::CNumericEdit>(kShares[i])) e->SetDecimals(0), e->SetRangeInt(0, 100);
    }
    if (auto* e = Item<app::CNumericEdit>(IDC_TEMPERATURE)) e->SetDecimals(0), e->SetRangeConvertedInt(30, 90, 40, 60, 13, imperial);
    // The controls must be filled before the steps run. Once the page is initialised,
    // ApplianceStep reads the check boxes and ExhaustDevicesStep pulls every control with
    // UpdateData(true), so stale controls would overwrite the members just loaded.
    UpdateData(false);
    ApplianceStep();
    EnablingStep();
    ExhaustDevicesStep();
}

// The flag is raised before the two steps because both depend on it: DefaultsStep applies the
// default gains, and HotWaterStep computes the default use, only on an initialised page.
void CRoomPage5::ShowLoadedRecord() {
    Refill();
    m_initialised = true;
    EntryModeStep();
    HotWaterStep();
}

// DefaultsStep goes first because it may reload the whole page, and the read-only states are set
// on the result. The two appliance value boxes are not in kDefaultLocked, since ApplianceStep
// decides those from their check boxes as well.
void CRoomPage5::EntryModeStep() {
    DefaultsStep();
    ApplianceStep();
    const bool defaults = m_entry.GetSelectedKeyInt() == 0;
    for (unsigned id : kDefaultLocked) SetReadOnlyCtrl(id, defaults);
}

// With default loads on an initialised page, the values make a round trip: page to record, default
// gains applied to the record, record back to page. Saving first keeps what the user has entered
// in the fields that the defaults leave alone. The reload runs EnablingStep itself, so only the
// other branch calls it.
void CRoomPage5::DefaultsStep() {
    if (m_entry.GetSelectedKeyInt() == 0 && m_initialised) {
        SaveToRecord();
        m_pData->ApplyDefaultGains(HouseDoc());
        LoadFromRecord();
        Refill();
    } else {
        EnablingStep();
    }
}

void CRoomPage5::EnablingStep() {
    CRoomData& r = *m_pData;
    const bool kind6 = r.m_roomType == 6;
    const auto enable = [&](bool on) {
        m_entry.EnableWindow(on);
        for (int i = 0; i < 3; ++i) EnableCtrl(kOccupants[i], on), EnableCtrl(kShares[i], on);
    };
    if (!m_locked) {
        enable(true);
        // This reads the record and not the list, so a new choice in m_entry must be saved before
        // this step runs. OnChildNotify does that by calling OnChanged ahead of EntryModeStep.
        const bool radios = r.m_loadsLocked != 0;
        // Default loads imply the default hot-water use. Member, record and radio buttons are all
        // reset together, because a later UpdateData(true) would otherwise bring the old button
        // state back.
        if (!radios) {
            m_hotWaterEntered = 0;
            r.m_loadOption = 0;
            QuietScope quiet(m_quiet);
            CheckRadioButton(IDC_DEFAULT_USE, IDC_ENTERED_USE, IDC_DEFAULT_USE);
        }
        EnableCtrl(IDC_DEFAULT_USE, radios);
        EnableCtrl(IDC_ENTERED_USE, radios);
        EnableCtrl(IDC_USE, m_hotWaterEntered == 1);
        EnableCtrl(IDC_APPLIANCE1, !kind6);
        EnableCtrl(IDC_EXHAUST, !kind6);
    } else {
        enable(false);
        for (unsigned id : {unsigned(IDC_DEFAULT_USE), unsigned(IDC_ENTERED_USE), unsigned(IDC_TEMPERATURE),
                            unsigned(IDC_EXHAUST)})
            EnableCtrl(id, false);
        EnableCtrl(IDC_APPLIANCE1, !kind6);
    }
    const bool levelZero = r.m_level == 0;
    ShowCtrl(IDC_LEVEL_ZERO_LABEL, levelZero);
    ShowCtrl(IDC_LEVEL_ZERO, levelZero);
    // The value applies only to a unit on level 0. Elsewhere the box is hidden and both member and
    // box are zeroed, so the next save stores 0 and not a value nobody can see.
    if (!levelZero) {
        m_levelZero = 0;
        QuietScope quiet(m_quiet);
        if (auto* e = Item<app::CNumericEdit>(IDC_LEVEL_ZERO)) e->SetValue(0);
    }
}

// Fills in the default use from the number of rooms not of type 6 and the unit word; two of them
// with unit word 0 give 140. Without a house document the count is 0 and so is the use. With the
// entered button on, the value is left as it is.
void CRoomPage5::HotWaterStep() {
    const bool defaultUse = IsDlgButtonChecked(IDC_DEFAULT_USE) != 0;
    if (defaultUse && m_initialised) {
        CHouseDoc* doc = HouseDoc();
        m_hotWaterUse = DefaultHotWaterUse(doc ? doc->GetRoomCountExcludingKind6() : 0, UnitWord());
        QuietScope quiet(m_quiet);
        if (auto* e = Item<app::CNumericEdit>(IDC_USE)) e->SetValue(m_hotWaterUse);
    }
    // The box is locked by making it read-only and stays enabled, which undoes the disabling
    // EnablingStep does when m_hotWaterEntered is not 1.
    SetReadOnlyCtrl(IDC_USE, defaultUse && m_initialised);
    EnableCtrl(IDC_USE, true);
}

// Before initialisation the loaded members decide, afterwards the check boxes, which may be newer
// than the members. A value box can be edited only if its appliance is ticked and the loads are
// entered; the key list needs just the tick.
void CRoomPage5::ApplianceStep() {
    const bool c1 = m_initialised ? IsDlgButtonChecked(IDC_APPLIANCE1) != 0 : m_appliance1Present != 0;
    const bool c2 = m_initialised ? IsDlgButtonChecked(IDC_APPLIANCE2) != 0 : m_appliance2Present != 0;
    const bool entered = m_entry.GetSelectedKeyInt() != 0;
    SetReadOnlyCtrl(IDC_APPLIANCE1_VALUE, !(c1 && entered));
    m_appliance1Key.EnableWindow(c1);
    EnableCtrl(1196, c1);
    SetReadOnlyCtrl(IDC_APPLIANCE2_VALUE, !(c2 && entered));
    m_appliance2Key.EnableWindow(c2);
    EnableCtrl(1202, c2);
}

// Shows the message, then writes the chosen key into every base-load and room object of the house,
// so that the choice cannot differ between units. Without a document only this page's record
// receives it. DefaultsStep comes last because default gains are worked out after the new key is
// in place.
void CRoomPage5::HouseWideAppliance(int which) {
    CHouseDoc* doc = HouseDoc();
    ShowMessage(Text(7134));
    const std::int16_t key = (which == 1 ? m_appliance1Key : m_appliance2Key).GetSelectedKey();
    if (doc) {
        CHouseObjectList& list = doc->GetObjectList();
        for (int i = 0; i < list.GetSize(); ++i) {
            CHouseObject* ob = list.GetAt(i);
            if (ob->m_type == kTypeBaseLoads) {
                if (auto* bl = ob->GetDataAs<CBaseloadData>()) (which == 1 ? bl->applianceCount1 : bl->applianceCount2) = key;
            } else if (ob->m_type == kTypeRoom) {
                if (auto* r = ob->GetDataAs<CRoomData>()) (which == 1 ? r->m_applianceACount : r->m_applianceBCount) = key;
            }
        }
        MarkChanged();
    } else if (m_pData) {
        (which == 1 ? m_pData->m_applianceACount : m_pData->m_applianceBCount) = key;
    }
    ApplianceStep();
    DefaultsStep();
}

void CRoomPage5::ExhaustDevicesStep() {
    CHouseDoc* doc = HouseDoc();
    CVentData* vent = doc ? doc->GetVentData() : nullptr;
    const bool exhaust = m_initialised ? IsDlgButtonChecked(IDC_EXHAUST) != 0 : m_exhaustDevices != 0;
    // Appliance 2 depends on two things: the house ventilation data must have its laundry exhaust
    // setting at 1, and this unit must have exhaust devices ticked. If either fails, its tick and
    // its value are cleared below.
    const bool allowed = vent && vent->laundryExhaustSetting == 1 && exhaust;
    EnableCtrl(IDC_APPLIANCE2, allowed);
    if (m_initialised) {
        QuietScope quiet(m_quiet);
        // The pull must precede the clearing: it reads the check box into m_appliance2Present and
        // would otherwise undo the 0 assigned next. It also keeps typed values from being lost in
        // the refill at the end.
        UpdateData(true);
    }
    if (!allowed) m_appliance2Present = 0;
    if (m_appliance2Present) {
        SetReadOnlyCtrl(IDC_APPLIANCE2_VALUE, m_entry.GetSelectedKeyInt() == 0);
        m_appliance2Key.EnableWindow(true);
    } else {
        SetReadOnlyCtrl(IDC_APPLIANCE2_VALUE, true);
        m_appliance2Key.EnableWindow(false);
        m_appliance2 = 0;
    }
    Refill();
}

// The counterpart of LoadFromRecord. The entry mode and the two appliance keys have no page
// member, so they are read straight from their lists; everything else comes through
// UpdateData(true).
void CRoomPage5::SaveToRecord() {
    if (!m_pData) return;
    UpdateData(true);
    CRoomData& r = *m_pData;
    r.m_loadsLocked = m_entry.GetSelectedKeyInt();
    r.m_loadOption = static_cast<std::int16_t>(m_hotWaterEntered);
    r.m_hotWaterUse = m_hotWaterUse;
    r.m_waterTemperature = static_cast<float>(m_temperature);
    for (int i = 0; i < 3; ++i) r.m_occupants[i] = m_occupants[i], r.m_occupancy[i] = m_shares[i];
    r.m_loadA = m_loads[0], r.m_loadB = m_loads[1], r.m_loadC = m_loads[2];
    r.m_gainFactor = m_levelZero;
    r.m_applianceAPresent = m_appliance1Present;
    r.m_applianceACount = m_appliance1Key.GetSelectedKey();
    r.m_applianceADeduction = m_appliance1;
    r.m_applianceBPresent = m_appliance2Present;
    r.m_applianceBCount = m_appliance2Key.GetSelectedKey();
    r.m_applianceBDeductionSeveral = m_appliance2;
    r.m_applianceBDeductionOne = m_load4;
    r.m_applianceCPresent = r.m_roomType == 6 ? 0 : m_exhaustDevices;
}

void CRoomPage5::OnChanged() {
    MarkChanged();
    SaveToRecord();
}

void CRoomPage5::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (NotTheUser()) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    const bool selected = Selected(code);
    if (selected && id == IDC_ENTRY) {
        OnChanged();
        return EntryModeStep();
    }
    if (selected && id == IDC_APPLIANCE1_KEY) return HouseWideAppliance(1);
    if (selected && id == IDC_APPLIANCE2_KEY) return HouseWideAppliance(2);
    if (code == dv::BN_CLICKED) {
        if (id == IDC_DEFAULT_USE || id == IDC_ENTERED_USE) {
            // The save also pulls the radio state into m_hotWaterEntered before HotWaterStep acts
            // on it.
            OnChanged();
            return HotWaterStep();
        }
        if (id == IDC_APPLIANCE1 || id == IDC_APPLIANCE2) {
            ApplianceStep();
            return DefaultsStep();
        }
        if (id == IDC_EXHAUST) {
            ExhaustDevicesStep();
            m_pData->m_applianceCPresent = IsDlgButtonChecked(IDC_EXHAUST) != 0 ? 1 : 0;
            DefaultsStep();
            // DefaultsStep saves only when the loads are defaults, so this call stores the exhaust
            // change, and a cleared appliance 2, for entered loads as well.
            return OnChanged();
        }
    }
    // Typed numbers in the listed boxes are stored when the focus leaves the box, not at each
    // keystroke.
    if (code == dv::EN_KILLFOCUS)
        for (unsigned c : {1208u, 1246u, 1247u, 1249u, 1254u, 1256u, 1257u, 1258u, 1259u, 1264u, 1265u, 1414u, 1415u,
                           1416u})
            if (id == c) return OnChanged();
    app::CEditorPage::OnChildNotify(child, code);
}
