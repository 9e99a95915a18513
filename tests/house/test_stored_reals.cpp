// Every real the house data file's records hold is finite and within its
// field's range when the file is read: the table of cases is made from the
// records themselves (every real item of a full house, its first and last
// element), never from a list of fields.
#include "test_common.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "full_house.h"
#include "house_support.h"
#include "records.h"

namespace house_test {
namespace {

using namespace qor;

using StoredReals = HouseTest;

// A full house at random, its counts in range (a random count stops the
// records where it stands) and its foundations' records written.
void random_house(HouseTest& t, std::mt19937& rng) {
    random_full_house(t, rng);
    RAWDAT.GENDES(21) = 3;
    RAWDAT.GENDES(46) = 4;
    RAWDAT.GENDES(47) = 2;
    RAWDAT.GENDES(78) = 3;
    RAWDAT.GENDES(131) = 1;
}

// One real element the records hold: where it lies in the blocks and in
// the file, and its width.
struct Element {
    char* at;
    long offset;
    std::size_t width;
};

// The first and the last element of every real item of the house as the
// blocks now hold it, with their offsets in its file (after the 7 bytes of
// the version record).
std::vector<Element> real_elements() {
    hdf::Collect col;
    hdf::Context c;
    EXPECT_EQ(hdf::house_records(col, c), 0) << "the records stop at location " << c.errloc;
    std::vector<Element> out;
    long off = 7;
    for (const auto& r : col.records)
        for (const auto& i : r) {
            if (i.real != 0 && i.n >= i.real) {
                char* p = static_cast<char*>(i.p);
                out.push_back({p, off, i.real});
                if (i.n > i.real) out.push_back({p + i.n - i.real, off + long(i.n - i.real), i.real});
            }
            off += long(i.n);
        }
    return out;
}

struct Bad {
    double v;
    const char* shown;
};
const Bad kBad[] = {{1e25, "1e+25"},
                    {-1e25, "-1e+25"},
                    {std::numeric_limits<double>::infinity(), "infinity"},
                    {std::numeric_limits<double>::quiet_NaN(), "NaN"}};

void put(char* at, std::size_t width, double v) {
    const float f = float(v);
    std::memcpy(at, width == 4 ? static_cast<const void*>(&f) : &v, width);
}

// Every real of a full house at 1e25, -1e25, infinity and NaN: the walk of
// the records finds it, naming it, each element by a name of its own
// within its block; put back, the house is sound again.
TEST_F(StoredReals, EveryRealOfTheRecordsIsLookedAt) {
    std::mt19937 rng(20270101);
    random_house(*this, rng);
    ASSERT_TRUE(stored_real_problem().field.empty()) << stored_real_problem().field;
    const std::vector<Element> elements = real_elements();
    ASSERT_GT(elements.size(), 500u);
    std::map<std::string, const char*> named;
    for (const Element& e : elements) {
        char kept[8];
        std::memcpy(kept, e.at, e.width);
        for (const Bad& b : kBad) {
            put(e.at, e.width, b.v);
            const StoredRealProblem p = stored_real_problem();
            ASSERT_FALSE(p.field.empty()) << "element at offset " << e.offset << " = " << b.shown;
            EXPECT_EQ(p.value, b.shown) << p.field;
            EXPECT_NE(p.field, "a real") << "element at offset " << e.offset;
            const auto [it, added] = named.emplace(p.field, e.at);
            EXPECT_TRUE(added || it->second == e.at) << p.field << " names two elements";
        }
        std::memcpy(e.at, kept, e.width);
    }
    EXPECT_TRUE(stored_real_problem().field.empty());
    // Members by their own names, elements by their indexes.
    for (const char* f : {"RAWDAT.GENDAT(1)", "RAWDAT.GENDAT(256)", "RAWDAT.TMAIN", "RAWDAT.AIR50P",
                          "CALDAT.EffMF", "BSMT96.RFNDATN(1,1)"})
        EXPECT_EQ(named.count(f), 1u) << f;
}

// Through the file: every one of those reals written into the house's file
// makes the read fail, naming the field and its record, and leaves a new
// house; the house's sizes have their ranges in the house's units.
TEST_F(StoredReals, AFileWithARealNoHouseHasIsRefused) {
    std::mt19937 rng(20270102);
    random_house(*this, rng);
    std::string image;
    rt::int32 st = 0;
    FILNAM.HFILE1 = rt::to_stored_path((dir / "h.hdf").string());
    save_house_image(image, st);
    ASSERT_EQ(st, 1);
    const std::vector<Element> elements = real_elements();
    // The names the walk gives each element, from the house in the blocks.
    std::vector<std::string> names;
    for (const Element& e : elements) {
        char kept[8];
        std::memcpy(kept, e.at, e.width);
        put(e.at, e.width, 1e25);
        names.push_back(stored_real_problem().field);
        std::memcpy(e.at, kept, e.width);
    }
    load_house_image(image, st);
    ASSERT_EQ(st, 1) << house_file_state().bad_real.field;
    std::set<std::string> mended;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const Element& e = elements[k];
        const Bad& b = kBad[k % 4];
        std::string bad = image;
        put(bad.data() + e.offset, e.width, b.v);
        load_house_image(bad, st);
        // A value the reader mends by its own rule (a wall absorptance, a
        // mass fraction out of 0 to 1 take their defaults) reads as sound.
        if (st == 1) {
            EXPECT_TRUE(stored_real_problem().field.empty()) << names[k];
            mended.insert(names[k]);
            continue;
        }
        EXPECT_EQ(house_file_state().load_status, HDF_BAD_VALUE) << names[k];
        EXPECT_EQ(house_file_state().bad_real.field, names[k]);
        EXPECT_EQ(house_file_state().bad_real.value, b.shown) << names[k];
        // Nothing of it kept: a new house.
        EXPECT_EQ(RAWDAT.NTRIES(2), 0) << names[k];
    }
    EXPECT_EQ(mended, (std::set<std::string>{"RAWDAT.RDR8", "CALDAT.EffMF"}));
    // The air changes at 50 Pa: 0 to 1000 an hour; the building height 0
    // to 1000 m, or its feet in an imperial house.
    struct Case {
        const char* letter;
        const rt::real4* field;
        float v;
        bool refused;
    } cases[] = {{"M", &RAWDAT.AIR50P, -1.0f, true},       {"M", &RAWDAT.AIR50P, 1000.0f, false},
                 {"M", &RAWDAT.AIR50P, 1000.5f, true},     {"M", &RAWDAT.AIM2R(2), 1000.0f, false},
                 {"M", &RAWDAT.AIM2R(2), 1000.5f, true},   {"I", &RAWDAT.AIM2R(2), 3280.0f, false},
                 {"I", &RAWDAT.AIM2R(2), 3285.0f, true},   {"M", &RAWDAT.HSEVOL, 1e7f + 16.0f, true},
                 {"M", &RAWDAT.GENDAT(200), 1.001e9f, true}, {"M", &RAWDAT.GENDAT(200), -1e9f, false}};
    for (const Case& c : cases) {
        random_house(*this, rng);
        RAWCHR.CHSW(1) = c.letter;
        *const_cast<rt::real4*>(c.field) = c.v;
        save_house_image(image, st);
        ASSERT_EQ(st, 1);
        load_house_image(image, st);
        EXPECT_EQ(st, c.refused ? 0 : 1) << c.letter << " " << c.v;
        if (c.refused) EXPECT_EQ(house_file_state().load_status, HDF_BAD_VALUE) << c.v;
    }
}

}  // namespace
}  // namespace house_test
