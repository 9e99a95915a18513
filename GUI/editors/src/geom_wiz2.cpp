// Geometry wizard page 2: house shape.
#include "rt/std_common.h"

#include "controls/services.h"
#include "docview/controls.h"
#include "docview/resources.h"
#include "editors/geom_wiz_core.h"
#include "editors/geom_wiz_pages.h"
#include "qor/blocks/all.h"

namespace {
// Unit quantities: metres to feet, square metres to square feet.
constexpr int kLength = 3, kArea = 4;

// Picks one entry of a list kept as a single string resource. An index outside the list, negative
// ones included, gives an empty string, so a label goes blank instead of the lookup reading past
// the end.
std::string part(unsigned id, int index) {
    const auto parts = app::CApplication::SplitList(dv::load_string(id));
    return index >= 0 && static_cast<std::size_t>(index) < parts.size() ? parts[static_cast<std::size_t>(index)]
                                                                       : std::string();
}
}  // namespace

using editors::geomwiz::ListAnswer;
using editors::geomwiz::LoadWizardList;

// The application's unit setting is just a starting value: InitControls replaces it with the
// wizard's own units before the first exchange of values.
CGeomWiz2::CGeomWiz2(editors::geomwiz::WizardContext& ctx) : CGeomWizPage(IDD, ctx), m_nUnits(ctx.appUnits) {}

// The lists are bound here but their selections are not exchanged: OnWizardNext reads the keys
// straight from the controls.
void CGeomWiz2::DoDataExchange(dv::CDataExchange* dx) {
    for (auto [id, list] : {std::pair<unsigned, app::CPopupList*>{IDC_HOUSETYPE, &m_houseType},
                            {IDC_PLANSHAPE, &m_planShape},
                            {IDC_GLAZING, &m_glazing},
                            {IDC_ATTACH, &m_attachment},
                            {IDC_FOUNDATION, &m_foundation},
                            {IDC_CEILING, &m_ceiling},
                            {IDC_OCCUPANTS, &m_occupants}})
        dv::DDX_Control(dx, id, *list);
    dv::DDX_Control(dx, IDC_WIDTH, m_widthEdit);
    dv::DDX_Control(dx, IDC_DEPTH, m_depthEdit);
    dv::DDX_Control(dx, IDC_AREA, m_areaEdit);
    dv::DDX_Control(dx, IDC_PERIMETER, m_perimeterEdit);
    // Until InitControls has copied the stored answers into the members, an exchange binds the
    // controls and stops, so neither side overwrites the other with values not yet loaded.
    if (!m_bInit) return;
    dv::DDX_Radio(dx, IDC_METRIC, m_nUnits);
    dv::DDX_Radio(dx, IDC_BY_SIDES, m_nDimKind);
    if (dx->m_bSaveAndValidate) {
        m_fWidth = m_widthEdit.GetValue();
        m_fDepth = m_depthEdit.GetValue();
        m_fArea = m_areaEdit.GetValue();
        m_fPerimeter = m_perimeterEdit.GetValue();
    } else {
        m_widthEdit.SetValue(m_fWidth);
        m_depthEdit.SetValue(m_fDepth);
        m_areaEdit.SetValue(m_fArea);
        m_perimeterEdit.SetValue(m_fPerimeter);
    }
    dv::DDX_Check(dx, IDC_PONY, m_nPony);
}

bool CGeomWiz2::OnInitDialog() {
    app::CEditorPage::OnInitDialog();
    InitControls();
    return true;
}

void CGeomWiz2::InitControls() {
    app::CApplication::Wizard& w = W();
    for (app::CNumericEdit* e : {&m_widthEdit, &m_depthEdit, &m_areaEdit, &m_perimeterEdit}) e->SetDecimals(1);
    m_nUnits = w.units;
    m_nDimKind = w.dimensionType;
    m_fWidth = w.width;
    m_fDepth = w.depth;
    m_fPerimeter = w.perimeter;
    m_fArea = w.area;
    // The list is loaded with the stored key selected. The 0 stands where page 5 passes a fuel
    // key; the lists of this page depend on no other choice.
    LoadWizardList(m_houseType, IDD, IDC_HOUSETYPE, 0, w.houseType);
    m_houseType.SetPictureControl(1031, 6780);
    m_houseType.UpdatePicture();
    LoadWizardList(m_planShape, IDD, IDC_PLANSHAPE, 0, w.planShape);
    m_planShape.SetPictureControl(1032, 6529);
    m_planShape.UpdatePicture();
    LoadWizardList(m_glazing, IDD, IDC_GLAZING, 0, w.glassAlloc);
    m_glazing.SetPictureControl(1033, 6781);
    m_glazing.UpdatePicture();
    LoadWizardList(m_attachment, IDD, IDC_ATTACH, 0, w.houseAttachment);
    m_attachment.SetPictureControl(1455, 6785);
    m_attachment.UpdatePicture();
    LoadWizardList(m_foundation, IDD, IDC_FOUNDATION, 0, w.foundation);
    m_foundation.SetPictureControl(1456, 6800);
    m_foundation.UpdatePicture();
    m_nPony = w.hasPonyWalls;
    LoadWizardList(m_ceiling, IDD, IDC_CEILING, 0, w.ceiling);
    m_ceiling.SetPictureControl(1457, 6782);
    m_ceiling.UpdatePicture();
    // Needs the foundation list loaded, as the box is enabled by the foundation key selected.
    UpdatePonyWallCheck();
    LoadWizardList(m_occupants, IDD, IDC_OCCUPANTS, 0, w.occupants);
    m_bInit = true;
    // The members must reach the controls first, because UpdateDimensionControls starts by reading
    // the controls back. With m_nShownUnits set equal to m_nUnits, that first call converts
    // nothing and just sets the labels, the enabled fields and the unused pair.
    UpdateData(false);
    m_nShownUnits = m_nUnits;
    UpdateDimensionControls();
}

// Brings the four size fields in line with the radio buttons: reads the page, converts the numbers
// if the unit changed, clears and disables the pair not in use, and relabels the units.
void CGeomWiz2::UpdateDimensionControls() {
    const int shown = m_nShownUnits;
    // This overwrites m_nUnits with the button now chosen; m_nShownUnits still tells which unit
    // the numbers in the fields are in. From metric to feet, a width of 10 m becomes about 32.8.
    UpdateData(true);
    if (m_nUnits != shown) {
        const int direction = app::GetConversionDirection(shown, m_nUnits);
        // 255 means no conversion applies: the numbers stay as typed, and the new unit still
        // becomes the one shown.
        if (direction != 255) {
            m_fWidth = app::ConvertUnit(kLength, direction, m_fWidth);
            m_fDepth = app::ConvertUnit(kLength, direction, m_fDepth);
            m_fPerimeter = app::ConvertUnit(kLength, direction, m_fPerimeter);
            m_fArea = app::ConvertUnit(kArea, direction, m_fArea);
        }
    }
    m_nShownUnits = m_nUnits;
    // 0 is by sides, 1 is by area. The pair not in use is set to zero, so switching from sides to
    // area and back does not bring the earlier width and depth back.
    const bool byArea = m_nDimKind == 1;
    if (byArea)
        m_fWidth = m_fDepth = 0;
    else
        m_fArea = m_fPerimeter = 0;
    m_widthEdit.SetValue(m_fWidth);
    m_depthEdit.SetValue(m_fDepth);
    m_areaEdit.SetValue(m_fArea);
    m_perimeterEdit.SetValue(m_fPerimeter);
    m_widthEdit.EnableWindow(!byArea);
    m_depthEdit.EnableWindow(!byArea);
    m_areaEdit.EnableWindow(byArea);
    m_perimeterEdit.EnableWindow(byArea);
    // Both lists are indexed by the zero-based unit: 2809 holds the length labels, 2810 the area
    // label.
    for (unsigned id : {1195u, 1197u, 1198u}) SetDlgItemText(id, part(2809, m_nUnits));
    SetDlgItemText(1196, part(2810, m_nUnits));
}

// Foundation keys below 7 enable the box. Runs once the foundation list is loaded and again when
// its selection changes.
void CGeomWiz2::UpdatePonyWallCheck() {
    // A disabled box keeps its mark.
    if (dv::CWnd* box = GetDlgItem(IDC_PONY)) box->EnableWindow(m_foundation.GetSelectedKeyInt() < 7);
}

bool CGeomWiz2::OnSetActive() {
    SetButtons(true, true, false);
    return app::CEditorPage::OnSetActive();
}

// Stores the page twice: the list keys in the wizard's settings, from which InitControls selects
// the items again, and the translated answers in the core's WIZARD block, which the check and the
// later pages read. Returns 0 to go on and -1 to stay. A refusal comes after the writing, so both
// copies then already hold the refused answers.
long CGeomWiz2::OnWizardNext() {
    if (!UpdateData(true)) return -1;
    app::CApplication::Wizard& w = W();
    w.houseType = m_houseType.GetSelectedKeyInt();
    w.planShape = m_planShape.GetSelectedKeyInt();
    w.glassAlloc = m_glazing.GetSelectedKeyInt();
    w.houseAttachment = m_attachment.GetSelectedKeyInt();
    w.foundation = m_foundation.GetSelectedKeyInt();
    w.ceiling = m_ceiling.GetSelectedKeyInt();
    w.hasPonyWalls = m_nPony;
    w.units = m_nUnits;
    w.dimensionType = m_nDimKind;
    w.width = m_fWidth;
    w.depth = m_fDepth;
    w.perimeter = m_fPerimeter;
    w.area = m_fArea;
    auto& IW = qor::WIZARD.IWIZARD;
    auto& RW = qor::WIZARD.RWIZARD;
    // The page counts units from 0, the core from 1: metric is 0 here and 1 there. Page 3 picks
    // its preset sizes by this element, so it must be written before that page opens.
    IW(4) = m_nUnits + 1;
    // The answers of the items chosen (the table of the pages' lists: the
    // plan-shape list is the house record's, 1 rectangular, and the
    // wizard's answer counts from 0).
    IW(5) = ListAnswer(IDD, IDC_HOUSETYPE, 0, w.houseType);
    IW(6) = ListAnswer(IDD, IDC_PLANSHAPE, 0, w.planShape);
    IW(10) = ListAnswer(IDD, IDC_GLAZING, 0, w.glassAlloc);
    // Sizes go over in the unit chosen, not converted to metres. The pair not in use is zero: by
    // area, elements 1 and 2 are 0 while 71 and 72 carry the plan.
    RW(1) = m_fWidth;
    RW(2) = m_fDepth;
    RW(71) = m_fPerimeter;
    RW(72) = m_fArea;
    // 1 is by sides, 2 by area; the plan checks choose which pair of sizes to use by this value.
    IW(24) = m_nDimKind + 1;
    IW(7) = ListAnswer(IDD, IDC_ATTACH, 0, w.houseAttachment);
    IW(8) = ListAnswer(IDD, IDC_FOUNDATION, 0, w.foundation);
    IW(9) = ListAnswer(IDD, IDC_CEILING, 0, w.ceiling);
    // The core's answer is 1 for yes and 2 for no, not the check box's 1 and 0.
    IW(25) = m_nPony ? 1 : 2;
    w.occupants = m_occupants.GetSelectedKeyInt();
    IW(3) = ListAnswer(IDD, IDC_OCCUPANTS, 0, w.occupants);
    // A plan the command line's wizard refuses is refused here, on its
    // field, before the house is generated.
    return AnswersRefused() ? -1 : 0;
}

void CGeomWiz2::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child ? child->GetDlgCtrlID() : 0;
    // A click on a unit or dimension button is handled fully here and does not reach the base
    // class. Before m_bInit is set the members are not loaded, so such a click is left to the
    // base.
    if (m_bInit && code == dv::BN_CLICKED &&
        (id == IDC_BY_SIDES || id == IDC_BY_AREA || id == IDC_METRIC || id == IDC_IMPERIAL || id == IDC_US)) {
        UpdateDimensionControls();
        return;
    }
    // Unlike the clicks above, a list selection still goes on to the base class after the pictures
    // and the pony wall box are updated. The occupants list is left out of the loop because
    // InitControls gives it no picture.
    if (m_bInit && code == dv::CBN_SELENDOK) {
        if (id == IDC_FOUNDATION) UpdatePonyWallCheck();
        for (app::CPopupList* l : {&m_houseType, &m_planShape, &m_glazing, &m_attachment, &m_foundation, &m_ceiling})
            if (l->GetDlgCtrlID() == id) l->UpdatePicture();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
