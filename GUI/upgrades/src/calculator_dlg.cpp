/*
 * A pocket calculator that works strictly from left to right and can hand its result to the
 * numeric field that had the focus. Buttons and typed characters both end up in Key, which edits
 * the display or applies the operator waiting from before. The state is the accumulator, that
 * pending operator, a flag saying the next digit starts a new number, and an error flag. OK
 * completes the open calculation first, because RunCalculator then takes the accumulator and not
 * the display.
 */
#include "rt/std_common.h"

#include "upgrades/calculator_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "controls/edit_controls.h"

namespace upgrades {

namespace {
// Keys of the buttons.
struct ButtonKey {
    unsigned id;
    char key;
};
// '\\' is the reciprocal, 's' the square root and 'b' erases the last character.
constexpr ButtonKey kButtons[] = {{1469, '1'}, {1470, '2'}, {1471, '3'}, {1472, '4'}, {1473, '5'}, {1474, '6'},
                                  {1475, '7'}, {1476, '8'}, {1477, '9'}, {1478, '0'}, {1479, '.'}, {1401, '+'},
                                  {1480, '-'}, {1481, '*'}, {1482, '/'}, {1484, '='}, {1483, '\\'}, {1489, 's'},
                                  {1487, 'b'}};
}  // namespace

bool CCalculatorDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    if (dv::CWnd* t = GetDlgItem(IDC_TRANSFER)) t->EnableWindow(m_targetAvailable != 0);
    if (dv::CWnd* ok = GetDlgItem(dv::IDOK)) ok->EnableWindow(m_targetAvailable != 0);
    setDisplay("0");
    return true;
}

std::string CCalculatorDlg::Display() const {
    if (dv::CWnd* d = GetDlgItem(IDC_DISPLAY)) return d->GetWindowText();
    return m_text;
}

void CCalculatorDlg::setDisplay(const std::string& t) {
    m_text = t;
    // Any new text ends the error state, so showResult has to set the flag after its call to this
    // method.
    m_error = false;
    if (dv::CWnd* d = GetDlgItem(IDC_DISPLAY)) d->SetWindowText(t);
}

double CCalculatorDlg::DisplayValue() const {
    float v = 0;
    // A text that does not begin with a number, such as an empty display, counts as 0.
    if (std::sscanf(Display().c_str(), "%f", &v) != 1) v = 0;
    return static_cast<double>(v);
}

void CCalculatorDlg::showResult(double v) {
    if (!std::isfinite(v)) {
        // A division by zero or the root of a negative number: the display
        // says so and the value is not taken.
        setDisplay(kErrorText);
        m_error = true;
        return;
    }
    // Room for the largest double, which "%f" writes with 309 digits before the point.
    char b[512];
    std::snprintf(b, sizeof b, "%f", v);
    std::string t = b;
    // Strips only zeros and keeps the point, so 20 is shown as "20.". Six decimals at most are
    // shown, while the accumulator keeps the full value.
    if (t.find('.') != std::string::npos)
        while (!t.empty() && t.back() == '0') t.pop_back();
    setDisplay(t);
}

void CCalculatorDlg::Key(char key) {
    if (key >= '0' && key <= '9') {
        // An error text counts as "0", so a digit replaces it. This matters after a failed root,
        // which does not set m_newEntry.
        const std::string d = m_error ? std::string("0") : Display();
        if (m_newEntry) {
            setDisplay(std::string(1, key));
            m_newEntry = 0;
        } else {
            setDisplay(d == "0" ? std::string(1, key) : d + key);
        }
        return;
    }
    if (key == '.') {
        const std::string d = m_error ? std::string("0") : Display();
        if (m_newEntry) {
            setDisplay("0.");
            m_newEntry = 0;
        } else if (d.find('.') == std::string::npos) {
            setDisplay(d + ".");
        }
        return;
    }
    // strchr also finds the terminating zero, so the key '\0' needs its own test.
    if (!std::strchr("+-*/=s\\b", key) || key == '\0') return;
    // With no new number typed, a second operator is ignored: in 2 + * the '+' stays. After '='
    // the shown result may be used further.
    if (m_newEntry && m_pendingOp != '=') return;
    // After an error only clearing or a new number goes on.
    if (m_error) return;
    if (key == 's') {
        const double x = DisplayValue();
        if (x != 0) showResult(std::sqrt(x));
        return;
    }
    if (key == '\\') {
        const double x = DisplayValue();
        if (x != 0) showResult(1.0 / x);
        return;
    }
    if (key == 'b') {
        std::string d = Display();
        if (!d.empty()) d.pop_back();
        setDisplay(d);
        return;
    }
    const double x = DisplayValue();
    m_newEntry = 1;
    // Applies the previous operator, not the key just pressed. For 2 + 3 * 4 = the '*' first gives
    // 5 and the '=' then gives 20. With no arithmetic operator pending, the displayed number
    // starts a new calculation.
    switch (m_pendingOp) {
        case '+': m_accumulator += x; showResult(m_accumulator); break;
        case '-': m_accumulator -= x; showResult(m_accumulator); break;
        case '*': m_accumulator *= x; showResult(m_accumulator); break;
        case '/': m_accumulator /= x; showResult(m_accumulator); break;
        default: m_accumulator = x; break;
    }
    m_pendingOp = key;
}

void CCalculatorDlg::ClearEntry() {
    m_newEntry = 1;
    setDisplay("0");
}

void CCalculatorDlg::ClearAll() {
    m_accumulator = 0;
    m_pendingOp = ' ';
    ClearEntry();
}

void CCalculatorDlg::Transfer() {
    if (!m_targetAvailable || !m_target || m_error) return;
    m_target->SetValue(static_cast<float>(DisplayValue()));
}

void CCalculatorDlg::OnButton(unsigned id) {
    for (const ButtonKey& b : kButtons)
        if (b.id == id) {
            Key(b.key);
            return;
        }
    if (id == IDC_CLEAR_ENTRY) ClearEntry();
    else if (id == IDC_CLEAR_ALL) ClearAll();
    else if (id == IDC_TRANSFER) Transfer();
}

void CCalculatorDlg::OnOK() {
    // Must come before the dialog ends: 12 + 8 followed by OK leaves 20 in the accumulator only
    // through this step.
    Key('=');
    EndDialog(dv::IDOK);
    if (m_target && m_target->IsWindow()) m_target->SetFocus();
}

bool CCalculatorDlg::PreTranslateMessage(dv::MSG* msg) {
    if (!msg) return false;
    if (msg->message == dv::WM_CHAR) {
        const unsigned ch = static_cast<unsigned>(msg->wParam);
        // Enter works as '=' and is consumed here, so it goes no further.
        if (ch == 13) {
            Key('=');
            return true;
        }
        // The range test comes before the narrowing to char, and zero is excluded because strchr
        // would match it.
        if (ch < 128 && std::strchr("*+-./0123456789=\\s", static_cast<int>(ch)) && ch != 0) {
            Key(static_cast<char>(ch));
            return true;
        }
        return false;
    }
    if (msg->message == dv::WM_KEYDOWN && msg->wParam == dv::VK_BACK) {
        Key('b');
        return true;
    }
    return false;
}

int RunCalculator() {
    app::CNumericEdit* last = app::CNumericEdit::s_pLastFocused;
    // Has to be determined before the dialog opens and takes the focus. The field must still
    // exist, hold the focus and be enabled.
    const bool available = last && last->IsWindow() && dv::CWnd::GetFocus() == last && last->IsWindowEnabled();
    CCalculatorDlg dlg(nullptr);
    dlg.m_targetAvailable = available ? 1 : 0;
    dlg.m_target = last;
    const int r = dlg.DoModal();
    // After an error or a cancel the field keeps its value.
    if (r == dv::IDOK && available && !dlg.HasError()) last->SetValue(static_cast<float>(dlg.m_accumulator));
    return r;
}

}  // namespace upgrades
