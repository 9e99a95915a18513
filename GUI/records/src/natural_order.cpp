/*
 * Orders two texts with digit runs compared by value and letters without regard to case, so "R9"
 * comes before "R20".
 */
#include "rt/std_common.h"

#include "records/natural_order.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace app {

int NaturalOrderKey::Compare(const char* a, const char* b) {
    // A null on either side counts as equal.
    if (!a || !b) return 0;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto run_value = [&](const char*& p) {
        // The run's value, held at the largest int as the platform's
        // conversion does on overflow.
        long long v = 0;
        while (digit(*p)) {
            // Past the limit the value stops growing while the pointer still moves to the run's
            // end. Leading zeros add nothing, so "07" equals "7".
            if (v <= INT_MAX) v = v * 10 + (*p - '0');
            ++p;
        }
        return std::min<long long>(v, INT_MAX);
    };
    while (*a) {
        if (!*b) return 1;
        if (digit(*a)) {
            if (!digit(*b)) return -1;
            long long va = run_value(a), vb = run_value(b);
            if (va != vb) return va < vb ? -1 : 1;
            continue;
        }
        if (digit(*b)) return 1;
        int ca = std::tolower(static_cast<unsigned char>(*a)), cb = std::tolower(static_cast<unsigned char>(*b));
        if (ca != cb) return ca < cb ? -1 : 1;
        ++a, ++b;
    }
    return *b ? -1 : 0;
}

}  // namespace app
