// Joins the bridge's own transfers and its pre-calculation check to the
// hooks of the house transfer.
#include "rt/std_common.h"

#include "bridge/core_bridge.h"

// Fills one BridgeSteps with small functions, one for each stage of the house transfer, and hands
// it over through set_bridge_steps. Nothing is transferred here: a stage runs when its hook is
// called, on the bridge and document passed in that call. The lambdas capture nothing, so they
// hold no reference to anything that could go out of scope.
void install_bridge_transfers() {
    BridgeSteps s;
    // The one hook with a result: the check's return value goes back to the caller unchanged.
    s.checkHouse = [](CCoreBridge& b, IBridgeDocument& d) { return b.CheckHouseBeforeCalculation(d); };
    s.temperatures = [](CCoreBridge& b, IBridgeDocument& d) { b.TransferTemperatures(d); };
    s.baseLoads = [](CCoreBridge& b, IBridgeDocument& d) { b.TransferBaseLoads(d); };
    s.foundations = [](CCoreBridge& b, IBridgeDocument& d) { b.TransferFoundations(d); };
    s.heatingCooling = [](CCoreBridge& b, IBridgeDocument& d) { b.TransferHeatingCooling(d); };
    s.naturalAir = [](CCoreBridge& b, IBridgeDocument& d) { b.TransferNaturalAir(d); };
    s.ventilation = [](CCoreBridge& b, IBridgeDocument& d) { b.TransferVentilation(d); };
    s.hotWater = [](CCoreBridge& b, IBridgeDocument& d) { b.TransferHotWater(d); };
    s.rooms = [](CCoreBridge& b, IBridgeDocument& d) { b.TransferRooms(d); };
    s.generation = [](CCoreBridge& b, IBridgeDocument& d) { b.TransferGeneration(d); };
    // The way back adds an int, passed on as the method's import mode; the base-load and
    // generation methods do their full import when it is 1.
    s.temperaturesBack = [](CCoreBridge& b, IBridgeDocument& d, int f) { b.TransferTemperaturesBack(d, f); };
    s.baseLoadsBack = [](CCoreBridge& b, IBridgeDocument& d, int f) { b.TransferBaseLoadsBack(d, f); };
    s.foundationsBack = [](CCoreBridge& b, IBridgeDocument& d, int f) { b.TransferFoundationsBack(d, f); };
    s.heatingCoolingBack = [](CCoreBridge& b, IBridgeDocument& d, int f) { b.TransferHeatingCoolingBack(d, f); };
    s.ventilationBack = [](CCoreBridge& b, IBridgeDocument& d, int f) { b.TransferVentilationBack(d, f); };
    s.hotWaterBack = [](CCoreBridge& b, IBridgeDocument& d, int f) { b.TransferHotWaterBack(d, f); };
    s.naturalAirBack = [](CCoreBridge& b, IBridgeDocument& d, int f) { b.TransferNaturalAirBack(d, f); };
    s.generationBack = [](CCoreBridge& b, IBridgeDocument& d, int f) { b.TransferGenerationBack(d, f); };
    set_bridge_steps(std::move(s));
}
