// Page 1 of the calculation report: the line selection and values of its
// sections, the code describers and the layer report.
#include "test_common.h"

#include <cmath>
#include <vector>

#include "core_test.h"
#include "rt/paths.h"
#include "qor/house.h"
#include "qor/report.h"
#include "qor/report/page1.h"
#include "qor/report/results.h"

using namespace qor;
using namespace coretest;

namespace {

std::string stored(const fs::path& p) { return rt::to_stored_path(p.string()); }

std::vector<std::string> split_lines(const std::string& s) {
    std::vector<std::string> out;
    std::size_t a = 0;
    while (a < s.size()) {
        std::size_t b = s.find('\n', a);
        if (b == std::string::npos) b = s.size();
        out.push_back(s.substr(a, b - a));
        a = b + 1;
    }
    return out;
}

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool valid_utf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || i + std::size_t(n) >= s.size() + (n == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + std::size_t(k)]) >> 6) != 2) return false;
        i += std::size_t(n) + 1;
    }
    return true;
}

// The piece a list item shows in a description.
std::string piece(int list, int item) {
    rt::FText<64> t;
    rt::int32 k = item;
    GETTGL(list, k, rt::TextRef(t));
    const std::string s = t.trimmed();
    const auto h = s.find('-');
    return h == std::string::npos ? s.substr(1) : s.substr(h + 2);
}

class Page1 : public CoreTest {
protected:
    TempDir t;
    void SetUp() override {
        CoreTest::SetUp();
        reset_report_driver();
        reset_page1();
        boot_bundled();
        FILNAM.HFILES(7) = stored(t.path);
        METSET(1, 'M');
        JUSTIFYDLG.IU = 1;
        RAWCHR.OUTUNT() = "M";
        // Every part of the report off; each test switches on its own.
        for (int k = 1; k <= 32; ++k) DEVICE.RPTFLAG(k) = 2;
    }
    // Opens the report file (its first line is the heading of the report).
    void open() {
        rt::FText<256> n;
        n = "C:\\x\\Test.hse";
        rt::int32 st = -1;
        RPTDRV(1, n, st);
        ASSERT_EQ(st, 1);
    }
    std::string close() {
        rt::FText<256> n;
        n.blank();
        rt::int32 st = -1;
        RPTDRV(2, n, st);
        return read_file(t.path / "Browse.Rpt");
    }
    std::string page(std::string_view pg = " ") {
        open();
        REPPG1(pg);
        return close();
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    static std::size_t at(const std::string& text, const std::string& part) {
        const auto p = text.find(part);
        EXPECT_NE(p, std::string::npos) << part;
        return p;
    }
};

}  // namespace

TEST_F(Page1, WindowTiltTable) {
    RAWDAT.ROOFSL(2) = 0.5f;
    const struct {
        float value;
        int t;
        float tilt;
    } cases[] = {{181, 2, 90}, {182, 2, 0}, {181.9f, 2, 90}, {180, 2, 180}, {45, 2, 45}, {183, 1, 26.565f}, {183, 2, 0}};
    for (const auto& c : cases) EXPECT_NEAR(page1::window_tilt(c.value, c.t, 2), c.tilt, 0.001) << c.value;
}

TEST_F(Page1, PitchAndLintelColumns) {
    EXPECT_EQ(page1::pitch_text(0.25f), "3.00/12");
    EXPECT_EQ(page1::pitch_text(1.0f), "12.0/12");
    EXPECT_EQ(page1::pitch_text(0.0f), "0.00/12");
    EXPECT_EQ(page1::lintel_column("N/A", "S/O"), "S/O");
    EXPECT_EQ(page1::lintel_column("N/A", "N/A"), "N/A");
    EXPECT_EQ(page1::lintel_column("L05", "S/O"), " 05");
    EXPECT_EQ(page1::lintel_column("X12", "S/O"), "X12");
}

TEST_F(Page1, SlabTexts) {
    BSMT96C.FNDLABEL(1, 3) = "My slab";
    const struct {
        const char* code;
        std::string text;
    } cases[] = {{"00000", "N/A"},
                 {"00300", piece(671, 4)},
                 {"00A00", piece(671, 11)},
                 {"10300", "My slab"}};
    for (const auto& c : cases) {
        BSMT96C.CFND5(1) = c.code;
        EXPECT_EQ(page1::slab_text(1), c.text) << c.code;
    }
    EXPECT_EQ(piece(671, 4), "glass-fibre batt, 152 mm");
}

TEST_F(Page1, HeadingNamesTheHouseFileAndTheMode) {
    DEVICE.IODFLT(10) = 1;
    FILNAM.HFILES(1) = "C:\\Houses\\My.hdf";
    RAWDAT.RPTKND = 1;  // heading only
    RAWDAT.GENDES(87) = 6;
    std::string r = page("p");
    // The native path of the file read, its name as it is.
    EXPECT_TRUE(has(r, rt::resolve_path("C:\\Houses\\My.hdf") + "\n")) << r;
    EXPECT_EQ(FILNAM.HFILES(1).trimmed(), "C:\\Houses\\My.hdf");
    rt::FText<64> item3;
    rt::int32 k = 3;
    GETTGL(37, k, rt::TextRef(item3));
    EXPECT_TRUE(has(r, item3.trimmed() + "(xxxx)")) << r;
    EXPECT_FALSE(has(r, "House type")) << "kind 1 stops after the heading";

    RAWDAT.GENDES(87) = 7;
    EXPECT_TRUE(has(page(), "General, with Ast Ventilation Rules"));
    // Mode 5 runs as the new-house standard and is named so.
    RAWDAT.GENDES(87) = 5;
    r = page();
    EXPECT_TRUE(has(r, item3.trimmed() + "\n")) << r;
    EXPECT_FALSE(has(r, "(xxxx)")) << r;
    EXPECT_FALSE(has(r, "OUT OF RANGE")) << r;
    RAWDAT.GENDES(87) = 8;
    EXPECT_TRUE(has(page(), "OUT OF RANGE, PROGRAM BUG $%#@&(*]]   8"));

    // A wizard run prints the name cut three characters after its last ".".
    DEVICE.IODFLT(23) = 2001;
    FILNAM.HFILES(1) = "C:\\H\\a.hdfxyz";
    r = page();
    EXPECT_TRUE(has(r, rt::resolve_path("C:\\H\\a.hdf") + "\n")) << r;
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Page1, StationNamesAreWrittenAsUtf8) {
    RAWDAT.RPTKND = 1;
    RAWDAT.ISTN() = 1;
    RAWDAT.IREG() = 1;
    DIRWTHC.NAMCTY(1) = "Montr\xe9" "al";
    REPTCHC.RGNAME = "Qu\xe9" "bec";
    const std::string r = page();
    EXPECT_TRUE(has(r, "Montréal, Québec")) << r;
    EXPECT_EQ(page1::utf8_text("Trois-Rivières"), "Trois-Rivières");
    EXPECT_EQ(report_utf8("Qu\xe9" "bec \x80"), "Québec €");
    EXPECT_EQ(report_utf8("caf\xc3"), "caf\xc3\x83");  // a cut sequence is not UTF-8
}

TEST_F(Page1, StructureCodeDescriptions) {
    CodeLines L{};
    rt::int32 n = 0;
    STRSTR("0000000000", n, L, 48);
    ASSERT_GE(n, 1);
    std::string all;
    for (int k = 1; k <= n; ++k) {
        if (k > 1) all += ' ';
        all += L(k).trimmed();
    }
    std::string expect;
    const int lists[9] = {400, 399, 405, 406, 407, 408, 409, 410, 411};
    for (int k = 0; k < 9; ++k) expect += (k ? ", " : "") + piece(lists[k], 1);
    EXPECT_EQ(all, expect);
    EXPECT_EQ(boxes(), 0);

    // An illegal character: the diagnostic box with 0 in its field, then
    // message 9029; nothing appended.
    const rt::int32 before = n;
    STRSTR("00w0000000", n, L, 48);
    EXPECT_EQ(n, before);
    ASSERT_GE(boxes(), 2);
    EXPECT_TRUE(has(box(0), " StrStr - TheCode=00w0000000")) << box(0);
    EXPECT_TRUE(has(box(0), "  Tmp2 -->  1  1  0  1")) << box(0);
    bool msg = false;
    for (int k = 1; k < boxes(); ++k) msg = msg || has(box(k), "outside 0-9 and A-V");
    EXPECT_TRUE(msg);
}

TEST_F(Page1, DescriptionsWrapOnWholePieces) {
    // Each description line holds whole pieces joined by ", "; a piece's
    // text ends by the wrap column.
    struct Case {
        const char* code;
        int kind;  // 1 structure, 2 lintel, 3 window, 4 slab, 5 interior wall
        int maxcol;
    } cases[] = {{"1214132221", 1, 48}, {"2434545321", 1, 48}, {"3055000000", 1, 48}, {"111", 2, 54},
                 {"224011", 3, 51},     {"00300", 4, 48},      {"123456", 5, 48}};
    for (const auto& c : cases) {
        CodeLines L{};
        rt::int32 n = 0;
        GETSTR(1474);
        L(1) = reqstr();
        switch (c.kind) {
            case 1: STRSTR(c.code, n, L, c.maxcol); break;
            case 2: LTLSTR(c.code, n, L); break;
            case 3: CODSTR(c.code, n, L, 12.5f, "RSI 0.400", c.maxcol); break;
            case 4: BSMST5(c.code, n, L, c.maxcol); break;
            default: BSMST7(c.code, n, L, c.maxcol); break;
        }
        ASSERT_GE(n, 1) << c.code;
        for (int k = 1; k <= n; ++k) {
            const std::string line = L(k).trimmed();
            std::string body = line;
            if (c.kind == 3) {
                if (k == n) continue;  // the value text
                EXPECT_LE(int(line.size()), c.maxcol) << c.code << ": " << line;
            } else {
                if (!body.empty() && body.back() == ',') body.pop_back();
                const auto last = body.rfind(", ");
                EXPECT_TRUE(int(body.size()) <= c.maxcol || last == std::string::npos) << c.code << ": " << line;
            }
            if (k < n) {
                EXPECT_EQ(line.back(), ',') << c.code << ": the piece moved whole: " << line;
            }
        }
    }
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Page1, LayerReport) {
    const fs::path f = t.path / "layers.txt";
    rt::OpenSpec how;
    how.file = f.string();
    how.status = rt::OpenStatus::Replace;
    how.action = rt::Action::Write;
    DEVICE.LO = 41;
    ASSERT_EQ(rt::unit_open(41, how), 0);
    CODAT1.UCODCNT = 2;
    CODAT1.NUMLAY(1) = 1;
    CODAT2.USTRCD(1) = "11ABC";
    CODAT1.UCODINT(1, 1, 1) = 5;
    CODAT1.UCODREL(1, 1, 1) = 0.0087f;
    CODAT1.UCODREL(1, 1, 2) = 12.7f;
    CODAT2.UCODID(1, 1, 1) = "MLA11";
    CODAT1.NUMLAY(2) = 1;
    CODAT2.USTRCD(2) = "51XYZ";
    RPTLAY("11ABC");
    RPTLAY("51XYZ");
    RPTLAY("11NONE");  // no entry: nothing
    rt::unit_close(41);
    const std::vector<std::string> lines = split_lines(read_file(f));
    ASSERT_EQ(lines.size(), 10u) << read_file(f);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(rtrim(lines[1]).substr(rtrim(lines[1]).size() - 24), "- Number of Layers =   1");
    EXPECT_TRUE(has(lines[1], " Code =11ABC" + std::string(27 + 4, ' ') + "- Number")) << lines[1];
    EXPECT_EQ(lines[3].substr(0, 12), " Layer #  1 ");
    EXPECT_EQ(lines[5], " Material = MLA11   ");
    // Values from column 48 on, ten columns wide.
    EXPECT_EQ(lines[6], "  Resistivity" + std::string(34, ' ') + "  0.008700 RSI/mm");
    EXPECT_EQ(lines[7], "  Thickness" + std::string(36, ' ') + "     12.70 mm");
    EXPECT_EQ(lines[9], " Ill Typ=5<--");
}

TEST_F(Page1, ZoneSummaryRowsAndShares) {
    DEVICE.RPTFLAG(2) = 1;
    RAWDAT.NTRIES(1) = 1;
    RAWDAT.NTRIES(2) = 1;
    CALDAT.QCOMP(1) = 1000;
    CALDAT.QCOMP(2) = 3000;
    SUMMR1.ZONSUM(1, 3, 1) = 5;  // windows of orientation 3
    SUMMR1.ZONSUM(1, 3, 3) = 500;
    CALDAT.GHLANN = 0;  // no total: shares divided by 1E20
    std::string r = page();
    const std::string ceil = REPTCHC.COMPNM(1).trimmed(), wall = REPTCHC.COMPNM(2).trimmed(),
                      win = REPTCHC.COMPNM(20).trimmed();
    EXPECT_LT(at(r, "\n " + ceil), at(r, "\n " + wall));
    EXPECT_LT(at(r, "\n " + wall), at(r, "\n " + win));
    EXPECT_FALSE(has(r, "\n " + REPTCHC.COMPNM(19).trimmed() + " ")) << "no row for an orientation without windows";
    EXPECT_TRUE(has(r, "1000.000    0.0000")) << r;
    EXPECT_TRUE(has(r, "Zone 1 total")) << r;
    EXPECT_TRUE(has(r, "4500.000    0.0000")) << r;

    CALDAT.GHLANN = 2000;
    r = page();
    EXPECT_TRUE(has(r, "1000.000    0.5000")) << r;
    EXPECT_TRUE(has(r, "3000.000    1.5000")) << r;
}


// The bundled reference house, in English and in French: the page is
// written whole and the file is UTF-8 (the French texts keep their
// accents).
TEST_F(Page1, ReferenceHouseRenders) {
    for (int french : {0, 1}) {
        TempDir home;
        copy_bundled(home.path);
        ASSERT_NE(boot(home.path), 0);
        if (french) {
            DEVICE.IODFLT(6) = 1;
            PREFER();
        }
        FILNAM.HFILE1 = stored(home.path / "Reference.hdf");
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        FILNAM.HFILES(7) = stored(t.path);
        FILNAM.HFILES(1) = FILNAM.HFILE1;
        METSET(1, 'M');
        DEVICE.IODFLT(10) = 1;
        RAWDAT.RPTKND = 4;
        RAWCHR.OUTUNT() = "M";
        open();
        set_report_page(1, &REPPG1);
        REPTHC(9);
        const std::string r = close();
        EXPECT_TRUE(valid_utf8(r));
        EXPECT_TRUE(has(r, "/Reference.hdf\n")) << r;
        EXPECT_TRUE(has(r, french ? "\nsENVELOPPE DU BÂTIMENT" : "\nsBUILDING ENVELOPE")) << r;
        EXPECT_TRUE(has(r, french ? "RAPPORT DÉTAILLÉ" : "DETAILED REPORT")) << r;
        EXPECT_TRUE(has(r, french ? " S/O " : " N/A ")) << r;  // the wall's lintel column
        EXPECT_TRUE(has(r, "\nsFOUNDATIONS") || has(r, "\nsFONDATIONS")) << r;
        const char* keep = std::getenv(french ? "RUVOVAR_KEEP_REPORT_FR" : "RUVOVAR_KEEP_REPORT");
        if (keep) write_file(keep, r);
    }
}

TEST_F(Page1, NamesAreCutByCharacters) {
    EXPECT_EQ(page1::first("Fenêtres sud", 10), "Fenêtres s");
    EXPECT_EQ(page1::first("abc", 5), "abc  ");
    EXPECT_EQ(page1::first("Montréal", 6), "Montré");
}

TEST_F(Page1, FoundationLoopExposureAndPonyWalls) {
    DEVICE.RPTFLAG(5) = 1;  // the envelope block without the component tables
    BSMT96.IFNDATN(2, 1) = 2;
    BSMT96.IFNDATN(2, 2) = 1;
    BSMT96.IFNDATN(2, 11) = 1;
    BSMT96C.FNDLABEL(2, 1) = "Bsmt A";
    BSMT96.ISPECEXPOSED(2) = 2;
    BSMT96.IATTACHTO(2, 2) = 1;
    BSMT96.IATTACHTO(2, 9) = 1;
    BSMT96.IFNDATN(9, 1) = 3;
    BSMT96.IFNDATN(9, 2) = 2;  // identifier form
    BSMT96C.FNDLABEL(9, 1) = "Slab B";
    BSMT96.ISPECEXPOSED(9) = 1;
    BSMT96.RSPECEXPOSED(9, 1) = 12.5f;
    for (int i = 1; i <= 24; ++i) {
        BSMT96C.CFND5(i) = "00000";
        BSMT96C.CFND7(i) = "0000000";
        BSMT96C.CFND10(i, 1) = "0000000000";
        BSMT96C.CFND10(i, 2) = "0000000000";
        BSMT96C.CFND3(i) = "N/A";
    }
    BSMT96C.CFND3(2) = "012";
    RAWDAT.NTRIES(2) = 1;
    RAWCHR.LTLCOD(1, 1) = "012";  // the same standard lintel: described once
    RAWDAT.NTRIES(15) = 3;
    RAWDAT.LOCPONY(1) = 2;
    RAWDAT.LOCPONY(2) = 0;  // an empty slot
    RAWDAT.LOCPONY(3) = 9;
    RAWCHR.WCFCOD(15, 2) = "1234567890";
    RAWCHR.LTLCOD(3, 2) = "N/A";
    RAWCHR.LTLCOD(3, 9) = "034";  // the lintel of the pony wall after the gap
    const std::string r = page("p");
    EXPECT_EQ(boxes(), 0) << last_box();
    const std::vector<std::string> l = split_lines(r);
    std::size_t h = 0;
    while (h < l.size() && rtrim(l[h]) != "sFOUNDATIONS") ++h;
    ASSERT_LT(h + 2, l.size()) << r;
    EXPECT_EQ(l[h + 1], " ");  // the first foundation's record holds a blank
    EXPECT_EQ(l[h + 2].substr(0, 9), " Bsmt A -");
    EXPECT_TRUE(has(r, "\np\n Slab B - ")) << "the second foundation's record holds PG";
    EXPECT_TRUE(has(r, "Attachments of Bsmt A:")) << r;
    EXPECT_TRUE(has(r, "    this foundation")) << r;
    EXPECT_TRUE(has(r, "    Slab B")) << r;
    EXPECT_TRUE(has(r, "Exposure of Slab B:\n     exposed perimeter    12.50 m \n")) << r;
    EXPECT_TRUE(has(r, "\np  Configuration: ")) << "text 2142 for the identifier form";
    // The pony wall of the empty slot: its code cleared; the empty slot is
    // skipped and the lintel after it listed.
    EXPECT_EQ(RAWCHR.WCFCOD(15, 2).trimmed(), "0000000000");
    EXPECT_FALSE(has(r, "Error @Lintels in Pony walls")) << r;
    EXPECT_TRUE(has(r, "\n 034   ")) << r;
    // One lintel code line for the wall and the foundation.
    const std::size_t first012 = at(r, "\n 012   ");
    EXPECT_EQ(r.find("\n 012   ", first012 + 1), std::string::npos) << r;
}

// A walkout's typed exposed areas are echoed as the calculation uses them:
// an area typed larger than its wall is the whole wall (99.68 m2 typed on a
// 76.28 m2 above-grade wall, 5 m2 on a 3 m2 pony wall), a negative one 0,
// one within its wall as typed.
TEST_F(Page1, WalkoutExposedAreasAreThoseTheCalculationUses) {
    DEVICE.RPTFLAG(5) = 1;
    BSMT96.IFNDATN(1, 1) = 7;
    BSMT96.IFNDATN(1, 2) = 1;
    BSMT96.IFNDATN(1, 4) = 3;  // with a pony wall: its area is echoed too
    BSMT96C.FNDLABEL(1, 1) = "Walk W";
    BSMT96.ISPECEXPOSED(1) = 1;
    BSMT96.RFNDATN(1, 33) = 76.28f, BSMT96.RFNDATN(1, 34) = 40.0f, BSMT96.RFNDATN(1, 35) = 3.0f;
    struct Case {
        float above, below, pony;
        const char* areas;
        const char* further;
    };
    const Case cases[] = {
        {99.68f, 10.0f, 5.0f, "areas    76.28 m2 ,    10.00 m2", "further area     3.00 m2"},
        {20.0f, -4.0f, 1.5f, "areas    20.00 m2 ,     0.00 m2", "further area     1.50 m2"},
    };
    for (const Case& c : cases) {
        BSMT96.RSPECEXPOSED(1, 1) = 12.5f;
        BSMT96.RSPECEXPOSED(1, 2) = c.above, BSMT96.RSPECEXPOSED(1, 3) = c.below, BSMT96.RSPECEXPOSED(1, 4) = c.pony;
        const std::string r = page();
        EXPECT_TRUE(has(r, "Exposure of Walk W:\n     exposed perimeter    12.50 m    " + std::string(c.areas))) << r;
        EXPECT_TRUE(has(r, c.further)) << r;
    }
}

// The year built the text report and the technical reports give: the
// period a code of 2 or more names, else the year when the house gives one
// (whatever the code), else nothing.
TEST_F(Page1, YearBuiltIsThePeriodOrTheYearGiven) {
    struct Case {
        int code, year;
        page1::YearBuilt kind;
    };
    const Case cases[] = {{0, 1990, page1::kYearGiven},  {1, 1990, page1::kYearGiven}, {1, 0, page1::kYearNotGiven},
                          {0, 0, page1::kYearNotGiven},  {2, 0, page1::kYearPeriod},   {7, 1975, page1::kYearPeriod},
                          {-1, 1990, page1::kYearGiven}, {0, -5, page1::kYearNotGiven}};
    for (const Case& c : cases) EXPECT_EQ(page1::year_built_kind(c.code, c.year), c.kind) << c.code << " " << c.year;
}

TEST_F(Page1, WindowCodesListedOncePerName) {
    DEVICE.RPTFLAG(4) = 1;
    RAWDAT.NTRIES(18) = 2;
    RAWDAT.NTRIES(20) = 1;
    RAWCHR.WINCDE(1, 1) = "234004";
    RAWCHR.WINDOWNAME(1, 2, 1) = "Double low-e";
    RAWCHR.WINCDE(1, 2) = "224004";  // the same name, another code: not listed
    RAWCHR.WINDOWNAME(1, 2, 2) = "Double low-e";
    RAWCHR.WINCDE(3, 1) = "234004";  // the same code, another name: listed again
    RAWCHR.WINDOWNAME(3, 2, 1) = "Other name";
    for (int o : {1, 3})
        for (int i = 1; i <= 2; ++i) RAWCHR.CMPLOC(o, i) = "M1";
    const std::string r = page("p");
    EXPECT_EQ(boxes(), 0) << last_box();
    EXPECT_TRUE(has(r, "\n Double low-e     234004  ")) << r;
    EXPECT_TRUE(has(r, "\n Other name       234004  ")) << r;
    EXPECT_FALSE(has(r, "224004  ")) << r;
    EXPECT_TRUE(has(r, "Window air leakage")) << r;
    // The orientation lines of table 1: only the first carries a blank.
    EXPECT_TRUE(has(r, "\n\n " + page1::first(REPTCHC.COMPNM(18).view(), 10) + "\n")) << r;
    EXPECT_TRUE(has(r, "\n\np" + page1::first(REPTCHC.COMPNM(20).view(), 10) + "\n")) << r;
}

TEST_F(Page1, EveryLineIsUtf8) {
    DEVICE.RPTFLAG(3) = 1;
    RAWDAT.NTRIES(1) = 2;
    std::string accents = "a";
    for (int k = 0; k < 15; ++k) accents += "é";  // 31 bytes, 16 characters: the A20 field holds it whole
    RAWCHR.AGNAME(1, 1, 1) = accents;
    RAWCHR.AGNAME(1, 1, 2) = "Plafond cath\xe9" "drale";  // Windows-1252
    const std::string r = page();
    EXPECT_TRUE(valid_utf8(r)) << r;
    EXPECT_TRUE(has(r, "\n " + accents + "     Attic/gable")) << r;  // in the column of the line below
    EXPECT_TRUE(has(r, "\n Plafond cathédrale   Attic/gable")) << r;
}

TEST_F(Page1, ColourListCarriesTheAbsorptanceInColumns15To20) {
    for (int french : {0, 1}) {
        if (french) {
            TempDir home;
            copy_bundled(home.path);
            ASSERT_NE(boot(home.path), 0);
            DEVICE.IODFLT(6) = 1;
            PREFER();
        }
        const float expect[12] = {0, 0, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f, 0.40f, 0.15f};
        for (int k = 2; k <= 11; ++k) {
            rt::FText<64> t;
            rt::int32 it = k;
            GETTGL(88, it, rt::TextRef(t));
            rt::real4 v = -1;
            ASSERT_TRUE(read_fixed_number(t.view(), 15, 20, v)) << t.trimmed();
            EXPECT_FLOAT_EQ(v, expect[k]) << french << " " << k;
        }
    }
}

TEST_F(Page1, BuildingAssembliesByGroup) {
    DEVICE.RPTFLAG(20) = 1;
    DEVICE.RPTFLAG(5) = 1;  // the envelope block, of which the assemblies are part
    RAWDAT.GENDES(61) = 1;
    RAWDAT.GENDES(13) = 1;
    RAWDAT.NTRIES(2) = 2;
    RAWCHR.WCFCOD(2, 1) = "1000000000";
    RAWCHR.AGNAME(2, 1, 1) = "Wall A";
    RAWCHR.WCFCOD(2, 2) = "0000000000";  // no code: no row
    RAWCHR.AGNAME(2, 1, 2) = "Wall B";
    SUMMR1.BLDASS(1, 2, 1) = 2;
    SUMMR1.BLDASS(2, 2, 1) = 3;
    CALDAT.ELRVAL(2, 1) = 2.5f;
    for (int i = 1; i <= 24; ++i) BSMT96C.CFND10(i, 1) = BSMT96C.CFND10(i, 2) = "0000000000";
    BSMT96.IFNDATN(1, 1) = 4;  // a crawl space: groups 5 and 6
    BSMT96C.FNDLABEL(1, 1) = "Crawl";
    BSMT96C.CFND10(1, 1) = "1000000000";
    BSMT96C.CFND10(1, 2) = "4000000000";
    SUMMR1.BLDASS(1, 5, 1) = 1;
    SUMMR1.BLDASS(1, 7, 1) = 1.5f;
    BSMT96.RFNDATN(1, 15) = 0.9f;
    BSMT96.RFNDATN(1, 16) = 1.2f;
    std::string r = page("p");
    EXPECT_TRUE(has(r, "\nsBUILDING ASSEMBLIES")) << r;
    rt::FText<64> g;
    auto group = [&](int k) {
        rt::int32 it = k;
        GETTGL(520, it, rt::TextRef(g));
        return g.trimmed();
    };
    EXPECT_TRUE(has(r, "\n\n  " + group(2) + "\n")) << "the first heading carries a blank";
    EXPECT_TRUE(has(r, "\n\np " + group(5) + "\n")) << r;
    EXPECT_TRUE(has(r, "\n\np " + group(6) + "\n")) << r;
    EXPECT_FALSE(has(r, group(4))) << r;
    EXPECT_FALSE(has(r, "Wall B")) << r;
    EXPECT_TRUE(has(r, "     2.000     3.000     2.500")) << r;
    EXPECT_TRUE(has(r, "     1.000     0.000     0.900")) << r;
    EXPECT_TRUE(has(r, "     1.500     0.000     1.200")) << r;

    // Imperial: the two layer resistances in R, the third as stored.
    JUSTIFYDLG.IU = 2;
    RAWCHR.OUTUNT() = "I";
    r = page("p");
    EXPECT_TRUE(has(r, "    11.357    17.035     2.500")) << r;
}

TEST_F(Page1, UserCodesInUseAreListedInCodeOrder) {
    DEVICE.RPTFLAG(3) = 1;
    CODAT1.UCODCNT = 3;
    CODAT2.USTRCD(1) = "11AAA";
    CODAT2.USTRCD(2) = "11BBB";
    CODAT2.USTRCD(3) = "21CCC";
    CODAT2.UCODSTR(1) = "first";
    CODAT2.UCODSTR(3) = "third";
    RAWDAT.NTRIES(1) = 1;
    RAWCHR.WCFCOD(1, 1) = "21CCC";
    RAWDAT.NTRIES(2) = 1;
    RAWCHR.WCFCOD(2, 1) = "11AAA";
    const std::string r = page();
    const std::size_t a = at(r, "\n   1  11AAA"), c = at(r, "\n   2  21CCC");
    EXPECT_LT(a, c);
    EXPECT_FALSE(has(r, "11BBB")) << r;
    EXPECT_FALSE(has(r, "Report on UDC's here")) << "no layer details without Layer.Qor";
    EXPECT_EQ(boxes(), 0) << last_box();
}

TEST_F(Page1, WindowsOnlyLeaveOutTheOpaqueEnvelopeAndFoundations) {
    DEVICE.RPTFLAG(4) = 1;
    RAWDAT.NTRIES(18) = 1;
    RAWCHR.WINCDE(1, 1) = "000000";
    RAWCHR.CMPLOC(1, 1) = "M1";
    RAWDAT.NTRIES(2) = 1;
    BSMT96.IFNDATN(1, 1) = 2;
    const std::string r = page();
    EXPECT_TRUE(has(r, "WINDOWS: placement")) << r;
    EXPECT_FALSE(has(r, "Window codes")) << "no window with a code";
    EXPECT_FALSE(has(r, "BUILDING ENVELOPE")) << r;
    EXPECT_FALSE(has(r, "FOUNDATIONS")) << r;

    // No switch of the envelope and no window: nothing of the envelope.
    DEVICE.RPTFLAG(4) = 0;
    RAWDAT.NTRIES(18) = 0;
    DEVICE.RPTFLAG(2) = 1;
    const std::string z = page();
    EXPECT_FALSE(has(z, "WINDOWS")) << z;
    EXPECT_TRUE(has(z, "HEAT LOSS BY ZONE")) << z;
}

TEST_F(Page1, AtticLinesAndLayerDetails) {
    DEVICE.RPTFLAG(3) = 1;
    RAWDAT.ATTINT(1) = 0;  // no attic-type ceiling: no gable-end line
    RAWDAT.ATTINT(2) = 1;
    RAWDAT.ATTREL(4) = 80;
    RAWDAT.ATTREL(8) = 40;
    RAWDAT.ATTREL(9) = 0.5f;
    RAWDAT.NTRIES(2) = 1;
    RAWCHR.WCFCOD(2, 1) = "1000000000";
    RAWCHR.AGNAME(2, 2, 1) = "Std wall";
    std::string r = page("p");
    EXPECT_TRUE(has(r, "\npATTIC\n Sloped roof:    80.00 m2")) << r;
    EXPECT_FALSE(has(r, "Gable ends")) << r;
    EXPECT_TRUE(has(r, "Attic volume:     40.0 m3   air changes  0.50")) << r;
    EXPECT_FALSE(has(r, "Layer Details")) << r;

    // With the flag file the wall code's layers follow its list.
    write_file(t.path / "Layer.Qor", "\n");
    r = page("p");
    EXPECT_TRUE(has(r, "\n\n\ns  *** Wall Code Layer Details demo Jan/2001 ***\n")) << r;
    EXPECT_TRUE(has(r, " Code =1000000000")) << r;

    // No attic ceiling of either kind: nothing of the attic.
    RAWDAT.ATTINT(2) = 0;
    EXPECT_FALSE(has(page("p"), "ATTIC"));
}

TEST_F(Page1, BasementZoneSplitsTheWallLossByConductance) {
    DEVICE.RPTFLAG(2) = 1;
    CALDAT.HtdBsm = 1;
    for (int c : {10, 14, 15}) RAWDAT.NTRIES(c) = 1;
    CALDAT.ARNET(10) = 10;
    CALDAT.ARNET(14) = 5;
    CALDAT.ARNET(15) = 5;
    CALDAT.RVALUE(10) = 0;  // below 0.01: 0.346, kept in the results
    CALDAT.RVALUE(14) = 1;
    CALDAT.RVALUE(15) = 2;
    CALDAT.QCOMP(10) = 1000;
    CALDAT.GHLANN = 1000;
    const std::string r = page();
    EXPECT_FLOAT_EQ(CALDAT.RVALUE(10), 0.346f);
    // U = 10/0.346, 5/1, 5/2; the shares of 1000 in proportion.
    const std::vector<std::string> l = split_lines(r);
    auto row_of = [&](const std::string& name) {
        for (const auto& s : l)
            if (s.rfind(" " + name, 0) == 0) return s;
        return std::string();
    };
    EXPECT_TRUE(has(row_of(page1::first(REPTCHC.COMPNM(14).trimmed(), 40).substr(0, 5)), "137.3")) << r;
    EXPECT_TRUE(has(r, "   793.96")) << r;
    EXPECT_TRUE(has(r, "    68.67") || has(r, "    68.68")) << r;
    EXPECT_TRUE(has(r, " Zone 2 total")) << r;
    EXPECT_TRUE(has(r, "  1000.000    1.0000")) << "the zone total and its share";
}

// A basement whose rim joists (7.2 m2, RSI 3: 2.4 W/K) sit on walls the
// basement model gives 12 W/K (its Sag); the walls' entered resistance
// (21.6 m2 at RSI 0.5) is not what they lost through.  1000 MJ shared
// 12 : 2.4: 833.33 and 166.67 (the entered resistance would give the rim
// joists 52.63).
TEST_F(Page1, BasementRimJoistsTakeTheirShareByTheirOwnResistance) {
    DEVICE.RPTFLAG(2) = 1;
    CALDAT.HtdBsm = 1;
    auto& F = BSMT96;
    F.IFNDATN(1, 1) = 2;
    F.RFNDATN(1, 10) = 12.0f;
    F.RFNDATN(1, 33) = 21.6f;
    F.RFNDATN(1, 54) = 21.6f;
    RAWDAT.NTRIES(10) = RAWDAT.NTRIES(14) = 1;
    RAWDAT.LOCBSMHEADER(1) = 1;
    CALDAT.ELAREA(14, 1) = 7.2f;
    CALDAT.ELRVAL(14, 1) = 3.0f;
    CALDAT.ARNET(10) = 21.6f;
    CALDAT.RVALUE(10) = 0.5f;
    CALDAT.AREA(14) = CALDAT.ARNET(14) = 7.2f;
    CALDAT.RVALUE(14) = 3.0f;
    CALDAT.QCOMP(10) = 1000;
    CALDAT.GHLANN = 1000;
    const std::string r = page();
    EXPECT_TRUE(has(r, "   833.33")) << r;
    EXPECT_TRUE(has(r, "   166.66") || has(r, "   166.67")) << r;
    EXPECT_TRUE(has(r, "  1000.000    1.0000")) << "the total is kept";
}

// The basement's yes/no line says "Yes" only for the value the
// calculation takes as yes (1); 0 and 2 are "No".
TEST_F(Page1, BasementYesNoLineShowsWhatTheCalculationUses) {
    DEVICE.RPTFLAG(1) = 1;
    CALDAT.HtdBsm = 1;
    const struct {
        int heated, cooled, main;
        const char* line;
    } cases[] = {
        {1, 0, 2, "own set point Yes   cooled No    heated by the main system No "},
        {0, 1, 1, "own set point No    cooled Yes   heated by the main system Yes"},
        {2, 2, 0, "own set point No    cooled No    heated by the main system No "},
    };
    for (const auto& c : cases) {
        RAWDAT.GENDES(18) = rt::int16(c.heated);
        RAWDAT.GENDES(19) = rt::int16(c.cooled);
        RAWDAT.GENDES(22) = rt::int16(c.main);
        const std::string r = page();
        EXPECT_TRUE(has(r, c.line)) << r;
    }
    // The cooling set point names the basement only when it is cooled (1).
    RAWCHR.AIRCON() = "Y";
    RAWDAT.GENDES(19) = 0;
    EXPECT_FALSE(has(page(), "basement cooled"));
    RAWDAT.GENDES(19) = 1;
    EXPECT_TRUE(has(page(), "basement cooled"));
}

TEST_F(Page1, DescriberStopsAtTheEndOfTheLineTable) {
    CodeLines L{};
    rt::int32 n = 0;
    STRSTR("1214132221", n, L, 48);  // starts the series
    ASSERT_GE(n, 2);
    n = 479;
    STRSTR("1214132221", n, L, 48);
    EXPECT_EQ(n, 480);  // one more line, then the table is full
    bool full = false;
    for (int k = 0; k < boxes(); ++k) full = full || has(box(k), "table is full");
    EXPECT_TRUE(full);
    const int shown = boxes();
    STRSTR("1214132221", n, L, 48);  // a call with the table full adds nothing
    EXPECT_EQ(n, 480);
    EXPECT_GT(boxes(), shown);
}

TEST_F(Page1, WindowValueTextMovedToANewLineLosesItsFirstCharacter) {
    CodeLines L{};
    rt::int32 n = 0;
    L(1) = "('#',F4.1,A)";  // the value format: a mark, the rating and the text
    CODSTR("200000", n, L, 1.5f, "VALUE", 64);
    ASSERT_GE(n, 1);
    const std::string last = L(n).trimmed();
    EXPECT_EQ(last.substr(last.size() - 12), ", # 1.5VALUE") << last;
    rt::int32 m = 0;
    L(1) = "('#',F4.1,A)";
    const std::string x(40, 'x');
    CODSTR("200000", m, L, 1.5f, x, 51);
    EXPECT_EQ(L(m).trimmed(), " 1.5" + x) << "moved: the mark is lost";
    EXPECT_EQ(L(m - 1).trimmed().back(), ',');
    EXPECT_EQ(boxes(), 0);
}

// The date of entry in year-month-day order (blank when never entered), the
// ceiling type by the house's codes and the absorptance the calculation
// takes for a colour selector.
TEST_F(Page1, EntryDateCeilingTypeAndAbsorptance) {
    EXPECT_EQ(page1::entry_date(2009, 3, 1), "2009-03-01");
    EXPECT_EQ(page1::entry_date(0, 0, 0), " ");
    EXPECT_EQ(page1::entry_date(2009, 13, 1), " ");
    const std::pair<int, const char*> ceilings[] = {{2, "Attic/gable"}, {3, "Attic/hip"}, {4, "Cathedral"},
                                                    {5, "Flat"},        {6, "Scissor"}};
    for (const auto& c : ceilings) {
        rt::FText<64> t;
        rt::int32 k = page1::ceiling_type_item(c.first);
        GETTGL(468, k, rt::TextRef(t));
        EXPECT_EQ(std::string(t.trimmed()), c.second) << c.first;
    }
    // List 88: item 4 light grey 0.45, item 10 typical 0.40; selector 1 is
    // the typed value when it lies in 0..1, item 10 otherwise.
    EXPECT_FLOAT_EQ(page1::solar_absorptance(4, 0.9f), 0.45f);
    EXPECT_FLOAT_EQ(page1::solar_absorptance(10, 0.9f), 0.40f);
    EXPECT_FLOAT_EQ(page1::solar_absorptance(1, 0.33f), 0.33f);
    EXPECT_FLOAT_EQ(page1::solar_absorptance(1, 1.5f), 0.40f);
    EXPECT_FLOAT_EQ(page1::solar_absorptance(0, 0.9f), 0.40f);
    EXPECT_EQ(page1::colour_item(12, 0), 10);
}
