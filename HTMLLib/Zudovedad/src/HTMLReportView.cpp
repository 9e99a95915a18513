#include "rt/std_common.h"

#include "zudovedad/HTMLReportView.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "docview/timers.h"
#include "docview/trace.h"
#include "rt/paths.h"
#include "zudovedad/ControlSite.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/Library.h"

std::string CHTMLReportView::OrigLMargin, CHTMLReportView::OrigRMargin, CHTMLReportView::OrigTMargin,
    CHTMLReportView::OrigBMargin, CHTMLReportView::OrigHeader, CHTMLReportView::OrigFooter,
    CHTMLReportView::OrigPrintBkgd;
unsigned long CHTMLReportView::TimerId = 0;

namespace {

const char* kCompany = "Microsoft";
const char* kApplication = "Internet Explorer";

std::string& blank_folder() {
    static std::string f;
    return f;
}

std::string format2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

CHTMLReportView::CHTMLReportView() = default;

CHTMLReportView::~CHTMLReportView() = default;

bool CHTMLReportView::DestroyWindow() {
    m_pBrowser.reset();
    m_pSite.reset();
    return dv::CView::DestroyWindow();
}

int CHTMLReportView::CreateView(const char* name, unsigned long style, dv::CWnd* parent) {
    if (!Create(nullptr, nullptr, style, dv::CRect(), parent, 99, nullptr)) return 0;
    OnInitialUpdate();
    if (name && std::string(name) != "BlankPage") NavigateTo(name);
    return 1;
}

bool CHTMLReportView::Create(const char*, const char* windowName, unsigned long style, const dv::CRect& rect,
                             dv::CWnd* parent, unsigned id, void*) {
    if (!CreateWindow(windowName ? windowName : "", style, parent, id)) return false;
    // The view takes the place its frame gives it (its whole client area).
    MoveWindow(rect);
    // The browser control fills the view; its site (when the program
    // installed a control container) answers how it presents itself.
    if (CCustomOccManager* occ = ControlContainer()) m_pSite = occ->CreateSite(this);
    m_pBrowser = zud::MakeBrowserHost();
    if (!m_pBrowser || !m_pBrowser->Create(m_pSite.get())) {
        m_pBrowser.reset();
        m_pSite.reset();
        dv::CView::DestroyWindow();
        return false;
    }
    m_pBrowser->on_document_complete = [this](const std::string& url) { OnDocumentComplete(url); };
    NavigateToBlank();
    return true;
}

void CHTMLReportView::OnInitialUpdate() {
    dv::CView::OnInitialUpdate();
    if (GetDocument() && !GetDocument()->GetPathName().empty()) NavigateTo(GetDocument()->GetPathName().c_str());
}

void CHTMLReportView::NavigateTo(const char* address) {
    if (m_pBrowser) m_pBrowser->Navigate(address ? address : "");
}

void CHTMLReportView::SetBlankPageFolder(const std::string& folder) { blank_folder() = folder; }

void CHTMLReportView::NavigateToBlank() {
    std::string name = "blank.htm";
    if (!blank_folder().empty()) name = (std::filesystem::path(blank_folder()) / name).string();
    errno = 0;
    if (!rt::write_file_atomic(name, "   ")) dv::trace("Can't open file :error = %u\n", static_cast<unsigned>(errno));
    std::error_code ec;
    auto full = std::filesystem::absolute(name, ec);
    m_strBlankPage = ec ? name : full.lexically_normal().string();
    if (m_pBrowser) m_pBrowser->NavigateBlank(m_strBlankPage);
}

void CHTMLReportView::LoadFromString(const char* html) {
    std::string text = html ? html : "";
    if (m_pBrowser && m_pBrowser->HasDocument()) {
        m_pBrowser->WriteDocument(text);
        m_pPendingHTML.reset();
    } else {
        // Shown once the browser has a document.
        m_pPendingHTML = std::make_unique<std::string>(std::move(text));
    }
}

void CHTMLReportView::OnDocumentComplete(const std::string&) {
    if (m_pPendingHTML) {
        std::string text = *m_pPendingHTML;
        LoadFromString(text.c_str());
    }
}

void CHTMLReportView::OnCommandStateChange(long command, bool enable) {
    if (command == -1 && !enable && m_pPendingHTML) {
        std::string text = *m_pPendingHTML;
        LoadFromString(text.c_str());
    }
}

void CHTMLReportView::SetPrintMargins(double left, double right, double top, double bottom) {
    m_LMargin = left;
    m_RMargin = right;
    m_TMargin = top;
    m_BMargin = bottom;
}

void CHTMLReportView::SetDefaultPrintMargins(double left, double right, double top, double bottom) {
    m_DefLMargin = left;
    m_DefRMargin = right;
    m_DefTMargin = top;
    m_DefBMargin = bottom;
}

void CHTMLReportView::SetPrintMarginsToDefault() {
    SetPrintMargins(m_DefLMargin, m_DefRMargin, m_DefTMargin, m_DefBMargin);
}

void CHTMLReportView::PrintReport(CHTMLReport* report, int first, int last) {
    if (!report) return;
    if (report->PrintMarginsSet())
        SetPrintMargins(report->GetLMargin(), report->GetRMargin(), report->GetTMargin(), report->GetBMargin());
    else
        SetPrintMarginsToDefault();
    LoadFromString(report->GetHTML(first, last).c_str());
    Print();
}

void CHTMLReportView::OnFilePrint() {
    RegistryHelper setup(kCompany, kApplication);
    // The user's settings as they are now.
    const std::string l = setup.GetProfileString("PageSetup", "margin_left", "1.0");
    const std::string r = setup.GetProfileString("PageSetup", "margin_right", "1.0");
    const std::string t = setup.GetProfileString("PageSetup", "margin_top", "1.0");
    const std::string b = setup.GetProfileString("PageSetup", "margin_bottom", "1.0");
    const std::string h = setup.GetProfileString("PageSetup", "header", "");
    const std::string f = setup.GetProfileString("PageSetup", "footer", "");
    const std::string bg = setup.GetProfileString("Main", "Print_Background", "yes");

    zud::PrintSettings mine{format2(m_LMargin), format2(m_RMargin), format2(m_TMargin), format2(m_BMargin),
                            m_strHeader,        m_strFooter,        m_bPrintBackground ? "yes" : "no"};
    setup.WriteProfileString("PageSetup", "margin_left", mine.margin_left.c_str());
    setup.WriteProfileString("PageSetup", "margin_right", mine.margin_right.c_str());
    setup.WriteProfileString("PageSetup", "margin_top", mine.margin_top.c_str());
    setup.WriteProfileString("PageSetup", "margin_bottom", mine.margin_bottom.c_str());
    setup.WriteProfileString("PageSetup", "header", mine.header.c_str());
    setup.WriteProfileString("PageSetup", "footer", mine.footer.c_str());
    setup.WriteProfileString("Main", "Print_Background", mine.print_background.c_str());

    if (m_bPromptForPageSetup) OnFilePageSetup();
    if (m_pBrowser) m_pBrowser->Print(mine, m_bPromptForPrint != 0);

    dv::TimerQueue& timers = dv::ui_timers();
    if (TimerId != 0) {
        // A restore is pending: the values saved by the earlier print stay.
        timers.kill_timer(TimerId);
    } else {
        OrigLMargin = l;
        OrigRMargin = r;
        OrigTMargin = t;
        OrigBMargin = b;
        OrigHeader = h;
        OrigFooter = f;
        OrigPrintBkgd = bg;
    }
    TimerId = timers.set_timer(3000, [](unsigned long id, std::uint64_t now) {
        RestorePrintSettings(nullptr, 0, id, static_cast<unsigned long>(now));
    });
}

void CHTMLReportView::OnFilePageSetup() {
    if (m_pBrowser) m_pBrowser->PageSetup(false);
}

void CHTMLReportView::RestorePrintSettings(dv::CWnd*, unsigned, unsigned long id, unsigned long) {
    if (id != TimerId || id == 0) return;
    dv::ui_timers().kill_timer(TimerId);
    TimerId = 0;
    RegistryHelper setup(kCompany, kApplication);
    setup.WriteProfileString("PageSetup", "margin_left", OrigLMargin.c_str());
    setup.WriteProfileString("PageSetup", "margin_right", OrigRMargin.c_str());
    setup.WriteProfileString("PageSetup", "margin_top", OrigTMargin.c_str());
    setup.WriteProfileString("PageSetup", "margin_bottom", OrigBMargin.c_str());
    setup.WriteProfileString("PageSetup", "footer", OrigFooter.c_str());
    setup.WriteProfileString("PageSetup", "header", OrigHeader.c_str());
    setup.WriteProfileString("Main", "Print_Background", OrigPrintBkgd.c_str());
}

void CHTMLReportView::ResetPrintState() {
    if (TimerId != 0) dv::ui_timers().kill_timer(TimerId);
    TimerId = 0;
    OrigLMargin = OrigRMargin = OrigTMargin = OrigBMargin = OrigHeader = OrigFooter = OrigPrintBkgd = "";
}

bool CHTMLReportView::IsCommandEnabled(unsigned id) const {
    switch (id) {
        case dv::ID_FILE_PRINT:
        case dv::ID_FILE_PAGE_SETUP:
        case dv::ID_FILE_PRINT_SETUP:
        case dv::ID_FILE_OPEN: return true;
        default: return false;  // new, save and save as among them
    }
}

bool CHTMLReportView::OnCommand(unsigned id) {
    if (id == dv::ID_FILE_PRINT) {
        OnFilePrint();
        return true;
    }
    if (id == dv::ID_FILE_PAGE_SETUP) {
        OnFilePageSetup();
        return true;
    }
    return false;
}
