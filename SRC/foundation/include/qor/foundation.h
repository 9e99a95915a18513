// Foundation heat loss: the simplified foundation model and the basement,
// crawl-space and slab routines the checks and the balance call.
#pragma once
#include "rt/farray.h"
#include "rt/types.h"

namespace qor {

// The simplified foundation heat-loss model: four heat-loss coefficients of
// foundation FndNum for configuration NumCC, written into RFNDATN(i,10..13).
// The routine may correct its inputs in place.
void BASESIMP(rt::int32& FndNum, rt::int32& NumCC, rt::real4& Height, rt::real4& Depth, rt::real4& Length,
              rt::real4& Width, rt::real4& OverLap, rt::real4& Rsi, rt::real4& SoilK, rt::real4& Wtable);

// Exposed perimeter and wall areas of basement or walkout i
// (RFNDATN(i,24), (i,25), (i,31), (i,54..56)); sw: trace switch.
void BASEMENT_AREAS(rt::int32& i, rt::int32& sw);

// Crawl-space heat loss; mode -1 (|mode| < 2) is the set-up pass of the
// house check, which recomputes GENDAT(141) and GENDAT(142).
void CRAWLHL(const rt::int32& mode, rt::real4& value);

// Monthly heat loss of the slab-on-grade foundations into Q(m,8).
void SLAB_ON_GRADE();

// The basement zone of month m by temperature bins, pass `pass` of the
// month's iteration; exchange: the balance's exchange record (elements 1,
// 2, 3, 5 and 16 in; 6, 7, 9, 10, 11, 13, 15, 18 out); the two design-load
// records of the room-by-room loads.
void BASEMENTHL(const rt::int32& month, const rt::int32& pass, rt::int32& out, const rt::int32& flag,
                rt::FArray<rt::real4, 32>& exchange, rt::FArray<rt::real4, 35>& design1,
                rt::FArray<rt::real4, 40>& design2);

}  // namespace qor
