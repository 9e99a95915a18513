// Reals of the house description no house has (huge, infinite, not a
// number) stop the house check, naming their field, before any step
// derives something from them; the values at a bound pass.
#include "test_common.h"

#include <cmath>
#include <functional>
#include <limits>

#include "house_check_fixture.h"

namespace {
using namespace hctest;

struct Field {
    const char* name;  // as the message names it
    std::function<float&()> slot;
};

TEST_F(HouseCheck, AbsurdRealsAreRefusedNamingTheirField) {
    const Field fields[] = {
        {"RAWDAT.AIM2R(2) (the building height)", [] () -> float& { return RAWDAT.AIM2R(2); }},
        {"RAWDAT.HSEVOL (the house volume)", [] () -> float& { return RAWDAT.HSEVOL; }},
        {"RAWDAT.GENDAT(45)", [] () -> float& { return RAWDAT.GENDAT(45); }},
        {"RAWDAT.WCFREL(2,1,1)", [] () -> float& { return RAWDAT.WCFREL(2, 1, 1); }},
        {"RAWDAT.TMAIN (the main-floor heating set point)", [] () -> float& { return RAWDAT.TMAIN; }},
        {"BSMT96.RFNDATN(1,1)", [] () -> float& { return BSMT96.RFNDATN(1, 1); }},
        {"CALDAT.ELAREA(2,1)", [] () -> float& { return CALDAT.ELAREA(2, 1); }},
        {"CALDAT.EffMF", [] () -> float& { return CALDAT.EffMF; }},
        {"CALDAT.ELRVAL(3,2)", [] () -> float& { return CALDAT.ELRVAL(3, 2); }},
        {"ROOMDAT.RELRVAL(5,3,2)", [] () -> float& { return ROOMDAT.RELRVAL(5, 3, 2); }},
    };
    struct Value {
        float v;
        const char* shown;
    };
    const Value values[] = {{1e25f, "1e+25"},
                            {std::numeric_limits<float>::infinity(), "infinity"},
                            {-std::numeric_limits<float>::infinity(), "-infinity"},
                            {std::numeric_limits<float>::quiet_NaN(), "NaN"}};
    for (const Field& f : fields)
        for (const Value& v : values) {
            SCOPED_TRACE(std::string(f.name) + " = " + v.shown);
            valid_house();
            // Only the entries the house has are part of it: a main wall,
            // a foundation, a room with two entries of type 3.
            main_wall(1, 20.0f);
            RAWDAT.NTRIES(3) = 2;
            RAWDAT.GENDES(78) = 1;
            RAWDAT.GENDES(131) = 1;
            ROOMDAT.NROOMS = 5;
            ROOMDAT.INTRIES(5, 3) = 2;
            const float kept = f.slot();
            f.slot() = v.v;
            script.h.shown.clear();
            EXPECT_EQ(check(), 1198);
            ASSERT_EQ(boxes(), 1) << all_boxes();
            EXPECT_NE(last_box().find(std::string(f.name) + " is " + v.shown + ","), std::string::npos) << last_box();
            // Nothing was derived from it: the check stopped before its steps.
            EXPECT_EQ(CALDAT.VolHse, 0.0f);
            f.slot() = kept;
        }
    // With the value put back the house passes again.
    ROOMDAT.NROOMS = 0;
    ROOMDAT.INTRIES(5, 3) = 0;
    RAWDAT.GENDES(78) = 0;
    RAWDAT.GENDES(131) = 0;
    RAWDAT.NTRIES(2) = RAWDAT.NTRIES(3) = 0;
    valid_house();
    script.h.shown.clear();
    EXPECT_EQ(check(), 0) << all_boxes();
}

// The sizes of the air-leakage model and the volume check have the bounds
// of a house, in its own units: the bound passes, the value past it is
// refused with the range in the house's unit.
TEST_F(HouseCheck, HouseSizesHaveTheirBoundsInTheHousesUnits) {
    struct Case {
        const char* letter;
        float height;
        bool refused;
    } cases[] = {{"M", 1000.0f, false}, {"M", 1000.5f, true}, {"M", 0.0f, false}, {"M", -0.5f, true},
                 {"I", 3280.0f, false}, {"I", 3285.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + " " + std::to_string(c.height));
        valid_house();
        RAWCHR.CHSW(1) = c.letter;
        RAWDAT.AIM2R(2) = c.height;
        const HouseRealProblem p = house_real_problem();
        EXPECT_EQ(!p.field.empty(), c.refused) << p.field << " " << p.value;
        if (c.refused) EXPECT_EQ(p.range, std::string("0 .. ") + (c.letter[0] == 'M' ? "1000 m" : "3280.84 ft"));
    }
    RAWCHR.CHSW(1) = "M";
    RAWDAT.AIM2R(2) = 0;
    valid_house();
    for (const float v : {1e7f, 1e7f + 16.0f}) {
        RAWDAT.HSEVOL = v;
        EXPECT_EQ(house_real_problem().field.empty(), v <= 1e7f) << v;
    }
    RAWDAT.HSEVOL = 300;
    // The air changes at 50 Pa: 0 to 1000 an hour, in any units.
    for (const auto& [v, refused] : std::vector<std::pair<float, bool>>{
             {-1.0f, true}, {0.0f, false}, {1000.0f, false}, {1000.5f, true}}) {
        RAWDAT.AIR50P = v;
        const HouseRealProblem p = house_real_problem();
        EXPECT_EQ(p.field.empty(), !refused) << v;
        if (refused) EXPECT_EQ(p.range, "0 .. 1000 /h") << v;
    }
    RAWDAT.AIR50P = 3.5f;
    // A room the house does not have is no part of it, nor an entry its
    // room does not have.
    ROOMDAT.NROOMS = 5;
    ROOMDAT.RELRVAL(5, 3, 2) = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(house_real_problem().field.empty());
    ROOMDAT.INTRIES(5, 3) = 2;
    ROOMDAT.NROOMS = 4;
    ROOMDAT.RELRVAL(5, 3, 2) = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(house_real_problem().field.empty());
    ROOMDAT.NROOMS = 5;
    EXPECT_EQ(house_real_problem().field, "ROOMDAT.RELRVAL(5,3,2)");
    ROOMDAT.RELRVAL(5, 3, 2) = 0;
    ROOMDAT.INTRIES(5, 3) = 0;
    ROOMDAT.NROOMS = 0;
    // Any other real: a billion is the most a house's value comes to.
    for (const float v : {1e9f, -1e9f, 1.001e9f, -1.001e9f}) {
        RAWDAT.GENDAT(200) = v;
        EXPECT_EQ(house_real_problem().field.empty(), std::fabs(v) <= 1e9f) << v;
    }
}

}  // namespace
