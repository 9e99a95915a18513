// A house in feet made from a house data file holds every value in feet and
// degrees Fahrenheit: the wizard samples built from their answers in feet
// store, record by record, what their metric twins store once their units
// are switched (equal within rounding), the values the core does not send
// back (the cooling temperatures, the ventilator's controls that are off,
// the systems the house does not have) included.
#include "test_common.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core_house_fixture.h"
#include "espr_fixture.h"
#include "model/baseload_data.h"
#include "model/heatcool_data.h"
#include "model/house_object_list.h"
#include "model/system_data.h"
#include "model/vent_data.h"
#include "program_run.h"
#include "wizard_feet.h"

#if defined(RUVOVAR_TEST_DATA) && defined(RUVOVAR_BIN)
namespace {

namespace fs = std::filesystem;
using espr_test::read_file;

// Each component's stored bytes, by its name.
std::map<std::string, std::vector<std::uint8_t>> records_of(CHouseDoc& doc) {
    std::map<std::string, std::vector<std::uint8_t>> out;
    CHouseObjectList& l = doc.GetObjectList();
    for (int i = 0; i < l.GetSize(); ++i) {
        CArchive ar;
        l.GetAt(i)->Serialize(ar);
        out[std::string(l.GetAt(i)->m_name)] = ar.GetBuffer();
    }
    return out;
}

class FeetHouseRecords : public espr_test::CoreHouseTest {
protected:
    bool build(const fs::path& answers, const fs::path& out) {
        const program_test::Outcome o = program_test::wizard_save(RUVOVAR_BIN, RUVOVAR_TEST_DATA, (home.path / "user").string(),
                                                                    answers.string(), out.string());
        EXPECT_EQ(o.rc, 0) << o.out;
        return o.rc == 0;
    }
    // The sample's answers in feet: imperial units, the plan's metres / 0.3048.
    fs::path in_feet(const fs::path& sample) {
        fs::create_directories(home.path / "feet");
        const fs::path answers = home.path / "feet" / sample.filename();
        std::ofstream(answers) << wizard_answers_in_feet(read_file(sample.string()));
        return answers;
    }
};

TEST_F(FeetHouseRecords, AHouseBuiltInFeetStoresItsMetricTwinSwitched) {
    int compared = 0;
    for (const char* stem : {"row_house_crawl", "two_storey_slab"}) {
        const fs::path sample = fs::path(RUVOVAR_SOURCE_DATA_DIR) / "wizard" / (std::string(stem) + ".txt");
        if (!fs::exists(sample)) continue;
        SCOPED_TRACE(stem);
        const fs::path metric = home.path / (std::string(stem) + ".hdf"),
                       feet = home.path / "feet" / (std::string(stem) + ".hdf");
        ASSERT_TRUE(build(sample, metric));
        ASSERT_TRUE(build(in_feet(sample), feet));

        ASSERT_TRUE(load(metric));
        ASSERT_EQ(doc->GetUnitSystem(), units::kMetric);
        convert_to(units::kImperial);
        const auto switched = records_of(*doc);
        ASSERT_TRUE(load(feet));
        ASSERT_EQ(doc->GetUnitSystem(), units::kImperial);
        const auto built = records_of(*doc);

        // The values the issue found in degrees Celsius and metric units
        // under imperial labels, by hand: 25 C = 77 F, 24 C = 75.2 F,
        // 0 C = 32 F, 16 C = 60.8 F, 12 m2 = 129.17 ft2, 100 mm = 3.94 in.
        const CTempData* t = record<CTempData>(kTypeTemperatures);
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->coolingSetPoint, 77.0f, 0.01f);
        EXPECT_NEAR(t->designCoolingTemp, 75.2f, 0.01f);
        if (const CVentData* v = record<CVentData>(kTypeVentilation)) {
            for (float low : {v->controlTemp1a, v->controlTemp3a, v->controlTemp4a}) EXPECT_NEAR(low, 32.0f, 0.01f);
            for (float high : {v->controlTemp1b, v->controlTemp3b, v->controlTemp4b}) EXPECT_NEAR(high, 60.8f, 0.01f);
        }
        const CHeatCoolData* hc = record<CHeatCoolData>(kTypeHeatCool);
        ASSERT_NE(hc, nullptr);
        if (!hc->supplementary1Present) {
            EXPECT_NEAR(hc->supplementaryArea[0], 129.17f, 0.01f);
            EXPECT_NEAR(hc->supplementaryFlueDiameter[0], 3.937f, 0.001f);
        }
        if (hc->heatPumpKind == 0) EXPECT_NEAR(hc->cutOffTemperature, 32.0f, 0.01f);
        const CGenerationData* g = record<CGenerationData>(kTypeGeneration);
        ASSERT_NE(g, nullptr);
        if (!g->generationPresent) EXPECT_NEAR(g->genTemperature, 32.0f, 0.01f);

        ASSERT_EQ(switched.size(), built.size());
        for (const auto& [name, bytes] : switched) {
            const auto it = built.find(name);
            ASSERT_NE(it, built.end()) << name;
            EXPECT_EQ(first_difference(bytes, it->second), -1) << name << " differs (byte of " << bytes.size() << ")";
        }
        ++compared;
    }
    EXPECT_EQ(compared, 2);
}

}  // namespace
#endif
