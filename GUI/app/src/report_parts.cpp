// The HTML report generators behind the program's report commands.
#include "rt/std_common.h"

#include "app/report_parts.h"

#include <filesystem>
#include <string>
#include <utility>

#include "app/child_frame.h"
#include "app/frame_commands.h"
#include "app/main_frame.h"
#include "app/ruvovar_app.h"
#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "docview/printing.h"
#include "docview/resources.h"
#include "model/house_data.h"
#include "model/model_context.h"
#include "qor/blocks/all.h"
#include "reports/basic_report.h"
#include "reports/comparison_report.h"
#include "reports/house_reports.h"
#include "reports/rating_reports.h"
#include "reports/report_commands.h"
#include "reports/report_windows.h"
#include "reports/tech_reports.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportDoc.h"
#include "zudovedad/HTMLReportView.h"
#include "controls/doc_manager.h"
#include "app/shell_ids.h"

namespace fs = std::filesystem;

namespace app {
namespace {

void message(const std::string& t) { host::message_box(t, "Ruvovar", host::Buttons::Ok); }

// A template read from the path given, or by its file name from the
// bundled templates (which say so when they cannot read it).
bool load_template(CHTMLReport& html, const std::string& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec) && html.SelectTemplate(path.c_str(), -1) != 0) return true;
    return reports::SelectReportTemplate(html, fs::path(path).filename().string());
}

// The settings the generators read at each run: the report-text library
// the preferences name, a stored path made this system's ("" keeps the
// bundled one of the language).
void use_report_settings() {
    CRuvovarApp* a = theApp();
    const std::string stored = a ? a->m_strReportTextFile : std::string();
    set_report_text_file(stored.empty() ? std::string() : rt::resolve_path(stored));
}

CHouseDoc* active_house() { return dynamic_cast<CHouseDoc*>(ActiveHouseDocument()); }

// One generator of the house report command behind the command's
// interface; it owns the HTML report it fills.
template <class Report>
class BoundHouseReport : public IHouseReport {
public:
    explicit BoundHouseReport(std::unique_ptr<CHTMLReport> html) : html_(std::move(html)), report_(html_.get()) {}
    bool LoadExportFiles(const std::string& stem) override { return report_.LoadExportFiles(stem); }
    // The generator's own pair loader where it has one (the rating
    // upgrade report also reads the heating run's file).
    bool LoadExportFilePair(const std::string& base, const std::string& upgraded) override {
        return report_.LoadExportFilePair(base, upgraded);
    }
    void SetHeatingUpgradeRun(int flag) override {
        if constexpr (requires(Report& r) { r.SetHeatingUpgradeRun(true); }) report_.SetHeatingUpgradeRun(flag != 0);
    }
    void SetResultSets(CResultSet* base, CResultSet* upgraded) override { report_.SetResultSets(base, upgraded); }
    void SetUpgradeList(CEnergyUpgradeData* data, int housesChosen) override {
        report_.SetUpgradeList(data, housesChosen != 0);
    }
    void SetFileName(const std::string& name) override { name_ = name; }
    void Generate() override {
        reports::ScopedReportFileName named(name_);  // the charts' names
        report_.Generate();
    }
    // Into the reports folder of the user's data folder, under the file
    // name the command gives.
    std::string GenerateReport(const std::string& path) override {
        reports::ScopedReportFileName named(fs::path(path).filename().string());
        return reports::WriteReport(*html_, fs::path(path).filename().string());
    }

private:
    std::unique_ptr<CHTMLReport> html_;
    Report report_;
    std::string name_;
};

using HouseReportFactory = std::unique_ptr<IHouseReport> (*)(std::unique_ptr<CHTMLReport>);
template <class Report>
std::unique_ptr<IHouseReport> bound(std::unique_ptr<CHTMLReport> html) {
    return std::make_unique<BoundHouseReport<Report>>(std::move(html));
}

// The generator of each report kind and template (English and French
// names; one line per report the command makes).
struct HouseReportClass {
    int kind;
    const char* english;
    const char* french;
    HouseReportFactory make;
};
const HouseReportClass kHouseReports[] = {
    {1, "T-Basic.htm", "T-Basicf.htm", &bound<CBasicReport>},
    {2, "T-Upgrade.htm", "T-Upgradef.htm", &bound<CUpgradeReport>},
    {3, "T-Davevoroz.htm", "T-Davevorozf.htm", &bound<CRatingReport>},
    {4, "T-DavevorozUpg.htm", "T-DavevorozUpgf.htm", &bound<CRatingUpgradeReport>},
    {5, "T-GCA.htm", "T-GCA.htm", &bound<CGcaReport>},
    {3, "T-TMLabel.htm", "T-TMLabel.htm", &bound<CRatingLabelReport>},
    {4, "T-TMLabel.htm", "T-TMLabel.htm", &bound<CRatingLabelReport>},
    {3, "T-TMLabelFull.htm", "T-TMLabelFull.htm", &bound<CRatingLabelReport>},
    {4, "T-TMLabelFull.htm", "T-TMLabelFull.htm", &bound<CRatingLabelReport>},
    {3, "T-DavevorozMURB.htm", "T-DavevorozMURBf.htm", &bound<CRatingMurbReport>},
    {4, "T-DavevorozUpgMURB.htm", "T-DavevorozUpgMURBf.htm", &bound<CRatingUpgradeMurbReport>},
    {6, "T-DavevorozNew.htm", "T-DavevorozNewf.htm", &bound<CRatingNewReport>},
    {6, "T-TMLabelNewe.htm", "T-TMLabelNewf.htm", &bound<CRatingLabelNewReport>},
};

// The comparison report's generator behind the frame's interface.
class BoundComparison : public IComparisonReport {
public:
    explicit BoundComparison(std::unique_ptr<CHTMLReport> html) : html_(std::move(html)) { report_.Init(html_.get()); }
    void WriteSummary() override { report_.WriteSummary(); }
    void AddHouseColumn(CHouseDoc& doc, CResultSet& set, const std::string& caseName) override {
        report_.AddHouseColumn(&doc, &set, caseName);
    }
    void WriteTable() override { report_.WriteTable(); }
    std::string GenerateReport(const std::string& path) override {
        reports::ScopedReportFileName named(fs::path(path).filename().string());
        return reports::WriteComparisonReport(report_);
    }

private:
    std::unique_ptr<CHTMLReport> html_;
    CComparisonReport report_;  // puts the core back as it found it when destroyed
};

// What the generators read of the active house document.
bool murb_house_info(MurbHouseInfo& i) {
    CHouseDoc* d = active_house();
    if (!d) return false;
    i.pathName = d->GetPathName();
    i.modeWord = d->m_programMode;
    i.isMurb = d->IsMURB();
    i.house = d->GetHouseData();
    i.natAir = d->GetNatAirData();
    i.fuelCostLibrary = std::string(d->m_fuelCostPath);
    i.doc = d;
    return true;
}
bool house_type(int& code) {
    CHouseDoc* d = active_house();
    CHouseData* h = d ? d->GetHouseData() : nullptr;
    if (!h) return false;
    code = h->m_houseType;
    return true;
}
bool main_frame_metrics(MainFrameMetrics& m) {
    CRuvovarApp* a = theApp();
    CMainFrame* f = a ? a->GetMainFrame() : nullptr;
    if (!f) return false;
    m.clientHeight = int(f->GetClientRect().Height());
    m.toolBarHeight = f->GetToolBarHeight();
    m.statusBarHeight = f->GetStatusBarHeight();
    return true;
}

// A report file opened in the HTML report document type; false when it
// could not be.
bool open_html_report(const std::string& path, const std::string& title, const double margins[4],
                      const std::string& header, const std::string& footer) {
    CRuvovarApp* a = theApp();
    if (!a || !a->m_pHtmlReportDocTemplate) return false;
    return OpenHTMLReport(*a->m_pHtmlReportDocTemplate, a->GetMainFrame(), path, title, margins, header, footer) !=
           nullptr;
}

void open_report(const std::string& path, const std::string& title, const std::string& header,
                 const std::string& footer) {
    HouseCommandSteps& hs = house_command_steps();
    const float margins[4] = {0.75f, 0.75f, 0.75f, 0.75f};
    if (hs.openReport) hs.openReport(path, title, margins, header, footer);
}

}  // namespace

std::unique_ptr<IHouseReport> MakeHouseReport(const std::string& templatePath, int kind) {
    use_report_settings();
    const std::string name = fs::path(templatePath).filename().string();
    for (const HouseReportClass& c : kHouseReports) {
        if (c.kind != kind || (name != c.english && name != c.french)) continue;
        auto html = std::make_unique<CHTMLReport>();
        if (!load_template(*html, templatePath)) return nullptr;
        return c.make(std::move(html));
    }
    message("The report " + name + " cannot be made by this version of the program; no report was made.");
    return nullptr;
}

std::unique_ptr<IComparisonReport> MakeComparisonReport(const std::string& templatePath) {
    auto html = std::make_unique<CHTMLReport>();
    if (!load_template(*html, templatePath)) return nullptr;
    return std::make_unique<BoundComparison>(std::move(html));
}

// The report file of the active house and the kind ("<HOUSE>-<kind>.htm").
std::string active_house_report_name(const std::string& kind) {
    CHouseDoc* d = active_house();
    const std::string house = !d ? std::string() : !d->GetPathName().empty() ? std::string(d->GetPathName())
                                                                             : std::string(d->GetTitle());
    return HouseReportFileName(house, kind);
}

std::string ShowFullHouseReport() {
    use_report_settings();
    reports::ScopedReportFileName named(active_house_report_name("full"));
    const std::string path = reports::RunFullHouseReport();
    // The command sets no page header or footer: the view's own print.
    if (!path.empty()) open_report(path, dv::load_string_or(7646, "Full House Report"), "&w&b&d", dv::page_footer());
    return path;
}

std::string ShowMurbTechReport(CResultSet& results) {
    use_report_settings();
    reports::ScopedReportFileName named(active_house_report_name("murb-technical"));
    const std::string path = reports::RunMurbTechReport(&results);
    if (!path.empty())
        open_report(path, dv::load_string_or(7647, "MURB Technical Report"), CChildFrame::PrintHeader("Ruvovar Version "),
                    dv::page_footer());
    return path;
}

void install_report_parts() {
    set_report_house_is_murb_step([] {
        CHouseDoc* d = active_house();
        return d && d->IsMURB();
    });
    set_murb_house_info_step(murb_house_info);
    set_report_house_type_step(house_type);
    set_main_frame_metrics_step(main_frame_metrics);
    use_report_settings();

    house_command_steps().makeReport = [](const std::string& templ, int kind, int) { return MakeHouseReport(templ, kind); };
    // HTML reports open in the report document type (190): the library's
    // document and view in the report frame that remembers its place.
    DocumentType html;
    html.doc = [] { return std::make_unique<CHTMLReportDoc>(); };
    html.frame = [] { return MakeHTMLReportFrame(); };
    html.view = [] {
        // The view's blank page goes to the user's data folder, never the
        // folder the program was started in.
        if (CRuvovarApp* a = theApp()) CHTMLReportView::SetBlankPageFolder(a->DataFolder());
        return std::make_unique<CHTMLReportView>();
    };
    set_document_type(IDR_HTMLREPORTTYPE, html);
    house_command_steps().openReport = [](const std::string& path, const std::string& title, const float* m,
                                          const std::string& header, const std::string& footer) {
        const double margins[4] = {m[0], m[1], m[2], m[3]};
        open_html_report(path, title, margins, header, footer);
    };
    // The house window's reports of the outside simulator (its output and
    // the fuel-cell report), named in the stored form: 0.75 in margins.
    report_steps().openHtmlReport = [](const std::string& path, const std::string& title, const std::string& header,
                                       const std::string& footer) {
        const double margins[4] = {0.75, 0.75, 0.75, 0.75};
        return open_html_report(rt::resolve_path(path), title, margins, header, footer);
    };
    // The report options before a basic house report (dialog 677).
    house_command_steps().htmlPrintDialog = [](int& upgradeRun) {
        CHTMLPrntDiag dlg(nullptr);
        if (dlg.DoModal() != dv::IDOK) return false;
        upgradeRun = dlg.m_option;
        return true;
    };
    FrameCommandSteps& f = frame_command_steps();
    f.makeComparisonReport = MakeComparisonReport;
    f.fullHouseReport = [] { ShowFullHouseReport(); };
    f.murbReport = [](CResultSet& set) { ShowMurbTechReport(set); };
    report_steps().showMurbReport = [](CResultSet& set) { frame_command_steps().murbReport(set); };
}

}  // namespace app
