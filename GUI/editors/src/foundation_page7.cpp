/*
 * Edits how much of a walkout foundation's walls is exposed, either as four totals (m_mode 0) or
 * as a start and an end on each of four walls (m_mode 1). Values pass from the record to the
 * members, and between members and controls through UpdateData. Each accepted change is saved to
 * the record at once, since the record's own methods work out the limits and derived figures.
 * Refresh then reads those back and shows them.
 */
#include "rt/std_common.h"

#include <cmath>

#include "editor_util.h"
#include "editors/foundation_pages.h"

using namespace editors;

CFoundationPage7::CFoundationPage7(CFoundationData* record) : CFoundationRecordPage(IDD, record) {}

// Rounds halves upwards, also below zero: with one decimal 1.25 becomes floor(13) / 10 = 1.3, and
// -1.25 becomes floor(-12) / 10 = -1.2.
float CFoundationPage7::RoundTo(float value, int decimals) {
    const float p = std::pow(10.0f, static_cast<float>(decimals));
    return std::floor(value * p + 0.5f) / p;
}

void CFoundationPage7::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_ABOVE, m_aboveEdit);
    dv::DDX_Control(dx, IDC_BELOW, m_belowEdit);
    dv::DDX_Control(dx, IDC_OPEN, m_openEdit);
    dv::DDX_Control(dx, IDC_PONY, m_ponyEdit);
    for (unsigned k = 0; k < 8; ++k) dv::DDX_Control(dx, IDC_SEG1 + k, m_segEdit[k]);
    for (unsigned k = 0; k < 6; ++k) dv::DDX_Control(dx, 1635 + k, m_outEdit[k]);
    if (!m_aboveEdit.IsWindow()) return;
    float* values[] = {&m_above, &m_below, &m_open, &m_ponyArea};
    app::CNumericEdit* edits[] = {&m_aboveEdit, &m_belowEdit, &m_openEdit, &m_ponyEdit};
    for (int k = 0; k < 4; ++k) {
        if (dx->m_bSaveAndValidate)
            *values[k] = edits[k]->GetValue();
        else
            edits[k]->SetValue(*values[k]);
    }
    for (int k = 0; k < 8; ++k) {
        if (dx->m_bSaveAndValidate)
            m_seg[k] = m_segEdit[k].GetValue();
        else
            m_segEdit[k].SetValue(m_seg[k]);
    }
    // The six result fields are written to the screen but never read back, so m_out, m_len and
    // m_wid change only in code.
    if (!dx->m_bSaveAndValidate) {
        for (int k = 0; k < 4; ++k) m_outEdit[k].SetValue(m_out[k]);
        m_outEdit[4].SetValue(m_len);
        m_outEdit[5].SetValue(m_wid);
    }
    // The radio group starts at IDC_AREAS, so 0 means totals and 1 means segments, the same values
    // that walkoutExposureByParts stores.
    dv::DDX_Radio(dx, IDC_AREAS, m_mode);
}

void CFoundationPage7::LoadFromRecord() {
    if (!m_pFnd) return;
    CFoundationData& f = *m_pFnd;
    QuietScope quiet(m_quiet);
    for (unsigned id : {1195u, 1197u, 1200u, 1237u, 1238u, 1239u, 1240u}) Label(id, 2810);
    for (unsigned id : {1196u, 1198u, 1199u, 1203u, 1241u}) Label(id, 2809);
    float* e[8] = {&f.walkoutExposedLength1, &f.walkoutExposedLength2, &f.walkoutExposedLength3,
                   &f.walkoutExposedLength4, &f.walkoutExposedLength5, &f.walkoutExposedLength6,
                   &f.walkoutExposedLength7, &f.walkoutExposedLength8};
    if (f.walkoutExposureByParts == 1) {
        // The pony wall has a field of its own, so its area is taken out of the wall area above
        // grade.
        m_above = f.GetWalkoutWallAreaAbove() - f.GetWalkoutPonyArea();
        m_below = f.SumWalkoutSegmentsBelow();
        m_open = f.GetWalkoutOpenLength();
        m_ponyArea = f.GetWalkoutPonyArea();
        for (int k = 0; k < 8; ++k) m_seg[k] = *e[k];
    } else {
        m_above = f.exposedAboveGradeArea, m_below = f.exposedBelowGradeArea, m_open = f.exposedWalkoutPart,
        m_ponyArea = f.exposedPonyArea;
        // Totals say nothing about where the exposure lies, so each wall starts out exposed from 0
        // to its full length. Lengths of 10 and 8 give 0 to 10 on the first two walls and 0 to 8
        // on the last two.
        for (int k = 0; k < 8; ++k) m_seg[k] = 0;
        m_seg[1] = m_seg[3] = f.walkoutLength1;
        m_seg[5] = m_seg[7] = f.walkoutLength2;
    }
    m_guard = false;
    m_mode = f.walkoutExposureByParts != 0 ? 1 : 0;
    for (app::CNumericEdit* x : {&m_aboveEdit, &m_belowEdit, &m_openEdit, &m_ponyEdit}) x->SetDecimals(2);
    for (app::CNumericEdit& x : m_segEdit) x.SetDecimals(2);
    for (app::CNumericEdit& x : m_outEdit) x.SetDecimals(2);
    // The controls must hold the loaded values before Refresh. It begins with SaveToRecord, which
    // reads the controls and would otherwise overwrite the members and the record with what they
    // held before.
    Refill();
    Refresh();
    const int units = Units();
    m_aboveEdit.SetRangeConvertedInt(0, 500, 1, 50, 4, units);
    m_belowEdit.SetRangeConvertedInt(0, 500, 1, 50, 4, units);
    m_ponyEdit.SetRangeConvertedInt(0, 500, 1, 50, 4, units);
    m_openEdit.SetRangeConvertedInt(0, 500, 1, 50, 3, units);
    for (app::CNumericEdit& x : m_segEdit) x.SetRangeConvertedInt(0, 100, 1, 10, 3, units);
    Refill();
    ShowModeControls();
}

void CFoundationPage7::SaveToRecord() {
    if (!m_pFnd) return;
    // Without windows the members are saved as they are; with them, the controls are read first.
    if (m_aboveEdit.IsWindow()) {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    CFoundationData& f = *m_pFnd;
    f.walkoutExposureByParts = m_mode;
    float* e[8] = {&f.walkoutExposedLength1, &f.walkoutExposedLength2, &f.walkoutExposedLength3,
                   &f.walkoutExposedLength4, &f.walkoutExposedLength5, &f.walkoutExposedLength6,
                   &f.walkoutExposedLength7, &f.walkoutExposedLength8};
    // Segments and totals are both stored whatever the mode is.
    for (int k = 0; k < 8; ++k) *e[k] = m_seg[k];
    f.exposedAboveGradeArea = m_above;
    f.exposedBelowGradeArea = m_below;
    f.exposedPonyArea = m_ponyArea;
    f.exposedWalkoutPart = m_open;
}

void CFoundationPage7::Refresh() {
    if (!m_pFnd) return;
    // The record's methods below work on the stored values, so the controls have to be saved
    // first.
    SaveToRecord();
    CFoundationData& f = *m_pFnd;
    const float A = f.SumWalkoutSegments(), B = f.SumWalkoutSegmentsBelow();
    // With segments the totals are results: the record works them out, and the members take them
    // over so that the next save writes the same figures.
    if (m_mode == 1) {
        f.UpdateWalkoutGeometry();
        m_above = f.exposedAboveGradeArea, m_below = f.exposedBelowGradeArea, m_ponyArea = f.exposedPonyArea,
        m_open = f.exposedWalkoutPart;
    }
    // The open part is a length, so it is multiplied by the wall height to give an area. Amounts
    // of 12 and 3 with an open length of 2 and a height of 2.5 make 20; if A is 50, m_out[2] shows
    // the other 30.
    m_out[0] = RoundTo(f.exposedAboveGradeArea + f.exposedPonyArea + f.exposedWalkoutPart * f.totalWallHeight, 2);
    m_out[1] = RoundTo(f.exposedBelowGradeArea, 2);
    m_out[2] = RoundTo(A - m_out[0], 2);
    m_out[3] = RoundTo(B - m_out[1], 2);
    m_len = f.walkoutLength1, m_wid = f.walkoutLength2;
    QuietScope quiet(m_quiet);
    UpdateData(false);
}

void CFoundationPage7::ShowModeControls() {
    if (!m_pFnd) return;
    // The buttons decide when one of them is checked; m_mode serves only while neither is.
    const bool checked = IsDlgButtonChecked(IDC_SEGMENTS) || IsDlgButtonChecked(IDC_AREAS);
    const bool segments = checked ? IsDlgButtonChecked(IDC_SEGMENTS) != 0 : m_mode == 1;
    const bool level = m_pFnd->walkoutOption == 0, pony = m_pFnd->hasPonyWall != 0;
    for (unsigned id : {1616u, 1617u, 1618u, 1195u, 1197u, 1598u, 1600u}) Show(id, !segments);
    for (unsigned id : {1606u, 1198u, 1619u, 1626u}) Show(id, !segments && level);
    for (unsigned id : {1620u, 1621u, 1622u, 1623u, 1624u, 1625u, 1628u, 1196u, 1199u, 1607u, 1608u, 1609u, 1610u,
                        1611u, 1612u, 1613u, 1614u, 1634u, 1641u, 1642u, 1639u, 1640u, 1241u, 1203u})
        Show(id, segments);
    for (unsigned id : {1668u, 1615u, 1200u}) Show(id, !segments && pony);
    Show(1627, !segments && pony && level);
}

// Fills in whole walls only if all four ends are 0, so entered segments are kept.
void CFoundationPage7::DefaultSegmentEnds() {
    if (!m_pFnd) return;
    if (m_seg[1] == 0 && m_seg[3] == 0 && m_seg[5] == 0 && m_seg[7] == 0) {
        m_seg[1] = m_seg[3] = m_pFnd->walkoutLength1;
        m_seg[5] = m_seg[7] = m_pFnd->walkoutLength2;
        QuietScope quiet(m_quiet);
        // The edits are set directly because OnShow calls Refresh next, which reads the controls;
        // new values in m_seg alone would be lost there.
        for (int k : {1, 3, 5, 7}) m_segEdit[k].SetValue(m_seg[k]);
    }
}

void CFoundationPage7::UpdatePicture() {
    if (!m_pFnd) return;
    const bool sloped = m_pFnd->walkoutOption != 0, pony = m_pFnd->hasPonyWall != 0;
    m_picture = sloped ? (pony ? 736 : 734) : (pony ? 737 : 735);
    if (auto* s = Item<dv::CStatic>(IDC_PICTURE)) s->SetPicture(m_picture);
}

bool CFoundationPage7::OnShow() {
    ShowModeControls();
    DefaultSegmentEnds();
    Refresh();
    UpdatePicture();
    return CFoundationRecordPage::OnShow();
}

bool CFoundationPage7::OnApply() {
    SaveToRecord();
    SetModified(false);
    return !IsLastPageOfSheet(this);
}

void CFoundationPage7::OnValueChanged() {
    SaveToRecord();
    Touch();
    Refresh();
}

void CFoundationPage7::OnModeClicked() {
    // This first pass brings the clicked button into m_mode and the record. On a change to
    // segments it also replaces the four totals by the computed ones.
    OnValueChanged();
    ShowModeControls();
    Refresh();
    OnValueChanged();
}

void CFoundationPage7::OnAmountKillFocus(int which) {
    if (!m_pFnd) return;
    SaveToRecord();
    const CFoundationData& f = *m_pFnd;
    app::CNumericEdit* edits[] = {&m_aboveEdit, &m_belowEdit, &m_openEdit, &m_ponyEdit};
    const float v = edits[which]->GetValue();
    float limit = 0;
    unsigned msg = 0;
    switch (which) {
        case 0:
            msg = 3158;
            if (f.hasPonyWall)
                limit = f.walkoutOption == 0
                            ? f.walkoutPonyHeight * ((f.walkoutLength1 - f.walkoutLength4) * 2 + f.walkoutLength2)
                            : f.walkoutPonyHeight * 2 * (f.walkoutLength1 + f.walkoutLength2);
            else
                limit = f.GetWalkoutWallAreaAbove();
            break;
        case 1: msg = 3159, limit = f.SumWalkoutSegmentsBelow(); break;
        case 2: msg = 3157, limit = f.GetWalkoutOpenLength(); break;
        default: msg = 3165, limit = f.GetWalkoutPonyArea(); break;
    }
    if (v > limit) {
        ShowMessage(Text(msg));
        edits[which]->SetFocus();
        if (which == 2) OnValueChanged();
        return;
    }
    OnValueChanged();
}

void CFoundationPage7::OnSegmentKillFocus(int k) {
    if (!m_pFnd) return;
    // The edits come in pairs, start then end, with walls 0 and 1 along walkoutLength1 and 2 and 3
    // along walkoutLength2. For k = 5 the wall is 2, its start is edit 4 and its end edit 5.
    const int wall = k / 2;
    const float F = wall < 2 ? m_pFnd->walkoutLength1 : m_pFnd->walkoutLength2;
    const float s = m_segEdit[2 * wall].GetValue(), e = m_segEdit[2 * wall + 1].GetValue();
    if (!m_guard) {
        unsigned msg = 0;
        if (k % 2 == 0)
            msg = s > F ? (wall < 2 ? 3151 : 3153) : s > e ? 3155 : 0;
        else
            msg = e > F ? (wall < 2 ? 3152 : 3154) : e < s ? 3156 : 0;
        if (msg) {
            // The message and SetFocus can make an edit lose focus again. That nested call finds
            // the guard set and skips the checks, so no second message appears.
            m_guard = true;
            ShowMessage(Text(msg));
            m_segEdit[k].SetFocus();
        }
    }
    m_guard = false;
    OnValueChanged();
}

void CFoundationPage7::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::BN_CLICKED && (id == IDC_AREAS || id == IDC_SEGMENTS)) return OnModeClicked();
    if (code == dv::EN_KILLFOCUS) {
        if (id == IDC_ABOVE) return OnAmountKillFocus(0);
        if (id == IDC_BELOW) return OnAmountKillFocus(1);
        if (id == IDC_OPEN) return OnAmountKillFocus(2);
        if (id == IDC_PONY) return OnAmountKillFocus(3);
        // The eight segment edits need consecutive ids, as the distance from IDC_SEG1 is the index
        // k.
        if (id >= IDC_SEG1 && id < IDC_SEG1 + 8) return OnSegmentKillFocus(static_cast<int>(id - IDC_SEG1));
    }
    app::CEditorPage::OnChildNotify(child, code);
}
