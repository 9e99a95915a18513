// Second pass of the foundation check: the resistances of every foundation
// component, the inputs of the simplified foundation model (with the
// insulation interpolation) for crawl spaces, slabs, basements, walkouts and
// walkout slabs, and the area summary of the foundation component types.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "envelope_state.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/check/envelope.h"
#include "qor/codes.h"
#include "qor/foundation.h"
#include "qor/services.h"

namespace qor {

namespace {
FoundationModel g_model = nullptr;
}  // namespace

FoundationModel set_foundation_model(FoundationModel model) {
    FoundationModel prev = g_model ? g_model : &BASESIMP;
    g_model = model;
    return prev;
}

namespace check_detail {

namespace {

// Resistances of the exterior insulation layers 1..10.
constexpr rt::real4 kREXTLAY[10] = {1.285f,  1.0526f, 2.1052f, 0.6593f, 1.3186f,
                                    2.2208f, 0.7625f, 0.7771f, 1.5f,    1.4035f};
// Soil conductivity by soil class, W/mK.
constexpr rt::real4 kSOILCN[3] = {0.85f, 1.275f, 1.9f};
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUV";

rt::real4 rsimin() { return JUSTIFYDLG.RSIMIN; }
rt::real4 at_least_min(rt::real4 r) { return r > rsimin() ? r : rsimin(); }
int entry_in_range(int e) { return std::clamp(e, 1, 64); }

void call_model(rt::int32 i, rt::int32 c, rt::real4 H, rt::real4 D, rt::real4 L, rt::real4 W, rt::real4 O,
                rt::real4 R, rt::real4 k, rt::real4 wt) {
    FoundationModel model = g_model ? g_model : &BASESIMP;
    model(i, c, H, D, L, W, O, R, k, wt);
}

// The model call of a foundation: the model itself for resistances below
// 0.01 or above 1.5, else the coefficients interpolated between those at
// 1.5 and those of the uninsulated twin configuration.
void model_call(FoundationState& s, rt::int32 i, rt::int32 c, rt::real4 H, rt::real4 D, rt::real4 L, rt::real4 W,
                rt::real4 O, rt::real4 R, bool basement_trace) {
    // A soil class outside 1..3 is taken as the middle class.
    const int soil = s.soil_class >= 1 && s.soil_class <= 3 ? s.soil_class : 2;
    const rt::real4 k = kSOILCN[soil - 1];
    const bool twin = c >= 1 && c <= 256 && PARM.IUNINSUL(c) >= 1 && PARM.IUNINSUL(c) <= 256;
    // Without a twin configuration there is nothing to interpolate towards.
    if (R < 0.01f || R > 1.5f || !twin) {
        call_model(i, c, H, D, L, W, O, R, k, s.water_table);
        return;
    }
    call_model(i, c, H, D, L, W, O, 1.5f, k, s.water_table);
    for (int j = 1; j <= 4; ++j) s.RSI015(1, j) = BSMT96.RFNDATN(i, 9 + j);
    const rt::int32 u = PARM.IUNINSUL(c);
    call_model(i, u, H, D, L, W, O, 0.0f, k, s.water_table);
    const rt::real4 f = PARMCH.BSMNAM(c)[0] == 'B' ? 2.29f : 1.77f;
    const rt::real4 fr = f * R;
    const rt::real4 E = std::exp(fr);
    for (int j = 1; j <= 4; ++j) {
        const rt::real4 uu = BSMT96.RFNDATN(i, 9 + j);
        s.RSI015(2, j) = uu;
        const rt::real4 x = s.RSI015(1, j);
        BSMT96.RFNDATN(i, 9 + j) = (uu - x) / E + x;
    }
    if (trace_on()) {
        if (basement_trace) {
            WINMSG(fmt("('Interpolation of basement parameters',2I5)", {c, u}));
            WINMSG(fmt("(4F12.5)", {s.RSI015(2, 1), s.RSI015(2, 2), s.RSI015(2, 3), s.RSI015(2, 4)}));
            WINMSG(fmt("(4F12.5)", {s.RSI015(1, 1), s.RSI015(1, 2), s.RSI015(1, 3), s.RSI015(1, 4)}));
            WINMSG(fmt("(5F12.5)", {R, BSMT96.RFNDATN(i, 10), BSMT96.RFNDATN(i, 11), BSMT96.RFNDATN(i, 12),
                                    BSMT96.RFNDATN(i, 13)}));
        } else {
            WINMSG(fmt("(' Walkout Slab WRSI',2F12.5)", {f, E}));
        }
    }
}

// The exterior insulation layer of a basement wall by the first character
// of its code pair; "0" keeps the stored resistance.
rt::real4 exterior_layer(int i) {
    const char c = BSMT96C.CFND2(i, 2)[0];
    if (c == '0') return BSMT96.RFNDATN(i, 19);
    int d = int(c) - int('0');
    if (c == 'A' || c == 'F') d = 10;
    if (d < 1 || d > 10) {
        REPTCHC.MSTRING = numbered(1073, {i, std::string(1, c)});
        box_and_log(REPTCHC.MSTRING.trimmed());
        d = 1;
    }
    BSMT96.RFNDATN(i, 19) = kREXTLAY[d - 1];
    return kREXTLAY[d - 1];
}

// Copies the openings of basement wall e into the scratch lists.
int basement_openings(int e) {
    const int m = std::clamp<int>(PARM.NUMLTL(2, e), 0, 90);
    for (int k = 1; k <= m; ++k) {
        PARM.SCTCH1(k) = PARM.BWAGLT(e, k);
        PARM.SCTCH2(k) = PARM.BWAGLT(e, 90 + k);
    }
    return m;
}

// ---------------------------------------------------------------------------
// Crawl-space and slab model inputs.
// ---------------------------------------------------------------------------
void crawl_or_slab_model(FoundationState& s, int i, int f) {
    rt::real4 T = s.thickness;
    if (f == 3) {
        rt::real4 sum = 0;
        const int walls = std::clamp<int>(RAWDAT.NTRIES(2), 0, 64);
        for (int j = 1; j <= walls; ++j) {
            const std::string code = code_copy(RAWCHR.WCFCOD(2, j).view());
            if (!no_code(code)) {
                rt::real4 th = 0;
                MWALLTHICK(code, th);
                sum += th / std::max(CALDAT.ELAREA(2, j), 1.0f);
            } else {
                sum += CALDAT.ELRVAL(2, j) / 15.0f;
            }
        }
        T = std::max(sum / std::max(CALDAT.AREA(2), 0.1f), 0.05f);
        RAWDAT.GENDAT(125) = T;  // the slab main-wall thickness
        if (trace_on()) WINMSG(fmt("(' Slab: Main Wall Thickness=',F10.4)", {T}));
    }
    const rt::int32 c = BSMT96.IFNDATN(i, 11);
    rt::real4 R = s.floor_rsi;
    if (c == 28 || c == 29)
        R = 0;
    else if (c == 30 || c == 31)
        R = BSMT96.RFNDATN(i, 7);
    else if (c == 32 || c == 33)
        R = BSMT96.RFNDATN(i, 9);
    const rt::real4 L = 2 * T + BSMT96.RFNDATN(i, 4), W = 2 * T + BSMT96.RFNDATN(i, 18);
    model_call(s, i, c, 0.0f, 0.05f, L, W, 0.0f, R, true);
}

// ---------------------------------------------------------------------------
// Basement and walkout model inputs, and the walkout slab.
// ---------------------------------------------------------------------------
// The model takes a foundation as a whole rectangle L x W, but the edge of
// a walkout's basement part along its slab part (and the slab part's along
// the basement part), `inside` long, is neither a wall nor an exposed slab
// edge.  The part's floor A with its open perimeter Pe loses heat like a
// piece of the larger floor of the same characteristic dimension B = 2 A /
// Pe: the model computes that floor (a rectangle along the part's longer
// side, or a square of side 2 B where that side is shorter than 2 B), and
// the part keeps the share Pe of its perimeter of the conductances (above
// grade, below grade steady and periodic; not the phase).
void open_part_model_call(FoundationState& s, rt::int32 i, rt::int32 c, rt::real4 H, rt::real4 D, rt::real4 L,
                          rt::real4 W, rt::real4 O, rt::real4 R, rt::real4 inside, bool basement_trace) {
    const rt::real4 P = 2 * (L + W), A = L * W, Pe = P - inside;
    if (!(inside > 0) || !(Pe > 0) || !(A > 0)) {
        model_call(s, i, c, H, D, L, W, O, R, basement_trace);
        return;
    }
    const rt::real4 B = 2 * A / Pe;
    rt::real4 Le = std::max(L, W), We;
    if (Le >= 2 * B) {
        We = B * Le / (Le - B);
    } else {
        Le = We = 2 * B;
    }
    if (trace_on()) WINMSG(fmt("(' Open part',5F10.3)", {L, W, Pe, Le, We}));
    model_call(s, i, c, H, D, Le, We, O, R, basement_trace);
    const rt::real4 share = Pe / (2 * (Le + We));
    for (int j = 10; j <= 12; ++j) BSMT96.RFNDATN(i, j) *= share;
}

void walkout_slab(FoundationState& s, int i) {
    for (int j = 1; j <= 4; ++j) s.RSI015(3, j) = BSMT96.RFNDATN(i, 9 + j);
    const rt::int32 cs = BSMT96.IFNDATN(i, 6);
    const int e = entry_in_range(BSMT96.IFNDATN(i, 10));
    const int t = std::clamp(s.IFNDPTR(i, 1), 1, 26);
    rt::real4 R = CALDAT.ELRVAL(t, e);
    if (trace_on()) WINMSG(fmt("(' Walkout Slab',4I5,F10.4)", {i, cs, e, t, R}));
    if (cs == 28 || cs == 29)
        R = 0;
    else if (cs == 30 || cs == 31)
        R = BSMT96.RFNDATN(i, 7);
    else if (cs == 32 || cs == 33)
        R = 1.0f;
    const rt::real4 T = s.thickness;
    const rt::real4 inside = 2 * T + BSMT96.RFNDATN(i, 28);
    rt::real4 L = inside, W = BSMT96.RFNDATN(i, 30) + T;
    if (W > L) std::swap(L, W);
    open_part_model_call(s, i, cs, 0.0f, 0.05f, L, W, 0.0f, R, inside, false);
    for (int j = 1; j <= 4; ++j) {
        BSMT96.RFNDATN(i, 19 + j) = BSMT96.RFNDATN(i, 9 + j);
        BSMT96.RFNDATN(i, 9 + j) = s.RSI015(3, j);
    }
}

void basement_model(FoundationState& s, int i, int f, int e) {
    const rt::int32 c = BSMT96.IFNDATN(i, 11);
    const rt::int32 g = c >= 1 && c <= 256 ? s.IINSULFLAG(c) : 0;
    rt::real4 O = 0;
    const int w = BSMT96.IFNDATN(i, 4);
    s.walkout_type = w;
    const rt::real4 r11 = CALDAT.ELRVAL(11, e), Rflr = s.floor_rsi;
    rt::real4 R = 0;
    switch (g) {
        case 1: R = 0; break;
        case 2: R = r11; break;
        case 3: R = 0.88f * r11 + 0.12f * Rflr; break;
        case 4: {
            exterior_layer(i);
            rt::real4& overlap = BSMT96.RFNDATN(i, 17);
            const rt::real4 depth = BSMT96.RFNDATN(i, 2);
            if (c == 11 || c == 12 || c == 116 || c == 117) {
                O = overlap;
            } else if (c == 93 || c == 95 || c == 114 || c == 115) {
                O = overlap = 0.6f;
            } else if (c == 94 || c == 96) {
                O = overlap = depth - 0.2f;
            } else if (c == 68 || c == 69 || c == 92) {
                O = overlap = depth - 0.6f;
            } else {
                O = overlap = 0;
            }
            R = PARM.IFNDFLAG(c, 8) != 0 ? 0.44f * r11 + 0.12f * Rflr : r11;
            O = std::max(O, 0.0f);
            break;
        }
        default:
            box_and_log("PROGRAM ERROR-call the interface police @iInsulFlag");
            R = 0;
            break;
    }
    rt::real4 T = 0;
    FWALLTHICK(i, T);
    s.thickness = T;
    if (trace_on()) WINMSG(fmt("(' Basement wall thickness',F10.4)", {T}));
    rt::real4 H = BSMT96.RFNDATN(i, 1), D, L, W, inside = 0;
    if (f == 2) {
        D = BSMT96.RFNDATN(i, 2);
        L = 2 * T + BSMT96.RFNDATN(i, 4);
        W = 2 * T + BSMT96.RFNDATN(i, 18);
        if (trace_on()) WINMSG(fmt("(' Basement',4F10.3,I5,' <--=== m')", {H, D, L, W, c}));
    } else {
        const rt::real4 a = BSMT96.RFNDATN(i, 18), b = BSMT96.RFNDATN(i, 28), q = BSMT96.RFNDATN(i, 30);
        const rt::real4 Abg = BSMT96.RFNDATN(i, 34);
        // The run of concrete wall the depth is averaged over, and the
        // concrete above grade on it: a type 2 walkout's open side stands
        // in the outdoor air from its slab up, and the pony wall of types 3
        // and 4 is no concrete.
        rt::real4 run, open_side = 0;
        if (w == 1 || w == 3) {
            run = 2 * (a + b);
            L = 2 * T + a;
            W = 2 * T + b;
        } else {
            const rt::real4 L0 = b, W0 = a - q;
            run = 2 * W0 + L0;
            L = inside = 2 * T + L0;
            W = W0 + T;
            if (W > L) std::swap(L, W);
            if (w == 2) open_side = H * (b + 2 * q);
        }
        D = run > 0 ? Abg / run : 0.0f;
        // The model sees the whole concrete band above grade, also where it
        // computes a shallow walkout at its least depth.
        if (run > 0) H = std::max(D, kModelLeastDepth) + std::max(BSMT96.RFNDATN(i, 33) - open_side, 0.0f) / run;
        if (trace_on()) WINMSG(fmt("(' Walkout ',4F10.3,I5,' <--=== m')", {H, D, L, W, c}));
    }
    open_part_model_call(s, i, c, H, D, L, W, O, R, inside, true);
    if (f == 7 && (w == 2 || w == 4)) walkout_slab(s, i);
}

// ---------------------------------------------------------------------------
// Component resistances of foundation i.
// ---------------------------------------------------------------------------
void foundation_resistances(FoundationState& s, int i) {
    const int f = BSMT96.IFNDATN(i, 1);
    if (f == 2 || f == 7) {
        rt::int32 ii = i, sw = DEVICE.DIAGON();
        BASEMENT_AREAS(ii, sw);
    }
    const int mode = BSMT96.IFNDATN(i, 2);
    if (f <= 1) return;
    const bool basement = f == 2 || f == 7;
    const bool crawl = f >= 4 && f <= 6;
    s.openings = 0;

    if (mode == 1) {
        // A. Above-grade wall.
        if (f != 3 && s.FNDVAL(i, 1) > 0.01f) {
            const rt::real4 A = s.FNDVAL(i, 1);
            const int e = entry_in_range(BSMT96.IFNDATN(i, 10));
            int type = 5, host = 5;
            if (basement) {
                type = 10;
                host = 4;
                s.openings = basement_openings(e);
            }
            rt::real4 A2 = CALDAT.ELANET(host, e);
            if (A2 < 1) A2 = A;
            rt::real4 R = rsimin();
            std::string code;
            if (basement) {
                if (BSMT96C.CFND7(i) != std::string_view("0000000")) {
                    BSMLAY(10, i, 2, s.openings, A, A2, R);
                    s.thickness = R / 15.0f;
                }
            } else {
                code = code_copy(RAWCHR.WCFCOD(5, e).view());
                if (!no_code(code)) {
                    CALLAY(5, e, code, 2, 0, A, A2, R);
                    BSMT96.RFNDATN(i, 15) = R;
                    MWALLTHICK(code, s.thickness);
                } else {
                    R = BSMT96.RFNDATN(i, 15);
                    s.thickness = wall_layer_thickness(R);
                }
            }
            R = at_least_min(R);
            CALDAT.ELRVAL(type, e) = R;
            if (trace_on())
                WINMSG(fmt("(' Bsm A/G R ',A,2I4,2F10.4)", {code, type, e, R, s.thickness}));
        } else if (crawl) {
            // No wall: the crawl space gets no thickness of its own.
            s.thickness = 0;
        }

        // B. Below-grade wall.
        if (basement && s.FNDVAL(i, 2) > 0.01f) {
            const rt::real4 A = s.FNDVAL(i, 2), A2 = A;
            const int e = entry_in_range(BSMT96.IFNDATN(i, 10));
            const rt::real4 Rext = exterior_layer(i);
            if (BSMT96.RFNDATN(i, 1) < 0.01f) {
                box_and_log(
                    "Hey, it is less than 0.01, so it will be set to 1.76 to avoid a divide by zero in BSMLAY. "
                    "where is the bug rFndatn(1,1)?");
                BSMT96.RFNDATN(i, 1) = 1.76f;
            }
            rt::real4 R;
            if (BSMT96C.CFND7(i) != std::string_view("0000000")) {
                BSMLAY(11, i, 2, s.openings, A, A2, R);
                BSMT96.RFNDATN(i, 15) = R - Rext;
            } else {
                R = BSMT96.RFNDATN(i, 15) + Rext;
            }
            R = at_least_min(R);
            CALDAT.ELRVAL(11, e) = R;
            CALDAT.ELRVAL(10, e) = R;
            if (trace_on()) WINMSG(fmt("(' Bsm B/G R ',2I4,2F10.4)", {11, e, R, Rext}));
        }

        // C. Floor, then the roof of a crawl space and the model step.
        if (s.FNDVAL(i, 3) > 0.01f) {
            const rt::real4 A = s.FNDVAL(i, 3), A2 = A;
            int e = BSMT96.IFNDATN(i, 10);
            if (e < 1) {
                WINMSG(fmt("('Hey, iFndatn(i,10) < 1, i=',I4)", {i}));
                e = 1;
            }
            e = entry_in_range(e);
            const std::string h = BSMT96C.CFND5(i).str();
            const int type = std::clamp(s.IFNDPTR(i, 3), 1, 26);
            rt::real4 R;
            if (h == "00000") {
                R = BSMT96.RFNDATN(i, 14);
            } else {
                if (h.substr(0, 2) == "00" && h.substr(3, 2) == "00") {
                    const auto pos = kDigits.find(h[2]);
                    int k = pos == std::string_view::npos ? -6 : int(pos) + 1 - 6;
                    if (k < 1 || k > 10) k = 1;
                    R = kREXTLAY[k - 1];
                } else {
                    // The floor's own component type names it in the layer
                    // messages (and an open crawl space's floor its film).
                    BSMLAY(type, i, 3, s.openings, A, A2, R);
                }
                BSMT96.RFNDATN(i, 14) = R;
            }
            R = at_least_min(R);
            s.floor_rsi = R;
            CALDAT.ELRVAL(type, e) = R;
            if (trace_on()) WINMSG(fmt("(' Bsm Flr R ',A,2I4,F10.4)", {h, type, e, R}));

            if (crawl) {
                // D. Crawl-space roof.
                const std::string code = code_copy(BSMT96C.CFND10(i, 2).view());
                rt::real4 Rr;
                if (!no_code(code)) {
                    CALLAY(7, e, code, 3, 0, A, A2, Rr);
                    BSMT96.RFNDATN(i, 16) = Rr;
                } else {
                    Rr = BSMT96.RFNDATN(i, 16);
                }
                Rr = at_least_min(Rr);
                CALDAT.ELRVAL(7, e) = Rr;
                if (trace_on()) WINMSG(fmt("(' C/S Roof ',A,I4,F10.4)", {code, e, Rr}));
            }
            if (crawl || f == 3)
                crawl_or_slab_model(s, i, f);
            else if (basement)
                basement_model(s, i, f, e);
        }
    } else if (mode == 2) {
        // E. Above-grade wall of a crawl space described by its
        //    configuration.
        if (f != 3 && s.FNDVAL(i, 1) > 0.01f && (f == 4 || f == 5)) {
            const int e = entry_in_range(BSMT96.IFNDATN(i, 10));
            const rt::real4 A = s.FNDVAL(i, 1), A2 = CALDAT.ELANET(5, e);
            const std::string code = code_copy(RAWCHR.WCFCOD(5, e).view());
            rt::real4 R;
            if (!no_code(code)) {
                CALLAY(5, e, code, 2, 0, A, A2, R);
                BSMT96.RFNDATN(i, 15) = R;
            } else {
                R = BSMT96.RFNDATN(i, 15);
            }
            R = at_least_min(R);
            CALDAT.ELRVAL(5, e) = R;
            WINMSG(fmt("(' C/S A/G R ',A,I4,F10.4)", {code, e, R}));
        }
        // F. Roof of the crawl space.
        if (crawl && s.FNDVAL(i, 3) > 0.01f) {
            const int e = entry_in_range(BSMT96.IFNDATN(i, 10));
            const rt::real4 A = s.FNDVAL(i, 3), A2 = A;
            const std::string code = code_copy(BSMT96C.CFND10(i, 2).view());
            rt::real4 R;
            if (!no_code(code)) {
                CALLAY(7, e, code, 3, 0, A, A2, R);
                BSMT96.RFNDATN(i, 16) = R;
            } else {
                R = BSMT96.RFNDATN(i, 16);
            }
            CALDAT.ELRVAL(7, e) = at_least_min(R);
            WINMSG(fmt("(' C/S Roof ',A,I4,F10.4)", {code, e, CALDAT.ELRVAL(7, e)}));
        }
    }
}

// ---------------------------------------------------------------------------
// Area summary of the foundation component types.
// ---------------------------------------------------------------------------
void area_summary(FoundationState& s) {
    for (int d = 5; d <= 17; ++d) {
        rt::real4 SA = 0, SG = 0, A = 0, R = 0;
        const int n = std::clamp<int>(RAWDAT.NTRIES(d), 0, 64);
        int e = 0;
        for (e = 1; e <= n; ++e) {
            A = CALDAT.ELAREA(d, e);
            rt::real4 A2 = A;
            if (d == 5) A2 = CALDAT.ELANET(5, e);
            if (d == 10) A2 = CALDAT.ELANET(4, e);
            if (d == 15) A2 = CALDAT.ELANET(6, e);
            if (d == 5 || d == 10 || d == 14 || d == 15) {
                const std::string code = code_copy(RAWCHR.WCFCOD(d, e).view());
                if (!no_code(code)) {
                    int m = 0;
                    if (d == 10) {
                        m = basement_openings(e);
                    } else if (d == 15) {
                        m = std::clamp<int>(PARM.NUMLTL(3, e), 0, 90);
                        for (int k = 1; k <= m; ++k) {
                            PARM.SCTCH1(k) = PARM.PWAGLT(e, k);
                            PARM.SCTCH2(k) = PARM.PWAGLT(e, 90 + k);
                        }
                    }
                    CALLAY(d, e, code, 2, m, A, A2, R);
                    CALDAT.ELRVAL(d, e) = R;
                } else {
                    R = CALDAT.ELRVAL(d, e);
                }
            } else {
                R = CALDAT.ELRVAL(d, e);
            }
            if (trace_on()) WINMSG(fmt("('ELRVAL(',2I4,' )',3F10.3)", {d, e, A, A2, R}));
            SA += A2;
            SG += A2 / at_least_min(R);
        }
        if (n <= 0) continue;
        if (SA >= 0.01f) {
            CALDAT.RVALUE(d) = SA / (SG + 0.000001f);
        } else {
            const bool spared = s.walkout_type == 2 || (s.walkout_type == 4 && d == 13);
            if (!spared) {
                s.status = 2;
                const std::string name = d <= 25 ? REPTCHC.COMPNM(d).trimmed() : std::string();
                REPTCHC.MSTRING = numbered(1418, {name.empty() ? std::string(" ") : name});
                box_and_log(REPTCHC.MSTRING.trimmed());
            }
            WINMSG(fmt("('@1418 Asum (',2I4,' )',3F10.3)", {d, e, A, R, SA}));
        }
    }
}

}  // namespace

void foundation_pass2() {
    FoundationState& s = fnd_state();
    s.thickness = 0;
    for (int i = 1; i <= 24; ++i) foundation_resistances(s, i);
    area_summary(s);
}

}  // namespace check_detail
}  // namespace qor
