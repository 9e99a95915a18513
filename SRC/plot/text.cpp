// Text at the text cursor: labels at explicit points, strings and single
// characters on the grid of character cells, line feeds, the conversions
// between texts and character codes, and the line input.
#include "rt/std_common.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "qor/blocks/plot.h"
#include "qor/services.h"
#include "state.h"

namespace qor {
using namespace plot;

namespace {

bool read_stdin_line(std::string& line) { return bool(std::getline(std::cin, line)); }
// Holds the current input source in a function-local static, so it is built on first use, whatever
// the start-up order of other globals.
PlotLineSource& line_source() {
    static PlotLineSource s = read_stdin_line;
    return s;
}

// The code indexes the table directly with no test here. Both callers first make sure that it lies
// in 1..127.
char code_char(int32 code) { return ASCIITC.TBL(code)[0]; }

// Character i (1-based) of a text of `width` characters, blank past its end.
char at(std::string_view t, int i) { return std::size_t(i) <= t.size() ? t[std::size_t(i) - 1] : ' '; }

}  // namespace

// An empty source puts standard input back, so the stored function can always be called.
void set_plot_line_source(PlotLineSource source) { line_source() = source ? source : read_stdin_line; }

// Trailing blanks are cut and at most 70 characters are drawn; a blank label draws nothing and
// leaves the plot block unchanged. IFLAG zero selects PLOT_TEXT, any other value PLOT_TEXT_UP. The
// text cursor is not moved.
void LBLER(const int32& IX, const int32& IY, std::string_view LABL, const int32& IFLAG) {
    int32 n = 70;
    while (n >= 1 && at(LABL, n) == ' ') --n;
    if (n < 1) return;
    ASCIIT.ASCIIT(5) = IX;
    ASCIIT.ASCIIT(6) = IY;
    ASCIIT.ASCIIT(7) = n;
    // The buffer is filled to 72 with blanks, so nothing of a longer earlier text remains behind
    // this one.
    for (int i = 1; i <= 72; ++i) ASCIITC.MESAGE[std::size_t(i - 1)] = i <= n ? at(LABL, i) : ' ';
    DEVPLOT(IFLAG == 0 ? PLOT_TEXT : PLOT_TEXT_UP);
}

// Writes the codes in pieces, one DEVPLOT call for each line of the screen. IB(19) and IB(20) are
// the left and right margins, IB(15) the cell width, IB(16) the line height and IB(13) the top
// line, to which the text returns when it runs off the bottom.
void ANSTR(const int32& NCHAR, const int32* IADE) {
    const int32 total = NCHAR;
    if (total < 1) return;  // nothing to write
    if (MODE() != 0) TXTMOD();
    if (X() < IB(19)) {
        NEWLIN();
    } else if (X() > IB(20)) {
        X() = IB(19);
        Y() = Y() - IB(16);
        if (Y() < 0) Y() = IB(13);
    }
    for (int32 k = 1; k <= total;) {
        if (k > 1) {
            // The rest of the string continues on the next line at the
            // left margin.
            X() = IB(19);
            Y() = Y() - IB(16);
            if (Y() < 0) Y() = IB(13);
        }
        // Rounds up, so a partly free last cell still takes a character: from 955 to a margin of
        // 1000 with cells of 10 gives (45 + 9) / 10 = 5.
        int32 n = IB(15) != 0 ? (IB(20) - X() + IB(15) - 1) / IB(15) : 1;
        // At least one character is taken even at the margin or with a zero cell width; without
        // this k would not advance and the loop would not end.
        n = std::max(n, 1);
        n = std::min(n, 71);
        n = std::min(n, total - k + 1);
        for (int32 i = 0; i < n; ++i) {
            const int32 code = IADE[k - 1 + i];
            // 128..255: the bytes of a UTF-8 character, passed on as they are.
            ASCIITC.MESAGE[std::size_t(i)] =
                code >= 1 && code <= 127 ? code_char(code) : code >= 128 && code <= 255 ? char(code) : '*';
        }
        ASCIIT.ASCIIT(6) = Y();
        ASCIIT.ASCIIT(5) = X();
        ASCIIT.ASCIIT(7) = n;
        DEVPLOT(PLOT_TEXT);
        // The cursor stops at the right margin. It is not past it then, so a following call writes
        // one character there before it wraps.
        X() = std::min(X() + n * IB(15), IB(20));
        k += n;
    }
}

void TOUTST(const int32& NCHAR, const int32* IADE) {
    if (NCHAR > 0) ANSTR(NCHAR, IADE);
}

// Text shorter than NCHAR is padded with blanks, which are written too; a count above 72 is cut to
// the size of the code buffer.
void A1OUT(const int32& NCHAR, std::string_view text) {
    const int32 n = std::min(NCHAR, 72);
    int32 codes[72];
    for (int32 i = 1; i <= n; ++i) codes[i - 1] = int32(static_cast<unsigned char>(at(text, i)));
    ANSTR(n, codes);
}

// NCHAR is a result here: KAM2AS overwrites it with the length without trailing blanks, 0 to 70.
void AOUTST(int32& NCHAR, std::string_view text) {
    int32 codes[70];
    KAM2AS(NCHAR, text, codes);
    ANSTR(NCHAR, codes);
}

// Takes 1..127 and drops other codes, since one byte of a longer UTF-8 character can't be drawn
// alone. Unlike ANSTR, it moves to a new line as soon as the cursor reaches the right margin.
void ONECHR(const int32& code) {
    const int32 c = code;
    if (c < 1 || c > 127) return;
    if (MODE() != 0) {
        MODE() = 0;
        if (Y() > IB(13)) Y() = IB(13);
    }
    ASCIIT.ASCIIT(6) = Y();
    ASCIIT.ASCIIT(5) = X();
    ASCIIT.ASCIIT(7) = 1;
    ASCIITC.MESAGE[0] = code_char(c);
    DEVPLOT(PLOT_TEXT);
    X() = X() + IB(15);
    if (X() >= IB(20)) NEWLIN();
}

// Y falls from line to line and goes back to the top line once it would be negative. TXTMOD comes
// last, so text mode is requested after the move.
void LINEF() {
    Y() = Y() - IB(16);
    if (Y() < 0) Y() = IB(13);
    const int32 x = X(), y = Y();
    MOVABS(x, y);
    TXTMOD();
}

void NEWLIN() {
    CRETRN();
    LINEF();
}

// IB(39) counts the characters of the current line not yet handed out, and a new line is read when
// it is below 1. Thus a long line serves several calls, while a short one is padded: "AB" with
// NCHAR 3 gives 65, 66, 32.
void TINSTR(const int32& NCHAR, int32* IADE) {
    State& s = state();
    if (IB(39) < 1) {
        ADEIN(s.in_count, &s.inbuff[1]);
        s.in_pos = 0;
        IB(39) = s.in_count;
    }
    if (NCHAR < 1) return;
    for (int32 i = 1; i <= NCHAR; ++i) {
        ++s.in_pos;
        if (s.in_pos > s.in_count) {
            for (int32 j = i; j <= NCHAR; ++j) IADE[j - 1] = 32;
            // Marks the line as used up, so the next call reads another one instead of going on
            // padding.
            IB(39) = 0;
            return;
        }
        IADE[i - 1] = s.inbuff[std::size_t(s.in_pos)];
    }
    IB(39) = s.in_count - s.in_pos;
}

void TINPUT(int32& code) {
    int32 c[1] = {32};
    TINSTR(1, c);
    code = c[0];
}

// Copies as many characters as both NCHAR and length allow and leaves the rest of text untouched;
// AINST blanks it beforehand.
void A1IN(const int32& NCHAR, char* text, int length) {
    const int32 n = std::min(NCHAR, 72);
    int32 codes[72];
    TINSTR(n, codes);
    for (int32 i = 1; i <= n && i <= length; ++i) text[i - 1] = char(codes[i - 1]);
}

void AINST(const int32& NCHAR, char* text, int length) {
    for (int i = 0; i < std::min(70, length); ++i) text[i] = ' ';
    A1IN(NCHAR, text, length);
}

// End of input counts as an empty line, so N becomes 0 and the caller sees blanks. The trailing
// carriage return of a Windows line is removed. INBUFF needs room for 70 codes.
void ADEIN(int32& N, int32* INBUFF) {
    std::string line;
    if (!line_source()(line)) line.clear();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 70) line.resize(70);
    KAM2AS(N, line, INBUFF);
}

void KAM2AS(int32& N, std::string_view LABL, int32* IADE) {
    int32 n = 70;
    while (n >= 1 && at(LABL, n) == ' ') --n;
    N = n;
    // The cast through unsigned char keeps bytes above 127 as 128..255. As negative numbers ANSTR
    // would print them as '*'.
    for (int32 i = 1; i <= n; ++i) IADE[i - 1] = int32(static_cast<unsigned char>(at(LABL, i)));
}

void KAS2AM(const int32& N, const int32* IADE, char* LABL, int length) {
    const int w = std::min(70, length);
    for (int i = 0; i < w; ++i) LABL[i] = ' ';
    for (int32 i = 1; i <= N && i <= w; ++i) LABL[i - 1] = char(IADE[i - 1]);
}

// Unlike KAM2AS it neither trims nor stops at 70: exactly N codes are stored, with 32 past the end
// of the text.
void KA12AS(const int32& N, std::string_view CHRLBL, int32* IADE) {
    for (int32 i = 1; i <= N; ++i) IADE[i - 1] = int32(static_cast<unsigned char>(at(CHRLBL, i)));
}

void KAS2A1(const int32& N, const int32* IADE, char* CHRLBL, int length) {
    for (int32 i = 1; i <= N && i <= length; ++i) CHRLBL[i - 1] = char(IADE[i - 1]);
}

}  // namespace qor
