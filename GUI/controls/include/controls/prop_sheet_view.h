// The base of every editor: a scrolling view that embeds a modeless
// property sheet (OK, Apply and Help hidden, Cancel in Help's place), owns
// the pages it is told to own, applies the active page on request and
// keeps the focused control in sight; and the editor-page base.
#pragma once
#include <vector>

#include "docview/dialog.h"
#include "docview/windows.h"

namespace app {

// View-update hint: every sheet view reloads its pages.
constexpr long HINT_RELOAD = 8;
// The text of the embedded sheet's Cancel button.
constexpr unsigned IDS_SHEET_CANCEL = 184;

// System metrics used to keep the focused control visible.
enum SystemMetric { SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CXEDGE = 45, SM_CYEDGE = 46 };
int GetSystemMetrics(int which);

class CMPropertySheet : public dv::CPropertySheet {
public:
    bool OnInitDialog() override;
    bool PreTranslateMessage(dv::MSG* msg) override;
};

class CEditorPage;

class CPropSheetView : public dv::CScrollView {
public:
    CPropSheetView() = default;
    ~CPropSheetView() override;
    bool Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect, dv::CWnd* parent,
                unsigned id, void* ctx) override;
    using dv::CWnd::Create;
    dv::CPropertyPage* AddPage(dv::CPropertyPage* page);
    dv::CPropertyPage* AddOwnedPage(dv::CPropertyPage* page);
    void RemovePage(dv::CPropertyPage* page) { m_sheet.RemovePage(page); }
    int GetPageCount() const { return m_sheet.GetPageCount(); }
    dv::CPropertyPage* GetActivePage() const { return m_sheet.GetActivePage(); }
    bool SetActivePage(int index) { return m_sheet.SetActivePage(index); }
    int GetPageIndex(dv::CPropertyPage* page) const { return m_sheet.GetPageIndex(page); }
    void ActivateFirstPage() { m_sheet.SetActivePage(0); }
    bool IsLastPage(dv::CPropertyPage* page) const { return m_sheet.GetPageIndex(page) + 1 == m_sheet.GetPageCount(); }
    // Presses the sheet's Apply: the active page writes its controls, and
    // every page shown its record (but a page that writes only the user's
    // changes and had none); 0 when the sheet has no window or a page
    // refused its values.
    int Apply(int flag = 1);
    void* GetSelectedData() const;
    void* GetSelectedParentData() const;
    int GetSelectedObjectKey() const;
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    void RefreshPages();
    void OnDraw() override {}
    void OnSize(long cx, long cy) override;
    void OnSetFocus(dv::CWnd* old) override;
    // The control-colour message: scrolls so that the focused control is
    // in sight when `ctrl` is the focused window.
    void OnCtlColor(dv::CWnd* ctrl);
    CMPropertySheet m_sheet;
    std::vector<dv::CPropertyPage*> m_ownedPages;
    static constexpr long kSheetWidth = 550, kSheetHeight = 560;
};

class CEditorPage : public dv::CPropertyPage {
public:
    CEditorPage(unsigned template_id, unsigned caption_id) : dv::CPropertyPage(template_id, caption_id) {}
    dv::CDocument* GetDocument() const;
    bool OnInitDialog() override;
    bool PreTranslateMessage(dv::MSG* msg) override;
    virtual void OnEscape();
    // Pairs of (control id, help id) ending with a pair of zeros.
    virtual const unsigned* GetHelpIds() const = 0;
    // Hint 8 of the document reaches every owned page here.
    virtual void Refresh() {}
    // A page that writes its record only after the user changed one of its
    // controls: the sheet's Apply passes it by while it was only looked at.
    virtual bool WritesOnlyUserChanges() const { return false; }
};

}  // namespace app
