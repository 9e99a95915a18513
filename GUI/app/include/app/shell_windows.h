// The shell's small windows: the splash window shown over the main frame
// at start-up, the two-choice dialog, the web link control, the tip of the
// day, the new-house dialogs, the scrolling credits control and the about
// box (the blank view and the new-code dialog, which the library windows
// share, come from controls/small_windows.h).
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/small_windows.h"
#include "docview/controls.h"
#include "docview/dialog.h"
#include "docview/windows.h"

namespace app {

class CRuvovarApp;

// Input messages the splash window watches (the platform's numbers).
enum InputMessage : unsigned {
    WM_SYSKEYDOWN = 0x0104,
    WM_TIMER = 0x0113,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_MBUTTONDOWN = 0x0207,
    WM_NCLBUTTONDOWN = 0x00A1,
    WM_NCRBUTTONDOWN = 0x00A4,
    WM_NCMBUTTONDOWN = 0x00A7,
    WM_MOUSELEAVE = 0x02A3,
};

// ---------------------------------------------------------------- splash

class CSplashWnd : public dv::CWnd {
public:
    static constexpr unsigned kTimerId = 1;
    static constexpr unsigned kShowMs = 1500;
    static void EnableSplashScreen(bool enable);
    static bool IsEnabled();
    // Shows the splash over `parent` when enabled and none is shown; the
    // picture is 754 with the menu-options marker in the program folder,
    // else 102.  Nothing is shown when the picture cannot be found.
    static void ShowSplashScreen(dv::CWnd* parent, const std::string& programFolder);
    // Hides the splash at a key or mouse press; the message goes on to its
    // window all the same (nothing is consumed).
    static void PreTranslateAppMessage(const dv::MSG* msg);
    // The splash shown, nullptr when none.
    static CSplashWnd* Current();
    // Destroys the shown splash (tests, program end).
    static void Reset();

    unsigned GetPictureId() const { return picture_; }
    // Called when the window goes: destroys it, repaints the owner and
    // deletes the object.
    void HideSplashScreen();
    ~CSplashWnd() override;

private:
    CSplashWnd() = default;
    unsigned picture_ = 0;
    unsigned long timer_ = 0;
    dv::CWnd* owner_ = nullptr;
};

// Size of a numbered picture in pixels (its SVG width and height); 0, 0
// when it cannot be read.
dv::CSize picture_size(unsigned id);

// ---------------------------------------------------------------- two choices

class CTwoChoiceDlg : public dv::CDialog {
public:
    // `kind` is the record's kind word the two buttons set (3 or 2).
    explicit CTwoChoiceDlg(std::int16_t* kind) : dv::CDialog(469), kind_(kind) {}
    void OnButton(unsigned id) override;

private:
    std::int16_t* kind_;
};

// ---------------------------------------------------------------- web link

class CHyperLink : public dv::CStatic {
public:
    enum Style : unsigned {
        LINK_UNDERLINE = 0x01,
        LINK_HOVER_COLOUR = 0x02,
        LINK_AUTO_SIZE = 0x04,
        LINK_OPEN_ON_PRESS = 0x08,
        LINK_FOCUS_ON_CLICK = 0x10,
        LINK_NO_HAND_CURSOR = 0x20,
        LINK_NO_ACTIVE_COLOUR = 0x40,
    };
    static constexpr unsigned kInitialStyle = LINK_UNDERLINE | LINK_AUTO_SIZE | LINK_FOCUS_ON_CLICK;
    // Result of an open that succeeded (above 32, as the desktop's opener).
    static constexpr int kOpened = 33;

    // Takes the place of the dialog's control `id` and sets itself up:
    // the target defaults to the text, an empty text shows the target.
    bool Attach(dv::CWnd* dlg, unsigned id);

    void SetTarget(const std::string& t);
    const std::string& GetTarget() const { return target_; }
    void SetLinkText(const std::string& t);
    void SetVisitedState(bool v) { visited_ = v, Invalidate(); }
    bool IsVisited() const { return visited_; }
    bool IsActive() const { return active_; }
    bool IsOver() const { return over_; }
    bool ChangeStyle(unsigned remove, unsigned add, bool redraw = true);
    unsigned GetStyle() const { return style_; }
    const std::string& GetToolTip() const { return tooltip_; }

    // Colours shared by every link: link, active, visited, hover (a hover
    // of -1 takes the highlight colour).
    static void SetColourSet(dv::COLORREF link, dv::COLORREF active, dv::COLORREF visited, long hover = -1);
    static void GetColourSet(dv::COLORREF& link, dv::COLORREF& active, dv::COLORREF& visited, dv::COLORREF& hover);
    static void ResetColours();

    // Opens the target; returns the opener's result (kOpened on success).
    // Only http, https and file targets are handed to the desktop (one
    // argument, no command line is built); anything else is refused with
    // the result 5 (access denied).  A failure beeps and shows the reason.
    int OpenTarget();
    // The message for a failed open.
    static std::string ErrorText(int result);
    // Whether a target may be handed to the desktop.
    static bool IsSafeTarget(const std::string& target);

    // How a host draws the link.
    dv::COLORREF TextColor() const override;
    bool Underlined() const override { return (style_ & LINK_UNDERLINE) != 0; }
    // Input: mouse moves on and off, button down and up, focus, space.
    long WindowProc(unsigned msg, std::uintptr_t w, std::intptr_t l) override;
    void OnSetFocus(dv::CWnd* old) override;
    void OnKillFocus(dv::CWnd* next) override;
    void OnChar(unsigned ch, unsigned repeat = 1, unsigned flags = 0) override;
    // Sizes the window to its text (with LINK_AUTO_SIZE).
    void FitToText();

private:
    void SetOver(bool over);
    std::string target_, tooltip_;
    bool over_ = false, active_ = false, visited_ = false;
    unsigned style_ = kInitialStyle;
};

// ---------------------------------------------------------------- tip of the day

class CTipDlg : public dv::CDialog {
public:
    enum { IDC_FRAME = 1000, IDC_STARTUP = 1001, IDC_NEXTTIP = 1002, IDC_TIPSTRING = 1004 };
    static constexpr int kMaxLine = 999;
    // Reads the profile's "Tip" values, opens the tips file of the
    // language by its full path in the program folder and prepares the
    // first tip.
    explicit CTipDlg(CRuvovarApp& app, dv::CWnd* parent = nullptr);
    // Stores the position of the next tip.
    ~CTipDlg() override;
    bool OnInitDialog() override;
    void OnButton(unsigned id) override;
    void OnOK() override;
    void GetNextTipString(std::string& out);
    // The tips file's path: tips_f.txt for French, else tips_e.txt.
    static std::string TipsFile(const CRuvovarApp& app);

    std::string m_strTip;
    int m_bStartup = 1;
    bool IsFileOpen() const { return file_ != nullptr; }

private:
    CRuvovarApp& app_;
    std::FILE* file_ = nullptr;
};

// ---------------------------------------------------------------- new house

class CNewHseDialog : public dv::CDialog {
public:
    enum {
        IDC_CEILINGS = 1002, IDC_WALLS = 1003, IDC_FOUNDATIONS = 1004, IDC_FLOORS = 1005, IDC_DOORS = 1006,
        IDC_WINDOWS = 1007, IDC_USE_TEMPLATE = 1008, IDC_TEMPLATE = 1009, IDC_DHW = 1012, IDC_VENTILATION = 1013,
        IDC_BROWSE = 1413,
    };
    explicit CNewHseDialog(dv::CWnd* parent = nullptr) : dv::CDialog(150, parent) {}
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnButton(unsigned id) override;
    // The help ids of the context help: 1008 -> 13350, 1413 -> 12583; 0
    // for other controls.
    static unsigned HelpId(unsigned control);

    int m_nCeilings = 1, m_nWalls = 1, m_nFoundations = 1, m_nFloors = 1, m_nDoors = 1, m_nWindows = 1;
    int m_bDhw = 1, m_bVentilation = 0, m_bUseTemplate = 0;
    std::string m_strTemplate;
};

// The dialog that no command opens: one radio group.
class CNewHouseDlg : public dv::CDialog {
public:
    CNewHouseDlg() : dv::CDialog(474) {}
    void DoDataExchange(dv::CDataExchange* dx) override { dv::DDX_Radio(dx, 1461, m_nChoice); }
    int m_nChoice = 0;
};

// ---------------------------------------------------------------- credits

class CCreditStatic : public dv::CStatic {
public:
    enum LineKind { Ordinary = 0, Heading1 = 1, Heading2 = 2, Heading3 = 3, Picture = 4 };
    static constexpr unsigned kTimerId = 150;
    void SetCreditLines(const std::string& text, char delimiter);
    void SetCreditLinesFromResource(unsigned id, char delimiter);
    bool BeginScroll();
    void EndScroll();
    bool IsScrolling() const { return timer_ != 0; }
    void SetScrollSpeed(int index, unsigned interval);
    void SetLineColour(int index, dv::COLORREF c);
    void SetLineHeight(int index, int pixels);
    void SetLineMarker(int index, char marker);
    void SetBackgroundGradient(int mode) { gradient_ = mode; }
    void SetSeeThrough(bool on) { see_through_ = on; }
    // The kind of a line by its last character, and its text without the
    // marker.
    LineKind KindOf(const std::string& line, std::string* text = nullptr) const;
    int HeightOf(LineKind k) const;
    const std::vector<std::string>& Lines() const { return lines_; }
    bool DestroyWindow() override;
    ~CCreditStatic() override;

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    unsigned speeds_[3] = {70, 40, 10};
    int speed_ = 1;
    dv::COLORREF colours_[5] = {dv::RGB(0, 0, 0), dv::RGB(255, 0, 0), dv::RGB(255, 255, 0), dv::RGB(0, 255, 255),
                                dv::RGB(255, 255, 255)};
    int heights_[4] = {21, 19, 17, 15};
    char markers_[4] = {'\t', '\n', '\r', '^'};
    int gradient_ = 0;
    bool see_through_ = false;
    unsigned long timer_ = 0;
};

// ---------------------------------------------------------------- about box

class CAboutDlg : public dv::CDialog {
public:
    // The five link controls and the web pages they open.
    static constexpr unsigned kLinkIds[5] = {1436, 1441, 1437, 1438, 1439};
    static const char* const kLinkTargets[5];
    explicit CAboutDlg(bool menuOptions) : dv::CDialog(menuOptions ? 748 : 100) {}
    bool OnInitDialog() override;
    void OnButton(unsigned id) override;
    CHyperLink m_links[5];
    CHyperLink m_link1539;
    CCreditStatic m_credits;
    int m_nHelpRequests = 0;
};

}  // namespace app
