/*
 * Keeps a tree of windows, documents, views and frames in memory, with dialogs and window
 * arranging left to the host. A parent lists its children without owning them; frames and
 * splitters own their views, and the MDI frame owns its child frames. A key climbs from the focus
 * window through its parents. A command goes from a frame to its active view, then the document,
 * then the frame itself, and stops at the first one that returns true. The focus, key states and
 * minimize requests are shared by the whole process.
 */
#include "rt/std_common.h"

#include "docview/windows.h"
#include "rt/files.h"

#include "docview/user_input.h"
#include "docview/minimize.h"

#include <algorithm>
#include <set>

#include "docview/app.h"
#include "docview/format.h"
#include "docview/host.h"
#include "docview/resources.h"

namespace dv {
namespace {

CWnd*& focus_window() {
    static CWnd* f = nullptr;
    return f;
}

std::map<int, bool>& key_states() {
    static std::map<int, bool> k;
    return k;
}

}  // namespace

void set_key_down(int vk, bool down) { key_states()[vk] = down; }
short GetAsyncKeyState(int vk) {
    auto it = key_states().find(vk);
    // Only the high bit is reported, so a held key gives a negative short; a key never set counts
    // as up.
    return (it != key_states().end() && it->second) ? static_cast<short>(0x8000) : 0;
}

// Offers the key press, then the character, to PreTranslateMessage of the focus window and each
// parent in turn. True means one of them took it; a character that reaches OnChar still returns
// false. A zero vk or ch skips its stage.
bool dispatch_key(CWnd* focus, int vk, unsigned ch) {
    if (!focus) return false;
    auto offer = [&](unsigned message, std::uintptr_t w) {
        MSG m;
        m.hwnd = focus;
        m.message = message;
        m.wParam = w;
        for (CWnd* p = focus; p; p = p->GetParent())
            if (p->PreTranslateMessage(&m)) return true;
        return false;
    };
    if (vk && offer(WM_KEYDOWN, static_cast<std::uintptr_t>(vk))) return true;
    if (!ch) return false;
    if (offer(WM_CHAR, ch)) return true;
    focus->OnChar(ch);
    return false;
}

CRect CRect::Intersect(const CRect& a, const CRect& b) {
    CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom));
    // Rectangles that only touch do not intersect: 0..10 and 10..20 give left 10 and right 10, and
    // so the default rectangle.
    if (r.left >= r.right || r.top >= r.bottom) return CRect();
    return r;
}

// With a ui this is a query for the command's state, and the command itself does not run. A
// command without an update handler is reported as enabled. False lets the caller try the next
// target.
bool CCmdTarget::OnCmdMsg(unsigned id, CCmdUI* ui) {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    if (ui) {
        if (it->second.update) {
            it->second.update(*ui);
            ui->handled = true;
            return true;
        }
        if (it->second.command) {
            ui->Enable(true);
            return true;
        }
        return false;
    }
    if (!it->second.command) return false;
    it->second.command();
    return true;
}

// ---- CWnd ----

namespace {
std::function<void(CWnd*)>& destroyed_hook() {
    static std::function<void(CWnd*)> h;
    return h;
}
}  // namespace

void set_window_destroyed_hook(std::function<void(CWnd*)> hook) { destroyed_hook() = std::move(hook); }

CWnd::~CWnd() {
    // The hook runs first, while the window is still linked to its parent and children. The
    // derived parts are already gone, so the hook can use it only as a plain CWnd.
    if (destroyed_hook()) destroyed_hook()(this);
    // (A window made later at this address starts without the user's input.)
    forget_user_input(this);
    if (focus_window() == this) focus_window() = nullptr;
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
    }
    // Children are not owned here: they live on without a parent, and their own destructors then
    // have no list to leave.
    for (CWnd* c : children_) c->parent_ = nullptr;
}

// Fails on a window that is already created; after DestroyWindow it may be created again. A window
// made visible beforehand stays visible even without WS_VISIBLE in the style.
bool CWnd::CreateWindow(const std::string& title, unsigned long style, CWnd* parent, unsigned id) {
    if (created_) return false;
    created_ = true;
    title_ = title;
    style_ = style;
    visible_ = visible_ || (style & WS_VISIBLE);
    enabled_ = !(style & WS_DISABLED);
    if (parent_ != parent) {
        if (parent_) {
            auto& s = parent_->children_;
            s.erase(std::remove(s.begin(), s.end(), this), s.end());
        }
        parent_ = parent;
        if (parent) parent->children_.push_back(this);
    }
    id_ = id;
    return true;
}

bool CWnd::Create(const char*, const char* name, unsigned long style, const CRect& rect, CWnd* parent,
                  unsigned id, void*) {
    if (!CreateWindow(name ? name : "", style, parent, id)) return false;
    MoveWindow(rect);
    return true;
}

// Ends the window but not the object: the links to parent and children stay until the destructor
// or a new CreateWindow changes them.
bool CWnd::DestroyWindow() {
    if (!created_) return false;
    created_ = false;
    visible_ = false;
    if (focus_window() == this) focus_window() = nullptr;
    return true;
}

CFrameWnd* CWnd::GetParentFrame() const {
    for (CWnd* p = parent_; p; p = p->parent_)
        if (auto* f = dynamic_cast<CFrameWnd*>(p)) return f;
    return nullptr;
}

void CWnd::MoveWindow(const CRect& r) {
    // Only a change of width or height reaches OnSize. Moving 0,0,10,10 to 5,5,15,15 raises the
    // revision but tells the view nothing.
    bool sized = r.Width() != rect_.Width() || r.Height() != rect_.Height();
    rect_ = r;
    ++revision_;
    if (sized)
        if (auto* v = dynamic_cast<CView*>(this)) v->OnSize(r.Width(), r.Height());
}

void CWnd::SetWindowPos(long x, long y, long cx, long cy, bool move, bool size) {
    CRect r = rect_;
    if (move) r = CRect(x, y, x + r.Width(), y + r.Height());
    // The size is applied after the move, from the new corner: 0,0,10,10 with x and y 5 and cx and
    // cy 20 becomes 5,5,25,25.
    if (size) r.right = r.left + cx, r.bottom = r.top + cy;
    MoveWindow(r);
}

CPoint CWnd::ClientOrigin() const {
    CPoint p{rect_.left, rect_.top};
    if (parent_) {
        CPoint o = parent_->ClientOrigin();
        p.x += o.x, p.y += o.y;
    }
    return p;
}

// Starts from the parent's origin and not from this window's own, so a scroll view's position
// shifts its children but not its own rectangle.
CRect CWnd::GetWindowRect() const {
    CPoint o{0, 0};
    if (parent_) o = parent_->ClientOrigin();
    CRect r = rect_;
    r.OffsetRect(o.x, o.y);
    return r;
}

CWnd* CWnd::GetDlgItem(unsigned id) const {
    for (CWnd* c : children_)
        if (c->id_ == id) return c;
    return nullptr;
}

// Walks the direct children that are tab stops, visible and enabled, in child order, and wraps at
// both ends. Of three stops, the one before the first is (0 + 3 - 1) % 3 = 2, the last. A from
// that is no stop, null included, starts at the first or last one.
CWnd* CWnd::GetNextDlgTabItem(CWnd* from, bool previous) const {
    std::vector<CWnd*> stops;
    for (CWnd* c : children_)
        if ((c->style_ & WS_TABSTOP) && c->IsWindowVisible() && c->enabled_) stops.push_back(c);
    if (stops.empty()) return nullptr;
    auto it = std::find(stops.begin(), stops.end(), from);
    if (it == stops.end()) return previous ? stops.back() : stops.front();
    std::size_t i = static_cast<std::size_t>(it - stops.begin());
    std::size_t n = stops.size();
    return stops[previous ? (i + n - 1) % n : (i + 1) % n];
}

void CWnd::ReplaceChild(CWnd* old_child, CWnd* new_child) {
    auto it = std::find(children_.begin(), children_.end(), old_child);
    if (it == children_.end()) return;
    if (new_child->parent_ && new_child->parent_ != this) {
        auto& s = new_child->parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), new_child), s.end());
    } else {
        // Drop an earlier place of the new child in this window.
        for (auto j = children_.begin(); j != children_.end(); ++j)
            if (*j == new_child) {
                children_.erase(j);
                // The erase made the iterator invalid, and the old child may have moved down one
                // place, so it is looked up again.
                it = std::find(children_.begin(), children_.end(), old_child);
                break;
            }
    }
    *it = new_child;
    new_child->parent_ = this;
    old_child->parent_ = nullptr;
}

namespace {
// The window whose OnKillFocus is running, or null when none is.
CWnd*& losing_focus() {
    static CWnd* w = nullptr;
    return w;
}
}  // namespace

void CWnd::SetFocus() {
    CWnd* old = focus_window();
    if (old == this) return;
    // Example: A has the focus and B asks for it. While A's OnKillFocus runs, A calls SetFocus and
    // arrives here; the focus returns to A, and the outer call then finds that B no longer has it.
    if (losing_focus() == this) {
        // The window losing the focus takes it back (a numeric edit after
        // its range message): the window that was to get it is not told.
        focus_window() = this;
        return;
    }
    focus_window() = this;
    if (old) {
        // A kill-focus handler may give the focus to a third window, which runs this function
        // again inside the first call. The outer value is therefore put back and not simply
        // cleared.
        CWnd* outer = losing_focus();
        losing_focus() = old;
        old->OnKillFocus(this);
        losing_focus() = outer;
    }
    // A kill-focus handler may have moved the focus elsewhere (a numeric
    // edit giving it back to itself): only then is this window told.
    if (focus_window() == this) OnSetFocus(old);
}

CWnd* CWnd::GetFocus() { return focus_window(); }
// Drops the focus without calling OnKillFocus on the window that had it.
void CWnd::ResetFocus() { focus_window() = nullptr; }

long CWnd::WindowProc(unsigned msg, std::uintptr_t w, std::intptr_t l) {
    auto it = messages_.find(msg);
    if (it != messages_.end()) return it->second(w, l);
    // A message without a handler gives 0, which a caller cannot tell from a handler that returned
    // 0.
    return 0;
}

// ---- documents ----
CDocument::CDocument() {
    OnCommandHandler(ID_FILE_SAVE, [this] { DoFileSave(); });
    // The empty path makes DoSave ask for a file name.
    OnCommandHandler(ID_FILE_SAVE_AS, [this] { DoSave(std::string()); });
    OnCommandHandler(ID_FILE_CLOSE, [this] { OnFileClose(); });
}

// Lists each frame once, in the order of the views, even when several views share it, as the panes
// of a splitter do.
std::vector<CFrameWnd*> CDocument::GetFrames() const {
    std::vector<CFrameWnd*> out;
    for (CView* v : views_)
        if (CFrameWnd* f = v->GetParentFrame())
            if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    return out;
}

void CDocument::OnFileClose() {
    if (!SaveModified()) return;
    // Asked once: the windows close without asking again.  The document is
    // deleted with its last window, so nothing of it is used after.
    SetModifiedFlag(false);
    std::vector<CFrameWnd*> frames = GetFrames();
    for (CFrameWnd* f : frames) {
        auto* child = dynamic_cast<CMDIChildWnd*>(f);
        CMDIFrameWnd* main = child ? child->GetMDIFrame() : nullptr;
        // A child frame is owned by its MDI frame and must be closed through it, so that it leaves
        // the list there and is deleted.
        if (main)
            main->CloseChild(child);
        else
            f->DestroyWindow();
    }
}

void CDocument::AddView(CView* v) {
    if (std::find(views_.begin(), views_.end(), v) == views_.end()) views_.push_back(v);
}

void CDocument::RemoveView(CView* v) { views_.erase(std::remove(views_.begin(), views_.end(), v), views_.end()); }

void CDocument::UpdateAllViews(CView* sender, long hint, void* object) {
    // A copy: a view's update may replace views of this document.
    std::vector<CView*> views = views_;
    // An earlier OnUpdate may have removed a view that is still in the copy. It is looked up by
    // address in the current list before it is used.
    for (CView* v : views)
        if (v != sender && std::find(views_.begin(), views_.end(), v) != views_.end())
            v->OnUpdate(sender, hint, object);
}

// True means the caller may go on. Cancel gives false, Yes gives the result of the save, and No
// gives true but leaves the document modified, so a second call would ask again.
bool CDocument::SaveModified() {
    if (!IsModified()) return true;
    std::string name = title_.empty() ? path_ : title_;
    if (name.empty()) name = load_string(IDS_UNTITLED);
    std::string text = format_or_trace(load_string(IDP_ASK_TO_SAVE), {name});
    int a = host::message_box(text, load_string(IDS_APP_TITLE), host::Buttons::YesNoCancel, host::Icon::Exclamation);
    if (a == host::IDCANCEL) return false;
    if (a == host::IDNO) return true;
    return DoFileSave();
}

// An empty path asks the user for a name, and a cancelled dialog gives false. With replace false
// the file is written but the document keeps its path and title, as for a copy.
bool CDocument::DoSave(const std::string& path, bool replace) {
    // The document's name before the save: `path` may be that name itself
    // (File Save), which the save then changes.
    const std::string before = path_;
    std::string target = path;
    if (target.empty()) {
        FileDialogRequest req;
        req.open = false;
        if (template_) {
            // A filter name "Text" with extension ".txt" gives "Text|*.txt||". The default
            // extension below is passed without its dot, as "txt".
            req.filter = template_->GetDocString(CDocTemplate::filterName) + "|*" +
                         template_->GetDocString(CDocTemplate::filterExt) + "||";
            std::string ext = template_->GetDocString(CDocTemplate::filterExt);
            req.default_ext = ext.empty() ? ext : ext.substr(ext[0] == '.' ? 1 : 0);
        }
        req.initial_name = title_;
        auto names = app_host().file_dialog(req);
        if (names.empty()) return false;
        target = names.front();
    }
    {
        // Its own file is its to replace, though it is in use.
        const rt::OwnWrite own(before);
        if (!OnSaveDocument(target)) return false;
    }
    if (replace && target != before) {
        // Saved under a new name: the document and its windows take it.
        path_ = target;
        // Either kind of slash ends the folder part: docs/a.txt gives the title a.txt, and a bare
        // name is taken whole.
        std::size_t slash = target.find_last_of("/\\");
        title_ = slash == std::string::npos ? target : target.substr(slash + 1);
        for (CFrameWnd* f : GetFrames()) f->SetWindowText(title_);
    } else if (replace) {
        path_ = target;
    }
    return true;
}

// ---- views ----

CView::~CView() {
    // The document must still exist at this point, unless the view was detached first with
    // SetDocument(nullptr).
    if (doc_) doc_->RemoveView(this);
}

// Keeps both sides in step: the view leaves the old document's list before it enters the new one.
void CView::SetDocument(CDocument* d) {
    if (doc_ == d) return;
    if (doc_) doc_->RemoveView(this);
    doc_ = d;
    if (d) d->AddView(this);
}

bool CView::OnCmdMsg(unsigned id, CCmdUI* ui) {
    if (CCmdTarget::OnCmdMsg(id, ui)) return true;
    // OnCommand is tried only for real commands. An id handled there alone gets no answer to a
    // state query from this view.
    if (!ui) return OnCommand(id);
    return false;
}

void CView::Resize(long cx, long cy) {
    CRect r = GetRect();
    MoveWindow(CRect(r.left, r.top, r.left + cx, r.top + cy));
}

void CScrollView::SetScrollSizes(int, CSize total, CSize page, CSize line) {
    total_ = total;
    page_ = page;
    line_ = line;
    // Scrolls to the same position again so that it is clamped to the new sizes, in case the
    // content has shrunk.
    ScrollToPosition(pos_);
}

// Keeps the position between 0 and what does not fit: content 500 high in a window of 200 allows 0
// to 300, so 400 becomes 300. Content smaller than the window stays at 0.
void CScrollView::ScrollToPosition(CPoint p) {
    long maxx = std::max(0L, total_.cx - GetRect().Width());
    long maxy = std::max(0L, total_.cy - GetRect().Height());
    pos_.x = std::clamp(p.x, 0L, maxx);
    pos_.y = std::clamp(p.y, 0L, maxy);
    Invalidate();
}

// Takes off the scroll position, so children placed from this origin move up and left as the view
// scrolls down and right.
CPoint CScrollView::ClientOrigin() const {
    CPoint o = CWnd::ClientOrigin();
    o.x -= pos_.x;
    o.y -= pos_.y;
    return o;
}

// ---- frames ----

void CFrameWnd::OnClose() {
    // The hook is asked before the document, and either can keep the window open.
    if (close_hook && !close_hook()) return;
    if (CDocument* d = GetActiveDocument())
        if (!d->SaveModified()) return;
    DestroyWindow();
}

void CFrameWnd::OnSize(int, long cx, long cy) {
    const CRect r = GetRect();
    // Read before the move, since it is compared with the views' rectangles afterwards. A view
    // that did not match it exactly keeps its place.
    const CRect before = GetClientRect();
    MoveWindow(CRect(r.left, r.top, r.left + cx, r.top + cy));
    // Views that filled the window fill it again.
    for (auto& v : views_)
        if (v->GetRect() == before && before.Width() > 0) v->MoveWindow(GetClientRect());
}

void CFrameWnd::UpdateDialogControls(CDialogBar& bar) const {
    for (const auto& [id, c] : bar.controls()) bar.EnableControl(id, IsCommandEnabled(id));
}

// Serves commands and queries alike, in the order active view, its document, this frame's
// handlers. OnCommand comes last and only for commands.
bool CFrameWnd::OnCmdMsg(unsigned id, CCmdUI* ui) {
    if (active_view_) {
        if (active_view_->OnCmdMsg(id, ui)) return true;
        if (CDocument* d = active_view_->GetDocument())
            if (d->OnCmdMsg(id, ui)) return true;
    }
    if (CCmdTarget::OnCmdMsg(id, ui)) return true;
    if (!ui && OnCommand(id)) return true;
    return false;
}

bool CFrameWnd::SendCommand(unsigned id) {
    if (OnCmdMsg(id, nullptr)) return true;
    // Only a frame without a parent goes on to the application; a child frame returns false.
    if (!GetParent())
        if (CWinApp* app = AfxGetApp()) return app->OnCmdMsg(id, nullptr);
    return false;
}

CCmdUI CFrameWnd::QueryCommand(unsigned id) {
    CCmdUI ui(id);
    if (OnCmdMsg(id, &ui)) return ui;
    if (!GetParent())
        if (CWinApp* app = AfxGetApp())
            if (app->OnCmdMsg(id, &ui)) return ui;
    // Nobody answered, so the command is shown as disabled.
    ui.enabled = false;
    return ui;
}

// Takes ownership of the view. One that is already a window keeps its parent and rectangle, and
// the first view added while none is active becomes the active one.
CView* CFrameWnd::AddView(std::unique_ptr<CView> v, CDocument* doc) {
    CView* p = v.get();
    if (!p->IsWindow()) p->Create(nullptr, "", WS_CHILD | WS_VISIBLE, GetClientRect(), this, AFX_IDW_PANE_FIRST, nullptr);
    p->SetDocument(doc);
    views_.push_back(std::move(v));
    if (!active_view_) active_view_ = p;
    return p;
}

void CFrameWnd::RemoveView(CView* v) {
    // Cleared first, because the erase deletes the view. No other view is made active in its
    // place.
    if (active_view_ == v) active_view_ = nullptr;
    views_.erase(std::remove_if(views_.begin(), views_.end(), [v](auto& p) { return p.get() == v; }), views_.end());
}

bool CFrameWnd::DestroyWindow() {
    active_view_ = nullptr;
    for (auto& v : views_) v->DestroyWindow();
    views_.clear();
    return CWnd::DestroyWindow();
}

CMDIFrameWnd::CMDIFrameWnd() {
    OnCommandHandler(ID_WINDOW_NEW, [this] {
        CDocument* d = GetActiveDocument();
        if (d && d->GetDocTemplate()) d->GetDocTemplate()->CreateNewFrame(d, this);
    });
    OnUpdateHandler(ID_WINDOW_NEW, [this](CCmdUI& ui) { ui.Enable(GetActiveDocument() && GetActiveDocument()->GetDocTemplate()); });
    for (unsigned id : {ID_WINDOW_ARRANGE, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ}) {
        // The id is captured by value, since the handler outlives the loop variable.
        OnCommandHandler(id, [this, id] { app_host().arrange_windows(*this, id); });
        OnUpdateHandler(id, [this](CCmdUI& ui) { ui.Enable(!children_frames_.empty()); });
    }
}

namespace {
// Numbers start at 1 and are not given out again, so a serial names one child frame even after
// another is made at the same address.
std::uint64_t& child_serials() {
    static std::uint64_t n = 0;
    return n;
}
}  // namespace

// Gives the index of the top-level menu that holds the cascade command at any depth, or -1 if none
// does.
int CMDIFrameWnd::GetWindowMenuPopup() const {
    std::function<bool(const std::vector<MenuItem>&)> holds = [&](const std::vector<MenuItem>& items) {
        for (const MenuItem& it : items)
            if ((!it.separator && it.id == ID_WINDOW_CASCADE) || holds(it.items)) return true;
        return false;
    };
    for (std::size_t i = 0; i < m_menu.size(); ++i)
        if (holds(m_menu[i].items)) return static_cast<int>(i);
    return -1;
}

std::vector<MenuItem> CMDIFrameWnd::WindowListItems() const {
    std::vector<MenuItem> out;
    for (std::size_t i = 0; i < children_frames_.size(); ++i) {
        MenuItem m;
        // The id encodes the position in the list, and OnCmdMsg decodes it the same way. Closing a
        // child shifts the later ones, so the items must be built again after the list changes.
        m.id = AFX_IDM_FIRST_MDICHILD + static_cast<unsigned>(i);
        // The first nine are reached by their digit.
        m.text = (i < 9 ? "&" : "") + std::to_string(i + 1) + " " + children_frames_[i]->GetWindowText();
        m.checked = children_frames_[i].get() == active_child_;
        out.push_back(m);
    }
    return out;
}

// Takes ownership of the child and makes it the active one.
CMDIChildWnd* CMDIFrameWnd::AddChild(std::unique_ptr<CMDIChildWnd> child) {
    CMDIChildWnd* c = child.get();
    c->serial_ = ++child_serials();
    if (!c->IsWindow()) c->CreateWindow("", WS_CHILD | WS_VISIBLE, this, 0);
    children_frames_.push_back(std::move(child));
    active_child_ = c;
    return c;
}

bool CMDIFrameWnd::CloseChild(CMDIChildWnd* child) {
    auto it = std::find_if(children_frames_.begin(), children_frames_.end(),
                           [child](auto& p) { return p.get() == child; });
    if (it == children_frames_.end()) return false;
    CDocument* doc = child->GetActiveDocument();
    // Another frame on the same document keeps it open without asking.
    bool last = true;
    for (auto& f : children_frames_)
        if (f.get() != child && doc && f->GetActiveDocument() == doc) last = false;
    // Only the last frame on a document asks about saving. If that is refused, nothing has been
    // changed yet.
    if (last && doc && !doc->SaveModified()) return false;
    // Taken out of the list before it is destroyed, so whatever runs during its teardown no longer
    // finds it among the children.
    std::unique_ptr<CMDIChildWnd> keep = std::move(*it);
    children_frames_.erase(it);
    if (active_child_ == child) active_child_ = children_frames_.empty() ? nullptr : children_frames_.back().get();
    keep->DestroyWindow();
    keep.reset();
    // Checked after the frame is deleted, because its views leave the document in their
    // destructors. A document that still has a view elsewhere stays open.
    if (last && doc && doc->GetViews().empty() && doc->m_bAutoDelete && doc->GetDocTemplate()) {
        doc->OnCloseDocument();
        doc->GetDocTemplate()->RemoveDocument(doc);
    }
    return true;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() { return active_child_ ? static_cast<CFrameWnd*>(active_child_) : this; }

CDocument* CMDIFrameWnd::GetActiveDocument() const {
    // An active child without a document gives null; the main frame's own document is used only
    // when no child is active.
    return active_child_ ? active_child_->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

bool CMDIFrameWnd::OnCmdMsg(unsigned id, CCmdUI* ui) {
    // These 256 ids belong to the window list: the first id plus 2 means the third child. An id
    // past the last child is refused here and is not passed on.
    if (id >= AFX_IDM_FIRST_MDICHILD && id < AFX_IDM_FIRST_MDICHILD + 0x100) {
        const std::size_t i = id - AFX_IDM_FIRST_MDICHILD;
        if (i >= children_frames_.size()) return false;
        if (ui)
            ui->SetCheck(children_frames_[i].get() == active_child_), ui->Enable(true);
        else
            MDIActivate(children_frames_[i].get());
        return true;
    }
    if (active_child_ && active_child_->OnCmdMsg(id, ui)) return true;
    return CFrameWnd::OnCmdMsg(id, ui);
}

bool CMDIFrameWnd::DestroyWindow() {
    active_child_ = nullptr;
    for (auto& c : children_frames_) c->DestroyWindow();
    children_frames_.clear();
    return CFrameWnd::DestroyWindow();
}

void CMDIChildWnd::OnClose() {
    if (close_hook && !close_hook()) return;
    if (CMDIFrameWnd* m = GetMDIFrame()) {
        m->CloseChild(this);  // deletes this frame
        return;
    }
    CFrameWnd::OnClose();
}

// ---- splitter ----

bool CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols, unsigned id) {
    // The limit of 16 keeps pane ids distinct, since CreateView builds them as row * 16 + col: row
    // 1, column 2 gets offset 18.
    if (rows < 1 || cols < 1 || rows > 16 || cols > 16) return false;
    if (!CreateWindow("", WS_CHILD | WS_VISIBLE, parent, id)) return false;
    rows_ = rows, cols_ = cols;
    panes_.clear();
    panes_.resize(static_cast<std::size_t>(rows * cols));
    row_h_.assign(static_cast<std::size_t>(rows), 0);
    row_min_.assign(static_cast<std::size_t>(rows), 0);
    col_w_.assign(static_cast<std::size_t>(cols), 0);
    col_min_.assign(static_cast<std::size_t>(cols), 0);
    return true;
}

bool CSplitterWnd::CreateView(int row, int col, std::unique_ptr<CView> view, CSize size, CDocument* doc) {
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_ || !view) return false;
    auto& slot = panes_[static_cast<std::size_t>(row * cols_ + col)];
    // A filled pane is not overwritten; ReplaceView empties it first.
    if (slot) return false;
    // The document first, as the framework's creation context gives it: a
    // view builds its children (a sheet's pages) while it is created, and
    // they look for their document then.
    view->SetDocument(doc);
    // If creation fails, the view is deleted on return, and its destructor takes it off the
    // document's list again.
    if (!view->IsWindow() &&
        !view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(), this,
                      AFX_IDW_PANE_FIRST + static_cast<unsigned>(row * 16 + col), nullptr))
        return false;
    // A size of zero keeps the stored one. ReplaceView relies on this to leave the layout as it
    // was.
    if (size.cx > 0) col_w_[static_cast<std::size_t>(col)] = size.cx;
    if (size.cy > 0) row_h_[static_cast<std::size_t>(row)] = size.cy;
    // The view goes into its pane before the layout, which finds it there, and is sized before
    // OnInitialUpdate runs.
    slot = std::move(view);
    RecalcLayout();
    slot->OnInitialUpdate();
    return true;
}

bool CSplitterWnd::ReplaceView(int row, int col, std::unique_ptr<CView> view, CDocument* doc) {
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_ || !view) return false;
    auto& slot = panes_[static_cast<std::size_t>(row * cols_ + col)];
    if (slot) {
        // The frame must let go of the old view before it is deleted, or its active view would
        // point to freed memory.
        if (CFrameWnd* f = GetParentFrame(); f && f->GetActiveView() == slot.get()) f->SetActiveView(nullptr);
        slot->DestroyWindow();
        slot.reset();
    }
    return CreateView(row, col, std::move(view), {}, doc);
}

CView* CSplitterWnd::GetPane(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return nullptr;
    // Panes are stored row by row: with 3 columns, row 1, column 2 is index 5. An empty pane gives
    // null.
    return panes_[static_cast<std::size_t>(row * cols_ + col)].get();
}

// Only stores the values; the panes move at the next RecalcLayout.
void CSplitterWnd::SetRowInfo(int row, long ideal, long min) {
    if (row < 0 || row >= rows_) return;
    row_h_[static_cast<std::size_t>(row)] = ideal;
    row_min_[static_cast<std::size_t>(row)] = min;
}
void CSplitterWnd::SetColumnInfo(int col, long ideal, long min) {
    if (col < 0 || col >= cols_) return;
    col_w_[static_cast<std::size_t>(col)] = ideal;
    col_min_[static_cast<std::size_t>(col)] = min;
}
void CSplitterWnd::GetRowInfo(int row, long& cur, long& min) const {
    cur = min = 0;
    if (row < 0 || row >= rows_) return;
    cur = row_h_[static_cast<std::size_t>(row)];
    min = row_min_[static_cast<std::size_t>(row)];
}
void CSplitterWnd::GetColumnInfo(int col, long& cur, long& min) const {
    cur = min = 0;
    if (col < 0 || col >= cols_) return;
    cur = col_w_[static_cast<std::size_t>(col)];
    min = col_min_[static_cast<std::size_t>(col)];
}

void CSplitterWnd::SetActivePane(int row, int col) {
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return;
    // Remembered even when the pane is empty; the frame and the focus change only if it holds a
    // view.
    active_ = row * cols_ + col;
    if (CView* v = GetPane(row, col)) {
        if (CFrameWnd* f = GetParentFrame()) f->SetActiveView(v);
        v->SetFocus();
    }
}

CView* CSplitterWnd::GetActivePane(int* row, int* col) const {
    if (active_ < 0) return nullptr;
    // Undoes row * cols + col: index 5 with 3 columns is row 1, column 2.
    if (row) *row = active_ / cols_;
    if (col) *col = active_ % cols_;
    return panes_[static_cast<std::size_t>(active_)].get();
}

void CSplitterWnd::RecalcLayout() {
    // The last row and column take what is left of the splitter.
    long y = 0;
    for (int r = 0; r < rows_; ++r) {
        // At height 100 with a first row of 30, the second and last gets 70, whatever height is
        // stored for it. If the rows above already fill the splitter, it gets 0.
        long h = r + 1 == rows_ ? std::max(0L, GetRect().Height() - y) : row_h_[static_cast<std::size_t>(r)];
        long x = 0;
        for (int c = 0; c < cols_; ++c) {
            long w = c + 1 == cols_ ? std::max(0L, GetRect().Width() - x) : col_w_[static_cast<std::size_t>(c)];
            if (CView* v = GetPane(r, c)) v->MoveWindow(CRect(x, y, x + w, y + h));
            x += w;
        }
        y += h;
    }
}

CSplitterWnd::~CSplitterWnd() {
    // The views are destroyed and deleted while the splitter's own window part still exists,
    // because each view takes itself off the splitter's child list.
    for (auto& p : panes_)
        if (p) p->DestroyWindow();
    panes_.clear();
}

// ---- dialog bar ----

bool CDialogBar::Create(CWnd* parent, const std::map<unsigned, std::string>& controls, unsigned bar_id) {
    if (!CreateWindow("", 0, parent, bar_id)) return false;
    controls_.clear();
    for (const auto& [id, text] : controls) controls_[id].text = text;
    return true;
}

void CDialogBar::SetDlgItemText(unsigned id, const std::string& text) {
    auto c = controls_.find(id);
    // An unknown id is ignored; indexing the map would add a control.
    if (c != controls_.end()) c->second.text = text;
}

std::string CDialogBar::GetDlgItemText(unsigned id) const {
    auto c = controls_.find(id);
    return c == controls_.end() ? std::string() : c->second.text;
}

void CDialogBar::CheckRadioButton(unsigned first, unsigned last, unsigned id) {
    // Unchecks the rest of the group as well. An id outside first..last leaves the whole group
    // unchecked.
    for (auto& [k, c] : controls_)
        if (k >= first && k <= last) c.checked = (k == id);
}

unsigned CDialogBar::GetCheckedRadioButton(unsigned first, unsigned last) const {
    for (const auto& [k, c] : controls_)
        if (k >= first && k <= last && c.checked) return k;
    // Zero means that no button in the range is checked.
    return 0;
}

void CDialogBar::EnableControl(unsigned id, bool enable) {
    auto c = controls_.find(id);
    if (c != controls_.end()) c->second.enabled = enable;
}

bool CDialogBar::IsControlEnabled(unsigned id) const {
    auto c = controls_.find(id);
    return c != controls_.end() && c->second.enabled;
}

}  // namespace dv

// ---- windows put aside as icons ----

namespace dv {
namespace {
// By serial: a closed window's request never passes to a new one at its address.
std::set<std::uint64_t>& minimize_requests() {
    static std::set<std::uint64_t> s;
    return s;
}
}  // namespace

// Requests form a set, so asking twice for one child counts once.
void request_minimize(const CMDIChildWnd& child) { minimize_requests().insert(child.Serial()); }
// Taking a request removes it: the first call returns true and the next false, until a new request
// is made.
bool take_minimize(const CMDIChildWnd& child) { return minimize_requests().erase(child.Serial()) > 0; }
void reset_minimize_requests() { minimize_requests().clear(); }

}  // namespace dv
