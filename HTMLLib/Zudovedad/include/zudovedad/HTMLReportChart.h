// CHTMLReportChart: one chart of an HTML report, rendered to a JPEG file.
//
// A chart has an image size and background, a graph area of a chart type,
// an optional title and legend, axis labels and named data groups whose
// items (index, group) hold a value and a label.  Rectangles are in percent
// of the image (0 to 100); colours are 0x00BBGGRR.  GenerateChart draws
// with the library's own raster renderer and writes a JPEG of quality 90.
//
// Chart types drawn: 7 and 8 are shares of a whole (a pie per data group,
// each slice labelled, the legend naming the slices); 3 is horizontal bars
// against a value axis along the bottom; every other type is vertical bars
// grouped by index against a value axis on the left (the legend naming the
// groups).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "docview/windows.h"

class CHTMLReportChart {
public:
    CHTMLReportChart();
    ~CHTMLReportChart();
    CHTMLReportChart(const CHTMLReportChart&) = delete;
    CHTMLReportChart& operator=(const CHTMLReportChart&) = delete;

    void ChartSetup(double width, double height, std::uint32_t background);
    void DefineGraph(long type, dv::CRect rect, const char* font, long size, int bold, int italic, int underline,
                     std::uint32_t colour);
    void AddTitle(const char* text, dv::CRect rect, const char* font, long size, int bold, int italic,
                  int underline, std::uint32_t colour);
    void AddLegend(dv::CRect rect, const char* font, long size, int bold, int italic, int underline,
                   std::uint32_t colour);
    void NameDataGroup(long group, const char* name);
    void LabelXAxis(const char* text);
    void LabelYAxis(const char* text);
    void AddData(long group, long index, double value, const char* label);
    void AddData(long group, long index, double value, const char* label, std::uint32_t colour, bool wide,
                 bool tag);
    void AddXYData(long group, long index, double x, double y, const char* label);
    void SetHTMLGraphAxisStyle(std::uint32_t style) { m_AxisStyle = style; }
    void SetHTMLGraphGridLines(int first, int second) {
        m_GridLines[0] = first;
        m_GridLines[1] = second;
    }
    void SetHTMLGraphIndices(int on) { m_Indices = on; }
    void SetHTMLGraphNumerals(int on) { m_Numerals = on; }
    void SetHTMLGraphBackGrnd(std::uint32_t colour) { m_GraphBackground = colour; }
    void SetHTMLGraphYScale(double minimum, double maximum);
    void SetHTMLGraphDataTag(std::uint32_t first, std::uint32_t second, std::uint32_t third, std::uint32_t fourth);
    // Writes the image; the file's full path, or "FileError" (told to the
    // user with the picture's name and the reason, and kept as the chart
    // failure: see ChartFailure).
    std::string GenerateChart(const char* path);

    // One item of a data group.
    struct Item {
        bool set = false;
        double value = 0;
        std::string label;
        std::uint32_t colour = 0xFF0000;  // blue
        bool own_colour = false;          // given by the caller (else chosen per slice or group)
        bool wide = false;                // the first flag: a wider bar
        bool tag = false;                 // the second flag: the value is written by the item
    };
    // A text component (title, legend, graph area).
    struct Component {
        int defined = 0;
        std::string text;
        double size = -1;
        int style = 0;  // 1, 2, 4: bold, italic, underline
        std::string font;
        std::uint32_t colour = 0;
        dv::CRect rect;
    };

    // The stored settings, for tests and the renderer.
    const Component& Title() const { return m_Title; }
    const Component& Legend() const { return m_Legend; }
    const Component& Graph() const { return m_Graph; }
    long ChartType() const { return m_Type; }
    const std::vector<std::vector<Item>>& Groups() const { return m_Data; }
    const std::vector<std::string>& GroupNames() const { return m_GroupNames; }
    bool ValueTags() const { return m_ValueTags; }
    static long GraphStyleOf(long type) { return ConvertChartType(type) >> 16; }
    static void Bound(dv::CRect& r) { BoundRect(r); }

protected:
    static long ConvertChartType(long type);
    static void BoundRect(dv::CRect& rect);

private:
    friend class ChartRenderer;
    Item& item(long group, long index);
    static void SetComponent(Component& c, dv::CRect rect, const char* font, long size, int bold, int italic,
                             int underline, std::uint32_t colour);

    std::vector<std::vector<Item>> m_Data;  // [group][index]
    std::vector<std::string> m_GroupNames;
    Component m_Title, m_Legend, m_Graph;
    double m_Width = 360, m_Height = 216;
    std::uint32_t m_Background = 0xFFFFFF;
    long m_Type = 4;
    std::uint32_t m_GraphBackground = 0xFFFFFF;
    int m_bXLabel = 0, m_bYLabel = 0;
    std::string m_XLabel, m_YLabel;
    std::uint32_t m_AxisStyle = 0x01000000;
    int m_GridLines[2] = {1, 1};
    int m_Indices = 1, m_Numerals = 1;
    int m_bFixedScale = 0;
    double m_ScaleMin = 0.0, m_ScaleMax = 100.0;
    std::uint32_t m_DataTag[4] = {0x400000, 0x20, 0x80000000, 0xFFFFFF};
    bool m_ValueTags = false;
};

namespace zud {
// The first chart that could not be written since the last report began
// (a CHTMLReport made) or since the failure was taken: the message said,
// naming the picture and the reason, or "".  A report with such a chart is
// not written (CHTMLReport::GenerateReport, and every writer of a page):
// the page would show a broken picture.
const std::string& chart_failure();
// Keeps `said` (already told to the user) as the failure of a file of the
// report being made, when none is kept: the report is then not written, as
// for a chart that failed (the reports folder that cannot be made).
void note_report_file_failure(const std::string& said);
std::string take_chart_failure();
void reset_chart_failure();
}  // namespace zud
