// The multi-unit building in feet against the same building in metres:
// the bundled two-unit building and a three-unit one burning oil, propane
// and electricity, each saved as it stands and converted to feet as the
// house page converts a house, run through the command line.
#include "test_common.h"

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "doc/house_doc.h"
#include "doc_test.h"
#include "model/heatcool_data.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/units.h"
#include "program_run.h"

using namespace doctest;

namespace {

std::string twin_text(const Bytes& page) {
    std::string t = std::regex_replace(std::string(page.begin(), page.end()), std::regex("<(script|style)[^>]*>[^<]*</(script|style)>"), " ");
    return std::regex_replace(t, std::regex("<[^>]*>|&nbsp;?"), " ");
}

std::vector<double> numbers_of(const std::string& text) {
    std::vector<double> out;
    const std::regex number("-?[0-9][0-9,]*\\.?[0-9]*");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        std::string s = it->str();
        s.erase(std::remove(s.begin(), s.end(), ','), s.end());
        out.push_back(std::stod(s));
    }
    return out;
}

std::vector<CHouseObject*> live_units(CHouseDoc& doc) {
    std::vector<CHouseObject*> out;
    CHouseObjectList& l = doc.GetObjectList();
    for (int i = 0; i < l.GetSize(); ++i)
        if (l.GetAt(i)->m_type == kTypeRoom && !l.GetAt(i)->IsDeleted()) out.push_back(l.GetAt(i));
    return out;
}

// The bundled building made into one of three units: the central heating
// an oil furnace, the central hot water propane with an electric second
// tank, unit A heated by electric baseboards of its own, a third unit
// above unit B with an electric water heater of its own.
void three_units(CHouseDoc& doc) {
    CHeatCoolData* h = doc.GetHeatCoolData();
    ASSERT_NE(h, nullptr);
    h->systemKind = 2, h->fuel = 3, h->equipmentType = 1;
    h->capacityMode = 2, h->capacity = 0, h->capacityInKw = 1;
    h->efficiency = 80, h->efficiencyKind = 1, h->fanMode = 1;
    CHotWaterData* w = doc.GetHotWaterData();
    ASSERT_NE(w, nullptr);
    w->energySource[0] = 4;
    w->energySource[1] = 1, w->tankType[1] = 2, w->tankLocation[1] = 2;
    w->tankVolume[1] = 180.0f, w->energyFactor[1] = 0.9f;
    std::vector<CHouseObject*> units = live_units(doc);
    ASSERT_EQ(units.size(), 2u);
    CRoomData* a = units[0]->GetDataAs<CRoomData>();
    a->m_heatingWords1to3[0] = 1, a->m_heatingWords1to3[1] = 1, a->m_heatingWords1to3[2] = 1;
    a->m_heatingEfficiency = 100.0f;
    auto* c = new CHouseObject(*units[1]);
    c->m_id = doc.GetNextObjectId();
    c->SetName("Unit C");
    CRoomData* r = c->GetDataAs<CRoomData>();
    r->m_name = "Unit C";
    r->m_roomNumber = doc.m_nextRoom++;
    r->m_level = 2;
    r->m_hotWaterUse = 120.0f;
    r->m_ownHotWater = 1;
    r->m_waterKindA[0] = 1, r->m_waterWordsB[0] = 2;
    r->m_tankVolume[0] = 180.0f, r->m_energyFactor[0] = 0.9f;
    doc.GetObjectList().Add(c);
}

struct Building {
    const char* name;
    std::function<void(CHouseDoc&)> make;
};

// The figure after `label` in the report's text (NaN when there is none).
double figure_after(const std::string& text, const std::string& label) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(label + "[^0-9-]*(-?[0-9][0-9,]*\\.?[0-9]*)"))) return NAN;
    std::string s = m[1];
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    return std::stod(s);
}

// Every figure after `label` in the report's text, in their order.
std::vector<double> twin_figures_after(const std::string& text, const std::string& label) {
    std::vector<double> out;
    const std::regex r(label + "[^0-9-]*(-?[0-9][0-9,]*\\.?[0-9]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), r); it != std::sregex_iterator(); ++it) {
        std::string s = (*it)[1];
        s.erase(std::remove(s.begin(), s.end(), ','), s.end());
        out.push_back(std::stod(s));
    }
    return out;
}

// The rows of a table of the text that begins at `heading`: each row a
// label (a month, a fuel) and `columns` figures.
std::vector<std::pair<std::string, std::vector<double>>> rows_after(const std::string& text, const std::string& heading,
                                                                    const std::vector<std::string>& labels, int columns) {
    std::vector<std::pair<std::string, std::vector<double>>> out;
    const std::size_t at = text.find(heading);
    if (at == std::string::npos) return out;
    std::size_t from = at;
    for (const std::string& label : labels) {
        std::string pattern = "\\b" + label + "\\b[^0-9]*";
        for (int c = 0; c < columns; ++c) pattern += std::string(c ? "\\s+" : "") + "(-?[0-9][0-9,]*\\.?[0-9]*)";
        std::smatch m;
        const std::string rest = text.substr(from);
        if (!std::regex_search(rest, m, std::regex(pattern))) return out;
        std::vector<double> v;
        for (int c = 1; c <= columns; ++c) {
            std::string s = m[c];
            s.erase(std::remove(s.begin(), s.end(), ','), s.end());
            v.push_back(std::stod(s));
        }
        out.push_back({label, v});
        from += std::size_t(m.position(0) + m.length(0));
    }
    return out;
}

const std::vector<std::string> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                          "Aug", "Sep", "Oct", "Nov", "Dec", "Year"};

}  // namespace

class MurbTwins : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        // The bundled house names its libraries by name: it is read with
        // the program folder that holds them.
        settings.programFolder = data_folder() + "/";
        useSettings();
    }
    // The program run with `args` on the test's own user data folder.
    program_test::Outcome run(const std::string& args) {
        return program_test::run_program(
            RUVOVAR_BINARY, "--data '" + data_folder() + "' --user-data '" + (dir / "user").string() + "' " + args, "",
            120);
    }
    // The text of a report the program wrote.
    std::string page(const std::string& file) { return twin_text(read_file(dir / "user" / "Reports" / file)); }
    // The building saved in metres as `name`.hse and in feet as
    // `name`Feet.hse.
    void write_twins(const Building& b) {
        CHouseDoc doc;
        ASSERT_TRUE(doc.LoadHouseFile(data_folder() + "/TwoUnit.hse"));
        if (b.make) b.make(doc);
        if (HasFatalFailure()) return;
        write_file(dir / (std::string(b.name) + ".hse"), doc.StoreBytesAs(CHouseDoc::kFileVersion));
        doc.GetObjectList().ConvertUnits(units::kToImperial);
        doc.m_unitSystem = units::kImperial;
        write_file(dir / (std::string(b.name) + "Feet.hse"), doc.StoreBytesAs(CHouseDoc::kFileVersion));
    }
};

TEST_F(MurbTwins, ABuildingInFeetRatesAndReportsAsInMetres) {
    // Two figures of one description alike to their last digits (the
    // building in feet passes through the core's conversions and back).
    auto alike = [](double a, double b) { return std::fabs(a - b) <= 0.011 + 5e-5 * std::fabs(a); };
    auto same_figures = [&](const std::string& metres, const std::string& feet, const std::string& what) {
        const std::vector<double> a = numbers_of(metres), b = numbers_of(feet);
        ASSERT_EQ(a.size(), b.size()) << what;
        int shown = 0;
        for (std::size_t i = 0; i < a.size() && shown < 10; ++i)
            if (!alike(a[i], b[i])) {
                ADD_FAILURE() << what << ": figure " << i << " is " << a[i] << " in metres, " << b[i] << " in feet";
                ++shown;
            }
    };
    for (const Building& b : {Building{"TwoUnit", nullptr}, Building{"ThreeUnit", three_units}}) {
        SCOPED_TRACE(b.name);
        write_twins(b);
        if (HasFatalFailure()) return;
        const std::string metres = (dir / (std::string(b.name) + ".hse")).string(),
                          feet = (dir / (std::string(b.name) + "Feet.hse")).string();
        // The results record: energies, costs, rating and emissions.
        const program_test::Outcome cm = run("--calculate '" + metres + "'"), cf = run("--calculate '" + feet + "'");
        ASSERT_EQ(cm.rc, 0) << cm.out;
        ASSERT_EQ(cf.rc, 0) << cf.out;
        const std::size_t hm = cm.out.find("Results record"), hf = cf.out.find("Results record");
        ASSERT_NE(hm, std::string::npos) << cm.out;
        ASSERT_NE(hf, std::string::npos) << cf.out;
        EXPECT_EQ(cm.out.substr(hm), cf.out.substr(hf));
        EXPECT_FALSE(std::isnan(figure_after(cm.out, "Rating")));
        // The rating report: its figures are metric whatever the building's
        // units.
        ASSERT_EQ(run("--report rating-murb --report-of '" + metres + "'").rc, 0);
        ASSERT_EQ(run("--report rating-murb --report-of '" + feet + "'").rc, 0);
        const std::string rm = page(std::string(b.name) + "-rating-murb.htm"),
                          rf = page(std::string(b.name) + "Feet-rating-murb.htm");
        same_figures(rm, rf, "rating-murb");
        for (const char* units : {"metric", "imperial"}) {
            SCOPED_TRACE(units);
            ASSERT_EQ(run("--report murb-technical --units " + std::string(units) + " --report-of '" + metres + "'").rc, 0);
            ASSERT_EQ(run("--report murb-technical --units " + std::string(units) + " --report-of '" + feet + "'").rc, 0);
            const std::string tm = page(std::string(b.name) + "-murb-technical.htm"),
                              tf = page(std::string(b.name) + "Feet-murb-technical.htm");
            same_figures(tm, tf, std::string("murb-technical ") + units);
            if (std::string(units) != "metric") continue;
            // Every monthly cost column adds to its year; the oil burnt
            // only by the three-unit building's furnace costs nothing in a
            // month without space heating.
            const auto costs = rows_after(tm, "Estimated monthly fuel costs", kMonths, 6);
            const auto energy = rows_after(tm, "Monthly energy consumption (MJ)", kMonths, 7);
            ASSERT_EQ(costs.size(), 13u) << tm;
            ASSERT_EQ(energy.size(), 13u) << tm;
            for (int f = 0; f < 6; ++f) {
                double sum = 0;
                for (int m = 0; m < 12; ++m) sum += costs[std::size_t(m)].second[std::size_t(f)];
                EXPECT_NEAR(sum, costs[12].second[std::size_t(f)], 0.05) << "cost column " << f;
            }
            for (int m = 0; m < 12; ++m) {
                const bool heated = energy[std::size_t(m)].second[0] > 0;
                if (!heated) EXPECT_EQ(costs[std::size_t(m)].second[2], 0.0) << kMonths[std::size_t(m)] << ": oil";
            }
            if (b.make) {
                EXPECT_GT(costs[12].second[2], 0.0) << "the furnace's oil";
                EXPECT_GT(costs[12].second[3], 0.0) << "the water heater's propane";
                // Propane heats the water the year round.
                EXPECT_GT(costs[6].second[3], 0.0) << "July's propane";
            }
            // The hot-water section: its primary and secondary energies add
            // to the building's hot water, which the fuel table burns (each
            // fuel's quantity in MJ by its rate unit).
            const double e1 = figure_after(tm, "Primary system energy \\(MJ\\)"),
                         building = figure_after(tm, "Hot water energy of the building \\(MJ\\)");
            const double e2 = tm.find("Secondary system energy") != std::string::npos
                                  ? figure_after(tm, "Secondary system energy \\(MJ\\)")
                                  : 0.0;
            EXPECT_NEAR(e1 + e2, building, 0.02);
            if (e2 > 0) EXPECT_NEAR(figure_after(tm, "Total hot water energy \\(MJ\\)"), e1 + e2, 0.02);
            double burnt = 0;
            const struct {
                const char* fuel;
                const char* unit;
                double mj;
            } kinds[] = {{"Electricity", "kWh", 3.6}, {"Natural gas", "m3", 1 / 0.0268392}, {"Oil", "L", 1 / 0.0259578},
                         {"Propane", "L", 1 / 0.0390625}};
            for (const auto& k : kinds) {
                // Space heating, cooling, hot water, the rest, the year.
                const auto row = rows_after(tm, "Estimated annual fuel consumption", {std::string(k.fuel) + "\\s+" + k.unit}, 5);
                if (!row.empty()) burnt += row[0].second[2] * k.mj;
            }
            EXPECT_NEAR(burnt, e1 + e2, 0.002 * (e1 + e2)) << tm;
        }
    }
}

// A building whose furnace the calculation must raise (5 kW entered)
// calculates with the raised capacity taken over, and says so: its figures
// are those of the building with that capacity entered.
TEST_F(MurbTwins, ARaisedCapacityIsTakenOverAndSaid) {
    auto calculate = [&](const std::string& file) { return run("--calculate '" + (dir / file).string() + "'"); };
    auto entered = [](float kw) {
        return [kw](CHouseDoc& d) {
            three_units(d);
            d.GetHeatCoolData()->capacityMode = 1;
            d.GetHeatCoolData()->capacity = kw;
        };
    };
    write_twins({"Small", entered(5)});
    write_twins({"Raised", entered(10)});
    const program_test::Outcome raised = calculate("Raised.hse");
    ASSERT_EQ(raised.rc, 0) << raised.out;
    const std::string figures = raised.out.substr(raised.out.find("Results record"));
    for (const char* file : {"Small.hse", "SmallFeet.hse"}) {
        SCOPED_TRACE(file);
        const program_test::Outcome o = calculate(file);
        ASSERT_EQ(o.rc, 0) << o.out;
        EXPECT_NE(o.out.find("was raised by the calculation from 5.00 kW to 10.00 kW: 10.00 kW is taken over"),
                  std::string::npos)
            << o.out;
        ASSERT_NE(o.out.find("Results record"), std::string::npos);
        EXPECT_EQ(o.out.substr(o.out.find("Results record")), figures);
    }
    // The file keeps its capacity.
    CHouseDoc doc;
    ASSERT_TRUE(doc.LoadHouseFile((dir / "Small.hse").string()));
    EXPECT_FLOAT_EQ(doc.GetHeatCoolData()->capacity, 5.0f);
}

// The rating report and the technical report of one building give its
// fuels as one figure each: the rating report's quantity is the technical
// report's year rounded to the whole unit, a fuel the building does not
// burn is in neither, and the rating report's total is the fuels' energy.
TEST_F(MurbTwins, BothReportsGiveTheBuildingsFuelsAlike) {
    // Each fuel's unit in the technical report, and its MJ by that unit.
    const struct {
        const char* fuel;
        const char* techUnit;
        double mj;
    } kFuels[] = {{"Electricity", "kWh", 3.6},
                  {"Natural gas", "m3", 1 / 0.0268392},
                  {"Oil", "L", 1 / 0.0259578},
                  {"Propane", "L", 1 / 0.0390625}};
    for (const Building& b : {Building{"TwoUnit", nullptr}, Building{"ThreeUnit", three_units}}) {
        SCOPED_TRACE(b.name);
        write_twins(b);
        if (HasFatalFailure()) return;
        const std::string file = (dir / (std::string(b.name) + ".hse")).string();
        ASSERT_EQ(run("--report rating-murb --report-of '" + file + "'").rc, 0);
        ASSERT_EQ(run("--report murb-technical --units metric --report-of '" + file + "'").rc, 0);
        const std::string rating = page(std::string(b.name) + "-rating-murb.htm"),
                          tech = page(std::string(b.name) + "-murb-technical.htm");
        const std::size_t table = rating.find("Annual energy consumption");
        ASSERT_NE(table, std::string::npos) << rating;
        const std::string fuels = rating.substr(table, rating.find("Total", table) + 40 - table);
        double gj = 0;
        int burnt = 0;
        for (const auto& f : kFuels) {
            SCOPED_TRACE(f.fuel);
            const auto row = rows_after(tech, "Estimated annual fuel consumption", {std::string(f.fuel) + "\\s+" + f.techUnit}, 5);
            const double shown = figure_after(fuels, std::string("\\b") + f.fuel + "\\s+(?=[0-9])");
            if (row.empty()) {
                EXPECT_TRUE(std::isnan(shown)) << fuels;
                continue;
            }
            ++burnt;
            const double year = row[0].second[4];
            EXPECT_EQ(shown, std::round(year)) << fuels;
            gj += year * f.mj / 1000;
        }
        if (b.make) EXPECT_EQ(burnt, 3);
        EXPECT_EQ(figure_after(fuels, "Total"), std::round(gj)) << fuels;
        // Each unit's figures that both give, unit by unit.
        const struct {
            const char* rating;
            const char* tech;
        } kUnit[] = {{"Annual energy \\(MJ\\)", "Annual space heating energy:"},
                     {"Added mechanical ventilation \\(L/s\\)", "Ventilation flow to add:"},
                     {"Natural air changes \\(ACH\\)", "Natural air changes:"},
                     {"Total air changes \\(ACH\\)", "Total air changes \\(natural and mechanical\\):"}};
        for (const auto& k : kUnit) {
            SCOPED_TRACE(k.tech);
            const std::vector<double> r = twin_figures_after(rating, k.rating), t = twin_figures_after(tech, k.tech);
            EXPECT_EQ(r, t);
            EXPECT_FALSE(r.empty());
        }
        // A unit's own hot water: its two systems' energies in the rating
        // report, their sum in the technical one.
        const std::vector<double> primary = twin_figures_after(rating, "Primary system [^0-9]*"),
                                  secondary = twin_figures_after(rating, "Secondary system [^0-9]*"),
                                  water = twin_figures_after(tech, "Annual hot water energy:");
        ASSERT_EQ(primary.size(), water.size());
        ASSERT_EQ(secondary.size(), water.size());
        EXPECT_EQ(water.size(), b.make ? 1u : 0u);
        for (std::size_t i = 0; i < water.size(); ++i) EXPECT_NEAR(primary[i] + secondary[i], water[i], 1.0);
    }
}
