// The desktop services the framework asks of its host, in one place:
// message boxes (through rt/host.h), modal runs of dialogs, file dialogs
// and the folder chooser, printing to a file, opening a file or address
// with the desktop, the clock and the beep.  The command-line host answers
// each with its default; tests install a scripted host; the Qt host shows
// real windows.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "docview/font.h"
#include "docview/windows.h"
#include "rt/host.h"

namespace dv {

class CDialog;

struct FileDialogRequest {
    bool open = true;            // open (true) or save-as (false)
    std::string title;
    std::string filter;          // "Name|*.ext|Other|*.a;*.b||"
    std::string default_ext;     // without the dot
    std::string initial_name;
    std::string initial_folder;
    bool multiple = false;
    // Called for each chosen name before the dialog closes; false keeps
    // the dialog open (the host then asks again or gives up).
    std::function<bool(const std::string&)> accept;
};

// One filter of a "Name|*.ext||" text: its name and its patterns.
struct FileFilter {
    std::string name;
    std::vector<std::string> patterns;
};
// Splits a filter text; pairs whose pattern is missing are dropped.
std::vector<FileFilter> parse_filter(const std::string& filter);
// Whether a file name matches a pattern such as "*.hse" or "*.*"
// (the extension compared without regard to case).
bool match_pattern(const std::string& name, const std::string& pattern);

class Host {
public:
    virtual ~Host() = default;
    // Runs a modal dialog that has been created: returns the id of the
    // button that ended it (IDOK, IDCANCEL).  The default ends it with
    // Cancel at once.
    virtual int run_modal(CDialog& dlg);
    // The chosen file names; empty when cancelled.
    virtual std::vector<std::string> file_dialog(const FileDialogRequest& req) { return {}; }
    // The chosen folder; empty when cancelled.
    virtual std::string choose_folder(const std::string& title, const std::string& initial) { return {}; }
    // Prints a document (its HTML or text) to a file (PDF); false when not done.
    virtual bool print_to_file(const std::string& content, const std::string& path) { return false; }
    // Opens a file or address with the desktop: "xdg-open" with the target
    // as its one argument, no shell.  False when it could not be started.
    virtual bool open_with_desktop(const std::string& target);
    // Milliseconds of the explicit clock.
    virtual std::uint64_t now_ms();
    virtual void beep() { host::handler().beep(); }
    // The font dialog: true with the chosen font, false when cancelled
    // (the default: no dialog, nothing chosen).
    virtual bool font_dialog(const FontDialogRequest& req, FontDescription& chosen) { return false; }
    // A pop-up menu at a screen point: the command chosen, 0 when none
    // (the default: nothing chosen).
    virtual unsigned track_popup_menu(const std::vector<MenuItem>& items, long x, long y) { return 0; }
    // Cascades (ID_WINDOW_CASCADE), tiles (ID_WINDOW_TILE_HORZ) or lines up
    // the iconised (ID_WINDOW_ARRANGE) document windows of a main frame;
    // the windows' places are the host's (none headless).
    virtual void arrange_windows(CMDIFrameWnd& frame, unsigned how) {}
};

Host& app_host();
// Installs a host; nullptr restores the command-line host.  Returns the
// previous one.
Host* set_host(Host* h);

// A host answered from scripts (tests): each modal run takes the next
// script, which may change the dialog's controls and returns the button;
// file dialogs answer from a queue.
class ScriptedHost : public Host {
public:
    std::deque<std::function<int(CDialog&)>> modal_scripts;
    std::deque<std::vector<std::string>> file_answers;
    std::vector<FileDialogRequest> file_requests;
    std::deque<std::string> folder_answers;
    std::vector<std::string> opened;
    std::vector<std::pair<std::string, std::string>> printed;
    int modal_runs = 0;
    std::uint64_t clock = 0;
    int run_modal(CDialog& dlg) override;
    std::vector<std::string> file_dialog(const FileDialogRequest& req) override;
    std::string choose_folder(const std::string&, const std::string&) override;
    bool print_to_file(const std::string& content, const std::string& path) override {
        printed.emplace_back(content, path);
        return true;
    }
    bool open_with_desktop(const std::string& t) override {
        opened.push_back(t);
        return true;
    }
    std::uint64_t now_ms() override { return clock; }
    // Font dialogs answer from a queue (an empty queue cancels); a font
    // that is not fixed-pitch cannot be chosen where only fixed-pitch
    // fonts are offered, and cancels too.
    std::deque<FontDescription> font_answers;
    std::vector<FontDialogRequest> font_requests;
    bool font_dialog(const FontDialogRequest& req, FontDescription& chosen) override;
    // Pop-up menus answer from a queue (an empty queue chooses nothing);
    // each menu shown is kept with its point.
    std::deque<unsigned> menu_answers;
    std::vector<std::vector<MenuItem>> menus_shown;
    unsigned track_popup_menu(const std::vector<MenuItem>& items, long x, long y) override;
    std::vector<unsigned> arranged;
    void arrange_windows(CMDIFrameWnd&, unsigned how) override { arranged.push_back(how); }
};

// Installs a scripted host (and a scripted message handler) for the
// lifetime of the object.
class ScopedHost {
public:
    ScriptedHost h;
    host::ScopedScript boxes;
    ScopedHost() { prev_ = set_host(&h); }
    ~ScopedHost() { set_host(prev_); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

private:
    Host* prev_;
};

// The argument list the desktop opener runs (tests check it holds the
// target as one argument).
std::vector<std::string> desktop_open_command(const std::string& target);

}  // namespace dv
