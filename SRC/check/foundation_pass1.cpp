// First pass of the foundation check: the foundation components are rebuilt
// from the foundation table (crawl spaces, slabs, basements, walkouts, pony
// walls), dimensions completed, attachments checked, and the per-foundation
// summaries written.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "envelope_state.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/codes.h"
#include "qor/house/walkout.h"
#include "qor/services.h"

namespace qor::check_detail {

namespace {

// The clamp keeps a configuration number p that passes 1 <= p <= nparm() inside the 256 entries of
// the PARM tables, whatever count was loaded.
rt::int32 nparm() { return std::clamp<rt::int32>(DIRWTH.NPARM, 0, 256); }

// Configuration letters of the crawl spaces, slabs and basements by the
// foundation's mode word (positions 1..27).
constexpr std::string_view kCCD1 = "111111111111000000111111111xxxxx";
// Mode p reads character p - 1 of both strings. The callers test p against 1..27 first, so the
// trailing x characters are not picked.
constexpr std::string_view kFCCD2 = "333333333333000000333333333xxxxx";

std::string chr(char c) { return std::string(1, c); }

// ---------------------------------------------------------------------------
// Step 1: marks, sums and the host-entered components.
// ---------------------------------------------------------------------------
void reset_components(FoundationState& s) {
    CALDAT.HtdBsm = 0;
    for (int k = 1; k <= 4; ++k) RAWCHR.BSMINS(k) = " ";
    for (int f = 1; f <= 24; ++f) s.PWA(f) = 0;
    RAWDAT.GENDAT(2) = 0;
    RAWDAT.GENDAT(3) = 0;

    // Types 5 to 17 all lose their entry count and total here. Types 9, 14 and 15 are summed again
    // at once from their own entries; the other types stay at zero until a later step computes
    // them from the foundation table.
    for (int j = 5; j <= 17; ++j) {
        RAWDAT.NTRIES(j) = 0;
        CALDAT.AREA(j) = 0;
        if (j != 9 && j != 14 && j != 15) continue;
        rt::real4 sum = 0;
        int m = 0;
        for (int n = 1; n <= 64; ++n) {
            const rt::real4 a = CALDAT.ELAREA(j, n);
            // Written as a negated comparison so that an area that is not a number is skipped as
            // well.
            if (!(a > 0.001f)) continue;
            if (j == 15) {
                // LOCPONY(n) names the foundation of pony wall n by the same index, so moving an
                // entry would tie it to another foundation. The count is therefore the highest
                // place used: walls in places 1 and 3 give 3.
                m = n;  // pony walls keep their places
                const int f = RAWDAT.LOCPONY(n);
                if (f >= 1 && f <= 64) s.PWA(f) += a;
            } else {
                ++m;  // the kept entries move down to close gaps
            }
            sum += a;
            // m is at most n, so the write lands on a place already read. For type 9 or 14, areas
            // 5, 0, 7 become 5, 7 with a count of 2.
            CALDAT.ELAREA(j, m) = a;
            if (CALDAT.ELRVAL(j, m) < 0.01f) CALDAT.ELRVAL(j, m) = 0.01f;
        }
        if (sum > 0.001f) {
            CALDAT.AREA(j) = sum;
            RAWDAT.NTRIES(j) = rt::int16(m);
            if (trace_on()) WINMSG(fmt("(' Component, NTRIES,area',2I4,F8.2)", {j, m, sum}));
        } else {
            m = 0;
        }
        // Wipes what lies past the last kept entry, including the old places of entries that moved
        // down; in the 5, 0, 7 case the 7 left in place 3 goes.
        for (int n = m + 1; n <= 64; ++n) CALDAT.ELAREA(j, n) = 0;
    }
    if (trace_on() && RAWDAT.NTRIES(15) > 0) {
        std::string line = " Pony wall areas";
        for (int f = 1; f <= std::min<int>(RAWDAT.NTRIES(15), 64); ++f) line += fmt("(F8.2)", {s.PWA(f)});
        WINMSG(line);
    }
}

// ---------------------------------------------------------------------------
// Steps 2 to 4: dimensions, the foundation count, configuration resets and
// the diagnostics dump.
// ---------------------------------------------------------------------------
void dimensions(rt::int32 units) {
    // Counts foundation types 2 to 7 and completes the rectangle of types 2 to 6, so that later
    // steps can read length, width, perimeter and area whichever pair was entered.
    int count = 0;
    for (int i = 1; i <= 24; ++i) {
        // Column 12 tells which pair was entered: 2 means perimeter and area, and any other value
        // is turned into 1, length and width.
        if (BSMT96.IFNDATN(i, 12) != 2) BSMT96.IFNDATN(i, 12) = 1;
        const int t = BSMT96.IFNDATN(i, 1);
        if (t >= 2 && t <= 6) {
            ++count;
            if (BSMT96.IFNDATN(i, 12) == 1) {
                const rt::real4 L = BSMT96.RFNDATN(i, 4), W = BSMT96.RFNDATN(i, 18);
                BSMT96.RFNDATN(i, 3) = 2 * (L + W);
                BSMT96.RFNDATN(i, 5) = L * W;
            } else {
                const rt::real4 P = BSMT96.RFNDATN(i, 3), A = BSMT96.RFNDATN(i, 5);
                // For a rectangle the root of P² - 16A is twice the difference of its sides. P =
                // 40 and A = 96 give 1600 - 1536 = 64, root 8, and so the sides (40 + 8) / 4 = 12
                // and (40 - 8) / 4 = 8.
                rt::real4 q = P * P - 16 * A;
                // A negative value means that no rectangle with this perimeter holds so much area,
                // as with P = 40 and A = 110. The user is told, the status stays unchanged, and
                // the sides become those of a square, 10 by 10, while the entered area is kept.
                if (q < 0) {
                    rt::int32 item = 2;
                    GETTGL(519, item, rt::TextRef(REPTCHC.DUM64C));
                    const std::string heading =
                        std::string(REPTCHC.DUM64C.view().substr(0, std::size_t(LENSTR(rt::TextRef(REPTCHC.DUM64C))))) +
                        fmt("(' #',I4)", {i});
                    // The conversion serves the message alone; the table keeps its own units.
                    const bool metric = units == 1;
                    const rt::real4 Pshow = metric ? P : P * CONDAT.CVRT(2, 1);
                    const rt::real4 Ashow = metric ? A : A * CONDAT.CVRT(2, 2);
                    const std::string lf = "\n";
                    REPTCHC.MSTRING = numbered(2207, {heading, lf, lf, Pshow, lf, Ashow});
                    box_and_log(REPTCHC.MSTRING.trimmed());
                    q = 0;
                }
                const rt::real4 r = std::sqrt(q);
                // The root is not negative, so the longer side goes to column 4 and the shorter to
                // column 18.
                BSMT96.RFNDATN(i, 4) = (P + r) * 0.25f;
                BSMT96.RFNDATN(i, 18) = (P - r) * 0.25f;
            }
        } else if (t == 7) {
            // A walkout is counted but gets no rectangle: basements() reads its columns 3, 4 and 5
            // as the heights h2, h3 and h4, which the formulas above would overwrite.
            ++count;
        }
    }
    RAWDAT.GENDES(78) = rt::int16(count);
}

// Clears the resistance and the code of an insulation position that the chosen configuration does
// not have, so that a value left in the table cannot enter the later steps. Flags 6, 7 and 8 of
// the configuration govern columns 15, 19 and 14.
void configuration_resets() {
    const rt::int32 n = nparm();
    for (int i = 1; i <= 24; ++i) {
        const rt::int32 p = BSMT96.IFNDATN(i, 11);
        // A number outside the loaded sets would index past them. It is passed over here and
        // reported by attachments() for a foundation in use.
        if (p < 1 || p > n) continue;
        const int t = BSMT96.IFNDATN(i, 1);
        // Crawl spaces, types 4 to 6, keep column 15 and its code even when flag 6 is 0.
        if (PARM.IFNDFLAG(p, 6) == 0 && (t < 4 || t > 6)) {
            BSMT96.RFNDATN(i, 15) = 0;
            BSMT96C.CFND7(i) = "0000000";
        }
        if (PARM.IFNDFLAG(p, 7) == 0) {
            BSMT96.RFNDATN(i, 19) = 0;
            BSMT96C.CFND2(i, 2) = "00";
        }
        if (PARM.IFNDFLAG(p, 8) == 0) {
            BSMT96.RFNDATN(i, 14) = 0;
            BSMT96C.CFND5(i) = "00000";
        }
    }
}

void dump_inputs() {
    // The dump changes no state, so leaving early saves the formatting and has no other effect.
    if (!trace_on()) return;
    std::string line = fmt("(' BsmChk # of foundations=',I3,' Types -===->')", {int(RAWDAT.GENDES(78))});
    for (int i = 1; i <= 24; ++i) line += fmt("(I2)", {BSMT96.IFNDATN(i, 1)});
    WINMSG(line);
    line = " Foundation #1 Flags";
    for (int k = 1; k <= 8; ++k) line += fmt("(I3)", {PARM.IFNDFLAG(1, k)});
    WINMSG(line);
    for (int i = 1; i <= 24; ++i) {
        const int t = BSMT96.IFNDATN(i, 1);
        if (t < 2 || t > 7) continue;
        line = fmt("(' Bsm98 iFndatn(i,k=1,12)',I3)", {i});
        for (int k = 1; k <= 12; ++k) line += fmt("(I5)", {BSMT96.IFNDATN(i, k)});
        WINMSG(line);
        line = fmt("(' Bsm98 rFndatn(i,k=1, 6)',2I3)", {i, t});
        for (int k = 1; k <= 6; ++k) line += fmt("(F10.3)", {BSMT96.RFNDATN(i, k)});
        WINMSG(line);
        static constexpr const char* kHeads[4] = {"     rFndatn(i,k= 7, 12)", "     rFndatn(i,k=13, 18)",
                                                  "     rFndatn(i,k=19, 24)", "     rFndatn(i,k=25, 30)"};
        for (int r = 0; r < 4; ++r) {
            line = kHeads[r];
            // Six columns a row: r = 0 prints columns 7 to 12 and r = 3 prints 25 to 30, matching
            // the headings in kHeads.
            for (int k = 7 + 6 * r; k <= 12 + 6 * r; ++k) line += fmt("(F10.3)", {BSMT96.RFNDATN(i, k)});
            WINMSG(line);
        }
        WINMSG(" cFnd2(i,2), cFnd3(i), cFnd5(i), cFnd7(i), cFnd10(i,1..2)");
        WINMSG(" " + BSMT96C.CFND2(i, 2).str() + " " + BSMT96C.CFND3(i).trimmed() + " " + BSMT96C.CFND5(i).str() +
               " " + BSMT96C.CFND7(i).str() + " " + BSMT96C.CFND10(i, 1).trimmed() + " " +
               BSMT96C.CFND10(i, 2).trimmed());
    }
}

// ---------------------------------------------------------------------------
// Steps 5 and 6: attachments, configuration numbers and shared walls.
// ---------------------------------------------------------------------------
void attachments(FoundationState& s) {
    // Checks what each foundation in use is attached to and its configuration number. The loop
    // runs on after a failure so that one call shows the messages of all foundations; the status
    // returned is that of the last failure.
    s.IMDONE.fill(0);
    const rt::int32 n = nparm();
    for (int i = 1; i <= 24; ++i) {
        const int t = BSMT96.IFNDATN(i, 1);
        if (t < 2 || t > 24) continue;
        const int a = BSMT96.IFNDATN(i, 8);
        // Attachment 25 is one outside the house. It is accepted for house types 2, 6 and 8, and
        // its shared length in column 8 must not exceed the perimeter in column 3.
        if (a == 25) {
            const int house = RAWDAT.GENDES(1);
            if (s.house_type_flag || house == 2) {
                if (BSMT96.RFNDATN(i, 3) < BSMT96.RFNDATN(i, 8)) {
                    REPTCHC.ASTRING = numbered(1071, {i});
                    box_and_log(REPTCHC.ASTRING.trimmed());
                    s.status = 234;
                }
            } else {
                REPTCHC.ASTRING = numbered(1070, {i, t, a, house});
                box_and_log(REPTCHC.ASTRING.trimmed());
                s.status = 234;
            }
        } else if (a >= 1 && a <= 24) {
            // Both foundations name each other, so the shared wall was entered twice and the two
            // lengths must agree before shared_walls() uses them.
            if (BSMT96.IFNDATN(a, 8) == i) {
                const rt::real4 x = BSMT96.RFNDATN(i, 8), y = BSMT96.RFNDATN(a, 8);
                if (std::fabs(x - y) > 0.1f) {
                    REPTCHC.MSTRING = numbered(1518, {i, x, "m", a, y, "m"});
                    box_and_log(REPTCHC.MSTRING.trimmed());
                }
                // The lower-numbered foundation is met first and its length wins. If 2 has 6.0 m
                // and 5 has 5.5 m, the message appears at i = 2, 5 is set to 6.0, and at i = 5 the
                // two are equal. A difference does not set the status.
                BSMT96.RFNDATN(a, 8) = x;
            }
        }
        const rt::int32 c = BSMT96.IFNDATN(i, 11);
        if (c < 1 || c > n) {
            REPTCHC.MSTRING = numbered(1072, {i, c, n});
            box_and_log(REPTCHC.MSTRING.trimmed());
            s.status = 1072;
        }
    }
}

// One shared wall taken off the remaining perimeter r of basement i; false
// (after the message) when the perimeter does not cover it.
bool take_off(int i, int partner, rt::real4& r, rt::real4 shared) {
    // A shared wall as long as what remains is accepted and leaves 0. On refusal r is unchanged,
    // so the message shows the length that was still free.
    if (r < shared) {
        REPTCHC.MSTRING = numbered(1519, {i, r, "m", partner, shared, "m"});
        box_and_log(REPTCHC.MSTRING.trimmed());
        return false;
    }
    if (trace_on()) WINMSG(fmt("('RevPer',2I4,2F10.3)", {i, partner, r, shared}));
    r -= shared;
    return true;
}

// A test of the full basements (type 2): the shared walls together must fit into the perimeter.
// The remainder r is local, so the perimeter in the table is not reduced.
void shared_walls(FoundationState& s) {
    for (int i = 1; i <= 24; ++i) {
        if (BSMT96.IFNDATN(i, 1) != 2) continue;
        rt::real4 r = BSMT96.RFNDATN(i, 3);
        const int a = BSMT96.IFNDATN(i, 8);
        // Attachments outside 1..25 name no partner.
        if (a > 0 && a <= 25 && s.IMDONE(i, a) == 0) {
            if (!take_off(i, a, r, BSMT96.RFNDATN(i, 8))) {
                s.status = 1519;
                return;
            }
            // The mark keeps the loop below from taking the same wall off again when the partner
            // names i as well. With P = 40 and a 10 m wall shared by 1 and 2, r falls to 30 here
            // and j = 2 is then skipped.
            s.IMDONE(i, a) = i;
        }
        for (int j = 1; j <= 24; ++j) {
            // Finds basements that name i as their partner although i does not name them; their
            // walls use up the perimeter of i too.
            if (j == i || BSMT96.IFNDATN(j, 1) != 2 || BSMT96.IFNDATN(j, 8) != i) continue;
            if (s.IMDONE(i, j) != 0) continue;
            if (!take_off(i, j, r, BSMT96.RFNDATN(j, 8))) {
                s.status = 1519;
                return;
            }
            // Each shared wall comes off each of the two perimeters once.
            s.IMDONE(i, j) = i;
        }
    }
}

// ---------------------------------------------------------------------------
// Steps 7 and 8: crawl spaces and slabs.
// ---------------------------------------------------------------------------
void crawl_spaces_and_slabs(FoundationState& s) {
    rt::real4 wall_sum = 0, floor_sum = 0, volume_sum = 0;
    int n = 0, open = 0, enclosed = 0;
    const int sec = CONDAT.LOCSEC(7);
    for (int i = 1; i <= 24; ++i) {
        // The pointers and areas are cleared before the type test, so rows without a foundation
        // read as 0 in pass 2. This also means that basements() has to run after this step.
        for (int k = 1; k <= 3; ++k) {
            s.IFNDPTR(i, k) = 0;
            s.FNDVAL(i, k) = 0;
        }
        const int t = BSMT96.IFNDATN(i, 1);
        if (t < 4 || t > 6) continue;
        const rt::real4 H = BSMT96.RFNDATN(i, 1), P = BSMT96.RFNDATN(i, 3), A = BSMT96.RFNDATN(i, 5);
        const rt::real4 W = H * P, V = H * A;
        BSMT96.RFNDATN(i, 26) = V;
        ++n;
        wall_sum += W;
        CALDAT.ELAREA(5, n) = W;
        RAWCHR.WCFCOD(5, n) = BSMT96C.CFND10(i, 1);
        RAWDAT.WCFREL(5, 1, n) = H;
        RAWDAT.WCFREL(5, 2, n) = P;
        RAWDAT.WCFINT(5, 1, n) = 1;
        RAWDAT.WCFINT(5, 2, n) = rt::int16(BSMT96.IFNDATN(i, 3));
        RAWDAT.WCFINT(5, 3, n) = 0;
        RAWCHR.WCFCOD(7, n) = BSMT96C.CFND10(i, 2);
        if (sec >= 1 && sec <= 11) RAWDAT.SECTAD(sec, 1, n) = BSMT96.RFNDATN(i, 4);
        // Walls (5) and floors (7) share the entry number n, and column 10 leads from the
        // foundation back to it.
        BSMT96.IFNDATN(i, 10) = n;
        volume_sum += V;
        CALDAT.ELAREA(7, n) = A;
        RAWDAT.WCFINT(7, 2, n) = 2;
        floor_sum += A;
        s.IFNDPTR(i, 1) = 5;
        s.FNDVAL(i, 1) = W;
        s.IFNDPTR(i, 3) = 7;
        s.FNDVAL(i, 3) = A;
        // Types 4, 5 and 6 become 1, 2 and 3 and pick C, V or O. CSBSMT(2) holds one letter for
        // the whole house, that of the last crawl space.
        const int v = t - 3;
        RAWCHR.CSBSMT(2) = chr("CVO"[v - 1]);
        if (v == 3)
            ++open;
        else
            ++enclosed;
        // Columns 33 to 38 are a summary with the same layout for the other foundation types:
        // above-grade wall, below-grade wall, pony wall, floor, slab part and volume. The wall of
        // an open crawl space (O) is entered as 0.
        BSMT96.RFNDATN(i, 33) = v == 3 ? 0 : W;
        BSMT96.RFNDATN(i, 34) = 0;
        BSMT96.RFNDATN(i, 35) = 0;
        BSMT96.RFNDATN(i, 36) = A;
        BSMT96.RFNDATN(i, 37) = 0;
        BSMT96.RFNDATN(i, 38) = V;
        RAWCHR.CSBSMT(3) = v == 1 ? "G" : "F";
    }

    // Crawl-space totals.
    if (n > 0 && wall_sum + floor_sum > 0.5f) {
        // With open crawl spaces the wall count is 0, while the floor entries keep theirs. The
        // single letter is enough for this choice because a mix of open and enclosed is refused
        // further down.
        RAWDAT.NTRIES(5) = rt::int16(RAWCHR.CSBSMT(2) == std::string_view("O") ? 0 : n);
        CALDAT.AREA(5) = wall_sum;
        RAWDAT.NTRIES(7) = rt::int16(n);
        CALDAT.AREA(7) = floor_sum;
    } else {
        n = 0;
    }
    if (n > 0) {
        RAWCHR.BSMINS(1) = "I";
        RAWDAT.GENDAT(1) = volume_sum;
    }
    if (trace_on())
        WINMSG(fmt("(I4,' Crawl Space T',F8.2,F10.2,' Heated ==->',A,'  CVO ==->',A)",
                   {n, RAWDAT.TCRAWL, volume_sum, RAWCHR.CSBSMT(1).str(), RAWCHR.CSBSMT(2).str()}));

    // Open and enclosed crawl spaces cannot be calculated together.
    if (open > 0 && enclosed > 0) {
        REPTCHC.MSTRING = numbered(1914, {open, enclosed});
        WINMSG(REPTCHC.MSTRING.trimmed());
        WINMB(REPTCHC.MSTRING.trimmed());
        s.status = 1914;
        return;
    }

    // Slab floors.
    n = 0;
    rt::real4 slab_sum = 0;
    for (int i = 1; i <= 24; ++i) {
        if (BSMT96.IFNDATN(i, 1) != 3) continue;
        const rt::real4 A = BSMT96.RFNDATN(i, 5);
        // A slab of 0.1 or less gets no entry and no number in column 10, but its pointers and
        // summary are still written below.
        if (A > 0.1f) {
            ++n;
            CALDAT.ELAREA(8, n) = A;
            slab_sum += A;
            BSMT96.IFNDATN(i, 10) = n;
            RAWDAT.WCFINT(8, 2, n) = 2;
        }
        // Perimeter and floor of a slab both point to type 8. Its area goes to place 3 alone, and
        // place 1 stays at the 0 set in the crawl-space loop.
        s.IFNDPTR(i, 1) = 8;
        s.IFNDPTR(i, 3) = 8;
        s.FNDVAL(i, 3) = A;
        BSMT96.RFNDATN(i, 33) = 0;
        BSMT96.RFNDATN(i, 34) = 0;
        BSMT96.RFNDATN(i, 35) = 0;
        BSMT96.RFNDATN(i, 36) = A;
        BSMT96.RFNDATN(i, 37) = 0;
        BSMT96.RFNDATN(i, 38) = 0;
    }
    if (n > 0 && slab_sum > 0.1f) {
        RAWCHR.BSMINS(2) = "I";
        RAWDAT.NTRIES(8) = rt::int16(n);
        CALDAT.AREA(8) = slab_sum;
    }

    // Configuration letters of slabs and crawl spaces.
    for (int i = 1; i <= 24; ++i) {
        const int t = BSMT96.IFNDATN(i, 1);
        if (t < 3 || t > 6) continue;
        const int p = BSMT96.IFNDATN(i, 2);
        std::string letters = "13";
        // A mode word outside 1..27 keeps the default "13". Inside the range the two letters come
        // from the same position of both strings, so mode 1 also gives "13".
        if (p >= 1 && p <= 27) letters = {kCCD1[std::size_t(p - 1)], kFCCD2[std::size_t(p - 1)]};
        BSMT96C.CFND2(i, 3) = letters;
    }
}

// ---------------------------------------------------------------------------
// Steps 9 and 10: basements and walkouts, their entries and the floor above.
// ---------------------------------------------------------------------------
void basements(FoundationState& s) {
    // Full basements (2) and walkouts (7) are reduced to the same set of values, AG, BG, FA, S, V,
    // Pg and Ps, in two branches; the entry code after them then serves both.
    rt::real4 ag_sum = 0, bg_sum = 0, floor_sum = 0, slab_sum = 0, r6_sum = 0;
    RAWDAT.GENDES(97) = 0;
    int wt = 0;
    int n = 0;
    s.walkout_type = 0;
    for (int i = 1; i <= 24; ++i) {
        const int t = BSMT96.IFNDATN(i, 1);
        if (t != 2 && t != 7) continue;
        r6_sum += BSMT96.RFNDATN(i, 6);
        rt::real4 AG, BG, FA, S = 0, V, Pg, Ps;
        const rt::real4 H = BSMT96.RFNDATN(i, 1);
        if (t == 2) {
            const rt::real4 P = BSMT96.RFNDATN(i, 3), D = BSMT96.RFNDATN(i, 2);
            Pg = Ps = P;
            BG = D * P;
            // The above-grade wall is what the depth D leaves of the total: H = 2.4, D = 1.8 and P
            // = 40 give 96 in all, 72 below grade and 24 above.
            AG = H * P - BG;
            FA = BSMT96.RFNDATN(i, 5);
            V = H * FA;
            BSMT96.RFNDATN(i, 33) = AG;
            BSMT96.RFNDATN(i, 34) = BG;
            BSMT96.RFNDATN(i, 35) = s.PWA(i);
            BSMT96.RFNDATN(i, 36) = FA;
            BSMT96.RFNDATN(i, 37) = 0;
            BSMT96.RFNDATN(i, 38) = V;
            if (trace_on())
                WINMSG(fmt("('hBWAG',6F10.3)", {P, H, D, H * P, BG, s.PWA(i)}));
        } else {
            wt = BSMT96.IFNDATN(i, 4);
            s.walkout_type = wt;
            if (trace_on()) WINMSG(fmt("('Walkout type =',I4)", {wt}));
            // The walkout routines work on copies of the walkout's values.
            rt::real4 L1 = BSMT96.RFNDATN(i, 18), L2 = BSMT96.RFNDATN(i, 28);
            rt::real4 w1 = BSMT96.RFNDATN(i, 29), w2 = BSMT96.RFNDATN(i, 30);
            rt::real4 h1 = BSMT96.RFNDATN(i, 2), h2 = BSMT96.RFNDATN(i, 3), h3 = BSMT96.RFNDATN(i, 4);
            rt::real4 h4 = BSMT96.RFNDATN(i, 5), h5 = BSMT96.RFNDATN(i, 9), HH = H;
            rt::int32 st = 0;
            TESTWALKOUT(wt, L1, L2, w1, w2, h1, h2, h3, h4, h5, HH, st);
            // The areas are computed from dimensions that TESTWALKOUT accepted. A status from
            // either routine ends the pass, leaving the foundations after this one without
            // entries.
            if (st == 0) WALKAREA(wt, L1, L2, w1, w2, h1, h2, h3, h4, h5, HH, s.WAREA, st);
            if (st != 0) {
                s.status = st;
                return;
            }
            // Read again from the table, so that nothing the two routines do to their arguments
            // can reach the perimeters below.
            const rt::real4 l1 = BSMT96.RFNDATN(i, 18), l2 = BSMT96.RFNDATN(i, 28), q = BSMT96.RFNDATN(i, 30);
            for (int k = 1; k <= 5; ++k) BSMT96.RFNDATN(i, 32 + k) = s.WAREA(k);
            AG = s.WAREA(1);
            BG = s.WAREA(2);
            S = s.WAREA(5);
            // WAREA(5) is the slab part of the floor. FA is the whole floor, and S is kept apart
            // so that it can go to type 13.
            FA = s.WAREA(4) + s.WAREA(5);
            V = FA * H;
            BSMT96.RFNDATN(i, 38) = V;
            if (wt == 2 || wt == 4) {
                const rt::int32 c = BSMT96.IFNDATN(i, 11);
                BSMT96.IFNDATN(i, 6) = c > 0 && c <= 256 ? PARM.WALKSLAB(c) : 1;
                // Walkout types 2 and 4 split the perimeter between the two parts. With l1 = 12,
                // l2 = 8 and q = 3, Pg = 18 + 8 = 26 and Ps = 8 + 6 = 14, together the full 2 *
                // (12 + 8) = 40. The other types use the full perimeter for both.
                Pg = 2 * (l1 - q) + l2;
                Ps = l2 + 2 * q;
            } else {
                Pg = Ps = 2 * (l1 + l2);
            }
            s.WALKP(i) = 2 * (l1 + l2);
            s.WALKPWA(i) = s.WAREA(3);
            // Walkout types 3 and 4 carry a pony wall, entered under the walkout's own number.
            // pony_walls_and_volumes() finds it through LOCPONY and fills in its size.
            if (wt == 3 || wt == 4) RAWDAT.LOCPONY(i) = rt::int16(i);
            if (trace_on()) {
                const std::string msg =
                    fmt("(' Walkout WAREA(1..5)=',5F11.3,'  Warea(1) + (2) + (3) =',F11.3,"
                        "'  Total wall area 2. * ( L1 + L2 ) * H =',F11.3)",
                        {s.WAREA(1), s.WAREA(2), s.WAREA(3), s.WAREA(4), s.WAREA(5),
                         s.WAREA(1) + s.WAREA(2) + s.WAREA(3), 2 * (l1 + l2) * H});
                box_and_log(msg);
                WINMSG(fmt("(' Walkout Type',2I4,7F10.3)", {wt, BSMT96.IFNDATN(i, 6), AG, BG, FA, S, V, Pg, Ps}));
            }
        }

        // Entries of the basement components.
        if (AG + BG > 0.1f) {
            ++n;
            CALDAT.ELAREA(10, n) = AG;
            // The height stored is the mean over the perimeter, area divided by length, with 0 for
            // a missing perimeter: 24 over 40 gives 0.6.
            RAWDAT.WCFREL(10, 1, n) = Pg > 0 ? AG / Pg : 0;
            RAWDAT.WCFREL(10, 2, n) = Pg;
            RAWCHR.LTLCOD(2, n) = BSMT96C.CFND3(i);
            BSMT96.IFNDATN(i, 10) = n;
            ag_sum += AG;
            BSMT96.RFNDATN(i, 26) = V;
            CALDAT.ELAREA(11, n) = BG;
            bg_sum += BG;
            RAWDAT.WCFREL(11, 1, n) = BG / std::max(Ps, 0.1f);
            RAWDAT.WCFREL(11, 2, n) = Ps;
            CALDAT.ELAREA(12, n) = FA - S;
            floor_sum += FA;
            RAWDAT.WCFINT(13, 2, n) = 2;
            RAWDAT.WCFINT(12, 2, n) = 2;
            CALDAT.ELAREA(13, n) = S;
            slab_sum += S;
            RAWCHR.WCFCOD(18, n) = BSMT96C.CFND10(i, 2);
            RAWDAT.WCFINT(18, 2, n) = 2;
            // The side of a square with the floor's area, 9.8 for 96; the lower bound keeps the
            // root from a negative argument.
            RAWDAT.SECTAD(11, 1, n) = std::sqrt(std::max(FA, 0.0f));
            CALDAT.ELAREA(26, n) = FA;
            const std::string code = code_copy(RAWCHR.WCFCOD(18, n).view());
            rt::real4 R;
            // With a construction code the resistance of the floor above is computed from its
            // layers and written back to column 16. Without one the value already in column 16 is
            // used.
            if (!no_code(code)) {
                CALLAY(26, n, code, 3, 0, FA, FA, R);
                BSMT96.RFNDATN(i, 16) = R;
            } else {
                R = BSMT96.RFNDATN(i, 16);
            }
            CALDAT.ELRVAL(26, n) = R;
            if (trace_on())
                WINMSG(fmt("('BWAG',2I4,4F10.3)", {i, n, Pg > 0 ? AG / Pg : 0.0f, Pg, AG, V}));
        }
        s.IFNDPTR(i, 1) = 10;
        s.IFNDPTR(i, 2) = 11;
        s.IFNDPTR(i, 3) = 12;
        s.FNDVAL(i, 1) = AG;
        s.FNDVAL(i, 2) = BG;
        s.FNDVAL(i, 3) = FA;
        const int p = BSMT96.IFNDATN(i, 2);
        if (p >= 1 && p <= 27) {
            const char c = kCCD1[std::size_t(p - 1)];
            BSMT96C.CFND2(i, 1) = std::string{c, c};
            BSMT96C.CFND2(i, 3) = std::string{c, kFCCD2[std::size_t(p - 1)]};
        }
    }

    // Set even when n is 0. The three types share one numbering, so entry n of each belongs to the
    // same foundation.
    RAWDAT.NTRIES(10) = RAWDAT.NTRIES(11) = RAWDAT.NTRIES(12) = rt::int16(n);
    CALDAT.AREA(10) = ag_sum;
    CALDAT.AREA(11) = bg_sum;
    CALDAT.AREA(12) = floor_sum;
    if (n > 0) {
        CALDAT.HtdBsm = 1;
        RAWCHR.BSMINS(3) = "I";
        RAWDAT.GENDAT(38) = r6_sum;
        RAWDAT.NTRIES(26) = rt::int16(n);
        CALDAT.AREA(26) = floor_sum;
        CALDAT.ARNET(26) = floor_sum;  // the floor-above total
        int mode = 0;
        if (wt == 1 || wt == 3) {
            mode = 1;
        } else if (wt == 2 || wt == 4) {
            CALDAT.AREA(13) = slab_sum;
            RAWDAT.NTRIES(13) = rt::int16(n);
            // The slab part moves from the basement floor to type 13: a floor sum of 96 with 24 of
            // slab leaves 72 here. The last walkout read decides the mode, 1 for types 1 and 3, 2
            // for types 2 and 4, and 0 without a walkout.
            CALDAT.AREA(12) = floor_sum - slab_sum;
            mode = 2;
        }
        RAWDAT.GENDES(97) = rt::int16(mode);
    }
    if (trace_on()) {
        std::string line = fmt("(' Aug2000',5F10.2)", {ag_sum, bg_sum, floor_sum, slab_sum, r6_sum});
        WINMSG(line + " " + CODAT2.USTRCD(1).trimmed() + " " + CODAT2.USTRCD(2).trimmed());
    }
}

// ---------------------------------------------------------------------------
// Step 11: pony walls, locations and volumes.
// ---------------------------------------------------------------------------
void pony_walls_and_volumes(FoundationState& s) {
    // In run mode 2001 the pony-wall sizes and their total stay as reset_components() left them.
    if (DEVICE.RUNMODE() != 2001) {
        for (int n = 1; n <= 64; ++n) {
            const int e = RAWDAT.LOCPONY(n);
            if (e < 1 || e > 24) continue;
            const int t = BSMT96.IFNDATN(e, 1);
            if (t == 2) {
                RAWDAT.WCFREL(15, 2, n) = BSMT96.RFNDATN(e, 3);
                // Under a full basement the entered height is kept, and the length is replaced by
                // the basement's perimeter.
                CALDAT.ELAREA(15, n) = BSMT96.RFNDATN(e, 3) * RAWDAT.WCFREL(15, 1, n);
            } else if (t == 7) {
                RAWDAT.WCFREL(15, 2, n) = s.WALKP(e);
                CALDAT.ELAREA(15, n) = s.WALKPWA(e);
                // For a walkout the area is known and the height follows from it: 10 over a
                // perimeter of 40 gives 0.25. The lower bound of 0.1 avoids a division by zero.
                RAWDAT.WCFREL(15, 1, n) = CALDAT.ELAREA(15, n) / std::max(s.WALKP(e), 0.1f);
            }
            RAWCHR.LTLCOD(3, n) = BSMT96C.CFND3(e);
            // basements() may have added walkout pony walls after the count was taken, so the
            // count is raised to the highest place in use.
            if (n > RAWDAT.NTRIES(15)) RAWDAT.NTRIES(15) = rt::int16(n);
        }
        rt::real4 sum = 0;
        // Summed afresh because the areas above may have replaced the ones counted at the start.
        for (int n = 1; n <= std::min<int>(RAWDAT.NTRIES(15), 64); ++n) sum += CALDAT.ELAREA(15, n);
        CALDAT.AREA(15) = sum;
    }

    // Openings of a basement that carries a pony wall stand in the pony wall.
    if (RAWDAT.NTRIES(15) > 0) {
        for (int k = 1; k <= 9; ++k) {
            // Groups 1 to 8 map to types 18 to 25, and group 9 to type 3.
            const int T = k <= 8 ? 17 + k : 3;
            const int count = std::clamp<int>(RAWDAT.NTRIES(T), 0, 64);
            for (int n = 1; n <= count; ++n) {
                auto& loc = RAWCHR.CMPLOC(k, n);
                if (loc[0] != 'B') continue;
                rt::int32 f = 0;
                // A location whose number cannot be read or is not positive keeps its B.
                if (!read_fixed_integer(loc.view(), 2, 3, f) || f <= 0) continue;
                bool pony = false;
                for (int j = 1; j <= 64 && !pony; ++j) pony = RAWDAT.LOCPONY(j) == f;
                if (pony) loc[0] = 'P';
            }
        }
    }

    // Volumes and floor totals.
    rt::real4 total_floor = 0, bsm_floor = 0, volume = 0, A = 0, H = 0;
    for (int i = 1; i <= 24; ++i) {
        const int t = BSMT96.IFNDATN(i, 1);
        const rt::real4 L1L2 = BSMT96.RFNDATN(i, 18) * BSMT96.RFNDATN(i, 28);
        if (t >= 2 && t <= 6) {
            total_floor += BSMT96.RFNDATN(i, 5);
            if (t == 2) bsm_floor += BSMT96.RFNDATN(i, 5);
        } else if (t == 7) {
            // For a walkout the footprint is L1 times L2, since its column 5 holds a height and
            // not an area.
            total_floor += L1L2;
            bsm_floor += L1L2;
        }
        if (t != 2 && t != 7) continue;
        H = BSMT96.RFNDATN(i, 1);
        rt::real4 hl = 0, ll = 0;
        for (int m = 1; m <= std::clamp<int>(RAWDAT.NTRIES(14), 0, 64); ++m) {
            if (RAWDAT.LOCBSMHEADER(m) != i) continue;
            hl += RAWDAT.WCFREL(14, 1, m) * RAWDAT.WCFREL(14, 2, m);
            ll += RAWDAT.WCFREL(14, 2, m);
        }
        // The headers raise the basement by their mean height weighted by length: 0.3 over 30 m
        // and 0.2 over 10 m give 11 / 40 = 0.275. A total length of 0.1 or less adds nothing.
        if (ll > 0.1f) H += hl / ll;
        if (trace_on()) WINMSG(fmt("('Header av H, sumP, Tot H',3F10.3)", {ll > 0.1f ? hl / ll : 0.0f, ll, H}));
        if (BSMT96.IFNDATN(i, 4) > 0) {
            // A walkout takes its footprint and adds no pony-wall height; a full basement adds the
            // length-weighted mean of its pony walls in the same way as the headers.
            A = L1L2;
        } else {
            A = BSMT96.RFNDATN(i, 5);
            hl = ll = 0;
            for (int m = 1; m <= std::clamp<int>(RAWDAT.NTRIES(15), 0, 64); ++m) {
                if (RAWDAT.LOCPONY(m) != i) continue;
                hl += RAWDAT.WCFREL(15, 1, m) * RAWDAT.WCFREL(15, 2, m);
                ll += RAWDAT.WCFREL(15, 2, m);
            }
            if (ll > 0.1f) H += hl / ll;
            if (trace_on()) WINMSG(fmt("('Pony av H, sumP,Tot H',3F10.3)", {ll > 0.1f ? hl / ll : 0.0f, ll, H}));
        }
        // Unlike the volume in column 38, this one includes the added header and pony-wall
        // heights. Its sum becomes the basement volume of the house.
        BSMT96.RFNDATN(i, 53) = A * H;
        volume += A * H;
    }
    RAWDAT.GENDAT(2) = volume;
    RAWDAT.GENDAT(115) = total_floor;
    RAWDAT.GENDAT(119) = bsm_floor;
    if (trace_on()) WINMSG(fmt("('Bvol, Floor Areas',5F10.2)", {volume, total_floor, bsm_floor, A, H}));
}

}  // namespace

// The order matters: dimensions() supplies the perimeters that the attachment steps test,
// attachments() evens out the shared lengths for shared_walls(), and basements() registers the
// walkout pony walls that the last step sizes.
void foundation_pass1(rt::int32 units) {
    FoundationState& s = fnd_state();
    begin_house(s);
    reset_components(s);
    dimensions(units);
    configuration_resets();
    dump_inputs();
    attachments(s);
    // begin_house() leaves the status alone, so these tests rely on FNDCHK having set it to 0. The
    // first step that fails ends the pass, and its status goes back through the shared state.
    if (s.status != 0) return;
    shared_walls(s);
    if (s.status != 0) return;
    crawl_spaces_and_slabs(s);
    if (s.status != 0) return;
    basements(s);
    if (s.status != 0) return;
    pony_walls_and_volumes(s);
}

}  // namespace qor::check_detail
