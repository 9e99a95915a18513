// The two small modeless dialogs that long operations talk through: the
// list of the findings of a check run before a calculation (one shared
// dialog, newest finding on top, printable) and the progress dialog (a bar
// and a status line).  Both are plain objects any part of the program may
// use: the bridge's checks call CPrecheckDlg::ShowFindings (or GetInstance
// and AddMessage), the long commands make a CProgressDlg.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "controls/multiline.h"
#include "docview/controls.h"
#include "docview/dialog.h"

namespace app {

// Numbers of the two dialogs' resources.
enum PrecheckResource : unsigned {
    IDD_PRECHECK = 425,
    IDC_PRECHECK_LIST = 1426,
    IDC_PRECHECK_PRINT = 1466,
    IDD_PROGRESS = 247,
    IDC_PROGRESS_BAR = 1285,
    IDC_PROGRESS_TEXT = 1286,
};

// One finding of a check, as a caller hands it over.
struct CheckFinding {
    std::string text;
    bool error = false;  // the house cannot be calculated (the caller decides what follows)
};

class CPrecheckDlg : public dv::CDialog {
public:
    // The shared instance; made (its window created at once from template
    // 425, owned by the main window) when none is open.
    static CPrecheckDlg* GetInstance();
    // The shared instance, or null when none is open (tests, hosts).
    static CPrecheckDlg* Current();
    // Closes and frees the shared instance, if any.
    static void Reset();

    // The plain entry for outside callers: with at least one finding, takes
    // the shared instance, appends " - " + title (+ " (Upgrades)" for an
    // upgrade run) to its caption and adds the findings in order.  Returns
    // whether any finding is an error.  No finding: no dialog, false.
    static bool ShowFindings(const std::vector<CheckFinding>& findings, const std::string& title, bool upgradeRun);

    // Appends " (Upgrade)" when the flag is set; the text becomes the first
    // item with a white background.
    void AddMessage(const std::string& text, int upgrade);
    // The findings, top first.
    std::vector<std::string> Messages() const;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnButton(unsigned id) override;
    // The size message: type 1 is minimised.
    void OnSize(unsigned type, long cx, long cy);
    // Prints the list through the host's print interface (a file on the
    // command line and in tests); false when nothing was printed.
    bool PrintList();
    // The printed pages: the caption on the first, then the items; each
    // item starts a new page when it would end below the bottom edge.
    struct PrintLine {
        int page = 0;
        long top = 0;
        std::string text;
    };
    static std::vector<PrintLine> LayOutPages(const std::string& caption, const std::vector<std::string>& items,
                                              long pageHeight, long lineHeight,
                                              const std::function<long(const std::string&)>& wrappedHeight);
    // The file the printout goes to (a PDF beside the user's data).
    static std::string& PrintPath();

    CMultiLineListBox m_list;
    dv::CRect m_rectInitialClient, m_rectInitialOK, m_rectInitialPrint;
    long m_lastWidth = 0, m_lastHeight = 0;
    int m_bInitialized = 0;

private:
    CPrecheckDlg() : dv::CDialog(IDD_PRECHECK) {}
    void Close();
};

class CProgressDlg : public dv::CDialog {
public:
    // Builds the modeless window from template 247 with the main window as
    // its parent (the argument is ignored); the bar's step is 1.
    explicit CProgressDlg(dv::CWnd* parent = nullptr);
    ~CProgressDlg() override;
    void SetRange(short lower, short upper);
    void SetPos(int pos);
    void StepIt();
    void SetStatusText(const std::string& text);
    int GetPos() const;
    std::string GetStatusText() const;
    // How many progress dialogs are alive (tests check none is left open).
    static int LiveCount();
    // A progress callback over this dialog: (position, text); an empty
    // text leaves the status line.
    std::function<void(int, const std::string&)> Callback();

    dv::CProgressCtrl* m_pBar = nullptr;
};

}  // namespace app
