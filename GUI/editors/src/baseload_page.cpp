// The base-load page: occupants, loads and the hot water load with their
// defaults, the appliance and dryer options copied to the rooms, the
// laundry location that sets the ventilation record's dryer venting, and
// the credits page of the standard's program modes.
#include "rt/std_common.h"

#include <cmath>
#include <optional>

#include "bridge/standard_inputs.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "docview/resources.h"
#include "editor_util.h"
#include "editors/baseload_sheet.h"
#include "editors/rudad_credits.h"
#include "model/foundation_data.h"
#include "model/house_object_list.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"

using namespace editors;

// Edits the house's base-load record: the sheet takes the selected record and gives it to the
// page. LoadFromRecord copies the record, or the values the program mode will take instead, into
// members and lists; DoDataExchange moves members to and from the controls; SaveToRecord writes
// them back and restores the fields the mode had replaced. While m_initialised is false the state
// steps read members or the record, and once it is true they read the live controls, so the flag
// must match what the controls hold. A change of source, occupants, appliances or laundry can send
// the whole page through save, calculation and reload.
CBaseloadSheet::CBaseloadSheet() {
    auto* record = dynamic_cast<CBaseloadData*>(static_cast<CStoredData*>(GetSelectedData()));
    AddOwnedPage(new CBaseloadPage(record));
}

// Works in litres, 85 plus 35 for each occupant, then converts: units 1 gives imperial gallons,
// units 2 US gallons, and other values leave litres. For example 2 + 1 + 1 occupants give 225
// litres, about 49.5 imperial or 59.4 US gallons. No occupants still gives 85 litres.
float CBaseloadPage::DefaultHotWaterLoad(int occ1, int occ2, int occ3, int units) {
    const auto sum = static_cast<std::int16_t>(occ1 + occ2 + occ3);
    double litres = sum * 35 + 85;
    if (units == 1) litres *= 0.2199692;
    if (units == 2) litres *= 0.2641721;
    return static_cast<float>(litres);
}

// Runs in both directions. The controls are attached first, because the transfers below go through
// the attached edit objects.
void CBaseloadPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_SOURCE, m_source);
    dv::DDX_Control(dx, IDC_APPCHOICE, m_appChoice);
    dv::DDX_Control(dx, IDC_DRYERCHOICE, m_dryerChoice);
    dv::DDX_Control(dx, IDC_LAUNDRY, m_laundry);
    dv::DDX_Control(dx, IDC_DETAILED, m_detailed);
    dv::DDX_Control(dx, IDC_HWLOAD, m_hwLoadEdit);
    dv::DDX_Control(dx, IDC_HWTEMP, m_hwTempEdit);
    const unsigned occ[3] = {IDC_OCC1, IDC_OCC2, IDC_OCC3}, home[3] = {IDC_HOME1, IDC_HOME2, IDC_HOME3};
    const unsigned load[4] = {IDC_LOAD1, IDC_LOAD2, IDC_LOAD3, IDC_LOAD4};
    for (int i = 0; i < 3; ++i) dv::DDX_Control(dx, occ[i], m_occEdit[i]), dv::DDX_Control(dx, home[i], m_homeEdit[i]);
    for (int i = 0; i < 4; ++i) dv::DDX_Control(dx, load[i], m_loadEdit[i]);
    dv::DDX_Control(dx, IDC_FRACTION, m_fractionEdit);
    dv::DDX_Control(dx, IDC_APPLOAD, m_appLoadEdit);
    dv::DDX_Control(dx, IDC_DRYERLOAD, m_dryerLoadEdit);
    dv::DDX_Control(dx, IDC_DRYERS, m_dryersEdit);
    dv::DDX_Radio(dx, IDC_DEFAULTLOAD, m_loadMode);
    Xf(dx, m_hwLoadEdit, m_hwLoad);
    Xf(dx, m_hwTempEdit, m_hwTemp);
    for (int i = 0; i < 3; ++i) {
        // Occupants are whole numbers but the numeric edits exchange floats, so the value passes
        // through a local. When reading, the cast drops any fraction; when writing, the count
        // comes back unchanged.
        float v = static_cast<float>(m_occ[i]);
        Xf(dx, m_occEdit[i], v);
        m_occ[i] = static_cast<int>(v);
        Xf(dx, m_homeEdit[i], m_home[i]);
    }
    for (int i = 0; i < 4; ++i) Xf(dx, m_loadEdit[i], m_load[i]);
    Xf(dx, m_fractionEdit, m_fraction);
    Xf(dx, m_appLoadEdit, m_appLoad);
    Xf(dx, m_dryerLoadEdit, m_dryerLoad);
    float d = static_cast<float>(m_dryers);
    Xf(dx, m_dryersEdit, d);
    m_dryers = static_cast<int>(d);
    dv::DDX_Check(dx, IDC_APPLIANCE, m_appliance);
    dv::DDX_Check(dx, IDC_DRYER, m_dryer);
    dv::DDX_Check(dx, IDC_HIDDEN, m_hidden);
}

// Sets the states in two stages around m_initialised, and the quiet scope covers both.
bool CBaseloadPage::OnInitDialog() {
    CHouseRecordPage::OnInitDialog();
    QuietScope q(m_quiet);
    // Shown, the page keeps the loads the house holds (the calculation
    // takes those): the defaults are worked out again once the user changes
    // what they follow.
    m_initialised = false;
    // With the flag off, RecomputeDefaults returns at once, so this sets the read-only states
    // without touching the loads.
    UpdateSourceStates();
    m_initialised = true;
    // Comes after the flag is set, so it reads the radio button; in default mode it also fills the
    // hot water edit from the occupants.
    UpdateHotWaterLoadMode();
    return true;
}

bool CBaseloadPage::StandardMode() const { return StandardFields() != 0; }

// A bit mask of the fields the mode's calculation replaces. Without a document or a record it is
// 0, which callers take as nothing replaced.
unsigned CBaseloadPage::StandardFields() const {
    CHouseDoc* doc = House();
    return doc && m_pData ? bridge::StandardBaseloadsOf(*doc, *m_pData).fields : 0;
}

// In the modes whose calculation replaces the occupants, the loads and the
// hot water with the standard's (the core's standard conditions, and the
// record's defaults reset before each run), those fields show the values
// the calculation takes, greyed, as the temperatures and the air
// tightness do on their pages.
void CBaseloadPage::GreyStandardFields() {
    const unsigned set = StandardFields();
    if (!set) return;
    using namespace bridge;
    // Disables the controls of a field in the mask and never enables the others. It must therefore
    // run after any step that enables the same controls, or they become editable again.
    auto grey = [&](BaseloadField f, std::initializer_list<unsigned> ids) {
        if (set & f)
            for (unsigned id : ids) Enable(id, false);
    };
    grey(kLoadSource, {IDC_SOURCE});
    grey(kHotWaterMode, {1096u, 1097u});
    grey(kHotWaterLoad, {IDC_HWLOAD});
    grey(kHotWaterTemperature, {IDC_HWTEMP});
    grey(kOccupants, {IDC_OCC1, IDC_OCC2, IDC_OCC3});
    grey(kTimeAtHome, {IDC_HOME1, IDC_HOME2, IDC_HOME3});
    grey(kLaundryCount, {IDC_DRYERS});
    grey(kLoads, {IDC_LOAD1, IDC_LOAD2, IDC_LOAD3, IDC_LOAD4});
    grey(kGainSplit, {IDC_FRACTION});
    // The one control this step may enable. House() cannot be null here, since a mask other than 0
    // needs a document.
    Enable(IDC_APPLIANCE, !House()->IsMURB());
}

// Also serves RecomputeDefaults, which calls it with m_initialised off so that the steps at the
// end use the members just loaded and not the old contents of the controls.
void CBaseloadPage::LoadFromRecord() {
    if (!m_pData) return;
    CHouseDoc* doc = House();
    // The values shown: the record's, or where the program mode's
    // calculation sets them those it will take (the record itself, and the
    // ventilation's laundry setting the reset also writes, stay as they
    // are).
    std::optional<CBaseloadData> standard;
    // The values are copied into a local that lasts to the end of the function, because r below
    // refers to them after s is gone.
    if (doc) {
        bridge::StandardBaseloads s = bridge::StandardBaseloadsOf(*doc, *m_pData);
        if (s.fields) standard.emplace(s.taken);
    }
    const CBaseloadData& r = standard ? *standard : *m_pData;
    for (unsigned id : {1195u, 1197u, 1198u, 1196u, 1199u, 1202u}) SetDlgItemText(id, Unit(2821));
    SetDlgItemText(1200, Unit(2824));
    SetDlgItemText(1201, Unit(2813));
    // Replaces the unit label the loop above has just set, so it has to follow the loop.
    if (AsTemplateDoc(GetDocument())) SetDlgItemText(1196, Unit(2823));
    m_source.LoadItemsSelectInt(6580, 6581, r.loadEntryMode, 0);
    // Item 2 is the detailed mode of UpdateDetailedSimulationStates and is offered only with the
    // menu options. If no item is selected after the removal, the first is taken, and the next
    // save stores its key.
    if (!MenuOptions()) {
        m_source.RemoveItem("2");
        if (m_source.GetCurSel() < 0) m_source.SelectIndex(0);
    }
    m_loadMode = r.hotWaterLoadLocked ? 1 : 0;
    m_detailed.LoadItemsSelectInt(6809, 6810, r.blFlag1, -1);
    m_hwLoad = r.hotWaterLoad;
    // Whole degrees only, cut and not rounded: 55.7 shows as 55. SaveToRecord cuts in the same
    // way.
    m_hwTemp = std::trunc(r.hotWaterTemperature);
    for (int i = 0; i < 3; ++i) m_occ[i] = r.occupants[i], m_home[i] = r.occupancyFractions[i];
    m_load[0] = r.applianceLoad, m_load[1] = r.interiorLighting, m_load[2] = r.otherLoad, m_load[3] = r.exteriorLoad;
    m_fraction = r.gainSplit;
    m_appLoad = r.applianceDeduction;
    m_dryerLoad = r.derivedLoad;
    m_appliance = r.worksheetWords[8] != 0;
    m_dryer = r.worksheetWords[9] != 0;
    m_dryers = r.laundryCount;
    m_hwLoadEdit.SetDecimals(2);
    for (auto& e : m_loadEdit) e.SetDecimals(2), e.SetRangeAndSuggestionInt(0, 1000, 0, 25);
    for (auto* e : {&m_appLoadEdit, &m_dryerLoadEdit}) e->SetDecimals(2), e->SetRangeAndSuggestionInt(0, 1000, 0, 25);
    m_fractionEdit.SetDecimals(2);
    m_fractionEdit.SetRange(0, 1);
    m_appChoice.LoadItemsSelectInt(6744, 6745, r.applianceCount1, 1);
    m_dryerChoice.LoadItemsSelectInt(6744, 6745, r.applianceCount2, 1);
    const int units = Units();
    m_hwLoadEdit.SetRangeConvertedInt(0, 9999, 0, 350, 11, units);
    m_hwTempEdit.SetRangeConvertedInt(30, 90, 40, 60, 13, units);
    for (auto& e : m_occEdit) e.SetRangeAndSuggestionInt(0, 9, 1, 6);
    for (auto& e : m_homeEdit) e.SetRangeInt(0, 100);
    UpdateApplianceStates();
    UpdateCreditsPage();
    if (doc) {
        LoadLaundryLocations();
        CHotWaterData* hw = doc->GetHotWaterData();
        if (hw && hw->energySource[0] > 10) Enable(IDC_HWTEMP, false);
    }
    UpdateDryerStates();
    UpdateDetailedSimulationStates();
    // Repeated because the detailed step, when its choice is shown, enables or disables the dryer
    // box and its list by the entry mode alone; this applies the venting and laundry conditions
    // again.
    UpdateDryerStates();
    GreyStandardFields();
}

// Key 0 means the loads are calculated. The four loads and the gain split are then results, so
// their edits are read-only; with other keys they take input.
void CBaseloadPage::UpdateSourceStates() {
    RecomputeDefaults();
    UpdateApplianceStates();
    const bool computed = m_source.GetSelectedKeyInt() == 0;
    for (unsigned id : {unsigned(IDC_FRACTION), unsigned(IDC_LOAD4), unsigned(IDC_LOAD3), unsigned(IDC_LOAD2),
                        unsigned(IDC_LOAD1)})
        ReadOnly(id, computed);
}

// A round trip through the record: save what the controls show, let the record calculate its
// loads, load the result and show it. The record thus changes as the user edits, not just on OK.
// Does nothing unless the source key is 0 and the page is initialised.
void CBaseloadPage::RecomputeDefaults() {
    if (!m_initialised || !m_pData || m_source.GetSelectedKeyInt() != 0) return;
    CHouseDoc* doc = House();
    if (!doc) return;
    // Must run while m_initialised is still true, since SaveToRecord reads the controls only then;
    // otherwise the calculation would use old members.
    SaveToRecord();
    m_pData->ComputeDefaultLoads(doc);
    QuietScope q(m_quiet);
    m_initialised = false;
    LoadFromRecord();
    m_initialised = true;
    // LoadFromRecord filled members, lists and states; this puts the members into the edits and
    // check boxes.
    UpdateData(false);
}

// Key 2 hands the loads to the detailed choice: that list becomes live and the ordinary inputs are
// disabled. Without the menu options the list and its label are hidden and the ordinary inputs
// keep their states.
void CBaseloadPage::UpdateDetailedSimulationStates() {
    if (!MenuOptions()) {
        Show(1733, false);
        Show(IDC_DETAILED, false);
        GreyStandardFields();
        return;
    }
    Show(1733, true);
    Show(IDC_DETAILED, true);
    const bool detailed = m_source.GetSelectedKeyInt() == 2;
    Enable(IDC_DETAILED, detailed);
    for (unsigned id : {1096u, 1097u, unsigned(IDC_APPLIANCE), unsigned(IDC_DRYER), unsigned(IDC_LOAD1),
                        unsigned(IDC_LOAD2), unsigned(IDC_LOAD3), unsigned(IDC_LOAD4), unsigned(IDC_APPLOAD),
                        unsigned(IDC_OCC1), unsigned(IDC_OCC2), unsigned(IDC_OCC3), unsigned(IDC_HOME1),
                        unsigned(IDC_HOME2), unsigned(IDC_HOME3), unsigned(IDC_FRACTION), unsigned(IDC_HWLOAD),
                        unsigned(IDC_HWTEMP), unsigned(IDC_APPCHOICE), unsigned(IDC_DRYERCHOICE),
                        unsigned(IDC_LAUNDRY), unsigned(IDC_DRYERLOAD), 1196u, 1202u})
        Enable(id, !detailed);
    // The loop enables its controls whenever the mode is not detailed, including those the
    // standard sets, so they are greyed again.
    GreyStandardFields();
}

void CBaseloadPage::UpdateHotWaterLoadMode() {
    // Until the page is initialised the radio buttons may not show the record yet, so the record's
    // lock word decides: 0 means the default load.
    const bool defaultMode = m_initialised ? IsDlgButtonChecked(1096) != 0 : (m_pData && !m_pData->hotWaterLoadLocked);
    if (defaultMode) {
        ReadOnly(IDC_HWLOAD, true);
        ComputeHotWaterLoad();
    } else {
        ReadOnly(IDC_HWLOAD, false);
    }
}

// Fills the hot water load from the occupants while the default button is ticked; a load the user
// entered is left alone.
void CBaseloadPage::ComputeHotWaterLoad() {
    if (!m_initialised) return;
    const bool defaultMode = IsDlgButtonChecked(1096) != 0;
    if (!defaultMode) return;
    CHouseDoc* doc = House();
    // Taken from the edits and not from m_occ, because while the user types the members still hold
    // the values of the last exchange.
    const int o1 = static_cast<int>(m_occEdit[0].GetValue()), o2 = static_cast<int>(m_occEdit[1].GetValue()),
              o3 = static_cast<int>(m_occEdit[2].GetValue());
    // A multi-unit building gets 0 here instead of a load worked out from its occupants.
    const float load = doc && doc->IsMURB() ? 0.0f : DefaultHotWaterLoad(o1, o2, o3, Units());
    QuietScope q(m_quiet);
    m_hwLoadEdit.SetValue(load);
    // The member is kept equal to the edit, so a save without a fresh read stores the same load.
    m_hwLoad = load;
}

// Each load edit takes input only if its box is ticked and the loads are not calculated. A ticked
// appliance box with source key 0 leaves the list live but the load read-only.
void CBaseloadPage::UpdateApplianceStates() {
    const bool computed = m_source.GetSelectedKeyInt() == 0;
    const bool app = m_initialised ? IsDlgButtonChecked(IDC_APPLIANCE) != 0 : m_appliance != 0;
    const bool dry = m_initialised ? IsDlgButtonChecked(IDC_DRYER) != 0 : m_dryer != 0;
    Enable(IDC_APPCHOICE, app);
    Enable(1196, app);
    ReadOnly(IDC_APPLOAD, !app || computed);
    Enable(IDC_DRYERCHOICE, dry);
    Enable(1202, dry);
    ReadOnly(IDC_DRYERLOAD, !dry || computed);
}

// A dryer needs two things: the ventilation record's laundry setting must be 1, and there must be
// a laundry, which is a location key other than 0, or a dryer count other than 0 in a multi-unit
// building.
void CBaseloadPage::UpdateDryerStates() {
    CHouseDoc* doc = House();
    CVentData* vent = doc ? doc->GetVentData() : nullptr;
    const bool murb = doc && doc->IsMURB();
    const int laundry = m_initialised && !murb ? m_laundry.GetSelectedKeyInt() : (m_pData ? m_pData->laundryLocation : 0);
    const int dryers = m_initialised ? static_cast<int>(m_dryersEdit.GetValue()) : m_dryers;
    const bool available = vent && vent->laundryExhaustSetting == 1 && (murb ? dryers != 0 : laundry != 0);
    Enable(IDC_DRYER, available);
    // Clears both the member and the box before the state is read below, so an unavailable dryer
    // counts as off whichever of the two is read.
    if (!available) {
        m_dryer = 0;
        CheckDlgButton(IDC_DRYER, 0);
    }
    const bool on = m_initialised ? IsDlgButtonChecked(IDC_DRYER) != 0 : m_dryer != 0;
    if (on) {
        ReadOnly(IDC_DRYERLOAD, !(available && m_source.GetSelectedKeyInt() != 0));
        Enable(IDC_DRYERCHOICE, available);
    } else {
        ReadOnly(IDC_DRYERLOAD, true);
        // A dryer that is off has no load: the member and, once its window exists, the edit both
        // go to 0.
        m_dryerLoad = 0;
        if (m_dryerLoadEdit.IsWindow()) {
            QuietScope q(m_quiet);
            m_dryerLoadEdit.SetValue(0);
        }
        Enable(IDC_DRYERCHOICE, false);
    }
}

// Writes the chosen key straight into the rooms' own records, then recalculates the loads, so a
// room's earlier choice is overwritten.
void CBaseloadPage::OnChoiceCopied(bool dryer) {
    CHouseDoc* doc = House();
    if (doc) {
        if (doc->IsMURB()) ShowMessage(Text(7134));
        const int key = (dryer ? m_dryerChoice : m_appChoice).GetSelectedKeyInt();
        CHouseObjectList& list = doc->GetObjectList();
        for (int i = 0; i < list.GetSize(); ++i) {
            CHouseObject* o = list.GetAt(i);
            // Type 20 is a room; deleted objects stay in the list and have to be skipped.
            if (!o || o->IsDeleted() || o->m_type != 20) continue;
            if (auto* room = o->GetDataAs<CRoomData>())
                (dryer ? room->m_applianceBCount : room->m_applianceACount) = static_cast<std::int16_t>(key);
        }
    }
    Changed();
    UpdateApplianceStates();
    RecomputeDefaults();
}

// Shows the dryer count for a multi-unit building, or else the list of places a laundry can be:
// the rooms, and foundations of kind 1 or 4.
void CBaseloadPage::LoadLaundryLocations() {
    CHouseDoc* doc = House();
    if (!doc || !m_pData) return;
    if (doc->IsMURB()) {
        Show(1766, true), Show(IDC_DRYERS, true), Show(1765, false), Show(IDC_LAUNDRY, false);
        return;
    }
    Show(1766, false), Show(IDC_DRYERS, false), Show(1765, true), Show(IDC_LAUNDRY, true);
    // The count belongs to multi-unit buildings; the next save stores 0 for any other house.
    m_dryers = 0;
    m_laundry.ResetList();
    CHouseObjectList& list = doc->GetObjectList();
    bool rooms = false;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* o = list.GetAt(i);
        if (!o || o->IsDeleted()) continue;
        bool add = o->m_type == 20;
        rooms = rooms || add;
        if (o->m_type == 6)
            if (auto* f = o->GetDataAs<CFoundationData>()) add = f->foundationKind == 1 || f->foundationKind == 4;
        // The key is the object's id plus 1, which keeps 0 free for no laundry: the object with id
        // 4 has key 5. UpdateDryerStates and OnLaundryChanged rely on 0 having that meaning.
        if (add) m_laundry.AddItemInt(std::string(o->m_name), o->m_id + 1);
    }
    // Foundations do not count here: a house without rooms gets this item even when a foundation
    // is listed.
    if (!rooms) m_laundry.AddItemInt(dv::load_string(7635), 1);
    m_laundry.AddItemInt(dv::load_string(7636), 0);
    m_laundry.SelectKeyInt(m_pData->laundryLocation);
    // Remembers the last location, so that OnLaundryChanged can tell a first laundry from one that
    // moves.
    m_laundryKey = m_pData->laundryLocation;
    // In these modes no laundry is not a choice: the item is removed and the first remaining one
    // selected if nothing else was. m_laundryKey keeps the record's value.
    if (CBaseloadData::ResetBeforeEachRun(Mode())) {
        const bool none = m_laundry.GetCurSel() < 0 || m_laundry.GetSelectedKeyInt() == 0;
        m_laundry.RemoveItem("0");
        if (none) m_laundry.SelectIndex(0);
    }
}

// Carries the laundry's place, or the dryer count, over to the ventilation record's laundry
// exhaust, then updates the loads and the dryer controls that depend on it.
void CBaseloadPage::OnLaundryChanged() {
    CHouseDoc* doc = House();
    if (!doc || !m_pData) return;
    const int key = m_laundry.GetSelectedKeyInt();
    const int count = static_cast<int>(m_dryersEdit.GetValue());
    (void)count;
    const bool metric = Units() == 0;
    if (CVentData* vent = doc->GetVentData()) {
        if (doc->IsMURB()) {
            // Saved first, so that the devices are counted with the page's current input in the
            // record.
            SaveToRecord();
            const int devices = vent->CountRoomDevices(doc);
            vent->laundryExhaustSetting = 1;
            // A fixed flow for each device: three devices give 3.6 in metric units and about 7.63
            // in the others.
            vent->laundryExhaustFlow = static_cast<float>(devices * (metric ? 1.2 : 2.54266));
        } else if (key == 0) {
            vent->laundryExhaustSetting = 5;
            vent->laundryExhaustFlow = 0;
        } else if (m_laundryKey == 0) {
            // Only the step from no laundry to a place sets the starting flow. Moving from one
            // place to another, say key 5 to key 7, leaves the ventilation record's setting and
            // flow as they are.
            vent->laundryExhaustSetting = 1;
            vent->laundryExhaustFlow = metric ? 1.2f : 2.54266f;
        }
    }
    m_pData->laundryLocation = doc->IsMURB() ? 0 : key;
    m_laundryKey = m_pData->laundryLocation;
    if (m_source.GetSelectedKeyInt() == 0) RecomputeDefaults();
    Changed();
    // Has to follow the changes above, because it reads the laundry setting just written to the
    // ventilation record.
    UpdateDryerStates();
}

// Adds the credits page in modes 1, 2 and 5. Each load of the record comes through here, so the
// test of m_pCredits keeps a second page from being added.
void CBaseloadPage::UpdateCreditsPage() {
    Show(IDC_HIDDEN, false);
    const int mode = Mode();
    CBaseloadSheet* s = Sheet();
    if (!s || !(mode == 1 || mode == 2 || mode == 5) || s->m_pCredits) return;
    // The view owns the credits page: it is deleted once, with the view.
    s->m_pCredits = new CRudadCredits(m_pData);
    s->AddOptional(s->m_pCredits);
}

void CBaseloadPage::OnCancel() {
    Refill();
    UpdateCreditsPage();
    app::CEditorPage::OnCancel();
}

// Reads the controls once the page is initialised; before that it stores the members as they
// stand.
void CBaseloadPage::SaveToRecord() {
    if (!m_pData) return;
    if (m_initialised) Read();
    CBaseloadData& r = *m_pData;
    // What the page shows of the standard's values stays out of the record.
    const CBaseloadData own = r;
    const unsigned standard = StandardFields();
    r.hotWaterLoadLocked = static_cast<std::int16_t>(m_loadMode == 1 ? 1 : 0);
    r.hotWaterLoad = m_hwLoad;
    r.applianceLoad = m_load[0], r.interiorLighting = m_load[1], r.otherLoad = m_load[2], r.exteriorLoad = m_load[3];
    r.applianceDeduction = m_appLoad;
    r.worksheetWords[8] = static_cast<std::int16_t>(m_appliance);
    r.worksheetWords[9] = static_cast<std::int16_t>(m_dryer);
    r.gainSplit = m_fraction;
    for (int i = 0; i < 3; ++i) r.occupants[i] = m_occ[i], r.occupancyFractions[i] = m_home[i];
    // With nothing selected there is no key to store, so the record keeps its entry mode.
    if (m_source.GetCurSel() >= 0) r.loadEntryMode = m_source.GetSelectedKey();
    r.hotWaterTemperature = std::trunc(m_hwTemp);
    r.applianceCount1 = m_appChoice.GetSelectedKey();
    r.applianceCount2 = m_dryerChoice.GetSelectedKey();
    r.derivedLoad = m_dryerLoad;
    CHouseDoc* doc = House();
    // A multi-unit building counts its dryers, not a laundry's place.
    if (doc && doc->IsMURB()) r.laundryLocation = 0;
    if (doc && !doc->IsMURB() && m_laundry.GetCurSel() >= 0) r.laundryLocation = m_laundry.GetSelectedKeyInt();
    if (m_detailed.GetCurSel() >= 0) r.blFlag1 = m_detailed.GetSelectedKeyInt();
    r.laundryCount = m_dryers;
    // Must stay last: it works on the fields in the mask after all the assignments above have been
    // made.
    bridge::KeepOwnFields(r, own, standard);
}

// While the page is not active or has no record, notifications go straight to the base class and
// none of the steps below runs.
void CBaseloadPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        switch (id) {
            case IDC_SOURCE:
                Changed();
                UpdateDetailedSimulationStates();
                return UpdateSourceStates();
            case IDC_APPCHOICE: return OnChoiceCopied(false);
            case IDC_DRYERCHOICE: return OnChoiceCopied(true);
            case IDC_LAUNDRY: return OnLaundryChanged();
            case IDC_DETAILED: return Changed();
            default: break;
        }
    }
    if (code == dv::BN_CLICKED) {
        if (id == 1096 || id == 1097) {
            Changed();
            return UpdateHotWaterLoadMode();
        }
        if (id == IDC_APPLIANCE || id == IDC_DRYER) {
            Changed();
            // The states are set here because RecomputeDefaults returns early unless the loads are
            // calculated.
            UpdateApplianceStates();
            return RecomputeDefaults();
        }
        if (id == IDC_HIDDEN) {
            Changed();
            return UpdateCreditsPage();
        }
    }
    if (code == dv::EN_CHANGE) {
        if (id == IDC_OCC1 || id == IDC_OCC2 || id == IDC_OCC3) {
            Changed();
            // Before the recalculation, whose save reads the hot water edit; in the other order
            // the record would get the load of the former occupants.
            ComputeHotWaterLoad();
            return RecomputeDefaults();
        }
        // The dryer count takes the place of the location in a multi-unit building, so a change to
        // it follows the same path to the ventilation record.
        if (id == IDC_DRYERS) return OnLaundryChanged();
        return Changed();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
