// Geometry wizard page 5: systems and house generation.
#include <string>

#include "docview/controls.h"
#include "editors/geom_wiz_core.h"
#include "editors/geom_wiz_pages.h"

using namespace editors::geomwiz;

CGeomWiz5::CGeomWiz5(WizardContext& ctx) : CGeomWizPage(IDD, ctx) {}

void CGeomWiz5::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_HEATFUEL, m_heatFuel);
    dv::DDX_Control(dx, IDC_HEATTYPE, m_heatType);
    dv::DDX_Control(dx, IDC_DHWFUEL, m_dhwFuel);
    dv::DDX_Control(dx, IDC_DHWTYPE, m_dhwType);
    dv::DDX_Control(dx, IDC_COOLING, m_cooling);
    dv::DDX_Control(dx, IDC_VENT, m_vent);
}

bool CGeomWiz5::OnInitDialog() {
    app::CEditorPage::OnInitDialog();
    InitControls();
    return true;
}

void CGeomWiz5::InitControls() {
    app::CApplication::Wizard& w = W();
    m_vent.LoadItemsSelectInt(6558, 6559, w.ventilationType, 0);
    m_cooling.LoadItemsSelectInt(6736, 6737, w.coolingType, 0);
    m_heatFuel.LoadItemsSelectInt(6540, 6541, w.heatingFuel, 0);
    m_heatFuel.RemoveItem("6");
    m_heatFuel.RemoveItem("7");
    if (m_heatFuel.GetCurSel() < 0 && m_heatFuel.GetCount() > 0) m_heatFuel.SelectIndex(0);
    FillHeatingTypes();
    m_dhwFuel.LoadItemsSelectInt(6540, 6541, w.dhwFuel, 0);
    FillHotWaterTypes();
    m_bInit = true;
    UpdateData(false);
}

void CGeomWiz5::FillHeatingTypes() {
    ListIds ids;
    int removed = 0;
    if (!HeatingSystemList(m_heatFuel.GetSelectedKeyInt(), ids, removed)) return;
    m_heatType.LoadItemsSelectInt(static_cast<unsigned>(ids.texts), static_cast<unsigned>(ids.keys), 1, 0);
    if (removed) m_heatType.RemoveItem(std::to_string(removed));
    m_heatType.SelectKey(std::to_string(W().heatType));
    if (m_heatType.GetCurSel() < 0 && m_heatType.GetCount() > 0) m_heatType.SelectIndex(0);
}

void CGeomWiz5::FillHotWaterTypes() {
    ListIds ids;
    bool removes = false;
    if (!HotWaterSystemList(m_dhwFuel.GetSelectedKeyInt(), ids, removes)) return;
    m_dhwType.LoadItemsSelectInt(static_cast<unsigned>(ids.texts), static_cast<unsigned>(ids.keys), W().dhwType, 0);
    if (removes)
        for (int k = 2; k <= 6; ++k) m_dhwType.RemoveItem(std::to_string(k));
    if (m_dhwType.GetCurSel() < 0 && m_dhwType.GetCount() > 0) m_dhwType.SelectIndex(0);
}

bool CGeomWiz5::OnSetActive() {
    SetButtons(true, true, false);
    return app::CEditorPage::OnSetActive();
}

long CGeomWiz5::OnWizardNext() {
    if (!UpdateData(true)) return -1;
    SystemsAnswers a;
    a.heating_fuel = m_heatFuel.GetSelectedKeyInt();
    a.heat_type = m_heatType.GetSelectedKeyInt();
    a.dhw_fuel = m_dhwFuel.GetSelectedKeyInt();
    a.dhw_type = m_dhwType.GetSelectedKeyInt();
    a.cooling = m_cooling.GetSelectedKeyInt();
    a.ventilation = m_vent.GetSelectedKeyInt();
    // A failed transfer shows its message and keeps this page: the summary
    // never shows the values of an earlier run as this one's.
    return SystemsNext(W(), a, m_ctx.library);
}

void CGeomWiz5::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child ? child->GetDlgCtrlID() : 0;
    if (m_bInit && code == dv::CBN_SELENDOK && id == IDC_HEATFUEL) {
        FillHeatingTypes();
        return;
    }
    if (m_bInit && code == dv::CBN_SELENDOK && id == IDC_DHWFUEL) {
        FillHotWaterTypes();
        return;
    }
    app::CEditorPage::OnChildNotify(child, code);
}
