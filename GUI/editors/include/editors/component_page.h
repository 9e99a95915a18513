// The base of the ventilation, room and zone pages: a record page (see
// house_record_page.h) that edits one record of a component, found through
// the document's selection when the page was given none, with the small
// steps these pages share: the document's unit word and program mode,
// unit labels, showing, enabling and locking controls, and marking a change.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "editors/house_record_page.h"

namespace app {
class CNumericEdit;
}
namespace dv {
class CDataExchange;
class CDocument;
}

class CHouseDoc;
class CStoredData;
namespace app {
class CPropSheetView;
}

class CComponentPage : public CHouseRecordPage {
public:
    CComponentPage(unsigned idd, unsigned caption) : CHouseRecordPage(idd, caption) {}
    const unsigned* GetHelpIds() const override;

    // The house document the page edits, or null (a house template).
    CHouseDoc* HouseDoc() const;
    // The unit word of the house or template (0 metric, 1 imperial, 2 US).
    int UnitWord() const;
    // The program mode of a house document (a template has none: 0).
    int ProgramMode() const;
    // Program modes 1 and 4 of a house document.
    bool StandardMode() const;
    bool IsMurb() const;
    // The sheet view that hosts the page, or null.
    app::CPropSheetView* SheetView() const;

    // The part of the unit string for the document's unit system, into a
    // static control.
    void SetUnitLabel(unsigned ctrl, unsigned stringId);
    void ShowCtrl(unsigned id, bool show);
    void EnableCtrl(unsigned id, bool enable);
    void SetReadOnlyCtrl(unsigned id, bool readOnly);
    // The page and its document are marked modified.
    void MarkChanged();

protected:
    // The record the document has selected (house or template).
    CStoredData* SelectedRecord() const;
};

template <class T>
class CComponentPageOf : public CComponentPage {
public:
    CComponentPageOf(unsigned idd, T* record, unsigned caption = 0) : CComponentPage(idd, caption), m_pData(record) {}
    T* m_pData;

protected:
    void AttachRecord() override {
        if (!m_pData) m_pData = dynamic_cast<T*>(SelectedRecord());
    }
};

// The value of a numeric edit both ways: shown with the edit's decimals,
// read back as the number the text holds.  Nothing when the page has no
// such control.
void DDX_Value(dv::CDataExchange* dx, app::CNumericEdit& edit, float& value);
void DDX_Value(dv::CDataExchange* dx, app::CNumericEdit& edit, int& value);

// A sheet whose pages come and go: a page taken out of it is deleted at
// once, after it wrote what the user typed on it into its record.
void RemoveSheetPage(app::CPropSheetView* view, CHouseRecordPage* page);
template <class P>
void DeleteSheetPage(app::CPropSheetView* view, P*& page) {
    if (!page) return;
    RemoveSheetPage(view, page);
    page = nullptr;
}

// The records of a house's components as they stand, and the house's
// changed mark: what a page's loading works out into them (a default, a
// setting the page's lists cannot show) is put back once the page is up,
// so that a page only looked at changes nothing.
class CKeptRecords {
public:
    explicit CKeptRecords(dv::CDocument* doc);
    ~CKeptRecords();
    CKeptRecords(const CKeptRecords&) = delete;
    CKeptRecords& operator=(const CKeptRecords&) = delete;
    // Each record that changed since takes its kept values back in place
    // (the pages keep pointing at it), and the mark is as it was.
    void PutBack();

private:
    struct Kept {
        CStoredData* record;
        int type;
        CStoredData* copy;
    };
    CHouseDoc* m_doc = nullptr;
    bool m_modified = false;
    std::vector<Kept> m_records;
};

// The bytes of the house file (empty when it cannot be stored): before
// and after a step, they tell whether the step changed the house.
std::vector<std::uint8_t> HouseSnapshot(CHouseDoc* doc);
