/*
 * Implements the small windows around the main program: a timed splash picture, a two-way choice,
 * a clickable link, the tip of the day, the new-house form, scrolling credits and the about box.
 * The splash window and the link colours sit in function-local statics and are shared by the whole
 * program, while the tip's reading position is kept in the application's profile between runs.
 * Splash and credits run on timers whose callbacks hold a raw pointer to the window, so the timer
 * has to be killed before the window object goes.
 */
#include "rt/std_common.h"

#include "app/shell_windows.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>

#include "controls/doc_manager.h"
#include "controls/multiline.h"
#include "app/ruvovar_app.h"
#include "app/shell_ids.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "docview/timers.h"
#include "rt/host.h"

namespace app {

// ---------------------------------------------------------------- splash

namespace {

bool& splash_enabled() {
    static bool on = false;
    return on;
}

std::unique_ptr<CSplashWnd>& splash_slot() {
    static std::unique_ptr<CSplashWnd> s;
    return s;
}

long text_width(const std::string& s) {
    // Without an installed measuring function each byte counts as 6 units, so a text of 10 bytes
    // is 60 wide.
    if (text_metrics().line_width) return text_metrics().line_width(s);
    return static_cast<long>(s.size()) * 6;
}

}  // namespace

// Reads the size from the svg tag, which has to lie within the first 2048 bytes. The space
// demanded before width and height keeps names such as stroke-width from matching. Fractions are
// dropped, so 640.5 gives 640; a missing picture or attribute gives an empty size.
dv::CSize picture_size(unsigned id) {
    const std::string path = dv::find_picture(id);
    if (path.empty()) return {};
    std::ifstream in(path);
    std::string head(2048, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    std::smatch w, h;
    static const std::regex rw("<svg[^>]*\\swidth=\"([0-9.]+)"), rh("<svg[^>]*\\sheight=\"([0-9.]+)");
    if (!std::regex_search(head, w, rw) || !std::regex_search(head, h, rh)) return {};
    return {std::atol(w[1].str().c_str()), std::atol(h[1].str().c_str())};
}

void CSplashWnd::EnableSplashScreen(bool enable) { splash_enabled() = enable; }
bool CSplashWnd::IsEnabled() { return splash_enabled(); }
CSplashWnd* CSplashWnd::Current() { return splash_slot().get(); }

// Does nothing if the splash is switched off or one is already up. Until the last line the window
// belongs to the local pointer, so each early return also destroys it.
void CSplashWnd::ShowSplashScreen(dv::CWnd* parent, const std::string& programFolder) {
    if (!splash_enabled() || splash_slot()) return;
    std::unique_ptr<CSplashWnd> s(new CSplashWnd);
    // Only the presence of this file counts; its content is not read.
    std::ifstream marker(programFolder + "menuopt.esp");
    s->picture_ = marker ? IDB_SPLASH_MENUOPT : IDB_SPLASH;
    const dv::CSize size = picture_size(s->picture_);
    if (size.cx <= 0 || size.cy <= 0) return;  // the picture cannot be loaded
    s->owner_ = parent;
    if (!s->CreateWindow("", dv::WS_VISIBLE, nullptr, 0)) return;
    // Centred over the owner.
    dv::CRect r(0, 0, size.cx, size.cy);
    if (parent) {
        const dv::CRect o = parent->GetRect();
        r.OffsetRect(o.left + (o.Width() - size.cx) / 2, o.top + (o.Height() - size.cy) / 2);
    }
    s->MoveWindow(r);
    // The callback needs a pointer that stays valid after s has been moved into the slot; the move
    // changes the owner, not the address.
    CSplashWnd* raw = s.get();
    s->timer_ = dv::ui_timers().set_timer(kShowMs, [raw](unsigned long, std::uint64_t) { raw->HideSplashScreen(); });
    splash_slot() = std::move(s);
}

// A key or mouse button press ends the splash early. The message is only looked at, so it still
// reaches its normal target.
void CSplashWnd::PreTranslateAppMessage(const dv::MSG* msg) {
    if (!msg || !splash_slot()) return;
    switch (msg->message) {
        case dv::WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN: splash_slot()->HideSplashScreen(); break;
        default: break;
    }
}

// Ends the splash from the timer, from input or from Reset. The slot is released last because that
// deletes the object, and no member may be touched afterwards. With timer_ set to 0 the destructor
// does not kill the timer a second time.
void CSplashWnd::HideSplashScreen() {
    if (timer_) dv::ui_timers().kill_timer(timer_);
    timer_ = 0;
    DestroyWindow();
    if (owner_) owner_->Invalidate();
    if (splash_slot().get() == this) splash_slot().reset();  // deletes this
}

void CSplashWnd::Reset() {
    if (splash_slot()) splash_slot()->HideSplashScreen();
}

CSplashWnd::~CSplashWnd() {
    if (timer_) dv::ui_timers().kill_timer(timer_);
}

// ---------------------------------------------------------------- two choices

void CTwoChoiceDlg::OnButton(unsigned id) {
    if (id != 1177 && id != 1447) return;
    // Button 1177 stores 3 and button 1447 stores 2. A caller that passed no target still gets the
    // dialog closed with IDOK.
    if (kind_) *kind_ = id == 1177 ? 3 : 2;
    EndDialog(dv::IDOK);
}

// ---------------------------------------------------------------- web link

namespace {

struct LinkColours {
    dv::COLORREF link = dv::RGB(0, 0, 255), active = dv::RGB(0, 128, 128), visited = dv::RGB(128, 0, 128),
                 hover = dv::RGB(255, 0, 0);
};
LinkColours& link_colours() {
    static LinkColours c;
    return c;
}

}  // namespace

// Changes the colours of all links at once, since they share one set. A hover of -1 picks the
// built-in blue. Nothing is repainted here, so visible links change when they are next drawn.
void CHyperLink::SetColourSet(dv::COLORREF link, dv::COLORREF active, dv::COLORREF visited, long hover) {
    LinkColours& c = link_colours();
    c.link = link, c.active = active, c.visited = visited;
    c.hover = hover == -1 ? dv::RGB(0, 120, 215) : static_cast<dv::COLORREF>(hover);
}

void CHyperLink::GetColourSet(dv::COLORREF& link, dv::COLORREF& active, dv::COLORREF& visited, dv::COLORREF& hover) {
    const LinkColours& c = link_colours();
    link = c.link, active = c.active, visited = c.visited, hover = c.hover;
}

void CHyperLink::ResetColours() { link_colours() = LinkColours(); }

// Text and target fill in for each other: without a target the control's text becomes the target,
// and without a text the target is shown. The text must be settled before FitToText measures it.
bool CHyperLink::Attach(dv::CWnd* dlg, unsigned id) {
    if (!SubclassDlgItem(id, dlg)) return false;
    if (target_.empty()) target_ = GetWindowText();
    if (GetWindowText().empty()) dv::CStatic::SetWindowText(target_);
    FitToText();
    tooltip_ = target_;
    return true;
}

// Leaves the visible text alone. It may be called before Attach, in which case only the target is
// stored and Attach does the rest.
void CHyperLink::SetTarget(const std::string& t) {
    target_ = t;
    if (IsWindow()) {
        FitToText();
        tooltip_ = target_;
        Invalidate();
    }
}

void CHyperLink::SetLinkText(const std::string& t) {
    dv::CStatic::SetWindowText(t);
    FitToText();
    Invalidate();
}

bool CHyperLink::ChangeStyle(unsigned remove, unsigned add, bool redraw) {
    // A bit that is to be both removed and added is contradictory, so the style stays as it was.
    if (remove & add) return false;
    const unsigned old = style_;
    style_ = (style_ & ~remove) | add;
    if (redraw && IsWindow()) {
        // The window is fitted only when the automatic size has just been switched on, not when it
        // was on before.
        if ((old ^ style_) & LINK_AUTO_SIZE && (add & LINK_AUTO_SIZE)) FitToText();
        Invalidate();
    }
    return true;
}

// Keeps the left, top and bottom edges and moves the right one to the text width plus 2.
void CHyperLink::FitToText() {
    if (!(style_ & LINK_AUTO_SIZE) || !IsWindow()) return;
    const dv::CRect r = GetRect();
    const long w = text_width(GetWindowText()) + 2;
    MoveWindow(dv::CRect(r.left, r.top, r.left + w, r.bottom));
}

// The order of the tests is the priority: hover, then active, then visited, then the plain link
// colour. Hover shows only with LINK_HOVER_COLOUR set.
dv::COLORREF CHyperLink::TextColor() const {
    const LinkColours& c = link_colours();
    if (over_ && (style_ & LINK_HOVER_COLOUR)) return c.hover;
    if (active_ && !(style_ & LINK_NO_ACTIVE_COLOUR)) return c.active;
    if (visited_) return c.visited;
    return c.link;
}

void CHyperLink::SetOver(bool over) {
    // Mouse moves arrive in large numbers, and this test avoids a repaint for each of them.
    if (over_ == over) return;
    over_ = over;
    Invalidate();
}

// The link opens either on the press or on the release, depending on LINK_OPEN_ON_PRESS, so one
// click does not open it twice. The release counts only while the link is active, which a press or
// the focus brings about.
long CHyperLink::WindowProc(unsigned msg, std::uintptr_t w, std::intptr_t l) {
    switch (msg) {
        case WM_MOUSEMOVE: SetOver(true); return 0;
        case WM_MOUSELEAVE: SetOver(false); return 0;
        case WM_LBUTTONDOWN:
            if (style_ & LINK_FOCUS_ON_CLICK) SetFocus();
            if (style_ & LINK_OPEN_ON_PRESS) OpenTarget();
            active_ = true;
            Invalidate();
            return 0;
        case WM_LBUTTONUP:
            if (active_ && !(style_ & LINK_OPEN_ON_PRESS)) OpenTarget();
            return 0;
        default: return dv::CStatic::WindowProc(msg, w, l);
    }
}

void CHyperLink::OnSetFocus(dv::CWnd*) {
    active_ = true;
    Invalidate();
}

void CHyperLink::OnKillFocus(dv::CWnd*) {
    over_ = active_ = false;
    Invalidate();
}

void CHyperLink::OnChar(unsigned ch, unsigned, unsigned) {
    if (ch == ' ') OpenTarget();
}

bool CHyperLink::IsSafeTarget(const std::string& target) {
    std::string lower;
    for (char c : target.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("file:", 0) == 0;
}

// Results follow the old shell convention in which values above 32 mean success, so kOpened has to
// lie above 32. A refused address gives 5, and a desktop that cannot open it gives 31. Only
// success marks the link as visited.
int CHyperLink::OpenTarget() {
    int result = 5;  // access denied: not a web page or file address
    if (IsSafeTarget(target_)) result = dv::app_host().open_with_desktop(target_) ? kOpened : 31;
    if (result > 32) {
        visited_ = true;
        Invalidate();
    } else {
        dv::app_host().beep();
        host::message_box("Can't open link:\n\n" + ErrorText(result), dv::load_string(dv::IDS_APP_TITLE),
                          host::Buttons::Ok, host::Icon::Exclamation);
    }
    return result;
}

std::string CHyperLink::ErrorText(int result) {
    switch (result) {
        case 0: return "The operating system is out\nof memory or resources.";
        case 2: return "The specified file was not found.";
        case 3: return "The specified path was not found.";
        case 5: return "The operating system denied\naccess to the specified file.";
        case 8: return "There was not enough memory to complete the operation.";
        case 11: return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
        case 26: return "A sharing violation occurred. ";
        case 27: return "The filename association is\nincomplete or invalid.";
        case 28: return "The DDE transaction could not\nbe completed because the request timed out.";
        case 29: return "The DDE transaction failed.";
        case 30: return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
        case 31: return "There is no application associated\nwith the given filename extension.";
        case 32: return "The specified dynamic-link library was not found.";
        default: {
            char buf[64];
            std::snprintf(buf, sizeof buf, "Unknown Error (%d) occurred.", result);
            return buf;
        }
    }
}

// ---------------------------------------------------------------- tip of the day

namespace {

// The file's modification time as the C library's calendar text, without
// the line end.
std::string time_stamp(const std::string& path) {
    struct stat st {};
    // An empty stamp stands for a file whose status cannot be read.
    if (::stat(path.c_str(), &st) != 0) return {};
    char buf[64] = {};
    std::time_t t = st.st_mtime;
    std::tm tm{};
    ::localtime_r(&t, &tm);
    std::strftime(buf, sizeof buf, "%a %b %e %H:%M:%S %Y", &tm);
    std::string s = buf;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.pop_back();
    return s;
}

}  // namespace

std::string CTipDlg::TipsFile(const CRuvovarApp& app) {
    return app.ProgramFolder() + (app.m_nLanguage == 1 ? "tips_f.txt" : "tips_e.txt");
}

CTipDlg::CTipDlg(CRuvovarApp& app, dv::CWnd* parent) : dv::CDialog(IDD_TIP, parent), app_(app) {
    // The profile stores the opposite of the check box: 0, also the default, means that tips are
    // shown at startup.
    m_bStartup = app_.GetProfileInt("Tip", "StartUp", 0) == 0;
    long pos = app_.GetProfileInt("Tip", "FilePos", 0);
    const std::string path = TipsFile(app_);
    // By its full path: the current folder plays no part.
    file_ = std::fopen(path.c_str(), "r");
    if (!file_) {
        m_strTip = dv::load_string(IDS_TIP_FILE_ABSENT);
        return;
    }
    const std::string stamp = time_stamp(path);
    // A changed file makes the stored position meaningless, so reading starts again at the top and
    // the new stamp is kept for the next run.
    if (stamp != app_.GetProfileString("Tip", "TimeStamp", "")) {
        pos = 0;
        app_.WriteProfileString("Tip", "TimeStamp", stamp);
    }
    if (pos < 0 || std::fseek(file_, pos, SEEK_SET) != 0) {
        host::message_box(dv::load_string(IDS_TIP_FILE_CORRUPT), dv::load_string(dv::IDS_APP_TITLE));
        return;
    }
    GetNextTipString(m_strTip);
}

// Saves the position behind the last tip read, so the next dialog goes on with the following one.
// This happens on Cancel as well as on OK.
CTipDlg::~CTipDlg() {
    if (file_) {
        app_.WriteProfileInt("Tip", "FilePos", static_cast<int>(std::ftell(file_)));
        std::fclose(file_);
    }
}

// Delivers the next line that is a tip, passing over lines that are empty or begin with a blank, a
// tab or a semicolon. Without a file, or if the rewind fails, out keeps its old text.
void CTipDlg::GetNextTipString(std::string& out) {
    if (!file_) return;
    // Two more than the longest line, for the line end and the terminating zero.
    char line[kMaxLine + 2];
    bool wrapped = false;
    for (;;) {
        if (!std::fgets(line, sizeof line, file_)) {
            // At the end: back to the start; a file without a single tip
            // ends after one pass.
            if (wrapped) {
                out = dv::load_string(IDS_TIP_FILE_ABSENT);
                return;
            }
            wrapped = true;
            // The seek also clears the stream's end-of-file state; without it fgets would go on
            // failing.
            if (std::fseek(file_, 0, SEEK_SET) != 0) {
                host::message_box(dv::load_string(IDS_TIP_FILE_CORRUPT), dv::load_string(dv::IDS_APP_TITLE));
                return;
            }
            continue;
        }
        const char c = line[0];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';') continue;
        out = line;
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
        return;
    }
}

bool CTipDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    SetDlgItemText(IDC_TIPSTRING, m_strTip);
    CheckDlgButton(IDC_STARTUP, m_bStartup);
    // Without a file there is no next tip, so the button is greyed out.
    if (!file_)
        if (dv::CWnd* next = GetDlgItem(IDC_NEXTTIP)) next->EnableWindow(false);
    return true;
}

void CTipDlg::OnButton(unsigned id) {
    if (id != IDC_NEXTTIP) return;
    GetNextTipString(m_strTip);
    SetDlgItemText(IDC_TIPSTRING, m_strTip);
}

// The startup choice is saved only here; Cancel leaves the profile entry as it was.
void CTipDlg::OnOK() {
    m_bStartup = IsDlgButtonChecked(IDC_STARTUP);
    app_.WriteProfileInt("Tip", "StartUp", m_bStartup ? 0 : 1);
    dv::CDialog::OnOK();
}

// ---------------------------------------------------------------- new house

bool CNewHseDialog::OnInitDialog() {
    // The starting values are set ahead of the base call so that they are already in place while
    // it runs.
    m_nCeilings = m_nWalls = m_nFoundations = m_nFloors = m_nDoors = m_nWindows = 1;
    m_bDhw = 1;
    m_bVentilation = 0;
    dv::CDialog::OnInitDialog();
    ModifyStyleEx(0, dv::WS_EX_CONTEXTHELP);
    return true;
}

// Each limit check directly follows the transfer of its own field, so it tests the number just
// moved. Zero is allowed for all counts; the upper limit is 10 except for foundations with 6 and
// windows with 80.
void CNewHseDialog::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, IDC_CEILINGS, m_nCeilings);
    dv::DDV_MinMaxInt(dx, m_nCeilings, 0, 10);
    dv::DDX_Text(dx, IDC_WALLS, m_nWalls);
    dv::DDV_MinMaxInt(dx, m_nWalls, 0, 10);
    dv::DDX_Text(dx, IDC_FOUNDATIONS, m_nFoundations);
    dv::DDV_MinMaxInt(dx, m_nFoundations, 0, 6);
    dv::DDX_Text(dx, IDC_FLOORS, m_nFloors);
    dv::DDV_MinMaxInt(dx, m_nFloors, 0, 10);
    dv::DDX_Text(dx, IDC_DOORS, m_nDoors);
    dv::DDV_MinMaxInt(dx, m_nDoors, 0, 10);
    dv::DDX_Text(dx, IDC_WINDOWS, m_nWindows);
    dv::DDV_MinMaxInt(dx, m_nWindows, 0, 80);
    dv::DDX_Check(dx, IDC_DHW, m_bDhw);
    dv::DDX_Check(dx, IDC_VENTILATION, m_bVentilation);
    dv::DDX_Check(dx, IDC_USE_TEMPLATE, m_bUseTemplate);
    dv::DDX_Text(dx, IDC_TEMPLATE, m_strTemplate);
}

// A chosen template also ticks the box that puts it to use. Only the controls are changed here;
// the members follow with the next data exchange.
void CNewHseDialog::OnButton(unsigned id) {
    if (id != IDC_BROWSE) return;
    CCustomFileDialog dlg(true, "htp", "*.htp", 0, "House Templates (*.htp) | *.htp ||");
    if (dlg.DoModal() != dv::IDOK) return;
    SetDlgItemText(IDC_TEMPLATE, dlg.GetPathName());
    CheckDlgButton(IDC_USE_TEMPLATE, 1);
}

unsigned CNewHseDialog::HelpId(unsigned control) {
    if (control == IDC_USE_TEMPLATE) return 13350;
    if (control == IDC_BROWSE) return 12583;
    return 0;
}

// ---------------------------------------------------------------- credits

void CCreditStatic::SetCreditLines(const std::string& text, char delimiter) {
    lines_.clear();
    std::string cur;
    for (char c : text) {
        if (c == delimiter) {
            lines_.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Text after the last delimiter still counts as a line, but an empty rest does not: A|B| gives
    // two lines, while A||B gives three with an empty one in the middle.
    if (!cur.empty()) lines_.push_back(cur);
    next_ = 0;
}

void CCreditStatic::SetCreditLinesFromResource(unsigned id, char delimiter) {
    SetCreditLines(dv::load_string(id), delimiter);
}

// Returns false without lines, because the callback takes next_ modulo their number. A running
// timer is ended first, so a second call does not leave two of them advancing next_.
bool CCreditStatic::BeginScroll() {
    if (lines_.empty()) return false;
    EndScroll();
    next_ = 0;
    timer_ = dv::ui_timers().set_timer(speeds_[speed_], [this](unsigned long, std::uint64_t) {
        next_ = (next_ + 1) % lines_.size();
        Invalidate();
    });
    return true;
}

void CCreditStatic::EndScroll() {
    if (timer_) dv::ui_timers().kill_timer(timer_);
    timer_ = 0;
}

// An interval of 0 selects the speed and keeps its stored interval. BeginScroll reads the interval
// when it starts, so a running scroll keeps its pace until it is started again.
void CCreditStatic::SetScrollSpeed(int index, unsigned interval) {
    if (index < 0 || index > 2) return;
    if (interval) speeds_[index] = interval;
    speed_ = index;
}

void CCreditStatic::SetLineColour(int index, dv::COLORREF c) {
    if (index >= 0 && index < 5) colours_[index] = c;
}

void CCreditStatic::SetLineHeight(int index, int pixels) {
    if (index >= 0 && index < 4) heights_[index] = pixels;
}

void CCreditStatic::SetLineMarker(int index, char marker) {
    if (index >= 0 && index < 4) markers_[index] = marker;
}

// The last character of a line decides its kind, and the marker is cut off the text. If two kinds
// share a marker, the earlier test wins.
CCreditStatic::LineKind CCreditStatic::KindOf(const std::string& line, std::string* text) const {
    LineKind k = Ordinary;
    if (!line.empty()) {
        const char last = line.back();
        if (last == markers_[0]) k = Heading1;
        else if (last == markers_[1]) k = Heading2;
        else if (last == markers_[2]) k = Heading3;
        else if (last == markers_[3]) k = Picture;
    }
    std::string t = k == Ordinary ? line : line.substr(0, line.size() - 1);
    // A picture line whose picture cannot be found is an ordinary line.
    if (k == Picture && dv::find_picture(static_cast<unsigned>(std::atol(t.c_str()))).empty()) k = Ordinary;
    if (text) *text = t;
    return k;
}

int CCreditStatic::HeightOf(LineKind k) const {
    switch (k) {
        case Heading1: return heights_[0];
        case Heading2: return heights_[1];
        case Heading3: return heights_[2];
        // Ordinary and picture lines share the fourth height.
        default: return heights_[3];
    }
}

bool CCreditStatic::DestroyWindow() {
    // The timer goes before the lines do, since its callback divides by their number.
    EndScroll();
    lines_.clear();
    return dv::CStatic::DestroyWindow();
}

CCreditStatic::~CCreditStatic() { EndScroll(); }

// ---------------------------------------------------------------- about box

const char* const CAboutDlg::kLinkTargets[5] = {
    "https://www.iea.org/energy-system/buildings", "https://energy.ec.europa.eu/topics/energy-efficiency/energy-efficient-buildings_en",
    "https://www.energy.gov/eere/buildings/building-energy-modeling", "https://www.esru.strath.ac.uk/applications/esp-r/",
    "https://www.ashrae.org/technical-resources"};

bool CAboutDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    for (int i = 0; i < 5; ++i) {
        // The target is set before Attach; otherwise Attach would take the control's text as the
        // address.
        m_links[i].SetTarget(kLinkTargets[i]);
        m_links[i].Attach(this, kLinkIds[i]);
    }
    m_link1539.SetTarget(kLinkTargets[0]);
    m_link1539.Attach(this, 1539);
    m_credits.SubclassDlgItem(1445, this);
    return true;
}

void CAboutDlg::OnButton(unsigned id) {
    // The help topic of the about box; help is not part of this program.
    if (id == 1446) ++m_nHelpRequests;
}

}  // namespace app
