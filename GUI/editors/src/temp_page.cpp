/*
 * Edits the temperature record of a house or of a house template. The sheet builds one page on the
 * selected record, and loading fills the page's members from one of three sources: the
 * temperatures of a run-only mode, fixed standard values, or the record itself. DoDataExchange
 * moves values between members and controls, and saving copies the members back, except those
 * borrowed from a run. A template always shows its record's values, since both special cases need
 * a house document. User changes mark the record, but notifications raised while m_quiet is set do
 * not.
 */
#include "rt/std_common.h"

#include "editors/temp_page.h"

#include "bridge/standard_inputs.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editor_util.h"
#include "model/baseload_data.h"
#include "model/foundation_data.h"
#include "model/house_object.h"
#include "model/system_data.h"
#include "qor/calc/control.h"

using namespace editors;

CTempSheet::CTempSheet() { Own(new CTempPage(dynamic_cast<CTempData*>(Selected()))); }

CTempPage::CTempPage(CTempData* record) : CEnvelopePage(IDD, record, nullptr, 0, 0) {}

// Casts on each call and gives null when the record is missing or of another type; loading and
// saving then return without touching anything.
CTempData* CTempPage::Data() const { return dynamic_cast<CTempData*>(m_pRecord); }

void CTempPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_RISE, m_rise);
    dv::DDX_Control(dx, IDC_APPLY, m_apply);
    dv::DDX_Control(dx, IDC_MAIN_HEATING, m_mainHeatingEdit);
    dv::DDX_Control(dx, IDC_MAIN_COOLING, m_mainCoolingEdit);
    dv::DDX_Control(dx, IDC_BSMT_TEMP, m_basementEdit);
    dv::DDX_Control(dx, IDC_HEAT, m_heatEdit);
    dv::DDX_Control(dx, IDC_COOL, m_coolEdit);
    dv::DDX_Control(dx, IDC_CRAWL_TEMP, m_crawlTempEdit);
    dv::DDX_Control(dx, IDC_BSMT_HEATED, m_bsmtHeatedCheck);
    dv::DDX_Control(dx, IDC_BSMT_COOLED, m_bsmtCooledCheck);
    dv::DDX_Control(dx, IDC_BSMT_THERMOSTAT, m_bsmtThermostatCheck);
    dv::DDX_Control(dx, IDC_CRAWL_HEATED, m_crawlHeatedCheck);
    // Values can only be exchanged once the edits have windows. The crawl space edit is the last
    // edit bound above, so it stands for all six.
    if (!m_crawlTempEdit.IsWindow()) return;
    ExchangeValues(dx, {{m_mainHeatingEdit, m_mainHeating}, {m_mainCoolingEdit, m_mainCooling}, {m_basementEdit, m_basement}, {m_heatEdit, m_heat}, {m_coolEdit, m_cool}, {m_crawlTempEdit, m_crawlTemp}});
    dv::DDX_Check(dx, IDC_BSMT_HEATED, m_bsmtHeated);
    dv::DDX_Check(dx, IDC_BSMT_COOLED, m_bsmtCooled);
    dv::DDX_Check(dx, IDC_BSMT_THERMOSTAT, m_bsmtThermostat);
    dv::DDX_Check(dx, IDC_CRAWL_HEATED, m_crawlHeated);
}

// The order matters: the foundations found first decide which boxes can be used, then the mode
// decides where the values come from. Nothing here writes to the record; the members reach it
// through SaveToRecord.
void CTempPage::LoadFromRecord() {
    CTempData* d = Data();
    if (!d) return;
    LoadCommon({{1195, 2813}, {1196, 2813}, {1197, 2813}, {1198, 2813}, {1199, 2813}, {1200, 2813}});
    QuietScope quiet(m_quiet);
    struct Range {
        // A reference, so that the loop below sets up the page's own controls and not copies of
        // them.
        app::CNumericEdit& e;
        float min, max, smin, smax;
    } ranges[] = {{m_mainHeatingEdit, 0, 30, 16, 22}, {m_mainCoolingEdit, 18, 40, 20, 30},
                  {m_basementEdit, 0, 30, 16, 22},    {m_heatEdit, 0, 30, 16, 22},
                  {m_coolEdit, 18, 40, 20, 30},       {m_crawlTempEdit, 0, 30, 15, 22}};
    for (Range& r : ranges) {
        r.e.SetDecimals(2);
        r.e.SetRangeConverted(r.min, r.max, r.smin, r.smax, 13, m_unit);
    }

    // The foundations: a basement or walkout, a crawl space.
    bool basement = false, crawl = false;
    // The flags only ever go on, so a house with both a basement and a crawl space ends with both
    // set, whatever the order of its foundations.
    auto look = [&](int kind) {
        if (kind == 1 || kind == 4) basement = true;
        if (kind == 2) crawl = true;
    };
    if (CHouseDoc* h = HouseDoc()) {
        CHouseObjectList& list = h->GetObjectList();
        for (int i = 0; i < list.GetSize(); ++i) {
            CHouseObject* ob = list.GetAt(i);
            // Deleted objects can still be in the list, and must not bring back a basement the
            // user has removed.
            if (ob->IsDeleted() || ob->m_type != kTypeFoundation) continue;
            if (auto* f = ob->GetDataAs<CFoundationData>()) look(f->foundationKind);
        }
    } else if (CHouseTemplateDoc* t = AsTemplateDoc(GetDocument())) {
        // A template's default foundation stands for the house's.
        look(t->m_foundation.foundationKind);
    }

    const int mode = ProgramMode();
    // Standard values win over run-only ones: RunTemperatures is asked only when this is false.
    // Without a house document both are out, which leaves the last branch below.
    const bool standard = HouseDoc() && CBaseloadData::ResetBeforeEachRun(mode);
    const bool metric = m_unit == 0;
    // The rating and energy-audit modes replace the temperatures for the
    // run only: the page shows the ones the run takes, greyed, and keeps
    // the house's own in its record.
    const qor::StandardConditions* run = standard ? nullptr : RunTemperatures();
    if (run) {
        // The run's tables hold two values for each temperature, index 0 for metric and index 1
        // for the other units.
        const int u = metric ? 0 : 1;
        m_mainHeating = run->mainHeating[u];
        m_basement = run->secondHeating[u];
        m_heat = run->designHeating[u];
        m_cool = run->designCooling[u];
        m_crawlTemp = run->crawlSpace[u];
        // The cooling set point and the basement cooling box are not replaced by the run. They
        // come from the record, and the cooling edit is left out of the greyed list below.
        m_mainCooling = d->coolingSetPoint;
        m_bsmtCooled = d->basementCooled;
        // The first column also heats the basement, without a thermostat of
        // its own.
        m_bsmtHeated = run->column == 0 ? 1 : d->basementHeated;
        m_bsmtThermostat = run->column == 0 ? 0 : d->basementFlagTs;
        for (dv::CWnd* c : {static_cast<dv::CWnd*>(&m_mainHeatingEdit), static_cast<dv::CWnd*>(&m_basementEdit),
                            static_cast<dv::CWnd*>(&m_heatEdit), static_cast<dv::CWnd*>(&m_coolEdit),
                            static_cast<dv::CWnd*>(&m_crawlTempEdit)})
            c->EnableWindow(false);
        // Only column 0 dictates basement heating and its thermostat, so only there are the two
        // boxes greyed. SaveToRecord makes the same distinction and must be kept in step.
        if (run->column == 0) {
            m_bsmtHeatedCheck.EnableWindow(false);
            m_bsmtThermostatCheck.EnableWindow(false);
        }
        m_bsmtCooledCheck.EnableWindow(basement);
        // Shows entry 2 instead of the record's own choice; SaveToRecord puts the record's key
        // back afterwards.
        m_rise.LoadItemsSelectInt(6469, 6470, 2, 2);
        m_rise.EnableWindow(false);
    } else if (standard) {
        m_bsmtHeated = 1;
        m_bsmtCooled = 0;
        m_bsmtThermostat = 0;
        // Each pair is one temperature in Celsius and in whole degrees Fahrenheit: 21 gives 21 x
        // 1.8 + 32 = 69.8, shown as 70. Unlike the run's temperatures, these members are written
        // to the record on saving.
        m_mainHeating = metric ? 21 : 70;
        m_mainCooling = metric ? 25 : 77;
        m_basement = mode == 1 ? (metric ? 19 : 66) : (metric ? 20 : 68);
        m_heat = metric ? 22 : 72;
        m_cool = metric ? 24 : 75;
        m_crawlTemp = metric ? 15 : 59;
        for (dv::CWnd* c : {static_cast<dv::CWnd*>(&m_bsmtHeatedCheck), static_cast<dv::CWnd*>(&m_bsmtCooledCheck),
                            static_cast<dv::CWnd*>(&m_bsmtThermostatCheck), static_cast<dv::CWnd*>(&m_mainHeatingEdit),
                            static_cast<dv::CWnd*>(&m_mainCoolingEdit), static_cast<dv::CWnd*>(&m_basementEdit),
                            static_cast<dv::CWnd*>(&m_heatEdit), static_cast<dv::CWnd*>(&m_coolEdit),
                            static_cast<dv::CWnd*>(&m_crawlTempEdit)})
            c->EnableWindow(false);
        m_rise.LoadItemsSelectInt(6469, 6470, 2, 2);
        m_rise.EnableWindow(false);
    } else {
        m_bsmtHeated = d->basementHeated;
        m_bsmtCooled = d->basementCooled;
        m_bsmtThermostat = d->basementFlagTs;
        m_mainHeating = d->mainHeatingTemp;
        m_mainCooling = d->coolingSetPoint;
        m_basement = d->basementHeatingTemp;
        m_heat = d->designHeatingTemp;
        m_cool = d->designCoolingTemp;
        m_crawlTemp = d->crawlSpaceHeatingTemp;
        m_rise.LoadItemsSelectInt(6469, 6470, d->temperatureRiseKey, 2);
        // The thermostat box and the basement temperature depend on the heated box. The links are
        // made in this branch alone, because the other two set the state of these controls
        // themselves.
        m_bsmtHeatedCheck.AddLinkedControl(IDC_BSMT_THERMOSTAT, 1);
        m_bsmtHeatedCheck.AddLinkedControl(IDC_BSMT_TEMP, 1);
        // Without a basement the heated box is cleared as well as greyed, and the next save stores
        // that 0 in the record.
        if (!basement) {
            m_bsmtHeated = 0;
            m_bsmtHeatedCheck.EnableWindow(false);
            m_bsmtCooledCheck.EnableWindow(false);
        }
    }
    // A heated crawl space is shown only if the house has one; otherwise the box reads 0, and
    // saving stores it.
    m_crawlHeated = crawl ? d->crawlSpaceHeated : 0;
    m_crawlHeatedCheck.EnableWindow(crawl);
    if (!standard && !run) m_crawlHeatedCheck.AddLinkedControl(IDC_CRAWL_TEMP, 1);
    m_apply.LoadItemsSelectInt(6655, 6656, d->slabTemperatureKey, 0);
}

// The boxes' links follow the shown states.
void CTempPage::ShowLoadedRecord() {
    // The base class goes first. The two returns that follow match the branches of LoadFromRecord
    // that add no links for the basement box, so greyed controls are not put under the links'
    // control.
    CHouseRecordPage::ShowLoadedRecord();
    if (HouseDoc() && CBaseloadData::ResetBeforeEachRun(ProgramMode())) return;
    if (RunTemperatures()) return;
    m_bsmtHeatedCheck.UpdateLinkedControls();
    m_crawlHeatedCheck.UpdateLinkedControls();
}

void CTempPage::SaveToRecord() {
    CTempData* d = Data();
    if (!d) return;
    // The copy must be taken before the assignments below, as it is the only source for the values
    // put back at the end.
    const CTempData own = *d;
    {
        // Quiet while the controls are read, so that a notification raised meanwhile does not
        // count as a change by the user.
        QuietScope quiet(m_quiet);
        UpdateData(true);
    }
    d->mainHeatingTemp = m_mainHeating;
    d->coolingSetPoint = m_mainCooling;
    d->basementHeatingTemp = m_basement;
    d->designHeatingTemp = m_heat;
    d->designCoolingTemp = m_cool;
    d->crawlSpaceHeatingTemp = m_crawlTemp;
    d->basementHeated = m_bsmtHeated;
    d->basementCooled = m_bsmtCooled;
    d->basementFlagTs = m_bsmtThermostat;
    d->crawlSpaceHeated = m_crawlHeated;
    d->temperatureRiseKey = m_rise.GetSelectedKey();
    d->slabTemperatureKey = m_apply.GetSelectedKey();
    // What the page shows of the run's temperatures stays out of the record.
    if (const qor::StandardConditions* run = RunTemperatures()) {
        // The fields put back are the ones LoadFromRecord took from the run. For example, if the
        // record holds 20 and the run shows 21, the assignment above stores 21 and this line
        // returns it to 20. The cooling set point, the basement cooling box, the crawl space box
        // and the slab choice keep what the page holds.
        d->mainHeatingTemp = own.mainHeatingTemp, d->basementHeatingTemp = own.basementHeatingTemp;
        d->designHeatingTemp = own.designHeatingTemp, d->designCoolingTemp = own.designCoolingTemp;
        d->crawlSpaceHeatingTemp = own.crawlSpaceHeatingTemp, d->temperatureRiseKey = own.temperatureRiseKey;
        if (run->column == 0) d->basementHeated = own.basementHeated, d->basementFlagTs = own.basementFlagTs;
    }
}

// Null for a template, and for a mode that has no run-only conditions. Loading, showing and saving
// all ask here, so they agree on whether the page shows borrowed values.
const qor::StandardConditions* CTempPage::RunTemperatures() const {
    return HouseDoc() ? bridge::RunOnlyConditionsOf(ProgramMode()) : nullptr;
}

void CTempPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    const bool edit = id == IDC_MAIN_HEATING || id == IDC_MAIN_COOLING || id == IDC_BSMT_TEMP || id == IDC_HEAT ||
                      id == IDC_COOL || id == IDC_CRAWL_TEMP;
    // Every box is a change of the record too: a basement switched off and
    // never marked would be lost when the house is closed.
    const bool box = id == IDC_CRAWL_HEATED || id == IDC_BSMT_HEATED || id == IDC_BSMT_COOLED || id == IDC_BSMT_THERMOSTAT;
    // Each kind of control reports a change by its own code, so the code and the id are tested
    // together. A match ends here and is not passed on to the base class.
    if ((code == dv::EN_CHANGE && edit) || (code == dv::CBN_SELENDOK && (id == IDC_RISE || id == IDC_APPLY)) ||
        (code == dv::BN_CLICKED && box))
        return MarkChanged();
    app::CEditorPage::OnChildNotify(child, code);
}
