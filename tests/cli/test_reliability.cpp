// The program run as the last reliability audit ran it: fuel-cost files
// with accented names through export and import, files that are pipes or
// devices or never end where a house or a rate file is named, and what a
// new house names.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "cli_run.h"

namespace {
using namespace cli_test;

using Reliability = Command;

// A rate file whose names and descriptions hold accented letters.
const char* const kAccented =
    "    2     \"Rates.CST\"\r\n"
    "\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\r\n"
    "\"QC-ÉLEC \",\"Hydro-Québec tarif D          \",  1  1     0.0    14.040  1215.0     0.110 99999.0     0.103"
    "     0.0     0.000     0.0     0.000\r\n"
    "\"GAZ-É   \",\"Énergir résidentiel           \",  2  4     0.0    17.000 99999.0     0.600     0.0     0.000"
    "     0.0     0.000     0.0     0.000\r\n";

// Accented names go out with --fuel-export and come back with
// --fuel-import as they were: names, descriptions, prices and block limits
// in their columns, and the second export the same bytes as the first.
TEST_F(Reliability, AccentedRateNamesThroughExportAndImport) {
    std::ofstream(root / "in.CST", std::ios::binary) << kAccented;
    const std::string u = data() + "--user-data " + q(user);
    Outcome r = run(u + " --fuel-import " + q(root / "in.CST") + " --save " + q(root / "a.flc"));
    ASSERT_EQ(r.rc, 0) << r.out;
    r = run(u + " --fuel-export " + q(root / "a.flc") + " --save " + q(root / "x.CST"));
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::string once = read(root / "x.CST");
    EXPECT_NE(once.find("\"QC-ÉLEC \",\"Hydro-Québec tarif D          \",  1  1     0.0    14.040  1215.0     0.110"
                        " 99999.0     0.103"),
              std::string::npos)
        << once;
    EXPECT_NE(once.find("\"GAZ-É   \",\"Énergir résidentiel           \",  2  4     0.0    17.000 99999.0     0.600"),
              std::string::npos)
        << once;
    r = run(u + " --fuel-import " + q(root / "x.CST") + " --save " + q(root / "b.flc"));
    ASSERT_EQ(r.rc, 0) << r.out;
    r = run(u + " --fuel-export " + q(root / "b.flc") + " --save " + q(root / "x.CST"));
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::string twice = read(root / "x.CST");
    EXPECT_EQ(twice, once);
}

// --fuel-import takes only a regular file of a rate file's size that
// holds at least one rate: a pipe, a device, an empty, a garbage and a
// 300 MB file are refused at once, and no library is written.
TEST_F(Reliability, FuelImportRefusesWhatHoldsNoRate) {
    const fs::path fifo = root / "pipe", empty = root / "empty.CST", junk = root / "junk.CST", big = root / "big.CST";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(empty).flush();
    std::ofstream(junk) << "garbage\nmore garbage\n";
    std::ofstream(big).flush();
    fs::resize_file(big, std::uintmax_t(300) << 20);  // sparse
    for (const fs::path& f : {fifo, fs::path("/dev/zero"), empty, junk, big}) {
        SCOPED_TRACE(f);
        const Outcome r = run(data() + "--user-data " + q(user) + " --fuel-import " + q(f) + " --save " + q(root / "o.flc"));
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_EQ(r.out.find("rates written"), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(root / "o.flc"));
    }
}

// A house named as a pipe or a device is refused at once, house data file
// or house file, never opened in a way that waits for a writer.
TEST_F(Reliability, CalculateRefusesPipesAndDevicesAtOnce) {
    for (const char* name : {"pipe.hdf", "pipe.hse"}) ASSERT_EQ(::mkfifo((root / name).c_str(), 0600), 0);
    for (const fs::path& f : {root / "pipe.hdf", root / "pipe.hse", fs::path("/dev/zero")}) {
        SCOPED_TRACE(f);
        const Outcome r = run(data() + "--user-data " + q(user) + " --calculate " + q(f));
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_NE(r.out.find("not a regular file"), std::string::npos) << r.out;
    }
}

// The comparison report writes the houses' file names as text: a name
// that reads as markup stays text on the page.
TEST_F(Reliability, ComparisonEscapesFileNames) {
    const fs::path odd = root / "<img src=x onerror=alert(1)>.hdf";
    fs::copy_file(program / "Reference.hdf", odd);
    const Outcome r = run(data() + "--user-data " + q(user) + " --report comparison --report-of " +
                          q(odd.string() + "," + (program / "Reference.hdf").string()));
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::string page = read(user / "Reports" / "QORCReport.htm");
    EXPECT_EQ(page.find("<img src=x"), std::string::npos);
    EXPECT_NE(page.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
}

// A fuel-cost report of a file that gives no rate fails and writes no
// report; the bundled library's report is written.
TEST_F(Reliability, FuelCostReportOfGarbageFails) {
    std::ofstream(root / "junk.flc") << "garbage\n";
    const std::string u = data() + "--user-data " + q(user) + " --report fuel-cost";
    Outcome r = run(u + " --report-of " + q(root / "junk.flc"));
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_FALSE(fs::exists(user / "Reports" / "FuelCostReport.htm"));
    r = run(u);
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_TRUE(fs::exists(user / "Reports" / "FuelCostReport.htm"));
}

}  // namespace
