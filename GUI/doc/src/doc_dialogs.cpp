// The house document's dialogs and the pieces of a path.
#include "rt/std_common.h"

#include "doc/doc_dialogs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "doc/doc_env.h"
#include "docview/format.h"
#include "doc/house_doc.h"
#include "model/opening_data.h"
#include "rt/host.h"

namespace {
// Backs three dialogs and the helper that cuts a path into pieces. The orientation dialog keeps a
// table of eight new facings, one per list row; clicks, keys and the popup edit that table, and
// the house's windows are touched only when OK accepts it. The weather dialog offers files found
// under the program folder, using the path pieces to build its search patterns. The two-house
// dialog fills two boxes and two parallel lists in one pass, so a box index also picks the path
// and the document.
std::vector<std::string> split_list(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < s.size()) {
        const std::size_t sep = s.find(';', start);
        if (sep == std::string::npos) {
            out.push_back(s.substr(start));
            break;
        }
        // An empty part between two separators is kept, so positions stay aligned: "A;;B" gives
        // three parts. A trailing separator adds none: "A;B;" gives two.
        out.push_back(s.substr(start, sep - start));
        start = sep + 1;
    }
    return out;
}
// The orientation names and their keys (list 6449/6450).
std::string orientation_name(int key) {
    // Name and key are paired by position in the two lists. A key without a match comes back as
    // its number in text, so a row still shows something.
    const auto names = split_list(DocString(6449)), keys = split_list(DocString(6450));
    for (std::size_t i = 0; i < keys.size() && i < names.size(); ++i)
        if (std::atoi(keys[i].c_str()) == key) return names[i];
    return std::to_string(key);
}
constexpr unsigned VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_UP = 0x26, VK_DOWN = 0x28;
}  // namespace

// ---------------------------------------------------------------------------
// Window orientations

bool CBeforeAfterListDlg::IsValidMapping(const int mapping[8]) {
    // Accepts only a permutation of 1 to 8. Eight values, all in range and none repeated, must use
    // each orientation once. The range test stands before seen[] is indexed and keeps that index
    // within the array.
    bool seen[9] = {};
    for (int k = 0; k < 8; ++k) {
        if (mapping[k] < 1 || mapping[k] > 8 || seen[mapping[k]]) return false;
        seen[mapping[k]] = true;
    }
    return true;
}

// mapping[i] is the new facing for windows that now face i + 1. Each window is read and written
// once, so a swap does not chain: with mapping[0] = 3 and mapping[2] = 1, a window facing 1 ends
// at 3 and stays there. Returns true only if some facing really changed.
bool CBeforeAfterListDlg::ApplyMapping(CHouseDoc& doc, const int mapping[8]) {
    bool changed = false;
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeWindow) continue;
        auto* w = ob->GetDataAs<CWindowData>();
        // Facings outside 1 to 8 have no slot in the table and keep their value.
        if (!w || w->m_facing < 1 || w->m_facing > 8) continue;
        const int to = mapping[w->m_facing - 1];
        if (to != w->m_facing) {
            w->m_facing = static_cast<std::int16_t>(to);
            changed = true;
        }
    }
    return changed;
}

// Slot i holds the total for facing i + 1, with a record's area multiplied by its window count:
// two windows of area 1.5 facing 3 add 3.0 to areas[2]. Deleted objects and facings outside 1 to 8
// are left out.
std::vector<double> CBeforeAfterListDlg::AreasByOrientation(CHouseDoc& doc) {
    std::vector<double> areas(8, 0.0);
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeWindow) continue;
        auto* w = ob->GetDataAs<CWindowData>();
        if (!w || w->m_facing < 1 || w->m_facing > 8) continue;
        areas[static_cast<std::size_t>(w->m_facing - 1)] += static_cast<double>(w->m_count) * w->m_area;
    }
    return areas;
}

// Column 0 is the present orientation, column 1 the chosen one and column 2 the window area;
// Refresh writes to them by these numbers.
void CBeforeAfterListDlg::InsertOrientationColumns(dv::CListCtrl& list) {
    list.InsertColumn(0, DocString(7801), dv::CListCtrl::LVCFMT_LEFT, 70);
    list.InsertColumn(1, DocString(7802), dv::CListCtrl::LVCFMT_LEFT, 70);
    list.InsertColumn(2, DocString(7803), dv::CListCtrl::LVCFMT_RIGHT, 55);
}

bool CBeforeAfterListDlg::OnInitDialog() {
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_popup.SubclassDlgItem(IDC_POPUP, this);
    dv::CDialog::OnInitDialog();
    m_list.m_bShowSelAlways = true;
    // The table starts as the identity, so pressing OK without a change passes the check and
    // leaves the windows as they are.
    for (int k = 0; k < 8; ++k) m_mapping[k] = k + 1;
    m_popup.ResetContent();
    const auto names = split_list(DocString(6449)), keys = split_list(DocString(6450));
    for (std::size_t i = 0; i < keys.size() && i < names.size(); ++i) {
        // Key 0 is not offered, because IsValidMapping takes only 1 to 8. The key travels as item
        // data, so popup positions need not equal keys.
        if (keys[i] == "0") continue;
        const int at = m_popup.AddString(names[i]);
        m_popup.SetItemData(at, static_cast<std::uintptr_t>(std::atoi(keys[i].c_str())));
    }
    m_popup.SetCurSel(0);
    // Nothing to turn until a row is chosen.
    m_popup.EnableWindow(false);
    // The columns must exist before Refresh inserts rows and fills columns 1 and 2.
    InsertOrientationColumns(m_list);
    Refresh();
    return true;
}

// Returns the first selected row, or -1 when there is none; callers use the sign to tell the two
// apart.
int CBeforeAfterListDlg::SelectedRow() const {
    for (int r = 0; r < m_list.GetItemCount(); ++r)
        if (m_list.GetItemState(r, dv::CListCtrl::LVIS_SELECTED)) return r;
    return -1;
}

void CBeforeAfterListDlg::Refresh() {
    // Rows and areas are filled once, while the list is empty; later calls rewrite only the chosen
    // orientation.
    if (m_list.GetItemCount() == 0) {
        const std::vector<double> areas = m_pDoc ? AreasByOrientation(*m_pDoc) : std::vector<double>(8, 0.0);
        // Each row is inserted at the top, so counting down from 8 leaves orientation 1 in row 0.
        // Row r therefore stands for facing r + 1, which the index into m_mapping relies on.
        for (int o = 8; o >= 1; --o) {
            m_list.InsertItem(0, orientation_name(o));
            m_list.SetItemText(0, 2, dv::number_text("%.2f", areas[static_cast<std::size_t>(o - 1)]));
        }
    }
    for (int r = 0; r < m_list.GetItemCount() && r < 8; ++r) m_list.SetItemText(r, 1, orientation_name(m_mapping[r]));
    const int sel = SelectedRow();
    if (sel >= 0) m_list.SetItemState(sel, dv::CListCtrl::LVIS_SELECTED, dv::CListCtrl::LVIS_SELECTED);
}

// Finds the popup entry by its key, not its position. If no entry carries the row's key, the popup
// keeps its selection.
void CBeforeAfterListDlg::showRowMapping(int row) {
    for (int i = 0; i < m_popup.GetCount(); ++i)
        if (static_cast<int>(m_popup.GetItemData(i)) == m_mapping[row]) m_popup.SetCurSel(i);
}

void CBeforeAfterListDlg::ClickRow(int row) {
    if (row >= 0 && row < m_list.GetItemCount()) {
        // ClickItem can send an item-changed notification; the flag makes OnChildNotify ignore it,
        // and onRowChanged runs once below, after the click is complete. A row out of range skips
        // the click but still brings the popup in line with the selection.
        m_inClick = true;
        m_list.ClickItem(row);
        m_inClick = false;
    }
    onRowChanged();
}

void CBeforeAfterListDlg::onRowChanged() {
    const int sel = SelectedRow();
    // The popup is usable only while a row is selected, since ChooseOrientation needs a row to
    // write to.
    m_popup.EnableWindow(sel >= 0);
    if (sel >= 0) showRowMapping(sel);
}

void CBeforeAfterListDlg::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child ? child->GetDlgCtrlID() : 0;
    if (id == IDC_LIST && code == dv::NM_LIST_ITEMCHANGED) {
        if (!m_inClick) onRowChanged();
        return;
    }
    if (id == IDC_POPUP && code == dv::CBN_SELENDOK) {
        const int at = m_popup.GetCurSel();
        if (at >= 0) ChooseOrientation(static_cast<int>(m_popup.GetItemData(at)));
        return;
    }
    dv::CDialog::OnChildNotify(child, code);
}

void CBeforeAfterListDlg::OnListKey(unsigned key) {
    const int last = m_list.GetItemCount() - 1;
    if (last < 0) return;
    // With no selection row is -1, and the limits below turn both Up and Down into row 0. At
    // either end of the list the arrows stay put.
    int row = SelectedRow();
    switch (key) {
        case VK_PRIOR:
        case VK_HOME: row = 0; break;
        case VK_NEXT:
        case VK_END: row = last; break;
        case VK_UP: row = std::max(0, row - 1); break;
        case VK_DOWN: row = std::min(last, row + 1); break;
        default: return;
    }
    ClickRow(row);
}

void CBeforeAfterListDlg::ChooseOrientation(int key) {
    const int sel = SelectedRow();
    if (sel < 0 || sel >= 8) return;
    // Duplicates are allowed while editing, as a swap passes through one: after row 0 becomes 3,
    // row 2 still holds 3 until it is changed too. OnOK does the check.
    m_mapping[sel] = key;
    Refresh();
}

void CBeforeAfterListDlg::OnOK() {
    if (!IsValidMapping(m_mapping)) {
        host::message_box(DocString(2892), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        // An invalid table leaves the dialog open with the choices intact.
        return;
    }
    // The document is marked as modified only when ApplyMapping changed a window.
    if (m_pDoc && ApplyMapping(*m_pDoc, m_mapping)) m_pDoc->SetModifiedFlag(true);
    EndDialog(host::IDOK);
}

// ---------------------------------------------------------------------------
// Weather library

std::vector<std::string> CWeatherDirDlg::CandidateFiles(const std::string& missingPath,
                                                         const std::string& programFolder) {
    // Searches from narrow to wide and stops at the first step that finds something: the missing
    // file's own name, then its extension, then "*.dir". The name comes back in capitals, which
    // does no harm because FindFilesUnder ignores case.
    const CPathParts parts(missingPath);
    std::vector<std::string> found;
    if (!parts.GetFileName().empty()) found = FindFilesUnder(programFolder, parts.GetFileName());
    if (found.empty() && !parts.GetExtension().empty()) {
        std::string pattern(1, '*');
        pattern += parts.GetExtension();
        found = FindFilesUnder(programFolder, pattern);
    }
    if (found.empty()) found = FindFilesUnder(programFolder, "*.dir");
    return found;
}

bool CWeatherDirDlg::OnInitDialog() {
    m_files.SubclassDlgItem(IDC_FILES, this);
    dv::CDialog::OnInitDialog();
    SetDlgItemText(IDC_MISSING, m_missingPath);
    m_files.ResetContent();
    for (const std::string& f : CandidateFiles(m_missingPath, CurrentDocSettings().programFolder)) m_files.AddString(f);
    if (m_files.GetCount() > 0) m_files.SetCurSel(0);
    return true;
}

void CWeatherDirDlg::OnOK() {
    const int sel = m_files.GetCurSel();
    // With nothing selected m_selectedFile keeps its earlier value, yet the dialog still ends with
    // OK.
    if (sel >= 0) m_selectedFile = m_files.GetText(sel);
    EndDialog(host::IDOK);
}

// ---------------------------------------------------------------------------
// Two houses for a pair of reports

bool CUpgradeSelectDlg::OnInitDialog() {
    m_first.SubclassDlgItem(IDC_FIRST, this);
    m_second.SubclassDlgItem(IDC_SECOND, this);
    dv::CDialog::OnInitDialog();
    m_first.ResetContent();
    m_second.ResetContent();
    m_paths.clear();
    m_docs.clear();
    std::string last;
    for (CHouseDoc* d : OpenHouseDocuments()) {
        // The rating modes: the older (2) and the new rating (5).
        if (d->m_programMode != 2 && d->m_programMode != 5) continue;
        std::string text = d->GetTitle();
        if (!d->GetPathName().empty()) text += " (" + d->GetPathName() + ")";
        m_first.AddString(text);
        m_second.AddString(text);
        // Both boxes and both lists grow together, so entry i means the same house in all four;
        // OnOK depends on that. A house left out above must be left out of all of them.
        m_paths.push_back(d->GetPathName());
        m_docs.push_back(d);
        last = text;
    }
    // Both boxes start on the house opened last.
    if (!m_docs.empty()) {
        m_first.SetCurSel(m_first.GetCount() - 1);
        m_second.SetCurSel(m_second.GetCount() - 1);
    }
    return true;
}

void CUpgradeSelectDlg::OnOK() {
    // The selections are read before the dialog ends, while the boxes can still be asked.
    const int a = m_first.GetCurSel(), b = m_second.GetCurSel();
    EndDialog(host::IDOK);
    // An empty combo box picks nothing.
    if (a >= 0 && static_cast<std::size_t>(a) < m_docs.size()) {
        m_firstPath = m_paths[static_cast<std::size_t>(a)];
        m_pFirstDoc = m_docs[static_cast<std::size_t>(a)];
    }
    if (b >= 0 && static_cast<std::size_t>(b) < m_docs.size()) {
        m_secondPath = m_paths[static_cast<std::size_t>(b)];
        m_pSecondDoc = m_docs[static_cast<std::size_t>(b)];
    }
}

// ---------------------------------------------------------------------------
// Path pieces

void CPathParts::split(std::string& drive, std::string& dir, std::string& name, std::string& ext) const {
    std::string rest = m_path;
    drive.clear();
    if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        drive = rest.substr(0, 2);
        rest = rest.substr(2);
    }
    // Either slash ends the directory, which keeps its last slash. The file part is cut off before
    // the dot is looked for, so a dot in a folder name is not taken for an extension.
    const std::size_t slash = rest.find_last_of("\\/");
    dir = slash == std::string::npos ? std::string() : rest.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? rest : rest.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    name = dot == std::string::npos ? file : file.substr(0, dot);
    ext = dot == std::string::npos ? std::string() : file.substr(dot);
}

namespace {
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

// Drive and directory keep their case and closing slash, so a file name can be appended directly;
// the three getters below return capitals.
std::string CPathParts::GetDirectory() const {
    std::string d, f, n, e;
    split(d, f, n, e);
    return d + f;
}
std::string CPathParts::GetFileTitle() const {
    std::string d, f, n, e;
    split(d, f, n, e);
    return upper(n);
}
std::string CPathParts::GetExtension() const {
    std::string d, f, n, e;
    split(d, f, n, e);
    return upper(e);
}
std::string CPathParts::GetFileName() const {
    std::string d, f, n, e;
    split(d, f, n, e);
    return upper(n + e);
}
