// The hot-water page of a dwelling unit: a primary and a secondary system
// whose defaults come from the core's hot-water rules.
#include "rt/std_common.h"

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/room_pages.h"
#include "model/room_data.h"
#include "qor/windows.h"

using namespace editors;

// Record fields by system s (0 primary, 1 secondary): label m_text1 or
// m_text2, energy source m_waterKindA[s], tank type m_waterWordsB[s], tank
// volume choice m_waterWordsC[s], energy-factor choice m_waterWordsD[s];
// the source-6 value is m_waterValue.

namespace {
// Control ids of one system. kIds is filled by position, so the order of these fields must match
// the order of the numbers in both of its rows.
struct SystemIds {
    unsigned label, source, tank, volumeChoice, factorChoice, volume, factor, pilot, flue, rsi;
};
constexpr SystemIds kIds[2] = {{1203, 1205, 1084, 1085, 1086, 1206, 1169, 1210, 1211, 1209},
                               {1204, 1207, 1087, 1088, 1089, 1208, 1170, 1213, 1214, 1212}};
// The edit for m_source6. It belongs to the primary system alone and is enabled while that
// system's source key is 6.
constexpr unsigned kSource6 = 1215;
// One re-entry guard per system, for every page.
bool g_running[2] = {false, false};

// The texts of the tank types of an energy source (0: the list stays).
unsigned tankTexts(int source, bool primary) {
    // Each result is the first of two neighbouring text ids: ReloadTankTypes loads its list from
    // this id and the next, so source 3 uses 6662 and 6663.
    switch (source) {
        case 1: case 7: return 6542;
        case 2: case 4: return 6660;
        case 3: return 6662;
        case 6: return primary ? 6666 : 0;
        case 5: case 8: case 9: case 10: return 6664;
        default: return 0;
    }
}
}  // namespace

CRoomPage2::CRoomPage2(CRoomData* record) : CRoomUnitPage(IDD, record) {}

// Binds the controls in a fixed order that the rest of the page relies on: m_edits[5 * s + k],
// with k running over volume, factor, pilot, flue and rsi, and m_edits[10] for the source-6 value.
// The secondary flue is thus 5 * 1 + 3 = 8. A field added to ids and v shifts every such index.
void CRoomPage2::DoDataExchange(dv::CDataExchange* dx) {
    int n = 0;
    for (int s = 0; s < 2; ++s) {
        const SystemIds& i = kIds[s];
        dv::DDX_Text(dx, i.label, m_labels[s]);
        dv::DDX_Control(dx, i.source, m_source[s]);
        dv::DDX_Control(dx, i.tank, m_tank[s]);
        dv::DDX_Control(dx, i.volumeChoice, m_volumeChoice[s]);
        dv::DDX_Control(dx, i.factorChoice, m_factorChoice[s]);
        const unsigned ids[5] = {i.volume, i.factor, i.pilot, i.flue, i.rsi};
        float* v[5] = {&m_volume[s], &m_factor[s], &m_pilot[s], &m_flue[s], &m_rsi[s]};
        for (int k = 0; k < 5; ++k) {
            dv::DDX_Control(dx, ids[k], m_edits[n]);
            DDX_Value(dx, m_edits[n++], *v[k]);
        }
    }
    dv::DDX_Control(dx, kSource6, m_edits[n]);
    DDX_Value(dx, m_edits[n], m_source6);
}

void CRoomPage2::LoadFromRecord() {
    if (!m_pData) return;
    QuietScope quiet(m_quiet);
    CRoomData& r = *m_pData;
    for (unsigned id : {1195u, 1202u}) SetUnitLabel(id, 2814);
    for (unsigned id : {1197u, 1199u}) SetUnitLabel(id, 2812);
    for (unsigned id : {1198u, 1200u}) SetUnitLabel(id, 2815);
    for (unsigned id : {1196u, 1201u}) SetUnitLabel(id, 2820);
    m_labels[0] = r.m_text1;
    m_labels[1] = r.m_text2;
    // The ranges below take 0 or 1, so any non-zero unit word counts as 1.
    const int imperial = UnitWord() != 0 ? 1 : 0;
    for (int s = 0; s < 2; ++s) {
        m_volume[s] = r.m_tankVolume[s];
        m_factor[s] = r.m_energyFactor[s];
        m_pilot[s] = r.m_pilotEnergy[s];
        m_flue[s] = r.m_flueDiameter[s];
        m_rsi[s] = r.m_tankInsulation[s];
        app::CNumericEdit* e = &m_edits[5 * s];
        e[0].SetDecimals(1);
        e[1].SetDecimals(3);
        e[2].SetDecimals(0);
        e[3].SetDecimals(0);
        e[4].SetDecimals(0);
        m_source[s].LoadItemsSelectInt(6540, 6541, r.m_waterKindA[s], 0);
        if (s == 1) {
            // The secondary system does not offer source 6. When the record holds 6, nothing stays
            // selected and the first item is taken instead.
            m_source[s].RemoveItem("6");
            if (m_source[s].GetCurSel() < 0) m_source[s].SelectIndex(0);
        }
        m_volumeChoice[s].LoadItemsSelectInt(6544, 6545, r.m_waterWordsC[s], 0);
        // Position 0 of this list is the user-specified entry, tied to the volume edit. In the
        // factor list it is position 1. OnChildNotify tests the same entries by key, as 1 and 2.
        m_volumeChoice[s].SetItemKind(0, app::CPopupList::kUserSpecified);
        m_volumeChoice[s].LinkControl(kIds[s].volume, 0);
        m_volumeChoice[s].SetKeepValue();
        m_factorChoice[s].LoadItemsSelectInt(6546, 6547, r.m_waterWordsD[s], 0);
        m_factorChoice[s].SetItemKind(1, app::CPopupList::kUserSpecified);
        m_factorChoice[s].LinkControl(kIds[s].factor, 1);
        m_factorChoice[s].SetKeepValue();
        e[0].SetRangeConvertedInt(0, 1999, 0, 400, 11, imperial);
        e[1].SetRangeInt(0, 2);
        e[2].SetRangeConvertedInt(0, 100, 0, 100, 9, imperial);
        e[3].SetRangeConvertedInt(0, 500, 75, 200, 1, imperial);
        e[4].SetRangeConvertedInt(0, 50, 0, 20, 0, imperial);
    }
    m_source6 = r.m_waterValue;
    m_edits[10].SetDecimals(0);
    m_edits[10].SetRangeInt(100, 50000);
    UpdateData(false);
    for (int s = 0; s < 2; ++s) {
        m_volumeChoice[s].UpdateLinkedControls();
        m_factorChoice[s].UpdateLinkedControls();
    }
    // The tank lists must be filled before UpdateSystem, which reads their selected keys.
    ReloadTankTypes();
    UpdateSystem(0, 8);
    UpdateSystem(1, 8);
    // These run after UpdateSystem, which sets the same four edits through EnablingStep, so the
    // stored values decide their state once the page is loaded.
    EnableCtrl(1210, r.m_pilotEnergy[0] != 0);
    EnableCtrl(1213, r.m_pilotEnergy[1] != 0);
    EnableCtrl(1211, r.m_flueDiameter[0] != 0);
    EnableCtrl(1214, r.m_flueDiameter[1] != 0);
    // Gives UpdateSystem its starting point: choosing the stored primary source again then counts
    // as no change.
    m_previous[0][0] = r.m_waterKindA[0];
}

// Until the page is initialised the lists hold no usable choice, so source and tank keys come from
// the record. After that the user's current selections count.
void CRoomPage2::ReloadTankTypes() {
    for (int s = 0; s < 2; ++s) {
        const int source = m_initialised ? m_source[s].GetSelectedKeyInt() : m_pData->m_waterKindA[s];
        const int key = m_initialised ? m_tank[s].GetSelectedKeyInt() : m_pData->m_waterWordsB[s];
        // A secondary source stored as 6 (not offered) shows the first item.
        unsigned texts = tankTexts(source, s == 0);
        if (s == 1 && source == 6) texts = 6542;
        if (texts == 0) continue;
        m_tank[s].LoadItemsSelectInt(texts, texts + 1, key, 0);
    }
}

// Pilot and flue edits are usable only while they hold a non-zero value. For the primary system,
// any source other than 6 also clears the source-6 value.
void CRoomPage2::EnablingStep(int s) {
    EnableCtrl(kIds[s].pilot, m_edits[5 * s + 2].GetValue() != 0);
    EnableCtrl(kIds[s].flue, m_edits[5 * s + 3].GetValue() != 0);
    if (s == 0) {
        const bool six = m_source[0].GetSelectedKeyInt() == 6;
        EnableCtrl(kSource6, six);
        if (!six) {
            m_source6 = 0;
            QuietScope quiet(m_quiet);
            // The edit must be cleared along with the member, because the next UpdateData(true) in
            // SaveToRecord reads the edit back into m_source6.
            m_edits[10].SetValue(0);
        }
    }
}

// Passes the choices of one system to the core, shows the choices and values that come back, then
// asks for pilot and flue with operation 9. The arrays count from 1: iv(2) to iv(5) are source,
// tank, volume choice and factor choice, iv(6) to iv(8) the previous source, tank and volume
// choice, and rv(1) to rv(4) volume, factor, pilot and flue.
void CRoomPage2::UpdateSystem(int s, int operation) {
    // Setting lists and edits below may lead back here. A nested call, or one before the page is
    // initialised, just refreshes the enabled states.
    if (!m_initialised || g_running[s]) return EnablingStep(s);
    g_running[s] = true;
    QuietScope quiet(m_quiet);
    rt::FArray<rt::int32, 16> iv;
    rt::FArray<rt::real4, 16> rv;
    for (int k = 1; k <= 16; ++k) iv(k) = 0, rv(k) = 0;
    // Current and previous source go through the same mapping, so iv(2) and iv(6) can be compared.
    const int source = CoreSourceKey(s, m_source[s].GetSelectedKeyInt());
    const int previous = CoreSourceKey(s, m_previous[s][0]);
    iv(1) = operation;
    iv(2) = source;
    iv(3) = m_tank[s].GetSelectedKeyInt();
    iv(4) = m_volumeChoice[s].GetSelectedKeyInt();
    iv(5) = m_factorChoice[s].GetSelectedKeyInt();
    iv(6) = previous;
    iv(7) = m_previous[s][1];
    iv(8) = m_previous[s][2];
    // The core counts unit systems from 1, so unit word 0 is sent as 1.
    iv(9) = UnitWord() + 1;
    app::CNumericEdit& volume = m_edits[5 * s];
    app::CNumericEdit& factor = m_edits[5 * s + 1];
    rv(1) = volume.GetValue();
    rv(2) = factor.GetValue();
    // Picking the same primary source again must not replace the user's values with defaults.
    // Operation 9 still runs in that case.
    const bool skip = s == 0 && operation == 2 && m_source[0].GetSelectedKeyInt() == m_previous[0][0];
    if (!skip) {
        qor::SPCE03(1, iv, rv);
        app::CPopupList* lists[4] = {&m_source[s], &m_tank[s], &m_volumeChoice[s], &m_factorChoice[s]};
        // List k answers to iv(k + 2), from iv(2) for the source to iv(5) for the factor choice. A
        // primary source key above 7 is left as the user chose it, whatever the core returns in
        // iv(2).
        for (int k = 0; k < 4; ++k)
            if (lists[k]->GetSelectedKeyInt() != iv(k + 2) && !(k == 0 && s == 0 && m_source[0].GetSelectedKeyInt() > 7))
                lists[k]->SelectKeyInt(iv(k + 2));
        if (volume.GetValue() != rv(1)) volume.SetValue(rv(1));
        if (factor.GetValue() != rv(2)) factor.SetValue(rv(2));
    }
    // Reuses the arrays as the first call left them, so pilot and flue match the choices just
    // shown.
    iv(1) = 9;
    qor::SPCE03(1, iv, rv);
    m_edits[5 * s + 2].SetValue(rv(3));
    m_edits[5 * s + 3].SetValue(rv(4));
    // Remembered after the lists are updated, so the next call compares with what the core settled
    // on, not with what the user first picked.
    m_previous[s][0] = m_source[s].GetSelectedKeyInt();
    m_previous[s][1] = m_tank[s].GetSelectedKeyInt();
    m_previous[s][2] = m_volumeChoice[s].GetSelectedKeyInt();
    m_source[s].UpdateLinkedControls();
    m_factorChoice[s].UpdateLinkedControls();
    m_volumeChoice[s].UpdateLinkedControls();
    EnablingStep(s);
    g_running[s] = false;
}

void CRoomPage2::SaveToRecord() {
    if (!m_pData) return;
    // Brings the edits into the members first. The lists have no such members and are read
    // directly, as keys and not positions.
    UpdateData(true);
    CRoomData& r = *m_pData;
    r.m_text1 = m_labels[0];
    r.m_text2 = m_labels[1];
    for (int s = 0; s < 2; ++s) {
        r.m_waterKindA[s] = m_source[s].GetSelectedKey();
        r.m_waterWordsB[s] = m_tank[s].GetSelectedKey();
        r.m_waterWordsC[s] = m_volumeChoice[s].GetSelectedKey();
        r.m_waterWordsD[s] = m_factorChoice[s].GetSelectedKey();
        r.m_tankVolume[s] = m_volume[s];
        r.m_energyFactor[s] = m_factor[s];
        r.m_pilotEnergy[s] = m_pilot[s];
        r.m_flueDiameter[s] = m_flue[s];
        r.m_tankInsulation[s] = m_rsi[s];
    }
    r.m_waterValue = m_source6;
}

void CRoomPage2::OnChanged() {
    MarkChanged();
    SaveToRecord();
}

// Each list or edit maps to a core operation: source 2, tank 3, volume choice 4, volume 5, factor
// 7, factor choice 8. OnChanged stores the user's input first, and the second SaveToRecord stores
// what the core made of it.
void CRoomPage2::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (NotTheUser()) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    const bool selected = Selected(code);
    for (int s = 0; s < 2; ++s) {
        const SystemIds& i = kIds[s];
        if (selected && id == i.source) {
            OnChanged();
            // The new source may bring another set of tank types, and UpdateSystem must send a
            // tank key from that set.
            ReloadTankTypes();
            UpdateSystem(s, 2);
            return SaveToRecord();
        }
        const std::pair<unsigned, int> lists[] = {{i.tank, 3}, {i.volumeChoice, 4}, {i.factorChoice, 8}};
        for (const auto& [list, op] : lists)
            if (selected && id == list) {
                OnChanged();
                UpdateSystem(s, op);
                return SaveToRecord();
            }
        if (code == dv::EN_KILLFOCUS && id == i.volume) {
            OnChanged();
            // A typed volume matters to the core only while the user-specified entry, key 1, is
            // chosen. The factor edit below follows the same rule with key 2.
            if (m_volumeChoice[s].GetSelectedKeyInt() == 1) UpdateSystem(s, 5);
            return SaveToRecord();
        }
        if (code == dv::EN_KILLFOCUS && id == i.factor) {
            OnChanged();
            if (m_factorChoice[s].GetSelectedKeyInt() == 2) UpdateSystem(s, 7);
            return SaveToRecord();
        }
    }
    // Labels, pilot, flue, rsi and the source-6 value are just stored, without asking the core.
    if (code == dv::EN_KILLFOCUS)
        for (unsigned c : {1203u, 1204u, 1209u, 1210u, 1211u, 1212u, 1213u, 1214u, 1215u})
            if (id == c) return OnChanged();
    app::CEditorPage::OnChildNotify(child, code);
}
