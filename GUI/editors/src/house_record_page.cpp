#include "editors/house_record_page.h"

#include "editor_util.h"
#include "model/house_data.h"

using namespace editors;

bool CHouseRecordPage::OnInitDialog() {
    app::CEditorPage::OnInitDialog();
    AttachRecord();
    LoadFromRecord();
    ShowLoadedRecord();
    m_initialised = true;
    return true;
}

bool CHouseRecordPage::OnSetActive() {
    QuietScope quiet(m_quiet);
    return app::CEditorPage::OnSetActive();
}

bool CHouseRecordPage::OnApply() {
    SaveToRecord();
    app::CEditorPage::OnApply();
    return !IsLastPageOfSheet(this);
}

void CHouseRecordPage::OnOK() {
    SaveToRecord();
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
