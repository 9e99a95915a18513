// The values a library record may not hold because a house priced or
// calculated with them would be wrong: one rule for every road into a
// library (its text form, its editors).  Each returns why the record is
// refused, or an empty text when it is not.
#pragma once
#include <string>

class CFuelCostData;
class CWeatherData;
class CCodeLayer;

namespace librules {

// A rate's unit is one its fuel is sold in; its minimum charge and
// quantity and its blocks' limits and prices are not negative.
std::string FuelRateProblem(const CFuelCostData& rate);
// A city's heating degree-days are not negative.
std::string WeatherRecordProblem(CWeatherData& record);
// A layer's thermal resistances are not negative.
std::string CodeLayerProblem(const CCodeLayer& layer);

}  // namespace librules
