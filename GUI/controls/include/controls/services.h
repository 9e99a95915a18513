// What the editor-page base classes and controls need of the application,
// the active document and later parts of the program, behind one small
// interface.  The application object installs its own; the default answers
// from plain state (no document, metric units, no codes) so the controls
// work alone and in tests.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace dv {
class CWnd;
class CDocument;
}

namespace app {

// Unit systems and the conversion of values between them.
enum UnitSystem { Metric = 0, Imperial = 1, US = 2 };
// The direction of a pair of unit systems (0-5), -1 when equal or unknown.
int GetConversionDirection(int from, int to);
// The factor of a quantity (0-19) and a direction (0-5); 1 outside the table.
double UnitFactor(int quantity, int direction);
float ConvertUnit(int quantity, int direction, float value);
int ConvertUnitInt(int quantity, int direction, int value);

// The code selector's request and answer.
struct CodeSelection {
    int code_type = 0;
    bool edit = false;
    std::string favourite_ref;  // in: the reference edited ("F3"); out: the one chosen
    std::string name;           // in and out: the code name
    std::string text;           // in and out: the item's text
    // Out: OK was pressed with the code, name and favourite box as the
    // selector opened them (a selector opened to look).
    bool unchanged = false;
};

class AppServices {
public:
    virtual ~AppServices() = default;
    // The flag a numeric edit sets while it reports an out-of-range entry.
    int m_bRangeWarning = 0;
    // The unit system the active document shows its values in (asked of
    // its kind's reader; metric without a document or a reader).
    virtual int DocumentUnits() const;
    // Folders: bundled data (read only) and the user's data folder.
    virtual std::string ProgramFolder() const { return {}; }
    virtual std::string UserDataFolder() const { return {}; }
    // Favourite and library codes of a type, each "name;F<n>" or "name;D<n>".
    virtual std::vector<std::string> GetFavouriteCodes(int code_type) const { return {}; }
    virtual std::vector<std::string> GetLibraryCodes(int code_type) const { return {}; }
    // The name of a favourite code ("F3"): from the favourites, then from
    // the open houses; empty when none knows it.
    virtual std::string GetFavouriteCodeName(const std::string& key, int code_type) const { return {}; }
    // Runs the code selector; false on Cancel.
    virtual bool ChooseCode(CodeSelection& sel) { return false; }
    // The record the active document's editor pages edit, its parent record
    // and the selected object's id: asked of the active document of the
    // main window's active frame through the reader its kind installed
    // (null, null and -1 without a document or a reader).
    virtual void* GetSelectedData() const;
    virtual void* GetSelectedParentData() const;
    virtual int GetSelectedObjectKey() const;
    // Escape on an editor page, after the focus went back to the tree:
    // the house window in summary mode puts its summary in the right pane.
    virtual void AfterEditorEscape(dv::CWnd* page) {}
};

// What a document kind tells of its selection.
struct SelectedRecord {
    void* data = nullptr;
    void* parent = nullptr;
    int key = -1;
    int units = Metric;  // the document's unit system
};
// A reader answers for the documents of its kind (true) and leaves the
// others to the next reader (false).  The owner of a document kind
// installs its reader under a name; installing again replaces it.
using SelectionReader = std::function<bool(dv::CDocument&, SelectedRecord&)>;
void set_selection_reader(const std::string& kind, SelectionReader reader);
void reset_selection_readers();
// The active document of the main window's active frame; null when none.
dv::CDocument* ActiveDocument();

AppServices& services();
// Installs the application's services; nullptr restores the defaults.
// Returns the previous ones.
AppServices* set_services(AppServices* s);
// The defaults' state back to its start (tests).
void reset_services();

}  // namespace app
