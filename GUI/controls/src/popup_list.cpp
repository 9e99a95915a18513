/*
 * A combo box whose items carry a key, a number, a kind and optionally a picture, together with
 * the stored list of items a user has hidden. Keys, values and picture ids sit in vectors parallel
 * to the combo's own items, so code that adds or removes an item must keep them in step. The kind
 * is kept as item data and decides colour, key handling and linked controls. When the user picks
 * an item, OnSelEndOk may open the code selector first, and only then updates the linked controls
 * and the picture.
 */
#include "rt/std_common.h"

#include "controls/popup_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "controls/services.h"
#include "classlib/archive.h"
#include "classlib/cstring.h"
#include "docview/format.h"
#include "docview/resources.h"
#include "rt/host.h"

namespace app {

RUVO_IMPLEMENT_SERIAL(CListException, CObject, 0)
RUVO_IMPLEMENT_SERIAL(CListExceptionArray, CObject, 0)

void CListException::Serialize(CArchive& ar) {
    // Both branches handle list id, key and index in the same order; a change to one must be made
    // in the other or stored files can no longer be read.
    if (ar.IsStoring()) {
        ar << m_nListId << CString(m_key) << m_nIndex;
    } else {
        CString k;
        ar >> m_nListId >> k >> m_nIndex;
        m_key = k;
    }
}

void CListExceptionArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(items_.size()));
        for (auto& e : items_) e->Serialize(ar);
        return;
    }
    // Each entry takes at least 9 bytes: two 32-bit numbers and a length.
    std::uint32_t n = ar.ReadCount(9);
    // Entries are gathered in a local vector and moved in at the end, so an exception halfway
    // leaves items_ as it was.
    std::vector<std::unique_ptr<CListException>> got;
    for (std::uint32_t i = 0; i < n; ++i) {
        auto e = std::make_unique<CListException>();
        e->Serialize(ar);
        got.push_back(std::move(e));
    }
    items_ = std::move(got);
}

bool CListExceptionArray::Contains(int list_id, const std::string& key, int index) const {
    for (auto& e : items_)
        if (e->m_key == key && e->m_nListId == list_id && e->m_nIndex == index) return true;
    return false;
}

void CListExceptionArray::Remove(int list_id, const std::string& key, int index) {
    // Removes all entries that match in the three fields, and does nothing when there are none.
    std::erase_if(items_, [&](auto& e) { return e->m_key == key && e->m_nListId == list_id && e->m_nIndex == index; });
}

void CListExceptionArray::AddUnique(int list_id, const std::string& key, int index) {
    if (!Contains(list_id, key, index)) items_.push_back(std::make_unique<CListException>(list_id, key, index));
}

bool CListExceptionArray::ReadFile(const std::string& path) {
    // Emptied first, so a missing or unreadable file leaves no entries from an earlier read.
    items_.clear();
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    try {
        CArchive ar(std::move(bytes));
        Serialize(ar);
    } catch (const std::exception&) {
        items_.clear();
        return false;
    }
    return true;
}

bool CListExceptionArray::WriteFile(const std::string& path) const {
    CArchive ar;
    // The cast is needed because one Serialize both stores and loads; on the storing path it only
    // reads the entries.
    const_cast<CListExceptionArray*>(this)->Serialize(ar);
    const auto& b = ar.GetBuffer();
    // The data goes to a temporary file that then takes the real name, so a write that fails
    // leaves the previous file untouched.
    std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        if (!f.flush()) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    // The block above has ended and closed the stream by now; Windows can refuse to rename a file
    // that is still open.
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

std::string popups_file(const std::string& folder) {
    return (std::filesystem::path(folder) / "popups.prf").string();
}

// Tests name position by position against the permitted characters; of text only the length
// matters. 1201A00000 passes with any ten-character text, and CODE01 fails on its first letter.
// Shorter codes are tested as far as they go, and two empty strings pass.
bool IsValidWindowCode(const std::string& name, const std::string& text) {
    static const char* const allowed[10] = {"012345678",
                                            "0123456789AB",
                                            "0123456789ABCDEF",
                                            "012345678",
                                            "0123456789ABCDEFGHIJKLMNOPQRST",
                                            "0123456789ABC",
                                            "0123456789",
                                            "0123456789AB",
                                            "01234567",
                                            "012345"};
    // The length test also protects the index into the ten-entry table below.
    if (name.size() > 10 || name.size() != text.size()) return false;
    // A zero character is refused explicitly because strchr would find it as the terminator of the
    // permitted string.
    for (std::size_t i = 0; i < name.size(); ++i)
        if (name[i] == '\0' || !std::strchr(allowed[i], name[i])) return false;
    return true;
}

std::vector<std::string> SplitResourceList(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = text.find(';', start);
        if (p == std::string::npos) break;
        out.push_back(text.substr(start, p - start));
        start = p + 1;
    }
    // Text after the last semicolon counts as an item only if there is some. Thus a;;b; gives a,
    // an empty item and b, and an empty string gives no items.
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

CPopupList::CPopupList() {
    // Owner drawing is what makes DrawItem, and so the colours of the kinds, take effect.
    SetOwnerDraw(true);
    SetItemHeight(8);
}

// Empties the items and the vectors beside them together. The links to other controls stay, with
// the item positions they were given.
void CPopupList::ResetList() {
    ResetContent();
    m_keys.clear();
    m_values.clear();
    m_bitmapIds.clear();
}

void CPopupList::LoadItemsFromResources(unsigned texts, unsigned keys, unsigned values, const std::string& select, int def) {
    ResetList();
    // Loading drops the picture control, and ResetList has cleared its ids, so SetPictureControl
    // has to be called after a load.
    m_nPictureId = 0;
    m_nTextsId = texts;
    std::vector<std::string> t = SplitResourceList(dv::load_string(texts));
    std::vector<std::string> k = SplitResourceList(dv::load_string(keys));
    std::vector<std::string> v;
    if (values) v = SplitResourceList(dv::load_string(values));
    for (auto& s : t) dv::CComboBox::AddString(s);
    // The keys decide how many values there are. Values missing from the resource stay 0 and
    // surplus ones are ignored.
    for (auto& s : k) {
        m_keys.push_back(s);
        m_values.push_back(0);
    }
    if (values)
        for (std::size_t i = 0; i < v.size() && i < m_values.size(); ++i)
            m_values[i] = static_cast<float>(std::strtod(v[i].c_str(), nullptr));
    // The default position is used only when the key leaves nothing selected.
    SelectKey(select);
    if (GetCurSel() < 0) SelectIndex(def);
}

void CPopupList::LoadItems(unsigned texts, unsigned keys, const std::string& select, int def) {
    LoadItemsFromResources(texts, keys, 0, select, def);
}

void CPopupList::LoadItemsSelectInt(unsigned texts, unsigned keys, int select, int def) {
    LoadItems(texts, keys, std::to_string(select), def);
}

void CPopupList::LoadItemsWithValuesSelectInt(unsigned texts, unsigned keys, unsigned values, int select, int def) {
    LoadItemsFromResources(texts, keys, values, std::to_string(select), def);
}

void CPopupList::LoadItemsWithExceptions(unsigned texts, unsigned keys, const std::string& select, int def, int use) {
    LoadItems(texts, keys, select, def);
    if (use) {
        CListExceptionArray hidden;
        // Read from the user's data folder: the program folder is read-only
        // and the customisation dialog writes the user's own choices.
        if (hidden.ReadFile(popups_file(services().UserDataFolder()))) {
            for (int i = 0; i < hidden.GetSize(); ++i) {
                const CListException& e = hidden.GetAt(i);
                // An entry applies only if both the text resource id and m_nExceptionIndex agree,
                // so the latter must be set before loading. Entries for other lists in the same
                // file are passed over.
                if (e.m_nListId == static_cast<int>(texts) && e.m_nIndex == m_nExceptionIndex) RemoveItem(e.m_key);
            }
        }
    }
    // Falls back to the first item, for instance when the selected one has been hidden.
    if (GetCurSel() < 0) SetCurSel(0);
}

void CPopupList::LoadGivenItems(const std::vector<std::string>& texts, const std::vector<std::string>& keys,
                                const std::vector<float>& values, const std::string& select) {
    ResetList();
    m_nPictureId = 0;
    m_nTextsId = 0;
    // Texts and keys are taken in pairs up to the shorter of the two vectors; a missing value
    // becomes 0. There is no default here, so an unknown select key picks nothing.
    for (std::size_t i = 0; i < texts.size() && i < keys.size(); ++i) {
        dv::CComboBox::AddString(texts[i]);
        m_keys.push_back(keys[i]);
        m_values.push_back(i < values.size() ? values[i] : 0.0f);
    }
    SelectKey(select);
}

int CPopupList::InsertItem(int index, const std::string& text, const std::string& key) {
    int i = dv::CComboBox::InsertString(index, text);
    // Uses the position the combo box reports, limited to the end of the keys in case there are
    // fewer keys than items.
    std::size_t at = static_cast<std::size_t>(std::min<int>(i, static_cast<int>(m_keys.size())));
    m_keys.insert(m_keys.begin() + static_cast<long>(at), key);
    m_values.insert(m_values.begin() + static_cast<long>(at), 0.0f);
    // Picture ids are kept in step only when the list has some; the new item gets 0.
    if (at <= m_bitmapIds.size() && !m_bitmapIds.empty()) m_bitmapIds.insert(m_bitmapIds.begin() + static_cast<long>(at), 0u);
    SetItemData(i, kOrdinary);
    return i;
}

void CPopupList::RemoveItem(const std::string& key) {
    // Searches from the end and stops after one removal, so of several items with the same key
    // only the last goes.
    for (int i = static_cast<int>(m_keys.size()) - 1; i >= 0; --i) {
        if (m_keys[static_cast<std::size_t>(i)] != key) continue;
        DeleteString(i);
        m_keys.erase(m_keys.begin() + i);
        if (static_cast<std::size_t>(i) < m_values.size()) m_values.erase(m_values.begin() + i);
        if (static_cast<std::size_t>(i) < m_bitmapIds.size()) m_bitmapIds.erase(m_bitmapIds.begin() + i);
        return;
    }
}

void CPopupList::SetItemKind(int index, int kind) {
    if (index <= GetCount()) SetItemData(index, static_cast<std::uintptr_t>(kind));
}

void CPopupList::AddFavouriteCodes() {
    // Without a code type there is nothing to ask for, so the list stays as it is.
    if (!m_nCodeType) return;
    for (const std::string& e : services().GetFavouriteCodes(m_nCodeType)) {
        // An entry has the form text;key and is split at its first semicolon; one without a
        // semicolon is skipped.
        std::size_t semi = e.find(';');
        if (semi == std::string::npos) continue;
        int i = AddItem(e.substr(0, semi), e.substr(semi + 1));
        SetItemKind(i, kFavourite);
    }
}

void CPopupList::AddLibraryCodes() {
    if (!m_nCodeType) return;
    for (const std::string& e : services().GetLibraryCodes(m_nCodeType)) {
        std::size_t semi = e.find(';');
        if (semi == std::string::npos) continue;
        int i = AddItem(e.substr(0, semi), e.substr(semi + 1));
        SetItemKind(i, kLibrary);
    }
}

// Selects the item with this key if the list has it, and then text is not used. Otherwise an item
// is added, and the first letter of its key decides the kind: F for a favourite, D for a library
// code.
void CPopupList::SelectOrAddCode(const std::string& key, const std::string& text) {
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key) {
            SelectIndex(static_cast<int>(i));
            return;
        }
    int i = AddItem(text, key);
    SelectIndex(i);
    if (!key.empty() && key[0] == 'F') SetItemKind(i, kFavourite);
    if (!key.empty() && key[0] == 'D') SetItemKind(i, kLibrary);
}

// Records the selection in m_nLastSel as well, which SelectKey does not do.
void CPopupList::SelectIndex(int index) { m_nLastSel = SetCurSel(index); }

// An unknown key leaves the selection alone, so callers check GetCurSel afterwards. With duplicate
// keys the first one wins.
void CPopupList::SelectKey(const std::string& key) {
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key) {
            SetCurSel(static_cast<int>(i));
            return;
        }
}

std::string CPopupList::GetSelectedKeyString(int resolve) const {
    int s = GetCurSel();
    // An empty selection, or an item without a key, reads as key 0, so callers cannot tell it from
    // an item whose key really is 0.
    if (s < 0 || m_keys.empty() || s >= static_cast<int>(m_keys.size())) return "0";
    std::string key = m_keys[static_cast<std::size_t>(s)];
    // With resolve set, a favourite's key is replaced by the code name stored under it; if no name
    // is found the key itself is returned.
    if (resolve && key.size() > 1 && key[0] == 'F') {
        std::string name = services().GetFavouriteCodeName(key, m_nCodeType);
        if (!name.empty()) return name;
    }
    return key;
}

// A key that does not start with a number gives 0, the same as no selection.
int CPopupList::GetSelectedKeyInt() const { return std::atoi(GetSelectedKeyString(0).c_str()); }

std::string CPopupList::GetSelectedText() const { return GetCurSel() < 0 ? std::string() : GetLBText(GetCurSel()); }

int CPopupList::GetSelectedKind() const {
    return GetCurSel() < 0 ? 0 : static_cast<int>(GetItemData(GetCurSel()));
}

float CPopupList::GetValue(int index) const {
    return (index >= 0 && index < static_cast<int>(m_values.size())) ? m_values[static_cast<std::size_t>(index)] : 0.0f;
}

void CPopupList::LinkControl(unsigned id, int item_index) {
    // Packs both numbers into 32 bits, the id below and the item above: id 1001 with item 2
    // becomes 0x000203E9. Larger ids or positions would lose their upper bits.
    m_links.push_back((id & 0xFFFFu) | (static_cast<std::uint32_t>(item_index & 0xFFFF) << 16));
}

void CPopupList::LinkControlToUserItem(unsigned id) {
    // Stays -1 if the list has no user-specified item; no selected item has that position, so the
    // control then remains locked. If there are several, the last one is linked.
    int user = -1;
    for (int i = 0; i < GetCount(); ++i)
        if (GetItemData(i) == kUserSpecified) user = i;
    LinkControl(id, user);
}

void CPopupList::UpdateLinkedControls() {
    if (m_links.empty() || !GetParent()) return;
    int sel = GetCurSel();
    for (std::uint32_t link : m_links) {
        unsigned id = link & 0xFFFFu;
        // The cast through a signed 16-bit type turns a stored 0xFFFF back into -1.
        int item = static_cast<std::int16_t>(link >> 16);
        dv::CWnd* c = GetParent()->GetDlgItem(id);
        if (!c) continue;
        auto* ctl = dynamic_cast<dv::CControl*>(c);
        // Buttons and combo boxes are switched with EnableWindow even when m_bUseEnable is off,
        // since the read-only state used below applies to edit boxes.
        bool is_button = ctl && (ctl->GetKind() == dv::ControlKind::Button || ctl->GetKind() == dv::ControlKind::Check ||
                                 ctl->GetKind() == dv::ControlKind::Check3 || ctl->GetKind() == dv::ControlKind::Radio ||
                                 ctl->GetKind() == dv::ControlKind::DefButton);
        bool is_drop = ctl && ctl->GetKind() == dv::ControlKind::Combo;
        auto* edit = dynamic_cast<dv::CEdit*>(c);
        // The control opens only when the selected item is user-specified and is also the one
        // linked to it. Its text is left alone, so the user continues from the value shown.
        if (GetSelectedKind() == kUserSpecified && sel == item) {
            if (m_bUseEnable || is_button || is_drop) c->EnableWindow(true);
            if (edit) edit->SetReadOnly(false);
            continue;
        }
        // A button is left out because setting its window text would overwrite its caption.
        if (!is_button) {
            dv::CWnd* value = m_nValueCtrlId ? GetParent()->GetDlgItem(static_cast<unsigned>(m_nValueCtrlId)) : nullptr;
            // With a value control named, the item's number goes there, so 2.5 appears as 2.500.
            // Otherwise a linked edit box is set to 0, unless m_bKeepValue is on.
            if (m_nValueCtrlId) {
                if (value) value->SetWindowText(dv::format_or_trace("%0.3f", {static_cast<double>(GetValue(sel))}));
            } else if (edit && !m_bKeepValue) {
                edit->SetWindowText("0");
            }
        }
        if (m_bUseEnable || is_button || is_drop) c->EnableWindow(false);
        if (edit) edit->SetReadOnly(true);
    }
}

void CPopupList::SetPictureControl(unsigned id, unsigned bitmap_list) {
    m_nPictureId = static_cast<int>(id);
    // The ids are matched to items by position, so their order in the resource must follow that of
    // the items.
    m_bitmapIds.clear();
    for (auto& s : SplitResourceList(dv::load_string(bitmap_list)))
        m_bitmapIds.push_back(static_cast<unsigned>(std::strtoul(s.c_str(), nullptr, 10)));
}

void CPopupList::UpdatePicture() {
    if (!m_nPictureId || !GetParent()) return;
    auto* pic = dynamic_cast<dv::CStatic*>(GetParent()->GetDlgItem(static_cast<unsigned>(m_nPictureId)));
    int s = GetCurSel();
    // Items beyond the end of the id list have no picture and leave the control unchanged.
    if (!pic || s < 0 || s >= static_cast<int>(m_bitmapIds.size())) return;
    unsigned id = m_bitmapIds[static_cast<std::size_t>(s)];
    // A picture that does not exist leaves the control as it was.
    if (dv::find_picture(id).empty()) return;
    m_shownBitmap = id;
    pic->SetPicture(id);
}

std::string CPopupList::CodeOfItem(int index) const {
    if (index < 0 || index >= GetCount() || index >= static_cast<int>(m_keys.size())) return {};
    const std::string& key = m_keys[static_cast<std::size_t>(index)];
    const int kind = static_cast<int>(GetItemData(index));
    if (kind == kChosenCode) return key;
    // A favourite stands for the code the library holds under it; a library
    // code (layers of its own) has no code the selector can show.
    if (kind == kFavourite && key.size() > 1 && key[0] == 'F') return services().GetFavouriteCodeName(key, m_nCodeType);
    return {};
}

// Opens the selector through services() and puts its result in the list; sel carries the starting
// code in and the choice out. A non-zero edit changes the current item, zero picks a code. Returns
// false if the earlier selection was restored.
bool CPopupList::ChooseCode(int edit) {
    CodeSelection sel;
    sel.code_type = m_nCodeType;
    sel.edit = edit != 0;
    if (edit) {
        std::string key = GetSelectedKeyString(0);
        // A favourite is passed by its reference, while name below gets the code it stands for.
        if (!key.empty() && key[0] == 'F') sel.favourite_ref = key;
        sel.name = GetSelectedKeyString(1);
        sel.text = GetSelectedText();
    } else {
        // Picking opens the selector on the code the list showed: the
        // component's own, selected and shown.
        sel.name = CodeOfItem(GetSelBeforeChoice());
    }
    // OK with nothing changed in the selector keeps the list as Cancel does.
    if (!services().ChooseCode(sel) || sel.unchanged) {
        SelectIndex(GetSelBeforeChoice());
        return false;
    }
    std::string text = sel.text;
    // A text as long as a valid code is taken for a code and replaced by the name, so 2341B10000
    // does not stay beside the new code 1201A00000. A description of another length is kept.
    if (text.empty() || IsValidWindowCode(sel.name, text)) text = sel.name;
    std::string key = sel.favourite_ref.empty() ? sel.name : sel.favourite_ref;
    int kind = sel.favourite_ref.empty() ? kChosenCode : kFavourite;
    int i;
    // The item is replaced in place with the combo's own calls. InsertItem would add a second
    // entry to the parallel vectors; here only the key is overwritten and the item's value stays.
    if (edit && GetCurSel() >= 0) {
        i = GetCurSel();
        DeleteString(i);
        dv::CComboBox::InsertString(i, text);
        m_keys[static_cast<std::size_t>(i)] = key;
    } else {
        i = AddItem(text, key);
    }
    // Set after the insertion, because the replaced item's data went with it.
    SetItemKind(i, kind);
    SelectIndex(i);
    return true;
}

// The linked controls follow the item chosen only once the choice stands:
// the selector cancelled, or a library code refused, leaves the item
// selected before and its fields as they were (a user-specified value
// stays, editable).
bool CPopupList::OnSelEndOk() {
    // Read before the selector runs, so the tests below refer to the item the user picked and not
    // to the one ChooseCode leaves selected.
    const int kind = GetSelectedKind();
    const bool ctrl = dv::GetAsyncKeyState(dv::VK_CONTROL) != 0;
    if (kind == kChooseCode) {
        if (!ChooseCode(0)) return false;
    } else if ((kind == kChosenCode || kind == kFavourite) && ctrl) {
        if (!ChooseCode(1)) return false;
    } else if (kind == kLibrary && ctrl) {
        // Library codes are not edited from the list.
        host::message_box(dv::load_string(2919), "", host::Buttons::Ok, host::Icon::None);
        SelectIndex(GetSelBeforeChoice());
        return false;
    }
    UpdateLinkedControls();
    // Taken after ChooseCode, which may have moved the selection to a new item.
    m_nLastSel = GetCurSel();
    if (m_nPictureId) UpdatePicture();
    return true;
}

void CPopupList::DrawItem(dv::DrawItemStruct& d) {
    // Item -1 stands for no item, and there is no text to fetch for it.
    if (d.item == -1) return;
    d.text = GetLBText(d.item);
    d.back_color = d.selected ? dv::kHighlight : dv::kWindowColor;
    d.text_color = d.selected ? dv::kHighlightText : dv::kWindowText;
    int kind = static_cast<int>(GetItemData(d.item));
    // The kind's colour replaces even the highlight text colour. Grey is tested last, so a
    // disabled list shows favourites and library codes in grey too.
    if (kind == kFavourite) d.text_color = dv::RGB(255, 0, 0);
    if (kind == kLibrary) d.text_color = dv::RGB(0, 0, 255);
    if (d.disabled || kind == kInactive) d.text_color = dv::kGrayText;
    d.rect.right += 1;
    d.rect.bottom += 1;
    d.focus_rect = d.focus;
}

}  // namespace app
