#include "internal.h"

#include <vector>

#include "qor/blocks.h"
#include "qor/services.h"

namespace qor::windows_internal {

std::string format_text(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    const std::string fmt = reqstr();
    std::vector<std::string> records;
    const std::span<const rt::OutItem> span(items.begin(), items.size());
    std::string out;
    if (rt::format_write(fmt, span, records) == 0) {
        for (std::size_t k = 0; k < records.size(); ++k) {
            if (k) out += ' ';
            out += records[k];
        }
        return out;
    }
    // The text is not a format: show it with the values after it.
    records.clear();
    rt::format_write("*", span, records);
    out = fmt;
    for (const auto& r : records) out += r;
    return out;
}

void box_and_log(const std::string& line) {
    WINMB(line);
    WINMSG(line);
}

bool diagnostics_on() { return DEVICE.DIAGON() != 0; }

void set_request_text(const std::string& detail) {
    REPTCHC.REQSTR = detail;
    REPTCH.REQLEN = rt::int32(std::min<std::size_t>(detail.size(), REPTCHC.REQSTR.size()));
}

}  // namespace qor::windows_internal
