// --weather N: the weather report of station N of the loaded directory.
#include "rt/std_common.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "qor/blocks/all.h"
#include "qor/report.h"
#include "qor/report/readable.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace {

// Loads station n of the configured weather directory, writes the weather
// report to Weather.Rpt in the user's data folder and prints it as a person
// reads it.
int print_station_weather(cli::Context& ctx) {
    long n = 0;
    if (!cli::parse_int(ctx.value("--weather"), 1, 256, n)) {
        cli::say(cli::text(40582, {ctx.value("--weather")}));
        return 2;
    }
    rt::int32 st = 0;
    if (qor::DIRWTH.NSTATN < 1) {
        const std::string& why = qor::boot_info().weather;
        cli::say(why.empty() ? cli::text(40422) : why);
        return 1;
    }
    if (n > qor::DIRWTH.NSTATN) {
        cli::say(cli::text(40583, {std::to_string(n), std::to_string(qor::DIRWTH.NSTATN)}));
        return 2;
    }
    qor::RAWDAT.WTHRF = rt::int16(n);
    qor::RAWDAT.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(int(n)));
    qor::LODWTH(1, st);
    if (st != 0) {
        cli::say(cli::text(40541, {std::to_string(n), std::to_string(st)}));
        return 1;
    }
    // The report unit writes the calculation's report file: it is written
    // in this run's working folder and put in place as the weather report,
    // under the data folder's output lock (runs that overlap each replace
    // it whole); the calculation's report of the data folder stays.
    namespace fs = std::filesystem;
    const fs::path user(ctx.user_data);
    const cli::WorkFolder work(ctx);
    if (!work.ok()) return 1;
    // The report's name heads its page, in the report's language.
    qor::FILNAM.HFILE1 = cli::text(40580);
    qor::DEVICE.IODFLT(10) = 1;  // the report opens and closes its own file
    // A data folder whose name leaves the core no room for a working
    // folder's: the report is written there under the output lock, and the
    // calculation's report it replaced put back.
    const bool staged = work.fits_core();
    std::optional<cli::OutputLock> lock;
    const fs::path calc_report = user / "Browse.Rpt";
    std::error_code ec;
    std::string kept;
    const bool had = !staged && fs::is_regular_file(calc_report, ec);
    if (!staged) lock.emplace(ctx);
    if (had) {
        std::string why;
        if (!rt::read_regular_file(calc_report.string(), std::size_t(64) << 20, kept, &why)) {
            cli::say(why);
            return 1;
        }
    }
    {
        const auto folder = qor::FILNAM.HFILES(7);
        if (staged) {
            qor::FILNAM.HFILES(7) = rt::to_stored_path(work.path());
            qor::FIXPATH(qor::FILNAM.HFILES(7));
        }
        qor::WTHAND(6, st);
        qor::FILNAM.HFILES(7) = folder;
    }
    std::string written = qor::report_file_path();
    const fs::path weather_report = user / "Weather.Rpt";
    if (!staged && st == 1 && !written.empty() && fs::is_regular_file(written, ec)) {
        const std::string moved = (fs::path(work.path()) / "Weather.Rpt").string();
        fs::rename(written, moved, ec);
        written = ec ? std::string() : moved;
    }
    if (had && !rt::write_file_atomic(calc_report.string(), kept)) {
        cli::say(cli::text(40584, {calc_report}));
        return 1;
    }
    lock.reset();
    if (cli::write_failed()) return 1;
    if (st != 1 || written.empty() || !fs::is_regular_file(written, ec)) {
        cli::say(cli::text(40585));
        return 1;
    }
    // The file keeps the report viewers' marker column; the terminal gets
    // the report as a person reads it, as --report gives the calculation's.
    std::string text, why;
    if (!rt::read_regular_file(written, std::size_t(64) << 20, text, &why)) {
        cli::say(why);
        return 1;
    }
    cli::OutputSet outputs(ctx);
    outputs.add(written, weather_report.string());
    if (!outputs.deliver()) return 1;
    const std::string shown = qor::readable_report(text);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    cli::say(cli::text(40434, {weather_report}));
    return 0;
}

cli::Registration weather{{.name = "--weather", .argument = "N", .text = 40145, .kind = cli::Kind::action,
                           .run = print_station_weather, .order = 50, .heading = 40013}};

}  // namespace
