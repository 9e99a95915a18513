// The ventilation record into the core's ventilation blocks, and back when
// a house is rebuilt from the core.  The core's HRVDAT singles the record
// uses: the mode flag F326SW, the central flows VNTSUP and VNTEXH, the fan
// powers HRVPW1 and HRVPW2, the preheater HRVPRE, the heat-recovery value
// HRVCEF, the test value HVR5, the rate value HVR7 and values 3 and 4
// VNTOEX and HVR15; the air-change rate is RAWDAT VNTACH, the value the
// house data file keeps.
#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "model/vent_data.h"
#include "qor/blocks/all.h"

using namespace qor;
using bridgeutil::live;

namespace {
std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }
}  // namespace

void CCoreBridge::TransferVentilation(IBridgeDocument& doc) {
    RAWDAT.GENDES(27) = 5;
    bool seen = false;
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* own = list.GetAt(i);
        if (!live(own) || own->m_type != kTypeVentilation) continue;
        const CVentData* v = substitute(doc, own, {10}, {kTypeVentilation})->GetDataAs<CVentData>();
        if (!v) continue;
        seen = true;
        HRVDAT.F326SW = i16(v->IsModeOne() ? 1 : 0);
        RAWDAT.VNTACH = v->airChangeRate;
        RAWDAT.VNTTYP = v->ventKind;
        HRVDAT.VNTSUP = v->flowA1;
        HRVDAT.VNTEXH = v->flowB1;
        RAWDAT.GENDES(27) = v->laundryExhaustSetting;
        HRVDAT.EXHFLO(1, 1) = v->laundryExhaustFlow;
        RAWDAT.GENDES(91) = i16(v->ventCode2 + 1);
        RAWDAT.GENDES(102) = v->ventCode3;
        RAWDAT.GENDAT(63) = v->flowA2;
        HRVDAT.VNTOEX = v->flowB2;
        HRVDAT.HVR15 = v->ventValue3;
        // The house data file keeps the ventilator's record (its fan
        // power, and the heat recovery of a heat-recovery ventilator) only
        // with the ventilator's switch on; the calculation's own check sets
        // it by the ventilator's kind.
        RAWCHR.SWCH04() = "Y";
        RAWCHR.HSEID0(9) = std::string_view(v->ventText1);
        RAWCHR.HSEID0(10) = std::string_view(v->ventText2);
        // The ventilator's fan power: a heat-recovery ventilator's at its
        // first test point.  The heat-recovery values go with every kind
        // (the way back reads them for every kind).
        HRVDAT.HRVPW1 = v->ventKind == 2 ? v->hrvTestPower1 : v->ventValue1;
        HRVDAT.HRVTST(1, 1) = v->hrvTestTemp1;
        HRVDAT.HRVTST(2, 1) = v->hrvTestEfficiency1;
        HRVDAT.HRVTST(1, 2) = v->hrvTestTemp2;
        HRVDAT.HRVTST(2, 2) = v->hrvTestEfficiency2;
        HRVDAT.HRVPW2 = v->hrvTestPower2;
        HRVDAT.HRVPRE = v->preheaterCapacity;
        HRVDAT.HRVCEF = v->hrvValue5;
        HRVDAT.HVR5() = v->hrvValue6;
        for (int k = 1; k <= 3; ++k) {
            HRVDAT.INTDD(1, k) = v->duct1Codes[k - 1];
            HRVDAT.INTDD(2, k) = v->duct2Codes[k - 1];
        }
        HRVDAT.REALDD(1, 1) = v->duct1Length;
        HRVDAT.REALDD(1, 2) = v->duct1Diameter;
        HRVDAT.REALDD(1, 3) = v->duct1Rsi;
        HRVDAT.REALDD(2, 1) = v->duct2Length;
        HRVDAT.REALDD(2, 2) = v->duct2Diameter;
        HRVDAT.REALDD(2, 3) = v->duct2Rsi;
        RAWDAT.ROOMS(1) = v->roomCount1;
        RAWDAT.ROOMS(3) = v->roomCount2;
        RAWDAT.ROOMS(4) = v->roomCount3;
        RAWDAT.ROOMS(2) = v->roomCount4;
        RAWDAT.ROOMS(5) = v->roomCount5;
        RAWDAT.ROOMS(6) = v->roomCount6;
        HRVDAT.HVR7() = v->ventValue2;
        RAWDAT.GENDES(98) = v->ventCode6;
        if (v->controlKind3) {
            RAWDAT.GENDES(42) = 3, RAWDAT.GENDAT(44) = v->controlTemp3a, RAWDAT.GENDAT(45) = v->controlTemp3b;
        } else if (v->controlKind1) {
            RAWDAT.GENDES(42) = 3, RAWDAT.GENDAT(44) = v->controlTemp1a, RAWDAT.GENDAT(45) = v->controlTemp1b;
        } else {
            RAWDAT.GENDES(42) = 1, RAWDAT.GENDAT(44) = 0, RAWDAT.GENDAT(45) = 0;
        }
        // The second control of the ventilator's kind, read back by kind.
        if (v->ventKind == 2 && v->controlKind4)
            RAWDAT.GENDES(43) = 3, RAWDAT.GENDAT(46) = v->controlTemp4a, RAWDAT.GENDAT(47) = v->controlTemp4b;
        else if (v->ventKind == 3 && v->controlKind2)
            RAWDAT.GENDES(43) = 3, RAWDAT.GENDAT(46) = v->controlTemp2a, RAWDAT.GENDAT(47) = v->controlTemp2b;
        if (v->controlKind6 == 1)
            RAWDAT.GENDES(43) = 3, RAWDAT.GENDAT(46) = v->controlTemp6a, RAWDAT.GENDAT(47) = v->controlTemp6b;
        RAWDAT.GENDES(154) = v->ventCode5;
    }
    if (!seen) RAWDAT.VNTTYP = 1;
}

void CCoreBridge::TransferVentilationBack(IBridgeDocument& doc, int fullImport) {
    if (fullImport != 1) return;
    CHouseObjectList& list = doc.GetObjectList();
    const int units = doc.GetUnitSystem();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!c || c->m_type != kTypeVentilation) continue;
        CVentData* v = c->GetDataAs<CVentData>();
        if (!v) continue;
        v->ventMode = i16(HRVDAT.F326SW == 1 ? 1 : 4);
        v->airChangeRate = RAWDAT.VNTACH;
        v->ventKind = RAWDAT.VNTTYP;
        v->flowA1 = HRVDAT.VNTSUP;
        v->flowB1 = HRVDAT.VNTEXH;
        v->laundryExhaustSetting = RAWDAT.GENDES(27);
        v->laundryExhaustFlow = HRVDAT.EXHFLO(1, 1);
        v->ventCode2 = i16(RAWDAT.GENDES(91) - 1);
        v->ventCode3 = RAWDAT.GENDES(102);
        v->flowA2 = RAWDAT.GENDAT(63);
        v->flowB2 = HRVDAT.VNTOEX;
        v->ventValue3 = HRVDAT.HVR15;
        v->ventValue1 = HRVDAT.HRVPW1;
        v->ventText1 = RAWCHR.HSEID0(9).trimmed();
        v->ventText2 = RAWCHR.HSEID0(10).trimmed();
        v->hrvTestTemp1 = HRVDAT.HRVTST(1, 1);
        v->hrvTestEfficiency1 = HRVDAT.HRVTST(2, 1);
        v->hrvTestTemp2 = HRVDAT.HRVTST(1, 2);
        v->hrvTestEfficiency2 = HRVDAT.HRVTST(2, 2);
        v->hrvTestPower1 = HRVDAT.HRVPW1;
        v->hrvTestPower2 = HRVDAT.HRVPW2;
        v->preheaterCapacity = HRVDAT.HRVPRE;
        v->hrvValue5 = HRVDAT.HRVCEF;
        v->hrvValue6 = HRVDAT.HVR5();
        for (int k = 1; k <= 3; ++k) {
            v->duct1Codes[k - 1] = HRVDAT.INTDD(1, k);
            v->duct2Codes[k - 1] = HRVDAT.INTDD(2, k);
        }
        v->duct1Length = HRVDAT.REALDD(1, 1);
        v->duct1Diameter = HRVDAT.REALDD(1, 2);
        v->duct1Rsi = HRVDAT.REALDD(1, 3);
        v->duct2Length = HRVDAT.REALDD(2, 1);
        v->duct2Diameter = HRVDAT.REALDD(2, 2);
        v->duct2Rsi = HRVDAT.REALDD(2, 3);
        v->roomCount1 = RAWDAT.ROOMS(1);
        v->roomCount2 = RAWDAT.ROOMS(3);
        v->roomCount3 = RAWDAT.ROOMS(4);
        v->roomCount4 = RAWDAT.ROOMS(2);
        v->roomCount5 = RAWDAT.ROOMS(5);
        v->roomCount6 = RAWDAT.ROOMS(6);
        v->ventValue2 = HRVDAT.HVR7();
        v->ventCode6 = RAWDAT.GENDES(98);
        v->ventCode5 = RAWDAT.GENDES(154);
        const int imperial = units != 0 ? 1 : 0;
        v->ComputeRequiredFlow(imperial);
        v->CopyRequiredToSupply();
        v->CopyRequiredToExhaust();
        v->EmptyUpdate();
        v->UpdateFlowTotals();
        // A control is read back with its temperatures only when the core
        // has it on (word 3); one that is off keeps the record's own
        // values, as the forward transfer sends none of them.
        auto control = [](int word, float a, float b, std::int32_t& on, float& ta, float& tb) {
            on = word == 3;
            if (on) ta = a, tb = b;
        };
        const std::int16_t kind = RAWDAT.VNTTYP;
        if (kind == 2) {
            control(RAWDAT.GENDES(42), RAWDAT.GENDAT(44), RAWDAT.GENDAT(45), v->controlKind3, v->controlTemp3a,
                    v->controlTemp3b);
            control(RAWDAT.GENDES(43), RAWDAT.GENDAT(46), RAWDAT.GENDAT(47), v->controlKind4, v->controlTemp4a,
                    v->controlTemp4b);
        } else if (kind == 3) {
            control(RAWDAT.GENDES(42), RAWDAT.GENDAT(44), RAWDAT.GENDAT(45), v->controlKind1, v->controlTemp1a,
                    v->controlTemp1b);
            control(RAWDAT.GENDES(43), RAWDAT.GENDAT(46), RAWDAT.GENDAT(47), v->controlKind2, v->controlTemp2a,
                    v->controlTemp2b);
        }
        if (RAWDAT.GENDES(91) == 2)
            control(RAWDAT.GENDES(43), RAWDAT.GENDAT(46), RAWDAT.GENDAT(47), v->controlKind6, v->controlTemp6a,
                    v->controlTemp6b);
    }
}
