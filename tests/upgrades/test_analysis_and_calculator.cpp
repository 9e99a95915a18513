// The upgrade analysis table, its print layout and pages, and the pop-up
// calculator, headless.
#include "test_common.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docview/host.h"
#include "docview/resources.h"
#include "rt/host.h"
#include "upgrades/analysis_dlg.h"
#include "upgrades/calculator_dlg.h"
#include "upgrades/print_device.h"

using namespace upgrades;

namespace {

class Tools : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(dv::load_program_resources(RUVOVAR_TEST_DATA "/resources", &why)) << why;
        dv::set_language(dv::English);
        reset_print_steps();
    }
    void TearDown() override { reset_print_steps(); }
    dv::ScopedHost host;
};

AnalysisRow row(const char* label, double cost, float energy, float fuelCost, float rating) {
    AnalysisRow r;
    r.label = label, r.cost = cost, r.energy = energy, r.fuelCost = fuelCost, r.rating = rating;
    return r;
}

}  // namespace

TEST_F(Tools, AnalysisCellsBySavingsEqualCostAndNegativeSavings) {
    const AnalysisRow base = row("Base house", 0, 100.0f, 2000.0f, 70.0f);
    struct Case {
        AnalysisRow r;
        std::vector<std::string> cells;  // columns 1-7
    } cases[] = {
        // Within 0.01 of the base: no savings whatever the cost differs.
        {row("Near", 500, 99.995f, 1900.0f, 72.0f), {"100.0", "1900.00", "0.0", "0.0", "0.0", "500.00", "N/A"}},
        // Energy saved, fuel cost equal: no payback.
        {row("Same cost", 300, 90.0f, 2000.0f, 71.0f), {"90.0", "2000.00", "10.0", "1.0", "0.00", "300.00", "N/A"}},
        // 1000 / (2000 - 1800) = 5.0 years.
        {row("Saving", 1000, 80.0f, 1800.0f, 75.0f), {"80.0", "1800.00", "20.0", "5.0", "200.00", "1000.00", "5.0"}},
        // More energy than the base: the savings branch, a negative payback.
        {row("Worse", 100, 110.0f, 2100.0f, 68.0f), {"110.0", "2100.00", "-10.0", "-2.0", "-100.00", "100.00", "-1.0"}},
        // Payback with a remainder: 250 / 75 = 3.33 -> 3.3.
        {row("Third", 250, 95.0f, 1925.0f, 70.0f), {"95.0", "1925.00", "5.0", "0.0", "75.00", "250.00", "3.3"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> got = AnalysisCells(c.r, base);
        ASSERT_EQ(got.size(), 8u);
        EXPECT_EQ(got[0], c.r.label);
        for (int i = 1; i < 8; ++i) EXPECT_EQ(got[static_cast<std::size_t>(i)], c.cells[static_cast<std::size_t>(i - 1)]) << c.r.label << " column " << i;
    }
    const std::vector<std::string> self = AnalysisCells(base, base);
    EXPECT_EQ(self[3], "0.0");
    EXPECT_EQ(self[6], "0.00");
    EXPECT_EQ(self[7], "N/A");
}

TEST_F(Tools, PrintLayoutSplitsHeadersAtTheParenthesisAndDropsNarrowColumns) {
    const std::vector<std::string> headers = {"", "Energy (GJ)", "Cost ($)", "Saved (GJ)", "Rating change", "A (b)", "C (d)", "E (f)"};
    const std::vector<std::vector<std::string>> cells = {{"Base", "100.0", "2000.00", "0.0", "0.0", "0.0", "0.00", "N/A"}};
    const std::vector<int> wide(8, 100);
    AnalysisPrintLayout l = LayoutAnalysisPrint(headers, wide, cells);
    // Column 1 starts at 20: "Energy " (7) on line 1; "(GJ)" (4) ends one
    // before the end of line 1: 7 - 4 - 1 = 2 blanks first.
    EXPECT_EQ(l.header1.substr(0, 27), std::string(20, ' ') + "Energy ");
    EXPECT_EQ(l.header2.substr(0, 26), std::string(22, ' ') + "(GJ)");
    // "Rating change" has no "(": line 1 empty, all of it on line 2 at 64.
    EXPECT_EQ(l.header2.substr(64, 13), "Rating change");
    EXPECT_EQ(l.header1.substr(49, 6), "Saved ");
    EXPECT_EQ(l.header1.size(), 105u + 2u) << l.header1;
    // A cell ends one before the end of its header's line 1: "100.0" after
    // 7 - 5 - 1 = 1 blank at 20.
    EXPECT_EQ(l.rows[0].substr(0, 4), "Base");
    EXPECT_EQ(l.rows[0].substr(20, 6), " 100.0");

    // Column 2 narrowed to 10 pixels: left out, and column 3 prints at 34.
    std::vector<int> narrow = wide;
    narrow[2] = 10;
    l = LayoutAnalysisPrint(headers, narrow, cells);
    EXPECT_EQ(l.header1.find("Cost"), std::string::npos);
    EXPECT_EQ(l.header1.substr(34, 6), "Saved ");
    EXPECT_EQ(l.header2.substr(49, 13), "Rating change");
    narrow[2] = 11;
    EXPECT_NE(LayoutAnalysisPrint(headers, narrow, cells).header1.find("Cost"), std::string::npos);

    // A label longer than the first column (33 characters, 34 bytes) moves
    // every later column right by 33 + 2 - 20 = 15 characters.
    const std::vector<std::vector<std::string>> french = {
        {"Toutes les am\xC3\xA9liorations choisies", "100.0", "2000.00", "0.0", "0.0", "0.0", "0.00", "S/O"}};
    l = LayoutAnalysisPrint(headers, wide, french);
    EXPECT_EQ(l.header1.find("Energy "), 35u);
    EXPECT_EQ(l.rows[0].find(" 100.0"), 34u + 2u) << l.rows[0];  // character 35, one byte more
    EXPECT_EQ(l.header2.find("Rating change"), 64u + 15u);
}

TEST_F(Tools, AnalysisDialogListsRowsAndPrintsLandscapeAcrossPages) {
    CEnUpAnalysisDlg dlg;
    dlg.m_unitSystem = 0;
    EnergyAnalysisResult base;
    base.label = "Base house";
    base.values[2] = 150.0f, base.values[3] = 2400.0f, base.values[4] = 68.0f;
    dlg.AddResult(base);
    for (int i = 0; i < 60; ++i) dlg.AddRow(row("Upgrade", 100 + i, 140.0f, 2300.0f, 70.0f));
    ASSERT_TRUE(dlg.Create(CEnUpAnalysisDlg::IDD, nullptr));
    ASSERT_EQ(dlg.m_list.GetItemCount(), 61);
    EXPECT_EQ(dlg.m_list.GetColumnHeading(1), "Energy use (GJ)");
    EXPECT_EQ(dlg.m_list.GetColumnWidth(0), 115);
    EXPECT_EQ(dlg.m_list.GetItemText(1, 3), "10.0");
    EXPECT_EQ(dlg.m_list.GetItemText(1, 7), "1.0");
    EXPECT_EQ(CEnUpAnalysisDlg::Headers(1)[1], "Energy use (MBtu)");

    PrintMetrics m;
    m.horzRes = 7000, m.vertRes = 2000, m.logPixelsX = m.logPixelsY = 600;
    CPrintDevice dc(m);
    printer_defaults().landscape = false;
    bool landscapeWhilePrinting = false;
    set_print_dialog_step([&] {
        landscapeWhilePrinting = printer_defaults().landscape;
        return true;
    });
    ASSERT_TRUE(dlg.PrintTo(dc));
    EXPECT_TRUE(landscapeWhilePrinting);
    EXPECT_FALSE(printer_defaults().landscape) << "the default printer goes back to portrait";
    EXPECT_EQ(dc.m_docName, dlg.GetWindowText());
    // 10 points at 600 dpi: 83 pixels high, lines of 83 + 10; rows advance
    // by a line and a quarter (116): the 61 rows fill more than one page.
    ASSERT_GE(dc.m_pages.size(), 2u);
    EXPECT_EQ(dc.m_pages[0][0].text, dlg.GetWindowText());
    EXPECT_EQ(dc.m_pages[0][0].x, 250);
    EXPECT_EQ(dc.m_pages[0][0].y, 250);
    EXPECT_EQ(dc.m_pages[1][0].y, 250) << "a new page starts at the top of the rectangle";
    std::size_t printed = 0;
    for (auto& p : dc.m_pages)
        for (auto& t : p) printed += t.text.rfind("Upgrade", 0) == 0 ? 1 : 0;
    EXPECT_EQ(printed, 60u);
    for (auto& p : dc.m_pages)
        for (auto& t : p) EXPECT_LE(t.y + dc.LineHeight(), 2000 - 250) << t.text;

    // Cancelling the print dialog prints nothing and keeps a landscape default.
    printer_defaults().landscape = true;
    set_print_dialog_step([] { return false; });
    CPrintDevice none(m);
    EXPECT_FALSE(dlg.PrintTo(none));
    EXPECT_TRUE(none.m_pages.empty());
    EXPECT_TRUE(printer_defaults().landscape);
}

// ---- the calculator

namespace {
// Presses a sequence: digits, operators, 's' root, '\\' reciprocal, 'b'
// backspace; 'C' clear all, 'E' clear entry.
void press(CCalculatorDlg& c, const std::string& keys) {
    for (char k : keys) {
        if (k == 'C') c.ClearAll();
        else if (k == 'E') c.ClearEntry();
        else c.Key(k);
    }
}
}  // namespace

TEST_F(Tools, CalculatorKeysAndResults) {
    struct Case {
        const char* keys;
        const char* display;
        double accumulator;
    } cases[] = {
        {"2+3=", "5.", 5},
        {"2+*3=", "5.", 5},              // * ignored while a number is awaited
        {"2+3=*4=", "20.", 20},          // the result goes on
        {"1234567.89+0=", "1234567.875", 1234567.875},  // single-precision entry
        {"0.1+0.2=", "0.3", 0.30000000447034836},
        {"9s1", "3.1", 0},               // the root does not start a new entry
        {"0s", "0", 0},
        {"0\\", "0", 0},
        {"4\\", "0.25", 0},
        {"C+5", "5", 0},                 // operators ignored after clear all
        {"7b", "", 0},
        {"7b+3=", "3.", 3},              // an empty display reads as 0
        {"2+3=5+1=", "6.", 6},           // a digit after = starts anew
        {"8-2=", "6.", 6},
        {"9/4=", "2.25", 2.25},
    };
    for (const Case& c : cases) {
        CCalculatorDlg dlg;
        press(dlg, c.keys);
        EXPECT_EQ(dlg.Display(), c.display) << c.keys;
        if (c.accumulator != 0) {
            EXPECT_DOUBLE_EQ(dlg.m_accumulator, c.accumulator) << c.keys;
        }
        EXPECT_FALSE(dlg.HasError()) << c.keys;
    }
}

TEST_F(Tools, CalculatorErrorsAndTheValueOkWrites) {
    CCalculatorDlg div;
    press(div, "1/0=");
    EXPECT_TRUE(div.HasError());
    EXPECT_EQ(div.Display(), CCalculatorDlg::kErrorText);
    press(div, "3+4=");
    EXPECT_FALSE(div.HasError()) << "a new number clears the error";
    EXPECT_EQ(div.Display(), "7.");

    CCalculatorDlg neg;
    press(neg, "5-9=s");
    EXPECT_TRUE(neg.HasError()) << "the root of -4 is not shown as a number";

    // OK applies = (ignored after an operator): 2 + then OK writes 2.
    CCalculatorDlg ok;
    press(ok, "2+");
    ok.OnOK();
    EXPECT_EQ(ok.GetResult(), dv::IDOK);
    EXPECT_DOUBLE_EQ(ok.m_accumulator, 2.0);
    CCalculatorDlg seven;
    press(seven, "7");
    seven.OnOK();
    EXPECT_DOUBLE_EQ(seven.m_accumulator, 7.0);
}

TEST_F(Tools, CalculatorWindowKeysButtonsAndTheTarget) {
    // Without a numeric edit that has the focus, OK and transfer are off.
    host.h.modal_scripts.push_back([](dv::CDialog& d) {
        EXPECT_FALSE(d.GetDlgItem(1)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(CCalculatorDlg::IDC_TRANSFER)->IsWindowEnabled());
        EXPECT_EQ(d.GetDlgItemText(CCalculatorDlg::IDC_DISPLAY), "0");
        auto& c = dynamic_cast<CCalculatorDlg&>(d);
        // Buttons 1470 ("2"), 1401 ("+"), 1471 ("3"); Enter is "=".
        c.OnButton(1470), c.OnButton(1401), c.OnButton(1471);
        dv::MSG enter{nullptr, dv::WM_CHAR, 13, 0};
        EXPECT_TRUE(c.PreTranslateMessage(&enter));
        EXPECT_EQ(d.GetDlgItemText(CCalculatorDlg::IDC_DISPLAY), "5.");
        dv::MSG tab{nullptr, dv::WM_CHAR, 9, 0};
        EXPECT_FALSE(c.PreTranslateMessage(&tab));
        return dv::IDCANCEL;
    });
    EXPECT_EQ(RunCalculator(), dv::IDCANCEL);
}
