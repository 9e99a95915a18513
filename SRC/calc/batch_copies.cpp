// The ventilation-standard check before a calculation and the batch copies
// of a report pass.
#include "rt/std_common.h"

#include <filesystem>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/check.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {

void CHECKF326(rt::int32& pass) {
    auto& D = DEVICE;
    auto& X = RAWCHR;
    const rt::int32 diag = D.LSWTCH(10);
    D.LSWTCH(10) = 0;
    pass = 0;
    const std::string letter(1, X.CHSW(1)[0]);
    if (letter != "M") CVUNIT(letter, "M");
    const rt::int32 units = letter == "I" ? 2 : letter == "U" ? 3 : 1;
    RAWDAT.GENDES(126) = rt::int16(units);
    X.CHSW(1) = "M";
    HRVDAT.F326OK = 0;
    D.LSWTCH(15) = 1;
    rt::int32 st = units;
    HSECHK(0, st);
    X.CHSW(1) = letter;
    if (letter != "M") CVUNIT("M", letter);
    pass = HRVDAT.F326OK;
    D.LSWTCH(10) = diag;
    D.LSWTCH(15) = 0;
}

void SAVEBATCH8(rt::TextRef name, rt::int32& status) {
    status = 0;
    const int unit = DEVICE.HFUNIT;
    // Each copy is written beside its file and replaces it only when
    // complete, and only a file that is itself an earlier copy (or empty)
    // is replaced: the writers' test tells the user when a file is kept.
    auto write_with = [&](int which, const std::string& file, void (*writer)(const rt::int32&, rt::int32&)) {
        const std::string target = rt::resolve_path(file);
        std::error_code ec;
        if (std::filesystem::exists(target, ec) && !calc::older_copy_replaceable(which, target)) return false;
        const std::string temp = rt::make_temporary_beside(target);
        if (temp.empty()) return false;
        rt::OpenSpec how;
        how.file = temp;
        how.access = rt::Access::Stream;
        how.form = rt::Form::Unformatted;
        how.status = rt::OpenStatus::Replace;
        how.action = rt::Action::Write;
        if (rt::unit_open(unit, how) != 0) {
            std::filesystem::remove(temp, ec);
            return false;
        }
        rt::int32 st = 1;
        writer(unit, st);
        // A writer may close the unit itself; closing again does nothing.
        const int closed = rt::unit_close(unit);
        if (st == 0 && closed == 0) return rt::replace_file(temp, target);
        std::filesystem::remove(temp, ec);
        return false;
    };
    if (!write_with(1, name.trimmed(), &calc::ouv40)) return;
    const int n = name.used();
    if (n < 5) return;
    for (int k = n - 3; k < n; ++k) name.p[k] = "V80"[k - (n - 3)];
    if (!write_with(2, name.trimmed(), &calc::savev80)) return;
    status = 1;
}

void LEGACYFILE() {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    auto& N = FILNAM;
    int kind = 0;
    const auto batch = QEM005.INFO5.sub(1, 8);
    if (X.HSEID2(3).sub(1, 6) == "SAVEAS" || R.GENDES(134) == 1) kind = 1;
    else if (X.HSEID2(3).sub(1, 6) == "SAVV40" || batch == "BatchV80") kind = 2;
    else if (batch == "BatchV90") kind = 3;
    if (kind == 0) return;
    const rt::FText<256> save1 = N.HFILE1, save8320 = N.HFILES(1);
    FIXPATH(N.HFILES(7));
    // The copy always goes to the data folder, under a plain file name.
    std::string name;
    if (R.GENDES(134) == 1) {
        name = plain_file_name(LIBREC1.BATFIL.trimmed());
    } else if (kind == 1) {
        name = plain_file_name(X.HSEID0(1).trimmed()) + ".Hdf";
    } else {
        name = plain_file_name(QEM005.INFO6.trimmed()) + (kind == 2 ? ".V71" : ".v90");
    }
    N.HFILE1 = N.HFILES(7).trimmed() + name;
    rt::int32 st = 0;
    if (kind == 1) {
        HSEHND(3, st);
    } else if (kind == 2) {
        rt::FText<256> copy = N.HFILE1;
        SAVEBATCH8(copy, st);
    }
    const std::string msg = calc::text_line(1081, {N.HFILE1.trimmed(), st});
    WINMB(msg);
    WINMSG(msg);
    N.HFILE1 = save1;
    N.HFILES(1) = save8320;
}

}  // namespace qor
