// The layer report of a construction code (RPTLAY): the code's layers as
// the code tables hold them, a standard code expanded first into the
// scratch slot 32.
#include "rt/std_common.h"

#include <string>

#include "qor/blocks/all.h"
#include "qor/codes.h"
#include "qor/report/page1.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/units.h"

namespace qor {
namespace {

// The number is copied into an int32 because GETTGL takes the list and item through its own
// integer type and fills a 64-character field.
std::string item_text(int list, int item) {
    rt::FText<64> t;
    rt::int32 it = item;
    GETTGL(list, it, rt::TextRef(t));
    return t.trimmed();
}

void out(std::string_view fmt, std::initializer_list<rt::OutItem> items) { rt::unit_write(DEVICE.LO, fmt, items); }
void empty() { out("(A)", {" "}); }

// The cavity filling of a framed layer sits beside the framing material in the same layer row:
// material name 2 and values 5 and 6, where the framing uses name 1 and values 1 and 2.
void cavity(int e, int j) {
    CODAT1_t& C = CODAT1;
    out("(A,A)", {" Cavity insulation material = ", CODAT2.UCODID(e, j, 2)});
    out("(A,T48,F10.6,A)", {"  Resistivity", C.UCODREL(e, j, 5), " RSI/mm"});
    out("(A,T48,F10.2,A)", {"  Thickness", C.UCODREL(e, j, 6), " mm"});
}

void width_spacing(int e, int j) {
    out("(A,T48,F10.2,A)", {"  Width", CODAT1.UCODREL(e, j, 3), " mm"});
    out("(A,T48,F10.2,A)", {"  Spacing", CODAT1.UCODREL(e, j, 4), " mm"});
}

}  // namespace

// Finds or builds the slot e that holds the layers, then writes a block for each of its first ten
// layers. A standard code replaces whatever slot 32 held before, so a caller must not keep
// anything there across calls.
void RPTLAY(std::string_view code) {
    CODAT1_t& C = CODAT1;
    CODAT2_t& S = CODAT2;
    rt::FText<32> lay;
    lay = code.substr(0, std::min<std::size_t>(code.size(), 32));
    int e = 0;
    // The second character tells the two kinds of code apart: '1' is a user-defined code that
    // already has its layers in a slot, anything else is expanded by GENLAY.
    if (lay.at1(2) != '1') {
        GENLAY(32, lay.view());
        e = 32;
    } else {
        // A slot without layers is passed over even if its code matches. When no slot fits, the
        // report ends here without writing a line.
        for (int k = 1; k <= C.NUMUSRCOD() && k <= 32; ++k)
            if (C.NUMLAY(k) > 0 && S.USTRCD(k) == lay.view()) {
                e = k;
                break;
            }
        if (e == 0) return;
    }
    const char first = lay.at1(1);
    const std::string_view types = "1234";
    const std::size_t tp = types.find(first);
    if (tp == std::string_view::npos) {
        out("(A,A,A)", {" Ill Typ=", std::string(1, first), "<--"});
        return;
    }
    // The first character becomes the list number: a code starting with '2' is found at position 1
    // of "1234" and gives ctype 2. The later branches use ctype 1 for studs and plates and ctype 2
    // for ridge board and blocking.
    const int ctype = int(tp) + 1;
    const int nlay = C.NUMLAY(e);
    empty();
    out("(A,A,A,A,4X,A,I4)", {" ", item_text(414, ctype), " Code =", lay, "- Number of Layers =", nlay});
    empty();
    for (int j = 1; j <= nlay && j <= 10; ++j) {
        const int t = C.UCODINT(e, j, 1);
        out("(A,I3,2X,A,A)", {" Layer #", j, ":  ", item_text(428, t)});
        empty();
        // A layer of type 1 or less has no values to show, so its heading line is its whole block.
        if (t <= 1) continue;
        if (t == 2 || t == 3) {
            if (t == 2) {
                out("(A,A,A,A)", {" Structure Type   ", item_text(470, C.UCODINT(e, j, 3)), "  Type (if Truss)   ",
                                  item_text(471, C.UCODINT(e, j, 4))});
                if (ctype == 1) out("(A,A)", {" Frame Type   ", item_text(429, C.UCODINT(e, j, 2))});
                empty();
                out("(A,A)", {" Framing Material = ", S.UCODID(e, j, 1)});
                out("(A,T48,F10.6,A)", {"  Resistivity", C.UCODREL(e, j, 1), " RSI/mm"});
                out("(A,T48,F10.2,A)", {"  Thickness", C.UCODREL(e, j, 2), " mm"});
                width_spacing(e, j);
            } else {
                if (ctype == 1) {
                    out("(A,A,T26,A,T43,A)", {" Frame Type   ", item_text(429, C.UCODINT(e, j, 2)), "Steel Gauge",
                                              item_text(431, C.UCODINT(e, j, 3))});
                    out("(A,T37,F9.3,2X,A)", {" Gauge", C.UCODREL(e, j, 7), "mm"});
                } else {
                    out("(A,A)", {" Steel Gauge : ", item_text(431, C.UCODINT(e, j, 3))});
                    out("(A,2X,F9.3,2X,A)", {" Gauge", C.UCODREL(e, j, 7), "mm"});
                }
                empty();
                out("(A)", {" Framing Material"});
                empty();
                out("(A,T48,F10.2,A)", {"  Frame Thickness", C.UCODREL(e, j, 2), " mm"});
                width_spacing(e, j);
            }
            empty();
            cavity(e, j);
            empty();
            if (ctype == 1) {
                // The framing counts are stored one higher than they are shown: a stored 4 prints
                // as 3. For the scratch slot the number of plates is the fixed 3 and column 6 is
                // not read.
                const int plates = e == 32 ? 3 : C.UCODINT(e, j, 6) - 1;
                out("(A,I5,T34,A,I6)", {" Studs/Corner", C.UCODINT(e, j, 5) - 1, "# of Top & Bottom plates", plates});
                out("(A,I6,T34,A,3X,A)", {" # of Studs/Interior wall", C.UCODINT(e, j, 7) - 1,
                                          " Double studs on windows", item_text(18, C.UCODINT(e, j, 8))});
                empty();
            } else if (ctype == 2) {
                out("(A,T24,F10.1,A)", {" Ridge Board Width", C.UCODREL(e, j, 8), "  mm"});
                out("(A,T24,F10.1,A)", {" Blocking Width", C.UCODREL(e, j, 9), "  mm"});
                empty();
            }
        } else if (t == 4) {
            // Type 4 has a material of its own as well as a cavity filling with width and spacing;
            // the remaining types below have the material alone.
            out("(A,A)", {" Material = ", S.UCODID(e, j, 1)});
            out("(A,T48,F10.6,A)", {"  Resistivity", C.UCODREL(e, j, 1), " RSI/mm"});
            out("(A,T48,F10.2,A)", {"  Thickness", C.UCODREL(e, j, 2), " mm"});
            width_spacing(e, j);
            empty();
            cavity(e, j);
            empty();
        } else {
            out("(A,A)", {" Material = ", S.UCODID(e, j, 1)});
            out("(A,T48,F10.6,A)", {"  Resistivity", C.UCODREL(e, j, 1), " RSI/mm"});
            out("(A,T48,F10.2,A)", {"  Thickness", C.UCODREL(e, j, 2), " mm"});
            empty();
        }
    }
}

}  // namespace qor
