// The settings profile "RUVOVAR.INI" in the user's data folder: defaults,
// the rules of each kind of key, one write through a temporary, a failed
// write reported with the old file intact, and two desktops on one data
// folder keeping each other's changes.
#include "test_common.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ruvovar_app.h"
#include "core_test.h"
#include "qor/blocks/device.h"

using app::CRuvovarApp;
namespace fs = std::filesystem;

namespace {

class ShellSettings : public ::testing::Test {
protected:
    coretest::TempDir data, program;
    CRuvovarApp a;
    void SetUp() override {
        qor::DEVICE.IODFLT(4) = 0;
        a.SetFolders(program.path.string(), data.path.string());
    }
    fs::path ini() const { return data.path / "RUVOVAR.INI"; }
    void write_ini(const std::string& text) const { coretest::write_file(ini(), text); }
    std::string pf() const { return program.path.string() + "/"; }
    // The value written for a key, "" when absent (searches the whole file).
    std::string saved(const std::string& section, const std::string& key) const {
        std::ifstream in(ini());
        std::string line, cur;
        while (std::getline(in, line)) {
            if (!line.empty() && line[0] == '[') cur = line.substr(1, line.find(']') - 1);
            else if (cur == section && line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
        }
        return "<none>";
    }
};

TEST_F(ShellSettings, FirstStartGivesTheDefaults) {
    a.LoadSettings();
    EXPECT_EQ(a.ProfilePath(), (data.path / "RUVOVAR.INI").string());
    EXPECT_EQ(a.m_strEconomicFile, pf() + "StdLibs/econLib.eda");
    EXPECT_EQ(a.m_strWeatherFile, pf() + "Dat/Wth910.dir");
    EXPECT_EQ(a.m_strFuelCostFile, pf() + "StdLibs/fuelLib.flc");
    EXPECT_EQ(a.m_strCodeLibFile, pf() + "StdLibs/codeLib.cod");
    EXPECT_EQ(a.m_strReportTextFile, pf() + "StdLibs/ReportText.rpl");
    EXPECT_EQ(a.m_strDefDirectory, data.path.string() + "/");  // not the read-only program folder
    EXPECT_FLOAT_EQ(a.m_fMarginLeft, 0.25f);
    EXPECT_FLOAT_EQ(a.m_fMarginTop, 0.30f);
    EXPECT_FLOAT_EQ(a.m_fMarginRight, 0.25f);
    EXPECT_FLOAT_EQ(a.m_fMarginBottom, 0.30f);
    const int flags[] = {a.m_bReportTextFlag, a.m_bSaveDoc, a.m_bCalcDoc, a.m_bMaxWinds,
                         a.m_bShowCodes,      a.m_bMaxApp,  a.m_bUseWizard};
    const int want[] = {0, 0, 1, 1, 1, 1, 0};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(flags[k], want[k]) << k;
    EXPECT_EQ(a.m_nLanguage, 0);
    EXPECT_EQ(a.m_nUnits, 0);
    EXPECT_EQ(a.m_nReportUnits, 0);
    EXPECT_EQ(qor::DEVICE.IODFLT(4), 1);
    EXPECT_EQ(a.m_nOpenSaveDirectory, 0);
    EXPECT_EQ(a.m_nAstWarningFlag, 1);
    EXPECT_EQ(a.m_nComparisonReport[10], 1);
    EXPECT_EQ(a.m_nHouseReportSection[16], 1);
    EXPECT_EQ(a.m_nWinWidth[0], 730);  // HOUSE
    EXPECT_EQ(a.m_nWinHeight[0], 420);
    EXPECT_EQ(a.m_nWinWidth[8], 750);  // HOUSETEMPLATE
    EXPECT_EQ(a.m_nWinHeight[4], 510);
    EXPECT_EQ(a.m_nWinX[3], 5);
    EXPECT_EQ(a.m_nWinY[3], 25);
    EXPECT_EQ(a.m_nAppX, 15);
    EXPECT_EQ(a.m_nAppY, 20);
    EXPECT_EQ(a.m_nAppWidth, 750);
    EXPECT_EQ(a.m_nAppHeight, 530);
    EXPECT_EQ(a.m_nSepSummary, 110);
    EXPECT_EQ(a.m_nSepHierarchyWidth, 160);
    EXPECT_EQ(a.m_nSepHierarchyHeight, 600);
    EXPECT_EQ(a.m_wizard.cityName, "Toronto");
    EXPECT_EQ(a.m_wizard.projectName, "WizHouse");
    EXPECT_EQ(a.m_wizard.yearBuilt, 2001);
    EXPECT_FLOAT_EQ(a.m_wizard.width, 10.0f);
    EXPECT_EQ(a.m_wizard.occupants, 4);
    EXPECT_EQ(a.m_wizard.coolingType, 4);
    EXPECT_EQ(a.m_nEnUpgradePaneHeight, 150);
    EXPECT_EQ(a.m_nDefRegion, 1);
    EXPECT_EQ(a.m_nDefCity, 1);
    EXPECT_EQ(a.m_strUserInfo[8], "");
    EXPECT_FALSE(fs::exists(ini()));  // reading never writes
}

TEST_F(ShellSettings, WizardAndWindowDefaults) {
    a.LoadSettings();
    const auto& w = a.m_wizard;
    const int got[] = {w.region, w.city, w.orientation, w.yearBuilt, w.appMode, w.houseType, w.planShape,
                       w.glassAlloc, w.units, w.dimensionType, w.garageType, w.garageLocation, w.garageAttachment,
                       w.occupants, w.houseAttachment, w.foundation, w.hasPonyWalls, w.ceiling, w.rules,
                       w.heatingFuel, w.heatType, w.dhwFuel, w.dhwType, w.coolingType, w.ventilationType,
                       a.m_nExportDelimiter, a.m_bShowEnUpgrades};
    const int want[] = {1, 1, 1, 2001, 1, 1, 1, 1, 0, 0, 0, 1, 1, 4, 1, 1, 0, 1, 1, 2, 3, 2, 1, 4, 2, 0, 0};
    ASSERT_EQ(std::size(got), std::size(want));
    for (std::size_t k = 0; k < std::size(got); ++k) EXPECT_EQ(got[k], want[k]) << k;
    const float reals[] = {w.width, w.depth, w.perimeter, w.area, w.garageWidth, w.garageDepth, w.attachWidth,
                           w.attachDepth};
    const float wantReals[] = {10, 10, 0, 0, 0, 0, 0, 0};
    for (std::size_t k = 0; k < std::size(reals); ++k) EXPECT_EQ(reals[k], wantReals[k]) << k;
    for (int k = 0; k < CRuvovarApp::kWindowKindCount; ++k) {
        EXPECT_EQ(a.m_nWinX[k], 5) << k;
        EXPECT_EQ(a.m_nWinY[k], 25) << k;
        EXPECT_EQ(a.m_nWinWidth[k], k == 0 ? 730 : 750) << k;
        EXPECT_EQ(a.m_nWinHeight[k], k == 0 ? 420 : 510) << k;
    }
    for (int k = 0; k < 11; ++k) EXPECT_EQ(a.m_nComparisonReport[k], 1) << k;
    for (int k = 0; k < 17; ++k) EXPECT_EQ(a.m_nHouseReportSection[k], 1) << k;
    // Every key is written on the first save, under its own section.
    ASSERT_TRUE(a.SaveSettings());
    EXPECT_EQ(saved("WIZARD5", "HEATTYPE"), "3");
    EXPECT_EQ(saved("WIN_HEIGHT", "HOUSETEMPLATE"), "510");
    EXPECT_EQ(saved("USER_INFO", "EMAIL"), "");
    EXPECT_EQ(saved("RUVOVAR", "MAX_APP"), "Y");
    EXPECT_EQ(saved("RUVOVAR", "REP_UNITS"), "M");
    EXPECT_EQ(saved("ENUPGRADES", "SHOW_ENUPGR"), "N");
}

TEST_F(ShellSettings, ReportUnitsSetTheCoresUnitsWord) {
    const std::pair<const char*, int> cases[] = {{"M", 1}, {"I", 2}, {"U", 3}, {"S", 4}};
    for (const auto& c : cases) {
        write_ini(std::string("[RUVOVAR]\nREP_UNITS=") + c.first + "\n");
        a.LoadSettings();
        EXPECT_EQ(a.m_nReportUnits, c.second - 1) << c.first;
        EXPECT_EQ(qor::DEVICE.IODFLT(4), c.second) << c.first;
    }
}

// Settings of older runs mix "\\" into native paths: both forms are read
// as the one with "/" only and written in it; a stored (Windows) name and a
// relative one are kept as they are.
TEST_F(ShellSettings, FileNamesAreKeptInOneForm) {
    const std::string mixed = pf() + "StdLibs\\econLib.eda", slashed = pf() + "StdLibs/econLib.eda";
    for (const std::string& given : {mixed, slashed}) {
        write_ini("[RUVOVAR]\nECONOMIC_FILE=" + given + "\nWEATHER_FILE=" + pf() + "Dat\\Sub\\W.dir\nFUELCOST_FILE=C:\\Lib\\f.flc\n"
                  "CODELIB_FILE=Libs\\c.cod\nREPTEXT_FILE=" + pf() + "r.rpl\nDEF_DIRECTORY=" + data.path.string() + "\\houses\\\n");
        a.LoadSettings();
        EXPECT_EQ(a.m_strEconomicFile, slashed) << given;
        EXPECT_EQ(a.m_strWeatherFile, pf() + "Dat/Sub/W.dir");
        EXPECT_EQ(a.m_strFuelCostFile, "C:\\Lib\\f.flc");
        EXPECT_EQ(a.m_strCodeLibFile, "Libs\\c.cod");
        EXPECT_EQ(a.m_strReportTextFile, pf() + "r.rpl");
        EXPECT_EQ(a.m_strDefDirectory, data.path.string() + "/houses/");
        // A name set since (by a window that kept the older form) is
        // written in the one form too.
        a.m_strCodeLibFile = pf() + "StdLibs\\codeLib.cod";
        ASSERT_TRUE(a.SaveSettings());
        EXPECT_EQ(saved("RUVOVAR", "ECONOMIC_FILE"), slashed);
        EXPECT_EQ(saved("RUVOVAR", "WEATHER_FILE"), pf() + "Dat/Sub/W.dir");
        EXPECT_EQ(saved("RUVOVAR", "FUELCOST_FILE"), "C:\\Lib\\f.flc");
        EXPECT_EQ(saved("RUVOVAR", "CODELIB_FILE"), pf() + "StdLibs/codeLib.cod");
        EXPECT_EQ(saved("RUVOVAR", "DEF_DIRECTORY"), data.path.string() + "/houses/");
    }
}

TEST_F(ShellSettings, FrenchReportTextDefaultFollowsTheLanguage) {
    write_ini("[RUVOVAR]\nLANGUAGE=F\n");
    a.LoadSettings();
    EXPECT_EQ(a.m_nLanguage, 1);
    EXPECT_EQ(a.m_strReportTextFile, pf() + "StdLibs/RapportTexte.rpl");
    write_ini("[RUVOVAR]\nLANGUAGE=F\nREPTEXT_FILE=C:\\mine.rpl\n");
    a.LoadSettings();
    EXPECT_EQ(a.m_strReportTextFile, "C:\\mine.rpl");
}

TEST_F(ShellSettings, UnknownTextsKeepOrDefault) {
    write_ini(
        "[RUVOVAR]\nUNITS=X\nOPENSAVE_DIRECTORY=ANYTHING\nLANGUAGE=Q\nSAVE_DOC=yes\nCALC_DOC=N\n"
        "REPTEXT_FLAG=Y\nMARGIN_L=75\n[ENUPGRADES]\nSHOW_ENUPGR=Y\n");
    a.m_bCalcDoc = 1;  // a Y/N switch other than "Y" leaves the member as it was
    a.LoadSettings();
    EXPECT_EQ(a.m_nUnits, 0);
    EXPECT_EQ(a.m_nOpenSaveDirectory, 1);
    EXPECT_EQ(a.m_nLanguage, 0);
    EXPECT_EQ(a.m_bSaveDoc, 0);
    EXPECT_EQ(a.m_bCalcDoc, 1);
    EXPECT_EQ(a.m_bReportTextFlag, 1);
    EXPECT_FLOAT_EQ(a.m_fMarginLeft, 0.75f);
    EXPECT_EQ(a.m_bShowEnUpgrades, 1);
    ASSERT_TRUE(a.SaveSettings()) << a.m_strSettingsError;
    EXPECT_EQ(saved("RUVOVAR", "UNITS"), "M");
    EXPECT_EQ(saved("RUVOVAR", "OPENSAVE_DIRECTORY"), "SPECIFIED");
    EXPECT_EQ(saved("RUVOVAR", "SAVE_DOC"), "N");
    EXPECT_EQ(saved("RUVOVAR", "CALC_DOC"), "Y");
    EXPECT_EQ(saved("RUVOVAR", "MARGIN_L"), "75");
    // REPTEXT_FLAG and SHOW_ENUPGR fall to 0 on any other text.
    write_ini("[RUVOVAR]\nREPTEXT_FLAG=y\n[ENUPGRADES]\nSHOW_ENUPGR=1\n");
    a.LoadSettings();
    EXPECT_EQ(a.m_bReportTextFlag, 0);
    EXPECT_EQ(a.m_bShowEnUpgrades, 0);
}

TEST_F(ShellSettings, WizardRealsAreWholeNumbersInTheFile) {
    a.LoadSettings();
    a.m_wizard.width = 10.7f;
    a.m_wizard.depth = -3.9f;
    a.m_fMarginTop = 0.299f;  // 29.9 truncated
    ASSERT_TRUE(a.SaveSettings());
    EXPECT_EQ(saved("WIZARD2", "WIDTH"), "10");
    EXPECT_EQ(saved("WIZARD2", "DEPTH"), "-3");
    EXPECT_EQ(saved("RUVOVAR", "MARGIN_T"), "29");
    CRuvovarApp b;
    b.SetFolders(program.path.string(), data.path.string());
    b.LoadSettings();
    EXPECT_FLOAT_EQ(b.m_wizard.width, 10.0f);
    // Read back as unsigned: -3 becomes 2^32 - 3.
    EXPECT_FLOAT_EQ(b.m_wizard.depth, 4294967293.0f);
    EXPECT_FLOAT_EQ(b.m_fMarginTop, 0.29f);
}

TEST_F(ShellSettings, RoundTripKeepsEveryValueAndForeignKeys) {
    write_ini("[Recent File List]\nFile1=/home/u/a.hse\n");
    a.LoadSettings();
    // The language picked in Preferences (a fresh folder saves none else).
    a.m_nLanguage = 1;
    a.m_nSettingsLanguage = -1;
    a.m_nUnits = 2;
    a.m_nReportUnits = 3;
    a.m_bMaxApp = 0;
    a.m_nAppWidth = 1024;
    a.m_nWinX[6] = 77;  // WEATHER
    a.m_nComparisonReport[4] = 0;
    a.m_nHouseReportSection[12] = 0;
    a.m_strUserInfo[2] = "12 Main St; Apt = 4";
    a.m_wizard.cityName = "Montréal";
    a.m_strDefDirectory = "/home/u/houses";
    ASSERT_TRUE(a.SaveSettings());
    EXPECT_EQ(saved("Recent File List", "File1"), "/home/u/a.hse");
    EXPECT_EQ(saved("RUVOVAR", "REP_UNITS"), "S");
    EXPECT_EQ(saved("RUVOVAR", "LANGUAGE"), "F");
    EXPECT_EQ(saved("WIN_XPOS", "WEATHER"), "77");
    CRuvovarApp b;
    b.SetFolders(program.path.string(), data.path.string());
    b.LoadSettings();
    EXPECT_EQ(b.m_nLanguage, 1);
    EXPECT_EQ(b.m_nUnits, 2);
    EXPECT_EQ(b.m_nReportUnits, 3);
    EXPECT_EQ(b.m_bMaxApp, 0);
    EXPECT_EQ(b.m_nAppWidth, 1024);
    EXPECT_EQ(b.m_nWinX[6], 77);
    EXPECT_EQ(b.m_nComparisonReport[4], 0);
    EXPECT_EQ(b.m_nHouseReportSection[12], 0);
    EXPECT_EQ(b.m_strUserInfo[2], "12 Main St; Apt = 4");
    EXPECT_EQ(b.m_wizard.cityName, "Montréal");
    EXPECT_EQ(b.m_strDefDirectory, "/home/u/houses");
    EXPECT_FALSE(fs::exists(data.path / "RUVOVAR.INI.tmp"));
}

TEST_F(ShellSettings, OutOfRangeCodesWriteNothingForTheirKey) {
    a.LoadSettings();
    a.m_nUnits = 5;
    a.m_nLanguage = 2;
    ASSERT_TRUE(a.SaveSettings());
    EXPECT_EQ(saved("RUVOVAR", "UNITS"), "<none>");
    EXPECT_EQ(saved("RUVOVAR", "LANGUAGE"), "<none>");
}

TEST_F(ShellSettings, FailedWriteIsReportedAndTheOldFileKept) {
    write_ini("[RUVOVAR]\nUNITS=I\n");
    a.LoadSettings();
    a.m_nUnits = 2;
    // The folder is full: no write gets past its first bytes.
    {
        coretest::FileSizeLimit full(8);
        EXPECT_FALSE(a.SaveSettings());
    }
    EXPECT_NE(a.m_strSettingsError.find("RUVOVAR.INI"), std::string::npos);
    EXPECT_EQ(coretest::read_file(ini()), "[RUVOVAR]\nUNITS=I\n");
    for (const auto& e : fs::directory_iterator(data.path)) EXPECT_EQ(e.path(), ini());  // no temporary left
    // A data folder that does not exist is reported as well.
    CRuvovarApp b;
    b.SetFolders(program.path.string(), (data.path / "missing").string());
    b.LoadSettings();
    EXPECT_FALSE(b.SaveSettings());
}

// A profile that is a pipe or larger than a profile can be is not read (no
// wait, no large read) and never written over; a key the file could not
// hold is refused.
TEST_F(ShellSettings, UnreadableProfilesAreNeitherReadNorReplaced) {
    ASSERT_EQ(::mkfifo(ini().c_str(), 0600), 0);
    a.LoadSettings();
    EXPECT_EQ(a.m_strEconomicFile, pf() + "StdLibs/econLib.eda");
    EXPECT_FALSE(a.SaveSettings());
    EXPECT_FALSE(a.WriteProfileString("RUVOVAR", "UNITS", "I"));
    EXPECT_TRUE(fs::is_fifo(ini()));
    fs::remove(ini());
    write_ini("[RUVOVAR]\nUNITS=I\n");
    fs::resize_file(ini(), (std::uintmax_t(1) << 20) + 1);
    a.LoadSettings();
    EXPECT_EQ(a.m_nUnits, 0);
    EXPECT_FALSE(a.SaveSettings());
    EXPECT_EQ(fs::file_size(ini()), (std::uintmax_t(1) << 20) + 1);
    fs::remove(ini());
    EXPECT_FALSE(a.WriteProfileString("RUVOVAR", "A=B", "x"));
    EXPECT_FALSE(a.WriteProfileString("RU]VOVAR", "A", "x"));
    EXPECT_FALSE(a.WriteProfileString("RUVOVAR", "A", "two\nlines"));
    EXPECT_TRUE(a.WriteProfileString("RUVOVAR=2", "A", "x"));
    EXPECT_EQ(a.GetProfileString("RUVOVAR=2", "A", "-"), "x");
}

// Two desktops started on one data folder, both of them reading the
// settings at the start: the one closed last writes back only what its
// user changed, so the other's language, a single key written meanwhile
// (the warning switched off, a column width) and its own changes all
// survive; a key both changed holds the last one's.
TEST_F(ShellSettings, TwoDesktopsKeepEachOthersChanges) {
    write_ini("[RUVOVAR]\nLANGUAGE=E\nUNITS=M\nASTWARNINGFLAG=1\n");
    CRuvovarApp b;
    b.SetFolders(program.path.string(), data.path.string());
    a.LoadSettings();
    b.LoadSettings();
    b.m_nLanguage = 1;
    b.m_nAppWidth = 900;
    ASSERT_TRUE(b.SaveSettings());
    ASSERT_TRUE(a.WriteProfileInt("RUVOVAR", "ASTWARNINGFLAG", 0));
    ASSERT_TRUE(a.WriteProfileInt("COL_WIDTH", "HOUSE_1", 120));
    a.m_nUnits = 1;
    a.m_nAppWidth = 1000;
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        ASSERT_TRUE(a.SaveSettings()) << a.m_strSettingsError;
        EXPECT_EQ(saved("RUVOVAR", "LANGUAGE"), "F");
        EXPECT_EQ(saved("RUVOVAR", "UNITS"), "I");
        EXPECT_EQ(saved("RUVOVAR", "ASTWARNINGFLAG"), "0");
        EXPECT_EQ(saved("COL_WIDTH", "HOUSE_1"), "120");
        EXPECT_EQ(saved("APPWINDOW", "WIDTH"), "1000");
    }
    // b, closed after, keeps a's units: it never changed them.
    ASSERT_TRUE(b.SaveSettings());
    EXPECT_EQ(saved("RUVOVAR", "UNITS"), "I");
    EXPECT_EQ(saved("RUVOVAR", "LANGUAGE"), "F");
    EXPECT_EQ(saved("APPWINDOW", "WIDTH"), "1000");
}

}  // namespace
