// Files from elsewhere as a user brings them: a house data file naming its
// weather directory as another installation or an earlier release did, a
// meter file at the analysis's limit, and economics files whose analysis
// gives no result.
#include "test_common.h"

#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "rt/paths.h"

namespace {
using namespace cli_test;

class OlderFiles : public Command {
protected:
    // The bundled reference house with its weather-directory field (256
    // characters at byte 5841) naming `dir`, blank-padded.
    fs::path house_naming(const std::string& dir, const std::string& name) {
        std::string b = read(program / "Reference.hdf");
        EXPECT_GT(b.size(), 5841u + 256u);
        std::string field = dir;
        field.resize(256, ' ');
        b.replace(5841, 256, field);
        const fs::path p = user / (name + ".hdf");
        write(p, b);
        return p;
    }
    // The bundled economics file with float or integer `value` at byte `at`.
    template <class T>
    fs::path economics_with(std::initializer_list<std::pair<std::size_t, T>> changes, const std::string& name) {
        std::string b = read(program / "StdLibs" / "econLib.eda");
        EXPECT_EQ(b.size(), 344u);
        for (const auto& [at, value] : changes) std::memcpy(&b[at], &value, sizeof value);
        const fs::path p = user / (name + ".eda");
        write(p, b);
        return p;
    }
};

TEST_F(OlderFiles, WeatherDirectoryNamedAnywhereIsTheProgramFolders) {
    const std::string ours = rt::to_stored_path((program / "WTH910.DAT").string());
    struct Case {
        const char* what;
        std::string dir;
        bool note;  // the directory taken is told
    };
    const std::vector<Case> cases = {
        {"the program folder's", ours, false},
        {"bare, the program's own", "WTH910.DAT", false},
        {"another drive", "D:\\Programs\\Older\\WTH910.DAT", true},
        {"the second release's", "C:\\OLDPROG\\DAT\\WTH860.DAT", true},
        {"the first release's", "C:\\OLDPROG\\WTH720.DAT", true},
    };
    const std::string ours_native = (program / "WTH910").string();
    std::string reference;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.what);
        const fs::path house = house_naming(c.dir, "h" + std::to_string(k));
        const Outcome r = run(data() + "--user-data " + q(user) + " --calculate " + q(house));
        ASSERT_EQ(r.rc, 0) << r.out;
        if (c.note) {
            EXPECT_NE(r.out.find(c.dir), std::string::npos) << r.out;         // what the house names
            EXPECT_NE(r.out.find(ours_native), std::string::npos) << r.out;   // what was taken, as this machine names it
            EXPECT_EQ(r.out.find("Z:\\"), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.out.find("weather directory"), std::string::npos) << r.out;
        }
        // The same house calculated on the same directory: the same figures
        // (the note aside).
        const std::string figures = r.out.substr(r.out.find("Annual"));
        if (reference.empty()) reference = figures;
        EXPECT_EQ(figures, reference);
    }
    // A directory that is nowhere: refused, naming it.
    const fs::path absent = house_naming("C:\\OLDPROG\\DAT\\NOSUCH.DAT", "absent");
    const Outcome r = run(data() + "--user-data " + q(user) + " --calculate " + q(absent));
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_NE(r.out.find("C:\\OLDPROG\\DAT\\NOSUCH.DAT"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(absent.string()), std::string::npos) << r.out;
}

TEST_F(OlderFiles, MeterFileOfSixtyFourReadingsReconcilesSixtyFiveIsRefused) {
    // A cumulative gas meter read every 11 days from 6 January 2014, 60 m3
    // a reading; the header takes lines 1 to 4.
    auto meters = [&](int readings, const char* name) {
        std::string t = "meter Gas\nfuel 2\nunit 5\nkind 1\n";
        std::tm start{};
        start.tm_hour = 12, start.tm_mday = 6, start.tm_mon = 0, start.tm_year = 114;
        for (int k = 0; k < readings; ++k) {
            std::tm d = start;
            d.tm_mday += 11 * k;
            std::mktime(&d);
            char line[40];
            std::snprintf(line, sizeof line, "%04d-%02d-%02d %d\n", d.tm_year + 1900, d.tm_mon + 1, d.tm_mday,
                          48000 + 60 * k);
            t += line;
        }
        const fs::path p = user / name;
        write(p, t);
        return p;
    };
    const std::string args = data() + "--user-data " + q(user) + " --reconcile " + q(program / "Reference.hdf") +
                             " --weather-file " + q(program / "Reconcile" / "Ottawa2014.WTH") + " --years 2 --meters ";
    const Outcome ok = run(args + q(meters(64, "m64.meters")));
    EXPECT_EQ(ok.rc, 0) << ok.out;
    EXPECT_TRUE(fs::exists(user / "Reconcile.Rpt")) << ok.out;
    const Outcome over = run(args + q(meters(65, "m65.meters")));
    EXPECT_EQ(over.rc, 1) << over.out;
    EXPECT_NE(over.out.find("line 69: more than 64 readings"), std::string::npos) << over.out;
}

TEST_F(OlderFiles, MeterRollOverIsSaid) {
    const fs::path m = user / "roll.meters";
    write(m, "meter Gas\nfuel 2\nunit 5\nkind 1\n2014-01-06 48213\n2014-06-02 49400\n2014-09-01 0\n"
             "2014-12-29 700\n");
    const Outcome r = run(data() + "--user-data " + q(user) + " --reconcile " + q(program / "Reference.hdf") +
                          " --weather-file " + q(program / "Reconcile" / "Ottawa2014.WTH") + " --years 1 --meters " +
                          q(m));
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find("line 7: the reading 0 is below the one before (49400): taken as the meter rolling over "
                         "past 99999"),
              std::string::npos)
        << r.out;
}

// The analysis compares the fuel of the house's main uses (gas for the
// reference house): a meter of another fuel beside the gas meter is named
// as left out, on the console and in the report; a meter of another fuel
// alone is refused naming the fuel compared and the meter's.
// Over two years a meter of another fuel is in each year's readings: it is
// named once.
TEST_F(OlderFiles, AMeterOfAnotherFuelInTwoYearsIsNamedOnce) {
    const fs::path m = user / "two-years.meters";
    write(m, "meter Gas\nfuel 2\nunit 5\nkind 1\n2014-01-06 48213\n2014-03-03 49000\n2014-06-02 49400\n"
             "2014-09-01 49550\n2014-12-29 50200\n2015-03-02 51000\n2015-06-01 51400\n2015-08-31 51550\n"
             "2015-12-28 52200\n"
             "meter Power\nfuel 1\nunit 1\nkind 1\n2014-01-06 1000\n2014-06-02 3000\n2014-12-29 6000\n"
             "2015-06-01 8000\n2015-12-28 11000\n");
    const Outcome r = run(data() + "--user-data " + q(user) + " --reconcile " + q(program / "Reference.hdf") +
                          " --weather-file " + q(program / "Reconcile" / "Ottawa2014.WTH") + " --years 2 --meters " +
                          q(m));
    EXPECT_EQ(r.rc, 0) << r.out;
    const std::string said = "not compared: Power (Electricity)";
    const std::size_t at = r.out.find(said);
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Power (Electricity)", at + said.size()), std::string::npos) << r.out;
    const std::string report = read(user / "Reconcile.Rpt");
    const std::string line = "Meters not compared (not of Natural gas): Power (Electricity)";
    ASSERT_NE(report.find(line), std::string::npos) << report;
    EXPECT_EQ(report.find("Power (Electricity)", report.find(line) + line.size()), std::string::npos) << report;
}

TEST_F(OlderFiles, MetersOfAnotherFuelAreNamedAndTheFuelCompared) {
    const std::string gas = "meter Gas\nfuel 2\nunit 5\nkind 1\n2014-01-06 48213\n2014-03-03 49000\n2014-06-02 49400\n"
                            "2014-09-01 49550\n2014-12-29 50200\n";
    const std::string oil = "meter Tank\nfuel 3\nunit 6\nkind 1\n2014-01-06 100\n2014-06-02 1400\n2014-12-29 3000\n";
    const std::string args = data() + "--user-data " + q(user) + " --reconcile " + q(program / "Reference.hdf") +
                             " --weather-file " + q(program / "Reconcile" / "Ottawa2014.WTH") + " --years 1 --meters ";
    const fs::path both = user / "both.meters", alone = user / "oil.meters";
    write(both, gas + "meter Power\nfuel 1\nunit 1\nkind 1\n2014-01-06 1000\n2014-06-02 3000\n2014-12-29 6000\n");
    write(alone, oil);
    const Outcome r = run(args + q(both));
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find("ruvovar: the meters compared are those of Natural gas, the fuel of the house's main uses; "
                         "not compared: Power (Electricity)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(read(user / "Reconcile.Rpt").find("Meters not compared (not of Natural gas): Power (Electricity)"),
              std::string::npos);
    const Outcome refused = run(args + q(alone));
    EXPECT_EQ(refused.rc, 1) << refused.out;
    EXPECT_NE(refused.out.find("No meter of the fuel compared has readings."), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("The fuel compared is Natural gas, the one the calculation uses for its main uses; the "
                               "meters given read: Tank (Oil)"),
              std::string::npos)
        << refused.out;
    // The gas meter alone: nothing said of other meters.
    write(alone, gas);
    const Outcome plain = run(args + q(alone));
    EXPECT_EQ(plain.rc, 0) << plain.out;
    EXPECT_EQ(plain.out.find("not compared"), std::string::npos) << plain.out;
}

TEST_F(OlderFiles, FailedEconomicsExitOneWithNoReport) {
    // The bundled file: house 1 400000 (80000 down, 2400 a year of
    // energy), house 2 415000 (83000 down, 1500 a year); 10 % escalation,
    // 8.75 % mortgage, 20 years.  Offsets: the conditions at 68 (5
    // reals), the prices and down payments at 88 (house 1, house 2 in
    // turn), the energy costs at 104, the later investments' years at 232.
    struct Case {
        const char* what;
        fs::path file;
    };
    const std::vector<Case> cases = {
        {"no escalation", economics_with<float>({{68, 0.0f}}, "e0")},
        {"a 30 % mortgage", economics_with<float>({{76, 30.0f}}, "m30")},
        {"equal energy costs", economics_with<float>({{108, 2400.0f}}, "equal")},
        {"a down payment equal to the price", economics_with<float>({{96, 400000.0f}}, "down")},
        {"an investment after the period", economics_with<std::int32_t>({{232, 21}}, "late")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run(data() + "--user-data " + q(user) + " --report economics --report-of " + q(c.file));
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_NE(r.out.find("no report was made"), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(user / "Reports") && !fs::is_empty(user / "Reports")) << r.out;
        const Outcome lib = run(data() + "--user-data " + q(user) + " --library-report " + q(c.file));
        EXPECT_EQ(lib.rc, 1) << lib.out;
        EXPECT_FALSE(fs::exists(user / "Reports") && !fs::is_empty(user / "Reports")) << lib.out;
    }
    // Every rate 0: a report, with numbers only.
    const fs::path zero = economics_with<float>({{68, 0.0f}, {72, 0.0f}, {76, 0.0f}, {80, 0.0f}, {84, 0.0f}}, "zero");
    const Outcome r = run(data() + "--user-data " + q(user) + " --report economics --report-of " + q(zero));
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::size_t end = r.out.find(".htm\n");
    ASSERT_NE(end, std::string::npos) << r.out;
    const std::size_t start = r.out.rfind('\n', end) + 1;  // 0 when it is the first line
    const std::string path = r.out.substr(start, end + 4 - start);
    const std::string html = read(path);
    EXPECT_FALSE(html.empty()) << path;
    for (const char* bad : {">nan<", ">-nan<", ">inf<", ">-inf<"}) EXPECT_EQ(html.find(bad), std::string::npos) << bad;
}

// A later investment's saving comes off the energy cost once, in its year,
// and then escalates with it: house 1 of the bundled file investing 5000 in
// year 5 to save 300 a year.  Taken off again every year it would drive the
// energy cost below zero by year 20 and the net saving to -34813.
TEST_F(OlderFiles, LaterInvestmentSavingComesOffOnce) {
    const fs::path f = [&] {
        std::string b = read(program / "StdLibs" / "econLib.eda");
        const float cost = 5000, saving = 300;
        const std::int32_t year = 5;
        std::memcpy(&b[168], &cost, 4);     // house 1's first investment, its cost
        std::memcpy(&b[168 + 16], &saving, 4);  // its annual saving
        std::memcpy(&b[232], &year, 4);     // its year
        write(user / "later.eda", b);
        return user / "later.eda";
    }();
    const Outcome r = run(data() + "--user-data " + q(user) + " --report economics --report-of " + q(f));
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::string html = read(user / "Reports" / "later-economics.htm");
    EXPECT_NE(html.find("today's $</td><td class=\"n\">7250.70<"), std::string::npos) << html;
}

// A standard code names its kind by its first character: one given with
// another type is refused, not shown as if it were of that type.
TEST_F(OlderFiles, StandardCodeOfAnotherKindIsRefused) {
    struct Case {
        const char* args;
        int rc;
        const char* said;
    };
    const Case cases[] = {
        {"--code ZZZZZZZZZZ --type 2", 1, "ZZZZZZZZZZ is no standard code of type 2: a code of that type starts with 1"},
        {"--code 1010H01220 --type 1", 1, "1010H01220 is no standard code of type 1: a code of that type starts with 2"},
        {"--code 2001791000 --type 5", 1, "starts with 3/4"},
        {"--code 3000100000 --type 19", 1, "starts with 1"},
        {"--code 1010H01220 --type 2", 0, "effective RSI"},
        {"--code 2001791000 --type 14", 0, "effective RSI"},
        {"--code 3000100000 --type 5", 0, "effective RSI"},
        {"--code 1002010 --type 15", 0, "foundation routines"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(data() + "--user-data " + q(user) + " " + c.args);
        EXPECT_EQ(r.rc, c.rc) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.said), std::string::npos) << c.args << "\n" << r.out;
    }
}

}  // namespace
