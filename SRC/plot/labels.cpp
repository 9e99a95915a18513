// The text of a graph: tick labels and the remote label of an axis, label
// justification, text handed to the host at a screen point, month and
// weekday names, horizontal and vertical strings, the recovery notice.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "qor/blocks/device.h"
#include "qor/blocks/plot.h"
#include "qor/services.h"
#include "state.h"

namespace qor {
using namespace plot;

namespace {

constexpr std::string_view kNames =
    "JANUARYFEBRUARYMARCHAPRILMAYJUNEJULYAUGUSTSEPTEMBEROCTOBERNOVEMBERDECEMBER"
    "MONDAYTUESDAYWEDNESDAYTHURSDAYFRIDAYSATURDAYSUNDAY";
// 1-based starts of the names in kNames: 1 to 12 are months, 13 to 19 weekdays. A length is the
// difference to the next entry, e.g. 16 - 8 = 8 for FEBRUARY, so the last entry only closes
// SUNDAY.
constexpr int32 kPointr[21] = {0,  1,  8,  16, 21, 26, 29,  33,  37,  43, 52,
                               59, 67, 75, 81, 88, 97, 105, 111, 119, 125};
constexpr int32 kBlank = 32;
constexpr int kLabelMax = 20;   // a tick label
constexpr int kRemoteMax = 25;  // the remote label

// Calendar names in French: the French texts' names and abbreviations,
// which need up to 6 bytes where the English capitals are cut to 3.
bool french_calendar() { return DEVICE.IODFLT(6) == 1; }
constexpr int32 kFrenchNameWidth = 6;

}  // namespace

// Finds the text behind its leading fill and the shift in screen points that aligns it: positive
// `just` ends the text at the point, zero centres it, negative starts it there. `count` runs to
// the end of the field, so trailing fill is included.
void JUSTER(const int32& width, const int32* codes, const int32& just, const int32& fill, int32& count,
            int32& shift) {
    int32 i = 1;
    while (i <= width && codes[i - 1] == fill) ++i;
    count = width - i + 1;
    int32 c = count;
    for (int32 k = i; k <= width; ++k)
        if ((codes[k - 1] >= -127 && codes[k - 1] <= -1) || (codes[k - 1] >= 0x80 && codes[k - 1] <= 0xBF)) --c;
    int32 w = 0, h = 0;
    CHRCEL(w, h);
    // With a cell 14 wide and 5 characters, the shift is -66 for right alignment and -33 for
    // centring.
    if (just > 0) shift = -(w * c) + (2 * w) / 7;
    else if (just == 0) shift = -((w * c) / 2) + w / 7;
    else shift = 0;
}

// Passes at most 72 codes. Position, count and characters must all be stored before DEVPLOT, since
// the host reads them during that call.
void NOTATE(const int32& x, const int32& y, const int32& n, const int32* codes) {
    const int32 count = std::min(n, 72);
    ASCIIT.ASCIIT(5) = x;
    ASCIIT.ASCIIT(6) = y;
    ASCIIT.ASCIIT(7) = count;
    for (int32 i = 1; i <= count; ++i) {
        const int32 c = codes[i - 1];
        // The exponent marker between 10 and its exponent reads as "^";
        // other codes outside 1..255 as a blank (128..255 are the bytes of
        // UTF-8 characters).
        ASCIITC.MESAGE[std::size_t(i - 1)] = c >= 1 && c <= 255 ? char(c) : c == -1 ? '^' : ' ';
    }
    DEVPLOT(PLOT_TEXT);
}

void ALFSET(const real4& value, const int32& width, const int32& t, int32* codes) {
    // The offset outlives the call: type 6 selects months, type 3 weekdays, and any other type
    // keeps the previous choice.
    int32& offset = state().alfset_offset;
    if (t == 6) offset = 0;
    else if (t == 3) offset = 12;
    // Weekday 2 becomes 2 + 12 = 14, TUESDAY. The clamp also keeps the read of kPointr[name + 1]
    // inside the table.
    const int32 name = std::clamp(trunc(value) + offset, 1, 19);
    if (french_calendar()) {
        // The full name when it fits, else its abbreviation (UTF-8 bytes,
        // one code each), right-justified.
        rt::FText<64> full, brief;
        int32 item = name;
        GETTGL(19151, item, full);
        item = name;
        GETTGL(19152, item, brief);
        std::string text = full.trimmed();
        if (int32(text.size()) > width) text = brief.trimmed();
        // A cut at `width` may fall inside a UTF-8 character. The loop backs up until the first
        // byte left out begins a character, so no partial one is output.
        std::size_t n = std::min(text.size(), std::size_t(std::max(width, 0)));
        while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        for (int32 i = 0; i < width; ++i) codes[i] = kBlank;
        for (std::size_t i = 0; i < n; ++i)
            codes[std::size_t(width) - n + i] = int32(static_cast<unsigned char>(text[i]));
        return;
    }
    const int32 start = kPointr[name], len = kPointr[name + 1] - start;
    // A narrow field keeps the beginning of the name: width 3 turns FEBRUARY into FEB. A wide one
    // gets blanks on the left.
    const int32 k = std::min(width, len);
    for (int32 i = 1; i <= width - k; ++i) codes[i - 1] = kBlank;
    for (int32 i = 0; i < k; ++i) codes[width - k + i] = int32(kNames[std::size_t(start - 1 + i)]);
}

// Walks along the axis with a data value d and a screen position q in equal steps, formats each
// value right-justified in W codes, and lets JUSTER and NOTATE place it. The remote label follows
// last, as its position depends on the label rows.
void LABEL(const int32& base) {
    const bool is_y = base == IBASEY(0);
    int32 t = PI(base, 3);
    if (t == 1) t = PI(base, 15);
    if (t == 0) return;
    // Period at which the values of each type wrap, indexed by t: 7 for weekdays, 12 for months.
    const real4 amodd[9] = {0, C(3), C(3), 7, 52, 13, 12, 4, 1.0e11f};
    const int32 a = PI(base, 2), n = PI(base, 5), L = PI(base, 6);
    // The clamp keeps the width within the label buffers below.
    int32 W = std::clamp(PI(base, 17), 0, kLabelMax);
    const int32 s = std::max(PI(base, 19), 1);
    const int32 p = PI(base, 18);
    const real4 s13 = P(base, 13), s14 = P(base, 14), d26 = P(base, 26), d27 = P(base, 27);
    const int32 other = IOTHER(base);
    const int32 lo = std::min(PI(other, 13), PI(other, 14));
    const bool stagger = P(base, 20) == 2.0f;
    const bool calendar = std::abs(t) >= 3 && std::abs(t) <= 8;
    // A width of 0 stays 0; only a field already in use is widened for the French names.
    if ((t == 3 || t == 6) && W > 0 && french_calendar()) W = std::max(W, kFrenchNameWidth);

    // Labels show the value divided by 10^p, so 5000 with p = 3 reads 5; REMLAB then writes the
    // power.
    const real4 f = std::pow(10.0f, real4(-p));
    // One label stands for every s tick intervals. The minimum of 1 prevents a division by zero
    // when n is smaller than s.
    const int32 m = std::max(n / s, 1);
    const real4 dstep = (d27 - d26) / real4(m), sstep = (s14 - s13) / real4(m);
    int32 w = 0, h = 0;
    CHRCEL(w, h);
    const int32 t3 = h / 3, g = is_y ? t3 : 2 * t3;
    const int32 side = a >= 1 ? 1 : -1;
    // Distance of the labels from the axis line, on the side given by `side`. For an x axis at 150
    // with a = 0, L = 10 and h = 22, row1 is 150 - 24 - 7 = 119 and row2 is 36 lower, at 83. For a
    // y axis these are x positions.
    const int32 row1 = lo + a + side * std::abs(L + g) - (g - t3);
    int32 row2 = row1 + side * std::abs(g + h);
    // Labels left of a y axis end at row1 and those right of it begin there. On an x axis,
    // calendar labels end at their position and others are centred.
    const int32 just = is_y ? -side : calendar ? 1 : 0;

    real4 d = d26, q = s13;
    int32 count = n + 1, y0 = 0;
    // Calendar labels name intervals, not ticks: they start one step in, and there are n rather
    // than n + 1. y0 is the year of the first day, needed by MONPOS.
    if (calendar) {
        int32 doy = 0;
        OUBGC(y0, doy, trunc(P(base, 11)));
        d += dstep;
        q += sstep;
        count = n;
    }
    int32 labeli[kLabelMax] = {}, ilabb[kLabelMax] = {};
    // Rounds up, so 11 ticks with s = 2 give 6 labels.
    const int32 labels = (count + s - 1) / s;
    for (int32 j = 1; j <= labels; ++j) {
        real4 v = d;
        // Wraps into 1 to the period: month 14 becomes fmod(13, 12) + 1 = 2. d itself runs on
        // unwrapped.
        if (t > 0 && t <= 8) v = std::fmod(d - 1.0f, amodd[t]) + 1.0f;
        if (t == 3 || t == 6) {
            ALFSET(v, W, t, labeli);
            // Replaces the evenly stepped position by that of the month, using the unwrapped d.
            if (t == 6) MONPOS(base, y0, d, q);
        } else if (t < 0) {
            USESET(d, W, base, labeli);
        } else {
            NUMSET(v * f, W, base, labeli, kBlank);
        }
        int32 k = 0, shift = 0;
        JUSTER(W, labeli, just, kBlank, k, shift);
        // Moves the text to the front of the buffer, because NOTATE starts at the first code.
        for (int32 i = 0; i < k; ++i) ilabb[i] = labeli[W - k + i];
        if (is_y) {
            NOTATE(row1 + shift, trunc(q) - t3, k, ilabb);
        } else {
            // Staggering puts every second label in the outer row, giving neighbours more room.
            const int32 r = stagger && j % 2 == 0 ? row2 : row1;
            NOTATE(trunc(q) + shift, r, k, ilabb);
        }
        d += dstep;
        q += sstep;
    }
    if (t == 2 || P(base, 21) < 0) return;
    // The outer row now holds labels, so the remote label moves one row further out.
    if (stagger) row2 += side * std::abs(g + h);
    if (is_y) REMLAB(base, a, t, row1, trunc(std::max(s13, s14)) + h + g);
    else REMLAB(base, a, t, trunc((s13 + s14) * 0.5f), row2);
}

// Writes the text that applies to the whole axis: the power of ten for types of size 1, the dates
// or years covered for sizes 3 to 8. Other types, and a power of zero, write nothing.
void REMLAB(const int32& base, const int32& a, const int32& t, const int32& x, const int32& y) {
    const bool is_y = base == IBASEY(0);
    const int32 just = is_y ? (a <= 0 ? 1 : -1) : 0;
    const int32 at = std::abs(t);
    int32 labeli[kRemoteMax];
    if (at == 1) {
        const int32 p = PI(base, 18);
        if (p == 0) return;
        EXPOUT(base, p, labeli, kRemoteMax, kBlank);
    } else if (at >= 3 && at <= 8) {
        int32 d0 = trunc(P(base, 11)), d1 = trunc(P(base, 12));
        // Moving both ends four days inward keeps a range that spills up to four days over New
        // Year from naming the neighbouring year.
        if (at == 4 || at == 5 || at == 7 || at == 8) {
            d0 += 4;
            d1 -= 4;
        }
        // Returns the year and the text of a day number: day, month and year for size 3, otherwise
        // the year alone.
        auto date_part = [&](int32 sd) {
            int32 year = 0, doy = 0;
            OUBGC(year, doy, sd);
            std::vector<int32> part;
            if (at == 3) {
                int32 yo = 0, mo = 0, dd = 0;
                YDYMD(year, doy, yo, mo, dd);
                int32 day[2], name[kFrenchNameWidth];
                IFORM(real4(dd), 2, day, kBlank);
                const int32 nw = french_calendar() ? kFrenchNameWidth : 3;
                ALFSET(real4(mo), nw, 6, name);
                part.insert(part.end(), {day[0], day[1], kBlank});
                // Padding blanks of the wider French field are left out; the English three-letter
                // field is copied whole.
                for (int32 i = 0; i < nw; ++i)
                    if (name[i] != kBlank || nw == 3) part.push_back(name[i]);
                part.push_back(kBlank);
            }
            int32 yy[4];
            IFORM(real4(year), 4, yy, kBlank);
            part.insert(part.end(), yy, yy + 4);
            return std::make_pair(year, part);
        };
        auto [y_first, first] = date_part(d0);
        // The upper limit is the day after the last one covered, hence the subtraction.
        auto [y_last, last] = date_part(d1 - 1);
        std::vector<int32> text = first;
        // Within one year the first part stands alone; otherwise a hyphen joins both, as in
        // 1998-1999.
        if (y_first != y_last) {
            text.push_back(45);
            text.insert(text.end(), last.begin(), last.end());
        }
        const int32 tn = int32(text.size());
        // Fills the field from its right end, because JUSTER strips only leading blanks.
        for (int32 i = 1; i <= kRemoteMax; ++i) {
            const int32 from = tn - (kRemoteMax - i) - 1;
            labeli[i - 1] = from >= 0 ? text[std::size_t(from)] : kBlank;
        }
    } else {
        return;
    }
    int32 k = 0, shift = 0, ilabb[kRemoteMax];
    JUSTER(kRemoteMax, labeli, just, kBlank, k, shift);
    for (int32 i = 0; i < k; ++i) ilabb[i] = labeli[kRemoteMax - k + i];
    NOTATE(x + shift, y, k, ilabb);
}

void HLABEL(const int32& n, const int32* codes) {
    if (n > 0) ANSTR(n, codes);
}

// The first element is the length, of which at most 80 codes are used; the text begins at the
// second. Zero or less writes nothing.
void HSTRIN(const int32* codes) {
    const int32 n = std::min(codes[0], 80);
    int32 iarray[80];
    for (int32 i = 0; i < n; ++i) iarray[i] = codes[i + 1];
    if (n > 0) ANSTR(n, iarray);
}

// The line feed precedes each character, so the first one stands a line below the starting
// position. The backspace undoes the advance and keeps the column.
void VLABEL(const int32& n, const int32* codes) {
    TXTMOD();
    for (int32 i = 0; i < n; ++i) {
        LINEF();
        ONECHR(codes[i]);
        CHRBCK();
    }
}

void ERREC(const int32& k) {
    // The clamp bounds the index into `tail`: 1 skips its first letter and writes 12 codes, 2
    // writes all 13.
    const int32 kk = std::clamp(k, 1, 2);
    int32& row = state().errec_row;
    int32 w = 0, h = 0;
    CHRCEL(w, h);
    constexpr std::string_view head = "ERROR RECOVERY:";
    constexpr std::string_view tail = "BINITT CALLED";
    int32 codes[16];
    for (std::size_t i = 0; i < head.size(); ++i) codes[i] = int32(head[i]);
    // Code 7 is the ASCII bell, sent as the sixteenth code after the heading.
    codes[15] = 7;
    NOTATE(100, row, 16, codes);
    int32 text[13];
    const int32 len = kk + 11;
    for (int32 i = 0; i < len; ++i) text[i] = int32(tail[std::size_t(3 - kk - 1 + i)]);
    NOTATE(17 * w + 100, row, len, text);
    // The row is kept between calls, so successive notices appear below one another and start
    // again at 750 near the bottom.
    row -= h;
    if (row < h) row = 750;
}

}  // namespace qor
