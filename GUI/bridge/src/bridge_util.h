// Small helpers shared by the bridge's transfers.
#pragma once
#include <string>
#include <string_view>

#include "classlib/cstring.h"
#include "model/house_object.h"
#include "model/house_object_list.h"

namespace bridgeutil {

// The text with each "%s" replaced, in order, by the next argument; the
// arguments are never read as formats.
inline CString fill(const CString& format, std::initializer_list<std::string_view> args) {
    std::string out;
    auto it = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            if (it != args.end()) out += *it++;
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            out += format[i];
        }
    }
    return CString(out);
}

inline bool live(const CHouseObject* c) { return c && !c->IsDeleted(); }
inline bool isCeiling(int type) { return type == kTypeCeiling || type == kTypeCeilingKind45; }

// The decimal value at the start of a text: leading blanks skipped, an
// optional sign and the leading digits; 0 without digits.  Held within the
// range of an int.
inline int leadingInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    long long v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        if (v < 100000000000LL) v = v * 10 + (s[i] - '0');
        ++i;
    }
    if (neg) v = -v;
    if (v > 2147483647LL) v = 2147483647LL;
    if (v < -2147483647LL) v = -2147483647LL;
    return int(v);
}

inline bool startsWith(const CString& s, char c) { return !s.empty() && s[0] == c; }

}  // namespace bridgeutil
