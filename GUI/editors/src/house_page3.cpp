#include "rt/std_common.h"

#include "editors/house_page3.h"

#include <algorithm>
#include <cctype>

#include "bridge/core_lists.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "editors/editors_env.h"
#include "editor_util.h"
#include "records/weather_doc.h"
#include "model/house_data.h"
#include "qor/blocks/dirwth.h"

using namespace editors;

CHousePage3::CHousePage3(CHouseData* record) : CHouseDataPage(IDD, record) {}
CHousePage3::~CHousePage3() = default;

const unsigned* CHousePage3::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

void CHousePage3::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_REGION, m_region);
    dv::DDX_Control(dx, IDC_LOCATION, m_location);
    dv::DDX_Text(dx, IDC_PATH, m_path);
}

bool CHousePage3::OpenWeatherSource() {
    m_pWeather.reset();
    m_bUnreadable = false;
    std::string tail = m_path.size() >= 3 ? m_path.substr(m_path.size() - 3) : m_path;
    for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (tail == "DIR") {
        m_bDirectory = true;
        // A directory file that is not there is not handed to the core
        // (which would drop the directory it holds): the page lists
        // nothing and the house keeps its choices.
        if (!WeatherDirectoryExists(m_path)) {
            m_bUnreadable = true;
            ShowMessage(Text(2869) + "\n\n" + NativeWeatherPath(m_path));
            return false;
        }
        // The core reads the stored form of the file (a house's path may
        // be a name of this system).
        editor_env().selectWeatherDirectory(CoreWeatherDirectoryPath(m_path));
        return true;
    }
    m_bDirectory = false;
    if (!m_path.empty()) {
        m_pWeather = std::make_unique<CWeatherDoc>();
        if (!m_pWeather->LoadFromFile(m_path)) {
            m_bUnreadable = true;
            ShowMessage(Text(2869));
            return false;
        }
    }
    return true;
}

void CHousePage3::FillRegionList() {
    const bool french = editor_env().french();
    m_region.ResetList();
    if (m_bDirectory && !m_bUnreadable) {
        for (const CoreListItem& r : DirectoryRegions(french)) m_region.AddItemInt(r.text, r.key);
    } else if (m_pWeather) {
        const int n = std::min<int>(m_pWeather->GetRegionCount(), m_pWeather->m_regionIds.GetSize());
        for (int r = 0; r < n; ++r)
            m_region.AddItemInt(m_pWeather->m_regionNames[static_cast<std::size_t>(r)],
                                static_cast<int>(m_pWeather->m_regionIds.GetAt(r)));
    }
    if (m_region.GetCount() > 0) m_region.SelectIndex(0);
}

void CHousePage3::FillLocationList() {
    const bool french = editor_env().french();
    m_location.ResetList();
    const int region = m_region.GetCurSel() >= 0 ? m_region.GetSelectedKeyInt() : -1;
    if (m_bDirectory && !m_bUnreadable) {
        for (const CoreListItem& s : DirectoryStations(region, french)) m_location.AddItemInt(s.text, s.key);
    } else if (m_pWeather) {
        const int n = std::min<int>(m_pWeather->GetCityCount(), m_pWeather->m_cityRegionIds.GetSize());
        for (int c = 0; c < n; ++c)
            if (static_cast<int>(m_pWeather->m_cityRegionIds.GetAt(c)) == region)
                m_location.AddItemInt(m_pWeather->m_cityNames[static_cast<std::size_t>(c)], c);
    }
    if (m_location.GetCount() > 0) m_location.SelectIndex(0);
}

void CHousePage3::LoadFromRecord() {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!m_pData || !doc) return;
    m_path = doc->m_weatherPath;
    OpenWeatherSource();
    FillRegionList();
    m_region.SelectKeyInt(m_pData->m_defaultRegion);
    FillLocationList();
    m_location.SelectKeyInt(m_pData->m_defaultCity);
}

void CHousePage3::SaveToRecord() {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!m_pData || !doc) return;
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    // A source that could not be read, looked at again: nothing to read
    // again, nothing to load, nothing to store (said once, when opened).
    if (m_bUnreadable && doc->m_weatherPath == m_path) return;
    doc->m_weatherPath = m_path;
    const int region = m_region.GetCurSel() >= 0 ? m_region.GetSelectedKeyInt() : 0;
    const int location = m_location.GetCurSel() >= 0 ? m_location.GetSelectedKeyInt() : 0;
    const bool chosen = m_region.GetCurSel() >= 0 && m_location.GetCurSel() >= 0;
    OpenWeatherSource();
    // A source that could not be read (a library, or a directory the core
    // could not load) lists nothing: the stored choices stay rather than
    // becoming 0.
    if (chosen) {
        m_pData->m_defaultRegion = region;
        m_pData->m_defaultCity = location;
    }
    RunLoadWeatherStep(*doc, 1);
}

void CHousePage3::OnFieldChanged() {
    SetModified(true);
    MarkModified(GetDocument());
    SaveToRecord();
}

namespace {
bool HasKey(const app::CPopupList& list, int key) {
    const auto& keys = list.Keys();
    return std::find(keys.begin(), keys.end(), std::to_string(key)) != keys.end();
}
}  // namespace

void CHousePage3::OnBrowse() {
    dv::FileDialogRequest req;
    req.open = true;
    req.default_ext = "dir;wea";
    req.initial_name = "*.dir;*.wea";
    req.filter = "Weather Libraries/Files|hWth;hWlb|Weather Libraries/Files (*.dir,*.wea)|*.dir;*.wea||";
    const std::size_t slash = m_path.find_last_of("\\/");
    req.initial_folder = slash == std::string::npos ? std::string() : m_path.substr(0, slash);
    const std::vector<std::string> chosen = dv::app_host().file_dialog(req);
    if (!chosen.empty()) {
        m_path = chosen.front();
        QuietScope quiet(m_quiet);
        SetDlgItemText(IDC_PATH, m_path);
        OpenWeatherSource();
        FillRegionList();
        // The house's region and city stay where the file chosen holds
        // them (the house's own file confirmed again keeps both); the
        // file's first ones stand for those it does not hold.
        if (m_pData && HasKey(m_region, m_pData->m_defaultRegion)) m_region.SelectKeyInt(m_pData->m_defaultRegion);
        FillLocationList();
        if (m_pData && HasKey(m_location, m_pData->m_defaultCity)) m_location.SelectKeyInt(m_pData->m_defaultCity);
    }
    SaveToRecord();
}

void CHousePage3::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK && id == IDC_REGION) {
        {
            QuietScope quiet(m_quiet);
            FillLocationList();
        }
        return OnFieldChanged();
    }
    if (code == dv::CBN_SELENDOK && id == IDC_LOCATION) return OnFieldChanged();
    if (code == dv::BN_CLICKED && id == IDC_BROWSE) return OnBrowse();
    app::CEditorPage::OnChildNotify(child, code);
}
