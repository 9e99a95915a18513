// The main job of the program: calculate a house data file (the bundled
// reference house when none is named) on its weather station, write the
// text report to the user's data folder and print a short summary.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/house.h"
#include "qor/report.h"
#include "qor/services.h"
#include "rt/paths.h"

namespace {
namespace fs = std::filesystem;

void print_summary(const std::string& house) {
    using namespace qor;
    const auto& R = RAWDAT;
    const auto& S = SUMMR1;
    const auto& F = FUELC01;
    std::printf("House:    %s (%s)\n", RAWCHR.HSEID0(1).trimmed().c_str(), house.c_str());
    std::printf("Weather:  %s\n", RAWCHR.CTYNAM.trimmed().c_str());
    std::printf("Annual space heating:  %12.1f MJ\n", double(S.SPCON));
    std::printf("Annual hot water:      %12.1f MJ\n", double(S.DWCON));
    std::printf("Fuel use and cost:\n");
    const bool priced = F.FCFLdd != 0 && F.FRSet != 0 && F.FCCalc != 0;
    for (int f = 1; f <= 5; ++f) {
        const float use = S.FULCON(f, 5);
        if (use <= 0) continue;
        float cost = F.FCOSTA(f);
        std::string note;
        if (priced && cost <= 0) {
            for (int m = 1; m <= 12; ++m) cost += F.FCOSTM(f, m);
            if (cost > 0) note = " (default rate of 50 $/GJ)";
        }
        std::printf("  %-12s %12.1f %-8s", REPTCHC.SRCE(f).trimmed().c_str(), double(use),
                    REPTCHC.MIH(1, 12 + f).trimmed().c_str());
        if (priced) std::printf(" %10.2f $%s\n", double(cost), note.c_str());
        else std::printf("  cost not computed (no fuel-cost library)\n");
    }
    std::printf("Total energy:          %12.2f GJ\n", double(R.GENDAT(77)));
    std::printf("Rating:                %12.1f\n", double(R.GENDAT(78)));
    std::printf("Greenhouse gases:      %12.1f kg\n", double(R.GENDAT(103)));
}

int calculate(cli::Context& ctx) {
    using namespace qor;
    std::string house = ctx.value("--calculate");
    if (house.empty()) house = (fs::path(ctx.data) / "Reference.hdf").string();
    std::error_code ec;
    house = fs::absolute(house, ec).lexically_normal().string();

    // Everything written goes to the user's data folder.
    if (!cli::use_user_folder(ctx)) return 1;

    FILNAM.HFILE1 = rt::to_stored_path(house);
    rt::int32 st = 0;
    HSEHND(2, st);
    if (st != 1) {
        std::fprintf(stderr, "ruvovar: %s could not be read as a house data file (status %d)\n", house.c_str(),
                     int(house_file_state().load_status));
        return 1;
    }
    FILNAM.HFILES(1) = rt::to_stored_path(house);

    rt::int32 mode = 3;
    CALRPT(mode);
    if (mode != 3) {
        std::fprintf(stderr, "ruvovar: %s failed its checks (status %d)\n", house.c_str(), int(mode));
        return 1;
    }
    if (RAWDAT.GENDES(13) < 1 && house_file_state().save_status != 0) {
        // The calculation's temporary house file could not be written: the
        // fault is the folder (read only, full), not the house.
        std::fprintf(stderr, "ruvovar: your data folder %s cannot be written (status %d)\n", ctx.user_data.c_str(),
                     int(house_file_state().save_status));
        return 1;
    }
    if (RAWDAT.GENDES(13) < 1) {
        // A rating run hands back no check status: a house refused by its
        // checks (their messages are already out) and a run without a valid
        // result end here alike, with no figures printed.
        std::fprintf(stderr, "ruvovar: %s failed its checks or gave no valid result\n", house.c_str());
        return 1;
    }
    // The text report: a report pass of the calculated house.
    const auto status_word = RAWDAT.GENDES(13);
    if (DEVICE.IODFLT(5) < 1) DEVICE.IODFLT(5) = 1;
    DEVICE.IODFLT(10) = 1;
    mode = 2;
    CALRPT(mode);
    RAWDAT.GENDES(13) = status_word;
    print_summary(house);
    const std::string report = report_file_path();
    if (!report.empty()) std::printf("Report:   %s\n", report.c_str());
    return 0;
}

const cli::Registration calculate_option{
    {"--calculate", "FILE", "calculate the house data file FILE (with no action named: the bundled reference house)",
     cli::Kind::action, calculate, 10}};
const cli::DefaultAction default_action{calculate};

}  // namespace
