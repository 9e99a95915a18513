// What the envelope and systems component pages share beyond the house
// pages' plumbing: the record of the selected component, the component's
// label (renaming its house object, or read-only when the component is an
// energy upgrade's copy), unit labels, the construction-code lists with the
// code library's favourite and library codes, the codes sent to the core,
// the garage and owner lists, and the sheet that forwards label hints.
#pragma once
#include <initializer_list>
#include <string>

#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "classlib/cstring.h"
#include "editors/house_record_page.h"

class CHouseDoc;
class CHouseObject;
class CStoredData;

class CEnvelopePage : public CHouseRecordPage {
public:
    // `labelId` is the page's name edit (0: none); `templateLabel` the
    // string shown there for a house template.
    CEnvelopePage(unsigned idd, CStoredData* record, void* upgrade, unsigned labelId, unsigned templateLabel)
        : CHouseRecordPage(idd, 0), m_pRecord(record), m_upgrade(upgrade != nullptr), m_labelId(labelId),
          m_templateLabel(templateLabel) {}

    const unsigned* GetHelpIds() const override;
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnApply() override;
    // Undo: the record's values back in the page, and what the page works
    // out from them (a code's effective resistance) as when it was shown.
    void OnCancel() override;
    // Hint 11: the label follows the renamed object (the upgrade's replaced
    // object only, when the page edits an upgrade's copy).
    virtual void RefreshLabel(CHouseObject* ob);
    void OnLabelKillFocus();
    // Loads the page again once its view has its document (a page created
    // with the view's window, before the document was attached, found no
    // record).
    void ReloadIfDetached();

    CHouseDoc* HouseDoc() const;
    bool IsTemplate() const;
    // The house object the page's component replaces (upgrade copy), or the
    // document's current object.
    CHouseObject* ReplacedObject() const;
    CHouseObject* CurrentObject() const;
    int ProgramMode() const;
    bool Imperial() const { return m_unit != 0; }

    CStoredData* m_pRecord;
    bool m_upgrade;
    int m_unit = 0;
    CString m_label;
    // The last core step failed: the result edit shows "n/a" and saving
    // keeps the record's stored value.
    bool m_coreFailed = false;
    // The page was initialised before its view had a document.
    bool m_detached = false;

protected:
    void AttachRecord() override;
    // Runs after the controls show the loaded values (the page's first
    // computation).
    virtual void AfterInit() {}
    // Unit word, label, unit labels (static id, string id pairs).
    void LoadCommon(std::initializer_list<std::pair<unsigned, unsigned>> unitLabels);
    void MarkChanged();
    void ShowNotAvailable(unsigned id);
    // The label edit's text into the label member.
    void ReadLabel();
    // The numeric edits and their values, in the direction of the exchange.
    struct EditValue {
        app::CNumericEdit& edit;
        float& value;
    };
    static void ExchangeValues(dv::CDataExchange* dx, std::initializer_list<EditValue> values);
    // The name edit, and "n/a" in the resistance edit (0: none) when the
    // core's step failed.
    void ExchangeLabel(dv::CDataExchange* dx, unsigned labelId, unsigned rsiId);
    CString UnitText(unsigned id) const;

    // ---- code lists
    // The item a code list showed for the record's code when the page was
    // loaded: saved while it still shows it, the record keeps its code and
    // the code's name as read (a blank name, a label of the user's, a
    // stored code the list has no item for).
    struct ShownCode {
        int index = -1;
        std::string key;
    };
    static ShownCode Shown(const app::CPopupList& list);
    // The list's code and its text into the record's, unless the list
    // still shows what it showed of them.
    static void TakeCode(const app::CPopupList& list, const ShownCode& shown, CString& code, CString& name);
    ShownCode m_shownCode, m_shownLintel;
    // Loads the texts and keys, the first item opening the code selector
    // (`selectorItem`), `userItem` the user-specified item linked to
    // `linkedEdit` (-1: none); the record's code as a typed item unless it is
    // one of the excluded values, a favourite or library reference
    // (inserted at the top when `typedFirst`); then the favourites and
    // library codes of the type and the record's code selected (added when
    // missing).
    void FillCodeList(app::CPopupList& list, unsigned texts, unsigned keys, int codeType, int selectorItem,
                      int userItem, unsigned linkedEdit, const CString& code, const CString& name,
                      std::initializer_list<const char*> excluded, bool typedFirst, bool selectTyped);
    // The code text of the selection: favourites resolved through the code
    // library, then through the house's own code list.
    std::string ResolvedCode(const app::CPopupList& list, int codeType) const;
    // A code text as the core's field: a user-defined code (D) is first sent
    // into the core's code blocks (code library, then the house's list);
    // false when neither holds it.  The field is 32 characters, blanks
    // behind a user code, "0" characters behind a standard one.
    bool CoreCodeField(const std::string& code, int codeType, std::string& field);

    // ---- object lists
    // The live objects of the types, name as text and id as key.
    void FillObjectList(app::CPopupList& list, std::initializer_list<int> types, int selectId);
    // The live garages, then the "none" item (key 0).
    void FillGarageList(app::CPopupList& list, int selectId);
    // The object's owner (its link) is a garage.
    bool OwnerIsGarage(CHouseObject* ob, int depth) const;

private:
    unsigned m_labelId;
    unsigned m_templateLabel;
};

// A component sheet: passes hint 11 to its pages' label refresh.
class CEnvelopeSheet : public app::CPropSheetView {
public:
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    void OnInitialUpdate() override;

protected:
    void Own(CEnvelopePage* page);
    CStoredData* Selected() const;
    void* UpgradeFlag() const;
};
