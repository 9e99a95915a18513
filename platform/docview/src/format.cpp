#include "rt/std_common.h"

#include "docview/format.h"

#include <cstdio>
#include <cstdlib>

#include "docview/resources.h"
#include "docview/trace.h"

namespace dv {

FormatResult format_checked(const std::string& f, const std::vector<FormatArg>& args, char decimal) {
    FormatResult r;
    std::string out;
    std::size_t next = 0;
    auto refuse = [&](const std::string& why) {
        r.diagnostic = "format \"" + f + "\": " + why;
        return r;
    };
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') {
            out += f[i];
            continue;
        }
        std::size_t j = i + 1;
        if (j < f.size() && f[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        // Flags '-', '0', '+', ' '; a width; a precision; an 'l' length.
        std::string directive = "%";
        while (j < f.size() && (f[j] == '-' || f[j] == '0' || f[j] == '+' || f[j] == ' ')) directive += f[j++];
        int digits = 0;
        while (j < f.size() && f[j] >= '0' && f[j] <= '9' && digits < 3) directive += f[j++], ++digits;
        if (j < f.size() && f[j] == '.') {
            directive += f[j++];
            digits = 0;
            while (j < f.size() && f[j] >= '0' && f[j] <= '9' && digits < 2) directive += f[j++], ++digits;
        }
        while (j < f.size() && f[j] == 'l') ++j;
        if (j >= f.size()) return refuse("a placeholder is cut off at the end");
        char c = f[j];
        if (next >= args.size()) return refuse("placeholder " + std::to_string(next + 1) + " has no argument");
        const FormatArg& a = args[next++];
        char buf[512];
        if (c == 'd' || c == 'i' || c == 'u') {
            if (!std::holds_alternative<long long>(a))
                return refuse("placeholder " + std::to_string(next) + " (%" + c + ") needs an integer");
            std::snprintf(buf, sizeof buf, (directive + "lld").c_str(), std::get<long long>(a));
            out += buf;
        } else if (c == 'f' || c == 'g' || c == 'e') {
            double v;
            if (std::holds_alternative<double>(a))
                v = std::get<double>(a);
            else if (std::holds_alternative<long long>(a))
                v = static_cast<double>(std::get<long long>(a));
            else
                return refuse("placeholder " + std::to_string(next) + " (%" + c + ") needs a number");
            std::snprintf(buf, sizeof buf, (directive + c).c_str(), v);
            if (decimal != '.')
                for (char* p = buf; *p; ++p)
                    if (*p == '.') *p = decimal;
            out += buf;
        } else if (c == 's') {
            if (!std::holds_alternative<std::string>(a))
                return refuse("placeholder " + std::to_string(next) + " (%s) needs a text");
            const std::string& s = std::get<std::string>(a);
            // Width and precision of %s are not used by the program's texts.
            if (directive != "%") return refuse("%s takes no width or precision here");
            out += s;
        } else {
            return refuse(std::string("unknown placeholder %") + c);
        }
        i = j;
    }
    if (next != args.size())
        return refuse(std::to_string(args.size() - next) + " argument(s) left over");
    r.text = std::move(out);
    return r;
}

std::string format_or_trace(const std::string& format, const std::vector<FormatArg>& args) {
    FormatResult r = format_checked(format, args);
    if (r) return *r.text;
    trace("%s\n", r.diagnostic.c_str());
    return format;
}

std::string format_in_language(const std::string& format, const std::vector<FormatArg>& args) {
    FormatResult r = format_checked(format, args, decimal_sign());
    if (r) return *r.text;
    trace("%s\n", r.diagnostic.c_str());
    return format;
}

std::string number_text(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    std::string s = buf;
    // French writes a decimal comma.
    if (language() == French)
        for (char& c : s)
            if (c == '.') c = ',';
    return s;
}

std::string fixed_number_text(double value, int decimals) {
    const std::string f = "%." + std::to_string(decimals < 0 ? 0 : decimals > 40 ? 40 : decimals) + "f";
    return number_text(f.c_str(), value);
}

char decimal_sign() { return language() == French ? ',' : '.'; }

bool is_decimal_sign(char c) { return c == '.' || (c == ',' && language() == French); }

double number_value(const std::string& text, std::size_t* used) {
    // strtod reads the point of the numbers' C locale: the field's sign
    // becomes a point first (one only: "1,2,3" reads 1.2).
    std::string t = text;
    bool sign_seen = false;
    for (char& c : t) {
        if (!is_decimal_sign(c)) continue;
        if (sign_seen) {
            c = '\0';
            break;
        }
        c = '.';
        sign_seen = true;
    }
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    const std::size_t n = static_cast<std::size_t>(end - t.c_str());
    if (used) *used = n;
    return n == 0 ? 0.0 : v;
}

std::optional<double> whole_number_value(const std::string& text) {
    std::size_t used = 0;
    const double v = number_value(text, &used);
    if (used == 0) return std::nullopt;
    for (std::size_t i = used; i < text.size(); ++i)
        if (text[i] != ' ' && text[i] != '\t') return std::nullopt;
    return v;
}

}  // namespace dv
