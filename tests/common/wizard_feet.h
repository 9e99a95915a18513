// A wizard sample's answers given in feet: the imperial units ("i 4 2")
// and the plan's two lengths ("r 1", "r 2") in feet (the metres / 0.3048),
// every other answer as it stands.  The house built from them is the
// sample's twin in feet.  And the comparison of the twins' records.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

inline std::string wizard_answers_in_feet(const std::string& metric) {
    std::istringstream in(metric);
    std::ostringstream feet;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("i 4 ", 0) == 0) line = "i 4 2";
        if (line.rfind("r 1 ", 0) == 0 || line.rfind("r 2 ", 0) == 0) {
            std::ostringstream v;
            v.precision(9);
            v << line.substr(0, 4) << std::stod(line.substr(4)) / 0.3048;
            line = v.str();
        }
        feet << line << "\n";
    }
    return feet.str();
}

// Two stored records (a twin in feet's and its metric twin's switched):
// the first byte from which `a` and `b` differ by more than rounding: equal
// bytes, or a 4-byte float over the differing byte that agrees within a
// thousandth of its size (or 0.002); -1 when they agree throughout.
inline long first_difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size()) return long(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < a.size();) {
        if (a[i] == b[i]) {
            ++i;
            continue;
        }
        bool close = false;
        for (std::size_t s = i >= 3 ? i - 3 : 0; s <= i && !close; ++s) {
            if (s + 4 > a.size()) break;
            float x = 0, y = 0;
            std::memcpy(&x, &a[s], 4);
            std::memcpy(&y, &b[s], 4);
            if (std::isfinite(x) && std::isfinite(y) &&
                std::fabs(x - y) <= std::max(2e-3f, 1e-3f * std::max(std::fabs(x), std::fabs(y)))) {
                close = true;
                i = s + 4;
            }
        }
        if (!close) return long(i);
    }
    return -1;
}
