// Report charts: stored settings, chart types, and the JPEG images they
// write, decoded back with libjpeg.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "docview/trace.h"
#include "html_test.h"
#include "jpeg_reader.h"
#include "rt/host.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"

using htmltest::Image;
using htmltest::read_jpeg;
using htmltest::TempDir;

namespace {

bool near(Image::Px p, int r, int g, int b, int tol = 40) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}
bool white(Image::Px p) { return near(p, 255, 255, 255, 12); }

Image generate(CHTMLReportChart& c, const TempDir& dir, const std::string& name) {
    const std::string path = dir / name;
    EXPECT_EQ(c.GenerateChart(path.c_str()), path);
    Image img;
    EXPECT_TRUE(read_jpeg(path, img)) << name;
    return img;
}

}  // namespace

TEST(HtmlChart, RectanglesAreBoundedToPercent) {
    struct Case {
        dv::CRect in, out;
    } cases[] = {
        {{-5, -5, 120, 130}, {0, 0, 100, 100}},
        {{10, 20, 30, 40}, {10, 20, 30, 40}},
        {{50, 60, 40, 30}, {40, 30, 40, 30}},     // reversed sides collapse
        {{-10, 150, -20, 120}, {-20, 100, -20, 100}},  // bounded first, then collapsed
    };
    for (const auto& c : cases) {
        dv::CRect r = c.in;
        CHTMLReportChart::Bound(r);
        EXPECT_EQ(r, c.out) << c.in.left << "," << c.in.top << "," << c.in.right << "," << c.in.bottom;
    }
    CHTMLReportChart chart;
    chart.DefineGraph(3, dv::CRect(-5, -5, 120, 130), "Arial", 16, 1, 0, 1, 0x123456);
    EXPECT_EQ(chart.Graph().rect, dv::CRect(0, 0, 100, 100));
    EXPECT_EQ(chart.Graph().style, 5);
    EXPECT_EQ(chart.Graph().size, 16);
    EXPECT_EQ(chart.Graph().colour, 0x123456u);
    EXPECT_EQ(chart.ChartType(), 3);
}

TEST(HtmlChart, ChartTypesMapToGraphStyles) {
    const long want[] = {1, 6, 14, 2, 3, 49, 38, 13, 4, 21, 26, 18};
    for (long t = 0; t < 12; ++t) EXPECT_EQ(CHTMLReportChart::GraphStyleOf(t), want[t]) << t;
    for (long t : {12L, 100L, -1L, -50L}) EXPECT_EQ(CHTMLReportChart::GraphStyleOf(t), 1) << t;
    CHTMLReportChart c;
    EXPECT_EQ(c.ChartType(), 4);
}

TEST(HtmlChart, GroupsAndItemsAreMadeOnDemand) {
    CHTMLReportChart c;
    c.NameDataGroup(3, "Four");
    ASSERT_EQ(c.GroupNames().size(), 4u);
    EXPECT_EQ(c.GroupNames()[0], "");
    EXPECT_EQ(c.GroupNames()[3], "Four");
    c.AddXYData(1, 0, 2.5, 7.5, "p");
    ASSERT_EQ(c.Groups().size(), 4u);
    EXPECT_FALSE(c.Groups()[0].size() > 0 && c.Groups()[0][0].set);
    EXPECT_EQ(c.Groups()[2][0].value, 2.5);
    EXPECT_EQ(c.Groups()[3][0].value, 7.5);
    EXPECT_EQ(c.Groups()[3][0].label, "p");
    // The short form draws in blue; the long form keeps its colour and flags.
    c.AddData(0, 1, 4, "a");
    EXPECT_EQ(c.Groups()[0][1].colour, 0xFF0000u);
    EXPECT_FALSE(c.ValueTags());
    c.AddData(0, 2, 5, "b", 0x00FF00, true, true);
    EXPECT_EQ(c.Groups()[0][2].colour, 0x00FF00u);
    EXPECT_TRUE(c.Groups()[0][2].wide);
    EXPECT_TRUE(c.ValueTags());
    // Indexes out of range are dropped, not grown into.
    dv::ScopedTraceCapture trace;
    c.AddData(-1, 0, 1, "x");
    c.AddData(0, 1L << 40, 1, "x");
    c.NameDataGroup(-2, "x");
    EXPECT_EQ(c.Groups().size(), 4u);
    EXPECT_EQ(c.Groups()[0].size(), 3u);
    EXPECT_NE(trace.text.find("out of range"), std::string::npos);
}

TEST(HtmlChart, ImageHasTheSetSizeAndBackground) {
    TempDir dir;
    CHTMLReportChart plain;
    Image a = generate(plain, dir, "plain.jpg");
    EXPECT_EQ(a.width, 360);
    EXPECT_EQ(a.height, 216);
    // Quality 90 scales the standard luminance table (largest step 121) by
    // 20%: (121 x 20 + 50) / 100 = 24 (quality 89 would give 27, 91 22).
    EXPECT_EQ(a.max_luma_quant, 24);
    for (int y = 0; y < a.height; y += 7)
        for (int x = 0; x < a.width; x += 7) ASSERT_TRUE(white(a.at(x, y))) << x << "," << y;

    // Without a graph, title or legend only the background shows, whatever data.
    CHTMLReportChart red;
    red.ChartSetup(200.7, 100.2, 0x0000FF);
    red.AddData(0, 0, 5, "x");
    Image b = generate(red, dir, "red.jpg");
    EXPECT_EQ(b.width, 200);
    EXPECT_EQ(b.height, 100);
    EXPECT_TRUE(near(b.at(100, 50), 255, 0, 0, 20));
    EXPECT_TRUE(near(b.at(3, 97), 255, 0, 0, 20));
}

// A chart that cannot be written is told once, naming the picture and the
// reason, and kept as the report's failure: the page that would show a
// broken picture is not written (the old report stays); a new report
// starts with none.
TEST(HtmlChart, UnwritablePathGivesFileError) {
    TempDir dir;
    dv::ScopedTraceCapture trace;
    host::ScopedScript boxes;
    CHTMLReport report;
    CHTMLReportChart c;
    const std::string bad = dir / "missing/c.jpg";
    EXPECT_EQ(c.GenerateChart(bad.c_str()), "FileError");
    EXPECT_EQ(trace.text.rfind("Can't open file " + bad + ", error = ", 0), 0u);
    EXPECT_EQ(c.GenerateChart(""), "FileError");
    ASSERT_EQ(boxes.h.shown.size(), 1u);
    EXPECT_EQ(boxes.h.shown[0].text,
              "The picture " + bad + " cannot be written: No such file or directory; no report was written.");
    EXPECT_EQ(zud::chart_failure(), boxes.h.shown[0].text);
    const std::string page = dir / "page.htm";
    EXPECT_EQ(report.GenerateReport(page.c_str(), 0, -1), "");
    EXPECT_FALSE(std::filesystem::exists(page));
    // Taken by that refusal: the next report is written.
    EXPECT_EQ(zud::chart_failure(), "");
    CHTMLReport next;
    EXPECT_EQ(next.GenerateReport(page.c_str(), 0, -1), page);
    EXPECT_EQ(c.GenerateChart(bad.c_str()), "FileError");
    CHTMLReport fresh;
    EXPECT_EQ(zud::chart_failure(), "");
}

TEST(HtmlChart, BarsShowWhereTheyAre) {
    TempDir dir;
    // Horizontal bars (type 3) and vertical bars (type 4) on a fixed scale:
    // one item at the top of the scale fills the middle of the plot.
    for (long type : {3L, 4L}) {
        auto make = [&](bool data) {
            CHTMLReportChart c;
            c.ChartSetup(400, 300, 0xFFFFFF);
            c.DefineGraph(type, dv::CRect(0, 0, 100, 100), "Arial", -1, 0, 0, 0, 0);
            c.SetHTMLGraphYScale(0, 100);
            c.SetHTMLGraphIndices(0);
            if (data) c.AddData(0, 0, 100, "all", 0xFF0000, true, false);
            return generate(c, dir, "bar" + std::to_string(type) + (data ? "d.jpg" : "e.jpg"));
        };
        Image empty = make(false), full = make(true);
        EXPECT_TRUE(white(empty.at(200, 150))) << type;
        EXPECT_TRUE(near(full.at(200, 150), 0, 0, 255)) << type;
        // A negative value reaches the other way from zero; the scale starts at 0.
    }
}

TEST(HtmlChart, PieSlicesTakeTheirSharesInDistinctColours) {
    TempDir dir;
    auto make = [&](int slices, const std::string& name) {
        CHTMLReportChart c;
        c.DefineGraph(7, dv::CRect(0, 0, 100, 100), "Arial", -1, 0, 0, 0, 0);
        c.SetHTMLGraphIndices(0);
        // The first slice from 12 o'clock clockwise to 6, the second back.
        for (int k = 0; k < slices; ++k) c.AddData(0, k, 50, "half");
        return generate(c, dir, name);
    };
    Image empty = make(0, "pie0.jpg"), pie = make(2, "pie2.jpg");
    const int cx = 180, cy = 108;
    auto right = pie.at(cx + 40, cy + 10), left = pie.at(cx - 40, cy - 10);
    EXPECT_TRUE(white(empty.at(cx + 40, cy + 10)));
    EXPECT_FALSE(white(right));
    EXPECT_FALSE(white(left));
    EXPECT_GT(std::abs(right.r - left.r) + std::abs(right.g - left.g) + std::abs(right.b - left.b), 120);
    // Outside the pie the background stays.
    EXPECT_TRUE(white(pie.at(5, 5)));

    // A quarter and three quarters: the first slice runs from 12 to 3 o'clock.
    CHTMLReportChart q;
    q.DefineGraph(7, dv::CRect(0, 0, 100, 100), "Arial", -1, 0, 0, 0, 0);
    q.SetHTMLGraphIndices(0);
    q.AddData(0, 0, 1, "quarter", 0x0000FF, false, false);  // red
    q.AddData(0, 1, 3, "rest", 0xFF0000, false, false);     // blue
    Image quarter = generate(q, dir, "quarter.jpg");
    EXPECT_TRUE(near(quarter.at(cx + 30, cy - 30), 255, 0, 0));
    for (auto [dx, dy] : {std::pair{30, 30}, {-30, 30}, {-30, -30}})
        EXPECT_TRUE(near(quarter.at(cx + dx, cy + dy), 0, 0, 255)) << dx << "," << dy;
}

TEST(HtmlChart, GeneratingAgainRebuildsFromSettingsAndData) {
    TempDir dir;
    CHTMLReportChart c;
    c.DefineGraph(4, dv::CRect(0, 0, 100, 100), "Arial", -1, 0, 0, 0, 0);
    c.AddData(0, 0, 1, "a");
    const std::string p = dir / "again.jpg";
    ASSERT_EQ(c.GenerateChart(p.c_str()), p);
    std::string first = htmltest::read_file(p);
    ASSERT_EQ(c.GenerateChart(p.c_str()), p);
    EXPECT_EQ(htmltest::read_file(p), first);
    c.AddData(0, 1, 3, "b");
    ASSERT_EQ(c.GenerateChart(p.c_str()), p);
    EXPECT_NE(htmltest::read_file(p), first);
    // A huge or senseless image size is held to what can be drawn.
    c.ChartSetup(1e12, std::nan(""), 0xFFFFFF);
    ASSERT_EQ(c.GenerateChart(p.c_str()), p);
    Image img;
    ASSERT_TRUE(read_jpeg(p, img));
    EXPECT_EQ(img.width, 8192);
    EXPECT_EQ(img.height, 1);
}
