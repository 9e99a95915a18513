// What the house document takes from the program around it: its numbered
// texts, the application's settings and folders, and the steps of later
// parts (the bridge to the core, the new-house dialog) that are installed
// by their owners, each with a safe default.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "classlib/archive.h"
#include "classlib/cstring.h"
#include "classlib/string_resources.h"

class CHouseDoc;

// The texts of the house document ("resources/doc.<lang>.txt").
CStringResources& DocStrings();
// Loads the house document's texts (and the libraries' and the model's,
// which it also uses) from the program folder; false with the reason.
bool LoadDocStrings(const std::string& programFolder, bool french, std::string* error = nullptr);
// The text of a number: the house document's table, then the libraries'
// and the model's, then the program's resources (texts the shell owns).
CString DocString(unsigned id);

// The part of a ';'-separated text for a unit system: empty parts between
// separators count, an empty remainder after the last separator does not;
// "" when the text has no part at that position.
CString UnitStringPart(const CString& text, int unitSystem);

// The settings the house document reads: from the application object when
// one is running, else from the model context (unit system) and empty paths.
struct DocSettings {
    int units = 0;
    std::string economicFile, fuelCostFile, weatherFile, codeLibFile;
    std::string programFolder;  // with a trailing separator, or empty
};
DocSettings CurrentDocSettings();
// Tests and the command line may fix the settings instead of an application
// object; reset_doc_settings goes back to asking the application.
void set_doc_settings(const DocSettings& s);
void reset_doc_settings();

// The new-house dialog's answers (its defaults: one of each component, hot
// water on, ventilation off, no template).
struct NewHouseOptions {
    int ceilings = 1, walls = 1, foundations = 1, floors = 1, doors = 1, windows = 1;
    bool hotWater = true, ventilation = false;
    std::string templatePath;
};

// Steps installed by their owners.
// The new-house dialog: fills the options, false when not confirmed.
// Default: the dialog's defaults, confirmed.
void set_new_house_dialog_step(std::function<bool(NewHouseOptions&)> step);
// The bridge's NewHouse: resets the core to a new house.  Default: nothing.
void set_new_house_step(std::function<void()> step);
// The bridge's LoadWeather(document, mode).  Default: nothing.
void set_load_weather_step(std::function<void(CHouseDoc&, int)> step);
// The five-character program version the core holds ("9.34c" by default).
void set_program_version_step(std::function<std::string()> step);
void reset_doc_steps();
// The new-house dialog step in force (to set another one for a while).
std::function<bool(NewHouseOptions&)> new_house_dialog_step();

bool RunNewHouseDialog(NewHouseOptions& o);
void RunNewHouseStep();
void RunLoadWeatherStep(CHouseDoc& doc, int mode);
std::string ProgramVersionText();

// Every file under the folder and its sub-folders whose name matches the
// pattern ("*" and "?" wildcards, case ignored), in a stable order.  The
// current folder is never changed.
std::vector<std::string> FindFilesUnder(const std::string& folder, const std::string& pattern);

// The text with its first printf conversion of a real ("%.2f" and the
// like) replaced by the version; a text without one is returned as it is
// (a numbered text is never used as a format of its own).
std::string FormatWithVersion(const std::string& text, float version);

// Reads a document (house or house template) from the bytes of its file:
// its contents are replaced; on a damaged file they are left empty and the
// archive's message is kept in the document and given in `error`.
template <class Doc>
bool LoadDocumentBytes(Doc& doc, const std::vector<std::uint8_t>& bytes, std::string& lastError,
                       std::string* error) {
    doc.DeleteContents();
    try {
        CArchive ar(bytes);
        doc.Serialize(ar);
    } catch (const CArchiveException& e) {
        doc.DeleteContents();
        lastError = e.what();
        if (error) *error = e.what();
        return false;
    }
    return true;
}
