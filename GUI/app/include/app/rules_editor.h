// The geometry wizard's rules: a rule is a named set of 29 construction
// dimensions with the unit system they are written in.  The rules editor
// lists, creates, edits and deletes the user's rules and keeps them in
// "rules.prf" (the platform's archive of the rule list) in the user's data
// folder.  A rule named exactly "Default" is protected.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "classlib/collections.h"
#include "classlib/cstring.h"
#include "classlib/object.h"
#include "docview/controls.h"
#include "docview/dialog.h"

namespace app {

class CRule : public CObject {
    RUVO_DECLARE_SERIAL(CRule)
public:
    static constexpr int kDimensions = 29;
    CRule();
    CRule(const CRule&) = default;
    CRule& operator=(const CRule&) = default;
    // The name, the units key (32-bit) and the 29 dimensions.
    void Serialize(CArchive& ar) override;

    CString m_name;
    std::int32_t m_units = 0;
    float m_dims[kDimensions];
};

// The owned rules, in list order.
class CRuleList : public CObList {
public:
    CRuleList() = default;
    ~CRuleList() override;
    // The last rule of exactly this name, or null.
    CRule* FindByName(const std::string& name) const;
    // Deletes every rule of exactly this name; 1 when one was removed.
    int RemoveByName(const std::string& name);
    // The same under the names the wizard's rules give them.
    CRule* FindRule(const std::string& name) const { return FindByName(name); }
    bool RemoveRule(const std::string& name) { return RemoveByName(name) != 0; }
    void DeleteAll();
};

// The rules file: the data folder joined with "rules.prf".
std::string rules_file(const std::string& dataFolder);
// The archive's bytes of a rule list, and a list read from bytes (false
// with the reason on a damaged file; the list then holds what was read).
std::vector<std::uint8_t> StoreRules(const CRuleList& rules);
bool LoadRules(const std::vector<std::uint8_t>& bytes, CRuleList& rules, std::string* error);

class CRuleEditDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 619, IDC_NAME = 1465, IDC_UNITS = 1166;
    // The control of each dimension and its decimals.
    static const unsigned kControls[CRule::kDimensions];
    static int Decimals(int dim) { return dim <= 24 ? 3 : dim <= 26 ? 0 : 2; }
    explicit CRuleEditDlg(dv::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnOK() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void OnUnitsChanged();
    void SetUnitLabels(int key);

    CRule* m_pRule = nullptr;  // not owned
    CNumericEdit m_dims[CRule::kDimensions];
    CPopupList m_unitList;
    int m_nUnitsShown = 0;
    std::string m_strName;
};

class CRulesEditor : public dv::CDialog {
public:
    static constexpr unsigned IDD = 628, IDC_LIST = 1465, IDC_NEW = 1496, IDC_EDIT = 1497, IDC_DELETE = 1498;
    // Loads the rules of the data folder's "rules.prf" (created with no
    // rules when missing).
    explicit CRulesEditor(dv::CWnd* parent = nullptr, std::string dataFolder = {});
    bool OnInitDialog() override;
    void OnOK() override;
    void OnButton(unsigned id) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void FillList();
    void SetButtons();
    void OnNew();
    void OnEdit();
    void OnDelete();

    CRuleList m_rules;
    dv::CListBox m_list;
    std::string m_path;
    std::string m_loadError;
};

}  // namespace app
