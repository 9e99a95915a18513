// Geometry wizard page 5: systems and house generation.
#include "rt/std_common.h"

#include <string>

#include "docview/controls.h"
#include "editors/geom_wiz_core.h"
#include "editors/geom_wiz_pages.h"

using namespace editors::geomwiz;

// Offers the heating, hot water, cooling and ventilation choices and, on Next, has the house
// generated from the whole wizard's answers. The system lists depend on the fuel lists: each is
// filled for the fuel selected and filled again when that fuel changes. Selections stay in the
// controls until Next, when their keys are gathered and passed to SystemsNext.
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
    LoadWizardList(m_vent, IDD, IDC_VENT, 0, w.ventilationType);
    LoadWizardList(m_cooling, IDD, IDC_COOLING, 0, w.coolingType);
    LoadWizardList(m_heatFuel, IDD, IDC_HEATFUEL, 0, w.heatingFuel);
    // The fuel list must be loaded first, since its selected key decides which systems are listed.
    FillHeatingTypes();
    LoadWizardList(m_dhwFuel, IDD, IDC_DHWFUEL, 0, w.dhwFuel);
    FillHotWaterTypes();
    m_bInit = true;
    UpdateData(false);
}

// The systems of the fuel chosen, the one kept in the settings selected.
void CGeomWiz5::FillHeatingTypes() {
    // The first time the list is empty and the stored type is used; later the type now selected is
    // carried over to the new fuel's list.
    const int keep = m_heatType.GetCount() > 0 ? m_heatType.GetSelectedKeyInt() : W().heatType;
    LoadWizardList(m_heatType, IDD, IDC_HEATTYPE, m_heatFuel.GetSelectedKeyInt(), keep);
}

void CGeomWiz5::FillHotWaterTypes() {
    const int keep = m_dhwType.GetCount() > 0 ? m_dhwType.GetSelectedKeyInt() : W().dhwType;
    LoadWizardList(m_dhwType, IDD, IDC_DHWTYPE, m_dhwFuel.GetSelectedKeyInt(), keep);
}

bool CGeomWiz5::OnSetActive() {
    SetButtons(true, true, false);
    return app::CEditorPage::OnSetActive();
}

// SystemsNext stores the keys, judges all pages' answers and only then generates the house. Its
// result is passed on: 0 opens the summary, -1 stays here.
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
    // Ignored until InitControls has filled all the lists.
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
