// The ventilation page of a dwelling unit: its target flows, systems,
// exhaust devices and the test data of its ventilator on one page.
#include "rt/std_common.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/room_pages.h"
#include "model/room_data.h"

using namespace editors;

// Record fields: system kind m_ventKind; system type, secondary kind and
// secondary type m_ventCodes; main supply, main exhaust, secondary supply
// and secondary exhaust m_ventFlows; device kind m_ventWord1 and flow
// m_ventFlow5; flow mode m_ventMode; supply and exhaust targets
// m_ventRequirement and m_ventFlow; auxiliary power, percent value, fan
// power and secondary power m_ventValues; the unit's exhaust devices
// m_applianceCPresent.

namespace {
enum : unsigned {
    IDC_FLOW_MODE = 1223, IDC_KIND = 1224, IDC_TYPE = 1225, IDC_SECONDARY = 1226, IDC_SECONDARY_TYPE = 1227,
    IDC_DEVICE = 1228, IDC_ACH = 1052, IDC_SUPPLY_TARGET = 1053, IDC_EXHAUST_TARGET = 1054, IDC_MAIN_SUPPLY = 1056,
    IDC_MAIN_EXHAUST = 1057, IDC_SECONDARY_SUPPLY = 1058, IDC_SECONDARY_EXHAUST = 1059, IDC_DEVICE_FLOW = 1061,
    IDC_TOTAL_SUPPLY = 1065, IDC_TOTAL_EXHAUST = 1072, IDC_FAN_POWER = 1229, IDC_SECONDARY_POWER = 1237
};
// The order is binding. DoDataExchange pairs entry i with entry i of its pointer table, and other
// methods address boxes by position: m_edits[3] and [4] are the main flows, [8] and [9] the
// totals.
constexpr unsigned kEditIds[20] = {IDC_ACH, IDC_SUPPLY_TARGET, IDC_EXHAUST_TARGET, IDC_MAIN_SUPPLY,
                                   IDC_MAIN_EXHAUST, IDC_SECONDARY_SUPPLY, IDC_SECONDARY_EXHAUST, IDC_DEVICE_FLOW,
                                   IDC_TOTAL_SUPPLY, IDC_TOTAL_EXHAUST, 1230, 1231, 1232, 1233, 1234, 1235, 1236,
                                   1073, IDC_FAN_POWER, IDC_SECONDARY_POWER};
// Boxes of the ventilator test data, entries 10 to 17 of kEditIds. ListStep enables them only for
// system kind 2.
constexpr unsigned kTestEdits[] = {1230, 1231, 1232, 1233, 1234, 1235, 1236, 1073};
}  // namespace

CRoomPage4::CRoomPage4(CRoomData* record) : CRoomUnitPage(IDD, record) {}

void CRoomPage4::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_FLOW_MODE, m_flowMode);
    dv::DDX_Control(dx, IDC_KIND, m_systemKind);
    dv::DDX_Control(dx, IDC_TYPE, m_systemType);
    dv::DDX_Control(dx, IDC_SECONDARY, m_secondaryKind);
    dv::DDX_Control(dx, IDC_SECONDARY_TYPE, m_secondaryType);
    dv::DDX_Control(dx, IDC_DEVICE, m_deviceKind);
    // Must match kEditIds entry by entry. A swapped pair would still compile, since all are
    // floats, but would show and save one value in the other's box.
    float* v[20] = {&m_ach, &m_supplyTarget, &m_exhaustTarget, &m_flows[0], &m_flows[1], &m_flows[2], &m_flows[3],
                    &m_deviceFlow, &m_totalSupply, &m_totalExhaust, &m_temp[0], &m_temp[1], &m_power[0],
                    &m_power[1], &m_eff[0], &m_eff[1], &m_auxPower, &m_percent, &m_fanPower, &m_secondaryPower};
    for (int i = 0; i < 20; ++i) {
        dv::DDX_Control(dx, kEditIds[i], m_edits[i]);
        DDX_Value(dx, m_edits[i], *v[i]);
    }
}

// Gives 0 when there is no document or record. Callers must therefore test for 0 before dividing
// by the result.
float CRoomPage4::UnitVolume() const {
    CHouseDoc* doc = HouseDoc();
    return doc && m_pData ? doc->GetRoomVolume(*m_pData) : 0.0f;
}

void CRoomPage4::LoadFromRecord() {
    if (!m_pData) return;
    QuietScope quiet(m_quiet);
    CRoomData& r = *m_pData;
    SetUnitLabel(1195, 2813);
    for (unsigned id : {1196u, 1197u, 1200u, 1204u}) SetUnitLabel(id, 2818);
    for (unsigned id : {1199u, 1201u, 1202u, 1203u, 1241u}) SetUnitLabel(id, 2817);
    m_locked = StandardMode();
    // Defaults go into the record before anything is read from it, and before the mode test below,
    // because they may change the fields that follow.
    if (m_locked) r.ApplyDefaults(HouseDoc());
    m_flowMode.EnableWindow(!m_locked);
    // In mode 1 the flows are not the user's: they are computed again in the record at each load,
    // which is why choosing that mode later triggers a save and a reload.
    if (r.m_ventMode == 1) r.SetDefaultVentRate(HouseDoc());
    m_ach = r.m_airChangeRate;
    m_supplyTarget = r.m_ventRequirement;
    m_exhaustTarget = r.m_ventFlow;
    for (int i = 0; i < 4; ++i) m_flows[i] = r.m_ventFlows[i];
    m_deviceFlow = r.m_ventFlow5;
    m_temp[0] = r.m_hrvTestTemp1;
    m_temp[1] = r.m_hrvTestTemp2;
    for (int i = 0; i < 2; ++i) m_power[i] = r.m_hrvPower[i], m_eff[i] = r.m_hrvEfficiency[i];
    m_auxPower = r.m_ventValues[0];
    m_percent = r.m_ventValues[1];
    m_fanPower = r.m_ventValues[2];
    m_secondaryPower = r.m_ventValues[3];
    for (auto& e : m_edits) e.SetDecimals(2);
    // ListStep has to come before FlowModeStep and DeviceStep, since both take their decision from
    // the key selected in lists that ListStep fills.
    ListStep();
    Totals();
    FlowModeStep();
    DeviceStep();
    const int imperial = UnitWord() != 0 ? 1 : 0;
    m_edits[3].SetRangeConvertedInt(0, 500, 0, 500, 12, imperial);
    m_edits[4].SetRangeConvertedInt(0, 500, 0, 500, 12, imperial);
}

// Rebuilds the lists from the record and then enables or clears what depends on them. Because
// selections come from the record, a new choice must already be stored there when this runs, or
// the list would jump back to the old one.
void CRoomPage4::ListStep() {
    QuietScope quiet(m_quiet);
    CRoomData& r = *m_pData;
    m_flowMode.LoadItemsSelectInt(6560, 6561, r.m_ventMode, 0);
    m_systemKind.LoadItemsSelectInt(6558, 6559, r.m_ventKind, 0);
    m_systemType.LoadItemsSelectInt(6564, 6565, r.m_ventCodes[0], 0);
    m_systemType.RemoveItem("2");
    if (m_systemType.GetCurSel() < 0) m_systemType.SelectIndex(0);
    const int kind = r.m_ventKind;
    // Kind 1 has no main system flows: both are zeroed and all its inputs are disabled. For the
    // other kinds, the test data belongs to kind 2 and the fan power to kind 3.
    if (kind == 1) {
        m_flows[0] = m_flows[1] = 0;
        for (unsigned id : {unsigned(IDC_MAIN_SUPPLY), unsigned(IDC_MAIN_EXHAUST), unsigned(IDC_TYPE)}) EnableCtrl(id, false);
        for (unsigned id : kTestEdits) EnableCtrl(id, false);
        EnableCtrl(IDC_FAN_POWER, false);
    } else {
        // In standard mode the main flows are not entered but follow the supply and exhaust
        // targets.
        if (m_locked) {
            m_flows[0] = m_supplyTarget;
            m_flows[1] = m_exhaustTarget;
        }
        for (unsigned id : {unsigned(IDC_MAIN_SUPPLY), unsigned(IDC_MAIN_EXHAUST), unsigned(IDC_TYPE)}) EnableCtrl(id, !m_locked);
        for (unsigned id : kTestEdits) EnableCtrl(id, kind == 2);
        EnableCtrl(IDC_FAN_POWER, kind == 3);
    }
    m_secondaryKind.LoadItemsSelectInt(6562, 6563, r.m_ventCodes[1], 0);
    m_secondaryType.LoadItemsSelectInt(6564, 6565, r.m_ventCodes[2], 0);
    m_secondaryType.RemoveItem("2");
    if (m_secondaryType.GetCurSel() < 0) m_secondaryType.SelectIndex(0);
    const bool secondary = r.m_ventCodes[1] != 0;
    // Without a secondary system its flows must be 0, as Totals adds them whether or not their
    // boxes are enabled.
    if (!secondary) m_flows[2] = m_flows[3] = 0;
    for (unsigned id : {unsigned(IDC_SECONDARY_SUPPLY), unsigned(IDC_SECONDARY_EXHAUST), unsigned(IDC_SECONDARY_TYPE),
                        unsigned(IDC_SECONDARY_POWER)})
        EnableCtrl(id, secondary);
    // The preset flows in the house's own units.
    m_deviceKind.LoadItemsWithValuesSelectInt(6566, 6567, UnitWord() == 0 ? 6679 : 6686, r.m_ventWord1, 0);
    m_deviceKind.SetValueControl(IDC_DEVICE_FLOW);
    m_deviceKind.LinkControl(IDC_DEVICE_FLOW, -1);
    Refill();
}

// The device flow counts only as exhaust. Main flows of 30 and 28, secondary flows of 10 and 12
// and a device flow of 1.2 give 40 supply and 41.2 exhaust. The sums are derived and never stored
// in the record, so this must run after any change to a flow.
void CRoomPage4::Totals() {
    m_totalSupply = m_flows[0] + m_flows[2];
    m_totalExhaust = m_flows[1] + m_flows[3] + m_deviceFlow;
    QuietScope quiet(m_quiet);
    m_edits[8].SetValue(m_totalSupply);
    m_edits[9].SetValue(m_totalExhaust);
}

// The mode decides which value is entered and which is derived. Mode 1 leaves the computed values
// locked, mode 2 derives both targets from the air-change rate, mode 3 derives the rate from the
// supply target, and mode 4 sets all three to 0. Any other key changes nothing here.
void CRoomPage4::FlowModeStep() {
    const float volume = UnitVolume();
    const float divisor = UnitWord() == 0 ? 3.6f : 60.0f;
    const auto enable = [&](bool ach, bool targets) {
        EnableCtrl(IDC_ACH, ach);
        EnableCtrl(IDC_SUPPLY_TARGET, targets);
        EnableCtrl(IDC_EXHAUST_TARGET, targets);
    };
    switch (m_flowMode.GetSelectedKeyInt()) {
        case 1: enable(false, false); break;
        case 2:
            // With unit word 0, a volume of 250 and a rate of 0.5 give 250 * 0.5 / 3.6, about
            // 34.72, for both targets.
            m_supplyTarget = m_exhaustTarget = volume * m_ach / divisor;
            enable(true, false);
            break;
        case 3:
            // A unit without volume keeps its air-change rate.
            if (volume != 0) m_ach = m_supplyTarget / volume * divisor;
            enable(false, true);
            break;
        case 4:
            m_ach = m_supplyTarget = m_exhaustTarget = 0;
            enable(false, false);
            break;
        default: break;
    }
    Totals();
    Refill();
}

// Settles the exhaust device in three cases. A unit without exhaust devices gets kind 5 and no
// flow; standard mode fixes kind 1 with a set flow for the unit system; otherwise the user
// chooses, and kind 5 again means no flow. The forced kinds are written to the record too, because
// ListStep selects from there.
void CRoomPage4::DeviceStep() {
    CRoomData& r = *m_pData;
    QuietScope quiet(m_quiet);
    bool flowEditable = false;
    if (r.m_applianceCPresent == 0) {
        r.m_ventWord1 = 5;
        m_deviceKind.SelectKeyInt(5);
        m_deviceKind.EnableWindow(false);
        m_deviceFlow = 0;
    } else if (m_locked) {
        r.m_ventWord1 = 1;
        m_deviceKind.SelectKeyInt(1);
        m_deviceKind.EnableWindow(false);
        m_deviceFlow = UnitWord() == 0 ? 1.2f : 2.54266f;
    } else {
        m_deviceKind.EnableWindow(true);
        if (m_deviceKind.GetSelectedKeyInt() == 5) m_deviceFlow = 0;
        flowEditable = m_deviceKind.GetSelectedKeyInt() != 5;
    }
    EnableCtrl(IDC_DEVICE_FLOW, flowEditable);
    if (auto* e = Item<dv::CEdit>(IDC_DEVICE_FLOW)) e->SetReadOnly(!flowEditable);
    Totals();
    Refill();
}

// Pulls the controls first, so a member changed in code must have been sent to its box before this
// is called, or the old text would win.
void CRoomPage4::SaveToRecord() {
    if (!m_pData) return;
    UpdateData(true);
    CRoomData& r = *m_pData;
    r.m_ventKind = m_systemKind.GetSelectedKey();
    r.m_ventCodes[0] = m_systemType.GetSelectedKey();
    r.m_ventCodes[1] = m_secondaryKind.GetSelectedKey();
    r.m_ventCodes[2] = m_secondaryType.GetSelectedKey();
    for (int i = 0; i < 4; ++i) r.m_ventFlows[i] = m_flows[i];
    r.m_ventWord1 = m_deviceKind.GetSelectedKey();
    r.m_ventFlow5 = m_deviceFlow;
    r.m_ventMode = m_flowMode.GetSelectedKey();
    r.m_airChangeRate = m_ach;
    r.m_ventRequirement = m_supplyTarget;
    r.m_ventFlow = m_exhaustTarget;
    r.m_hrvTestTemp1 = m_temp[0];
    r.m_hrvTestTemp2 = m_temp[1];
    for (int i = 0; i < 2; ++i) r.m_hrvPower[i] = m_power[i], r.m_hrvEfficiency[i] = m_eff[i];
    r.m_ventValues[0] = m_auxPower;
    r.m_ventValues[1] = m_percent;
    r.m_ventValues[2] = m_fanPower;
    r.m_ventValues[3] = m_secondaryPower;
}

void CRoomPage4::OnChanged() {
    {
        // The pull comes first because ListStep refills the boxes from the members, and a number
        // just typed would be lost. ListStep may also zero flows, so the save follows it.
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    ListStep();
    Totals();
    SaveToRecord();
    MarkChanged();
}

bool CRoomPage4::OnShow() {
    // The presence of exhaust devices, m_applianceCPresent, is edited on CRoomPage5. It may have
    // changed while this page was hidden, so the device is settled again at each showing.
    if (m_pData && m_initialised) DeviceStep();
    return CComponentPageOf<CRoomData>::OnShow();
}

void CRoomPage4::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (NotTheUser()) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    const bool selected = Selected(code);
    CRoomData& r = *m_pData;
    if (selected) {
        switch (id) {
            // Each choice goes into the record before OnChanged, whose ListStep selects again from
            // the record.
            case IDC_KIND: r.m_ventKind = m_systemKind.GetSelectedKey(); return OnChanged();
            case IDC_TYPE: r.m_ventCodes[0] = m_systemType.GetSelectedKey(); return OnChanged();
            case IDC_SECONDARY: r.m_ventCodes[1] = m_secondaryKind.GetSelectedKey(); return OnChanged();
            case IDC_SECONDARY_TYPE: r.m_ventCodes[2] = m_secondaryType.GetSelectedKey(); return OnChanged();
            case IDC_DEVICE:
                r.m_ventWord1 = m_deviceKind.GetSelectedKey();
                {
                    QuietScope quiet(m_quiet);
                    UpdateData(true);
                }
                DeviceStep();
                return OnChanged();
            case IDC_FLOW_MODE: {
                {
                    QuietScope quiet(m_quiet);
                    UpdateData(true);
                }
                const int mode = m_flowMode.GetSelectedKeyInt();
                r.m_ventMode = static_cast<std::int16_t>(mode);
                OnChanged();
                // The reload makes LoadFromRecord compute the default rate for mode 1. Saving
                // beforehand keeps the other entries of the page.
                if (mode == 1) {
                    SaveToRecord();
                    LoadFromRecord();
                }
                return FlowModeStep();
            }
            default: break;
        }
    }
    if (code == dv::EN_KILLFOCUS) {
        if (id == IDC_ACH || id == IDC_SUPPLY_TARGET) {
            // This call brings the typed number into its member, so the derivation below must come
            // after it. Its own save is too early for the derived value, hence the second one at
            // the end.
            OnChanged();
            const float volume = UnitVolume();
            const float divisor = UnitWord() == 0 ? 3.6f : 60.0f;
            if (id == IDC_ACH) {
                m_supplyTarget = m_exhaustTarget = volume * m_ach / divisor;
            } else if (volume != 0) {
                m_ach = m_supplyTarget / volume * divisor;
            }
            Totals();
            // The derived values must reach their boxes before the save, which reads the boxes
            // back.
            Refill();
            return SaveToRecord();
        }
        // No other entered value is derived from these boxes, so updating the totals and saving is
        // enough.
        for (unsigned c : {unsigned(IDC_EXHAUST_TARGET), unsigned(IDC_MAIN_SUPPLY), unsigned(IDC_MAIN_EXHAUST),
                           unsigned(IDC_SECONDARY_SUPPLY), unsigned(IDC_SECONDARY_EXHAUST), unsigned(IDC_DEVICE_FLOW)})
            if (id == c) return OnChanged();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
