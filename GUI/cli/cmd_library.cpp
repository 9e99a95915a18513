// --library FILE: lists a library (".cod", ".wea", ".flc", ".rpl") in its
// readable text form; with --save TEXT the text goes to that file.
// --make-library TEXT --save FILE: builds the library from its text form.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/commands.h"
#include "libraries/text_form.h"
#include "rt/paths.h"

namespace {
namespace fs = std::filesystem;

fs::path full_path(const std::string& p) {
    std::error_code ec;
    return fs::weakly_canonical(fs::absolute(p, ec), ec);
}

bool inside(const fs::path& file, const fs::path& folder) {
    auto f = file.begin();
    for (const auto& part : folder) {
        if (part.empty()) continue;
        if (f == file.end() || *f != part) return false;
        ++f;
    }
    return true;
}

// The target of --save, which never lies in the program folder.
bool save_target(const cli::Context& ctx, fs::path& target) {
    target = full_path(ctx.value("--save"));
    if (!ctx.data.empty() && inside(target, full_path(ctx.data))) {
        std::fprintf(stderr, "ruvovar: %s lies in the program folder, which is never written\n", target.c_str());
        return false;
    }
    return true;
}

void load_texts(const cli::Context& ctx) { LoadLibraryStrings(ctx.data, false); }

int list_library(cli::Context& ctx) {
    load_texts(ctx);
    const std::string path = ctx.value("--library");
    const libtext::Kind kind = libtext::KindOfPath(path);
    if (kind == libtext::Kind::unknown) {
        std::fprintf(stderr, "ruvovar: %s is not a library (.cod, .wea, .flc or .rpl)\n", path.c_str());
        return 2;
    }
    auto doc = libtext::NewDocument(kind);
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!CArchive::LoadBytesFromFile(path, bytes, &why) || !doc->LoadBytes(bytes, &why)) {
        std::fprintf(stderr, "ruvovar: cannot read the library %s: %s\n", path.c_str(), why.c_str());
        return 1;
    }
    const std::string text = libtext::ToText(*doc);
    if (!ctx.has("--save")) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    fs::path target;
    if (!save_target(ctx, target)) return 1;
    if (!rt::write_file_atomic(target.string(), text)) {
        std::fprintf(stderr, "ruvovar: cannot write %s\n", target.c_str());
        return 1;
    }
    return 0;
}

int make_library(cli::Context& ctx) {
    load_texts(ctx);
    const std::string source = ctx.value("--make-library");
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "ruvovar: cannot read %s\n", source.c_str());
        return 2;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    auto doc = libtext::FromText(text, why);
    if (!doc) {
        std::fprintf(stderr, "ruvovar: %s: %s\n", source.c_str(), why.c_str());
        return 1;
    }
    if (!ctx.has("--save")) {
        std::fprintf(stderr, "ruvovar: name the library to write with --save\n");
        return 2;
    }
    fs::path target;
    if (!save_target(ctx, target)) return 1;
    if (libtext::KindOfPath(target.string()) != libtext::KindOfText(text)) {
        std::fprintf(stderr, "ruvovar: %s does not name a library of the text's kind\n", target.c_str());
        return 2;
    }
    if (!doc->OnSaveDocument(target.string())) return 1;
    return 0;
}

cli::Registration library{{"--library", "FILE",
                           "list a code, weather, fuel-cost or report-text library (with --save, to a text file)",
                           cli::Kind::action, list_library, 60, false}};
cli::Registration make{{"--make-library", "TEXT", "build a library from its text form (--save names the library)",
                        cli::Kind::action, make_library, 61, false}};

}  // namespace
