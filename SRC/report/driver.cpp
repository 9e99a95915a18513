// The stand-alone report driver (RPTDRV) and the page heading (NEWPG).
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/report.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
namespace {

constexpr int kCopyUnit = 55;
constexpr int kMaxLines = 9999;

struct DriverState {
    std::string report;   // THEREPORT, as stored
    std::string copy;     // the copy without the marker column ("...Txt")
    int open_status = 0;  // status of the last open (0 = opened)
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

    rt::OpenSpec how;
    how.file = rt::resolve_path(s.report);
    how.status = rt::OpenStatus::Replace;
    how.action = rt::Action::Write;
    s.open_status = rt::unit_open(D.LO, how);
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
    rt::unit_close(D.LO);
    s.open_status = 0;
    if (D.LISTUN != 3 && !wizard_host()) {
        status = 1;
        return;
    }
    rt::OpenSpec in;
    in.file = rt::resolve_path(s.report);
    in.status = rt::OpenStatus::Old;
    in.action = rt::Action::Read;
    int st = s.report.empty() ? rt::IOSTAT_BAD_OPEN : rt::unit_open(D.LO, in);
    bool copy_open = false;
    if (st == 0 && wizard_host()) {
        rt::OpenSpec out;
        out.file = rt::resolve_path(s.copy);
        out.status = rt::OpenStatus::Replace;
        out.action = rt::Action::Write;
        st = rt::unit_open(kCopyUnit, out);
        copy_open = st == 0;
    }
    if (st != 0) {
        if (rt::unit_is_open(D.LO)) rt::unit_close(D.LO);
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
    if (copy_open) rt::unit_close(kCopyUnit);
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
        for (int i = 1; i <= l; ++i) {
            const unsigned char c = static_cast<unsigned char>(s.hname.at1(std::size_t(i)));
            if (c < 32 || c > 126) {
                REPTCHC.ASTRING.at1(std::size_t(i)) = '~';
                ++bad;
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

std::string report_file_path() { return ds().report.empty() ? std::string() : rt::resolve_path(ds().report); }

void reset_report_driver() { ds() = DriverState{}; ds().hname.blank(); }

}  // namespace qor
