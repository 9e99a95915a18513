/*
 * Edits one natural-air record on two pages. Each page loads the record into its members and
 * controls and writes them back on save. What a page shows depends on the document and program
 * mode: run-only conditions, fixed standard values or the record's own values. Values shown just
 * for the run are put back to the record's own after a save. On page 1, changes to the type, rule,
 * volume or leakage figures also go through a calculation step that can replace the air change
 * rate and leakage area.
 */
#include "rt/std_common.h"

#include "editors/nat_air_pages.h"

#include "bridge/standard_inputs.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editor_util.h"
#include "editors/envelope_core.h"
#include "model/foundation_data.h"
#include "model/house_object.h"
#include "model/system_data.h"
#include "qor/calc/control.h"

using namespace editors;

namespace {
// The presets of the air-tightness types, air changes at 50 Pa.
bool preset_ach(const std::string& type, float& ach) {
    // The key must match exactly: "B" sets 4.55 and returns true.
    static const struct {
        const char* key;
        float ach;
    } presets[] = {{"A", 10.35f}, {"B", 4.55f}, {"C", 3.57f}, {"D", 1.5f}};
    for (const auto& p : presets)
        if (type == p.key) return ach = p.ach, true;
    // Other types, such as the measured "x", leave ach untouched, so the caller keeps the figure
    // it has.
    return false;
}

// Moves one number in the direction of the exchange: from the edit to the variable on save, from
// the variable to the edit on display.
void bind(dv::CDataExchange* dx, app::CNumericEdit& e, float& v) {
    if (dx->m_bSaveAndValidate)
        v = e.GetValue();
    else
        e.SetValue(v);
}
}  // namespace

CNatAirSheet::CNatAirSheet() {
    // A selection of another type gives null here; the pages' load and save steps then return
    // without doing anything.
    auto* record = dynamic_cast<CNatAirData*>(Selected());
    Own(new CNatAirPage1(record));
    Own(new CNatAirPage2(record));
}

// ---- page 1

CNatAirPage1::CNatAirPage1(CNatAirData* record) : CEnvelopePage(IDD, record, nullptr, 0, 0) {}

CNatAirData* CNatAirPage1::Data() const { return dynamic_cast<CNatAirData*>(m_pRecord); }

// A template is not in standard mode whatever its program mode, because a house document is
// required as well as mode 1 or 4.
bool CNatAirPage1::StandardMode() const {
    const int mode = ProgramMode();
    return HouseDoc() && (mode == 1 || mode == 4);
}

void CNatAirPage1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_TYPE, m_type);
    dv::DDX_Control(dx, IDC_TEST, m_test);
    dv::DDX_Control(dx, IDC_TERRAIN, m_terrain);
    dv::DDX_Control(dx, IDC_SHIELD_WALLS, m_shieldWalls);
    dv::DDX_Control(dx, IDC_SHIELD_FLUE, m_shieldFlue);
    dv::DDX_Control(dx, IDC_KNOWN, m_known);
    dv::DDX_Control(dx, IDC_EXTRA_LIST, m_extraList);
    dv::DDX_Control(dx, IDC_RULE, m_rule);
    dv::DDX_Control(dx, IDC_HEIGHT, m_heightEdit);
    dv::DDX_Control(dx, IDC_VOLUME, m_volumeEdit);
    dv::DDX_Control(dx, IDC_ACH, m_achEdit);
    dv::DDX_Control(dx, IDC_LEAKAGE, m_leakageEdit);
    dv::DDX_Control(dx, IDC_EXTRA, m_extraEdit);
    dv::DDX_Control(dx, IDC_CRAWL, m_crawlCheck);
    // Until the controls exist there is nothing to read, and reading anyway would replace the
    // members with values from edits that are not there. The last edit attached stands for them
    // all.
    if (!m_extraEdit.IsWindow()) return;
    bind(dx, m_heightEdit, m_height);
    bind(dx, m_volumeEdit, m_volume);
    // A failed core step shows "n/a": the stored values stay.
    if (!(dx->m_bSaveAndValidate && m_coreFailed)) {
        bind(dx, m_achEdit, m_ach);
        bind(dx, m_leakageEdit, m_leakage);
    }
    bind(dx, m_extraEdit, m_extra);
    dv::DDX_Check(dx, IDC_CRAWL, m_crawl);
    // The text goes in after the numbers above, which would otherwise overwrite it on display.
    if (!dx->m_bSaveAndValidate && m_coreFailed) {
        SetDlgItemText(IDC_ACH, "n/a");
        SetDlgItemText(IDC_LEAKAGE, "n/a");
    }
}

// Fills the members first and the lists afterwards, since the lists depend on the mode. AfterInit
// then applies the rules that link the controls.
void CNatAirPage1::LoadFromRecord() {
    CNatAirData* d = Data();
    if (!d) return;
    LoadCommon({{1195, 2811}, {1197, 2816}, {1198, 2809}});
    m_height = d->buildingHeight;
    m_volume = d->houseVolume;
    m_ach = d->airChangeAt50Pa;
    m_leakage = d->leakageArea;
    m_extra = d->natAirValue;

    // The crawl-space box: only for a house with a crawl space whose
    // ventilation word is not 2.
    bool crawl = false, excluded = false;
    // One foundation is enough to rule the box out: with two crawl spaces of crawlSpaceKind 1 and
    // 2, crawl and excluded both end up true and the box is disabled, whichever comes first.
    auto look = [&](const CFoundationData& f) {
        if (f.foundationKind != 2) return;
        crawl = true;
        if (f.crawlSpaceKind == 2) excluded = true;
    };
    if (CHouseDoc* h = HouseDoc()) {
        CHouseObjectList& list = h->GetObjectList();
        for (int i = 0; i < list.GetSize(); ++i) {
            CHouseObject* ob = list.GetAt(i);
            // Deleted objects can still be in the list, so they are skipped before their data is
            // looked at.
            if (ob->IsDeleted() || ob->m_type != kTypeFoundation) continue;
            if (auto* f = ob->GetDataAs<CFoundationData>()) look(*f);
        }
    } else if (CHouseTemplateDoc* t = AsTemplateDoc(GetDocument())) {
        // A template's default foundation stands for the house's.
        look(t->m_foundation);
    }
    const bool box = crawl && !excluded;
    // A disabled box shows unticked even if the record holds a flag, and SaveToRecord then stores
    // 0.
    m_crawl = box ? (d->natAirFlag2 != 0) : 0;
    m_crawlCheck.EnableWindow(box);

    // While m_quiet is set, OnChildNotify passes messages straight to the base class, so filling
    // the lists does not count as a change by the user.
    QuietScope quiet(m_quiet);
    // The rating modes and the energy audit replace the site's terrain (and
    // the audit the shielding) for the run only: shown, greyed, the record
    // keeping its own.
    const qor::StandardConditions* run = RunConditions();
    // This case is tested before standard mode, so run conditions win where both apply.
    if (run) {
        m_terrain.LoadItemsSelectInt(6554, 6555, run->terrainAtSite, 0);
        m_terrain.EnableWindow(false);
        // Column 0 means the run leaves the shielding alone: the record's own choices are shown
        // and stay editable, while the terrain is locked in either case.
        const bool shielded = run->column != 0;
        m_shieldWalls.LoadItemsSelectInt(6556, 6557, shielded ? run->shielding[0] : d->wallShielding, 0);
        m_shieldFlue.LoadItemsSelectInt(6556, 6557, shielded ? run->shielding[1] : d->flueShielding, 0);
        m_shieldWalls.EnableWindow(!shielded);
        m_shieldFlue.EnableWindow(!shielded);
        m_known.LoadItemsSelectInt(6760, 6761, d->natAirFlag1, 1);
        m_type.SetValueControl(IDC_ACH);
    } else if (StandardMode()) {
        // Standard mode shows fixed keys and locks the four lists. Unlike the run conditions,
        // these are not put back on save: SaveToRecord stores the keys shown here.
        m_terrain.LoadItemsSelectInt(6554, 6555, 7, 0);
        m_shieldWalls.LoadItemsSelectInt(6556, 6557, 4, 0);
        m_shieldFlue.LoadItemsSelectInt(6556, 6557, 2, 0);
        m_known.LoadItemsSelectInt(6760, 6761, 0, 1);
        for (dv::CWnd* c : {static_cast<dv::CWnd*>(&m_terrain), static_cast<dv::CWnd*>(&m_shieldWalls),
                            static_cast<dv::CWnd*>(&m_shieldFlue), static_cast<dv::CWnd*>(&m_known)})
            c->EnableWindow(false);
    } else {
        m_terrain.LoadItemsSelectInt(6554, 6555, d->siteTerrain, 0);
        m_shieldWalls.LoadItemsSelectInt(6556, 6557, d->wallShielding, 0);
        m_shieldFlue.LoadItemsSelectInt(6556, 6557, d->flueShielding, 0);
        m_known.LoadItemsSelectInt(6760, 6761, d->natAirFlag1, 1);
        m_type.SetValueControl(IDC_ACH);
    }
    m_type.LoadItemsFromResources(6550, 6551, 6657, std::string(d->airTightnessType), 0);
    m_test.LoadItemsSelectInt(6552, 6553, d->leakageInputKey, 0);
    m_extraList.LoadItemsSelectInt(7021, 7022, d->natAirCode2, 0);
    m_rule.LoadItemsSelectInt(6590, 6591, d->natAirCode3, 0);
    m_heightEdit.SetDecimals(1);
    m_heightEdit.SetRangeConvertedInt(0, 50, 0, 10, 3, m_unit);
    m_volumeEdit.SetDecimals(1);
    m_volumeEdit.SetRangeConvertedInt(0, 10000, 50, 10000, 5, m_unit);
    m_achEdit.SetDecimals(2);
    m_achEdit.SetRangeAndSuggestion(0.1f, 50, 0.1f, 50);
    m_leakageEdit.SetDecimals(1);
    m_leakageEdit.SetRangeConverted(0.1f, 20000, 0.1f, 20000, 6, m_unit);
    m_extraEdit.SetDecimals(1);
    m_extraEdit.SetRangeAndSuggestionInt(0, 20, 0, 20);
}

// The order matters: ExtraListRule ends in EnablingRules, which has the last word on the controls
// that AirTightnessStep has just switched.
void CNatAirPage1::AfterInit() {
    AirTightnessStep();
    // The list rule at load changes no record: the house stays as it was.
    ExtraListRule(false);
}

// Settles which controls are open from the type, the m_known choice and the rule. It changes no
// record field, though it can move the rule list to its first item.
void CNatAirPage1::EnablingRules() {
    const bool measured = TypeKey() == "x";
    QuietScope quiet(m_quiet);
    if (m_known.GetSelectedKeyInt() == 1) {
        // The rule is forced before it is read below, so "entered" is judged on the forced item
        // and not on the user's earlier choice.
        m_rule.SelectIndex(0);
        m_rule.EnableWindow(false);
    } else {
        m_rule.EnableWindow(measured);
    }
    // For other types nothing is switched here: AirTightnessStep has already hidden the test list
    // and made the two edits read-only.
    if (measured) {
        const bool entered = m_rule.GetSelectedKeyInt() != 2;
        m_test.EnableWindow(entered);
        m_leakageEdit.EnableWindow(entered);
    }
}

// Brings the air change rate and leakage area in line with the type. Presets, and measured types
// under rule key 2, go through the core step; a measured type under another rule keeps the figures
// as entered.
void CNatAirPage1::AirTightnessStep() {
    CNatAirData* d = Data();
    if (!d) return;
    QuietScope quiet(m_quiet);
    // After a failed step the edits show "n/a": the stored values again.
    if (m_coreFailed) {
        // The numbers must be back in the edits before they are read as inputs below, where "n/a"
        // would not do as a figure.
        m_ach = d->airChangeAt50Pa, m_leakage = d->leakageArea;
        m_achEdit.SetValue(d->airChangeAt50Pa);
        m_leakageEdit.SetValue(d->leakageArea);
        m_coreFailed = false;
    }
    const std::string type = TypeKey();
    const bool measured = type == "x";
    // Types other than "x" use test key "1". It is selected before the text below is taken from
    // the list, so the label and the core step agree.
    if (!measured) m_test.SelectKey("1");
    m_achEdit.SetReadOnly(!measured);
    m_leakageEdit.SetReadOnly(!measured);
    SetDlgItemText(IDC_TEST_TEXT, m_test.GetSelectedText());
    // The list and the plain text take turns: the list shows for a measured type, its text for the
    // others.
    m_test.ShowWindow(measured);
    if (dv::CWnd* s = GetDlgItem(IDC_TEST_TEXT)) s->ShowWindow(!measured);
    m_known.EnableWindow(measured && !StandardMode());
    float preset = 0;
    // The preset goes into the edit as well as the member, because the core step's input is read
    // from the edit. Type "C", for example, shows 3.57 and passes that figure on.
    if (preset_ach(type, preset)) {
        m_ach = preset;
        m_achEdit.SetValue(preset);
    }
    // With figures entered by the user there is nothing to work out, and running on would
    // overwrite them.
    if (measured && m_rule.GetSelectedKeyInt() != 2) return;

    // Both arrays carry inputs in and results out. Slots not set here stay 0, including ints[5],
    // which is checked for the alert code afterwards.
    std::array<int, 16> ints{};
    std::array<float, 16> reals{};
    ints[0] = ints[1] = ints[2] = 2;
    ints[3] = m_test.GetSelectedKeyInt();
    // The type travels as the code of its first character: "B" gives 66 and an empty key gives 0.
    // The unsigned cast keeps the code from going negative.
    ints[4] = type.empty() ? 0 : static_cast<unsigned char>(type[0]);
    ints[6] = m_known.GetSelectedKeyInt();
    // The core counts unit systems from 1, so m_unit 0 is passed as 1.
    ints[8] = m_unit + 1;
    reals[0] = m_volumeEdit.GetValue();
    reals[1] = m_achEdit.GetValue();
    // The leakage area is an input just when the m_known key is 1; otherwise 0 goes in and the
    // slot serves for the result.
    reals[2] = ints[6] == 1 ? m_leakageEdit.GetValue() : 0;
    envelope_core_steps().spce03(2, ints, reals);
    // The set-up's alert code: anything but 0 means no result.
    if (ints[5] != 0) {
        // The flag keeps the failed figures out of the record: DoDataExchange stops reading the
        // two edits and SaveToRecord leaves both fields alone. The next call of this step clears
        // it and starts from the stored values.
        m_coreFailed = true;
        ShowNotAvailable(IDC_ACH);
        ShowNotAvailable(IDC_LEAKAGE);
        return;
    }
    m_leakage = reals[2], m_ach = reals[1];
    m_leakageEdit.SetValue(reals[2]);
    m_achEdit.SetValue(reals[1]);
}

// Keys 1 and 2 fill in 999 or 888 and lock the edit. Key 3 opens it and leaves its number for the
// user to change; other keys leave the edit as it was. Callers pass true for a choice by the user,
// so that the page is marked changed.
void CNatAirPage1::ExtraListRule(bool mark) {
    const int key = m_extraList.GetSelectedKeyInt();
    {
        QuietScope quiet(m_quiet);
        if (key == 1 || key == 2) {
            m_extra = key == 1 ? 999.0f : 888.0f;
            m_extraEdit.SetWindowText(key == 1 ? "999" : "888");
            m_extraEdit.EnableWindow(false);
        } else if (key == 3) {
            m_extraEdit.EnableWindow(true);
        }
    }
    EnablingRules();
    if (mark) MarkChanged();
}

// Writes the page back field by field, then restores what was shown for the run alone.
void CNatAirPage1::SaveToRecord() {
    CNatAirData* d = Data();
    if (!d) return;
    // The copy must be taken before the first field is written, as it is the source for the
    // restore at the end.
    const CNatAirData own = *d;
    {
        QuietScope quiet(m_quiet);
        // Brings the edits into the members first, with notifications quiet so that reading them
        // does not mark the page again.
        UpdateData(true);
    }
    d->buildingHeight = m_height;
    d->houseVolume = m_volume;
    if (!m_coreFailed) {
        d->airChangeAt50Pa = m_ach;
        d->leakageArea = m_leakage;
    }
    // A ticked box counts only while it is enabled; a house without a suitable crawl space stores
    // 0.
    d->natAirFlag2 = static_cast<std::int16_t>(m_crawlCheck.IsWindowEnabled() ? m_crawl : 0);
    d->siteTerrain = m_terrain.GetSelectedKey();
    d->wallShielding = m_shieldWalls.GetSelectedKey();
    d->flueShielding = m_shieldFlue.GetSelectedKey();
    d->natAirFlag1 = m_known.GetSelectedKey();
    d->airTightnessType = TypeKey();
    d->leakageInputKey = m_test.GetSelectedKey();
    d->natAirValue = m_extra;
    d->natAirCode2 = m_extraList.GetSelectedKey();
    d->natAirCode3 = m_rule.GetSelectedKey();
    // What the page shows of the run's values stays out of the record.
    if (const qor::StandardConditions* run = RunConditions()) {
        // These conditions must match the locking in LoadFromRecord. With column 0 the terrain
        // goes back to the record's own, while a shielding choice made by the user is kept.
        d->siteTerrain = own.siteTerrain;
        if (run->column != 0) d->wallShielding = own.wallShielding, d->flueShielding = own.flueShielding;
    }
}

// Null means that no run-only conditions apply, as for a template, and callers test for it before
// use.
const qor::StandardConditions* CNatAirPage1::RunConditions() const {
    return HouseDoc() ? bridge::RunOnlyConditionsOf(ProgramMode()) : nullptr;
}

// Turns control messages into the page's rules. Messages sent during set-up or under a QuietScope
// go to the base class, so the page's own writes to its controls do not trigger the rules again.
void CNatAirPage1::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    auto changed = [this] {
        EnablingRules();
        MarkChanged();
    };
    if (code == dv::CBN_SELENDOK) {
        switch (id) {
            case IDC_EXTRA_LIST: return ExtraListRule(true);
            case IDC_TYPE: case IDC_RULE:
                // The step comes before the enabling rules, which must have the last word on the
                // test list and the leakage edit.
                AirTightnessStep();
                return changed();
            case IDC_TERRAIN: case IDC_SHIELD_WALLS: case IDC_SHIELD_FLUE: case IDC_TEST: case IDC_KNOWN:
                return changed();
            default: break;
        }
    }
    if (code == dv::EN_CHANGE && id == IDC_HEIGHT) return changed();
    if (code == dv::BN_CLICKED && id == IDC_CRAWL) return MarkChanged();
    if (code == dv::EN_KILLFOCUS) {
        if (id == IDC_EXTRA) return changed();
        // These edits are handled on leaving the field and not on each keystroke, since the step
        // may rewrite the edits and would disturb a half-typed number.
        if (id == IDC_VOLUME || id == IDC_ACH || id == IDC_LEAKAGE) {
            AirTightnessStep();
            return changed();
        }
    }
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- page 2

CNatAirPage2::CNatAirPage2(CNatAirData* record) : CEnvelopePage(IDD, record, nullptr, 0, 0) {}

CNatAirData* CNatAirPage2::Data() const { return dynamic_cast<CNatAirData*>(m_pRecord); }

void CNatAirPage2::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_TERRAIN, m_terrain);
    dv::DDX_Control(dx, IDC_DISTRIBUTION, m_distribution);
    dv::DDX_Control(dx, IDC_HEIGHT, m_heightEdit);
    dv::DDX_Control(dx, IDC_CEILING, m_ceilingEdit);
    dv::DDX_Control(dx, IDC_WALLS, m_wallsEdit);
    dv::DDX_Control(dx, IDC_FLOOR, m_floorEdit);
    // As on page 1, nothing is moved until the last edit exists.
    if (!m_floorEdit.IsWindow()) return;
    bind(dx, m_heightEdit, m_height);
    bind(dx, m_ceilingEdit, m_ceiling);
    bind(dx, m_wallsEdit, m_walls);
    bind(dx, m_floorEdit, m_floor);
}

// Chooses between run-only conditions, standard values and the record's own, as page 1 does. The
// three leakage fractions come from the record in every case.
void CNatAirPage2::LoadFromRecord() {
    CNatAirData* d = Data();
    if (!d) return;
    LoadCommon({{1195, 2809}});
    const int mode = ProgramMode();
    const bool standard = HouseDoc() && (mode == 1 || mode == 4);
    QuietScope quiet(m_quiet);
    // The rating modes and the energy audit: the run's anemometer height
    // (and the audit's station terrain), greyed, the record keeping its own.
    const qor::StandardConditions* run = HouseDoc() ? bridge::RunOnlyConditionsOf(mode) : nullptr;
    if (run) {
        // The run holds the height once per unit system: element 0 for m_unit 0, element 1 for any
        // other.
        m_height = run->length[m_unit == 0 ? 0 : 1];
        m_heightEdit.EnableWindow(false);
        // A run terrain of 0 means there is no replacement, so the record's terrain is shown and
        // can be edited.
        m_terrain.LoadItemsSelectInt(6554, 6555, run->terrain != 0 ? run->terrain : d->stationTerrain, 0);
        m_terrain.EnableWindow(run->terrain == 0);
        m_distribution.LoadItemsSelectInt(6546, 6547, d->natAirCode, 0);
    } else if (standard) {
        // The same height in either unit, 10 m or 32.8 ft. Save stores this and the two fixed list
        // keys, unless run conditions apply.
        m_height = m_unit == 0 ? 10.0f : 32.8f;
        m_heightEdit.EnableWindow(false);
        m_terrain.LoadItemsSelectInt(6554, 6555, 3, 0);
        m_terrain.EnableWindow(false);
        m_distribution.LoadItemsSelectInt(6546, 6547, 1, 0);
        m_distribution.EnableWindow(false);
    } else {
        m_height = d->anemometerHeight;
        m_terrain.LoadItemsSelectInt(6554, 6555, d->stationTerrain, 0);
        m_distribution.LoadItemsSelectInt(6546, 6547, d->natAirCode, 0);
    }
    m_ceiling = d->leakageFractionCeiling;
    m_walls = d->leakageFractionWalls;
    m_floor = d->leakageFractionFloor;
    // The three fraction edits belong to the user-specified item. Its kind and links must be set
    // before UpdateLinkedControls can bring the edits in line with the current choice.
    m_distribution.SetItemKind(1, app::CPopupList::kUserSpecified);
    for (unsigned id : {unsigned(IDC_CEILING), unsigned(IDC_WALLS), unsigned(IDC_FLOOR)}) m_distribution.LinkControl(id, 1);
    m_distribution.UpdateLinkedControls();
    m_heightEdit.SetDecimals(1);
    m_heightEdit.SetRangeConvertedInt(0, 9999, 0, 9999, 3, m_unit);
    for (app::CNumericEdit* e : {&m_ceilingEdit, &m_wallsEdit, &m_floorEdit}) {
        e->SetDecimals(3);
        // The fractions are shares from 0 to 1, hence three decimals and no unit conversion.
        e->SetRangeAndSuggestion(0, 1, 0, 0.6f);
    }
}

// Works like the save on page 1: copy the record, write what is shown, then put back what the run
// supplied.
void CNatAirPage2::SaveToRecord() {
    CNatAirData* d = Data();
    if (!d) return;
    const CNatAirData own = *d;
    {
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    d->anemometerHeight = m_height;
    d->leakageFractionCeiling = m_ceiling;
    d->leakageFractionWalls = m_walls;
    d->leakageFractionFloor = m_floor;
    d->stationTerrain = m_terrain.GetSelectedKey();
    d->natAirCode = m_distribution.GetSelectedKey();
    if (const qor::StandardConditions* run = HouseDoc() ? bridge::RunOnlyConditionsOf(ProgramMode()) : nullptr) {
        // The height is restored under any run conditions, the terrain only when the run replaced
        // it. With a run terrain of 0, the user's choice stays in the record.
        d->anemometerHeight = own.anemometerHeight;
        if (run->terrain != 0) d->stationTerrain = own.stationTerrain;
    }
}

// Nothing on this page is calculated from another field, so a change just marks the page, and
// typing can be reported at each keystroke.
void CNatAirPage2::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if ((code == dv::EN_CHANGE && (id == IDC_CEILING || id == IDC_FLOOR || id == IDC_HEIGHT || id == IDC_WALLS)) ||
        (code == dv::CBN_SELENDOK && (id == IDC_TERRAIN || id == IDC_DISTRIBUTION)))
        return MarkChanged();
    app::CEditorPage::OnChildNotify(child, code);
}
