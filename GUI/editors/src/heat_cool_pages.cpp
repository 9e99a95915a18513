// The heating and cooling pages other than the system choices and the
// central heating equipment: baseboards, heat pump, air conditioner,
// fireplaces, seasons, radiant heating, fans, duct sections, supplementary
// heaters and the fuel cell with its fuel composition dialog.
#include "rt/std_common.h"

#include <algorithm>
#include <cstdio>

#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "docview/host.h"
#include "editor_util.h"
#include "editors/heat_cool_sheet.h"
#include "editors/systems_dialogs.h"
#include "model/units.h"

using namespace editors;

// ---- page 2: electric baseboards

void CHeatCoolPage2::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_KIND, m_kind);
    dv::DDX_Control(dx, IDC_CAPACITY, m_capEdit);
    dv::DDX_Control(dx, IDC_EFFICIENCY, m_effEdit);
    dv::DDX_Control(dx, IDC_FACTOR, m_factorEdit);
    // The edits are bound above first, because these transfers work through them.
    Xf(dx, m_capEdit, m_capacity);
    Xf(dx, m_effEdit, m_efficiency);
    Xf(dx, m_factorEdit, m_factor);
    dv::DDX_Text(dx, IDC_MAKER, m_maker);
    dv::DDX_Text(dx, IDC_MODEL, m_model);
}

// The baseboards have their own capacity, efficiency and mode, but share capacityInKw and
// sizeFactor with the furnace, boiler and combination page. A change to either field on one page
// therefore shows on the other after loading.
void CHeatCoolPage2::LoadFromRecord() {
    if (!m_pData) return;
    LoadCapacityKind(m_kind, m_pData->baseboardCapacityMode, 0, IDC_CAPACITY, IDC_FACTOR);
    m_capEdit.SetDecimals(2);
    m_capacity = m_pData->baseboardCapacity;
    m_efficiency = m_pData->baseboardEfficiency;
    m_maker = m_pData->baseboardManufacturer;
    m_model = m_pData->baseboardModel;
    m_inKw = m_pData->capacityInKw;
    m_factor = EffectiveSizingFactor(m_pData->sizeFactor, false);
    SetUpEfficiency(m_effEdit);
    SetUpSizingFactor(m_factorEdit);
    // Needs m_inKw, so it follows the copy from the record.
    UpdateCapacityUnit();
}

void CHeatCoolPage2::UpdateCapacityUnit() { ShowCapacityUnit(IDC_UNIT, m_capEdit, m_inKw, 341200); }

void CHeatCoolPage2::SaveToRecord() {
    if (!m_pData) return;
    // Until the page is initialised the members are used as they are, since the controls may not
    // show them yet.
    if (m_initialised) Read();
    m_pData->baseboardCapacity = m_capacity;
    m_pData->baseboardEfficiency = m_efficiency;
    m_pData->baseboardManufacturer = m_maker;
    m_pData->baseboardModel = m_model;
    m_pData->capacityInKw = m_inKw;
    TakeSizingFactor(m_factor, m_pData->sizeFactor, false);
    // The capacity mode has no member of its own and is taken straight from the list.
    m_pData->baseboardCapacityMode = m_kind.GetSelectedKey();
}

void CHeatCoolPage2::OnUnitButton() { ToggleCapacityUnit(m_capacity, m_inKw, IDC_UNIT, m_capEdit, 341200); }

void CHeatCoolPage2::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::BN_CLICKED && id == IDC_UNIT) return OnUnitButton();
    if ((code == dv::CBN_SELENDOK && id == IDC_KIND) ||
        (code == dv::EN_CHANGE && (id == IDC_CAPACITY || id == IDC_EFFICIENCY || id == IDC_FACTOR ||
                                   id == IDC_MAKER || id == IDC_MODEL))) {
        // Key 2 means the capacity is calculated. The fans page uses this flag to lock its power
        // kind, so it is renewed with every edit here.
        if (CHeatCoolSheet* s = Sheet()) s->m_capacityCalculated = m_kind.GetSelectedKeyInt() == 2 ? 1 : 0;
        Changed();
        // Brings the members up to date at once, so that a later unit change works on the capacity
        // just typed.
        return Read();
    }
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- page 4: heat pump

void CHeatCoolPage4::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_FUNCTION, m_function);
    dv::DDX_Control(dx, IDC_CUTKIND, m_cutKind);
    dv::DDX_Control(dx, IDC_COOLTYPE, m_coolType);
    dv::DDX_Control(dx, IDC_SUBTYPE, m_subtype);
    dv::DDX_Control(dx, IDC_PERFKIND, m_perfKind);
    dv::DDX_Control(dx, IDC_CAPACITY, m_capEdit);
    dv::DDX_Control(dx, IDC_HSPF, m_hspfEdit);
    dv::DDX_Control(dx, IDC_CUTOFF, m_cutEdit);
    dv::DDX_Control(dx, IDC_CRANKCASE, m_crankEdit);
    dv::DDX_Control(dx, IDC_FLOW, m_flowEdit);
    dv::DDX_Control(dx, IDC_SEER, m_seerEdit);
    dv::DDX_Control(dx, IDC_SHR, m_shrEdit);
    dv::DDX_Control(dx, IDC_FGLZ, m_fglzEdit);
    dv::DDX_Control(dx, IDC_LENGTH, m_lengthEdit);
    // Each edit was bound in the block above, which these transfers rely on.
    Xf(dx, m_seerEdit, m_seer);
    Xf(dx, m_fglzEdit, m_fglz);
    Xf(dx, m_shrEdit, m_shr);
    Xf(dx, m_flowEdit, m_flow);
    Xf(dx, m_lengthEdit, m_length);
    Xf(dx, m_capEdit, m_capacity);
    Xf(dx, m_crankEdit, m_crankcase);
    Xf(dx, m_cutEdit, m_cutoff);
    Xf(dx, m_hspfEdit, m_hspf);
    dv::DDX_Radio(dx, IDC_SEERKIND, m_seerKind);
    dv::DDX_Radio(dx, IDC_OPTION, m_option);
    dv::DDX_Text(dx, IDC_MAKER, m_maker);
    dv::DDX_Text(dx, IDC_MODEL, m_model);
}

bool CHeatCoolPage4::OnInitDialog() {
    app::CEditorPage::OnInitDialog();
    // Variant 0 hides the controls listed below; the other variants show them.
    const bool sourced = m_variant != 0;
    for (unsigned id : {1322u, 1323u, 1324u, 1200u, 1187u, 1188u, 1325u}) Show(id, sourced);
    // Attach, load, mark as initialised, refill: SaveToRecord reads the controls only once the
    // flag is set, so the flag must not come before the load.
    AttachRecord();
    LoadFromRecord();
    m_initialised = true;
    Refill();
    return true;
}

bool CHeatCoolPage4::OnShow() {
    CHeatCoolSheet* s = Sheet();
    // Another part of the sheet raises this flag when the kind of heat pump changes. The
    // efficiency then restarts at 2 for variant 0 and at 3 for the others, and clearing the flag
    // keeps later visits from overwriting what the user enters.
    if (s && s->m_coolingTypeChanged) {
        m_hspf = m_variant == 0 ? 2.0f : 3.0f;
        s->m_coolingTypeChanged = 0;
    }
    return CHouseRecordPage::OnShow();
}

// Copies the heat pump part of the record into members, then fills the lists and ranges. It can
// also write to the record: in mode 1 the function is forced to key 1.
void CHeatCoolPage4::LoadFromRecord() {
    if (!m_pData) return;
    const CHeatCoolData& r = *m_pData;
    const int units = Units();
    SetDlgItemText(1198, Unit(2818));
    SetDlgItemText(1196, Unit(2817));
    SetDlgItemText(1199, Unit(2813));
    SetDlgItemText(1200, Unit(2809));
    m_seer = r.heatPumpCoolingEfficiency;
    m_seerKind = r.heatPumpCoolingEfficiencyKind;
    m_fglz = r.heatPumpGlazingPercent;
    m_shr = r.heatPumpSensibleHeatRatio;
    m_flow = r.heatPumpFlow;
    m_length = r.heatPumpLength;
    m_capacity = r.heatPumpCapacity;
    m_crankcase = r.crankcaseHeater;
    m_cutoff = r.cutOffTemperature;
    m_hspf = r.heatPumpEfficiency;
    m_option = r.heatPumpCoolingOperation;
    m_maker = r.heatPumpManufacturer;
    m_model = r.heatPumpModel;
    m_inKw = r.heatPumpCapacityInKw;
    for (app::CNumericEdit* e : {&m_capEdit, &m_hspfEdit, &m_cutEdit, &m_crankEdit, &m_flowEdit, &m_seerEdit,
                                 &m_shrEdit, &m_fglzEdit, &m_lengthEdit})
        e->SetDecimals(2);
    // The cut-off range below starts at -25, so this edit has to accept a minus sign.
    m_cutEdit.AllowNegative();
    LoadCoolingType(m_coolType, r.heatPumpCoolingType, m_subtype, r.coolingSubtype, IDC_FLOW, IDC_SUBTYPE);
    m_perfKind.LoadItemsSelectInt(6590, 6591, r.heatPumpFunction, 1);
    m_cutKind.LoadItemsSelectInt(6615, 6616, r.cutOffType, 0);
    // The links are set up after the list has its selection, so UpdateLinkedControls has to be
    // called once to give the linked controls their first state.
    m_cutKind.SetUseEnable();
    Link(m_cutKind, IDC_CUTOFF, 1);
    Link(m_cutKind, 1360, 1);
    Link(m_cutKind, 1199, 1);
    m_cutKind.UpdateLinkedControls();
    m_function.LoadItemsSelectInt(6612, 6613, r.heatPumpCooling, 0);
    m_perfKind.SetUseEnable();
    Link(m_perfKind, IDC_TEMPS, 0);
    m_perfKind.UpdateLinkedControls();
    SetCoolingRanges(m_flowEdit, m_crankEdit, m_shrEdit, m_fglzEdit, units);
    m_cutEdit.SetRangeConverted(-25, 20, -10, 5, 13, units);
    // Both suggested limits are 0 here, so only the hard range of 0 to 9999 carries figures.
    m_lengthEdit.SetRangeConverted(0, 9999, 0, 0, 3, units);
    // In mode 1 the heat pump may not cool. The record is changed as well as the list, so both
    // agree, and the list is then locked.
    if (Mode() == 1) {
        m_pData->heatPumpCooling = 1;
        m_function.LoadItemsSelectInt(6612, 6613, 1, 0);
        Enable(IDC_FUNCTION, false);
    }
    // Has to follow the mode 1 override, because it reads the function list and passes the result
    // on to the fans page.
    UpdateCoolingFunction();
    if (m_variant == 2) SetDlgItemText(1322, Text(2831));
    ShowCapacityUnit(IDC_UNIT, m_capEdit, m_inKw, 341200);
}

// Key 2 is the function that cools. The sheet's flag carries the answer to the fans page, which
// enables its cooling fan controls by it when shown. The cooling fields here are only disabled, so
// their values stay and are still saved.
void CHeatCoolPage4::UpdateCoolingFunction() {
    const bool cools = m_function.GetSelectedKeyInt() == 2;
    if (CHeatCoolSheet* s = Sheet()) s->m_mechanicalCooling = cools ? 1 : 0;
    for (unsigned id : {unsigned(IDC_COOLTYPE), unsigned(IDC_SEER), 1099u, 1098u, unsigned(IDC_FGLZ), unsigned(IDC_SHR)})
        Enable(id, cools);
}

void CHeatCoolPage4::OnUnitButton() { ToggleCapacityUnit(m_capacity, m_inKw, IDC_UNIT, m_capEdit, 341200); }

// The dialog gets the page's own record, so the document is marked as modified only when it closes
// with OK.
void CHeatCoolPage4::OnTemperatures() {
    CHPTempDlg dlg(nullptr);
    dlg.m_pData = m_pData;
    dlg.m_pDoc = GetDocument();
    if (RunDialogOn(dlg, m_pData) == dv::IDOK) MarkModified(GetDocument());
}

void CHeatCoolPage4::SaveToRecord() {
    if (!m_pData) return;
    // Edits and radio buttons come in through Read; the five lists at the end are asked directly.
    if (m_initialised) Read();
    CHeatCoolData& r = *m_pData;
    r.heatPumpCoolingEfficiency = m_seer;
    r.heatPumpCoolingEfficiencyKind = m_seerKind;
    r.heatPumpGlazingPercent = m_fglz;
    r.heatPumpSensibleHeatRatio = m_shr;
    r.heatPumpFlow = m_flow;
    r.heatPumpLength = m_length;
    r.heatPumpCapacity = m_capacity;
    // This field and coolingSubtype are also written by the air conditioner page. If both pages
    // exist, the one saved last decides their values.
    r.crankcaseHeater = m_crankcase;
    r.cutOffTemperature = m_cutoff;
    r.heatPumpEfficiency = m_hspf;
    r.heatPumpCoolingOperation = m_option;
    r.heatPumpManufacturer = m_maker;
    r.heatPumpModel = m_model;
    r.heatPumpCapacityInKw = m_inKw;
    r.heatPumpCoolingType = m_coolType.GetSelectedKey();
    r.coolingSubtype = m_subtype.GetSelectedKey();
    r.heatPumpFunction = m_perfKind.GetSelectedKey();
    r.cutOffType = m_cutKind.GetSelectedKey();
    r.heatPumpCooling = m_function.GetSelectedKey();
}

void CHeatCoolPage4::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    // Tested before the general list check below, which would otherwise mark the change and return
    // without updating the cooling fields.
    if (code == dv::CBN_SELENDOK && id == IDC_FUNCTION) {
        Changed();
        return UpdateCoolingFunction();
    }
    if (code == dv::BN_CLICKED && id == IDC_TEMPS) return OnTemperatures();
    if (code == dv::BN_CLICKED && id == IDC_UNIT) return OnUnitButton();
    // The cooling efficiency kind and the option are the record's.
    if (code == dv::CBN_SELENDOK || code == dv::EN_CHANGE || (code == dv::BN_CLICKED && id >= 1096 && id <= 1099))
        return Changed();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- page 5: air conditioner

void CHeatCoolPage5::AttachRecord() {
    // A template document carries its own heating and cooling record, so the page is pointed at
    // that one before the shared attach step runs.
    if (CHouseTemplateDoc* t = AsTemplateDoc(GetDocument())) m_pData = &t->m_heatCool;
    CHeatCoolPageBase::AttachRecord();
}

void CHeatCoolPage5::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_CAPKIND, m_capKind);
    dv::DDX_Control(dx, IDC_COOLTYPE, m_coolType);
    dv::DDX_Control(dx, IDC_SUBTYPE, m_subtype);
    dv::DDX_Control(dx, IDC_CAPACITY, m_capEdit);
    dv::DDX_Control(dx, IDC_FACTOR, m_factorEdit);
    dv::DDX_Control(dx, IDC_EFFICIENCY, m_effEdit);
    dv::DDX_Control(dx, IDC_FLOW, m_flowEdit);
    dv::DDX_Control(dx, IDC_CRANKCASE, m_crankEdit);
    dv::DDX_Control(dx, IDC_SHR, m_shrEdit);
    dv::DDX_Control(dx, IDC_FGLZ, m_fglzEdit);
    // These transfers need the edits bound by the calls above.
    Xf(dx, m_capEdit, m_capacity);
    Xf(dx, m_crankEdit, m_crankcase);
    Xf(dx, m_effEdit, m_efficiency);
    Xf(dx, m_fglzEdit, m_fglz);
    Xf(dx, m_shrEdit, m_shr);
    Xf(dx, m_flowEdit, m_flow);
    Xf(dx, m_factorEdit, m_factor);
    dv::DDX_Radio(dx, IDC_EFFKIND, m_effKind);
    dv::DDX_Radio(dx, IDC_OPTION, m_option);
    dv::DDX_Text(dx, IDC_MAKER, m_maker);
    dv::DDX_Text(dx, IDC_MODEL, m_model);
}

// The air conditioner has its own limit of 99999, where the heating pages use 341200. OnUnitButton
// has to pass the same figure.
void CHeatCoolPage5::UpdateCapacityUnit() { ShowCapacityUnit(IDC_UNIT, m_capEdit, m_inKw, 99999); }

void CHeatCoolPage5::LoadFromRecord() {
    if (!m_pData) return;
    const CHeatCoolData& r = *m_pData;
    SetDlgItemText(1198, Unit(2818));
    SetDlgItemText(1196, Unit(2817));
    m_inKw = r.coolingCapacityInKw;
    m_effKind = r.coolingEfficiencyKind;
    m_option = r.coolingOperation;
    m_capacity = r.coolingCapacity;
    // The crankcase heater and the cooling subtype are shared with the heat pump page and have no
    // separate copy for the air conditioner.
    m_crankcase = r.crankcaseHeater;
    m_efficiency = r.coolingEfficiency;
    m_fglz = r.coolingGlazingPercent;
    m_shr = r.coolingSensibleHeatRatio;
    m_flow = r.coolingVentilationFlow;
    m_maker = r.coolingManufacturer;
    m_model = r.coolingModel;
    // True asks for the cooling size factor rules; the heating pages pass false. SaveToRecord must
    // use the same flag when it stores the factor.
    m_factor = EffectiveSizingFactor(r.coolingSizeFactor, true);
    m_capEdit.SetDecimals(2);
    m_effEdit.SetDecimals(3);
    m_flowEdit.SetDecimals(1);
    m_crankEdit.SetDecimals(1);
    m_shrEdit.SetDecimals(3);
    m_fglzEdit.SetDecimals(3);
    LoadCoolingType(m_coolType, r.coolingSystemType, m_subtype, r.coolingSubtype, IDC_FLOW, IDC_SUBTYPE);
    // Choosing how the capacity is given also governs the capacity and factor edits, which is why
    // their ids are passed in.
    LoadCapacityKind(m_capKind, r.coolingCapacityMode, 1, IDC_CAPACITY, IDC_FACTOR);
    SetCoolingRanges(m_flowEdit, m_crankEdit, m_shrEdit, m_fglzEdit, Units());
    SetUpSizingFactor(m_factorEdit);
    // Last, because the unit display depends on m_inKw loaded above.
    UpdateCapacityUnit();
}

void CHeatCoolPage5::SaveToRecord() {
    if (!m_pData) return;
    // Skipped before initialisation, when the controls may not hold the record's values yet.
    if (m_initialised) Read();
    CHeatCoolData& r = *m_pData;
    r.coolingCapacityInKw = m_inKw;
    r.coolingEfficiencyKind = m_effKind;
    r.coolingOperation = m_option;
    r.coolingCapacity = m_capacity;
    r.crankcaseHeater = m_crankcase;
    r.coolingEfficiency = m_efficiency;
    r.coolingGlazingPercent = m_fglz;
    r.coolingSensibleHeatRatio = m_shr;
    r.coolingVentilationFlow = m_flow;
    r.coolingManufacturer = m_maker;
    r.coolingModel = m_model;
    // The raw member is not assigned directly: TakeSizingFactor is the counterpart of
    // EffectiveSizingFactor used at load.
    TakeSizingFactor(m_factor, r.coolingSizeFactor, true);
    r.coolingSystemType = m_coolType.GetSelectedKey();
    r.coolingCapacityMode = m_capKind.GetSelectedKey();
    r.coolingSubtype = m_subtype.GetSelectedKey();
}

void CHeatCoolPage5::OnUnitButton() { ToggleCapacityUnit(m_capacity, m_inKw, IDC_UNIT, m_capEdit, 99999); }

void CHeatCoolPage5::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::BN_CLICKED && id == IDC_UNIT) return OnUnitButton();
    // The efficiency kind is the record's: a new kind is a change to save.
    if (code == dv::BN_CLICKED && (id == 1302 || id == 1303)) {
        // The kind of efficiency also affects the capacity unit line, so it is redrawn before the
        // change is marked.
        UpdateCapacityUnit();
        return Changed();
    }
    if (code == dv::CBN_SELENDOK || code == dv::EN_CHANGE || (code == dv::BN_CLICKED && (id == 1298 || id == 1299)))
        return Changed();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- page 6: fireplaces

void CHeatCoolPage6::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_KIND1, m_kind[0]);
    dv::DDX_Control(dx, IDC_KIND2, m_kind[1]);
    dv::DDX_Control(dx, IDC_DIAM1, m_diamEdit[0]);
    dv::DDX_Control(dx, IDC_DIAM2, m_diamEdit[1]);
    // Index 0 is the first fireplace and 1 the second in all the arrays of this page.
    Xf(dx, m_diamEdit[0], m_diam[0]);
    Xf(dx, m_diamEdit[1], m_diam[1]);
    dv::DDX_Check(dx, IDC_OPT1, m_opt[0]);
    dv::DDX_Check(dx, IDC_OPT2, m_opt[1]);
}

void CHeatCoolPage6::LoadFromRecord() {
    if (!m_pData) return;
    SetDlgItemText(1195, Unit(2820));
    SetDlgItemText(1197, Unit(2820));
    m_diam[0] = m_pData->flue1Diameter;
    m_diam[1] = m_pData->flue2Diameter;
    m_opt[0] = m_pData->flue1Reduced;
    m_opt[1] = m_pData->flue2Reduced;
    // Both fireplaces use the same list of kinds, and UpdateFireplace depends on a selection being
    // made here first.
    m_kind[0].LoadItemsSelectInt(6588, 6589, m_pData->flue1Kind, 0);
    m_kind[1].LoadItemsSelectInt(6588, 6589, m_pData->flue2Kind, 0);
    for (auto& e : m_diamEdit) {
        // The same hard and suggested limits as the flue of the central heating equipment: 0 to
        // 500, with 75 to 200 suggested, given before conversion to the user's units.
        e.SetRangeConverted(0, 500, 75, 200, 1, Units());
        e.SetDecimals(2);
    }
    UpdateFireplace(0);
    UpdateFireplace(1);
}

// Key 1 means no fireplace. Its diameter is then disabled and read-only and its option disabled,
// but no value is cleared, so a diameter entered earlier returns when another kind is picked.
void CHeatCoolPage6::UpdateFireplace(int i) {
    const bool none = m_kind[i].GetSelectedKeyInt() == 1;
    Enable(i == 0 ? IDC_DIAM1 : IDC_DIAM2, !none);
    ReadOnly(i == 0 ? IDC_DIAM1 : IDC_DIAM2, none);
    Enable(i == 0 ? IDC_OPT1 : IDC_OPT2, !none);
}

void CHeatCoolPage6::SaveToRecord() {
    if (!m_pData) return;
    // Read fetches the diameters and check boxes; the kinds come from the lists themselves.
    if (m_initialised) Read();
    m_pData->flue1Kind = m_kind[0].GetSelectedKey();
    m_pData->flue2Kind = m_kind[1].GetSelectedKey();
    m_pData->flue1Diameter = m_diam[0];
    m_pData->flue2Diameter = m_diam[1];
    m_pData->flue1Reduced = m_opt[0];
    m_pData->flue2Reduced = m_opt[1];
}

void CHeatCoolPage6::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK && (id == IDC_KIND1 || id == IDC_KIND2)) {
        // The dependent fields are set before the change is marked, so the page is consistent by
        // then.
        UpdateFireplace(id == IDC_KIND1 ? 0 : 1);
        return Changed();
    }
    if (code == dv::EN_CHANGE || code == dv::BN_CLICKED) return Changed();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- page 7: seasons and design months

void CHeatCoolPage7::DoDataExchange(dv::CDataExchange* dx) {
    // The six lists must have consecutive control ids from IDC_FIRST, in the order of the arrays
    // below.
    for (int i = 0; i < 6; ++i) dv::DDX_Control(dx, IDC_FIRST + static_cast<unsigned>(i), m_month[i]);
}

void CHeatCoolPage7::LoadFromRecord() {
    if (!m_pData) return;
    // The order is heating start, end and design month, then the same for cooling. SaveToRecord
    // lists its pointers in this order too; changing one without the other would swap the months.
    const std::int16_t keys[6] = {m_pData->heatingSeasonStart, m_pData->heatingSeasonEnd,
                                  m_pData->heatingDesignMonth, m_pData->coolingSeasonStart,
                                  m_pData->coolingSeasonEnd,   m_pData->coolingDesignMonth};
    // The fallbacks for the two season ends are 11 and the others 0, so a record without usable
    // months gets a season over the whole list.
    const int fallback[6] = {0, 11, 0, 0, 11, 0};
    for (int i = 0; i < 6; ++i) {
        m_month[i].LoadItemsSelectInt(7590, 7591, keys[i], fallback[i]);
        // In mode 1 the months are shown but can't be changed.
        if (Mode() == 1) m_month[i].EnableWindow(false);
    }
}

void CHeatCoolPage7::SaveToRecord() {
    // The lists are read directly, without an m_initialised test, so the page must have its
    // window. Otherwise a page never opened would overwrite the stored months.
    if (!m_pData || !m_month[0].IsWindow()) return;
    std::int16_t* keys[6] = {&m_pData->heatingSeasonStart, &m_pData->heatingSeasonEnd,
                             &m_pData->heatingDesignMonth, &m_pData->coolingSeasonStart,
                             &m_pData->coolingSeasonEnd,   &m_pData->coolingDesignMonth};
    // Stores whatever each list has selected, through the pointers gathered above.
    for (int i = 0; i < 6; ++i) *keys[i] = m_month[i].GetSelectedKey();
}

void CHeatCoolPage7::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (Active() && code == dv::CBN_SELENDOK) return Changed();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- page 8: radiant heating

void CHeatCoolPage8::DoDataExchange(dv::CDataExchange* dx) {
    // All twelve edits are bound in this loop before the next one moves values through them. The
    // temperature and percentage ids must each run on without gaps from their first one.
    for (int i = 5; i >= 0; --i) {
        dv::DDX_Control(dx, IDC_TEMP0 + static_cast<unsigned>(i), m_tempEdit[i]);
        dv::DDX_Control(dx, IDC_PERCENT0 + static_cast<unsigned>(i), m_percentEdit[i]);
    }
    for (int i = 0; i < 6; ++i) {
        Xf(dx, m_percentEdit[i], m_percent[i]);
        Xf(dx, m_tempEdit[i], m_temp[i]);
    }
}

// Each of the six rows pairs a share with a temperature, and the same index is used in the record,
// the members and the controls.
void CHeatCoolPage8::LoadFromRecord() {
    if (!m_pData) return;
    SetDlgItemText(1195, "(" + std::string(Unit(2813)) + ")");
    for (int i = 0; i < 6; ++i) {
        m_percentEdit[i].SetDecimals(1);
        m_tempEdit[i].SetDecimals(1);
        m_percent[i] = m_pData->radiantFractions[i];
        m_temp[i] = m_pData->radiantTemperatures[i];
        // Hard and suggested limits are the same, 25 to 90, and are converted to the user's units.
        // The percentages have no unit to convert and use a plain integer range.
        m_tempEdit[i].SetRangeConverted(25, 90, 25, 90, 13, Units());
        m_percentEdit[i].SetRangeInt(0, 100);
    }
}

void CHeatCoolPage8::SaveToRecord() {
    if (!m_pData) return;
    // Without initialisation the members are stored as they stand.
    if (m_initialised) Read();
    for (int i = 0; i < 6; ++i) {
        m_pData->radiantFractions[i] = m_percent[i];
        m_pData->radiantTemperatures[i] = m_temp[i];
    }
}

void CHeatCoolPage8::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (Active() && code == dv::EN_CHANGE) return Changed();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- page 9: fans

void CHeatCoolPage9::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_MODE, m_mode);
    dv::DDX_Control(dx, IDC_POWERKIND, m_powerKind);
    dv::DDX_Control(dx, IDC_COOLMODE, m_coolMode);
    dv::DDX_Control(dx, IDC_COOLKIND, m_coolKind);
    dv::DDX_Control(dx, IDC_POWER, m_powerEdit);
    dv::DDX_Control(dx, IDC_POWER2, m_power2Edit);
    dv::DDX_Control(dx, IDC_FLOW, m_flowEdit);
    dv::DDX_Control(dx, IDC_COOLPOWER, m_coolPowerEdit);
    Xf(dx, m_flowEdit, m_flow);
    Xf(dx, m_coolPowerEdit, m_coolPower);
    Xf(dx, m_power2Edit, m_power2);
    Xf(dx, m_powerEdit, m_power);
    dv::DDX_Check(dx, IDC_OPTION, m_option);
}

// Locks the power kind when the heating capacity is calculated. The choice comes from the other
// pages through the sheet's flag, and applies only when the sheet has a furnace, boiler, baseboard
// or combination page. It writes the record and not the list, so the list must be loaded again
// afterwards to show the forced value.
void CHeatCoolPage9::ForcePowerKind() {
    CHeatCoolSheet* s = Sheet();
    if (!s || !m_pData) return;
    if (!s->m_pFurnace && !s->m_pBoiler && !s->m_pBaseboard && !s->m_pCombination) return;
    // -1 means no page has set the flag yet. It is then worked out from the record, where capacity
    // mode 2 means calculated, looking only at the equipment the sheet has.
    if (s->m_capacityCalculated == -1) {
        const bool central = (s->m_pFurnace || s->m_pBoiler || s->m_pCombination) && m_pData->capacityMode == 2;
        const bool baseboard = s->m_pBaseboard && m_pData->baseboardCapacityMode == 2;
        s->m_capacityCalculated = central || baseboard ? 1 : 0;
    }
    if (s->m_capacityCalculated == 1) {
        // Overwrites the user's earlier choice; unlocking the list later does not bring it back.
        m_pData->heatingOption = 2;
        Enable(IDC_POWERKIND, false);
    } else {
        Enable(IDC_POWERKIND, true);
    }
}

// Decides whether the list or the record is to be believed. If the stored value is not on offer
// and the user has picked nothing, whatever the list shows is only a stand-by and the stored value
// is kept. The cooling mode list has no key 0, for example: a stored 0 stays 0 through a save
// until the user picks an entry, and from then on the list counts.
std::int16_t CHeatCoolPage9::KeyFor(app::CPopupList& list, std::int16_t stored) const {
    const auto& keys = list.Keys();
    const bool held = std::find(keys.begin(), keys.end(), std::to_string(stored)) != keys.end();
    const bool chosen = std::find(m_chosen.begin(), m_chosen.end(), &list) != m_chosen.end();
    if (!held && !chosen) return stored;
    return static_cast<std::int16_t>(list.GetSelectedKeyInt());
}

void CHeatCoolPage9::LoadFromRecord() {
    if (!m_pData) return;
    // Picks made before a reload say nothing about the values loaded now, so KeyFor must not count
    // them.
    m_chosen.clear();
    SetDlgItemText(1195, Unit(2818));
    SetDlgItemText(1198, Unit(2818));
    SetDlgItemText(1196, Unit(2818));
    SetDlgItemText(1197, Unit(2817));
    m_power = m_pData->fanPower;
    m_power2 = m_pData->fanPowerValue;
    m_flow = m_pData->coolingAirflow;
    m_coolPower = m_pData->coolingFanPower;
    for (app::CNumericEdit* e : {&m_powerEdit, &m_power2Edit, &m_flowEdit, &m_coolPowerEdit}) e->SetDecimals(1);
    m_powerEdit.SetRangeInt(0, 20000);
    m_coolPowerEdit.SetRangeInt(0, 20000);
    m_flowEdit.SetRangeConverted(0, 10000, 0, 0, 12, Units());
    m_mode.LoadItemsSelectInt(6596, 6597, m_pData->fanMode, 0);
    m_coolMode.LoadItemsSelectInt(6596, 6597, m_pData->coolingFanMode, 0);
    // The cooling fan offers fewer modes than the heating fan from the same resource. Removing
    // entries may disturb the selection, so the stored mode is selected once more.
    m_coolMode.RemoveItem("0");
    m_coolMode.RemoveItem("3");
    m_coolMode.SelectKeyInt(m_pData->coolingFanMode);
    m_coolKind.LoadItemsSelectInt(6590, 6591, m_pData->coolingOption, 0);
    // Has to run before the power kind list is loaded, since it may change heatingOption in the
    // record.
    ForcePowerKind();
    m_powerKind.LoadItemsSelectInt(6590, 6591, m_pData->heatingOption, 0);
    m_option = m_pData->heatingOption2;
    // False because loading is not an edit by the user.
    UpdateFanControls(false);
}

// Enables the fan fields from the chosen modes and writes the heating mode and power kind to the
// record at once. Mode 3 with power kind 1 opens both power fields; mode 1 with kind 2 enables the
// first but leaves it read-only; mode 0 disables both.
void CHeatCoolPage9::UpdateFanControls(bool userChange) {
    if (!m_pData) return;
    const int a = KeyFor(m_mode, m_pData->fanMode), b = KeyFor(m_powerKind, m_pData->heatingOption),
              d = KeyFor(m_coolKind, m_pData->coolingOption);
    // Compared before the assignments below, which would make the old and new values equal.
    const bool changes = m_pData->heatingOption != b || m_pData->fanMode != a;
    m_pData->heatingOption = static_cast<std::int16_t>(b);
    Enable(IDC_POWER, a > 0);
    Enable(IDC_POWER2, a == 3);
    ReadOnly(IDC_POWER, b != 1);
    ReadOnly(IDC_POWER2, b != 1);
    // The cooling fields depend on the cooling kind alone. That kind is not stored here but in
    // SaveToRecord.
    ReadOnly(IDC_COOLPOWER, d != 1);
    ReadOnly(IDC_FLOW, d != 1);
    m_pData->fanMode = static_cast<std::int16_t>(a);
    // The credits and the modified marks follow a change only: showing the
    // page leaves the house as it was.
    if (userChange || changes) {
        if (Mode() == 1) RefreshDefaultBaseloadCredit();
        if (userChange) Changed();
    }
}

bool CHeatCoolPage9::OnShow() {
    // The cooling function and the capacity mode may have changed on other pages since the last
    // visit, so everything that depends on them is renewed each time the page is shown.
    if (m_pData && m_initialised) {
        CHeatCoolSheet* s = Sheet();
        const bool cooling = s && s->m_mechanicalCooling;
        for (unsigned id : {1360u, 1361u, 1362u, 1363u, 1197u, 1198u, unsigned(IDC_COOLMODE), unsigned(IDC_COOLKIND),
                            unsigned(IDC_FLOW), unsigned(IDC_COOLPOWER)})
            Enable(id, cooling);
        // Reloading the list is the page's own doing and must not count as a user's change.
        QuietScope q(m_quiet);
        ForcePowerKind();
        // Loaded again to show the kind ForcePowerKind may just have written to the record.
        m_powerKind.LoadItemsSelectInt(6590, 6591, m_pData->heatingOption, 0);
        UpdateFanControls(false);
    }
    return CHouseRecordPage::OnShow();
}

void CHeatCoolPage9::SaveToRecord() {
    if (!m_pData) return;
    if (m_initialised) Read();
    m_pData->fanPower = m_power;
    m_pData->fanPowerValue = m_power2;
    m_pData->coolingAirflow = m_flow;
    m_pData->coolingFanPower = m_coolPower;
    // KeyFor rather than the bare selection, so that values the lists don't offer survive a save
    // the user had no part in.
    m_pData->fanMode = KeyFor(m_mode, m_pData->fanMode);
    // With no selection the list has nothing to give, so the stored mode stays.
    if (m_coolMode.GetCurSel() >= 0) m_pData->coolingFanMode = KeyFor(m_coolMode, m_pData->coolingFanMode);
    m_pData->coolingOption = KeyFor(m_coolKind, m_pData->coolingOption);
    m_pData->heatingOption = KeyFor(m_powerKind, m_pData->heatingOption);
    m_pData->heatingOption2 = m_option;
}

void CHeatCoolPage9::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    // Recorded before UpdateFanControls runs, because KeyFor looks there to learn that the user
    // has chosen. The same list may be entered more than once, which does no harm as it is only
    // searched for.
    if (code == dv::CBN_SELENDOK)
        for (app::CPopupList* l : {&m_mode, &m_powerKind, &m_coolKind, &m_coolMode})
            if (l->GetDlgCtrlID() == id) m_chosen.push_back(l);
    if (code == dv::CBN_SELENDOK && (id == IDC_MODE || id == IDC_POWERKIND || id == IDC_COOLKIND))
        return UpdateFanControls(true);
    if (code == dv::BN_CLICKED && id == IDC_OPTION) {
        // The check box goes to the member and then to the record before the credit is refreshed,
        // so the record is current by then.
        Read();
        m_pData->heatingOption2 = m_option;
        if (Mode() == 1) RefreshDefaultBaseloadCredit();
        return Changed();
    }
    // Catches the cooling mode list and the edits, which need no further update of other controls.
    if (code == dv::EN_CHANGE || code == dv::CBN_SELENDOK) return Changed();
    app::CEditorPage::OnChildNotify(child, code);
}
