// Checks the resource sources of a folder and copies them (with their
// pictures) into the data folder.  Every numbered entry must be defined in
// English and in French: a number defined in one language only, a source
// that does not read, or a picture that is missing fails the build.
//     rescheck SOURCE_FOLDER OUTPUT_FOLDER
#include "rt/std_common.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "docview/resources.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: rescheck SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    std::string err;
    if (!dv::load_program_resources(argv[1], &err)) {
        std::fprintf(stderr, "rescheck: %s\n", err.c_str());
        return 1;
    }
    // Read each language again on its own for the comparison.
    dv::ResourceSet sets[2];
    for (auto& e : fs::directory_iterator(argv[1])) {
        std::string n = e.path().filename().string();
        int lang = n.ends_with(".en.txt") ? 0 : n.ends_with(".fr.txt") ? 1 : -1;
        if (lang < 0) continue;
        dv::ResourceSet one;
        std::string first;
        FILE* f = std::fopen(e.path().c_str(), "rb");
        if (!f) continue;
        char buf[4096];
        bool numbered = false;
        while (std::fgets(buf, sizeof buf, f)) {
            if (buf[0] == '#' || buf[0] == '\n' || buf[0] == '\r') continue;
            numbered = buf[0] == '@';
            break;
        }
        std::fclose(f);
        if (!numbered) continue;
        if (!dv::load_resource_file(e.path().string(), one, &err)) {
            std::fprintf(stderr, "rescheck: %s\n", err.c_str());
            return 1;
        }
        auto& all = sets[lang];
        all.strings.merge(one.strings);
        all.dialogs.merge(one.dialogs);
        all.menus.merge(one.menus);
        all.toolbars.merge(one.toolbars);
        all.accelerators.merge(one.accelerators);
        all.documents.merge(one.documents);
        all.pictures.merge(one.pictures);
        all.icons.merge(one.icons);
        all.tools.merge(one.tools);
    }
    auto diffs = dv::compare_languages(sets[0], sets[1], "English", "French");
    for (auto& d : diffs) std::fprintf(stderr, "rescheck: %s\n", d.c_str());
    if (!diffs.empty()) return 1;
    for (auto* pics : {&sets[0].pictures, &sets[0].icons, &sets[0].tools, &sets[1].pictures, &sets[1].icons, &sets[1].tools})
        for (auto& [id, file] : *pics)
            if (!fs::exists(fs::path(argv[1]) / file)) {
                std::fprintf(stderr, "rescheck: picture %u: \"%s\" is missing\n", id, file.c_str());
                return 1;
            }
    std::error_code ec;
    fs::create_directories(argv[2], ec);
    fs::copy(argv[1], argv[2], fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "rescheck: cannot copy to %s: %s\n", argv[2], ec.message().c_str());
        return 1;
    }
    return 0;
}
