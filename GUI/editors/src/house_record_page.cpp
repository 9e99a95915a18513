#include "rt/std_common.h"

#include "editors/house_record_page.h"

#include "docview/user_input.h"

#include "editor_util.h"
#include "editors/component_page.h"
#include "model/house_data.h"

using namespace editors;

bool CHouseRecordPage::OnInitDialog() {
    CKeptRecords kept(GetDocument());
    app::CEditorPage::OnInitDialog();
    AttachRecord();
    LoadFromRecord();
    ShowLoadedRecord();
    m_initialised = true;
    dv::forget_user_input(this);
    // Shown, the page has changed nothing of the house (but what it works
    // out from the user's changes on the sheet's other pages).
    if (!UserChangedTheSheet()) kept.PutBack();
    return true;
}

bool CHouseRecordPage::OnKillActive() {
    // A page only looked at has nothing to take from its controls.
    if (!dv::had_user_input(this)) return true;
    return app::CEditorPage::OnKillActive();
}

bool CHouseRecordPage::OnSetActive() {
    // What a page works out on being shown again reaches the house once the
    // user changed something in the sheet.
    if (!m_initialised || UserChangedTheSheet()) return OnShow();
    CKeptRecords kept(GetDocument());
    const bool shown = OnShow();
    kept.PutBack();
    return shown;
}

bool CHouseRecordPage::OnShow() {
    QuietScope quiet(m_quiet);
    return app::CEditorPage::OnSetActive();
}

bool CHouseRecordPage::UserChangedTheSheet() const {
    return dv::had_user_input(this) || (GetSheet() && dv::had_user_input(GetSheet()));
}

bool CHouseRecordPage::OnApply() {
    SaveToRecord();
    app::CEditorPage::OnApply();
    return !IsLastPageOfSheet(this);
}

void CHouseRecordPage::OnOK() {
    if (dv::had_user_input(this)) SaveToRecord();
    app::CEditorPage::OnOK();
}

void CHouseRecordPage::OnCancel() {
    // Undo puts the record back in the page: the fields typed in and every
    // value the page derived from them (a wall's area from its height).
    {
        QuietScope quiet(m_quiet);
        LoadFromRecord();
    }
    Refill();
    dv::forget_user_input(this);
    app::CEditorPage::OnCancel();
}

void CHouseRecordPage::ShowLoadedRecord() { Refill(); }

void CHouseRecordPage::Refill() {
    QuietScope quiet(m_quiet);
    UpdateData(false);
}

void CHouseDataPage::AttachRecord() {
    if (!m_pData) m_pData = SelectedHouseData(GetDocument());
}
