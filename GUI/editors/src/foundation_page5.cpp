/*
 * Edits the dimensions, end shape, pony wall and exposure option of a walkout foundation, and
 * keeps the record, the controls and the sheet's other pages in step. LoadFromRecord copies the
 * record into members. After a user edit, OnChildNotify picks a handler, and most handlers end in
 * OnFieldChanged, which reads the controls into members, writes these to the record and recomputes
 * the areas from it. m_quiet mutes the handlers while code sets controls, and m_initialised tells
 * whether the controls or the members hold the current state. The sheet's flags, shared with the
 * other pages, decide which pages ArrangePages adds or drops.
 */
#include "rt/std_common.h"

#include <algorithm>

#include <cmath>

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/foundation_pages.h"

using namespace editors;

namespace {
// The dimension edits with their two labels.
struct Dim {
    unsigned edit, label, unit;
};
// UpdateShapeControls shows or hides each row as a whole. An edit without a case in its switch
// falls to the default and stays hidden, so a new row needs a case there too.
constexpr Dim kDims[] = {{1064, 1473, 1199}, {1065, 1474, 1200}, {1067, 1424, 1203}, {1073, 1427, 1208},
                         {1060, 1471, 1195}, {1061, 1472, 1197}, {1062, 1423, 1201}, {1063, 1425, 1196},
                         {1072, 1426, 1207}};
}  // namespace

CFoundationPage5::CFoundationPage5(CFoundationData* record, void* upgrade)
    : CFoundationFirstPage(IDD, record, upgrade) {}

void CFoundationPage5::DoDataExchange(dv::CDataExchange* dx) {
    // The four depth edits are reached by counting up from IDC_D1, so their ids must stay
    // consecutive.
    for (unsigned k = 0; k < 4; ++k) dv::DDX_Control(dx, IDC_D1 + k, m_depthEdit[k]);
    dv::DDX_Control(dx, IDC_LENGTH, m_lengthEdit);
    dv::DDX_Control(dx, IDC_WIDTH, m_widthEdit);
    dv::DDX_Control(dx, IDC_FULL, m_fullEdit);
    dv::DDX_Control(dx, IDC_HEIGHT, m_heightEdit);
    dv::DDX_Control(dx, IDC_PONYHEIGHT, m_ponyEdit);
    dv::DDX_Control(dx, IDC_LEVELLEN, m_levelEdit);
    // When a size fails to convert, the exchange stops here and m_pony, m_shape and m_option keep
    // their former values.
    if (!ExchangeSizes(dx, {{m_depthEdit[0], m_depth[0]},
                       {m_depthEdit[1], m_depth[1]},
                       {m_depthEdit[2], m_depth[2]},
                       {m_depthEdit[3], m_depth[3]},
                       {m_lengthEdit, m_length},
                       {m_widthEdit, m_width},
                       {m_fullEdit, m_full},
                       {m_heightEdit, m_height},
                       {m_ponyEdit, m_ponyHeight},
                       {m_levelEdit, m_levelLength}}))
        return;
    dv::DDX_Check(dx, IDC_PONY, m_pony);
    // The radio values are positions in the group: m_shape 0 is the level end and 1 the sloped
    // one.
    dv::DDX_Radio(dx, IDC_LEVEL, m_shape);
    dv::DDX_Radio(dx, IDC_OPT0, m_option);
}

void CFoundationPage5::LoadFromRecord() {
    if (!m_pFnd) return;
    CFoundationData& f = *m_pFnd;
    // Filling the controls can raise change notifications; while this scope lives OnChildNotify
    // passes them on without storing a half-loaded page back into the record.
    QuietScope quiet(m_quiet);
    const int units = Units();
    LabelSizes({1195u, 1196u, 1197u, 1199u, 1200u, 1201u, 1202u, 1203u, 1207u, 1208u});
    LoadName();
    m_openingArea = f.openingArea;
    m_depth[0] = f.walkoutHeight1, m_depth[1] = f.walkoutHeight2, m_depth[2] = f.walkoutHeight3,
    m_depth[3] = f.walkoutHeight4;
    m_length = f.walkoutLength1, m_width = f.walkoutLength2, m_full = f.walkoutLength3;
    m_height = f.totalWallHeight;
    // Flags are reduced to 0 or 1 because they serve as check and radio values, and m_pony and
    // m_shape also index the picture table.
    m_pony = f.hasPonyWall != 0 ? 1 : 0;
    m_levelLength = f.walkoutLength4;
    m_ponyHeight = f.walkoutPonyHeight;
    m_shape = f.walkoutOption != 0 ? 1 : 0;
    m_option = f.exposureSpecified != 0 ? 1 : 0;
    m_lengthWarning = m_widthWarning = false;
    for (app::CNumericEdit* e : {&m_openingEdit, &m_heightEdit, &m_fullEdit, &m_widthEdit, &m_lengthEdit,
                                 &m_depthEdit[3], &m_depthEdit[2], &m_depthEdit[1], &m_depthEdit[0], &m_levelEdit,
                                 &m_ponyEdit, &m_areaEdit[0], &m_areaEdit[1], &m_areaEdit[2], &m_areaEdit[3]})
        e->SetDecimals(2);
    LoadSizeLists(f, units);
    m_dataType.RemoveItem("2");
    // The page fills the ventilation list but never stores it: not shown.
    Show(IDC_CRAWL, false);

    for (app::CNumericEdit* e : {&m_depthEdit[0], &m_depthEdit[1], &m_depthEdit[2], &m_depthEdit[3], &m_ponyEdit})
        e->SetRangeConverted(0.09f, 50, 0.09f, 2.5f, 3, units);
    for (app::CNumericEdit* e : {&m_lengthEdit, &m_widthEdit, &m_fullEdit, &m_levelEdit})
        e->SetRangeConvertedInt(0, 100, 1, 30, 3, units);
    m_heightEdit.SetRangeConvertedInt(0, 50, 0, 10, 3, units);

    // The flag updates come before ArrangePages, which reads the sheet's flags to choose the
    // pages.
    UpdateShapeControls();
    UpdateDataTypeFlag();
    UpdateSeveralFoundationsFlag();
    ArrangePages();
    UpdateAreas();
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    const bool murb = doc && doc->IsMURB();
    Show(1567, !murb);
    Show(IDC_ROOM, !murb);
}

void CFoundationPage5::ShowLoadedRecord() {
    // The exposure option is taken over only until the page is initialised; later calls just
    // rearrange the pages and refill the controls.
    if (!m_initialised && m_pFnd) {
        TakeExposureOption(m_option);
    }
    ArrangePages();
    Refill();
}

void CFoundationPage5::SaveToRecord() {
    if (!m_pFnd) return;
    CFoundationData& f = *m_pFnd;
    SaveSizeLists(f);
    f.walkoutHeight1 = m_depth[0], f.walkoutHeight2 = m_depth[1], f.walkoutHeight3 = m_depth[2],
    f.walkoutHeight4 = m_depth[3];
    f.walkoutLength1 = m_length, f.walkoutLength2 = m_width, f.walkoutLength3 = m_full;
    f.totalWallHeight = m_height;
    f.hasPonyWall = static_cast<std::int16_t>(m_pony);
    f.walkoutPonyHeight = m_ponyHeight;
    f.walkoutLength4 = m_levelLength;
    // Once the page is live the radio button decides the shape, even if m_shape has not caught up.
    // Before that the button may not be set yet, so the loaded member is used.
    if (m_initialised)
        f.walkoutOption = IsDlgButtonChecked(IDC_LEVEL) ? 0 : 1;
    else
        f.walkoutOption = static_cast<std::int16_t>(m_shape);
    f.spaceType = m_room.GetSelectedKey();
    // A negative option means no radio button is selected; the record then keeps its stored
    // choice.
    f.exposureSpecified = m_option < 0 ? f.exposureSpecified : m_option;
}

bool CFoundationPage5::OnShow() {
    UpdateAreas();
    return CFoundationFirstPage::OnShow();
}

bool CFoundationPage5::OnApply() {
    UpdateData(true);
    SaveToRecord();
    // Embedded sheets have no OK: the room of a multi-unit house takes the
    // walkout's size on Apply too.
    if (CHouseDoc* doc = AsHouseDoc(GetDocument()); doc && doc->IsMURB()) CopyDimensionsToRoom();
    SetModified(false);
    return !IsLastPageOfSheet(this);
}

void CFoundationPage5::OnOK() {
    SaveToRecord();
    if (CHouseDoc* doc = AsHouseDoc(GetDocument()); doc && doc->IsMURB()) CopyDimensionsToRoom();
    app::CEditorPage::OnOK();
}

// The common end of most edit handlers. Before initialisation the controls are not read, so their
// unset contents cannot overwrite the loaded members.
void CFoundationPage5::OnFieldChanged() {
    if (m_initialised) {
        UpdateData(true);
        SaveToRecord();
    }
    UpdateSingleFoundationExposure();
    Touch();
    UpdateAreas();
}

void CFoundationPage5::OnDataTypeChanged() {
    // The new data type must be stored first, since the flag and then the page set are worked out
    // after it.
    OnFieldChanged();
    UpdateDataTypeFlag();
    ArrangePages();
}

void CFoundationPage5::ArrangePages() {
    CFoundationSheet* s = Sheet();
    if (!s || !m_pFnd) return;
    // With several foundations set, either the attach page or the exposure page is built afresh,
    // depending on exposureSpecified: 0 gives the first, other values the second. Rebuilding
    // happens only if Drop leaves the pointer null.
    if (s->m_pAttachPage && s->m_severalFoundations) s->Drop(s->m_pAttachPage);
    if (!s->m_pAttachPage && s->m_severalFoundations && m_pFnd->exposureSpecified == 0) {
        s->m_pAttachPage = new CFoundationPage6(m_pFnd);
        s->AddOwnedPage(s->m_pAttachPage);
    }
    if (s->m_pExposurePage && s->m_severalFoundations) s->Drop(s->m_pExposurePage);
    if (!s->m_pExposurePage && s->m_severalFoundations && m_pFnd->exposureSpecified != 0) {
        s->m_pExposurePage = new CFoundationPage7(m_pFnd);
        s->AddOwnedPage(s->m_pExposurePage);
    }
    // Page 2 and page 3 exclude each other: m_coefficients set gives page 2, clear gives page 3.
    // Page 2 survives while the flag stays set, whereas page 3 is dropped and recreated on each
    // call.
    if (s->m_pPage2 && !s->m_coefficients) s->Drop(s->m_pPage2);
    if (!s->m_pPage2 && s->m_coefficients) {
        s->m_pPage2 = new CFoundationPage2(m_pFnd);
        s->AddOwnedPage(s->m_pPage2);
    }
    if (s->m_pPage3) s->Drop(s->m_pPage3);
    if (!s->m_pPage3 && !s->m_coefficients) {
        s->m_pPage3 = new CFoundationPage3(m_pFnd);
        s->AddOwnedPage(s->m_pPage3);
    }
    UpdateShapeControls();
}

void CFoundationPage5::UpdateShapeControls() {
    int pony = m_pony, shape = m_shape;
    // Click handlers may call this before updating m_pony, so a live page asks the buttons
    // themselves.
    if (m_initialised) {
        pony = IsDlgButtonChecked(IDC_PONY) ? 1 : 0;
        shape = IsDlgButtonChecked(IDC_LEVEL) ? 0 : 1;
    }
    // First index is the shape, second the pony wall: a sloped end with a pony wall is
    // pictures[1][1], 488.
    static const unsigned pictures[2][2] = {{419, 489}, {253, 488}};
    m_picture = pictures[shape][pony];
    if (auto* s = Item<dv::CStatic>(IDC_SHAPEPIC)) s->SetPicture(m_picture);
    {
        QuietScope quiet(m_quiet);
        CheckRadioButton(IDC_LEVEL, IDC_SLOPED, shape == 0 ? IDC_LEVEL : IDC_SLOPED);
    }
    // Visible dimension edits by walkout type.
    const bool sloped = shape == 1;
    // For example, a sloped end without a pony wall shows 1061, 1062 and 1063 besides the four
    // constant edits, and hides 1073 and 1072. Hiding does not clear a value: SaveToRecord still
    // writes it.
    auto visible = [&](unsigned e) {
        switch (e) {
            case 1064: case 1065: case 1067: case 1060: return true;
            case 1073: return !sloped;
            case 1061: return sloped;
            case 1062: return sloped && !pony;
            case 1063: return !pony;
            case 1072: return pony != 0;
            default: return false;
        }
    };
    for (const Dim& d : kDims) {
        const bool v = visible(d.edit);
        Show(d.edit, v), Show(d.label, v), Show(d.unit, v);
    }
    CFoundationSheet* s = Sheet();
    const bool several = s && s->m_severalFoundations;
    for (unsigned id : {1596u, 1597u, 1616u, 1617u, 1618u, 1619u, 1620u, 1621u, 1622u, 1237u, 1238u, 1239u, 1240u,
                        1635u, 1636u, 1637u, 1638u})
        Show(id, several);
}

void CFoundationPage5::OnPictureClicked() {
    // A click on the picture flips the shape. The radio buttons must change before
    // UpdateShapeControls runs, as it reads them, and they change quietly so that OnShapeClicked
    // does not run as well.
    const bool level = IsDlgButtonChecked(IDC_LEVEL) != 0;
    {
        QuietScope quiet(m_quiet);
        CheckRadioButton(IDC_LEVEL, IDC_SLOPED, level ? IDC_SLOPED : IDC_LEVEL);
    }
    m_shape = level ? 1 : 0;
    UpdateShapeControls();
    CarryShapeDimensions();
    OnFieldChanged();
}

void CFoundationPage5::OnShapeClicked() {
    m_shape = IsDlgButtonChecked(IDC_LEVEL) ? 0 : 1;
    UpdateShapeControls();
    // Needs m_shape already set to the new shape, and must precede OnFieldChanged so that the
    // carried dimensions are stored too.
    CarryShapeDimensions();
    OnFieldChanged();
}

// The other end shape takes the dimensions it needs and has none of from
// those the walkout has, so that a house that calculated still does: a
// sloped end's depths at its two ends those of the walkout's two ends, a
// level end's length half of what the walkout's length leaves beyond its
// full-depth part (the two together must be shorter than the walkout).
void CFoundationPage5::CarryShapeDimensions() {
    if (!m_initialised) return;
    QuietScope quiet(m_quiet);
    // Picks up typed values first, so that a dimension just entered is not taken for an absent
    // one.
    UpdateData(true);
    if (m_shape == 1) {
        if (m_depth[1] <= 0) m_depth[1] = m_depth[0];
        if (m_depth[2] <= 0) m_depth[2] = m_depth[3];
    } else if (m_levelLength <= 0) {
        // A length of 12 with a full part of 7 gives (12 - 7) / 2 = 2.5. If the full part is as
        // long as the walkout or longer, the result is 0 rather than negative.
        m_levelLength = std::max(m_length - m_full, 0.0f) / 2;
    }
    // Without this the next UpdateData(true), in OnFieldChanged, would read the old edits and lose
    // the carried values.
    UpdateData(false);
}

void CFoundationPage5::OnPonyWallClicked() {
    UpdateShapeControls();
    m_pony = IsDlgButtonChecked(IDC_PONY) ? 1 : 0;
    if (!m_pFnd) return;
    m_pFnd->hasPonyWall = static_cast<std::int16_t>(m_pony);
    // The record changed: the house must be saved again.
    Touch();
}

// Compares the values now in the edits, not the members. With a pony wall, depth 1.5 plus pony
// height 1 against a wall height of 2.5 already gives the message, since equality counts. It only
// informs: the values are stored all the same.
void CFoundationPage5::OnHeightSetFocus() {
    const float d1 = m_depthEdit[0].GetValue(), d4 = m_depthEdit[3].GetValue(), p = m_ponyEdit.GetValue(),
                H = m_heightEdit.GetValue();
    if (IsDlgButtonChecked(IDC_PONY)) {
        if (d1 + p >= H) ShowMessage(Text(3009));
    } else if (H <= d1 || H <= d4) {
        ShowMessage(Text(3010));
    }
    OnFieldChanged();
}

void CFoundationPage5::OnDepth1KillFocus() {
    const float d1 = m_depthEdit[0].GetValue(), p = m_ponyEdit.GetValue(), H = m_heightEdit.GetValue();
    if (IsDlgButtonChecked(IDC_PONY)) {
        if (d1 + p >= H) ShowMessage(Text(3009));
    } else if (d1 >= H) {
        ShowMessage(Text(3011));
    }
    OnFieldChanged();
}

void CFoundationPage5::OnDepth4KillFocus() {
    if (!IsDlgButtonChecked(IDC_PONY) && m_depthEdit[3].GetValue() >= m_heightEdit.GetValue()) ShowMessage(Text(3012));
    OnFieldChanged();
}

void CFoundationPage5::OnPonyHeightKillFocus() {
    if (IsDlgButtonChecked(IDC_PONY) && m_depthEdit[0].GetValue() + m_ponyEdit.GetValue() >= m_heightEdit.GetValue())
        ShowMessage(Text(3009));
    OnFieldChanged();
}

void CFoundationPage5::CheckSlopeLengths() {
    UpdateData(true);
    const bool sloped = IsDlgButtonChecked(IDC_LEVEL) == 0;
    // Equality passes: for a level end, 7.5 + 2.5 against a length of 10 gives no message, 8 + 2.5
    // does.
    if (sloped && m_full > m_length) ShowMessage(Text(3167));
    if (!sloped && m_full + m_levelLength > m_length) ShowMessage(Text(3168));
    OnFieldChanged();
}

// Compares one stored exposed length with the new side length. If 5 was stored and the side is now
// 4, the record switches to exposure by parts and both numbers are shown. The guard is shared by
// reference among the calls for one side, so only the first segment that is too long is reported.
void CFoundationPage5::CheckExposedSegment(float stored, float now, bool& guard, unsigned message) {
    if (!guard && m_pFnd && stored > now) {
        m_pFnd->walkoutExposureByParts = 1;
        if (CFoundationSheet* s = Sheet()) s->m_severalFoundations = true;
        // Set before the message appears, so that a focus change caused by the message box finds
        // the guard up and does not warn again.
        guard = true;
        ShowMessage(FillNumbers(Text(message), {stored, now}));
    }
    UpdateAreas();
}

void CFoundationPage5::OnLengthKillFocus() {
    OnFieldChanged();
    CheckSlopeLengths();
    // Skipped while a width warning is in progress, and only relevant when the exposure is
    // specified. OnWidthKillFocus mirrors this with the other flag.
    if (!m_widthWarning && m_option != 0 && m_pFnd) {
        const float now = m_lengthEdit.GetValue();
        const CFoundationData& f = *m_pFnd;
        CheckExposedSegment(f.walkoutExposedLength1, now, m_lengthWarning, 3161);
        CheckExposedSegment(f.walkoutExposedLength2, now, m_lengthWarning, 3162);
        CheckExposedSegment(f.walkoutExposedLength3, now, m_lengthWarning, 3161);
        CheckExposedSegment(f.walkoutExposedLength4, now, m_lengthWarning, 3162);
    }
    // Lowered again so that the next edit of the length can warn anew.
    m_lengthWarning = false;
}

void CFoundationPage5::OnWidthKillFocus() {
    OnFieldChanged();
    if (!m_lengthWarning && m_option != 0 && m_pFnd) {
        const float now = m_widthEdit.GetValue();
        const CFoundationData& f = *m_pFnd;
        CheckExposedSegment(f.walkoutExposedLength5, now, m_widthWarning, 3163);
        CheckExposedSegment(f.walkoutExposedLength6, now, m_widthWarning, 3164);
        CheckExposedSegment(f.walkoutExposedLength7, now, m_widthWarning, 3163);
        CheckExposedSegment(f.walkoutExposedLength8, now, m_widthWarning, 3164);
    }
    m_widthWarning = false;
}

void CFoundationPage5::UpdateSingleFoundationExposure() {
    // The record computes the areas below from its own dimensions, so it must hold the current
    // ones first.
    SaveToRecord();
    CFoundationSheet* s = Sheet();
    // With several foundations the exposed values are left as they are; otherwise, or without a
    // sheet, the whole walkout counts as exposed.
    if (!m_pFnd || (s && s->m_severalFoundations)) return;
    CFoundationData& f = *m_pFnd;
    const float pony = f.GetWalkoutPonyArea();
    // The pony wall has its own field, so it is taken out here: 30 above grade with a pony part of
    // 6 stores 24 and 6.
    f.exposedAboveGradeArea = f.GetWalkoutWallAreaAbove() - pony;
    f.exposedWalkoutPart = f.GetWalkoutOpenLength();
    f.exposedBelowGradeArea = f.SumWalkoutSegmentsBelow();
    f.exposedPonyArea = pony;
}

void CFoundationPage5::UpdateAreas() {
    if (!m_pFnd) return;
    SaveToRecord();
    FoundationWallAreas out;
    m_pFnd->GetNetWallAreas(out);
    // The open part is a length and becomes an area through the wall height: 20 + 5 + 2 * 2.5
    // gives 30. If all segments sum to 40, m_area[2] gets the remaining 10.
    m_area[0] = RoundTo(out.aboveGrade + out.pony + out.openPart * m_height, 2);
    m_area[1] = RoundTo(out.belowGrade, 2);
    m_area[2] = RoundTo(m_pFnd->SumWalkoutSegments() - m_area[0], 2);
    m_area[3] = RoundTo(m_pFnd->SumWalkoutSegmentsBelow() - m_area[1], 2);
    Refill();
}

void CFoundationPage5::OnExposedPerimeterOptionClicked() {
    // OnFieldChanged overwrites m_option from the radio buttons, so the old choice is kept to
    // recognise a click that changes nothing.
    const int before = m_option;
    OnFieldChanged();
    if (m_option == before || !m_pFnd) return;
    ChangeExposedPerimeterOption(before, m_option);
    // The record has the last word: the radio value follows what ChangeExposedPerimeterOption left
    // there.
    m_option = m_pFnd->exposureSpecified != 0 ? 1 : 0;
    Refill();
    ArrangePages();
}

void CFoundationPage5::OnChildNotify(dv::CWnd* child, unsigned code) {
    // Notifications raised by code or before initialisation go only to the base class. Those
    // handled below return without reaching it.
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        if (id == IDC_DATATYPE) return OnDataTypeChanged();
        if (id == IDC_OPENING || id == IDC_CRAWL) return OnFieldChanged();
    }
    if (code == dv::EN_SETFOCUS && id == IDC_HEIGHT) return OnHeightSetFocus();
    if (code == dv::EN_KILLFOCUS) {
        switch (id) {
            case IDC_OPENAREA:
            case IDC_D2:
            case IDC_D3: return OnFieldChanged();
            case IDC_D1: return OnDepth1KillFocus();
            case IDC_D4: return OnDepth4KillFocus();
            case IDC_PONYHEIGHT: return OnPonyHeightKillFocus();
            case IDC_LENGTH: return OnLengthKillFocus();
            case IDC_WIDTH: return OnWidthKillFocus();
            case IDC_FULL:
            case IDC_LEVELLEN: return CheckSlopeLengths();
            case IDC_NAME: return OnNameKillFocus();
            default: break;
        }
    }
    if (code == dv::BN_CLICKED) {
        if (id == IDC_PICTURE) return OnPictureClicked();
        if (id == IDC_LEVEL || id == IDC_SLOPED) return OnShapeClicked();
        if (id == IDC_PONY) return OnPonyWallClicked();
        if (id == IDC_OPT0 || id == IDC_OPT1) return OnExposedPerimeterOptionClicked();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
