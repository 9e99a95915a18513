// Multi-report frame: forms, navigation through its dialog bar, printing of
// the current form, all forms or a range; the report document.
#include "test_common.h"

#include <gtest/gtest.h>

#include "docview/trace.h"
#include "rt/host.h"
#include "view_fixture.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportDoc.h"

using htmltest::read_file;

namespace {

// A report of n pages "p1" .. "pn".
CHTMLReport* make_report(const htmltest::TempDir& dir, int n) {
    htmltest::write_file(dir / "t.htm", "<!--TemplateBlock:P-->p[:n:]<!--EndTemplateBlock-->");
    auto* r = new CHTMLReport;
    r->SelectTemplate((dir / "t.htm").c_str(), -1);
    for (int i = 1; i <= n; ++i) {
        long p = r->AddPage();
        r->AddData("n", std::to_string(i).c_str(), r->AddBlock("P", p), p);
    }
    return r;
}

}  // namespace

class FrameTest : public ViewTest {
protected:
    // The preview's browser is the first made, the print view's the second.
    zud::RecordingBrowserHost& preview() { return *browsers.at(0); }
    zud::RecordingBrowserHost& printer() { return *browsers.at(1); }
    std::string bar(unsigned id) { return frame.Bar().GetDlgItemText(id); }
    struct TestFrame : CHTMLReportFrame {
        using CHTMLReportFrame::PrintForms;
    } frame;
    void launch(int pages) {
        ASSERT_EQ(frame.AddReport(make_report(dir, pages)), pages);
        ASSERT_EQ(frame.Launch(nullptr, 1), 1);
        // The browsers have loaded their blank pages.
        for (auto* b : browsers) b->Complete();
    }
};

TEST_F(FrameTest, ThreeFormsNavigateWithTheBar) {
    launch(3);
    EXPECT_EQ(frame.GetWindowText(), "HTML Report Preview");
    EXPECT_TRUE(frame.IsWindowVisible());
    EXPECT_EQ(frame.PreviewView()->GetDlgCtrlID(), 0xE900u);
    EXPECT_TRUE(frame.PreviewView()->IsWindowVisible());
    EXPECT_FALSE(frame.PrintView()->IsWindowVisible());
    EXPECT_EQ(frame.SpinLow(), 1);
    EXPECT_EQ(frame.SpinHigh(), 3);
    EXPECT_EQ(bar(IDC_CURRENT) + " of " + bar(IDC_COUNT), "1 of 3");
    EXPECT_FALSE(frame.Bar().IsControlEnabled(IDC_PREV));
    EXPECT_TRUE(frame.Bar().IsControlEnabled(IDC_NEXT));
    EXPECT_EQ(preview().written, std::vector<std::string>{"p1"});
    EXPECT_EQ(frame.Bar().GetCheckedRadioButton(IDC_PRINT_CURRENT, IDC_PRINT_RANGE), unsigned(IDC_PRINT_ALL));
    EXPECT_FALSE(frame.Bar().IsControlEnabled(IDC_RANGE_FIRST));

    EXPECT_TRUE(frame.OnCommand(IDC_NEXT));
    EXPECT_TRUE(frame.OnCommand(IDC_NEXT));
    EXPECT_EQ(bar(IDC_CURRENT) + " of " + bar(IDC_COUNT), "3 of 3");
    EXPECT_FALSE(frame.Bar().IsControlEnabled(IDC_NEXT));
    EXPECT_FALSE(frame.OnCommand(IDC_NEXT));  // disabled: nothing happens
    EXPECT_EQ(preview().written.back(), "p3");
    EXPECT_TRUE(frame.OnCommand(IDC_PREV));
    EXPECT_EQ(frame.CurrentForm(), 2);
    EXPECT_TRUE(frame.OnCommand(IDC_TOP));
    EXPECT_EQ(frame.CurrentForm(), 1);
    EXPECT_TRUE(frame.OnCommand(IDC_LAST));
    EXPECT_EQ(frame.CurrentForm(), 3);

    // Go to a number typed into the bar; 0, 4 or no number keep the form.
    struct Case {
        const char* typed;
        int form;
    } cases[] = {{"2", 2}, {"0", 2}, {"4", 2}, {"x", 2}, {"1", 1}, {"3", 3}};
    for (const auto& c : cases) {
        frame.Bar().SetDlgItemText(IDC_GOTO_NUMBER, c.typed);
        EXPECT_TRUE(frame.OnCommand(IDC_GOTO));
        EXPECT_EQ(frame.CurrentForm(), c.form) << c.typed;
        EXPECT_EQ(bar(IDC_CURRENT), std::to_string(c.form)) << c.typed;
    }
}

TEST_F(FrameTest, AddReportAfterLaunchIsRefused) {
    launch(2);
    CHTMLReport other;
    EXPECT_EQ(frame.AddReport(&other), -1);
    EXPECT_EQ(frame.NumberOfForms(), 2);
    frame.OnCommand(IDC_NEXT);
    EXPECT_EQ(preview().written.back(), "p2");
}

TEST_F(FrameTest, PrintingCurrentAllOrARange) {
    launch(3);
    const std::string br = CHTMLReport::PageBreak;
    // All forms (the initial choice), in the hidden print view.
    EXPECT_TRUE(frame.OnCommand(IDC_PRINT));
    ASSERT_EQ(printer().prints.size(), 1u);
    EXPECT_EQ(printer().prints[0].document, "p1" + br + "p2" + br + "p3");
    // The current form, from the preview.
    frame.OnCommand(IDC_NEXT);
    EXPECT_TRUE(frame.OnCommand(IDC_PRINT_CURRENT));
    EXPECT_TRUE(frame.OnCommand(IDC_PRINT));
    ASSERT_EQ(preview().prints.size(), 1u);
    EXPECT_EQ(preview().prints[0].document, "p2");
    // A range; the range fields are enabled with that choice only.
    EXPECT_TRUE(frame.OnCommand(IDC_PRINT_RANGE));
    EXPECT_TRUE(frame.Bar().IsControlEnabled(IDC_RANGE_FIRST));
    EXPECT_TRUE(frame.Bar().IsControlEnabled(IDC_RANGE_LAST));
    frame.Bar().SetDlgItemText(IDC_RANGE_FIRST, "2");
    frame.Bar().SetDlgItemText(IDC_RANGE_LAST, "3");
    frame.OnCommand(IDC_PRINT);
    ASSERT_EQ(printer().prints.size(), 2u);
    EXPECT_EQ(printer().prints[1].document, "p2" + br + "p3");
    // First above last: the text assembled last is printed again.
    frame.Bar().SetDlgItemText(IDC_RANGE_FIRST, "3");
    frame.Bar().SetDlgItemText(IDC_RANGE_LAST, "1");
    frame.OnCommand(IDC_PRINT);
    ASSERT_EQ(printer().prints.size(), 3u);
    EXPECT_EQ(printer().prints[2].document, "p2" + br + "p3");
}

TEST_F(FrameTest, FormsWrittenToFilesAndClosing) {
    launch(2);
    EXPECT_EQ(frame.PrintForms(1, 2, 1), 1);
    EXPECT_EQ(read_file(dir / "Page1.htm"), "p1");
    EXPECT_EQ(read_file(dir / "Page2.htm"), "p2");

    // No print job is ever busy, so closing asks nothing; a close hook can refuse.
    host::ScopedScript script;
    frame.close_hook = [] { return false; };
    frame.OnClose();
    EXPECT_TRUE(frame.IsWindow());
    frame.close_hook = nullptr;
    frame.OnClose();
    EXPECT_FALSE(frame.IsWindow());
    EXPECT_TRUE(script.h.shown.empty());
}

TEST_F(FrameTest, EmptyFrameAndClearedReports) {
    ASSERT_EQ(frame.Launch("Forms", 0), 1);
    EXPECT_EQ(frame.GetWindowText(), "Forms");
    EXPECT_EQ(bar(IDC_COUNT), "0");
    frame.GotoForm(1);  // no report: only the bar is refreshed
    EXPECT_EQ(frame.CurrentForm(), 1);
    EXPECT_TRUE(browsers.at(0)->written.empty());
    frame.ClearReports(1);

    CHTMLReportFrame other;
    CHTMLReport* r = make_report(dir, 1);
    other.AddReport(r);
    other.ClearReports(0);  // kept
    other.ClearReports(1);  // deleted (the sanitizer build would see a leak otherwise)
    EXPECT_EQ(other.AddReport(nullptr), 0);
}

TEST(HtmlReportDoc, KeepsItsPathForTheView) {
    CHTMLReportDoc doc;
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_TRUE(doc.OnOpenDocument("/tmp/report.htm"));
    EXPECT_EQ(doc.GetPathName(), "/tmp/report.htm");
}

// The page header and footer codes of the browser, as printed.
TEST(HtmlPageCodes, ExpandIntoLeftCentreAndRight) {
    struct Case {
        const char* codes;
        zud::PageLine want;
    } cases[] = {
        {"&w&b&d", {"Full House Report", "12/19/26", ""}},
        {"&bPage &p of &P", {"", "Page 2 of 5", ""}},
        {"&bPage &p", {"", "Page 2", ""}},
        {"Ruvovar Version 9.34c&b&b&d - &t", {"Ruvovar Version 9.34c", "", "12/19/26 - 8:40 AM"}},
        {"a && b&x&u", {"a & b/r/FullReport.htm", "", ""}},
        {"one&btwo&bthree&bfour", {"one", "two", "threefour"}},
        {"", {"", "", ""}},
        {"trailing &", {"trailing &", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zud::ExpandPageCodes(c.codes, "Full House Report", "/r/FullReport.htm", 2, 5, "12/19/26", "8:40 AM"),
                  c.want)
            << c.codes;
}
