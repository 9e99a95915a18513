// Writes the seed inputs of the fuzz targets that the build's data folder
// does not hold as they are: house data files (a new house; a house with
// every record group, plain and with random contents, in the quick-entry
// run mode) and user weather files (a bundled station saved in metric and
// in imperial units) and version-8 house files of both editions, written by
// the tests' version-8 writer.  Run: fuzz_make_seeds CORPUS_FOLDER.
#include <random>

#include "common.h"
#include "full_house.h"
#include "qor/house.h"
#include "qor/weather.h"
#if __has_include("v8_writer.h")
#include "v8_writer.h"
#define SEEDS_VERSION8 1
#endif

namespace {

void save_house(const fuzz::fs::path& p) {
    qor::FILNAM.HFILE1 = fuzz::stored(p);
    rt::int32 st = 0;
    qor::HSEHND(3, st);
    FUZZ_CHECK(st == 1);
}

void name_station(int n) {
    qor::RAWDAT.WTHRF = rt::int16(n);
    qor::RAWDAT.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(n));
    qor::RAWCHR.CTYNAM = qor::DIRWTHC.NAMCTY(n);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS_FOLDER\n");
        return 2;
    }
    const fuzz::fs::path out = argv[1];
    FUZZ_CHECK(fuzz::boot() != 0);
    fuzz::fs::create_directories(out / "house_file");
    fuzz::fs::create_directories(out / "user_weather");

    qor::DEVICE.IODFLT(23) = 2000;
    qor::NEWHSE();
    name_station(13);
    save_house(out / "house_file" / "new_house.hdf");

    qor::NEWHSE();
    house_test::shape_full_house();
    name_station(3);
    save_house(out / "house_file" / "full_house_quick_entry.hdf");

    std::mt19937 rng(11);
    qor::NEWHSE();
    house_test::shape_full_house();
    qor::hdf::Collect col;
    qor::hdf::Context c;
    qor::hdf::house_records(col, c);
    const char* lo = reinterpret_cast<const char*>(&c);
    for (auto& r : col.records)
        for (auto& i : r) {
            const char* p = static_cast<const char*>(i.p);
            if (p >= lo && p < lo + sizeof c) continue;
            for (std::size_t k = 0; k < i.n; ++k) static_cast<char*>(i.p)[k] = char(rng() & 0xff);
        }
    house_test::shape_full_house();
    name_station(3);
    save_house(out / "house_file" / "full_house_random.hdf");

#ifdef SEEDS_VERSION8
    // Version-8 files: the smallest house, and a house with every record and
    // random contents for each edition and number of component slots.
    {
        qor::install_legacy_steps();
        qor::NEWHSE();
        for (int t = 1; t <= 26; ++t) qor::RAWDAT.NTRIES(t) = 0;
        qor::RAWDAT.GENDES.fill(0);
        qor::RAWDAT.GENDES(63) = 4;
        name_station(2);
        FUZZ_CHECK(v8_test::write_v8(out / "house_file" / "v8_smallest.hdf", false) == 0);
        const struct {
            v8_test::Layout l;
            const char* name;
        } layouts[] = {{{false, 64, true}, "v8_full_each.hdf"},
                       {{false, 64, false}, "v8_full_block.hdf"},
                       {{true, 32, false}, "v8_quick_32.hdf"},
                       {{true, 10, false}, "v8_quick_10.hdf"}};
        std::mt19937 rng8(800);
        for (const auto& k : layouts) {
            v8_test::random_v8_house(k.l, rng8);
            name_station(3);
            FUZZ_CHECK(v8_test::write_v8(out / "house_file" / k.name, k.l.quick) == 0);
        }
    }
#endif

    for (const bool imperial : {false, true}) {
        name_station(13);
        rt::int32 st = -1;
        qor::LODWTH(1, st);
        FUZZ_CHECK(st == 0);
        if (imperial) {
            qor::CNVRTW(2);
            qor::DEVICE.LSWTCH(4) = 0;
        }
        qor::FILNAM.USECTY = "Ottawa";
        qor::FILNAM.USEPRV = "Ontario";
        qor::FILNAM.HFILE1 = fuzz::stored(out / "user_weather" / (imperial ? "ottawa_imperial.wth" : "ottawa.wth"));
        qor::WTHAND(5, st);
        FUZZ_CHECK(st == 1);
    }
    return 0;
}
