// --plot-demo FILE: draws a sample graph with the core's plot package (two
// curves over bars on a monthly calendar axis, with labels) and writes it
// as an SVG picture: to an absolute path as given, else inside the user's
// data folder.
#include "rt/std_common.h"

#include <cstring>
#include <cerrno>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "qor/blocks/all.h"
#include "qor/plot.h"
#include "rt/paths.h"
#include "svg_plot_host.h"

namespace {

int plot_demo(cli::Context& ctx) {
    // Where it is told: an absolute path as given, any other path inside
    // the user's data folder; an SVG picture only.
    namespace fs = std::filesystem;
    const fs::path asked(ctx.value("--plot-demo"));
    const std::string name = asked.filename().string();
    if (name.empty() || name == "." || name == "..") {
        cli::say(cli::text(40564));
        return 2;
    }
    std::string ext = asked.extension().string();
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".svg") {
        cli::say(cli::text(40565, {name}));
        return 2;
    }
    for (const auto& part : asked)
        if (part == "..") {
            cli::say(cli::text(40566));
            return 2;
        }
    const fs::path user(ctx.user_data);
    const fs::path out = asked.is_absolute() ? asked : user / asked;
    // A name past the system's limits is said so (not as a folder not there).
    if (!cli::names_fit(ctx.value("--plot-demo"), out.string())) return 1;
    if (asked.is_absolute()) {
        std::error_code ec;
        const fs::path program = fs::weakly_canonical(fs::path(ctx.data), ec);
        const fs::path target = fs::weakly_canonical(out, ec);
        auto p = target.begin();
        bool inside = true;
        for (const auto& part : program) {
            if (p == target.end() || *p != part) {
                inside = false;
                break;
            }
            ++p;
        }
        if (inside) {
            cli::say(cli::text(40567, {out.string()}));
            return 1;
        }
    }
    // The folder it goes into is there and takes it: said before anything
    // is drawn, and no folder is made for it.
    if (!cli::check_save_target(ctx, out.string())) return 1;

    plothost::SvgPlot host;
    using namespace qor;
    // Monthly gas use of one year: metered (bars), calculated (solid line
    // with squares) and the year before (dashed).  A month's value is drawn
    // at the middle of its month, as the monthly comparison graphs do: the
    // x values are the serial days of the 15th of each month (counted
    // array) on a day axis labelled with month names.  (A calendar array of
    // months would stand each value at the end of its month, the start of
    // the next, and each month name ends at the tick closing its month.)
    constexpr int year = 2005;
    real4 days[13] = {12};
    for (int32 m = 1; m <= 12; ++m) {
        int32 y = 0, doy = 0, month = m;
        YMDYD(y, doy, year, month, 15);
        days[m] = real4(IUBGC(y, doy));
    }
    const real4 metered[13] = {12, 152, 130, 118, 80, 45, 22, 18, 19, 38, 72, 110, 141};
    const real4 calculated[13] = {12, 148, 134, 112, 76, 41, 20, 17, 18, 35, 70, 114, 146};
    const real4 previous[13] = {12, 160, 141, 120, 84, 50, 25, 19, 21, 41, 79, 118, 150};
    INITT(120);
    BINITT();
    SLIMX(150, 990);
    SLIMY(200, 700);
    // The axis runs from 1 January to 1 January of the next year, one tick
    // and one three-letter month name a month.
    real4 a = 0, b = 0;
    CALCON(a, b, 234, 0);
    XTYPE(3);
    XLAB(6);
    XWDTH(3);
    XTICS(12);
    DLIMX(real4(IUBGC(year, 1)), real4(IUBGC(year, 365)));
    YZERO(0);
    VBARST(4, 34, 8);
    CHECK(days, metered);
    DSPLAY(days, metered);
    LINE(1);
    SYMBL(4);
    SIZES(1.0f);  // the bars used the size factor as their hatch spacing
    CPLOT(days, calculated);
    LINE(31212);
    SYMBL(0);
    CPLOT(days, previous);
    CALCON(a, b, -234, 0);
    LBLER(336, 730, "Natural gas, m3 per month", 0);
    LBLER(150, 70, "bars: metered    solid, squares: calculated", 0);
    LBLER(150, 44, "dashed: the year before", 0);
    LBLER(60, 330, "m3 per month", 1);
    FINITT(0, 0);

    // Through a temporary file renamed over the target: a failed write
    // leaves an earlier picture of that name as it was.
    errno = 0;
    if (!rt::write_file_atomic(out.string(), host.svg())) {
        cli::say(cli::text(40519, {out.string()}) + ": " + std::strerror(errno != 0 ? errno : EIO));
        return 1;
    }
    std::printf("%s\n", cli::text(40409, {out.string()}).c_str());
    return 0;
}

cli::Registration plot{{.name = "--plot-demo", .argument = "FILE", .text = 40136, .kind = cli::Kind::action,
                        .run = plot_demo, .order = 60, .heading = 40013}};

}  // namespace
