/*
 * Loads the libraries' string table and carries the open, load and save path that library
 * documents share. A file is read whole into memory and passed through the document's own
 * Serialize; a save runs Serialize into memory first and touches the disk only after the target,
 * the contents and the unreadable-file rule have been checked. A path whose read failed is
 * remembered, so that a later save does not write over it. The steps handed out by reference (user
 * folder, copy saved, apply views) start empty, so each use tests them first.
 */
#include "rt/std_common.h"

#include "records/library_doc.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "model/model_context.h"
#include "classlib/archive_format.h"
#include "docview/app.h"
#include "docview/format.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"

// One table for the whole process, built on first use, so it can be asked before
// LoadLibraryStrings has run; it then simply holds no texts.
CStringResources& LibraryStrings() {
    static CStringResources r;
    return r;
}

// The libraries' own texts, with the program's component names (kind names
// of the upgrades share them) read from the program's table beside them.
bool LoadLibraryStrings(const std::string& programFolder, bool french, std::string* error) {
    const std::filesystem::path folder = std::filesystem::path(programFolder) / "resources";
    std::string text;
    // Both files are gathered into one text for a single LoadText call. If either cannot be opened
    // the function returns before that call, so the table is left as it was.
    for (const char* name : {french ? "ruvovar.fr.txt" : "ruvovar.en.txt", french ? "libraries.fr.txt" : "libraries.en.txt"}) {
        const std::string path = (folder / name).string();
        std::ifstream f(path, std::ios::binary);
        if (!f) {
            if (error) *error = "cannot open string resources \"" + path + "\"";
            return false;
        }
        std::ostringstream ss;
        ss << f.rdbuf();
        text += ss.str();
        // Keeps the last line of the first file from running into the first line of the second
        // when a file has no closing newline.
        text += "\n";
    }
    return LibraryStrings().LoadText(text, error);
}

CString LibString(unsigned id) {
    // The libraries' table goes first, and the program's resources answer only for ids it lacks.
    if (LibraryStrings().Has(id)) return LibraryStrings().Get(id);
    return LoadResourceString(id);
}

// Splits a text at its semicolons and returns the piece at a position counted from 0. "m;ft;" has
// two pieces, as an empty piece at the end is dropped, while one between two semicolons is kept
// and holds its position. A position outside the pieces gives an empty text.
CString UnitLabelPart(unsigned id, int position) {
    const CString s = LibString(id);
    std::vector<CString> parts;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t cut = s.find(';', start);
        if (cut == std::string::npos) {
            if (start < s.size()) parts.emplace_back(s.substr(start));
            break;
        }
        parts.emplace_back(s.substr(start, cut - start));
        start = cut + 1;
    }
    if (position < 0 || position >= static_cast<int>(parts.size())) return CString();
    return parts[static_cast<std::size_t>(position)];
}

// Replaces each "%s" in turn in a single pass, so a "%s" inside an argument is not filled again.
// With too few arguments the mark stays: "%s of %s" with only "3" gives "3 of %s". Extra arguments
// are ignored.
CString FillTexts(const CString& text, std::initializer_list<std::string> args) {
    CString out;
    auto it = args.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && it != args.end()) {
            out += *it++;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

CString FailedToOpenText(const std::string& path) {
    CString t = LibString(61697);
    if (t.IsEmpty()) t = "Failed to open document.";
    return CString(path + ": " + t);
}

namespace {

// Brings different spellings of one path to the same key, also when the last parts do not exist
// yet. If the path cannot be resolved, it is used as given.
std::string same_file_key(const std::string& path) {
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(std::filesystem::path(path), ec);
    return ec ? path : p.string();
}

}  // namespace

std::function<std::string()>& library_user_folder_step() {
    static std::function<std::string()> step;
    return step;
}

// Called by SaveLibrary after a bundled library was saved elsewhere, with the bundled path first
// and the new path second.
std::function<void(const std::string&, const std::string&)>& library_copy_saved_step() {
    static std::function<void(const std::string&, const std::string&)> step;
    return step;
}

CLibraryDocument::CLibraryDocument() {
    OnCommandHandler(dv::ID_FILE_SAVE, [this] { SaveLibrary(false); });
    OnCommandHandler(dv::ID_FILE_SAVE_AS, [this] { SaveLibrary(true); });
}

std::string CLibraryDocument::WriteProblem(const std::string& path) {
    return rt::save_target_problem(path, rt::protected_folder());
}

bool CLibraryDocument::IsBundled() const {
    const std::string& guarded = rt::protected_folder();
    // A document without a path, or a program without a protected folder, is never bundled.
    return !GetPathName().empty() && !guarded.empty() && rt::path_inside(GetPathName(), guarded);
}

bool CLibraryDocument::CheckWriteTarget(const std::string& path) {
    const std::string why = WriteProblem(path);
    if (why.empty()) return true;
    // last_error_ keeps only the reason; the advice on what to do is added for the message box
    // alone.
    last_error_ = "Cannot save \"" + path + "\": " + why + ".";
    host::message_box(last_error_ + " Save the library under a name of your own (File, Save As).", "Ruvovar",
                      host::Buttons::Ok, host::Icon::Warning);
    return false;
}

// True means the caller may go on: nothing was changed, the user declined to save, or the save
// succeeded. Cancel and a failed save both give false, so the document is not closed over unsaved
// work.
bool CLibraryDocument::SaveModified() {
    if (!IsModified()) return true;
    std::string name = GetTitle().empty() ? GetPathName() : GetTitle();
    if (name.empty()) name = dv::load_string(dv::IDS_UNTITLED);
    const int a = host::message_box(dv::format_or_trace(dv::load_string(dv::IDP_ASK_TO_SAVE), {name}),
                                    dv::load_string(dv::IDS_APP_TITLE), host::Buttons::YesNoCancel,
                                    host::Icon::Exclamation);
    if (a == host::IDCANCEL) return false;
    if (a == host::IDNO) return true;
    return SaveLibrary(false);
}

// Only a library that has a path outside the protected folder is saved without asking. Save As, a
// new library and a bundled one go through the dialog.
bool CLibraryDocument::SaveLibrary(bool askName) {
    // A copy is needed: a successful save changes the document's path, and the copy-saved step
    // below still has to be told the old one.
    const std::string path = GetPathName();
    const bool bundled = IsBundled();
    if (!askName && !bundled && !path.empty()) return DoFileSave();
    dv::FileDialogRequest req;
    req.open = false;
    if (dv::CDocTemplate* t = GetDocTemplate()) {
        // A name "Code" with the extension ".cod" gives the filter "Code|*.cod||". The default
        // extension is wanted without its dot, here "cod".
        req.filter = t->GetDocString(dv::CDocTemplate::filterName) + "|*" +
                     t->GetDocString(dv::CDocTemplate::filterExt) + "||";
        const std::string ext = t->GetDocString(dv::CDocTemplate::filterExt);
        req.default_ext = ext.empty() ? ext : ext.substr(ext[0] == '.' ? 1 : 0);
    }
    const std::filesystem::path file(path);
    req.initial_name = path.empty() ? GetTitle() : file.filename().string();
    if (bundled) {
        // The bundled library is the user's copy: it goes to the user's
        // folder under a name of the user's.
        if (library_user_folder_step()) req.initial_folder = library_user_folder_step()();
        // (A short title: the dialog's bar shows it whole.)
        req.title = "Save a copy of " + file.filename().string();
    } else if (!path.empty()) {
        req.initial_folder = file.parent_path().string();
    }
    // A library without a folder of its own (one made from a weather
    // directory, a new one) is saved in the user's folder, not wherever the
    // program was started.
    if (req.initial_folder.empty() && library_user_folder_step()) req.initial_folder = library_user_folder_step()();
    // Lets the dialog refuse a name while it is still open. The lambda captures the path and not
    // the document, so WriteProblem has to stay a static member.
    req.accept = [own_file = path](const std::string& target) {
        // (Its own file is its to replace.)
        const rt::OwnWrite own(own_file);
        const std::string why = WriteProblem(target);
        if (why.empty()) return true;
        host::message_box("Cannot save \"" + target + "\": " + why + ". Choose another name.", "Ruvovar",
                          host::Buttons::Ok, host::Icon::Warning);
        return false;
    };
    const std::vector<std::string> names = dv::app_host().file_dialog(req);
    if (names.empty()) return false;
    if (!DoSave(names.front())) return false;
    if (bundled && library_copy_saved_step()) library_copy_saved_step()(path, GetPathName());
    return true;
}

// Empties the document and forgets any unreadable file, since the new contents have nothing to do
// with it. A derived document calls this first and adds its starting records afterwards.
bool CLibraryDocument::OnNewDocument() {
    DeleteContents();
    SetModifiedDirect(false);
    unreadable_path_.clear();
    return dv::CDocument::OnNewDocument();
}

bool CLibraryDocument::OnOpenDocument(const std::string& path) {
    // The base class hears of the path only once the contents have been read; ReadFile has already
    // told the user of a failure.
    if (!ReadFile(path, true)) return false;
    return dv::CDocument::OnOpenDocument(path);
}

// Serialize may throw CArchiveException from here; OnSaveDocument catches it before any file is
// touched.
std::vector<std::uint8_t> CLibraryDocument::StoreBytes() {
    CArchive ar;
    Serialize(ar);
    return ar.GetBuffer();
}

// The silent counterpart of ReadFile: it shows no message and leaves last_error_ and the modified
// state alone. On failure the half-read contents are dropped, so the document ends up empty.
bool CLibraryDocument::LoadBytes(const std::vector<std::uint8_t>& bytes, std::string* error) {
    DeleteContents();
    if (bytes.empty()) {
        if (error) *error = CArchive::EmptyFileText();
        return false;
    }
    try {
        CArchive ar(bytes);
        Serialize(ar);
        return true;
    } catch (const CArchiveException& e) {
        DeleteContents();
        if (error) *error = e.what();
        return false;
    }
}

// With clear false, Serialize loads over the present contents, as CReportTextDoc::LoadLibraryFile
// asks. A failure empties the document in either case.
bool CLibraryDocument::ReadFile(const std::string& path, bool clear) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (clear) DeleteContents();
    bool ok = CArchive::LoadBytesFromFile(path, bytes, &why);
    if (ok && bytes.empty()) {
        ok = false;
        why = CArchive::EmptyFileText();
    }
    if (ok) {
        try {
            CArchive ar(bytes);
            Serialize(ar);
        } catch (const CArchiveException& e) {
            ok = false;
            why = e.what();
        }
    }
    if (!ok) {
        DeleteContents();
        last_error_ = why;
        // OnSaveDocument compares against this key, so the now empty document cannot replace the
        // file that would not load.
        unreadable_path_ = same_file_key(path);
        host::message_box(FailedToOpenText(path) + "\n" + why, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        SetLoadErrorShown();
        return false;
    }
    SetModifiedDirect(false);
    unreadable_path_.clear();
    last_error_.clear();
    return true;
}

// The step that makes the document's open pages write their input before
// a save (installed with the library windows; none until then).
std::function<void(dv::CDocument&)>& library_apply_views_step() {
    static std::function<void(dv::CDocument&)> step;
    return step;
}

bool CLibraryDocument::OnSaveDocument(const std::string& path) {
    // Its own file is its to replace, though it is in use.
    const rt::OwnWrite own(GetPathName());
    // Comes before the checks and StoreBytes, so that input still pending in the pages is both
    // checked and saved.
    if (library_apply_views_step()) library_apply_views_step()(*this);
    if (!CheckWriteTarget(path)) return false;
    if (const std::string why = SaveProblem(); !why.empty()) {
        last_error_ = "Cannot save \"" + path + "\": " + why;
        host::message_box(last_error_, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return false;
    }
    // Both sides are keys from same_file_key, so another spelling of the same path is refused too.
    // Saving under a different name is still allowed.
    if (!unreadable_path_.empty() && same_file_key(path) == unreadable_path_) {
        last_error_ = "\"" + path + "\" could not be read; it is not written over";
        host::message_box(last_error_, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return false;
    }
    std::vector<std::uint8_t> bytes;
    try {
        // The whole library is built in memory first; an exception here leaves the file on disk
        // untouched.
        bytes = StoreBytes();
    } catch (const CArchiveException& e) {
        last_error_ = e.what();
        host::message_box("Cannot save \"" + path + "\": " + last_error_, "Ruvovar", host::Buttons::Ok,
                          host::Icon::Warning);
        return false;
    }
    // Cleared so that an error left by some earlier call is not reported as the reason. If the
    // write fails without setting errno, EIO stands in.
    errno = 0;
    if (!rt::write_file_atomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        // The file and the system's reason, in the user's language; the
        // file on disk is unchanged.
        last_error_ = archive_format::message(41194, "cannot write \"%1\": %2",
                                              {path, rt::reason_text(errno != 0 ? errno : EIO)});
        host::message_box(last_error_, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return false;
    }
    // The new path is taken on only after the write succeeded, so a failed Save As leaves the
    // document with its old name and still modified.
    SetPathName(path);
    SetModifiedDirect(false);
    last_error_.clear();
    return true;
}
