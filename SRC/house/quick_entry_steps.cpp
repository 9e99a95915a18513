// The quick-entry and upgrade routines the house-file reader calls, and
// their defaults until the owning areas install the real ones.
#include "rt/std_common.h"

#include "qor/blocks.h"
#include "qor/house/quick_entry_calls.h"
#include "qor/services.h"

namespace qor {

namespace {

// Without the quick-entry model, clearing the records (6) and the station
// of a new house (99) are still done, so a new house never keeps the
// previous house's quick-entry records.
void qemfun_default(const rt::int32& function, rt::int32& status) {
    status = function;
    auto& Q = QEM001;
    if (function == 6) {
        Q.QEMOPT.fill(0);
        Q.QEMREL.fill(0);
        Q.QEMIFLG.fill(0);
        Q.QEMRFLG.fill(0);
        Q.ECMFLAG.fill(0);
        Q.ECMDATA.fill(0);
        Q.IECMOPT.fill(0);
        for (auto& t : QEM002.QEMCHR) t = "0000000000";
        status = 0;
        return;
    }
    if (function == 99) {
        Q.QEMOPT(1) = RAWDAT.WTHREG;
        Q.QEMOPT(36) = RAWDAT.WTHRF;
        status = 0;
        return;
    }
    WINMSG(" QEMFUN not installed: quick-entry function" + std::to_string(function) + " not done");
}

void qemchk_default(const rt::int32&, rt::int32& status) { status = 0; }

void dimensionsf_default(const rt::int32& function, rt::real4&, rt::real4&, rt::real4&, rt::real4&,
                         rt::int32& status) {
    status = function;
}

void ceiling_height_default(const rt::int32&, const rt::real4&, rt::real4&, rt::int32& status) { status = 1; }

// Saving the quick-entry records into one column of the upgrade copies needs
// nothing but the blocks; the other transfers belong to the upgrade runs.
void memtran_default(const rt::int32& function, rt::int32& status) {
    status = 0;
    if (function != 1 && function != 2) {
        status = 234;
        return;
    }
    save_quick_entry_column(function);
}

QuickEntrySteps& installed() {
    static QuickEntrySteps s{qemfun_default, qemchk_default, memtran_default, dimensionsf_default,
                             ceiling_height_default};
    return s;
}

}  // namespace

void set_quick_entry_steps(const QuickEntrySteps& steps) {
    QuickEntrySteps& s = installed();
    s.qemfun = steps.qemfun ? steps.qemfun : qemfun_default;
    s.qemchk = steps.qemchk ? steps.qemchk : qemchk_default;
    s.memtran = steps.memtran ? steps.memtran : memtran_default;
    s.dimensionsf = steps.dimensionsf ? steps.dimensionsf : dimensionsf_default;
    s.ceiling_height = steps.ceiling_height ? steps.ceiling_height : ceiling_height_default;
}

const QuickEntrySteps& quick_entry_steps() { return installed(); }

void save_quick_entry_column(int c) {
    auto& Q = QEM001;
    auto& L = LIBREC1;
    if (Q.QEMOPT(77) <= 0) Q.QEMOPT(77) = 1;
    for (int k = 1; k <= 256; ++k) {
        L.QEMRELA(c, k) = Q.QEMREL(k);
        L.QEMOPTA(c, k) = Q.QEMOPT(k);
        L.QEMRFLGA(c, k) = Q.QEMRFLG(k);
        L.QEMIFLGA(c, k) = Q.QEMIFLG(k);
    }
    for (int k = 1; k <= 32; ++k) L.QEMCHRA(c, k) = QEM002.QEMCHR(k);
    for (int f = 1; f <= 4; ++f)
        for (int w = 1; w <= 10; ++w) {
            for (int a = 1; a <= 4; ++a) {
                L.QEMWINTA(c, f, a, w) = Q.QEMWINT(f, a, w);
                L.QEMWRELA(c, f, a, w) = Q.QEMWREL(f, a, w);
            }
            L.QEMWCHRA(c, f, w) = QEM002.QEMWCHR(f, w);
        }
    for (int n = 1; n <= 16; ++n)
        for (int j = 1; j <= 3; ++j) L.DFLTD01A(c, j, n) = Q.DFLTD01(j, n);
    if (c == 2) {
        L.QEMOPTA(1, 66) = Q.QEMOPT(66);
        L.QEMOPTA(1, 67) = Q.QEMOPT(67);
    } else {
        L.QEMOPTA(2, 67) = Q.QEMOPT(67);
    }
    L.HEATINGSYSTEMMODELA(c) = QEM005.HEATINGSYSTEMMODEL;
}

}  // namespace qor
