// The rotate-house dialog: every window of the house turned by the same
// number of eighth-turns, with the window area facing each orientation,
// the orientation each side will face and a picture of the chosen turn.
#pragma once
#include <cstdint>
#include <vector>

#include "controls/popup_list.h"
#include "docview/controls.h"
#include "docview/dialog.h"

class CHouseDoc;

namespace app {

class CRotateDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 419, IDC_TURN = 1033, IDC_TABLE = 1419, IDC_PICTURE = 1420;
    static constexpr unsigned IDB_CENTRE = 433, IDB_TURN_FIRST = 434;
    explicit CRotateDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void OnOK() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    // The turn list's choice changed (list 1033).
    void OnTurnChanged();
    // Fills the table once, then rewrites the "After" column.
    void Refresh();
    // The picture of turn key k (2-8).
    static unsigned PictureOfTurn(int key) { return IDB_TURN_FIRST + static_cast<unsigned>(key - 2); }
    // Window area per orientation 1-8 (index 0-7): each window's count
    // times its area field; orientation 0 left out.
    static std::vector<double> AreasByOrientation(CHouseDoc& doc);
    // Orientation o turned by key k: ((o + k - 2) mod 8) + 1; 0 stays 0.
    static int Turn(int orientation, int key);

    CHouseDoc* m_pDoc = nullptr;
    std::int16_t m_nFrontOrientation = 1;
    std::int16_t m_nRotation = 2;
    CPopupList m_turn;
    dv::CListCtrl m_table;
    // The picture the dialog shows now.
    unsigned ShownPicture() const;

private:
    void showPicture();
};

// The house window's rotate command: the dialog on the house, run modally.
void RotateHouse(CHouseDoc& doc);
// The house window's before/after list: every window of one orientation
// turned to another, orientation by orientation, run modally.
void TurnWindowOrientations(int frontOrientation, CHouseDoc& doc);

}  // namespace app
