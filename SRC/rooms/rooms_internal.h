// Helpers shared by the room-by-room routines.
#pragma once
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <string>

#include "qor/blocks/all.h"
#include "qor/services.h"
#include "rt/fmtio.h"

namespace qor::rooms {

inline bool diag() { return DEVICE.DIAGON() == 1; }

// One diagnostics line: a label followed by values in free format.
template <class... V>
std::string line(const char* label, V... v) {
    std::string s = label;
    char b[32];
    auto add = [&](auto x) {
        if constexpr (std::is_integral_v<decltype(x)>)
            std::snprintf(b, sizeof b, " %d", int(x));
        else
            std::snprintf(b, sizeof b, " %.4g", double(x));
        s += b;
    };
    (add(v), ...);
    return s;
}

template <class... V>
void diagline(const char* label, V... v) {
    if (diag()) WINMSG(line(label, v...));
}

// True when the location code names a ceiling (the first of the location
// letters) or a letter outside them: a window there takes the roof slope.
inline bool ceiling_or_unknown_host(std::string_view code) {
    const char c = code.empty() ? ' ' : code[0];
    const auto at = CTLCHR.LOCLET.view().find(c);
    return at == 0 || at == std::string_view::npos;
}

// Tilt in degrees for the glass load factor: values up to 180 as they
// stand; codes 181 vertical, 182 horizontal, any other code the slope of the
// roof of the ceiling named in the location code.
rt::real4 glf_tilt(rt::real4 tilt, std::string_view location, const rt::FArray<rt::real4, 128>& slopes);

// A numbered text used as the format of its items.
std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items);

}  // namespace qor::rooms
