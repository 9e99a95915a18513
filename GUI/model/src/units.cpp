#include "model/units.h"

#include "qor/blocks/unit_facts.h"

namespace {

// Factors by quantity, for directions 0-5.
constexpr float kFactors[20][6] = {
    {5.678263f, 5.678263f, 0.1761101f, 1.0f, 0.1761101f, 1.0f},
    {0.03937008f, 0.03937008f, 25.4f, 1.0f, 25.4f, 1.0f},
    {144.228f, 144.228f, 0.00693347f, 1.0f, 0.00693347f, 1.0f},
    {3.28084f, 3.28084f, 0.3048f, 1.0f, 0.3048f, 1.0f},
    {10.76391f, 10.76391f, 0.09290304f, 1.0f, 0.09290304f, 1.0f},
    {35.31467f, 35.31467f, 0.028316846f, 1.0f, 0.028316846f, 1.0f},
    {0.155f, 0.155f, 6.4516f, 1.0f, 6.4516f, 1.0f},
    {3.412141f, 3.412141f, 0.29307112f, 1.0f, 0.29307112f, 1.0f},
    {3412.141f, 3412.141f, 0.00029307112f, 1.0f, 0.00029307112f, 1.0f},
    {39.4924f, 39.4924f, 0.0253213f, 1.0f, 0.0253213f, 1.0f},
    {3.66892f, 3.66892f, 0.272557f, 1.0f, 0.272557f, 1.0f},
    {0.2199692f, 0.264172f, 4.54609f, 1.200951f, 3.785412f, 0.8326741f},
    {2.11888f, 2.11888f, 0.471947f, 1.0f, 0.471947f, 1.0f},
    {1.8f, 1.8f, 0.555556f, 1.0f, 0.555556f, 1.0f},
    {0.0034122f, 0.0034122f, 293.06607f, 1.0f, 293.06607f, 1.0f},
    {0.9478314f, 0.9478314f, 1.05504f, 1.0f, 1.05504f, 1.0f},
    {0.5555556f, 0.5555556f, 1.8f, 1.0f, 1.8f, 1.0f},
    {132.3f, 132.3f, 0.0075585786f, 1.0f, 0.0075585786f, 1.0f},
    {13.19815f, 15.85032f, 0.075768195f, 1.20095f, 0.06309021f, 0.8326741f},
    {0.52798307f, 0.52798307f, 1.894f, 1.0f, 1.894f, 1.0f},
};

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
