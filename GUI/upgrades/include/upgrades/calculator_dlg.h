// The pop-up calculator (template 479): a pocket calculator that applies
// each operator at once, left to right, with square root, reciprocal,
// backspace, clear entry and clear all; it can send its value into the
// numeric edit that last had the focus.
#pragma once
#include "docview/controls.h"
#include "docview/dialog.h"

namespace app {
class CNumericEdit;
}

namespace upgrades {

class CCalculatorDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 479, IDC_DISPLAY = 1468, IDC_TRANSFER = 1488, IDC_CLEAR_ENTRY = 1485,
                              IDC_CLEAR_ALL = 1486;
    // The text the display shows when a result is not a finite number.
    static constexpr const char* kErrorText = "Error";
    explicit CCalculatorDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void OnButton(unsigned id) override;
    void OnOK() override;
    bool PreTranslateMessage(dv::MSG* msg) override;

    // The key routine of buttons and keyboard.
    void Key(char key);
    void ClearEntry();
    void ClearAll();
    void Transfer();
    std::string Display() const;
    // The display read as the calculator reads it: single precision.
    double DisplayValue() const;
    // Whether the display shows an error (a result that is not a finite
    // number): nothing is written then.
    bool HasError() const { return m_error; }

    double m_accumulator = 0.0;
    int m_targetAvailable = 0;
    char m_pendingOp = ' ';
    int m_newEntry = 0;
    // The numeric edit a value goes into (the one that last had the focus).
    app::CNumericEdit* m_target = nullptr;

private:
    void setDisplay(const std::string& t);
    void showResult(double v);
    bool m_error = false;
    std::string m_text = "0";  // the display when the dialog has no window
};

// The calculator command of the house and code library documents: the
// numeric edit that last had the focus is the target while it still has
// the focus and is enabled; after OK the result goes into it.  Returns the
// dialog's result.
int RunCalculator();

}  // namespace upgrades
