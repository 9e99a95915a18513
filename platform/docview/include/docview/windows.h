// Headless documents, views, frames and dialog bars: objects that hold the
// state a window would show (title, visibility, control texts, enabled and
// checked states) and run their handlers when called, with no display.
#pragma once
#include <functional>
#include <map>
#include <string>

namespace dv {

// Standard command identifiers of the file menu.
enum StandardCommand : unsigned {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PAGE_SETUP = 57605,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
};
// Id of a frame's main pane.
constexpr unsigned AFX_IDW_PANE_FIRST = 0xE900;

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Creates the window; false when it is already created.
    bool CreateWindow(const std::string& title, unsigned long style, CWnd* parent, unsigned id);
    virtual bool DestroyWindow();
    bool IsWindow() const { return created_; }
    void ShowWindow(bool show) { visible_ = show; }
    bool IsWindowVisible() const { return created_ && visible_; }
    void SetWindowText(const std::string& t) { title_ = t; }
    const std::string& GetWindowText() const { return title_; }
    unsigned GetDlgCtrlID() const { return id_; }
    void SetDlgCtrlID(unsigned id) { id_ = id; }
    CWnd* GetParent() const { return parent_; }

private:
    bool created_ = false;
    bool visible_ = false;
    std::string title_;
    unsigned id_ = 0;
    CWnd* parent_ = nullptr;
};

class CDocument {
public:
    virtual ~CDocument() = default;
    virtual bool OnNewDocument() {
        path_.clear();
        return true;
    }
    virtual bool OnOpenDocument(const std::string& path) {
        path_ = path;
        return true;
    }
    const std::string& GetPathName() const { return path_; }
    void SetPathName(const std::string& p) { path_ = p; }
    const std::string& GetTitle() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }

private:
    std::string path_, title_;
};

class CView : public CWnd {
public:
    CDocument* GetDocument() const { return doc_; }
    void SetDocument(CDocument* d) { doc_ = d; }
    virtual void OnInitialUpdate() {}
    // Whether a command of the view is enabled (its update handler).
    virtual bool IsCommandEnabled(unsigned id) const { return false; }
    // Runs a command; false when the view has no handler for it.
    virtual bool OnCommand(unsigned id) { return false; }

private:
    CDocument* doc_ = nullptr;
};

// A bar of dialog controls: each control holds its text, whether it is
// checked (radio buttons) and whether it is enabled.
class CDialogBar : public CWnd {
public:
    struct Control {
        std::string text;
        bool checked = false;
        bool enabled = true;
    };
    // Creates the bar from a template: the control ids with their texts.
    bool Create(CWnd* parent, const std::map<unsigned, std::string>& controls, unsigned bar_id);
    bool HasControl(unsigned id) const { return controls_.count(id) != 0; }
    void SetDlgItemText(unsigned id, const std::string& text);
    std::string GetDlgItemText(unsigned id) const;
    // Checks `id` and clears the other buttons of first..last.
    void CheckRadioButton(unsigned first, unsigned last, unsigned id);
    // The checked button of first..last; 0 when none.
    unsigned GetCheckedRadioButton(unsigned first, unsigned last) const;
    void EnableControl(unsigned id, bool enable);
    bool IsControlEnabled(unsigned id) const;
    const std::map<unsigned, Control>& controls() const { return controls_; }

private:
    std::map<unsigned, Control> controls_;
};

class CFrameWnd : public CWnd {
public:
    // Called before the frame closes; returning false keeps it open.
    std::function<bool()> close_hook;
    // The close command: by default asks the hook, then destroys the window.
    virtual void OnClose();
    virtual bool IsCommandEnabled(unsigned id) const { return true; }
    virtual bool OnCommand(unsigned id) { return false; }
    // Sets the enabled state of every control of the bar that is also a
    // command of this frame from the frame's update handlers.
    void UpdateDialogControls(CDialogBar& bar) const;
};

}  // namespace dv

namespace dv {

// A rectangle: left, top, right, bottom.
struct CRect {
    long left = 0, top = 0, right = 0, bottom = 0;
    CRect() = default;
    CRect(long l, long t, long r, long b) : left(l), top(t), right(r), bottom(b) {}
    bool operator==(const CRect&) const = default;
};

}  // namespace dv
