// The plumbing shared by the pages of the house property sheets: a page
// reads its record into its controls when it is created, writes it back on
// Apply and OK, and reads it again on Cancel (Undo).  While the page fills
// its own controls, their notifications are not the user's changes.
#pragma once
#include "controls/prop_sheet_view.h"

class CHouseData;

class CHouseRecordPage : public app::CEditorPage {
public:
    CHouseRecordPage(unsigned idd, unsigned caption) : app::CEditorPage(idd, caption) {}

    bool OnInitDialog() override;
    // Shows the page again (OnShow): what that works out stays out of the
    // house while the user has changed nothing in the sheet.
    bool OnSetActive() final;
    virtual bool OnShow();
    bool UserChangedTheSheet() const;
    bool OnKillActive() override;
    bool OnApply() override;
    // The page writes its record only once the user changed one of its
    // controls: shown and left, it leaves the house as it was read.
    bool WritesOnlyUserChanges() const override { return true; }
    void OnOK() override;
    void OnCancel() override;

    // The page's values from its record, and back.
    virtual void LoadFromRecord() = 0;
    virtual void SaveToRecord() = 0;

    bool m_initialised = false;
    // Set while the page fills its own controls: their notifications are
    // not the user's changes.
    int m_quiet = 0;

protected:
    // Finds the page's record when it was given none.
    virtual void AttachRecord() = 0;
    // Shows the record just loaded when the page is created.
    virtual void ShowLoadedRecord();
    // Shows the page's values in its controls.
    void Refill();
};

// A page whose record is a house record: without one, it takes the
// document's selected one.
class CHouseDataPage : public CHouseRecordPage {
public:
    CHouseDataPage(unsigned idd, CHouseData* record) : CHouseRecordPage(idd, 0), m_pData(record) {}

    CHouseData* m_pData;

protected:
    void AttachRecord() override;
};
