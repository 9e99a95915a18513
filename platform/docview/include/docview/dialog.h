// Dialogs built from dialog templates, modal (run through the host) or
// modeless; data exchange between controls and members both ways; property
// pages and sheets, modal or embedded in a view, with wizard mode.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "docview/controls.h"
#include "docview/resources.h"
#include "docview/windows.h"

namespace dv {

class CDataExchange {
public:
    CDataExchange(CWnd* dlg, bool save) : m_pDlgWnd(dlg), m_bSaveAndValidate(save) {}
    CWnd* m_pDlgWnd;
    bool m_bSaveAndValidate;
    // The control a failed check concerns (it gets the focus back).
    unsigned m_idLastControl = 0;
    // Ends the exchange: the message has been shown, the focus goes back
    // to the last control.
    [[noreturn]] void Fail();
};

// Thrown by CDataExchange::Fail and caught by UpdateData.
struct DataExchangeFailure {};

// Text of a control as int, float, double or text; radio index of a group
// (the first button's id; -1 none); check state.  A text that is not a
// number shows the platform's message and fails; any number is taken.
void DDX_Text(CDataExchange* dx, unsigned id, int& v);
void DDX_Text(CDataExchange* dx, unsigned id, float& v);
void DDX_Text(CDataExchange* dx, unsigned id, double& v);
void DDX_Text(CDataExchange* dx, unsigned id, std::string& v);
void DDX_Radio(CDataExchange* dx, unsigned first_id, int& index);
void DDX_Check(CDataExchange* dx, unsigned id, int& state);
// Subclasses a member control onto the template's control.
void DDX_Control(CDataExchange* dx, unsigned id, CControl& ctrl);
// Range checks (on save only): out of range shows the platform's message
// and fails, which keeps the dialog open.
void DDV_MinMaxInt(CDataExchange* dx, int v, int lo, int hi);
void DDV_MinMaxDouble(CDataExchange* dx, double v, double lo, double hi);

class CDialog : public CWnd {
public:
    explicit CDialog(unsigned template_id = 0, CWnd* parent = nullptr) : template_id_(template_id), parent_wnd_(parent) {}
    ~CDialog() override;
    unsigned GetTemplateID() const { return template_id_; }
    // Modeless: creates the window and its controls from the template,
    // then OnInitDialog.  False when the template is missing.
    virtual bool Create(unsigned template_id = 0, CWnd* parent = nullptr);
    using CWnd::Create;
    // Modal: creates, runs through the host, destroys; the button that
    // ended it (IDOK, IDCANCEL), -1 when it could not be created.
    virtual int DoModal();
    void EndDialog(int result);
    bool IsEnded() const { return ended_; }
    int GetResult() const { return result_; }
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx) {}
    // Controls to members (save) or members to controls; false (with the
    // message shown) when a value is refused.
    bool UpdateData(bool save = true);

    // Control helpers.
    template <class T>
    T* Item(unsigned id) const {
        return dynamic_cast<T*>(GetDlgItem(id));
    }
    void SetDlgItemText(unsigned id, const std::string& t);
    std::string GetDlgItemText(unsigned id) const;
    void CheckDlgButton(unsigned id, int check);
    int IsDlgButtonChecked(unsigned id) const;
    void CheckRadioButton(unsigned first, unsigned last, unsigned id);
    void GotoDlgCtrl(CWnd* ctrl);
    // Moves the focus among the dialog's tab stops.
    void NextDlgCtrl(bool previous = false);

    // Tab and Shift+Tab move the focus; a key message for an edit goes to it.
    bool PreTranslateMessage(MSG* msg) override;
    void OnChildNotify(CWnd* child, unsigned code) override;
    long WindowProc(unsigned msg, std::uintptr_t w, std::intptr_t l) override;
    // The template the dialog was made from (after Create).
    const DialogTemplate* GetTemplate() const { return tmpl_.id || !tmpl_.controls.empty() ? &tmpl_ : nullptr; }
    // Uses a template given directly instead of a resource.
    void SetTemplate(const DialogTemplate& t) { tmpl_ = t, have_tmpl_ = true; }
    // Dialog-unit conversion (the host sets it from the font).
    static DialogUnits& Units();
    // A numeric button command of the dialog (host button clicks end here).
    virtual void OnButton(unsigned id) {}
    CWnd* GetOwnerWnd() const { return parent_wnd_; }
    // What a host shows for a modal run and whether that run has ended:
    // the dialog itself, or the sheet a sheet's run stands for.
    virtual CWnd* ModalContent() { return this; }
    virtual bool ModalEnded() const { return ended_; }
    bool IsModal() const { return modal_; }

protected:
    bool CreateFromTemplate(CWnd* parent);
    unsigned template_id_;
    CWnd* parent_wnd_;
    std::vector<std::unique_ptr<CControl>> owned_;
    DialogTemplate tmpl_;
    bool have_tmpl_ = false;
    bool ended_ = false;
    bool modal_ = false;
    int result_ = 0;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(unsigned template_id = 0, unsigned caption_id = 0)
        : CDialog(template_id), caption_id_(caption_id) {}
    ~CPropertyPage() override;
    std::string GetCaption() const;
    void SetCaption(const std::string& c) { caption_ = c; }
    // The modified state enables the sheet's Apply button.
    void SetModified(bool modified = true);
    bool IsModified() const { return modified_; }
    virtual bool OnSetActive() { return UpdateData(false); }
    virtual bool OnKillActive() { return UpdateData(true); }
    virtual bool OnApply() {
        SetModified(false);
        return true;
    }
    // The sheet's Cancel: the page's own cancel (a page drops what was typed).
    virtual void OnReset() { OnCancel(); }
    // Wizard steps: 0 goes on, -1 stays, another value is the template id
    // of the page to go to.
    virtual long OnWizardNext() { return 0; }
    virtual long OnWizardBack() { return 0; }
    virtual bool OnWizardFinish() { return true; }
    CPropertySheet* GetSheet() const { return sheet_; }
    void SetSheet(CPropertySheet* s) { sheet_ = s; }
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    unsigned caption_id_;
    std::string caption_;
    bool modified_ = false;
    CPropertySheet* sheet_ = nullptr;
};

class CPropertySheet : public CWnd {
public:
    enum WizardButtons : unsigned { PSWIZB_BACK = 1, PSWIZB_NEXT = 2, PSWIZB_FINISH = 4, PSWIZB_DISABLEDFINISH = 8 };
    enum PressButtonId { PSBTN_BACK = 0, PSBTN_NEXT = 1, PSBTN_FINISH = 2, PSBTN_OK = 3, PSBTN_APPLYNOW = 4, PSBTN_CANCEL = 5, PSBTN_HELP = 6 };
    explicit CPropertySheet(const std::string& caption = {}, CWnd* parent = nullptr)
        : caption_(caption), parent_wnd_(parent) {}
    ~CPropertySheet() override;
    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* GetPage(int i) const;
    // The active page: nullptr when the sheet has no window yet or no page.
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return active_; }
    int GetPageIndex(CPropertyPage* page) const;
    // Makes a page active: the current page must accept leaving (its data
    // exchange); the new page is created when first shown.
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    void SetWizardMode() { wizard_ = true; }
    bool IsWizardMode() const { return wizard_; }
    void SetWizardButtons(unsigned flags);
    unsigned GetWizardButtons() const { return wizard_buttons_; }
    // Modeless (embedded) creation as a child of parent.
    virtual bool Create(CWnd* parent, unsigned long style = WS_CHILD | WS_VISIBLE, unsigned long ex_style = 0);
    using CWnd::Create;
    // Modal run through the host; IDOK, IDCANCEL or ID_WIZFINISH.
    virtual int DoModal();
    virtual bool OnInitDialog();
    // Presses a button as the user would; Apply returns whether the pages
    // took their values (false when the sheet has no window).
    bool PressButton(int button);
    void EndDialog(int r) { result_ = r, ended_ = true; }
    bool IsEnded() const { return ended_; }
    int GetResult() const { return result_; }
    CButton* GetButton(unsigned id) const { return dynamic_cast<CButton*>(GetDlgItem(id)); }
    // Recomputes the Apply button's state from the pages' modified flags.
    void UpdateApply();
    bool PreTranslateMessage(MSG* msg) override;
    void OnChildNotify(CWnd* child, unsigned code) override;
    bool m_bModeless = false;
    const std::string& GetCaption() const { return caption_; }
    // The size of the page area in pixels (largest page template).
    CSize PageAreaSize() const;
    static constexpr long kTabHeight = 24, kButtonHeight = 24, kButtonWidth = 80, kMargin = 7;

protected:
    std::vector<CPropertyPage*> pages_;
    std::vector<std::unique_ptr<CButton>> buttons_;
    std::string caption_;
    CWnd* parent_wnd_;
    int active_ = -1;
    bool wizard_ = false;
    unsigned wizard_buttons_ = PSWIZB_NEXT;
    bool ended_ = false;
    int result_ = 0;
    void LayoutPage(CPropertyPage* p);
};

}  // namespace dv
