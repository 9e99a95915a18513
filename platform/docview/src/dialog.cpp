#include "rt/std_common.h"

#include "docview/dialog.h"
#include "docview/user_input.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstdlib>

#include "docview/format.h"
#include "docview/host.h"

namespace dv {
namespace {

constexpr unsigned kReleaseControl = WM_USER + 0x7F00;

void fail_with(CDataExchange* dx, unsigned text_id, const std::vector<FormatArg>& args) {
    host::message_box(format_or_trace(load_string(text_id), args), load_string(IDS_APP_TITLE), host::Buttons::Ok,
                      host::Icon::Exclamation);
    dx->Fail();
}

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string num_text(double v) { return number_text("%.15g", v); }

}  // namespace

void CDataExchange::Fail() {
    if (m_idLastControl)
        if (CWnd* c = m_pDlgWnd->GetDlgItem(m_idLastControl)) c->SetFocus();
    throw DataExchangeFailure{};
}

static CWnd* prepare(CDataExchange* dx, unsigned id) {
    dx->m_idLastControl = id;
    return dx->m_pDlgWnd->GetDlgItem(id);
}

void DDX_Text(CDataExchange* dx, unsigned id, int& v) {
    CWnd* c = prepare(dx, id);
    if (!c) return;
    if (!dx->m_bSaveAndValidate) {
        c->SetWindowText(std::to_string(v));
        return;
    }
    std::string t = trim(c->GetWindowText());
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(t.c_str(), &end, 10);
    if (t.empty() || *end != '\0' || errno == ERANGE || n < INT32_MIN || n > INT32_MAX) fail_with(dx, IDP_PARSE_INT, {});
    v = static_cast<int>(n);
}

void DDX_Text(CDataExchange* dx, unsigned id, double& v) {
    CWnd* c = prepare(dx, id);
    if (!c) return;
    if (!dx->m_bSaveAndValidate) {
        c->SetWindowText(num_text(v));
        return;
    }
    // A decimal comma in French (a point too), a point in English.
    const std::optional<double> d = whole_number_value(c->GetWindowText());
    if (!d || !std::isfinite(*d)) fail_with(dx, IDP_PARSE_REAL, {});
    v = *d;
}

void DDX_Text(CDataExchange* dx, unsigned id, float& v) {
    double d = v;
    DDX_Text(dx, id, d);
    if (dx->m_bSaveAndValidate) {
        if (std::fabs(d) > 3.4e38) fail_with(dx, IDP_PARSE_REAL, {});
        v = static_cast<float>(d);
    } else if (CWnd* c = dx->m_pDlgWnd->GetDlgItem(id)) {
        c->SetWindowText(number_text("%.7g", static_cast<double>(v)));
    }
}

void DDX_Text(CDataExchange* dx, unsigned id, std::string& v) {
    CWnd* c = prepare(dx, id);
    if (!c) return;
    if (dx->m_bSaveAndValidate)
        v = c->GetWindowText();
    else
        c->SetWindowText(v);
}

void DDX_Radio(CDataExchange* dx, unsigned first_id, int& index) {
    CWnd* first = prepare(dx, first_id);
    if (!first) return;
    const auto& ch = dx->m_pDlgWnd->GetChildren();
    auto it = std::find(ch.begin(), ch.end(), first);
    int i = 0;
    if (dx->m_bSaveAndValidate) index = -1;
    for (; it != ch.end(); ++it) {
        if (it != std::find(ch.begin(), ch.end(), first) && ((*it)->GetStyle() & WS_GROUP)) break;
        auto* b = dynamic_cast<CButton*>(*it);
        if (!b || b->GetKind() != ControlKind::Radio) continue;
        if (dx->m_bSaveAndValidate) {
            if (b->GetCheck() && index < 0) index = i;
        } else {
            b->SetCheck(i == index ? 1 : 0);
        }
        ++i;
    }
}

void DDX_Check(CDataExchange* dx, unsigned id, int& state) {
    auto* b = dynamic_cast<CButton*>(prepare(dx, id));
    if (!b) return;
    if (dx->m_bSaveAndValidate)
        state = b->GetCheck();
    else
        b->SetCheck(state);
}

void DDX_Control(CDataExchange* dx, unsigned id, CControl& ctrl) {
    if (ctrl.GetParent() == dx->m_pDlgWnd && ctrl.GetDlgCtrlID() == id) return;
    ctrl.SubclassDlgItem(id, dx->m_pDlgWnd);
}

void DDV_MinMaxInt(CDataExchange* dx, int v, int lo, int hi) {
    if (!dx->m_bSaveAndValidate) return;
    if (v < lo || v > hi) fail_with(dx, IDP_PARSE_INT_RANGE, {static_cast<long long>(lo), static_cast<long long>(hi)});
}

void DDV_MinMaxDouble(CDataExchange* dx, double v, double lo, double hi) {
    if (!dx->m_bSaveAndValidate) return;
    if (v < lo || v > hi) fail_with(dx, IDP_PARSE_REAL_RANGE, {num_text(lo), num_text(hi)});
}

// ---- dialog ----

DialogUnits& CDialog::Units() {
    static DialogUnits u;
    return u;
}

CDialog::~CDialog() {
    // Controls subclassed by members stay with their members; the rest go
    // with the dialog.
    owned_.clear();
}

bool CDialog::CreateFromTemplate(CWnd* parent) {
    if (!have_tmpl_) {
        const DialogTemplate* t = find_dialog(template_id_);
        if (!t) return false;
        tmpl_ = *t;
    }
    if (IsWindow()) return false;
    CreateWindow(tmpl_.caption, WS_VISIBLE, parent, template_id_);
    CRect px = Units().ToPixels(0, 0, tmpl_.cx, tmpl_.cy);
    MoveWindow(px);
    owned_.clear();
    for (const ControlTemplate& ct : tmpl_.controls) {
        std::unique_ptr<CControl> c = make_control(ct.kind);
        c->CreateWindow("", ct.style | WS_CHILD | WS_VISIBLE, this, ct.id);
        if (ct.style & WS_DISABLED) c->EnableWindow(false);
        c->MoveWindow(Units().ToPixels(ct.x, ct.y, ct.cx, ct.cy));
        c->FromTemplate(ct);
        owned_.push_back(std::move(c));
    }
    return true;
}

bool CDialog::Create(unsigned template_id, CWnd* parent) {
    if (template_id) template_id_ = template_id;
    if (parent) parent_wnd_ = parent;
    ended_ = false;
    if (!CreateFromTemplate(parent_wnd_)) return false;
    OnInitDialog();
    return true;
}

int CDialog::DoModal() {
    modal_ = true;
    ended_ = false;
    // A dialog run again starts without the user's input of its last run.
    forget_user_input(this);
    if (!CreateFromTemplate(nullptr)) return -1;
    OnInitDialog();
    int r = app_host().run_modal(*this);
    if (!ended_) result_ = r;
    DestroyWindow();
    modal_ = false;
    return result_;
}

void CDialog::EndDialog(int result) {
    result_ = result;
    ended_ = true;
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    // The first tab stop takes the focus.
    if (CWnd* first = GetNextDlgTabItem(nullptr, false)) first->SetFocus();
    return true;
}

void CDialog::OnOK() {
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::UpdateData(bool save) {
    CDataExchange dx(this, save);
    try {
        DoDataExchange(&dx);
    } catch (const DataExchangeFailure&) {
        return false;
    }
    return true;
}

void CDialog::SetDlgItemText(unsigned id, const std::string& t) {
    if (CWnd* c = GetDlgItem(id)) c->SetWindowText(t);
}
std::string CDialog::GetDlgItemText(unsigned id) const {
    CWnd* c = GetDlgItem(id);
    return c ? c->GetWindowText() : std::string();
}
void CDialog::CheckDlgButton(unsigned id, int check) {
    if (auto* b = Item<CButton>(id)) b->SetCheck(check);
}
int CDialog::IsDlgButtonChecked(unsigned id) const {
    auto* b = Item<CButton>(id);
    return b ? b->GetCheck() : 0;
}
void CDialog::CheckRadioButton(unsigned first, unsigned last, unsigned id) {
    for (unsigned i = first; i <= last; ++i)
        if (auto* b = Item<CButton>(i)) b->SetCheck(i == id);
}

void CDialog::GotoDlgCtrl(CWnd* ctrl) {
    if (!ctrl) return;
    ctrl->SetFocus();
    if (auto* e = dynamic_cast<CEdit*>(ctrl)) e->SetSel(0, -1);
}

void CDialog::NextDlgCtrl(bool previous) {
    CWnd* f = CWnd::GetFocus();
    CWnd* next = GetNextDlgTabItem(f && f->GetParent() == this ? f : nullptr, previous);
    if (next) GotoDlgCtrl(next);
}

bool CDialog::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_CHAR && msg->wParam == VK_TAB) {
        NextDlgCtrl(GetAsyncKeyState(VK_SHIFT) != 0);
        return true;
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && modal_) {
        OnCancel();
        return true;
    }
    // Return in a modal dialog presses the button that has the focus, else
    // the default button (a box of several lines keeps its Return).
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && modal_) {
        auto* focus = dynamic_cast<CControl*>(msg->hwnd);
        if (auto* edit = dynamic_cast<CEdit*>(focus); edit && edit->IsMultiLine()) return false;
        auto pressable = [this](CControl* c) {
            return c && c->GetParent() == this && c->IsWindowVisible() && c->IsWindowEnabled() &&
                   (c->GetKind() == ControlKind::Button || c->GetKind() == ControlKind::DefButton);
        };
        CControl* press = pressable(focus) ? focus : nullptr;
        for (CWnd* w : GetChildren())
            if (auto* c = dynamic_cast<CControl*>(w); !press && pressable(c) && c->GetKind() == ControlKind::DefButton)
                press = c;
        if (auto* b = dynamic_cast<CButton*>(press)) {
            b->Click();
            return true;
        }
    }
    return false;
}

void CDialog::OnChildNotify(CWnd* child, unsigned code) {
    if (code != BN_CLICKED) return;
    unsigned id = child->GetDlgCtrlID();
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
    else
        OnButton(id);
}

long CDialog::WindowProc(unsigned msg, std::uintptr_t w, std::intptr_t l) {
    if (msg == kReleaseControl) {
        auto* gone = reinterpret_cast<CWnd*>(w);
        owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [gone](auto& p) { return p.get() == gone; }),
                     owned_.end());
        return 1;
    }
    return CWnd::WindowProc(msg, w, l);
}

// ---- property pages ----

CPropertyPage::~CPropertyPage() {
    if (sheet_) sheet_->RemovePage(this);
}

std::string CPropertyPage::GetCaption() const {
    if (!caption_.empty()) return caption_;
    if (caption_id_) return load_string(caption_id_);
    const DialogTemplate* t = find_dialog(template_id_);
    return t ? t->caption : std::string();
}

void CPropertyPage::SetModified(bool modified) {
    modified_ = modified;
    if (sheet_) sheet_->UpdateApply();
}

bool CPropertyPage::OnInitDialog() {
    UpdateData(false);
    return true;
}

// ---- property sheets ----

CPropertySheet::~CPropertySheet() {
    for (CPropertyPage* p : pages_) p->SetSheet(nullptr);
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page || GetPageIndex(page) >= 0) return;
    pages_.push_back(page);
    page->SetSheet(this);
    if (IsWindow() && active_ < 0) SetActivePage(0);
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

void CPropertySheet::RemovePage(int index) {
    if (index < 0 || index >= GetPageCount()) return;
    CPropertyPage* p = pages_[static_cast<std::size_t>(index)];
    pages_.erase(pages_.begin() + index);
    p->SetSheet(nullptr);
    if (p->IsWindow()) p->DestroyWindow();
    if (active_ == index) {
        active_ = -1;
        if (IsWindow() && !pages_.empty()) SetActivePage(std::min(index, GetPageCount() - 1));
    } else if (active_ > index) {
        --active_;
    }
    UpdateApply();
}

CPropertyPage* CPropertySheet::GetPage(int i) const {
    return (i >= 0 && i < GetPageCount()) ? pages_[static_cast<std::size_t>(i)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return IsWindow() ? GetPage(active_) : nullptr; }

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

CSize CPropertySheet::PageAreaSize() const {
    CSize s{0, 0};
    for (CPropertyPage* p : pages_) {
        const DialogTemplate* t = p->GetTemplate();
        if (!t) t = find_dialog(p->GetTemplateID());
        if (!t) continue;
        CRect r = CDialog::Units().ToPixels(0, 0, t->cx, t->cy);
        s.cx = std::max(s.cx, r.Width());
        s.cy = std::max(s.cy, r.Height());
    }
    return s;
}

void CPropertySheet::LayoutPage(CPropertyPage* p) {
    long top = wizard_ ? kMargin : kMargin + kTabHeight;
    CSize a = PageAreaSize();
    p->MoveWindow(CRect(kMargin, top, kMargin + a.cx, top + a.cy));
}

bool CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount()) return false;
    if (!IsWindow()) {
        active_ = index;
        return true;
    }
    if (index == active_) return true;
    if (CPropertyPage* cur = GetPage(active_)) {
        if (!cur->OnKillActive()) return false;
        cur->ShowWindow(false);
    }
    CPropertyPage* p = GetPage(index);
    active_ = index;
    if (!p->IsWindow()) {
        // Pages are created when first shown.
        p->Create(0, this);
        LayoutPage(p);
    }
    p->ShowWindow(true);
    p->OnSetActive();
    Invalidate();
    return true;
}

void CPropertySheet::SetWizardButtons(unsigned flags) {
    wizard_buttons_ = flags;
    if (CButton* b = GetButton(ID_WIZBACK)) b->EnableWindow(flags & PSWIZB_BACK);
    if (CButton* b = GetButton(ID_WIZNEXT)) {
        b->EnableWindow(flags & PSWIZB_NEXT);
        b->ShowWindow(!(flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)));
    }
    if (CButton* b = GetButton(ID_WIZFINISH)) {
        b->ShowWindow(flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH));
        b->EnableWindow(flags & PSWIZB_FINISH);
    }
    Invalidate();
}

bool CPropertySheet::Create(CWnd* parent, unsigned long style, unsigned long ex_style) {
    if (IsWindow()) return false;
    m_bModeless = true;
    if (!CreateWindow(caption_, style, parent, 0)) return false;
    ModifyStyleEx(0, ex_style);
    OnInitDialog();
    return true;
}

bool CPropertySheet::OnInitDialog() {
    CSize a = PageAreaSize();
    long top = (wizard_ ? kMargin : kMargin + kTabHeight) + a.cy + kMargin;
    long width = std::max(a.cx + 2 * kMargin, 4 * (kButtonWidth + kMargin) + kMargin);
    MoveWindow(CRect(GetRect().left, GetRect().top, GetRect().left + width, GetRect().top + top + kButtonHeight + kMargin));
    buttons_.clear();
    std::vector<std::pair<unsigned, unsigned>> ids;  // id, text id
    if (wizard_)
        ids = {{ID_WIZBACK, 0}, {ID_WIZNEXT, 0}, {ID_WIZFINISH, 0}, {IDCANCEL, 0}, {IDHELP, 0}};
    else
        ids = {{IDOK, 0}, {IDCANCEL, 0}, {ID_APPLY_NOW, 0}, {IDHELP, 0}};
    // The buttons' texts of the language resources (61470-61476), their
    // English ones when no resources are loaded.
    static const std::map<unsigned, std::pair<unsigned, const char*>> english = {
        {IDOK, {61470, "OK"}},           {IDCANCEL, {61471, "Cancel"}},    {ID_APPLY_NOW, {61472, "&Apply"}},
        {IDHELP, {61473, "Help"}},       {ID_WIZBACK, {61474, "< &Back"}}, {ID_WIZNEXT, {61475, "&Next >"}},
        {ID_WIZFINISH, {61476, "Finish"}}};
    std::map<unsigned, std::string> texts;
    for (const auto& [id, text] : english) texts[id] = load_string_or(text.first, text.second);
    // Buttons from the right edge: Help last, then the others leftwards.
    long x = width - kMargin;
    std::vector<std::unique_ptr<CButton>> made;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        auto b = std::make_unique<CButton>(ControlKind::Button);
        b->CreateWindow(texts.at(it->first), WS_CHILD | WS_VISIBLE | WS_TABSTOP, this, it->first);
        // Finish shares Next's place (moved there below).
        if (!(wizard_ && it->first == ID_WIZFINISH)) {
            x -= kButtonWidth;
            b->MoveWindow(CRect(x, top, x + kButtonWidth, top + kButtonHeight));
            x -= kMargin;
        }
        made.push_back(std::move(b));
    }
    buttons_ = std::move(made);
    if (wizard_) {
        if (CButton* n = GetButton(ID_WIZNEXT))
            if (CButton* f = GetButton(ID_WIZFINISH)) f->MoveWindow(n->GetRect());
        SetWizardButtons(wizard_buttons_);
    }
    UpdateApply();
    int start = active_ < 0 ? 0 : active_;
    active_ = -1;
    if (!pages_.empty()) SetActivePage(start);
    return true;
}

void CPropertySheet::UpdateApply() {
    CButton* b = GetButton(ID_APPLY_NOW);
    if (!b) return;
    bool any = false;
    for (CPropertyPage* p : pages_) any = any || p->IsModified();
    b->EnableWindow(any);
}

int CPropertySheet::DoModal() {
    ended_ = false;
    m_bModeless = false;
    if (!IsWindow()) {
        CreateWindow(caption_, WS_VISIBLE, nullptr, 0);
        OnInitDialog();
    }
    // The host runs the sheet through a wrapper dialog that forwards.
    struct SheetRun : CDialog {
        CPropertySheet* sheet;
        explicit SheetRun(CPropertySheet* s) : sheet(s) {}
        CWnd* ModalContent() override { return sheet; }
        bool ModalEnded() const override { return sheet->IsEnded(); }
    } run(this);
    DialogTemplate t;
    t.caption = caption_;
    run.SetTemplate(t);
    run.CreateWindow(caption_, WS_VISIBLE, nullptr, 0);
    int r = app_host().run_modal(run);
    if (!ended_) result_ = r;
    for (CPropertyPage* p : pages_)
        if (p->IsWindow()) p->DestroyWindow();
    DestroyWindow();
    active_ = -1;
    return result_;
}

bool CPropertySheet::PressButton(int button) {
    if (!IsWindow()) return false;
    CPropertyPage* cur = GetActivePage();
    switch (button) {
        case PSBTN_APPLYNOW:
        case PSBTN_OK: {
            // Only the active page checks its controls; every page that has
            // been shown applies.
            if (cur && !cur->OnKillActive()) return false;
            for (CPropertyPage* p : pages_)
                if (p->IsWindow() && !p->OnApply()) return false;
            UpdateApply();
            if (button == PSBTN_OK) EndDialog(IDOK);
            return true;
        }
        case PSBTN_CANCEL:
            for (CPropertyPage* p : pages_)
                if (p->IsWindow()) p->OnReset();
            EndDialog(IDCANCEL);
            return true;
        case PSBTN_NEXT: {
            if (!cur) return false;
            long r = cur->OnWizardNext();
            if (r == -1) return false;
            int target = active_ + 1;
            if (r != 0)
                for (int i = 0; i < GetPageCount(); ++i)
                    if (pages_[static_cast<std::size_t>(i)]->GetTemplateID() == static_cast<unsigned>(r)) target = i;
            return SetActivePage(target);
        }
        case PSBTN_BACK: {
            if (!cur) return false;
            long r = cur->OnWizardBack();
            if (r == -1) return false;
            int target = active_ - 1;
            if (r != 0)
                for (int i = 0; i < GetPageCount(); ++i)
                    if (pages_[static_cast<std::size_t>(i)]->GetTemplateID() == static_cast<unsigned>(r)) target = i;
            return SetActivePage(target);
        }
        case PSBTN_FINISH:
            if (!cur || !cur->OnWizardFinish()) return false;
            EndDialog(ID_WIZFINISH);
            return true;
        default: return false;
    }
}

bool CPropertySheet::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_CHAR && msg->wParam == VK_TAB) {
        if (CPropertyPage* p = GetActivePage()) {
            p->NextDlgCtrl(GetAsyncKeyState(VK_SHIFT) != 0);
            return true;
        }
    }
    return false;
}

void CPropertySheet::OnChildNotify(CWnd* child, unsigned code) {
    if (code != BN_CLICKED) return;
    switch (child->GetDlgCtrlID()) {
        case IDOK: PressButton(PSBTN_OK); break;
        case IDCANCEL: PressButton(PSBTN_CANCEL); break;
        case ID_APPLY_NOW: PressButton(PSBTN_APPLYNOW); break;
        case ID_WIZNEXT: PressButton(PSBTN_NEXT); break;
        case ID_WIZBACK: PressButton(PSBTN_BACK); break;
        case ID_WIZFINISH: PressButton(PSBTN_FINISH); break;
        default: break;
    }
}

}  // namespace dv
