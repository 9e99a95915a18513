// The plumbing shared by the systems editors: a page bound to one record
// of a given type (the selected one when it was given none), the small
// control helpers its handlers use, and a sheet view that adds and drops
// its optional pages while the user edits.
#pragma once
#include <functional>
#include <string>

#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "classlib/cstring.h"
#include "editors/house_record_page.h"
#include "rt/farray.h"
#include "rt/types.h"

class CHouseDoc;
class CStoredData;

namespace editors {

// The record the active document has selected (null when none).
CStoredData* SelectedRecord(dv::CDocument* doc);

// The equipment-defaults routine of the core (SPCE03); tests install a
// stand-in.  nullptr puts the core's routine back.
using EquipmentDefaultsStep = std::function<void(int function, rt::FArray<rt::int32, 16>& ints,
                                                 rt::FArray<rt::real4, 16>& reals)>;
void set_equipment_defaults_step(EquipmentDefaultsStep step);
void RunEquipmentDefaults(int function, rt::FArray<rt::int32, 16>& ints, rt::FArray<rt::real4, 16>& reals);

}  // namespace editors

class CSystemsPage : public CHouseRecordPage {
public:
    CSystemsPage(unsigned idd, unsigned caption) : CHouseRecordPage(idd, caption) {}

    // The page's document; while its view is being created (before the
    // view has its document) the active house document.
    dv::CDocument* GetDocument() const;
    // The page and its document are changed.
    void Changed();
    // The controls into the members (the page's own exchange).
    void Read();
    // The user is at work: the page is set up and is not filling itself.
    bool Active() const { return m_initialised && !m_quiet; }

    CHouseDoc* House() const;
    int Units() const;
    int Mode() const;
    bool MenuOptions() const;
    bool French() const;
    CString Unit(unsigned id) const;
    void Show(unsigned id, bool on);
    void Enable(unsigned id, bool on);
    void ReadOnly(unsigned id, bool on);
    app::CPropSheetView* View() const;

    // Links a control to a user-specified item of a pop-up list: the
    // control is live only while that item is selected.
    static void Link(app::CPopupList& list, unsigned id, int item);
    // A float member in a numeric edit, both ways.
    static void Xf(dv::CDataExchange* dx, app::CNumericEdit& e, float& v);
};

// A page of one record type: without a record it takes the selected one.
template <class R>
class CRecordPageT : public CSystemsPage {
public:
    CRecordPageT(unsigned idd, R* record, unsigned caption = 0) : CSystemsPage(idd, caption), m_pData(record) {}
    const unsigned* GetHelpIds() const override {
        static const unsigned ids[] = {0, 0};
        return ids;
    }
    R* m_pData;

protected:
    void AttachRecord() override {
        if (!m_pData) m_pData = dynamic_cast<R*>(editors::SelectedRecord(GetDocument()));
    }
};

// A sheet view whose optional pages come and go.
class CSystemsSheet : public app::CPropSheetView {
public:
    // Adds an owned page at the end.
    void AddOptional(dv::CPropertyPage* page) { AddOwnedPage(page); }
    // Takes a page out of the sheet and its owned pages, deletes it and
    // clears the slot (nothing for null).
    template <class P>
    void DropOptional(P*& page) {
        if (!page) return;
        dropPage(page);
        page = nullptr;
    }

private:
    void dropPage(dv::CPropertyPage* page);
};
