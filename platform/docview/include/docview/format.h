// The checked formatter: resource texts used as formats are expanded here,
// never handed to printf.  A format may hold %s, %d (also %i, %u, %ld), %f,
// %.nf, %0.nf, %g and %%; each placeholder takes the next argument, which
// must be of its kind (a text for %s, an integer for %d, a number for %f).
// A missing, surplus or mismatched argument, or an unknown placeholder, is
// refused with a diagnostic and no text.
#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dv {

using FormatArg = std::variant<long long, double, std::string>;

struct FormatResult {
    std::optional<std::string> text;  // nothing when refused
    std::string diagnostic;           // why it was refused
    explicit operator bool() const { return text.has_value(); }
};

FormatResult format_checked(const std::string& format, const std::vector<FormatArg>& args);

// Formats or, when refused, returns the format itself and writes the
// diagnostic to the trace output (a wrong resource text never crashes).
std::string format_or_trace(const std::string& format, const std::vector<FormatArg>& args);

// One number by a printf format of the program's own (a literal, never a
// resource text), with a decimal comma when the program runs in French.
std::string number_text(const char* format, double value);

}  // namespace dv
