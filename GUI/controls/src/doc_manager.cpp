#include "rt/std_common.h"

#include "controls/doc_manager.h"

#include <cstdint>
#include <fstream>
#include <map>

#include "controls/application.h"
#include "docview/controls.h"
#include "docview/resources.h"
#include "rt/paths.h"

namespace app {

// One folder for the whole process, returned by reference so that the dialogs here read and write
// the same string.
std::string& LastUsedFolder() {
    static std::string folder;
    return folder;
}

CCustomFileDialog::CCustomFileDialog(bool open, const std::string& defExt, const std::string& fileName, unsigned,
                                     const std::string& filter) {
    m_ofn.open = open;
    m_ofn.default_ext = defExt;
    m_ofn.initial_name = fileName;
    m_ofn.filter = filter;
    CApplication* a = application();
    if (!a) return;
    std::string& last = LastUsedFolder();
    // The first dialog seeds the shared folder from the default directory. Mode 0 then starts in
    // the last used folder, mode 1 in the default directory if there is one; otherwise the
    // request's folder is left as it was.
    if (last.empty()) last = a->m_strDefDirectory;
    if (a->m_nOpenSaveDirectory == 0)
        m_ofn.initial_folder = last;
    else if (a->m_nOpenSaveDirectory == 1 && !a->m_strDefDirectory.empty())
        m_ofn.initial_folder = a->m_strDefDirectory;
}

// "/data/h/a.x" stores "/data/h", and a bare "a.x" stores an empty folder, so the next dialog
// seeds it again. Only mode 0 carries the folder over to the default directory as well.
bool CCustomFileDialog::OnFileNameOK(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    LastUsedFolder() = cut == std::string::npos ? std::string() : path.substr(0, cut);
    if (CApplication* a = application(); a && a->m_nOpenSaveDirectory == 0) a->m_strDefDirectory = LastUsedFolder();
    return true;
}

int CCustomFileDialog::DoModal() {
    // The callback holds this object, so it goes into a local copy of the request and not into
    // m_ofn, which callers may copy and keep.
    dv::FileDialogRequest req = m_ofn;
    req.accept = [this](const std::string& p) { return OnFileNameOK(p); };
    std::vector<std::string> names = dv::app_host().file_dialog(req);
    if (names.empty()) return dv::IDCANCEL;
    // The first name must be copied before the next line moves the list away.
    path_ = names.front();
    paths_ = std::move(names);
    return dv::IDOK;
}

bool CCustomDocManager::DoPromptFileName(std::string& fileName, unsigned titleId, unsigned flags, bool open,
                                         dv::CDocTemplate* tmpl, dv::FileDialogRequest* shown) {
    CCustomFileDialog dlg(open, "", "", flags, "");
    dlg.m_ofn.title = dv::load_string(titleId);
    std::string filter, defExt;
    auto append = [&](dv::CDocTemplate* t, int pos) {
        const std::string name = t->GetDocString(dv::CDocTemplate::filterName);
        std::string ext = t->GetDocString(dv::CDocTemplate::filterExt);
        if (name.empty() || ext.empty()) return;
        if (ext[0] != '.') ext = "." + ext;
        // A template named "Plans" with extension "abc" adds "Plans|*.abc|"; one lacking a name or
        // an extension adds nothing.
        filter += name + "|*" + ext + "|";
        // The first template that qualifies supplies the default extension, without its dot.
        if (defExt.empty()) defExt = ext.substr(1);
        if (t == tmpl) dlg.m_nFilterIndex = pos;
    };
    if (tmpl) {
        append(tmpl, 1);
    } else {
        int pos = 0;
        for (auto& t : GetTemplates()) append(t.get(), ++pos);
    }
    // The platform's all-files filter last.
    std::string all = dv::load_string(61442);
    if (all.empty()) all = "All Files (*.*)";
    filter += all + "|*.*||";
    dlg.m_ofn.filter = filter;
    dlg.m_ofn.default_ext = defExt;
    dlg.m_ofn.initial_name = fileName;
    // Copied before the dialog runs, so the caller gets the request even when the user cancels;
    // fileName changes only on OK.
    if (shown) *shown = dlg.m_ofn;
    if (dlg.DoModal() != dv::IDOK) return false;
    fileName = dlg.GetPathName();
    return true;
}

dv::CDocument* CCustomDocManager::OnFileOpen() {
    std::string name;
    if (!DoPromptFileName(name, 61441, 0, true, nullptr)) return nullptr;
    // The application's own open routine goes first; the manager's serves when no application
    // object exists.
    if (CApplication* a = application()) return a->OpenDocumentFile(name);
    return OpenDocumentFile(name);
}

// Trailing separators are cut from the answer, so "/data/" becomes "/data" while "/" alone stays.
// Cancelling leaves the caller's string untouched.
int CFolderDialog::DoModal() {
    std::string initial = LastUsedFolder();
    if (CApplication* a = application(); a && initial.empty()) initial = a->m_strDefDirectory;
    std::string f = dv::app_host().choose_folder("Choose folder", initial);
    if (f.empty()) return dv::IDCANCEL;
    while (f.size() > 1 && (f.back() == '/' || f.back() == '\\')) f.pop_back();
    if (folder_) *folder_ = f;
    return dv::IDOK;
}

// ---- document types

namespace {

std::map<unsigned, DocumentType>& types() {
    static std::map<unsigned, DocumentType> t;
    return t;
}

bool readable(const std::string& path) {
    std::ifstream in(rt::resolve_path(path), std::ios::binary);
    return static_cast<bool>(in);
}

// Each getter casts first, so a null document or one of another class reads as 0, false or an
// empty string, and the setters ignore it.
HouseDocumentLink default_link() {
    HouseDocumentLink l;
    l.is_house = [](dv::CDocument* d) { return dynamic_cast<CStandInHouseDoc*>(d) != nullptr; };
    l.get_mode = [](dv::CDocument* d) {
        auto* h = dynamic_cast<CStandInHouseDoc*>(d);
        return h ? int(h->m_nProgramMode) : 0;
    };
    l.set_mode = [](dv::CDocument* d, int m) {
        if (auto* h = dynamic_cast<CStandInHouseDoc*>(d)) h->m_nProgramMode = static_cast<std::int16_t>(m);
    };
    l.was_converted = [](dv::CDocument* d) {
        auto* h = dynamic_cast<CStandInHouseDoc*>(d);
        return h && h->m_bConverted;
    };
    l.get_fuel_file = [](dv::CDocument* d) {
        auto* h = dynamic_cast<CStandInHouseDoc*>(d);
        return h ? h->m_strFuelFile : std::string();
    };
    l.get_weather_file = [](dv::CDocument* d) {
        auto* h = dynamic_cast<CStandInHouseDoc*>(d);
        return h ? h->m_strWeatherFile : std::string();
    };
    l.set_fuel_file = [](dv::CDocument* d, const std::string& p) {
        if (auto* h = dynamic_cast<CStandInHouseDoc*>(d)) h->m_strFuelFile = p;
    };
    l.set_weather_file = [](dv::CDocument* d, const std::string& p) {
        if (auto* h = dynamic_cast<CStandInHouseDoc*>(d)) h->m_strWeatherFile = p;
    };
    // Does nothing, but has to be set so that callers can call it without a test.
    l.load_weather = [](dv::CDocument*, int) {};
    return l;
}

}  // namespace

// Registering an id again replaces its earlier entry.
void set_document_type(unsigned id, DocumentType type) { types()[id] = std::move(type); }

// The pointer leads into the map: adding other types leaves it valid, reset_document_types() does
// not.
const DocumentType* find_document_type(unsigned id) {
    auto it = types().find(id);
    return it == types().end() ? nullptr : &it->second;
}

void reset_document_types() { types().clear(); }

// The reference is writable: assigning to it installs other functions for all callers at once.
HouseDocumentLink& house_link() {
    static HouseDocumentLink l = default_link();
    return l;
}

void reset_house_link() { house_link() = default_link(); }

// A file that cannot be opened for reading is turned down before the base class sees the path.
bool CStandInHouseDoc::OnOpenDocument(const std::string& path) {
    if (!readable(path)) return false;
    return dv::CDocument::OnOpenDocument(path);
}

bool CStandInDoc::OnOpenDocument(const std::string& path) {
    if (!readable(path)) return false;
    return dv::CDocument::OnOpenDocument(path);
}

}  // namespace app
