// Format engine: a run-time format text is parsed into a tree of edit
// descriptors, then interpreted against the item list, producing output
// records or consuming input records from a RecordSource.
//
// Parsing rules: blanks between descriptors are ignored (not inside a
// number), letters may be lower case, commas between descriptors are
// optional, the surrounding parentheses are optional and anything after the
// closing one is ignored.  Accepted descriptors: A[w], Iw[.m], Fw[.d],
// Ew.d[Ee], Dw.d, Gw.d[Ee], Lw, nX (X alone = 1X), Tn, TLn, TRn, 'text',
// "text", nHtext, [n]/, :, kP, BN, BZ, S, SP, SS, r(...) groups.  I0 and
// F0.d write the shortest form.
//
// Interpretation follows the usual rules of formatted transfer: a data
// descriptor met with no items left ends the transfer (what precedes it is
// still written), and when the format ends with items remaining a new
// record starts and the format resumes at the last group of the outermost
// level (with its repeat count), or at its start when it has none.
//
// Items and descriptors are matched leniently among numbers and logicals
// (an I field may write a real, rounded; a logical 4-byte integer may be
// written or read with L).  A text item under a numeric or logical
// descriptor, or a number under A, is a bad format.
#include "rt/std_common.h"

#include "rt/fmtio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace rt {
namespace {

// Guards against format texts that would run away: the largest number in a
// format, the deepest group nesting, the longest output record, the total
// output of one transfer and the number of descriptor steps it may take.
constexpr long kMaxNumber = 1000000;
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxRecord = std::size_t(1) << 22;
constexpr std::size_t kMaxOutput = std::size_t(1) << 24;
constexpr long long kMaxSteps = 50000000;

// ---------------------------------------------------------------------------
// Parsed format

enum class Op : std::uint8_t {
    Group, I, F, E, D, G, A, L,  // group and data descriptors
    X, T, TL, TR, Lit, Slash, Colon, Scale, BN, BZ, S, SP, SS,
};

bool is_data(Op op) {
    switch (op) {
    case Op::I: case Op::F: case Op::E: case Op::D: case Op::G: case Op::A: case Op::L:
        return true;
    default:
        return false;
    }
}

struct Node {
    Op op = Op::Lit;
    int rep = 1;
    int w = -1;  // -1: not given
    int d = -1;
    int e = -1;
    int m = -1;
    int n = 0;   // X/T/TL/TR positions, scale factor
    std::string lit;
    std::vector<Node> kids;
};

struct Format {
    bool list = false;      // "*": list-directed
    std::vector<Node> top;  // the outermost level
    std::size_t revert = 0; // where the format resumes on reversion
    bool revert_data = false; // the part from there on holds a data descriptor
};

bool any_data(const std::vector<Node>& v, std::size_t from = 0) {
    for (std::size_t k = from; k < v.size(); ++k)
        if (is_data(v[k].op) || (v[k].op == Op::Group && any_data(v[k].kids))) return true;
    return false;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
bool digit(char c) { return c >= '0' && c <= '9'; }
bool blank(char c) { return c == ' ' || c == '\t'; }

// ---------------------------------------------------------------------------
// Columns
//
// Widths and positions count characters, so that a line with accented
// letters lines up with its neighbours: a valid UTF-8 sequence is one
// character, and any other byte (a stray continuation byte, a Latin-1
// letter) counts as one of its own.  A text of ASCII letters has as many
// characters as bytes, and is handled byte for byte.

bool ascii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Bytes of the character starting at s[i].
std::size_t char_len(std::string_view s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned cp = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1Fu;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0Fu;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07u;
    else return 1;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 1;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 1;
    return n;
}

std::size_t char_count(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) i += char_len(s, i);
    return n;
}

// Byte offset of column col (0-based) of s; s.size() when s has no more
// than col characters.
std::size_t byte_of(std::string_view s, std::size_t col) {
    std::size_t i = 0;
    for (; i < s.size() && col > 0; --col) i += char_len(s, i);
    return i;
}

// The first n characters of s.
std::string_view first_chars(std::string_view s, std::size_t n) { return s.substr(0, byte_of(s, n)); }

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    bool parse(Format& f) {
        skip();
        if (end()) return false;
        if (s_[i_] == '*') {
            ++i_;
            skip();
            f.list = true;
            return end();
        }
        if (s_[i_] == '(') {
            ++i_;
            if (!list(f.top, 1)) return false;  // text after the closing ')' is ignored
        } else if (!list(f.top, 0)) {
            return false;
        }
        for (std::size_t k = 0; k < f.top.size(); ++k)
            if (f.top[k].op == Op::Group) f.revert = k;
        f.revert_data = any_data(f.top, f.revert);
        return true;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;

    bool end() const { return i_ >= s_.size(); }
    char peek() const { return end() ? '\0' : upper(s_[i_]); }
    void skip() {
        while (!end() && blank(s_[i_])) ++i_;
    }
    bool number(long& v) {
        if (!digit(peek())) return false;
        v = 0;
        while (digit(peek())) {
            v = v * 10 + (s_[i_++] - '0');
            if (v > kMaxNumber) return false;
        }
        return true;
    }
    // A number directly after a descriptor letter or point, if present.
    bool opt_number(int& v) {
        long x;
        if (!digit(peek())) return true;
        if (!number(x)) return false;
        v = int(x);
        return true;
    }

    // Items up to the closing ')' (depth > 0) or the end of the text.
    bool list(std::vector<Node>& out, int depth) {
        if (depth > kMaxDepth) return false;
        for (;;) {
            skip();
            if (end()) return depth == 0;
            const char c = peek();
            if (c == ')') {
                if (depth == 0) return false;
                ++i_;
                return true;
            }
            if (c == ',') {
                ++i_;
                continue;
            }
            Node nd;
            if (!item(nd, depth)) return false;
            out.push_back(std::move(nd));
        }
    }

    bool literal(Node& nd) {
        const char q = s_[i_++];
        nd.op = Op::Lit;
        for (;;) {
            if (end()) return false;
            const char ch = s_[i_++];
            if (ch == q) {
                if (!end() && s_[i_] == q) {
                    nd.lit += q;
                    ++i_;
                    continue;
                }
                return true;
            }
            nd.lit += ch;
        }
    }

    bool item(Node& nd, int depth) {
        bool sign = false, neg = false;
        char c = peek();
        if (c == '+' || c == '-') {
            sign = true;
            neg = c == '-';
            ++i_;
            if (!digit(peek())) return false;
        }
        long num = -1;
        if (digit(peek()) && !number(num)) return false;
        if (num >= 0) skip();
        if (end()) return false;
        c = peek();
        if (sign && c != 'P') return false;
        const bool counted = num >= 0;
        if (counted && num == 0 && c != 'P') return false;
        if (counted && c != 'P' && c != 'H' && c != 'X') nd.rep = int(num);

        switch (c) {
        case 'P':
            if (!counted) return false;
            ++i_;
            nd.op = Op::Scale;
            nd.n = int(neg ? -num : num);
            return true;
        case 'H': {
            if (!counted) return false;
            ++i_;
            if (s_.size() - i_ < std::size_t(num)) return false;
            nd.op = Op::Lit;
            nd.lit = std::string(s_.substr(i_, std::size_t(num)));
            i_ += std::size_t(num);
            return true;
        }
        case 'X':
            ++i_;
            nd.op = Op::X;
            nd.n = counted ? int(num) : 1;
            return true;
        case '/':
            ++i_;
            nd.op = Op::Slash;
            return true;
        case ':':
            if (counted) return false;
            ++i_;
            nd.op = Op::Colon;
            return true;
        case '(':
            ++i_;
            nd.op = Op::Group;
            return list(nd.kids, depth + 1);
        case '\'':
        case '"':
            return literal(nd);
        default:
            break;
        }

        ++i_;  // the descriptor letter
        switch (c) {
        case 'A':
            nd.op = Op::A;
            if (!opt_number(nd.w)) return false;
            return nd.w != 0;
        case 'L':
            nd.op = Op::L;
            if (!opt_number(nd.w)) return false;
            return nd.w > 0;
        case 'I':
            nd.op = Op::I;
            if (!opt_number(nd.w) || nd.w < 0) return false;
            if (peek() == '.') {
                ++i_;
                if (!digit(peek()) || !opt_number(nd.m)) return false;
            }
            return true;
        case 'F': case 'E': case 'D': case 'G':
            nd.op = c == 'F' ? Op::F : c == 'E' ? Op::E : c == 'D' ? Op::D : Op::G;
            if (!opt_number(nd.w) || nd.w < 0) return false;
            if (nd.w == 0 && nd.op != Op::F) return false;
            if (peek() == '.') {
                ++i_;
                if (!digit(peek()) || !opt_number(nd.d)) return false;
            }
            if ((c == 'E' || c == 'G') && nd.d >= 0 && peek() == 'E' && i_ + 1 < s_.size() &&
                digit(s_[i_ + 1])) {
                ++i_;
                if (!opt_number(nd.e) || nd.e == 0) return false;
            }
            return true;
        case 'T': {
            if (counted) return false;
            nd.op = Op::T;
            if (peek() == 'L') nd.op = Op::TL, ++i_;
            else if (peek() == 'R') nd.op = Op::TR, ++i_;
            long n;
            if (!number(n)) return false;
            nd.n = int(n);
            return !(nd.op == Op::T && n == 0);
        }
        case 'B':
            if (counted) return false;
            if (peek() == 'N') nd.op = Op::BN;
            else if (peek() == 'Z') nd.op = Op::BZ;
            else return false;
            ++i_;
            return true;
        case 'S':
            if (counted) return false;
            nd.op = Op::S;
            if (peek() == 'P') nd.op = Op::SP, ++i_;
            else if (peek() == 'S') nd.op = Op::SS, ++i_;
            return true;
        default:
            return false;
        }
    }
};

bool parse_format(std::string_view text, Format& f) {
    Parser p(text);
    return p.parse(f);
}

// ---------------------------------------------------------------------------
// Number to text

std::string printf_text(const char* fmt, int prec, double v) {
    char buf[128];
    const int n = std::snprintf(buf, sizeof buf, fmt, prec, v);
    if (n < 0) return {};
    if (std::size_t(n) < sizeof buf) return std::string(buf, std::size_t(n));
    std::string s(std::size_t(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), fmt, prec, v);
    s.resize(std::size_t(n));
    return s;
}

std::string stars(int w) { return std::string(std::size_t(w > 0 ? w : 1), '*'); }

// Right-justify in w columns; asterisks when it does not fit; w == 0
// keeps the text as it is.
std::string fit(const std::string& body, int w) {
    if (w == 0) return body;
    if (body.size() > std::size_t(w)) return stars(w);
    return std::string(std::size_t(w) - body.size(), ' ') + body;
}

// Drop the optional zero of "0.d..." when the text does not fit otherwise.
// The zero is optional only when a digit follows the point: "0." alone
// (Fw.0 of a value below one half) keeps its zero, and does not fit in
// fewer columns.
std::string fit_number(const std::string& sign, const std::string& digits, int w) {
    std::string body = sign + digits;
    if (w > 0 && body.size() > std::size_t(w) && digits.size() > 2 && digits[0] == '0' && digits[1] == '.' &&
        digits[2] >= '0' && digits[2] <= '9')
        body = sign + digits.substr(1);
    return fit(body, w);
}

std::string sign_of(bool neg, bool plus) { return neg ? "-" : plus ? "+" : ""; }

std::string nonfinite(double x, int w, bool plus) {
    if (std::isnan(x)) return fit("NaN", w);
    const std::string sign = sign_of(std::signbit(x), plus);
    if (w == 0 || std::size_t(w) >= sign.size() + 8) return fit(sign + "Infinity", w);
    return fit(sign + "Inf", w);
}

// Decimal exponent of a nonzero value once rounded to `sig` significant
// digits, and those digits.
int sci_digits(double a, int sig, std::string& digits) {
    const std::string s = printf_text("%.*e", sig - 1, a);
    const std::size_t ep = s.find('e');
    digits = s.substr(0, 1);
    if (sig > 1) digits += s.substr(2, ep - 2);
    return std::atoi(s.c_str() + ep + 1);
}

std::string fmt_int(std::int64_t v, int w, int m, bool plus) {
    const bool neg = v < 0;
    const std::uint64_t mag = neg ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
    std::string digits = std::to_string(mag);
    if (m == 0 && mag == 0) digits.clear();
    if (m > 0 && digits.size() < std::size_t(m)) digits.insert(0, std::size_t(m) - digits.size(), '0');
    return fit(sign_of(neg, plus) + digits, w);
}

// a * 10**k rounded to d decimals, as "i.fff", worked out on the exact
// decimal digits of a: multiplying in binary first would round twice
// (0.0125 * 10 becomes exactly 0.125, which then rounds down).  Ties that
// are exact in decimal go to the even digit, as printf rounds unscaled
// values.
std::string scaled_fixed(double a, int k, int d) {
    // Every finite double has at most 767 significant decimal digits.
    const std::string s = printf_text("%.*e", 780, a);
    const std::size_t ep = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, ep - 2);
    const long ex = std::atol(s.c_str() + ep + 1) + k;  // a*10^k = 0.D * 10^(ex+1)
    // Digits kept: those before the point (ex + 1) and d after it.
    const long keep = ex + 1 + d;
    std::string kept;
    bool up = false;
    if (keep < 0) {
        up = false;
    } else {
        kept = digits.substr(0, std::size_t(std::min<long>(keep, long(digits.size()))));
        if (keep < long(digits.size())) {
            const char first = digits[std::size_t(keep)];
            const bool rest = digits.find_first_not_of('0', std::size_t(keep) + 1) != std::string::npos;
            if (first > '5' || (first == '5' && rest)) up = true;
            else if (first == '5') up = kept.empty() ? false : ((kept.back() - '0') % 2 == 1);
        }
        kept.append(std::size_t(keep) - kept.size(), '0');
    }
    // kept now holds round(a * 10^(k+d)) without its carry.
    if (up) {
        long i = long(kept.size()) - 1;
        while (i >= 0 && kept[std::size_t(i)] == '9') kept[std::size_t(i--)] = '0';
        if (i >= 0) ++kept[std::size_t(i)];
        else kept.insert(0, "1");
    }
    if (kept.size() < std::size_t(d) + 1) kept.insert(0, std::size_t(d) + 1 - kept.size(), '0');
    std::string whole = kept.substr(0, kept.size() - std::size_t(d));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    return whole + "." + kept.substr(kept.size() - std::size_t(d));
}

// Fw.d: a negative value keeps its sign even when it rounds to zero.
std::string fmt_f(double x, int w, int d, int scale, bool plus) {
    if (!std::isfinite(x)) return nonfinite(x, w, plus);
    if (d < 0) d = 0;
    const double a = std::fabs(x);
    if (scale != 0 && !std::isfinite(a * std::pow(10.0, scale))) return stars(w);
    const std::string digits = scale != 0 ? scaled_fixed(a, scale, d) : printf_text("%#.*f", d, a);
    return fit_number(sign_of(std::signbit(x), plus), digits, w);
}

// Ew.d[Ee] with scale factor k: "0.ddddE+xx" for k = 0, k digits before
// the point for k > 0; three-digit exponents drop the letter.
std::string fmt_e(double x, int w, int d, int e, int k, bool plus, char letter) {
    if (!std::isfinite(x)) return nonfinite(x, w, plus);
    if (d < 0) d = 0;
    if (!(k > -d && k < d + 2)) return stars(w);
    const int nsig = k <= 0 ? d + k : d + 1;
    const double a = std::fabs(x);
    std::string digits;
    long ex = 0;
    if (a == 0) {
        digits.assign(std::size_t(nsig), '0');
    } else {
        ex = sci_digits(a, nsig, digits) + 1 - k;
    }
    std::string mant;
    if (k <= 0) mant = "0." + std::string(std::size_t(-k), '0') + digits;
    else mant = digits.substr(0, std::size_t(k)) + "." + digits.substr(std::size_t(k));
    const std::string ed = std::to_string(ex < 0 ? -ex : ex);
    const char es = ex < 0 ? '-' : '+';
    std::string expo;
    if (e > 0) {
        if (ed.size() > std::size_t(e)) return stars(w);
        expo = std::string(1, letter) + es + std::string(std::size_t(e) - ed.size(), '0') + ed;
    } else if (ed.size() <= 2) {
        expo = std::string(1, letter) + es + std::string(2 - ed.size(), '0') + ed;
    } else if (ed.size() == 3) {
        expo = std::string(1, es) + ed;
    } else {
        return stars(w);
    }
    return fit_number(sign_of(std::signbit(x), plus), mant + expo, w);
}

// Gw.d[Ee]: F editing with the decimals that keep d significant digits,
// followed by 4 (e+2) blanks, when the rounded magnitude lies in
// [0.1, 10**d); E editing otherwise.  Zero uses F(w-n).(d-1).
std::string fmt_g(double x, int w, int d, int e, int k, bool plus) {
    if (!std::isfinite(x)) return nonfinite(x, w, plus);
    if (d <= 0) return fmt_e(x, w, d, e, k, plus, 'E');
    const int n = e > 0 ? e + 2 : 4;
    const double a = std::fabs(x);
    int fd = d - 1;
    if (a != 0) {
        std::string digits;
        const int s = sci_digits(a, d, digits) + 1;
        if (s < 0 || s > d) return fmt_e(x, w, d, e, k, plus, 'E');
        fd = d - s;
    }
    if (w - n <= 0) return stars(w);
    const std::string f = fmt_f(x, w - n, fd, 0, plus);
    if (f[0] == '*') return stars(w);
    return f + std::string(std::size_t(n), ' ');
}

// List-directed form of a real: single precision with 7 significant
// digits, double with 15; fixed notation for magnitudes in [0.1, 10**sig)
// after rounding, else d.dddddE+xx.
std::string list_real(double v, bool single) {
    if (!std::isfinite(v)) return nonfinite(v, 0, false);
    const int sig = single ? 7 : 15;
    const std::string sign = std::signbit(v) ? "-" : "";
    const double a = std::fabs(v);
    if (a == 0) return sign + "0." + std::string(std::size_t(sig - 1), '0');
    std::string digits;
    const int x = sci_digits(a, sig, digits);
    if (x >= -1 && x < sig) return sign + printf_text("%.*f", sig - 1 - x, a);
    const std::string ed = std::to_string(x < 0 ? -x : x);
    return sign + digits.substr(0, 1) + "." + digits.substr(1) + "E" + (x < 0 ? '-' : '+') +
           (ed.size() < 2 ? "0" : "") + ed;
}

// ---------------------------------------------------------------------------
// Text to number

// A numeric field without its leading blanks; other blanks are dropped
// (BN) or read as zeros (BZ).
std::string squeeze(std::string_view f, bool bz) {
    std::string s;
    std::size_t i = 0;
    while (i < f.size() && blank(f[i])) ++i;
    for (; i < f.size(); ++i) {
        if (blank(f[i])) {
            if (bz) s += '0';
        } else {
            s += f[i];
        }
    }
    return s;
}

bool read_integer(std::string_view field, bool bz, std::int64_t& v) {
    const std::string s = squeeze(field, bz);
    if (s.empty()) {
        v = 0;
        return true;
    }
    std::size_t i = 0;
    bool neg = false;
    if (s[0] == '+' || s[0] == '-') {
        neg = s[0] == '-';
        i = 1;
    }
    if (i == s.size()) return false;
    const std::uint64_t lim = neg ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
    std::uint64_t mag = 0;
    for (; i < s.size(); ++i) {
        if (!digit(s[i])) return false;
        const unsigned dg = unsigned(s[i] - '0');
        if (mag > (lim - dg) / 10) return false;
        mag = mag * 10 + dg;
    }
    v = neg ? std::int64_t(std::uint64_t(0) - mag) : std::int64_t(mag);
    return true;
}

// A real field as a decimal text "[-]DIGITSeEXP" for strtod/strtof, which
// round it correctly.  Without a point the last d digits are decimals;
// without an exponent the scale factor k divides by 10**k.  Exponents may
// be written E, D, Q, or as a bare sign ("1.5+3").
bool read_real_text(std::string_view field, bool bz, int d, int k, std::string& out) {
    const std::string s = squeeze(field, bz);
    out.clear();
    if (s.empty()) {
        out = "0";
        return true;
    }
    std::size_t i = 0;
    if (s[0] == '+' || s[0] == '-') {
        if (s[0] == '-') out += '-';
        ++i;
    }
    std::string digits;
    long frac = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (digit(s[i])) {
            digits += s[i];
            if (point) ++frac;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty()) return false;
    bool has_exp = false;
    long ex = 0;
    if (i < s.size()) {
        const char c = upper(s[i]);
        if (c == 'E' || c == 'D' || c == 'Q') ++i;
        else if (c != '+' && c != '-') return false;
        bool eneg = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            eneg = s[i] == '-';
            ++i;
        }
        if (i == s.size()) return false;
        for (; i < s.size(); ++i) {
            if (!digit(s[i])) return false;
            if (ex < 100000000) ex = ex * 10 + (s[i] - '0');
        }
        if (eneg) ex = -ex;
        has_exp = true;
    }
    if (!point) frac = d > 0 ? d : 0;
    if (!has_exp) ex -= k;
    ex -= frac;
    out += digits;
    out += 'e';
    out += std::to_string(ex);
    return true;
}

// Logical field: optional blanks and point, then T or F; the rest is
// ignored.  An all-blank field reads as false.
bool read_logical(std::string_view f, bool& v) {
    std::size_t i = 0;
    while (i < f.size() && blank(f[i])) ++i;
    if (i == f.size()) {
        v = false;
        return true;
    }
    if (f[i] == '.') ++i;
    if (i == f.size()) return false;
    const char c = upper(f[i]);
    if (c != 'T' && c != 'F') return false;
    v = c == 'T';
    return true;
}

bool store_int(const InItem& it, std::int64_t v) {
    switch (it.kind) {
    case InItem::I16:
        if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
            return false;
        *static_cast<std::int16_t*>(it.p) = std::int16_t(v);
        return true;
    case InItem::I32:
    case InItem::Log4:
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return false;
        *static_cast<std::int32_t*>(it.p) = std::int32_t(v);
        return true;
    case InItem::I64:
        *static_cast<std::int64_t*>(it.p) = v;
        return true;
    case InItem::R4:
        *static_cast<float*>(it.p) = float(v);
        return true;
    case InItem::R8:
        *static_cast<double*>(it.p) = double(v);
        return true;
    case InItem::Text:
        break;
    }
    return false;
}

bool store_real(const InItem& it, const std::string& dec) {
    if (it.kind == InItem::R4) {
        const float v = std::strtof(dec.c_str(), nullptr);
        if (std::isinf(v)) return false;
        *static_cast<float*>(it.p) = v;
        return true;
    }
    const double v = std::strtod(dec.c_str(), nullptr);
    if (std::isinf(v)) return false;
    *static_cast<double*>(it.p) = v;
    return true;
}

bool is_real(const InItem& it) { return it.kind == InItem::R4 || it.kind == InItem::R8; }

// A text item takes the field: its rightmost characters when the field is
// wider, else the field left-justified and padded with blanks.  A fixed
// text holds bytes: a field of no more characters than the text has bytes
// goes in from the left, cut only between characters (its trailing blanks
// are what a few accented letters push out).
void store_field(const InItem& it, std::string_view field) {
    if (it.n == std::size_t(-1)) {
        static_cast<std::string*>(it.p)->assign(field);
        return;
    }
    char* p = static_cast<char*>(it.p);
    if (field.size() <= it.n) {
        assign_field(p, it.n, field);
        return;
    }
    if (ascii(field)) {
        std::memcpy(p, field.data() + field.size() - it.n, it.n);
        return;
    }
    const std::size_t chars = char_count(field);
    if (chars > it.n) {
        // Wider in characters too: the rightmost whole characters that fit.
        std::size_t from = byte_of(field, chars - it.n);
        while (field.size() - from > it.n) from += char_len(field, from);
        assign_field(p, it.n, field.substr(from));
        return;
    }
    std::size_t cut = 0;  // the longest run of whole characters that fits
    while (cut < field.size() && cut + char_len(field, cut) <= it.n) cut += char_len(field, cut);
    assign_field(p, it.n, field.substr(0, cut));
}

// ---------------------------------------------------------------------------
// Interpretation

enum class Flow { Go, Stop, Fail };

// Walks the format for a handler H (output or input), applying repeat
// counts, groups, the end of items and reversion.
template <class H>
class Runner {
public:
    Runner(const Format& f, H& h) : f_(f), h_(h) {}

    int run() {
        Flow fl = walk(f_.top, 0);
        while (fl == Flow::Go && h_.has_items()) {
            // Items left but nothing to take them: the format would loop.
            if (!f_.revert_data) return IOSTAT_BAD_FORMAT;
            if (!h_.next_record()) return h_.status;
            fl = walk(f_.top, f_.revert);
        }
        return fl == Flow::Fail ? h_.status : IOSTAT_OK;
    }

private:
    const Format& f_;
    H& h_;
    long long steps_ = 0;

    Flow walk(const std::vector<Node>& list, std::size_t from) {
        for (std::size_t k = from; k < list.size(); ++k) {
            const Node& nd = list[k];
            for (int r = 0; r < nd.rep; ++r) {
                if (++steps_ > kMaxSteps) {
                    h_.status = IOSTAT_BAD_FORMAT;
                    return Flow::Fail;
                }
                if (nd.op == Op::Group) {
                    const Flow fl = walk(nd.kids, 0);
                    if (fl != Flow::Go) return fl;
                } else if (is_data(nd.op)) {
                    if (!h_.has_items()) return Flow::Stop;
                    if (!h_.data(nd)) return Flow::Fail;
                } else if (nd.op == Op::Colon) {
                    if (!h_.has_items()) return Flow::Stop;
                } else if (nd.op == Op::Slash) {
                    if (!h_.next_record()) return Flow::Fail;
                } else if (!h_.control(nd)) {
                    return Flow::Fail;
                }
            }
        }
        return Flow::Go;
    }
};

class Writer {
public:
    Writer(std::span<const OutItem> items, std::vector<std::string>& recs) : items_(items), recs_(recs) {}

    int status = IOSTAT_OK;

    bool has_items() const { return next_ < items_.size(); }

    bool next_record() {
        total_ += rec_.size() + sizeof(std::string);
        if (total_ > kMaxOutput) return fail(IOSTAT_BAD_FORMAT);
        recs_.push_back(std::move(rec_));
        rec_.clear();
        pos_ = 0;
        cols_ = 0;
        ascii_ = true;
        return true;
    }
    void finish() { recs_.push_back(std::move(rec_)); }

    bool control(const Node& nd) {
        switch (nd.op) {
        case Op::X:
        case Op::TR: pos_ += std::size_t(nd.n); break;
        case Op::TL: pos_ = pos_ > std::size_t(nd.n) ? pos_ - std::size_t(nd.n) : 0; break;
        case Op::T: pos_ = std::size_t(nd.n) - 1; break;
        case Op::Lit: return put(nd.lit);
        case Op::Scale: scale_ = nd.n; break;
        case Op::S:
        case Op::SS: plus_ = false; break;
        case Op::SP: plus_ = true; break;
        default: break;  // BN, BZ: input only
        }
        return true;
    }

    bool data(const Node& nd) {
        const OutItem& it = items_[next_++];
        const bool text = it.kind == OutItem::Text;
        Op op = nd.op;
        if (op == Op::G) {  // G on a non-real item edits it as I, L or A
            if (it.kind == OutItem::Int) op = Op::I;
            else if (it.kind == OutItem::Logical) op = Op::L;
            else if (text) op = Op::A;
        }
        if ((op == Op::A) != text) return fail(IOSTAT_BAD_FORMAT);
        const double r = it.kind == OutItem::Real ? it.r : double(it.i);
        switch (op) {
        case Op::A: {
            if (nd.w < 0) return put(it.s);
            // A text at least as wide as the field, counted in bytes as a
            // fixed-width text is, fills it from the left; only a shorter
            // one is pushed to the right.  So a fixed name whose accents
            // leave it fewer characters than the field stays in its column.
            const std::size_t w = std::size_t(nd.w);
            const std::size_t n = char_count(it.s);
            if (w <= n) return put(first_chars(it.s, w));
            if (it.s.size() >= w) return put(std::string(it.s) + std::string(w - n, ' '));
            return put(std::string(w - n, ' ') + std::string(it.s));
        }
        case Op::L: {
            const bool v = it.kind == OutItem::Real ? it.r != 0 : it.i != 0;
            return put(std::string(std::size_t(nd.w - 1), ' ') + (v ? 'T' : 'F'));
        }
        case Op::I:
            if (it.kind == OutItem::Real) {
                if (!std::isfinite(it.r) || std::fabs(it.r) >= 9.2e18) return put(stars(nd.w));
                return put(fmt_int(std::llround(it.r), nd.w, nd.m, plus_));
            }
            return put(fmt_int(it.i, nd.w, nd.m, plus_));
        case Op::F: return put(fmt_f(r, nd.w, nd.d, scale_, plus_));
        case Op::E: return put(fmt_e(r, nd.w, nd.d, nd.e, scale_, plus_, 'E'));
        case Op::D: return put(fmt_e(r, nd.w, nd.d, nd.e, scale_, plus_, 'D'));
        case Op::G: return put(fmt_g(r, nd.w, nd.d, nd.e, scale_, plus_));
        default: return fail(IOSTAT_BAD_FORMAT);
        }
    }

private:
    std::span<const OutItem> items_;
    std::vector<std::string>& recs_;
    std::size_t next_ = 0;
    std::string rec_;
    std::size_t pos_ = 0;   // column of the next character
    std::size_t cols_ = 0;  // characters in rec_
    bool ascii_ = true;     // rec_ holds ASCII only: a column is a byte
    std::size_t total_ = 0;
    int scale_ = 0;
    bool plus_ = false;

    bool fail(int st) {
        status = st;
        return false;
    }
    std::size_t byte_at(std::size_t col) const { return ascii_ ? col : byte_of(rec_, col); }
    // Writes at the current column, over the characters that may be there
    // (after T or TL); positioning alone does not lengthen the record.
    bool put(std::string_view t) {
        if (pos_ > kMaxRecord || t.size() > kMaxRecord - pos_ || rec_.size() > kMaxRecord)
            return fail(IOSTAT_BAD_FORMAT);
        const bool t_ascii = ascii(t);
        const std::size_t n = t_ascii ? t.size() : char_count(t);
        if (cols_ < pos_ + n) {
            rec_.append(pos_ + n - cols_, ' ');
            cols_ = pos_ + n;
        }
        if (ascii_ && t_ascii) {
            if (!t.empty()) std::memcpy(rec_.data() + pos_, t.data(), t.size());
        } else {
            const std::size_t b0 = byte_at(pos_);
            const std::size_t b1 = byte_of(std::string_view(rec_).substr(b0), n) + b0;
            rec_.replace(b0, b1 - b0, t);
            ascii_ = ascii_ && t_ascii;
        }
        pos_ += n;
        return true;
    }
};

class Reader {
public:
    Reader(std::span<const InItem> items, RecordSource& src) : items_(items), src_(src) {}

    int status = IOSTAT_OK;

    bool has_items() const { return next_ < items_.size(); }

    bool start() {
        if (src_.next(rec_)) {
            ascii_ = ascii(rec_);
            return true;
        }
        status = IOSTAT_END;
        return false;
    }

    // Past the last record the transfer fails only when an item is still
    // to be read (a trailing '/' at the end of the file is harmless).
    bool next_record() {
        pos_ = 0;
        if (!eof_ && src_.next(rec_)) {
            ascii_ = ascii(rec_);
            return true;
        }
        rec_.clear();
        ascii_ = true;
        eof_ = true;
        return true;
    }

    bool control(const Node& nd) {
        switch (nd.op) {
        case Op::X:
        case Op::TR: pos_ += std::size_t(nd.n); break;
        case Op::TL: pos_ = pos_ > std::size_t(nd.n) ? pos_ - std::size_t(nd.n) : 0; break;
        case Op::T: pos_ = std::size_t(nd.n) - 1; break;
        case Op::Lit: pos_ += char_count(nd.lit); break;  // a literal on input skips its columns
        case Op::Scale: scale_ = nd.n; break;
        case Op::BN: bz_ = false; break;
        case Op::BZ: bz_ = true; break;
        default: break;  // sign modes: output only
        }
        return true;
    }

    bool data(const Node& nd) {
        if (eof_) return fail(IOSTAT_END);
        const InItem& it = items_[next_++];
        const bool text = it.kind == InItem::Text;
        Op op = nd.op;
        if (op == Op::G) {
            if (text) op = Op::A;
            else if (it.kind == InItem::Log4) op = Op::L;
            else if (!is_real(it)) op = Op::I;
        }
        if ((op == Op::A) != text) return fail(IOSTAT_BAD_FORMAT);
        if (op == Op::A) {
            if (nd.w < 0 && it.n == std::size_t(-1)) {  // whole rest of the record
                const std::size_t b = byte_at(pos_);
                store_field(it, std::string_view(rec_).substr(b));
                pos_ = std::max(pos_, ascii_ ? rec_.size() : char_count(rec_));
                return true;
            }
            store_field(it, field(nd.w < 0 ? it.n : std::size_t(nd.w)));
            return true;
        }
        if (nd.w <= 0) return fail(IOSTAT_BAD_FORMAT);
        const std::string f = field(std::size_t(nd.w));
        if (op == Op::L) {
            bool v;
            if (!read_logical(f, v) || !store_int(it, v ? 1 : 0)) return fail(IOSTAT_BAD_FIELD);
            return true;
        }
        if (is_real(it)) {
            std::string dec;
            const bool ok = op == Op::I ? read_real_text(f, bz_, 0, 0, dec)
                                        : read_real_text(f, bz_, nd.d, scale_, dec);
            if (!ok || !store_real(it, dec)) return fail(IOSTAT_BAD_FIELD);
            return true;
        }
        std::int64_t v;
        if (!read_integer(f, bz_, v) || !store_int(it, v)) return fail(IOSTAT_BAD_FIELD);
        return true;
    }

private:
    std::span<const InItem> items_;
    RecordSource& src_;
    std::size_t next_ = 0;
    std::string rec_;
    std::size_t pos_ = 0;  // column of the next character
    bool ascii_ = true;    // rec_ holds ASCII only: a column is a byte
    bool eof_ = false;
    bool bz_ = false;
    int scale_ = 0;

    bool fail(int st) {
        status = st;
        return false;
    }
    std::size_t byte_at(std::size_t col) const {
        return ascii_ ? std::min(col, rec_.size()) : byte_of(rec_, col);
    }
    // The next w columns; a short record reads as if padded with blanks.
    std::string field(std::size_t w) {
        if (ascii_) {
            std::string f(w, ' ');
            if (pos_ < rec_.size()) {
                const std::size_t k = std::min(w, rec_.size() - pos_);
                std::memcpy(f.data(), rec_.data() + pos_, k);
            }
            pos_ += w;
            return f;
        }
        const std::string_view rest = std::string_view(rec_).substr(byte_at(pos_));
        const std::string_view got = first_chars(rest, w);
        std::string f(got);
        f.append(w - char_count(got), ' ');
        pos_ += w;
        return f;
    }
};

// ---------------------------------------------------------------------------
// List-directed transfer

// Output layout (one record): a blank before every item except a text
// that directly follows a text; integers in their shortest form, logicals
// as T or F, texts as they are, reals as list_real() writes them.  So
// (12, 1.5f, "kWh") gives " 12 1.500000 kWh".
void list_write(std::span<const OutItem> items, std::vector<std::string>& recs) {
    std::string rec;
    bool prev_text = false;
    for (const OutItem& it : items) {
        const bool text = it.kind == OutItem::Text;
        if (!(text && prev_text)) rec += ' ';
        switch (it.kind) {
        case OutItem::Int: rec += std::to_string(it.i); break;
        case OutItem::Real: rec += list_real(it.r, it.single); break;
        case OutItem::Logical: rec += it.i ? 'T' : 'F'; break;
        case OutItem::Text: rec += it.s; break;
        }
        prev_text = text;
    }
    recs.push_back(std::move(rec));
}

bool list_separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

bool list_assign(const InItem& it, const std::string& tok, bool quoted) {
    if (it.kind == InItem::Text) {
        if (it.n == std::size_t(-1)) static_cast<std::string*>(it.p)->assign(tok);
        else assign_field(static_cast<char*>(it.p), it.n, tok);
        return true;
    }
    if (quoted) return false;
    if (it.kind == InItem::Log4) {
        bool v;
        if (tok.empty() || !read_logical(tok, v)) return false;
        return store_int(it, v ? 1 : 0);
    }
    if (is_real(it)) {
        std::string dec;
        return read_real_text(tok, false, 0, 0, dec) && store_real(it, dec);
    }
    std::int64_t v;
    return read_integer(tok, false, v) && store_int(it, v);
}

// Values separated by blanks, a comma or the ends of records; "/" ends the
// transfer; r*value repeats, r* and empty comma-delimited values leave
// their items unchanged; texts may be quoted (doubled quote inside) or
// plain words.  Reads as many records as the items need.
int list_read(std::span<const InItem> items, RecordSource& src) {
    std::string rec;
    if (!src.next(rec)) return IOSTAT_END;
    std::size_t pos = 0, k = 0;
    bool after_value = false;
    while (k < items.size()) {
        if (pos >= rec.size()) {
            if (!src.next(rec)) return IOSTAT_END;
            pos = 0;
            continue;
        }
        const char c = rec[pos];
        if (blank(c)) {
            ++pos;
            continue;
        }
        if (c == ',') {
            ++pos;
            if (after_value) after_value = false;
            else ++k;  // empty value
            continue;
        }
        if (c == '/') return IOSTAT_OK;

        long rep = 1;
        std::size_t q = pos;
        long r = 0;
        while (q < rec.size() && digit(rec[q])) {
            if (r < kMaxNumber) r = r * 10 + (rec[q] - '0');
            ++q;
        }
        if (q > pos && q < rec.size() && rec[q] == '*') {
            if (r == 0) return IOSTAT_BAD_FIELD;
            rep = r;
            pos = q + 1;
            if (pos >= rec.size() || list_separator(rec[pos])) {  // r*: r empty values
                k += std::size_t(std::min<long>(rep, long(items.size() - k)));
                after_value = true;
                continue;
            }
        }

        std::string tok;
        bool quoted = false;
        if (rec[pos] == '\'' || rec[pos] == '"') {
            const char qc = rec[pos++];
            quoted = true;
            for (;;) {
                if (pos >= rec.size()) {  // the text goes on in the next record
                    if (!src.next(rec)) return IOSTAT_END;
                    pos = 0;
                    continue;
                }
                const char ch = rec[pos++];
                if (ch == qc) {
                    if (pos < rec.size() && rec[pos] == qc) {
                        tok += qc;
                        ++pos;
                        continue;
                    }
                    break;
                }
                tok += ch;
            }
        } else {
            while (pos < rec.size() && !list_separator(rec[pos])) tok += rec[pos++];
        }
        for (long j = 0; j < rep && k < items.size(); ++j)
            if (!list_assign(items[k++], tok, quoted)) return IOSTAT_BAD_FIELD;
        after_value = true;
    }
    return IOSTAT_OK;
}

// The text of an internal read: one record.
struct OneRecord : RecordSource {
    std::string_view text;
    bool used = false;
    explicit OneRecord(std::string_view t) : text(t) {}
    bool next(std::string& record) override {
        if (used) return false;
        used = true;
        record.assign(text);
        return true;
    }
};

}  // namespace

int format_write(std::string_view fmt, std::span<const OutItem> items, std::vector<std::string>& records) {
    try {
        Format f;
        if (!parse_format(fmt, f)) return IOSTAT_BAD_FORMAT;
        if (f.list) {
            list_write(items, records);
            return IOSTAT_OK;
        }
        Writer w(items, records);
        const int st = Runner<Writer>(f, w).run();
        w.finish();
        return st;
    } catch (...) {  // out of memory
        return IOSTAT_IO;
    }
}

int format_read(std::string_view fmt, std::span<const InItem> items, RecordSource& src) {
    try {
        Format f;
        if (!parse_format(fmt, f)) return IOSTAT_BAD_FORMAT;
        if (f.list) return list_read(items, src);
        Reader r(items, src);
        if (!r.start()) return r.status;
        return Runner<Reader>(f, r).run();
    } catch (...) {
        return IOSTAT_IO;
    }
}

// A record longer than the text, or a second record, is an error; the
// text still receives the first record, cut to its width.
int write_internal(TextRef dst, std::string_view fmt, std::span<const OutItem> items) {
    try {
        std::vector<std::string> recs;
        int st = format_write(fmt, items, recs);
        if (recs.empty()) return st;
        // The text holds bytes: a record of accented letters that has no
        // more characters than the text has bytes still fits, cut between
        // characters (its trailing blanks go first).
        const std::string& r = recs[0];
        std::size_t keep = std::min(r.size(), dst.n);
        bool fits = r.size() <= dst.n;
        if (!fits && !ascii(r)) {
            fits = char_count(r) <= dst.n;
            keep = 0;
            while (keep < r.size() && keep + char_len(r, keep) <= dst.n) keep += char_len(r, keep);
            if (fits && r.find_first_not_of(' ', keep) != std::string::npos) fits = false;
        }
        assign_field(dst.p, dst.n, std::string_view(r).substr(0, keep));
        if (st == IOSTAT_OK && (recs.size() > 1 || !fits)) st = IOSTAT_BAD_RECORD;
        return st;
    } catch (...) {
        return IOSTAT_IO;
    }
}

// Reading past the one record gives end of file.
int read_internal(std::string_view src, std::string_view fmt, std::span<const InItem> items) {
    OneRecord one(src);
    return format_read(fmt, items, one);
}

}  // namespace rt
