// The economics window: four fixed topics in the tree and, for the selected
// one, the pages that edit the document's record directly.
#include "rt/std_common.h"

#include "controls/small_windows.h"
#include "libraries/code_services.h"
#include "libraries/library_editors.h"

// Lists four economics topics in a tree and shows, for the selected one, a sheet whose pages edit
// the document's record. A page describes its inputs as rows from Fields, each pointing straight
// into the record. Load, DoDataExchange and Save walk those rows by position, so m_edits and
// m_values must keep the same order and length. Load has to run first, since it builds the edits
// that the exchange binds and that Save reads back.
void CEconDataTreeView::OnInitialUpdate() {
    if (!m_built && GetDocument()) {
        // The flag keeps a second initial update from inserting the topics twice, and it stays
        // unset while there is no document.
        m_built = true;
        EnsureTexts();
        for (int i = 0; i < 4; ++i) {
            const HTREEITEM h = m_tree.InsertItem(codelib::CodeLibText(kTopics[i]), 0, 1);
            m_tree.SetItemData(h, std::uintptr_t(i));
        }
    }
    dv::CView::OnInitialUpdate();
}

void CEconDataTreeView::OnSelChanged() {
    const HTREEITEM item = m_tree.GetSelectedItem();
    // The item data is the index into kTopics stored at insertion; no selection gives -1 and so
    // the blank pane.
    switch (item ? int(m_tree.GetItemData(item)) : -1) {
        case 0: ShowInRightPane<CEconDataSheet1>(); break;
        case 1: ShowInRightPane<CEconDataSheet2>(); break;
        case 2: ShowInRightPane<CEconDataSheet3>(); break;
        case 3: ShowInRightPane<CEconDataSheet4>(); break;
        default: ShowBlank(); break;
    }
}

// ---------------------------------------------------------------- pages

app::CNumericEdit* CEconPage::Edit(unsigned id) {
    // Finds the control by the row's position, so the result is null before Load has built the
    // edits or when the page has no such id.
    CEconDataDoc* d = Doc();
    if (!d) return nullptr;
    const std::vector<EconField> f = Fields(d->record);
    for (std::size_t i = 0; i < f.size() && i < m_edits.size(); ++i)
        if (f[i].id == id) return m_edits[i].get();
    return nullptr;
}

void CEconPage::DoDataExchange(dv::CDataExchange* dx) {
    CEconDataDoc* d = Doc();
    if (!d) return;
    const std::vector<EconField> f = Fields(d->record);
    // Until Load has run the counts differ, and binding would index past the end of m_edits.
    if (m_edits.size() != f.size()) return;
    for (std::size_t i = 0; i < f.size(); ++i) Bind(dx, f[i].id, *m_edits[i], m_values[i]);
}

void CEconPage::Load() {
    CEconDataDoc* d = Doc();
    if (!d) return;
    const std::vector<EconField> f = Fields(d->record);
    m_values.assign(f.size(), 0);
    m_edits.clear();
    for (std::size_t i = 0; i < f.size(); ++i) {
        m_edits.push_back(std::make_unique<app::CNumericEdit>());
        app::CNumericEdit& e = *m_edits.back();
        // A row sets either real or years, never both; a year count is shown through the same
        // float edit.
        m_values[i] = f[i].real ? *f[i].real : float(*f[i].years);
        if (f[i].decimals >= 0) e.SetDecimals(f[i].decimals);
        if (f[i].negative) e.AllowNegative();
        e.SetRange(f[i].lo, f[i].hi);
    }
}

void CEconPage::Save() {
    CEconDataDoc* d = Doc();
    // A failed exchange leaves the record as it was.
    if (!d || m_edits.empty() || !UpdateData(true)) return;
    const std::vector<EconField> f = Fields(d->record);
    for (std::size_t i = 0; i < f.size() && i < m_values.size(); ++i) {
        // Years go through int, which drops a fraction: 12.7 is stored as 12.
        if (f[i].real)
            *f[i].real = m_values[i];
        else
            *f[i].years = std::int16_t(int(m_values[i]));
    }
}

// A row holds id, lowest, highest, decimals (-1 leaves the control's own setting), whether
// negatives are allowed, then the float or the year target.
std::vector<EconField> CEconGeneralPage::Fields(CEconDataData& r) const {
    return {{1333, -15, 200, 2, true, &r.fuelEscalationRate, nullptr},
            {1062, -15, 200, 2, true, &r.inflationRate, nullptr},
            {1334, -15, 200, 2, true, &r.mortgageRate, nullptr},
            {1335, 1, 100, -1, false, nullptr, &r.amortizationYears},
            {1065, 1, 100, -1, false, nullptr, &r.mortgageTermYears},
            {1336, -15, 200, 2, true, &r.savingsRate, nullptr},
            {1337, -15, 200, 2, true, &r.taxRate, nullptr}};
}

// Only the last cost may be negative. CheckInputs also refuses a second cost above the first,
// which these separate ranges cannot express.
std::vector<EconField> CEconHousePage::Fields(CEconDataData& r) const {
    float* c = r.houseCost[m_nHouse];
    return {{1063, 0, 1e7f, 2, false, &c[0], nullptr},
            {1064, 0, 1e7f, 2, false, &c[1], nullptr},
            {1066, 0, 1e7f, 2, false, &c[2], nullptr},
            {1339, 0, 1e7f, 2, false, &c[3], nullptr},
            {1340, -10000, 1e7f, 2, true, &c[4], nullptr}};
}

void CEconHousePage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, 1338, m_strName);
    CEconPage::DoDataExchange(dx);
}

void CEconHousePage::Load() {
    CEconPage::Load();
    if (CEconDataDoc* d = Doc()) m_strName = d->record.houseName[m_nHouse];
}

void CEconHousePage::Save() {
    CEconDataDoc* d = Doc();
    // The exchange is tested here as well as in the base Save, so the name is not stored when the
    // figures are refused.
    if (!d || m_edits.empty() || !UpdateData(true)) return;
    CEconPage::Save();
    d->record.houseName[m_nHouse] = m_strName;
}

// Three rows for each of the house's two items; CheckInputs later compares their years with the
// amortization period.
std::vector<EconField> CEconItemsPage::Fields(CEconDataData& r) const {
    CEconDataData::Item* it = r.item[m_nHouse];
    return {{1069, 0, 1e7f, 2, false, &it[0].amount, nullptr},
            {1070, 1, 100, -1, false, nullptr, &it[0].years},
            {1071, -10000, 1e7f, 2, true, &it[0].value, nullptr},
            {1072, 0, 1e7f, 2, false, &it[1].amount, nullptr},
            {1073, 1, 100, -1, false, nullptr, &it[1].years},
            {1074, -10000, 1e7f, 2, true, &it[1].value, nullptr}};
}

std::vector<EconField> CEconLastGroupPage::Fields(CEconDataData& r) const {
    return {{1067, 0, 1e7f, 2, false, &r.maxInput0, nullptr},
            {1068, 1, 100, -1, false, nullptr, &r.maxInput1},
            {1342, 0, 1e7f, 2, false, &r.maxInput2, nullptr},
            {1341, 1, 100, -1, false, nullptr, &r.maxInput3}};
}
