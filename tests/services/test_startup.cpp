// Start-up of the core on the bundled data folder and on damaged copies,
// the configuration file, the language switch and the fuel-cost callback.
#include "test_common.h"

#include <cstring>
#include <cmath>

#include <sys/stat.h>

#include "support.h"

using namespace qor;
using namespace svctest;

namespace {

class Startup : public CoreTest {};

TEST_F(Startup, BootsOnTheBundledDataFolder) {
    ASSERT_NE(boot(bundled()), 0) << boot_info().message;
    const BootInfo& b = boot_info();
    EXPECT_TRUE(b.booted);
    EXPECT_EQ(b.language, 0);
    EXPECT_GT(b.texts, 0);

    // Parameter file: the 145 foundation configurations in set order.
    EXPECT_EQ(DIRWTH.NPARM, 145);
    EXPECT_EQ(b.parameter_sets, 145);
    EXPECT_EQ(PARMCH.BSMNAM(1).trimmed(), "BCIN_1");
    EXPECT_EQ(PARMCH.BSMNAM(145).trimmed(), "BBEA_2");
    EXPECT_FLOAT_EQ(PARM.BSMTP7(1, 1), 0.0214f);
    EXPECT_FLOAT_EQ(PARM.BSMTP7(39, 1), 3.0f);  // a39, the corner type
    for (int s = 1; s <= 145; ++s) {
        EXPECT_GE(PARM.IUNINSUL(s), 0);
        EXPECT_LE(PARM.IUNINSUL(s), 145);
    }
    EXPECT_TRUE(PARMCH.BSMNAM(146).is_blank());

    // Design temperatures: the city count and the rows of the first city.
    EXPECT_GT(DIRNRC.NRCCTY, 0);
    EXPECT_EQ(b.design_cities, DIRNRC.NRCCTY);
    EXPECT_LT(DIRNRC.NRC_DESIGN_DATA(3, 1), 0.0f);  // a winter design temperature
    EXPECT_GT(DIRNRC.NRC_DESIGN_DATA(4, 1), DIRNRC.NRC_DESIGN_DATA(5, 1));  // dry bulb above wet bulb

    // Program resource file and the defaults of a fresh start.
    EXPECT_EQ(REPTCHC.COMPNM(1).trimmed(), "Ceilings");
    EXPECT_EQ(REPTCHC.MONTH(12).trimmed(), "Dec");
    EXPECT_EQ(CTLCHR.ABCD.used(), 4);
    // Mass values: the storage ratio 24 x storage / gain (hours) of a 150 m2
    // house with 50 MJ/day of solar gain stays of the order of the
    // utilisation curves' range (0 to 10.6 h), rising with the mass level.
    for (int k = 1; k <= 4; ++k) {
        const float hours = 24.0f * CONDAT.C8AR(k) * 150.0f / 50.0f;
        EXPECT_GT(hours, 1.0f) << k;
        EXPECT_LT(hours, 40.0f) << k;
        if (k > 1) {
            EXPECT_GT(CONDAT.C8AR(k), CONDAT.C8AR(k - 1));
        }
    }
    EXPECT_GT(CONDAT.HSEVNT(1, 1), CONDAT.HSEVNT(1, 4));  // looser houses leak more
    EXPECT_EQ(FUELC01.NMAXFUEL, 80);
    EXPECT_EQ(FILNAM.HOTFIL(2).trimmed(), "WTH910.DIR");
    EXPECT_EQ(FILNAM.HOTFIL(4).trimmed(), "WTH910.DAT");
    EXPECT_EQ(FILNAM.FUELLIB.trimmed(), "FuelLib.FLC");
    EXPECT_EQ(DEVICE.IODFLT(23), 2000);
    EXPECT_EQ(DEVICE.RPTFLAG(32), 1);
    EXPECT_EQ(JUSTIFYDLG.IU, 1);
    EXPECT_NEAR(CONDAT.RADDEG, 57.29578f, 1e-4);
    EXPECT_NEAR(CONDAT.AIRCAP, 0.3285792f, 1e-6);
    EXPECT_NEAR(CONDAT.SINDEC(6), std::sin(CONDAT.DECLIN(6) / CONDAT.RADDEG), 1e-6);

    // No flag file: no diagnostics log, and nothing was shown.
    EXPECT_EQ(DEVICE.LSWTCH(10), 0);
    EXPECT_FALSE(fs::exists(bundled() / "ROutStr.Txt"));
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Startup, BootWithTheFlagFileOpensTheDiagnosticsLog) {
    TempDir t;
    copy_bundled(t.path);
    write_file(t.path / "ROutStr.Qor", "      NODHWW\n");
    ASSERT_NE(boot(t.path), 0) << boot_info().message;
    EXPECT_EQ(DEVICE.LSWTCH(10), 1);
    EXPECT_EQ(DEVICE.LSWTCH(12), 1);  // second switch word
    WINMSG(std::string(300, 'x') + "   ");
    reset_winmsg();  // closes the log
    const std::string log = read_file(t.path / "ROutStr.Txt");
    EXPECT_NE(log.find("BOOTIT"), std::string::npos);
    EXPECT_NE(log.find(std::string(254, 'x') + "\n"), std::string::npos);
    EXPECT_EQ(log.find(std::string(255, 'x')), std::string::npos);
    EXPECT_EQ(boxes(), 0);  // no "WINMBX": lines go to the log only
}

TEST_F(Startup, MissingOrBlankHomeFolderFailsWithoutHarm) {
    TempDir t;
    EXPECT_EQ(boot(t.path / "no-such-folder"), 0);
    EXPECT_NE(boot_info().message.find("not found"), std::string::npos);
    EXPECT_FALSE(boot_info().booted);
    FILNAM.HFILES(7).blank();
    rt::int32 st = -1;
    BOOTIT(st);
    EXPECT_EQ(st, 0);
    // The core keeps running: services still answer.
    GETSTR(1061);
    EXPECT_EQ(boxes(), 1);
}

// A damaged or missing start-up file fails the boot with a message that
// names it; nothing crashes and the parameter sets of a good file stay.
TEST_F(Startup, DamagedStartupFilesFailTheBoot) {
    struct Case {
        const char* file;
        int keep;  // bytes kept (-1: file removed)
        const char* expect;
    };
    const Case cases[] = {
        {"PARAM8.DAT", 100, "PARAM8.DAT"},
        {"PARAM8.DAT", -1, "PARAM8.DAT"},
        {"EQORNDX8.DAT", 30, "EQORNDX8.DAT"},
        {"EQORres8.DAT", 70, "EQORres8.DAT"},
        {"EQORres8.DAT", -1, "EQORres8.DAT"},
        {"EQORMEN8.DAT", 500, "EQORMEN8.DAT"},
        {"Dat/NRC_NBC-DesTemps_2005.Dat", -1, "NRC_NBC-DesTemps_2005.Dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.keep));
        TempDir t;
        copy_bundled(t.path);
        if (c.keep < 0)
            fs::remove(t.path / c.file);
        else
            fs::resize_file(t.path / c.file, std::uintmax_t(c.keep));
        DIRWTH.NPARM = 7;
        EXPECT_EQ(boot(t.path), 0);
        EXPECT_NE(boot_info().message.find(c.expect), std::string::npos) << boot_info().message;
        if (std::string(c.file) == "PARAM8.DAT") {
            EXPECT_EQ(DIRWTH.NPARM, 7);
        }
    }
}

TEST_F(Startup, BadDesignTemperatureLineFailsTheBoot) {
    TempDir t;
    copy_bundled(t.path);
    write_file(t.path / "Dat" / "NRC_NBC-DesTemps_2005.Dat",
               "# test\nSomewhere            ON   100.0   -20.0   -22.0    30.0    21.0  4000.0\n"
               "Elsewhere            ON   100.0   -2x.0   -22.0    30.0    21.0  4000.0\n");
    EXPECT_EQ(boot(t.path), 0);
    EXPECT_NE(boot_info().message.find("line 3"), std::string::npos) << boot_info().message;
}

TEST_F(Startup, ConfigurationIsReadAndWrittenBack) {
    TempDir t;
    copy_bundled(t.path);
    write_file(t.path / "CONFIG.QOR",
               "IODFLT 0 0 0 2 1 1 7 0 0 0 0 0 0 0 0 0 11 0 0 0 0 0 1999 0 0 0 1 0 0 0 0 0\n"
               "LSWTCH 0 0 0 1 0 0 0 0 1 1 0 1 1 0 0 0\n"
               "FUELLIB MyFuel.FLC\nWTHDIR  WTH720.DIR\nALTPTH2 Other\\\n");
    ASSERT_NE(boot(t.path), 0) << boot_info().message;
    EXPECT_EQ(DEVICE.IODFLT(4), 2);
    EXPECT_EQ(DEVICE.IODFLT(17), 11);
    EXPECT_EQ(DEVICE.IODFLT(6), 0);   // the language comes from LANGUAGE.QOR
    EXPECT_EQ(DEVICE.IODFLT(7), 0);   // start-up sets the trace level to 0
    EXPECT_EQ(DEVICE.IODFLT(23), 2000);  // raised to 2000
    EXPECT_EQ(DEVICE.LSWTCH(9), 1);
    EXPECT_EQ(DEVICE.LSWTCH(10), 0);  // decided by the flag file, not here
    EXPECT_EQ(DEVICE.LSWTCH(12), 0);
    EXPECT_EQ(FILNAM.FUELLIB.trimmed(), "MyFuel.FLC");
    EXPECT_EQ(FILNAM.HOTFIL(2).trimmed(), "WTH720.DIR");
    EXPECT_EQ(FILNAM.ALTPTH(2).trimmed(), rt::to_stored_path(t.path.string()) + "\\Other\\");

    // Written back whole, and read again the same.
    DEVICE.IODFLT(4) = 3;
    FILNAM.HOTFIL(4) = "WTH999.DAT";
    FILNAM.HOTFIL(5) = "Other.Dat";
    rt::int32 st = -1;
    CONFIG(1, st);
    EXPECT_EQ(st, 0);
    const std::string text = read_file(t.path / "CONFIG.QOR");
    EXPECT_NE(text.find("WTH999.DAT"), std::string::npos);
    EXPECT_NE(text.find("ALTPTH2  Other\\"), std::string::npos);
    for (auto& e : fs::directory_iterator(t.path)) EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos);
    reset_all_blocks();
    ASSERT_NE(boot(t.path), 0);
    EXPECT_EQ(DEVICE.IODFLT(4), 3);
    EXPECT_EQ(FILNAM.HOTFIL(4).trimmed(), "WTH999.DAT");
    EXPECT_EQ(FILNAM.HOTFIL(5).trimmed(), "Other.Dat");  // all six configured names travel
    EXPECT_EQ(FILNAM.ALTPTH(2).trimmed(), rt::to_stored_path(t.path.string()) + "\\Other\\");
}

// Settings the file already holds leave it in place (every house load
// saves them); a change replaces it.
TEST_F(Startup, UnchangedConfigurationIsNotWrittenAgain) {
    TempDir t;
    copy_bundled(t.path);
    ASSERT_NE(boot(t.path), 0) << boot_info().message;
    const fs::path file = t.path / "CONFIG.QOR";
    auto inode = [&] {
        struct stat s {};
        EXPECT_EQ(::stat(file.c_str(), &s), 0);
        return s.st_ino;
    };
    rt::int32 st = -1;
    CONFIG(1, st);
    ASSERT_EQ(st, 0);
    const std::string text = read_file(file);
    const auto first = inode();
    CONFIG(1, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(inode(), first);
    EXPECT_EQ(read_file(file), text);

    DEVICE.IODFLT(4) = DEVICE.IODFLT(4) == 3 ? 2 : 3;
    CONFIG(1, st);
    EXPECT_EQ(st, 0);
    EXPECT_NE(inode(), first);
    EXPECT_NE(read_file(file), text);
    // A file changed behind the program's back is written again.
    const std::string mine = read_file(file);
    write_file(file, "# edited\n" + mine);
    CONFIG(1, st);
    EXPECT_EQ(read_file(file), mine);
}

// A value ending in carriage returns reads the same every time (the line
// ends are not part of it); a value that would not read back as written is
// refused before the file is replaced.
TEST_F(Startup, ConfigurationValuesReadBackAsWritten) {
    TempDir t;
    copy_bundled(t.path);
    write_file(t.path / "CONFIG.QOR", "FUELLIB MyFuel.FLC\r\r\r\nHOTFIL5 Notes.txt\r\n");
    ASSERT_NE(boot(t.path), 0) << boot_info().message;
    EXPECT_EQ(FILNAM.FUELLIB.trimmed(), "MyFuel.FLC");
    EXPECT_EQ(FILNAM.HOTFIL(5).trimmed(), "Notes.txt");
    rt::int32 st = -1;
    CONFIG(1, st);
    ASSERT_EQ(st, 0);
    const std::string first = read_file(t.path / "CONFIG.QOR");
    reset_all_blocks();
    ASSERT_NE(boot(t.path), 0);
    EXPECT_EQ(FILNAM.FUELLIB.trimmed(), "MyFuel.FLC");
    CONFIG(1, st);
    EXPECT_EQ(read_file(t.path / "CONFIG.QOR"), first);

    for (const char* bad : {"Two\nlines.FLC", "Fuel\r.FLC", "\tTabbed.FLC", " Blank.FLC"}) {
        SCOPED_TRACE(bad);
        FILNAM.FUELLIB = bad;
        script.h.shown.clear();
        CONFIG(1, st);
        EXPECT_NE(st, 0);
        EXPECT_EQ(boxes(), 1);
        EXPECT_NE(last_box().find("FUELLIB"), std::string::npos);
        EXPECT_EQ(read_file(t.path / "CONFIG.QOR"), first);
    }
}

// The program folder (bundled data) is only read; the configuration and
// the language choice are read from the user's data folder when they are
// there, else from the program folder, and always written to the user's.
TEST_F(Startup, ProgramFolderIsOnlyReadAndTheUserFolderTakesTheWrites) {
    TempDir prog, user;
    copy_bundled(prog.path);
    auto listing = [&] {
        std::string l;
        for (auto& e : fs::recursive_directory_iterator(prog.path))
            l += e.path().string() + "=" + (e.is_regular_file() ? read_file(e.path()) : "") + "\n";
        return l;
    };
    const std::string before = listing();
    FILNAM.HOMEDIR = rt::to_stored_path(prog.path.string());
    ASSERT_NE(boot(user.path), 0) << boot_info().message;
    EXPECT_EQ(boot_info().texts, text_count());
    EXPECT_GT(boot_info().parameter_sets, 0);
    EXPECT_EQ(FILNAM.ALTPTH(1).trimmed(), rt::to_stored_path(prog.path.string()) + "\\Dat\\");
    rt::int32 st = -1;
    DEVICE.IODFLT(4) = 3;
    CONFIG(1, st);
    ASSERT_EQ(st, 0);
    DEVICE.IODFLT(6) = 1;
    PREFER();
    EXPECT_TRUE(fs::exists(user.path / "CONFIG.QOR"));
    EXPECT_EQ(read_file(user.path / "LANGUAGE.QOR").substr(0, 1), "F");
    EXPECT_EQ(listing(), before);
    // The user's copies are the ones read at the next start.
    reset_all_blocks();
    reset_services();
    FILNAM.HOMEDIR = rt::to_stored_path(prog.path.string());
    ASSERT_NE(boot(user.path), 0);
    EXPECT_EQ(DEVICE.IODFLT(4), 3);
    EXPECT_EQ(DEVICE.IODFLT(6), 1);
    // A program folder that is not there stops the boot and says so.
    reset_services();
    FILNAM.HOMEDIR = rt::to_stored_path((prog.path / "gone").string());
    EXPECT_EQ(boot(user.path), 0);
    EXPECT_NE(boot_info().message.find("program folder not found: " + (prog.path / "gone").string()),
              std::string::npos)
        << boot_info().message;
}

// Start-up files are read only when they are regular files no larger than
// their formats allow: a pipe or an oversized file fails the boot with a
// message naming it, without hanging or exhausting memory.
TEST_F(Startup, StartupFilesMustBeRegularFilesOfTheirSize) {
    struct Case {
        const char* file;
        bool fifo;
    };
    for (const Case c : {Case{"PARAM8.DAT", false}, Case{"EQORNDX8.DAT", false}, Case{"EQORMEN8.DAT", true},
                         Case{"PARAM8.DAT", true}}) {
        SCOPED_TRACE(std::string(c.file) + (c.fifo ? " as a pipe" : " oversized"));
        TempDir t;
        copy_bundled(t.path);
        fs::remove(t.path / c.file);
        if (c.fifo)
            ASSERT_EQ(::mkfifo((t.path / c.file).c_str(), 0600), 0);
        else
            write_file(t.path / c.file, std::string(20 << 20, 'x'));
        EXPECT_EQ(boot(t.path), 0);
        EXPECT_NE(boot_info().message.find(c.file), std::string::npos) << boot_info().message;
        reset_services();
    }
}

TEST_F(Startup, ConfigurationThatDoesNotReadFailsTheBoot) {
    TempDir t;
    copy_bundled(t.path);
    write_file(t.path / "CONFIG.QOR", "IODFLT 1 2 three\n");
    EXPECT_EQ(boot(t.path), 0);
    EXPECT_NE(boot_info().message.find("CONFIG.QOR line 1"), std::string::npos);
    // One that is there and no file: the boot message gives its reason.
    fs::remove(t.path / "CONFIG.QOR");
    fs::create_directory(t.path / "CONFIG.QOR");
    reset_services();
    EXPECT_EQ(boot(t.path), 0);
    EXPECT_NE(boot_info().message.find("cannot read " + (t.path / "CONFIG.QOR").string() + ": Is a directory"),
              std::string::npos)
        << boot_info().message;
}

// A configuration of the user's that sets nothing (empty, or something
// else written over it) is taken as new from the program folder's, said
// once naming it; nothing of it survives the next save (the command line's
// tests fail its read: the start stops, naming it and the reason).
TEST_F(Startup, ADamagedConfigurationIsTakenAsNew) {
    TempDir prog;
    copy_bundled(prog.path);
    for (const char* damaged : {"", "hello\n", "  HOUSE DESCRIPTION\n  House: Reference\n\n# x\n"}) {
        SCOPED_TRACE(std::string("\"") + damaged + "\"");
        TempDir user;
        write_file(user.path / "CONFIG.QOR", damaged);
        reset_all_blocks();
        reset_services();
        script.h.shown.clear();
        FILNAM.HOMEDIR = rt::to_stored_path(prog.path.string());
        ASSERT_NE(boot(user.path), 0) << boot_info().message;
        // The program folder's search folders, not the program folder alone.
        EXPECT_EQ(FILNAM.ALTPTH(1).trimmed(), rt::to_stored_path(prog.path.string()) + "\\Dat\\");
        EXPECT_EQ(DEVICE.IODFLT(27), 1);
        ASSERT_EQ(boxes(), 1);
        EXPECT_NE(last_box().find((user.path / "CONFIG.QOR").string() + " holds no setting"), std::string::npos)
            << last_box();
        rt::int32 st = -1;
        CONFIG(1, st);
        ASSERT_EQ(st, 0);
        const std::string saved = read_file(user.path / "CONFIG.QOR");
        EXPECT_NE(saved.find("ALTPTH1  Dat\\\n"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("hello"), std::string::npos);
        // Mended: the next start says nothing.
        reset_all_blocks();
        script.h.shown.clear();
        FILNAM.HOMEDIR = rt::to_stored_path(prog.path.string());
        ASSERT_NE(boot(user.path), 0);
        EXPECT_EQ(boxes(), 0);
    }
}

// A configuration of the user's cut short (a full disk, a copy stopped)
// or with a line that does not read: each setting it lacks or cannot read
// keeps the program folder's value, said once naming the file and the
// settings with their lines; the next save writes the file whole again.
TEST_F(Startup, ASettingMissingOrUnreadableKeepsTheProgramsValue) {
    TempDir prog, user;
    copy_bundled(prog.path);
    const fs::path file = user.path / "CONFIG.QOR";
    auto start = [&] {
        reset_all_blocks();
        reset_services();
        script.h.shown.clear();
        FILNAM.HOMEDIR = rt::to_stored_path(prog.path.string());
        return boot(user.path);
    };
    ASSERT_NE(start(), 0) << boot_info().message;
    rt::int32 st = -1;
    CONFIG(1, st);
    ASSERT_EQ(st, 0);
    const std::string whole = read_file(file);
    const std::string program = rt::to_stored_path(prog.path.string());
    ASSERT_NE(whole.find("ALTPTH3  Lib\\\n"), std::string::npos) << whole;
    for (int tenth = 1; tenth <= 9; ++tenth) {
        const std::string cut = whole.substr(0, whole.size() * std::size_t(tenth) / 10);
        SCOPED_TRACE(std::to_string(tenth) + "/10: ..." + cut.substr(cut.size() > 30 ? cut.size() - 30 : 0));
        write_file(file, cut);
        ASSERT_NE(start(), 0) << boot_info().message;
        EXPECT_EQ(FILNAM.ALTPTH(1).trimmed(), program + "\\Dat\\");
        EXPECT_EQ(FILNAM.ALTPTH(3).trimmed(), program + "\\Lib\\");
        EXPECT_EQ(FILNAM.FUELLIB.trimmed(), "FuelLib.FLC");
        EXPECT_EQ(DEVICE.IODFLT(27), 1);
        ASSERT_EQ(boxes(), 1);
        EXPECT_NE(last_box().find(file.string()), std::string::npos) << last_box();
        CONFIG(1, st);
        ASSERT_EQ(st, 0);
        EXPECT_EQ(read_file(file), whole);
        ASSERT_NE(start(), 0);
        EXPECT_EQ(boxes(), 0);
    }
    // The box names each setting kept with its line (none for one missing).
    std::string text = whole;
    const std::size_t line = std::count(text.begin(), text.begin() + text.find("IODFLT"), '\n') + 1;
    text.replace(text.find("IODFLT") + 6, 3, " x ");
    text.erase(text.find("ALTPTH2"));
    write_file(file, text + "ALTPTH3  Lib\\\n");
    ASSERT_NE(start(), 0) << boot_info().message;
    EXPECT_EQ(DEVICE.IODFLT(27), 1);
    EXPECT_EQ(DEVICE.IODFLT(23), 2000);
    EXPECT_EQ(FILNAM.ALTPTH(2).trimmed(), program + "\\Wth\\");
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find(file.string() + ": IODFLT (line " + std::to_string(line) + "), ALTPTH2 missing or unreadable"),
              std::string::npos)
        << last_box();
    // A value the user set stays: only the missing and unreadable go back.
    write_file(file, "FUELLIB  Mine.FLC\nALTPTH1  Other\\\n");
    ASSERT_NE(start(), 0);
    EXPECT_EQ(FILNAM.FUELLIB.trimmed(), "Mine.FLC");
    EXPECT_EQ(FILNAM.ALTPTH(1).trimmed(), program + "\\Other\\");
    EXPECT_EQ(FILNAM.ALTPTH(2).trimmed(), program + "\\Wth\\");
}

// A language file naming no language of the program's starts in the
// language the program was given, said once naming the file and what it
// may hold.
TEST_F(Startup, ALanguageFileOfAnotherLetterStartsInTheGivenLanguage) {
    TempDir prog, user;
    copy_bundled(prog.path);
    for (const int given : {0, 1}) {
        SCOPED_TRACE(given);
        write_file(user.path / "LANGUAGE.QOR", "X garbage\n");
        reset_all_blocks();
        reset_services();
        script.h.shown.clear();
        FILNAM.HOMEDIR = rt::to_stored_path(prog.path.string());
        DEVICE.IODFLT(6) = given;
        ASSERT_NE(boot(user.path), 0) << boot_info().message;
        EXPECT_EQ(DEVICE.IODFLT(6), given);
        ASSERT_EQ(boxes(), 1);
        EXPECT_NE(last_box().find((user.path / "LANGUAGE.QOR").string()), std::string::npos) << last_box();
        EXPECT_NE(last_box().find(given == 0 ? "\"X garbage\"" : "« X garbage »"), std::string::npos) << last_box();
        EXPECT_NE(last_box().find(given == 0 ? "E (English) or F (French)" : "E (anglais) ou F (français)"),
                  std::string::npos)
            << last_box();
    }
}

TEST_F(Startup, ComparisonListTravelsWithTheConfigurationWhileSavingIsOn) {
    TempDir t;
    copy_bundled(t.path);
    ASSERT_NE(boot(t.path), 0);
    DEVICE.LSWTCH(6) = 1;
    CMPDAT.NUMCASE = 2;
    CMPDA2.CASNAM(2) = "Upgrade";
    CMPDAT.CMPFLG(24) = 5;
    rt::int32 st = -1;
    CONFIG(1, st);
    ASSERT_EQ(st, 0);
    reset_all_blocks();
    ASSERT_NE(boot(t.path), 0);
    EXPECT_EQ(DEVICE.LSWTCH(6), 1);
    EXPECT_EQ(CMPDAT.NUMCASE, 2);
    EXPECT_EQ(CMPDA2.CASNAM(2).trimmed(), "Upgrade");
    EXPECT_EQ(CMPDAT.CMPFLG(24), 5);

    // A list that does not read switches the saving off.
    std::string text = read_file(t.path / "CONFIG.QOR");
    text.replace(text.find("NUMCASE"), 7, "NUMCASE x");
    write_file(t.path / "CONFIG.QOR", text);
    ASSERT_NE(boot(t.path), 0);
    EXPECT_EQ(DEVICE.LSWTCH(6), 0);
}

TEST_F(Startup, SwitchingTheLanguageToFrenchGivesFrenchTexts) {
    TempDir t;
    copy_bundled(t.path);
    ASSERT_NE(boot(t.path), 0);
    GETSTR(1061);
    const std::string english = reqstr();
    DEVICE.IODFLT(6) = 1;
    PREFER();
    GETSTR(1061);
    EXPECT_NE(reqstr(), english);
    EXPECT_NE(reqstr().find("ERREUR"), std::string::npos);
    EXPECT_EQ(REPTCHC.COMPNM(1).trimmed(), "Plafonds");
    EXPECT_EQ(read_file(t.path / "LANGUAGE.QOR").substr(0, 2), "F ");
    EXPECT_EQ(boxes(), 0);

    // The choice holds at the next start, and back to English.
    reset_all_blocks();
    ASSERT_NE(boot(t.path), 0);
    EXPECT_EQ(DEVICE.IODFLT(6), 1);
    EXPECT_EQ(boot_info().language, 1);
    DEVICE.IODFLT(6) = 0;
    PREFER();
    GETSTR(1061);
    EXPECT_EQ(reqstr(), english);
}

// A language whose files are missing is refused: the texts in force stay,
// and the preference file keeps the language the next start-up can load.
TEST_F(Startup, LanguageWithoutItsFilesIsNotTaken) {
    TempDir t;
    copy_bundled(t.path);
    fs::remove(t.path / "FQORMEN8.DAT");
    ASSERT_NE(boot(t.path), 0);
    DEVICE.IODFLT(6) = 1;
    PREFER();
    EXPECT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("FQORMEN8.DAT"), std::string::npos);
    EXPECT_EQ(read_file(t.path / "LANGUAGE.QOR").substr(0, 2), "E ");
    GETSTR(1061);
    EXPECT_EQ(reqstr().find("ERREUR"), std::string::npos);  // still the English texts
    EXPECT_EQ(REPTCHC.COMPNM(1).trimmed(), "Ceilings");
    reset_all_blocks();
    EXPECT_NE(boot(t.path), 0) << boot_info().message;
}

// A parameter file of fewer sets than the one loaded before leaves nothing
// of the sets past its count, whether the blocks were reset in between or
// not; the sets it holds are taken whole.
TEST_F(Startup, FewerParameterSetsLeaveNothingOfTheSetsBefore) {
    TempDir t;
    copy_bundled(t.path);
    const std::string full = read_file(t.path / "PARAM8.DAT");
    ASSERT_NE(boot(t.path), 0) << boot_info().message;
    const rt::int32 sets = DIRWTH.NPARM;
    ASSERT_GT(sets, 3);
    const rt::real4 a1_of_2 = PARM.BSMTP7(1, 2);
    const std::string name_of_2 = PARMCH.BSMNAM(2).trimmed();
    ASSERT_NE(PARMCH.BSMNAM(sets).trimmed(), "");
    // The count record (4 bytes framed by two length words), then two sets.
    std::string two = full;
    const std::int32_t n2 = 2;
    std::memcpy(two.data() + 4, &n2, 4);
    std::uint32_t rec = 0;
    std::memcpy(&rec, full.data() + 12, 4);
    two.resize(12 + 2 * (8 + std::size_t(rec)));
    // Their uninsulated twins and walkout slabs must be among the two: none.
    for (std::size_t set = 0; set < 2; ++set)
        std::memset(two.data() + 12 + set * (8 + rec) + 4 + 8 + 40 * 4, 0, 8);
    for (const bool reset_between : {false, true}) {
        SCOPED_TRACE(reset_between ? "services reset in between" : "loaded again in one run");
        write_file(t.path / "PARAM8.DAT", full);
        ASSERT_NE(boot(t.path), 0) << boot_info().message;
        ASSERT_EQ(DIRWTH.NPARM, sets);
        if (reset_between) reset_services();
        write_file(t.path / "PARAM8.DAT", two);
        ASSERT_NE(boot(t.path), 0) << boot_info().message;
        EXPECT_EQ(DIRWTH.NPARM, 2);
        EXPECT_EQ(PARM.BSMTP7(1, 2), a1_of_2);
        EXPECT_EQ(PARMCH.BSMNAM(2).trimmed(), name_of_2);
        for (const int s : {3, sets}) {
            EXPECT_EQ(PARMCH.BSMNAM(s).trimmed(), "") << s;
            for (int k = 1; k <= 40; ++k) EXPECT_EQ(PARM.BSMTP7(k, s), 0.0f) << s << " " << k;
            EXPECT_EQ(PARM.IUNINSUL(s), 0);
            EXPECT_EQ(PARM.WALKSLAB(s), 0);
            for (int k = 1; k <= 16; ++k) EXPECT_EQ(PARM.IFNDFLAG(s, k), 0) << s << " " << k;
        }
    }
}

// A program resource file that reads up to its last record and fails
// there changes nothing: every block it fills keeps the language in force.
TEST_F(Startup, ResourceFileFailingInItsLastRecordChangesNothing) {
    TempDir t;
    copy_bundled(t.path);
    // The last record (the export variables) begins with their count: one
    // far above what the blocks hold.
    std::string men = read_file(t.path / "FQORMEN8.DAT");
    auto get32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, men.data() + at, 4);
        return v;
    };
    std::size_t at = 0;
    for (int k = 0; k < 17; ++k) at += 8 + get32(at);
    ASSERT_LT(at + 8, men.size());
    const std::uint32_t huge = 0x7fffffff;
    std::memcpy(men.data() + at + 4, &huge, 4);
    write_file(t.path / "FQORMEN8.DAT", men);
    ASSERT_NE(boot(t.path), 0) << boot_info().message;
    const std::string month = REPTCHC.MONTH(1).trimmed(), first_var = AUDECM.VARLIST(1).trimmed();
    const rt::int32 vars = MCP002.NumVar;
    ASSERT_GT(vars, 0);
    DEVICE.IODFLT(6) = 1;
    PREFER();
    EXPECT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("FQORMEN8.DAT"), std::string::npos) << last_box();
    EXPECT_EQ(REPTCHC.COMPNM(1).trimmed(), "Ceilings");
    EXPECT_EQ(REPTCHC.MONTH(1).trimmed(), month);
    EXPECT_EQ(AUDECM.VARLIST(1).trimmed(), first_var);
    EXPECT_EQ(MCP002.NumVar, vars);
    EXPECT_EQ(read_file(t.path / "LANGUAGE.QOR").substr(0, 2), "E ");
}

TEST_F(Startup, BootKeepsTheHostWindowAndCallbacks) {
    static int calls = 0;
    int window = 0;
    set_main_window(&window);
    set_fuel_cost_loader([](const char*) { ++calls; });
    ASSERT_NE(boot(bundled()), 0);
    EXPECT_EQ(HOST.main_window, &window);
    EXPECT_EQ(DEVICE.MAINHWND(), 1);
    EXPECT_NE(HOST.fuel_cost_loader, nullptr);
    EXPECT_EQ(DEVICE.FUELPROC(), 1);
}

TEST_F(Startup, FuelCostCallbackContract) {
    rt::int32 st = -1;
    // No loader registered: a clear failure, not a crash.
    NFUELLD("FuelLib.FLC", 0, st);
    EXPECT_EQ(st, 234);

    static std::string seen;
    static int records = 0;
    set_fuel_cost_loader([](const char* name) {
        seen = name;  // a NUL-terminated name
        FUELC01.NUMFUEL = records;
    });
    rt::FText<256> name;
    name = "C:\\Data\\FuelLib.FLC";
    records = 0;
    NFUELLD(name, 0, st);
    EXPECT_EQ(seen, "C:\\Data\\FuelLib.FLC");
    EXPECT_EQ(st, 234);  // the loader loaded nothing
    records = 12;
    NFUELLD(name, 1, st);
    EXPECT_EQ(st, 0);
}

}  // namespace
