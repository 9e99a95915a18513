// The configuration file names a component file only when its writer wrote
// it; the ground-source heat pump file follows its active flag.
#include "test_common.h"

#include <filesystem>

#include "espr/esp_model.h"
#include "system_fixture.h"

namespace {

using espr_test::read_file;
namespace fs = std::filesystem;

class CfgComponents : public espr_test::SystemFileTest {
protected:
    // The component flags must be set before this call, because WriteCfg writes the component
    // files as well as the cfg text. A failed write is only recorded, so the caller still gets
    // whatever read_file returns.
    std::string Cfg(espr::EspModel& m) {
        m.SetRootName("house");
        m.SetPaths();
        EXPECT_TRUE(m.WriteCfg(false));
        return read_file(m.CfgFilePath);
    }
};

TEST_F(CfgComponents, GroundSourceHeatPumpFollowsItsFlag) {
    for (bool active : {false, true}) {
        SCOPED_TRACE(active);
        // Clears the path before each pass, so the existence check below speaks only for this
        // pass's write.
        fs::remove(project() + "hvac/house.gshp");
        espr::EspModel m;
        m.Gshp.Active = active;
        const std::string cfg = Cfg(m);
        EXPECT_EQ(cfg.find("*gshp  ../hvac/house.gshp\n") != std::string::npos, active);
        EXPECT_EQ(fs::exists(project() + "hvac/house.gshp"), active);
    }
}

TEST_F(CfgComponents, UnwrittenFilesAreNotNamed) {
    espr::EspModel m;
    m.Geometry.FoundationKind = 1;
    // The foundation kind has to be set first: with kind 1 the list holds main and basement, which
    // are indexes 0 and 1 of the Tmc arrays below.
    m.BuildZoneList(false);
    m.Hvac.Active = m.Dhw.Active = m.Aim.Active = m.Ventilation.Active = m.Controls.Active = true;
    m.Rad.Active = true;
    m.Ipv.ipvInUse = true;
    m.Basement.Defined = true;
    m.PlantFlag = true;
    m.Tmc.hasTmc[0] = true;
    m.Tmc.typeCount[0] = 1;
    // A basement with windows (a walkout's) names the file written for it.
    m.Tmc.hasTmc[1] = true;
    m.Tmc.typeCount[1] = 1;
    const std::string all = Cfg(m);
    for (const char* line : {"*hvac  ../hvac/house.hvac\n", "*dhw  ../hvac/house.Dhw\n", "*mvnt  ../mvnt/house.vnt\n",
                             "*aim  ../aim/house.aim\n", "*ctl  ../ctl/house.ctl\n", "*ipv  house.ipv\n",
                             "*rif  ../rad/house.rad\n", "*opr ../zones/main.opr  # schedules\n",
                             "*bsm ../bsm/basement.bsm  # BASESIMP input\n", "*tmc ../zones/main.tmc   # transparent constr\n",
                             "*tmc ../zones/basement.tmc   # transparent constr\n",
                             "* Plant\n../nets/house.pln       # plant network description\n"})
        EXPECT_NE(all.find(line), std::string::npos) << line;
    // Has to be checked here, since the failed writes further down add to the same shared message
    // log.
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(fs::is_regular_file(project() + "zones/basement.tmc"));
    // A zone whose windows were all left out has no transparent types: it
    // names no file.
    espr::EspModel bare;
    bare.Geometry.FoundationKind = 1;
    bare.BuildZoneList(false);
    // typeCount stays as constructed, which shows that the flag alone does not get a file named.
    bare.Tmc.hasTmc[0] = true;
    EXPECT_EQ(Cfg(bare).find("*tmc"), std::string::npos);

    // Without their folders the component writers fail, while cfg is left in place so that
    // WriteCfg itself still succeeds.
    for (const char* sub : {"aim", "ctl", "bsm", "rad", "hvac", "mvnt", "zones", "nets"}) fs::remove_all(project() + sub);
    espr::EspModel n;
    n.Geometry.FoundationKind = 1;
    n.BuildZoneList(false);
    n.Hvac.Active = n.Dhw.Active = n.Aim.Active = n.Ventilation.Active = n.Controls.Active = true;
    n.Rad.Active = true;
    n.Ipv.ipvInUse = true;
    n.Basement.Defined = true;
    n.PlantFlag = true;
    n.Tmc.hasTmc[0] = true;
    n.Tmc.typeCount[0] = 1;
    const std::string none = Cfg(n);
    // The performance view lies in the cfg folder, which is still there.
    EXPECT_NE(none.find("*ipv  house.ipv\n"), std::string::npos);
    // These are searched as prefixes, whatever path might follow. The plant is looked for by its
    // extension because its line begins with the path, not with a tag.
    for (const char* word : {"*hvac", "*dhw", "*mvnt", "*aim", "*ctl  ", "*rif", "*opr", "*bsm", "*tmc", ".pln"})
        EXPECT_EQ(none.find(word), std::string::npos) << word;
    EXPECT_NE(none.find("*zon   1  # reference for main\n"), std::string::npos);
    EXPECT_FALSE(messages().empty());
    // rfind from position 0 can match only at the very start, so this is a "begins with" test.
    for (const std::string& msg : messages()) EXPECT_EQ(msg.rfind("Error: \"", 0), 0u) << msg;
}

// The ground loop's line 5 takes the selected location's ground values.
TEST_F(CfgComponents, GroundLoopTakesTheLocationsGroundTemperatures) {
    espr_test::load_locations();
    espr::EspModel m;
    ASSERT_TRUE(m.SetLocation("Toronto", "Ontario"));
    const auto& db = espr::EspLocationDatabase::Instance();
    EXPECT_FLOAT_EQ(m.Gshp.EarthMean, db.MeanGroundTemperature());
    EXPECT_FLOAT_EQ(m.Gshp.SurfaceAmplitude, db.GroundTemperatureAmplitude());
    // The phase lag goes from radians to degrees with the short 3.1415: a lag of 0.6 gives
    // 34.3785, where full pi gives 34.3775. That gap is wider than EXPECT_FLOAT_EQ allows, so the
    // constant must match the exporter's.
    EXPECT_FLOAT_EQ(m.Gshp.TimeOfMinimum, db.GroundTemperaturePhaseLag() * 180.0f / 3.1415f);
    // Keeps the comparisons above from passing merely because both sides are zero.
    EXPECT_NE(m.Gshp.EarthMean, 0.0f);
}

}  // namespace
