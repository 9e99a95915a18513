// The house document's texts, settings and installed steps.
#include "rt/std_common.h"

#include "doc/doc_env.h"

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "controls/application.h"
#include "controls/services.h"
#include "docview/resources.h"
#include "records/library_doc.h"
#include "model/model_context.h"

// Gives the document code its texts, its settings and its replaceable steps, and searches folders
// for files. Each kind of state sits in a function's static, created on first use and shared by
// all callers. Text lookups fall through from the document's table to the library's and then the
// program's resources. Settings come from a fixed set if one is installed, otherwise from the
// running application or the model context. The Run functions call an installed step or fall back
// to a harmless default.
CStringResources& DocStrings() {
    static CStringResources table;
    return table;
}

bool LoadDocStrings(const std::string& programFolder, bool french, std::string* error) {
    // The library's strings are loaded first because DocString falls back on them. A failure of
    // either load returns false; a failure of the second does not undo the first.
    if (!LoadLibraryStrings(programFolder, french, error)) return false;
    const std::filesystem::path path =
        std::filesystem::path(programFolder) / "resources" / (french ? "doc.fr.txt" : "doc.en.txt");
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        if (error) *error = "cannot open string resources \"" + path.string() + "\"";
        return false;
    }
    std::ostringstream ss;
    ss << f.rdbuf();
    return DocStrings().LoadText(ss.str(), error);
}

CString DocString(unsigned id) {
    // An entry in the document's own table wins even when its text is empty, whereas an empty
    // library text counts as missing and lets the search go on. An id found nowhere gives an empty
    // string.
    if (DocStrings().Has(id)) return DocStrings().Get(id);
    const CString s = LibString(id);
    if (!s.IsEmpty()) return s;
    // Texts the shell owns (the program-mode names among them) come from
    // the program's resources.
    bool found = false;
    const std::string shared = dv::load_string(id, &found);
    return found ? CString(shared) : s;
}

// Picks one part of a text split at semicolons: "m;ft" with system 1 gives "ft". Empty parts keep
// their position, and a negative or too large system gives an empty string.
CString UnitStringPart(const CString& text, int unitSystem) {
    std::vector<CString> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t sep = text.find(';', start);
        if (sep == std::string::npos) {
            parts.emplace_back(text.substr(start));
            break;
        }
        parts.emplace_back(text.substr(start, sep - start));
        start = sep + 1;
    }
    if (unitSystem < 0 || static_cast<std::size_t>(unitSystem) >= parts.size()) return CString();
    return parts[static_cast<std::size_t>(unitSystem)];
}

namespace {
std::optional<DocSettings>& fixed_settings() {
    static std::optional<DocSettings> s;
    return s;
}
// An empty function here means that no step is installed, which the Run functions test before
// calling.
struct Steps {
    std::function<bool(NewHouseOptions&)> dialog;
    std::function<void()> newHouse;
    std::function<void(CHouseDoc&, int)> loadWeather;
    std::function<std::string()> version;
};
Steps& steps() {
    static Steps s;
    return s;
}
}  // namespace

DocSettings CurrentDocSettings() {
    // Fixed settings replace the whole set; they are not merged with the application's.
    if (fixed_settings()) return *fixed_settings();
    DocSettings s;
    if (auto* a = dynamic_cast<app::CApplication*>(dv::AfxGetApp())) {
        s.units = a->m_nUnits;
        s.economicFile = a->m_strEconomicFile;
        s.fuelCostFile = a->m_strFuelCostFile;
        s.weatherFile = a->m_strWeatherFile;
        s.codeLibFile = a->m_strCodeLibFile;
        s.programFolder = a->ProgramFolder();
    } else {
        // Without an application object only the units and the program folder are filled; the file
        // names keep the defaults of DocSettings.
        s.units = GetModelContext().unitSetting;
        s.programFolder = app::services().ProgramFolder();
    }
    return s;
}

void set_doc_settings(const DocSettings& s) { fixed_settings() = s; }
void reset_doc_settings() { fixed_settings().reset(); }

void set_new_house_dialog_step(std::function<bool(NewHouseOptions&)> step) { steps().dialog = std::move(step); }
void set_new_house_step(std::function<void()> step) { steps().newHouse = std::move(step); }
void set_load_weather_step(std::function<void(CHouseDoc&, int)> step) { steps().loadWeather = std::move(step); }
void set_program_version_step(std::function<std::string()> step) { steps().version = std::move(step); }
void reset_doc_steps() { steps() = Steps{}; }
std::function<bool(NewHouseOptions&)> new_house_dialog_step() { return steps().dialog; }

// Without a step the answer is true and the options stay unchanged, as if the dialog had been
// accepted as it stood.
bool RunNewHouseDialog(NewHouseOptions& o) { return steps().dialog ? steps().dialog(o) : true; }
void RunNewHouseStep() {
    if (steps().newHouse) steps().newHouse();
}
void RunLoadWeatherStep(CHouseDoc& doc, int mode) {
    if (steps().loadWeather) steps().loadWeather(doc, mode);
}
std::string ProgramVersionText() {
    std::string v = steps().version ? steps().version() : std::string("9.34c");
    // The text is exactly five characters long: "9.3" gains two blanks and "10.12a" loses its last
    // letter.
    v.resize(5, ' ');
    return v;
}

namespace {
// Matches the whole name without regard to case: '?' takes one character and '*' any run,
// including none. For "a*.dir" the inner loop tries ".dir" at each later position, the end of the
// name included, so a closing '*' matches too.
bool wild_match(const char* p, const char* s) {
    for (; *p; ++p, ++s) {
        if (*p == '*') {
            for (const char* t = s;; ++t) {
                if (wild_match(p + 1, t)) return true;
                if (!*t) return false;
            }
        }
        if (!*s) return false;
        if (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*s)))
            return false;
    }
    return *s == 0;
}
}  // namespace

std::vector<std::string> FindFilesUnder(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> out;
    if (folder.empty()) return out;
    std::error_code ec;
    namespace fs = std::filesystem;
    // The error-code forms keep a missing or unreadable folder from throwing; an iteration error
    // ends the walk with what was found so far.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (wild_match(pattern.c_str(), name.c_str())) out.push_back(it->path().string());
    }
    // Directory order is unspecified, so sorting gives callers a stable list and a stable first
    // choice.
    std::sort(out.begin(), out.end());
    return out;
}

// Puts the version in place of the first floating-point conversion: "Version %.1f" with 3.0 gives
// "Version 3.0". In "%d files" the search stops at the f of "files", but the d before it is not
// allowed, so the text returns unchanged. Barring '*' and other letters also means snprintf needs
// no argument beyond the one double.
std::string FormatWithVersion(const std::string& text, float version) {
    const std::string::size_type at = text.find('%');
    if (at == std::string::npos) return text;
    const std::string::size_type end = text.find_first_of("eEfFgG", at + 1);
    // Only flags, a width and a precision may stand between '%' and the
    // conversion; anything else leaves the text as it is.
    if (end == std::string::npos || text.find_first_not_of("0123456789.-+ #", at + 1) != end) return text;
    char num[64];
    std::snprintf(num, sizeof num, text.substr(at, end - at + 1).c_str(), static_cast<double>(version));
    return text.substr(0, at) + num + text.substr(end + 1);
}
