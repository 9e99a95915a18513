// A house described in feet is exported as the same house described in
// metres: every value the export reads from the house passes the one unit
// conversion, so that twins of every bundled house and wizard sample write
// the same model files within rounding.
#include "test_common.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/result_set.h"
#include "core_house_fixture.h"
#include "doc/house_commands.h"
#include "espr/esp_export.h"
#include "espr/esp_message_log.h"
#include "espr_fixture.h"
#include "house_fixture.h"
#include "model/heatcool_data.h"
#include "model/house_object_list.h"
#include "model/room_data.h"
#include "model/report_units.h"
#include "model/vent_data.h"
#include "program_run.h"
#include "wizard_feet.h"

#ifdef RUVOVAR_TEST_DATA
namespace {

namespace fs = std::filesystem;
using espr_test::read_file;

// Two written values agree within rounding: equal text, or numbers whose
// difference is at most one unit of the last decimal either is printed to,
// or a thousandth of their size.
bool same_number(const std::string& a, const std::string& b) {
    auto parse = [](const std::string& s, double& v, double& unit) {
        char* end = nullptr;
        v = std::strtod(s.c_str(), &end);
        if (end == s.c_str() || *end != '\0' || !std::isfinite(v)) return false;
        const std::size_t dot = s.find('.');
        const std::size_t e = s.find_first_of("eE");
        int decimals = 0;
        if (dot != std::string::npos) decimals = static_cast<int>((e == std::string::npos ? s.size() : e) - dot - 1);
        unit = std::pow(10.0, -decimals);
        if (e != std::string::npos) unit *= std::pow(10.0, std::atoi(s.c_str() + e + 1));
        return true;
    };
    double x = 0, y = 0, ux = 0, uy = 0;
    if (!parse(a, x, ux) || !parse(b, y, uy)) return false;
    const double d = std::fabs(x - y);
    return d <= 1.01 * std::max(ux, uy) || d <= 1e-3 * std::max(std::fabs(x), std::fabs(y));
}

std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::string t;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == ',' || c == '=' || c == '\r') {
            if (!t.empty()) out.push_back(t);
            t.clear();
        } else {
            t += c;
        }
    }
    if (!t.empty()) out.push_back(t);
    return out;
}

// Every line of `metric` that differs from the same line of `imperial`
// beyond rounding ("file:line" and both lines), the folders' own paths
// read as one.
std::vector<std::string> differences(const fs::path& metric, const fs::path& imperial) {
    std::vector<std::string> out;
    auto lines = [](const fs::path& p, const std::string& root) {
        std::string text = read_file(p.string());
        for (std::size_t at; (at = text.find(root)) != std::string::npos;) text.replace(at, root.size(), "<model>");
        std::vector<std::string> l;
        std::istringstream in(text);
        for (std::string s; std::getline(in, s);) l.push_back(s);
        return l;
    };
    std::size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(metric)) {
        if (!e.is_regular_file()) continue;
        ++files;
        const fs::path rel = fs::relative(e.path(), metric);
        const fs::path twin = imperial / rel;
        if (!fs::exists(twin)) {
            out.push_back(rel.string() + ": not written for the imperial twin");
            continue;
        }
        const std::vector<std::string> a = lines(e.path(), metric.string()), b = lines(twin, imperial.string());
        if (a.size() != b.size()) out.push_back(rel.string() + ": " + std::to_string(a.size()) + " against " +
                                                std::to_string(b.size()) + " lines");
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (a[i] == b[i]) continue;
            const std::vector<std::string> x = tokens(a[i]), y = tokens(b[i]);
            bool same = x.size() == y.size();
            for (std::size_t k = 0; same && k < x.size(); ++k) same = x[k] == y[k] || same_number(x[k], y[k]);
            if (!same) out.push_back(rel.string() + ":" + std::to_string(i + 1) + "\n  " + a[i] + "\n  " + b[i]);
        }
    }
    for (const auto& e : fs::recursive_directory_iterator(imperial))
        if (e.is_regular_file() && !fs::exists(metric / fs::relative(e.path(), imperial)))
            out.push_back(fs::relative(e.path(), imperial).string() + ": written for the imperial twin only");
    if (files < 10) out.push_back("only " + std::to_string(files) + " files written");
    return out;
}

class ImperialTwinTest : public espr_test::CoreHouseTest {
protected:
    // Exports the loaded house into the data folder `folder` (its model
    // under espr/user/); the export's findings are its own.
    void export_into(const fs::path& folder) {
        fs::create_directories(folder);
        espr::reset_names();
        espr::EspMessageLog::Clear();
        espr::EsprShell shell;
        shell.DataFolder = [folder] { return folder.string(); };
        shell.ProgramFolder = [] { return std::string(RUVOVAR_TEST_DATA); };
        shell.HasMenuOptions = [] { return true; };
        espr::set_shell(shell);
        espr::EspHouseDocument d = exporter();
        std::string cfg;
        ASSERT_TRUE(espr::EspExportModel(d, &cfg));
    }
    void SetUp() override {
        CoreHouseTest::SetUp();
        previous = dv::set_settings(&settings);
    }
    void TearDown() override {
        espr::reset_names();
        espr::reset_export_services();
        dv::set_settings(previous);
        CoreHouseTest::TearDown();
    }
    dv::MemorySettings settings;
    dv::SettingsStore* previous = nullptr;
    dv::ScopedHost host;
};

// Every bundled house and wizard sample, exported as it is (metric) and
// once more after its unit system is switched to imperial (or as the
// wizard builds it from its answers in feet), writes every
// model file of its twin: the ground file, the HVAC file's capacities, the
// ventilation file's test and trip temperatures, every zone's geometry and
// layers, the air-leakage and control files, equal within rounding.
TEST_F(ImperialTwinTest, EveryHouseWritesItsMetricTwinsFiles) {
    // Each house with the house its imperial twin is exported from: none
    // (the house itself, its unit system switched) or a house the wizard
    // built from the same answers given in feet.
    std::vector<std::pair<fs::path, fs::path>> houses;
    for (const char* h : {"Reference.hse", "Reference.hdf", "ReferenceUpgraded.hdf", "Crawl1v.Hdf", "House1.Hdf",
                          "OldBrick.Hdf", "QuickUpgrade.hdf", "RptTest.Hdf", "TwoUnit.hse"}) {
        const fs::path p = fs::path(RUVOVAR_TEST_DATA) / h;
        if (fs::exists(p)) houses.push_back({p, {}});
    }
    EXPECT_EQ(houses.size(), 9u);
#ifdef RUVOVAR_BIN
    // The wizard samples, built by the program's wizard, each switched to
    // imperial; the row house and the slab house also built from their
    // answers in feet (the plan's metres / 0.3048).  (The bungalow over a
    // basement built in feet is not: the builder makes it 0.54 m taller.)
    auto build = [&](const fs::path& answers, const fs::path& out) {
        const program_test::Outcome o = program_test::wizard_save(RUVOVAR_BIN, RUVOVAR_TEST_DATA, (home.path / "user").string(),
                                                                    answers.string(), out.string());
        EXPECT_EQ(o.rc, 0) << o.out;
        return o.rc == 0;
    };
    // The wizard samples, and a walkout whose basement has a window beside
    // its door one opening gap away (its corners one vertex in both units).
    std::vector<fs::path> samples;
    for (const auto& e : fs::directory_iterator(fs::path(RUVOVAR_SOURCE_DATA_DIR) / "wizard")) samples.push_back(e.path());
    samples.push_back(fs::path(RUVOVAR_SOURCE_DATA_DIR) / ".." / "scripts" / "espr-houses" / "halifax-walkout-3-gas.txt");
    for (const fs::path& sample : samples) {
        if (sample.extension() != ".txt") continue;
        const std::string stem = sample.stem().string();
        const fs::path out = home.path / (stem + ".hdf");
        ASSERT_TRUE(build(sample, out));
        houses.push_back({out, {}});
        if (stem == "bungalow_basement") continue;
        fs::create_directories(home.path / "feet");
        const fs::path answers = home.path / "feet" / (stem + ".txt"), built = home.path / "feet" / (stem + ".hdf");
        std::ofstream(answers) << wizard_answers_in_feet(read_file(sample.string()));
        ASSERT_TRUE(build(answers, built));
        houses.push_back({out, built});
    }
    EXPECT_EQ(houses.size(), 16u);
#endif
    int twin = 0;
    for (const auto& [house, inFeet] : houses) {
        SCOPED_TRACE(house.filename().string() + (inFeet.empty() ? "" : ", built in feet"));
        const fs::path folder = home.path / "twins" / std::to_string(++twin);
        const fs::path metric = folder / "metric", imperial = folder / "imperial";
        ASSERT_TRUE(load(house));
        ASSERT_EQ(doc->GetUnitSystem(), units::kMetric);
        export_into(metric);
        if (HasFatalFailure()) return;
        if (inFeet.empty()) {
            ASSERT_TRUE(load(house));
            convert_to(units::kImperial);
        } else {
            ASSERT_TRUE(load(inFeet));
            ASSERT_EQ(doc->GetUnitSystem(), units::kImperial);
        }
        export_into(imperial);
        if (HasFatalFailure()) return;
        std::string why;
        for (const std::string& d : differences(metric / "espr", imperial / "espr")) why += d + "\n";
        EXPECT_TRUE(why.empty()) << why;
    }
}

// The two-unit building in feet calculates as in metres: the multi-unit
// run (the whole building, the parts its central heating and hot water
// serve, each unit alone) gives every annual figure of the building and of
// its units that the metric building gives, within rounding.  Its water
// heater's pilot light (17.7 MJ a day, 699.0 Btu/h in feet), its
// basement's opening to the main floor (1.56 m2, 16.79 ft2) and its
// ventilator's ducts (1.5 m, 152.4 mm, RSI 0.7) reach the calculation in
// metric units: taken as they stand in feet they warmed the basement with
// 699 MJ a day of pilot light and an opening ten times as large, 11 % more
// loss through its walls and floor and a basement balance of the other
// sign.  So does the building with its first unit heated by a heat pump
// of its own (kind 5, electric back-up), whose copy has the heat pump's
// length in the building's units (1.5 m, 4.92126 ft).
TEST_F(ImperialTwinTest, TheTwoUnitBuildingInFeetCalculatesAsItsMetricTwin) {
  for (const bool heatPump : {false, true}) {
    SCOPED_TRACE(heatPump ? "the first unit heated by its heat pump" : "the bundled building");
    struct Run {
        std::vector<CResultSet> runs;
        CResultSet building;
    };
    auto calculate = [&](bool feet, Run& out) {
        ASSERT_TRUE(load(home.path / "TwoUnit.hse"));
        ASSERT_EQ(doc->GetUnitSystem(), units::kMetric);
        if (heatPump) {
            CHouseObjectList& list = doc->GetObjectList();
            CRoomData* unit = nullptr;
            for (int i = 0; i < list.GetSize() && !unit; ++i)
                if (list.GetAt(i)->m_type == kTypeRoom && !list.GetAt(i)->IsDeleted())
                    unit = list.GetAt(i)->GetDataAs<CRoomData>();
            ASSERT_NE(unit, nullptr);
            unit->m_ownHeating = 1;
            unit->m_heatingWords1to3[0] = 5, unit->m_heatingWords1to3[1] = 1, unit->m_heatingWords1to3[2] = 1;
        }
        if (feet) convert_to(units::kImperial);
        out.runs.assign(static_cast<std::size_t>(GetMurbIterationCount(*doc)), CResultSet{});
        ASSERT_EQ(out.runs.size(), 5u) << "the building, its central heating and hot water, two units";
        std::vector<CResultSet*> runs;
        for (CResultSet& r : out.runs) runs.push_back(&r);
        ASSERT_EQ(CalculateMurb(*bridge, *doc, runs.data()), 1);
        CHouseDoc::BuildResultSet(doc.get(), runs.data(), &out.building);
    };
    Run metric, feet;
    calculate(false, metric);
    if (HasFatalFailure()) return;
    calculate(true, feet);
    if (HasFatalFailure()) return;

    // Each figure with the quantity it is held in: in the house's units
    // (an energy in MJ or million Btu...), or the same in both (a run's
    // end-use energies, the units' loads and fuel energies, in kWh and MJ).
    using Q = units::Quantity;
    struct Figure {
        std::string what;
        float inMetres, inFeet;
        std::optional<Q> quantity;
    };
    std::vector<Figure> figures;
    auto add = [&](const std::string& what, const float* m, const float* f, int n, std::optional<Q> q = {}) {
        for (int i = 0; i < n; ++i) figures.push_back({what + "[" + std::to_string(i) + "]", m[i], f[i], q});
    };
    const CResultSet &m = metric.building, &f = feet.building;
    add("building's loss of each component (its QCOMP terms)", m.m_componentHeatLoss, f.m_componentHeatLoss, 27,
        Q::Energy);
    add("building's heat loss summary", m.m_heatLoss, f.m_heatLoss, 8, Q::Energy);
    add("building's end-use energies", m.m_endUse, f.m_endUse, 15);
    add("building's hot water use a day", m.m_endUse + 15, f.m_endUse + 15, 1, Q::Liquid);
    add("building's end-use energies", m.m_endUse + 16, f.m_endUse + 16, 8);
    add("units' space heating", m.m_unitSpaceHeating, f.m_unitSpaceHeating, 2);
    add("units' hot water", m.m_unitHotWater, f.m_unitHotWater, 2);
    add("units' base loads", m.m_unitBaseloadElectric, f.m_unitBaseloadElectric, 2);
    add("fuel energies", m.m_fuelEnergy, f.m_fuelEnergy, 5);
    add("fuel quantities", m.m_fuelQuantity, f.m_fuelQuantity, 5);
    add("annual costs", m.m_annualCostC, f.m_annualCostC, 5);
    add("monthly space heating", m.m_heatingMonthly, f.m_heatingMonthly, 12);
    add("heating capacity", m.m_systemValues, f.m_systemValues, 1, Q::PowerKW);
    add("design heat loss", m.m_systemValues + 10, f.m_systemValues + 10, 1, Q::Power);
    add("annual space heating load", m.m_systemValues + 11, f.m_systemValues + 11, 1, Q::Energy);
    add("annual gross heat loss", m.m_systemValues + 13, f.m_systemValues + 13, 1, Q::Energy);
    for (std::size_t r = 0; r < metric.runs.size(); ++r) {
        const CResultSet &a = metric.runs[r], &b = feet.runs[r];
        const std::string run = "run " + std::to_string(r) + ": ";
        add(run + "heat loss summary", a.m_heatLoss, b.m_heatLoss, 8, Q::Energy);
        add(run + "end-use energies", a.m_endUse, b.m_endUse, 15);
        add(run + "end-use energies", a.m_endUse + 16, b.m_endUse + 16, 8);
    }
    ASSERT_GT(m.m_componentHeatLoss[9], 4000.0f) << "the basement's walls lose heat";
    ASSERT_GT(m.m_unitSpaceHeating[0], 0.0f);
    for (const Figure& g : figures) {
        const double inMetric =
            g.quantity ? units::convert_figure(*g.quantity, g.inFeet, units::kImperial, units::kMetric) : g.inFeet;
        EXPECT_NEAR(inMetric, g.inMetres, 1e-4 * std::fabs(g.inMetres) + 1e-3)
            << g.what << ": " << g.inFeet << " in feet";
    }
  }
}

// An imperial house's calculation leaves its values in the house's units:
// the export reads them in metric.  RptTest in feet: the water table of
// its depth class, 8 m, is 8 / 0.3048 = 26.25 ft in the calculation and
// 26.25 x 0.3048 = 8.00 m in the export; the heat-recovery ventilator's
// test points, 0 C and -25 C, are 32 F and -13 F there and 0 C and -25 C
// again in the export; the run's flows are its metric twin's.
TEST_F(ImperialTwinTest, TheRunsValuesAreReadInMetricUnits) {
    ASSERT_TRUE(load(home.path / "RptTest.Hdf"));
    espr::EspHouseDocument m = exporter();
    ASSERT_TRUE(m.CalculateHouse());
    const espr::EspRunVentilation metric = m.RunVentilation();
    ASSERT_TRUE(m.Ground().has_value());
    EXPECT_NEAR(m.Ground()->waterTable, 8.0, 1e-4);
    ASSERT_TRUE(load(home.path / "RptTest.Hdf"));
    convert_to(units::kImperial);
    espr::EspHouseDocument i = exporter();
    ASSERT_TRUE(i.CalculateHouse());
    EXPECT_NEAR(qor::RAWDAT.GENDAT(66), 26.2467, 1e-3);  // the calculation's, in feet
    EXPECT_NEAR(qor::HRVDAT.HRVTST(1, 1), 32.0, 1e-3);
    EXPECT_NEAR(qor::HRVDAT.HRVTST(1, 2), -13.0, 1e-3);
    ASSERT_TRUE(i.Ground().has_value());
    EXPECT_NEAR(i.Ground()->waterTable, 8.0, 1e-4);
    const espr::EspRunVentilation r = i.RunVentilation();
    ASSERT_TRUE(r.tested && metric.tested);
    EXPECT_NEAR(r.high[0], 0.0, 1e-4);
    EXPECT_NEAR(r.low[0], -25.0, 1e-4);
    EXPECT_NEAR(r.supply, metric.supply, 1e-3 * metric.supply);
    EXPECT_NEAR(r.exhaust, metric.exhaust, 1e-3 * metric.exhaust);
}

// The heating and cooling record keeps each capacity in kW or in Btu/h by
// its own unit mark, in any unit system; the HVAC file takes watts:
// 18,766 Btu/h x 0.29307112 = 5,500 W of furnace (the mark kW: 5.5 kW),
// 76,773 Btu/h = 22,500 W of baseboards, 34,121 Btu/h = 10,000 W of heat
// pump, 1,740 Btu/h = 510 W of air conditioner.
class CapacityUnitTest : public espr_test::HouseExportTest {};

TEST_F(CapacityUnitTest, BtuPerHourIsWrittenInWatts) {
    struct Case {
        const char* what;
        int kind, heatPump, inKw;
        float capacity;
        float heatingW, baseboardW, pumpW, coolingW;
        int coolingInKw = -1;       // the air conditioner's own unit mark (-1: the heating's)
        float coolingCapacity = 0;  // the air conditioner's capacity (0: `capacity`)
    };
    const Case cases[] = {
        {"furnace in Btu/h", 2, 0, 0, 18766.0f, 5500, 0, 0, 0},
        {"furnace in kW", 2, 0, 1, 5.5f, 5500, 0, 0, 0},
        {"baseboards in Btu/h", 1, 0, 0, 76773.0f, 22500, 22500, 0, 0},
        {"air heat pump in Btu/h, furnace back-up", 2, 1, 0, 34121.0f, 10000, 0, 10000, 0},
        {"air conditioner in Btu/h", 2, 4, 0, 1740.0f, 510, 0, 0, 510},
        // Each capacity by its own mark: 24,000 x 0.29307107 = 7,033.7 W.
        {"furnace of 10 kW, air conditioner of 24,000 Btu/h", 2, 4, 1, 10.0f, 10000, 0, 0, 7033.7f, 0, 24000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        espr_test::TestHouse h;
        h.title = std::string("capacity") + std::to_string(&c - cases) + ".hse";
        espr_test::HousePlan plan;
        plan.heatingKind = c.kind;
        plan.heatPumpKind = c.heatPump;
        plan.capacityMode = 2;  // as the core calculated it: the factor does not count
        espr_test::build_house(h, plan);
        h.units = units::kImperial;
        h.list.ConvertUnits(units::kToImperial);
        CHeatCoolData* r = h.first<CHeatCoolData>(kTypeHeatCool);
        r->capacityInKw = r->heatPumpCapacityInKw = r->coolingCapacityInKw = c.inKw;
        if (c.coolingInKw >= 0) r->coolingCapacityInKw = c.coolingInKw;
        r->capacity = r->baseboardCapacity = c.capacity;
        r->heatPumpCapacity = c.heatPump == 1 ? c.capacity : 0;
        r->coolingCapacity = c.heatPump == 4 ? (c.coolingCapacity > 0 ? c.coolingCapacity : c.capacity) : 0;
        r->sizeFactor = 1.5f;
        auto p = std::make_unique<espr::EspProject>(espr_folder());
        ASSERT_TRUE(p->CreateProject(h.title));
        espr::EspHouseTranslator t;
        t.TranslateHouse(h, *p);
        const espr::EspHvac& v = p->model.Hvac;
        EXPECT_NEAR(v.HeatingCapacity, c.heatingW, 0.5);
        if (c.baseboardW > 0) EXPECT_NEAR(v.BaseboardCapacity, c.baseboardW, 0.5);
        if (c.pumpW > 0) EXPECT_NEAR(v.HeatPumpCapacity, c.pumpW, 0.5);
        EXPECT_NEAR(v.CoolingCapacity, c.coolingW, 0.5);
    }
    // The furnace's line of the written HVAC file: type, fuel, zone,
    // share, zone, share, capacity.
    espr_test::TestHouse h;
    h.title = "furnace.hse";
    espr_test::build_house(h, espr_test::HousePlan{});
    h.units = units::kImperial;
    h.list.ConvertUnits(units::kToImperial);
    CHeatCoolData* r = h.first<CHeatCoolData>(kTypeHeatCool);
    r->capacityInKw = 0;
    r->capacity = 18766.0f;
    const std::string cfg = export_house(h);
    ASSERT_FALSE(cfg.empty());
    const fs::path root = fs::path(cfg).parent_path().parent_path();
    const std::string hvac = read_file((root / "hvac" / "furnace.hvac").string());
    std::istringstream in(hvac);
    std::string furnace;
    for (std::string line; std::getline(in, line);)
        if (line.find("#FnType") != std::string::npos) furnace = line;
    const std::vector<std::string> f = tokens(furnace);
    ASSERT_GE(f.size(), 7u) << hvac;
    EXPECT_EQ(f[6], "5500") << hvac;
}

}  // namespace
#endif
