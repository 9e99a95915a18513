// Geometry wizard page 3: garage.
#include "rt/std_common.h"

#include "docview/controls.h"
#include "editors/geom_wiz_core.h"
#include "editors/geom_wiz_pages.h"
#include "qor/blocks/all.h"

using namespace editors::geomwiz;

namespace {
// Collects the garage's type, location, attachment and sizes, and fills in preset sizes for the
// usual choices. Stored answers are loaded once when the dialog opens; the presets run on each
// activation and when the type or attachment changes. The attached size is worked out after the
// garage's own, since it can depend on it. The presets read the unit from the core's WIZARD block,
// so page 2 must have stored its answers first. Leaving by Next writes the answers to the settings
// and the core together, then has them judged.
constexpr int kUserSpecified = 2;  // item kind that unlocks its linked edits
}

CGeomWiz3::CGeomWiz3(WizardContext& ctx) : CGeomWizPage(IDD, ctx) {}

void CGeomWiz3::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_TYPE, m_type);
    dv::DDX_Control(dx, IDC_LOCATION, m_location);
    dv::DDX_Control(dx, IDC_ATTACH, m_attachment);
    dv::DDX_Control(dx, IDC_WIDTH, m_widthEdit);
    dv::DDX_Control(dx, IDC_DEPTH, m_depthEdit);
    dv::DDX_Control(dx, IDC_ATT_WIDTH, m_attWidthEdit);
    dv::DDX_Control(dx, IDC_ATT_DEPTH, m_attDepthEdit);
    if (!m_bInit) return;
    if (dx->m_bSaveAndValidate) {
        m_fWidth = m_widthEdit.GetValue();
        m_fDepth = m_depthEdit.GetValue();
        m_fAttWidth = m_attWidthEdit.GetValue();
        m_fAttDepth = m_attDepthEdit.GetValue();
    } else {
        m_widthEdit.SetValue(m_fWidth);
        m_depthEdit.SetValue(m_fDepth);
        m_attWidthEdit.SetValue(m_fAttWidth);
        m_attDepthEdit.SetValue(m_fAttDepth);
    }
}

bool CGeomWiz3::OnInitDialog() {
    app::CEditorPage::OnInitDialog();
    InitControls();
    return true;
}

void CGeomWiz3::InitControls() {
    app::CApplication::Wizard& w = W();
    for (app::CNumericEdit* e : {&m_widthEdit, &m_depthEdit, &m_attWidthEdit, &m_attDepthEdit}) e->SetDecimals(1);
    m_fWidth = w.garageWidth;
    m_fDepth = w.garageDepth;
    m_fAttWidth = w.attachWidth;
    m_fAttDepth = w.attachDepth;
    m_bInit = true;
    // Works only with m_bInit already set; otherwise the exchange would stop after binding and
    // leave the stored sizes out of the fields.
    UpdateData(false);

    LoadWizardList(m_type, IDD, IDC_TYPE, 0, w.garageType);
    // Width and depth are linked to item 3, the type whose size the user enters;
    // ApplyGarageTypePreset likewise leaves the size alone for type 3.
    m_type.LinkControl(IDC_WIDTH, 3);
    m_type.LinkControl(IDC_DEPTH, 3);
    m_type.SetUseEnable();
    m_type.SetItemKind(3, kUserSpecified);
    m_type.UpdateLinkedControls();

    LoadWizardList(m_location, IDD, IDC_LOCATION, 0, w.garageLocation);
    // Location and attachment start disabled; ApplyGarageTypePreset enables them, when the page
    // becomes active, for a type other than 0.
    m_location.EnableWindow(false);

    LoadWizardList(m_attachment, IDD, IDC_ATTACH, 0, w.garageAttachment);
    m_attachment.SetPictureControl(IDC_ATTACH_PIC, 6743);
    m_attachment.UpdatePicture();
    m_attachment.LinkControl(IDC_ATT_WIDTH, 6);
    m_attachment.LinkControl(IDC_ATT_DEPTH, 6);
    m_attachment.SetUseEnable();
    m_attachment.SetItemKind(6, kUserSpecified);
    m_attachment.UpdateLinkedControls();
    m_attachment.EnableWindow(false);
}

// Type 0 is no garage, 1 and 2 have fixed sizes, 3 keeps the size typed. In metric, type 1 gives
// 3.0 by 6.1 and type 2 gives 6.1 by 6.1. Another key, or a unit code outside 1 to 3, changes no
// size.
void CGeomWiz3::ApplyGarageTypePreset() {
    const int type = m_type.GetSelectedKeyInt();
    if (type < 0 || type > 3) return;
    const bool garage = type != 0;
    m_location.EnableWindow(garage);
    m_attachment.EnableWindow(garage);
    if (type == 3) return;
    float width = m_widthEdit.GetValue(), depth = m_depthEdit.GetValue();
    if (!GarageTypePreset(type, int(qor::WIZARD.IWIZARD(4)), width, depth)) return;
    m_widthEdit.SetValue(width);
    m_depthEdit.SetValue(depth);
    if (type == 0) {
        m_fWidth = m_fDepth = 0;
        return;
    }
    m_fWidth = m_widthEdit.GetValue();
    m_fDepth = m_depthEdit.GetValue();
    ApplyAttachmentPreset();
}

// For types 1 and 2 the size comes from a table; for type 3 it is a share of the garage's sides,
// so a 24 by 20 garage with attachment 5 gives 24 by 10. Without a preset the fields stay as they
// are, and the members are still refreshed from them.
void CGeomWiz3::ApplyAttachmentPreset() {
    float aw = m_attWidthEdit.GetValue(), ad = m_attDepthEdit.GetValue();
    if (AttachmentPreset(m_type.GetSelectedKeyInt(), m_attachment.GetSelectedKeyInt(), int(qor::WIZARD.IWIZARD(4)),
                         m_widthEdit.GetValue(), m_depthEdit.GetValue(), aw, ad)) {
        m_attWidthEdit.SetValue(aw);
        m_attDepthEdit.SetValue(ad);
    }
    m_fAttWidth = m_attWidthEdit.GetValue();
    m_fAttDepth = m_attDepthEdit.GetValue();
}

bool CGeomWiz3::OnSetActive() {
    SetButtons(true, true, false);
    ApplyGarageTypePreset();
    // Needed for type 3, where the call above returns before it reaches the attached size.
    ApplyAttachmentPreset();
    return app::CEditorPage::OnSetActive();
}

long CGeomWiz3::OnWizardNext() {
    if (!UpdateData(true)) return -1;
    GarageAnswers a;
    a.type = m_type.GetSelectedKeyInt();
    a.location = m_location.GetSelectedKeyInt();
    a.attachment = m_attachment.GetSelectedKeyInt();
    a.width = m_fWidth;
    a.depth = m_fDepth;
    a.attached_width = m_fAttWidth;
    a.attached_depth = m_fAttDepth;
    // Must come before the check, which judges what is in the WIZARD block and not the local
    // answers.
    WriteGarageAnswers(W(), a);
    return AnswersRefused() ? -1 : 0;
}

void CGeomWiz3::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child ? child->GetDlgCtrlID() : 0;
    if (m_bInit && code == dv::CBN_SELENDOK && id == IDC_TYPE) {
        ApplyGarageTypePreset();
        return;
    }
    if (m_bInit && code == dv::CBN_SELENDOK && id == IDC_ATTACH) {
        m_attachment.UpdatePicture();
        ApplyAttachmentPreset();
        return;
    }
    if (m_bInit && code == dv::EN_KILLFOCUS && (id == IDC_WIDTH || id == IDC_DEPTH)) {
        // The base class handles the edit first, then the attached size follows the width or depth
        // just entered. This matters for type 3; the table for types 1 and 2 ignores both.
        app::CEditorPage::OnChildNotify(child, code);
        ApplyAttachmentPreset();
        return;
    }
    app::CEditorPage::OnChildNotify(child, code);
}
