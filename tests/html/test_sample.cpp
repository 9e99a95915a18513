// A sample report with every kind of chart the report generators draw,
// written into sample/ of the test's build folder so that a person can look
// at it:  scripts/render-report.sh build-test/tests/html/sample/Sample.htm OUT.png
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "html_test.h"
#include "jpeg_reader.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"

namespace {

// The block, table and row names here must match the strings the test passes to AddHeader,
// AddBlock, AddTableRow and AddFooter. A key is written [:name:default:], and its default shows
// when no value is given, so Unit prints kWh. The Chart block is added once per image.
const char* kTemplate = R"(<!--TemplateBlock:Header--><html><head><meta charset="utf-8"><title>Sample report</title>
<style>body{font-family:sans-serif} img{display:block;margin:6px 0;border:1px solid #ccc;max-width:100%}</style>
</head><body><!--EndTemplateBlock-->
<!--TemplateBlock:Main--><h1>House report for [:ClientName:Nobody:]</h1>
<p>Address: [:ClientAddress:]</p>
<!--Table:Fuel--><table border="1"><!--TableRow:Header--><tr><th>Fuel</th><th>[:Unit:kWh:]</th></tr><!--EndTableRow-->
<!--TableRow:Body--><tr bgcolor="[:Colour:#FFFFFF:]"><td>[:Fuel:]</td><td>[:Amount:&nbsp;:]</td></tr><!--EndTableRow--></table><!--EndTable-->
<!--EndTemplateBlock-->
<!--TemplateBlock:Chart--><h2>[:Caption:]</h2><img src="[:ImagePath:]"><!--EndTemplateBlock-->
<!--TemplateBlock:Footer--><p>End of report</p></body></html><!--EndTemplateBlock-->
)";

// Colours hold red in the low byte and blue in the high one, so 0x0000FF is red and 0x00FFFF is
// yellow. Where a chart below lists colour 0, its loop does not pass that member on.
struct Slice {
    const char* label;
    double value;
    std::uint32_t colour;
};

}  // namespace

// Fills the text and tables first, then draws each chart to its own JPEG, and last adds one Chart
// block per image to the same page. The checks cover return values, decodable images and a few
// pieces of the HTML; how the charts look is left to the person viewing them.
TEST(HtmlSample, ReportWithEveryChartType) {
    namespace fs = std::filesystem;
    // The folder depends on the working directory the test is started from. Template, images and
    // page all go into it, so the page can name its images without a path.
    const fs::path dir = fs::current_path() / "sample";
    fs::create_directories(dir);
    htmltest::write_file(dir / "T-Sample.htm", kTemplate);

    // Made before any chart on purpose: a new report clears a kept chart failure. With this order,
    // a chart that cannot be written also makes GenerateReport below return an empty string.
    CHTMLReport r;
    ASSERT_EQ(r.SelectTemplate((dir / "T-Sample.htm").c_str(), -1), 1);
    r.AddHeader("Header");
    long p = r.AddPage();
    long b = r.AddBlock("Main", p);
    r.AddUserData("ClientName", "Ann <b>O'Neil</b> & Sons", b, p);
    r.AddUserData("ClientAddress", "12 rue de l'Église, Québec", b, p);
    r.AddTableRow("Fuel", "Header", b, p);
    // Row values fill the keys in template order: Colour, Fuel, Amount. The second row stops after
    // two values, so its Amount falls back to &nbsp;. More values than keys would add no row at
    // all.
    std::vector<std::string> gas{"#EEEEEE", "Natural gas", "18 250"}, elec{"#FFFFFF", "Electricity"};
    r.AddTableRow("Fuel", "Body", &gas, b, p);
    r.AddTableRow("Fuel", "Body", &elec, b, p);

    std::vector<std::pair<std::string, std::string>> charts;  // caption, file
    // A failed ASSERT in here leaves only this lambda, not the test. The chart is then missing
    // from the list while the following ones are still drawn, which is why the number of charts is
    // checked at the end.
    auto add = [&](CHTMLReportChart& c, const std::string& caption, const std::string& file) {
        std::string path = c.GenerateChart((dir / file).c_str());
        ASSERT_EQ(path, (dir / file).string());
        htmltest::Image img;
        ASSERT_TRUE(htmltest::read_jpeg(path, img));
        charts.emplace_back(caption, file);
    };
    {  // Shares of a whole: three slices in given colours, labelled, with a legend.
        CHTMLReportChart c;
        c.ChartSetup(1250, 416, 0xFFFFFF);
        // Rectangles are percentages of the image, not pixels: a right side of 70 on a width of
        // 1250 is pixel 875.
        c.DefineGraph(7, dv::CRect(0, 0, 70, 100), "Arial", 16, 1, 0, 0, 0);
        c.AddLegend(dv::CRect(60, 20, 100, 80), "Arial", 16, 0, 0, 0, 0);
        c.NameDataGroup(0, "Current");
        // The values need not add up to 100, as a slice takes its share of the sum. Here the sum
        // is 99, so 61 covers about 61.6% of the circle.
        const Slice s[] = {{"Space heating (61%)", 61, 0x0000FF},
                           {"Hot water (18%)", 18, 0x999999},
                           {"Lights, appliances and other (20%)", 20, 0x00FFFF}};
        for (int i = 0; i < 3; ++i) c.AddData(0, i, s[i].value, s[i].label, s[i].colour, false, false);
        add(c, "Energy use (type 7, own colours)", "AnnualEnergyConsumption.jpg");
    }
    {  // Seven slices in the short form, some tiny: chosen colours, labels kept apart.
        CHTMLReportChart c;
        c.ChartSetup(833, 458, 0xFFFFFF);
        c.DefineGraph(7, dv::CRect(0, 0, 70, 100), "Arial", 16, 1, 0, 0, 0);
        c.AddLegend(dv::CRect(70, 20, 100, 80), "Arial", 16, 0, 0, 0, 0);
        c.NameDataGroup(0, "Current");
        const Slice s[] = {{"Heating (55%)", 55, 0}, {"Cooling (2%)", 2, 0},   {"Hot Water (17%)", 17, 0},
                           {"Lights (6%)", 6, 0},    {"Other (3%)", 3, 0},     {"Appliances (15%)", 15, 0},
                           {"Exterior (2%)", 2, 0}};
        // The short form stores the same blue for every item, yet a pie still draws its slices in
        // distinct colours.
        for (int i = 0; i < 7; ++i) c.AddData(0, i, s[i].value, s[i].label);
        add(c, "Energy shares, seven slices (type 7, short form)", "AnnualEnergyShares.jpg");
    }
    {  // One value per item against a labelled horizontal value axis.
        CHTMLReportChart c;
        c.ChartSetup(1041, 458, 0xFFFFFF);
        c.DefineGraph(3, dv::CRect(0, 0, 100, 80), "Arial", 16, 0, 0, 0, 0);
        // Type 3 draws horizontal bars, so the values run along the x axis and the unit belongs
        // there. The upright type 4 chart below labels the y axis instead.
        c.LabelXAxis("Heat Loss (GJ)");
        c.NameDataGroup(0, "Current");
        const Slice s[] = {{"Ceiling", 8.4, 0},         {"Main walls", 21.3, 0}, {"Exposed floors", 0.6, 0},
                           {"Windows", 17.9, 0},         {"Doors", 2.2, 0},       {"Foundation", 14.8, 0},
                           {"Air leakage and ventilation", 19.5, 0}};
        for (int i = 0; i < 7; ++i) c.AddData(0, i, s[i].value, s[i].label, 0x0000FF, false, false);
        add(c, "Heat loss (type 3)", "AnnualHeatLoss.jpg");
    }
    {  // Two groups of bars against the value axis, with a legend.
        CHTMLReportChart c;
        c.ChartSetup(1145, 625, 0xFFFFFF);
        c.DefineGraph(3, dv::CRect(0, 0, 75, 95), "Arial", 16, 0, 0, 0, 0);
        c.LabelXAxis("GJ");
        c.AddLegend(dv::CRect(75, 40, 100, 60), "Arial", 16, 0, 0, 0, 0);
        // Groups are addressed by index and made on demand: naming group 1 first also creates
        // group 0 with an empty name, which the next call fills.
        c.NameDataGroup(1, "Existing house");
        c.NameDataGroup(0, "Upgraded house");
        const char* labels[] = {"Ceiling", "Main walls", "Floors", "Windows", "Doors", "Foundation", "Ventilation"};
        const double base[] = {8.4, 21.3, 0.0, 17.9, 2.2, 14.8, 19.5}, up[] = {4.1, 12.0, 0.0, 11.2, 2.2, 9.9, 11.0};
        for (int i = 0; i < 7; ++i) c.AddData(1, i, base[i], labels[i], 0x0000FF, false, false);
        // Only Floors, with a value of 0, takes the red of the other group; the positive values
        // are green.
        for (int i = 0; i < 7; ++i) c.AddData(0, i, up[i], labels[i], up[i] > 0 ? 0x00FF00 : 0x0000FF, false, false);
        add(c, "Heat loss of both cases (type 3, two groups)", "AnnualHeatLossBoth.jpg");
    }
    {  // Two grouped series upright, y-axis label and legend, value tags.
        CHTMLReportChart c;
        c.ChartSetup(1145, 625, 0xFFFFFF);
        c.DefineGraph(4, dv::CRect(0, 0, 75, 95), "Arial", 16, 0, 0, 0, 0);
        c.LabelYAxis("GJ");
        c.AddLegend(dv::CRect(75, 40, 100, 60), "Arial", 16, 0, 0, 0, 0);
        c.NameDataGroup(0, "Existing");
        c.NameDataGroup(1, "Upgraded");
        const char* units[] = {"Unit 101", "Unit 102", "Unit 201", "Unit 202 (corner apartment)", "Unit 301"};
        const double base[] = {42.5, 38.1, 35.0, 47.9, 51.2}, up[] = {30.2, 29.9, 0.0, 33.3, 36.0};
        // The last flag asks for value tags and is set for item 3 alone, the one with the longest
        // label.
        for (int i = 0; i < 5; ++i) c.AddData(0, i, base[i], units[i], 0x0000FF, false, i == 3);
        for (int i = 0; i < 5; ++i) c.AddData(1, i, up[i], units[i], up[i] > 0 ? 0x00FF00 : 0x0000FF, false, i == 3);
        add(c, "Heating by unit (type 4, two series)", "UnitHeatLoss.jpg");
    }
    {  // Three bars in their own colours, no legend, another font.
        CHTMLReportChart c;
        c.ChartSetup(1145, 416, 0xFFFFFF);
        c.DefineGraph(3, dv::CRect(0, 0, 100, 80), "Comic Sans MS", 16, 0, 0, 0, 0);
        c.LabelXAxis("kWh/year");
        c.NameDataGroup(0, " ");
        c.AddData(0, 0, 23120, "Existing", 0xFF, false, false);
        c.AddData(0, 1, 17800, "Rudad", 0xFF00, false, false);
        c.AddData(0, 2, 15230, "Upgrade", 0xFF0000, false, false);
        add(c, "Against the target (type 3, own colours)", "CompChart.jpg");
    }
    {  // Shares of two groups: one pie per group, with a title.
        CHTMLReportChart c;
        c.ChartSetup(1250, 458, 0xFFFFFF);
        c.AddTitle("Annual energy, before and after", dv::CRect(0, 0, 70, 10), "Arial", 16, 1, 0, 1, 0x800000);
        // Starts at 10% so that the plot lies below the title, which takes the top 10% of the
        // image.
        c.DefineGraph(8, dv::CRect(0, 10, 70, 100), "Arial", 14, 0, 0, 0, 0);
        c.AddLegend(dv::CRect(70, 20, 100, 80), "Arial", 16, 0, 0, 0, 0);
        c.NameDataGroup(0, "Base");
        c.NameDataGroup(1, "Upgraded");
        const Slice s[] = {{"Space heating", 61, 0x0000FF}, {"Hot water", 18, 0x999999}, {"Base loads", 21, 0x00FFFF}};
        for (int i = 0; i < 3; ++i) c.AddData(0, i, s[i].value, s[i].label, s[i].colour, false, false);
        const double up[] = {38, 15, 21};
        for (int i = 0; i < 3; ++i) c.AddData(1, i, up[i], s[i].label, s[i].colour, false, false);
        // Brings the second group to 38 + 15 + 21 + 26 = 100, the same total as the first, so
        // equal angles in both pies mean equal amounts. The first group has no item 3.
        c.AddData(1, 3, 26, "Saving", 0x00FF00, false, false);
        add(c, "Shares of two groups (type 8)", "SharesBoth.jpg");
    }
    {  // The default chart type with the default font size and image size.
        CHTMLReportChart c;
        // Without ChartSetup the image keeps its default size, and -1 asks for the default font
        // size.
        c.DefineGraph(4, dv::CRect(0, 0, 100, 100), "Arial", -1, 0, 0, 0, 0);
        c.LabelXAxis("Month");
        c.SetHTMLGraphYScale(0, 50);
        const char* months[] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
        // The values swing between 45 at i = 0 and 5 at i = 6, which stays inside the fixed scale
        // of 0 to 50.
        for (int i = 0; i < 12; ++i) c.AddData(0, i, 25 + 20 * std::cos(i * M_PI / 6), months[i]);
        add(c, "Defaults: 360 x 216, fixed scale 0-50 (type 4)", "Default.jpg");
    }
    for (const auto& [caption, file] : charts) {
        // Each call adds an independent copy of the block and returns its index, so the caption
        // and path must be filled through that index.
        long cb = r.AddBlock("Chart", p);
        r.AddData("Caption", caption.c_str(), cb, p);
        r.AddData("ImagePath", file.c_str(), cb, p);
    }
    r.AddFooter("Footer");
    const std::string out = (dir / "Sample.htm").string();
    // The range 0 to -1 means from the first page to the last.
    ASSERT_EQ(r.GenerateReport(out.c_str(), 0, -1), out);
    std::string html = htmltest::read_file(out);
    EXPECT_NE(html.find("Ann &lt;b&gt;O&#39;Neil&lt;/b&gt; &amp; Sons"), std::string::npos);
    EXPECT_EQ(html.find("<b>O'Neil"), std::string::npos);
    // Proves that the short table row got the default of its missing cell.
    EXPECT_NE(html.find("<td>Electricity</td><td>&nbsp;</td>"), std::string::npos);
    EXPECT_EQ(charts.size(), 8u);
}
