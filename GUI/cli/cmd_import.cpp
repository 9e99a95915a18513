// --import OLD [--save NEW]: the legacy import of a house data file.  The
// core's import (IMPORTDHF) loads the file, whatever version the house-file
// loader reads, and writes its import log beside it.  Files of version 8 and
// later (kinds 2 and 3) and of version 7 (kind 7) go to it; the loader has no
// reader for version 7, so that import fails and says so.  The house is saved
// in the current layout: to NEW when given, else to the file's name with
// the extension "hdf" in the user's data folder (never over an existing
// file there, never over the imported file, never into the program folder).
#include "rt/std_common.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/legacy_batch.h"
#include "rt/paths.h"

namespace {
namespace fs = std::filesystem;

fs::path full_path(const std::string& p) {
    std::error_code ec;
    return fs::weakly_canonical(fs::absolute(p, ec), ec);
}

int import_house(cli::Context& ctx) {
    using namespace qor;
    std::error_code ec;
    if (!cli::names_fit(ctx.value("--import"), "")) return 1;
    const fs::path source = full_path(ctx.value("--import"));
    if (!cli::input_there(source.string())) return 1;
    if (!fs::is_regular_file(source, ec)) {
        cli::say(cli::text(40543, {source}));
        return 1;
    }
    const std::string stored = rt::to_stored_path(source.string());
    if (stored.size() >= 256) {
        cli::say(cli::text(40792, {source.string(), std::to_string(stored.size()), "255"}));
        return 1;
    }
    // Where the house goes, settled before anything is imported.
    const bool named = ctx.has("--save");
    // A link named is replaced by the house, as every writer replaces one
    // (its own path, not the file it points to).
    const fs::path target = fs::absolute(named ? ctx.value("--save")
                                               : (fs::path(ctx.user_data) / source.stem()).string() + ".hdf",
                                         ec)
                                .lexically_normal();
    if (!cli::names_fit(named ? ctx.value("--save") : source.string(), target.string())) return 1;
    // (Never the file imported, nor one of it under another name.)
    if (!cli::check_save_target(ctx, target.string())) return 1;
    if (!named && fs::exists(target, ec)) {
        cli::say(cli::text(40546, {target}));
        return 1;
    }
    // An empty file is no house of any version: said so, as --calculate says it.
    if (fs::file_size(source, ec) == 0 && !ec) {
        cli::say(cli::unreadable_house(source.string(), 0));
        return 1;
    }
    FILNAM.HFILE1 = stored;
    rt::int32 kind = 0;
    WHATVER(kind);
    if (kind != 2 && kind != 3 && kind != 7) {
        if (!cli::input_readable(source.string(), true)) return 1;
        cli::say(cli::text(40547, {source}));
        return 1;
    }
    FILNAM.HFILE1 = stored;
    rt::log4 ok = 0;
    IMPORTDHF(ok);
    if (ok == 0) {
        // An import log that could not be written (a full disk) is said
        // with the system's reason, the old log kept.
        if (cli::write_failed()) return 1;
        // A file the loader could not read says why (empty, cut short,
        // damaged), as --calculate says it.
        const int status = house_file_state().load_status;
        cli::say(kind != 7 && status != 0 ? cli::unreadable_house(source.string(), status) : cli::text(40548, {source}));
        if (kind == 7) cli::say(cli::text(40549));
        return 1;
    }
    const std::string log = rt::resolve_path(REPTCHC.ASTRING.trimmed());

    FILNAM.HFILE1 = rt::to_stored_path(target.string());
    rt::int32 st = 0;
    HSEHND(3, st);
    if (st != 1) {
        const std::string& reason = house_file_state().save_reason;
        cli::say(cli::text(40550, {target}) + (reason.empty() ? "" : ": " + reason));
        return 1;
    }
    std::printf("%s\n%s\n%s\n", cli::text(40406, {source}).c_str(), cli::text(40407, {target}).c_str(),
                cli::text(40408, {log}).c_str());
    return 0;
}

const cli::Registration import_option{{.name = "--import", .argument = "HOUSE", .text = 40128,
                                       .kind = cli::Kind::action, .run = import_house, .order = 35,
                                       .heading = 40011, .reads = true}};

}  // namespace
