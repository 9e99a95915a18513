// Helpers the envelope checks share: messages, the diagnostics switch and
// the reading of construction codes.
#include "rt/std_common.h"

#include "envelope_state.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/services.h"

namespace qor::check_detail {

void box_and_log(const std::string& text) {
    WINMB(text);
    WINMSG(text);
}

bool trace_on() { return DEVICE.DIAGON() != 0; }

// The copy has a fixed length of 32: a longer code is cut and a shorter one filled with blanks, so
// the callers can take the first 10 characters without a length test.
std::string code_copy(std::string_view code) {
    std::string c(code.substr(0, 32));
    c.resize(32, ' ');
    // An empty or all-blank code gets the zeros too, because the "not found" result of the search
    // is larger than 10.
    if (c.find_first_not_of(' ') >= 10) c.replace(0, 10, "0000000000");
    return c;
}

std::string code10(std::string_view code) { return code_copy(code).substr(0, 10); }

bool no_code(std::string_view code) { return code10(code) == "0000000000"; }

rt::int32 locate_host(rt::TextRef code, int kind, int entry, rt::real4 tilt, int (*entries_of)(int),
                      rt::int32& h, rt::int32& n, int& text) {
    h = n = 0;
    const rt::int32 bad = BADLOC(code, h, n);
    int error = 0;
    text = 0;
    // A host number of 0 (or below) names no host: refused like an invalid
    // code.
    if (bad != 0 || n < 1) {
        error = 142;
        text = 1377;
    } else if (h == 10) {
        // The foundation table has 24 rows, so type 0 stands in for a larger number and the row is
        // not read.
        const int ft = n <= 24 ? BSMT96.IFNDATN(n, 1) : 0;
        if (n <= 24 && ft >= 4 && ft <= 6 && kind <= 8) {
            h = 5;
        } else if (n <= 24 && (ft == 2 || ft == 7)) {
            h = 10;
        } else {
            error = 683;
            text = 1379;
        }
    } else if (h < 1 || h > 26 || n > entries_of(h)) {
        error = 75;
        text = 1379;
    }
    if (error == 0) {
        SUMMR1.CMPPTR(kind, entry, 1) = rt::int16(h);
        SUMMR1.CMPPTR(kind, entry, 2) = rt::int16(n);
        // The cast drops the fraction, so tilt codes from 183 up to but not including 184 match:
        // 183.5 - 180 gives 3.
        if (kind <= 8 && tilt > 180 && int(tilt - 180) == 3 && h != 1) {
            error = 638;
            text = 1377;
        }
    }
    if (error != 0 && kind == 9) ++text;
    return error;
}

}  // namespace qor::check_detail
