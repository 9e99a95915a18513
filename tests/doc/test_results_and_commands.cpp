// The results record's computations (rating, reference consumption,
// default base loads, block costs, heating-season minimums, emissions) and
// the house document's calculation, analysis, report and export commands
// with the core's routines replaced by fakes.
#include "test_common.h"

#include <cmath>
#include <cstring>

#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "doc/house_commands.h"
#include "doc_test.h"
#include "records/calculator_command.h"
#include "records/code_doc.h"
#include "records/code_records.h"
#include "records/fuel_doc.h"
#include "model/baseload_data.h"
#include "model/foundation_data.h"
#include "model/model_context.h"
#include "model/system_data.h"
#include "model/units.h"
#include "model/house_object_list.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/house_object.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "qor/blocks/all.h"

using namespace doctest;

namespace {

class CommandsTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        reset_house_command_steps();
        HouseCommandSteps s;
        s.settings = [this] {
            CommandSettings c;
            c.programFolder = settings.programFolder;
            c.dataFolder = (dir / "data").string() + "/";
            return c;
        };
        fs::create_directories(dir / "data");
        set_house_command_steps(s);
        doc.BuildNewHouse(NewHouseOptions{});
        qor::DIRWTH.NREGON = 0;
        qor::RAWDAT.WTHREG = 0;
    }
    void TearDown() override {
        reset_house_command_steps();
        reset_bridge_core_calls();
        set_active_house_step(nullptr);
        DocTest::TearDown();
    }
    // Adds n rooms of a kind.
    void addRooms(CHouseDoc& d, int n, int kind) {
        for (int i = 0; i < n; ++i) {
            auto* ob = new CHouseObject(d.GetNextObjectId(), 0, "Unit", kTypeRoom, nullptr);
            ob->GetDataAs<CRoomData>()->m_roomType = kind;
            d.m_objectList.Add(ob);
        }
    }
    // A fuel-cost library of rates (fuel type, units, min limit, min charge,
    // limits and prices) written next to the house; the house names it.
    std::string library(const std::string& name, const std::vector<CFuelCostData>& rates) {
        CFuelCostDoc lib;
        lib.OnNewDocument();
        for (const CFuelCostData& r : rates) lib.rates.Add(std::make_unique<CFuelCostData>(r));
        const std::string path = (dir / "program" / name).string();
        EXPECT_TRUE(lib.OnSaveDocument(path));
        return path;
    }
    static CFuelCostData rate(int id, int fuel, int units, float minCharge, std::initializer_list<float> blocks) {
        CFuelCostData r;
        r.id = id, r.fuelType = fuel, r.units = static_cast<std::int16_t>(units);
        r.minimumLimit = 0, r.minimumCharge = minCharge;
        int k = 0;
        for (auto it = blocks.begin(); it != blocks.end() && k < 4; it += 2, ++k)
            r.blockLimit[k] = *it, r.blockPrice[k] = *(it + 1);
        return r;
    }
    // Wood bought by the cord at 100 $ (rate 9) in a house heated by gas
    // without supplementary heaters; its hot-water record (null without).
    CHotWaterData* wood_by_the_cord_over_gas() {
        useRates(doc, library("a.flc", {rate(9, 4, 2, 0, {1000, 100})}), {0, 0, 0, 0, 9});
        CHeatCoolData* h = doc.GetHeatCoolData();
        if (!h) return nullptr;
        h->fuel = 2;
        h->supplementary1Present = h->supplementary2Present = 0;
        return doc.GetHotWaterData();
    }
    void useRates(CHouseDoc& d, const std::string& path, std::initializer_list<int> ids) {
        d.m_fuelCostPath = path;
        CHouseData* h = d.GetHouseData();
        h->m_monthlyRates = 0;
        int i = 0;
        for (int id : ids) h->m_rateIds.SetAt(i++, static_cast<std::uint32_t>(id));
    }
    CHouseDoc doc;
};

// ---------------------------------------------------------------------------

TEST_F(CommandsTest, RatingIs80AtTheReferenceAndZeroAtFiveTimesIt) {
    // Metric, no rooms, house type 1: s = 1; H = 6000 x 49 / 6000 x (250 /
    // 2.5 + 40) = 6860 kWh; W = 0; B = 3942; R = 3.6 x 6860 + 3942 = 28638.
    CResultSet rs;
    rs.m_degreeDays = 6000, rs.m_houseVolume = 250, rs.m_mainsTemperature = 9.5f;
    doc.m_programMode = 0;
    EXPECT_NEAR(rs.GetReferenceConsumption(&doc), 28638.0f, 0.05f);
    rs.m_fuelEnergy[0] = 28638.0f;
    EXPECT_NEAR(rs.GetRating(&doc), 80.0f, 1e-3f);
    rs.m_fuelEnergy[0] = 5 * 28638.0f;
    EXPECT_EQ(rs.GetRating(&doc), 0.0f);
    rs.m_fuelEnergy[0] = 6 * 28638.0f;  // negative raised to 0
    EXPECT_EQ(rs.GetRating(&doc), 0.0f);
    CResultSet empty;  // no energy: the best rating
    EXPECT_EQ(empty.GetRating(&doc), 100.0f);
}

// The results lines show the rating only where it can be worked out: its
// reference counts the dwelling units (rooms other than common areas).
// One unit, metric, house type 1, no credits: H = 6860 kWh as above;
// W = 17082 x 1.136 x (55 - 9.5) / 45.5 = 19405.152; B = 0 x 0.086 x 3.6
// x 365 + 20 x 1314 + 3942 = 30222; R = 24696 + 19405.152 + 30222 =
// 74323.152.  E = R / 2 gives 100 - 20 x 0.5 = 90.
TEST_F(CommandsTest, ResultsLinesShowTheRatingOnlyOfAHouseWithADwellingUnit) {
    doc.m_programMode = 0;
    const auto rating_lines = [this](CResultSet& rs) {
        std::vector<std::string> out;
        for (const std::string& line : ResultsSummaryLines(doc, rs))
            if (line.rfind("Rating", 0) == 0) out.push_back(line);
        return out;
    };
    CResultSet rs;
    rs.m_degreeDays = 6000, rs.m_houseVolume = 250, rs.m_mainsTemperature = 9.5f;
    rs.m_fuelEnergy[0] = 74323.152f / 2;
    // No room, then a common area alone: no dwelling unit, no rating line
    // (the formula's 0 is no rating), the other lines as before.
    EXPECT_FALSE(rs.HasRating(&doc));
    EXPECT_TRUE(rating_lines(rs).empty());
    addRooms(doc, 1, 6);
    EXPECT_FALSE(rs.HasRating(&doc));
    EXPECT_TRUE(rating_lines(rs).empty());
    const std::vector<std::string> without = ResultsSummaryLines(doc, rs);
    ASSERT_EQ(without.size(), 7u);
    EXPECT_EQ(without.back().rfind("Emissions", 0), 0u) << without.back();

    // The common area taken out (its floor area would go into B): one unit
    // alone pins the tables' first entries.
    doc.m_objectList.GetAt(doc.m_objectList.GetSize() - 1)->MarkDeleted();
    addRooms(doc, 1, 1);
    EXPECT_NEAR(rs.GetReferenceConsumption(&doc), 74323.152f, 0.01f);
    EXPECT_NEAR(rs.GetRating(&doc), 90.0f, 1e-3f);
    EXPECT_EQ(rating_lines(rs), std::vector<std::string>{"Rating 90.0"});
    // A worked-out rating below 0 is shown as the 0 it is raised to.
    rs.m_fuelEnergy[0] = 6 * 74323.152f;
    EXPECT_EQ(rating_lines(rs), std::vector<std::string>{"Rating 0.0"});
    EXPECT_EQ(ResultsSummaryLines(doc, rs).size(), 8u);
    // A reference not above 0 gives no rating either: no degree-days and
    // mains water at 200 C, W = 17082 x 1.136 x -145 / 45.5 = -61841.2
    // against B = 30222.
    rs.m_degreeDays = 0, rs.m_mainsTemperature = 200;
    EXPECT_LT(rs.GetReferenceConsumption(&doc), 0.0f);
    EXPECT_TRUE(rating_lines(rs).empty());
}

TEST_F(CommandsTest, SixRoomsGiveTheReferenceLoadsAndDefaultBaseloads) {
    addRooms(doc, 6, 1);
    addRooms(doc, 1, 6);  // a common area counts in neither n nor c
    CResultSet rs;
    rs.m_mainsTemperature = 9.5f;  // (55 - 9.5) / 45.5 = 1
    doc.m_programMode = 1;
    // The common room's floor area goes into B; take it out to see c.
    const float G = doc.GetRoomData(7)->GetFloorArea();
    const float B = rs.GetReferenceBaseload(&doc);
    EXPECT_NEAR(B - G * 0.086f * 3.6f * 365.0f, 68.4f * 1314.0f + 3942.0f, 0.5f);
    // W = 63774 x 1.136: H is 0 without degree-days.
    EXPECT_NEAR(rs.GetReferenceConsumption(&doc) - B, 63774.0f * 1.136f, 0.5f);
    rs.CollectBaseloads(&doc);
    EXPECT_NEAR(rs.m_endUse[12], 48.0f * 1314.0f, 0.01f);
    EXPECT_NEAR(rs.m_endUse[13], 10.2f * 1314.0f, 0.05f);
    EXPECT_NEAR(rs.m_endUse[15], 840.0f, 1e-3f);
    EXPECT_EQ(rs.m_endUse[14], 3942.0f);
}

TEST_F(CommandsTest, BlockCostsMinimumChargeAndUnknownUnits) {
    // Electricity in GJ (0.001 / MJ): minimum 10, block 1 up to 5 GJ at 2,
    // block 2 up to 100 at 1.  January 5000 MJ = 5 GJ exactly: 10 + 5 x 2 =
    // 20; the other months the minimum charge; the year 130.  Gas has no
    // quantity: no minimum charge.  Oil in units 9: no factor, no cost.
    const std::string lib = library("a.flc", {rate(1, 0, 2, 10, {5, 2, 100, 1}), rate(2, 1, 1, 7, {}),
                                              rate(3, 2, 9, 3, {1000, 1})});
    useRates(doc, lib, {1, 2, 3, 0, 0});
    CResultSet rs;
    rs.m_house = &doc;
    rs.m_fuelEnergy[0] = 5000, rs.m_monthlyFuelEnergy[0][0] = 5000, rs.m_monthlyByFuel[0][0] = 5000;
    rs.m_monthlyFuelEnergy[2][0] = 4000;  // oil
    rs.ComputeFuelCosts();
    EXPECT_NEAR(rs.m_houseMonthlyCost[0][0], 20.0f, 1e-4f);
    EXPECT_NEAR(rs.m_houseMonthlyCost[0][1], 10.0f, 1e-4f);
    EXPECT_NEAR(rs.m_annualCostC[0], 130.0f, 1e-3f);
    EXPECT_EQ(rs.m_annualCostC[1], 0.0f);  // gas
    EXPECT_EQ(rs.m_fuelQuantity[2], 0.0f);  // oil: unknown units code gives factor 0
    EXPECT_EQ(rs.m_annualCost[2], 0.0f);
    EXPECT_NEAR(rs.m_totalCost, 130.0f, 1e-3f);
    EXPECT_NEAR(rs.m_rateQuantity[0], 5.0f, 1e-5f);
}

// A building takes its rates as the calculation takes a house's: by the
// number of its rate among its fuel's rates.  A library with a gap in its
// ids (2 deleted) and the same library numbered anew (as an older fuel cost
// file imported again gives it) price the building's electricity (id 4,
// the second electricity rate: 130 as above) alike; id 4 of the new
// numbering, a gas rate, is not taken for electricity.
TEST_F(CommandsTest, ABuildingsRatesSurviveALibraryNumberedAnew) {
    const CFuelCostData second = rate(4, 0, 2, 10, {5, 2, 100, 1});
    CFuelCostData renumbered = second;
    renumbered.id = 3;
    const std::vector<std::vector<CFuelCostData>> libraries = {
        {rate(1, 0, 2, 3, {100, 9}), rate(3, 1, 1, 7, {}), second, rate(5, 1, 1, 8, {})},
        {rate(1, 0, 2, 3, {100, 9}), rate(2, 1, 1, 7, {}), renumbered, rate(4, 1, 1, 8, {})}};
    for (std::size_t k = 0; k < libraries.size(); ++k) {
        SCOPED_TRACE(k);
        useRates(doc, library("gap" + std::to_string(k) + ".flc", libraries[k]), {4, 0, 0, 0, 0});
        CResultSet rs;
        rs.m_house = &doc;
        rs.m_fuelEnergy[0] = 5000, rs.m_monthlyFuelEnergy[0][0] = 5000, rs.m_monthlyByFuel[0][0] = 5000;
        rs.ComputeFuelCosts();
        EXPECT_NEAR(rs.m_annualCostC[0], 130.0f, 1e-3f);
        EXPECT_NEAR(rs.m_rateQuantity[0], 5.0f, 1e-5f);
    }
}

// A building of one unit: its totals hold the unit's gas too.  Gas in GJ
// (0.001 / MJ): a customer charge of 5 a month and 2 a GJ.  January: the
// building 1000 MJ of which the unit's own 400.  The unit pays 5 + 0.4 x 2
// = 5.8 and 5 the other months, 60.8; the building's common part 5 + 0.6 x
// 2 = 6.2 and 5 the other months, 61.2: 122.0 in all (the unit's 0.4 GJ is
// not charged twice).  When all the gas is the unit's, the building has no
// gas account: 60.8.
TEST_F(CommandsTest, BlockCostsChargeAUnitsFuelToTheUnitAlone) {
    useRates(doc, library("a.flc", {rate(7, 1, 1, 5, {1000, 2})}), {0, 7});
    struct Case {
        float building, unit, unitCost, total;
    };
    for (const Case c : {Case{1000, 400, 60.8f, 122.0f}, Case{400, 400, 60.8f, 60.8f}}) {
        CResultSet rs;
        rs.m_house = &doc;
        rs.m_runCount = 4;  // the building's three runs and one unit
        rs.m_fuelEnergy[2] = c.building;
        rs.m_monthlyFuelEnergy[1][0] = c.building;
        rs.m_unitMonthlyFuelEnergy[1][0][0] = c.unit;
        rs.ComputeFuelCosts();
        EXPECT_NEAR(rs.m_unitAnnualCost[1][0], c.unitCost, 1e-3f) << c.building;
        EXPECT_NEAR(rs.m_houseAnnualCost[1], c.total - c.unitCost, 1e-3f) << c.building;
        EXPECT_NEAR(rs.m_annualCostC[1], c.total, 1e-3f) << c.building;
    }
}

// A unit's gas priced by each of the units a gas rate names (1 a GJ, no
// minimum charge): 10000 MJ is 10 GJ, 9.47817 million Btu, 94.7817 therms
// (a therm a tenth of a million Btu) or 268.392 m3.
TEST_F(CommandsTest, AUnitsGasIsPricedInTheUnitsOfItsRate) {
    const struct {
        int units;
        float cost;
    } cases[] = {{1, 10.0f}, {2, 9.47817f}, {3, 94.7817f}, {4, 268.392f}};
    for (const auto& c : cases) {
        useRates(doc, library("a.flc", {rate(7, 1, c.units, 0, {100000, 1})}), {0, 7});
        CResultSet rs;
        rs.m_house = &doc;
        rs.m_runCount = 4;  // the building's three runs and one unit
        rs.m_fuelEnergy[2] = rs.m_monthlyFuelEnergy[1][0] = rs.m_unitMonthlyFuelEnergy[1][0][0] = 10000;
        rs.ComputeFuelCosts();
        EXPECT_NEAR(rs.m_unitAnnualCost[1][0], c.cost, c.cost * 1e-5f) << c.units;
        EXPECT_NEAR(rs.m_annualCostC[1], c.cost, c.cost * 1e-5f) << c.units;
    }
}

// A set that holds its run's own costs (a single house's run) is charged
// them month by month, not priced again from the house's rates (which
// would give 10 a month here); a copy of it keeps them.  The set of a
// building, which has units, is priced from the rates.
TEST_F(CommandsTest, ASingleRunKeepsTheCostsItsCalculationGave) {
    useRates(doc, library("a.flc", {rate(7, 1, 1, 10, {100000, 1})}), {0, 7});
    CResultSet rs;
    rs.m_house = &doc;
    rs.m_fuelEnergy[2] = rs.m_monthlyFuelEnergy[1][0] = 10000;
    rs.m_hasRunCosts = true;
    rs.m_runMonthlyCost[1][0] = 643.85f, rs.m_runMonthlyCost[1][6] = 1.5f;
    rs.ComputeFuelCosts();
    EXPECT_NEAR(rs.m_annualCostC[1], 645.35f, 1e-3f);
    EXPECT_NEAR(rs.m_houseMonthlyCost[1][0], 643.85f, 1e-3f);
    EXPECT_EQ(rs.m_monthlyCost[1][1], 0.0f);
    EXPECT_NEAR(rs.m_totalCost, 645.35f, 1e-3f);
    EXPECT_NEAR(rs.m_fuelQuantity[1], 10.0f, 1e-4f);  // the quantity is still worked out
    CResultSet copy = rs;
    copy.ComputeFuelCosts();
    EXPECT_NEAR(copy.m_totalCost, 645.35f, 1e-3f);
    rs.m_runCount = 4;
    rs.m_unitMonthlyFuelEnergy[1][0][0] = 10000;
    rs.ComputeFuelCosts();
    EXPECT_NEAR(rs.m_annualCostC[1], 10.0f * 12 + 10.0f, 1e-3f);
}

// Wood bought by the cord at 100 $ (no minimum charge) over gas heating:
// the house's wood is that of its water heater, whose source names the
// kind (5 plain wood; 8, 9 and 10 the heating codes 6, 7 and 8), so
// 27912 MJ is 27912 / a cords of that kind: 27912 / 13956 = 2 (200 $),
// / 17738 = 1.573571 (157.357 $), / 10753 = 2.595741 (259.574 $),
// / 19800 = 1.409697 (140.970 $).
TEST_F(CommandsTest, AWoodWaterHeaterBuysItsWoodByTheCordOfItsKind) {
    CHotWaterData* w = wood_by_the_cord_over_gas();
    ASSERT_NE(w, nullptr);
    struct Case {
        int source;
        float cords, cost;
    };
    for (const Case c : {Case{5, 2.0f, 200.0f}, Case{8, 1.573571f, 157.357f}, Case{9, 2.595741f, 259.574f},
                         Case{10, 1.409697f, 140.970f}}) {
        w->energySource[0] = c.source, w->energySource[1] = 7, w->tankVolume[0] = 151;
        CResultSet rs;
        rs.m_house = &doc;
        rs.m_fuelEnergy[4] = rs.m_monthlyFuelEnergy[4][0] = rs.m_monthlyByFuel[4][0] = 27912;
        rs.ComputeFuelCosts();
        EXPECT_NEAR(rs.m_fuelQuantity[4], c.cords, c.cords * 1e-5f) << c.source;
        EXPECT_NEAR(rs.m_annualCost[4], c.cost, c.cost * 1e-5f) << c.source;
        EXPECT_NEAR(rs.m_totalCost, c.cost, c.cost * 1e-5f) << c.source;
        rs.ComputeFuelQuantities(&doc);
        EXPECT_NEAR(rs.m_purchaseQuantity[4], c.cords, c.cords * 1e-5f) << c.source;
    }
}

// A unit of a building with its own wood heating (heating code 6,
// hardwood, 17738 MJ a cord) and its own wood water heater (source 9, the
// heating code 7, softwood, 10753 MJ a cord): the building's wood and the
// unit's are counted by kind, so 17738 MJ of heating and 21506 MJ of hot
// water in January are 1 + 2 = 3 cords, 300 $ at 100 $ a cord, for the
// unit and the building alike (one kind for both would give another).
TEST_F(CommandsTest, AUnitsWoodIsCountedByItsKindsOnTheCombinedPath) {
    CHotWaterData* w = wood_by_the_cord_over_gas();
    ASSERT_NE(w, nullptr);
    w->energySource[0] = 1, w->energySource[1] = 7;
    addRooms(doc, 1, 1);
    CRoomData* unit = nullptr;
    for (int i = 0; i < doc.m_objectList.GetSize(); ++i)
        if (doc.m_objectList.GetAt(i)->m_type == kTypeRoom) unit = doc.m_objectList.GetAt(i)->GetDataAs<CRoomData>();
    ASSERT_NE(unit, nullptr);
    unit->m_ownHeating = 1, unit->m_heatingWords1to3[0] = 1, unit->m_heatingWords1to3[1] = 6;
    unit->m_ownHotWater = 1, unit->m_waterKindA[0] = 9, unit->m_waterKindA[1] = 7;
    CResultSet building[3], own;
    own.m_endUse[0] = own.m_endUseMonthly[0][0] = 17738;
    own.m_endUse[2] = own.m_endUseMonthly[2][0] = 21506;
    CResultSet* runs[4] = {&building[0], &building[1], &building[2], &own};
    CResultSet rs;
    rs.m_house = &doc;
    rs.m_runCount = 4;
    rs.CombineEnergyByFuel(&doc, runs);
    EXPECT_FLOAT_EQ(rs.m_monthlyWoodByKind[1][0], 17738.0f);  // hardwood
    EXPECT_FLOAT_EQ(rs.m_monthlyWoodByKind[2][0], 21506.0f);  // softwood
    EXPECT_FLOAT_EQ(rs.m_unitMonthlyWoodByKind[1][0][0], 17738.0f);
    EXPECT_FLOAT_EQ(rs.m_unitMonthlyWoodByKind[2][0][0], 21506.0f);
    rs.ComputeFuelCosts();
    EXPECT_NEAR(rs.m_fuelQuantity[4], 3.0f, 3e-5f);
    EXPECT_NEAR(rs.m_unitFuelQuantity[4][0], 3.0f, 3e-5f);
    EXPECT_NEAR(rs.m_unitAnnualCost[4][0], 300.0f, 3e-3f);
}

// A building's fuel table takes each bought fuel's year from the energy by
// fuel: 36000 MJ of electricity are 10000 kWh, of which the heating (3000)
// and hot water (2000) leave 5000 to the last column (the whole
// building's run gave 4990), and the cooling (500) is added as the run
// gave it: 10500; 100000 MJ of gas are 2683.92 m3, all of it heating and
// hot water, so the last column is 0, not a rounding's residue; wood keeps
// the runs' table.
TEST_F(CommandsTest, ABuildingsFuelYearIsItsEnergyByFuel) {
    addRooms(doc, 1, 1);
    CResultSet building[3], own;
    building[1].m_fuelConsumption[0][0] = 3000, building[2].m_fuelConsumption[2][0] = 2000;
    building[0].m_fuelConsumption[1][0] = 500, building[0].m_fuelConsumption[3][0] = 4990;
    building[1].m_fuelConsumption[0][1] = 2000, building[2].m_fuelConsumption[2][1] = 683.92f;
    building[0].m_fuelConsumption[3][4] = 7;
    CResultSet* runs[4] = {&building[0], &building[1], &building[2], &own};
    CResultSet rs;
    rs.m_house = &doc;
    rs.m_runCount = 4;
    rs.m_fuelEnergy[0] = 36000, rs.m_fuelEnergy[2] = 100000;  // electricity, gas
    rs.CombineFuelConsumption(&doc, runs);
    EXPECT_NEAR(rs.m_fuelConsumption[3][0], 5000.0f, 1e-3f);
    EXPECT_NEAR(rs.m_fuelConsumption[4][0], 10500.0f, 1e-3f);
    EXPECT_EQ(rs.m_fuelConsumption[3][1], 0.0f);
    EXPECT_NEAR(rs.m_fuelConsumption[4][1], 2683.92f, 1e-3f);
    EXPECT_EQ(rs.m_fuelConsumption[4][2], 0.0f);
    EXPECT_EQ(rs.m_fuelConsumption[3][4], 7.0f);
    EXPECT_EQ(rs.m_fuelConsumption[4][4], 7.0f);
    // The rating report's quantities are the same routine's.
    EXPECT_NEAR(CResultSet::MetricFuelQuantity(2, 1000), 25.9578f, 1e-4f);
    EXPECT_NEAR(CResultSet::MetricFuelQuantity(3, 1000), 39.0625f, 1e-4f);
}

// A house burning two kinds of wood buys each at its own heat content: the
// calculation's heating (device 1) burns hardwood (the core's kind 1,
// code 6: 17738 MJ a cord, 30500 MJ a tonne) and its water heater (device
// 3) pellets (kind 4, code 8: 19800 and 24000), 17738 and 19800 MJ in
// January.  By the cord at 100 $: 1 + 1 = 2 cords, 200 $ (the heating's
// kind for both would give 37538 / 17738 = 2.116 cords); by the tonne at
// 100 $: 17738 / 30500 + 19800 / 24000 = 0.581574 + 0.825 = 1.406574 t,
// 140.657 $.
TEST_F(CommandsTest, TwoKindsOfWoodAreEachBoughtAtTheirOwnHeatContent) {
    CHeatCoolData* h = doc.GetHeatCoolData();
    CHotWaterData* w = doc.GetHotWaterData();
    ASSERT_TRUE(h && w);
    h->fuel = 6, h->capacity = 20;
    w->energySource[0] = 10, w->energySource[1] = 7, w->tankVolume[0] = 151;
    auto& F = qor::FUELC01;
    F.NUMDEV = 3;
    F.DEVFT(1) = 5, F.DEVFT(2) = 0, F.DEVFT(3) = 5;
    F.ECONMN(1, 1) = 17738, F.ECONMN(3, 1) = 19800;
    qor::RAWDAT.GENDES(157) = 1, qor::RAWDAT.GENDES(158) = 4;
    struct Case {
        int units;
        float quantity, cost;
    };
    for (const Case c : {Case{2, 2.0f, 200.0f}, Case{4, 1.406574f, 140.657f}}) {
        useRates(doc, library("a.flc", {rate(9, 4, c.units, 0, {1000, 100})}), {0, 0, 0, 0, 9});
        CResultSet rs;
        rs.m_house = &doc;
        rs.CollectRunFuelEnergy();
        ASSERT_NEAR(rs.m_fuelEnergy[4], 37538.0f, 0.01f);
        rs.ComputeFuelCosts();
        EXPECT_NEAR(rs.m_fuelQuantity[4], c.quantity, 1e-5f) << c.units;
        EXPECT_NEAR(rs.m_annualCost[4], c.cost, 1e-3f) << c.units;
        rs.ComputeFuelQuantities(&doc);
        EXPECT_NEAR(rs.m_purchaseQuantity[4], 2.0f, 1e-5f);  // cords
    }
    F.NUMDEV = 0;
    F.DEVFT(1) = F.DEVFT(3) = 0;
    F.ECONMN(1, 1) = F.ECONMN(3, 1) = 0;
    qor::RAWDAT.GENDES(157) = qor::RAWDAT.GENDES(158) = 0;
}

TEST_F(CommandsTest, EachHouseGetsItsOwnCostsWhicheverIsActive) {
    CHouseDoc other;
    other.BuildNewHouse(NewHouseOptions{});
    useRates(doc, library("a.flc", {rate(1, 0, 2, 0, {1000, 1})}), {1});
    useRates(other, library("b.flc", {rate(1, 0, 2, 0, {1000, 3})}), {1});
    set_active_house_step([&other] { return static_cast<IBridgeDocument*>(&other); });
    CResultSet rs;
    rs.m_house = &doc;
    rs.m_fuelEnergy[0] = 2000, rs.m_monthlyFuelEnergy[0][0] = 2000;
    rs.ComputeFuelCosts();
    EXPECT_NEAR(rs.m_totalCost, 2.0f, 1e-4f);  // its own library, not the active one
    rs.ComputeFuelCosts(&other);
    EXPECT_NEAR(rs.m_totalCost, 6.0f, 1e-4f);
}

TEST_F(CommandsTest, HeatingSeasonTakesMarchAndSeptemberFrom3500DegreeDays) {
    struct Case {
        float degreeDays, expected;
    };
    doc.SetHouseVolume(400.0f);
    ASSERT_GT(doc.GetNetHouseVolume(), 0.0f);
    for (const Case c : {Case{3499.9f, 1.0f}, Case{3500.0f, 0.1f}}) {
        CResultSet** runs = CHouseDoc::CreateResultSets(3);
        runs[0]->m_houseVolume = doc.GetNetHouseVolume();
        runs[0]->m_degreeDays = c.degreeDays;
        for (int r = 0; r < 13; ++r) runs[1]->m_airChange[r][0] = runs[1]->m_airChange[r][1] = 1.0f;
        runs[1]->m_airChange[2][0] = runs[1]->m_airChange[2][1] = 0.2f;  // March
        runs[1]->m_airChange[8][0] = runs[1]->m_airChange[8][1] = 0.1f;  // September
        runs[1]->m_airChange[5][0] = runs[1]->m_airChange[5][1] = 0.05f;  // June never counts
        CResultSet rs;
        rs.CopyHeaderValues(runs);
        rs.CopyClimateValues(runs);
        rs.CombineAirChange(&doc, runs);
        EXPECT_NEAR(rs.m_seasonMinAirChangeA[0], c.expected, 1e-5f) << c.degreeDays;
        EXPECT_NEAR(rs.m_seasonMinAirChangeB[0], c.expected, 1e-5f) << c.degreeDays;
        CHouseDoc::DeleteResultSets(runs, 3);
    }
}

TEST_F(CommandsTest, EmissionsFactorByRegionAndRepeatableWithTheCredit) {
    CResultSet rs;
    rs.m_fuelEnergy[0] = 1000;
    qor::RAWDAT.WTHREG = 10;
    qor::DIRWTH.NREGON = 12;
    EXPECT_NEAR(rs.GetGreenhouseGasEmissions(-999, &doc), 150.6f, 1e-3f);
    qor::DIRWTH.NREGON = 14;
    EXPECT_NEAR(rs.GetGreenhouseGasEmissions(-999, &doc), 224.4f, 1e-3f);
    // Program kind 2 counts the first two credits: 100 kWh = 360 MJ off.
    doc.m_programMode = 2;
    CBaseloadData* b = doc.GetBaseloadData();
    ASSERT_NE(b, nullptr);
    b->creditFlags[0] = 1, b->creditValues[0] = 100;
    b->creditFlags[1] = 0;
    qor::DIRWTH.NREGON = 12;
    const float first = rs.GetGreenhouseGasEmissions(-999, &doc);
    const float second = rs.GetGreenhouseGasEmissions(-999, &doc);
    EXPECT_NEAR(first, 640.0f * 150.6f / 1000.0f, 1e-3f);
    EXPECT_EQ(first, second);
    EXPECT_EQ(rs.m_fuelEnergy[0], 1000.0f);
}

// The wood counts through the run's cords, as the calculation counts it:
// 10000 MJ of wood of kind k are 10000 x 7.16538e-05 x h(k) cords (h the
// heat content of the kind: 0.786785, 1.29787, 1, 0.704848), which count
// 10000 x h(k) MJ x 87.7632 kg/GJ.  A set without cords counts plain wood.
TEST_F(CommandsTest, EmissionsCountTheWoodOfEachKindAsTheCalculationDoes) {
    const struct {
        int kind;
        float heat, kg;
    } cases[] = {{1, 0.786785f, 690.509f}, {2, 1.29787f, 1139.05f}, {3, 1.0f, 877.632f}, {4, 0.704848f, 618.597f}};
    for (const auto& c : cases) {
        CResultSet rs;
        rs.m_fuelEnergy[4] = 10000;
        rs.m_fuelConsumption[4][4] = 10000 * 7.16538e-05f * c.heat;
        EXPECT_NEAR(rs.GetGreenhouseGasEmissions(-999, &doc), c.kg, 0.01f) << c.kind;
    }
    CResultSet plain;
    plain.m_fuelEnergy[4] = 10000;
    EXPECT_NEAR(plain.GetGreenhouseGasEmissions(-999, &doc), 877.632f, 0.01f);
}

// The results dialogs' quantities: a cord is a cord in every unit system
// (10000 MJ of wood code 6 at 17738 MJ a cord: 0.563761 cord); propane
// 10000 MJ x 0.0390625 L, 0.00859254 imperial and 0.0103192 US gallons.
TEST_F(CommandsTest, FuelQuantitiesKeepTheWoodInCordsInEveryUnitSystem) {
    doc.GetHeatCoolData()->fuel = 6;
    const struct {
        int units;
        float propane;
    } cases[] = {{units::kMetric, 390.625f}, {units::kImperial, 85.9254f}, {units::kUsCustomary, 103.192f}};
    for (const auto& c : cases) {
        doc.m_unitSystem = static_cast<std::int16_t>(c.units);
        CResultSet rs;
        rs.m_fuelEnergy[4] = 10000, rs.m_fuelEnergy[3] = 10000;
        rs.ComputeFuelQuantities(&doc);
        EXPECT_NEAR(rs.m_purchaseQuantity[4], 0.563761f, 1e-5f) << c.units;
        EXPECT_NEAR(rs.m_purchaseQuantity[3], c.propane, 1e-3f) << c.units;
    }
}

TEST_F(CommandsTest, ResultsSetsNullEntriesAndDaysInMonth) {
    CResultSet** runs = CHouseDoc::CreateResultSets(4);
    delete runs[2];
    runs[2] = nullptr;
    CHouseDoc::DeleteResultSets(runs, 4);  // no crash under the sanitizers
    const int days[14] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 0};
    for (int m = 0; m <= 13; ++m) EXPECT_EQ(CResultSet::DaysInMonth(m), days[m]) << m;
}

// ---------------------------------------------------------------------------
// Commands with the core's routines replaced

class FakeCoreTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        BridgeCoreCalls& c = bridge_core_calls();
        c.bootit = [](rt::int32& st) { st = 1; };
        c.newhse = [] {};
        c.calzer = [] {};
        c.wthand = [](rt::int32, rt::int32& st) { st = 0; };
        c.lodwth = [](rt::int32, rt::int32& st) { st = 0; };
        c.fuelhand = [](rt::int32, rt::int32& st) { st = 0; };
        c.calrpt = [this](rt::int32&) {
            ++runs;
            qor::RAWDAT.GENDES(13) = fail ? 0 : 1;
            qor::RAWDAT.GENDAT(77) = 100.0f + static_cast<float>(runs);
            qor::RAWDAT.GENDAT(123) = 70.0f;
            qor::FUELC01.FCOSTA(6) = 1000.0f;
        };
        host.boxes.h.answers.clear();
    }
    int runs = 0;
    bool fail = false;
};

TEST_F(FakeCoreTest, AnalysisWithoutIndividualRunsListsTwoRows) {
    doc.m_upgradeData.SetUpgradeSelected(2, 1);
    doc.m_upgradeData.SetUpgradeCost(2, 1500.0);
    doc.m_upgradeData.m_analyseIndividually = 0;
    doc.DoEnergyAnalysis();
    ASSERT_EQ(command_transcript().analyses.size(), 1u);
    const auto& rows = command_transcript().analyses[0];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::string(rows[0].label), std::string(DocString(3100)));
    EXPECT_EQ(rows[0].values[1], 0.0f);
    EXPECT_EQ(std::string(rows[1].label), std::string(DocString(3101)));
    EXPECT_EQ(rows[1].values[1], 1500.0f);
    EXPECT_EQ(rows[1].values[2], 102.0f);  // the second run's energy
}

TEST_F(FakeCoreTest, AnalysisOfKind5RunsEachSubKindThenKind5ThenAll) {
    doc.m_upgradeData.m_analyseIndividually = 1;
    for (int k : {5, 14, 17}) doc.m_upgradeData.SetUpgradeSelected(k, 1);
    doc.DoEnergyAnalysis();
    const auto& rows = command_transcript().analyses.at(0);
    std::vector<std::string> labels;
    for (const auto& r : rows) labels.push_back(std::string(r.label));
    CString a, b, five;
    doc.m_upgradeData.GetUpgradeKindName(a, 14);
    doc.m_upgradeData.GetUpgradeKindName(b, 17);
    doc.m_upgradeData.GetUpgradeKindName(five, 5);
    EXPECT_EQ(labels, (std::vector<std::string>{std::string(DocString(3100)), std::string(a), std::string(b),
                                                std::string(five), std::string(DocString(3101))}));
    EXPECT_TRUE(doc.m_upgradeData.IsUpgradeSelected(14));  // the selection restored
}

TEST_F(FakeCoreTest, AFailedAnalysisRunKeepsItsRowWithoutThePreviousValues) {
    doc.m_upgradeData.SetUpgradeSelected(2, 1);
    bool firstDone = false;
    bridge_core_calls().calrpt = [&](rt::int32&) {
        qor::RAWDAT.GENDES(13) = firstDone ? 0 : 1;
        qor::RAWDAT.GENDAT(77) = 123.0f;
        firstDone = true;
    };
    doc.DoEnergyAnalysis();
    const auto& rows = command_transcript().analyses.at(0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].values[2], 123.0f);
    EXPECT_EQ(rows[1].values[2], 0.0f);
    EXPECT_EQ(rows[1].values[5], 1.0f);  // marked failed
}

TEST_F(FakeCoreTest, ResultsDialogChosenByUpgradesAndMode) {
    struct Case {
        bool upgrades;
        int mode;
        CalcResultsKind kind;
    };
    for (const Case c : {Case{true, 0, CalcResultsKind::Upgrade}, Case{true, 2, CalcResultsKind::AltUpgrade},
                         Case{true, 5, CalcResultsKind::AltUpgrade}, Case{false, 5, CalcResultsKind::Alt},
                         Case{false, 1, CalcResultsKind::Plain}}) {
        command_transcript().results.clear();
        doc.m_upgradeData.ClearSelections();
        if (c.upgrades) doc.m_upgradeData.SetUpgradeSelected(1, 1);
        doc.m_programMode = static_cast<std::int16_t>(c.mode);
        doc.OnCalculate();
        ASSERT_EQ(command_transcript().results.size(), 1u);
        EXPECT_EQ(command_transcript().results[0].first, c.kind) << c.upgrades << " " << c.mode;
    }
}

TEST_F(FakeCoreTest, MenuOptionsDisableCalculationAndAnalysis) {
    HouseCommandSteps s;
    s.hasMenuOptions = [] { return true; };
    set_house_command_steps(s);
    for (unsigned id : {29791u, 32885u}) {
        dv::CCmdUI ui(id);
        ASSERT_TRUE(doc.OnCmdMsg(id, &ui));
        EXPECT_FALSE(ui.enabled) << id;
    }
}

TEST_F(FakeCoreTest, RoomLoadsLinesAndAHouseWithoutRooms) {
    bridge_core_calls().calrpt = [](rt::int32&) {
        qor::RAWDAT.GENDES(13) = 1;
        qor::ROOMDAT.NROOMS = 0;
    };
    doc.OnRoomLoadsExport();
    const fs::path file = dir / "data" / "QORRoomLoads.txt";
    EXPECT_FALSE(fs::exists(file));
    ASSERT_FALSE(shown().empty());
    EXPECT_NE(shown().back().find("no rooms"), std::string::npos);

    bridge_core_calls().calrpt = [](rt::int32&) {
        qor::RAWDAT.GENDES(13) = 1;
        for (int f = 1; f <= 24; ++f) qor::BSMT96.IFNDATN(f, 1) = 0;
        qor::BSMT96.IFNDATN(1, 1) = 3;  // never listed
        qor::BSMT96.IFNDATN(2, 1) = 2;
        qor::BSMT96C.FNDLABEL(2, 1) = std::string_view("Crawl");
        qor::BSMT96.RFNDATN(2, 51) = 1234.4f;
        qor::BSMT96.RFNDATN(2, 52) = 10.6f;
        qor::ROOMDAT.NROOMS = 2;
        qor::ROOMDAT.IROOMFLAGS(1, 1) = 2;
        qor::ROOMDAT.IROOMFLAGS(2, 1) = 7;
        qor::ROOMDATC.ROOMNAME(1) = std::string_view("Kitchen");
        qor::ROOMDATC.ROOMNAME(2) = std::string_view("Den");
        qor::ROOMDAT.ROOMSUMMARY(1, 4) = 500.5f, qor::ROOMDAT.ROOMSUMMARY(1, 5) = 300;
        qor::ROOMDAT.ROOMSUMMARY(2, 4) = 99.4f, qor::ROOMDAT.ROOMSUMMARY(2, 5) = 0;
    };
    doc.OnRoomLoadsExport();
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "Level\tName\tHeat loss (W)\tHeat gain (W)\n" + std::string(DocString(191)) +
                        "\tCrawl\t1234\t11\nSecond\tKitchen\t500\t300\nn/a\tDen\t99\t0\n");
}

TEST_F(CommandsTest, CodePrefixesByType) {
    struct Case {
        int type;
        const char* prefix;
    };
    for (const Case c : {Case{1, "21"}, Case{14, "21"}, Case{2, "11"}, Case{15, "11"}, Case{17, "11"}, Case{19, "11"},
                         Case{3, "0"}, Case{5, "31"}, Case{16, "31"}, Case{18, "31"}, Case{13, "L"}, Case{7, "?"}}) {
        auto* code = new CCodeEditData;
        code->m_codeNumber = 1000;
        code->m_codeType = c.type;
        code->m_name = "W1";
        code->m_layers.Add(new CCodeLayer(2));
        doc.m_codes.Add(code);
        qor::CODAT1.UCODCNT = 0;
        qor::CALDAT.NUMUSRWCD = 0;
        const std::size_t before = shown().size();
        EXPECT_EQ(std::string(doc.TransferCodeToCore("D1000", c.type)), std::string(c.prefix) + "W1") << c.type;
        const bool warned = shown().size() > before;
        EXPECT_EQ(warned, std::string(c.prefix) == "?") << c.type;
        if (warned) { EXPECT_EQ(shown().back(), "INTERNAL ERROR: Illegal code type!"); }
        code->m_deleted = 1;
    }
    EXPECT_EQ(std::string(doc.TransferCodeToCore("D999", 2)), "D999");  // no match: the reference
    qor::CODAT1.UCODCNT = 0;
    EXPECT_EQ(std::string(doc.GetCodeReference("Nothing")), "");
}

TEST_F(CommandsTest, AWindowFacing3AddedToTheUpgradesSelectsKinds15And5) {
    CHouseObject* window = nullptr;
    for (int i = 0; i < doc.m_objectList.GetSize(); ++i)
        if (doc.m_objectList.GetAt(i)->m_type == kTypeWindow) window = doc.m_objectList.GetAt(i);
    ASSERT_NE(window, nullptr);
    window->GetDataAs<CWindowData>()->m_facing = 3;
    doc.m_pCurrentObject = window;
    doc.SetModifiedFlag(false);
    doc.OnAddToUpgrades();
    EXPECT_TRUE(doc.m_upgradeData.IsUpgradeSelected(15));
    EXPECT_TRUE(doc.m_upgradeData.IsUpgradeSelected(5));
    EXPECT_TRUE(doc.m_upgrades.HasUpgradeFor(window->m_id));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CommandsTest, UnitListCutAt512AndHeatingShareWithoutCapacity) {
    addRooms(doc, 40, 1);
    for (int i = 1; i <= 40; ++i) doc.GetRoomData(i)->m_name = std::string(20, 'a' + static_cast<char>(i % 26));
    const std::string list = doc.GetUnitNameList();
    EXPECT_EQ(list.size(), 512u);
    if (CHeatCoolData* h = doc.GetHeatCoolData()) h->capacity = h->baseboardCapacity = 0, h->heatPumpKind = 0;
    for (int i = 1; i <= 40; ++i) doc.GetRoomData(i)->m_ownHeating = 0;
    qor::QEM002.INFO4 = std::string_view("");
    doc.WriteHeatingShareText();
    EXPECT_EQ(qor::QEM002.INFO4.view().substr(0, 5), "0.0%,");
}

TEST_F(CommandsTest, ReportTemplatesAndMargins) {
    struct Case {
        int kind, form;
        bool murb;
        const char *en, *fr;
    };
    for (const Case c : {Case{1, 0, false, "T-Basic.htm", "T-Basicf.htm"},
                         Case{2, 0, false, "T-Upgrade.htm", "T-Upgradef.htm"},
                         Case{3, 0, false, "T-Davevoroz.htm", "T-Davevorozf.htm"},
                         Case{3, 0, true, "T-DavevorozMURB.htm", "T-DavevorozMURBf.htm"},
                         Case{4, 1, false, "T-TMLabel.htm", "T-TMLabel.htm"},
                         Case{3, 2, false, "T-TMLabelFull.htm", "T-TMLabelFull.htm"},
                         Case{4, 0, false, "T-DavevorozUpg.htm", "T-DavevorozUpgf.htm"},
                         Case{4, 0, true, "T-DavevorozUpgMURB.htm", "T-DavevorozUpgMURBf.htm"},
                         Case{5, 0, false, "T-GCA.htm", "T-GCA.htm"},
                         Case{6, 0, false, "T-DavevorozNew.htm", "T-DavevorozNewf.htm"},
                         Case{6, 1, false, "T-TMLabelNewe.htm", "T-TMLabelNewf.htm"}}) {
        EXPECT_EQ(ReportTemplateName(c.kind, c.form, c.murb, false), c.en);
        EXPECT_EQ(ReportTemplateName(c.kind, c.form, c.murb, true), c.fr);
    }
    float m[4];
    bool version = false, footer = false;
    ReportLayout(6, 1, m, version, footer);
    EXPECT_EQ((std::vector<float>(m, m + 4)), (std::vector<float>{2.0f, 0, 1.75f, 0}));
    EXPECT_FALSE(footer);
    ReportLayout(1, 0, m, version, footer);
    EXPECT_TRUE(version);
    EXPECT_TRUE(footer);
}

TEST_F(CommandsTest, SharesReportNeedsItsTemplate) {
    doc.m_programMode = 2;
    EXPECT_FALSE(doc.IsReportEnabled(5));
    write_file(dir / "program" / "T-GCA.htm", Bytes{'<'});
    EXPECT_TRUE(doc.IsReportEnabled(5));
}

}  // namespace

// ---------------------------------------------------------------------------
// The multi-unit run

class MurbRunTest : public FakeCoreTest {
protected:
    struct Seen {
        std::vector<std::string> units;  // the live rooms' names
        bool basement = false, ventilation = false;
        int systemKind = 0, fuel = 0, supplementary = -1, mode = 0;
        float ach = 0, leakage = -1, volume = 0;
        int occupants = 0, laundryLocation = 0;
        float fraction = 0, waterTemp = 0;
        int heatPumpKind = 0;
        float heatPumpLength = -1;
    };
    std::vector<Seen> seen;
    CHouseObject *unitA = nullptr, *unitB = nullptr, *basement = nullptr;

    void SetUp() override {
        FakeCoreTest::SetUp();
        doc.GetHouseData()->m_multiUnit = 1;
        for (int i = 0; i < doc.m_objectList.GetSize(); ++i)
            if (doc.m_objectList.GetAt(i)->m_type == kTypeFoundation) basement = doc.m_objectList.GetAt(i);
        ASSERT_NE(basement, nullptr);
        basement->GetDataAs<CFoundationData>()->foundationKind = 1;
        auto unit = [this](const char* name, int level, int ownHeating, int occupants, float occupancy, float temp) {
            auto* ob = new CHouseObject(doc.GetNextObjectId(), 0, name, kTypeRoom, nullptr);
            auto* r = ob->GetDataAs<CRoomData>();
            r->m_name = name;
            r->m_level = level, r->m_foundationId = level == 0 ? basement->m_id : 0;
            r->m_ownHeating = ownHeating, r->m_loadsLocked = 1;
            r->m_heatingWords1to3[0] = 2, r->m_heatingWords1to3[1] = 2, r->m_heatingWords1to3[2] = 3;  // a gas furnace
            r->m_occupants[0] = occupants, r->m_occupancy[0] = occupancy;
            r->m_hotWaterUse = 100.0f, r->m_waterTemperature = temp;
            doc.m_objectList.Add(ob);
            return ob;
        };
        unitA = unit("Unit A", 0, 1, 1, 80.0f, 60.0f);
        unitB = unit("Unit B", 1, 0, 2, 20.0f, 50.0f);
        // Each full calculation records the house it was handed and reports
        // a capacity of 10 times its place in the run.
        bridge_core_calls().calrpt = [this](rt::int32&) {
            auto* c = dynamic_cast<CHouseDoc*>(ActiveHouseDocument());
            ASSERT_NE(c, nullptr);
            Seen s;
            for (int i = 0; i < c->m_objectList.GetSize(); ++i) {
                CHouseObject* ob = c->m_objectList.GetAt(i);
                if (ob->IsDeleted()) continue;
                if (ob->m_type == kTypeRoom) s.units.push_back(std::string(ob->GetDataAs<CRoomData>()->m_name));
                if (ob->m_id == basement->m_id) s.basement = true;
                if (ob->m_type == kTypeVentilation) s.ventilation = true;
            }
            s.mode = c->m_programMode;
            if (CHeatCoolData* h = c->GetHeatCoolData())
                s.systemKind = h->systemKind, s.fuel = h->fuel, s.supplementary = h->supplementary1Present,
                s.heatPumpKind = h->heatPumpKind, s.heatPumpLength = h->heatPumpLength;
            if (CNatAirData* n = c->GetNatAirData()) s.ach = n->airChangeAt50Pa, s.leakage = n->leakageArea, s.volume = n->houseVolume;
            if (CBaseloadData* b = c->GetBaseloadData()) {
                s.occupants = b->occupants[0], s.fraction = b->occupancyFractions[0];
                s.laundryLocation = b->laundryLocation, s.waterTemp = b->hotWaterTemperature;
            }
            seen.push_back(s);
            qor::RAWDAT.GENDES(13) = fail && seen.size() == 2 ? 0 : 1;
            qor::RAWDAT.SHCAP = 10.0f * static_cast<float>(seen.size());
        };
    }
};

TEST_F(MurbRunTest, TwoUnitsAreFiveHousesCalculatedFromTheLastUnitToTheBuilding) {
    ASSERT_EQ(GetMurbIterationCount(doc), 5);
    CResultSet** runs = CHouseDoc::CreateResultSets(5);
    const int ok = CalculateMurb(house_command_steps().bridge(), doc, runs);
    ASSERT_EQ(ok, 1);
    ASSERT_EQ(seen.size(), 5u);
    using Units = std::vector<std::string>;
    // Copies 4, 3, 2, 1, 0: unit B alone, unit A alone, the central hot
    // water's part (no unit has its own), the central heating's part
    // (unit A and the basement it begins on removed), the building.
    EXPECT_EQ(seen[0].units, Units{"Unit B"});
    EXPECT_EQ(seen[1].units, Units{"Unit A"});
    EXPECT_EQ(seen[2].units, (Units{"Unit A", "Unit B"}));
    EXPECT_EQ(seen[3].units, Units{"Unit B"});
    EXPECT_EQ(seen[4].units, (Units{"Unit A", "Unit B"}));
    EXPECT_EQ((std::vector<bool>{seen[0].basement, seen[1].basement, seen[2].basement, seen[3].basement,
                                 seen[4].basement}),
              (std::vector<bool>{false, true, true, false, true}));
    for (const Seen& s : seen) EXPECT_EQ(s.mode, 6);
    // Unit B, heated by the central system: near airtight, no supplementary
    // heater, no ventilation of its own.
    EXPECT_FLOAT_EQ(seen[0].ach, 0.05f);
    EXPECT_EQ(seen[0].leakage, 0.0f);
    EXPECT_EQ(seen[0].supplementary, 0);
    EXPECT_FALSE(seen[0].ventilation);
    // Unit A with its own gas furnace: fuel and kind from the unit, air
    // tightness scaled to its share ("x") and its volume.
    EXPECT_EQ(seen[1].systemKind, 2);
    EXPECT_EQ(seen[1].fuel, 2);
    // Each unit's own base loads: its occupants, occupancy, laundry
    // location (its id + 1) and hot water temperature (the units' values
    // as the house's defaults left them before the copies were made).
    const CRoomData& a = *unitA->GetDataAs<CRoomData>();
    const CRoomData& bb = *unitB->GetDataAs<CRoomData>();
    EXPECT_EQ(seen[1].occupants, a.m_occupants[0]);
    EXPECT_FLOAT_EQ(seen[1].fraction, a.m_occupancy[0]);
    EXPECT_EQ(seen[1].laundryLocation, unitA->m_id + 1);
    EXPECT_FLOAT_EQ(seen[1].waterTemp, a.m_waterTemperature);
    EXPECT_EQ(seen[0].occupants, bb.m_occupants[0]);
    EXPECT_FLOAT_EQ(seen[0].waterTemp, bb.m_waterTemperature);
    EXPECT_NE(a.m_waterTemperature, bb.m_waterTemperature);
    // The building: the house's own occupants plus the units', the
    // occupancy weighted by the counts.
    CBaseloadData* b = doc.GetBaseloadData();
    ASSERT_NE(b, nullptr);
    const float own = static_cast<float>(b->occupants[0]);
    const float na = static_cast<float>(a.m_occupants[0]), nb = static_cast<float>(bb.m_occupants[0]);
    EXPECT_EQ(seen[4].occupants, b->occupants[0] + a.m_occupants[0] + bb.m_occupants[0]);
    EXPECT_FLOAT_EQ(seen[4].fraction, (own * b->occupancyFractions[0] + na * a.m_occupancy[0] + nb * bb.m_occupancy[0]) /
                                          (own + na + nb));
    // Capacities back into the house: copy 1's into the heating record,
    // each unit's into its room (copy 3 unit A: the second run, 20).
    EXPECT_FLOAT_EQ(unitA->GetDataAs<CRoomData>()->m_heatingCapacity, 20.0f);
    EXPECT_FLOAT_EQ(unitB->GetDataAs<CRoomData>()->m_heatingCapacity, 10.0f);
    CHeatCoolData* h = doc.GetHeatCoolData();
    ASSERT_NE(h, nullptr);
    if (h->systemKind == 1)
        EXPECT_FLOAT_EQ(h->baseboardCapacity, 40.0f);
    else
        EXPECT_FLOAT_EQ(h->capacity, 40.0f);
    EXPECT_FLOAT_EQ(runs[3]->m_systemValues[0], 20.0f);
    CHouseDoc::DeleteResultSets(runs, 5);
}

// A unit heated by its own heat pump (kind 5, electric back-up): its copy
// has the heat pump with the length the run gives it, 1.5 m, in the
// building's units: 1.5 / 0.3048 = 4.92126 ft in a building in feet.
TEST_F(MurbRunTest, AUnitsHeatPumpHasItsLengthInTheBuildingsUnits) {
    CRoomData& a = *unitA->GetDataAs<CRoomData>();
    a.m_heatingWords1to3[0] = 5, a.m_heatingWords1to3[1] = 1, a.m_heatingWords1to3[2] = 1;
    for (const bool feet : {false, true}) {
        SCOPED_TRACE(feet ? "in feet" : "in metres");
        seen.clear();
        if (feet) {
            doc.GetObjectList().ConvertUnits(units::kToImperial);
            doc.m_unitSystem = units::kImperial;
        }
        CResultSet** runs = CHouseDoc::CreateResultSets(5);
        ASSERT_EQ(CalculateMurb(house_command_steps().bridge(), doc, runs), 1);
        CHouseDoc::DeleteResultSets(runs, 5);
        ASSERT_EQ(seen.size(), 5u);
        EXPECT_EQ(seen[1].units, std::vector<std::string>{"Unit A"});
        EXPECT_EQ(seen[1].systemKind, 1);
        EXPECT_EQ(seen[1].heatPumpKind, 1);
        EXPECT_NEAR(seen[1].heatPumpLength, feet ? 4.92126f : 1.5f, 1e-4f);
        // The central heating's copy has no heat pump.
        EXPECT_EQ(seen[3].heatPumpKind, 0);
    }
}

TEST_F(MurbRunTest, AFailedCopyStopsTheRunAndKeepsTheEarlierResults) {
    fail = true;
    CResultSet** runs = CHouseDoc::CreateResultSets(5);
    EXPECT_EQ(CalculateMurb(house_command_steps().bridge(), doc, runs), 0);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(runs[4]->m_systemValues[0], 10.0f);
    EXPECT_EQ(runs[3]->m_systemValues[0], 0.0f);
    ASSERT_FALSE(host.boxes.h.shown.empty());
    EXPECT_EQ(host.boxes.h.shown.back().text, "INTERNAL ERROR: MURB calculations failed for iteration 3!");
    CHouseDoc::DeleteResultSets(runs, 5);
}

// ---------------------------------------------------------------------------
// The full house text report

TEST_F(FakeCoreTest, FullReportRunsTheReportModeAfterACalculationOrATransfer) {
    doc.SetTitle("Full.hse");
    for (const bool calcDoc : {false, true}) {
        std::vector<int> modes;
        bridge_core_calls().calrpt = [&modes](rt::int32& mode) {
            modes.push_back(mode);
            qor::RAWDAT.GENDES(13) = 1;
        };
        HouseCommandSteps s = house_command_steps();
        s.settings = [calcDoc] {
            CommandSettings c;
            c.calcDoc = calcDoc;
            return c;
        };
        set_house_command_steps(s);
        qor::DEVICE.RPTFLAG(17) = 0;
        EXPECT_EQ(PrintFullHouseReport(house_command_steps().bridge(), doc), 1);
        EXPECT_EQ(modes, calcDoc ? (std::vector<int>{3, 2}) : (std::vector<int>{2})) << calcDoc;
        EXPECT_EQ(qor::DEVICE.IFDESC, 1);
        EXPECT_EQ(qor::RAWDAT.RPTKND, 4);
        EXPECT_EQ(qor::DEVICE.IODFLT(5), 4);
        EXPECT_EQ(qor::DEVICE.RPTFLAG(17), 1);
        EXPECT_EQ(qor::FILNAM.HFILE1.trimmed(), "Full.hse");
    }
    // With upgrades selected the print-option dialog is asked; cancelling
    // it runs nothing.
    doc.m_upgradeData.SetUpgradeSelected(2, 1);
    int asked = 0, runs = 0;
    HouseCommandSteps s = house_command_steps();
    s.htmlPrintDialog = [&asked](int&) { return ++asked, false; };
    set_house_command_steps(s);
    bridge_core_calls().calrpt = [&runs](rt::int32&) { ++runs; };
    EXPECT_EQ(PrintFullHouseReport(house_command_steps().bridge(), doc), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(runs, 0);
}

TEST_F(CommandsTest, CalculatorCommandsOfTheHouseAndCodeLibraryRunTheInstalledCalculator) {
    CHouseDoc house;
    CCodeEditDoc library;
    reset_calculator_command();
    // Without a calculator the commands do nothing (and stay enabled).
    EXPECT_TRUE(house.OnCmdMsg(ID_CALCULATOR, nullptr));
    EXPECT_FALSE(RunCalculatorCommand());
    int runs = 0;
    set_calculator_command([&runs] { ++runs; });
    for (unsigned id : {32855u, 32926u}) {
        dv::CCmdUI ui(id);
        ui.enabled = false;
        EXPECT_TRUE(house.OnCmdMsg(id, &ui));
        EXPECT_TRUE(ui.enabled);
        EXPECT_TRUE(house.OnCmdMsg(id, nullptr));
    }
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(library.OnCmdMsg(ID_CALCULATOR, nullptr));
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(library.OnCmdMsg(32926, nullptr)) << "the code library has the one command";
    reset_calculator_command();
}
