// Geometry wizard page 1: location and project.
#include "rt/std_common.h"

#include <algorithm>
#include <cctype>

#include "bridge/core_lists.h"
#include "docview/controls.h"
#include "docview/resources.h"
#include "editor_util.h"
#include "editors/editors_env.h"
#include "editors/geom_wiz_core.h"
#include "editors/geom_wiz_pages.h"
#include "records/weather_doc.h"
#include "qor/blocks/all.h"
#include "rt/paths.h"

using namespace editors;
using geomwiz::ListAnswer;
using geomwiz::LoadWizardList;

CGeomWiz1::CGeomWiz1(geomwiz::WizardContext& ctx) : CGeomWizPage(IDD, ctx) {}
CGeomWiz1::~CGeomWiz1() = default;

int CGeomWiz1::ModeCode(int button) {
    switch (button) {
        case 1: return 3;
        case 2: return 2;
        case 3: return 4;
        default: return 1;
    }
}

void CGeomWiz1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_REGION, m_region);
    dv::DDX_Control(dx, IDC_STATION, m_station);
    dv::DDX_Control(dx, IDC_ORIENT, m_orientation);
    dv::DDX_Control(dx, IDC_YEAR, m_yearEdit);
    if (!m_bInit) return;
    dv::DDX_Text(dx, IDC_YEAR, m_nYear);
    dv::DDX_Radio(dx, IDC_MODE, m_nMode);
    dv::DDX_Text(dx, IDC_PROJECT, m_strProject);
}

bool CGeomWiz1::OnInitDialog() {
    app::CEditorPage::OnInitDialog();
    // The sheet's buttons, once: Help hidden, Finish where Cancel was and
    // Cancel where Help was, Finish always shown.
    if (dv::CPropertySheet* sheet = GetSheet()) {
        dv::CButton* help = sheet->GetButton(dv::IDHELP);
        dv::CButton* cancel = sheet->GetButton(dv::IDCANCEL);
        dv::CButton* finish = sheet->GetButton(dv::ID_WIZFINISH);
        if (help && cancel && finish) {
            const dv::CRect helpRect = help->GetRect(), cancelRect = cancel->GetRect();
            help->ShowWindow(false);
            finish->MoveWindow(cancelRect);
            cancel->MoveWindow(helpRect);
            finish->ShowWindow(true);
        }
    }
    InitControls();
    return true;
}

void CGeomWiz1::InitControls() {
    app::CApplication::Wizard& w = W();
    LoadStationDirectory();
    LoadWizardList(m_orientation, IDD, IDC_ORIENT, 0, w.orientation);
    m_orientation.SetPictureControl(IDC_ORIENT_PIC, 6531);
    m_orientation.UpdatePicture();
    m_nYear = w.yearBuilt;
    m_yearEdit.SetRangeInt(1, 3000);
    SetDlgItemText(IDC_NOTE, dv::load_string(32870));
    m_nMode = w.appMode;
    m_strProject = w.projectName;
    m_bInit = true;
    UpdateData(false);
}

void CGeomWiz1::LoadStationDirectory() {
    m_pWeather.reset();
    m_bDirectory = false;
    const std::string& path = m_ctx.weatherFile;
    std::string tail = path.size() >= 3 ? path.substr(path.size() - 3) : path;
    for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (tail == "DIR") {
        // The core opens the stored form of the file it finds (the setting
        // may name it in another case, or as a folder of this system
        // followed by the program's "Dat\\Wth910.dir").  A directory file
        // that is not there is not handed on: the core keeps the directory
        // it loaded at boot, which it would fall back to after a message.
        if (WeatherDirectoryExists(path)) editor_env().selectWeatherDirectory(CoreWeatherDirectoryPath(path));
        m_bDirectory = true;
    } else if (!path.empty()) {
        m_pWeather = std::make_unique<CWeatherDoc>();
        if (!m_pWeather->LoadFromFile(path)) {
            m_pWeather.reset();
            ShowMessage(Text(2869));
        }
    }
    m_region.ResetList();
    m_station.ResetList();
    if (m_bDirectory || m_pWeather) {
        FillRegions();
        FillStations();
    }
}

void CGeomWiz1::FillRegions() {
    m_region.ResetList();
    if (m_bDirectory) {
        for (const CoreListItem& r : DirectoryRegions(m_ctx.french)) m_region.AddItemInt(r.text, r.key);
    } else if (m_pWeather) {
        const int n = std::min<int>(m_pWeather->GetRegionCount(), m_pWeather->m_regionIds.GetSize());
        for (int r = 0; r < n; ++r)
            m_region.AddItemInt(m_pWeather->m_regionNames[static_cast<std::size_t>(r)],
                                static_cast<int>(m_pWeather->m_regionIds.GetAt(r)));
    }
    const int at = W().region;
    if (at >= 0 && at < m_region.GetCount()) m_region.SelectIndex(at);
}

void CGeomWiz1::FillStations() {
    m_station.ResetList();
    const int region = m_region.GetCurSel() >= 0 ? m_region.GetSelectedKeyInt() : -1;
    if (m_bDirectory) {
        for (const CoreListItem& s : DirectoryStations(region, m_ctx.french)) m_station.AddItemInt(s.text, s.key);
    } else if (m_pWeather) {
        const int n = std::min<int>(m_pWeather->GetCityCount(), m_pWeather->m_cityRegionIds.GetSize());
        for (int c = 0; c < n; ++c)
            if (static_cast<int>(m_pWeather->m_cityRegionIds.GetAt(c)) == region)
                m_station.AddItemInt(m_pWeather->m_cityNames[static_cast<std::size_t>(c)], c);
    }
    const int at = W().city;
    if (at >= 0 && at < m_station.GetCount()) m_station.SelectIndex(at);
}

void CGeomWiz1::UpdateButtons() {
    // Next needs a project name and a chosen station: without a station the
    // remembered one would be replaced by none.
    SetButtons(false, !m_strProject.empty() && m_station.GetCurSel() >= 0, false);
}

bool CGeomWiz1::OnSetActive() {
    UpdateButtons();
    return app::CEditorPage::OnSetActive();
}

long CGeomWiz1::OnWizardNext() {
    if (!UpdateData(true)) return -1;
    // Next is off without a name or a station (nothing would be stored
    // over the remembered station).
    if (m_strProject.empty() || m_station.GetCurSel() < 0) return -1;
    app::CApplication::Wizard& w = W();
    auto& IW = qor::WIZARD.IWIZARD;
    w.region = m_region.GetCurSel() >= 0 ? m_region.GetSelectedKeyInt() - 1 : w.region;
    w.city = m_station.GetCurSel();
    w.cityName = m_station.GetSelectedText();
    w.orientation = m_orientation.GetSelectedKeyInt();
    IW(1) = m_station.GetSelectedKeyInt();
    IW(2) = ListAnswer(IDD, IDC_ORIENT, 0, w.orientation);
    IW(23) = m_nYear;
    w.yearBuilt = m_nYear;
    IW(26) = ModeCode(m_nMode);
    w.appMode = m_nMode;
    w.projectName = m_strProject;
    return 0;
}

void CGeomWiz1::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child ? child->GetDlgCtrlID() : 0;
    if (m_bInit && id == IDC_REGION && code == dv::CBN_SELENDOK) {
        FillStations();
        UpdateButtons();
        return;
    }
    if (m_bInit && id == IDC_STATION && code == dv::CBN_SELENDOK) {
        UpdateButtons();
        return;
    }
    if (m_bInit && id == IDC_ORIENT && code == dv::CBN_SELENDOK) m_orientation.UpdatePicture();
    if (m_bInit && id == IDC_PROJECT && code == dv::EN_KILLFOCUS) {
        // Next follows the name when the field is left (the other fields
        // keep what the user typed: no exchange into the controls here).
        m_strProject = GetDlgItemText(IDC_PROJECT);
        UpdateButtons();
        return;
    }
    app::CEditorPage::OnChildNotify(child, code);
}
