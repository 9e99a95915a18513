// The legacy import: the house file loaded through the house-file handler
// and the import log beside it, with files the loader reads, files it
// refuses, and logs that cannot or must not be written.
#include "test_common.h"

#include "import_support.h"
#include "rt/files.h"

namespace {

using namespace house_test;
using namespace qor;
using import_test::Import;

// A loadable HOUSE.HDF gives HOUSE.Txt beside it with the two lines, and
// true; importing it again rewrites that log.
TEST_F(Import, LogBesideTheFileWithTwoLines) {
    const fs::path f = dir / "Houses" / "HOUSE.HDF";
    house_file(f);
    EXPECT_NE(import(f), 0);
    EXPECT_EQ(RAWCHR.HSEID0(1).trimmed(), "Imported house");
    const fs::path log = dir / "Houses" / "HOUSE.Txt";
    EXPECT_EQ(lines(log), (std::vector<std::string>{heading(f), kClosing}));
    EXPECT_EQ(REPTCHC.ASTRING.trimmed(), stored(log));
    EXPECT_EQ(DEVICE.LGCIMP, 0);

    coretest::write_file(log, heading(f) + "\nan older second line\nand a third\n");
    EXPECT_NE(import(f), 0);
    EXPECT_EQ(lines(log), (std::vector<std::string>{heading(f), kClosing}));
    EXPECT_FALSE(fs::exists(dir / "Houses" / "HOUSE.Txt.tmp~"));
    // Without the diagnostics log the import shows nothing of its own.
    EXPECT_FALSE(box_contains("Import Legacy file"));
}

// The log name: the stem with "Txt" when the fourth character from the end
// is a point, else "ImportHF.Txt".
TEST_F(Import, LogNames) {
    const char* cases[][2] = {{"HOUSE.HDF", "HOUSE.Txt"},   {"HOUSE", "ImportHF.Txt"},
                              {"old.v8.hdf", "old.v8.Txt"}, {"my.house", "ImportHF.Txt"},
                              {"H.DF", "ImportHF.Txt"},     {"A.B", "ImportHF.Txt"}};
    int k = 0;
    for (auto& c : cases) {
        const fs::path folder = dir / ("case" + std::to_string(++k));
        house_file(folder / c[0]);
        EXPECT_NE(import(folder / c[0]), 0) << c[0];
        EXPECT_TRUE(fs::exists(folder / c[1])) << c[0];
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << c[0];
    }
}

// Files the loader does not read: false, no log, the handler's message.
TEST_F(Import, RefusedFilesGiveFalseAndNoLog) {
    auto version_file = [&](const fs::path& p, const char* text, rt::int16 number) {
        std::vector<char> b(text, text + 5);
        b.push_back(char(number & 0xff));
        b.push_back(char(number >> 8));
        b.resize(b.size() + 64, '\0');
        put_bytes(p, b);
    };
    version_file(dir / "V7.HDF", "7.10 ", 710);
    EXPECT_EQ(import(dir / "V7.HDF"), 0);
    EXPECT_TRUE(box_contains("In71x temporarily unavailable"));
    EXPECT_FALSE(fs::exists(dir / "V7.Txt"));

    version_file(dir / "V3.HDF", "3.00 ", 300);
    EXPECT_EQ(import(dir / "V3.HDF"), 0);
    EXPECT_FALSE(fs::exists(dir / "V3.Txt"));

    // A damaged file of the current layout leaves a new house.
    house_file(dir / "CUT.HDF");
    auto b = file_bytes(dir / "CUT.HDF");
    b.resize(400);
    put_bytes(dir / "CUT.HDF", b);
    RAWCHR.HSEID0(1) = "Previous";
    EXPECT_EQ(import(dir / "CUT.HDF"), 0);
    EXPECT_TRUE(RAWCHR.HSEID0(1).is_blank());
    EXPECT_FALSE(fs::exists(dir / "CUT.Txt"));

    EXPECT_EQ(import(dir / "MISSING.HDF"), 0);
    EXPECT_FALSE(fs::exists(dir / "MISSING.Txt"));
}

// A file of the log's name that is not this import's log (names match
// whatever their case) is kept and the log takes the next free name; a log
// that cannot be opened is reported.  The house stays loaded either way.
TEST_F(Import, LogThatMustNotOrCannotBeWritten) {
    const fs::path f = dir / "HOUSE.HDF";
    house_file(f);
    coretest::write_file(dir / "house.txt", "my own notes\n");
    EXPECT_EQ(import(f), 1);
    EXPECT_EQ(coretest::read_file(dir / "house.txt"), "my own notes\n");
    EXPECT_EQ(lines(dir / "HOUSE-1.Txt"), (std::vector<std::string>{heading(f), kClosing}));
    EXPECT_EQ(REPTCHC.ASTRING.trimmed(), stored(dir / "HOUSE-1.Txt"));
    EXPECT_EQ(RAWCHR.HSEID0(1).trimmed(), "Imported house");
    // Imported again: the same log is rewritten, no third file.
    EXPECT_EQ(import(f), 1);
    EXPECT_FALSE(fs::exists(dir / "HOUSE-2.Txt"));

    // The log of another house file of the same stem is not this import's.
    coretest::write_file(dir / "HOUSE-1.Txt", heading(dir / "OTHER" / "HOUSE.HDF") + "\n");
    EXPECT_EQ(import(f), 1);
    EXPECT_EQ(lines(dir / "HOUSE-2.Txt").front(), heading(f));
    fs::remove(dir / "house.txt");
    fs::remove(dir / "HOUSE-1.Txt");
    fs::remove(dir / "HOUSE-2.Txt");

    // A log that cannot replace its file (here: the folder is one no file
    // may be written into) is said so, with nothing left behind.
    fs::remove(dir / "HOUSE.Txt");
    rt::set_protected_folder(dir.string());
    NEWHSE();
    EXPECT_EQ(import(f), 0);
    rt::set_protected_folder("");
    EXPECT_EQ(last_box().rfind(" The import log " + stored(dir / "HOUSE.Txt") + " cannot be written: status", 0), 0u)
        << last_box();
    EXPECT_FALSE(fs::exists(dir / "HOUSE.Txt"));
    EXPECT_EQ(RAWCHR.HSEID0(1).trimmed(), "Imported house");
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("tmp~"), std::string::npos) << e.path();

    // Another import's temporary of the old fixed name does not stop this
    // one: each writes through a temporary of its own.
    fs::create_directory(dir / "HOUSE.Txt.tmp~");
    EXPECT_EQ(import(f), 1);
    EXPECT_TRUE(fs::is_directory(dir / "HOUSE.Txt.tmp~"));
    EXPECT_EQ(lines(dir / "HOUSE.Txt").front(), heading(f));
}

// A house file in the program folder has its log in the user's data folder,
// named apart from the house's home report file there.
TEST_F(Import, NothingIsWrittenIntoTheProgramFolder) {
    const fs::path program = dir / "Program";
    FILNAM.HOMEDIR = stored(program);
    house_file(program / "Houses" / "SAMPLE.HDF");
    EXPECT_NE(import(program / "Houses" / "SAMPLE.HDF"), 0);
    EXPECT_FALSE(fs::exists(program / "Houses" / "SAMPLE.Txt"));
    EXPECT_EQ(lines(user.path / "SAMPLE-import.Txt"), (std::vector<std::string>{heading(program / "Houses" / "SAMPLE.HDF"), kClosing}));
}

// With the diagnostics switch on, the result line names the file, the
// outcome and GENDES(86), GENDES(78); the quick-entry edition imports
// through IMPORTHDF.
TEST_F(Import, ResultLineWithDiagnostics) {
    const fs::path f = dir / "HOUSE.HDF";
    house_file(f);
    WINMSG("");  // the log is looked for once: none here
    DEVICE.LSWTCH(10) = 1;
    EXPECT_NE(import(f), 0);
    EXPECT_TRUE(box_contains(" DHF Import Legacy file -->" + stored(f) + " Done is   T    0    0"));

    DEVICE.IODFLT(23) = 2001;
    script.h.shown.clear();
    fs::remove(dir / "HOUSE.Txt");
    EXPECT_NE(import(f), 0);
    EXPECT_TRUE(box_contains("HDF Import Legacy file -->" + stored(f) + " Done is   T"));
    EXPECT_FALSE(box_contains(" DHF Import"));
    EXPECT_EQ(DEVICE.LGCIMP, 0);
    EXPECT_TRUE(fs::exists(dir / "HOUSE.Txt"));

    script.h.shown.clear();
    EXPECT_EQ(import(dir / "MISSING.HDF"), 0);
    EXPECT_TRUE(box_contains("HDF Import Legacy file -->" + stored(dir / "MISSING.HDF") + " Done is   F"));
}

}  // namespace
