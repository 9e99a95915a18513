#include "docview/windows.h"

namespace dv {

bool CWnd::CreateWindow(const std::string& title, unsigned long, CWnd* parent, unsigned id) {
    if (created_) return false;
    created_ = true;
    title_ = title;
    parent_ = parent;
    id_ = id;
    return true;
}

bool CWnd::DestroyWindow() {
    if (!created_) return false;
    created_ = false;
    visible_ = false;
    return true;
}

bool CDialogBar::Create(CWnd* parent, const std::map<unsigned, std::string>& controls, unsigned bar_id) {
    if (!CreateWindow("", 0, parent, bar_id)) return false;
    controls_.clear();
    for (const auto& [id, text] : controls) controls_[id].text = text;
    return true;
}

void CDialogBar::SetDlgItemText(unsigned id, const std::string& text) {
    auto c = controls_.find(id);
    if (c != controls_.end()) c->second.text = text;
}

std::string CDialogBar::GetDlgItemText(unsigned id) const {
    auto c = controls_.find(id);
    return c == controls_.end() ? std::string() : c->second.text;
}

void CDialogBar::CheckRadioButton(unsigned first, unsigned last, unsigned id) {
    for (auto& [k, c] : controls_)
        if (k >= first && k <= last) c.checked = (k == id);
}

unsigned CDialogBar::GetCheckedRadioButton(unsigned first, unsigned last) const {
    for (const auto& [k, c] : controls_)
        if (k >= first && k <= last && c.checked) return k;
    return 0;
}

void CDialogBar::EnableControl(unsigned id, bool enable) {
    auto c = controls_.find(id);
    if (c != controls_.end()) c->second.enabled = enable;
}

bool CDialogBar::IsControlEnabled(unsigned id) const {
    auto c = controls_.find(id);
    return c != controls_.end() && c->second.enabled;
}

void CFrameWnd::OnClose() {
    if (close_hook && !close_hook()) return;
    DestroyWindow();
}

void CFrameWnd::UpdateDialogControls(CDialogBar& bar) const {
    for (const auto& [id, c] : bar.controls()) bar.EnableControl(id, IsCommandEnabled(id));
}

}  // namespace dv
