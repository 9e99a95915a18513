// Page 1 of the calculation report (REPPG1): the heading and the
// description of the house, with the code describers that turn window,
// structure, lintel and foundation codes into plain words and the layer
// report of a construction code (RPTLAY).
#pragma once
#include <string>
#include <string_view>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// The line table of the code describers: 480 lines of 64 characters.
using CodeLines = rt::FArray<rt::FText<64>, 480>;

// Window code (characters 1-6), ending with a value text written from
// CODVAL and the used part of PRMT3 with the format that the first call of
// a series (NLINE <= 0) takes from the first 32 characters of LINE(1).
void CODSTR(std::string_view code, rt::int32& NLINE, CodeLines& LINE, const rt::real4& CODVAL,
            std::string_view PRMT3, const rt::int32& MAXCOL);
// Structure code (characters 1-10; 2-10 described).
void STRSTR(std::string_view code, rt::int32& NLINE, CodeLines& LINE, const rt::int32& MAXCOL);
// Lintel code (characters 1-3); wrap column 54.
void LTLSTR(std::string_view code, rt::int32& NLINE, CodeLines& LINE);
// Foundation slab code (characters 1-5) and interior wall code (1-6).
void BSMST5(std::string_view code, rt::int32& NLINE, CodeLines& LINE, const rt::int32& MAXCOL);
void BSMST7(std::string_view code, rt::int32& NLINE, CodeLines& LINE, const rt::int32& MAXCOL);

// The layer details of a construction code, written to the report unit LO.
void RPTLAY(std::string_view code);

// Page 1 of the calculation report; PG is the page-control letter ("p" or
// a blank).  Writes to the report unit LO.
void REPPG1(std::string_view PG);

// Pieces of page 1 that tests pin directly.
namespace page1 {
// Tilt of a window whose tilt value is `value`, located in component kind
// position t (1 ceiling) number c.
rt::real4 window_tilt(rt::real4 value, int t, int c);
// The roof pitch text of a slope (rise over run): "4.00/12", "12.0/12".
std::string pitch_text(rt::real4 slope);
// The lintel column of a lintel code: "N/A" becomes NATXT, a leading "L"
// a blank.
std::string lintel_column(std::string_view code, std::string_view natxt);
// The slab text of foundation i (its CFND5 code, FNDLABEL(i,3) otherwise).
std::string slab_text(int i);
// The exterior wall text of foundation i: the wall type its code names, or
// "Not specified" when the code names none.
std::string exterior_wall_text(int i);
// The first n characters of a text, blank-padded to n; a letter of several
// UTF-8 bytes counts as one character and is never cut apart.
std::string first(std::string_view s, std::size_t n);
// A text of the blocks as UTF-8: bytes that do not form UTF-8 are taken as
// Windows-1252 (station names of the weather directory).
std::string utf8_text(std::string_view s);
// The solar absorptance the calculation takes for a wall or roof colour
// selector: the typed value for 1 (when it lies in 0..1), otherwise the
// value that item n of colour list 88 carries (item 10 for a selector
// outside 1..11).
rt::real4 solar_absorptance(int selector, rt::real4 typed);
// The date of data entry as "2009-03-01"; a blank for a date not entered
// (or not a date).
std::string entry_date(int year, int month, int day);
// The item of ceiling-type list 468 that names the house's ceiling type.
int ceiling_type_item(int type);
// The item of list 88 that selector names, as the calculation reads it.
int colour_item(int selector, rt::real4 typed);
// What the reports say of the year built, from the year-built code and the
// year: the period the code names (kYearPeriod, codes 2 and above), else
// the year when the house gives one (kYearGiven), else not applicable.
enum YearBuilt { kYearNotGiven, kYearGiven, kYearPeriod };
YearBuilt year_built_kind(int code, int year);
}  // namespace page1

// Forget what the describers keep between calls (tests).
void reset_page1();

}  // namespace qor
