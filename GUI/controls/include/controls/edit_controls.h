// Edit controls of the editor pages: a numeric edit with decimals, sign,
// range and suggestions; an edit that takes letters and digits only; a
// check box that enables or disables linked controls of its dialog.
#pragma once
#include <string>
#include <vector>

#include "docview/controls.h"

namespace app {

// The message a check box sends its dialog after a click.
constexpr unsigned WM_CHECKBOX_CLICKED = dv::WM_USER + 10;

class CNumericEdit : public dv::CEdit {
public:
    void SetDecimals(int count) { m_nDecimals = count; }
    void AllowNegative() { m_bAllowNegative = 1; }
    void SetRange(float min, float max) { m_fMin = min, m_fMax = max; }
    void SetRangeInt(int min, int max) { SetRange(static_cast<float>(min), static_cast<float>(max)); }
    void SetRangeAndSuggestion(float min, float max, float smin, float smax);
    void SetRangeAndSuggestionInt(int min, int max, int smin, int smax);
    // Values given metric; converted to the document's unit system when
    // `convert` is set.
    void SetRangeConverted(float min, float max, float smin, float smax, int quantity, int convert);
    void SetRangeConvertedInt(int min, int max, int smin, int smax, int quantity, int convert);
    // The value shown (in the edit's decimals); kept whole while its text
    // stays as shown, so that a value the user did not change comes back
    // unchanged, not rounded to what the field shows.
    void SetValue(float v);
    void SetInt(int v);
    // The number the text holds; 0 when it holds none.  While the text is
    // the one SetValue showed, the value it was given.
    float GetValue() const;
    // Whether the text differs from the one SetValue last showed.
    bool IsChangedFromShown() const;
    void FormatDecimals();
    // -1 below the range, 1 above, 0 within (or exactly on a limit).
    int CheckRange() const;

    void OnChar(unsigned ch, unsigned repeat = 1, unsigned flags = 0) override;
    void OnKillFocus(dv::CWnd* next) override;
    void OnSetFocus(dv::CWnd* old) override;

    float GetMin() const { return m_fMin; }
    float GetMax() const { return m_fMax; }
    float GetSuggestedMin() const { return m_fSuggestedMin; }
    float GetSuggestedMax() const { return m_fSuggestedMax; }
    int GetUnitQuantity() const { return m_nUnitQuantity; }

    // The numeric edit that last received the focus (never cleared).
    static CNumericEdit* s_pLastFocused;

private:
    int m_bAllowNegative = 0;
    float m_fMax = 0, m_fMin = 0, m_fSuggestedMax = 0, m_fSuggestedMin = 0;
    int m_nUnitQuantity = 0;
    int m_nDecimals = 0;
    // The text SetValue last showed and its value; the text as the focus
    // came, to leave a value the user did not touch alone.
    bool m_bShown = false;
    std::string m_shownText, m_focusText;
    float m_fShownValue = 0;
};

class CAlphanumericEdit : public dv::CEdit {
public:
    void OnChar(unsigned ch, unsigned repeat = 1, unsigned flags = 0) override;
};

class CCheckBox : public dv::CButton {
public:
    CCheckBox() : dv::CButton(dv::ControlKind::Check) {}
    void AddLinkedControl(unsigned id, int enable_when_checked);
    void UpdateLinkedControls();
    void OnClicked() override;

private:
    std::vector<unsigned> m_linkedIds;
    std::vector<int> m_enableWhenChecked;
};

}  // namespace app
