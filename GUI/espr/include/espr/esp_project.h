// The frame of one export: the project's folder tree under the exporter's
// folder of the user's data folder (<data>/espr/user/<root>/), the
// exporter's log, the date stamp, the "ESPRC" file and the two batch files.
// The batch files are written for the user's ESP-r installation and never
// run by this program.
#pragma once
#include <functional>
#include <string>

#include "espr/esp_model.h"

namespace espr {

struct EspDate {
    int year = 2000, month = 1, day = 1;
};
// Today's local date; tests install a fixed clock (nullptr restores it).
void set_today(std::function<EspDate()> today);
EspDate today();

class EspProject {
public:
    // `esprFolder`: the exporter's folder in the user's data folder (or the
    // folder the user chose); the project tree, the shared folders and
    // "ESPRC" go under it.  `installation`: an ESP-r installation whose
    // "databases" and "climate" folders fill the shared folders (may be
    // empty).
    explicit EspProject(std::string esprFolder, std::string installation = {});
    ~EspProject();
    EspProject(const EspProject&) = delete;
    EspProject& operator=(const EspProject&) = delete;

    bool CreateProject(const std::string& title);
    void WriteModel();
    // Puts the model written (in a folder of its own) in place of the
    // project folder, whole; false with ErrorText when it cannot be.  A
    // project destroyed unfinished removes what it wrote.
    bool FinishProject();
    bool WriteRunScript();
    bool WriteViewerScript();
    // The folder the project's names are relative to (the exporter's folder).
    std::string GetCurrentFolder() const { return esprFolder_; }

    // The root name the title rule gives ("house.hse" gives "house").
    static std::string RootFromTitle(const std::string& title);
    // A root name reduced to letters, digits, "_", "." and "-", never
    // empty, "." or "..", at most 64 characters.
    static std::string SafeRootName(const std::string& root);
    static std::string MakeDateStamp(const EspDate& d);

    const std::string& ErrorText() const { return error_; }
    const std::string& CfgFolder() const { return cfgFolder_; }
    const std::string& EsprFolder() const { return esprFolder_; }
    bool LogOpen() const { return logOpen_; }

    EspModel model;

private:
    void SetHouseName(const std::string& title);
    bool SetupPaths();
    bool CreateFolders();
    bool EnsureUserFolder();
    bool EnsureProjectFolder();
    bool CreateFolder(const std::string& path);
    bool EnsureSharedFolders();
    void WriteEsprc(const std::string& folder);
    void SetError(const std::string& text);

    std::string esprFolder_, installation_, cfgFolder_, error_;
    std::string stage_, finalFolder_;  // the folder being written, the project folder
    bool logOpen_ = false;
};

}  // namespace espr
