// The weather library window: regions and their cities in the tree, the
// station values and monthly series of the selected city on two pages, the
// library's unit system on the units page, and the new-city and new-region
// dialogs.
#include "rt/std_common.h"

#include "controls/services.h"
#include "controls/small_windows.h"
#include "libraries/code_services.h"
#include "libraries/library_core.h"
#include "libraries/library_editors.h"
#include "records/library_rules.h"
#include "rt/host.h"

namespace {

CString text(unsigned id) { return codelib::CodeLibText(id); }

// Temperatures are given in degrees C and converted as temperatures.
float temperature(int units, float c) { return units == 0 ? c : c * 1.8f + 32.0f; }

}  // namespace

// ---------------------------------------------------------------- tree

CWeatherTreeView::CWeatherTreeView() {
    m_tree.SetImageList({std::begin(kBitmaps), std::end(kBitmaps)});
    AddCommand(ID_NEW_CITY, [this] { OnNewCity(); });
    AddCommand(ID_DELETE_ITEM, [this] { OnDeleteItem(); });
    AddCommand(ID_NEW_REGION, [this] { OnNewRegion(); });
    // The legacy export is the document's; the tree only enables it.
    OnUpdateHandler(ID_EXPORT, [this](dv::CCmdUI& ui) { ui.Enable(IsEnabled(ID_EXPORT)); });
}

// Editing needs a document whose m_directory is 0; the export needs only a selected city. A new
// city needs a selected region to go under. A region can be deleted only once it has no city
// items, which keeps cities from being left without their region.
bool CWeatherTreeView::IsEnabled(unsigned id) const {
    const CWeatherDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    const bool editable = d && d->m_directory == 0;
    switch (id) {
        case ID_NEW_CITY: return editable && item && !IsCity(item);
        case ID_NEW_REGION: return editable;
        case ID_DELETE_ITEM: return editable && item && (IsCity(item) || Children(item).empty());
        case ID_EXPORT: return item && IsCity(item);
        default: return CLibraryTreeView::IsEnabled(id);
    }
}

// Top-level items carry the region's index in the document, not its id, so each index is
// range-checked and then translated through m_regionIds. The result is 0 when there is no document
// or no item for that id.
CWeatherTreeView::HTREEITEM CWeatherTreeView::FindRegionItem(std::uint32_t regionId) const {
    const CWeatherDoc* d = GetDocument();
    HTREEITEM found = 0;
    if (!d) return 0;
    for (HTREEITEM h : Children(0)) {
        const int r = int(m_tree.GetItemData(h));
        if (r >= 0 && r < d->m_regionIds.GetSize() && d->m_regionIds.GetAt(r) == regionId) found = h;
    }
    return found;
}

// The city number is its index in the document, kept as item data. Only the items below the given
// region are searched, so a city shown under another region is not found.
CWeatherTreeView::HTREEITEM CWeatherTreeView::FindCityItem(std::uint32_t regionId, int city) const {
    const HTREEITEM region = FindRegionItem(regionId);
    if (!region) return 0;
    for (HTREEITEM c : Children(region))
        if (int(m_tree.GetItemData(c)) == city) return c;
    return 0;
}

// Regions with cities use picture 0 closed and 1 open; empty ones use 3 and 4. Picture 2 is the
// city's. The result depends on the item's present children and expansion, so it must be computed
// after either has changed.
int CWeatherTreeView::RegionImage(HTREEITEM item) const {
    const bool cities = !Children(item).empty();
    const bool open = m_tree.IsExpanded(item);
    return cities ? (open ? 1 : 0) : (open ? 4 : 3);
}

void CWeatherTreeView::OnInitialUpdate() {
    EnsureTexts();
    m_built = true;
    dv::CView::OnInitialUpdate();
}

// Adds only what is missing: rows marked deleted and rows that already have an item are skipped,
// so repeated updates make no duplicates. Nothing is removed or renamed here. Regions go first
// because each city looks up its region's item as parent.
void CWeatherTreeView::OnUpdate(dv::CView*, long, void*) {
    CWeatherDoc* d = GetDocument();
    if (!d) return;
    for (int r = 0; r < d->GetRegionCount(); ++r) {
        if (d->m_regionDeleted[std::size_t(r)] || FindRegionItem(d->m_regionIds.GetAt(r))) continue;
        const HTREEITEM h = m_tree.InsertItem(d->m_regionNames[std::size_t(r)], 3, 3);
        m_tree.SetItemData(h, std::uintptr_t(r));
    }
    for (int c = 0; c < d->GetCityCount(); ++c) {
        const std::uint32_t region = d->m_cityRegionIds.GetAt(c);
        if (d->m_cityDeleted[std::size_t(c)] || FindCityItem(region, c)) continue;
        const HTREEITEM parent = FindRegionItem(region);
        const HTREEITEM h = m_tree.InsertItem(d->m_cityNames[std::size_t(c)], 2, 2, parent);
        m_tree.SetItemData(h, std::uintptr_t(c));
    }
    // The region pictures follow their cities and their state.
    for (HTREEITEM h : Children(0)) SetImage(h, RegionImage(h));
}

void CWeatherTreeView::OnSelChanged() {
    CWeatherDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!d || !item) return;
    // The pages load from m_selectedIndex but save to m_currentCity. The first is set before the
    // sheet is shown; the second changes only at the end, so a page saved during the switch still
    // writes to the city it was showing. For a region this holds a region index.
    d->m_selectedIndex = std::int16_t(m_tree.GetItemData(item));
    if (IsCity(item))
        ShowInRightPane<CWeatherSheet>();
    else
        ShowBlank();
    // The current city is the one whose sheet is shown; a region shows none.
    d->m_currentCity = IsCity(item) ? d->m_selectedIndex : std::int16_t(-1);
}

void CWeatherTreeView::OnNewCity() {
    CWeatherDoc* d = GetDocument();
    const HTREEITEM region = m_tree.GetSelectedItem();
    if (!d || !region || IsCity(region)) return;
    const int r = int(m_tree.GetItemData(region));
    if (r < 0 || r >= d->GetRegionCount()) return;
    CNewCityDlg dlg;
    dlg.m_strRegion = d->m_regionNames[std::size_t(r)];
    if (dlg.DoModal() != dv::IDOK) return;
    // The index returned may be that of an existing city; a negative one means none was added, and
    // the tree stays as it is.
    const int city = d->AddCity(dlg.m_strCity, d->m_regionIds.GetAt(r));
    if (city < 0) return;
    // An existing city the user chose to use keeps its one item.
    HTREEITEM h = FindCityItem(d->m_regionIds.GetAt(r), city);
    if (!h) {
        h = m_tree.InsertItem(dlg.m_strCity, 2, 2, region);
        m_tree.SetItemData(h, std::uintptr_t(city));
    }
    // Expanding comes before the picture is chosen, since RegionImage reads the expansion state. A
    // closed region that receives its first city goes from picture 3 to 1.
    m_tree.Expand(region, true);
    SetImage(region, RegionImage(region));
    m_tree.SelectItem(h);
}

void CWeatherTreeView::OnNewRegion() {
    CWeatherDoc* d = GetDocument();
    if (!d) return;
    CNewRegionDlg dlg;
    if (dlg.DoModal() != dv::IDOK) return;
    const int r = d->FindOrAddRegion(dlg.m_strRegion);
    HTREEITEM h = FindRegionItem(d->m_regionIds.GetAt(r));
    // An item still found for a region marked deleted is not reused; the branch below clears the
    // mark and inserts a new one. While the mark stood, OnUpdate would skip the region.
    if (h && d->m_regionDeleted[std::size_t(r)]) h = 0;
    if (!h) {
        // A deleted region of that name comes back.
        d->m_regionDeleted[std::size_t(r)] = false;
        h = m_tree.InsertItem(dlg.m_strRegion, 3, 3);
        m_tree.SetItemData(h, std::uintptr_t(r));
    }
    m_tree.SelectItem(h);
}

void CWeatherTreeView::OnDeleteItem() {
    CWeatherDoc* d = GetDocument();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!d || !item) return;
    if (host::message_box(text(2786), "Ruvovar", host::Buttons::YesNo, host::Icon::Question) != host::IDYES) return;
    const int index = int(m_tree.GetItemData(item));
    // The parent is read before the item is deleted because the steps below still need it. It also
    // tells what the index means: a city index when there is a parent, a region index when there
    // is none.
    const HTREEITEM parent = m_tree.GetParentItem(item);
    if (parent) {
        // The row is marked, not removed, so the indexes held by the other tree items and by
        // m_currentCity keep their meaning.
        if (index >= 0 && index < d->GetCityCount()) d->m_cityDeleted[std::size_t(index)] = true;
    } else if (index >= 0 && index < d->GetRegionCount()) {
        d->m_regionDeleted[std::size_t(index)] = true;
    }
    m_tree.DeleteItem(item);
    // This has to follow the deletion, so that the last city no longer counts and the region gets
    // the picture of an empty one.
    if (parent) SetImage(parent, RegionImage(parent));
    // The deletion reaches the file at the next save: the library is
    // modified.
    d->SetModifiedFlag(true);
    // City and region indexes overlap: deleting region 2 must not clear current city 2, hence the
    // test for a parent. With -1 the pages' Save returns without writing.
    if (d->m_currentCity == index && parent) d->m_currentCity = -1;
    if (!m_tree.GetSelectedItem()) ShowBlank();
}

// ---------------------------------------------------------------- pages

void CWeatherPage1::DoDataExchange(dv::CDataExchange* dx) {
    // Field v is control 1158 + v and station value v + 1, so the last, v = 6, is control 1164 and
    // Station(7).
    for (int v = 0; v < 7; ++v) Bind(dx, 1158u + unsigned(v), m_edits[v], m_values[v]);
}

// Fills the fields from the selected city, then sets labels and limits for the library's unit
// system. An index outside the cities leaves the values alone, but labels and limits are still
// set.
void CWeatherPage1::Load() {
    CWeatherDoc* d = Doc();
    if (!d) return;
    const int units = d->m_units;
    if (d->m_selectedIndex >= 0 && d->m_selectedIndex < d->GetCityCount()) {
        CWeatherData* r = d->m_records.GetAt(d->m_selectedIndex);
        for (int v = 0; v < 7; ++v) m_values[v] = r->Station(v + 1);
    }
    for (unsigned id : {1196u, 1197u, 1198u, 1199u}) SetDlgItemText(id, d->GetUnitText(2813));
    SetDlgItemText(1200, d->GetUnitText(2845));
    m_edits[0].SetDecimals(2);
    m_edits[0].SetRangeAndSuggestion(0.1f, 89.99f, 1.0f, 45.0f);
    m_edits[1].SetDecimals(2);
    m_edits[1].SetRange(0.1f, 15000.0f);
    for (int v = 2; v <= 5; ++v) {
        m_edits[v].SetDecimals(1);
        m_edits[v].AllowNegative();
        // The limits are converted with the offset: -60 to 80 in metric becomes -76 to 176 in
        // imperial.
        const float lo = temperature(units, -60), hi = temperature(units, 80);
        m_edits[v].SetRangeAndSuggestion(lo, hi, lo, hi);
    }
    m_edits[6].SetDecimals(2);
    m_edits[6].SetRange(0.0f, 3.0f);
}

void CWeatherPage1::Save() {
    CWeatherDoc* d = Doc();
    if (!d || d->m_currentCity < 0 || d->m_currentCity >= d->GetCityCount()) return;
    if (!UpdateData(true)) return;
    CWeatherData* r = d->m_records.GetAt(d->m_currentCity);
    // The rules are tested on a copy, so a refused set of values leaves the stored record
    // untouched.
    CWeatherData kept = *r;
    for (int v = 0; v < 7; ++v) kept.Station(v + 1) = m_values[v];
    if (const std::string why = librules::WeatherRecordProblem(kept); !why.empty()) {
        host::message_box(why, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return;
    }
    // Only a value the page changed makes the library one to save: a
    // station only looked at leaves it as it was.
    bool changed = false;
    for (int v = 0; v < 7; ++v) changed = changed || r->Station(v + 1) != m_values[v];
    if (!changed) return;
    for (int v = 0; v < 7; ++v) r->Station(v + 1) = m_values[v];
    d->SetModifiedFlag(true);
}

void CWeatherPage2::DoDataExchange(dv::CDataExchange* dx) {
    // The 84 fields are twelve months of seven series, month by month. Field k holds series k % 7
    // + 1 of month k / 7 + 1: k = 16 is control 1018, series 3, month 3. Load and Save rely on the
    // same order.
    for (int k = 0; k < 84; ++k) Bind(dx, 1002u + unsigned(k), m_edits[k], m_values[k]);
}

void CWeatherPage2::Load() {
    CWeatherDoc* d = Doc();
    if (!d) return;
    const int units = d->m_units;
    const bool metric = units == 0;
    if (d->m_selectedIndex >= 0 && d->m_selectedIndex < d->GetCityCount()) {
        CWeatherData* r = d->m_records.GetAt(d->m_selectedIndex);
        for (int k = 0; k < 84; ++k) m_values[k] = r->Series(k % 7 + 1, k / 7 + 1);
    }
    SetDlgItemText(1195, d->GetUnitText(2813));
    SetDlgItemText(1197, d->GetUnitText(2837));
    SetDlgItemText(1198, d->GetUnitText(2844));
    for (int k = 0; k < 84; ++k) {
        app::CNumericEdit& e = m_edits[k];
        e.SetDecimals(2);
        switch (k % 7 + 1) {
            case 1: case 2: e.SetRange(0, metric ? 35.0f : 128.4122f); break;
            case 3: case 4: {
                e.AllowNegative();
                const float lo = temperature(units, -60), hi = temperature(units, 80);
                e.SetRangeAndSuggestion(lo, hi, lo, hi);
                break;
            }
            // Series 5 and 6 are scaled by 1.8 without the offset of 32 that series 3 and 4 take:
            // 20 becomes 36, not 68.
            case 5: e.SetRange(0, metric ? 20.0f : 36.0f); break;
            case 6: e.SetRange(metric ? 0.01f : 0.018f, metric ? 10.0f : 18.0f); break;
            default:
                if (metric)
                    e.SetRange(0, 150.0f);
                else
                    e.SetRangeAndSuggestion(0, 93.20564f, 0, 93.2f);
                break;
        }
    }
}

void CWeatherPage2::Save() {
    CWeatherDoc* d = Doc();
    if (!d || d->m_currentCity < 0 || d->m_currentCity >= d->GetCityCount()) return;
    if (!UpdateData(true)) return;
    CWeatherData* r = d->m_records.GetAt(d->m_currentCity);
    bool changed = false;
    // All 84 values are compared before any is written, so a page that was only looked at does not
    // mark the library as modified.
    for (int k = 0; k < 84; ++k) changed = changed || r->Series(k % 7 + 1, k / 7 + 1) != m_values[k];
    if (!changed) return;
    for (int k = 0; k < 84; ++k) r->Series(k % 7 + 1, k / 7 + 1) = m_values[k];
    d->SetModifiedFlag(true);
}

void CWeatherPage3::DoDataExchange(dv::CDataExchange* dx) { dv::DDX_Radio(dx, 1329, m_nUnits); }

void CWeatherPage3::Load() {
    if (dv::CWnd* w = GetDlgItem(1331)) w->ShowWindow(false);
    if (CWeatherDoc* d = Doc()) m_nUnits = d->m_units;
}

// Nothing is left to save: OnControl applies the choice as soon as a button is clicked.
void CWeatherPage3::Save() {}

void CWeatherPage3::OnControl(unsigned id, unsigned code) {
    if (code != dv::BN_CLICKED || (id != 1329 && id != 1330)) return;
    OnFieldChanged();
    UpdateData(true);
    CWeatherDoc* d = Doc();
    // A click on the button already in force must stop here, or records already in that system
    // would be converted a second time.
    if (!d || m_nUnits < 0 || m_nUnits > 1 || m_nUnits == d->m_units) return;
    d->m_units = std::int16_t(m_nUnits);
    // Converts the records of the whole library, not just the selected city's. Pages 1 and 2 take
    // their labels and limits from m_units when they load.
    d->m_records.ConvertUnits(m_nUnits);
}

// ---------------------------------------------------------------- dialogs

bool CNewCityDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    if (auto* e = Item<dv::CEdit>(1157)) e->SetLimitText(50);
    SetDlgItemText(1110, m_strRegion);
    return true;
}

// An empty name brings a warning and leaves the dialog open, because EndDialog is not reached.
// OnNewCity reads m_strCity after the dialog closes with IDOK, so it is stored first.
void CNewCityDlg::OnOK() {
    m_strCity = GetDlgItemText(1157);
    if (m_strCity.empty()) {
        host::message_box(text(2872), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return;
    }
    EndDialog(dv::IDOK);
}

bool CNewRegionDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    if (auto* e = Item<dv::CEdit>(1156)) e->SetLimitText(50);
    return true;
}

// As for a city, an empty name keeps the dialog open, so FindOrAddRegion is not called with one
// from here.
void CNewRegionDlg::OnOK() {
    m_strRegion = GetDlgItemText(1156);
    if (m_strRegion.empty()) {
        host::message_box(text(2871), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return;
    }
    EndDialog(dv::IDOK);
}
