// The report options dialog and the HTML report frame.
#include "rt/std_common.h"

#include "reports/report_windows.h"

#include <string>

#include "docview/app.h"
#include "docview/settings.h"
#include "zudovedad/HTMLReportView.h"

namespace {
// Null until a step is set; new frames then keep their stored height without a limit.
bool (*g_metrics)(MainFrameMetrics&) = nullptr;
// An absent or empty entry gives the fallback, and so does one that stoi refuses, such as text or
// a number too large for an int.
int read_int(const char* section, int fallback) {
    const auto v = dv::settings().get(section, "HTMLREP");
    if (!v || v->empty()) return fallback;
    try {
        return std::stoi(*v);
    } catch (...) {
        return fallback;
    }
}
}  // namespace

void CHTMLPrntDiag::DoDataExchange(dv::CDataExchange* dx) { dv::DDX_Radio(dx, IDC_FIRST_OPTION, m_option); }

// The four values fall back one by one, so a single damaged entry does not lose the others.
ReportWindowGeometry ReportWindowGeometry::Load() {
    ReportWindowGeometry g;
    g.width = read_int("WIN_WIDTH", 750);
    g.height = read_int("WIN_HEIGHT", 510);
    g.left = read_int("WIN_XPOS", 5);
    g.top = read_int("WIN_YPOS", 25);
    return g;
}

void ReportWindowGeometry::Save() const {
    auto& s = dv::settings();
    s.set("WIN_WIDTH", "HTMLREP", std::to_string(width));
    s.set("WIN_HEIGHT", "HTMLREP", std::to_string(height));
    s.set("WIN_XPOS", "HTMLREP", std::to_string(left));
    s.set("WIN_YPOS", "HTMLREP", std::to_string(top));
}

void set_main_frame_metrics_step(bool (*step)(MainFrameMetrics& m)) { g_metrics = step; }

bool CHTMLReportFrm::PreCreateWindow(ReportCreateStruct& cs) {
    const ReportWindowGeometry g = ReportWindowGeometry::Load();
    cs.cx = g.width;
    cs.cy = g.height;
    cs.x = g.left;
    cs.y = g.top;
    MainFrameMetrics m;
    if (g_metrics && g_metrics(m)) {
        // With a client height of 700 and bars of 30 and 20, 650 remain, and a stored height of
        // 750 is cut to that. A result of zero or less is ignored, as it would leave no window.
        const int available = m.clientHeight - m.toolBarHeight - m.statusBarHeight;
        if (cs.cy > available && available > 0) cs.cy = available;
    }
    return true;
}

void CHTMLReportFrm::OnSize(int type, long cx, long cy) {
    // The frame takes the size and its report view fills it again.
    dv::CMDIChildWnd::OnSize(type, cx, cy);
    if (dv::CView* v = GetActiveView()) v->MoveWindow(GetClientRect());
    // Only the restored size is stored, so a maximised or minimised window does not replace it.
    // Loading first keeps the stored position.
    if (type == SIZE_RESTORED) {
        ReportWindowGeometry g = ReportWindowGeometry::Load();
        // The event carries the inner size, while PreCreateWindow uses the outer one. Without the
        // borders and caption the window would shrink at each reopening.
        g.width = int(cx) + 2 * kFrameX;
        g.height = int(cy) + 2 * kFrameY + kCaption;
        g.Save();
    }
}

void CHTMLReportFrm::OnClose() {
    // The normal (restored) rectangle, also when the window is maximised.
    ReportWindowGeometry g = ReportWindowGeometry::Load();
    // Only the position changes here; the loaded size is the one OnSize stored. Saving precedes
    // the base class call, which closes the window.
    g.left = int(m_rectNormal.left);
    g.top = int(m_rectNormal.top);
    g.Save();
    dv::CMDIChildWnd::OnClose();
}

std::unique_ptr<dv::CMDIChildWnd> MakeHTMLReportFrame() {
    auto f = std::make_unique<CHTMLReportFrm>();
    ReportCreateStruct cs;
    f->PreCreateWindow(cs);
    const dv::CRect r(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    f->MoveWindow(r);
    // Set at once, so that closing an unmoved window stores its real position.
    f->m_rectNormal = r;
    return f;
}

// Returns null if the document cannot be opened. Only the first HTML report view is set up, and
// margins must point to four values.
dv::CDocument* OpenHTMLReport(dv::CDocTemplate& type, dv::CMDIFrameWnd* main, const std::string& path,
                              const std::string& title, const double margins[4], const std::string& header,
                              const std::string& footer) {
    dv::CDocument* d = type.OpenDocumentFile(path, main);
    if (!d) return nullptr;
    d->SetTitle(title);
    for (dv::CView* v : d->GetViews()) {
        auto* view = dynamic_cast<CHTMLReportView*>(v);
        if (!view) continue;
        if (auto* frame = dynamic_cast<dv::CFrameWnd*>(view->GetParent())) frame->SetWindowText(title);
        view->PromptForPrint(1);
        view->SetPrintMargins(margins[0], margins[1], margins[2], margins[3]);
        view->SetHTMLHeader(header.c_str());
        view->SetHTMLFooter(footer.c_str());
        // Navigation comes last, when the margins, header and footer are already in place.
        view->NavigateTo(path.c_str());
        break;
    }
    return d;
}
