// Quick-entry and upgrade routines that the house-file reader calls, in the
// minimal form the reader needs until the quick-entry builder and the
// upgrade runs supply them.
#include <cmath>

#include "qor/blocks.h"
#include "qor/house/quick_entry_calls.h"

namespace qor {

// minimal: only the rectangular plan (W = X, D = Y); the plan shapes of the
// quick-entry builder are not done yet.
void DIMENSIONSF(const rt::int32& function, rt::real4& x, rt::real4& y, rt::real4& w, rt::real4& d,
                 rt::int32& status) {
    status = 0;
    if (function == 1) {
        w = x;
        d = y;
    } else if (function == 2) {
        x = w;
        y = d;
    } else {
        status = function;
    }
}

// minimal: no check of the quick-entry data is made yet; always passes.
void QEMCHK(const rt::int32& function, rt::int32& status) {
    (void)function;
    status = 0;
}

// minimal: function 6 clears the quick-entry records; function 99 sets no
// defaults yet beyond the weather location taken from the house's station.
// Other functions are not done yet (status = the function number).
void QEMFUN(const rt::int32& function, rt::int32& status) {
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
    } else if (function == 99) {
        Q.QEMOPT(1) = RAWDAT.WTHREG;
        Q.QEMOPT(36) = RAWDAT.WTHRF;
        status = 0;
    }
}

// minimal: function 1 copies the quick-entry records into copy 1 of the
// upgrade copies; the other functions are not done yet.
void MEMTRAN(const rt::int32& function, rt::int32& status) {
    status = function;
    if (function != 1) return;
    auto& Q = QEM001;
    auto& L = LIBREC1;
    for (int k = 1; k <= 256; ++k) {
        L.QEMOPTA(1, k) = Q.QEMOPT(k);
        L.QEMRELA(1, k) = Q.QEMREL(k);
        L.QEMIFLGA(1, k) = Q.QEMIFLG(k);
        L.QEMRFLGA(1, k) = Q.QEMRFLG(k);
    }
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 16; ++j) L.DFLTD01A(1, i, j) = Q.DFLTD01(i, j);
    for (int k = 1; k <= 32; ++k) L.QEMCHRA(1, k) = QEM002.QEMCHR(k);
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 4; ++b)
            for (int c = 1; c <= 10; ++c) {
                L.QEMWINTA(1, a, b, c) = Q.QEMWINT(a, b, c);
                L.QEMWRELA(1, a, b, c) = Q.QEMWREL(a, b, c);
            }
    for (int a = 1; a <= 4; ++a)
        for (int c = 1; c <= 10; ++c) L.QEMWCHRA(1, a, c) = QEM002.QEMWCHR(a, c);
    status = 0;
}

}  // namespace qor
