#include "rt/std_common.h"

#include "espr/esp_house_doc.h"

#include <cmath>

#include "bridge/core_bridge.h"
#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "model/heatcool_data.h"
#include "model/units.h"
#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"

namespace espr {

std::optional<float> FoundationShareOfLoss(const std::function<double(int month, int term)>& q) {
    int worst = 0;
    double worstTotal = 0;
    for (int m = 1; m <= 12; ++m) {
        double total = 0;
        for (int t = 1; t <= 27; ++t)
            if (t != 26) total += q(m, t);
        if (std::isfinite(total) && total > worstTotal) worst = m, worstTotal = total;
    }
    if (worst == 0) return std::nullopt;
    double basement = 0;
    for (int t = 10; t <= 17; ++t) basement += q(worst, t);
    const double share = basement / worstTotal;
    if (std::isfinite(share) && share > 0 && share < 1) return static_cast<float>(share);
    return std::nullopt;
}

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
    rsi_.clear();
    foundationRsi_.clear();
    gains_ = {0, 0};
    ventilation_ = {};
    conditions_.reset();
    absorptances_ = {0, 0};
    stationTemperatures_.reset();
    ground_.reset();
    basementShare_.reset();
    if (!bridge_) return false;
    // The house's pre-calculation findings are the calculation command's:
    // this calculation only sizes the system and finds the effective RSIs.
    if (bridge_().Calculate(doc_, 0, 1) <= 0) return false;
    auto finite = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
    // The core leaves its values in the house's units after the calculation
    // ("M", "I" or "U" of its unit switch): a value of quantity q (the
    // records' unit codes) in metric units.
    constexpr int kMetresAndFeet = 3, kFlowLitresPerSecond = 12, kTemperature = 13;
    const char run = qor::RAWCHR.CHSW(1)[0];
    const int direction = run == 'I' ? units::kImperialToMetric : run == 'U' ? units::kUsToMetric : units::kNoDirection;
    auto metric = [direction](int q, float v) {
        return direction == units::kNoDirection ? v : ConvertUnit(static_cast<std::int16_t>(q),
                                                                  static_cast<std::int16_t>(direction), v);
    };
    auto fraction = [](float v) { return std::isfinite(v) && v > 0 && v <= 1 ? v : 0.0f; };
    absorptances_ = {fraction(qor::RAWDAT.RDR8), fraction(qor::RAWDAT.ATTREL(7))};
    {
        // The station's weather stays in the house's units after the
        // calculation unless the weather switch says it is metric.
        const bool imperial = qor::DEVICE.LSWTCH(4) == 0;
        std::array<double, 12> t{};
        bool good = qor::PARM.DEGDAY >= 0.1f;
        for (int m = 1; m <= 12 && good; ++m) {
            const double v = qor::PARM.TEMP(m);
            t[static_cast<std::size_t>(m - 1)] = imperial ? qor::unit_facts::celsius(v) : v;
            good = std::isfinite(v);
        }
        if (good) stationTemperatures_ = t;
        // The ground the foundations lose heat to: the station's deep ground
        // temperature (in the weather's units), the annual wave the
        // calculation derived from the station's weather, the conductivity
        // of the house's soil class (1 to 3, as the calculation's foundation
        // pass takes it, 2 when out of range) and the water table of its
        // depth class.
        static constexpr float kSoilConductivity[3] = {0.85f, 1.275f, 1.9f};
        const int soil = qor::RAWDAT.GENDES(5) >= 1 && qor::RAWDAT.GENDES(5) <= 3 ? qor::RAWDAT.GENDES(5) : 2;
        const double dgt = imperial ? qor::unit_facts::celsius(double(qor::PARM.DGT)) : qor::PARM.DGT;
        // The water table's depth is in the house's units after the
        // calculation, as its other lengths are.
        const EspHouseGround g{static_cast<float>(dgt), qor::RAWDAT.GENDAT(16), qor::RAWDAT.GENDAT(65),
                               kSoilConductivity[soil - 1], metric(kMetresAndFeet, qor::RAWDAT.GENDAT(66))};
        if (qor::PARM.DEGDAY >= 0.1f && std::isfinite(g.mean) && std::isfinite(g.amplitude) && g.amplitude >= 0 &&
            std::isfinite(g.phaseLag) && g.waterTable > 0 && std::isfinite(g.waterTable))
            ground_ = g;
    }
    basementShare_ = FoundationShareOfLoss([](int m, int t) { return static_cast<double>(qor::CALDAT.Q(m, t)); });
    // The run's flows are in the house's units: cubic feet a minute in an
    // imperial house.
    auto flow = [&](float v) { return finite(metric(kFlowLitresPerSecond, v)); };
    // Types above 3 are fans without heat recovery too.
    const int centralType = qor::RAWDAT.VNTTYP > 3 ? 3 : qor::RAWDAT.VNTTYP;
    ventilation_ = {centralType, flow(qor::HRVDAT.VNTSUP), flow(qor::HRVDAT.VNTEXH), finite(qor::HRVDAT.HRVPW1)};
    {
        // The operating conditions of the run whose figures the program
        // reports: the general mode (1) runs the house's own, every other
        // mode the standard ones written over them.  The rating's reruns
        // (modes 2, 3, 5 and 7) count no other fans and put the house's
        // back afterwards: the run had none.
        const int mode = qor::RAWDAT.GENDES(87);
        auto celsius = [&](float t) { return metric(kTemperature, t); };
        EspRunConditions c;
        c.standard = mode != 1;
        c.mainSetPoint = celsius(qor::RAWDAT.TMAIN);
        c.basementSetPoint = celsius(qor::RAWDAT.TBSMNT);
        c.crawlSetPoint = celsius(qor::RAWDAT.TCRAWL);
        const bool reruns = mode == 2 || mode == 3 || mode == 5 || mode == 7;
        if (!reruns && qor::RAWDAT.GENDES(91) == 2) {
            c.otherSupply = flow(qor::RAWDAT.GENDAT(63));
            c.otherExhaust = flow(qor::HRVDAT.VNTOEX);
            c.otherPower = finite(qor::HRVDAT.HVR15);
            c.otherFans = c.otherSupply > 0 || c.otherExhaust > 0;
        }
        auto plausible = [](float t) { return std::isfinite(t) && t > 0 && t < 40; };
        if (plausible(c.mainSetPoint) && plausible(c.basementSetPoint)) {
            if (!plausible(c.crawlSetPoint)) c.crawlSetPoint = 0;
            conditions_ = c;
        }
    }
    {
        const auto& H = qor::HRVDAT;
        // The test temperatures are in the house's units, the efficiencies
        // in per cent and the powers in W in every unit system.
        const std::array<float, 3> high = {metric(kTemperature, H.HRVTST(1, 1)), H.HRVTST(2, 1), H.HRVPW1};
        const std::array<float, 3> low = {metric(kTemperature, H.HRVTST(1, 2)), H.HRVTST(2, 2), H.HRVPW2};
        auto usable = [](const std::array<float, 3>& t) {
            return std::isfinite(t[0]) && std::isfinite(t[1]) && t[1] > 0 && t[1] <= 100 && std::isfinite(t[2]) &&
                   t[2] >= 0;
        };
        if (ventilation_.type == 2 && usable(high) && usable(low)) {
            ventilation_.tested = true;
            ventilation_.high = high;
            ventilation_.low = low;
        }
    }
    // The house's internal gains less its primary hot-water tank's losses
    // to the zones: the simulator's hot-water model, which runs that tank,
    // gives the tank's zone its losses itself.
    for (int k = 0; k < 2; ++k) {
        double sum = 0;
        for (int m = 1; m <= 12; ++m) {
            double gain = qor::CALDAT.HGRINT(k + 1, m);
            const double days = qor::CONDAT.D(m);
            if (qor::RAWDAT.NDHWTYP(7) == k + 1 && days > 0) gain -= qor::RAWDAT.DHWMDAT(6, m) / days;
            sum += gain;
        }
        const double mean = sum / 12;
        gains_[static_cast<std::size_t>(k)] = std::isfinite(mean) && mean > 0 ? static_cast<float>(mean) : 0.0f;
    }
    // The core's element slots, filled in the order of the house's
    // components: ceilings, walls with the floor headers that are not on a
    // foundation, exposed floors and doors each count on their own.
    const CHouseObjectList& list = doc_.GetObjectList();
    int ceilings = 0, walls = 0, floors = 0, doors = 0, foundations = 0, foundationHeaders = 0;
    constexpr int kSlots = 64;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (!c || c->IsDeleted()) continue;
        auto take = [&](int kind, int& n) {
            if (n >= kSlots) return;
            ++n;
            const float r = qor::CALDAT.ELRVAL(kind, n);
            if (std::isfinite(r) && r > 0) rsi_[c->m_id] = r;
        };
        switch (c->m_type) {
            case kTypeCeiling:
            case kTypeCeilingKind45: take(1, ceilings); break;
            case kTypeWall: take(2, walls); break;
            case kTypeFloorHeader: {
                // A header on a wall, a room or the house takes the next
                // wall slot; one on a foundation the next foundation
                // header slot; one whose parent is gone none.
                const CHouseObject* parent = list.FindById(c->m_linkId);
                const int parentType = parent ? parent->m_type : (c->m_linkId == 0 ? kTypeHouse : -1);
                if (parentType == kTypeWall || parentType == kTypeRoom || parentType == kTypeHouse)
                    take(2, walls);
                else if (parentType == kTypeFoundation)
                    take(14, foundationHeaders);
                break;
            }
            case kTypeFoundation:
                if (foundations < 4) {
                    ++foundations;
                    const auto& F = qor::BSMT96.RFNDATN;
                    // A crawl space's walls lose through the effective RSI of
                    // their element slot.
                    const int type = qor::BSMT96.IFNDATN(foundations, 1);
                    const int slot = qor::BSMT96.IFNDATN(foundations, 10);
                    float crawl = 0;
                    if (type >= 4 && type <= 6 && slot >= 1 && slot <= kSlots) crawl = qor::CALDAT.ELRVAL(5, slot);
                    foundationRsi_[c->m_id] = {F(foundations, 15), F(foundations, 19), F(foundations, 14),
                                               F(foundations, 16), std::isfinite(crawl) && crawl > 0 ? crawl : 0.0f};
                }
                break;
            case kTypeExposedFloor: take(4, floors); break;
            case kTypeDoor: take(3, doors); break;
            default: break;
        }
    }
    return true;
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
