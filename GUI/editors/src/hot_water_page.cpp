// The hot water editor: each water-heating system's equipment kept
// consistent through the core's equipment defaults, and the solar hot water
// page of the detailed simulation.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/editors_env.h"
#include "editors/heat_cool_sheet.h"
#include "editors/hot_water_sheet.h"
#include "model/heatcool_data.h"
#include "model/units.h"
#include "rt/host.h"

using namespace editors;

// Shared by both system pages: while one request for equipment defaults runs, a second one from
// either page returns at once.
int CHotWaterPage::s_requesting = 0;

CHotWaterSheet::CHotWaterSheet() {
    auto* record = dynamic_cast<CHotWaterData*>(static_cast<CStoredData*>(GetSelectedData()));
    AddOwnedPage(new CHotWaterPage(record, 0));
    AddOwnedPage(new CHotWaterPage(record, 1, 2808));
    // A solar system's page is there before the system pages set
    // themselves up, so that they follow its model option at once.
    if (record && record->energySource[0] == 6 && editor_env().hasMenuOptions && editor_env().hasMenuOptions()) {
        m_pSolar = new CHotWaterSDHWPage(record);
        AddOptional(m_pSolar);
    }
}

// Gives the first of two neighbouring list numbers; ReloadTankTypes loads it together with the
// next one. Fuels with the same number share their tank types, and 0 means that the fuel has no
// list.
unsigned CHotWaterPage::TankTypeList(int fuel) {
    switch (fuel) {
        case 1:
        case 7: return 6542;
        case 2:
        case 4: return 6660;
        case 3: return 6662;
        case 6: return 6666;
        case 5:
        case 8:
        case 9:
        case 10: return 6664;
        default: return 0;
    }
}

bool CHotWaterPage::FurnaceOrBoiler() const {
    CHouseDoc* d = House();
    return d && d->HasHeatCoolSystemOfKind2or3();
}

void CHotWaterPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_FUEL, m_fuel);
    dv::DDX_Control(dx, IDC_TANK, m_tank);
    dv::DDX_Control(dx, IDC_VOLPRESET, m_volPreset);
    dv::DDX_Control(dx, IDC_EFPRESET, m_efPreset);
    dv::DDX_Control(dx, IDC_OPTION3, m_option3);
    dv::DDX_Control(dx, IDC_VOLUME, m_volEdit);
    dv::DDX_Control(dx, IDC_EF, m_efEdit);
    dv::DDX_Control(dx, IDC_BLANKET, m_blanketEdit);
    dv::DDX_Control(dx, IDC_PILOT, m_pilotEdit);
    dv::DDX_Control(dx, IDC_FLUE, m_flueEdit);
    dv::DDX_Control(dx, IDC_SHARED, m_sharedEdit);
    // The transfers follow the DDX_Control calls, because an edit must be attached to its window
    // before a value can go through it.
    Xf(dx, m_volEdit, m_volume);
    Xf(dx, m_efEdit, m_ef);
    Xf(dx, m_blanketEdit, m_blanket);
    Xf(dx, m_pilotEdit, m_pilot);
    Xf(dx, m_flueEdit, m_flue);
    Xf(dx, m_sharedEdit, m_shared);
    dv::DDX_Check(dx, IDC_FLUEOPT, m_flueOpt);
    dv::DDX_Check(dx, IDC_FUELCELL, m_fuelCell);
    dv::DDX_Text(dx, IDC_MAKER, m_maker);
    dv::DDX_Text(dx, IDC_MODEL, m_model);
}

// Fills the members and sets up the controls from one system's slot of the record. The order
// matters: lists are loaded before keys are selected, and the remembered selections are taken
// before the calls that may start a request.
void CHotWaterPage::LoadFromRecord() {
    if (!m_pData) return;
    const CHotWaterData& r = *m_pData;
    const int s = m_system;
    const bool menu = MenuOptions();
    CHouseDoc* doc = House();
    // Without a heating and cooling record the fuel cell counts as absent.
    CHeatCoolData* hc = doc ? doc->GetHeatCoolData() : nullptr;
    SetDlgItemText(1195, Unit(2814));
    SetDlgItemText(1197, Unit(2812));
    SetDlgItemText(1196, Unit(2815));
    SetDlgItemText(1199, Unit(2820));
    bool cellHeats = false;
    // The fuel cell box belongs to the first system and needs the menu options; elsewhere it is
    // hidden.
    if (!menu || s != 0) {
        Show(IDC_FUELCELL, false);
        Show(1596, false);
    } else {
        const int mode = hc ? hc->detailedPlantModel : 0;
        Show(IDC_FUELCELL, true);
        // Models 1 and 3 are fixed outside this page, so the box is cleared and locked. Model 2 is
        // this page's own choice and keeps it ticked, while otherwise auxCode1 decides.
        if (mode == 1 || mode == 3) {
            Enable(IDC_FUELCELL, false), m_fuelCell = 0, Show(1596, mode == 3);
            m_fuelCellAllowed = false;
        } else if (mode == 2) {
            Enable(IDC_FUELCELL, true), m_fuelCell = 1, Show(1596, true);
            m_fuelCellAllowed = true;
        } else {
            Enable(IDC_FUELCELL, true), m_fuelCell = r.auxCode1 != 0, Show(1596, false);
            m_fuelCellAllowed = true;
        }
        // Tells whether the fuel cell heats the water, which locks the ordinary equipment. Model 3
        // counts although its box is cleared; model 1 does not; model 0 with auxCode1 set does,
        // through m_fuelCell.
        cellHeats = mode == 2 || mode == 3 || ((mode != 1) && m_fuelCell);
    }
    // The heating page marks a combined system by adding 10 to the source, so 1 becomes 11. Its
    // water heater is then not edited here.
    m_combination = r.energySource[s] >= 11;
    Show(1595, m_combination);
    if (m_combination) {
        m_flueOpt = r.systemFlag[s];
        Enable(IDC_FUELCELL, false);
        m_fuelCellAllowed = false;
    }
    m_disabled = m_combination || cellHeats;
    m_ef = r.energyFactor[s];
    m_flue = r.flueDiameter[s];
    m_blanket = r.tankInsulationRsi[s];
    m_maker = r.systemText1[s];
    m_model = r.systemText2[s];
    m_pilot = r.pilotEnergy[s];
    m_volume = r.tankVolume[s];
    if (FurnaceOrBoiler()) {
        m_flueOpt = r.systemFlag[s];
        Enable(IDC_FLUE, m_flueOpt == 0);
    } else {
        // A combination keeps the flag read from the record above even if no furnace or boiler is
        // found.
        if (!m_combination) m_flueOpt = 0;
        Enable(IDC_FLUEOPT, false);
    }
    const int units = Units();
    m_volEdit.SetRangeConvertedInt(0, 1999, 0, 400, 11, units);
    m_volEdit.SetDecimals(1);
    m_efEdit.SetRangeInt(0, 2);
    m_efEdit.SetDecimals(3);
    m_blanketEdit.SetRangeConvertedInt(0, 50, 0, 20, 0, units);
    m_blanketEdit.SetDecimals(1);
    m_pilotEdit.SetRangeConvertedInt(0, 100, 0, 100, 9, units);
    m_pilotEdit.SetDecimals(1);
    m_flueEdit.SetRangeConvertedInt(0, 500, 75, 200, 1, units);
    m_flueEdit.SetDecimals(1);
    m_sharedEdit.SetRangeInt(100, 50000);
    // The list has no items for combined sources, so 11 selects item 3 and 12 item 4; the text set
    // two lines below covers that item. SaveToRecord leaves the fuel alone in this case.
    const int shownFuel = m_combination ? r.energySource[s] - 8 : r.energySource[s];
    m_fuel.LoadItemsSelectInt(6540, 6541, shownFuel, -1);
    if (m_combination) m_fuel.SetWindowText(std::string(Text(2827)));
    // The second system offers no solar source, and the single sharedValue of the record is edited
    // on the first system's page.
    if (s == 1) {
        m_fuel.RemoveItem("6");
        for (unsigned id : {unsigned(IDC_SHARED), 1358u, 1200u}) Show(id, false);
    } else {
        m_shared = r.sharedValue;
        m_fuel.SetItemKind(8, app::CPopupList::kUserSpecified);
        m_fuel.SetUseEnable();
        Link(m_fuel, IDC_SHARED, 8);
    }
    m_volPreset.LoadItemsSelectInt(6544, 6545, r.systemCode3[s], -1);
    if (menu && Sheet() && Sheet()->m_pSolar) m_volPreset.RemoveItem("7");
    m_efPreset.LoadItemsSelectInt(6546, 6547, r.systemCode4[s], -1);
    m_option3.LoadItemsSelectInt(6548, 6549, r.tankLocation[s], -1);
    m_volPreset.SetKeepValue();
    Link(m_volPreset, IDC_VOLUME, 0);
    m_efPreset.SetKeepValue();
    Link(m_efPreset, IDC_EF, 1);
    ReloadTankTypes();
    // Selected again from the record, because ReloadTankTypes takes the tank from the control once
    // the page is initialised, as on a reload.
    m_tank.SelectKeyInt(r.tankType[s]);
    if (Mode() == 1 || Mode() == 4) {
        m_flueOpt = 0;
        Enable(IDC_FLUEOPT, false);
    }
    // A zero pilot or flue means the equipment has none, so the field stays closed. Without a flue
    // its option is cleared as well.
    Enable(IDC_PILOT, m_pilot != 0);
    Enable(IDC_FLUE, m_flue != 0 && m_flueOpt == 0);
    if (m_flue == 0) {
        m_flueOpt = 0;
        Enable(IDC_FLUEOPT, false);
    }
    // Starting point for the next request, which passes the earlier fuel, tank and volume along
    // with the new ones. The fuel comes from the list, so it is the key shown and not the raw
    // source.
    m_prevFuel = m_fuel.GetSelectedKeyInt();
    m_prevTank = r.tankType[s];
    m_prevVolume = r.systemCode3[s];
    UpdateControlStates();
    m_fuel.UpdateLinkedControls();
    m_volPreset.UpdateLinkedControls();
    m_efPreset.UpdateLinkedControls();
    UpdateSolarPage();
    UpdateFuelCellPage();
    UpdateTabCaptions();
    // Counterpart of the heating page, which disables its fuel cell when source 6 is stored: the
    // two choices exclude each other whichever is made first.
    if (menu && hc && hc->systemKind == 5) m_fuel.RemoveItem("6");
    // Without the menu options there is no solar page, and a solar system
    // without its inputs does not calculate: solar is not offered (a stored
    // solar system is shown as it is).
    if (!menu && s == 0 && r.energySource[0] != 6) m_fuel.RemoveItem("6");
}

void CHotWaterPage::ReloadTankTypes() {
    // Until the page is initialised the controls hold no selection worth reading, so fuel and tank
    // come from the record.
    const int fuel = m_initialised ? m_fuel.GetSelectedKeyInt() : (m_pData ? m_pData->energySource[m_system] : 0);
    const int tank = m_initialised ? m_tank.GetSelectedKeyInt() : (m_pData ? m_pData->tankType[m_system] : 0);
    const unsigned list = TankTypeList(fuel);
    // With no list for the fuel, the tank list is left as it stands.
    if (!list) return;
    m_tank.LoadItemsSelectInt(list, list + 1, tank, -1);
}

void CHotWaterPage::RememberSelections() {
    m_prevTank = m_tank.GetSelectedKeyInt();
    m_prevVolume = m_volPreset.GetSelectedKeyInt();
    m_prevFuel = m_fuel.GetSelectedKeyInt();
}

// Sends the present and the previous selections to RunEquipmentDefaults and writes back what it
// changed. The code names the control that caused the request: 2 fuel, 3 tank, 4 volume preset, 5
// volume, 7 and 8 the EF value and its preset. A closing call with code 9 fetches pilot and flue.
void CHotWaterPage::RequestEquipmentDefaults(int code) {
    // Writing the results into the controls could lead back here; the flag ends such a nested
    // request. Every later path through the method must reach the line that clears it.
    if (s_requesting || !m_initialised) return;
    s_requesting = 1;
    QuietScope quiet(m_quiet);
    rt::FArray<rt::int32, 16> iv;
    rt::FArray<rt::real4, 16> rv;
    // FArray is indexed from 1, so the loop runs from 1 to 16.
    for (int i = 1; i <= 16; ++i) iv(i) = 0, rv(i) = 0;
    const int actual = m_fuel.GetSelectedKeyInt();
    // Fuels 8 and up are passed as 5. With 9 selected, iv(2) is 5 while actual stays 9 for the way
    // back.
    const bool variant = actual >= 8 || actual == 5;
    iv(1) = code;
    iv(2) = variant ? 5 : actual;
    iv(3) = m_tank.GetSelectedKeyInt();
    iv(4) = m_volPreset.GetSelectedKeyInt();
    iv(5) = m_efPreset.GetSelectedKeyInt();
    // Mapped like the present fuel, so that the two can be compared.
    iv(6) = m_prevFuel >= 8 ? 5 : m_prevFuel;
    iv(7) = m_prevTank;
    iv(8) = m_prevVolume;
    iv(9) = Units() + 1;
    rv(1) = m_volEdit.GetValue();
    rv(2) = m_efEdit.GetValue();
    // A fuel change within the group alters nothing for the defaults: from 8 to 9 both entries are
    // 5, and only the pilot and flue are fetched below.
    if (!(code == 2 && iv(2) == iv(6))) {
        RunEquipmentDefaults(1, iv, rv);
        // For the grouped fuels the returned 5 must not replace the real selection, and the tank
        // type is left as the user has it.
        if (!variant) {
            if (iv(2) != m_fuel.GetSelectedKeyInt()) {
                m_fuel.SelectKeyInt(iv(2));
                ReloadTankTypes();
            }
            if (iv(3) != m_tank.GetSelectedKeyInt()) m_tank.SelectKeyInt(iv(3));
        }
        // Controls are written only where the result differs from what they hold.
        if (iv(4) != m_volPreset.GetSelectedKeyInt()) m_volPreset.SelectKeyInt(iv(4));
        if (iv(5) != m_efPreset.GetSelectedKeyInt()) m_efPreset.SelectKeyInt(iv(5));
        if (rv(1) != m_volEdit.GetValue()) m_volEdit.SetValue(rv(1));
        if (rv(2) != m_efEdit.GetValue()) m_efEdit.SetValue(rv(2));
    }
    // Runs on the same arrays, so pilot and flue fit the equipment as just adjusted. They come
    // back in rv(3) and rv(4).
    iv(1) = 9;
    RunEquipmentDefaults(1, iv, rv);
    m_pilotEdit.SetValue(rv(3));
    m_flueEdit.SetValue(rv(4));
    // Puts a grouped fuel such as 9 back before the selections are remembered, so the next request
    // starts from the real one.
    if (iv(2) == 5 && actual != 5) m_fuel.SelectKeyInt(actual);
    RememberSelections();
    m_fuel.UpdateLinkedControls();
    m_efPreset.UpdateLinkedControls();
    m_volPreset.UpdateLinkedControls();
    s_requesting = 0;
    Enable(IDC_PILOT, rv(3) != 0);
    Enable(IDC_FLUE, rv(4) != 0);
    if (rv(4) == 0) {
        CheckDlgButton(IDC_FLUEOPT, 0);
        Enable(IDC_FLUEOPT, false);
    } else {
        Enable(IDC_FLUEOPT, Mode() != 1 && Mode() != 4);
    }
    // Overrides the lines above: the flue option needs a furnace or boiler in the house, whatever
    // the water heater's own flue.
    if (!FurnaceOrBoiler()) {
        CheckDlgButton(IDC_FLUEOPT, 0);
        Enable(IDC_FLUEOPT, false);
    }
    // Brings the members up to date with the controls, which were written directly; otherwise they
    // would keep the values from before the request.
    UpdateData(true);
}

// Three results: -1 for no solar page, 1 when auxCode3 is 1, and 0 for the other model. Callers
// test for 0 or more before they look at which one it is.
int CHotWaterPage::SolarModel() const {
    CHotWaterSheet* s = Sheet();
    if (!MenuOptions() || !s || !s->m_pSolar || !m_pData) return -1;
    return m_pData->auxCode3 == 1 ? 1 : 0;
}

// Sets the general state first and lets the solar or non-solar layout correct it afterwards, so
// the later Enable calls win.
void CHotWaterPage::UpdateControlStates() {
    for (unsigned id : {unsigned(IDC_FUEL), unsigned(IDC_TANK), unsigned(IDC_VOLPRESET), unsigned(IDC_EFPRESET),
                        unsigned(IDC_OPTION3), unsigned(IDC_EF), unsigned(IDC_VOLUME)})
        Enable(id, !m_disabled);
    // A pilot or flue the equipment does not have stays disabled.
    Enable(IDC_PILOT, !m_disabled && m_pilotEdit.GetValue() != 0);
    Enable(IDC_FLUE, !m_disabled && m_flueEdit.GetValue() != 0 && IsDlgButtonChecked(IDC_FLUEOPT) == 0);
    const bool menu = MenuOptions();
    const int model = SolarModel();
    // A solar system has no "not applicable" volume; without one the full
    // list comes back with the preset the page shows.
    const auto& volumes = m_volPreset.Keys();
    if (model >= 0) {
        // Key 7 is the "not applicable" volume; its absence from the list is also how the next
        // branch knows that the full list has to come back.
        m_volPreset.RemoveItem("7");
    } else if (!volumes.empty() && std::find(volumes.begin(), volumes.end(), "7") == volumes.end()) {
        // The selection is read before the list is reloaded, which needs it to select the same
        // preset again.
        const int key = m_initialised ? m_volPreset.GetSelectedKeyInt() : (m_pData ? m_pData->systemCode3[m_system] : 0);
        m_volPreset.LoadItemsSelectInt(6544, 6545, key, -1);
        m_volPreset.SetItemKind(0, app::CPopupList::kUserSpecified);
        m_volPreset.UpdateLinkedControls();
    }
    if (!menu) return;
    for (unsigned id : {unsigned(IDC_SHARED), 1358u, 1200u}) Show(id, false);
    // The layouts below run only with the menu options, and the solar one needs the solar page to
    // be present.
    if (model >= 0)
        ShowSolarModel(model == 1);
    else
        ShowWithoutSolar();
}

// Handles two cases by system: the first is the solar system itself and returns early, the second
// is its back-up heater. With first set, tank and volume inputs are mostly closed; otherwise they
// open.
void CHotWaterPage::ShowSolarModel(bool first) {
    if (m_system == 0) {
        Enable(IDC_FUEL, true);
        Enable(IDC_TANK, true);
        if (first) {
            Enable(IDC_VOLPRESET, false);
            Enable(IDC_VOLUME, false);
        } else {
            Enable(IDC_VOLPRESET, true);
            const int shown = m_volPreset.GetSelectedKeyInt();
            // A preset of 7 or no selection falls back to 1. A valid one is replaced by
            // m_prevVolume, the preset kept by the last load or finished request.
            if (shown == 7 || shown <= 0)
                m_volPreset.SelectKeyInt(1);
            else
                m_volPreset.SelectKeyInt(m_prevVolume);
            ApplyVolumePreset();
            // The preset's request reloads the tank types of the fuel: the
            // collector system is the only tank type of this model.
            m_tank.RemoveItem("1");
            m_tank.SelectKeyInt(2);
            Enable(IDC_VOLUME, true);
        }
        // These inputs describe ordinary equipment and have no meaning for the solar system.
        // ShowWithoutSolar brings them back, so an id added here normally belongs there too.
        for (unsigned id : {unsigned(IDC_EFPRESET), unsigned(IDC_EF), 1908u, unsigned(IDC_OPTION3), 1907u,
                            unsigned(IDC_FLUE), 1910u, 1909u, unsigned(IDC_PILOT), unsigned(IDC_SHARED), 1358u, 1200u,
                            unsigned(IDC_FLUEOPT), 1199u, 1196u})
            Show(id, false);
        Enable(IDC_BLANKET, !first);
        Enable(IDC_FUELCELL, false);
        return;
    }
    // The back-up heater of a solar system burns electricity or gas.
    Enable(IDC_FUEL, true);
    // Leaves keys 1 and 2; a heater without a selection, or with none chosen, becomes electric
    // through the next line.
    for (int key = 3; key <= 10; ++key) m_fuel.RemoveItem(std::to_string(key));
    if (m_fuel.GetSelectedKeyInt() <= 0) m_fuel.SelectKeyInt(1);
    const bool electric = m_fuel.GetSelectedKeyInt() == 1;
    if (first) {
        for (unsigned id : {unsigned(IDC_TANK), unsigned(IDC_EFPRESET), unsigned(IDC_VOLPRESET), unsigned(IDC_OPTION3),
                            unsigned(IDC_EF), unsigned(IDC_BLANKET)})
            Enable(id, false);
        Enable(IDC_FLUE, electric);
    } else {
        Enable(IDC_TANK, true);
        m_tank.RemoveItem("1");
        // Together with the line above this leaves type 2 as the tank to select, however long the
        // fuel's own list was.
        for (int key = 3; key <= 11; ++key) m_tank.RemoveItem(std::to_string(key));
        m_tank.SelectKeyInt(2);
        for (unsigned id : {unsigned(IDC_VOLPRESET), unsigned(IDC_EFPRESET), unsigned(IDC_EF), unsigned(IDC_BLANKET)})
            Enable(id, true);
        Show(IDC_OPTION3, true);
        if (electric) Enable(IDC_FLUE, false);
    }
    // Closed for both models, even if UpdateControlStates has just opened it for a pilot value
    // other than 0.
    Enable(IDC_PILOT, false);
}

void CHotWaterPage::ShowWithoutSolar() {
    if (m_system == 0) {
        for (unsigned id : {unsigned(IDC_OPTION3), 1907u, unsigned(IDC_EFPRESET), unsigned(IDC_EF), 1908u, 1910u, 1909u,
                            unsigned(IDC_FLUE), unsigned(IDC_PILOT), unsigned(IDC_FLUEOPT), 1199u, 1196u})
            Show(id, true);
        Enable(IDC_BLANKET, true);
        // The box opens again only if LoadFromRecord allowed it; a combination or a fuel cell used
        // for heating keeps it locked.
        Enable(IDC_FUELCELL, m_fuelCellAllowed);
        return;
    }
    const int key = m_fuel.GetSelectedKeyInt();
    // Reloading restores the fuels that ShowSolarModel removed, with the same key selected; solar
    // is then taken out again for the second system.
    m_fuel.LoadItemsSelectInt(6540, 6541, key, -1);
    m_fuel.RemoveItem("6");
    // A stored source of 7 in the first system carries over to the second system's selection.
    if (m_pData && m_pData->energySource[0] == 7) m_fuel.SelectKeyInt(7);
}

// The slot in the sheet tells whether the page exists, so repeated calls neither add a second page
// nor rebuild the one in use. The second system's page leaves it alone.
void CHotWaterPage::UpdateSolarPage() {
    CHotWaterSheet* s = Sheet();
    if (!s || m_system != 0) return;
    if (MenuOptions() && m_fuel.GetSelectedKeyInt() == 6) {
        if (!s->m_pSolar) {
            s->m_pSolar = new CHotWaterSDHWPage(m_pData);
            s->AddOptional(s->m_pSolar);
        }
    } else {
        s->DropOptional(s->m_pSolar);
    }
}

void CHotWaterPage::UpdateFuelCellPage() {
    CHotWaterSheet* s = Sheet();
    CHouseDoc* doc = House();
    CHeatCoolData* hc = doc ? doc->GetHeatCoolData() : nullptr;
    if (!s) return;
    const int mode = hc ? hc->detailedPlantModel : 0;
    // Drops before it adds, and relies on detailedPlantModel being written already. The page edits
    // the heating and cooling record, not this page's record, hence the test on hc.
    if (s->m_pFuelCell && mode != 2) s->DropOptional(s->m_pFuelCell);
    if (!s->m_pFuelCell && mode == 2 && MenuOptions() && hc) {
        s->m_pFuelCell = new CFuelCellPage(hc);
        s->AddOptional(s->m_pFuelCell);
    }
}

void CHotWaterPage::UpdateTabCaptions() {
    if (!MenuOptions() || m_system != 0) return;
    app::CPropSheetView* v = View();
    // Both tabs are renamed together, so the call does nothing until the view has two pages.
    if (!v || v->GetPageCount() < 2) return;
    const bool solar = m_fuel.GetSelectedKeyInt() == 6;
    v->m_sheet.GetPage(0)->SetCaption(std::string(Text(solar ? 2610 : 2608)));
    v->m_sheet.GetPage(1)->SetCaption(std::string(Text(solar ? 2609 : 2607)));
}

void CHotWaterPage::OnFuelChanged() {
    UpdateTabCaptions();
    Changed();
    // The list must match the new fuel before the check below, which looks for a tank type missing
    // from it.
    ReloadTankTypes();
    // A fuel picked is a water heater of that fuel: a type its list does
    // not hold, or "Not applicable" (no water heater), becomes the fuel's
    // first real type.  "None" alone is no water heater.
    if (m_fuel.GetSelectedKeyInt() != kNoFuel && (m_tank.GetCurSel() < 0 || m_tank.GetSelectedKeyInt() == 1)) {
        QuietScope q(m_quiet);
        m_tank.SelectKeyInt(2);
    }
    if (!MenuOptions()) RequestEquipmentDefaults(2);
    // Comes before UpdateControlStates, because SolarModel depends on whether the solar page is
    // there.
    UpdateSolarPage();
    UpdateControlStates();
}

void CHotWaterPage::OnVolumePresetChanged() {
    Changed();
    ApplyVolumePreset();
}

// Solar, key 6, is not sent to the equipment defaults. Fuel 1 with tank 2 stands in for it during
// the request, and the real selections are put back afterwards.
void CHotWaterPage::ApplyVolumePreset() {
    if (!MenuOptions() || m_fuel.GetSelectedKeyInt() != 6) return RequestEquipmentDefaults(4);
    // Saved before the switch; ReloadTankTypes replaces the tank list twice, so the old tank could
    // not be recovered from the control.
    const int fuel = m_fuel.GetSelectedKeyInt(), tank = m_tank.GetSelectedKeyInt();
    bool message = false;
    {
        QuietScope q(m_quiet);
        m_fuel.SelectKeyInt(1);
        ReloadTankTypes();
        m_tank.SelectKeyInt(2);
        // Solar has no use for preset 7, so 2 is taken. The message waits until the user's fuel
        // and tank are back on screen.
        if (m_volPreset.GetSelectedKeyInt() == 7) {
            m_volPreset.SelectKeyInt(2);
            message = true;
        }
    }
    RequestEquipmentDefaults(4);
    QuietScope q(m_quiet);
    m_fuel.SelectKeyInt(fuel);
    ReloadTankTypes();
    m_tank.SelectKeyInt(tank);
    if (message) {
        ShowMessage(Text(7031));
        // Selected once more, since the request may have written another preset into the control.
        m_volPreset.SelectKeyInt(2);
    }
}

void CHotWaterPage::OnFuelCellCheckClicked() {
    Read();
    CHouseDoc* doc = House();
    CHeatCoolData* hc = doc ? doc->GetHeatCoolData() : nullptr;
    // A fuel cell that heats the water takes the place of the ordinary equipment, so its inputs
    // are locked by UpdateControlStates below.
    m_disabled = m_fuelCell != 0;
    // Written at once and not on save, because UpdateFuelCellPage decides by this value whether to
    // add or drop the fuel cell page.
    if (hc) hc->detailedPlantModel = m_fuelCell ? 2 : 0;
    Show(1596, m_fuelCell != 0);
    UpdateControlStates();
    UpdateFuelCellPage();
    Changed();
}

bool CHotWaterPage::OnShow() {
    // The solar page may have changed auxCode3 while this page was hidden, and the layout depends
    // on it.
    if (m_initialised) UpdateControlStates();
    return CHouseRecordPage::OnShow();
}

void CHotWaterPage::SaveToRecord() {
    if (!m_pData) return;
    if (m_initialised) Read();
    CHotWaterData& r = *m_pData;
    const int s = m_system;
    r.energyFactor[s] = m_ef;
    r.flueDiameter[s] = m_flue;
    r.tankInsulationRsi[s] = m_blanket;
    r.systemText1[s] = m_maker;
    r.systemText2[s] = m_model;
    r.pilotEnergy[s] = m_pilot;
    r.tankVolume[s] = m_volume;
    // A combination keeps its marked source: the key shown is 8 lower and would turn 11 into 3. An
    // empty selection does not overwrite the stored fuel either.
    if (!m_combination && m_fuel.GetCurSel() >= 0) r.energySource[s] = m_fuel.GetSelectedKey();
    r.tankType[s] = m_tank.GetSelectedKey();
    r.systemCode3[s] = m_volPreset.GetSelectedKey();
    r.systemCode4[s] = m_efPreset.GetSelectedKey();
    r.tankLocation[s] = m_option3.GetSelectedKey();
    // There is one value for both systems, and m_shared is loaded only on the first page; saving
    // it from the second would overwrite the user's entry.
    if (s == 0) r.sharedValue = m_shared;
    r.systemFlag[s] = static_cast<std::int16_t>(m_flueOpt);
    // Only ever sets the model. Clearing it is done when the box is clicked, so a model chosen on
    // the heating page survives this save.
    if (m_fuelCell) {
        CHouseDoc* doc = House();
        if (CHeatCoolData* hc = doc ? doc->GetHeatCoolData() : nullptr) hc->detailedPlantModel = 2;
    }
}

void CHotWaterPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        switch (id) {
            case IDC_FUEL: return OnFuelChanged();
            case IDC_VOLPRESET: return OnVolumePresetChanged();
            case IDC_TANK: Changed(); return RequestEquipmentDefaults(3);
            case IDC_EFPRESET: Changed(); return RequestEquipmentDefaults(8);
            case IDC_OPTION3: return Changed();
            default: break;
        }
    }
    // Typed numbers trigger a request when the field is left, not on each key press, so half-typed
    // values do not reach the defaults.
    if (code == dv::EN_KILLFOCUS) {
        if (id == IDC_EF) {
            if (m_efPreset.GetSelectedKeyInt() == 2) RequestEquipmentDefaults(7);
            return;
        }
        if (id == IDC_VOLUME) {
            const bool menu = MenuOptions();
            // Without the menu options the typed volume counts only under preset 1; with them it
            // counts for any fuel except solar.
            if ((!menu && m_volPreset.GetSelectedKeyInt() == 1) || (menu && m_fuel.GetSelectedKeyInt() != 6))
                RequestEquipmentDefaults(5);
            return;
        }
    }
    // Typing just marks the record as changed; the values are read later.
    if (code == dv::EN_CHANGE) return Changed();
    if (code == dv::BN_CLICKED && id == IDC_FLUEOPT) {
        Read();
        // The flue diameter is open only while the option is off, the same rule as in
        // UpdateControlStates.
        Enable(IDC_FLUE, m_flueOpt == 0);
        return Changed();
    }
    if (code == dv::BN_CLICKED && id == IDC_FUELCELL) return OnFuelCellCheckClicked();
    app::CEditorPage::OnChildNotify(child, code);
}

// ---- the solar hot water page

const unsigned CHotWaterSDHWPage::kEditIds[kEdits] = {1003, 1009, 1026, 1016, 1849, 1871, 1850, 1022, 1023,
                                                       1024, 1851, 1025, 1027, 1852, 1028, 1031, 1032};
// Goes by position with kEditIds, the list in Field, and the decimals and ranges in
// LoadFromRecord. Entry 0 is control 1003, default 2.86, stored in auxArea; a new entry has to be
// inserted at the same place in all of them.
const float CHotWaterSDHWPage::kDefaults[kEdits] = {2.86f, 0.705f, 3.724f, 0.2f, 0.2f, 0, 0.2f, 45, 180,
                                                     50,    0.02f,  70,     0,    0,    0, 5,    10};

// Returns the address of the record's own field, so the caller can read and write through it. It
// needs a record and an index from 0 to kEdits - 1.
float* CHotWaterSDHWPage::Field(int i) {
    CHotWaterData& r = *m_pData;
    float* f[kEdits] = {&r.auxArea,       &r.auxValues1[0], &r.auxValues1[1], &r.auxValues1[2], &r.auxValues1[3],
                        &r.auxValues1[4], &r.auxValues1[5], &r.auxValue1,     &r.auxValue2,     &r.auxPower1,
                        &r.auxFlow1,      &r.auxValue3,     &r.auxValues2[8], &r.auxFlow2,      &r.auxValue5,
                        &r.auxCapacity,   &r.auxLength};
    return f[i];
}

std::string CHotWaterSDHWPage::Description(int type, bool french) {
    static const char* en[4] = {
        "Solar collector with stratified storage tank and side-arm heat exchanger.",
        "Solar collector with stratified storage tank and heat exchanger.",
        "Solar collector with heat exchanger in tank.",
        "Collector connected directly to storage tank and mains water drawn through heat exchanger."};
    static const char* fr[4] = {
        "Capteur solaire avec réservoir de stockage stratifié et échangeur de chaleur latéral.",
        "Capteur solaire avec réservoir de stockage stratifié et échangeur de chaleur.",
        "Capteur de chaleur avec échangeur de chaleur dans le réservoir.",
        "Capteur branché directement au réservoir de stockage et eau des tuyaux principaux tiré de l'échangeur de chaleur."};
    // Types count from 1 and the arrays from 0, so type 3 reads entry 2. A type outside 1 to 4,
    // such as no selection, gets the neutral word.
    if (type < 1 || type > 4) return "Description";
    return french ? fr[type - 1] : en[type - 1];
}

void CHotWaterSDHWPage::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_TYPE, m_type);
    dv::DDX_Control(dx, IDC_COLLECTOR, m_collector);
    dv::DDX_Control(dx, IDC_LIST2, m_list2);
    dv::DDX_Control(dx, IDC_LIST3, m_list3);
    dv::DDX_Radio(dx, IDC_FIRST_OPTION, m_option);
    for (int i = 0; i < kEdits; ++i) {
        dv::DDX_Control(dx, kEditIds[i], m_edit[i]);
        Xf(dx, m_edit[i], m_value[i]);
    }
}

void CHotWaterSDHWPage::LoadFromRecord() {
    if (!m_pData) return;
    const int units = Units();
    const unsigned labels[6][2] = {{1864, 2810}, {1865, 2950}, {1869, 2910}, {1904, 2954}, {1872, 2951}, {1878, 2809}};
    for (auto& l : labels) SetDlgItemText(l[0], Unit(l[1]));
    for (int i = 0; i < kEdits; ++i) {
        const float v = *Field(i);
        // A stored 0 counts as not entered and shows the default, so 0 in entry 7 appears as 45.
        // SaveToRecord then writes the shown value into the record.
        m_value[i] = v == 0 ? kDefaults[i] : v;
    }
    // The radio index runs opposite to the record: auxCode3 of 1 is the first button, index 0, and
    // other values are the second. SaveToRecord turns it round again.
    m_option = m_pData->auxCode3 == 1 ? 0 : 1;
    const int decimals[kEdits] = {2, 5, 5, 5, 5, 5, 3, 1, 1, 1, 3, 2, 1, 3, 2, 1, 2};
    for (int i = 0; i < kEdits; ++i) m_edit[i].SetDecimals(decimals[i]);
    m_type.LoadItemsSelectInt(2600, 2601, m_pData->auxCode2, -1);
    m_type.SetPictureControl(IDC_PICTURE, 2953);
    m_collector.LoadItemsSelectInt(2602, 2603, m_pData->auxCode4, -1);
    m_list2.LoadItemsSelectInt(2604, 2605, m_pData->auxCode5, -1);
    m_list3.LoadItemsSelectInt(2604, 2605, m_pData->auxCode6, -1);
    m_edit[0].SetRangeConverted(0.01f, 100, 0.01f, 10, 4, units);
    m_edit[1].SetRange(0, 1);
    m_edit[2].SetRange(0, 50);
    m_edit[3].SetRange(0, 10);
    m_edit[4].SetRange(0, 10);
    m_edit[5].SetRange(-100, 100);
    // Entry 5 has a range below zero, which needs this extra permission beside the range itself.
    m_edit[5].AllowNegative();
    m_edit[6].SetRangeConverted(0, 1, 0, 0, 17, units);
    m_edit[7].SetRange(0, 90);
    m_edit[8].SetRangeAndSuggestion(0, 180, 90, 180);
    m_edit[9].SetRangeConverted(0, 1000, 0, 0, 7, units);
    m_edit[10].SetRangeConverted(0, 1, 0, 0, 18, units);
    m_edit[11].SetRange(0, 100);
    m_edit[12].SetRangeConverted(0, 1000, 0, 0, 7, units);
    m_edit[13].SetRangeConverted(0, 1, 0, 0, 18, units);
    m_edit[14].SetRange(0, 100);
    // The auxiliary heater's value is in kW, as the record converts it.
    m_edit[15].SetRangeConverted(0, 100, 0, 0, 8, units);
    m_edit[16].SetRangeConverted(0, 100, 0, 0, 3, units);
    UpdateControlStates();
}

void CHotWaterSDHWPage::UpdateControlStates() {
    if (!m_pData) return;
    // After a click the members are not read yet, so the button itself is asked; before the page
    // is initialised the loaded member stands in.
    int option = m_initialised ? (IsDlgButtonChecked(1000) ? 0 : 1) : m_option;
    const int type = m_initialised ? m_type.GetSelectedKeyInt() : m_pData->auxCode2;
    const bool second = option == 1;
    // The detailed inputs apply to the second option only; the lines below narrow this further by
    // type.
    for (int i = 0; i < kEdits; ++i) Enable(kEditIds[i], second);
    for (unsigned id : {unsigned(IDC_COLLECTOR), unsigned(IDC_LIST2), unsigned(IDC_LIST3), 1020u})
        Enable(id, second);
    for (unsigned id = 1842; id <= 1848; ++id) Enable(id, second);
    const bool loop2 = type == 2 && second;
    // These are entries 12 to 14, just enabled with the rest. They belong to type 2 and are closed
    // again for other types.
    for (unsigned id : {1027u, 1852u, 1028u}) Enable(id, loop2);
    for (unsigned id = 1858; id <= 1862; ++id) Enable(id, loop2);
    // Comes down to type 1 with the second option: for type 2 with that option loop2 is true and
    // closes the control.
    Enable(1020, second && (type == 1 || type == 2) && !loop2);
    m_type.UpdatePicture();
    SetDlgItemText(IDC_DESCRIPTION, Description(type, French()));
    // Stored at once, so that SolarModel gives the hot water pages the new model when they are
    // next shown, without waiting for a save.
    m_pData->auxCode3 = static_cast<std::int16_t>(option == 0 ? 1 : 0);
}

void CHotWaterSDHWPage::SaveToRecord() {
    if (!m_pData) return;
    if (m_initialised) Read();
    m_pData->auxCode3 = static_cast<std::int16_t>(m_option == 0 ? 1 : 0);
    // Writes all entries, also those disabled for the present type, so their values are still
    // there if the user returns to another type.
    for (int i = 0; i < kEdits; ++i) *Field(i) = m_value[i];
    m_pData->auxCode2 = m_type.GetSelectedKey();
    m_pData->auxCode4 = m_collector.GetSelectedKey();
    m_pData->auxCode5 = m_list2.GetSelectedKey();
    m_pData->auxCode6 = m_list3.GetSelectedKey();
}

void CHotWaterSDHWPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    // The two option buttons and the type decide which inputs are open, so these events refresh
    // the states; other edits only mark the change.
    if ((code == dv::BN_CLICKED && (id == 1000 || id == 1001)) || (code == dv::CBN_SELENDOK && id == IDC_TYPE)) {
        UpdateControlStates();
        return Changed();
    }
    if (code == dv::EN_CHANGE || code == dv::CBN_SELENDOK) return Changed();
    app::CEditorPage::OnChildNotify(child, code);
}
