// One whole calculation of the bundled reference house (house checks,
// monthly balance, rating reruns, summary, costs), with the house already
// in memory and with its loading from the house data file; the monthly
// balance alone; the round trips through a house data file and through its
// image in memory; and the annual summary alone.
#include "rt/std_common.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/check/house_check.h"
#include "qor/core.h"
#include "qor/house.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "scratch_core.h"

namespace {
namespace fs = std::filesystem;

struct Setup {
    fs::path folder;
    std::string house;
    Setup() {
        folder = bench::boot_on_scratch_copy(RUVOVAR_BENCH_DATA);
        house = rt::to_stored_path((folder / "Reference.hdf").string());
        // One calculation first: it saves the settings it changes (once).
        if (load()) {
            rt::int32 mode = 3;
            qor::CALRPT(mode);
        }
        // Installed data files and folders are old: the file cache keeps a
        // file or a folder's listing only once its times have settled, so the
        // fresh copies and the settings written above are given that time,
        // or the first benchmark reads and lists them at each use.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
    ~Setup() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    bool load() {
        qor::FILNAM.HFILE1 = house;
        rt::int32 st = 0;
        qor::HSEHND(2, st);
        qor::FILNAM.HFILES(1) = house;
        return st == 1;
    }
};
Setup& setup() {
    static Setup s;
    return s;
}

void calculate() {
    bench::messages().clear();
    rt::int32 mode = 3;
    qor::CALRPT(mode);
}

// A value of the core kept from being optimised away, by a copy: the
// benchmark library's DoNotOptimize of a variable may store a stale copy
// back into it (GCC's code for a float kept in a block wrote whatever its
// stack slot held into the house's rating, which the next calculation's
// house check then refused).
template <class T>
void keep(const T& v) {
    const T copy = v;
    benchmark::DoNotOptimize(copy);
}

// True when the calculation just run is valid; else the benchmark stops
// with an error naming what the core said, rather than time a failure.
bool valid(benchmark::State& state) {
    if (qor::RAWDAT.GENDES(13) > 0) return true;
    const std::string said = bench::messages();
    state.SkipWithError(("the calculation is not valid" + (said.empty() ? std::string() : ": " + said)).c_str());
    return false;
}

void BM_CalculateLoadedHouse(benchmark::State& state) {
    if (!setup().load()) {
        state.SkipWithError("the reference house did not load");
        return;
    }
    for (auto _ : state) {
        calculate();
        if (!valid(state)) break;
        keep(qor::RAWDAT.GENDAT(78));
    }
}
BENCHMARK(BM_CalculateLoadedHouse)->Unit(benchmark::kMillisecond);

void BM_CalculateFromFile(benchmark::State& state) {
    for (auto _ : state) {
        if (!setup().load()) {
            state.SkipWithError("the reference house did not load");
            return;
        }
        calculate();
        if (!valid(state)) break;
        keep(qor::RAWDAT.GENDAT(78));
    }
}
BENCHMARK(BM_CalculateFromFile)->Unit(benchmark::kMillisecond);

// The monthly balance (ANNCAL: set-up, twelve months, summary) of the house
// in memory, checked once as a calculation checks it first, with the
// station's weather in metric units and the derived values of the house
// check, as the calculation has them when it runs the balance.
void time_balance(benchmark::State& state) {
    const bool convert = qor::DEVICE.LSWTCH(4) == 0;
    if (convert) qor::CNVRTW(1);
    rt::int32 st = 1;
    qor::HSECHK(1, st);
    if (st != 0) {
        if (convert) qor::CNVRTW(2);
        state.SkipWithError("the house failed its checks");
        return;
    }
    for (auto _ : state) {
        qor::ANNCAL();
        if (!valid(state)) break;
        keep(qor::HEATPM.FURNEN(13));
    }
    if (convert) qor::CNVRTW(2);
}

// The monthly balance alone of the house as loaded.
void BM_AnnualBalance(benchmark::State& state) {
    if (!setup().load()) {
        state.SkipWithError("the reference house did not load");
        return;
    }
    time_balance(state);
}
BENCHMARK(BM_AnnualBalance)->Unit(benchmark::kMillisecond);

// The monthly balance as a whole calculation runs it: the rating runs
// replace the house's ventilation (the base case without it, then the
// added ventilation the house lacks) and leave the house in the last
// case's state, so the balance of the house after one whole calculation is
// the one each of a calculation's two balances is.  It takes more heating
// passes a month than the house as loaded (four instead of two in most
// months), so it costs more than BM_AnnualBalance.
void BM_RatingBalance(benchmark::State& state) {
    if (!setup().load()) {
        state.SkipWithError("the reference house did not load");
        return;
    }
    calculate();
    if (!valid(state)) return;
    time_balance(state);
}
BENCHMARK(BM_RatingBalance)->Unit(benchmark::kMillisecond);

// A round trip through a house data file: the house written (beside the
// target, then renamed over it) and read again (over the defaults of a new
// house, with the steps after a load).
void BM_HouseFileRoundTrip(benchmark::State& state) {
    if (!setup().load()) {
        state.SkipWithError("the reference house did not load");
        return;
    }
    const std::string temp = rt::to_stored_path((setup().folder / "RoundTrip.hdf").string());
    for (auto _ : state) {
        rt::int32 saved = 0, loaded = 0;
        qor::FILNAM.HFILE1 = temp;
        qor::HSEHND(3, saved);
        qor::FILNAM.HFILE1 = temp;
        qor::HSEHND(2, loaded);
        if (saved != 1 || loaded != 1) {
            state.SkipWithError("the round trip failed");
            break;
        }
    }
}
BENCHMARK(BM_HouseFileRoundTrip)->Unit(benchmark::kMicrosecond);

// The rating reruns' round trip as they now make it: the house written
// into a memory image of the house data file and read back from it.
void BM_HouseImageRoundTrip(benchmark::State& state) {
    if (!setup().load()) {
        state.SkipWithError("the reference house did not load");
        return;
    }
    const std::string name = rt::to_stored_path((setup().folder / "RoundTrip.hdf").string());
    std::string image;
    for (auto _ : state) {
        rt::int32 saved = 0, loaded = 0;
        qor::FILNAM.HFILE1 = name;
        qor::save_house_image(image, saved);
        qor::load_house_image(image, loaded);
        if (saved != 1 || loaded != 1) {
            state.SkipWithError("the round trip failed");
            break;
        }
    }
}
BENCHMARK(BM_HouseImageRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_AnnualSummary(benchmark::State& state) {
    if (!setup().load()) {
        state.SkipWithError("the reference house did not load");
        return;
    }
    for (auto _ : state) {
        rt::int32 st = 0;
        qor::ANNSUM(st);
        keep(qor::SUMMR1.SPCON);
    }
}
BENCHMARK(BM_AnnualSummary)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
