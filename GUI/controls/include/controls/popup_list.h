// Pop-up lists: owner-drawn drop-down lists whose items carry a text, a key
// and a preset value loaded from ';'-separated string resources; items may
// unlock or fill linked controls, show a picture, and (code lists) hold the
// user's favourite and library codes.  Items the user hid are list
// exceptions kept in "popups.prf" in the user's data folder.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classlib/object.h"
#include "docview/controls.h"

class CArchive;

namespace app {

class CListException : public CObject {
    RUVO_DECLARE_SERIAL(CListException)
public:
    CListException() = default;
    CListException(int list_id, std::string key, int index) : m_nListId(list_id), m_key(std::move(key)), m_nIndex(index) {}
    void Serialize(CArchive& ar) override;
    std::int32_t m_nListId = 0;
    std::string m_key;
    std::int32_t m_nIndex = 0;
};

// Owns its elements.
class CListExceptionArray : public CObject {
    RUVO_DECLARE_SERIAL(CListExceptionArray)
public:
    void Serialize(CArchive& ar) override;
    bool Contains(int list_id, const std::string& key, int index) const;
    void Remove(int list_id, const std::string& key, int index);
    void AddUnique(int list_id, const std::string& key, int index);
    int GetSize() const { return static_cast<int>(items_.size()); }
    const CListException& GetAt(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    void RemoveAll() { items_.clear(); }
    // Reads and writes a file of one array; false when it cannot be read
    // (the array is then left empty) or written (the old file is kept).
    bool ReadFile(const std::string& path);
    bool WriteFile(const std::string& path) const;

private:
    std::vector<std::unique_ptr<CListException>> items_;
};

// The file of hidden items in a folder.
std::string popups_file(const std::string& folder);

// Whether a code name fits the window-code pattern and has the length of
// the text.
bool IsValidWindowCode(const std::string& name, const std::string& text);

// Splits a resource text at ';': empty parts between separators count,
// a trailing empty part does not.
std::vector<std::string> SplitResourceList(const std::string& text);

class CPopupList : public dv::CComboBox {
public:
    enum Kind { kOrdinary = 0, kChooseCode = 1, kUserSpecified = 2, kChosenCode = 3, kFavourite = 4, kLibrary = 5, kInactive = 6 };
    CPopupList();

    void LoadItemsFromResources(unsigned texts, unsigned keys, unsigned values, const std::string& select, int def);
    void LoadItems(unsigned texts, unsigned keys, const std::string& select, int def);
    void LoadItemsSelectInt(unsigned texts, unsigned keys, int select, int def);
    void LoadItemsWithValuesSelectInt(unsigned texts, unsigned keys, unsigned values, int select, int def);
    void LoadItemsWithExceptions(unsigned texts, unsigned keys, const std::string& select, int def, int use);
    // Items given whole (a list another part of the program keeps): texts,
    // keys and preset values of one length.  A key the list does not hold
    // selects nothing.
    void LoadGivenItems(const std::vector<std::string>& texts, const std::vector<std::string>& keys,
                        const std::vector<float>& values, const std::string& select);

    int InsertItem(int index, const std::string& text, const std::string& key);
    int AddItem(const std::string& text, const std::string& key) { return InsertItem(-1, text, key); }
    int AddItemInt(const std::string& text, int key) { return InsertItem(-1, text, std::to_string(key)); }
    void RemoveItem(const std::string& key);
    void ResetList();
    void SetItemKind(int index, int kind);
    void AddFavouriteCodes();
    void AddLibraryCodes();
    void SelectOrAddCode(const std::string& key, const std::string& text);

    void SelectIndex(int index);
    void SelectKey(const std::string& key);
    void SelectKeyInt(int key) { SelectKey(std::to_string(key)); }
    std::string GetSelectedKeyString(int resolve = 0) const;
    short GetSelectedKey() const { return static_cast<short>(GetSelectedKeyInt()); }
    int GetSelectedKeyInt() const;
    std::string GetSelectedText() const;
    int GetSelectedKind() const;
    float GetValue(int index) const;

    void LinkControl(unsigned id, int item_index);
    void LinkControlToUserItem(unsigned id);
    void SetValueControl(unsigned id) { m_nValueCtrlId = static_cast<int>(id); }
    void SetUseEnable() { m_bUseEnable = 1; }
    void SetKeepValue() { m_bKeepValue = 1; }
    void SetCodeType(int t) { m_nCodeType = t; }
    void SetExceptionIndex(int i) { m_nExceptionIndex = i; }
    void UpdateLinkedControls();
    void SetPictureControl(unsigned id, unsigned bitmap_list);
    void UpdatePicture();
    // Opens the code selector; edit mode edits the selected item, pick mode
    // opens it on the code of the item shown before the choice.  False when
    // the selector was cancelled, or confirmed with nothing changed in it:
    // the item selected before the user's choice is selected again, and
    // nothing else changes.
    bool ChooseCode(int edit);
    // The standard code an item stands for (a chosen code's key, a
    // favourite's code); "" for any other item.
    std::string CodeOfItem(int index) const;

    bool OnSelEndOk() override;
    void DrawItem(dv::DrawItemStruct& d) override;
    int GetLastSel() const { return m_nLastSel; }
    const std::vector<std::string>& Keys() const { return m_keys; }
    // The item shown now stands for the record's stored `code` (called once
    // the list is loaded and shown): KeptKeyInt gives that code back while
    // the item is shown, so that a code the list cannot show (a 0, or one
    // it shows as another item) stays what it was.
    void RememberShownKey(int code) {
        m_shownKey = GetCurSel() >= 0 ? GetSelectedKeyString() : std::string();
        m_shownCode = code;
    }
    // The code to store: `stored` while the list shows no item, the code
    // remembered while it shows the item it showed for it, else the key
    // the user chose.
    int KeptKeyInt(int stored) const {
        if (GetCurSel() < 0) return stored;
        if (!m_shownKey.empty() && GetSelectedKeyString() == m_shownKey) return m_shownCode;
        return GetSelectedKeyInt();
    }

private:
    std::vector<std::string> m_keys;
    std::vector<float> m_values;
    std::vector<unsigned> m_bitmapIds;
    std::vector<std::uint32_t> m_links;
    unsigned m_shownBitmap = 0;
    int m_nPictureId = 0;
    int m_nValueCtrlId = 0;
    int m_nCodeType = 0;
    int m_nExceptionIndex = 0;
    int m_bUseEnable = 0;
    int m_bKeepValue = 0;
    int m_nLastSel = -1;
    unsigned m_nTextsId = 0;
    std::string m_shownKey;
    int m_shownCode = 0;
};

}  // namespace app
