// The upgrade case set-up (VR8IMPORT), the leakage area of an upgraded
// house (FIX_AS_OP) and the upgrade evaluation (VRFUN).  Every run of
// another house saves the core's house to the temporary house file first
// and restores it at the end, whatever happened between.
#include "rt/std_common.h"

#include <cmath>
#include <string>

#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/house/quick_entry_calls.h"
#include "qor/quickentry.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/fmtio.h"

namespace qor {

void FIX_AS_OP(rt::real4& leakar) {
    auto& q = QEM001;
    // The formula works in metric units, so other volumes are converted on the way in and the area
    // on the way out.
    const bool metric = q.QEMOPT(6) == 1;
    rt::real4 v = q.QEMREL(4);
    if (!metric) v /= 35.314671f;
    rt::real4 n = q.QEMREL(243);
    // An exponent outside 0.5 to 0.999, including a zero left by an empty entry, is replaced by
    // 0.68.
    if (n < 0.5f || n > 0.999f) n = 0.68f;
    const rt::real4 p = q.QEMOPT(28) == 2 ? 4.0f : 10.0f;
    // The test value at 50 is carried to the reference pressure p through the exponent n. In
    // metric units, with p = 10, n = 0.68, a test value of 5 and a volume of 400, the area comes
    // to about 747.
    leakar = 12.699144f * std::pow(p, n - 0.5f) / (3.6f * std::pow(50.0f, n)) * q.QEMREL(5) * v;
    if (!metric) leakar *= 0.155f;
    WINMSG(rt::fwrite("('FIX_AS_OP',5(1PG14.6))", {q.QEMREL(5), v, q.QEMREL(6), leakar, n}));
}

namespace {

void qemfun(int f, rt::int32& status) { QEMFUN(f, status); }

// The upgraded column follows the house's air-leakage test.
void follow_test() {
    // Writes to column 2, not to the live record, so the test figures take effect only when that
    // column is loaded or measure 11 is applied.
    if (QEM001.QEMOPT(65) != 2) return;
    LIBREC1.QEMOPTA(2, 152) = 1;
    LIBREC1.QEMRELA(2, 242) = CALDAT.FLOCOF;
    LIBREC1.QEMRELA(2, 243) = CALDAT.FLOEXN;
}

}  // namespace

// Function 1 loads a house and reports 0 for not loaded, 1 for loaded and 2 for loaded with an
// upgrade. Functions 2 and 4 set up the base house, 3 and 5 the upgraded one; 2 and 3 also
// calculate it. For these four, status 0 is success.
void VR8IMPORT(const rt::int32& function, rt::int32& status) {
    auto& D = DEVICE;
    auto& q = QEM001;
    status = 0;
    WINMSG(rt::fwrite("(' VR8Import',3I6)", {function, D.IODFLT(23), D.IODFLT(26)}));
    // Function 1 leaves this mark after an import. The next call, whatever its function, only
    // clears the mark and returns with status 0.
    if (D.IODFLT(27) >= 800) {
        D.IODFLT(26) = 0;
        D.IODFLT(27) = 0;
        return;
    }
    rt::int32 st = 0;
    switch (function) {
        case 1: {
            HSEHND(2, st);
            WINMSG(rt::fwrite("(' VR8Import load',I6)", {st}));
            rt::int32 result = 0;
            if (st == 1) {
                result = q.QEMOPT(66) > 0 ? 2 : 1;
                if (D.IODFLT(23) != 2001) {
                    const std::string name = FUELC02.FCFILN.str();
                    const auto at = name.find(".CST");
                    // Needs at least two characters before the extension. For "AB.CST" at is 2,
                    // and the message shows the name up to and including ".CST". The fuel cost
                    // file is then forgotten along with its set and calculation codes.
                    if (at != std::string::npos && at + 1 > 2) {
                        WINMB(fill_numbered(1098, {std::string_view(name).substr(0, at + 4)}));
                        FUELC02.FCFILN.blank();
                        FUELC01.FCFLdd = FUELC01.FRSet = FUELC01.FCCalc = 0;
                    }
                }
            }
            status = result;
            if (D.IODFLT(26) >= 800) {
                // Moves the mark from entry 26 to entry 27, where the test at the top of the next
                // call finds it.
                D.IODFLT(27) = D.IODFLT(26);
                D.IODFLT(26) = 0;
                WINMSG(" VR8Import: version 8 import marked");
                // A file that could not be read has said so: no weather
                // station is taken for a house never loaded.
                if (st == 1 && RAWDAT.WTHRF <= 0) {
                    const std::string w = FILNAM.HFILES(2).trimmed();
                    WINMB(fill_numbered(1585, {std::string_view(w.empty() ? std::string(" ") : w)}));
                    FILNAM.HFILES(2).blank();
                    RAWDAT.WTHRF = 1;
                    RAWDAT.WTHREG = 1;
                }
                RAWDAT.GENDES(134) = 0;
                RAWDAT.GENDES(135) = 0;
            }
            return;
        }
        case 2:
        case 4: {
            // Outside this mode the live record is taken as it stands, so the caller must have the
            // base house in it.
            if (D.IODFLT(23) == 2001) MEMTRAN(3, st);
            qemfun(2, status);
            q.QEMOPT(152) = 2;
            // Set in the column as well as in the live record, so that a later reload of the base
            // house does not bring another choice back.
            LIBREC1.QEMOPTA(1, 152) = 2;
            if (status == 0) qemfun(1, status);
            if (status == 0) qemfun(3, status);
            follow_test();
            if (function == 2 && status == 0) qemfun(27, status);
            break;
        }
        case 3:
        case 5: {
            MEMTRAN(4, st);
            // Choice 1 means the leakage area follows from the air test, so value 6 is worked out
            // before the answers are checked and the house is built.
            if (q.QEMOPT(152) == 1) {
                rt::real4 a = 0;
                FIX_AS_OP(a);
                q.QEMREL(6) = a;
            }
            qemfun(2, status);
            if (status == 0) qemfun(1, status);
            if (status == 0) qemfun(3, status);
            if (function == 3 && status == 0) qemfun(27, status);
            break;
        }
        default:
            WINMB(rt::fwrite("(' Ill VR8Import',I6)", {function}));
            BYEQOR(0);
            status = 0;
            break;
    }
    // A rebuilt house takes back what the foundation builder of this
    // edition does not set: the slab-skirt value of the quick-entry answers
    // and the lintel code of the first foundation.
    if (D.IODFLT(23) != 2001) {
        if (BSMT96.IFNDATN(1, 1) == 2 && q.QEMOPT(83) == 2) BSMT96.RFNDATN(1, 1) = q.QEMREL(177);
        if (RAWDAT.NTRIES(15) > 0) BSMT96C.CFND3(1) = RAWCHR.LTLCOD(3, 1);
    }
    WINMSG(rt::fwrite("(' VR8Import end',3I6)", {function, status, q.QEMOPT(66)}));
}

// ---------------------------------------------------------------------------

namespace {

struct Kept {
    // Slots 1 to 27 hold GENDAT(69) to GENDAT(95), 28 and 29 two summary figures, 30 to 35 the
    // fuel costs, 36 the capacity and 37 GENDAT(62). keep_results and put_back must use the same
    // layout.
    rt::FArray<rt::real4, 64> data{};
    rt::int32 gendes88 = 0;
};

// The results of a calculation that functions 11 and 27 carry across the
// restore of the house.
void keep_results(Kept& k) {
    for (int i = 69; i <= 95; ++i) k.data(i - 68) = RAWDAT.GENDAT(i);
    k.data(28) = SUMMR1.SPCON;
    k.data(29) = SUMMR1.ASDHEC;
    for (int i = 1; i <= 6; ++i) k.data(29 + i) = FUELC01.FCOSTA(i);
    k.data(36) = RAWDAT.SHCAP;
    k.data(37) = RAWDAT.GENDAT(62);
    k.gendes88 = RAWDAT.GENDES(88);
}

// Must run after the house is restored, or the restore would overwrite these results.
void put_back(const Kept& k) {
    RAWDAT.GENDES(88) = k.gendes88;
    for (int i = 69; i <= 95; ++i) RAWDAT.GENDAT(i) = k.data(i - 68);
    for (int i = 1; i <= 6; ++i) FUELC01.FCOSTA(i) = k.data(29 + i);
    SUMMR1.SPCON = k.data(28);
    SUMMR1.ASDHEC = k.data(29);
    // The capacity goes back into quick-entry items 69 and 70 and not into RAWDAT.SHCAP. Item 70
    // is derived from the value already converted to the house's units, so the order of the two
    // steps matters.
    if (QEM001.QEMOPT(49) != 1) {
        rt::real4 v = k.data(36);
        if (RAWCHR.IUNITS()[0] != 'M') v *= CONDAT.CVRT(1, 11);
        QEM001.QEMREL(69) = v;
        QEM001.QEMREL(70) = v * CONDAT.CVRT(2, 11);
    }
    RAWDAT.GENDAT(62) = k.data(37);
}

// A run: check the answers, build the house, calculate.
void run(rt::int32& status) {
    QEMFUN(2, status);
    QEMFUN(3, status);
    if (status == 0) QEMFUN(27, status);
}

bool selected(int i) {
    const auto& q = QEM001;
    if (q.ECMFLAG(i) == 0) return false;
    // A window facing also needs the common window flag 31.
    if (i >= 7 && i <= 10) return q.ECMFLAG(31) != 0;
    return true;
}

// Takes the first slot whose IECMOPT is zero. Slot 1 has to be the base case, as the later ones
// are measured against it, so the codes are cleared and the base stored before any measure. Once
// all 32 slots are taken, further cases are dropped.
void store_case(int measure, rt::real4 cost, rt::real4 efact) {
    auto& q = QEM001;
    int c = 1;
    while (c <= 32 && q.IECMOPT(c) != 0) ++c;
    if (c > 32) return;
    q.ECMRESULTS(1, c) = RAWDAT.GENDAT(77) * efact;
    q.ECMRESULTS(2, c) = FUELC01.FCOSTA(6);
    if (c > 1) {
        q.ECMRESULTS(3, c) = q.ECMRESULTS(1, 1) - q.ECMRESULTS(1, c);
        q.ECMRESULTS(4, c) = q.ECMRESULTS(2, 1) - FUELC01.FCOSTA(6);
        q.ECMRESULTS(5, c) = cost;
        // With a base cost of 2400, a case at 2000 and a price of 3000, the saving is 400 and the
        // payback 7.5. A saving or loss below 0.1 gives 999, which also avoids dividing by zero; a
        // larger loss gives a negative payback.
        q.ECMRESULTS(6, c) = std::fabs(q.ECMRESULTS(4, c)) < 0.1f ? 999.0f : cost / q.ECMRESULTS(4, c);
    }
    q.ECMRESULTS(7, c) = RAWDAT.GENDAT(123);
    // A nonzero code marks the slot as taken.
    q.IECMOPT(c) = measure;
    WINMSG(rt::fwrite("('ECM case',I4,4(1PG14.6))",
                      {measure, SUMMR1.ASDHEC, q.ECMRESULTS(1, c), q.ECMRESULTS(2, c), q.ECMRESULTS(7, c)}));
}

// Calculates the base house, then each selected measure alone if ECMFLAG(32) is set, then the
// selected measures together as case 18. The first failed run stops the rest. QEMFUN 34 saves the
// house beforehand, and 35 and 36 bring it back.
void evaluate(rt::int32& status) {
    auto& q = QEM001;
    rt::int32 saved_status = 0;
    QEMFUN(34, saved_status);
    const bool saved = saved_status == 0;
    bool ok = false;
    if (saved) {
        for (int i = 1; i <= 32; ++i) q.IECMOPT(i) = 0;
        run(status);
        ok = status == 0;
        const rt::real4 efact = RAWCHR.IUNITS()[0] == 'M' ? 1000.0f : 1.0f;
        store_case(1, 0.0f, efact);
        if (q.QEMOPT(65) == 2) {
            // Has to come before the measures, since measure 11 copies these three items out of
            // column 2.
            LIBREC1.QEMOPTA(2, 152) = 1;
            LIBREC1.QEMRELA(2, 242) = CALDAT.FLOCOF;
            LIBREC1.QEMRELA(2, 243) = CALDAT.FLOEXN;
        }
        rt::int32 m = 0;
        if (ok && q.ECMFLAG(32) != 0) {
            for (int i = 2; i <= 17 && ok; ++i) {
                if (!selected(i)) continue;
                // Starts again from the base house, so that each measure is judged alone and not
                // on top of the one before.
                MEMTRAN(3, m);
                MEMTRAN(i + 10, m);
                run(status);
                if (status != 0) {
                    ok = false;
                    break;
                }
                store_case(i, q.ECMDATA(i), efact);
            }
        }
        if (ok) {
            // Here the base house is loaded once only, so the measures stack and their prices add
            // up to the total.
            MEMTRAN(3, m);
            rt::real4 total = 0.0f;
            for (int i = 2; i <= 17; ++i) {
                if (!selected(i)) continue;
                MEMTRAN(i + 10, m);
                total += q.ECMDATA(i);
            }
            // Measure 11 may have brought choice 1 from column 2, so the leakage area is worked
            // out after the measures are applied and before the run.
            if (q.QEMOPT(152) == 1) {
                rt::real4 a = 0;
                FIX_AS_OP(a);
                q.QEMREL(6) = a;
            }
            run(status);
            // A failed combined run stores no case: its figures would be
            // those of a house that was never calculated.
            if (status == 0)
                store_case(18, total, efact);
            else
                WINMB(rt::fwrite("(' Upgrade: the combined case failed, status',I6)", {status}));
        }
    }
    // The next call is handed the same status variable, so a failure of the combined case is set
    // aside and put back if that call reports nothing of its own.
    const rt::int32 failed_combined = ok ? status : 0;
    QEMCHK(11, status);
    if (failed_combined != 0 && status == 0) status = failed_combined;
    if (saved) {
        rt::int32 r = 0;
        QEMFUN(35, r);
        if (r == 0) QEMFUN(36, r);
    } else {
        // Nothing was saved, so nothing was calculated and there is no house to restore; the
        // caller gets the status of the save.
        status = saved_status;
    }
}

void calculate_copy(int function, rt::int32& status) {
    // Read before the house is saved and written back later: before the calculation for function
    // 27, after it for function 11.
    const std::string name = FILNAM.HFILES(1).str();
    rt::int32 s = 0;
    QEMFUN(34, s);
    if (function == 27) {
        FILNAM.HFILE1 = name;
        FILNAM.HFILES(1) = name;
    }
    if (s != 0) {
        status = s;
        return;
    }
    rt::int32 calc = 0;
    QEMFUN(27, calc);
    // Function 27 reports the outcome of the calculation; function 11 reports that of QEMCHK
    // instead.
    if (function == 27) status = calc;
    Kept k;
    keep_results(k);
    if (function == 11) {
        FILNAM.HFILE1 = name;
        FILNAM.HFILES(1) = name;
        RAWDAT.GENDES(99) = 0;
        QEMCHK(11, status);
    }
    rt::int32 r = 0;
    QEMFUN(35, r);
    if (r == 0) QEMFUN(36, r);
    put_back(k);
}

void clear_case() {
    auto& q = QEM001;
    rt::int32 m = 0;
    MEMTRAN(3, m);
    q.QEMOPT(66) = 0;
    q.QEMOPT(67) = 0;
    // Saves the base house into both columns, so that no measure differs any more. Options 66 and
    // 67 have to be cleared first to be saved as zero.
    MEMTRAN(2, m);
    MEMTRAN(1, m);
    for (int i = 1; i <= 32; ++i) {
        q.ECMFLAG(i) = 0;
        q.ECMDATA(i) = 0.0f;
        q.IECMOPT(i) = 0;
        for (int r = 1; r <= 16; ++r) q.ECMRESULTS(r, i) = 0.0f;
    }
    // After the loop, which cleared it too: single measures are evaluated by default.
    q.ECMFLAG(32) = 1;
}

}  // namespace

void VRFUN(const rt::int32& function, rt::int32& status) {
    status = 0;
    switch (function) {
        case 1:
            evaluate(status);
            return;
        case 11:
        case 27:
            calculate_copy(function, status);
            return;
        case 28:
            clear_case();
            status = 0;
            return;
        default:
            WINMB(rt::fwrite("(' Ill VRfun call #',I6)", {function}));
            BYEQOR(0);
            status = 0;
            return;
    }
}

void install_runs_steps() {
    // Starts from the steps already installed, so only memtran is replaced and the others stay.
    QuickEntrySteps s = quick_entry_steps();
    s.memtran = MEMTRAN;
    set_quick_entry_steps(s);
}

}  // namespace qor
