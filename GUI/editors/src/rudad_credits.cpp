/*
 * Edits baseload credits: seven credit lines, six lighting entries, an extra entry and their
 * total. The members are a working copy between the record and the controls, filled by
 * LoadFromRecord and written back by SaveToRecord. A tick or a finished edit goes through
 * OnChange, which reads the controls, applies the rules, recomputes the total, refills the page
 * and saves. A unit button converts just its own value and leaves the sum alone. Sums are made in
 * kWh, whatever units are shown.
 */
#include "rt/std_common.h"

#include "editors/rudad_credits.h"

#include <cmath>

#include "doc/house_doc.h"
#include "docview/host.h"
#include "editor_util.h"
#include "model/baseload_data.h"
#include "model/heatcool_data.h"

using namespace editors;

const unsigned CRudadCredits::kLineCheck[7] = {1244, 1246, 1248, 1250, 1252, 1254, 1010};
const unsigned CRudadCredits::kLineEdit[7] = {1651, 1652, 1653, 1654, 1655, 1656, 1657};
// Statics of lines 1, 2, 4 and 5; unit buttons of lines 3, 6 and 7.
const unsigned CRudadCredits::kLineLabel[7] = {1195, 1197, 1660, 1198, 1196, 1661, 1667};
// The four lighting tables go by the same index. The ids are not in numeric order, so an entry
// must be moved in all of them together.
const unsigned CRudadCredits::kLightCheck[6] = {1245, 1249, 1253, 1256, 1258, 1260};
const unsigned CRudadCredits::kLightEdit[6] = {1663, 1664, 1662, 1666, 1665, 1259};
const unsigned CRudadCredits::kLightLabel[6] = {1201, 1202, 1237, 1238, 1239, 1240};
// Fixed credits in kWh, added to the total unconverted. With at most three ticked, lighting gives
// no more than 110 + 70 + 65 = 245.
const float CRudadCredits::kLightValue[6] = {110, 70, 65, 65, 17, 9};

namespace {
// The last factor is the number of GJ in one MBtu, 0.0036 / 0.0034122, and is used as a divisor:
// 10 GJ / 1.05504 is about 9.48 MBtu.
constexpr double kMBtuPerKwh = 0.0034122, kGJPerKwh = 0.0036, kMBtuPerGJ = 1.05504;
// Rounds to two decimals with halves going up: 2.346 becomes floor(235.1) / 100 = 2.35.
double round2(double v) { return std::floor(v * 100.0 + 0.5) / 100.0; }
}  // namespace

CRudadCredits::CRudadCredits(CBaseloadData* record) : CHouseRecordPage(IDD, 0), m_pData(record) {}

const unsigned* CRudadCredits::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

int CRudadCredits::programMode() const {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    return doc ? doc->m_programMode : 0;
}

// Any unit code other than MBtu and GJ is taken as kWh. One GJ gives 1 / 0.0036, about 277.78 kWh.
double CRudadCredits::ToKwh(double v, int unit) {
    return unit == MBtu ? v / kMBtuPerKwh : unit == GJ ? v / kGJPerKwh : v;
}
double CRudadCredits::FromKwh(double kwh, int unit) {
    return unit == MBtu ? kwh * kMBtuPerKwh : unit == GJ ? kwh * kGJPerKwh : kwh;
}
const char* CRudadCredits::UnitName(int unit) { return unit == MBtu ? "MBtu" : unit == GJ ? "GJ" : "kWh"; }

void CRudadCredits::DoDataExchange(dv::CDataExchange* dx) {
    for (int i = 0; i < 7; ++i) dv::DDX_Control(dx, kLineEdit[i], m_lineEdit[i]);
    for (int i = 0; i < 6; ++i) dv::DDX_Control(dx, kLightEdit[i], m_lightEdit[i]);
    dv::DDX_Control(dx, IDC_EXTRA_VALUE, m_extraEdit);
    dv::DDX_Control(dx, IDC_TOTAL, m_totalEdit);
    // Values are exchanged only once the controls exist. The total is the last edit bound, so it
    // is the one tested.
    if (!m_totalEdit.IsWindow()) return;
    const bool save = dx->m_bSaveAndValidate;
    for (int i = 0; i < 7; ++i) {
        dv::DDX_Check(dx, kLineCheck[i], m_lineOn[i]);
        save ? void(m_line[i] = m_lineEdit[i].GetValue()) : m_lineEdit[i].SetValue(m_line[i]);
    }
    for (int i = 0; i < 6; ++i) {
        dv::DDX_Check(dx, kLightCheck[i], m_lightOn[i]);
        save ? void(m_light[i] = m_lightEdit[i].GetValue()) : m_lightEdit[i].SetValue(m_light[i]);
    }
    dv::DDX_Check(dx, IDC_EXTRA, m_extraOn);
    save ? void(m_extra = m_extraEdit.GetValue()) : m_extraEdit.SetValue(m_extra);
    save ? void(m_total = m_totalEdit.GetValue()) : m_totalEdit.SetValue(m_total);
    dv::DDX_Text(dx, IDC_DESC6, m_desc6);
    dv::DDX_Text(dx, IDC_DESC7, m_desc7);
}

void CRudadCredits::read() {
    // OnChildNotify hands messages to the base class while m_quiet is set, so reading the controls
    // does not start another OnChange.
    QuietScope quiet(m_quiet);
    UpdateData(true);
}

// A record given to the constructor is kept. The document is asked only when there is none.
void CRudadCredits::AttachRecord() {
    if (!m_pData) {
        if (CHouseDoc* doc = AsHouseDoc(GetDocument())) m_pData = doc->GetBaseloadData();
    }
}

bool CRudadCredits::OnShow() {
    EnablingStep();
    return CHouseRecordPage::OnShow();
}

void CRudadCredits::LoadFromRecord() {
    if (!m_pData) return;
    const CBaseloadData& d = *m_pData;
    for (int i = 0; i < 7; ++i) {
        m_lineOn[i] = d.creditFlags[i];
        m_line[i] = d.creditValues[i];
    }
    m_line[0] = std::round(m_line[0]);
    m_desc6 = d.blText1;
    m_desc7 = d.blText2;
    for (int i = 0; i < 3; ++i) m_unit[i] = d.creditCodes[i];
    m_unit[3] = d.creditCode4;
    for (int i = 0; i < 6; ++i) {
        m_lightOn[i] = d.lightingFlags[i];
        m_light[i] = d.lightingValues[i];
    }
    m_extraOn = d.blInt5;
    m_extra = d.blValue13;
    for (unsigned id : {unsigned(IDC_DESC6), unsigned(IDC_DESC7)})
        if (auto* e = Item<dv::CEdit>(id)) e->SetLimitText(64);
    m_lineEdit[0].SetDecimals(0);
    for (int i = 1; i < 7; ++i) m_lineEdit[i].SetDecimals(2);
    for (auto& e : m_lightEdit) e.SetDecimals(0);
    m_extraEdit.SetDecimals(2);
    m_totalEdit.SetDecimals(2);
    DefaultStep();
    EnablingStep();
    UnitLabels();
    LightingValues();
    ComputeTotal();
}

void CRudadCredits::DefaultStep() {
    if (dv::CWnd* c = GetDlgItem(kLineCheck[1])) c->EnableWindow(false);
    m_lineOn[1] = 1;
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (!doc) return;
    float value = 0;
    int applies = 0, second = 0;
    doc->GetDefaultBaseloadCredit(value, applies, second);
    m_line[1] = value;
    m_lineOn[1] = applies ? 1 : 0;
    if (dv::CWnd* c = GetDlgItem(kLineCheck[1])) c->EnableWindow(applies != 0);
}

void CRudadCredits::EnablingStep() {
    auto enable = [this](unsigned id, bool on) {
        if (dv::CWnd* c = GetDlgItem(id)) c->EnableWindow(on);
    };
    enable(kLineEdit[3], false);
    enable(kLineCheck[3], false);
    const int mode = programMode();
    std::vector<unsigned> all;
    for (int i = 0; i < 7; ++i) all.insert(all.end(), {kLineCheck[i], kLineEdit[i], kLineLabel[i]});
    for (int i = 0; i < 6; ++i) all.insert(all.end(), {kLightCheck[i], kLightEdit[i], kLightLabel[i]});
    all.insert(all.end(), {IDC_EXTRA, IDC_EXTRA_VALUE, IDC_EXTRA_LABEL, IDC_TOTAL, IDC_TOTAL_UNIT, IDC_DESC6, IDC_DESC7,
                           1683, 1677, 1676, 1675});
    if (mode == 2) {
        for (unsigned id : all)
            if (dv::CWnd* c = GetDlgItem(id)) c->ShowWindow(false);
        for (int i : {0, 1, 2, 5, 6}) m_lineOn[i] = 0, m_line[i] = 0;
        m_desc6.clear(), m_desc7.clear();
        for (int& u : m_unit) u = kWh;
        for (int i = 0; i < 6; ++i) m_lightOn[i] = 0, m_light[i] = 0;
        m_extraOn = 0, m_extra = 0;
        return;
    }
    // An earlier call in mode 2 may have hidden the controls, so they are shown again each time.
    for (unsigned id : all)
        if (dv::CWnd* c = GetDlgItem(id)) c->ShowWindow(true);
    DefaultStep();
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    CHeatCoolData* hc = doc ? doc->GetHeatCoolData() : nullptr;
    const bool kind1 = hc && hc->systemKind == 1;
    enable(kLineCheck[0], kind1);
    if (!kind1) m_lineOn[0] = 0;
    enable(IDC_EXTRA, mode != 5);
    for (int i : {0, 1, 2, 4, 5, 6}) {
        enable(kLineEdit[i], m_lineOn[i] != 0);
        enable(kLineLabel[i], m_lineOn[i] != 0);
    }
    enable(IDC_DESC6, m_lineOn[5] != 0);
    enable(IDC_DESC7, m_lineOn[6] != 0);
    for (int i = 0; i < 6; ++i) {
        enable(kLightEdit[i], m_lightOn[i] != 0);
        enable(kLightLabel[i], m_lightOn[i] != 0);
    }
    enable(IDC_EXTRA_VALUE, m_extraOn != 0);
    enable(IDC_EXTRA_LABEL, m_extraOn != 0);
}

void CRudadCredits::UnitLabels() {
    SetDlgItemText(kLineLabel[2], UnitName(m_unit[0]));
    SetDlgItemText(kLineLabel[5], UnitName(m_unit[1]));
    SetDlgItemText(kLineLabel[6], UnitName(m_unit[2]));
    SetDlgItemText(IDC_TOTAL_UNIT, UnitName(m_unit[3]));
}

// The lighting edits just display: a ticked entry gets its fixed value and an unticked one 0,
// whatever was stored or typed.
void CRudadCredits::LightingValues() {
    for (int i = 0; i < 6; ++i) m_light[i] = m_lightOn[i] ? kLightValue[i] : 0.0f;
}

void CRudadCredits::ComputeTotal() {
    double kwh = m_line[0] + m_line[1] + m_line[3] + m_line[4] + m_extra;
    for (float v : m_light) kwh += v;
    kwh += ToKwh(m_line[2], m_unit[0]) + ToKwh(m_line[5], m_unit[1]) + ToKwh(m_line[6], m_unit[2]);
    m_total = static_cast<float>(round2(FromKwh(kwh, m_unit[3])));
}

void CRudadCredits::SaveToRecord() {
    if (!m_pData) return;
    // Before the page is initialised the controls hold nothing to read, so the members are saved
    // as they are. The total is not stored, as LoadFromRecord computes it anew.
    if (m_initialised) read();
    CBaseloadData& d = *m_pData;
    for (int i = 0; i < 7; ++i) {
        d.creditFlags[i] = m_lineOn[i];
        d.creditValues[i] = m_line[i];
    }
    d.blText1 = m_desc6;
    d.blText2 = m_desc7;
    for (int i = 0; i < 3; ++i) d.creditCodes[i] = static_cast<std::int16_t>(m_unit[i]);
    d.creditCode4 = static_cast<std::int16_t>(m_unit[3]);
    for (int i = 0; i < 6; ++i) {
        d.lightingFlags[i] = m_lightOn[i];
        d.lightingValues[i] = m_light[i];
    }
    d.blInt5 = m_extraOn;
    d.blValue13 = m_extra;
}

void CRudadCredits::OnChange(unsigned clicked) {
    SetModified(true);
    MarkModified(GetDocument());
    int before[6];
    // Taken before read() overwrites the ticks, so that the box just clicked can be found by
    // comparison.
    for (int i = 0; i < 6; ++i) before[i] = m_lightOn[i];
    read();
    int ticked = 0;
    for (int v : m_lightOn) ticked += v ? 1 : 0;
    // At most three lighting entries may be ticked. A fourth is found as the first box that
    // differs from before, then unticked with a beep.
    if (ticked > 3) {
        for (int i = 0; i < 6; ++i)
            if (m_lightOn[i] != before[i]) {
                m_lightOn[i] = 0;
                break;
            }
        dv::app_host().beep();
        Refill();
    }
    (void)clicked;
    for (int i = 0; i < 7; ++i)
        if (!m_lineOn[i]) {
            m_line[i] = 0;
            if (i == 5) m_desc6.clear();
            if (i == 6) m_desc7.clear();
        }
    if (!m_extraOn) m_extra = 0;
    DefaultStep();
    EnablingStep();
    LightingValues();
    ComputeTotal();
    Refill();
    SaveToRecord();
}

void CRudadCredits::OnUnitButton(unsigned id) {
    // Picks up what is in the edits, so the conversion works on the value the user sees.
    read();
    // Steps through kWh, GJ, MBtu and back to kWh, changing value and unit together: 1000 kWh
    // becomes 3.6 GJ, then 3.41 MBtu, then 1000 kWh again, apart from rounding.
    auto step = [](int& unit, float& value) {
        switch (unit) {
            case MBtu: value = static_cast<float>(value / kMBtuPerKwh), unit = kWh; break;
            case kWh: value = static_cast<float>(value * kGJPerKwh), unit = GJ; break;
            default: value = static_cast<float>(value / kMBtuPerGJ), unit = MBtu; break;
        }
    };
    if (id == kLineLabel[2]) step(m_unit[0], m_line[2]);
    if (id == kLineLabel[5]) step(m_unit[1], m_line[5]);
    if (id == kLineLabel[6]) step(m_unit[2], m_line[6]);
    if (id == IDC_TOTAL_UNIT) {
        step(m_unit[3], m_total);
        m_total = static_cast<float>(round2(m_total));
    }
    UnitLabels();
    Refill();
    SaveToRecord();
}

void CRudadCredits::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::BN_CLICKED) {
        if (id == kLineLabel[2] || id == kLineLabel[5] || id == kLineLabel[6] || id == IDC_TOTAL_UNIT)
            return OnUnitButton(id);
        for (unsigned c : kLineCheck)
            if (id == c) return OnChange(id);
        for (unsigned c : kLightCheck)
            if (id == c) return OnChange(id);
        if (id == IDC_EXTRA) return OnChange(id);
    }
    if (code == dv::EN_KILLFOCUS && id >= 1653 && id <= 1659) return OnChange(id);
    app::CEditorPage::OnChildNotify(child, code);
}
