// The unit facts the reports and commands print their figures with: the
// steps between units that are no factor of the unit table CONDAT.CVRT
// (a temperature's offset, the hour in kilowatt-hours, the air changes of a
// flow) and the steps built on that table.  The core's text pages and the
// main program's reports both read them here, so that a figure converted in
// either comes out the same.
//
// Each step is a template on the arithmetic type the caller computes in
// (float or double): the factor is that type's value of the same decimal,
// so a row that multiplied by 3.6f or 3.6 before multiplies by the same.
#pragma once
#include "qor/blocks/condat.h"

namespace qor::unit_facts {

// The unit table: (imperial -> metric, metric -> imperial) of quantities
// 1..18, which CONDAT.CVRT holds in single precision (19..24 zero there).
constexpr double kUnitFactors[18][2] = {
    {0.3048, 3.2808399},            // 1 feet / metres
    {0.09290304, 10.76391},         // 2 square feet / square metres
    {0.02831685, 35.314671},        // 3 cubic feet / cubic metres
    {0.1761101, 5.678263},          // 4 R-value / RSI
    {25.4, 0.03937008},             // 5 inches / millimetres
    {1055.056, 0.000947817},        // 6 million Btu / MJ
    {0.2930711, 3.412141},          // 7 Btu/h / W, thousand Btu / kWh
    {2.831685, 0.35314661},         // 8
    {4.54609, 0.2199692},           // 9 imperial gallons / litres
    {0.9071847, 1.102311},          // 10 tons / tonnes
    {0.00029307109, 3412.1411},     // 11 Btu / kWh
    {0.471947, 2.11888},            // 12 cfm / L/s
    {0.0253213, 39.4924},           // 13 Btu/h / MJ a day (pilot lights)
    {0.272557, 3.66892},            // 14 solar radiation
    {1.60934, 0.621371},            // 15 wind speed
    {0.555556, 1.8},                // 16 temperature difference
    {6.4516, 0.155},                // 17 square inches / square centimetres
    {0.00693347, 144.228},          // 18
};

// The metric-to-imperial and imperial-to-metric factors of quantity q
// (1..18) of the unit table.
constexpr double to_imperial(int q) { return kUnitFactors[q - 1][1]; }
constexpr double to_metric(int q) { return kUnitFactors[q - 1][0]; }

// Megajoules in a kilowatt-hour.
template <class T = float>
constexpr T kMJPerKWh = T(3.6);

// Gigajoules in a kilowatt-hour.
template <class T = float>
constexpr T kGJPerKWh = T(0.0036);

// Megajoules a watt delivers over a day (86400 s).
template <class T = float>
constexpr T kMJPerWattDay = T(0.0864);

// Degrees Fahrenheit of a degree Celsius, and the Fahrenheit of 0 degrees C.
template <class T = float>
constexpr T kFahrenheitPerCelsius = T(1.8);
template <class T = float>
constexpr T kFahrenheitAtZero = T(32.0);

// A flow's air changes an hour per unit of volume: L/s over m3 gives
// 3.6 m3/h per m3; cfm over ft3 gives 60 ft3/h per ft3.
template <class T = float>
constexpr T kMetricAirChangePerFlow = T(3.6);
template <class T = float>
constexpr T kImperialAirChangePerFlow = T(60.0);

// Thousandths: a thousand Btu in a million, millimetres in a metre, grams
// in a kilogram.
template <class T = float>
constexpr T kMilli = T(0.001);
// A thousand: kilograms in a tonne, watts in a kilowatt (divided by).
template <class T = float>
constexpr T kThousand = T(1000.0);
// Inches in a foot.
template <class T = float>
constexpr T kInchesPerFoot = T(12.0);

// Degrees Celsius as Fahrenheit.
template <class T>
constexpr T fahrenheit(T celsius) {
    return celsius * kFahrenheitPerCelsius<T> + kFahrenheitAtZero<T>;
}
// Degrees Fahrenheit as Celsius.
template <class T>
constexpr T celsius(T fahrenheit) {
    return (fahrenheit - kFahrenheitAtZero<T>) / kFahrenheitPerCelsius<T>;
}
// A temperature in degrees Celsius in the report's unit system.
template <class T>
constexpr T report_temperature(T celsius, bool metric) {
    return metric ? celsius : fahrenheit(celsius);
}

// Kilowatt-hours as megajoules, and back.
template <class T>
constexpr T mj_of_kwh(T kwh) {
    return kwh * kMJPerKWh<T>;
}
template <class T>
constexpr T kwh_of_mj(T mj) {
    return mj / kMJPerKWh<T>;
}

// The air changes an hour of one unit of flow per unit of volume.
template <class T = float>
constexpr T air_change_per_flow(bool metric) {
    return metric ? kMetricAirChangePerFlow<T> : kImperialAirChangePerFlow<T>;
}

// Million Btu in a kilowatt-hour (thousand Btu of CVRT's quantity 7).
inline rt::real4 mbtu_per_kwh() { return CONDAT.CVRT(2, 7) * kMilli<rt::real4>; }
// A kilowatt-hour in the report's energy unit: megajoules (metric) or
// million Btu.
inline rt::real4 report_energy_per_kwh(bool metric) { return metric ? kMJPerKWh<rt::real4> : mbtu_per_kwh(); }

}  // namespace qor::unit_facts
