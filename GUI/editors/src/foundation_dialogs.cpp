/*
 * Runs the dialogs that choose a basement or slab configuration and those that combine up to four
 * wall or insulation sections into one RSI. In the two configuration dialogs each combo box
 * depends on the ones above it, so they are refilled from the top down, a code is built from their
 * choices, and the code selects the rows of a list. The chosen row leaves its number in m_number
 * beside m_code. The section dialogs derive the last share from the other three, recompute when a
 * box is left, and check the entries on OK.
 */
#include "rt/std_common.h"

#include "editors/foundation_dialogs.h"

#include "controls/foundation_config.h"
#include "controls/prop_sheet_view.h"
#include "docview/resources.h"
#include "editor_util.h"
#include "rt/host.h"
#include "editors/foundation_env.h"

using namespace editors;

namespace {

void setup_config_list(app::CMultiLineListCtrl& list) {
    list.SetSelectionMode(2);
    // Columns are added just once, so setting up a list that already has them does not double
    // them.
    if (list.GetColumnCount() == 0) {
        list.InsertColumn(0, "Configuration", dv::CListCtrl::LVCFMT_LEFT, 220);
        list.InsertColumn(1, "Description", dv::CListCtrl::LVCFMT_LEFT, 500);
    }
}

// Rows of the configuration list for the table entries, the one whose
// number is `select` selected; OK enabled only with a selected row.
void fill_rows(dv::CDialog& dlg, app::CMultiLineListCtrl& list, const std::vector<int>& indexes,
               std::vector<int>& pictures, int select) {
    list.DeleteAllItems();
    pictures.clear();
    int row = 0;
    for (int index : indexes) {
        const app::CFoundationConfig& c = app::FindFoundationConfig(index);
        pictures.push_back(c.GetBitmapId());
        list.InsertItem(row, c.GetName(), row);
        // Each row carries its table index, which lets the click handlers find the configuration
        // without relying on row order.
        list.SetItemData(row, static_cast<std::uintptr_t>(index));
        if (c.m_nSubtype == select)
            list.SetItemState(row, dv::CListCtrl::LVIS_SELECTED, dv::CListCtrl::LVIS_SELECTED);
        std::string desc = foundation_core_steps().describeConfig(c.GetName());
        // Carriage returns and line feeds each become a blank, so the description stays on one
        // line; a pair of them leaves two blanks.
        for (char& ch : desc)
            if (ch == '\r' || ch == '\n') ch = ' ';
        list.SetItemText(row, 1, desc);
        ++row;
    }
    // Must come after the rows are filled, as the state of OK follows from whether one of them was
    // selected.
    if (dv::CWnd* ok = dlg.GetDlgItem(dv::IDOK)) ok->EnableWindow(list.GetNextSelected() >= 0);
}

int add_item(dv::CComboBox& c, unsigned textId, int data) {
    const int i = c.AddString(Text(textId));
    // The data is attached at the position AddString returned, which need not be the last one if
    // the box sorts its items.
    c.SetItemData(i, static_cast<std::uintptr_t>(data));
    return i;
}

// A value that is not listed, such as -1, selects the first item, so a filled box always has a
// choice; an empty box stays without one.
void select_data(dv::CComboBox& c, int data) {
    for (int i = 0; i < c.GetCount(); ++i)
        if (static_cast<int>(c.GetItemData(i)) == data) {
            c.SetCurSel(i);
            return;
        }
    if (c.GetCount() > 0) c.SetCurSel(0);
}

// The cases are Windows virtual key codes: 36 Home, 33 Page Up, 35 End, 34 Page Down, 38 Up and 40
// Down. Page keys jump to the ends like Home and End. A target of -1 means no move: with 5 rows
// and row 4 selected, Down finds no row 5 and does nothing. Up and Down also do nothing while no
// row is selected.
void list_key(app::CMultiLineListCtrl& list, unsigned vk) {
    const int n = list.GetItemCount(), row = list.GetNextSelected();
    int to = -1;
    switch (vk) {
        case 36: case 33: to = n > 0 ? 0 : -1; break;
        case 35: case 34: to = n - 1; break;
        case 38: to = row > 0 ? row - 1 : -1; break;
        case 40: to = row >= 0 && row + 1 < n ? row + 1 : -1; break;
        default: break;
    }
    if (to < 0) return;
    // Sets the state of all rows, not just the target, so that exactly one remains selected.
    for (int i = 0; i < n; ++i)
        list.SetItemState(i, i == to ? unsigned(dv::CListCtrl::LVIS_SELECTED) : 0u, dv::CListCtrl::LVIS_SELECTED);
}

}  // namespace

// ---------------------------------------------------------------- basement

int CBsmtWiz1::Data(const dv::CComboBox& c) {
    // The item data identifies a choice, because positions shift when FillInsulationList leaves
    // out items; -1 stands for no selection.
    return c.GetCurSel() >= 0 ? static_cast<int>(c.GetItemData(c.GetCurSel())) : -1;
}

void CBsmtWiz1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_KIND, m_kind);
    dv::DDX_Control(dx, IDC_INSUL, m_insul);
    dv::DDX_Control(dx, IDC_SLAB, m_slab);
    dv::DDX_Control(dx, IDC_LIST, m_list);
}

// Translates the letters of a stored code back into list choices. "BCIB" gives kind 0, insulation
// 4 and slab 1; "BWEN" gives kind 1, insulation 2 and no slab choice. Letters it does not know
// leave -1, for which the lists pick a choice themselves.
bool CBsmtWiz1::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    setup_config_list(m_list);
    // Positions beyond the end read as a null character, so a short or empty code runs into the
    // default cases.
    auto at = [&](std::size_t i) { return i < m_code.size() ? m_code[i] : '\0'; };
    int kind = -1, insul = -1, slab = -1;
    switch (at(1)) {
        case 'C': kind = 0; break;
        case 'W': kind = 1; break;
        case 'B': kind = 2; break;
        default: break;
    }
    const char t = at(2), u = at(3);
    // The fourth letter does double duty: 'A' or 'B' moves the insulation choice into the range 4
    // to 6 and at the same time names the slab choice.
    const int fourth = u == 'A' ? 0 : u == 'B' ? 1 : -1;
    switch (t) {
        case 'N': insul = 0; break;
        case 'I': insul = fourth >= 0 ? 4 : 1; break;
        case 'E': insul = fourth >= 0 ? 5 : 2; break;
        case 'C': insul = fourth >= 0 ? 6 : u == 'N' ? 3 : -1; break;
        default: break;
    }
    if (insul >= 4) slab = fourth;
    // This order matters: the insulation list reads the chosen kind, and the slab list reads the
    // chosen insulation.
    FillKindList(kind);
    FillInsulationList(insul);
    FillSlabList(slab);
    // The code is built anew because the lists may have settled on other choices than the stored
    // letters asked for.
    BuildCode();
    FillConfigList(m_number);
    return true;
}

void CBsmtWiz1::FillKindList(int choice) {
    m_kind.ResetContent();
    add_item(m_kind, 5466, 0);
    add_item(m_kind, 5467, 1);
    add_item(m_kind, 5468, 2);
    select_data(m_kind, choice);
}

void CBsmtWiz1::FillInsulationList(int choice) {
    const int kind = Data(m_kind);
    // The present choice has to be read before the box is emptied. A handler passes -1 to keep it,
    // and if the new kind no longer offers it, the first item is taken.
    const int keep = choice >= 0 ? choice : Data(m_insul);
    m_insul.ResetContent();
    static const unsigned texts[7] = {5469, 5470, 5471, 5472, 5473, 5474, 5487};
    for (int i = 0; i < 7; ++i) {
        if (kind == 1 && i == 3) continue;
        if (kind == 2 && (i == 0 || i == 3)) continue;
        add_item(m_insul, texts[i], i);
    }
    select_data(m_insul, keep);
}

void CBsmtWiz1::FillSlabList(int choice) {
    const int keep = choice >= 0 ? choice : Data(m_slab);
    m_slab.ResetContent();
    // Insulation choices 4 to 6 alone have a slab variant; for 0 to 3 the box is left empty and
    // disabled, and Data(m_slab) returns -1.
    const bool on = Data(m_insul) > 3;
    if (on) {
        add_item(m_slab, 5476, 0);
        add_item(m_slab, 5477, 1);
        select_data(m_slab, keep);
    }
    m_slab.EnableWindow(on);
    if (dv::CWnd* l = GetDlgItem(IDC_SLABLABEL)) l->EnableWindow(on);
}

// The table gives the code for kind and insulation, and for choices 4 to 6 the slab choice then
// sets its last letter. Kind 0, insulation 5 and slab 0 start from "BCEB" and end as "BCEA".
void CBsmtWiz1::BuildCode() {
    static const char* codes[3][7] = {{"BCNN", "BCIN", "BCEN", "BCCN", "BCIB", "BCEB", "BCCB"},
                                      {"BWNN", "BWIN", "BWEN", "BWCN", "BWIB", "BWEB", ""},
                                      {"BBNN", "BBIN", "BBEN", "BBCN", "BBIB", "BBEB", ""}};
    const int kind = Data(m_kind), insul = Data(m_insul), slab = Data(m_slab);
    if (kind < 0) return;
    if (insul < 0) {
        if (kind != 0) m_code.clear();
        return;
    }
    m_code = codes[kind][insul];
    // An empty table entry has no fourth letter, so it must be ruled out before the letter is set.
    if (!m_code.empty() && insul >= 4) {
        if (slab == 0) m_code[3] = 'A';
        if (slab == 1) m_code[3] = 'B';
    }
}

void CBsmtWiz1::FillConfigList(int number) {
    app::ListFoundationConfigs(m_code, -1, 0, m_indexes);
    // A combination without a code shows no rows, whatever the lookup returned for the empty text;
    // OK is then disabled.
    if (m_code.empty()) m_indexes.clear();
    fill_rows(*this, m_list, m_indexes, m_pictures, number);
}

// Works downwards from the kind, each list reading the one before it, and ends with no number to
// preselect.
void CBsmtWiz1::OnKindChanged() {
    FillInsulationList(-1);
    FillSlabList(-1);
    BuildCode();
    FillConfigList(-1);
}

void CBsmtWiz1::OnInsulationChanged() {
    FillSlabList(-1);
    BuildCode();
    FillConfigList(-1);
}

void CBsmtWiz1::OnSlabChanged() {
    BuildCode();
    FillConfigList(-1);
}

void CBsmtWiz1::OnListClick() {
    const int row = m_list.GetNextSelected();
    // The number comes from the table entry behind the row; with no row selected it falls back to
    // 0 and OK is disabled.
    m_number = row >= 0 ? app::FindFoundationConfig(static_cast<int>(m_list.GetItemData(row))).m_nSubtype : 0;
    if (dv::CWnd* ok = GetDlgItem(dv::IDOK)) ok->EnableWindow(row >= 0);
}

void CBsmtWiz1::OnListKeyDown(unsigned vk) {
    list_key(m_list, vk);
    // Brings m_number and the OK button in line with the row the key moved to.
    OnListClick();
}

void CBsmtWiz1::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK || code == dv::CBN_SELCHANGE) {
        if (id == IDC_KIND) return OnKindChanged();
        if (id == IDC_INSUL) return OnInsulationChanged();
        if (id == IDC_SLAB) return OnSlabChanged();
    }
    if (id == IDC_LIST && code == dv::NM_LIST_ITEMCHANGED) return OnListClick();
    dv::CDialog::OnChildNotify(child, code);
}

// ---------------------------------------------------------------- slab

void CSlabWiz1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_KIND, m_kind);
    dv::DDX_Control(dx, IDC_EDGE, m_edge);
    dv::DDX_Control(dx, IDC_PART, m_part);
    dv::DDX_Control(dx, IDC_LIST, m_list);
}

bool CSlabWiz1::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    setup_config_list(m_list);
    // The slab code holds only the kind, in its third letter; edge and part have to come from the
    // attributes of the entry that matches both code and number.
    const app::CFoundationConfig& entry = app::FindFoundationConfigByCode(m_code, m_number);
    const char third = m_code.size() > 2 ? m_code[2] : '\0';
    // "SCB" gives kind 1 and "SCN" kind 0. A short or unknown code gives -1, which makes
    // select_data take the first item, again kind 0.
    const int kind = third == 'A' ? 2 : third == 'B' ? 1 : third == 'N' ? 0 : -1;
    m_kind.ResetContent();
    add_item(m_kind, 5478, 0);
    add_item(m_kind, 5479, 1);
    add_item(m_kind, 5480, 2);
    select_data(m_kind, kind);
    FillEdgeList(entry.m_nAttr[0]);
    FillPartList(entry.m_nAttr[1]);
    DeriveCode();
    FillConfigList(m_number);
    return true;
}

void CSlabWiz1::FillEdgeList(int select) {
    // Reads the present choice before the box is emptied, so a refill with -1 keeps what the user
    // had.
    const int keep = select >= 0 ? select : (m_edge.GetCurSel() >= 0 ? static_cast<int>(m_edge.GetItemData(m_edge.GetCurSel())) : -1);
    m_edge.ResetContent();
    add_item(m_edge, 5485, 0);
    add_item(m_edge, 5486, 1);
    select_data(m_edge, keep);
}

void CSlabWiz1::FillPartList(int select) {
    const int keep = select >= 0 ? select : (m_part.GetCurSel() >= 0 ? static_cast<int>(m_part.GetItemData(m_part.GetCurSel())) : -1);
    m_part.ResetContent();
    // The part choice exists for kind 1 alone. Its items carry the values 1 to 4, leaving 0 free
    // to mean no part in FillConfigList.
    const bool on = m_kind.GetCurSel() >= 0 && m_kind.GetItemData(m_kind.GetCurSel()) == 1;
    if (on) {
        for (int i = 0; i < 4; ++i) add_item(m_part, 5481 + static_cast<unsigned>(i), i + 1);
        select_data(m_part, keep);
    }
    m_part.EnableWindow(on);
    if (dv::CWnd* l = GetDlgItem(IDC_PARTLABEL)) l->EnableWindow(on);
}

// Without a selected kind the code is "SCN", so m_code is never left empty here.
void CSlabWiz1::DeriveCode() {
    static const char* codes[3] = {"SCN", "SCB", "SCA"};
    const int k = m_kind.GetCurSel() >= 0 ? static_cast<int>(m_kind.GetItemData(m_kind.GetCurSel())) : 0;
    m_code = codes[k >= 0 && k < 3 ? k : 0];
}

// Edge and part narrow the lookup along with the code. For kind 2 the part box is empty, so a
// second edge choice asks for "SCA" with 1 and 0.
void CSlabWiz1::FillConfigList(int subtype) {
    const int a = m_edge.GetCurSel() >= 0 ? static_cast<int>(m_edge.GetItemData(m_edge.GetCurSel())) : 0;
    const int b = m_part.GetCurSel() >= 0 ? static_cast<int>(m_part.GetItemData(m_part.GetCurSel())) : 0;
    app::ListFoundationConfigs(m_code, a, b, m_indexes);
    fill_rows(*this, m_list, m_indexes, m_pictures, subtype);
}

void CSlabWiz1::OnListClick() {
    const int row = m_list.GetNextSelected();
    m_number = row >= 0 ? app::FindFoundationConfig(static_cast<int>(m_list.GetItemData(row))).m_nSubtype : 0;
    if (dv::CWnd* ok = GetDlgItem(dv::IDOK)) ok->EnableWindow(row >= 0);
}

void CSlabWiz1::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK || code == dv::CBN_SELCHANGE) {
        if (id == IDC_KIND) {
            FillEdgeList(-1);
            FillPartList(-1);
        } else if (id == IDC_EDGE) {
            FillPartList(-1);
        }
        if (id == IDC_KIND || id == IDC_EDGE || id == IDC_PART) {
            // The code must be current before the list is filled, because the lookup starts from
            // m_code.
            DeriveCode();
            return FillConfigList(-1);
        }
    }
    if (id == IDC_LIST && code == dv::NM_LIST_ITEMCHANGED) return OnListClick();
    dv::CDialog::OnChildNotify(child, code);
}

// ---------------------------------------------------------------- sections

void CCompRSIDlg::DoDataExchange(dv::CDataExchange* dx) {
    // The controls are reached by counting up from the first id, so the four share ids and the
    // four RSI ids must each stay consecutive.
    for (unsigned k = 0; k < 4; ++k) {
        dv::DDX_Control(dx, IDC_SHARE1 + k, m_shareEdit[k]);
        dv::DDX_Control(dx, IDC_RSI1 + k, m_rsiEdit[k]);
    }
    dv::DDX_Control(dx, IDC_RESULT, m_resultEdit);
    dv::DDX_Control(dx, IDC_TOTAL, m_totalEdit);
    if (!m_resultEdit.IsWindow()) return;
    for (int k = 0; k < 4; ++k) {
        if (dx->m_bSaveAndValidate) {
            // Shares are whole percentages: a typed 33.7 is stored as 33.
            m_share[k] = static_cast<int>(m_shareEdit[k].GetValue());
            m_rsi[k] = m_rsiEdit[k].GetValue();
        } else {
            m_shareEdit[k].SetInt(m_share[k]);
            m_rsiEdit[k].SetValue(m_rsi[k]);
        }
    }
    if (dx->m_bSaveAndValidate)
        m_result = m_resultEdit.GetValue();
    else
        m_resultEdit.SetValue(m_result);
}

namespace {
// The RSI unit of the document of the page that opened the dialog.
CString rsi_unit(dv::CDialog& dlg) {
    auto* page = dynamic_cast<app::CEditorPage*>(dlg.GetOwnerWnd());
    return UnitLabel(page ? page->GetDocument() : nullptr, 2812);
}
}  // namespace

void CCompRSIDlg::SetLabels() {
    if (dv::CWnd* w = GetDlgItem(1195)) w->SetWindowText(rsi_unit(*this));
    if (dv::CWnd* w = GetDlgItem(1650)) w->SetWindowText(Text(6806));
}

void CCompRsiDlgAddedIns::SetLabels() {
    if (dv::CWnd* w = GetDlgItem(1195)) w->SetWindowText(rsi_unit(*this));
    // Shows the base value that Combine adds to each section, so the user can see what the added
    // insulation sits on.
    if (dv::CWnd* w = GetDlgItem(1197)) w->SetWindowText(Text(6805) + " " + FormatFixed(m_base, 2));
    if (dv::CWnd* w = GetDlgItem(1650)) w->SetWindowText(Text(6807));
}

void CCompRSIDlg::InitControls() {
    SetLabels();
    for (auto& e : m_shareEdit) e.SetDecimals(0);
    for (auto& e : m_rsiEdit) e.SetDecimals(2);
    m_resultEdit.SetDecimals(2);
    UpdateRemainder();
    ComputeRsi();
    m_totalEdit.SetInt(100);
}

bool CCompRSIDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    InitControls();
    UpdateData(false);
    UpdateRemainder();
    // Keeps the values as first shown; OnOK compares with them to find out whether anything was
    // really altered.
    for (int k = 0; k < 4; ++k) m_shownShare[k] = m_share[k], m_shownRsi[k] = m_rsi[k];
    return true;
}

bool CCompRsiDlgAddedIns::OnInitDialog() {
    CCompRSIDlg::OnInitDialog();
    ComputeRsi();
    return true;
}

// The fourth share is whatever the first three leave of 100: 30, 20 and 10 leave 40. If they
// exceed 100 it becomes negative, and OnOK refuses to close on that.
void CCompRSIDlg::UpdateRemainder() {
    const float sum = m_shareEdit[0].GetValue() + m_shareEdit[1].GetValue() + m_shareEdit[2].GetValue();
    m_share[3] = 100 - static_cast<int>(sum);
    m_shareEdit[3].SetInt(m_share[3]);
}

// Averages the conductances 1/RSI weighted by share and inverts the mean, as for heat paths side
// by side. Two sections of 50 with RSI 2 and 4 give (25 + 12.5) / 100 = 0.375, hence about 2.67.
float CCompRSIDlg::Combine(float base) {
    float num = 0, den = 0;
    bool invalid = false;
    for (int k = 0; k < 4; ++k) {
        const float s = m_shareEdit[k].GetValue(), r = m_rsiEdit[k].GetValue() + base;
        float u = 0;
        if (r != 0)
            u = 1.0f / r;
        else if (s != 0)
            invalid = true;
        num += s * u;
        den += s;
    }
    // Guards against dividing by zero when all shares together come to nothing; the result is then
    // 0.
    const float G = den != 0 ? num / den : 0.0f;
    return G != 0 && !invalid ? 1.0f / G : 0.0f;
}

void CCompRSIDlg::ComputeRsi() {
    m_resultEdit.SetValue(Combine(0));
    // Reads the boxes back so that the members, m_result included, match what is now on screen.
    UpdateData(true);
}

void CCompRsiDlgAddedIns::ComputeRsi() {
    // The base is added to each section before combining and taken off afterwards, so the result
    // is the effect of the added layer alone. With base 1 and two halves of RSI 1 and 3, sections
    // of 2 and 4 combine to about 2.67, leaving 1.67; combining 1 and 3 directly would give 1.5.
    m_resultEdit.SetValue(Combine(m_base) - m_base);
    UpdateData(true);
}

// Stops at the first section that has a share but no RSI, names it counting from 1 and puts the
// focus there. An unused section may stay without an RSI.
bool CCompRSIDlg::CheckMissingRsi() {
    for (int k = 0; k < 4; ++k)
        if (m_share[k] != 0 && m_rsi[k] == 0) {
            ShowMessage(FillNumbers(Text(6804), {static_cast<double>(k + 1)}));
            m_rsiEdit[k].SetFocus();
            return false;
        }
    return true;
}

bool CCompRSIDlg::ConfirmLowRsi() {
    bool close = true;
    for (int k = 0; k < 4; ++k) {
        if (m_share[k] == 0 || m_rsi[k] >= 0.48f) continue;
        const CString text = FillNumbers(Text(6808), {static_cast<double>(k + 1)});
        if (k == 2) {
            ShowMessage(text);
            close = false;
        } else {
            close = ShowMessage(text, 2) == host::IDYES;
        }
        m_rsiEdit[k].SetFocus();
    }
    return close;
}

// The missing values are checked first; if one is found the low-RSI check does not run, although a
// value of 0 would also fall below its limit.
bool CCompRSIDlg::OkChecks() { return CheckMissingRsi() && ConfirmLowRsi(); }

void CCompRSIDlg::OnOK() {
    // OK on the sections as they came is no entry of the user's: nothing
    // to check, and the page takes nothing from it.
    if (!dv::had_user_input(this)) return EndDialog(dv::IDCANCEL);
    // The checks below work on the members, so the boxes have to be read first.
    UpdateData(true);
    // Negative when the first three shares exceed 100: 60, 30 and 20 leave -10. The dialog stays
    // open so the user can adjust them.
    if (static_cast<int>(m_shareEdit[3].GetValue()) < 0 || m_share[3] < 0) {
        host::message_box("Area exceeds 100%!  Adjust percentages.", "Ruvovar", host::Buttons::Ok,
                          host::Icon::Warning);
        return;
    }
    // Typed again as they were: no entry of the user's either (a section
    // the record holds without its RSI is not the user's to mend here).
    bool same = true;
    for (int k = 0; k < 4; ++k) same = same && m_share[k] == m_shownShare[k] && m_rsi[k] == m_shownRsi[k];
    if (same) return EndDialog(dv::IDCANCEL);
    if (!OkChecks()) return;
    dv::CDialog::OnOK();
}

void CCompRSIDlg::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::EN_KILLFOCUS) {
        // The fourth share is left out because it is derived. The remainder must be updated before
        // ComputeRsi, which weighs all four shares as the boxes show them.
        if (id >= IDC_SHARE1 && id < IDC_SHARE1 + 3) {
            UpdateRemainder();
            return ComputeRsi();
        }
        if (id >= IDC_RSI1 && id < IDC_RSI1 + 4) return ComputeRsi();
    }
    dv::CDialog::OnChildNotify(child, code);
}
