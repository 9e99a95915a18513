/*
 * Builds the heating and cooling editor and keeps its optional pages in step with the system
 * choices on its first page. The sheet hands one CHeatCoolData record to its three fixed pages;
 * CHeatCoolPage1 holds the choices in its own members and writes them back in SaveToRecord. A
 * click reaches OnChildNotify, which picks a handler; the handler reads the controls into the
 * members, and RebuildPages then drops and adds pages to match. Some handlers also change the hot
 * water and baseload records at once, before any save. CHeatCoolPageBase supplies the unit, sizing
 * factor and baseload credit helpers.
 */
#include "rt/std_common.h"

#include "editors/heat_cool_sheet.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "rt/host.h"
#include "model/baseload_data.h"
#include "model/house_object_list.h"
#include "model/system_data.h"

using namespace editors;

// Out-of-class definition of the static constexpr array, which before C++17 is needed as soon as
// the array is used by address or reference.
constexpr unsigned CHeatCoolPage1::kHeatIds[6];

CHeatCoolSheet::CHeatCoolSheet() {
    // The cast gives null when the selected data is of another type; CHeatCoolPage1 therefore
    // tests m_pData before it touches the record.
    auto* record = dynamic_cast<CHeatCoolData*>(static_cast<CStoredData*>(GetSelectedData()));
    m_ownedPages.push_back(new CHeatCoolPage1(record));
    m_ownedPages.push_back(new CHeatCoolPage7(record));
    m_ownedPages.push_back(new CHeatCoolPage9(record));
    for (dv::CPropertyPage* p : m_ownedPages) AddPage(p);
}

// ---- shared by the heating and cooling pages

std::string CHeatCoolPageBase::CapacityCaption(int inKw) const {
    if (inKw == 1) return "kW";
    return French() ? "btu/h" : "btu/hr";
}

// The caption and the limit change together, because the same number means something else in the
// other unit: 100 is the top in kW, maxBtu otherwise.
void CHeatCoolPageBase::ShowCapacityUnit(unsigned button, app::CNumericEdit& capacity, int inKw, float maxBtu) {
    SetDlgItemText(button, CapacityCaption(inKw));
    capacity.SetRange(0, inKw == 1 ? 100.0f : maxBtu);
}

void CHeatCoolPageBase::ToggleCapacityUnit(float& capacity, int& inKw, unsigned button, app::CNumericEdit& edit,
                                           float maxBtu) {
    // Reads the typed text first, so that the conversion works on what the user sees and Refill
    // does not bring back an older value.
    Read();
    if (inKw == 1) {
        capacity *= 3412;
        inKw = 0;
    } else {
        capacity /= 3412;
        inKw = 1;
    }
    // The new range goes in before the new value: 10 kW becomes 34120, far above the kW limit of
    // 100.
    ShowCapacityUnit(button, edit, inKw, maxBtu);
    Refill();
    Changed();
}

void CHeatCoolPageBase::LoadCapacityKind(app::CPopupList& list, int key, int fallback, unsigned capacityId,
                                         unsigned factorId) {
    list.LoadItemsSelectInt(6590, 6591, key, fallback);
    list.SetKeepValue();
    Link(list, capacityId, 0);
    Link(list, factorId, 1);
    list.UpdateLinkedControls();
}

void CHeatCoolPageBase::LoadCoolingType(app::CPopupList& type, int typeKey, app::CPopupList& subtype, int subtypeKey,
                                        unsigned flowId, unsigned subtypeId) {
    type.LoadItemsSelectInt(6592, 6593, typeKey, 0);
    type.SetUseEnable();
    // Flow and its two companions hang on link value 2, the subtype and its companion on 1, so the
    // chosen type decides which group applies. The links must exist before UpdateLinkedControls
    // runs.
    Link(type, flowId, 2);
    Link(type, 1358, 2);
    Link(type, 1196, 2);
    Link(type, subtypeId, 1);
    Link(type, 1359, 1);
    type.UpdateLinkedControls();
    subtype.LoadItemsSelectInt(6594, 6595, subtypeKey, 0);
}

void CHeatCoolPageBase::SetCoolingRanges(app::CNumericEdit& flow, app::CNumericEdit& crankcase, app::CNumericEdit& shr,
                                         app::CNumericEdit& fglz, int units) {
    flow.SetRangeConverted(0, 10000, 0, 0, 12, units);
    crankcase.SetRangeInt(0, 20000);
    shr.SetRange(0.5f, 1.0f);
    fglz.SetRangeAndSuggestion(0, 100, 0, 60);
}

void CHeatCoolPageBase::SetUpSizingFactor(app::CNumericEdit& factor) {
    factor.SetDecimals(2);
    factor.SetRange(0.75f, 2.0f);
}

// A stored factor outside 0.9 to 1.4 counts as not set and is replaced by the default. A stored 0
// gives 1.1 for heating and 1.0 for cooling; 1.4 itself is kept.
float CHeatCoolPageBase::EffectiveSizingFactor(float stored, bool cooling) {
    if (stored < 0.9f || stored > 1.4f) return cooling ? 1.0f : 1.1f;
    return stored;
}

// Stores the shown factor only if it differs from what EffectiveSizingFactor would show. With 0
// stored for heating and 1.1 on screen, the record keeps its 0, so a default is not turned into a
// user's entry.
void CHeatCoolPageBase::TakeSizingFactor(float shown, float& stored, bool cooling) {
    if (shown != EffectiveSizingFactor(stored, cooling)) stored = shown;
}

void CHeatCoolPageBase::SetUpEfficiency(app::CNumericEdit& efficiency) {
    efficiency.SetDecimals(1);
    efficiency.SetRangeInt(0, 100);
}

// Goes through the live objects of type 8 and clears credit 0 where its flag is set. The message
// appears once for each record cleared, and records without the flag stay untouched.
void CHeatCoolPageBase::ClearFirstBaseloadCredit() {
    CHouseDoc* doc = House();
    if (!doc) return;
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* o = list.GetAt(i);
        if (!o || o->IsDeleted() || o->m_type != 8) continue;
        auto* b = o->GetDataAs<CBaseloadData>();
        if (!b || !b->creditFlags[0]) continue;
        ShowMessage(FillNumbers(Text(3221), {}));
        b->creditFlags[0] = 0;
        b->creditValues[0] = 0;
    }
}

// Recomputes credit 1 of each live type 8 object from the document's default. The flag follows the
// value, so a default of 0 switches the credit off; f1 and f2 are filled by the call but not used
// here.
void CHeatCoolPageBase::RefreshDefaultBaseloadCredit() {
    CHouseDoc* doc = House();
    if (!doc) return;
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* o = list.GetAt(i);
        if (!o || o->IsDeleted() || o->m_type != 8) continue;
        auto* b = o->GetDataAs<CBaseloadData>();
        if (!b) continue;
        float value = 0;
        int f1 = 0, f2 = 0;
        doc->GetDefaultBaseloadCredit(value, f1, f2);
        const float old = b->creditValues[1];
        b->creditValues[1] = value;
        // Compared with the value from before the overwrite, so the user hears of a change and not
        // of a mere refresh.
        if (value != old) ShowMessage(FillNumbers(Text(3221), {}));
        b->creditFlags[1] = value != 0 ? 1 : 0;
    }
}

// ---- page 1: the system choices

void CHeatCoolPage1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Radio(dx, IDC_HEAT0, m_heating);
    dv::DDX_Radio(dx, IDC_COOL0, m_cooling);
    dv::DDX_Check(dx, IDC_RADIANT, m_radiant);
    dv::DDX_Check(dx, IDC_SUPPL1, m_suppl1);
    dv::DDX_Check(dx, IDC_SUPPL2, m_suppl2);
    dv::DDX_Check(dx, IDC_FIREPLACES, m_fireplaces);
    dv::DDX_Check(dx, IDC_DUCTS, m_ducts);
}

bool CHeatCoolPage1::OnInitDialog() {
    CHouseRecordPage::OnInitDialog();
    // Comes after the base set-up, since the page set is derived from the choices held in the
    // members.
    RebuildPages();
    return true;
}

void CHeatCoolPage1::LoadFromRecord() {
    if (!m_pData) return;
    m_heating = m_pData->systemKind;
    m_cooling = m_pData->heatPumpKind;
    m_radiant = m_pData->radiantHeating;
    m_fireplaces = m_pData->extraFlues;
    m_suppl1 = m_pData->supplementary1Present;
    m_suppl2 = m_pData->supplementary2Present;
    // The duct sections page is offered for this editing only.
    m_ducts = m_pData->reservedFlag;
    m_ducts = 0;
    const bool menu = MenuOptions();
    Show(IDC_FUELCELL, menu);
    if (menu) {
        // Model 2 is set by the fuel cell box of the hot water page. The fuel cell then belongs to
        // water heating and cannot be picked here as the heating system.
        Enable(IDC_FUELCELL, m_pData->detailedPlantModel != 2);
        CHouseDoc* doc = House();
        CHotWaterData* hw = doc ? doc->GetHotWaterData() : nullptr;
        // Source 6 is the solar system of the hot water editor, which excludes the fuel cell as
        // heating. A choice of 5 is cleared to -1, no button selected.
        if (hw && hw->energySource[0] == 6) {
            Enable(IDC_FUELCELL, false);
            if (m_heating == 5) m_heating = -1;
        }
    }
}

void CHeatCoolPage1::SaveToRecord() {
    if (!m_pData) return;
    // Before the dialog is set up there are no controls to read, and the members already hold the
    // loaded values.
    if (m_initialised) Read();
    m_pData->systemKind = static_cast<std::int16_t>(m_heating);
    m_pData->heatPumpKind = static_cast<std::int16_t>(m_cooling);
    m_pData->radiantHeating = m_radiant;
    m_pData->extraFlues = m_fireplaces;
    m_pData->supplementary1Present = m_suppl1;
    m_pData->supplementary2Present = m_suppl2;
    m_pData->reservedFlag = 0;
}

void CHeatCoolPage1::OnCancel() {
    LoadFromRecord();
    Refill();
    // Moves to the first page before RebuildPages, which may drop the page the user is on.
    if (app::CPropSheetView* v = View()) v->ActivateFirstPage();
    RebuildPages();
    app::CEditorPage::OnCancel();
}

// Drops the pages that no longer fit, then adds the missing ones. An empty slot means the page is
// absent, so a repeated call with the same choices adds no second copy and keeps existing pages
// with their edits.
void CHeatCoolPage1::RebuildPages() {
    CHeatCoolSheet* s = Sheet();
    if (!s || !m_pData) return;
    const int H = m_heating, C = m_cooling;
    if (C != 4) s->m_mechanicalCooling = 0;
    if (!m_fireplaces) s->DropOptional(s->m_pFireplaces);
    if (C != 4) s->DropOptional(s->m_pAirConditioner);
    if (C != 1) s->DropOptional(s->m_pAirSource);
    if (C != 2) s->DropOptional(s->m_pWaterSource);
    if (C != 3) s->DropOptional(s->m_pGroundSource);
    if (H != 4) s->DropOptional(s->m_pCombination);
    if (H != 3) s->DropOptional(s->m_pBoiler);
    if (H != 2) s->DropOptional(s->m_pFurnace);
    if (H != 1) s->DropOptional(s->m_pBaseboard);
    if (!m_radiant) s->DropOptional(s->m_pRadiant);
    if (!m_ducts) s->DropOptional(s->m_pDucts);
    if (m_suppl1 != 1) s->DropOptional(s->m_pSupplementary1);
    if (m_suppl2 != 1) s->DropOptional(s->m_pSupplementary2);
    if (H != 5) s->DropOptional(s->m_pFuelCell);
    // A heat pump counts as mechanical cooling only when its cooling setting is 2; for the air
    // conditioner, choice 4, the flag is set as its page is added.
    if (C >= 1 && C <= 3 && m_pData->heatPumpCooling == 2) s->m_mechanicalCooling = 1;
    // Takes the slot by reference, so the sheet's own pointer is filled and the tests on it below
    // and in later calls see the page.
    auto add = [s](auto*& slot, auto* page) {
        slot = page;
        s->AddOptional(page);
    };
    CHeatCoolData* r = m_pData;
    if (H == 1 && !s->m_pBaseboard) add(s->m_pBaseboard, new CHeatCoolPage2(r));
    if (H == 2 && !s->m_pFurnace) add(s->m_pFurnace, new CHeatCoolPage3(r));
    if (H == 3 && !s->m_pBoiler) add(s->m_pBoiler, new CHeatCoolPage3(r, CHeatCoolPage3::Boiler, 2827));
    if (H == 4 && !s->m_pCombination) add(s->m_pCombination, new CHeatCoolPage3(r, CHeatCoolPage3::Combination, 2914));
    if (C == 1 && !s->m_pAirSource) add(s->m_pAirSource, new CHeatCoolPage4(r));
    if (C == 2 && !s->m_pWaterSource) add(s->m_pWaterSource, new CHeatCoolPage4(r, 1, 2829));
    if (C == 3 && !s->m_pGroundSource) add(s->m_pGroundSource, new CHeatCoolPage4(r, 2, 2830));
    if (C == 4 && !s->m_pAirConditioner) {
        add(s->m_pAirConditioner, new CHeatCoolPage5(r));
        s->m_mechanicalCooling = 1;
    }
    if (m_fireplaces && !s->m_pFireplaces) add(s->m_pFireplaces, new CHeatCoolPage6(r));
    if (m_radiant && !s->m_pRadiant) add(s->m_pRadiant, new CHeatCoolPage8(r));
    if (m_ducts && !s->m_pDucts) add(s->m_pDucts, new CHeatCoolPage10(r));
    if (m_suppl1 && !s->m_pSupplementary1) add(s->m_pSupplementary1, new CHeatCoolPage11(r, 0));
    if (m_suppl2 && !s->m_pSupplementary2) add(s->m_pSupplementary2, new CHeatCoolPage11(r, 1));
    if (H == 5 && MenuOptions() && !s->m_pFuelCell) add(s->m_pFuelCell, new CFuelCellPage(r));
}

void CHeatCoolPage1::lowerHotWaterFuel() {
    CHouseDoc* doc = House();
    if (CHotWaterData* hw = doc ? doc->GetHotWaterData() : nullptr)
        if (hw->energySource[0] > 10) hw->energySource[0] = static_cast<std::int16_t>(hw->energySource[0] - 11);
}

void CHeatCoolPage1::afterHeatingChange(bool combination) {
    if (Mode() == 1) {
        // The flag is needed because OnCombinationChoice calls this before Read, when m_heating
        // still holds the previous choice, possibly 1.
        if (combination || m_heating != 1) ClearFirstBaseloadCredit();
        RefreshDefaultBaseloadCredit();
    }
    // Models 1 and 3 involve the fuel cell as heating system and end with this choice. Model 2
    // belongs to the hot water page and stays.
    if (m_pData->detailedPlantModel == 1 || m_pData->detailedPlantModel == 3) m_pData->detailedPlantModel = 0;
}

void CHeatCoolPage1::OnHeatingChoice() {
    lowerHotWaterFuel();
    Changed();
    Read();
    RebuildPages();
    afterHeatingChange(false);
}

void CHeatCoolPage1::OnCombinationChoice() {
    CHouseDoc* doc = House();
    if (!doc || !doc->HasHotWater()) {
        ShowMessage(Text(6802));
        // The click has already moved the radio button, but m_heating is unread; Refill puts the
        // old choice back on screen. This is why Read waits until the user has agreed.
        Refill();
        return;
    }
    if (ShowMessage(Text(6788), 2) == host::IDYES) {
        if (CHotWaterData* hw = doc->GetHotWaterData())
            hw->energySource[0] = static_cast<std::int16_t>(hw->energySource[0] + 10);
    } else {
        Refill();
        return;
    }
    Changed();
    afterHeatingChange(true);
    Read();
    RebuildPages();
}

// Repeats the credit steps instead of calling afterHeatingChange, which would reset the model 1
// set here to 0.
void CHeatCoolPage1::OnFuelCellChoice() {
    Read();
    if (m_heating == 5) m_pData->detailedPlantModel = 1;
    lowerHotWaterFuel();
    Changed();
    Read();
    RebuildPages();
    if (Mode() == 1) {
        if (m_heating != 1) ClearFirstBaseloadCredit();
        RefreshDefaultBaseloadCredit();
    }
}

void CHeatCoolPage1::OnCoolingChoice() {
    if (CHeatCoolSheet* s = Sheet()) s->m_coolingTypeChanged = 1;
    Changed();
    Read();
    RebuildPages();
    // Exact comparison: the message appears for a heat pump whose stored capacity is precisely 7,
    // not for one close to it.
    if (m_cooling >= 1 && m_cooling <= 3 && m_pData->heatPumpCapacity == 7.0f) ShowMessage(Text(6803));
}

void CHeatCoolPage1::OnOptionalPage() {
    Changed();
    Read();
    RebuildPages();
}

void CHeatCoolPage1::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData || code != dv::BN_CLICKED) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    // Radio buttons and check boxes are matched by id range, so a control given a new id must stay
    // inside the range of its handler.
    if (id >= 1287 && id <= 1290) return OnHeatingChoice();
    if (id == IDC_COMBO) return OnCombinationChoice();
    if (id == IDC_FUELCELL) return OnFuelCellChoice();
    if (id >= 1100 && id <= 1104) return OnCoolingChoice();
    if (id == IDC_RADIANT || (id >= 1009 && id <= 1012)) return OnOptionalPage();
    app::CEditorPage::OnChildNotify(child, code);
}
