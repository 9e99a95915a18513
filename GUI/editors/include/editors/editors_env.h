// What the editors take from the program around them, each through a
// replaceable step with a safe default: the application's settings and
// marker files, the core's weather directory, the code library's services
// and the house window's panes.  Tests install their own; the program's
// start-up installs the parts that other areas own.
#pragma once
#include <functional>
#include <string>

#include "classlib/cstring.h"

class CHouseDoc;
class CCodeEditData;
class CCodeEditDoc;
namespace dv {
class CDocument;
class CView;
}

struct EditorEnv {
    // "menuopt.esp" present (the detailed-simulation menu options).
    std::function<bool()> hasMenuOptions;
    // The program folder, ending with a separator.
    std::function<std::string()> programFolder;
    // The user interface is French.
    std::function<bool()> french;
    // Profile "RUVOVAR"/"ASTWARNINGFLAG" (default 1).
    std::function<int()> getWarningFlag;
    std::function<void(int)> setWarningFlag;
    // The conversion direction between two unit-system words.
    std::function<int(int from, int to)> conversionDirection;
    // Sets the core's mode words for a program mode (-1: mode 0) and boots
    // the core when it is not running.
    std::function<void(int mode)> bootCore;
    // The construction-code library file (CODELIB_FILE).
    std::function<std::string()> codeLibraryPath;
    // A document of the program has this file open.
    std::function<bool(const std::string& path)> isDocumentOpen;
    // Selects a core weather directory: the path into the core's file
    // names, then WTHAND operation 11.
    std::function<void(const std::string& path)> selectWeatherDirectory;
};

// The environment in force; defaults ask the running application when
// there is one, else answer as a program without settings would.
EditorEnv& editor_env();
void reset_editor_env();

// The code library's services (built with the code library): reading the
// library without a window (false when it could not be read), saving it
// (false on failure), and rewriting a house's references to a copied code
// (FixReferenceToCopiedCode of the code library; until it is installed the
// default rewrites the code fields of every component and upgrade item).
struct CodeLibrarySteps {
    std::function<bool(CCodeEditDoc& lib, const std::string& path)> load;
    std::function<bool(CCodeEditDoc& lib, const std::string& path)> save;
    std::function<void(CHouseDoc& doc, CCodeEditData& code, int oldNumber, const CString& newRef)> fixReference;
};
void set_code_library_steps(const CodeLibrarySteps& steps);
CodeLibrarySteps& code_library_steps();
void reset_code_library_steps();

// The house window's panes: after the unit system changed the house
// window puts a new energy-upgrade sheet in its lower right pane.
// Default: nothing.
void set_show_upgrade_sheet_step(std::function<void(CHouseDoc&)> step);
void RunShowUpgradeSheetStep(CHouseDoc& doc);

// The sheet of the house record for the document: a CHouseSheet for a
// house document, a CHouseSheet2 for a house template, null for any other
// document.  The house window puts it into its right pane when the house
// component is selected (the view is not yet created: the caller creates
// it in the pane and attaches the document).
dv::CView* CreateHouseSheetFor(dv::CDocument* doc);
