// Temperature bins of a month: a month described by its mean outdoor
// temperature and a spread, cut into 31 bins (bin 1 the warmest), each with
// its share of the month's hours.  The infiltration, ventilation, heating,
// cooling and foundation models all read the bins, so they live here, below
// every model that uses them.
#pragma once
#include "rt/types.h"

namespace qor {

// month <= 0: builds the standard distribution once (the cut-off shift
// becomes -month; spread is not read).  month 1..12: the bins of that month
// from TEMP(month) and the spread, cut symmetrically where the cold tail
// lies wholly below the heating design temperature.
void NORBIN(const rt::int32& month, const rt::real4& spread);

// Fraction (0..1) of the current month's hours colder than temperature;
// scale = -3.396/spread and mean = TEMP of the month last built.
rt::real4 CUMTMP(const rt::real4& temperature, const rt::real4& scale, const rt::real4& mean);

// Forgets the cut-off shift (tests; the bin tables live in the blocks).
void reset_bins();

}  // namespace qor
