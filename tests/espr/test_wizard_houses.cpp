// Houses the wizard builds, drawn across its answers, exported by the
// program and their written files checked against the house each was
// built from.
#include "test_common.h"

#include <array>
#include <cmath>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "espr/esp_message_log.h"
#include "espr/esp_model_check.h"
#include "espr_fixture.h"
#include "program_run.h"
#include "written_zone.h"

#ifdef RUVOVAR_BIN
namespace {

namespace fs = std::filesystem;
using espr_test::read_file;

program_test::Outcome run_ruvovar(const std::string& args) {
    return program_test::run_program(RUVOVAR_BIN, args, "", 120);
}

// A fresh user data folder of the tests' own.
fs::path fresh_user(const std::string& name) {
    const fs::path user = fs::absolute(fs::path("espr_work") / name);
    fs::remove_all(user);
    return user;
}

// An ESP-r installation in the user folder with the standard databases the
// model names (stand-ins) and an empty climate folder.
fs::path stand_in_installation(const fs::path& user) {
    const fs::path install = user / "esp-r";
    fs::create_directories(install / "databases");
    fs::create_directories(install / "climate");
    for (const char* db : {"material.db", "multicon.db", "optics.db", "pressc.db1", "profiles.db2.a", "plantc.db1"})
        std::ofstream(install / "databases" / db) << "standard database\n";
    return install;
}

// The program's data and user data folders on its command line.
std::string common_args(const fs::path& user) {
    return "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" + user.string() + "\"";
}

// Builds the house of a wizard answers file and exports it with the
// installation (`more` before the export's options): the export's outcome,
// or the build's where that failed.
program_test::Outcome build_and_export(const fs::path& user, const fs::path& install, const fs::path& answers,
                                       const fs::path& house, const std::string& more = "") {
    const std::string common = common_args(user);
    const program_test::Outcome built =
        run_ruvovar(common + " --wizard \"" + answers.string() + "\" --save \"" + house.string() + "\"");
    if (built.rc != 0) return built;
    return run_ruvovar(common + more + " --espr-installation \"" + install.string() + "\" --export-model \"" +
                       house.string() + "\"");
}

// The heating answers (fuel, system) and what the house then has: its heat
// pump (0 none, 7 air source, 8 from the ground) and that heat pump's
// back-up (1 furnace, 3 baseboards).
struct Heating {
    int fuel, system, heatPump, backup;
};
constexpr Heating kHeatings[] = {
    {2, 3, 0, 0},  // gas furnace
    {1, 1, 0, 0},  // electric baseboards
    {1, 5, 7, 3},  // air-source heat pump, electric back-up
    {1, 6, 7, 1},  // air-source heat pump, gas furnace back-up
    {1, 7, 8, 3},  // water-source heat pump (the ground's temperatures), electric back-up
    {3, 2, 0, 0},  // oil furnace
    {5, 1, 0, 0},  // wood furnace
};

// At least 30 houses, each of its own draw: every heating (every heat-pump
// kind with and without an air conditioner), house type (one, two and
// three storeys, and the storey-and-a-half and two-and-a-half types with
// and without knee walls), attachment (detached, semi-detached either side,
// a row's middle unit), plan shape, front from 6 m, foundation (every one:
// the walkouts with and without their pony wall, the open crawl space),
// front orientation and unit system (metres or feet).
// Each is built with --wizard,
// exported with --export-model, and its written files must hold the house:
// the export names nothing it left out (the program checks every written
// model against its house and says what it lacks: among it every window
// and door on the storey and the face its record names, none cut into a
// partition to a neighbour, no partition where the house has no
// neighbour), and the check here of
// the files against what the answers say the house has finds nothing: the
// main zone heated by the HVAC file's heating, cooled where the house has
// an air conditioner, the heat pump of the house's kind and its back-up in
// control below its cut-off, a ground-source unit's loop file, every
// zone's surfaces in its geometry, constructions and connections.
TEST(WizardHouses, EveryDrawnHouseHoldsWhatItsAnswersGive) {
    const fs::path user = fresh_user("cli.WizardHousesDrawn"), install = stand_in_installation(user);
    // Stations: Ottawa, Victoria, Winnipeg, Whitehorse, Yellowknife, Miami, Toronto, Halifax; an
    // air conditioner where summers need one (the wizard sizes none
    // for a house with no cooling load): Ottawa, Winnipeg, Miami, Toronto.
    const int stations[] = {13, 4, 11, 28, 30, 33, 16, 7};
    const int coolingStations[] = {13, 11, 33, 16};
    // House types (`i 5`): 1 one storey, 2 and 3 one and a half, 4 two, 5
    // and 6 two and a half, 7 three (3 and 6 with knee walls).
    const int storeys[] = {1, 2, 3, 4, 5, 6, 7};
    const char* libraries[] = {"Bungalow", "Bungalow", "Bungalow", "Two-storey", "Two-storey", "Two-storey", "Two-storey"};
    std::mt19937 random(20261230);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    constexpr int kHouses = 32;
    int walkoutsWithPony = 0, walkoutsWithout = 0, pumpsCooling = 0, inFeet = 0;
    std::set<int> types, foundations, attachments;
    double narrowest = 1e9;
    int movedNotes = 0;
    std::set<std::pair<int, int>> halfStoreyHouses;  // attachment, half-storey type
    for (int k = 0; k < kHouses; ++k) {
        // Heating and air conditioner by the house's number (every
        // heating with and without air conditioning), the rest drawn.
        const Heating heating = kHeatings[k % 7];
        const bool ac = (k / 7) % 2 == 1;
        const int orientation = k % 8 + 1, foundation = k % 10 + 1;
        // The first 16 houses: every half-storey type (2, 3, 5, 6) detached,
        // semi-detached (2, 3) and in a row (4), an attached one on the
        // rectangle the wizard asks of it; the next three the other types.
        const int drawnType = pick(0, 6), drawnShape = pick(0, 6);
        const int s = k < 16 ? std::array{1, 2, 4, 5}[k % 4] : k < 19 ? std::array{0, 3, 6}[k - 16] : drawnType;
        const int storey = storeys[s];
        const int attachment = k < 16 ? k / 4 + 1 : 1, shape = attachment == 1 ? drawnShape : 0;
        const int station = ac ? coolingStations[pick(0, 3)] : stations[pick(0, 7)];
        const int pony = foundation >= 3 && foundation <= 6 && pick(0, 1) == 1 ? 1 : 2;
        const int year = pick(1930, 2015);
        // Every third house of six is described in feet (its plan's 12 m x
        // 9 m as 39.37 ft x 29.53 ft): the export reads it in metric units.
        const bool imperial = (k / 3) % 2 == 1;
        // A rectangle's front from 6 m (the fifth house's, the narrowest a
        // semi-detached house is drawn) to 12 m, 8 to 12 m deep; the T and L plans
        // keep the 12 m x 9 m they are laid out from.
        const double front = shape != 0 ? 12 : k == 4 ? 6 : 6 + 0.5 * pick(0, 12);
        const double depth = shape != 0 ? 9 : 8 + 0.5 * pick(0, 8);
        narrowest = std::min(narrowest, front);
        const std::string name = "drawn" + std::to_string(k);
        SCOPED_TRACE(name + ": storeys " + std::to_string(storey) + ", attachment " + std::to_string(attachment) +
                     ", shape " + std::to_string(shape) +
                     ", foundation " + std::to_string(foundation) + (pony == 1 ? " with pony wall" : "") +
                     ", heating " + std::to_string(heating.fuel) + "/" + std::to_string(heating.system) +
                     (ac ? " with air conditioner" : "") + ", orientation " + std::to_string(orientation) +
                     ", station " + std::to_string(station) + ", " + std::to_string(year) +
                     ", " + std::to_string(front) + " m x " + std::to_string(depth) + " m" +
                     (imperial ? ", in feet" : ""));
        if (foundation >= 3 && foundation <= 6) ++(pony == 1 ? walkoutsWithPony : walkoutsWithout);
        if (heating.heatPump && ac) ++pumpsCooling;
        types.insert(storey);
        foundations.insert(foundation);
        attachments.insert(attachment);
        const fs::path answers = user / (name + ".txt"), house = user / (name + ".hdf");
        {
            std::ofstream a(answers);
            a << "library " << libraries[s] << "|" << year << "\n";
            // The general mode (26: 1) runs an air conditioner; the rating
            // mode's standard conditions leave it out.
            const int values[][2] = {{1, station}, {2, orientation}, {3, 3}, {4, imperial ? 2 : 1},
                                     {5, storey}, {6, shape},
                                     {7, attachment}, {8, foundation}, {9, 1}, {10, 2}, {11, heating.fuel},
                                     {12, heating.system}, {13, 2}, {14, 2}, {16, ac ? 1 : 4}, {17, 1}, {22, 2},
                                     {23, year}, {24, 1}, {25, pony}, {26, ac ? 1 : 2}};
            for (const auto& v : values) a << "i " << v[0] << " " << v[1] << "\n";
            if (imperial) a << "r 1 " << front / 0.3048 << "\nr 2 " << depth / 0.3048 << "\n";
            else a << "r 1 " << front << "\nr 2 " << depth << "\n";
            if (imperial) ++inFeet;
        }
        const program_test::Outcome o = build_and_export(user, install, answers, house);
        ASSERT_EQ(o.rc, 0) << o.out;
        EXPECT_EQ(o.out.find("does not hold what the house has"), std::string::npos) << o.out;
        EXPECT_EQ(o.out.find("left out"), std::string::npos) << o.out;
        // A window moved to the wall of its side names that wall by the side
        // it faces ("faces north; ... to \"main_1North\"").
        {
            std::istringstream lines(o.out);
            for (std::string line; std::getline(lines, line);) {
                const std::size_t faces = line.find("\" faces "), to = line.rfind(" to \"");
                if (faces == std::string::npos || to == std::string::npos) continue;
                std::string side = line.substr(faces + 8, line.find(';', faces) - faces - 8), wall = line.substr(to + 5);
                for (char& ch : wall) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                EXPECT_NE(wall.find(side), std::string::npos) << line;
                ++movedNotes;
            }
        }
        const std::string cfg = (user / "espr/user" / name / "cfg" / (name + ".cfg")).string();
        espr::EspHouseFacts f;
        f.known = true;
        f.windows = -1;  // the program's own check counts the house's window records
        f.heatedZones = {1};
        f.cools = ac;
        f.heatPump = heating.heatPump;
        f.backup = heating.backup;
        f.attached = attachment > 1 ? 1 : 0;
        const espr::EspWrittenModelCheck check = espr::CheckWrittenModel(cfg, f);
        std::string why;
        for (const std::string& p : check.problems) why += p + "\n";
        EXPECT_TRUE(check.ok()) << why << read_file((user / "espr/user" / name / "hvac" / (name + ".hvac")).string());
        // Every zone holds surfaces; the windows are there.
        int transparent = 0;
        for (const auto& e : fs::directory_iterator(user / "espr/user" / name / "zones")) {
            if (e.path().extension() != ".geo") continue;
            std::istringstream geo(read_file(e.path().string()));
            for (std::string line; std::getline(geo, line);)
                if (line.find(" TRAN ") != std::string::npos) ++transparent;
        }
        EXPECT_GT(transparent, 0);
        for (int n : check.surfaces) EXPECT_GE(n, 4);
        // An attached house has its partition on every full storey (a
        // storey and a half's one, two and a half's two, a bungalow's one).
        if (attachment > 1) {
            const std::string geo = (user / "espr/user" / name / "zones" / "main.geo").string();
            const std::vector<double> z = espr_test::corner_heights(read_file(geo));
            const std::size_t full = storey == 5 || storey == 6 ? 2 : 1;
            ASSERT_GT(z.size(), full);
            std::vector<std::pair<double, double>> each;
            for (std::size_t j = 0; j < full; ++j) each.push_back({z[j], z[j + 1]});
            EXPECT_TRUE(espr_test::storeys_without_partition(espr_test::read_zone(geo), each).empty());
        }
        if (storey == 2 || storey == 3 || storey == 5 || storey == 6) halfStoreyHouses.insert({attachment, storey});
    }
    // The draw covers what it is for.
    EXPECT_GT(walkoutsWithPony, 0);
    EXPECT_GT(walkoutsWithout, 0);
    EXPECT_GT(pumpsCooling, 0);
    EXPECT_GT(inFeet, 0);
    EXPECT_EQ(types.size(), std::size(storeys));
    EXPECT_EQ(foundations.size(), 10u);  // every foundation, the open crawl space (7) among them
    EXPECT_EQ(attachments.size(), 4u);
    EXPECT_EQ(narrowest, 6.0);
    EXPECT_GT(movedNotes, 0);
    EXPECT_EQ(halfStoreyHouses.size(), 16u);
}

// The model side (1 south, 3 east, 5 north, 7 west) a written surface's
// plan normal faces, 0 for a flat one or one between the sides.
int facing(const espr_test::WrittenZone& z, std::size_t s) {
    const auto n = z.area_vector(s);
    const double h = std::hypot(n[0], n[1]);
    if (h < 1e-3 * z.area(s) || h < 1e-6) return 0;
    if (n[1] < -0.99 * h) return 1;
    if (n[0] > 0.99 * h) return 3;
    if (n[1] > 0.99 * h) return 5;
    if (n[0] < -0.99 * h) return 7;
    return 0;
}

// Semi-detached houses (shared on the house's left or right) and a row's
// middle unit, facing every way, their frontage shorter and longer than
// their depth, of every storey count; detached houses beside them.  The
// model's rectangle turns with the house: its front wall faces the front
// (a diagonal front's house is built a step clockwise and turned back, so
// its model front is the side before it) and is the frontage, its side
// walls the depth (the foundation's shared length, one side's depth or
// two, tells them apart); the partition to the neighbours stands on the
// shared side walls alone (the house's left, a quarter turn anticlockwise
// from its front, the wizard's "left side shared", which it leaves without
// windows; its right a quarter turn clockwise), half of it on each of a
// middle unit's, what a side wall cannot hold on the back wall from their
// corner, none on the street wall; a detached house
// has none.  The program's own check of the written model refuses the
// same partitions on a side the house does not share or on its street
// wall.
TEST(WizardHouses, PartitionsStandOnTheSharedSideWallsOfAFrontageWideHouse) {
    const fs::path user = fresh_user("cli.WizardHousesSides"), install = stand_in_installation(user);
    // House types (`i 5`) and their full storeys: one, two, three; a
    // storey and a half, two and a half (with knee walls or without).
    const int types[][2] = {{1, 1}, {4, 2}, {7, 3}, {2, 1}, {5, 2}, {3, 1}, {6, 2}};
    std::set<std::pair<int, int>> covered;  // attachment, frontage shorter (1) or longer (0)
    for (int k = 0; k < 32; ++k) {
        const int orientation = k % 8 + 1, attachment = k / 8 + 1;
        const bool narrow = (k % 8 + k / 8) % 2 == 0;
        const double frontage = narrow ? 7 : 12, depth = narrow ? 11 : 8;
        const int type = types[k % 7][0], storeys = types[k % 7][1];
        const std::string name = "sides" + std::to_string(k);
        SCOPED_TRACE(name + ": front " + std::to_string(orientation) + ", attachment " + std::to_string(attachment) +
                     ", type " + std::to_string(type) + (narrow ? ", 7 m x 11 m" : ", 12 m x 8 m"));
        covered.insert({attachment, narrow ? 1 : 0});
        const fs::path answers = user / (name + ".txt"), house = user / (name + ".hdf");
        {
            std::ofstream a(answers);
            a << "library " << (storeys == 1 && type < 4 ? "Bungalow" : "Two-storey") << "|1985\n";
            const int values[][2] = {{1, 13}, {2, orientation}, {3, 3}, {4, 1}, {5, type}, {6, 0},
                                     {7, attachment}, {8, 1}, {9, 1}, {10, 1}, {11, 2}, {12, 3},
                                     {13, 2}, {14, 2}, {16, 4}, {17, 1}, {22, 2}, {23, 1985}, {24, 1},
                                     {25, 2}, {26, 2}};
            for (const auto& v : values) a << "i " << v[0] << " " << v[1] << "\n";
            a << "r 1 " << frontage << "\nr 2 " << depth << "\n";
        }
        const program_test::Outcome o = build_and_export(user, install, answers, house);
        ASSERT_EQ(o.rc, 0) << o.out;
        EXPECT_EQ(o.out.find("does not hold what the house has"), std::string::npos) << o.out;
        const espr_test::WrittenZone zone =
            espr_test::read_zone((user / "espr/user" / name / "zones" / "main.geo").string());
        ASSERT_FALSE(zone.surfaces.empty());
        const int front = orientation % 2 == 1 ? orientation : orientation - 1;
        const int back = (front + 3) % 8 + 1, left = (front + 1) % 8 + 1, right = (front + 5) % 8 + 1;
        // The plan's extent along the front and across it.
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& v : zone.vertices)
            x0 = std::min(x0, v[0]), x1 = std::max(x1, v[0]), y0 = std::min(y0, v[1]), y1 = std::max(y1, v[1]);
        const bool alongX = front == 1 || front == 5;
        const double wide = alongX ? x1 - x0 : y1 - y0, deep = alongX ? y1 - y0 : x1 - x0;
        // A detached house's foundation and walls do not tell its frontage
        // from its depth: its longer side is the front.
        EXPECT_EQ(wide < deep, narrow && attachment > 1) << wide << " m along the front, " << deep << " m deep";
        EXPECT_GT(std::fabs(wide - deep), 2.5);
        // The partitions' area by the side they face.
        std::map<int, double> party;
        for (std::size_t s = 0; s < zone.surfaces.size(); ++s)
            if (zone.names[s].rfind("party_wal", 0) == 0) party[facing(zone, s)] += zone.gross_area(s);
        if (attachment == 1) {
            EXPECT_TRUE(party.empty());
            continue;
        }
        EXPECT_EQ(party.count(front) + party.count(0), 0u);
        // What a shared side wall cannot hold stands on the back wall, less
        // than the side walls hold.
        double sides = 0;
        for (const auto& [side, area] : party) sides += side == back ? 0.0 : area;
        const bool onBack = party.count(back) > 0;
        if (onBack) EXPECT_LT(party[back], sides);
        party.erase(back);
        // A house with a half storey has no windows in its side walls (nor a
        // semi-detached house on the side it shares): nothing tells its
        // right from its left, and the partition stands on its left.
        const bool halfStorey = type == 2 || type == 3 || type == 5 || type == 6;
        const std::set<int> want = attachment == 4                      ? std::set<int>{left, right}
                                   : attachment == 3 && !halfStorey ? std::set<int>{right}
                                                                    : std::set<int>{left};
        std::set<int> got;
        for (const auto& [side, area] : party) got.insert(side);
        EXPECT_EQ(got, want);
        if (attachment == 4 && party.count(left) && party.count(right))
            EXPECT_NEAR(party[left], party[right], 0.01 * party[left]);
        // The model check refuses the same partitions where the house does
        // not share them: on the other side, or with the front turned onto
        // them.
        const std::string cfg = (user / "espr/user" / name / "cfg" / (name + ".cfg")).string();
        espr::EspHouseFacts f;
        f.known = true;
        f.windows = -1;
        f.heatedZones = {1};
        f.attached = 1;
        f.frontSide = front;
        f.sharedSides = std::vector<int>(want.begin(), want.end());
        std::string why;
        for (const std::string& p : espr::CheckWrittenModel(cfg, f).problems) why += p + "\n";
        EXPECT_EQ(why.find("partition"), std::string::npos) << why;
        if (attachment != 4) {
            f.sharedSides = {*want.begin() == left ? right : left};
            why.clear();
            for (const std::string& p : espr::CheckWrittenModel(cfg, f).problems) why += p + "\n";
            EXPECT_NE(why.find("is on a side the house does not share"), std::string::npos) << why;
            // The back wall's piece then stands beside no shared side wall.
            EXPECT_EQ(why.find("away from a shared side wall's") != std::string::npos, onBack) << why;
        }
        // The check holds the model's outside walls to the house's: said
        // to have 1 m of them on its first storey, it is refused.
        f.sharedSides = std::vector<int>(want.begin(), want.end());
        f.storeyHeights = {2.4};
        f.exposedWall = {1.0};
        why.clear();
        for (const std::string& p : espr::CheckWrittenModel(cfg, f).problems) why += p + "\n";
        EXPECT_NE(why.find("the outside walls of storey 1 are "), std::string::npos) << why;
        EXPECT_NE(why.find(" m long, the house's 1.00 m"), std::string::npos) << why;
        f.storeyHeights.clear();
        f.exposedWall.clear();
        f.frontSide = *want.begin();
        f.sharedSides = {};
        why.clear();
        for (const std::string& p : espr::CheckWrittenModel(cfg, f).problems) why += p + "\n";
        EXPECT_NE(why.find("is on the street wall"), std::string::npos) << why;
    }
    EXPECT_EQ(covered.size(), 8u);
}

// A closed or vented crawl space's walls lose in the house what their
// effective RSI gives (the wizard's uninsulated walls the calculation's
// least, RSI 0.10), below the model's walls with their surface films
// (0.10 less the films 0.157 is under a tenth of 0.10, so 0.01 of layers
// and 0.167 in all): the shortfall goes to the outdoor air through the
// crawl space's air.  The 12 m x 9 m bungalow's crawl space, 10.78 m x
// 7.78 m and 0.6 m high: 37.12 x 0.6 = 22.272 m2 of walls, 22.272 x (1 /
// 0.10 - 1 / 0.167) = 89.355 W/K over 0.3285792 W h/(m3 K) x 50.322 m3 =
// 5.404 air changes an hour more than the closed one's 0.1 and the vented
// one's 0.5; the open one (no walls in the house) keeps its 100.  The row
// house's middle unit (6 m x 10 m, 4.78 m x 8.78 m) exposes 9.56 of its
// 27.12 m: 16.272 x 9.56 / 27.12 / 0.10 = 57.36 W/K, less than the model's
// walls lose (16.272 / 0.167 = 97.44 W/K): it keeps its 0.5.
TEST(WizardHouses, ACrawlSpaceCarriesTheLossOfItsWallsInItsAir) {
    const fs::path user = fresh_user("cli.WizardHousesCrawl"), install = stand_in_installation(user);
    struct Case {
        const char* name;
        int foundation, attachment;
        double frontage, depth, airChanges;
        bool noted;
    } cases[] = {
        {"closed", 9, 1, 12, 9, 0.1 + 5.404, true},
        {"vented", 8, 1, 12, 9, 0.5 + 5.404, true},
        {"open", 7, 1, 12, 9, 100, false},
        {"row", 8, 4, 6, 10, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path answers = user / (std::string(c.name) + ".txt"), house = user / (std::string(c.name) + ".hdf");
        {
            std::ofstream a(answers);
            a << "library Bungalow|1985\n";
            const int values[][2] = {{1, 13}, {2, 1}, {3, 3}, {4, 1}, {5, 1}, {6, 0}, {7, c.attachment},
                                     {8, c.foundation}, {9, 1}, {10, 2}, {11, 2}, {12, 3}, {13, 2}, {14, 2},
                                     {16, 4}, {17, 1}, {22, 2}, {23, 1985}, {24, 1}, {25, 2}, {26, 2}};
            for (const auto& v : values) a << "i " << v[0] << " " << v[1] << "\n";
            a << "r 1 " << c.frontage << "\nr 2 " << c.depth << "\n";
        }
        const program_test::Outcome o = build_and_export(user, install, answers, house, " --language en");
        ASSERT_EQ(o.rc, 0) << o.out;
        EXPECT_EQ(o.out.find("crawl space's walls") != std::string::npos, c.noted) << o.out;
        // The crawl space's air changes, every period of every day type.
        std::istringstream opr(read_file((user / "espr/user" / c.name / "zones" / "crawl_space.opr").string()));
        int periods = 0;
        for (std::string line; std::getline(opr, line);) {
            int start = -1, stop = -1;
            double infiltration = -1;
            char comma = 0;
            std::istringstream in(line);
            if (line.find('#') != std::string::npos || !(in >> start >> comma >> stop >> comma >> infiltration)) continue;
            if (start != 0 || stop != 24) continue;
            ++periods;
            EXPECT_NEAR(infiltration, c.airChanges, 0.005) << line;
        }
        EXPECT_EQ(periods, 3);
    }
}

// The written model's check on a house's facts: its problems in one text.
std::string check_problems(const std::string& cfg, const espr::EspHouseFacts& f) {
    std::string why;
    for (const std::string& p : espr::CheckWrittenModel(cfg, f).problems) why += p + "\n";
    return why;
}

// The plan's extent of a written zone: its two sides, the longer first.
std::pair<double, double> plan_of(const espr_test::WrittenZone& z) {
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& v : z.vertices)
        x0 = std::min(x0, v[0]), x1 = std::max(x1, v[0]), y0 = std::min(y0, v[1]), y1 = std::max(y1, v[1]);
    return {std::max(x1 - x0, y1 - y0), std::min(x1 - x0, y1 - y0)};
}

// The number (0-based) of a written zone's surface by its name, or its count.
std::size_t named_surface(const espr_test::WrittenZone& z, const std::string& name) {
    return static_cast<std::size_t>(std::find(z.names.begin(), z.names.end(), name) - z.names.begin());
}

// A house with a garage under part of its living space (the wizard's
// garage placed under living space): its foundation is the plan less the
// part over the garage (given by the plan's perimeter and its own area),
// and that part is the house's exposed floor.  The model's storeys stand
// on the plan of the same house without the garage, the exposed floor is a
// surface of the main zone's floor of its area and construction (RSI 2.17
// less the films 0.16 + 0.037 the simulator adds: 1.975), beside the floor
// over the basement, which keeps the construction it has without the
// garage and the rest of the plan; the first storey's record (its doors)
// stays on the first storey.  The check refuses the model that lacks any
// of these.
TEST(WizardHouses, AGarageUnderLivingSpaceKeepsThePlanAndItsExposedFloor) {
    const fs::path user = fresh_user("cli.WizardHousesGarageUnder"), install = stand_in_installation(user);
    struct Case {
        const char* name;
        int attachment;
        double frontage, depth, partWidth, partDepth;
        bool windowsBelow;  // the first storey's record has windows (north and south 0001)
    } const cases[] = {
        {"row-middle-3.5x4", 4, 8, 10, 3.5, 4, true},
        {"two-storey-3x2", 1, 12, 9, 3, 2, true},
        {"two-storey-4x4", 1, 12, 9, 4, 4, true},
        {"two-storey-8x8", 1, 12, 9, 8, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<bool, espr_test::WrittenZone> zones;
        std::map<bool, std::string> cfgs, zoneFolders;
        for (const bool garage : {true, false}) {
            const std::string name = std::string(c.name) + (garage ? "" : "-twin");
            const fs::path answers = user / (name + ".txt"), house = user / (name + ".hdf");
            {
                std::ofstream a(answers);
                a << "library Two-storey|1985\n";
                const int values[][2] = {{1, 13}, {2, 1}, {3, 3}, {4, 1}, {5, 4}, {6, 0}, {7, c.attachment},
                                         {8, 1}, {9, 1}, {10, 2}, {11, 2}, {12, 3}, {13, 2}, {14, 2},
                                         {16, 4}, {17, 1}, {23, 1985}, {24, 1}, {25, 2}, {26, 2}};
                for (const auto& v : values) a << "i " << v[0] << " " << v[1] << "\n";
                a << "r 1 " << c.frontage << "\nr 2 " << c.depth << "\n";
                if (garage)
                    a << "i 18 3\ni 19 2\ni 20 4\ni 22 1\nr 3 " << c.partWidth << "\nr 4 "
                      << std::max(c.partDepth, 6.1) << "\nr 5 " << c.partWidth << "\nr 6 " << c.partDepth << "\n";
                else
                    a << "i 22 2\n";
            }
            const program_test::Outcome o = build_and_export(user, install, answers, house, " --language en");
            ASSERT_EQ(o.rc, 0) << o.out;
            EXPECT_EQ(o.out.find("does not hold what the house has"), std::string::npos) << o.out;
            zoneFolders[garage] = (user / "espr/user" / name / "zones").string() + "/";
            cfgs[garage] = (user / "espr/user" / name / "cfg" / (name + ".cfg")).string();
            zones[garage] = espr_test::read_zone(zoneFolders[garage] + "main.geo");
            ASSERT_FALSE(zones[garage].surfaces.empty());
        }
        const espr_test::WrittenZone& z = zones[true];
        // The plan: the house's without the garage.
        const auto [along, across] = plan_of(z);
        const auto [twinAlong, twinAcross] = plan_of(zones[false]);
        EXPECT_NEAR(along, twinAlong, 0.01 * twinAlong);
        EXPECT_NEAR(across, twinAcross, 0.01 * twinAcross);
        // The exposed floor and the floor over the basement share the plan.
        const double part = c.partWidth * c.partDepth;
        const std::size_t e = named_surface(z, "EXPFloor-01"), b = named_surface(z, "to_bsm");
        ASSERT_LT(e, z.surfaces.size());
        ASSERT_LT(b, z.surfaces.size());
        EXPECT_NEAR(z.area(e), part, 0.01 * part);
        EXPECT_NEAR(z.area(b) + z.area(e), along * across, 0.01 * along * across);
        EXPECT_NEAR(espr_test::surface_rsi_with_gaps(zoneFolders[true], "main", "EXPFloor-01"), 2.172 - 0.197, 0.03);
        const double overBasement = espr_test::surface_rsi_with_gaps(zoneFolders[false], "main", "to_bsm");
        EXPECT_NEAR(espr_test::surface_rsi_with_gaps(zoneFolders[true], "main", "to_bsm"), overBasement, 0.005);
        // The storeys from the corner's heights; the doors on the first.
        const std::vector<double> h = espr_test::corner_heights(read_file(zoneFolders[true] + "main.geo"));
        ASSERT_GE(h.size(), 3u);
        auto on_first = [&](std::size_t s) {
            for (int v : z.surfaces[s]) {
                const double zv = z.vertices[static_cast<std::size_t>(v - 1)][2];
                if (zv < h[0] - 1e-3 || zv > h[1] + 1e-3) return false;
            }
            return true;
        };
        int doors = 0;
        for (std::size_t s = 0; s < z.surfaces.size(); ++s)
            if (z.names[s].rfind("Door-", 0) == 0) {
                EXPECT_TRUE(on_first(s)) << z.names[s];
                ++doors;
            }
        EXPECT_GT(doors, 0);
        for (const char* w : {"Nwindows0001", "Swindows0001"}) {
            const std::size_t s = named_surface(z, w);
            ASSERT_LT(s, z.surfaces.size()) << w;
            EXPECT_EQ(on_first(s), c.windowsBelow) << w;
        }
        // The check, given the house's floors, plan and storeys, holds the
        // model; the model without the exposed floor (the twin's, whose
        // floor over the basement is the whole plan), the floor over the
        // basement in the exposed floor's construction, the plan of the
        // foundation's perimeter and area alone, and a door of the first
        // storey on the second, it refuses.
        const double foundation = along * across - part;
        espr::EspHouseFacts f;
        f.known = true;
        f.windows = -1;
        f.attached = -1;
        f.storeyHeights = {h[1] - h[0], h[2] - h[1]};
        f.floors = {{"EXPFloor-01", part, 2.172 - 0.197}, {"to_bsm", foundation, overBasement}};
        f.planLong = along, f.planShort = across, f.planStoreys = 2;
        f.openings = {{"Door-01", true, 1, 0}};
        EXPECT_EQ(check_problems(cfgs[true], f), "");
        std::string why = check_problems(cfgs[false], f);
        EXPECT_NE(why.find("the house's floor EXPFloor-01 (" + std::string(espr::EsprNumber("%.2f", part)) +
                           " m2) has no surface in zone 1"),
                  std::string::npos)
            << why;
        EXPECT_NE(why.find("floor to_bsm of zone 1 is "), std::string::npos) << why;
        f.floors[1].rsi = 2.172 - 0.197;
        why = check_problems(cfgs[true], f);
        EXPECT_NE(why.find("floor to_bsm of zone 1 has layers of RSI "), std::string::npos) << why;
        f.floors[1].rsi = overBasement;
        const double half = (along + across) / 2, d = std::sqrt(half * half - foundation);
        f.planLong = half + d, f.planShort = half - d;
        why = check_problems(cfgs[true], f);
        EXPECT_NE(why.find("the walls of storey 1 span "), std::string::npos) << why;
        EXPECT_NE(why.find("the walls of storey 2 span "), std::string::npos) << why;
        f.planLong = along, f.planShort = across;
        f.openings = {{"Door-01", true, 2, 0}};
        why = check_problems(cfgs[true], f);
        EXPECT_NE(why.find("door Door-01 of storey 2 is not on its storey's wall"), std::string::npos) << why;
        // A middle unit's outside walls, storey by storey, within 1 % of the
        // house's: 5 % more or less is refused.
        if (c.attachment != 4) continue;
        f.openings.clear();
        f.attached = 1;
        double exposed = 0;  // the first storey's outside walls, as the model has them
        for (std::size_t s = 0; s < z.surfaces.size(); ++s) {
            if (z.names[s].rfind("party_wal", 0) == 0 || z.surfaces[s].size() < 4) continue;
            bool opening = false;
            for (std::size_t t = 0; t < z.surfaces.size() && !opening; ++t) {
                if (t == s || z.surfaces[t].size() < z.surfaces[s].size() + 3) continue;
                opening = std::all_of(z.surfaces[s].begin(), z.surfaces[s].end(), [&](int v) {
                    return std::find(z.surfaces[t].begin(), z.surfaces[t].end(), v) != z.surfaces[t].end();
                });
            }
            double lo = 1e9, hi = -1e9, length = 0;
            for (int v : z.surfaces[s])
                for (int u : z.surfaces[s]) {
                    const auto& p = z.vertices[static_cast<std::size_t>(v - 1)];
                    const auto& q = z.vertices[static_cast<std::size_t>(u - 1)];
                    lo = std::min(lo, p[2]), hi = std::max(hi, p[2]);
                    length = std::max(length, std::hypot(p[0] - q[0], p[1] - q[1]));
                }
            const double middle = (h[0] + h[1]) / 2;
            if (!opening && lo < middle && middle < hi && hi - lo > 0.5) exposed += length;
        }
        ASSERT_GT(exposed, 1.0);
        for (const double factor : {1.0, 1.05, 1 / 1.05}) {
            f.exposedWall = {exposed * factor};
            why = check_problems(cfgs[true], f);
            EXPECT_EQ(why.find("the outside walls of storey 1 are ") != std::string::npos, factor != 1.0)
                << factor << ": " << why;
        }
    }
}

}  // namespace
#endif
