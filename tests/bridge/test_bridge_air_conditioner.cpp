// The heating record's cooling and flues through the core and back: an air
// conditioner beside a heat pump that does not cool, with every cooling
// operation it can have, comes back as the separate unit it is (a heat pump
// that does not cool but has a cooling operation gains none); the extra
// flues by their binding.
#include "test_common.h"

#include "bridge_test.h"
#include "model/heatcool_data.h"

using namespace bridgetest;
using namespace qor;

namespace {

class AirConditionerBesideHeatPumpTest : public BridgeTest {};

void heatPumpThatDoesNotCool(CHeatCoolData& h) {
    h.heatPumpKind = 1, h.heatPumpCooling = 1, h.heatPumpFunction = 2;
    h.heatPumpCapacity = 7.5f, h.heatPumpCapacityInKw = 1, h.heatPumpEfficiency = 2.5f;
}

}  // namespace

// The document's record to the core and back: the air conditioner, its
// type, capacity and cooling operation come back, whatever the operation.
TEST_F(AirConditionerBesideHeatPumpTest, RecordComesBackWithItsAirConditioner) {
    auto* r = doc.add<CHeatCoolData>(kTypeHeatCool, 1);
    for (int operation : {0, 1, 2}) {
        for (int type : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "operation " << operation << ", type " << type);
            qor::reset_all_blocks();
            *r = CHeatCoolData();
            heatPumpThatDoesNotCool(*r);
            r->separateAirConditioner = 1, r->coolingSystemType = static_cast<std::int16_t>(type);
            r->coolingOperation = operation, r->coolingCapacityMode = 0;
            r->coolingCapacity = 5.25f, r->coolingCapacityInKw = 1, r->coolingEfficiency = 14.5f;
            bridge->TransferHeatingCooling(doc);
            EXPECT_EQ(RAWCHR.AIRCON().str(), "Y");
            EXPECT_EQ(COOLCM.ACTYPE, type);
            EXPECT_EQ(COOLCM.CCI1, operation + 1);
            EXPECT_FLOAT_EQ(COOLCM.AIRCAP(), 5250.0f);
            *r = CHeatCoolData();
            bridge->TransferHeatingCoolingBack(doc, 1);
            EXPECT_EQ(r->heatPumpKind, 1);
            EXPECT_EQ(r->heatPumpCooling, 1);
            EXPECT_EQ(r->separateAirConditioner, 1);
            EXPECT_EQ(r->coolingSystemType, type);
            EXPECT_EQ(r->coolingOperation, operation);
            EXPECT_FLOAT_EQ(r->coolingCapacity, 5.25f);
            EXPECT_EQ(r->coolingEfficiency, 14.5f);
        }
    }
}

// A heat pump that does not cool, without an air conditioner, keeps its own
// cooling operation and gains no air conditioner on the way back.
TEST_F(AirConditionerBesideHeatPumpTest, HeatPumpAloneGainsNoAirConditioner) {
    auto* r = doc.add<CHeatCoolData>(kTypeHeatCool, 1);
    for (int operation : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "operation " << operation);
        qor::reset_all_blocks();
        *r = CHeatCoolData();
        heatPumpThatDoesNotCool(*r);
        r->heatPumpCoolingOperation = operation, r->coolingSystemType = 3;
        bridge->TransferHeatingCooling(doc);
        EXPECT_EQ(COOLCM.ACTYPE, 4);
        EXPECT_EQ(RAWCHR.AIRCON().str(), operation > 0 ? "Y" : "N");
        *r = CHeatCoolData();
        bridge->TransferHeatingCoolingBack(doc, 1);
        EXPECT_EQ(r->separateAirConditioner, 0);
        EXPECT_EQ(r->heatPumpCoolingOperation, operation);
    }
}

// The core's house (as a house data file holds it) to the record and back
// to the core: the air conditioner's slots are sent again as they were.
TEST_F(AirConditionerBesideHeatPumpTest, CoreHouseKeepsItsAirConditioner) {
    auto* r = doc.add<CHeatCoolData>(kTypeHeatCool, 1);
    for (int operation : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "core operation " << operation);
        qor::reset_all_blocks();
        *r = CHeatCoolData();
        heatPumpThatDoesNotCool(*r);
        bridge->TransferHeatingCooling(doc);
        // The air conditioner as the quick-entry builder gives it.
        RAWCHR.AIRCON() = "Y";
        COOLCM.ACTYPE = 2, COOLCM.CCI1 = static_cast<std::int16_t>(operation), COOLCM.CCI2 = 1;
        COOLCM.AIRCAP() = 6100.0f, RAWDAT.GENDAT(81) = 13.25f;
        *r = CHeatCoolData();
        bridge->TransferHeatingCoolingBack(doc, 1);
        EXPECT_EQ(r->separateAirConditioner, 1);
        COOLCM.ACTYPE = 4, COOLCM.CCI1 = 0, COOLCM.AIRCAP() = 0, RAWCHR.AIRCON() = "N";
        bridge->TransferHeatingCooling(doc);
        EXPECT_EQ(RAWCHR.AIRCON().str(), "Y");
        EXPECT_EQ(COOLCM.ACTYPE, 2);
        EXPECT_EQ(COOLCM.CCI1, operation);
        EXPECT_FLOAT_EQ(COOLCM.AIRCAP(), 6100.0f);
        EXPECT_EQ(RAWDAT.GENDAT(81), 13.25f);
    }
}

// The extra flues: with them, kinds and diameters go and come back; without
// them a kind of 0 or 1 goes as it is and another as 1, no diameter is
// sent, and a kind above 1 the core holds is a house with extra flues.
TEST_F(AirConditionerBesideHeatPumpTest, ExtraFluesThroughTheCore) {
    auto* r = doc.add<CHeatCoolData>(kTypeHeatCool, 1);
    struct Case {
        int extra, kind1, kind2, coreKind1, coreKind2, backExtra;
    };
    for (const Case& c : {Case{1, 3, 2, 3, 2, 1}, Case{0, 0, 1, 0, 1, 0}, Case{0, 4, 0, 1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "extra " << c.extra << ", kinds " << c.kind1 << " " << c.kind2);
        qor::reset_all_blocks();
        RAWDAT.AIM2R(8) = 0.5f, RAWDAT.GENDAT(23) = 0.25f;
        *r = CHeatCoolData();
        r->systemKind = 2, r->extraFlues = c.extra, r->flue1Kind = c.kind1, r->flue2Kind = c.kind2;
        r->flue1Diameter = 127.5f, r->flue2Diameter = 101.5f;
        bridge->TransferHeatingCooling(doc);
        EXPECT_EQ(RAWDAT.GENDES(8), c.coreKind1);
        EXPECT_EQ(RAWDAT.GENDES(9), c.coreKind2);
        EXPECT_EQ(RAWDAT.AIM2R(8), c.extra ? 127.5f : 0.5f);
        EXPECT_EQ(RAWDAT.GENDAT(23), c.extra ? 101.5f : 0.25f);
        *r = CHeatCoolData();
        bridge->TransferHeatingCoolingBack(doc, 1);
        EXPECT_EQ(r->extraFlues, c.backExtra);
        EXPECT_EQ(r->flue1Kind, c.coreKind1);
        EXPECT_EQ(r->flue2Kind, c.coreKind2);
        EXPECT_EQ(r->flue1Diameter, c.extra ? 127.5f : 0.5f);
    }
}
