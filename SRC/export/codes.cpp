// The standard's description of a construction code and the house's most
// used window code.
#include "rt/std_common.h"

#include <algorithm>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/export.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "state.h"

namespace qor {
namespace {

// Turns construction codes into readable text and finds the window code that covers the most area.
// ASTSTR decodes each character to a place number, lets the second one choose the text lists, and
// joins one piece for each of positions 3 to 6, fetched through list_item. FAVORITEWINDOW stands
// apart from this: it sums window areas by code over the eight groups and returns the largest.
std::string list_item(int list, int item) {
    rt::FText<64> t;
    rt::int32 it = item;
    GETTGL(list, it, t);
    return std::string(t.view());
}

}  // namespace

// On success `line` is exactly 128 characters, padded or cut. A code with a bad character raises
// message 9029 and leaves `line` as the caller passed it.
void ASTSTR(std::string_view code, std::string& line) {
    GETSTR(10179);
    std::string holder(REPTCHC.REQSTR.view().substr(0, 7));
    holder += ' ';
    const std::string_view digits = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    int place[11] = {0};
    int bad = 0;
    for (int k = 1; k <= 10; ++k) {
        const char c = k <= int(code.size()) ? code[std::size_t(k - 1)] : ' ';
        const std::size_t p = digits.find(c);
        // Places count from 1, so '0' is 1 and 'A' is 11, and 0 is left to mean an invalid
        // character. A code shorter than ten characters fails too, as its missing places read as
        // blanks.
        place[k] = p == std::string_view::npos ? 0 : int(p) + 1;
        if (place[k] == 0) ++bad;
    }
    if (bad > 0) {
        BYEQOR(9029);
        return;
    }
    const int kind = place[2] - 1;
    const int d3 = place[3] - 1;
    // The list of each position 3..6 by kind (0: the placeholder).
    int lists[4] = {0, 0, 0, 0};
    if (kind <= 5) lists[0] = 699 + kind, lists[1] = 705, lists[2] = 706, lists[3] = 707;
    else if (kind == 6 && d3 < 5) lists[0] = 765, lists[1] = 766, lists[2] = 706, lists[3] = 707;
    else if (kind == 6 && d3 == 5) lists[0] = 765, lists[2] = 706, lists[3] = 707;
    else if (kind == 6) lists[0] = 765;
    else if (kind == 7) lists[0] = 767;
    else if (kind == 8) lists[2] = 706, lists[3] = 707;
    else lists[0] = 760 + kind, lists[1] = -1, lists[2] = 706, lists[3] = 707;
    std::string out;
    for (int p = 0; p < 4; ++p) {
        std::string piece;
        if (lists[p] == 0) {
            // The placeholder is characters 5 to 7 of text 10179.
            piece = holder.substr(4, 3);
        } else if (lists[p] == -1) {
            // No list describes position 4 of these kinds: the placeholder.
            BYEQOR(9016);
            piece = holder.substr(4, 3);
        } else {
            const std::string prmt = list_item(lists[p], place[p + 3]);
            std::size_t used = prmt.find_last_not_of(' ');
            used = used == std::string::npos ? 1 : used + 1;
            const std::size_t hy = prmt.find('-');
            // Skips the hyphen and the character after it, so "A - Brick" gives "Brick". Without a
            // hyphen only the first character is dropped.
            const std::size_t from = hy == std::string::npos ? 1 : hy + 2;
            piece = from < used ? prmt.substr(from, used - from) : std::string();
        }
        if (p < 3) piece += ", ";
        // A piece and its separator are written through a buffer of 48
        // characters: a longer one is cut there and blanks fill the rest of
        // its place, so the next piece still starts after its full length.
        const std::size_t full = piece.size();
        if (full > 48) piece = piece.substr(0, 48) + std::string(full - 48, ' ');
        out += piece;
    }
    out.resize(128, ' ');
    line = out;
}

std::string FAVORITEWINDOW() {
    std::vector<std::string> codes;
    std::vector<float> areas;
    for (int g = 1; g <= 8; ++g) {
        const int count = std::min<int>(RAWDAT.NTRIES(17 + g), 64);
        for (int j = 1; j <= count; ++j) {
            // Only the first six characters identify a window, so codes that differ later are
            // summed together. User-defined codes, which start with '0', are left out.
            const std::string code(RAWCHR.WINCDE(g, j).view().substr(0, 6));
            if (code[0] == '0') continue;
            const float a = CALDAT.ELAREA(17 + g, j);
            std::size_t k = 0;
            while (k < codes.size() && codes[k] != code) ++k;
            if (k < codes.size()) areas[k] += a;
            else {
                codes.push_back(code);
                areas.push_back(a);
            }
        }
    }
    float best = 0;
    std::size_t chosen = 0;
    for (std::size_t k = 0; k < codes.size(); ++k)
        if (best < areas[k]) {
            best = areas[k];
            chosen = k + 1;
        }
    // `chosen` counts from 1, so 0 means no window qualified, and six blanks keep the usual code
    // width.
    if (chosen == 0) return "      ";
    WINMSG(rt::fwrite("(I5,A,F10.2,A,A,A)", {int(chosen), std::string_view("  Most used window has an area of"), best,
                                             std::string_view("  and the Code for the window is <"),
                                             std::string_view(codes[chosen - 1]), std::string_view(">.")}));
    return codes[chosen - 1];
}

}  // namespace qor
