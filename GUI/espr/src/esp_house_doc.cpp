#include "espr/esp_house_doc.h"

#include "bridge/core_bridge.h"
#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "model/heatcool_data.h"

namespace espr {

EspHouseDocument::EspHouseDocument(CHouseDoc& doc, std::function<CCoreBridge&()> bridge)
    : doc_(doc), bridge_(std::move(bridge)) {}

std::string EspHouseDocument::GetTitle() const { return std::string(doc_.GetTitle()); }

void EspHouseDocument::CommitEdits() { doc_.UpdateAllViews(nullptr, HINT_COMMIT_EDITS); }

int EspHouseDocument::FuelCellSwitch() const {
    const CHeatCoolData* hc = const_cast<CHouseDoc&>(doc_).GetHeatCoolData();
    return hc ? hc->detailedIndex : -1;
}

IHouseDocument& EspHouseDocument::House() { return doc_; }

CCodeEditDataArray* EspHouseDocument::Codes() { return doc_.GetCodeList(); }

bool EspHouseDocument::CalculateHouse() {
    if (!bridge_) return false;
    return bridge_().Calculate(doc_, 0, 0) > 0;
}

bool EspRunSimulation(CHouseDoc& doc, std::function<CCoreBridge&()> bridge) {
    EspHouseDocument d(doc, std::move(bridge));
    return EspRunSimulation(static_cast<IEspHouseDoc&>(d));
}

void EspExportAndView(CHouseDoc& doc, std::function<CCoreBridge&()> bridge) {
    EspHouseDocument d(doc, std::move(bridge));
    EspExportAndView(static_cast<IEspHouseDoc&>(d));
}

bool EspRunSimulationReported(CHouseDoc& doc, std::function<CCoreBridge&()> bridge) {
    const bool ok = EspRunSimulation(doc, std::move(bridge));
    const EspRunRecord& r = LastRunRecord();
    // The calculation command takes no results from the run: a failure the
    // user has not seen yet is shown here, so that no run ends unreported.
    if (!ok && !r.shown && !r.message.empty()) ShowExportMessage(r.message);
    return ok;
}

void install_house_export(std::function<CCoreBridge&()> bridge,
                          const std::function<void(std::function<bool(CHouseDoc&)>)>& installElsewhere) {
    std::function<bool(CHouseDoc&)> run = [bridge](CHouseDoc& doc) { return EspRunSimulationReported(doc, bridge); };
    house_command_steps().espRunSimulation = run;
    // Command 32937 of the house document: export the house and start the
    // results viewer on it.
    house_command_steps().espExportAndView = [bridge](CHouseDoc& doc) { EspExportAndView(doc, bridge); };
    if (installElsewhere) installElsewhere(run);
}

}  // namespace espr
