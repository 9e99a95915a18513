// The check of a written model's openings against the house's records:
// every window and door on the storey and the face its record names, none
// cut into a surface to a neighbour, no partition where the house has no
// neighbour; and a narrow two-and-a-half-storey row house exported by the
// program, whose second storey's windows stand in the second storey's
// walls.
#include "test_common.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "espr/esp_model_check.h"
#include "espr_fixture.h"
#include "program_run.h"
#include "written_zone.h"

namespace {

namespace fs = std::filesystem;

// A zone of two storeys, 10 m (x, west to east) by 8 m (y, south to north),
// 2.5 m each: a south wall holding window A on the first storey (z 1-2 m)
// and window B on the second (z 3-4 m), a north wall that is a partition
// to a neighbour holding window C on the first storey, and a door D in
// the west wall on the first storey.
void write_two_storey_zone(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "m.cfg") << "* CONFIGURATION3.0\n*geo ./main.geo\n";
    const char* vertices[] = {"0 0 0",  "10 0 0", "10 8 0", "0 8 0",  "0 0 5",  "10 0 5",  "10 8 5",
                              "0 8 5",  "1 0 1",  "2 0 1",  "2 0 2",  "1 0 2",  "4 0 3",   "5 0 3",
                              "5 0 4",  "4 0 4",  "6 8 1",  "5 8 1",  "5 8 2",  "6 8 2",   "0 3 0.01",
                              "0 2 0.01", "0 2 2", "0 3 2"};
    const char* surfaces[] = {"16 1 2 6 5 1 9 12 11 10 9 1 13 16 15 14 13",
                              "4 2 3 7 6",
                              "10 3 4 8 7 3 17 20 19 18 17",
                              "10 4 1 5 8 4 21 24 23 22 21",
                              "4 1 4 3 2",
                              "4 5 6 7 8",
                              "4 9 10 11 12",
                              "4 13 14 15 16",
                              "4 17 18 19 20",
                              "4 21 22 23 24"};
    const char* attributes[] = {"south OPAQ VERT ext_wall EXTERIOR",  "east OPAQ VERT ext_wall EXTERIOR",
                                "north OPAQ VERT partition ADIABATIC", "west OPAQ VERT ext_wall EXTERIOR",
                                "floor OPAQ FLOR floors EXTERIOR",     "roof OPAQ CEIL roof EXTERIOR",
                                "A TRAN VERT window EXTERIOR",         "B TRAN VERT window EXTERIOR",
                                "C TRAN VERT window EXTERIOR",         "D OPAQ VERT ext_door EXTERIOR"};
    std::ofstream geo(folder / "main.geo");
    geo << "GEN main two storeys\n" << std::size(vertices) << " " << std::size(surfaces) << " 0.000\n";
    for (const char* v : vertices) geo << v << "\n";
    for (const char* s : surfaces) geo << s << "\n";
    int n = 0;
    for (const char* a : attributes) geo << ++n << ", " << a << "\n";
}

std::vector<std::string> place_problems(const fs::path& folder, const espr::EspHouseFacts& facts) {
    const espr::EspWrittenModelCheck c = espr::CheckWrittenModel((folder / "m.cfg").string(), facts);
    return c.houseProblems;
}

bool names(const std::vector<std::string>& problems, const std::string& what) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(what) != std::string::npos; });
}

TEST(OpeningPlaces, EachOpeningOnItsRecordsStoreyAndFaceAndNoneToANeighbour) {
    const fs::path folder = fs::absolute("espr_work") / "OpeningPlaces";
    fs::remove_all(folder);
    write_two_storey_zone(folder);
    espr::EspHouseFacts base;
    base.known = true;
    base.windows = -1;
    base.storeyHeights = {2.5, 2.5};
    base.attached = 1;
    // Sides: 1 south, 3 east, 5 north, 7 west; a diagonal side takes either
    // face next to it.
    const std::vector<espr::EspOpeningFact> right = {
        {"A", false, 1, 1}, {"B", false, 2, 1}, {"C", false, 1, 5}, {"D", true, 1, 0}};
    struct Case {
        const char* what;
        int index;                  // the fact changed (-1 none)
        espr::EspOpeningFact fact;  // its record as the case gives it
        int leftOut;                // windows the export named as left out
        const char* problem;        // a problem the check names ("" none but C's partition)
    } cases[] = {
        {"as written", -1, {}, 0, ""},
        {"B's record on the first storey", 1, {"B", false, 1, 1}, 0, "window B of storey 1 facing south"},
        {"A's record on the second storey", 0, {"A", false, 2, 1}, 0, "window A of storey 2 facing south"},
        {"A's record facing east", 0, {"A", false, 1, 3}, 0, "window A of storey 1 facing east"},
        {"A's record facing north", 0, {"A", false, 1, 5}, 0, "window A of storey 1 facing north"},
        {"A's record facing south-east", 0, {"A", false, 1, 2}, 0, ""},
        {"A's record facing south-west", 0, {"A", false, 1, 8}, 0, ""},
        {"A's record facing north-east", 0, {"A", false, 1, 4}, 0, "window A of storey 1 facing north-east"},
        {"B's storey unknown", 1, {"B", false, -1, 1}, 0, ""},
        {"the door's record on the second storey", 3, {"D", true, 2, 0}, 0, "door D of storey 2"},
        {"the door's record on the foundation", 3, {"D", true, 0, 0}, 0, "door D of the foundation"},
        {"B's misplaced record, one window named as left out", 1, {"B", false, 1, 1}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        espr::EspHouseFacts f = base;
        f.openings = right;
        if (c.index >= 0) f.openings[static_cast<std::size_t>(c.index)] = c.fact;
        f.windowsLeftOut = c.leftOut;
        const std::vector<std::string> p = place_problems(folder, f);
        std::string all;
        for (const std::string& s : p) all += s + "\n";
        // Window C is cut into the partition whatever its record says.
        EXPECT_TRUE(names(p, "window C is cut into north, a surface to a neighbour (adiabatic)")) << all;
        EXPECT_EQ(p.size(), std::string(c.problem).empty() ? 1u : 2u) << all;
        if (*c.problem) EXPECT_TRUE(names(p, c.problem)) << all;
    }
    // The partition is a neighbour's only where the house has one.
    espr::EspHouseFacts f = base;
    f.openings = right;
    f.attached = 0;
    EXPECT_TRUE(names(place_problems(folder, f), "the house has no neighbour, and north of zone 1 is a partition"));
    f.attached = -1;
    EXPECT_FALSE(names(place_problems(folder, f), "no neighbour"));
    // Without the house's openings only the cut into the partition is found.
    f.openings.clear();
    EXPECT_EQ(place_problems(folder, f).size(), 1u);
}

#ifdef RUVOVAR_BIN
// A middle row house of two and a half storeys 7 m wide (its front 5.78 m
// inside, both long sides to the neighbours): the two windows a side of
// the second storey's wall record stand in the second storey's street
// walls, above the first storey's (2.46 m walls from the main zone's floor
// at 2.5 m: 2.5-4.96 m and 4.96-7.42 m), none in a partition; each long
// side's partition is one surface carried up both storeys, and the export
// names no opening it could not hold.
TEST(OpeningPlaces, ANarrowRowHousesSecondStoreyWindowsStandOnTheSecondStorey) {
    const fs::path user = fs::absolute("espr_work") / "OpeningPlacesRow";
    fs::remove_all(user);
    fs::create_directories(user / "esp-r" / "databases");
    for (const char* db : {"material.db", "multicon.db", "optics.db", "pressc.db1", "profiles.db2.a", "plantc.db1"})
        std::ofstream(user / "esp-r" / "databases" / db) << "standard database\n";
    const fs::path answers = user / "row.txt", house = user / "row.hdf";
    {
        std::ofstream a(answers);
        a << "library Two-storey|1985\n";
        const int values[][2] = {{1, 1},  {2, 1},  {3, 3},  {4, 1},  {5, 5},  {6, 0},  {7, 4},
                                 {8, 2},  {9, 1},  {10, 2}, {11, 2}, {12, 3}, {13, 2}, {14, 2},
                                 {16, 4}, {17, 1}, {22, 2}, {23, 1985}, {24, 1}, {25, 2}, {26, 2}};
        for (const auto& v : values) a << "i " << v[0] << " " << v[1] << "\n";
        a << "r 1 7\nr 2 12\n";
    }
    const std::string common =
        "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" + user.string() + "\"";
    const program_test::Outcome built = program_test::run_program(
        RUVOVAR_BIN, common + " --wizard \"" + answers.string() + "\" --save \"" + house.string() + "\"", "", 120);
    ASSERT_EQ(built.rc, 0) << built.out;
    const program_test::Outcome o = program_test::run_program(
        RUVOVAR_BIN,
        common + " --espr-installation \"" + (user / "esp-r").string() + "\" --export-model \"" + house.string() + "\"",
        "", 120);
    ASSERT_EQ(o.rc, 0) << o.out;
    for (const char* said : {"does not hold what the house has", "No place for the", "left out", "cannot hold the partition"})
        EXPECT_EQ(o.out.find(said), std::string::npos) << said << "\n" << o.out;
    const espr_test::WrittenZone z = espr_test::read_zone((user / "espr/user/row/zones/main.geo").string());
    int first = 0, second = 0;
    for (std::size_t s = 0; s < z.surfaces.size(); ++s) {
        if (z.names[s].find("windows") == std::string::npos) continue;
        double lo = 1e9, hi = -1e9;
        for (int v : z.surfaces[s]) {
            lo = std::min(lo, z.vertices[static_cast<std::size_t>(v - 1)][2]);
            hi = std::max(hi, z.vertices[static_cast<std::size_t>(v - 1)][2]);
        }
        if (lo >= 2.5 && hi <= 4.96) ++first;
        if (lo >= 4.96 && hi <= 7.6) ++second;
    }
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 4);
    // One partition surface on each long side (x = 0 and x = 5.78 m inside),
    // from the floor up past the second storey.
    for (double x : {0.0, 5.77942}) {
        int pieces = 0;
        for (std::size_t s = 0; s < z.surfaces.size(); ++s) {
            if (z.names[s].rfind("party_wal", 0) != 0) continue;
            bool onSide = true;
            double lo = 1e9, hi = -1e9;
            for (int v : z.surfaces[s]) {
                const auto& p = z.vertices[static_cast<std::size_t>(v - 1)];
                onSide = onSide && std::fabs(p[0] - x) < 1e-3;
                lo = std::min(lo, p[2]), hi = std::max(hi, p[2]);
            }
            if (!onSide) continue;
            ++pieces;
            EXPECT_NEAR(lo, 2.5, 1e-3);
            EXPECT_GE(hi, 7.42);
        }
        EXPECT_EQ(pieces, 1) << x;
    }
}
#endif

}  // namespace
