/*
 * Runs the application's main window: it builds the frame, trims the menus, keeps the status bar
 * and switches the program mode. LoadFrame drives the start by filling the menu and toolbar,
 * placing and creating the window, and then calling OnCreate. Mode commands write to the shared
 * block qor::RAWDAT, and RefreshProgramMode then carries the result to the active house document
 * and the status bar. OnUpdateMode reads the same block to set the menu checks.
 */
#include "rt/std_common.h"

#include "app/main_frame.h"
#include "app/child_frame.h"

#include <algorithm>

#include "controls/doc_manager.h"
#include "app/ruvovar_app.h"
#include "app/shell_ids.h"
#include "app/shell_windows.h"
#include "docview/dialog.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "qor/blocks/rawdat.h"

namespace app {

dv::CSize CMainFrame::s_screen{1280, 1024};

namespace {

// Removes the first item with this command from a menu (a pop-up's
// items included); nothing when it is not there.
void remove_command(std::vector<dv::MenuItem>& items, unsigned id) {
    // Separators and entries with sub-items do not match, so a sub-menu is neither erased nor
    // searched. The return straight after erase matters, because erase invalidates the iterator.
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (!it->separator && it->items.empty() && it->id == id) {
            items.erase(it);
            return;
        }
    }
}

}  // namespace

// The lambdas copy id, as the loop variable is gone when a command arrives. The installer runs
// last and so gets a frame that already has its mode handlers.
CMainFrame::CMainFrame(CRuvovarApp& app) : app_(app) {
    for (unsigned id : {ID_MODE_GENERAL, ID_MODE_STANDARD, ID_MODE_RATING, ID_MODE_4, ID_MODE_NEW_RATING}) {
        OnCommandHandler(id, [this, id] { OnModeCommand(id); });
        OnUpdateHandler(id, [this](dv::CCmdUI& ui) { OnUpdateMode(ui); });
    }
    if (CommandInstaller()) CommandInstaller()(*this);
}

// The installer is a function-local static, so it exists from the first call on, whatever the
// order of static initialisation. Assigning to the returned reference installs a function, which
// must happen before the frame is constructed.
std::function<void(CMainFrame&)>& CMainFrame::CommandInstaller() {
    static std::function<void(CMainFrame&)> installer;
    return installer;
}

// Clearing first means that an id without a menu or toolbar resource leaves them empty. When
// OnCreate fails, the window already exists and has to be destroyed before returning false.
bool CMainFrame::LoadFrame(unsigned id) {
    m_menu.clear();
    m_toolbar.clear();
    if (const auto* m = dv::find_menu(id)) m_menu = *m;
    if (const auto* t = dv::find_toolbar(id)) m_toolbar = *t;
    PreCreateWindow();
    if (!CreateWindow(dv::load_string(dv::IDS_APP_TITLE), dv::WS_VISIBLE, nullptr, 0)) return false;
    if (OnCreate() == -1) {
        DestroyWindow();
        return false;
    }
    return true;
}

void CMainFrame::PreCreateWindow() {
    if (app_.m_bMaxApp) {
        MoveWindow(dv::CRect(0, 0, s_screen.cx, s_screen.cy));
        m_bMaximized = true;
    } else {
        // Position and size become edges here: x 100 with width 800 gives a right edge of 900.
        MoveWindow(dv::CRect(app_.m_nAppX, app_.m_nAppY, app_.m_nAppX + app_.m_nAppWidth,
                             app_.m_nAppY + app_.m_nAppHeight));
        m_bMaximized = false;
    }
    m_rectNormal = GetRect();
}

int CMainFrame::OnCreate() {
    // The toolbar, then the status bar: message, mode name and the three
    // key indicators.
    if (m_bFailToolBar) {
        m_strTrace += "Failed to create toolbar\n";
        return -1;
    }
    m_bToolBarVisible = true;
    if (m_bFailStatusBar) {
        m_strTrace += "Failed to create status bar\n";
        return -1;
    }
    m_bStatusBarVisible = true;
    for (std::string& s : m_status) s.clear();
    ShowIndicatorTexts();
    CSplashWnd::ShowSplashScreen(this, app_.ProgramFolder());
    return 0;
}

// Finds the menu by a command it holds, not by its caption, so the language does not matter. The
// pointer leads into m_menu and must not be kept once that vector changes.
dv::MenuItem* CMainFrame::ReportsMenu() {
    for (dv::MenuItem& top : m_menu)
        for (const dv::MenuItem& it : top.items)
            if (!it.separator && it.id == ID_PRINT_FULL_REPORT) return &top;
    return nullptr;
}

// Edits m_menu in place, so removed items stay away until the menu is filled again, as LoadFrame
// does.
void CMainFrame::OnInitMenu() {
    const bool options = app_.HasMenuOptions();
    dv::MenuItem* reports = ReportsMenu();
    for (dv::MenuItem& top : m_menu) {
        if ((top.text == "&Help" || top.text == "&Aide") && options) {
            for (dv::MenuItem& it : top.items) {
                if (it.id != dv::ID_APP_ABOUT || it.separator) continue;
                std::string t = it.text;
                // The search resumes 9 characters on, the length of the new word. With a match at
                // position 6, 7 letters are replaced and the next search starts at 15.
                for (std::size_t p = t.find("RUVOVAR"); p != std::string::npos; p = t.find("RUVOVAR", p + 9))
                    t.replace(p, 7, "ZEPHYRINE");
                it.text = t;
            }
        }
    }
    if (!reports) return;
    std::vector<dv::MenuItem>& r = reports->items;
    if (options) {
        for (unsigned id : {ID_REPORT_RATING_UPGRADE, ID_REPORT_RATING, ID_REPORT_SHARES}) remove_command(r, id);
        // Index 3 is judged after the three removals above, so this order matters; the size test
        // keeps the index in range.
        if (r.size() > 3 && r[3].separator) r.erase(r.begin() + 3);
        for (unsigned id : {ID_REPORT_RATING_NEW, ID_REPORT_PARTIAL, ID_REPORT_COMPARISON, ID_REPORT_BASIC,
                            ID_REPORT_UPGRADE})
            remove_command(r, id);
    } else {
        remove_command(r, ID_REPORT_FUELCELL);
    }
}

void CMainFrame::OnClose() {
    // The restored rectangle, whether or not the window is maximised.
    const dv::CRect& r = m_rectNormal;
    // An empty rectangle leaves the stored placement alone. The copy is made before the questions
    // below, so it stands even when the close is refused.
    if (r.Width() > 0 && r.Height() > 0) {
        app_.m_nAppX = r.left;
        app_.m_nAppY = r.top;
        app_.m_nAppWidth = r.Width();
        app_.m_nAppHeight = r.Height();
    }
    // Every document is offered for saving, then all are closed.
    if (close_hook && !close_hook()) return;
    if (!app_.GetDocManager()->SaveAllModified()) return;
    app_.GetDocManager()->CloseAllDocuments();
    DestroyWindow();
}

void CMainFrame::SetStatusText(const std::string& text) {
    m_status[0] = text;
    m_statusId = 0;
    Invalidate();
}

// The id is stored after SetStatusText, which resets it to 0. In the other order ShowLanguageTexts
// could not reload the message.
void CMainFrame::SetStatusMessage(unsigned id) {
    SetStatusText(id ? dv::load_string(id) : std::string());
    m_statusId = id;
}

void CMainFrame::SetModeIndicator(const std::string& text) {
    // Without a measuring function the width is estimated at 7 per character, so 8 characters give
    // 56.
    m_nModePaneWidth = m_measure ? m_measure(text) : static_cast<long>(text.size()) * 7;
    m_status[1] = text;
    m_modeId = 0;
    Invalidate();
}

void CMainFrame::SetModeName(unsigned id) {
    SetModeIndicator(id ? dv::load_string(id) : std::string());
    m_modeId = id;
}

void CMainFrame::ShowIndicatorTexts() {
    // The keyboard indicators in the program's language.
    m_status[2] = dv::load_string_or(ID_INDICATOR_CAPS, "CAP");
    m_status[3] = dv::load_string_or(ID_INDICATOR_NUM, "NUM");
    m_status[4] = dv::load_string_or(ID_INDICATOR_SCRL, "SCRL");
}

// Texts set directly have id 0 and stay as they are; the others are loaded again by id.
void CMainFrame::ShowLanguageTexts() {
    ShowIndicatorTexts();
    if (m_statusId) SetStatusMessage(m_statusId);
    if (m_modeId) SetModeName(m_modeId);
}

void CMainFrame::SetFrameTitle(const std::string& text) { SetWindowText(text); }

void CMainFrame::MDINext() {
    const auto& kids = GetChildFrames();
    if (kids.empty()) return;
    std::size_t i = 0;
    while (i < kids.size() && kids[i].get() != MDIGetActive()) ++i;
    // The modulo wraps from the last child to the first: with three children and index 2 active,
    // (2 + 1) % 3 gives 0.
    MDIActivate(kids[(i + 1) % kids.size()].get());
}

void CMainFrame::OnUpdateMode(dv::CCmdUI& ui) const {
    dv::CDocument* doc = GetWindowText().empty() ? nullptr : GetActiveDocument();
    bool on = doc && house_link().is_house(doc);
    // With the menu options on, ID_MODE_GENERAL is the one mode item that can stay enabled.
    if (ui.m_nID != ID_MODE_GENERAL && app_.HasMenuOptions()) on = false;
    ui.Enable(on);
    if (!on) {
        ui.SetCheck(0);
        return;
    }
    const int mode = qor::RAWDAT.GENDES(87), sub = qor::RAWDAT.GENDES(166);
    bool check = false;
    switch (ui.m_nID) {
        case ID_MODE_GENERAL: check = mode == 1; break;
        case ID_MODE_STANDARD: check = mode == 3; break;
        case ID_MODE_RATING: check = mode == 2 && sub == 2; break;
        case ID_MODE_4: check = mode == 4; break;
        case ID_MODE_NEW_RATING: check = mode == 2 && sub == 1; break;
    }
    ui.SetCheck(check ? 1 : 0);
}

void CMainFrame::OnModeCommand(unsigned id) {
    switch (id) {
        case ID_MODE_GENERAL: qor::RAWDAT.GENDES(87) = 1; break;
        case ID_MODE_STANDARD: {
            dv::CDocument* doc = GetActiveDocument();
            if (!doc) return;
            // The document numbers its modes differently from GENDES(87): RefreshProgramMode turns
            // 3 into 1 and 6 into 4. A house already in either of those modes returns without the
            // warning.
            const int mode = house_link().is_house(doc) ? house_link().get_mode(doc) : 0;
            if (mode == 1 || mode == 4) return;
            dv::CDialog warning(IDD_RUDAD_WARNING, this);
            dv::app_host().beep();
            if (warning.DoModal() != dv::IDOK) return;
            qor::RAWDAT.GENDES(87) = 3;
            break;
        }
        case ID_MODE_RATING:
            qor::RAWDAT.GENDES(87) = 2;
            qor::RAWDAT.GENDES(166) = 2;
            break;
        case ID_MODE_4: qor::RAWDAT.GENDES(87) = 4; break;
        case ID_MODE_NEW_RATING:
            qor::RAWDAT.GENDES(87) = 2;
            qor::RAWDAT.GENDES(166) = 1;
            break;
        default: return;
    }
    RefreshProgramMode();
}

void CMainFrame::RefreshProgramMode() {
    dv::CDocument* doc = GetActiveDocument();
    if (!doc || !house_link().is_house(doc)) return;
    const int mode = qor::RAWDAT.GENDES(87), sub = qor::RAWDAT.GENDES(166);
    // -1 means that the document keeps its mode. For codes the switch does not list, name stays 0
    // and SetModeName empties the mode pane.
    int docMode = -1;
    unsigned name = 0;
    switch (mode) {
        case 1: docMode = 0, name = IDS_MODE_GENERAL; break;
        case 2:
            if (sub == 2)
                docMode = 2, name = IDS_MODE_RATING;
            else
                docMode = 5, name = IDS_MODE_NEW_RATING;
            break;
        case 3: docMode = 1, name = IDS_MODE_STANDARD; break;
        case 4: docMode = 3, name = IDS_MODE_4; break;
        case 6: docMode = 4, name = IDS_MODE_6; break;
        default: break;  // 5, 7 and others: the document keeps its mode
    }
    // Equal modes are skipped, so a mere refresh does not mark the house as modified.
    if (docMode >= 0 && house_link().get_mode(doc) != docMode) {
        house_link().set_mode(doc, docMode);
        // The mode is saved with the house.
        doc->SetModifiedFlag(true);
    }
    SetModeName(name);
    // The house window shows its mode page when its owner installs one.
    if (dv::CMDIChildWnd* child = MDIGetActive()) child->Invalidate();
}

}  // namespace app
