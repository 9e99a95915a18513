// The graph parameter table: every setting of the graph being drawn, its
// defaults, its addressing, saving, restoring and dump, the one-line
// setters, the data array key and the user hooks.
#include "rt/std_common.h"

#include <cmath>
#include <cstdlib>

#include "qor/services.h"
#include <vector>

#include "qor/blocks/all.h"
#include "rt/paths.h"
#include "rt/units.h"
#include "state.h"

namespace qor {
using namespace plot;

namespace {

// Defaults of the common group (parameters 0..8) and of the X and Y groups
// (parameters 0..27).
constexpr real4 kCommon[9] = {1, 0, 1, 1.0e30f, 0, 1, 0, 1.0f, 1.0f};
// Parameters 13 and 14 start as 150 and 900 here and as 125 and 700 in the Y group. XLOCTP and
// YLOCRT measure the distance between them, so a new default also moves an axis placed by those
// two setters.
constexpr real4 kAxisX[28] = {1, 1, 0, 1, 8, 0, 20, 5, 0, 2, 0, 0, 0, 150, 900, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr real4 kAxisY[28] = {1, 1, 0, 1, 8, 0, 9, 5, 0, 2, 0, 0, 0, 125, 700, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};

// k counts from 0 inside its group, and IBASEX adds the group's start from the table header.
// BINITT must therefore have filled the header before a setter is used, or the value lands on a
// wrong index or is dropped by COMSET.
void setx(int32 k, real4 v) { COMSET(IBASEX(k), v); }
void sety(int32 k, real4 v) { COMSET(IBASEY(k), v); }
void setc(int32 k, real4 v) { COMSET(IBASEC(k), v); }
bool in(int32 n, int32 lo, int32 hi) { return n >= lo && n <= hi; }

}  // namespace

// Rebuilds the whole layout, header first and then the common, X and Y groups, so settings made
// earlier through the setters are lost. Call it before the setters, not after them.
void BINITT() {
    int32 w = 0, h = 0;
    CHRCEL(w, h);
    // A cell width of zero is taken to mean that plotting has not been started, so it is started
    // here before the table is filled.
    if (w == 0) {
        INITT(120);
        ERREC(1);
    }
    const int32 header = 7, lc = 9, lx = 28, ly = 28;
    // With 7 header slots the groups start at 8, 17 and 45, and slot 1 receives 45 + 28 = 73, the
    // first index after the Y group. A longer group must keep this total within the 80 entries
    // that the access functions allow.
    const int32 bc = 1 + header, bx = bc + lc, by = bx + lx;
    TABLE(5) = real4(lc);
    TABLE(6) = real4(lx);
    TABLE(7) = real4(ly);
    TABLE(2) = real4(bc);
    TABLE(3) = real4(bx);
    TABLE(4) = real4(by);
    TABLE(1) = real4(by + ly);
    for (int k = 0; k < lc; ++k) TABLE(bc + k) = kCommon[k];
    for (int k = 0; k < lx; ++k) TABLE(bx + k) = kAxisX[k];
    for (int k = 0; k < ly; ++k) TABLE(by + k) = kAxisY[k];
}

// An index outside 7..80 is ignored without a message. This keeps the size in slot 1 and the group
// starts in slots 2 to 4 from being overwritten through a setter.
void COMSET(const int32& I, const real4& V) {
    if (I >= 7 && I <= 80) TABLE(I) = V;
}

// Unlike COMSET this also reads the header. An index outside 1..80 gives 0, which a caller can't
// tell from a stored zero.
real4 COMGET(const int32& I) { return I >= 1 && I <= 80 ? TABLE(I) : 0.0f; }

// Parameter numbers count from 0 while the table counts from 1. With the layout of BINITT, common
// parameter 3 is index 11, and parameter 13 is index 30 for X and 58 for Y.
int32 IBASEC(const int32& I) { return I + trunc(TABLE(2)); }
int32 IBASEX(const int32& I) { return I + trunc(TABLE(3)); }
int32 IBASEY(const int32& I) { return I + trunc(TABLE(4)); }
// Swaps between the two axis groups by their start index. An argument that is not the Y start,
// even one inside the Y group, gives the Y start.
int32 IOTHER(const int32& IB) { return IB == IBASEY(0) ? IBASEX(0) : IBASEY(0); }

// Maps the leading value of a data array to a key: zero or more gives 1, -1 gives 2, -2 gives 3
// and anything lower gives 4.
void KEYSET(const real4& R, int32& KEY) {
    const int32 r = trunc(R);
    KEY = r >= 0 ? 1 : r == -1 ? 2 : r == -2 ? 3 : 4;
}

// The copy includes the header, so A[0] holds the length that RESCOM needs. A must have room for
// as many entries as slot 1 says, 73 after BINITT and 80 at the most.
void SAVCOM(real4* A) {
    const int32 n = std::min(trunc(TABLE(1)), 80);
    for (int32 i = 1; i <= n; ++i) A[i - 1] = TABLE(i);
}

// The length comes from the saved copy, not from the current table, so a copy taken under another
// layout brings its own group starts back with it. A length below 1 restores nothing.
void RESCOM(const real4* A) {
    const int32 n = std::min(trunc(A[0]), 80);
    for (int32 i = 1; i <= n; ++i) TABLE(i) = A[i - 1];
}

void COMDMP() {
    // The printer is the file "PRN" in the user's data folder.
    FIXPATH(FILNAM.HFILES(7));
    rt::OpenSpec how;
    how.file = rt::resolve_path(std::string(FILNAM.HFILES(7).sub(1, std::size_t(FILNAM.HFILES(7).used()))) + "PRN");
    how.status = rt::OpenStatus::Replace;
    how.action = rt::Action::Write;
    if (rt::unit_open(1, how) != 0) {
        WINMSG(" COMDMP: the printer file could not be opened");
        return;
    }
    rt::unit_write_line(1, "");
    rt::unit_write_line(1, " AG2 Common  DUMP");
    rt::unit_write_line(1, "");
    std::vector<rt::OutItem> items;
    // Index and value alternate in the list. The format takes five pairs to a line and starts
    // again for the next five, so the 80 entries fill 16 lines.
    for (int32 i = 1; i <= 80; ++i) {
        items.emplace_back(int(i));
        items.emplace_back(float(TABLE(i)));
    }
    rt::unit_write(1, "(5(I8,1PE12.5))", std::span<const rt::OutItem>(items.data(), items.size()));
    rt::unit_close(1);
}

// The one-line setters with a range test leave the old value in place when the argument is out of
// range, and the caller is not told.
void XNEAT(const int32& N) { if (in(N, 0, 1)) setx(0, real4(N)); }
void YNEAT(const int32& N) { if (in(N, 0, 1)) sety(0, real4(N)); }
void XZERO(const int32& N) { if (in(N, 0, 1)) setx(1, real4(N)); }
void YZERO(const int32& N) { if (in(N, 0, 1)) sety(1, real4(N)); }
void XLOC(const int32& N) { setx(2, real4(N)); }
void YLOC(const int32& N) { sety(2, real4(N)); }
// Adds the distance between the Y screen limits to N: with the defaults 125 and 700, N = 0 stores
// 575. The sum is formed now, so a later SLIMY does not move the axis; call SLIMY first.
void XLOCTP(const int32& N) {
    setx(2, real4(N + trunc(std::fabs(TABLE(IBASEY(13)) - TABLE(IBASEY(14))))));
}
// The same for the Y axis, from the X screen limits: 150 and 900 with N = 10 store 760. SLIMX has
// to come first.
void YLOCRT(const int32& N) {
    sety(2, real4(N + trunc(std::fabs(TABLE(IBASEX(13)) - TABLE(IBASEX(14))))));
}
void XLAB(const int32& N) { setx(3, real4(N)); }
void YLAB(const int32& N) { sety(3, real4(N)); }
// Also zeroes parameters 5 and 8, which XTICS and XMTCS set, so those two must be called after
// this one. A refused N leaves the three values as they were.
void XDEN(const int32& N) {
    if (!in(N, 0, 10)) return;
    setx(4, real4(N));
    setx(5, 0);
    setx(8, 0);
}
void YDEN(const int32& N) {
    if (!in(N, 0, 10)) return;
    sety(4, real4(N));
    sety(5, 0);
    sety(8, 0);
}
void XTICS(const int32& N) { if (in(N, 0, 100)) setx(5, real4(N)); }
void YTICS(const int32& N) { if (in(N, 0, 100)) sety(5, real4(N)); }
void XLEN(const int32& N) { if (N >= 0) setx(6, real4(N)); }
void YLEN(const int32& N) { if (N >= 0) sety(6, real4(N)); }
void XFRM(const int32& N) { if (in(N, 0, 6)) setx(7, real4(N)); }
void YFRM(const int32& N) { if (in(N, 0, 6)) sety(7, real4(N)); }
void XMTCS(const int32& N) { if (in(N, 0, 100)) setx(8, real4(N)); }
void YMTCS(const int32& N) { if (N <= 100) sety(8, real4(N)); }
void XMFRM(const int32& N) { if (in(N, 0, 6)) setx(9, real4(N)); }
void YMFRM(const int32& N) { if (in(N, 0, 6)) sety(9, real4(N)); }
void XTYPE(const int32& N) { if (in(N, 1, 99)) setx(15, real4(N)); }
void YTYPE(const int32& N) { if (in(N, 0, 99)) sety(15, real4(N)); }
void XWDTH(const int32& N) { if (in(N, 0, 100)) setx(17, real4(N)); }
void YWDTH(const int32& N) { if (in(N, 0, 100)) sety(17, real4(N)); }
void XETYP(const int32& N) { if (in(N, 0, 4)) setx(21, real4(N)); }
void YETYP(const int32& N) { if (in(N, 0, 4)) sety(21, real4(N)); }
// The limits are stored unchecked and in the order given; A may be larger than B.
void DLIMX(const real4& A, const real4& B) {
    setx(11, A);
    setx(12, B);
}
void DLIMY(const real4& A, const real4& B) {
    sety(11, A);
    sety(12, B);
}
void SLIMX(const int32& I1, const int32& I2) {
    setx(13, real4(I1));
    setx(14, real4(I2));
}
void SLIMY(const int32& I1, const int32& I2) {
    sety(13, real4(I1));
    sety(14, real4(I2));
}
// Parameter 17 is among those cleared, so a width given through XWDTH has to be set again after
// this call.
void DINITX() {
    for (int32 k : {11, 12, 17, 10, 18}) setx(k, 0);
}
void DINITY() {
    for (int32 k : {11, 12, 17, 10, 18}) sety(k, 0);
}
void LINE(const int32& N) { setc(0, real4(N)); }
void STEPS(const int32& N) { setc(2, real4(N)); }
// A zero or negative value is ignored, which leaves the earlier limit, 1.0e30 by default, in
// force.
void INFIN(const real4& R) { if (R > 0) setc(3, R); }
void NPTS(const int32& N) { setc(4, real4(N)); }
void STEPL(const int32& N) { setc(5, real4(N)); }
void SIZES(const real4& R) { setc(7, R); }
void SIZEL(const real4& R) { setc(8, R); }

// ------------------------------------------------------------ user hooks

void UMNMX(const real4* array, real4& VMIN, real4& VMAX) { VMIN = VMAX = array[0]; }
// These hooks have neutral bodies, so a graph that reaches one without a replacement gets a zero
// or no drawing.
real4 UPOINT(const real4*, const int32&, const real4&) { return 0.0f; }
void USDRAW(const real4&, const real4&) {}
void USERS(const real4&, const real4&, const int32&) {}
void USESET(const real4&, const int32&, const int32&, int32*) {}
void UREVCT(const int32& IX, const int32& IY, real4& RX, real4& RY) {
    RX = real4(IX);
    RY = real4(IY);
}
// Passes coordinates through unscaled, dropping the fraction; UREVCT is the way back, without the
// lost fraction.
void USECOT(const real4& X, const real4& Y, int32& IX, int32& IY) {
    IX = trunc(X);
    IY = trunc(Y);
}
void URSCAL() { RB(12) = RB(13) = 1.0f; }
void ULINE(const real4&, const real4&, const int32&) {}

}  // namespace qor
