// Every option of the command line with every command: refused (exit 2,
// the message naming the commands it goes with) where it does nothing,
// taken where it goes.  The table below is what each option is for, written
// here from what each command reads; the program's --help must list no
// option the table lacks.
#include "test_common.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

const std::vector<std::string>& report_kinds() {
    static const std::vector<std::string> k = {"full",       "basic",          "economics",   "comparison",
                                               "upgrade",    "shares",         "rating",      "rating-upgrade",
                                               "fuel-cost",  "weather",        "murb-technical", "label",
                                               "label-full", "rating-new",     "label-new",   "rating-murb",
                                               "rating-upgrade-murb"};
    return k;
}

// A command as typed: its name (as the refusal names it) and its words.
struct Typed {
    std::string name, args;
};

std::vector<Typed> commands() {
    std::vector<Typed> c = {
        {"--calculate", "--calculate h.hdf"}, {"--check", "--check h.hse"}, {"--analysis", "--analysis h.hse"},
        {"--upgrade-analysis", "--upgrade-analysis h.hse"}, {"--upgrade-measures", "--upgrade-measures h.hdf"},
        {"--room-loads", "--room-loads h.hse"}, {"--wizard", "--wizard a.txt"}, {"--new-house", "--new-house"},
        {"--house", "--house h.hse"}, {"--import", "--import h.hdf"}, {"--to-hse", "--to-hse h.hdf"},
        {"--to-hdf", "--to-hdf h.hse"}, {"--home-report", "--home-report h.hdf"}, {"--weather", "--weather 1"},
        {"--stations", "--stations"}, {"--plot-demo", "--plot-demo p.svg"},
        {"--export standard", "--export standard"}, {"--export values", "--export values"},
        {"--export description", "--export description"}, {"--export-variables", "--export-variables"},
        {"--rating-export", "--rating-export h.hdf"}, {"--compare", "--compare h.hdf"},
        {"--reconcile", "--reconcile h.hdf"}, {"--library", "--library l.cod"},
        {"--make-library", "--make-library t.txt"}, {"--code", "--code W1"},
        {"--copy-house-codes", "--copy-house-codes h.hse"}, {"--weather-library", "--weather-library d.dir"},
        {"--fuel-import", "--fuel-import f.CST"}, {"--fuel-export", "--fuel-export f.flc"},
        {"--library-report", "--library-report l.wea"}, {"--export-model", "--export-model"},
        // No action: the default calculation.
        {"--calculate", ""},
    };
    for (const std::string& k : report_kinds()) c.push_back({"--report " + k, "--report " + k});
    return c;
}

// An option, a value for it, and the commands it goes with ("--report"
// for every kind of it).
struct Row {
    std::string option, value;
    std::vector<std::string> with;
};

const std::vector<Row>& table() {
    static const std::vector<Row> t = {
        {"--save", "out.file",
         {"--wizard", "--new-house", "--house", "--import", "--to-hse", "--to-hdf", "--reconcile", "--library",
          "--make-library", "--weather-library", "--fuel-import", "--fuel-export"}},
        {"--template", "t.htp", {"--new-house"}},
        {"--type", "2", {"--code"}},
        {"--house2", "b.hdf", {"--compare"}},
        {"--house3", "c.hdf", {"--compare"}},
        {"--house4", "d.hdf", {"--compare"}},
        {"--units", "imperial",
         {"--compare", "--report full", "--report comparison", "--report murb-technical", "--report shares"}},
        {"--sections", "1", {"--compare", "--report full", "--report comparison", "--report murb-technical"}},
        {"--export-house", "h.hdf", {"--export"}},
        {"--separator", "bar", {"--export standard", "--rating-export"}},
        {"--upgraded", "u.hdf",
         {"--home-report", "--rating-export", "--report upgrade", "--report shares", "--report rating-upgrade"}},
        {"--mode", "1", {"--home-report"}},
        {"--report-of", "h.hdf", {"--report"}},
        {"--open", "", {"--report"}},
        {"--city", "Ottawa", {"--library-report"}},
        {"--weather-file", "w.wth", {"--reconcile"}},
        {"--years", "1", {"--reconcile"}},
        {"--meters", "m.txt", {"--reconcile"}},
        {"--costs", "c.txt", {"--upgrade-measures"}},
        {"--run", "", {"--export-model"}},
        {"--bps", "/bin/true", {"--export-model"}},
        {"--time-limit", "5", {"--export-model"}},
        {"--espr-installation", "e", {"--export-model"}},
        {"--report", "r.txt", {"--calculate"}},
    };
    return t;
}

bool goes(const Row& r, const std::string& command) {
    for (const std::string& w : r.with)
        if (command == w || command.rfind(w + " ", 0) == 0) return true;
    return false;
}

class OptionCommands : public cli_test::Command {
protected:
    // (The runs go eight at a time: each refusal comes before the core
    // starts.)
    std::string both() const { return data() + "--user-data " + q(user) + " "; }
};

// Each option with each command it does not go with: exit 2 and the
// message names every command it goes with; nothing is calculated.
TEST_F(OptionCommands, EveryOptionIsRefusedWhereItDoesNothing) {
    struct Case {
        const Row* row;
        std::string args;
    };
    std::vector<Case> cases;
    for (const Row& r : table())
        for (const auto& c : commands()) {
            if (goes(r, c.name)) continue;
            // --report alone is the report command itself.
            if (r.option == "--report" && (c.args.empty() || c.name.rfind("--report ", 0) == 0)) continue;
            cases.push_back({&r, both() + c.args + " " + r.option + (r.value.empty() ? "" : " " + r.value)});
        }
    ASSERT_GT(cases.size(), 900u);
    std::vector<std::string> args;
    for (const Case& c : cases) args.push_back(c.args);
    const std::vector<Outcome> runs = run_all(args);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Outcome& r = runs[k];
        EXPECT_EQ(r.rc, 2) << cases[k].args << "\n" << r.out;
        EXPECT_NE(r.out.find(cases[k].row->option + " goes only with "), std::string::npos)
            << cases[k].args << "\n" << r.out;
        for (const std::string& w : cases[k].row->with)
            EXPECT_NE(r.out.find(w), std::string::npos) << w << " not named: " << cases[k].args << "\n" << r.out;
        EXPECT_EQ(r.out.find("Annual space heating"), std::string::npos) << cases[k].args;
    }
    EXPECT_FALSE(fs::exists(user / "Browse.Rpt"));
}

// Each option with each of its commands gets past the parser: the run
// then stops at the missing program folder (or, for the commands that need
// no core, at their missing files), never at a refusal of the options.
TEST_F(OptionCommands, EveryOptionGoesWithItsCommands) {
    std::vector<std::string> args;
    for (const Row& r : table())
        for (const auto& c : commands()) {
            if (!goes(r, c.name) || (r.option == "--report" && c.args.empty())) continue;
            // What a command that needs no core writes goes into the case's folder.
            const std::string value = r.option == "--save" ? q(root / r.value) : r.value;
            args.push_back("--data " + q(root / "none") + " --user-data " + q(user) + " " + c.args + " " + r.option +
                           (value.empty() ? "" : " " + value));
        }
    // The general options, with any command; --lang is --language.
    for (const auto& c : commands())
        args.push_back("--data " + q(root / "none") + " --user-data " + q(user) + " --verbose --lang fr " + c.args);
    // --library names the code library of --code and --copy-house-codes.
    args.push_back("--data " + q(root / "none") + " --code W1 --library l.cod");
    args.push_back("--data " + q(root / "none") + " --copy-house-codes h.hse --library l.cod");
    ASSERT_GT(args.size(), 100u);
    const std::vector<Outcome> runs = run_all(args);
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& out = runs[k].out;
        for (const char* refused : {"goes only with", "ne s'emploie qu'avec", "cannot be given together",
                                    "ne peuvent pas être donnés ensemble", "unknown argument", "argument inconnu"})
            EXPECT_EQ(out.find(refused), std::string::npos) << args[k] << "\n" << out;
    }
}

// Two actions are refused, --library with any action but the two whose
// library it names among them.
TEST_F(OptionCommands, TwoActionsAreRefused) {
    for (const char* args : {"--weather 1 --library l.cod", "--stations --export standard", "--compare a --calculate b"}) {
        const Outcome r = run(both() + args);
        EXPECT_EQ(r.rc, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find("cannot be given together"), std::string::npos) << args << "\n" << r.out;
    }
}

// A kind an option does not take is refused with every kind it takes.
TEST_F(OptionCommands, AWrongKindListsEveryKind) {
    const Outcome r = run(both() + "--report lable");
    EXPECT_EQ(r.rc, 2) << r.out;
    EXPECT_NE(r.out.find("'lable'"), std::string::npos) << r.out;
    for (const std::string& k : report_kinds())
        EXPECT_NE(r.out.find(" " + k + (k == report_kinds().back() ? ", not" : "")), std::string::npos) << k << "\n" << r.out;
    const Outcome e = run(both() + "--export tsv --separator bar");
    EXPECT_EQ(e.rc, 2) << e.out;
    EXPECT_NE(e.out.find("--export takes standard, values or description, not 'tsv'"), std::string::npos) << e.out;
}

// Every option --help lists is a command above or a row of the table, or
// a general option: an option added to the program without a row here
// fails this case.
TEST_F(OptionCommands, TheTableCoversEveryOption) {
    const Outcome help = run("--help");
    ASSERT_EQ(help.rc, 0) << help.out;
    std::set<std::string> known = {"--data", "--user-data", "--language", "--lang", "--verbose", "--version",
                                   "--help"};
    for (const Row& r : table()) known.insert(r.option);
    for (const auto& c : commands())
        if (!c.args.empty()) known.insert(c.args.substr(0, c.args.find(' ')));
    const std::regex name(R"(\n +(--[a-z0-9-]+))");
    std::set<std::string> listed;
    for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), name); it != std::sregex_iterator(); ++it)
        listed.insert((*it)[1].str());
    EXPECT_GT(listed.size(), 50u);
    for (const std::string& o : listed) EXPECT_TRUE(known.count(o)) << o << " has no row in the table";
}

// A few of the options with their commands for real: the units of a
// comparison and the separator of the standard export.
TEST_F(OptionCommands, OptionsWithTheirCommandsRun) {
    const Outcome compare = run(both() + "--compare " + q(program / "House1.Hdf") + " --house2 " +
                                q(program / "OldBrick.Hdf") + " --units imperial --sections 1");
    EXPECT_EQ(compare.rc, 0) << compare.out;
    const Outcome exported = run(both() + "--export standard --separator bar --export-house " + q(program / "House1.Hdf"));
    EXPECT_EQ(exported.rc, 0) << exported.out;
    EXPECT_NE(read(user / "House1.TSV").find('|'), std::string::npos);
}

}  // namespace

namespace {

// Values an option takes but that would do nothing, or be taken for
// something else, are refused naming what is wrong: an upgraded house with
// a home report of one house, a cost of a measure the house has not, a
// fuel cost file whose count leaves rates out, an empty report name; a
// house whose analysis shows the base house alone says so.
TEST_F(OptionCommands, ValuesThatWouldDoNothingAreRefused) {
    const std::string en = both() + "--language en ";
    const std::string house = q(program / "Reference.hdf"), upgraded = q(program / "ReferenceUpgraded.hdf");
    for (const std::string mode : {"", " --mode 1", " --mode 3", " --mode 5", " --mode 6"}) {
        const Outcome r = run(en + "--home-report " + house + " --upgraded " + upgraded + mode);
        EXPECT_EQ(r.rc, 2) << mode << r.out;
        EXPECT_NE(r.out.find("ruvovar: --upgraded goes with --mode 2 and 4 (the reports of a house and its upgraded "
                             "copy), not with mode " + (mode.empty() ? std::string("1") : mode.substr(8)) +
                             ": give --mode 2 or 4, or leave --upgraded out"),
                  std::string::npos)
            << mode << r.out;
    }
    EXPECT_FALSE(fs::exists(user / "Reference.Txt"));
    // With --mode 2 both houses are reported.
    EXPECT_EQ(run(en + "--home-report " + house + " --upgraded " + upgraded + " --mode 2").rc, 0);

    // Measure 12 is not one of the house's (11, 13 and 14); 11 is.
    write(root / "typo.txt", "# costs\n11 100\n\n12 500\n");
    write(root / "good.txt", "11 100\n");
    const std::string quick = q(program / "QuickUpgrade.hdf");
    const Outcome typo = run(en + "--upgrade-measures " + quick + " --costs " + q(root / "typo.txt"));
    EXPECT_EQ(typo.rc, 2) << typo.out;
    EXPECT_NE(typo.out.find("ruvovar: " + (root / "typo.txt").string() + ", line 4: " + (program / "QuickUpgrade.hdf").string() +
                            " has no measure 12 (its measures: 11, 13, 14): correct the measure's number or leave the "
                            "line out"),
              std::string::npos)
        << typo.out;
    EXPECT_EQ(typo.out.find("all measures"), std::string::npos) << typo.out;
    const Outcome good = run(en + "--upgrade-measures " + quick + " --costs " + q(root / "good.txt"));
    EXPECT_EQ(good.rc, 0) << good.out;
    EXPECT_NE(good.out.find("11 air tightness"), std::string::npos) << good.out;

    // A rate count of 4 or 6 over the 5 rate lines of a fuel cost file:
    // nothing imported; 5 imports the five.
    const std::string rates = read(program / "Dat" / "Ontario.CST");
    ASSERT_EQ(rates.substr(0, 5), "    5");
    for (const char* count : {"    4", "    6", "    5"}) {
        SCOPED_TRACE(count);
        fs::remove(root / "o.flc");
        write(root / "r.CST", count + rates.substr(5));
        const Outcome r = run(en + "--fuel-import " + q(root / "r.CST") + " --save " + q(root / "o.flc"));
        if (count[4] == '5') {
            EXPECT_EQ(r.rc, 0) << r.out;
            EXPECT_NE(r.out.find("5 rates written"), std::string::npos) << r.out;
            continue;
        }
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_NE(r.out.find(std::string("gives ") + count[4] + " as its number of rates (its first line), but 5 rate "
                             "lines follow its format line: set that number to 5"),
                  std::string::npos)
            << r.out;
        EXPECT_FALSE(fs::exists(root / "o.flc"));
    }

    // An empty name for the readable report is no name.
    const Outcome empty = run(en + "--calculate " + house + " --report ''");
    EXPECT_EQ(empty.rc, 2) << empty.out;
    EXPECT_NE(empty.out.find("ruvovar: --report '': an empty text names no file: give a name (FILE|KIND), or leave the "
                             "value out"),
              std::string::npos)
        << empty.out;
    EXPECT_FALSE(fs::exists(user / "Browse.Txt"));

    // The analysis of a house that selects no upgrade says why its rows
    // are all the base house.
    const Outcome analysis = run(en + "--analysis " + q(program / "Reference.hse"));
    EXPECT_EQ(analysis.rc, 0) << analysis.out;
    EXPECT_NE(analysis.out.find("ruvovar: " + (program / "Reference.hse").string() +
                                " has no selected upgrade: every row is the base house"),
              std::string::npos)
        << analysis.out;
}

}  // namespace
