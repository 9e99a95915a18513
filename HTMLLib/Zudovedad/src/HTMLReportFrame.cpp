#include "rt/std_common.h"

#include "zudovedad/HTMLReportDoc.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "docview/trace.h"
#include "rt/host.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportView.h"
#include "zudovedad/Library.h"

namespace {
std::string num(int v) { return std::to_string(v); }
}  // namespace

CHTMLReportFrame::CHTMLReportFrame() = default;

CHTMLReportFrame::~CHTMLReportFrame() {
    if (m_bDeleteReport) delete m_pReport;
}

long CHTMLReportFrame::AddReport(CHTMLReport* report) {
    if (!m_bAccepting) return -1;
    m_pReport = report;
    return report ? report->GetNumPages() : 0;
}

int CHTMLReportFrame::Launch(const char* title, int deleteReport) {
    m_bDeleteReport = deleteReport;
    if (m_pReport) m_NumForms = m_pReport->GetNumPages();
    if (!CreateWindow(title ? title : "HTML Report Preview", 0, nullptr, 0)) return 0;
    if (OnCreate() != 0) {
        DestroyWindow();
        return 0;
    }
    UpdateDialogBarData(0);
    m_SpinLow = 1;
    m_SpinHigh = m_NumForms;
    m_bAccepting = 0;
    ShowWindow(true);
    if (m_NumForms > 0) GotoForm(m_CurrentForm);
    return 1;
}

int CHTMLReportFrame::OnCreate() {
    if (!m_wndDlgBar.Create(this, zud::DialogBarTemplate(), IDD_REPORT_BAR)) {
        dv::trace("Failed to create DlgBar\n");
        return -1;
    }
    m_wndDlgBar.ShowWindow(true);
    m_pPreviewView = std::make_unique<CHTMLReportView>();
    m_pPreviewView->CreateView("BlankPage", 0, this);
    m_pPreviewView->ShowWindow(true);
    m_pPreviewView->SetDlgCtrlID(dv::AFX_IDW_PANE_FIRST);
    m_pPrintView = std::make_unique<CHTMLReportView>();
    m_pPrintView->CreateView("BlankPage", 0, this);
    return 0;
}

void CHTMLReportFrame::GotoForm(long n) {
    if (!m_pReport) {
        RefreshBar();
        return;
    }
    if (n >= 1 && n <= m_pReport->GetNumPages()) {
        if (m_pPreviewView)
            m_pPreviewView->LoadFromString(m_pReport->GetHTML(static_cast<int>(n - 1), static_cast<int>(n - 1)).c_str());
        m_CurrentForm = static_cast<int>(n);
    }
    UpdateDialogBarData(0);
    RefreshBar();
}

void CHTMLReportFrame::ClearReports(int clear) {
    if (clear && m_pReport) {
        delete m_pReport;
        m_pReport = nullptr;
    }
}

void CHTMLReportFrame::RefreshBar() { UpdateDialogControls(m_wndDlgBar); }

void CHTMLReportFrame::UpdateDialogBarData(int save) {
    if (m_pReport) m_NumForms = m_pReport->GetNumPages();
    if (save) {
        // A text that is not a number reads as 0.
        m_GotoNumber = std::atoi(m_wndDlgBar.GetDlgItemText(IDC_GOTO_NUMBER).c_str());
        m_RangeFirst = std::atoi(m_wndDlgBar.GetDlgItemText(IDC_RANGE_FIRST).c_str());
        m_RangeLast = std::atoi(m_wndDlgBar.GetDlgItemText(IDC_RANGE_LAST).c_str());
        unsigned choice = m_wndDlgBar.GetCheckedRadioButton(IDC_PRINT_CURRENT, IDC_PRINT_RANGE);
        if (choice) m_PrintChoice = static_cast<int>(choice);
    } else {
        m_wndDlgBar.SetDlgItemText(IDC_GOTO_NUMBER, num(m_GotoNumber));
        m_wndDlgBar.SetDlgItemText(IDC_RANGE_FIRST, num(m_RangeFirst));
        m_wndDlgBar.SetDlgItemText(IDC_RANGE_LAST, num(m_RangeLast));
        m_wndDlgBar.SetDlgItemText(IDC_CURRENT, num(m_CurrentForm));
        m_wndDlgBar.SetDlgItemText(IDC_COUNT, num(m_NumForms));
        m_wndDlgBar.CheckRadioButton(IDC_PRINT_CURRENT, IDC_PRINT_RANGE, static_cast<unsigned>(m_PrintChoice));
    }
}

int CHTMLReportFrame::PrintForms(int first, int last, int mode) {
    if (!m_pReport) return 1;
    if (mode == 1) {
        for (int i = first; i <= last; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Page%i.htm", i);
            m_pReport->GenerateReport(name, i - 1, i - 1);
        }
    } else if (m_pPrintView) {
        m_pPrintView->PrintReport(m_pReport, first - 1, last - 1);
    }
    return 1;
}

void CHTMLReportFrame::OnPrint() {
    UpdateDialogBarData(1);
    switch (m_PrintChoice) {
        case IDC_PRINT_CURRENT:
            if (m_pPreviewView) m_pPreviewView->Print();
            break;
        case IDC_PRINT_ALL: PrintForms(1, m_pReport ? m_pReport->GetNumPages() : 0, 0); break;
        case IDC_PRINT_RANGE: PrintForms(m_RangeFirst, m_RangeLast, 0); break;
        default: break;
    }
}

void CHTMLReportFrame::OnPrintSettings() {
    if (m_pPrintView) m_pPrintView->PageSetup();
}

bool CHTMLReportFrame::IsCommandEnabled(unsigned id) const {
    switch (id) {
        case IDC_PREV: return m_CurrentForm > 1;
        case IDC_NEXT: return m_CurrentForm < m_NumForms;
        case IDC_RANGE_FIRST:
        case IDC_RANGE_LAST:
            return m_wndDlgBar.GetCheckedRadioButton(IDC_PRINT_CURRENT, IDC_PRINT_RANGE) == IDC_PRINT_RANGE;
        default: return true;
    }
}

bool CHTMLReportFrame::OnCommand(unsigned id) {
    if (!IsCommandEnabled(id)) return false;
    switch (id) {
        case IDC_TOP: GotoForm(1); return true;
        case IDC_PREV: GotoForm(m_CurrentForm - 1); return true;
        case IDC_NEXT: GotoForm(m_CurrentForm + 1); return true;
        case IDC_LAST: GotoForm(m_NumForms); return true;
        case IDC_GOTO:
            UpdateDialogBarData(1);
            GotoForm(m_GotoNumber);
            return true;
        case IDC_PRINT: OnPrint(); return true;
        case IDC_PRINT_CURRENT:
        case IDC_PRINT_ALL:
        case IDC_PRINT_RANGE:
            m_wndDlgBar.CheckRadioButton(IDC_PRINT_CURRENT, IDC_PRINT_RANGE, id);
            UpdateDialogBarData(1);
            RefreshBar();
            return true;
        default: return false;
    }
}

void CHTMLReportFrame::OnClose() {
    if (m_pPrintView && m_pPrintView->PrintJobBusy()) {
        if (host::message_box(zud::LibraryString(57606), GetWindowText(), host::Buttons::OkCancel,
                              host::Icon::Exclamation) == host::IDCANCEL)
            return;
    }
    dv::CFrameWnd::OnClose();
}
