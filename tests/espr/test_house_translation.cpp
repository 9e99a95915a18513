// The house translation: houses built in the object model turned into the
// exported model, step by step and end to end, with the structural check of
// the written model.
#include "test_common.h"

#include <fnmatch.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "espr/esp_geometry_check.h"
#include "espr/esp_location_database.h"
#include "espr/esp_message_log.h"
#include "house_fixture.h"
#include "model/units.h"
#include "model/vent_data.h"
#include "program_run.h"
#include "written_zone.h"

namespace {

namespace fs = std::filesystem;
using espr::EspHouseTranslator;
using espr::EspProject;
using espr_test::build_house;
using espr_test::HousePlan;
using espr_test::TestHouse;

class HouseTest : public espr_test::HouseExportTest {
protected:
    // A project ready for the steps (folders made, the model's names set).
    std::unique_ptr<EspProject> project(const std::string& title = "house.hse") {
        auto p = std::make_unique<EspProject>(espr_folder());
        EXPECT_TRUE(p->CreateProject(title));
        return p;
    }
    std::vector<std::string> log() const { return espr::EspMessageLog::Instance().messages; }
};

std::string problems_of(const espr::EspWrittenModelCheck& c) {
    std::string s;
    for (const auto& p : c.problems) s += p + "\n";
    return s;
}

// ---- the component driver ---------------------------------------------------------

TEST_F(HouseTest, ComponentTypesRunTheirSteps) {
    TestHouse h;
    build_house(h, {});
    auto& room = h.add<CRoomData>(kTypeRoom, 60, 1, "room one");
    room.m_roomType = 3;
    h.add<CZoneData>(kTypeZone, 70, 1, "zone one");
    for (int t : {21, 22, 23}) h.add<CStoredData>(t, 80 + t, 1, "skipped");
    // A deleted wall is skipped whatever it holds.
    auto& gone = h.add<CWallData>(kTypeWall, 90, 1, "deleted wall");
    gone.m_facingEntry = 99;  // would fail the step
    h.list.GetAt(h.list.GetSize() - 1)->MarkDeleted();

    auto p = project();
    EspHouseTranslator t;
    EXPECT_TRUE(t.TranslateHouse(h, *p));
    EXPECT_EQ(t.Failures, 0);
    const espr::EspConstructionFile& c = p->model.Constructions;
    EXPECT_EQ(c.CountZoneGroups(), 2);  // the room and the zone record
    int partitions = 0;
    for (auto* w = c.InteriorWalls; w; w = w->next) ++partitions;
    EXPECT_EQ(partitions, 4);  // the room's walls only
    int walls = 0;
    for (auto* w = c.Walls; w; w = w->next) ++walls;
    EXPECT_EQ(walls, 4);
}

TEST_F(HouseTest, ImperialHouseIsTranslatedInMetricAndLeftAsItWas) {
    TestHouse metric, imperial;
    build_house(metric, {});
    build_house(imperial, {});
    imperial.units = units::kImperial;
    imperial.list.ConvertUnits(GetConversionDirection(units::kMetric, units::kImperial));
    auto bytes = [](CHouseObjectList& l) {
        CArchive ar;
        l.Serialize(ar);
        return ar.GetBuffer();
    };
    const auto before = bytes(imperial.list);
    auto p1 = project();
    EspHouseTranslator t1;
    ASSERT_TRUE(t1.TranslateHouse(imperial, *p1));
    EXPECT_EQ(bytes(imperial.list), before);
    const float imperialLength = p1->model.Constructions.Walls->length;
    auto p2 = project();
    EspHouseTranslator t2;
    ASSERT_TRUE(t2.TranslateHouse(metric, *p2));
    EXPECT_NEAR(imperialLength, p2->model.Constructions.Walls->length, 1e-3);
    EXPECT_NEAR(p1->model.Hvac.HeatingCapacity, p2->model.Hvac.HeatingCapacity, 0.5);
}

TEST_F(HouseTest, SimulationPeriodsByPlant) {
    struct Case {
        int solar;
        int fuelCell;
        int startup, zoneSteps, plantSteps, startDay, startMonth, endDay, endMonth;
    };
    const Case cases[] = {
        {0, 1, 7, 1, 10, 1, 1, 31, 12},  // no plant: the whole year
        {2, 1, 1, 3, 60, 1, 4, 30, 9},   // solar hot water: April to September
        {0, 2, 1, 12, 1, 24, 1, 7, 2},   // a fuel cell: two winter weeks
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.solar * 10 + k.fuelCell);
        TestHouse h;
        HousePlan s;
        s.solarSystem = k.solar;
        s.fuelCellWord = k.fuelCell;
        build_house(h, s);
        auto p = project();
        EspHouseTranslator t;
        t.TranslateHouse(h, *p);
        t.SetSimulationParameters(*p);
        const espr::EspModel& m = p->model;
        EXPECT_EQ(m.StartupDays, k.startup);
        EXPECT_EQ(m.ZoneTimeSteps, k.zoneSteps);
        EXPECT_EQ(m.PlantTimeSteps, k.plantSteps);
        EXPECT_EQ(m.SimStartDay[0], k.startDay);
        EXPECT_EQ(m.SimStartMonth[0], k.startMonth);
        EXPECT_EQ(m.SimEndDay[0], k.endDay);
        EXPECT_EQ(m.SimEndMonth[0], k.endMonth);
        EXPECT_EQ(m.SimPeriodName[0], "def");
    }
}

TEST_F(HouseTest, FourEqualWallsWithoutPlanShapeMakeARectangle) {
    TestHouse h;
    HousePlan s;
    s.planShape = 0;
    s.length = s.width = 9;
    build_house(h, s);
    auto p = project();
    EspHouseTranslator t;
    t.TranslateHouse(h, *p);
    t.PlaceWindowOpenings(*p);
    EXPECT_EQ(p->model.Constructions.PlanShape, 1);
}

// ---- house record, walls, doors, windows -------------------------------------------------

TEST_F(HouseTest, StoreyCodesVintagesAndRegions) {
    const int storeys[][3] = {{1, 5, 1}, {2, 5, 1}, {3, 5, 2}, {4, 5, 2}, {5, 5, 3}, {6, 5, 4}, {999, 5, 3}, {7, 5, 5}};
    for (const auto& k : storeys) EXPECT_EQ(espr::StoreyCountOf(k[0], k[1]), k[2]) << k[0];
    const int vintages[][3] = {{10, 9, 7}, {1, 9, 7}, {11, 9, 7}, {3, 0, 5}, {6, 1, 5}, {7, 2, 5}, {8, 3, 5}, {9, 4, 5},
                               {12, -1, -1}};
    for (const auto& k : vintages) {
        EXPECT_EQ(espr::VintageForCode(k[0]).index, k[1]) << k[0];
        EXPECT_EQ(espr::VintageForCode(k[0]).soilClass, k[2]) << k[0];
    }
    TestHouse h;
    HousePlan s;
    s.region = 14;
    build_house(h, s);
    auto p = project();
    EspHouseTranslator t;
    EXPECT_TRUE(t.TranslateHouse(h, *p));
    EXPECT_EQ(t.CityName, "Wellington");
    EXPECT_EQ(t.RegionName, "");
    EXPECT_EQ(t.VintageIndex, 9);  // vintage code 10, the default
    EXPECT_EQ(espr::EspLocationDatabase::Instance().soilClass, 7);
    EXPECT_FLOAT_EQ(p->model.Basement.SoilConductivity, 0.85f);
    // A station abroad whose place the table has is exported there, with
    // the simulator's file of that place.
    espr::set_weather_name_step([](bool region, int) -> std::string { return region ? "Other countries" : "Miami, FL, USA"; });
    auto miami = project();
    EspHouseTranslator tm;
    EXPECT_TRUE(tm.TranslateHouse(h, *miami));
    EXPECT_EQ(tm.CityName, "Miami");
    EXPECT_FLOAT_EQ(miami->model.Latitude, 25.82f);
    EXPECT_EQ(miami->model.ClimateFileName, "USA_FL_Miami_iwec");
    espr_test::use_test_weather();
}

// Every station of the bundled weather directory (data/WTH910.Dir) is a
// place of the exporter's location table, under its own name or the
// table's.
TEST_F(HouseTest, EveryDirectoryStationIsAPlaceOfTheExporter) {
    static const char* kStations[] = {
        "Kamloops", "Prince George", "Vancouver", "Victoria", "Calgary", "Edmonton", "Fort McMurray", "Regina",
        "Saskatoon", "The Pas", "Winnipeg", "London", "Ottawa", "Sudbury", "Thunder Bay", "Toronto", "Windsor",
        "Montreal", "Quebec", "Sept-Iles", "Fredericton", "Saint John", "Charlottetown", "Halifax", "Sydney",
        "Goose Bay", "St. John's", "Whitehorse", "Inuvik", "Yellowknife", "Iqaluit", "Resolute", "Miami, FL, USA"};
    for (const char* station : kStations) {
        SCOPED_TRACE(station);
        const bool abroad = std::string(station).find(',') != std::string::npos;
        espr::set_weather_name_step([&](bool region, int) -> std::string {
            return region ? (abroad ? "Other countries" : "Ontario") : station;
        });
        TestHouse h;
        HousePlan s;
        s.region = abroad ? 14 : 5;
        build_house(h, s);
        auto p = project();
        EspHouseTranslator t;
        EXPECT_TRUE(t.TranslateHouse(h, *p));
        EXPECT_NE(t.CityName, "Wellington");
        EXPECT_NE(p->model.Latitude, 0.0f);
    }
    espr_test::use_test_weather();
}

TEST_F(HouseTest, DiagonalWallsSplitInTwo) {
    struct Case {
        int facing;
        const char* first;
        const char* second;
        int side1, side2;
    };
    const Case cases[] = {{3, "wallS_SE", "wallE_SE", 2, 2}, {5, "wallN_NE", "wallE_NE", 4, 4},
                          {7, "wallN_NW", "wallW_NW", 6, 7}, {9, "wallS_SW", "wallW_SW", 1, 7}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.facing);
        auto p = project();
        EspHouseTranslator t;
        CWallData w;
        w.m_facingEntry = static_cast<std::int16_t>(k.facing);
        w.m_perimeter = 10;
        w.m_area = 25;
        w.m_height = 2.5f;
        const float before = p->model.Geometry.fTotalWallLength;
        ASSERT_TRUE(t.TranslateWall(w, "wall", 10, 1, *p));
        const espr::EspSurfaceNode* a = p->model.Constructions.Walls;
        ASSERT_TRUE(a && a->next);
        const espr::EspSurfaceNode* b = a->next;
        EXPECT_EQ(a->name, k.first);
        EXPECT_EQ(b->name, k.second);
        EXPECT_EQ(a->side, k.side1);
        EXPECT_EQ(b->side, k.side2);
        EXPECT_FLOAT_EQ(a->length, 5.0f);
        EXPECT_FLOAT_EQ(b->area, 12.5f);
        EXPECT_FLOAT_EQ(p->model.Geometry.fTotalWallLength - before, 5.0f);
        EXPECT_EQ(t.SouthWallTotal + t.EastWallTotal + t.NorthWallTotal + t.WestWallTotal, 0.0f);
    }
}

TEST_F(HouseTest, WindowsDoorsAndNames) {
    auto p = project();
    EspHouseTranslator t;
    CWallData w;
    w.m_facingEntry = 2;
    ASSERT_TRUE(t.TranslateWall(w, "south wall", 10, 1, *p));
    EXPECT_EQ(p->model.Constructions.Walls->name, "southwall");
    EXPECT_FLOAT_EQ(t.SouthWallTotal, w.m_perimeter);

    CWindowData three;
    three.m_count = 3;
    three.m_width = 1000;
    three.m_height = 1200;
    three.m_parentId = 10;
    ASSERT_TRUE(t.TranslateWindow(three, "big window", 10, *p));
    CWindowData one;
    one.m_parentId = 10;
    ASSERT_TRUE(t.TranslateWindow(one, "small window", 10, *p));
    std::vector<const espr::EspSurfaceNode*> openings;
    for (auto* x = p->model.Constructions.WindowOpenings; x; x = x->next) openings.push_back(x);
    for (auto* wl = p->model.Constructions.Walls; wl; wl = wl->next)
        for (auto* x = wl->windows; x; x = x->next) openings.push_back(x);
    ASSERT_EQ(openings.size(), 2u);
    const espr::EspSurfaceNode* big = openings[0]->name == "bigwindow_1" ? openings[0] : openings[1];
    EXPECT_EQ(big->name, "bigwindow_1");
    EXPECT_FLOAT_EQ(big->width, 1.0f);
    EXPECT_FLOAT_EQ(big->height, 3.6f);
    EXPECT_FLOAT_EQ(big->area, 3.6f);
    const espr::EspSurfaceNode* small = big == openings[0] ? openings[1] : openings[0];
    EXPECT_EQ(small->name, "smallwindow");

    CDoorData thin;
    thin.m_width = 0.05f;
    EXPECT_FALSE(t.TranslateDoor(thin, "back door", 10, 50, p->model.Constructions));
    ASSERT_NE(p->model.Constructions.Doors, nullptr);  // still added
    EXPECT_EQ(p->model.Constructions.Doors->name, "backdoor");
    ASSERT_FALSE(log().empty());
    EXPECT_EQ(log().back(), "Error: \"back door\" Door width set too small");
    CDoorData fine;
    EXPECT_TRUE(t.TranslateDoor(fine, "front door", 10, 51, p->model.Constructions));
}

// ---- ceilings, floors, rooms, records ----------------------------------------------------

TEST_F(HouseTest, RoomWallsByKind) {
    auto p = project();
    EspHouseTranslator t;
    CRoomData r;
    r.m_roomType = 3;
    r.m_lengthOrPerimeter = 4;
    r.m_widthOrArea = 3;
    r.m_height = 2.4f;
    ASSERT_TRUE(t.AddRoomWalls(r, "my room", 40, p->model.Constructions));
    const char* names[] = {"diningRoomW", "diningRoomN", "diningRoomE", "diningRoomS"};
    const int sides[] = {7, 5, 3, 1};
    int k = 0;
    for (auto* w = p->model.Constructions.InteriorWalls; w; w = w->next, ++k) {
        ASSERT_LT(k, 4);
        EXPECT_EQ(w->name, names[k]);
        EXPECT_EQ(w->id, 41 + k);
        EXPECT_EQ(w->parentId, 40);
        EXPECT_EQ(w->side, sides[k]);
        EXPECT_FLOAT_EQ(w->length, 4.0f);
        EXPECT_FLOAT_EQ(w->area, 12.0f);
    }
    EXPECT_EQ(k, 4);
    EXPECT_EQ(espr::RoomKindName(7, "den"), "den");
    EXPECT_EQ(espr::RoomKindName(1, "den"), "kitchen");
}

TEST_F(HouseTest, TemperaturesAndNaturalAir) {
    auto p = project();
    EspHouseTranslator t;
    CTempData temps;
    t.CoolingFlag = false;
    t.TranslateTemperatures(temps, nullptr, *p);
    const espr::EspControls& k = p->model.Controls;
    EXPECT_FLOAT_EQ(k.CoolingSetPoint, 100.0f);
    EXPECT_FLOAT_EQ(k.DayCoolingSetPoint, 100.0f);
    EXPECT_FLOAT_EQ(k.EveningCoolingSetPoint, 100.0f);
    EXPECT_FLOAT_EQ(k.NightCoolingSetPoint, 100.0f);
    EXPECT_FLOAT_EQ(k.HeatingSetPoint, 21.0f);
    t.CoolingFlag = true;
    t.TranslateTemperatures(temps, nullptr, *p);
    EXPECT_FLOAT_EQ(k.CoolingSetPoint, 25.0f);

    const std::pair<const char*, int> letters[] = {{"d", 6}, {"A", 3}, {"a", 3}, {"x", 1}, {"B", 4}, {"c", 5}, {"", 6}};
    for (const auto& l : letters) EXPECT_EQ(espr::AirtightnessClass(l.first), l.second) << l.first;
    CNatAirData air;
    air.airTightnessType = "A";
    t.TranslateNaturalAir(air, nullptr, *p);
    EXPECT_FALSE(p->model.Aim.LeakageAreaGiven);
    EXPECT_FLOAT_EQ(p->model.Aim.CeilingFraction, 0.2f);
    EXPECT_FLOAT_EQ(p->model.Aim.WallFraction, 0.65f);
    air.airTightnessType = "X";
    t.TranslateNaturalAir(air, nullptr, *p);
    EXPECT_TRUE(p->model.Aim.LeakageAreaGiven);
}

TEST_F(HouseTest, FoundationDimensionsAndCodes) {
    {
        auto p = project();
        EspHouseTranslator t;
        p->model.Constructions.PlanShape = 2;  // the plan by perimeter and area
        CFoundationData f;
        f.foundationKind = 2;
        f.floorLength = 40;
        f.floorWidth = 100;
        f.configCode = "BWIB";
        f.exteriorWallType = '4';
        ASSERT_TRUE(t.TranslateFoundation(f, nullptr, "crawl", 20, *p));
        // The rectangle of perimeter 40 and area 100 (a 10 m square), not a
        // whole-metre 11 with 100 / 11, whose perimeter is 40.2.
        EXPECT_FLOAT_EQ(t.FoundationLength, 10.0f);
        EXPECT_FLOAT_EQ(t.FoundationWidth, 10.0f);
        EXPECT_FLOAT_EQ(t.FoundationPerimeter, 40.0f);
        EXPECT_EQ(t.ConfigNumbers[0], 1);
        EXPECT_EQ(t.ConfigNumbers[1], 0);
        EXPECT_EQ(t.ConfigNumbers[2], 2);
        EXPECT_EQ(t.FloorCode, "40");
    }
    {
        auto p = project();
        EspHouseTranslator t;
        // A rectangular plan whose basement floor is entered by perimeter and
        // area (as the wizard enters it): perimeter 44 and area 105 give the
        // 15 m x 7 m rectangle (roots of x2 - 22x + 105, 11 +- 4), never a
        // length of 44 and a width of 105.
        p->model.Constructions.PlanShape = 1;
        CFoundationData f;
        f.floorLength = 44;
        f.floorWidth = 105;
        f.floorByPerimeter = 1;
        ASSERT_TRUE(t.TranslateFoundation(f, nullptr, "basement", 20, *p));
        EXPECT_FLOAT_EQ(t.FoundationLength, 15.0f);
        EXPECT_FLOAT_EQ(t.FoundationWidth, 7.0f);
        EXPECT_FLOAT_EQ(t.FoundationPerimeter, 44.0f);
        EXPECT_EQ(t.FloorCode, "00000");
        EXPECT_FLOAT_EQ(t.FloorResistance, t.DefaultRsi);
    }
}

// The central ventilation as the house's calculation runs it: its supply
// and exhaust flows (the required flow, balanced, when none is entered),
// fans without heat recovery as well as ventilators, and ducts the
// simulator can model.
TEST_F(HouseTest, VentilationAsTheHousesCalculationRunsIt) {
    auto p = project();
    EspHouseTranslator t;
    CVentData v;
    v.ventKind = 2;
    v.requiredFlow = 20;
    v.duct1Codes[0] = v.duct1Codes[1] = v.duct1Codes[2] = 0;
    v.duct1Length = v.duct1Diameter = v.duct1Rsi = 0;
    ASSERT_TRUE(t.TranslateVentilation(v, *p));
    const espr::EspVentilation& m = p->model.Ventilation;
    EXPECT_TRUE(m.Active);
    EXPECT_FLOAT_EQ(m.SupplyFlow, 20);
    EXPECT_FLOAT_EQ(m.ExhaustFlow, 20);
    EXPECT_EQ(m.SupplyDuct.location, 1);
    EXPECT_EQ(m.SupplyDuct.type, 1);
    EXPECT_EQ(m.SupplyDuct.sealing, 2);
    EXPECT_FLOAT_EQ(m.SupplyDuct.length, 1.5f);
    EXPECT_FLOAT_EQ(m.SupplyDuct.diameter, 152.4f);
    EXPECT_FLOAT_EQ(m.SupplyDuct.rsi, 0.7f);
    v.ventKind = 3;
    v.flowA1 = 30;
    v.flowB1 = 25;
    v.ventValue1 = 40;
    ASSERT_TRUE(t.TranslateVentilation(v, *p));
    EXPECT_TRUE(m.Active);
    EXPECT_EQ(m.SystemType, 3);
    EXPECT_FLOAT_EQ(m.SupplyFlow, 30);
    EXPECT_FLOAT_EQ(m.ExhaustFlow, 25);
    EXPECT_FLOAT_EQ(m.FanPower, 40);
    v.ventKind = 1;
    ASSERT_TRUE(t.TranslateVentilation(v, *p));
    EXPECT_FALSE(m.Active);
}

// The heating set points of a written controls file by the zone each
// function senses (the last word of its sensor comment).
std::map<std::string, std::set<double>> control_set_points(const std::string& ctl) {
    std::map<std::string, std::set<double>> out;
    std::istringstream in(ctl);
    std::string zone;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("* Control Function", 0) == 0) {
            std::getline(in, line);
            zone = line.substr(line.find_last_of(' ') + 1);
        } else if (line.find("HtgStPt") != std::string::npos) {
            std::istringstream row(line);
            double v[5] = {};
            for (double& x : v) row >> x;
            out[zone].insert(v[4]);
        }
    }
    return out;
}

// The model describes the run whose figures the program reports: a rating
// run's standard set points (main floor 21 C, basement 19 C) and its
// ventilation (the fans the rating adds, 30.5 L/s each way, 60 W; no other
// fans) over the house's own 23 C and 17 C; a general run keeps the house's
// own set points and its other fans (10 L/s supply, 28.7 L/s exhaust,
// 40 W); the log names the run.
TEST_F(HouseTest, ModelDescribesTheReportedRun) {
    struct Case {
        const char* name;
        espr::EspRunConditions conditions;
        espr::EspRunVentilation central;
        double main, basement;
        const char* vnt;
        const char* run;
    } cases[] = {
        {"rating", {true, 21, 19, 15, false, 0, 0, 0}, {3, 30.5f, 30.5f, 60}, 21, 19,
         "3 # Central Ventilation System (CVS) type (1=None, 2=HRV, 3=Fans with no heat recovery)\n"
         "#   CVS supply, exhaust air flow rates (L/s), total fan power(watts)\n30.5   30.5   60.0\n",
         "standard operating conditions"},
        {"general", {false, 23, 17, 0, true, 10, 28.7f, 40}, {1, 0, 0, 0}, 23, 17,
         "1 # Central Ventilation System (CVS) type (1=None, 2=HRV, 3=Fans with no heat recovery)\n"
         "#    Other fans (point exhaust and supply fans)\n   2   # Type (1=None, 2=Other)\n"
         "# Supply, Exhaust flow(L/s), Total fan power(watts)\n    10.0           28.7             40.0\n",
         "house's own operating conditions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestHouse h;
        build_house(h, {});
        CTempData* temps = h.first<CTempData>(kTypeTemperatures);
        temps->mainHeatingTemp = 23;
        temps->basementHeatingTemp = 17;
        temps->basementHeated = 1;
        h.runConditions = c.conditions;
        h.runVentilation = c.central;
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty());
        const std::string root = fs::path(cfg).parent_path().parent_path().string() + "/";
        const auto set = control_set_points(espr_test::read_file(root + "ctl/house.ctl"));
        ASSERT_TRUE(set.count("main") && set.count("basement")) << espr_test::read_file(root + "ctl/house.ctl");
        EXPECT_EQ(set.at("main"), std::set<double>{c.main});
        EXPECT_EQ(set.at("basement"), std::set<double>{c.basement});
        const std::string vnt = espr_test::read_file(root + "mvnt/house.vnt");
        EXPECT_NE(vnt.find(c.vnt), std::string::npos) << vnt;
        if (!c.conditions.otherFans) EXPECT_NE(vnt.find("   1   # Type (1=None, 2=Other)\n"), std::string::npos);
        EXPECT_NE(espr_test::read_file(cfg).find("*mvnt  ../mvnt/house.vnt"), std::string::npos);
        const std::string runLog = espr_test::read_file(root + "cfg/house.log");
        const std::size_t at = runLog.find("Run: the calculation whose figures the program reports, at ");
        ASSERT_NE(at, std::string::npos) << runLog;
        const std::string note = runLog.substr(at, runLog.find('\n', at) - at);
        EXPECT_NE(note.find(c.run), std::string::npos) << note;
        char sp[160];
        std::snprintf(sp, sizeof sp, "heating set points %.1f C (main floor) and %.1f C (foundation)", c.main,
                      c.basement);
        EXPECT_NE(note.find(sp), std::string::npos) << note;
    }
}

using espr_test::read_zone;
using espr_test::surface_layer_rsi;
using espr_test::surface_number;
using espr_test::surface_rsi_with_gaps;
using espr_test::WrittenZone;

// The floor headers of a one-storey house over a basement, 10 m x 8 m and
// 2.5 m high: one all round (0.3 m x 36 m, RSI 2.0), one along half the
// foundation (0.25 m x 18 m, RSI 1.2).  The main zone is 80 m2 x (2.5 +
// 0.3 + 0.25) m = 244 m3; the headers' bands have their areas, 10.8 m2 and
// 4.5 m2, the rest of the second header's height (0.125 m all round,
// 4.5 m2) is the walls'; their layers give RSI 2.0 and 1.2 less the wall
// films (0.157).
TEST_F(HouseTest, FloorHeadersAreBandsOfTheMainZone) {
    TestHouse h;
    HousePlan plan;
    plan.floorHeaders = true;
    build_house(h, plan);
    const std::string cfg = export_house(h);
    ASSERT_FALSE(cfg.empty());
    const espr::EspWrittenModelCheck c = espr::CheckWrittenModel(cfg);
    EXPECT_TRUE(c.ok()) << problems_of(c);
    const std::string zones = (fs::path(cfg).parent_path().parent_path() / "zones").string() + "/";
    const WrittenZone main = read_zone(zones + "main.geo");
    EXPECT_NEAR(main.volume(), 244.0, 0.1);
    std::map<std::string, double> areas;
    std::map<std::string, int> counts;
    for (std::size_t s = 0; s < main.names.size(); ++s) {
        const std::string& name = main.names[s];
        EXPECT_LE(name.size(), 12u);
        const std::string group = name.rfind("Headerover", 0) == 0 ? "first" : name.rfind("header", 0) == 0 ? "second"
                                  : name.rfind("wall", 0) == 0 && main.area(s) < 2                    ? "walls"
                                                                                                      : "";
        areas[group] += main.area(s);
        ++counts[group];
    }
    EXPECT_EQ(counts["first"], 4);
    EXPECT_EQ(counts["second"], 4);
    EXPECT_EQ(counts["walls"], 4);
    EXPECT_NEAR(areas["first"], 10.8, 0.01);
    EXPECT_NEAR(areas["second"], 4.5, 0.01);
    EXPECT_NEAR(areas["walls"], 4.5, 0.01);
    EXPECT_NEAR(surface_rsi_with_gaps(zones, "main", "Headeroverth"), 2.0 - 0.157, 0.01);
    EXPECT_NEAR(surface_rsi_with_gaps(zones, "main", "header"), 1.2 - 0.157, 0.01);
}

// The foundation loses heat to the ground of the house's calculation (its
// station's deep ground temperature and annual wave, its soil class's
// conductivity and its water table), not the location table's estimates.
TEST_F(HouseTest, FoundationGroundIsTheCalculations) {
    TestHouse h;
    HousePlan plan;
    build_house(h, plan);
    h.ground = espr::EspHouseGround{7.5f, 12.25f, 0.3f, 1.9f, 5.0f};
    const std::string cfg = export_house(h);
    ASSERT_FALSE(cfg.empty());
    const fs::path bsm = fs::path(cfg).parent_path().parent_path() / "bsm";
    std::string text;
    for (const auto& e : fs::directory_iterator(bsm)) text += espr_test::read_file(e.path().string());
    EXPECT_NE(text.find("1.90 # soil conductivity\n5.00 # depth of water table\n7.50 # annually-averaged soil temp.\n"
                        "12.25 # amplitude of grnd-temp's annual sine wave\n0.3000000 # phase lag"),
              std::string::npos)
        << text;
}

// A crawl space: the floor over it has the house's RSI above the foundation
// less the two air films the house counts (0.16 above, 0.11 below), and
// over an open crawl space the 0.5 the calculation adds there; the
// crawl space takes the house's outdoor air (0.1 ac/h closed, 0.5 vented,
// and an open one, which the calculation holds at the outdoor temperature,
// 100 ac/h: open to the outside air) and not the house's leakage, the attic
// its own air changes; the main zone schedules no air of its own.
TEST_F(HouseTest, CrawlSpaceFloorAndAirOfTheHouse) {
    struct Case {
        std::int16_t crawlKind;
        const char* infil;
        double floorRsi;
    } cases[] = {{3, "    0.100", 1.2 - 0.27}, {1, "    0.500", 1.2 - 0.27}, {2, "  100.000", 1.2 + 0.5 - 0.27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crawlKind);
        TestHouse h;
        HousePlan plan;
        plan.foundationKind = 2;
        build_house(h, plan);
        CFoundationData* f = h.first<CFoundationData>(kTypeFoundation);
        f->crawlSpaceKind = c.crawlKind;
        f->floorAboveRsi = 1.2f;
        f->totalWallHeight = 0.6f;
        f->configCode = "SCN";  // SCN_1, a crawl space's usual configuration
        h.first<CHouseData>(kTypeHouse)->m_atticFraction = 0.8f;
        // The calculation's crawl-space walls of RSI 0.5 (0.343 of layers
        // without the wall films) and the colours' absorptances.
        h.foundationRsi[20] = {0, 0, 0, 1.2f, 0.5f};
        h.absorptances = {0.4f, 0.45f};
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty());
        const std::string root = fs::path(cfg).parent_path().parent_path().string() + "/";
        EXPECT_NEAR(surface_layer_rsi(root + "zones/", "main", "to_bsm"), c.floorRsi, 0.01);
        EXPECT_NEAR(surface_layer_rsi(root + "zones/", "crawl_space", "bsm_Front"), 0.5 - 0.157, 0.01);
        // The walls' code is the configuration's ("SCN"), which names no
        // materials: no default material stands in for one.
        for (const std::string& m : log()) EXPECT_EQ(m.find("could not be generated"), std::string::npos) << m;
        // Both faces of the floor over the crawl space take a fixed
        // convection coefficient of 5 W/m2K; every other surface keeps the
        // simulator's own (-1).
        const std::string cfgText = espr_test::read_file(cfg);
        for (const auto& [zone, surface] : {std::pair{"main", "to_bsm"}, std::pair{"crawl_space", "to_main"}}) {
            SCOPED_TRACE(zone);
            EXPECT_NE(cfgText.find(std::string("*ihc   ../zones/") + zone + ".htc"), std::string::npos) << cfgText;
            int count = 0;
            const int number = surface_number(root + "zones/", zone, surface, &count);
            ASSERT_GT(number, 0);
            std::istringstream htc(espr_test::read_file(root + "zones/" + zone + ".htc"));
            std::vector<std::vector<double>> rows;
            for (std::string line; std::getline(htc, line);) {
                if (line.empty() || line[0] == '*') continue;
                std::istringstream in(line.substr(0, line.find('#')));
                std::vector<double> row;
                for (double v; in >> v;) row.push_back(v);
                rows.push_back(row);
            }
            // Periods, surfaces, hours, fixed coefficients, inside and other faces.
            ASSERT_EQ(rows.size(), 6u);
            EXPECT_EQ(rows[1], std::vector<double>{double(count)});
            EXPECT_EQ(rows[2], (std::vector<double>{0, 24}));
            std::vector<double> inside(static_cast<std::size_t>(count), -1.0);
            inside[static_cast<std::size_t>(number - 1)] = 5.0;
            EXPECT_EQ(rows[4], inside);
            EXPECT_EQ(rows[5], std::vector<double>(static_cast<std::size_t>(count), -1.0));
        }
        EXPECT_EQ(cfgText.find("attic.htc"), std::string::npos);
        // The crawl space's walls face the outdoors; its floor is its only
        // ground contact and takes the whole of BASESIMP's loss in the
        // foundation's own configuration (SCN_1, 28), not a basement's 40 %
        // share in BCNN_2 (10).
        {
            std::istringstream cnn(espr_test::read_file(cfg.substr(0, cfg.size() - 4) + ".cnn"));
            int slabRows = 0;
            for (std::string line; std::getline(cnn, line);) {
                if (line.find(" slab BASESIMP") == std::string::npos) continue;
                ++slabRows;
                int z = 0, s = 0, type = 0, configuration = 0, share = 0;
                std::istringstream in(line);
                ASSERT_TRUE(in >> z >> s >> type >> configuration >> share) << line;
                EXPECT_EQ(type, 6);
                EXPECT_EQ(configuration, 28) << line;
                EXPECT_EQ(share, 100) << line;
            }
            EXPECT_EQ(slabRows, 1);
        }
        // Outside faces: walls absorb 0.40 and the roof's slopes 0.45 of the
        // sun; every face radiates at 0.90.
        const std::string con = espr_test::read_file(root + "zones/main.con");
        EXPECT_NE(con.find(": outside face emissivity\n 0.90 0.90"), std::string::npos) << con;
        EXPECT_NE(con.find(": outside face solar absorptivity\n 0.40 0.40"), std::string::npos) << con;
        EXPECT_NE(espr_test::read_file(root + "zones/attic.con").find(": outside face solar absorptivity\n 0.45"),
                  std::string::npos);
        const std::string crawl = espr_test::read_file(root + "zones/crawl_space.opr");
        EXPECT_NE(crawl.find(std::string("   0, 24,") + c.infil + "     0.000     0     0.000\n"),
                  std::string::npos)
            << crawl;
        EXPECT_NE(espr_test::read_file(root + "zones/attic.opr").find("   0, 24,    0.800     0.000     0     0.000\n"),
                  std::string::npos);
        EXPECT_NE(espr_test::read_file(root + "zones/main.opr").find("     0   # number of Weekday flow periods\n"),
                  std::string::npos);
        const std::string aim = espr_test::read_file(root + "aim/house.aim");
        EXPECT_NE(aim.find("\n1  1             # Total number of zones receiving infil"), std::string::npos) << aim;
        EXPECT_NE(aim.find("\n0 0               # Index of basement zone"), std::string::npos) << aim;
    }
}

// ---- systems ---------------------------------------------------------------------------

TEST_F(HouseTest, HotWaterTanksAndVentilation) {
    auto p = project();
    EspHouseTranslator t;
    CHotWaterData r;
    r.energySource[0] = 2;
    r.tankLocation[0] = 2;
    r.systemCode3[0] = 0;  // the default tank size
    r.tankVolume[0] = 151;
    ASSERT_TRUE(t.TranslateHotWater(r, nullptr, *p));
    const espr::EspDhw& d = p->model.Dhw;
    ASSERT_EQ(d.TankCount, 1);
    EXPECT_TRUE(d.Active);
    EXPECT_EQ(d.FuelType, 2);
    EXPECT_FLOAT_EQ(d.BurnerCapacity, 2000.0f);
    EXPECT_FLOAT_EQ(d.TemperatureBand, 10.0f);
    // The house's own volume (tank-size code 0 gave 180 L whatever the
    // house's tank); no energy factor: the fuel's standard tank.
    EXPECT_FLOAT_EQ(d.TankSize, 151.0f);
    EXPECT_FLOAT_EQ(d.Efficiency, 0.55f);
    EXPECT_EQ(d.TankZone, 2);  // location 2: "basement"
    r.energyFactor[0] = 0.62f;
    ASSERT_TRUE(t.TranslateHotWater(r, nullptr, *p));
    EXPECT_FLOAT_EQ(p->model.Dhw.Efficiency, 0.62f);
    r.tankVolume[0] = 0;  // no volume: the standard 180 L
    ASSERT_TRUE(t.TranslateHotWater(r, nullptr, *p));
    EXPECT_FLOAT_EQ(p->model.Dhw.TankSize, 180.0f);

    // A solar system whose storage tank has an energy factor of 0 is refused.
    CHotWaterData solar;
    solar.energySource[0] = 6;
    solar.energySource[1] = 1;
    solar.auxCode3 = 2;
    solar.tankVolume[1] = 180;
    solar.energyFactor[1] = 0;
    EXPECT_FALSE(t.TranslateHotWater(solar, nullptr, *p));
    ASSERT_FALSE(log().empty());
    EXPECT_NE(log().back().find("energy factor of 0"), std::string::npos);
    solar.energyFactor[1] = 0.9f;
    EXPECT_TRUE(t.TranslateHotWater(solar, nullptr, *p));
    EXPECT_TRUE(p->model.PlantFlag);
    EXPECT_FALSE(p->model.Dhw.Active);  // systems 2 to 4 switch the hot-water file off

    CVentData v;
    v.ventKind = 1;
    v.airChangeRate = 0;
    v.requiredFlow = 10;
    t.TranslateVentilation(v, *p);
    EXPECT_FLOAT_EQ(t.VentilationFlow, 36.0f);  // 10 L/s x 3.6
    EXPECT_FALSE(p->model.Ventilation.Active);
    v.ventKind = 2;
    v.airChangeRate = 50;
    t.TranslateVentilation(v, *p);
    EXPECT_FLOAT_EQ(t.VentilationFlow, 50.0f);
    EXPECT_TRUE(p->model.Ventilation.Active);
}

TEST_F(HouseTest, HeatingCapacitiesAndTypes) {
    struct Case {
        int kind, mode, heatPump, fuelCell;
        float capacity, factor;
        int primary, pump;
        float heatingW, baseboardW;
        int calculations;
    };
    const Case cases[] = {
        // One calculation of the house in every case: it gives the effective
        // RSIs the layers reproduce, and a calculated capacity.
        {2, 1, 0, 1, 20, 1.2f, 1, 0, 20000, 0, 1},      // furnace, given
        {2, 2, 0, 1, 20, 1.2f, 1, 0, 20000, 0, 1},      // furnace, calculated: as the core sized it
        {1, 2, 0, 1, 20, 1.2f, 3, 0, 20000, 20000, 1},  // baseboards, calculated: without it
        // A heat pump is the primary system, the house's furnace or
        // baseboards its backup: kind 3 (ground source) gives type 8, kind
        // 1 (air source) type 7, the baseboards' capacity its heating
        // capacity.
        {2, 1, 3, 1, 20, 1, 8, 8, 20000, 0, 1},
        {1, 1, 1, 1, 20, 1, 7, 7, 20000, 0, 1},
        {2, 1, 0, 2, 20, 1, 6, 0, 20000, 0, 1},         // a hot-water fuel cell with a furnace
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind * 1000 + k.mode * 100 + k.heatPump * 10 + k.fuelCell);
        TestHouse h;
        HousePlan s;
        s.heatingKind = k.kind;
        s.capacityMode = k.mode;
        s.heatPumpKind = k.heatPump;
        s.fuelCellWord = k.fuelCell;
        s.capacity = k.capacity;
        build_house(h, s);
        h.first<CHeatCoolData>(kTypeHeatCool)->sizeFactor = k.factor;
        auto p = project();
        EspHouseTranslator t;
        t.TranslateHouse(h, *p);
        const espr::EspModel& m = p->model;
        EXPECT_EQ(h.calculations, k.calculations);
        EXPECT_EQ(m.Hvac.PrimarySystemType, k.primary);
        EXPECT_EQ(m.Hvac.HeatPumpType, k.pump);
        EXPECT_EQ(m.Hvac.CoolingMode, 0);  // none of them cools
        EXPECT_NEAR(m.Hvac.HeatingCapacity, k.heatingW, 0.5);
        if (k.primary == 3) {
            EXPECT_NEAR(m.Hvac.BaseboardCapacity, k.baseboardW, 0.5);
        }
        if (k.primary == 7 || k.primary == 8) {
            EXPECT_FLOAT_EQ(m.Hvac.HeatingCop, 2.0f);  // the record's heat pump COP
        }
        if (k.primary == 6) {
            EXPECT_FALSE(m.Hvac.Active);
            EXPECT_TRUE(m.Dhw.Active);
            EXPECT_TRUE(m.PlantFlag);
        }
    }
}

TEST_F(HouseTest, ImperialCalculatedCapacityEqualsMetric) {
    // The core's back-copy writes 12 kW into the record in the house's units.
    auto run = [&](int unitSystem) {
        TestHouse h;
        HousePlan s;
        s.capacityMode = 2;
        build_house(h, s);
        h.first<CHeatCoolData>(kTypeHeatCool)->sizeFactor = 1.0f;
        if (unitSystem != units::kMetric) {
            h.units = unitSystem;
            h.list.ConvertUnits(GetConversionDirection(units::kMetric, unitSystem));
        }
        h.calculate = [unitSystem](TestHouse& d) {
            CHeatCoolData metric;
            metric.capacity = metric.baseboardCapacity = 12.0f;
            if (unitSystem != units::kMetric) metric.ConvertUnits(GetConversionDirection(units::kMetric, unitSystem));
            d.first<CHeatCoolData>(kTypeHeatCool)->capacity = metric.capacity;
        };
        auto p = project();
        EspHouseTranslator t;
        t.TranslateHouse(h, *p);
        EXPECT_EQ(h.calculations, 1);
        return p->model.Hvac.HeatingCapacity;
    };
    const float metric = run(units::kMetric);
    EXPECT_NEAR(metric, 12000.0f, 0.5f);
    EXPECT_NEAR(run(units::kImperial), metric, 1.0f);
}

TEST_F(HouseTest, ControlsByPrimarySystem) {
    // Fuel cells (primary types 5, 6, 7 with the plant) set up no basement
    // and no attic control; a furnace sets up both, and so does a heat pump
    // of the HVAC file (types 7 and 8 without a plant).
    struct Case {
        int type;
        bool plant;
    };
    for (const Case c : {Case{5, true}, Case{6, true}, Case{7, true}, Case{1, false}, Case{7, false}, Case{8, false}}) {
        SCOPED_TRACE(c.type * 10 + c.plant);
        auto p = project();
        espr::EspModel& m = p->model;
        m.Geometry.FoundationKind = 1;
        m.BuildZoneList(false);
        m.Hvac.PrimarySystemType = c.type;
        m.PlantFlag = c.plant;
        EspHouseTranslator t;
        t.SetUpBasementControls(m);
        t.SetUpAtticControls(m);
        const bool none = c.plant;
        EXPECT_EQ(m.Controls.FunctionNames[1].empty(), none);
        EXPECT_EQ(m.Controls.FunctionNames[2].empty(), none);
        if (!none) {
            EXPECT_EQ(m.Controls.FunctionNames[1], "basement");
            EXPECT_EQ(m.Controls.FunctionNames[2], "attic");
        }
    }
    // Fuel-cell systems from the heating record.
    for (int word : {1, 2, 3}) {
        TestHouse h;
        HousePlan s;
        s.heatingKind = 5;
        s.fuelCellWord = word;
        build_house(h, s);
        auto p = project();
        EspHouseTranslator t;
        t.TranslateHouse(h, *p);
        EXPECT_EQ(p->model.Hvac.PrimarySystemType, 4 + word);
        EXPECT_FALSE(p->model.Hvac.Active);
        EXPECT_TRUE(p->model.PlantFlag);
    }
}

TEST_F(HouseTest, ZoneGroupPassEndsWhateverTheFlags) {
    for (bool firstFlagged : {false, true}) {
        SCOPED_TRACE(firstFlagged);
        TestHouse h;
        build_house(h, {});
        auto& a = h.add<CRoomData>(kTypeRoom, 60, 1, "a");
        a.m_ownHeating = firstFlagged ? 1 : 0;
        auto& b = h.add<CRoomData>(kTypeRoom, 61, 1, "b");
        b.m_ownHeating = 1;
        auto p = project();
        EspHouseTranslator t;
        t.TranslateHouse(h, *p);
        EXPECT_EQ(t.ProcessZoneGroups(*p), firstFlagged ? 1 : 2);
        t.SetSimulationParameters(*p);
        t.PlaceWindowOpenings(*p);
        EXPECT_EQ(t.AssembleZones(*p), 0);  // returns
    }
}

TEST_F(HouseTest, SeventhZoneGroupIsRefused) {
    TestHouse h;
    build_house(h, {});
    for (int k = 0; k < 7; ++k) h.add<CZoneData>(kTypeZone, 60 + k, 1, ("zone " + std::to_string(k)).c_str());
    auto p = project();
    EspHouseTranslator t;
    EXPECT_FALSE(t.TranslateHouse(h, *p));
    EXPECT_EQ(p->model.Constructions.CountZoneGroups(), 6);
    EXPECT_EQ(t.Failures, 1);
    ASSERT_FALSE(log().empty());
    EXPECT_NE(log().back().find("at most 6"), std::string::npos);
}

// ---- wall ordering ---------------------------------------------------------------------

espr::EspSurfaceNode* wall(espr::EspConstructionFile& c, int id, int side, float length) {
    espr::EspSurfaceNode* w = c.NewWall(1, id, "1", 2, 2, side, 1, 1, 1, 2.5f, length, 2.5f * length,
                                        "w" + std::to_string(id), 2.0f, 1, 0, 0, "wall", "ext_wall", "EXTERIOR", 0, 0);
    c.AppendNode(c.Walls, w);
    return w;
}

std::vector<int> ids_of(const espr::EspSurfaceNode* first) {
    std::vector<int> v;
    for (; first; first = first->next) v.push_back(first->id);
    return v;
}

TEST_F(HouseTest, RectangleChainsWestNorthEastSouth) {
    auto p = project();
    espr::EspConstructionFile& c = p->model.Constructions;
    c.PlanShape = 1;
    for (auto [id, side] : {std::pair{1, 1}, {2, 3}, {3, 5}, {4, 7}}) wall(c, id, side, 10);
    EspHouseTranslator t;
    espr::EspSurfaceNode* first = t.OrderWallsBySide(p->model.Geometry, c, c.Walls);
    EXPECT_EQ(ids_of(first), (std::vector<int>{4, 3, 2, 1}));  // sides 7, 5, 3, 1
    EXPECT_EQ(first->number, 1);
    // Plan shape 2, layout 1: the first walk from a south wall turns east.
    EspHouseTranslator u;
    EXPECT_EQ(u.NextSide(2, 1, 1), 3);
    EXPECT_EQ(u.NextSide(2, 1, 1), 7);
}

TEST_F(HouseTest, ShapeEightLayoutSixSwapsTheEastWalls) {
    for (float west : {10.5f, 10.005f}) {
        SCOPED_TRACE(west);
        auto p = project();
        espr::EspConstructionFile& c = p->model.Constructions;
        c.PlanShape = 8;
        c.iWallLayoutCode = 6;
        wall(c, 1, 7, west);
        wall(c, 2, 5, 6);
        wall(c, 3, 3, 10.0f);
        wall(c, 4, 1, 3);
        wall(c, 5, 3, 4);
        wall(c, 6, 1, 3);
        EspHouseTranslator t;
        espr::EspSurfaceNode* first = t.OrderWallsBySide(p->model.Geometry, c, c.Walls);
        const espr::EspSurfaceNode* east1 = espr::EspConstructionFile::FindNthWall(1, first, 3, 1);
        ASSERT_NE(east1, nullptr);
        const bool swapped = west > 10.1f;
        EXPECT_FLOAT_EQ(east1->length, swapped ? 4.0f : 10.0f);
        EXPECT_EQ(east1->id, swapped ? 5 : 3);
    }
}

TEST_F(HouseTest, ShapeEightLayoutSevenSplitsTheAdditionAtTheReferenceWall) {
    // Plan shape 8, layout 7, two reference walls: the first east wall (4 m)
    // gets "main_addition" after it, as long as the east walls' total less
    // its own length (10 - 4 = 6 m), and "addition_main" of that length on
    // the opposite side (west) goes before the two walls that followed it.
    auto p = project();
    espr::EspConstructionFile& c = p->model.Constructions;
    c.PlanShape = 8;
    c.iWallLayoutCode = 7;
    wall(c, 1, 7, 8)->layoutMatch = 1;
    wall(c, 2, 5, 6);
    wall(c, 3, 3, 4);  // the first east wall
    wall(c, 4, 5, 4);
    wall(c, 5, 3, 6);
    wall(c, 6, 1, 10)->layoutMatch = 1;
    p->model.Geometry.fEastWallLength = 10;
    EspHouseTranslator t;
    t.NumberFoundationSurfaces(c, p->model.Geometry);
    std::vector<std::string> order;
    for (const espr::EspSurfaceNode* w = c.Walls; w; w = w->next) order.push_back(w->name);
    EXPECT_EQ(order, (std::vector<std::string>{"w1", "w2", "w3", "main_addition", "w6", "addition_main", "w4", "w5"}));
    const espr::EspSurfaceNode* a = c.Walls->next->next->next;
    EXPECT_FLOAT_EQ(a->length, 6.0f);
    EXPECT_FLOAT_EQ(a->area, 15.0f);  // 6 m x 2.5 m
    EXPECT_EQ(a->side, 3);
    const espr::EspSurfaceNode* b = a->next->next;
    EXPECT_FLOAT_EQ(b->length, 6.0f);
    EXPECT_EQ(b->side, 7);
    // One reference wall: nothing is split, the ceiling follows the walls.
    auto q = project("other.hse");
    espr::EspConstructionFile& d = q->model.Constructions;
    d.PlanShape = 8;
    d.iWallLayoutCode = 7;
    wall(d, 1, 7, 8)->layoutMatch = 1;
    for (int k = 2; k <= 6; ++k) wall(d, k, 1, 3);
    espr::EspSurfaceNode* ceiling = d.NewCeiling("ceiling", "1", 2, 2, 0, 0, 4, 20, 5, 4, 0.3f);
    d.AppendCeiling(ceiling);
    t.NumberFoundationSurfaces(d, q->model.Geometry);
    int walls = 0;
    for (const espr::EspSurfaceNode* w = d.Walls; w; w = w->next) ++walls;
    EXPECT_EQ(walls, 6);
    EXPECT_EQ(ceiling->ceilingNumber, 7);
}

// ---- plan shape 8: main part and addition ---------------------------------------------

// The first corner (x, y) of each wall of the main zone's ring, in ring order.
std::vector<std::pair<float, float>> ring_corners(const espr::EspModel& m) {
    std::vector<const espr::EspSurfaceNode*> ring;
    for (const espr::EspSurfaceNode* w = m.Constructions.Walls; w; w = w->next)
        if (w->ringPosition > 0) ring.push_back(w);
    std::sort(ring.begin(), ring.end(), [](auto* a, auto* b) { return a->ringPosition < b->ringPosition; });
    std::vector<std::pair<float, float>> v;
    for (const espr::EspSurfaceNode* w : ring) {
        const espr::EspPoint p = m.Geometry.GetVertex(1, m.Geometry.SurfaceVertex(1, w->surface, 1));
        v.emplace_back(p.x, p.y);
    }
    return v;
}

// Areas of the main zone: floor, ceiling, and everything between them (the
// walls with their doors and windows).
struct MainZoneAreas {
    double floor = 0, ceiling = 0, walls = 0;
};
MainZoneAreas main_zone_areas(const espr::EspModel& m) {
    const espr::EspGeometry& g = m.Geometry;
    MainZoneAreas a;
    for (int s = 1; s <= g.SurfaceCounts[0]; ++s) {
        const auto v = espr::SurfaceAreaVector(g, 1, s);
        const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (s == m.Connections.iMainFloorSurface)
            a.floor = v[2];
        else if (s == m.Connections.iMainCeilingSurface)
            a.ceiling = v[2];
        else
            a.walls += n;
    }
    return a;
}

// The translation steps up to the assembled zones, as the export runs them.
void assemble(TestHouse& h, EspProject& p) {
    EspHouseTranslator t;
    ASSERT_TRUE(t.TranslateHouse(h, p));
    t.SetSimulationParameters(p);
    t.PlaceWindowOpenings(p);
    ASSERT_TRUE(t.CheckModel(h, p));
    t.AssembleZones(p);
}

void expect_ring_corners(const espr::EspModel& m, const std::vector<std::pair<float, float>>& corners) {
    const auto got = ring_corners(m);
    ASSERT_EQ(got.size(), corners.size());
    for (std::size_t k = 0; k < corners.size(); ++k) {
        EXPECT_NEAR(got[k].first, corners[k].first, 1e-4) << k;
        EXPECT_NEAR(got[k].second, corners[k].second, 1e-4) << k;
    }
}

// Every zone closed and every connected pair of faces of equal area.
void expect_zones_pass_their_checks(const espr::EspModel& m) {
    for (int z = 1; z <= m.ZoneCount; ++z) {
        const espr::EspZoneCheck c = espr::CheckZone(m.Geometry, z);
        EXPECT_TRUE(c.problems.empty()) << "zone " << z << ": " << c.problems.front();
    }
    const auto faces = espr::CheckConnectedAreas(m.Geometry, m.Connections);
    EXPECT_TRUE(faces.empty()) << faces.front();
}

TEST_F(HouseTest, ShapeEightLayOutsMainPartAndAddition) {
    // An L 14 m x 8 m without a corner 4 m x 3 m: the main part 10 m x 8 m
    // and the addition 4 m x 5 m, walls 2.5 m high, no foundation.  Layout
    // 7 walks south (14), west (8), north (10), east (3), north (4), east
    // (5); the ring is laid from the west wall, so its corners are (0,0),
    // (0,8), (10,8), (10,5), (14,5), (14,0).
    // Floor 14 x 8 - 4 x 3 = 100 m2; walls 2 x (14 + 8) x 2.5 = 110 m2
    // (the windows included); volume 250 m3.
    TestHouse h;
    HousePlan s;
    s.planShape = 8;
    s.additionLayout = 7;
    s.length = 14;
    s.width = 8;
    s.foundationKind = 0;
    build_house(h, s);
    auto p = project();
    assemble(h, *p);
    if (HasFatalFailure()) return;
    const espr::EspModel& m = p->model;
    const espr::EspGeometry& g = m.Geometry;
    EXPECT_EQ(m.Constructions.PlanShape, 8);
    EXPECT_EQ(m.Constructions.iWallLayoutCode, 7);
    EXPECT_EQ(g.iMainFloorShape, 8);
    expect_ring_corners(m, {{0, 0}, {0, 8}, {10, 8}, {10, 5}, {14, 5}, {14, 0}});
    EXPECT_FLOAT_EQ(g.fMainFloorArea, 100.0f);
    const MainZoneAreas a = main_zone_areas(m);
    EXPECT_NEAR(a.floor, -100.0, 1e-3);  // facing down
    EXPECT_NEAR(a.ceiling, 100.0, 1e-3);
    EXPECT_NEAR(a.walls, 110.0, 1e-3);
    const espr::EspZoneCheck zone = espr::CheckZone(g, 1, 250.0);
    EXPECT_TRUE(zone.problems.empty()) << (zone.problems.empty() ? "" : zone.problems.front());
    // The addition is split off at the first east wall (3 m): the wall
    // between main part and addition runs from the free corner to the south
    // wall, 8 - 3 = 5 m (12.5 m2), on both faces; inside the one zone it
    // makes no surface.
    int between = 0;
    for (const espr::EspSurfaceNode* w = m.Constructions.Walls; w; w = w->next) {
        if (w->name != "main_addition" && w->name != "addition_main") continue;
        ++between;
        EXPECT_FLOAT_EQ(w->length, 5.0f);
        EXPECT_FLOAT_EQ(w->area, 12.5f);
        EXPECT_EQ(w->surface, 0);
    }
    EXPECT_EQ(between, 2);
}

TEST_F(HouseTest, ShapeEightHousesOfEveryLayoutPassTheChecks) {
    // Each layout leaves its corner free (notch 4 m x 3 m of a 14 m x 8 m
    // box): 100 m2 of floor and 110 m2 of wall whatever the layout, metric
    // or imperial, with every foundation kind.
    struct Case {
        int layout;
        bool splitSouth;
        int foundation, units, ceiling;
        int storeys = 1;
    };
    const Case cases[] = {
        {5, false, 1, 0, 2}, {6, false, 1, 1, 2}, {7, false, 1, 0, 2}, {8, false, 1, 1, 2}, {7, true, 1, 0, 2},
        {5, false, 0, 1, 2}, {6, false, 2, 0, 2}, {7, false, 3, 1, 2}, {8, false, 4, 0, 2}, {7, true, 2, 1, 2},
        {6, false, 3, 0, 5}, {8, false, 1, 1, 4}, {7, false, 1, 0, 2, 3}, {5, false, 1, 1, 3, 3},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "layout " << k.layout << (k.splitSouth ? " split" : "") << " foundation "
                                          << k.foundation << " units " << k.units << " ceiling " << k.ceiling
                                          << " storey code " << k.storeys);
        TestHouse h;
        h.title = "shape8_" + std::to_string(++n) + ".hse";
        HousePlan s;
        s.planShape = 8;
        s.additionLayout = k.layout;
        s.splitSouth = k.splitSouth;
        s.length = 14;
        s.width = 8;
        s.foundationKind = k.foundation;
        s.ceilingKind = k.ceiling;
        s.storeys = k.storeys;
        build_house(h, s);
        if (k.units) {
            h.units = k.units;
            h.list.ConvertUnits(GetConversionDirection(units::kMetric, k.units));
        }
        const double height = 2.5 * espr::StoreyCountOf(k.storeys, 1);
        {
            auto p = project("mem_" + h.title);
            assemble(h, *p);
            if (HasFatalFailure()) return;
            const espr::EspModel& m = p->model;
            EXPECT_EQ(m.Constructions.iWallLayoutCode, k.layout);
            EXPECT_EQ(m.Geometry.iMainFloorShape, 8);
            EXPECT_NEAR(m.Geometry.fMainFloorArea, 100.0f, 1e-3);
            const MainZoneAreas a = main_zone_areas(m);
            EXPECT_NEAR(a.floor, -100.0, 1e-3);
            EXPECT_NEAR(a.walls, 44 * height, 1e-3);
            expect_zones_pass_their_checks(m);
            // The attic stands on the main zone's walls.
            const int attic = espr::AtticZoneIndex();
            if (attic > 0 && m.Geometry.iVertexCount[static_cast<std::size_t>(attic - 1)] > 0) {
                float top = -1e9f, bottom = 1e9f;
                for (int v = 1; v <= m.Geometry.iVertexCount[0]; ++v) top = std::max(top, m.Geometry.GetVertex(1, v).z);
                for (int v = 1; v <= m.Geometry.iVertexCount[static_cast<std::size_t>(attic - 1)]; ++v)
                    bottom = std::min(bottom, m.Geometry.GetVertex(attic, v).z);
                EXPECT_NEAR(bottom, top, 1e-3);
            }
        }
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty());
        const espr::EspWrittenModelCheck c = espr::CheckWrittenModel(cfg);
        EXPECT_TRUE(c.ok()) << problems_of(c);
    }
}

TEST_F(HouseTest, ShapeEightWallsThatDoNotCloseAreLaidOutAsOneRectangle) {
    // The south wall 1 m too long: the six walls no longer close around a
    // main part and an addition.  They make one rectangle: south and north
    // (15 and 10 + 4) evened out to 14.5 m, west and east (8 and 3 + 5) stay
    // 8 m; the south wall 15 x 14.5/15 = 14.5 m, the north walls 10 and 4 x
    // 14.5/14; floor 14.5 x 8 = 116 m2.
    TestHouse h;
    HousePlan s;
    s.planShape = 8;
    s.additionLayout = 7;
    s.length = 14;
    s.width = 8;
    build_house(h, s);
    h.first<CWallData>(kTypeWall)->m_perimeter = 15;
    {
        auto p = project("open.hse");
        assemble(h, *p);
        if (HasFatalFailure()) return;
        const espr::EspModel& m = p->model;
        EXPECT_FLOAT_EQ(m.Geometry.fMainFloorArea, 116.0f);
        expect_ring_corners(m, {{0, 0}, {0, 8}, {10 * 14.5f / 14, 8}, {14.5f, 8}, {14.5f, 5}, {14.5f, 0}});
        EXPECT_NEAR(main_zone_areas(m).walls, 2 * (14.5 + 8) * 2.5, 1e-3);
        bool noted = false;
        for (const std::string& text : log())
            noted = noted || text.find("laid out as one rectangle 14.50 m by 8.00 m") != std::string::npos;
        EXPECT_TRUE(noted);
        expect_zones_pass_their_checks(m);
    }
    const std::string cfg = export_house(h);
    ASSERT_FALSE(cfg.empty());
    const espr::EspWrittenModelCheck c = espr::CheckWrittenModel(cfg);
    EXPECT_TRUE(c.ok()) << problems_of(c);
}

// ---- the export end to end -------------------------------------------------------------

TEST_F(HouseTest, CrawlSpaceHouseGetsItsZoneAndNoGarage) {
    TestHouse h;
    HousePlan s;
    s.foundationKind = 2;
    build_house(h, s);
    const std::string cfg = export_house(h);
    ASSERT_FALSE(cfg.empty());
    const espr::EspWrittenModelCheck c = espr::CheckWrittenModel(cfg);
    EXPECT_TRUE(c.ok()) << problems_of(c);
    EXPECT_GE(c.zones, 2);
    const std::string text = espr_test::read_file(cfg);
    EXPECT_NE(text.find("crawl_space"), std::string::npos);
    EXPECT_EQ(text.find("garage"), std::string::npos);
}

TEST_F(HouseTest, HousesOfEveryKindPassTheStructuralCheck) {
    struct Case {
        int shape, foundation, storeys, ceiling, units, heating, fuelCell, solar, heatPump, rooms;
    };
    const Case cases[] = {
        {1, 1, 1, 2, 0, 2, 1, 0, 0, 0}, {1, 0, 1, 2, 0, 2, 1, 0, 0, 0}, {1, 2, 1, 2, 0, 2, 1, 0, 0, 0},
        {1, 3, 1, 2, 0, 2, 1, 0, 0, 0}, {1, 4, 1, 2, 0, 2, 1, 0, 0, 0}, {1, 1, 3, 2, 1, 2, 1, 0, 0, 0},
        {8, 1, 1, 2, 0, 1, 1, 0, 2, 0}, {1, 1, 1, 4, 0, 2, 1, 0, 0, 0}, {1, 1, 1, 5, 1, 3, 1, 0, 3, 0},
        {1, 1, 1, 2, 0, 5, 1, 0, 0, 0}, {1, 1, 1, 2, 0, 5, 2, 0, 0, 0}, {1, 1, 1, 2, 0, 5, 3, 0, 0, 0},
        {1, 1, 1, 2, 0, 2, 1, 1, 0, 0}, {1, 1, 1, 2, 0, 2, 1, 2, 0, 0}, {1, 1, 1, 2, 0, 2, 1, 3, 0, 0},
        {1, 1, 1, 2, 0, 2, 1, 4, 0, 0}, {1, 1, 1, 2, 0, 2, 1, 0, 1, 2}, {1, 3, 1, 2, 1, 2, 1, 0, 4, 1},
        {2, 1, 1, 2, 0, 2, 1, 0, 0, 1}, {3, 4, 1, 2, 1, 2, 1, 0, 0, 2}, {8, 2, 3, 2, 0, 2, 1, 0, 0, 3},
        {2, 0, 3, 2, 1, 1, 1, 0, 0, 0}, {3, 2, 1, 2, 0, 5, 2, 0, 0, 0},
    };
    int n = 0;
    // Each house also with floor headers, whose bands must close the main
    // zone under every kind of ceiling and plan.
    for (const bool headers : {false, true})
    for (const Case& k : cases) {
        SCOPED_TRACE(++n);
        TestHouse h;
        h.title = "house" + std::to_string(n) + ".hse";
        HousePlan s;
        s.floorHeaders = headers;
        s.planShape = k.shape;
        s.foundationKind = k.foundation;
        s.storeys = k.storeys;
        s.ceilingKind = k.ceiling;
        s.heatingKind = k.heating;
        s.fuelCellWord = k.fuelCell;
        s.solarSystem = k.solar;
        s.heatPumpKind = k.heatPump;
        s.singleWall = k.shape == 2 || k.shape == 3;  // the L and T are entered by their perimeter
        build_house(h, s);
        for (int r = 0; r < k.rooms; ++r) h.add<CRoomData>(kTypeRoom, 60 + r, 1, ("room " + std::to_string(r)).c_str());
        if (k.units) {
            h.units = k.units;
            h.list.ConvertUnits(GetConversionDirection(units::kMetric, k.units));
        }
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty());
        const espr::EspWrittenModelCheck c = espr::CheckWrittenModel(cfg);
        EXPECT_TRUE(c.ok()) << problems_of(c);
    }
}

// ---- rooms and zone records: a zone each --------------------------------------------------

TEST_F(HouseTest, GroupFootprintByLengthOrByPerimeterAndArea) {
    struct Case {
        int areaMode;
        float a, b, length, width;
    };
    const Case cases[] = {
        {0, 4.0f, 3.0f, 4.0f, 3.0f},               // as entered
        {1, 14.0f, 12.0f, 4.0f, 3.0f},             // x2 - 7x + 12 = (x - 4)(x - 3)
        {1, 10.0f, 12.0f, 3.4641016f, 3.4641016f}, // 2.5^2 < 12: no rectangle, the square of 12 m2
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.a);
        CRoomData r;
        r.m_areaMode = k.areaMode;
        r.m_lengthOrPerimeter = k.a;
        r.m_widthOrArea = k.b;
        float L = 0, W = 0;
        espr::GroupFootprint(r, L, W);
        EXPECT_NEAR(L, k.length, 1e-4);
        EXPECT_NEAR(W, k.width, 1e-4);
    }
}

// A 10 x 8 m house with a basement and three groups: a room that holds the
// envelope, a dining room 4 x 3 x 2.5 m, and a zone record of perimeter 14 m
// and area 12 m2, 2.4 m high, with its own heating.
void add_groups(TestHouse& h) {
    auto& living = h.add<CRoomData>(kTypeRoom, 60, 1, "living");
    living.m_name = "living";
    living.m_roomType = 2;
    auto& dining = h.add<CRoomData>(kTypeRoom, 65, 1, "room two");
    dining.m_name = "dining";
    dining.m_roomType = 3;
    dining.m_lengthOrPerimeter = 4;
    dining.m_widthOrArea = 3;
    dining.m_height = 2.5f;
    auto& office = h.add<CZoneData>(kTypeZone, 70, 1, "office");
    office.m_name = "office";
    office.m_areaMode = 1;
    office.m_lengthOrPerimeter = 14;
    office.m_widthOrArea = 12;
    office.m_height = 2.4f;
    office.m_ownHeating = 1;
}

TEST_F(HouseTest, RoomsAndZonesGetZonesOfTheirOwn) {
    TestHouse h;
    build_house(h, {});
    add_groups(h);
    auto* loads = h.first<CBaseloadData>(kTypeBaseLoads);
    loads->loadEntryMode = 1;
    loads->gainSplit = 0.4f;
    auto p = project();
    EspHouseTranslator t;
    ASSERT_TRUE(t.TranslateHouse(h, *p));
    t.SetSimulationParameters(*p);
    t.PlaceWindowOpenings(*p);
    ASSERT_TRUE(t.CheckModel(h, *p));
    t.AssembleZones(*p);
    espr::EspModel& m = p->model;
    const espr::EspGeometry& g = m.Geometry;
    // The groups first, then the foundation and the attic.
    ASSERT_GT(espr::AtticZoneIndex(), 0);
    EXPECT_EQ(espr::BasementZoneIndex(), 4);
    EXPECT_EQ(espr::AtticZoneIndex(), 5);
    EXPECT_EQ(m.ZoneCount, 5);
    EXPECT_EQ(espr::names().ZoneNames[0], "living");
    EXPECT_EQ(espr::names().ZoneNames[1], "dining");
    EXPECT_EQ(espr::names().ZoneNames[2], "office");
    // The dining room stands 1 m east of the house (x 10 m): corners
    // (11, 0, 0) and (15, 3, 2.5); floor 4 x 3 = 12 m2 facing down; 30 m3.
    EXPECT_EQ(g.SurfaceCounts[1], 6);
    const espr::EspPoint a = g.GetVertex(2, 1), b = g.GetVertex(2, 7);
    EXPECT_FLOAT_EQ(a.x, 11.0f);
    EXPECT_FLOAT_EQ(a.y, 0.0f);
    EXPECT_FLOAT_EQ(b.x, 15.0f);
    EXPECT_FLOAT_EQ(b.y, 3.0f);
    EXPECT_FLOAT_EQ(b.z, 2.5f);
    const auto floor = espr::SurfaceAreaVector(g, 2, 5);
    EXPECT_NEAR(floor[2], -12.0, 1e-4);
    EXPECT_TRUE(espr::CheckZone(g, 2, 30.0).problems.empty());
    const char* walls[] = {"diningRoomW", "diningRoomN", "diningRoomE", "diningRoomS"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(m.Constructions.SurfaceNames[1][static_cast<std::size_t>(k)], walls[k]);
    // The office, 4 x 3 m from its perimeter and area, after a 1 m gap:
    // x from 16 to 20, 28.8 m3.
    EXPECT_FLOAT_EQ(g.GetVertex(3, 1).x, 16.0f);
    EXPECT_FLOAT_EQ(g.GetVertex(3, 3).x, 20.0f);
    EXPECT_TRUE(espr::CheckZone(g, 3, 28.8).problems.empty());
    // The occupants are counted once: the three groups share the main
    // zone's 60 % (20 % each), the basement keeps its 40 %.
    for (int z = 1; z <= 3; ++z)
        EXPECT_FLOAT_EQ(m.Operations.Zones[static_cast<std::size_t>(z - 1)].occupancyShare, 0.2f) << z;
    EXPECT_FLOAT_EQ(m.Operations.Zones[3].occupancyShare, 0.4f);
    // Per-group set-ups: every zone has its function; the office, the first
    // group with heating of its own, took the main-zone controls, and the
    // other groups' zones are controlled as it is.
    const espr::EspControls& k = m.Controls;
    EXPECT_EQ(k.FunctionCount, m.ZoneCount);
    for (int z = 1; z <= 3; ++z) EXPECT_EQ(k.Links[static_cast<std::size_t>(z - 1)], z);
    auto laws = [&](int f) {
        std::vector<int> v;
        const auto& fn = k.Functions[static_cast<std::size_t>(f - 1)];
        for (int d = 0; d < fn.dayTypeCount; ++d)
            for (int q = 0; q < fn.dayTypes[static_cast<std::size_t>(d)].periodCount; ++q)
                v.push_back(fn.dayTypes[static_cast<std::size_t>(d)].periods[static_cast<std::size_t>(q)].law);
        return v;
    };
    EXPECT_EQ(t.ProcessZoneGroups(*p), 3);
    const std::vector<int> main = laws(3);
    ASSERT_FALSE(main.empty());
    EXPECT_EQ(laws(1), main);
    EXPECT_EQ(laws(2), main);
    for (int f : {1, 2}) {
        EXPECT_EQ(k.Functions[static_cast<std::size_t>(f - 1)].dayTypes[0].firstDay, k.Functions[2].dayTypes[0].firstDay);
        EXPECT_EQ(k.Functions[static_cast<std::size_t>(f - 1)].dayTypes[0].lastDay, k.Functions[2].dayTypes[0].lastDay);
    }
}

TEST_F(HouseTest, HousesWithRoomsWriteAModelThatChecks) {
    for (int foundation : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(foundation);
        TestHouse h;
        h.title = "rooms" + std::to_string(foundation) + ".hse";
        HousePlan s;
        s.foundationKind = foundation;
        build_house(h, s);
        add_groups(h);
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty());
        const espr::EspWrittenModelCheck c = espr::CheckWrittenModel(cfg);
        EXPECT_TRUE(c.ok()) << problems_of(c);
        EXPECT_GE(c.zones, 4);  // three groups and the attic at least
        const std::string text = espr_test::read_file(cfg);
        EXPECT_NE(text.find("dining"), std::string::npos);
        EXPECT_NE(text.find("office"), std::string::npos);
    }
}

TEST_F(HouseTest, RoomsBeyondTheModelsZonesAreRefused) {
    // Five rooms, the basement and the attic: seven zones for a model of six.
    TestHouse h;
    build_house(h, {});
    for (int k = 0; k < 5; ++k) h.add<CRoomData>(kTypeRoom, 60 + 5 * k, 1, ("room " + std::to_string(k)).c_str());
    auto p = project();
    EspHouseTranslator t;
    EXPECT_FALSE(t.TranslateHouse(h, *p));
    ASSERT_FALSE(log().empty());
    EXPECT_NE(log().back().find("need 7"), std::string::npos) << log().back();
}

TEST_F(HouseTest, WalkoutGetsItsExposedWallAndSlabFloor) {
    TestHouse h;
    HousePlan s;
    s.foundationKind = 4;
    build_house(h, s);
    h.first<CFoundationData>(kTypeFoundation)->totalWallHeight = 2.4f;
    auto p = project();
    EspHouseTranslator t;
    ASSERT_TRUE(t.TranslateHouse(h, *p));
    t.SetSimulationParameters(*p);
    t.PlaceWindowOpenings(*p);
    t.AssembleZones(*p);
    const espr::EspConstructionFile& c = p->model.Constructions;
    // The walkout's exposed wall takes the place of the ring's 8 m wall: as
    // high as the foundation (2.4 m), as long as it is wide (8 m), 19.2 m2,
    // facing the outside.
    const espr::EspSurfaceNode* bsmt = nullptr;
    int ring = 0;
    for (const espr::EspSurfaceNode* w = c.BasementWalls; w; w = w->next, ++ring)
        if (w->name == "bsmt") bsmt = w;
    ASSERT_NE(bsmt, nullptr);
    EXPECT_EQ(ring, 4);
    EXPECT_FLOAT_EQ(bsmt->height, 2.4f);
    EXPECT_FLOAT_EQ(bsmt->length, 8.0f);
    EXPECT_FLOAT_EQ(bsmt->area, 19.2f);
    EXPECT_EQ(bsmt->use2, "EXTERIOR");
    const int b = espr::BasementZoneIndex();
    ASSERT_GT(b, 0);
    bool found = false;
    for (int k = 0; k < p->model.Geometry.SurfaceCounts[static_cast<std::size_t>(b - 1)]; ++k)
        if (c.SurfaceNames[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(k)] == "bsmt") found = true;
    EXPECT_TRUE(found);
    // Its slab floor, named and coded by the configuration, heads the
    // foundation's floors; the strip floor follows.
    ASSERT_NE(c.ExposedFloors, nullptr);
    EXPECT_EQ(c.ExposedFloors->name, "BCIN");
    EXPECT_EQ(c.ExposedFloors->kind, 6);
    ASSERT_NE(c.ExposedFloors->next, nullptr);
    EXPECT_EQ(c.ExposedFloors->next->kind, 5);
    EXPECT_TRUE(espr::CheckZone(p->model.Geometry, b, -1).problems.empty());
}

TEST_F(HouseTest, TwoHousesInOneProcessWriteWhatEachWritesAlone) {
    auto files = [&](const std::string& cfg) {
        std::map<std::string, std::string> m;
        const fs::path project = fs::path(cfg).parent_path().parent_path();
        for (const auto& e : fs::recursive_directory_iterator(project)) {
            if (!e.is_regular_file() || e.path().extension() == ".log") continue;
            m[fs::relative(e.path(), project).string()] = espr_test::read_file(e.path().string());
        }
        return m;
    };
    HousePlan a;
    HousePlan b;
    b.planShape = 1;
    b.foundationKind = 3;
    b.heatingKind = 1;
    b.heatPumpKind = 2;
    b.length = 12;
    TestHouse first, second, again;
    build_house(first, a);
    build_house(second, b);
    build_house(again, b);
    ASSERT_FALSE(export_house(first).empty());
    const auto afterFirst = files(export_house(second));
    // Alone: a fresh start of the exporter's process-wide state.
    espr::reset_names();
    espr::reset_zone_array();
    espr::EspLocationDatabase::Instance().ResetSelection();
    const auto alone = files(export_house(again));
    EXPECT_EQ(afterFirst, alone);
}

}  // namespace

// ---- the command line on the bundled house -----------------------------------------------

#ifdef RUVOVAR_BIN
namespace {

using program_test::Outcome;

Outcome run_program(const std::string& env, const std::string& args) {
    return program_test::run_program(RUVOVAR_BIN, args, env, 120);
}

class ExportCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        user = fs::absolute(fs::path("espr_work") / (std::string("cli.") + info->name()));
        fs::remove_all(user);
        // An ESP-r 13 installation: its standard databases and the weather
        // file of the house's place, under the names it ships them.
        install = user / "esp-r";
        fs::create_directories(install / "databases");
        fs::create_directories(install / "climate");
        for (const char* db : {"material.db", "multicon.db", "optics.db", "pressc.db1", "profiles.db2.a", "plantc.db1"})
            std::ofstream(install / "databases" / db) << "standard database\n";
        std::ofstream(install / "climate/can_ottawa") << "climate\n";
    }
    std::string args(const std::string& more) const {
        return "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" + user.string() +
               "\" --espr-installation \"" + install.string() + "\" --export-model " + more;
    }
    std::string cfg_folder() const { return (user / "espr/user/Reference/cfg/").string(); }
    fs::path user, install;
};

TEST_F(ExportCommandTest, ReferenceHouseExportsAModelThatChecks) {
    const Outcome o = run_program("", args(""));
    ASSERT_EQ(o.rc, 0) << o.out;
    EXPECT_NE(o.out.find(cfg_folder()), std::string::npos) << o.out;
    const espr::EspWrittenModelCheck c = espr::CheckWrittenModel(cfg_folder() + "Reference.cfg");
    EXPECT_TRUE(c.ok()) << problems_of(c);
    // The installation's databases and weather file were copied in.
    EXPECT_TRUE(c.missingShared.empty()) << c.missingShared.size();
    EXPECT_GE(c.zones, 2);
    const std::string cfg = espr_test::read_file(cfg_folder() + "Reference.cfg");
    for (const char* line : {"*prm  ../../databases/material.db\n", "*mlc  ../../databases/multicon.db\n",
                             "*opt  ../../databases/optics.db\n", "*evn  ../../databases/profiles.db2.a\n",
                             "*clm  ../../climate/can_ottawa\n", "*sps     1     7     1    10     4\n"})
        EXPECT_NE(cfg.find(line), std::string::npos) << line << cfg;
    EXPECT_EQ(cfg.find("*sipv"), std::string::npos);
    // The results definition asks for every exported zone's air temperature
    // (the simulator names it building/<zone>/air_point/temperature).
    {
        std::vector<std::string> patterns;
        std::istringstream xml(espr_test::read_file(cfg_folder() + "input.xml"));
        for (std::string line; std::getline(xml, line);) {
            const std::size_t a = line.find("<summary_variable>"), b = line.find("</summary_variable>");
            if (a != std::string::npos && b != std::string::npos) patterns.push_back(line.substr(a + 18, b - a - 18));
        }
        for (const char* zone : {"main", "basement", "attic"}) {
            const std::string path = std::string("building/") + zone + "/air_point/temperature";
            EXPECT_TRUE(std::any_of(patterns.begin(), patterns.end(),
                                    [&](const std::string& p) { return fnmatch(p.c_str(), path.c_str(), 0) == 0; }))
                << path;
        }
    }
    // The rating run's set points: 21 C in the main zone, 19 C in the basement;
    // both heated all year.  The capacity splits as the design month's loss
    // does: the basement's walls and floor lose 23 % of the house's heat.
    const std::string ctl = espr_test::read_file(user.string() + "/espr/user/Reference/ctl/Reference.ctl");
    EXPECT_NE(ctl.find("0.770 0.000 0.000 0.000 21.000 100.000"), std::string::npos) << ctl;
    EXPECT_NE(ctl.find("0.230 0.000 0.000 0.000 19.000 100.000"), std::string::npos) << ctl;
    // The basement loses heat to the house's normal soil (class 2,
    // 1.275 W/mK) and 8 m water table, as its calculation does.
    const std::string bsm = espr_test::read_file(user.string() + "/espr/user/Reference/bsm/basement.bsm");
    EXPECT_NE(bsm.find("1.27 # soil conductivity\n8.00 # depth of water table\n"), std::string::npos) << bsm;
    // The attic takes no house leakage; the anemometer stands at 10 m.
    const std::string aim = espr_test::read_file(user.string() + "/espr/user/Reference/aim/Reference.aim");
    EXPECT_NE(aim.find("\n3 7 3 2 10.0\n"), std::string::npos) << aim;
    EXPECT_NE(aim.find("\n2  1  2  "), std::string::npos) << aim;
    // Doors and windows give the house's RSI with the house's films: the
    // steel doors' 1.000 less the wall films (0.157), the south windows'
    // 0.630 less the window films (1/7.5 + 1/34.5).
    const std::string zones = user.string() + "/espr/user/Reference/zones/";
    for (const char* door : {"Frontdoor", "Backdoor"})
        EXPECT_NEAR(surface_layer_rsi(zones, "main", door), 1.0 - 0.157, 0.005) << door;
    EXPECT_NEAR(surface_rsi_with_gaps(zones, "main", "Southwindows"), 0.630 - 1 / 7.5 - 1 / 34.5, 0.005);
    // Casual gains: the house's lights, appliances and other base loads
    // (3 + 14 + 3 kWh a day, 833.3 W) and its occupants (2.4 kWh a day,
    // 100 W), 933.3 W between the main zone and the basement as weekly
    // means; the losses of the tank in the basement are not among them (the
    // simulator's hot-water model adds those itself).
    double mean = 0;
    for (const char* zone : {"main", "basement"}) {
        std::istringstream opr(espr_test::read_file(user.string() + "/espr/user/Reference/zones/" + zone + ".opr"));
        bool weekday = false;
        for (std::string line; std::getline(opr, line);) {
            if (line.find("number of Weekday casual gains") != std::string::npos) weekday = true;
            else if (line.find("number of Saturday casual gains") != std::string::npos) weekday = false;
            int type = 0, start = 0, stop = 0;
            float sensible = 0;
            char c1 = 0, c2 = 0, c3 = 0;
            std::istringstream in(line);
            if (weekday && in >> type >> c1 >> start >> c2 >> stop >> c3 >> sensible && c1 == ',')
                mean += sensible * (stop - start) / 24.0;
        }
    }
    EXPECT_NEAR(mean, 933.3, 2.0);
}

// The weather file: the place's own where the installation has it, else
// the installation's listed file whose degree-days and coldest month are
// closest to the house's station (Ottawa, about 4240 degree-days below 18 C
// and a January of -10 C in the house's weather).
TEST_F(ExportCommandTest, WeatherFileIsTheOwnPlacesOrTheClosestInClimate) {
    auto item = [](const std::string& name, const std::string& file, double shift) {
        static const double kOttawa[12] = {-10.2, -8.5, -2.6, 5.6, 12.8, 18.1, 20.8, 19.6, 15.0, 7.9, 1.8, -6.0};
        static const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        std::string s = "*item\n*name\t" + name + "\n*dbfl\t" + file + "\n*help_start\n";
        for (int m = 0; m < 12; ++m)
            s += std::string(" ") + kMonths[m] + "  -20.0 @ 5h00 Sat-01   10.0 @22h00 Thu-20   " +
                 std::to_string(kOttawa[m] + shift) + "\n";
        return s + "*help_end\n";
    };
    for (const char* f : {"marine", "inland", "colder", "testwx"}) std::ofstream(install / "climate" / f) << "climate\n";
    std::ofstream(install / "climate/climatelist")
        << "*CLIMATE_LIST\n" << item("Marine", "marine", 8.0) << item("Inland", "inland", 1.0)
        << item("Colder", "colder", -3.0) << item("ESP-r test weather", "testwx", 0.0)
        << item("Not installed", "absent", 0.0);
    auto clm = [this] {
        const std::string cfg = espr_test::read_file(cfg_folder() + "Reference.cfg");
        const std::size_t at = cfg.find("*clm  ");
        return at == std::string::npos ? std::string() : cfg.substr(at, cfg.find('\n', at) - at);
    };
    ASSERT_EQ(run_program("", args("")).rc, 0);
    EXPECT_EQ(clm(), "*clm  ../../climate/can_ottawa");
    fs::remove(install / "climate/can_ottawa");
    fs::remove_all(user / "espr");
    const Outcome o = run_program("", args(""));
    ASSERT_EQ(o.rc, 0) << o.out;
    EXPECT_EQ(clm(), "*clm  ../../climate/inland");
    const std::string log = espr_test::read_file(cfg_folder() + "Reference.log");
    EXPECT_NE(log.find("Weather file: inland"), std::string::npos) << log;
}

// A house that is cooled takes the weather file of a summer like its
// station's.  Ottawa (station 13, its own place's file taken away): two
// files of one winter (the same degree-days and coldest month), the first
// with July and August 3 K warmer than the second, whose summer is
// Ottawa's: a house not cooled takes the first, a cooled one the second.
TEST_F(ExportCommandTest, ACooledHouseTakesTheFileOfItsSummer) {
    const std::array<double, 12> ottawa = {-10.2, -8.5, -2.6, 5.6, 12.8, 18.1, 20.8, 19.6, 15.0, 7.9, 1.8, -6.0};
    auto item = [](const char* file, std::array<double, 12> t) {
        static const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        std::string s = std::string("*item\n*name ") + file + "\n*dbfl /opt/esp-r/climate/" + file + "\n*help_start\n";
        for (int m = 0; m < 12; ++m)
            s += std::string(" ") + months[m] + " -5.0 @ 8h00 Tue 16 12.2 @14h00 Sun 21 " +
                 std::to_string(t[static_cast<std::size_t>(m)]) + "\n";
        return s + "*help_end\n";
    };
    fs::remove(install / "climate/can_ottawa");
    std::array<double, 12> winter = ottawa;
    winter[6] += 3, winter[7] += 3;
    EXPECT_DOUBLE_EQ(espr::MonthlyDegreeDays(winter), espr::MonthlyDegreeDays(ottawa));
    std::ofstream(install / "climate/climatelist")
        << "*CLIMATE_LIST\n" << item("winter_twin", winter) << item("summer_twin", ottawa) << "*end_list\n";
    for (const char* f : {"winter_twin", "summer_twin"}) std::ofstream(install / "climate" / f) << "climate\n";
    for (const bool cooled : {false, true}) {
        SCOPED_TRACE(cooled ? "cooled" : "not cooled");
        const std::string name = cooled ? "ottawa_cooled" : "ottawa";
        const fs::path answers = user / (name + ".txt"), house = user / (name + ".hdf");
        std::string text = espr_test::read_file(std::string(RUVOVAR_SOURCE_DATA_DIR) + "/wizard/bungalow_basement.txt");
        text.replace(text.find("i 1 1\n"), 6, "i 1 13\n");
        // The general mode (i 26 1) runs the air conditioner, the rating
        // mode's standard conditions leave it out.
        text.replace(text.find("i 16 4\n"), 7, cooled ? "i 16 1\n" : "i 16 4\n");
        text.replace(text.find("i 26 2\n"), 7, "i 26 1\n");
        std::ofstream(answers) << text;
        const Outcome built = run_program("", "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" +
                                                  user.string() + "\" --wizard \"" + answers.string() +
                                                  "\" --save \"" + house.string() + "\"");
        ASSERT_EQ(built.rc, 0) << built.out;
        const Outcome o = run_program("", args("\"" + house.string() + "\""));
        ASSERT_EQ(o.rc, 0) << o.out;
        const std::string cfg =
            espr_test::read_file((user / "espr/user" / name / "cfg" / (name + ".cfg")).string());
        EXPECT_NE(cfg.find(std::string("*clm  ../../climate/") + (cooled ? "summer_twin" : "winter_twin")),
                  std::string::npos)
            << cfg.substr(0, 600);
        EXPECT_EQ(o.out.find("stands for") != std::string::npos, cooled) << o.out;
    }
}

// A house whose rating run gives it the standard heat-recovery ventilator
// (the wizard's slab house) exports that ventilator's test points as the
// calculation ran them, not the record's defaults (125 W): the house
// report's "Test at 0.0C: 34.0 W ... Efficiency at 0.0C: 55.0 % at -25.0C:
// 45.0 %".
TEST_F(ExportCommandTest, RunVentilatorExportedWithItsTestPoints) {
    const std::string house = (user / "two_storey_slab.hdf").string();
    const std::string common = "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" + user.string() + "\" ";
    ASSERT_EQ(run_program("", common + "--wizard \"" + std::string(RUVOVAR_SOURCE_DATA_DIR) +
                                  "/wizard/two_storey_slab.txt\" --save \"" + house + "\"")
                  .rc,
              0);
    const std::string report = (user / "slab.report").string();
    ASSERT_EQ(run_program("", common + "--language en --calculate \"" + house + "\" --report \"" + report + "\"").rc, 0);
    const std::string text = espr_test::read_file(report);
    float t1 = 0, p1 = 0, t2 = 0, p2 = 0, e1 = 0, e2 = 0;
    const std::size_t at = text.find("Test at");
    ASSERT_NE(at, std::string::npos) << text;
    ASSERT_EQ(std::sscanf(text.c_str() + at, "Test at %fC: %f W test at %fC: %f W", &t1, &p1, &t2, &p2), 4);
    const std::size_t eff = text.find("Efficiency at", at);
    ASSERT_NE(eff, std::string::npos);
    ASSERT_EQ(std::sscanf(text.c_str() + eff, "Efficiency at %*fC: %f %% at %*fC: %f", &e1, &e2), 2);
    EXPECT_NE(p1, 125.f);
    ASSERT_EQ(run_program("", args("\"" + house + "\"")).rc, 0);
    std::istringstream vnt(espr_test::read_file((user / "espr/user/two_storey_slab/mvnt/two_storey_slab.vnt").string()));
    std::string line;
    std::getline(vnt, line);
    while (std::getline(vnt, line) && (line.empty() || line[0] == '#')) {}
    EXPECT_EQ(line.rfind("2 #", 0), 0u) << line;  // a heat-recovery ventilator
    std::getline(vnt, line);
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    std::getline(vnt, line);
    ASSERT_EQ(std::sscanf(line.c_str(), "%f %f %f", &a, &b, &c), 3) << line;
    std::getline(vnt, line);
    ASSERT_EQ(std::sscanf(line.c_str(), "%f %f %f", &d, &e, &f), 3) << line;
    EXPECT_NEAR(a, t1, 0.05);
    EXPECT_NEAR(b, e1, 0.05);
    EXPECT_NEAR(c, p1, 0.06);
    EXPECT_NEAR(d, t2, 0.05);
    EXPECT_NEAR(e, e2, 0.05);
    EXPECT_NEAR(f, p2, 0.06);
}

// The house's own volume and its basement's, in its calculation's report.
std::pair<double, double> report_volumes(const std::string& report) {
    const std::string text = espr_test::read_file(report);
    double house = 0, basement = 0;
    const std::size_t h = text.find("house volume");
    if (h != std::string::npos) house = std::atof(text.c_str() + h + 12);
    const std::size_t b = text.find("Basement  volume");
    if (b != std::string::npos) basement = std::atof(text.c_str() + b + 16);
    return {house, basement};
}

// The floor headers (the rim joists between storeys and over the
// foundation) are a band of the main zone's outside walls: the main zone is
// their height taller, so that it and the basement hold the house's volume,
// and each header is a surface of its own area (perimeter x height) with
// layers at the house's effective RSI of it less the two wall films (0.12 +
// 0.037).  OldBrick's report: "MWhdr-02 ... 0.24 m x 15.68 m, 3.68 m2, RSI
// 6.672" on the main walls, and the header over its basement,
// 0.24 m x 19.34 m, 4.54 m2, RSI 0.532 (its code made from the brick
// wall's); the house 368.8 m3 with a basement
// of 116.87 m3.  The reference house has no headers.
TEST_F(ExportCommandTest, FloorHeadersMakeTheMainZoneTheHousesHeight) {
    for (const char* house : {"OldBrick.Hdf", "Reference.hdf"}) {
        SCOPED_TRACE(house);
        const fs::path path = fs::path(RUVOVAR_TEST_DATA) / house;
        ASSERT_TRUE(fs::exists(path));
        const std::string stem = fs::path(house).stem().string();
        const std::string report = (user / (stem + ".report")).string();
        ASSERT_EQ(run_program("", "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" + user.string() +
                                      "\" --language en --calculate \"" + path.string() + "\" --report \"" + report +
                                      "\"")
                      .rc,
                  0);
        const auto [houseVolume, basementVolume] = report_volumes(report);
        ASSERT_GT(houseVolume, 100);
        ASSERT_GT(basementVolume, 50);
        const Outcome o = run_program("", args("\"" + path.string() + "\""));
        ASSERT_EQ(o.rc, 0) << o.out;
        const std::string zones = (user / "espr/user" / stem / "zones").string() + "/";
        const WrittenZone main = read_zone(zones + "main.geo");
        ASSERT_FALSE(main.surfaces.empty());
        EXPECT_NEAR(main.volume(), houseVolume - basementVolume, 0.01 * (houseVolume - basementVolume));
        EXPECT_NEAR(main.volume() + read_zone(zones + "basement.geo").volume(), houseVolume, 0.01 * houseVolume);
        if (stem != "OldBrick") continue;
        EXPECT_NEAR(houseVolume, 368.8, 0.05);
        // The two headers' bands, all round the ring of walls.
        auto band_area = [&](const std::string& prefix) {
            double a = 0;
            int n = 0;
            for (std::size_t s = 0; s < main.names.size(); ++s)
                if (main.names[s].rfind(prefix, 0) == 0) a += main.area(s), ++n;
            EXPECT_GE(n, 3) << prefix;
            return a;
        };
        EXPECT_NEAR(band_area("MWhdr-02"), 3.68, 0.02);
        // The header over the basement bears the builder's name, "BWhdr01".
        EXPECT_NEAR(band_area("BWhdr01"), 4.54, 0.02);
        for (const auto& [name, rsi] : {std::pair<const char*, double>{"MWhdr-02", 6.672}, {"BWhdr01", 0.532}}) {
            EXPECT_NEAR(surface_rsi_with_gaps(zones, "main", name), rsi - 0.157, 0.01) << name;
        }
    }
}

// A dwelling that shares walls with its neighbours: the part of its main
// zone's ring its walls do not cover is an adiabatic partition (RSI 0.33,
// the rooms' partition construction), on the side walls it shares (those
// its windows and doors do not face) and nowhere else: what those walls do
// not hold stays outside wall.  Wall areas are taken gross (the extent of
// each outline, openings included), the header bands (under 0.5 m) apart;
// a band over the partition is partition (one surface with it: the
// partition rises through every storey and band as one), over an outside
// wall outside; a header band all round the ring is outside wall over both.
//
// OldBrick, semi-detached, its front south: two wall records (one a
// storey, 2.46 m high) of 15.68 m exposed perimeter each, a ring of
// 29.12 m (west 9.78 m, north 4.78 m).  Its windows face west, north and
// south (1.0 m x 1.2 m, one of each a storey), its two doors stand on the
// west wall: the partition is the house's 2 x 13.44 m, the east wall and
// the 3.66 m a storey it cannot hold on the back (north) wall from their
// corner, 2 x 13.44 x 2.46 = 66.12 m2; outside the house's 2 x 15.68 x
// 2.46 = 77.15 m2: west 48.12 m2, south 2 x 4.78 x 2.46 = 23.52 m2, north
// 2 x 1.12 x 2.46 = 5.51 m2 (its window within it).
// The wizard's row house, a middle unit 6 m wide and 10 m deep: 4.78 m
// along its south front, 8.78 m deep, one storey 2.46 m high, 7.12 m
// exposed of its 27.12 m ring; one window south, one north, two doors.
// The partitions are the west and east walls and 1.22 m at each end of the
// back (north) wall, 20 x 2.46 = 49.20 m2; outside the house's 7.12 x 2.46
// = 17.52 m2, the front 4.78 x 2.46 = 11.76 m2 and the back 2.34 x 2.46 =
// 5.76 m2.  The doors go to the south wall.
TEST_F(ExportCommandTest, PartyWallStandsWhereTheHouseHasNoOpenings) {
    const std::string common = "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" + user.string() + "\" ";
    const std::string row = (user / "row_house_crawl.hdf").string();
    ASSERT_EQ(run_program("", common + "--wizard \"" + std::string(RUVOVAR_SOURCE_DATA_DIR) +
                                  "/wizard/row_house_crawl.txt\" --save \"" + row + "\"")
                  .rc,
              0);
    struct Case {
        std::string path;
        const char* stem;
        double outside, partition;
        double facing[4];  // outside wall area facing west, north, east, south
        int windows, doors;
        int storeys;  // of 2.46 m, each with its partition
    } cases[] = {
        {(fs::path(RUVOVAR_TEST_DATA) / "OldBrick.Hdf").string(), "OldBrick", 77.15, 66.12,
         {48.12, 5.51, 0, 23.52}, 6, 2, 2},
        {row, "row_house_crawl", 17.52, 49.20, {0, 5.76, 0, 11.76}, 2, 2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stem);
        const Outcome o = run_program("", args("\"" + k.path + "\""));
        ASSERT_EQ(o.rc, 0) << o.out;
        const std::string zones = (user / "espr/user" / k.stem / "zones").string() + "/";
        const WrittenZone main = read_zone(zones + "main.geo");
        ASSERT_FALSE(main.surfaces.empty());
        const std::size_t n = main.surfaces.size();
        // Per surface: optics, position, construction and the other side.
        std::vector<std::string> optics(n), position(n), construction(n), other(n);
        std::istringstream geo(espr_test::read_file(zones + "main.geo"));
        for (std::string line; std::getline(geo, line);) {
            std::istringstream in(line);
            std::size_t s = 0;
            char comma = 0;
            std::string name, op, pos, con, oth;
            if (in >> s >> comma >> name >> op >> pos >> con >> oth && comma == ',' && s >= 1 && s <= n) {
                optics[s - 1] = op, position[s - 1] = pos, construction[s - 1] = con, other[s - 1] = oth;
            }
        }
        struct Box {
            double lo[3], hi[3];
            double height() const { return hi[2] - lo[2]; }
            double width() const { return std::hypot(hi[0] - lo[0], hi[1] - lo[1]); }
        };
        std::vector<Box> box(n);
        for (std::size_t s = 0; s < n; ++s) {
            Box b{{1e9, 1e9, 1e9}, {-1e9, -1e9, -1e9}};
            for (int v : main.surfaces[s])
                for (std::size_t c = 0; c < 3; ++c) {
                    b.lo[c] = std::min(b.lo[c], main.vertices[static_cast<std::size_t>(v - 1)][c]);
                    b.hi[c] = std::max(b.hi[c], main.vertices[static_cast<std::size_t>(v - 1)][c]);
                }
            box[s] = b;
        }
        // The way a vertical surface faces, by its outward normal: 0 west,
        // 1 north, 2 east, 3 south.
        auto facing = [&](std::size_t s) {
            const auto a = main.area_vector(s);
            if (std::fabs(a[0]) > std::fabs(a[1])) return a[0] < 0 ? 0 : 2;
            return a[1] > 0 ? 1 : 3;
        };
        // The surface whose outline holds s as a hole.
        auto holder = [&](std::size_t s) {
            for (std::size_t t = 0; t < n; ++t) {
                if (t == s || main.surfaces[t].size() <= main.surfaces[s].size()) continue;
                bool all = true;
                for (int v : main.surfaces[s])
                    if (std::find(main.surfaces[t].begin(), main.surfaces[t].end(), v) == main.surfaces[t].end())
                        all = false;
                if (all) return t;
            }
            return n;
        };
        double outside = 0, partition = 0, glazing = 0, byFacing[4] = {0, 0, 0, 0};
        int partitions = 0, windows = 0, doors = 0;
        // The storeys' floor and top: the outside walls of a storey's
        // height (the bands over them apart).
        double floorZ = 1e9, storeysTop = -1e9;
        for (std::size_t s = 0; s < n; ++s)
            if (position[s] == "VERT" && other[s] == "EXTERIOR" && construction[s] != "ext_door" &&
                optics[s] != "TRAN" && box[s].height() >= 0.5)
                floorZ = std::min(floorZ, box[s].lo[2]), storeysTop = std::max(storeysTop, box[s].hi[2]);
        // Each band's surfaces by their foot: a band with no partition in it
        // goes all round the ring.
        std::map<long, bool> bandHasPartition;
        for (std::size_t s = 0; s < n; ++s)
            if (position[s] == "VERT" && box[s].height() < 0.5)
                bandHasPartition[std::lround(box[s].lo[2] * 1000)] |= other[s] == "ADIABATIC";
        for (std::size_t s = 0; s < n; ++s) {
            const bool window = optics[s] == "TRAN", door = construction[s] == "ext_door";
            if (other[s] == "ADIABATIC") {
                ++partitions;
                EXPECT_NEAR(surface_rsi_with_gaps(zones, "main", main.names[s]), 0.33 - 0.157, 0.005) << main.names[s];
            }
            if (window || door) {
                // On an outside wall facing the window's own way (its name's
                // first letter), never on the partition.
                window ? ++windows : ++doors;
                EXPECT_EQ(other[s], "EXTERIOR") << main.names[s];
                std::size_t wall = holder(s);
                if (wall < n && construction[wall] == "ext_door") wall = holder(wall);
                ASSERT_LT(wall, n) << main.names[s];
                EXPECT_EQ(other[wall], "EXTERIOR") << main.names[s] << " in " << main.names[wall];
                if (window) {
                    glazing += main.area(s);
                    const int expected = std::string("WNES").find(main.names[s][0]);
                    EXPECT_EQ(facing(s), expected) << main.names[s];
                }
                continue;
            }
            if (position[s] != "VERT") continue;
            if (box[s].height() < 0.5) {
                // A header band: as the ring surface under it, or outside
                // wall all round.
                const bool allRound = !bandHasPartition[std::lround(box[s].lo[2] * 1000)];
                for (std::size_t t = 0; t < n; ++t)
                    if (position[t] == "VERT" && box[t].height() >= 0.5 && std::fabs(box[t].hi[2] - box[s].lo[2]) < 1e-3 &&
                        std::fabs(box[t].lo[0] - box[s].lo[0]) < 1e-3 && std::fabs(box[t].hi[0] - box[s].hi[0]) < 1e-3 &&
                        std::fabs(box[t].lo[1] - box[s].lo[1]) < 1e-3 && std::fabs(box[t].hi[1] - box[s].hi[1]) < 1e-3)
                        EXPECT_EQ(other[s], allRound ? std::string("EXTERIOR") : other[t])
                            << main.names[s] << " over " << main.names[t];
                continue;
            }
            if (other[s] == "EXTERIOR") {
                const double a = box[s].width() * box[s].height();
                outside += a;
                byFacing[facing(s)] += a;
            } else if (other[s] == "ADIABATIC") {
                // The partition of the storeys (the bands it rises through
                // apart).
                partition += box[s].width() * (std::min(box[s].hi[2], storeysTop) - box[s].lo[2]);
            }
        }
        EXPECT_EQ(windows, k.windows);
        EXPECT_EQ(doors, k.doors);
        EXPECT_NEAR(glazing, 1.2 * k.windows, 0.01);
        EXPECT_NEAR(outside, k.outside, 0.01 * k.outside);
        EXPECT_NEAR(partition, k.partition, 0.01 * k.partition);
        for (int f = 0; f < 4; ++f) EXPECT_NEAR(byFacing[f], k.facing[f], 0.02 + 0.005 * k.facing[f]) << "facing " << f;
        EXPECT_GT(partitions, 0);
        EXPECT_NEAR(storeysTop - floorZ, 2.46 * k.storeys, 0.005);
        std::vector<std::pair<double, double>> storeys;
        for (int j = 0; j < k.storeys; ++j) storeys.push_back({floorZ + 2.46 * j, floorZ + 2.46 * (j + 1)});
        EXPECT_TRUE(espr_test::storeys_without_partition(main, storeys).empty());
        const espr::EspWrittenModelCheck c =
            espr::CheckWrittenModel((user / "espr/user" / k.stem / "cfg" / (std::string(k.stem) + ".cfg")).string());
        EXPECT_TRUE(c.ok()) << problems_of(c);
    }
}

// Every bundled house exports, and the model it writes holds to what the
// simulator needs to load it: surface names of at most 12 characters,
// unique in their zone; at least one layer per surface; save level 4 and no
// set tag it does not take; control days 1 to 365; an anemometer height.
TEST_F(ExportCommandTest, EveryBundledHouseExportsAModelTheSimulatorLoads) {
    for (const char* house : {"Reference.hse", "Reference.hdf", "ReferenceUpgraded.hdf", "TwoUnit.hse", "Crawl1v.Hdf",
                              "House1.Hdf", "OldBrick.Hdf", "QuickUpgrade.hdf", "RptTest.Hdf"}) {
        SCOPED_TRACE(house);
        const fs::path path = fs::path(RUVOVAR_TEST_DATA) / house;
        if (!fs::exists(path)) continue;  // the wizard houses are built with the whole data folder
        const Outcome o = run_program("", args("\"" + path.string() + "\""));
        ASSERT_EQ(o.rc, 0) << o.out;
        const std::string stem = fs::path(house).stem().string();
        const std::string cfg = (user / "espr/user" / stem / "cfg" / (stem + ".cfg")).string();
        const espr::EspWrittenModelCheck c = espr::CheckWrittenModel(cfg);
        EXPECT_TRUE(c.ok()) << problems_of(c);
        // What the model's assembly found is printed with the written model;
        // no construction of a bundled house needs a stand-in material.
        EXPECT_EQ(o.out.find("could not be generated"), std::string::npos) << o.out;
        if (stem == "OldBrick") EXPECT_NE(o.out.find("adjoining dwelling"), std::string::npos) << o.out;
        // RptTest's exposed floor over its garage (18.30 m2, RSI 2.17) is a
        // surface of the main zone, its layers the RSI less the films the
        // simulator adds (0.16 + 0.037), and the model holds the house.
        if (stem == "RptTest") {
            const std::string zones = (user / "espr/user" / stem / "zones").string() + "/";
            const espr_test::WrittenZone z = espr_test::read_zone(zones + "main.geo");
            const auto e = std::find(z.names.begin(), z.names.end(), "EXPFloor-01");
            ASSERT_NE(e, z.names.end());
            EXPECT_NEAR(z.area(static_cast<std::size_t>(e - z.names.begin())), 18.30, 0.05);
            EXPECT_NEAR(espr_test::surface_rsi_with_gaps(zones, "main", "EXPFloor-01"), 2.17 - 0.197, 0.03);
            EXPECT_EQ(o.out.find("does not hold what the house has"), std::string::npos) << o.out;
        }
    }
}

// The words of at least four ASCII letters of a text, in lower case; a
// word touching a non-ASCII letter (a byte of a UTF-8 letter) is no English
// word.
std::set<std::string> ascii_words(const std::string& text) {
    static const std::regex kWord("[A-Za-z\x80-\xff]+");
    std::set<std::string> out;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), kWord); m != std::sregex_iterator(); ++m) {
        std::string w = m->str();
        if (w.size() < 4 || std::any_of(w.begin(), w.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            continue;
        for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.insert(w);
    }
    return out;
}

// The findings the export prints come in the language asked for: OldBrick's
// partition notes (its 15.68 m of walls on a 29.12 m ring; on each storey
// the 9.78 m east wall, the side wall it shares, and the 3.66 m of the
// 13.44 m it cannot hold on the north wall, the back wall), word for
// word in English as before and in French with no English word of the
// exporter's texts; a refused option value of the exporter likewise.
TEST_F(ExportCommandTest, FindingsArePrintedInTheLanguageAskedFor) {
    const std::string oldBrick = "\"" + (fs::path(RUVOVAR_TEST_DATA) / "OldBrick.Hdf").string() + "\"";
    struct Case {
        const char* language;
        std::string more;
        int rc;
        std::vector<std::string> lines;
    } cases[] = {
        {"en", oldBrick, 0,
         {"ruvovar: Note: The house's walls cover 15.68 m of the main zone's 29.12 m ring; the rest is a partition to "
          "the adjoining dwelling (adiabatic).",
          "ruvovar: Note: The partition to the adjoining dwelling on storey 1: 3.66 m of the north wall, 9.78 m of "
          "the east wall.",
          "ruvovar: Note: The partition to the adjoining dwelling on storey 2: 3.66 m of the north wall, 9.78 m of "
          "the east wall."}},
        {"fr", oldBrick, 0,
         {"ruvovar: Remarque\u00a0: les murs de la maison couvrent 15,68 m des 29,12 m de l'anneau de la zone "
          "principale\u00a0; le reste est un mur mitoyen vers le logement voisin (adiabatique).",
          "ruvovar: Remarque\u00a0: le mur mitoyen vers le logement voisin à l'étage 1\u00a0: 3,66 m du mur nord, "
          "9,78 m du mur est.",
          "ruvovar: Remarque\u00a0: le mur mitoyen vers le logement voisin à l'étage 2\u00a0: 3,66 m du mur nord, "
          "9,78 m du mur est."}},
        {"en", oldBrick + " --run --time-limit 0", 2,
         {"ruvovar: --time-limit: the time limit must be a number of seconds above 0 and at most a week, not '0'"}},
        {"fr", oldBrick + " --run --time-limit 0", 2,
         {"ruvovar: --time-limit\u00a0: la limite de temps doit être un nombre de secondes supérieur à 0 et d'au plus "
          "une semaine, et non «\u00a00\u00a0»"}},
    };
    // The English words of the exporter's texts that its French texts do not use.
    std::set<std::string> english, french;
    for (const auto& [id, t] : espr_test::resource_texts("espr.fr.txt"))
        for (const std::string& w : ascii_words(t)) french.insert(w);
    for (const auto& [id, t] : espr_test::resource_texts("espr.en.txt"))
        for (const std::string& w : ascii_words(t))
            if (!french.count(w)) english.insert(w);
    for (const char* w : {"partition", "adjoining", "dwelling", "storey", "north", "wall", "seconds"})
        ASSERT_TRUE(english.count(w)) << w;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.more);
        fs::remove_all(user / "espr");
        const Outcome o = run_program("", args(c.more).insert(0, std::string("--language ") + c.language + " "));
        EXPECT_EQ(o.rc, c.rc) << o.out;
        std::vector<std::string> got;
        std::istringstream in(o.out);
        for (std::string line; std::getline(in, line);)
            if (line.find("Note") != std::string::npos || line.find("Remarque") != std::string::npos ||
                line.find("--time-limit") != std::string::npos)
                got.push_back(line);
        EXPECT_EQ(got, c.lines) << o.out;
        if (std::string(c.language) != "fr") continue;
        for (std::string line : got) {
            // The option's name is no word of the language.
            if (const std::size_t at = line.find("--time-limit"); at != std::string::npos) line.erase(at, 12);
            for (const std::string& w : ascii_words(line)) EXPECT_FALSE(english.count(w)) << w << " in " << line;
        }
    }
}

// The check of the written files finds each fault the simulator stops at.
TEST_F(ExportCommandTest, TheWrittenModelCheckFindsWhatTheSimulatorRefuses) {
    ASSERT_EQ(run_program("", args("")).rc, 0);
    const std::string folder = user.string() + "/espr/user/Reference/";
    const std::string cfgPath = cfg_folder() + "Reference.cfg";
    auto replaced = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string text = espr_test::read_file(path);
        const std::size_t at = text.find(from);
        if (at == std::string::npos) return false;
        text.replace(at, from.size(), to);
        std::ofstream(path, std::ios::binary) << text;
        return true;
    };
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* problem;
    } cases[] = {
        {"cfg/Reference.cfg", "*selr", "*sipv silent\n*selr", "the tag *sipv"},
        {"cfg/Reference.cfg", "10     4\n", "10     5\n", "save level"},
        {"zones/main.con", "main_west1  ", "main_westwall1", "more than 12"},
        {"zones/main.con", "main_north1 ", "main_west1  ", "another surface"},
        {"zones/attic.con", "     2,     0  #  1", "     0,     0  #  1", "0 layers"},
        {"ctl/Reference.ctl", "1  365  # valid", "1  0  # valid", "to day 0"},
        {"aim/Reference.aim", "3 7 3 2 10.0", "3 7 3 2 0.0", "anemometer"},
        {"zones/main.htc", "  # surfaces", "0  # surfaces", "in ../zones/main.htc"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.problem);
        const std::string path = folder + k.file;
        const std::string good = espr_test::read_file(path);
        ASSERT_TRUE(replaced(path, k.from, k.to));
        const espr::EspWrittenModelCheck c = espr::CheckWrittenModel(cfgPath);
        EXPECT_NE(problems_of(c).find(k.problem), std::string::npos) << problems_of(c);
        std::ofstream(path, std::ios::binary) << good;
    }
    EXPECT_TRUE(espr::CheckWrittenModel(cfgPath).ok());
}

TEST_F(ExportCommandTest, RunThroughTheStandInSimulator) {
    const std::string bps = std::string(" --run --time-limit 60 --bps \"") + FAKE_BPS + "\"";
    const Outcome ok = run_program("FAKE_BPS_STRICT=1", args(bps));
    EXPECT_EQ(ok.rc, 0) << ok.out;
    EXPECT_NE(ok.out.find("Simulation status: 0"), std::string::npos) << ok.out;
    EXPECT_NE(ok.out.find("Results in " + cfg_folder()), std::string::npos) << ok.out;
    EXPECT_FALSE(espr_test::read_file(cfg_folder() + "Reference_def.res").empty());
    // A stand-in that ends with 0 without its "saved" line or results file.
    const Outcome quiet = run_program("FAKE_BPS_STRICT=1 FAKE_BPS_MODE=nosave", args(bps));
    EXPECT_EQ(quiet.rc, 1) << quiet.out;
    EXPECT_NE(quiet.out.find("Simulation status: failed"), std::string::npos) << quiet.out;
    // The run's failure is said once.
    const std::string said = "ended without saving its results";
    const std::size_t first = quiet.out.find(said);
    ASSERT_NE(first, std::string::npos) << quiet.out;
    EXPECT_EQ(quiet.out.find(said, first + 1), std::string::npos) << quiet.out;
    // A simulator ending with an error code: the reason is printed, in
    // either language, naming the program run (never a diagnostic only).
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        const Outcome failed =
            run_program("FAKE_BPS_STRICT=1 FAKE_BPS_MODE=exit3", std::string("--language ") + language + " " + args(bps));
        EXPECT_EQ(failed.rc, 1) << failed.out;
        EXPECT_NE(failed.out.find(std::string(FAKE_BPS) + (language[0] == 'e' ? " ended with code 3" : " s'est terminé avec le code 3")),
                  std::string::npos)
            << failed.out;
        EXPECT_EQ(failed.out.find("bps.exe"), std::string::npos) << failed.out;
    }
    // A model the simulator cannot read (its climate file gone) fails too.
    fs::remove(user / "espr/user/climate/can_ottawa");
    fs::remove(install / "climate/can_ottawa");
    const Outcome noClimate = run_program("FAKE_BPS_STRICT=1", args(bps));
    EXPECT_EQ(noClimate.rc, 1) << noClimate.out;
}

// `--run --bps <installation>/bin/bps` with no installation given: the
// simulator's own installation supplies the databases and the weather; a
// simulator in no installation is not started, and the missing databases
// are named.
TEST_F(ExportCommandTest, RunFindsTheInstallationOfTheSimulator) {
    fs::create_directories(install / "bin");
    fs::copy_file(FAKE_BPS, install / "bin/bps");
    const std::string plain = "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" + user.string() +
                              "\" --export-model  --run --time-limit 60 --bps ";
    const Outcome ok = run_program("FAKE_BPS_STRICT=1", plain + "\"" + (install / "bin/bps").string() + "\"");
    EXPECT_EQ(ok.rc, 0) << ok.out;
    EXPECT_NE(ok.out.find("Simulation status: 0"), std::string::npos) << ok.out;
    EXPECT_TRUE(fs::is_regular_file(user / "espr/user/databases/material.db"));
    EXPECT_TRUE(fs::is_regular_file(user / "espr/user/climate/can_ottawa"));
    fs::remove_all(user / "espr");
    const Outcome none = run_program("FAKE_BPS_STRICT=1", plain + "\"" + FAKE_BPS + "\"");
    EXPECT_EQ(none.rc, 1) << none.out;
    EXPECT_NE(none.out.find("ESP-r databases are missing"), std::string::npos) << none.out;
    EXPECT_NE(none.out.find("has no material.db"), std::string::npos) << none.out;
    EXPECT_FALSE(fs::exists(cfg_folder() + "fake_bps.args"));
}

// `--run --espr-installation DIR` without --bps starts the installation's
// own simulator (DIR/bin/bps); one that has none is a usage error naming
// where it was looked for.
TEST_F(ExportCommandTest, RunTakesTheSimulatorOfTheInstallationGiven) {
    const Outcome none = run_program("", args("--run --time-limit 60"));
    EXPECT_EQ(none.rc, 2) << none.out;
    EXPECT_NE(none.out.find("--espr-installation " + install.string() + ": its simulator " +
                            (install / "bin/bps").string() + " cannot be started"),
              std::string::npos)
        << none.out;
    EXPECT_FALSE(fs::exists(cfg_folder()));
    fs::create_directories(install / "bin");
    fs::copy_file(FAKE_BPS, install / "bin/bps");
    const Outcome ok = run_program("FAKE_BPS_STRICT=1", args("--run --time-limit 60"));
    EXPECT_EQ(ok.rc, 0) << ok.out;
    EXPECT_NE(ok.out.find("Simulation status: 0"), std::string::npos) << ok.out;
    EXPECT_TRUE(fs::exists(cfg_folder() + "fake_bps.args"));
}

// Houses the wizard makes, across its answers (every front orientation,
// plan shapes 0-6, one, two and three storeys, every foundation, furnaces,
// baseboards, heat pumps, oil and wood, old and new, stations across Canada
// and abroad), export models whose written files hold what the simulator
// needs: every window (none left out, transparent surfaces there), one
// rotation for every zone (45 degrees for a diagonal front), an HVAC file
// declaring the blocks it holds with a heat pump's block for a heat pump,
// capacity fractions of at most 1 reaching the whole capacity, foundation files inside the
// simulator's ranges, outside connections naming no other zone, and the
// weather of the station's place or of a stand-in close by.
TEST_F(ExportCommandTest, WizardHousesExportWholeModels) {
    // The installation's climate list: Vancouver's own means, an English
    // file of Victoria's very means, Miami's.
    auto item = [](const char* file, const std::array<double, 12>& t) {
        static const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        std::string s = std::string("*item\n*name ") + file + "\n*dbfl /opt/esp-r/climate/" + file + "\n*help_start\n";
        for (int m = 0; m < 12; ++m) s += std::string(" ") + months[m] + " -5.0 @ 8h00 Tue 16 12.2 @14h00 Sun 21 " +
                                          std::to_string(t[static_cast<std::size_t>(m)]) + "\n";
        return s + "*help_end\n";
    };
    std::ofstream(install / "climate/climatelist")
        << "*CLIMATE_LIST\n"
        << item("CAN_BC_Vancouver_CWEC", {3.2, 5.1, 6.1, 8.7, 11.8, 15.1, 17.0, 17.1, 13.8, 9.8, 5.3, 3.6})
        << item("GBR_Hemsby", {4.4, 5.0, 6.6, 8.8, 12.1, 15.3, 17.0, 16.6, 14.1, 10.2, 6.1, 4.9})
        << item("USA_FL_Miami_iwec", {19.4, 20.9, 21.6, 24.1, 26.4, 27.7, 28.1, 28.0, 27.5, 26.3, 23.6, 20.3})
        << "*end_list\n";
    for (const char* f : {"CAN_BC_Vancouver_CWEC", "GBR_Hemsby", "USA_FL_Miami_iwec"})
        std::ofstream(install / "climate" / f) << "climate\n";
    struct Heating {
        int fuel, system;
        bool heatPump;
    };
    const Heating heatings[] = {{2, 3, false}, {1, 1, false}, {1, 5, true}, {1, 7, true}, {3, 2, false}, {5, 1, false}};
    // Stations: Ottawa, Victoria, Winnipeg, Whitehorse, Yellowknife, Miami, Toronto.
    const int stations[] = {13, 4, 11, 28, 30, 33, 16};
    const int storeys[] = {1, 4, 7};
    std::mt19937 random(1207);
    for (int k = 0; k < 20; ++k) {
        const int orientation = k % 8 + 1, shape = k % 7, foundation = k % 10 + 1, storey = storeys[k % 3];
        const Heating heating = heatings[k % 6];
        const int station = stations[k % 7];
        const int year = std::uniform_int_distribution<int>(1925, 2015)(random);
        const std::string name = "wizard" + std::to_string(k);
        SCOPED_TRACE(name + ": orientation " + std::to_string(orientation) + ", shape " + std::to_string(shape) +
                     ", storeys " + std::to_string(storey) + ", foundation " + std::to_string(foundation) +
                     ", heating " + std::to_string(heating.fuel) + "/" + std::to_string(heating.system) +
                     ", station " + std::to_string(station) + ", " + std::to_string(year));
        const fs::path answers = user / (name + ".txt"), house = user / (name + ".hdf");
        fs::create_directories(user);
        {
            std::ofstream a(answers);
            a << "library " << (storey == 1 ? "Bungalow" : "Two-storey") << "|" << year << "\n";
            const int values[][2] = {{1, station}, {2, orientation}, {3, 3}, {4, 1}, {5, storey}, {6, shape},
                                     {7, 1}, {8, foundation}, {9, 1}, {10, 2}, {11, heating.fuel},
                                     {12, heating.system}, {13, 2}, {14, 2}, {16, 4}, {17, 1}, {22, 2},
                                     {23, year}, {24, 1}, {25, 2}, {26, 2}};
            for (const auto& v : values) a << "i " << v[0] << " " << v[1] << "\n";
            a << "r 1 12\nr 2 9\n";
        }
        const Outcome built = run_program("", "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" +
                                                  user.string() + "\" --wizard \"" + answers.string() +
                                                  "\" --save \"" + house.string() + "\"");
        ASSERT_EQ(built.rc, 0) << built.out;
        const Outcome o = run_program("", args("\"" + house.string() + "\""));
        ASSERT_EQ(o.rc, 0) << o.out;
        EXPECT_EQ(o.out.find("left out"), std::string::npos) << o.out;
        const fs::path folder = user / "espr/user" / name;
        const std::string cfgText = espr_test::read_file((folder / "cfg" / (name + ".cfg")).string());
        const espr::EspWrittenModelCheck check = espr::CheckWrittenModel((folder / "cfg" / (name + ".cfg")).string());
        EXPECT_TRUE(check.ok()) << problems_of(check);
        // Every zone turns alike; the windows are there.
        int transparent = 0;
        for (const auto& e : fs::directory_iterator(folder / "zones")) {
            if (e.path().extension() != ".geo") continue;
            std::istringstream geo(espr_test::read_file(e.path().string()));
            std::string line;
            float rotation = -1;
            while (std::getline(geo, line)) {
                if (line.find("# vertices, surfaces, rotation angle") != std::string::npos) {
                    int nv = 0, ns = 0;
                    std::istringstream(line) >> nv >> ns >> rotation;
                }
                if (line.find(" TRAN ") != std::string::npos) ++transparent;
            }
            EXPECT_FLOAT_EQ(rotation, orientation % 2 == 0 ? 45.0f : 0.0f) << e.path();
        }
        EXPECT_GT(transparent, 0);
        // The HVAC file declares its blocks; a heat pump is in it.
        const std::string hvac = espr_test::read_file((folder / "hvac" / (name + ".hvac")).string());
        std::istringstream hv(hvac);
        int declared = 0;
        hv >> declared;
        // (The wizard's ground-source heat pump cools too: a third block.)
        const bool cools = hvac.find("***HP_H_C***") != std::string::npos;
        EXPECT_EQ(declared, (heating.heatPump ? 2 : 1) + (cools ? 1 : 0)) << hvac;
        EXPECT_EQ(hvac.find("*** HP_H ***") != std::string::npos, heating.heatPump) << hvac;
        // Two zones served: each a fraction above 0 and at most 1 of the
        // capacity, together at least all of it; a cooling block cools
        // (a heat pump's block of 0 W keeps the simulator from ending).
        std::istringstream lines(hvac);
        for (std::string line; std::getline(lines, line);)
            if (line.find("#Heat Pump Cooling Capacity") != std::string::npos) EXPECT_GT(std::atof(line.c_str()), 0) << line;
        lines = std::istringstream(hvac);
        for (std::string line; std::getline(lines, line);)
            if (line.find("#FnType; fuel; zone1; frac; zone2") != std::string::npos ||
                line.find("#Furnace;Fuel;Zone1;Cap1;Zone2;Cap2") != std::string::npos) {
                int type = 0, fuel = 0, z1 = 0, z2 = 0;
                float f1 = 0, f2 = 0;
                std::istringstream(line) >> type >> fuel >> z1 >> f1 >> z2 >> f2;
                EXPECT_TRUE(f1 > 0 && f1 <= 1 && f2 > 0 && f2 <= 1 && f1 + f2 >= 0.999f) << line;
            }
        // Foundation files inside the simulator's ranges.
        if (fs::exists(folder / "bsm"))
            for (const auto& e : fs::directory_iterator(folder / "bsm")) {
                std::istringstream bsm(espr_test::read_file(e.path().string()));
                for (std::string line; std::getline(bsm, line);) {
                    const double v = std::atof(line.c_str());
                    if (line.find("# soil conductivity") != std::string::npos) EXPECT_TRUE(v >= 0.1 && v <= 10) << line;
                    if (line.find("# depth of water table") != std::string::npos) EXPECT_TRUE(v >= 5 && v <= 20) << line;
                    if (line.find("# annually-averaged soil temp.") != std::string::npos)
                        EXPECT_TRUE(v >= -10 && v <= 20) << line;
                }
            }
        // Outside connections name no other zone or surface.
        std::istringstream cnn(espr_test::read_file((folder / "cfg" / (name + ".cnn")).string()));
        for (std::string line; std::getline(cnn, line);) {
            std::istringstream l(line);
            int zone = 0, surface = 0, type = -1, otherZone = 0, otherSurface = 0;
            if (line.find("EXTERIOR") != std::string::npos && l >> zone >> surface >> type >> otherZone >> otherSurface &&
                type == 0)
                EXPECT_TRUE(otherZone == 0 && otherSurface == 0) << line;
        }
        // The weather: Miami's own file, Vancouver's for Victoria (of the
        // Vancouver file and an English one of Victoria's very climate, the
        // one close by), named as a stand-in.
        if (station == 33) EXPECT_NE(cfgText.find("*clm  ../../climate/USA_FL_Miami_iwec\n"), std::string::npos);
        if (station == 4) {
            EXPECT_NE(cfgText.find("*clm  ../../climate/CAN_BC_Vancouver_CWEC\n"), std::string::npos);
            EXPECT_NE(o.out.find("CAN_BC_Vancouver_CWEC stands in for the station Victoria"), std::string::npos)
                << o.out;
        }
    }
}

TEST_F(ExportCommandTest, BadOptionsAreRefused) {
    EXPECT_EQ(run_program("", args("--run --bps relative/bps")).rc, 2);
    EXPECT_EQ(run_program("", args("--time-limit -3")).rc, 2);
    const Outcome missing = run_program("", args("\"" + (user / "none.hse").string() + "\""));
    EXPECT_EQ(missing.rc, 1);
    EXPECT_NE(missing.out.find("no such house file"), std::string::npos) << missing.out;
}

}  // namespace
#endif

// A foundation exposed along half its perimeter (a row house's, the rest
// along the neighbours') loses half of what BASESIMP computes for the whole
// foundation: the surfaces' shares of BASESIMP's loss in the connections
// file add up to 50 % instead of 100 %.
TEST_F(HouseTest, FoundationLossFollowsItsExposedPerimeter) {
    for (const float exposed : {0.0f, 18.0f}) {
        SCOPED_TRACE(exposed);
        TestHouse h;
        build_house(h, {});
        CFoundationData* f = h.first<CFoundationData>(kTypeFoundation);
        f->exposureSpecified = 1;
        f->exposedPerimeter = exposed;  // 0: not given, the whole 36 m
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty());
        std::istringstream cnn(espr_test::read_file(cfg.substr(0, cfg.size() - 4) + ".cnn"));
        int shares = 0, surfaces = 0;
        for (std::string line; std::getline(cnn, line);) {
            std::istringstream in(line);
            int zone = 0, surface = 0, type = 0, config = 0, share = 0;
            if (in >> zone >> surface >> type >> config >> share && type == 6) shares += share, ++surfaces;
        }
        EXPECT_EQ(surfaces, 5);
        if (exposed > 0)
            EXPECT_NEAR(shares, 50, 2);
        else
            EXPECT_EQ(shares, 100);
    }
}

namespace {

// A house with a fuel cell: every load file its electrical network names
// (relative to the network file's folder) is a file the export made, with
// the installation's loads copied into the shared folder under the one
// name the network spells.
TEST_F(HouseTest, FuelCellNetworkNamesLoadFilesTheExportMade) {
    const std::string install = root + "/esp-r";
    fs::create_directories(install + "/Elec_Loads");
    for (const char* name : {"4UH", "load_profile_2O_LOW", "load_profile_2O_HIGH", "load_profile_4O_LOW",
                             "load_profile_4O_HIGH"})
        std::ofstream(install + "/Elec_Loads/" + name + ".fcl") << "# loads of " << name << "\n";
    settings.set(espr::kSettingsKey, "Installation", install);
    TestHouse h;
    HousePlan plan;
    plan.heatingKind = 5;  // the fuel cell heats: the model has an electrical network
    build_house(h, plan);
    const std::string cfg = export_house(h);
    ASSERT_FALSE(cfg.empty());
    const fs::path nets = fs::path(cfg).parent_path().parent_path() / "nets";
    int named = 0;
    for (const auto& e : fs::directory_iterator(nets)) {
        if (e.path().extension() != ".enf") continue;
        std::istringstream in(espr_test::read_file(e.path().string()));
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 4 || line.compare(line.size() - 4, 4, ".fcl") != 0) continue;
            ++named;
            EXPECT_TRUE(fs::is_regular_file(nets / line)) << line << " named by " << e.path().filename();
        }
    }
    EXPECT_GE(named, 1) << "no network of the fuel cell names a load file";
}

}  // namespace
