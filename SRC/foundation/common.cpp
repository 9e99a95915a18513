// Helpers the foundation routines share: diagnostics lines and numbered
// warnings.
#include "rt/std_common.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/services.h"

namespace qor::fnd {

bool diag_on() { return DEVICE.DIAGON() != 0; }

// Each value takes a blank and a field at least 13 wide with five significant digits, so
// successive lines stay in columns.
void diag(const std::string& label, std::initializer_list<double> values) {
    if (!diag_on()) return;
    std::string line = label;
    for (double v : values) {
        char b[32];
        std::snprintf(b, sizeof b, " %13.5G", v);
        line += b;
    }
    WINMSG(line);
}

// GETSTR has to come before reqstr, which is given no message number. A format that fails to write
// is returned unfilled, so the caller still has text to show; several records are joined by
// newlines.
std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    const std::string format = reqstr();
    std::vector<std::string> recs;
    if (rt::format_write(format, std::span<const rt::OutItem>(items.begin(), items.size()), recs) > 0) return format;
    std::string out;
    for (std::size_t k = 0; k < recs.size(); ++k) {
        if (k) out += '\n';
        out += recs[k];
    }
    return out;
}

// The text passes through the shared MSTRING, which keeps the latest warning and overwrites the
// one before.
void warn(const std::string& text) {
    REPTCHC.MSTRING = text;
    const std::string shown = REPTCHC.MSTRING.trimmed();
    WINMSG(shown);
    WINMB(shown);
}

// NaN is tested first because it fails both comparisons and would otherwise be returned as it is.
rt::real4 fraction01(rt::real4 x) {
    if (std::isnan(x) || x >= 1.0f) return 1.0f;
    return x < 0.0f ? 0.0f : x;
}

}  // namespace qor::fnd
