// The system pages of the ventilation sheet: fans, heat-recovery
// ventilator, its ducts, and the secondary device.
#include "rt/std_common.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/vent_pages.h"
#include "model/vent_data.h"

using namespace editors;

// Temperature controls of the record: the fan's controlKind1 (stored) and
// controlKind2; the heat-recovery ventilator's controlKind3 (stored) and
// controlKind4; the secondary device's controlKind6 (stored) and
// controlKind5; each with a low and a high temperature.

namespace {
// Temperature edits: low edits take negatives; ranges -99 to 99 with the
// suggestions of a low or a high temperature, converted for imperial units.
void temperatureRanges(app::CNumericEdit& low, app::CNumericEdit& high, int imperial) {
    // Each call gives the accepted range first and the suggested span second: both edits take -99
    // to 99, the low one suggesting -10 to 0 and the high one 15 to 20.
    low.SetRangeConvertedInt(-99, 99, -10, 0, 13, imperial);
    high.SetRangeConvertedInt(-99, 99, 15, 20, 13, imperial);
}
// Both edits of a pair show whole degrees and accept negatives, the high one as well as the low
// one, because temperatureRanges lets both go down to -99.
void temperatureSetup(app::CNumericEdit& low, app::CNumericEdit& high) {
    low.SetDecimals(0);
    high.SetDecimals(0);
    low.AllowNegative();
    high.AllowNegative();
}
}  // namespace

// The cast gives null when the selected record is of another type, and that null goes on to the
// page. CVentPage2 to CVentPage5 test m_pData before they load or save, so a null record leaves
// them idle.
CVentSheet::CVentSheet() {
    auto* record = dynamic_cast<CVentData*>(static_cast<CStoredData*>(GetSelectedData()));
    AddOwnedPage(new CVentPage1(record));
}

// ---- pages with two temperature controls

CVentControlPage::CVentControlPage(unsigned idd, CVentData* record, const ControlIds& ids)
    : CComponentPageOf<CVentData>(idd, record), m_ids(ids) {}

// Moves five numbers and two check boxes between the controls and the members, in the direction dx
// sets. The positions in m_edits are a contract with LoadControls: 0 is the power, 1 and 2 the low
// and high of the first control, 3 and 4 those of the second. The power comes in by reference
// because the derived page owns that field.
void CVentControlPage::ExchangeControls(dv::CDataExchange* dx, float& power) {
    const unsigned ids[5] = {m_ids.power, m_ids.low1, m_ids.high1, m_ids.low2, m_ids.high2};
    float* v[5] = {&power, &m_low1, &m_high1, &m_low2, &m_high2};
    for (int i = 0; i < 5; ++i) {
        // The edit has to be attached to its control before DDX_Value can move a number through
        // it, so the two calls stay in this order within each pass.
        dv::DDX_Control(dx, ids[i], m_edits[i]);
        DDX_Value(dx, m_edits[i], *v[i]);
    }
    dv::DDX_Check(dx, m_ids.control1, m_control1);
    dv::DDX_Check(dx, m_ids.control2, m_control2);
}

// Called by LoadFromRecord of the derived pages once they have set their own power. It fills the
// members and prepares the edits; the derived page decides which record fields count as first and
// second.
void CVentControlPage::LoadControls(const StoredControl& first, const StoredControl& second) {
    m_edits[0].SetDecimals(2);
    m_edits[0].SetRangeInt(0, 1000);
    temperatureSetup(m_edits[1], m_edits[2]);
    temperatureSetup(m_edits[3], m_edits[4]);
    // In standard mode both controls are switched off and shown as zero whatever the record holds.
    // A later save writes these members back, so saving in that mode also clears the stored kind
    // and temperatures of the first control.
    if (StandardMode()) {
        m_control1 = m_control2 = 0;
        m_low1 = m_high1 = m_low2 = m_high2 = 0;
        EnableCtrl(m_ids.control1, false);
        EnableCtrl(m_ids.control2, false);
    } else {
        m_control1 = first.kind, m_low1 = first.low, m_high1 = first.high;
        m_control2 = second.kind, m_low2 = second.low, m_high2 = second.high;
    }
    EnablingStep();
    // The unit word may hold more than two values, so it is reduced to the 0 or 1 that the range
    // calls take.
    const int imperial = UnitWord() != 0 ? 1 : 0;
    temperatureRanges(m_edits[1], m_edits[2], imperial);
    temperatureRanges(m_edits[3], m_edits[4], imperial);
}

// Before the page is initialised the check boxes do not yet show the loaded state, so the members
// decide. Afterwards a click changes the box but not the member until the next UpdateData(true),
// so the box is asked. A record with first kind 1 and second kind 0 opens with the first pair of
// temperatures enabled and the second pair disabled.
void CVentControlPage::EnablingStep() {
    const bool on1 = m_initialised ? IsDlgButtonChecked(m_ids.control1) != 0 : m_control1 != 0;
    const bool on2 = m_initialised ? IsDlgButtonChecked(m_ids.control2) != 0 : m_control2 != 0;
    EnableCtrl(m_ids.low1, on1);
    EnableCtrl(m_ids.high1, on1);
    EnableCtrl(m_ids.low2, on2);
    EnableCtrl(m_ids.high2, on2);
}

// The result tells the caller whether the notification is used up: on false the derived page
// passes it on to the base class.
bool CVentControlPage::OnControlClicked(unsigned id, unsigned code) {
    if (code != dv::BN_CLICKED || (id != m_ids.control1 && id != m_ids.control2)) return false;
    EnablingStep();
    return true;
}

// ---- fan page

CVentPage2::CVentPage2(CVentData* record)
    : CVentControlPage(IDD, record, {IDC_FAN_POWER, IDC_CONTROL1, IDC_LOW1, IDC_HIGH1, IDC_CONTROL2, IDC_LOW2, IDC_HIGH2}) {}

void CVentPage2::DoDataExchange(dv::CDataExchange* dx) {
    ExchangeControls(dx, m_fanPower);
    dv::DDX_Text(dx, IDC_DESC1, m_desc1);
    dv::DDX_Text(dx, IDC_DESC2, m_desc2);
}

void CVentPage2::LoadFromRecord() {
    if (!m_pData) return;
    // Filling controls can raise change notifications. While m_quiet is set, OnChildNotify hands
    // them to the base class before it reaches MarkChanged, so loading does not count as an edit.
    QuietScope quiet(m_quiet);
    CVentData& d = *m_pData;
    SetUnitLabel(1195, 2818);
    m_fanPower = d.ventValue1;
    m_desc1 = d.ventText1;
    m_desc2 = d.ventText2;
    if (auto* e = Item<dv::CEdit>(IDC_DESC1)) e->SetLimitText(30);
    if (auto* e = Item<dv::CEdit>(IDC_DESC2)) e->SetLimitText(30);
    LoadControls({d.controlKind1, d.controlTemp1a, d.controlTemp1b}, {d.controlKind2, d.controlTemp2a, d.controlTemp2b});
}

// UpdateData(true) must come first, since it brings the typed values into the members that are
// copied below.
void CVentPage2::SaveToRecord() {
    if (!m_pData) return;
    UpdateData(true);
    CVentData& d = *m_pData;
    d.ventValue1 = m_fanPower;
    d.ventText1 = m_desc1;
    d.ventText2 = m_desc2;
    d.controlKind1 = m_control1, d.controlTemp1a = m_low1, d.controlTemp1b = m_high1;
    // The second control is not kept: its kind and temperatures are written as zero whatever the
    // page showed.
    d.controlKind2 = 0, d.controlTemp2a = 0, d.controlTemp2b = 0;
    // Saving a fan clears the kinds of the heat-recovery ventilator, and CVentPage3 does the
    // reverse, so the record carries controls for the page saved last. The temperatures that
    // belong to kinds 3 and 4 are left as they are.
    d.controlKind3 = 0;
    d.controlKind4 = 0;
}

// A change in the power or a description marks the house here. Clicks on the two control boxes go
// to OnControlClicked, and the rest goes to the base class.
void CVentPage2::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::EN_CHANGE && (id == IDC_FAN_POWER || id == IDC_DESC1 || id == IDC_DESC2)) return MarkChanged();
    if (OnControlClicked(id, code)) return;
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- heat-recovery page

CVentPage3::CVentPage3(CVentData* record) : CComponentPageOf<CVentData>(IDD, record) {}

void CVentPage3::DoDataExchange(dv::CDataExchange* dx) {
    // The order of this list sets the meaning of each m_edits index used in LoadFromRecord: 0 and
    // 1 temperatures, 2 and 3 powers, 4 and 5 efficiencies, 6 the auxiliary power, 7 and 8
    // percentages, 9 to 12 the low and high of the two controls. Both arrays here and the indices
    // there must change together.
    const unsigned ids[13] = {IDC_TEMP1, IDC_TEMP2, IDC_POWER1, IDC_POWER2, IDC_EFF1, IDC_EFF2, IDC_AUX_POWER,
                              IDC_PERCENT_A, IDC_PERCENT_B, IDC_LOW1, IDC_HIGH1, IDC_LOW2, IDC_HIGH2};
    float* v[13] = {&m_temp1, &m_temp2, &m_power1, &m_power2, &m_eff1, &m_eff2, &m_auxPower,
                    &m_percentA, &m_percentB, &m_low1, &m_high1, &m_low2, &m_high2};
    for (int i = 0; i < 13; ++i) {
        dv::DDX_Control(dx, ids[i], m_edits[i]);
        DDX_Value(dx, m_edits[i], *v[i]);
    }
    dv::DDX_Text(dx, IDC_DESC1, m_desc1);
    dv::DDX_Text(dx, IDC_DESC2, m_desc2);
    dv::DDX_Check(dx, IDC_CONTROL1, m_control1);
    dv::DDX_Check(dx, IDC_CONTROL2, m_control2);
}

// Follows the same scheme as CVentControlPage::LoadControls, but with its own edit indices, as
// this page does not derive from that class.
void CVentPage3::LoadFromRecord() {
    if (!m_pData) return;
    QuietScope quiet(m_quiet);
    CVentData& d = *m_pData;
    const unsigned labels[][2] = {{1195, 2813}, {1196, 2818}, {1197, 2818}, {1198, 2813},
                                  {1199, 2818}, {1200, 2813}, {1201, 2813}};
    for (const auto& l : labels) SetUnitLabel(l[0], l[1]);
    m_temp1 = d.hrvTestTemp1, m_power1 = d.hrvTestPower1, m_eff1 = d.hrvTestEfficiency1;
    m_temp2 = d.hrvTestTemp2, m_power2 = d.hrvTestPower2, m_eff2 = d.hrvTestEfficiency2;
    m_auxPower = d.preheaterCapacity;
    m_percentA = d.hrvValue5, m_percentB = d.hrvValue6;
    // The two descriptions are the same record fields that the fan page uses, so text saved on one
    // page appears on the other.
    m_desc1 = d.ventText1, m_desc2 = d.ventText2;
    // Covers indices 0 to 8; the four control temperatures at 9 to 12 get no decimals from
    // temperatureSetup below.
    for (int i = 0; i < 9; ++i) m_edits[i].SetDecimals(1);
    m_edits[0].AllowNegative();
    m_edits[1].AllowNegative();
    m_edits[2].SetRangeInt(0, 20000);
    m_edits[3].SetRangeInt(0, 20000);
    m_edits[4].SetRangeInt(0, 100);
    m_edits[5].SetRangeInt(0, 100);
    m_edits[6].SetRangeInt(0, 20000);
    m_edits[7].SetRangeInt(0, 100);
    m_edits[8].SetRangeInt(0, 100);
    temperatureSetup(m_edits[9], m_edits[10]);
    temperatureSetup(m_edits[11], m_edits[12]);
    if (StandardMode()) {
        m_control1 = m_control2 = 0;
        m_low1 = m_high1 = m_low2 = m_high2 = 0;
        EnableCtrl(IDC_CONTROL1, false);
        EnableCtrl(IDC_CONTROL2, false);
    } else {
        m_control1 = d.controlKind3, m_low1 = d.controlTemp3a, m_high1 = d.controlTemp3b;
        m_control2 = d.controlKind4, m_low2 = d.controlTemp4a, m_high2 = d.controlTemp4b;
    }
    EnablingStep();
    const int imperial = UnitWord() != 0 ? 1 : 0;
    // Range and suggestion are equal for the test temperatures, so a value from -60 to 80 that is
    // accepted is also within the suggestion.
    m_edits[0].SetRangeConvertedInt(-60, 80, -60, 80, 13, imperial);
    m_edits[1].SetRangeConvertedInt(-60, 80, -60, 80, 13, imperial);
    temperatureRanges(m_edits[9], m_edits[10], imperial);
    temperatureRanges(m_edits[11], m_edits[12], imperial);
}

// Same rule as on the control pages: members decide before initialisation, the check boxes
// afterwards.
void CVentPage3::EnablingStep() {
    const bool on1 = m_initialised ? IsDlgButtonChecked(IDC_CONTROL1) != 0 : m_control1 != 0;
    const bool on2 = m_initialised ? IsDlgButtonChecked(IDC_CONTROL2) != 0 : m_control2 != 0;
    EnableCtrl(IDC_LOW1, on1);
    EnableCtrl(IDC_HIGH1, on1);
    EnableCtrl(IDC_LOW2, on2);
    EnableCtrl(IDC_HIGH2, on2);
}

void CVentPage3::SaveToRecord() {
    if (!m_pData) return;
    UpdateData(true);
    CVentData& d = *m_pData;
    d.hrvValue6 = m_percentB;
    d.hrvTestEfficiency1 = m_eff1, d.hrvTestEfficiency2 = m_eff2;
    d.hrvTestPower1 = m_power1, d.hrvTestPower2 = m_power2;
    d.hrvValue5 = m_percentA;
    d.ventText1 = m_desc1, d.ventText2 = m_desc2;
    d.preheaterCapacity = m_auxPower;
    d.hrvTestTemp1 = m_temp1, d.hrvTestTemp2 = m_temp2;
    d.controlKind3 = m_control1, d.controlTemp3a = m_low1, d.controlTemp3b = m_high1;
    // Only the first control is kept, as on the fan page; the second is written as zero.
    d.controlKind4 = 0, d.controlTemp4a = 0, d.controlTemp4b = 0;
    d.controlKind1 = 0;
    d.controlKind2 = 0;
}

void CVentPage3::OnCancel() {
    // The controls are read into the members before the base class cancels. SaveToRecord is not
    // called here, so this step alone leaves the record as it was.
    UpdateData(true);
    app::CEditorPage::OnCancel();
}

void CVentPage3::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::EN_CHANGE) {
        // The control temperatures are not in this list; their notifications go on to the base
        // class.
        for (unsigned c : {IDC_PERCENT_B, IDC_EFF1, IDC_EFF2, IDC_POWER1, IDC_POWER2, IDC_PERCENT_A, IDC_DESC1,
                           IDC_DESC2, IDC_AUX_POWER, IDC_TEMP1, IDC_TEMP2})
            if (id == c) return MarkChanged();
    }
    if (code == dv::BN_CLICKED && (id == IDC_CONTROL1 || id == IDC_CONTROL2)) return EnablingStep();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- duct page

CVentPage4::CVentPage4(CVentData* record) : CComponentPageOf<CVentData>(IDD, record) {}

void CVentPage4::DoDataExchange(dv::CDataExchange* dx) {
    // The control ids are computed, so the six edits from IDC_LENGTH1 and the six lists from
    // IDC_KIND1 must keep consecutive ids. Edits 0 to 2 are length, diameter and RSI of the first
    // duct and 3 to 5 those of the second; lists 0 to 2 and 3 to 5 split the same way.
    for (unsigned i = 0; i < 6; ++i) {
        dv::DDX_Control(dx, IDC_LENGTH1 + i, m_edits[i]);
        DDX_Value(dx, m_edits[i], m_values[i]);
        dv::DDX_Control(dx, IDC_KIND1 + i, m_kinds[i]);
    }
}

void CVentPage4::LoadFromRecord() {
    if (!m_pData) return;
    QuietScope quiet(m_quiet);
    CVentData& d = *m_pData;
    const unsigned labels[][2] = {{1195, 2809}, {1196, 2809}, {1197, 2820}, {1198, 2812}, {1199, 2820}, {1200, 2812}};
    for (const auto& l : labels) SetUnitLabel(l[0], l[1]);
    const float values[6] = {d.duct1Length, d.duct1Diameter, d.duct1Rsi, d.duct2Length, d.duct2Diameter, d.duct2Rsi};
    for (int i = 0; i < 6; ++i) {
        m_values[i] = values[i];
        m_edits[i].SetDecimals(1);
    }
    // Each list is built from two neighbouring resource ids, 6572 with 6573 for the first, and
    // both ducts share the same three lists.
    const unsigned lists[3] = {6572, 6574, 6576};
    for (int i = 0; i < 3; ++i) {
        // A stored code the list does not hold shows no item, and stays.
        m_kinds[i].LoadItemsSelectInt(lists[i], lists[i] + 1, d.duct1Codes[i], -1);
        m_kinds[i + 3].LoadItemsSelectInt(lists[i], lists[i] + 1, d.duct2Codes[i], -1);
    }
    const int imperial = UnitWord() != 0 ? 1 : 0;
    for (int duct = 0; duct < 2; ++duct) {
        // The factor 3 steps from one duct to the next: for duct 1 the indices are 3, 4 and 5, so
        // index 4 is the diameter of the second duct.
        m_edits[3 * duct].SetRangeConvertedInt(0, 100, 1, 30, 3, imperial);
        m_edits[3 * duct + 1].SetRangeConvertedInt(0, 500, 75, 200, 1, imperial);
        m_edits[3 * duct + 2].SetRangeConvertedInt(0, 50, 0, 20, 0, imperial);
    }
}

void CVentPage4::SaveToRecord() {
    if (!m_pData) return;
    UpdateData(true);
    CVentData& d = *m_pData;
    d.duct1Length = m_values[0], d.duct1Diameter = m_values[1], d.duct1Rsi = m_values[2];
    d.duct2Length = m_values[3], d.duct2Diameter = m_values[4], d.duct2Rsi = m_values[5];
    for (int i = 0; i < 3; ++i) {
        // A list without a selection writes nothing, which is how a stored code that the list
        // could not show survives the save.
        if (m_kinds[i].GetCurSel() >= 0) d.duct1Codes[i] = m_kinds[i].GetSelectedKey();
        if (m_kinds[i + 3].GetCurSel() >= 0) d.duct2Codes[i] = m_kinds[i + 3].GetSelectedKey();
    }
}

void CVentPage4::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    // The id tests rely on the same consecutive numbering as DoDataExchange. The upper bound is
    // exclusive, so six ids match in each group.
    if ((code == dv::EN_CHANGE && id >= IDC_LENGTH1 && id < IDC_LENGTH1 + 6) ||
        ((code == dv::CBN_SELENDOK || code == dv::CBN_SELCHANGE) && id >= IDC_KIND1 && id < IDC_KIND1 + 6))
        return MarkChanged();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- secondary-device page

CVentPage5::CVentPage5(CVentData* record)
    : CVentControlPage(IDD, record, {IDC_POWER, IDC_CONTROL1, IDC_LOW1, IDC_HIGH1, IDC_CONTROL2, IDC_LOW2, IDC_HIGH2}) {}

void CVentPage5::DoDataExchange(dv::CDataExchange* dx) { ExchangeControls(dx, m_power); }

void CVentPage5::LoadFromRecord() {
    if (!m_pData) return;
    QuietScope quiet(m_quiet);
    CVentData& d = *m_pData;
    SetUnitLabel(1195, 2818);
    m_power = d.ventValue3;
    // The sixth control goes in the first place and the fifth in the second. SaveToRecord keeps
    // the first place, so swapping them here would show one control and store it as the other.
    LoadControls({d.controlKind6, d.controlTemp6a, d.controlTemp6b}, {d.controlKind5, d.controlTemp5a, d.controlTemp5b});
}

// Touches just the power and the controls 5 and 6, so a fan or heat-recovery ventilator in the
// same record keeps its own settings.
void CVentPage5::SaveToRecord() {
    if (!m_pData) return;
    UpdateData(true);
    CVentData& d = *m_pData;
    d.ventValue3 = m_power;
    d.controlKind6 = m_control1, d.controlTemp6a = m_low1, d.controlTemp6b = m_high1;
    d.controlKind5 = 0, d.controlTemp5a = 0, d.controlTemp5b = 0;
}

void CVentPage5::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::EN_CHANGE && id == IDC_POWER) return MarkChanged();
    if (OnControlClicked(id, code)) return;
    app::CEditorPage::OnChildNotify(child, code);
}
