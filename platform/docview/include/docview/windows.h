// Headless documents, views, frames and dialog bars: objects that hold the
// state a window would show (title, visibility, position, control texts,
// enabled and checked states, focus) and run their handlers when called,
// with no display.  A desktop host (GUI/qt) draws these objects and feeds
// its events back into them; tests drive them directly.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dv {

// A rectangle: left, top, right, bottom.
struct CRect {
    long left = 0, top = 0, right = 0, bottom = 0;
    CRect() = default;
    CRect(long l, long t, long r, long b) : left(l), top(t), right(r), bottom(b) {}
    bool operator==(const CRect&) const = default;
    long Width() const { return right - left; }
    long Height() const { return bottom - top; }
    void OffsetRect(long dx, long dy) {
        left += dx, right += dx;
        top += dy, bottom += dy;
    }
    // The common part of two rectangles (empty, all zero, when none).
    static CRect Intersect(const CRect& a, const CRect& b);
};
struct CSize {
    long cx = 0, cy = 0;
    bool operator==(const CSize&) const = default;
};
struct CPoint {
    long x = 0, y = 0;
    bool operator==(const CPoint&) const = default;
};

// Standard command identifiers of the file menu and the frame.
enum StandardCommand : unsigned {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PAGE_SETUP = 57605,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    // The Window menu's list of document windows: one command per window.
    AFX_IDM_FIRST_MDICHILD = 0xFF00,
};
// Id of a frame's main pane.
constexpr unsigned AFX_IDW_PANE_FIRST = 0xE900;

// Window messages the framework passes on.
enum Message : unsigned {
    WM_KEYDOWN = 0x0100,
    WM_CHAR = 0x0102,
    WM_COMMAND = 0x0111,
    WM_USER = 0x0400,
};
// Virtual keys.
enum VirtualKey : int { VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_ESCAPE = 27 };
// Window styles.
enum Style : unsigned long {
    WS_TABSTOP = 0x00010000,
    WS_GROUP = 0x00020000,
    WS_DISABLED = 0x08000000,
    WS_VISIBLE = 0x10000000,
    WS_CHILD = 0x40000000,
    WS_CLIPCHILDREN = 0x02000000,
    WS_EX_CONTEXTHELP = 0x00000400,
};

struct MSG {
    class CWnd* hwnd = nullptr;
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// A key pressed while `focus` has the keyboard focus: the key-down, then
// (when a character goes with it) the character, are offered to
// PreTranslateMessage of the focus window and each window above it; what
// none consumes reaches the focus window (an edit's OnChar).  Returns
// whether the key was consumed before the focus window.
bool dispatch_key(CWnd* focus, int vk, unsigned ch);

// The state of Shift and Ctrl as the host last reported it.
void set_key_down(int vk, bool down);
// 0x8000 set while the key is down.
short GetAsyncKeyState(int vk);

// The enabled, checked and text state of one command, filled by its update
// handler.
class CCmdUI {
public:
    explicit CCmdUI(unsigned id) : m_nID(id) {}
    void Enable(bool on = true) { enabled = on, handled = true; }
    void SetCheck(int check = 1) { checked = check != 0, handled = true; }
    void SetText(const std::string& t) { text = t, handled = true; }
    unsigned m_nID;
    bool enabled = true;
    bool checked = false;
    std::optional<std::string> text;
    bool handled = false;
};

// An object that answers commands: a command handler runs the command, an
// update handler fills its state.  A target with a command handler and no
// update handler reports the command enabled.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    void OnCommandHandler(unsigned id, std::function<void()> fn) { handlers_[id].command = std::move(fn); }
    void OnUpdateHandler(unsigned id, std::function<void(CCmdUI&)> fn) { handlers_[id].update = std::move(fn); }
    // With ui null, runs the command; otherwise fills ui.  False when this
    // target has no handler for the id.
    virtual bool OnCmdMsg(unsigned id, CCmdUI* ui);

private:
    struct Handler {
        std::function<void()> command;
        std::function<void(CCmdUI&)> update;
    };
    std::map<unsigned, Handler> handlers_;
};

// Called as each window object is destroyed (a host drops what it showed
// of it at once, before any input can reach it); nullptr for none.
void set_window_destroyed_hook(std::function<void(class CWnd*)> hook);

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Creates the window; false when it is already created.
    bool CreateWindow(const std::string& title, unsigned long style, CWnd* parent, unsigned id);
    // The window-creation virtual: creates the window at rect.
    virtual bool Create(const char* className, const char* windowName, unsigned long style, const CRect& rect,
                        CWnd* parent, unsigned id, void* context);
    virtual bool DestroyWindow();
    bool IsWindow() const { return created_; }
    void ShowWindow(bool show) { visible_ = show; }
    bool IsWindowVisible() const { return created_ && visible_; }
    virtual void SetWindowText(const std::string& t) { title_ = t; }
    const std::string& GetWindowText() const { return title_; }
    unsigned GetDlgCtrlID() const { return id_; }
    void SetDlgCtrlID(unsigned id) { id_ = id; }
    CWnd* GetParent() const { return parent_; }
    // The nearest frame window above this one.
    class CFrameWnd* GetParentFrame() const;

    void EnableWindow(bool enable = true) { enabled_ = enable; }
    bool IsWindowEnabled() const { return enabled_; }
    unsigned long GetStyle() const { return style_; }
    unsigned long GetExStyle() const { return ex_style_; }
    void ModifyStyle(unsigned long remove, unsigned long add) { style_ = (style_ & ~remove) | add; }
    void ModifyStyleEx(unsigned long remove, unsigned long add) { ex_style_ = (ex_style_ & ~remove) | add; }

    // Position in the parent's client area, in pixels.
    void MoveWindow(const CRect& r);
    void SetWindowPos(long x, long y, long cx, long cy, bool move, bool size);
    const CRect& GetRect() const { return rect_; }
    CRect GetClientRect() const { return CRect(0, 0, rect_.Width(), rect_.Height()); }
    // In screen coordinates: the parents' origins added, and each scroll
    // view's scroll position taken off.
    CRect GetWindowRect() const;
    // The origin of the client area in screen coordinates.
    virtual CPoint ClientOrigin() const;

    // Children in creation (tab) order.
    const std::vector<CWnd*>& GetChildren() const { return children_; }
    CWnd* GetDlgItem(unsigned id) const;
    // The next (or previous) child of this window that takes the Tab key,
    // wrapping round; nullptr when none.
    CWnd* GetNextDlgTabItem(CWnd* from, bool previous) const;
    // Moves a child's place in the tab order to that of another.
    void ReplaceChild(CWnd* old_child, CWnd* new_child);

    // Keyboard focus (one window of the program at a time).
    void SetFocus();
    static CWnd* GetFocus();
    static void ResetFocus();
    virtual void OnSetFocus(CWnd* old) {}
    virtual void OnKillFocus(CWnd* next) {}
    // A typed character that no window consumed (edits insert it).
    virtual void OnChar(unsigned ch, unsigned repeat = 1, unsigned flags = 0) {}

    // Messages: PreTranslateMessage sees keys before the window; true
    // consumes them.  SendMessage runs WindowProc at once.
    virtual bool PreTranslateMessage(MSG* msg) { return false; }
    long SendMessage(unsigned msg, std::uintptr_t w = 0, std::intptr_t l = 0) { return WindowProc(msg, w, l); }
    virtual long WindowProc(unsigned msg, std::uintptr_t w, std::intptr_t l);
    // Handlers for messages sent to this window (dialogs, pages).
    void OnMessage(unsigned msg, std::function<long(std::uintptr_t, std::intptr_t)> fn) { messages_[msg] = std::move(fn); }
    // A notification from a child control (the control id and code).
    virtual void OnChildNotify(CWnd* child, unsigned code) {}

    // Bumped on every change a host must redraw (hosts compare it).
    unsigned Revision() const { return revision_; }
    void Invalidate() { ++revision_; }

protected:
    unsigned long style_ = 0, ex_style_ = 0;

private:
    friend class CDialog;
    bool created_ = false;
    bool visible_ = false;
    bool enabled_ = true;
    std::string title_;
    unsigned id_ = 0;
    CWnd* parent_ = nullptr;
    CRect rect_;
    std::vector<CWnd*> children_;
    std::map<unsigned, std::function<long(std::uintptr_t, std::intptr_t)>> messages_;
    unsigned revision_ = 0;
};

class CView;
class CDocTemplate;

class CFrameWnd;

class CDocument : public CCmdTarget {
public:
    // File Save, Save As and Close are the document's commands.
    CDocument();
    ~CDocument() override = default;
    virtual bool OnNewDocument() {
        path_.clear();
        modified_ = false;
        return true;
    }
    virtual bool OnOpenDocument(const std::string& path) {
        path_ = path;
        modified_ = false;
        return true;
    }
    // Writes the document; the default keeps the name and clears the
    // modified flag.
    virtual bool OnSaveDocument(const std::string& path) {
        path_ = path;
        modified_ = false;
        return true;
    }
    virtual void OnCloseDocument() {}
    // A document whose OnOpenDocument failed and said why in a box of its
    // own marks it so: the template then shows no second box.
    void SetLoadErrorShown() { loadErrorShown_ = true; }
    bool LoadErrorShown() const { return loadErrorShown_; }
    const std::string& GetPathName() const { return path_; }
    void SetPathName(const std::string& p) { path_ = p; }
    const std::string& GetTitle() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }

    void SetModifiedFlag(bool modified = true) { modified_ = modified; }
    bool IsModified() const { return modified_; }
    bool m_bAutoDelete = true;

    void AddView(CView* v);
    void RemoveView(CView* v);
    const std::vector<CView*>& GetViews() const { return views_; }
    // Calls OnUpdate of every view but the sender.
    void UpdateAllViews(CView* sender, long hint = 0, void* object = nullptr);

    // Asks whether to save a modified document (Yes saves, No drops the
    // changes, Cancel keeps it open); true when it may close.
    virtual bool SaveModified();
    // Saves under a name; an empty name (or save-as) asks the host for one.
    bool DoSave(const std::string& path, bool replace = true);
    bool DoFileSave() { return DoSave(path_); }
    // File Close: asks to save when modified, then closes every window on
    // the document (the document goes with its last window).
    void OnFileClose();
    // The frames whose views show this document.
    std::vector<CFrameWnd*> GetFrames() const;
    CDocTemplate* GetDocTemplate() const { return template_; }
    void SetDocTemplate(CDocTemplate* t) { template_ = t; }

private:
    std::string path_, title_;
    bool modified_ = false;
    bool loadErrorShown_ = false;
    std::vector<CView*> views_;
    CDocTemplate* template_ = nullptr;
};

class CView : public CWnd {
public:
    ~CView() override;
    CDocument* GetDocument() const { return doc_; }
    // Attaches the view to a document (and the document to the view).
    void SetDocument(CDocument* d);
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    // A document change: hint and object say what changed.
    virtual void OnUpdate(CView* sender, long hint, void* object) {}
    virtual void OnDraw() {}
    // Whether a command of the view is enabled (its update handler).
    virtual bool IsCommandEnabled(unsigned id) const { return false; }
    // Runs a command; false when the view has no handler for it.
    virtual bool OnCommand(unsigned id) { return false; }
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
    // Size message: the view's client area became cx x cy.
    virtual void OnSize(long cx, long cy) {}
    void Resize(long cx, long cy);

private:
    CDocument* doc_ = nullptr;
};

// A view larger than its window: total size, page and line steps, and a
// scroll position kept within range.
class CScrollView : public CView {
public:
    enum MapMode { MM_TEXT = 1 };
    void SetScrollSizes(int mode, CSize total, CSize page = {}, CSize line = {});
    CSize GetTotalSize() const { return total_; }
    CSize GetPageSize() const { return page_; }
    CSize GetLineSize() const { return line_; }
    CPoint GetScrollPosition() const { return pos_; }
    void ScrollToPosition(CPoint p);
    void SetScrollPos(int bar, long pos) { bar == 0 ? ScrollToPosition({pos, pos_.y}) : ScrollToPosition({pos_.x, pos}); }
    bool HasHorzBar() const { return total_.cx > GetRect().Width(); }
    bool HasVertBar() const { return total_.cy > GetRect().Height(); }
    CPoint ClientOrigin() const override;
    void OnSize(long cx, long cy) override { ScrollToPosition(pos_); }

private:
    CSize total_, page_, line_;
    CPoint pos_;
};

class CDialogBar;

// A menu: items with command ids, texts, sub-menus and separators.
struct MenuItem {
    unsigned id = 0;  // 0 for a pop-up or a separator
    std::string text;
    bool separator = false;
    std::vector<MenuItem> items;  // a pop-up's items
    bool checked = false;         // a check mark set on the item itself
    bool grayed = false;          // shown disabled (a pop-up menu's state when tracked)
    bool operator==(const MenuItem&) const = default;
};

class CFrameWnd : public CWnd {
public:
    // Called before the frame closes; returning false keeps it open.
    std::function<bool()> close_hook;
    // The close command: by default asks the hook, then the document (save
    // if modified), then destroys the window.
    virtual void OnClose();
    virtual bool IsCommandEnabled(unsigned id) const { return true; }
    virtual bool OnCommand(unsigned id) { return false; }
    // The menu bar is opening (hosts call it before showing a menu); a
    // frame may change m_menu here.
    virtual void OnInitMenu() {}
    // The window's client area became cx x cy (type 0 restored, 2
    // maximised): the frame lays its contents out again.  By default the
    // frame takes the size and its views fill it.
    virtual void OnSize(int type, long cx, long cy);
    // Sets the enabled state of every control of the bar that is also a
    // command of this frame from the frame's update handlers.
    void UpdateDialogControls(CDialogBar& bar) const;

    // Routing: the active view, its document, this frame, then (for the
    // top frame) the application.
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
    // Runs a command through the route; false when no one handles it.
    bool SendCommand(unsigned id);
    // The state of a command through the route; a command no one handles
    // is disabled.
    CCmdUI QueryCommand(unsigned id);

    // Views the frame owns; the active view.
    CView* AddView(std::unique_ptr<CView> v, CDocument* doc);
    void RemoveView(CView* v);
    CView* GetActiveView() const { return active_view_; }
    void SetActiveView(CView* v) { active_view_ = v; }
    virtual CDocument* GetActiveDocument() const { return active_view_ ? active_view_->GetDocument() : nullptr; }
    virtual CFrameWnd* GetActiveFrame() { return this; }
    bool DestroyWindow() override;

    // Menu, toolbar and status bar.
    std::vector<MenuItem> m_menu;
    std::vector<unsigned> m_toolbar;  // command ids, 0 a separator
    // The status bar's panes: 0 the message, then four indicators.
    static constexpr int kStatusPanes = 5;
    std::string m_status[kStatusPanes];
    void SetMessageText(const std::string& t) { m_status[0] = t; }
    // The placement a host reports: the normal (restored) rectangle in
    // screen pixels and whether the window is maximised.
    CRect m_rectNormal;
    bool m_bMaximized = false;

protected:
    std::vector<std::unique_ptr<CView>> views_;
    CView* active_view_ = nullptr;
};

class CMDIChildWnd;
// The main frame of a multiple-document program: child frames, one active.
class CMDIFrameWnd : public CFrameWnd {
public:
    // The Window menu's commands: a new window on the active document,
    // the arrangements (done by the host, which places the windows) and
    // the list of windows.
    CMDIFrameWnd();
    CMDIChildWnd* AddChild(std::unique_ptr<CMDIChildWnd> child);
    // Closes and deletes a child frame (after asking its document).
    bool CloseChild(CMDIChildWnd* child);
    void MDIActivate(CMDIChildWnd* child) { active_child_ = child; }
    CMDIChildWnd* MDIGetActive() const { return active_child_; }
    const std::vector<std::unique_ptr<CMDIChildWnd>>& GetChildFrames() const { return children_frames_; }
    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() const override;
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
    bool DestroyWindow() override;
    // The pop-up of the menu bar that holds the window arrangements (the
    // Window menu), where the list of windows is shown; -1 when none.
    int GetWindowMenuPopup() const;
    // The list of windows: "&1 title" ... with commands
    // AFX_IDM_FIRST_MDICHILD + i, the active window checked.
    std::vector<MenuItem> WindowListItems() const;

private:
    std::vector<std::unique_ptr<CMDIChildWnd>> children_frames_;
    CMDIChildWnd* active_child_ = nullptr;
};

class CMDIChildWnd : public CFrameWnd {
public:
    CMDIFrameWnd* GetMDIFrame() const { return dynamic_cast<CMDIFrameWnd*>(GetParent()); }
    void OnClose() override;
    // A number no other child frame of the run has had (hosts tell a new
    // frame from a closed one at the same address).
    std::uint64_t Serial() const { return serial_; }

private:
    friend class CMDIFrameWnd;
    std::uint64_t serial_ = 0;
};

// A static splitter: rows x columns of panes, each a view; a pane's view
// can be replaced; row heights and column widths; one active pane.
class CSplitterWnd : public CWnd {
public:
    using ViewFactory = std::function<std::unique_ptr<CView>()>;
    bool CreateStatic(CWnd* parent, int rows, int cols, unsigned id = AFX_IDW_PANE_FIRST);
    bool CreateView(int row, int col, std::unique_ptr<CView> view, CSize size, CDocument* doc);
    // Replaces the view of a pane (the old one is destroyed).
    bool ReplaceView(int row, int col, std::unique_ptr<CView> view, CDocument* doc);
    CView* GetPane(int row, int col) const;
    int GetRowCount() const { return rows_; }
    int GetColumnCount() const { return cols_; }
    void SetRowInfo(int row, long ideal, long min);
    void SetColumnInfo(int col, long ideal, long min);
    void GetRowInfo(int row, long& cur, long& min) const;
    void GetColumnInfo(int col, long& cur, long& min) const;
    void SetActivePane(int row, int col);
    CView* GetActivePane(int* row = nullptr, int* col = nullptr) const;
    // Lays the panes out in the splitter's rectangle.
    void RecalcLayout();
    ~CSplitterWnd() override;

private:
    int rows_ = 0, cols_ = 0;
    std::vector<std::unique_ptr<CView>> panes_;
    std::vector<long> row_h_, row_min_, col_w_, col_min_;
    int active_ = -1;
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
    using CWnd::Create;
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

}  // namespace dv
