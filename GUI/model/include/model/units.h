// Unit conversion of the main program's records.  A house holds all its
// values in one unit system (0 metric, 1 imperial, 2 US customary); records
// convert each field with a quantity code and a direction code.
//
// Direction codes: 0 metric to imperial, 1 metric to US customary,
// 2 imperial to metric, 3 imperial to US customary, 4 US customary to
// metric, 5 US customary to imperial.
// Quantity codes: 0 insulation value (RSI, R), 1 millimetres and inches,
// 2 (factor 144.228), 3 metres and feet, 4 square metres and square feet,
// 5 cubic metres and cubic feet, 6 square centimetres and square inches,
// 7 watts and Btu/h, 8 kilowatts and Btu/h, 9 megajoules per day and Btu/h,
// 10 (factor 3.66892), 11 litres and gallons (imperial or US),
// 12 litres per second and cubic feet per minute, 13 temperature (C and F),
// 14 kilowatt-hours and millions of Btu, 15 kilojoules and Btu,
// 16 per-degree quantities, 17 (factor 132.3), 18 litres per second and
// gallons per minute (imperial or US), 19 (factor 0.52798307).
#pragma once
#include <cstdint>

namespace units {
inline constexpr int kMetric = 0, kImperial = 1, kUsCustomary = 2;
inline constexpr int kToImperial = 0, kToUs = 1, kImperialToMetric = 2, kImperialToUs = 3, kUsToMetric = 4,
                     kUsToImperial = 5;
inline constexpr int kNoDirection = 255;
}  // namespace units

// Factor of a quantity (0-19) and direction (0-5), in single precision; 0
// outside those ranges.
float UnitFactor(int quantity, int direction);
// value x factor; temperature (13): directions 0 and 1 give value x 1.8 + 32,
// 2 and 4 (value - 32) / 1.8, 3 and 5 the value unchanged.
float ConvertUnit(std::int16_t quantity, std::int16_t direction, float value);
// The same for an integer; the result is truncated toward zero.
int ConvertUnitInt(std::int16_t quantity, std::int16_t direction, int value);
// Direction code from one unit system to another; 255 when they are equal
// or not valid.
int GetConversionDirection(int from, int to);
