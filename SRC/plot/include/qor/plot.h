// The vector plot package.
//
// Device layer: a virtual graphics terminal of integer screen points
// (X 0..1023, Y 0..780, Y upward) with a current position that is both pen
// and text cursor, a mode (text, vector, point, dash), a character cell of
// 14 x 22 points and a virtual (user) window mapped onto a screen window.
// It renders nothing: every visible effect is one call of the host's drawing
// function (DEVPLOT, registered with set_plot_proc) with an operation code,
// the operation's values lying in ASCIIT / ASCIITC during the call.
//
// Graph layer: one table of 80 reals (TABLE) holds every setting of the
// graph; CHECK completes it from the data (ranges, ticks, label widths) and
// DSPLAY draws curve, axes and labels.
//
// Every routine takes its arguments by reference; integers and reals are 32
// bits.  Arrays are 1-based as the routines describe them: `a[0]` is element
// 1.  Data arrays of the graph layer come in the forms of KEYSET (plain,
// counted, equally spaced, calendar, user).  Texts are arrays of character
// codes (1..127, blank 32).  The package reports no status.
#pragma once
#include <string>
#include <string_view>

#include "rt/types.h"

namespace qor {

using rt::int32;
using rt::real4;

// Operation codes of the host's drawing function.
enum PlotOp : int32 {
    PLOT_BEGIN = 1,
    PLOT_CLEAR = 2,
    PLOT_END = 3,
    PLOT_POINT = 4,
    PLOT_MOVE = 5,
    PLOT_DRAW = 6,
    PLOT_TEXT = 7,
    PLOT_SIGNAL = 8,
    PLOT_TEXT_UP = 9,
    PLOT_BEGUN = 11,
};

// ---------------------------------------------------------------- state
// The package state: RB(1..19) reals, IB(1..41) integers (see plot.cpp).
real4& plot_rb(int i);
int32& plot_ib(int i);
// Resets every value the package keeps between calls to its load state.
void reset_plot();

// ---------------------------------------------------------------- device
void INITT(const int32& arg);
void FINITT(const int32& IX, const int32& IY);
void ERASE();
void NEWPAG();
void RESET();
void SVSTAT(real4* RARRAY);        // 60 reals
void RESTAT(const real4* RARRAY);  // 60 reals
void RECOVR();
void TXTMOD();
void VECMOD();
void PNTMOD();
void XYCNVT(const int32& IX, const int32& IY);
void XYPNT(const int32& IX, const int32& IY);
void CHRBCK();
void CRETRN();
void SIGNAL();
void CHRCEL(int32& W, int32& H);

// ---------------------------------------------------------------- windows
void DWINDO(const real4& XMIN, const real4& XMAX, const real4& YMIN, const real4& YMAX);
void RWINDO(const real4& X, const real4& DX, const real4& Y, const real4& DY);
void LWINDO(const real4& XMIN, const real4& XMAX, const real4& YMIN, const real4& YMAX, const int32& N);
void PWINDO(const real4& R1, const real4& R2, const real4& A0, const real4& V1, const real4& V2,
            const real4& A1);
void SWINDO(const int32& IX, const int32& LX, const int32& IY, const int32& LY);
void SWINDM(const int32& IXMIN, const int32& IXMAX, const int32& IYMIN, const int32& IYMAX);
void LINSCL();
void LOGSCL(const int32& N);
void POLTRN(const real4& A0, const real4& A1, const real4& R0);
void RESCAL();
void PSCAL();
void WINCOT(const real4& X, const real4& Y, int32& IX, int32& IY);
void REVCOT(const int32& IX, const int32& IY, real4& X, real4& Y);
void LVLCHT();
void RROTAT(const real4& DEG);
void RELSCL(const real4& S);
void RELXFM(const real4& DX, const real4& DY, real4& X, real4& Y);

// ---------------------------------------------------------------- clipping, moves, draws
void PCLIPT(const real4& X, const real4& Y);
void CLIPT(const real4* in, real4* out);  // 4 reals each: X1, Y1, X2, Y2
void PARCLT(const real4& A, const real4& B, const real4& LO, const real4& HI, real4& OA, real4& OB);
void V2ST(const int32& K, const real4& X, const real4& Y, int32& IX, int32& IY);
void MOVABS(const int32& IX, const int32& IY);
void DRWABS(const int32& IX, const int32& IY);
void PNTABS(const int32& IX, const int32& IY);
void MOVREL(const int32& DX, const int32& DY);
void DRWREL(const int32& DX, const int32& DY);
void PNTREL(const int32& DX, const int32& DY);
void MOVEA(const real4& X, const real4& Y);
void DRAWA(const real4& X, const real4& Y);
void POINTA(const real4& X, const real4& Y);
void MOVR(const real4& DX, const real4& DY);
void DRAWR(const real4& DX, const real4& DY);
void POINTR(const real4& DX, const real4& DY);
void DRAWSA(const real4& X, const real4& Y);
void DRAWSR(const real4& DX, const real4& DY);
void SMOVEA(const real4& X, const real4& Y);
void SDRAWA(const real4& X, const real4& Y);

// ---------------------------------------------------------------- dashed lines
void DSHMOD(const int32& L);
void TKDASH(const int32& IX, const int32& IY);
void DSHABS(const int32& IX, const int32& IY, const int32& L);
void DSHREL(const int32& DX, const int32& DY, const int32& L);
void DASHA(const real4& X, const real4& Y, const int32& L);
void DASHR(const real4& DX, const real4& DY, const int32& L);
void DASHSA(const real4& X, const real4& Y, const int32& L);
void DASHSR(const real4& DX, const real4& DY, const int32& L);

// ---------------------------------------------------------------- text
// LABL: a text of at most 70 characters (shorter views are blank-padded).
void LBLER(const int32& IX, const int32& IY, std::string_view LABL, const int32& IFLAG);
void ANSTR(const int32& NCHAR, const int32* IADE);
void TOUTST(const int32& NCHAR, const int32* IADE);
void A1OUT(const int32& NCHAR, std::string_view text);
void AOUTST(int32& NCHAR, std::string_view text);
void ONECHR(const int32& code);
void LINEF();
void NEWLIN();
// Line input: reads typed lines from the installed line source (standard
// input unless a test installs another); IADE receives NCHAR codes.
void TINSTR(const int32& NCHAR, int32* IADE);
void TINPUT(int32& code);
// text: the caller's field of `length` characters (never written beyond).
void A1IN(const int32& NCHAR, char* text, int length);
void AINST(const int32& NCHAR, char* text, int length);
void ADEIN(int32& N, int32* INBUFF);  // INBUFF: 72 codes
using PlotLineSource = bool (*)(std::string& line);
void set_plot_line_source(PlotLineSource source);
void KAM2AS(int32& N, std::string_view LABL, int32* IADE);
void KAS2AM(const int32& N, const int32* IADE, char* LABL, int length);
void KA12AS(const int32& N, std::string_view CHRLBL, int32* IADE);
void KAS2A1(const int32& N, const int32* IADE, char* CHRLBL, int length);

// ---------------------------------------------------------------- symbols and stroke characters
void SYMBL(const int32& N);
void BSYMS(const real4& X, const real4& Y, const int32& N);
void TEKSYM(const int32& N);
void SOFTEK(const int32& N);
void LCHAR(const int32* IAC);
void SCHAR(const int32* IAC);
// Stroke-character settings; ROUTINE is LCHAR or SCHAR, S its codes.
using StrokeRoutine = void (*)(const int32*);
void SLETS(const int32& N, const int32* S, StrokeRoutine ROUTINE, const real4& XS, const real4& YS,
           const int32& M);

// ---------------------------------------------------------------- graph parameter table
void BINITT();
void COMSET(const int32& I, const real4& V);
real4 COMGET(const int32& I);
int32 IBASEC(const int32& I);
int32 IBASEX(const int32& I);
int32 IBASEY(const int32& I);
int32 IOTHER(const int32& IB);
void KEYSET(const real4& R, int32& KEY);
void SAVCOM(real4* A);
void RESCOM(const real4* A);
void COMDMP();
void XNEAT(const int32& N);
void YNEAT(const int32& N);
void XZERO(const int32& N);
void YZERO(const int32& N);
void XLOC(const int32& N);
void YLOC(const int32& N);
void XLOCTP(const int32& N);
void YLOCRT(const int32& N);
void XLAB(const int32& N);
void YLAB(const int32& N);
void XDEN(const int32& N);
void YDEN(const int32& N);
void XTICS(const int32& N);
void YTICS(const int32& N);
void XLEN(const int32& N);
void YLEN(const int32& N);
void XFRM(const int32& N);
void YFRM(const int32& N);
void XMTCS(const int32& N);
void YMTCS(const int32& N);
void XMFRM(const int32& N);
void YMFRM(const int32& N);
void XTYPE(const int32& N);
void YTYPE(const int32& N);
void XWDTH(const int32& N);
void YWDTH(const int32& N);
void XETYP(const int32& N);
void YETYP(const int32& N);
void DLIMX(const real4& A, const real4& B);
void DLIMY(const real4& A, const real4& B);
void SLIMX(const int32& I1, const int32& I2);
void SLIMY(const int32& I1, const int32& I2);
void DINITX();
void DINITY();
void LINE(const int32& N);
void STEPS(const int32& N);
void INFIN(const real4& R);
void NPTS(const int32& N);
void STEPL(const int32& N);
void SIZES(const real4& R);
void SIZEL(const real4& R);
void HBARST(const int32& pattern, const int32& width, const int32& spacing);
void VBARST(const int32& pattern, const int32& width, const int32& spacing);

// User hooks with the package's own minimal bodies.
void UMNMX(const real4* array, real4& VMIN, real4& VMAX);
real4 UPOINT(const real4* array, const int32& I, const real4& last);
void USDRAW(const real4& X, const real4& Y);
void USERS(const real4& X, const real4& Y, const int32& N);
void USESET(const real4& value, const int32& width, const int32& base, int32* codes);
void UREVCT(const int32& IX, const int32& IY, real4& RX, real4& RY);
void USECOT(const real4& X, const real4& Y, int32& IX, int32& IY);
void URSCAL();
// The line hook of negative line types: a curve's point i at (x, y).
void ULINE(const real4& x, const real4& y, const int32& i);

// ---------------------------------------------------------------- axis scaling
void CHECK(const real4* X, const real4* Y);
void TYPCK(const int32& IB, const real4* array);
void RGCHEK(const int32& IB, const real4* array);
void MNMX(const real4* array, real4& VMIN, real4& VMAX);
real4 DATGET(const real4* array, const int32& I, const int32& key);
void OPTIM(const int32& IB);
void LOPTIM(const int32& IB);
real4 ROUNDD(const real4& X, const real4& S);
real4 ROUNDU(const real4& X, const real4& S);
// Table of 10 rows stored by column: entry (position, column) is
// table[(column - 1) * 10 + position - 1]; `position` moves to the entry found.
real4 FINDGE(const real4& V, const real4* table, int32& position, const int32& column);
real4 FINDLE(const real4& V, const real4* table, int32& position, const int32& column);
int32 LOCGE(const int32& V, const int32* table, int32& position, const int32& offset);
int32 LOCLE(const int32& V, const int32* table, int32& position, const int32& offset);
void TSET(const int32& IB);
void TSET2(const int32& P, const int32& Q, const int32& R, const int32& form, int32& A, int32& B);
void SPREAD(const int32& IB);

// ---------------------------------------------------------------- calendar axes
void LEAP(const int32& IY);
bool plot_leap_flag();
void YMDYD(int32& IYOUT, int32& IDOYOUT, const int32& IY, int32& IM, const int32& ID);
void YDYMD(const int32& IY, int32& IDOY, int32& IYOUT, int32& IMOUT, int32& IDOUT);
real4 CALPNT(const real4* array, const int32& I);
void CMNMX(const real4* array, real4& VMIN, real4& VMAX);
void CALCON(real4& A, real4& B, const int32& type, const int32& direction);
void COPTIM(const int32& IB);
void MONPOS(const int32& IB, const int32& IY, const real4& R, real4& OUT);

// ---------------------------------------------------------------- drawing
void DSPLAY(const real4* X, const real4* Y);
void SETWIN();
void GRID();
void FRAME();
void LOGTIX(const int32& base, const real4& pos, const real4& step, const int32& m1, const int32& m2);
void GLINE(const int32& base, const real4& value, real4& where);
void PLACE(const int32& n);

// ---------------------------------------------------------------- labels and texts
void LABEL(const int32& base);
void REMLAB(const int32& base, const int32& a, const int32& t, const int32& x, const int32& y);
void JUSTER(const int32& width, const int32* codes, const int32& just, const int32& fill, int32& count,
            int32& shift);
void NOTATE(const int32& x, const int32& y, const int32& n, const int32* codes);
void ALFSET(const real4& value, const int32& width, const int32& t, int32* codes);
void HLABEL(const int32& n, const int32* codes);
void HSTRIN(const int32* codes);
void VLABEL(const int32& n, const int32* codes);
void ERREC(const int32& k);

// ---------------------------------------------------------------- number formats and days
void NUMSET(const real4& value, const int32& width, const int32& base, int32* codes, const int32& fill);
void IFORM(const real4& value, const int32& W, int32* codes, const int32& fill);
void FONLY(const real4& value, const int32& W, int32& d, int32* codes, const int32& fill);
void FFORM(const real4& value, const int32& W, int32& d, int32* codes, const int32& fill);
void EFORM(const real4& value, const int32& W, int32& d, int32* codes, const int32& fill);
void ESPLIT(const real4& value, const int32& W, const int32& d, int32& e);
void EXPOUT(const int32& base, const int32& n, int32* codes, const int32& W, const int32& fill);
void WIDTH(const int32& base);
void LWIDTH(const int32& base);
void IUBGC(const int32& year, const int32& day, int32& sd);
void OUBGC(int32& year, int32& day, const int32& sd);
int32 IUBGC(const int32& year, const int32& day);

// ---------------------------------------------------------------- curves and bars
void CPLOT(const real4* X, const real4* Y);
void BAR(const real4& x, const real4& y, const int32& kind);
void FILBOX(const int32& x1, const int32& y1, const int32& x2, const int32& y2, const int32& pattern,
            const int32& spacing);

}  // namespace qor
