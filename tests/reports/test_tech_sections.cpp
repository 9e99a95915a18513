// The sections of the full house report: window, component, foundation,
// lintel and roof-cavity schedules, construction details, air leakage and
// ventilation, room loads, systems, annual summaries and monthly profiles.
// Each test fills the core's blocks by hand and reads the page written on a
// probe made from the real template: every block prints its own keys and
// every table row its cells, so the template's names are checked as well.
#include "test_common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "bridge/result_set.h"
#include "docview/resources.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"
#include "qor/blocks/all.h"
#include "qor/report/page1.h"
#include "qor/calc.h"
#include "qor/codes.h"
#include "qor/house.h"
#include "reports/tech_reports.h"
#include "reports_test.h"
#include "rt/paths.h"

namespace {
using reporttest::blocks_of;
using reporttest::value_in;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = coretest::fs;

// A probe made from a template: each block prints "[[B:name]]" and then
// "key=[:key:]|" for its keys outside tables; each table row prints
// "{Row cell|cell|...}" (named header cells as "key=value").
std::string probe_of(const std::string& text) {
    std::string out;
    const std::regex blockRe("<!--TemplateBlock:([^>]*?)-->([\\s\\S]*?)<!--EndTemplateBlock-->");
    const std::regex keyRe("\\[:([^:\\]]+):[^\\]]*\\]");
    const std::regex tableRe("<!--Table:([^>]*?)-->([\\s\\S]*?)<!--EndTable-->");
    const std::regex rowRe("<!--TableRow:([^>]*?)-->([\\s\\S]*?)<!--EndTableRow-->");
    for (std::sregex_iterator b(text.begin(), text.end(), blockRe), e; b != e; ++b) {
        const std::string name = (*b)[1], body = (*b)[2];
        out += "<!--TemplateBlock:" + name + "-->[[B:" + name + "]]";
        std::string outside = std::regex_replace(body, tableRe, "");
        std::set<std::string> seen;
        for (std::sregex_iterator k(outside.begin(), outside.end(), keyRe); k != e; ++k)
            if (seen.insert((*k)[1]).second) out += (*k)[1].str() + "=[:" + (*k)[1].str() + ":]|";
        for (std::sregex_iterator t(body.begin(), body.end(), tableRe); t != e; ++t) {
            const std::string tbody = (*t)[2];
            out += "<!--Table:" + (*t)[1].str() + "-->";
            for (std::sregex_iterator r(tbody.begin(), tbody.end(), rowRe); r != e; ++r) {
                const std::string rbody = (*r)[2];
                out += "<!--TableRow:" + (*r)[1].str() + "-->{" + (*r)[1].str() + " ";
                std::set<std::string> cells;
                for (std::sregex_iterator k(rbody.begin(), rbody.end(), keyRe); k != e; ++k) {
                    const std::string key = (*k)[1];
                    if (!cells.insert(key).second) continue;
                    const bool positional = std::regex_match(key, std::regex("C[0-9]+"));
                    out += (positional ? "" : key + "=") + "[:" + key + ":]|";
                }
                out += "}<!--EndTableRow-->";
            }
            out += "<!--EndTable-->";
        }
        out += "<!--EndTemplateBlock-->\n";
    }
    return out;
}

// The rows of a page: (row name, cells with the trailing empty ones cut).
struct Row {
    std::string name;
    std::vector<std::string> cells;
};
std::vector<Row> rows_in(const std::string& html, const std::string& block = "", int n = 0) {
    std::string part = html;
    if (!block.empty()) {
        std::size_t p = 0;
        for (int i = 0; i <= n; ++i) p = html.find("[[B:" + block + "]]", i == 0 ? 0 : p + 1);
        if (p == std::string::npos) return {};
        const std::size_t end = html.find("[[B:", p + 1);
        part = html.substr(p, end == std::string::npos ? std::string::npos : end - p);
    }
    std::vector<Row> out;
    const std::regex rowRe("\\{([A-Za-z0-9]+) ([^}]*)\\}");
    for (std::sregex_iterator r(part.begin(), part.end(), rowRe), e; r != e; ++r) {
        Row row{(*r)[1], {}};
        std::string cells = (*r)[2];
        std::size_t s = 0;
        for (std::size_t p = cells.find('|'); p != std::string::npos; s = p + 1, p = cells.find('|', s))
            row.cells.push_back(cells.substr(s, p - s));
        while (!row.cells.empty() && row.cells.back().empty()) row.cells.pop_back();
        out.push_back(row);
    }
    return out;
}
std::vector<std::string> names_of(const std::vector<Row>& rows) {
    std::vector<std::string> v;
    for (const auto& r : rows) v.push_back(r.name);
    return v;
}
std::vector<std::string> column(const std::vector<Row>& rows, const std::string& name, std::size_t i) {
    std::vector<std::string> v;
    for (const auto& r : rows)
        if (r.name == name) v.push_back(i < r.cells.size() ? r.cells[i] : "<none>");
    return v;
}
std::vector<std::string> split(const std::string& s, const std::string& sep) {
    std::vector<std::string> v;
    std::size_t a = 0;
    for (std::size_t p = s.find(sep); p != std::string::npos; a = p + sep.size(), p = s.find(sep, a))
        v.push_back(s.substr(a, p - a));
    v.push_back(s.substr(a));
    return v;
}

void text(rt::FText<32>& f, const char* s) { f = s; }

class TechSections : public reporttest::ReportFolderTest {
protected:
    std::string probe;
    void SetUp() override {
        ReportFolderTest::SetUp();
        qor::RAWCHR.IMUCHR() = "M";
        for (int k = 1; k <= 32; ++k) qor::DEVICE.RPTFLAG(k) = 2;
        // Small lists whose texts show which list and key a value came from.
        dv::StringTable t;
        for (unsigned id : {6473u, 6475u, 6483u, 6485u, 6487u, 6489u, 6491u, 6493u, 6495u, 6503u, 6505u, 6507u, 6509u,
                            6511u, 6513u, 6515u, 6517u, 6519u, 6521u, 6523u, 6525u, 6527u, 6552u, 6554u, 6556u, 6558u,
                            6596u, 6615u, 6617u, 6658u, 6752u, 31478u, 6540u, 6548u, 6586u})
            t[id] = list_texts(id), t[id + 1] = "0;1;2;3;4;5;6;7;8;9;20";
        t[6550] = "Type A;Type B;Type C;Type D";
        t[6551] = "A;B;C;D";
        t[3013] = "R0", t[3014] = "R1", t[3015] = "R2", t[193] = "R3", t[3016] = "R4", t[191] = "R5";
        dv::register_strings("sections-test", dv::English, t);
        const fs::path src = fs::path(RUVOVAR_SOURCE_DIR) / "data" / "reports" / "T-QORFHReport.htm";
        probe = probe_of(coretest::read_file(src));
        ASSERT_FALSE(probe.empty());
    }
    void TearDown() override {
        dv::unregister_strings("sections-test");
        ReportFolderTest::TearDown();
    }
    static std::string list_texts(unsigned id) {
        std::string s;
        for (const char* k : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "20"})
            s += std::to_string(id) + ":" + k + ";";
        return s;
    }
    // The page of the full house report with the switches `on`.
    std::string full(std::initializer_list<int> on) {
        for (int k = 1; k <= 32; ++k) qor::DEVICE.RPTFLAG(k) = 2;
        for (int k : on) qor::DEVICE.RPTFLAG(k) = 1;
        const auto path = dir->path / "probe.htm";
        coretest::write_file(path, probe);
        CHTMLReport report;
        EXPECT_EQ(report.SelectTemplate(path.c_str(), -1), 1);
        {
            CFullHouseReport r(&report);
            r.Generate();
        }
        return report.GetHTML(0, -1);
    }
    // The blocks of a page after the title blocks.
    static std::vector<std::string> section_blocks(const std::string& html) {
        std::vector<std::string> v = blocks_of(html);
        std::vector<std::string> out;
        for (const auto& b : v)
            if (b != "Header" && b != "Footer" && b != "Title" && b != "FileInfo" && b != "LibraryWeather") out.push_back(b);
        return out;
    }
};

// ------------------------------------------------------------ windows
TEST_F(TechSections, WindowSlopesLocationsAndCodes) {
    using namespace qor;
    EXPECT_THAT(section_blocks(full({4})), ElementsAre());  // no windows
    RAWDAT.NTRIES(18) = 5;
    REPTCHC.COMPNM(18) = "South";
    RAWDAT.ROOFSL(1) = 1.0f;
    text(RAWCHR.AGNAME(1, 1, 1), "Roof 1");
    text(RAWCHR.AGNAME(2, 1, 1), "Wall 1");
    text(RAWCHR.AGNAME(2, 1, 12), "Wall 12");
    text(BSMT96C.FNDLABEL(3, 1), "Basement 3");
    const struct {
        float slope;
        const char* loc;
        const char* code;
    } windows[5] = {{181.1f, "M1", "234004"}, {182.1f, "M12", "234004"}, {183.1f, "C1", "012345"},
                    {183.1f, "B3", "111111"}, {30.0f, "M70", "234004"}};
    for (int j = 1; j <= 5; ++j) {
        RAWDAT.WINDOW(1, 1, j) = windows[j - 1].slope;
        RAWCHR.CMPLOC(1, j) = windows[j - 1].loc;
        RAWCHR.WINCDE(1, j) = windows[j - 1].code;
        RAWCHR.WINDOWNAME(1, 1, j) = "W" + std::to_string(j);
        RAWDAT.WINDOW(1, 3, j) = 1.2f, RAWDAT.WINDOW(1, 6, j) = 0.9f;
    }
    const std::string html = full({4});
    EXPECT_THAT(section_blocks(html), ElementsAre("WindowCharacteristics", "WindowCodeSchedule"));
    const auto rows = rows_in(html, "WindowCharacteristics");
    // The sub-heading, then the windows; two tables.
    EXPECT_THAT(names_of(rows), ElementsAre("Header", "SubHeader", "Body", "Body", "Body", "Body", "Body", "Header",
                                            "SubHeader", "Body", "Body", "Body", "Body", "Body"));
    EXPECT_THAT(rows[1].cells, ElementsAre("#CCCCCC", "South"));
    std::vector<std::string> slope, where, colour;
    for (int i = 2; i <= 6; ++i) {
        slope.push_back(rows[std::size_t(i)].cells[6]);
        where.push_back(rows[std::size_t(i)].cells[2]);
        colour.push_back(rows[std::size_t(i)].cells[0]);
    }
    EXPECT_THAT(slope, ElementsAre("90.0", "0.0", "45.0", "0.0", "30.0"));
    // M12 reads main wall 12, B3 foundation 3; a number above 64 is not
    // looked up: its location is blank, after a message.
    EXPECT_THAT(where, ElementsAre("Wall 1", "Wall 12", "Roof 1", "Basement 3", " "));
    EXPECT_THAT(colour, ElementsAre("#FFFFFF", "#EEEEEE", "#FFFFFF", "#EEEEEE", "#FFFFFF"));
    ASSERT_FALSE(script.h.shown.empty());
    EXPECT_THAT(script.h.shown.back().text, HasSubstr("Window location index (70)"));
    // One row per code, the first one "#EEEEEE"; the code beginning with "0"
    // is not listed.
    const auto codes = rows_in(html, "WindowCodeSchedule");
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[1].cells[0], "#EEEEEE");
    EXPECT_EQ(codes[1].cells[2], "234004");
    EXPECT_EQ(codes[2].cells[2], "111111");
    EXPECT_THAT(codes[1].cells[3], HasSubstr(" 6517:2, 6519:3, 6521:4, 6527:0, 6523:0, 6525:4, ER* = "));
}

// ------------------------------------------------------------ components
TEST_F(TechSections, ComponentSchedulesAndCodeDescriptions) {
    using namespace qor;
    RAWDAT.NTRIES(1) = 1;
    RAWDAT.ROOFSL(1) = 0.5f;
    RAWCHR.WCFCOD(1, 1) = "0000000000";
    RAWDAT.NTRIES(2) = 3;
    RAWCHR.WCFCOD(2, 1) = "2110000000";  // user-defined: listed in its own schedule only
    RAWCHR.WCFCOD(2, 2) = "1231000000";
    RAWCHR.WCFCOD(2, 3) = "1231000000";
    RAWDAT.NTRIES(3) = 1;
    RAWCHR.CMPLOC(9, 1) = "B2";
    text(BSMT96C.FNDLABEL(2, 1), "Basement two");
    const std::string html = full({3});
    EXPECT_THAT(section_blocks(html), ElementsAre("BuildingParameterDetails", "CeilingComponents", "MainWallComponents",
                                                  "WallCodeSchedule", "Doors", "Foundations"));
    EXPECT_EQ(rows_in(html, "CeilingComponents")[1].cells[4], "6.0/12");
    const auto codes = rows_in(html, "WallCodeSchedule");
    ASSERT_EQ(codes.size(), 2u);  // header and one code row
    EXPECT_EQ(codes[1].cells[2], "1231000000");
    EXPECT_EQ(rows_in(html, "Doors")[1].cells[2], "Basement two");

    CHTMLReport report;
    CFullHouseReport r(&report);
    // A 6-character code (no describer of its own) describes characters 1
    // to 6 by the report's lists.
    EXPECT_EQ(split(r.DescribeCode("123456", 3), ", ").size(), 6u);
    EXPECT_EQ(r.DescribeCode("123456", 3), "6517:1, 6519:2, 6521:3, 6527:4, 6523:5, 6525:6");
}

// ------------------------------------------------------------ foundations
TEST_F(TechSections, FoundationBlocksAttachmentsAndConfiguration) {
    using namespace qor;
    BSMT96.IFNDATN(1, 1) = 0;
    BSMT96.IFNDATN(2, 1) = 8;
    BSMT96.IFNDATN(3, 1) = 2;  // a basement described by its configuration
    BSMT96.IFNDATN(3, 11) = 1;
    text(BSMT96C.FNDLABEL(3, 1), "Third");
    BSMT96C.CFND5(3) = "00000";
    BSMT96.IATTACHTO(3, 5) = 1;
    BSMT96.IATTACHTO(3, 3) = 1;
    BSMT96.RATTACHTO(3, 3, 1) = 1.5f;
    BSMT96.RATTACHTO(3, 5, 1) = 2.5f;
    text(BSMT96C.FNDLABEL(5, 1), "Fifth");
    BSMT96.IFNDATN(4, 1) = 5;  // a crawl space
    BSMT96C.CFND5(4) = "00D00";
    const std::string html = full({5});
    const auto blocks = section_blocks(html);
    ASSERT_GE(blocks.size(), 9u);
    EXPECT_THAT(std::vector<std::string>(blocks.begin(), blocks.begin() + 9),
                ElementsAre("Foundations", "FoundationsBlock2153", "FoundationsBlock2154", "FoundationsBlock2156",
                            "FoundationsConfigurationText", "FoundationsBlock2157", "FoundationsBlock2158",
                            "FoundationsBlock2160", "FoundationsConfigurationText"));
    EXPECT_EQ(value_in(html, "FoundationsBlock2153", "Name"), "Third");
    const auto att = rows_in(html, "FoundationsBlock2156");
    ASSERT_EQ(att.size(), 3u);
    EXPECT_EQ(att[0].name, "Header");
    EXPECT_THAT(att[1].cells, ElementsAre("Third", "1.50", "0.00", "0.00"));
    EXPECT_THAT(att[2].cells, ElementsAre("Fifth", "2.50", "0.00", "0.00"));
    // The slab and the exterior wall as the text report names them: an
    // uninsulated slab "N/A", a crawl space's by its insulation code.
    EXPECT_EQ(value_in(html, "FoundationsBlock2156", "AddedToSlab"), "N/A");
    EXPECT_EQ(value_in(html, "FoundationsBlock2160", "SlabType"), qor::page1::slab_text(4));
    EXPECT_EQ(value_in(html, "FoundationsBlock2156", "EWallType"), qor::page1::exterior_wall_text(3));
    // The configuration text is the core's lines, each whole and followed
    // by "<br>".
    ConfigLines lines;
    for (int i = 1; i <= 9; ++i) lines(i).blank();
    rt::int32 n = 0, status = 0;
    BSMCFG(1, n, lines, status);
    ASSERT_GE(n, 2);
    std::string expected;
    for (int i = 1; i <= n; ++i) expected += HTMLEscape(lines(i).str()) + "<br>";
    EXPECT_EQ(value_in(html, "FoundationsConfigurationText", "Config"), expected);
    EXPECT_EQ(split(expected, "<br>")[0].size(), 80u);
}

TEST_F(TechSections, FoundationCodesPonyWallsHeadersAndLintels) {
    using namespace qor;
    RAWDAT.NTRIES(2) = 2;
    RAWCHR.LTLCOD(1, 1) = "N/A";
    RAWCHR.LTLCOD(1, 2) = "101";
    RAWDAT.NTRIES(15) = 2;
    RAWDAT.LOCPONY(1) = 0;  // a free pony-wall entry: no row, no lintel
    RAWDAT.LOCPONY(2) = 2;
    RAWCHR.LTLCOD(3, 2) = "201";
    RAWCHR.WCFCOD(15, 2) = "0000000000";
    RAWDAT.NTRIES(14) = 2;
    CALDAT.ELAREA(14, 1) = 0.01f;
    CALDAT.ELAREA(14, 2) = 3.0f;
    RAWCHR.WCFCOD(14, 1) = "1200000000";
    RAWCHR.WCFCOD(14, 2) = "1300000000";
    text(RAWCHR.AGNAME(5, 2, 1), "Small");
    text(RAWCHR.AGNAME(5, 2, 2), "Large");
    const std::string html = full({5});
    EXPECT_THAT(section_blocks(html),
                ElementsAre("Foundations", "FoundationsCodeSchedule", "PonyWallComponents", "BasementFloorHeaderComponents",
                            "BasementsFloorHeaderCodeSched", "LintelCodeSched"));
    EXPECT_EQ(rows_in(html, "PonyWallComponents").size(), 2u);
    EXPECT_EQ(rows_in(html, "BasementFloorHeaderComponents").size(), 2u);
    const auto headerCodes = rows_in(html, "BasementsFloorHeaderCodeSched");
    ASSERT_EQ(headerCodes.size(), 2u);
    EXPECT_EQ(headerCodes[1].cells[1], "Large");
    const auto lintels = rows_in(html, "LintelCodeSched");
    ASSERT_EQ(lintels.size(), 3u);
    EXPECT_EQ(column(lintels, "Body", 2), (std::vector<std::string>{"101", "201"}));
    EXPECT_EQ(column(lintels, "Body", 0), (std::vector<std::string>{"#EEEEEE", "#FFFFFF"}));
}

// ------------------------------------------------------------ roof cavity, details
TEST_F(TechSections, RoofCavityAndConstructionDetails) {
    using namespace qor;
    EXPECT_THAT(section_blocks(full({3})), Not(Contains("RoofCavityBlock")));
    RAWDAT.ATTINT(2) = 1;
    EXPECT_THAT(section_blocks(full({3})), ElementsAre("BuildingParameterDetails", "Foundations", "RoofCavityBlock",
                                                       "RoofCavityBlock3"));
    RAWDAT.GENDES(61) = 1;
    RAWDAT.GENDES(13) = 0;
    EXPECT_THAT(section_blocks(full({20})), ElementsAre("AssemblyDetailsNotComplete"));
    RAWDAT.GENDES(13) = 1;
    RAWDAT.NTRIES(2) = 3;
    for (int k = 1; k <= 3; ++k) {
        RAWCHR.WCFCOD(2, k) = "1234500000";
        SUMMR1.BLDASS(1, 2, k) = 1.0f;
        SUMMR1.BLDASS(2, 2, k) = 2.0f;
        CALDAT.ELRVAL(2, k) = 3.0f;
    }
    RAWCHR.IMUCHR() = "I";  // already imperial: nothing converted
    DEVICE.IODFLT(4) = 2;
    const std::string html = full({20});
    const auto rows = rows_in(html, "BuildingAssemblyDetails");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_THAT(rows[1].cells, ElementsAre("#CCCCCC", "MAIN WALL COMPONENTS"));
    EXPECT_THAT(column(rows, "Body", 0), ElementsAre("#FFFFFF", "#EEEEEE", "#FFFFFF"));
    EXPECT_EQ(rows[2].cells[3], "5.68");   // 1.00 RSI as R
    EXPECT_EQ(rows[2].cells[4], "11.36");
    EXPECT_EQ(rows[2].cells[5], "3.00");  // as the core holds it
}

// ------------------------------------------------------------ air leakage
TEST_F(TechSections, AirLeakageBlocksFlowsAndRequirement) {
    using namespace qor;
    // The core's texts: the rooms are named as the text report names them.
    boot_bundled();
    DEVICE.IODFLT(4) = 1;
    DEVICE.IODFLT(6) = 0;
    RAWCHR.IMUCHR() = "M";
    RAWCHR.HSETYP() = "B";
    RAWDAT.LEAKAR = 100;
    CALDAT.Sarea = 0;  // divided by 0.01
    RAWDAT.ROOMS(3) = 3;
    std::string html = full({9});
    EXPECT_THAT(section_blocks(html), ElementsAre("AirLeakageAndVentilation", "AirTightness1269", "AirLeakageAndVentilation2",
                                                  "EstimatedELArea", "AirLeakageAndVentilation3", "EstimatedELA",
                                                  "F326VentReq"));
    EXPECT_EQ(value_in(html, "AirLeakageAndVentilation3", "value"), "10000.0000");
    EXPECT_EQ(value_in(html, "EstimatedELA", "EstAir"), "40.00");
    EXPECT_EQ(value_in(html, "F326VentReq", "Flow"), "-5.0");  // sixth count 0
    // A measured air tightness: Q10 of 10.2 shows 10 and 7.
    RAWCHR.HSETYP() = "M";
    CALDAT.LEAKAC = 10.2f / 0.249187f;
    html = full({9});
    EXPECT_EQ(value_in(html, "AirLeakageAndVentilation3", "IFL10"), "10");
    EXPECT_EQ(value_in(html, "AirLeakageAndVentilation3", "IFL5"), "7");
    EXPECT_THAT(section_blocks(html), Not(Contains("EstimatedELArea")));
    // Imperial: the main bedroom at 10 L/s, the others at 5.
    RAWCHR.IMUCHR() = "I";
    DEVICE.IODFLT(4) = 2;
    html = full({9});
    const auto req = rows_in(html, "F326VentReq");
    ASSERT_EQ(req.size(), 2u);
    // The third count's kind in the text report (never a multi-unit
    // building's "Unit 4").
    EXPECT_THAT(req[0].cells, ElementsAre("#FFFFFF", "Bathrooms, kitchen", "1", "21.2", "cfm", "21.2"));
    EXPECT_THAT(req[1].cells, ElementsAre("#FFFFFF", "Bathrooms, kitchen", "2", "10.6", "cfm", "21.2"));
    RAWDAT.ROOMS(3) = 0;
    EXPECT_THAT(section_blocks(full({9})), Not(Contains("F326VentReq")));
}

TEST_F(TechSections, VentilationBalanceAndSchedule) {
    using namespace qor;
    RAWDAT.VNTACH = 0.3f;
    RAWDAT.VNTTYP = 1;
    RAWDAT.GENDES(27) = 9;
    HRVDAT.VNTSUP = 30;
    struct Case {
        float exhaust;
        bool extra;
    };
    for (const Case c : {Case{30.1f, false}, Case{30.3f, true}}) {
        HRVDAT.VNTEXH = c.exhaust;
        const auto blocks = section_blocks(full({10}));
        EXPECT_THAT(blocks, Contains("CentVentRate"));
        EXPECT_EQ(std::count(blocks.begin(), blocks.end(), "CentVentExRate"), c.extra ? 1 : 0) << c.exhaust;
        EXPECT_THAT(blocks, Contains("TotBal"));
    }
    RAWDAT.GENDES(42) = 2;
    for (int m = 1; m <= 12; ++m) RAWDAT.SCHEDULE(1, m) = float(m * 10);
    const std::string html = full({10});
    const auto rows = rows_in(html, "OperSched1");
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].cells[0], "Rate= ");
    EXPECT_THAT(rows[1].cells, ElementsAre("#FFFFFF", "Jan", "10.00", "3.00", "Jul", "70.00", "21.00"));
    EXPECT_EQ(rows[6].cells[0], "#EEEEEE");
    // A dryer alone.
    RAWDAT.VNTACH = 0;
    RAWDAT.GENDES(27) = 2;
    EXPECT_THAT(section_blocks(full({10})),
                ElementsAre("SecondaryFansOtherExhaoustApps", "Dryer", "NotDryVent", "AirLeakAndVentSummary"));
}

// The ventilator's ducts of a house in feet, in a report in metres and in
// one in feet: the core's duct values pass the one conversion of the
// house's values, once.  9.84252 ft = 3.0 m, 6 in = 152.4 mm, R 3.974784 =
// RSI 0.7; 16.4042 ft = 5.0 m, 5 in = 127 mm, R 5.678263 = RSI 1.
TEST_F(TechSections, DuctsOfAHouseInFeetInEitherUnits) {
    using namespace qor;
    struct Case {
        int reportUnits;
        const char *length[2], *diameter[2], *insulation[2];
    };
    const Case cases[] = {{1, {"3.0", "5.0"}, {"152.4", "127.0"}, {"0.7", "1.0"}},
                          {2, {"9.8", "16.4"}, {"6.0", "5.0"}, {"4.0", "5.7"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reportUnits);
        RAWCHR.IMUCHR() = "I";
        DEVICE.IODFLT(4) = c.reportUnits;
        RAWDAT.VNTACH = 0.3f;
        RAWDAT.VNTTYP = 2;
        HRVDAT.VNTSUP = HRVDAT.VNTEXH = 60;
        const float feet[2][3] = {{9.84252f, 6.0f, 3.974784f}, {16.4042f, 5.0f, 5.678263f}};
        for (int d = 1; d <= 2; ++d) {
            HRVDAT.INTDD(d, 1) = HRVDAT.INTDD(d, 2) = HRVDAT.INTDD(d, 3) = 1;
            for (int k = 1; k <= 3; ++k) HRVDAT.REALDD(d, k) = feet[d - 1][k - 1];
        }
        const std::string html = full({10});
        for (int d = 0; d < 2; ++d) {
            const std::string s = d == 0 ? "" : "2";
            EXPECT_EQ(value_in(html, "CentVentSys2", "Len" + s), c.length[d]) << d;
            EXPECT_EQ(value_in(html, "CentVentSys2", "Dia" + s), c.diameter[d]) << d;
            EXPECT_EQ(value_in(html, "CentVentSys2", "Insualtion" + s), c.insulation[d]) << d;
        }
        EXPECT_EQ(RAWCHR.IMUCHR().trimmed(), "I") << "the core is in the house's units again";
        EXPECT_NEAR(HRVDAT.REALDD(1, 1), 9.84252f, 1e-4);
    }
}

// ------------------------------------------------------------ rooms
TEST_F(TechSections, RoomLoadsDetailOrderAndFoundationShading) {
    using namespace qor;
    EXPECT_THAT(section_blocks(full({22})), ElementsAre());  // no rooms
    ROOMDAT.NROOMS = 1;
    ROOMDATC.ROOMNAME(1) = "Living";
    ROOMDAT.INTRIES(1, 2) = 1;
    ROOMDAT.INTRIES(1, 3) = 1;
    ROOMDAT.INTRIES(1, 18) = 3;
    ROOMDATC.CAGNAME(1, 2, 1, 1) = "North";
    ROOMDATC.CAGNAME(1, 3, 1, 1) = "Front";
    ROOMDATC.CCMPLOC(1, 9, 1) = "M1";
    const char* hosts[3] = {"M1", "M1", "D1"};
    for (int k = 1; k <= 3; ++k) {
        ROOMDATC.CCMPLOC(1, 1, k) = hosts[k - 1];
        ROOMDATC.CWINDOWNAME(1, 1, 1, k) = "G" + std::to_string(k);
        ROOMDAT.RWNDHTR(1, 1, 1, k) = 10.0f * k;
        ROOMDAT.RWNDHTR(1, 2, 1, k) = 1.0f * k;
    }
    ROOMDAT.RAGHTR(1, 1, 2, 1) = 100;
    ROOMDAT.RAGHTR(1, 1, 3, 1) = 50;
    ROOMDAT.RAGHTR(1, 2, 2, 1) = 5;
    ROOMDAT.IROOMFLAGS(1, 3) = 2;
    ROOMDAT.ROOMSUMMARY(1, 12) = 999;
    BSMT96.IFNDATN(2, 1) = 2;
    text(BSMT96C.FNDLABEL(2, 1), "Basement");
    const std::string html = full({22});
    EXPECT_THAT(section_blocks(html), ElementsAre("RoomByRoom", "RoomByRoomDetail"));
    const auto summary = rows_in(html, "RoomByRoom");
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[2].cells[0], "#FFFFFF");  // foundation 2, the only foundation row
    EXPECT_EQ(summary[2].cells[1], "Basement");
    const auto rows = rows_in(html, "RoomByRoomDetail");
    std::vector<std::string> labels;
    for (const auto& r : rows)
        if (r.name == "Body2") labels.push_back(r.cells[0]);
    EXPECT_THAT(std::vector<std::string>(labels.begin(), labels.begin() + 6),
                ElementsAre("Wall: North", "Window: G1", "Window: G2", "Door: Front", "Window: G3", "Basement"));
    // The subtotal leaves out the foundation row: 100 + 10 + 20 + 50 + 30.
    EXPECT_THAT(column(rows, "Body4", 0), Contains("210"));
    EXPECT_THAT(column(rows, "Body4", 1), Contains("11"));
}

// ------------------------------------------------------------ systems
TEST_F(TechSections, SpaceHeatingCapacityPilotFlueAndRadiant) {
    using namespace qor;
    RAWDAT.SPDWSQ(1) = 2;
    RAWDAT.GENDES(71) = 1;
    struct Case {
        float v1, v2;
        const char* val1;
        const char* val2;
    };
    for (const Case c : {Case{9.0f, 10.0f, "9.00", "10.00"}, Case{9.6f, 10.0f, nullptr, nullptr},
                         Case{0.4f, 0.5f, "0.40", "1.00"}, Case{0.0f, 0.0f, nullptr, nullptr}}) {
        RAWDAT.GENDAT(55) = c.v1;
        RAWDAT.GENDAT(56) = c.v2;
        const std::string html = full({11});
        if (c.val1) {
            EXPECT_EQ(value_in(html, "InsCap", "val1"), c.val1);
            EXPECT_EQ(value_in(html, "InsCap", "val2"), c.val2);
        } else {
            EXPECT_THAT(section_blocks(html), Not(Contains("InsCap"))) << c.v1;
        }
    }
    HEATPM.PLECON = 0.1f;
    RAWDAT.AIM2R(7) = 0.05f;
    auto blocks = section_blocks(full({11}));
    EXPECT_THAT(blocks, Not(Contains("PilotLight")));
    EXPECT_THAT(blocks, Not(Contains("FlueDiameter")));
    // Hydronic radiant heating.
    RAWDAT.GENDES(62) = 2;
    EXPECT_EQ(section_blocks(full({11})).back(), "RadiantError");
    RAWDAT.RADREL(1, 2, 2) = 20;  // A(1)
    RAWDAT.RADREL(1, 2, 5) = 35;  // A(4)
    RAWDAT.RADREL(1, 1, 5) = 40;  // B(4)
    std::string html = full({11});
    auto rows = rows_in(html, "RadiantHydronicHeat");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_THAT(rows[1].cells, ElementsAre("#EEEEEE", "R1", "0.00", "20.00"));
    EXPECT_THAT(rows[2].cells, ElementsAre("#FFFFFF", "R4", "40.00", "35.00"));
    // Electric radiant heating names its rows by location.
    RAWDAT.GENDES(62) = 3;
    html = full({11});
    rows = rows_in(html, "RadiantHeat");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].cells[1], "R1");
    // The combination tank shows the first tank's insulation beside the
    // resistance unit.
    RAWDAT.GENDES(132) = 1;
    RAWDAT.GENDAT(8) = 1.8f;
    RAWDAT.DHWDAT(8) = 76.0f;
    EXPECT_EQ(value_in(full({11}), "ComboTankandPump", "DHWDat(8)"), "1.8");
}

// The supplementary heaters and the further flues, which the text report
// shows, are in the full report too, each code named by the core's list the
// calculation reads (a supplementary heater's third code is its
// certification, the fifth its location, the eighth its flue's placement);
// a combination system is named by the combination list, not by the furnace
// of its key.
TEST_F(TechSections, SupplementaryHeatersFurtherFluesAndCombinationNames) {
    using namespace qor;
    boot_bundled();
    auto core_item = [](int list, int k) {
        rt::FText<64> t;
        t.blank();
        rt::int32 i = k;
        GETTGL(list, i, t);
        return std::string(t.trimmed());
    };
    EXPECT_THAT(section_blocks(full({11})), Not(Contains("SupplementaryHeater")));
    RAWDAT.GENDES(25) = 1;  // the second system only
    RAWDAT.SUPINT(2, 1) = 3;
    RAWDAT.SUPINT(2, 2) = 1;
    RAWDAT.SUPINT(2, 3) = 2;
    RAWDAT.SUPINT(2, 4) = 7;
    RAWDAT.SUPINT(2, 5) = 2;
    RAWDAT.SUPINT(2, 6) = 1;
    RAWDAT.SUPINT(2, 7) = 3;
    RAWDAT.SUPINT(2, 8) = 2;
    RAWDAT.SUPREL(2, 1) = 40.0f;
    RAWDAT.SUPREL(2, 2) = 4.5f;
    RAWDAT.SUPREL(2, 3) = 78.0f;
    RAWDAT.SUPREL(2, 5) = 127.0f;
    RAWDAT.GENDES(9) = 3;  // the second further flue
    RAWDAT.GENDAT(23) = 152.4f;
    std::string html = full({11});
    EXPECT_THAT(section_blocks(html), Contains("SupplementaryHeater"));
    EXPECT_EQ(value_in(html, "SupplementaryHeater", "SuppNo"), "2");
    EXPECT_EQ(value_in(html, "SupplementaryHeater", "SuppFuel"), "Oil");
    EXPECT_EQ(value_in(html, "SupplementaryHeater", "SuppEquip"), core_item(341, 1));
    EXPECT_EQ(value_in(html, "SupplementaryHeater", "SuppCert"), core_item(343, 2));
    EXPECT_EQ(value_in(html, "SupplementaryHeater", "SuppUse"), core_item(371, 7));
    EXPECT_EQ(value_in(html, "SupplementaryHeater", "SuppLoc"), "Basement");
    EXPECT_EQ(value_in(html, "SupplementaryHeater", "SuppArea"), "40.0");
    EXPECT_EQ(value_in(html, "SupplementaryHeater", "SuppCap"), "4.50");
    EXPECT_EQ(value_in(html, "SupplementaryFlue", "SuppFlueKind"), core_item(290, 3));
    EXPECT_EQ(value_in(html, "SupplementaryFlue", "SuppFluePlace"), "Exterior");
    EXPECT_EQ(value_in(html, "SupplementaryFlue", "SuppFlueDia"), "127.0");
    EXPECT_THAT(section_blocks(html), Not(Contains("SupplementaryPilot")));
    EXPECT_EQ(value_in(html, "FurtherFlue", "FlueNo"), "2");
    EXPECT_EQ(value_in(html, "FurtherFlue", "FlueKind"), core_item(65, 3));
    EXPECT_EQ(value_in(html, "FurtherFlue", "FlueDia"), "152.4");
    // A gas combination system of key 4 is the tankless water heater.
    RAWDAT.SPDWSQ(1) = 2;
    RAWDAT.RDI2 = 4;
    RAWDAT.GENDES(132) = 1;
    html = full({11});
    EXPECT_EQ(value_in(html, "ComboSpaceHeatSys1", "Equip"), core_item(42, 4));
    EXPECT_NE(value_in(html, "ComboSpaceHeatSys1", "Equip"), core_item(82, 4));
    RAWDAT.SPDWSQ(1) = 3;
    EXPECT_EQ(value_in(full({11}), "ComboSpaceHeatSys1", "Equip"), core_item(43, 4));
}

TEST_F(TechSections, AirConditioningAndHotWater) {
    using namespace qor;
    EXPECT_THAT(section_blocks(full({12})), ElementsAre());
    RAWCHR.AIRCON() = "Y";
    COOLCM.ACRCAP = 3517.4f;
    COOLCM.ACRCOP = 3.26f;
    RAWDAT.GENDES(93) = 2;
    std::string html = full({12});
    EXPECT_THAT(section_blocks(html), ElementsAre("AirConSystem", "AC1", "AC3"));
    EXPECT_EQ(value_in(html, "AC1", "AIRCAP"), "3517");
    EXPECT_EQ(value_in(html, "AC1", "AIRCOP"), "3.3");

    EXPECT_THAT(section_blocks(full({13})), ElementsAre("DHW1"));
    RAWDAT.SPDWSQ(2) = 1;
    RAWDAT.NDHWTYP(3) = 1;
    RAWDAT.DHWDAT(9) = 180;
    html = full({13});
    EXPECT_THAT(section_blocks(html), ElementsAre("DomesticWaterHeatingSystem", "DHW2", "EnFac1", "DHW3", "DHW4"));
    EXPECT_EQ(value_in(html, "DHW4", "TankCap"), "180.00");
    RAWDAT.NDHWTYP(3) = 2;
    EXPECT_EQ(section_blocks(full({13})).back(), "FlueDia");
}

// ------------------------------------------------------------ annual summaries
TEST_F(TechSections, AnnualSummariesFormulas) {
    using namespace qor;
    RAWCHR.IMUCHR() = "I";
    DEVICE.IODFLT(4) = 2;
    PARM.DHDBT = -20;
    CALDAT.DSGNHL = 1000;
    RAWDAT.HSEVOL = 0;  // guarded
    RAWDAT.SPDWEF(1) = 0.78f;
    RAWCHR.HTPUMP() = "N";
    RAWDAT.GENDAT(135) = 10;
    RAWDAT.GENDES(140) = 1;
    RAWDAT.GENDES(143) = 1;
    RAWDAT.GENDAT(128) = 12;
    RAWDAT.GENDAT(131) = 34;
    RAWDAT.VNTTYP = 2;  // fan loads
    RAWDAT.GENDES(87) = 2;
    RAWDAT.GENDAT(78) = 71.5f;
    std::string html = full({14});
    EXPECT_EQ(value_in(html, "AnnualSpaceHeatingSummary", "Temp"), "-4.00");
    EXPECT_EQ(value_in(html, "AnnualSpaceHeatingSummary", "Loss"), "3412.14");
    EXPECT_EQ(value_in(html, "AnnualSpaceHeatingSummary", "UnitLoss"), "0.00");
    EXPECT_EQ(value_in(html, "Furnace", "SPDWEF(1)"), "78.00");
    EXPECT_EQ(value_in(html, "BaseLoadsSummary8", "CreditVal0"), "12");
    EXPECT_EQ(value_in(html, "BaseLoadsSummary8", "CreditVal3"), "34");
    for (int j : {1, 2, 4, 5, 6}) {
        EXPECT_EQ(value_in(html, "BaseLoadsSummary8", "CreditStart" + std::to_string(j)), "<!--") << j;
        EXPECT_EQ(value_in(html, "BaseLoadsSummary8", "CreditEnd" + std::to_string(j)), "-->") << j;
    }
    EXPECT_EQ(value_in(html, "BaseLoadsSummary8", "CreditStart0"), "");
    EXPECT_EQ(value_in(html, "DavevorozReport", "ERate"), "72");
    // The fan table: exactly the twelve keys, row number first.
    for (int j = 1; j <= 4; ++j)
        for (int k = 1; k <= 3; ++k) SUMMR1.FANSUM(j, k) = float(j * 10 + k);
    RAWDAT.GENDAT(78) = 71.49f;
    html = full({14});
    EXPECT_EQ(value_in(html, "DavevorozReport", "ERate"), "71");
    EXPECT_EQ(value_in(html, "FanOperationSummary", "FANSUM23"), "23.00");
    EXPECT_EQ(value_in(html, "FanOperationSummary", "FANSUM41"), "41.00");
    const std::size_t fan = html.find("[[B:FanOperationSummary]]");
    const std::string fanBlock = html.substr(fan, html.find("[[B:", fan + 1) - fan);
    int filled = 0;
    for (std::size_t p = fanBlock.find("FANSUM"); p != std::string::npos; p = fanBlock.find("FANSUM", p + 1))
        filled += fanBlock.compare(p + 9, 1, "|") != 0 ? 1 : 0;  // "FANSUMjk=" followed by a value
    EXPECT_EQ(filled, 12);
    RAWDAT.GENDES(87) = 6;
    EXPECT_THAT(section_blocks(full({14})), Contains("RudadReport"));
}

// ------------------------------------------------------------ monthly profiles
TEST_F(TechSections, MonthlyProfilesFactors) {
    using namespace qor;
    RAWCHR.IMUCHR() = "I";
    DEVICE.IODFLT(4) = 2;
    CONDAT.DAYMON(1) = 31;
    CALDAT.THRMLD(1) = 1000;
    HEATPM.HPMPEN(1) = 100;
    RAWDAT.SPDWEF(1) = 0.78f;
    std::string html = full({15, 16});
    EXPECT_EQ(value_in(html, "MonthlyEnergyProfile", "EC(1)1"), "2.539");
    EXPECT_EQ(value_in(html, "SpaceHeatingSystemPerformance", "EC(5)1"), "0.341");
    EXPECT_EQ(value_in(html, "SpaceHeatingSystemPerformance", "EC(7)13"), "0.780");
    EXPECT_THAT(section_blocks(html), Not(Contains("FoundationEnergyProfile")));
    BSMT96.IFNDATN(1, 1) = 2;
    CALDAT.ABHTR(1, 1) = 500;
    html = full({15});
    EXPECT_EQ(value_in(html, "FoundationEnergyProfile", "EC(4)1"), "0.000");
    EXPECT_EQ(value_in(html, "FoundationEnergyProfile", "EC(4)13"), "0.000");
    // 0.0864 x 31 x 500 W x 0.000947817 = 1.26939 million Btu.
    EXPECT_EQ(value_in(html, "FoundationEnergyProfile", "EC(3)1"), "1.269");
}

// ------------------------------------------------------------ the reference house
// The figures of the reference house's full report, label by label, against
// the house file and the calculation that was just run.
void expect_reference_figures(const std::string& html) {
    using namespace qor;
    char buf[32];
    auto f = [&](const char* fmt, double v) {
        std::snprintf(buf, sizeof buf, fmt, v);
        return std::string(buf);
    };
    struct Pair {
        const char *block, *key;
        std::string want;
    };
    const Pair pairs[] = {
        // The house file: soil class 2, a rectangular plan facing south,
        // built in 1995, entered on 9 March 2011.
        {"GeneralHouseCharacteristics", "SoilType", "Normal conductivity: clay or loam"},
        {"GeneralHouseCharacteristics", "PlnShape544", "Rectangular"},
        {"GeneralHouseCharacteristics", "FrtOrt34", "South"},
        {"GeneralHouseCharacteristics", "YrBuilt64", "1995"},
        {"FileInfo2", "DateOfEntry", "2011-03-09"},
        // The colours by the calculation's list, with the absorptances the
        // calculation took (wall 0.40, roof: light grey 0.45).
        {"GeneralHouseCharacteristics", "WlColour88", "Typical"},
        {"GeneralHouseCharacteristics", "WallAB", f("%.2f", RAWDAT.RDR8)},
        {"GeneralHouseCharacteristics", "RoofC", "Light grey"},
        {"GeneralHouseCharacteristics", "RoofAB", f("%.2f", RAWDAT.ATTREL(7))},
        // The year's mean air change of the balance.
        {"Ventilation", "AirChange", f("%.3f", CALDAT.AACHR(2, 13))},
        {"AnnualDHWSummary", "HOTWAT", "225.00"},
        // The materials of the resistances the calculation takes (0.0826,
        // 0.11, 0.1105 and 0.078 RSI).
        {"RoofCavityBlock2", "SheathingMaterial", "Plywood 9.5 mm"},
        {"RoofCavityBlock2", "ExteriorMaterial", "Vinyl siding"},
        {"RoofCavityBlock3", "SheathingMaterial2", "Plywood 12.7 mm"},
        {"RoofCavityBlock3", "ExteriorMaterial2", "Asphalt shingles"},
    };
    for (const Pair& p : pairs) EXPECT_EQ(value_in(html, p.block, p.key), p.want) << p.block << " " << p.key;
    EXPECT_EQ(RAWDAT.RDR8, 0.4f);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(7), 0.45f);
    // The shares of the zones and of the air leakage add up to the whole.
    double share = std::stod(value_in(html, "Ventilation", "PerHeatLoss"));
    for (const char* zone : {"Zone1", "Zone2"}) {
        const auto rows = rows_in(html, zone);
        ASSERT_FALSE(rows.empty()) << zone;
        ASSERT_EQ(rows.back().name, "Footer") << zone;
        std::string pct;
        for (const std::string& c : rows.back().cells)
            if (c.rfind("ZonePercent=", 0) == 0) pct = c.substr(12);
        ASSERT_FALSE(pct.empty()) << zone;
        share += std::stod(pct);
    }
    EXPECT_NEAR(share, 100.0, 0.02);
    // The doors as the house gives them (type 5), the wall code with its
    // framing and insulation.
    const auto doors = rows_in(html, "Doors");
    ASSERT_GE(doors.size(), 2u);
    EXPECT_EQ(doors[1].cells.at(3), "Steel, medium-density foam core");
    const auto wallRows = rows_in(html, "MainWallComponents");
    ASSERT_GE(wallRows.size(), 2u);
    EXPECT_EQ(wallRows[1].cells.at(4), "Main wall");  // the wall's type, not a front orientation
    const auto walls = rows_in(html, "WallCodeSchedule");
    ASSERT_GE(walls.size(), 2u);
    EXPECT_THAT(walls[1].cells.at(3), HasSubstr("38 x 140 mm (2 x 6)"));
    EXPECT_THAT(walls[1].cells.at(3), HasSubstr("mineral-wool batt, 140 mm"));
    EXPECT_THAT(value_in(html, "FileInfo", "HseId2(1)"), Not(HasSubstr(":\\")));
    EXPECT_EQ(std::string(html).find("[[B:CentVentHRV]]"), std::string::npos) << "an HRV table for a fan-only house";
}


// Every section of the reference house's report, in English and French, on
// the real templates; the core is given back byte for byte.
TEST_F(TechSections, ReferenceHouseEverySectionBothLanguages) {
    using namespace qor;
    boot_bundled();
    const std::string house = (bundled() / "Reference.hdf").string();
    FILNAM.HFILE1 = rt::to_stored_path(house);
    rt::int32 st = 0;
    HSEHND(2, st);
    ASSERT_EQ(st, 1);
    for (int k = 1; k <= 32; ++k) DEVICE.RPTFLAG(k) = 1;
    rt::int32 mode = 3;
    CALRPT(mode);
    ASSERT_EQ(mode, 3);
    std::vector<unsigned char> raw(sizeof(RAWDAT)), cal(sizeof(CALDAT)), rooms(sizeof(ROOMDAT)), bsmt(sizeof(BSMT96)),
        sum(sizeof(SUMMR1));
    auto keep = [&] {
        std::memcpy(raw.data(), &RAWDAT, raw.size());
        std::memcpy(cal.data(), &CALDAT, cal.size());
        std::memcpy(rooms.data(), &ROOMDAT, rooms.size());
        std::memcpy(bsmt.data(), &BSMT96, bsmt.size());
        std::memcpy(sum.data(), &SUMMR1, sum.size());
    };
    keep();
    for (const char* name : {"T-QORFHReport.htm", "T-QORFHReport-f.htm"}) {
        for (int k = 1; k <= 32; ++k) DEVICE.RPTFLAG(k) = 1;
        const fs::path src = fs::path(RUVOVAR_SOURCE_DIR) / "data" / "reports" / name;
        coretest::write_file(dir->path / "probe.htm", probe_of(coretest::read_file(src)));
        CHTMLReport report;
        ASSERT_EQ(report.SelectTemplate((dir->path / "probe.htm").c_str(), -1), 1);
        {
            CFullHouseReport r(&report);
            r.Generate();
        }
        const std::string html = report.GetHTML(0, -1);
        if (std::string(name) == "T-QORFHReport.htm") expect_reference_figures(html);
        const auto blocks = blocks_of(html);
        for (const char* b : {"WindowCharacteristics", "WindowCodeSchedule", "CeilingComponents", "MainWallComponents",
                              "Doors", "Foundations", "FoundationsCodeSchedule", "BuildingAssemblyDetails",
                              "AirLeakageAndVentilation", "AirLeakageAndVentilation3", "AirLeakAndVentSummary",
                              "AirLeakAndVentSummary2", "SpaceHeatSys1",
                              "DomesticWaterHeatingSystem", "AnnualSpaceHeatingSummary", "AnnualDHWSummary",
                              "BaseLoadsSummary", "MonthlyEnergyProfile", "FoundationTempuratureVentialtionProfile",
                              "SpaceHeatingSystemPerformance", "Footer"})
            EXPECT_THAT(blocks, Contains(b)) << name;
        EXPECT_EQ(std::memcmp(raw.data(), &RAWDAT, raw.size()), 0) << name;
        EXPECT_EQ(std::memcmp(cal.data(), &CALDAT, cal.size()), 0) << name;
        EXPECT_EQ(std::memcmp(rooms.data(), &ROOMDAT, rooms.size()), 0) << name;
        EXPECT_EQ(std::memcmp(bsmt.data(), &BSMT96, bsmt.size()), 0) << name;
        EXPECT_EQ(std::memcmp(sum.data(), &SUMMR1, sum.size()), 0) << name;
    }
}

}  // namespace

// ------------------------------------------------------------ multi-unit
namespace murb {
class Doc : public IHouseDocument {
public:
    CHouseObjectList list;
    CHouseObjectList& GetObjectList() override { return list; }
    int units = 0;  // the document's unit system: 0 metric, else imperial
    int GetUnitSystem() const override { return units; }
    int GetProgramMode() const override { return 2; }
    int GetTotalOccupants() override { return 0; }
    float GetHouseVolume(bool) override { return 0; }
    float GetNetHouseVolume() override { return 0; }
    CVentData* UpdateMurbVentRequirement() override { return GetVentData(); }
    CHouseObject* Add(int id, int link, int type, const char* name) {
        auto* c = new CHouseObject(id, link, name, type);
        list.Add(c);
        return c;
    }
};
Doc* g_doc = nullptr;
bool g_isMurb = false;
bool fill(MurbHouseInfo& i) {
    i.doc = g_doc;
    i.modeWord = 2;
    i.isMurb = g_isMurb;
    return true;
}
}  // namespace murb

class MurbSections : public TechSections {
protected:
    murb::Doc doc;
    CResultSet results;
    void SetUp() override {
        TechSections::SetUp();
        dv::StringTable t{{7139, "CENTRAL HEAT"}, {7140, "OWN HEAT"}, {7141, "CENTRAL WATER"}, {7142, "OWN WATER"},
                          {7151, "ON"}};
        dv::register_strings("murb-test", dv::English, t);
        murb::g_doc = &doc;
        set_murb_house_info_step(&murb::fill);
        const fs::path src = fs::path(RUVOVAR_SOURCE_DIR) / "data" / "reports" / "T-QORTechMURBReport.htm";
        probe = probe_of(coretest::read_file(src));
    }
    void TearDown() override {
        set_murb_house_info_step(nullptr);
        murb::g_doc = nullptr;
        murb::g_isMurb = false;
        dv::unregister_strings("murb-test");
        TechSections::TearDown();
    }
    // The building's air record and heating record of system kind `kind`.
    CHeatCoolData* building_heating(int kind) {
        doc.Add(1, 0, kTypeNaturalAir, "Air");
        CHeatCoolData* hc = doc.Add(2, 0, kTypeHeatCool, "Heating")->GetDataAs<CHeatCoolData>();
        if (hc) hc->systemKind = rt::int16(kind);
        return hc;
    }
    std::string page(std::initializer_list<int> on) {
        for (int k = 1; k <= 32; ++k) qor::DEVICE.RPTFLAG(k) = 2;
        for (int k : on) qor::DEVICE.RPTFLAG(k) = 1;
        const auto path = dir->path / "probe.htm";
        coretest::write_file(path, probe);
        CHTMLReport report;
        EXPECT_EQ(report.SelectTemplate(path.c_str(), -1), 1);
        CMurbTechReport r(&report);
        r.SetOption(&results);
        r.Generate();
        return report.GetHTML(0, -1);
    }
};

TEST_F(MurbSections, UnitsFoundationsAndUnitRows) {
    // No natural-air record: the air leakage section is left out.
    EXPECT_THAT(section_blocks(page({9, 22})), ElementsAre());
    doc.Add(1, 0, kTypeNaturalAir, "Air");
    CHouseObject* bsmt = doc.Add(2, 0, kTypeFoundation, "Garage level");
    bsmt->GetDataAs<CFoundationData>()->foundationKind = CFoundationData::kBasement;
    doc.Add(3, 2, kTypeWall, "Wall of the garage level");
    CHouseObject* unit = doc.Add(4, 0, kTypeRoom, "Unit 101");
    CRoomData* room = unit->GetDataAs<CRoomData>();
    ASSERT_NE(room, nullptr);
    room->m_name = "Unit 101";
    room->m_ownHeating = 0;
    room->m_ownHotWater = 0;
    room->m_foundationId = 2;
    results.m_roomSummary[6][0] = 1234;  // ROOMSUMMARY(1, 4)
    CHTMLReport scratch;
    CMurbTechReport lookups(&scratch);
    EXPECT_EQ(lookups.GetUnitCount(), 1);
    EXPECT_EQ(lookups.GetFoundationCoreType(1), 2);
    EXPECT_EQ(lookups.GetFoundationCoreType(2), 0);  // beyond the list
    EXPECT_EQ(lookups.GetFoundationName(1), "Garage level");
    EXPECT_EQ(lookups.CountFoundationEntries(1), 2);  // its entry and its wall
    const std::string html = page({9, 22});
    EXPECT_THAT(section_blocks(html), ElementsAre("AirLeakageAndVentilation", "AirTightness1269",
                                                  "AirLeakageAndVentilation2", "EstimatedELArea",
                                                  "AirLeakageAndVentilation3", "EstimatedELA", "RoomByRoom",
                                                  "RoomByRoomDetail"));
    const auto summary = rows_in(html, "RoomByRoom");
    ASSERT_GE(summary.size(), 3u);
    EXPECT_EQ(summary[1].cells[1], "Unit 101");
    EXPECT_EQ(summary[1].cells[3], "1234") << ::testing::PrintToString(summary[1].cells);
    EXPECT_EQ(summary[2].cells[1], "Garage level");
    const auto detail = rows_in(html, "RoomByRoomDetail");
    std::vector<std::string> unitRows;
    for (const auto& r : detail)
        if (r.name.rfind("Body", 0) == 0 && r.name >= "Body12" && r.name.size() == 6)
            unitRows.push_back(r.name == "Body21" ? r.name : r.name + ":" + (r.cells.empty() ? "" : r.cells[0]));
    EXPECT_THAT(unitRows, ElementsAre("Body12:", "Body13:CENTRAL HEAT", "Body15:", "Body16:CENTRAL WATER", "Body18:",
                                      "Body21", "Body22:", "Body19:ON &nbsp Garage level", "Body20:"));
}

// The monthly energy table: the result set keeps every end use in MJ, so
// each column is its series in the report's unit once (lights, fans and air
// conditioning are not taken by 3.6 again); column 2 adds the
// supplementary heating series (20 + 30 to 10); the fans' year is the base
// loads' 200 + 40 + 8.18 = 248.18 kWh = 893.448 MJ, spread as the fans'
// series runs (1 : 3: Jan 223.362, Feb 670.086) or, without one, by days
// (Jan 893.448 x 31 / 365 = 75.88).  Lights of 64,126 MJ a year,
// 5,343.83 a month: 60.8 MBtu (x 0.000947817) in imperial, not 218.8.
TEST_F(MurbSections, MonthlyTableEachColumnItsYearInTheReportsUnit) {
    using namespace qor;
    for (int m = 0; m < 12; ++m) results.m_endUseMonthly[4][m] = 64126.0f / 12.0f;
    results.m_endUseMonthly[0][0] = 1000;
    results.m_endUseMonthly[1][0] = 10;
    results.m_endUseMonthly[7][0] = 20;
    results.m_endUseMonthly[8][0] = 30;
    results.m_endUseMonthly[3][0] = 100;
    results.m_endUseMonthly[6][0] = 36;
    results.m_endUseMonthly[5][0] = 1;
    results.m_endUseMonthly[5][1] = 3;
    results.m_endUse[19] = 200;
    results.m_endUse[20] = 40;
    results.m_endUse[21] = 8.18f;
    DEVICE.IODFLT(4) = 1;
    std::string html = page({18});
    auto ec = [&](const char* key) { return value_in(html, "MonthlyEnergyConsumptionProfile", key); };
    EXPECT_EQ(ec("EC(1)1"), "1000.0");
    EXPECT_EQ(ec("EC(2)1"), "60.0");
    EXPECT_EQ(ec("EC(2)13"), "60.0");
    EXPECT_EQ(ec("EC(4)1"), "100.0");
    EXPECT_EQ(ec("EC(5)1"), "5343.8");
    EXPECT_EQ(ec("EC(5)13"), "64126.0");
    EXPECT_EQ(ec("EC(6)1"), "223.4");
    EXPECT_EQ(ec("EC(6)2"), "670.1");
    EXPECT_EQ(ec("EC(6)3"), "0.0");
    EXPECT_EQ(ec("EC(6)13"), "893.4");
    EXPECT_EQ(ec("EC(7)1"), "36.0");
    // No monthly fan series: the year by days.
    results.m_endUseMonthly[5][0] = results.m_endUseMonthly[5][1] = 0;
    html = page({18});
    EXPECT_EQ(ec("EC(6)1"), "75.9");
    EXPECT_EQ(ec("EC(6)13"), "893.4");
    DEVICE.IODFLT(4) = 2;
    html = page({18});
    EXPECT_EQ(ec("EC(5)13"), "60.8");
    EXPECT_EQ(ec("EC(1)1"), "0.9");  // 1000 x 0.000947817
    EXPECT_EQ(ec("EC(6)13"), "0.8");
    DEVICE.IODFLT(4) = 1;
}

// The building's type is named from the multi-unit building's list (codes
// 9 and 11 to 14) when the document is a building, from the house list
// otherwise: code 11 is a row of units, which the house list has not.
TEST_F(MurbSections, TheBuildingsTypeFromTheBuildingsList) {
    dv::StringTable t{{7154, "Single detached;Row house, end unit"}, {7155, "1;6"},
                      {7156, "Apartment building;Row of units, end"}, {7157, "9;11"}};
    dv::register_strings("murb-type-test", dv::English, t);
    qor::RAWDAT.GENDES(1) = 11;
    murb::g_isMurb = true;
    EXPECT_EQ(value_in(page({1}), "GeneralHouseCharacteristics", "HseTyp62"), "Row of units, end");
    qor::RAWDAT.GENDES(1) = 6;
    murb::g_isMurb = false;
    EXPECT_EQ(value_in(page({1}), "GeneralHouseCharacteristics", "HseTyp62"), "Row house, end unit");
    dv::unregister_strings("murb-type-test");
}

// The monthly costs, kept electricity, gas, propane, oil, wood, go to the
// columns of the year's costs (electricity, gas, oil, propane, wood).
TEST_F(MurbSections, MonthlyCostsUnderTheirFuels) {
    using namespace qor;
    FUELC01.FCFLdd = 1;
    for (int f = 0; f < 5; ++f) results.m_monthlyCost[f][0] = 10.0f * float(f + 1);  // 10 20 30(propane) 40(oil) 50
    const float year[5] = {10, 20, 40, 30, 50};
    for (int f = 0; f < 5; ++f) results.m_annualCost[f] = year[f];
    const std::string html = page({18});
    for (int j = 1; j <= 5; ++j) {
        const std::string key = "EC(" + std::to_string(j) + ")";
        EXPECT_EQ(value_in(html, "EstimatedFuelCosts", key + "1"), value_in(html, "EstimatedFuelCosts", key + "13")) << j;
    }
    EXPECT_EQ(value_in(html, "EstimatedFuelCosts", "EC(3)1"), "40.00");  // oil
    EXPECT_EQ(value_in(html, "EstimatedFuelCosts", "EC(6)1"), "150.00");
    FUELC01.FCFLdd = 0;
}

// The hot-water section's energies are the result set's (the central
// systems with the units' own water heaters), not the core's of the last
// run; its total the two together.
TEST_F(MurbSections, HotWaterEnergiesOfTheBuilding) {
    using namespace qor;
    CHotWaterData* w = doc.Add(1, 0, kTypeHotWater, "Hot water")->GetDataAs<CHotWaterData>();
    ASSERT_NE(w, nullptr);
    w->energySource[0] = 4, w->energySource[1] = 1;
    results.m_endUse[2] = 52026.59f, results.m_endUse[3] = 11177.57f;
    results.m_systemValues[2] = 71.73f, results.m_systemValues[3] = 85.15f;
    SUMMR1.DHWEN1 = 999, SUMMR1.DHWEN2 = 99;
    const std::string html = page({13});
    EXPECT_EQ(value_in(html, "AnnualDHWEnergySummary", "CH71"), "52026.59");
    EXPECT_EQ(value_in(html, "AnnualDHWEnergySummary", "SPDWEF"), "71.73");
    EXPECT_EQ(value_in(html, "AnnualDHWEnergySummary2", "CH71"), "11177.57");
    EXPECT_EQ(value_in(html, "AnnualDHWEnergySummary2", "SPDWEF"), "85.15");
    EXPECT_EQ(value_in(html, "AnnualDHWEnergySummary2", "CH71Tot"), "63204.16");
}

// The multi-unit report's internal-gain share is its own: the annual
// internal gains over the monthly heat loss summed, x 100.
// Ehl = 0.0864 x 31 days x 1000 W = 2678.4 MJ; 669.6 / 2678.4 x 100 = 25.00.
TEST_F(MurbSections, InternalGainShareOfTheMonthlyHeatLoss) {
    using namespace qor;
    doc.Add(1, 0, kTypeNaturalAir, "Air");
    doc.Add(2, 0, kTypeHeatCool, "Heating");
    for (int m = 1; m <= 12; ++m) CONDAT.DAYMON(m) = 30, CALDAT.THRMLD(m) = 0;
    CONDAT.DAYMON(1) = 31;
    CALDAT.THRMLD(1) = 1000;
    CALDAT.IGNANN = 669.6f;
    CALDAT.IGNFRC = 0.9f;  // the core's own fraction is not the one shown
    const std::string html = page({14});
    EXPECT_EQ(value_in(html, "AnnualSpaceHeatingSummary2", "CH85"), "2678.40");
    EXPECT_EQ(value_in(html, "AnnualSpaceHeatingSummary2", "AIGF"), "25.00");
}

// The multi-unit report names the record's wood fuels by their kind: 5
// wood (6540 key 5), 6 hardwood (key 8), 7 softwood (key 9), 8 pellets
// (key 10), as the fuel list names the kinds of wood.
TEST_F(MurbSections, TheRecordsWoodFuelsAreNamedByTheirKind) {
    using namespace qor;
    CHeatCoolData* hc = building_heating(2);
    ASSERT_NE(hc, nullptr);
    for (const auto& [fuel, key] : {std::pair{5, "5"}, std::pair{6, "8"}, std::pair{7, "9"}, std::pair{4, "4"}}) {
        hc->fuel = rt::int16(fuel);
        EXPECT_EQ(value_in(page({11}), "SpaceHeatSys1", "Fuel"), std::string("6540:") + key) << fuel;
    }
}

// The building's heating pilot light is the record's, stored in the
// document's units (MJ a day, or Btu an hour in an imperial document: 25
// MJ/d x 39.4924), shown in the report's: 25.00 MJ/d, or 25 x 0.947817 =
// 23.70 thousand Btu a day, whichever units the document holds.
TEST_F(MurbSections, TheBuildingsPilotLightInTheReportsUnits) {
    using namespace qor;
    CHeatCoolData* hc = building_heating(2);
    ASSERT_NE(hc, nullptr);
    hc->fuel = 2;
    const struct {
        int docUnits, reportUnits;
        const char* shown;
    } cases[] = {{0, 1, "25.00"}, {0, 2, "23.70"}, {1, 1, "25.00"}, {1, 2, "23.70"}};
    for (const auto& c : cases) {
        doc.units = c.docUnits;
        hc->pilotLight = c.docUnits == 0 ? 25.0f : 25.0f * 39.4924f;
        DEVICE.IODFLT(4) = c.reportUnits;
        EXPECT_EQ(value_in(page({11}), "PilotLight", "PLECON"), c.shown) << c.docUnits << " " << c.reportUnits;
    }
    doc.units = 0;
    DEVICE.IODFLT(4) = 1;
}

// The ventilation requirement's air changes: the record's required flow over
// the record's ventilation volume when it gives one, else over the volume
// the calculation took (in m3 whatever the building's units, so in ft3
// beside cfm); x 3.6 from L/s and m3, x 60 from cfm and ft3.  The
// building's mean air change of the year is the result set's.
TEST_F(MurbSections, RequiredAirChangesAndTheYearsMeanAirChange) {
    using namespace qor;
    doc.Add(1, 0, kTypeNaturalAir, "Air");
    CVentData* vent = doc.Add(2, 0, kTypeVentilation, "Ventilation")->GetDataAs<CVentData>();
    ASSERT_NE(vent, nullptr);
    results.m_coreValue2 = 360;  // m3
    results.m_airChange[12][0] = 0.111f;
    results.m_airChange[12][1] = 0.345f;
    DEVICE.IODFLT(4) = 1;
    const struct {
        int units;
        float flow, volume;
        const char* changes;
    } cases[] = {
        {0, 20, 0, "0.20"},        // 20 L/s x 3.6 / 360 m3
        {0, 20, 240, "0.30"},      // 20 L/s x 3.6 / 240 m3
        {1, 40, 12000, "0.20"},    // 40 cfm x 60 / 12000 ft3
        {1, 40, 0, "0.19"},        // 40 cfm x 60 / 12713.3 ft3: the calculation's 360 m3
    };
    for (const auto& c : cases) {
        doc.units = c.units;
        vent->requiredFlow = c.flow;
        vent->ventVolume = c.volume;
        EXPECT_EQ(value_in(page({10}), "F326Req", "MACH"), c.changes) << c.units << " " << c.volume;
    }
    doc.units = 0;
    EXPECT_EQ(value_in(page({2}), "Ventilation", "AirChange"), "0.345");
}
