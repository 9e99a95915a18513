// Shared inside the quick-entry house builder: the table look-ups that the
// library defaults and the builder's systems steps both use, and the
// builder's own routines.
#pragma once
#include <array>
#include <string>

#include "internal.h"

namespace qor::qembuild {

// Default seasonal heating efficiency (%) of fuel f and system type s:
// electricity 100 (COP 2 for the air heat pumps 5 and 6, 3 for the water
// heat pump 7); other fuels from the core's table, indexes outside it
// clamped (and logged).
float default_heating_efficiency(rt::int32 f, rt::int32 s);

// Hot-water system of fuel t and type k: tank volume V (L), tank kind q and
// efficiency e from the core's tables; indexes outside them are clamped
// (and logged).
struct HotWater {
    float volume = 0;
    rt::int32 tank = 7;
    float efficiency = 0;
};
HotWater hot_water(rt::int32 t, rt::int32 k);
// Its efficiency rounded to two decimals.
float rounded_hot_water_efficiency(rt::int32 t, rt::int32 k);

// The builder's working values, kept between the steps of one build.
struct Builder {
    bool not_rating = true, full = false, metric = true;
    int storeys = 1;
    float garage_area = 0;
    bool living_over_garage = false, half_storey = false;
    int corners = 4;
    float q = 0, r = 0, footprint = 0;
    float largest = 0, heated_area = 0, pony_perimeter = 0;
    std::array<float, 4> WFLRR{}, BFLRR{};
    int IEH[5]{};
    float OVERADD[5]{};
    bool basement = false;       // the foundation is a basement (tank location, ducts)
    rt::int32 heating_i5 = 0;    // fan switch of the heating system
    rt::FArray<rt::real4, 256> RQEMREL{};
    // The half storey that did not fit under its roof in the last ceiling
    // build: its ridge and ceiling heights in the house's unit (0 when it fit).
    float low_ridge = 0, low_ceiling = 0;
};
Builder& builder();
void reset_builder();

// "Stem" followed by n in two digits.
std::string numbered_name(std::string_view stem, int n);
int plan_corners(rt::int32 shape);
float plan_factor(int corners);
int side_orientation(int side);
void FOOTPRINT(const float& factor, float& q, float& r, float& area, rt::int32& status);
// Exposed perimeter of a storey X x Y with walls T thick: detached (1) all
// four sides, a row house (4) the two long sides, others three sides.
float storey_perimeter(rt::int32 attachment, float X, float Y, float T);
// Windows of storey k on main wall m from the window fractions and the
// default window size (base: the storey's floor area).
void generated_windows(int k, int m, float base, const rt::int32& mode);
bool build_doors();
void exposed_floor(float area, std::string_view stem);
void air_tightness(const rt::int32& mode);
void house_height();

// The roof: ceilings, cathedral gable or knee walls (wall count may rise),
// the half-storey model; status 0 when a code was refused or the half
// storey does not fit under the roof.
void BUILDC(const rt::int32& metric, const rt::int32& half, rt::int32& walls, float& area, rt::int32& status);
// The foundation; success 0 when none was built.
void BUILDFND(const rt::int32& mode, float q, float r, int corners, float garage_area, int garage,
              float& heated_area, rt::int32& walkout, rt::int32& success);
// Foundation configuration from the insulation answers (mode 1 basement,
// 2 crawl space or slab).
void PICKFND(const rt::int32& mode, rt::int32& configuration, float& overlap);

// The basement's interior and exterior wall, header and slab insulation
// (foundation 1); status 0 when a header code derived from the main wall's
// was refused (the rest is then left as it was).
void SETFNDINS(rt::int32& status);
// Label of foundation 1: item 4 of list 954 followed by " - 1".
std::string foundation_label();
// Exposed walls of a walkout of type 1..4: open length, above-grade,
// below-grade and pony-wall areas.
struct ExposedWalls {
    float open = 0, above = 0, below = 0, pony = 0;
};
ExposedWalls walkout_exposed(int type, bool attached, bool both_sides, float L1, float L2, float L3, float L4,
                             float d1, float d2, float d3, float d4, float d5, float H,
                             const rt::FArray<rt::real4, 5>& areas);
// The walkout foundation; success 0 when none was built.
void WALKFND(const rt::int32& mode, int corners, float& heated_area, rt::int32& walkout, rt::int32& success);

// Systems of a full build (false: weather station not loaded), the
// completion of a build and the closing steps run after every build.
bool build_systems();
void complete(const rt::int32& mode);
void closing();

// One decimal, halves up: 0.1 x whole part of (10 x value + 0.5).
float one_decimal(float v);

}  // namespace qor::qembuild
