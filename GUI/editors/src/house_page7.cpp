/*
 * Lists the codes of a house beside their state in the code library and copies them into that
 * library. Row numbers in the list are also indexes into the document's m_codes, which copyRow
 * relies on. A copy first checks that the library is not open in the program, reads it whole,
 * changes it in memory through copyRow and then saves it. Copying also gives the house's own code
 * a new number, and if needed a new name, so that house and library agree. These changes happen on
 * the button click and do not wait for Apply.
 */
#include "rt/std_common.h"

#include "editors/house_page7.h"

#include <cstdio>

#include "doc/house_doc.h"
#include "editors/editors_env.h"
#include "editor_util.h"
#include "records/code_doc.h"
#include "records/library_doc.h"
#include "model/house_data.h"
#include "rt/host.h"

using namespace editors;

namespace {
constexpr unsigned kImageUser = 262, kImageFavourite = 261;
}

CHousePage7::CHousePage7(CHouseData* record) : app::CEditorPage(IDD, 0), m_pData(record) {}

const unsigned* CHousePage7::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

// Several code types share one text; a type not listed here shows an empty cell.
CString CHousePage7::TypeText(int type) {
    switch (type) {
        case 1:
        case 14: return Text(2397);
        case 2:
        case 15:
        case 17:
        case 19: return Text(2395);
        case 3: return Text(2394);
        case 5:
        case 16:
        case 18: return Text(2398);
        case 13: return Text(2406);
        default: return CString();
    }
}

std::string CHousePage7::LibraryState(const CCodeEditDoc& lib, const CCodeEditData& code) {
    // Any library code of that name counts, the one of the same number too.
    const bool named = !lib.m_codes.IsNameUnique(code.m_name, -1);
    // The letter tells whether the name is in the library, and the star that name and number
    // disagree. A house code whose name the library has, but whose number is free there, gives
    // "Y*"; a new name on a number already used gives "N*".
    const bool numbered = !lib.m_codes.IsCodeFree(code.m_kind, code.m_codeNumber, code.m_codeType);
    if (named) return numbered ? "Y" : "Y*";
    return numbered ? "N*" : "N";
}

bool CHousePage7::OnInitDialog() {
    app::CEditorPage::OnInitDialog();
    if (!m_pData) m_pData = SelectedHouseData(GetDocument());
    if (auto* list = Item<dv::CListCtrl>(IDC_LIST)) {
        list->m_bShowSelAlways = true;
        list->InsertColumn(0, Text(2424), dv::CListCtrl::LVCFMT_LEFT, 150);
        list->InsertColumn(1, Text(2400), dv::CListCtrl::LVCFMT_LEFT, 75);
        list->InsertColumn(2, Text(2423), dv::CListCtrl::LVCFMT_LEFT, 187);
        list->InsertColumn(3, "Lib", dv::CListCtrl::LVCFMT_LEFT, 30);
    }
    FillCodeList();
    UpdateButtons();
    return true;
}

bool CHousePage7::OnApply() {
    app::CEditorPage::OnApply();
    return !IsLastPageOfSheet(this);
}

void CHousePage7::FillCodeList() {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    auto* list = Item<dv::CListCtrl>(IDC_LIST);
    if (!doc || !list) return;
    // Runs before the loop so that the list is built from the codes the document holds after this
    // step.
    doc->EmbedCodes();
    CCodeEditDoc lib;
    // A library that cannot be read shows every code as missing.
    code_library_steps().load(lib, editor_env().codeLibraryPath());
    list->DeleteAllItems();
    for (int i = 0; i < doc->m_codes.GetSize(); ++i) {
        const CCodeEditData& code = *doc->m_codes.GetAt(i);
        // The row is inserted at its index in m_codes, so the list must keep this order.
        list->InsertItem(i, code.m_name, code.m_kind == 1 ? 1 : 0);
        list->SetItemText(i, 1, TypeText(code.m_codeType));
        list->SetItemText(i, 2, code.m_description);
        list->SetItemText(i, 3, LibraryState(lib, code));
    }
    (void)kImageUser;
    (void)kImageFavourite;
}

// Returns the first selected row, or -1 without a list or a selection.
int CHousePage7::selectedRow() const {
    auto* list = Item<dv::CListCtrl>(IDC_LIST);
    if (!list) return -1;
    for (int r = 0; r < list->GetItemCount(); ++r)
        if (list->GetItemState(r, dv::CListCtrl::LVIS_SELECTED)) return r;
    return -1;
}

void CHousePage7::UpdateButtons() {
    auto* list = Item<dv::CListCtrl>(IDC_LIST);
    const bool selected = selectedRow() >= 0;
    if (dv::CWnd* b = GetDlgItem(IDC_COPY)) b->EnableWindow(selected);
    // Copying all needs rows but no selection.
    if (dv::CWnd* b = GetDlgItem(IDC_COPY_ALL)) b->EnableWindow(selected || (list && list->GetItemCount() > 0));
}

// Cuts after the last slash of either kind: "libs/a.cod" gives "a.cod", and a bare name is
// returned whole.
std::string CHousePage7::libraryFileName() const {
    const std::string path = editor_env().codeLibraryPath();
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returning true makes both copy commands stop before they read the library, since they would end
// by rewriting a file that is also open as a document.
bool CHousePage7::libraryOpenElsewhere() const {
    if (!editor_env().isDocumentOpen(editor_env().codeLibraryPath())) return false;
    ShowMessage(Text(106));
    return true;
}

bool CHousePage7::readLibrary(CCodeEditDoc& lib) const {
    const std::string path = editor_env().codeLibraryPath();
    if (path.empty()) {
        ShowMessage(FailedToOpenText(path));
        return false;
    }
    // The library's reader reports its own failure.
    return code_library_steps().load(lib, path);
}

// Adds one house code to the in-memory library under the library's next number; saving is left to
// the caller. It returns false for a bad row or a declined rename, in both cases before the house
// or the library is changed.
bool CHousePage7::copyRow(CCodeEditDoc& lib, int row) {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    auto* list = Item<dv::CListCtrl>(IDC_LIST);
    if (!doc || !list || row < 0 || row >= doc->m_codes.GetSize()) return false;
    CCodeEditData& code = *doc->m_codes.GetAt(row);
    // Kept because fixReference needs the old number after the code has received its new one.
    const int oldNumber = code.m_codeNumber;
    const CString oldName = code.m_name;
    const int newNumber = lib.m_nextCode;
    char ref[16];
    // The new reference is a kind letter and the number: kind 1 with number 12 gives "F12", any
    // other kind "D12".
    std::snprintf(ref, sizeof ref, "%c%d", code.m_kind == 1 ? 'F' : 'D', newNumber);
    CString newName = oldName;
    // Only the name search moves on past taken names. With next number 12 and "Code12" in use, the
    // code is named "Code13" but still gets number 12.
    if (!lib.m_codes.IsNameUnique(oldName, -1)) {
        // "Code" and the new number, or the next number free as a name.
        for (int n = newNumber;; ++n) {
            char name[24];
            std::snprintf(name, sizeof name, "Code%d", n);
            if (lib.m_codes.IsNameUnique(name, -1)) {
                newName = name;
                break;
            }
        }
        if (ShowMessage(FillStrings(Text(2791), {std::string(oldName), std::string(newName)}), 2) != host::IDYES)
            return false;
        list->SetItemText(row, 0, newName);
    }
    // Advancing the counter gives the next row copied into the same library its own number.
    lib.m_nextCode = static_cast<std::int16_t>(newNumber + 1);
    code.m_codeNumber = static_cast<std::int16_t>(newNumber);
    code.m_name = newName;
    // The library gets a separate object, made after the renumbering so that it carries the new
    // number and name.
    lib.m_codes.Add(new CCodeEditData(code));
    code_library_steps().fixReference(*doc, code, oldNumber, CString(ref));
    // The house's code numbers and references changed.
    doc->SetModifiedFlag(true);
    return true;
}

void CHousePage7::OnCopySelectedCode() {
    if (libraryOpenElsewhere()) return;
    const int row = selectedRow();
    if (row < 0) return;
    CCodeEditDoc lib;
    if (!readLibrary(lib)) return;
    if (!copyRow(lib, row)) return;
    if (!code_library_steps().save(lib, editor_env().codeLibraryPath())) return;
    auto* list = Item<dv::CListCtrl>(IDC_LIST);
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    // Name and number are now both in the library, which is the "Y" state. The message below reads
    // the name from the document because copyRow may have changed it.
    list->SetItemText(row, 3, "Y");
    ShowMessage(FillStrings(Text(2916), {libraryFileName(), std::string(doc->m_codes.GetAt(row)->m_name)}));
}

void CHousePage7::OnCopyMissingCodes() {
    if (ShowMessage(FillStrings(Text(2918), {libraryFileName()}), 1) != host::IDOK) return;
    if (libraryOpenElsewhere()) return;
    CCodeEditDoc lib;
    if (!readLibrary(lib)) return;
    auto* list = Item<dv::CListCtrl>(IDC_LIST);
    int copied = 0;
    for (int r = 0; list && r < list->GetItemCount(); ++r) {
        // Only a plain "N" qualifies; "N*" and "Y*" rows are left to the single copy command.
        if (list->GetItemText(r, 3) != "N") continue;
        // A declined rename skips this row and the rest go on. Codes added earlier in the loop
        // count too: of two house codes with the same name, the second one asks for a new name.
        if (!copyRow(lib, r)) continue;
        list->SetItemText(r, 3, "Y");
        ++copied;
    }
    // Nothing copied: the library file stays as it was.
    if (copied > 0 && !code_library_steps().save(lib, editor_env().codeLibraryPath())) return;
    // The first pass puts a literal "%d" into the text so that the second pass has a place for the
    // count.
    ShowMessage(FillNumbers(FillStrings(Text(2917), {"%d", libraryFileName()}), {double(copied)}));
}

void CHousePage7::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child->GetDlgCtrlID();
    if (id == IDC_LIST && code == dv::NM_LIST_ITEMCHANGED) return UpdateButtons();
    if (code == dv::BN_CLICKED && id == IDC_COPY) return OnCopySelectedCode();
    if (code == dv::BN_CLICKED && id == IDC_COPY_ALL) return OnCopyMissingCodes();
    app::CEditorPage::OnChildNotify(child, code);
}
