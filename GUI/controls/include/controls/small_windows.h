// Small windows the shell and the library windows share: the blank view of
// empty panes and the new-code dialog.
#pragma once
#include "docview/controls.h"
#include "docview/dialog.h"
#include "docview/windows.h"

namespace app {

// ---------------------------------------------------------------- blank view

class CBlankView : public dv::CView {
public:
    // The background colour the view fills its client area with.
    static constexpr dv::COLORREF kBackground = dv::RGB(192, 192, 192);
    dv::COLORREF OnEraseBkgnd() const { return kBackground; }
};

// ---------------------------------------------------------------- new code

class CNewCodeDlg : public dv::CDialog {
public:
    explicit CNewCodeDlg(dv::CWnd* parent = nullptr) : dv::CDialog(424, parent) {}
    void DoDataExchange(dv::CDataExchange* dx) override { dv::DDX_Radio(dx, 1422, m_nRadio); }
    void OnOK() override;
    int m_nRadio = 0;
    int m_nResult = 0;
};

}  // namespace app
