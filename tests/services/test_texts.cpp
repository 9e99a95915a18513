// Numbered texts, lists, alerts and question lists, on fixture language
// files built by the generator from a small source.
#include "test_common.h"

#include "qor/numbered_format.h"
#include "rt/files.h"
#include "support.h"

using namespace qor;
using namespace svctest;

namespace {

std::string items(int from, int to) {
    std::string s;
    for (int k = from; k <= to; ++k) s += "|item " + std::to_string(k) + "\n";
    return s;
}

const std::string kFixture =
    "# fixture\n"
    "@text 100  values: an integer\n|(' Value is ',I4)\n"
    "@text 101\n|Plain text\n"
    "@text 102  values: two integers, one a record\n|(' A=',I2/' B=',I2)\n"
    "@list 200  three items: width in columns 4-6, depth in 9-12\n|A   38    89 first\n|B   38   140 second\n|C   38   184 third\n"
    "@list 300  thirty items\n" + items(1, 30) +
    "@list 400  head damaged by the test\n|only item\n"
    "@alert 36  an alert\n|Line one\n|Line two\n";

class Texts : public CoreTest {
protected:
    TempDir dir;
    void SetUp() override {
        CoreTest::SetUp();
        copy_bundled(dir.path);
        make_texts(dir.path, kFixture);
        ASSERT_NE(boot(dir.path), 0) << boot_info().message;
    }
    // Damage the head record ("ZeMnLo") of the list whose only item is `item`.
    void damage_head_before(const std::string& item) {
        const fs::path res = dir.path / "EQORres8.DAT";
        std::string b = read_file(res);
        std::string rec = item;
        rec.resize(64, ' ');
        const std::size_t at = b.find(rec);
        ASSERT_NE(at, std::string::npos);
        ASSERT_GE(at, 64u);
        b.replace(at - 64, 8, "garbage!");
        write_file(res, b);
        reset_all_blocks();
        ASSERT_NE(boot(dir.path), 0);
    }
};

TEST_F(Texts, GetstrFillsReqstrAndItsLength) {
    GETSTR(101);
    EXPECT_EQ(reqstr(), "Plain text");
    EXPECT_EQ(REPTCH.REQLEN, 10);
    EXPECT_EQ(REPTCHC.REQSTR.used(), 10);
    // A text is a run-time format of the caller's line.
    GETSTR(100);
    EXPECT_EQ(rt::fwrite(reqstr(), {42}), " Value is   42");
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Texts, UnknownTextIsReportedOnceAndTheCallerGoesOn) {
    write_file(dir.path / "ROutStr.Qor", "\n");
    ASSERT_NE(boot(dir.path), 0);
    GETSTR(4711);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(last_box(), " GetStr ? # 4711");
    EXPECT_NE(reqstr().find("4711"), std::string::npos);  // visible placeholder
    EXPECT_EQ(REPTCH.REQLEN, REPTCHC.REQSTR.used());
    // Used as a format it still writes a line.
    EXPECT_NE(rt::fwrite(reqstr(), {}).find("4711"), std::string::npos);
    reset_winmsg();
    EXPECT_NE(read_file(dir.path / "ROutStr.Txt").find(" GetStr ? # 4711"), std::string::npos);
    // Later texts come as usual.
    GETSTR(101);
    EXPECT_EQ(reqstr(), "Plain text");
}

// Loading a language reads its index and its text file, checked against
// it: a text file that is gone, cut or longer than its index says stops the
// loading with the file's name and the reason (no run goes on with blank
// texts); once loaded, the texts are those read, whatever happens to the
// file after.
TEST_F(Texts, TextFileIsReadWithItsIndexAndKept) {
    write_file(dir.path / "ROutStr.Qor", "\n");
    const std::string res = read_file(dir.path / "EQORres8.DAT");
    ASSERT_GT(res.size(), 64u * 4);
    struct Case {
        const char* what;
        std::string bytes;  // the text file ("" removed)
        const char* why;    // in the loading's message
    };
    const Case cases[] = {{"removed", "", "No such file or directory"},
                          {"cut to one record", res.substr(0, 64), "size does not match its index"},
                          {"one record longer", res + std::string(64, 'x'), "size does not match its index"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Changed after loading: the texts read stay.
        write_file(dir.path / "EQORres8.DAT", res);
        ASSERT_NE(boot(dir.path), 0) << boot_info().message;
        if (c.bytes.empty())
            fs::remove(dir.path / "EQORres8.DAT");
        else
            write_file(dir.path / "EQORres8.DAT", c.bytes);
        GETSTR(101);
        EXPECT_EQ(reqstr(), "Plain text");
        rt::int32 item = 1;
        rt::FText<64> t;
        FORSTR(1, 102, item, rt::TextRef(t.c, t.size()));
        EXPECT_EQ(boxes(), 0);
        // So before loading: the loading stops, naming the file and why.
        rt::reset_file_cache();
        EXPECT_EQ(boot(dir.path), 0);
        EXPECT_NE(boot_info().message.find("EQORres8.DAT"), std::string::npos) << boot_info().message;
        EXPECT_NE(boot_info().message.find(c.why), std::string::npos) << boot_info().message;
    }
    // The file in place again: the next loading reads it.
    write_file(dir.path / "EQORres8.DAT", res);
    ASSERT_NE(boot(dir.path), 0);
    GETSTR(101);
    EXPECT_EQ(reqstr(), "Plain text");
}

TEST_F(Texts, GettglItemsAndRangeFallback) {
    struct Case {
        rt::int32 list, item, item_after;
        const char* text;
    };
    const Case cases[] = {
        {200, 2, 2, "B   38   140 second"}, {200, 0, 1, "A   38    89 first"},  {200, 4, 1, "A   38    89 first"},
        {200, -5, 1, "A   38    89 first"}, {300, 23, 23, "item 23"},          {300, 24, 24, "item 24"},
        {300, 30, 30, "item 30"},       {300, 31, 24, "item 24"},          {300, 99, 24, "item 24"},
        {300, 0, 1, "item 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.list) + "/" + std::to_string(c.item));
        rt::int32 item = c.item;
        GETTGL(c.list, item, REPTCHC.DUM64C);
        EXPECT_EQ(item, c.item_after);
        EXPECT_EQ(REPTCHC.DUM64C.trimmed(), c.text);
    }
    // Numbers stand in fixed columns of the items.
    rt::int32 item = 3;
    GETTGL(200, item, REPTCHC.DUM64C);
    rt::int32 width = 0, depth = 0;
    EXPECT_EQ(rt::fread_from(REPTCHC.DUM64C.sub(4, 12), "(I3,2X,I4)", {width, depth}), 0);
    EXPECT_EQ(width, 38);
    EXPECT_EQ(depth, 184);
    EXPECT_EQ(boxes(), 0);
}

// A list written from the program's resource lists ("@list N from R"):
// item k is the name of key k whatever the order the page shows them in;
// two lists are taken in turn.  A key missing, a list not found, "|" lines
// of its own or no resource folder stop the generator, naming the list.
TEST_F(Texts, ListsFromThePagesListsTakeTheirNamesByKey) {
    const fs::path res = dir.path / "resources";
    fs::create_directories(res);
    const std::string pages =
        "@text 9000  a page's list, shown in another order than its keys\n|Beta;Alpha;Gamma\n"
        "@text 9001  its keys\n|2;1;3\n"
        "@text 9002  furnaces\n|Furnace one;Furnace two\n@text 9003\n|1;2\n"
        "@text 9004  boilers\n|Boiler one;Boiler two\n@text 9005\n|1;2\n"
        "@text 9006  a key left out\n|One;Three\n@text 9007\n|1;3\n"
        "@text 9008  a key given twice\n|One;Again\n@text 9009\n|1;1\n";
    write_file(res / "pages.en.txt", pages);
    auto generate = [&](const std::string& source, bool resources = true) {
        write_file(dir.path / "fixture.en.txt", source);
        const fs::path log = dir.path / "textgen.log";
        const std::string cmd = std::string("\"") + RUVOVAR_TEXTGEN + "\" \"" + dir.path.string() + "\" " +
                                (resources ? "--resources \"" + res.string() + "\" " : std::string()) + "--lang E \"" +
                                (dir.path / "fixture.en.txt").string() + "\" 2> \"" + log.string() + "\"";
        return std::pair{std::system(cmd.c_str()), read_file(log)};
    };
    const auto [status, said] = generate(kFixture + "@list 500 from 9000  by key\n@list 501 from 9002+9004  in turn\n");
    ASSERT_EQ(status, 0) << said;
    reset_all_blocks();
    ASSERT_NE(boot(dir.path), 0) << boot_info().message;
    auto item = [](int list, int k) {
        rt::int32 i = k;
        GETTGL(list, i, REPTCHC.DUM64C);
        return REPTCHC.DUM64C.trimmed();
    };
    EXPECT_EQ(item(500, 1), "Alpha");
    EXPECT_EQ(item(500, 2), "Beta");
    EXPECT_EQ(item(500, 3), "Gamma");
    EXPECT_EQ(item(501, 1), "Furnace one");
    EXPECT_EQ(item(501, 2), "Boiler one");
    EXPECT_EQ(item(501, 4), "Boiler two");
    rt::int32 count = 0;
    GETTGL(-501, count, REPTCHC.DUM64C);
    EXPECT_EQ(count, 4);

    const struct {
        std::string source;
        bool resources;
        const char* says;
    } refused[] = {
        {"@list 502 from 9006\n", true, "list 502: resource list 9006 has no key 2"},
        {"@list 503 from 9100\n", true, "list 503: resource list 9100 (names 9100, keys 9101) not found"},
        {"@list 504 from 9000\n|own item\n", true, "a list written from the resources has no '|' lines"},
        {"@list 505 from 9000\n", false, "list 505: written from the resources, and no --resources folder given"},
        {"@list 506 from 9002+9000\n", true, "list 506: resource lists 9002 and 9000 have different keys"},
        {"@list 507 from 9008\n", true, "list 507: resource list 9008: key 1 twice"},
    };
    for (const auto& r : refused) {
        const auto [st, why] = generate(r.source, r.resources);
        EXPECT_NE(st, 0) << r.source;
        EXPECT_NE(why.find(r.says), std::string::npos) << why;
    }
}

// A list written here that page lists name ("@list N pages R"): each key
// of the page's list must name the list's item of that code, whatever the
// order the page shows them in; a list in another order, a code the list
// does not have, or a key given twice stops the generator, naming both
// lists and the key.
TEST_F(Texts, PageListsOfACodeListAreCheckedKeyForKey) {
    const fs::path res = dir.path / "resources";
    fs::create_directories(res);
    write_file(res / "pages.en.txt",
               "@text 9000  shown in another order than its keys\n|Gamma;Alpha\n@text 9001\n|3;1\n"
               "@text 9002  keys from 0\n|None;Auto\n@text 9003\n|0;1\n"
               "@text 9004  one more code than the list\n|Alpha;Delta\n@text 9005\n|1;4\n"
               "@text 9006  two names swapped\n|Beta;Alpha\n@text 9007\n|1;2\n"
               "@text 9008  a key twice\n|Alpha;Alpha\n@text 9009\n|1;1\n"
               "@text 9010  names of the list's codes\n|Alpha;Beta;Gamma\n@text 9011\n|1;2;3\n");
    auto generate = [&](const std::string& source) {
        write_file(dir.path / "fixture.en.txt", source);
        const fs::path log = dir.path / "textgen.log";
        const std::string cmd = std::string("\"") + RUVOVAR_TEXTGEN + "\" \"" + dir.path.string() + "\" --resources \"" +
                                res.string() + "\" --lang E \"" + (dir.path / "fixture.en.txt").string() + "\" 2> \"" +
                                log.string() + "\"";
        return std::pair{std::system(cmd.c_str()), read_file(log)};
    };
    const std::string codes = "|Alpha\n|Beta\n|Gamma\n";
    {
        const auto [status, said] = generate(kFixture + "@list 500  pages 9000,9004:1-3  three codes\n" + codes +
                                             "@list 501  pages 9002 shift 1  codes from 0\n|None\n|Auto\n" +
                                             "@list 502 from 9010 pages 9000  written from one page, named by another\n");
        ASSERT_EQ(status, 0) << said;
        reset_all_blocks();
        ASSERT_NE(boot(dir.path), 0) << boot_info().message;
        rt::int32 i = 3;
        GETTGL(502, i, REPTCHC.DUM64C);
        EXPECT_EQ(REPTCHC.DUM64C.trimmed(), "Gamma");
    }
    const struct {
        std::string source;
        const char* says;
    } refused[] = {
        {"@list 503  pages 9006\n" + codes, "list 503 (E): resource list 9006 names key 1 'Beta', the list 'Alpha'"},
        {"@list 504  pages 9004\n" + codes, "list 504 (E): resource list 9004 offers key 4, a code the list does not name"},
        {"@list 505  pages 9002\n" + codes, "list 505 (E): resource list 9002 offers key 0, a code the list does not name"},
        {"@list 506  pages 9008\n" + codes, "list 506: resource list 9008: key 1 twice"},
        {"@list 507  pages 9100\n" + codes, "list 507: resource list 9100 (names 9100, keys 9101) not found"},
        {"@list 508  pages 9004:\n" + codes, "'pages' needs resource numbers"},
        {"@list 509 from 9010 pages 9006\n", "list 509 (E): resource list 9006 names key 1 'Beta', the list 'Alpha'"},
    };
    for (const auto& r : refused) {
        const auto [st, why] = generate(kFixture + r.source);
        EXPECT_NE(st, 0) << r.source;
        EXPECT_NE(why.find(r.says), std::string::npos) << why;
    }
}

TEST_F(Texts, GettglCountModeAndNarrowFields) {
    rt::int32 item = 5;
    GETTGL(-300, item, REPTCHC.DUM64C);
    EXPECT_EQ(item, 30);
    GETTGL(-200, item, REPTCHC.DUM64C);
    EXPECT_EQ(item, 3);

    // A field narrower than 64 characters is filled, never overrun.
    struct {
        rt::FText<10> field;
        rt::FText<10> guard;
    } s;
    s.guard = "GUARDGUARD";
    item = 2;
    GETTGL(200, item, s.field);
    EXPECT_EQ(s.field.str(), "B   38   1");
    EXPECT_EQ(s.guard.str(), "GUARDGUARD");

    // A wider field is blank-padded to its whole length.
    rt::FText<128> wide;
    wide = std::string(128, '#');
    item = 1;
    GETTGL(200, item, wide);
    EXPECT_EQ(wide.str(), "A   38    89 first" + std::string(110, ' '));
}

TEST_F(Texts, UnreadableListGivesTheFatalText) {
    damage_head_before("only item");
    for (rt::int32 list : {400, 999}) {
        SCOPED_TRACE(list);
        const int before = boxes();
        rt::int32 item = 1;
        GETTGL(list, item, REPTCHC.DUM64C);
        EXPECT_EQ(REPTCHC.DUM64C.trimmed(), "FATAL ERROR in GETTGL");
        ASSERT_EQ(boxes(), before + 1);
        EXPECT_EQ(last_box().rfind("FATAL ERROR in GETTGL, trying to read ZeMnLo =", 0), 0u);
        EXPECT_NE(last_box().find(std::to_string(list)), std::string::npos);
    }
}

TEST_F(Texts, ForstrCopiesTextsAndItems) {
    char buf[1024];
    rt::int32 count = 5;
    FORSTR(2, 300, count, rt::TextRef(buf, sizeof buf));
    EXPECT_STREQ(buf, "item 5");
    EXPECT_EQ(count, 30);
    count = 99;
    FORSTR(2, 300, count, rt::TextRef(buf, sizeof buf));
    EXPECT_STREQ(buf, "item 1");
    count = 0;
    FORSTR(1, 101, count, rt::TextRef(buf, sizeof buf));
    EXPECT_STREQ(buf, "Plain text");
    EXPECT_GT(count, 0);
    EXPECT_EQ(boxes(), 0);

    count = 3;
    FORSTR(2, 998, count, rt::TextRef(buf, sizeof buf));
    EXPECT_STREQ(buf, " ");
    EXPECT_EQ(count, 0);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(last_box(), "OOPS trouble coming, FORSTR will fail to find GETTGL String #998");
}

TEST_F(Texts, SetqueAddsQuestionListsUntilTheIndexIsFull) {
    rt::FText<64> lines[2];
    lines[0] = "GAS1 - Natural gas";
    lines[1] = "GAS2 - Natural gas, low rate";
    rt::int32 list = -1;
    SETQUE(list, 2, lines);
    ASSERT_GT(list, 0);
    rt::int32 item = 2;
    GETTGL(list, item, REPTCHC.DUM64C);
    EXPECT_EQ(REPTCHC.DUM64C.trimmed(), "GAS2 - Natural gas, low rate");
    EXPECT_EQ(REPTCH.ZEMNQU(REPTCH.QADDHI), list);

    // An entry set to 0 (released) is used again.
    const rt::int32 first = list;
    REPTCH.ZEMNQU(REPTCH.QADDHI) = 0;
    list = -1;
    SETQUE(list, 1, lines);
    EXPECT_EQ(list, first);

    for (int k = 0; k < 800 && list > 0; ++k) {
        list = -1;
        SETQUE(list, 1, lines);
    }
    EXPECT_EQ(list, -1);
    EXPECT_EQ(REPTCH.QADDHI, 768);
    EXPECT_EQ(last_box(), "Virtual memory FULL @SetQue1");
}

TEST_F(Texts, AlertAnswersFollowTheStyle) {
    struct Case {
        rt::int32 style;
        int pressed;
        rt::int32 answer;
        host::Buttons buttons;
    };
    const Case cases[] = {
        {10007, host::IDOK, host::IDOK, host::Buttons::Ok},
        {10008, host::IDYES, 1, host::Buttons::YesNo},
        {10008, host::IDNO, -1, host::Buttons::YesNo},
        {10046, host::IDOK, 1, host::Buttons::OkCancel},
        {10046, host::IDCANCEL, -1, host::Buttons::OkCancel},
        {18000, host::IDYES, 1, host::Buttons::YesNoCancel},
        {18000, host::IDNO, 2, host::Buttons::YesNoCancel},
        {18000, host::IDCANCEL, -1, host::Buttons::YesNoCancel},
        {-18000, host::IDNO, 2, host::Buttons::YesNoCancel},
        {12345, host::IDOK, host::IDOK, host::Buttons::Ok},
    };
    REPTCHC.REQSTR = "The appended text";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + "/" + std::to_string(c.pressed));
        script.h.answers.push_back(c.pressed);
        rt::int32 answer = 777;
        ALERT(36, c.style, answer);
        EXPECT_EQ(answer, c.answer);
        const host::Message& m = script.h.shown.back();
        EXPECT_EQ(m.buttons, c.buttons);
        EXPECT_EQ(m.icon, host::Icon::Exclamation);
        EXPECT_EQ(m.text, c.style < 0 ? "Line one\nLine two\n\nThe appended text" : "Line one\nLine two");
    }
    rt::int32 answer = 0;
    ALERT(37, 10007, answer);
    EXPECT_EQ(last_box().rfind("Error in ALERT ( ZeMsg 37", 0), 0u);
}

TEST_F(Texts, NumberedTextsFormatTheirValues) {
    // Records joined by the separator; a plain text without values as it
    // stands; a text that is not a format gets the values after it.
    EXPECT_EQ(numbered_format(100, {42}), " Value is   42");
    EXPECT_EQ(numbered_format(102, {1, 2}), " A= 1\n B= 2");
    EXPECT_EQ(numbered_format(102, {1, 2}, " "), " A= 1  B= 2");
    EXPECT_EQ(numbered_format(101, {}), "Plain text");
    const std::string with_value = numbered_format(101, {7});
    EXPECT_EQ(with_value.rfind("Plain text", 0), 0u) << with_value;
    EXPECT_NE(with_value.find('7'), std::string::npos) << with_value;
    EXPECT_EQ(format_items("(F5.1)", {2.5f}), "  2.5");
}

}  // namespace
