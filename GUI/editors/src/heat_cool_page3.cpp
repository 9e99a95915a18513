// The furnace, boiler and combination system page: equipment lists by fuel,
// typical efficiencies, flue diameters and pilot lights of the equipment,
// and for the combination system its storage tank and the hot water and
// base-load records it keeps in step.
#include "rt/std_common.h"

#include <cmath>

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/heat_cool_sheet.h"
#include "model/baseload_data.h"
#include "model/system_data.h"
#include "model/units.h"

using namespace editors;

// Nonzero while UpdateCombinationEnergyFactor runs. Being static, it is shared by every page of
// this class, and a nested call returns at once.
int CHeatCoolPage3::s_inEnergyFactor = 0;

// A pure lookup by fuel f and equipment key e. The variant matters only as Combination or not, and
// a pair without an entry keeps the values of a fresh Defaults. Figures are for unit system 0;
// ApplyEquipmentDefaults converts them. For example f 2 with e 2 gives a flue of 127 and an
// efficiency of 78, or 80 for a combination system.
CHeatCoolPage3::Defaults CHeatCoolPage3::EquipmentDefaults(int f, int e, int variant) {
    Defaults d;
    const bool comb = variant == Combination;
    auto eff = [&](int fb, int cb) { d.efficiency = comb ? cb : fb; };
    if (f == 1) {
        if (e >= 1 && e <= 6) d.efficiency = 100;
    } else if (f == 2) {
        switch (e) {
            case 1: d.efficiency = 78, d.flue = 152.4f, d.pilot = 25.3f; break;
            case 2: eff(78, 80), d.flue = 127; break;
            case 3: eff(78, 82), d.flue = 101.6f; break;
            case 4: eff(80, 84); break;
            case 5: d.efficiency = 90; break;
            case 6: d.efficiency = 100; break;
            default: break;
        }
    } else if (f == 3) {
        switch (e) {
            case 1: eff(71, 72), d.flue = 152.4f; break;
            case 2: eff(71, 82), d.flue = 127; break;
            case 3: eff(83, 85), d.flue = 127; break;
            case 4: eff(85, 87); break;
            case 5: eff(93, 90); break;
            case 6: d.efficiency = 87; break;
            default: break;
        }
    } else if (f == 4) {
        switch (e) {
            case 1:
                // Here the variants differ in flue and pilot light too, so the eff helper, which
                // sets only the efficiency, is not enough.
                if (comb)
                    d.efficiency = 78, d.flue = 127;
                else
                    d.efficiency = 80, d.flue = 152.4f, d.pilot = 25.3f;
                break;
            case 2: eff(80, 82), d.flue = 127; break;
            case 3: eff(80, 82), d.flue = 101.6f; break;
            case 4: eff(82, 84); break;
            case 5: eff(91, 90); break;
            case 6: d.efficiency = 100; break;
            default: break;
        }
    } else if (f >= 5 && f <= 8) {
        // Fuels 5 to 8 share one table and ignore the variant. Keys start at 1 and the arrays at
        // 0, so e 3 reads index 2: efficiency 50 and flue 203.2.
        static const int kEff[10] = {70, 75, 50, 50, 60, 75, 70, 35, 70, 70};
        static const float kFlue[10] = {127, 101.6f, 203.2f, 203.2f, 127, 127, 127, 127, 127, 127};
        if (e >= 1 && e <= 10) d.efficiency = kEff[e - 1], d.flue = kFlue[e - 1];
    }
    return d;
}

// Rows follow the preset keys and columns the unit system. Key 4 in unit system 1 reads row 2,
// column 1, which is 41.6.
float CHeatCoolPage3::PresetVolume(int key, int units) {
    static const float kVol[5][3] = {
        {113.6f, 25.0f, 30.0f}, {151.4f, 33.3f, 40.0f}, {189.3f, 41.6f, 50.0f}, {246.1f, 54.1f, 65.0f},
        {302.8f, 66.6f, 80.0f}};
    // Key 1 has no row because it stands for a volume typed by the user; OnVolumePresetChanged
    // leaves the edit alone for it. The -1 marks a key without a preset.
    if (key < 2 || key > 6) return -1;
    const int u = units < 0 || units > 2 ? 0 : units;
    return kVol[key - 2][u];
}

void CHeatCoolPage3::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_FUEL, m_fuel);
    dv::DDX_Control(dx, IDC_EQUIPMENT, m_equipment);
    dv::DDX_Control(dx, IDC_CAPKIND, m_capKind);
    dv::DDX_Control(dx, IDC_VOLPRESET, m_volPreset);
    dv::DDX_Control(dx, IDC_EFPRESET, m_efPreset);
    dv::DDX_Control(dx, IDC_OPTION3, m_option3);
    dv::DDX_Control(dx, IDC_PUMPKIND, m_pumpKind);
    dv::DDX_Control(dx, IDC_CAPACITY, m_capEdit);
    dv::DDX_Control(dx, IDC_EFFICIENCY, m_effEdit);
    dv::DDX_Control(dx, IDC_FLUE, m_flueEdit);
    dv::DDX_Control(dx, IDC_PILOT, m_pilotEdit);
    dv::DDX_Control(dx, IDC_FACTOR, m_factorEdit);
    dv::DDX_Control(dx, IDC_VOLUME, m_volEdit);
    dv::DDX_Control(dx, IDC_EF, m_efEdit);
    dv::DDX_Control(dx, IDC_PUMP, m_pumpEdit);
    dv::DDX_Control(dx, IDC_TANKTEMP, m_tempEdit);
    // The edits have to be bound by the calls above before values can move through them.
    Xf(dx, m_capEdit, m_capacity);
    Xf(dx, m_effEdit, m_efficiency);
    Xf(dx, m_flueEdit, m_flue);
    Xf(dx, m_pilotEdit, m_pilot);
    Xf(dx, m_factorEdit, m_factor);
    Xf(dx, m_volEdit, m_volume);
    Xf(dx, m_efEdit, m_ef);
    Xf(dx, m_pumpEdit, m_pump);
    Xf(dx, m_tempEdit, m_tankTemp);
    dv::DDX_Radio(dx, IDC_STEADY, m_effKind);
    dv::DDX_Check(dx, IDC_PUMPFLAG, m_pumpFlag);
    dv::DDX_Check(dx, IDC_ESTAR, m_estar);
    dv::DDX_Text(dx, IDC_MAKER, m_maker);
    dv::DDX_Text(dx, IDC_MODEL, m_model);
}

bool CHeatCoolPage3::OnInitDialog() {
    app::CEditorPage::OnInitDialog();
    const bool comb = m_variant == Combination;
    for (unsigned id : {1322u, 1586u, 1200u, 1587u, 1588u, 1584u, 1201u, 1319u, 1199u, 1589u, 1591u, 1206u, 1592u,
                        1593u, 1594u, 1301u, 1317u, 1583u, 1590u})
        Show(id, comb);
    // The record has to be attached before it is loaded. m_initialised stays false until the load
    // is over, which keeps SaveToRecord from reading half-filled controls and
    // UpdateCombinationEnergyFactor from running too early. Refill then puts the loaded members
    // into the controls.
    AttachRecord();
    LoadFromRecord();
    m_initialised = true;
    Refill();
    if (comb) {
        QuietScope q(m_quiet);
        UpdateCombinationEnergyFactor();
    }
    return true;
}

bool CHeatCoolPage3::OnShow() {
    // A boiler page needs a fuel before it can offer equipment. With none selected it takes the
    // first one and rebuilds the equipment list, which depends on the fuel.
    if (m_variant == Boiler && m_fuel.IsWindow() && m_fuel.GetCurSel() < 0) {
        QuietScope q(m_quiet);
        m_fuel.SelectIndex(0);
        LoadEquipmentList();
    }
    return CHouseRecordPage::OnShow();
}

// Copies the record into members and fills the lists. The order matters where one control feeds
// another: the fuel list comes before the equipment list, and each preset list is filled before
// its links are applied.
void CHeatCoolPage3::LoadFromRecord() {
    if (!m_pData) return;
    const CHeatCoolData& r = *m_pData;
    m_units = Units();
    SetDlgItemText(1198, Unit(2815));
    SetDlgItemText(1196, Unit(2820));
    SetDlgItemText(1199, Unit(2818));
    if (m_variant == Combination) {
        SetDlgItemText(1200, Unit(2814));
        SetDlgItemText(1201, Unit(2813));
    }
    m_capacity = r.capacity;
    m_efficiency = r.efficiency;
    m_effKind = r.efficiencyKind;
    m_flue = r.flueDiameter;
    m_maker = r.manufacturer;
    m_model = r.model;
    m_pilot = r.pilotLight;
    m_pump = r.comboValue;
    m_inKw = r.capacityInKw;
    // The last argument is false for the heating size factor; the air conditioner page passes true
    // with its cooling size factor.
    m_factor = EffectiveSizingFactor(r.sizeFactor, false);
    m_estar = r.schema8Option;
    m_capEdit.SetDecimals(1);
    m_flueEdit.SetDecimals(1);
    m_pumpEdit.SetDecimals(1);
    m_pilotEdit.SetDecimals(1);
    m_fuel.LoadItemsSelectInt(6598, 6599, r.fuel, 1);
    // Leaves the combination system only fuels 2, 3 and 4 of the keys EquipmentDefaults knows.
    if (m_variant == Combination)
        for (const char* k : {"1", "5", "6", "7", "8"}) m_fuel.RemoveItem(k);
    // The stored fuel may have been one of those removed, so the first is taken. A furnace may
    // stay without a selection, and SaveToRecord then leaves its fuel as it was.
    if (m_variant != Furnace && m_fuel.GetCurSel() < 0 && m_fuel.GetCount() > 0) m_fuel.SelectIndex(0);
    LoadCapacityKind(m_capKind, r.capacityMode, 0, IDC_CAPACITY, IDC_FACTOR);
    // The fans page reads this flag in ForcePowerKind to decide whether the fan power kind is
    // locked.
    if (CHeatCoolSheet* s = Sheet()) s->m_capacityCalculated = r.capacityMode == 2 ? 1 : 0;
    SetUpEfficiency(m_effEdit);
    m_flueEdit.SetRangeConverted(0, 500, 75, 200, 1, m_units);
    m_pilotEdit.SetRangeConverted(0, 100, 0, 100, 9, m_units);
    SetUpSizingFactor(m_factorEdit);
    LoadEquipmentList();
    UpdateCapacityUnit();
    if (m_variant == Combination) {
        m_pumpFlag = r.comboChoice;
        m_volume = r.comboTankVolume;
        m_ef = r.comboTankFactor;
        m_tankTemp = r.comboTankTemperature;
        m_volEdit.SetDecimals(1);
        m_efEdit.SetDecimals(2);
        m_tempEdit.SetDecimals(1);
        m_volPreset.LoadItemsSelectInt(6544, 6545, r.comboSetting2, 0);
        m_volPreset.RemoveItem("7");
        m_volPreset.SetKeepValue();
        Link(m_volPreset, IDC_VOLUME, 0);
        // The selection was made before the link existed, so the linked edit is brought into line
        // by hand.
        m_volPreset.UpdateLinkedControls();
        m_efPreset.LoadItemsSelectInt(6546, 6547, r.comboSetting3, -1);
        m_efPreset.SetKeepValue();
        Link(m_efPreset, IDC_EF, 1);
        m_efPreset.UpdateLinkedControls();
        m_option3.LoadItemsSelectInt(6548, 6549, r.comboSetting4, -1);
        m_pumpKind.LoadItemsSelectInt(6590, 6591, r.comboPumpChoice, -1);
        m_pumpKind.SetKeepValue();
        Link(m_pumpKind, IDC_PUMP, 0);
        m_pumpKind.UpdateLinkedControls();
        m_volEdit.SetRangeConverted(0, 1999, 0, 400, 11, m_units);
        m_efEdit.SetRange(0, 2);
        m_tempEdit.SetRangeConverted(30, 90, 40, 60, 13, m_units);
    }
    // The starting point OnEfficiencyLeft compares with, so that passing through the field
    // unchanged counts as no edit.
    m_lastEfficiency = m_efficiency;
    if (View() && View()->GetSelectedParentData()) Enable(IDC_ESTAR, false);
}

// Chooses the text list by fuel and variant; its keys are in the resource with the next id.
// Entries that don't suit the variant are then dropped. A boiler with fuel 6 loads 6606 and loses
// every listed key but 4, while a furnace with the same fuel loses just key 4.
void CHeatCoolPage3::LoadEquipmentList() {
    const int f = m_fuel.GetSelectedKeyInt();
    const int key = m_pData ? m_pData->equipmentType : 0;
    m_equipment.ResetList();
    unsigned texts = 0;
    std::vector<const char*> drop;
    if (f == 1) {
        texts = 6600;
    } else if (f == 2 || f == 4) {
        texts = m_variant == Furnace ? 6602 : m_variant == Boiler ? 6608 : 7000;
        if (m_variant != Combination) drop = {"6"};
    } else if (f == 3) {
        texts = m_variant == Furnace ? 6604 : m_variant == Boiler ? 6610 : 7002;
    } else if (f >= 5 && f <= 8) {
        texts = 6606;
        if (m_variant == Furnace) drop = {"4"};
        if (m_variant == Boiler) drop = {"1", "2", "3", "5", "6", "7", "8", "9", "10"};
    }
    // Without a known fuel the equipment list stays empty.
    if (!texts) return;
    m_equipment.LoadItemsSelectInt(texts, texts + 1, key, 0);
    for (const char* k : drop) m_equipment.RemoveItem(k);
    // Dropping entries can take the stored key away, so the first remaining entry is selected.
    if (m_equipment.GetCurSel() < 0 && m_equipment.GetCount() > 0) m_equipment.SelectIndex(0);
}

// Replaces efficiency, flue, pilot light and efficiency kind with the typical values for the
// current fuel and equipment. Read comes first because Refill writes all members back, and would
// otherwise undo what the user typed in the other fields.
void CHeatCoolPage3::ApplyEquipmentDefaults() {
    Read();
    Defaults d = EquipmentDefaults(m_fuel.GetSelectedKeyInt(), m_equipment.GetSelectedKeyInt(), m_variant);
    // Unit kinds 9 and 1 match the ones used for the ranges of the pilot light and flue edits. The
    // efficiency needs no conversion.
    if (m_units != 0) {
        const int dir = units::kToImperial;
        d.pilot = ConvertUnit(9, static_cast<std::int16_t>(dir), d.pilot);
        d.flue = ConvertUnit(1, static_cast<std::int16_t>(dir), d.flue);
    }
    m_efficiency = static_cast<float>(d.efficiency);
    m_flue = d.flue;
    m_pilot = d.pilot;
    m_effKind = 0;
    Refill();
}

// Hands the fuel, equipment, volume and factor on the page to RunEquipmentDefaults and takes the
// factor from what comes back. It works from the controls and not from the members, so the
// controls must be current when it is called.
void CHeatCoolPage3::UpdateCombinationEnergyFactor() {
    if (s_inEnergyFactor || !m_initialised) return;
    s_inEnergyFactor = 1;
    rt::FArray<rt::int32, 16> iv;
    rt::FArray<rt::real4, 16> rv;
    for (int i = 1; i <= 16; ++i) iv(i) = 0, rv(i) = 0;
    iv(2) = m_fuel.GetSelectedKeyInt();
    iv(3) = m_equipment.GetSelectedKeyInt();
    // The page counts unit systems from 0 and this call from 1, so system 0 goes in as 1.
    iv(9) = m_units + 1;
    rv(1) = m_volEdit.GetValue();
    rv(2) = m_efEdit.GetValue();
    RunEquipmentDefaults(6, iv, rv);
    // Only preset key 1 takes the computed factor. With another preset the edit keeps its value.
    if (m_efPreset.GetSelectedKeyInt() == 1) m_efEdit.SetValue(rv(2));
    // The guard must be cleared on every way out. A return added above this line would leave it
    // set and stop later updates on every page of this class.
    s_inEnergyFactor = 0;
}

// Also serves as the general change handler for several other controls. Setting the sheet's flag
// again is harmless there, since it is worked out from the list's present selection.
void CHeatCoolPage3::OnCapacityKindChanged() {
    if (CHeatCoolSheet* s = Sheet()) s->m_capacityCalculated = m_capKind.GetSelectedKeyInt() == 2 ? 1 : 0;
    Changed();
}

void CHeatCoolPage3::OnFuelChanged() {
    // Taken before the record's fuel is overwritten below, because the class test needs both the
    // old and the new fuel.
    const int oldFuel = m_pData->fuel;
    OnCapacityKindChanged();
    LoadEquipmentList();
    const int f = m_fuel.GetSelectedKeyInt();
    // After the list is rebuilt, a typical entry is chosen for the new fuel: key 2 for fuel 1, key
    // 4 for fuels 2 to 4. For fuels 5 to 8 it is key 1, but key 4 on the boiler page, where no
    // other entry is left.
    if (m_variant != Combination) {
        const char* key = nullptr;
        if (f == 1) key = "2";
        if (f >= 2 && f <= 4) key = "4";
        if (f >= 5 && f <= 8) key = m_variant == Boiler ? "4" : "1";
        if (key) {
            QuietScope q(m_quiet);
            m_equipment.SelectKey(key);
        }
    }
    // Runs after the equipment has been selected, since the defaults depend on both lists.
    ApplyEquipmentDefaults();
    if (m_variant == Combination) UpdateCombinationEnergyFactor();
    // Stored now and not only at save, so the record holds the new fuel when the baseload credit
    // is refreshed.
    m_pData->fuel = static_cast<std::int16_t>(f);
    if (Mode() == 1) {
        // Fuel 1 is a class of its own and fuels 2 to 4 are another. Going from 1 to 3 refreshes
        // the credit; going from 2 to 4 does not.
        const bool classChanged = (oldFuel == 1 && f != 1) || (oldFuel >= 2 && oldFuel <= 4 && (f < 2 || f > 4));
        if (classChanged) RefreshDefaultBaseloadCredit();
    }
}

void CHeatCoolPage3::OnEquipmentChanged() {
    OnCapacityKindChanged();
    ApplyEquipmentDefaults();
    if (m_variant == Combination) UpdateCombinationEnergyFactor();
}

// ToggleCapacityUnit in OnUnitButton gets the same 341200; keep the two equal.
void CHeatCoolPage3::UpdateCapacityUnit() { ShowCapacityUnit(IDC_UNIT, m_capEdit, m_inKw, 341200); }

void CHeatCoolPage3::OnUnitButton() { ToggleCapacityUnit(m_capacity, m_inKw, IDC_UNIT, m_capEdit, 341200); }

// Runs when the efficiency field loses focus, so the credit is refreshed once per finished edit
// and not at each keystroke. The record is updated before the refresh.
void CHeatCoolPage3::OnEfficiencyLeft() {
    Read();
    if (m_efficiency == m_lastEfficiency) return;
    Changed();
    m_pData->efficiency = m_efficiency;
    if (Mode() == 1) RefreshDefaultBaseloadCredit();
    m_lastEfficiency = m_efficiency;
}

// Key 7 was removed when the list was loaded, which leaves 1 to 6 as the valid keys. Keys 2 to 6
// write their volume into the edit and key 1 keeps what is there. The energy factor comes
// afterwards because it reads the volume from that edit.
void CHeatCoolPage3::OnVolumePresetChanged() {
    const int key = m_volPreset.GetSelectedKeyInt();
    if (key < 1 || key > 6) {
        ShowMessage("INTERNAL ERROR: Tank size is invalid!");
    } else if (key != 1) {
        QuietScope q(m_quiet);
        m_volEdit.SetValue(PresetVolume(key, m_units));
    }
    UpdateCombinationEnergyFactor();
    OnCapacityKindChanged();
}

void CHeatCoolPage3::SaveToRecord() {
    if (!m_pData) return;
    // Before initialisation the controls don't yet show the record, so the members are not read
    // back from them.
    if (m_initialised) Read();
    CHeatCoolData& r = *m_pData;
    r.capacity = m_capacity;
    r.efficiency = m_efficiency;
    r.efficiencyKind = m_effKind;
    r.flueDiameter = m_flue;
    r.manufacturer = m_maker;
    r.model = m_model;
    r.pilotLight = m_pilot;
    r.comboValue = m_pump;
    r.capacityInKw = m_inKw;
    TakeSizingFactor(m_factor, r.sizeFactor, false);
    // An empty selection has no key worth storing, so the record keeps its fuel.
    if (m_fuel.GetCurSel() >= 0) r.fuel = m_fuel.GetSelectedKey();
    r.capacityMode = m_capKind.GetSelectedKey();
    r.equipmentType = m_equipment.GetSelectedKeyInt();
    CHouseDoc* doc = House();
    if (m_variant == Combination) {
        r.comboChoice = m_pumpFlag;
        r.comboTankVolume = m_volume;
        r.comboTankFactor = m_ef;
        r.comboTankTemperature = m_tankTemp;
        r.comboSetting2 = m_volPreset.GetSelectedKeyInt();
        r.comboSetting3 = m_efPreset.GetSelectedKeyInt();
        r.comboSetting4 = m_option3.GetSelectedKeyInt();
        r.comboPumpChoice = m_pumpKind.GetSelectedKeyInt();
        // The combination system heats the hot water too, so the first hot water system is
        // overwritten to match its tank. The source code is the fuel plus 11: fuels 2, 3 and 4
        // become 13, 14 and 15. Changes made to these fields elsewhere are lost at the next save
        // of this page.
        if (CHotWaterData* hw = doc ? doc->GetHotWaterData() : nullptr) {
            hw->energySource[0] = static_cast<std::int16_t>(r.fuel + 11);
            hw->tankType[0] = 2;
            hw->systemCode3[0] = static_cast<std::int16_t>(r.comboSetting2);
            hw->systemCode4[0] = static_cast<std::int16_t>(r.comboSetting3);
            hw->tankLocation[0] = static_cast<std::int16_t>(r.comboSetting4);
            hw->tankVolume[0] = r.comboTankVolume;
            hw->energyFactor[0] = r.comboTankFactor;
            hw->flueDiameter[0] = 0;
            hw->systemFlag[0] = 1;
        }
        // The baseload record keeps the water temperature as well and has to follow the tank.
        if (CBaseloadData* bl = doc ? doc->GetBaseloadData() : nullptr) bl->hotWaterTemperature = m_tankTemp;
    }
    r.schema8Option = m_estar;
    // Comes last so that the record already holds this page's values.
    if (doc) doc->UpdateEnergyStarNote();
}

void CHeatCoolPage3::OnChildNotify(dv::CWnd* child, unsigned code) {
    // The handlers below use m_pData without testing it, so this check has to stay in front of
    // them.
    if (!Active() || !m_pData) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        switch (id) {
            case IDC_FUEL: return OnFuelChanged();
            case IDC_EQUIPMENT: return OnEquipmentChanged();
            case IDC_CAPKIND:
            case IDC_PUMPKIND:
            case IDC_OPTION3: return OnCapacityKindChanged();
            case IDC_VOLPRESET: return OnVolumePresetChanged();
            case IDC_EFPRESET:
                // The factor is settled first, so the change is marked with the new value already
                // in the edit.
                UpdateCombinationEnergyFactor();
                return OnCapacityKindChanged();
            default: break;
        }
    }
    if (code == dv::BN_CLICKED) {
        if (id == IDC_PUMPFLAG) return OnCapacityKindChanged();
        if (id == IDC_UNIT) return OnUnitButton();
        if (id == IDC_STEADY || id == IDC_AFUE) {
            UpdateCapacityUnit();
            return Changed();
        }
        if (id == IDC_ESTAR) return Changed();
    }
    if (code == dv::EN_KILLFOCUS && id == IDC_EFFICIENCY) return OnEfficiencyLeft();
    if (code == dv::EN_CHANGE) {
        // A typed volume changes the computed factor as well, so it is handled apart from the
        // other edits.
        if (id == IDC_VOLUME) {
            UpdateCombinationEnergyFactor();
            return Changed();
        }
        if (id == IDC_CAPACITY || id == IDC_FACTOR || id == IDC_FLUE || id == IDC_PILOT || id == IDC_EF ||
            id == IDC_PUMP || id == IDC_TANKTEMP || id == IDC_MAKER || id == IDC_MODEL)
            return Changed();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
