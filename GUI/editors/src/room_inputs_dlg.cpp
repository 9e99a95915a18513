// The room counts of the ventilation requirement, with one further flow.
#include "rt/std_common.h"

#include "doc/house_doc.h"
#include "docview/user_input.h"
#include "doc/house_template_doc.h"
#include "editor_util.h"
#include "editors/vent_pages.h"
#include "model/vent_data.h"

using namespace editors;

// The record's extra flow is ventValue2, its choice ventCode6, the room
// choice roomCount6.

CRoomInputsDlg::CRoomInputsDlg(dv::CWnd* parent) : dv::CDialog(IDD, parent) {}

// The loop counts up from the first identifier of each group, so the five count, spin and shown
// controls must keep consecutive numbers in the same order.
void CRoomInputsDlg::DoDataExchange(dv::CDataExchange* dx) {
    for (unsigned i = 0; i < 5; ++i) {
        dv::DDX_Control(dx, IDC_COUNT1 + i, m_countEdits[i]);
        DDX_Value(dx, m_countEdits[i], m_counts[i]);
        dv::DDX_Control(dx, IDC_SPIN1 + i, m_spins[i]);
        dv::DDX_Text(dx, IDC_SHOWN123 + i, m_shown[i]);
    }
    dv::DDX_Control(dx, IDC_ROOM_CHOICE, m_roomChoice);
    dv::DDX_Control(dx, IDC_EXTRA_CHOICE, m_extraChoice);
    dv::DDX_Control(dx, IDC_REQUIRED, m_required);
    dv::DDX_Control(dx, IDC_EXTRA, m_extra);
    DDX_Value(dx, m_required, m_requiredFlow);
    DDX_Value(dx, m_extra, m_extraFlow);
}

bool CRoomInputsDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    if (m_pData) {
        const std::int16_t* c[6] = {&m_pData->roomCount1, &m_pData->roomCount2, &m_pData->roomCount3,
                                    &m_pData->roomCount4, &m_pData->roomCount5, &m_pData->roomCount6};
        // The snapshot comes before Load, which has the record recompute its required flow;
        // afterwards the value found at opening would be gone.
        for (int i = 0; i < 6; ++i) m_original.counts[i] = *c[i];
        m_original.requiredFlow = m_pData->requiredFlow;
        m_original.extraFlow = m_pData->ventValue2;
        m_original.extraChoice = m_pData->ventCode6;
    }
    Load();
    // Follows Load because the lists have their items only from then on.
    m_roomChoice.RememberShownKey(m_original.counts[5]);
    m_extraChoice.RememberShownKey(m_original.extraChoice);
    // Set last, so messages sent while the dialog fills itself are not taken for the user's.
    m_initialised = true;
    return true;
}

// Compares the five counts, both lists and the extra flow with the snapshot. The required flow is
// left out because it is calculated and not entered.
bool CRoomInputsDlg::ShowsWhatItFound() {
    UpdateData(true);
    for (int i = 0; i < 5; ++i)
        if (m_counts[i] != m_original.counts[i]) return false;
    return m_roomChoice.KeptKeyInt(m_original.counts[5]) == m_original.counts[5] &&
           m_extraChoice.KeptKeyInt(m_original.extraChoice) == m_original.extraChoice && !m_extra.IsChangedFromShown();
}

// Fills the dialog from the record, both at opening and after a count or room choice changes. What
// the user has entered must be in the record by then, or this would show the old values again.
void CRoomInputsDlg::Load() {
    if (!m_pData) return;
    QuietScope quiet(m_quiet);
    CHouseDoc* doc = AsHouseDoc(m_pDoc);
    const bool murb = doc && doc->IsMURB();
    // The counts are locked for a MURB in mode 1 or 4; either condition alone leaves them open.
    const bool locked = murb && (doc->m_programMode == 1 || doc->m_programMode == 4);
    for (unsigned i = 0; i < 6; ++i) {
        const unsigned label = i < 5 ? IDC_LABEL1 + i : unsigned(IDC_SHOWN_LABEL);
        // The texts come in pairs, the second for a MURB. For i = 2 that is 7166 for other houses
        // and 7167 for a MURB.
        SetDlgItemText(label, Text(7162 + 2 * i + (murb ? 1 : 0)));
    }
    if (locked)
        for (unsigned i = 0; i < 5; ++i) {
            m_spins[i].EnableWindow(false);
            m_countEdits[i].EnableWindow(false);
        }
    m_unitWord = UnitSystemOf(m_pDoc);
    // Must come before requiredFlow is read below, so that the dialog shows the flow for the
    // present counts.
    m_pData->ComputeRequiredFlow(m_unitWord);
    SetDlgItemText(IDC_FLOW_UNIT, UnitLabel(m_pDoc, 2817));
    SetDlgItemText(IDC_EXTRA_UNIT, UnitLabel(m_pDoc, 2819));

    m_extraFlow = m_pData->ventValue2;
    const std::int16_t c[5] = {m_pData->roomCount1, m_pData->roomCount2, m_pData->roomCount3, m_pData->roomCount4,
                               m_pData->roomCount5};
    for (int i = 0; i < 5; ++i) m_counts[i] = c[i];
    m_requiredFlow = m_pData->requiredFlow;
    int byLevel[7] = {};
    const bool hasRooms = doc && doc->HasRooms();
    // Without rooms the counts stay 0, and the fields that show them are hidden at the end.
    if (hasRooms) doc->CountRoomsByLevel(byLevel);
    // Seven levels go into five fields: the first three are added together, and the other four
    // follow one to one, so field 1 shows byLevel[3] and field 4 shows byLevel[6].
    m_shown[0] = byLevel[0] + byLevel[1] + byLevel[2];
    for (int i = 1; i < 5; ++i) m_shown[i] = byLevel[i + 2];
    UpdateData(false);

    m_extraChoice.SetUseEnable();
    m_extraChoice.LoadItemsSelectInt(6647, 6648, m_pData->ventCode6, 0);
    m_extraChoice.SetItemKind(3, app::CPopupList::kUserSpecified);
    // Ties the extra flow edit to the user-specified item, before UpdateLinkedControls applies the
    // tie.
    m_extraChoice.LinkControl(IDC_EXTRA, 3);
    m_extraChoice.SetKeepValue();
    m_extraChoice.UpdateLinkedControls();
    m_roomChoice.LoadItemsSelectInt(6570, 6571, m_pData->roomCount6, 0);
    if (locked) m_roomChoice.EnableWindow(false);
    for (int i = 0; i < 5; ++i) {
        m_countEdits[i].SetDecimals(0);
        m_countEdits[i].SetRangeAndSuggestionInt(0, 1000, 1, 6);
        m_spins[i].SetRange(0, 1000);
        m_spins[i].SetBuddy(IDC_COUNT1 + static_cast<unsigned>(i));
        m_spins[i].SetPos(m_counts[i]);
    }
    m_required.SetDecimals(1);
    m_extra.SetDecimals(1);
    m_extra.SetRangeInt(0, 150);
    // Comes after the decimals and the range, since it writes both flow edits again.
    ApplyExtraPreset();
    for (unsigned i = 0; i < 5; ++i)
        if (dv::CWnd* w = GetDlgItem(IDC_SHOWN123 + i)) w->ShowWindow(hasRooms);
    if (dv::CWnd* w = GetDlgItem(IDC_SHOWN_LABEL)) w->ShowWindow(hasRooms);
}

// Keys 1, 2 and 3 set a flow of 5, 10 or 0. For another key the edit's own number is taken, but
// not during the first Load, when m_extraFlow still holds the record's value.
void CRoomInputsDlg::ApplyExtraPreset() {
    QuietScope quiet(m_quiet);
    switch (m_extraChoice.GetSelectedKeyInt()) {
        case 1: m_extraFlow = 5.0f; break;
        case 2: m_extraFlow = 10.0f; break;
        case 3: m_extraFlow = 0; break;
        default:
            if (m_initialised) m_extraFlow = m_extra.GetValue();
            break;
    }
    m_extra.SetValue(m_extraFlow);
    m_required.SetValue(m_requiredFlow);
}

// Stores what the dialog shows, including the required flow as last calculated. Callers therefore
// follow it with ComputeRequiredFlow, which works from the new counts.
void CRoomInputsDlg::WriteRecord() {
    if (!m_pData) return;
    UpdateData(true);
    m_pData->ventValue2 = m_extraFlow;
    m_pData->ventCode6 = m_extraChoice.GetSelectedKey();
    std::int16_t* c[5] = {&m_pData->roomCount1, &m_pData->roomCount2, &m_pData->roomCount3, &m_pData->roomCount4,
                          &m_pData->roomCount5};
    for (int i = 0; i < 5; ++i) *c[i] = static_cast<std::int16_t>(m_counts[i]);
    m_pData->roomCount6 = m_roomChoice.GetSelectedKey();
    m_pData->requiredFlow = m_requiredFlow;
}

// The closing flag goes up first, so that a field losing focus while the dialog closes cannot
// write to the record again after Restore.
void CRoomInputsDlg::OnOK() {
    // Closed with nothing changed, the record stays as the dialog found it
    // (a preset the list shows for a value it does not hold is not the
    // user's).
    // The user may have typed a count again, or picked a list's item again:
    // a dialog showing what it found changes nothing either.
    m_closing = true;
    if (!dv::had_user_input(this)) {
        // Needed even when nothing was touched, because Load has already had the required flow
        // recalculated in the record.
        Restore();
        return dv::CDialog::OnOK();
    }
    if (ShowsWhatItFound()) {
        Restore();
        return EndDialog(dv::IDCANCEL);
    }
    WriteRecord();
    // WriteRecord has just stored the flow from before the last change, so it is worked out again
    // from the counts now in the record.
    m_pData->ComputeRequiredFlow(m_unitWord);
    dv::CDialog::OnOK();
}

void CRoomInputsDlg::OnCancel() {
    // The change steps wrote into the record as the user typed; Cancel
    // leaves the record as the dialog found it.
    m_closing = true;
    Restore();
    dv::CDialog::OnCancel();
}

// Puts back every field that WriteRecord touches. A field added there also needs a place in the
// snapshot taken by OnInitDialog and here.
void CRoomInputsDlg::Restore() {
    if (m_pData) {
        std::int16_t* c[6] = {&m_pData->roomCount1, &m_pData->roomCount2, &m_pData->roomCount3,
                              &m_pData->roomCount4, &m_pData->roomCount5, &m_pData->roomCount6};
        for (int i = 0; i < 6; ++i) *c[i] = m_original.counts[i];
        m_pData->requiredFlow = m_original.requiredFlow;
        m_pData->ventValue2 = m_original.extraFlow;
        m_pData->ventCode6 = m_original.extraChoice;
    }
}

void CRoomInputsDlg::OnChildNotify(dv::CWnd* child, unsigned code) {
    // Load writes to the count edits, and their change messages would start another Load without
    // the quiet flag.
    if (m_quiet || !m_initialised || m_closing || !m_pData) return dv::CDialog::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    const bool count = id >= IDC_COUNT1 && id <= IDC_COUNT5;
    const bool selected = code == dv::CBN_SELENDOK || code == dv::CBN_SELCHANGE;
    // A count is handled both while typing and on leaving the field, so the required flow follows
    // the entry at once.
    if ((count && (code == dv::EN_CHANGE || code == dv::EN_KILLFOCUS)) || (selected && id == IDC_ROOM_CHOICE)) {
        // The order is fixed: the entries go into the record, the flow is calculated from them,
        // and Load shows the result.
        WriteRecord();
        m_pData->ComputeRequiredFlow(m_unitWord);
        Load();
        QuietScope quiet(m_quiet);
        m_required.SetValue(m_pData->requiredFlow);
        return;
    }
    // This choice changes the dialog alone; the record receives it at the next WriteRecord, on OK
    // or after a count or room choice changes.
    if (selected && id == IDC_EXTRA_CHOICE) return ApplyExtraPreset();
    dv::CDialog::OnChildNotify(child, code);
}
