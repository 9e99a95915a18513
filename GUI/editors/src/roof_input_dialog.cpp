/*
 * Edits the attic fields of a house record in a dialog. Opening copies the record into m_value and
 * four lists, then links each list to the insulation edit it governs. OK writes the values back
 * and compares the fields before and after, ending as a cancel when nothing differs. Without a
 * record, the dialog neither loads nor writes anything.
 */
#include "rt/std_common.h"

#include "editors/roof_input_dialog.h"

#include <vector>

#include "editor_util.h"
#include "model/house_data.h"

using namespace editors;

// This order is shared by m_edit, m_value, the load array, the range settings and OnOK: 0 and 1
// are areas, 2 to 5 insulation, 6 the volume and 7 the fraction. Index 4, for example, is
// IDC_EXT_RSI1 and holds m_atticInsulation[2]. Reordering it means changing all of them.
const unsigned CRoofInputDialog::kEdits[8] = {IDC_AREA1,     IDC_AREA2,    IDC_SHEATH_RSI1, IDC_SHEATH_RSI2,
                                              IDC_EXT_RSI1,  IDC_EXT_RSI2, IDC_VOLUME,      IDC_VENT};

CRoofInputDialog::CRoofInputDialog(dv::CWnd* parent) : dv::CDialog(IDD, parent) {}

void CRoofInputDialog::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_SHEATH1, m_sheath1);
    dv::DDX_Control(dx, IDC_SHEATH2, m_sheath2);
    dv::DDX_Control(dx, IDC_EXT1, m_ext1);
    dv::DDX_Control(dx, IDC_EXT2, m_ext2);
    for (int i = 0; i < 8; ++i) {
        dv::DDX_Control(dx, kEdits[i], m_edit[i]);
        // An edit that does not exist yet is passed over, so m_value keeps its number.
        if (!m_edit[i].IsWindow()) continue;
        if (dx->m_bSaveAndValidate)
            m_value[i] = m_edit[i].GetValue();
        else
            m_edit[i].SetValue(m_value[i]);
    }
}

bool CRoofInputDialog::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    const int units = UnitSystemOf(m_pDoc);
    for (unsigned id : {1195u, 1196u}) SetDlgItemText(id, UnitLabel(m_pDoc, 2810));
    for (unsigned id : {1197u, 1198u, 1199u, 1200u}) SetDlgItemText(id, UnitLabel(m_pDoc, 2812));
    SetDlgItemText(1201, UnitLabel(m_pDoc, 2811));
    if (m_pData) {
        const CHouseData& d = *m_pData;
        // Must follow the order of kEdits.
        const float values[8] = {d.m_atticArea1,         d.m_atticArea2,         d.m_atticInsulation[0],
                                 d.m_atticInsulation[1], d.m_atticInsulation[2], d.m_atticInsulation[3],
                                 d.m_atticVolume,        d.m_atticFraction};
        for (int i = 0; i < 8; ++i) m_value[i] = values[i];
        m_sheath1.LoadItemsSelectInt(6463, 6464, d.m_atticCode[0], 0);
        m_sheath2.LoadItemsSelectInt(6463, 6464, d.m_atticCode[1], 0);
        m_ext1.LoadItemsSelectInt(6465, 6466, d.m_atticCode[2], 0);
        m_ext2.LoadItemsSelectInt(6467, 6468, d.m_atticCode[3], 0);
        app::CPopupList* lists[4] = {&m_sheath1, &m_sheath2, &m_ext1, &m_ext2};
        // Notes the stored code with each list, so that OnOK can tell an untouched list from a new
        // choice through KeptKeyInt.
        for (int i = 0; i < 4; ++i) lists[i]->RememberShownKey(d.m_atticCode[i]);
    }
    // The locked edits still show the record's values when the dialog opens.
    UpdateData(false);
    const std::pair<app::CPopupList*, unsigned> links[] = {
        {&m_sheath1, IDC_SHEATH_RSI1}, {&m_sheath2, IDC_SHEATH_RSI2}, {&m_ext1, IDC_EXT_RSI1}, {&m_ext2, IDC_EXT_RSI2}};
    // Item 0 of each list is the user-specified one, and it governs the linked edit. Kind and link
    // come first, because UpdateLinkedControls acts on them.
    for (const auto& l : links) {
        l.first->SetItemKind(0, app::CPopupList::kUserSpecified);
        l.first->LinkControl(l.second, 0);
        l.first->UpdateLinkedControls();
    }
    const bool convert = units != 0;
    for (int i = 0; i < 8; ++i) m_edit[i].SetDecimals(2);
    m_edit[0].SetRangeConvertedInt(0, 9999, 0, 0, 4, convert);
    m_edit[1].SetRangeConvertedInt(0, 9999, 0, 0, 4, convert);
    for (int i = 2; i < 6; ++i) m_edit[i].SetRangeConvertedInt(0, 50, 0, 20, 0, convert);
    m_edit[6].SetRangeConvertedInt(0, 10000, 50, 10000, 5, convert);
    // The last edit has the same limits in both unit systems, so its range is not converted.
    m_edit[7].SetRange(0.1f, 50.0f);
    // Shows the values again now that decimals, ranges and links are in place.
    UpdateData(false);
    return true;
}

// If the exchange fails, the dialog stays open and the record is untouched.
void CRoofInputDialog::OnOK() {
    if (!UpdateData(true)) return;
    if (m_pData) {
        CHouseData& d = *m_pData;
        // The dialog's fields of the record, to tell an OK that changed none.
        auto fields = [](const CHouseData& h) {
            return std::vector<float>{h.m_atticArea1,         h.m_atticArea2,         h.m_atticInsulation[0],
                                      h.m_atticInsulation[1], h.m_atticInsulation[2], h.m_atticInsulation[3],
                                      h.m_atticVolume,        h.m_atticFraction,      float(h.m_atticCode[0]),
                                      float(h.m_atticCode[1]), float(h.m_atticCode[2]), float(h.m_atticCode[3])};
        };
        // Taken before the first write. The 16-bit codes fit exactly in a float, so comparing them
        // this way loses nothing.
        const std::vector<float> before = fields(d);
        d.m_atticArea1 = m_value[0];
        d.m_atticArea2 = m_value[1];
        // A sheathing or exterior list still showing its stored code and no
        // value of the user's (a preset item, whose locked field shows 0)
        // keeps the stored value too.
        app::CPopupList* kept[4] = {&m_sheath1, &m_sheath2, &m_ext1, &m_ext2};
        // Must run before the codes are written below, since it compares each list with the code
        // still stored. If the record holds 2 and the user picks 3, the difference lets the new
        // value through; with 3 already stored, the list would look unchanged.
        for (int i = 0; i < 4; ++i)
            if (kept[i]->KeptKeyInt(d.m_atticCode[i]) != d.m_atticCode[i] ||
                kept[i]->GetSelectedKind() == app::CPopupList::kUserSpecified)
                d.m_atticInsulation[i] = m_value[2 + i];
        d.m_atticVolume = m_value[6];
        d.m_atticFraction = m_value[7];
        // A list still showing the item it showed for the stored code keeps
        // the code (one it cannot show, as 0, too).
        app::CPopupList* lists[4] = {&m_sheath1, &m_sheath2, &m_ext1, &m_ext2};
        for (int i = 0; i < 4; ++i) d.m_atticCode[i] = static_cast<std::int16_t>(lists[i]->KeptKeyInt(d.m_atticCode[i]));
        // The record as it came: OK is no change, the page takes nothing.
        if (fields(d) == before) return EndDialog(dv::IDCANCEL);
    }
    // Reached when a field changed, or when there is no record.
    EndDialog(dv::IDOK);
}
