// Quick-entry runs: the geometry check and the build (functions 1 and 3),
// the weather directory (5), the fuel lists and the fuel library step (20
// to 26), the calculation with the quick-entry fuel choices (27), the test
// of the application mode (33), the temporary house file (34 to 36) and the
// storey-count check (37).
#include "rt/std_common.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "internal.h"
#include "qor/house.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/paths.h"

namespace qor {
namespace qem {

namespace {

constexpr const char* kTempName = "LocalTmp.HDF";

// The temporary house file: the data folder followed by its name.
std::string temp_path() {
    // No separator is put between folder and name, so the folder must already end in one after
    // FIXPATH.
    rt::FText<256> folder = FILNAM.HFILES(7);
    FIXPATH(folder);
    return folder.trimmed() + kTempName;
}

// Points HFILES(1) and HFILE1 at the temporary path, lets HSEHND write the house there, then puts
// both names back. On failure status keeps the value the caller passed in.
void save_temporary(rt::int32& status) {
    auto& s = state();
    const std::string path = temp_path();
    s.saved_hfiles1 = FILNAM.HFILES(1);
    s.saved_hfile1 = FILNAM.HFILE1;
    FILNAM.HFILES(1) = path;
    FILNAM.HFILE1 = path;
    // RUNSTATE is 0 only while HSEHND runs and gets its old value back below, whether or not the
    // save worked.
    const rt::int32 runstate = CONDAT.RUNSTATE();
    CONDAT.RUNSTATE() = 0;
    rt::int32 st = 0;
    HSEHND(3, st);
    // A copy that could not be written (a full disk) is told, with the
    // reason the save met, and fails the run.
    if (st == 0) FILE_PROBLEM(path, 6421);
    // A nonzero flag means a copy exists; restore_temporary refuses to run without it.
    s.tmp_flag = st;
    CONDAT.RUNSTATE() = runstate;
    FILNAM.HFILES(1) = s.saved_hfiles1;
    FILNAM.HFILE1 = s.saved_hfile1;
    REPTCHC.ASTRING = path;
    if (s.tmp_flag != 0) {
        status = 0;
    } else {
        // No copy was written: nothing of an older copy may stay behind.
        std::error_code ec;
        // The error-code form does not throw, so a file that is not there does no harm.
        std::filesystem::remove(rt::resolve_path(path), ec);
    }
}

// Loads the copy written by save_temporary over the current house, but carries six values of the
// current RAWDAT across the load. Status becomes 0 only when the load succeeds.
void restore_temporary(rt::int32& status) {
    auto& s = state();
    if (s.tmp_flag == 0) {
        WINMB("Programmer error - attempt to restore non-existant local temporary HDF : Function #35");
        return;
    }
    const std::string path = temp_path();
    FILNAM.HFILES(1) = path;
    FILNAM.HFILE1 = path;
    auto& R = RAWDAT;
    // The offsets are in bytes, divided by the element size to give an index: 38828 / 2 is 16-bit
    // element 19414, and 39132 / 4 is 32-bit element 9783. They must be read before HSEHND refills
    // the block.
    const rt::int16 w1 = R.el_i2(38828 / 2), w2 = R.el_i2(38830 / 2), w3 = R.el_i2(38832 / 2),
                    w4 = R.el_i2(38834 / 2);
    const rt::real4 r1 = R.el_r4(39132 / 4), r2 = R.el_r4(39144 / 4);
    rt::int32 st = 0;
    HSEHND(2, st);
    // A failed load also clears the flag, so a further restore is refused until a new save
    // succeeds.
    s.tmp_flag = st;
    R.el_i2(38828 / 2) = w1;
    R.el_i2(38830 / 2) = w2;
    R.el_i2(38832 / 2) = w3;
    R.el_i2(38834 / 2) = w4;
    R.el_r4(39132 / 4) = r1;
    R.el_r4(39144 / 4) = r2;
    // These names date from the save, so a house name changed between save and restore gives way
    // to the saved one.
    FILNAM.HFILES(1) = s.saved_hfiles1;
    FILNAM.HFILE1 = s.saved_hfile1;
    if (s.tmp_flag != 0) status = 0;
}

// Reports success even when there was no file to remove, and clears the flag so that a later
// restore is refused.
void delete_temporary(rt::int32& status) {
    state().tmp_flag = 0;
    std::error_code ec;
    std::filesystem::remove(rt::resolve_path(temp_path()), ec);
    status = 0;
}

void weather_directory(rt::int32& status) {
    auto& F = FILNAM;
    int n = F.HFILN.used();
    // One closing NUL is dropped so that it does not end up inside WTHDIR; an empty HFILN gives an
    // empty directory.
    if (n > 0 && F.HFILN[std::size_t(n - 1)] == '\0') --n;
    F.WTHDIR = F.HFILN.sub(1, std::size_t(std::max(n, 0)));
    rt::FText<256> dir = F.ALTPTH(1);
    rt::FText<256> out;
    rt::int32 st = 0;
    WFDIR(DEVICE.GENUNIT, DEVICE.WTHUNIT, dir, out, st);
    status = st;
    // On a nonzero result these names keep their earlier values, though WTHDIR has already
    // changed. CONFIG runs last, once the new names are in place.
    if (st == 0) {
        F.HOTFIL(2) = F.WTHDIR;
        F.HOTFIL(4) = F.WTHFIL;
        F.HFILES(6) = out;
        rt::int32 cst = 0;
        CONFIG(1, cst);
    }
}

void fuel_list(const rt::int32& function, rt::int32& status) {
    auto& s = state();
    // Functions 20 to 24 become fuel types 1 to 5, so function 21 lists the entries whose FUELTYP
    // is 2.
    const int f = function - 19;
    if (DEVICE.IODFLT(16) < 1) {
        status = 0;
        return;
    }
    int found[16];
    int n = 0;
    // Looks at no more than 80 library entries and keeps the first 16 matches, the size of found.
    for (int k = 1; k <= FUELC01.NUMFUEL && k <= 80 && n < 16; ++k)
        if (FUELC01.FUELTYP(k) == f) found[n++] = k;
    if (n == 0) WINMSG(" VRbuild QEMFUN Stop @ Fuel Lib Incomplete");
    for (int j = 1; j <= n; ++j) {
        const int k = found[j - 1];
        // The code in its 8 columns, " - ", then the trimmed name.
        FILNAM.FILLST(j) = FUELC02.FUELNAM(k).str() + " - " + FUELC02.FUELDOC(k).trimmed();
    }
    rt::int32 list = -1;
    SETQUE(list, n, &FILNAM.FILLST(1));
    // The handle is kept per fuel type so that remove_fuel_lists can find the list again; the
    // caller gets the same number as status.
    s.NEWQS(f) = list;
    status = list;
}

void remove_fuel_lists(rt::int32& status) {
    auto& s = state();
    const rt::int32 a = REPTCH.QADDLO, b = REPTCH.QADDHI;
    for (int q = 1; q <= 5; ++q) {
        // The search starts one past QADDLO and is held within slots 1 to 768. Only the first slot
        // holding the handle is cleared. A handle of 0 can match only a slot that is already 0, so
        // nothing changes.
        for (rt::int32 i = std::max<rt::int32>(a + 1, 1); i <= b && i <= 768; ++i)
            if (REPTCH.ZEMNQU(i) == s.NEWQS(q)) {
                REPTCH.ZEMNQU(i) = 0;
                break;
            }
    }
    status = 0;
}

void run_with_fuel_choices(rt::int32& status) {
    auto& Q = QEM001;
    auto& G = RAWDAT.GENDES;
    if (FUELC01.FCFLdd != 0) {
        int c = 0;
        for (int k = 103; k <= 107; ++k)
            if (Q.QEMOPT(k) > 0) ++c;
        if (c > 0) {
            for (int f = 1; f <= 5; ++f) {
                // One choice is enough to fill the whole table, and fuels without a choice get 1.
                // With QEMOPT(103) = 4 and the others 0, row 1 holds 4 in all twelve months and
                // rows 2 to 5 hold 1.
                const rt::int32 r = Q.QEMOPT(102 + f) > 0 ? Q.QEMOPT(102 + f) : 1;
                for (int m = 1; m <= 12; ++m) RAWDAT.FUELRT(f, m) = rt::int16(r);
            }
            FUELC01.FRSet = 1;
            FUELC01.FCCalc = 1;
            // The number of choices is reduced to a flag, so GENDES(21) receives 1 or 0.
            c = 1;
        }
        G(21) = rt::int16(c);
    }
    run_calculation(3);
    rt::real4 energy = RAWDAT.SHCAP;
    // The two factors are inverses: 10000 in a unit other than "M" gives about 2.93 in QEMREL(69)
    // and about 10000 again in QEMREL(70).
    if (RAWCHR.IMUCHR() != "M") energy *= 0.000293071f;
    // The run reports through GENDES(13). Zero or less leaves status as it came in, which is also
    // the outcome when no calculation is installed.
    if (G(13) > 0) status = 0;
    // The energy is stored independently of status: QEMOPT(49) = 1 holds it back, unless
    // GENDES(13) is -522.
    if (G(13) == -522 || Q.QEMOPT(49) != 1) {
        Q.QEMREL(69) = energy;
        Q.QEMREL(70) = energy * 3412.141f;
    }
}

}  // namespace

void fuel_library_step(const rt::int32& function) {
    auto& D = DEVICE;
    auto& F = FUELC01;
    // A reference, so each assignment to count writes IODFLT(16), which fuel_list and function 26
    // read.
    rt::int32& count = D.IODFLT(16);
    // Setting the count to 0 forces the load further down.
    if ((function == 27 && F.FCFLdd == 0) || function == 26) count = 0;
    if (count > 0) {
        const std::string name = FUELC02.FCFILN.str();
        const auto pos = name.find(".CST");
        // At least three characters must stand before ".CST": "ABC.CST" passes, "AB.CST" does not.
        // The search is case-sensitive.
        if (pos == std::string::npos || pos < 3) {
            count = 0;
            F.FCFLdd = 0;
        }
    }
    if (count < 1 && D.IODFLT(23) == 2001) {
        rt::FText<256> name = FILNAM.HFILES(4);
        load_fuel_file(name);
        // Handles of lists made from the previous library are forgotten before the new count is
        // set.
        state().NEWQS.fill(0);
        count = F.NUMFUEL;
    }
}

// The builds, the save, the restore and the calculation write status only on success, so a caller
// must pass in a nonzero value to recognise a failure. Function 26 and unknown numbers leave it
// untouched.
void run_function(const rt::int32& function, bool metric, rt::int32& status) {
    switch (function) {
        case 1: {
            rt::int32 ok = 0;
            BUILDQ(1, ok);
            // BUILDQ answers 1 for success, while status uses 0 for it.
            if (ok == 1) {
                WINMSG(" Geometry Check Completed");
                status = 0;
            } else {
                WINMSG(" Geometry Check failed");
            }
            return;
        }
        case 3: {
            rt::int32 ok = 0;
            BUILDQ(3, ok);
            if (ok == 1) {
                DEVICE.UNTITLED = 0;
                DEVICE.RUNST2 = 1;
                status = 0;
            } else {
                WINMSG(" Unable to generate QEM house data");
            }
            return;
        }
        case 5: weather_directory(status); return;
        case 20:
        case 21:
        case 22:
        case 23:
        case 24: fuel_list(function, status); return;
        case 25: remove_fuel_lists(status); return;
        case 26: FUELC01.FCFLdd = rt::int16(DEVICE.IODFLT(16) > 0 ? 1 : 0); return;
        case 27: run_with_fuel_choices(status); return;
        case 33:
            if (RAWDAT.GENDES(86) < 1) {
                rt::int32 answer = 0;
                ALERT(940, 10007, answer);
                // The status is the alert's number, whatever the user answers.
                status = 940;
            } else {
                status = 0;
            }
            return;
        case 34: save_temporary(status); return;
        case 35: restore_temporary(status); return;
        case 36: delete_temporary(status); return;
        case 37: CHECKMS(metric ? 1 : 0, status); return;
        default: WINMB(" ILL QemFun call #" + rt::fwrite("(I3)", {int(function)})); return;
    }
}

}  // namespace qem
}  // namespace qor
