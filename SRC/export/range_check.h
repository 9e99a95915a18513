// The range tables of the standard's checks and their single-value check
// (shared by the range checks and their tests).
#pragma once
#include <string>
#include <vector>

#include "rt/farray.h"
#include "rt/types.h"

namespace qor::exportst {

struct RangeTables {
    rt::FArray<rt::real4, 3, 2, 512> TSV_RANGE{};
    rt::FArray<rt::real4, 2, 5, 10> HS_MINEFF{};
    rt::FArray<rt::real4, 2, 5, 10> DHW_MINEF{};
    rt::FArray<rt::int32, 3> IYEARS{};
};
RangeTables& range_tables();

// Reads the range file's text into the tables: 1 loaded (also an empty or
// short file), 0 a read error (said with its line; what was read before it
// stays).
int GET_TSV_CHECK_DATA(const std::string& text);

// One value against its range: 0 inside, 1 outside with the message that
// names it.  itype 1 integer, else real; a negative variable number labels
// the name "Ast"; unit the unit code of the value shown.
int RANGE_CHECK(int itype, int ivar, int imin, int imax, float rmin, float rmax, int ival, float rval, int unit,
                std::string& message);

// The messages of the failures of the last house checked.
std::vector<std::string>& last_check_failures();

}  // namespace qor::exportst
