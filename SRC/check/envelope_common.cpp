// Helpers the envelope checks share: numbered message layouts, the
// diagnostics switch and the reading of construction codes.
#include <span>
#include <vector>

#include "envelope_state.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/services.h"

namespace qor::check_detail {

namespace {
std::string join_records(const std::vector<std::string>& records) {
    std::string out;
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (k) out += '\n';
        out += records[k];
    }
    return out;
}
}  // namespace

std::string fmt(std::string_view layout, std::initializer_list<rt::OutItem> items) {
    std::vector<std::string> records;
    const std::span<const rt::OutItem> span(items.begin(), items.size());
    if (rt::format_write(layout, span, records) == 0) return join_records(records);
    // Not a layout: the text with the values after it.
    records.clear();
    rt::format_write("*", span, records);
    std::string out(layout);
    for (const auto& r : records) out += r;
    return out;
}

std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    return fmt(reqstr(), items);
}

void box_and_log(const std::string& text) {
    WINMB(text);
    WINMSG(text);
}

bool trace_on() { return DEVICE.DIAGON() != 0; }

std::string code_copy(std::string_view code) {
    std::string c(code.substr(0, 32));
    c.resize(32, ' ');
    if (c.find_first_not_of(' ') >= 10) c.replace(0, 10, "0000000000");
    return c;
}

std::string code10(std::string_view code) { return code_copy(code).substr(0, 10); }

bool no_code(std::string_view code) { return code10(code) == "0000000000"; }

}  // namespace qor::check_detail
