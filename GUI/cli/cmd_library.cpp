// --library FILE: lists a library (".cod", ".wea", ".flc", ".rpl") in its
// readable text form; with --save TEXT the text goes to that file.
// --make-library TEXT --save FILE: builds the library from its text form.
#include "rt/std_common.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/commands.h"
#include "records/text_form.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace {
namespace fs = std::filesystem;

// The target of --save: the one check every save makes (never in the
// program folder, an existing target a regular file).
bool save_target(const cli::Context& ctx, fs::path& target) {
    std::error_code ec;
    target = fs::absolute(ctx.value("--save"), ec);
    return cli::names_fit(ctx.value("--save"), target.string()) && cli::check_save_target(ctx, target.string());
}

void load_texts(const cli::Context& ctx) { LoadLibraryStrings(ctx.data, cli::french()); }

int list_library(cli::Context& ctx) {
    load_texts(ctx);
    const std::string path = ctx.value("--library");
    const libtext::Kind kind = libtext::KindOfPath(path);
    if (kind == libtext::Kind::unknown) {
        cli::say(cli::text(40551, {path}));
        return 2;
    }
    auto doc = libtext::NewDocument(kind);
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!CArchive::LoadBytesFromFile(path, bytes, &why) || !doc->LoadBytes(bytes, &why)) {
        cli::say(cli::text(40552, {path, why}));
        return 1;
    }
    const std::string text = libtext::ToText(*doc);
    if (!ctx.has("--save")) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    fs::path target;
    if (!save_target(ctx, target)) return 1;
    errno = 0;
    if (!rt::write_file_atomic(target.string(), text)) {
        cli::say(cli::text(40514, {target.string(), rt::reason_text(errno != 0 ? errno : EIO)}));
        return 1;
    }
    std::printf("%s\n", cli::text(40410, {target.string()}).c_str());
    return 0;
}

int make_library(cli::Context& ctx) {
    load_texts(ctx);
    const std::string source = ctx.value("--make-library");
    // A library's text form: a few megabytes at the most.
    std::string text, why;
    if (!rt::read_regular_file(source, std::size_t(64) << 20, text, &why)) {
        cli::say(cli::text(40554, {source, why}));
        return 1;
    }
    auto doc = libtext::FromText(text, why);
    if (!doc) {
        cli::say(cli::text(40555, {source, why}));
        return 1;
    }
    if (!ctx.has("--save")) {
        cli::say(cli::text(40556));
        return 2;
    }
    fs::path target;
    if (!save_target(ctx, target)) return 1;
    if (libtext::KindOfPath(target.string()) != libtext::KindOfText(text)) {
        cli::say(cli::text(40557, {target}));
        return 2;
    }
    if (!doc->OnSaveDocument(target.string())) return 1;
    std::printf("%s\n", cli::text(40410, {target.string()}).c_str());
    return 0;
}

// --library also names the code library of --code and --copy-house-codes.
cli::Registration library{{.name = "--library", .argument = "FILE", .text = 40129, .kind = cli::Kind::action,
                           .run = list_library, .order = 60, .needs_core = false, .heading = 40017,
                           .with = {{"--code", "FILE", 40215}, {"--copy-house-codes", "FILE", 40216}}, .reads = true}};
cli::Registration make{{.name = "--make-library", .argument = "TEXT", .text = 40130, .kind = cli::Kind::action,
                        .run = make_library, .order = 61, .needs_core = false, .heading = 40017, .reads = true}};

}  // namespace
