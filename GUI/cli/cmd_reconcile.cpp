// --reconcile HOUSE --weather-file FIRST.WTH --years N [--meters READINGS]
// [--save OUT.hdf]: the house calculated with the weather of its billing
// years and compared month by month with its meter readings.
//
// The readings come from READINGS (a readable meter file, format in
// data/README.md) or, without it, from the house itself.  A working copy of
// the house with its readings, in the program mode of a reconciliation, is
// written to the data folder (or to OUT.hdf); the core's reconciliation
// entry reloads the house from that file.  The comparison plot and one fit
// plot per fitted meter are drawn through the SVG plot host; the report and
// the listings go to the data folder.
#include "rt/std_common.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "qor/blocks/all.h"
#include "qor/blocks/host_fields.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/reconcile.h"
#include "qor/report.h"
#include "qor/report/readable.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"
#include "svg_plot_host.h"

namespace plothost {
int receive(int op);  // the SVG host's drawing function
}

namespace {
namespace fs = std::filesystem;

constexpr std::size_t kMaxMeterFile = 256 * 1024;

// Every page the plot package starts while a plot is drawn: the SVG host
// keeps one page, so a page is taken from it before the next one clears it.
struct PageRecorder {
    plothost::SvgPlot* host = nullptr;
    std::vector<std::string> pages;
    bool drawn = false;
};
PageRecorder& recorder() {
    static PageRecorder r;
    return r;
}
rt::int32 record_pages(rt::int32 op) {
    PageRecorder& r = recorder();
    if (op == 2 && r.drawn) r.pages.push_back(r.host->svg());
    if (op == 4 || op == 6 || op == 7 || op == 9) r.drawn = true;  // a move alone draws nothing
    if (op == 2) r.drawn = false;
    return plothost::receive(op);
}
std::vector<std::string> finish_pages() {
    PageRecorder& r = recorder();
    if (r.drawn) r.pages.push_back(r.host->svg());
    std::vector<std::string> out;
    out.swap(r.pages);
    r.drawn = false;
    return out;
}

bool write_into(const fs::path& folder, const std::string& name, const std::string& text) {
    const fs::path p = folder / name;
    errno = 0;
    if (!rt::write_file_atomic(p.string(), text)) {
        cli::say(cli::text(40606, {p.string(), rt::reason_text(errno != 0 ? errno : EIO)}));
        return false;
    }
    return true;
}

bool regular(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A file named that is not a regular file: one that is not there, or
// cannot be reached, is said so with the system's reason; anything else
// (a folder) with `not_kind` (the file named).
void say_not_regular(const std::string& path, unsigned not_kind) {
    std::error_code ec;
    const fs::file_status s = fs::status(path, ec);
    if (ec || !fs::exists(s))
        cli::say(cli::text(40575, {path, rt::reason_text(ec && ec.value() != ENOENT ? ec.value() : ENOENT)}));
    else
        cli::say(cli::text(not_kind, {path}));
}

int reconcile(cli::Context& ctx) {
    using namespace qor;
    std::error_code ec;
    const std::string house = fs::absolute(ctx.value("--reconcile"), ec).lexically_normal().string();
    if (!regular(house)) {
        say_not_regular(house, 40571);
        return 1;
    }
    if (!cli::house_data_file_named(house, ctx.value("--reconcile"), &ctx)) return 1;
    if (!ctx.has("--weather-file") || !ctx.has("--years")) {
        cli::say(cli::text(40572));
        return 2;
    }
    long years = 0;
    if (!cli::parse_int(ctx.value("--years"), 1, 4, years)) {
        cli::say(cli::text(40573, {ctx.value("--years")}));
        return 2;
    }
    // The weather file of the first year: only a regular file is opened;
    // the later years are looked for beside it.
    const std::string weather = fs::absolute(ctx.value("--weather-file"), ec).lexically_normal().string();
    if (!regular(weather)) {
        say_not_regular(weather, 40574);
        return 1;
    }
    if (!cli::use_user_folder(ctx)) return 1;
    const fs::path user(ctx.user_data);

    // The house and its readings.
    FILNAM.HFILE1 = rt::to_stored_path(house);
    rt::int32 st = 0;
    HSEHND(2, st);
    if (st != 1) {
        cli::say(cli::unreadable_house(house, qor::house_file_state().load_status));
        return 1;
    }
    if (ctx.has("--meters")) {
        const std::string meters = fs::absolute(ctx.value("--meters"), ec).lexically_normal().string();
        std::string text, why;
        if (!rt::read_regular_file(meters, kMaxMeterFile, text, &why)) {
            cli::say(cli::text(40575, {meters, why}));
            return 1;
        }
        std::vector<std::string> notes;
        if (!read_meter_file(text, why, &notes)) {
            cli::say(cli::text(40555, {meters, why}));
            return 1;
        }
        for (const std::string& note : notes) cli::say(cli::text(40555, {meters, note}));
    }
    int meters = 0;
    for (int m = 1; m <= 5; ++m)
        if (METER01.MSPECS(m, 1) > 0) ++meters;
    if (meters == 0) {
        cli::say(cli::text(40576, {house}));
        return 1;
    }

    // The working copy: the house with its readings, in program mode 1.
    // Every file of the run is written in its working folder and put in
    // place at the end, together (runs that overlap, or one stopped on the
    // way, leave one run's whole set).
    const std::string target = ctx.has("--save")
                                   ? fs::absolute(ctx.value("--save"), ec).lexically_normal().string()
                                   : (user / (fs::path(house).stem().string() + "-reconcile.hdf")).string();
    // (Never the house itself, nor a file of it under another name.)
    if (!cli::check_save_target(ctx, target)) return 1;
    const cli::WorkFolder work(ctx);
    if (!work.ok()) return 1;
    const fs::path made(work.slot(1));
    if (made.empty()) return 1;
    const std::string copy = (made / fs::path(target).filename()).string();
    struct Listings {
        ~Listings() { qor::set_listing_folder(""); }
    } listings;
    set_listing_folder(made.string());
    // The house file keeps meter readings in its quick-entry group: the
    // copy is written in the quick-entry run mode so that the group, and
    // the readings with it, are in the file.
    RAWDAT.GENDES(87) = 1;
    FILNAM.HFILE1 = rt::to_stored_path(copy);
    // The group then holds a default quick-entry model (the house itself is
    // its detailed description), which passes the group's checks when the
    // copy is read; the defaults clear the readings, so they are kept.
    const METER01_t readings = METER01;
    const METER02_t names = METER02;
    rt::int32 qst = 0;
    QEMFUN(6, qst);
    QEMFUN(99, qst);
    METER01 = readings;
    METER02 = names;
    const rt::int32 run_mode = DEVICE.RUNMODE();
    DEVICE.RUNMODE() = 2001;
    errno = 0;
    HSEHND(3, st);
    const int err = errno != 0 ? errno : EIO;
    DEVICE.RUNMODE() = run_mode;
    // Said with the reason (the write's own message, when the core kept it).
    const bool told = cli::write_failed();
    if (st != 1 || told) {
        cli::say(cli::text(40578, {target}) + (told ? std::string() : ": " + rt::reason_text(err)));
        return 1;
    }
    FILNAM.HFILES(1) = rt::to_stored_path(copy);
    DEVICE.RUNST2 = 0;

    plothost::SvgPlot host;
    recorder() = PageRecorder{};
    recorder().host = &host;
    set_plot_proc(&record_pages);

    THEDATA_t rec{};
    rec.NYEARS = rt::int32(years);
    const std::string stored = rt::to_stored_path(weather);
    std::memcpy(rec.WTHFILE, stored.data(), std::min<std::size_t>(stored.size(), 256));
    cli::OutputSet outputs(ctx);
    outputs.add(copy, target);
    std::vector<std::string> written{target};
    rt::int32 status = 0;
    RECONCILE(1, rec, status);
    if (status != 0) {
        cli::say(cli::text(40579, {std::to_string(int(status))}));
        set_plot_proc(nullptr);
        return 1;
    }
    rt::take_unit_read_failure();
    RECONCILE(2, rec, status);
    if (cli::read_failed()) {
        set_plot_proc(nullptr);
        return 1;
    }
    if (!unread_file().file.empty()) {
        cli::say(cli::text(40880, {unread_file().file, unread_file().why}));
        set_plot_proc(nullptr);
        return 1;
    }
    if (status != 0) {
        // Named with the house and the file of its readings.
        const std::string readings =
            ctx.has("--meters") ? fs::absolute(ctx.value("--meters"), ec).lexically_normal().string() : house;
        cli::say(cli::text(40437, {std::to_string(int(status)), house, readings}));
        set_plot_proc(nullptr);
        return 1;
    }
    // Meters of another fuel than the one compared are left out: said.
    if (const qor::MetersLeftOut& o = qor::meters_left_out(); !o.meters.empty())
        cli::say(cli::text(40370, {o.fuel, o.meters}));
    const std::string unit(rec.UNITLBL, std::size_t(rt::len_trim(std::string_view(rec.UNITLBL, 16))));
    const std::vector<std::string> months = cli::items(40369, 12);
    const auto month = [&months](int m) { return m >= 1 && m <= 12 ? months[std::size_t(m - 1)] : std::to_string(m); };
    const auto row = [](unsigned label, const std::string& value) {
        std::printf("  %s %s\n", cli::pad(cli::text(label), -17).c_str(), value.c_str());
    };
    std::printf("%s\n", cli::text(40360, {house}).c_str());
    row(40361, cli::text(40362, {std::to_string(rec.NMONTHS), month(rec.STARTMO), std::to_string(rec.STARTYR),
                                 month(rec.ENDMO), std::to_string(rec.ENDYR)}));
    row(40363, cli::text(40367, {cli::number("%12.3f", rec.MEANMET), unit}));
    row(40364, cli::text(40367, {cli::number("%12.3f", rec.MEANCAL), unit}));
    row(40365, cli::number("%12.1f", rec.PCTDIF) + " %");
    row(40366, cli::text(40367, {cli::number("%12.3f", rec.RMSDIF), unit}) + " (" + cli::number("%.1f", rec.PCTRMS) +
                   " %)");
    bool ok = true;
    const auto deliver = [&](const std::string& name, const std::string& text) {
        if (!write_into(made, name, text)) return false;
        outputs.add((made / name).string(), (user / name).string());
        written.push_back((user / name).string());
        return true;
    };
    RECONCILE(3, rec, status);
    std::vector<std::string> pages = finish_pages();
    if (status == 0 && !pages.empty()) ok = deliver("Reconcile.svg", pages.back()) && ok;
    {
        // The core writes its report file into the run's working folder:
        // the calculation's report (Browse.Rpt) of the data folder is
        // another command's and stays as it was.
        const auto folder = FILNAM.HFILES(7);
        FILNAM.HFILES(7) = rt::to_stored_path(work.path());
        FIXPATH(FILNAM.HFILES(7));
        RECONCILE(4, rec, status);
        FILNAM.HFILES(7) = folder;
        if (cli::write_failed()) ok = false;
        const std::string report = report_file_path();
        if (ok && !report.empty() && regular(report)) {
            std::string text, why;
            // The report as a person reads it (as Browse.Txt): no marker column.
            if (rt::read_regular_file(report, 16 * 1024 * 1024, text, &why))
                ok = deliver("Reconcile.Rpt", qor::readable_report(text)) && ok;
            else {
                cli::say(why);
                ok = false;
            }
        }
    }
    for (int s = 1; s <= 5; ++s) {
        FitPoints fp;
        if (!last_fit(s, fp)) continue;
        PLTFIT(s, fp.N, fp.first, fp.dates, fp.x, fp.y, fp.res);
        pages = finish_pages();
        const std::string stem = "MeterFit" + std::to_string(s);
        if (!pages.empty()) ok = deliver(stem + ".svg", pages.front()) && ok;
        if (pages.size() > 1) ok = deliver(stem + "-dates.svg", pages[1]) && ok;
    }
    set_plot_proc(nullptr);
    // The readings as stored with the house.
    for (int m = 1; m <= 5; ++m)
        if (METER01.MSPECS(m, 1) > 0) METRPT(m);
    const ListingFiles& l = listing_files();
    if (!l.failure.empty()) {
        cli::say(l.failure);
        ok = false;
    }
    // A failed file fails the run, and none of its files replaces the
    // earlier run's.
    if (!ok) return 1;
    for (const std::string* f : {&l.meter_doc, &l.meterfit_doc, &l.cmeter_doc, &l.imeter_doc, &l.meter_rpt})
        if (!f->empty()) {
            const std::string name = fs::path(*f).filename().string();
            outputs.add(*f, (user / name).string());
            written.push_back((user / name).string());
        }
    // The gate again: the libraries the calculation loaded are files it read.
    if (!cli::check_save_target(ctx, target)) return 1;
    if (!outputs.deliver()) return 1;
    std::printf("%s\n", cli::text(40368).c_str());
    for (const std::string& f : written) std::printf("  %s\n", f.c_str());
    return 0;
}

const cli::Registration reconcile_option{{.name = "--reconcile", .argument = "HOUSE", .text = 40138,
                                          .kind = cli::Kind::action, .run = reconcile, .order = 70,
                                          .heading = 40016, .reads = true}};
const cli::Registration weather_file_option{{.name = "--weather-file", .argument = "FIRST.WTH", .text = 40139,
                                             .order = 71, .with = {{"--reconcile"}}, .reads = true}};
const cli::Registration years_option{{.name = "--years", .argument = "N", .text = 40140, .order = 72,
                                      .with = {{"--reconcile"}}}};
const cli::Registration meters_option{{.name = "--meters", .argument = "READINGS", .text = 40141, .order = 73,
                                       .with = {{"--reconcile"}}, .reads = true}};

}  // namespace
