// Geometry wizard page 6 (summary and Finish) and its details dialog.
#include "rt/std_common.h"

#include <filesystem>
#include <system_error>

#include "controls/services.h"
#include "docview/controls.h"
#include "docview/resources.h"
#include "editors/geom_wiz_core.h"
#include "editors/geom_wiz_pages.h"
#include "qor/blocks/all.h"
#include "rt/host.h"

using namespace editors::geomwiz;

namespace {

std::string part(unsigned id, int index) {
    const auto parts = app::CApplication::SplitList(dv::load_string(id));
    return index >= 0 && static_cast<std::size_t>(index) < parts.size() ? parts[static_cast<std::size_t>(index)]
                                                                       : std::string();
}

// The unit system chosen on page 2 (IWIZARD(4) - 1).
int units() { return int(qor::WIZARD.IWIZARD(4)) - 1; }

// Enabling rules of the details dialog's values.
enum Rule {
    kAlways, kFoundationUpTo6, kFoundation7to9, kFoundation10, kAboveOneStorey, kThreeStoreys, kPonyWalls,
    kFoundationBelow3, kHalfStorey, kFullStoreys, kKneeWalls
};

}  // namespace

const unsigned CGeomWiz6::kEdits[15] = {1409, 1410, 1411, 1412, 1413, 1490, 1491, 1414,
                                        1422, 1423, 1492, 1415, 1416, 1417, 1418};
const unsigned CGeomWiz6::kFacades[4] = {1493, 1421, 1420, 1419};

CGeomWiz6::CGeomWiz6(WizardContext& ctx) : CGeomWizPage(IDD, ctx) {}

std::string CGeomWiz6::OrientationName(int n) {
    while (n <= 0) n += 8;
    return part(6449, n - 1);
}

bool CGeomWiz6::OnInitDialog() {
    app::CEditorPage::OnInitDialog();
    for (int i = 0; i < 15; ++i) m_edits[i].SubclassDlgItem(kEdits[i], this);
    m_bInit = true;
    ShowSummary();
    return true;
}

void CGeomWiz6::ShowSummary() {
    for (int i = 0; i < 15; ++i) {
        m_edits[i].SetDecimals(2);
        m_edits[i].SetValue(qor::WIZARD.RWIZARD(73 + i));
    }
    const int o = int(qor::WIZARD.IWIZARD(2));
    for (int k = 0; k < 4; ++k) SetDlgItemText(kFacades[k], OrientationName(o - 2 * k));
    // A garage beside the house is built as its door alone, and one under
    // living space on a house of one storey standing out from it: the
    // summary says so, as its figures show no garage.
    SetDlgItemText(IDC_GARAGE_NOTE, qor::wizard_garage_beside_house()               ? dv::load_string(41091)
                                    : qor::wizard_garage_stands_out_of_one_storey() ? dv::load_string(41092)
                                                                                    : std::string());
}

void CGeomWiz6::ShowUnitLabels() {
    const int u = units();
    for (unsigned id = 1195; id <= 1209; ++id)
        SetDlgItemText(id, part(id == 1200 || id == 1201 ? 2811 : 2810, u));
}

bool CGeomWiz6::OnSetActive() {
    SetButtons(true, false, true);
    ShowSummary();
    ShowUnitLabels();
    return app::CEditorPage::OnSetActive();
}

void CGeomWiz6::OnEditDetails() {
    CGeomWiz7 dlg(this);
    if (dlg.DoModal() == static_cast<int>(dv::IDOK)) ShowSummary();
}

// The house finished and judged as `ruvovar --wizard` finishes and judges
// it (its fuel rates named), so both build the same house from the same
// answers and refuse the same answers; a refusal keeps the wizard open.
bool CGeomWiz6::OnWizardFinish() {
    if (FinishHouse().status != 0) {
        ShowRefusal(qor::wizard_build_reason());
        return false;
    }
    // The check's window names the house as its window will.  Walls that
    // hold less than their windows are judged again on the plan: the
    // refusal names the choice of windows that builds, or the smallest plan.
    const qor::WizardRefusal r = CheckFinishedHouse(m_ctx.dataFolder, W().HouseName());
    if (r.kind != qor::WizardRefusal::window_distribution) return !ShowRefusal(r);
    std::error_code ec;
    const std::string folder =
        m_ctx.dataFolder.empty() ? std::filesystem::temp_directory_path(ec).string() : m_ctx.dataFolder;
    const std::string key = LibraryKey(W().houseAttachment, W().houseType);
    const int year = int(qor::WIZARD.IWIZARD(23));
    const qor::WizardRefusal plan = WindowsRefusalOfThePlan(r, m_ctx.library, key, year, folder);
    // The search leaves a trial house in the core: the house answered is
    // generated again (its detail values kept), so a later Finish rebuilds
    // that one.
    const auto answers = qor::WIZARD;
    GenerateHouse(m_ctx.library, key, year);
    qor::WIZARD = answers;
    ShowRefusal(plan);
    return false;
}

void CGeomWiz6::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_bInit && child && child->GetDlgCtrlID() == IDC_DETAILS && code == dv::BN_CLICKED) {
        OnEditDetails();
        return;
    }
    app::CEditorPage::OnChildNotify(child, code);
}

// ---------------------------------------------------------------------------

const CGeomWiz7::Value CGeomWiz7::kValues[36] = {
    {1430, 35, kAlways, false},          {1431, 36, kAlways, false},          {1433, 37, kAlways, false},
    {1434, 38, kAlways, false},          {1435, 39, kAlways, false},          {1437, 40, kAlways, false},
    {1438, 41, kAlways, false},          {1440, 42, kAlways, false},          {1441, 43, kAlways, false},
    {1442, 44, kAlways, false},          {1460, 45, kAlways, false},          {1409, 46, kFoundationUpTo6, true},
    {1410, 47, kFoundation7to9, true},   {1411, 48, kFoundation10, true},     {1412, 49, kAlways, true},
    {1413, 50, kAboveOneStorey, true},   {1414, 51, kThreeStoreys, true},     {1416, 52, kFoundationUpTo6, true},
    {1417, 53, kFoundation7to9, true},   {1418, 54, kFoundation10, true},     {1419, 55, kAlways, true},
    {1420, 56, kAboveOneStorey, true},   {1421, 57, kThreeStoreys, true},     {1456, 58, kFoundationUpTo6, true},
    {1077, 59, kFoundation7to9, true},   {1078, 88, kPonyWalls, true},        {1457, 60, kAlways, true},
    {1079, 61, kAboveOneStorey, true},   {1080, 62, kThreeStoreys, true},     {1423, 63, kFoundationBelow3, true},
    {1424, 64, kAlways, true},           {1429, 68, kHalfStorey, true},       {1425, 65, kFullStoreys, true},
    {1426, 66, kFullStoreys, true},      {1070, 90, kHalfStorey, true},       {1428, 67, kKneeWalls, true},
};

CGeomWiz7::CGeomWiz7(dv::CWnd* parent) : dv::CDialog(IDD, parent) {
    for (float& v : m_values) v = 0;
}

bool CGeomWiz7::Enabled(int rule, int f, int h, int pony) {
    switch (rule) {
        case kFoundationUpTo6: return f <= 6;
        case kFoundation7to9: return f >= 7 && f <= 9;
        case kFoundation10: return f == 10;
        case kAboveOneStorey: return h > 3;
        case kThreeStoreys: return h == 7;
        case kPonyWalls: return pony == 1;
        case kFoundationBelow3: return f < 3;
        case kHalfStorey: return h == 2 || h == 3 || h == 5 || h == 6;
        case kFullStoreys: return h == 1 || h == 4 || h == 7;
        case kKneeWalls: return h == 3 || h == 6;
        default: return true;
    }
}

void CGeomWiz7::DoDataExchange(dv::CDataExchange* dx) {
    for (int i = 0; i < 36; ++i) {
        if (!m_edits[i].IsWindow()) continue;
        if (dx->m_bSaveAndValidate)
            m_values[i] = m_edits[i].GetValue();
        else
            m_edits[i].SetValue(m_values[i]);
    }
}

bool CGeomWiz7::OnInitDialog() {
    for (int i = 0; i < 36; ++i) m_edits[i].SubclassDlgItem(kValues[i].control, this);
    dv::CDialog::OnInitDialog();
    InitValues();
    return true;
}

void CGeomWiz7::InitValues() {
    const auto& IW = qor::WIZARD.IWIZARD;
    for (int i = 0; i < 36; ++i) {
        m_edits[i].SetDecimals(2);
        m_values[i] = qor::WIZARD.RWIZARD(kValues[i].element);
        m_edits[i].EnableWindow(Enabled(kValues[i].rule, int(IW(8)), int(IW(5)), int(IW(25))));
    }
    const int u = units();
    SetDlgItemText(1195, part(2811, u));
    for (unsigned id : {1196u, 1197u, 1198u, 1203u, 1204u, 1205u}) SetDlgItemText(id, part(2810, u));
    for (unsigned id : {1199u, 1200u, 1201u, 1202u, 1206u, 1207u}) SetDlgItemText(id, part(2809, u));
    UpdateData(false);
}

void CGeomWiz7::OnOK() {
    if (!UpdateData(true)) return;
    // A basement's heights changed here are judged as the answers' r 11
    // and r 12 (as unchanged, they are the house built): a refusal keeps
    // the dialog, on the height to change.
    const auto at = [](int element) {
        for (int i = 0; i < 36; ++i)
            if (kValues[i].element == element) return i;
        return 0;
    };
    const int wall = at(58), above = at(63);
    if (m_values[wall] != qor::WIZARD.RWIZARD(58) || m_values[above] != qor::WIZARD.RWIZARD(63)) {
        const qor::WizardRefusal r = editors::geomwiz::BasementHeightsRefusal(m_values[wall], m_values[above]);
        if (r.kind != qor::WizardRefusal::none) {
            host::message_box(editors::geomwiz::BasementHeightsMessage(r, m_values[wall], m_values[above]), "",
                              host::Buttons::Ok);
            const bool wallChanged = m_values[wall] != qor::WIZARD.RWIZARD(58);
            if (dv::CWnd* field = GetDlgItem(kValues[wallChanged ? wall : above].control)) GotoDlgCtrl(field);
            return;
        }
    }
    for (int i = 0; i < 36; ++i)
        if (kValues[i].written) qor::WIZARD.RWIZARD(kValues[i].element) = m_values[i];
    RebuildHouse();  // its status is not examined here; Finish runs it again
    EndDialog(dv::IDOK);
}
