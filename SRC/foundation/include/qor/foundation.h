// Foundation heat loss: the simplified foundation model and the basement,
// crawl-space and slab routines the checks and the balance call.
#pragma once
#include "rt/farray.h"
#include "rt/types.h"

namespace qor {

// The least depth below grade the model works with (a smaller depth is
// computed as this one).
constexpr rt::real4 kModelLeastDepth = 0.65f;
// The insulation resistance (m2K/W) at the end of the range the model's
// correlations were fitted on: a larger one is computed as this one, since
// past it the fitted powers of R no longer fall with more insulation.
constexpr rt::real4 kModelMostRsi = 5.0f;

// The simplified foundation heat-loss model: the above-grade conductance,
// the below-grade steady and periodic conductances (W/K) and the phase
// (rad) of foundation FndNum for configuration NumCC, written into
// RFNDATN(FndNum,10..13).  Rsi below 0.01 is raised to 0.01 in the caller's
// variable; no other argument is changed.
void BASESIMP(rt::int32& FndNum, rt::int32& NumCC, rt::real4& Height, rt::real4& Depth, rt::real4& Length,
              rt::real4& Width, rt::real4& OverLap, rt::real4& Rsi, rt::real4& SoilK, rt::real4& Wtable);

// Exposed areas (RFNDATN(i,54..56)) and exposed fractions (RFNDATN(i,24),
// (i,25), (i,31)) of basement or walkout i after its typed exposure or its
// attachments; diag: trace switch.
void BASEMENT_AREAS(rt::int32& IFND, rt::int32& DIAG);

// The four conductances (W/K) of basement or walkout i: above-grade
// envelope, floor to the main zone, below-grade wall and radiant floor.
void BASEMENTU_VALUES(rt::int32& IFND, rt::real4& UABOVE, rt::real4& UMAIN, rt::real4& UBGWALL,
                      rt::real4& UBGFLOOR, rt::int32& DIAG);

// The above-grade conductances (W/K) of all basements and walkouts as the
// basement zone uses them, by part: the walls (their simplified-model share
// after openings and attachments), the floor headers (rim joists) and the
// pony walls.  Shows no warning.
void basement_above_grade_parts(rt::real4& wall, rt::real4& header, rt::real4& pony);
// The conductance (W/K) of basement i's wall above grade, with `open` m2
// of windows and doors in it and `pony` when a pony wall stands on it: its
// share of the model's Sag, each part bound by the same wall in the
// outdoor air.  The annual balance and the design loads both take it; 0
// when the openings and attachments leave no wall.  A house held in feet
// for a report gives `fa` (ft2 to m2) and `fr` (R to RSI).
rt::real4 basement_above_grade_wall(int i, rt::real4 open, bool pony, rt::real4 fa = 1.0f, rt::real4 fr = 1.0f);
// The basements' above-grade loss q10 (component type 10) shared among
// their walls, floor headers and pony walls (parts 0-2: types 10, 14, 15)
// by their conductances: `ua` (W/K, basement_above_grade_parts) when known,
// else net area over resistance (`rsi` at least 0.01).  Every report that
// shows the three rows shares the loss so.
void basement_wall_loss_shares(float q10, const float arnet[3], const float rsi[3], const float ua[3],
                               float out[3]);

// Crawl-space heat loss: |MODE| < 2 runs the set-up pass (the house check
// calls it with -1), MODE 1..12 the monthly pass of that month (after the
// set-up pass for month 1).  QTANK: heat of hot-water tanks in the crawl
// space, W.
void CRAWLHL(const rt::int32& MODE, rt::real4& QTANK);

// Monthly heat loss of the slab-on-grade foundations into Q(m,8) and
// QCOMP(8); the exposed perimeter fraction RFNDATN(i,25) of the slabs and
// crawl spaces (types 3 to 6; a basement's or walkout's is its exposed
// areas').
void SLAB_ON_GRADE();

// Slabs flagged in ISATTACHED (24 flags) computed as one combined slab;
// adds to Q(m,8) and QCOMP(8).
void ATT_SLAB_ON_GRADE(rt::FArray<rt::int32, 24>& ISATTACHED);

// The basement balance record (35 words kept by the caller for a run) and
// the bin-conditions record (words 2 outdoor, 3 main-zone temperature, 11
// air change of the bin).  Flags are held as 0 or 1.
using BasementBalance = rt::FArray<rt::real4, 40>;
using BinConditions = rt::FArray<rt::real4, 35>;
namespace bsmbal {
enum : int {
    RADABOVE = 1, RADFLOOR, MAINSHARE, BSMHEATED, BSMCOOLED, QBGPER, UBGWALL, UBGFLOOR, DTRADFLR, UMAIN,
    UAIRBSM, UABOVE, QSOLBSM, QINTBSM, RADAFRAC, RADFFRAC, RADATEMP, RADFTEMP, SHSLFBIN, QBSMNEED, QBSMCOOL,
    QMAINFLOW, RHOCPBSM, DESRATIO, HLRBIN, TBSMMAX, TBSMPREV, QSUP1CAP, QSUP2CAP, UMAINBASE, RHOCPXCH,
    FMAINLEAK, RHOCPMAIN, TBSM, TBSMSET
};
}

// The basement zone of month IMONTH by temperature bins, pass ITER of the
// month's iteration.  IDES out: 1 when a bin of the month is colder than
// the design threshold.  IFIRST: non-zero on the first call of a run (the
// routine clears it).  REALXFR: the balance's exchange record (in: 1, 2, 3,
// 5, 16; out: 6 to 15, 17, 18).  BIN, BAL: the caller's bin-conditions and
// basement balance records.
void BASEMENTHL(const rt::int32& IMONTH, const rt::int32& ITER, rt::int32& IDES, rt::int32& IFIRST,
                rt::FArray<rt::real4, 32>& REALXFR, BinConditions& BIN, BasementBalance& BAL);

// Set-up of the balance record at the first call of a run.
void INIT_BASEMENTHL(rt::FArray<rt::real4, 32>& REALXFR, BasementBalance& BAL);

// The steady balance of the basement in one bin.
void BASEMENTHB(rt::int32& DIAG, BinConditions& BIN, BasementBalance& BAL);

// Clears the state the crawl-space model keeps between its passes.
void reset_foundation();

}  // namespace qor
