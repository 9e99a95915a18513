// --export-model [HOUSE]: exports a house as an ESP-r model into
// "<data folder>/espr/user/<root>/" and prints its cfg folder.  HOUSE is a
// house file (".hse") or a house data file brought into the object model
// through the bridge; without it, the bundled reference house.  --run then
// starts the configured simulator in the cfg folder (--bps PATH names it,
// --time-limit SECONDS bounds it) and prints its status and where its
// results are.
#include "rt/std_common.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bridge/core_bridge.h"
#include "cli/commands.h"
#include "doc/doc_env.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "docview/settings.h"
#include "espr/esp_export.h"
#include "espr/esp_house_doc.h"
#include "espr/esp_message_log.h"
#include "espr/esp_model_check.h"
#include "model/model_context.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "rt/host.h"
#include "rt/paths.h"

namespace cli {
namespace {
namespace fs = std::filesystem;

// The exporter's findings (the pre-check dialog of the desktop) printed.
class PrintedFindings : public espr::IPrecheckDialog {
public:
    std::string caption = "Pre-check";
    std::string GetCaption() const override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }
    void AddMessage(const std::string& message, bool upgrade) override {
        say(upgrade ? cli::text(40421, {message}) : message);
    }
};

void set_up(const Context& ctx) {
    static PrintedFindings findings;
    espr::set_precheck_dialog([] { return static_cast<espr::IPrecheckDialog*>(&findings); });
    LoadDocStrings(ctx.data, french());
    std::string why;
    dv::open_program_resources((fs::path(ctx.data) / "resources").string(), &why);
    DocSettings s;
    s.programFolder = (fs::path(ctx.data) / "").string();
    s.weatherFile = (fs::path(ctx.data) / "WTH910.Dir").string();
    set_doc_settings(s);
    set_house_data_folder([folder = ctx.user_data] { return folder; });
    house_core_bridge().Host().SetCoreBooted(true);
    espr::EsprShell shell;
    shell.ProgramFolder = [folder = ctx.data] { return folder; };
    shell.DataFolder = [folder = ctx.user_data] { return folder; };
    shell.HasMenuOptions = [] { return true; };
    espr::set_shell(std::move(shell));
}

// The house brought into the document: a house file read as it stands, a
// house data file read by the core and imported into the object model.
bool load_house(const std::string& path, CHouseDoc& doc) {
    std::error_code ec;
    const std::string source = fs::absolute(path, ec).lexically_normal().string();
    if (!fs::is_regular_file(source, ec)) {
        say(text(40599, {source}));
        return false;
    }
    std::string ext = fs::path(source).extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".hdf") {
        qor::FILNAM.HFILE1 = rt::to_stored_path(source);
        rt::int32 st = 0;
        qor::HSEHND(2, st);
        if (st != 1) {
            say(unreadable_house(source, qor::house_file_state().load_status));
            return false;
        }
        doc.SetTitle(fs::path(source).stem().string() + ".hse");
        doc.ImportHouseFromCore(0);
        return true;
    }
    bool read = false;
    {
        // The document's own box would say the reason a second time.
        host::ScopedScript quiet;
        read = doc.LoadHouseFile(source);
    }
    if (!read) {
        say(text(40511, {source, doc.GetLastError()}));
        return false;
    }
    doc.SetPathName(source);
    doc.SetTitle(fs::path(source).filename().string());
    return true;
}

// What an export that fails leaves: the folders and files it made under
// espr/ of the user's data folder (the project folder, and the shared
// folders of a first export) are removed; what was there before stays.
class MadeUnder {
public:
    explicit MadeUnder(const fs::path& root) : root_(root) {
        std::error_code ec;
        had_root_ = fs::exists(root_, ec);
        if (had_root_)
            for (const fs::path& p : entries()) before_.push_back(p);
    }
    void remove_made() const {
        std::error_code ec;
        if (!had_root_) {
            fs::remove_all(root_, ec);
            return;
        }
        for (const fs::path& p : entries())
            if (std::find(before_.begin(), before_.end(), p) == before_.end()) fs::remove_all(p, ec);
    }

private:
    // The root's entries and those of its folders (espr/user/<project>).
    std::vector<fs::path> entries() const {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(root_, ec)) {
            out.push_back(e.path());
            if (e.is_directory(ec) && !e.is_symlink(ec))
                for (const auto& f : fs::directory_iterator(e.path(), ec)) out.push_back(f.path());
        }
        return out;
    }
    fs::path root_;
    bool had_root_ = false;
    std::vector<fs::path> before_;
};

int export_model(Context& ctx) {
    set_up(ctx);
    if (!use_user_folder(ctx)) return 1;
    std::string why;
    if (ctx.has("--bps") && !espr::UseSimulatorOption(ctx.value("--bps"), &why)) {
        say(text(40600, {ctx.value("--bps"), why}));
        return 2;
    }
    if (ctx.has("--time-limit") && !espr::UseTimeLimitOption(ctx.value("--time-limit"), &why)) {
        say(text(40601, {why}));
        return 2;
    }
    if (ctx.has("--espr-installation")) {
        // The installation whose databases and weather files the exported
        // models name; they are copied into the user's espr/ folder.
        const std::string dir = ctx.value("--espr-installation");
        std::error_code ec;
        if (dir.empty() || !fs::is_directory(fs::path(dir) / "databases", ec)) {
            say(text(40714, {dir}));
            return 2;
        }
        const std::string installation = fs::absolute(dir, ec).lexically_normal().string();
        dv::settings().set(espr::kSettingsKey, "Installation", installation);
        // Without --bps the simulator run is the installation's own.
        if (ctx.has("--run") && !ctx.has("--bps")) {
            const std::string bps = espr::SimulatorOfInstallation(installation);
            if (!espr::UseSimulatorOption(bps, &why)) {
                say(text(40861, {dir, bps, why}));
                return 2;
            }
        }
    }
    // A run with no simulator to start says how to name one, before the
    // house is exported.
    if (ctx.has("--run") && espr::LoadSettings().simulator.empty()) {
        say(text(40886));
        return 2;
    }
    std::string house = ctx.value("--export-model");
    if (house.empty()) {
        house = (fs::path(ctx.data) / "Reference.hse").string();
        std::error_code ec;
        if (!fs::is_regular_file(house, ec)) house = (fs::path(ctx.data) / "Reference.hdf").string();
    }
    CHouseDoc doc;
    ModelContext c;
    c.activeDocument = &doc;
    SetModelContext(c);
    int code = 0;
    if (!load_house(house, doc)) {
        code = 1;
    } else {
        espr::EspHouseDocument d(doc, []() -> CCoreBridge& { return house_core_bridge(); });
        std::string cfg;
        const MadeUnder made(fs::path(ctx.user_data) / "espr");
        if (!espr::EspExportModel(d, &cfg)) {
            made.remove_made();
            say(text(40420));
            code = 1;
        } else {
            std::printf("%s\n", cfg.c_str());
            if (ctx.has("--run")) {
                const bool ok = espr::EspRunSimulation(static_cast<espr::IEspHouseDoc&>(d));
                const espr::EspRunRecord& r = espr::LastRunRecord();
                std::printf("%s\n", text(ok ? 40411 : 40412).c_str());
                if (ok) std::printf("%s\n", text(40413, {r.resultsFile}).c_str());
                // A message the run has shown (printed by the message box)
                // is not printed again.
                else if (!r.message.empty() && !r.shown) say(r.message);
                code = ok ? 0 : 1;
            }
        }
    }
    ResetModelContext();
    return code;
}

const Registration export_model_option{{.name = "--export-model", .argument = "[HOUSE]", .text = 40148,
                                        .kind = Kind::action, .run = export_model, .order = 120,
                                        .heading = 40018, .reads = true}};
const Registration run_option{{.name = "--run", .text = 40149, .with = {{"--export-model"}}}};
const Registration bps_option{
    {.name = "--bps", .argument = "PATH", .text = 40150, .with = {{"--export-model"}}, .needs = "--run"}};
const Registration installation_option{
    {.name = "--espr-installation", .argument = "DIR", .text = 40158, .with = {{"--export-model"}}}};
const Registration time_limit_option{
    {.name = "--time-limit", .argument = "SECONDS", .text = 40151, .with = {{"--export-model"}}, .needs = "--run"}};

}  // namespace
}  // namespace cli
