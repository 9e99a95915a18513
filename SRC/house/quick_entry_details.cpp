// Quick-entry foundation details: sections whose insulation lies below the
// minimum resistance are reset, and each detailed item's effective
// resistance is derived from its sections.
#include "rt/std_common.h"

#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/services.h"

namespace qor {

namespace {

struct Group {
    int shares;  // first element of the four area shares
    int rsi;     // first element of the four resistances
    int result;  // element receiving the effective resistance
};
// Entry 0 is a placeholder so that items 1 to 3 index directly. Elements 17 to 24 of dd belong to
// no item and pass through unchanged.
constexpr Group kItems[4] = {{0, 0, 0}, {1, 5, 33}, {9, 13, 34}, {25, 29, 35}};

// The value element of each item in QEMREL / QEMRFLG.
constexpr int kValue[4] = {0, 107, 89, 71};

}  // namespace

// Types below 7 examine each item whose flag v1, v2 or v3 is set, other types item 3 alone.
// Results in dd(33) to dd(35) are recomputed even when changed stays 0; the caller stores them
// only when it is 1.
void FOUNDATION_DETAILS(const rt::int32& c, const rt::int32& ft, const rt::int32& met, const rt::int32& v1,
                        const rt::int32& v2, const rt::int32& v3, const rt::int32& showmsg,
                        rt::FArray<rt::real4, 35>& dd, rt::int32& changed) {
    changed = 0;
    auto& T = REPTCHC;
    rt::int32 item = ft;
    GETTGL(545, item, T.DUM64C);
    // The caption ends with a NUL right behind the type name.
    std::string title = "QorCore - " + T.DUM64C.trimmed();
    title.push_back('\0');
    if (title.size() > 128) title.resize(128);
    rt::int32 copy = c;
    GETTGL(54, copy, T.DUM64C);
    const rt::int32 ln = LENSTR(T.DUM64C);
    const std::string copy_name(T.DUM64C.view().substr(0, std::size_t(ln)));

    const rt::real4 r2r = CONDAT.CVRT(2, 4);
    // r2r turns a metric resistance into the other unit: the minimum is written in that other unit
    // and divided for metric data, while the surface values are metric and multiplied otherwise.
    const rt::real4 rmin = met != 0 ? 0.71f / r2r : 0.71f;
    const rt::real4 c1 = met != 0 ? 0.346f : 0.346f * r2r;
    const rt::real4 c3 = met != 0 ? 0.173f : 0.173f * r2r;

    auto check = [&](int which, rt::real4 surface, rt::int32 text) {
        const Group g = kItems[which];
        rt::real4 s = 0;
        for (int k = 1; k <= 4; ++k) {
            const rt::real4 f = dd(g.shares + k - 1);
            rt::real4& r = dd(g.rsi + k - 1);
            // A resistance of exactly 0 is accepted, and a section without a share is left alone.
            if (f > 0 && r > 0 && r < rmin) {
                changed = 1;
                if (showmsg != 0) {
                    T.MSTRING = house::numbered_line(text, {copy_name, k, r, rmin});
                    WINMB2S(title, T.MSTRING.view());
                    WINMSG(T.MSTRING.view());
                    if (which == 3)
                        WINMSG(" Details" + rt::fwrite("(I3,3F10.4)", {k, f, rt::real4(r), surface}));
                }
                // Cleared only after the messages, which show the old value.
                r = 0;
            }
            s += f / (r + surface);
        }
        // Keeps the division finite when all four shares are 0.
        if (s <= 0.1f) s = 0.1f;
        // Shares are percentages, so parallel sections combine as 100 / s. For item 1 in metric
        // data, halves at 2.0 and 0 give s = 50/2.346 + 50/0.346 = 165.8, hence 0.603 - 0.346 =
        // 0.257.
        dd(g.result) = 100.0f / s - surface;
    };

    if (ft < 7) {
        if (v1 != 0) {
            WINMSG("Interior wall details" + rt::fwrite("(F10.4,I3)", {dd(33), int(met)}));
            check(1, c1, 1586);
        }
        if (v2 != 0) check(2, c1, 1587);
        if (v3 != 0) check(3, c3, 1588);
    } else if (v3 != 0) {
        check(3, c3, 1589);
    }
}

// Examines the house's own records first, then the upgrade columns, each loaded afresh into the
// one work array dd.
void FIX_DETAILS_VR() {
    auto& Q = QEM001;
    auto& L = LIBREC1;
    const rt::int32 ft = Q.QEMOPT(7);
    const rt::int32 met = Q.QEMOPT(6) <= 1 ? 1 : 0;
    rt::FArray<rt::real4, 35> dd;
    rt::int32 changed = 0;

    // Writes back what one examination changed.
    auto write_back = [&](auto&& rel, rt::int32 v1, rt::int32 v2, rt::int32 v3, auto&& flag71, auto&& code10) {
        // Must mirror load: elements 1 to 32 are records 198 to 229, and the three results go to
        // 107, 89 and 71.
        for (int j = 1; j <= 32; ++j) rel(197 + j) = dd(j);
        if (v1 != 0) rel(kValue[1]) = dd(33);
        if (v2 != 0) rel(kValue[2]) = dd(34);
        if (v3 != 0) rel(kValue[3]) = dd(35);
        if (flag71() != 0) code10() = "00000";
    };
    auto load = [&](auto&& rel) {
        for (int j = 1; j <= 32; ++j) dd(j) = rel(197 + j);
        dd(33) = rel(107);
        dd(34) = rel(89);
        dd(35) = rel(71);
    };

    // The house's own records.
    rt::int32 l7 = 0;
    const rt::int32 v3 = Q.QEMRFLG(71);
    rt::int32 v1 = 0, v2 = 0;
    if (ft < 7) {
        v1 = Q.QEMRFLG(107);
        v2 = Q.QEMRFLG(89);
    } else if (ft < 10) {
        // For types 7 to 9, flag 107 does not select item 1 for the check but the direct
        // calculation at the end of the column loop.
        l7 = Q.QEMRFLG(107);
    }
    auto own = [&](int k) -> rt::real4& { return Q.QEMREL(k); };
    load(own);
    FOUNDATION_DETAILS(1, ft, met, v1, v2, v3, 1, dd, changed);
    if (changed != 0)
        write_back(own, v1, v2, v3, [&] { return Q.QEMRFLG(71); },
                   [&]() -> rt::FText<10>& { return QEM002.QEMCHR(10); });

    // The upgrade copies.
    const int ncopies = Q.QEMOPT(66) > 0 ? 2 : 1;
    for (int c = 1; c <= ncopies; ++c) {
        const rt::int32 cv3 = L.QEMRFLGA(c, 71);
        const rt::int32 cv1 = ft < 7 ? L.QEMRFLGA(c, 107) : 0;
        const rt::int32 cv2 = ft < 7 ? L.QEMRFLGA(c, 89) : 0;
        auto rel = [&](int k) -> rt::real4& { return L.QEMRELA(c, k); };
        load(rel);
        // Column 1 is examined silently; the call for the own records already shows its messages
        // under copy number 1.
        FOUNDATION_DETAILS(c, ft, met, cv1, cv2, cv3, c == 2 ? 1 : 0, dd, changed);
        if (changed != 0)
            write_back(rel, cv1, cv2, cv3, [&] { return L.QEMRFLGA(c, 71); },
                       [&]() -> rt::FText<10>& { return L.QEMCHRA(c, 10); });
        if (l7 != 0) {
            // Crawl spaces: item 1 straight from its sections.
            rt::real4 s = 0;
            // Shares sit in 198 to 201 and resistances in 202 to 205; no surface value is added.
            // Halves at 2 and 4 give s = 25 + 12.5 = 37.5 and a value of 2.667.
            for (int k = 1; k <= 4; ++k)
                if (L.QEMRELA(c, 197 + k) > 0) s += L.QEMRELA(c, 197 + k) / L.QEMRELA(c, 201 + k);
            if (s <= 0.1f) s = 0.1f;
            const rt::real4 value = 100.0f / s;
            L.QEMRELA(c, 107) = value;
            L.QEMCHRA(c, 4) = "0000000000";
            if (c == 1) {
                Q.QEMREL(107) = value;
                QEM002.QEMCHR(4) = "0000000000";
            }
        }
    }
}

}  // namespace qor
