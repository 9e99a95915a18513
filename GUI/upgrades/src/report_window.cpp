/*
 * Shows a text report in a window and prints it. The document holds the lines, whose first
 * character can mark a section; the view's Build collects those marks, fills the frame's section
 * list and keeps a copy for display. A section chosen or typed in the frame is left in m_findText,
 * and updating the views makes the view search for it. Printing cuts the lines into blocks at the
 * section marks, assigns them to pages and draws them on a CPrintDevice. ShowReport turns a report
 * name into a path and opens it through replaceable steps.
 */
#include "rt/std_common.h"

#include "upgrades/report_window.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <functional>

#include "docview/host.h"
#include "docview/resources.h"
#include "qor/blocks/filnam.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "upgrades/print_device.h"

namespace upgrades {

namespace fs = std::filesystem;

namespace {
// The toolbar takes the top 30 pixels, the section list and the name the
// next row, the text the rest.
constexpr long kBarTop = 34, kViewTop = 60;
// The title and the report filter of the Save As prompt.
constexpr unsigned kSaveAsTitle = 30661, kReportFilter = 30662;
std::string upper(std::string s) {
    // The cast matters: toupper is undefined for a negative char, which a byte above 127 can be.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r\n");
    // Text of blanks alone gives an empty string; without this test, substr would get a position
    // past the end and throw.
    if (a == std::string::npos) return std::string();
    const std::size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}
dv::FontDescription default_report_font() {
    dv::FontDescription f;
    f.face = dv::load_string(30660);
    if (f.face.empty()) f.face = "Courier New";
    f.height = 16;
    f.weight = 400;
    f.fixed_pitch = true;
    return f;
}
ShowReportSteps default_show_steps() {
    ShowReportSteps s;
    static ReportFrameGeometry kept;
    // The static is initialised just once, so this assignment is what makes
    // reset_show_report_steps forget a remembered window place as well.
    kept = ReportFrameGeometry();
    s.getGeometry = [] { return kept; };
    s.setGeometry = [](const ReportFrameGeometry& g) { kept = g; };
    // High enough that PreCreateWindow does not cut an ordinary window height.
    s.freeClientHeight = [] { return 100000L; };
    s.dataFolder = [] { return fs::temp_directory_path().string(); };
    s.fullHouseReport = [] {};
    // Until a real step is installed nothing opens, and ShowReport returns an empty string.
    s.open = [](const std::string&) { return false; };
    s.pageMargins = [](int m[4]) {
        // Left, top, right and bottom in hundredths of a millimetre, which ComputePrintMargins
        // divides by 2540 to the inch: 10 mm at the sides, 15 mm above and below.
        m[0] = 1000, m[1] = 1500, m[2] = 1000, m[3] = 1500;
    };
    return s;
}
}  // namespace

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // The product is formed in 64 bits, so two large ints do not overflow before the division.
    // With positive values half the divisor is added to round: 1000 * 96 / 2540 is 37.8 and gives
    // 38.
    const long long p = static_cast<long long>(a) * b;
    const long long half = (c > 0 ? c : -c) / 2;
    return static_cast<int>((p >= 0) == (c > 0) ? (p + (p >= 0 ? half : -half)) / c : (p - (p >= 0 ? half : -half)) / c);
}

// Shared by the report windows: a new view copies it at its first update.
dv::FontDescription& report_font() {
    static dv::FontDescription f = default_report_font();
    return f;
}
void reset_report_font() { report_font() = default_report_font(); }

// ------------------------------------------------------------ document
namespace {
// The largest text report shown (a report of a house is some 100 kB).
constexpr std::size_t kMaxReportBytes = std::size_t(64) << 20;
}  // namespace

void CReportRichDoc::LoadText(const std::string& text) {
    // A short report keeps empty lines after its end. The printing code has to tell them from the
    // text, which it does by looking for the last line that is not blank.
    m_lines.assign(kMinLines, std::string());
    std::size_t i = 0, pos = 0;
    while (pos < text.size()) {
        std::size_t e = text.find('\n', pos);
        std::string line = text.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
        // Files with CR LF line ends would otherwise show a stray character at the end of each
        // line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (i >= m_lines.size()) m_lines.resize(i + 10);
        m_lines[i++] = std::move(line);
        if (e == std::string::npos) break;
        pos = e + 1;
    }
    // Lines are added ten at a time, and the spare ones are cut off here, but never below the
    // minimum. With a minimum of 1000, a report of 1003 lines grows to 1010 and is cut back to
    // 1003.
    if (m_lines.size() > static_cast<std::size_t>(kMinLines) && i < m_lines.size()) m_lines.resize(std::max<std::size_t>(i, kMinLines));
}

bool CReportRichDoc::OnOpenDocument(const std::string& path) {
    // A text report is read only from a regular file of a report's size: a
    // pipe or a device would never end.  A report not written yet shows
    // an empty window.
    std::string text, why;
    std::error_code ec;
    // The error-code form of exists does not throw, so a path that cannot be examined counts as
    // missing.
    if (!rt::read_regular_file(path, kMaxReportBytes, text, &why) && std::filesystem::exists(path, ec)) {
        host::message_box("The report cannot be shown: " + why + ".", "Ruvovar", host::Buttons::Ok,
                          host::Icon::Warning);
        return false;
    }
    dv::CDocument::OnOpenDocument(path);
    LoadText(text);
    return true;
}

bool CReportRichDoc::OnNewDocument() {
    dv::CDocument::OnNewDocument();
    m_lines.clear();
    return true;
}

std::string CReportRichDoc::StoreText() const {
    std::string out;
    for (std::size_t i = 1; i < m_lines.size(); ++i) {
        out += ' ';
        if (m_lines[i].size() > 1) out += m_lines[i].substr(1);
        out += '\n';
    }
    return out;
}

bool CReportRichDoc::OnSaveDocument(const std::string& path) {
    // Its own file is its to replace, though it is in use.
    const rt::OwnWrite own(GetPathName());
    if (!rt::write_file_atomic(path, StoreText())) {
        host::message_box("Cannot write the report " + path + ".", dv::load_string(dv::IDS_APP_TITLE),
                          host::Buttons::Ok);
        return false;
    }
    return dv::CDocument::OnSaveDocument(path);
}

// ------------------------------------------------------------ frame
CReportFrame::CReportFrame() {
    // Toolbar 182: save as, print, print preview, the report font.
    m_toolbar = {dv::ID_FILE_SAVE_AS, 0, CReportRichView::ID_PRINT, CReportRichView::ID_PRINT_PREVIEW, 0,
                 CReportRichView::ID_REPORT_FONT};
    // The window's commands with their texts (the toolbar's labels).
    if (const auto* m = dv::find_menu(IDR_TOOLBAR)) m_menu = *m;
}

CReportRichView* CReportFrame::GetReportView() const {
    // Gives null until OnCreateClient has added the view, so the callers test the result.
    for (auto& v : views_)
        if (auto* r = dynamic_cast<CReportRichView*>(v.get())) return r;
    return nullptr;
}

bool CReportFrame::OnCreateClient(dv::CDocument* doc) {
    // This can run more than once, so the controls and the view are each made only if they are not
    // there yet.
    if (!m_sections.IsWindow()) {
        m_sections.CreateWindow("", dv::WS_CHILD | dv::WS_VISIBLE | dv::WS_TABSTOP, this, IDC_SECTIONS);
        m_sections.MoveWindow(dv::CRect(8, kBarTop, 308, kBarTop + 20));
        m_name.CreateWindow("", dv::WS_CHILD | dv::WS_VISIBLE, this, IDC_NAME);
        m_name.MoveWindow(dv::CRect(320, kBarTop + 2, 760, kBarTop + 18));
    }
    if (GetReportView()) return true;
    CReportRichView* v = static_cast<CReportRichView*>(AddView(std::make_unique<CReportRichView>(), doc));
    // The controls above have to exist by now, since OnInitialUpdate goes on to Build, which fills
    // the section list and the name.
    SetActiveView(v);
    v->OnInitialUpdate();
    return true;
}

void CReportFrame::PreCreateWindow() {
    const ReportFrameGeometry g = show_report_steps().getGeometry();
    // The remembered height is limited to the free space, and a negative result becomes 0 in the
    // next line.
    const long height = std::min<long>(g.height, show_report_steps().freeClientHeight());
    MoveWindow(dv::CRect(g.x, g.y, g.x + g.width, g.y + std::max(0L, height)));
    // Kept so that OnClose has a position to remember even if the window is never moved.
    m_rectNormal = GetRect();
}

void CReportFrame::OnSize(int type, long cx, long cy) {
    // The frame takes the size; a restored window's size is remembered
    // (maximising or minimising changes nothing there).
    dv::CMDIChildWnd::OnSize(type, cx, cy);
    if (type == 0) {
        ReportFrameGeometry g = show_report_steps().getGeometry();
        // The size arrives as that of the client area, while PreCreateWindow needs the whole
        // frame, so both borders and, for the height, the caption are added. Without that the
        // window would shrink each time it is reopened.
        g.width = static_cast<int>(cx + 2 * kFrameBorder);
        g.height = static_cast<int>(cy + 2 * kFrameBorder + kCaptionHeight);
        show_report_steps().setGeometry(g);
    }
    if (CReportRichView* v = GetReportView()) {
        v->MoveWindow(dv::CRect(0, kViewTop, cx, cy));
        v->OnSize(cx, cy - kViewTop);
    }
}
void CReportFrame::OnClose() {
    // The stored geometry is read first so that the width and height kept by OnSize survive; only
    // the position changes here.
    ReportFrameGeometry g = show_report_steps().getGeometry();
    g.x = static_cast<int>(m_rectNormal.left);
    g.y = static_cast<int>(m_rectNormal.top);
    show_report_steps().setGeometry(g);
    // Comes last, as the frame may be gone once the base class has closed it.
    dv::CMDIChildWnd::OnClose();
}

void CReportFrame::OnSectionChosen() {
    const int sel = m_sections.GetCurSel();
    if (sel < 0) return;
    m_findText = m_sections.GetLBText(sel);
    // UpdateAllViews leads to the view's OnUpdate, which searches for m_findText and then clears
    // it.
    if (m_pDoc) m_pDoc->UpdateAllViews(nullptr);
}

void CReportFrame::OnSectionTyped(const std::string& text) {
    m_findText = text;
    if (m_pDoc) m_pDoc->UpdateAllViews(nullptr);
}

void CReportFrame::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child == &m_sections && code == dv::CBN_SELENDOK) OnSectionChosen();
    else if (child == &m_sections && code == dv::EN_CHANGE) OnSectionTyped(m_sections.GetWindowText());
}

// ------------------------------------------------------------ view
CReportRichView::CReportRichView() {
    OnCommandHandler(ID_REPORT_FONT, [this] { OnReportFont(); });
    OnCommandHandler(ID_PRINT, [this] { OnPrint(false); });
    OnCommandHandler(ID_PRINT_PREVIEW, [this] { OnPrint(true); });
    OnCommandHandler(dv::ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    for (unsigned id : {ID_PRINT, ID_PRINT_PREVIEW, ID_REPORT_FONT, static_cast<unsigned>(dv::ID_FILE_SAVE_AS)})
        OnUpdateHandler(id, [](dv::CCmdUI& ui) { ui.Enable(true); });
}

bool CReportRichView::Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect,
                             dv::CWnd* parent, unsigned id, void* ctx) {
    if (!dv::CView::Create(cls, name, style, rect, parent, id, ctx)) return false;
    m_text.CreateWindow("", dv::WS_CHILD | dv::WS_VISIBLE | dv::WS_TABSTOP, this, 1);
    m_text.MoveWindow(GetClientRect());
    return true;
}

// Reads the document's lines and not m_shown, so the marks are still there unless blankFirst hides
// them. A line number out of range, or a view without a document, gives an empty string.
std::string CReportRichView::GetReportLine(int line, bool blankFirst) const {
    const CReportRichDoc* d = GetReportDoc();
    if (!d || line < 0 || line >= static_cast<int>(d->m_lines.size())) return std::string();
    std::string s = d->m_lines[static_cast<std::size_t>(line)];
    if (blankFirst && !s.empty()) s[0] = ' ';
    return s;
}

void CReportRichView::Build(dv::CComboBox* sections, dv::CStatic* name) {
    CReportRichDoc* d = GetReportDoc();
    m_sectionLines.clear();
    m_shown = d ? d->m_lines : std::vector<std::string>();
    m_named = false;
    m_reportName.clear();
    const int count = static_cast<int>(m_shown.size());
    // The loop also moves j itself when a mark takes in the following line. Line numbers are added
    // in rising order, which the binary search in BeginPrinting needs.
    for (int j = 0; j < count; ++j) {
        std::string s = GetReportLine(j, false);
        if (j == 0) {
            const std::size_t colon = s.find(':');
            if (colon != std::string::npos && colon >= 1) {
                // The name starts two characters after the colon and runs through ".RPT". For
                // "File: A.RPT" the colon is at 4 and ".RPT" at 7, so five characters from 6 give
                // "A.RPT". The size test keeps substr from throwing.
                const std::size_t rpt = s.find(".RPT", colon);
                m_reportName = rpt == std::string::npos || colon + 2 > s.size()
                                   ? std::string()
                                   : s.substr(colon + 2, rpt - colon + 2);
                m_named = true;
            } else {
                m_reportName = s;
            }
            if (name) name->SetWindowText(m_reportName);
        }
        if (s.empty()) continue;
        char c = s[0];
        if (c == 'p' || c == 's') m_sectionLines.push_back(j);
        // In a named report a line marked '1' and the line after it both start a block. The second
        // supplies the section title whatever its own mark is.
        if (m_named && c == '1') {
            m_sectionLines.push_back(j);
            ++j;
            if (j >= count) break;
            s = GetReportLine(j, false);
            c = 's';
            m_sectionLines.push_back(j);
        }
        if (c == 's') {
            std::string t = s;
            if (!t.empty()) t[0] = ' ';
            t = trim(t);
            // The title is stored without mark and outer blanks, so Find can match it as part of
            // the line.
            if (!t.empty() && sections) sections->AddString(t);
        }
    }
    // The list shows its first section (where the text begins) rather than
    // an empty box; choosing it is left to the user (no search yet).
    if (sections && sections->GetCount() > 0 && sections->GetCurSel() < 0) sections->SetCurSel(0);
    // Marks are blanked in the shown copy only. The document keeps them, so Build can be run again
    // on the same lines.
    for (int j : m_sectionLines)
        if (j < count && !m_shown[static_cast<std::size_t>(j)].empty()) m_shown[static_cast<std::size_t>(j)][0] = ' ';
    // The first line is not shown in the text, because the frame displays the name taken from it.
    if (!m_shown.empty() && !m_shown[0].empty()) m_shown[0] = " ";
    m_programVersion = trim(qor::FILNAM.PRGVER.str().substr(0, 5));
    m_text.ResetContent();
    for (const std::string& l : m_shown) m_text.AddString(l);
    m_text.SetCurSel(-1);
    if (d) d->SetModifiedFlag(false);
}

void CReportRichView::OnInitialUpdate() {
    m_font = report_font();
    m_text.SetFont(m_font);
    auto* frame = dynamic_cast<CReportFrame*>(GetParentFrame());
    if (frame) {
        // OnCreateClient calls this method as well, but only after making the controls, so this
        // test stops the two from calling each other without end.
        if (!frame->m_sections.IsWindow()) {
            frame->PreCreateWindow();
            frame->OnCreateClient(GetDocument());
        }
        frame->m_pDoc = GetReportDoc();
        // A frame with little or no size yet still gets a usable view; OnSize sets the real one
        // later.
        const long w = std::max(400L, frame->GetRect().Width()), h = std::max(300L, frame->GetRect().Height());
        MoveWindow(dv::CRect(0, kViewTop, w, h));
        m_text.MoveWindow(GetClientRect());
    }
    Build(frame ? &frame->m_sections : nullptr, frame ? &frame->m_name : nullptr);
}

int CReportRichView::Find(const std::string& text) {
    // An update with nothing to search for leaves the report where it is.
    if (text.empty()) return m_firstVisible;
    int found = -1;
    for (int pass = 0; pass < 2 && found < 0; ++pass)
        for (std::size_t j = 0; j < m_shown.size(); ++j) {
            const bool hit = pass == 0 ? m_shown[j].find(text) != std::string::npos
                                       : lower(m_shown[j]).find(lower(text)) != std::string::npos;
            if (hit) {
                found = static_cast<int>(j);
                break;
            }
        }
    // A text found nowhere scrolls the report back to its top.
    m_firstVisible = found < 0 ? 0 : found;
    m_text.SetCurSel(m_firstVisible);
    return m_firstVisible;
}

void CReportRichView::OnUpdate(dv::CView*, long, void*) {
    auto* frame = dynamic_cast<CReportFrame*>(GetParentFrame());
    if (!frame) return;
    Find(frame->m_findText);
    // Cleared so that a later update for another reason does not scroll the report again.
    frame->m_findText.clear();
}

void CReportRichView::ComputePrintMargins(const CPrintDevice& dc, const int pm[4]) {
    const PrintMetrics& m = dc.Metrics();
    // The device's origin lies inside the paper's edge, so the strip that cannot be printed is
    // taken off. At 300 dots per inch, 1000 becomes 118, and an offset of 50 leaves 68.
    m_margins[0] = MulDiv(pm[0], m.logPixelsX, 2540) - m.offsetX;
    m_margins[1] = MulDiv(pm[1], m.logPixelsY, 2540) - m.offsetY;
    // The right strip is what remains of the paper after the printable width and the left offset:
    // 2480 - 2380 - 50 = 50.
    m_margins[2] = MulDiv(pm[2], m.logPixelsX, 2540) - (m.physWidth - m.horzRes - m.offsetX);
    m_margins[3] = MulDiv(pm[3], m.logPixelsY, 2540) - (m.physHeight - m.vertRes - m.offsetY);
}

int CReportRichView::BeginPrinting(int printableHeight, int lineHeight) {
    m_blocks.clear();
    m_printableHeight = printableHeight;
    m_lineHeight = lineHeight > 0 ? lineHeight : 1;
    m_linesPerPage = m_printableHeight / m_lineHeight + (m_named ? 1 : -1);
    // At least one line per page is needed, because the cutting below divides by this number and
    // takes that many lines at a time.
    if (m_linesPerPage < 1) m_linesPerPage = 1;
    const int lpp = m_linesPerPage;
    int page = 1, remaining = lpp;
    CReportPrintBlock cur;
    int lastText = -1;
    // Finds the last line with text, or -1 for a blank report, so the empty lines kept by the
    // document do not count as content.
    for (int i = 0; i < static_cast<int>(m_shown.size()); ++i)
        if (m_shown[i].find_first_not_of(' ') != std::string::npos) lastText = i;
    // A block longer than a page continues on the following pages: it is
    // cut into parts of at most a page each.
    auto add = [&](CReportPrintBlock b) {
        if (b.lineCount <= lpp) {
            m_blocks.push_back(b);
            return;
        }
        int first = b.firstLine;
        int left = b.lineCount;
        int p = b.page;
        // Parts that hold only the empty lines after the report's end (the
        // document keeps at least 1000 lines) make no pages of blank paper.
        while (left > 0 && (first <= lastText || p == b.page)) {
            CReportPrintBlock part;
            part.firstLine = first;
            part.lineCount = std::min(left, lpp);
            part.lastLine = first + part.lineCount - 1;
            part.page = p++;
            m_blocks.push_back(part);
            first += part.lineCount;
            left -= part.lineCount;
        }
        page = p - 1;
        // The lines on the last part's page: 150 gives 30. Subtracting 1 first makes an exact
        // multiple count as a full page, so 120 gives 60 and leaves no room.
        const int lastPart = b.lineCount - (b.lineCount - 1) / lpp * lpp;
        remaining = lpp - lastPart;
    };
    const int count = static_cast<int>(m_shown.size());
    for (int i = 0; i < count; ++i) {
        // A section line closes the block collected so far and starts the next, so a section is
        // kept together where it fits on a page.
        if (std::binary_search(m_sectionLines.begin(), m_sectionLines.end(), i)) {
            // A block that would just fill the rest of the page also moves on: with 20 lines left,
            // a block of 19 stays and one of 20 goes to the next page.
            if (cur.lineCount >= remaining) {
                ++page;
                remaining = lpp - cur.lineCount;
            } else {
                remaining -= cur.lineCount;
            }
            cur.page = page;
            cur.lastLine = i - 1;
            add(cur);
            cur = CReportPrintBlock();
            cur.firstLine = cur.lastLine = i;
        }
        cur.lastLine = i;
        ++cur.lineCount;
    }
    // The final block holds the empty lines after the report's end: they
    // never push its text onto a page of its own.
    const int finalText = lastText >= cur.firstLine ? lastText - cur.firstLine + 1 : 1;
    if (std::min(cur.lineCount, finalText) > remaining) ++page;
    cur.page = page;
    add(cur);
    m_pageCount = page;
    for (const CReportPrintBlock& b : m_blocks) m_pageCount = std::max(m_pageCount, b.page);
    return m_pageCount;
}

void CReportRichView::PrintPage(CPrintDevice& dc, int page, const std::string& dateTime) {
    if (page > m_pageCount) return;
    const int W = dc.Metrics().horzRes;
    int x = m_margins[0], y = m_margins[1];
    // A named report has no heading drawn here and starts at the top margin.
    if (!m_named) {
        dc.TextOut(x, y, "RUVOVAR Version " + m_programVersion);
        dc.TextOut(x + W / 3, y, m_reportName);
        dc.TextOut(x + W / 2, y, dateTime);
        // The page and the count in the program's language: the text's
        // first "%d" is the page, its second the count.
        std::string pageText = dv::load_string_or(30663, "Page %d of %d");
        // Each replacement uses up one placeholder, so the next search finds the following one:
        // page 2 of 5 gives "Page 2 of 5". A text with a single placeholder shows just the page.
        for (int value : {page, m_pageCount}) {
            const std::size_t at = pageText.find("%d");
            if (at == std::string::npos) break;
            pageText.replace(at, 2, std::to_string(value));
        }
        dc.TextOut(x + (W / 4) * 3, y, pageText);
        y = m_margins[1] + 2 * m_lineHeight;
    }
    for (const CReportPrintBlock& blk : m_blocks) {
        if (blk.page != page) continue;
        for (int j = blk.firstLine; j <= blk.lastLine; ++j) {
            if (j == 0) continue;
            dc.TextOut(x, y, GetReportLine(j, true));
            y += m_lineHeight;
        }
    }
}

int CReportRichView::PrintFontHeight(const CPrintDevice& dc) const {
    // The widest line in characters (a UTF-8 sequence is one character).
    std::size_t widest = 0;
    for (int j = 1; j < static_cast<int>(m_shown.size()); ++j) {
        const std::string line = GetReportLine(j, true);
        std::size_t end = line.find_last_not_of(' ');
        if (end == std::string::npos) continue;
        std::size_t chars = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so an
        // accented letter of two bytes adds one.
        for (std::size_t k = 0; k <= end; ++k) chars += (static_cast<unsigned char>(line[k]) & 0xC0) != 0x80;
        widest = std::max(widest, chars);
    }
    // Uses the margins, so ComputePrintMargins has to run first.
    const long width = dc.Metrics().horzRes - m_margins[0] - m_margins[2];
    // 0 keeps the device's own font, which is enough when the widest line fits or there is nothing
    // to measure.
    if (widest == 0 || width <= 0 || static_cast<long>(widest) * dc.Metrics().defaultCharWidth <= width) return 0;
    // A fixed-pitch character is three fifths of its height wide; a fiftieth
    // is kept spare for the printer's own rounding.
    const long height = width * 5 * 49 / (3 * 50 * static_cast<long>(widest));
    // Never below six points: a longer line is cut at the margin there.
    const long smallest = std::max(1L, static_cast<long>(dc.Metrics().logPixelsY) * 6 / 72);
    // For 150 characters on a width of 2400 the height is 26; at 300 dots per inch the smallest is
    // 25, so the result is -26. The character width is then 15, and 150 of them take 2250.
    return static_cast<int>(-std::max(height, smallest));
}

int CReportRichView::Print(CPrintDevice& dc, const int pageMargins[4], const std::string& dateTime) {
    ComputePrintMargins(dc, pageMargins);
    // Every column on the page: a report wider than the paper is printed
    // in a smaller font.
    dc.SelectFont(0);
    // The font has to be chosen before LineHeight is read below, or the pages would be divided for
    // the wrong line height.
    dc.SelectFont(PrintFontHeight(dc));
    const int printable = dc.Metrics().vertRes - m_margins[1] - m_margins[3];
    BeginPrinting(printable, dc.LineHeight());
    dc.StartDoc(m_reportName.empty() ? std::string("Report") : m_reportName);
    for (int p = 1; p <= m_pageCount; ++p) {
        dc.StartPage();
        PrintPage(dc, p, dateTime);
        dc.EndPage();
    }
    dc.EndDoc();
    // The count is copied before EndPrinting ends the job that it belongs to.
    const int pages = m_pageCount;
    EndPrinting();
    return pages;
}

void CReportRichView::OnPrint(bool preview) {
    int margins[4];
    show_report_steps().pageMargins(margins);
    // The page heading's date as every report writes it.
    std::string when;
    const std::time_t now = std::time(nullptr);
    if (const std::tm* t = std::localtime(&now)) {
        char clock[16] = "";
        std::strftime(clock, sizeof clock, "%H:%M", t);
        when = qor::date_text(t->tm_year + 1900, t->tm_mon + 1, t->tm_mday) + " " + clock;
    }
    // The desktop's print dialog or preview, laid out for the printer
    // chosen there; without a printer, the program's own device.
    const std::string name = m_reportName.empty() ? std::string("Report") : m_reportName;
    const dv::PrintResult r =
        print_with_host(name, preview, [&](CPrintDevice& dc) { Print(dc, margins, when); });
    // The program's own device is used only when there is no printer. Any other result, whether
    // printed or not, ends here.
    if (r != dv::PrintResult::NoPrinter) return;
    if (!ask_to_print()) return;
    std::unique_ptr<CPrintDevice> dc = make_print_device();
    // An installed factory may return null, and then nothing is printed.
    if (!dc) return;
    Print(*dc, margins, when);
}

void CReportRichView::OnReportFont() {
    dv::FontDialogRequest req;
    req.initial = report_font();
    req.flags = dv::CF_SCREENFONTS | dv::CF_EFFECTS | dv::CF_INITTOLOGFONTSTRUCT | dv::CF_SCRIPTSONLY |
                dv::CF_FIXEDPITCHONLY;
    dv::FontDescription chosen;
    // Leaving the dialog without a choice changes neither the shared font nor this window's.
    if (!dv::app_host().font_dialog(req, chosen)) return;
    // Report windows already open keep the font they were built with.
    report_font() = chosen;
    m_font = chosen;
    m_text.SetFont(m_font, true);
    Invalidate();
}

bool CReportRichView::OnFileSaveAs() {
    CReportRichDoc* d = GetReportDoc();
    if (!d) return false;
    dv::FileDialogRequest req;
    req.open = false;
    req.title = dv::load_string(kSaveAsTitle);
    std::string all = dv::load_string(61442);
    if (all.empty()) all = "All Files (*.*)";
    req.filter = dv::load_string(kReportFilter) + "|*.rpt|" + all + "|*.*||";
    req.default_ext = "rpt";
    const fs::path current(d->GetPathName());
    req.initial_name = current.filename().string();
    // A document without a folder in its path is offered the data folder instead.
    req.initial_folder = current.has_parent_path() ? current.parent_path().string() : show_report_steps().dataFolder();
    const std::vector<std::string> names = dv::app_host().file_dialog(req);
    if (names.empty()) return false;
    return d->OnSaveDocument(names.front());
}

// ------------------------------------------------------------ ShowReport
ShowReportSteps& show_report_steps() {
    static ShowReportSteps s = default_show_steps();
    return s;
}
void reset_show_report_steps() { show_report_steps() = default_show_steps(); }

std::string ShowReport(const std::string& given) {
    ShowReportSteps& s = show_report_steps();
    // This name, in capitals, is a request for the full house report and not a file. The result is
    // empty then too, so an empty string does not always mean failure.
    if (given == "HTML") {
        s.fullHouseReport();
        return std::string();
    }
    const std::string folder = s.dataFolder();
    std::string path = given;
    // A bare name is looked up in the data folder; one with a slash or backslash is used as given.
    if (given.find('\\') == std::string::npos && given.find('/') == std::string::npos)
        path = rt::resolve_path((fs::path(folder) / given).string());
    // Matches in any case, but only without a folder in front. The window then opens a copy, and
    // an older copy is replaced.
    if (upper(given) == "BROWSE.RPT") {
        const std::string copy = (fs::path(folder) / "BROWSE.rtf").string();
        std::error_code ec;
        // With an error code passed in, a failed copy does not throw.
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec);
        path = copy;
    }
    return s.open(path) ? path : std::string();
}

}  // namespace upgrades
