/*
 * Edits one window and computes its resistance, solar factor and rating through the envelope core.
 * Changes arrive in OnChildNotify and pass through AreaStep, TiltStep or OnFieldChanged, which all
 * end in Calculate. Calculate sets m_coreFailed, which decides whether results or "n/a" are shown
 * and whether the save replaces the stored results. Saving repeats the area step and calculation
 * first, so the record matches the final fields.
 */
#include "rt/std_common.h"

#include "editors/window_page.h"

#include <algorithm>

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/envelope_core.h"
#include "model/envelope_data.h"
#include "model/house_object.h"
#include "model/opening_data.h"

using namespace editors;

CWindowSheet::CWindowSheet() { Own(new CWindowPage(dynamic_cast<CWindowData*>(Selected()), UpgradeFlag())); }

CWindowPage::CWindowPage(CWindowData* record, void* parent) : CEnvelopePage(IDD, record, parent, IDC_LABEL, 2852) {}

CWindowData* CWindowPage::Data() const { return dynamic_cast<CWindowData*>(m_pRecord); }

void CWindowPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_CODE, m_code);
    dv::DDX_Control(dx, IDC_OWNER, m_owner);
    dv::DDX_Control(dx, IDC_FACING, m_facing);
    dv::DDX_Control(dx, IDC_TILT_LIST, m_tiltList);
    dv::DDX_Control(dx, IDC_COUNT, m_countEdit);
    dv::DDX_Control(dx, IDC_WIDTH, m_widthEdit);
    dv::DDX_Control(dx, IDC_HEIGHT, m_heightEdit);
    dv::DDX_Control(dx, IDC_AREA, m_areaEdit);
    dv::DDX_Control(dx, IDC_TILT, m_tiltEdit);
    dv::DDX_Control(dx, IDC_FACTOR, m_factorEdit);
    dv::DDX_Control(dx, IDC_LENGTH_A, m_lengthAEdit);
    dv::DDX_Control(dx, IDC_LENGTH_B, m_lengthBEdit);
    dv::DDX_Control(dx, IDC_EXTRA_RSI, m_extraRsiEdit);
    dv::DDX_Control(dx, IDC_RSI, m_rsiEdit);
    dv::DDX_Control(dx, IDC_SHGC, m_shgcEdit);
    dv::DDX_Control(dx, IDC_RATING, m_ratingEdit);
    // The rating edit is the last one attached, so its missing window stops the exchange before
    // any values move.
    if (!m_ratingEdit.IsWindow()) return;
    ExchangeValues(dx, {{m_countEdit, m_count}, {m_widthEdit, m_width}, {m_heightEdit, m_height}, {m_areaEdit, m_area}, {m_tiltEdit, m_tilt}, {m_factorEdit, m_factor}, {m_lengthAEdit, m_lengthA}, {m_lengthBEdit, m_lengthB}, {m_extraRsiEdit, m_extraRsi}, {m_rsiEdit, m_rsi}, {m_shgcEdit, m_shgc}, {m_ratingEdit, m_rating}});
    if (dx->m_bSaveAndValidate) {
        ReadLabel();
    } else {
        SetDlgItemText(IDC_LABEL, std::string(m_label));
        SetDlgItemText(IDC_PASS, std::string(m_pass));
        // Comes after ExchangeValues, which would otherwise leave old numbers in the three result
        // fields.
        if (m_coreFailed)
            for (unsigned id : {unsigned(IDC_RSI), unsigned(IDC_SHGC), unsigned(IDC_RATING)}) SetDlgItemText(id, "n/a");
    }
}

void CWindowPage::LoadFromRecord() {
    CWindowData* d = Data();
    if (!d) return;
    LoadCommon({{1195, 2820}, {1197, 2820}, {1198, 2810}, {1196, 2809}, {1199, 2809}, {1201, 2812}, {1202, 2812}});
    CHouseDoc* h = HouseDoc();
    m_parameter = h ? h->GetWindowCalcParameter() : 2.79f;
    // A parameter the core would refuse takes the core's default here, so
    // that its message does not come back at every edit of every window.
    if (!(m_parameter >= 0.01f && m_parameter <= 99.0f)) m_parameter = 2.79f;
    const int mode = ProgramMode();
    // In modes 1 and 4 the factor is fixed at 1 and the extra resistance at 0, with both edits
    // disabled. SaveToRecord writes these members, so saving in those modes replaces the stored
    // values.
    const bool standard = h && (mode == 1 || mode == 4);
    m_factor = standard ? 1.0f : d->m_windowFactor;
    m_extraRsi = standard ? 0.0f : d->m_insulationA;
    m_factorEdit.EnableWindow(!standard);
    m_extraRsiEdit.EnableWindow(!standard);
    m_count = d->m_count;
    m_width = d->m_width;
    m_height = d->m_height;
    m_tilt = d->m_tiltAngle;
    m_lengthA = d->m_lengthA;
    m_lengthB = d->m_lengthB;
    m_rsi = d->m_calcInsulation;
    m_shgc = d->m_solarFactor;
    // Metric sizes are in millimetres and imperial ones in inches. 1000 by 1500 with a count of 2
    // gives 1.5 * 2 = 3 square metres; 24 by 36 inches with the same count gives 2 * 3 * 2 = 12
    // square feet. TotalArea uses the same formula on the edits.
    m_area = m_unit == 0 ? m_width * m_height / 1000000.0f * m_count : m_width / 12 * (m_height / 12) * m_count;

    QuietScope quiet(m_quiet);
    m_countEdit.SetRangeInt(1, 9);
    for (app::CNumericEdit* e : {&m_widthEdit, &m_heightEdit, &m_areaEdit, &m_tiltEdit, &m_factorEdit, &m_lengthAEdit,
                                 &m_lengthBEdit, &m_extraRsiEdit, &m_rsiEdit})
        e->SetDecimals(2);
    m_shgcEdit.SetDecimals(4);
    m_lengthAEdit.AllowNegative();
    m_tiltList.LoadItemsSelectInt(6653, 6654, d->m_tiltKind, 0);
    m_tiltList.SetItemKind(3, app::CPopupList::kUserSpecified);
    m_tiltList.SetUseEnable();
    m_tiltList.LinkControl(IDC_TILT, 3);
    m_tiltList.UpdateLinkedControls();
    m_facing.LoadItemsSelectInt(6449, 6450, d->m_facing, -1);
    m_facing.RemoveItem("0");
    // A facing that the list does not hold falls back to the first entry, so the page does not
    // open without a selection unless the list is empty.
    if (m_facing.GetCurSel() < 0 && m_facing.GetCount() > 0) m_facing.SelectIndex(0);
    FillCodeList(m_code, 6471, 6472, 3, 0, -1, 0, d->m_code, d->m_codeName, {""}, false, true);
    m_code.SelectOrAddCode(d->m_code, d->m_codeName);
    m_shownCode = Shown(m_code);
    m_code.UpdateLinkedControls();
    if (h) FillObjectList(m_owner, {kTypeWall, kTypeCeiling, kTypeCeilingKind45, kTypeDoor, kTypeFoundation}, d->m_parentId);
    m_widthEdit.SetRangeConvertedInt(50, 50000, 500, 2000, 1, m_unit);
    m_heightEdit.SetRangeConvertedInt(50, 50000, 500, 2000, 1, m_unit);
    m_tiltEdit.SetRange(0, 90);
    m_factorEdit.SetRangeAndSuggestion(0, 1, 0.4f, 1);
    m_lengthAEdit.SetRangeConvertedInt(-30, 30, -30, 30, 3, m_unit);
    m_lengthBEdit.SetRangeConvertedInt(0, 50, 0, 10, 3, m_unit);
    m_extraRsiEdit.SetRangeConverted(0, 5.5f, 0.35f, 2.2f, 0, m_unit);
    const bool showPass = h && mode == 1;
    for (unsigned id : {unsigned(IDC_PASS), unsigned(IDC_PASS_LABEL)})
        if (dv::CWnd* c = GetDlgItem(id)) c->ShowWindow(showPass);
    // In an upgrade the count, facing and owner cannot be changed.
    if (m_upgrade)
        for (dv::CWnd* c : {static_cast<dv::CWnd*>(&m_countEdit), static_cast<dv::CWnd*>(&m_facing),
                            static_cast<dv::CWnd*>(&m_owner)})
            c->EnableWindow(false);
}

// Runs the tilt step without marking the house, since opening a window is not an edit.
void CWindowPage::AfterInit() { TiltStep(false); }

float CWindowPage::TotalArea() const {
    const float w = m_widthEdit.GetValue(), hgt = m_heightEdit.GetValue(), n = m_countEdit.GetValue();
    return m_unit == 0 ? w * hgt / 1000000.0f * n : w / 12 * (hgt / 12) * n;
}

// Reads the area from the edits, shows it quietly and recalculates. mark is false when the save
// calls it, because the step is then not a user's change.
void CWindowPage::AreaStep(bool mark) {
    m_area = TotalArea();
    {
        QuietScope quiet(m_quiet);
        m_areaEdit.SetValue(m_area);
    }
    if (mark) MarkChanged();
    Calculate();
}

void CWindowPage::TiltStep(bool mark) {
    const int key = m_tiltList.GetSelectedKeyInt();
    float tilt = m_tiltEdit.GetValue();
    if (key == 1) tilt = 90;
    if (key == 2) tilt = 0;
    if (key == 3) {
        CWindowData* d = Data();
        CHouseDoc* h = HouseDoc();
        if (h && d) {
            CHouseObjectList& list = h->GetObjectList();
            for (int i = 0; i < list.GetSize(); ++i) {
                CHouseObject* ob = list.GetAt(i);
                if (ob->IsDeleted() || (ob->m_type != kTypeCeiling && ob->m_type != kTypeCeilingKind45) ||
                    ob->m_id != d->m_parentId)
                    continue;
                auto* c = ob->GetDataAs<CCeilingData>();
                if (!c) break;
                static const float slopes[] = {0, 0, 1.0f / 6, 0.25f, 1.0f / 3, 5.0f / 12, 0.5f, 7.0f / 12};
                const int k = c->m_ceilingCode2;
                const float s = k == 0 ? c->m_slope : (k >= 1 && k <= 7 ? slopes[k] : 0);
                tilt = s * 90;
                break;
            }
        }
    }
    if (key >= 1 && key <= 3) {
        m_tilt = tilt;
        QuietScope quiet(m_quiet);
        m_tiltEdit.SetValue(tilt);
    }
    if (mark) MarkChanged();
    Calculate();
}

// Works from the controls, not the members, so it sees values that no exchange has fetched yet.
// The result starts as failed and turns good only if the sizes are nonzero, the code is longer
// than one character and the core accepts it.
void CWindowPage::Calculate() {
    if (!m_initialised) return;
    std::string code = ResolvedCode(m_code, 3);
    const float width = m_widthEdit.GetValue(), height = m_heightEdit.GetValue();
    float rsi = 0, shgc = 0, rating = 0;
    bool ok = false;
    m_pass = "n/a";
    if (width != 0 && height != 0 && code.size() > 1) {
        ok = true;
        // Codes that begin with D are sent to the core first, and the code that comes back is used
        // from then on. If the code is not found, the calculation is skipped and the page shows
        // "n/a".
        if (code[0] == 'D') {
            bool found = false;
            code = SendUserCodeToCore(HouseDoc(), code, 3, found);
            ok = found;
        }
        if (ok) {
            if (code.size() < 6) code.resize(6, ' ');
            // The core takes a field of 32 characters filled up with blanks. A code of 10
            // characters leaves 22 blanks, and a code longer than 32 is cut.
            std::string field(32, ' ');
            std::copy_n(code.begin(), std::min<std::size_t>(code.size(), 32), field.begin());
            const int key = m_tiltList.GetSelectedKeyInt();
            const float tilt = key == 1 ? 90.0f : (key == 2 || key == 3) ? 0.0f : m_tiltEdit.GetValue();
            ++m_calls;
            // The second argument is 1 for metric and 0 for imperial, the reverse of m_unit and
            // also unlike the wall's call, which passes m_unit + 1.
            envelope_core_steps().windowcalc(field, m_unit == 0 ? 1 : 0, width, height, tilt, m_parameter, rsi, shgc,
                                             rating);
            // The core answers no resistance for a code it refused.
            ok = rsi > 0;
            // The pass test needs the rating, so it runs only after the core has accepted the
            // code; otherwise m_pass stays "n/a".
            if (ok) m_pass = envelope_core_steps().asterpass(field, rating) != 0 ? "Pass" : "Fail";
        }
    }
    m_coreFailed = !ok;
    QuietScope quiet(m_quiet);
    SetDlgItemText(IDC_PASS, std::string(m_pass));
    if (!ok) {
        // Returns before the members are assigned, so m_rsi, m_shgc and m_rating keep their
        // earlier values.
        for (unsigned id : {unsigned(IDC_RSI), unsigned(IDC_SHGC), unsigned(IDC_RATING)}) SetDlgItemText(id, "n/a");
        return;
    }
    // Small negative ratings are shown as zero: -0.4 becomes 0, while -1 and -3 stay.
    if (rating > -1 && rating < 0) rating = 0;
    m_rsi = rsi, m_shgc = shgc, m_rating = rating;
    m_shgcEdit.SetValue(shgc);
    m_rsiEdit.SetValue(rsi);
    m_ratingEdit.SetValue(rating);
}

void CWindowPage::OnFieldChanged() {
    MarkChanged();
    Calculate();
}

void CWindowPage::SaveToRecord() {
    CWindowData* d = Data();
    if (!d) return;
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
        // Runs after the exchange so that the area, the results and m_coreFailed come from the
        // last typed values, even if a field never reported losing the focus.
        AreaStep(false);
    }
    d->m_lengthB = m_lengthB;
    d->m_windowFactor = m_factor;
    d->m_lengthA = m_lengthA;
    d->m_insulationA = m_extraRsi;
    // The record holds the area of one window; the count multiplies it.
    d->m_area = m_unit == 0 ? m_width * m_height / 1000000.0f : m_width / 12 * (m_height / 12);
    d->m_width = m_width;
    d->m_count = static_cast<std::int16_t>(m_count);
    // The results come from the edits that AreaStep has just refreshed. After a failure those
    // edits read "n/a", so the record keeps its earlier results.
    if (!m_coreFailed) {
        d->m_calcInsulation = m_rsiEdit.GetValue();
        d->m_solarFactor = m_shgcEdit.GetValue();
    }
    d->m_tiltAngle = m_tilt;
    d->m_height = m_height;
    // As on the wall page, key "X" leaves the stored code and name untouched.
    if (m_code.GetSelectedKeyString(0) != "X") {
        TakeCode(m_code, m_shownCode, d->m_code, d->m_codeName);
    }
    d->m_facing = m_facing.GetSelectedKey();
    d->m_tiltKind = m_tiltList.GetSelectedKey();
    CHouseDoc* h = HouseDoc();
    // The owner changes only outside an upgrade and with an entry selected. The parent id in the
    // record and the document's object are updated together so that they agree on the owner.
    if (h && !m_upgrade && m_owner.GetCurSel() >= 0) {
        const int owner = m_owner.GetSelectedKeyInt();
        d->m_parentId = static_cast<std::int16_t>(owner);
        h->ChangeCurrentObjectOwner(owner);
    }
}

void CWindowPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        if (id == IDC_TILT_LIST) return TiltStep(true);
        if (id == IDC_FACING || id == IDC_OWNER || id == IDC_CODE) return OnFieldChanged();
    }
    if (code == dv::EN_KILLFOCUS) {
        switch (id) {
            // These fields do not affect the area, so they skip AreaStep; width, count and height
            // go through it because the area shown depends on them.
            case IDC_FACTOR: case IDC_LENGTH_A: case IDC_LENGTH_B: case IDC_EXTRA_RSI: case IDC_TILT:
                return OnFieldChanged();
            case IDC_WIDTH: case IDC_COUNT: case IDC_HEIGHT: return AreaStep(true);
            case IDC_LABEL: return OnLabelKillFocus();
            default: break;
        }
    }
    app::CEditorPage::OnChildNotify(child, code);
}
