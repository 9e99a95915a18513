#include "rt/std_common.h"

#include "model/units.h"

#include "qor/blocks/unit_facts.h"

namespace {

// Factors by quantity, for directions 0-5.  A quantity the core's unit
// table knows takes its factors from there (qor/blocks/unit_facts.h, by the
// core's quantity number), in single precision as the records convert; the
// others, the US gallons, and the factors back to metric of volumes, watts
// and kilowatts (which the records keep to more digits than the core's
// table) are the records' own.
constexpr float I(int core) { return float(qor::unit_facts::to_imperial(core)); }
constexpr float M(int core) { return float(qor::unit_facts::to_metric(core)); }
// The row of a quantity the core's table holds both ways.
#define CORE_ROW(q) {I(q), I(q), M(q), 1.0f, M(q), 1.0f}
constexpr float kFactors[20][6] = {
    CORE_ROW(4),   // RSI, R
    CORE_ROW(5),   // mm, in
    CORE_ROW(18),  // 144.228
    CORE_ROW(1),   // m, ft
    CORE_ROW(2),   // m2, ft2
    {I(3), I(3), 0.028316846f, 1.0f, 0.028316846f, 1.0f},
    CORE_ROW(17),  // cm2, in2
    {I(7), I(7), 0.29307112f, 1.0f, 0.29307112f, 1.0f},
    {I(11), I(11), 0.00029307112f, 1.0f, 0.00029307112f, 1.0f},
    CORE_ROW(13),  // 39.4924
    CORE_ROW(14),  // solar radiation
    {I(9), 0.264172f, M(9), 1.200951f, 3.785412f, 0.8326741f},
    CORE_ROW(12),  // L/s, cfm
    CORE_ROW(16),  // temperature (its factor; the offset is applied apart)
    {0.0034122f, 0.0034122f, 293.06607f, 1.0f, 293.06607f, 1.0f},
    {0.9478314f, 0.9478314f, 1.05504f, 1.0f, 1.05504f, 1.0f},
    {0.5555556f, 0.5555556f, 1.8f, 1.0f, 1.8f, 1.0f},
    {132.3f, 132.3f, 0.0075585786f, 1.0f, 0.0075585786f, 1.0f},
    {13.19815f, 15.85032f, 0.075768195f, 1.20095f, 0.06309021f, 0.8326741f},
    {0.52798307f, 0.52798307f, 1.894f, 1.0f, 1.894f, 1.0f},
};
#undef CORE_ROW

constexpr int kTemperature = 13;

float convert(int q, int d, float v) {
    if (q == kTemperature && d >= 0 && d <= 5) {
        if (d == 0 || d == 1) return qor::unit_facts::fahrenheit(v);
        if (d == 2 || d == 4) return qor::unit_facts::celsius(v);
        return v;
    }
    return v * UnitFactor(q, d);
}

}  // namespace

float UnitFactor(int quantity, int direction) {
    if (quantity < 0 || quantity > 19 || direction < 0 || direction > 5) return 0.0f;
    return kFactors[quantity][direction];
}

float ConvertUnit(std::int16_t quantity, std::int16_t direction, float value) {
    return convert(quantity, direction, value);
}

int ConvertUnitInt(std::int16_t quantity, std::int16_t direction, int value) {
    return static_cast<int>(convert(quantity, direction, static_cast<float>(value)));
}

int GetConversionDirection(int from, int to) {
    using namespace units;
    if (from == to) return kNoDirection;
    if (from == kMetric && to == kImperial) return kToImperial;
    if (from == kMetric && to == kUsCustomary) return kToUs;
    if (from == kImperial && to == kMetric) return kImperialToMetric;
    if (from == kImperial && to == kUsCustomary) return kImperialToUs;
    if (from == kUsCustomary && to == kMetric) return kUsToMetric;
    if (from == kUsCustomary && to == kImperial) return kUsToImperial;
    return kNoDirection;
}
