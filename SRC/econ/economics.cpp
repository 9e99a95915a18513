// Life-cycle economics of up to two houses: the handler (ECOHND) with the
// economics file (".eda"), the input checks and calculation (ECOCHK,
// ECOCAL) and the report (ECORPT).
#include "rt/std_common.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/econ.h"
#include "qor/report.h"
#include "qor/services.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
namespace {

constexpr rt::int32 kVersion = 8001;
constexpr float kDefaultConds[5] = {10.0f, 4.0f, 8.75f, 6.25f, 1.1f};
constexpr rt::int32 kDefaultYears[2] = {20, 5};
constexpr int kMaxYears = 50;

// The fields of the file from NUMBRH to ECOREP, in file order.
template <class Fn>
void head_fields(ECODAT_t& E, ECODATC_t& C, Fn&& f) {
    f(&E.NUMBRH, 4);
    f(C.HSENM(1).c, 30);
    f(C.HSENM(2).c, 30);
    f(&E.CONDS(1), 20);
    f(&E.HSEPRM(1, 1), 40);
    f(&E.PRNCPL(1), 8);
    f(&E.PRNINT(1), 8);
    f(&E.CAPFLG(1, 1), 16);
    f(&E.HSEFLG(1), 8);
    f(&E.CAPINV(1, 1, 1), 32);
    f(&E.MAXINP(1), 16);
    f(&E.PRNCA(1), 8);
    f(&E.ECOYRS(1), 8);
    f(&E.CAPYRS(1, 1), 16);
    f(&E.ECOGOT(1), 32);
    f(&E.ECORES(1), 32);
    f(&E.ECOREP(1), 32);
}
template <class Fn>
void result_fields(ECODAT_t& E, Fn&& f) {
    f(&E.IPBYR, 4);
    f(&E.SPAY, 4);
    f(&E.DSPAY, 4);
    f(&E.ANVRET, 4);
    f(&E.PVE, 4);
}
template <class Fn>
void year_fields(ECODAT_t& E, int y, Fn&& f) {
    f(&E.PIC(1, y), 8);
    f(&E.MONTXI(1, y), 8);
    f(&E.ECOSTE(1, y), 8);
    f(&E.MONMNT(1, y), 8);
    f(&E.PITEM(1, y), 8);
}

// One limit for a period of years, whatever holds it (the analysis period,
// the year of a capital investment): what is read, written and calculated
// all lie in 0..50, so a file read and saved again is the same file.
rt::int32 limited_years(rt::int32 y) { return y < 0 ? 0 : (y > kMaxYears ? kMaxYears : y); }
void limit_years(ECODAT_t& E) {
    for (int k = 1; k <= 2; ++k) E.ECOYRS(k) = limited_years(E.ECOYRS(k));
    for (int ih = 1; ih <= 2; ++ih)
        for (int j = 1; j <= 2; ++j) E.CAPYRS(ih, j) = limited_years(E.CAPYRS(ih, j));
}

int years_of(const ECODAT_t& E) { return limited_years(E.ECOYRS(1)); }

// The refusal of a file whose inputs hold a value no program writes (a
// negative period or year, single-saving years that are no 16-bit whole
// number), naming the file `file` and the value; "" when there is none.
std::string damaged_value(const ECODAT_t& E, const std::string& file) {
    for (int k = 1; k <= 2; ++k)
        if (E.ECOYRS(k) < 0) return econ::numbered(1225, {file, std::to_string(E.ECOYRS(k))});
    for (int ih = 1; ih <= 2; ++ih)
        for (int j = 1; j <= 2; ++j)
            if (E.CAPYRS(ih, j) < 0)
                return econ::numbered(10210, {file, std::to_string(ih), std::to_string(j),
                                              std::to_string(E.CAPYRS(ih, j))});
    // The years of the two single-saving analyses are whole numbers the
    // main program keeps in 16 bits.
    for (int k : {2, 4}) {
        const float v = E.MAXINP(k);
        if (!(v >= 0.0f && v <= 32767.0f) || v != std::trunc(v)) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", double(v));
            return econ::numbered(10211, {file, buf});
        }
    }
    return {};
}

// Reads the file into copies of the blocks; the blocks change only when
// the whole file was read and holds no damaged value (`damaged` then set,
// the reason told).
bool read_file(const std::string& stored, rt::int32& years_in_file, bool& damaged) {
    ECODAT_t E = ECODAT;
    ECODATC_t C = ECODATC;
    int unit = DEVICE.HFUNIT > 0 ? DEVICE.HFUNIT : 3;
    if (rt::unit_is_open(unit)) unit = rt::unit_free(60);
    rt::OpenSpec how;
    how.file = rt::resolve_path(stored);
    how.access = rt::Access::Stream;
    how.form = rt::Form::Unformatted;
    how.status = rt::OpenStatus::Old;
    how.action = rt::Action::Read;
    how.cached = true;  // read once while unchanged
    if (rt::unit_open(unit, how) != 0) return false;
    rt::int32 version = 0;
    int err = rt::unit_read_bin(unit, {rt::Bytes(version)});
    bool framed = false;
    if (err != 0 || version != kVersion) {
        // An earlier version: the same fields in up to three records.
        rt::unit_close(unit);
        how.access = rt::Access::Sequential;
        if (rt::unit_open(unit, how) != 0) return false;
        framed = true;
        err = 0;
    }
    std::vector<rt::Bytes> items;
    auto collect = [&](void* p, std::size_t n) { items.emplace_back(p, n); };
    auto read_items = [&]() {
        if (err == 0) err = rt::unit_read_bin(unit, std::span<const rt::Bytes>(items.data(), items.size()));
        items.clear();
    };
    head_fields(E, C, collect);
    read_items();
    years_in_file = E.ECOYRS(1);
    if (err == 0 && E.ECORES(1) != 0) {
        result_fields(E, collect);
        read_items();
        const int years = years_of(E);
        if (framed) {
            for (int y = 1; y <= years; ++y) year_fields(E, y, collect);
            read_items();
        } else {
            for (int y = 1; y <= years && err == 0; ++y) {
                year_fields(E, y, collect);
                read_items();
            }
        }
    }
    rt::unit_close(unit);
    if (err != 0) return false;
    // Values no program writes (a negative period or year, a number of
    // years of the single-saving analyses that is no 16-bit whole number)
    // are damage: the file is refused, naming the value.
    if (const std::string why = damaged_value(E, rt::resolve_path(stored)); !why.empty()) {
        WINMB(why);
        damaged = true;
        return false;
    }
    // Every read, with or without results: a period beyond the tables must
    // not reach the calculation.
    limit_years(E);
    ECODAT = E;
    ECODATC = C;
    return true;
}

void derive_houses() {
    auto& E = ECODAT;
    E.NUMBRH = E.HSEFLG(1) == 0 ? 0 : (E.HSEFLG(2) != 0 ? 2 : 1);
}

void reset_economics() {
    auto& E = ECODAT;
    E.NUMBRH = 0;
    E.IPBYR = 0;
    E.SPAY = E.DSPAY = E.ANVRET = E.PVE = 0;
    for (int i = 1; i <= 8; ++i) {
        E.ECOGOT(i) = E.ECORES(i) = E.ECOREP(i) = 0;
        if (i <= 4) E.MAXINP(i) = 0;
    }
    for (int k = 1; k <= 5; ++k) E.CONDS(k) = kDefaultConds[k - 1];
    for (int ih = 1; ih <= 2; ++ih) {
        E.ECOYRS(ih) = kDefaultYears[ih - 1];
        ECOZOT(ih);
    }
    DEVICE.RUNST1 = DEVICE.RUNST2 = DEVICE.UNTITLED = 0;
}

rt::int32 alert_with(rt::int32 number, const std::string& message) {
    REPTCHC.ASTRING = message;
    econ::to_reqstr(REPTCHC.ASTRING.trimmed());
    rt::int32 answer = 0;
    ALERT(number, -10007, answer);
    return answer;
}

// A whole number of years from a real input, kept within what a table can
// hold (a damaged value must not drive a loop of billions).
int whole_years(float v) {
    if (!(v > -1.0f)) return 0;
    if (v > 1000.0f) return 1000;
    return int(std::trunc(v));
}

bool run_analysis();

}  // namespace

std::string economics_file_bytes() {
    ECODAT_t E = ECODAT;
    ECODATC_t C = ECODATC;
    limit_years(E);
    std::string out;
    auto put = [&](const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); };
    put(&kVersion, 4);
    head_fields(E, C, put);
    if (E.ECORES(1) != 0) {
        result_fields(E, put);
        for (int y = 1; y <= years_of(E); ++y) year_fields(E, y, put);
    }
    return out;
}

void ECOZOT(const rt::int32& ih_in) {
    const int ih = ih_in;
    if (ih < 1 || ih > 2) return;
    auto& E = ECODAT;
    E.HSEFLG(ih) = 0;
    ECODATC.HSENM(ih).blank();
    E.PRNCPL(ih) = E.PRNINT(ih) = 0;
    for (int j = 1; j <= 2; ++j) {
        E.CAPFLG(ih, j) = 0;
        E.CAPYRS(ih, j) = 0;
        E.CAPINV(ih, j, 1) = E.CAPINV(ih, j, 2) = 0;
    }
    for (int k = 1; k <= 5; ++k) E.HSEPRM(ih, k) = 0;
    for (int y = 1; y <= kMaxYears; ++y) E.PIC(ih, y) = E.MONTXI(ih, y) = E.ECOSTE(ih, y) = E.MONMNT(ih, y) = E.PITEM(ih, y) = 0;
}

void ECOHND(const rt::int32& op, rt::int32& status) {
    DEVICE.IFDESC = 3;
    if (op == 6) reset_economics();
    derive_houses();
    const std::string name = FILNAM.HFILE1.trimmed();
    switch (op) {
        case 2: {
            rt::int32 years = 0;
            bool damaged = false;
            const bool ok = read_file(name, years, damaged);
            if (!ok && !damaged) {
                rt::int32 answer = 0;
                ALERT(112, 10007, answer);
            } else if (years > kMaxYears) {
                WINMB(econ::numbered(1207, {rt::resolve_path(name), int(years), kMaxYears}));
            }
            status = ok ? 1 : 0;
            break;
        }
        case 3: {
            const bool ok = rt::write_file_atomic(rt::resolve_path(name), economics_file_bytes());
            if (!ok) FILE_PROBLEM(name, 6421);
            status = ok ? 1 : 0;
            break;
        }
        case 4:
            status = run_analysis() ? 1 : 0;
            break;
        case 5: {
            auto& E = ECODAT;
            E.ECOREP(1) = 1;
            E.ECOREP(2) = E.ECOGOT(1);
            E.ECOREP(3) = E.ECORES(1);
            E.ECOREP(4) = E.ECORES(2);
            E.ECOREP(5) = E.ECORES(3);
            if (econ::diag())
                WINMSG(rt::fwrite("(A,5I4)", {" EcoReport Flags 1..5", int(E.ECOREP(1)), int(E.ECOREP(2)),
                                                int(E.ECOREP(3)), int(E.ECOREP(4)), int(E.ECOREP(5))}));
            ECORPT();
            break;
        }
        default:
            break;
    }
    DEVICE.IFDESC = 1;
}

// ------------------------------------------------------------------ ECOCHK
void ECOCHK(const rt::int32& ichk, rt::int32& iok, rt::int32& iresp) {
    auto& E = ECODAT;
    iok = 1;
    auto failed = [&](rt::int32 alert, std::initializer_list<rt::OutItem> values) {
        iresp = alert_with(alert, econ::numbered(1205, values));
        iok = 0;
    };
    if (ichk == 1) {
        const int n = E.NUMBRH < 0 ? 0 : (E.NUMBRH > 2 ? 2 : E.NUMBRH);
        for (int ih = 1; ih <= n; ++ih)
            if (E.HSEPRM(ih, 2) >= E.HSEPRM(ih, 1)) {
                failed(168, {ih});
                return;
            }
    } else if (ichk == 2) {
        for (int ih = 1; ih <= 2; ++ih)
            for (int j = 1; j <= 2; ++j)
                if (E.CAPYRS(ih, j) > E.ECOYRS(1)) {
                    failed(169, {ih, int(E.ECOYRS(1)), j});
                    return;
                }
    }
}

// ------------------------------------------------------------------ ECOCAL
namespace {

bool finite_results(const ECODAT_t& E) {
    auto ok = [](double v) { return std::isfinite(v); };
    if (!ok(E.SPAY) || !ok(E.DSPAY) || !ok(E.ANVRET) || !ok(E.PVE) || !ok(E.PRNCA(1)) || !ok(E.PRNCA(2)))
        return false;
    for (int ih = 1; ih <= 2; ++ih) {
        if (!ok(E.PRNCPL(ih)) || !ok(E.PRNINT(ih))) return false;
        for (int y = 1; y <= kMaxYears; ++y)
            if (!ok(E.PIC(ih, y)) || !ok(E.MONTXI(ih, y)) || !ok(E.ECOSTE(ih, y)) || !ok(E.MONMNT(ih, y)) ||
                !ok(E.PITEM(ih, y)))
                return false;
    }
    return true;
}

bool calculate();

// The analysis; false when it gives no result for these inputs (the reason
// told), and then no result is kept to be reported as if it were one.
bool run_analysis() {
    auto& E = ECODAT;
    // Results of an earlier calculation (or of the file) are no results
    // of these inputs: a one-house analysis has no comparison.
    for (int k = 1; k <= 3; ++k) E.ECORES(k) = 0;
    E.IPBYR = 0;
    E.SPAY = E.DSPAY = E.ANVRET = E.PVE = 0;
    bool ok = calculate();
    if (ok && !finite_results(E)) {
        WINMB(econ::numbered(10205, {E.CONDS(1), E.CONDS(2), E.CONDS(3), E.CONDS(4), E.CONDS(5)}));
        ok = false;
    }
    if (!ok)
        for (int k = 1; k <= 3; ++k) E.ECORES(k) = 0;
    return ok;
}

}  // namespace

void ECOCAL() { run_analysis(); }

namespace {
bool calculate() {
    auto& E = ECODAT;
    rt::int32 ok1 = 1, ok2 = 1, resp = 0;
    limit_years(E);
    // No house in the analysis (the first left out: a second alone counts
    // as none), a period the tables do not hold, or an investment made
    // before the first year: no analysis, the reason told.
    if (E.NUMBRH < 1) {
        WINMB(econ::numbered(E.HSEFLG(2) != 0 ? 10208 : 1226, {}));
        return false;
    }
    if (E.ECOYRS(1) < 1) {
        WINMB(econ::numbered(10206, {std::to_string(E.ECOYRS(1)), std::to_string(kMaxYears)}));
        return false;
    }
    for (int ih = 1; ih <= E.NUMBRH; ++ih)
        for (int j = 1; j <= 2; ++j)
            if (E.CAPINV(ih, j, 1) > 0 && E.CAPYRS(ih, j) < 1) {
                WINMB(econ::numbered(10207, {std::to_string(ih), std::to_string(j), std::to_string(E.CAPYRS(ih, j)),
                                              std::to_string(E.ECOYRS(1))}));
                return false;
            }
    ECOCHK(1, ok1, resp);
    ECOCHK(2, ok2, resp);
    if (ok1 == 0 || ok2 == 0) return false;
    const double escal = E.CONDS(1) / 100.0;
    const double infl = E.CONDS(2) / 100.0;
    const double amort = E.CONDS(3) / 100.0;
    int nyrs = E.ECOYRS(1) < 1 ? 1 : E.ECOYRS(1);
    double nmonth = 12.0 * nyrs;
    if (econ::diag()) {
        const std::string line = rt::fwrite("(A,2I5,3F10.5)", {" EcoCalc1", nyrs, int(E.NUMBRH), escal, infl, amort});
        WINMSG(line);
        WINMB(line);
    }
    const double mrf = std::pow(1.0 + 0.5 * amort, 0.1666666) - 1.0;
    auto payment_factor = [&](double months_power_base) {
        double d = months_power_base - 1.0;
        if (std::fabs(d) < 0.000001) d = 1.0;
        return mrf * months_power_base / d;
    };
    const double crf = payment_factor(std::pow(1.0 + mrf, nmonth));
    for (int ih = 1; ih <= 2; ++ih) {
        E.PRNCPL(ih) = E.HSEPRM(ih, 1) - E.HSEPRM(ih, 2);
        E.PRNINT(ih) = float(amort != 0 ? E.PRNCPL(ih) * crf : E.PRNCPL(ih) / nmonth);
        E.PIC(ih, 1) = E.PRNINT(ih);
    }
    double sumpic[3] = {}, sumtax[3] = {}, smecst[3] = {}, summnt[3] = {}, sumpit[3] = {};
    const int nh = E.NUMBRH > 2 ? 2 : E.NUMBRH;
    for (int ih = 1; ih <= nh; ++ih) {
        double cipi[3] = {}, monen[3] = {};
        for (int j = 1; j <= 2; ++j) {
            E.CAPFLG(ih, j) = E.CAPINV(ih, j, 1) > 0 ? 1 : 0;
            if (E.CAPFLG(ih, j) == 1) {
                const int cy = E.CAPYRS(ih, j);
                // Month counts in a wide type: no product of years overflows.
                const double nm = 12.0 * (double(nyrs) - double(cy));
                const double g = std::pow(1.0 + mrf, nm);
                // With no interest the investment is paid off evenly over
                // the months left.
                const double factor = mrf != 0 ? payment_factor(g) : (nm > 0 ? 1.0 / nm : 1.0);
                cipi[j] = factor * E.CAPINV(ih, j, 1) * (1.0 + infl * (cy - 1));
                const double en = E.CAPINV(ih, j, 2) * (1.0 + escal * (cy - 1));
                monen[j] = en / 12.0;
            }
        }
        if (E.HSEPRM(ih, 5) < 0) E.HSEPRM(ih, 5) = float(E.HSEPRM(ih, 1) * double(E.CONDS(5)) / 100.0);
        E.MONTXI(ih, 1) = float(E.HSEPRM(ih, 5) / 12.0);
        E.ECOSTE(ih, 1) = float(E.HSEPRM(ih, 3) / 12.0);
        E.MONMNT(ih, 1) = float(E.HSEPRM(ih, 4) / 12.0);
        E.PITEM(ih, 1) = E.PIC(ih, 1) + E.MONTXI(ih, 1) + E.ECOSTE(ih, 1) + E.MONMNT(ih, 1);
        sumpic[ih] = E.PIC(ih, 1);
        sumtax[ih] = E.MONTXI(ih, 1);
        smecst[ih] = E.ECOSTE(ih, 1);
        summnt[ih] = E.MONMNT(ih, 1);
        sumpit[ih] = E.PITEM(ih, 1);
        for (int y = 2; y <= nyrs; ++y) {
            double pic = E.PRNINT(ih);
            double ecost = E.ECOSTE(ih, y - 1) * (1.0 + escal);
            for (int j = 1; j <= 2; ++j) {
                if (E.CAPFLG(ih, j) != 1 || y < E.CAPYRS(ih, j)) continue;
                pic += cipi[j];
                // The saving comes off once, in the first year it applies;
                // it then escalates with the energy cost it is part of.
                const int first = E.CAPYRS(ih, j) > 2 ? E.CAPYRS(ih, j) : 2;
                if (y == first) ecost -= monen[j] * (1.0 + escal);
            }
            E.PIC(ih, y) = float(pic);
            E.ECOSTE(ih, y) = float(ecost);
            E.MONTXI(ih, y) = float(E.MONTXI(ih, y - 1) * (1.0 + infl));
            E.MONMNT(ih, y) = float(E.MONMNT(ih, y - 1) * (1.0 + infl));
            E.PITEM(ih, y) = E.PIC(ih, y) + E.MONTXI(ih, y) + E.ECOSTE(ih, y) + E.MONMNT(ih, y);
            sumpic[ih] += E.PIC(ih, y);
            sumtax[ih] += E.MONTXI(ih, y);
            smecst[ih] += E.ECOSTE(ih, y);
            summnt[ih] += E.MONMNT(ih, y);
            sumpit[ih] += E.PITEM(ih, y);
        }
    }

    if (E.NUMBRH > 1) {
        const int hi = E.HSEPRM(2, 1) >= E.HSEPRM(1, 1) ? 2 : 1;
        const int lo = 3 - hi;
        E.IPBYR = nyrs + 1;
        for (int y = 1; y <= nyrs; ++y)
            if (E.PITEM(lo, y) >= E.PITEM(hi, y)) {
                E.IPBYR = y;
                break;
            }
        const double saving = double(E.HSEPRM(lo, 3)) - E.HSEPRM(hi, 3);
        const double spay = saving != 0 ? (double(E.HSEPRM(hi, 1)) - E.HSEPRM(lo, 1)) / saving : 0.0;
        // The payback factor's denominator is nothing (an infinite payback)
        // when the simple payback is the reciprocal of the rates'
        // difference; the rates, percentages over 100, leave a residue of
        // rounding there that would read as a payback of centuries.
        const double denominator = 1.0 - (amort - escal) * spay;
        double dspay = std::fabs(denominator) < 1e-9 ? HUGE_VAL : 1.0 / denominator;
        const double r = (1.0 + amort) / (1.0 + escal);
        E.SPAY = float(spay);
        if (saving == 0 || dspay < 0.000001 || r < 0.000001) {
            // No payback can be expressed (equal energy costs give none).
            alert_with(169, econ::numbered(1204, {E.CONDS(1), E.CONDS(2), E.CONDS(3), E.CONDS(4), E.CONDS(5),
                                                  int(E.ECOYRS(1)), int(E.ECOYRS(2)), float(dspay), float(r),
                                                  float(spay), float(amort), float(escal)}));
            return false;
        }
        // Equal mortgage and escalation rates (r = 1) make the quotient 0/0:
        // its limit there is the simple payback grown by one year's
        // escalation.
        E.DSPAY = r == 1.0 ? float(spay * (1.0 + escal)) : float(std::log10(dspay) / std::log10(r));
        const double extra = sumpic[hi] - sumpic[lo];
        if (extra != 0) {
            const double b = ((smecst[lo] - smecst[hi]) + (sumtax[lo] - sumtax[hi]) + (summnt[lo] - summnt[hi])) / extra;
            E.ANVRET = float((b - 1.0) * 100.0 / nyrs);
        } else {
            // Equal payments: the dearer house costs nothing extra to carry,
            // so there is no return to express.
            E.ANVRET = 0;
            WINMB(econ::numbered(1202, {}));
        }
        E.PVE = float((sumpit[lo] - sumpit[hi]) * 12.0 / std::pow(1.0 + infl, nyrs));
        E.ECORES(1) = 1;
    }

    const double savgs = E.CONDS(4) / 100.0;
    if (econ::diag())
        WINMSG(rt::fwrite("(A,4F10.6)", {" EcoCalc2-ESCAL,AMORT,MRF,SAVGS", escal, amort, mrf, savgs}));
    if ((E.ECOGOT(2) != 0 || E.ECOGOT(3) != 0) && mrf == 0) WINMB(econ::numbered(10202, {}));

    if (E.ECOGOT(2) != 0) {
        nyrs = whole_years(E.MAXINP(2));
        if (nyrs < 1) {
            E.PRNCA(1) = 0;
            WINMB(econ::numbered(10201, {E.MAXINP(2)}));
            return false;
        } else {
            nmonth = 12.0 * nyrs;
            double s = 0;
            for (int i = 1; i <= nyrs; ++i)
                s += E.MAXINP(1) * std::pow(1.0 + escal, i - 1) * std::pow(1.0 + savgs / 12.0, nmonth - 12.0 * i);
            const double p = s / std::pow(1.0 + amort / 12.0, nmonth);
            const double g = std::pow(1.0 + mrf, nmonth);
            // With no interest the payments total the principal itself.
            const double t = mrf != 0 ? mrf * g / (g - 1.0) * nmonth : 1.0;
            E.PRNCA(1) = float(p / t);
        }
        E.ECORES(2) = 1;
    }
    if (E.ECOGOT(3) != 0) {
        const double v = 1.0 / (1.0 + mrf);
        const double e = std::pow(1.0 + escal, double(E.MAXINP(4)) - 1.0);
        const double n = 12.0 * double(E.ECOYRS(1));
        // With no interest the saving pays off its own sum over the period.
        const double annuity = mrf != 0 ? (1.0 - std::pow(v, n)) / (12.0 * mrf) : n / 12.0;
        E.PRNCA(2) = float(E.MAXINP(3) * e * annuity);
        E.ECORES(3) = 1;
    }
    return true;
}
}  // namespace

// ------------------------------------------------------------------ ECORPT
void ECORPT() {
    auto& E = ECODAT;
    auto& D = DEVICE;
    bool any = false;
    for (int k = 1; k <= 8; ++k)
        if (E.ECOREP(k) != 0) any = true;
    if (!any) return;
    rt::int32 st = 0;
    RPTDRV(1, FILNAM.HFILE1, st);
    if (st == 0) return;
    const std::string page = D.LISTUN == 3 ? "p" : " ";
    const std::string sect = D.LISTUN == 3 ? "s" : " ";
    if (econ::diag()) WINMSG(rt::fwrite("(A,I4)", {"EcoRpt LISTUN {3=printer} =", int(D.LISTUN)}));
    econ::put(1208, {rt::resolve_path(FILNAM.HFILE1.trimmed())});  // the file as this machine names it
    D.LINCNT = 3;
    const int nh = E.NUMBRH < 0 ? 0 : (E.NUMBRH > 2 ? 2 : E.NUMBRH);
    if (E.ECOREP(1) != 0) {
        econ::put(1209, {sect, E.CONDS(1), E.CONDS(2), E.CONDS(3), int(E.ECOYRS(1)), int(E.ECOYRS(2)), E.CONDS(4),
                         E.CONDS(5)});
        D.LINCNT = 14;
    }
    if (E.ECOREP(2) != 0) {
        econ::put(1210, {sect, ECODATC.HSENM(1).view(), ECODATC.HSENM(2).view()});
        {
            GETSTR(1211);
            const std::string fmt = reqstr();
            std::vector<rt::OutItem> items;
            items.emplace_back(sect);
            for (int ih = 1; ih <= nh; ++ih) {
                items.emplace_back(E.HSEPRM(ih, 1));
                items.emplace_back(E.HSEPRM(ih, 2));
                items.emplace_back(E.PRNCPL(ih));
                items.emplace_back(E.PRNINT(ih));
                items.emplace_back(E.HSEPRM(ih, 3));
                items.emplace_back(E.HSEPRM(ih, 4));
                items.emplace_back(E.HSEPRM(ih, 5));
            }
            rt::unit_write(D.LO, fmt, items);
            D.LINCNT += 15;
        }
        if (E.CAPFLG(1, 1) != 0 || E.CAPFLG(2, 1) != 0) {
            econ::put(1212, {sect});
            D.LINCNT += 6;
            GETSTR(1216);
            const std::string fmt = reqstr();
            for (int ih = 1; ih <= nh; ++ih)
                for (int j = 1; j <= 2; ++j) {
                    if (E.CAPFLG(ih, j) == 0) break;
                    const std::string name = j == 1 ? ECODATC.HSENM(ih).str() : std::string(30, ' ');
                    rt::unit_write(D.LO, fmt, {name, j, E.CAPINV(ih, j, 1), int(E.CAPYRS(ih, j)), E.CAPINV(ih, j, 2)});
                    D.LINCNT += 1;
                }
            econ::put_fmt("(/,/)", {});
        }
        // The comparison only when a comparison was calculated for these
        // inputs.
        if (nh > 1 && E.ECORES(1) != 0) {
            econ::put(1213, {sect, int(E.IPBYR), E.SPAY, E.DSPAY, E.ANVRET, E.PVE});
            D.LINCNT += 8;
        }
        if (E.ECOREP(3) != 0) {
            const int years = years_of(E);
            D.LINCNT += years + 7;
            D.LINBLK = 0;
            NEWPG();
            econ::put(1214, {sect});
            std::string h1 = "     ";
            for (int k = 0; k < 4; ++k) h1 += "   #1    #2   ";
            h1 += "   ";
            h1 += " #1     #2";
            econ::put_fmt("(A)", {h1});
            econ::put_fmt("(A)", {" " + std::string(79, '-')});
            for (int y = 1; y <= years; ++y)
                econ::put_fmt("(1X,I2,4(2X,2(1X,F5.0)),3X,F6.0,1X,F6.0)",
                              {y, E.PIC(1, y), E.PIC(2, y), E.MONTXI(1, y), E.MONTXI(2, y), E.ECOSTE(1, y),
                               E.ECOSTE(2, y), E.MONMNT(1, y), E.MONMNT(2, y), E.PITEM(1, y), E.PITEM(2, y)});
        }
    }
    const bool analyses = E.ECOREP(4) != 0 || E.ECOREP(5) != 0;
    if (analyses) {
        D.LINCNT += 2;
        D.LINBLK = 0;
        NEWPG();
        econ::put(1215, {sect});
    }
    for (int k = 1; k <= 2; ++k) {
        if (E.ECOREP(3 + k) == 0) continue;
        D.LINCNT += 7;
        D.LINBLK = 0;
        NEWPG();
        econ::put(1217, {page, E.MAXINP(2 * k - 1)});
        econ::put(1217 + k, {whole_years(E.MAXINP(2 * k))});
        econ::put(1220, {E.PRNCA(k)});
    }
    if (analyses) econ::put(1206, {});
    RPTDRV(2, FILNAM.HFILE1, st);
}

}  // namespace qor
