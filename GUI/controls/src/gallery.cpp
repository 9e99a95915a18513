/*
 * Sample dialog and two-page property sheet that show the custom controls filled with example
 * data. In each window DoDataExchange ties member objects to control ids, and OnInitDialog calls
 * the base version before it fills the controls. The dialog and the second page share fill_list,
 * which sets up the pop-up list and the value field it unlocks.
 */
#include "rt/std_common.h"

#include "controls/gallery.h"

#include "docview/resources.h"

namespace app {

namespace {

// The gallery's pop-up list: an ordinary item, the user-specified item
// that unlocks the value, a favourite code (red) and a library code (blue).
void fill_list(CPopupList& list, unsigned value_ctrl) {
    // Loading resets the list, so the kinds below must be set afterwards. The item with key 1 is
    // selected, or item 0 if there is none.
    list.LoadItemsFromResources(IDS_GAL_TEXTS, IDS_GAL_KEYS, IDS_GAL_VALUES, "1", 0);
    // The positions 1 to 4 rely on the order of the texts in the resource string; reordering it
    // there moves the kinds to other items.
    list.SetItemKind(1, CPopupList::kUserSpecified);
    list.SetItemKind(2, CPopupList::kFavourite);
    list.SetItemKind(3, CPopupList::kLibrary);
    list.SetItemKind(4, CPopupList::kInactive);
    // Looks for the user-specified item at the moment of the call, so it has to follow
    // SetItemKind. Here it finds item 1.
    list.LinkControlToUserItem(value_ctrl);
    list.UpdateLinkedControls();
}

}  // namespace

void GalleryDialog::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_GAL_NUMBER, m_number);
    dv::DDX_Control(dx, IDC_GAL_CODE, m_code);
    dv::DDX_Control(dx, IDC_GAL_ENABLE, m_enable);
    dv::DDX_Control(dx, IDC_GAL_LIST, m_list);
    dv::DDX_Control(dx, IDC_GAL_FINDINGS, m_findings);
    dv::DDX_Control(dx, IDC_GAL_REPORT, m_report);
    dv::DDX_Radio(dx, IDC_GAL_RADIO1, m_radio);
}

bool GalleryDialog::OnInitDialog() {
    bool r = dv::CDialog::OnInitDialog();
    m_number.SetRangeInt(1, 9);
    m_number.SetInt(5);
    m_code.SetLimitText(10);
    m_code.SetWindowText("CODE01");
    m_enable.AddLinkedControl(IDC_GAL_VALUE, 1);
    // Applies the link at once; otherwise the value field would not match the box until the first
    // click.
    m_enable.UpdateLinkedControls();
    SetDlgItemText(IDC_GAL_VALUE, "2.50");
    CheckDlgButton(IDC_GAL_THREE, dv::CButton::BST_INDETERMINATE);
    fill_list(m_list, IDC_GAL_PRESET);
    m_findings.AddItem(dv::load_string(IDS_GAL_FINDING_LONG), dv::RGB(255, 224, 224));
    m_findings.AddItem(dv::load_string(IDS_GAL_FINDING_SHORT), dv::RGB(224, 255, 224));
    m_report.SetSelectionMode(1);
    // Keeps the selected row highlighted even while another control has the focus.
    m_report.m_bShowSelAlways = true;
    std::vector<std::string> heads = SplitResourceList(dv::load_string(IDS_GAL_COLUMNS));
    // Forces exactly three headings, so the indexing below stays within the vector even if the
    // resource string holds fewer.
    heads.resize(3);
    m_report.InsertColumn(0, heads[0], dv::CListCtrl::LVCFMT_LEFT, 90);
    m_report.InsertColumn(1, heads[1], dv::CListCtrl::LVCFMT_RIGHT, 60);
    m_report.InsertColumn(2, heads[2], dv::CListCtrl::LVCFMT_LEFT, 80);
    m_report.SetHeaderBitmap(1, 30101);
    const char* rows[][3] = {{"1201A00000", "2.87", "4"}, {"2341B10000", "3.52", "5"}, {"name10", "1.10", "2"}};
    for (int i = 0; i < 3; ++i) {
        m_report.InsertItem(i, rows[i][0]);
        m_report.SetItemText(i, 1, rows[i][1]);
        m_report.SetItemText(i, 2, rows[i][2]);
    }
    m_report.ClickItem(1);
    if (auto* tree = Item<dv::CTreeCtrl>(IDC_GAL_TREE)) {
        std::vector<std::string> labels = SplitResourceList(dv::load_string(IDS_GAL_TREE));
        // The first label is the root and the other three become its children; missing labels turn
        // into empty ones.
        labels.resize(4);
        auto house = tree->InsertItem(labels[0], 0, 0);
        for (int i = 1; i < 4; ++i) tree->InsertItem(labels[static_cast<std::size_t>(i)], i, i, house);
        tree->SetLabelLimit(30);
        tree->SelectItem(house);
    }
    if (auto* p = Item<dv::CProgressCtrl>(IDC_GAL_PROGRESS)) p->SetPos(60);
    if (auto* s = Item<dv::CSpinButtonCtrl>(IDC_GAL_SPIN)) {
        s->SetBuddy(IDC_GAL_SPINVALUE);
        s->SetRange(0, 10);
        s->SetPos(5);
    }
    if (auto* d = Item<dv::CDateTimeCtrl>(IDC_GAL_DATE)) d->SetTime(2024, 3, 21);
    if (CWnd* first = GetDlgItem(IDC_GAL_NUMBER)) first->SetFocus();
    return r;
}

void GalleryPage1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_PG1_AREA, m_area);
    dv::DDX_Control(dx, IDC_PG1_NAME, m_name);
    dv::DDX_Control(dx, IDC_PG1_HEATED, m_heated);
}

bool GalleryPage1::OnInitDialog() {
    bool r = dv::CPropertyPage::OnInitDialog();
    // Must come before SetValue, which formats with the decimals in force: 148.5 is shown with
    // two.
    m_area.SetDecimals(2);
    m_area.SetRangeAndSuggestion(0, 1000, 50, 400);
    m_area.SetValue(148.5f);
    m_name.SetWindowText("Main floor");
    m_heated.SetCheck(1);
    // The 0 reverses the link: the field is enabled while the box is unchecked.
    m_heated.AddLinkedControl(IDC_PG1_LOW, 0);
    m_heated.UpdateLinkedControls();
    return r;
}

void GalleryPage2::DoDataExchange(dv::CDataExchange* dx) { dv::DDX_Control(dx, IDC_PG2_LIST, m_list); }

bool GalleryPage2::OnInitDialog() {
    bool r = dv::CPropertyPage::OnInitDialog();
    fill_list(m_list, IDC_PG2_VALUE);
    if (auto* tree = Item<dv::CTreeCtrl>(IDC_PG2_TREE)) {
        auto a = tree->InsertItem("Zone 1", 0, 0);
        tree->InsertItem("Room 2", 1, 1, a);
        tree->InsertItem("Room 10", 1, 1, a);
    }
    return r;
}

// The pages are members and the sheet is given their addresses, so they live as long as the sheet
// does.
GallerySheet::GallerySheet() : dv::CPropertySheet(dv::load_string(IDS_GAL_SHEET)) {
    AddPage(&m_page1);
    AddPage(&m_page2);
}

}  // namespace app
