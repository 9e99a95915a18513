/*
 * Keeps one shared list of check findings and drives separate progress windows. ShowFindings opens
 * the list on demand and adds a row per finding; the rows in the list control are the only store,
 * so printing reads them back from there. Printing goes to the host's print dialog first and
 * writes a plain text layout through the application host when no printer is reported. Closing the
 * list frees the object, so a pointer to it must not be kept across Close or Reset. The progress
 * windows share nothing but a count of live instances.
 */
#include "rt/std_common.h"

#include "controls/precheck_dlg.h"

#include <memory>

#include "controls/application.h"
#include "docview/host.h"
#include "docview/printing.h"
#include "docview/resources.h"

namespace app {
namespace {

// Returned by reference so that GetInstance, Reset and Close can fill or empty the owning pointer
// itself.
std::unique_ptr<CPrecheckDlg>& shared() {
    static std::unique_ptr<CPrecheckDlg> p;
    return p;
}

int& live_progress() {
    static int n = 0;
    return n;
}

dv::CWnd* main_window() {
    CApplication* a = application();
    return a ? static_cast<dv::CWnd*>(a->MainWindow()) : nullptr;
}

dv::CRect client_rect_of(dv::CWnd* w) { return w ? w->GetRect() : dv::CRect(); }

}  // namespace

// ---------------------------------------------------------------- check list

CPrecheckDlg* CPrecheckDlg::GetInstance() {
    auto& p = shared();
    if (!p) {
        // The pointer is stored before the window is created, so a call to GetInstance or Current
        // made during Create finds this object instead of building a second one.
        p.reset(new CPrecheckDlg());
        p->Create(IDD_PRECHECK, main_window());
    }
    return p.get();
}

// Never creates the dialog: the result is null while no list is open.
CPrecheckDlg* CPrecheckDlg::Current() { return shared().get(); }

void CPrecheckDlg::Reset() {
    auto& p = shared();
    if (p) p->DestroyWindow();
    p.reset();
}

// The result says whether a finding is an error, not whether the list was shown. Warnings alone
// open the dialog and still return false, as does an empty set, which opens nothing.
bool CPrecheckDlg::ShowFindings(const std::vector<CheckFinding>& findings, const std::string& title,
                                bool upgradeRun) {
    if (findings.empty()) return false;
    CPrecheckDlg* dlg = GetInstance();
    dlg->SetWindowText(dlg->GetWindowText() + " - " + title + (upgradeRun ? " (Upgrades)" : ""));
    bool error = false;
    for (const CheckFinding& f : findings) {
        dlg->AddMessage(f.text, upgradeRun ? 1 : 0);
        error = error || f.error;
    }
    return error;
}

void CPrecheckDlg::AddMessage(const std::string& text, int upgrade) {
    std::string t = text;
    // The suffix becomes part of the row text, so Messages and the printout carry it too.
    if (upgrade) t += dv::load_string(7634);
    m_list.AddItem(t, dv::RGB(255, 255, 255), 0);
    Invalidate();
}

std::vector<std::string> CPrecheckDlg::Messages() const {
    std::vector<std::string> out;
    for (int i = 0; i < m_list.GetCount(); ++i) out.push_back(m_list.GetText(i));
    return out;
}

bool CPrecheckDlg::OnInitDialog() {
    m_list.SubclassDlgItem(IDC_PRECHECK_LIST, this);
    dv::CDialog::OnInitDialog();
    m_rectInitialClient = GetClientRect();
    m_rectInitialOK = client_rect_of(GetDlgItem(dv::IDOK));
    m_rectInitialPrint = client_rect_of(GetDlgItem(IDC_PRECHECK_PRINT));
    m_lastWidth = m_rectInitialClient.Width();
    m_lastHeight = m_rectInitialClient.Height();
    // Set last: until then OnSize only records the size and does not work with initial rectangles
    // that are still unset.
    m_bInitialized = 1;
    return true;
}

void CPrecheckDlg::OnSize(unsigned type, long cx, long cy) {
    // Returning before the last size is updated means that the restore is measured against the
    // size held before minimising.
    if (type == 1) return;  // minimised
    if (m_bInitialized) {
        // Widths follow the change since the last call, while button tops are worked out afresh
        // from the initial layout, so rounding does not build up over many resizes.
        const long dx = cx - m_lastWidth;
        const dv::CRect r = GetRect();
        MoveWindow(dv::CRect(r.left, r.top, r.left + cx, r.top + cy));
        double ratio = 1.0;
        bool proportional = false;
        if (cy > m_rectInitialClient.Height()) {
            ratio = static_cast<double>(cy) / static_cast<double>(m_rectInitialClient.Height());
            proportional = true;
        }
        const std::pair<unsigned, const dv::CRect*> buttons[2] = {{dv::IDOK, &m_rectInitialOK},
                                                                 {IDC_PRECHECK_PRINT, &m_rectInitialPrint}};
        for (const auto& [id, initial] : buttons) {
            dv::CWnd* b = GetDlgItem(id);
            if (!b) continue;
            dv::CRect br = b->GetRect();
            // With an initial height of 200 and a new height of 300 the ratio is 1.5, and a button
            // first at 160 moves to 240. At 200 or less it goes back to 160.
            const long top = proportional ? static_cast<long>(initial->top * ratio) : initial->top;
            br.OffsetRect(dx, top - br.top);
            b->MoveWindow(br);
        }
        dv::CRect lr = m_list.GetRect();
        lr.right += dx;
        lr.bottom += cy - m_lastHeight;
        m_list.MoveWindow(lr);
        Invalidate();
    }
    m_lastWidth = cx;
    m_lastHeight = cy;
}

// Callers may assign through the reference; while it is empty, PrintList uses Precheck.pdf in the
// data folder.
std::string& CPrecheckDlg::PrintPath() {
    static std::string p;
    return p;
}

std::vector<CPrecheckDlg::PrintLine> CPrecheckDlg::LayOutPages(
    const std::string& caption, const std::vector<std::string>& items, long pageHeight, long lineHeight,
    const std::function<long(const std::string&)>& wrappedHeight) {
    // The page runs from 200 to the height less 200 (printer units).
    const long top = 200, bottom = pageHeight - 200;
    std::vector<PrintLine> out;
    int page = 1;
    out.push_back({page, top, caption});
    // The caption stands on page 1 only, and the first item starts two lines below it: with a line
    // of 41, at 282.
    long y = top + 2 * lineHeight;
    for (const std::string& item : items) {
        const long line = lineHeight;  // an empty text measures as "_": one line
        // An item may start as long as its first line fits: for a page of 3300 and a line of 41
        // the bottom is 3100 and the last possible start is 3059.
        if (y + line > bottom) {
            ++page;
            y = top;
        }
        out.push_back({page, y, item});
        const long drawn = item.empty() ? lineHeight : wrappedHeight(item);
        // The step is the drawn height plus one and a quarter lines. For a one-line item and a
        // line of 41 that is 92.25, cut to 92, so an item at 282 is followed by one at 374.
        y += static_cast<long>(1.25 * static_cast<double>(line) + static_cast<double>(drawn));
    }
    return out;
}

namespace {
// A text cut into lines of at most `width` characters, at blanks where
// there are any.
std::vector<std::string> wrap_text(const std::string& text, std::size_t width) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The width must be at least 1, or the position would not advance; PrintList clamps it.
        std::size_t n = std::min(width, text.size() - pos);
        if (pos + n < text.size()) {
            // The search includes the character just past the width, so "abc def" at width 3 gives
            // "abc " and "def". The blank stays at the end of its line. A word longer than the
            // width has no usable blank and is cut at the width.
            const std::size_t blank = text.rfind(' ', pos + n);
            if (blank != std::string::npos && blank > pos) n = blank - pos + 1;
        }
        out.push_back(text.substr(pos, n));
        pos += n;
    }
    // An empty text still counts as one line, so it takes up height on the page.
    if (out.empty()) out.emplace_back();
    return out;
}
}  // namespace

bool CPrecheckDlg::PrintList() {
    // The desktop's print dialog: the list laid out for the printer chosen
    // there, in a 10-point font, each finding wrapped within the page.
    dv::PrintJob job;
    job.name = GetWindowText();
    const std::string caption = GetWindowText();
    const std::vector<std::string> items = Messages();
    // The lambda captures the caption and items by reference, so it must run while this call is
    // still active.
    job.layout = [&](const dv::PrinterMetrics& m) {
        // Adding 36 before dividing by 72 rounds to the nearest pixel: at 300 dots per inch, 3036
        // / 72 gives 42. The line height is then 42 + 5 = 47.
        const int font = -((10 * m.logPixelsX + 36) / 72);
        const long line = std::abs(font) + std::abs(font) / 8;
        const long left = 250, right = std::max<long>(left + 1, m.horzRes - 250);
        // A character is taken as three fifths of the font height. For a font of 42 and a page
        // 2550 wide that is 25 pixels, and 2050 / 25 gives 82 characters per line.
        const std::size_t width = static_cast<std::size_t>(std::max<long>(1, (right - left) / std::max(1, std::abs(font) * 3 / 5)));
        const auto lines = LayOutPages(caption, items, m.vertRes, line,
                                       [&](const std::string& t) { return long(wrap_text(t, width).size()) * line; });
        std::vector<dv::PrintedPage> pages;
        for (const PrintLine& l : lines) {
            while (static_cast<int>(pages.size()) < l.page) pages.emplace_back();
            long y = l.top;
            // Wrapping must use the same width as the measuring lambda above, or the drawn lines
            // would not match the heights reserved by LayOutPages.
            for (const std::string& part : wrap_text(l.text, width)) {
                pages[l.page - 1].push_back({int(left), int(y), part, font});
                y += line;
            }
        }
        return pages;
    };
    const dv::PrintResult printed = dv::print_host().print(job);
    // Only a missing printer leads on to the file; any other outcome ends here, with true for a
    // printed job alone.
    if (printed != dv::PrintResult::NoPrinter) return printed == dv::PrintResult::Printed;
    // A letter page at 300 dots per inch; the 10-point font is
    // 10 x 300 / 72 dots high.
    constexpr long kPageHeight = 3300, kLine = 10 * 300 / 72, kWidth = 2550 - 500;
    const long charsPerLine = kWidth / (kLine / 2);
    auto wrapped = [&](const std::string& s) {
        // Rounds up: with 2050 / 20 = 102 characters per line, 102 characters need one line and
        // 103 need two.
        const long lines = (static_cast<long>(s.size()) + charsPerLine - 1) / charsPerLine;
        return std::max(1L, lines) * kLine;
    };
    const auto lines = LayOutPages(GetWindowText(), Messages(), kPageHeight, kLine, wrapped);
    std::string content;
    int page = 1;
    for (const PrintLine& l : lines) {
        if (l.page != page) {
            content += "\f";
            page = l.page;
        }
        content += l.text + "\n";
        // Comparing addresses picks out the caption, which is the first entry, and gives it a
        // blank line below.
        if (&l == &lines.front()) content += "\n";
    }
    std::string path = PrintPath();
    if (path.empty()) {
        CApplication* a = application();
        path = (a ? a->DataFolder() : std::string()) + "Precheck.pdf";
    }
    return dv::app_host().print_to_file(content, path);
}

void CPrecheckDlg::OnButton(unsigned id) {
    if (id == IDC_PRECHECK_PRINT) PrintList();
}

void CPrecheckDlg::Close() {
    // Closing ends the window and clears the shared instance; the object is
    // freed here (the callers never free it).
    EndDialog(dv::IDOK);
    auto& p = shared();
    if (p.get() == this) {
        // Moving the pointer out empties the shared slot before the window is destroyed, so
        // Current returns null meanwhile. The object dies at the end of this block, and no member
        // may be touched afterwards.
        std::unique_ptr<CPrecheckDlg> gone = std::move(p);
        gone->DestroyWindow();
    }
}

void CPrecheckDlg::OnOK() { Close(); }
void CPrecheckDlg::OnCancel() { Close(); }

// ---------------------------------------------------------------- progress

CProgressDlg::CProgressDlg(dv::CWnd*) : dv::CDialog(IDD_PROGRESS) {
    ++live_progress();
    // The parent passed to the constructor is ignored; the main window is used instead.
    Create(IDD_PROGRESS, main_window());
    // The bar may be missing, which is why the methods that use it test the pointer first.
    m_pBar = Item<dv::CProgressCtrl>(IDC_PROGRESS_BAR);
    if (m_pBar) m_pBar->SetStep(1);
}

CProgressDlg::~CProgressDlg() {
    --live_progress();
    DestroyWindow();
}

int CProgressDlg::LiveCount() { return live_progress(); }

void CProgressDlg::SetRange(short lower, short upper) {
    if (m_pBar) m_pBar->SetRange(lower, upper);
}
void CProgressDlg::SetPos(int pos) {
    if (m_pBar) m_pBar->SetPos(pos);
}
void CProgressDlg::StepIt() {
    if (m_pBar) m_pBar->StepIt();
}
void CProgressDlg::SetStatusText(const std::string& text) { SetDlgItemText(IDC_PROGRESS_TEXT, text); }
int CProgressDlg::GetPos() const { return m_pBar ? m_pBar->GetPos() : 0; }
std::string CProgressDlg::GetStatusText() const { return GetDlgItemText(IDC_PROGRESS_TEXT); }

std::function<void(int, const std::string&)> CProgressDlg::Callback() {
    // Captures the dialog itself, so the callback must not be called after the dialog is gone. An
    // empty text keeps the previous status line.
    return [this](int pos, const std::string& text) {
        SetPos(pos);
        if (!text.empty()) SetStatusText(text);
    };
}

}  // namespace app
