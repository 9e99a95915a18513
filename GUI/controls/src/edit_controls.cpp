/*
 * Edit boxes that check what is typed, and a check box that switches other controls on and off.
 * CNumericEdit filters keys in OnChar, then on losing focus tidies the decimals and replaces an
 * out-of-range entry with a permitted one. It keeps the float behind the text that SetValue shows,
 * so reading an untouched field loses no digits. Ranges are compared in the units the field shows;
 * the converting setters take metric bounds and bring them there. OnSetFocus records the text that
 * OnKillFocus later compares with.
 */
#include "rt/std_common.h"

#include "controls/edit_controls.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "controls/services.h"
#include "docview/format.h"
#include "docview/resources.h"
#include "rt/host.h"

namespace app {

CNumericEdit* CNumericEdit::s_pLastFocused = nullptr;

namespace {

// The document's direction from metric, -1 when it shows metric values.
int metric_to_document() { return GetConversionDirection(Metric, services().DocumentUnits()); }

// Where the text's decimal sign stands (npos when it has none).
std::size_t decimal_sign_at(const std::string& t) {
    for (std::size_t i = 0; i < t.size(); ++i)
        if (dv::is_decimal_sign(t[i])) return i;
    return std::string::npos;
}

}  // namespace

void CNumericEdit::SetRangeAndSuggestion(float min, float max, float smin, float smax) {
    m_fMin = min, m_fMax = max, m_fSuggestedMin = smin, m_fSuggestedMax = smax;
}

void CNumericEdit::SetRangeAndSuggestionInt(int min, int max, int smin, int smax) {
    SetRangeAndSuggestion(static_cast<float>(min), static_cast<float>(max), static_cast<float>(smin),
                          static_cast<float>(smax));
}

void CNumericEdit::SetRangeConverted(float min, float max, float smin, float smax, int quantity, int convert) {
    // The values are metric; they are shown in the document's units, so
    // the direction is the one from metric to those (US gallons differ
    // from imperial ones).
    int dir = metric_to_document();
    // With convert zero, or a document in metric units, the four values pass through as given. The
    // quantity is stored either way.
    if (convert && dir >= 0) {
        min = ConvertUnit(quantity, dir, min);
        max = ConvertUnit(quantity, dir, max);
        smin = ConvertUnit(quantity, dir, smin);
        smax = ConvertUnit(quantity, dir, smax);
    }
    SetRangeAndSuggestion(min, max, smin, smax);
    m_nUnitQuantity = quantity;
}

void CNumericEdit::SetRangeConvertedInt(int min, int max, int smin, int smax, int quantity, int convert) {
    int dir = metric_to_document();
    // ConvertUnitInt gives whole numbers, so the bounds stay whole until they are stored as
    // floats.
    if (convert && dir >= 0) {
        min = ConvertUnitInt(quantity, dir, min);
        max = ConvertUnitInt(quantity, dir, max);
        smin = ConvertUnitInt(quantity, dir, smin);
        smax = ConvertUnitInt(quantity, dir, smax);
    }
    SetRangeAndSuggestionInt(min, max, smin, smax);
    m_nUnitQuantity = quantity;
}

void CNumericEdit::SetValue(float v) {
    // The full value is kept beside its shortened text. With two decimals 1.23456 shows as 1.23,
    // yet GetValue returns 1.23456 until the text differs from m_shownText.
    m_shownText = dv::fixed_number_text(v, m_nDecimals);
    m_fShownValue = v;
    m_bShown = true;
    SetWindowText(m_shownText);
}

void CNumericEdit::SetInt(int v) {
    // Makes IsChangedFromShown true, so GetValue parses the new text instead of returning a float
    // left by an earlier SetValue.
    m_bShown = false;
    SetWindowText(std::to_string(v));
}

bool CNumericEdit::IsChangedFromShown() const { return !m_bShown || GetWindowText() != m_shownText; }

float CNumericEdit::GetValue() const {
    if (!IsChangedFromShown()) return m_fShownValue;
    return static_cast<float>(dv::number_value(GetWindowText()));
}

void CNumericEdit::FormatDecimals() {
    if (IsReadOnly() || m_nDecimals == 0) return;
    std::string t = GetWindowText();
    std::size_t dot = decimal_sign_at(t);
    // The text is padded or cut, not rounded, to m_nDecimals digits after the sign. With two
    // decimals 12 becomes 12.00, .5 becomes 0.50, 3.149 becomes 3.14 and an empty text becomes
    // 0.00.
    if (dot == std::string::npos) {
        t += dv::decimal_sign();
        dot = t.size() - 1;
    }
    t[dot] = dv::decimal_sign();
    if (dot == 0) {
        t = "0" + t;
        dot = 1;
    }
    std::size_t d = static_cast<std::size_t>(m_nDecimals);
    if (t.size() - dot - 1 > d) t.resize(dot + 1 + d);
    while (t.size() - dot - 1 < d) t += "0";
    SetWindowText(t);
}

int CNumericEdit::CheckRange() const {
    const float v = GetValue();
    // Both bounds belong to the range. The result is -1 below it, 1 above it and 0 inside, and
    // OnKillFocus picks the replacement by that sign.
    if (v == m_fMin || v == m_fMax) return 0;
    if (v < m_fMin) return -1;
    if (v > m_fMax) return 1;
    return 0;
}

void CNumericEdit::OnChar(unsigned ch, unsigned, unsigned) {
    const std::string t = GetWindowText();
    int start, end;
    GetSel(start, end);
    std::size_t dot = decimal_sign_at(t);
    bool pass = false;
    if (ch == dv::VK_BACK) {
        pass = true;
    } else if (ch == '-') {
        pass = m_bAllowNegative && start == 0 && t.find('-') == std::string::npos;
    } else if (ch >= '0' && ch <= '9') {
        if (dot == std::string::npos) {
            pass = true;
        } else {
            int d = static_cast<int>(dot);
            int after = static_cast<int>(t.size()) - d - 1;
            // A digit may go before the sign or replace a selection that spans it; after the sign
            // it is refused once the decimals are full. In 12.34 with two decimals a digit is
            // taken at position 1 but not at the end.
            pass = (start <= d && end >= d) || end <= d || after != m_nDecimals;
        }
    } else if (ch < 128 && dv::is_decimal_sign(static_cast<char>(ch))) {
        // The language's sign goes in whichever of its signs was typed.
        if (m_nDecimals != 0) {
            // Only the text that survives the keystroke counts, so a sign may be typed over a
            // selection holding the old one.
            std::string outside = t.substr(0, static_cast<std::size_t>(start)) + t.substr(static_cast<std::size_t>(end));
            pass = decimal_sign_at(outside) == std::string::npos;
        }
        ch = static_cast<unsigned char>(dv::decimal_sign());
    }
    if (pass) dv::CEdit::OnChar(ch, 1, 0);
}

void CNumericEdit::OnKillFocus(dv::CWnd* next) {
    dv::CEdit::OnKillFocus(next);
    // Cleared before the early returns, so the flag speaks only of the field left last.
    services().m_bRangeWarning = 0;
    // A value left as it came is the user's (or the record's) as it stands:
    // neither reformatted nor held to the range.
    if (GetWindowText() == m_focusText) return;
    FormatDecimals();
    // Two zero bounds mean that no range was set.
    if (m_fMin == 0 && m_fMax == 0) return;
    int r = CheckRange();
    if (r == 0) return;
    services().m_bRangeWarning = 1;
    const bool suggested = m_fSuggestedMin != 0 || m_fSuggestedMax != 0;
    // The arguments are built one by one: GCC takes a braced list of
    // variants for a read of uninitialised strings.
    std::vector<dv::FormatArg> values;
    for (float v : {m_fMin, m_fMax, suggested ? m_fSuggestedMin : m_fMin, suggested ? m_fSuggestedMax : m_fMax})
        values.emplace_back(dv::fixed_number_text(v, m_nDecimals));
    const std::string msg = dv::format_or_trace(
        dv::load_string_or(41040, "This entry is out of range (min=%s, max=%s). (Suggestion min=%s, max=%s)"), values);
    // The field is corrected before the message appears. With a range of 0 to 1000 and suggestions
    // 50 and 400, an entry of 1200 becomes 400; without suggestions it would become 1000.
    if (suggested)
        SetValue(r == 1 ? m_fSuggestedMax : m_fSuggestedMin);
    else
        SetValue(r == 1 ? m_fMax : m_fMin);
    host::message_box(msg, "", host::Buttons::Ok, host::Icon::None);
    SetFocus();
}

void CNumericEdit::OnSetFocus(dv::CWnd* old) {
    s_pLastFocused = this;
    m_focusText = GetWindowText();
    dv::CEdit::OnSetFocus(old);
}

void CAlphanumericEdit::OnChar(unsigned ch, unsigned repeat, unsigned flags) {
    // The test against 128 comes first because isalnum is undefined for values outside the
    // unsigned char range.
    if (ch == dv::VK_BACK || ch == ' ' || (ch < 128 && std::isalnum(static_cast<int>(ch))))
        dv::CEdit::OnChar(ch, repeat, flags);
}

void CCheckBox::AddLinkedControl(unsigned id, int enable_when_checked) {
    // The two vectors run in parallel: entry i of one belongs to entry i of the other.
    m_linkedIds.push_back(id);
    m_enableWhenChecked.push_back(enable_when_checked);
}

void CCheckBox::UpdateLinkedControls() {
    if (m_linkedIds.empty() || !GetParent()) return;
    bool checked = GetCheck() != BST_UNCHECKED;
    // An indeterminate box counts as checked. Ids the parent does not have are skipped.
    for (std::size_t i = 0; i < m_linkedIds.size(); ++i)
        if (dv::CWnd* c = GetParent()->GetDlgItem(m_linkedIds[i]))
            c->EnableWindow((checked && m_enableWhenChecked[i] == 1) || (!checked && m_enableWhenChecked[i] == 0));
}

void CCheckBox::OnClicked() {
    // The linked controls change before the parent is told, so its handler sees them in their new
    // state.
    UpdateLinkedControls();
    if (GetParent()) GetParent()->SendMessage(WM_CHECKBOX_CLICKED, 0, 0);
}

}  // namespace app
