// The application object: the user's settings held in members (those the
// areas below the shell read are declared in its base, CApplication) and
// kept in the profile "RUVOVAR.INI" of the user's data folder, unit
// conversion over the model's one factor table, the foundation
// configuration look-ups and the ';'-separated resource lists.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/application.h"
#include "controls/foundation_config.h"
#include "docview/app.h"

class CCustomOccManager;

namespace app {

class CMainFrame;

class CRuvovarApp : public CApplication {
public:
    CRuvovarApp();
    ~CRuvovarApp() override;

    // ---- start-up and end
    // What the command line asks: the files to open and whether the splash
    // may show.  Set before InitInstance.
    struct StartOptions {
        std::vector<std::string> files;
        bool splash = true;
        // A language chosen at the start (0 English, 1 French) over the
        // settings' one; -1 keeps the settings'.
        int language = -1;
    };
    StartOptions m_startOptions;
    // The settings' language while the run's is the one the start chose
    // (it applies to that run only: the settings keep theirs unless the
    // user picks another in Preferences); -1 when the run's language is
    // the setting; kNoSavedLanguage while no language is saved (the run
    // takes the environment's, and none is written).
    static constexpr int kNoSavedLanguage = -2;
    int m_nSettingsLanguage = -1;
    // Settings, language, the ten document types, the main frame, the
    // files of the command line, the core's boot in mode 0.  False when
    // the main frame cannot be made or a file cannot be opened.
    bool InitInstance() override;
    // Writes every setting; a failed write is reported.
    int ExitInstance() override;
    // Input goes to the splash window's hook first; nothing is consumed.
    bool PreTranslateMessage(dv::MSG* msg) override;
    CMainFrame* GetMainFrame() const;
    dv::CMDIFrameWnd* MainWindow() const override;
    long FreeClientHeight() const override;

    // Opens a file by its extension: "DIR" a weather directory, "HSE" a
    // house (booting the core in its mode), anything else by its type.
    dv::CDocument* OpenDocumentFile(const std::string& path) override;
    // Only house files (".HSE" or ".hse") enter the recent-file list.
    bool AddToRecentFileList(const std::string& path);
    std::vector<std::string> m_recentFiles;

    // Boots the core once (a failed boot is tried again at the next call)
    // and sets its program-mode words for a document mode 0-6.
    void BootCore(int mode) override;
    // The core's boot through the bridge: the program path in, the status
    // out (0 failure).  Replaceable in tests; the default boots the core
    // on the program and data folders.
    std::function<int(const std::string& programPath)> m_bootStep;
    // The core's read of the weather directory named in FILNAM (WTHAND
    // operation 11); replaceable in tests.
    std::function<void()> m_weatherDirectoryStep;
    // The name of a document mode (string 10045-10049, 7700; 0 none).
    static unsigned ModeNameId(int mode);
    // True when the marker file "menuopt.esp" opens in the program folder.
    bool HasMenuOptions() const override;
    // Whether any open document has exactly this path.
    bool IsDocumentOpen(const std::string& path) override;
    // The files no other file's save may replace: those of the open
    // documents and the libraries in force.
    std::vector<std::string> FilesInUse();
    // Opens a weather-directory file as a weather library document.
    dv::CDocument* OpenWeatherDirectory(const std::string& path);
    // Gives the core the weather directory of m_strWeatherFile (only a
    // ".DIR" file).
    void TransferWeatherDirectoryToCore();
    // Check mark of the report-units submenu of the Reports menu.
    void UpdateReportUnitsMenu();
    // Adds the full path of every file of the folder and its sub-folders
    // matching the pattern; the current folder is never changed.
    void FindFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& out) const;
    // Runs the about box / tip of the day (application commands).
    void OnAppAbout();
    void OnHelpTip();

    // ---- profile values other parts keep in "RUVOVAR.INI"
    std::string GetProfileString(const std::string& section, const std::string& key, const std::string& def) const;
    int GetProfileInt(const std::string& section, const std::string& key, int def) const override;
    // Writes one value (the file rewritten through a temporary); false
    // when the file could not be written.
    bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value);
    bool WriteProfileInt(const std::string& section, const std::string& key, int value) override;

    // Page-setup margins in thousandths of an inch: left, top, right, bottom.
    int m_rectPageMargins[4] = {1000, 1500, 1000, 1500};
    int m_bRangeWarning = 0;

    // ---- folders
    // The bundled data (read only) and the user's data folder; both are
    // held with a trailing separator.
    void SetFolders(const std::string& programFolder, const std::string& dataFolder);
    // The profile: "RUVOVAR.INI" in the data folder.
    std::string ProfilePath() const;

    // ---- unit conversion (unit systems 0 metric, 1 imperial, 2 US)
    // The direction of a pair of unit systems, 0-5; kNoDirection when the
    // two are equal or a code is not 0-2.
    static constexpr int kNoDirection = -1;
    int GetConversionDirection(int from, int to) const;
    // The factor of a quantity (0-19) and a direction (0-5); 1 outside the
    // table, so a value is never lost to a bad code.
    double UnitFactor(std::int16_t quantity, std::int16_t direction) const;
    float ConvertUnit(std::int16_t quantity, std::int16_t direction, float value) const;
    // ConvertUnit of the value, truncated toward zero.
    int ConvertUnitInt(std::int16_t quantity, std::int16_t direction, int value) const;

    // ---- foundation configurations
    const CFoundationConfig& FindFoundationConfig(int index) const { return app::FindFoundationConfig(index); }
    const CFoundationConfig& FindFoundationConfigByCode(const std::string& code, int subtype) const {
        return app::FindFoundationConfigByCode(code, subtype);
    }
    void ListFoundationConfigs(const std::string& code, int a, int b, std::vector<int>& out) const {
        app::ListFoundationConfigs(code, a, b, out);
    }

    // ---- resource lists: string resources whose parts are separated by ';'
    // The display text whose key part equals `key` (the last equal key
    // wins; the first text when none is equal; empty when the texts have
    // no part at that position).
    std::string GetListTextByKey(unsigned textsId, unsigned keysId, const std::string& key) const;
    std::string GetListText(unsigned textsId, unsigned keysId, int key) const override;
    // The part at `index` (0-based); empty when there is none.
    std::string GetStringPart(unsigned id, int index) const;

    // ---- language
    // Makes the resources of m_nLanguage the ones in force (the framework's
    // resource bundles stand for the two language libraries), sets the help
    // file and tells the core (IODFLT(6)); when the core has booted, its
    // language file is rewritten (PREFER) and the configuration re-read
    // (CONFIG 1).  A change of language first offers the modified documents
    // for saving and closes all documents; the same language again closes
    // nothing.  Another language value changes nothing.
    void LoadLanguageDll();
    // The library name and help file of a language: "QORENG.DLL" and
    // "RUVOVAR.hlp", "QORFRN.DLL" and "RUVOVARf.hlp".
    static const char* LanguageLibraryName(int language);
    std::string m_strLanguageDll;  // the library in force; empty before the first load
    std::string m_strHelpFilePath;
    int m_bCoreBooted = 0;
    // The context-help set-up: the help path handed to the outside help
    // library, which here is only recorded.
    int m_nHelpSetups = 0;
    std::string m_strHelpSetupPath;
    // The core's steps (PREFER, CONFIG with an operation), replaceable in tests.
    std::function<void()> m_preferStep;
    std::function<void(int op)> m_configStep;

    // ---- settings
    // Reads every key of the profile into the members (defaults for what is
    // missing) and sets the core's report-units word IODFLT(4).
    void LoadSettings();
    // Writes back the keys this program changed since it read them (and
    // those the file lacks), into the file as it is now, under the file's
    // lock: what another program (a second desktop) saved meanwhile under
    // other keys is kept.  The file is written once through a temporary
    // file; false (with the reason in m_strSettingsError) when it could not
    // be written, the old file then left as it was.
    bool SaveSettings();
    std::string m_strSettingsError;

    // Opens a library with the given command (29830, 29789, 12000, 29829,
    // 29828): an open one is only activated; a file that cannot be opened
    // offers a file dialog.
    void OpenLibrary(unsigned command);

protected:
    // Offers the modified documents for saving, then closes all documents
    // (the program goes on).
    virtual void CloseDocumentsForLanguage();

private:
    // The value of each key of the settings as this program read it (the
    // file's text, or the member's value for a key the file lacked) or
    // last wrote it, by lower-cased section and key: a key whose member
    // still gives it is not this program's change.
    std::map<std::pair<std::string, std::string>, std::string> m_settingsAsRead;
    // Gives every key of the settings with the value its member holds.
    void PutSettings(const std::function<void(const std::string& section, const std::string& key,
                                              const std::string& value)>& put) const;

    void RegisterCommands();
    void CreateDocumentTypes();
    std::unique_ptr<CMainFrame> m_mainFrame;
    // The report views' control container, installed by the start-up for
    // the whole run: their browsers draw no 3-D border and show their own
    // context menu.
    std::unique_ptr<CCustomOccManager> m_occManager;
};

// The application object in force (nullptr when none).
CRuvovarApp* theApp();

// What the start-up does with a house data file (".hdf") named on the
// command line, once the core is booted: the frame commands install the
// import of older house files; the default refuses the file with a
// message.  False: the program does not start.
using HouseDataFileStep = std::function<bool(CRuvovarApp&, const std::string& path)>;
void set_house_data_file_step(HouseDataFileStep step);
void reset_house_data_file_step();

}  // namespace app
