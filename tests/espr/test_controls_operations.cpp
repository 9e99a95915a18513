// The control file with its building and plant control functions, and the
// zone operations files.  Expected bytes are written out from the file
// formats; the day numbers and gains are worked out from the month table
// and the occupant rates.
#include "test_common.h"

#include <cmath>

#include "system_fixture.h"

namespace {

using espr_test::read_file;

// Common base of the control tests. Each test fills an EspControls through its setters or straight
// through its public fields, then compares either the stored tables or the whole text of the
// control file read back from the project folder.
class ControlFiles : public espr_test::SystemFileTest {
protected:
    // Sets the paths before writing, then returns what landed on disk. The check is an EXPECT
    // because a googletest ASSERT can only stand in a function returning void; after a failed
    // write the file is therefore still read, and the text comparison goes on with whatever is
    // there.
    std::string Write(espr::EspControls& c, int zones) {
        c.SetPaths();
        EXPECT_TRUE(c.Write(zones, surfaces));
        return read_file(project() + "ctl/house.ctl");
    }
    // Indexed by zone number less one, then surface number less one: the sensor of PeriodItemLines
    // names surface 2 of zone 1, and its text comes from surfaces[0][1].
    espr::SurfaceNameTable surfaces;
};

// A function counted by hand but never given a day type must still come out as a complete block.
// The writer supplies three day types with no periods and keeps that number in the object, as the
// last check shows.
TEST_F(ControlFiles, FunctionWithoutDayTypesIsWrittenWithThree) {
    espr::EspControls c;
    // The sensor and actuator data are all zero here, yet the sensor line names a zone: the text
    // falls back on the name of the first zone, which lives in the shared name table and not in
    // the controls object.
    espr::names().ZoneNames[0] = "main";
    c.FunctionCount = 1;
    // Links has room for six zones, but Write is told there are four, so the two trailing zeros
    // must not appear on the links line.
    c.Links = {1, 2, 3, 4, 0, 0};
    // With no valid days set, both ends of the range are day 0, which prints as the zeroth of
    // January. The %d is a plain marker swapped by string replacement in the loop below, not a
    // printf format.
    const std::string day =
        "# [] ++++++ Day Type: %d +++++\n    0  0  # valid Wed  0 Jan - Wed  0 Jan\n     0  # No. of periods in day\n";
    std::string days;
    for (int d = 1; d <= 3; ++d) {
        std::string t = day;
        t.replace(t.find("%d"), 2, std::to_string(d));
        days += t;
    }
    EXPECT_EQ(Write(c, 4), "control for   # overall descr \n* Building\n  # bld descr\n"
                           "   1  # No. of functions\n"
                           "* Control Function    #  1\n"
                           "# senses dry bulb temperature in main\n"
                           "    0    0    0    0    0  # sensor data\n"
                           "# actuates air point of the current zone\n"
                           "    0    0    0    0  # actuator data\n"
                           "    3 # No. day types\n" +
                               days +
                               "# END  Control Function   # 1\n"
                               "# Function:Zone links\n"
                               "1 2 3 4 \n");
    EXPECT_EQ(c.Functions[0].dayTypeCount, 3);
}

// With no zones the links line is empty but its line end is still written, and with no loops the
// file stops there without a plant section.
TEST_F(ControlFiles, NoFunctionsAndNoLoops) {
    espr::EspControls c;
    EXPECT_EQ(Write(c, 0), "control for   # overall descr \n* Building\n  # bld descr\n"
                           "   0  # No. of functions\n# Function:Zone links\n\n");
}

TEST_F(ControlFiles, DateTexts) {
    struct Case {
        int year, day;
        const char* text;
    };
    // February counts 28 days in every year, 2000 included, so day 152 is 1 June (151 days precede
    // it). A day past the year's end stays in December: 400 - 334 = 66, and (0 + 4 + 66 + 4) mod 7
    // = 4 gives Thursday.
    const Case cases[] = {{2000, 0, "Wed  0 Jan"},  {2000, 1, "Thu  1 Jan"},  {2000, 4, "Sun  4 Jan"},
                          {2000, 152, "Mon  1 Jun"}, {2000, 365, "Thu 31 Dec"}, {2000, 400, "Thu 66 Dec"},
                          {0, 120, "Sun 30 Apr"},   {2003, 32, "Wed  1 Feb"}};
    // (year mod 100 + 4 + day of month + month key) mod 7, 0 for Sunday:
    // 31 December 2000 gives (0 + 4 + 31 + 4) mod 7 = 4, Thursday.
    espr::EspControls c;
    for (const Case& k : cases) {
        c.AssessmentYear = k.year;
        EXPECT_EQ(c.FormatDay(k.day), k.text) << k.year << " " << k.day;
    }
}

TEST_F(ControlFiles, PeriodItemLines) {
    espr::EspControls c;
    espr::names().ZoneNames[0] = "main";
    c.HeatingSetPoint = 21.0f;
    // After the name come heating and cooling capacity, the two set points, then function, day
    // type and period, all counted from 1. Next are control type, law, number of data items, start
    // hour and the first and last valid day. So 5000 becomes item 1, 21 item 5 and 100 item 6 of
    // the line checked below.
    c.SetFunctionPeriod("building cntl fn model", 5000, 0, 21, 100, 1, 1, 1, 0, 1, 7, 0.0f, 1, 365);
    c.SetFunctionSensor(1, 1, 2, 0, 0, 0);
    c.SetFunctionActuator(1, 1, 3, 1, 0);
    surfaces[0][1] = "floor";
    surfaces[0][2] = "wall_S";
    const std::string got = Write(c, 1);
    EXPECT_NE(got.find("# 'senses temp at surface floor  in main\n    1    2    0    0    0  # sensor data\n"
                       "# actuates within surface wall_S in zone. main\n"),
              std::string::npos);
    // Setting one period raised the day type count to 1, so the filling up to three day types seen
    // for an empty function does not happen here.
    EXPECT_NE(got.find("    1 # No. day types\n# [] ++++++ Day Type: 1 +++++\n"
                       "    1  365  # valid Thu  1 Jan - Thu 31 Dec\n     1  # No. of periods in day\n"
                       "#    >>>>Day Type: 1 - Period: 1<<<<\n"
                       "    0     1  0.000  # ctl type, law (basic control), start @\n7  # No. of data items\n"
                       "5000.000 0.000 0.000 0.000 21.000 100.000 0.000   #  MaxHtgCap/MinHtgCap/MaxClCap/MinClCap/"
                       "HtgStPt/ClStPt/\n"),
              std::string::npos);
    EXPECT_EQ(got.find("* Plant"), std::string::npos);
}

TEST_F(ControlFiles, SeasonDays) {
    struct Case {
        bool cooling;
        int heatEnd, coolStart, coolEnd;
        int aEnd, bStart, first, last;
    };
    // With cooling on, the first heating run ends the day before cooling starts, whatever the
    // heating end month says: a start in June gives 152 - 1 = 151, not the 120 of April. The
    // second run starts the day after the last cooling month. With cooling off the first run ends
    // with the heating end month, the second start is 1 and the cooling days are 0.
    const Case cases[] = {{true, 4, 5, 8, 120, 244, 121, 243},  {true, 4, 6, 9, 151, 274, 152, 273},
                          {false, 4, 6, 9, 120, 1, 0, 0},       {false, 12, 0, 0, 365, 1, 0, 0},
                          // No season months: no day 0 or -1 (the simulator
                          // takes days 1 to 365); no end month heats all year.
                          {true, 0, 0, 0, 1, 1, 1, 1},          {false, 0, 0, 0, 365, 1, 0, 0}};
    for (const Case& k : cases) {
        espr::EspControls c;
        c.HeatingEndMonth = k.heatEnd;
        c.CoolingStartMonth = k.coolStart;
        c.CoolingEndMonth = k.coolEnd;
        c.SetSeasonDays(k.cooling);
        EXPECT_EQ(c.HeatingAEnd, k.aEnd);
        EXPECT_EQ(c.HeatingBStart, k.bStart);
        EXPECT_EQ(c.CoolingFirstDay, k.first);
        EXPECT_EQ(c.CoolingLastDay, k.last);
    }
    // The eleven months before December hold 334 days, so December starts on 335; January to
    // September add up to 273.
    EXPECT_EQ(espr::EspControls::FirstDayOfMonth(12), 335);
    EXPECT_EQ(espr::EspControls::LastDayOfMonth(9), 273);
}

// Heating on, no cooling, no schedule: one basic-control day type to the
// end of the heating season.
TEST_F(ControlFiles, FoundationAndMainZoneFunctions) {
    espr::EspControls c;
    c.HeatingOn = true;
    c.HeatingSetPoint = 20;
    c.CoolingSetPoint = 25;
    c.HeatingEndMonth = 5;
    // The season days must be worked out before a zone control is set, because the day types take
    // their limits from them: May ends on day 151, the last day checked below.
    c.SetSeasonDays(false);
    c.SetFoundationZoneControl(2, 2, 3000, 1000, 1, false, false);
    const auto& f = c.Functions[1];
    ASSERT_EQ(f.dayTypeCount, 1);
    EXPECT_EQ(f.dayTypes[0].lastDay, 151);
    ASSERT_EQ(f.dayTypes[0].periodCount, 4);
    // The day is cut into four periods at fixed hours. All four carry the same law and items here,
    // so the cuts alone change nothing in the heating.
    const float starts[4] = {0, 6, 16, 23};
    for (int p = 0; p < 4; ++p) {
        const auto& per = f.dayTypes[0].periods[static_cast<std::size_t>(p)];
        EXPECT_EQ(per.law, 1);
        EXPECT_FLOAT_EQ(per.start, starts[p]);
        // Item 6, the cooling set point, is 100 and the cooling capacity 0 although
        // CoolingSetPoint is 25 and 1000 was passed in: with the cooling flag off neither may
        // reach the file, and 100 is never reached by a room.
        const float items[7] = {3000, 0, 0, 0, 20, 100, 0};
        for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(per.slots[static_cast<std::size_t>(i)], items[i]);
        // The last checked slot holds the number of data items in use, 7 for basic control; the
        // free floating case below stores 0 there.
        EXPECT_FLOAT_EQ(per.slots[26], 7);
    }
    EXPECT_EQ(c.Links[1], 2);
    EXPECT_EQ(c.FunctionCount, 2);

    // The same object is reused on purpose: the second call has to overwrite the heating day type
    // left by the first, law, item count and last day included.
    c.HeatingOn = false;  // off, no cooling: free floating all year
    c.SetFoundationZoneControl(2, 2, 3000, 1000, 1, false, false);
    EXPECT_EQ(c.Functions[1].dayTypes[0].lastDay, 365);
    EXPECT_EQ(c.Functions[1].dayTypes[0].periods[0].law, 2);
    EXPECT_FLOAT_EQ(c.Functions[1].dayTypes[0].periods[0].slots[26], 0);

    // Main zone, cooling, mode 0: the cooling days come first.
    c.CoolingStartMonth = 5;
    c.CoolingEndMonth = 8;
    // The months have changed, so the season days have to be worked out again before either zone
    // control is set; May to August gives days 121 to 243.
    c.SetSeasonDays(true);
    // The foundation in its cooling season (May to August) cools above 25
    // and still heats below its own 19 with its capacity, as the house keeps
    // it: no day of the year leaves it unheated.
    c.HeatingOn = true;
    // The foundation's own set point takes over from the house's 20. In the first call, where it
    // had not been set, the periods carried 20 instead.
    c.FoundationHeatingSetPoint = 19;
    c.SetFoundationZoneControl(2, 2, 3000, 1000, 1, true, false);
    {
        const auto& fc = c.Functions[1];
        // The foundation keeps its day types in calendar order, with the cooling season in the
        // middle at index 1. The main zone below orders them differently, so an index cannot be
        // carried over from one to the other.
        ASSERT_EQ(fc.dayTypeCount, 3);
        EXPECT_EQ(fc.dayTypes[1].firstDay, 121);
        EXPECT_EQ(fc.dayTypes[1].lastDay, 243);
        for (int d = 0; d < 3; ++d)
            for (int p = 0; p < 4; ++p) {
                const auto& per = fc.dayTypes[static_cast<std::size_t>(d)].periods[static_cast<std::size_t>(p)];
                EXPECT_FLOAT_EQ(per.slots[0], 3000) << d << " " << p;
                EXPECT_FLOAT_EQ(per.slots[4], 19) << d << " " << p;
            }
        EXPECT_FLOAT_EQ(fc.dayTypes[1].periods[0].slots[2], 1000);
        EXPECT_FLOAT_EQ(fc.dayTypes[1].periods[0].slots[5], 25);
    }
    // Here the fifth argument is the cooling flag; the foundation call has one more number before
    // its flag, so the two argument lists do not line up.
    c.SetMainZoneControl(1, 1, 8000, 4000, true, false, 0);
    const auto& m = c.Functions[0];
    ASSERT_EQ(m.dayTypeCount, 3);
    // The order in the table is cooling season, days before it, days after it: 121 to 243, then up
    // to 120, then from 244. Together they leave no gap or overlap around the cooling days.
    EXPECT_EQ(m.dayTypes[0].firstDay, 121);
    EXPECT_EQ(m.dayTypes[0].lastDay, 243);
    EXPECT_FLOAT_EQ(m.dayTypes[0].periods[0].slots[2], 4000);
    EXPECT_FLOAT_EQ(m.dayTypes[0].periods[0].slots[5], 25);
    EXPECT_EQ(m.dayTypes[1].lastDay, 120);
    EXPECT_EQ(m.dayTypes[2].firstDay, 244);
    // The count falls from 2 back to 1 once function 1 is set, so it does not keep the highest
    // number used. Write prints as many functions as this count says, which makes the order of the
    // setter calls matter.
    EXPECT_EQ(c.FunctionCount, 1);

    // Main zone without cooling, mode 0: heated by the house's system up to
    // the end of the heating season, nothing else.
    espr::EspControls d;
    d.HeatingEndMonth = 4;
    d.SetSeasonDays(false);
    d.SetMainZoneControl(1, 1, 8000, 0, false, false, 0);
    ASSERT_EQ(d.Functions[0].dayTypeCount, 1);
    EXPECT_EQ(d.Functions[0].dayTypes[0].firstDay, 1);
    EXPECT_EQ(d.Functions[0].dayTypes[0].lastDay, 120);
    EXPECT_EQ(d.Functions[0].dayTypes[0].periods[3].law, 1);
    EXPECT_FLOAT_EQ(d.Functions[0].dayTypes[0].periods[3].slots[0], 8000);

    // Free floating needs no season days: it is a single day type running to day 365, linked to
    // its zone at index 2.
    d.SetFreeFloatingControl(3, 3);
    EXPECT_EQ(d.Links[2], 3);
    EXPECT_EQ(d.Functions[2].dayTypes[0].lastDay, 365);
}

TEST_F(ControlFiles, ZonePlantHeatingLayoutOne) {
    espr::EspControls c;
    c.HeatingSetPoint = 21.0f;
    c.CoolingStartMonth = 6;
    c.CoolingEndMonth = 9;
    c.SetSeasonDays(true);
    c.PlantLayout = 1;
    // The first of the three zones is tied to function 2, the plant link, and the others to
    // function 1, free floating. The layout and season days set above decide which plant loops are
    // added, so they must be in place before this call.
    c.SetZonePlantHeating({1, 2, 3, 0, 0, 0}, 3);
    EXPECT_EQ(c.FunctionCount, 2);
    EXPECT_EQ(c.Links[0], 2);
    EXPECT_EQ(c.Links[1], 1);
    EXPECT_EQ(c.Links[2], 1);
    EXPECT_EQ(c.FunctionNames[0], "free floating");
    EXPECT_EQ(c.FunctionNames[1], "zone - plant link");
    ASSERT_EQ(c.LoopCount, 4);
    // Plant loops count their data items from slot 1, so item 9 is slots[9]; building functions
    // count from slot 0, where the heating capacity sits.
    const auto& cogen = c.Loops[1];
    ASSERT_EQ(cogen.dayTypeCount, 1);
    // In this layout the cogeneration loop runs one day type all year, although a cooling season
    // is set; the fan loop below is split into three.
    EXPECT_EQ(cogen.dayTypes[0].firstDay, 1);
    EXPECT_EQ(cogen.dayTypes[0].lastDay, 365);
    EXPECT_FLOAT_EQ(cogen.dayTypes[0].periods[0].slots[9], 2.0f);  // item 9
    const auto& fan = c.Loops[2];
    ASSERT_EQ(fan.dayTypeCount, 3);
    // Items 2 and 3 are the switching band, half a degree either side of the 21 set point. Item 4
    // is 0.6 in the two heating day types, index 0 and 2, and drops to 0 in the cooling one
    // between them.
    const float heating[7] = {1, 20.5f, 21.5f, 0.6f, 0, 0, 0};
    for (int d : {0, 2})
        for (int i = 0; i < 7; ++i)
            EXPECT_FLOAT_EQ(fan.dayTypes[static_cast<std::size_t>(d)].periods[0].slots[static_cast<std::size_t>(i + 1)],
                            heating[i]);
    EXPECT_FLOAT_EQ(fan.dayTypes[1].periods[0].slots[4], 0.0f);
    EXPECT_FLOAT_EQ(c.Loops[3].dayTypes[0].periods[0].slots[4], 0.003f);

    const std::string got = Write(c, 3);
    // The first day type ends on 151, the day before cooling starts in June; no heating end month
    // is given in this test.
    EXPECT_NE(got.find("* Plant\nPlant space heating house model  # plant descr\n   4  # No. of loops\n"
                       "* Control loops    #  1\n# senses var in compt.  2: @ node no.  1\n"
                       "   -1    2    1    0    0  # sensor data\n"
                       "# actuates plant component   2: @ node no.  2\n"
                       "   -1    2    2    0  # actuator data\n"
                       "    3 # No. day types\n"
                       "    1   151   # valid Thu  1 Jan - Sun 31 May\n"),
              std::string::npos);
    // The ninth of the 18 values is the 2.0 checked above in slots[9], which ties the slot
    // numbering to the order in the file.
    EXPECT_NE(got.find("   12    10 0.000  # ctl type, law (Cogen. controller.), start @  # No. of data items\n18  # No. "
                       "of data items\n  2700.000000 2.000000 2.000000 1.000000 -1.000000 -1.000000 1.000000 365.000000 "
                       "2.000000 62.000000 72.000000 0.800000 0.800000 0.000040 0.000000 2.000000 0.250000 0.000000 \n"),
              std::string::npos);
    EXPECT_NE(got.find("2 1 1 \n* Plant\n"), std::string::npos);
}

TEST_F(ControlFiles, PlantFamiliesAndSolarLoops) {
    struct Case {
        int layout;
        bool yearTank;
        int loops;
        float cogenHeating, cogenCooling;
    };
    // Item 9 of the cogeneration loop by season. Layout 2 uses 4 in the heating days and 2 in the
    // cooling days; layout 3 uses 3 and 1, but keeps 3 through the year with the year tank. Layout
    // 0 has no plant and so adds no loops.
    const Case cases[] = {{2, false, 4, 4, 2}, {3, false, 4, 3, 1}, {3, true, 4, 3, 3}, {0, false, 0, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.layout);
        espr::EspControls c;
        c.CoolingStartMonth = 6;
        c.CoolingEndMonth = 9;
        c.SetSeasonDays(true);
        c.PlantLayout = k.layout;
        if (k.yearTank)
            c.SetZonePlantHeatingYearTank({1, 0, 0, 0, 0, 0}, 1);
        else
            c.SetZonePlantHeating({1, 0, 0, 0, 0, 0}, 1);
        ASSERT_EQ(c.LoopCount, k.loops);
        // Without loops nothing has been put into Loops[1], so the case ends after checking that
        // no plant section is written.
        if (k.loops == 0) {
            EXPECT_EQ(Write(c, 1).find("* Plant"), std::string::npos);
            continue;
        }
        EXPECT_FLOAT_EQ(c.Loops[1].dayTypes[0].periods[0].slots[9], k.cogenHeating);
        // With three day types the cooling season is index 1. With a single one index 0 covers it,
        // and the same value has to serve both seasons.
        const int last = c.Loops[1].dayTypeCount;
        EXPECT_FLOAT_EQ(c.Loops[1].dayTypes[last == 3 ? 1 : 0].periods[0].slots[9], k.cogenCooling);
    }
    espr::EspControls c;
    c.PlantLayout = 2;
    c.SetSeasonDays(false);
    c.SetZonePlantHeating({1, 0, 0, 0, 0, 0}, 1);
    // The solar loops are appended after the four heating loops, so the three new ones are
    // Loops[4] to Loops[6]; the first argument ends up as item 5 of the middle one.
    c.AddSolarHotWaterLoops(0.05f, 2, 2);
    EXPECT_EQ(c.LoopCount, 7);
    EXPECT_EQ(c.PlantDescription, "SDHW plant controls");
    EXPECT_EQ(c.Loops[6].actuator[1], 6);
    EXPECT_EQ(c.Loops[4].actuator[2], 2);
    EXPECT_FLOAT_EQ(c.Loops[5].dayTypes[0].periods[0].slots[5], 0.05f);
    // A last argument of 5 adds nothing: the count stays at 7.
    c.AddSolarHotWaterLoops(0.05f, 2, 5);
    EXPECT_EQ(c.LoopCount, 7);
    // Unlike the solar call this replaces the plant instead of adding to it: seven loops become
    // two.
    c.SetCogenerationPlant();
    EXPECT_EQ(c.LoopCount, 2);
    EXPECT_FLOAT_EQ(c.Loops[1].dayTypes[0].periods[0].slots[9], 4.0f);
}

// Entries outside a table must be turned away before anything is stored. Each of the six calls
// leaves one message, and FunctionCount stays 0 because a refused period must not raise it.
TEST_F(ControlFiles, TablesRefuseEntriesBeyondTheirCapacity) {
    espr::EspControls c;
    c.SetFunctionPeriod("x", 1, 0, 20, 100, 29, 1, 1, 0, 1, 7, 0, 1, 365);   // function 29
    c.SetFunctionPeriod("x", 1, 0, 20, 100, 1, 11, 1, 0, 1, 7, 0, 1, 365);   // day type 11
    c.SetFunctionPeriod("x", 1, 0, 20, 100, 1, 1, 9, 0, 1, 7, 0, 1, 365);    // period 9
    c.LinkZone(7, 1);
    c.SetFunctionName(21, "n");
    c.SetLoopPeriodData(1, 1, 1, 30, {});
    EXPECT_EQ(c.FunctionCount, 0);
    EXPECT_EQ(messages().size(), 6u);
    c.PlantLayout = 1;
    for (int i = 0; i < 8; ++i) c.AddSolarHotWaterLoops(0.1f, 1, 3);  // 16 loops
    // Needed before the heating loops are added, since their day types follow the season days.
    // Each call then adds four loops, so 16 + 16 = 32 would be reached and the table stops at 28.
    c.SetSeasonDays(false);
    for (int i = 0; i < 4; ++i) c.AddHeatingLoops1(2, 21, 20);  // 16 more: 28 kept
    EXPECT_EQ(c.LoopCount, 28);
    // The counts are public fields, so a caller can set them past the tables. Write has to cut
    // both to 28, and the nine zones to six links, or it would read beyond the arrays.
    c.FunctionCount = 40;
    c.LoopCount = 40;
    const std::string got = Write(c, 9);
    EXPECT_NE(got.find("  28  # No. of functions\n"), std::string::npos);
    EXPECT_NE(got.find("  28  # No. of loops\n"), std::string::npos);
    EXPECT_NE(got.find("# Function:Zone links\n0 0 0 0 0 0 \n"), std::string::npos);
}

// --- zone operations ------------------------------------------------------------------

class OperationFiles : public espr_test::SystemFileTest {
protected:
    // The name only forms the file name and heading; the number picks the zone's data. Writing the
    // same zone again replaces its file, so a test can change the object and compare anew.
    std::string Write(espr::EspOperations& o, const std::string& zone, int number) {
        o.SetPaths();
        EXPECT_TRUE(o.Write(zone, number));
        return read_file(project() + "zones/" + zone + ".opr");
    }
};

// The heading quotes the file's own path, so the expected text is built from the project folder.
// With control kind 0 the file has no lower, middle and high range lines; other kinds add them.
TEST_F(OperationFiles, UntouchedZone) {
    espr::EspOperations o;
    const std::string path = project() + "zones/main.opr";
    EXPECT_EQ(Write(o, "main", 1), "# operations of main defined in: \n# " + path +
                                       "\nnil_operations  # description\n"
                                       "# control(no control of air flow ), low & high setpoints\n"
                                       "   0      0.000      0.000      0.000\n"
                                       "     0   # number of Weekday flow periods\n"
                                       "     0  # number of Saturday flow periods\n"
                                       "     0   # number of Sunday flow periods\n"
                                       "     0  # number of Weekday casual gains \n"
                                       "     0  # number of Saturday casual gains\n"
                                       "     0  # number of Sunday casual gains\n"
                                       "# Labels for gain types \nOccupt Lights Equipt \n");
}

TEST_F(OperationFiles, ControlTexts) {
    struct Case {
        int kind;
        const char* text;
    };
    // Sign and size of the kind both count: 4 covers infiltration and ventilation, -3 ventilation
    // only, -12 infiltration only, and a kind without a text, such as 7, reads as unknown. The
    // trailing blanks are part of the text.
    const Case cases[] = {{0, "no control of air flow  "}, {4, "infil & vent: wind speed"},
                          {-3, "vent only: ext db temp  "}, {-12, "infil only: adj zone tmp"},
                          {7, "unknown flow control   "}};
    espr::EspOperations o;
    o.SetPointTemperature = 21;
    for (const Case& c : cases) {
        o.SetZoneFlowControl(1, c.kind);
        EXPECT_EQ(o.ControlTextLast, c.text);
    }
    // The last case leaves kind 7 in the zone; it is still written as given, with the limits two
    // degrees either side of the set point: 19, 21 and 23.
    const std::string got = Write(o, "main", 1);
    EXPECT_NE(got.find("# control(unknown flow control    ), low & high setpoints\n   7     19.000     21.000     23.000\n"
                       "# lower: infil, vent, source, data\n     0.000      0.000     0      0.000\n"),
              std::string::npos);
    // Going back to kind 0 must also bring the low limit to 0.000 in the file, not leave the 19
    // from before.
    o.SetZoneFlowControl(1, 0);
    EXPECT_NE(Write(o, "main", 1).find("(no control of air flow   ), low & high setpoints\n   0      0.000"),
              std::string::npos);
}

TEST_F(OperationFiles, OccupancySchedules) {
    struct Case {
        float share;
        int a, b, c;
    };
    // The time at home is split evenly around midnight: share 0.7 gives 12 x 0.7 = 8.4, cut to 8,
    // so the middle period runs from 8 to 24 - 8 = 16. Share 1 makes that period empty, 12 to 12,
    // and share 0 empties the outer two, yet three periods are kept.
    const Case cases[] = {{0.5f, 6, 18, 24}, {0.7f, 8, 16, 24}, {1.0f, 12, 12, 24}, {0.0f, 0, 24, 24}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.share);
        espr::EspOperations o;
        o.SetZoneOccupancy(3, 2, k.share, 1, 0.9f, 0, 0.9f, 1.0f);
        for (std::size_t d = 0; d < 3; ++d) {
            const auto& s = o.Zones[2].occupancy[d];
            EXPECT_EQ(o.Zones[2].occupancyCount[d], 3);
            EXPECT_EQ(s[0].start, 0);
            EXPECT_EQ(s[0].stop, k.a);
            EXPECT_EQ(s[1].start, k.a);
            EXPECT_EQ(s[1].stop, k.b);
            EXPECT_EQ(s[2].start, k.b);
            EXPECT_EQ(s[2].stop, k.c);
        }
    }
    espr::EspOperations o;
    o.SetZoneOccupancy(1, 2, 1.5f, 0, 0, 0, 0, 1.0f);  // refused share: taken as 1
    EXPECT_EQ(o.Zones[0].occupancy[0][1].stop, 12);
    EXPECT_EQ(messages().size(), 1u);
    // Equal arguments give 4 latent occupants for the basement and 2 for the main zone. The later
    // call replaces the number; it does not add to it.
    o.SetBasementOccupancy(2, 0.5f, 1, 0, 1, 0, 0.5f);
    EXPECT_EQ(o.LatentOccupants, 4u);
    o.SetMainZoneOccupancy(2, 0.5f, 1, 0, 1, 0, 0.5f);
    EXPECT_EQ(o.LatentOccupants, 2u);
}

// Two adults, share 1.0, hours 0-6: 6 x (66.6 x 2) = 799.2 W sensible and
// latent; the evening period 18-24 the same; the time away none.
TEST_F(OperationFiles, OccupantGains) {
    espr::EspOperations o;
    // The steps build on each other: this call sets the hours and people, ComputeOccupantGains
    // turns them into watts per period, and ApplyOccupantGains moves those into the gains that
    // Write prints.
    o.SetMainZoneOccupancy(2, 0.5f, 0, 0, 0, 0, 1.0f);
    o.ComputeOccupantGains(1);
    o.ApplyOccupantGains(1, 0);
    const std::string got = Write(o, "main", 1);
    EXPECT_NE(got.find("     3  # number of Weekday casual gains \n"
                       "# Weekdays: <<<<<<<<<<<<<No zone electrical load>>>>>>>>>>>>>>\n"
                       "# typ, sta, fin,      sen,      lat,   rad,   con, pf, +/-, pwr, volt, pha\n"
                       // 2 adults at 66.6 W each through the period (a
                       // power, not the 799.2 W h of its six hours).
                       "    1,   0,   6,    133.2,    133.2, 0.500, 0.500\n"
                       "    1,   6,  18,      0.0,      0.0, 0.500, 0.500\n"
                       "    1,  18,  24,    133.2,    133.2, 0.500, 0.500\n"
                       "     3  # number of Saturday casual gains\n# Saturday: (3)\n"
                       "# typ, sta, stop,sensible,   latent, rad_frac, conv_frac\n"),
              std::string::npos);
    EXPECT_NE(got.find("     3  # number of Sunday casual gains\n# Sun:\n"
                       "# typ, sta, stop,sensible,   latent, rad_frac, conv_frac\n"),
              std::string::npos);
    // Children count at half an adult: 2 adults and 2 children, half of
    // them in the zone, whatever the period's length.
    espr::EspOperations k;
    k.SetMainZoneOccupancy(2, 1.0f, 2, 0, 0, 0, 0.5f);
    k.ComputeOccupantGains(1);
    // 133.2 W for the adults and 66.6 W for the children make 199.8 W, and half of it, 99.9 W,
    // falls in this zone.
    EXPECT_NEAR(k.Zones[0].occupancy[0][0].sensible, 0.5 * (66.6 * 2 + 33.3 * 2), 1e-3);
    // The weekly mean of the gains: 133.2 W for 12 h of 24, every day.
    EXPECT_NEAR(o.MeanSensibleGain(1), 66.6, 1e-3);
    // Lights and appliances: an equipment gain after the others, all day.
    o.AddBaseLoadGain(1, 500.0f);
    EXPECT_NE(Write(o, "main", 1).find("    1,  18,  24,    133.2,    133.2, 0.500, 0.500\n"
                                       "    3,   0,  24,    500.0,      0.0, 0.500, 0.500\n"),
              std::string::npos);
    // The base load runs all 24 hours, so it enters the mean in full: 66.6 + 500.
    EXPECT_NEAR(o.MeanSensibleGain(1), 566.6, 1e-3);
    o.ApplyOccupantGains(1, 0);
    // An all-day gain replaces the third period with a type-5 gain, 1 to 24.
    o.ApplyOccupantGains(1, 300.0f);
    // The Saturday count follows straight after the type-5 line, which shows that applying
    // occupant gains also drops the base load added before. A base load has to be added after the
    // last such call.
    EXPECT_NE(Write(o, "main", 1).find("    1,   6,  18,      0.0,      0.0, 0.500, 0.500\n"
                                       "    5,   1,  24,    300.0,      0.0, 0.500, 0.500\n     3  # number of Saturday"),
              std::string::npos);
}

// The zones AIM-2 ventilates schedule no air of their own: no ventilation
// from another zone, none at a fixed 21 C (which would heat the zone for
// nothing); the attic and a crawl space take outdoor air at the house's
// rates.
TEST_F(OperationFiles, AirFlowOfTheZones) {
    espr::EspOperations o;
    o.SetPointTemperature = 21;
    o.SetNoScheduledAirFlow(1);
    o.SetOutdoorAirChanges(2, 0.1f);
    o.SetOutdoorAirChanges(3, 0.5f);
    o.SetGarageAirFlow();
    // A kind other than 0 is needed here so that the range lines are written at all; they must
    // then show no rates and no source zone.
    o.SetZoneFlowControl(1, 1);
    const std::string main = Write(o, "main", 1);
    EXPECT_NE(main.find("# middle: infil, vent, source, data\n     0.000      0.000     0      0.000\n"),
              std::string::npos);
    EXPECT_NE(main.find("     0   # number of Weekday flow periods\n     0  # number of Saturday flow periods\n"
                        "     0   # number of Sunday flow periods\n"),
              std::string::npos)
        << main;
    const std::string crawl = Write(o, "crawl_space", 2);
    for (const char* day : {"#Wkd:", "# Sat: ", "# Sun: "})
        EXPECT_NE(crawl.find(std::string(day) + "start, stop, infil, ventil, source, data\n"
                                                "   0, 24,    0.100     0.000     0     0.000\n"),
                  std::string::npos)
            << day << crawl;
    EXPECT_NE(Write(o, "attic", 3).find("   0, 24,    0.500     0.000     0     0.000\n"), std::string::npos);
    EXPECT_EQ(o.Zones[3].flowCount[2], 0);
    // A rate that is no number ventilates nothing.
    o.SetOutdoorAirChanges(3, std::nanf(""));
    EXPECT_NE(Write(o, "attic", 3).find("   0, 24,    0.000     0.000     0     0.000\n"), std::string::npos);
}

TEST_F(OperationFiles, ElectricalGainsAndTableLimits) {
    espr::EspOperations o;
    // The first argument is the day kind from 0, so 1 is Saturday, followed by zone and gain
    // number from 1. The true flag selects the wide line with the electrical columns, where the
    // phase is cut to a whole number: 1.7 prints as 1.
    o.SetGain(1, 1, 1, 2, 8, 17, 100, 0, 0.5f, 0.5f, true, 0.95f, -1, 100, 120, 1.7f);
    o.SetGain(1, 1, 26, 2, 8, 17, 100, 0, 0.5f, 0.5f, true, 0.95f, -1, 100, 120, 1);  // gain 26
    o.SetFlowPeriod(0, 7, 1, 0, 24, 0, 0, 0, 0);                                      // zone 7
    o.SetFlowPeriod(0, 1, 26, 0, 24, 0, 0, 0, 0);                                     // period 26
    EXPECT_EQ(messages().size(), 3u);
    const std::string got = Write(o, "main", 1);
    // The count is still 1: the refused gain 26 must not raise it.
    EXPECT_NE(got.find("     1  # number of Saturday casual gains\n# Weekdays: (1)\n"
                       "# typ, sta, fin,      sen,      lat,   rad,   con, pf, +/-, pwr, volt, pha\n"
                       "   2,  8, 17,  100.0,    0.0, 0.5, 0.5, 0.95,-1,  100.0,  120.0, 1\n"),
              std::string::npos);
    // A zone number beyond the table makes Write fail instead of printing data from outside it.
    EXPECT_FALSE(o.Write("nowhere", 7));
}

// Rates in m3/s: 0.5 ac/h in a 360 m3 zone is 0.5 x 360 / 3600 = 0.05.
TEST_F(OperationFiles, FlowReport) {
    espr::EspOperations o;
    // The report is written directly, not through the helper above, so the paths have to be set by
    // hand.
    o.SetPaths();
    o.SetPointTemperature = 20;
    o.ZoneVolumes[0] = 360;
    // The 1.0 appears as ventilation in the three range lines, 2.0 as ventilation in the day
    // periods and 0.5 as infiltration in both. With the volume of 360, 2.0 ac/h is 2 x 360 / 3600
    // = 0.2 m3/s.
    o.SetFixedAirFlow(1, 3, 1.0f, 0.5f, 2.0f);
    o.SetZoneFlowControl(1, 3);
    ASSERT_TRUE(o.WriteFlowReport("main", 1));
    EXPECT_EQ(read_file(project() + "zones//main.vinf"),
              " Description: nil_operations Control: infil & vent: ext db T  "
              "Lower/Middle/High temp setpoints:   18.00   20.00   22.00 "
              "Infil. ac/h m^3/s  Vent. ac/h m^3/s  from  data"
              " Lower range data ,    0.500   0.0500      1.000   0.1000     2     21.000\n"
              " Middle range data     0.500   0.0500      1.000   0.1000     2     21.000\n"
              "  High range data      0.500   0.0500      1.000   0.1000     2     21.000\n"
              "  Number of Weekday Sat Sun air change periods = 1 1 1\n "
              "     Period   Infiltration   Ventilation     From Source\n"
              "     id Hours Rate ac/h m3/s Rate ac/h m3/s  Zone Temp.\n"
              "Wkd,  0   0 - 24      0.50   0.0500     2.00   0.2000    3     21.00\n"
              "Sat,  0   0 - 24      0.50   0.0500     2.00   0.2000    3     21.00\n"
              "Sun,  0   0 - 24      0.50   0.0500     2.00   0.2000    3     21.00\n");
    // This sets the kind alone, so the temperature limits stay 0 although the set point is 20.
    // Without flow periods the report ends after the counts and leaves out the period table.
    o.SetControlKind(2, 9);
    ASSERT_TRUE(o.WriteFlowReport("attic", 2));
    EXPECT_EQ(read_file(project() + "zones//attic.vinf"),
              " Description: nil_operations Control: unknown flow control    "
              "Lower/Middle/High temp setpoints:    0.00    0.00    0.00 "
              "Infil. ac/h m^3/s  Vent. ac/h m^3/s  from  data"
              " Lower range data ,    0.000   0.0000      0.000   0.0000     0      0.000\n"
              " Middle range data     0.000   0.0000      0.000   0.0000     0      0.000\n"
              "  High range data      0.000   0.0000      0.000   0.0000     0      0.000\n"
              "  Number of Weekday Sat Sun air change periods = 0 0 0\n ");
    // Read needs the operations file, which the flow reports do not create, so it is written
    // first; a zone with no such file gives false.
    Write(o, "main", 1);
    EXPECT_TRUE(o.Read("main"));
    EXPECT_FALSE(o.Read("none"));
}

TEST_F(OperationFiles, HourlyGains) {
    espr::EspOperations o;
    // The gain for hour 2 sits at index 1 and runs from 1 to 2. The equipment call for hour 3
    // lands at index 2 with its own type, and all three day kinds end with three gains.
    o.AddHourlyGains(1, 1, 3, 50);
    o.AddHourlyEquipmentGains(1, 3, 4, 70);
    for (std::size_t d = 0; d < 3; ++d) {
        EXPECT_EQ(o.Zones[0].gainCount[d], 3);
        EXPECT_EQ(o.Zones[0].gains[d][1].type, 2);
        EXPECT_EQ(o.Zones[0].gains[d][1].start, 1);
        EXPECT_EQ(o.Zones[0].gains[d][1].stop, 2);
        EXPECT_EQ(o.Zones[0].gains[d][2].type, 3);
        EXPECT_FLOAT_EQ(o.Zones[0].gains[d][2].sensible, 70);
    }
    o.SetZoneOccupancy(1, 1, 0.5f, 0, 0, 0, 0, 1);
    // Changed after the occupancy is set and before it is applied, to show that the schedule
    // carries its own radiant fraction into the gains, over the hourly gain that stood at index 0.
    o.Zones[0].occupancy[0][0].rad = 0.3f;
    o.ApplyOccupantSchedule(1);
    EXPECT_FLOAT_EQ(o.Zones[0].gains[0][0].rad, 0.3f);
    EXPECT_EQ(o.Zones[0].gains[0][0].type, 1);
    o.ApplyOccupantGainsWithFractions(2, 1);
    // Saturday now holds two gains, where the hourly calls had given it three.
    EXPECT_EQ(o.Zones[0].gainCount[1], 2);
}

}  // namespace
