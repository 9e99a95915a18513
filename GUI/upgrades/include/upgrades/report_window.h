// The text report window: the core's text reports (".RPT", a header line
// and a carriage-control first column) as a document of lines, a frame with
// the section list and the report name, and a read-only view in the
// fixed-pitch report font that lists the sections, finds text and prints
// with page breaks only between sections.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "docview/controls.h"
#include "docview/font.h"
#include "docview/windows.h"

namespace upgrades {

class CPrintDevice;

class CReportRichDoc : public dv::CDocument {
public:
    static constexpr int kMinLines = 1000;
    // Reads the file as plain text lines, whole whatever their length, at
    // least kMinLines entries; a file that cannot be read gives the empty
    // entries.
    bool OnOpenDocument(const std::string& path) override;
    bool OnNewDocument() override;
    // Writes the lines from entry 1 on, each with a blank in place of its
    // carriage control, through a temporary file renamed over the target.
    bool OnSaveDocument(const std::string& path) override;
    void LoadText(const std::string& text);
    std::string StoreText() const;
    std::vector<std::string> m_lines;
};

class CReportRichView;

class CReportFrame : public dv::CMDIChildWnd {
public:
    static constexpr unsigned IDR_TOOLBAR = 182, IDD_BAR = 420, IDC_SECTIONS = 1178, IDC_NAME = 1090;
    CReportFrame();
    // The toolbar, the section list and the name field above the view.
    bool OnCreateClient(dv::CDocument* doc);
    // The remembered size and place, the height cut to the main window's
    // free client area.
    void PreCreateWindow();
    // The sizing border and caption that OnSize adds to the client size.
    static constexpr long kFrameBorder = 4, kCaptionHeight = 23;
    void OnSize(int type, long cx, long cy) override;
    void OnClose() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void OnSectionChosen();
    void OnSectionTyped(const std::string& text);
    CReportRichView* GetReportView() const;

    CReportRichDoc* m_pDoc = nullptr;
    std::string m_findText;
    dv::CComboBox m_sections;
    dv::CStatic m_name;
};

struct CReportPrintBlock {
    int firstLine = 0, lastLine = 0, lineCount = 0, page = 0;
};

class CReportRichView : public dv::CView {
public:
    static constexpr unsigned ID_REPORT_FONT = 2839, ID_PRINT = 57607, ID_PRINT_PREVIEW = 57609;
    CReportRichView();
    bool Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect, dv::CWnd* parent,
                unsigned id, void* ctx) override;
    using dv::CWnd::Create;
    void OnInitialUpdate() override;
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    void OnSize(long cx, long cy) override { m_text.MoveWindow(dv::CRect(0, 0, cx, cy)); }
    CReportRichDoc* GetReportDoc() const { return dynamic_cast<CReportRichDoc*>(GetDocument()); }
    std::string GetReportLine(int line, bool blankFirst) const;
    // Builds the shown text, the section lines and the report name from
    // the document (the initial update).
    void Build(dv::CComboBox* sections, dv::CStatic* name);
    // Finds a text (case first, then ignoring case) and makes its line the
    // first one shown; the line, or 0 when not found.
    int Find(const std::string& text);
    // The margins in printer pixels from the page margins (hundredths of a
    // millimetre: left, top, right, bottom).
    void ComputePrintMargins(const CPrintDevice& dc, const int pageMargins[4]);
    // Cuts the report into print blocks for a printable height and line
    // height; the page count.
    int BeginPrinting(int printableHeight, int lineHeight);
    void PrintPage(CPrintDevice& dc, int page, const std::string& dateTime);
    void EndPrinting() { m_blocks.clear(); }
    // The whole print on a device: margins, blocks, every page.
    int Print(CPrintDevice& dc, const int pageMargins[4], const std::string& dateTime);
    // The printing font (a character height, negative) that fits the
    // widest line between the margins; 0 the printer's default when it fits.
    int PrintFontHeight(const CPrintDevice& dc) const;
    // Print (57607) or print preview (57609).
    void OnPrint(bool preview = false);
    // The font command: the host's font dialog offers fixed-pitch screen
    // fonts, starting from the report font; the chosen font becomes the
    // report font of this view and of the report windows opened later.
    void OnReportFont();
    // Save As: the report text goes to a file chosen in the host's file
    // dialog; false when cancelled or not written (a failed write leaves
    // any file of that name as it was).
    bool OnFileSaveAs();

    int m_pageCount = 0, m_linesPerPage = 0, m_lineHeight = 0, m_printableHeight = 0;
    bool m_named = false;
    std::string m_reportName, m_programVersion;
    int m_margins[4] = {0, 0, 0, 0};
    std::vector<CReportPrintBlock> m_blocks;
    std::vector<int> m_sectionLines;
    // The text as shown, one entry per report line.
    std::vector<std::string> m_shown;
    int m_firstVisible = 0;
    // The read-only text: one list line per report line, never wrapped.
    dv::CListBox m_text;
    // The font the text is shown in: the report font when the view was
    // built, or the one the font command chose.
    dv::FontDescription m_font;
};

// The report font of the program: "Courier New", 16 pixels high, normal
// weight, fixed pitch, unless the font command replaced it.
dv::FontDescription& report_font();
void reset_report_font();

// Opens a report in the text report window.  "HTML" runs the full-house
// HTML report; a bare file name is the file in the user's data folder;
// "BROWSE.RPT" (any case) is first copied to "BROWSE.rtf" there.  Returns
// the path opened ("" when nothing was).
// The remembered outer size and restored place of the text report window
// (settings "WIN_WIDTH", "WIN_HEIGHT", "WIN_XPOS", "WIN_YPOS", key
// "TEXTREP"; 750, 510, 5 and 25 by default).
struct ReportFrameGeometry {
    int x = 5, y = 25, width = 750, height = 510;
};
struct ShowReportSteps {
    std::function<ReportFrameGeometry()> getGeometry;
    std::function<void(const ReportFrameGeometry&)> setGeometry;
    // The main window's client height less its visible toolbar and status
    // bar.
    std::function<long()> freeClientHeight;
    std::function<std::string()> dataFolder;
    std::function<void()> fullHouseReport;
    // Opens the path in the text report document type.
    std::function<bool(const std::string& path)> open;
    // The page margins of the application.
    std::function<void(int margins[4])> pageMargins;
};
ShowReportSteps& show_report_steps();
void reset_show_report_steps();
std::string ShowReport(const std::string& path);

// MulDiv: a x b / c rounded to the nearest integer.
int MulDiv(int a, int b, int c);

}  // namespace upgrades
