// --code KEY [--type T] [--library FILE]: the construction code of a key as
// the core receives it: the code text, its layers in the core's first
// user-code slot and its effective resistance through the core's layer
// routine, metric and imperial.  KEY is a standard code, a favourite "F<n>"
// or a user-defined code "D<n>" of the library (default: the bundled
// "StdLibs/codeLib.cod").  Without --type a standard wall, ceiling or floor
// code takes the type its first character names.
// --copy-house-codes HOUSE --library FILE: copies the codes of a house file
// into a library; both are saved through temporary files.
#include "rt/std_common.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "doc/house_doc.h"
#include "records/code_records.h"
#include "libraries/code_services.h"
#include "records/library_doc.h"
#include "records/library_rules.h"
#include "records/text_form.h"
#include "qor/blocks/all.h"
#include "qor/codes.h"
#include "rt/host.h"
#include "rt/paths.h"

namespace {
namespace fs = std::filesystem;

std::string library_of(const cli::Context& ctx) {
    if (ctx.has("--library")) return ctx.value("--library");
    return (fs::path(ctx.data) / "StdLibs" / "codeLib.cod").string();
}

// Figures as the listing writes them: "%.6g" each, one blank between.
std::string values(std::initializer_list<float> v) {
    std::string out;
    for (float x : v) out += (out.empty() ? "" : " ") + cli::number("%.6g", x);
    return out;
}

void print_layers() {
    using namespace qor;
    const int n = CODAT1.NUMLAY(1);
    std::printf("%s\n", cli::text(40450, {std::to_string(n)}).c_str());
    const std::vector<std::string> w = cli::items(40451, 4);
    for (int j = 1; j <= n && j <= 10; ++j) {
        std::printf("  %2d  %s %d  %s", j, w[0].c_str(), int(CODAT1.UCODINT(1, j, 1)), w[1].c_str());
        for (int k = 2; k <= 8; ++k) std::printf(" %d", int(CODAT1.UCODINT(1, j, k)));
        std::printf("  %s", w[2].c_str());
        for (int k = 1; k <= 9; ++k) std::printf(" %.6g", double(CODAT1.UCODREL(1, j, k)));
        std::printf("  %s \"%s\" \"%s\"\n", w[3].c_str(), CODAT2.UCODID(1, j, 1).str().c_str(),
                    CODAT2.UCODID(1, j, 2).str().c_str());
    }
}

// Effective RSI (and R) of a wall, ceiling or floor code on a sample
// assembly: a wall 2.44 m high with 30 m of perimeter, a flat ceiling or
// an exposed floor of 73.2 m2.
bool resistance(const std::string& text, bool user, float& rsi, float& r) {
    using namespace qor;
    if (text.empty() || text[0] < '1' || text[0] > '4') return false;
    std::string code = text;
    // A user code's text is blank-padded as the core keeps it; a standard
    // code is padded with "0".
    if (code.size() < 32) code.append(32 - code.size(), user ? ' ' : '0');
    const int kind = text[0] == '1' ? 2 : text[0] == '2' ? 1 : 3;
    const int type = kind == 2 ? 2 : kind == 1 ? 1 : 5;
    for (int units = 1; units <= 2; ++units) {
        CodeInts I;
        CodeReals X;
        I.fill(0);
        X.fill(0);
        const int iv[8] = {type, 1, kind, 0, 1, kind == 2 ? 4 : 0, 0, units};
        for (int k = 1; k <= 8; ++k) I(k) = iv[k - 1];
        const bool imp = units == 2;
        X(1) = X(2) = imp ? 787.9f : 73.2f;
        X(4) = imp ? 8.0f : 2.44f;
        X(5) = imp ? 98.4f : 30.0f;
        X(6) = imp ? 30.0f : 9.15f;
        X(7) = imp ? 26.2f : 8.0f;
        NCALLAYX(I, X, 0, code, std::string(32, '0'), "");
        (imp ? r : rsi) = X(3);
    }
    return true;
}

// The code type of a standard code without --type: the type whose
// standard codes start with its first character (1 a wall, 2 a ceiling, 3
// or 4 a floor, as the libraries' rule has it); 0 for any other key (a
// favourite, a user-defined code, a window code), whose type must be given.
long type_of_standard_code(const std::string& key) {
    if (key.empty() || key[0] == 'F' || key[0] == 'D') return 0;
    for (const int type : {2, 1, 5})
        if (librules::StandardCodeStarts(type).find(key[0]) != std::string::npos) return type;
    return 0;
}

// True when `lib` is a code library that reads; false with the reason (a
// file of another kind, a library that cannot be read).
bool readable_code_library(const std::string& lib) {
    if (libtext::KindOfPath(lib) != libtext::Kind::code) {
        cli::say(cli::text(40459, {lib}));
        return false;
    }
    // Named as a code library, but another file by its first bytes (a link
    // to a house file, a library of another kind under a .cod name).
    if (!cli::file_is_kind(lib, filekind::Kind::code)) return false;
    std::vector<std::uint8_t> bytes;
    std::string why;
    auto doc = libtext::NewDocument(libtext::Kind::code);
    if (!CArchive::LoadBytesFromFile(lib, bytes, &why) || !doc->LoadBytes(bytes, &why)) {
        cli::say(cli::text(40552, {lib, why}));
        return false;
    }
    return true;
}

int show_code(cli::Context& ctx) {
    LoadLibraryStrings(ctx.data, cli::french());
    const std::string key = ctx.value("--code");
    if (key.empty()) {
        cli::say(cli::text(40501));
        return 2;
    }
    long type = 0;
    if (!ctx.has("--type")) {
        type = type_of_standard_code(key);
        if (type == 0) {
            cli::say(cli::text(40860, {key}));
            return 2;
        }
    } else if (!cli::parse_int(ctx.value("--type"), 1, 19, type) || !codelib::IsCodeType(int(type))) {
        cli::say(cli::text(40500));
        return 2;
    }
    const std::string lib = library_of(ctx);
    // A library named is one that can be read, whatever the key: a code
    // looked up in another would be shown as if it were of that library.
    if (ctx.has("--library") && !readable_code_library(lib)) return 1;
    codelib::CodeLibrarySettings s;
    s.libraryPath = [lib] { return lib; };
    s.isOpenInEditor = [](const std::string&) { return false; };
    codelib::set_code_library_settings(s);

    std::string text = key;
    bool user = false;
    if (key[0] == 'F' && key.size() > 1 && std::isdigit(static_cast<unsigned char>(key[1]))) {
        text = codelib::GetFavouriteCodeName(int(type), key);
        if (text.empty()) {
            cli::say(cli::text(40502, {lib, key, std::to_string(type)}));
            return 1;
        }
    } else if (key[0] == 'D' && key.size() > 1 && std::isdigit(static_cast<unsigned char>(key[1]))) {
        bool found = false;
        text = codelib::ResolveUserCode(nullptr, key, int(type), &found);
        if (!found) {
            cli::say(cli::text(40503, {lib, key, std::to_string(type)}));
            return 1;
        }
        user = true;
    }
    // A standard above-grade code names its kind by its first character
    // (the libraries' rule), and its ten characters are digits and capital
    // letters, one for each part of the assembly: refused before anything
    // is shown of it.
    const bool standard = !user && type != 3 && type != 13 && !(type >= 15 && type <= 18);
    if (standard) {
        const std::string starts = librules::StandardCodeStarts(int(type));
        if (text.empty() || starts.find(text[0]) == std::string::npos) {
            std::string first;
            for (char c : starts) first += (first.empty() ? "" : "/") + std::string(1, c);
            cli::say(cli::text(40458, {text, std::to_string(type), first}));
            return 1;
        }
        if (text.size() != 10 || text.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
            cli::say(cli::text(40460, {text, std::to_string(type)}));
            return 1;
        }
    }
    std::printf("%s\n", cli::text(40452, {text}).c_str());
    if (type == 3 || type == 13) {
        if (user && type == 3)
            std::printf("%s\n", cli::text(40453, {std::to_string(int(qor::CALDAT.UWCINT(1))),
                                                 values({qor::CALDAT.UWCVAL(1, 1), qor::CALDAT.UWCVAL(2, 1),
                                                         qor::CALDAT.UWCVAL(3, 1), qor::CALDAT.UWCVAL(4, 1),
                                                         qor::CALDAT.UWCVAL(5, 1)})})
                                     .c_str());
        if (user && type == 13)
            std::printf("%s\n", cli::text(40454, {qor::CODAT2.LINTELNAME(1).str(), qor::CODAT2.LCODID(2, 1).str(),
                                                 qor::CODAT2.LCODID(3, 1).str(),
                                                 std::to_string(int(qor::CODAT1.LNTTYP(1, 1))),
                                                 std::to_string(int(qor::CODAT1.LNTTYP(2, 1))),
                                                 values({qor::CODAT1.LCODREL(1, 1), qor::CODAT1.LCODREL(2, 1),
                                                         qor::CODAT1.LCODREL(3, 1)})})
                                     .c_str());
        return 0;
    }
    if (!user) {
        if (type >= 15 && type <= 18) {
            std::printf("%s\n", cli::text(40455).c_str());
            return 0;
        }
        qor::GENLAY(1, text);
    } else {
        qor::CODAT1.UCODCNT = 1;
    }
    print_layers();
    float rsi = 0, r = 0;
    if (resistance(text, user, rsi, r)) {
        if (rsi < 0) {
            std::printf("%s\n", cli::text(40456).c_str());
            return 1;
        }
        std::printf("%s\n", cli::text(40457, {cli::number("%.3f", rsi), cli::number("%.2f", r)}).c_str());
    }
    return 0;
}

int copy_house_codes(cli::Context& ctx) {
    LoadLibraryStrings(ctx.data, cli::french());
    if (!ctx.has("--library")) {
        cli::say(cli::text(40504));
        return 2;
    }
    const std::string lib = ctx.value("--library"), housePath = ctx.value("--copy-house-codes");
    // Both are updated in place: the files read are the files written.
    std::error_code ec;
    if (!cli::check_save_target(ctx, fs::absolute(lib, ec).string(), true) ||
        !cli::check_save_target(ctx, fs::absolute(housePath, ec).string(), true))
        return 1;
    // The library copied into is a code library that reads: a house file
    // or another library named there is said to be what it is, before the
    // house is read.
    if (!readable_code_library(lib)) return 1;
    std::unique_ptr<dv::CDocument> made = CreateHouseDocument();
    auto* house = dynamic_cast<CHouseDoc*>(made.get());
    bool read = false;
    if (house) {
        // The document's own box would say the reason a second time.
        host::ScopedScript quiet;
        read = house->OnOpenDocument(housePath);
    }
    if (!read) {
        cli::say(house ? cli::text(40511, {housePath, house->GetLastError()}) : cli::text(40505, {housePath}));
        return 1;
    }
    codelib::CodeLibrarySettings s;
    s.libraryPath = [lib] { return lib; };
    s.isOpenInEditor = [](const std::string&) { return false; };
    codelib::set_code_library_settings(s);
    const int before = house->GetCodeList() ? house->GetCodeList()->GetSize() : 0;
    if (!codelib::CopyHouseCodesToLibrary(*house)) {
        cli::say(cli::text(40506, {lib}));
        return 1;
    }
    if (house->IsModified() && !house->OnSaveDocument(housePath)) {
        cli::say(cli::text(40507, {housePath}));
        return 1;
    }
    std::printf("%s\n", cli::text(40419, {std::to_string(before), housePath, lib}).c_str());
    return 0;
}

cli::Registration code_reg{{.name = "--code", .argument = "KEY", .text = 40102, .kind = cli::Kind::action,
                            .run = show_code, .order = 55, .heading = 40017}};
cli::Registration type_reg{{.name = "--type", .argument = "T", .text = 40103, .with = {{"--code"}}}};
cli::Registration copy_reg{{.name = "--copy-house-codes", .argument = "HOUSE", .text = 40104,
                            .kind = cli::Kind::action, .run = copy_house_codes, .order = 56, .needs_core = false,
                            .heading = 40017, .reads = true}};

}  // namespace
