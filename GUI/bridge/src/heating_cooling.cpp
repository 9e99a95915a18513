// The heating and cooling record into the core's heating, heat-pump and
// cooling blocks, and back: after a run the capacities, fan powers and flows
// the core sized; on an import the whole record.
#include "rt/std_common.h"

#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "model/heatcool_data.h"
#include "model/units.h"
#include "qor/blocks/all.h"

using namespace qor;
using bridgeutil::live;

namespace {

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

// A capacity into the core: kW in a metric house, Btu/h otherwise, from a
// record value whose unit flag says kW (1) or Btu/h (0).  False for a unit
// system outside 0-2 (nothing is sent).
bool capacityToCore(float value, int inKw, int units, float& out) {
    if (units == units::kMetric) {
        out = inKw ? value : ConvertUnit(8, units::kImperialToMetric, value);
        return true;
    }
    if (units == units::kImperial || units == units::kUsCustomary) {
        out = inKw ? ConvertUnit(8, units::kToImperial, value) : value;
        return true;
    }
    return false;
}

// The inverse: the core's value in the record's unit.
float capacityFromCore(float value, int inKw, int units) {
    if (units == units::kMetric) return inKw ? value : ConvertUnit(8, units::kToImperial, value);
    if (units == units::kImperial || units == units::kUsCustomary)
        return inKw ? ConvertUnit(8, units::kImperialToMetric, value) : value;
    return value;
}

}  // namespace

namespace bridgewood {
// Record fuel codes 5-8 are the kinds of wood; the core takes 5 and a kind.
void toCore(int code, std::int16_t& fuel, std::int16_t& kind) {
    if (code < 5) {
        fuel = i16(code);
        kind = 0;
    } else {
        static const std::int16_t kinds[4] = {3, 1, 2, 4};
        fuel = 5;
        if (code <= 8) kind = kinds[code - 5];
    }
}
int fromCore(int fuel, int kind) {
    if (fuel != 5) return fuel;
    switch (kind) {
        case 1: return 6;
        case 2: return 7;
        case 3: return 5;
        case 4: return 8;
        default: return 5;
    }
}
}  // namespace bridgewood

namespace {
using bridgeutil::CoreString;
using bridgeutil::YesOneNoTwo;

// Radiant heating as the core's 2, none as 1; back, 2 is radiant heating.
struct TwoIsYes {
    template <class S, class M>
    static void put(S& s, const M& m) { s = static_cast<S>(m ? 2 : 1); }
    template <class M, class S>
    static void get(M& m, const S& s) { m = static_cast<M>(s == 2 ? 1 : 0); }
};
// A fuel code of the record (5-8 the kinds of wood) in the core's fuel and
// kind-of-wood slots.
struct WoodSlots {
    std::int16_t& fuel;
    std::int16_t& kind;
};
struct WoodFuel {
    template <class M>
    static void put(WoodSlots at, const M& m) { bridgewood::toCore(m, at.fuel, at.kind); }
    template <class M>
    static void get(M& m, WoodSlots at) { m = static_cast<M>(bridgewood::fromCore(at.fuel, at.kind)); }
};
// A supplementary heater's monthly schedule value by the schedule's kind:
// a kind 7 schedule goes as it stands, a kind 8 schedule divided by 0.24,
// another not at all; back, a kind 8 value is multiplied by 0.24.
struct ScheduleValue {
    int kind;
    template <class S, class M>
    void put(S& s, const M& m) const {
        if (kind == 7) s = m;
        if (kind == 8) s = m / 0.24f;
    }
    template <class M, class S>
    void get(M& m, const S& s) const { m = kind == 8 ? s * 0.24f : s; }
};

// The record's sizing factors, fan modes and options, ground
// temperatures, radiant heating, flue reductions, seasons and the marks of
// its supplementary heaters in the core (the way back reads them when the
// house is rebuilt from the core).
template <class V, class R>
void heatCoolFields(V&& v, R& r) {
    v(r.sizeFactor, RAWDAT.GENDAT(117));
    v(r.coolingSizeFactor, RAWDAT.GENDAT(118));
    v(r.fanMode, HEATPM.FANMODE);
    v(r.coolingFanMode, COOLCM.ACFANL);
    v(r.heatingOption, RAWDAT.GENDES(104));
    v(r.coolingOption, RAWDAT.GENDES(105));
    for (int m = 0; m < 12; ++m) v(r.groundTemperatures[m], RAWDAT.GENDAT(26 + m));
    v(r.radiantHeating, RAWDAT.GENDES(62), TwoIsYes{});
    if (r.radiantHeating)
        for (int k = 1; k <= 6; ++k) {
            v(r.radiantTemperatures[k - 1], RAWDAT.RADREL(1, 1, k));
            v(r.radiantFractions[k - 1], RAWDAT.RADREL(1, 2, k));
        }
    // The reduction words, which the way back reads in every house.
    v(r.flue1Reduced, RAWDAT.GENDES(117), YesOneNoTwo{});
    v(r.flue2Reduced, RAWDAT.GENDES(169), YesOneNoTwo{});
    v(r.heatingSeasonStart, RAWDAT.GENDES(94));
    v(r.heatingSeasonEnd, RAWDAT.GENDES(95));
    v(r.heatingDesignMonth, RAWDAT.GENDES(96));
    v(r.coolingSeasonStart, RAWDAT.GENDES(10));
    v(r.coolingSeasonEnd, RAWDAT.GENDES(11));
    v(r.coolingDesignMonth, RAWDAT.GENDES(12));
    v(r.supplementary1Present, RAWDAT.GENDES(24), YesOneNoTwo{});
    v(r.supplementary2Present, RAWDAT.GENDES(25), YesOneNoTwo{});
}
// The cooling air flow and fan power, which the core sizes: they also come
// back after a run.
template <class V, class R>
void coolingFanFields(V&& v, R& r) {
    v(r.coolingAirflow, COOLCM.AIRFLO());
    v(r.coolingFanPower, COOLCM.ACqFan());
}
// Supplementary heater s (1 or 2), sent and read back when it is present.
template <class V, class R>
void supplementaryFields(V&& v, R& r, int s) {
    const int k = s - 1;
    v(r.supplementaryText1[k], RAWCHR.SUPSTR(s, 1), CoreString{});
    v(r.supplementaryText2[k], RAWCHR.SUPSTR(s, 2), CoreString{});
    v(r.supplementaryText3[k], RAWCHR.SUPSTR(s, 3), CoreString{});
    v(r.supplementaryArea[k], RAWDAT.SUPREL(s, 1));
    v(r.supplementaryValue2[k], RAWDAT.SUPREL(s, 2));
    v(r.supplementaryValue3[k], RAWDAT.SUPREL(s, 3));
    v(r.supplementaryPilot[k], RAWDAT.SUPREL(s, 4));
    v(r.supplementaryFlueDiameter[k], RAWDAT.SUPREL(s, 5));
    v(r.supplementaryType[k], WoodSlots{RAWDAT.SUPINT(s, 1), RAWDAT.GENDES(159 + s)}, WoodFuel{});
    v(r.supplementaryCode2[k], RAWDAT.SUPINT(s, 2));
    v(r.supplementaryCode3[k], RAWDAT.SUPINT(s, 3));
    v(r.supplementaryScheduleKind[k], RAWDAT.SUPINT(s, 4));
    v(r.supplementaryCode5[k], RAWDAT.SUPINT(s, 5));
    v(r.supplementaryCode6[k], RAWDAT.SUPINT(s, 6));
    v(r.supplementaryCode7[k], RAWDAT.SUPINT(s, 7));
    v(r.supplementaryCode8[k], RAWDAT.SUPINT(s, 8));
    for (int m = 1; m <= 12; ++m)
        v(r.supplementarySchedule[k][m - 1], RAWDAT.SCHEDULE(3 + s, m), ScheduleValue{r.supplementaryScheduleKind[k]});
}
// A capacity in the core's unit (kW in a metric house, Btu/h otherwise)
// from the record's, whose flag says kW (1) or Btu/h (0); nothing is sent
// for a unit system outside 0-2.
struct Capacity {
    int inKw, units;
    template <class S, class M>
    void put(S& s, const M& m) const {
        float v = 0;
        if (capacityToCore(m, inKw, units, v)) s = v;
    }
    template <class M, class S>
    void get(M& m, const S& s) const { m = capacityFromCore(s, inKw, units); }
};
// A share in per cent as the core's fraction.
struct Percent {
    template <class S, class M>
    static void put(S& s, const M& m) { s = m / 100; }
    template <class M, class S>
    static void get(M& m, const S& s) { m = s * 100; }
};
// A heat pump's kind (1-3) as the core's source (0-2).
struct SourceFromZero {
    template <class S, class M>
    static void put(S& s, const M& m) { s = static_cast<S>(m - 1); }
    template <class M, class S>
    static void get(M& m, const S& s) { m = static_cast<M>(s + 1); }
};
// The heat pump's function 1 as the core's 2 and 2 as 1 (another value
// leaves the other side as it is).
struct SwapOneTwo {
    template <class S, class M>
    static void put(S& s, const M& m) {
        if (m == 1) s = 2;
        if (m == 2) s = 1;
    }
    template <class M, class S>
    static void get(M& m, const S& s) {
        if (s == 1)
            m = 2;
        else if (s == 2)
            m = 1;
    }
};
// The cooling subtype, which only a cooling system of type 3 has (the
// core's 3 for the others); back as the core holds it.
struct SubtypeOf {
    int type;
    template <class S, class M>
    void put(S& s, const M& m) const { s = static_cast<S>(type == 3 ? m : 3); }
    template <class M, class S>
    void get(M& m, const S& s) const { m = static_cast<M>(s); }
};

// A heat pump's fields in the core (sent for heat pumps of kinds 1-3, read
// back for a house the core holds a heat pump of). Whether it cools is
// the core's type of its cooling and word 101: a heat pump that cools
// (cooling 2) sends its cooling type and 1, another the type 4 and 0;
// back, word 101 at 1 is a heat pump that cools, of the core's type.
template <class V, class R>
void heatPumpFields(V&& v, R& r, int units) {
    using bridgeutil::FromOne;
    using bridgeutil::Text;
    v(r.heatPumpManufacturer, RAWCHR.HSEID0(11), Text{});
    v(r.heatPumpModel, RAWCHR.HSEID0(12), Text{});
    v(r.heatPumpCapacity, HEATPM.HPcap, Capacity{int(r.heatPumpCapacityInKw), units});
    v(r.heatPumpModel2, HEATPM.HPMODEL);
    v(r.heatPumpSizedFromCapacity, RAWDAT.GENDES(167));
    v(r.gasStageCapacity, HEATPM.GAUCAP);
    v(r.gasStageEfficiency, HEATPM.GAUEFF);
    v(r.gasStageElectricInput, HEATPM.GAUELEC);
    v(r.heatPumpEfficiency, RAWDAT.GENDAT(80));
    v(r.heatPumpEfficiencyKind, RAWDAT.GENDES(92), FromOne{});
    v(r.heatPumpKind, HEATPM.HPSOURCE, SourceFromZero{});
    v(r.heatPumpCoolingEfficiency, RAWDAT.GENDAT(81));
    v(r.heatPumpCoolingEfficiencyKind, RAWDAT.GENDES(93), FromOne{});
    v(r.crankcaseHeater, HEATPM.HPCCH());
    v(r.heatPumpSensibleHeatRatio, COOLCM.ACSHRA());
    v(r.heatPumpFlow, COOLCM.VNTFLW);
    v(r.coolingSubtype, COOLCM.CCI4, SubtypeOf{r.heatPumpCoolingType});
    v(r.cutOffType, HEATPM.HPCUTTYPE);
    v(r.cutOffTemperature, HEATPM.CUTTMP());
    v(r.heatPumpGlazingPercent, COOLCM.WINOPN, Percent{});
    v(r.heatPumpFunction, RAWDAT.GENDES(59), SwapOneTwo{});
    v(r.heatPumpLength, RAWDAT.GENDAT(15));
    v(r.heatPumpCoolingOperation, COOLCM.CCI1, FromOne{});
    if constexpr (std::decay_t<V>::toCore) {
        const bool cools = r.heatPumpCooling == 2;
        COOLCM.ACTYPE = cools ? r.heatPumpCoolingType : 4;
        RAWDAT.GENDES(101) = cools ? 1 : 0;
    } else {
        if (RAWDAT.GENDES(101) == 1) r.heatPumpCoolingType = COOLCM.ACTYPE;
        r.heatPumpCooling = RAWDAT.GENDES(101) == 1 ? 2 : 1;
    }
}
// An air conditioner's fields in the core, but for its type and capacity
// (each direction's own): alone, or beside a heat pump that does not cool,
// whose crankcase heater it keeps apart.
template <class V, class R>
void airConditionerFields(V&& v, R& r, bool besideHeatPump) {
    using bridgeutil::FromOne;
    using bridgeutil::Text;
    v(r.coolingCapacityMode, COOLCM.CCI2, FromOne{});
    v(r.coolingEfficiency, RAWDAT.GENDAT(81));
    v(r.coolingEfficiencyKind, RAWDAT.GENDES(93), FromOne{});
    v(besideHeatPump ? r.separateCrankcaseHeater : r.crankcaseHeater, COOLCM.ACCch);
    v(r.coolingSensibleHeatRatio, COOLCM.ACSHRA());
    v(r.coolingVentilationFlow, COOLCM.VNTFLW);
    v(r.coolingGlazingPercent, COOLCM.WINOPN, Percent{});
    v(r.coolingOperation, COOLCM.CCI1, FromOne{});
    v(r.coolingManufacturer, RAWCHR.HSEID0(13), Text{});
    v(r.coolingModel, RAWCHR.HSEID0(14), Text{});
    v(r.coolingSubtype, COOLCM.CCI4, SubtypeOf{r.coolingSystemType});
}

// An extra flue's kind: as it stands with extra flues; without them the
// kind the core gave (0 or 1, neither a flue) goes as it came, any other as
// 1. Back as the core holds it.
struct FlueKind {
    bool extraFlues;
    template <class S, class M>
    void put(S& s, const M& m) const { s = static_cast<S>(extraFlues ? m : m == 0 ? 0 : 1); }
    template <class M, class S>
    void get(M& m, const S& s) const { m = static_cast<M>(s); }
};
// The two extra flues: their kinds, and their diameters, which a house
// without extra flues does not send; back, a kind above 1 is a flue, and
// the house has extra flues.
template <class V, class R>
void extraFlueFields(V&& v, R& r) {
    v(r.flue1Kind, RAWDAT.GENDES(8), FlueKind{r.extraFlues != 0});
    v(r.flue2Kind, RAWDAT.GENDES(9), FlueKind{r.extraFlues != 0});
    if (std::decay_t<V>::toCore && !r.extraFlues) return;
    v(r.flue1Diameter, RAWDAT.AIM2R(8));
    v(r.flue2Diameter, RAWDAT.GENDAT(23));
    if constexpr (!std::decay_t<V>::toCore)
        if (r.flue1Kind > 1 || r.flue2Kind > 1) r.extraFlues = 1;
}

// Whether the core holds an air conditioner beside a heat pump that does
// not cool (word 101 not 1) and cooling ("Y"): the transfer to the core
// gives it the air conditioner's type, where a heat pump that cools by no
// unit of its own leaves the type 4 (none). A type of 4 with no cooling
// operation (the core's 1) is an air conditioner all the same: a heat pump
// without a cooling operation sends no cooling.
bool separateAirConditionerInCore() {
    return RAWCHR.AIRCON() == "Y" && RAWDAT.GENDES(101) != 1 && (COOLCM.ACTYPE != 4 || COOLCM.CCI1 <= 1);
}

bool supplementaryPresent(const CHeatCoolData& r, int s) {
    return (s == 1 ? r.supplementary1Present : r.supplementary2Present) != 0;
}
}  // namespace

void CCoreBridge::TransferHeatingCooling(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    const int units = doc.GetUnitSystem();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* own = list.GetAt(i);
        if (!live(own) || own->m_type != kTypeHeatCool) continue;
        CHouseObject* c = substitute(doc, own, {8, 11}, {kTypeHeatCool});
        const CHeatCoolData* r = c->GetDataAs<CHeatCoolData>();
        if (!r) continue;
        float v = 0;
        // 1
        COOLCM.ACTYPE = 4;
        RAWCHR.HSEID0(7).blank();
        RAWCHR.HSEID0(8).blank();
        // 2
        switch (r->systemKind) {
            case 1:
                RAWDAT.SPDWSQ(1) = 1;
                // The kind of electric equipment a house read from the core
                // named (radiant panels, say); a new record's 0 leaves the
                // core's default, and 2 is the electric furnace of kind 2.
                if (r->equipmentType >= 1 && r->equipmentType != 2) RAWDAT.RDI2 = i16(r->equipmentType);
                RAWDAT.GENDES(71) = r->baseboardCapacityMode;
                if (capacityToCore(r->baseboardCapacity, r->capacityInKw, units, v)) RAWDAT.SHCAP = v;
                RAWDAT.GENDAT(67) = r->baseboardEfficiency;
                RAWDAT.GENDES(85) = 1;
                RAWCHR.HSEID0(7) = std::string_view(r->baseboardManufacturer);
                RAWCHR.HSEID0(8) = std::string_view(r->baseboardModel);
                break;
            case 2:
            case 3:
            case 4:
                RAWDAT.GENDES(71) = r->capacityMode;
                if (r->systemKind == 4)
                    RAWDAT.SPDWSQ(1) = r->fuel;
                else
                    bridgewood::toCore(r->fuel, RAWDAT.SPDWSQ(1), RAWDAT.GENDES(157));
                RAWDAT.RDI2 = i16(r->equipmentType);
                RAWCHR.HSEID0(7) = std::string_view(r->manufacturer);
                RAWCHR.HSEID0(8) = std::string_view(r->model);
                if (capacityToCore(r->capacity, r->capacityInKw, units, v)) RAWDAT.SHCAP = v;
                RAWDAT.GENDAT(67) = r->efficiency;
                RAWDAT.GENDES(85) = i16(r->efficiencyKind + 1);
                HEATPM.PLECON = r->pilotLight;
                RAWDAT.AIM2R(7) = r->flueDiameter;
                RAWDAT.GENDES(132) = 0;
                if (r->systemKind == 4) {
                    RAWDAT.GENDES(132) = i16(r->comboPumpChoice == 1 ? 1 : 2);
                    RAWDAT.GENDAT(121) = r->comboValue;
                    RAWDAT.GENDES(133) = i16(r->comboChoice + 1);
                }
                break;
            default: break;
        }
        // 3
        heatCoolFields(bridgeutil::ToCore{}, *r);
        coolingFanFields(bridgeutil::ToCore{}, *r);
        HEATPM.QFFAN = r->fanPower;
        RAWDAT.GENDAT(97) = r->fanPowerValue;
        RAWDAT.GENDES(122) = i16(r->heatingOption2 == 0 ? 1 : 2);
        // 4
        RAWCHR.HTPUMP() = "N";
        RAWCHR.AIRCON() = "N";
        if (r->systemKind == 2) RAWDAT.GENDES(111) = 1;
        if (r->systemKind == 3) RAWDAT.GENDES(111) = 2;
        // 5: heat pumps
        if (r->heatPumpKind >= 1 && r->heatPumpKind <= 3) {
            RAWCHR.HTPUMP() = "Y";
            heatPumpFields(bridgeutil::ToCore{}, *r, units);
            // A core house without a cooling operation (0) reads back as -1:
            // neither cools.
            if (r->heatPumpCoolingOperation > 0) RAWCHR.AIRCON() = "Y";
        }
        // 6: air conditioner, alone or beside a heat pump that does not cool
        // A house with neither sends the air conditioner's values it keeps
        // all the same, without the air conditioner (the way back reads
        // them in every house without a heat pump).
        const bool heatPumpOnly = r->heatPumpKind >= 1 && r->heatPumpKind <= 3 && r->heatPumpCooling != 2;
        const bool airConditioner = r->heatPumpKind == 4 || (heatPumpOnly && r->separateAirConditioner);
        if (airConditioner || r->heatPumpKind < 1 || r->heatPumpKind > 4) {
            if (airConditioner) RAWCHR.AIRCON() = "Y", COOLCM.ACTYPE = r->coolingSystemType;
            airConditionerFields(bridgeutil::ToCore{}, *r, heatPumpOnly);
            if (capacityToCore(r->coolingCapacity, r->coolingCapacityInKw, units, v))
                COOLCM.AIRCAP() = units == units::kMetric ? v * 1000 : v;
        }
        // 9
        extraFlueFields(bridgeutil::ToCore{}, *r);
        // 11, 12: supplementary systems
        for (int k = 1; k <= 2; ++k)
            if (supplementaryPresent(*r, k)) supplementaryFields(bridgeutil::ToCore{}, *r, k);
    }
}

void CCoreBridge::TransferHeatingCoolingBack(IBridgeDocument& doc, int fullImport) {
    CHouseObjectList& list = doc.GetObjectList();
    const int units = doc.GetUnitSystem();
    const bool metric = units == units::kMetric;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_type != kTypeHeatCool) continue;
        CHeatCoolData* r = c->GetDataAs<CHeatCoolData>();
        if (!r) continue;
        const bool heatPump = RAWCHR.HTPUMP() == "Y";
        if (!fullImport) {
            r->equipmentType = RAWDAT.RDI2;
            r->capacity = r->baseboardCapacity = RAWDAT.SHCAP;
            r->capacityInKw = metric ? 1 : 0;
            r->comboValue = RAWDAT.GENDAT(121);
            const float ac = COOLCM.AIRCAP();
            r->coolingCapacity = metric && ac != 0 ? ac / 1000 : ac;
            r->coolingCapacityInKw = metric ? 1 : 0;
            coolingFanFields(bridgeutil::FromCore{}, *r);
        } else {
            r->equipmentType = RAWDAT.RDI2;
            auto capacity = [&](int mode, float& field, std::int32_t& inKw) {
                if (mode == 2) {
                    field = RAWDAT.SHCAP;
                    inKw = metric ? 1 : 0;
                } else {
                    field = capacityFromCore(RAWDAT.SHCAP, inKw, units);
                }
            };
            if (RAWDAT.SPDWSQ(1) == 1 && RAWDAT.RDI2 != 2) {
                r->baseboardCapacityMode = RAWDAT.GENDES(71);
                capacity(r->baseboardCapacityMode, r->baseboardCapacity, r->capacityInKw);
                r->baseboardEfficiency = RAWDAT.GENDAT(67);
                r->baseboardManufacturer = RAWCHR.HSEID0(7).trimmed();
                r->baseboardModel = RAWCHR.HSEID0(8).trimmed();
            } else {
                r->capacityMode = RAWDAT.GENDES(71);
                r->fuel = i16(bridgewood::fromCore(RAWDAT.SPDWSQ(1), RAWDAT.GENDES(157)));
                r->manufacturer = RAWCHR.HSEID0(7).trimmed();
                r->model = RAWCHR.HSEID0(8).trimmed();
                capacity(r->capacityMode, r->capacity, r->capacityInKw);
                r->efficiency = RAWDAT.GENDAT(67);
                r->pilotLight = HEATPM.PLECON;
                r->flueDiameter = RAWDAT.AIM2R(7);
                r->comboValue = RAWDAT.GENDAT(121);
                r->efficiencyKind = RAWDAT.GENDES(85) - 1;
            }
            if (heatPump) {
                heatPumpFields(bridgeutil::FromCore{}, *r, units);
            }
            const bool separateAc = heatPump && separateAirConditionerInCore();
            if (heatPump) r->separateAirConditioner = separateAc ? 1 : 0;
            if (!heatPump || separateAc) {
                if (!heatPump && RAWCHR.AIRCON() == "Y") r->heatPumpKind = 4;
                r->coolingSystemType = COOLCM.ACTYPE;
                airConditionerFields(bridgeutil::FromCore{}, *r, heatPump);
                float ac = COOLCM.AIRCAP();
                if (r->coolingCapacityMode == 1) {
                    if (metric) ac /= 1000;
                    r->coolingCapacity = capacityFromCore(ac, r->coolingCapacityInKw, units);
                } else {
                    r->coolingCapacity = metric && ac != 0 ? ac / 1000 : ac;
                    r->coolingCapacityInKw = metric ? 1 : 0;
                }
            }
            heatCoolFields(bridgeutil::FromCore{}, *r);
            coolingFanFields(bridgeutil::FromCore{}, *r);
            extraFlueFields(bridgeutil::FromCore{}, *r);
            for (int k = 1; k <= 2; ++k)
                if (supplementaryPresent(*r, k)) supplementaryFields(bridgeutil::FromCore{}, *r, k);
        }
        // The fan step.  A house rebuilt from the core takes the fan power
        // the forward transfer sends back (the furnace fan's); after a
        // calculation the heat pump's fan, which the core sized, is shown.
        r->fanPower = heatPump && fullImport != 1 ? HEATPM.QHPFAN : HEATPM.QFFAN;
        switch (r->fanMode) {
            case 0: r->fanPower = 0, r->fanPowerValue = 0; break;
            case 1:
            case 2: r->fanPowerValue = 0; break;
            case 3: r->fanPowerValue = RAWDAT.GENDAT(97); break;
            default: break;
        }
    }
}
