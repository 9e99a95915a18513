/*
 * Formats a printf-style message to its full length and passes it to the installed sink, or to
 * stderr when no sink is set and the environment variable exists.
 */
#include "rt/std_common.h"

#include "docview/trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace dv {
namespace {

TraceSink& sink() {
    static TraceSink s;
    return s;
}

void default_sink(const std::string& line) {
    static const bool on = std::getenv("RUVOVAR_TRACE") != nullptr;
    if (on) std::fputs(line.c_str(), stderr);
}

}  // namespace

void trace(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    va_list ap2;
    // The measuring pass uses up ap, so the pass that writes the text needs its own copy.
    va_copy(ap2, ap);
    int n = std::vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    std::string line;
    if (n > 0) {
        std::vector<char> buf(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, ap2);
        line.assign(buf.data(), static_cast<std::size_t>(n));
    }
    va_end(ap2);
    if (sink()) sink()(line);
    else default_sink(line);
}

TraceSink set_trace_sink(TraceSink s) {
    TraceSink prev = std::move(sink());
    sink() = std::move(s);
    return prev;
}

}  // namespace dv
