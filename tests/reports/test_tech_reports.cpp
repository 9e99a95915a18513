// The full house and multi-unit technical reports: the section driver, the
// title, building-parameter, fuel and monthly sections, and the core given
// back as it was after a report in other units.
#include "test_common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/house.h"
#include "reports/tech_reports.h"
#include "reports_test.h"
#include "rt/paths.h"

namespace {
using reporttest::blocks_of;
using reporttest::ProbeBlock;
using reporttest::rows_of;
using reporttest::select_probe;
using reporttest::value_in;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

const std::vector<ProbeBlock> kProbe = {
    {"Title", {"RUVOVARVER"}},
    {"FileInfo", {"HseId2(1)", "AppType2"}},
    {"UserWeather", {"WeatherFile", "CTYNAM", "USEPRV"}},
    {"LibraryWeather", {"CTYNAM", "USEPRV"}},
    {"FileInfo2", {"FileID", "DateOfEntry", "HseId0(1)"}},
    {"MailInfo", {"HseId0(16)"}},
    {"GeneralHouseCharacteristics", {"HseTyp62", "YrBuilt64", "HseThermalMass", "EffMF"}},
    {"HouseTempuratures", {"TMAIN", "DEGREZ"}},
    {"HouseTempuratures2", {"TRISE"}},
    {"HouseTempuratures3", {"HeatTemp", "DEGREZ"}},
    {"BuildinParametersSummary", {}},
    {"Zone1", {}, {"ComponentTable"}},
    {"Interzone", {"AREA", "RVALUE"}},
    {"Zone2", {}, {"ComponentTable"}},
    {"Zone3", {}, {"ComponentTable"}},
    {"Ventilation", {"HseVol", "AirChange", "HeatLoss", "PerHeatLoss"}},
    {"EstimatedAnnualFuelConsumptionSummary", {}, {"FuelConsumptionSummaryTable"}},
    {"EstimatedAnnualFuelCostsSummary", {"FuelCostLibrary"}},
    {"EstimatedAnnualError", {"Fuel"}},
    {"EstimatedAnnualFuelConsumptionSummary2", {"Type1", "Type2", "FCOSTA6"}},
    {"MonthlyEnergyConsumptionProfile", {"DeviceUnit", "EC(5)1", "EC(2)1", "EC(1)13", "EC(5)13"}},
    {"MonthlyDHWSolarProfile", {"SDHWT"}},
    {"EstimatedFuelCosts", {"EC(6)13"}},
    {"MonthlyVariableFuelRates", {}, {"VariableRateTable"}},
    {"PhotovoltaicMonthlyPerformance", {"PV(1)1", "PV(2)1", "PV(2)13", "PV(4)1"}},
    {"AnnualSpaceHeatingSummary2", {"CH75", "AIGF"}},
    {"BaseLoadsSummary", {"IntLight", "AIntLight", "AApp", "AOther", "AExtElc"}},
    {"OtherVentExRate", {"ReqVentRate1", "MACH2"}},
};

class TechReports : public reporttest::ReportFolderTest {
protected:
    std::vector<std::string> calls;
    void SetUp() override {
        ReportFolderTest::SetUp();
        qor::RAWCHR.IMUCHR() = "M";
        for (int k = 1; k <= 32; ++k) qor::DEVICE.RPTFLAG(k) = 0;
        dv::StringTable t{{10047, "RATING"}, {7700, "OLD RATING"}, {6455, "Light;Medium;Heavy"},
                          {6456, "1;2;3"}, {3114, "In the Basement"}};
        dv::register_strings("tech-test", dv::English, t);
        set_section_trace(&calls);
    }
    void TearDown() override {
        set_section_trace(nullptr);
        set_murb_house_info_step(nullptr);
        dv::unregister_strings("tech-test");
        ReportFolderTest::TearDown();
    }
    std::string full() {
        CHTMLReport report;
        select_probe(report, dir->path, kProbe);
        {
            CFullHouseReport r(&report);
            r.Generate();
        }
        return report.GetHTML(0, -1);
    }
};

TEST_F(TechReports, SwitchesChooseTheSections) {
    struct Case {
        std::vector<int> on;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {{}, {"AddTitleSection", "AddFooter"}},
        {{5}, {"AddTitleSection", "AddFoundationsSection", "AddFoundationCodeSchedulesSection", "AddFooter"}},
        {{3},
         {"AddTitleSection", "AddComponentSchedulesSection", "AddFoundationsSection", "AddRoofCavitySection", "AddFooter"}},
        {{1}, {"AddTitleSection", "AddTitleAndFileSection", "AddFooter"}},
        {{18, 14},
         {"AddTitleSection", "AddPhotovoltaicSummary", "AddAnnualSpaceHeatingSummary", "AddAnnualSpaceCoolingSummary",
          "AddAnnualHotWaterSummary", "AddBaseLoadsSummary", "AddFanOperationSummary", "AddEnergyConsumptionSummary",
          "AddMonthlyEnergySection", "AddMonthlyPhotovoltaicSection", "AddFooter"}},
        {{22, 15, 16, 17},
         {"AddTitleSection", "AddRoomLoadsSummary", "AddRoomLoadsDetail", "AddMonthlyEnergyProfiles",
          "AddSpaceHeatingSystemPerformance", "AddAcSystemPerformance", "AddFooter"}},
    };
    for (const auto& c : cases) {
        for (int k = 1; k <= 32; ++k) qor::DEVICE.RPTFLAG(k) = 2;
        for (int k : c.on) qor::DEVICE.RPTFLAG(k) = 1;
        calls.clear();
        const std::string html = full();
        EXPECT_THAT(calls, ElementsAreArray(c.calls)) << c.on.size();
    }
    // The short title alone: title, file and weather blocks.
    for (int k = 1; k <= 32; ++k) qor::DEVICE.RPTFLAG(k) = 0;
    EXPECT_THAT(blocks_of(full()), ElementsAre("Title", "FileInfo", "LibraryWeather"));
    CHTMLReport report;
    select_probe(report, dir->path, kProbe);
    CMurbTechReport m(&report);
    m.Generate();
    EXPECT_THAT(blocks_of(report.GetHTML(0, -1)), ElementsAre("Title", "FileInfo", "LibraryWeather"));
}

TEST_F(TechReports, ModeTextsAndHouseCharacteristics) {
    using namespace qor;
    RAWDAT.GENDES(87) = 2;
    RAWDAT.GENDES(166) = 2;
    EXPECT_EQ(value_in(full(), "FileInfo", "AppType2"), "RATING");
    RAWDAT.GENDES(166) = 1;
    EXPECT_EQ(value_in(full(), "FileInfo", "AppType2"), "OLD RATING");
    RAWDAT.GENDES(87) = 5;
    EXPECT_EQ(value_in(full(), "FileInfo", "AppType2"), "");
    // The multi-unit report takes the document's mode word, without the
    // sub-mode test: word 2 is the rating mode.
    set_murb_house_info_step([](MurbHouseInfo& i) {
        i.modeWord = 2;
        i.pathName = "/houses/<Block>.hse";
        return true;
    });
    {
        CHTMLReport report;
        select_probe(report, dir->path, kProbe);
        CMurbTechReport m(&report);
        m.Generate();
        const std::string html = report.GetHTML(0, -1);
        EXPECT_EQ(value_in(html, "FileInfo", "AppType2"), "RATING");
        EXPECT_EQ(value_in(html, "FileInfo", "HseId2(1)"), "/houses/&lt;Block&gt;.hse");
    }
    DEVICE.RPTFLAG(1) = 1;
    RAWDAT.GENDES(4) = 3;
    RAWDAT.GENDES(6) = 1;
    RAWDAT.GENDES(7) = 1987;
    RAWDAT.GENDES(65) = 2009;
    RAWDAT.GENDES(66) = 3;
    RAWDAT.GENDES(67) = 1;
    RAWCHR.HSEID0(1) = "A <b>client</b>";
    const std::string html = full();
    EXPECT_EQ(value_in(html, "GeneralHouseCharacteristics", "HseThermalMass"), "(C) Heavy");
    EXPECT_EQ(value_in(html, "GeneralHouseCharacteristics", "YrBuilt64"), "1987");
    EXPECT_EQ(value_in(html, "FileInfo2", "DateOfEntry"), "2009-03-01");
    EXPECT_EQ(value_in(html, "FileInfo2", "HseId0(1)"), "A &lt;b&gt;client&lt;/b&gt;");
    EXPECT_THAT(blocks_of(html), ::testing::Not(::testing::Contains("MailInfo")));
}

// The building parameters of a small house worked by hand.
TEST_F(TechReports, BuildingParametersZonesAndFoundationShares) {
    CHTMLReport report;
    select_probe(report, dir->path, kProbe);
    report.AddPage();
    struct R : CReportBase {
        explicit R(CHTMLReport* r) { m_pReport = r; }
    } r(&report);
    BuildingValues v;
    // Zone 1: codes 1 and 18 (at positions 7, 8), neither present; zone 2:
    // codes 18, 10, 14, 15, 11 (positions 9-13).
    const int zonctl[13] = {2, 5, 0, 6, 8, 13, 1, 18, 18, 10, 14, 15, 11};
    for (int i = 0; i < 13; ++i) v.zonctl[i] = zonctl[i];
    v.compName[18] = "South";
    v.compName[14] = "Floor headers";
    v.compName[15] = "Pony walls";
    v.zonsum[1][0][0] = 2.0f;  // basement south windows: 2 m2, RSI 0.5, 300 MJ
    v.zonsum[1][0][1] = 0.5f;
    v.zonsum[1][0][2] = 300.0f;
    for (int c : {10, 11, 14, 15}) v.ntries[c] = 1;
    v.arnet[10] = 10, v.rvalue[10] = 1;  // u 10
    v.arnet[14] = 20, v.rvalue[14] = 2;  // u 10
    v.arnet[15] = 30, v.rvalue[15] = 0;  // raised to 0.01: u 3000
    v.qcomp[10] = 1000;
    v.qcomp[11] = 50;
    v.qcomp[27] = 500;
    v.totalHeatLoss = 2000;
    v.houseVolume = 400;
    reports::WriteBuildingParameters(r, v, "Foundation walls", "Other", "in the basement");
    const std::string html = report.GetHTML(0, -1);
    EXPECT_THAT(blocks_of(html), ElementsAre("BuildinParametersSummary", "Zone1", "Zone2", "Ventilation"));
    // Zone 1 holds nothing: its header and a footer of 0.00 and 0.00.
    const auto footers = rows_of(html, 'F');
    ASSERT_EQ(footers.size(), 2u);
    EXPECT_EQ(footers[0], "0.00|0.00|");
    // Shares L(c) = 1000 u(c) / 3020: 3.31, 3.31 and 993.38; the other
    // component (50 MJ) goes to the summary row; H = 300 + 1000 + 50.
    const auto rows = rows_of(html, 'R');
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "#EEEEEE|South in the basement|2.00|2.00|0.50|300.00|15.00|||");
    EXPECT_THAT(rows[1], HasSubstr("|Foundation walls|"));
    EXPECT_THAT(rows[1], HasSubstr("|-|3.31|"));
    EXPECT_THAT(rows[2], HasSubstr("Floor headers|0.00|20.00|2.00|3.31|"));
    EXPECT_THAT(rows[3], HasSubstr("Pony walls|0.00|0.00|0.01|993.38|49.67|"));
    EXPECT_EQ(rows[4], "#EEEEEE|Other|0.00|0.00|-|50.00|2.50|||");
    EXPECT_EQ(footers[1], "1350.00|67.50|");
    EXPECT_FLOAT_EQ(v.rvalue[15], 0.01f);  // the raised resistance stays for later readers
    EXPECT_EQ(value_in(html, "Ventilation", "PerHeatLoss"), "25.00");

    // The conductances the calculation lost the heat through, when known,
    // share it instead (walls 2, headers 1, pony walls 1 W/K: 1000 x 2 / 4
    // = 500, 250 and 250), as the text report shares it.
    CHTMLReport again;
    select_probe(again, dir->path, kProbe);
    again.AddPage();
    R r2(&again);
    v.aboveGradeU[0] = 2, v.aboveGradeU[1] = 1, v.aboveGradeU[2] = 1;
    reports::WriteBuildingParameters(r2, v, "Foundation walls", "Other", "in the basement");
    const auto shared = rows_of(again.GetHTML(0, -1), 'R');
    ASSERT_EQ(shared.size(), 5u);
    EXPECT_THAT(shared[1], HasSubstr("|-|500.00|25.00|"));
    EXPECT_THAT(shared[2], HasSubstr("|250.00|12.50|"));
    EXPECT_THAT(shared[3], HasSubstr("|250.00|12.50|"));
}

TEST_F(TechReports, FuelConsumptionAndRateRecords) {
    using namespace qor;
    DEVICE.RPTFLAG(19) = 1;
    REPTCHC.SRCE(1) = "Electricity";
    REPTCHC.SRCE(3) = "Oil";
    SUMMR1.FULCON(1, 5) = 5.0f;  // only fuel 0 (electricity) is used
    SUMMR1.FULCON(1, 1) = 2.5f;
    std::string html = full();
    auto rows = rows_of(html, 'R');
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_THAT(rows[0], ::testing::StartsWith("#FFFFFF|Electricity|"));  // position 4 of the order 1, 2, 3, 4, 0
    EXPECT_THAT(rows[0], HasSubstr("|2.50|0.00|0.00|0.00|5.00|"));
    EXPECT_THAT(blocks_of(html), ::testing::Not(::testing::Contains("EstimatedAnnualFuelCostsSummary")));

    // With fuel costs: record 1 of electricity is the library's second
    // record; a fuel with no record chosen shows "-".
    FUELC01.FCFLdd = 1;
    FUELC01.FCCalc = 1;
    FUELC01.NUMFUEL = 2;
    FUELC01.FUELTYP(1) = 2;
    FUELC01.FUELTYP(2) = 1;
    FUELC02.FUELNAM(1) = "GAS-A";
    FUELC02.FUELNAM(2) = "ELEC-A";
    FUELC01.FCOSTA(6) = 1234.5f;
    RAWDAT.FUELRT(1, 1) = 1;
    html = full();
    EXPECT_EQ(value_in(html, "EstimatedAnnualFuelConsumptionSummary2", "Type1"), "ELEC-A");
    EXPECT_EQ(value_in(html, "EstimatedAnnualFuelConsumptionSummary2", "Type2"), "-");
    EXPECT_EQ(value_in(html, "EstimatedAnnualFuelConsumptionSummary2", "FCOSTA6"), "1234.50");
    // A record number that only another fuel's records reach is no record.
    RAWDAT.FUELRT(3, 1) = 1;
    html = full();
    EXPECT_EQ(value_in(html, "EstimatedAnnualError", "Fuel"), "Oil");
    EXPECT_THAT(blocks_of(html), ::testing::Not(::testing::Contains("EstimatedAnnualFuelConsumptionSummary2")));
}

TEST_F(TechReports, MonthlyEnergyColumnsAndChangingRates) {
    using namespace qor;
    DEVICE.RPTFLAG(18) = 1;
    FUELC01.ECONMN(5, 1) = 100;
    FUELC01.ECONMN(10, 1) = 3.6f;
    FUELC01.ECONMN(11, 1) = 7.2f;
    FUELC01.ECONMN(12, 1) = 10.8f;
    FUELC01.ECONMN(13, 1) = 14.4f;
    FUELC01.ECONMN(2, 1) = 1;
    FUELC01.ECONMN(8, 1) = 2;
    FUELC01.ECONMN(9, 1) = 4;
    FUELC01.ECONAN(1) = 1000;
    std::string html = full();
    // 3.6 x ((3.6 + 7.2 + 10.8 + 14.4) / 3.6 + 100) = 3.6 x 110 = 396.0;
    // column 2 = 1 + 2 + 4.
    EXPECT_EQ(value_in(html, "MonthlyEnergyConsumptionProfile", "EC(5)1"), "396.0");
    EXPECT_EQ(value_in(html, "MonthlyEnergyConsumptionProfile", "EC(2)1"), "7.0");
    EXPECT_EQ(value_in(html, "MonthlyEnergyConsumptionProfile", "EC(1)13"), "1000.0");
    EXPECT_THAT(blocks_of(html), ::testing::Not(::testing::Contains("MonthlyDHWSolarProfile")));
    EXPECT_THAT(blocks_of(html), ::testing::Not(::testing::Contains("PhotovoltaicMonthlyPerformance")));
    // Imperial: MJ x 0.000947817 with three decimals.
    DEVICE.IODFLT(4) = 2;
    RAWCHR.IMUCHR() = "I";
    html = full();
    EXPECT_EQ(value_in(html, "MonthlyEnergyConsumptionProfile", "EC(1)13"), "0.948");
    // Column 5: 110 x 3.6 x 0.000947817 = 0.37534.
    EXPECT_EQ(value_in(html, "MonthlyEnergyConsumptionProfile", "EC(5)1"), "0.375");
    // The photovoltaic table in imperial units: 10 MJ/m2/day x 3.66892 =
    // 36.69; -10 C = 14.0 F; the annual values and the system's figures as
    // the core holds them.
    ORBDAT.PV_Module = 1;
    PARM.GLOBAL(1) = 10;
    PARM.TEMP(1) = -10;
    ORBDAT.PV_SUMMARY(2) = -3.5f;
    ORBDAT.PV_MONTHLY(1, 1) = 250;
    html = full();
    EXPECT_EQ(value_in(html, "PhotovoltaicMonthlyPerformance", "PV(1)1"), "36.69");
    EXPECT_EQ(value_in(html, "PhotovoltaicMonthlyPerformance", "PV(2)1"), "14.0");
    EXPECT_EQ(value_in(html, "PhotovoltaicMonthlyPerformance", "PV(2)13"), "-3.5");
    EXPECT_EQ(value_in(html, "PhotovoltaicMonthlyPerformance", "PV(4)1"), "250.0");
    ORBDAT.PV_Module = 0;
    DEVICE.IODFLT(4) = 1;
    RAWCHR.IMUCHR() = "M";
    // Fuel costs with electricity's rate changing in June.
    FUELC01.FCFLdd = 1;
    FUELC01.NUMFUEL = 2;
    FUELC01.FUELTYP(1) = 1;
    FUELC01.FUELTYP(2) = 1;
    FUELC02.FUELNAM(1) = "WINTER";
    FUELC02.FUELNAM(2) = "SUMMER";
    REPTCHC.SRCE(1) = "Electricity";
    for (int m = 1; m <= 12; ++m) {
        RAWDAT.FUELRT(1, m) = m >= 6 && m <= 9 ? 2 : 1;
        REPTCHC.MONTH(m) = std::string("M") + char('A' + m - 1);
    }
    html = full();
    EXPECT_THAT(rows_of(html, 'R'),
                ElementsAre("#FFFFFF|Electricity|MA|WINTER||||||", "#EEEEEE|Electricity|MF|SUMMER||||||",
                            "#FFFFFF|Electricity|MJ|WINTER||||||"));
}

// The annual summaries' own arithmetic, worked by hand: the base loads a
// year are 365 times a day's, the internal gains' share is the fraction x
// 100, and the air changes of the other exhaust fans are L/s x 3.6 / m3 in
// metric and cfm x 60 / ft3 in imperial reports.
TEST_F(TechReports, AnnualFiguresWorkedByHand) {
    using namespace qor;
    for (int k = 1; k <= 32; ++k) DEVICE.RPTFLAG(k) = 2;
    DEVICE.RPTFLAG(10) = 1;
    DEVICE.RPTFLAG(14) = 1;
    RAWDAT.GENDAT(12) = 3.0f, RAWDAT.GENDAT(13) = 14.5f, RAWDAT.GENDAT(14) = 2.25f, RAWDAT.EXTELC = 4.0f;
    CALDAT.IGNFRC = 0.2825f;
    CALDAT.IGNANN = 1234.5f;
    RAWDAT.GENDES(91) = 2;  // the other fans count
    HRVDAT.VNTOEX = 20;     // L/s
    CALDAT.VolHse = 400;    // m3
    std::string html = full();
    EXPECT_EQ(value_in(html, "BaseLoadsSummary", "IntLight"), "3.00");
    EXPECT_EQ(value_in(html, "BaseLoadsSummary", "AIntLight"), "1095.00");  // 3 x 365
    EXPECT_EQ(value_in(html, "BaseLoadsSummary", "AApp"), "5292.50");       // 14.5 x 365
    EXPECT_EQ(value_in(html, "BaseLoadsSummary", "AOther"), "821.25");      // 2.25 x 365
    EXPECT_EQ(value_in(html, "BaseLoadsSummary", "AExtElc"), "1460.00");    // 4 x 365
    EXPECT_EQ(value_in(html, "AnnualSpaceHeatingSummary2", "AIGF"), "28.25");
    EXPECT_EQ(value_in(html, "OtherVentExRate", "MACH2"), "0.18");  // 20 x 3.6 / 400
    // Imperial: the flow is in cfm and the volume in ft3 (the core is not
    // converted for these two here: 20 x 60 / 400 = 3.00).
    DEVICE.IODFLT(4) = 2;
    RAWCHR.IMUCHR() = "I";
    html = full();
    EXPECT_EQ(value_in(html, "OtherVentExRate", "MACH2"), "3.00");
    DEVICE.IODFLT(4) = 1;
    RAWCHR.IMUCHR() = "M";
}

// A full report in imperial units of the calculated metric reference house
// shows imperial values and gives the core back exactly as it was.
TEST_F(TechReports, ImperialReportLeavesTheCoreAsItWas) {
    using namespace qor;
    boot_bundled();
    const std::string house = (bundled() / "Reference.hdf").string();
    FILNAM.HFILE1 = rt::to_stored_path(house);
    rt::int32 st = 0;
    HSEHND(2, st);
    ASSERT_EQ(st, 1);
    rt::int32 mode = 3;
    CALRPT(mode);
    ASSERT_EQ(mode, 3);
    ASSERT_EQ(RAWCHR.IMUCHR()[0], 'M');
    const float volume = RAWDAT.HSEVOL;
    std::vector<unsigned char> raw(sizeof(RAWDAT)), cal(sizeof(CALDAT)), texts(sizeof(REPTCHC));
    std::memcpy(raw.data(), &RAWDAT, raw.size());
    std::memcpy(cal.data(), &CALDAT, cal.size());
    std::memcpy(texts.data(), &REPTCHC, texts.size());
    for (int k = 1; k <= 32; ++k) DEVICE.RPTFLAG(k) = 2;
    DEVICE.RPTFLAG(2) = 1;
    DEVICE.IODFLT(4) = 2;
    const std::string html = full();
    const double shown = reports::ToNumber(value_in(html, "Ventilation", "HseVol"));
    EXPECT_NEAR(shown, volume * 35.3147, volume * 35.3147 * 0.01);
    EXPECT_EQ(RAWCHR.IMUCHR()[0], 'M');
    EXPECT_EQ(std::memcmp(raw.data(), &RAWDAT, raw.size()), 0);
    EXPECT_EQ(std::memcmp(cal.data(), &CALDAT, cal.size()), 0);
    EXPECT_EQ(std::memcmp(texts.data(), &REPTCHC, texts.size()), 0);
}

}  // namespace
