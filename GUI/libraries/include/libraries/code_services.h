// The code library services of the program: what the house editors, the
// house window, the bridge and the command line use of the construction-code
// library without opening a library window.
//
//   - the favourites and user-defined codes of one code type for the code
//     fields' pop-up lists, and the standard code of a favourite key;
//   - appending or updating a favourite (the code selector);
//   - a user-defined code's layers sent into the core's first user-code
//     slot (or the window or lintel slot), from the library file or from a
//     house's own code list;
//   - a house's codes copied into the library, the house's keys rewritten.
//
// Every service reads the library file named by the code-library setting
// afresh at each call; none looks at a library window's unsaved changes.
// The file is only ever written through a temporary file renamed over it,
// and never while the library is open in a library window (message 106).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "controls/services.h"
#include "classlib/cstring.h"
#include "docview/windows.h"

class CCodeEditData;
class CCodeEditDataArray;
class IBridgeDocument;

namespace codelib {

// Where the services find the library and whether a library window has it
// open.  The defaults ask the application object (setting "CODELIB_FILE",
// the open code-library documents); tests and the command line install
// their own.
struct CodeLibrarySettings {
    std::function<std::string()> libraryPath;
    std::function<void(const std::string&)> setLibraryPath;
    // True when a document of the code-library type has this path.
    std::function<bool(const std::string&)> isOpenInEditor;
    // True when any open document (of any type) has this path.
    std::function<bool(const std::string&)> isAnyDocumentOpen;
};
void set_code_library_settings(CodeLibrarySettings s);
// Back to the application's answers (tests).
void reset_code_library_settings();
std::string CodeLibraryPath();

// The texts of the code library (the program's resources, then the
// libraries' own table).
CString CodeLibText(unsigned id);

// ---- lists of the pop-up lists
// "name;F<n>" of the live favourites of the type.
std::vector<CString> GetFavouriteCodes(int codeType);
// "name;D<n>" of the live user-defined codes of the type.
std::vector<CString> GetLibraryCodes(int codeType);
// "F<n>;standard code" of the favourites of the type.
std::vector<CString> GetFavouriteKeyList(int codeType);
// The standard code of a favourite key of the type; empty when none.
CString GetFavouriteCodeName(int codeType, const CString& key);

// Adds a favourite (empty key) or changes the standard code of the
// favourite with the key.  Returns the favourite's key, empty when nothing
// was stored (a message said why: 2868 no library, 2793 name taken, 106
// library open in its window).
CString AppendCodeToLibrary(const CString& name, const CString& standardCode, int codeType, const CString& key);

// ---- codes for the core
// The text under which the core knows the code of the key and type when
// the library holds a live user-defined code of that type with that key
// (its layers are then in the core's slot 1, window slot 1 or lintel
// slot 1); otherwise the key unchanged.
CString TransferLibraryCodeToCore(const CString& key, int codeType);
// The same from a code list (a house's own list).
CString TransferCodeListToCore(const CCodeEditDataArray& codes, const CString& key, int codeType);
// The house document's twin: the house's own code list.
CString TransferHouseCodeToCore(IBridgeDocument& house, const CString& key, int codeType);
// A user code key: the library first, then the house's list.  `found` is
// false when neither holds the code (never decided by the result's first
// letter: a code of type 18 has no prefix and its name may begin with D).
CString ResolveUserCode(IBridgeDocument* house, const CString& key, int codeType, bool* found);

// The family prefix of a code type's code text.
CString CodePrefix(int codeType);

// ---- copying a house's codes into the library
// Rewrites every code field of the house's components and upgrade copies
// that names the record under its old number so that it names the new key.
void FixReferenceToCopiedCode(IBridgeDocument& house, const CCodeEditData& record, int oldNumber,
                              const CString& newKey);
// Copies the house's code list into the library file (renumbered, renamed
// when a name is taken and the user agrees), rewrites the house's keys and
// marks the house modified.  False when the library could not be written
// (the house's keys are then back as they were).
bool CopyHouseCodesToLibrary(IBridgeDocument& house, const std::function<void()>& markModified = {});

// Command 32894: a new library beside a chosen house, filled with its
// codes.
void OnCreateCodeLibraryFromHouse();
constexpr unsigned ID_CREATE_CODELIB_FROM_HOUSE = 32894;

}  // namespace codelib

namespace codelib {
// Joins the code library to the program at start-up: the code library
// document type with its frame and tree, and the code services behind the
// editor bases' services (favourite and library codes of the pop-up lists,
// the code selector), forwarding everything else to the services in force.
void install_code_library_parts();
// Runs the code selector for a pop-up list's request; false on Cancel.
bool RunCodeSelector(app::CodeSelection& sel);
// Registers the application's command 32894 on the application object.
void RegisterCodeLibraryCommands(dv::CCmdTarget& application);
}  // namespace codelib
