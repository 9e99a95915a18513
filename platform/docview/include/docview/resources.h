// Numbered resources per language: texts, dialog templates, menus,
// toolbars, accelerators, document strings and pictures.
//
// Libraries register tables of texts (one per language) when they start;
// the program loads its readable resource sources (data/resources/*.txt,
// UTF-8) into the same registry.  Lookups take the language in force
// (0 English, 1 French) and fall back to English.
//
// Source form (one entry after another; '#' starts a comment line):
//     @text 2421  note
//     |Temperatures
//     @dialog 3000  note
//     caption|Gallery
//     font|DejaVu Sans|8
//     size|320|200
//     control|1001|edit|10|10|80|12|tabstop group|text
//     @menu 128
//     popup|&File
//     item|57600|&New\tCtrl+N
//     separator
//     end
//     @toolbar 128
//     button|57600
//     separator
//     @accel 128
//     key|Ctrl+N|57600
//     @document 129
//     |\nHouse\nHouse\nHouse files (*.hse)\n.hse
//     @picture 301|icons/house.svg
//     @icon 128|icons/ruvovar.svg
//     @tool 57600|icons/tool_new.svg     (the picture of a command's toolbar button)
// A number is defined once per kind and file.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "docview/windows.h"

namespace dv {

enum Language { English = 0, French = 1 };

using StringTable = std::map<unsigned, std::string>;

// Registers (or replaces) a module's texts for one language; false when the
// module name is empty.
bool register_strings(const std::string& module, Language lang, const StringTable& table);
// Removes a module's texts in every language.
void unregister_strings(const std::string& module);
// The text of number id in the language in force, looked for in every
// registered module; empty when none has it.  `found` tells which.
std::string load_string(unsigned id, bool* found = nullptr);
// load_string(id), or `fallback` when no module has the number (a text
// needed before, or without, the resources: what tests and a start see).
std::string load_string_or(unsigned id, const char* fallback);
// A text with "%1" to "%9" replaced by values[0] to values[8] (a number
// beyond the values given reads as nothing); every other character is kept.
std::string fill_values(const std::string& text, const std::vector<std::string>& values);

Language language();
void set_language(Language lang);
// The language the environment names for messages: the first of LC_ALL,
// LC_MESSAGES, LANG and LANGUAGE that is set and not empty decides,
// French for "fr...", English for "en..."; -1 when that one names neither
// (a "C" locale) or none is set.
int environment_language();

// Texts of the framework itself (defined in data/resources/framework.*.txt).
enum FrameworkText : unsigned {
    IDS_APP_TITLE = 57344,     // 0xE000
    IDS_UNTITLED = 61443,      // 0xF003
    IDP_ASK_TO_SAVE = 61440,   // 0xF000: "Save changes to %s?"
    IDP_PARSE_INT = 61457,     // 0xF011: "Please enter an integer."
    IDP_PARSE_REAL = 61458,    // 0xF012: "Please enter a number."
    IDP_PARSE_INT_RANGE = 61459,  // 0xF013: "Please enter an integer between %d and %d."
    IDP_PARSE_REAL_RANGE = 61460, // 0xF014: "Please enter a number between %s and %s."
    IDP_FAILED_TO_OPEN_DOC = 61447,
    IDP_FAILED_TO_SAVE_DOC = 61448,
};

// Kinds of dialog controls.
enum class ControlKind {
    Static, Picture, Edit, Button, DefButton, Check, Check3, Radio, Group, Combo, List, ListCtrl, Tree,
    Progress, Spin, DateTime
};
const char* control_kind_name(ControlKind k);
bool control_kind_from_name(const std::string& name, ControlKind* k);

struct ControlTemplate {
    unsigned id = 0;
    ControlKind kind = ControlKind::Static;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    unsigned long style = 0;           // WS_TABSTOP, WS_GROUP, WS_DISABLED, ...
    std::vector<std::string> styles;   // named styles ("readonly", "ownerdraw", ...)
    std::string text;
    bool HasStyle(const std::string& s) const;
};

struct DialogTemplate {
    unsigned id = 0;
    std::string caption;
    std::string font = "DejaVu Sans";
    int point_size = 8;
    int cx = 0, cy = 0;  // dialog units
    std::vector<ControlTemplate> controls;  // in tab order
    const ControlTemplate* Find(unsigned id) const;
};

struct Accelerator {
    std::string keys;  // "Ctrl+N", "F1", "Shift+Del"
    unsigned command = 0;
};

// One language's resources of one source.
struct ResourceSet {
    StringTable strings;
    std::map<unsigned, DialogTemplate> dialogs;
    std::map<unsigned, std::vector<MenuItem>> menus;
    std::map<unsigned, std::vector<unsigned>> toolbars;
    std::map<unsigned, std::vector<Accelerator>> accelerators;
    std::map<unsigned, std::string> documents;  // document strings, fields split by '\n'
    std::map<unsigned, std::string> pictures;   // numbered pictures: file names of SVG files
    std::map<unsigned, std::string> icons;
    std::map<unsigned, std::string> tools;  // toolbar button pictures, by command number
    // Every (kind, number) pair defined, for the language check.
    std::vector<std::pair<std::string, unsigned>> Keys() const;
};

// Parses a source; false with "line N: what" in error (the set then holds
// what was read before the error).
bool parse_resources(const std::string& text, ResourceSet& out, std::string* error);
bool load_resource_file(const std::string& path, ResourceSet& out, std::string* error);
// Numbers defined in one set and not in the other ("dialog 3000 is only in
// ..."); empty when both define the same numbers.
std::vector<std::string> compare_languages(const ResourceSet& en, const ResourceSet& fr,
                                           const std::string& en_name, const std::string& fr_name);

// Loads every "*.en.txt" and "*.fr.txt" resource source of a folder that
// holds '@' entries (other files are left alone) and registers them as the
// module "program"; false with the first error.  Pictures are resolved
// against the folder.
bool load_program_resources(const std::string& folder, std::string* error);
// The same resources, read as far as they are used: the folder's sources
// are listed now; the texts of a language are read at its first text
// lookup, and its other entries (dialogs, menus, toolbars, pictures ...)
// at the first lookup of any of them.  A run that only prints messages
// thus reads one language's texts.  False when the folder cannot be
// listed.  A source that turns out broken when it is read leaves that
// language without the entries it was read for; program_resource_error()
// then tells why.
bool open_program_resources(const std::string& folder, std::string* error);
// Reads the texts of the language in force now (open_program_resources
// would at the first lookup); false, with the reason, when a source of
// them is broken.
bool read_program_texts(std::string* error);
// The first error met reading an opened folder's sources; empty when none.
std::string program_resource_error();
// Lookups in the program's resources, in the language in force (English
// when the language has none).
const DialogTemplate* find_dialog(unsigned id);
const std::vector<MenuItem>* find_menu(unsigned id);
const std::vector<unsigned>* find_toolbar(unsigned id);
const std::vector<Accelerator>* find_accelerators(unsigned id);
std::string find_document_string(unsigned id);
// Full path of a numbered picture or icon; empty when none.
std::string find_picture(unsigned id);
std::string find_icon(unsigned id);
// Full path of the picture of a command's toolbar button; empty when none.
std::string find_tool_picture(unsigned command);
// Whether the program's resources hold anything of this language (the
// language's resource bundle is present).
bool has_language_resources(Language lang);
// Registers a set directly (tests, embedded resources).
void register_resources(Language lang, const ResourceSet& set);
void reset_resources();

// The dialog-unit conversion of a font: horizontal units are a quarter of
// the average character width, vertical units an eighth of the height.
struct DialogUnits {
    int base_x = 6, base_y = 13;  // average width and height of the font in pixels
    CRect ToPixels(int x, int y, int cx, int cy) const;
};

}  // namespace dv
