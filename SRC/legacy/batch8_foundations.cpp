// The foundation file of the older batch copy (SAVEV80): the first six
// foundations with their pony walls and basement headers, in the layout of
// the earlier version.
#include "rt/std_common.h"

#include <algorithm>

#include "batch_lines.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/legacy_batch.h"
#include "qor/numbered_format.h"
#include "qor/services.h"

namespace qor {

namespace {

using batch::Items;
using batch::Lines;

// Foundations the older layout holds.
constexpr int kOlderFoundations = 6;

}  // namespace

void SAVEV80(const rt::int32& unit, rt::int32& status) {
    auto& R = RAWDAT;
    auto& B = BSMT96;
    auto& BC = BSMT96C;
    auto& X = RAWCHR;
    auto& K = CALDAT;
    status = 0;

    // 1. The foundations: the count of slots in use, written as that many
    //    slots from the first.
    int nf = 0;
    for (int i = 1; i <= 24; ++i)
        if (B.IFNDATN(i, 1) > 1) ++nf;
    if (nf > kOlderFoundations) {
        const std::string msg = numbered_format(1584, {nf});
        WINMSG(msg);
        WINMB(msg);
        nf = kOlderFoundations;
    }

    // 2. Pony walls and headers of each foundation; the pony-wall heights
    //    are added to the wall height of a basement while it is written.
    rt::real4 total_height[kOlderFoundations + 1] = {};
    int ipony[kOlderFoundations + 1] = {}, jpony[kOlderFoundations + 1] = {}, headers[kOlderFoundations + 1] = {};
    const int nponies = std::clamp<int>(R.NTRIES(15), 0, 64);
    const int nheaders = std::clamp<int>(R.NTRIES(14), 0, 64);
    for (int i = 1; i <= nf; ++i) {
        total_height[i] = B.RFNDATN(i, 1);
        const int type = B.IFNDATN(i, 1);
        if (type != 2 && type != 7) continue;
        for (int j = 1; j <= nponies; ++j) {
            if (R.LOCPONY(j) == i) {
                ipony[i] = i;
                jpony[i] = j;
                if (type == 2) B.RFNDATN(i, 1) += R.WCFREL(15, 1, j);
            }
            WINMSG(rt::fwrite("(A,I4,32I3)", {" LocPonyBB", i, type, j}));
        }
        for (int k = 1; k <= nheaders; ++k) {
            if (R.LOCBSMHEADER(k) == i) ++headers[i];
            WINMSG(rt::fwrite("(A,I4,32I3)", {" LocBsmHdr", i, type, k, headers[i]}));
        }
    }

    // 3.-5. The records; a failed record ends the file with its code.
    Lines out{unit};
    auto record = [&](rt::int32 code, std::string_view fmt, const Items& items) {
        if (status == 0 && out.write(fmt, items) != 0) status = code;
        return status == 0;
    };
    Items v1;
    v1(R.GENDES(79));
    for (int i = 1; i <= kOlderFoundations; ++i) v1(B.IFNDATN(i, 1));
    for (int i = 1; i <= kOlderFoundations; ++i) v1(i <= nf ? ipony[i] : 0);
    for (int i = 1; i <= kOlderFoundations; ++i) v1(i <= nf ? headers[i] : 0);
    record(1000, "(I1,9X,6I1,4X,6I1,4X,6I2)", v1);
    for (int i = 1; i <= nf && status == 0; ++i) {
        if (B.IFNDATN(i, 1) <= 0) continue;
        Items v2;
        for (int k = 1; k <= 12; ++k) v2(B.IFNDATN(i, k));
        if (!record(1000 + i, "(12I4)", v2)) break;
        for (int part = 0; part < 4 && status == 0; ++part) {
            Items v3;
            for (int k = 1; k <= 8; ++k) v3(B.RFNDATN(i, part * 8 + k));
            record(1010 + part, "(8F10.2)", v3);
        }
        const int j = jpony[i];
        const std::string pony = j > 0 ? std::string(X.WCFCOD(15, j).sub(1, 10)) : "0000000000";
        record(1013, "(A2,8X,A3,7X,A5,5X,A7,3X,A10,2(1X,A10))",
               Items{}(BC.CFND2(i, 1))(BC.CFND3(i))(BC.CFND5(i))(BC.CFND7(i))(BC.CFND10(i, 1))(BC.CFND10(i, 2))(pony));
        const int type = B.IFNDATN(i, 1);
        if (ipony[i] > 0 || (type == 7 && B.IFNDATN(i, 4) > 2))
            record(1014, "(F8.3,F8.2,2X,A)",
                   Items{}(j > 0 ? K.ELRVAL(15, j) : 0.0f)(j > 0 ? R.WCFREL(15, 1, j) : 0.0f)("Pony wall RSI/R, Height"));
        if (status != 0 || (type != 2 && type != 7)) continue;
        // Header lines: a failure here does not stop the file.
        for (int k = 1; k <= nheaders; ++k) {
            if (R.LOCBSMHEADER(k) != i) continue;
            Items v6;
            v6("Bh")(X.WCFCOD(14, k))("N/A");
            for (int m = 1; m <= 3; ++m) v6(R.WCFINT(14, m, k));
            v6(R.WCFREL(14, 1, k))(R.WCFREL(14, 2, k))(K.ELRVAL(14, k));
            Lines(out).write("(A2,2X,A10,1X,A3,3I2,3F10.3)", v6);
        }
    }

    // 6.-8. The failure reported, the house put back, the unit closed.
    if (status != 0) {
        const std::string msg = rt::fwrite("(A,3I5)", {" Foundation data problem #", int(status)});
        WINMSG(msg);
        WINMB(msg);
    }
    for (int i = 1; i <= nf; ++i) B.RFNDATN(i, 1) = total_height[i];
    rt::unit_close(unit);
}

}  // namespace qor
