// `ruvovar --house` and `--new-house`: every earlier layout is listed and
// saved in the current one; new houses with the defaults and a bundled
// template.
#include "test_common.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "doc_test.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "rt/paths.h"
#include "doc/house_template_doc.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/vent_data.h"
#include "model/opening_data.h"

using namespace doctest;

namespace {

struct RunResult {
    int status;
    std::string out;
};

RunResult run(const std::string& command) {
    RunResult r{0, {}};
    std::FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return {-1, {}};
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int s = ::pclose(p);
    r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return r;
}

class CommandLine : public DocTest {
protected:
    std::string ruvovar(const std::string& args) {
        return "'" + std::string(RUVOVAR_BINARY) + "' --data '" + data_folder() + "' --user-data '" +
               (dir / "user").string() + "' " + args;
    }
};

}  // namespace

TEST_F(CommandLine, EveryVersionIsListedAndSavedInTheCurrentLayout) {
    CHouseDoc doc;
    new_house(doc);
    doc.m_programMode = 1;
    for (float v : {1.0f, 1.5f, 1.7f, 9.05f, 9.06f, 9.07f, 9.13f, 9.14f, 9.56f, 9.57f, 9.63f, 9.64f, 9.65f, 9.66f,
                    9.67f}) {
        char name[32];
        std::snprintf(name, sizeof name, "v%.2f", static_cast<double>(v));
        const fs::path in = dir / (std::string(name) + ".hse"), out = dir / (std::string(name) + "-current.hse");
        write_file(in, doc.StoreBytesAs(v));
        const RunResult r = run(ruvovar("--house '" + in.string() + "' --save '" + out.string() + "'"));
        ASSERT_EQ(r.status, 0) << name << r.out;
        EXPECT_NE(r.out.find("Units: metric"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("type  2: 1"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("converted") != std::string::npos, v < 9.67f) << name;
        CHouseDoc back;
        ASSERT_TRUE(back.LoadHouseFile(out.string())) << name;
        EXPECT_EQ(back.m_converted, 0) << name;
        EXPECT_EQ(back.m_programMode, v > 1.0f ? 1 : 0) << name;
        float stored = 0;
        const Bytes bytes = read_file(out);
        std::memcpy(&stored, bytes.data(), 4);
        EXPECT_FLOAT_EQ(stored, 9.67f) << name;
    }
}

TEST_F(CommandLine, RefusesNewerAndDamagedFilesAndProgramFolderTargets) {
    CHouseDoc doc;
    new_house(doc);
    const fs::path newer = dir / "newer.hse";
    write_file(newer, doc.StoreBytesAs(9.68f));
    EXPECT_EQ(run(ruvovar("--house '" + newer.string() + "'")).status, 1);
    const fs::path shortFile = dir / "short.hse";
    Bytes b = doc.StoreBytes();
    b.resize(b.size() / 2);
    write_file(shortFile, b);
    EXPECT_EQ(run(ruvovar("--house '" + shortFile.string() + "'")).status, 1);
    const fs::path good = dir / "good.hse";
    write_file(good, doc.StoreBytes());
    const RunResult intoProgram = run(ruvovar("--house '" + good.string() + "' --save '" + data_folder() + "/x.hse'"));
    EXPECT_NE(intoProgram.status, 0);
    EXPECT_FALSE(fs::exists(data_folder() + "/x.hse"));
    EXPECT_EQ(run(ruvovar("--template '" + good.string() + "' --house '" + good.string() + "'")).status, 2);
}

TEST_F(CommandLine, NewHouseWithTheDefaultsAndWithABundledTemplate) {
    const fs::path plain = dir / "plain.hse";
    ASSERT_EQ(run(ruvovar("--new-house --save '" + plain.string() + "'")).status, 0);
    CHouseDoc a;
    ASSERT_TRUE(a.LoadHouseFile(plain.string()));
    EXPECT_EQ(a.m_objectList.GetSize(), 13);
    const std::string tmpl = data_folder() + "/Templates/Bungalow1980.htp";
    ASSERT_TRUE(fs::exists(tmpl));
    const fs::path withTemplate = dir / "bungalow.hse";
    const RunResult r = run(ruvovar("--new-house --template '" + tmpl + "' --save '" + withTemplate.string() + "'"));
    ASSERT_EQ(r.status, 0) << r.out;
    CHouseDoc b;
    ASSERT_TRUE(b.LoadHouseFile(withTemplate.string()));
    EXPECT_FLOAT_EQ(b.m_objectList.GetAt(1)->GetDataAs<CWallData>()->m_height, 2.44f);
    EXPECT_EQ(run(ruvovar("--new-house")).status, 2);
}

// A new house names the default weather station of the user's settings
// (the desktop's "DEF_REGION" and "DEF_CITY", 1 and 1 without them), so its
// weather loads when it is checked or calculated.
TEST_F(CommandLine, ANewHouseTakesTheSettingsWeatherStation) {
    CHouseDoc reference;
    ASSERT_TRUE(reference.LoadHouseFile(data_folder() + "/Reference.hse"));
    const CHouseData* ottawa = reference.m_objectList.GetAt(0)->GetDataAs<CHouseData>();
    struct Case {
        std::string settings;  // RUVOVAR.INI of the user's data folder ("" none)
        int region, city;
    } cases[] = {{"", 1, 1},
                 {"[RUVOVAR]\nDEF_REGION=" + std::to_string(ottawa->m_defaultRegion) + "\nDEF_CITY=" +
                      std::to_string(ottawa->m_defaultCity) + "\n",
                  ottawa->m_defaultRegion, ottawa->m_defaultCity}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        fs::remove_all(dir / "user");
        fs::create_directories(dir / "user");
        if (!c.settings.empty()) std::ofstream(dir / "user" / "RUVOVAR.INI") << c.settings;
        const fs::path house = dir / "new.hse";
        const RunResult made = run(ruvovar("--new-house --template '" + data_folder() + "/Templates/TwoStorey1995.htp' --save '" +
                                           house.string() + "'"));
        ASSERT_EQ(made.status, 0) << made.out;
        CHouseDoc doc;
        ASSERT_TRUE(doc.LoadHouseFile(house.string()));
        const CHouseData* h = doc.m_objectList.GetAt(0)->GetDataAs<CHouseData>();
        EXPECT_EQ(h->m_defaultRegion, c.region);
        EXPECT_EQ(h->m_defaultCity, c.city);
        const RunResult checked = run(ruvovar("--calculate '" + house.string() + "'"));
        EXPECT_EQ(checked.out.find("could not be loaded"), std::string::npos) << checked.out;
        EXPECT_EQ(checked.out.find("no weather location"), std::string::npos) << checked.out;
    }
}

TEST_F(CommandLine, BundledTemplatesReadInTheirUnits) {
    struct Case {
        const char* file;
        int units;
        float wallHeight;
    } cases[] = {{"Bungalow1980.htp", 0, 2.44f}, {"TwoStorey1995.htp", 1, 16.0f}};
    for (const Case& c : cases) {
        CHouseTemplateDoc t;
        ASSERT_TRUE(t.OnOpenDocument(data_folder() + "/Templates/" + c.file)) << c.file;
        EXPECT_EQ(t.m_unitSystem, c.units);
        EXPECT_FLOAT_EQ(t.m_wall.m_height, c.wallHeight);
    }
}

// The conversions with the core's house data file: a house data file given
// where a house file is expected says how to convert it; a multi-unit
// building, which a house data file cannot keep, is not written; a house
// file's calculation says which run each set of figures is, a multi-unit
// building's being its results record alone.
TEST_F(CommandLine, ConversionsSayWhatTheyCannotKeepAndFiguresSayWhichRunTheyAre) {
    const std::string bundled = data_folder();
    RunResult r = run(ruvovar("--check '" + bundled + "/House1.Hdf'"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("not a house file (.hse); convert it first: ruvovar --to-hse"), std::string::npos) << r.out;

    const fs::path twoUnit = dir / "TwoUnit.hdf";
    r = run(ruvovar("--to-hdf '" + bundled + "/TwoUnit.hse' --save '" + twoUnit.string() + "'"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("multi-unit building"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(twoUnit));
    r = run(ruvovar("--calculate '" + bundled + "/TwoUnit.hse'"));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Results record of the multi-unit building"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Annual space heating"), std::string::npos) << r.out;
    // Its units give the record's rating a reference.
    EXPECT_NE(r.out.find("\n  Rating "), std::string::npos) << r.out;
    // Its report is the multi-unit technical report: a house report asked
    // for is not written, and the run says so and fails.
    const fs::path report = dir / "two-unit.txt";
    r = run(ruvovar("--calculate '" + bundled + "/TwoUnit.hse' --report '" + report.string() + "'"));
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("Results record of the multi-unit building"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--report murb-technical --report-of"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("nothing was written to " + report.string()), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(report));

    const fs::path hse = dir / "Reference.hse";
    r = run(ruvovar("--to-hse '" + bundled + "/Reference.hdf' --save '" + hse.string() + "'"));
    ASSERT_EQ(r.status, 0) << r.out;
    r = run(ruvovar("--calculate '" + hse.string() + "'"));
    EXPECT_EQ(r.status, 0) << r.out;
    const std::size_t run1 = r.out.find("converted to a house data file for this run"), figures = r.out.find("Annual space heating"),
                      record = r.out.find("Results record of the house file's own run");
    EXPECT_LT(run1, figures) << r.out;
    EXPECT_LT(figures, record) << r.out;
    EXPECT_NE(record, std::string::npos) << r.out;
    // A house without a dwelling unit has no rating of its own run: the
    // record shows none (not a rating of 0) and its heading names none.
    EXPECT_EQ(r.out.find("\n  Rating ", record), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("rating: 100 - 20", record), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  Emissions ", record), std::string::npos) << r.out;
}

// The bundled houses name their libraries by file name alone: a copy of
// the program folder opens them on its own libraries, unmodified, and
// writes them back as they were; a library outside the program folder
// keeps its whole path.
TEST_F(CommandLine, BundledHousesReadTheLibrariesOfTheProgramFolderThatOpensThem) {
    const fs::path copy = dir / "copy";
    for (const char* f : {"Reference.hse", "TwoUnit.hse", "WTH910.Dir", "Dat/FuelLib.FLC", "StdLibs/FuelLib.flc"}) {
        fs::create_directories((copy / f).parent_path());
        fs::copy_file(fs::path(data_folder()) / f, copy / f);
    }
    // Files whose names end in a library's, or hold it in another case,
    // are other files.
    for (const char* f : {"Dat/OldFuelLib.FLC", "Dat/A/MyWTH910.Dir", "AWTH910.Dir"})
        fs::create_directories((copy / f).parent_path()), std::ofstream(copy / f) << "not the library";
    settings.programFolder = copy.string() + "/";
    useSettings();
    for (const char* house : {"Reference.hse", "TwoUnit.hse"}) {
        SCOPED_TRACE(house);
        const Bytes bytes = read_file(copy / house);
        for (const char* name : {"WTH910.Dir", "FuelLib."}) {
            const std::string text(bytes.begin(), bytes.end());
            const std::size_t at = text.find(name);
            ASSERT_NE(at, std::string::npos) << name;
            ASSERT_GT(at, 0u) << name;
            // The name stands alone: its length byte before it, no folder.
            EXPECT_NE(text[at - 1], '/') << name;
            EXPECT_NE(text[at - 1], '\\') << name;
        }
        CHouseDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument((copy / house).string()));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(fs::path(std::string(doc.m_weatherPath)), copy / "WTH910.Dir");
        EXPECT_EQ(fs::path(std::string(doc.m_fuelCostPath)).parent_path().parent_path(), copy);
        EXPECT_EQ(fs::path(std::string(doc.m_fuelCostPath)).filename().string().rfind("FuelLib.", 0), 0u)
            << doc.m_fuelCostPath;
        EXPECT_TRUE(fs::is_regular_file(std::string(doc.m_fuelCostPath)));
        EXPECT_TRUE(doc.StoreBytes() == bytes);
        // Elsewhere, a library is named by its path.
        const fs::path other = dir / "elsewhere" / "Mine.flc";
        fs::create_directories(other.parent_path());
        fs::copy_file(copy / "StdLibs/FuelLib.flc", other, fs::copy_options::overwrite_existing);
        doc.m_fuelCostPath = other.string();
        const Bytes mine = doc.StoreBytes();
        const std::string text(mine.begin(), mine.end());
        EXPECT_NE(text.find(other.string()), std::string::npos);
    }
}

// A new house, with the defaults and from each bundled template, names the
// bundled weather directory and fuel library, asks nothing, loads and
// stores to the same bytes, and calculates once its envelope is entered.
TEST_F(CommandLine, NewHousesNameTheBundledLibrariesAndCalculate) {
    // The bundled libraries are found by name in the program folder.
    settings.programFolder = data_folder() + "/";
    useSettings();
    int region = 0, city = 0;
    {
        CHouseDoc sample;
        ASSERT_TRUE(sample.LoadHouseFile(data_folder() + "/TwoUnit.hse"));
        const CHouseData* h = sample.m_objectList.GetAt(0)->GetDataAs<CHouseData>();
        ASSERT_TRUE(h);
        region = h->m_defaultRegion, city = h->m_defaultCity;
    }
    for (const std::string& tmpl : {std::string(), data_folder() + "/Templates/Bungalow1980.htp",
                                   data_folder() + "/Templates/TwoStorey1995.htp"}) {
        SCOPED_TRACE(tmpl);
        const fs::path house = dir / "new.hse";
        fs::remove(house);
        RunResult r = run(ruvovar("--new-house " + (tmpl.empty() ? "" : "--template '" + tmpl + "' ") + "--save '" +
                                  house.string() + "'"));
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.out.find("[OK"), std::string::npos) << r.out;
        CHouseDoc doc;
        ASSERT_TRUE(doc.LoadHouseFile(house.string()));
        EXPECT_TRUE(shown().empty()) << shown().front();
        EXPECT_TRUE(fs::is_regular_file(doc.m_weatherPath.c_str())) << doc.m_weatherPath;
        EXPECT_TRUE(fs::is_regular_file(doc.m_fuelCostPath.c_str())) << doc.m_fuelCostPath;
        EXPECT_TRUE(doc.StoreBytes() == read_file(house)) << "the first load changed the house";
        // What a user enters: the place (the bundled sample's station), the
        // envelope's insulation values, the exposed floor's length, the
        // floor above the foundation, the house volume, the heating
        // capacity.
        for (int i = 0; i < doc.m_objectList.GetSize(); ++i) {
            CHouseObject* ob = doc.m_objectList.GetAt(i);
            if (auto* h = ob->GetDataAs<CHouseData>()) h->m_defaultRegion = region, h->m_defaultCity = city;
            if (auto* n = ob->GetDataAs<CNatAirData>())
                if (n->houseVolume == 0) n->houseVolume = 400, n->buildingHeight = 5;
            if (auto* hc = ob->GetDataAs<CHeatCoolData>()) hc->capacity = 30;
            if (auto* w = ob->GetDataAs<CWallData>()) w->m_insulation = 2.1f;
            if (auto* c = ob->GetDataAs<CCeilingData>()) c->m_insulation = 3.5f;
            if (auto* d = ob->GetDataAs<CDoorData>()) d->m_insulation = 0.4f;
            if (auto* f = ob->GetDataAs<CFloorData>()) f->m_length = 3, f->m_area = 9, f->m_insulation = 2;
            if (auto* f = ob->GetDataAs<CFoundationData>()) {
                if (f->floorLength == 0) f->floorLength = 10, f->floorWidth = 8;
                if (f->totalWallHeight == 0) f->totalWallHeight = 2.4f, f->depthBelowGrade = 1.8f;
                f->floorAboveRsi = 1;
            }
        }
        write_file(house, doc.StoreBytes());
        r = run(ruvovar("--calculate '" + house.string() + "'"));
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("Annual space heating:"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("[OK"), std::string::npos) << r.out;
    }
}

// A damaged template (cut short, of an unknown unit system, empty) makes no
// new house: the command fails and writes nothing, and the template document
// keeps nothing of the file, its unit system neither.
TEST_F(CommandLine, DamagedTemplatesMakeNoHouse) {
    CHouseTemplateDoc good;
    ASSERT_TRUE(good.OnOpenDocument(data_folder() + "/Templates/Bungalow1980.htp"));
    Bytes cut = good.StoreBytes();
    cut.resize(cut.size() / 2);
    good.m_unitSystem = 62;
    const Bytes units62 = good.StoreBytes();
    for (const auto& [name, bytes] :
         {std::pair{"cut.htp", cut}, std::pair{"units62.htp", units62}, std::pair{"empty.htp", Bytes{}}}) {
        SCOPED_TRACE(name);
        const fs::path tmpl = dir / name, house = dir / "new.hse";
        write_file(tmpl, bytes);
        const RunResult r =
            run(ruvovar("--new-house --template '" + tmpl.string() + "' --save '" + house.string() + "'"));
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_FALSE(fs::exists(house));
        CHouseTemplateDoc t;
        ASSERT_EQ(t.m_unitSystem, 0);
        EXPECT_FALSE(t.OnOpenDocument(tmpl.string()));
        EXPECT_EQ(t.m_unitSystem, 0);
    }
}

// The core's check messages as the command line says them: a wall whose
// windows outgrow it is one plain message naming the wall, without the
// values line logged beside the alert or what its buttons would do.
TEST_F(CommandLine, OpeningsLargerThanTheirWallAreOnePlainMessage) {
    using namespace qor;
    struct Case {
        const char* wall;  // the name of the wall cut small
        const char* language;
        std::string message;
    } cases[] = {
        {"South wall", "en", "ruvovar: The windows and doors of South wall (Main walls), entry 1, are larger than the "
                             "component itself.\n  Make the component larger or its windows and doors smaller.\n"},
        {"Main walls", "en", "ruvovar: The windows and doors of Main walls, entry 1, are larger than the component "
                             "itself.\n"},
        {"South wall", "fr", "ruvovar: Les fenêtres et portes de South wall (Murs principaux), entrée 1, sont plus "
                             "grandes que le composant lui-même.\n  Agrandissez le composant ou réduisez ses fenêtres et "
                             "portes.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        // The reference house with its first main wall cut to 0.5 m2.
        FILNAM.HFILE1 = rt::to_stored_path(data_folder() + "/Reference.hdf");
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        CALDAT.ELAREA(2, 1) = 0.5f;
        RAWCHR.AGNAME(2, 1, 1) = c.wall;
        const fs::path house = dir / "small-wall.hdf";
        FILNAM.HFILE1 = rt::to_stored_path(house.string());
        HSEHND(3, st);
        ASSERT_EQ(st, 1);
        const RunResult r = run(ruvovar("--language " + std::string(c.language) + " --calculate '" + house.string() + "'"));
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        for (const char* raw : {"Alert 76", "{", "OK ", "Cancel", "Annuler", "E-01", "  1"})
            EXPECT_EQ(r.out.find(raw), std::string::npos) << raw << "\n" << r.out;
    }
}

// A house file with no weather location is refused with that reason and
// no figures of some other place.
TEST_F(CommandLine, AHouseWithoutWeatherGivesNoFigures) {
    CHouseDoc doc;
    ASSERT_TRUE(doc.LoadHouseFile(data_folder() + "/Reference.hse"));
    doc.m_objectList.GetAt(0)->GetDataAs<CHouseData>()->m_defaultCity = 0;
    const fs::path house = dir / "no-weather.hse";
    write_file(house, doc.StoreBytes());
    const RunResult r = run(ruvovar("--calculate '" + house.string() + "'"));
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("has no weather location"), std::string::npos) << r.out;
    for (const char* figure : {"Weather:", "Kamloops", "Total energy", "Rating"})
        EXPECT_EQ(r.out.find(figure), std::string::npos) << figure << "\n" << r.out;
}
