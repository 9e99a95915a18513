// The code describers of page 1: window, structure, lintel and foundation
// codes read character by character through the numbered lists, joined by
// ", " and wrapped on whole pieces.
#include "rt/std_common.h"

#include <algorithm>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/report/page1.h"
#include "qor/services.h"
#include "rt/fmtio.h"

namespace qor {
namespace {

constexpr int kLines = 480;

struct Kept {
    rt::FText<32> value_format{};  // CODSTR: format of the value text
    std::string codstr_na = "N/A";
    std::string strstr_na = "N/A";
};
Kept& kept() {
    static Kept k = [] {
        Kept s;
        s.value_format.blank();
        return s;
    }();
    return k;
}

// Item number (1..32) of a code character, 0 when it is not in the alphabet.
int item_of(char c) {
    const std::string_view alf = CTLCHR.CODALF.view();
    const std::size_t p = alf.find(c);
    return p == std::string_view::npos || c == ' ' ? 0 : int(p) + 1;
}

char char_at(std::string_view code, int i) {
    return std::size_t(i) <= code.size() ? code[std::size_t(i - 1)] : ' ';
}

// The piece shown for an item of a list: from the second character after
// the first hyphen (the second character when there is none) to the last
// non-blank.
std::string list_piece(int list, int item) {
    rt::FText<64> t;
    rt::int32 it = item;
    GETTGL(list, it, rt::TextRef(t));
    const int used = t.used();
    if (used == 0) return {};
    const std::string_view v = t.view().substr(0, std::size_t(used));
    const std::size_t h = v.find('-');
    const std::size_t from = h == std::string_view::npos ? 1 : h + 2;
    return from >= v.size() ? std::string() : std::string(v.substr(from));
}

std::string na_word() {
    GETSTR(10179);
    const std::string r = reqstr();
    std::string w = r.size() >= 5 ? r.substr(4, 3) : std::string();
    w.resize(3, ' ');
    return w;
}

// Validation of characters 1..n; false (after the diagnostic box and the
// numbered message) when any is outside the alphabet.  `shown` fields are
// printed (a trailing 0 beyond n for the wall code).
bool validate(std::string_view code, int n, int shown, std::string_view who, std::size_t code_width,
              int message, std::vector<int>& tmp2) {
    tmp2.assign(std::size_t(n) + 1, 0);
    int bad = 0;
    for (int i = 1; i <= n; ++i) {
        tmp2[std::size_t(i)] = item_of(char_at(code, i));
        if (tmp2[std::size_t(i)] == 0) ++bad;
    }
    if (bad == 0) return true;
    std::string shown_code(code.substr(0, std::min(code.size(), code_width)));
    shown_code.resize(code_width, ' ');
    std::string diag = std::string(who) + shown_code + "  Tmp2 -->";
    for (int i = 1; i <= shown; ++i) diag += rt::fwrite("(I3)", {i <= n ? tmp2[std::size_t(i)] : 0});
    REPTCHC.ASTRING = diag;
    WINMB(diag);
    BYEQOR(message);
    return false;
}

// The common line filling.
class Filler {
public:
    Filler(CodeLines& L, rt::int32& N, int maxcol, bool window, int full_message)
        : L_(L), N_(N), max_(maxcol), window_(window), full_(full_message) {}

    // Starts the code's first line; false when the table is full.
    bool start() {
        if (N_ < 0) N_ = 0;
        return new_line();
    }
    // Appends a piece with its separator; false when the table is full.
    bool put(const std::string& piece, bool separator) {
        const int len = int(piece.size());
        const bool fits = window_ ? C_ + len + 1 <= max_ : C_ + len - 1 <= max_;
        if (!fits && C_ > 1 && !new_line()) return false;
        write(piece + (separator ? ", " : ""));
        return true;
    }
    // CODSTR's value text: on this line when it fits, else on a new line
    // without its first character.
    bool put_value(const std::string& v) {
        if (C_ + int(v.size()) <= max_) {
            write(v);
            return true;
        }
        if (!new_line()) return false;
        write(v.size() > 1 ? v.substr(1) : std::string());
        return true;
    }

private:
    bool new_line() {
        if (N_ >= kLines) {
            BYEQOR(full_);
            return false;
        }
        ++N_;
        L_(N_).blank();
        C_ = 1;
        return true;
    }
    void write(const std::string& s) {
        rt::FText<64>& line = L_(N_);
        for (std::size_t k = 0; k < s.size() && C_ + int(k) <= 64; ++k) line.at1(std::size_t(C_) + k) = s[k];
        C_ += int(s.size());
    }
    CodeLines& L_;
    rt::int32& N_;
    int max_;
    bool window_;
    int full_;
    int C_ = 1;
};

// Pieces of a fixed list per character, no position ever not applicable.
void describe_fixed(std::string_view code, rt::int32& NLINE, CodeLines& LINE, int maxcol, const int* lists,
                    int n, int shown, std::string_view who, std::size_t code_width, int bad_msg, int full_msg) {
    std::vector<int> tmp2;
    if (!validate(code, n, shown, who, code_width, bad_msg, tmp2)) return;
    Filler f(LINE, NLINE, maxcol, false, full_msg);
    if (!f.start()) return;
    for (int i = 1; i <= n; ++i)
        if (!f.put(list_piece(lists[i - 1], tmp2[std::size_t(i)]), i < n)) return;
}

}  // namespace

void CODSTR(std::string_view code, rt::int32& NLINE, CodeLines& LINE, const rt::real4& CODVAL,
            std::string_view PRMT3, const rt::int32& MAXCOL) {
    Kept& k = kept();
    if (NLINE <= 0) {
        k.value_format = LINE(1).sub(1, 32);
        k.codstr_na = na_word();
    }
    std::vector<int> tmp2;
    if (!validate(code, 6, 6, " CodStr - TheCode=", 32, 9017, tmp2)) return;
    Filler f(LINE, NLINE, MAXCOL, true, 9019);
    if (!f.start()) return;
    const bool single = tmp2[1] == 2;
    for (int i = 1; i <= 6; ++i) {
        const std::string piece =
            single && (i == 3 || i == 4) ? k.codstr_na : list_piece(CONDAT.WPRESID(i), tmp2[std::size_t(i)]);
        if (!f.put(piece, true)) return;
    }
    rt::FText<48> value;
    value.blank();
    const std::string extra(PRMT3.substr(0, std::size_t(rt::len_trim(PRMT3))));
    rt::fwrite_into(rt::TextRef(value), k.value_format.trimmed(), {CODVAL, extra});
    f.put_value(value.trimmed());
}

void STRSTR(std::string_view code, rt::int32& NLINE, CodeLines& LINE, const rt::int32& MAXCOL) {
    Kept& k = kept();
    if (NLINE <= 0) k.strstr_na = na_word();
    std::vector<int> tmp2;
    if (!validate(code, 10, 10, " StrStr - TheCode=", 32, 9029, tmp2)) return;
    const char first = char_at(code, 1);
    const int A = tmp2[2] - 1, B = tmp2[3] - 1;
    const int npos = first == '2' ? 7 : (A == 8 ? 9 : 10);
    auto not_applicable = [&](int i) {
        if (i > npos) return true;
        if (A == 8) return i == 3 || i == 4 || i == 7;
        if (A == 6 && B == 5) return i == 4;
        if (A == 6 && B >= 6 && B <= 14) return i >= 4 && i <= 6;
        if (A == 7) return i >= 4 && i <= 6;
        return false;
    };
    Filler f(LINE, NLINE, MAXCOL, false, 9030);
    if (!f.start()) return;
    for (int i = 2; i <= 10; ++i) {
        std::string piece;
        if (not_applicable(i)) {
            piece = k.strstr_na;
        } else {
            int list = 0;
            switch (i) {
                case 2: list = 400; break;
                // Structure type 8 (position 3 not read) has list 459: list 468 names
                // the ceiling types.
                case 3: list = A <= 5 ? 399 + A : A == 6 ? 465 : A == 8 ? 459 : 460 + A; break;
                case 4: list = A <= 5 ? 405 : (A == 6 ? 466 : 0); break;
                case 9: list = first == '4' ? 408 : 410; break;
                case 10: list = first == '3' || first == '4' ? 412 : 411; break;
                default: list = 406 + (i - 5); break;
            }
            if (list == 0) {
                // No list for this structure type: the message, then the
                // not-applicable word.
                BYEQOR(9016);
                piece = k.strstr_na;
            } else {
                piece = list_piece(list, tmp2[std::size_t(i)]);
            }
        }
        if (!f.put(piece, i < 10)) return;
    }
}

void LTLSTR(std::string_view code, rt::int32& NLINE, CodeLines& LINE) {
    static const int lists[3] = {413, 454, 453};
    describe_fixed(code, NLINE, LINE, 54, lists, 3, 3, " LstStr - TheCode=", 3, 9017, 9019);
}

void BSMST5(std::string_view code, rt::int32& NLINE, CodeLines& LINE, const rt::int32& MAXCOL) {
    static const int lists[5] = {669, 405, 671, 408, 680};
    describe_fixed(code, NLINE, LINE, MAXCOL, lists, 5, 5, " BsmStr5 - TheCode=", 32, 9029, 9030);
}

void BSMST7(std::string_view code, rt::int32& NLINE, CodeLines& LINE, const rt::int32& MAXCOL) {
    static const int lists[6] = {669, 405, 411, 406, 671, 408};
    describe_fixed(code, NLINE, LINE, MAXCOL, lists, 6, 7, " BsmStr7 - TheCode=", 32, 9029, 9030);
}

void reset_page1() {
    kept() = Kept{};
    kept().value_format.blank();
}

}  // namespace qor
