// The home report runs: each listed house data file loaded, set up,
// calculated and written as a home report file (heading and value line),
// then the pass file and SCHEMA.INI.  The house the core held is saved
// first and restored at the end, on every path.
#include "rt/std_common.h"

#include <string>

#include "home_table.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/econ.h"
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

int unit_number(char letter) { return letter == 'I' ? 2 : letter == 'U' ? 3 : 1; }

bool write(const std::string& stored, const std::string& text) {
    if (!rt::write_file_atomic(rt::resolve_path(stored), text)) {
        FILE_PROBLEM(stored, 6421);  // a write that failed: told with its reason
        return false;
    }
    return true;
}

// The folder part of a stored name (with its separator) and the name part.
void split(const std::string& full, std::string& folder, std::string& name) {
    rt::FText<256> f, p, n;
    f = full;
    PARSEP(f, p, n);
    folder = rtrim(p.str());
    name = rtrim(n.str());
}

}  // namespace

void HOMRPT(const rt::int32& mode, rt::int32& status) {
    auto& s = runsst::st();
    auto& R = RAWDAT;
    auto& D = DEVICE;
    auto& t = home_table();
    if (s.home_first) {
        s.home_first = false;
        t.NumVar = 85;
        AINISTR();
    }
    const rt::int32 entry_state = CONDAT.CVRPTR(96);
    status = 0;
    bool saved = false;
    const runsst::LabelKeep labels;

    [&] {
        if (entry_state > 0) {
            std::string a = " HOMRPT CVRPTR(87..96)";
            for (int i = 87; i <= 96; ++i) a += rt::fwrite("(I9)", {CONDAT.CVRPTR(i)});
            WINMB(a);
            rt::int32 answer = 0;
            ALERT(622, 10007, answer);
            return;
        }
        const std::string zename = FILNAM.HFILES(1).str();
        WINMSG("HomRPT Save=" + rtrim(zename));
        CONDAT.CVRPTR(96) = 0;
        rt::int32 q = 0;
        QEMFUN(34, q);
        FILNAM.HFILES(1) = zename;
        FILNAM.HFILE1 = zename;
        if (q != 0) return;
        saved = true;
        s.tmpfil = rtrim(REPTCHC.ASTRING.str());
        int nfil = 2;
        bool convrun = mode > 2;
        switch (mode) {
            case 1: nfil = 1, convrun = false; break;
            case 2: nfil = 2, convrun = false; break;
            case 3: nfil = 1, convrun = true; break;
            case 4: nfil = 2, convrun = true; break;
            case 5: nfil = 0, convrun = false; break;
            case 6: nfil = 0, convrun = true; break;
            default: break;
        }
        const rt::int32 app = D.IODFLT(17);
        if (app == 11 || app == 12) convrun = false;
        if (nfil == 0) status = 1;
        std::string thefile[3];
        for (int d = 1; d <= nfil; ++d) {
            const int len = LENSTR(PFILE1.FILELIST(d));
            if (len < 2 || len > 255) {
                WINMB(rt::fwrite("('File #, Length problem',2I5)", {d, len}));
                return;
            }
            thefile[d] = PFILE1.FILELIST(d).str().substr(0, std::size_t(len));
        }
        // The home report file's name before its extension changes: beside
        // the house data file, or in the folder the caller named.
        auto out_of = [&](int d) {
            if (s.home_folder.empty()) return thefile[d];
            std::string folder, name;
            split(thefile[d], folder, name);
            rt::FText<256> f;
            f = s.home_folder;
            FIXPATH(f);
            return rtrim(f.str()) + name;
        };
        const bool two_names = nfil == 2 && out_of(1) == out_of(2);
        bool junit_set = false;
        int junit = 1;
        for (int d = 1; d <= nfil; ++d) {
            FILNAM.HFILE1 = thefile[d];
            rt::int32 loaded = 0;
            HSEHND(2, loaded);
            status = loaded == 1 ? 1 : 0;
            if (status == 1) {
                rt::real4 h = 0;
                rt::int32 hs = 0;
                CHECK_CEILING_HT(1, QEM001.QEMREL(241), h, hs);
                if (AUDECM.IFILEMODE(d) == 1) {
                    if (QEM001.QEMOPT(66) < 1) {
                        WINMB(rt::fwrite("(I3)", {d}) + " Loaded = " + thefile[d] + rt::fwrite("(I4)", {loaded}) +
                              " Program error: Upgrade case needed, but NOT AVAILABLE");
                        status = 0;
                    } else {
                        rt::int32 v = 0;
                        VR8IMPORT(5, v);
                        if (v != 0) status = 0;
                    }
                } else if (D.IODFLT(23) == 2001) {
                    rt::int32 v = 0;
                    VR8IMPORT(4, v);
                    if (v != 0) status = 0;
                }
            }
            WINMSG(rt::fwrite("(I3)", {nfil}) + " Loaded = " + thefile[d] + rt::fwrite("(I4)", {status}));
            rt::real4 orig = 0;
            rt::int32 kept_mode = 1, kept_sub = 0;
            if (status == 1) {
                kept_mode = std::max<rt::int32>(R.GENDES(87), 1);
                kept_sub = R.GENDES(166);
                rt::int32 run_mode = kept_mode;
                if (convrun) {
                    run_mode = 2;
                    R.GENDES(100) = 100;
                    const char letter = RAWCHR.IUNITS()[0];
                    if (letter != 'M') {
                        CVUNIT(std::string(1, letter), "M");
                        RAWCHR.IUNITS() = "M";
                    }
                }
                R.GENDES(87) = rt::int16(run_mode);
                SETFUELRATE();
                rt::int32 m3 = 3;
                CALRPT(m3);
                status = R.GENDES(13) > 0 ? 1 : 0;
                orig = SUMMR1.ASDHEC;
                if (d == 1) {
                    junit = unit_number(RAWCHR.IUNITS()[0]);
                    junit_set = true;
                }
            }
            if (status == 1) {
                rt::FText<256> full;
                full = thefile[d];
                PARSEP(full, FILNAM.HPATH, FILNAM.HFILN);
                std::string out = out_of(d);
                if (two_names)
                    out = out.substr(0, out.size() >= 4 ? out.size() - 4 : 0) + (d == 1 ? "-B.Txt" : "-U.Txt");
                else
                    out = out.substr(0, out.size() - 3) + "Txt";
                thefile[d] = out;
                WINMSG(" Export to " + out);
                t.NumVar = 85;
                for (int k = 1; k <= 85; ++k) t.IWANT(k) = k;
                t.CSVALS = "?";
                t.CsvLen = 0;
                EXPNAM();
                const std::string heading = home_line();
                t.CSVALS = "?";
                t.CsvLen = 0;
                EXPECM(kept_mode, kept_sub, orig);
                const std::string values = home_line();
                if (t.CsvLen >= 2038) {
                    status = 0;
                } else if (!write(out, report_utf8(heading) + "\r\n" + report_utf8(values) + "\r\n")) {
                    status = 0;
                } else {
                    // The reports of the file give its wood in the cords of
                    // this calculation.
                    s.home_wood_cords[runsst::file_key(rt::resolve_path(out))] = wood_cords_per_kwh();
                }
                if (status == 1 && app == 12) {
                    std::string sup = out;
                    rt::int32 e = 0;
                    EXPIRV(sup, e);
                    if (e != 0) {
                        FILE_PROBLEM(sup, e);
                        status = 0;
                    }
                }
            }
            if (status == 0) break;
        }
        if (status == 0) return;
        // The pass file: in the data folder, or in the folder the caller
        // named for the run's files (a report run's own working folder).
        rt::FText<256> folder;
        folder = s.home_folder.empty() ? FILNAM.HFILES(7).str() : s.home_folder;
        FIXPATH(folder);
        const std::string pass = rtrim(folder.str()) + "CheersRM.Qor";
        WINMSG(" Pass File =" + pass);
        int j = 1;
        if (app == 5)
            j = 5;
        else if (convrun)
            j = 2;
        else if (app < 11)
            j = 1;
        else
            j = app - 8;
        if (mode < 3) j = 1;
        if (nfil == 0 || !junit_set) junit = unit_number(RAWCHR.IUNITS()[0]);
        const int lang = std::max<rt::int32>(D.IODFLT(6) + 1, 1);
        WINMSG("mnuIop, iApp, j, nFil, Lang, jUnit" +
               rt::fwrite("(7I5)", {mode, app, j, nfil, lang, junit, convrun ? 1 : 0}));
        std::string text = rt::fwrite("(4I2)", {j, nfil, lang, junit}) + "\r\n";
        // Each home report file by the path the user's system opens it by,
        // not the core's stored form.
        for (int d = 1; d <= nfil; ++d) text += rt::resolve_path(thefile[d]) + "\r\n";
        status = write(pass, text) ? 1 : 0;
        if (status == 0 || nfil < 1) return;
        // SCHEMA.INI beside each home report file.  Folder names keep their
        // case: on a case-sensitive file system an upper-cased folder is
        // another folder.
        std::string names[3], folders[3];
        for (int d = 1; d <= nfil; ++d) split(thefile[d], folders[d], names[d]);
        // The files are UTF-8 (code page 65001); the fuel-use file ".Sup" is
        // named only where it is written (application 12).
        std::string schema;
        for (int d = 1; d <= nfil; ++d) {
            const std::string sup = names[d].substr(0, names[d].size() >= 3 ? names[d].size() - 3 : 0) + "Sup";
            for (const std::string& n : {names[d], sup}) {
                if (n == sup && app != 12) continue;
                schema += "[" + n + "]\r\nColNameHeader=True\r\nFormat=TabDelimited\r\nCharacterSet=65001\r\n";
            }
        }
        for (int k = 1; k <= nfil; ++k) {
            if (!write(folders[k] + "SCHEMA.INI", schema)) {
                status = 0;
                return;
            }
        }
    }();

    if (saved) {
        rt::int32 r = 0;
        QEMFUN(35, r);
        if (r == 0) QEMFUN(36, r);
        // The run's conversion to metric also set the unit labels: give the
        // restored house its own.
        labels.restore();
    }
    if (rtrim(PFILE1.FILELIST(1).str()) == s.tmpfil && !s.tmpfil.empty()) PFILE1.FILELIST(1).blank();
    CONDAT.CVRPTR(96) = entry_state;
}

}  // namespace qor
