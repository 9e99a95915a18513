// --wizard ANSWERS [--save HOUSE]: the house wizard without its pages.  The
// answers file fills the wizard's answers (format: qor::read_wizard_answers),
// the library record it names is copied from the standard structure default
// library "Dat\Vovad.ero" of the program folder, the core builds the house
// (QORWIZARD 1, then 2 with the detail values as built) and the house data
// file is saved: to HOUSE when given, else "Wizard.hdf" in the user's data
// folder.
#include "rt/std_common.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bridge/core_bridge.h"
#include "cli/commands.h"
#include "doc/house_core_transfer.h"
#include "editors/geom_wiz_core.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/report.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"
#include "zezideda/DFTLIBForAccess.h"

namespace {
namespace fs = std::filesystem;

constexpr std::size_t kMaxAnswersBytes = 64 * 1024;

int wizard(cli::Context& ctx) {
    using namespace qor;
    const std::string answers_path = ctx.value("--wizard");
    // A few lines of answers: the file is read only when it is a regular
    // file of at most 64 KiB (a device or a pipe is never read).
    std::string text, why;
    if (!rt::read_regular_file(answers_path, kMaxAnswersBytes, text, &why)) {
        cli::say(cli::text(40586, {why}));
        return 1;  // a file that cannot be read, as everywhere
    }
    const WizardAnswers a = read_wizard_answers(text);
    if (!a.error.empty()) {
        cli::say(cli::text(40555, {answers_path, a.error}));
        return 2;
    }
    if (a.key.empty()) {
        cli::say(cli::text(40587, {answers_path}));
        return 2;
    }

    // The stations the answers name come from the weather directory: one
    // that did not open is said as such (with the system's reason), not
    // as a station out of range.
    if (DIRWTH.NSTATN < 1) {
        const std::string full = FILNAM.HFILES(6).trimmed(), named = FILNAM.HOTFIL(2).trimmed();
        std::string dir = rt::resolve_path(full.empty() ? named : full);
        // A name of the settings alone lies in the program folder.
        if (!dir.empty() && dir[0] != '/') dir = rt::resolve_path((fs::path(ctx.data) / dir).string());
        std::string bytes, reason;
        if (rt::read_regular_file(dir, std::size_t(16) << 20, bytes, &reason)) reason = cli::text(40791);
        cli::say(cli::text(40790, {dir, reason}));
        return 1;
    }
    const std::string problem = check_wizard_answers(a, DIRWTH.NSTATN);
    if (!problem.empty()) {
        cli::say(cli::text(40555, {answers_path, problem}));
        return 2;
    }

    std::error_code ec;
    // Everything the wizard writes goes to the user's data folder.
    if (!cli::use_user_folder(ctx)) return 1;
    const std::string out = ctx.user_data;
    std::string house = ctx.value("--save");
    if (house.empty()) house = (fs::path(out) / "Wizard.hdf").string();
    house = fs::absolute(house, ec).lexically_normal().string();
    // A name the system takes, with room for the temporary it is written
    // as beside it: said so before anything is built.
    if (!cli::names_fit(ctx.has("--save") ? ctx.value("--save") : house, house)) return 1;
    if (!cli::check_save_target(ctx, house)) return 1;

    // The library record: a key the library's list names (an unknown key
    // would silently give the library's first house).
    const std::string library = (fs::path(ctx.data) / "Dat" / "Vovad.ero").string();
    {
        CDFTLIBForAccess lib(1);
        if (!lib.OnOpenDocument(CString(library))) {
            cli::say(cli::text(40588, {library}));
            return 1;
        }
        std::string keys;
        bool known = false;
        auto upper = [](std::string t) {
            for (char& c : t) c = char(std::toupper(static_cast<unsigned char>(c)));
            return t;
        };
        for (const auto& e : lib.m_IndexEntries) {
            const std::string k = std::string(e.key).substr(0, std::string(e.key).find_last_not_of(' ') + 1);
            known = known || upper(k) == upper(a.key);
            keys += (keys.empty() ? "" : ", ") + k;
        }
        lib.OnCloseDocument();
        if (!known) {
            cli::say(cli::text(40589, {answers_path, std::to_string(a.library_line), a.key, keys}));
            return 2;
        }
    }
    // A file that stops opening or reading on the way is said with its
    // reason, not taken for answers of which no house can be built.
    rt::take_unit_read_failure();
    rt::take_unit_open_failure();
    // The same core path as the wizard pages: transfer, then QORWIZARD 1 and 2.
    const editors::geomwiz::GenerateResult built = editors::geomwiz::GenerateHouse(library, a.key, int(a.number));
    if (!built.transferred) {
        cli::say(cli::text(40590, {a.key, std::to_string(a.number), library}));
        return 1;
    }
    if (built.status != 0) {
        if (cli::read_or_open_failed()) return 1;
        // A stop that one of the answers gives is a refusal of the answers.
        const std::string refused = wizard_build_refusal(a);
        if (!refused.empty()) {
            cli::say(cli::text(40555, {answers_path, refused}));
            return 2;
        }
        cli::say(cli::text(40591, {std::to_string(built.status)}));
        return 1;
    }
    // The same last step as the wizard's Finish: QORWIZARD 2, the fuel rates.
    const editors::geomwiz::FinishResult finished = editors::geomwiz::FinishHouse();
    if (finished.status != 0) {
        if (cli::read_or_open_failed()) return 1;
        cli::say(cli::text(40592, {std::to_string(finished.status)}));
        return 1;
    }
    // The house's name: the answers' own, else that of the library record
    // it was built from, or, when the house type answered is not the one
    // of the detached record's name (a house of three storeys built from
    // "Two-storey"), that house type with the year.
    std::string name = a.name;
    if (name.empty()) {
        auto same = [](const std::string& x, const char* y) {
            return std::equal(x.begin(), x.end(), y, y + std::strlen(y),
                              [](char p, char q) { return std::tolower(static_cast<unsigned char>(p)) == q; });
        };
        const int type = WIZARD.IWIZARD(5) >= 1 && WIZARD.IWIZARD(5) <= 7 ? int(WIZARD.IWIZARD(5)) : 1;
        const bool other = (same(a.key, "bungalow") && type != 1) || (same(a.key, "two-storey") && type != 4);
        name = (other ? cli::items(6724, 7)[std::size_t(type - 1)] : a.key) + " " + std::to_string(a.number);
    }
    // A name of 30 letters whose UTF-8 is longer than the field is kept in
    // Windows-1252, one byte a letter, as the house file's transfer keeps it.
    name = CoreTextOf(name, RAWCHR.HSEID0(1).width);
    if (name.size() > 30) name.resize(30);
    RAWCHR.HSEID0(1) = name;
    const bool priced = finished.priced;
    // The house is written into the run's private working folder first
    // (under the target's name, never beside it over a user's file) and
    // checked as its house file would be: a house that check refuses is one
    // the wizard cannot build, and nothing is kept.  The folder goes with
    // the run, whichever way it ends here.
    const cli::WorkFolder work(ctx);
    const std::string slot = work.ok() ? work.slot(1) : std::string();
    if (slot.empty()) return 1;
    std::string trial = (fs::path(slot) / fs::path(house).filename()).string();
    // (A long name that the core could not hold in the working folder's
    // path is tried under the wizard's own name.)
    if (rt::to_stored_path(trial).size() > 255) trial = (fs::path(slot) / "Wizard.hdf").string();
    rt::int32 st = 0;
    FILNAM.HFILE1 = rt::to_stored_path(trial);
    HSEHND(3, st);
    if (st != 1) {
        const std::string reason = house_file_state().save_reason;
        fs::remove(trial, ec);
        cli::say(cli::text(40550, {house}) + ": " + (reason.empty() ? rt::reason_text(EIO) : reason));
        return 1;
    }
    cli::set_up_house_commands(ctx);
    // What the lines below report, taken before the trial calculation
    // works on the core's blocks.
    const float length = QEM001.QEMREL(1), width = QEM001.QEMREL(2), floor = QEM001.QEMREL(26),
                volume = RAWDAT.HSEVOL;
    const int station = RAWDAT.WTHRF;
    const bool beside = wizard_garage_beside_house(), standsOut = wizard_garage_stands_out_of_one_storey();
    const std::string fuels = FILNAM.FUELLIB.trimmed();
    // A house its calculation stops on is not kept either.
    // Walls too short for their windows: another window distribution, or
    // a larger plan, is named.
    const std::string refused = wizard_refusal_text(
        a, editors::geomwiz::WindowsRefusalOfThePlan(editors::geomwiz::FinishedHouseRefusal(trial), library, a.key,
                                                     int(a.number), slot));
    if (!refused.empty()) {
        fs::remove(trial, ec);
        if (cli::read_or_open_failed()) return 1;
        cli::say(cli::text(40555, {answers_path, refused}));
        return 2;
    }
    // The gate again: the libraries the build loaded are files it read.
    if (!cli::check_save_target(ctx, house)) {
        fs::remove(trial, ec);
        return 1;
    }
    // The checked file replaces the target whole, flushed as every save.
    const std::error_code copied = rt::copy_file_whole(trial, house);
    fs::remove(trial, ec);
    if (copied) {
        cli::say(cli::text(40550, {house}) + ": " + copied.message());
        return 1;
    }
    std::printf("%s\n", cli::text(40401, {house}).c_str());
    // The plan answered is the outside of the walls; the heated floor is
    // measured inside them, so it is smaller than length x width.
    const bool imperial = WIZARD.IWIZARD(4) == 2 || WIZARD.IWIZARD(4) == 3;
    const char* u = imperial ? "ft" : "m";
    // The house volume is held in the house's own unit, as the plan is.
    std::printf("%s\n", cli::text(40402, {cli::number("%.1f", length), cli::number("%.1f", width), u,
                                         cli::number("%.1f", floor), u, cli::number("%.1f", volume), u})
                             .c_str());
    // A garage beside the house is built as its door alone, one under
    // living space on a house of one storey standing out from it.
    if (beside) std::printf("%s\n", cli::text(40461).c_str());
    else if (standsOut) std::printf("%s\n", cli::text(40462).c_str());
    const int region = station >= 1 && station <= DIRWTH.NSTATN ? DIRWTH.CTYPTR(station) : 0;
    if (priced)
        std::printf("%s\n", cli::text(40403, {fuels,
                                             region >= 1 && region <= 64
                                                 ? report_utf8((cli::french() ? DIRWTHC.FREGONS(region)
                                                                              : DIRWTHC.REGONS(region))
                                                                   .trimmed())
                                                 : cli::text(40404)})
                                 .c_str());
    else
        std::printf("%s\n", cli::text(40405).c_str());
    return 0;
}

const cli::Registration wizard_option{{.name = "--wizard", .argument = "ANSWERS", .text = 40146,
                                       .kind = cli::Kind::action, .run = wizard, .order = 30, .heading = 40011, .reads = true}};
// The file the commands that make a file write (what each makes, under it
// in --help).
const cli::Registration save_option{{.name = "--save", .argument = "FILE", .text = 40147, .order = 2,
                                     .with = {{"--wizard", "FILE", 40201},
                                              {"--new-house", "OUT.hse", 40202},
                                              {"--house", "OUT.hse", 40203},
                                              {"--import", "FILE", 40204},
                                              {"--to-hse", "OUT.hse", 40202},
                                              {"--to-hdf", "OUT.hdf", 40206},
                                              {"--reconcile", "OUT.hdf", 40212},
                                              {"--library", "TEXT", 40213},
                                              {"--make-library", "FILE", 40214},
                                              {"--weather-library", "LIB.wea", 40217},
                                              {"--fuel-import", "LIB.flc", 40218},
                                              {"--fuel-export", "FILE.CST", 40219}}}};

}  // namespace
