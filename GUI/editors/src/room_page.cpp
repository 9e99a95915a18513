// The main page of rooms, garages and basement rooms, and their sheets.
#include "rt/std_common.h"

#include <cmath>

#include "controls/services.h"
#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/room_pages.h"
#include "model/foundation_data.h"
#include "model/house_object.h"
#include "model/room_data.h"
#include "model/vent_data.h"

using namespace editors;

// Fields of the room record as this page names them: garageKind m_spare,
// length m_lengthOrPerimeter, width m_widthOrArea, garageLengthPart
// m_lengthA, garageWidthPart m_lengthB, wallLinkId m_exportValue,
// garageLevelValue m_valueC, floorAreaEntry m_areaMode.

const CRoomPage::Ids CRoomPage::kRoomIds = {
    IDC_NAME, IDC_LEVEL, IDC_TYPE, IDC_FOUNDATION, IDC_FOUNDATION_LABEL, IDC_HEIGHT, IDC_LENGTH, IDC_WIDTH,
    IDC_AREA_NO, IDC_AREA_YES, IDC_WIDTH_LABEL, IDC_LENGTH_LABEL, IDC_WIDTH_UNIT, IDC_FLOOR_AREA, IDC_PERIMETER,
    IDC_VOLUME, {1012, 1015, 1018, 1021, 1024, 1027}, {1013, 1016, 1019, 1022, 1025, 1028},
    {1014, 1017, 1020, 1023, 1026}, 7188, 7189, 7190, 7191};

namespace {
// Shown for garages and hidden for the other kinds when the record is loaded. The list applies to
// the dialog that uses IDC_NAME; a page with other ids does not touch these controls.
constexpr unsigned kGarageOnly[] = {CRoomPage::IDC_GARAGE_KIND, CRoomPage::IDC_GARAGE_PICTURE,
                                    CRoomPage::IDC_GARAGE_LEVEL, CRoomPage::IDC_GARAGE_WIDTH,
                                    CRoomPage::IDC_GARAGE_LENGTH, 1536, 1537, 1538, 1539, 1197, 1198, 1199};
// Captions and fields that make sense for a dwelling unit alone. UpdateLabels shows them when the
// house is multi-unit and the page is for a room, and hides them otherwise.
constexpr unsigned kUnitOnly[] = {1743, 1744, 1745, 1769, 1770, 1742, 1746, 1747, 1098, 1099, 1100, 1101, 1488,
                                  1748, 1749, 1750, 1772};
constexpr unsigned kUnitAreas[] = {1835, 1836, 1837, 1838, 1839, 1242, 1220};

// Finds a foundation by its object id and skips deleted objects, which stay in the list. Id 0
// stands for no foundation. The result is null for a missing document, for id 0 and for an id that
// no longer matches, so callers must test it.
CFoundationData* liveFoundation(CHouseDoc* doc, int id) {
    if (!doc || id == 0) return nullptr;
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (!ob->IsDeleted() && ob->m_type == kTypeFoundation && ob->m_id == id) return ob->GetDataAs<CFoundationData>();
    }
    return nullptr;
}
}  // namespace

// Rounds to two decimals by adding a half before the truncating cast: 2.346 becomes 234.6, then
// 235.1, then 235, and comes back as 2.35. This works for zero and positive values, which lengths
// and areas are.
float CRoomPage::Round2(float v) { return static_cast<float>(static_cast<int>(v * 100.0f + 0.5f)) / 100.0f; }

CRoomPage::CRoomPage(CRoomBase* record, int kind, unsigned caption)
    : CRoomPage(IDD, record, kind, caption, kRoomIds) {}

// Lets a page with another dialog reuse this class by passing its own control ids. The methods
// compare m_ids.name with IDC_NAME to tell whether the controls with fixed ids may be touched.
CRoomPage::CRoomPage(unsigned idd, CRoomBase* record, int kind, unsigned caption, const Ids& ids)
    : CComponentPageOf<CRoomBase>(idd, record, caption), m_kind(kind), m_captionId(caption), m_ids(ids) {}

// Null when the record is some other kind of CRoomBase, so UpdateOptionalPages tests the result
// before it builds pages that need a CRoomData.
CRoomData* CRoomPage::Room() const { return dynamic_cast<CRoomData*>(m_pData); }

// Runs in both directions: UpdateData(true) reads the controls into the members, UpdateData(false)
// writes them out. A member changed in code must therefore reach its control before the next read,
// or the old text overwrites it.
void CRoomPage::DoDataExchange(dv::CDataExchange* dx) {
    const Ids& i = m_ids;
    dv::DDX_Text(dx, i.name, m_name);
    dv::DDX_Control(dx, i.level, m_level);
    dv::DDX_Control(dx, i.foundation, m_foundation);
    dv::DDX_Control(dx, i.height, m_heightEdit);
    dv::DDX_Control(dx, i.length, m_lengthEdit);
    dv::DDX_Control(dx, i.width, m_widthEdit);
    DDX_Value(dx, m_heightEdit, m_height);
    DDX_Value(dx, m_lengthEdit, m_length);
    DDX_Value(dx, m_widthEdit, m_width);
    dv::DDX_Radio(dx, i.areaNo, m_areaMode);
    // Running index into m_display, so the order of the bindings fixes the slots: count and gross
    // value of component k take 2k and 2k + 1, the five net values 12 to 16, then floor area 17,
    // perimeter 18 and volume 19. The array needs 20 elements.
    int n = 0;
    for (int k = 0; k < 6; ++k) {
        dv::DDX_Control(dx, i.counts[k], m_display[n]);
        DDX_Value(dx, m_display[n++], m_counts[k]);
        dv::DDX_Control(dx, i.gross[k], m_display[n]);
        DDX_Value(dx, m_display[n++], m_gross[k]);
    }
    // Five net values against six gross ones: windows, the last component, have no net area.
    for (int k = 0; k < 5; ++k) {
        dv::DDX_Control(dx, i.net[k], m_display[n]);
        DDX_Value(dx, m_display[n++], m_net[k]);
    }
    dv::DDX_Control(dx, i.floorArea, m_display[n]);
    DDX_Value(dx, m_display[n++], m_floorArea);
    dv::DDX_Control(dx, i.perimeter, m_display[n]);
    DDX_Value(dx, m_display[n++], m_perimeter);
    dv::DDX_Control(dx, i.volume, m_display[n]);
    DDX_Value(dx, m_display[n++], m_volume);
    // The controls bound below have fixed ids instead of entries in m_ids, so a page built with
    // another set of ids stops here.
    if (m_ids.name != IDC_NAME) return;
    dv::DDX_Control(dx, IDC_TYPE, m_type);
    dv::DDX_Control(dx, IDC_GARAGE_KIND, m_garageKind);
    dv::DDX_Control(dx, IDC_STOREYS, m_storeys);
    dv::DDX_Control(dx, IDC_GARAGE_LEVEL, m_garageLevelEdit);
    dv::DDX_Control(dx, IDC_GARAGE_LENGTH, m_garageLengthEdit);
    dv::DDX_Control(dx, IDC_GARAGE_WIDTH, m_garageWidthEdit);
    DDX_Value(dx, m_garageLevelEdit, m_garageLevel);
    DDX_Value(dx, m_garageLengthEdit, m_garageLength);
    DDX_Value(dx, m_garageWidthEdit, m_garageWidth);
    dv::DDX_Radio(dx, IDC_HEATING_NO, m_ownHeating);
    dv::DDX_Radio(dx, IDC_HOTWATER_NO, m_ownHotWater);
    dv::DDX_Radio(dx, IDC_VENT_NO, m_ownVentilation);
    dv::DDX_Text(dx, IDC_AG, m_aboveGrade);
    dv::DDX_Text(dx, IDC_BG, m_belowGrade);
}

void CRoomPage::LoadFromRecord() {
    if (!m_pData) return;
    // Filling the controls sends notifications like those of a user. The scope covers the whole
    // load, so OnChildNotify hands them to the base class and does not treat them as edits.
    QuietScope quiet(m_quiet);
    CRoomBase& r = *m_pData;
    CHouseDoc* doc = HouseDoc();
    m_murb = IsMurb();
    m_imperial = UnitWord() != 0;
    const int imperial = m_imperial ? 1 : 0;

    for (unsigned id : {1195u, 1196u, 1197u, 1198u, 1199u, 1200u, 1204u, 1239u}) SetUnitLabel(id, 2809);
    for (unsigned id : {1201u, 1202u, 1237u, 1238u, 1242u, 1220u}) SetUnitLabel(id, 2810);
    SetUnitLabel(1240, 2811);
    // The name of the selected object wins over the copy in the record, which serves when nothing
    // is selected.
    if (doc && doc->m_pSelectedObject) m_name = std::string(doc->m_pSelectedObject->m_name);
    else m_name = std::string(r.m_name);
    if (auto* e = Item<dv::CEdit>(m_ids.name)) {
        e->SetLimitText(16);
        e->SetReadOnly(m_kind == kTypeGarage);
    }

    // Picks the number to show for one dimension. Once it counts as entered, the stored value is
    // used; before that it is computed from the record and the flag is set. The unrounded result
    // goes to remember when one is given; ApplyGarageDefaults uses it for garage kind 7.
    auto derive = [&](std::int32_t& entered, float stored, float derived, float* remember) {
        if (entered != 0) return Round2(stored);
        if (remember) *remember = derived;
        entered = 1;
        return Round2(derived);
    };
    m_height = derive(r.m_heightEntered, r.m_height, r.GetAverageWallHeight(), nullptr);
    m_length = derive(r.m_lengthEntered, r.m_lengthOrPerimeter, r.ComputeLength(), &m_derivedLength);
    m_width = derive(r.m_widthEntered, r.m_widthOrArea, r.ComputeWidth(), &m_derivedWidth);

    m_ownHeating = r.m_ownHeating;
    m_ownHotWater = r.m_ownHotWater;
    m_ownVentilation = r.m_ownVentilation;
    m_areaMode = r.m_areaMode;
    // Needs m_imperial and m_areaMode, both set above, to choose the captions, the unit and the
    // range of the width field.
    UpdateWidthMode();
    // The general setting of two decimals comes first, because the six counts are whole numbers
    // and are then set to none.
    for (auto& e : m_display) e.SetDecimals(2);
    for (int k = 0; k < 6; ++k)
        if (auto* e = Item<app::CNumericEdit>(m_ids.counts[k])) e->SetDecimals(0);
    for (auto* e : {&m_heightEdit, &m_lengthEdit, &m_widthEdit}) e->SetDecimals(2);

    const bool garage = m_kind == kTypeGarage;
    if (m_ids.name == IDC_NAME) {
        for (unsigned id : kGarageOnly) ShowCtrl(id, garage);
        if (garage) {
            ShowCtrl(IDC_FOUNDATION, false);
            ShowCtrl(IDC_FOUNDATION_LABEL, false);
            // A garage can't start above level 1, so the higher levels are taken out. If that
            // leaves nothing selected, the first entry is taken.
            m_level.LoadItemsSelectInt(6750, 6751, r.m_level, 0);
            for (const char* k : {"2", "3", "4"}) m_level.RemoveItem(k);
            if (m_level.GetCurSel() < 0) m_level.SelectIndex(0);
            m_garageKind.LoadItemsSelectInt(6793, 6794, r.m_spare, 0);
            m_garageKind.SetPictureControl(IDC_GARAGE_PICTURE, 6795);
            // The links and the item kind have to be set before UpdateLinkedControls, which
            // applies them to the length and width fields.
            m_garageKind.LinkControl(IDC_GARAGE_LENGTH, 6);
            m_garageKind.LinkControl(IDC_GARAGE_WIDTH, 6);
            m_garageKind.SetUseEnable();
            m_garageKind.SetItemKind(6, app::CPopupList::kUserSpecified);
            m_garageKind.UpdateLinkedControls();
            m_garageKind.UpdatePicture();
            m_garageWidth = r.m_lengthB;
            m_garageLength = r.m_lengthA;
            m_garageLevel = r.m_valueC;
            m_type.LoadItemsSelectInt(6791, 6792, r.m_roomType, 0);
            m_type.SetUseEnable();
            m_type.SetItemKind(2, app::CPopupList::kUserSpecified);
            m_type.UpdateLinkedControls();
            // Comes after both lists are filled, since it reads the selected kind, and after
            // m_length and m_width are set, since a user-defined size keeps them. It recomputes
            // the two garage parts just loaded; of the three values taken from the record above,
            // m_garageLevel alone stays as stored.
            ApplyGarageDefaults(r.m_roomType, m_garageKind.GetSelectedKeyInt());
            for (auto* e : {&m_garageLevelEdit, &m_garageLengthEdit, &m_garageWidthEdit}) e->SetDecimals(2);
            m_garageLevelEdit.SetRangeConvertedInt(0, 10, 0, 3, 3, imperial);
            m_garageWidthEdit.SetRangeConvertedInt(0, 50, 0, 10, 3, imperial);
            m_garageLengthEdit.SetRangeConvertedInt(0, 10, 0, 10, 3, imperial);
            // The field belongs to a garage at level 0. OnLevelChanged applies the same rule when
            // the level changes.
            if (r.m_level != 0) m_garageLevelEdit.EnableWindow(false);
        } else {
            m_type.LoadItemsSelectInt(m_murb ? 7110 : 6752, m_murb ? 7111 : 6753, r.m_roomType, 0);
        }
    }
    if (!garage) {
        m_level.LoadItemsSelectInt(6750, 6751, r.m_level, 0);
        // Level 0 is offered in a multi-unit house alone, where it means that the unit takes its
        // dimensions from a foundation.
        if (!m_murb) m_level.RemoveItem("0");
        if (m_level.GetCurSel() < 0) m_level.SelectIndex(0);
        // Decides whether a foundation can be chosen. At level 1 the list is shown in a single
        // house and hidden in a multi-unit one, where level 0 is the one that rests on a
        // foundation. OnLevelChanged repeats this test, so change both together.
        const bool hide = m_murb ? r.m_level > 0 : r.m_level > 1;
        ShowCtrl(m_ids.foundation, !hide);
        ShowCtrl(m_ids.foundationLabel, !hide);
        if (!hide) FillFoundationList();
    }
    FillStoreysList();
    m_widthEdit.SetRangeConvertedInt(0, 999, 1, 5, 3, imperial);
    m_lengthEdit.SetRangeConvertedInt(0, 999, 1, 5, 3, imperial);
    m_heightEdit.SetRangeConvertedInt(0, 10, 2, 9, 3, imperial);
    // Counts and areas of the components under the room, once.
    UpdateData(false);
    // RefreshValues begins by reading the controls back into the members. The UpdateData(false)
    // before it must have filled them, or the loaded values would be replaced by whatever the
    // controls held.
    RefreshValues();
    // Returns at once in a single house, which is why the labels and optional pages are brought up
    // to date separately below. In a multi-unit house it may replace the dimensions with those of
    // the foundation.
    UpdateUnitEnabling();
    UpdateLabels();
    UpdateOptionalPages();
}

// Setting m_initialised is what makes the page react to the user: before it, OnChildNotify and
// OnSheetUpdate do nothing of their own and OnChanged does not mark the sheet as changed.
void CRoomPage::ShowLoadedRecord() {
    m_initialised = true;
    Refill();
    RefreshValues();
}

// Copies the whole page into the record. RefreshValues also calls it just to compute, so it must
// stay free of effects beyond the record, such as marking the document as modified.
void CRoomPage::SaveToRecord() {
    if (!m_pData) return;
    UpdateData(true);
    CRoomBase& r = *m_pData;
    r.m_name = m_name;
    const bool room = m_ids.name == IDC_NAME;
    // The kind list is filled for garages alone. For a room it has no entries, and 0 is stored
    // without asking an empty list for its selection.
    r.m_spare = room && m_garageKind.GetCount() > 0 ? m_garageKind.GetSelectedKeyInt() : 0;
    r.m_level = m_level.GetSelectedKeyInt();
    if (room) r.m_roomType = m_type.GetSelectedKeyInt();
    r.m_exportValue = 0;
    const bool garage = m_kind == kTypeGarage;
    // Fields that belong to garages are cleared for the other kinds, so no stale garage size stays
    // in a room record.
    r.m_lengthA = garage ? m_garageLength : 0;
    r.m_lengthB = garage ? m_garageWidth : 0;
    // After a save the three dimensions count as entered, so the next load shows the stored
    // numbers and does not derive them again.
    r.m_heightEntered = r.m_lengthEntered = r.m_widthEntered = 1;
    r.m_height = m_height;
    r.m_lengthOrPerimeter = m_length;
    r.m_widthOrArea = m_width;
    // An empty list or one without a selection stores 0, the id that liveFoundation takes as none.
    r.m_foundationId = m_foundation.GetCount() > 0 && m_foundation.GetCurSel() >= 0 ? m_foundation.GetSelectedKeyInt() : 0;
    r.m_valueC = garage ? m_garageLevel : 0;
    r.m_areaMode = m_areaMode;
    // A page with other ids does not bind these controls, so it leaves the record's own values
    // alone.
    if (room) {
        r.m_ownHeating = m_ownHeating;
        r.m_ownHotWater = m_ownHotWater;
        r.m_ownVentilation = m_ownVentilation;
        r.m_storeys = m_murb && m_storeys.GetCount() > 0 ? m_storeys.GetSelectedKeyInt() : 0;
    }
}

// Saves the page into the record, lets the record compute counts, areas and volume, and copies the
// results into the members for display.
void CRoomPage::RefreshValues() {
    if (!m_pData) return;
    // The values shown are worked out from the page's own through the
    // record, which keeps them once the user changed the page.
    CKeptRecords kept(GetDocument());
    const bool shownOnly = !UserChangedTheSheet();
    SaveToRecord();
    CRoomBase& r = *m_pData;
    // The record keeps the number as read from the page while the member gets the rounded one, so
    // the areas below are computed from the unrounded dimensions.
    m_height = Round2(r.m_height);
    m_length = Round2(r.m_lengthOrPerimeter);
    m_width = Round2(r.m_widthOrArea);
    m_counts[0] = r.CountComponents(kTypeWall);
    // Two component types count as ceilings, and both go into the one figure shown.
    m_counts[1] = r.CountComponents(kTypeCeiling) + r.CountComponents(kTypeCeilingKind45);
    m_counts[2] = r.CountComponents(kTypeExposedFloor);
    m_counts[3] = r.CountComponents(kTypeFloorHeader);
    m_counts[4] = r.CountComponents(kTypeDoor);
    m_counts[5] = r.CountComponents(kTypeWindow);
    m_gross[0] = Round2(r.GetWallArea(false));
    m_gross[1] = Round2(r.GetCeilingArea(false));
    m_gross[2] = Round2(r.GetExposedFloorArea());
    m_gross[3] = Round2(r.SumFloorHeaderAreas());
    m_gross[4] = Round2(r.GetDoorArea(false));
    m_gross[5] = Round2(r.GetWindowArea());
    m_net[0] = Round2(r.GetNetWallArea());
    m_net[1] = Round2(r.GetNetCeilingArea());
    // Exposed floors and floor headers have no separate net area, so the gross figure is shown
    // twice.
    m_net[2] = m_gross[2];
    m_net[3] = m_gross[3];
    m_net[4] = Round2(r.GetNetDoorArea());
    m_floorArea = Round2(r.GetFloorArea());
    m_perimeter = Round2(r.GetPerimeter());
    m_volume = Round2(r.GetVolume());
    m_aboveGrade = Round2(r.GetFoundationWallArea("AG"));
    m_belowGrade = Round2(r.GetFoundationWallArea("BG"));
    // Runs before PutBack, while the record still holds the page's values.
    UpdateVentilationVolume();
    // An unchanged sheet gets its records back as they were before SaveToRecord, so that looking
    // at a room does not alter it. The members already hold the results and are still shown.
    if (shownOnly) kept.PutBack();
    Refill();
}

// Brings the ventilation choice and the set of unit pages in line with the heating, hot water and
// ventilation answers. It runs on load, on each change and whenever the page is shown, so it must
// give the same result when repeated.
void CRoomPage::UpdateOptionalPages() {
    if (m_ids.name == IDC_NAME) {
        // Own ventilation depends on own heating. Without heating both the member and the radio
        // buttons go back to no; a button left on yes would be read into the member again by the
        // next UpdateData(true).
        if (m_ownHeating == 0) {
            m_ownVentilation = 0;
            QuietScope quiet(m_quiet);
            CheckRadioButton(IDC_VENT_NO, IDC_VENT_YES, IDC_VENT_NO);
        }
        EnableCtrl(IDC_VENT_NO, m_ownHeating == 1);
        EnableCtrl(IDC_VENT_YES, m_ownHeating == 1);
    }
    // Only a room's sheet has slots: garages and basement rooms of a
    // multi-unit house are no dwelling units and get no unit pages.
    auto* sheet = dynamic_cast<CRoomSheet*>(SheetView());
    if (!sheet || m_kind != kTypeRoom) return;
    // Dropping the pages before adding them keeps a repeated call from adding a second copy. In a
    // single house the method then leaves with no unit pages.
    sheet->DropUnitPages();
    CRoomData* room = Room();
    if (!m_murb || !room) return;
    // Page 5 belongs to every unit; the others follow the answers in the fixed order 3, 2, 4. With
    // heating and ventilation but no hot water the sheet gets 5, 3 and 4. The pointers are kept on
    // the sheet so that DropUnitPages can find the pages later.
    sheet->m_pPage5 = new CRoomPage5(room);
    sheet->AddOwnedPage(sheet->m_pPage5);
    if (m_ownHeating) sheet->AddOwnedPage(sheet->m_pPage3 = new CRoomPage3(room));
    if (m_ownHotWater) sheet->AddOwnedPage(sheet->m_pPage2 = new CRoomPage2(room));
    if (m_ownVentilation) sheet->AddOwnedPage(sheet->m_pPage4 = new CRoomPage4(room));
}

void CRoomPage::UpdateLabels() {
    if (m_ids.name != IDC_NAME) return;
    // Garages and basement rooms are no dwelling units: they keep the
    // labels of a single house.
    const bool unit = m_murb && m_kind == kTypeRoom;
    for (unsigned id : kUnitOnly) ShowCtrl(id, unit);
    for (unsigned id : kUnitAreas) ShowCtrl(id, unit);
    if (unit) {
        SetDlgItemText(1741, Text(7108));
        SetDlgItemText(1748, Text(7102));
        SetDlgItemText(1749, Text(7104));
        SetDlgItemText(1750, Text(7106));
        // A unit with one storey at level 0 lies wholly on the foundation and gets a caption of
        // its own.
        const bool onFoundation = m_storeys.GetSelectedKeyInt() == 1 && m_level.GetSelectedKeyInt() == 0;
        SetDlgItemText(1771, Text(onFoundation ? 7030 : 7115));
        SetDlgItemText(1772, Text(7116));
    } else {
        SetDlgItemText(1741, Text(7109));
        SetDlgItemText(1748, Text(7103));
        SetDlgItemText(1749, Text(7105));
        SetDlgItemText(1750, Text(7107));
        SetDlgItemText(1771, Text(7118));
        SetDlgItemText(1772, Text(7119));
    }
    // Garages and basement rooms keep the caption given to the constructor.
    if (m_kind == kTypeRoom) SetCaption(Text(m_murb ? 7101 : 7100));
}

// The same two fields serve two ways of entry. With m_areaMode 0 they hold length and width;
// otherwise the first holds a perimeter and the second an area, which needs other captions, an
// area unit and a wider range.
void CRoomPage::UpdateWidthMode() {
    const bool area = m_areaMode != 0;
    SetDlgItemText(m_ids.widthLabel, Text(area ? m_ids.areaWidthText : m_ids.widthText));
    SetDlgItemText(m_ids.lengthLabel, Text(area ? m_ids.areaLengthText : m_ids.lengthText));
    SetUnitLabel(m_ids.widthUnit, area ? 2810 : 2809);
    const int imperial = m_imperial ? 1 : 0;
    if (area)
        m_widthEdit.SetRangeConvertedInt(0, 9999, 0, 9999, 4, imperial);
    else
        m_widthEdit.SetRangeConvertedInt(0, 100, 1, 30, 3, imperial);
}

// For multi-unit houses: decides which dimensions the user may type and which come from the
// foundation, then recomputes the page.
void CRoomPage::UpdateUnitEnabling() {
    if (!m_murb || !m_pData) return;
    QuietScope quiet(m_quiet);
    // Reads the page first, because Refill below writes the members back and would otherwise undo
    // typing that had not been read yet.
    UpdateData(true);
    // Written straight to the record, since the foundation is looked up through it a few lines
    // below.
    m_pData->m_foundationId = m_foundation.GetCurSel() >= 0 ? m_foundation.GetSelectedKeyInt() : 0;
    const auto enable = [&](bool on) {
        for (unsigned id : {m_ids.areaNo, m_ids.areaYes, m_ids.width, m_ids.length}) EnableCtrl(id, on);
    };
    if (m_level.GetSelectedKeyInt() != 0) {
        enable(true);
        EnableCtrl(m_ids.height, true);
    } else {
        // At level 0 the unit takes length, width and mode of entry from its foundation, so these
        // fields are locked. Without a live foundation they become 0.
        enable(false);
        CFoundationData* f = liveFoundation(HouseDoc(), m_pData->m_foundationId);
        const int storeys = m_storeys.GetSelectedKeyInt();
        // Foundation kind 3 leaves the height to the user whatever the number of storeys. For the
        // other kinds a unit with one storey takes the foundation's wall height, and one with two
        // or more can be typed in.
        if (f && f->foundationKind == 3) {
            EnableCtrl(m_ids.height, true);
        } else {
            EnableCtrl(m_ids.height, storeys >= 2);
            if (storeys < 2) m_height = f ? f->totalWallHeight : 0;
        }
        m_areaMode = f ? f->floorByPerimeter : 0;
        // Foundation kind 4 keeps its floor size in two walkout lengths instead of floorLength and
        // floorWidth.
        if (f && f->foundationKind == 4) {
            m_length = f->walkoutLength1;
            m_width = f->walkoutLength2;
        } else {
            m_length = f ? f->floorLength : 0;
            m_width = f ? f->floorWidth : 0;
        }
    }
    // The order matters: the adopted numbers go to the controls first, because the read that
    // follows and the one in RefreshValues would otherwise bring the old ones back.
    Refill();
    UpdateData(true);
    UpdateWidthMode();
    RefreshValues();
    OnChanged();
}

// Works out the overall garage size from the size choice and the parts m_garageWidth and
// m_garageLength from the garage kind. It does nothing for other rooms, so the notification code
// can call it without testing the kind.
void CRoomPage::ApplyGarageDefaults(int size, int kind) {
    if (m_kind != kTypeGarage) return;
    // The standard sizes are written in metres and are converted when the page shows imperial
    // units.
    const auto m = [&](float metres) { return m_imperial ? app::ConvertUnit(3, 0, metres) : metres; };
    float L = m_length, W = m_width, widthPart = 0, lengthPart = 0;
    const bool userSize = size == 3;
    // Size 1 is 3.0 by 6.1 m, size 2 is 6.1 by 6.1 m, and size 3 keeps what the user typed. Any
    // other size gives 0 for length and width and for both parts.
    if (size == 1) L = m(3.0f), W = m(6.1f);
    else if (size == 2) L = m(6.1f), W = m(6.1f);
    else if (!userSize) L = W = 0;
    if (size >= 1 && size <= 3) {
        // A kind that sets one part leaves the other at 0. Size 1 with kind 4 gives width 6.1 and
        // length 3.0. Size 3 with a length of 5 and a width of 6 gives 3 and 5 for kind 5, which
        // halves the width, and 6 and 2.5 for kind 6, which halves the length.
        switch (kind) {
            case 1: widthPart = userSize ? W : m(6.1f); break;
            case 2: widthPart = userSize ? W / 2 : m(3.0f); break;
            case 3: lengthPart = userSize ? L : (size == 1 ? m(3.0f) : m(6.1f)); break;
            case 4:
                widthPart = userSize ? W : m(6.1f);
                lengthPart = userSize ? L : (size == 1 ? m(3.0f) : m(6.1f));
                break;
            case 5:
                widthPart = userSize ? W / 2 : m(3.0f);
                lengthPart = userSize ? L : (size == 1 ? m(3.0f) : m(6.1f));
                break;
            case 6:
                widthPart = userSize ? W : m(6.1f);
                lengthPart = userSize ? L / 2 : (size == 1 ? m(1.5f) : m(3.0f));
                break;
            case 7:
                // Except for a user-defined size, kind 7 takes the dimensions that were computed
                // from the record on load.
                widthPart = userSize ? W : m_derivedWidth;
                lengthPart = userSize ? L : m_derivedLength;
                break;
            default: break;
        }
    }
    // A standard size locks both fields and a user-defined one opens them. With no valid size they
    // stay as they are.
    if (size == 1 || size == 2) {
        m_lengthEdit.EnableWindow(false);
        m_widthEdit.EnableWindow(false);
    } else if (userSize) {
        m_lengthEdit.EnableWindow(true);
        m_widthEdit.EnableWindow(true);
    }
    m_length = Round2(L);
    m_width = Round2(W);
    m_garageWidth = Round2(widthPart);
    m_garageLength = Round2(lengthPart);
    // The edits are set directly, as the RefreshValues that follows reads them back and would lose
    // values held in the members alone. The quiet scope keeps these writes from being handled as
    // user input.
    QuietScope quiet(m_quiet);
    m_lengthEdit.SetValue(m_length);
    m_widthEdit.SetValue(m_width);
    m_garageWidthEdit.SetValue(m_garageWidth);
    m_garageLengthEdit.SetValue(m_garageLength);
}

void CRoomPage::FillFoundationList() {
    CHouseDoc* doc = HouseDoc();
    m_foundation.ResetList();
    if (!doc || !m_pData) return;
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeFoundation) continue;
        // In a multi-unit house a foundation that another room already uses is not offered.
        if (m_murb && doc->IsParentUsedByOtherRoom(m_pData->m_roomNumber, ob->m_id)) continue;
        m_foundation.AddItemInt(std::string(ob->m_name), ob->m_id);
    }
    // A single house also offers an entry with key 0, for a room without a foundation.
    if (!m_murb) m_foundation.AddItemInt(std::string(Text(185)), 0);
    m_foundation.SelectKeyInt(m_pData->m_foundationId);
    // If the stored foundation is not in the list, key 0 is tried. A multi-unit house has no such
    // entry, so callers check GetCurSel before they read the key.
    if (m_foundation.GetCurSel() < 0) m_foundation.SelectKeyInt(0);
}

void CRoomPage::FillStoreysList() {
    if (!m_murb || !m_pData || m_ids.name != IDC_NAME) return;
    // During the first load the lists are not filled yet, so the choices come from the record;
    // afterwards the user's selection counts.
    const int select = m_initialised ? m_storeys.GetSelectedKeyInt() : m_pData->m_storeys;
    const int level = m_initialised ? m_level.GetSelectedKeyInt() : m_pData->m_level;
    m_storeys.LoadItemsSelectInt(7112, 7113, select, 0);
    // The higher a unit starts, the fewer storeys it can have: level 1 allows up to 3, level 2 up
    // to 2 and level 3 just one. A unit with 3 storeys moved to level 2 loses its entry and falls
    // back to the first in the list.
    if (level >= 1) m_storeys.RemoveItem("4");
    if (level >= 2) m_storeys.RemoveItem("3");
    if (level >= 3) m_storeys.RemoveItem("2");
    if (m_storeys.GetCurSel() < 0) m_storeys.SelectIndex(0);
}

// Writes the net volume of the whole house, not of this room, into the ventilation data. Single
// houses are left alone.
void CRoomPage::UpdateVentilationVolume() {
    CHouseDoc* doc = HouseDoc();
    if (!m_murb || !doc) return;
    if (CVentData* vent = doc->GetVentData()) vent->ventVolume = doc->GetNetHouseVolume();
}

void CRoomPage::OnChanged() {
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    UpdateLabels();
    UpdateOptionalPages();
    // Setting the page up is no change of the house.
    if (m_initialised) MarkChanged();
}

void CRoomPage::OnLevelChanged() {
    const int level = m_level.GetSelectedKeyInt();
    if (m_kind == kTypeGarage) {
        if (level != 0) {
            // A garage above level 0 has no value here, so the member and its field are both
            // cleared before the field is locked.
            m_garageLevel = 0;
            QuietScope quiet(m_quiet);
            m_garageLevelEdit.SetValue(0);
        }
        m_garageLevelEdit.EnableWindow(level == 0);
    } else {
        const bool hide = m_murb ? level > 0 : level > 1;
        ShowCtrl(m_ids.foundation, !hide);
        ShowCtrl(m_ids.foundationLabel, !hide);
        if (!hide) FillFoundationList();
        Refill();
        OnChanged();
        // Runs after the new level is selected, as the list of storeys depends on it.
        FillStoreysList();
    }
    // UpdateUnitEnabling comes last because it reads the level, storeys and foundation lists,
    // which must be in their new state.
    m_pData->m_level = level;
    UpdateUnitEnabling();
}

void CRoomPage::OnNameCommit() {
    CHouseDoc* doc = HouseDoc();
    if (!doc || !doc->m_pSelectedObject) return;
    UpdateData(true);
    CHouseObject* ob = doc->m_pSelectedObject;
    // An empty name is refused: the object's present name is put back, and the comparison below
    // then finds nothing to store.
    if (m_name.empty()) {
        m_name = std::string(ob->m_name);
        Refill();
    }
    if (m_name != std::string(ob->m_name)) {
        // The name is held by both the object and the record, so both are written before the other
        // views are told to redraw the label.
        ob->SetName(m_name);
        m_pData->m_name = m_name;
        doc->UpdateAllViews(nullptr, HINT_REFRESH_LABEL, ob);
        MarkModified(doc);
    }
}

// The object may have been renamed elsewhere, so its name is shown again on any hint. The computed
// figures are refreshed for a reload alone.
void CRoomPage::OnSheetUpdate(long hint) {
    if (!m_initialised) return;
    CHouseDoc* doc = HouseDoc();
    if (doc && doc->m_pSelectedObject) {
        QuietScope quiet(m_quiet);
        SetDlgItemText(m_ids.name, std::string(doc->m_pSelectedObject->m_name));
    }
    if (hint == app::HINT_RELOAD) RefreshValues();
}

bool CRoomPage::OnShow() {
    UpdateOptionalPages();
    return CComponentPageOf<CRoomBase>::OnShow();
}

void CRoomPage::OnOK() {
    SaveToRecord();
    app::CEditorPage::OnOK();
}

bool CRoomPage::OnApply() {
    SaveToRecord();
    app::CEditorPage::OnApply();
    // True while another page follows this one in the sheet, false for the last page.
    return !IsLastPageOfSheet(this);
}

void CRoomPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    // Leaving a field the user did not change changes nothing.
    if (code == dv::EN_KILLFOCUS && !UserChangedTheSheet()) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    const bool selected = code == dv::CBN_SELENDOK || code == dv::CBN_SELCHANGE;
    if (code == dv::EN_KILLFOCUS && id == IDC_NAME) return OnNameCommit();
    if (selected && id == IDC_LEVEL) return OnLevelChanged();
    if ((selected && (id == IDC_TYPE || id == IDC_GARAGE_KIND)) ||
        (code == dv::EN_KILLFOCUS && (id == IDC_LENGTH || id == IDC_WIDTH))) {
        {
            QuietScope quiet(m_quiet);
            // Typed dimensions must be in the members before ApplyGarageDefaults, which takes
            // m_length and m_width from there for a user-defined size.
            UpdateData(true);
        }
        ApplyGarageDefaults(m_type.GetSelectedKeyInt(), m_garageKind.GetSelectedKeyInt());
        RefreshValues();
        return OnChanged();
    }
    if (code == dv::EN_KILLFOCUS && (id == IDC_HEIGHT || id == IDC_GARAGE_LEVEL || id == IDC_GARAGE_LENGTH ||
                                     id == IDC_GARAGE_WIDTH)) {
        RefreshValues();
        return OnChanged();
    }
    if (selected && id == IDC_FOUNDATION) return UpdateUnitEnabling();
    if (selected && id == IDC_STOREYS) {
        m_pData->m_storeys = m_storeys.GetSelectedKeyInt();
        UpdateUnitEnabling();
        return OnChanged();
    }
    if (code == dv::BN_CLICKED) {
        if (id == IDC_HEATING_NO || id == IDC_HEATING_YES || id == IDC_VENT_NO || id == IDC_VENT_YES) {
            // OnChanged goes first: it reads the buttons and, through UpdateOptionalPages, turns
            // ventilation off when heating is off. The two lines after it then store the corrected
            // answers.
            OnChanged();
            m_pData->m_ownVentilation = m_ownVentilation;
            m_pData->m_ownHeating = m_ownHeating;
            return UpdateVentilationVolume();
        }
        if (id == IDC_HOTWATER_NO || id == IDC_HOTWATER_YES) return OnChanged();
        if (id == IDC_AREA_NO || id == IDC_AREA_YES) {
            {
                QuietScope quiet(m_quiet);
                UpdateData(true);
            }
            // The range and captions have to match the new mode before RefreshValues reads the
            // width field and computes from it.
            UpdateWidthMode();
            RefreshValues();
            return OnChanged();
        }
    }
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- sheets

namespace {
template <class Page, class Record>
Page* mainPage(app::CPropSheetView& v) {
    // The main page is the first one the sheet constructors add, so it is at the front. An empty
    // sheet or a page of another type gives null, which the callers test.
    return v.m_ownedPages.empty() ? nullptr : dynamic_cast<Page*>(v.m_ownedPages.front());
}
}  // namespace

// Called whether or not the pages exist, since a unit has just those its answers ask for;
// DeleteSheetPage therefore has to accept empty slots.
void CRoomUnitSheet::DropUnitPages() {
    DeleteSheetPage(this, m_pPage5);
    DeleteSheetPage(this, m_pPage3);
    DeleteSheetPage(this, m_pPage2);
    DeleteSheetPage(this, m_pPage4);
}

CRoomUnitPage::CRoomUnitPage(unsigned idd, CRoomData* record) : CComponentPageOf<CRoomData>(idd, record) {}

bool CRoomUnitPage::Selected(unsigned code) { return code == dv::CBN_SELENDOK || code == dv::CBN_SELCHANGE; }

CRoomSheet::CRoomSheet() {
    // A selection that is no room record gives null. The page is still added, and LoadFromRecord,
    // SaveToRecord and OnChildNotify return early without a record.
    auto* record = dynamic_cast<CRoomBase*>(static_cast<CStoredData*>(GetSelectedData()));
    AddOwnedPage(new CRoomPage(record, kTypeRoom, 7100));
}

void CRoomSheet::OnUpdate(dv::CView* sender, long hint, void* object) {
    if (auto* p = mainPage<CRoomPage, CRoomBase>(*this)) p->OnSheetUpdate(hint);
    (void)sender;
    (void)object;
}

CGarageSheet::CGarageSheet() {
    auto* record = dynamic_cast<CRoomBase*>(static_cast<CStoredData*>(GetSelectedData()));
    AddOwnedPage(new CRoomPage(record, kTypeGarage, 666));
}

void CGarageSheet::OnUpdate(dv::CView*, long hint, void*) {
    // A general update with hint 0 is ignored here and in the basement sheet, while CRoomSheet
    // passes it on and so refreshes the name.
    if (hint == 0) return;
    if (auto* p = mainPage<CRoomPage, CRoomBase>(*this)) p->OnSheetUpdate(hint);
}

CBsmtRoomSheet::CBsmtRoomSheet() {
    auto* record = dynamic_cast<CRoomBase*>(static_cast<CStoredData*>(GetSelectedData()));
    AddOwnedPage(new CRoomPage(record, kTypeBasementRoom, 666));
}

void CBsmtRoomSheet::OnUpdate(dv::CView*, long hint, void*) {
    if (hint == 0) return;
    if (auto* p = mainPage<CRoomPage, CRoomBase>(*this)) p->OnSheetUpdate(hint);
}
