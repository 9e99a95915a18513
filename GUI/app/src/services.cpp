/*
 * Converts quantities between three unit systems through a factor table and hands out the
 * AppServices object the program shares. GetConversionDirection turns a pair of systems into a
 * table column, which ConvertUnit and ConvertUnitInt take together with the quantity's row.
 * services() returns the object installed with set_services, or a built-in default while none is
 * installed.
 */
#include "app/services.h"

#include <cmath>

namespace app {
namespace {

AppServices& defaults() {
    static AppServices s;
    return s;
}

AppServices*& in_force() {
    static AppServices* s = nullptr;
    return s;
}

// Factors by quantity and direction (metric->imperial, metric->US,
// imperial->metric, imperial->US, US->metric, US->imperial).  Only liquid
// volume (11) and liquid flow (18) differ between imperial and US gallons.
const float kFactors[20][6] = {
    {5.678263f, 5.678263f, 0.1761101f, 1, 0.1761101f, 1},
    {0.03937008f, 0.03937008f, 25.4f, 1, 25.4f, 1},
    {144.228f, 144.228f, 0.00693347f, 1, 0.00693347f, 1},
    {3.28084f, 3.28084f, 0.3048f, 1, 0.3048f, 1},
    {10.76391f, 10.76391f, 0.09290304f, 1, 0.09290304f, 1},
    {35.31467f, 35.31467f, 0.028316846f, 1, 0.028316846f, 1},
    {0.155f, 0.155f, 6.4516f, 1, 6.4516f, 1},
    {3.412141f, 3.412141f, 0.29307112f, 1, 0.29307112f, 1},
    {3412.141f, 3412.141f, 0.00029307112f, 1, 0.00029307112f, 1},
    {39.4924f, 39.4924f, 0.0253213f, 1, 0.0253213f, 1},
    {3.66892f, 3.66892f, 0.272557f, 1, 0.272557f, 1},
    {0.2199692f, 0.264172f, 4.54609f, 1.200951f, 3.785412f, 0.8326741f},
    {2.11888f, 2.11888f, 0.471947f, 1, 0.471947f, 1},
    {1.8f, 1.8f, 0.555556f, 1, 0.555556f, 1},
    {0.0034122f, 0.0034122f, 293.06607f, 1, 293.06607f, 1},
    {0.9478314f, 0.9478314f, 1.05504f, 1, 1.05504f, 1},
    {0.5555556f, 0.5555556f, 1.8f, 1, 1.8f, 1},
    {132.3f, 132.3f, 0.0075585786f, 1, 0.0075585786f, 1},
    {13.19815f, 15.85032f, 0.075768195f, 1.20095f, 0.06309021f, 0.8326741f},
    {0.52798307f, 0.52798307f, 1.894f, 1, 1.894f, 1},
};

}  // namespace

int GetConversionDirection(int from, int to) {
    // Rows are the source system, columns the target: from 0 to 2 gives 1, the metric->US column.
    // The -1 for equal or unknown systems makes UnitFactor return 1, so the value passes through
    // unchanged.
    static const int dir[3][3] = {{-1, 0, 1}, {2, -1, 3}, {4, 5, -1}};
    if (from < 0 || from > 2 || to < 0 || to > 2) return -1;
    return dir[from][to];
}

double UnitFactor(int q, int d) {
    // Outside the table nothing is converted.
    if (q < 0 || q > 19 || d < 0 || d > 5) return 1.0;
    return kFactors[q][d];
}

float ConvertUnit(int q, int d, float v) {
    // Quantity 13 needs an offset besides its factor: 100 becomes 212, and 32 goes back to 0.
    if (q == 13 && (d == 0 || d == 1)) return v * 1.8f + 32.0f;
    if (q == 13 && (d == 2 || d == 4)) return (v - 32.0f) / 1.8f;
    return static_cast<float>(v * UnitFactor(q, d));
}

int ConvertUnitInt(int q, int d, int v) {
    long double x = v;
    long double r;
    if (q == 13 && (d == 0 || d == 1))
        r = x * 1.8L + 32.0L;
    else if (q == 13 && (d == 2 || d == 4))
        r = (x - 32.0L) / 1.8L;
    else
        r = x * static_cast<long double>(UnitFactor(q, d));
    // Written as a negated less-than so that a NaN also lands here and gives 2147483647. In range,
    // the cast drops the fraction.
    if (!(std::fabs(r) < 2147483647.0L)) return r < 0 ? -2147483647 : 2147483647;
    return static_cast<int>(r);
}

AppServices& services() { return in_force() ? *in_force() : defaults(); }

// Keeps only the pointer, so the object must stay alive while installed. Null brings the default
// back, and the returned pointer lets a caller restore the previous state.
AppServices* set_services(AppServices* s) {
    AppServices* prev = in_force();
    in_force() = s;
    return prev;
}

void reset_services() { defaults().m_bRangeWarning = 0; }

}  // namespace app
