// Template reports: template grammar, filling, result codes, assembling and
// writing the report file.
#include "test_common.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "docview/trace.h"
#include "html_test.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLScramble.h"

using htmltest::read_file;
using htmltest::TempDir;
using htmltest::write_file;

namespace {

const std::string kBreak =
    "<p style=\"page-break-after:always;font-size:0pt;margin-bottom:0pt;margin-top:0pt\">&nbsp;</p>";

// A report over a template written into a scratch folder.
struct Report {
    TempDir dir;
    CHTMLReport r;
    explicit Report(const std::string& tmpl) {
        write_file(dir / "t.htm", tmpl);
        EXPECT_EQ(r.SelectTemplate((dir / "t.htm").c_str(), -1), 1);
    }
    std::string generate(int first = 0, int last = -1) {
        std::string path = r.GenerateReport((dir / "out.htm").c_str(), first, last);
        EXPECT_EQ(path, (dir.path / "out.htm").string());
        return read_file(dir / "out.htm");
    }
    // One page with one copy of block `name`; its text.
    std::string one(const std::string& name, const std::string& key = "", const std::string& value = "") {
        r.AddPage();
        long b = r.AddBlock(name.c_str(), r.GetNumPages() - 1);
        if (!key.empty()) {
            EXPECT_EQ(r.AddData(key.c_str(), value.c_str(), b, r.GetNumPages() - 1), 0);
        }
        return r.GetHTML(r.GetNumPages() - 1, r.GetNumPages() - 1);
    }
};

const std::string kMain = "<!--TemplateBlock:Main-->A[:k:def:]B<!--EndTemplateBlock-->";

}  // namespace

TEST(HtmlTemplate, KeyShowsDefaultThenValueThenDefaultOnRequest) {
    Report t(kMain);
    EXPECT_EQ(t.r.AddPage(), 0);
    EXPECT_EQ(t.r.AddBlock("Main", 0), 0);
    EXPECT_EQ(t.generate(), "AdefB");  // no byte-order mark, no line end
    EXPECT_EQ(t.r.AddData("k", "x", 0, 0), 0);
    EXPECT_EQ(t.generate(), "AxB");
    EXPECT_EQ(t.r.AddData("k", "<UseDefaultData>", 0, 0), 0);
    EXPECT_EQ(t.generate(), "AdefB");
}

TEST(HtmlTemplate, PagesAreJoinedByPageBreaksBetweenHeaderAndFooter) {
    ASSERT_EQ(std::string(CHTMLReport::PageBreak), kBreak);
    ASSERT_EQ(kBreak.size(), 92u);
    Report t("<!--TemplateBlock:Header--><h>[:k:]<!--EndTemplateBlock-->"
             "<!--TemplateBlock:Footer--></h><!--Table:T-->x<!--EndTable--><!--EndTemplateBlock-->"
             "<!--TemplateBlock:P-->p[:n:]<!--EndTemplateBlock-->");
    t.r.AddHeader("Header");
    t.r.AddFooter("Footer");
    for (int i = 0; i < 3; ++i) {
        long p = t.r.AddPage();
        long b = t.r.AddBlock("P", p);
        t.r.AddData("n", std::to_string(i).c_str(), b, p);
    }
    // Keys and tables of header and footer stay as they are in the template.
    const std::string head = "<h>[:k:]", foot = "</h><!--Table:T-->x<!--EndTable-->";
    EXPECT_EQ(t.generate(), head + "p0" + kBreak + "p1" + kBreak + "p2" + foot);
    EXPECT_EQ(t.generate(1, 1), head + "p1" + foot);
    EXPECT_EQ(t.generate(2, -1), head + "p2" + foot);
    // A range past the last page, or reversed, keeps the text assembled last.
    EXPECT_EQ(t.generate(1, 3), head + "p2" + foot);
    EXPECT_EQ(t.generate(2, 1), head + "p2" + foot);
    EXPECT_EQ(t.r.GetHTML(0, 0), head + "p0" + foot);
}

TEST(HtmlTemplate, ResultCodes) {
    Report t("<!--TemplateBlock:B-->[:k:]<!--Table:T--><!--TableRow:R-->[:a:][:b:]<!--EndTableRow-->"
             "<!--EndTable--><!--EndTemplateBlock-->");
    long p = t.r.AddPage();
    long b = t.r.AddBlock("B", p);
    ASSERT_EQ(b, 0);
    EXPECT_EQ(t.r.AddBlock("B", 1), -106);
    EXPECT_EQ(t.r.AddBlock("B", -1), -106);
    struct Case {
        const char* what;
        long got, want;
    } cases[] = {
        {"data bad page", t.r.AddData("k", "v", 0, 1), -106},
        {"data bad block", t.r.AddData("k", "v", 1, 0), -101},
        {"data unknown key", t.r.AddData("zz", "v", 0, 0), -102},
        {"row bad page", t.r.AddTableRow("T", "R", 0, 5), -106},
        {"row bad block", t.r.AddTableRow("T", "R", 3, 0), -101},
        {"row unknown table", t.r.AddTableRow("U", "R", 0, 0), -103},
        {"row unknown template", t.r.AddTableRow("T", "S", 0, 0), -104},
        {"row added", t.r.AddTableRow("T", "R", 0, 0), 0},
        {"second row", t.r.AddTableRow("T", "R", 0, 0), 1},
        {"cell bad page", t.r.AddTableData("T", 0, "a", "v", 0, 2), -106},
        {"cell bad block", t.r.AddTableData("T", 0, "a", "v", 4, 0), -102},
        {"cell unknown table", t.r.AddTableData("U", 0, "a", "v", 0, 0), -102},
        {"cell bad row", t.r.AddTableData("T", 2, "a", "v", 0, 0), -102},
        {"cell unknown key", t.r.AddTableData("T", 0, "c", "v", 0, 0), -102},
        {"cell filled", t.r.AddTableData("T", 0, "a", "A0", 0, 0), 0},
        {"column bad", t.r.AddTableDataByIndex("T", 1, 2, "v", 0, 0), -102},
        {"column bad page", t.r.AddTableDataByIndex("T", 1, 1, "v", 0, 9), -106},
        {"column filled", t.r.AddTableDataByIndex("T", 1, 1, "B1", 0, 0), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(t.generate(), "A0B1");
}

TEST(HtmlTemplate, RowValuesFillCellsInOrderAndTooManyAddNoRow) {
    Report t("<!--TemplateBlock:B--><table><!--Table: T -->H<!--TableRow: R -->|[:a:A:][:b:B:]"
             "<!--EndTableRow-->ignored<!--TableRow:Two-->2<!--EndTableRow-->T<!--EndTable--></table>"
             "<!--EndTemplateBlock-->");
    long p = t.r.AddPage();
    long b = t.r.AddBlock("B", p);
    std::vector<std::string> three{"1", "2", "3"}, one{"x"}, two{"y", "<UseDefaultData>"};
    EXPECT_EQ(t.r.AddTableRow("T", "R", &three, b, p), -102);
    EXPECT_EQ(t.r.GetHTML(0, -1), "<table>HT</table>");
    EXPECT_EQ(t.r.AddTableRow("T", "R", &one, b, p), 0);
    EXPECT_EQ(t.r.AddTableRow("T", "Two", b, p), 1);
    EXPECT_EQ(t.r.AddTableRow("T", "R", &two, b, p), 2);
    EXPECT_EQ(t.r.GetHTML(0, -1), "<table>H|xB2|yBT</table>");
}

TEST(HtmlTemplate, KeyTextsSplitAtTheFirstColonAfterTheFirstCharacter) {
    struct Case {
        const char* key;    // the text between "[:" and ":]"
        const char* fill;   // name filled with "V"
        long result;        // of AddData
        const char* shown;  // the block's text afterwards
    } cases[] = {
        {"  name  ", "name", 0, "V"},
        {"name :d", "name", -102, "d"},   // the blank stays in the name
        {"name :d", "name ", 0, "V"},
        {"n:a b:c", "n", -102 + 102, "V"},
        {"n: a b ", "zz", -102, " a b"},  // the default keeps inner blanks
        {":x", ":x", 0, "V"},             // a colon first is part of the name
        {"", "", 0, "V"},
    };
    for (const auto& c : cases) {
        Report t(std::string("<!--TemplateBlock:B-->[:") + c.key + ":]<!--EndTemplateBlock-->");
        t.r.AddPage();
        t.r.AddBlock("B", 0);
        EXPECT_EQ(t.r.AddData(c.fill, "V", 0, 0), c.result) << c.key;
        EXPECT_EQ(t.r.GetHTML(0, 0), c.shown) << c.key;
    }
}

TEST(HtmlTemplate, RepeatedKeysAndStrayMarkers) {
    Report t("<!--TemplateBlock:Twice-->[:k:first:]-[:k:second:]<!--EndTemplateBlock-->"
             "<!--TemplateBlock:Stray-->a:]b[:k:]c<!--Table:T-->t<!--EndTable-->[:m:d:]<!--EndTemplateBlock-->"
             "<!--TemplateBlock:Open-->x[:y<!--EndTemplateBlock-->"
             "<!--TemplateBlock:NoName<!--EndTemplateBlock-->");
    EXPECT_EQ(t.one("Twice"), "first-first");
    EXPECT_EQ(t.one("Twice", "k", "v"), "v-v");
    // The stray ":]" stops keys up to the table; keys after it are found.
    EXPECT_EQ(t.one("Stray"), "a:]b[:k:]ctd");
    EXPECT_EQ(t.r.AddData("k", "v", 0, t.r.GetNumPages() - 1), -102);
    EXPECT_EQ(t.one("Stray", "m", "M"), "a:]b[:k:]ctM");
    EXPECT_EQ(t.one("Open"), "x[:y");
    // A name never closed by "-->" is empty and its text loses two characters.
    EXPECT_EQ(t.one(""), "Name");
}

TEST(HtmlTemplate, BlocksOutsideTextAndReplacement) {
    Report t("junk<!--TemplateBlock: A -->one<!--EndTemplateBlock-->more junk"
             "<!--TemplateBlock:A-->two<!--EndTemplateBlock--><!--EndTemplateBlock-->"
             "<!--TemplateBlock:Lost-->no end");
    EXPECT_EQ(t.one("A"), "two");
    EXPECT_EQ(t.one("Lost"), "");     // a missing block is an empty block
    EXPECT_EQ(t.one("Missing"), "");
    // Copies are independent of each other.
    Report u(kMain);
    u.r.AddPage();
    u.r.AddBlock("Main", 0);
    u.r.AddBlock("Main", 0);
    u.r.AddData("k", "1", 1, 0);
    EXPECT_EQ(u.r.GetHTML(0, 0), "AdefBA1B");
}

TEST(HtmlTemplate, TableWithoutRowTemplateShowsItsTextOnce) {
    Report t("<!--TemplateBlock:B--><!--Table:T-->body[:k:d:]<!--EndTable--><!--EndTemplateBlock-->");
    EXPECT_EQ(t.one("B"), "body[:k:d:]");
    EXPECT_EQ(t.r.AddTableRow("T", "R", 0, 0), -104);
}

TEST(HtmlTemplate, TemplateReadingStopsAtNulAndMergesFiles) {
    TempDir dir;
    write_file(dir / "a.htm", std::string("<!--TemplateBlock:A-->a<!--EndTemplateBlock-->\0"
                                          "<!--TemplateBlock:B-->b<!--EndTemplateBlock-->",
                                          94));
    write_file(dir / "b.htm", "<!--TemplateBlock:C-->c<!--EndTemplateBlock-->");
    CHTMLReport r;
    ASSERT_EQ(r.SelectTemplate((dir / "a.htm").c_str(), -1), 1);
    ASSERT_EQ(r.AddTemplate((dir / "b.htm").c_str(), -1), 1);
    r.AddPage();
    for (const char* n : {"A", "B", "C"}) r.AddBlock(n, 0);
    EXPECT_EQ(r.GetHTML(0, -1), "ac");
    // Selecting again drops the blocks and the pages.
    ASSERT_EQ(r.SelectTemplate((dir / "b.htm").c_str(), -1), 1);
    EXPECT_EQ(r.GetNumPages(), 0);
    r.AddPage();
    r.AddBlock("A", 0);
    r.AddBlock("C", 0);
    EXPECT_EQ(r.GetHTML(0, -1), "c");
}

// A template is parsed once per contents: the same file again reuses the
// parse, a file changed in place (same size, same name, same time within
// the second) is read and parsed again, and two templates of the same
// contents under two names give the same blocks.
TEST(HtmlTemplate, ParsesAreReusedOnlyForTheSameContents) {
    reset_report_template_cache();
    TempDir dir;
    auto page = [&](const std::string& file) {
        CHTMLReport r;
        EXPECT_EQ(r.SelectTemplate((dir / file).c_str(), -1), 1);
        r.AddPage();
        r.AddBlock("Main", 0);
        r.AddBlock("Tail", 0);
        return r.GetHTML(0, -1);
    };
    write_file(dir / "t.htm", "<!--TemplateBlock:Main-->one<!--EndTemplateBlock--><!--TemplateBlock:Tail-->1"
                              "<!--EndTemplateBlock-->");
    EXPECT_EQ(page("t.htm"), "one1");
    EXPECT_EQ(page("t.htm"), "one1");
    write_file(dir / "t.htm", "<!--TemplateBlock:Main-->two<!--EndTemplateBlock--><!--TemplateBlock:Tail-->2"
                              "<!--EndTemplateBlock-->");
    EXPECT_EQ(page("t.htm"), "two2");
    // A later block of a name replaces the earlier one, parsed or reused.
    write_file(dir / "d.htm", "<!--TemplateBlock:Main-->a<!--EndTemplateBlock--><!--TemplateBlock:Main-->b"
                              "<!--EndTemplateBlock--><!--TemplateBlock:Tail-->c<!--EndTemplateBlock-->");
    EXPECT_EQ(page("d.htm"), "bc");
    EXPECT_EQ(page("d.htm"), "bc");
    // Blocks added from a second template to a reused parse are the
    // report's own: the next report of the first template has none of them.
    {
        write_file(dir / "extra.htm", "<!--TemplateBlock:Tail-->x<!--EndTemplateBlock-->");
        CHTMLReport r;
        ASSERT_EQ(r.SelectTemplate((dir / "d.htm").c_str(), -1), 1);
        ASSERT_EQ(r.AddTemplate((dir / "extra.htm").c_str(), -1), 1);
        r.AddPage();
        r.AddBlock("Main", 0);
        r.AddBlock("Tail", 0);
        EXPECT_EQ(r.GetHTML(0, -1), "bx");
    }
    EXPECT_EQ(page("d.htm"), "bc");
    reset_report_template_cache();
    EXPECT_EQ(page("t.htm"), "two2");
}

TEST(HtmlTemplate, FileFailuresAreTracedAndLoseNothing) {
    TempDir dir;
    dv::ScopedTraceCapture trace;
    CHTMLReport r;
    const std::string missing = dir / "none.htm";
    EXPECT_EQ(r.SelectTemplate(missing.c_str(), -1), 0);
    EXPECT_EQ(trace.text, "Can't open file " + missing + ", error = 2\n");

    // No pages: the report file is empty.
    write_file(dir / "t.htm", kMain);
    ASSERT_EQ(r.SelectTemplate((dir / "t.htm").c_str(), -1), 1);
    const std::string out = dir / "out.htm";
    EXPECT_EQ(r.GenerateReport(out.c_str(), 0, -1), out);
    EXPECT_EQ(read_file(out), "");

    // A report file that cannot be written: "" and the good file stays.
    r.AddPage();
    r.AddBlock("Main", 0);
    write_file(dir / "good.htm", "good");
    trace.text.clear();
    const std::string bad = dir / "no/such/folder/r.htm";
    EXPECT_EQ(r.GenerateReport(bad.c_str(), 0, -1), "");
    EXPECT_EQ(trace.text.rfind("Can't open file " + bad + ", error = ", 0), 0u);
    std::filesystem::permissions(dir.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(dir.path.c_str(), W_OK) != 0) {  // not when the tests run as root
        EXPECT_EQ(r.GenerateReport((dir / "good.htm").c_str(), 0, -1), "");
        EXPECT_EQ(read_file(dir / "good.htm"), "good");
    }
    std::filesystem::permissions(dir.path, std::filesystem::perms::owner_all);
    // The text of the last report stays for a template that went missing.
    EXPECT_EQ(r.GenerateReport(out.c_str(), 0, -1), out);
    EXPECT_EQ(r.SelectTemplate(missing.c_str(), -1), 0);
    EXPECT_EQ(r.GenerateReport(out.c_str(), 0, -1), out);
    EXPECT_EQ(read_file(out), "AdefB");
}

TEST(HtmlTemplate, UserTextIsEscaped) {
    Report t(kMain);
    t.r.AddPage();
    t.r.AddBlock("Main", 0);
    EXPECT_EQ(t.r.AddUserData("k", "<script>alert('x')</script> & \"Co\"", 0, 0), 0);
    EXPECT_EQ(t.r.GetHTML(0, 0), "A&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;Co&quot;B");
    // A user's text is never taken for the default request.
    t.r.AddUserData("k", "<UseDefaultData>", 0, 0);
    EXPECT_EQ(t.r.GetHTML(0, 0), "A&lt;UseDefaultData&gt;B");
}

TEST(HtmlTemplate, MarginsAndScrambledTemplates) {
    CHTMLReport r;
    EXPECT_EQ(r.PrintMarginsSet(), 0);
    EXPECT_EQ(r.GetLMargin() + r.GetRMargin() + r.GetTMargin() + r.GetBMargin(), 4.0);
    r.SetPrintMargins(0.1, 0.2, 0.3, 0.4);
    EXPECT_EQ(r.PrintMarginsSet(), 1);
    EXPECT_EQ(r.GetLMargin(), 0.1);
    EXPECT_EQ(r.GetRMargin(), 0.2);
    EXPECT_EQ(r.GetTMargin(), 0.3);
    EXPECT_EQ(r.GetBMargin(), 0.4);

    TempDir dir;
    std::string s = CHTMLScramble::Scramble(kMain, 7);
    EXPECT_EQ(s.find("TemplateBlock"), std::string::npos);
    write_file(dir / "s.htm", s);
    EXPECT_EQ(r.SelectTemplate((dir / "s.htm").c_str(), 7), 1);
    r.AddPage();
    r.AddBlock("Main", 0);
    EXPECT_EQ(r.GetHTML(0, 0), "AdefB");
    // Another index, a truncated file or a missing one read as no blocks.
    for (const std::string& f : {std::string("s.htm"), std::string("cut.htm"), std::string("none.htm")}) {
        write_file(dir / "cut.htm", s.substr(0, 3));
        EXPECT_EQ(r.SelectTemplate((dir / f).c_str(), f == "s.htm" ? 8 : 7), 1);
        r.AddPage();
        r.AddBlock("Main", 0);
        EXPECT_EQ(r.GetHTML(0, 0), "") << f;
    }
}

namespace {

// A name's control characters show as escapes in a page (a browser, a
// copy to a terminal or a printer would act on them); its letters, accents
// and markup characters as they always are.
TEST(HtmlTemplate, ControlCharactersOfANameShowAsEscapes) {
    struct Case {
        const char* given;
        const char* page;
    } cases[] = {{"Ref\x1b]0;title\x07 <b>", "Ref\\x1b]0;title\\x07 &lt;b&gt;"},
                 {"two\nlines\r\tand", "two\\nlines\\r\\tand"},
                 {"C1 \xc2\x9b" "31m, DEL \x7f", "C1 \\u009b31m, DEL \\x7f"},
                 {"Pr\xc3\xa9 \"r\xc3\xa9" "f\" n\xc2\xb0" "1", "Pr\xc3\xa9 &quot;r\xc3\xa9" "f&quot; n\xc2\xb0" "1"}};
    for (const Case& c : cases) EXPECT_EQ(HTMLEscape(c.given), c.page) << c.given;
}

}  // namespace
