// Glass load factor of a window at the cooling design conditions.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "qor/rooms.h"
#include "rooms_internal.h"

namespace qor {

namespace {

// Finds the load per square metre of a window by interpolating a table in design temperature, then
// adjusting the result for the window's own solar gain and resistance. WINDOW_GLF picks the glass
// type from the first code digit, looks up the vertical value and, for tilted glass, the
// horizontal one, and blends the corrected values before scaling for latitude.
constexpr int kRows[4] = {6, 6, 6, 3};                     // design-temperature rows per glass type
constexpr int kGlassType[8] = {1, 2, 4, 4, 2, 3, 3, 3};     // glass type of glazing digit 1..8
constexpr rt::real4 kDesignTemp[6] = {29, 32, 35, 38, 41, 43};
constexpr rt::real4 kShading[4] = {1.0f, 0.88f, 0.58f, 0.8f};
constexpr rt::real4 kU[4] = {5.91f, 3.46f, 2.56f, 2.5f};

// Load factor, W/m2, by glass type, design-temperature row and column
// (orientations 1..5, then the horizontal value); orientations 6, 7, 8 take
// the values of 4, 3, 2.
constexpr rt::real4 kTable[4][6][6] = {
    {{167, 249, 278, 199, 107, 492},
     {173, 255, 284, 205, 114, 492},
     {189, 271, 300, 221, 129, 508},
     {205, 287, 315, 237, 148, 524},
     {211, 290, 322, 243, 151, 527},
     {227, 309, 337, 262, 158, 539}},
    {{145, 218, 243, 173, 95, 432},
     {148, 221, 246, 177, 95, 435},
     {178, 230, 255, 186, 107, 442},
     {167, 240, 265, 196, 117, 451},
     {170, 243, 268, 199, 120, 454},
     {180, 252, 278, 208, 129, 464}},
    {{98, 142, 161, 114, 63, 284},
     {98, 145, 161, 117, 63, 287},
     {107, 155, 170, 123, 73, 293},
     {114, 161, 177, 132, 79, 300},
     {123, 170, 186, 139, 82, 303},
     {123, 170, 186, 139, 88, 309}},
    {{132, 196, 221, 158, 85, 391},
     {132, 199, 221, 158, 85, 394},
     {142, 205, 230, 167, 95, 401},
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0}},
};

// Table value of column c (1..8 orientations, 9 horizontal), row, type.
rt::real4 table(int c, int row, int g) {
    // East and west mirror each other, so orientations 6, 7 and 8 reuse columns 3, 2 and 1; 9
    // selects the horizontal column.
    static constexpr int kColumn[10] = {0, 0, 1, 2, 3, 4, 3, 2, 1, 5};
    return kTable[g - 1][row - 1][kColumn[std::clamp(c, 1, 9)]];
}

rt::real4 lookup(int c, rt::real4 td, int g) {
    // Limits the search to the filled rows, so the zero rows of type 4 are never read.
    const int n = kRows[g - 1];
    if (td <= kDesignTemp[0]) return table(c, 1, g);
    if (td >= kDesignTemp[n - 1]) return table(c, n, g);
    int m = 2;
    while (m < n && kDesignTemp[m - 1] < td) ++m;
    // At 33 degrees m is 3 and f is 1/3, so type 1, orientation 1 gives 173 + 16/3, about 178.
    const rt::real4 f = (td - kDesignTemp[m - 2]) / (kDesignTemp[m - 1] - kDesignTemp[m - 2]);
    return table(c, m - 1, g) + f * (table(c, m, g) - table(c, m - 1, g));
}

}  // namespace

rt::real4 WINDOW_GLF(std::string_view code, const rt::int32& orientation, const rt::real4& tilt, rt::real4& rsi,
                     const rt::real4& shgc) {
    const bool tilted = std::fabs(tilt - 90.0f) > 0.5f;
    int digit = code.empty() ? 0 : code[0] - '0';
    if (digit < 1 || digit > 8) digit = 2;
    const int g = kGlassType[digit - 1];
    const rt::real4 td = PARM.DCDBT;
    // rsi is a reference: the caller's value is raised too, which also protects the division in
    // correct.
    if (rsi < 0.05f) rsi = 0.05f;
    const int c = std::clamp<int>(orientation, 1, 8);
    const rt::real4 fv = lookup(c, td, g);
    const rt::real4 fh = tilted ? lookup(9, td, g) : 0.0f;
    int month = RAWDAT.GENDES(12);
    if (month < 1 || month > 12) month = 7;
    const rt::real4 dt = td - PARM.TMPAMP(month) / 2.0f - 24.0f;
    // Removes the conduction part of the tabulated glass, scales the solar rest, then adds
    // conduction through this window.
    auto correct = [&](rt::real4 f) { return (shgc / 0.87f / kShading[g - 1]) * (f - kU[g - 1] * dt) + dt / rsi; };
    const rt::real4 fv1 = correct(fv);
    rt::real4 glf = fv1;
    // A tilt of 60 degrees lands halfway between the vertical and horizontal values.
    if (tilted) glf = fv1 + std::cos(tilt / CONDAT.RADDEG) * (correct(fh) - fv1);
    // Applies to orientations 1, 2 and 8: latitude 44 gives 1.15, and the limits are reached at 32
    // and 48.
    if (c < 3 || c > 7) glf *= std::clamp(1.0f + (PARM.CTYLAT - 40.0f) * 0.0375f, 0.7f, 1.3f);
    return glf;
}

}  // namespace qor
