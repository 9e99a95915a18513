// Trace output: diagnostic lines a library writes for the developer (file
// failures and the like).  They go to a replaceable sink; the default sink
// writes to standard error only when RUVOVAR_TRACE is set in the
// environment, so the command line stays quiet otherwise.
#pragma once
#include <functional>
#include <string>

namespace dv {

using TraceSink = std::function<void(const std::string&)>;

// printf-style; the line is passed to the sink as formatted (with its own
// line end, if the format has one).
void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Install a sink; an empty function restores the default.  Returns the
// previous sink.
TraceSink set_trace_sink(TraceSink sink);

// Collects trace lines for the lifetime of the object (tests).
class ScopedTraceCapture {
public:
    std::string text;
    ScopedTraceCapture() {
        prev_ = set_trace_sink([this](const std::string& s) { text += s; });
    }
    ~ScopedTraceCapture() { set_trace_sink(prev_); }
    ScopedTraceCapture(const ScopedTraceCapture&) = delete;
    ScopedTraceCapture& operator=(const ScopedTraceCapture&) = delete;

private:
    TraceSink prev_;
};

}  // namespace dv
