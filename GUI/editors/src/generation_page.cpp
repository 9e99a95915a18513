// The on-site generation editor: three generation switches, the first of
// which brings the photovoltaic page with its module presets.
#include "rt/std_common.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/baseload_sheet.h"
#include "model/house_object_list.h"
#include "rt/host.h"

using namespace editors;

// A selected record of another type casts to null; the page is made all the same, and its load and
// save methods then do nothing.
CGenerationSheet::CGenerationSheet() {
    auto* record = dynamic_cast<CGenerationData*>(static_cast<CStoredData*>(GetSelectedData()));
    AddOwnedPage(new CGenerationPage1(record));
}

void CGenerationPage1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Check(dx, IDC_PV, m_pv);
    dv::DDX_Check(dx, IDC_FLAG2, m_flag2);
    dv::DDX_Check(dx, IDC_FLAG3, m_flag3);
}

bool CGenerationPage1::OnInitDialog() {
    CHouseRecordPage::OnInitDialog();
    // The page must be initialised first, because m_pv decides whether the photovoltaic page is
    // added.
    UpdatePVPage();
    return true;
}

void CGenerationPage1::LoadFromRecord() {
    if (!m_pData) return;
    if (MenuOptions()) {
        // A cleared switch also keeps UpdatePVPage from adding the photovoltaic page.
        m_pv = 0;
        Enable(IDC_PV, false);
    } else {
        m_pv = m_pData->generationPresent;
    }
    m_flag2 = m_pData->genCode2;
    m_flag3 = m_pData->genCode3;
}

void CGenerationPage1::SaveToRecord() {
    if (!m_pData) return;
    // Before initialisation the controls are not read, and the members are stored as they stand.
    if (m_initialised) Read();
    // With the detailed-simulation options the box is shown clear and cannot
    // be changed: the stored switch stays as it was.
    if (!MenuOptions()) m_pData->generationPresent = m_pv;
    m_pData->genCode2 = m_flag2;
    m_pData->genCode3 = m_flag3;
}

// Takes the first object of type 8 that is not deleted; later ones are not looked at. Null means
// there is no house or no such object, and both callers test for it.
CBaseloadData* CGenerationPage1::FirstBaseload() const {
    CHouseDoc* doc = House();
    if (!doc) return nullptr;
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* o = list.GetAt(i);
        if (o && !o->IsDeleted() && o->m_type == 8) return o->GetDataAs<CBaseloadData>();
    }
    return nullptr;
}

bool CGenerationPage1::HasBaseloadCredit() const {
    CBaseloadData* b = FirstBaseload();
    return b && b->creditFlags[0] != 0;
}

void CGenerationPage1::ClearBaseloadCredit() {
    if (CBaseloadData* b = FirstBaseload()) b->creditFlags[0] = 0, b->creditValues[0] = 0;
}

// Brings the photovoltaic page in line with m_pv: adds it when the switch is on and the page is
// missing, drops it when the switch is off and the page exists. Otherwise nothing happens, so it
// can be called after any change to the switch.
void CGenerationPage1::UpdatePVPage() {
    CGenerationSheet* s = Sheet();
    if (!s) return;
    if (!s->m_pPV && m_pv) {
        const int mode = Mode();
        // In these modes a baseload credit and the photovoltaic page are not kept together: the
        // user either agrees to lose the credit or the switch goes back to off.
        if ((mode == 1 || mode == 2 || mode == 5) && HasBaseloadCredit()) {
            if (ShowMessage(Text(5534), 1) != host::IDOK) {
                m_pv = 0;
                // Shows the cleared switch again, since the box on screen is still ticked.
                Refill();
                return;
            }
            ClearBaseloadCredit();
        }
        s->m_pPV = new CPVPage(m_pData);
        s->AddOptional(s->m_pPV);
    } else if (s->m_pPV && !m_pv) {
        s->DropOptional(s->m_pPV);
    }
}

// The switches return to their stored state first, as UpdatePVPage works from m_pv. The first page
// is activated before that call because the photovoltaic page, which may be the one in view, can
// be dropped by it.
void CGenerationPage1::OnCancel() {
    LoadFromRecord();
    Refill();
    if (app::CPropSheetView* v = View()) v->ActivateFirstPage();
    UpdatePVPage();
    app::CEditorPage::OnCancel();
}

void CGenerationPage1::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (Active() && m_pData && code == dv::BN_CLICKED && child->GetDlgCtrlID() == IDC_PV) {
        Changed();
        // The click has changed only the control; m_pv must be read from it before UpdatePVPage
        // compares it with the page.
        Read();
        return UpdatePVPage();
    }
    if (Active() && code == dv::BN_CLICKED) Changed();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- the photovoltaic page

const unsigned CPVPage::kValueIds[7] = {1786, 1787, 1788, 1789, 1790, 1791, 1792};
// One row for each module key from 1 to 5. The paired numbers are the same quantity in two unit
// systems, the first used when Units() is 0: 45 degrees Celsius is 113 Fahrenheit, and 0.40 per
// Celsius degree is 0.40 / 1.8 = 0.2222 per Fahrenheit degree. A changed row needs both numbers.
const CPVPage::Module CPVPage::kModules[5] = {{13.0f, {45, 113}, {0.40f, 0.2222f}},
                                               {11.0f, {45, 113}, {0.40f, 0.2222f}},
                                               {5.0f, {50, 122}, {0.11f, 0.0611f}},
                                               {7.0f, {46, 114.8f}, {0.24f, 0.1333f}},
                                               {7.5f, {47, 116.6f}, {0.46f, 0.2556f}}};

// Each edit is attached to its control before its value is exchanged. The order of kValueIds fixes
// the meaning of m_value, and loading, saving and the module presets all use the same indexes.
void CPVPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, IDC_MAKER, m_maker);
    dv::DDX_Text(dx, IDC_MODEL, m_model);
    dv::DDX_Control(dx, IDC_MODULE, m_module);
    dv::DDX_Control(dx, IDC_AREA, m_areaEdit);
    dv::DDX_Control(dx, IDC_SLOPE, m_slopeEdit);
    dv::DDX_Control(dx, IDC_AZIMUTH, m_azimuthEdit);
    Xf(dx, m_areaEdit, m_area);
    Xf(dx, m_slopeEdit, m_slope);
    Xf(dx, m_azimuthEdit, m_azimuth);
    for (int i = 0; i < 7; ++i) {
        dv::DDX_Control(dx, kValueIds[i], m_valueEdit[i]);
        Xf(dx, m_valueEdit[i], m_value[i]);
    }
}

void CPVPage::LoadFromRecord() {
    if (!m_pData) return;
    const CGenerationData& r = *m_pData;
    const int units = Units();
    SetDlgItemText(65535, Unit(2810));
    SetDlgItemText(1804, Unit(2813));
    SetDlgItemText(1805, Unit(2800));
    m_maker = r.genText1;
    m_model = r.genText2;
    m_area = r.genArea;
    m_slope = r.genValue1;
    m_azimuth = r.genValue2;
    const float v[7] = {r.genValue3, r.genTemperature, r.genPerDegree, r.genValue4,
                        r.genValue5, r.genValue6,      r.genValue7};
    for (int i = 0; i < 7; ++i) m_value[i] = v[i];
    for (auto* e : {&m_areaEdit, &m_slopeEdit, &m_azimuthEdit}) e->SetDecimals(1);
    for (auto& e : m_valueEdit) e.SetDecimals(1);
    // Must follow the loop that gives every edit one decimal: the coefficients are small, and
    // 0.0611 would show as 0.1.
    m_valueEdit[2].SetDecimals(4);
    m_module.LoadItemsSelectInt(6900, 6901, r.genKind, 1);
    m_module.SetKeepValue();
    for (unsigned id : {1786u, 1787u, 1788u}) Link(m_module, id, 5);
    m_module.UpdateLinkedControls();
    m_areaEdit.SetRangeConvertedInt(0, 1000, 0, 500, 4, units);
    m_slopeEdit.SetRangeInt(0, 90);
    m_azimuthEdit.SetRangeInt(0, 180);
    m_valueEdit[0].SetRangeInt(0, 100);
    m_valueEdit[1].SetRangeConvertedInt(0, 70, 30, 50, 13, units);
    m_valueEdit[2].SetRangeConverted(0, 2, 0.1f, 0.5f, 16, units);
    for (int i = 3; i < 7; ++i) m_valueEdit[i].SetRangeInt(0, 100);
}

void CPVPage::OnModuleChanged() {
    // Picks up what the user has typed in the other fields, which Refill would otherwise overwrite
    // with old values.
    Read();
    const int key = m_module.GetSelectedKeyInt();
    // Other keys have no preset, so the three values stay as entered. Key 3 with a non-zero unit
    // system takes row 2 and column 1: 5.0, 122 and 0.0611.
    if (key >= 1 && key <= 5) {
        const Module& m = kModules[key - 1];
        const int u = Units() != 0 ? 1 : 0;
        m_value[0] = m.efficiency;
        m_value[1] = m.temperature[u];
        m_value[2] = m.coefficient[u];
    }
    Refill();
    Changed();
}

void CPVPage::SaveToRecord() {
    if (!m_pData) return;
    if (m_initialised) Read();
    CGenerationData& r = *m_pData;
    r.genText1 = m_maker;
    r.genText2 = m_model;
    r.genArea = m_area;
    r.genValue1 = m_slope;
    r.genValue2 = m_azimuth;
    // With nothing selected the stored kind is kept.
    if (m_module.GetCurSel() >= 0) r.genKind = m_module.GetSelectedKeyInt();
    // The indexes must mirror the array in LoadFromRecord, or values would change places on each
    // load and save.
    r.genValue3 = m_value[0], r.genTemperature = m_value[1], r.genPerDegree = m_value[2];
    r.genValue4 = m_value[3], r.genValue5 = m_value[4], r.genValue6 = m_value[5], r.genValue7 = m_value[6];
}

void CPVPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    // Choosing a module is handled completely here; every other notice goes to the base page.
    if (Active() && m_pData && code == dv::CBN_SELENDOK && child->GetDlgCtrlID() == IDC_MODULE)
        return OnModuleChanged();
    app::CEditorPage::OnChildNotify(child, code);
}
