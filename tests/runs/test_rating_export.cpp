// The rating export of a house and its upgraded copy: the file beside the
// base house, its separators, its language, the unrounded rating and the
// house the core holds afterwards.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core_test.h"
#include "runs_support.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/export.h"
#include "qor/quickentry.h"
#include "qor/house.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/paths.h"
#include "range_check.h"
#include "runs_state.h"

namespace {
using namespace qor;
using coretest::read_file;

std::vector<std::string> export_lines(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}
int count(const std::string& s, char c) { return int(std::count(s.begin(), s.end(), c)); }

// The core is started by each test (after the flag files it puts in the
// data folder).
class RatingExport : public runstest::RunsTest {
protected:
    std::string before, labels_before;
    static std::string labels() {
        return std::string(reinterpret_cast<const char*>(&JUSTIFYDLG), sizeof(JUSTIFYDLG));
    }
    void SetUp() override { prepare_home(); }
    void start() {
        start_core();
        if (HasFatalFailure()) return;
        METSET(1, 'M');
        before = image();
        labels_before = labels();
        std::filesystem::copy_file(home.path / "Reference.hdf", home.path / "Base.hdf");
        std::filesystem::copy_file(home.path / "Reference.hdf", home.path / "Upgraded.hdf");
    }
    rt::int32 run(const std::string& upgraded = "Upgraded.hdf") {
        PFILE1.FILELIST(1) = stored("Base.hdf");
        PFILE1.FILELIST(2).blank();
        if (!upgraded.empty()) PFILE1.FILELIST(2) = stored(upgraded);
        rt::int32 st = -1;
        UPGRPT(st);
        EXPECT_EQ(image(), before) << "the core holds its house again";
        EXPECT_EQ(labels(), labels_before) << "with its unit labels";
        EXPECT_FALSE(std::filesystem::exists(home.path / "LocalTmp.HDF"));
        return st;
    }
};

TEST_F(RatingExport, WritesTheSelectedColumnsBesideTheBaseHouse) {
    start();
    DEVICE.LSWTCH(13) = 1;
    ASSERT_EQ(run(), 1) << (boxes() ? last_box() : "");
    const auto l = export_lines(read_file(home.path / "Base.TSV"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].substr(0, 6), "FileID");
    EXPECT_EQ(count(l[0], '\t'), count(l[1], '\t'));
    EXPECT_GT(count(l[0], '\t'), 40);
    EXPECT_EQ(count(l[1], '|'), 0);
    // The same house as base and upgrade: both ratings agree.
    const auto& rx = runsst::st().rextra;
    EXPECT_EQ(rx(43), rx(44));
    EXPECT_EQ(rx(43), rx(43)) << "not a NaN";
    EXPECT_EQ(rx(9), rx(15));
}

TEST_F(RatingExport, BarsWithoutTheTabSwitchAndEnglishUnderFrench) {
    start();
    DEVICE.LSWTCH(13) = 0;
    DEVICE.IODFLT(6) = 1;
    PREFER();
    labels_before = labels();
    ASSERT_EQ(run(), 1);
    const auto l = export_lines(read_file(home.path / "Base.TSV"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(count(l[0], '\t'), 0);
    EXPECT_EQ(count(l[0], '|'), count(l[1], '|'));
    EXPECT_EQ(l[0].substr(0, 17), "FileID|ClientName");
    EXPECT_EQ(DEVICE.IODFLT(6), 1) << "French again afterwards";
}

// The "Rating" column of the file written.
float rating_column(const std::string& text) {
    const auto l = export_lines(text);
    if (l.size() != 2) return -1;
    std::vector<std::string> h, v;
    std::string cur;
    for (int k = 0; k < 2; ++k) {
        auto& out = k == 0 ? h : v;
        cur.clear();
        for (char c : l[std::size_t(k)] + "\t") {
            if (c == '\t') out.push_back(cur), cur.clear();
            else cur += c;
        }
    }
    for (std::size_t i = 0; i < h.size() && i < v.size(); ++i)
        if (h[i] == "Rating") return std::stof(v[i]);
    return -1;
}

TEST_F(RatingExport, TheUnroundedFlagFileIsReadAtTheFirstCallOnly) {
    start();
    DEVICE.LSWTCH(13) = 1;
    auto& rx = runsst::st().rextra;
    ASSERT_EQ(run(), 1);
    const float rounded = rating_column(read_file(home.path / "Base.TSV"));
    EXPECT_EQ(rounded, std::round(rounded));
    EXPECT_EQ(rx(43), rx(44)) << "the same house as base and upgrade";
    // Created after the first call: changes nothing.
    coretest::write_file(home.path / "NoRound.Qor", "\n");
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(rating_column(read_file(home.path / "Base.TSV")), rounded);
    // Present at the first call of a process: the unrounded rating.
    reset_runs_state();
    reset_export_state();
    ASSERT_EQ(run(), 1);
    const float unrounded = rating_column(read_file(home.path / "Base.TSV"));
    EXPECT_NE(unrounded, rounded);
    EXPECT_EQ(std::round(unrounded), rounded);
}

// The range check of the export sees the base house as entered: its
// furnace of 92 % against the lowest gas-furnace efficiency of the range
// file (95 %), in per cent; the seasonal fraction of the calculation
// (about 0.9) is not what is checked.
TEST_F(RatingExport, TheRangeCheckTakesTheHeatingEfficiencyInPerCent) {
    // The range file is bundled data of the program folder.
    FILNAM.HOMEDIR = stored("");
    start();
    ASSERT_EQ(run(), 1);
    const auto& failed = exportst::last_check_failures();
    const std::string name = AUDECM.VARLIST(54).trimmed();
    std::string line;
    for (const auto& f : failed)
        if (f.find(name) != std::string::npos) line = f;
    std::string told;
    for (int k = 0; k < boxes(); ++k) told.append(1, '[').append(box(k)).append(1, ']');
    ASSERT_NE(line, "") << failed.size() << told;
    EXPECT_NE(line.find("92.0"), std::string::npos) << line;
    EXPECT_NE(line.find("95.0"), std::string::npos) << line;
    EXPECT_EQ(line.find(" 0.9"), std::string::npos) << line;
}

TEST_F(RatingExport, ABlankUpgradedNameUsesTheCoresHouse) {
    start();
    ASSERT_EQ(run(""), 1);
    EXPECT_TRUE(std::filesystem::exists(home.path / "Base.TSV"));
}

TEST_F(RatingExport, RefusalsWriteNothing) {
    start();
    CONDAT.CVRPTR(96) = 2;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(CONDAT.CVRPTR(96), 2);
    CONDAT.CVRPTR(96) = 0;
    EXPECT_EQ(run("Missing.hdf"), 0);
    EXPECT_FALSE(std::filesystem::exists(home.path / "Base.TSV"));
}

}  // namespace

namespace {
using namespace qor;

class BuildingExport : public coretest::CoreTest {
protected:
    coretest::TempDir home;
    void SetUp() override {
        CoreTest::SetUp();
        reset_runs_state();
        reset_export_state();
        copy_bundled(home.path);
        ASSERT_NE(boot(home.path), 0);
        install_core_steps();
        std::filesystem::copy_file(home.path / "Reference.hdf", home.path / "Block.hdf");
        PFILE1.FILELIST(1) = rt::to_stored_path((home.path / "Block.hdf").string());
    }
};

TEST_F(BuildingExport, WritesTheCallersValuesBesideTheBuildingFile) {
    IExtra ix{};
    RExtra rx{};
    rx(43) = 71.5f;
    rx(44) = 80.25f;
    DEVICE.LSWTCH(13) = 0;
    DEVICE.IODFLT(6) = 1;
    PREFER();
    rt::int32 st = -1;
    UPGRPT_MURB(ix, rx, "Unit A;Unit B", "313212", st);
    ASSERT_EQ(st, 1) << (boxes() ? last_box() : "");
    EXPECT_EQ(DEVICE.IODFLT(6), 1);
    const auto l = export_lines(read_file(home.path / "Block.TSV"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].substr(0, 17), "FileID|ClientName");
    EXPECT_EQ(count(l[0], '|'), count(l[1], '|'));
    EXPECT_EQ(count(l[1], '\t'), 0);
    // Refused while a calculation runs; a missing building file.
    CONDAT.CVRPTR(96) = 1;
    UPGRPT_MURB(ix, rx, "", "", st);
    EXPECT_EQ(st, 0);
    CONDAT.CVRPTR(96) = 0;
    PFILE1.FILELIST(1) = rt::to_stored_path((home.path / "None.hdf").string());
    UPGRPT_MURB(ix, rx, "", "", st);
    EXPECT_EQ(st, 0);
    EXPECT_FALSE(std::filesystem::exists(home.path / "None.TSV"));
}

}  // namespace
