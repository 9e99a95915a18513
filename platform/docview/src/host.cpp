/*
 * Answers the questions the program puts to its user: modal dialogs, file, folder and font
 * choices, popup menus, and opening a target on the desktop. Callers go through app_host(), which
 * gives the host set by set_host() or, with none set, a built-in one that cancels modal dialogs.
 * ScriptedHost takes its answers from queues filled beforehand, front first, and an empty queue
 * reads as a cancelled choice.
 */
#include "rt/std_common.h"

#include "docview/host.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "docview/dialog.h"
#include "docview/timers.h"

extern char** environ;

namespace dv {
namespace {

Host& command_line_host() {
    static Host h;
    return h;
}

Host*& host_in_force() {
    static Host* h = nullptr;
    return h;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// "Text|*.txt; *.log|All|*.*||" gives Text with *.txt and *.log, then All with *.*. A name without
// a partner is dropped, and so is a pair whose pattern part is empty.
std::vector<FileFilter> parse_filter(const std::string& filter) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    std::vector<FileFilter> out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() && parts[i + 1].empty()) break;  // the closing "||"
        FileFilter f;
        f.name = parts[i];
        std::string p;
        for (char c : parts[i + 1] + ";") {
            if (c == ';') {
                if (!p.empty()) f.patterns.push_back(p);
                p.clear();
            } else if (c != ' ') {
                p += c;
            }
        }
        if (!f.patterns.empty()) out.push_back(f);
    }
    return out;
}

bool match_pattern(const std::string& name, const std::string& pattern) {
    if (pattern == "*.*" || pattern == "*") return true;
    // Only a leading '*' is a wildcard: "*.txt" compares the ending ".txt", so "A.TXT" matches.
    // Other patterns must equal the whole name, ignoring case.
    if (pattern.size() < 2 || pattern[0] != '*') return lower(name) == lower(pattern);
    std::string ext = lower(pattern.substr(1));
    std::string n = lower(name);
    return n.size() >= ext.size() && n.compare(n.size() - ext.size(), ext.size(), ext) == 0;
}

int Host::run_modal(CDialog& dlg) {
    dlg.EndDialog(IDCANCEL);
    return IDCANCEL;
}

std::vector<std::string> desktop_open_command(const std::string& target) { return {"xdg-open", target}; }

bool Host::open_with_desktop(const std::string& target) {
    if (target.empty()) return false;
    // An argument list and no shell: the target cannot become a command.
    // A target beginning with '-' would read as an option of the opener.
    if (target[0] == '-') return false;
    std::vector<std::string> args = desktop_open_command(target);
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // Waits for the opener to end, so the caller blocks meanwhile and no zombie process stays
    // behind.
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::uint64_t Host::now_ms() { return ui_timers().now(); }

Host& app_host() { return host_in_force() ? *host_in_force() : command_line_host(); }

// Null brings the command-line host back. The host is not owned here; the returned one lets a
// caller restore it.
Host* set_host(Host* h) {
    Host* prev = host_in_force();
    host_in_force() = h;
    return prev;
}

int ScriptedHost::run_modal(CDialog& dlg) {
    ++modal_runs;
    if (modal_scripts.empty()) {
        dlg.EndDialog(IDCANCEL);
        return IDCANCEL;
    }
    // Taken off the queue before it runs, so a dialog opened inside the script gets the next one.
    auto script = std::move(modal_scripts.front());
    modal_scripts.pop_front();
    int r = script(dlg);
    // A script that ended the dialog itself keeps that ending; its return value is then unused.
    if (!dlg.ModalEnded()) dlg.EndDialog(r);
    return dlg.GetResult();
}

std::vector<std::string> ScriptedHost::file_dialog(const FileDialogRequest& req) {
    file_requests.push_back(req);
    if (file_answers.empty()) return {};
    auto a = std::move(file_answers.front());
    file_answers.pop_front();
    // One refused name cancels the whole choice, and the answer is used up.
    if (req.accept)
        for (auto& n : a)
            if (!req.accept(n)) return {};
    if (!req.multiple && a.size() > 1) a.resize(1);
    return a;
}

std::string ScriptedHost::choose_folder(const std::string&, const std::string&) {
    if (folder_answers.empty()) return {};
    std::string f = folder_answers.front();
    folder_answers.pop_front();
    return f;
}

unsigned ScriptedHost::track_popup_menu(const std::vector<MenuItem>& items, long, long) {
    menus_shown.push_back(items);
    if (menu_answers.empty()) return 0;
    const unsigned id = menu_answers.front();
    menu_answers.pop_front();
    return id;
}

bool ScriptedHost::font_dialog(const FontDialogRequest& req, FontDescription& chosen) {
    font_requests.push_back(req);
    if (font_answers.empty()) return false;
    FontDescription f = std::move(font_answers.front());
    font_answers.pop_front();
    // The answer is spent even when refused, and chosen then stays untouched.
    if ((req.flags & CF_FIXEDPITCHONLY) && !f.fixed_pitch) return false;
    chosen = std::move(f);
    return true;
}

}  // namespace dv
