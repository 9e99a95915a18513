// The rating export of a house and its upgraded copy: the upgraded house,
// the base house in the general mode and the base house in the rating mode
// calculated in turn, their extra results gathered, range-checked and
// written as a heading line and a value line of the selected variables
// beside the base house's data file, with "TSV" for its extension.  The
// house the core held is saved first and restored on every path.
#include "rt/std_common.h"

#include <cmath>
#include <string>

#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/econ.h"
#include "qor/export.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/report.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "runs_state.h"

namespace qor {
namespace {

std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

bool exists_in_data_folder(const std::string& name) {
    return rt::file_exists(FILNAM.HFILES(7).trimmed() + name);
}

// Loads FILELIST(d): true when loaded.
bool load(int d) {
    FILNAM.HFILE1 = PFILE1.FILELIST(d).view();
    rt::int32 st = 0;
    HSEHND(2, st);
    // Here 1 means success, while the QEMFUN calls report success with 0.
    return st == 1;
}

void ceiling_check() {
    rt::real4 h = 0;
    rt::int32 s = 0;
    CHECK_CEILING_HT(1, QEM001.QEMREL(241), h, s);
}

// One calculation in application mode `mode`, in metric units; `letter`
// receives the house's unit letter before the conversion.
bool calculate(int mode, char& letter, bool rating_base) {
    auto& R = RAWDAT;
    R.GENDES(87) = rt::int16(mode);
    if (mode == 2) R.GENDES(100) = 100;
    // Taken before the conversion overwrites it; the range check later needs the base house's own
    // units.
    letter = RAWCHR.IUNITS()[0];
    if (letter != 'M') {
        CVUNIT(std::string(1, letter), "M");
        RAWCHR.IUNITS() = "M";
    }
    SETFUELRATE();
    // Set only around the calculation and cleared again on success and failure alike, so that no
    // other run is treated as the rating base.
    if (rating_base) R.GENDES(99) = 1;
    rt::int32 m3 = 3;
    CALRPT(m3);
    if (rating_base) R.GENDES(99) = 0;
    return R.GENDES(13) > 0;
}

rt::real4 basement_losses(bool present_only) {
    rt::real4 x = 0;
    for (int c = 5; c <= 17; ++c)
        if (!present_only || RAWDAT.NTRIES(c) > 0) x += CALDAT.QCOMP(c);
    return x;
}

rt::real4 window_losses() {
    rt::real4 x = 0;
    for (int z = 1; z <= 9; ++z)
        for (int i = 1; i <= 3; ++i) x += SUMMR1.ZONSUM(i, z, 3);
    return x;
}

bool heat_pump() { return RAWCHR.HTPUMP()[0] == 'Y'; }

rt::real4 heating_energy() {
    // The indexes are byte offsets divided by the element size: 3836 / 4 is element 959. A heat
    // pump house adds two figures, another takes one.
    return heat_pump() ? SUMMR1.el_r4(3836 / 4) + SUMMR1.el_r4(3840 / 4) : SUMMR1.el_r4(3816 / 4);
}
// Both sources are ratios, turned into per cent here.
rt::real4 heating_efficiency() { return heat_pump() ? HEATPM.el_r4(48 / 4) * 100.0f : RAWDAT.SPDWEF(1) * 100.0f; }

// The values of the upgraded house.
void upgraded_values(IExtra& ix, RExtra& rx, bool noround) {
    auto& R = RAWDAT;
    auto& K = CALDAT;
    ix(1) = R.el_i2(48068 / 2);
    ix(2) = R.el_i2(47400 / 2);
    ix(3) = ix(7) = HEATPM.el_i2(452 / 2);
    ix(4) = R.NDHWTYP(1);
    ix(5) = R.NDHWTYP(3);
    ix(6) = heat_pump() ? 1 : 2;
    ix(9) = R.GENDES(157);
    ix(10) = R.GENDES(158);
    ix(11) = R.GENDES(111);
    ix(23) = R.GENDES(132);
    rx(1) = R.SPDWEF(4);
    rx(2) = HEATPM.el_r4(416 / 4);
    {
        int f = R.NDHWTYP(3);
        if (f < 1 || f > 6) f = 1;
        const int t = R.NDHWTYP(1);
        // A fuel out of range becomes 1, and so does the fuel when the type is not in its list.
        // The type itself is kept for the test that follows.
        if (t < 1 || t > CONDAT.NUMDHW(f)) f = 1;
        // The one hot water figure goes into one of two columns, and the other gets 0. Fuel 1 with
        // type 6 fills rx(4); fuel 2 with a valid type 6 fills rx(3).
        if (f == 1 && t >= 5)
            rx(3) = 0, rx(4) = R.DHWDAT(11);
        else
            rx(3) = R.DHWDAT(11), rx(4) = 0;
    }
    rx(5) = R.el_r4(47300 / 4);
    rx(6) = K.RVALUE(1);
    rx(8) = K.RVALUE(2);
    {
        rt::real4 a = 0, ar = 0;
        for (int c : {5, 10, 11, 14, 15}) a += K.ARNET(c), ar += K.ARNET(c) * K.RVALUE(c);
        // Mean R-value weighted by area: 60 at 2 and 40 at 3 give 240 / 100.001, about 2.4. The
        // small term gives 0 instead of a division by zero when there is no such area.
        rx(7) = ar / (0.001f + a);
    }
    // GENDAT 82 to 85 go to rx 15 to 18, and 88 to 91 to rx 25 to 28.
    for (int i = 0; i < 4; ++i) rx(15 + i) = R.GENDAT(82 + i), rx(25 + i) = R.GENDAT(88 + i);
    rx(19) = R.GENDAT(87) * 1000.0f;
    rx(29) = R.GENDAT(93);
    rx(30) = R.el_r4(47292 / 4);
    rx(38) = K.QCOMP(27);
    rx(39) = basement_losses(false);
    rx(40) = K.QCOMP(1);
    rx(41) = K.QCOMP(2);
    rx(42) = window_losses();
    // With the NoRound file present the unrounded rating replaces the rounded one.
    rx(44) = noround ? R.GENDAT(123) : R.GENDAT(71);
    rx(46) = heating_energy();
    rx(47) = K.DSGNHL;
    rx(49) = heating_efficiency();
    rx(51) = R.GENDAT(94);
    rx(52) = R.GENDAT(95);
    rx(54) = K.QCOMP(4);
    // Without a real area the R-value would mean nothing, so 0 is exported.
    rx(56) = K.AREA(4) > 0.1f ? K.RVALUE(4) : 0.0f;
    rx(59) = R.GENDAT(86);
    rx(60) = R.GENDAT(92);
}

// Values taken after the upgraded run whatever its outcome.
void upgraded_always(RExtra& rx) {
    auto& R = RAWDAT;
    // The second part counts only when GENDES(91) is 2. general_values applies the same rules to
    // the base house for rx 68, 69, 72 and 73, so change both together.
    rx(70) = HRVDAT.el_r4(288 / 4) + (R.GENDES(91) == 2 ? R.GENDAT(63) : 0.0f);
    rx(71) = HRVDAT.el_r4(292 / 4) + (R.GENDES(91) == 2 ? HRVDAT.el_r4(344 / 4) : 0.0f);
    // The first figure wins if it is positive; otherwise the second is used when GENDES(143) is 1,
    // and failing that 0.
    rx(74) = R.GENDAT(144) > 0 ? R.GENDAT(144) : R.GENDES(143) == 1 ? R.GENDAT(131) : 0.0f;
    rx(75) = R.GENDES(144) == 1 ? R.GENDAT(132) : 0.0f;
    for (int i = 0; i < 5; ++i) rx(76 + i) = R.GENDAT(146 + i);
}

void rating_values(RExtra& rx, bool noround) {
    auto& R = RAWDAT;
    auto& K = CALDAT;
    // Same sources as in upgraded_values but other columns: 9 to 12 and 20 to 23 for the base
    // house as rated.
    for (int i = 0; i < 4; ++i) rx(9 + i) = R.GENDAT(82 + i), rx(20 + i) = R.GENDAT(88 + i);
    rx(13) = R.GENDAT(87) * 1000.0f;
    rx(14) = HRVDAT.el_r4(320 / 4) * 3.6f + SUMMR1.el_r4(14272 / 4);
    rx(24) = R.GENDAT(93);
    rx(31) = R.GENDAT(94);
    rx(32) = R.GENDAT(95);
    rx(33) = K.QCOMP(27);
    rx(34) = basement_losses(true);
    rx(35) = K.QCOMP(1);
    rx(36) = K.QCOMP(2);
    rx(37) = window_losses();
    rx(43) = noround ? R.GENDAT(123) : R.GENDAT(71);
    rx(45) = heating_energy();
    rx(48) = heating_efficiency();
    rx(50) = K.DSGNHL;
    rx(53) = K.QCOMP(4);
    rx(55) = K.AREA(4) > 0.1f ? K.RVALUE(4) : 0.0f;
    rx(57) = R.GENDAT(86);
    rx(58) = R.GENDAT(92);
    for (int i = 0; i < 5; ++i) rx(81 + i) = R.GENDAT(146 + i);
    std::string line = "rExtra(34) 5..17" + rt::fwrite("(1PG14.6)", {rx(34)});
    for (int c = 5; c <= 17; ++c) line += rt::fwrite("(1PG12.4)", {K.QCOMP(c)});
    WINMSG(line);
}

void general_values(IExtra& ix, RExtra& rx) {
    auto& R = RAWDAT;
    auto& B = BSMT96;
    ix(20) = R.NTRIES(15) > 0 ? 1 : 0;
    // These columns are summed up below and rx outlives the call in the shared state, so without
    // the reset a second export would add to the first.
    for (int k = 64; k <= 67; ++k) rx(k) = 0;
    for (int i = 1; i <= 24; ++i) {
        const int kind = B.IFNDATN(i, 1);
        // Kinds 0 and 1 add nothing. Kind 2 goes to column 64, 3 to 67, 7 to 65 as the sum of two
        // values, and any other to 66.
        if (kind <= 1) continue;
        if (kind == 2)
            rx(64) += B.RFNDATN(i, 1);
        else if (kind == 3)
            rx(67) += B.RFNDATN(i, 1);
        else if (kind == 7)
            rx(65) += B.RFNDATN(i, 32) + B.RFNDATN(i, 33);
        else
            rx(66) += B.RFNDATN(i, 1);
    }
    rx(68) = HRVDAT.el_r4(288 / 4) + (R.GENDES(91) == 2 ? R.GENDAT(63) : 0.0f);
    rx(69) = HRVDAT.el_r4(292 / 4) + (R.GENDES(91) == 2 ? HRVDAT.el_r4(344 / 4) : 0.0f);
    rx(72) = R.GENDAT(144) > 0 ? R.GENDAT(144) : R.GENDES(143) == 1 ? R.GENDAT(131) : 0.0f;
    rx(73) = R.GENDES(144) == 1 ? R.GENDAT(132) : 0.0f;
}

// The export file: heading and value line of the selection of list 118,
// always with the English strings.  True when written.
bool write_rating_file(const std::string& target, const IExtra& ix, const RExtra& rx, std::string_view text,
                       std::string_view window, bool& language_changed) {
    auto& D = DEVICE;
    // Sets up the export tables on first need; if that fails, no file is touched.
    if (!export_tables_ready() && !INISTR()) return false;
    INISEL(118);
    WINMSG(rt::fwrite("(I5)", {MCP002.nSelect}) + " # of selections");
    if (D.IODFLT(6) > 0) {
        export_texts_english();
        // Told to the caller through the reference, so that the language is put back even if a
        // later step here fails.
        language_changed = true;
    }
    start_row();
    EXPNAM2();
    // Copied out before the row is started again for the values.
    const std::string heading = row_text();
    start_row();
    EXPSS1(&TSVAL2, ix, rx, text, window);
    const std::string values = row_text();
    if (row_failed()) return false;
    if (values.empty()) {
        FILE_PROBLEM(target, 10242);
        return false;
    }
    // Heading and values are written in one go, each line ended by CR and LF, so a file with only
    // a heading is not left behind.
    if (!rt::write_file_atomic(rt::resolve_path(target),
                               report_utf8(heading) + "\r\n" + report_utf8(values) + "\r\n")) {
        FILE_PROBLEM(target, 6421);  // a write that failed: told with its reason
        return false;
    }
    return true;
}

void tell_written(const std::string& target) {
    if (DEVICE.IODFLT(23) == 2001) {
        GETSTR(10242);
        WINMB2S(REPTCHC.REQSTR.trimmed(), fill_numbered(1000, {std::string_view(target)}));
    } else if (DEVICE.LSWTCH(10) != 0) {
        WINMB("This should only appear for NOT-VR");
    }
}

}  // namespace

void UPGRPT(rt::int32& status) {
    auto& s = runsst::st();
    auto& D = DEVICE;
    auto& R = RAWDAT;
    // The two switch files are looked for once only; adding or removing one later has no effect
    // until reset_runs_state.
    if (s.upg_first) {
        s.upg_first = false;
        s.noround = exists_in_data_folder("NoRound.Qor");
        s.nocheck = exists_in_data_folder("NoTSV_Check.Qor");
        if (s.nocheck) WINMB(" TSV Checking has been turned OFF");
    }
    const rt::int32 entry_state = CONDAT.CVRPTR(96);
    const rt::int32 language = D.IODFLT(6);
    status = 0;
    static const std::string blank512(512, ' ');
    // A positive entry here refuses the export before anything is saved or changed. Otherwise it
    // is held at 0 during the runs and put back at the end.
    if (entry_state > 0) {
        std::string a = " UPGRPT CVRPTR(87..96)";
        for (int i = 87; i <= 96; ++i) a += rt::fwrite("(I9)", {CONDAT.CVRPTR(i)});
        WINMSG(a);
        WINMB(a);
        rt::int32 answer = 0;
        ALERT(622, 10007, answer);
        return;
    }
    CONDAT.CVRPTR(96) = 0;
    bool saved = false;
    std::string kept_astring;
    auto& ix = s.iextra;
    auto& rx = s.rextra;
    bool language_changed = false;
    // Taken before the first conversion to metric, which is what the labels have to be protected
    // from.
    const runsst::LabelKeep labels;

    // A lambda, so that each early return below leaves the runs but still reaches the restoring
    // steps after it.
    [&] {
        // An untitled house is not saved, and then saved stays false and the restore at the end is
        // skipped.
        if (D.UNTITLED == 0) {
            rt::int32 q = 0;
            QEMFUN(34, q);
            if (q != 0) return;
            saved = true;
        }
        kept_astring = rtrim(REPTCHC.ASTRING.str());
        // Without a name for the upgraded house, the name held in ASTRING on entry is used.
        if (PFILE1.FILELIST(2).is_blank()) PFILE1.FILELIST(2) = kept_astring;
        WINMSG("UpgRPT User, NumVar, NumFmp" + rt::fwrite("(3I6)", {D.IODFLT(17), MCP002.NumVar, MCP002.NumFmp}));
        for (int d = 1; d <= 2; ++d) {
            const std::string name = PFILE1.FILELIST(d).trimmed();
            const int len = int(name.size());
            if (len < 2 || len > 255) {
                WINMB(fill_numbered(3030, {std::string_view(name), len}));
                return;
            }
            if (!rt::file_exists(name)) {
                WINMB(fill_numbered(3031, {std::string_view(name)}));
                return;
            }
        }
        char letter = 'M', base_letter = 'M';
        // Run 1: the upgraded house.
        bool ok = load(2);
        if (D.IODFLT(23) == 2001) {
            rt::int32 v = 0;
            VR8IMPORT(4, v);
        }
        WINMSG(" Upgrade = " + PFILE1.FILELIST(2).trimmed() + rt::fwrite("(I4)", {ok ? 1 : 0}));
        ix(8) = R.el_i2(48070 / 2);
        if (ok) {
            ceiling_check();
            ok = calculate(2, letter, false);
            upgraded_values(ix, rx, s.noround);
            WINMSG("Run 3 - Upgrade run complete");
        }
        upgraded_always(rx);
        // Asked while the upgraded house is still in the core, before the base house is loaded
        // over it.
        const std::string window = FAVORITEWINDOW();
        if (!ok) return;
        // The base house in the general mode, then in the rating mode: the
        // rating run comes last, so that the row's figures of the house
        // itself (its design heat loss, annual space heating and hot water)
        // are those of the house as rated, as the rating's own columns are.
        ok = load(1);
        if (D.IODFLT(23) == 2001) {
            rt::int32 v = 0;
            VR8IMPORT(4, v);
        }
        if (!ok) return;
        WINMSG("BaseCaseGe= " + PFILE1.FILELIST(1).trimmed());
        if (!calculate(1, letter, false)) return;
        general_values(ix, rx);
        // Loaded a second time because the general run has converted the house to metric and
        // changed its mode.
        ok = load(1);
        if (D.IODFLT(23) == 2001) {
            rt::int32 v = 0;
            VR8IMPORT(4, v);
        }
        if (!ok) return;
        // Kept from before the calculation and written back after it, so that the row shows the
        // value as loaded.
        const rt::int16 vent = R.el_i2(48070 / 2);
        ceiling_check();
        WINMSG("BaseCaseTM= " + PFILE1.FILELIST(1).trimmed());
        ix(21) = 2;
        ix(22) = R.GENDES(166);
        // Also read before the calculation; it is judged only after the range check.
        const rt::int32 base_type = R.GENDES(165);
        if (!calculate(2, base_letter, true)) return;
        R.el_i2(48070 / 2) = vent;
        rating_values(rx, s.noround);
        // The export file beside the base house.
        std::string target = PFILE1.FILELIST(1).trimmed();
        {
            rt::FText<256> full;
            full = target;
            PARSEP(full, FILNAM.HPATH, FILNAM.HFILN);
        }
        // The last three characters give way to the new extension: "HOUSE1.HSE" becomes
        // "HOUSE1.TSV".
        target = target.substr(0, target.size() - 3) + "TSV";
        WINMSG(" Export to " + target);
        WINMSG(" Use Tabs --==--> " + rt::fwrite("(I5)", {D.LSWTCH(13)}));
        WINMSG(" Exposed Flr" + rt::fwrite("(4(1PG12.4))", {rx(53), rx(54), rx(55), rx(56)}));
        if (!s.nocheck) {
            // Tells the check which units the base house was entered in: 2 for I, 3 for U and 1
            // for anything else. The values themselves are metric by now.
            D.IODFLT(27) = base_letter == 'I' ? 2 : base_letter == 'U' ? 3 : 1;
            rt::int32 cs = 0;
            TSV_CHECK(cs, ix, rx);
        }
        // The export is refused when the base house's type lies outside 0 to 2, unless ix(22) is
        // 1.
        if (ix(21) == 2 && ix(22) != 1 && (base_type < 0 || base_type > 2)) {
            WINMB(fill_numbered(1636, {base_type}));
            return;
        }
        if (!write_rating_file(target, ix, rx, blank512, window, language_changed)) return;
        // Set only once the file is written; each earlier way out leaves status at 0.
        status = 1;
        tell_written(target);
    }();

    if (language_changed) {
        restore_export_texts(language);
    }
    if (saved) {
        WINMSG("Export DONE, now Calling QEMFUN #35");
        rt::int32 r = 0;
        QEMFUN(35, r);
        // Step 36 follows only if step 35 succeeded.
        if (r == 0) QEMFUN(36, r);
        // Comes after the house is back, so that the labels end as they were on entry.
        labels.restore();
    }
    // Compared with the name kept on entry, not with ASTRING as it stands after the runs.
    if (!kept_astring.empty() && PFILE1.FILELIST(1).trimmed() == kept_astring) PFILE1.FILELIST(1).blank();
    CONDAT.CVRPTR(96) = entry_state;
    WINMSG("Export ALL DONE, now returning to caller");
}

// Writes the same two-line file from results the caller has already gathered. It loads and
// calculates no house, so there is none to save or restore; the caller's values are exported
// without a range check.
void UPGRPT_MURB(const IExtra& iextra, const RExtra& rextra, std::string_view units, std::string_view window,
                 rt::int32& status) {
    auto& D = DEVICE;
    const rt::int32 language = D.IODFLT(6);
    status = 0;
    if (CONDAT.CVRPTR(96) > 0) {
        std::string a = " UPGRPT_MURB CVRPTR(87..96)";
        for (int i = 87; i <= 96; ++i) a += rt::fwrite("(I9)", {CONDAT.CVRPTR(i)});
        WINMB(a);
        rt::int32 answer = 0;
        ALERT(622, 10007, answer);
        return;
    }
    FILNAM.HFILE1 = PFILE1.FILELIST(1).view();
    const std::string name = PFILE1.FILELIST(1).trimmed();
    const int len = int(name.size());
    if (len < 2 || len > 255) {
        WINMB(fill_numbered(3030, {std::string_view(name), len}));
        return;
    }
    if (!rt::file_exists(name)) {
        WINMB(fill_numbered(3031, {std::string_view(name)}));
        return;
    }
    {
        rt::FText<256> full;
        full = name;
        PARSEP(full, FILNAM.HPATH, FILNAM.HFILN);
    }
    const std::string target = name.substr(0, name.size() - 3) + "TSV";
    WINMSG(" Export to " + target);
    WINMSG(" Use Tabs --==--> " + rt::fwrite("(I5)", {D.LSWTCH(13)}));
    WINMSG(" Exposed Flr" + rt::fwrite("(4(1PG12.4))", {rextra(53), rextra(54), rextra(55), rextra(56)}));
    // The unit names and the window code reach the row builder blank-padded
    // to their widths.
    std::string text(units.substr(0, 512));
    // Cut to 512 first and then filled up, so shorter and longer texts both end at the fixed
    // width.
    text.resize(512, ' ');
    std::string code(window.substr(0, 6));
    code.resize(6, ' ');
    bool language_changed = false;
    if (write_rating_file(target, iextra, rextra, text, code, language_changed)) {
        status = 1;
        tell_written(target);
    }
    if (language_changed) {
        restore_export_texts(language);
    }
    WINMSG("Export ALL DONE, now returning to caller");
}

}  // namespace qor
