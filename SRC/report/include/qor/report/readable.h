// The report file as a person reads it.  The report file keeps, in column 1
// of every line, the marker its viewers read ("p" begins a block, "s" a
// section heading, blank an ordinary line); the readable text has the
// markers interpreted instead: an empty line before a block, a section
// heading set apart and underlined, no marker letters, and unit labels
// printed in fixed-width fields closed up ("(MJ      )" reads "(MJ)").
#pragma once
#include <string>

namespace qor {

std::string readable_report(const std::string& marked);

}  // namespace qor
