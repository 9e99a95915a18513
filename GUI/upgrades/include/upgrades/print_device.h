// The printer as the upgrade analysis and the text report window see it:
// device metrics, documents and pages, one font at a time, text at a
// position.  The program's device collects the pages and hands them to
// the host, which prints them to a printer or a PDF file; tests use the
// recording device with the metrics they choose.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "docview/printing.h"

namespace upgrades {

struct PrintMetrics {
    int horzRes = 4800, vertRes = 6600;        // printable width and height, pixels
    int logPixelsX = 600, logPixelsY = 600;    // pixels per inch
    int physWidth = 5100, physHeight = 6600;   // the whole sheet, pixels
    int offsetX = 0, offsetY = 0;              // printing offset of the printable area
    int defaultLineHeight = 50;                // height plus leading of the default font
    int defaultCharWidth = 30;                 // advance of one character of that font
};

struct PrintedText {
    int x = 0, y = 0;
    std::string text;
    int fontHeight = 0;  // the font in use (0 the printer's default)
};

class CPrintDevice {
public:
    explicit CPrintDevice(PrintMetrics m = {}) : m_metrics(m) {}
    virtual ~CPrintDevice() = default;
    const PrintMetrics& Metrics() const { return m_metrics; }
    virtual bool StartDoc(const std::string& name);
    virtual void EndDoc();
    virtual void StartPage();
    virtual void EndPage();
    // A fixed-pitch font of that height in pixels (negative: character
    // height, as a logical font's height); 0 the printer's default font.
    virtual void SelectFont(int height);
    // The height of a line of text in the font in use (height plus
    // external leading).
    virtual int LineHeight() const;
    virtual int CharWidth() const;
    virtual void TextOut(int x, int y, const std::string& text);
    // Draws text with word wrap between x and right, from y down to at
    // most bottom; the height drawn.
    int DrawTextWrapped(int x, int y, int right, int bottom, const std::string& text);

    // What was printed: the document name and each page's texts.
    std::string m_docName;
    std::vector<std::vector<PrintedText>> m_pages;
    int m_fontHeight = 0;
    bool m_inDoc = false, m_inPage = false;

protected:
    PrintMetrics m_metrics;
};

// The device the program prints on: pages become one HTML document of
// fixed-pitch text that the host prints to a file (PDF) in the user's data
// folder, named after the document.
class CHostPrintDevice : public CPrintDevice {
public:
    explicit CHostPrintDevice(std::string folder) : m_folder(std::move(folder)) {}
    void EndDoc() override;
    std::string m_lastFile;

private:
    std::string m_folder;
};

// The printer of the program: a step, so that tests and the desktop host
// can give their own device.  The default prints through the host into the
// user's data folder.  A print dialog step answers whether to print.
using PrintDeviceFactory = std::function<std::unique_ptr<CPrintDevice>()>;
void set_print_device_factory(PrintDeviceFactory f);
std::unique_ptr<CPrintDevice> make_print_device();
void set_print_dialog_step(std::function<bool()> askToPrint);
bool ask_to_print();
void reset_print_steps();
// The folder the host device writes into (the user's data folder).
void set_print_folder(std::function<std::string()> folder);

// Prints through the desktop's print host: its print dialog (or its
// preview with `preview`), then `draw` lays the document out on a device
// with the chosen printer's metrics and the host prints its pages.
// NoPrinter when the host has no printer (the caller then prints its own
// way).
dv::PrintResult print_with_host(const std::string& name, bool preview,
                                const std::function<void(CPrintDevice&)>& draw);

// The default printer's orientation that the analysis print switches to
// landscape and back.
struct PrinterDefaults {
    bool hasDevMode = true;
    bool landscape = false;
};
PrinterDefaults& printer_defaults();

}  // namespace upgrades
