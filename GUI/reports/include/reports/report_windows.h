// The report options dialog (template 677) and the child frame of the HTML
// report document type, which opens with the size and place the user last
// gave a report window and keeps within the main frame.
#pragma once
#include <memory>
#include <string>

#include "docview/dialog.h"
#include "docview/windows.h"

class CHTMLPrntDiag : public dv::CDialog {
public:
    enum { IDD = 677, IDC_FIRST_OPTION = 1545 };
    explicit CHTMLPrntDiag(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    int m_option = 0;  // the chosen radio button, 0 for the first
};

// The report window's geometry in pixels (profile sections "WIN_WIDTH",
// "WIN_HEIGHT", "WIN_XPOS", "WIN_YPOS", key "HTMLREP"): read from the
// settings store in force, written back when the frame changes it.
struct ReportWindowGeometry {
    int width = 750, height = 510, left = 5, top = 25;
    static ReportWindowGeometry Load();
    void Save() const;
};

// What the frame needs of the main frame: the height of its client area
// and of its toolbar and status bar (0 when hidden).
struct MainFrameMetrics {
    int clientHeight = 0, toolBarHeight = 0, statusBarHeight = 0;
};
void set_main_frame_metrics_step(bool (*step)(MainFrameMetrics& m));

// The frame's creation rectangle (position and size in pixels).
struct ReportCreateStruct {
    int x = 0, y = 0, cx = 0, cy = 0;
};

class CHTMLReportFrm : public dv::CMDIChildWnd {
public:
    // The system's sizing-frame width and height and caption height.
    static constexpr int kFrameX = 4, kFrameY = 4, kCaption = 23;
    enum SizeType { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };

    bool PreCreateWindow(ReportCreateStruct& cs);
    void OnSize(int type, long cx, long cy) override;
    void OnClose() override;
};

// Opens a written HTML report through the HTML report document type: the
// document gets the title; its view prints with the print dialog, with the
// margins (left, right, top, bottom, inches), page header and footer given,
// and shows the file.  The document, or null when it cannot be opened.
dv::CDocument* OpenHTMLReport(dv::CDocTemplate& type, dv::CMDIFrameWnd* main, const std::string& path,
                              const std::string& title, const double margins[4], const std::string& header,
                              const std::string& footer);
// A report frame placed where the user last had one (PreCreateWindow).
std::unique_ptr<dv::CMDIChildWnd> MakeHTMLReportFrame();
