// The rating scales as the reports write them with their bundled
// templates: each mark sits in a row of table cells whose first cell is as
// wide as the mark's offset, so the desktop's report view (which places
// nothing by CSS positions) and a browser put it at the same place; the
// mark's centre on the scale picture is the rating's place by the scale's
// formula.  The ends of the scale are two cells of their own.
#include "test_common.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "reports/rating_reports.h"
#include "reports_test.h"

namespace {

namespace fs = coretest::fs;
using KV = std::vector<std::pair<std::string, std::string>>;

struct Cell {
    int width = -1;       // the width attribute (the report view)
    int styleWidth = -1;  // the CSS width (a browser)
    std::string attrs, body;
};
struct ScaleRow {
    std::string cls;
    std::vector<Cell> cells;
};

int number_in(const std::string& s, const std::regex& re) {
    std::smatch m;
    return std::regex_search(s, m, re) ? std::stoi(m[1]) : -1;
}

// The rows of scale tables ("scl") of a piece of page, in order.
std::vector<ScaleRow> rows_of(const std::string& html) {
    static const std::regex table(R"re(<table class="(scl[^"]*)"[^>]*>([\s\S]*?)</table>)re");
    static const std::regex cell(R"re(<td([^>]*)>([\s\S]*?)</td>)re");
    static const std::regex attr(R"re(\bwidth="(-?\d+)")re"), css(R"re(width:(-?\d+)px)re");
    std::vector<ScaleRow> rows;
    for (std::sregex_iterator t(html.begin(), html.end(), table), end; t != end; ++t) {
        ScaleRow r;
        r.cls = (*t)[1];
        const std::string inner = (*t)[2];
        for (std::sregex_iterator c(inner.begin(), inner.end(), cell); c != end; ++c) {
            Cell x;
            const std::string a = (*c)[1];
            x.width = number_in(a, attr);
            x.styleWidth = number_in(a, css);
            x.attrs = a;
            x.body = (*c)[2];
            r.cells.push_back(x);
        }
        rows.push_back(r);
    }
    return rows;
}

// A mark as it is laid out: its text and its centre in pixels from the
// scale picture's left edge; above or below the picture.
struct Mark {
    bool above;
    std::string text;
    int centre;
};
struct Scale {
    std::string picture;
    int width = 0;
    std::vector<Mark> marks;
};

// The scales of a page: each group ("scale" or the label's "sc") holds the
// picture's row and the marks' rows, each row a spacer cell and the mark.
std::vector<Scale> scales_of(const std::string& html) {
    static const std::regex group(R"re(<div class="(?:scale|sc)"[^>]*>([\s\S]*?)</div>)re");
    static const std::regex img(R"re(<img src="[^"]*?([A-Za-z]+\.svg)" width="(\d+)")re");
    std::vector<Scale> out;
    for (std::sregex_iterator g(html.begin(), html.end(), group), end; g != end; ++g) {
        const std::vector<ScaleRow> rows = rows_of((*g)[1]);
        Scale s;
        int picture = -1, inset = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            int left = 0;
            for (const Cell& c : rows[i].cells) {
                std::smatch m;
                if (std::regex_search(c.body, m, img)) {
                    picture = int(i), inset = left;
                    s.picture = m[1], s.width = std::stoi(m[2]);
                    break;
                }
                left += c.width;
            }
        }
        EXPECT_GE(picture, 0) << "a scale without its picture: " << (*g)[1];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (int(i) == picture) continue;
            const ScaleRow& r = rows[i];
            EXPECT_EQ(r.cells.size(), 2u) << "a mark's row is its offset and the mark";
            if (r.cells.size() != 2) continue;
            for (const Cell& c : r.cells) {
                EXPECT_GE(c.width, 0) << "a cell without its width: " << c.body;
                EXPECT_EQ(c.width, c.styleWidth) << "the view and a browser are given different widths";
            }
            s.marks.push_back({int(i) < picture, r.cells[1].body, r.cells[0].width + r.cells[1].width / 2 - inset});
        }
        out.push_back(s);
    }
    return out;
}

class ScaleLayout : public reporttest::ExportFolderTest {
protected:
    static std::string bundled(const std::string& name) {
        return (fs::path(RUVOVAR_TEST_DATA) / "Reports" / name).string();
    }
};

// A report written with a bundled template from the house's rating (and
// the upgraded house's).
using Write = std::function<bool(CHTMLReport&, const std::string& house, const std::string& upgraded)>;

template <class R>
Write single() {
    return [](CHTMLReport& rep, const std::string& house, const std::string&) {
        R r(&rep);
        if (!r.LoadExportFiles(house)) return false;
        r.Generate();
        return true;
    };
}
template <class R>
Write pair() {
    return [](CHTMLReport& rep, const std::string& house, const std::string& upgraded) {
        R r(&rep);
        if (!r.LoadExportFilePair(house, upgraded)) return false;
        r.Generate();
        return true;
    };
}

TEST_F(ScaleLayout, EachMarkSitsAtItsRatingsPlaceOnTheScale) {
    struct Case {
        const char* templ;
        Write write;
        const char* rating;
        const char* upgraded;
        const char* picture;
        int pictureWidth;
        std::vector<Mark> marks;
    };
    const std::string down = "&#9660;", up = "&#9650;";
    const Case cases[] = {
        // 500 px for 100 points: 79 x 5 = 395; 0.4 x 5 = 2, the mark
        // hanging over the scale's start as in a browser.
        {"T-Davevoroz.htm", single<CRatingReport>(), "79", "", "DavevorozScale.svg", 500, {{true, "79<br>" + down, 395}}},
        {"T-Davevorozf.htm", single<CRatingReport>(), "0.4", "", "DavevorozScale.svg", 500, {{true, "0<br>" + down, 2}}},
        // Five bands: 79 in the 75-81 band, 246 + 4 / 6 x 114 = 322; 72:
        // 124 + 2 / 5 x 122 = 172.8, 173; below 65.9 the 48 px mark stays
        // at the scale's start, its arrow 24 px in (50: 1.54 -> 24).
        {"T-DavevorozNew.htm", single<CRatingNewReport>(), "79", "", "DavevorozNewScale.svg", 481, {{true, "79<br>" + down, 322}}},
        {"T-DavevorozNewf.htm", single<CRatingNewReport>(), "72", "", "DavevorozNewScale.svg", 481, {{true, "72<br>" + down, 173}}},
        {"T-DavevorozNew.htm", single<CRatingNewReport>(), "50", "", "DavevorozNewScale.svg", 481, {{true, "50<br>" + down, 24}}},
        // The upgrade report: both ratings rounded first, 72 x 5 = 360
        // above, 81 x 5 = 405 below.
        {"T-DavevorozUpg.htm", pair<CRatingUpgradeReport>(), "72.4", "80.6", "DavevorozScale.svg", 500,
         {{true, "72<br>" + down, 360}, {false, up + "<br>81", 405}}},
        {"T-DavevorozUpgf.htm", pair<CRatingUpgradeReport>(), "12", "30", "DavevorozScale.svg", 500,
         {{true, "12<br>" + down, 60}, {false, up + "<br>30", 150}}},
        // The label: 360 px for 100 points, the arrow above and the rating
        // below both centred on it: 79 x 3.6 = 284.4; 5 x 3.6 = 18.
        {"T-TMLabel.htm", single<CRatingLabelReport>(), "79", "", "TMLabelScale.svg", 360, {{true, down, 284}, {false, "79", 284}}},
        {"T-TMLabelFull.htm", single<CRatingLabelReport>(), "5", "", "TMLabelScale.svg", 360, {{true, down, 18}, {false, "5", 18}}},
        // The new label: 10 + 2 px, then 84, 84, 73, 84; 79: 180 + 4 / 6 x
        // 73 = 228.7, 229; 40: 10 + 40 / 65 x 2 = 11.2, 11.
        {"T-TMLabelNewe.htm", single<CRatingLabelNewReport>(), "79", "", "TMLabelNewScale.svg", 347, {{true, down, 229}}},
        {"T-TMLabelNewf.htm", single<CRatingLabelNewReport>(), "40", "", "TMLabelNewScale.svg", 347, {{true, down, 11}}},
        // The before-and-after page: 67 x 5 = 335 above, 76 x 5 = 380 below.
        {"T-GCA.htm", pair<CGcaReport>(), "67.4", "75.6", "scale.svg", 500,
         {{true, "67<br>" + down, 335}, {false, up + "<br>76", 380}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templ) + " " + c.rating);
        CHTMLReport report;
        ASSERT_EQ(report.SelectTemplate(bundled(c.templ).c_str(), -1), 1);
        const std::string house = export_map("house.Txt", {{"CheersRate", c.rating}});
        const std::string upgraded = export_map("houseU.Txt", {{"CheersRate", c.upgraded}});
        ASSERT_TRUE(c.write(report, house, upgraded));
        const std::vector<Scale> scales = scales_of(report.GetHTML(0, -1));
        ASSERT_EQ(scales.size(), 1u);
        EXPECT_EQ(scales[0].picture, c.picture);
        EXPECT_EQ(scales[0].width, c.pictureWidth);
        ASSERT_EQ(scales[0].marks.size(), c.marks.size());
        for (std::size_t i = 0; i < c.marks.size(); ++i) {
            EXPECT_EQ(scales[0].marks[i].above, c.marks[i].above) << i;
            EXPECT_EQ(scales[0].marks[i].text, c.marks[i].text) << i;
            EXPECT_EQ(scales[0].marks[i].centre, c.marks[i].centre) << i;
        }
    }
}

// Every bundled template with a rating scale: no mark placed by a CSS
// position the report view ignores, each cell's width given alike to the
// view and to a browser, and "Less efficient" / "More efficient" in cells
// of their own that reach from the scale's start to its end.
TEST_F(ScaleLayout, EveryTemplateWithAScaleLaysItOutInCells) {
    int templates = 0;
    for (const auto& e : fs::directory_iterator(fs::path(RUVOVAR_TEST_DATA) / "Reports")) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string page = ss.str();
        if (page.find("cale.svg\"") == std::string::npos) continue;
        SCOPED_TRACE(e.path().filename().string());
        ++templates;
        EXPECT_EQ(page.find("class=\"mark"), std::string::npos);
        EXPECT_EQ(page.find("display:flex"), std::string::npos);
        // The keys filled as numbers.
        page = std::regex_replace(page, std::regex(R"re(\[:[A-Za-z]+Pos:0?:\]|\[:DavevorozCentre::\])re"), "100");
        const std::vector<Scale> scales = scales_of(page);
        EXPECT_FALSE(scales.empty());
        for (const Scale& s : scales) EXPECT_FALSE(s.marks.empty()) << s.picture;
        const std::vector<ScaleRow> rows = rows_of(page);
        for (const ScaleRow& r : rows) {
            if (r.cls != "scl ends") continue;
            ASSERT_GE(r.cells.size(), 2u);
            const Cell& less = r.cells[r.cells.size() - 2];
            const Cell& more = r.cells.back();
            EXPECT_TRUE(less.body.find("efficient") != std::string::npos || less.body.find("efficace") != std::string::npos)
                << less.body;
            EXPECT_TRUE(more.body.find("efficient") != std::string::npos || more.body.find("efficace") != std::string::npos)
                << more.body;
            EXPECT_NE(less.body, more.body);
            int width = 0;
            for (const Cell& c : r.cells) {
                EXPECT_EQ(c.width, c.styleWidth);
                width += c.width;
            }
            // The scale's inset and picture: the right end under the scale's end.
            int scaleEnd = 0;
            for (const ScaleRow& p : rows)
                for (const Cell& c : p.cells)
                    if (c.body.find("<img") != std::string::npos) {
                        int left = 0;
                        for (const Cell& d : p.cells) {
                            if (&d == &c) break;
                            left += d.width;
                        }
                        scaleEnd = left + number_in(c.body, std::regex(R"re(width="(\d+)")re"));
                    }
            EXPECT_EQ(width, scaleEnd);
            EXPECT_NE(more.attrs.find("align=\"right\""), std::string::npos);
            EXPECT_NE(more.attrs.find("text-align:right"), std::string::npos);
        }
    }
    // The rating reports, their upgrade, multi-unit and new forms in both
    // languages, the labels and the before-and-after page.
    EXPECT_EQ(templates, 15);
}

}  // namespace
