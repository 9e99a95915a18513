// The records of the house data file, described once for both directions.
//
// Every record is a list of items (addresses and widths in the blocks) that
// one transfer moves; a "direction" either reads the items from a binary
// stream unit or writes them to it.  The record groups below are templates
// over the direction, so the reader and the writer run the very same
// sequence of records, items and conditions and cannot drift apart.  Steps
// that only the reader takes (markers, moves of older layouts, the station
// default) are marked `if constexpr (D::reading)`.
//
// Counts read from a file are checked against their arrays before they are
// used; a count out of range ends the transfer with HDF_BAD_COUNT and the
// location code of the group, in both directions.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "qor/blocks.h"
#include "qor/house.h"
#include "rt/units.h"

namespace qor::hdf {

static_assert(std::endian::native == std::endian::little,
              "the house data file is little-endian and is transferred as stored");

// ---------------------------------------------------------------- items
struct Item {
    void* p;
    std::size_t n;
    std::uint8_t real = 0;  // the width of its reals (4 or 8), 0 when it holds none
};

// The width of the reals an item of type T holds: a real, or an array of
// reals; 0 for integers, logicals and texts.
template <class T, class = void>
struct RealWidth {
    static constexpr std::uint8_t value = std::is_floating_point_v<T> ? std::uint8_t(sizeof(T)) : 0;
};
template <class T>
struct RealWidth<T, std::void_t<typename T::value_type>> {
    using V = typename T::value_type;
    static constexpr std::uint8_t value = std::is_floating_point_v<V> ? std::uint8_t(sizeof(V)) : 0;
};

// The items of one record.
class Items {
public:
    template <class T>
    Items& operator()(T& x) {
        static_assert(std::is_trivially_copyable_v<T>);
        v_.push_back({static_cast<void*>(&x), sizeof(T), RealWidth<T>::value});
        return *this;
    }
    // The first n bytes of x (a text read in a shorter, older width).
    template <class T>
    Items& first(T& x, std::size_t n) {
        v_.push_back({static_cast<void*>(&x), n < sizeof(T) ? n : sizeof(T), RealWidth<T>::value});
        return *this;
    }
    const std::vector<Item>& items() const { return v_; }
    std::size_t bytes() const {
        std::size_t b = 0;
        for (auto& i : v_) b += i.n;
        return b;
    }
    bool empty() const { return v_.empty(); }
    void clear() { v_.clear(); }

private:
    std::vector<Item> v_;
};

// Reading from a binary stream unit: any non-zero status stops.
struct StreamIn {
    static constexpr bool reading = true;
    int unit;
    int transfer(const Items& it) const {
        std::vector<rt::Bytes> b;
        b.reserve(it.items().size());
        for (auto& i : it.items()) b.emplace_back(i.p, i.n);
        return rt::unit_read_bin(unit, std::span<const rt::Bytes>(b));
    }
    static bool stops(int st) { return st != 0; }
};

// Writing to a binary stream unit: only an error (positive) stops.
struct StreamOut {
    static constexpr bool reading = false;
    int unit;
    int transfer(const Items& it) const {
        std::vector<rt::CBytes> b;
        b.reserve(it.items().size());
        for (auto& i : it.items()) b.emplace_back(i.p, i.n);
        return rt::unit_write_bin(unit, std::span<const rt::CBytes>(b));
    }
    static bool stops(int st) { return st > 0; }
};

// Writing nowhere: collects the records a writer would write (their items
// and sizes); used to list what the file carries of a house.
struct Collect {
    static constexpr bool reading = false;
    std::vector<std::vector<Item>> records;
    int transfer(const Items& it) {
        records.push_back(it.items());
        return 0;
    }
    static bool stops(int st) { return st > 0; }
    std::vector<std::size_t> sizes() const {
        std::vector<std::size_t> s;
        for (auto& r : records) {
            std::size_t b = 0;
            for (auto& i : r) b += i.n;
            s.push_back(b);
        }
        return s;
    }
};

// Transfers one record and clears its items; true when the direction stops.
template <class D>
bool move(D& d, Items& it, int& st) {
    st = d.transfer(it);
    it.clear();
    return D::stops(st);
}

// ------------------------------------------------ members without a name
// The house file calls some members by block prefix, kind and number only.
// Their places in the blocks (the first eight of the ten reals after the
// mass factor for CDR9..CDR16, the first eleven summary scalars for
// SMR1..SMR11) are settled here, in one table each.
inline rt::real4& CDR(int k) {
    static rt::real4* const t[18] = {nullptr,         &CALDAT.DSGNHL, &CALDAT.AUXANN, &CALDAT.IGNANN,
                                     &CALDAT.SGNANN,  &CALDAT.GHLANN, &CALDAT.IGNFRC, &CALDAT.SGNFRC,
                                     &CALDAT.C8VAL,   &CALDAT.FLOCOF, &CALDAT.FLOEXN, &CALDAT.VNTRQ2,
                                     &CALDAT.VNTRQ1,  &CALDAT.Sarea,  &CALDAT.ACHRQ2, &CALDAT.ACHRQ1,
                                     &CALDAT.VNTADD,  &CALDAT.EffMF};
    return *t[k];
}
inline rt::real4& SMR(int k) {
    static rt::real4* const t[12] = {nullptr,         &SUMMR1.DHWANN, &SUMMR1.DHWEN1, &SUMMR1.DHWEN2,
                                     &SUMMR1.DWCON,   &SUMMR1.DHWTGT, &SUMMR1.VFANHS, &SUMMR1.VFANOS,
                                     &SUMMR1.SPCON,   &SUMMR1.SPCTGT, &SUMMR1.ASTTAR, &SUMMR1.ASDHEC};
    return *t[k];
}
// CCR1..CCR12 are the cooling reals CLGREL(1..10, 12, 19).
inline rt::real4& CCR(int k) { return COOLCM.CLGREL()(k <= 10 ? k : k == 11 ? 12 : 19); }
inline rt::int16& CCI(int k) { return COOLCM.CLGINT()(k); }
// Monthly arrays of the file's detail records.
inline auto& HPA1() { return HEATPM.COPMON; }
inline auto& HPA2() { return HEATPM.TODXCD; }
inline auto& CDA1() { return CALDAT.Q; }      // 324 values
inline auto& CDA2() { return CALDAT.TOTSG; }  // 12 values
inline auto& CDA3() { return CALDAT.ABHTR; }  // 26 values

// ---------------------------------------------------------------- context
// What a transfer keeps besides the blocks.
struct Context {
    enum class Stop { None, Io, FirstMarker, OwnerMarker, DetailMarker, BadCount };
    rt::int32 errloc = 1;
    rt::FText<5> marktxt{};
    rt::int16 marknum = 0;
    rt::int32 iform = 0;
    rt::FText<256> wthname{};   // the weather directory name record
    rt::FText<5> version{};     // program version the writer puts into the markers
    rt::int32 nextra = 0;       // extra-text count of the owner record
    bool flag13 = false;
    int nwc = 64;
    int unit = 0;
    Stop stop = Stop::None;
};

inline int bad_count(Context& c, rt::int32 errloc) {
    c.errloc = errloc;
    c.stop = Context::Stop::BadCount;
    return HDF_BAD_COUNT;
}

// ---------------------------------------------------- version record
template <class D>
int version_record(D& d, rt::FText<5>& text, rt::int16& number) {
    Items it;
    it(text)(number);
    int st = 0;
    move(d, it, st);
    return st;
}

// ------------------------------------------- user-defined weather record
// The file name in 80 characters (GENDES(63) of 1 or less) or 256, then the
// station and region names of that file.
template <class D>
int user_weather_record(D& d, rt::FText<256>& name) {
    Items it;
    if (RAWDAT.GENDES(63) <= 1)
        it.first(name, 80);
    else
        it(name);
    it(FILNAM.USECTY)(FILNAM.USEPRV);
    int st = 0;
    move(d, it, st);
    return st;
}

// ------------------------------------------- ventilation, leakage, hot water
// The exhaust and heat-recovery values, the air-leakage record and the
// hot-water record, at locations 3261 to 3263.  True when the direction
// stops (status in st).
template <class D>
bool air_and_water_records(D& d, rt::int32& errloc, int& st) {
    auto& H = HRVDAT;
    auto& R = RAWDAT;
    Items it;
    errloc = 3261;
    it(H.EXHFLO)(H.HVR13)(H.HVR14())(H.HVL1())(H.HVL2())(H.HVR15)(H.HVR12());
    if (move(d, it, st)) return true;
    errloc = 3262;
    for (int k = 1; k <= 4; ++k) it(R.AIM2DES(k));
    it(R.AIM2R);
    if (move(d, it, st)) return true;
    errloc = 3263;
    it(R.NDHWTYP)(R.DHWDAT);
    return move(d, it, st);
}

// ------------------------------------------------------- equipment records
// Heat recovery (location 5, present when CHSW(4) is "Y"), heating (6),
// cooling (7, present when CHSW(6) is "Y") and, in a house with results
// (flag13), the monthly results and the fuel consumption (8); the result
// parts only with flag13.  True when the direction stops (status in st,
// HDF_BAD_COUNT for more than 16 fuel rows).
template <class D>
bool equipment_records(D& d, rt::int32& errloc, bool flag13, int& st) {
    auto& H = HRVDAT;
    auto& K = CALDAT;
    Items it;
    errloc = 5;
    if (RAWCHR.CHSW(4) == "Y") {
        it(H.HVR1())(H.HVR2())(H.HRVTST)(H.HVR6())(H.INTDD)(H.REALDD);
        if (move(d, it, st)) return true;
        if (flag13) {
            it(H.HRVEFF)(H.HRVKWD)(H.HRVHDC);
            if (move(d, it, st)) return true;
        }
    }
    errloc = 6;
    auto& P = HEATPM;
    it(P.HPI3())(P.HPI2());
    for (int k : {2, 3, 5, 4, 1, 8, 9, 10, 6, 7}) it(P.HPR(k));
    it(P.HPI1())(P.HPI5())(P.HPI6);
    if (move(d, it, st)) return true;
    if (flag13) {
        it(HPA1())(P.HPMPEN)(P.FURNEN)(P.ESPHR)(P.FANEN)(P.PILOTE)(HPA2())(P.MONFLG);
        if (move(d, it, st)) return true;
    }
    errloc = 7;
    if (RAWCHR.CHSW(6) == "Y") {
        auto& A = COOLCM;
        for (int k : {1, 2, 4, 3, 5, 11, 9, 12, 10}) it(CCR(k));
        for (int k : {5, 4, 1, 2, 3}) it(CCI(k));
        it(A.ACOPMN);
        if (move(d, it, st)) return true;
        if (flag13) {
            it(CCR(7))(CCR(8))(A.ACSCL)(A.ACLCL)(A.ACACE)(A.ACIFE)(A.ACVE)(A.ACTEN)(A.ACMCOP)(A.ACRH);
            if (move(d, it, st)) return true;
        }
    }
    errloc = 8;
    if (flag13) {
        it(K.THRMLD)(K.INTGN)(K.SOLGN)(K.AUXHT)(K.TMPCS)(K.YUCON)(PARM.TBMEAN)(CDA3())(K.AACHR);
        if (move(d, it, st)) return true;
        auto& F = FUELC01;
        if (F.FCDONE != 0) {
            if (F.NUMDEV < 0 || F.NUMDEV > 16) {
                st = HDF_BAD_COUNT;
                return true;
            }
            it(F.FCOSTM)(F.FCOSTA);
            for (int j = 1; j <= F.NUMDEV; ++j) {
                for (int m = 1; m <= 12; ++m) it(F.ECONMN(j, m));
                it(F.DEVFT(j))(F.ECONAN(j));
            }
            if (move(d, it, st)) return true;
        }
    }
    return false;
}

// ------------------------------------------------------ foundation group
// The records of foundation i after its first: its attachments to the nf
// foundations of the file (three values each), with `exposed` its exposed
// perimeter record and with `fourth` the fourth attachment values and the
// fourth exposed value.  True when the direction stops (status in st).
template <class D>
bool foundation_attachments(D& d, int i, int nf, bool exposed, bool fourth, int& st) {
    auto& B = BSMT96;
    Items it;
    for (int j = 1; j <= nf; ++j) it(B.IATTACHTO(i, j));
    for (int j = 1; j <= nf; ++j) it(B.RATTACHTO(i, j, 1))(B.RATTACHTO(i, j, 2))(B.RATTACHTO(i, j, 3));
    if (move(d, it, st)) return true;
    if (exposed) {
        it(B.ISPECEXPOSED(i));
        for (int k = 1; k <= 3; ++k) it(B.RSPECEXPOSED(i, k));
        if (move(d, it, st)) return true;
    }
    if (fourth) {
        for (int j = 1; j <= nf; ++j) it(B.RATTACHTO(i, j, 4));
        it(B.RSPECEXPOSED(i, 4));
        if (move(d, it, st)) return true;
    }
    return false;
}

// Slots 1..GENDES(78): records 1 and 2 always; 3 and 4 always written, read
// when GENDES(137), GENDES(153) are above 0.
template <class D>
int foundation_records(D& d, rt::int32& errloc) {
    auto& B = BSMT96;
    auto& T = BSMT96C;
    const int nf = RAWDAT.GENDES(78);
    if constexpr (D::reading) errloc = 9100;
    if (nf < 0 || nf > 24) return HDF_BAD_COUNT;
    const bool rec3 = !D::reading || RAWDAT.GENDES(137) > 0;
    const bool rec4 = !D::reading || RAWDAT.GENDES(153) > 0;
    Items it;
    int st = 0;
    for (int i = 1; i <= nf; ++i) {
        for (int k = 1; k <= 12; ++k) it(B.IFNDATN(i, k));
        for (int k = 1; k <= 32; ++k) it(B.RFNDATN(i, k));
        for (int k = 1; k <= 5; ++k) it(T.FNDLABEL(i, k));
        for (int k = 1; k <= 3; ++k) it(T.CFND2(i, k));
        it(T.CFND3(i))(T.CFND5(i))(T.CFND7(i));
        for (int j = 1; j <= 2; ++j) it(T.CFNDID(i, j))(T.CFND10(i, j));
        if (move(d, it, st)) return st;
        if (foundation_attachments(d, i, nf, rec3, rec4, st)) return st;
    }
    return st;
}

// ------------------------------------------------------------ room group
// A header of every room, then each room's records as its counts call for.
template <class D>
int room_records(D& d, rt::int32& errloc) {
    auto& R = ROOMDAT;
    auto& T = ROOMDATC;
    const int nr = R.NROOMS;
    errloc = 9001;
    if (nr < 0 || nr > 32) return HDF_BAD_COUNT;
    Items it;
    int st = 0;
    for (int r = 1; r <= nr; ++r) {
        for (int k = 1; k <= 4; ++k) it(R.IROOMFLAGS(r, k));
        for (int t = 1; t <= 26; ++t) it(R.INTRIES(r, t));
        for (int k = 1; k <= 4; ++k) it(R.RROOMDIM(r, k));
        it(R.ROOMSUMMARY(r, 1))(T.ROOMNAME(r));
    }
    if (move(d, it, st)) return st;
    for (int r = 1; r <= nr; ++r)
        for (int t = 1; t <= 26; ++t)
            if (R.INTRIES(r, t) < 0 || R.INTRIES(r, t) > 64) return HDF_BAD_COUNT;

    for (int r = 1; r <= nr; ++r) {
        auto n = [&](int t) { return int(R.INTRIES(r, t)); };
        errloc = 9102;
        std::vector<int> iptr;
        for (int t = 1; t <= 25; ++t) {
            if (n(t) <= 0) continue;
            iptr.push_back(t);
            if (t == 3) {
                for (int j = 1; j <= n(3); ++j) it(T.CCMPLOC(r, 9, j));
                if (move(d, it, st)) return st;
            }
        }
        errloc = 9002;
        if (!iptr.empty()) {
            for (int t : iptr)
                for (int j = 1; j <= n(t); ++j) it(R.RELAREA(r, t, j))(R.RELRVAL(r, t, j));
            if (move(d, it, st)) return st;
        }
        for (int t = 1; t <= 4; ++t) {
            if (n(t) <= 0) continue;
            for (int j = 1; j <= n(t); ++j) {
                it(T.CWCFCOD(r, t, j));
                for (int k = 1; k <= 3; ++k) it(R.IWCFINT(r, t, k, j));
                for (int k = 1; k <= 2; ++k) it(T.CAGNAME(r, t, k, j));
                for (int k = 1; k <= 2; ++k) it(R.RWCFREL(r, t, k, j));
            }
            if (move(d, it, st)) return st;
            const int s = CONDAT.LOCSEC(t);
            if (s > 0) {
                for (int j = 1; j <= n(t); ++j) it(R.RSECTAD(r, s, 1, j))(R.RSECTAD(r, s, 2, j));
                if (move(d, it, st)) return st;
            }
        }
        if (n(1) > 0) {
            for (int k = 1; k <= 128; ++k) it(R.RROOFSL(r, k));
            if (move(d, it, st)) return st;
        }
        if (n(2) > 0) {
            for (int j = 1; j <= n(2); ++j) it(T.CLTLCOD(r, j));
            if (move(d, it, st)) return st;
        }
        errloc = 3;
        bool windows = false;
        for (int o = 1; o <= 8; ++o) {
            for (int j = 1; j <= n(17 + o); ++j) {
                windows = true;
                for (int k = 1; k <= 8; ++k) it(R.RWINDOW(r, o, k, j));
                it(T.CCMPLOC(r, o, j))(T.CWINCDE(r, o, j))(R.INUMWIN(r, o, j));
                for (int k = 1; k <= 2; ++k) it(T.CWINDOWNAME(r, o, k, j));
            }
        }
        if (windows && move(d, it, st)) return st;
    }
    return st;
}

// ---------------------------------------------------------- the house
// Reader-side steps that read nothing (defined with the reader).
void station_from_directory();
void plan_dimensions();
void after_quick_entry_records();
void quick_entry_defaults();
void option_resets();

// Every record group of the current layout after the version record, in
// file order.  The location code is set before each group.
template <class D>
int house_records(D& d, Context& c) {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    auto& K = CALDAT;
    Items it;
    int st = 0;
    auto stopped = [&](Context::Stop why = Context::Stop::Io) {
        if (D::stops(st)) {
            if (c.stop == Context::Stop::None) c.stop = why;
            return true;
        }
        return false;
    };
    auto xfer = [&]() {
        st = d.transfer(it);
        it.clear();
        return stopped();
    };

    // 1. General record, 2867 bytes.
    c.errloc = 1;
    for (int i = 1; i <= 16; ++i) it(X.HSEID0(i));
    for (int i = 1; i <= 4; ++i) it(X.HSEID1(i));
    for (int i = 1; i <= 4; ++i) it(X.HSEID2(i));
    it(R.GENDES)(X.RCT1)(X.CTYNAM)(X.BSMINS)(X.CSBSMT);
    for (int k : {2, 3, 4, 5, 1, 7, 8, 9, 10, 6}) it(X.CHSW(k));
    it(R.NUMOCC)(R.OCCFRC)(FUELC01.NUMDEV)(FUELC01.FRSet)(FUELC01.FCCalc)(FUELC01.FCDONE);
    it(K.NUMUSRWCD)(R.NTRIES)(R.BSMTYP)(R.WTHRF)(R.WTHREG)(R.RPTKND);
    it(R.TMAIN)(R.TBSMNT)(R.TCRAWL)(R.RDR4)(R.HSEVOL)(R.VNTFLO)(R.VNTACH)(R.RDR8)(R.BASTOT);
    it(R.EXTELC)(R.HOTWAT)(R.SHCAP)(R.ROOMS)(R.RDR12)(R.AIR50P)(R.LEAKAR)(R.SPDWEF);
    it(R.RDI2)(R.VNTTYP)(R.CSIA)(K.QCOMP(27))(K.HtdBsm)(HEATPM.HPMODEL);
    for (int k = 1; k <= 7; ++k) it(CDR(k));
    for (int k = 9; k <= 13; ++k) it(CDR(k));
    auto& H = HRVDAT;
    it(H.HVR5())(H.HVR7())(H.HVR8)(H.HVR9)(H.HVR10)(H.HVR11);
    for (int k = 14; k <= 16; ++k) it(CDR(k));
    for (int k : {6, 1, 2, 3, 4, 5, 8}) it(SMR(k));
    it(H.HVR3())(H.HVR4());
    for (int k : {10, 9, 11, 7}) it(SMR(k));
    it(SUMMR1.FULCON)(SUMMR1.FULSUM)(SUMMR1.FANSUM)(COOLCM.CCR6)(R.SPDWSQ)(CDR(17))(R.SplitGn)(R.GENDAT);
    if (xfer()) return st;
    c.flag13 = R.GENDES(13) > 0;
    c.nwc = R.GENDES(63) <= 2 ? 10 : 64;

    // 2. Fuel names.
    if (R.GENDES(21) < 0) return bad_count(c, 101);
    if (R.GENDES(21) > 0) {
        c.errloc = 101;
        if (R.GENDES(21) > 12) return bad_count(c, 101);
        for (int j = 1; j <= R.GENDES(21); ++j)
            for (int i = 1; i <= 5; ++i) it(X.FUELID(i, j));
        if (xfer()) return st;
    }

    // Every entry count before the component records use it.
    for (int t = 1; t <= 26; ++t)
        if (R.NTRIES(t) < 0 || R.NTRIES(t) > 64) return bad_count(c, 2);
    auto n = [&](int t) { return int(R.NTRIES(t)); };

    // 3. Door locations, while the types present are listed.
    std::vector<int> iptr;
    for (int t = 1; t <= 25; ++t) {
        if (n(t) <= 0) continue;
        iptr.push_back(t);
        if (t == 3) {
            c.errloc = 102;
            for (int i = 1; i <= n(3); ++i) it(X.CMPLOC(9, i));
            if (xfer()) return st;
        }
    }

    // 4. Component totals.
    c.errloc = 2;
    if (!iptr.empty()) {
        for (int t : iptr) {
            it(K.AREA(t))(K.ARNET(t))(K.RVALUE(t))(K.QCOMP(t));
            for (int j = 1; j <= n(t); ++j) it(K.ELAREA(t, j))(K.ELRVAL(t, j));
        }
        if (xfer()) return st;
    }

    // 5. Codes and sections of types 1 to 17.
    for (int l = 1; l <= 17; ++l) {
        if (n(l) <= 0) continue;
        for (int i = 1; i <= n(l); ++i) {
            it(X.WCFCOD(l, i));
            for (int k = 1; k <= 3; ++k) it(R.WCFINT(l, k, i));
            for (int k = 1; k <= 2; ++k) it(R.WCFREL(l, k, i));
        }
        if (xfer()) return st;
        const int s = CONDAT.LOCSEC(l);
        if (s > 11) return bad_count(c, 2);
        if (s > 0) {
            for (int i = 1; i <= n(l); ++i)
                for (int k = 1; k <= 3; ++k) it(R.SECTAD(s, k, i));
            if (xfer()) return st;
        }
    }

    // 6. Ceilings: attic values and roof slopes.
    if (n(1) > 0) {
        it(R.ATTREL)(R.ATTINT);
        for (int k = 1; k <= 2 * c.nwc; ++k) it(R.ROOFSL(k));
        if (xfer()) return st;
        if constexpr (D::reading) {
            if (c.nwc == 10)
                for (int i = 1; i <= 10; ++i) {
                    R.ROOFSL(64 + i) = R.ROOFSL(10 + i);
                    R.ROOFSL(10 + i) = 0;
                }
        }
    }

    // 7. Lintel codes of main walls, pony walls and type-5 walls.
    if (n(2) > 0) {
        for (int j = 1; j <= n(2); ++j) it(X.LTLCOD(1, j));
        if (xfer()) return st;
    }
    if (n(15) > 0) {
        for (int j = 1; j <= n(15); ++j) it(R.LOCPONY(j))(X.LTLCOD(3, j));
        if (xfer()) return st;
    }
    if (n(5) > 0) {
        for (int j = 1; j <= n(5); ++j) it(X.LTLCOD(4, j));
        if (xfer()) return st;
    }

    // 8. Type 26, kept in code slot 18 and section slot 11.
    if (n(26) > 0) {
        it(K.AREA(26))(K.ARNET(26))(K.RVALUE(26))(K.QCOMP(26));
        for (int i = 1; i <= n(26); ++i) {
            it(K.ELAREA(26, i))(K.ELRVAL(26, i))(X.WCFCOD(18, i));
            for (int j = 1; j <= 3; ++j) it(R.WCFINT(18, j, i))(R.SECTAD(11, j, i));
            for (int k = 1; k <= 2; ++k) it(R.WCFREL(18, k, i));
        }
        if (xfer()) return st;
    }

    // 9. Windows by orientation.
    c.errloc = 3;
    {
        bool any = false;
        for (int t = 1; t <= 8; ++t) {
            const int nw = n(17 + t);
            if (nw <= 0) continue;
            any = true;
            it(K.SHUTR(t));
            for (int j = 1; j <= nw; ++j) {
                for (int k = 1; k <= 8; ++k) it(R.WINDOW(t, k, j));
                it(X.CMPLOC(t, j))(X.WINCDE(t, j))(R.NUMWIN(t, j));
                for (int k = 1; k <= 2; ++k) it(X.WINDOWNAME(t, k, j));
            }
        }
        if (any && xfer()) return st;
    }

    // 10. User-defined window codes.
    if (K.NUMUSRWCD < 0) return bad_count(c, 3);
    if (K.NUMUSRWCD > 0) {
        if (K.NUMUSRWCD > 32) return bad_count(c, 3);
        for (int j = 1; j <= K.NUMUSRWCD; ++j) {
            it(CALDATC.USRWCD(j))(X.UWCDES(j))(K.UWCINT(j));
            for (int k = 1; k <= 5; ++k) it(K.UWCVAL(k, j));
        }
        if (xfer()) return st;
    }

    // 11 to 13. Ventilation, infiltration, hot water.
    if (air_and_water_records(d, c.errloc, st) && stopped()) return st;

    // 14. First marker.
    c.errloc = 3264;
    if constexpr (!D::reading) {
        c.marktxt = c.version;
        c.marknum = HDF_FORMAT;
    }
    it(c.marktxt)(c.marknum);
    st = d.transfer(it);
    it.clear();
    if constexpr (D::reading) c.iform = c.marknum;
    if (stopped()) return st;
    if constexpr (D::reading) {
        if (c.marknum != HDF_FORMAT) {
            c.stop = Context::Stop::FirstMarker;
            return 900;
        }
    }

    // 15. Weather reference.
    c.errloc = 4;
    if (R.WTHRF < 0) {
        if constexpr (D::reading) {
            GETUDW(c.unit, st);
        } else {
            st = user_weather_record(d, FILNAM.HFILES(2));
        }
        if (stopped()) return st;
    } else if (R.WTHRF == 0) {
        if constexpr (D::reading) station_from_directory();
    }

    // 16 to 19. Heat recovery, heating, cooling, monthly results and fuel
    // consumption.
    if (equipment_records(d, c.errloc, c.flag13, st)) {
        if (st == HDF_BAD_COUNT) return bad_count(c, c.errloc);
        if (stopped()) return st;
    }

    // 20, 21. User-defined codes and the lintel library.
    c.errloc = 9;
    {
        auto& U = CODAT1;
        auto& V = CODAT2;
        if (R.GENDES(46) < 0 || R.GENDES(46) > 32 || R.GENDES(47) < 0 || R.GENDES(47) > 8) return bad_count(c, 9);
        U.UCODCNT = R.GENDES(46);
        U.LNTCNT = R.GENDES(47);
        if (U.UCODCNT > 0) {
            for (int i = 1; i <= U.UCODCNT; ++i) {
                it(U.NUMLAY(i))(V.UCODSTR(i))(V.USTRCD(i));
                for (int j = 1; j <= 10; ++j) {
                    for (int k = 1; k <= 8; ++k) it(U.UCODINT(i, j, k));
                    for (int k = 1; k <= 9; ++k) it(U.UCODREL(i, j, k));
                    for (int k = 1; k <= 2; ++k) it(V.UCODID(i, j, k));
                }
            }
            if (xfer()) return st;
        }
        if (U.LNTCNT > 0) {
            for (int i = 1; i <= U.LNTCNT; ++i) {
                it(V.LINTELNAME(i))(U.LNTTYP(i, 1))(U.LNTTYP(i, 2))(V.LCODSTR(i));
                for (int k = 1; k <= 3; ++k) it(U.LCODREL(i, k));
                for (int k = 1; k <= 3; ++k) it(V.LCODID(i, k));
            }
            if (xfer()) return st;
        }
    }

    // 22. Component pointers.
    if (R.GENDES(60) > 0) {
        for (int k = 1; k <= 3; ++k)
            for (int j = 1; j <= c.nwc; ++j)
                for (int i = 1; i <= 9; ++i) it(SUMMR1.CMPPTR(i, j, k));
        it(SUMMR1.ZONSUM);
        if (xfer()) return st;
    }

    // 23. Base loads and schedules.
    c.errloc = 10;
    if constexpr (D::reading) {
        if (!c.flag13) R.GENDES(61) = 0;
    }
    it(R.RDA2())(R.RADREL)(R.SUPINT)(R.SUPREL)(R.SCHEDULE)(X.RCT2());
    if (xfer()) return st;

    // 24. Detailed inputs, closed by the number 11895.
    if (R.GENDES(84) > 0) {
        c.errloc = 12;
        if constexpr (!D::reading) c.marknum = 11895;
        it(R.RDA3())(R.DT2REL)(R.RDA4())(R.RDA5())(c.marknum);
        st = d.transfer(it);
        it.clear();
        if constexpr (D::reading) {
            if (st == 0 && c.marknum != 11895) st = 900;
            if (st != 0) {
                c.errloc = 13;
                c.stop = st == 900 ? Context::Stop::DetailMarker : Context::Stop::Io;
                return st;
            }
        } else if (stopped()) {
            return st;
        }
    }

    // 25. Component assemblies and monthly component values.
    if (c.flag13 && R.GENDES(61) > 0) {
        c.errloc = 14;
        std::vector<std::pair<int, int>> pairs;  // (type, code slot)
        for (int l = 1; l <= 18; ++l) {
            const int t = l == 18 ? 26 : l;
            if (n(t) > 0) pairs.push_back({t, l});
        }
        if (!pairs.empty()) {
            for (int m = 1; m <= 2; ++m)
                for (auto [t, l] : pairs)
                    for (int j = 1; j <= n(t); ++j) it(SUMMR1.BLDASS(m, l, j));
            if (xfer()) return st;
        }
        c.errloc = 15;
        it(CDA1())(CDA2())(SUMMR1.OTHMON);
        if (xfer()) return st;
    }

    // 26, 27. Weather directory and fuel-cost file names.
    c.errloc = 161;
    if constexpr (!D::reading) c.wthname = FILNAM.HFILES(6);
    it(c.wthname);
    if (xfer()) return st;
    c.errloc = 162;
    it(FUELC02.FCFILN);
    if (xfer()) return st;

    // 28. Foundations; the names behind them carry the location code the
    // general record keeps for them.
    if (R.GENDES(78) < 0) return bad_count(c, 9100);
    if (R.GENDES(78) > 0 && R.GENDES(131) > 0) {
        st = foundation_records(d, c.errloc);
        if (st == HDF_BAD_COUNT) return bad_count(c, 9100);
        if (stopped()) return st;
    }
    c.errloc = R.GENDES(112);

    // 29. Names of ceilings, walls, doors, floors and windows 1 to 4.
    for (int i = 1; i <= 8; ++i) {
        const int t = i <= 4 ? i : i + 13;
        if (n(t) <= 0) continue;
        for (int k = 1; k <= n(t); ++k)
            for (int m = 1; m <= 2; ++m) it(X.AGNAME(i, m, k));
        if (xfer()) return st;
    }

    // 30. Quick-entry records.
    auto& Q = QEM001;
    auto& L = LIBREC1;
    if (R.GENDES(86) > 0) {
        it(Q.QEMOPT)(Q.QEMREL)(Q.QEMIFLG)(Q.QEMRFLG)(QEM002.QEMCHR)(Q.DFLTD01);
        if (xfer()) return st;
        if constexpr (D::reading) plan_dimensions();
        c.errloc = 134;
        if (Q.QEMOPT(134) > 0) {
            it(Q.QEMWINT)(Q.QEMWREL)(QEM002.QEMWCHR);
            if (xfer()) return st;
        }
        if (R.GENDES(110) > 0) {
            c.errloc = 1100;
            it(METER01.MSPECS);
            if (xfer()) return st;
            for (int i = 1; i <= 5; ++i) {
                c.errloc = 1100 + i;
                const int nr = METER01.MSPECS(i, 1);
                if (nr < 0 || nr > 128) return bad_count(c, 1100 + i);
                if (nr <= 0) continue;
                it(METER02.MNAMES(i));
                for (int k = 1; k <= nr; ++k) it(METER01.MDATA(i, k));
                for (int k = 1; k <= nr; ++k) it(METER01.MDATE(i, k));
                if (xfer()) return st;
            }
        }
        if (R.GENDES(90) > 0) {
            c.errloc = 90;
            it(MCP002.RSELST(1));
            if (xfer()) return st;
        }
        if constexpr (D::reading) after_quick_entry_records();
        if (Q.QEMOPT(66) >= 1) {
            c.errloc = 106;
            it(L.QEMOPTA)(L.QEMRELA)(L.DFLTD01A)(L.QEMIFLGA)(L.QEMRFLGA)(L.LBA1())(L.QEMWINTA)(L.QEMWRELA);
            it(L.QEMCHRA)(L.QEMWCHRA);
            if (xfer()) return st;
        }
        if (Q.QEMOPT(67) > 0) {
            c.errloc = 113;
            it(Q.ECMFLAG)(Q.QEA1());
            if (xfer()) return st;
        }
    } else {
        if constexpr (D::reading) quick_entry_defaults();
    }

    // 31. Basement floor headers.
    if (n(14) > 0) {
        c.errloc = 138;
        it(R.LOCBSMHEADER);
        if (xfer()) return st;
    }

    if constexpr (D::reading) {
        option_resets();
        R.GENDES(107) = 107;
    }
    c.errloc = 107;

    // 32, 33. Owner record and the extra description text.
    if constexpr (!D::reading) {
        c.marktxt = c.version;
        c.marknum = HDF_FORMAT;
        c.nextra = X.RCT5.is_blank() ? 1 : 2;
    }
    it(c.marktxt)(c.marknum)(CTLCHR.CTT1())(X.FileID)(X.Company);
    it(QEM002.QCT1())(QEM002.QCT2())(QEM002.QCT3())(QEM002.QCT4())(X.PreviousFileID);
    it(QEM005.QET1())(QEM005.QET2())(QEM005.QET3())(QEM005.QET4())(QEM005.QET5())(X.RCT3)(X.RCT4)(c.nextra);
    if (xfer()) return st;
    if (c.nextra > 1) {
        it(X.RCT5);
        if (xfer()) return st;
    }

    // 34. Justification.
    if (R.GENDES(162) == 1) {
        c.errloc = 162;
        it(JUSTIFYDLG.JUSTIFY_FLAG)(JUSTIFYDLG.JUSTIFY_TXT);
        if (xfer()) return st;
    }
    c.errloc = 162;
    if constexpr (D::reading) {
        c.iform = c.marknum;
        if (c.marknum != HDF_FORMAT) {
            c.stop = Context::Stop::OwnerMarker;
            return 900;
        }
    }

    // 35. Rooms.
    if constexpr (D::reading) ROOMDAT.NROOMS = R.GENDES(130);
    if (ROOMDAT.NROOMS < 0) return bad_count(c, 9001);
    if (ROOMDAT.NROOMS > 0) {
        st = room_records(d, c.errloc);
        if (st == HDF_BAD_COUNT) return bad_count(c, c.errloc);
        if (stopped()) return st;
    }

    // 36. Photovoltaic inputs.
    if (R.GENDES(164) > 0) {
        auto& V = RETSCR;
        it(V.PVI1())(V.PVREL())(V.PVT1())(V.PVT2());
        if (xfer()) return st;
    }

    // 37. Heating-system model names.
    c.errloc = 171;
    it(QEM005.QET6())(L.HEATINGSYSTEMMODELA);
    if (xfer()) return st;
    return 0;
}

}  // namespace qor::hdf
