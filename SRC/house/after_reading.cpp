// Repairs and derived values after a house data file was read, the region
// fields of the house identification and the units of the supplementary
// heaters.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/codes.h"
#include "qor/services.h"
#include "records.h"

namespace qor {

namespace {

// Indexed by the old value less one, so 2 gives 3 and 12 gives 15. The results run up to 15, the
// range that kNew274Owner accepts, so the two tables can be applied one after the other.
constexpr rt::int32 kNewOwner[12] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
constexpr rt::int32 kNew274Owner[15] = {1, 1, 2, 8, 7, 3, 6, 6, 6, 6, 6, 6, 6, 6, 9};

// Leaves the source entry as it was, its layer count included; pack_codes clears the entries left
// behind.
void copy_code(int from, int to) {
    auto& U = CODAT1;
    auto& V = CODAT2;
    V.UCODSTR(to) = V.UCODSTR(from);
    U.NUMLAY(to) = U.NUMLAY(from);
    V.USTRCD(to) = V.USTRCD(from);
    for (int j = 1; j <= 10; ++j) {
        for (int k = 1; k <= 8; ++k) U.UCODINT(to, j, k) = U.UCODINT(from, j, k);
        for (int k = 1; k <= 9; ++k) U.UCODREL(to, j, k) = U.UCODREL(from, j, k);
        for (int k = 1; k <= 2; ++k) V.UCODID(to, j, k) = V.UCODID(from, j, k);
    }
}

void copy_lintel(int from, int to) {
    auto& U = CODAT1;
    auto& V = CODAT2;
    V.LCODSTR(to) = V.LCODSTR(from);
    for (int k = 1; k <= 3; ++k) V.LCODID(to, k) = V.LCODID(from, k);
    V.LINTELNAME(to) = V.LINTELNAME(from);
    for (int k = 1; k <= 2; ++k) U.LNTTYP(to, k) = U.LNTTYP(from, k);
    for (int k = 1; k <= 3; ++k) U.LCODREL(to, k) = U.LCODREL(from, k);
}

// Bounds the count before it limits loops and region numbers; at 0 the name search finds nothing.
rt::int32 regions() { return std::clamp<rt::int32>(DIRWTH.NREGON, 0, 64); }

}  // namespace

// Both ends of the range are kept. A stored value that is not a number fails both comparisons and
// so becomes the default too.
rt::real4 wall_absorptance_read(rt::real4 stored) {
    return stored >= 0.001f && stored <= 1.0f ? stored : kNewHouseWallAbsorptance;
}

namespace house {

// Closes the gaps in the user-defined codes and lintels, then stores both counts. With all false,
// a list whose count is zero is not packed but is still cleared in full by the loops at the end.
void pack_codes(bool all) {
    auto& U = CODAT1;
    if (all || U.UCODCNT > 0) {
        // A file may carry 32 user-defined codes, but entry 32 is the
        // scratch slot of the code generators: a 32nd code read into it is
        // refused with its message rather than lost without a word.
        const bool thirty_second = !all && U.UCODCNT >= 32 && U.NUMLAY(32) > 0;
        int n = 0;
        // n counts only used entries and never exceeds l, so a copy goes downwards and overwrites
        // nothing still to be read. With entries 1, 3 and 4 in use, 3 moves to 2, 4 moves to 3 and
        // the count is 3.
        for (int l = 1; l <= 31; ++l)
            if (U.NUMLAY(l) > 0 && ++n != l) copy_code(l, n);
        U.UCODCNT = n;
        if (thirty_second) {
            rt::int32 slot = 0;
            if (next_user_code_slot(CODAT2.USTRCD(32).view(), slot)) copy_code(32, slot), U.UCODCNT = slot;
            U.NUMLAY(32) = 0;
        }
    }
    if (all || U.LNTCNT > 0) {
        int n = 0;
        for (int l = 1; l <= 8; ++l)
            if (U.LNTTYP(l, 1) > 0 && ++n != l) copy_lintel(l, n);
        U.LNTCNT = n;
    }
    RAWDAT.GENDES(46) = rt::int16(std::clamp<rt::int32>(U.UCODCNT, -32768, 32767));
    RAWDAT.GENDES(47) = rt::int16(std::clamp<rt::int32>(U.LNTCNT, -32768, 32767));
    // Copying down leaves the old entries marked as used; here everything past the count is freed.
    // In the example above that is entry 4.
    for (int j = std::max<rt::int32>(U.UCODCNT + 1, 1); j <= 31; ++j) U.NUMLAY(j) = 0;
    for (int j = std::max<rt::int32>(U.LNTCNT + 1, 1); j <= 8; ++j) U.LNTTYP(j, 1) = 0;
}

void value_repairs() {
    auto& G = RAWDAT.GENDES;
    // The limits come first because G(4) is the subscript into C8AR on the line after them.
    if (G(4) <= 1) G(4) = 1;
    if (G(4) > 4) G(4) = 4;
    hdf::CDR(8) = CONDAT.C8AR(G(4));
    if (G(14) < 1) G(14) = 10;
    RAWDAT.RDR8 = wall_absorptance_read(RAWDAT.RDR8);
    if (hdf::CDR(17) < 0.001f || hdf::CDR(17) > 1.0f) hdf::CDR(17) = 1.0f;
    if (G(15) < 1) G(15) = 2;
    if (G(16) < 1) G(16) = 2;
}

void closing_steps(rt::int32& status, rt::FText<256>& weather_dir, const rt::FText<5>& marktxt) {
    auto& R = RAWDAT;
    auto& G = R.GENDES;
    if (status == 0 && R.WTHRF > 0) SETLIBWTH(weather_dir, status);
    CALDAT.CDL1() = (!RAWCHR.BSMINS(3).is_blank() || !RAWCHR.BSMINS(4).is_blank()) ? 1 : 0;
    G(32) = rt::int16(R.NUMOCC(1) + R.NUMOCC(2) + R.NUMOCC(3));
    pack_codes(false);
    FIXSUP();
    G(26) = 0;
    // G(73) marks the fill as done, so values set later are not overwritten when the steps run
    // again on the same data.
    if (G(73) < 73) {
        G(73) = 73;
        for (int j = 1; j <= 64; ++j)
            for (int t = 1; t <= 8; ++t) R.WINDOW(t, 1, j) = 181.1f;
    }
    if (G(85) < 1) {
        G(85) = 1;
        R.GENDAT(67) = R.SPDWEF(4);
    }
    if (DEVICE.RUNMODE() != 2001) return;

    auto& Q = QEM001;
    FIXIDREG(1);
    const rt::int32 plan = Q.QEMOPT(4);
    if (plan >= 2 && plan <= 4 && G(86) < 4 && Q.QEMREL(240) < 0.01f) {
        Q.QEMREL(240) = plan == 4 ? 2 * Q.QEMREL(2) : Q.QEMREL(2);
        // The box's answer goes to a copy: the option itself is kept.
        rt::int32 answer = plan;
        ALERT(36, 10007, answer);
    }
    rt::real4 release = 0;
    if (rt::fread_from(marktxt.view(), "(F5.0)", {release}) == 0 && release < 2.49f) {
        if (Q.QEMOPT(153) < 1)
            Q.QEMOPT(153) = 1;
        else if (Q.QEMOPT(153) > 1)
            Q.QEMOPT(153) += 1;
    }
    if (Q.QEMOPT(154) < 1) Q.QEMOPT(154) = 3;
    // Below 1 or at 2 both tables apply in turn, at 1 only the second, at 3 neither. With option
    // 164 at 0, a value of 2 becomes 3 and then 2. An index outside a table is taken as 1.
    const rt::int32 k = Q.QEMOPT(164);
    if (k < 1 || k == 2) {
        rt::int32 i = Q.QEMOPT(153);
        if (i < 1 || i > 12) i = 1;
        Q.QEMOPT(153) = kNewOwner[i - 1];
    }
    if (k != 3) {
        rt::int32 i = Q.QEMOPT(153);
        if (i < 1 || i > 15) i = 1;
        Q.QEMOPT(153) = kNew274Owner[i - 1];
    }
}

}  // namespace house

// ------------------------------------------------------------ regions
void CHECKRN(std::string_view name, rt::int32& ireg) {
    // Zero stays as the answer when no name matches. The search works on an upper-case copy, so
    // the caller's text is unchanged, and the first match in either name list wins.
    ireg = 0;
    rt::FText<20> copy;
    copy = name;
    UPPER(copy);
    const rt::int32 nreg = regions();
    for (int i = 1; i <= nreg; ++i)
        if (copy == DIRWTHC.REGONS(i) || copy == DIRWTHC.FREGONS(i)) {
            ireg = i;
            return;
        }
}

void FIXIDREG(const rt::int32& imsg) {
    auto& Q = QEM001;
    const rt::int32 r1 = Q.QEMOPT(149);
    const rt::int32 r2 = Q.QEMOPT(150);
    const rt::int32 nreg = regions();
    rt::int32 d = std::min(Q.QEMOPT(1), nreg);
    if (d < 2) d = 1;
    const std::string feeds(DEVICE.IODFLT(6) != 0 ? 3 : 2, '\n');

    // A region number already in range is left alone, with its text. Otherwise the name decides,
    // and d is shared between the two calls: if the first name is found as region 5, an unknown
    // second name also gets 5.
    auto field = [&](rt::int32 r, int element, rt::int32 text, int option) {
        if (r >= 1 && r <= nreg) return;
        const std::string_view name = RAWCHR.HSEID1(element).sub(1, 20);
        rt::int32 k = 0;
        CHECKRN(name, k);
        if (k > 0) {
            d = k;
        } else if (imsg != 0) {
            WINMB(house::numbered_line(text, {"\n", name, "\n\n\n", DIRWTHC.REGONS(d), feeds}));
        }
        // The typed name is replaced only after the search and the message have used it.
        Q.QEMOPT(option) = d;
        RAWCHR.HSEID1(element) = DIRWTHC.REGONS(d);
    };
    field(r1, 2, 2094, 149);
    field(r2, 4, 2095, 150);
}

// ------------------------------------------------- supplementary heaters
void FIXSUP() {
    const rt::int16 u = RAWCHR.CHSW(1) == "M" ? 1 : 2;
    for (int i = 1; i <= 2; ++i) {
        // Field 6 records the unit the value is held in, so a second call in the same unit
        // converts nothing.
        if (RAWDAT.SUPINT(i, 6) == u) continue;
        // The factor depends on the old unit mark, so the mark must be updated after the
        // conversion.
        RAWDAT.SUPREL(i, 2) *= RAWDAT.SUPINT(i, 6) == 1 ? CONDAT.CVRT(2, 11) : CONDAT.CVRT(1, 11);
        RAWDAT.SUPINT(i, 6) = u;
    }
}

}  // namespace qor
