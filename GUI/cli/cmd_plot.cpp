// --plot-demo FILE: draws a sample graph with the core's plot package (two
// curves over bars on a monthly calendar axis, with labels) and writes it
// as an SVG picture into the user's data folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/commands.h"
#include "qor/blocks/all.h"
#include "qor/plot.h"
#include "rt/paths.h"
#include "svg_plot_host.h"

namespace {

int plot_demo(cli::Context& ctx) {
    // Only a plain file name: the picture goes into the user's data folder.
    const std::string name = std::filesystem::path(ctx.value("--plot-demo")).filename().string();
    if (name.empty() || name == "." || name == "..") {
        std::fprintf(stderr, "ruvovar: --plot-demo needs a file name\n");
        return 2;
    }
    const std::filesystem::path folder =
        rt::resolve_path(std::string(qor::FILNAM.HFILES(7).sub(1, std::size_t(qor::FILNAM.HFILES(7).used()))));
    const std::filesystem::path out = folder / name;

    plothost::SvgPlot host;
    using namespace qor;
    // Monthly gas use of one year: metered (bars), calculated (solid line
    // with squares) and the year before (dashed).
    const real4 months[5] = {-2, 12, 12, 2005, 1};
    const real4 metered[13] = {12, 152, 130, 118, 80, 45, 22, 18, 19, 38, 72, 110, 141};
    const real4 calculated[13] = {12, 148, 134, 112, 76, 41, 20, 17, 18, 35, 70, 114, 146};
    const real4 previous[13] = {12, 160, 141, 120, 84, 50, 25, 19, 21, 41, 79, 118, 150};
    INITT(120);
    BINITT();
    real4 a = 0, b = 0;
    CALCON(a, b, 234, 0);
    YZERO(0);
    XNEAT(1);
    VBARST(4, 34, 8);
    CHECK(months, metered);
    DSPLAY(months, metered);
    LINE(1);
    SYMBL(4);
    SIZES(1.0f);  // the bars used the size factor as their hatch spacing
    CPLOT(months, calculated);
    LINE(31212);
    SYMBL(0);
    CPLOT(months, previous);
    CALCON(a, b, -234, 0);
    LBLER(300, 750, "Natural gas, m3 per month: metered (bars), calculated", 0);
    LBLER(300, 728, "(solid, squares) and the year before (dashed)", 0);
    LBLER(60, 330, "m3 per month", 1);
    FINITT(0, 0);

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream f(out, std::ios::binary | std::ios::trunc);
    f << host.svg();
    if (!f) {
        std::fprintf(stderr, "ruvovar: %s could not be written\n", out.string().c_str());
        return 1;
    }
    std::printf("plot written to %s\n", out.string().c_str());
    return 0;
}

cli::Registration plot{{"--plot-demo", "FILE",
                        "draw a sample graph with the plot package as FILE (SVG) in the user's data folder",
                        cli::Kind::action, plot_demo, 60}};

}  // namespace
