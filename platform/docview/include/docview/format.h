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

// `decimal` is the decimal sign the numbers (%f, %g, %e) are written with.
FormatResult format_checked(const std::string& format, const std::vector<FormatArg>& args, char decimal = '.');

// Formats or, when refused, returns the format itself and writes the
// diagnostic to the trace output (a wrong resource text never crashes).
std::string format_or_trace(const std::string& format, const std::vector<FormatArg>& args);
// The same with the numbers written with the decimal sign of the program's
// numeric fields (a comma in French): a message that shows a user the
// values of the pages.
std::string format_in_language(const std::string& format, const std::vector<FormatArg>& args);

// One number by a printf format of the program's own (a literal, never a
// resource text), with a decimal comma when the program runs in French.
std::string number_text(const char* format, double value);
// A number with a fixed count of decimals ("%.Nf"), as number_text writes it.
std::string fixed_number_text(double value, int decimals);

// The decimal sign of the program's numeric fields: a comma in French, a
// point in English.
char decimal_sign();
// True for a character a numeric field takes as its decimal sign: in
// French the comma and, leniently, the point; in English the point only.
bool is_decimal_sign(char c);
// The number at the start of a numeric field's text (blanks before it
// skipped), read with the field's decimal sign; `used` is set to the count
// of characters read, 0 when the text holds no number.  Files keep their
// own number forms and never come through here.
double number_value(const std::string& text, std::size_t* used = nullptr);
// The number a whole text holds (blanks around it allowed); nothing when
// it holds none or holds more than a number.
std::optional<double> whole_number_value(const std::string& text);

}  // namespace dv
