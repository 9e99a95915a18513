/*
 * Runs the dialogs that choose what a report contains, plus a modeless window that lists raw
 * calculation data. The section and comparison dialogs load remembered choices into their
 * controls, and OK writes them back together with the flags in the qor blocks that the reports
 * use. The pop-up dialog keeps a list of hidden entries per category and list, and saves it to a
 * file in its folder. The data window reads the qor blocks directly whenever it is filled.
 */
#include "rt/std_common.h"

#include "upgrades/report_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "controls/doc_manager.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "qor/blocks/compare.h"
#include "qor/blocks/device.h"
#include "qor/blocks/rawdat.h"
#include "qor/blocks/caldat.h"
#include "rt/host.h"

namespace upgrades {

namespace {
std::string title() { return dv::load_string(dv::IDS_APP_TITLE); }
void show(unsigned id) { host::message_box(dv::load_string(id), title(), host::Buttons::Ok); }
}  // namespace

// ------------------------------------------------------------ rating print
void CRatingPrintDlg::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Radio(dx, 1054, m_first);
    dv::DDX_Radio(dx, 1545, m_second);
    auto showItem = [this](unsigned id, bool on) {
        if (dv::CWnd* w = GetDlgItem(id)) w->ShowWindow(on);
    };
    // The first choice is forced to 0 after the exchange above, so whatever the hidden buttons
    // hold does not reach the caller.
    if (m_altTitle) {
        m_first = 0;
        showItem(1054, false);
        showItem(1056, false);
        // (Nor the report's frame around them.)
        showItem(31100, false);
        SetWindowText(dv::load_string(7521));
    } else {
        showItem(1054, true);
        showItem(1056, true);
        showItem(31100, true);
    }
    showItem(1055, false);
    SetDlgItemText(1545, dv::load_string(m_option ? 2929 : 2927));
    SetDlgItemText(1546, dv::load_string(m_option ? 2930 : 2928));
    // This pair runs the other way round from the two above: here the lower number goes with
    // m_option set.
    SetDlgItemText(1674, dv::load_string(m_option ? 2931 : 2932));
    for (unsigned id : {1545u, 1546u})
        if (dv::CWnd* w = GetDlgItem(id)) w->EnableWindow(true);
}

bool CRatingPrintDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    return true;
}

void CRatingPrintDlg::OnButton(unsigned id) {
    if (id == 1054 || id == 1055 || id == 1056) UpdateData(true);
}

void CRatingPrintDlg::OnOK() {
    // A failed exchange leaves the dialog open with its controls as they are.
    if (!UpdateData(true)) return;
    EndDialog(dv::IDOK);
}

// ------------------------------------------------------------ report sections
namespace {
ReportSectionChoices default_choices() {
    // The lambdas use this static directly, so the choices outlive the returned struct and its
    // copies share them. The index is not checked: callers stay within 0 to kItems - 1.
    static int kept[CSelHseRepDlg::kItems] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    ReportSectionChoices c;
    c.get = [](int j) { return kept[j]; };
    c.set = [](int j, int v) { kept[j] = v; };
    return c;
}
}  // namespace

// Returned by reference, so a set of choices installed later is used by the next read, even from a
// dialog that is already open.
ReportSectionChoices& report_section_choices() {
    static ReportSectionChoices c = default_choices();
    return c;
}
void set_report_section_choices(ReportSectionChoices c) { report_section_choices() = std::move(c); }


void CSelHseRepDlg::DoDataExchange(dv::CDataExchange* dx) { dv::DDX_Radio(dx, 1545, m_upgraded); }

bool CSelHseRepDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    for (int j = 0; j < kItems; ++j) {
        SetDlgItemText(ItemId(j), dv::load_string(reports::kReportBoxes[j].text));
        // A tick needs a stored value of exactly 1; other values show as clear.
        CheckDlgButton(ItemId(j), report_section_choices().get(j) == 1 ? 1 : 0);
    }
    // Without a document, or with its upgrades inactive, the two radio buttons are disabled.
    const bool active = m_pDoc && m_pDoc->m_upgradeData.m_upgradesActive;
    for (unsigned id : {1545u, 1546u})
        if (dv::CWnd* w = GetDlgItem(id)) w->EnableWindow(active);
    UpdateOk();
    return true;
}

// OK is available only while at least one section is ticked, so this runs after the boxes are
// first set and after each button press.
void CSelHseRepDlg::UpdateOk() {
    int n = 0;
    for (int j = 0; j < kItems; ++j) n += IsDlgButtonChecked(ItemId(j)) ? 1 : 0;
    if (dv::CWnd* ok = GetDlgItem(dv::IDOK)) ok->EnableWindow(n != 0);
}

void CSelHseRepDlg::OnButton(unsigned id) {
    if (id == IDC_CHECK_ALL || id == IDC_CLEAR_ALL)
        for (int j = 0; j < kItems; ++j) CheckDlgButton(ItemId(j), id == IDC_CHECK_ALL ? 1 : 0);
    UpdateOk();
}

void CSelHseRepDlg::OnChildNotify(dv::CWnd* child, unsigned code) { dv::CDialog::OnChildNotify(child, code); }

void CSelHseRepDlg::OnOK() {
    if (!UpdateData(true)) return;
    // All 32 flags are switched off with 2 first, including those that have no box here. A ticked
    // box then sets its flag to 1, and the table supplies the flag number because it need not
    // follow the order of the boxes.
    for (int k = 1; k <= 32; ++k) qor::DEVICE.RPTFLAG(k) = 2;
    int checked = 0;
    for (int j = 0; j < kItems; ++j) {
        report_section_choices().set(j, 0);
        if (IsDlgButtonChecked(ItemId(j))) {
            qor::DEVICE.RPTFLAG(reports::kReportBoxes[j].flag) = 1;
            report_section_choices().set(j, 1);
            ++checked;
        }
    }
    // A second guard beside the disabled OK button: with nothing ticked the message appears and
    // the dialog stays open.
    if (checked) {
        EndDialog(dv::IDOK);
        return;
    }
    show(2787);
}

// ------------------------------------------------------------ comparison
bool CCmpHseRepDlg::OnInitDialog() {
    // The list has to be attached to its control before the columns and rows below are added
    // through it.
    m_list.SubclassDlgItem(IDC_HOUSES, this);
    dv::CDialog::OnInitDialog();
    if (m_appReportUnits) m_reportUnits = *m_appReportUnits;
    // The four unit buttons have consecutive ids, so unit 2 is IDC_UNITS + 2. OnOK reads the
    // choice back in the same way.
    CheckRadioButton(IDC_UNITS, IDC_UNITS + 3, IDC_UNITS + static_cast<unsigned>(m_reportUnits));
    m_list.InsertColumn(0, "Document", dv::CListCtrl::LVCFMT_LEFT, 150);
    m_list.InsertColumn(1, "Data", dv::CListCtrl::LVCFMT_LEFT, 75);
    m_list.InsertColumn(2, "File Name", dv::CListCtrl::LVCFMT_LEFT, 600);
    int n = 0;
    for (CHouseDoc* d : m_openHouses) {
        // A comparison takes at most four houses; further open documents are left out.
        if (n >= 4) break;
        const int i = m_list.InsertItem(n++, d->GetTitle());
        m_list.SetItemText(i, 1, "Base");
        m_list.SetItemText(i, 2, d->GetPathName());
        // The row's data is 1 for a house that is open in the program and 0 for one added from
        // disk. OnOK hands it on in m_open.
        m_list.SetItemData(i, 1);
    }
    for (int j = 0; j < kSections; ++j) {
        // The section texts have consecutive resource numbers, so section 3 uses 6691.
        SetDlgItemText(SectionId(j), dv::load_string(6688 + static_cast<unsigned>(j)));
        CheckDlgButton(SectionId(j), m_appSections && m_appSections[j] ? 1 : 0);
    }
    UpdateButtons();
    return true;
}

// Gives the first selected row, or -1 when there is none. Callers test for that before they touch
// a row.
int CCmpHseRepDlg::SelectedHouse() const {
    for (int r = 0; r < m_list.GetItemCount(); ++r)
        if (m_list.GetItemState(r, dv::CListCtrl::LVIS_SELECTED)) return r;
    return -1;
}

void CCmpHseRepDlg::UpdateButtons() {
    const int n = m_list.GetItemCount();
    bool any = false;
    for (int j = 0; j < kSections; ++j) any = any || IsDlgButtonChecked(SectionId(j));
    auto enable = [this](unsigned id, bool on) {
        if (dv::CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
    };
    // A comparison needs two to four houses and at least one section.
    enable(dv::IDOK, n >= 2 && n <= 4 && any);
    enable(IDC_ADD, n < 4);
    const bool sel = SelectedHouse() >= 0;
    enable(IDC_REMOVE, sel);
    enable(IDC_BASE_UPGRADE, sel);
}

void CCmpHseRepDlg::OnAdd() {
    dv::FileDialogRequest req;
    req.open = true;
    req.default_ext = "hse";
    req.initial_name = "*.hse";
    req.filter = "House Files (*.hse) | *.hse ||";
    const std::vector<std::string> chosen = dv::app_host().file_dialog(req);
    // An empty result changes nothing. The row count is tested again although the Add button is
    // disabled at four rows, since OnOK has room for four houses.
    if (!chosen.empty() && m_list.GetItemCount() < 4) {
        const std::string& p = chosen.front();
        const int i = m_list.InsertItem(m_list.GetItemCount(), std::filesystem::path(p).filename().string());
        m_list.SetItemText(i, 1, "Base");
        m_list.SetItemText(i, 2, p);
        // Marks a house taken from disk, as opposed to the open documents listed at the start.
        m_list.SetItemData(i, 0);
    }
    UpdateButtons();
}

void CCmpHseRepDlg::OnRemove() {
    const int s = SelectedHouse();
    if (s >= 0) m_list.DeleteItem(s);
    // Removing a row can bring the count below two and takes away the selection, so the buttons
    // are set again.
    UpdateButtons();
}

void CCmpHseRepDlg::OnBaseUpgrade() {
    const int s = SelectedHouse();
    // The word in the second column is itself the state: OnOK compares it with "Base" again, so a
    // changed or translated word has to be changed in all these places.
    if (s >= 0) m_list.SetItemText(s, 1, m_list.GetItemText(s, 1) == "Base" ? "Upgrade" : "Base");
    UpdateButtons();
}

void CCmpHseRepDlg::OnButton(unsigned id) {
    if (id == IDC_ADD) OnAdd();
    else if (id == IDC_REMOVE) OnRemove();
    else if (id == IDC_BASE_UPGRADE) OnBaseUpgrade();
}

void CCmpHseRepDlg::OnChildNotify(dv::CWnd* child, unsigned code) {
    // A changed selection decides whether Remove and Base/Upgrade apply, so the buttons follow it.
    if (child && child->GetDlgCtrlID() == IDC_HOUSES && code == dv::NM_LIST_ITEMCHANGED) {
        UpdateButtons();
        return;
    }
    dv::CDialog::OnChildNotify(child, code);
}

void CCmpHseRepDlg::OnOK() {
    // Row i fills index i of four parallel arrays, so name, path, upgrade mark and open mark of a
    // house stay together. The limit keeps the loop within four houses.
    m_count = static_cast<std::int16_t>(std::min(4, m_list.GetItemCount()));
    for (int i = 0; i < m_count; ++i) {
        m_names[i] = m_list.GetItemText(i, 0);
        m_upgrade[i] = m_list.GetItemText(i, 1) == "Base" ? 0 : 1;
        m_paths[i] = m_list.GetItemText(i, 2);
        m_open[i] = static_cast<int>(m_list.GetItemData(i));
    }
    int checked = 0;
    for (int j = 0; j < kSections; ++j) {
        const bool on = IsDlgButtonChecked(SectionId(j)) != 0;
        if (m_appSections) m_appSections[j] = on ? 1 : 0;
        // The same tick is stored in two codes: 1 or 0 in the remembered sections, 1 or 2 in
        // CMPFLG, which also counts from 1. Section 0 left clear therefore gives m_appSections[0]
        // = 0 and CMPFLG(1) = 2.
        qor::CMPDAT.CMPFLG(j + 1) = on ? 1 : 2;
        checked += on ? 1 : 0;
    }
    for (int r = 0; r < 4; ++r)
        if (IsDlgButtonChecked(IDC_UNITS + static_cast<unsigned>(r))) m_reportUnits = r;
    if (m_appReportUnits) *m_appReportUnits = m_reportUnits;
    // The block counts units from 1, so the third button, unit 2, is stored as 3.
    qor::DEVICE.IODFLT(4) = m_reportUnits + 1;
    if (checked) {
        EndDialog(dv::IDOK);
        return;
    }
    show(2787);
}

// ------------------------------------------------------------ pop-up lists
int CCustomPopupsDlg::CategoryOfKey(int key) {
    // Keys 5 and 8 lead to the same category. An unknown key gives 0, for which FillListChooser
    // leaves the list chooser as it is.
    switch (key) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 5;
        case 4: return 13;
        case 5: return 15;
        case 6: return 3;
        case 7: return 16;
        case 8: return 15;
        case 9: return 17;
        default: return 0;
    }
}

bool CCustomPopupsDlg::IsEntryChecked(int i) const { return IsDlgButtonChecked(EntryId(i)) != 0; }
void CCustomPopupsDlg::SetEntryChecked(int i, bool on) { CheckDlgButton(EntryId(i), on ? 1 : 0); }

bool CCustomPopupsDlg::OnInitDialog() {
    m_lists.SubclassDlgItem(IDC_LIST, this);
    m_categories.SubclassDlgItem(IDC_CATEGORY, this);
    dv::CDialog::OnInitDialog();
    const std::string file = app::popups_file(m_folder);
    std::error_code ec;
    m_unreadable = false;
    // A missing file brings the same message as an unreadable one but leaves m_unreadable false,
    // so OK can create it.
    if (!std::filesystem::exists(file, ec) || !m_exceptions.ReadFile(file)) {
        // A file that is there but cannot be read is kept: OK will not
        // write only the new exceptions over it.
        m_unreadable = std::filesystem::exists(file, ec);
        show(2863);
    }
    m_categories.LoadItems(6673, 6674, "1", 0);
    m_category = CategoryOfKey(m_categories.GetSelectedKeyInt());
    // StoreChecks files ticks under the shown category, so this is set before the first fill.
    m_shownCategory = m_category;
    FillListChooser();
    return true;
}

// An exception is an entry that is hidden, so a clear box adds one and a ticked box removes it.
// Ticks are filed under m_shownList and m_shownCategory and not under the current selection, which
// has already moved on when a change is reported. After a switch from category 1 to 2, the ticks
// still on screen belong to 1.
void CCustomPopupsDlg::StoreChecks() {
    for (int i = 0; i < EntryCount() && i < kMaxEntries; ++i) {
        const std::string& k = m_keys[static_cast<std::size_t>(i)];
        if (IsEntryChecked(i))
            m_exceptions.Remove(m_shownList, k, m_shownCategory);
        else
            m_exceptions.AddUnique(m_shownList, k, m_shownCategory);
    }
}

void CCustomPopupsDlg::FillListChooser() {
    // Has to come before the chooser is reloaded, while the boxes still match the list they were
    // filled from.
    StoreChecks();
    const int c = CategoryOfKey(m_categories.GetSelectedKeyInt());
    std::vector<int> removed;
    // Adds every second number from a to b: odd(6517, 6527) gives 6517, 6519 and so on up to 6527,
    // six keys. List keys go in twos because the number after a list's texts holds its entry keys.
    auto odd = [&removed](int a, int b) {
        for (int k = a; k <= b; k += 2) removed.push_back(k);
    };
    bool refill = true;
    unsigned texts = 6645, keys = 6646;
    // Each case names the lists that do not apply to the category, and a category may also load
    // its chooser from other resources.
    switch (c) {
        case 1:
        case 14:
            removed = {6479, 6491, 6493, 6495, 6497, 6505, 6507, 6509, 6517, 6519, 6521, 6523, 6525, 6527, 6639, 6641, 6643};
            break;
        case 2:
        case 17:
            removed = {6497, 6505, 6507, 6509};
            odd(6517, 6527);
            removed.insert(removed.end(), {6639, 6641, 6643});
            break;
        case 3:
            odd(6473, 6509);
            removed.insert(removed.end(), {6639, 6641, 6643});
            break;
        case 5:
            removed = {6495, 6505, 6507, 6509};
            odd(6517, 6527);
            removed.insert(removed.end(), {6639, 6641, 6643});
            break;
        case 16:
            // This category has a chooser of its own but drops the same lists as category 5; a
            // change to one probably concerns the other.
            texts = 6681, keys = 6682;
            removed = {6495, 6505, 6507, 6509};
            odd(6517, 6527);
            removed.insert(removed.end(), {6639, 6641, 6643});
            break;
        case 13:
            odd(6473, 6503);
            odd(6517, 6527);
            removed.insert(removed.end(), {6639, 6641, 6643});
            break;
        case 15: texts = 6677, keys = 6678; break;
        default: refill = false; break;
    }
    if (refill) {
        m_lists.LoadItems(texts, keys, "", 0);
        // Items are removed by their key, written as text, and not by position, so the order of
        // the list does not matter.
        for (int k : removed) m_lists.RemoveItem(std::to_string(k));
        // FillEntries reads the selected key, so a list is selected before it runs.
        if (m_lists.GetCount() > 0) m_lists.SelectIndex(0);
    }
    // The store above has taken the checks shown: filling the entries for
    // the new category stores nothing new.
    FillEntries(c);
}

void CCustomPopupsDlg::FillEntries() { FillEntries(m_category); }

void CCustomPopupsDlg::FillEntries(int category) {
    StoreChecks();
    m_category = category;
    // The key is also a resource number: the entry texts are in L and their keys in L + 1.
    const int L = m_lists.GetSelectedKeyInt();
    m_keys.clear();
    m_texts.clear();
    if (L > 0) {
        m_texts = app::SplitResourceList(dv::load_string(static_cast<unsigned>(L)));
        m_keys = app::SplitResourceList(dv::load_string(static_cast<unsigned>(L + 1)));
        // Both vectors are brought to the length of the texts, so one index serves both. With 10
        // texts and 8 keys, two empty keys are added; with 12 keys, the last two are cut.
        if (m_keys.size() > m_texts.size()) m_keys.resize(m_texts.size());
        while (m_keys.size() < m_texts.size()) m_keys.emplace_back();
        // Takes an entry out of both vectors so they stay in step. A line beyond the end is
        // ignored.
        auto take = [this](int line) {
            if (line < static_cast<int>(m_texts.size())) {
                m_texts.erase(m_texts.begin() + line);
                m_keys.erase(m_keys.begin() + line);
            }
        };
        if ((m_category == 1 || m_category == 5 || m_category == 14 || m_category == 16) && L == 6473) take(6);
        if (m_category == 15 && L == 6485)
            for (int line : {18, 13, 12, 11, 8, 7, 6}) take(line);
    }
    // Runs over all the boxes and not just the entries, so boxes left from a longer list are
    // emptied, cleared and hidden.
    for (int i = 0; i < kMaxEntries; ++i) {
        const bool used = i < EntryCount();
        SetDlgItemText(EntryId(i), used ? m_texts[static_cast<std::size_t>(i)] : std::string());
        if (dv::CWnd* w = GetDlgItem(EntryId(i))) w->ShowWindow(used);
        // The test of used comes first and keeps the key lookup within the vector.
        SetEntryChecked(i, used && !m_exceptions.Contains(L, m_keys[static_cast<std::size_t>(i)], m_category));
    }
    m_list = L;
    // Remembers what the boxes now stand for, which the next StoreChecks depends on. Set earlier,
    // it would file the old ticks under the new list.
    m_shownList = L;
    m_shownCategory = m_category;
}

void CCustomPopupsDlg::OnChildNotify(dv::CWnd* child, unsigned code) {
    // One choice can report both codes. The second fill does no harm, as it stores the ticks just
    // as the first one set them.
    if (child && (code == dv::CBN_SELENDOK || code == dv::CBN_SELCHANGE)) {
        if (child->GetDlgCtrlID() == IDC_CATEGORY) {
            FillListChooser();
            return;
        }
        if (child->GetDlgCtrlID() == IDC_LIST) {
            FillEntries();
            return;
        }
    }
    dv::CDialog::OnChildNotify(child, code);
}

void CCustomPopupsDlg::OnOK() {
    // Ticks reach m_exceptions only when a list is left, so those of the list still shown are
    // taken here before the file is written.
    StoreChecks();
    const std::string file = app::popups_file(m_folder);
    if (m_unreadable) {
        // The settings file could not be read at the start: replacing it
        // would lose every entry hidden before.  It is kept.
        host::message_box(dv::load_string(2864) + "\n" + file, title(), host::Buttons::Ok);
    } else if (!m_exceptions.WriteFile(file)) {
        show(2864);
    }
    EndDialog(dv::IDOK);
}

// ------------------------------------------------------------ core data
namespace {
// Owns the modeless windows, which outlive the call that opened them. A closed window's object
// stays here until the next sweep.
std::vector<std::unique_ptr<CCoreDebugToolDlg>>& tools() {
    static std::vector<std::unique_ptr<CCoreDebugToolDlg>> t;
    return t;
}
// Reads a fixed-width field that may lack a closing zero: the text ends at the first zero or at
// the full width. All n bytes have to be readable.
std::string text_at(const char* p, std::size_t n) {
    std::string s(p, n);
    const std::size_t z = s.find('\0');
    return z == std::string::npos ? s : s.substr(0, z);
}
}  // namespace

CCoreDebugToolDlg::CCoreDebugToolDlg(dv::CWnd* parent) : dv::CDialog(IDD, parent) {}

bool CCoreDebugToolDlg::OnInitDialog() {
    m_table.SubclassDlgItem(IDC_TABLE, this);
    m_lines.SubclassDlgItem(IDC_LINES, this);
    dv::CDialog::OnInitDialog();
    // The twelve tables come with the template's list.
    if (m_table.GetCount() == 0 && GetTemplate())
        if (const dv::ControlTemplate* t = GetTemplate()->Find(IDC_TABLE))
            for (const std::string& name : app::SplitResourceList(t->text)) m_table.AddString(name);
    // Fill lists the selected table, so the first one is selected beforehand.
    m_table.SetCurSel(0);
    Fill();
    return true;
}

std::vector<std::string> CCoreDebugToolDlg::TableLines(int table) {
    std::vector<std::string> out;
    char b[96];
    // The format has to take an int and then a double, in that order, because snprintf cannot
    // convert them.
    auto num = [&](const char* f, int i, double v) {
        std::snprintf(b, sizeof b, f, i, v);
        out.emplace_back(b);
    };
    auto whole = [&](int i, long v) {
        std::snprintf(b, sizeof b, "%d\t%ld", i, v);
        out.emplace_back(b);
    };
    const char* raw = reinterpret_cast<const char*>(&qor::RAWDAT);
    const char* chr = reinterpret_cast<const char*>(&qor::RAWCHR);
    // Elements are counted from 0 in steps of two bytes from the start of RAWDAT, so element 23711
    // lies at byte 47422. The positions rest on the block's layout: a member moved there would
    // silently change what is listed. memcpy avoids alignment trouble.
    auto int16_at = [raw](std::size_t element) {
        std::int16_t v;
        std::memcpy(&v, raw + 2 * element, 2);
        return v;
    };
    auto float_at = [raw](std::size_t element) {
        float v;
        std::memcpy(&v, raw + 4 * element, 4);
        return v;
    };
    // Lists n fields, each width bytes long and stride bytes apart. The first three text tables
    // follow one another: 16 fields of 30 bytes end at 480, and 4 of 32 bytes more end at 608,
    // where the third starts.
    auto texts = [&](std::size_t start, std::size_t width, int n, std::size_t stride) {
        for (int i = 0; i < n; ++i) out.push_back(std::to_string(i) + "\t" + text_at(chr + start + stride * static_cast<std::size_t>(i), width));
    };
    switch (table) {
        case 0:
            // Rows are numbered from 0 while the block counts from 1, so row 0 shows GENDAT(1).
            for (int i = 0; i < 256; ++i) num("%d\t%0.2f", i, qor::RAWDAT.GENDAT(i + 1));
            break;
        case 1:
            for (int i = 0; i < 256; ++i) whole(i, int16_at(23711 + static_cast<std::size_t>(i)));
            break;
        case 2:
            for (int i = 0; i < 26; ++i) whole(i, int16_at(23669 + static_cast<std::size_t>(i)));
            break;
        case 3: texts(0, 30, 16, 30); break;
        case 4: texts(480, 32, 4, 32); break;
        case 5: texts(608, 10, 4, 10); break;
        case 6: texts(648, 30, 12, 30); break;
        case 7:
            for (int i = 0; i < 26; ++i) num("%d\t%.2f", i, qor::CALDAT.AREA(i + 1));
            break;
        case 8:
            for (int i = 0; i < 26; ++i) num("%d\t%.2f", i, qor::CALDAT.RVALUE(i + 1));
            break;
        case 9:
            for (int i = 0; i < 8; ++i) whole(i, int16_at(19638 + static_cast<std::size_t>(i)));
            break;
        case 10:
            for (int i = 0; i < 12; ++i) num("%d\t%.2f", i, float_at(8674 + static_cast<std::size_t>(i)));
            break;
        // Here the stride is larger than the width: the first 32 bytes of each 512-byte record are
        // shown.
        case 11: texts(65476, 32, 32, 512); break;
        default: break;
    }
    return out;
}

void CCoreDebugToolDlg::Fill() {
    // The lines are read from the blocks anew, so Refresh shows the values as they are at that
    // moment.
    m_lines.ResetContent();
    for (const std::string& l : TableLines(m_table.GetCurSel())) m_lines.AddString(l);
}

void CCoreDebugToolDlg::OnButton(unsigned id) {
    // The window is modeless, so OK and Cancel destroy it instead of ending a modal loop.
    if (id == IDC_REFRESH) Fill();
    else if (id == dv::IDOK || id == dv::IDCANCEL) DestroyWindow();
}

void CCoreDebugToolDlg::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child == &m_table && code == dv::CBN_SELENDOK) {
        Fill();
        return;
    }
    dv::CDialog::OnChildNotify(child, code);
}

CCoreDebugToolDlg* OpenCoreDebugTool() {
    // Windows that were closed are released before a new one opens.
    auto& t = tools();
    std::erase_if(t, [](auto& d) { return !d->IsWindow(); });
    auto dlg = std::make_unique<CCoreDebugToolDlg>(nullptr);
    // A window that could not be created is freed here and never enters the list.
    if (!dlg->Create(CCoreDebugToolDlg::IDD, nullptr)) return nullptr;
    t.push_back(std::move(dlg));
    // The list keeps ownership. The pointer survives growth of the vector, but not
    // CloseCoreDebugTools or the first sweep after the window has closed.
    return t.back().get();
}

void CloseCoreDebugTools() { tools().clear(); }
int OpenCoreDebugToolCount() {
    auto& t = tools();
    // Closed windows are swept out first, so the count covers just those still on screen.
    std::erase_if(t, [](auto& d) { return !d->IsWindow(); });
    return static_cast<int>(t.size());
}

}  // namespace upgrades
