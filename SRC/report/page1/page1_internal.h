// Working values shared by the sections of page 1 of the calculation report.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "qor/blocks/all.h"
#include "qor/report/page1.h"
#include "rt/fmtio.h"

namespace qor::page1 {

struct Page {
    std::string PG = " ";
    std::string LEAD = " ";
    bool LAYER = false;
    bool METRIC = true;
    int IU = 1;
    std::string NATXT = "N/A";
    std::string ENUN;
    bool NOWIN = true;
    rt::real4 DIVSR = 1.0f;
    std::string TMARK = " ";
    std::string marker = " ";  // the group marker
    // The code-list work area.
    CodeLines LINE{};
    rt::int32 NLINE = 0;
    int NCODE = 0;
    rt::FArray<rt::FText<32>, 96> CODEL{};
    rt::FArray<rt::FText<32>, 96> CODES{};
    rt::FArray<rt::int32, 96> NUMLI{};
    rt::FArray<rt::int32, 32> CODEUSED{};
    int user_foundation_codes = 0;
};
Page& page();

// Numbered text n as the format of one record with the items.
void line(int n, std::initializer_list<rt::OutItem> items = {});
// A record with a literal format.
void lit(std::string_view fmt, std::initializer_list<rt::OutItem> items = {});
// Item of a numbered list, trimmed (at least one character).
std::string item(int list, int it);
// A text up to its used length (at least one character).
std::string trim(std::string_view s);
// Unit label k of the page's column, first n characters (whole when n = 0).
std::string label(int k, int n = 0);
// The first n characters of a text, padded.
std::string first(std::string_view s, std::size_t n);
// The name of the component that holds a window or door (location text).
std::string parent_of(std::string_view loc, int* t_out = nullptr, int* c_out = nullptr);
// The first description line of an entry owning lines F..L of the work
// area; a blank line for an entry its describer gave no line (a code it
// refused), so that no other code's words are shown for it.
std::string first_line(int F, int L);
// Writes the code list of the work area: heading (list_heading with its
// lead value) before the first, text 1501 / 1502 lines.
void write_code_list(int heading, std::string_view lead);

int item_of_digit(char c);
// Sections.
void envelope_windows();     // window tables and codes
bool opaque_components();    // tables and code lists; false when the gate is closed
void user_codes_in_use();
void foundations();
void attic();
void assemblies();
void zones();

}  // namespace qor::page1
