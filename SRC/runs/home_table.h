// The home report table: its 85 fixed columns with their formats, the
// heading line, the value formatter, the value line and the fuel-use file.
// The table and its 2048-character line have their own storage, apart from
// the export tables of the spreadsheet exports.
#pragma once
#include <string>
#include <string_view>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

struct HomeReportTable {
    rt::FArray<rt::FText<16>, 96> NVARLIST;
    rt::FArray<rt::FText<8>, 96> FMTS;
    rt::int32 NumVar = 0;
    rt::int32 NumFmp = 0;
    rt::FArray<rt::FText<16>, 32> FMTSPC;
    rt::FArray<rt::int32, 96> FMTPTR{};
    rt::FArray<rt::int32, 32> FMTWID{};
    rt::FArray<rt::int32, 32> VTYPES{};
    rt::FArray<rt::int32, 96> IWANT{};
    std::string CSVALS;  // the line under construction (at most 2048)
    rt::int32 CsvLen = 0;
    bool ready = false;  // AINISTR has run
};
HomeReportTable& home_table();
// Fills the fixed names and codes, forgets the derived formats.
void reset_home_table();

// Derives the distinct formats of the fixed codes (once per process).
void AINISTR();
// The heading line into CSVALS / CsvLen.
void EXPNAM();
// Appends one value (type 1 text, 2 real, 3 integer) by distinct format.
void TSVAL1(const rt::int32& itype, std::string_view cval, const rt::real4& rval, const rt::int32& ival,
            const rt::int32& ifmt);
// The value line of the house in the core; `orig` is the space-heating and
// hot-water energy the run recorded (MJ), `mode` and `submode` the house's
// program mode and variant before the run.
void EXPECM(const rt::int32& mode, const rt::int32& submode, rt::real4 orig);
// The home report line in CSVALS, tab-safe: the first CsvLen characters.
std::string home_line();
// The fuel-use file beside the home report file `name` (stored form, its
// ".Txt" becoming ".Sup"): status 0 written; `name` is changed in place.
void EXPIRV(std::string& name, rt::int32& status);

}  // namespace qor
