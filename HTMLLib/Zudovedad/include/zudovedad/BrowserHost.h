// The browser a report view shows its pages in.  A report view creates one
// host through the installed factory: the command line's host writes what
// it shows into files and hands them to the desktop's browser when asked;
// tests install a recording host.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCustomControlSite;

namespace zud {

// Page settings of one print, as the view writes them into the page-setup
// store: margins in inches ("%.2f"), the browser's header and footer codes,
// and "yes" or "no" for printing backgrounds.
struct PrintSettings {
    std::string margin_left, margin_right, margin_top, margin_bottom, header, footer, print_background;
};

// A printed page header or footer written in the browser's codes: "&w"
// the window title, "&u" the page's address, "&d" the date, "&t" the time,
// "&p" the page number, "&P" the page count, "&&" an ampersand; "&b"
// breaks the line into its left, centred and right parts (text after the
// first "&b" is centred, after the second right-aligned).  Other "&"
// codes print nothing.
struct PageLine {
    std::string left, centre, right;
    bool operator==(const PageLine&) const = default;
};
PageLine ExpandPageCodes(const std::string& codes, const std::string& title, const std::string& address, int page,
                         int pages, const std::string& date, const std::string& time);

class IBrowserHost {
public:
    virtual ~IBrowserHost() = default;
    // Creates the control; false when it cannot be.  `site` (may be null)
    // answers the control's questions about how to present itself.
    virtual bool Create(CCustomControlSite* site) = 0;
    // Shows a file or an address; NavigateBlank shows the view's blank page.
    virtual void Navigate(const std::string& address) = 0;
    virtual void NavigateBlank(const std::string& path) = 0;
    // Whether a document is loaded (a text can be written into it).
    virtual bool HasDocument() const = 0;
    // Replaces the shown document by an HTML text.
    virtual void WriteDocument(const std::string& html) = 0;
    // Prints the shown document with the settings; `prompt` shows the
    // print dialog first.
    virtual void Print(const PrintSettings& settings, bool prompt) = 0;
    virtual void PageSetup(bool prompt) = 0;
    // Called when a navigation has completed (the view loads a pending text).
    std::function<void(const std::string&)> on_document_complete;
};

// Records every call; a navigation completes when the test says so.
class RecordingBrowserHost : public IBrowserHost {
public:
    struct Print {
        PrintSettings settings;
        bool prompt;
        std::string document;  // what was shown when printing
    };
    bool fail_create = false;
    bool created = false;
    unsigned long host_flags = 0;       // what the site answered
    bool external_given = true;         // whether the site gave scripts an external object
    bool has_document = false;
    std::vector<std::string> navigations;
    std::string shown;                  // the address or text shown last
    std::vector<std::string> written;   // texts written into the document
    std::vector<Print> prints;
    std::vector<bool> page_setups;

    bool Create(CCustomControlSite* site) override;
    void Navigate(const std::string& address) override;
    void NavigateBlank(const std::string& path) override { Navigate(path); }
    bool HasDocument() const override { return has_document; }
    void WriteDocument(const std::string& html) override;
    void Print(const PrintSettings& settings, bool prompt) override;
    void PageSetup(bool prompt) override { page_setups.push_back(prompt); }
    // The last navigation has loaded: a document exists from now on.
    void Complete();
};

// The command line's browser: a text written into the document is saved as
// `<folder>/<name>.htm`; with `open_in_desktop`, every file shown (and a
// print) is handed to the desktop's browser (xdg-open, started without a
// shell).  Printing itself is left to that browser.
class CommandLineBrowserHost : public IBrowserHost {
public:
    CommandLineBrowserHost(std::string folder, bool open_in_desktop, std::string name = "ReportView");
    bool Create(CCustomControlSite*) override { return true; }
    void Navigate(const std::string& address) override;
    void NavigateBlank(const std::string& path) override { current_ = path; }
    bool HasDocument() const override { return true; }
    void WriteDocument(const std::string& html) override;
    void Print(const PrintSettings& settings, bool prompt) override;
    void PageSetup(bool) override {}
    const std::string& Current() const { return current_; }

private:
    void Open(const std::string& path) const;
    std::string folder_, name_, current_;
    bool open_;
};

// Starts xdg-open on a file or address without a shell; false when it could
// not be started.
bool OpenInDesktop(const std::string& address);

using BrowserFactory = std::function<std::unique_ptr<IBrowserHost>()>;
// The factory report views take their browser from; an empty one restores
// the default (a command-line host on the current folder that opens
// nothing).  Returns the previous factory.
BrowserFactory SetBrowserFactory(BrowserFactory f);
std::unique_ptr<IBrowserHost> MakeBrowserHost();

}  // namespace zud
