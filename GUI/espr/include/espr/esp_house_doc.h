// The exporter over a house document of the program: the document as the
// export reads it, and the document's two operations and the calculation
// command joined to the export.
#pragma once
#include <functional>
#include <optional>

#include "espr/esp_export.h"

class CHouseDoc;
class CCoreBridge;

namespace espr {

// The basement's part of the house's heat loss in the month of the largest
// loss, from the calculation's loss terms `q(month, term)` (months 1 to 12,
// terms 1 to 27): its envelope's terms 10 to 17 of the house's terms 1 to
// 25 and 27 (term 26 is the part of the basement's loss the main floor's
// balance takes over, counted in 10 to 17 already); none when no month
// loses heat or the share is not strictly between 0 and 1.
std::optional<float> FoundationShareOfLoss(const std::function<double(int month, int term)>& q);

class EspHouseDocument : public IEspHouseDoc, public IEspHouseModel {
public:
    // `bridge` runs the core calculation of the house; none: no calculation.
    explicit EspHouseDocument(CHouseDoc& doc, std::function<CCoreBridge&()> bridge = {});
    std::string GetTitle() const override;
    void CommitEdits() override;
    int FuelCellSwitch() const override;
    IEspHouseModel* Model() override { return this; }
    IHouseDocument& House() override;
    CCodeEditDataArray* Codes() override;
    bool CalculateHouse() override;
    std::map<int, float> EffectiveRsi() const override { return rsi_; }
    std::map<int, std::array<float, 5>> FoundationRsi() const override { return foundationRsi_; }
    std::array<float, 2> InternalGains() const override { return gains_; }
    EspRunVentilation RunVentilation() const override { return ventilation_; }
    std::optional<EspRunConditions> RunConditions() const override { return conditions_; }
    std::array<float, 2> SolarAbsorptances() const override { return absorptances_; }
    std::optional<std::array<double, 12>> StationTemperatures() const override { return stationTemperatures_; }
    std::optional<EspHouseGround> Ground() const override { return ground_; }
    std::optional<float> BasementLoadShare() const override { return basementShare_; }

private:
    std::map<int, float> rsi_;
    std::map<int, std::array<float, 5>> foundationRsi_;
    std::array<float, 2> gains_{};
    EspRunVentilation ventilation_{};
    std::optional<EspRunConditions> conditions_;
    std::array<float, 2> absorptances_{};
    std::optional<std::array<double, 12>> stationTemperatures_;
    std::optional<EspHouseGround> ground_;
    std::optional<float> basementShare_;
    CHouseDoc& doc_;
    std::function<CCoreBridge&()> bridge_;
};

// The house document's operations on a document of the program.
bool EspRunSimulation(CHouseDoc& doc, std::function<CCoreBridge&()> bridge);
void EspExportAndView(CHouseDoc& doc, std::function<CCoreBridge&()> bridge);
// EspRunSimulation for the calculation command, which takes no result: a
// failure the user has not been shown (LastRunRecord) is shown.
bool EspRunSimulationReported(CHouseDoc& doc, std::function<CCoreBridge&()> bridge);

// Joins the export to the house document's calculation command and the
// house window's full-house and fuel-cell reports (the detailed simulation
// in place of the core's when the marker file is there), with the program's
// bridge for the calculated capacities.
// `installElsewhere` hands the same operation to the house window's steps.
void install_house_export(std::function<CCoreBridge&()> bridge,
                          const std::function<void(std::function<bool(CHouseDoc&)>)>& installElsewhere = {});

}  // namespace espr
