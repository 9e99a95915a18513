// The meter analysis METCAL and its routines: the years and daily
// temperatures (803, GETTMP, GENTMP), the meters of the analysis (804,
// RMRPT), the fit and corrections (805, FITMET, RPTFIT, LSQFT), the mending
// into calendar months (MENDIT, STEPM) and the comparison (806, 807,
// COMPIT); the stored meter report METRPT.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/reconcile.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "reconcile_internal.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace qor {

namespace {

using recon::layout;
using recon::list_item;

// Values the analysis keeps between calls.
struct Kept {
    // Number of calculation years found by 803. IORD and YORD are used from index 1 to n, so index
    // 0 stays idle; IORD[p] is the slot in AHIND and YORD[p] its year, both in year order after
    // the sort.
    int n = 0;
    int32 IORD[5] = {}, YORD[5] = {};
    int32 F = 0;            // selected fuel code
    // Gate for 806 and 807. 804 clears it, 805 clears it once its own guard has passed, and 805
    // sets it only after each meter has been fitted and MENDIT has succeeded.
    int fit_made = 0;
    int fit_print = 0;
    int cmp_print = 0;
    // Temperature period: days stored and the running sum.
    int days = 0;
    // Kept in double because CTEMP holds only real4 copies of it; adding up in real4 would let
    // rounding errors pile up over the days.
    double sum = 0;
    // Comparison of the last mode-1 COMPIT.
    int32 y0 = 0, m0 = 0, unit = 0;
    // COMPIT mode 1 sets this on entry and clears it only at its very end, so any early return
    // counts as a refusal. METCAL turns it into status 806.
    int compit_failed = 0;
    // The fuel compared and the stored meters of other fuels the analysis
    // left out ("name (fuel)", comma separated), for the run to say.
    MetersLeftOut left_out;
    // Fit points of each meter, for the fit plots.
    FitPoints fits[5];
    // Index s - 1 tells whether fits[s - 1] holds a fit that last_fit may hand out. FITMET clears
    // it at its start and again when a correction cannot be formed.
    bool fitted[5] = {};
    // Number of the meter METRPT reported last. 99 lies above any of the five meter numbers, so
    // the first report after a start or reset begins a new listing.
    int metrpt_last = 99;
};
// One instance serves the whole program. The METCAL operations hand results to each other through
// it, so they must run in the order 803, 804, 805, then 806 or 807.
Kept& kept() {
    static Kept k;
    return k;
}

// Shows the numbered message and drops the user's answer, for callers that have no choice to
// offer.
void alert(int32 n, int32 style) {
    int32 answer = 0;
    ALERT(n, style, answer);
}

// A refusal the analysis shows as a message box (numbered text n with the
// values), and keeps in the diagnostics log.
void refuse(int32 n, std::initializer_list<rt::OutItem> items) {
    const std::string line = layout(n, items);
    WINMSG(line);
    WINMB(line);
}

// Turns a calendar date into a running day number. Since consecutive days have consecutive
// numbers, the code subtracts two of them to get the days between.
int32 jday(int32 y, int32 m, int32 d) {
    int32 jd = 0;
    JGDATE(1, jd, y, m, d);
    return jd;
}
void ymd(int32 jd, int32& y, int32& m, int32& d) { JGDATE(2, jd, y, m, d); }

// Sum of the daily temperatures through day k of the period, with 0 before the first day. With
// daily values 10, 12 and 9 the sums are 10, 22 and 31, so ctemp(3) - ctemp(2) gives back 9. The
// upper end is not checked here; FITMET and MENDIT compare their offsets with the stored days
// first.
real4 ctemp(int k) { return k < 1 ? 0.0f : MCP001.CTEMP(k); }

// ------------------------------------------------------------------ 803

int op803(int32& status, int32 print) {
    // Returns 0 when done, a positive alert number on failure, or a negative one when METCAL's
    // alert must also show the text left in REQSTR.
    auto& W = MCP001;
    auto& N = MCP002;
    auto& F = FILNAM;
    Kept& s = kept();
    // Withdraws the earlier temperature period first. It is set to 1 again only at the end, so
    // after any failure 804 refuses to run.
    W.ANFLAG(1) = 0;
    s.n = 0;
    // At most 4 slots are read, which keeps the index within the five elements of IORD and YORD.
    // Slots with a year below 1902 count as empty.
    for (int K = 1; K <= W.RUNOPT(7) && K <= 4; ++K)
        if (W.AHIND(K, 1) >= 1902) {
            ++s.n;
            s.IORD[s.n] = K;
            s.YORD[s.n] = W.AHIND(K, 1);
        }
    const int n = s.n;
    // No usable year is not reported as an error here: the status is 0, but ANFLAG(1) stays 0 and
    // 804 will then refuse.
    if (n == 0) {
        status = 0;
        return 0;
    }
    // Selection sort by year that moves the slot numbers along. Slots 1, 2, 3 holding 1999, 1997,
    // 1998 become YORD 1997, 1998, 1999 and IORD 2, 3, 1.
    for (int p = 1; p <= n; ++p) {
        int best = p;
        for (int q = p + 1; q <= n; ++q)
            if (s.YORD[q] < s.YORD[best]) best = q;
        std::swap(s.YORD[p], s.YORD[best]);
        std::swap(s.IORD[p], s.IORD[best]);
    }
    if (print) {
        WINMSG(layout(5048, {n}));
        for (int p = 1; p <= n; ++p)
            WINMSG(rt::fwrite("(I3,2I6,2X,A)", {p, int(s.IORD[p]), int(s.YORD[p]), N.RASNAM(s.IORD[p]).view()}));
    }
    // The years must follow each other without a gap or a repeat, because their daily temperatures
    // are joined into one running sum that is addressed by days since its start. 1997, 1999 fails,
    // and so does 1998, 1998.
    for (int p = 2; p <= n; ++p)
        if (s.YORD[p] != s.YORD[p - 1] + 1) return 801;
    // The window starts as full years, January of the first to December of the last. The loop over
    // the years below narrows the two end months to what the temperatures cover.
    W.ANFLAG(9) = s.YORD[1];
    W.ANFLAG(10) = 1;
    W.ANFLAG(11) = s.YORD[n];
    W.ANFLAG(12) = 12;

    // One station for all years: the names without their year.
    const int K1 = s.IORD[1];
    rt::FText<20> WC, WR;
    WC = N.WCITY(K1, 1);
    WR = N.WCITY(K1, 2);
    // P is the 1-based column of the year in the city name and D its number of digits. "CHICAGO
    // 1998" gives P = 9, D = 4; "CHICAGO 98" has no "19" or "20" and falls to the trailing digits,
    // giving P = 9, D = 2.
    int P = 0, D = 0;
    const std::string_view wc = WC.view();
    std::size_t at = wc.find("19");
    if (at == std::string_view::npos) at = wc.find("20");
    if (at != std::string_view::npos) {
        P = int(at) + 1;
        D = 4;
    } else {
        const int L = WC.used();
        auto digit = [&](int k) { return k >= 1 && wc[std::size_t(k - 1)] >= '0' && wc[std::size_t(k - 1)] <= '9'; };
        if (L >= 2 && digit(L - 1) && digit(L)) {
            P = L - 1;
            D = 2;
        }
    }
    // A year must have been found, and four columns from P must fit the 20-character name: P = 17
    // reaches column 20, P = 18 would run past it.
    if (P == 0 || P > 17) {
        REPTCHC.ASTRING = rt::fwrite("(A,3I4,1X,A)", {" Weather city problem", K1, P, n, WC.view()});
        REPTCHC.REQSTR = REPTCHC.ASTRING;
        return -805;
    }
    // Four columns are replaced even for a two-digit year. That case occurs only at the end of the
    // name, so the two further columns hold nothing but padding.
    WC.set_sub(std::size_t(P), std::size_t(P + 3), "");
    for (int p = 2; p <= n; ++p) {
        const int K = s.IORD[p];
        rt::FText<20> WCC;
        WCC = N.WCITY(K, 1);
        // The other years lose their digits at the column found in the first year's name, so the
        // names match only if the year stands in the same place in each.
        WCC.set_sub(std::size_t(P), std::size_t(P + D - 1), "");
        if (!(WC == WCC) || !(WR == N.WCITY(K, 2))) {
            rt::FText<20> a, b, c;
            BILWTH(WC.view(), a);
            BILWTH(WCC.view(), b);
            BILWTH(N.WCITY(K, 2).view(), c);
            REPTCHC.ASTRING = " Weather Mismatch " + a.str() + " # " + b.str() + "\r" + "  # " + c.str();
            REPTCHC.REQSTR = REPTCHC.ASTRING;
            return -805;
        }
    }

    // Fuels of the calculations' first two energy uses.
    int FCOUNT[6] = {};
    // Codes outside 1 to 5 are passed over. ANFLAG(3) becomes the number of different fuels and
    // ANFLAG(4) to ANFLAG(8) the uses of each. Three years with code 2 in entry 9 and 0 in entry
    // 10 give FCOUNT[2] = 3, ANFLAG(3) = 1 and ANFLAG(5) = 3.
    for (int p = 1; p <= n; ++p)
        for (int k = 9; k <= 10; ++k) {
            const int c = W.AHIND(s.IORD[p], k);
            if (c >= 1 && c <= 5) ++FCOUNT[c];
        }
    W.ANFLAG(3) = 0;
    for (int c = 1; c <= 5; ++c) {
        if (FCOUNT[c] >= 1) ++W.ANFLAG(3);
        W.ANFLAG(3 + c) = FCOUNT[c];
    }
    if (print)
        WINMSG(layout(5052, {int(W.ANFLAG(3)), FCOUNT[1], FCOUNT[2], FCOUNT[3], FCOUNT[4], FCOUNT[5]}));

    // The association file beside the weather directory.
    if (F.HFILES(6).used() > 1) {
        rt::FText<256> full;
        full = F.HFILES(6);
        PARSEP(full, F.HPATH, F.HFILN);
    } else {
        F.HFILN = F.HOTFIL(2);
    }
    std::string assoc_name = F.HFILN.trimmed();
    // The last two characters of the weather directory's name are replaced, so a name ending in
    // ".DIR" turns into one ending in ".DLY". A name of fewer than two characters leaves just
    // "LY".
    assoc_name = assoc_name.substr(0, assoc_name.size() >= 2 ? assoc_name.size() - 2 : 0) + "LY";
    rt::FText<256> assoc_full;
    assoc_full.blank();
    rt::FText<256> assoc_folder;
    assoc_folder = F.HPATH;
    int32 st = 0;
    GETFIL(1, assoc_name, assoc_folder, assoc_full, st);
    // The read is capped at 384 records of 300 characters, in line with the 384 records searched
    // below. A file that was found but cannot be read is turned into an open error, so both cases
    // end in the same failure.
    std::string assoc;
    if (st == 0 && !rt::read_regular_file(rt::resolve_path(assoc_full.trimmed()), 384 * 300, assoc))
        st = rt::IOSTAT_BAD_OPEN;
    WINMSG(rt::fwrite("(A,A,I5)", {" @802 Fail= ", assoc_full.trimmed(), int(st)}));
    if (st != 0) return 802;

    // Folder of the temperature files: that of the first year's file.
    rt::FText<256> tfolder;
    // The folder found above is the fallback; the folder of the first year's own file replaces it
    // when RSELST names one. All years then look in this one folder.
    tfolder = F.HPATH;
    if (N.RSELST(K1).used() > 1) {
        rt::FText<256> full, name;
        full = N.RSELST(K1);
        PARSEP(full, tfolder, name);
    }

    // Goes in year order, since GETTMP and GENTMP append their days to the same running sum.
    // Either may serve any year, so a period can mix read and generated temperatures.
    for (int p = 1; p <= n; ++p) {
        const int K = s.IORD[p];
        // The station's record of the association file.
        recon::LineSource src(assoc);
        // A record holds the city in columns 1 to 20, the second station name in 21 to 40 and the
        // temperature file in 41 to 296. The search begins again at the first record for each
        // year, and the first match wins.
        std::string rec, tfile;
        bool found = false;
        for (int r = 0; r < 384 && src.next(rec); ++r) {
            // Padding to the full 296 columns keeps the substr calls below within range when a
            // line is short.
            rec.resize(296, ' ');
            if (rt::fields_equal(std::string_view(rec).substr(0, 20), N.WCITY(K, 1).view()) &&
                rt::fields_equal(std::string_view(rec).substr(20, 20), N.WCITY(K, 2).view())) {
                found = true;
                tfile = rec.substr(40, 256);
                tfile.resize(std::size_t(rt::len_trim(tfile)));
                break;
            }
        }
        rt::FText<256> tfull;
        tfull.blank();
        // Starts as a failure, so a station without a record or without a file name goes on to the
        // generated temperatures.
        int32 gst = 1;
        if (found && !tfile.empty()) GETFIL(1, tfile, tfolder, tfull, gst);
        if (found && gst == 0) {
            // Works both ways: going in it is the year's position, where 1 tells GETTMP to restart
            // the running sum; coming out 0 means success. GETTMP leaves it untouched on failure,
            // and since p is at least 1 that reads as an error.
            int32 sflag = p;
            GETTMP(DEVICE.DAYTUN, K, tfull.trimmed(), sflag, print);
            WINMSG(rt::fwrite("(2A,2I4)", {" 804 GETTMP =", tfull.trimmed(), int(tfull.used()), int(sflag)}));
            if (sflag != 0) {
                WINMSG(rt::fwrite("(A,A)", {" 803 Fail 1 =", tfull.trimmed()}));
                return 804;
            }
        } else {
            int32 sflag = p;
            // Equals YORD[p], because the years were checked to be consecutive. GENTMP compares it
            // with the slot's own year again.
            const int32 Y = W.ANFLAG(9) + p - 1;
            int32 lst = 0;
            // GENTMP builds its days from the monthly temperatures in PARM, so the weather of this
            // very year has to be loaded before it is called. Which loader is used depends on the
            // run option and on the run type of the slot.
            if (W.RUNOPT(1) >= 3) {
                F.HFILE1 = N.CTYFIL(K);
                int32 h = 0;
                HSEHND(2, h);
                lst = h == 1 ? 0 : 1;
            } else {
                RAWDAT.WTHRF = rt::int16(W.RUNTYP(K));
                if (W.RUNTYP(K) >= 1) {
                    RAWDAT.WTHREG = rt::int16(DIRWTH.CTYPTR(W.RUNTYP(K)));
                    LODWTH(1, lst);
                } else {
                    F.HFILE1 = N.CTYFIL(K);
                    LODWTH(2, lst);
                }
            }
            if (lst != 0) {
                // The year's weather is gone: the temperatures would not
                // cover the window, so the operation fails here.
                REPTCHC.REQSTR = layout(5081, {int(Y), N.CTYFIL(K).trimmed()});
                WINMSG(REPTCHC.REQSTR.trimmed());
                return -804;
            }
            GENTMP(K, Y, N.WCITY(K, 1).view(), sflag, print);
            if (sflag != 0) return 804;
            if (K == 1 && print == 0)
                WINMSG(rt::fwrite("(' Generating synthetic daily temperatures for',I5,' to',I5)",
                                  {int(W.ANFLAG(9)), int(W.ANFLAG(9) + n - 1)}));
        }
        if (p == 1) {
            // The slot's first and last month were just set by GETTMP or GENTMP. A first year
            // whose file begins in March moves the window start to month 3.
            W.ANFLAG(10) = std::max(W.ANFLAG(10), W.AHIND(K, 7));
            // ANFLAG(13) and (14) hold the year and month at which CTEMP begins. FITMET derives
            // its day offset from them, so they must match the first value added to the sum.
            W.ANFLAG(13) = s.YORD[1];
            W.ANFLAG(14) = W.AHIND(K, 7);
        }
        if (p == n) W.ANFLAG(12) = std::min(W.ANFLAG(12), W.AHIND(K, 8));
    }
    // Opens 804 and at the same time closes 805, since meters gathered for the earlier period no
    // longer belong to this one.
    W.ANFLAG(1) = 1;
    W.ANFLAG(2) = 0;
    status = 0;
    return 0;
}

// ------------------------------------------------------------------ 804

int op804(int32& status, int32 print) {
    auto& W = MCP001;
    auto& N = MCP002;
    Kept& s = kept();
    // Both marks are cleared before any check, so a refused 804 leaves 805, 806 and 807 closed
    // rather than working on earlier meters.
    W.ANFLAG(2) = 0;
    s.fit_made = 0;
    if (W.ANFLAG(1) < 1) return 806;
    // The comparison handles one fuel, so exactly one must occur in the calculations. The loop
    // below then finds which of the five it is.
    if (W.ANFLAG(3) != 1) return 807;
    s.F = 0;
    for (int c = 1; c <= 5 && !s.F; ++c)
        if (W.ANFLAG(3 + c) >= 1) s.F = c;
    if (!s.F) return 808;
    const int F = s.F;
    int FCOUNT[6] = {};
    for (int p = 1; p <= s.n; ++p)
        for (int j = 1; j <= 5; ++j)
            if (W.AMSPECS(s.IORD[p], j, 1) >= 1 && W.AMSPECS(s.IORD[p], j, 2) == F) ++FCOUNT[F];
    WINMSG(layout(5054, {F, FCOUNT[1], FCOUNT[2], FCOUNT[3], FCOUNT[4], FCOUNT[5]}));
    // The meters of the other fuels are not compared: named, once each.
    s.left_out = MetersLeftOut{};
    s.left_out.fuel = fuel_source_name(F);
    // Keeps the order of first appearance. A meter stored with several years yields the same text
    // each time and is listed once.
    std::vector<std::string> others;
    for (int p = 1; p <= s.n; ++p)
        for (int j = 1; j <= 5; ++j) {
            const int32 f = W.AMSPECS(s.IORD[p], j, 2);
            if (W.AMSPECS(s.IORD[p], j, 1) < 1 || f == F) continue;
            const std::string fuel = f >= 1 && f <= 5 ? fuel_source_name(f) : std::to_string(f);
            const std::string item = N.AMNAMES(s.IORD[p], j).trimmed() + " (" + fuel + ")";
            if (std::find(others.begin(), others.end(), item) == others.end()) others.push_back(item);
        }
    for (const std::string& o : others) s.left_out.meters += (s.left_out.meters.empty() ? "" : ", ") + o;
    // Only F was counted above, so m is 0 when no meter reads the compared fuel and 1 otherwise.
    int m = 0;
    for (int c = 1; c <= 5; ++c)
        if (FCOUNT[c] >= 1) ++m;
    // The gathered meters are wiped first: fuel 0 in RAWINT(a, 3) is the sign of a free place that
    // the search below relies on.
    for (int a = 1; a <= 5; ++a) {
        N.RAWNAM(a).blank();
        for (int k = 1; k <= 5; ++k) W.RAWINT(a, k) = 0;
        for (int k = 1; k <= 64; ++k) {
            W.RAWDTE(a, k) = 0;
            W.RAWRDG(a, k) = 0;
            W.RAWRAT(a, k) = 0;
        }
    }
    const std::string l5055 =
        layout(5055, {m, FCOUNT[1], FCOUNT[2], FCOUNT[3], FCOUNT[4], FCOUNT[5], fuel_source_field(F)});
    if (print) WINMSG(l5055);
    if (m == 0) {
        if (!print) WINMSG(l5055);
        // Said with the fuel compared and the fuels the meters read.
        REPTCHC.REQSTR = layout(5115, {s.left_out.fuel, s.left_out.meters.empty() ? std::string("-") : s.left_out.meters});
        WINMSG(REPTCHC.REQSTR.trimmed());
        return -809;
    }
    // Joins the readings stored with each year into one series per meter. Taking the years in
    // calendar order makes each later block continue the one before.
    for (int p = 1; p <= s.n; ++p) {
        const int K = s.IORD[p];
        for (int j = 1; j <= 5; ++j) {
            if (!(W.AMSPECS(K, j, 1) >= 1 && W.AMSPECS(K, j, 2) == F)) continue;
            const int M = W.AMSPECS(K, j, 1);
            // A meter counts as the same one across years when fuel, name and unit all agree. The
            // same name with another unit gets a place of its own.
            int a = 0;
            for (int q = 1; q <= 5 && !a; ++q)
                if (W.RAWINT(q, 3) == F && N.RAWNAM(q) == N.AMNAMES(K, j) && W.RAWINT(q, 4) == W.AMSPECS(K, j, 3))
                    a = q;
            int Nr = 0;
            if (a) {
                // If the first and last of the M new readings equal the matching ends of the last
                // M gathered ones, this year carries a copy of the same readings, and it is
                // skipped. With 13 gathered and 13 new, positions 1 and 13 are compared.
                Nr = W.RAWINT(a, 1);
                if (M <= Nr && M <= 64 && W.RAWDTE(a, Nr - M + 1) == W.AMDATE(K, j, 1) &&
                    W.RAWRDG(a, Nr - M + 1) == W.AMDATA(K, j, 1) && W.RAWDTE(a, Nr) == W.AMDATE(K, j, M) &&
                    W.RAWRDG(a, Nr) == W.AMDATA(K, j, M)) {
                    WINMSG(layout(5056, {N.AMNAMES(K, j).view(), K, j}));
                    continue;
                }
                // Otherwise the new block must start with the very reading that ended the gathered
                // one, in date and in value. A block that ends on 31 December at 5200 is continued
                // only by one that begins on 31 December at 5200.
                if (W.RAWDTE(a, Nr) != W.AMDATE(K, j, 1) || W.RAWRDG(a, Nr) != W.AMDATA(K, j, 1)) {
                    const std::string line = layout(5057, {int(W.RAWDTE(a, Nr)), W.RAWRDG(a, Nr),
                                                           int(W.AMDATE(K, j, 1)), W.AMDATA(K, j, 1)});
                    REPTCHC.ASTRING = line;
                    WINMSG(line);
                    REPTCHC.REQSTR = REPTCHC.ASTRING;
                    return -810;
                }
            } else {
                for (int q = 1; q <= 5 && !a; ++q)
                    if (W.RAWINT(q, 3) == 0) a = q;
                if (!a) return 811;
                // A new meter gets its first reading here. The copy loop can then start at reading
                // 2 in both cases, and a shared boundary reading is not stored twice.
                Nr = 1;
                W.RAWDTE(a, 1) = W.AMDATE(K, j, 1);
                W.RAWRDG(a, 1) = W.AMDATA(K, j, 1);
            }
            // Checked before anything is copied, as the tables hold 64 readings. The shared
            // reading counts once: 40 gathered and 25 new make 64 and still fit.
            if (M > 64 || Nr + M - 1 > 64) {
                const char* msg =
                    "TolkRec ran out of capacity @64 readings - Call the HOTLINE for a program update October 17, "
                    "2000";
                REPTCHC.ASTRING = msg;
                WINMB(msg);
                status = 1484;
                // The message is already out, so METCAL returns on this value without another
                // alert and leaves it as the status. ANFLAG(2) is still 0 and keeps 805 closed.
                return 1484;
            }
            for (int r = 2; r <= M; ++r) {
                ++Nr;
                W.RAWDTE(a, Nr) = W.AMDATE(K, j, r);
                W.RAWRDG(a, Nr) = W.AMDATA(K, j, r);
            }
            W.RAWINT(a, 1) = Nr;
            W.RAWINT(a, 3) = F;
            W.RAWINT(a, 4) = W.AMSPECS(K, j, 3);
            W.RAWINT(a, 5) = W.AMSPECS(K, j, 5);
            N.RAWNAM(a) = N.AMNAMES(K, j);
        }
    }
    W.ANFLAG(2) = 1;
    recon::listing_begin(recon::kMeterDoc);
    for (int a = 1; a <= 5; ++a) {
        // Places without readings get 0 and are skipped by 805. For the others RMRPT sets the
        // count of usable readings, so it must run even when nothing is printed.
        W.ANLINT(a) = 0;
        if (W.RAWINT(a, 1) > 0) RMRPT(a, print);
    }
    status = 0;
    return 0;
}

}  // namespace

// ------------------------------------------------------------------ METCAL

void METCAL(const int32& operation, int32& status, const int32& print) {
    // Each operation checks the mark left by the one before it and refuses with an alert when that
    // step has not succeeded.
    Kept& s = kept();
    s.fit_print = DEVICE.IODFLT(7) != 0 ? 1 : 0;
    // A negative operation number runs the same step as its positive one but keeps the comparison
    // quiet.
    s.cmp_print = operation > 0 ? 1 : 0;
    const int32 op = operation < 0 ? -operation : operation;
    // The status starts as the operation's own number, so an early return reads as a failure. Only
    // a completed step sets it to 0.
    status = op;
    int fail = 0;  // alert number; negative: REQSTR appended
    switch (op) {
        case 803: fail = op803(status, print); break;
        case 804:
            fail = op804(status, print);
            if (fail == 1484) return;
            break;
        case 805: {
            auto& W = MCP001;
            if (W.ANFLAG(2) < 1) {
                fail = 812;
                break;
            }
            // Cleared before the first fit, so a failure at any meter leaves no older result for
            // 806 to use.
            s.fit_made = 0;
            recon::listing_begin(recon::kMeterFitDoc);
            recon::listing_begin(recon::kCmeterDoc);
            for (int a = 1; a <= 5; ++a) {
                if (W.ANLINT(a) < 1) continue;
                FITMET(a, s.fit_print);
                // The reason was already shown by FITMET. One failed meter stops the whole step,
                // as the comparison adds up all the meters.
                if (W.FITOK(a) == 0) return;  // status stays 805
            }
            int32 r = 0;
            // Needs the corrections of all meters at once, because it cuts them to a common
            // window. That is why it runs after the loop and not within it.
            MENDIT(r, s.fit_print);
            if (r != 0) return;
            s.fit_made = 1;
            status = 0;
            return;
        }
        case 806:
        case 807:
            if (!s.fit_made) {
                fail = 812;
                break;
            }
            COMPIT(op == 806 ? 1 : 2, s.F, s.cmp_print);
            // A comparison COMPIT refused (its message is out) fails here.
            status = (op == 806 && s.compit_failed) ? 806 : 0;
            return;
        // An unknown option is reported, and the status keeps its number, which is a failure to
        // the caller unless it was 0.
        default:
            REPTCHC.ASTRING = rt::fwrite("(A,I5)", {" MetCal Option #", int(op)});
            WINMB(REPTCHC.ASTRING.trimmed());
            return;
    }
    if (fail != 0) {
        // Restores the failure status, then shows the alert. The sign picks the style: a negative
        // number adds the text placed in REQSTR.
        status = op;
        alert(fail < 0 ? -fail : fail, fail < 0 ? -10007 : 10007);
    }
}

// ------------------------------------------------------------------ LSQFT

void LSQFT(const int32& N, const real4* X, const real4* Y, real4* R) {
    // Fits Y = R[13] + R[12] * X by least squares. For X = 1, 2, 3 and Y = 3, 5, 7 the means are 2
    // and 5, the X variance 0.6667 and the covariance 1.3333, so the slope is 2 and the intercept
    // 1. X must vary, since the slope divides by its variance.
    real4 sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int i = 0; i < N; ++i) {
        sx = sx + X[i];
        sy = sy + Y[i];
        sxy = sxy + X[i] * Y[i];
        sxx = sxx + X[i] * X[i];
        syy = syy + Y[i] * Y[i];
    }
    const real4 n = real4(N);
    // The places in R are fixed for the callers: 0 to 4 are the sums, 5 and 6 the means, 7 to 9
    // the variances and covariance, 10 the squared correlation, 11 the standard error, 12 the
    // slope, 13 the intercept.
    R[0] = sx;
    R[1] = sy;
    R[2] = sxx;
    R[3] = syy;
    R[4] = sxy;
    R[5] = R[0] / n;
    R[6] = R[1] / n;
    R[7] = R[2] / n - R[5] * R[5];
    R[8] = R[3] / n - R[6] * R[6];
    R[9] = R[4] / n - R[5] * R[6];
    R[10] = R[9] * R[9] / (R[7] * R[8]);
    // Standard error of the points about the line. It divides by n - 2 because two coefficients
    // were taken from the same points.
    R[11] = std::sqrt(real4(n * (1.0f - R[10]) * R[8] / (n - 2.0f)));
    R[12] = R[9] / R[7];
    R[13] = R[6] - R[12] * R[5];
    // Standard errors of the intercept and, on the next line, of the slope. Both grow when the X
    // values lie close together.
    R[14] = R[11] * std::sqrt(real4((R[5] * R[5] / R[7] + 1.0f) / n));
    R[15] = R[11] * std::sqrt(real4(1.0f / (n * R[7])));
}

// ------------------------------------------------------------------ reading periods

namespace {

// The reading-period rules over one meter's readings.  `line` receives
// each line the rules name (text, values); `usable` each usable reading.
struct PeriodRules {
    int kind = 0;
    // L is the value the next one is measured from, B the last raw value (used by kind 2 only) and
    // C the use added up since the first reading.
    real4 L = 0, B = 0, C = 0;
    int32 P = 0;
    // Number of readings passed on to usable. It falls behind the reading number when same-day
    // readings of kind 1 are skipped.
    int used = 0;
};

// Tells which listing is being made: the stored report shows the raw value, while the analysis
// shows the value after the kind's conversion.
enum class PeriodUser { analysis, report, stored };

template <class Line, class Usable>
void reading_periods(int count, int kind, const real4* values, const int32* dates, PeriodUser who, Line line,
                     Usable usable, PeriodRules& w) {
    // Turns readings of any kind into one form: the total use since the first reading, which
    // itself has total 0. Only differences matter to the later steps, so the starting index can be
    // dropped.
    w = PeriodRules{};
    w.kind = kind;
    for (int i = 1; i <= count; ++i) {
        real4 R = values[i - 1];
        const int32 J = dates[i - 1];
        int32 y = 0, mo = 0, d = 0;
        ymd(J, y, mo, d);
        const int yy = y;  // the full year: one date form in every report
        if (i == 1) {
            w.L = R;
            w.B = R;
            w.P = J;
            w.C = 0;
            w.used = 1;
            usable(1, J, 0.0f);
            line(3006, 0, std::vector<rt::OutItem>{i, yy, int(mo), int(d), 0, R, 0.0f});
            continue;
        }
        // A second reading of a cumulative meter on the same day gives the index from which
        // counting goes on, and adds no use. After 900 and then 50 on one day, a later 80 adds 30.
        if (kind == 1 && J == w.P) {
            w.L = R;
            line(3007, who == PeriodUser::report ? 0 : 1, std::vector<rt::OutItem>{i, yy, int(mo), int(d), R});
            continue;
        }
        if (kind == 1 && R < w.L) {
            if (who != PeriodUser::report)
                line(3008, 1, std::vector<rt::OutItem>{i, yy, int(mo), int(d), w.L, R});
            // A falling index is taken as a roll-over at the next power of ten. From 9950 to 120:
            // log10 is 3.998, p is 3, L becomes 9950 - 10000 = -50 and the use 170. The small
            // subtraction keeps an exact power in the lower class: 1000 gives p = 2, a roll-over
            // at 1000.
            const int p = int(std::log10(w.L) - 0.00001f);
            w.L = w.L - std::pow(10.0f, real4(p + 1));
        }
        if (kind == 2) {
            // In kind 2 a value belongs to the period that begins on its date, so it is added one
            // reading later. Values 100, 120, 90 give totals 0, 100, 220, and the last value 90 is
            // not yet counted.
            const real4 T = R;
            R = w.C + w.B;
            w.B = T;
            w.L = w.C;
        } else if (kind != 1) {
            // In the remaining kind the value is the use of the period ending on its date, so all
            // of it is added. The value of the first reading is not counted, as its period has no
            // start date.
            w.L = 0;
        }
        // Only the listing line depends on the date having advanced, as the rate divides by the
        // days. The totals below are updated in any case, and a repeated day of kind 2 or 3 is
        // refused later by FITMET.
        if (J > w.P) {
            const int days = J - w.P;
            const real4 rate = (R - w.L) / (real4(days) + 1e-9f);
            const real4 total = R - w.L + w.C;
            const real4 shown = who == PeriodUser::stored ? values[i - 1] : R;
            line(3006, 0, std::vector<rt::OutItem>{i, yy, int(mo), int(d), days, shown, total, rate});
        }
        // C must be updated before L is overwritten, because the use of this interval is R less
        // the old L.
        w.C = R - w.L + w.C;
        w.L = R;
        w.P = J;
        ++w.used;
        usable(w.used, J, w.C);
    }
}

std::string items_line(int32 n, const std::vector<rt::OutItem>& items) {
    // Loads the numbered text and uses it as a format for the values. If it cannot be formatted,
    // the bare text is returned, so the line is not lost from the listing.
    GETSTR(n);
    std::vector<std::string> recs;
    if (rt::format_write(reqstr(), items, recs) > 0 || recs.empty()) return reqstr();
    std::string out;
    for (std::size_t k = 0; k < recs.size(); ++k) out += (k ? "\n" : "") + recs[k];
    return out;
}

}  // namespace

void RMRPT(const int32& m, const int32& sw) {
    // Converts gathered meter m from the RAW tables into the ANL tables that FITMET reads, and
    // prints the listing on the way. The conversion happens whether or not sw asks for printing.
    auto& W = MCP001;
    auto& N = MCP002;
    const bool write = sw != 0 && FILNAM.HFILES(7).used() > 1;
    const std::string unit = list_item(286, W.RAWINT(m, 4));
    if (write) {
        const std::string head = layout(3000, {int(m), N.RAWNAM(m).view()});
        WINMSG(head);
        recon::listing_line(recon::kMeterDoc, head);
        const std::string fu = layout(3001, {list_item(96, W.RAWINT(m, 3)), unit});
        recon::listing_line(recon::kMeterDoc, fu);
        WINMSG(fu);
        recon::listing_line(recon::kMeterDoc, layout(3005, {unit, unit}));
    }
    // The local arrays hold 64 readings, so the count is limited to that.
    const int count = std::min(W.RAWINT(m, 1), 64);
    real4 values[64];
    int32 dates[64];
    for (int i = 1; i <= count; ++i) {
        values[i - 1] = W.RAWRDG(m, i);
        dates[i - 1] = W.RAWDTE(m, i);
    }
    PeriodRules w;
    reading_periods(
        count, W.RAWINT(m, 5), values, dates, PeriodUser::analysis,
        [&](int32 n, int logged, const std::vector<rt::OutItem>& items) {
            if (sw == 0) return;
            const std::string l = items_line(n, items);
            if (write) recon::listing_line(recon::kMeterDoc, l);
            if (logged) WINMSG(l);
        },
        [&](int k, int32 J, real4 C) {
            // k runs from 1 without gaps, so the ANL tables stay dense even when raw readings were
            // skipped. The RAW tables keep the readings as they were entered.
            W.ANLDTE(m, k) = J;
            W.ANLRDG(m, k) = C;
        },
        w);
    W.ANLINT(m) = w.used;
    const int span = w.used >= 1 ? W.ANLDTE(m, w.used) - W.ANLDTE(m, 1) : 0;
    // The small addition keeps a meter with a single reading, and so a span of 0 days, from
    // dividing by zero.
    const real4 average = w.C / (real4(span) + 0.01f);
    if (sw != 0) {
        if (write) recon::listing_line(recon::kMeterDoc, layout(3009, {span, average}));
        GETSTR(10165);
        WINMSG(reqstr());
        if (write) recon::listing_flush(recon::kMeterDoc);
    }
}

void METRPT(const int32& m) {
    Kept& s = kept();
    // Reports made for rising meter numbers gather in one listing. A number that is not above the
    // last one starts afresh, so 1, 2, 3 and then 1 makes two listings.
    if (m <= s.metrpt_last) recon::listing_begin(recon::kMeterRpt);
    s.metrpt_last = m;
    const auto& S = METER01;
    const std::string head = layout(3000, {int(m), METER02.MNAMES(m).view()});
    WINMSG(head);
    recon::listing_line(recon::kMeterRpt, head);
    const std::string unit = list_item(286, S.MSPECS(m, 3));
    const std::string fu = layout(3001, {list_item(96, S.MSPECS(m, 2)), unit});
    recon::listing_line(recon::kMeterRpt, fu);
    WINMSG(fu);
    // Cumulative meters get one heading and the other kinds another.
    recon::listing_line(recon::kMeterRpt, layout(S.MSPECS(m, 5) == 1 ? 3005 : 3018, {unit, unit}));
    const int count = std::clamp(S.MSPECS(m, 1), 0, 128);
    real4 values[128];
    int32 dates[128];
    for (int i = 1; i <= count; ++i) {
        values[i - 1] = S.MDATA(m, i);
        dates[i - 1] = S.MDATE(m, i);
    }
    // Runs the same rules as the analysis but keeps only the total in w.C for the average line;
    // the callback for usable readings does nothing, so the analysis tables stay as they are.
    PeriodRules w;
    reading_periods(
        count, S.MSPECS(m, 5), values, dates, PeriodUser::stored,
        [&](int32 n, int logged, const std::vector<rt::OutItem>& items) {
            const std::string l = items_line(n, items);
            recon::listing_line(recon::kMeterRpt, l);
            if (logged) WINMSG(l);
        },
        [](int, int32, real4) {}, w);
    const int span = count >= 1 ? dates[count - 1] - dates[0] : 0;
    recon::listing_line(recon::kMeterRpt, layout(3009, {span, real4(w.C / (real4(span) + 0.001f))}));
    GETSTR(10165);
    WINMSG(reqstr());
    recon::listing_flush(recon::kMeterRpt);
}

// ------------------------------------------------------------------ fit and corrections

namespace {
void RPTFIT(int32 s, int32 N, int32 first, const int32* THEDTE, const real4* X, const real4* Y, const real4* R,
            const std::string& title) {
    auto& W = MCP001;
    auto& Nm = MCP002;
    // Controls only the listing. The fit points and coefficients below are stored in either case.
    const bool open = FILNAM.HFILES(7).used() >= 2;
    const std::string unit = list_item(286, W.RAWINT(s, 4));
    if (open) {
        using recon::kMeterFitDoc;
        recon::listing_line(kMeterFitDoc, layout(5001, {title}));
        recon::listing_line(kMeterFitDoc, layout(3000, {int(s), Nm.RAWNAM(s).view()}));
        recon::listing_line(kMeterFitDoc, layout(3001, {list_item(96, W.RAWINT(s, 3)), unit}));
        // The slope is printed as a sign and a size, so that the equation reads naturally when it
        // is negative.
        recon::listing_line(kMeterFitDoc, layout(5002, {unit, R[13], R[12] < 0 ? " - " : " + ", std::fabs(R[12])}));
        recon::listing_line(kMeterFitDoc, layout(5003, {R[14], R[15]}));
        recon::listing_line(kMeterFitDoc, layout(5004, {R[10], R[11], unit}));
        int32 y1, m1, d1, y2, m2, d2;
        // first is the reading that opens the first interval, while THEDTE holds the closing
        // dates. The listed range therefore runs from first to the last closing date.
        ymd(first, y1, m1, d1);
        ymd(THEDTE[N - 1], y2, m2, d2);
        recon::listing_line(kMeterFitDoc, layout(5005, {int(N), int(y1), int(m1), int(d1), int(y2), int(m2), int(d2)}));
        recon::listing_line(kMeterFitDoc, layout(5006, {}));
    }
    real4 V = 0;
    for (int i = 1; i <= N; ++i) {
        int32 y, mo, d;
        ymd(THEDTE[i - 1], y, mo, d);
        V = R[12] * X[i - 1] + R[13];
        // Deviation of the metered daily use from the fitted one, in percent of the metered. The
        // 0.001 prevents a division by zero where an interval shows no use.
        const real4 E = (Y[i - 1] - V) * 100.0f / std::fabs(Y[i - 1] + 0.001f);
        if (open)
            recon::listing_line(recon::kMeterFitDoc, layout(5007, {i, int(y), int(mo), int(d), X[i - 1], Y[i - 1],
                                                                   V, E}));
        W.FITDTE(s, i) = THEDTE[i - 1];
        W.FITDTA(s, i) = Y[i - 1];
        W.FITTMP(s, i) = X[i - 1];
    }
    if (open) recon::listing_flush(recon::kMeterFitDoc);
    // Clears the dates after the last point, so a shorter fit leaves no points of a longer earlier
    // one behind.
    for (int i = N + 1; i <= 64; ++i) W.FITDTE(s, i) = 0;
    W.FITOK(s) = 1;
    // FITDAT holds the intercept, the slope, the last fitted value, the squared correlation and
    // the standard error. FITMET adds entry 6, the lowest daily use, after this returns.
    W.FITDAT(s, 1) = R[13];
    W.FITDAT(s, 2) = R[12];
    W.FITDAT(s, 3) = V;
    W.FITDAT(s, 4) = R[10];
    W.FITDAT(s, 5) = R[11];
}
}  // namespace

void FITMET(const int32& s, const int32& print) {
    // Works in two passes over the readings of meter s: the first fits daily use against mean
    // temperature per interval, the second finds for each interval the factor that makes the
    // fitted use equal the metered use.
    auto& W = MCP001;
    Kept& k = kept();
    // Cleared first, so that any early return tells METCAL that this meter has no fit.
    W.FITOK(s) = 0;
    k.fitted[s - 1] = false;
    // D0 is the day before the temperatures begin, so CTEMP(day - D0) is the sum through that day.
    // For a period starting on 1 January, D0 is 31 December and 1 January has offset 1.
    const int32 D0 = jday(W.ANFLAG(13), W.ANFLAG(14), 1) - 1;
    const int32 DE = jday(W.ANFLAG(11), W.ANFLAG(12), NDOM(W.ANFLAG(11), W.ANFLAG(12)));
    W.ANDATE(1) = D0;
    W.ANDATE(2) = DE;
    // Every offset into CTEMP must lie within the temperature period.
    if (DE - D0 > k.days) {
        refuse(5082, {int(s), int(DE - D0), k.days});
        return;
    }
    // Finds the first reading within D0 to DE. One on D0 itself is allowed: it stands at the start
    // of the first day, where the temperature sum is 0.
    int i0 = 0;
    for (int i = 1; i <= W.ANLINT(s); ++i) {
        const int32 day = W.ANLDTE(s, i);
        if (day > DE) break;
        if (day < D0) continue;
        i0 = i;
        break;
    }
    if (!i0) {
        // Which readings these are and the period they miss, as dates.
        int32 fy, fm, fd, ly, lm, ld, py, pm, pd, ey, em, ed;
        ymd(W.ANLDTE(s, 1), fy, fm, fd);
        ymd(W.ANLDTE(s, std::max<int32>(W.ANLINT(s), 1)), ly, lm, ld);
        ymd(D0 + 1, py, pm, pd);
        ymd(DE, ey, em, ed);
        REPTCHC.REQSTR = layout(5113, {int(s), int(fy), int(fm), int(fd), int(ly), int(lm), int(ld), int(py), int(pm),
                                       int(pd), int(ey), int(em), int(ed)});
        // REQSTR has to be filled before this call, as the negative style shows it with the alert.
        alert(803, -10008);
        return;
    }
    int32 P = W.ANLDTE(s, i0);
    real4 R = W.ANLRDG(s, i0);
    real4 T = P == D0 ? 0.0f : ctemp(P - D0);
    // Entries 4 to 8 keep each meter's starting date. Entry 3 is left to MENDIT, which puts the
    // start of the common window there.
    W.ANDATE(3 + s) = P;
    int32 THEDTE[64];
    real4 X[64], Y[64];
    real4 low = 1.0e16f;
    int N = 0;
    // Each interval between two readings gives one point. A rise of 300 over 30 days, with the
    // temperature sum growing by 600, gives X = 20 and Y = 10.
    for (int i = i0 + 1; i <= W.ANLINT(s); ++i) {
        const int32 D = W.ANLDTE(s, i);
        if (D > DE) break;
        // An interval must have at least one day, since both X and Y divide by its length.
        if (D <= P) {
            // Two readings on one day (or out of order) have no interval.
            int32 y, mo, d;
            ymd(D, y, mo, d);
            refuse(5083, {int(s), int(y), int(mo), int(d)});
            return;
        }
        const real4 T2 = ctemp(D - D0);
        X[N] = (T2 - T) / real4(D - P);
        Y[N] = (W.ANLRDG(s, i) - R) / real4(D - P);
        THEDTE[N] = D;
        low = std::min(low, Y[N]);
        ++N;
        P = D;
        R = W.ANLRDG(s, i);
        T = T2;
    }
    // LSQFT divides by N - 2, so two points would leave no basis for an error estimate.
    if (N < 3) {
        int32 py, pm, pd, ey, em, ed;
        ymd(D0 + 1, py, pm, pd);
        ymd(DE, ey, em, ed);
        const std::string line =
            layout(5114, {int(s), N, int(py), int(pm), int(pd), int(ey), int(em), int(ed)});
        REPTCHC.ASTRING = line;
        WINMSG(line);
        WINMB(line);
        return;
    }
    // Just below the smallest metered daily use. It serves as the floor of the fitted use, so that
    // the line cannot predict less on days beyond the range of the points.
    const real4 Fl = low - 0.0001f;
    std::string title = list_item(937, 4);
    real4 res[16];
    LSQFT(N, X, Y, res);
    RPTFIT(s, N, W.ANDATE(3 + s), THEDTE, X, Y, res, title);
    W.FITDAT(s, 6) = Fl;
    // A copy for the fit plots, taken before the corrections. If one of these fails, fitted is
    // cleared again and the copy is not handed out.
    FitPoints& fp = k.fits[s - 1];
    fp.N = N;
    fp.first = W.ANDATE(3 + s);
    for (int i = 0; i < N; ++i) {
        fp.dates[i] = THEDTE[i];
        fp.x[i] = X[i];
        fp.y[i] = Y[i];
    }
    std::copy(res, res + 16, fp.res);
    k.fitted[s - 1] = true;

    // Corrections: the fitted model scaled to each interval's metering.
    const real4 A = W.FITDAT(s, 1), B = W.FITDAT(s, 2), F = W.FITDAT(s, 6);
    // The second pass fills the GOOD tables. Entry 1 is the starting reading and has no factor;
    // METCOR(s, j) belongs to the days after GOODDT(s, j - 1) up to and including GOODDT(s, j).
    int j = 1;
    P = W.ANLDTE(s, i0);
    R = W.ANLRDG(s, i0);
    W.GOODDT(s, 1) = P;
    W.GOODMR(s, 1) = R;
    int kk = P - D0;
    T = kk < 1 ? 0.0f : ctemp(kk);
    if (print) {
        recon::listing_line(recon::kCmeterDoc, rt::fwrite("(A,I4,2F9.3)", {" Meter Corrections", i0, A, B}));
        recon::listing_line(recon::kCmeterDoc, "");
        recon::listing_line(recon::kCmeterDoc, rt::fwrite("(3I4,I10,F9.1)", {i0, 0, 0, int(P), R}));
    }
    for (int i = i0 + 1; i <= W.ANLINT(s); ++i) {
        const int32 D = W.ANLDTE(s, i);
        if (D > DE) break;
        ++j;
        const int nd = D - P;
        real4 S = 0;
        // Adds the fitted use day by day. It cannot be had from the interval's mean temperature,
        // because the floor F acts on single days.
        for (int d = 0; d < nd; ++d) {
            ++kk;
            // The difference of two neighbouring sums is the temperature of that one day.
            const real4 t = ctemp(kk) - T;
            T = ctemp(kk);
            S += std::max(F, A + B * t);
        }
        const real4 reading = W.ANLRDG(s, i);
        if (S == 0.0f) {
            // No predicted use: no factor can scale it to the metering.
            int32 y, mo, d;
            ymd(D, y, mo, d);
            W.FITOK(s) = 0;
            k.fitted[s - 1] = false;
            refuse(5084, {int(s), int(y), int(mo), int(d)});
            return;
        }
        // Metered use over fitted use. With 330 metered and 300 fitted the factor is 1.1, and
        // every day of the interval is later scaled by it.
        W.METCOR(s, j) = (reading - R) / S;
        W.GOODDT(s, j) = D;
        W.GOODMR(s, j) = reading;
        if (print)
            recon::listing_line(recon::kCmeterDoc, rt::fwrite("(3I4,I10,4F9.1,F9.4)",
                                                              {i, j, nd, int(D), R, real4(reading - R), S,
                                                               W.METCOR(s, j)}));
        P = D;
        R = reading;
    }
    // Set only after all intervals have their factor. MENDIT and COMPIT take a value above 0 as
    // the sign that the meter takes part.
    W.GOODIN(s) = j;
    if (print) recon::listing_flush(recon::kCmeterDoc);
}

// Copies the fit points of meter s. It returns false for a number outside 1 to 5 or a meter
// without a fit, and out is then left as it was.
bool last_fit(int32 s, FitPoints& out) {
    if (s < 1 || s > 5 || !kept().fitted[s - 1]) return false;
    out = kept().fits[s - 1];
    return true;
}

// ------------------------------------------------------------------ mending

void STEPM(const int32& s, const int32& print, int32& K, const int32& D1, const int32& D2, real4& total,
           real4& mean_factor) {
    // Adds the corrected use of the days after D1 up to and including D2 to total. K is the
    // interval in force and is handed back, so that the next call can go on from where this one
    // stopped.
    auto& W = MCP001;
    // ANDATE(1) is the day before the temperatures begin, so k is the offset of day D1 into CTEMP,
    // as in FITMET.
    int k = D1 - W.ANDATE(1);
    real4 T = ctemp(k);
    const real4 A = W.FITDAT(s, 1), B = W.FITDAT(s, 2), F = W.FITDAT(s, 6);
    real4 C = W.METCOR(s, K);
    real4 sum = 0, factors = 0;
    const real4 start = total;
    for (int32 d = D1 + 1; d <= D2; ++d) {
        ++k;
        const real4 T2 = ctemp(k);
        const real4 y = std::max(F, B * (T2 - T) + A);
        // A reading's own day still belongs to the interval it closes; the switch comes on the day
        // after. With GOODDT(s, 2) = 120, day 120 uses METCOR(s, 2) and day 121 uses METCOR(s, 3).
        // One step a day is enough, because FITMET refuses intervals without a day.
        if (W.GOODDT(s, K) < d && K < 64) {
            ++K;
            C = W.METCOR(s, K);
            if (print)
                recon::listing_line(recon::kImeterDoc, rt::fwrite("(A,I10,I4,F10.4,2F9.1)",
                                                                  {" Switch", int(d), int(K), C, start,
                                                                   W.GOODMR(s, K - 1)}) + "\n");
        }
        // The daily use follows the same formula and floor as in FITMET. That makes the days of a
        // full interval add up to its metered use, apart from rounding.
        sum += y * C;
        factors += C;
        T = T2;
    }
    total = total + sum;
    // The lower limit of 1 avoids a division by zero when D1 and D2 are the same day.
    mean_factor = factors / real4(std::max(D2 - D1, 1));
}

void MENDIT(int32& status, const int32& print) {
    // Converts uneven reading intervals into whole calendar months, using a window that all the
    // fitted meters cover, and stores the mean daily use of each month in GOODRT.
    auto& W = MCP001;
    // Stands for failure until the window has been accepted, so the returns before that need not
    // set it.
    status = 1;
    const int32 J1 = jday(W.ANFLAG(9), W.ANFLAG(10), 1);
    // Starts from the whole analysis window. The loop moves S to the latest first reading and E to
    // the earliest last reading of the meters, which leaves the time they have in common.
    int32 S = J1 - 1, E = W.ANDATE(2);
    bool any = false;
    for (int s = 1; s <= 5; ++s) {
        if (W.GOODIN(s) <= 0) continue;
        any = true;
        S = std::max(S, W.GOODDT(s, 1));
        E = std::min(E, W.GOODDT(s, W.GOODIN(s)));
    }
    if (!any) return;
    int32 fy, fm, fd = 1;
    // If the meters cover the window from its start, its first month is used. Otherwise the month
    // in which S falls is incomplete, and the next one is taken: S on 15 March starts on 1 April,
    // and one in December starts in January of the next year.
    if (S < J1) {
        fy = W.ANFLAG(9);
        fm = W.ANFLAG(10);
    } else {
        int32 d;
        ymd(S, fy, fm, d);
        if (++fm > 12) {
            fm = 1;
            ++fy;
        }
    }
    const int32 start = jday(fy, fm, fd);
    int32 ly, lm, ld;
    // Where a meter ends before the window does, the month of E is dropped: E on 20 October ends
    // the mended months on 30 September.
    if (E < W.ANDATE(2)) {
        ymd(E, ly, lm, ld);
        if (--lm < 1) {
            lm = 12;
            --ly;
        }
        ld = NDOM(ly, lm);
    } else {
        ymd(W.ANDATE(2), ly, lm, ld);
    }
    const int32 end = jday(ly, lm, ld);
    // No whole month lies within the common time; the status is still 1.
    if (start >= end) return;
    // The window must lie inside the temperature period.
    if (end - W.ANDATE(1) > kept().days || start - 1 - W.ANDATE(1) < 0) {
        refuse(5085, {int(start - 1 - W.ANDATE(1)), int(end - W.ANDATE(1)), kept().days});
        return;
    }
    status = 0;
    if (print) recon::listing_begin(recon::kImeterDoc);
    // Number of calendar months, both ends included. November 1997 to February 1998 gives 12 + 2 -
    // 11 + 1 = 4.
    const int nm = (ly - fy) * 12 + lm - fm + 1;
    for (int s = 1; s <= 5; ++s) {
        if (W.GOODIN(s) <= 0) continue;
        const int32 B0 = start - 1;
        // Finds the last reading at or before B0, the day before the first month. One exists,
        // because the window starts after the first reading of each meter.
        int32 K = W.GOODIN(s);
        for (int j = 2; j <= W.GOODIN(s); ++j)
            if (W.GOODDT(s, j) > B0) {
                K = j - 1;
                break;
            }
        if (print) {
            using recon::kImeterDoc;
            int32 a, b, c, x, y, z;
            ymd(start, a, b, c);
            ymd(end, x, y, z);
            recon::listing_line(kImeterDoc, rt::fwrite("(A,I10,3I5,I10,3I5)", {" Date Window", int(start), int(a),
                                                                               int(b), int(c), int(end), int(x),
                                                                               int(y), int(z)}) + "\n");
            recon::listing_line(kImeterDoc, rt::fwrite("(A,I4,2I10,F9.1)", {" First MR", int(K), int(B0),
                                                                            int(W.GOODDT(s, K)), W.GOODMR(s, K)}) +
                                                "\n");
            recon::listing_line(kImeterDoc, rt::fwrite("(A,4F10.4)", {" A, B, Xrr, CorrF", W.FITDAT(s, 1),
                                                                      W.FITDAT(s, 2), W.FITDAT(s, 6),
                                                                      W.METCOR(s, std::min(K + 1, 64))}) +
                                                "\n");
        }
        // COMPIT takes the first month of the comparison from here.
        W.ANDATE(3) = start;
        real4 total = W.GOODMR(s, K);
        real4 mf = 0;
        // total must be the meter's state at the end of day B0. If a reading falls on that day it
        // is used as it stands; otherwise STEPM carries the earlier reading forward. In both cases
        // K is raised to the interval that is now in force.
        if (W.GOODDT(s, K) == B0) {
            ++K;
        } else {
            ++K;
            STEPM(s, print, K, W.GOODDT(s, K - 1), B0, total, mf);
            if (print)
                recon::listing_line(recon::kImeterDoc,
                                    rt::fwrite("(A,I4,2I10,F9.1)", {" First In", int(K), int(B0),
                                                                    int(W.GOODDT(s, K)), total}) + "\n");
        }
        if (print)
            recon::listing_line(recon::kImeterDoc,
                                rt::fwrite("(I10,4I5,F9.1)", {int(B0), int(fy), int(fm), nm, int(K), total}));
        int32 D1 = B0;
        real4 prev = total;
        int32 y = fy, m = fm;
        // total and K run on from month to month, so a reading in mid-month changes the factor
        // within that month. The month's use is the growth of total since the month before.
        for (int j = 1; j <= nm && j <= 64; ++j) {
            const int nd = NDOM(y, m);
            const int32 D2 = D1 + nd;
            STEPM(s, print, K, D1, D2, total, mf);
            // Stored per day and not per month, so months of different length can be compared.
            W.GOODRT(s, j) = (total - prev) / real4(nd);
            if (print)
                recon::listing_line(recon::kImeterDoc,
                                    rt::fwrite("(I10,4I5,F9.1,2F9.4)", {int(D2), int(y), int(m), nd, int(K), total,
                                                                        W.GOODRT(s, j), mf}));
            D1 = D2;
            prev = total;
            // The last month written here becomes the end of the comparison in COMPIT.
            W.ANFLAG(15) = y;
            W.ANFLAG(16) = m;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
    if (print) recon::listing_flush(recon::kImeterDoc);
}

// ------------------------------------------------------------------ comparison

namespace {
// Factor from a calculated monthly value of fuel f to meter unit u; -1
// where the unit does not measure that fuel.
constexpr real4 kCVFMU[11][5] = {
    {1, -1, -1, -1, -1},
    {-1, 0.000947f, -1, -1, -1},
    {-1, 0.0094782f, -1, -1, -1},
    {0.001f, 0.001f, 0.001f, 0.001f, 0.001f},
    {-1, 0.0268392f, -1, -1, -1},
    {-1, -1, 0.0259578f, 0.0390625f, -1},
    {-1, -1, 0.00570991f, 0.00859254f, -1},
    {-1, -1, 0.00685735f, 0.0103192f, -1},
    {-1, -1, -1, -1, 0.00007165f},
    {-1, -1, -1, -1, 0.00007898f},
    {-1, -1, -1, -1, 0.00004167f},
};
}  // namespace

// Returns -1 for a fuel or unit outside the table as well as for a pair that does not fit
// together. COMPIT refuses any factor that is not above 0.
static real4 cvfmu(int32 fuel, int32 unit) {
    if (fuel < 1 || fuel > 5 || unit < 1 || unit > 11) return -1;
    return kCVFMU[unit - 1][fuel - 1];
}

void COMPIT(const int32& mode, const int32& fuel, const int32& print) {
    // Mode 1 computes the comparison and its statistics; any other mode plots the OBS and QOR
    // values left by the last mode 1, so that one must have come first.
    auto& W = MCP001;
    auto& N = MCP002;
    Kept& k = kept();
    if (mode == 1) {
        // Assumed failed until all checks and results are through.
        k.compit_failed = 1;
        int32 u = 0;
        int32 Y0, M0, d;
        ymd(W.ANDATE(3), Y0, M0, d);
        const int32 YE = W.ANFLAG(15), ME = W.ANFLAG(16);
        if (print)
            WINMSG(rt::fwrite("(3X,A,A,3X,A,A,', ',I4,2X,'to',2X,A,', ',I4)",
                              {"RUVOVAR vs Meter Readings", "\r", "Date range: ",
                               REPTCHC.MONTH(std::clamp(M0, 1, 12)).view(), int(Y0),
                               REPTCHC.MONTH(std::clamp(ME, 1, 12)).view(), int(YE)}));
        for (int j = 1; j <= 64; ++j) W.OBS(j) = 0;
        // Months from the first mended one to the last, limited to the 64 entries of OBS.
        const int nw = std::min((YE - Y0) * 12 + ME - M0 + 1, 64);
        for (int s = 1; s <= 5; ++s) {
            if (W.GOODIN(s) <= 0) continue;
            // Several meters of the fuel are added into one metered value per month. This needs
            // one common unit, which the test below enforces against the first meter's.
            for (int j = 1; j <= nw; ++j) W.OBS(j) += W.GOODRT(s, j);
            if (u == 0) {
                u = W.RAWINT(s, 4);
            } else if (W.RAWINT(s, 4) != u) {
                const std::string line =
                    layout(5015, {int(s), list_item(286, u), list_item(286, W.RAWINT(s, 4))});
                REPTCHC.ASTRING = line;
                REPTCHC.REQSTR = REPTCHC.ASTRING.trimmed();
                alert(817, -10007);
                return;
            }
        }
        const real4 c = cvfmu(fuel, u);
        if (c <= 0) {
            refuse(5086, {list_item(96, fuel), list_item(286, u)});
            return;
        }
        int n = 0;
        real4 q[64] = {};
        for (int K = 1; K <= 4; ++K) {
            const int y = W.AHIND(K, 1);
            if (y < Y0 || y > YE) continue;
            // The first and last year contribute only their months inside the window; a year in
            // between contributes all 12.
            const int m1 = y == Y0 ? M0 : 1, m2 = y == YE ? ME : 12;
            // The monthly value is converted to the meter's unit and divided by the days of the
            // month, to match the daily means in OBS. With a factor of 0.001, a January value of
            // 31000 becomes 1.0 per day.
            for (int m = m1; m <= m2 && n < 64; ++m) q[n++] = W.AHDATA(K, fuel, m) * c / real4(NDOM(y, m));
        }
        // Every metered month needs its calculated month; the statistics
        // need two months and a metered mean that is not 0.
        if (n < nw) {
            refuse(5087, {n, nw});
            return;
        }
        if (n < 2) {
            refuse(5088, {n});
            return;
        }
        real4 so = 0, sq = 0, sd = 0;
        for (int j = 1; j <= n; ++j) {
            so += W.OBS(j);
            sq += q[j - 1];
            sd += (q[j - 1] - W.OBS(j)) * (q[j - 1] - W.OBS(j));
        }
        if (so / real4(n) == 0.0f) {
            refuse(5089, {});
            return;
        }
        // Results are stored only after the last check, so a refused comparison leaves QOR and the
        // earlier statistics unchanged.
        for (int j = 1; j <= n; ++j) W.QOR(j) = q[j - 1];
        // The start month and the unit are kept for the plot, which is made by a separate call.
        k.y0 = Y0;
        k.m0 = M0;
        k.unit = u;
        W.RESINT(1) = Y0;
        W.RESINT(2) = M0;
        W.RESINT(3) = n;
        W.RESINT(4) = fuel;
        W.RESINT(5) = u;
        W.RESREL(1) = so / real4(n);
        W.RESREL(2) = sq / real4(n);
        // Difference of the calculated from the metered mean, in percent of the metered: 10
        // metered and 11 calculated give 10.
        W.RESREL(3) = (W.RESREL(2) - W.RESREL(1)) * 100.0f / W.RESREL(1);
        // Typical monthly deviation: the squared differences are added and divided by n - 1, and
        // the root is taken.
        W.RESREL(4) = std::sqrt(sd / real4(n - 1));
        real4 res[16];
        real4 obs[64];
        for (int j = 0; j < n; ++j) obs[j] = W.OBS(j + 1);
        // Regresses the calculated values on the metered ones. Perfect agreement would give
        // intercept 0, slope 1 and a squared correlation of 1.
        LSQFT(n, obs, q, res);
        W.RESREL(5) = res[13];
        W.RESREL(6) = res[12];
        W.RESREL(7) = res[10];
        W.RESREL(8) = res[11];
        k.compit_failed = 0;
        return;
    }
    const std::string fname = list_item(96, fuel), uname = list_item(286, k.unit);
    std::string axis = layout(5058, {fname, uname});
    // The plot texts are brought to fixed lengths, 70 for title and axis and 24 for the file;
    // resize pads a shorter text and cuts a longer one.
    axis.resize(70, ' ');
    std::string title = N.RASTTL(1).str();
    title.resize(70, ' ');
    std::string thefile = layout(5059, {N.RASNAM(1).trimmed()});
    thefile.resize(std::size_t(rt::len_trim(thefile)));
    // The two dots show that more calculations than the named one went into the curve.
    if (W.RUNOPT(7) > 1) thefile += "..";
    thefile.resize(24, ' ');
    real4 y1[64], y2[64];
    for (int j = 0; j < 64; ++j) {
        y1[j] = W.OBS(j + 1);
        y2[j] = W.QOR(j + 1);
    }
    int32 st = 0;
    PLTXZ(k.y0, k.m0, W.ANFLAG(15), W.ANFLAG(16), y1, y2, title, axis, thefile, st);
}

// ------------------------------------------------------------------ period temperatures

namespace {
constexpr int kMaxDays = 1464;
bool add_day(real4 t) {
    // Appends one day to the temperature period. CTEMP(k) is the sum through day k; once the limit
    // is reached it returns false and changes nothing.
    Kept& k = kept();
    if (k.days >= kMaxDays) return false;
    k.sum += t;
    ++k.days;
    MCP001.CTEMP(k.days) = real4(k.sum);
    return true;
}
}  // namespace

void GETTMP(const int32& /*unit*/, const int32& K, std::string_view file, int32& status, const int32& print) {
    // Reads one year's daily temperatures for slot K and adds them to the period. Each return that
    // leaves status untouched is a failure to op803, which passed in a number of at least 1; only
    // 0 means success.
    auto& W = MCP001;
    Kept& k = kept();
    std::string text;
    if (!rt::read_regular_file(rt::resolve_path(std::string(file)), 64 * 1024, text)) return;
    recon::LineSource src(text);
    std::string line;
    int32 fy = 0, fm = 0, ly = 0, lm = 0;
    std::string title;
    // The first line holds the first year and month, the last year and month and a title. If it
    // cannot be read, the file's name and the line itself are reported.
    if (!src.next(line) || rt::fread_from(line, "(4I5,A40)", {fy, fm, ly, lm, title}) != 0) {
        WINMSG("Read error in File=" + std::string(file.substr(0, std::size_t(rt::len_trim(file)))));
        recon::LineSource again(text);
        std::string first;
        if (again.next(first)) WINMSG("error Line=" + first.substr(0, std::size_t(rt::len_trim(first))));
        return;
    }
    if (print)
        WINMSG(rt::fwrite("(A,4I5,2X,A40)",
                          {" GetTmp Adding Date Range Year/Month ", int(fy), int(fm), int(ly), int(lm), title}));
    // Only the first year of the period empties the sum; later years carry on from it.
    if (status == 1) {
        k.days = 0;
        k.sum = 0;
    }
    W.AHIND(K, 7) = fm;
    W.AHIND(K, 8) = lm;
    // The file must lie within a single year, and that year must be the one of the calculation.
    if (!(fy == ly && fy == W.AHIND(K, 1))) return;
    // A last month before the first means a file without months. It passes as a success and adds
    // no days.
    if (lm < fm) {
        status = 0;
        return;
    }
    if (fm < 1 || lm > 12) return;
    for (int m = fm; m <= lm; ++m) {
        int32 y = 0, mo = 0, n = 0;
        if (!src.next(line) || rt::fread_from(line, "(3I5)", {y, mo, n}) != 0) {
            WINMSG(" GetTmp: a month heading cannot be read in " + std::string(file));
            return;
        }
        // Every month brings its own heading, which must name exactly the expected one. A missing
        // or repeated month would shift all later days against their dates.
        if (y != fy || mo != m) {
            const std::string msg = rt::fwrite("(A,4I10)", {" GetTmp SEQUENCE ERROR ", int(fy), m, int(y), int(mo)});
            WINMSG(msg);
            WINMB(msg);
            return;
        }
        if (n < 1 || n > 31) {
            WINMSG(" GetTmp: a month of " + std::to_string(n) + " days in " + std::string(file));
            return;
        }
        int got = 0;
        // The values stand 11 to a line in fields of 7 columns. A month of 30 days takes three
        // lines with 11, 11 and 8 values.
        while (got < n) {
            if (!src.next(line)) {
                WINMSG(" GetTmp: the daily values end early in " + std::string(file));
                return;
            }
            const int here = std::min(11, n - got);
            for (int v = 0; v < here; ++v) {
                real4 t = 0;
                // A line that ends early yields a shorter or an empty field; the size test keeps
                // substr from being called past the end.
                const std::string field = line.size() > std::size_t(7 * v) ? line.substr(std::size_t(7 * v), 7) : "";
                if (rt::fread_from(field, "(F7.2)", {t}) != 0 || !std::isfinite(t)) {
                    WINMSG(" GetTmp: a daily value cannot be read in " + std::string(file));
                    return;
                }
                if (!add_day(t)) {
                    refuse(5090, {kMaxDays});
                    return;
                }
            }
            got += here;
        }
    }
    status = 0;
}

void GENTMP(const int32& K, const int32& year, std::string_view name, int32& status, const int32& print) {
    auto& W = MCP001;
    Kept& k = kept();
    if (print) {
        WINMSG(layout(5066, {int(year), 1, int(year), 12}));
        WINMSG("  " + std::string(name.substr(0, std::size_t(rt::len_trim(name)))));
    }
    if (status == 1) {
        k.days = 0;
        k.sum = 0;
    }
    W.AHIND(K, 7) = 1;
    W.AHIND(K, 8) = 12;
    if (year != W.AHIND(K, 1)) return;
    for (int m = 1; m <= 12; ++m) {
        const int n = NDOM(year, m);
        // The days rise slowly across the month, about 0.05 below to 0.05 above its temperature.
        // For 30 days the step is 0.0033, so the mean stays within 0.002 of the monthly value.
        real4 v = PARM.TEMP(m) - 0.05f;
        for (int d = 1; d <= n; ++d) {
            if (!add_day(v)) {
                refuse(5090, {kMaxDays});
                return;
            }
            v += 0.1f / real4(n);
        }
    }
    status = 0;
}

// ------------------------------------------------------------------ meter files

bool read_meter_file(std::string_view text, std::string& error, std::vector<std::string>* notes) {
    // The text is read into local tables and copied to the stored meters only after all of it has
    // passed. On false, error holds the reason, and both the stored meters and the notes are as
    // before.
    std::vector<std::string> said;
    METER01_t meters{};
    METER02_t names;
    for (int k = 1; k <= 8; ++k) names.MNAMES(k).blank();
    int count = 0;
    int lineno = 0;
    // True once the current meter has a reading. From then on fuel, unit and kind may not change,
    // because readings already taken were judged by them.
    bool header_done = true;
    int32 last_day = 0;
    std::size_t at = 0;
    // The reasons are numbered texts in the language of the run; the
    // file's own keywords (meter, fuel, unit, kind) stay as written.
    const auto at_line = [&lineno](const std::string& why) { return layout(5091, {std::to_string(lineno), why}); };
    auto fail = [&](const std::string& why) {
        error = at_line(why);
        return false;
    };
    // Checks the meter read so far: all three settings and at least two readings, since one
    // reading gives no interval. It is called when the next meter begins and at the end of the
    // text; an empty result means no objection.
    auto complete = [&]() -> std::string {
        if (count == 0) return {};
        const auto& S = meters.MSPECS;
        const std::string meter = std::to_string(count);
        if (S(count, 2) < 1) return layout(5093, {meter, "fuel"});
        if (S(count, 3) < 1) return layout(5093, {meter, "unit"});
        if (S(count, 5) < 1) return layout(5093, {meter, "kind"});
        if (S(count, 1) < 2) return layout(5094, {meter});
        return {};
    };
    // The comparison allows at == size, so a last line without a line break and an empty text both
    // pass through the loop once.
    while (at <= text.size()) {
        std::size_t e = text.find('\n', at);
        if (e == std::string_view::npos) e = text.size();
        std::string line(text.substr(at, e - at));
        at = e + 1;
        ++lineno;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (char c : line)
            if (c == '\0') return fail(layout(5092, {}));
        const std::size_t b = line.find_first_not_of(" \t");
        if (b == std::string::npos || line[b] == '#') {
            if (e == text.size()) break;
            continue;
        }
        line = line.substr(b);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
        const std::size_t sp = line.find_first_of(" \t");
        const std::string key = line.substr(0, sp);
        // The line has lost its trailing blanks by now, so a separator is sure to be followed by
        // further text and the inner search finds it.
        std::string rest = sp == std::string::npos ? "" : line.substr(line.find_first_not_of(" \t", sp));
        // Accepts rest only when all of it is one whole number within lo to hi. The range is
        // tested on the long value, before it is narrowed to int32.
        auto whole = [&](long lo, long hi, int32& out) {
            char* end = nullptr;
            errno = 0;
            const long v = std::strtol(rest.c_str(), &end, 10);
            if (rest.empty() || *end != '\0' || errno != 0 || v < lo || v > hi) return false;
            out = int32(v);
            return true;
        };
        if (key == "meter") {
            // The meter before this one must be complete, as nothing can be added to it
            // afterwards.
            if (const std::string why = complete(); !why.empty()) return fail(why);
            // The stored meters: 5 of them, names of 30 characters.
            constexpr int kMeters = 5;
            constexpr std::size_t kNameLength = 30;
            if (count == kMeters) return fail(layout(5095, {std::to_string(kMeters), std::to_string(kMeters)}));
            if (rest.empty()) return fail(layout(5096, {}));
            if (rest.size() > kNameLength) return fail(layout(5097, {std::to_string(kNameLength)}));
            ++count;
            names.MNAMES(count) = rest;
            header_done = false;
            last_day = 0;
            continue;
        }
        if (count == 0) return fail(layout(5098, {key}));
        auto& S = meters.MSPECS;
        // The three settings may come in any order, and a repeated one replaces the earlier value,
        // as long as no reading has been given.
        if (key == "fuel" || key == "unit" || key == "kind") {
            if (header_done) return fail(layout(5099, {key}));
            int32 v = 0;
            if (key == "fuel") {
                if (!whole(1, 5, v)) return fail(layout(5100, {"1", "5"}));
                S(count, 2) = v;
            } else if (key == "unit") {
                if (!whole(1, 11, v)) return fail(layout(5101, {"1", "11"}));
                S(count, 3) = v;
            } else {
                if (!whole(1, 3, v)) return fail(layout(5102, {}));
                S(count, 5) = v;
            }
            continue;
        }
        // A reading: YYYY-MM-DD VALUE.
        int32 y = 0, m = 0, d = 0;
        // Catches a character after the day: sscanf must fill exactly three items, so a fourth one
        // is an error. Length and dashes are tested as well, because %2d would also take a single
        // digit, as in "1998-1-05".
        char tail = 0;
        if (key.size() != 10 || std::sscanf(key.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 ||
            key[4] != '-' || key[7] != '-')
            return fail(layout(5103, {key}));
        // The order matters: NDOM is asked only once the month is known to be 1 to 12. 29 February
        // passes only in a year where NDOM gives 29 days.
        if (y < 1902 || y > 2999 || m < 1 || m > 12 || d < 1 || d > NDOM(y, m)) return fail(layout(5104, {key}));
        if (rest.empty()) return fail(layout(5105, {}));
        char* end = nullptr;
        const double v = std::strtod(rest.c_str(), &end);
        // The whole text must be one number. strtod also reads "inf" and "nan", which the
        // finiteness test turns away.
        if (*end != '\0' || !std::isfinite(v) || std::fabs(v) > 1e9) return fail(layout(5106, {}));
        // No meter shows less than nothing (a cumulative index below 0
        // would be taken for a roll-over).
        if (v < 0) return fail(layout(5107, {rest}));
        // The settings must come before the first reading, because the roll-over test below
        // depends on the kind.
        if (S(count, 2) < 1 || S(count, 3) < 1 || S(count, 5) < 1)
            return fail(layout(5108, {S(count, 2) < 1 ? "fuel" : S(count, 3) < 1 ? "unit" : "kind"}));
        header_done = true;
        const int32 day = jday(y, m, d);
        // Dates may repeat but not go back. A repeated day is how a cumulative meter states a new
        // starting index, which reading_periods then follows.
        if (day < last_day) return fail(layout(5109, {}));
        last_day = day;
        // Tested before the count is raised, so the tables are not written past their end.
        if (S(count, 1) == kMaxMeterReadings)
            return fail(layout(5110, {std::to_string(kMaxMeterReadings), std::to_string(kMaxMeterReadings)}));
        // A cumulative meter's index below the one before: the analysis
        // takes the meter as having rolled over past the next power of ten.
        if (S(count, 5) == 1 && S(count, 1) >= 1 && real4(v) < meters.MDATA(count, S(count, 1)) &&
            day != meters.MDATE(count, S(count, 1))) {
            // This only adds a note and does not refuse the file. It uses the same rule as
            // reading_periods and leaves out a repeated day, where a lower index is a new start.
            const real4 prev = meters.MDATA(count, S(count, 1));
            auto number = [](double x) {
                char b[32];
                std::snprintf(b, sizeof b, "%.9g", x);
                return std::string(b);
            };
            // The one before is above 0 (no reading is below 0): the index
            // rolls over past the highest of its digits.
            const int p = int(std::log10(prev) - 0.00001f);
            // Names the highest index assumed for the meter. For 9950 followed by 120, p is 3 and
            // the note gives 9999.
            said.push_back(at_line(layout(5111, {rest, number(prev), number(std::pow(10.0, p + 1) - 1)})));
        }
        const int n = ++S(count, 1);
        meters.MDATE(count, n) = day;
        meters.MDATA(count, n) = real4(v);
        if (e == text.size()) break;
    }
    if (const std::string why = complete(); !why.empty()) return fail(why);
    if (count == 0) {
        error = layout(5112, {});
        return false;
    }
    // The only place where the stored meters change. Both tables are replaced together, so names
    // and readings belong to the same file.
    METER01 = meters;
    METER02 = names;
    if (notes) *notes = std::move(said);
    return true;
}

// ------------------------------------------------------------------ reset

const MetersLeftOut& meters_left_out() { return kept().left_out; }

// Returns the module to its state at program start. After it 805, 806 and 807 need new runs of the
// earlier steps where they rely on kept values, and the next METRPT begins a new listing.
void reset_reconcile() {
    kept() = Kept{};
    recon::reset_dates();
    recon::reset_listings();
    recon::reset_plots();
}

}  // namespace qor
