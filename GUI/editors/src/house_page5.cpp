/*
 * Edits the unit system and program mode of a house, or only the unit system of a house template.
 * The mode lives in three places, m_mode, the document and the core's GENDES words, and saving
 * takes it from the core, so each mode click must also write it there. A unit click converts the
 * document's values immediately, using m_previousUnits to tell a real change from a repeated
 * click.
 */
#include "rt/std_common.h"

#include "editors/house_page5.h"

#include "docview/host.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editors/editors_env.h"
#include "editors/rudad_warning_dlg.h"
#include "editor_util.h"
#include "model/house_data.h"
#include "qor/blocks/rawdat.h"

using namespace editors;

CHousePage5::CHousePage5(CHouseData* record) : CHouseDataPage(IDD, record) {}

const unsigned* CHousePage5::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

// The mode buttons are not one id run: they are exchanged by hand.
void CHousePage5::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Radio(dx, IDC_METRIC, m_units);
    static const unsigned modes[] = {IDC_MODE0, IDC_MODE1, IDC_MODE2, IDC_MODE3, IDC_MODE4, IDC_MODE5};
    // Reading with no button checked leaves m_mode as it was; writing a mode of -1 clears all six
    // buttons.
    if (dx->m_bSaveAndValidate) {
        for (int i = 0; i < 6; ++i)
            if (IsDlgButtonChecked(modes[i])) m_mode = i;
    } else {
        for (int i = 0; i < 6; ++i) CheckDlgButton(modes[i], m_mode == i ? 1 : 0);
    }
}

bool CHousePage5::OnApply() {
    SaveToDocument();
    // The core is started after the save because SaveToDocument may replace m_mode with the mode
    // the core holds.
    editor_env().bootCore(m_mode);
    app::CEditorPage::OnApply();
    return !IsLastPageOfSheet(this);
}

void CHousePage5::LoadFromDocument() {
    dv::CDocument* d = GetDocument();
    if (CHouseDoc* doc = AsHouseDoc(d)) {
        m_units = m_previousUnits = doc->m_unitSystem;
        m_mode = doc->m_programMode;
    } else if (CHouseTemplateDoc* t = AsTemplateDoc(d)) {
        m_units = m_previousUnits = t->m_unitSystem;
        // A template has no program mode. With -1 no button is checked and SetModeInCore returns
        // without writing.
        m_mode = -1;
    }
    for (unsigned id : {IDC_MODE0, IDC_MODE1, IDC_MODE2, IDC_MODE3, IDC_MODE4, IDC_MODE5, IDC_MODE_TEXT})
        if (dv::CWnd* w = GetDlgItem(id)) w->ShowWindow(true);
    // Each mode's button names it as the house window's title does.
    static const unsigned modes[] = {IDC_MODE0, IDC_MODE1, IDC_MODE2, IDC_MODE3, IDC_MODE4, IDC_MODE5};
    for (int i = 0; i < 6; ++i) SetDlgItemText(modes[i], CHouseDoc::AppModeName(i));
    if (editor_env().hasMenuOptions())
        for (unsigned id : {IDC_MODE1, IDC_MODE2, IDC_MODE3, IDC_MODE5})
            if (dv::CWnd* w = GetDlgItem(id)) w->EnableWindow(false);
}

// Inverse of SetModeInCore. Core value 2 stands for two modes, which GENDES(166) tells apart: 2
// gives mode 2, anything else mode 5. An unlisted core value leaves m_mode alone.
void CHousePage5::GetModeFromCore() {
    switch (qor::RAWDAT.GENDES(87)) {
        case 1: m_mode = 0; break;
        case 3: m_mode = 1; break;
        case 4: m_mode = 3; break;
        case 6: m_mode = 4; break;
        case 2: m_mode = qor::RAWDAT.GENDES(166) == 2 ? 2 : 5; break;
        default: break;
    }
}

void CHousePage5::SetModeInCore() {
    // Indexed by m_mode. Modes 2 and 5 both map to 2, so GENDES(166) is written as well; mode 5
    // stores 2 and 1, which GetModeFromCore turns back into 5.
    static const int core[] = {1, 3, 2, 4, 6, 2};
    if (m_mode < 0 || m_mode > 5) return;
    qor::RAWDAT.GENDES(87) = static_cast<std::int16_t>(core[m_mode]);
    if (m_mode == 2) qor::RAWDAT.GENDES(166) = 2;
    if (m_mode == 5) qor::RAWDAT.GENDES(166) = 1;
}

void CHousePage5::SaveToDocument() {
    GetModeFromCore();
    dv::CDocument* d = GetDocument();
    if (CHouseDoc* doc = AsHouseDoc(d)) {
        // Negative units or mode mean nothing is chosen and must not overwrite the document's
        // value.
        if (m_units >= 0) doc->m_unitSystem = static_cast<std::int16_t>(m_units);
        if (m_mode >= 0) doc->m_programMode = static_cast<std::int16_t>(m_mode);
    } else if (CHouseTemplateDoc* t = AsTemplateDoc(d)) {
        if (m_units >= 0) t->m_unitSystem = static_cast<std::int16_t>(m_units);
    }
}

void CHousePage5::OnModeClicked() {
    SetModified(true);
    dv::CDocument* d = GetDocument();
    MarkModified(d);
    // Kept before the exchange overwrites m_mode, both to detect a change and to go back if the
    // user declines the warning.
    const int previous = m_mode;
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    const bool standard = m_mode == 1 || m_mode == 4;
    // The warning appears only on entering the pair of modes 1 and 4 from outside it: 0 to 4 asks,
    // 1 to 4 does not. A checked box in the accepted dialog turns later warnings off.
    if (editor_env().getWarningFlag() && standard && m_mode != previous && previous != 1 && previous != 4) {
        dv::app_host().beep();
        CRudadWarningDlg dlg;
        if (dlg.DoModal() == dv::IDOK) {
            editor_env().setWarningFlag(dlg.m_check ? 0 : 1);
        } else {
            m_mode = previous;
            Refill();
        }
    }
    // The frames' titles, which name the mode, follow the document's word.
    if (CHouseDoc* doc = AsHouseDoc(d))
        if (m_mode >= 0) doc->m_programMode = static_cast<std::int16_t>(m_mode);
}

// The conversion has to run before m_unitSystem is stored, since ConvertHouseUnits takes the old
// system from the document and the new one from m_units. Clicking the current system again
// converts nothing, so values are not converted twice.
void CHousePage5::OnUnitClicked() {
    OnModeClicked();
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    if (m_units != m_previousUnits && m_units >= 0) {
        ConvertHouseUnits();
        m_previousUnits = m_units;
    }
    dv::CDocument* d = GetDocument();
    if (CHouseDoc* doc = AsHouseDoc(d)) doc->m_unitSystem = static_cast<std::int16_t>(m_units);
    if (CHouseTemplateDoc* t = AsTemplateDoc(d)) t->m_unitSystem = static_cast<std::int16_t>(m_units);
}

void CHousePage5::ConvertHouseUnits() {
    dv::CDocument* d = GetDocument();
    const int direction = editor_env().conversionDirection(UnitSystemOf(d), m_units);
    if (CHouseDoc* doc = AsHouseDoc(d)) {
        doc->GetObjectList().ConvertUnits(direction);
        RunShowUpgradeSheetStep(*doc);
        doc->m_upgrades.ConvertUnits(direction);
    } else if (CHouseTemplateDoc* t = AsTemplateDoc(d)) {
        t->ConvertAll(direction);
    }
}

void CHousePage5::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised || code != dv::BN_CLICKED) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (id == IDC_METRIC || id == IDC_IMPERIAL || id == IDC_US) return OnUnitClicked();
    for (unsigned m : {IDC_MODE0, IDC_MODE1, IDC_MODE2, IDC_MODE3, IDC_MODE4, IDC_MODE5})
        if (id == m) {
            // The core is written after OnModeClicked because a declined warning puts the previous
            // mode back into m_mode.
            OnModeClicked();
            SetModeInCore();
            return;
        }
    app::CEditorPage::OnChildNotify(child, code);
}
