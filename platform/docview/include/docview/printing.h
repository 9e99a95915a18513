// Printing through the desktop: the page-setup dialog and print jobs of
// plain text laid out on pages.  A window that prints hands the host a
// job that lays its pages out for the printer the user chose (in the
// printer's pixels); the host shows its print dialog (or print preview),
// then draws each page's texts in a fixed-pitch font.  The command line
// has no printer: its print host answers "not here" and callers fall back
// to a file of their own.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace dv {

// Page margins in hundredths of a millimetre: left, top, right, bottom.
struct PageMargins {
    int left = 1000, top = 1500, right = 1000, bottom = 1500;
    bool operator==(const PageMargins&) const = default;
};

// The printer a job is laid out for, in its pixels.
struct PrinterMetrics {
    int horzRes = 4800, vertRes = 6600;       // printable width and height
    int logPixelsX = 600, logPixelsY = 600;   // pixels per inch
    int physWidth = 5100, physHeight = 6600;  // the whole sheet
    int offsetX = 0, offsetY = 0;             // the printable area's offset on the sheet
    int lineHeight = 50;                      // height plus leading of the printing font
    int charWidth = 30;                       // advance of one character of that font
};

// A text drawn at a point of the printable area (its top left corner).
struct PrintedRun {
    int x = 0, y = 0;
    std::string text;
    // The fixed-pitch font's height in pixels (negative: the character
    // height, as a logical font gives it); 0 the printer's default font.
    int fontHeight = 0;
};
using PrintedPage = std::vector<PrintedRun>;

struct PrintJob {
    std::string name;      // the document name of the print job
    bool preview = false;  // the print preview instead of the print dialog
    // The pages for a printer; called again when the printer changes.
    std::function<std::vector<PrintedPage>(const PrinterMetrics&)> layout;
};

enum class PrintResult { Printed, Cancelled, NoPrinter };

class PrintHost {
public:
    virtual ~PrintHost() = default;
    // The page-setup dialog on these margins; true (with the chosen
    // margins) when confirmed.  The default has no dialog.
    virtual bool page_setup(PageMargins& margins) { return false; }
    // Shows the print dialog (or the preview) and prints the job's pages.
    virtual PrintResult print(const PrintJob& job) { return PrintResult::NoPrinter; }
};

// The page footer of printed reports, in header/footer codes ("&bPage &p
// of &P": centred, the page and the page count), in the language in force;
// its English when no resources are loaded.
std::string page_footer();

PrintHost& print_host();
// Installs a print host; nullptr restores the one without a printer.
// Returns the previous one.
PrintHost* set_print_host(PrintHost* h);

// A print host for tests: page setup and print dialogs answered from
// queues (empty: cancelled), each job laid out for `metrics` and kept.
class ScriptedPrintHost : public PrintHost {
public:
    std::vector<PageMargins> page_setup_answers;  // taken from the front
    std::vector<PageMargins> page_setups_shown;
    int print_answers_ok = 0;  // how many print dialogs are confirmed
    PrinterMetrics metrics;
    struct Job {
        std::string name;
        bool preview;
        std::vector<PrintedPage> pages;
    };
    std::vector<Job> jobs;
    bool page_setup(PageMargins& margins) override;
    PrintResult print(const PrintJob& job) override;
};

}  // namespace dv
