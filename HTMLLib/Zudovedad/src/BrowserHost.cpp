/*
 * Provides two browser hosts with the same operations and the choice between them. The recording
 * host keeps addresses, written pages and print requests in memory, while the command-line host
 * remembers the current page and may pass it to xdg-open. Print in both works on what an earlier
 * Navigate or WriteDocument left as the current page. MakeBrowserHost asks the installed factory
 * first and otherwise builds a command-line host that opens nothing.
 */
#include "rt/std_common.h"

#include "zudovedad/BrowserHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

#include "docview/trace.h"
#include "rt/paths.h"
#include "zudovedad/ControlSite.h"

extern char** environ;

namespace zud {

// Splits the codes into left, centre and right text. With title Sales and date 1 May, "&w&b&d"
// gives left "Sales" and centre "1 May"; "&bPage &p of &P" on page 2 of 5 gives centre "Page 2 of
// 5".
PageLine ExpandPageCodes(const std::string& codes, const std::string& title, const std::string& address, int page,
                         int pages, const std::string& date, const std::string& time) {
    PageLine line;
    std::string* part[3] = {&line.left, &line.centre, &line.right};
    int at = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // An ampersand that ends the string has no code letter after it and is kept as plain text.
        if (codes[i] != '&' || i + 1 == codes.size()) {
            *part[at] += codes[i];
            continue;
        }
        switch (codes[++i]) {
            case 'w': *part[at] += title; break;
            case 'u': *part[at] += address; break;
            case 'd':
            case 'D': *part[at] += date; break;
            case 't':
            case 'T': *part[at] += time; break;
            case 'p': *part[at] += std::to_string(page); break;
            case 'P': *part[at] += std::to_string(pages); break;
            case '&': *part[at] += '&'; break;
            case 'b':
                // Stops at the right part, so a third &b adds to it instead of indexing past the
                // array.
                if (at < 2) ++at;
                break;
            default: break;
        }
    }
    return line;
}

bool RecordingBrowserHost::Create(CCustomControlSite* site) {
    if (fail_create) return false;
    created = true;
    if (site) {
        DocHostUIInfo info;
        site->HostUIHandler().GetHostInfo(&info);
        host_flags = info.flags;
        // Starts non-null, so external_given turns false only when the handler itself clears the
        // pointer.
        void* ext = reinterpret_cast<void*>(1);
        site->HostUIHandler().GetExternal(&ext);
        external_given = ext != nullptr;
    }
    return true;
}

void RecordingBrowserHost::Navigate(const std::string& address) {
    navigations.push_back(address);
    shown = address;
    has_document = false;  // the new page loads later
}

void RecordingBrowserHost::WriteDocument(const std::string& html) {
    written.push_back(html);
    shown = html;
}

void RecordingBrowserHost::Print(const PrintSettings& settings, bool prompt) {
    prints.push_back({settings, prompt, shown});
}

void RecordingBrowserHost::Complete() {
    // Set before the callback runs, so that a callback which looks at has_document finds it true.
    has_document = true;
    if (on_document_complete) on_document_complete(navigations.empty() ? std::string() : navigations.back());
}

bool OpenInDesktop(const std::string& address) {
    // posix_spawnp takes the address as one argument: it is never read by a
    // shell.  A leading "-" could be taken for an option, so such a name is
    // passed as a path.
    std::string arg = address;
    if (!arg.empty() && arg[0] == '-') arg = "./" + arg;
    char prog[] = "xdg-open";
    char* argv[] = {prog, arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself; on failure there is no child to wait for.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    // Blocks until xdg-open ends, which also reaps the child and yields its exit status.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

CommandLineBrowserHost::CommandLineBrowserHost(std::string folder, bool open_in_desktop, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)), open_(open_in_desktop) {}

void CommandLineBrowserHost::Open(const std::string& path) const {
    if (open_ && !OpenInDesktop(path)) std::fprintf(stderr, "ruvovar: could not open %s in a browser\n", path.c_str());
}

void CommandLineBrowserHost::Navigate(const std::string& address) {
    current_ = address;
    Open(address);
}

void CommandLineBrowserHost::WriteDocument(const std::string& html) {
    std::string dir = folder_.empty() ? std::string(".") : rt::resolve_path(folder_);
    // The file name is fixed per host, so each written page replaces the one before.
    std::string path = dir + "/" + name_ + ".htm";
    if (!rt::write_file_atomic(path, html)) {
        dv::trace("Can't open file %s, error = %u\n", path.c_str(), 0u);
        return;
    }
    current_ = path;
    Open(path);
}

void CommandLineBrowserHost::Print(const PrintSettings&, bool) {
    // No printer is driven from the command line: the page goes to the
    // desktop's browser, which prints it.
    if (open_) Open(current_);
    else std::fprintf(stderr, "ruvovar: to print, open %s in a browser\n", current_.c_str());
}

namespace {
BrowserFactory& factory() {
    static BrowserFactory f;
    return f;
}
}  // namespace

BrowserFactory SetBrowserFactory(BrowserFactory f) {
    // The earlier factory is handed back so that a caller can install it again afterwards.
    BrowserFactory prev = std::move(factory());
    factory() = std::move(f);
    return prev;
}

std::unique_ptr<IBrowserHost> MakeBrowserHost() {
    if (factory()) return factory()();
    return std::make_unique<CommandLineBrowserHost>(".", false);
}

}  // namespace zud
