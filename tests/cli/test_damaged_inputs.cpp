// Damaged and wrong files where a command reads a house or a library: every
// reader names the file it could not use and says why, and a file of
// another kind is called what it is, not "of a newer version".
#include "test_common.h"

#include <string>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

using DamagedInputs = Command;

// Every command that reads a house data file through its working copy, each
// with an empty, a cut and a junk house in either of its places: exit 1,
// naming the damaged file (never the good one beside it) and the reason.
TEST_F(DamagedInputs, EveryHouseReaderNamesTheDamagedFileAndWhy) {
    const fs::path f = root / "files";
    fs::create_directories(f);
    const std::string whole = read(program / "House1.Hdf");
    std::string junk(4000, '\0');
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = char((i * 7919 + 13) % 251);
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } damage[] = {{"empty.hdf", "", "it is empty"},
                  {"cut.hdf", whole.substr(0, 3000), "it ends before its last record"},
                  {"junk.hdf", junk, "of a version this program does not read"}};
    const std::string good = bundled("Reference.hdf"), upgraded = bundled("ReferenceUpgraded.hdf");
    for (const auto& d : damage) {
        const fs::path bad = f / d.name;
        write(bad, d.bytes);
        const std::vector<std::string> commands = {
            "--export standard --export-house " + q(bad),
            "--rating-export " + q(bad) + " --upgraded " + upgraded,
            "--report rating --report-of " + q(bad),
            "--report upgrade --report-of " + good + " --upgraded " + q(bad),
            "--report shares --report-of " + good + " --upgraded " + q(bad),
            "--report rating-upgrade --report-of " + q(bad) + " --upgraded " + upgraded,
        };
        for (const std::string& c : commands) {
            const Outcome o = run(data() + "--user-data " + q(user) + " " + c);
            EXPECT_EQ(o.rc, 1) << c << "\n" << o.out;
            EXPECT_NE(o.out.find(bad.string() + " could not be read as a house data file: "), std::string::npos)
                << c << "\n" << o.out;
            EXPECT_NE(o.out.find(d.reason), std::string::npos) << c << "\n" << o.out;
            EXPECT_EQ(o.out.find("Reference.hdf"), std::string::npos) << c << "\n" << o.out;
            EXPECT_EQ(o.out.find("failed"), std::string::npos) << c << "\n" << o.out;
        }
    }
}

}  // namespace

// Each reader knows its kind by the file's first bytes, whatever the name:
// a house, a library of another kind or junk is refused saying what the
// file is not and what it is (in the run's language), and nothing is
// written.
TEST_F(DamagedInputs, EachReaderSaysWhatAFileOfAnotherKindIs) {
    const fs::path f = root / "files";
    fs::create_directories(f);
    std::string junk(3000, '\0');
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = char((i * 7919 + 13) % 251);
    junk.replace(0, 4, "\xff\xff\xff\x7f");  // not a version any file has had
    write(f / "junk.bin", junk);
    fs::copy_file(program / "Reference.hse", f / "h.hse");
    // Under the names the readers take (a code library's name for a house
    // and a fuel-cost library, as a link and a copy).
    fs::create_hard_link(f / "h.hse", f / "house.cod");
    fs::copy_file(program / "StdLibs/FuelLib.flc", f / "fuel.cod");
    fs::copy_file(f / "junk.bin", f / "junk.cod");
    const std::string house = q(program / "Reference.hse"), fuel = q(program / "StdLibs/FuelLib.flc"),
                      code = q(program / "StdLibs/codeLib.cod"), bad = q(f / "junk.bin");
    const fs::path out = root / "out";
    struct Case {
        std::string args;  // %O: the file to save to
        std::string said;
    } cases[] = {
        {"--new-house --save %O --template " + house, "Reference.hse is not a house template: it is a house file"},
        {"--new-house --save %O --template " + fuel, "FuelLib.flc is not a house template: it is a fuel-cost library"},
        {"--new-house --save %O --template " + bad, "junk.bin is not a house template, nor any other file this program reads"},
        {"--fuel-export " + house + " --save %O", "Reference.hse is not a fuel-cost library: it is a house file"},
        {"--fuel-export " + code + " --save %O",
         "codeLib.cod is not a fuel-cost library: it is a construction code library"},
        {"--fuel-export " + bad + " --save %O", "junk.bin is not a fuel-cost library, nor any other file this program reads"},
        {"--fuel-import " + house + " --save %O", "Reference.hse is not a fuel cost file: it is a house file"},
        {"--fuel-import " + fuel + " --save %O", "FuelLib.flc is not a fuel cost file: it is a fuel-cost library"},
        {"--fuel-import " + bad + " --save %O", "junk.bin is not a fuel cost file, nor any other file this program reads"},
        {"--copy-house-codes " + q(f / "h.hse") + " --library " + q(f / "house.cod"),
         "house.cod is not a construction code library: it is a house file"},
        {"--copy-house-codes " + q(f / "h.hse") + " --library " + q(f / "fuel.cod"),
         "fuel.cod is not a construction code library: it is a fuel-cost library"},
        {"--copy-house-codes " + q(f / "h.hse") + " --library " + q(f / "junk.cod"),
         "junk.cod is not a construction code library, nor any other file this program reads"},
    };
    const std::string kept = read(f / "h.hse");
    for (const Case& c : cases) {
        std::string args = c.args;
        for (std::size_t at; (at = args.find("%O")) != std::string::npos;) args.replace(at, 2, q(out));
        const Outcome o = run(data() + "--user-data " + q(user) + " " + args);
        EXPECT_EQ(o.rc, 1) << args << "\n" << o.out;
        EXPECT_NE(o.out.find(c.said), std::string::npos) << args << "\n" << o.out;
        EXPECT_EQ(o.out.find("newer"), std::string::npos) << args << "\n" << o.out;
        EXPECT_FALSE(fs::exists(out)) << args;
        EXPECT_EQ(read(f / "h.hse"), kept) << args;
    }
    // In French.
    const Outcome fr = run(in("fr", user) + "--fuel-export " + code + " --save " + q(out));
    EXPECT_EQ(fr.rc, 1) << fr.out;
    EXPECT_NE(fr.out.find("codeLib.cod n'est pas une biblioth\xc3\xa8que de co\xc3\xbbts de combustible : c'est une "
                          "biblioth\xc3\xa8que de codes de construction"),
              std::string::npos)
        << fr.out;
    // The bundled files of each kind still read.
    EXPECT_EQ(run(data() + "--user-data " + q(user) + " --fuel-export " + fuel + " --save " + q(out)).rc, 0);
}

// A real no house has (1e25, -1e25, infinity, NaN) in a house data file is
// refused by every reader, naming the file, the field and its record; in a
// house file it reaches the core through the desktop's records and the
// check before the calculation refuses it.
TEST_F(DamagedInputs, ARealNoHouseHasIsRefusedByEveryReader) {
    const fs::path f = root / "files";
    fs::create_directories(f);
    const std::string whole = read(program / "Reference.hdf");
    // The main floor's set point, 21 degrees: the first 21.0 of the
    // general record.
    const std::string t21("\x00\x00\xa8\x41", 4);
    const std::size_t at = whole.find(t21);
    ASSERT_LT(at, 2867u);
    const std::string hse = read(program / "Reference.hse");
    // The first wall's height (5.18 m), after its codes and counts.
    const std::string h518("\x8f\xc2\xa5\x40", 4);
    const std::size_t wall = hse.find(h518, hse.find("CWallData"));
    ASSERT_NE(wall, std::string::npos);
    const struct {
        const char* bytes;
        const char* shown;
    } values[] = {{"\x51\x59\x04\x69", "1e+25"}, {"\x51\x59\x04\xe9", "-1e+25"},
                  {"\x00\x00\x80\x7f", "infinity"}, {"\x00\x00\xc0\x7f", "NaN"}};
    for (const auto& v : values) {
        std::string bad = whole;
        bad.replace(at, 4, std::string(v.bytes, 4));
        const fs::path h = f / "h.hdf";
        write(h, bad);
        for (const std::string& c : {"--calculate " + q(h), "--to-hse " + q(h) + " --save " + q(f / "x.hse"),
                                     "--export standard --export-house " + q(h), "--report rating --report-of " + q(h),
                                     "--report upgrade --report-of " + bundled("Reference.hdf") + " --upgraded " + q(h)}) {
            const Outcome o = run(data() + "--user-data " + q(user) + " " + c);
            EXPECT_EQ(o.rc, 1) << c << "\n" << o.out;
            EXPECT_NE(o.out.find(h.string() + " could not be read as a house data file: its value RAWDAT.TMAIN is " +
                                 v.shown + ", not a value within -1e+09 .. 1e+09 (the record at location 1)"),
                      std::string::npos)
                << c << "\n" << o.out;
        }
        EXPECT_FALSE(fs::exists(f / "x.hse"));
        std::string badHse = hse;
        badHse.replace(wall, 4, std::string(v.bytes, 4));
        write(f / "h.hse", badHse);
        const Outcome o = run(data() + "--user-data " + q(user) + " --check " + q(f / "h.hse"));
        EXPECT_EQ(o.rc, 1) << v.shown << "\n" << o.out;
        // (A negative height gives a wall smaller than its windows, which
        // the check of the house document tells first.)
        if (v.shown[0] != '-')
            EXPECT_NE(o.out.find(std::string("The house value CALDAT.ELAREA(2,1) is ") + (v.shown[0] == '1' ? "3.67992e+26" : v.shown)),
                      std::string::npos)
                << o.out;
    }
}
