// --home-report HOUSE [--upgraded FILE] [--mode 1..6]: the home report run
// of a house data file (and, for the modes of two houses, its upgraded
// copy).  The core reads copies of the named houses in the run's working
// folder; the home report files (named after the houses), the pass file
// "CheersRM.Qor" and SCHEMA.INI are written there too and put in the
// user's data folder together (runs that overlap, or one stopped on the
// way, leave one run's whole set).
// The command line takes one value per option, so the upgraded house is
// named with --upgraded rather than as a second positional name.
#include "rt/std_common.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "qor/blocks/all.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace {
namespace fs = std::filesystem;

// The home report files take the houses' names in the user's data folder
// ("<stem>.Txt", "<stem>-B.Txt" and "<stem>-U.Txt" for two of one name),
// where an import log of the same house has its name too: a file there
// that is not a home report file (whose first column is "AuditID") is
// kept, and the run refused saying so, rather than written over.
bool home_report_names_free(const cli::Context& ctx, const std::string& house, const std::string& upgraded) {
    std::vector<std::string> names;
    const std::string a = fs::path(house).stem().string(), b = fs::path(upgraded).stem().string();
    if (upgraded.empty()) names = {a + ".Txt"};
    else if (a == b) names = {a + "-B.Txt", a + "-U.Txt"};
    else names = {a + ".Txt", b + ".Txt"};
    for (const std::string& n : names) {
        const fs::path there = fs::path(ctx.user_data) / n;
        std::error_code ec;
        if (!fs::exists(there, ec)) continue;
        // Its head read with the reason of a read that fails (a file that
        // cannot be read is no file of another kind).
        std::string bytes, why;
        if (!rt::read_regular_file(there.string(), std::size_t(64) << 20, bytes, &why) && errno != EINVAL &&
            errno != EFBIG) {
            cli::say(why);
            return false;
        }
        if (bytes.compare(0, 9, "\"AuditID\"") == 0) continue;
        cli::say(cli::text(40713, {there.string()}));
        return false;
    }
    return true;
}

// The run's files, made in its working folder, put in the data folder as
// one set: each home report file (and its fuel-use file ".Sup" when the
// run wrote one), SCHEMA.INI, and the pass file, whose list of home report
// files is rewritten to name them where they are put.  `written` gets the
// home report files' places in the data folder.
bool deliver_home_report(const cli::Context& ctx, const cli::WorkFolder& work, const std::vector<std::string>& made,
                         std::vector<std::string>& written) {
    const fs::path user(ctx.user_data), folder(work.path());
    std::error_code ec;
    const fs::path pass = folder / "CheersRM.Qor";
    std::string list, why;
    if (!rt::read_regular_file(pass.string(), std::size_t(1) << 20, list, &why)) {
        cli::say(why);
        return false;
    }
    cli::OutputSet outputs(ctx);
    for (const std::string& m : made) {
        const fs::path there = user / fs::path(m).filename();
        outputs.add(m, there.string());
        written.push_back(there.string());
        const fs::path sup = fs::path(m).replace_extension(".Sup");
        if (fs::is_regular_file(sup, ec)) outputs.add(sup.string(), (user / sup.filename()).string());
        const std::string line = m + "\r\n";
        for (std::size_t at = 0; (at = list.find(line, at)) != std::string::npos; at += there.string().size() + 2)
            list.replace(at, line.size(), there.string() + "\r\n");
    }
    const fs::path listed = folder / "CheersRM-listed.Qor";
    if (!rt::write_file_atomic(listed.string(), list)) {
        cli::say(cli::text(40606, {listed.string(), rt::reason_text(errno)}));
        return false;
    }
    outputs.add((folder / "SCHEMA.INI").string(), (user / "SCHEMA.INI").string());
    outputs.add(listed.string(), (user / "CheersRM.Qor").string());
    return outputs.deliver();
}

int home_report(cli::Context& ctx) {
    using namespace qor;
    long mode = 1;
    if (ctx.has("--mode") && !cli::parse_int(ctx.value("--mode"), 1, 6, mode)) {
        cli::say(cli::text(40521, {ctx.value("--mode")}));
        return 2;
    }
    const bool two = mode == 2 || mode == 4;
    if (two && !ctx.has("--upgraded")) {
        cli::say(cli::text(40522, {std::to_string(mode)}));
        return 2;
    }
    // The other modes report one house: an upgraded house given with them
    // would be left out without a word.
    if (!two && ctx.has("--upgraded")) {
        cli::say(cli::text(40883, {ctx.has("--mode") ? ctx.value("--mode") : "1"}));
        return 2;
    }
    if (!cli::use_user_folder(ctx)) return 1;
    if (mode <= 4 && !home_report_names_free(ctx, ctx.value("--home-report"), two ? ctx.value("--upgraded") : "")) return 1;
    std::vector<std::string> written;
    if (mode <= 4) {
        cli::WorkFolder work(ctx);
        if (!work.ok()) return 1;
        const std::vector<std::string> made = cli::home_report_files(
            ctx, work, int(mode), ctx.value("--home-report"), two ? ctx.value("--upgraded") : std::string());
        if (made.empty() || cli::write_failed()) return 1;
        if (!deliver_home_report(ctx, work, made, written)) return 1;
    } else {
        install_runs_steps();
        PFILE1.FILELIST(1).blank();
        PFILE1.FILELIST(2).blank();
        rt::int32 status = 0;
        HOMRPT(rt::int32(mode), status);
        if (status != 1) {
            cli::say(cli::text(40715));
            return 1;
        }
    }
    for (const std::string& txt : written) std::printf("%s\n", cli::text(40410, {txt}).c_str());
    std::printf("%s\n", cli::text(40410, {(fs::path(ctx.user_data) / "CheersRM.Qor").string()}).c_str());
    return 0;
}

const cli::Registration home_report_option{{.name = "--home-report", .argument = "HOUSE", .text = 40118,
                                            .kind = cli::Kind::action, .run = home_report, .order = 40,
                                            .heading = 40013, .reads = true}};
const cli::Registration upgraded_option{{.name = "--upgraded", .argument = "FILE", .text = 40119, .order = 41,
                                         .with = {{"--home-report"},
                                                  {"--rating-export", "", 40211},
                                                  {"--report upgrade", "", 40207},
                                                  {"--report shares"},
                                                  {"--report rating-upgrade"}}, .reads = true}};
const cli::Registration mode_option{{.name = "--mode", .argument = "1..6", .text = 40120, .order = 42,
                                     .with = {{"--home-report"}}}};

}  // namespace
