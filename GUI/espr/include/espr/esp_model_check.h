// A structural check of an exported model as written on disk: the
// configuration file's first line, every file it names, and for each zone
// the agreement of its geometry, constructions and connections files, with
// the geometry check of the zones' surfaces.
#pragma once
#include <string>
#include <vector>

namespace espr {

struct EspWrittenModelCheck {
    // Problems of the model itself (a file it names that is missing, zones
    // whose files disagree, a surface outside its zone's vertices ...).
    std::vector<std::string> problems;
    // Shared files the configuration names (standard databases, climate
    // file) that are not there: the simulator's installation supplies them.
    std::vector<std::string> missingShared;
    int zones = 0;
    std::vector<int> surfaces;  // per zone, from its geometry file
    bool ok() const { return problems.empty(); }
};

// Checks the model whose configuration file is `cfgPath`; the files it
// names are taken relative to the configuration file's folder.
EspWrittenModelCheck CheckWrittenModel(const std::string& cfgPath);

// The files the configuration file names (model files and shared files),
// as written (relative to the cfg folder).
std::vector<std::string> NamedModelFiles(const std::string& cfgPath, bool shared);

}  // namespace espr
