// Walkout-basement geometry: the five areas of a walkout of type 1 to 4 and
// the ten consistency tests of its dimensions.  The dimensions come in the
// order L1, L2, L3, L4, d1, d2, d3, d4, d5, H (metres).
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/house/walkout.h"
#include "qor/services.h"

namespace qor {

namespace {

// Computes the wall and floor areas of a walkout from its ten dimensions, and separately tests
// whether those dimensions fit together. Both entry points take the absolute value of the type, so
// a negative type selects the same shape, and both give status 999 and a message box outside 1 to
// 4. WALKAREA does not run the consistency tests itself. TESTWALKOUT compares the values as passed
// and converts only a copy for its messages.
constexpr rt::int32 kBadType = 999;

std::string type_error(const char* who, rt::int32 type) {
    return std::string(who) + " argument iTyp =" + rt::fwrite("(I5)", {int(type)}) +
           "  is out of range 1...4 (Interface Error)";
}

}  // namespace

// Overwrites its arguments, so a second call would divide again. With GENDES(126) at 2 or 3 the
// metres become feet, 2.4384 giving 8; any other setting leaves them alone.
void CONVERT_WO_UNITS(rt::real4& L1, rt::real4& L2, rt::real4& L3, rt::real4& L4, rt::real4& d1, rt::real4& d2,
                      rt::real4& d3, rt::real4& d4, rt::real4& d5, rt::real4& H) {
    const int units = RAWDAT.GENDES(126);
    if (units != 2 && units != 3) return;
    for (rt::real4* v : {&L1, &L2, &L3, &L4, &d1, &d2, &d3, &d4, &d5, &H}) *v = *v / 0.3048f;
}

// In every type areas 1 to 3 add up to the whole wall, 2 * H * (L1 + L2), and areas 4 and 5 to the
// floor, L1 * L2. A change to one formula has to keep these sums. On a bad type the areas keep
// their earlier contents.
void WALKAREA(const rt::int32& type, rt::real4& L1, rt::real4& L2, rt::real4& L3, rt::real4& L4, rt::real4& d1,
              rt::real4& d2, rt::real4& d3, rt::real4& d4, rt::real4& d5, rt::real4& H,
              rt::FArray<rt::real4, 5>& areas, rt::int32& status) {
    const rt::int32 t = std::abs(type);
    if (t < 1 || t > 4) {
        status = kBadType;
        WINMB(type_error("WALKAREA", type));
        return;
    }
    status = 0;
    // Clearing first matters because no type fills all five: type 1 leaves 3 and 5 at zero, type 2
    // leaves 3, type 3 leaves 5.
    for (int k = 1; k <= 5; ++k) areas(k) = 0;
    switch (t) {
        case 1: {
            const rt::real4 S = d1 + d2 + d3 + d4;
            areas(1) = (L1 + L2 - L3) * (2 * H - 0.5f * S) + L3 * (2 * H - d1 - d4);
            areas(2) = 0.5f * L2 * S + L3 * (d1 + d4) + 0.5f * (L1 - L3) * S;
            areas(4) = L1 * L2;
            break;
        }
        case 2:
            // With L1 = 10, L2 = 8, L3 = 4, L4 = 2, d1 = d4 = 1 and H = 2.5, area 2 is 20 and area
            // 1 is 90 - 20 = 70; the floor splits into 64 and 16.
            areas(1) = 2 * H * (L1 + L2) - 0.5f * (d1 + d4) * (L1 + L2 + L3 - L4);
            areas(2) = 0.5f * (d1 + d4) * (L1 + L2 + L3 - L4);
            areas(4) = (L1 - L4) * L2;
            areas(5) = L4 * L2;
            break;
        case 3:
            areas(1) = 2 * d5 * (L1 + L2);
            areas(2) = (d1 + d2) * (L1 + L2 - L3) + 2 * L3 * d1;
            areas(3) = (H - d2 - d5) * (L1 + L2 - L3) + (H - d1 - d5) * (L1 + L2 + L3);
            areas(4) = L1 * L2;
            break;
        default:
            areas(1) = d5 * (2 * L1 + L2 - 2 * L4);
            areas(2) = d1 * (L1 + L2 + L3 - L4);
            areas(3) = (H - d1 - d5) * (2 * L3 + L2) + H * (L2 + 2 * L4) + (L1 - L3 - L4) * (2 * H - d1 - 2 * d5);
            areas(4) = (L1 - L4) * L2;
            areas(5) = L4 * L2;
            break;
    }
}

// A positive type reports each failure and adds its number to status, so checks 8 and 10 give 18.
// A negative type stops silently at the first failure and returns that number. Zero status means
// that no applicable check failed.
void TESTWALKOUT(const rt::int32& type, rt::real4& L1, rt::real4& L2, rt::real4& L3, rt::real4& L4, rt::real4& d1,
                 rt::real4& d2, rt::real4& d3, rt::real4& d4, rt::real4& d5, rt::real4& H, rt::int32& status) {
    status = 0;
    const rt::int32 t = std::abs(type);
    const bool quiet = type <= 0;
    if (DEVICE.LSWTCH(10) != 0)
        WINMSG(rt::fwrite("(A,I3,10F9.3)", {"TESTWALKOUT", int(type), L1, L2, L3, L4, d1, d2, d3, d4, d5, H}));
    if (t < 1 || t > 4) {
        status = kBadType;
        WINMB(type_error("TESTWALKOUT", type));
        return;
    }

    // The messages show the dimensions in the house's units; the caller's
    // values stay as they are.
    rt::real4 m[10] = {L1, L2, L3, L4, d1, d2, d3, d4, d5, H};
    CONVERT_WO_UNITS(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9]);
    const rt::real4 &mL1 = m[0], &mL2 = m[1], &mL3 = m[2], &mL4 = m[3], &md1 = m[4], &md2 = m[5], &md3 = m[6],
                    &md4 = m[7], &md5 = m[8], &mH = m[9];

    // Check 1: the dimensions the type uses, each at least 0.09.
    auto small = [](std::initializer_list<rt::real4> vals) {
        return std::any_of(vals.begin(), vals.end(), [](rt::real4 v) { return v < 0.09f; });
    };
    struct Check {
        int number;
        bool applies;
        bool fails;
        rt::int32 alert;
        rt::int32 text;
        rt::real4 a, b;
    };
    const bool t1 = t == 1, t2 = t == 2, t3 = t == 3, t4 = t == 4;
    bool fails1 = false;
    std::string line1;
    switch (t) {
        case 1:
            fails1 = small({H, L1, L2, d1, d4, d2, d3});
            line1 = rt::fwrite("(A,7F10.2)", {" H, L1, L2, d1, d2, d3, d4 =", mH, mL1, mL2, md1, md2, md3, md4});
            break;
        case 2:
            fails1 = small({H, L1, L2, d1, d4});
            line1 = rt::fwrite("(A,5F10.2)", {" H, L1, L2, d1, d4 =", mH, mL1, mL2, md1, md4});
            break;
        case 3:
            fails1 = small({H, L1, L2, d1, d2, d5});
            line1 = rt::fwrite("(A,6F10.2)", {" H, L1, L2, d1, d2, d5 =", mH, mL1, mL2, md1, md2, md5});
            break;
        default:
            fails1 = small({H, L1, L2, d1, d5});
            line1 = rt::fwrite("(A,5F10.2)", {" H, L1, L2, d1, d5 =", mH, mL1, mL2, md1, md5});
            break;
    }
    // The least size goes with the dimensions, in their unit.
    {
        const bool feet = RAWDAT.GENDES(126) == 2 || RAWDAT.GENDES(126) == 3;
        // The test itself stays in metres; in feet the limit is printed as 0.30.
        line1 += rt::fwrite("(A,F5.2,A)", {"  (each at least", feet ? 0.09f / 0.3048f : 0.09f, feet ? " ft)" : " m)"});
    }
    // Failure is decided on the unconverted values, while a and b carry the converted ones for the
    // message. A depth equal to H passes, but L3 equal to L1 fails.
    const Check checks[] = {
        {1, true, fails1, 1076, 0, 0, 0},
        {2, true, d1 > H, 1070, 2194, mH, md1},
        {3, t1 || t2, d4 > H, 1070, 2195, mH, md4},
        {4, t1 || t3, d2 > H, 1070, 2196, mH, md2},
        {5, t1, d3 > H, 1070, 2197, mH, md3},
        {6, t3 || t4, d1 + d5 > H, 1071, 2198, mH, md1 + md5},
        {7, t3, d2 + d5 > H, 1071, 2199, mH, md2 + md5},
        {8, true, L3 >= L1, 1072, 2200, mL1, mL3},
        {9, t2 || t4, L4 >= L1, 1073, 2201, mL1, mL4},
        {10, t2 || t4, L3 + L4 >= L1, 1074, 2202, mL1, mL3 + mL4},
    };
    for (const Check& c : checks) {
        if (!c.applies || !c.fails) continue;
        if (quiet) {
            status = c.number;
            return;
        }
        status += c.number;
        std::string line = c.number == 1 ? line1 : house::numbered_line(c.text, {c.a, c.b});
        if (line.size() > 256) line.resize(256);
        WINMSG(line);
        REPTCHC.REQSTR = line;
        rt::int32 answer = 0;
        ALERT(c.alert, -10046, answer);
        // Any answer but 1 ends the checks, leaving in status the sum up to and including this
        // failure.
        if (answer != 1) return;
    }
}

}  // namespace qor
