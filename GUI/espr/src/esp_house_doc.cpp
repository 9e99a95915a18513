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

void install_house_export(std::function<CCoreBridge&()> bridge,
                          const std::function<void(std::function<bool(CHouseDoc&)>)>& installElsewhere) {
    std::function<bool(CHouseDoc&)> run = [bridge](CHouseDoc& doc) { return EspRunSimulation(doc, bridge); };
    house_command_steps().espRunSimulation = run;
    if (installElsewhere) installElsewhere(run);
}

}  // namespace espr
