/*
 * Turns a house by renumbering the facing of its windows, which runs from 1 to 8 in a circle.
 * RotateHouse opens CRotateDlg, whose table shows each orientation, the one the chosen turn makes
 * of it and the window area there. Picking a turn updates m_nRotation, then the picture and the
 * table; the facings stay as they are until OnOK applies Turn to them. TurnWindowOrientations
 * leaves the work to CBeforeAfterListDlg instead.
 */
#include "rt/std_common.h"

#include "app/rotate_dlg.h"

#include <cstdio>

#include "docview/format.h"
#include "app/ruvovar_app.h"
#include "doc/doc_dialogs.h"
#include "doc/house_doc.h"
#include "model/house_object.h"
#include "model/opening_data.h"

namespace app {

namespace {

constexpr unsigned IDS_ORIENTATIONS = 6449, IDS_ORIENTATION_KEYS = 6450;

// The two string lists run in parallel: the index of the key gives the name. A number without a
// key is shown as its digits.
std::string orientation_name(int o) {
    const auto names = CRuvovarApp::SplitList(dv::load_string(IDS_ORIENTATIONS));
    const auto keys = CRuvovarApp::SplitList(dv::load_string(IDS_ORIENTATION_KEYS));
    for (std::size_t i = 0; i < keys.size() && i < names.size(); ++i)
        if (keys[i] == std::to_string(o)) return names[i];
    return std::to_string(o);
}

}  // namespace

// Key 1 is no turn and key k moves k - 1 steps on: 7 with key 3 gives 9, which wraps to 1. One
// subtraction is enough for keys up to 8, since 8 + 8 - 1 = 15 comes to 7. An orientation outside
// 1 to 8 comes back unchanged.
int CRotateDlg::Turn(int o, int key) {
    if (o < 1 || o > 8) return o;
    int n = o + key - 1;
    if (n > 8) n -= 8;
    return n;
}

std::vector<double> CRotateDlg::AreasByOrientation(CHouseDoc& doc) {
    std::vector<double> a(8, 0.0);
    for (int i = 0; i < doc.m_objectList.GetSize(); ++i) {
        CHouseObject* ob = doc.m_objectList.GetAt(i);
        if (ob->m_type != kTypeWindow) continue;
        const auto* w = ob->GetDataAs<CWindowData>();
        // Facing f is summed in slot f - 1, so a value outside 1 to 8 must be dropped before it is
        // used as an index.
        if (!w || w->m_facing < 1 || w->m_facing > 8) continue;
        // The area field covers all the identical windows already; the
        // table multiplies by the count once more.
        a[static_cast<std::size_t>(w->m_facing - 1)] += static_cast<double>(w->m_count) * w->m_area;
    }
    return a;
}

bool CRotateDlg::OnInitDialog() {
    m_turn.SubclassDlgItem(IDC_TURN, this);
    m_table.SubclassDlgItem(IDC_TABLE, this);
    dv::CDialog::OnInitDialog();
    m_turn.LoadItemsSelectInt(IDS_ORIENTATIONS, IDS_ORIENTATION_KEYS, m_nFrontOrientation, 0);
    m_turn.RemoveItem("0");
    m_turn.RemoveItem("1");
    // The first item left replaces the selection made by the load, and its key is read back before
    // the picture and the table use it.
    m_turn.SelectIndex(0);
    m_nRotation = m_turn.GetSelectedKey();
    CBeforeAfterListDlg::InsertOrientationColumns(m_table);
    showPicture();
    Refresh();
    return true;
}

void CRotateDlg::Refresh() {
    // Rows and areas are filled once, while the table is empty; later calls rewrite column 1
    // alone. Inserting 8 down to 1 at the top leaves orientation r + 1 in row r.
    if (m_table.GetItemCount() == 0) {
        const std::vector<double> areas = m_pDoc ? AreasByOrientation(*m_pDoc) : std::vector<double>(8, 0.0);
        for (int o = 8; o >= 1; --o) {
            m_table.InsertItem(0, orientation_name(o));
            m_table.SetItemData(0, static_cast<std::uintptr_t>(o));
            m_table.SetItemText(0, 2, dv::number_text("%.2f", areas[static_cast<std::size_t>(o - 1)]));
        }
    }
    for (int r = 0; r < 8 && r < m_table.GetItemCount(); ++r)
        m_table.SetItemText(r, 1, orientation_name(((r + m_nRotation - 1) % 8) + 1));
}

void CRotateDlg::OnTurnChanged() {
    m_nRotation = m_turn.GetSelectedKey();
    if (m_nRotation < 2 || m_nRotation > 8) m_nRotation = 2;
    showPicture();
    Refresh();
}

void CRotateDlg::showPicture() {
    if (auto* p = Item<dv::CStatic>(IDC_PICTURE)) p->SetPicture(PictureOfTurn(m_nRotation));
}

unsigned CRotateDlg::ShownPicture() const {
    auto* p = Item<dv::CStatic>(IDC_PICTURE);
    return p ? p->GetPicture() : 0;
}

void CRotateDlg::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child && child->GetDlgCtrlID() == IDC_TURN && code == dv::CBN_SELCHANGE) {
        OnTurnChanged();
        return;
    }
    dv::CDialog::OnChildNotify(child, code);
}

void CRotateDlg::OnOK() {
    if (m_pDoc) {
        // Values still in open window editors go in first; committed after the loop, they could
        // replace a turned facing.
        m_pDoc->UpdateAllViews(nullptr, HINT_COMMIT_WINDOW_EDITS);
        bool changed = false;
        for (int i = 0; i < m_pDoc->m_objectList.GetSize(); ++i) {
            CHouseObject* ob = m_pDoc->m_objectList.GetAt(i);
            if (ob->m_type != kTypeWindow) continue;
            auto* w = ob->GetDataAs<CWindowData>();
            // A window with facing 0 is not turned and does not by itself mark the document as
            // modified.
            if (!w || w->m_facing == 0) continue;
            w->m_facing = static_cast<std::int16_t>(Turn(w->m_facing, m_nRotation));
            changed = true;
        }
        // The turned windows are a change of the house: it must be saved.
        if (changed) m_pDoc->SetModifiedFlag(true);
    }
    EndDialog(dv::IDOK);
}

void RotateHouse(CHouseDoc& doc) {
    CRotateDlg dlg(nullptr);
    dlg.m_nFrontOrientation = static_cast<std::int16_t>(doc.GetFrontOrientation());
    dlg.m_pDoc = &doc;
    dlg.DoModal();
}

void TurnWindowOrientations(int frontOrientation, CHouseDoc& doc) {
    // An orientation typed in an open window editor is the window's before
    // the list sums and turns them.
    doc.UpdateAllViews(nullptr, HINT_COMMIT_WINDOW_EDITS);
    CBeforeAfterListDlg dlg(nullptr);
    dlg.m_frontOrientation = frontOrientation;
    dlg.m_pDoc = &doc;
    if (dlg.DoModal() == dv::IDOK) doc.UpdateAllViews(nullptr, HINT_RELOAD);
}

}  // namespace app
