/*
 * Edits a floor header: its type, construction code, height, length, area and RSI value. Loading
 * copies the record into members and controls and remembers the shown code and dimensions, so that
 * later steps can tell a real change from a mere visit. Leaving height or length recomputes the
 * area, and that or a new type, code or area asks the core for a new RSI. If the core yields none,
 * m_coreFailed keeps "n/a" on screen and protects the stored value when saving.
 */
#include "rt/std_common.h"

#include "editors/floor_hdr_page.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/envelope_core.h"
#include "editors/wall_page.h"
#include "model/envelope_data.h"
#include "model/house_object.h"

using namespace editors;

// The cast gives null when the selection is of another type; the page then starts without a record
// and AttachRecord looks in the document.
CFloorHdrSheet::CFloorHdrSheet() { Own(new CFloorHdrPage(dynamic_cast<CFloorHdrData*>(Selected()), UpgradeFlag())); }

CFloorHdrPage::CFloorHdrPage(CFloorHdrData* record, void* upgrade)
    : CEnvelopePage(IDD, record, upgrade, IDC_LABEL, 2853) {}

CFloorHdrData* CFloorHdrPage::Data() const { return dynamic_cast<CFloorHdrData*>(m_pRecord); }

void CFloorHdrPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_TYPE, m_type);
    dv::DDX_Control(dx, IDC_CODE, m_code);
    dv::DDX_Control(dx, IDC_HEIGHT, m_heightEdit);
    dv::DDX_Control(dx, IDC_LENGTH, m_lengthEdit);
    dv::DDX_Control(dx, IDC_AREA, m_areaEdit);
    dv::DDX_Control(dx, IDC_RSI, m_rsiEdit);
    // Before the window exists there is nothing to read or fill, and a save pass would overwrite
    // the members from absent boxes.
    if (!m_rsiEdit.IsWindow()) return;
    ExchangeValues(dx, {{m_heightEdit, m_height}, {m_lengthEdit, m_length}, {m_areaEdit, m_area}, {m_rsiEdit, m_rsi}});
    ExchangeLabel(dx, IDC_LABEL, IDC_RSI);
}

void CFloorHdrPage::LoadFromRecord() {
    CFloorHdrData* d = Data();
    if (!d) return;
    LoadCommon({{1195, 2809}, {1197, 2809}, {1198, 2810}, {1196, 2812}});
    m_length = d->m_length;
    m_height = d->m_height;
    m_area = d->m_area;
    m_rsi = d->m_insulation;
    QuietScope quiet(m_quiet);
    for (app::CNumericEdit* e : {&m_areaEdit, &m_heightEdit, &m_rsiEdit, &m_lengthEdit}) e->SetDecimals(2);
    LoadFacingList(m_type, d->m_headerCode);
    FillCodeList(m_code, 6628, 6629, 19, 0, 1, IDC_RSI, d->m_code, d->m_codeName, {"", "1000000000", "1"}, false, false);
    m_heightEdit.SetRangeConverted(0, 50, 0, 10, 3, m_unit);
    m_lengthEdit.SetRangeConverted(0, 500, 0, 10, 3, m_unit);
    m_rsiEdit.SetRangeConverted(0, 50, 0, 20, 0, m_unit);
    m_code.SelectOrAddCode(d->m_code, d->m_codeName);
    // The snapshot must follow SelectOrAddCode; taken earlier, it would make TakeCode see a change
    // the user never made.
    m_shownCode = Shown(m_code);
    m_code.UpdateLinkedControls();
}

void CFloorHdrPage::AfterInit() {
    // The baseline is read from the boxes and not from the record, so OnDimensionKillFocus
    // compares like with like even if a box rounds to its two decimals.
    m_shownHeight = m_heightEdit.GetValue(), m_shownLength = m_lengthEdit.GetValue();
    ComputeRsi();
}

void CFloorHdrPage::UpdateArea() {
    m_area = m_heightEdit.GetValue() * m_lengthEdit.GetValue();
    QuietScope quiet(m_quiet);
    m_areaEdit.SetValue(m_area);
}

// Gives the core 2 for a header whose owner is a wall, and 14 for any other owner, for none and
// for a template. An upgrade asks about the component it replaces, as that is the one linked in
// the house.
int CFloorHdrPage::ComponentKind() const {
    CHouseDoc* h = HouseDoc();
    if (!h) return 14;
    CHouseObject* self = m_upgrade ? ReplacedObject() : (h->m_pSelectedObject ? h->m_pSelectedObject : CurrentObject());
    CHouseObject* owner = self ? h->GetObjectList().FindById(self->m_linkId) : nullptr;
    return owner && owner->m_type == kTypeWall ? 2 : 14;
}

void CFloorHdrPage::ComputeRsi() {
    if (!m_initialised) return;
    const std::string code = ResolvedCode(m_code, 19);
    const int kind = ComponentKind();
    const float area = m_areaEdit.GetValue(), height = m_heightEdit.GetValue(), length = m_lengthEdit.GetValue();
    // With a zero dimension or a code of one character or none, the shown RSI and m_coreFailed
    // stay as they are; this counts as nothing to compute, not as a failure.
    if (area == 0 || height == 0 || length == 0 || code.size() <= 1) return;
    std::string field;
    bool ok = CoreCodeField(code, 19, field);
    float rsi = 0;
    if (ok) {
        // The unit system goes in counted from one, so m_unit 0 is sent as 1. The area fills the
        // first two reals, and the third, sent as zero, is where the result comes back.
        std::array<int, 8> ints{kind, 1, 2, 0, 1, 4, 4, m_unit + 1};
        std::array<float, 8> reals{area, area, 0, height, length, 0, 0, 0};
        envelope_core_steps().ncallayx(ints, reals, 0, field, std::string(32, '0'), std::string(32, ' '));
        rsi = reals[2];
        ok = rsi > 0;
    }
    m_coreFailed = !ok;
    if (!ok) return ShowNotAvailable(IDC_RSI);
    m_rsi = rsi;
    QuietScope quiet(m_quiet);
    m_rsiEdit.SetValue(rsi);
}

void CFloorHdrPage::SaveToRecord() {
    CFloorHdrData* d = Data();
    if (!d) return;
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    d->m_headerCode = m_type.GetSelectedKey();
    d->m_height = m_height;
    d->m_length = m_length;
    // After a failure the RSI box holds "n/a", so the m_rsi just read from it is no usable number
    // and the record keeps its earlier insulation.
    if (!m_coreFailed) d->m_insulation = m_rsi;
    d->m_area = m_area;
    if (m_code.GetSelectedKeyString(0) != "X") {
        TakeCode(m_code, m_shownCode, d->m_code, d->m_codeName);
    }
}

void CFloorHdrPage::OnFieldChanged() {
    MarkChanged();
    ComputeRsi();
}

// A new height or length is a change of the header: the page and the house
// are marked as well.
void CFloorHdrPage::OnDimensionKillFocus() {
    // The area comes first because ComputeRsi reads it back from its box. A height of 0.5 and a
    // length of 20, for instance, give 10.
    UpdateArea();
    const float height = m_heightEdit.GetValue(), length = m_lengthEdit.GetValue();
    if (height != m_shownHeight || length != m_shownLength) MarkChanged();
    m_shownHeight = height, m_shownLength = length;
    ComputeRsi();
}

void CFloorHdrPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    // Notifications raised while the page fills its own controls go straight to the base class, so
    // they neither mark the house modified nor start a computation.
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK && (id == IDC_TYPE || id == IDC_CODE)) {
        // Moving to the user-specified row after a failure puts the record's insulation back in
        // place of "n/a", and clearing the flag lets SaveToRecord store the box again.
        if (id == IDC_CODE && m_coreFailed && m_code.GetSelectedKind() == app::CPopupList::kUserSpecified) {
            m_coreFailed = false;
            QuietScope quiet(m_quiet);
            if (CFloorHdrData* d = Data()) m_rsiEdit.SetValue(d->m_insulation);
        }
        return OnFieldChanged();
    }
    if (code == dv::EN_KILLFOCUS) {
        // A typed area is used as it stands until height or length next loses focus, when
        // UpdateArea replaces it with their product.
        if (id == IDC_AREA) return OnFieldChanged();
        if (id == IDC_HEIGHT || id == IDC_LENGTH) return OnDimensionKillFocus();
        if (id == IDC_LABEL) return OnLabelKillFocus();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
