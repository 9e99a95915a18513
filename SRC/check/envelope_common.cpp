// Helpers the envelope checks share: messages, the diagnostics switch and
// the reading of construction codes.
#include "envelope_state.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/services.h"

namespace qor::check_detail {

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
