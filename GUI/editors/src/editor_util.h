// Small pieces the house editors share: the record a page edits when it
// was given none, the unit label of a house or template document (without
// touching the modified flag), the display form of directory names, and
// numbered messages filled with numbers or texts.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "classlib/cstring.h"
#include "docview/dialog.h"
#include "docview/user_input.h"

class CHouseData;
class CHouseDoc;
class CHouseTemplateDoc;
namespace dv {
class CDocument;
}

namespace dv {
class CPropertyPage;
}

namespace editors {

// The user-input marks of a window and of the windows holding it, as they
// stand.  The user's input in a dialog marks the page that opened it too:
// Restore() takes back the marks the page did not have before, when the
// dialog changed nothing (cancelled, or OK'd as it came), so that leaving
// the page does not write back what the user never changed on it.
class UserInputMarks {
public:
    explicit UserInputMarks(const dv::CWnd* w) {
        for (; w; w = w->GetParent()) m_marks.emplace_back(w, dv::had_user_input(w));
    }
    // (With the marks of the click of the button that opened the dialog.)
    void Restore() const {
        for (const auto& [w, had] : m_marks)
            if (!had) dv::forget_user_input(w);
        dv::forget_click_input();
    }

private:
    std::vector<std::pair<const dv::CWnd*, bool>> m_marks;
};

// A dialog of an editor page run modal.  OK pressed with nothing of the
// dialog changed by the user is no change: what the dialog wrote into
// `record` (its loading, a preset it shows) is put back and the run counts
// as cancelled, so that the caller takes nothing from it.  A cancelled run
// leaves the record and the page's user-input marks as they were.
template <class Record>
int RunDialogOn(dv::CDialog& dlg, Record* record) {
    const Record before = record ? *record : Record();
    const UserInputMarks marks(dlg.GetParent());
    const int result = dlg.DoModal();
    if (result != dv::IDOK) {
        // What the dialog's change steps wrote as the user typed is not
        // kept either.
        if (record) *record = before;
        marks.Restore();
        return result;
    }
    if (dv::had_user_input(&dlg)) return result;
    if (record) *record = before;
    marks.Restore();
    return dv::IDCANCEL;
}
inline int RunDialog(dv::CDialog& dlg) { return RunDialogOn<int>(dlg, nullptr); }

// Counts a page's own filling of its controls for the scope's lifetime.
struct QuietScope {
    explicit QuietScope(int& q) : q_(q) { ++q_; }
    ~QuietScope() { --q_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;
    int& q_;
};
// The page is the last page of the sheet of its editor view.
bool IsLastPageOfSheet(dv::CPropertyPage* page);

CHouseDoc* AsHouseDoc(dv::CDocument* doc);
CHouseTemplateDoc* AsTemplateDoc(dv::CDocument* doc);
// The record the document has selected, as a house record (null when none).
CHouseData* SelectedHouseData(dv::CDocument* doc);
// The document's unit-system word (0 for no document).
int UnitSystemOf(dv::CDocument* doc);
// The part of a unit-label string for the document's unit system.
CString UnitLabel(dv::CDocument* doc, unsigned id);
// Marks a document modified (nothing for none).
void MarkModified(dv::CDocument* doc);
// A numbered text.
CString Text(unsigned id);
// A numbered text whose "%d", "%s", "%f" and "%.Nf" fields take the values
// in turn (the text is never used as a printf format itself).
CString FillNumbers(const CString& text, std::initializer_list<double> values);
CString FillStrings(const CString& text, std::initializer_list<std::string> values);
// A directory name as shown: lower case, trailing blanks cut, the first
// letter of each word (at the start, after a blank or a period) upper case.
std::string DirectoryName(const std::string& raw);
// A weather directory path as this system names the file: a native folder
// may be followed by a stored tail ("/opt/ruvovar/Dat\\Wth910.dir").
std::string NativeWeatherPath(const std::string& path);
// The name the core opens that file under: its stored form (the name may
// be in another case).
std::string CoreWeatherDirectoryPath(const std::string& path);
// True when the path names an existing file.
bool WeatherDirectoryExists(const std::string& path);
// Shows a numbered message in an OK box; returns the answer.
int ShowMessage(const CString& text, int buttons = 0);
// The number of a text as a float (0 when none), and a float as a text
// with a number of decimals.
std::string FormatFixed(double v, int decimals);

}  // namespace editors
