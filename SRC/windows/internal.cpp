/*
 * Gives the window routines their common message output, diagnostics switch and alert text.
 */
#include "rt/std_common.h"

#include "internal.h"

#include <vector>

#include "qor/blocks.h"
#include "qor/services.h"

namespace qor::windows_internal {

std::string format_text(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    return fill_numbered(n, items, " ", false);
}

void box_and_log(const std::string& line) {
    WINMB(line);
    WINMSG(line);
}

bool diagnostics_on() { return DEVICE.DIAGON() != 0; }

void set_request_text(const std::string& detail) {
    REPTCHC.REQSTR = detail;
    // The length is capped at the buffer's size, so a longer detail cannot make REQLEN point past
    // REQSTR.
    REPTCH.REQLEN = rt::int32(std::min<std::size_t>(detail.size(), REPTCHC.REQSTR.size()));
}

}  // namespace qor::windows_internal
