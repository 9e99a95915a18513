// Options against what their --help lines say, and the reasons of refused
// files in the user's words, in English and in French: --code without
// --type, --city with a library that has no cities, a report kind where
// --report names a file, a code library that is another file, a fuel cost
// file whose count is above its rates, files of --reconcile that are not
// there, meter readings outside the weather's years or too few in them; the
// language last chosen in the desktop; the data folder beside the program
// and a language index that cannot be read.
#include "test_common.h"

#include <unistd.h>

#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

// An older fuel cost file of five rates (three electricity rates in kWh,
// two natural gas rates in m3) whose first line gives `count`.
std::string five_rates(int count) {
    std::string t = "    " + std::to_string(count) + "     \"x.CST\"\n\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\n";
    for (const char* name : {"E1      ", "E2      ", "E3      "})
        t += std::string("\"") + name + "\",\"electricity                   \",  1  1     0.0     6.850 99999.0     "
             "0.110     0.0     0.000     0.0     0.000     0.0     0.000\n";
    for (const char* name : {"G1      ", "G2      "})
        t += std::string("\"") + name + "\",\"gas                           \",  2  4     0.0    12.430 99999.0     "
             "0.455     0.0     0.000     0.0     0.000     0.0     0.000\n";
    return t;
}

struct Line {
    std::string args;  // after the folders and the language
    int rc;
    std::string english, french;  // a part of each message
};

using HelpLines = Command;

TEST_F(HelpLines, EachOptionAndRefusalSaysWhatTheUserMeets) {
    const fs::path f = root / "files";
    fs::create_directories(f);
    write(f / "six.CST", five_rates(6));
    write(f / "five.CST", five_rates(5));
    // A gas meter read in 2019, against the weather of 2014; one read on
    // three days of 2014 only (two intervals, the fit needs three).
    write(f / "late.meters", "meter Gas\nfuel 2\nunit 5\nkind 1\n2019-01-06 48213\n2019-03-02 48900\n"
                             "2019-06-02 49400\n2019-09-01 49800\n2019-12-01 50500\n");
    write(f / "few.meters", "meter Gas\nfuel 2\nunit 5\nkind 1\n2014-01-06 48213\n2014-03-02 48900\n2014-06-02 49400\n");
    fs::copy_file(program / "Reference.hse", f / "house.hse");
    fs::copy_file(program / "Reference.hse", f / "other.hse");
    fs::copy_file(program / "StdLibs" / "FuelLib.flc", f / "FuelLib.flc");
    const std::string weather = q(program / "Reconcile" / "Ottawa2014.WTH");
    const std::string reconcile = "--reconcile " + bundled("Reference.hdf") + " --weather-file " + weather + " --years 1";
    const std::string nofile_en = "cannot be read: No such file or directory";
    const std::string nofile_fr = "ne peut pas être lu\u00a0: Aucun fichier ou dossier de ce nom";
    const std::vector<Line> table = {
        // --type names the type of the codes that do not name their own.
        {"--code F1", 2, "--code F1 needs its code type: give --type T",
         "--code F1 demande son type de code\u00a0: donnez --type T"},
        {"--code 1211100000", 0, "effective RSI: ", "RSI effective"},
        // --city is of a weather library's report.
        {"--library-report " + bundled("StdLibs/FuelLib.flc") + " --city Ottawa", 2,
         "--city goes only with --library-report of a .wea file, not with --library-report " +
             (program / "StdLibs/FuelLib.flc").string(),
         "--city ne va qu'avec --library-report d'un fichier .wea, pas avec --library-report"},
        // With --calculate, --report names the readable report's file.
        {"--calculate " + bundled("House1.Hdf") + " --report full", 2,
         "with --calculate, --report names a file, and full is a report kind",
         "avec --calculate, --report désigne un fichier, et full est un genre de rapport\u00a0:"},
        // The library copied into is a code library.
        {"--copy-house-codes " + q(f / "house.hse") + " --library " + q(f / "other.hse"), 1,
         (f / "other.hse").string() + " is not a code library (.cod)",
         (f / "other.hse").string() + " n'est pas une bibliothèque de codes (.cod)"},
        {"--copy-house-codes " + q(f / "house.hse") + " --library " + q(f / "FuelLib.flc"), 1,
         "FuelLib.flc is not a code library (.cod)", "FuelLib.flc n'est pas une bibliothèque de codes (.cod)"},
        // A count of rates above the rate lines: the count is named.
        {"--fuel-import " + q(f / "six.CST") + " --save " + q(f / "a.flc"), 1,
         "six.CST gives 6 as its number of rates (its first line), but 5 rate lines follow its format line: set that "
         "number to 5",
         "six.CST donne 6 pour son nombre de tarifs (sa première ligne), mais 5 lignes de tarifs suivent sa ligne de "
         "format : mettez ce nombre à 5"},
        // The house and the weather file of a reconciliation not there.
        {"--reconcile " + q(f / "no.hdf") + " --weather-file " + weather + " --years 1", 1,
         (f / "no.hdf").string() + " " + nofile_en, (f / "no.hdf").string() + " " + nofile_fr},
        {"--reconcile " + bundled("Reference.hdf") + " --weather-file " + q(f / "no.WTH") + " --years 1", 1,
         (f / "no.WTH").string() + " " + nofile_en, (f / "no.WTH").string() + " " + nofile_fr},
        // Readings outside the weather's years, and too few inside them.
        {reconcile + " --meters " + q(f / "late.meters"), 1,
         "Meter 1: its readings run from 2019-01-06 to 2019-12-01, outside the weather years (2014-01-01 to "
         "2014-12-31): give the weather files of the years of the readings",
         "Compteur 1 : ses relevés vont du 2019-01-06 au 2019-12-01, hors des années de la météo (2014-01-01 au "
         "2014-12-31) : donnez les fichiers météo des années des relevés"},
        {reconcile + " --meters " + q(f / "few.meters"), 1,
         "Meter 1: only  2 intervals between readings lie in the weather years (2014-01-01 to 2014-12-31); the fit "
         "needs at least 3",
         "Compteur 1 : seulement  2 intervalles entre relevés tombent dans les années de la météo (2014-01-01 au "
         "2014-12-31)"},
    };
    std::vector<std::string> args;
    for (std::size_t k = 0; k < table.size(); ++k)
        for (const char* lang : {"en", "fr"})
            args.push_back(in(lang, user / (std::to_string(k) + lang)) + table[k].args);
    // --code without --type: a standard code's first character names its
    // type (1 a wall), the same listing as with --type.
    args.push_back(in("en", user / "typed") + "--code 1211100000 --type 2");
    args.push_back(in("en", user / "typed") + "--code 1211100000");
    // The five rates are rates: with their count right they are imported
    // (with a default rate for each of the three fuels the file leaves out).
    args.push_back(in("en", user / "five") + "--fuel-import " + q(f / "five.CST") + " --save " + q(f / "b.flc"));
    const std::vector<Outcome> runs = run_all(args);
    // The reconciliations that fail name the house and the meter file.
    for (const std::size_t k : {table.size() - 2, table.size() - 1}) {
        const std::string meters = (f / (k == table.size() - 1 ? "few.meters" : "late.meters")).string();
        EXPECT_NE(runs[2 * k].out.find("the reconciliation of " + (program / "Reference.hdf").string() +
                                       " with the readings of " + meters + " was not made"),
                  std::string::npos)
            << runs[2 * k].out;
        EXPECT_NE(runs[2 * k + 1].out.find("avec les relevés de " + meters), std::string::npos) << runs[2 * k + 1].out;
    }
    for (std::size_t k = 0; k < table.size(); ++k) {
        const Line& c = table[k];
        SCOPED_TRACE(c.args);
        const Outcome& en = runs[2 * k];
        const Outcome& fr = runs[2 * k + 1];
        EXPECT_EQ(en.rc, c.rc) << en.out;
        EXPECT_EQ(fr.rc, c.rc) << fr.out;
        EXPECT_NE(en.out.find(c.english), std::string::npos) << en.out;
        EXPECT_NE(fr.out.find(c.french), std::string::npos) << fr.out;
        for (const Outcome* r : {&en, &fr})
            for (const char* leaked : {"Boo CTEMP", "Not Enough Data", "(status", "(état", "CFuelCostData",
                                       "newer version", "Annual space heating"})
                EXPECT_EQ(r->out.find(leaked), std::string::npos) << leaked << "\n" << r->out;
    }
    const std::size_t n = 2 * table.size();
    EXPECT_EQ(runs[n].rc, 0) << runs[n].out;
    EXPECT_EQ(runs[n + 1].out, runs[n].out);
    EXPECT_EQ(runs[n + 2].rc, 0) << runs[n + 2].out;
    EXPECT_NE(runs[n + 2].out.find("8 rates written to"), std::string::npos) << runs[n + 2].out;
    // No report named after a kind, no library from the refused file.
    EXPECT_FALSE(fs::exists("full"));
    EXPECT_FALSE(fs::exists(f / "a.flc"));
}

// Without --language and without a language in the environment, the
// language last chosen in the desktop (its settings in the user's data
// folder); LANG before it, as the help says.
TEST_F(HelpLines, TheLanguageIsTheLastChoiceWithoutOne) {
    const fs::path french = root / "fr", none = root / "none";
    fs::create_directories(french);
    fs::create_directories(none);
    write(french / "RUVOVAR.INI", "[RUVOVAR]\nLANGUAGE=F\n");
    const std::string plain = "env -u LANG -u LC_ALL -u LC_MESSAGES", english = plain + " LANG=en_CA.UTF-8";
    const std::string code = data() + "--code F1 --user-data ";
    const Outcome saved = program_test::run_program(RUVOVAR_BIN, code + q(french), plain);
    EXPECT_NE(saved.out.find("--code F1 demande son type de code"), std::string::npos) << saved.out;
    const Outcome lang = program_test::run_program(RUVOVAR_BIN, code + q(french), english);
    EXPECT_NE(lang.out.find("--code F1 needs its code type"), std::string::npos) << lang.out;
    const Outcome fresh = program_test::run_program(RUVOVAR_BIN, code + q(none), plain);
    EXPECT_NE(fresh.out.find("--code F1 needs its code type"), std::string::npos) << fresh.out;
    // The help says so in the language it is printed in.
    const Outcome help = program_test::run_program(RUVOVAR_BIN, "--help --user-data " + q(french), plain);
    EXPECT_NE(help.out.find("sinon la langue choisie en dernier"), std::string::npos) << help.out;
}

// A copy of the build (the program and its data folder beside it) reads
// its own data folder, not the build's; a language index that is there but
// cannot be read is said so, with the reason.
TEST_F(HelpLines, ACopyOfTheBuildReadsTheDataBesideIt) {
    const fs::path copy = root / "B";
    fs::create_directories(copy / "GUI");
    const fs::path bin = copy / "GUI" / "ruvovar";
    std::error_code ec;
    fs::create_hard_link(RUVOVAR_BIN, bin, ec);
    if (ec) fs::copy_file(RUVOVAR_BIN, bin);
    // The data folder beside it, as the build lays them out (the program
    // in GUI/ beside data/), with no language index.
    fs::create_directories(copy / "data");
    const Outcome missing = program_test::run_program(bin.string(), "--user-data " + q(user) + " --stations");
    EXPECT_EQ(missing.rc, 1) << missing.out;
    EXPECT_NE(missing.out.find((copy / "data").string() + " is not a Ruvovar data folder"), std::string::npos)
        << missing.out;
    // An index that cannot be read (a link that leads to itself, which no
    // user, root neither, can follow; one closed to the user too).
    fs::create_symlink("EQORNDX8.DAT", copy / "data" / "EQORNDX8.DAT");
    const Outcome loop = program_test::run_program(bin.string(), "--user-data " + q(user) + " --stations");
    EXPECT_EQ(loop.rc, 1) << loop.out;
    EXPECT_NE(loop.out.find("the program file " + (copy / "data" / "EQORNDX8.DAT").string() +
                            " cannot be read: Too many levels of symbolic links"),
              std::string::npos)
        << loop.out;
    if (::geteuid() != 0) {
        fs::remove(copy / "data" / "EQORNDX8.DAT");
        fs::copy_file(program / "EQORNDX8.DAT", copy / "data" / "EQORNDX8.DAT");
        fs::permissions(copy / "data" / "EQORNDX8.DAT", fs::perms::none);
        const Outcome closed = program_test::run_program(bin.string(), "--user-data " + q(user) + " --stations");
        EXPECT_EQ(closed.rc, 1) << closed.out;
        EXPECT_NE(closed.out.find(" cannot be read: Permission denied"), std::string::npos) << closed.out;
    }
    // With the whole data folder beside it, it runs on that folder.
    fs::remove_all(copy / "data");
    fs::copy(program, copy / "data", fs::copy_options::recursive);
    const Outcome whole = program_test::run_program(bin.string(), "--user-data " + q(user) + " --stations");
    EXPECT_EQ(whole.rc, 0) << whole.out;
}

}  // namespace
