// The ventilation record into the core's ventilation blocks, and back when
// a house is rebuilt from the core.  The core's HRVDAT singles the record
// uses: the mode flag F326SW, the central flows VNTSUP and VNTEXH, the fan
// powers HRVPW1 and HRVPW2, the preheater HRVPRE, the heat-recovery value
// HRVCEF, the test value HVR5, the rate value HVR7 and values 3 and 4
// VNTOEX and HVR15; the air-change rate is RAWDAT VNTACH, the value the
// house data file keeps.
#include "rt/std_common.h"

#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "model/vent_data.h"
#include "qor/blocks/all.h"

using namespace qor;
using bridgeutil::live;

namespace {
// The ventilation mode as the core's mode flag: mode 1 is the core's 1,
// any other 0; back, 1 is mode 1 and any other value mode 4.
struct ModeOneFlag {
    template <class S, class M>
    static void put(S& s, const M& m) { s = static_cast<S>(m == 1 ? 1 : 0); }
    template <class M, class S>
    static void get(M& m, const S& s) { m = static_cast<M>(s == 1 ? 1 : 4); }
};

// The ventilation record's fields in the core, but for the fan power and
// the controls (below in each direction): the ventilator's fan power is
// one slot, a heat-recovery ventilator's first test power or another
// ventilator's own, which comes back as both; a control goes with its
// temperatures when it is on, by the ventilator's kind.
template <class V, class R>
void ventilationFields(V&& v, R& r) {
    using bridgeutil::Text;
    v(r.ventMode, HRVDAT.F326SW, ModeOneFlag{});
    v(r.airChangeRate, RAWDAT.VNTACH);
    v(r.ventKind, RAWDAT.VNTTYP);
    v(r.flowA1, HRVDAT.VNTSUP);
    v(r.flowB1, HRVDAT.VNTEXH);
    v(r.laundryExhaustSetting, RAWDAT.GENDES(27));
    v(r.laundryExhaustFlow, HRVDAT.EXHFLO(1, 1));
    v(r.ventCode2, RAWDAT.GENDES(91), bridgeutil::FromOne{});
    v(r.ventCode3, RAWDAT.GENDES(102));
    v(r.flowA2, RAWDAT.GENDAT(63));
    v(r.flowB2, HRVDAT.VNTOEX);
    v(r.ventValue3, HRVDAT.HVR15);
    v(r.ventText1, RAWCHR.HSEID0(9), Text{});
    v(r.ventText2, RAWCHR.HSEID0(10), Text{});
    v(r.hrvTestTemp1, HRVDAT.HRVTST(1, 1));
    v(r.hrvTestEfficiency1, HRVDAT.HRVTST(2, 1));
    v(r.hrvTestTemp2, HRVDAT.HRVTST(1, 2));
    v(r.hrvTestEfficiency2, HRVDAT.HRVTST(2, 2));
    v(r.hrvTestPower2, HRVDAT.HRVPW2);
    v(r.preheaterCapacity, HRVDAT.HRVPRE);
    v(r.hrvValue5, HRVDAT.HRVCEF);
    v(r.hrvValue6, HRVDAT.HVR5());
    for (int k = 1; k <= 3; ++k) {
        v(r.duct1Codes[k - 1], HRVDAT.INTDD(1, k));
        v(r.duct2Codes[k - 1], HRVDAT.INTDD(2, k));
    }
    v(r.duct1Length, HRVDAT.REALDD(1, 1));
    v(r.duct1Diameter, HRVDAT.REALDD(1, 2));
    v(r.duct1Rsi, HRVDAT.REALDD(1, 3));
    v(r.duct2Length, HRVDAT.REALDD(2, 1));
    v(r.duct2Diameter, HRVDAT.REALDD(2, 2));
    v(r.duct2Rsi, HRVDAT.REALDD(2, 3));
    v(r.roomCount1, RAWDAT.ROOMS(1));
    v(r.roomCount2, RAWDAT.ROOMS(3));
    v(r.roomCount3, RAWDAT.ROOMS(4));
    v(r.roomCount4, RAWDAT.ROOMS(2));
    v(r.roomCount5, RAWDAT.ROOMS(5));
    v(r.roomCount6, RAWDAT.ROOMS(6));
    v(r.ventValue2, HRVDAT.HVR7());
    v(r.ventCode6, RAWDAT.GENDES(98));
    v(r.ventCode5, RAWDAT.GENDES(154));
}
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
        ventilationFields(bridgeutil::ToCore{}, *v);
        // The house data file keeps the ventilator's record (its fan
        // power, and the heat recovery of a heat-recovery ventilator) only
        // with the ventilator's switch on; the calculation's own check sets
        // it by the ventilator's kind.
        RAWCHR.SWCH04() = "Y";
        HRVDAT.HRVPW1 = v->ventKind == 2 ? v->hrvTestPower1 : v->ventValue1;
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
        ventilationFields(bridgeutil::FromCore{}, *v);
        v->ventValue1 = v->hrvTestPower1 = HRVDAT.HRVPW1;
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
