// Common ground of the four library documents (construction codes, weather,
// fuel costs, report texts): loading a library file into a document without
// a window, saving one through a temporary file renamed over the target,
// the modified flag, the unit-label lookup and the numbered texts of the
// libraries.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "classlib/archive.h"
#include "classlib/cstring.h"
#include "classlib/string_resources.h"
#include "docview/windows.h"

// The numbered texts of the libraries ("resources/libraries.<lang>.txt").
CStringResources& LibraryStrings();
// Loads the table of the language from the program folder; false with the
// reason when the file is missing or malformed.
bool LoadLibraryStrings(const std::string& programFolder, bool french, std::string* error = nullptr);
// The text of a number: the libraries' table first, then the strings of the
// house object model.
CString LibString(unsigned id);
// Splits a numbered text at each ';' (an empty last piece is dropped) and
// returns the piece at the position; empty when there is none.
CString UnitLabelPart(unsigned id, int position);
// The text with each "%s" in turn replaced by the next argument (a
// numbered text is never used as a printf format).
CString FillTexts(const CString& text, std::initializer_list<std::string> args);
// The platform's text for a document that could not be opened (61697).
CString FailedToOpenText(const std::string& path);

// The user's data folder, where a copy of a bundled library is saved
// (installed with the library windows; none until then).
std::function<std::string()>& library_user_folder_step();
// Told that the bundled library `bundled` was saved as the user's copy
// `copy` (installed by the application, so that its menu opens the copy
// from then on; nothing until then).
std::function<void(const std::string& bundled, const std::string& copy)>& library_copy_saved_step();

class CLibraryDocument : public dv::CDocument {
public:
    // File Save and File Save As are the library's own (SaveLibrary).
    CLibraryDocument();
    ~CLibraryDocument() override = default;

    // Stores or loads the whole library.
    virtual void Serialize(CArchive& ar) = 0;
    // Empties the document (the new-document and failed-load state).
    virtual void DeleteContents() = 0;

    // The document's one modified flag: the framework asks by it before a
    // window closes, and clears it once asked.
    virtual void SetModifiedFlag(bool modified = true) { dv::CDocument::SetModifiedFlag(modified); }
    bool IsModified() const { return dv::CDocument::IsModified(); }
    // Asks whether to save the changes: Yes saves as File Save does, No
    // drops them, Cancel keeps the window open; true when it may close.
    bool SaveModified() override;

    // File Save (`askName` false) and File Save As (true).  A library of
    // the program folder (a bundled library) is opened as the user's copy:
    // File Save asks for a name of the user's (the dialog in the user's
    // data folder), saying that the program folder is never written.  A
    // name in the program folder is refused with why, and the dialog asks
    // again.  False when nothing was saved.
    bool SaveLibrary(bool askName);
    // Why a library may not be written to `path` ("" when it may): it lies
    // in the program folder, or names no regular file.
    static std::string WriteProblem(const std::string& path);
    // True when the document's file lies in the program folder.
    bool IsBundled() const;

    // A new, empty library.
    bool OnNewDocument() override;
    // The framework's open: empties the document, reads the file and clears
    // the modified flag.  A failure is reported (a message box), leaves the
    // document empty and returns false.
    bool OnOpenDocument(const std::string& path) override;
    // Stores the library to a temporary file in the target's folder and
    // renames it over the target.  A file this document failed to read is
    // never written over; a failed write leaves the old file as it was.  A
    // failure is reported and returns false.
    bool OnSaveDocument(const std::string& path) override;
    // Why the library as it stands may not be saved (a value the library's
    // rule refuses); empty when it may.  A save refused for it writes nothing.
    virtual std::string SaveProblem() const { return {}; }

    // The bytes the document stores.
    std::vector<std::uint8_t> StoreBytes();
    // Loads the bytes into the (emptied) document; false with the reason
    // when they are damaged, the document then empty.  Nothing is shown
    // beyond the messages the library's own reader shows.
    bool LoadBytes(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);

    // Why the last open, load or save failed.
    const std::string& GetLastError() const { return last_error_; }

protected:
    // Reads a file by path without the framework's open step: empties the
    // document first when `clear` is set; on failure reports the platform's
    // failed-to-open text and leaves the document empty.
    bool ReadFile(const std::string& path, bool clear);
    void SetModifiedDirect(bool m) { dv::CDocument::SetModifiedFlag(m); }
    // Refuses (a message saying why, and the reason kept as the last error)
    // a save to a file that may not be written; true when it may.
    bool CheckWriteTarget(const std::string& path);

private:
    std::string last_error_;
    // The file the last read of this document failed on.
    std::string unreadable_path_;
};
