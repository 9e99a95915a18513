// --export standard|values|description: calculates a house data file (the
// bundled reference house unless --export-house names one) and writes into the
// user's data folder the standard's HOUSE.TSV (--separator tab|bar), the
// one-line file export HOUSE.txt, or the house description HOUSE-Marvex.Txt.
// --export-variables lists the export variables (number, name, format).
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/export.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace {
namespace fs = std::filesystem;

std::string house_of(const cli::Context& ctx) {
    std::string house = ctx.value("--export-house");
    if (house.empty()) house = (fs::path(ctx.data) / "Reference.hdf").string();
    std::error_code ec;
    return fs::absolute(house, ec).lexically_normal().string();
}

// A free name "<stem>.hdf", else "<stem>-N.hdf", in the data folder.
fs::path free_house_copy(const fs::path& folder, const std::string& stem) {
    fs::path p = folder / (stem + ".hdf");
    std::error_code ec;
    for (int k = 1; fs::exists(p, ec) && k < 10000; ++k) p = folder / (stem + "-" + std::to_string(k) + ".hdf");
    return p;
}

// Loads and calculates the house; false, with a message, when it fails.
bool load_and_calculate(const std::string& house) {
    using namespace qor;
    FILNAM.HFILE1 = rt::to_stored_path(house);
    rt::int32 st = 0;
    HSEHND(2, st);
    if (st != 1) {
        std::fprintf(stderr, "ruvovar: %s could not be read as a house data file\n", house.c_str());
        return false;
    }
    FILNAM.HFILES(1) = rt::to_stored_path(house);
    rt::int32 mode = 3;
    CALRPT(mode);
    if (mode != 3 || RAWDAT.GENDES(13) < 1) {
        std::fprintf(stderr, "ruvovar: %s failed its checks or gave no valid result\n", house.c_str());
        return false;
    }
    return true;
}

int export_standard(const cli::Context& ctx, const std::string& house) {
    using namespace qor;
    const std::string sep = ctx.value("--separator");
    if (!sep.empty() && sep != "tab" && sep != "bar") {
        std::fprintf(stderr, "ruvovar: --separator takes tab or bar, not '%s'\n", sep.c_str());
        return 2;
    }
    const fs::path folder(ctx.user_data);
    const std::string stem = fs::path(house).stem().string();
    const fs::path copy = free_house_copy(folder, stem);
    std::error_code ec;
    ec = rt::copy_file_whole(house, copy.string());  // never a cut copy
    if (ec) {
        std::fprintf(stderr, "ruvovar: %s could not be copied into your data folder (%s)\n", house.c_str(),
                     ec.message().c_str());
        return 1;
    }
    DEVICE.LSWTCH(13) = sep == "bar" ? 0 : 1;
    DEVICE.LSWTCH(12) = 0;
    PFILE1.FILELIST(1) = rt::to_stored_path(copy.string());
    rt::int32 status = 0;
    ASTEXPORT(status);
    fs::remove(copy, ec);
    const std::string made = copy.string().substr(0, copy.string().size() - 3) + "Tsv";
    const fs::path target = folder / (stem + ".TSV");
    if (status == 0) {
        fs::remove(made, ec);
        std::fprintf(stderr, "ruvovar: export failed\n");
        return 1;
    }
    if (made != target.string()) {
        fs::remove(target, ec);
        fs::rename(made, target, ec);
        if (ec) {
            std::fprintf(stderr, "ruvovar: %s could not be renamed to %s\n", made.c_str(), target.c_str());
            return 1;
        }
    }
    std::printf("File created: %s\n", target.c_str());
    return 0;
}

int export_values(const cli::Context& ctx, const std::string& house) {
    using namespace qor;
    if (!load_and_calculate(house)) return 1;
    const fs::path target = fs::path(ctx.user_data) / (fs::path(house).stem().string() + ".txt");
    if (!cli::check_save_target(ctx, target.string())) return 1;
    FILNAM.HFILE1 = rt::to_stored_path(target.string());
    rt::int32 status = 0;
    FILEXP(status);
    if (status != 0) {
        std::fprintf(stderr, "ruvovar: export failed\n");
        return 1;
    }
    std::printf("File created: %s\n", target.c_str());
    return 0;
}

int export_description(const cli::Context& ctx, const std::string& house) {
    using namespace qor;
    if (!load_and_calculate(house)) return 1;
    const fs::path target = fs::path(ctx.user_data) / (fs::path(house).stem().string() + "-Marvex.Txt");
    if (!cli::check_save_target(ctx, target.string())) return 1;
    if (!write_house_description(target.string())) {
        std::fprintf(stderr, "ruvovar: %s could not be written\n", target.c_str());
        return 1;
    }
    std::printf("File created: %s\n", target.c_str());
    return 0;
}

int run_export(cli::Context& ctx) {
    const std::string kind = ctx.value("--export");
    if (kind != "standard" && kind != "values" && kind != "description") {
        std::fprintf(stderr, "ruvovar: --export takes standard, values or description, not '%s'\n", kind.c_str());
        return 2;
    }
    const std::string house = house_of(ctx);
    std::error_code ec;
    if (!fs::is_regular_file(house, ec)) {
        std::fprintf(stderr, "ruvovar: %s: no such house data file\n", house.c_str());
        return 1;
    }
    if (!cli::use_user_folder(ctx)) return 1;
    if (kind == "standard") return export_standard(ctx, house);
    if (kind == "values") return export_values(ctx, house);
    return export_description(ctx, house);
}

int list_variables(cli::Context&) {
    using namespace qor;
    if (!INISTR()) return 1;
    for (int v = 1; v <= MCP002.NumVar; ++v)
        std::printf("%4d  %-16s %s\n", v, AUDECM.VARLIST(v).trimmed().c_str(), MCP002.FMTS(v).trimmed().c_str());
    return 0;
}

const cli::Registration export_option{
    {"--export", "KIND",
     "calculate the house (--export-house FILE, else the reference house) and write into your data folder the "
     "standard's HOUSE.TSV (KIND standard), the one-line file export HOUSE.txt (values) or the house "
     "description HOUSE-Marvex.Txt (description)",
     cli::Kind::action, run_export, 30}};
const cli::Registration house_option{
    {"--export-house", "FILE", "with --export: the house data file to export (default: the reference house)",
     cli::Kind::modifier, nullptr, 31}};
const cli::Registration separator_option{
    {"--separator", "tab|bar", "with --export standard or --rating-export: the column separator (default tab)", cli::Kind::modifier,
     nullptr, 32}};
const cli::Registration variables_option{
    {"--export-variables", "", "list the export variables: number, name and format", cli::Kind::action,
     list_variables, 33}};

}  // namespace
