// The foundation pages' dialogs: the basement and slab configuration
// choosers over the application's configuration table, and the two
// section dialogs that combine up to four parallel sections into one
// effective RSI.  Each runs modally inside a button handler of page 3.
#pragma once
#include <string>
#include <vector>

#include "controls/edit_controls.h"
#include "controls/multiline.h"
#include "docview/dialog.h"

class CBsmtWiz1 : public dv::CDialog {
public:
    enum : unsigned { IDD = 264, IDC_KIND = 1487, IDC_INSUL = 1488, IDC_SLAB = 1489, IDC_SLABLABEL = 1490, IDC_LIST = 1475 };
    explicit CBsmtWiz1(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    void FillKindList(int choice);
    void FillInsulationList(int choice);
    void FillSlabList(int choice);
    void BuildCode();
    void FillConfigList(int number);
    void OnKindChanged();
    void OnInsulationChanged();
    void OnSlabChanged();
    void OnListClick();
    void OnListKeyDown(unsigned vk);

    std::string m_code;
    int m_number = 0;
    int m_units = 0;
    std::vector<int> m_indexes;
    // The picture of each row, in row order.
    std::vector<int> m_pictures;
    dv::CComboBox m_kind, m_insul, m_slab;
    app::CMultiLineListCtrl m_list;

private:
    static int Data(const dv::CComboBox& c);
};

class CSlabWiz1 : public dv::CDialog {
public:
    enum : unsigned { IDD = 266, IDC_KIND = 1488, IDC_EDGE = 1491, IDC_PART = 1492, IDC_PARTLABEL = 1493, IDC_LIST = 1475 };
    explicit CSlabWiz1(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    void FillEdgeList(int select);
    void FillPartList(int select);
    void DeriveCode();
    void FillConfigList(int subtype);
    void OnListClick();

    std::string m_code;
    int m_number = 0;
    int m_units = 0;
    std::vector<int> m_indexes;
    std::vector<int> m_pictures;
    dv::CComboBox m_kind, m_edge, m_part;
    app::CMultiLineListCtrl m_list;
};

// Sections combined: 1 / (sum of share x 1/RSI over the shares).
class CCompRSIDlg : public dv::CDialog {
public:
    enum : unsigned { IDD = 489, IDC_SHARE1 = 1409, IDC_SHARE4 = 1412, IDC_RSI1 = 1470, IDC_RESULT = 1047, IDC_TOTAL = 1046 };
    explicit CCompRSIDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void OnOK() override;

    void InitControls();
    void UpdateRemainder();
    virtual void ComputeRsi();
    // The combination of the shown shares and RSIs with a base added to
    // each section's RSI (0 for plain sections).
    float Combine(float base);
    bool CheckMissingRsi();
    bool ConfirmLowRsi();

    int m_share[4] = {};
    float m_rsi[4] = {};
    // The shares and values as the dialog showed them first.
    int m_shownShare[4] = {};
    float m_shownRsi[4] = {};
    float m_result = 0;
    float m_base = 0;
    app::CNumericEdit m_shareEdit[4], m_rsiEdit[4], m_resultEdit, m_totalEdit;

protected:
    virtual void SetLabels();
    // The OK tests after the shares' test; true lets the dialog close.
    virtual bool OkChecks();
};

// Sections as insulation added to a common base: the effective added RSI.
class CCompRsiDlgAddedIns : public CCompRSIDlg {
public:
    using CCompRSIDlg::CCompRSIDlg;
    bool OnInitDialog() override;
    void ComputeRsi() override;

protected:
    void SetLabels() override;
    bool OkChecks() override { return true; }
};
