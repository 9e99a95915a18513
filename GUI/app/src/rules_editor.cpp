/*
 * Keeps a list of named rules in one file and lets the user add, edit and delete them.
 * CRulesEditor loads the file when it is built, works on m_rules in memory and writes the whole
 * list back in OnOK. CRuleEditDlg edits one CRule through a pointer it does not own, so the rule
 * must outlive the dialog. List rows are tied to rules by name, not by position. One index from 0
 * to kDimensions - 1 means the same dimension in the rule, its defaults, its edit control and its
 * unit quantity.
 */
#include "rt/std_common.h"

#include "app/rules_editor.h"

#include <filesystem>

#include "app/ruvovar_app.h"
#include "classlib/archive.h"
#include "model/units.h"
#include "rt/host.h"

namespace app {

RUVO_IMPLEMENT_SERIAL(CRule, CObject, 0)

namespace {

// Lengths here are in metres and the two large values in millimetres, at the indexes quantity_of
// names; a change of order must be made in both places.
constexpr float kDefaults[CRule::kDimensions] = {0.25f, 0.25f, 0.5f,  0.61f, 2.44f, 1.84f, 2.44f, 2.44f, 2.44f, 1.22f,
                                                 1.22f, 0.23f, 0.23f, 0.254f, 0.254f, 0.127f, 0.127f, 0.127f, 0.127f,
                                                 1.0f,  1.0f,  1.0f,  1.0f,  1.0f,  1.0f,  910.0f, 1220.0f, 0.41f, 0.2f};

// The unit quantity of a dimension: 3 lengths in metres and feet, 1 in
// millimetres and inches, -1 none.
int quantity_of(int dim) {
    if ((dim >= 3 && dim <= 18) || dim == 27 || dim == 28) return 3;
    if (dim == 25 || dim == 26) return 1;
    return -1;
}

}  // namespace

CRule::CRule() {
    for (int i = 0; i < kDimensions; ++i) m_dims[i] = kDefaults[i];
}

// Both branches must keep the same order: name, units, then the dimensions. No count or version is
// written here, so another field or dimension would shift the reading of files already saved.
void CRule::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_name << m_units;
        for (float d : m_dims) ar << d;
    } else {
        ar >> m_name >> m_units;
        for (float& d : m_dims) ar >> d;
    }
}

CRuleList::~CRuleList() { DeleteAll(); }

// The list owns its rules. GetNext moves on before the object is deleted, and RemoveAll then drops
// the pointers left in the nodes.
void CRuleList::DeleteAll() {
    POSITION p = GetHeadPosition();
    while (p) delete GetNext(p);
    RemoveAll();
}

// The search runs to the end, so among rules of the same name the last one is returned. The
// comparison is case-sensitive.
CRule* CRuleList::FindByName(const std::string& name) const {
    CRule* found = nullptr;
    for (POSITION p = GetHeadPosition(); p;) {
        auto* r = dynamic_cast<CRule*>(GetNext(p));
        if (r && std::string(r->m_name) == name) found = r;
    }
    return found;
}

// Removes every rule of that name, but returns 1 or 0 rather than a count.
int CRuleList::RemoveByName(const std::string& name) {
    int removed = 0;
    for (POSITION p = GetHeadPosition(); p;) {
        // GetNext advances p, so the node's own position is kept for RemoveAt, and p is already
        // past the node when it goes.
        POSITION at = p;
        auto* r = dynamic_cast<CRule*>(GetNext(p));
        if (r && std::string(r->m_name) == name) {
            delete r;
            RemoveAt(at);
            removed = 1;
        }
    }
    return removed;
}

std::string rules_file(const std::string& dataFolder) {
    return (std::filesystem::path(dataFolder) / "rules.prf").string();
}

std::vector<std::uint8_t> StoreRules(const CRuleList& rules) {
    CArchive ar;
    // Serialize serves reading as well as writing and so is not const; the archive built without
    // bytes stores.
    const_cast<CRuleList&>(rules).Serialize(ar);
    return ar.GetBuffer();
}

// Appends the rules read to those already in the list. On an archive error the target list is left
// untouched, since nothing is moved over until the whole file has been read.
bool LoadRules(const std::vector<std::uint8_t>& bytes, CRuleList& rules, std::string* error) {
    try {
        CArchive ar(bytes);
        CRuleList read;
        read.Serialize(ar);
        for (POSITION p = read.GetHeadPosition(); p;) {
            CObject* ob = read.GetNext(p);
            if (auto* r = dynamic_cast<CRule*>(ob))
                rules.AddTail(r);
            else
                delete ob;
        }
        // The rules now belong to the target list; without this the destructor of the temporary
        // list would delete them too.
        read.RemoveAll();
        return true;
    } catch (const CArchiveException& e) {
        if (error) *error = e.what();
        return false;
    }
}

// ---------------------------------------------------------------------------

const unsigned CRuleEditDlg::kControls[CRule::kDimensions] = {
    1455, 1075, 1076, 1456, 1077, 1078, 1457, 1079, 1080, 1458, 1081, 1082, 1459, 1460, 1083,
    1084, 1461, 1085, 1086, 1462, 1087, 1088, 1463, 1089, 1090, 1466, 1091, 1092, 1467};

CRuleEditDlg::CRuleEditDlg(dv::CWnd* parent) : dv::CDialog(IDD, parent) {}

bool CRuleEditDlg::OnInitDialog() {
    for (int i = 0; i < CRule::kDimensions; ++i) m_dims[i].SubclassDlgItem(kControls[i], this);
    m_unitList.SubclassDlgItem(IDC_UNITS, this);
    // The fields, their decimals and the name are ready before the base class initialises, so an
    // exchange it runs finds them set up.
    for (int i = 0; i < CRule::kDimensions; ++i) m_dims[i].SetDecimals(Decimals(i));
    if (m_pRule) m_strName = m_pRule->m_name;
    dv::CDialog::OnInitDialog();
    const int units = m_pRule ? m_pRule->m_units : 0;
    m_unitList.LoadItemsSelectInt(6783, 6784, units, 0);
    m_nUnitsShown = units;
    SetUnitLabels(units);
    return true;
}

// Saving writes straight into the rule, not into a copy; without a rule only the name is
// exchanged.
void CRuleEditDlg::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, IDC_NAME, m_strName);
    if (!m_pRule) return;
    for (int i = 0; i < CRule::kDimensions; ++i) {
        if (dx->m_bSaveAndValidate)
            m_pRule->m_dims[i] = m_dims[i].GetValue();
        else
            m_dims[i].SetValue(m_pRule->m_dims[i]);
    }
}

// The key is an index into a list of unit texts. Without an application object the list is split
// here, and an index out of range gives an empty label either way.
void CRuleEditDlg::SetUnitLabels(int key) {
    CRuvovarApp* a = theApp();
    auto part = [a](unsigned id, int k) {
        if (a) return a->GetStringPart(id, k);
        const auto parts = CRuvovarApp::SplitList(dv::load_string(id));
        return k >= 0 && static_cast<std::size_t>(k) < parts.size() ? parts[static_cast<std::size_t>(k)] : std::string();
    };
    for (unsigned id = 1198; id <= 1213; ++id) SetDlgItemText(id, part(2809, key));
    for (unsigned id : {1222u, 1223u}) SetDlgItemText(id, part(2809, key));
    for (unsigned id : {1220u, 1221u}) SetDlgItemText(id, part(2820, key));
}

void CRuleEditDlg::OnUnitsChanged() {
    const int key = m_unitList.GetSelectedKeyInt();
    SetUnitLabels(key);
    // Values change only between key 0 and the other keys: 0 to 1 converts, 1 to 2 just changes
    // the labels. Dimensions without a unit quantity are passed over.
    if ((m_nUnitsShown == 0) != (key == 0)) {
        const int direction = GetConversionDirection(m_nUnitsShown, key);
        for (int i = 0; i < CRule::kDimensions; ++i) {
            const int q = quantity_of(i);
            if (q < 0) continue;
            m_dims[i].SetValue(ConvertUnit(static_cast<std::int16_t>(q), static_cast<std::int16_t>(direction),
                                           m_dims[i].GetValue()));
        }
    }
    // Set last, because the test and the direction above need the units the fields were showing
    // before.
    m_nUnitsShown = key;
}

void CRuleEditDlg::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child && child->GetDlgCtrlID() == IDC_UNITS && code == dv::CBN_SELCHANGE) {
        OnUnitsChanged();
        return;
    }
    dv::CDialog::OnChildNotify(child, code);
}

void CRuleEditDlg::OnOK() {
    // Fills m_strName and the dimensions from the controls, so it has to run before the name is
    // stored and tested.
    if (!UpdateData(true)) return;
    if (m_pRule) {
        m_pRule->m_name = m_strName;
        m_pRule->m_units = m_unitList.GetSelectedKeyInt();
    }
    if (m_strName.empty()) {
        host::message_box("You must specify a name for this rule.", "Ruvovar", host::Buttons::Ok);
        return;
    }
    EndDialog(dv::IDOK);
}

// ---------------------------------------------------------------------------

CRulesEditor::CRulesEditor(dv::CWnd* parent, std::string dataFolder) : dv::CDialog(IDD, parent) {
    if (dataFolder.empty())
        if (CRuvovarApp* a = theApp()) dataFolder = a->DataFolder();
    m_path = rules_file(dataFolder);
    std::error_code ec;
    // With no file yet, an empty rule list is written, which the load below then reads.
    if (!std::filesystem::exists(m_path, ec)) CArchive::SaveBytesToFile(m_path, StoreRules(m_rules));
    std::vector<std::uint8_t> bytes;
    if (!CArchive::LoadBytesFromFile(m_path, bytes)) return;  // an empty list
    if (!LoadRules(bytes, m_rules, &m_loadError))
        host::message_box("The rules file is damaged: " + m_loadError, "Ruvovar", host::Buttons::Ok);
}

bool CRulesEditor::OnInitDialog() {
    m_list.SubclassDlgItem(IDC_LIST, this);
    dv::CDialog::OnInitDialog();
    FillList();
    SetButtons();
    return true;
}

void CRulesEditor::FillList() {
    m_list.ResetContent();
    // An empty list gets no selection, so SetButtons then turns Edit and Delete off.
    if (m_rules.IsEmpty()) return;
    for (POSITION p = m_rules.GetHeadPosition(); p;)
        if (auto* r = dynamic_cast<CRule*>(m_rules.GetNext(p))) m_list.AddString(r->m_name);
    m_list.SetCurSel(0);
}

void CRulesEditor::SetButtons() {
    const int sel = m_list.GetCurSel();
    // The rule named "Default" can be neither edited nor deleted; OnEdit and OnDelete test the
    // name again themselves.
    const bool on = sel >= 0 && m_list.GetText(sel) != "Default";
    if (dv::CWnd* w = GetDlgItem(IDC_EDIT)) w->EnableWindow(on);
    if (dv::CWnd* w = GetDlgItem(IDC_DELETE)) w->EnableWindow(on);
}

void CRulesEditor::OnNew() {
    CRuleEditDlg dlg(this);
    auto rule = std::make_unique<CRule>();
    dlg.m_pRule = rule.get();
    if (dlg.DoModal() == dv::IDOK) {
        m_list.AddString(rule->m_name);
        // The list takes ownership only after OK; on cancel the unique_ptr frees the rule.
        m_rules.AddTail(rule.release());
    }
    SetButtons();
}

void CRulesEditor::OnEdit() {
    const int sel = m_list.GetCurSel();
    if (sel < 0) return;
    const std::string name = m_list.GetText(sel);
    if (name.empty() || name == "Default") return;
    if (CRule* r = m_rules.FindByName(name)) {
        CRuleEditDlg dlg(this);
        dlg.m_pRule = r;
        dlg.DoModal();
    }
    // The name may have changed in the dialog, so the rows are rebuilt, which also moves the
    // selection back to the first one.
    FillList();
    SetButtons();
}

void CRulesEditor::OnDelete() {
    if (host::message_box("Are you sure you want to delete the selected rule?", "Ruvovar", host::Buttons::YesNo) !=
        host::IDYES)
        return;
    const int sel = m_list.GetCurSel();
    if (sel < 0) return;
    const std::string name = m_list.GetText(sel);
    if (name.empty() || name == "Default") return;
    if (m_rules.RemoveByName(name)) {
        m_list.DeleteString(sel);
        m_list.SetCurSel(0);
        // RemoveByName may have taken several rules of this name, while DeleteString drops one
        // row; the rebuild brings the rows back in line with m_rules.
        FillList();
    }
    SetButtons();
}

void CRulesEditor::OnButton(unsigned id) {
    switch (id) {
        case IDC_NEW: OnNew(); break;
        case IDC_EDIT: OnEdit(); break;
        case IDC_DELETE: OnDelete(); break;
        default: break;
    }
}

void CRulesEditor::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child && child->GetDlgCtrlID() == IDC_LIST) {
        if (code == dv::LBN_SELCHANGE) SetButtons();
        // A double-click on a rule acts as OK, so it also saves the list and closes the dialog.
        if (code == 2 /* double-click */) OnOK();
        return;
    }
    dv::CDialog::OnChildNotify(child, code);
}

void CRulesEditor::OnOK() {
    std::string why;
    // Additions, edits and deletions reach the file here. A failed write is reported, and the
    // dialog still closes.
    if (!CArchive::SaveBytesToFile(m_path, StoreRules(m_rules), &why))
        host::message_box("The rules could not be written: " + why, "Ruvovar", host::Buttons::Ok);
    EndDialog(dv::IDOK);
}

}  // namespace app
