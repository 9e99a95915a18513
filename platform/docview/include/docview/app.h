// The application object, document templates and the document manager.
// A template ties a document class to its frame and view classes and to
// its document strings (window title, document name, new-file name, filter
// name and extension, type id, type name, split at '\n').  The document
// manager keeps the templates and runs File New, Open, Save and Save As;
// the application may replace it with its own.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "docview/windows.h"

namespace dv {

class CDocTemplate {
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
    using DocFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<std::unique_ptr<CMDIChildWnd>()>;
    using ViewFactory = std::function<std::unique_ptr<CView>()>;

    // The document strings come from the resource of number id (or the
    // text given, for templates without a resource).
    CDocTemplate(unsigned id, DocFactory doc, FrameFactory frame, ViewFactory view, std::string strings = {});
    virtual ~CDocTemplate();
    unsigned GetResourceID() const { return id_; }
    std::string GetDocString(DocStringIndex i) const;
    // Whether a file name has this template's extension.
    bool MatchesFile(const std::string& path) const;

    // Creates a document with its frame and view; with a path, opens it.
    // Returns nullptr when the document refuses (nothing is left behind).
    virtual CDocument* OpenDocumentFile(const std::string& path, CMDIFrameWnd* main);
    void RemoveDocument(CDocument* doc);
    const std::vector<std::unique_ptr<CDocument>>& GetDocuments() const { return docs_; }
    void CloseAllDocuments();

    // A new frame with a view on doc (a second window on it).
    CMDIChildWnd* CreateNewFrame(CDocument* doc, CMDIFrameWnd* main);

private:
    unsigned id_;
    DocFactory doc_factory_;
    FrameFactory frame_factory_;
    ViewFactory view_factory_;
    std::string strings_;
    std::vector<std::unique_ptr<CDocument>> docs_;
};

class CDocManager {
public:
    virtual ~CDocManager() = default;
    void AddDocTemplate(std::unique_ptr<CDocTemplate> t) { templates_.push_back(std::move(t)); }
    const std::vector<std::unique_ptr<CDocTemplate>>& GetTemplates() const { return templates_; }
    // New document of the first template (or the one given).
    virtual CDocument* OnFileNew(CDocTemplate* t = nullptr);
    // Asks the host for a file, then opens it.
    virtual CDocument* OnFileOpen();
    // Opens a file with the template whose extension it has (the first
    // template when none matches); a document already open on the same
    // path is returned as it is.
    virtual CDocument* OpenDocumentFile(const std::string& path);
    // The open filter: one "Name|*.ext" per template, then "||".
    std::string OpenFilter() const;
    // Asks each modified document whether to save; false when one refuses.
    virtual bool SaveAllModified();
    virtual void CloseAllDocuments();
    CMDIFrameWnd* m_pMainFrame = nullptr;

private:
    std::vector<std::unique_ptr<CDocTemplate>> templates_;
};

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;
    // The document manager in force (one is made on first use); the
    // program may install its own.
    CDocManager* GetDocManager();
    void SetDocManager(std::unique_ptr<CDocManager> m) { doc_manager_ = std::move(m); }
    void AddDocTemplate(std::unique_ptr<CDocTemplate> t) { GetDocManager()->AddDocTemplate(std::move(t)); }
    virtual bool InitInstance() { return true; }
    virtual int ExitInstance() { return 0; }
    // Every input message a host receives is offered here first (key and
    // mouse presses); true consumes it.
    virtual bool PreTranslateMessage(MSG* msg) { return false; }
    // The standard commands: File New, Open, Exit.
    void OnFileNew() { GetDocManager()->OnFileNew(); }
    void OnFileOpen() { GetDocManager()->OnFileOpen(); }
    // Exit: asks to save modified documents, then closes the main window.
    bool OnAppExit();
    CWnd* m_pMainWnd = nullptr;

private:
    std::unique_ptr<CDocManager> doc_manager_;
};

// The application object in force (the last constructed, until destroyed).
CWinApp* AfxGetApp();

}  // namespace dv
