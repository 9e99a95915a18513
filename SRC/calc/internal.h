// Calls of the calculation spine into its replaceable steps.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "qor/numbered_format.h"
#include "rt/fmtio.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor::calc {
void run_balance();
void run_garage_balance();
void garage_check(const rt::int32& flag, rt::int32& status);
void base_loads(const rt::int32& occ, const rt::int32& e1, const rt::int32& e2, const rt::int32& dryer,
                rt::real4& total, rt::real4& l1, rt::real4& l2, rt::real4& l3, rt::real4& l4, rt::real4& en1,
                rt::real4& en2);
void batch_export();
void user_export();
void report_pages(const rt::int32& selection);
void ouv40(const rt::int32& unit, rt::int32& status);
void savev80(const rt::int32& unit, rt::int32& status);
bool older_copy_replaceable(int which, const std::string& path);
void fuel_listing(std::string_view flag);
void frload(const rt::int32& mode, rt::int32& months);
void fuelld(rt::TextRef name, const rt::int32& flag, rt::int32& status);

// A numbered text used as the format of the values (records joined by line
// feeds); a text without values comes back as it stands.
inline std::string text_line(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    return numbered_format(n, items);
}
}  // namespace qor::calc
