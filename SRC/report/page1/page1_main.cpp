// Page 1 of the calculation report: set-up, heading, general description,
// window tables and codes, opaque component tables and their code lists.
#include "rt/std_common.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "page1_internal.h"
#include "qor/calc/balance.h"
#include "qor/house.h"
#include "qor/report.h"
#include "qor/services.h"
#include "qor/windows.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor::page1 {

// One Page lives for the whole run and is built at the first call. REPPG1 must fill it before any
// section runs, because labels, unit choice and page marks are read from here.
Page& page() {
    static Page p;
    return p;
}

namespace {

// Writes one statement's records.  Texts that are not UTF-8 (a name kept in
// Windows-1252) are converted first; a letter that a fixed-width field cut
// apart leaves blanks, so every line of the report file is UTF-8.
void write_records(std::string_view fmt, std::initializer_list<rt::OutItem> items) {
    // The new items hold views into the strings of keep. The reserve for the full item count stops
    // keep from reallocating, which could move a short string and leave an earlier view pointing
    // at freed memory.
    std::vector<std::string> keep;
    std::vector<rt::OutItem> v;
    keep.reserve(items.size());
    for (const rt::OutItem& it : items) {
        if (it.kind == rt::OutItem::Text && !valid_utf8(it.s)) {
            keep.push_back(utf8_text(it.s));
            v.emplace_back(std::string_view(keep.back()));
        } else {
            v.push_back(it);
        }
    }
    std::vector<std::string> recs;
    // A positive result from format_write drops the whole statement: none of its records reaches
    // the report.
    if (rt::format_write(fmt, std::span<const rt::OutItem>(v.data(), v.size()), recs) > 0) return;
    for (std::string& r : recs) {
        // Walks the record one letter at a time. A byte that starts no whole sequence is
        // overwritten in place, so the record keeps its length in bytes: half of a two-byte letter
        // at the end of a field turns into one blank.
        for (std::size_t i = 0; i < r.size();) {
            const std::size_t n = utf8_sequence(r, i);
            if (n == 0) {
                r[i] = ' ';
                ++i;
            } else {
                i += n;
            }
        }
        rt::unit_write_line(DEVICE.LO, r);
    }
}

}  // namespace

// GETSTR leaves the numbered text where reqstr() returns it, so any call of line() replaces the
// text fetched before. A caller that needs such a text must copy it first.
void line(int n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    const std::string fmt = reqstr();
    write_records(fmt, items);
}
void lit(std::string_view fmt, std::initializer_list<rt::OutItem> items) { write_records(fmt, items); }

// A blank or empty text comes back as one blank, so callers can print it or look at its first
// character without a test.
std::string trim(std::string_view s) {
    const int n = rt::len_trim(s);
    return n < 1 ? std::string(" ") : std::string(s.substr(0, std::size_t(n)));
}
std::string item(int list, int it) {
    rt::FText<64> t;
    rt::int32 k = it;
    GETTGL(list, k, rt::TextRef(t));
    return trim(t.view());
}
std::string first(std::string_view s, std::size_t n) {
    // n characters: a letter of several UTF-8 bytes counts once and is never
    // cut apart.
    std::string r;
    std::size_t chars = 0, i = 0;
    while (i < s.size() && chars < n) {
        std::size_t len = 1;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the letter: from 0xC0 two bytes, from 0xE0 three, from
        // 0xF0 four. A sequence cut off at the end of s is shortened to what is there.
        if (c >= 0xC0) len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        len = std::min(len, s.size() - i);
        r.append(s.substr(i, len));
        i += len;
        ++chars;
    }
    // The loop stops at n letters, so n - chars cannot wrap below zero. A single two-byte letter
    // with n = 3 gives that letter and two blanks: three characters, four bytes.
    r.append(n - chars, ' ');
    return r;
}
// The unit column comes from page().IU, so the result is right only after REPPG1 has set it.
std::string label(int k, int n) {
    const std::string_view l = REPTCHC.MIH(page().IU, k).view();
    return n > 0 ? first(l, std::size_t(n)) : std::string(l);
}

std::string utf8_text(std::string_view s) { return report_utf8(s); }

std::string entry_date(int year, int month, int day) {
    const std::string d = date_text(year, month, day);
    return d.empty() ? std::string(" ") : d;
}

int ceiling_type_item(int type) {
    // The house's ceiling types are 2 attic (gable), 3 attic (hip), 4
    // cathedral, 5 flat and 6 scissor; list 468 holds gable, hip, scissor,
    // cathedral, flat, raised heel.
    switch (type) {
        case 2: return 1;
        case 3: return 2;
        case 6: return 3;
        // Cathedral (4) and flat (5) have the same number in both lists, so they pass through
        // unchanged, as does any other number.
        default: return type;
    }
}

// The qor:: prefix is needed: without it the name would find this function itself and the call
// would never end.
int colour_item(int selector, rt::real4 typed) { return qor::colour_item(selector, typed); }

// A period code of 2 or more wins over a typed year. Code 1 with 1985 gives kYearGiven, and code 1
// with year 0 gives kYearNotGiven.
YearBuilt year_built_kind(int code, int year) {
    return code >= 2 ? kYearPeriod : year > 0 ? kYearGiven : kYearNotGiven;
}

// Item 1 is the colour the user specified, the one case where the typed value counts; other items
// take their absorptance from the table.
rt::real4 solar_absorptance(int selector, rt::real4 typed) {
    const int n = colour_item(selector, typed);
    return n == 1 ? typed : colour_absorptance(n);
}

rt::real4 window_tilt(rt::real4 value, int t, int c) {
    if (value <= 180.0f) return value;
    const int s = int(value - 180.0f);
    if (s == 1) return 90.0f;
    if (s == 2) return 0.0f;
    if (t == 1 && c >= 1 && c <= 128)
        return rt::real4(std::atan(double(RAWDAT.ROOFSL(c))) * 180.0 / 3.14159265358979323846);
    return 0.0f;
}

// The slope is shown as rise over 12: 0.5 prints as 6.00/12. From 10 on, one decimal is dropped so
// that the number still fits its four characters: a slope of 1 prints as 12.0/12.
std::string pitch_text(rt::real4 slope) {
    const rt::real4 p = 12.0f * slope;
    return rt::fwrite(p < 10.0f ? "(f4.2, 3h/12 )" : "(f4.1, 3h/12 )", {p});
}

// first() pads to three characters, so l[0] exists even for an empty code. "L12" becomes " 12",
// and "N/A" is replaced by the page's own wording.
std::string lintel_column(std::string_view code, std::string_view natxt) {
    std::string l = first(code, 3);
    if (l == "N/A") return first(natxt, 3);
    if (l[0] == 'L') l[0] = ' ';
    return l;
}

// The first letter of the location, by its place in LOCLET, gives the component kind t, and
// GETCMPNUM gives the number c. An unknown letter or empty text falls back to kind 1, and a number
// below 1 to 1. The name has 16 characters, all blank when c lies beyond its table.
std::string parent_of(std::string_view loc, int* t_out, int* c_out) {
    rt::int32 c = 0;
    GETCMPNUM(loc, c);
    if (c < 1) c = 1;
    const std::size_t p = loc.empty() ? std::string_view::npos : CTLCHR.LOCLET.view().find(loc[0]);
    int t = p == std::string_view::npos ? 0 : int(p) + 1;
    if (t < 2) t = 1;
    if (t_out) *t_out = t;
    if (c_out) *c_out = c;
    // Kinds 1 to 3 and 6 have their names in AGNAME with up to 64 entries; the others are named by
    // the foundation labels, of which there are 24.
    if (t < 4 || t == 6) return c <= 64 ? first(RAWCHR.AGNAME(t, 1, c).view(), 16) : std::string(16, ' ');
    return c <= 24 ? first(BSMT96C.FNDLABEL(c, 1).view(), 16) : std::string(16, ' ');
}

std::string first_line(int F, int L) {
    return F <= L && F >= 1 && F <= 480 ? trim(page().LINE(F).view()) : std::string(" ");
}

void write_code_list(int heading, std::string_view lead) {
    Page& P = page();
    int F = 1;
    for (int j = 1; j <= P.NCODE; ++j) {
        if (j == 1) line(heading, {lead});
        const int L = P.NUMLI(j);
        line(1501, {P.CODEL(j), P.CODES(j), first_line(F, L)});
        for (int m = F + 1; m <= L && m <= 480; ++m) line(1502, {trim(P.LINE(m).view())});
        F = L + 1;
    }
}

namespace {

void heading() {
    Page& P = page();
    FILNAM_t& F = FILNAM;
    DEVICE_t& D = DEVICE;
    // H1
    const int L = LENSTR(F.APPNAME);
    // Centres the program name in 38 columns: a name of 10 characters gets (38 - 10) / 2 - 1 = 13
    // blanks before it. A long name still gets one, which also keeps the size passed to the string
    // positive.
    const int K = std::max(1, (38 - L) / 2 - 1);
    line(1248, {std::string(std::size_t(K), ' '), std::string(F.APPNAME.sub(1, std::size_t(L))), F.PRGVER});
    line(1263);
    // H3
    if (D.IODFLT(10) != 0) {
        // The house file by the native path of the file read (a wizard run
        // cuts the name three characters after its last ".").
        rt::FText<256>& name = F.HFILES(1);
        int N = name.used();
        if (D.HOSTKD() == 2001)
            for (int k = N; k >= 5; --k)
                if (name.at1(std::size_t(k)) == '.') {
                    N = std::min(N, k + 3);
                    break;
                }
        line(1251, {rt::resolve_path(std::string(name.sub(1, std::size_t(std::max(N, 1)))))});
    } else {
        line(1251, {RAWCHR.HSEID2(1)});
    }
    // H4
    const int mode = RAWDAT.GENDES(87);
    // Modes 5 and 6 are the new-house standard's runs (6 marked as such).
    const int M = mode == 6 || mode == 5 ? 3 : mode;
    std::string prmt1;
    // M is the mode after 5 and 6 have been folded into 3, so the test for the "(xxxx)" mark must
    // look at mode itself.
    if (M <= 4) {
        prmt1 = item(37, M);
        if (mode == 6) prmt1 += "(xxxx)";
    } else if (M == 7) {
        prmt1 = "General, with Ast Ventilation Rules";
    } else {
        prmt1 = rt::fwrite("(A,I4)", {"OUT OF RANGE, PROGRAM BUG $%#@&(*]]", M});
    }
    line(1010, {prmt1});
    // H5, H6
    const int istn = RAWDAT.ISTN();
    // A negative station number stands for a weather file named by the user. It replaces the
    // shared RGNAME, writes the file name, and then goes on into the branch below, which also
    // serves station 0.
    if (istn < 0) {
        REPTCHC.RGNAME = FILNAM.USEPRV.view();
        line(1113, {utf8_text(trim(F.HFILES(2).view()))});
    }
    if (istn < 1) {
        line(1252, {utf8_text(trim(RAWCHR.CTYNAM.view())), utf8_text(trim(FILNAM.USEPRV.view()))});
    } else {
        const int s = std::min(istn, 256);
        const int r = RAWDAT.IREG();
        std::string p1, p2;
        // The same switch that makes REPPG1 choose "S/O" picks the second set of place names here.
        // In that set the region is looked up by IREG and left blank outside 1 to 64.
        if (D.IODFLT(6) == 1) {
            p1 = trim(DIRWTHC.FNAMCTY(s).view());
            p2 = r >= 1 && r <= 64 ? trim(DIRWTHC.FREGONS(r).view()) : std::string(" ");
        } else {
            p1 = trim(DIRWTHC.NAMCTY(s).view());
            p2 = trim(REPTCHC.RGNAME.view());
        }
        // For a region starting with "Other" the record gets the place alone, without a region
        // name.
        if (REPTCHC.RGNAME.view().substr(0, 5) == "Other")
            line(1252, {utf8_text(p1)});
        else
            line(1252, {utf8_text(p1), utf8_text(p2)});
    }
    (void)P;
}

void general() {
    Page& P = page();
    RAWDAT_t& R = RAWDAT;
    RAWCHR_t& X = RAWCHR;
    line(1249, {X.FileID, X.HSEID0(15), entry_date(R.GENDES(65), R.GENDES(66), R.GENDES(67)), X.Company});
    line(1250, {X.HSEID0(1), X.HSEID0(2), X.HSEID1(1), X.HSEID1(2), X.HSEID2(3), X.RCT1});
    if (LENSTR(X.HSEID0(16)) >= 2) line(1362, {X.HSEID0(16), X.HSEID1(3), X.HSEID1(4), X.HSEID2(4)});
    line(1363, {P.LEAD, item(62, R.GENDES(1)), item(63, R.GENDES(2))});
    line(1371, {item(544, R.GENDES(68)), item(34, R.GENDES(69))});
    // A year only when the house gives one.
    const YearBuilt built = year_built_kind(R.GENDES(6), R.GENDES(7));
    line(1364, {built == kYearPeriod  ? item(64, R.GENDES(6))
                : built == kYearGiven ? trim(rt::fwrite("(I5)", {int(R.GENDES(7))}))
                                      : P.NATXT});
    // Each colour with the absorptance the calculation takes for it (the
    // typed value only for a colour the user specified).
    line(1368, {item(88, colour_item(R.GENDES(14), R.RDR8)), solar_absorptance(R.GENDES(14), R.RDR8),
                item(88, colour_item(R.ATTINT(7), R.ATTREL(7))), solar_absorptance(R.ATTINT(7), R.ATTREL(7))});
    line(1367, {item(2, R.GENDES(5)), item(681, water_table_item(R.GENDES(79)))});
    GETSTR(10146);
    // A copy is needed because the line() call below fetches its own format through GETSTR.
    const std::string T = reqstr();
    // The clamp keeps the choice within texts 2017 to 2020 and the four letters of ABCD, whatever
    // number the house holds.
    const int g4 = std::clamp<int>(R.GENDES(4), 1, 4);
    line(2016 + g4, {P.PG, T, std::string(1, CTLCHR.ABCD.at1(std::size_t(g4)))});
    line(1514, {CALDAT.EffMF});
    line(1370, {P.PG, int(R.NUMOCC(1)), R.OCCFRC(1), int(R.NUMOCC(2)), R.OCCFRC(2), int(R.NUMOCC(3)), R.OCCFRC(3),
                R.RDR12});
    line(1253, {P.LEAD, R.TMAIN, P.TMARK, R.TBSMNT, P.TMARK});
    if (X.BSMINS(1).at1(1) != ' ') {
        if (X.CSBSMT(1).at1(1) != 'U') {
            line(1255, {R.TCRAWL, P.TMARK});
            if (R.GENDES(13) >= 1) {
                // Mean of the twelve monthly temperatures, weighted by the days in each month and
                // summed in double before rounding to real4. A mean within 0.01 of zero writes no
                // line.
                double a = 0;
                for (int m = 1; m <= 12; ++m) a += double(CONDAT.DAYMON(m)) * double(CALDAT.TMPCS(m));
                const rt::real4 A = rt::real4(a / 365.0);
                if (std::fabs(A) > 0.01f) line(1420, {A, P.TMARK});
            }
        } else {
            line(1254);
        }
    }
    line(1256, {R.TMAIN, P.TMARK, R.RDR4, P.TMARK});
    if (X.AIRCON().at1(1) == 'Y')
        line(CALDAT.HtdBsm != 0 && R.GENDES(19) == 1 ? 1360 : 1359, {COOLCM.COOLTS, P.TMARK});
    if (CALDAT.HtdBsm != 0) {
        // "Yes" only for the value the calculation takes as yes (1).
        const std::string yn[2] = {first(item(18, 1), 3), first(item(18, 2), 3)};
        auto pick = [&](int v) { return yn[v == 1 ? 0 : 1]; };
        line(1486, {P.PG, pick(R.GENDES(18)), pick(R.GENDES(19)), pick(R.GENDES(22))});
        line(1517, {R.SplitGn});
    }
    // The indoor temperatures the design heating and cooling loads are
    // worked out at.
    line(1487, {P.PG, R.GENDAT(10), P.TMARK, R.GENDAT(11), P.TMARK});
}

// Lists every distinct window code with its description, then the user-defined window codes. It
// fills the same work area as code_list(), so each list has to be written out before the next one
// is collected.
void window_codes() {
    Page& P = page();
    RAWDAT_t& R = RAWDAT;
    P.NCODE = 0;
    P.NLINE = 0;
    GETSTR(1474);
    P.LINE(1) = reqstr();
    for (int o = 1; o <= 8; ++o)
        for (int i = 1; i <= std::min<int>(R.NTRIES(17 + o), 64); ++i) {
            rt::FText<32>& code = RAWCHR.WINCDE(o, i);
            const std::string lab = first(RAWCHR.WINDOWNAME(o, 2, i).view(), 16);
            if (code.at1(1) == '0') continue;
            bool found = false;
            // Entries are told apart by their label, not by the code: windows sharing a
            // 16-character label appear once, with the code of the first.
            for (int j = 1; j <= P.NCODE && !found; ++j) found = P.CODEL(j) == lab;
            if (found) continue;
            P.NCODE = std::min(P.NCODE + 1, 96);
            P.CODEL(P.NCODE) = lab;
            P.CODES(P.NCODE) = code;
            // The fifth character selects the standard window size. '0' to '4' give columns 1 to
            // 5; a higher digit, or a non-digit, which arrives as 99, falls back to column 1.
            const int c5 = item_of_digit(code.at1(5));
            int t = c5 + 1;
            if (t > 5 || t < 1) t = 1;
            rt::real4 rsi = 0, shgc = 0;
            WINPAR(code.view(), CONDAT.STDWIN(2, t), CONDAT.STDWIN(1, t), 0, rsi, shgc);
            // With shgc 0.6 and rsi 0.5 the first two terms give 43.32 - 43.8 = -0.48. The last
            // term spreads GENDAT(24) over the area of the standard size, so it weighs more on a
            // small window.
            const rt::real4 er = 72.2f * shgc - 21.9f / rsi -
                                 0.54f * R.GENDAT(24) / (CONDAT.STDWIN(1, t) * CONDAT.STDWIN(2, t));
            rt::FText<64> rsitxt;
            rsitxt.blank();
            // Text 1482 formats the resistance for unit column 1 and 1483 for column 2.
            GETSTR(1481 + P.IU);
            const std::string f = reqstr();
            rt::fwrite_into(rt::TextRef(rsitxt), f, {P.METRIC ? rsi : rsi * CONDAT.CVRT(2, 4)});
            CODSTR(code.view(), P.NLINE, P.LINE, er, rsitxt.view(), 51);
            // Recorded after CODSTR has added its lines. If it added none, the end equals that of
            // the previous entry and first_line() shows a blank.
            P.NUMLI(P.NCODE) = P.NLINE;
        }
    if (P.NCODE >= 1) {
        // The same walk through the line ranges as in write_code_list(), but with the window texts
        // 1382 to 1384.
        int F = 1;
        for (int j = 1; j <= P.NCODE; ++j) {
            if (j == 1) line(1382, {P.LEAD});
            const int L = P.NUMLI(j);
            line(1383, {P.CODEL(j), P.CODES(j), first_line(F, L)});
            for (int m = F + 1; m <= L && m <= 480; ++m) line(1384, {trim(P.LINE(m).view())});
            F = L + 1;
        }
        line(1480, {P.PG, item(203, R.GENDES(23)), R.GENDAT(24)});
    }
    line(1392);
    const int nuwc = std::min<int>(CALDAT.NUWC(), 32);
    if (nuwc >= 1) {
        line(1385, {P.LEAD});
        for (int p = 1; p <= nuwc; ++p)
            line(1386, {p, CALDATC.USRWCD(p), RAWCHR.UWCDES(p), item(174, CALDAT.UWCINT(p))});
        line(1422, {P.LEAD, label(5), label(4, 2)});
        for (int p = 1; p <= nuwc; ++p) {
            // Indexed from 1 like the table, so v[0] stays unused. For other than metric output
            // the first three values share one factor, the fourth has its own, and the fifth is
            // printed as it is.
            rt::real4 v[6];
            for (int k = 1; k <= 5; ++k) v[k] = CALDAT.UWCVAL(k, p);
            if (!P.METRIC) {
                for (int k = 1; k <= 3; ++k) v[k] *= CONDAT.CVRT(2, 4);
                v[4] *= CONDAT.CVRT(2, 5);
            }
            line(1423, {p, CALDATC.USRWCD(p), v[1], v[2], v[3], v[4], v[5]});
        }
    }
    lit("(/)");
}

// Code list of component kind k (1 ceiling, 2 wall, 4 exposed floor).
void code_list(int k) {
    Page& P = page();
    // A code's first character names its kind with the digits RPTLAY uses: '1' wall, '2' ceiling,
    // '3' exposed floor. A standard code of another kind is left out of the list.
    const char ch = k == 1 ? '2' : k == 2 ? '1' : '3';
    const int heading = k == 1 ? 1504 : k == 2 ? 1503 : 1505;
    const int after = k == 1 ? 1393 : k == 2 ? 1394 : 1395;
    const char* banner = k == 1   ? "(//a1,'  *** Ceiling Code Layer Details demo Jan/2001 ***')"
                         : k == 2 ? "(//a1,'  *** Wall Code Layer Details demo Jan/2001 ***')"
                                  : "(//a1,'  *** Exposed Floor Code Layer Details demo Jan/2001 ***')";
    P.NCODE = 0;
    P.NLINE = 0;
    for (int i = 1; i <= std::min<int>(RAWDAT.NTRIES(k), 64); ++i) {
        rt::FText<32>& code = RAWCHR.WCFCOD(k, i);
        if (code.at1(1) == ch && code.at1(2) != '1') {
            const std::string lab = first(RAWCHR.AGNAME(k, 2, i).view(), 16);
            bool found = false;
            for (int j = 1; j <= P.NCODE && !found; ++j) found = P.CODEL(j) == lab;
            if (found) continue;
            P.NCODE = std::min(P.NCODE + 1, 96);
            P.CODEL(P.NCODE) = lab;
            P.CODES(P.NCODE) = code;
            STRSTR(code.view(), P.NLINE, P.LINE, 48);
            P.NUMLI(P.NCODE) = P.NLINE;
        } else if (code.at1(2) == '1') {
            for (int j = 1; j <= std::min(CODAT1.NUDC(), 32); ++j)
                if (CODAT2.USTRCD(j) == code) {
                    // User-defined codes are not described here but marked for
                    // user_codes_in_use(). The marks add up over the three calls of this function,
                    // so they are cleared once in opaque_components() and not here.
                    P.CODEUSED(j) = 1;
                    break;
                }
        }
    }
    if (P.NCODE >= 1) {
        write_code_list(heading, P.LEAD);
        line(after);
    }
    // This relies on CODES and NCODE still holding the list just written, so it must come before
    // the work area is filled for another kind.
    if (P.LAYER && P.NCODE >= 1) {
        for (int j = 1; j <= P.NCODE; ++j) {
            if (j == 1) lit(banner, {P.LEAD});
            RPTLAY(P.CODES(j).view());
        }
        line(1394);
    }
}

}  // namespace

// 99 for a non-digit lies outside every digit, so a caller's range check catches it.
int item_of_digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 99; }

void envelope_windows() {
    Page& P = page();
    RAWDAT_t& R = RAWDAT;
    line(1016, {P.LEAD, label(5, 3), label(1, 2), label(1, 2)});
    // The first group heading gets a blank mark and later ones the page mark, so the mark changes
    // only when a heading is really written.
    P.marker.assign(1, ' ');
    for (int k = 18; k <= 25; ++k) {
        // Component kinds 18 to 25 are the eight window groups, stored in rows 1 to 8 of the
        // window tables.
        const int o = k - 17;
        if (R.NTRIES(k) < 1) continue;
        lit("(/a1,a)", {P.marker, first(REPTCHC.COMPNM(k).view(), 10)});
        P.marker = P.PG;
        for (int i = 1; i <= std::min<int>(R.NTRIES(k), 64); ++i) {
            int t = 1, c = 1;
            // t and c name the component that holds the window; window_tilt() needs them to find
            // the roof slope when the tilt is a selector.
            const std::string parent = parent_of(RAWCHR.CMPLOC(o, i).view(), &t, &c);
            const rt::real4 tilt = window_tilt(R.WINDOW(o, 1, i), t, c);
            line(1017, {RAWCHR.WINDOWNAME(o, 1, i), parent, int(R.NUMWIN(o, i)), R.WINDOW(o, 7, i), R.WINDOW(o, 8, i),
                        tilt, R.WINDOW(o, 2, i), R.WINDOW(o, 4, i)});
        }
    }
    line(1018, {P.PG, label(5, 3), label(1, 2), label(1, 2), label(2, 3)});
    for (int k = 18; k <= 25; ++k) {
        const int o = k - 17;
        if (R.NTRIES(k) < 1) continue;
        lit("(/a1,a)", {P.PG, first(REPTCHC.COMPNM(k).view(), 10)});
        for (int i = 1; i <= std::min<int>(R.NTRIES(k), 64); ++i)
            line(1019, {RAWCHR.WINDOWNAME(o, 1, i), RAWCHR.WINDOWNAME(o, 2, i), int(R.NUMWIN(o, i)),
                        R.WINDOW(o, 3, i), R.WINDOW(o, 6, i), CALDAT.ELAREA(k, i), CALDAT.ELRVAL(k, i),
                        R.WINDOW(o, 5, i)});
    }
    window_codes();
}

// Flag 4 belongs to the window tables and does not open this gate. With the gate open the result
// is true even if no table is written, so REPPG1 still goes on to the foundations.
bool opaque_components() {
    Page& P = page();
    RAWDAT_t& R = RAWDAT;
    RAWCHR_t& X = RAWCHR;
    CALDAT_t& C = CALDAT;
    DEVICE_t& D = DEVICE;
    int N = 0;
    for (int k = 3; k <= 8; ++k)
        if (k != 4 && D.RPTFLAG(k) == 1) ++N;
    if (N == 0) return false;
    int nopq = 0;
    // The component tables and code lists depend on flag 3. Without it nopq stays 0 and they are
    // skipped, while the function still returns true.
    if (D.RPTFLAG(3) == 1) nopq = R.NTRIES(1) + R.NTRIES(2) + R.NTRIES(3) + R.NTRIES(4);
    // Clears the marks of an earlier report before code_list() sets new ones.
    for (int j = 1; j <= 32; ++j) P.CODEUSED(j) = 0;
    if (nopq >= 1) {
        line(1424, {P.LEAD});
        P.marker.assign(1, ' ');
        for (int i = 1; i <= std::min<int>(R.NTRIES(1), 64); ++i) {
            // The heading is written with the first row, so a kind without entries leaves no
            // heading and does not use up the blank mark.
            if (i == 1) {
                line(1023, {P.marker, label(1, 2), label(2, 3), label(5, 3)});
                P.marker = P.PG;
            }
            const std::string pitch = pitch_text(R.ROOFSL(i));
            line(1024, {X.AGNAME(1, 1, i), item(468, ceiling_type_item(R.WCFINT(1, 1, i))), X.AGNAME(1, 2, i),
                        first(pitch, 7), R.WCFREL(1, 1, i), C.ELAREA(1, i), C.ELRVAL(1, i)});
        }
        // Follows its own table directly, because the next call clears the work area and starts
        // again.
        code_list(1);
        for (int i = 1; i <= std::min<int>(R.NTRIES(2), 64); ++i) {
            if (i == 1) {
                line(1020, {P.marker, label(1, 2), label(1, 2), label(2, 3), label(5, 3)});
                P.marker = P.PG;
            }
            line(1021, {first(X.AGNAME(2, 1, i).view(), 16), first(X.AGNAME(2, 2, i).view(), 16),
                        lintel_column(X.LTLCOD(1, i).view(), P.NATXT), item(449, R.WCFINT(2, 1, i)),
                        int(R.WCFINT(2, 2, i)), int(R.WCFINT(2, 3, i)), R.WCFREL(2, 1, i), R.WCFREL(2, 2, i),
                        C.ELAREA(2, i), C.ELRVAL(2, i)});
        }
        code_list(2);
        for (int i = 1; i <= std::min<int>(R.NTRIES(4), 64); ++i) {
            if (i == 1) {
                line(1025, {P.marker, label(2, 3), label(5, 3)});
                P.marker = P.PG;
            }
            line(1026, {X.AGNAME(4, 1, i), X.AGNAME(4, 2, i), C.ELAREA(4, i), C.ELRVAL(4, i)});
        }
        code_list(4);
        for (int i = 1; i <= std::min<int>(R.NTRIES(3), 64); ++i) {
            if (i == 1) {
                lit("(/a1,1x,a)", {P.marker, item(520, 7)});
                P.marker = P.PG;
                line(1428, {label(1, 2), label(1, 2), label(2, 3), label(5, 3)});
            }
            // Locations 1 to 8 of CMPLOC belong to the window groups; row 9 holds those of
            // component 3.
            const std::string parent = parent_of(X.CMPLOC(9, i).view());
            line(1028, {X.AGNAME(3, 1, i), parent, item(267, R.WCFINT(3, 1, i)), R.WCFREL(3, 1, i), R.WCFREL(3, 2, i),
                        C.ELAREA(3, i), C.ELRVAL(3, i)});
        }
    }
    return true;
}

// Must run after opaque_components(), whose code lists set the marks read here. The codes are
// counted first so that the heading appears only if at least one is in use.
void user_codes_in_use() {
    Page& P = page();
    const int nudc = std::min(CODAT1.NUDC(), 32);
    int nused = 0;
    for (int j = 1; j <= nudc; ++j)
        if (P.CODEUSED(j) != 0) ++nused;
    if (nused < 1) return;
    line(1510, {P.LEAD});
    int n = 0;
    for (int j = 1; j <= nudc; ++j)
        if (P.CODEUSED(j) != 0) line(1511, {++n, CODAT2.USTRCD(j), CODAT2.UCODSTR(j)});
    // The number counts the codes in use, not their slots: marks in slots 2 and 5 print as 1 and
    // 2.
    if (P.LAYER) {
        lit("(/a,i4)", {" Report on UDC's here =", nused});
        bool firstc = true;
        for (int j = 1; j <= nudc; ++j) {
            if (P.CODEUSED(j) == 0) continue;
            if (firstc) lit("(//a1,'  *** User defined Structure codes     demo May/18, 2001 ***')", {P.LEAD});
            firstc = false;
            RPTLAY(CODAT2.USTRCD(j).view());
        }
        line(1394);
    }
}

}  // namespace qor::page1

namespace qor {

// Sets up the shared page first, because the sections read it without checks, then runs them in
// print order. Report kinds 1 and 2 end after the heading.
void REPPG1(std::string_view PG) {
    using namespace page1;
    Page& P = page();
    DEVICE_t& D = DEVICE;
    RAWDAT_t& R = RAWDAT;
    P.PG = PG.empty() ? std::string(" ") : std::string(1, PG[0]);
    // LAYER
    rt::FText<256> home = FILNAM.HFILES(7);
    FIXPATH(home);
    // The layer details are switched on by the mere presence of a file Layer.Qor in the directory
    // taken from HFILES(7); its content is not read.
    const std::string flag = std::string(home.sub(1, std::size_t(home.used()))) + "Layer.Qor";
    P.LAYER = rt::file_exists(flag);
    P.LEAD.assign(1, P.PG == "p" ? 's' : ' ');
    // With a yearly loss of practically zero the huge divisor makes the shares print as zero
    // instead of dividing by zero.
    P.DIVSR = CALDAT.GHLANN < 0.00001f ? 1.0E20f : CALDAT.GHLANN;
    P.METRIC = RAWCHR.OUTUNT().at1(1) == 'M';
    // Labels follow IU, while window_codes() converts by METRIC. The two are set from different
    // places, so they must agree for values and units to match.
    P.IU = JUSTIFYDLG.IU == 2 ? 2 : 1;
    P.NATXT = D.IODFLT(6) == 1 ? "S/O" : "N/A";
    const std::string e = trim(REPTCHC.MIH(P.IU, 7).view());
    const int L = int(e.size());
    // Centres the energy unit in eight characters: a unit of 4 gets (8 - 4) / 2 = 2 blanks before
    // it and is padded after. From 7 characters on it starts at the left.
    P.ENUN = L >= 7 ? first(e, 8) : first(std::string(std::size_t((8 - L) / 2), ' ') + e, 8);
    P.NOWIN = true;
    for (int k = 18; k <= 25; ++k)
        if (R.NTRIES(k) >= 1) P.NOWIN = false;
    P.TMARK = std::string(1, REPTCHC.TMARK.at1(1));

    heading();
    if (R.RPTKND == 1 || R.RPTKND == 2) return;
    if (D.RPTFLAG(1) == 1) general();

    int n38 = 0;
    for (int k = 3; k <= 8; ++k)
        if (D.RPTFLAG(k) == 1) ++n38;
    // With no component section asked for and no windows in the house, the report goes straight to
    // the zone table; attic and assemblies are passed over too.
    if (n38 == 0 && P.NOWIN) {
        zones();
        return;
    }
    if (!P.NOWIN && D.RPTFLAG(4) == 1) envelope_windows();
    // Foundations and user codes depend on the gate of the opaque tables. The sections after this
    // block test their own flags.
    if (opaque_components()) {
        user_codes_in_use();
        foundations();
    }
    attic();
    assemblies();
    zones();
}

}  // namespace qor
