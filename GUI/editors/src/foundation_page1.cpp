/*
 * Runs the first foundation page, where the sizes, pony wall, floor mode and exposed perimeter of
 * a record are edited. Values travel from the record to members and on to the controls, and return
 * through UpdateData and SaveToRecord after a field change. Notifications enter through
 * OnChildNotify, which picks a handler; size changes end in OnFieldChanged, some after a perimeter
 * check. The record must be up to date before areas, visibility and the set of pages are worked
 * out, since these read it. The sheet's flags decide which other pages stand beside this one.
 */
#include "rt/std_common.h"

#include <cmath>

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/foundation_pages.h"
#include "model/house_object.h"

using namespace editors;

namespace {
constexpr unsigned kLength = 2809, kArea = 2810;
}  // namespace

CFoundationPage1::CFoundationPage1(CFoundationData* record, void* upgrade)
    : CFoundationFirstPage(IDD, record, upgrade) {}

void CFoundationPage1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_HEIGHT, m_heightEdit);
    dv::DDX_Control(dx, IDC_DEPTH, m_depthEdit);
    dv::DDX_Control(dx, IDC_LENGTH, m_lengthEdit);
    dv::DDX_Control(dx, IDC_WIDTH, m_widthEdit);
    dv::DDX_Control(dx, IDC_EXTRA, m_extraEdit);
    dv::DDX_Control(dx, IDC_PONYHEIGHT, m_ponyEdit);
    dv::DDX_Control(dx, IDC_EXPOSED, m_exposedEdit);
    if (!ExchangeSizes(dx, {{m_heightEdit, m_height},
                       {m_depthEdit, m_depth},
                       {m_lengthEdit, m_length},
                       {m_widthEdit, m_width},
                       {m_extraEdit, m_extra},
                       {m_ponyEdit, m_ponyHeight},
                       {m_exposedEdit, m_exposed}}))
        return;
    dv::DDX_Check(dx, IDC_PONY, m_pony);
    dv::DDX_Radio(dx, IDC_RECT, m_floorMode);
    dv::DDX_Radio(dx, IDC_OPT0, m_option);
}

void CFoundationPage1::LoadFromRecord() {
    if (!m_pFnd) return;
    CFoundationData& f = *m_pFnd;
    // While quiet, OnChildNotify passes messages on to the base page, so filling the controls does
    // not run the change handlers.
    QuietScope quiet(m_quiet);
    const int units = Units();
    LabelSizes({1195u, 1196u, 1197u, 1199u, 1200u, 1201u, 1202u});
    LoadName();

    m_openingArea = f.openingArea;
    m_extra = f.fndLength1;
    m_height = f.totalWallHeight;
    m_length = f.floorLength;
    m_width = f.floorWidth;
    m_floorMode = f.floorByPerimeter != 0 ? 1 : 0;
    if (f.foundationKind == CFoundationData::kCrawlSpace) {
        m_depth = 0, m_pony = 0, m_ponyHeight = 0;
    } else {
        m_depth = f.depthBelowGrade, m_pony = f.hasPonyWall != 0 ? 1 : 0, m_ponyHeight = f.ponyWallHeight;
    }
    m_exposed = f.exposureSpecified != 0 ? f.exposedPerimeter : 0.0f;
    m_option = f.exposureSpecified != 0 ? 1 : 0;

    for (app::CNumericEdit* e : {&m_openingEdit, &m_heightEdit, &m_depthEdit, &m_lengthEdit, &m_widthEdit, &m_extraEdit,
                                 &m_ponyEdit, &m_exposedEdit, &m_areaEdit[0], &m_areaEdit[1], &m_areaEdit[2],
                                 &m_areaEdit[3]})
        e->SetDecimals(2);

    LoadSizeLists(f, units);

    const int conv = units;
    m_heightEdit.SetRangeConverted(0.01f, 50, 0.01f, 10, 3, conv);
    m_depthEdit.SetRangeConverted(0, 50, 0, 10, 3, conv);
    m_lengthEdit.SetRangeConverted(0, 100, 1, 30, 3, conv);
    m_extraEdit.SetRangeConverted(0, 100, 1, 30, 3, conv);
    m_ponyEdit.SetRangeConverted(0, 50, 0, 10, 3, conv);
    m_exposedEdit.SetRangeConverted(0, 500, 1, 50, 3, conv);

    // UpdateAreas saves the members and list selections back into the record before it asks for
    // the areas, so it must follow the loading above; run earlier, it would overwrite the record
    // with stale values.
    UpdateAreas();
    m_warned = false;
    UpdateFloorUnits();
    UpdateVisibility();
    UpdateDataTypeFlag();
    UpdateSeveralFoundationsFlag();
    ArrangePages();
}

void CFoundationPage1::ShowLoadedRecord() {
    if (!m_initialised && m_pFnd) {
        TakeExposureOption(m_option);
        UpdateVisibility();
    }
    ArrangePages();
    Refill();
}

void CFoundationPage1::SaveToRecord() {
    if (!m_pFnd) return;
    CFoundationData& f = *m_pFnd;
    SaveSizeLists(f);
    f.crawlSpaceKind = m_crawl.GetSelectedKey();
    f.depthBelowGrade = m_depth;
    f.fndLength1 = m_extra;
    f.floorLength = m_length;
    f.floorWidth = m_width;
    f.floorByPerimeter = static_cast<std::int16_t>(m_floorMode);
    f.totalWallHeight = m_height;
    // Crawl spaces and slabs have no pony wall or room here: whatever the page holds, their record
    // gets zeros.
    if (f.foundationKind == CFoundationData::kCrawlSpace || f.foundationKind == CFoundationData::kSlab) {
        f.hasPonyWall = 0;
        f.ponyWallHeight = 0;
        f.spaceType = 0;
    } else {
        f.hasPonyWall = static_cast<std::int16_t>(m_pony);
        f.ponyWallHeight = m_ponyHeight;
        f.spaceType = m_room.GetSelectedKey();
    }
    f.exposureSpecified = m_option;
    f.exposedPerimeter = m_exposed;
}

bool CFoundationPage1::OnShow() {
    UpdateAreas();
    return CFoundationFirstPage::OnShow();
}

bool CFoundationPage1::OnApply() {
    // Apply runs what OK runs (the room of a multi-unit house included),
    // then checks the exposed perimeter; a page without a change leaves
    // the document unmarked.
    const bool changed = IsModified();
    OnOK();
    UpdateData(true);
    SaveToRecord();
    // The check can end in OnFieldChanged, which calls Touch. So it is skipped for an unchanged
    // page, and the modified flag is cleared after it.
    if (changed) CheckExposedPerimeter();
    SetModified(false);
    return !IsLastPageOfSheet(this);
}

void CFoundationPage1::OnOK() {
    SaveToRecord();
    if (CHouseDoc* doc = AsHouseDoc(GetDocument()); doc && doc->IsMURB()) CopyDimensionsToRoom();
    app::CEditorPage::OnOK();
}

// Until the page is initialised the members are left as they are. After that the controls are
// read, the exposed perimeter is derived from them and the record is written.
void CFoundationPage1::OnFieldChanged() {
    if (m_initialised) {
        UpdateData(true);
        m_exposed = GetExposedPerimeter();
        SaveToRecord();
    }
    Touch();
    UpdateAreas();
}

// Uses the live edits when their windows exist, so a value typed but not yet exchanged counts. A
// rectangle of 10 by 8 gives 2 * (10 + 8) = 36; in the other mode the length field already holds
// the perimeter and the width is ignored.
float CFoundationPage1::GetFloorPerimeter() {
    const float l = m_lengthEdit.IsWindow() ? m_lengthEdit.GetValue() : m_length;
    const float w = m_widthEdit.IsWindow() ? m_widthEdit.GetValue() : m_width;
    const bool rect = m_initialised ? IsDlgButtonChecked(IDC_RECT) != 0 : m_floorMode == 0;
    return rect ? 2 * (l + w) : l;
}

// With one foundation the whole floor perimeter counts as exposed; the separate entry is read when
// the sheet has several.
float CFoundationPage1::GetExposedPerimeter() {
    CFoundationSheet* s = Sheet();
    if (s && s->m_severalFoundations) return m_exposedEdit.GetValue();
    return GetFloorPerimeter();
}

void CFoundationPage1::UpdateAreas() {
    if (!m_pFnd) return;
    // GetNetWallAreas works on the record, so the members have to be stored there first.
    SaveToRecord();
    FoundationWallAreas out;
    m_pFnd->GetNetWallAreas(out);
    const float a = out.aboveGrade, b = out.belowGrade, c = out.pony;
    const float P = m_floorMode == 0 ? 2 * (m_length + m_width) : m_length;
    const float H = m_height, D = m_depth;
    // The first two are net areas, the last two what remains of the gross wall. With P = 36, H =
    // 2.5, D = 1.5, a = 30, b = 50 and c = 0 they are 30, 50, 36 * 1 - 30 = 6 and 36 * 1.5 - 50 =
    // 4.
    m_area[0] = RoundTo(a + c, 2);
    m_area[1] = RoundTo(b, 2);
    m_area[2] = RoundTo(P * (H - D) - a - c, 2);
    m_area[3] = RoundTo(P * D - b, 2);
    Refill();
}

// The second size field serves as width in rectangle mode and as area otherwise, so its label and
// range must change together; the area may reach 9999 where the width stops at 100.
void CFoundationPage1::UpdateFloorUnits() {
    const bool rect = m_initialised ? IsDlgButtonChecked(IDC_RECT) != 0 : m_floorMode == 0;
    const int conv = Units();
    if (dv::CWnd* w = GetDlgItem(1365)) w->SetWindowText(Text(rect ? 2401 : 2408));
    if (dv::CWnd* w = GetDlgItem(1366)) w->SetWindowText(Text(rect ? 2412 : 2425));
    if (rect) {
        Label(1200, kLength);
        m_widthEdit.SetRangeConverted(0, 100, 1, 30, 3, conv);
    } else {
        Label(1200, kArea);
        m_widthEdit.SetRangeConverted(0, 9999, 0, 9999, 4, conv);
    }
}

// Works from the record and the sheet, not from the page's members, so callers must store a
// changed pony wall or exposure option before they call it.
void CFoundationPage1::UpdateVisibility() {
    if (!m_pFnd) return;
    const int k = m_pFnd->foundationKind;
    const bool basement = k == CFoundationData::kBasement, crawl = k == CFoundationData::kCrawlSpace;
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    const bool murb = doc && doc->IsMURB();
    for (unsigned id : {1378u, 1358u, 1195u, 1061u}) Show(id, basement || crawl);
    for (unsigned id : {1360u, 1083u}) Show(id, crawl);
    for (unsigned id : {1398u, 1365u, 1366u, 1196u, 1200u, 1068u, 1063u}) Show(id, true);
    for (unsigned id : {1359u, 1361u, 1362u, 1364u, 1197u, 1198u, 1201u, 1081u, 1082u, 1091u, 1008u, 1092u})
        Show(id, basement);
    for (unsigned id : {1363u, 1199u, 1062u}) Show(id, false);
    for (unsigned id : {1567u, 1084u}) Show(id, basement && !murb);
    const bool pony = m_pFnd->hasPonyWall != 0;
    for (unsigned id : {1364u, 1201u, 1092u}) Enable(id, pony);
    CFoundationSheet* s = Sheet();
    const bool several = s && s->m_severalFoundations;
    for (unsigned id : {1616u, 1596u, 1597u}) Show(id, several);
    for (unsigned id : {1613u, 1202u}) Show(id, several && m_pFnd->exposureSpecified != 0);
    for (unsigned id : {1617u, 1618u, 1619u, 1620u, 1621u, 1622u, 1237u, 1238u, 1239u, 1240u, 1635u, 1636u, 1637u,
                        1638u})
        Show(id, several && k != CFoundationData::kSlab);
}

// Drops and creates pages to match the sheet's flags. Page 2 goes with coefficients and page 3
// with the other data type. An existing page 2 or 3 is dropped and added anew even if its kind
// stays, which keeps it behind a newly added attach page. A page is created where its pointer is
// null after the drop, and is handed to the sheet through AddOwnedPage.
void CFoundationPage1::ArrangePages() {
    CFoundationSheet* s = Sheet();
    if (!s || !m_pFnd) return;
    if (s->m_pAttachPage && s->m_severalFoundations) s->Drop(s->m_pAttachPage);
    if (!s->m_pAttachPage && s->m_severalFoundations && m_pFnd->exposureSpecified == 0) {
        s->m_pAttachPage = new CFoundationPage6(m_pFnd);
        s->AddOwnedPage(s->m_pAttachPage);
    }
    if (s->m_pPage3) s->Drop(s->m_pPage3);
    if (!s->m_pPage3 && !s->m_coefficients) {
        s->m_pPage3 = new CFoundationPage3(m_pFnd);
        s->AddOwnedPage(s->m_pPage3);
    }
    if (s->m_pPage2) s->Drop(s->m_pPage2);
    if (!s->m_pPage2 && s->m_coefficients) {
        s->m_pPage2 = new CFoundationPage2(m_pFnd);
        s->AddOwnedPage(s->m_pPage2);
    }
    UpdateVisibility();
}

// Compares the entered perimeter with the floor's. A value that is too large brings a message and
// puts the focus back without calling OnFieldChanged; the next call then accepts whatever stands
// there, because m_warned is set. With one foundation or no specified exposure there is nothing to
// compare, and the change is taken at once.
void CFoundationPage1::CheckExposedPerimeter() {
    CFoundationSheet* s = Sheet();
    if (!s || !s->m_severalFoundations || m_option == 0 || (m_initialised && IsDlgButtonChecked(IDC_OPT0))) {
        OnFieldChanged();
        return;
    }
    const float P = GetFloorPerimeter(), E = m_exposedEdit.GetValue();
    if (m_warned) {
        m_warned = false;
        OnFieldChanged();
        return;
    }
    m_warned = true;
    // The 0.01 allows for rounding in the fields: with a floor perimeter of 36, an entry of 36.005
    // passes and 40 brings the warning.
    if (P + 0.01f >= E) {
        m_warned = false;
        OnFieldChanged();
        return;
    }
    ShowMessage(FillNumbers(Text(3150), {P}));
    m_exposedEdit.SetFocus();
}

void CFoundationPage1::OnFloorModeChanged() {
    OnFieldChanged();
    UpdateFloorUnits();
    CheckExposedPerimeter();
    // The check may have stopped at its warning without storing anything, so the fields are taken
    // once more, now under the new label and range.
    OnFieldChanged();
}

void CFoundationPage1::OnPonyWallClicked() {
    if (!m_pFnd) return;
    m_pony = IsDlgButtonChecked(IDC_PONY) ? 1 : 0;
    // UpdateVisibility enables the pony wall fields by the record, so the flag is written here at
    // once.
    m_pFnd->hasPonyWall = static_cast<std::int16_t>(m_pony);
    if (!m_pony) {
        m_ponyHeight = 0;
        QuietScope quiet(m_quiet);
        m_ponyEdit.SetValue(0);
    }
    // The record changed: the house must be saved again.
    Touch();
    UpdateVisibility();
}

void CFoundationPage1::OnHeightKillFocus() {
    const float h = m_heightEdit.GetValue(), d = m_depthEdit.GetValue(), p = m_ponyEdit.GetValue();
    if (IsDlgButtonChecked(IDC_PONY)) {
        if (h <= d + p) ShowMessage(Text(3007));
    } else if (m_pFnd && m_pFnd->foundationKind != CFoundationData::kCrawlSpace && h <= d) {
        ShowMessage(Text(3008));
    }
    OnFieldChanged();
}

void CFoundationPage1::OnDepthKillFocus() {
    const float h = m_heightEdit.GetValue(), d = m_depthEdit.GetValue(), p = m_ponyEdit.GetValue();
    if (IsDlgButtonChecked(IDC_PONY)) {
        if (h <= d + p) ShowMessage(Text(3007));
    } else if (h <= d) {
        ShowMessage(Text(3008));
    }
    OnFieldChanged();
}

void CFoundationPage1::OnPonyHeightKillFocus() {
    const float h = m_heightEdit.GetValue(), d = m_depthEdit.GetValue(), p = m_ponyEdit.GetValue();
    if (d + p >= h) ShowMessage(Text(3007));
    OnFieldChanged();
}

void CFoundationPage1::OnExposedPerimeterOptionClicked() {
    // Kept before OnFieldChanged, whose UpdateData overwrites m_option with the button just
    // clicked.
    const int before = m_option;
    OnFieldChanged();
    if (m_option != before && m_pFnd) {
        ChangeExposedPerimeterOption(before, m_option);
        // Read back from the record, so the buttons show the option it ended up with.
        m_option = m_pFnd->exposureSpecified != 0 ? 1 : 0;
        Refill();
        UpdateVisibility();
        ArrangePages();
    }
}

void CFoundationPage1::OnDataTypeChanged() {
    OnFieldChanged();
    UpdateDataTypeFlag();
    // Comes last, because the choice between page 2 and page 3 reads the sheet's flag.
    ArrangePages();
}

void CFoundationPage1::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        if (id == IDC_DATATYPE) return OnDataTypeChanged();
        if (id == IDC_OPENING || id == IDC_CRAWL || id == IDC_ROOM) return OnFieldChanged();
    }
    // Sizes are taken when a field loses the focus, not at each keystroke, so a half-typed number
    // does not bring up a message.
    if (code == dv::EN_KILLFOCUS) {
        switch (id) {
            case IDC_OPENAREA:
            case IDC_EXTRA: return OnFieldChanged();
            // These fields decide how floor and exposed perimeter compare, so they go through the
            // check, which calls OnFieldChanged itself once the value is accepted.
            case IDC_LENGTH:
            case IDC_WIDTH:
            case IDC_EXPOSED: return CheckExposedPerimeter();
            case IDC_HEIGHT: return OnHeightKillFocus();
            case IDC_DEPTH: return OnDepthKillFocus();
            case IDC_PONYHEIGHT: return OnPonyHeightKillFocus();
            case IDC_NAME: return OnNameKillFocus();
            default: break;
        }
    }
    if (code == dv::BN_CLICKED) {
        if (id == IDC_RECT || id == IDC_PERIM) return OnFloorModeChanged();
        if (id == IDC_PONY) return OnPonyWallClicked();
        if (id == IDC_OPT0 || id == IDC_OPT1) return OnExposedPerimeterOptionClicked();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
