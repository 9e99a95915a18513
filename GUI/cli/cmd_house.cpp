// --house FILE.hse: prints a house file's components by type, its unit
// system, program mode and library paths; with --save OUT.hse writes it in
// the current layout (an older file converted).
// --new-house --save OUT.hse [--template T.htp]: writes a new house with the
// new-house dialog's defaults.
#include "rt/std_common.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "docview/settings.h"
#include "model/model_context.h"
#include "rt/files.h"
#include "rt/host.h"

namespace {
namespace fs = std::filesystem;

// The house document's settings on the command line: the program folder,
// the bundled weather directory and fuel library (a new house names them),
// metric units.
void set_up(const cli::Context& ctx) {
    LoadDocStrings(ctx.data, cli::french());
    DocSettings s;
    s.programFolder = (fs::path(ctx.data) / "").string();
    s.weatherFile = (fs::path(ctx.data) / "WTH910.Dir").string();
    s.fuelCostFile = (fs::path(ctx.data) / "StdLibs" / "FuelLib.flc").string();
    set_doc_settings(s);
}

// The file of --save: a name the system takes with its temporary beside
// it, and a file that may be written (said before any work is done).
bool save_target_fits(const cli::Context& ctx) {
    std::error_code ec;
    const std::string target = fs::absolute(ctx.value("--save"), ec).string();
    return cli::names_fit(ctx.value("--save"), target) && cli::check_save_target(ctx, target);
}

bool save_house(const cli::Context& ctx, CHouseDoc& doc) {
    std::error_code ec;
    const fs::path target = fs::absolute(ctx.value("--save"), ec);
    if (!save_target_fits(ctx)) return false;
    bool saved = false;
    {
        // The document's own box would say the reason a second time.
        host::ScopedScript quiet;
        saved = doc.OnSaveDocument(target.string());
    }
    if (!saved) {
        cli::say(cli::text(40514, {target, doc.GetLastError()}));
        return false;
    }
    std::printf("%s\n", cli::text(40311, {target.string()}).c_str());
    return true;
}

int show_house(cli::Context& ctx) {
    set_up(ctx);
    // The program modes' names are the shell's texts, in the program's
    // resources.
    std::string why;
    dv::open_program_resources((fs::path(ctx.data) / "resources").string(), &why);
    const std::string path = ctx.value("--house");
    // The file to write is said to be refused before the house is listed.
    if (ctx.has("--save") && !save_target_fits(ctx)) return 1;
    CHouseDoc doc;
    bool read = false;
    {
        // The document's own box would say the reason a second time.
        host::ScopedScript quiet;
        read = doc.LoadHouseFile(path);
    }
    if (!read) {
        cli::say(cli::text(40511, {path, doc.GetLastError()}));
        return 1;
    }
    std::map<int, int> byType;
    for (int i = 0; i < doc.m_objectList.GetSize(); ++i) ++byType[doc.m_objectList.GetAt(i)->m_type];
    const std::vector<std::string> units = cli::items(40303, 4);
    const int unit = doc.m_unitSystem >= 0 && doc.m_unitSystem <= 2 ? doc.m_unitSystem : 3;
    std::printf("%s\n", cli::text(40300, {path, doc.m_converted ? cli::text(40301) : ""}).c_str());
    std::printf("%s\n", cli::text(40302, {units[std::size_t(unit)]}).c_str());
    std::printf("%s\n", cli::text(40304, {std::to_string(doc.m_programMode), doc.GetAppModeName()}).c_str());
    std::printf("%s\n%s\n%s\n", cli::text(40305, {doc.m_weatherPath}).c_str(),
                cli::text(40306, {doc.m_fuelCostPath}).c_str(), cli::text(40307, {doc.m_economicsPath}).c_str());
    std::printf("%s\n", cli::text(40308).c_str());
    for (const auto& [type, count] : byType)
        std::printf("  %s\n", cli::text(40309, {cli::number("%2.0f", type), std::to_string(count)}).c_str());
    for (int i = 0; i < doc.m_objectList.GetSize(); ++i) {
        const CHouseObject* ob = doc.m_objectList.GetAt(i);
        std::printf("  %s\n", cli::text(40310, {cli::number("%4.0f", ob->m_id), cli::number("%2.0f", ob->m_type),
                                                cli::number("%4.0f", ob->m_linkId), std::string(ob->m_name)})
                                      .c_str());
    }
    if (ctx.has("--save") && !save_house(ctx, doc)) return 1;
    return 0;
}

int new_house(cli::Context& ctx) {
    set_up(ctx);
    if (!ctx.has("--save")) {
        cli::say(cli::text(40523));
        return 2;
    }
    if (!save_target_fits(ctx)) return 1;
    std::error_code ec;
    NewHouseOptions o;
    o.templatePath = ctx.value("--template");
    if (!o.templatePath.empty() && !fs::is_regular_file(o.templatePath, ec)) {
        cli::say(cli::text(40524, {o.templatePath}));
        return 1;
    }
    // An empty file holds no template: the default house would pass for it.
    if (!o.templatePath.empty() && fs::file_size(o.templatePath, ec) == 0) {
        cli::say(cli::text(40716, {o.templatePath}));
        return 1;
    }
    if (!o.templatePath.empty() && !cli::file_is_kind(o.templatePath, filekind::Kind::houseTemplate)) return 1;
    // The new house record takes the default weather region and city of
    // the user's settings, as the desktop's does ("DEF_REGION" and
    // "DEF_CITY" of RUVOVAR.INI, 1 and 1 without them): it names a station
    // of the bundled directory, so it calculates once its envelope is in.
    const dv::ProfileFileSettings profile(rt::settings_file_path(rt::SettingsFile::profile, ctx.user_data));
    auto setting = [&profile](const char* entry) {
        long v = 1;
        if (const auto t = profile.get("RUVOVAR", entry)) cli::parse_int(*t, 1, 9999, v);
        return int(v);
    };
    set_default_weather_step([w = DefaultWeather{setting("DEF_REGION"), setting("DEF_CITY")}] { return w; });
    CHouseDoc doc;
    const bool built = doc.BuildNewHouse(o);
    reset_default_weather_step();
    if (!built) return 1;
    return save_house(ctx, doc) ? 0 : 1;
}

const cli::Registration house_option{{.name = "--house", .argument = "FILE.hse", .text = 40121,
                                      .kind = cli::Kind::action, .run = show_house, .order = 40,
                                      .needs_core = false, .heading = 40011, .reads = true}};
const cli::Registration new_house_option{{.name = "--new-house", .text = 40122, .kind = cli::Kind::action,
                                          .run = new_house, .order = 41, .needs_core = false, .heading = 40011}};
const cli::Registration template_option{{.name = "--template", .argument = "T.htp", .text = 40123, .order = 42,
                                         .with = {{"--new-house"}}, .reads = true}};

}  // namespace
