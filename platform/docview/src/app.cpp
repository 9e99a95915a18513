#include "rt/std_common.h"

#include "docview/app.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "docview/format.h"
#include "docview/host.h"
#include "docview/resources.h"

namespace dv {
namespace {

CWinApp*& the_app() {
    static CWinApp* a = nullptr;
    return a;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

CDocTemplate::CDocTemplate(unsigned id, DocFactory doc, FrameFactory frame, ViewFactory view, std::string strings)
    : id_(id), doc_factory_(std::move(doc)), frame_factory_(std::move(frame)), view_factory_(std::move(view)),
      strings_(std::move(strings)) {}

CDocTemplate::~CDocTemplate() { CloseAllDocuments(); }

std::string CDocTemplate::GetDocString(DocStringIndex i) const {
    std::string all = strings_.empty() ? find_document_string(id_) : strings_;
    int n = 0;
    std::string cur;
    for (char c : all) {
        if (c == '\n') {
            if (n == i) return cur;
            ++n;
            cur.clear();
        } else {
            cur += c;
        }
    }
    return n == i ? cur : std::string();
}

bool CDocTemplate::MatchesFile(const std::string& path) const {
    std::string ext = GetDocString(filterExt);
    if (ext.empty()) return false;
    if (ext[0] != '.') ext = "." + ext;
    return path.size() >= ext.size() && lower(path.substr(path.size() - ext.size())) == lower(ext);
}

CMDIChildWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CMDIFrameWnd* main) {
    if (!main || !doc) return nullptr;
    std::unique_ptr<CMDIChildWnd> frame = frame_factory_ ? frame_factory_() : std::make_unique<CMDIChildWnd>();
    CMDIChildWnd* f = main->AddChild(std::move(frame));
    if (view_factory_) {
        CView* v = f->AddView(view_factory_(), doc);
        v->OnInitialUpdate();
    }
    f->SetWindowText(doc->GetTitle());
    return f;
}

CDocument* CDocTemplate::OpenDocumentFile(const std::string& path, CMDIFrameWnd* main) {
    std::unique_ptr<CDocument> doc = doc_factory_ ? doc_factory_() : std::make_unique<CDocument>();
    doc->SetDocTemplate(this);
    bool ok = path.empty() ? doc->OnNewDocument() : doc->OnOpenDocument(path);
    if (!ok) {
        if (!path.empty() && !doc->LoadErrorShown())
            host::message_box(format_or_trace(load_string(IDP_FAILED_TO_OPEN_DOC), {path}), load_string(IDS_APP_TITLE),
                              host::Buttons::Ok, host::Icon::Exclamation);
        return nullptr;
    }
    if (path.empty()) {
        std::string base = GetDocString(fileNewName);
        if (base.empty()) base = load_string(IDS_UNTITLED);
        int n = 1;
        for (auto& d : docs_)
            if (d->GetPathName().empty()) ++n;
        doc->SetTitle(base + std::to_string(n));
    } else {
        std::size_t slash = path.find_last_of("/\\");
        doc->SetTitle(slash == std::string::npos ? path : path.substr(slash + 1));
        doc->SetPathName(path);
    }
    CDocument* d = doc.get();
    docs_.push_back(std::move(doc));
    if (main) CreateNewFrame(d, main);
    return d;
}

void CDocTemplate::RemoveDocument(CDocument* doc) {
    docs_.erase(std::remove_if(docs_.begin(), docs_.end(), [doc](auto& p) { return p.get() == doc; }), docs_.end());
}

void CDocTemplate::CloseAllDocuments() {
    for (auto& d : docs_) d->OnCloseDocument();
    docs_.clear();
}

CDocument* CDocManager::OnFileNew(CDocTemplate* t) {
    if (!t) {
        if (templates_.empty()) return nullptr;
        t = templates_.front().get();
    }
    return t->OpenDocumentFile("", m_pMainFrame);
}

std::string CDocManager::OpenFilter() const {
    std::string f;
    for (auto& t : templates_) {
        std::string ext = t->GetDocString(CDocTemplate::filterExt);
        if (ext.empty()) continue;
        if (ext[0] != '.') ext = "." + ext;
        f += t->GetDocString(CDocTemplate::filterName) + "|*" + ext + "|";
    }
    return f + "|";
}

CDocument* CDocManager::OnFileOpen() {
    FileDialogRequest req;
    req.open = true;
    req.filter = OpenFilter();
    auto names = app_host().file_dialog(req);
    if (names.empty()) return nullptr;
    return OpenDocumentFile(names.front());
}

CDocument* CDocManager::OpenDocumentFile(const std::string& path) {
    if (templates_.empty() || path.empty()) return nullptr;
    // A document already open on the file (under this name or another of
    // the same file) is brought forward, not opened twice.
    auto same = [&path](const std::string& p) {
        if (p == path) return true;
        std::error_code ec;
        return !p.empty() && std::filesystem::equivalent(p, path, ec) && !ec;
    };
    for (auto& t : templates_)
        for (auto& d : t->GetDocuments())
            if (same(d->GetPathName())) {
                if (m_pMainFrame)
                    for (auto& f : m_pMainFrame->GetChildFrames())
                        if (f->GetActiveDocument() == d.get()) {
                            m_pMainFrame->MDIActivate(f.get());
                            break;
                        }
                return d.get();
            }
    CDocTemplate* use = templates_.front().get();
    for (auto& t : templates_)
        if (t->MatchesFile(path)) {
            use = t.get();
            break;
        }
    return use->OpenDocumentFile(path, m_pMainFrame);
}

bool CDocManager::SaveAllModified() {
    for (auto& t : templates_)
        for (auto& d : t->GetDocuments())
            if (!d->SaveModified()) return false;
    return true;
}

void CDocManager::CloseAllDocuments() {
    if (m_pMainFrame) {
        while (!m_pMainFrame->GetChildFrames().empty()) {
            CMDIChildWnd* c = m_pMainFrame->GetChildFrames().front().get();
            CDocument* d = c->GetActiveDocument();
            if (d) d->SetModifiedFlag(false);  // already asked
            m_pMainFrame->CloseChild(c);
        }
    }
    for (auto& t : templates_) t->CloseAllDocuments();
}

CWinApp::CWinApp() { the_app() = this; }
CWinApp::~CWinApp() {
    if (the_app() == this) the_app() = nullptr;
}

CDocManager* CWinApp::GetDocManager() {
    if (!doc_manager_) doc_manager_ = std::make_unique<CDocManager>();
    return doc_manager_.get();
}

bool CWinApp::OnAppExit() {
    if (!GetDocManager()->SaveAllModified()) return false;
    GetDocManager()->CloseAllDocuments();
    if (m_pMainWnd) m_pMainWnd->DestroyWindow();
    return true;
}

CWinApp* AfxGetApp() { return the_app(); }

}  // namespace dv
