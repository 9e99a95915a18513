// The temperature, natural air infiltration and hot water records into the
// core and back.  After a run only the leakage distribution the core
// computed comes back; an import rebuilds the three records.
#include "rt/std_common.h"

#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "model/system_data.h"
#include "qor/blocks/all.h"

using namespace qor;
using bridgeutil::live;

namespace {
std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

using bridgeutil::NoTwoYesElse;
using bridgeutil::YesOneNoTwo;

// A heated crawl space as the core's "H", else "U"; back, "H" is heated.
struct HeatedMark {
    template <class S, class M>
    static void put(S& s, const M& m) { s = m ? "H" : "U"; }
    template <class M, class S>
    static void get(M& m, const S& s) { m = s == "H" ? 1 : 0; }
};

// The temperature record's fields in the core. The cooling set point and
// design cooling temperature do not come back in program modes 2 and 5,
// whose record keeps its own.
template <class V, class R>
void temperatureFields(V&& v, R& t, int mode) {
    v(t.mainHeatingTemp, RAWDAT.TMAIN);
    v(t.basementHeatingTemp, RAWDAT.TBSMNT);
    v(t.crawlSpaceHeatingTemp, RAWDAT.TCRAWL);
    if (v.toCore || (mode != 2 && mode != 5)) {
        v(t.coolingSetPoint, COOLCM.COOLTS);
        v(t.designCoolingTemp, RAWDAT.GENDAT(11));
    }
    v(t.temperatureRiseKey, RAWDAT.GENDES(15));
    v(t.designHeatingTemp, RAWDAT.GENDAT(10));
    v(t.basementHeated, RAWDAT.GENDES(18), YesOneNoTwo{});
    v(t.basementCooled, RAWDAT.GENDES(19), YesOneNoTwo{});
    v(t.basementFlagTs, RAWDAT.GENDES(22), YesOneNoTwo{});
    v(t.slabTemperatureKey, RAWDAT.GENDES(80));
    v(t.crawlSpaceHeated, RAWCHR.CSBSMT(1), HeatedMark{});
}

// The air-tightness type as the core's one letter, an empty type as the
// record's default "D"; back, the core's letter as it stands.
struct TightnessLetter {
    template <class S, class M>
    static void put(S& s, const M& m) {
        s = m.empty() ? std::string_view("D") : std::string_view(m).substr(0, 1);
    }
    template <class M, class S>
    static void get(M& m, const S& s) { m = CString(std::string(s.view())); }
};

// The natural air record's fields in the core, but for its leakage split
// (below).
template <class V, class R>
void naturalAirFields(V&& v, R& n) {
    v(n.airTightnessType, RAWCHR.HSETYP(), TightnessLetter{});
    v(n.stationTerrain, RAWDAT.AIM2DES(1));
    v(n.siteTerrain, RAWDAT.AIM2DES(2));
    v(n.wallShielding, RAWDAT.AIM2DES(3));
    v(n.flueShielding, RAWDAT.AIM2DES(4));
    v(n.natAirCode, RAWDAT.GENDES(16));
    v(n.leakageInputKey, RAWDAT.GENDES(58));
    v(n.houseVolume, RAWDAT.HSEVOL);
    v(n.airChangeAt50Pa, RAWDAT.AIR50P);
    v(n.leakageArea, RAWDAT.LEAKAR);
    v(n.anemometerHeight, RAWDAT.AIM2R(1));
    v(n.buildingHeight, RAWDAT.AIM2R(2));
    v(n.natAirFlag1, RAWDAT.GENDES(103), YesOneNoTwo{});
    v(n.natAirFlag2, RAWDAT.GENDES(127), NoTwoYesElse{});
    v(n.natAirCode2, RAWDAT.GENDES(151));
    v(n.natAirValue, RAWDAT.GENDAT(126));
}
// The leakage split between ceiling, walls and floor, which also comes back
// after a run when the core calculated it (natural air code 1).
template <class V, class R>
void leakageSplitFields(V&& v, R& n) {
    v(n.leakageFractionCeiling, RAWDAT.AIM2R(4));
    v(n.leakageFractionWalls, RAWDAT.AIM2R(5));
    v(n.leakageFractionFloor, RAWDAT.AIM2R(6));
}
}  // namespace

// ------------------------------------------------------------ temperatures
void CCoreBridge::TransferTemperatures(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* own = list.GetAt(i);
        if (!own || own->m_type != kTypeTemperatures) continue;
        const CTempData* t = substitute(doc, own, {12}, {kTypeTemperatures})->GetDataAs<CTempData>();
        if (!t) continue;
        temperatureFields(bridgeutil::ToCore{}, *t, doc.GetProgramMode());
    }
}

void CCoreBridge::TransferTemperaturesBack(IBridgeDocument& doc, int fullImport) {
    if (fullImport != 1) return;
    CHouseObjectList& list = doc.GetObjectList();
    const int mode = doc.GetProgramMode();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!c || c->m_type != kTypeTemperatures) continue;
        CTempData* t = c->GetDataAs<CTempData>();
        if (!t) continue;
        temperatureFields(bridgeutil::FromCore{}, *t, mode);
    }
}

// ------------------------------------------------------------ natural air
void CCoreBridge::TransferNaturalAir(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* own = list.GetAt(i);
        if (!own || own->m_type != kTypeNaturalAir) continue;
        const CNatAirData* n = substitute(doc, own, {6}, {kTypeNaturalAir})->GetDataAs<CNatAirData>();
        if (!n) continue;
        naturalAirFields(bridgeutil::ToCore{}, *n);
        leakageSplitFields(bridgeutil::ToCore{}, *n);
    }
}

void CCoreBridge::TransferNaturalAirBack(IBridgeDocument& doc, int fullImport) {
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!c || c->m_type != kTypeNaturalAir) continue;
        CNatAirData* n = c->GetDataAs<CNatAirData>();
        if (!n) continue;
        if (fullImport == 1) {
            naturalAirFields(bridgeutil::FromCore{}, *n);
            // A house the core built itself may hold no building height;
            // the core's check then takes 1.25 m per storey and 0.5 m
            // ((storeys + 1) x 2.5 / 2 + 0.5, the storeys code held within
            // 1-5), and the record takes what the calculation uses.
            const float toHouse = doc.GetUnitSystem() != 0 ? 3.28084f : 1.0f;
            if (n->buildingHeight / toHouse < 0.2f) {
                int storeys = RAWDAT.GENDES(2);
                if (storeys < 1) storeys = 1;
                if (storeys > 5) storeys = 2;
                n->buildingHeight = (2.5f * float(storeys + 1) / 2.0f + 0.5f) * toHouse;
            }
        }
        // A house rebuilt from the core takes the leakage split the core
        // calculates with, whatever its air-tightness entry.
        if (RAWDAT.GENDES(16) == 1 || fullImport == 1) leakageSplitFields(bridgeutil::FromCore{}, *n);
    }
}

// ------------------------------------------------------------ hot water
namespace {
// A hot-water system's energy source in the core's two slots, its type and
// kind of wood: sources below 8 are the core's types (5, wood, of kind 3),
// 8 to 10 the other kinds of wood (1, 2 and 4), and sources from 11 on
// the same sources less 11, for either system (never a kind of wood, whose
// slot stays as it is). Back, a type 5 of a known kind is that kind's
// source; every other type is its own.
struct EnergySourceSlots {
    int system;
};
struct EnergySource {
    template <class M>
    static void put(EnergySourceSlots at, const M& t) {
        std::int16_t& type = RAWDAT.NDHWTYP(3 + at.system);
        std::int16_t& wood = RAWDAT.GENDES(158 + at.system);
        if (t < 8) {
            type = i16(t);
            wood = i16(t == 5 ? 3 : 0);
        } else if (t <= 10) {
            type = 5;
            wood = i16(t == 8 ? 1 : t == 9 ? 2 : 4);
        } else {
            type = i16(t - 11);
        }
    }
    template <class M>
    static void get(M& m, EnergySourceSlots at) {
        int t = RAWDAT.NDHWTYP(3 + at.system);
        if (t == 5) {
            switch (RAWDAT.GENDES(158 + at.system)) {
                case 1: t = 8; break;
                case 2: t = 9; break;
                case 3: t = 5; break;
                case 4: t = 10; break;
                default: break;
            }
        }
        m = static_cast<M>(t);
    }
};

// The fields of hot-water system s (0 or 1) in the core.
template <class V, class R>
void hotWaterSystemFields(V&& v, R& h, int s) {
    v(h.systemText1[s], RAWCHR.HSEID0(3 + 2 * s), bridgeutil::Text{});
    v(h.systemText2[s], RAWCHR.HSEID0(4 + 2 * s), bridgeutil::Text{});
    v(h.energySource[s], EnergySourceSlots{s}, EnergySource{});
    v(h.tankType[s], RAWDAT.NDHWTYP(1 + s));
    v(h.systemCode3[s], RAWDAT.NDHWTYP(5 + s));
    v(h.tankLocation[s], RAWDAT.NDHWTYP(7 + s));
    v(h.systemCode4[s], RAWDAT.GENDES(56 + s));
    v(h.tankVolume[s], RAWDAT.DHWDAT(9 + s));
    v(h.energyFactor[s], RAWDAT.DHWDAT(11 + s));
    v(h.tankInsulationRsi[s], RAWDAT.GENDAT(8 + s));
    v(h.pilotEnergy[s], RAWDAT.DHWDAT(5 + s));
    v(h.flueDiameter[s], RAWDAT.DHWDAT(7 + s));
    v(h.systemFlag[s], RAWDAT.GENDES(113 + s), YesOneNoTwo{});
}
}  // namespace

void CCoreBridge::TransferHotWater(IBridgeDocument& doc) {
    RAWDAT.NDHWTYP(3) = 7;
    RAWDAT.NDHWTYP(1) = 1;
    RAWDAT.NDHWTYP(4) = 7;
    RAWDAT.NDHWTYP(2) = 1;
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* own = list.GetAt(i);
        if (!live(own) || own->m_type != kTypeHotWater) continue;
        const CHotWaterData* h = substitute(doc, own, {9}, {kTypeHotWater})->GetDataAs<CHotWaterData>();
        if (!h) continue;
        for (int s = 0; s < 2; ++s) hotWaterSystemFields(bridgeutil::ToCore{}, *h, s);
        RAWDAT.CSIA = h->sharedValue;
        // The systems the core calculates (a source 7 is none), and its
        // marks of a first system of source 6 and of a second beside it.
        RAWDAT.SPDWSQ(2) = RAWDAT.SPDWSQ(3) = RAWDAT.SPDWSQ(4) = 0;
        if (h->energySource[0] != 7) ++RAWDAT.SPDWSQ(2);
        if (h->energySource[0] == 6) RAWDAT.SPDWSQ(3) = 1;
        if (h->energySource[1] != 7) ++RAWDAT.SPDWSQ(2);
        if (h->energySource[0] == 6 && h->energySource[1] != 7) RAWDAT.SPDWSQ(4) = 2;
    }
}

void CCoreBridge::TransferHotWaterBack(IBridgeDocument& doc, int fullImport) {
    if (fullImport != 1) return;
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!c || c->m_type != kTypeHotWater) continue;
        CHotWaterData* h = c->GetDataAs<CHotWaterData>();
        if (!h) continue;
        for (int s = 0; s < 2; ++s) hotWaterSystemFields(bridgeutil::FromCore{}, *h, s);
        h->sharedValue = RAWDAT.CSIA;
    }
}
