// The weather directory reader on the bundled directory and on small
// directories that show one layout rule or one fault each; the country of
// the house's station.
#include "test_common.h"

#include <sys/stat.h>

#include <cstring>
#include <memory>

#include "rt/files.h"
#include "support.h"

using namespace qor;
using namespace wtest;

namespace {

constexpr int kDirUnit = 2, kDataUnit = 7;

class Directory : public CoreTest {
protected:
    TempDir t;
    // Reads directory file `name` of the scratch folder; a data file of
    // `records` zero records named `data` lies beside it unless empty.
    rt::int32 read(const std::string& text, const std::string& data = "T.DAT", int records = 3) {
        write_file(t.path / "T.DIR", text);
        if (!data.empty()) write_file(t.path / data, std::string(608 * records, '\0'));
        return reread();
    }
    // Reads "T.DIR" of the scratch folder again as it stands.
    rt::int32 reread() {
        FILNAM.WTHDIR = "T.DIR";
        rt::FText<256> folder, full;
        folder = stored(t.path) + "\\";
        full.blank();
        rt::int32 st = -99;
        WFDIR(kDirUnit, kDataUnit, folder, full, st);
        last_full = full.trimmed();
        return st;
    }
    std::string last_full;
};

std::string names4(std::initializer_list<const char*> names) {
    std::string line;
    for (const char* n : names) {
        std::string f(n);
        f.resize(20, ' ');
        line += f;
    }
    return line + "\n";
}

}  // namespace

// The bundled directory through the weather handler, and every one of its
// stations through the location loader, passing the checks the
// calculation makes on weather.
TEST_F(Directory, BundledDirectoryLoadsAndEveryStationPassesTheWeatherChecks) {
    load_bundled_directory(t.path);
    EXPECT_EQ(DIRWTH.NSTATN, 33);
    EXPECT_EQ(DIRWTH.NREGON, 14);
    EXPECT_EQ(DIRWTHC.REGONS(5).trimmed(), "Ontario");
    // Converted from the DOS code page to UTF-8, as every window shows them.
    EXPECT_EQ(DIRWTHC.FNAMCTY(18).trimmed(), "Montréal");
    EXPECT_EQ(DIRWTHC.FREGONS(9).trimmed(), "Nouvelle-Écosse");
    // The handler remembers the station data file, not the directory.
    EXPECT_EQ(fs::path(rt::resolve_path(FILNAM.HFILES(6).trimmed())), t.path / "WTH910.DAT");
    EXPECT_EQ(FILNAM.HOTFIL(2).trimmed(), "WTH910.DIR");
    EXPECT_NE(read_file(t.path / "CONFIG.QOR").find("WTHDIR   WTH910.DIR"), std::string::npos);
    EXPECT_EQ(RAWDAT.WTHRF, 0);

    for (int s = 1; s <= DIRWTH.NSTATN; ++s) {
        SCOPED_TRACE(DIRWTHC.NAMCTY(s).trimmed());
        ASSERT_EQ(load_station(s), 0);
        EXPECT_EQ(RAWDAT.WTHRF, s);
        EXPECT_EQ(RAWCHR.CTYNAM, DIRWTHC.NAMCTY(s));
        EXPECT_GE(PARM.DEGDAY, 0.1f);
        rt::int32 variable = -1;
        EXPECT_TRUE(CHKWTH(variable));
        EXPECT_EQ(variable, 0);
        for (int m = 1; m <= 12; ++m) {
            EXPECT_GE(PARM.STDTMP(m), 0.2f) << "month " << m;
            EXPECT_EQ(PARM.SOLDAT(6, m), PARM.SOLDAT(4, m));
            EXPECT_EQ(PARM.SOLDAT(7, m), PARM.SOLDAT(3, m));
            EXPECT_EQ(PARM.SOLDAT(8, m), PARM.SOLDAT(2, m));
        }
        EXPECT_GT(PARM.SINLAT, 0.0f);
        EXPECT_EQ(DEVICE.LSWTCH(4), 1);
        EXPECT_EQ(DEVICE.LSWTCH(5), 1);
    }
    EXPECT_EQ(boxes(), 0);
}

// A region count of 0 still takes its line; a header without a data file
// name keeps the current one; no French part gives French = English; DOS
// byte 82 hex is é, byte 80 hex, which the DOS letters' table leaves,
// reads as the Windows code page's €; a name of 20 DOS letters É keeps the
// 10 that fit whole in its 20 bytes of UTF-8.
TEST_F(Directory, ListsAreReadAsLaidOut) {
    FILNAM.WTHFIL = "T.DAT";
    const std::string text = "    2    0\n"                       // no data file name
                             "\n"                                 // the line of the (no) region names
                             "    0    0\n" +
                             names4({"Ch\x82ticamp", "Val\x80"});  // no French part
    ASSERT_EQ(read(text), 0);
    EXPECT_EQ(DIRWTH.NSTATN, 2);
    EXPECT_EQ(DIRWTH.NREGON, 0);
    EXPECT_EQ(FILNAM.WTHFIL.trimmed(), "T.DAT");
    EXPECT_EQ(DIRWTHC.NAMCTY(1).trimmed(), "Chéticamp");
    EXPECT_EQ(DIRWTHC.NAMCTY(2).trimmed(), "Val€");
    EXPECT_EQ(DIRWTHC.FNAMCTY(1), DIRWTHC.NAMCTY(1));
    EXPECT_EQ(DIRWTHC.FNAMCTY(2), DIRWTHC.NAMCTY(2));
    EXPECT_EQ(fs::path(rt::resolve_path(last_full)), t.path / "T.DAT");
    EXPECT_EQ(fs::path(rt::resolve_path(FILNAM.HFILES(6).trimmed())), t.path / "T.DIR");
    EXPECT_TRUE(rt::unit_is_open(kDataUnit));
    EXPECT_FALSE(rt::unit_is_open(kDirUnit));

    // With French names and a data file named in the header.
    const std::string text2 = "    1    1     T2.DAT\n" + names4({"Quebec"}) + "    1\n" + names4({"Quebec"}) +
                              names4({"Qu\x82" "bec"}) + names4({"Qu\x82" "bec"});
    ASSERT_EQ(read(text2, "T2.DAT"), 0);
    EXPECT_EQ(FILNAM.WTHFIL.trimmed(), "T2.DAT");
    EXPECT_EQ(DIRWTHC.FREGONS(1).trimmed(), "Québec");
    EXPECT_EQ(DIRWTHC.FNAMCTY(1).trimmed(), "Québec");
    EXPECT_EQ(DIRWTHC.NAMCTY(1).trimmed(), "Quebec");

    const std::string capitals(20, '\x90');
    const std::string text3 = "    1    1     T2.DAT\n" + names4({"Quebec"}) + "    1\n" + names4({"Quebec"}) +
                              names4({"Qu\x82" "bec"}) + names4({capitals.c_str()});
    ASSERT_EQ(read(text3, "T2.DAT"), 0);
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += "É";
    EXPECT_EQ(DIRWTHC.FNAMCTY(1).trimmed(), ten);
}

// A directory whose bytes the file cache keeps unchanged is not parsed
// again: the blocks are filled from the last parse, exactly as a fresh parse
// fills them, even after another step changed them; a changed directory is
// parsed again.
TEST_F(Directory, UnchangedDirectoryIsFilledFromItsLastParse) {
    struct Settled {
        Settled() { rt::set_file_cache_settling(0); }
        ~Settled() { rt::reset_file_cache(); }
    } settled;
    const std::string text = "    2    1     T2.DAT\n" + names4({"Qu\x82" "bec"}) + "    1    1\n" +
                             names4({"Quebec", "Gasp\x82"}) + names4({"Qu\x82" "bec"}) +
                             names4({"Qu\x82" "bec", "Gasp\x82"});
    const std::size_t parses = weather_directory_parses();
    ASSERT_EQ(read(text, "T2.DAT"), 0);
    EXPECT_EQ(weather_directory_parses(), parses + 1);
    const DIRWTH_t fresh = DIRWTH;
    const auto fresh_names = std::make_unique<DIRWTHC_t>(DIRWTHC);
    const std::string fresh_hfile = FILNAM.HFILES(6).str();

    // Another step changes what the parse filled.
    DIRWTH.NSTATN = 0;
    DIRWTH.NREGON = 7;
    DIRWTH.CTYPTR(2) = 9;
    DIRWTHC.NAMCTY(1) = "Elsewhere";
    DIRWTHC.FNAMCTY(2) = "Ailleurs";
    DIRWTHC.REGONS(1) = "Nowhere";
    DIRWTHC.FREGONS(1) = "Nulle part";
    FILNAM.WTHFIL = "OTHER.DAT";
    FILNAM.HFILES(6) = "X";

    ASSERT_EQ(reread(), 0);
    EXPECT_EQ(weather_directory_parses(), parses + 1);
    EXPECT_EQ(std::memcmp(&DIRWTH, &fresh, sizeof fresh), 0);
    EXPECT_EQ(std::memcmp(&DIRWTHC, fresh_names.get(), sizeof(DIRWTHC_t)), 0);
    EXPECT_EQ(DIRWTHC.FNAMCTY(2).trimmed(), "Gaspé");
    EXPECT_EQ(FILNAM.WTHFIL.trimmed(), "T2.DAT");
    EXPECT_EQ(FILNAM.HFILES(6).str(), fresh_hfile);
    EXPECT_EQ(fs::path(rt::resolve_path(last_full)), t.path / "T2.DAT");
    EXPECT_TRUE(rt::unit_is_open(kDataUnit));
    EXPECT_FALSE(rt::unit_is_open(kDirUnit));

    // The file changed: parsed again.
    const std::string changed = "    1    1     T2.DAT\n" + names4({"Yukon"}) + "    1\n" + names4({"Whitehorse"});
    ASSERT_EQ(read(changed, "T2.DAT"), 0);
    EXPECT_EQ(weather_directory_parses(), parses + 2);
    EXPECT_EQ(DIRWTH.NSTATN, 1);
    EXPECT_EQ(DIRWTHC.NAMCTY(1).trimmed(), "Whitehorse");
    EXPECT_EQ(DIRWTHC.FREGONS(1).trimmed(), "Yukon");
}

// Directories that cannot be loaded leave station count 0 and both units
// closed; the names of the directory loaded before are not overwritten.
TEST_F(Directory, UnloadableDirectoriesLeaveNoStations) {
    const std::string good = "    1    1     T.DAT\n" + names4({"Ontario"}) + "    1\n" + names4({"Ottawa"});
    const struct {
        const char* what;
        std::string text;
        std::string data;
    } cases[] = {
        {"257 stations", "  257    1     T.DAT\n" + names4({"Ontario"}), "T.DAT"},
        {"65 regions", "    1   65     T.DAT\n" + names4({"Ontario"}), "T.DAT"},
        {"negative count", "   -1    1     T.DAT\n" + names4({"Ontario"}), "T.DAT"},
        {"fewer lines than the counts", "    5    1     T.DAT\n" + names4({"Ontario"}) + "    1    1    1    1    1\n",
         "T.DAT"},
        {"non-numeric region number", "    1    1     T.DAT\n" + names4({"Ontario"}) + "    x\n" + names4({"Ottawa"}),
         "T.DAT"},
        {"region number beyond the lists", "    1    1     T.DAT\n" + names4({"Ontario"}) + "   65\n" +
                                               names4({"Ottawa"}),
         "T.DAT"},
        {"bad header", "  one    1     T.DAT\n", "T.DAT"},
        {"no data file", good, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FILNAM.WTHFIL = "MISSING.DAT";
        ASSERT_EQ(read(good), 0);
        ASSERT_EQ(DIRWTH.NSTATN, 1);
        fs::remove(t.path / "T.DAT");
        EXPECT_NE(read(c.text, c.data), 0);
        EXPECT_EQ(DIRWTH.NSTATN, 0);
        EXPECT_LE(DIRWTH.NREGON, 64);
        EXPECT_EQ(DIRWTHC.NAMCTY(1).trimmed(), "Ottawa");
        EXPECT_FALSE(rt::unit_is_open(kDirUnit));
        EXPECT_FALSE(rt::unit_is_open(kDataUnit));
    }
}

// Every slot of the region lists may be used: 64 regions read.
TEST_F(Directory, SixtyFourRegionsAreValid) {
    std::string text = "    1   64     T.DAT\n";
    for (int r = 1; r <= 64; r += 4) {
        std::string line;
        for (int k = r; k < r + 4; ++k) {
            std::string n = "Region " + std::to_string(k);
            n.resize(20, ' ');
            line += n;
        }
        text += line + "\n";
    }
    text += "   64\n" + names4({"Far away"});
    ASSERT_EQ(read(text), 0);
    EXPECT_EQ(DIRWTH.NREGON, 64);
    EXPECT_EQ(DIRWTHC.REGONS(64).trimmed(), "Region 64");
    EXPECT_EQ(DIRWTH.CTYPTR(1), 64);
}

// The directory named may be anything: a device, a pipe or a file far
// larger than a directory is refused at once, naming the file.
TEST_F(Directory, OnlyARegularFileOfADirectorysSizeIsRead) {
    ASSERT_EQ(::mkfifo((t.path / "PIPE.DIR").c_str(), 0600), 0);
    write_file(t.path / "HUGE.DIR", "    1    1     T.DAT\n" + std::string(1 << 20, ' '));
    write_file(t.path / "T.DAT", std::string(608, '\0'));
    rt::FText<256> folder, full;
    for (const char* name : {"PIPE.DIR", "HUGE.DIR"}) {
        SCOPED_TRACE(name);
        FILNAM.WTHDIR = name;
        folder = stored(t.path) + "\\";
        full.blank();
        rt::int32 st = 0;
        WFDIR(kDirUnit, kDataUnit, folder, full, st);
        EXPECT_NE(st, 0);
        EXPECT_NE(weather_directory_problem().find(name), std::string::npos) << weather_directory_problem();
        EXPECT_FALSE(rt::unit_is_open(kDirUnit));
    }
    // /dev/zero as the directory, named with its full path.
    FILNAM.WTHDIR = "zero";
    folder = "/dev/";
    rt::int32 st = 0;
    WFDIR(kDirUnit, kDataUnit, folder, full, st);
    EXPECT_NE(st, 0);
}

TEST_F(Directory, MissingDirectoryChangesNothing) {
    DIRWTH.NSTATN = 5;
    FILNAM.WTHDIR = "NONE.DIR";
    rt::FText<256> folder, full;
    folder = stored(t.path) + "\\";
    rt::int32 st = 0;
    WFDIR(kDirUnit, kDataUnit, folder, full, st);
    EXPECT_EQ(st, 7007);
    EXPECT_EQ(DIRWTH.NSTATN, 5);
}

TEST_F(Directory, CountryOfTheStation) {
    const struct {
        const char* path;
        int station, flag;
    } cases[] = {
        {"C:\\QOR\\USWTH72.DIR", 150, 2}, {"C:\\QOR\\USWTH72.DIR", 202, 2},  // 202 - 124 = 78
        {"C:\\QOR\\USWTH72.DIR", 210, 1}, {"C:\\QOR\\WTH720.DIR", 78, 2},
        {"C:\\QOR\\WTH860.DIR", 90, 2},   {"C:\\QOR\\WTH720.DIR", 79, 1},
        {"WTH720.DIR", 78, 1},  // the name must begin at character 3 or later
        {"C:\\QOR\\WTH910.DIR", 150, 1},  {"C:\\QOR\\USWTH72.DIR", 0, 1},
        {"C:\\QOR\\USWTH72.DIR", -13, 1},
    };
    for (const auto& c : cases) {
        FILNAM.HFILES(6) = c.path;
        RAWDAT.WTHRF = rt::int16(c.station);
        rt::int32 flag = 0;
        CANUS(flag);
        EXPECT_EQ(flag, c.flag) << c.path << " station " << c.station;
    }
}
