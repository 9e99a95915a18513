// CHTMLReportView: shows HTML reports in a browser host and prints them.
//
// The program opens a generated report file in it (NavigateTo) or hands it
// a text (LoadFromString), sets the printed page header, footer and
// margins, and chooses whether printing shows the print dialog.  The
// browser takes its page setup from the page-setup values of the settings
// store in force (dv::settings()): the view writes its own values there
// just before it prints and puts the user's values back 3000 ms later, on
// the user-interface timers (dv::ui_timers()).
#pragma once
#include <memory>
#include <string>

#include "docview/windows.h"
#include "zudovedad/BrowserHost.h"

class CHTMLReport;
class CCustomControlSite;

class CHTMLReportView : public dv::CView {
public:
    CHTMLReportView();
    ~CHTMLReportView() override;

    // Creates the view window (child id 99) with its browser and runs the
    // initial update; then shows `name` unless it is "BlankPage" or null.
    // 1, or 0 when the window or the browser cannot be created.
    int CreateView(const char* name, unsigned long style, dv::CWnd* parent);
    bool Create(const char* className, const char* windowName, unsigned long style, const dv::CRect& rect,
                dv::CWnd* parent, unsigned id, void* context) override;

    void NavigateTo(const char* address);
    void NavigateToBlank();
    void LoadFromString(const char* html);
    void SetHTMLHeader(const char* text) { m_strHeader = text ? text : ""; }
    void SetHTMLFooter(const char* text) { m_strFooter = text ? text : ""; }
    std::string GetHTMLHeader() const { return m_strHeader; }
    std::string GetHTMLFooter() const { return m_strFooter; }
    void SetPrintMargins(double left, double right, double top, double bottom);
    void SetDefaultPrintMargins(double left, double right, double top, double bottom);
    void SetPrintMarginsToDefault();
    void PromptForPrint(int on) { m_bPromptForPrint = on; }
    void PromptForPageSetup(int on) { m_bPromptForPageSetup = on; }
    void Print() { OnFilePrint(); }
    void PageSetup() { OnFilePageSetup(); }
    void PrintReport(CHTMLReport* report, int first, int last);
    int PrintJobBusy() const { return 0; }

    // The restore timer's callback: puts the user's page-setup values back.
    static void RestorePrintSettings(dv::CWnd* wnd, unsigned message, unsigned long id, unsigned long time);
    // Forgets a pending restore and the saved values (tests).
    static void ResetPrintState();
    // The folder the views write their blank page into ("" the current
    // folder, the default); the program gives the user's data folder.
    static void SetBlankPageFolder(const std::string& folder);

    void OnInitialUpdate() override;
    void OnDocumentComplete(const std::string& url);
    void OnCommandStateChange(long command, bool enable);
    bool IsCommandEnabled(unsigned id) const override;
    bool OnCommand(unsigned id) override;
    bool DestroyWindow() override;

    zud::IBrowserHost* Browser() const { return m_pBrowser.get(); }
    const std::string& BlankPagePath() const { return m_strBlankPage; }
    const std::string* PendingHTML() const { return m_pPendingHTML.get(); }

protected:
    void OnFilePrint();
    void OnFilePageSetup();

    static std::string OrigLMargin, OrigRMargin, OrigTMargin, OrigBMargin, OrigHeader, OrigFooter, OrigPrintBkgd;
    static unsigned long TimerId;

private:
    int m_bPromptForPrint = 0;
    int m_bPromptForPageSetup = 0;
    std::unique_ptr<std::string> m_pPendingHTML;
    std::string m_strBlankPage = "NotYet";
    double m_LMargin = 0.375, m_RMargin = 0.5, m_BMargin = 0.5, m_TMargin = 0.5;
    double m_DefLMargin = 0.375, m_DefRMargin = 0.5, m_DefBMargin = 0.5, m_DefTMargin = 0.5;
    int m_bPrintBackground = 1;
    std::string m_strHeader = "&w&b&d";
    std::string m_strFooter = "&bPage &p of &P";

    std::unique_ptr<CCustomControlSite> m_pSite;
    std::unique_ptr<zud::IBrowserHost> m_pBrowser;
};
