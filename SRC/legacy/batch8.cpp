// The older batch copy of the house (OUV40): the house in the blocks as a
// text file in the record layout of an earlier version, one component or
// system per line, and the test that lets a batch copy replace only an
// earlier batch copy.
#include "rt/std_common.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "batch_lines.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/econ.h"
#include "qor/legacy_batch.h"
#include "qor/numbered_format.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace qor {

namespace {

using batch::Items;
using batch::Lines;

// The blocks the copy changes while it writes (names, switches, unit
// conversions, the fuel-cost lookup) and puts back afterwards.
struct SavedHouse {
    RAWDAT_t rawdat = RAWDAT;
    RAWCHR_t rawchr = RAWCHR;
    CODAT1_t codat1 = CODAT1;
    FUELC01_t fuelc01 = FUELC01;
    FUELC02_t fuelc02 = FUELC02;
    FILNAM_t filnam = FILNAM;
    void restore() const {
        RAWDAT = rawdat;
        RAWCHR = rawchr;
        CODAT1 = codat1;
        FUELC01 = fuelc01;
        FUELC02 = fuelc02;
        FILNAM = filnam;
    }
};

constexpr const char* kDir[8] = {"S ", "SE", "E ", "NE", "N ", "NW", "W ", "SW"};
constexpr const char* kGroup[4] = {"Ce", "Mw", "Do", "Ef"};

// Imperial factors of the user codes: resistance per length and length.
constexpr rt::real4 kResistance = 144.228f;
constexpr rt::real4 kLength = 25.4f;

int bounded(int n, int hi) { return std::clamp(n, 0, hi); }

// A name whose first 30 characters are blank becomes "~~".
template <std::size_t N>
void mark_blank(rt::FText<N>& t) {
    rt::FText<30> s;
    s = t.view();
    if (LENSTR(s) == 1 && s[0] == ' ') t = "~~";
}

// User codes (W6-W9) and lintels (W10), converted for a house that is not
// metric: the blocks are converted in place and put back by the caller.
void user_codes(Lines& out) {
    auto& C = CODAT1;
    auto& T = CODAT2;
    const bool metric = RAWCHR.IUNITS() == "M";
    const int ncodes = bounded(RAWDAT.GENDES(46), 32);
    for (int c = 1; c <= ncodes; ++c) {
        Items w6;
        w6(T.USTRCD(c))(T.UCODSTR(c))(C.NUMLAY(c));
        for (int j = 1; j <= 10; ++j) w6(C.UCODINT(c, j, 1));
        out.write("(A10,2X,A30,11I3)", w6);
        for (int j = 1; j <= 10; ++j) {
            const int kind = C.UCODINT(c, j, 1);
            if (kind <= 1) continue;
            auto convert = [&](int k) {
                if (!metric) C.UCODREL(c, j, k) = k == 1 || k == 5 ? C.UCODREL(c, j, k) * kResistance
                                                                   : C.UCODREL(c, j, k) / kLength;
            };
            Items w;
            w(j)(T.UCODID(c, j, 1));
            if (kind >= 5) {
                convert(1);
                convert(2);
                w(C.UCODREL(c, j, 1))(C.UCODREL(c, j, 2));
                out.write("(I3,2X,A8,F9.5,F8.2)", w);
                continue;
            }
            const int last = kind == 4 ? 6 : 9;
            for (int k = 1; k <= last; ++k) convert(k);
            w(T.UCODID(c, j, 2));
            if (kind != 4)
                for (int k = 2; k <= 8; ++k) w(C.UCODINT(c, j, k));
            for (int k = 1; k <= last; ++k) w(C.UCODREL(c, j, k));
            out.write(kind == 4 ? "(I3,2X,A8,2X,A8,F9.5,3F8.2,F9.5,F8.2)"
                                : "(I3,2X,A8,2X,A8,7I3,F9.5,3F8.2,F9.5,4F8.2)",
                      w);
        }
    }
    const int nlintels = bounded(RAWDAT.GENDES(47), 8);
    for (int l = 1; l <= nlintels; ++l) {
        if (!metric) {
            C.LCODREL(l, 1) *= kResistance;
            C.LCODREL(l, 2) /= kLength;
            C.LCODREL(l, 3) *= kResistance;
        }
        Items w;
        w(T.LCODID(l, 1).sub(1, 3))(T.LCODSTR(l))(C.LNTTYP(l, 1))(C.LNTTYP(l, 2))(T.LCODID(l, 2))(T.LCODID(l, 3));
        w(C.LCODREL(l, 1))(C.LCODREL(l, 2))(C.LCODREL(l, 3));
        out.write("(A3,1X,A30,2I3,1X,2A8,F9.5,F8.2,F9.5)", w);
    }
}

// Component lines (W12-W19) and the no-window line (W20).
void components(Lines& out) {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    auto& K = CALDAT;
    constexpr const char* kAreaLine = "(A2,2X,A10,3F10.3)";
    R.NTRIES(10) = 0;
    for (int type = 1; type <= 25; ++type) {
        const int n = bounded(R.NTRIES(type), 64);
        if (n < 1 || (type >= 5 && type <= 17)) {
            if (type <= 4) out.write("(A2,1X,A3,2F10.4)", Items{}(kGroup[type - 1]));
        } else {
            const int o = type - 17;
            for (int j = 1; j <= n; ++j) {
                const std::string label = j < n ? "  " : type <= 4 ? kGroup[type - 1] : kDir[o - 1];
                Items w;
                w(label);
                if (type == 1) {
                    w(R.WCFINT(1, 1, j))(R.WCFINT(1, 3, j))(X.WCFCOD(1, j))(R.SECTAD(1, 1, j))(K.ELAREA(1, j));
                    w(R.ROOFSL(j))(R.WCFREL(1, 1, j))(K.ELRVAL(1, j));
                    out.write("(A2,2I3,2X,A10,2F10.3,F10.5,2F10.3)", w);
                } else if (type == 3) {
                    w(X.CMPLOC(9, j))(R.WCFINT(3, 1, j))(R.WCFREL(3, 1, j))(R.WCFREL(3, 2, j))(K.ELRVAL(3, j));
                    out.write("(A2,1X,A3,I3,3F10.3)", w);
                } else if (type <= 4 && CONDAT.TBATYP(type) == 2) {
                    const std::string lintel = type == 2 ? std::string(X.LTLCOD(1, j).sub(1, 3)) : "N/A";
                    w(X.WCFCOD(type, j))(lintel);
                    for (int k = 1; k <= 3; ++k) w(R.WCFINT(type, k, j));
                    w(R.WCFREL(type, 1, j))(R.WCFREL(type, 2, j))(K.ELRVAL(type, j));
                    out.write("(A2,2X,A10,1X,A3,3I3,3F10.3)", w);
                } else if (type <= 4) {
                    const int slot = bounded(CONDAT.LOCSEC(type), 11);
                    w(X.WCFCOD(type, j))(slot > 0 ? R.SECTAD(slot, 1, j) : 0.0f)(K.ELAREA(type, j))(
                        K.ELRVAL(type, j));
                    out.write(kAreaLine, w);
                } else {
                    w(X.CMPLOC(o, j))(X.WINCDE(o, j))(R.NUMWIN(o, j));
                    for (int m : {6, 3, 7, 8, 4, 2}) w(R.WINDOW(o, m, j));
                    out.write("(A2,1X,A3,1X,A6,I3,6F10.3)", w);
                }
            }
            if (type == 1 && R.ATTINT(8) == 2) {
                Items w;
                for (int k = 3; k <= 7; ++k) w(R.ATTINT(k));
                for (int k = 1; k <= 9; ++k) w(R.ATTREL(k));
                out.write("(5I2,2(F8.2,2F7.3),F7.3,F8.1,F8.3)", w);
            }
        }
        if (type == 17) {
            // The floors above foundations: at least one line, "Mf" on the last.
            const int nf = std::max(1, bounded(R.NTRIES(26), 64));
            for (int q = 1; q <= nf; ++q)
                out.write(kAreaLine, Items{}(q < nf ? "  " : "Mf")(X.WCFCOD(18, q))(R.SECTAD(11, 1, q))(
                                         K.ELAREA(26, q))(K.ELRVAL(26, q)));
        }
    }
    bool windows = false;
    for (int r = 1; r <= 8; ++r) windows = windows || R.NTRIES(17 + r) >= 1;
    if (!windows) out.write("(A2,1X,A3)", Items{}("Wn")("   "));
}

// The fuel-cost lookup of the system section: FUELCI, the number of rate
// periods, and the fuel-cost file's name without its folder.
int fuel_costs() {
    auto& F = FUELC01;
    auto& N = FUELC02;
    auto& X = RAWCHR;
    X.FUELCI() = "N";
    rt::int32 periods = RAWDAT.GENDES(21);
    if (F.FRSet != 0) {
        rt::FText<256> upper = N.FCFILN;
        UPPER(upper);
        const bool cst = N.FCFILN[0] != ' ' && upper.view().find(".CST") != std::string_view::npos;
        if (cst) {
            rt::FText<80> name;
            name = N.FCFILN.sub(1, 80);
            rt::int32 found = 0;
            FUELLD(name, DEVICE.FCBFLG != 0 ? 1 : 0, found);
            F.FCFLdd = found != 0 ? 1 : 0;
            if (found != 0) {
                N.FCFILN = FILNAM.HFILE1;
            } else {
                WINMSG(" FuelCost not found =" + std::string(N.FCFILN.sub(1, std::size_t(LENSTR(N.FCFILN)))));
                N.FCFILN.blank();
                periods = 0;
            }
            if (F.FCFLdd != 0 && LENSTR(N.FCFILN) > 1) {
                PARSEP(N.FCFILN, FILNAM.HPATH, FILNAM.HFILN);
                X.FUELCI() = "Y";
                FRLOAD(2, periods);
                N.FCFILN = FILNAM.HFILN;
            }
        }
    }
    RAWDAT.GENDES(21) = rt::int16(periods);
    return bounded(periods, 12);
}

// The system section (W21-W40).
void systems(Lines& out) {
    auto& R = RAWDAT;
    auto& G = RAWDAT.GENDES;
    auto& D = RAWDAT.GENDAT;
    auto& X = RAWCHR;
    auto& H = HEATPM;
    auto& V = HRVDAT;
    auto& C = COOLCM;
    auto& P = RETSCR;

    rt::real4 exhaust = V.EXHFLO(2, 6) + V.EXHFLO(1, 6) + V.HRVRL()(18);
    for (int j = 1; j <= 4; ++j) exhaust += V.EXHFLO(1, j) + V.EXHFLO(2, j);
    const std::string hrv = V.HVL1() != 0 || exhaust > 0.1f ? "Y" : "N";
    bool options = false;
    for (int k = 140; k <= 146; ++k) options = options || G(k) == 1;
    const std::string opt = options ? "Y" : "N";
    // An index outside the alphabet leaves the column blank.
    const int hsi2 = R.HSI2();
    const std::string index = hsi2 >= 0 && hsi2 < 32 ? std::string(1, CTLCHR.FSTCHAR()[std::size_t(hsi2)]) : " ";
    const int nwh = G(132) == 0 ? 1 : 2;
    const int periods = fuel_costs();
    // A fuel number outside 1..5 leaves the fuel letter as it stands.
    const int fuel = R.SPDWSQ(1);
    if (fuel >= 1 && fuel <= 5) X.SWCH02() = std::string_view(&CTLCHR.EGOPW[std::size_t(fuel - 1)], 1);
    if (X.HSETYP().view().find_first_of("ABCD") != 0) X.HSETYP() = G(103) == 1 ? "Q" : "X";
    // The value of a column chosen by a switch: the switch 2 takes `given`,
    // any other becomes 1 and takes `otherwise`.
    auto chosen = [&](int sw, rt::real4 given, rt::real4 otherwise) {
        if (G(sw) == 2) return given;
        G(sw) = 1;
        return otherwise;
    };
    const rt::real4 base_val = chosen(85, D(67), R.SPDWEF(4));

    Items w21;
    w21(X.HSETYP())(X.FUELCI())(X.SWCH02())(hrv)(opt)(X.HTPUMP())(X.AIRCON())(index);
    w21(R.VNTTYP)(R.NDHWTYP(3))(R.NDHWTYP(4))(R.HSEVOL)(V.HRVRL()(3))(V.HRVRL()(4));
    w21(D(12))(D(13))(D(14))(R.HSR(17))(R.HSR(10))(G(17))(R.DHWDAT(2))(P.PVFLAG())(nwh);
    for (int k = 1; k <= 3; ++k) w21(R.NUMOCC(k));
    for (int k = 1; k <= 3; ++k) w21(R.OCCFRC(k));
    w21(R.HSR(13))(R.HSR(14))(R.HSR(16))(V.HRVRL()(16))(R.HSR(11))(base_val)(H.HTGSW()(1));
    w21(H.HTGREL()(8))(H.HTGREL()(10))(D(97))(G(104))(G(85))(G(111))(G(122));
    for (int k = 1; k <= 4; ++k) w21(R.AIM2DES(k));
    w21(G(16))(G(8))(G(9))(R.AIM2R(1))(R.AIM2R(2))(R.AIM2R(4))(R.AIM2R(5))(R.AIM2R(6));
    w21(R.AIM2R(7))(R.AIM2R(8))(D(23))(G(49));
    for (int k = 50; k <= 55; ++k) w21(G(k));
    out.write("(8A1,3I1,F8.1,2F7.1,4F7.3,F6.1,I2,F6.1,2I2/3I1,3F6.1,F6.2,F7.1,F6.4,F6.1,F10.1,F6.1,I2,3F7.1,4I2/"
              "7I1,2F8.1,3F8.3,3F8.1,I2,6I1)",
              w21);

    if (hrv == "Y") {
        Items w;
        w(V.HVL1() != 0 ? "Y" : "N")(G(27))(V.HRVRL()(18));
        for (int j = 1; j <= 4; ++j) w(V.EXHFLO(1, j))(V.EXHFLO(2, j));
        w(V.EXHFLO(2, 6))(V.EXHFLO(1, 6));
        out.write("(A1,I1,F8.1,10F7.1)", w);
    }
    out.write("(2A30,3I2,F9.1)", Items{}(X.HSEID0(7))(X.HSEID0(8))(G(71))(G(62))(G(157))(D(117)));
    if (G(62) == 2) {
        Items w;
        for (int r = 1; r <= 6; ++r) w(R.RADREL(1, 1, r))(R.RADREL(1, 2, r));
        out.write("(12F6.1)", w);
    }
    for (int p = 1; p <= 2; ++p) {
        const int kind = R.NDHWTYP(p + 2);
        if (kind < 1 || kind > 6) continue;
        const rt::real4 v1 = kind == 6 ? R.HSR(15) : R.DHWDAT(p + 8);
        const rt::real4 v2 = G(112 + p) == 1 && R.AIM2R(7) > 0.1f ? 0.0f : R.DHWDAT(p + 6);
        Items w;
        w(X.HSEID0(2 * p + 1))(X.HSEID0(2 * p + 2))(v1)(R.NDHWTYP(p))(R.NDHWTYP(p + 4))(R.NDHWTYP(p + 6));
        w(G(55 + p))(R.DHWDAT(p + 4))(v2)(R.DHWDAT(p + 10))(D(p + 7))(G(157 + p))(G(132))(G(133))(D(121));
        out.write("(2A30,F8.1,4I2,2F7.1,F7.4,F7.2,3I2,F5.0)", w);
    }
    if (R.VNTTYP > 1) {
        out.write("(2A30)", Items{}(X.HSEID0(9))(X.HSEID0(10)));
        Items w;
        w(V.HRVTST(1, 1))(V.HRVTST(1, 2))(V.HRVRL()(1))(V.HRVRL()(2))(V.HRVTST(2, 1))(V.HRVTST(2, 2));
        w(V.HRVRL()(6))(V.HRVRL()(5))(V.HRVRL()(15));
        out.write("(9F7.1)", w);
    }
    if (R.VNTTYP == 2) {
        Items w;
        for (int r = 1; r <= 2; ++r) w(V.INTDD(r, 1))(V.INTDD(r, 2))(V.INTDD(r, 3))(V.REALDD(r, 1))(V.REALDD(r, 2))(V.REALDD(r, 3));
        out.write("(2(3I1,F8.3,F7.2,F7.3,2X))", w);
    }
    if (X.HTPUMP() == "Y") {
        out.write("(2A30)", Items{}(X.HSEID0(11))(X.HSEID0(12)));
        const rt::real4 val = chosen(92, D(80), H.HTGREL()(3));
        Items w;
        w(H.HTGINT()(2))(H.HTGINT()(1))(H.HTGSW()(2))(G(59))(H.HTGREL()(2))(val)(H.HTGREL()(4))(H.HTGREL()(9));
        w(H.HTGREL()(5))(H.HTGREL()(6))(H.HTGREL()(7))(H.HTGREL()(1))(D(15))(G(92));
        out.write("(4I1,F8.1,F8.3,3F8.1,F8.3,3F8.1,I2)", w);
        if (H.HTGINT()(2) > 0 && G(59) > 1) {
            Items m;
            for (int k = 26; k <= 37; ++k) m(D(k));
            out.write("(12F6.1)", m);
        }
    }
    if (options) {
        Items w;
        for (int k = 140; k <= 149; ++k) w(G(k));
        for (int k = 130; k <= 134; ++k) w(D(k));
        out.write("(10I1,5F10.1)", w);
        if (G(145) == 1 || G(146) == 1) out.write("(2A64)", Items{}(X.OPTTXT()(1))(X.OPTTXT()(2)));
    }
    if (P.PVFLAG() > 0) {
        out.write("(2A40)", Items{}(P.PVTEXT()(2))(P.PVTEXT()(1)));
        Items w;
        w(P.PVREL()(3))(P.PVREL()(1))(P.PVREL()(2));
        for (int k = 4; k <= 10; ++k) w(P.PVREL()(k));
        out.write("(9F8.1,F8.4)", w);
    }
    if (X.AIRCON() == "Y") {
        auto& L = C.CLGINT();
        auto& Q = C.CLGREL();
        Items w36;
        w36(X.HSEID0(13))(X.HSEID0(14))(L(5))(L(4))(L(3))(L(1))(G(10))(G(11))(G(12));
        out.write("(2A30,4I1,3I3)", w36);
        const rt::real4 val = chosen(93, D(81), Q(4));
        out.write("(F6.1,F8.1,2F6.3,4F8.1,F5.2,I2)",
                  Items{}(Q(1))(Q(2))(val)(Q(3))(Q(5))(Q(12))(Q(9))(Q(19))(Q(10))(G(93)));
    }
    if (R.WTHSTN() < 0) {
        PARSEP(FILNAM.HFILES(2), FILNAM.HPATH, FILNAM.HFILN);
        out.write("(2A20,A16)", Items{}(FILNAM.WTHTXT()(1))(FILNAM.WTHTXT()(2))(FILNAM.HFILN));
    }
    if (X.FUELCI() == "Y") {
        out.write("(A1,'-',A16)", Items{}(periods > 1 ? "M" : "A")(FUELC02.FCFILN));
        for (int k = 1; k <= periods; ++k) {
            Items w;
            for (int t = 1; t <= 5; ++t) w(X.FUELID(t, k));
            out.write("(5(A8,2X))", w);
        }
    }
}

}  // namespace

void OUV40(const rt::int32& unit, rt::int32& status) {
    status = 0;
    auto& R = RAWDAT;
    auto& G = RAWDAT.GENDES;
    auto& D = RAWDAT.GENDAT;
    auto& X = RAWCHR;
    const auto saved = std::make_unique<SavedHouse>();
    Lines out{unit};

    R.HSI1() = 4;
    X.OLDHDR.blank();
    rt::FText<20> weather;
    weather.blank();
    if (R.WTHSTN() >= 0) weather = X.WTHNAM();
    for (auto& t : X.HSEID0) mark_blank(t);
    for (auto& t : X.HSEID1) mark_blank(t);
    for (int k = 2; k <= 4; ++k) mark_blank(X.HSEID2(k));
    // The foundation marks of the older layout are written blank.
    for (int i = 1; i <= 4; ++i) {
        X.BSMINS(i).blank();
        R.BSMTYP(i) = 0;
    }
    if (G(87) < 1 || G(87) > 5) G(87) = 1;

    out.write("(A3,A10,I4,I3,I3,I6,A1,A20,A10,I5,I2)",
              Items{}(X.OLDHDR)(X.HSEID2(1))(R.WTHSTN())(R.WTHREG)(0)(R.HSI1())(X.OUTUNT())(weather)(
                  X.FILEID().sub(1, 10))(612)(G(87)));
    out.write("(A30,A30,A1)", Items{}(X.HSEID0(1))(X.HSEID0(2))("z"));
    Items w3;
    w3(X.HSEID1(1))(X.HSEID1(2))(X.HSEID2(3))(X.HSEC12())(X.HSEID0(16))(X.HSEID1(3))(X.HSEID1(4))(X.HSEID2(4));
    for (int k = 1; k <= 9; ++k) w3(G(k));
    w3(X.HSEID0(15));
    for (int k = 65; k <= 69; ++k) w3(G(k));
    out.write("(A20,A20,A10,A12/A30,A20,A20,A10/6I2,I5,2I2,1X,A30,I5,4I3)", w3);

    Items w4;
    w4(G(4))(G(5))(X.IUNITS());
    for (int i = 1; i <= 4; ++i) w4(X.BSMINS(i));
    for (int i = 1; i <= 4; ++i) w4(R.BSMTYP(i));
    w4(G(14))(G(15))(G(18))(G(19))(G(22))(X.SWCH07());
    for (int i = 1; i <= 3; ++i) w4(X.CSBSMT(i));
    w4(CALDAT.NUMUWC())(R.HSR(1))(R.HSR(2))(R.HSR(3));
    for (int r = 1; r <= 8; ++r) w4(R.NTRIES(17 + r) >= 1 ? kDir[r - 1] : "  ");
    for (int k = 1; k <= 6; ++k) w4(R.ROOMS(k));
    out.write("(2I1,5A1,4I1,I2,4I1,4A1,I3,3F5.1,8A2,6I2)", w4);

    G(46) = rt::int16(CODAT1.NUMCDS());
    G(47) = rt::int16(CODAT1.LNUMCD());
    out.write("(4I3,3F6.3,2F6.1,4F8.1)", Items{}(R.ATTINT(8))(G(23))(G(46))(G(47))(R.HSR(8))(CALDAT.EffMF)(D(24))(
                                             D(10))(D(11))(D(1))(D(2))(D(3))(D(38)));
    user_codes(out);

    const int nuwc = bounded(CALDAT.NUMUWC(), 32);
    if (nuwc > 0) {
        Items w;
        for (int q = 1; q <= nuwc; ++q) {
            w(q)(CALDATC.USRWCD(q))(X.UWCDES(q))(CALDAT.UWCINT(q));
            for (int k = 1; k <= 5; ++k) w(CALDAT.UWCVAL(k, q));
        }
        out.write("(I3,1X,A6,1X,A30,I3,5F10.4)", w);
    }
    components(out);
    systems(out);

    saved->restore();
    status = out.status;
}

// ------------------------------------------------------------ replacing
namespace {

// First line of a file, without its line end ("" when it cannot be read).
std::string first_line(const std::string& path) {
    // Only a regular file of a batch copy's size is read (never a device
    // or a pipe).
    std::string text;
    if (!rt::read_regular_file(path, std::size_t(16) << 20, text)) return {};
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool all_of(std::string_view s, std::string_view allowed) { return s.find_first_not_of(allowed) == s.npos; }

// The first line of the batch copy carries 612 and 4 in fixed columns.
bool copy_first_line(const std::string& l) {
    return l.size() == 67 && l.substr(23, 6) == "     4" && l.substr(60, 5) == "  612";
}

// The first line of the foundation file: a type digit, 9 blanks, six type
// digits, 4 blanks, six pony digits, 4 blanks, six header counts.
bool foundation_first_line(const std::string& l) {
    constexpr std::string_view kDigits = "0123456789*";
    return l.size() == 42 && all_of(l.substr(0, 1), kDigits) && all_of(l.substr(1, 9), " ") &&
           all_of(l.substr(10, 6), kDigits) && all_of(l.substr(16, 4), " ") && all_of(l.substr(20, 6), kDigits) &&
           all_of(l.substr(26, 4), " ") && all_of(l.substr(30, 12), " -0123456789*");
}

}  // namespace

bool older_copy_replaceable(int which, const std::string& path) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) == 0 && !ec) return true;
    const std::string line = first_line(path);
    if (which == 1 ? copy_first_line(line) : foundation_first_line(line)) return true;
    const std::string msg = numbered_format(10204, {rt::to_stored_path(path)});
    WINMSG(msg);
    WINMB(msg);
    return false;
}

void install_legacy_batch_steps() { set_older_writers(&OUV40, &SAVEV80, &older_copy_replaceable); }

}  // namespace qor
