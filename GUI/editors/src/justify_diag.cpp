#include "rt/std_common.h"

#include "editors/justify_diag.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "model/house_data.h"

using namespace editors;

namespace {
std::function<void(CHouseDoc&)>& energy_star_step() {
    static std::function<void(CHouseDoc&)> step;
    return step;
}
}  // namespace

void set_energy_star_note_step(std::function<void(CHouseDoc&)> step) { energy_star_step() = std::move(step); }

// In the order their parts are appended.
const CJustifyDiag::Reason CJustifyDiag::kReasons[11] = {
    {1818, 0, 0, "NPlate;", ""},        {1819, 0, 0, "Eff.Test;", ""},     {1820, 0, 0, "CorrHeatSys;", ""},
    {1821, 1814, 10, "PDate-", ";"},    {1822, 1833, 60, "VolReduc-", ";"}, {1823, 1815, 60, "CorrCeil-", ";"},
    {1824, 1825, 60, "CorrWall-", ";"}, {1827, 1828, 60, "CorrBsmt-", ";"}, {1834, 0, 0, "CorrACH;", ""},
    {1831, 0, 0, "2bd;", ""},           {1830, 1832, 130, "Other-", ""},
};

CJustifyDiag::CJustifyDiag(dv::CWnd* parent) : dv::CDialog(IDD, parent) {}

int& CJustifyDiag::flagField(int r) {
    CHouseData& d = *m_pData;
    switch (r) {
        case 0: return d.m_values68to71[0];
        case 1: return d.m_values68to71[1];
        case 2: return d.m_values68to71[2];
        case 3: return d.m_values68to71[3];
        case 4: return d.m_value73;
        case 5: return d.m_triples[0].i;
        case 6: return d.m_triples[1].i;
        case 7: return d.m_triples[2].i;
        case 8: return d.m_value91;
        case 9: return d.m_value83;
        default: return d.m_noteSplitFlag;
    }
}

CString* CJustifyDiag::textField(int r) {
    CHouseData& d = *m_pData;
    switch (r) {
        case 3: return &d.m_text72;
        case 4: return &d.m_texts87to90[0];
        case 5: return &d.m_texts87to90[1];
        case 6: return &d.m_texts87to90[2];
        case 7: return &d.m_texts87to90[3];
        case 10: return &d.m_note1;
        default: return nullptr;
    }
}

void CJustifyDiag::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_POPUP, m_popup);
    dv::DDX_Check(dx, IDC_OPTION, m_option);
    for (int r = 0; r < 11; ++r) {
        dv::DDX_Check(dx, kReasons[r].check, m_check[r]);
        if (kReasons[r].edit) dv::DDX_Text(dx, kReasons[r].edit, m_text[r]);
    }
}

bool CJustifyDiag::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    if (m_pData) m_otherWas = std::string(m_pData->m_note1), m_otherFlagWas = m_pData->m_noteSplitFlag;
    LoadFromRecord();
    UpdateData(false);
    UpdateEnabling();
    m_initialised = true;
    return true;
}

void CJustifyDiag::LoadFromRecord() {
    for (const Reason& r : kReasons)
        if (r.edit)
            if (auto* e = Item<dv::CEdit>(r.edit)) e->SetLimitText(r.limit);
    if (!m_pData) return;
    m_option = m_pData->m_switch67;
    for (int r = 0; r < 11; ++r) {
        m_check[r] = flagField(r) ? 1 : 0;
        if (CString* t = textField(r)) m_text[r] = *t;
    }
    CHouseDoc* doc = AsHouseDoc(m_pDoc);
    const int mode = doc ? doc->m_programMode : 0;
    const bool standard = mode == 1 || mode == 4 || mode == 5;
    m_popup.EnableWindow(standard);
    m_popup.ResetList();
    if (standard) m_popup.LoadItemsSelectInt(7008, 7009, m_pData->m_justificationFlag, -1);
    m_popup.RememberShownKey(m_pData->m_justificationFlag);
    UpdateEnabling();
}

void CJustifyDiag::UpdateEnabling() {
    for (int r = 0; r < 11; ++r)
        if (kReasons[r].edit)
            if (dv::CWnd* e = GetDlgItem(kReasons[r].edit)) e->EnableWindow(IsDlgButtonChecked(kReasons[r].check) != 0);
}

void CJustifyDiag::OnOK() {
    if (!UpdateData(true)) return;
    if (m_pData) {
        // Only what the user changed is written: a box shown as it was
        // keeps its stored flag (any value other than 0 shows ticked), a
        // list shown as it was its stored key, and the reasons' note is
        // made again only when a reason changed.
        CHouseData& d = *m_pData;
        bool changed = false, any = false;
        if (m_option != (d.m_switch67 ? 1 : 0)) d.m_switch67 = m_option, any = true;
        for (int r = 0; r < 11; ++r) {
            if (m_check[r] != (flagField(r) ? 1 : 0)) flagField(r) = m_check[r], changed = true;
            if (CString* t = textField(r); t && std::string(*t) != m_text[r]) *t = m_text[r], changed = true;
        }
        // (The other reason as the user left its field, already in the
        // record.)
        if (m_text[10] != m_otherWas || m_check[10] != (m_otherFlagWas ? 1 : 0)) changed = true;
        const int flag = m_popup.KeptKeyInt(d.m_justificationFlag);
        if (flag != d.m_justificationFlag) d.m_justificationFlag = static_cast<std::int16_t>(flag), any = true;
        // OK on the reasons as they came is no change: the page takes
        // nothing from it.
        if (!changed && !any) return EndDialog(dv::IDCANCEL);
        if (changed) {
            std::string s;
            for (int r = 0; r < 11; ++r)
                if (m_check[r])
                    s += std::string(kReasons[r].prefix) + (kReasons[r].edit ? m_text[r] : "") + kReasons[r].suffix;
            d.m_note2 = s;
        }
    }
    EndDialog(dv::IDOK);
}

void CJustifyDiag::OnCancel() {
    // The other reason's text and flag its field wrote go back.
    if (m_pData) m_pData->m_note1 = m_otherWas, m_pData->m_noteSplitFlag = m_otherFlagWas;
    dv::CDialog::OnCancel();
}

void CJustifyDiag::OnOtherTextLeft() {
    if (!m_initialised || !m_pData) return;
    UpdateData(true);
    // The text as the record holds it: nothing of the user's to reconcile.
    if (std::string(m_pData->m_note1) == m_text[10] && (m_pData->m_noteSplitFlag ? 1 : 0) == m_check[10]) return;
    m_pData->m_note1 = m_text[10];
    m_pData->m_noteSplitFlag = m_check[10];
    // Only a house document reconciles the note with its heating system; a
    // template stores the text and the flag alone.
    if (CHouseDoc* doc = AsHouseDoc(m_pDoc)) {
        if (energy_star_step()) energy_star_step()(*doc);
    }
    m_text[10] = m_pData->m_note1;
    m_check[10] = m_pData->m_noteSplitFlag ? 1 : 0;
    m_initialised = false;
    UpdateData(false);
    m_initialised = true;
    UpdateEnabling();
}

void CJustifyDiag::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::EN_KILLFOCUS && id == IDC_OTHER_TEXT) return OnOtherTextLeft();
    const bool check = code == dv::BN_CLICKED && (id == IDC_OPTION || (id >= 1818 && id <= 1824) || id == 1827 ||
                                                  id == 1830 || id == 1834);
    const bool edit = code == dv::EN_CHANGE && (id == 1814 || id == 1815 || id == 1825 || id == 1828 || id == 1833);
    if (check || edit) {
        if (m_initialised) {
            m_initialised = false;
            UpdateData(true);
            m_initialised = true;
        }
        UpdateEnabling();
        return;
    }
    dv::CDialog::OnChildNotify(child, code);
}
