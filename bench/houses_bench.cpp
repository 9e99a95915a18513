// The in-process side of the command line's cost: each house data file
// named is loaded and calculated in this one process, as `ruvovar
// --calculate FILE` loads and calculates it: the whole calculation, then
// the report pass that writes the text report (Browse.Rpt, flushed and put
// in place as every saved file is), on a scratch copy of the program
// folder.  Before every calculation, outside the timing, the core's state
// is reset (reset_all_blocks, reset_services, reset_balance, the units
// closed) and the core booted again, so each house starts from the state a
// new process starts from.  Prints the best of three wall times of each
// house and their sum, in milliseconds, one house a line:
//     bench_houses [--once] FILE...
// With --once each house is calculated once (under valgrind, whose
// callgrind tool counts the instructions of `calculate_file`, the load and
// the calculation as BM_CalculateFromFile times them, alone when given
// --toggle-collect=calculate_file; the report pass is `write_report`).
//     bench_houses --page-cost
// prints what this machine takes to give a process a page of memory it has
// not used before (a page fault on fresh memory, the page cleared), in
// microseconds: the median of a few runs over 1,024 fresh pages each.  A
// new process pays it for every page its work touches, which the
// in-process calculations, warm, do not.
#include "rt/std_common.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/mman.h>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/calc/balance.h"
#include "qor/core.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/units.h"
#include "scratch_core.h"

namespace {
namespace fs = std::filesystem;

// One house loaded and calculated; true when it gave results.  Kept out of
// line so that an instruction count can be taken of it alone.
extern "C" __attribute__((noinline)) bool calculate_file(const char* stored) {
    using namespace qor;
    FILNAM.HFILE1 = stored;
    rt::int32 st = 0;
    HSEHND(2, st);
    if (st != 1) return false;
    FILNAM.HFILES(1) = stored;
    rt::int32 mode = 3;
    CALRPT(mode);
    return mode == 3 && RAWDAT.GENDES(13) >= 1;
}

// The report pass of the calculated house, as the command runs it after
// the calculation: the text report written and put in place.
extern "C" __attribute__((noinline)) void write_report() {
    using namespace qor;
    const auto status_word = RAWDAT.GENDES(13);
    if (DEVICE.IODFLT(5) < 1) DEVICE.IODFLT(5) = 1;
    DEVICE.IODFLT(10) = 1;
    rt::int32 mode = 2;
    CALRPT(mode);
    RAWDAT.GENDES(13) = status_word;
}

// The core as a new process finds it, booted on `folder`.
void fresh_core(const fs::path& folder) {
    rt::unit_close_all();
    qor::reset_all_blocks();
    qor::reset_services();
    qor::reset_balance();
    bench::boot_core(folder);
}

// Microseconds a fresh page costs: each pass maps new memory and writes
// one byte in each of its pages, each write taking a page the process has
// never had.
double page_cost() {
    constexpr std::size_t kPages = 1024, kPage = 4096;
    std::vector<double> us;
    for (int pass = 0; pass < 7; ++pass) {
        void* m = ::mmap(nullptr, kPages * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m == MAP_FAILED) return -1;
        volatile char* p = static_cast<char*>(m);
        const auto t0 = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < kPages; ++i) p[i * kPage] = 1;
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() /
                     double(kPages));
        ::munmap(m, kPages * kPage);
    }
    std::sort(us.begin(), us.end());
    return us[us.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && !std::strcmp(argv[1], "--page-cost")) {
        const double us = page_cost();
        if (us < 0) {
            std::fprintf(stderr, "bench_houses: no memory could be mapped to time its pages\n");
            return 1;
        }
        std::printf("%.3f us a fresh page\n", us);
        return 0;
    }
    bool once = false;
    std::vector<std::string> houses;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--once"))
            once = true;
        else
            houses.push_back(fs::absolute(argv[i]).string());
    }
    if (houses.empty()) {
        std::fprintf(stderr, "usage: bench_houses [--once] FILE...\n");
        return 2;
    }
    const fs::path folder = bench::boot_on_scratch_copy(RUVOVAR_BENCH_DATA);
    int rc = 0;
    double sum = 0;
    for (const std::string& h : houses) {
        const std::string stored = rt::to_stored_path(h);
        double best = 1e30;
        for (int k = 0; k < (once ? 1 : 3); ++k) {
            fresh_core(folder);
            const auto t0 = std::chrono::steady_clock::now();
            const bool ok = calculate_file(stored.c_str());
            if (ok) write_report();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (!ok) {
                std::fprintf(stderr, "bench_houses: %s did not calculate\n", h.c_str());
                rc = 1;
            }
            if (ms < best) best = ms;
        }
        sum += best;
        std::printf("%9.3f ms  %s\n", best, h.c_str());
    }
    std::printf("%9.3f ms  in all, %zu houses\n", sum, houses.size());
    std::error_code ec;
    fs::remove_all(folder, ec);
    return rc;
}
