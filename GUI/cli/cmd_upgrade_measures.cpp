// --upgrade-measures HOUSE [--costs FILE]: the upgrade evaluation of a house
// data file that carries an upgrade case.  A copy of the house in the
// run's working folder is loaded; the measures are worked out from the
// differences between the base and the upgraded house (MEMTRAN 6), their
// costs taken from the house file or from the costs file, and every case
// is calculated (VRFUN 1) and printed: measure, energy, fuel cost, energy
// and cost savings, measure cost, simple payback and rating.
//
// The costs file holds one measure a line, "MEASURE COST" (measure 2 to
// 17, the cost a number of at most 1e9); blank lines and lines starting
// with "#" are skipped.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "model/report_units.h"
#include "model/units.h"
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
    int line[18] = {};  // the line of the file that gave it
};

// Reads the costs file; "" when read, else what is wrong (`unread` set
// when the file itself could not be read).
std::string read_costs(const std::string& path, Costs& out, bool& unread) {
    std::string text, why;
    unread = false;
    if (!rt::read_regular_file(path, kMaxCostsBytes, text, &why)) {
        unread = true;
        return why;
    }
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // A byte-order mark before the first line, as an editor may save one.
        if (n == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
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
            return cli::text(40964, {std::to_string(n)});
        // A measure costed twice: which line was meant is not for the
        // program to guess.
        if (out.given[measure])
            return cli::text(40965, {std::to_string(n), std::to_string(measure), std::to_string(out.line[measure])});
        out.cost[measure] = float(cost);
        out.given[measure] = true;
        out.line[measure] = n;
    }
    return "";
}

// The measures by number: the parts of the quick-entry house that each
// carries from the upgraded house into the base house.
std::string measure_name(int m) {
    if (m == 1) return cli::text(40344);
    if (m == 18) return cli::text(40345);
    const std::vector<std::string> names = cli::items(40346, 13);
    if (m >= 2 && m <= 14) return std::to_string(m) + " " + names[std::size_t(m - 2)];
    return std::to_string(m);
}

int upgrade_measures(cli::Context& ctx) {
    using namespace qor;
    std::error_code ec;
    const std::string house = fs::absolute(ctx.value("--upgrade-measures"), ec).lexically_normal().string();
    if (!fs::is_regular_file(house, ec)) {
        cli::say(cli::text(40512, {house}));
        return 1;
    }
    // The costs file is checked before anything runs.
    Costs costs;
    if (ctx.has("--costs")) {
        bool unread = false;
        const std::string why = read_costs(ctx.value("--costs"), costs, unread);
        if (!why.empty()) {
            cli::say(cli::text(40555, {ctx.value("--costs"), why}));
            // A file that cannot be read is exit 1, as everywhere; one that
            // reads but does not hold costs is a wrong argument.
            return unread ? 1 : 2;
        }
    }
    if (!cli::use_user_folder(ctx)) return 1;
    // The cases run as the quick-entry edition, whose house loads save the
    // settings in force (the edition mark, the fuel count, the weather
    // directory's choice): a later run would take every house for a
    // quick-entry one.
    const cli::SettingsKept settings(ctx);
    install_runs_steps();
    // The core reads a copy in this run's working folder.
    const cli::WorkFolder work(ctx);
    if (!work.ok()) return 1;
    const std::string copy = work.copy_house(house, 1);
    if (copy.empty()) return 1;
    FILNAM.HFILE1 = rt::to_stored_path(copy);
    rt::int32 st = 0;
    HSEHND(2, st);
    if (st != 1) {
        cli::say(cli::text(40513, {house}));
        return 1;
    }
    FILNAM.HFILES(1) = FILNAM.HFILE1;
    auto& q = QEM001;
    if (q.QEMOPT(66) < 1) {
        cli::say(cli::text(40348, {house}));
        return 1;
    }
    for (int k = 2; k <= 17; ++k)
        if (costs.given[k]) q.ECMDATA(k) = costs.cost[k];
    q.ECMFLAG(32) = 1;
    MEMTRAN(6, st);
    if (q.QEMOPT(66) < 1) {
        cli::say(cli::text(40349, {house}));
        return 1;
    }
    // The cases are quick-entry houses rebuilt from their answers: they run
    // as the quick-entry edition runs them, which loads the house's fuel
    // library again for each rebuild, so each case is priced at the
    // house's own rates (the standard edition's rebuild names no library
    // and every fuel took the first rate of its type).
    const rt::int32 edition = DEVICE.IODFLT(23), rebuilds = DEVICE.IODFLT(9), fuels = DEVICE.IODFLT(16);
    DEVICE.IODFLT(23) = 2001;
    // The cases' text reports (and their plain copies) are scratch of this
    // run: written into its working folder, not over the user's report.
    const rt::FText<256> userFolder = FILNAM.HFILES(7);
    FILNAM.HFILES(7) = rt::to_stored_path(work.path());
    FIXPATH(FILNAM.HFILES(7));
    VRFUN(1, st);
    FILNAM.HFILES(7) = userFolder;
    DEVICE.IODFLT(23) = edition;
    DEVICE.IODFLT(9) = rebuilds;
    DEVICE.IODFLT(16) = fuels;
    // A cost of a measure the house has not is a mistake (a measure's
    // number mistyped) the run would pass over: refused, with the house's
    // measures (known once the cases have run).
    for (int k = 2; k <= 17; ++k) {
        if (!costs.given[k]) continue;
        bool has = false;
        std::string measures;
        for (int c = 2; c <= 32 && q.IECMOPT(c) != 0; ++c) {
            has = has || q.IECMOPT(c) == k;
            if (q.IECMOPT(c) >= 2 && q.IECMOPT(c) <= 17)
                measures += (measures.empty() ? "" : ", ") + std::to_string(q.IECMOPT(c));
        }
        if (has) continue;
        cli::say(cli::text(40884, {ctx.value("--costs"), std::to_string(costs.line[k]), std::to_string(k), house,
                                   measures.empty() ? "-" : measures}));
        return 2;
    }
    if (st != 0) cli::say(cli::text(40350, {std::to_string(st)}));
    const bool metric = RAWCHR.IUNITS()[0] == 'M';
    // The measures' energy: MJ, or million Btu in a house of other units.
    const std::string energy = units::figure_label(units::Quantity::Energy, metric ? units::kMetric : units::kImperial);
    for (unsigned id : {40340u, 40341u, 40342u}) std::printf("%s\n", cli::text(id).c_str());
    const std::vector<std::string> h = cli::items(40343, 8, {energy});
    // The measures' column as wide as its longest name, at least 20.
    int nameWidth = 20;
    for (int c = 1; c <= 32 && q.IECMOPT(c) != 0; ++c)
        nameWidth = std::max(nameWidth, int(cli::characters(measure_name(q.IECMOPT(c)))));
    std::printf("%s %s %s %s %s %s %s %s\n", cli::pad(h[0], -nameWidth).c_str(), cli::pad(h[1], 14).c_str(),
                cli::pad(h[2], 10).c_str(), cli::pad(h[3], 14).c_str(), cli::pad(h[4], 10).c_str(),
                cli::pad(h[5], 10).c_str(), cli::pad(h[6], 8).c_str(), cli::pad(h[7], 7).c_str());
    for (int c = 1; c <= 32 && q.IECMOPT(c) != 0; ++c) {
        const int m = q.IECMOPT(c);
        const std::string name = measure_name(m);
        if (c == 1)
            std::printf("%s %14.1f %10.2f %14s %10s %10s %8s %7.1f\n", cli::pad(name, -nameWidth).c_str(), q.ECMRESULTS(1, c),
                        q.ECMRESULTS(2, c), "", "", "", "", q.ECMRESULTS(7, c));
        else
            std::printf("%s %14.1f %10.2f %14.1f %10.2f %10.2f %8.1f %7.1f\n", cli::pad(name, -nameWidth).c_str(),
                        q.ECMRESULTS(1, c),
                        q.ECMRESULTS(2, c), q.ECMRESULTS(3, c), q.ECMRESULTS(4, c), q.ECMRESULTS(5, c),
                        q.ECMRESULTS(6, c), q.ECMRESULTS(7, c));
    }
    std::printf("%s\n", cli::text(40347).c_str());
    return st == 0 ? 0 : 1;
}

const cli::Registration measures_option{{.name = "--upgrade-measures", .argument = "HOUSE", .text = 40143,
                                         .kind = cli::Kind::action, .run = upgrade_measures, .order = 43,
                                         .heading = 40010, .reads = true}};
const cli::Registration costs_option{{.name = "--costs", .argument = "FILE", .text = 40144, .order = 44,
                                      .with = {{"--upgrade-measures"}}, .reads = true}};

}  // namespace
