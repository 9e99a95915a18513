// The stand-alone report driver (RPTDRV) and the page heading (NEWPG).
#include "rt/std_common.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/report.h"
#include "qor/report/readable.h"
#include "qor/report/results.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
namespace {

constexpr int kCopyUnit = 55;
constexpr int kMaxLines = 9999;

struct DriverState {
    std::string report;   // THEREPORT, as stored
    std::string copy;     // the copy without the marker column ("...Txt")
    std::string temp;     // the unique temporary the report is written to
    std::string companion;  // a copy made from the report, gone when it is replaced
    int open_status = 0;  // status of the last open (0 = opened)
    int read_back_error = 0;  // the system's reason the last report closed did not read back
    bool opened_once = false;
    // NEWPG: the heading name and its length, from the first heading of a file.
    rt::FText<256> hname{};
    int hlen = 0;
};
DriverState& ds() {
    static DriverState s = [] {
        DriverState d;
        d.hname.blank();
        return d;
    }();
    return s;
}

bool wizard_host() { return DEVICE.IODFLT(23) == 2001; }

// Removes the temporary of a report that was opened and never settled.
void discard_pending_report() {
    DriverState& s = ds();
    if (s.temp.empty()) return;
    ::unlink(s.temp.c_str());
    s.temp.clear();
}

void open_report(rt::TextRef name, rt::int32& status) {
    DEVICE_t& D = DEVICE;
    DriverState& s = ds();
    WHEN(REPTCHC.RPTDATE, REPTCHC.RPTTIME);
    rt::FText<256> full, folder, file;
    full = name.view();
    PARSEP(full, folder, file);
    D.LO = D.GENUNIT;
    FIXPATH(FILNAM.HFILES(7));
    const int h = FILNAM.HFILES(7).used();
    const bool diag = D.LSWTCH(10) != 0;
    if (diag) WINMSG(" RPTDRV Boot=" + FILNAM.HFILES(7).trimmed() + rt::fwrite("(I5)", {h}));
    if (diag) WINMSG(" RPTDRV file =" + full.trimmed() + (wizard_host() ? " T" : " F"));

    const char* r = "Browse.Rpt";
    if (D.UPGSW() != 0) r = D.IODFLT(23) == 2002 ? "ECRefrnc.Rpt" : "Upgrade.Rpt";
    s.report = std::string(FILNAM.HFILES(7).sub(1, std::size_t(h))) + r;
    s.copy = s.report.substr(0, s.report.size() - 3) + "Txt";

    // The report is written to a unique temporary beside it and replaces
    // it only when complete: two runs at once never mix their reports, and
    // a run stopped half-way leaves the previous report whole.
    discard_pending_report();
    const std::string target = rt::resolve_path(s.report);
    rt::OpenSpec how;
    how.status = rt::OpenStatus::Replace;
    how.action = rt::Action::Write;
    if (const std::string why = rt::save_target_problem(target, rt::protected_folder()); !why.empty()) {
        WINMSG(" RPTDRV: " + why);
        s.open_status = rt::IOSTAT_BAD_OPEN;
    } else {
        errno = 0;
        s.temp = rt::make_temporary_beside(target);
        how.file = s.temp;
        s.open_status = s.temp.empty() ? rt::IOSTAT_BAD_OPEN : rt::unit_open(D.LO, how);
        if (s.open_status != 0) {
            // No report can be written (a full disk, a folder that takes
            // no file): told as every file that cannot be written is, and
            // the run that wanted it fails.
            const int err = errno != 0 ? errno : EIO;
            discard_pending_report();
            errno = err;
            FILE_PROBLEM(target, 6421);
        }
    }
    s.opened_once = true;
    if (diag) WINMSG(" RPTDRV ZeRpt=" + s.report + rt::fwrite("(I6)", {s.open_status}));
    D.PAGLEN = D.LISTUN == 3 ? 1999 : 66;

    if (s.open_status == 0) {
        D.PAGNUM = 0;
        D.LINMAX = D.PAGLEN - 8;
        D.LINCNT = 9999;
        D.LINBLK = 0;
        if (diag) {
            const int k = D.IFDESC >= 1 && D.IFDESC <= 12 ? D.IFDESC : 1;
            GETSTR(1005);
            std::vector<std::string> recs;
            const rt::OutItem item(REPTCHC.FILDSC(k).view());
            if (rt::format_write(reqstr(), std::span<const rt::OutItem>(&item, 1), recs) <= 0 && !recs.empty())
                WINMSG(recs.front());
        }
        // The report name: the file part without its extension (a "." before
        // position 5 does not count).
        int f = file.used();
        for (int k = f; k >= 5; --k)
            if (file.at1(std::size_t(k)) == '.') {
                f = k - 1;
                break;
            }
        REPTCHC.ASTRING = file.sub(1, std::size_t(f));
        NEWPG();
    }
    status = s.open_status == 0 ? 1 : 0;
}

void close_report(rt::int32& status) {
    DEVICE_t& D = DEVICE;
    DriverState& s = ds();
    s.read_back_error = 0;
    const bool settled = settle_report_file();
    if (rt::unit_is_open(D.LO)) rt::unit_close(D.LO);
    s.open_status = 0;
    if (!settled) {
        // A report that could not be written was told as such.
        if (s.report.empty()) WINMB("Boo, not able to find Report file");
        status = 0;
        return;
    }
    if (D.LISTUN != 3 && !wizard_host()) {
        status = 1;
        return;
    }
    rt::OpenSpec in;
    in.file = rt::resolve_path(s.report);
    in.status = rt::OpenStatus::Old;
    in.action = rt::Action::Read;
    errno = 0;
    int st = s.report.empty() ? rt::IOSTAT_BAD_OPEN : rt::unit_open(D.LO, in);
    // The report just written that is there but cannot be read back is told
    // with the file and the system's reason (one that was never made was
    // told when it was opened).
    int read_error = st != 0 && !s.report.empty() ? (errno != 0 ? errno : EIO) : 0;
    if (read_error == ENOENT) read_error = 0;
    s.read_back_error = read_error;
    bool copy_open = false;
    std::string copy_temp;
    const std::string copy_target = rt::resolve_path(s.copy);
    if (st == 0 && wizard_host()) {
        rt::OpenSpec out;
        copy_temp = rt::save_target_problem(copy_target, rt::protected_folder()).empty()
                        ? rt::make_temporary_beside(copy_target)
                        : std::string();
        out.file = copy_temp;
        out.status = rt::OpenStatus::Replace;
        out.action = rt::Action::Write;
        st = copy_temp.empty() ? rt::IOSTAT_BAD_OPEN : rt::unit_open(kCopyUnit, out);
        copy_open = st == 0;
        if (!copy_open && !copy_temp.empty()) ::unlink(copy_temp.c_str());
    }
    if (st != 0) {
        if (rt::unit_is_open(D.LO)) rt::unit_close(D.LO);
        if (read_error != 0)
            WINMB(in.file + " cannot be read (" + rt::reason_text(read_error) + ")");
        else
            WINMB("Boo, not able to find Report file");
        status = 0;
        return;
    }
    int k = 1, lines = 0;
    std::string line;
    while (lines < kMaxLines && rt::unit_read_line(D.LO, line) == 0) {
        ++lines;
        const char c = line.empty() ? ' ' : line[0];
        if (copy_open) {
            std::string rest = line.size() > 1 ? line.substr(1, 256) : std::string();
            rest.resize(std::size_t(rt::len_trim(rest)));
            rt::unit_write_line(kCopyUnit, rest.empty() ? " " : rest);
        }
        if (c == 'p' || c == 's') {
            ++k;
            PAGBRK.PARAGR(k) = lines;
            if (k >= 255) {
                k = 255;
                PAGBRK.PARAGR(255) = 255;
            }
        }
    }
    rt::unit_close(D.LO);
    if (copy_open && rt::unit_close(kCopyUnit) == 0) rt::replace_file(copy_temp, copy_target);
    else if (copy_open) ::unlink(copy_temp.c_str());
    if (k > 1) {
        PAGBRK.PARAGR(k + 1) = 9999;
        PAGBRK.PARAGR(1) = lines;
    }
    if (D.LSWTCH(10) != 0)
        WINMSG(" Report PagBrk, # lines,Parag" + rt::fwrite("(2I6)", {lines, k}));
    status = 1;
}

}  // namespace

void RPTDRV(const rt::int32& kind, rt::TextRef name, rt::int32& status) {
    if (kind == 1)
        open_report(name, status);
    else if (kind == 2)
        close_report(status);
}

void NEWPG() {
    DEVICE_t& D = DEVICE;
    DriverState& s = ds();
    if (D.LINCNT <= D.LINMAX) return;
    if (D.PAGNUM <= 0) {
        // The heading name of this file: the report name in upper case, with
        // characters a text line cannot carry replaced.
        int l = LENSTR(REPTCHC.ASTRING);
        if (l > 256) l = 256;
        s.hlen = l;
        s.hname = REPTCHC.ASTRING.sub(1, std::size_t(l));
        UPPER(s.hname);
        int nuls = 0, bad = 0;
        for (int i = 1; i <= l; ++i)
            if (s.hname.at1(std::size_t(i)) == '\0') ++nuls;
        if (nuls > 0)
            WINMB("NewPG has discovered that there were" + rt::fwrite("(I5)", {nuls}) +
                  " NULL characters in the file name passed for the report");
        // A name in UTF-8 is written as it is ("Zoé"): only control
        // characters and bytes that form no UTF-8 letter are replaced.
        const std::string name(REPTCHC.ASTRING.sub(1, std::size_t(l)));
        for (std::size_t i = 0; i < name.size();) {
            const unsigned char c = static_cast<unsigned char>(name[i]);
            const std::size_t n = c >= 128 ? utf8_sequence(name, i) : 1;
            if (n == 0 || c < 32 || c == 127) {
                REPTCHC.ASTRING.at1(i + 1) = '~';
                ++bad;
                ++i;
            } else {
                i += n;
            }
        }
        if (bad > 0) {
            s.hname = REPTCHC.ASTRING.sub(1, std::size_t(l));
            WINMB("NewPG has discovered that" + rt::fwrite("(I5)", {bad}) +
                  " characters were outside the accepted range { ASCII < 32, > 126 }, and have been "
                  "replaced by ~ characters. The name is now -->" +
                  std::string(s.hname.sub(1, std::size_t(l))) + "<--");
        }
    }
    D.PAGNUM += 1;
    D.LINCNT = D.LINBLK;
    if (wizard_host()) {
        GETSTR(1008);
        FILNAM_t& F = FILNAM;
        const std::string app(F.APPNAME.sub(1, std::size_t(LENSTR(F.APPNAME))));
        rt::unit_write(D.LO, reqstr(), {app, F.PRGVER, REPTCHC.RPTDATE, REPTCHC.RPTTIME, int(D.PAGNUM)});
    } else {
        rt::unit_write(D.LO, "(A)", {s.hname.sub(1, std::size_t(s.hlen))});
    }
}

namespace {

template <class T, class B>
T rd(const B& blk, std::size_t off) {
    T v;
    std::memcpy(&v, reinterpret_cast<const char*>(&blk) + off, sizeof v);
    return v;
}
std::string used_part(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return n == 0 ? std::string(" ") : std::string(s.substr(0, n));
}
void put_on(int unit, int n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    rt::unit_write(unit, reqstr(), items);
}

// The brief summary of report kind 3.
void brief_summary(int u, const std::string& pg, rt::int32 unitb) {
    (void)unitb;
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    auto& C = CALDAT;
    const bool viewer = DEVICE.IODFLT(10) != 0;
    const bool french = DEVICE.IODFLT(6) == 1;
    std::string name;
    if (viewer) {
        int n = FILNAM.HFILES(1).used();
        for (int k = FILNAM.HFILE1.used(); k >= 5; --k)
            if (FILNAM.HFILE1.at1(std::size_t(k)) == '.') {
                n = k + 3;
                break;
            }
        if (n < 1) n = 1;
        name = std::string(FILNAM.HFILES(1).sub(1, std::size_t(n)));
    } else {
        name = X.HSEID2(1).str();
    }
    put_on(u, 1238, {report_text(name)});
    const int istn = R.ISTN(), ireg = R.IREG();
    if (istn < 0) {
        REPTCHC.RGNAME = FILNAM.USEPRV.view();
        put_on(u, 1113, {report_text(used_part(FILNAM.HFILES(2).view()))});
    }
    if (istn < 1 || istn > DIRWTH.NSTATN || istn > 256) {
        put_on(u, 1252, {report_text(used_part(X.CTYNAM.view())), report_text(used_part(FILNAM.USEPRV.view()))});
    } else {
        const std::string stn = used_part((french ? DIRWTHC.FNAMCTY(istn) : DIRWTHC.NAMCTY(istn)).view());
        std::string reg = used_part(REPTCHC.RGNAME.view());
        if (french && ireg >= 1 && ireg <= 64) reg = used_part(DIRWTHC.FREGONS(ireg).view());
        if (REPTCHC.RGNAME.sub(1, 5) == "Other") reg = "";
        put_on(u, 1252, {report_text(stn), report_text(reg)});
    }
    put_on(u, 1239, {X.FileID, used_part(X.HSEID0(1).view()), used_part(X.HSEID0(2).view())});
    const bool metric = X.OUTUNT().str() == "M";
    rt::unit_write(u, metric ? "(5F10.1,2F10.5)" : "(1F10.1,6F10.5)",
                   {rd<float>(C, 18472), rd<float>(C, 18476), rd<float>(C, 18480), rd<float>(C, 18484),
                    rd<float>(C, 18488), rd<float>(C, 18492), rd<float>(C, 18496)});
    put_on(u, 1241, {used_part(REPTCHC.MIH(JUSTIFYDLG.IU, 7).view())});
    {
        std::vector<rt::OutItem> q;
        for (int k = 1; k <= 27; ++k) q.emplace_back(C.QCOMP(k));
        rt::unit_write(u, metric ? "(4(1X,8F9.1,/))" : "(4(1X,8F9.3,/))", std::span<const rt::OutItem>(q));
    }
    const float v = X.HTPUMP().str() == "Y" ? rd<float>(HEATPM, 48) : R.SPDWEF(1);
    put_on(u, 1242, {rd<float>(HRVDAT, 128), rd<float>(HRVDAT, 180), rd<float>(HRVDAT, 232), v,
                     rd<float>(HEATPM, 100), rd<float>(HEATPM, 152)});
    if (X.AIRCON().str() == "Y")
        put_on(u, 1243, {rd<float>(COOLCM, 568), rd<float>(COOLCM, 576), rd<float>(COOLCM, 196),
                         rd<float>(COOLCM, 248)});
    float a = rd<float>(SUMMR1, 14284), b = rd<float>(SUMMR1, 14280);
    if (JUSTIFYDLG.IU == 1) {
        put_on(u, 1240, {a, b});
    } else {
        a *= CONDAT.CVRT(2, 6);
        b *= CONDAT.CVRT(2, 6);
        put_on(u, 2085, {a, b});
    }
    if (rd<rt::int16>(FUELC01, 5024) != 0) {
        auto& F = FUELC01;
        put_on(u, 1153, {F.FCOSTA(1), F.FCOSTA(2), F.FCOSTA(3), F.FCOSTA(4), F.FCOSTA(5), F.FCOSTA(6)});
    }
    rt::unit_write(u, "(A1)", {pg});
}

}  // namespace

void REPTHC(const rt::int32& unitb) {
    DEVICE_t& D = DEVICE;
    auto& R = RAWDAT;
    const std::string pg = D.IODFLT(10) != 0 ? "p" : " ";
    const bool diag = D.LSWTCH(10) != 0;
    if (diag) {
        WINMSG(rt::fwrite("(A,2A1,6I5)", {"  IUNITS, OUTUNT, IODFLT(4), LO, LISTUN, IODFLT(5) =",
                                          RAWCHR.IUNITS().view(), RAWCHR.OUTUNT().view(), int(D.IODFLT(4)),
                                          int(D.LO), int(D.LISTUN), int(R.RPTKND)}));
        std::vector<rt::OutItem> f{"RptFlag( 1..22)"};
        for (int i = 1; i <= 22; ++i) f.emplace_back(int(D.RPTFLAG(i)));
        std::vector<std::string> recs;
        if (rt::format_write("(A,22I2)", std::span<const rt::OutItem>(f), recs) <= 0 && !recs.empty())
            WINMSG(recs.front());
    }
    const int kind = R.RPTKND;
    if (kind < 0) return;
    JUSTIFYDLG.IU = RAWCHR.OUTUNT().str() == "M" ? 1 : 2;
    WHEN(REPTCHC.RPTDATE, REPTCHC.RPTTIME);
    REPTCHC.RGNAME.blank();
    const int ireg = R.IREG();
    if (ireg > 0 && ireg <= DIRWTH.NREGON && ireg <= 64)
        REPTCHC.RGNAME = DIRWTHC.REGONS(ireg).view();
    else if (FILNAM.USEPRV.at1(1) != ' ')
        REPTCHC.RGNAME = FILNAM.USEPRV.view();
    if (kind == 3) {
        brief_summary(D.IODFLT(10) != 0 ? int(D.LO) : int(unitb), pg, unitb);
        return;
    }
    rt::int32 saved[32] = {};
    if (kind < 5) {
        for (int i = 1; i <= 31; ++i) {
            saved[i] = D.RPTFLAG(i);
            D.RPTFLAG(i) = 2;
        }
    } else if (kind == 6) {
        const int v = D.RPTFLAG(5) == 1 ? 1 : 2;
        D.RPTFLAG(6) = v;
        D.RPTFLAG(7) = v;
        D.RPTFLAG(8) = v;
        int count = D.RPTFLAG(22) == 1 ? 1 : 0;
        for (int i = 1; i <= 20; ++i)
            if (D.RPTFLAG(i) == 1) ++count;
        if (count == 0) {
            std::string m =
                "Most humble apologies. A selective report has been requested (IODFLT(5)=6), but not one of the "
                "flags has been set to 1=Yes. Consequently, the report will be exceedingly brief.  RptFlag( 1..22)=";
            for (int i = 1; i <= 22; ++i) m += rt::fwrite("(I2)", {int(D.RPTFLAG(i))});
            WINMB(m);
        }
    }
    auto on = [&](int a, int b) {
        for (int i = a; i <= b; ++i) D.RPTFLAG(i) = 1;
    };
    switch (kind) {
        case 0: on(1, 14); on(22, 22); break;
        case 1: on(2, 2); on(9, 14); on(22, 22); break;
        case 2: on(14, 14); break;
        case 4: on(1, 20); on(22, 22); break;
        default: break;
    }
    if (ReportPage p1 = report_page(1)) p1(pg);
    if (kind != 2)
        if (ReportPage p2 = report_page(2)) p2(pg);
    if (ReportPage p3 = report_page(3)) p3(pg);
    std::vector<rt::OutItem> rule{pg};
    for (int i = 0; i < 20; ++i) rule.emplace_back("*");
    rt::unit_write(D.LO, "(/,A1,T30,20A1,/)", std::span<const rt::OutItem>(rule));
    put_on(D.LO, RAWCHR.OUTUNT().str() == "M" ? 1245 : 1246, {});
    put_on(D.LO, 1247, {});
    if (kind < 5)
        for (int i = 1; i <= 31; ++i) D.RPTFLAG(i) = saved[i];
    // The weather report of the diagnostics, only where it writes into this
    // report: for the main program's viewer it would open the report file
    // anew and replace the calculation report.
    if (diag && D.IODFLT(10) == 0) report_weather();
}

namespace {
// Renames `from` over `to` exchanging the two when `to` exists (the old
// file then lies under `from`'s name, to be put back or removed); `swapped`
// tells which was done.
bool put_in_place(const std::string& from, const std::string& to, bool& swapped) {
    swapped = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
    if (swapped) return true;
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}
}  // namespace

bool settle_report_file() {
    DriverState& s = ds();
    const std::string companion = std::exchange(s.companion, std::string());
    if (s.temp.empty()) return !s.report.empty();
    const std::string target = rt::resolve_path(s.report);
    std::string why, failed = target;
    int err = 0;
    auto fail = [&](const std::string& file, const std::string& what) {
        err = errno != 0 ? errno : EIO;
        failed = file;
        why = what + " " + file + ": " + std::strerror(err);
    };
    // A write that failed (a full disk) leaves the temporary short: it is
    // removed and the previous report stays.
    errno = 0;
    if (rt::unit_is_open(DEVICE.LO) && rt::unit_name(DEVICE.LO) == s.temp && rt::unit_close(DEVICE.LO) != 0)
        fail(target, "cannot write");
    // The readable copy made from the report is written whole before
    // either file is replaced (beside its old one, whose permissions it
    // takes), so that a failure on the way keeps both old files.
    std::string copy_temp;
    if (why.empty() && !companion.empty()) {
        std::string text;
        errno = 0;
        if (const std::string bad = rt::save_target_problem(companion, rt::protected_folder()); !bad.empty()) {
            errno = EACCES;
            fail(companion, "cannot write");
        } else if (!rt::read_regular_file(s.temp, std::size_t(64) << 20, text)) {
            fail(target, "cannot read");
        } else if ((copy_temp = rt::write_temporary_beside(companion, readable_report(text))).empty()) {
            fail(companion, "cannot write");
        }
    }
    // Both on the disk before their names replace the old ones'.
    errno = 0;
    if (why.empty() && !rt::sync_file(s.temp, false)) fail(target, "cannot write");
    if (why.empty() && !copy_temp.empty() && !rt::sync_file(copy_temp, false)) fail(companion, "cannot write");
    // The two files of one run, in place: the old copy goes aside first
    // (under a temporary's name, which a later run's clean-up removes if
    // this one is stopped), so that a run stopped between the two renames
    // never leaves the report of one run beside the copy of another; the
    // old report is exchanged with the new one and kept until the copy is
    // in place.  A failure puts the old files back.
    std::string aside;
    bool swapped = false, placed = false;
    if (why.empty() && !copy_temp.empty() && ::access(companion.c_str(), F_OK) == 0) {
        errno = 0;
        aside = rt::make_temporary_beside(companion);
        if (aside.empty() || ::rename(companion.c_str(), aside.c_str()) != 0) {
            fail(companion, "cannot replace");
            if (!aside.empty()) ::unlink(aside.c_str());
            aside.clear();
        }
    }
    if (why.empty()) {
        errno = 0;
        if (put_in_place(s.temp, target, swapped)) placed = true;
        else fail(target, "cannot replace");
    }
    if (why.empty() && !copy_temp.empty()) {
        errno = 0;
        if (::rename(copy_temp.c_str(), companion.c_str()) == 0) {
            copy_temp.clear();
        } else {
            fail(companion, "cannot replace");
            // The old report back in its place (or the new one gone).
            if (swapped) ::renameat2(AT_FDCWD, s.temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
            else ::unlink(target.c_str());
            placed = false;
        }
    }
    if (!aside.empty()) {
        if (why.empty()) ::unlink(aside.c_str());
        else ::rename(aside.c_str(), companion.c_str());
    }
    if (!copy_temp.empty()) ::unlink(copy_temp.c_str());
    // What the temporary's name holds now: the old report (exchanged, or
    // put back after a failure), or the short new one.
    if (!placed || swapped) ::unlink(s.temp.c_str());
    s.temp.clear();
    if (!why.empty()) {
        WINMSG(" RPTDRV: " + why);
        // Told as every file that could not be written is, and the run
        // that wrote it fails.
        errno = err;
        FILE_PROBLEM(failed, 6421);
        return false;
    }
    const std::size_t slash = target.find_last_of('/');
    rt::sync_file(slash == 0 ? std::string("/") : target.substr(0, slash), true);
    return true;
}

void set_report_companion(const std::string& native) { ds().companion = native; }

std::string report_file_path() { return ds().report.empty() ? std::string() : rt::resolve_path(ds().report); }

int report_read_back_error() { return ds().read_back_error; }

void reset_report_driver() {
    discard_pending_report();
    ds() = DriverState{};
    ds().hname.blank();
}

}  // namespace qor
