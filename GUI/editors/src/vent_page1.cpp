/*
 * Edits the main ventilation page: targets, flows, system kinds and the volumes that turn a flow
 * into an air change rate. LoadFromRecord copies the record into members and shows them, the step
 * methods rework the values that depend on each other, and SaveToRecord copies the members back.
 * The flow mode decides which value is the input: in mode 2 the air change rate gives the targets,
 * in modes 1 and 3 the supply target gives the rate. The chosen system kinds also decide which
 * further pages the sheet has. Edits written by the page itself are kept quiet, so that
 * OnChildNotify reacts to the user only.
 */
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "controls/services.h"
#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/vent_pages.h"
#include "model/baseload_data.h"
#include "model/house_object.h"
#include "model/vent_data.h"

using namespace editors;

// Fields of the ventilation record as this page names them: flowMode
// ventMode, systemKind ventKind, systemType ventCode1, secondaryKind
// ventCode2, secondaryType ventCode3, deviceKind laundryExhaustSetting,
// auxiliaryChoice ventCode4, the targets supplyFlow and exhaustFlow, the
// main flows flowA1 and flowB1, the secondary flows flowA2 and flowB2, the
// device flow laundryExhaustFlow, additionalValue flowC2, otherSupplyFlow
// flowA3, the totals flowTotalA and flowTotalB, recoveryCategory ventCode5,
// netVolume ventVolume and firstLoad ventCode7.

namespace {
// Edits of the page, in the order of CVentPage1::m_edits.
const unsigned kEditIds[15] = {CVentPage1::IDC_ACH, CVentPage1::IDC_SUPPLY_TARGET, CVentPage1::IDC_EXHAUST_TARGET,
                               CVentPage1::IDC_MAIN_SUPPLY, CVentPage1::IDC_MAIN_EXHAUST,
                               CVentPage1::IDC_SECONDARY_SUPPLY, CVentPage1::IDC_SECONDARY_EXHAUST,
                               CVentPage1::IDC_DEVICE_FLOW, CVentPage1::IDC_SPARE, CVentPage1::IDC_ADDITIONAL,
                               CVentPage1::IDC_OTHER_SUPPLY, CVentPage1::IDC_TOTAL_SUPPLY,
                               CVentPage1::IDC_TOTAL_EXHAUST, CVentPage1::IDC_HOUSE_VOLUME,
                               CVentPage1::IDC_NET_VOLUME};
// Gives -1 for an id that is not one of the edits. flowOf and show test for that; code that
// indexes m_edits directly must pass a known id.
int editIndex(unsigned id) {
    for (int i = 0; i < 15; ++i)
        if (kEditIds[i] == id) return i;
    return -1;
}
// Rounds halves up to one decimal: 435.26 becomes 4352.6, then floor(4353.1) = 4353, then 435.3.
// SaveToRecord compares the edited house volume with this, so a volume merely shown rounded is not
// written back over the finer 435.26.
float round1(float v) { return std::floor(v * 10.0f + 0.5f) / 10.0f; }
}  // namespace

CVentPage1::CVentPage1(CVentData* record) : CComponentPageOf<CVentData>(IDD, record) {}

// Null when the page is not in a ventilation sheet; PageSetStep then leaves the pages alone.
CVentSheet* CVentPage1::ventSheet() const { return dynamic_cast<CVentSheet*>(SheetView()); }

void CVentPage1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_FLOW_MODE, m_flowMode);
    dv::DDX_Control(dx, IDC_SYSTEM_KIND, m_systemKind);
    dv::DDX_Control(dx, IDC_SYSTEM_TYPE, m_systemType);
    dv::DDX_Control(dx, IDC_SECONDARY_KIND, m_secondaryKind);
    dv::DDX_Control(dx, IDC_SECONDARY_TYPE, m_secondaryType);
    dv::DDX_Control(dx, IDC_DEVICE_KIND, m_deviceKind);
    dv::DDX_Control(dx, IDC_AUXILIARY, m_auxiliary);
    dv::DDX_Control(dx, IDC_RECOVERY, m_recovery);
    // The order must be that of kEditIds, because one index picks the id, the control and the
    // member. Swapping two entries in one list only would load and save values under the wrong
    // field.
    float* members[15] = {&m_ach, &m_supplyTarget, &m_exhaustTarget, &m_mainSupply, &m_mainExhaust,
                          &m_secondarySupply, &m_secondaryExhaust, &m_deviceFlow, &m_spare, &m_additional,
                          &m_otherSupply, &m_totalSupply, &m_totalExhaust, &m_houseVolume, &m_netVolume};
    for (int i = 0; i < 15; ++i) {
        // The control is bound before its value is exchanged, as the exchange goes through the
        // control.
        dv::DDX_Control(dx, kEditIds[i], m_edits[i]);
        DDX_Value(dx, m_edits[i], *members[i]);
    }
}

// Reads the edit and not the member. While the user types, the members stay behind until the next
// UpdateData(true), so the handlers sum and convert from here.
float CVentPage1::flowOf(unsigned id) {
    const int i = editIndex(id);
    return i >= 0 ? m_edits[i].GetValue() : 0.0f;
}

void CVentPage1::show(unsigned id, float v) {
    const int i = editIndex(id);
    if (i < 0) return;
    // Without this, writing the edit would come back through OnChildNotify as a change by the user
    // and mark the house. Only the edit is written; callers that need the member to agree set it
    // themselves.
    QuietScope quiet(m_quiet);
    m_edits[i].SetValue(v);
}

void CVentPage1::ShowLoadedRecord() {
    // The first build of the sheet: the system pages of the record's
    // choices; the members shown.
    PageSetStep();
    SystemKindStep();
    Refill();
}

// A multi-unit house is judged by the devices counted in its rooms, any other by whether its base
// loads give a laundry location. Without a house document the answer is no, and DeviceListStep
// then settles on kind 5 with no flow.
bool CVentPage1::HasExhaustDevices() const {
    CHouseDoc* doc = HouseDoc();
    if (!doc) return false;
    if (doc->IsMURB()) return m_pData && m_pData->CountRoomDevices(doc) != 0;
    CBaseloadData* bl = doc->GetBaseloadData();
    return bl && bl->laundryLocation != 0;
}

void CVentPage1::LoadFromRecord() {
    if (!m_pData) return;
    QuietScope quiet(m_quiet);
    CVentData& d = *m_pData;
    CHouseDoc* doc = HouseDoc();
    // What loading changes in the house (the standard's defaults, a device
    // kind the house cannot have) is a change of the house; nothing else is.
    const std::vector<std::uint8_t> before = HouseSnapshot(doc);
    // Kept because the mark is cleared further down, after DeviceListStep has used it, and is
    // needed once more for the comparison at the end.
    const std::int32_t firstLoad = d.ventCode7;

    m_unitWord = UnitWord();
    for (unsigned id : {1195u, 1198u}) SetUnitLabel(id, 2811);
    for (unsigned id : {1196u, 1197u, 1199u, 1200u, 1201u, 1202u, 1203u, 1204u, 1237u, 1238u, 1239u, 1240u, 1241u})
        SetUnitLabel(id, 2817);
    const bool murb = IsMurb();
    SetDlgItemText(IDC_ROOM_INPUTS, Text(murb ? 7161 : 7160));
    for (unsigned id : {unsigned(IDC_NET_VOLUME), unsigned(IDC_NET_VOLUME_LABEL), unsigned(IDC_NET_VOLUME_UNIT)})
        ShowCtrl(id, murb);
    if (murb) m_netVolume = doc->GetNetHouseVolume();

    m_locked = StandardMode();
    if (m_locked) {
        // Must come after the snapshot, so that a default that differs counts as a change of the
        // house, and before the members are copied, so that the page shows the defaults.
        d.ApplyDefaults(doc);
        for (unsigned id : {unsigned(IDC_DEVICE_KIND), unsigned(IDC_FLOW_MODE), unsigned(IDC_DEVICE_FLOW),
                            unsigned(IDC_MAIN_SUPPLY), unsigned(IDC_MAIN_EXHAUST)})
            EnableCtrl(id, false);
    }

    // Without a house document both volumes stay 0, and AirChangeStep then skips its division.
    m_houseVolume = m_conversionVolume = 0;
    if (doc) {
        m_houseVolume = doc->GetHouseVolume(false);
        m_conversionVolume = murb ? doc->GetNetHouseVolume() : doc->GetHouseVolume(true);
    }

    m_ach = d.airChangeRate;
    m_supplyTarget = d.supplyFlow;
    m_exhaustTarget = d.exhaustFlow;
    m_mainSupply = d.flowA1;
    m_mainExhaust = d.flowB1;
    m_secondarySupply = d.flowA2;
    m_secondaryExhaust = d.flowB2;
    m_deviceFlow = d.laundryExhaustFlow;
    m_additional = d.flowC2;
    m_otherSupply = d.flowA3;
    m_totalSupply = d.flowTotalA;
    m_totalExhaust = d.flowTotalB;

    // Runs after the members are copied, since it may replace the device flow just read.
    DeviceListStep();

    m_secondaryKind.LoadItemsSelectInt(6562, 6563, d.ventCode2, 0);
    m_secondaryType.LoadItemsSelectInt(6564, 6565, d.ventCode3, 0);
    m_secondaryType.RemoveItem("2");
    // A record whose type has no entry in the shortened list leaves nothing selected. The first
    // entry then stands in, and the next save stores its key.
    if (m_secondaryType.GetCurSel() < 0) m_secondaryType.SelectIndex(0);
    m_systemKind.LoadItemsSelectInt(6558, 6559, d.ventKind, 0);
    m_systemType.LoadItemsSelectInt(6564, 6565, d.ventCode1, 0);
    m_systemType.RemoveItem("2");
    if (m_systemType.GetCurSel() < 0) m_systemType.SelectIndex(0);
    m_flowMode.LoadItemsSelectInt(6560, 6561, d.ventMode, 0);
    m_auxiliary.LoadItemsSelectInt(6568, 6569, d.ventCode4, 0);
    m_recovery.LoadItemsSelectInt(7019, 7020, d.ventCode5, 1);
    m_flowMode.SetItemKind(1, app::CPopupList::kUserSpecified);
    m_flowMode.SetItemKind(2, app::CPopupList::kUserSpecified);
    m_flowMode.LinkControl(IDC_ACH, 1);
    m_flowMode.LinkControl(IDC_SUPPLY_TARGET, 2);
    m_flowMode.LinkControl(IDC_EXHAUST_TARGET, 2);
    m_secondaryKind.SetItemKind(1, app::CPopupList::kUserSpecified);
    m_secondaryKind.LinkControl(IDC_SECONDARY_TYPE, 1);
    m_secondaryKind.LinkControl(IDC_SECONDARY_EXHAUST, 1);
    m_secondaryKind.LinkControl(IDC_SECONDARY_SUPPLY, 1);
    m_flowMode.UpdateLinkedControls();
    m_secondaryKind.UpdateLinkedControls();
    // Flows left from a secondary system that is no longer chosen would otherwise be counted in
    // the totals below.
    if (m_secondaryKind.GetSelectedKeyInt() != 1) m_secondarySupply = m_secondaryExhaust = 0;
    AdditionalStep();

    m_edits[editIndex(IDC_ACH)].SetDecimals(2);
    for (unsigned id : kEditIds) {
        if (id == IDC_ACH) continue;
        // The house volume gets one decimal here. SaveToRecord rounds to the same precision when
        // it looks for a change, so the two must be altered together.
        m_edits[editIndex(id)].SetDecimals(id == IDC_SPARE || id == IDC_NET_VOLUME ? 0 : 1);
    }
    const int imperial = m_unitWord != 0 ? 1 : 0;
    // Flows pass code 12 and the volume passes code 5, the same codes AirChangeStep gives to
    // ConvertUnit.
    m_edits[editIndex(IDC_MAIN_SUPPLY)].SetRangeConvertedInt(0, 500, 0, 500, 12, imperial);
    m_edits[editIndex(IDC_MAIN_EXHAUST)].SetRangeConvertedInt(0, 500, 0, 500, 12, imperial);
    m_edits[editIndex(IDC_SECONDARY_SUPPLY)].SetRangeConvertedInt(0, 10000, 0, 10000, 12, imperial);
    m_edits[editIndex(IDC_SECONDARY_EXHAUST)].SetRangeConvertedInt(0, 10000, 0, 10000, 12, imperial);
    m_edits[editIndex(IDC_DEVICE_FLOW)].SetRangeConvertedInt(0, 300, 40, 150, 12, imperial);
    m_edits[editIndex(IDC_HOUSE_VOLUME)].SetRangeConvertedInt(0, 10000, 50, 10000, 5, imperial);
    DeviceKindEnablingStep();

    // The starting point for OnChildNotify, which compares later choices with it to see whether
    // the recovery category really changed.
    m_previousRecovery = d.ventCode5;
    // Clearing the mark keeps a later load, such as the one on cancelling, from multiplying the
    // device flow by the number of devices again.
    d.ventCode7 = 0;

    // The totals are summed afresh from their parts, whatever the record held: a main exhaust of
    // 30, no secondary and a device flow of 40 give 70.
    m_totalExhaust = m_mainExhaust + m_secondaryExhaust + m_deviceFlow;
    m_totalSupply = m_mainSupply + m_secondarySupply + m_otherSupply;
    // The edits must be filled before the steps run, because the steps read the target and the air
    // change rate from the edits.
    UpdateData(false);
    // Mode 2 works from the air change rate to the targets. The other modes go the opposite way or
    // leave the rate alone.
    if (m_flowMode.GetSelectedKeyInt() == 2) {
        SupplyTargetStep();
        ExhaustTargetStep();
    } else {
        AirChangeStep();
    }
    UpdateData(true);

    // The first-load mark is the page's own bookkeeping.
    d.ventCode7 = firstLoad;
    // The old mark is back in place for this comparison, so its clearing does not count as a
    // change; it is cleared for good right after.
    const bool changed = doc && HouseSnapshot(doc) != before;
    d.ventCode7 = 0;
    if (changed) MarkModified(doc);
}

// Settles the device kind in three passes, each able to override the one before: whether the house
// has devices at all, then the base load worksheet, then the room count of a multi-unit house. It
// writes the record as well as the members, so LoadFromRecord must take its snapshot earlier.
void CVentPage1::DeviceListStep() {
    CVentData& d = *m_pData;
    CHouseDoc* doc = HouseDoc();
    m_deviceKind.LoadItemsWithValuesSelectInt(6566, 6567, m_unitWord == 0 ? 6679 : 6686, d.laundryExhaustSetting, 0);
    m_deviceKind.SetValueControl(IDC_DEVICE_FLOW);
    m_deviceKind.LinkControl(IDC_DEVICE_FLOW, -1);
    if (!HasExhaustDevices()) {
        d.laundryExhaustSetting = 5;
        d.laundryExhaustFlow = 0;
        m_deviceFlow = 0;
        m_deviceKind.SelectKeyInt(5);
        EnableCtrl(IDC_DEVICE_KIND, false);
    } else {
        // Entry 5 is the choice for a house without devices, so it is taken out when there are
        // some. If it was the record's choice, the first remaining entry is selected.
        m_deviceKind.RemoveItem("5");
        if (m_deviceKind.GetCurSel() < 0) m_deviceKind.SelectIndex(0);
    }
    CBaseloadData* bl = doc ? doc->GetBaseloadData() : nullptr;
    if (bl && bl->worksheetWords[9] != 0) {
        d.laundryExhaustSetting = 1;
        m_deviceKind.SelectKeyInt(1);
        EnableCtrl(IDC_DEVICE_KIND, false);
    }
    if (doc && doc->IsMURB()) {
        const int n = d.CountRoomDevices(doc);
        if (n > 0) {
            d.laundryExhaustSetting = 1;
            m_deviceKind.SelectKeyInt(1);
            // On the first load the record holds the flow of one device. With 3 devices at 40 the
            // flow becomes 120 and the total grows by 80. The 120 is stored in the record, and
            // later loads take it as it stands.
            if (d.ventCode7 != 0) {
                const float was = m_deviceFlow;
                m_deviceFlow = static_cast<float>(n) * d.laundryExhaustFlow;
                m_totalExhaust += m_deviceFlow - was;
            } else {
                m_deviceFlow = d.laundryExhaustFlow;
            }
            d.laundryExhaustFlow = m_deviceFlow;
        } else {
            d.laundryExhaustSetting = 5;
            m_deviceKind.SelectKeyInt(5);
            m_totalExhaust -= m_deviceFlow;
            m_deviceFlow = 0;
        }
        EnableCtrl(IDC_DEVICE_KIND, false);
    }
}

// Sets whether the device flow can be typed. When locked it leaves the edit alone, as
// LoadFromRecord has already disabled it. It serves both loading and the user's choice, and tells
// them apart by m_quiet and m_initialised.
void CVentPage1::DeviceKindEnablingStep() {
    CHouseDoc* doc = HouseDoc();
    auto& edit = m_edits[editIndex(IDC_DEVICE_FLOW)];
    if (!m_locked) {
        const int key = m_deviceKind.GetSelectedKeyInt();
        // These two kinds carry no flow, so a flow left from an earlier kind is cleared and does
        // not stay in the exhaust total.
        if (key == 5 || key == 3) {
            m_deviceFlow = 0;
            show(IDC_DEVICE_FLOW, 0);
            edit.EnableWindow(false);
        } else {
            edit.EnableWindow(true);
            edit.SetReadOnly(false);
            // The preset the user's choice wrote, shown with the edit's
            // decimals; loading shows the record's flow.
            if (m_initialised && !m_quiet) m_deviceFlow = edit.GetValue();
            show(IDC_DEVICE_FLOW, m_deviceFlow);
        }
        // A multi-unit house with devices keeps its flow open to editing, whatever the kind
        // selected above.
        if (doc && doc->IsMURB() && m_pData->CountRoomDevices(doc) != 0) {
            edit.EnableWindow(true);
            edit.SetReadOnly(false);
        }
    }
    // Loading shows the record; only the user's choice is a change.
    if (m_initialised && !m_quiet) MarkPageModified();
}

// The additional value belongs to flow mode 1. In the other modes it is set to 0 and greyed, so
// the next save stores 0.
void CVentPage1::AdditionalStep() {
    const bool on = m_flowMode.GetSelectedKeyInt() == 1;
    if (!on) {
        m_additional = 0;
        show(IDC_ADDITIONAL, 0);
    }
    EnableCtrl(IDC_ADDITIONAL, on);
}

// Works out the air change rate from the supply target. In mode 2 the rate is the user's input and
// is left untouched; in mode 4 it is 0.
void CVentPage1::AirChangeStep() {
    const int mode = m_flowMode.GetSelectedKeyInt();
    if (mode == 1 || mode == 3) {
        if (m_conversionVolume != 0) {
            float flow = flowOf(IDC_SUPPLY_TARGET), volume = m_conversionVolume;
            // The factor 3.6 turns litres per second into cubic metres per hour, so both figures
            // are first brought to metric. A flow of 60 in a volume of 500 gives 60 x 3.6 / 500 =
            // 0.432 changes per hour.
            if (m_unitWord != 0) {
                volume = app::ConvertUnit(5, 2, volume);
                flow = app::ConvertUnit(12, 2, flow);
            }
            if (volume > 0) m_ach = flow * 3.6f / volume;
        }
        show(IDC_ACH, m_ach);
    } else if (mode == 4) {
        m_ach = 0;
        show(IDC_ACH, 0);
    }
    CHouseDoc* doc = HouseDoc();
    if (doc && doc->IsMURB()) {
        m_netVolume = doc->GetNetHouseVolume();
        show(IDC_NET_VOLUME, m_netVolume);
    }
}

// The reverse of AirChangeStep. In mode 3 no branch applies: the target is the user's, and the
// member is simply shown again.
void CVentPage1::SupplyTargetStep() {
    const int mode = m_flowMode.GetSelectedKeyInt();
    if (mode == 2) {
        // Air changes per hour times volume is a flow per hour. Dividing by 3.6 gives litres per
        // second, by 60 cubic feet per minute: 0.3 x 600 / 3.6 = 50, and 0.3 x 20000 / 60 = 100.
        m_supplyTarget = flowOf(IDC_ACH) * m_conversionVolume / (m_unitWord != 0 ? 60.0f : 3.6f);
    } else if (mode == 1) {
        m_pData->ComputeRequiredFlow(m_unitWord != 0 ? 1 : 0);
        m_supplyTarget = m_pData->requiredFlow;
    } else if (mode == 4) {
        m_supplyTarget = 0;
    }
    show(IDC_SUPPLY_TARGET, m_supplyTarget);
}

// Follows the supply target's rules on the same inputs, so modes 1, 2 and 4 give equal targets on
// both sides. In mode 3 the two may differ.
void CVentPage1::ExhaustTargetStep() {
    const int mode = m_flowMode.GetSelectedKeyInt();
    if (mode == 2) {
        m_exhaustTarget = flowOf(IDC_ACH) * m_conversionVolume / (m_unitWord != 0 ? 60.0f : 3.6f);
    } else if (mode == 1) {
        m_pData->ComputeRequiredFlow(m_unitWord != 0 ? 1 : 0);
        m_exhaustTarget = m_pData->requiredFlow;
    } else if (mode == 4) {
        m_exhaustTarget = 0;
    }
    show(IDC_EXHAUST_TARGET, m_exhaustTarget);
}

void CVentPage1::SystemKindStep() {
    QuietScope quiet(m_quiet);
    auto& supply = m_edits[editIndex(IDC_MAIN_SUPPLY)];
    auto& exhaust = m_edits[editIndex(IDC_MAIN_EXHAUST)];
    // Tested before the lock: a locked house without a main system must keep zero flows and not
    // take over the targets.
    if (m_systemKind.GetSelectedKeyInt() == 1) {
        m_mainSupply = m_mainExhaust = 0;
        show(IDC_MAIN_SUPPLY, 0);
        show(IDC_MAIN_EXHAUST, 0);
        supply.SetReadOnly(true);
        exhaust.SetReadOnly(true);
        EnableCtrl(IDC_SYSTEM_TYPE, false);
    } else if (m_locked) {
        // In a locked house the main system delivers exactly the targets, so they have to be shown
        // before this step runs.
        m_mainSupply = flowOf(IDC_SUPPLY_TARGET);
        m_mainExhaust = flowOf(IDC_EXHAUST_TARGET);
        show(IDC_MAIN_SUPPLY, m_mainSupply);
        show(IDC_MAIN_EXHAUST, m_mainExhaust);
        supply.SetReadOnly(true);
        exhaust.SetReadOnly(true);
        EnableCtrl(IDC_SYSTEM_TYPE, false);
    } else {
        EnableCtrl(IDC_SYSTEM_TYPE, true);
        supply.SetReadOnly(false);
        exhaust.SetReadOnly(false);
    }
    m_totalSupply = m_mainSupply + m_secondarySupply + m_otherSupply;
    m_totalExhaust = m_mainExhaust + m_secondaryExhaust + m_deviceFlow;
    show(IDC_TOTAL_SUPPLY, m_totalSupply);
    show(IDC_TOTAL_EXHAUST, m_totalExhaust);
}

// Makes the sheet's further pages fit the selected kinds: none of pages 2 to 4 for kind 1, pages 3
// and 4 for kind 2, page 2 for kind 3, and page 5 when there is a secondary system. Pages that
// already fit are kept, so it can run after each change.
void CVentPage1::PageSetStep() {
    CVentSheet* sheet = ventSheet();
    if (!sheet || !m_pData) return;
    const int kind = m_systemKind.GetSelectedKeyInt();
    // The page goes to the sheet only if the slot is empty; otherwise it is deleted here, so that
    // it does not leak.
    auto add = [&](auto*& slot, auto* page) {
        if (!slot) {
            slot = page;
            sheet->AddOwnedPage(slot);
        } else {
            delete page;
        }
    };
    if (kind == 1) {
        DeleteSheetPage(sheet, sheet->m_pPage2);
        DeleteSheetPage(sheet, sheet->m_pPage3);
        DeleteSheetPage(sheet, sheet->m_pPage4);
        // Only kind 2 offers a recovery category. The others fall back to the first entry, so a
        // caller that reads the key must do so after this step.
        m_recovery.SelectIndex(0);
        EnableCtrl(IDC_RECOVERY, false);
    } else if (kind == 2) {
        DeleteSheetPage(sheet, sheet->m_pPage2);
        if (!sheet->m_pPage4) add(sheet->m_pPage4, new CVentPage4(m_pData));
        if (!sheet->m_pPage3) add(sheet->m_pPage3, new CVentPage3(m_pData));
        EnableCtrl(IDC_RECOVERY, true);
    } else if (kind == 3) {
        DeleteSheetPage(sheet, sheet->m_pPage4);
        DeleteSheetPage(sheet, sheet->m_pPage3);
        if (!sheet->m_pPage2) add(sheet->m_pPage2, new CVentPage2(m_pData));
        m_recovery.SelectIndex(0);
        EnableCtrl(IDC_RECOVERY, false);
    }
    const int secondary = m_secondaryKind.GetSelectedKeyInt();
    if (secondary == 0) {
        DeleteSheetPage(sheet, sheet->m_pPage5);
    } else if (secondary == 1 && !sheet->m_pPage5) {
        add(sheet->m_pPage5, new CVentPage5(m_pData));
    }
}

void CVentPage1::MarkPageModified() {
    MarkChanged();
    PageSetStep();
}

// Brings the default credit of each live base load record up to date and tells the user once,
// after the loop, if one of them changed. The caller stores the new recovery key in the record
// beforehand, so the document's calculation can see it.
void CVentPage1::BaseloadCreditStep() {
    CHouseDoc* doc = HouseDoc();
    if (!doc) return;
    bool changed = false;
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeBaseLoads) continue;
        auto* bl = ob->GetDataAs<CBaseloadData>();
        if (!bl) continue;
        float credit = 0;
        int f1 = 0, f2 = 0;
        doc->GetDefaultBaseloadCredit(credit, f1, f2);
        // Compared before the new credit is written, or the difference would be lost.
        if (bl->creditValues[1] != credit) changed = true;
        bl->creditValues[1] = credit;
        bl->creditFlags[1] = credit != 0 ? 1 : 0;
    }
    if (changed) ShowMessage(Text(3221));
}

void CVentPage1::RoomInputsStep() {
    CRoomInputsDlg dlg(this);
    dlg.m_pData = m_pData;
    dlg.m_pDoc = GetDocument();
    if (RunDialogOn(dlg, m_pData) == dv::IDOK) {
        MarkChanged();
        // Targets come first, because AirChangeStep reads the supply target from its edit.
        SupplyTargetStep();
        ExhaustTargetStep();
        AirChangeStep();
    }
    if (m_locked) {
        show(IDC_MAIN_SUPPLY, flowOf(IDC_SUPPLY_TARGET));
        show(IDC_MAIN_EXHAUST, flowOf(IDC_SUPPLY_TARGET));
    }
}

void CVentPage1::SaveToRecord() {
    if (!m_pData) return;
    // Typed values are in the edits only until this call, so it has to come before the members are
    // compared or copied.
    UpdateData(true);
    CVentData& d = *m_pData;
    if (CHouseDoc* doc = HouseDoc()) {
        // The volume is the natural-air record's; the edit shows it to one
        // decimal, and only another value is stored.
        if (std::fabs(m_houseVolume - round1(doc->GetHouseVolume(false))) > 1e-4f) doc->SetHouseVolume(m_houseVolume);
    }
    // Kind 2 needs equal supply and exhaust. Unequal flows are raised to the larger one, so 60 and
    // 55 both become 60, and the user is told.
    if (m_systemKind.GetSelectedKeyInt() == 2 && m_mainSupply != m_mainExhaust) {
        ShowMessage(Text(2886));
        const float larger = std::max(m_mainSupply, m_mainExhaust);
        show(IDC_MAIN_SUPPLY, larger);
        show(IDC_MAIN_EXHAUST, larger);
        // show writes only the edits, so the members are read again before they are stored.
        UpdateData(true);
    }
    d.flowA2 = m_secondarySupply;
    d.flowB2 = m_secondaryExhaust;
    d.laundryExhaustFlow = m_deviceFlow;
    d.flowC2 = m_additional;
    d.flowTotalA = m_totalSupply;
    d.flowTotalB = m_totalExhaust;
    d.airChangeRate = m_ach;
    d.supplyFlow = m_supplyTarget;
    d.exhaustFlow = m_exhaustTarget;
    d.flowA1 = m_mainSupply;
    d.flowB1 = m_mainExhaust;
    d.flowA3 = m_otherSupply;
    d.ventCode2 = m_secondaryKind.GetSelectedKey();
    d.ventCode3 = m_secondaryType.GetSelectedKey();
    d.laundryExhaustSetting = m_deviceKind.GetSelectedKey();
    d.ventKind = m_systemKind.GetSelectedKey();
    d.ventCode1 = m_systemType.GetSelectedKey();
    d.ventMode = m_flowMode.GetSelectedKey();
    d.ventCode4 = m_auxiliary.GetSelectedKey();
    d.ventCode5 = m_recovery.GetSelectedKey();
    d.ventVolume = m_netVolume;
}

void CVentPage1::OnOK() {
    // The record must be up to date before the base class finishes the page.
    SaveToRecord();
    app::CEditorPage::OnOK();
}

bool CVentPage1::OnApply() {
    SaveToRecord();
    app::CEditorPage::OnApply();
    // True on every page but the sheet's last; the base class's own result is not used.
    return !IsLastPageOfSheet(this);
}

void CVentPage1::OnCancel() {
    // Typed values are dropped by loading the record again. PageSetStep follows, because the user
    // may have switched kinds and the sheet's pages must match the restored ones.
    LoadFromRecord();
    Refill();
    PageSetStep();
    Refill();
    app::CEditorPage::OnCancel();
}

void CVentPage1::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    const bool selected = code == dv::CBN_SELENDOK || code == dv::CBN_SELCHANGE;
    if (selected && id == IDC_FLOW_MODE) {
        MarkPageModified();
        AdditionalStep();
        const int mode = m_flowMode.GetSelectedKeyInt();
        // The targets are settled before the air change rate that depends on them. Mode 3 leaves
        // them to the user and mode 2 leaves the rate to the user, so each skips that half.
        if (mode == 1 || mode == 4 || mode == 2) {
            SupplyTargetStep();
            ExhaustTargetStep();
        }
        if (mode == 1 || mode == 4 || mode == 3) AirChangeStep();
        return;
    }
    if (selected && (id == IDC_SYSTEM_KIND || id == IDC_RECOVERY)) {
        if (id == IDC_SYSTEM_KIND) {
            // PageSetStep may reset the recovery list, so it runs before the key is read below. A
            // change of system kind can thus also count as a change of recovery.
            PageSetStep();
            SystemKindStep();
        }
        MarkChanged();
        const std::int16_t key = m_recovery.GetSelectedKey();
        // The credit follows the recovery category only in a locked house, and only on a real
        // change; picking the same entry again does nothing.
        if (key != m_previousRecovery && m_locked) {
            m_pData->ventCode5 = key;
            BaseloadCreditStep();
        }
        m_previousRecovery = key;
        return;
    }
    if (selected && id == IDC_SECONDARY_KIND) {
        QuietScope quiet(m_quiet);
        // The totals below are summed from members, so the edits are read into them first.
        UpdateData(true);
        m_totalSupply = m_mainSupply + m_secondarySupply + m_otherSupply;
        m_totalExhaust = m_mainExhaust + m_secondaryExhaust + m_deviceFlow;
        show(IDC_TOTAL_SUPPLY, m_totalSupply);
        show(IDC_TOTAL_EXHAUST, m_totalExhaust);
        return MarkPageModified();
    }
    if (selected && (id == IDC_SYSTEM_TYPE || id == IDC_SECONDARY_TYPE || id == IDC_AUXILIARY))
        return MarkPageModified();
    if (selected && id == IDC_DEVICE_KIND) {
        // This step may clear or replace the device flow, so the total is summed after it.
        DeviceKindEnablingStep();
        m_totalExhaust = flowOf(IDC_MAIN_EXHAUST) + flowOf(IDC_SECONDARY_EXHAUST) + flowOf(IDC_DEVICE_FLOW);
        show(IDC_TOTAL_EXHAUST, m_totalExhaust);
        return;
    }
    // Typing in the rate, the targets or the volume only marks the page; the values that depend on
    // them wait until the edit loses focus. The totals follow each keystroke.
    if (code == dv::EN_CHANGE) {
        switch (id) {
            case IDC_ACH:
            case IDC_SUPPLY_TARGET:
            case IDC_EXHAUST_TARGET:
            case IDC_HOUSE_VOLUME: return MarkPageModified();
            case IDC_MAIN_EXHAUST:
            case IDC_SECONDARY_EXHAUST:
            case IDC_DEVICE_FLOW:
            case IDC_ADDITIONAL:
                MarkPageModified();
                m_totalExhaust = flowOf(IDC_MAIN_EXHAUST) + flowOf(IDC_SECONDARY_EXHAUST) + flowOf(IDC_DEVICE_FLOW);
                return show(IDC_TOTAL_EXHAUST, m_totalExhaust);
            case IDC_MAIN_SUPPLY:
            case IDC_SECONDARY_SUPPLY:
            case IDC_OTHER_SUPPLY:
            case IDC_SPARE:
                MarkPageModified();
                m_totalSupply = flowOf(IDC_MAIN_SUPPLY) + flowOf(IDC_SECONDARY_SUPPLY) + flowOf(IDC_OTHER_SUPPLY);
                return show(IDC_TOTAL_SUPPLY, m_totalSupply);
            default: break;
        }
    }
    if (code == dv::EN_KILLFOCUS) {
        const int mode = m_flowMode.GetSelectedKeyInt();
        // In mode 2 this call leaves the rate alone, since AirChangeStep acts only in modes 1, 3
        // and 4.
        if (id == IDC_SUPPLY_TARGET) return AirChangeStep();
        if (id == IDC_ACH) {
            if (mode == 2) {
                ExhaustTargetStep();
                SupplyTargetStep();
            } else if (mode == 1) {
                SupplyTargetStep();
            }
            return;
        }
        if (id == IDC_HOUSE_VOLUME) {
            // Saving stores the new volume in the document, and loading then fetches the
            // conversion volume that goes with it. Without this round trip the steps below would
            // still divide by the old volume.
            SaveToRecord();
            LoadFromRecord();
            Refill();
            if (mode == 1 || mode == 3) AirChangeStep();
            if (mode == 2) {
                ExhaustTargetStep();
                SupplyTargetStep();
            }
            return;
        }
    }
    if (code == dv::BN_CLICKED && id == IDC_ROOM_INPUTS) return RoomInputsStep();
    app::CEditorPage::OnChildNotify(child, code);
}
