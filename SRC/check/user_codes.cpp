// The check of the user-defined construction codes: code kinds, layer types,
// dimensions of framed, steel-framed and strapping layers, steel gauges and
// the resistivities of the layer materials from the material table.
#include "rt/std_common.h"

#include <algorithm>

#include "envelope_state.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/check/envelope.h"
#include "qor/codes.h"
#include "qor/services.h"

namespace qor {

using namespace check_detail;

namespace {

bool user_values(const rt::FText<8>& material) { return material == std::string_view("UserDef"); }

// Resistivity of a material of the material table (its thickness is not
// wanted here).
rt::real4 resistivity(const rt::FText<8>& material) {
    // Both start at zero, so a lookup that writes nothing gives a resistivity of zero.
    rt::real4 rsi = 0, thickness = 0;
    MLVAL(material.view(), rsi, thickness);
    return rsi;
}

void raise(rt::real4& v, rt::real4 below, rt::real4 to) {
    if (v < below) v = to;
}

// Item `item` of a numbered list, trimmed (the diagnostics names).
std::string list_item(rt::int32 list, rt::int32 item) {
    rt::FText<64> text;
    GETTGL(list, item, rt::TextRef(text));
    return text.trimmed();
}

}  // namespace

void CHKUDF(rt::int32& status) {
    // One status serves all codes, and a later problem replaces an earlier one. Zero means that no
    // code raised any.
    status = 0;
    const bool trace = trace_on();
    const int codes = std::clamp<int>(CODAT1.NUMUCD(), 0, 32);
    for (int i = 1; i <= codes; ++i) {
        const int layers = CODAT1.NUMLAY(i);
        if (layers <= 0) continue;
        const auto& text = CODAT2.USTRCD(i);
        // The first character gives the kind and the second must be 1: a code starting "21" is
        // kind 2, while "51" or "22" is refused. A refused code is reported with 3000 plus its
        // number, and its layers are left untouched.
        const auto kpos = std::string_view("1234").find(text[0]);
        const int kind = kpos == std::string_view::npos ? 0 : int(kpos) + 1;
        if (kind == 0 || text[1] != '1') {
            status = 3000 + i;
            REPTCHC.ASTRING = numbered(1601, {i, text.str()});
            box_and_log(REPTCHC.ASTRING.trimmed());
            continue;
        }
        if (trace)
            WINMSG(std::string(" ").append(list_item(414, kind)) + " Code =" + text.trimmed() +
                   fmt("(' Layers =',I4)", {layers}));

        // Layer types outside 1..6 among the code's layers.
        int bad = 0;
        std::string types;
        // Counted before the next loop, because that loop turns types outside 2 to 6 into type 1
        // and so would hide the bad ones.
        for (int l = 1; l <= std::min(layers, 10); ++l) {
            const int t = CODAT1.UCODINT(i, l, 1);
            types += fmt("(I4)", {t});
            if (t < 1 || t > 6) ++bad;
        }
        if (bad > 0) {
            // Code 2 with three bad layers gives 2003.
            status = 1000 * i + bad;
            WINMSG(" Bad layer types, code " + text.trimmed() + fmt("(I4,' layers:')", {layers}) + types);
        }

        // Runs over all ten layer places, not just the used ones, so unused places end up as type
        // 1 as well.
        for (int l = 1; l <= 10; ++l) {
            const int t = CODAT1.UCODINT(i, l, 1);
            const rt::FText<8> m1 = CODAT2.UCODID(i, l, 1), m2 = CODAT2.UCODID(i, l, 2);
            auto rel = [&](int k) -> rt::real4& { return CODAT1.UCODREL(i, l, k); };
            int err = 0;
            if (t < 2 || t > 6) {
                CODAT1.UCODINT(i, l, 1) = 1;
                continue;
            }
            if (trace) WINMSG(fmt("(' Layer',I3,1X,A)", {l, list_item(428, t)}));
            if (t == 5 || t == 6) {
                raise(rel(2), 0.00001f, 0.0001f);
                if (user_values(m1)) {
                    raise(rel(1), 0.000001f, 0.000001f);
                } else {
                    // The entered thickness goes in and whatever MLVAL leaves there is stored
                    // back, whereas resistivity drops the thickness. The resistivity is not stored
                    // for these two types.
                    rt::real4 rsi = 0, thickness = rel(2);
                    MLVAL(m1.view(), rsi, thickness);
                    rel(2) = thickness;
                }
            } else if (t == 4) {
                for (int k : {2, 3, 4, 6}) {
                    // A strapping dimension below 0.009 is an error and is not raised to a default
                    // as it is for framed layers. Several short dimensions still give a single
                    // alert.
                    if (rel(k) < 0.009f) {
                        err = 491;
                        WINMSG(fmt("(' 491 error Strapping @n=',I3)", {k}));
                    }
                }
                if (user_values(m2)) raise(rel(5), 0.000001f, 0.000001f);
                if (user_values(m1)) raise(rel(1), 0.000001f, 0.000001f);
                if (err == 491) {
                    rt::int32 answer = 0;
                    ALERT(491, 10007, answer);
                    status = 491;
                    WINMSG(" 491 error Code=" + text.trimmed() + fmt("(I4)", {i}));
                }
                if (!user_values(m1)) rel(1) = resistivity(m1);
                if (!user_values(m2)) rel(5) = resistivity(m2);
            } else {
                // References into the code table, so setting truss further down changes the stored
                // code.
                rt::int16& structure = CODAT1.UCODINT(i, l, 3);
                rt::int16& truss = CODAT1.UCODINT(i, l, 4);
                if (t == 2) {
                    if (user_values(m1)) raise(rel(1), 0.000001f, 0.000001f);
                    if (structure == 2) {
                        if (truss < 2)
                            err = 475;
                        else if (truss == 3 && kind != 2)
                            err = 498;
                    }
                } else if (structure < 2 && rel(7) < 0.000001f) {
                    // A steel-framed layer needs either a gauge choice of 2 or more or its own
                    // thickness in rel(7).
                    err = 443;
                }
                // These dimensions are filled in even when an error was found above, so the layer
                // is completed and the alert still follows.
                for (int k : {2, 3, 4, 6}) raise(rel(k), 0.00001f, 0.0001f);
                if (user_values(m2)) raise(rel(5), 0.000001f, 0.000001f);
                if (err != 0) {
                    rt::int32 answer = 0;
                    ALERT(err, 10007, answer);
                    status = err;
                }
                if (t == 3) {
                    // Type 3 takes no first material, so the stored name is cleared. m1 is a copy
                    // and still shows the old name in the trace below.
                    CODAT2.UCODID(i, l, 1).blank();
                    if (structure > 1) {
                        // The gauge list gives the steel thickness in its
                        // first five columns; a choice past its end reads
                        // item 1, and an item without a number there keeps
                        // the thickness as it is.
                        rt::int32 item = structure;
                        GETTGL(431, item, rt::TextRef(REPTCHC.DUM64C));
                        rt::real4 gauge = rel(7);
                        if (read_fixed_number(REPTCHC.DUM64C.view(), 1, 5, gauge)) rel(7) = gauge;
                    }
                    truss = 1;
                } else if (!user_values(m1)) {
                    rel(1) = resistivity(m1);
                }
                if (!user_values(m2)) rel(5) = resistivity(m2);
                // Only kind 2 codes use this default: a value below 0.001 becomes 50.8.
                if (kind == 2) raise(rel(8), 0.001f, 50.8f);
                if (trace) {
                    std::string line = " Frame " + list_item(429, std::max<int>(CODAT1.UCODINT(i, l, 2), 1));
                    if (t == 2)
                        line += " Structure " + list_item(470, std::max<int>(structure, 1)) + " Truss " +
                                list_item(471, std::max<int>(truss, 1));
                    else
                        line += " Gauge " + list_item(431, std::max<int>(structure, 1));
                    WINMSG(line);
                    WINMSG(std::string(" ").append(m1.str()) + " " + m2.str() +
                           fmt("(6F10.4)", {rel(1), rel(2), rel(3), rel(4), rel(5), rel(6)}));
                }
            }
        }
    }
}

}  // namespace qor
