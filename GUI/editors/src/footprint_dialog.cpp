/*
 * Asks for the length and width of a footprint plus one option, and shows the resulting area while
 * the user types. Values travel from the record to members, then to the boxes, and back to the
 * record only on OK. The area is for display and is not stored.
 */
#include "rt/std_common.h"

#include "editors/footprint_dialog.h"

#include "editor_util.h"
#include "model/house_data.h"

using namespace editors;

CFootprintDialog::CFootprintDialog(dv::CWnd* parent) : dv::CDialog(IDD, parent) {}

void CFootprintDialog::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_LENGTH, m_lengthEdit);
    dv::DDX_Control(dx, IDC_WIDTH, m_widthEdit);
    dv::DDX_Control(dx, IDC_AREA, m_areaEdit);
    dv::DDX_Radio(dx, IDC_OPTION, m_option);
    if (!m_lengthEdit.IsWindow()) return;
    if (dx->m_bSaveAndValidate) {
        m_length = m_lengthEdit.GetValue();
        m_width = m_widthEdit.GetValue();
    } else {
        m_lengthEdit.SetValue(m_length);
        m_widthEdit.SetValue(m_width);
    }
}

bool CFootprintDialog::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    InitValues();
    // The members set by InitValues go to the boxes first, because UpdateArea multiplies what the
    // boxes hold.
    UpdateData(false);
    UpdateArea();
    return true;
}

void CFootprintDialog::InitValues() {
    SetDlgItemText(IDC_UNIT1, UnitLabel(m_pDoc, 2809));
    SetDlgItemText(IDC_UNIT2, UnitLabel(m_pDoc, 2809));
    SetDlgItemText(IDC_AREA_UNIT, UnitLabel(m_pDoc, 2810));
    // Without a record the dialog still opens, showing the values its members already have.
    if (m_pData) {
        m_length = m_pData->m_length64;
        m_width = m_pData->m_length65;
        m_option = m_pData->m_value66;
    }
    m_lengthEdit.SetDecimals(1);
    m_widthEdit.SetDecimals(1);
    m_areaEdit.SetDecimals(1);
}

void CFootprintDialog::UpdateArea() {
    if (!m_areaEdit.IsWindow()) return;
    // A length of 12.5 and a width of 8 show 100.
    m_areaEdit.SetValue(m_lengthEdit.GetValue() * m_widthEdit.GetValue());
}

void CFootprintDialog::OnOK() {
    // If the exchange fails, the dialog stays open and the record is untouched.
    if (!UpdateData(true)) return;
    if (m_pData) {
        m_pData->m_length64 = m_length;
        m_pData->m_length65 = m_width;
        m_pData->m_value66 = m_option;
    }
    EndDialog(dv::IDOK);
}

void CFootprintDialog::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child->GetDlgCtrlID();
    // Reacts to each change of text rather than to loss of focus, so the area keeps pace with
    // typing.
    if (code == dv::EN_CHANGE && (id == IDC_LENGTH || id == IDC_WIDTH)) return UpdateArea();
    dv::CDialog::OnChildNotify(child, code);
}
