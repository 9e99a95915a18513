/*
 * Edits the four ground coefficients of a foundation record together with its file name and
 * description. Loading copies the record into members and sets the ranges, the data exchange moves
 * members to and from the controls, and Apply writes them back.
 */
#include "rt/std_common.h"

#include "editor_util.h"
#include "editors/foundation_pages.h"

using namespace editors;

CFoundationPage2::CFoundationPage2(CFoundationData* record) : CFoundationRecordPage(IDD, record) {}

void CFoundationPage2::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_PHASE, m_phaseEdit);
    dv::DDX_Control(dx, IDC_ABOVE, m_aboveEdit);
    dv::DDX_Control(dx, IDC_BELOW, m_belowEdit);
    dv::DDX_Control(dx, IDC_VARIABLE, m_variableEdit);
    // Until the edits are bound to windows there is nothing to read or fill, so the members stay
    // as they are.
    if (!m_phaseEdit.IsWindow()) return;
    struct Pair {
        app::CNumericEdit& e;
        float& v;
    } pairs[] = {{m_phaseEdit, m_phase}, {m_aboveEdit, m_above}, {m_belowEdit, m_below}, {m_variableEdit, m_variable}};
    for (Pair& p : pairs) {
        if (dx->m_bSaveAndValidate)
            p.v = p.e.GetValue();
        else
            p.e.SetValue(p.v);
    }
    dv::DDX_Text(dx, IDC_FILE, m_file);
    dv::DDX_Text(dx, IDC_DESC, m_desc);
}

void CFoundationPage2::LoadFromRecord() {
    if (!m_pFnd) return;
    const CFoundationData& f = *m_pFnd;
    // The page's order differs from the record's: the phase is parameter 4 and the other three are
    // 1 to 3. SaveToRecord must keep the same pairing, or a load followed by a save would swap
    // coefficients.
    m_phase = f.groundParam4;
    m_above = f.groundParam1;
    m_below = f.groundParam2;
    m_variable = f.groundParam3;
    m_file = f.fileName;
    m_desc = f.description;
    for (app::CNumericEdit* e : {&m_phaseEdit, &m_aboveEdit, &m_belowEdit, &m_variableEdit}) e->SetDecimals(2);
    // Plain numbers: the coefficients carry no unit.
    m_phaseEdit.SetRangeInt(2, 4);
    m_aboveEdit.SetRangeInt(0, 1200);
    m_belowEdit.SetRangeInt(0, 1600);
    m_variableEdit.SetRangeInt(0, 3200);
}

void CFoundationPage2::SaveToRecord() {
    if (!m_pFnd) return;
    CFoundationData& f = *m_pFnd;
    f.groundParam4 = m_phase;
    f.groundParam1 = m_above;
    f.groundParam2 = m_below;
    f.groundParam3 = m_variable;
    f.fileName = m_file;
    f.description = m_desc;
}

bool CFoundationPage2::OnApply() {
    SaveToRecord();
    SetModified(false);
    return !IsLastPageOfSheet(this);
}

void CFoundationPage2::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    // Typing merely marks the page as changed; the record gets the values in OnApply.
    if (code == dv::EN_CHANGE && id >= 1086 && id <= 1091) return Touch();
    app::CEditorPage::OnChildNotify(child, code);
}
