// The standard's batch export of one house data file: loaded and calculated
// twice, checked against the standard's ranges, and written as a heading
// row and a value row, tab- or bar-separated, beside the house data file
// with "Tsv" for its extension.  The house the core held is kept and put
// back.
#include "rt/std_common.h"

#include <string>

#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/econ.h"
#include "qor/export.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/report.h"
#include "qor/run_outcome.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "state.h"

namespace qor {
namespace {
using exportst::st;

// Loads the house data file of FILELIST(1): status 1 loaded, 0 not.
rt::int32 load_export_house() {
    FILNAM.HFILE1 = PFILE1.FILELIST(1).view();
    rt::int32 status = 0;
    HSEHND(2, status);
    return status == 1 ? 1 : 0;
}

// One calculation of the loaded house in metric units; 1 when it gave a
// valid result.
rt::int32 calculate(char& letter) {
    auto& R = RAWDAT;
    R.GENDES(87) = 5;
    letter = RAWCHR.IUNITS()[0];
    if (letter != 'M') {
        CVUNIT(std::string(1, letter), "M");
        RAWCHR.IUNITS() = "M";
    }
    SETFUELRATE();
    R.GENDES(99) = 1;
    rt::int32 mode = 3;
    CALRPT(mode);
    R.GENDES(99) = 0;
    return R.GENDES(13) > 0 ? 1 : 0;
}

}  // namespace

void export_texts_english() {
    std::string why;
    if (!use_language('E', why)) WINMSG(" " + why);
}

void restore_export_texts(rt::int32 language) {
    std::string why;
    if (!use_language(language == 0 ? 'E' : 'F', why)) WINMSG(" " + why);
    DEVICE.IODFLT(6) = language;
}

void ASTEXPORT(rt::int32& status) {
    auto& s = st();
    auto& R = RAWDAT;
    auto& D = DEVICE;
    if (s.batch_first) {
        s.batch_first = false;
        s.checks_off = !exportst::find_in_data_folder("NoTSV_Check.Qor").empty();
        if (s.checks_off) WINMB(" TSV Checking has been turned OFF");
    }
    const rt::int32 language = D.IODFLT(6);
    const rt::int32 tabsep = D.LSWTCH(13);
    status = 0;
    bool kept = false;
    auto& ix = s.batch_iextra;
    auto& rx = s.batch_rextra;
    for (int k = 1; k <= 8; ++k) ix(k) = 0;
    for (int k = 1; k <= 64; ++k) rx(k) = 0;
    ix(1) = ix(2) = 1;
    char letter = 'M';
    bool language_changed = false;
    // An untitled house is kept in memory and put back too, so that the
    // export never leaves another house in the core.
    std::string untitled_image;
    bool untitled_kept = false;
    const rt::int32 untitled = D.UNTITLED;

    [&] {
        // Keep the core's house.
        if (D.UNTITLED == 0) {
            rt::int32 q = 0;
            QEMFUN(34, q);
            if (q != 0) return;
            kept = true;
        } else {
            rt::int32 q = 0;
            save_house_image(untitled_image, q);
            untitled_kept = q == 1;
        }
        WINMSG(rt::fwrite("(2I5,F8.1,I5)", {MCP002.NumVar, MCP002.NumFmp, HRVDAT.HRVTST(2, 1), tabsep}));
        // The house data file.
        FILNAM.HFILE1 = PFILE1.FILELIST(1).view();
        const std::string name = PFILE1.FILELIST(1).trimmed();
        const int len = LENSTR(FILNAM.HFILE1);
        if (len > 255 || len < 2) {
            WINMB(fill_numbered(3030, {std::string_view(name), len}));
            return;
        }
        if (!rt::file_exists(name)) {
            WINMB(fill_numbered(3031, {std::string_view(name)}));
            return;
        }
        // First calculation.
        rt::int32 run = load_export_house();
        // The house's own program mode, which the row names (the
        // calculations run in the standard's modes); forgotten on every way
        // out.
        struct ModeForgotten {
            ~ModeForgotten() { st().house_mode = 0; }
        } forgotten;
        st().house_mode = run == 1 ? R.GENDES(87) : 0;
        WINMSG("BaseCaseTM= " + name + rt::fwrite("(I4)", {run}));
        bool ok = run == 1;
        if (ok) {
            R.GENDES(100) = 100;
            ok = calculate(letter) == 1;
            EXPORTTMH(ix, rx);
            ix(8) = 0;
            rx(73) = 0;
        }
        // Values of the house in the core.
        {
            IExtra tx{};
            RExtra tr{};
            EXPORTTMH(tx, tr);
            for (int k = 64; k <= 69; ++k) rx(k) = tr(k);
        }
        rx(72) = R.GENDAT(144) > 0 ? R.GENDAT(144) : R.GENDES(143) == 1 ? R.GENDAT(131) : 0.0f;
        rx(73) = R.GENDES(144) == 1 ? R.GENDAT(132) : 0.0f;
        ix(20) = R.NTRIES(15) > 0 ? 1 : 0;
        // Second calculation.
        if (ok) {
            ok = load_export_house() == 1;
            if (ok) {
                WINMSG("BaseCaseGe= " + name + rt::fwrite("(F8.1,2I4)", {R.TMAIN, MCP002.NumVar, 0}));
                ok = calculate(letter) == 1;
            }
        }
        // Range checks.  A house that did not load or calculate is not
        // exported: the core holds another house's values.
        ix(21) = 3;
        ix(22) = 2;
        if (!ok) return;
        if (!s.checks_off) {
            D.IODFLT(27) = letter == 'I' ? 2 : letter == 'U' ? 3 : 1;
            // The export's own check set: the status, 1 here, selects it.
            rt::int32 cs = 1;
            TSV_CHECK(cs, ix, rx);
        }
        // The output file.
        std::string target = name;
        rt::FText<256> full;
        full = name;
        PARSEP(full, FILNAM.HPATH, FILNAM.HFILN);
        target = target.substr(0, target.size() - 3) + "Tsv";
        WINMSG(" Export to " + target);
        WINMSG(" Use Tabs --==--> " + rt::fwrite("(I5)", {tabsep}));
        if (!export_tables_ready() && !INISTR()) return;
        INISEL(1078);
        WINMSG(" Ast export list #" + rt::fwrite("(2I5)", {1078, MCP002.nSelect}) + "   # of selections");
        if (language > 0) {
            export_texts_english();
            language_changed = true;
        }
        start_row();
        EXPNAM2();
        const std::string heading = row_text();
        start_row();
        const rt::int32 mode = R.GENDES(87);
        R.GENDES(87) = 3;
        static const std::string blank512(512, ' ');
        EXPSS1(&TSVAL2, ix, rx, blank512, "      ");
        R.GENDES(87) = mode;
        const std::string values = row_text();
        const std::string native = rt::resolve_path(target);
        if (row_failed()) return;
        if (values.empty()) {
            FILE_PROBLEM(target, 10242);
            return;
        }
        if (!rt::write_file_atomic(native, report_utf8(heading) + "\r\n" + report_utf8(values) + "\r\n")) {
            FILE_PROBLEM(target, 6421);  // a write that failed: told with its reason
            return;
        }
        status = 1;
        if (D.LSWTCH(10) != 0) WINMB("This should only appear for NOT-VR");
    }();

    if (language_changed) {
        restore_export_texts(language);
    }
    if (kept) {
        WINMSG("Export DONE, now Calling QEMFUN #35");
        rt::int32 q = 0;
        QEMFUN(35, q);
        if (q == 0) QEMFUN(36, q);
    }
    if (untitled_kept) {
        rt::int32 q = 0;
        load_house_image(untitled_image, q);
        D.UNTITLED = untitled;
    }
    WINMSG("Export ALL DONE, now returning to caller");
    D.LSWTCH(13) = tabsep;
}

}  // namespace qor
