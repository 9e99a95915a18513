// The desktop's report browser and printing: report views of the HTML
// report document type show their pages (with the charts) in a Qt text
// browser and print them through the print dialog with their margins,
// page header and footer; text jobs of the framework (text reports, the
// upgrade analysis, the pre-calculation check) go through the print
// dialog or the print preview; the page-setup dialog edits the margins.
#pragma once
#include <QString>
#include <functional>
#include <string>

#include "docview/printing.h"
#include "zudovedad/BrowserHost.h"

class QDialog;
class QPrinter;
class QTextBrowser;
class QTextDocument;
class QWidget;

namespace dv {
class CWnd;
}

namespace qthost {

// Installs the report browser for report views and the print host.
void install_report_printing();

// The widget that shows a framework window of its own kind (a report
// view's browser); nullptr when the window is not one.
QWidget* make_special_view_widget(dv::CWnd* wnd, QWidget* parent);

// Called with each print, preview or page-setup dialog just before it
// runs (tests and screenshots close it from a timer).  Without a hook a
// dialog on the offscreen platform is not run: nobody could answer it
// (print and page setup are cancelled, a preview is not shown).
void set_print_dialog_hook(std::function<void(QDialog*)> hook);

// The printer the program prints on (its page setup kept between prints).
QPrinter& program_printer();

// Paints an HTML document on the printer: margins in inches (left, right,
// top, bottom) from the sheet's edges, the page header above and the
// footer below the text, in the browser's codes.  The number of pages.
int paint_html(QPrinter& printer, QTextDocument& doc, const zud::PrintSettings& s, const std::string& title,
               const std::string& address);
// Paints the pages of a text job laid out for the printer.
int paint_text_job(QPrinter& printer, const dv::PrintJob& job);
// The printer's metrics as a text job sees them.
dv::PrinterMetrics printer_metrics(QPrinter& printer);

// The report browser of a report view (nullptr when it has none).
QTextBrowser* report_browser(dv::CWnd* view);

class QtPrintHost : public dv::PrintHost {
public:
    bool page_setup(dv::PageMargins& margins) override;
    dv::PrintResult print(const dv::PrintJob& job) override;
};

}  // namespace qthost
