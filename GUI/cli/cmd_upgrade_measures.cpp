// --upgrade-measures HOUSE [--costs FILE]: the upgrade evaluation of a house
// data file that carries an upgrade case.  The house is copied into the
// user's data folder and loaded; the measures are worked out from the
// differences between the base and the upgraded house (MEMTRAN 6), their
// costs taken from the house file or from the costs file, and every case
// is calculated (VRFUN 1) and printed: measure, energy, fuel cost, energy
// and cost savings, measure cost, simple payback and rating.
//
// The costs file holds one measure a line, "MEASURE COST" (measure 2 to
// 17, the cost a number of at most 1e9); blank lines and lines starting
// with "#" are skipped.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace {
namespace fs = std::filesystem;

constexpr std::size_t kMaxCostsBytes = 64 * 1024;

struct Costs {
    float cost[18] = {};
    bool given[18] = {};
};

// Reads the costs file; "" when read, else what is wrong.
std::string read_costs(const std::string& path, Costs& out) {
    std::string text, why;
    if (!rt::read_regular_file(path, kMaxCostsBytes, text, &why)) return why;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream l(line);
        std::string m, c, extra;
        l >> m >> c;
        long measure = 0;
        char* end = nullptr;
        const double cost = std::strtod(c.c_str(), &end);
        if (!cli::parse_int(m, 2, 17, measure) || c.empty() || *end != '\0' || !std::isfinite(cost) ||
            cost < 0 || cost > 1e9 || (l >> extra))
            return "line " + std::to_string(n) + ": expected a measure 2 to 17 and a cost from 0 to 1e9";
        out.cost[measure] = float(cost);
        out.given[measure] = true;
    }
    return "";
}

int upgrade_measures(cli::Context& ctx) {
    using namespace qor;
    std::error_code ec;
    const std::string house = fs::absolute(ctx.value("--upgrade-measures"), ec).lexically_normal().string();
    if (!fs::is_regular_file(house, ec)) {
        std::fprintf(stderr, "ruvovar: %s: no such house data file\n", house.c_str());
        return 1;
    }
    // The costs file is checked before anything runs.
    Costs costs;
    if (ctx.has("--costs")) {
        const std::string why = read_costs(ctx.value("--costs"), costs);
        if (!why.empty()) {
            std::fprintf(stderr, "ruvovar: %s: %s\n", ctx.value("--costs").c_str(), why.c_str());
            return 2;
        }
    }
    if (!cli::use_user_folder(ctx)) return 1;
    install_runs_steps();
    const fs::path folder(ctx.user_data);
    fs::path copy = folder / (fs::path(house).stem().string() + ".hdf");
    if (!fs::equivalent(house, copy, ec)) {
        for (int k = 1; fs::exists(copy, ec) && k < 10000; ++k)
            copy = folder / (fs::path(house).stem().string() + "-" + std::to_string(k) + ".hdf");
        ec = rt::copy_file_whole(house, copy.string());  // never a cut copy
        if (ec) {
            std::fprintf(stderr, "ruvovar: %s could not be copied into your data folder\n", house.c_str());
            return 1;
        }
    }
    FILNAM.HFILE1 = rt::to_stored_path(copy.string());
    rt::int32 st = 0;
    HSEHND(2, st);
    if (st != 1) {
        std::fprintf(stderr, "ruvovar: %s could not be read as a house data file\n", house.c_str());
        return 1;
    }
    FILNAM.HFILES(1) = FILNAM.HFILE1;
    auto& q = QEM001;
    if (q.QEMOPT(66) < 1) {
        std::fprintf(stderr, "ruvovar: %s carries no upgrade case\n", house.c_str());
        return 1;
    }
    for (int k = 2; k <= 17; ++k)
        if (costs.given[k]) q.ECMDATA(k) = costs.cost[k];
    q.ECMFLAG(32) = 1;
    MEMTRAN(6, st);
    if (q.QEMOPT(66) < 1) {
        std::fprintf(stderr, "ruvovar: the upgraded house of %s does not differ from its base house\n",
                     house.c_str());
        return 1;
    }
    VRFUN(1, st);
    if (st != 0) std::fprintf(stderr, "ruvovar: a calculation of the upgrade cases failed (status %d)\n", st);
    std::printf("%-8s %14s %10s %14s %10s %10s %8s %7s\n", "measure", "energy", "cost", "energy saved",
                "saved", "measure $", "payback", "rating");
    for (int c = 1; c <= 32 && q.IECMOPT(c) != 0; ++c) {
        const int m = q.IECMOPT(c);
        const std::string name = m == 1 ? "base" : m == 18 ? "all" : std::to_string(m);
        if (c == 1)
            std::printf("%-8s %14.1f %10.2f %14s %10s %10s %8s %7.1f\n", name.c_str(), q.ECMRESULTS(1, c),
                        q.ECMRESULTS(2, c), "", "", "", "", q.ECMRESULTS(7, c));
        else
            std::printf("%-8s %14.1f %10.2f %14.1f %10.2f %10.2f %8.1f %7.1f\n", name.c_str(), q.ECMRESULTS(1, c),
                        q.ECMRESULTS(2, c), q.ECMRESULTS(3, c), q.ECMRESULTS(4, c), q.ECMRESULTS(5, c),
                        q.ECMRESULTS(6, c), q.ECMRESULTS(7, c));
    }
    return st == 0 ? 0 : 1;
}

const cli::Registration measures_option{
    {"--upgrade-measures", "HOUSE",
     "evaluate the upgrade measures of a house carrying an upgrade case: energy, cost, savings, payback and "
     "rating of each measure and of all together",
     cli::Kind::action, upgrade_measures, 43}};
const cli::Registration costs_option{
    {"--costs", "FILE", "with --upgrade-measures: the measures' costs, one \"MEASURE COST\" a line",
     cli::Kind::modifier, nullptr, 44}};

}  // namespace
