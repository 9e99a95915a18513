// The text report window (document, view, printing, opening a report) and
// the report option, comparison, pop-up list and core data dialogs.
#include "test_common.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "controls/popup_list.h"
#include "classlib/archive.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "docview/printing.h"
#include "docview/resources.h"
#include "qor/blocks/caldat.h"
#include "qor/blocks/compare.h"
#include "qor/blocks/device.h"
#include "qor/blocks/rawdat.h"
#include "rt/files.h"
#include "upgrades/print_device.h"
#include "upgrades/report_dialogs.h"
#include "upgrades/report_window.h"

using namespace upgrades;
namespace fs = std::filesystem;

namespace {

// Runs the report document, view, printing and report dialogs without a desktop, through one
// fixture whose ScopedHost takes the place of the user. Message boxes the code raises are
// collected and read back with shown(), while answers to the font and file dialogs are queued
// before the command that asks; with nothing queued, a dialog counts as cancelled. Program-wide
// hooks for opening and printing reports are reset before and after a test, because tests put in
// lambdas that refer to their own locals. Text goes in through open(), which joins a document to a
// view and builds it, or through a file in the test's own folder.
class Reports : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without the dialog templates and strings.
        ASSERT_TRUE(dv::load_program_resources(RUVOVAR_TEST_DATA "/resources", &why)) << why;
        dv::set_language(dv::English);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep parallel runs and neighbouring tests apart. The
        // folder is still emptied first, since a process id can come round again.
        dir = fs::temp_directory_path() / ("ruvovar_up_" + std::to_string(::getpid())) / info->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        reset_show_report_steps();
        reset_print_steps();
    }
    void TearDown() override {
        // Hooks set by a test capture its locals by reference, and those are gone once the body
        // returns. The reset drops them before anything can call them.
        reset_show_report_steps();
        reset_print_steps();
        // The core data viewer test ends with one of its two viewers still open, so closing the
        // rest here keeps later counts right.
        CloseCoreDebugTools();
        // With an error code the removal cannot throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the next call reads it.
    void write(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    std::string read(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // A view on a loaded document, built as at its first update.
    struct Open {
        // Declared ahead of the view, so it is destroyed after the view that was given its
        // address.
        CReportRichDoc doc;
        CReportRichView view;
        dv::CComboBox sections;
        dv::CStatic name;
    };
    std::unique_ptr<Open> open(const std::string& text) {
        // Allocated on the heap because the view receives the addresses of its neighbours in this
        // struct; they must not move when the result is returned.
        auto o = std::make_unique<Open>();
        o->doc.LoadText(text);
        o->view.SetDocument(&o->doc);
        // Has to follow SetDocument, as the sections, the name and the shown lines are worked out
        // from the document's text.
        o->view.Build(&o->sections, &o->name);
        return o;
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> t;
        for (const auto& m : host.boxes.h.shown) t.push_back(m.text);
        return t;
    }
    // As a member it exists before SetUp and outlasts TearDown, so windows closed there still find
    // a host.
    dv::ScopedHost host;
    fs::path dir;
};

}  // namespace

TEST_F(Reports, DocumentLoadsWholeLinesAtLeastAThousandAndSavesWithoutTheHeader) {
    write(dir / "a.rpt", "HEADER\r\n1first\r\nslast\r\n");
    CReportRichDoc d;
    ASSERT_TRUE(d.OnOpenDocument((dir / "a.rpt").string()));
    ASSERT_EQ(d.m_lines.size(), 1000u);
    EXPECT_EQ(d.m_lines[1], "1first") << "no carriage return is kept";
    EXPECT_EQ(d.m_lines[2], "slast");
    EXPECT_EQ(d.m_lines[3], "");
    ASSERT_TRUE(d.OnSaveDocument((dir / "b.rpt").string()));
    const std::string saved = read(dir / "b.rpt");
    EXPECT_EQ(saved.substr(0, 14), " first\n last\n ");
    // 1000 lines in memory less the header.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 999);
    EXPECT_EQ(saved.find("HEADER"), std::string::npos);

    std::string big;
    for (int i = 0; i < 1500; ++i) big += " line " + std::to_string(i) + "\n";
    big += " " + std::string(299, 'x') + "\n";
    d.LoadText(big);
    // 1500 numbered lines and the long one already exceed 1000, so no padding is added. The long
    // line is a blank and 299 x, 300 characters in all.
    EXPECT_EQ(d.m_lines.size(), 1501u);
    EXPECT_EQ(d.m_lines[1500].size(), 300u) << "a long line is kept whole";
    CReportRichDoc none;
    none.OnOpenDocument((dir / "missing.rpt").string());
    // The padding is there even when nothing could be opened, so code that indexes the first 1000
    // lines needs no special case.
    EXPECT_EQ(none.m_lines.size(), 1000u);
}

// A report named as a pipe, a device or a file larger than any report is
// refused at once with a message, never read.
TEST_F(Reports, DocumentReadsOnlyABoundedRegularFile) {
    const fs::path fifo = dir / "pipe.rpt", big = dir / "big.rpt";
    // Nobody opens the writing end, so an ordinary blocking open for reading would wait forever
    // and hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    write(big, "HEADER\n");
    // One byte more than 64 MiB, that is 67108865. The cast comes before the shift so that the
    // size is worked out in the wide type.
    fs::resize_file(big, (std::uintmax_t(64) << 20) + 1);
    for (const fs::path& p : {fifo, fs::path("/dev/zero"), big}) {
        SCOPED_TRACE(p);
        CReportRichDoc d;
        EXPECT_FALSE(d.OnOpenDocument(p.string()));
    }
    // One message for each of the three refused paths.
    EXPECT_EQ(shown().size(), 3u);
}

TEST_F(Reports, ViewFindsTheNameSectionsAndBlanksTheCarriageControls) {
    auto named = open("Report of: /home/u/HOUSE1.RPT printed today\n"
                      " plain\n"
                      "sHeat loss\n"
                      "1new page\n"
                      "xGains after a page\n"
                      "s   \n"
                      "pstart\n");
    EXPECT_TRUE(named->view.m_named);
    EXPECT_EQ(named->view.m_reportName, "/home/u/HOUSE1.RPT");
    EXPECT_EQ(named->name.GetWindowText(), "/home/u/HOUSE1.RPT");
    EXPECT_EQ(named->view.m_sectionLines, (std::vector<int>{2, 3, 4, 5, 6}));
    ASSERT_EQ(named->sections.GetCount(), 2);
    EXPECT_EQ(named->sections.GetLBText(0), "Heat loss");
    EXPECT_EQ(named->sections.GetLBText(1), "Gains after a page");
    EXPECT_EQ(named->view.m_shown[0], " ");
    EXPECT_EQ(named->view.m_shown[3], " new page");
    EXPECT_EQ(named->view.m_shown[1], " plain");

    auto unnamed = open(":no name\n1page\nsTitle\n");
    EXPECT_FALSE(unnamed->view.m_named);
    EXPECT_EQ(unnamed->view.m_reportName, ":no name");
    EXPECT_EQ(unnamed->view.m_shown[1], "1page") << "an unnamed report keeps its 1";
    EXPECT_EQ(unnamed->view.Find("TITLE"), 2) << "found ignoring case after a case-sensitive miss";
    // Zero means not found; a match is given as its line number, as in the 2 above.
    EXPECT_EQ(unnamed->view.Find("nowhere"), 0);
}

TEST_F(Reports, LinesPerPageBlocksAndMargins) {
    auto named = open("X: A.RPT\n");
    named->view.BeginPrinting(3000, 50);
    // 3000 / 50 gives 60 lines, and a named report gets one more. An unnamed one gets two fewer
    // than that, 59, because its page header pushes the text down two lines.
    EXPECT_EQ(named->view.m_linesPerPage, 61);
    auto unnamed = open("none\n");
    unnamed->view.BeginPrinting(3000, 50);
    EXPECT_EQ(unnamed->view.m_linesPerPage, 59);

    // Blocks of 30, 30 and 20 lines at 60 lines a page: pages 1, 2 and 2.
    std::string text = "X: A.RPT\n";
    for (int i = 1; i < 80; ++i) text += (i == 30 || i == 60 ? "sSection\n" : " line\n");
    auto o = open(text);
    // Loading pads the text to 1000 lines. Cutting the shown lines back to the 80 written here
    // keeps the padding from adding lines to the last block.
    o->view.m_shown.resize(80);
    // A height of 59 lines gives the 60 wanted, as a named report has one line added.
    o->view.BeginPrinting(59 * 50, 50);
    ASSERT_EQ(o->view.m_linesPerPage, 60);
    ASSERT_EQ(o->view.m_blocks.size(), 3u);
    EXPECT_EQ(o->view.m_blocks[0].lineCount, 30);
    EXPECT_EQ(o->view.m_blocks[0].page, 1);
    // 30 + 30 would fill the 60 lines exactly, and the block still moves to the next page. The
    // third block stays with it, since 30 + 20 = 50.
    EXPECT_EQ(o->view.m_blocks[1].page, 2);
    EXPECT_EQ(o->view.m_blocks[2].lineCount, 20);
    EXPECT_EQ(o->view.m_blocks[2].page, 2);
    EXPECT_EQ(o->view.m_pageCount, 2);

    // A block longer than a page goes on over the following pages.
    std::string longText = "X: A.RPT\n";
    for (int i = 1; i < 150; ++i) longText += (i == 10 ? "sLong\n" : " line\n");
    auto l = open(longText);
    l->view.m_shown.resize(150);
    l->view.BeginPrinting(59 * 50, 50);
    int printedLines = 0;
    for (const auto& b : l->view.m_blocks) {
        EXPECT_LE(b.lineCount, 60);
        printedLines += b.lineCount;
    }
    // The sum shows that splitting the long block neither loses nor repeats a line. Its 140 lines
    // need three pages at 60 a page.
    EXPECT_EQ(printedLines, 150);
    EXPECT_EQ(l->view.m_pageCount, 4) << "10 lines on page 1, then 140 lines on pages 2 to 4";

    // Default margins at 600 dpi with an offset of 50.
    PrintMetrics m;
    m.logPixelsX = m.logPixelsY = 600, m.offsetX = m.offsetY = 50;
    m.physWidth = 5100, m.horzRes = 5000, m.physHeight = 6600, m.vertRes = 6400;
    CPrintDevice dc(m);
    // Hundredths of a millimetre, 2540 to the inch, in the order left, top, right, bottom.
    const int margins[4] = {1000, 1500, 1000, 1500};
    o->view.ComputePrintMargins(dc, margins);
    // The printer's unprintable edge is taken off, as printing starts inside it: 1000 x 600 / 2540
    // is 236, less the offset of 50. The top is 354 - 50. On the right and bottom the edge is what
    // remains of the paper after the printable size and the offset: 50 and 150 pixels.
    EXPECT_EQ(o->view.m_margins[0], 186);
    EXPECT_EQ(o->view.m_margins[1], 304);
    EXPECT_EQ(o->view.m_margins[2], 236 - (5100 - 5000 - 50));
    EXPECT_EQ(o->view.m_margins[3], 354 - (6600 - 6400 - 50));
    EXPECT_EQ(MulDiv(1000, 600, 2540), 236);
}

TEST_F(Reports, PrintedPagesCarryTheHeaderOfAnUnnamedReportOnly) {
    std::string text = "unnamed\n";
    for (int i = 1; i < 20; ++i) text += " body " + std::to_string(i) + "\n";
    auto o = open(text);
    o->view.m_shown.resize(20);
    // View and document are both cut to the 20 real lines, so that padding cannot add to the page
    // count.
    o->doc.m_lines.resize(20);
    PrintMetrics m;
    m.horzRes = 4800, m.vertRes = 6600, m.logPixelsX = m.logPixelsY = 600, m.defaultLineHeight = 50;
    CPrintDevice dc(m);
    const int margins[4] = {1000, 1500, 1000, 1500};
    EXPECT_EQ(o->view.Print(dc, margins, "12/18/2026 03:00 AM"), 1);
    ASSERT_EQ(dc.m_pages.size(), 1u);
    const auto& page = dc.m_pages[0];
    EXPECT_EQ(page[0].text, "RUVOVAR Version " + o->view.m_programVersion);
    EXPECT_EQ(page[3].text, "Page 1 of 1");
    EXPECT_EQ(page[3].x, o->view.m_margins[0] + 3600);
    EXPECT_EQ(page[4].text, " body 1");
    EXPECT_EQ(page[4].y, o->view.m_margins[1] + 100) << "two lines below the top margin";
    EXPECT_TRUE(o->view.m_blocks.empty()) << "the blocks go when printing ends";
}

// A report wider than the page between its margins is printed in the
// fixed-pitch font whose characters (three fifths of their height wide, a
// fiftieth spare) fit its widest line; never below six points.
TEST_F(Reports, WideReportLinesArePrintedInAFontThatFitsThePage) {
    PrintMetrics m;
    m.horzRes = 4800, m.physWidth = 5100, m.vertRes = 6600, m.logPixelsX = m.logPixelsY = 600;
    m.defaultLineHeight = 100, m.defaultCharWidth = 60;
    const int margins[4] = {1000, 1500, 1000, 1500};
    // Between the margins: 4800 - 236 - (236 - 300) = 4628 pixels, 77 default characters.
    struct Case {
        std::size_t width;
        // Zero keeps the default font, which 77 characters of 60 pixels still fit (4620 of 4628).
        // A negative value is a character height in pixels, cut down and not rounded: 62.99 gives
        // 62, since 63 could make the line too wide.
        int font;
    } cases[] = {{77, 0},
                 // 4628 x 5 x 49 / (3 x 50 x 120) = 62.99
                 {120, -62},
                 // 4628 x 245 / (150 x 90) = 83.99: an accented letter is one character
                 {90, -83},
                 // below six points (50 pixels at 600 dpi): six points
                 {400, -50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // (The 90: 30 accented letters of two bytes each and 60 x.)
        std::string wide = std::string(c.width == 90 ? 60 : c.width, 'x');
        // 60 x and 30 two-byte letters make 90 characters but 120 bytes. A count of bytes would
        // give the -62 of the row before instead of -83.
        for (int k = 0; c.width == 90 && k < 30; ++k) wide += "\xc3\xa9";
        std::string text = "X: WIDE.RPT\n short\n" + wide + "\n";
        auto o = open(text);
        o->view.m_shown.resize(4);
        o->doc.m_lines.resize(4);
        CPrintDevice dc(m);
        o->view.ComputePrintMargins(dc, margins);
        EXPECT_EQ(o->view.PrintFontHeight(dc), c.font);
        EXPECT_EQ(o->view.Print(dc, margins, "12/18/2026 03:00 AM"), 1);
        ASSERT_EQ(dc.m_pages.size(), 1u);
        for (const PrintedText& t : dc.m_pages[0]) EXPECT_EQ(t.fontHeight, c.font) << t.text;
        // The six-point row is left out because it cannot fit: 400 characters, each three fifths
        // of 50 pixels wide, take 12000 pixels.
        if (c.font != 0 && c.font != -50)
            EXPECT_LE(static_cast<long>(c.width) * dc.CharWidth(), 4628) << "the widest line fits";
    }
}

// Print and print preview go through the desktop's print dialog: the job
// is laid out for the chosen printer, the document's empty lines after the
// report's end make no pages of blank paper, and a cancelled dialog prints
// nothing anywhere.
TEST_F(Reports, PrintAndPreviewGoThroughThePrintDialogWithoutBlankPages) {
    dv::ScriptedPrintHost printer;
    dv::PrintHost* prev = dv::set_print_host(&printer);
    auto o = open("unnamed\nsFIRST\n line one\nsSECOND\n line two\n");
    // Guards the premise of the test: without the padding, one page would prove nothing about
    // blank paper.
    ASSERT_GE(o->doc.m_lines.size(), 1000u);
    o->view.OnPrint(true);
    EXPECT_TRUE(printer.jobs.empty()) << "cancelled";
    EXPECT_TRUE(host.h.printed.empty()) << "no file printed instead";
    // The scripted dialog accepts the next two requests, one for the preview and one for the
    // print.
    printer.print_answers_ok = 2;
    o->view.OnPrint(true);
    o->view.OnPrint(false);
    // The earlier host is put back before the first ASSERT that follows, because a failed ASSERT
    // leaves the function and the program would keep a pointer to the local printer.
    dv::set_print_host(prev);
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_TRUE(printer.jobs[0].preview);
    EXPECT_FALSE(printer.jobs[1].preview);
    ASSERT_EQ(printer.jobs[0].pages.size(), 1u) << "one page, not one for every 60 empty lines";
    const dv::PrintedPage& page = printer.jobs[0].pages[0];
    // Four header items and the four lines after the name line.
    ASSERT_GE(page.size(), 8u);
    EXPECT_EQ(page[0].text, "RUVOVAR Version " + o->view.m_programVersion);
    EXPECT_EQ(page[3].text, "Page 1 of 1");
    EXPECT_EQ(page[0].x, 236) << "the page margin at the printer's 600 pixels to the inch";
    EXPECT_EQ(page[5].text, " line one");
}

TEST_F(Reports, ShowReportOpensBareNamesInTheDataFolderAndCopiesTheBrowseReport) {
    std::vector<std::string> opened;
    show_report_steps().dataFolder = [this] { return dir.string(); };
    show_report_steps().open = [&opened](const std::string& p) {
        opened.push_back(p);
        return true;
    };
    int html = 0;
    show_report_steps().fullHouseReport = [&html] { ++html; };
    write(dir / "Browse.Rpt", "X: Browse.RPT\n");
    write(dir / "Weather.Rpt", "W\n");
    // "HTML" is no file name: it runs the full house report, and the empty result says that no
    // report window was opened.
    EXPECT_EQ(ShowReport("HTML"), "");
    EXPECT_EQ(html, 1);
    EXPECT_EQ(ShowReport("weather.rpt"), (dir / "Weather.Rpt").string()) << "names compared without regard to case";
    // The browse report is copied to BROWSE.rtf and the copy is what gets opened, so the path
    // returned differs from the one asked for.
    EXPECT_EQ(ShowReport("browse.rpt"), (dir / "BROWSE.rtf").string());
    EXPECT_EQ(read(dir / "BROWSE.rtf"), "X: Browse.RPT\n");
    // Only the weather and browse reports reached the open step.
    ASSERT_EQ(opened.size(), 2u);
}

// ---- report option dialogs

TEST_F(Reports, SectionDialogSwitchesSectionsAndRemembersEighteenChoices) {
    int kept[18];
    for (int& k : kept) k = 1;
    ReportSectionChoices c;
    c.get = [&kept](int j) { return kept[j]; };
    c.set = [&kept](int j, int v) { kept[j] = v; };
    set_report_section_choices(c);
    CHouseDoc house;
    CSelHseRepDlg dlg;
    dlg.m_pDoc = &house;
    ASSERT_TRUE(dlg.Create(CSelHseRepDlg::IDD, nullptr));
    EXPECT_FALSE(dlg.GetDlgItem(1545)->IsWindowEnabled()) << "no active upgrades";
    EXPECT_EQ(dlg.GetDlgItemText(CSelHseRepDlg::ItemId(17)), dv::load_string(6715));
    // No section: message 2787, the dialog stays, all switches 2.
    dlg.OnButton(CSelHseRepDlg::IDC_CLEAR_ALL);
    EXPECT_FALSE(dlg.GetDlgItem(1)->IsWindowEnabled());
    // Called directly, as the button is disabled by now; the dialog must refuse an empty choice on
    // its own as well.
    dlg.OnOK();
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(shown().back(), dv::load_string(2787));
    for (int k = 1; k <= 32; ++k) EXPECT_EQ(qor::DEVICE.RPTFLAG(k), 2) << k;
    // Items 5, 9 and 17: sections 20, 22 and 19.
    for (int j : {5, 9, 17}) dlg.CheckDlgButton(CSelHseRepDlg::ItemId(j), 1);
    dlg.OnOK();
    EXPECT_TRUE(dlg.IsEnded());
    // The flags count from 1 and hold 1 for print and 2 for leave out, whereas the remembered
    // choices count from 0 and hold 1 or 0.
    for (int k = 1; k <= 32; ++k) EXPECT_EQ(qor::DEVICE.RPTFLAG(k), k == 19 || k == 20 || k == 22 ? 1 : 2) << k;
    EXPECT_EQ(kept[17], 1);
    EXPECT_EQ(kept[0], 0);
    // The next use starts from the choices.
    CSelHseRepDlg again;
    again.m_pDoc = &house;
    ASSERT_TRUE(again.Create(CSelHseRepDlg::IDD, nullptr));
    EXPECT_TRUE(again.IsDlgButtonChecked(CSelHseRepDlg::ItemId(17)));
    EXPECT_FALSE(again.IsDlgButtonChecked(CSelHseRepDlg::ItemId(0)));
}

TEST_F(Reports, RatingOptionsCaptionsAndTheExportTitle) {
    CRatingPrintDlg report;
    report.SetOptionFlag(1);
    ASSERT_TRUE(report.Create(CRatingPrintDlg::IDD, nullptr));
    report.UpdateData(false);
    EXPECT_EQ(report.GetDlgItemText(1545), dv::load_string(2929));
    EXPECT_FALSE(report.GetDlgItem(1055)->IsWindowVisible());
    CRatingPrintDlg exportDlg;
    exportDlg.SetOptionFlag(1), exportDlg.SetAltTitleFlag(1);
    ASSERT_TRUE(exportDlg.Create(CRatingPrintDlg::IDD, nullptr));
    exportDlg.m_first = 2;
    exportDlg.UpdateData(false);
    // Moving the data to the controls also corrects it: a first choice of 2 falls back to 0 in the
    // export form.
    EXPECT_EQ(exportDlg.m_first, 0);
    EXPECT_FALSE(exportDlg.GetDlgItem(1054)->IsWindowVisible());
    EXPECT_EQ(exportDlg.GetWindowText(), dv::load_string(7521));
}

TEST_F(Reports, ComparisonListsFourOfFiveHousesAndKeepsSwitchesOnCancel) {
    // Owns the houses and is declared before the dialog, which holds only plain pointers to them.
    std::vector<std::unique_ptr<CHouseDoc>> houses;
    CCmpHseRepDlg dlg;
    for (int i = 0; i < 5; ++i) {
        houses.push_back(std::make_unique<CHouseDoc>());
        houses.back()->SetTitle("H" + std::to_string(i));
        dlg.m_openHouses.push_back(houses.back().get());
    }
    std::int16_t sections[11] = {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int units = 2;
    dlg.m_appSections = sections;
    dlg.m_appReportUnits = &units;
    ASSERT_TRUE(dlg.Create(CCmpHseRepDlg::IDD, nullptr));
    EXPECT_EQ(dlg.m_list.GetItemCount(), 4);
    EXPECT_EQ(dlg.m_list.GetItemText(3, 0), "H3");
    // The list is full at four, so H4 is left out and nothing more can be added.
    EXPECT_FALSE(dlg.GetDlgItem(CCmpHseRepDlg::IDC_ADD)->IsWindowEnabled());
    EXPECT_FALSE(dlg.IsDlgButtonChecked(CCmpHseRepDlg::SectionId(1)));
    EXPECT_TRUE(dlg.IsDlgButtonChecked(1168)) << "the units choice of the settings";
    dlg.m_list.ClickItem(1);
    dlg.OnBaseUpgrade();
    EXPECT_EQ(dlg.m_list.GetItemText(1, 1), "Upgrade");
    for (int j = 0; j < 11; ++j) dlg.CheckDlgButton(CCmpHseRepDlg::SectionId(j), 0);
    dlg.OnOK();
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(shown().back(), dv::load_string(2787));
    for (int j = 1; j <= 11; ++j) EXPECT_EQ(qor::CMPDAT.CMPFLG(j), 2);
    dlg.CheckDlgButton(CCmpHseRepDlg::SectionId(4), 1);
    dlg.OnOK();
    ASSERT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.m_count, 4);
    EXPECT_EQ(dlg.m_upgrade[1], 1);
    EXPECT_EQ(dlg.m_open[0], 1);
    // Section 4 counts from 0 and its flag from 1, hence flag 5.
    EXPECT_EQ(qor::CMPDAT.CMPFLG(5), 1);
    EXPECT_EQ(sections[4], 1);
    EXPECT_EQ(qor::DEVICE.IODFLT(4), 3);
}

// ---- pop-up lists

TEST_F(Reports, PopupSettingsFileFormatCategoriesAndAnUnreadableFile) {
    app::CListExceptionArray a;
    a.AddUnique(6449, "3", 1);
    // 300 characters do not fit a one-byte length, which brings out the longer form checked below.
    a.AddUnique(6449, std::string(300, 'k'), 2);
    const std::string file = app::popups_file(dir.string());
    ASSERT_TRUE(a.WriteFile(file));
    const std::string bytes = read(file);
    // Count 2 (16 bits), list 6449, key length 1, "3", category 1.
    const unsigned char head[] = {2, 0, 0x31, 0x19, 0, 0, 1, '3', 1, 0, 0, 0, 0x31, 0x19, 0, 0, 0xFF, 0x2C, 0x01};
    ASSERT_GE(bytes.size(), sizeof head);
    EXPECT_EQ(std::memcmp(bytes.data(), head, sizeof head), 0);

    // The dialog: the orientation list, hiding "South" for houses only.
    a.RemoveAll();
    ASSERT_TRUE(a.WriteFile(file));
    {
        CCustomPopupsDlg dlg;
        dlg.m_folder = dir.string();
        ASSERT_TRUE(dlg.Create(CCustomPopupsDlg::IDD, nullptr));
        EXPECT_TRUE(shown().empty()) << "a file of no exceptions is valid";
        EXPECT_EQ(dlg.m_category, 1);
        ASSERT_EQ(dlg.m_list, 6449);
        ASSERT_EQ(dlg.EntryCount(), 8);
        for (int i = 0; i < 8; ++i) EXPECT_TRUE(dlg.IsEntryChecked(i)) << "nothing hidden";
        dlg.SetEntryChecked(0, false);
        dlg.m_categories.SelectFromUser(1);  // category 2
        // Switching category keeps the change just made to the other one in memory; the file is
        // written at OK.
        EXPECT_EQ(dlg.m_category, 2);
        EXPECT_TRUE(dlg.IsEntryChecked(0)) << "hidden for houses, shown for multi-unit buildings";
        dlg.OnOK();
    }
    ASSERT_TRUE(a.ReadFile(file));
    ASSERT_EQ(a.GetSize(), 1);
    // Entry 0 of the list has the key "1", and the exception belongs to category 1 alone.
    EXPECT_TRUE(a.Contains(6449, "1", 1));

    // A file that cannot be read is reported and kept at OK.
    write(file, std::string("\x05\x00\x01", 3));
    {
        CCustomPopupsDlg dlg;
        dlg.m_folder = dir.string();
        ASSERT_TRUE(dlg.Create(CCustomPopupsDlg::IDD, nullptr));
        EXPECT_EQ(shown().back(), dv::load_string(2863));
        // A change is made so that OK has something to save, and the unchanged bytes then show
        // that it held back.
        dlg.SetEntryChecked(2, false);
        dlg.OnOK();
    }
    EXPECT_EQ(read(file), std::string("\x05\x00\x01", 3));
}

// ---- core data viewer

TEST_F(Reports, CoreDataViewerTablesAndItsWindowsAreReleased) {
    qor::RAWDAT.GENDAT(1) = 1.5f;
    qor::RAWDAT.GENDAT(256) = -2.25f;
    CCoreDebugToolDlg* v = OpenCoreDebugTool();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->m_lines.GetCount(), 256);
    // The block counts from 1 and the viewer's lines from 0.
    EXPECT_EQ(v->m_lines.GetText(0), "0\t1.50");
    EXPECT_EQ(v->m_lines.GetText(255), "255\t-2.25");
    qor::RAWDAT.GENDAT(1) = 7.0f;
    // The lines are a snapshot: a changed value shows only after a refresh.
    v->OnButton(CCoreDebugToolDlg::IDC_REFRESH);
    EXPECT_EQ(v->m_lines.GetText(0), "0\t7.00");
    char* chr = reinterpret_cast<char*>(&qor::RAWCHR);
    // Byte 30 is where the second text of this table begins. The length is given because the text
    // holds a NUL.
    std::memcpy(chr + 30, "AB\0CD", 5);
    const std::vector<std::string> ids = CCoreDebugToolDlg::TableLines(3);
    ASSERT_EQ(ids.size(), 16u);
    EXPECT_EQ(ids[1], "1\tAB") << "a text stops at a NUL";
    qor::CALDAT.AREA(26) = 12.345f;
    // As a float 12.345 lies slightly above its decimal value, so two places give 12.35.
    EXPECT_EQ(CCoreDebugToolDlg::TableLines(7).back(), "25\t12.35");
    EXPECT_EQ(CCoreDebugToolDlg::TableLines(11).size(), 32u);
    EXPECT_TRUE(CCoreDebugToolDlg::TableLines(12).empty());
    ASSERT_NE(OpenCoreDebugTool(), nullptr);
    EXPECT_EQ(OpenCoreDebugToolCount(), 2);
    // The closed viewer is released, so v must not be used from here on.
    v->OnButton(dv::IDCANCEL);
    EXPECT_EQ(OpenCoreDebugToolCount(), 1) << "a closed viewer is released";
}

TEST_F(Reports, ReportWindowOpensAtItsRememberedPlaceCutToTheFreeHeightAndRemembersItsSize) {
    ReportFrameGeometry kept;
    kept.x = 40, kept.y = 60, kept.width = 800, kept.height = 900;
    show_report_steps().getGeometry = [&kept] { return kept; };
    show_report_steps().setGeometry = [&kept](const ReportFrameGeometry& g) { kept = g; };
    show_report_steps().freeClientHeight = [] { return 640L; };
    CReportFrame f;
    f.CreateWindow("report", dv::WS_VISIBLE, nullptr, 0);
    f.PreCreateWindow();
    EXPECT_EQ(f.GetRect().left, 40);
    EXPECT_EQ(f.GetRect().top, 60);
    EXPECT_EQ(f.GetRect().Width(), 800);
    EXPECT_EQ(f.GetRect().Height(), 640) << "the free height of the main window";
    f.OnSize(0, 700, 400);
    // The size reported is that of the inside; what is remembered is the whole window, 8 more
    // across and 8 + 23 more down.
    EXPECT_EQ(kept.width, 708);
    EXPECT_EQ(kept.height, 400 + 8 + 23);
    f.OnSize(2, 1900, 1000);  // maximised: nothing remembered
    EXPECT_EQ(kept.width, 708);
    // The window itself takes the size (its host draws it at that size).
    EXPECT_EQ(f.GetRect().Width(), 1900);
    EXPECT_EQ(f.GetRect().Height(), 1000);
    // The place is taken at closing from the normal rectangle, not from the current one, so a
    // maximised window does not overwrite it with its own corner.
    f.m_rectNormal = dv::CRect(120, 130, 500, 500);
    f.OnClose();
    EXPECT_EQ(kept.x, 120);
    EXPECT_EQ(kept.y, 130);
}

TEST_F(Reports, FontCommandOffersFixedPitchFontsAndLaterWindowsTakeTheChoice) {
    // The chosen font is kept for the whole program, so the test clears it at the start and again
    // at the end.
    reset_report_font();
    auto first = open("HEADER\n line\n");
    first->view.OnInitialUpdate();
    const dv::FontDescription courier = first->view.m_text.GetFont();
    EXPECT_EQ(courier.face, "Courier New");
    EXPECT_EQ(courier.height, 16);
    EXPECT_EQ(courier.weight, 400);
    EXPECT_TRUE(courier.fixed_pitch);

    // Cancelled: nothing changes.  The dialog starts from the report font
    // and offers fixed-pitch screen fonts only (flags 0x1, 0x100, 0x40,
    // 0x400 and 0x4000).
    EXPECT_TRUE(first->view.OnCmdMsg(CReportRichView::ID_REPORT_FONT, nullptr));
    ASSERT_EQ(host.h.font_requests.size(), 1u);
    // The five flags added up: 0x1 + 0x40 + 0x100 + 0x400 + 0x4000.
    EXPECT_EQ(host.h.font_requests[0].flags, 0x4541u);
    EXPECT_EQ(host.h.font_requests[0].initial, courier);
    EXPECT_EQ(report_font(), courier);
    EXPECT_EQ(first->view.m_text.GetFont(), courier);

    // A proportional font is not among the offered ones.
    dv::FontDescription sans{"DejaVu Sans", 14, 400, false, false};
    host.h.font_answers.push_back(sans);
    first->view.OnReportFont();
    // The answer was given, yet its last field marks it as not fixed-pitch, so the choice is
    // dropped as if cancelled.
    EXPECT_EQ(report_font(), courier);

    dv::FontDescription mono{"DejaVu Sans Mono", 20, 700, false, true};
    host.h.font_answers.push_back(mono);
    first->view.OnReportFont();
    EXPECT_EQ(first->view.m_text.GetFont(), mono);
    EXPECT_EQ(report_font(), mono);
    auto second = open("HEADER\n other\n");
    second->view.OnInitialUpdate();
    EXPECT_EQ(second->view.m_text.GetFont(), mono) << "a report opened later takes the new font";

    dv::FontDescription liberation{"Liberation Mono", 12, 400, true, true};
    host.h.font_answers.push_back(liberation);
    first->view.OnReportFont();
    EXPECT_EQ(first->view.m_text.GetFont(), liberation);
    EXPECT_EQ(second->view.m_text.GetFont(), mono) << "an open window keeps the font it has";
    reset_report_font();
}

TEST_F(Reports, SaveAsWritesTheReportToTheChosenFileAndNeverOverAGoodOneHalfWritten) {
    write(dir / "a.rpt", "HEADER\n1first\nslast\n");
    CReportRichDoc d;
    ASSERT_TRUE(d.OnOpenDocument((dir / "a.rpt").string()));
    CReportRichView v;
    v.SetDocument(&d);

    // Cancelled: nothing is written.
    EXPECT_FALSE(v.OnFileSaveAs());
    ASSERT_EQ(host.h.file_requests.size(), 1u);
    // Refers to an element of the recorded requests; later dialogs add to that list and may move
    // it, so it is read before the next command.
    const dv::FileDialogRequest& r = host.h.file_requests[0];
    EXPECT_FALSE(r.open);
    EXPECT_EQ(r.default_ext, "rpt");
    EXPECT_EQ(r.initial_name, "a.rpt");
    EXPECT_EQ(fs::path(r.initial_folder), dir);
    EXPECT_NE(r.filter.find("|*.rpt|"), std::string::npos);
    EXPECT_EQ(fs::directory_iterator(dir)->path().filename(), "a.rpt");

    // The toolbar's Save As: the text as the document stores it.
    host.h.file_answers.push_back({(dir / "copy.rpt").string()});
    EXPECT_TRUE(v.OnCmdMsg(dv::ID_FILE_SAVE_AS, nullptr));
    const std::string saved = read(dir / "copy.rpt");
    EXPECT_EQ(saved.substr(0, 14), " first\n last\n ");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 999);
    EXPECT_EQ(read(dir / "a.rpt"), "HEADER\n1first\nslast\n") << "the report opened stays as it was";

    // A file that cannot be written over keeps its bytes, and the user is
    // told.
    const std::string kept = rt::protected_folder();
    fs::create_directories(dir / "program");
    write(dir / "program" / "good.rpt", "GOOD REPORT\n");
    rt::set_protected_folder((dir / "program").string());
    host.h.file_answers.push_back({(dir / "program" / "good.rpt").string()});
    // Counted beforehand so that exactly one new message can be asserted.
    const std::size_t boxes = host.boxes.h.shown.size();
    EXPECT_FALSE(v.OnFileSaveAs());
    rt::set_protected_folder(kept);
    EXPECT_EQ(read(dir / "program" / "good.rpt"), "GOOD REPORT\n");
    EXPECT_EQ(host.boxes.h.shown.size(), boxes + 1);
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir / "program")) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1) << "no temporary is left beside it";
}
