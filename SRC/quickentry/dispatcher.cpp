// The quick-entry dispatcher: the steps before every function and the
// table of function numbers; the list reconciliation and the ceiling codes
// of its entry steps; the reset of the house that keeps its identification.
#include "rt/std_common.h"

#include "internal.h"
#include "qor/house.h"
#include "qor/services.h"

namespace qor {
namespace qem {

namespace {

// The construction that entry 3 of the foundation and pony-wall lists and
// the floor header share with the main walls.
struct EntryWall {
    rt::FText<10> code;
    rt::real4 value = 0;
};
EntryWall entry_wall() {
    EntryWall e;
    if (DEVICE.IODFLT(24) > 0) {
        e.code = LIBREC2.LIBSTR(3);
        e.value = LIBREC1.LIBREL(12);
    } else {
        e.code = QEM002.QEMCHR(3);
        e.value = QEM001.QEMREL(106);
    }
    return e;
}

// One list: 1 main walls, 2 foundation walls, 3 pony walls.
void reconcile(int list, const rt::int32& function, rt::int32& entry, rt::int32& sub, rt::FText<10>& code) {
    auto& Q = QEM001;
    auto& C = QEM002;
    rt::int32 k = entry;
    rt::int32 c = sub;
    const rt::int32 size = Q.QEMLST(list, 1, 1);
    if (k > size || k > 15) k = 0;
    if (k == 1 && zero_or_blank(code.view())) k = 0;
    if (k > 0) {
        const bool valid = c > 0 && c <= Q.QEMLST(list, 1, k + 1);
        if (!valid) {
            if (function == 3) {
                c = 2;
                sub = c;
            } else {
                code = kZero10;
                k = 1;
            }
        }
    } else if (list != 3 && function == 3) {
        k = list == 1 ? 3 : 5;
        c = list == 1 ? 2 : 1;
        entry = k;
        sub = c;
    } else {
        code = kZero10;
        k = 1;
    }
    if (k == 1) return;
    if (k < 1 || c < 1 || c > 12) {
        code = kZero10;
        return;
    }
    if (list == 1) {
        code = C.MWCODE(k, c);
    } else if (k == 3) {
        const EntryWall e = entry_wall();
        code = e.code;
        Q.QEMREL(list == 2 ? 107 : 90) = e.value;
    } else if (list == 2) {
        code = k <= 8 ? C.FNCODE(k, c) : rt::FText<10>::of(kZero10);
    } else {
        code = C.PWCODE(k, c);
    }
}

}  // namespace

void reconcile_lists(const rt::int32& function) {
    auto& Q = QEM001;
    auto& C = QEM002;
    const bool main = function < 1 || function == 1 || function == 2 || function == 3 || function == 18;
    // QEMOPT(21), (22) and QEMCHR(4) hold the foundation-wall list entry,
    // sub-choice and code only for a crawl space; for the other foundations
    // they are the interior insulation extent, level and code, which the
    // list must not rewrite.
    const bool crawl = Q.QEMOPT(7) >= 7 && Q.QEMOPT(7) <= 9;
    const bool fnd = crawl && (function < 1 || function == 1 || function == 2 || function == 3 || function == 19);
    if (main) reconcile(1, function, Q.QEMOPT(17), Q.QEMOPT(18), C.QEMCHR(3));
    if (fnd) reconcile(2, function, Q.QEMOPT(21), Q.QEMOPT(22), C.QEMCHR(4));
    if (function == 39) reconcile(3, function, Q.QEMOPT(75), Q.QEMOPT(76), C.QEMCHR(11));
}

void ceiling_codes() {
    auto& Q = QEM001;
    for (int l = 1; l <= 2; ++l) {
        const rt::int32 type = Q.QEMOPT(l == 1 ? 15 : 39);
        const rt::int32 sel = Q.QEMOPT(l == 1 ? 16 : 40);
        if (sel == 1) continue;
        if (sel >= 3 && sel <= 15)
            QEM002.QEMCHR(l) = QEM002.CECODE(type == 4 || type == 5 ? 2 : 1, sel);
        else
            QEM002.QEMCHR(l) = kZero10;
    }
}

void preserving_reset() {
    const auto id0 = RAWCHR.HSEID0;
    const auto id1 = RAWCHR.HSEID1;
    const auto id2 = RAWCHR.HSEID2;
    const auto jflag = JUSTIFYDLG.JUSTIFY_FLAG;
    const auto jtxt = JUSTIFYDLG.JUSTIFY_TXT;
    const auto rct5 = RAWCHR.RCT5;
    const auto rct1 = RAWCHR.RCT1;
    const auto fileid = RAWCHR.FileID;
    const auto previd = RAWCHR.PreviousFileID;
    const rt::int32 o149 = QEM001.QEMOPT(149), o150 = QEM001.QEMOPT(150);
    NEWHSE();
    RAWCHR.HSEID0 = id0;
    RAWCHR.HSEID1 = id1;
    RAWCHR.HSEID2 = id2;
    JUSTIFYDLG.JUSTIFY_FLAG = jflag;
    JUSTIFYDLG.JUSTIFY_TXT = jtxt;
    RAWCHR.RCT5 = rct5;
    RAWCHR.RCT1 = rct1;
    RAWCHR.FileID = fileid;
    RAWCHR.PreviousFileID = previd;
    QEM001.QEMOPT(149) = o149;
    QEM001.QEMOPT(150) = o150;
}

}  // namespace qem

void QEMFUN(const rt::int32& function, rt::int32& status) {
    using namespace qem;
    const bool metric = QEM001.QEMOPT(6) < 2;
    const bool library_imperial = status == 2 || status == 3;
    status = function;

    // The construction lists come with the language files; they are read
    // once, when the model holds none.
    if (!state().lists_tried && QEM001.QEMLST(1, 1, 1) == 0 && QEM001.QEMLST(2, 1, 1) == 0 &&
        QEM001.QEMLST(3, 1, 1) == 0 && texts_loaded()) {
        state().lists_tried = true;
        load_quick_entry_lists();
    }

    if (function < 4 || function == 18 || function == 19 || function == 39) reconcile_lists(function);
    if (function < 4) ceiling_codes();
    if (function == 1 || function == 3) preserving_reset();
    if (function == 3 || (function >= 20 && function <= 27)) fuel_library_step(function);

    switch (function) {
        case 2: data_check(status); return;
        case 4: new_quick_entry_house(); status = 0; return;
        case 6:
            clear_quick_entry(false);
            status = 0;
            return;
        case 7: garage_dimensions(metric); status = 0; return;
        case 32: default_heights_fn32(); status = 0; return;
        case 98: default_walkout(); return;
        case 99: default_house(); status = 0; return;
        default: break;
    }
    if ((function >= 8 && function <= 19) || (function >= 28 && function <= 31) || function == 39) {
        code_value(function, metric, library_imperial, status);
        return;
    }
    if (function == 1 || function == 3 || function == 5 || function == 20 || function == 21 || function == 22 ||
        function == 23 || function == 24 || function == 25 || function == 26 || function == 27 ||
        (function >= 33 && function <= 37)) {
        run_function(function, metric, status);
        return;
    }
    WINMB(" ILL QemFun call #" + rt::fwrite("(I3)", {int(function)}));
}

}  // namespace qor
