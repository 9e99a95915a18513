// The reconciliation report RECREP, written on the open report unit.
#include "rt/std_common.h"

#include <cmath>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/reconcile.h"
#include "qor/report.h"
#include "qor/services.h"
#include "reconcile_internal.h"
#include "rt/units.h"

namespace qor {

namespace {

// The month of a "month/year" label, right-aligned in the month column
// ("  mai", "févr."): the format engine left-aligns a text of accented
// letters, so the blanks are put in here.
std::string month_right(int m) {
    // The trailing blanks of the field are moved to its front, so its length in bytes stays the
    // same: "mai  " becomes "  mai". A field with no trailing blank comes back unchanged.
    const std::string f = month_field(m);
    const std::size_t end = f.find_last_not_of(' ') + 1;
    return std::string(f.size() - end, ' ') + f.substr(0, end);
}

using recon::list_item;

// The layout is fetched into the shared request string just before it is used, so each write needs
// its own GETSTR. Put does no line counting: callers add to LINCNT themselves, and a layout that
// changes its number of lines needs the matching count changed.
void put(int32 n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    rt::unit_write(DEVICE.LO, reqstr(), items);
}

// Counts `by` written lines and gives NEWPG the chance to turn the page. Callers test LINCNT < 1
// afterwards to learn that a new page began and that their heading is due again.
void advance(int by = 1) {
    DEVICE.LINCNT += by;
    DEVICE.LINBLK = 0;
    NEWPG();
}
// A section starts on the current page only when at least 18 lines are left. With LINMAX 60 a
// count of 42 stays and 43 turns the page; 999 is a count beyond the page, above even the 888 that
// RECOPT sets for list unit 3.
void room_for_section() {
    if (DEVICE.LINMAX - 18 < DEVICE.LINCNT) {
        DEVICE.LINCNT = 999;
        DEVICE.LINBLK = 0;
        NEWPG();
    }
}

}  // namespace

// Writes up to four sections, switched by RUNOPT(9) to RUNOPT(12), from results that RECOPT option
// 3 has left in the shared blocks. It opens and closes nothing: RECOPT option 4 opens the report
// unit before the call and closes it after.
void RECREP() {
    auto& W = MCP001;
    auto& N = MCP002;
    auto& D = DEVICE;
    const std::string marker = D.LISTUN == 3 ? "p" : " ";

    // The count is set here, not added to, so the report begins its own page count: five fixed
    // lines and one for each year, 8 for three years.
    D.LINCNT = W.RUNOPT(7) + 5;
    put(5024, {marker});
    for (int i = 1; i <= W.RUNOPT(7) && i <= 4; ++i) {
        std::string station = N.WCITY(i, 1).trimmed();
        // RUNTYP is positive only for a year from the station list, where it is the index into
        // that list. A year read from a file holds -13 and keeps its WCITY name.
        if (W.RUNTYP(i) > 0 && W.RUNTYP(i) <= 256 && D.IODFLT(6) != 0) station = DIRWTHC.FNAMCTY(W.RUNTYP(i)).trimmed();
        put(5025, {i, N.RASNAM(i).view(), N.RASTTL(i).view(), station});
    }

    if (W.RUNOPT(9) == 1) {
        const int f = W.RESINT(4);
        put(5018, {list_item(96, f)});
        // The meters of other fuels, which the comparison leaves out.
        if (const MetersLeftOut& o = meters_left_out(); !o.meters.empty()) {
            put(5116, {o.fuel, o.meters});
            D.LINCNT += 1;
        }
        // Only the daily column uses the factor; the monthly value is printed as stored. For fuel
        // 1 a month of 360 over 30 days gives 360 * 0.2777778 / 30.001, about 3.33 a day.
        real4 factor = 1;
        if (f == 1) {
            factor = 0.2777778f;
            put(5019, {});
        } else {
            put(5020, {});
        }
        D.LINCNT += 5;
        std::vector<std::string> label;
        std::vector<real4> value, daily;
        for (int i = 1; i <= 4; ++i) {
            const int y = W.AHIND(i, 1);
            // Slots whose year lies outside ANFLAG(9) to ANFLAG(11) are passed over. The last year
            // stops at month ANFLAG(12), while the first year is listed from January.
            if (y < W.ANFLAG(9) || y > W.ANFLAG(11)) continue;
            for (int m = 1; m <= 12 && value.size() < 64; ++m) {
                if (y == W.ANFLAG(11) && m > W.ANFLAG(12)) continue;
                // Row 6 of AHDATA holds the monthly temperatures, so a fuel outside 1 to 5 falls
                // back to row 1 and cannot list them as consumption.
                const int fc = f >= 1 && f <= 5 ? f : 1;
                value.push_back(W.AHDATA(i, fc, m));
                daily.push_back(value.back() * factor / (real4(NDOM(y, m)) + 0.001f));
                // "  Jan/14"; French "févr./14", whose table gives the label
                // its two leading blanks.
                label.push_back(month_width() > 3 ? rt::fwrite("(A5,'/',I2)", {month_right(m), y % 100})
                                                  : rt::fwrite("(2X,A3,'/',I2)", {REPTCHC.MONTH(m).view(), y % 100}));
            }
        }
        const int n = int(value.size());
        if (n > 0) {
            // The months run down two columns, the left one taking the odd month. Seven months
            // give half = 4 and the rows 1/5, 2/6, 3/7 and 4 alone; six give half = 3 and the rows
            // 1/4, 2/5, 3/6.
            const int half = (n - 1) / 2 + 1;
            for (int k = 1; k <= half; ++k) {
                const int j = half + k;
                if ((n % 2 == 1 && k == half) || j > n)
                    put(5022, {k, label[k - 1], value[k - 1], daily[k - 1]});
                else
                    put(5022, {k, label[k - 1], value[k - 1], daily[k - 1], j, label[j - 1], value[j - 1],
                               daily[j - 1]});
            }
            D.LINCNT += half;
        }
    }

    if (W.RUNOPT(10) == 1) {
        room_for_section();
        put(5026, {marker});
        D.LINCNT += 3;
        for (int m = 1; m <= 5; ++m) {
            if (W.RAWINT(m, 1) <= 0) continue;
            bool heading = true;
            const std::string fuel = list_item(96, W.RAWINT(m, 3)), unit = list_item(286, W.RAWINT(m, 4));
            // The heading waits for the first line that is really written, then is repeated on
            // each new page. Its 7 lines are counted here, which also lifts LINCNT above zero
            // after a page turn.
            auto write_heading = [&]() {
                put(3000, {m, N.RAWNAM(m).view()});
                put(3001, {fuel, unit});
                put(3005, {unit, unit});
                D.LINCNT += 7;
                heading = false;
            };
            // The reading-period rules, report form: no roll-over line,
            // nothing logged.
            const int kind = W.RAWINT(m, 5);
            // L is the level the next use is measured from, C the total so far, P the date of the
            // last reading, and B the amount that kind 2 holds back until its period ends.
            real4 L = 0, B = 0, C = 0;
            int32 P = 0;
            int used = 0;
            int32 first = 0, lastday = 0;
            for (int i = 1; i <= W.RAWINT(m, 1) && i <= 64; ++i) {
                real4 R = W.RAWRDG(m, i);
                int32 J = W.RAWDTE(m, i), y, mo, d;
                JGDATE(2, J, y, mo, d);
                std::string line;
                auto lay = [&](int32 t, std::vector<rt::OutItem> items) {
                    GETSTR(t);
                    std::vector<std::string> recs;
                    rt::format_write(reqstr(), items, recs);
                    line = recs.empty() ? std::string() : recs.front();
                    // Only the first record of a layout is kept, cut to 80 characters, because the
                    // caller counts exactly one line for each reading.
                    line.resize(std::min<std::size_t>(line.size(), 80));
                };
                if (i == 1) {
                    L = B = R;
                    P = J;
                    C = 0;
                    used = 1;
                    first = lastday = J;
                    lay(3006, {i, int(y), int(mo), int(d), 0, R, 0.0f});
                } else if (kind == 1 && J == P) {
                    L = R;
                    lay(3007, {i, int(y), int(mo), int(d), R});
                } else {
                    // A reading below the last one means the counter passed its top. From 9990 to
                    // 15, log10 gives four digits, L becomes 9990 - 10000 = -10 and the use is 25.
                    if (kind == 1 && R < L) L = L - std::pow(10.0f, real4(int(std::log10(L) - 0.00001f) + 1));
                    // Kind 2 books each amount to the period that starts at its date. Readings
                    // 100, 120, 90 give 100 on the second line and 120 on the third, with totals
                    // 100 and 220; the 90 waits for a further date.
                    if (kind == 2) {
                        const real4 T = R;
                        R = C + B;
                        B = T;
                        L = C;
                    } else if (kind != 1) {
                        // For the remaining kinds the reading is itself the use of the period
                        // ending at its date, so nothing is subtracted from it.
                        L = 0;
                    }
                    // A date that does not advance leaves the line empty and unprinted, yet the
                    // total, level and date below are still updated.
                    if (J > P)
                        lay(3006, {i, int(y), int(mo), int(d), int(J - P), R, real4(R - L + C),
                                   real4((R - L) / (real4(J - P) + 1e-9f))});
                    C = R - L + C;
                    L = R;
                    P = J;
                    ++used;
                    lastday = J;
                }
                if (line.empty()) continue;
                if (heading) write_heading();
                rt::unit_write_line(D.LO, line.substr(0, std::size_t(rt::len_trim(line))));
                advance();
                if (D.LINCNT < 1) write_heading();
            }
            const int span = lastday - first;
            put(3009, {span, real4(C / (real4(span) + 0.001f))});
            advance(2);
            if (D.LINCNT < 1) write_heading();
        }
    }

    if (W.RUNOPT(11) == 1) {
        room_for_section();
        put(5027, {marker});
        D.LINCNT += 3;
        for (int m = 1; m <= 5; ++m) {
            if (W.FITOK(m) == 0) continue;
            int npts = 1;
            // The number of points is the last slot with a date above 1, searched from the end.
            // Slot 1 is counted whatever it holds, so npts is at least 1.
            for (int k = 64; k >= 2; --k)
                if (W.FITDTE(m, k) > 1) {
                    npts = k;
                    break;
                }
            const real4 A = W.FITDAT(m, 1), B = W.FITDAT(m, 2);
            const std::string fuel = list_item(96, W.RAWINT(m, 3)), unit = list_item(286, W.RAWINT(m, 4));
            bool heading = true;
            auto write_heading = [&]() {
                put(3000, {m, N.RAWNAM(m).view()});
                put(3001, {fuel, unit});
                // "a - b x" for a falling line, never "a + -b x".
                put(5002, {unit, A, B < 0 ? " - " : " + ", std::fabs(B)});
                put(5004, {W.FITDAT(m, 4), W.FITDAT(m, 5), unit});
                int32 y1, m1, d1, y2, m2, d2;
                int32 a = W.ANDATE(m + 3), b = W.FITDTE(m, npts);
                JGDATE(2, a, y1, m1, d1);
                JGDATE(2, b, y2, m2, d2);
                put(5005, {npts, int(y1), int(m1), int(d1), int(y2), int(m2), int(d2)});
                put(5006, {});
                D.LINCNT += 13;
                heading = false;
            };
            for (int k = 1; k <= npts; ++k) {
                if (heading) write_heading();
                int32 J = W.FITDTE(m, k), y, mo, d;
                JGDATE(2, J, y, mo, d);
                const real4 O = W.FITDTA(m, k), T = W.FITTMP(m, k);
                const real4 pred = B * T + A;
                // The error is measured minus predicted, as a share of the measured value: 200
                // against 210 gives about -5. The comparison section below uses the opposite sign.
                const real4 err = (O - pred) * 100.0f / std::fabs(O + 0.001f);
                put(5007, {k, int(y), int(mo), int(d), T, O, pred, err});
                advance();
                if (D.LINCNT < 1) write_heading();
            }
        }
    }

    if (W.RUNOPT(12) == 1) {
        room_for_section();
        int g = 0;
        for (int m = 1; m <= 5; ++m)
            if (W.GOODIN(m) > 0) ++g;
        D.LINCNT += g + 6;
        const std::string fuel = list_item(96, W.RESINT(4)), unit = list_item(286, W.RESINT(5));
        put(5012, {marker, fuel, unit});
        for (int m = 1; m <= 5; ++m)
            if (W.GOODIN(m) > 0) rt::unit_write(D.LO, "(I3,2X,A)", {m, N.RAWNAM(m).view()});
        // The month is stepped before each row is written, so it starts one early. A start in
        // month 12 begins at 11, shows 12, then turns to month 1 of the next year.
        int year = W.RESINT(1), month = W.RESINT(2) - 1;
        real4 sum = 0;
        bool heading = true;
        for (int k = 1; k <= W.RESINT(3) && k <= 64; ++k) {
            if (heading) {
                D.LINCNT += 5;
                put(5013, {unit});
                heading = false;
            }
            // Every difference of the section is calculated - metered, and
            // its share is of the metered use: the signs agree.
            const real4 O = W.OBS(k), Q = W.QOR(k);
            real4 d = Q - O;
            // The sum takes the difference in units, so it must come before d is turned into a
            // percentage. With 200 metered and 190 calculated the sum grows by 10 and the row
            // shows -5.
            sum += std::fabs(d);
            if (++month > 12) {
                month = 1;
                ++year;
            }
            // With a metered value near zero no share can be formed, and the plain difference is
            // printed instead.
            if (std::fabs(O) > 0.0001f) d = d * 100.0f / O;
            put(5009, {k, month_width() > 3 ? month_right(month) : REPTCHC.MONTH(month).str(), year % 100, O, Q, d});
            advance();
            // The heading is only marked as due, so a page turn after the last month leaves no
            // heading without rows.
            if (D.LINCNT < 1) heading = true;
        }
        // The 12 lines of the summary are counted before they are written, so that NEWPG can turn
        // the page ahead of the block and not inside it.
        D.LINCNT += 12;
        D.LINBLK = 0;
        NEWPG();
        const real4 r1 = W.RESREL(1);
        real4 pct = r1;
        if (std::fabs(r1) > 0.001f) pct = W.RESREL(4) * 100.0f / r1;
        // At least 1, so that the mean below is defined when there are no months.
        const int n = W.RESINT(3) > 0 ? W.RESINT(3) : 1;
        const real4 mean = sum / real4(n);
        const real4 meanpct = std::fabs(r1) > 0.001f ? mean * 100.0f / r1 : 0.0f;
        put(5010, {marker, r1, W.RESREL(2), real4(W.RESREL(2) - r1), W.RESREL(3), mean, meanpct, W.RESREL(4), pct});
        const real4 slope = W.RESREL(6);
        put(5011, {marker, W.RESREL(5), slope < 0 ? " - " : " + ", std::fabs(slope), W.RESREL(7), W.RESREL(8), unit});
    }
}

}  // namespace qor
