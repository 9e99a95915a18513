#include "rt/std_common.h"

#include "espr/esp_export.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "docview/resources.h"
#include "docview/settings.h"
#include "espr/esp_files.h"
#include "espr/esp_location_database.h"
#include "espr/esp_message_log.h"
#include "espr/esp_model_check.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/launch.h"

namespace espr {

namespace fs = std::filesystem;

// ---- texts ---------------------------------------------------------------

std::string EsprText(unsigned id) {
    bool found = false;
    std::string s = dv::load_string(id, &found);
    if (found && !s.empty()) return s;
    static const std::map<unsigned, const char*> kEnglish = {
        {33000, "Error: the heating capacity is below 1 W"},
        {33001, "Error: the foundation perimeter does not match the foundation's length and width"},
        {33003, "Error: a rectangular house cannot have three exterior walls"},
        {33005, "Error: the location is not known to the exporter, or the plan has too few exterior walls"},
        {33007, "Error: a ceiling's length is below 0.01 m"},
        {33008, "Error: a ceiling's width is below 0.01 m"},
        {33009, "Error: a ceiling value is below 0.01"},
        {33012, "Error: a floor's RSI is below 0.01"},
        {33100, "Warning: the house is rectangular but its foundation has another plan"},
        {33105, "Warning: the foundation's plan differs from the house's plan shape 8"},
    };
    auto it = kEnglish.find(id);
    return it == kEnglish.end() ? std::string() : it->second;
}

// ---- services ------------------------------------------------------------

void ShowExportMessage(const std::string& text) {
    host::message_box(text, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
}

namespace {
EsprShell& shell() {
    static EsprShell s;
    return s;
}
TranslatorFactory& factory() {
    static TranslatorFactory f;
    return f;
}
std::string& simulator_override() {
    static std::string s;
    return s;
}
double& time_limit_override() {
    static double t = 0;
    return t;
}
std::string with_slash(std::string s) {
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}
void box(const std::string& text) { ShowExportMessage(text); }
}  // namespace

void set_shell(EsprShell s) { shell() = std::move(s); }
void set_translator_factory(TranslatorFactory f) { factory() = std::move(f); }
void set_simulator_override(const std::string& path) { simulator_override() = path; }

bool UseSimulatorOption(const std::string& given, std::string* why) {
    // A relative path is taken from the current folder, as every other path
    // argument of the command (the export later works from other folders).
    std::error_code ec;
    std::string path = given;
    if (!given.empty() && fs::path(given).is_relative()) {
        const fs::path whole = fs::absolute(given, ec);
        if (!ec) path = whole.lexically_normal().string();
    }
    const std::string problem = rt::program_problem(path);
    if (!problem.empty()) {
        if (why) *why = problem;
        return false;
    }
    simulator_override() = path;
    return true;
}

void reset_export_services() {
    shell() = EsprShell{};
    factory() = nullptr;
    simulator_override().clear();
    time_limit_override() = 0;
    reset_run_record();
}

bool UseTimeLimitOption(const std::string& text, std::string* why) {
    char* end = nullptr;
    const double t = std::strtod(text.c_str(), &end);
    if (text.empty() || end == text.c_str() || *end != '\0' || !(t > 0) || t > 7 * 24 * 3600) {
        if (why) *why = EsprText(33274, {text});
        return false;
    }
    time_limit_override() = t;
    return true;
}

std::string ProgramFolder() { return shell().ProgramFolder ? with_slash(shell().ProgramFolder()) : std::string(); }

std::string DataFolder() {
    if (shell().DataFolder) return with_slash(shell().DataFolder());
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return with_slash(x) + "ruvovar/";
    if (const char* h = std::getenv("HOME"); h && *h == '/') return with_slash(h) + ".local/share/ruvovar/";
    return {};
}

bool HasMenuOptions() {
    if (shell().HasMenuOptions) return shell().HasMenuOptions();
    const std::string folder = ProgramFolder();
    if (folder.empty()) return false;
    std::ifstream in(folder + "menuopt.esp");
    return static_cast<bool>(in);
}

EsprSettings LoadSettings() {
    EsprSettings s;
    const dv::SettingsStore& st = dv::settings();
    if (auto v = st.get(kSettingsKey, "Simulator")) s.simulator = *v;
    if (auto v = st.get(kSettingsKey, "Viewer")) s.viewer = *v;
    if (auto v = st.get(kSettingsKey, "Installation")) s.installation = *v;
    if (auto v = st.get(kSettingsKey, "TimeLimit")) {
        char* end = nullptr;
        const double t = std::strtod(v->c_str(), &end);
        if (end != v->c_str() && *end == '\0' && t > 0 && t <= 7 * 24 * 3600) s.time_limit = t;
    }
    if (!simulator_override().empty()) s.simulator = simulator_override();
    if (time_limit_override() > 0) s.time_limit = time_limit_override();
    if (s.installation.empty()) s.installation = InstallationOfSimulator(s.simulator);
    return s;
}

std::string InstallationOfSimulator(const std::string& simulator) {
    // An installation keeps its simulator in <installation>/bin; a link to
    // the simulator elsewhere leads to the installation it points into.
    if (simulator.empty()) return {};
    std::error_code ec;
    for (fs::path bps : {fs::path(simulator), fs::canonical(simulator, ec)}) {
        if (bps.empty()) continue;
        const fs::path bin = fs::absolute(bps, ec).lexically_normal().parent_path();
        if (bin.filename() != "bin") continue;
        const fs::path root = bin.parent_path();
        if (fs::is_directory(root / "databases", ec)) return root.string();
    }
    return {};
}

std::string SimulatorOfInstallation(const std::string& installation) {
    return installation.empty() ? std::string() : (fs::path(installation) / "bin" / "bps").string();
}

std::string InstallationFault(const std::string& folder) {
    std::error_code ec;
    if (folder.empty() || !fs::path(folder).is_absolute()) return EsprText(33300, {folder});
    if (!fs::is_directory(folder, ec)) return EsprText(33301, {folder});
    const std::string bps = SimulatorOfInstallation(folder);
    if (!fs::is_regular_file(bps, ec) || ::access(bps.c_str(), X_OK) != 0) return EsprText(33302, {folder, bps});
    const std::string databases = (fs::path(folder) / "databases").string();
    if (!fs::is_directory(databases, ec)) return EsprText(33303, {folder, databases});
    return {};
}

std::string SaveInstallation(const std::string& folder) {
    if (std::string why = InstallationFault(folder); !why.empty()) return why;
    dv::SettingsStore& st = dv::settings();
    if (!st.set(kSettingsKey, "Installation", folder) || !st.set(kSettingsKey, "Simulator", SimulatorOfInstallation(folder)))
        return EsprText(33304, {});
    return {};
}

// ---- translator ----------------------------------------------------------


bool EspHouseTranslator::CheckModel(IEspHouseDoc&, EspProject& project) {
    EspModel& m = project.model;
    int errors = 0, warnings = 0;
    auto error = [&](unsigned id) {
        ++errors;
        EspMessageLog::Add(EsprText(id));
    };
    auto warning = [&](unsigned id) {
        ++warnings;
        EspMessageLog::Add(EsprText(id));
    };
    EspMessageLog::SetCode(0);

    const int type = m.Hvac.PrimarySystemType;
    if (((type == 1 || type == 2 || type == 12) && m.Hvac.HeatingCapacity < 1.0f) ||
        (type == 3 && m.Hvac.BaseboardCapacity < 1.0f))
        error(IDS_ESP_CAPACITY);

    if (!m.SetLocation(CityName, RegionName)) error(IDS_ESP_LOCATION);

    const int shape = m.Constructions.PlanShape;
    const int walls = m.Constructions.ExteriorWallCount;
    const EspGeometry& g = m.Geometry;
    if (shape == 1) {
        if (g.PlanLayout > 1) warning(IDS_ESP_PLAN_LAYOUT);
        if (walls == 1) {
            const double diff = 2.0 * (g.FoundationLength + g.FoundationWidth) - g.FoundationPerimeter;
            if (std::trunc(diff) != 0) error(IDS_ESP_PERIMETER);
        } else if (walls == 3 && WallRecordStoreys(m.Constructions.iStoreyCode, 1) != 3) {
            // Three records are the three storeys of a three-storey house,
            // or the two storeys and the half storey above them.
            error(IDS_ESP_THREE_WALLS);
        }
    } else if (shape == 8) {
        if (g.PlanLayout != 8) warning(IDS_ESP_SHAPE8_LAYOUT);
    } else if (shape > 8) {
        if (walls < 5) error(IDS_ESP_LOCATION);
    }

    for (const EspSurfaceNode* c = m.Constructions.Ceilings; c; c = c->next) {
        if (c->length < 0.01f) error(IDS_ESP_CEILING_LENGTH);
        if (c->width < 0.01f) error(IDS_ESP_CEILING_WIDTH);
        // A ceiling under a roof of its own slope may stand on no heel (a
        // heel height of 0 is an ordinary value): only a ceiling with
        // neither gives no roof.
        if (c->extraValue < 0.01f && !(c->roofSlope >= 0.01f)) error(IDS_ESP_CEILING_VALUE);
    }
    for (const EspSurfaceNode* list : {m.Constructions.Floors, m.Constructions.FloorsBeside})
        for (const EspSurfaceNode* f = list; f; f = f->next)
            if (f->rsi < 0.01f) error(IDS_ESP_FLOOR_RSI);

    if (errors + warnings > 0) EspMessageLog::Show();
    EspMessageLog::Clear();
    return errors == 0;
}

// ---- the export ----------------------------------------------------------

namespace {

std::unique_ptr<EspHouseTranslator> make_translator() {
    if (factory()) {
        if (auto t = factory()()) return t;
    }
    return std::make_unique<EspHouseTranslator>();
}

std::string espr_folder() {
    const std::string data = DataFolder();
    return data.empty() ? std::string() : data + "espr/";
}

// The location table is read once per process from the program folder.
bool ensure_locations() {
    EspLocationDatabase& db = EspLocationDatabase::Instance();
    if (db.Loaded()) return true;
    std::string error = EsprText(33261, {});
    if (!ProgramFolder().empty() && db.Load(ProgramFolder() + "espr/locations.txt", &error)) return true;
    box(EsprText(33260, {error}));
    return false;
}

enum class Road { failed, stopped, written };

// With an installation to take it from, the weather file is the station's
// own place's when the installation has it, else the one of the
// installation's climate list whose climate is closest to the house's
// station (the file the location table names for a place ESP-r has no file
// of may stand for another climate, or not be installed at all); for a
// model that cools, closest in summer too.
void choose_climate_file(const EspHouseTranslator& translator, EspProject& project, const EsprSettings& settings) {
    if (settings.installation.empty() || !translator.StationTemperatures) return;
    const std::string folder = (fs::path(settings.installation) / "climate").string();
    const EspLocationDatabase& db = EspLocationDatabase::Instance();
    const std::string own = db.cityIndex < EspLocationDatabase::kCities ? EsprOwnClimateFile(EspLocationDatabase::Key(db.cityIndex)) : "";
    std::error_code ec;
    if (!own.empty() && fs::is_regular_file(fs::path(folder) / own, ec)) {
        project.model.SetClimateFile(own);
        EspLog("Weather file: %s, the station's own place's\n", own.c_str());
        return;
    }
    const std::vector<EsprClimate> files = ReadClimateList(folder + "/climatelist", folder);
    const std::array<double, 12>& t = *translator.StationTemperatures;
    // The station's place: the location table's row (degrees west but for
    // the New Zealand rows, which hold degrees east).
    std::string best;
    StandInRule rule = StandInRule::kByClimate;
    double km = 0;
    const bool summer = translator.CoolingFlag;
    if (db.cityIndex < EspLocationDatabase::kCities) {
        const double west = db.Longitude();
        const bool nz = db.cityIndex >= EspLocationDatabase::kCanadian && db.Latitude() < 0;
        best = ClosestClimateFileNear(t, db.Latitude(), nz ? west : -west, files, &rule, &km, summer);
    } else {
        best = ClosestClimateFile(t, files, summer);
    }
    if (best.empty()) return;
    project.model.SetClimateFile(best);
    const double dd = MonthlyDegreeDays(t);
    double fileDd = dd;
    for (const EsprClimate& f : files)
        if (f.file == best) fileDd = MonthlyDegreeDays(f.monthlyMean);
    const bool nearby = rule == StandInRule::kNearby;
    if (nearby)
        EspLog("Weather file: %s, of the installation's climate list the nearest file within %.0f km of the house's "
               "station (%.0f km) whose heating degree-days are within %.0f %% of the station's (%.0f degree-days "
               "below 18 C) and its coldest month within %.0f K\n",
               best.c_str(), kNearbyKm, km, 100 * kNearbyDegreeDayBand, dd, kNearbyColdestMonthK);
    else
        EspLog("Weather file: %s, of the installation's climate list the closest in place, heating degree-days and "
               "coldest month to the house's station (%.0f degree-days below 18 C, coldest month %.1f C)\n",
               best.c_str(), dd, *std::min_element(t.begin(), t.end()));
    // The user is told which weather stands in, why, and how far its
    // heating season is from the station's.
    char diff[32];
    std::snprintf(diff, sizeof diff, "%+.0f", dd > 0 ? 100.0 * (fileDd - dd) / dd : 0.0);
    const std::string fileDays = std::to_string(static_cast<long>(std::lround(fileDd)));
    const std::string stationDays = std::to_string(static_cast<long>(std::lround(dd)));
    if (nearby)
        EsprPost(33290, {best, translator.CityName, std::to_string(static_cast<long>(std::lround(km))),
                         std::to_string(static_cast<long>(std::lround(kNearbyKm))),
                         std::to_string(static_cast<long>(std::lround(100 * kNearbyDegreeDayBand))), fileDays,
                         stationDays, diff, std::to_string(static_cast<long>(std::lround(kNearbyColdestMonthK)))});
    else
        EsprPost(33280, {best, translator.CityName, fileDays, stationDays, diff});
    if (summer) {
        // The summer it is cooled on.
        double fileWarmest = *std::max_element(t.begin(), t.end());
        for (const EsprClimate& f : files)
            if (f.file == best) fileWarmest = *std::max_element(f.monthlyMean.begin(), f.monthlyMean.end());
        const double warmest = *std::max_element(t.begin(), t.end());
        EspLog("Weather file: %s, the house cools: its warmest month %.1f C against the station's %.1f C\n",
               best.c_str(), fileWarmest, warmest);
        EsprPost(33291, {best, translator.CityName, EsprNumber("%.1f", fileWarmest), EsprNumber("%.1f", warmest),
                         EsprNumber("%.1f", kNearbyWarmestMonthK)});
    }
}

// The shared road of both operations up to the written model: project,
// translation, check, zones, files.  `view` selects the viewer's messages.
void copy_input_xml(const EspProject& project);

Road export_model(IEspHouseDoc& doc, EspProject& project, const EsprSettings& settings, bool view) {
    EspLocationDatabase::Instance().ResetSelection();
    // Nothing is ever written into the program folder.
    const std::string program = ProgramFolder();
    if (!program.empty() && !project.EsprFolder().empty() && rt::path_inside(project.EsprFolder(), program)) {
        box(EsprText(33260, {EsprText(33262, {project.EsprFolder()})}));
        return Road::failed;
    }
    auto translator = make_translator();
    doc.CommitEdits();
    if (!project.CreateProject(doc.GetTitle())) {
        box(EsprText(33260, {project.ErrorText()}));
        return Road::failed;
    }
    if (!translator->TranslateHouse(doc, project)) {
        // The steps' own findings are in the message log; the failure itself
        // is said in both operations, so a run that did not happen is never
        // taken for one that did.
        box(EsprText(view ? 33263 : 33264, {}));
        EspMessageLog::Show();
        EspMessageLog::Clear();
        return Road::stopped;
    }
    // The soil class is known only once the house step has run: the
    // basement gets the conductivity of this export's class.
    EspLocationDatabase& db = EspLocationDatabase::Instance();
    if (db.cityIndex < EspLocationDatabase::kCities)
        project.model.Basement.SoilConductivity = db.SoilConductivity();
    translator->SetSimulationParameters(project);
    translator->PlaceWindowOpenings(project);
    if (!translator->CheckModel(doc, project)) return Road::stopped;
    choose_climate_file(*translator, project, settings);
    // The foundations lose heat to the ground the house's calculation took
    // (its station's deep ground temperature and wave, its soil class and
    // water table), not the location table's estimates.
    if (const auto& g = translator->HouseGround)
        project.model.Basement.SetSoil(g->mean, g->amplitude, g->phaseLag, g->conductivity, g->waterTable);
    translator->AssembleZones(project);
    project.WriteModel();
    // One file not written (a full disk, a folder that refuses it) and the
    // model is not put in place: the one there before stays as it was.
    if (const std::string failed = EspFirstFailedWrite(); !failed.empty()) {
        box(EsprText(33260, {EsprText(33284, {failed})}));
        return Road::failed;
    }
    // The written files read back and checked against the house.  A file
    // that does not read (its open or a read failing) fails the export with
    // the file and the reason: the check has no verdict on what it could
    // not read, and an unchecked model is not put in place.
    const EspWrittenModelCheck held =
        CheckWrittenModel(project.CfgFolder() + project.model.CfgFileName, translator->HouseFacts(project));
    if (!held.unread.empty()) {
        box(EsprText(33260, {EsprText(33287, {EspModelPath(held.unread), rt::reason_text(held.unreadError)})}));
        return Road::failed;
    }
    // Every file the configuration names must be there: a component whose
    // writer failed would otherwise leave the simulator a model it cannot
    // read.
    if (!held.missing.empty()) {
        std::string missing;
        for (const std::string& f : held.missing) missing += (missing.empty() ? "" : ", ") + f;
        box(EsprText(33265, {missing, EspModelPath(project.CfgFolder())}));
        return Road::stopped;
    }
    // What the model lacks of the house reaches the user with the model's
    // other findings.
    for (const std::string& problem : held.houseProblems) EsprPost(33282, {problem});
    // The model written, with the files every caller adds to its cfg
    // folder, takes the project folder's place whole.
    copy_input_xml(project);
    project.WriteRunScript();
    // (Nor one of the files added to it.)
    const std::string failed = EspFirstFailedWrite();
    if (!failed.empty()) {
        box(EsprText(33260, {EsprText(33284, {failed})}));
        return Road::failed;
    }
    if (!project.FinishProject()) {
        box(EsprText(33260, {project.ErrorText()}));
        return Road::failed;
    }
    // What the zones' assembly found (an opening left out, a partition to
    // the neighbouring dwelling) reaches the user with the written model.
    EspMessageLog::Show();
    EspMessageLog::Clear();
    return Road::written;
}

void copy_input_xml(const EspProject& project) {
    EspCopyFile(ProgramFolder() + "espr/input.xml", project.CfgFolder() + "input.xml");
}

// The simulator's report of its saved results ("Saved building result-set
// 1"), in whichever case it writes the word.
bool has_saved_line(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (line.find("saved") != std::string::npos) return true;
    }
    return false;
}

}  // namespace

namespace {
EspRunRecord& run_record() {
    static EspRunRecord r;
    return r;
}
}  // namespace

const EspRunRecord& LastRunRecord() { return run_record(); }
void reset_run_record() { run_record() = EspRunRecord{}; }

bool EspRunSimulation(IEspHouseDoc& doc) {
    EspRunRecord& rec = run_record();
    rec = EspRunRecord{};
    // The run's outcome, kept in the record; `shown` when the user saw it.
    auto fail = [&rec](const std::string& message, bool shown) {
        rec.message = message;
        rec.shown = shown;
        if (shown) box(message);
        return false;
    };
    if (!ensure_locations()) {
        // ensure_locations showed why.
        rec.message = EsprText(33266, {});
        rec.shown = true;
        return false;
    }
    const EsprSettings settings = LoadSettings();
    EspProject project(espr_folder(), settings.installation);
    const Road road = export_model(doc, project, settings, false);
    if (road != Road::written) {
        // The export showed what stopped it (a message, or the pre-check
        // dialog with its findings).
        rec.message = EsprText(33267, {});
        rec.shown = true;
        return false;
    }

    const std::string cfg = project.CfgFolder();
    rec.cfgFolder = cfg;
    for (const char* old : {"input.xml", "output.xml", "test_output.html", "out.xml"}) {
        std::error_code ec;
        fs::remove(cfg + old, ec);
    }
    copy_input_xml(project);
    project.WriteRunScript();

    const EspModel& m = project.model;
    // Without the shared databases the simulator stops at once and says so
    // only in its own output: say it here, before anything runs.
    {
        const std::string databases = names().BaseFolder + "databases/";
        std::error_code ec;
        for (const std::string& db : {m.PrimitiveDb, m.MultilayerDb, m.OpticsDb})
            if (!db.empty() && !fs::is_regular_file(databases + db, ec))
                return fail(EsprText(33277, {databases, db}), true);
    }
    rt::LaunchRequest req;
    req.program = settings.simulator;
    req.args = {"-mode", "text", "-file", m.CfgFileName, "-p", "def", "silent"};
    req.working_folder = cfg;
    req.output_path = cfg + "bps.out";
    req.error_path = cfg + "bps.err";
    req.time_limit_seconds = settings.time_limit;
    const rt::LaunchResult r = rt::run_program(req);
    switch (r.status) {
    case rt::LaunchStatus::not_started:
        return fail(EsprText(33268, {r.error}), true);
    case rt::LaunchStatus::timed_out:
        rec.ran = true;
        return fail(EsprText(33269, {std::to_string(static_cast<long>(settings.time_limit)), cfg, settings.simulator}), true);
    case rt::LaunchStatus::signalled:
        rec.ran = true;
        return fail(EsprText(33270, {std::to_string(r.signal), cfg, settings.simulator}), true);
    case rt::LaunchStatus::exited: break;
    }
    rec.ran = true;
    rec.status = r.exit_code;
    if (r.exit_code != 0)
        return fail(EsprText(33271, {cfg, settings.simulator, std::to_string(r.exit_code)}), true);
    // The simulator can end with 0 after a failure: its own "saved" line and
    // a results file with something in it are the proof of a run.
    const std::string results = m.ConfigIndex == 2 ? m.PlantResults[0] : m.BuildingResults[0];
    std::error_code ec;
    const bool resultsOk = !results.empty() && results.find('/') == std::string::npos &&
                           fs::is_regular_file(cfg + results, ec) && fs::file_size(cfg + results, ec) > 0;
    if (!resultsOk || !has_saved_line(req.output_path))
        return fail(EsprText(33272, {results, cfg, settings.simulator}), true);
    rec.ok = true;
    rec.resultsFile = cfg + results;
    return true;
}

bool EspExportModel(IEspHouseDoc& doc, std::string* cfgFolder) {
    if (!ensure_locations()) return false;
    const EsprSettings settings = LoadSettings();
    EspProject project(espr_folder(), settings.installation);
    // The model took its place whole with its input file and run script:
    // nothing more is written into it.
    const bool written = export_model(doc, project, settings, true) == Road::written;
    if (written && cfgFolder) *cfgFolder = project.CfgFolder();
    EspCloseLog();
    return written;
}

void EspExportAndView(IEspHouseDoc& doc) {
    if (!ensure_locations()) return;
    const EsprSettings settings = LoadSettings();
    EspProject project(espr_folder(), settings.installation);
    if (export_model(doc, project, settings, true) != Road::written) return;
    copy_input_xml(project);
    rt::LaunchRequest req;
    req.program = settings.viewer;
    req.args = {names().RootName};
    req.working_folder = project.EsprFolder();
    req.output_path = project.CfgFolder() + "viewer.out";
    req.error_path = project.CfgFolder() + "viewer.err";
    req.time_limit_seconds = settings.time_limit;
    const rt::LaunchResult r = rt::run_program(req);
    if (r.status == rt::LaunchStatus::not_started)
        box(EsprText(33273, {r.error}));
    project.WriteViewerScript();
    project.WriteRunScript();
}

// ---- commands ------------------------------------------------------------

namespace {
std::string cfg_folder_of(const IEspHouseDoc& doc) {
    return espr_folder() + kUserFolderName + "/" + EspProject::SafeRootName(EspProject::RootFromTitle(doc.GetTitle())) +
           "/" + kCfgFolderName;
}
}  // namespace

bool EspOnUpdateExportAndView() { return HasMenuOptions(); }

bool EspOnUpdateFuelCellReport(const IEspHouseDoc& doc) { return HasMenuOptions() && doc.FuelCellSwitch() > 0; }

bool EspOnCalculate(IEspHouseDoc& doc) {
    if (!HasMenuOptions()) return false;
    doc.CommitEdits();
    EspRunSimulation(doc);
    return true;
}

bool EspOnFullHouseReport(IEspHouseDoc& doc) {
    if (!HasMenuOptions()) return false;
    doc.CommitEdits();
    if (EspRunSimulation(doc)) {
        const std::string cfg = cfg_folder_of(doc);
        if (doc.PreferHtmlResults())
            doc.ShowHtmlFile(cfg + "test_output.html");
        else
            doc.ShowTextFile(cfg + names().RootName + ".cfg.zph", names().RootName + ".cfg.zph");
    }
    return true;
}

void EspOnFuelCellReport(IEspHouseDoc& doc) {
    if (!EspOnUpdateFuelCellReport(doc)) return;
    doc.CommitEdits();
    EspRunSimulation(doc);
    const std::string out = cfg_folder_of(doc) + "out.xml";
    std::error_code ec;
    if (fs::is_regular_file(out, ec)) doc.ShowTextFile(out, "Fuel Cell Report");
}

void EspOnExportAndView(IEspHouseDoc& doc) {
    if (!HasMenuOptions()) return;
    doc.CommitEdits();
    EspExportAndView(doc);
}

}  // namespace espr
