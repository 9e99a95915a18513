// Small helpers shared by the bridge's transfers.
#pragma once
#include <string>
#include <string_view>

#include "classlib/cstring.h"
#include "model/house_object.h"
#include "model/house_object_list.h"

// A fixed-width core text as a string (core_bridge.h).
CString StringFromCore(std::string_view field);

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

// A record's fields in the core, described once for both directions: a
// record's binding is one function that hands a visitor each field with
// its core slot and its conversion, `v(record.member, SLOT, Conversion{})`.
// ToCore sets each slot from its field, FromCore each field from its slot,
// so that the transfer to the core and the way back read the same list.
// A direction's own rule is asked of the visitor by name (`v.toCore`).
//
// The conversions: put(slot, field) into the core, get(field, slot) back
// (a conversion may carry what it depends on).
// The value as it is, of the slot's or the field's type.
struct Same {
    template <class S, class M>
    static void put(S& s, const M& m) { s = static_cast<S>(m); }
    template <class M, class S>
    static void get(M& m, const S& s) { m = static_cast<M>(s); }
};
// A yes or no as the core's 1 (yes) or 2 (no); back, 1 is yes and any
// other value no.
struct YesOneNoTwo {
    template <class S, class M>
    static void put(S& s, const M& m) { s = static_cast<S>(m ? 1 : 2); }
    template <class M, class S>
    static void get(M& m, const S& s) { m = static_cast<M>(s == 1 ? 1 : 0); }
};
// As above, but back 2 is no and any other value yes.
struct NoTwoYesElse {
    template <class S, class M>
    static void put(S& s, const M& m) { s = static_cast<S>(m ? 1 : 2); }
    template <class M, class S>
    static void get(M& m, const S& s) { m = static_cast<M>(s == 2 ? 0 : 1); }
};

// A code the core counts from 1 where the record counts from 0.
struct FromOne {
    template <class S, class M>
    static void put(S& s, const M& m) { s = static_cast<S>(m + 1); }
    template <class M, class S>
    static void get(M& m, const S& s) { m = static_cast<M>(s - 1); }
};
// A text as the core's field holds it; back without trailing blanks.
struct Text {
    template <class S, class M>
    static void put(S& s, const M& m) { s = std::string_view(m); }
    template <class M, class S>
    static void get(M& m, const S& s) { m = CString(s.trimmed()); }
};

// A text as the core's field holds it; back as StringFromCore gives it.
struct CoreString {
    template <class S, class M>
    static void put(S& s, const M& m) { s = std::string_view(m); }
    template <class M, class S>
    static void get(M& m, const S& s) { m = StringFromCore(s.view()); }
};

struct ToCore {
    static constexpr bool toCore = true;
    template <class M, class S, class C = Same>
    void operator()(const M& m, S&& s, C c = {}) const { c.put(s, m); }
};
struct FromCore {
    static constexpr bool toCore = false;
    template <class M, class S, class C = Same>
    void operator()(M&& m, S&& s, C c = {}) const { c.get(m, s); }
};
// Each field back to its type's empty value (a record of what the core
// does not hold).
struct ClearField {
    static constexpr bool toCore = false;
    template <class M, class S, class C = Same>
    void operator()(M& m, S&&, C = {}) const { m = M(); }
};

}  // namespace bridgeutil
