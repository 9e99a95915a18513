// The main job of the program: calculate a house data file (the bundled
// reference house when none is named) on its weather station, write the
// text report to the user's data folder and print a short summary.
#include "rt/std_common.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "doc/house_core_transfer.h"
#include "model/report_units.h"
#include "model/units.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"
#include "qor/calc.h"
#include "qor/check/house_check.h"
#include "qor/house.h"
#include "qor/house/station_match.h"
#include "qor/hvac.h"
#include "qor/run_outcome.h"
#include "qor/weather.h"
#include "qor/report.h"
#include "qor/report/readable.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"
#include "rt/visible.h"

namespace cli {
int run_html_report(Context& ctx);  // cmd_html_report.cpp
int print_house_results(Context& ctx, const std::string& path);  // cmd_house_runs.cpp
}

namespace {
namespace fs = std::filesystem;

// The summary's own lines in the language of the run.
struct SummaryWords {
    const char *house, *weather, *station, *heating, *hot_water, *fuels, *default_rate, *no_cost, *total, *rating,
        *ghg, *report, *readable, *standard_run, *not_supplied, *short_months;
};
constexpr SummaryWords kEnglish{"House:", "Weather:", "station", "Annual space heating:", "Annual hot water:",
                                "Fuel use and cost:", " (default rate of 50 $/GJ)",
                                "cost not computed (no fuel-cost library)", "Total energy:", "Rating:",
                                "Greenhouse gases:", "Report:", "Readable report:",
                                "Energy rating: the figures above are those of the run at the rating's standard "
                                "conditions (set points, occupants, base loads), not at the house's own",
                                "Heat not supplied:", "the heating capacity falls short in"};
constexpr SummaryWords kFrench{"Maison :", "Météo :", "station", "Chauffage annuel des locaux :",
                               "Eau chaude annuelle :", "Combustibles et coûts :", " (taux par défaut de 50 $/GJ)",
                               "coût non calculé (pas de bibliothèque de coûts)", "Énergie totale :", "Cote :",
                               "Gaz à effet de serre :", "Rapport :", "Rapport lisible :",
                               "Cote énergétique : les valeurs ci-dessus sont celles du calcul aux conditions "
                               "normalisées de la cote (consignes, occupants, charges de base), non à celles de la "
                               "maison",
                               "Chaleur non fournie :", "puissance de chauffage insuffisante en"};

// A text padded with blanks to `width` characters (not bytes: accented
// letters take two bytes in UTF-8 and one column).
std::string pad(const std::string& text, std::size_t width) {
    std::size_t chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return chars >= width ? text : text + std::string(width - chars, ' ');
}

const SummaryWords& words() { return qor::DEVICE.IODFLT(6) != 0 ? kFrench : kEnglish; }

void print_summary(const std::string& house) {
    using namespace qor;
    const auto& R = RAWDAT;
    const auto& S = SUMMR1;
    const auto& F = FUELC01;
    const SummaryWords& w = words();
    // The name as the core keeps it (a long one in Windows-1252), printed as
    // UTF-8; names of the user's show their control characters as escapes.
    std::printf("%s%s (%s)\n", pad(w.house, 10).c_str(), rt::visible_text(report_utf8(RAWCHR.HSEID0(1).trimmed())).c_str(),
                rt::visible_text(house).c_str());
    const int n = R.WTHRF;
    if (n >= 1 && n <= DIRWTH.NSTATN)
        std::printf("%s%s (%s %d)\n", pad(w.weather, 10).c_str(), report_utf8((DEVICE.IODFLT(6) != 0 ? DIRWTHC.FNAMCTY(n) : DIRWTHC.NAMCTY(n)).trimmed()).c_str(), w.station, n);
    else
        std::printf("%s%s\n", pad(w.weather, 10).c_str(), rt::visible_text(report_utf8(RAWCHR.CTYNAM.trimmed())).c_str());
    std::printf("%s%12.1f MJ\n", pad(w.heating, 30).c_str(), double(S.SPCON));
    // A heating system too small for the house leaves part of the load
    // unheated: the heating figure above is then what it supplied.
    if (const float shortfall = heating_shortfall(13); shortfall > 0.01f)
        std::printf("%s%12.1f MJ (%s %s)\n", pad(w.not_supplied, 30).c_str(),
                    qor::unit_facts::mj_of_kwh(double(shortfall)), w.short_months,
                    heating_shortfall_month_names().c_str());
    std::printf("%s%12.1f MJ\n", pad(w.hot_water, 30).c_str(), double(S.DWCON));
    std::printf("%s\n", w.fuels);
    const bool priced = F.FCFLdd != 0 && F.FRSet != 0 && F.FCCalc != 0;
    for (int f = 1; f <= 5; ++f) {
        const float use = S.FULCON(f, 5);
        if (use <= 0) continue;
        float cost = F.FCOSTA(f);
        std::string note;
        if (priced && cost <= 0) {
            for (int m = 1; m <= 12; ++m) cost += F.FCOSTM(f, m);
            if (cost > 0) note = w.default_rate;
        }
        std::printf("  %s %12.1f %s", pad(report_utf8(qor::fuel_source_name(f)), 12).c_str(), double(use),
                    pad(report_utf8(REPTCHC.MIH(1, 12 + f).trimmed()), 8).c_str());
        if (priced) std::printf(" %10.2f $%s\n", double(cost), note.c_str());
        else std::printf("  %s\n", w.no_cost);
    }
    // The calculation gives its total in the house's units (million Btu
    // for a house described in feet): the summary says GJ for every house.
    const int houseUnits = RAWCHR.CHSW(1)[0] == 'M' ? units::kMetric : units::kImperial;
    const units::Figure total =
        units::report_figure(units::Quantity::EnergyGJ, double(R.GENDAT(77)), houseUnits, units::kMetric);
    std::printf("%s%12.2f %s\n", pad(w.total, 30).c_str(), total.value, total.label.c_str());
    std::printf("%s%12.1f\n", pad(w.rating, 30).c_str(), double(R.GENDAT(78)));
    std::printf("%s%12.1f kg\n", pad(w.ghg, 30).c_str(), double(R.GENDAT(103)));
    // A rating's headline figures come from its standard-conditions run:
    // said, so that a changed set point that leaves them alone does not
    // look like a fault.
    if (R.GENDES(87) == 2) std::printf("(%s)\n", w.standard_run);
}

// A file the command cannot take as a house data file says why in the
// user's words; true when it may be read.
bool usable_house_file(const std::string& house) {
    std::error_code ec;
    if (!cli::names_fit(house, "")) return false;
    if (!fs::exists(house, ec)) {
        cli::say(cli::text(40703, {house}));
        return false;
    }
    // A folder, a pipe or a device: refused before it is opened.
    if (!cli::input_is_a_file(house)) return false;
    // Opened without blocking and taken only when it is still a regular
    // file (one put in its place meanwhile never opens or never ends).
    const int fd = ::open(house.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // The system's reason: a read error is not a file the user may not read.
        cli::say(cli::text(40705, {house, rt::reason_text(errno)}));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        cli::say(cli::text(40881, {house}));
        return false;
    }
    // The core names a house file in at most 255 letters (its stored form):
    // a longer name is said as such, not as a file that cannot be opened.
    if (const std::size_t stored = rt::to_stored_path(house).size(); stored > 255) {
        ::close(fd);
        cli::say(cli::text(40792, {house, std::to_string(stored), "255"}));
        return false;
    }
    // A text description: the first line that is not a comment.
    static char buf[65536];
    std::size_t n = 0;
    for (ssize_t r; n < sizeof buf && (r = ::read(fd, buf + n, sizeof buf - n)) != 0;) {
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) break;
        n += std::size_t(r);
    }
    ::close(fd);
    std::string head(buf, n);
    if (head.find('\0') == std::string::npos) {
        std::size_t at = 0;
        while (at < head.size()) {
            std::size_t end = head.find('\n', at);
            if (end == std::string::npos) end = head.size();
            std::string line = head.substr(at, end - at);
            at = end + 1;
            const std::size_t b = line.find_first_not_of(" \t\r");
            if (b == std::string::npos || line[b] == '#') continue;
            line = line.substr(b);
            if (line.rfind("library ", 0) == 0 || line.rfind("i ", 0) == 0 || line.rfind("r ", 0) == 0) {
                cli::say(cli::text(40707, {house}));
                return false;
            }
            if (line.find('=') != std::string::npos && line.find('.') < line.find('=')) {
                cli::say(cli::text(40708, {house}));
                return false;
            }
            break;
        }
    }
    return true;
}

// The core gave up on the job (an abnormal end, a code it cannot decode):
// a message and no figures.
bool core_gave_up(const std::string& house) {
    const qor::AbnormalEnds& a = qor::abnormal_ends();
    if (a.count == 0) return false;
    cli::say(cli::text(40723, {house, std::to_string(int(a.last))}));
    return true;
}

int calculate(cli::Context& ctx) {
    using namespace qor;
    // Without --calculate, --report names an HTML report.
    if (ctx.has("--report") && !ctx.has("--calculate")) return cli::run_html_report(ctx);
    std::string house = ctx.value("--calculate");
    if (house.empty()) house = (fs::path(ctx.data) / "Reference.hdf").string();
    std::error_code ec;
    house = fs::absolute(house, ec).lexically_normal().string();
    if (!usable_house_file(house)) return 1;

    // Everything written goes to the user's data folder.
    if (!cli::use_user_folder(ctx)) return 1;
    // The readable report's file named is said to be refused before the
    // house is calculated.
    if (ctx.has("--report") && !ctx.value("--report").empty() &&
        !cli::check_save_target(ctx, fs::absolute(ctx.value("--report"), ec).lexically_normal().string()))
        return 1;
    // A house file goes through the bridge into a house data file first,
    // in this run's own working folder: never over a file of the user's.
    const std::string houseFile = fs::path(house).extension() == ".hse" || fs::path(house).extension() == ".HSE"
                                      ? house
                                      : std::string();
    std::optional<cli::WorkFolder> work;
    if (!houseFile.empty()) {
        work.emplace(ctx);
        if (!work->ok()) return 1;
        bool multiUnit = false;
        house = cli::house_file_for_calculation(ctx, house, work->slot(1), &multiUnit);
        if (house.empty()) return 1;
        // A multi-unit building is calculated unit by unit: its figures are
        // the building's results record alone.
        if (multiUnit) {
            const int rc = cli::print_house_results(ctx, houseFile);
            // Its report is the multi-unit technical report: the house
            // report asked for is not written, and the run says so.
            if (rc == 0 && ctx.has("--report")) {
                const std::string asked = ctx.value("--report").empty() ? std::string("Browse.Txt") : ctx.value("--report");
                std::fprintf(stderr, "ruvovar: %s\n", cli::text(40330, {houseFile, asked}).c_str());
                return 1;
            }
            return rc;
        }
        std::printf("%s\n", cli::text(40329, {houseFile}).c_str());
    }

    // A house data file is calculated only when the house file made of it
    // would be: the two forms of one house get one verdict.
    if (houseFile.empty()) {
        cli::set_up_house_commands(ctx);
        const std::string why = HouseDataFileCheck(house);
        if (!why.empty()) {
            std::fprintf(stderr, "ruvovar: %s fails the pre-calculation check of its house file:\n%s\n",
                         house.c_str(), why.c_str());
            return 1;
        }
    }
    reset_abnormal_ends();
    FILNAM.HFILE1 = rt::to_stored_path(house);
    rt::int32 st = 0;
    rt::take_unit_read_failure();
    HSEHND(2, st);
    // A house that stops reading is said so with the reason.
    if (cli::read_failed()) return 1;
    if (st != 1) {
        // The house data file made of a house file is the run's own: a
        // real of the house that no house has is the house file's fault,
        // told as its check tells it.
        if (!houseFile.empty() && house_file_state().load_status == HDF_BAD_VALUE) {
            cli::say(qor::stored_real_message(house_file_state().bad_real));
            cli::say(cli::text(40718, {houseFile}));
        } else {
            cli::say(cli::unreadable_house(house, house_file_state().load_status));
        }
        return 1;
    }
    FILNAM.HFILES(1) = rt::to_stored_path(house);
    if (core_gave_up(house)) return 1;
    // A house with no weather location is not calculated (the reader gives
    // it the first station of the directory): the check's own alert says
    // so, and no figures follow.
    if (house_file_state().no_station) {
        rt::int32 answer = 0;
        ALERT(30, 10007, answer);
        return 1;
    }

    // The station the house is calculated on, and a warning when the file's
    // station number and city name disagree.
    const StationMatch& sm = last_station_match();
    if (sm.checked && !sm.matched) {
        const int n = sm.named;
        const std::string named = n >= 1 && n <= DIRWTH.NSTATN ? DIRWTHC.NAMCTY(n).trimmed() : std::string();
        if (named.empty())
            cli::say(cli::text(40960, {std::to_string(n), sm.city}));
        else
            cli::say(cli::text(40961, {std::to_string(n), named, sm.city, sm.used != n ? sm.city : named}));
    }

    rt::int32 mode = 3;
    CALRPT(mode);
    if (core_gave_up(house) || cli::read_failed()) return 1;
    // The house as the user named it, not the run's working copy of it.
    const std::string& named = houseFile.empty() ? house : houseFile;
    if (mode != 3) {
        cli::say(cli::text(40718, {named}));
        return 1;
    }
    if (RAWDAT.GENDES(13) < 1 && house_file_state().save_status != 0) {
        // The calculation's temporary house file could not be written: the
        // fault is the folder (read only, full), not the house.
        cli::say(cli::text(40719, {ctx.user_data}));
        return 1;
    }
    if (RAWDAT.GENDES(13) == -522) {
        // The run raised the entered heating capacity: its results are not
        // reported; the user enters the new capacity and calculates again.
        cli::say(cli::text(40962, {named, cli::number("%.2f", double(RAWDAT.GENDAT(55))),
                                   cli::number("%.2f", double(RAWDAT.GENDAT(56)))}));
        return 1;
    }
    if (RAWDAT.GENDES(13) < 1) {
        // A rating run hands back no check status: a house refused by its
        // checks (their messages are already out) and a run without a valid
        // result end here alike, with no figures printed.
        cli::say(cli::text(40720, {named}));
        return 1;
    }
    // The text report: a report pass of the calculated house.
    const auto status_word = RAWDAT.GENDES(13);
    if (DEVICE.IODFLT(5) < 1) DEVICE.IODFLT(5) = 1;
    DEVICE.IODFLT(10) = 1;
    mode = 2;
    // The report and its readable copy are written in this run's working
    // folder, then put in place together over the data folder's (or the
    // file named): runs that overlap, or one that is stopped, leave the
    // report and the copy of one run.
    if (!work) {
        work.emplace(ctx);
        if (!work->ok()) return 1;
    }
    // (A data folder whose name leaves the core no room for a working
    // folder's has the two written there, under the output lock.)
    const bool staged = work->fits_core();
    std::optional<cli::OutputLock> lock;
    if (!staged) lock.emplace(ctx);
    const bool beside = ctx.has("--report") && ctx.value("--report").empty();
    const std::string workCopy = (fs::path(staged ? work->path() : ctx.user_data) / "Browse.Txt").string();
    if (beside) set_report_companion(workCopy);
    {
        const auto folder = FILNAM.HFILES(7);
        if (staged) {
            FILNAM.HFILES(7) = rt::to_stored_path(work->path());
            FIXPATH(FILNAM.HFILES(7));
        }
        CALRPT(mode);
        FILNAM.HFILES(7) = folder;
    }
    set_report_companion("");
    RAWDAT.GENDES(13) = status_word;
    if (core_gave_up(house) || cli::read_failed()) return 1;
    // A report that did not read back (said as it happened) is no report
    // of a run that succeeded.
    if (qor::report_read_back_error() != 0) return 1;
    // No readable copy and no results of a report that could not be written.
    if (cli::write_failed()) return 1;
    const std::string made = report_file_path();
    if (made.empty()) {
        cli::say(cli::text(40721));
        return 1;
    }
    const std::string report = (fs::path(ctx.user_data) / fs::path(made).filename()).string();
    cli::OutputSet outputs(ctx);
    if (staged) outputs.add(made, report);
    std::string readable;
    if (ctx.has("--report")) {
        // The report as a person reads it: to the file named, else beside
        // the report file in the user's data folder.
        readable = ctx.value("--report");
        readable = readable.empty() ? (fs::path(ctx.user_data) / "Browse.Txt").string()
                                    : fs::absolute(readable, ec).lexically_normal().string();
        if (!beside) {
            std::string text, why;
            if (!rt::read_regular_file(made, std::size_t(64) << 20, text, &why)) {
                cli::say(why);
                return 1;
            }
            if (text.empty()) {
                cli::say(cli::text(40721));
                return 1;
            }
            errno = 0;
            if (!rt::write_file_atomic(staged ? workCopy : readable, readable_report(text))) {
                cli::say(cli::text(40722, {readable}) + ": " + std::strerror(errno != 0 ? errno : EIO));
                return 1;
            }
        }
        if (staged) outputs.add(workCopy, readable);
    }
    // The gate again: a library the calculation loaded is a file it read.
    if (!beside && !readable.empty() && !cli::check_save_target(ctx, readable)) return 1;
    if (!outputs.deliver()) return 1;
    print_summary(houseFile.empty() ? house : houseFile);
    std::printf("%s%s\n", pad(words().report, 10).c_str(), rt::visible_text(report).c_str());
    if (!readable.empty()) std::printf("%s %s\n", words().readable, rt::visible_text(readable).c_str());
    // A house file also shows its results record, as the desktop's
    // calculation does.
    if (!houseFile.empty()) return cli::print_house_results(ctx, houseFile);
    return 0;
}

const cli::Registration calculate_option{{.name = "--calculate", .argument = "FILE", .text = 40100,
                                          .kind = cli::Kind::action, .run = calculate, .order = 10,
                                          .heading = 40010, .reads = true}};
const cli::DefaultAction default_action{calculate};

}  // namespace
