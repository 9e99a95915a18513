// The temperature, natural air infiltration and hot water records into the
// core and back.  After a run only the leakage distribution the core
// computed comes back; an import rebuilds the three records.
#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "model/system_data.h"
#include "qor/blocks/all.h"

using namespace qor;
using bridgeutil::live;

namespace {
std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }
std::int16_t flag(int set) { return i16(set ? 1 : 2); }
}  // namespace

// ------------------------------------------------------------ temperatures
void CCoreBridge::TransferTemperatures(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* own = list.GetAt(i);
        if (!own || own->m_type != kTypeTemperatures) continue;
        const CTempData* t = substitute(doc, own, {12}, {kTypeTemperatures})->GetDataAs<CTempData>();
        if (!t) continue;
        RAWDAT.TMAIN = t->mainHeatingTemp;
        RAWDAT.TBSMNT = t->basementHeatingTemp;
        RAWDAT.TCRAWL = t->crawlSpaceHeatingTemp;
        COOLCM.COOLTS = t->coolingSetPoint;
        RAWDAT.GENDES(15) = t->temperatureRiseKey;
        RAWDAT.GENDAT(10) = t->designHeatingTemp;
        RAWDAT.GENDAT(11) = t->designCoolingTemp;
        RAWDAT.GENDES(18) = flag(t->basementHeated);
        RAWDAT.GENDES(19) = flag(t->basementCooled);
        RAWDAT.GENDES(22) = flag(t->basementFlagTs);
        RAWDAT.GENDES(80) = t->slabTemperatureKey;
        RAWCHR.CSBSMT(1) = t->crawlSpaceHeated ? "H" : "U";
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
        t->mainHeatingTemp = RAWDAT.TMAIN;
        t->basementHeatingTemp = RAWDAT.TBSMNT;
        t->crawlSpaceHeatingTemp = RAWDAT.TCRAWL;
        if (mode != 2 && mode != 5) {
            t->coolingSetPoint = COOLCM.COOLTS;
            t->designCoolingTemp = RAWDAT.GENDAT(11);
        }
        t->temperatureRiseKey = RAWDAT.GENDES(15);
        t->designHeatingTemp = RAWDAT.GENDAT(10);
        t->basementHeated = RAWDAT.GENDES(18) == 1;
        t->basementCooled = RAWDAT.GENDES(19) == 1;
        t->basementFlagTs = RAWDAT.GENDES(22) == 1;
        t->slabTemperatureKey = RAWDAT.GENDES(80);
        t->crawlSpaceHeated = RAWCHR.CSBSMT(1) == "H";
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
        // An empty type text sends the record's default type.
        RAWCHR.HSETYP() = n->airTightnessType.empty() ? std::string_view("D")
                                                        : std::string_view(n->airTightnessType).substr(0, 1);
        RAWDAT.AIM2DES(1) = n->stationTerrain;
        RAWDAT.AIM2DES(2) = n->siteTerrain;
        RAWDAT.AIM2DES(3) = n->wallShielding;
        RAWDAT.AIM2DES(4) = n->flueShielding;
        RAWDAT.GENDES(16) = n->natAirCode;
        RAWDAT.GENDES(58) = n->leakageInputKey;
        RAWDAT.HSEVOL = n->houseVolume;
        RAWDAT.AIR50P = n->airChangeAt50Pa;
        RAWDAT.LEAKAR = n->leakageArea;
        RAWDAT.AIM2R(1) = n->anemometerHeight;
        RAWDAT.AIM2R(2) = n->buildingHeight;
        RAWDAT.AIM2R(4) = n->leakageFractionCeiling;
        RAWDAT.AIM2R(5) = n->leakageFractionWalls;
        RAWDAT.AIM2R(6) = n->leakageFractionFloor;
        RAWDAT.GENDES(103) = flag(n->natAirFlag1);
        RAWDAT.GENDES(127) = flag(n->natAirFlag2);
        RAWDAT.GENDES(151) = n->natAirCode2;
        RAWDAT.GENDAT(126) = n->natAirValue;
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
            n->airTightnessType = CString(std::string(RAWCHR.HSETYP().view()));
            n->stationTerrain = RAWDAT.AIM2DES(1);
            n->siteTerrain = RAWDAT.AIM2DES(2);
            n->wallShielding = RAWDAT.AIM2DES(3);
            n->flueShielding = RAWDAT.AIM2DES(4);
            n->natAirCode = RAWDAT.GENDES(16);
            n->leakageInputKey = RAWDAT.GENDES(58);
            n->houseVolume = RAWDAT.HSEVOL;
            n->airChangeAt50Pa = RAWDAT.AIR50P;
            n->leakageArea = RAWDAT.LEAKAR;
            n->anemometerHeight = RAWDAT.AIM2R(1);
            n->buildingHeight = RAWDAT.AIM2R(2);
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
            n->natAirFlag1 = RAWDAT.GENDES(103) == 1;
            n->natAirFlag2 = RAWDAT.GENDES(127) == 2 ? 0 : 1;
            n->natAirCode2 = RAWDAT.GENDES(151);
            n->natAirValue = RAWDAT.GENDAT(126);
        }
        // A house rebuilt from the core takes the leakage split the core
        // calculates with, whatever its air-tightness entry.
        if (RAWDAT.GENDES(16) == 1 || fullImport == 1) {
            n->leakageFractionCeiling = RAWDAT.AIM2R(4);
            n->leakageFractionWalls = RAWDAT.AIM2R(5);
            n->leakageFractionFloor = RAWDAT.AIM2R(6);
        }
    }
}

// ------------------------------------------------------------ hot water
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
        RAWDAT.SPDWSQ(2) = RAWDAT.SPDWSQ(3) = RAWDAT.SPDWSQ(4) = 0;
        for (int s = 0; s < 2; ++s) {
            RAWCHR.HSEID0(3 + 2 * s) = std::string_view(h->systemText1[s]);
            RAWCHR.HSEID0(4 + 2 * s) = std::string_view(h->systemText2[s]);
            const int t = h->energySource[s];
            std::int16_t& type = RAWDAT.NDHWTYP(3 + s);
            std::int16_t& wood = RAWDAT.GENDES(158 + s);
            if (t < 8) {
                type = i16(t);
                wood = i16(t == 5 ? 3 : 0);
            } else if (t <= 10) {
                type = 5;
                wood = i16(t == 8 ? 1 : t == 9 ? 2 : 4);
            } else {
                // Sources from 11 on are the same sources less 11, for
                // either system (never a kind of wood).
                type = i16(t - 11);
            }
            RAWDAT.NDHWTYP(1 + s) = h->tankType[s];
            RAWDAT.NDHWTYP(5 + s) = h->systemCode3[s];
            RAWDAT.NDHWTYP(7 + s) = h->tankLocation[s];
            RAWDAT.GENDES(56 + s) = h->systemCode4[s];
            RAWDAT.DHWDAT(9 + s) = h->tankVolume[s];
            RAWDAT.DHWDAT(11 + s) = h->energyFactor[s];
            RAWDAT.GENDAT(8 + s) = h->tankInsulationRsi[s];
            RAWDAT.DHWDAT(5 + s) = h->pilotEnergy[s];
            RAWDAT.DHWDAT(7 + s) = h->flueDiameter[s];
            if (s == 0) {
                RAWDAT.CSIA = h->sharedValue;
                if (h->energySource[0] != 7) ++RAWDAT.SPDWSQ(2);
                if (h->energySource[0] == 6) RAWDAT.SPDWSQ(3) = 1;
                RAWDAT.GENDES(113) = flag(h->systemFlag[0]);
                RAWDAT.GENDES(114) = flag(h->systemFlag[1]);
            } else {
                if (h->energySource[1] != 7) ++RAWDAT.SPDWSQ(2);
                if (h->energySource[0] == 6 && h->energySource[1] != 7) RAWDAT.SPDWSQ(4) = 2;
            }
        }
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
        for (int s = 0; s < 2; ++s) {
            h->systemText1[s] = RAWCHR.HSEID0(3 + 2 * s).trimmed();
            h->systemText2[s] = RAWCHR.HSEID0(4 + 2 * s).trimmed();
            int t = RAWDAT.NDHWTYP(3 + s);
            if (t == 5) {
                switch (RAWDAT.GENDES(158 + s)) {
                    case 1: t = 8; break;
                    case 2: t = 9; break;
                    case 3: t = 5; break;
                    case 4: t = 10; break;
                    default: break;
                }
            }
            h->energySource[s] = i16(t);
            h->tankType[s] = RAWDAT.NDHWTYP(1 + s);
            h->systemCode3[s] = RAWDAT.NDHWTYP(5 + s);
            h->tankLocation[s] = RAWDAT.NDHWTYP(7 + s);
            h->systemCode4[s] = RAWDAT.GENDES(56 + s);
            h->tankVolume[s] = RAWDAT.DHWDAT(9 + s);
            h->energyFactor[s] = RAWDAT.DHWDAT(11 + s);
            h->tankInsulationRsi[s] = RAWDAT.GENDAT(8 + s);
            h->pilotEnergy[s] = RAWDAT.DHWDAT(5 + s);
            h->flueDiameter[s] = RAWDAT.DHWDAT(7 + s);
            h->systemFlag[s] = i16(RAWDAT.GENDES(113 + s) == 1 ? 1 : 0);
        }
        h->sharedValue = RAWDAT.CSIA;
    }
}
