#include "test_common.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "docview/format.h"
#include "docview/resources.h"
#include "docview/trace.h"

namespace {

using namespace dv;

TEST(Formatter, RefusesMismatchedArguments) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* want;  // nullptr: refused
    } cases[] = {
        {"%s of %d", {std::string("3"), 4LL}, "3 of 4"},
        {"%.2f%%", {12.345}, "12.35%"},       // rounds to the last decimal
        {"%0.3f", {1.25}, "1.250"},
        {"%%.%df", {2LL}, "%.2f"},             // a format built from a format
        {"%d", {std::string("12")}, nullptr},  // a text for %d
        {"%s", {5LL}, nullptr},
        {"%f", {std::string("x")}, nullptr},
        {"%d and %d", {1LL}, nullptr},         // missing
        {"%d", {1LL, 2LL}, nullptr},           // left over
        {"%n", {1LL}, nullptr},                // unknown
        {"%x", {1LL}, nullptr},
        {"100%", {}, nullptr},                 // cut off
        {"%5d|", {42LL}, "   42|"},
        {"%.1f", {3LL}, "3.0"},                // an integer for a number
    };
    for (auto& c : cases) {
        FormatResult r = format_checked(c.format, c.args);
        if (c.want) {
            ASSERT_TRUE(r) << c.format << ": " << r.diagnostic;
            EXPECT_EQ(*r.text, c.want) << c.format;
        } else {
            EXPECT_FALSE(r) << c.format;
            EXPECT_NE(r.diagnostic.find(c.format), std::string::npos) << r.diagnostic;
        }
    }
    ScopedTraceCapture trace;
    EXPECT_EQ(format_or_trace("%d%%", {std::string("a")}), "%d%%");
    EXPECT_NE(trace.text.find("needs an integer"), std::string::npos);
}

const char* kSource = R"(# a comment
@text 10  note
|Hello
@dialog 20
caption|Box
font|DejaVu Sans|9
size|100|50
control|1|defbutton|5|30|40|14|tabstop group|OK
control|5|edit|5|5|40|12|tabstop readonly|x|y
@menu 30
popup|&File
item|57600|&New\tCtrl+N
separator
popup|Recent
item|100|one
end
end
@toolbar 40
button|57600
separator
@accel 50
key|Ctrl+N|57600
@document 60
|\nHouse\nHouse\nHouse files\n.hse
@picture 70|icons/house.svg
@tool 57600|icons/new.svg
)";

// A number of the program's own: a decimal point in English, a comma in
// French; the rest of the text as printf writes it.
TEST(Formatter, NumbersTakeTheDecimalSignOfTheLanguage) {
    set_language(French);
    EXPECT_EQ(number_text("%.2f", 3.655), "3,65");
    EXPECT_EQ(number_text("%.0f", 186310.4), "186310");
    set_language(English);
    EXPECT_EQ(number_text("%.1f", -0.25), "-0.2");
    EXPECT_EQ(number_text("%.2f", 1234.5), "1234.50");
}

// The environment's language: the first of LC_ALL, LC_MESSAGES, LANG and
// LANGUAGE that is set and not empty decides, even when it names neither
// language.
TEST(Resources, TheEnvironmentsLanguageIsItsFirstVariableSet) {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::map<std::string, std::string> was;
    for (const char* v : vars)
        if (const char* x = std::getenv(v)) was[v] = x;
    struct Case {
        const char *lc_all, *lc_messages, *lang, *language;
        int want;
    };
    const Case cases[] = {
        {nullptr, nullptr, "fr_CA.UTF-8", nullptr, dv::French},
        {nullptr, nullptr, "en_GB.UTF-8", "fr", dv::English},
        {"fr_FR.UTF-8", "en_CA.UTF-8", "en_GB.UTF-8", nullptr, dv::French},
        {"", "fr_FR.UTF-8", "en_GB.UTF-8", nullptr, dv::French},
        {nullptr, nullptr, nullptr, "fr:en", dv::French},
        {nullptr, nullptr, "C.UTF-8", "fr", -1},
        {nullptr, nullptr, nullptr, nullptr, -1},
        {"de_DE.UTF-8", nullptr, "fr_CA.UTF-8", nullptr, -1},
    };
    for (const Case& c : cases) {
        const char* values[] = {c.lc_all, c.lc_messages, c.lang, c.language};
        for (int i = 0; i < 4; ++i) {
            if (values[i])
                setenv(vars[i], values[i], 1);
            else
                unsetenv(vars[i]);
        }
        EXPECT_EQ(dv::environment_language(), c.want)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
            << (c.lang ? c.lang : "-") << " " << (c.language ? c.language : "-");
    }
    for (const char* v : vars) {
        if (was.count(v))
            setenv(v, was[v].c_str(), 1);
        else
            unsetenv(v);
    }
}

TEST(Resources, ReadsEveryKind) {
    ResourceSet s;
    std::string err;
    // The edit's text holds a '|': fields after the eighth are refused.
    EXPECT_FALSE(parse_resources(kSource, s, &err));
    EXPECT_EQ(err, "line 9: a control line has 9 fields: control|id|kind|x|y|cx|cy|styles|text");
    std::string ok = kSource;
    ok.replace(ok.find("|x|y"), 4, "|x");
    ResourceSet r;
    ASSERT_TRUE(parse_resources(ok, r, &err)) << err;
    EXPECT_EQ(r.strings.at(10), "Hello");
    const DialogTemplate& d = r.dialogs.at(20);
    EXPECT_EQ(d.caption, "Box");
    EXPECT_EQ(d.point_size, 9);
    ASSERT_EQ(d.controls.size(), 2u);
    EXPECT_EQ(d.controls[0].kind, ControlKind::DefButton);
    EXPECT_EQ(d.controls[0].style, static_cast<unsigned long>(WS_TABSTOP | WS_GROUP));
    EXPECT_TRUE(d.controls[1].HasStyle("readonly"));
    const auto& m = r.menus.at(30);
    ASSERT_EQ(m.size(), 1u);
    ASSERT_EQ(m[0].items.size(), 3u);
    EXPECT_EQ(m[0].items[0].text, "&New\tCtrl+N");
    EXPECT_TRUE(m[0].items[1].separator);
    EXPECT_EQ(m[0].items[2].items[0].id, 100u);
    EXPECT_EQ(r.toolbars.at(40), (std::vector<unsigned>{57600, 0}));
    EXPECT_EQ(r.accelerators.at(50)[0].keys, "Ctrl+N");
    EXPECT_EQ(r.documents.at(60), "\nHouse\nHouse\nHouse files\n.hse");
    EXPECT_EQ(r.pictures.at(70), "icons/house.svg");
    EXPECT_EQ(r.tools.at(57600), "icons/new.svg");
}

TEST(Resources, RefusesMalformedSources) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"@text 1\n|a\n@text 1\n|b\n", "line 3: text 1 is defined twice"},
        {"@menu 1\npopup|A\n", "line 3: menu 1 lacks an \"end\""},
        {"@dialog 1\ncontrol|1|slider|0|0|1|1||\n", "line 2: unknown control kind \"slider\""},
        {"@dialog 1\ncontrol|1|edit|0|0|1|99999||\n", "line 2: a control's position and size are whole dialog units from 0 to 2000"},
        {"@picture 1|../../etc/passwd\n", "line 1: picture 1 needs a file name inside the folder"},
        {"@tool 57600|/etc/passwd\n", "line 1: tool 57600 needs a file name inside the folder"},
        {"@sound 1\n", "line 1: unknown entry @sound"},
        {"@toolbar 1\nbutton|x\n", "line 2: unexpected toolbar line"},
        {"|orphan\n", "line 1: a line outside any entry"},
        {"@text 2", "line 2: text 2 has no \"|\" line"},  // the last line without its line break
        {"@text 3\r\n|c\r\n@text 3\r\n|d", "line 3: text 3 is defined twice"},
        {"@text 4 4\n|e\n@dialog 4 |x\n@text 4\n|f\n", "line 4: text 4 is defined twice"},
        {"@text +\n|g\n", "line 1: a number from 0 to 65535 is expected after @text"},
    };
    for (auto& c : cases) {
        ResourceSet s;
        std::string err;
        EXPECT_FALSE(parse_resources(c.text, s, &err)) << c.text;
        EXPECT_EQ(err, c.error) << c.text;
    }
    // Line ends of either kind, a last line without one, and a number
    // followed by a note: the texts as written.
    ResourceSet r;
    std::string err;
    ASSERT_TRUE(parse_resources("@text 7 a note\r\n| seven \r\n\n# c\n@text 8\n|x|y", r, &err)) << err;
    EXPECT_EQ(r.strings, (StringTable{{7, " seven "}, {8, "x|y"}}));
}

TEST(Resources, NumbersInOneLanguageOnlyAreReported) {
    ResourceSet en, fr;
    en.strings[1] = "a";
    fr.strings[1] = "b";
    en.dialogs[7];
    fr.menus[9];
    auto d = compare_languages(en, fr, "x.en.txt", "x.fr.txt");
    EXPECT_EQ(d, (std::vector<std::string>{"dialog 7 is only in x.en.txt", "menu 9 is only in x.fr.txt"}));
}

TEST(Resources, BundledProgramResourcesLoadInBothLanguages) {
    reset_resources();
    std::string err;
    ASSERT_TRUE(load_program_resources(RUVOVAR_SOURCE_DIR "/data/resources", &err)) << err;
    set_language(English);
    EXPECT_EQ(load_string(184), "Undo");
    ASSERT_TRUE(find_dialog(30000));
    EXPECT_EQ(find_dialog(30000)->caption, "Control gallery");
    EXPECT_EQ(load_string(2421), "Temperatures");  // the older texts, same reader
    set_language(French);
    EXPECT_EQ(load_string(184), "Restaurer");
    EXPECT_EQ(find_dialog(30000)->caption, "Galerie des contrôles");
    EXPECT_EQ((*find_menu(128))[0].text, "&Fichier");
    set_language(English);
    EXPECT_NE(find_picture(30100).find("icons/house.svg"), std::string::npos);
    EXPECT_TRUE(find_picture(1).empty());
    // Every toolbar button has a picture, and it exists.
    for (unsigned bar : {128u, 149u, 180u, 181u, 182u, 254u, 702u})
        for (unsigned command : *find_toolbar(bar))
            if (command) {
                const std::string file = find_tool_picture(command);
                EXPECT_FALSE(file.empty()) << "toolbar " << bar << ", command " << command;
                EXPECT_TRUE(file.empty() || std::filesystem::exists(file)) << file;
            }
    reset_resources();
    EXPECT_FALSE(load_program_resources("/no/such/folder", &err));
}

// A folder loaded again is read again: a changed source gives its new
// entries, a source broken since gives its error, and a folder whose
// sources are the same again gives the same entries after a reset.
TEST(Resources, AFolderLoadedAgainGivesItsSourcesAsTheyAreNow) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "ruvovar-res-XXXXXX").string();
    const fs::path dir = ::mkdtemp(tmpl.data());
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; };
    write("a.en.txt", "@text 5\n|First\n");
    write("b.en.txt", "@text 6\n|Sixth\n");
    write("notes.txt", "not a source\n");
    std::string err;
    set_language(English);
    for (const char* five : {"First", "Second"}) {
        reset_resources();
        write("a.en.txt", std::string("@text 5\n|") + five + "\n");
        ASSERT_TRUE(load_program_resources(dir.string(), &err)) << err;
        EXPECT_EQ(load_string(5), five);
        EXPECT_EQ(load_string(6), "Sixth");
        reset_resources();
        ASSERT_TRUE(load_program_resources(dir.string(), &err)) << err;  // the same sources again
        EXPECT_EQ(load_string(5), five);
    }
    // A source reached through a link is read; a folder of a source's name
    // is not a source; a folder that cannot be listed is said to be so.
    write("../linked-source.en.txt", "@text 7\n|Seventh\n");
    fs::create_symlink(dir.parent_path() / "linked-source.en.txt", dir / "c.en.txt");
    fs::create_directory(dir / "d.en.txt");
    reset_resources();
    ASSERT_TRUE(load_program_resources(dir.string(), &err)) << err;
    EXPECT_EQ(load_string(7), "Seventh");
    reset_resources();
    ASSERT_TRUE(open_program_resources(dir.string() + "/", &err)) << err;
    EXPECT_EQ(load_string(7), "Seventh");
    EXPECT_EQ(load_string(6), "Sixth");
    fs::remove(dir / "c.en.txt");
    fs::remove(dir.parent_path() / "linked-source.en.txt");
    reset_resources();
    EXPECT_FALSE(load_program_resources((dir / "missing").string(), &err));
    EXPECT_EQ(err, "cannot read the resource folder \"" + (dir / "missing").string() + "\"");
    write("b.en.txt", "@text 5\n|Again\n");
    reset_resources();
    EXPECT_FALSE(load_program_resources(dir.string(), &err));
    EXPECT_EQ(err, (dir / "b.en.txt").string() + ": text 5 is also defined in another file");
    write("b.en.txt", "@text 6\n");
    EXPECT_FALSE(load_program_resources(dir.string(), &err));
    EXPECT_EQ(err, (dir / "b.en.txt").string() + ": line 2: text 6 has no \"|\" line");
    reset_resources();
    fs::remove_all(dir);
}

// The bundled resources read as far as they are used give every entry the
// whole load gives, in both languages: every text, and every dialog, menu,
// toolbar, accelerator list, document string and picture.
TEST(Resources, AnOpenedFolderGivesWhatTheWholeLoadGives) {
    const std::string folder = RUVOVAR_SOURCE_DIR "/data/resources";
    std::map<int, ResourceSet> whole;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        const bool en = name.size() > 7 && name.substr(name.size() - 7) == ".en.txt";
        const bool fr = name.size() > 7 && name.substr(name.size() - 7) == ".fr.txt";
        if (!en && !fr) continue;
        ResourceSet one;
        std::string err;
        if (!load_resource_file(e.path().string(), one, &err)) continue;  // not a numbered source
        ResourceSet& all = whole[fr ? French : English];
        all.strings.insert(one.strings.begin(), one.strings.end());
        all.dialogs.insert(one.dialogs.begin(), one.dialogs.end());
        all.menus.insert(one.menus.begin(), one.menus.end());
        all.toolbars.insert(one.toolbars.begin(), one.toolbars.end());
        all.accelerators.insert(one.accelerators.begin(), one.accelerators.end());
        all.documents.insert(one.documents.begin(), one.documents.end());
        all.pictures.insert(one.pictures.begin(), one.pictures.end());
    }
    ASSERT_GT(whole[English].strings.size(), 1000u);
    for (Language lang : {French, English}) {
        // Texts first (what a command-line run reads), the other entries
        // after them, then the texts again.
        reset_resources();
        std::string err;
        ASSERT_TRUE(open_program_resources(folder, &err)) << err;
        set_language(lang);
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& [id, text] : whole[lang].strings) {
                bool found = false;
                ASSERT_EQ(load_string(id, &found), text) << "text " << id;
                ASSERT_TRUE(found);
            }
            if (pass == 1) break;
            for (const auto& [id, d] : whole[lang].dialogs) {
                const DialogTemplate* got = find_dialog(id);
                ASSERT_TRUE(got) << "dialog " << id;
                EXPECT_EQ(got->caption, d.caption);
                ASSERT_EQ(got->controls.size(), d.controls.size()) << "dialog " << id;
                for (std::size_t k = 0; k < d.controls.size(); ++k) {
                    EXPECT_EQ(got->controls[k].id, d.controls[k].id);
                    EXPECT_EQ(got->controls[k].text, d.controls[k].text);
                    EXPECT_EQ(got->controls[k].x, d.controls[k].x);
                    EXPECT_EQ(got->controls[k].cy, d.controls[k].cy);
                }
            }
            for (const auto& [id, m] : whole[lang].menus) {
                ASSERT_TRUE(find_menu(id)) << "menu " << id;
                EXPECT_EQ(find_menu(id)->size(), m.size());
            }
            for (const auto& [id, t] : whole[lang].toolbars) EXPECT_EQ(*find_toolbar(id), t);
            for (const auto& [id, a] : whole[lang].accelerators) EXPECT_EQ(find_accelerators(id)->size(), a.size());
            for (const auto& [id, d] : whole[lang].documents) EXPECT_EQ(find_document_string(id), d);
            for (const auto& [id, f] : whole[lang].pictures)
                EXPECT_EQ(find_picture(id), (std::filesystem::path(folder) / f).string());
        }
        EXPECT_TRUE(has_language_resources(lang));
        EXPECT_EQ(program_resource_error(), "");
    }
    set_language(English);
    reset_resources();
    std::string err;
    EXPECT_FALSE(open_program_resources("/no/such/folder", &err));
    EXPECT_FALSE(err.empty());
}

// A folder opened is read only as far as it is used: a broken dialog does
// not stop its texts, and is told when a dialog is first looked for; a
// broken text entry is told with the line, as the whole load tells it.
TEST(Resources, AnOpenedFolderTellsABrokenSourceWhenItIsRead) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "ruvovar-res-XXXXXX").string();
    const fs::path dir = ::mkdtemp(tmpl.data());
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; };
    set_language(English);
    write("a.en.txt", "# texts\n@text 5\n|Five\n@dialog 7\ncaption|Seven\nbogus line\n@text 6\n|Six\r\n");
    write("b.en.txt", "@text 8 note\n\n# a comment between\n|Eight|with a bar\n");
    write("a.fr.txt", "@text 5\n|Cinq\n");
    reset_resources();
    std::string err;
    ASSERT_TRUE(open_program_resources(dir.string(), &err)) << err;
    EXPECT_EQ(load_string(5), "Five");
    EXPECT_EQ(load_string(6), "Six");
    EXPECT_EQ(load_string(8), "Eight|with a bar");
    EXPECT_EQ(program_resource_error(), "");
    set_language(French);
    EXPECT_EQ(load_string(5), "Cinq");
    bool found = true;
    EXPECT_EQ(load_string(6, &found), "");  // French has its own texts: no English for it
    EXPECT_FALSE(found);
    set_language(English);
    EXPECT_EQ(find_dialog(7), nullptr);
    EXPECT_EQ(program_resource_error(), (dir / "a.en.txt").string() + ": line 6: unexpected dialog line");

    struct Case {
        const char* source;
        const char* error;  // as the whole load says it
    } cases[] = {
        {"@text 6\n@text 7\n|Seven\n", "line 2: text 6 has no \"|\" line"},
        {"@text 6\n", "line 2: text 6 has no \"|\" line"},
        {"@text 6\nSix\n", "line 2: unexpected line"},
        {"@text 6\n|Six\n|Again\n", "line 3: a \"|\" line without an @text or @document line"},
        {"@text x\n|Six\n", "line 1: a number from 0 to 65535 is expected after @text"},
        {"@text 12x\n|Six\n", "line 1: a number from 0 to 65535 is expected after @text"},
        {"@text 5\n|Five again\n", "text 5 is also defined in another file"},
    };
    write("a.en.txt", "@text 5\n|Five\n");
    for (const Case& c : cases) {
        write("b.en.txt", c.source);
        std::string whole_err;
        reset_resources();
        EXPECT_FALSE(load_program_resources(dir.string(), &whole_err)) << c.source;
        EXPECT_NE(whole_err.find(c.error), std::string::npos) << whole_err;
        reset_resources();
        ASSERT_TRUE(open_program_resources(dir.string(), &err));
        EXPECT_FALSE(read_program_texts(&err)) << c.source;
        EXPECT_EQ(err, (dir / "b.en.txt").string() + ": " + c.error) << c.source;
    }
    // A source's name on a pipe is a damaged folder in both reads, never
    // passed over (nor opened, which would wait for a writer).
    fs::remove(dir / "b.en.txt");
    ASSERT_EQ(::mkfifo((dir / "b.en.txt").c_str(), 0600), 0);
    for (bool whole : {true, false}) {
        reset_resources();
        err.clear();
        EXPECT_FALSE(whole ? load_program_resources(dir.string(), &err) : open_program_resources(dir.string(), &err));
        EXPECT_EQ(err, (dir / "b.en.txt").string() + ": not a regular file");
    }
    reset_resources();
    fs::remove_all(dir);
}

TEST(Resources, DialogUnitsScaleWithTheFont) {
    DialogUnits u;  // 6 x 13
    EXPECT_EQ(u.ToPixels(4, 8, 40, 16), CRect(6, 13, 66, 39));
    u.base_x = 7, u.base_y = 16;
    EXPECT_EQ(u.ToPixels(10, 10, 10, 10), CRect(17, 20, 34, 40));
}

}  // namespace
