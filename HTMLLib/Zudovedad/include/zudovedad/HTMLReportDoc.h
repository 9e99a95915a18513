// CHTMLReportDoc: the document of the program's HTML report document type
// (its view shows the file by its path name; it reads and writes nothing).
// CHTMLReportFrame: a window that pages through the pages ("forms") of one
// report: a preview view shows one form at a time, a dialog bar offers
// first, previous, next, last and go-to navigation and printing of the
// current form, all forms or a range; a hidden second view prints.
#pragma once
#include <memory>

#include "docview/windows.h"

class CHTMLReport;
class CHTMLReportView;

class CHTMLReportDoc : public dv::CDocument {};

// Control and command ids of the frame's dialog bar (template 102).
enum HTMLReportFrameId : unsigned {
    IDC_NEXT = 1000,
    IDC_PREV = 1001,
    IDC_TOP = 1003,
    IDC_RANGE_FIRST = 1004,
    IDC_LAST = 1005,
    IDC_PRINT = 1006,
    IDC_SPIN = 1007,
    IDC_RANGE_LAST = 1010,
    IDC_GOTO = 1011,
    IDC_GOTO_NUMBER = 1012,
    IDC_CURRENT = 1013,
    IDC_COUNT = 1014,
    IDC_PRINT_CURRENT = 1020,
    IDC_PRINT_ALL = 1021,
    IDC_PRINT_RANGE = 1022,
    IDD_REPORT_BAR = 102,
};

class CHTMLReportFrame : public dv::CFrameWnd {
public:
    CHTMLReportFrame();
    ~CHTMLReportFrame() override;

    // -1 once launched; else the report's page count (an earlier report is
    // dropped, not deleted).
    long AddReport(CHTMLReport* report);
    // Creates and shows the window (title null: "HTML Report Preview") and
    // the first form; with `deleteReport` the frame deletes the report when
    // it is destroyed.  1, or 0 when the window cannot be created.
    int Launch(const char* title, int deleteReport);
    void GotoForm(long n);
    void ClearReports(int clear);

    bool IsCommandEnabled(unsigned id) const override;
    bool OnCommand(unsigned id) override;
    void OnClose() override;

    dv::CDialogBar& Bar() { return m_wndDlgBar; }
    CHTMLReportView* PreviewView() const { return m_pPreviewView.get(); }
    CHTMLReportView* PrintView() const { return m_pPrintView.get(); }
    int CurrentForm() const { return m_CurrentForm; }
    int NumberOfForms() const { return m_NumForms; }
    int SpinLow() const { return m_SpinLow; }
    int SpinHigh() const { return m_SpinHigh; }

protected:
    void UpdateDialogBarData(int save);
    int PrintForms(int first, int last, int mode);
    int OnCreate();
    void OnPrint();
    void OnPrintSettings();
    void RefreshBar();

private:
    CHTMLReport* m_pReport = nullptr;
    int m_bDeleteReport = 0;
    std::unique_ptr<CHTMLReportView> m_pPreviewView, m_pPrintView;
    int m_bAccepting = 1;
    dv::CDialogBar m_wndDlgBar;
    int m_GotoNumber = 1, m_RangeFirst = 1, m_RangeLast = 1;
    int m_PrintChoice = IDC_PRINT_ALL;
    int m_NumForms = 0;
    int m_CurrentForm = 1;
    int m_SpinLow = 1, m_SpinHigh = 1;
};
