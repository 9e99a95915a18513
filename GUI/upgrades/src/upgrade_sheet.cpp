#include "rt/std_common.h"

#include "upgrades/upgrade_sheet.h"

#include <cstdio>

#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "records/report_text_doc.h"
#include "rt/host.h"

namespace upgrades {

namespace {
const unsigned kNoHelp[] = {0, 0};

bool has(CHouseDoc* d, int type, int windowType = -1) {
    return d && d->m_upgrades.HasUpgradeOfType(type, windowType);
}

// Whether the kind's check box may be used (without the kind-5 part of the
// window kinds).
bool kind_available(CHouseDoc* d, int kind) {
    switch (kind) {
        case 0: return has(d, 14);
        case 1: return has(d, 1);
        case 2: return has(d, 2);
        case 3: return has(d, 6) || has(d, 19);
        case 4: return has(d, 5);
        case 5: return has(d, 3, -1);
        case 6: return has(d, 9);
        case 7: return has(d, 4);
        case 8: return has(d, 11);
        case 9: return has(d, 12);
        case 10: return has(d, 10);
        case 11: return has(d, 11);
        case 12: return has(d, 7);
        case 21: return has(d, 20);
        case 22: return has(d, 23);
        default: return kind >= 13 && kind <= 20 && has(d, 3, kind - 12);
    }
}

ReportTextLibrarySteps default_library_steps() {
    ReportTextLibrarySteps s;
    s.libraryPath = [] { return std::string(); };
    s.isOpenInWindow = [](const std::string&) { return false; };
    return s;
}

std::string load(unsigned id) { return dv::load_string(id); }
}  // namespace

ReportTextLibrarySteps& report_text_library_steps() {
    static ReportTextLibrarySteps s = default_library_steps();
    return s;
}
void reset_report_text_library_steps() { report_text_library_steps() = default_library_steps(); }

// ------------------------------------------------------------ options page
const unsigned CEnUpgrOptionsPage::kCheckIds[23] = {1008, 1009, 1010, 1011, 1012, 1013, 1018, 1019,
                                                    1020, 1021, 1022, 1023, 1024, 1014, 1015, 1016,
                                                    1017, 1025, 1026, 1027, 1028, 1029, 1030};
const unsigned CEnUpgrOptionsPage::kCostIds[23] = {1482, 1483, 1484, 1485, 1486, 1502, 1487, 1492,
                                                   1493, 1494, 1495, 1496, 1497, 1488, 1489, 1490,
                                                   1491, 1498, 1499, 1500, 1501, 1503, 1504};

const unsigned* CEnUpgrOptionsPage::GetHelpIds() const { return kNoHelp; }

CHouseDoc* CEnUpgrOptionsPage::GetHouseDoc() const { return dynamic_cast<CHouseDoc*>(GetDocument()); }

bool CEnUpgrOptionsPage::OnInitDialog() {
    for (int k = 0; k < 23; ++k) m_cost[k].SubclassDlgItem(kCostIds[k], this);
    app::CEditorPage::OnInitDialog();
    for (auto& c : m_cost) c.SetDecimals(2);
    LoadFromDocument();
    return true;
}

bool CEnUpgrOptionsPage::DestroyWindow() {
    if (IsWindow()) SaveToDocument();
    return app::CEditorPage::DestroyWindow();
}

bool CEnUpgrOptionsPage::OnSetActive() {
    if (!m_loaded) LoadFromDocument();
    return true;
}

void CEnUpgrOptionsPage::LoadFromDocument() {
    CHouseDoc* d = GetHouseDoc();
    if (!d || !IsWindow()) return;
    m_loaded = true;
    m_loading = true;
    for (int k = 0; k < 23; ++k) {
        CheckDlgButton(kCheckIds[k], d->m_upgradeData.IsUpgradeSelected(k) ? 1 : 0);
        m_cost[k].SetValue(static_cast<float>(d->m_upgradeData.GetUpgradeCost(k)));
    }
    CheckDlgButton(IDC_INDIVIDUALLY, d->m_upgradeData.m_analyseIndividually ? 1 : 0);
    m_loading = false;
    UpdateControlStates();
}

void CEnUpgrOptionsPage::SaveToDocument() {
    CHouseDoc* d = GetHouseDoc();
    // A page that never showed the document's values has nothing to write.
    if (!d || !IsWindow() || m_loading || !m_loaded) return;
    for (int k = 0; k < 23; ++k) {
        d->m_upgradeData.SetUpgradeSelected(k, IsDlgButtonChecked(kCheckIds[k]) ? 1 : 0);
        d->m_upgradeData.SetUpgradeCost(k, static_cast<double>(m_cost[k].GetValue()));
    }
    d->m_upgradeData.m_analyseIndividually = IsDlgButtonChecked(IDC_INDIVIDUALLY) ? 1 : 0;
    d->SetModifiedFlag(true);
}

void CEnUpgrOptionsPage::UpdateControlStates() {
    CHouseDoc* d = GetHouseDoc();
    for (int k = 0; k <= 22; ++k) {
        if (k >= 13 && k <= 20) continue;
        if (dv::CWnd* c = GetDlgItem(kCheckIds[k])) c->EnableWindow(kind_available(d, k));
    }
    const bool windows = IsDlgButtonChecked(kCheckIds[5]) != 0;
    if (!windows)
        for (int k = 13; k <= 20; ++k) CheckDlgButton(kCheckIds[k], 0);
    for (int k = 13; k <= 20; ++k)
        if (dv::CWnd* c = GetDlgItem(kCheckIds[k])) c->EnableWindow(windows && kind_available(d, k));
    // A cost is open while its kind is available and checked; the windows'
    // cost (a read-only sum of the window types') follows its box the same way.
    for (int k = 0; k <= 22; ++k)
        m_cost[k].EnableWindow(kind_available(d, k) && IsDlgButtonChecked(kCheckIds[k]) != 0);
}

void CEnUpgrOptionsPage::RecomputeWindowCost() {
    float x = 0;
    for (int k = 13; k <= 20; ++k)
        if (IsDlgButtonChecked(kCheckIds[k])) x += m_cost[k].GetValue();
    m_cost[5].SetValue(x);
    SaveToDocument();
}

void CEnUpgrOptionsPage::RunAnalysis() {
    if (CHouseDoc* d = GetHouseDoc()) d->DoEnergyAnalysis();
}

void CEnUpgrOptionsPage::OnButton(unsigned id) {
    if (id == IDC_ANALYSE) {
        RunAnalysis();
        return;
    }
    for (unsigned c : kCheckIds)
        if (c == id) {
            UpdateControlStates();
            RecomputeWindowCost();
            return;
        }
}

void CEnUpgrOptionsPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child && code == dv::EN_KILLFOCUS && !m_loading) {
        const unsigned id = child->GetDlgCtrlID();
        for (unsigned c : kCostIds)
            if (c == id && id != IDC_WINDOW_COST) {
                RecomputeWindowCost();
                return;
            }
    }
    app::CEditorPage::OnChildNotify(child, code);
}

void CEnUpgrOptionsPage::OnDocumentUpdate(dv::CView*, long hint, void*) {
    if (!IsWindow()) return;
    if (hint == HINT_RELOAD) LoadFromDocument();
    else if (hint == HINT_COMMIT_EDITS) SaveToDocument();
}

// ------------------------------------------------------------ report texts
const unsigned* CEnUpgRptTextPage::GetHelpIds() const { return kNoHelp; }

CHouseDoc* CEnUpgRptTextPage::GetHouseDoc() const { return dynamic_cast<CHouseDoc*>(GetDocument()); }

int CEnUpgRptTextPage::CategoryOfKind(int itemData) {
    switch (itemData) {
        case 1: return 1;
        case 2: return 0;
        case 3: return 5;
        case 4: return 2;
        case 5: return 3;
        case 6: return 7;
        case 7: return 4;
        case 9: return 6;
        default: return 0;
    }
}

void CEnUpgRptTextPage::LookupStandardText(int category, std::string& title, std::string& text) {
    const std::string path = report_text_library_steps().libraryPath();
    if (path.empty()) return;
    CReportTextDoc lib;
    {
        // A library that cannot be read gives no standard text; the page
        // does not report it at every lookup.
        host::ScopedScript quiet;
        if (!lib.LoadLibraryFile(path)) return;
    }
    if (category < 0 || category >= lib.choices.GetSize()) return;
    const auto id = static_cast<std::int32_t>(lib.choices.GetAt(category));
    for (int i = 0; i < lib.records.GetSize(); ++i) {
        const CReportTextData* r = lib.records.GetAt(i);
        if (r->id == id) {
            title = std::string(r->title);
            text = std::string(r->text);
            return;
        }
    }
}

bool CEnUpgRptTextPage::OnInitDialog() {
    m_list.SubclassDlgItem(IDC_LIST, this);
    app::CEditorPage::OnInitDialog();
    m_list.m_bShowSelAlways = true;
    m_list.InsertColumn(0, load(2431), dv::CListCtrl::LVCFMT_LEFT, 80);
    m_list.InsertColumn(1, load(2432), dv::CListCtrl::LVCFMT_LEFT, 80);
    m_list.InsertColumn(2, load(2433), dv::CListCtrl::LVCFMT_LEFT, 150);
    m_list.InsertColumn(3, load(2423), dv::CListCtrl::LVCFMT_LEFT, 300);
    FillList();
    showFields();
    UpdateButtons();
    return true;
}

bool CEnUpgRptTextPage::OnSetActive() {
    FillList();
    UpdateButtons();
    return true;
}

CUpgrade* CEnUpgRptTextPage::ItemOfRow(int row) const {
    CHouseDoc* d = GetHouseDoc();
    if (!d || row < 0 || row >= m_list.GetItemCount()) return nullptr;
    const int data = static_cast<int>(m_list.GetItemData(row));
    if (data >= 1000) {
        const int i = data - 1000;
        return i < d->m_upgradeData.GetExtraUpgradeCount() ? d->m_upgradeData.GetExtraUpgrade(i) : nullptr;
    }
    return data >= 0 && data <= 22 ? d->m_upgradeData.GetUpgrade(data) : nullptr;
}

int CEnUpgRptTextPage::SelectedRow() const {
    for (int r = 0; r < m_list.GetItemCount(); ++r)
        if (m_list.GetItemState(r, dv::CListCtrl::LVIS_SELECTED)) return r;
    return -1;
}

void CEnUpgRptTextPage::AddRow(int category, int itemId, CUpgrade* item) {
    static const std::pair<int, unsigned> labels[] = {{1, 3112}, {0, 3111}, {5, 3116}, {2, 3113}, {3, 3114},
                                                      {7, 3117}, {4, 3115}, {6, 3118}, {8, 3108}};
    unsigned label = 0;
    for (auto& l : labels)
        if (l.first == category) label = l.second;
    const int row = m_list.InsertItem(m_list.GetItemCount(), load(label));
    std::string title = std::string(item->m_title), text = std::string(item->m_text);
    if (item->m_useStandardText) LookupStandardText(category, title, text);
    m_list.SetItemText(row, 1, load(item->m_useStandardText ? 3109 : 3110));
    m_list.SetItemText(row, 2, title);
    m_list.SetItemText(row, 3, text);
    m_list.SetItemData(row, static_cast<std::uintptr_t>(itemId));
}

void CEnUpgRptTextPage::FillList() {
    m_list.DeleteAllItems();
    CHouseDoc* d = GetHouseDoc();
    if (d) {
        CEnergyUpgradeData& u = d->m_upgradeData;
        if (u.IsUpgradeSelected(0) || u.IsUpgradeSelected(1)) AddRow(1, 1, u.GetUpgrade(1));
        static const std::pair<int, int> rows[] = {{0, 2}, {5, 3}, {2, 4}, {3, 5}, {7, 6}, {4, 7}, {6, 9}};
        for (auto& r : rows)
            if (u.IsUpgradeSelected(r.second)) AddRow(r.first, r.second, u.GetUpgrade(r.second));
        for (int i = 0; i < u.GetExtraUpgradeCount(); ++i) AddRow(8, 1000 + i, u.GetExtraUpgrade(i));
    }
    UpdateButtons();
}

void CEnUpgRptTextPage::showFields() {
    ++m_quiet;
    SetDlgItemText(IDC_LABEL, m_label);
    SetDlgItemText(IDC_TITLE, m_title);
    SetDlgItemText(IDC_TEXT, m_text);
    CheckDlgButton(IDC_STANDARD, m_standard);
    --m_quiet;
}

void CEnUpgRptTextPage::readFields() {
    m_title = GetDlgItemText(IDC_TITLE);
    m_text = GetDlgItemText(IDC_TEXT);
    m_standard = IsDlgButtonChecked(IDC_STANDARD) ? 1 : 0;
}

void CEnUpgRptTextPage::OnSelectRow() {
    const int row = SelectedRow();
    CUpgrade* item = ItemOfRow(row);
    if (!item) {
        m_label.clear(), m_title.clear(), m_text.clear();
        m_standard = 0;
    } else {
        m_label = m_list.GetItemText(row, 0);
        m_standard = item->m_useStandardText ? 1 : 0;
        if (m_standard) {
            LookupStandardText(CategoryOfKind(static_cast<int>(m_list.GetItemData(row))), m_title, m_text);
        } else {
            m_title = std::string(item->m_title);
            m_text = std::string(item->m_text);
        }
    }
    showFields();
}

void CEnUpgRptTextPage::OnTextChanged() {
    const int row = SelectedRow();
    CUpgrade* item = ItemOfRow(row);
    if (!item) return;
    auto* textEdit = Item<dv::CEdit>(IDC_TEXT);
    int s0 = 0, s1 = 0;
    if (textEdit) textEdit->GetSel(s0, s1);
    showFields();
    if (textEdit) textEdit->SetSel(s0, s1);
    if (!item->m_useStandardText) {
        item->m_title = m_title;
        item->m_text = m_text;
    }
    item->m_useStandardText = m_standard;
    const int category = static_cast<int>(m_list.GetItemData(row)) >= 1000
                             ? 8
                             : CategoryOfKind(static_cast<int>(m_list.GetItemData(row)));
    std::string title, text;
    if (m_standard) {
        LookupStandardText(category, title, text);
    } else if (!std::string(item->m_title).empty()) {
        title = std::string(item->m_title);
        text = std::string(item->m_text);
    } else {
        // Switched from the standard text to its own: it starts from the
        // standard text.
        LookupStandardText(category, title, text);
    }
    if (m_title != title || m_text != text) {
        m_title = title, m_text = text;
        showFields();
    }
    m_list.SetItemText(row, 1, load(m_standard ? 3109 : 3110));
    m_list.SetItemText(row, 2, title);
    m_list.SetItemText(row, 3, text);
    if (CHouseDoc* d = GetHouseDoc()) d->SetModifiedFlag(true);
}

void CEnUpgRptTextPage::UpdateButtons() {
    const bool rows = m_list.GetItemCount() > 0;
    const int row = SelectedRow();
    const bool extra = row >= 0 && m_list.GetItemData(row) > 999;
    const bool standard = m_standard != 0;
    auto enable = [this](unsigned id, bool on) {
        if (dv::CWnd* c = GetDlgItem(id)) c->EnableWindow(on);
    };
    enable(IDC_STANDARD, rows && !extra);
    enable(IDC_TITLE, rows && (!standard || extra));
    enable(IDC_TEXT, rows && (!standard || extra));
    enable(IDC_DELETE, rows && extra);
    enable(IDC_ADD_TO_LIBRARY, rows && extra);
    enable(IDC_REPLACE, rows && !extra && !standard);
}

void CEnUpgRptTextPage::OnAddExtra() {
    CHouseDoc* d = GetHouseDoc();
    if (!d) return;
    const int i = d->m_upgradeData.AddExtraUpgrade();
    AddRow(8, 1000 + i, d->m_upgradeData.GetExtraUpgrade(i));
    d->SetModifiedFlag(true);
}

void CEnUpgRptTextPage::OnDeleteExtra() {
    CHouseDoc* d = GetHouseDoc();
    const int row = SelectedRow();
    if (!d || row < 0) return;
    const int data = static_cast<int>(m_list.GetItemData(row));
    if (data < 1000 || data - 1000 >= d->m_upgradeData.GetExtraUpgradeCount()) return;
    d->m_upgradeData.RemoveExtraUpgrade(data - 1000);
    FillList();
    UpdateButtons();
    d->SetModifiedFlag(true);
}

bool CEnUpgRptTextPage::libraryOpenInWindow() const {
    const std::string path = report_text_library_steps().libraryPath();
    if (!report_text_library_steps().isOpenInWindow(path)) return false;
    host::message_box(load(106), load(dv::IDS_APP_TITLE), host::Buttons::Ok);
    return true;
}

void CEnUpgRptTextPage::OnReplaceStandardText() {
    const int row = SelectedRow();
    if (row < 0 || libraryOpenInWindow()) return;
    const std::string path = report_text_library_steps().libraryPath();
    CReportTextDoc lib;
    if (path.empty() || !lib.LoadLibraryFile(path)) return;
    const int category = CategoryOfKind(static_cast<int>(m_list.GetItemData(row)));
    if (category >= lib.choices.GetSize()) return;
    const auto id = static_cast<std::int32_t>(lib.choices.GetAt(category));
    for (int i = 0; i < lib.records.GetSize(); ++i) {
        CReportTextData* r = lib.records.GetAt(i);
        if (r->id == id) r->title = m_title, r->text = m_text;
    }
    // Written through the library document: a temporary file renamed over
    // the library.
    if (lib.OnSaveDocument(path)) host::message_box("Replaced item.", load(dv::IDS_APP_TITLE), host::Buttons::Ok);
}

void CEnUpgRptTextPage::OnAddStandardText() {
    const int row = SelectedRow();
    if (row < 0 || libraryOpenInWindow()) return;
    const std::string path = report_text_library_steps().libraryPath();
    CReportTextDoc lib;
    if (path.empty() || !lib.LoadLibraryFile(path)) return;
    const int index = lib.AddRecord(CString(m_title), 8, lib.nextId, true);
    ++lib.nextId;
    if (CReportTextData* r = lib.records.GetAt(index)) r->title = m_title, r->text = m_text;
    if (lib.OnSaveDocument(path)) host::message_box("Added item", load(dv::IDS_APP_TITLE), host::Buttons::Ok);
}

void CEnUpgRptTextPage::OnButton(unsigned id) {
    switch (id) {
        case IDC_ADD: OnAddExtra(); break;
        case IDC_DELETE: OnDeleteExtra(); break;
        case IDC_ADD_TO_LIBRARY: OnAddStandardText(); break;
        case IDC_REPLACE: OnReplaceStandardText(); break;
        case IDC_STANDARD:
            readFields();
            OnTextChanged();
            break;
        default: return;
    }
    UpdateButtons();
}

void CEnUpgRptTextPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!child || m_quiet) return;
    const unsigned id = child->GetDlgCtrlID();
    if (id == IDC_LIST && code == dv::NM_LIST_ITEMCHANGED) {
        OnSelectRow();
        UpdateButtons();
        return;
    }
    if ((id == IDC_TITLE || id == IDC_TEXT) && code == dv::EN_CHANGE) {
        readFields();
        OnTextChanged();
        UpdateButtons();
        return;
    }
    app::CEditorPage::OnChildNotify(child, code);
}

// ------------------------------------------------------------ sheet
CEnUpgrSheet::CEnUpgrSheet() {
    m_options = new CEnUpgrOptionsPage;
    m_texts = new CEnUpgRptTextPage;
    m_ownedPages.push_back(m_options);
    m_ownedPages.push_back(m_texts);
    AddPage(m_options);
    AddPage(m_texts);
}

void CEnUpgrSheet::OnInitialUpdate() {
    if (m_options->IsWindow()) m_options->LoadFromDocument();
}

void CEnUpgrSheet::OnUpdate(dv::CView* sender, long hint, void* object) {
    // Only the options page follows the document.
    m_options->OnDocumentUpdate(sender, hint, object);
}

}  // namespace upgrades
