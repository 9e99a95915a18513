/*
 * Lets the user choose a fuel cost library and a rate per fuel and month, and stores the choices
 * in the house as rate ids. The lists form one flat array of five fuels by twelve months: list i
 * is fuel i % 5 of month i / 5, and the first five double as the yearly rates. Loading fills the
 * lists from the library before it selects the stored ids. A change to a rate, the period or the
 * option goes through OnFieldChanged into the record at once, while m_quiet keeps the page's own
 * control updates from counting as user changes.
 */
#include "rt/std_common.h"

#include "editors/house_page4.h"

#include <algorithm>

#include "doc/house_doc.h"
#include "docview/host.h"
#include "editors/editors_env.h"
#include "editor_util.h"
#include "records/fuel_doc.h"
#include "model/house_data.h"

using namespace editors;

CHousePage4::CHousePage4(CHouseData* record) : CHouseDataPage(IDD, record) {}

const unsigned* CHousePage4::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

void CHousePage4::DoDataExchange(dv::CDataExchange* dx) {
    for (int i = 0; i < kLists; ++i) dv::DDX_Control(dx, IDC_RATE_FIRST + static_cast<unsigned>(i), m_rates[i]);
    dv::DDX_Text(dx, IDC_PATH, m_path);
    dv::DDX_Radio(dx, IDC_YEARLY, m_period);
    dv::DDX_Check(dx, IDC_OPTION, m_option);
}

void CHousePage4::ShowLoadedRecord() {
    UpdatePeriodLayout();
    Refill();
}

void CHousePage4::LoadFromRecord() {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!m_pData || !doc) return;
    m_path = doc->m_fuelCostPath;
    m_period = m_pData->m_monthlyRates;
    if (editor_env().hasMenuOptions()) {
        m_option = 0;
        if (dv::CWnd* c = GetDlgItem(IDC_OPTION)) c->EnableWindow(false);
    } else {
        m_option = m_pData->m_fuelCostSelector;
    }
    // The order matters: filling empties the lists and selects the library's defaults, and the
    // loop then puts a stored id over a default only where that list holds its key.
    FillRateLists();
    for (int i = 0; i < kLists; ++i) {
        const std::string key = std::to_string(m_pData->GetRateId(i));
        const auto& keys = m_rates[i].Keys();
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) m_rates[i].SelectKey(key);
    }
}

// An empty path or a failed load returns before the lists are touched, so they keep their entries
// and m_bFilled keeps its value.
bool CHousePage4::FillRateLists() {
    if (m_path.empty()) return false;
    CFuelCostDoc lib;
    if (!lib.LoadFromFile(m_path)) return false;
    for (auto& l : m_rates) l.ResetList();
    for (int r = 0; r < lib.rates.GetSize(); ++r) {
        const CFuelCostData* rate = lib.rates.GetAt(r);
        // A fuel type outside 0 to 4 would land in another month's list or outside the array. Type
        // 2 goes into lists 2, 7, 12 and so on up to 57, one for each month.
        if (rate->fuelType < 0 || rate->fuelType > 4) continue;
        for (int m = 0; m < 12; ++m)
            m_rates[5 * m + rate->fuelType].InsertItem(0, rate->name, std::to_string(static_cast<std::uint16_t>(rate->id)));
    }
    if (lib.defaultRateIds.GetSize() > 0)
        for (int i = 0; i < kLists; ++i) {
            // Every month of a fuel starts on the same default: list 37 is fuel 37 % 5 = 2 and
            // takes the third default id. Fuels beyond the end of a short default array get no
            // selection here.
            const int f = i % 5;
            if (f < lib.defaultRateIds.GetSize()) m_rates[i].SelectKeyInt(static_cast<int>(lib.defaultRateIds.GetAt(f)));
        }
    m_bFilled = true;
    return true;
}

// The buttons are asked before m_period because a click gets here before OnFieldChanged has
// exchanged the controls. With neither button checked, m_period decides, and any nonzero value
// means monthly.
void CHousePage4::UpdatePeriodLayout() {
    int period = m_period;
    if (IsDlgButtonChecked(IDC_YEARLY))
        period = 0;
    else if (IsDlgButtonChecked(IDC_MONTHLY))
        period = 1;
    else
        period = m_period != 0 ? 1 : 0;
    const bool french = editor_env().french();
    const bool monthly = period == 1;
    SetDlgItemText(IDC_FIRST_LABEL, monthly ? (french ? "Janvier" : "January") : (french ? "Annuel" : "Yearly"));
    for (unsigned id = IDC_MONTH2_LABEL; id <= IDC_MONTH12_LABEL; ++id)
        if (dv::CWnd* w = GetDlgItem(id)) w->ShowWindow(monthly);
    // Lists 0 to 4 stay visible in both layouts, as the yearly rates or as January's.
    for (int i = 5; i < kLists; ++i) m_rates[i].ShowWindow(monthly);
}

void CHousePage4::SaveToRecord() {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!m_pData || !doc) return;
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    doc->m_fuelCostPath = m_path;
    // A negative period means no choice was read from the buttons, so the stored one stays.
    if (m_period >= 0) m_pData->m_monthlyRates = m_period;
    // With the detailed-simulation options the option cannot be edited:
    // the stored value stays.
    if (!editor_env().hasMenuOptions()) m_pData->m_fuelCostSelector = m_option;
    // Lists that never held a library's rates (it could not be read) keep
    // the stored rate ids.
    if (!m_bFilled) return;
    // SetAt needs the slots to exist, so a shorter id array is grown first. A list without a
    // selection stores rate id 0.
    if (m_pData->m_rateIds.GetSize() < kLists) m_pData->m_rateIds.SetSize(kLists);
    for (int i = 0; i < kLists; ++i)
        m_pData->m_rateIds.SetAt(i, m_rates[i].GetCurSel() >= 0 ? static_cast<std::uint32_t>(m_rates[i].GetSelectedKeyInt()) : 0u);
}

void CHousePage4::OnFieldChanged() {
    SetModified(true);
    MarkModified(GetDocument());
    SaveToRecord();
}

void CHousePage4::OnBrowse() {
    dv::FileDialogRequest req;
    req.open = true;
    req.default_ext = "flc";
    req.initial_name = "*.flc";
    req.filter = "Fuel Cost Files (*.flc) | *.flc ||";
    const std::vector<std::string> chosen = dv::app_host().file_dialog(req);
    if (chosen.empty()) return;
    m_path = chosen.front();
    {
        QuietScope quiet(m_quiet);
        // The control must show the new path before OnFieldChanged runs: SaveToRecord reads m_path
        // back from it and would otherwise restore the old one.
        SetDlgItemText(IDC_PATH, m_path);
        FillRateLists();
        // The library's defaults stand where the house named no rate of
        // it: a rate the house chose that the library holds stays (the
        // house's own library confirmed again keeps every rate).
        for (int i = 0; i < kLists; ++i) {
            const std::string key = std::to_string(m_pData->GetRateId(i));
            const auto& keys = m_rates[i].Keys();
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) m_rates[i].SelectKey(key);
        }
    }
    OnFieldChanged();
}

void CHousePage4::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK && id >= IDC_RATE_FIRST && id < IDC_RATE_FIRST + kLists) return OnFieldChanged();
    if (code == dv::BN_CLICKED && id == IDC_OPTION) return OnFieldChanged();
    if (code == dv::BN_CLICKED && (id == IDC_YEARLY || id == IDC_MONTHLY)) {
        UpdatePeriodLayout();
        return OnFieldChanged();
    }
    if (code == dv::BN_CLICKED && id == IDC_BROWSE) return OnBrowse();
    app::CEditorPage::OnChildNotify(child, code);
}
