// The records of a version-8 house data file, described once for both
// directions: the readers take them from a file, and the tests write files
// of this layout with the very same description.  The layout is that of the
// current file in older widths: house texts of 20 characters, codes of 10,
// 6 and 3 characters, 64 general descriptors and values in the general
// record, and NUMCMPF component slots per kind (64, 32 or 10).
//
// Every count read is checked against its array before it is used: a count
// out of range ends the transfer with HDF_BAD_COUNT and its location code.
#pragma once
#include <vector>

#include "qor/blocks.h"
#include "qor/house.h"
#include "qor/legacy.h"
#include "records.h"

namespace qor::v8 {

using hdf::Items;

struct Ctx {
    rt::int32 errloc = 1;
    rt::FText<5> marktxt{};
    rt::int16 marknum = 0;
    rt::int32 version = 0;  // marker number of A15, then of the checkpoint
    int numcmpf = 64;
    bool flag13 = false;
    bool quick = false;  // the quick-entry edition's reader (INVR8)
    int unit = 0;
    bool marker_exit = false;
    rt::FText<256> wthfiln{};  // weather directory the house was made with (C2)
    rt::int32 checkpoint = 0;  // writer: marker number of the checkpoint (0: as A15)
};

// A text that the older layout holds in fewer characters: read into the
// first n characters of the member, the rest blank.
template <class D, std::size_t W>
void older(Items& it, rt::FText<W>& text, std::size_t n) {
    if constexpr (D::reading) text.blank();
    it.first(text, n);
}

// A1: the general record, 1667 bytes.
template <class D>
int general_record(D& d, Ctx& c) {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    auto& K = CALDAT;
    auto& H = HRVDAT;
    Items it;
    c.errloc = 1;
    for (int i = 1; i <= 16; ++i) it(X.HSEID0(i));
    for (int i = 1; i <= 4; ++i) older<D>(it, X.HSEID1(i), 20);
    for (int i = 1; i <= 4; ++i) it(X.HSEID2(i));
    for (int i = 1; i <= 64; ++i) it(R.GENDES(i));
    it(X.RCT1)(X.CTYNAM)(X.BSMINS)(X.CSBSMT);
    for (int k : {2, 3, 4, 5, 1, 7, 8, 9, 10, 6}) it(X.CHSW(k));
    it(R.NUMOCC)(R.OCCFRC)(FUELC01.NUMDEV)(FUELC01.FRSet)(FUELC01.FCCalc)(FUELC01.FCDONE);
    it(K.NUMUSRWCD)(R.NTRIES)(R.BSMTYP)(R.WTHRF)(R.WTHREG)(R.RPTKND);
    it(R.TMAIN)(R.TBSMNT)(R.TCRAWL)(R.RDR4)(R.HSEVOL)(R.VNTFLO)(R.VNTACH)(R.RDR8)(R.BASTOT);
    it(R.EXTELC)(R.HOTWAT)(R.SHCAP)(R.ROOMS)(R.RDR12)(R.AIR50P)(R.LEAKAR)(R.SPDWEF);
    it(R.RDI2)(R.VNTTYP)(R.CSIA)(K.QCOMP(27))(K.HtdBsm)(HEATPM.HPMODEL);
    for (int k = 1; k <= 7; ++k) it(hdf::CDR(k));
    for (int k = 9; k <= 13; ++k) it(hdf::CDR(k));
    it(H.HVR5())(H.HVR7())(H.HVR8)(H.HVR9)(H.HVR10)(H.HVR11);
    for (int k = 14; k <= 16; ++k) it(hdf::CDR(k));
    for (int k : {6, 1, 2, 3, 4, 5, 8}) it(hdf::SMR(k));
    it(H.HVR3())(H.HVR4());
    for (int k : {10, 9, 11, 7}) it(hdf::SMR(k));
    it(SUMMR1.FULCON)(SUMMR1.FULSUM)(SUMMR1.FANSUM)(COOLCM.CCR6)(R.SPDWSQ)(hdf::CDR(17))(R.SplitGn);
    for (int i = 1; i <= 64; ++i) it(R.GENDAT(i));
    return d.transfer(it);
}

// A count out of its array: the transfer ends at location loc.
inline int bad_count(Ctx& c, rt::int32 loc) {
    c.errloc = loc;
    return HDF_BAD_COUNT;
}

// Reader-side steps that read nothing or read through another routine: the
// user weather record and the station default (defined with the readers).
int user_weather(Ctx& c);
void station_default();

// A2 to B16: everything after the general record up to the assembly
// results, in file order.  The location code in force when a transfer
// fails is left in c.errloc.
template <class D>
int records(D& d, Ctx& c) {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    auto& K = CALDAT;
    Items it;
    int st = 0;
    c.flag13 = R.GENDES(13) > 0;
    const int nc = c.numcmpf;

    // A2: fuel identifiers.
    c.errloc = 101;
    if (R.GENDES(21) < 0 || R.GENDES(21) > 12) return bad_count(c, 101);
    if (R.GENDES(21) > 0) {
        for (int j = 1; j <= R.GENDES(21); ++j)
            for (int i = 1; i <= 5; ++i) it(X.FUELID(i, j));
        if (hdf::move(d, it, st)) return st;
    }

    // Every component count before a record uses it.
    for (int t = 1; t <= 26; ++t)
        if (R.NTRIES(t) < 0 || R.NTRIES(t) > 64) return bad_count(c, 102);
    auto n = [&](int t) { return int(R.NTRIES(t)); };
    // The older layout holds NUMCMPF slots per kind: a count beyond them
    // has no place in the records that follow.
    for (int t = 1; t <= 26; ++t)
        if (n(t) > nc) return bad_count(c, 102);

    // A3: type-3 locations, while the types present are listed.
    c.errloc = 102;
    std::vector<int> iptr;
    for (int t = 1; t <= 25; ++t) {
        if (n(t) <= 0) continue;
        iptr.push_back(t);
        if (t == 3) {
            for (int i = 1; i <= n(3); ++i) it(X.CMPLOC(9, i));
            if (hdf::move(d, it, st)) return st;
        }
    }

    // A4: component summaries.
    c.errloc = 2;
    if (!iptr.empty()) {
        for (int t : iptr) {
            it(K.AREA(t))(K.ARNET(t))(K.RVALUE(t))(K.QCOMP(t));
            for (int j = 1; j <= n(t); ++j) it(K.ELAREA(t, j))(K.ELRVAL(t, j));
        }
        if (hdf::move(d, it, st)) return st;
    }

    // A5, A6: codes and section values of types 1 to 17.
    for (int t = 1; t <= 17; ++t) {
        if (n(t) <= 0) continue;
        for (int i = 1; i <= n(t); ++i) {
            older<D>(it, X.WCFCOD(t, i), 10);
            for (int k = 1; k <= 3; ++k) it(R.WCFINT(t, k, i));
            for (int k = 1; k <= 2; ++k) it(R.WCFREL(t, k, i));
        }
        if (hdf::move(d, it, st)) return st;
        const int s = CONDAT.LOCSEC(t);
        if (s > 11) return bad_count(c, 2);
        if (s > 0) {
            for (int i = 1; i <= n(t); ++i)
                for (int k = 1; k <= 3; ++k) it(R.SECTAD(s, k, i));
            if (hdf::move(d, it, st)) return st;
        }
    }

    // A7: attic values and the two sets of roof values, NUMCMPF each; the
    // second set belongs in slots 65 and up.
    if (n(1) > 0) {
        it(R.ATTREL)(R.ATTINT);
        for (int k = 1; k <= nc; ++k) it(R.ROOFSL(k));
        for (int k = 1; k <= nc; ++k) it(R.ROOFSL(64 + k));
        if (hdf::move(d, it, st)) return st;
        if constexpr (D::reading) {
            if (nc < 64)
                for (int k = 1; k <= nc; ++k) R.ROOFSL(nc + k) = 0;
        }
    }

    // A8: lintel codes of main walls and doors, 3 characters, NUMCMPF slots.
    if (n(2) + n(10) > 0) {
        for (int j = 1; j <= nc; ++j)
            for (int k = 1; k <= 2; ++k) older<D>(it, X.LTLCOD(k, j), 3);
        if (hdf::move(d, it, st)) return st;
    }

    // A9: type 26, kept in code slot 18 and section slot 11.
    if (n(26) > 0) {
        it(K.AREA(26))(K.ARNET(26))(K.RVALUE(26))(K.QCOMP(26));
        for (int i = 1; i <= n(26); ++i) {
            it(K.ELAREA(26, i))(K.ELRVAL(26, i));
            older<D>(it, X.WCFCOD(18, i), 10);
            for (int j = 1; j <= 3; ++j) it(R.WCFINT(18, j, i))(R.SECTAD(11, j, i));
            for (int k = 1; k <= 2; ++k) it(R.WCFREL(18, k, i));
        }
        if (hdf::move(d, it, st)) return st;
    }

    // A10: windows by orientation group.
    c.errloc = 3;
    {
        bool any = false;
        for (int o = 1; o <= 8; ++o) {
            const int nw = n(17 + o);
            if (nw <= 0) continue;
            any = true;
            it(K.SHUTR(o));
            for (int j = 1; j <= nw; ++j) {
                for (int k = 1; k <= 8; ++k) it(R.WINDOW(o, k, j));
                it(X.CMPLOC(o, j));
                older<D>(it, X.WINCDE(o, j), 6);
                it(R.NUMWIN(o, j));
            }
        }
        if (any && hdf::move(d, it, st)) return st;
    }

    // A11: user-defined window codes.
    if (K.NUMUSRWCD < 0 || K.NUMUSRWCD > 32) return bad_count(c, 3);
    if (K.NUMUSRWCD > 0) {
        for (int j = 1; j <= K.NUMUSRWCD; ++j) {
            older<D>(it, CALDATC.USRWCD(j), 6);
            it(X.UWCDES(j))(K.UWCINT(j));
            for (int k = 1; k <= 5; ++k) it(K.UWCVAL(k, j));
        }
        if (hdf::move(d, it, st)) return st;
    }

    // A12 to A14: ventilation, air leakage, hot water.
    if (hdf::air_and_water_records(d, c.errloc, st)) return st;

    // A15: the version marker.
    c.errloc = 3264;
    if constexpr (!D::reading) c.marknum = rt::int16(c.version);
    it(c.marktxt)(c.marknum);
    if (hdf::move(d, it, st)) return st;
    if constexpr (D::reading) {
        c.version = c.marknum;
        if (c.marknum != 800) {
            c.marker_exit = true;
            return 800;
        }
    }

    // A16: the user weather file, or the station default.
    c.errloc = 4;
    if (R.WTHRF < 0) {
        if constexpr (D::reading) {
            st = user_weather(c);
        } else {
            st = hdf::user_weather_record(d, FILNAM.HFILES(2));
        }
        if (D::stops(st)) return st;
    }
    if constexpr (D::reading) {
        if (R.WTHRF == 0) station_default();
    }

    // B1 to B8: ventilator, heating, cooling, monthly heat balance and
    // fuel results.
    if (hdf::equipment_records(d, c.errloc, c.flag13, st)) return st;

    // B9, B10: user-defined codes and lintel codes.
    c.errloc = 9;
    {
        auto& U = CODAT1;
        auto& V = CODAT2;
        if (R.GENDES(46) < 0 || R.GENDES(46) > 32 || R.GENDES(47) < 0 || R.GENDES(47) > 8) return bad_count(c, 9);
        U.UCODCNT = R.GENDES(46);
        U.LNTCNT = R.GENDES(47);
        if (U.UCODCNT > 0) {
            for (int i = 1; i <= U.UCODCNT; ++i) {
                it(U.NUMLAY(i))(V.UCODSTR(i));
                older<D>(it, V.USTRCD(i), 10);
                for (int j = 1; j <= 10; ++j) {
                    for (int k = 1; k <= 8; ++k) it(U.UCODINT(i, j, k));
                    for (int k = 1; k <= 9; ++k) it(U.UCODREL(i, j, k));
                    for (int k = 1; k <= 2; ++k) it(V.UCODID(i, j, k));
                }
            }
            if (hdf::move(d, it, st)) return st;
        }
        if (U.LNTCNT > 0) {
            for (int i = 1; i <= U.LNTCNT; ++i) {
                it(U.LNTTYP(i, 1))(U.LNTTYP(i, 2))(V.LCODSTR(i));
                for (int k = 1; k <= 3; ++k) it(U.LCODREL(i, k));
                for (int k = 1; k <= 3; ++k) it(V.LCODID(i, k));
            }
            if (hdf::move(d, it, st)) return st;
            if constexpr (D::reading)
                for (int i = 1; i <= U.LNTCNT; ++i) V.LINTELNAME(i) = V.LCODID(i, 1).view();
        }
    }

    // B11: component pointers of NUMCMPF slots and the zone summary.
    c.errloc = 10;
    if (R.GENDES(60) > 0) {
        for (int k = 1; k <= 3; ++k)
            for (int j = 1; j <= nc; ++j)
                for (int i = 1; i <= 9; ++i) it(SUMMR1.CMPPTR(i, j, k));
        it(SUMMR1.ZONSUM);
        if (hdf::move(d, it, st)) return st;
    }

    // B12, B13: general descriptors and values, parts 2 and 3.
    c.errloc = 11;
    for (int i = 65; i <= 128; ++i) it(R.GENDES(i));
    for (int i = 65; i <= 96; ++i) it(R.GENDAT(i));
    if (hdf::move(d, it, st)) return st;
    c.errloc = 124;
    if (R.GENDES(124) > 255) {
        for (int i = 129; i <= 256; ++i) it(R.GENDES(i));
        for (int i = 97; i <= 256; ++i) it(R.GENDAT(i));
        if (hdf::move(d, it, st)) return st;
    }
    if constexpr (D::reading) {
        if (!c.flag13) R.GENDES(61) = 0;
    }

    // B14: base loads, supplementary heating and schedules.
    c.errloc = 12;
    it(R.RDA2())(R.RADREL)(R.SUPINT)(R.SUPREL)(R.SCHEDULE)(X.RCT2());
    if (hdf::move(d, it, st)) return st;

    // B15: detailed inputs, closed by the check word 11895.
    if (R.GENDES(84) > 0) {
        c.errloc = 13;
        if constexpr (!D::reading) c.marknum = 11895;
        it(R.RDA3())(R.DT2REL)(R.RDA4())(R.RDA5())(c.marknum);
        if (hdf::move(d, it, st)) return st;
        // A wrong check word is a damaged file, not a good one.
        if constexpr (D::reading)
            if (c.marknum != 11895) return 800;
    }

    // B16: the two assembly results per component.
    c.errloc = 14;
    if (c.flag13 && R.GENDES(61) > 0) {
        std::vector<std::pair<int, int>> kinds;  // (kind, list position)
        for (int m = 1; m <= 18; ++m) {
            const int k = m == 18 ? 26 : m;
            if (n(k) > 0) kinds.push_back({k, m});
        }
        if (!kinds.empty()) {
            for (int a = 1; a <= 2; ++a)
                for (auto [k, m] : kinds)
                    for (int j = 1; j <= n(k); ++j) it(SUMMR1.BLDASS(a, m, j));
            if (hdf::move(d, it, st)) return st;
        }
    }
    return st;
}

}  // namespace qor::v8
