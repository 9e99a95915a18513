// Lines of the older batch copies: fixed fields laid out by the run-time
// format engine, each line ended with CR LF and written to a stream unit.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "rt/fmtio.h"
#include "rt/units.h"

namespace qor::batch {

// The values of one write, in order.
struct Items {
    std::vector<rt::OutItem> v;
    template <class T>
    Items& operator()(const T& x) {
        v.emplace_back(x);
        return *this;
    }
};

// One text file of lines on an open stream unit.  After the first failure
// nothing more is written and `status` keeps that failure.
struct Lines {
    int unit;
    rt::int32 status = 0;

    // One write: the records the format makes, each a line.
    rt::int32 write(std::string_view fmt, const Items& items) {
        if (status != 0) return status;
        std::vector<std::string> recs;
        rt::int32 st = rt::format_write(fmt, items.v, recs);
        if (st == 0) {
            std::string buf;
            for (const auto& r : recs) {
                buf += r;
                buf += "\r\n";
            }
            st = rt::unit_write_bin(unit, {rt::CBytes(buf.data(), buf.size())});
        }
        status = st;
        return st;
    }
};

}  // namespace qor::batch
