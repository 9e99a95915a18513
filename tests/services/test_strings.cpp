// Text and path utilities, the file search, file units, dates and the
// unit set-up.
#include "test_common.h"

#include <regex>

#include "support.h"

using namespace qor;
using namespace svctest;

namespace {

// Feeds small tables of inputs to the service routines and checks what they leave in their
// arguments and in shared records such as REPTCHC, JUSTIFYDLG and CONDAT. Since results come back
// through arguments, several tests preload them with values a correct call must replace, such as
// -1 or "junk". The file tests build their files in a TempDir, and the tests that switch
// DEVICE.IODFLT(6) to the second language set it back to 0 before they end. The last test needs no
// fixture, because read_fixed_number works on its arguments alone.
class Strings : public CoreTest {};

// The length is never below 1, even for blank or empty text. LENSTR also writes to its input:
// trailing NULs turn into blanks, so "ab", NUL and two blanks gives 2 and leaves "ab" with three
// blanks.
TEST_F(Strings, LenstrCountsToTheLastNonBlank) {
    struct Case {
        std::string text;
        int len;
        std::string after;
    };
    const Case cases[] = {
        {"abc   ", 3, "abc   "},
        {"      ", 1, "      "},
        {"", 1, ""},
        {std::string("ab") + '\0' + "  ", 2, "ab   "},           // a final NUL becomes a blank
        {std::string("a") + '\0' + '\0' + " ", 1, "a   "},
        {std::string("a") + '\0' + "b ", 3, std::string("a") + '\0' + "b "},  // inner NULs stay
    };
    for (const Case& c : cases) {
        std::string t = c.text;
        // The TextRef covers t's own bytes, so the clean-up done by the call shows in the
        // comparison of t that follows.
        EXPECT_EQ(LENSTR(rt::TextRef(t.data(), t.size())), c.len) << c.len;
        EXPECT_EQ(t, c.after);
    }
}

// The backquote comes just before 'a' in ASCII and '{' just after 'z', so a range test that is off
// by one at either end fails here.
TEST_F(Strings, UpperAndUprch1ChangeOnlyLetters) {
    std::string t = "abz AZ 09 é_{}";
    UPPER(rt::TextRef(t.data(), t.size()));
    EXPECT_EQ(t, "ABZ AZ 09 é_{}");
    char c = 'q';
    UPRCH1(c);
    EXPECT_EQ(c, 'Q');
    c = '`';
    UPRCH1(c);
    EXPECT_EQ(c, '`');
}

// The second call on the same path shows that a backslash is not added twice. "C:" has only two
// characters, so it is left unchanged and reported in a message box.
TEST_F(Strings, FixpathEndsAFolderWithABackslash) {
    rt::FText<256> p;
    p = "C:\\Data";
    FIXPATH(p);
    EXPECT_EQ(p.trimmed(), "C:\\Data\\");
    FIXPATH(p);
    EXPECT_EQ(p.trimmed(), "C:\\Data\\");
    p = "C:";
    FIXPATH(p);
    EXPECT_EQ(p.trimmed(), "C:");
    EXPECT_EQ(last_box(), "Program ERROR detected by FIXPATH: Name is too short =C:");
    rt::FText<8> full;
    full = "ABCDEFGH";
    FIXPATH(full);  // no room: left as it is
    EXPECT_EQ(full.str(), "ABCDEFGH");
}

// The split falls after the last backslash, or after the colon when there is no backslash; with
// neither, the whole text is the name.
TEST_F(Strings, ParsepSplitsFolderAndName) {
    struct Case {
        std::string full, folder, name;
    };
    const Case cases[] = {
        {"C:\\A\\B\\WTH910.DIR", "C:\\A\\B\\", "WTH910.DIR"},
        {"C:WTH910.DIR", "C:", "WTH910.DIR"},
        {"WTH910.DIR", "", "WTH910.DIR"},
        {"X", "", "X"},
        {"\\NAME.DAT", "", "\\NAME.DAT"},  // a backslash in the first place does not split
        {std::string("C:\\A\\My") + '\0' + "House.HDF", "C:\\A\\", "My House.HDF"},
        {"C:\\A\\", "C:\\A\\", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        rt::FText<256> full, folder, name;
        full = c.full;
        // Both outputs start as junk, so an empty folder or name passes only if PARSEP really
        // blanks the field.
        folder = "junk";
        name = "junk";
        PARSEP(full, folder, name);
        EXPECT_EQ(folder.trimmed(), c.folder);
        EXPECT_EQ(name.trimmed(), c.name);
        // A NUL inside the path is turned into a blank in the caller's own text too, not just in
        // the two parts.
        EXPECT_EQ(full.view().find('\0'), std::string_view::npos);
    }
    // Narrow output fields take what fits.
    rt::FText<256> full;
    rt::FText<4> folder, name;
    full = "C:\\Folder\\LongName.DAT";
    PARSEP(full, folder, name);
    EXPECT_EQ(folder.str(), "C:\\F");
    EXPECT_EQ(name.str(), "Long");
}

// GETFIL tries the given folder first and, depending on the mode, goes on to the alternates. The
// folder argument is both input and output: it ends as the last folder tried, whether or not the
// file was found. So mode 1 with a missing file ends at alt3, while mode 2, which goes 2, 3, 1,
// ends at alt1.
TEST_F(Strings, GetfilTriesTheAlternateFoldersInTurn) {
    TempDir t;
    const std::string base = rt::to_stored_path(t.path.string()) + "\\";
    for (const char* d : {"given", "alt1", "alt2", "alt3"}) fs::create_directories(t.path / d);
    FILNAM.ALTPTH(1) = base + "alt1\\";
    FILNAM.ALTPTH(2) = base + "alt2\\";
    FILNAM.ALTPTH(3) = base + "alt3\\";
    write_file(t.path / "alt1" / "Wanted.Dat", "x");

    struct Case {
        rt::int32 mode;
        const char* file;
        rt::int32 status;
        const char* folder_after;  // "" : the given folder
    };
    const Case cases[] = {
        {1, "Wanted.Dat", 0, "alt1"},   // second try
        {2, "Wanted.Dat", 0, "alt1"},   // fourth try: 2, 3, then 1
        {3, "Wanted.Dat", 7007, ""},    // one try only
        {1, "Missing.Dat", 7007, "alt3"},
        {2, "Missing.Dat", 7007, "alt1"},
        {1, "wanted.dat", 0, "alt1"},   // names are found whatever their case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.file);
        rt::FText<256> folder, full;
        folder = base + "given\\";
        rt::int32 status = -1;
        GETFIL(c.mode, c.file, folder, full, status);
        EXPECT_EQ(status, c.status);
        const std::string expect_folder = base + (*c.folder_after ? c.folder_after : "given") + "\\";
        EXPECT_EQ(folder.trimmed(), expect_folder);
        // The full path keeps the name as the caller spelled it: asking for "wanted.dat" finds
        // Wanted.Dat but returns the lower-case form.
        EXPECT_EQ(full.trimmed(), expect_folder + c.file);  // the last try
    }
    // A blank folder: the name alone.
    rt::FText<256> folder, full;
    folder.blank();
    rt::int32 status = -1;
    GETFIL(0, "Nowhere.Dat", folder, full, status);
    EXPECT_EQ(full.trimmed(), "Nowhere.Dat");
    EXPECT_EQ(status, 7007);
}

TEST_F(Strings, UnitsAndFiles) {
    TempDir t;
    write_file(t.path / "Data.Txt", "first line\n");
    // The search starts above the number passed in, so 70 gives 71.
    rt::int32 unit = 70, status = -1;
    GET_NEXT_UNIT(unit, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(unit, 71);
    // The name differs from the file on disk in case only, and the open must still succeed. It
    // also puts unit 71 in use.
    ATTACHF(4, unit, rt::to_stored_path((t.path / "DATA.TXT").string()), status);
    ASSERT_EQ(status, 0);
    std::string line;
    EXPECT_EQ(rt::unit_read_line(unit, line), 0);
    EXPECT_EQ(line, "first line");

    // All ten next units in use: status 1 and the unit unchanged.
    for (int u = 72; u <= 81; ++u) {
        rt::OpenSpec s;
        s.status = rt::OpenStatus::Scratch;
        ASSERT_EQ(rt::unit_open(u, s), 0);
    }
    rt::int32 from = 71;
    GET_NEXT_UNIT(from, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(from, 71);

    ATTACHF(3, 90, rt::to_stored_path((t.path / "none.dat").string()), status);
    EXPECT_GT(status, 0);
}

// WHEN is checked against GET_DATE, and it also stores the date in REPTCHC.RPTDATE. The time takes
// eight characters of a ten-character field, hence the two blanks at the end of the pattern.
TEST_F(Strings, DatesAndTimes) {
    rt::int32 y = 0, m = 0, d = 0;
    GET_DATE(y, m, d);
    EXPECT_GE(y, 2024);
    EXPECT_TRUE(m >= 1 && m <= 12);
    rt::FText<10> date, time;
    WHEN(date, time);
    // Today in the program's one date form, in both languages.
    EXPECT_EQ(date.str(), date_text(y, m, d));
    EXPECT_TRUE(std::regex_match(time.str(), std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]  ")));
    DEVICE.IODFLT(6) = 1;
    WHEN(date, time);
    DEVICE.IODFLT(6) = 0;
    EXPECT_EQ(date.str(), date_text(y, m, d));
    EXPECT_EQ(REPTCHC.RPTDATE.str(), date.str());
    rt::real4 s = -1;
    LOCALT(s);
    EXPECT_GE(s, 0.0f);
    // 86400 is 24 x 3600, the seconds in a day, so the upper bound is exclusive.
    EXPECT_LT(s, 86400.0f);
}

// IU is 2 for imperial and 1 for metric. In metric the length, area, volume and flow factors
// become 1, so the same multiplication serves both systems.
TEST_F(Strings, MetsetSetsLabelsAndFactors) {
    TempDir t;  // the language switch below rewrites LANGUAGE.QOR
    copy_bundled(t.path);
    ASSERT_NE(boot(t.path), 0);
    METSET(0, 'I');
    const JUSTIFYDLG_t& j = JUSTIFYDLG;
    EXPECT_EQ(j.IU, 2);
    // This is the metric limit of 0.1, checked further down, times the factor 5.678263 from
    // CONDAT.CVRT(2, 4).
    EXPECT_FLOAT_EQ(j.RSIMIN, 0.5678263f);
    EXPECT_FLOAT_EQ(j.VCON, 35.314671f);
    EXPECT_FLOAT_EQ(j.CM2IN2, 0.155f);
    EXPECT_FLOAT_EQ(j.M2FT, 3.2808399f);
    EXPECT_FLOAT_EQ(j.LS2CFM, 2.11888f);
    EXPECT_FLOAT_EQ(j.TRATE, 47.0f);
    // LSUNIT holds the used length of each label in the current system, so it has to follow any
    // label change: "US gal" makes entry 12 equal to 6.
    EXPECT_EQ(j.LSUNIT(1), REPTCHC.MIH(2, 1).used());
    EXPECT_EQ(j.LSUNIT(20), REPTCHC.MIH(2, 20).used());
    EXPECT_EQ(REPTCHC.TMARK.str(), "F");
    EXPECT_EQ(REPTCHC.MIH(2, 12).trimmed(), "gal");

    // US gallons change the label; the factor table keeps imperial gallons,
    // since the callers apply the imperial-to-US factor themselves.
    METSET(0, 'U');
    EXPECT_EQ(REPTCHC.MIH(2, 12).trimmed(), "US gal");
    EXPECT_EQ(j.LSUNIT(12), 6);
    EXPECT_FLOAT_EQ(CONDAT.CVRT(1, 9), 4.54609f);
    EXPECT_FLOAT_EQ(CONDAT.CVRT(2, 9), 0.2199692f);
    // The choice holds through a change of language.
    DEVICE.IODFLT(6) = 1;
    // PREFER brings in the labels of the language set just before, so IODFLT(6) must be assigned
    // first.
    PREFER();
    EXPECT_EQ(REPTCHC.MIH(2, 12).trimmed(), "gal US");
    EXPECT_EQ(j.IU, 2);
    DEVICE.IODFLT(6) = 0;
    PREFER();

    METSET(1, 'M');
    EXPECT_EQ(j.IU, 1);
    EXPECT_FLOAT_EQ(j.RSIMIN, 0.1f);
    for (rt::real4 f : {j.VCON, j.CM2IN2, j.M2FT, j.LS2CFM}) EXPECT_FLOAT_EQ(f, 1.0f);
    // 8.3 C is the same temperature as the imperial 47 F: (47 - 32) x 5 / 9 = 8.33.
    EXPECT_FLOAT_EQ(j.TRATE, 8.3f);
    EXPECT_EQ(REPTCHC.TMARK.str(), "C");
    EXPECT_EQ(j.LSUNIT(1), 1);

    IMPUS(0);  // back to imperial gallons
    EXPECT_EQ(REPTCHC.MIH(2, 12).trimmed(), "gal");
    EXPECT_FLOAT_EQ(CONDAT.CVRT(1, 9), 4.54609f);
}

// One unit-factor table, with the most precise value any source gives.
TEST_F(Strings, UnitFactorTableIsThePreciseOne) {
    struct Case {
        int q;
        float to_metric, to_imperial;
    };
    const Case cases[] = {
        {1, 0.3048f, 3.2808399f},    {2, 0.09290304f, 10.76391f},  {3, 0.02831685f, 35.314671f},
        {4, 0.1761101f, 5.678263f},  {5, 25.4f, 0.03937008f},      {6, 1055.056f, 0.000947817f},
        {7, 0.2930711f, 3.412141f},  {8, 2.831685f, 0.35314661f},  {9, 4.54609f, 0.2199692f},
        {10, 0.9071847f, 1.102311f}, {11, 0.00029307109f, 3412.1411f}, {12, 0.471947f, 2.11888f},
        {14, 0.272557f, 3.66892f},   {15, 1.60934f, 0.621371f},    {17, 6.4516f, 0.155f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CONDAT.CVRT(1, c.q), c.to_metric) << c.q;
        EXPECT_FLOAT_EQ(CONDAT.CVRT(2, c.q), c.to_imperial) << c.q;
    }
    for (int q = 19; q <= 24; ++q) EXPECT_EQ(CONDAT.CVRT(1, q), 0.0f);
}

}  // namespace

namespace {

// Columns count from 1 and both ends are included: in the first text, columns 4 to 6 hold " 38". A
// D exponent reads like an E, so 1.5D+2 is 150. A lone point, or an E with no digits after it, is
// refused.
TEST(FixedNumbers, ReadAsTheListColumnsHoldThem) {
    struct Case {
        const char* text;
        int first, last;
        bool ok;
        float value;
    };
    const Case cases[] = {
        {"A   38    89 first", 4, 6, true, 38},
        {"A   38    89 first", 9, 12, true, 89},
        {"X  1.4 rest", 3, 6, true, 1.4f},
        {"X  1 4 rest", 3, 6, true, 14},     // blanks inside are skipped
        {"X       rest", 3, 6, true, 0},     // all blank reads 0
        {"X -2.5E1", 3, 8, true, -25},
        {"X 1.5D+2", 3, 8, true, 150},
        {"short", 9, 12, true, 0},           // beyond the text: blank
        {"X 3x8 rest", 3, 5, false, 0},
        {"X  .  rest", 3, 6, false, 0},
        {"X 12E rest", 3, 5, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.first));
        // On failure the caller's value must stay untouched, which the -99 set here makes visible.
        rt::real4 v = -99;
        EXPECT_EQ(qor::read_fixed_number(c.text, c.first, c.last, v), c.ok);
        EXPECT_FLOAT_EQ(v, c.ok ? c.value : -99.0f);
    }
}

}  // namespace
