// The house file and the core's house data file, through the bridge:
// --check FILE.hse prints the pre-calculation findings (newest first, as the
// dialog lists them) and exits 1 on an error; --to-hse FILE.hdf and
// --to-hdf FILE.hse convert one into the other (--save names the result,
// else it goes to the user's data folder); --calculate takes a house file
// through the same conversion.
#include "rt/std_common.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bridge/core_bridge.h"
#include "cli/commands.h"
#include "doc/doc_env.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "model/model_context.h"
#include "qor/blocks/all.h"
#include "qor/check/house_check.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/host.h"
#include "rt/paths.h"

namespace cli {
namespace fs = std::filesystem;

void set_up_house_commands(const Context& ctx) {
    LoadDocStrings(ctx.data, french());
    // The findings' texts are the program's resources.
    std::string why;
    dv::open_program_resources((fs::path(ctx.data) / "resources").string(), &why);
    DocSettings s;
    s.programFolder = (fs::path(ctx.data) / "").string();
    s.weatherFile = (fs::path(ctx.data) / "WTH910.Dir").string();
    set_doc_settings(s);
    set_house_data_folder([folder = ctx.user_data] { return folder; });
    // The command line has booted the core itself.
    house_core_bridge().Host().SetCoreBooted(true);
}

namespace {
// A core house data file: named ".hdf", or beginning with the version text
// the core's writer puts first ("9.34c").
bool looks_like_house_data_file(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".hdf") return true;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char head[4] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return n == 4 && std::isdigit(static_cast<unsigned char>(head[0])) && head[1] == '.' &&
           std::isdigit(static_cast<unsigned char>(head[2])) && std::isdigit(static_cast<unsigned char>(head[3]));
}
}  // namespace

bool read_house_file(const std::string& path, CHouseDoc& doc) {
    ModelContext c;
    c.activeDocument = &doc;
    SetModelContext(c);
    if (looks_like_house_data_file(path)) {
        say(text(40709, {path}));
        return false;
    }
    bool read = false;
    {
        // The document's own box would say the reason a second time.
        host::ScopedScript quiet;
        read = doc.LoadHouseFile(path);
    }
    if (!read) {
        say(text(40511, {path, doc.GetLastError()}));
        return false;
    }
    std::error_code ec;
    doc.SetPathName(fs::absolute(path, ec).string());
    doc.SetTitle(fs::path(path).filename().string());
    return true;
}

namespace {

std::string target_of(const Context& ctx, const std::string& source, const char* extension) {
    std::error_code ec;
    if (ctx.has("--save") && !ctx.value("--save").empty()) return fs::absolute(ctx.value("--save"), ec).string();
    return (fs::path(ctx.user_data) / (fs::path(source).stem().string() + extension)).string();
}

void print_findings(const CCoreBridge& bridge) {
    for (auto it = bridge.m_lastFindings.rbegin(); it != bridge.m_lastFindings.rend(); ++it)
        std::printf("%s\n", std::string(*it).c_str());
}

int check(Context& ctx) {
    set_up_house_commands(ctx);
    CHouseDoc doc;
    if (!read_house_file(ctx.value("--check"), doc)) return 1;
    CCoreBridge& bridge = house_core_bridge();
    int ok = bridge.CheckHouseBeforeCalculation(doc);
    print_findings(bridge);
    // The house as the calculation gets it: a value no house has (a height
    // of 1e25, infinity) is refused here as the calculation refuses it.
    std::string absurd;
    if (ok) {
        bridge.TransferHouse(doc, 1);
        if (const qor::HouseRealProblem bad = qor::house_real_problem(); !bad.field.empty()) {
            absurd = qor::house_real_message(bad);
            absurd.erase(0, absurd.find_first_not_of(' '));
            std::printf("%s\n", absurd.c_str());
            ok = 0;
        }
    }
    if (bridge.m_lastFindings.empty() && absurd.empty()) std::printf("%s\n", text(40439).c_str());
    ResetModelContext();
    return ok ? 0 : 1;
}

int to_hse(Context& ctx) {
    set_up_house_commands(ctx);
    if (!use_user_folder(ctx)) return 1;
    std::error_code ec;
    const std::string source = fs::absolute(ctx.value("--to-hse"), ec).lexically_normal().string();
    if (!fs::is_regular_file(source, ec)) {
        say(text(40512, {source}));
        return 1;
    }
    const std::string target = target_of(ctx, source, ".hse");
    if (!names_fit(ctx.has("--save") ? ctx.value("--save") : source, target) ||
        !house_data_file_named(source, ctx.value("--to-hse"), &ctx))
        return 1;
    if (!check_save_target(ctx, target)) return 1;
    const std::string why = WriteHouseFileFromCore(source, target);
    if (!why.empty()) {
        // A file the core's reader stopped in says why (empty, cut short,
        // damaged), as --calculate says it.
        const int status = qor::house_file_state().load_status;
        say(status != 0 ? unreadable_house(source, status) : text(40602, {source, why}));
        return 1;
    }
    std::printf("%s\n", text(40311, {target}).c_str());
    return 0;
}

int to_hdf(Context& ctx) {
    set_up_house_commands(ctx);
    if (!use_user_folder(ctx)) return 1;
    const std::string source = ctx.value("--to-hdf");
    const std::string target = target_of(ctx, source, ".hdf");
    if (!names_fit(ctx.has("--save") ? ctx.value("--save") : source, target)) return 1;
    // Settled before the house is read: never over the file converted.
    if (!check_save_target(ctx, target)) return 1;
    CHouseDoc doc;
    if (!read_house_file(source, doc)) return 1;
    // A multi-unit building's units are not kept by a house data file:
    // said in the run's language.
    if (doc.IsMURB()) {
        ResetModelContext();
        say(text(40602, {source, text(40887)}));
        return 1;
    }
    qor::reset_house_file_state();
    const std::string why = WriteCoreFileFromHouse(doc, target);
    ResetModelContext();
    if (!why.empty()) {
        // A save that failed names the system's reason (a full disk, a
        // failed flush or rename), the file there before kept.
        const std::string& reason = qor::house_file_state().save_reason;
        say(text(40602, {source, reason.empty() ? why : text(40885, {target, reason})}));
        return 1;
    }
    std::printf("%s\n", text(40311, {target}).c_str());
    return 0;
}

const Registration check_option{{.name = "--check", .argument = "FILE.hse", .text = 40111, .kind = Kind::action,
                                 .run = check, .order = 45, .heading = 40010, .reads = true}};
const Registration to_hse_option{{.name = "--to-hse", .argument = "FILE.hdf", .text = 40112, .kind = Kind::action,
                                  .run = to_hse, .order = 46, .heading = 40012, .reads = true}};
const Registration to_hdf_option{{.name = "--to-hdf", .argument = "FILE.hse", .text = 40113, .kind = Kind::action,
                                  .run = to_hdf, .order = 47, .heading = 40012, .reads = true}};

}  // namespace

bool house_file_is_building(const Context& ctx, const std::string& house) {
    if (looks_like_house_data_file(house)) return false;
    set_up_house_commands(ctx);
    CHouseDoc doc;
    ModelContext c;
    c.activeDocument = &doc;
    SetModelContext(c);
    bool building = false;
    {
        host::ScopedScript quiet;
        building = doc.LoadHouseFile(house) && doc.IsMURB();
    }
    ResetModelContext();
    return building;
}

std::string house_file_for_calculation(const Context& ctx, const std::string& house, const std::string& folder,
                                       bool* multiUnit) {
    set_up_house_commands(ctx);
    CHouseDoc doc;
    if (!read_house_file(house, doc)) return std::string();
    if (multiUnit) *multiUnit = doc.IsMURB();
    CCoreBridge& bridge = house_core_bridge();
    const std::string target = (fs::path(folder) / (fs::path(house).stem().string() + ".hdf")).string();
    const int st = CHouseDoc::ExportHouse(CString(target), &doc, 0);
    ResetModelContext();
    if (st == 0) {
        print_findings(bridge);
        say(text(40438, {house}));
        return std::string();
    }
    qor::name_house_copy(fs::path(target).filename().string(), fs::path(house).filename().string());
    return target;
}

}  // namespace cli
