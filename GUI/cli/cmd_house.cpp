// --house FILE.hse: prints a house file's components by type, its unit
// system, program mode and library paths; with --save OUT.hse writes it in
// the current layout (an older file converted).
// --new-house --save OUT.hse [--template T.htp]: writes a new house with the
// new-house dialog's defaults.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "cli/commands.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "model/model_context.h"
#include "rt/files.h"

namespace {
namespace fs = std::filesystem;

// The house document's settings on the command line: the program folder,
// the bundled weather directory and fuel library (a new house names them),
// metric units.
void set_up(const cli::Context& ctx) {
    LoadDocStrings(ctx.data, false);
    DocSettings s;
    s.programFolder = (fs::path(ctx.data) / "").string();
    s.weatherFile = (fs::path(ctx.data) / "WTH910.Dir").string();
    s.fuelCostFile = (fs::path(ctx.data) / "StdLibs" / "FuelLib.flc").string();
    set_doc_settings(s);
}

bool save_house(const cli::Context& ctx, CHouseDoc& doc) {
    std::error_code ec;
    const fs::path target = fs::absolute(ctx.value("--save"), ec);
    if (!cli::check_save_target(ctx, target.string())) return false;
    if (!doc.OnSaveDocument(target.string())) {
        std::fprintf(stderr, "ruvovar: cannot write %s: %s\n", target.c_str(), doc.GetLastError().c_str());
        return false;
    }
    std::printf("Saved %s\n", target.c_str());
    return true;
}

int show_house(cli::Context& ctx) {
    set_up(ctx);
    const std::string path = ctx.value("--house");
    CHouseDoc doc;
    if (!doc.LoadHouseFile(path)) {
        std::fprintf(stderr, "ruvovar: cannot read the house file %s: %s\n", path.c_str(), doc.GetLastError().c_str());
        return 1;
    }
    std::map<int, int> byType;
    for (int i = 0; i < doc.m_objectList.GetSize(); ++i) ++byType[doc.m_objectList.GetAt(i)->m_type];
    static const char* const units[] = {"metric", "imperial", "US"};
    std::printf("House file %s%s\n", path.c_str(), doc.m_converted ? " (converted from an older version)" : "");
    std::printf("Units: %s\n", doc.m_unitSystem >= 0 && doc.m_unitSystem <= 2 ? units[doc.m_unitSystem] : "unknown");
    std::printf("Program mode: %d (%s)\n", doc.m_programMode, doc.GetAppModeName().c_str());
    std::printf("Weather library: %s\nFuel-cost library: %s\nEconomics library: %s\n", doc.m_weatherPath.c_str(),
                doc.m_fuelCostPath.c_str(), doc.m_economicsPath.c_str());
    std::printf("Components by type:\n");
    for (const auto& [type, count] : byType) std::printf("  type %2d: %d\n", type, count);
    for (int i = 0; i < doc.m_objectList.GetSize(); ++i) {
        const CHouseObject* ob = doc.m_objectList.GetAt(i);
        std::printf("  %4d  type %2d  link %4d  %s\n", ob->m_id, ob->m_type, ob->m_linkId, ob->m_name.c_str());
    }
    if (ctx.has("--save") && !save_house(ctx, doc)) return 1;
    return 0;
}

int new_house(cli::Context& ctx) {
    set_up(ctx);
    if (!ctx.has("--save")) {
        std::fprintf(stderr, "ruvovar: --new-house needs --save OUT.hse\n");
        return 2;
    }
    NewHouseOptions o;
    o.templatePath = ctx.value("--template");
    if (!o.templatePath.empty() && !fs::is_regular_file(o.templatePath)) {
        std::fprintf(stderr, "ruvovar: the template %s is not a file\n", o.templatePath.c_str());
        return 1;
    }
    // An empty file holds no template: the default house would pass for it.
    std::error_code ec;
    if (!o.templatePath.empty() && fs::file_size(o.templatePath, ec) == 0) {
        std::fprintf(stderr, "ruvovar: the template %s is empty\n", o.templatePath.c_str());
        return 1;
    }
    CHouseDoc doc;
    if (!doc.BuildNewHouse(o)) return 1;
    return save_house(ctx, doc) ? 0 : 1;
}

const cli::Registration house_option{{"--house", "FILE.hse",
                                      "list a house file (saved in the current layout with --save OUT.hse)",
                                      cli::Kind::action, show_house, 40, false}};
const cli::Registration new_house_option{{"--new-house", "",
                                          "write a new house with the default components (--save OUT.hse, "
                                          "optionally --template T.htp)",
                                          cli::Kind::action, new_house, 41, false}};
const cli::Registration template_option{
    {"--template", "T.htp", "the house template that --new-house takes its records from", cli::Kind::modifier,
     nullptr, 42}};

}  // namespace
