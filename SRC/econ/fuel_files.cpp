// The fuel library: loading a fuel-cost file (FUELLD) and the library
// handler (FUELHAND: clear, load, write, report).
#include "rt/std_common.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/econ.h"
#include "qor/report.h"
#include "qor/services.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
namespace {

// The record format of the entry lines the core writes.
constexpr const char* kEntryFormat = "(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )";
// The same columns as written: the texts in quotes, then the values.
constexpr const char* kLineFormat = "('\"',a8,'\",\"',a30,'\",',2i3,5(f8.1,f10.3))";

DefaultFuelRates g_default_rates = nullptr;

struct FuelState {
    bool units_read = false;
    int defaults_added = 0;  // default rates the last load added
    rt::FArray<rt::FText<8>, 5, 5> FUNIT;  // unit name (unit, fuel type)
};
FuelState& fstate() {
    static FuelState s;
    return s;
}

void clear_library() {
    FUELC01.NUMFUEL = 0;
    const int n = std::clamp<int>(FUELC01.NMAXFUEL, 0, 80);
    for (int i = 1; i <= n; ++i) econ::clear_fuel_entry(i);
}

// NUMFUEL kept within 0..NMAXFUEL (and the blocks' 80 entries).
void limit_count() {
    const int cap = std::clamp<int>(FUELC01.NMAXFUEL, 0, 80);
    FUELC01.NUMFUEL = std::clamp<int>(FUELC01.NUMFUEL, 0, cap);
}

// A text field cut at its first NUL: the NUL and what follows become blanks.
template <std::size_t N>
void cut_at_nul(rt::FText<N>& t) {
    for (std::size_t k = 0; k < N; ++k)
        if (t.c[k] == '\0') {
            std::fill(t.c + k, t.c + N, ' ');
            return;
        }
}

}  // namespace

void set_default_fuel_rates(DefaultFuelRates step) { g_default_rates = step; }

int fuel_default_rates_added() { return fstate().defaults_added; }

// ------------------------------------------------------------------ FUELLD
void FUELLD(rt::TextRef fullname, const rt::int32& flag, rt::int32& status) {
    auto& F = FUELC01;
    auto& C = FUELC02;
    if (econ::diag())
        WINMSG(rt::fwrite("('FuelLD start',2I6,2X,A,I5)",
                          {int(F.NMAXFUEL), int(F.NUMFUEL), fullname.trimmed(), fullname.used()}));

    status = rt::file_exists(fullname.trimmed()) ? 1 : 0;
    if (status == 0) {
        rt::FText<256> full, folder, name;
        full = fullname.view();
        PARSEP(full, folder, name);
        rt::int32 err = 0;
        GETFIL(1, name.trimmed(), folder, fullname, err);
        status = err == 0 ? 1 : 0;
    }

    rt::int32 ierr = 234;
    int reads = 0;
    bool fallback = false;
    if (status != 0) {
        // The scratch unit, unless another file (the report) is open on it.
        int unit = DEVICE.GENUNIT > 0 ? DEVICE.GENUNIT : 2;
        if (rt::unit_is_open(unit)) unit = rt::unit_free(60);
        rt::OpenSpec how;
        struct stat state {};
        rt::resolve_open_file(how, fullname.trimmed(), state);
        how.status = rt::OpenStatus::Old;
        how.action = rt::Action::Read;
        how.cached = true;  // read once while unchanged
        if (rt::unit_open(unit, how) != 0) {
            fallback = true;
        } else {
            clear_library();
            rt::int32 count = 0;
            ierr = rt::unit_read(unit, "(I5)", {count});
            F.NUMFUEL = count;
            if (econ::diag()) WINMSG(rt::fwrite("('FuelLD NUMFUEL',2I10)", {int(F.NUMFUEL), int(ierr)}));
            limit_count();
            if (ierr != 0 || F.NUMFUEL < 1) {
                ierr = 2340;
            } else {
                rt::FText<80> fmt1s;
                fmt1s.blank();
                ierr = rt::unit_read(unit, "(A80)", {fmt1s});
                fmt1s[0] = ' ';
                const int l = fmt1s.used();
                if (ierr == 0 && l > 1) {
                    fmt1s.at1(std::size_t(l - 1)) = ' ';
                    fmt1s.at1(std::size_t(l)) = ' ';
                }
                reads = 1;
                if (ierr == 0) {
                    const std::string fmt = fmt1s.trimmed();
                    for (int i = 1; i <= F.NUMFUEL; ++i) {
                        ++reads;
                        std::vector<rt::InItem> items;
                        items.emplace_back(C.FUELNAM(i));
                        items.emplace_back(C.FUELDOC(i));
                        items.emplace_back(F.FUELTYP(i));
                        items.emplace_back(F.FUELUNT(i));
                        for (int j = 1; j <= 10; ++j) items.emplace_back(F.FUELDAT(i, j));
                        ierr = rt::unit_read(unit, fmt, items);
                        if (ierr != 0) break;
                    }
                }
            }
            fallback = ierr != 0;
            rt::unit_close(unit);
            if (F.NUMFUEL < 1) fallback = true;
        }
    }

    if (fallback) {
        clear_library();
        if (econ::diag())
            WINMSG(rt::fwrite("('FuelLD start NFUELLD',2I6,2X,A,I5)",
                              {int(F.NMAXFUEL), int(F.NUMFUEL), fullname.trimmed(), fullname.used()}));
        NFUELLD(fullname.view(), flag, ierr);
        limit_count();
        for (int i = 1; i <= F.NUMFUEL; ++i) {
            cut_at_nul(C.FUELNAM(i));
            cut_at_nul(C.FUELDOC(i));
        }
    }

    fstate().defaults_added = 0;
    if (status != 0) {
        if (g_default_rates) {
            rt::FArray<rt::int32, 5> added;
            added.fill(0);
            g_default_rates(added, status);
            for (int t = 1; t <= 5; ++t)
                if (added(t) != 0) ++fstate().defaults_added;
        } else if (F.NUMFUEL < 1) {
            // Without the default rates an empty library is no library.
            status = 0;
            if (reads == 0) reads = 1;
        }
    }

    if (status != 0) {
        FILNAM.HFILE1 = fullname.view();
        if (econ::diag()) WINMSG(econ::numbered(1132, {REPTCHC.FILDSC(4).view(), int(F.NUMFUEL)}));
    } else {
        const std::string used = rt::resolve_path(fullname.trimmed());  // as this machine names it
        const std::string msg = reads == 0 ? econ::numbered(1130, {used})
                                           : econ::numbered(1131, {used, int(ierr), reads});
        econ::to_reqstr(msg);
        rt::int32 answer = 0;
        ALERT(152, -10007, answer);
    }
}

// ---------------------------------------------------------------- FUELHAND
namespace {

void read_unit_names() {
    auto& S = fstate();
    if (S.units_read) return;
    S.units_read = true;
    for (int t = 1; t <= 5; ++t) {
        GETSTR(10135 + t);
        for (int u = 1; u <= 5; ++u) S.FUNIT(u, t) = REPTCHC.REQSTR.sub(std::size_t(8 * (u - 1) + 1), std::size_t(8 * u));
    }
}

}  // namespace

int fuel_unit_count(rt::int32 fuel_type) {
    // Electricity is sold by kWh or GJ; the other fuels in four units each.
    static constexpr int kUnits[5] = {2, 4, 4, 4, 4};
    return fuel_type >= 1 && fuel_type <= 5 ? kUnits[fuel_type - 1] : 0;
}

std::string fuel_unit_name(rt::int32 fuel_type, rt::int32 unit) {
    if (unit < 1 || unit > fuel_unit_count(fuel_type)) return {};
    read_unit_names();
    return econ::trim_right(fstate().FUNIT(unit, fuel_type).view());
}

namespace {

// One rate as the entry line the reader takes back: the name and the
// description in their fixed columns, counted in characters as the reader
// counts them (a name with accented letters is padded to its 8 columns, so
// the values after it stay in theirs).
int entry_line(const rt::FText<8>& name, const rt::FText<30>& doc, rt::int32 type, rt::int32 unit, const float* dat,
               std::string& line) {
    // A line end inside a text would split the entry in two records.
    for (std::string_view t : {name.view(), doc.view()})
        if (t.find_first_of("\r\n") != std::string_view::npos) return rt::IOSTAT_BAD_RECORD;
    std::vector<rt::OutItem> items{name, doc, int(type), int(unit)};
    for (int j = 0; j < 10; ++j) items.emplace_back(dat[j]);
    std::vector<std::string> rec;
    const int ierr = rt::format_write(kLineFormat, items, rec);
    if (ierr != 0) return ierr;
    if (rec.size() != 1) return rt::IOSTAT_BAD_RECORD;
    line = rec.front();
    return 0;
}

// Zero when the entry line reads back, with the reader's own format, as a
// rate that is written to the same line: what the reader would take back
// differently (a value too wide for its column) is refused, not written.
int reads_back(const std::string& line) {
    rt::FText<8> name;
    rt::FText<30> doc;
    rt::int32 type = 0, unit = 0;
    float dat[10] = {};
    std::vector<rt::InItem> items{name, doc, type, unit};
    for (float& v : dat) items.emplace_back(v);
    if (rt::read_internal(line, kEntryFormat, items) != 0) return rt::IOSTAT_BAD_RECORD;
    std::string again;
    if (entry_line(name, doc, type, unit, dat, again) != 0 || again != line) return rt::IOSTAT_BAD_RECORD;
    return 0;
}

// Operation 3: the library as a fuel-cost text file, written whole through
// a temporary file renamed over the target; a rate the reader would not
// take back as it is refuses the whole file.
void write_library(rt::int32& status) {
    auto& F = FUELC01;
    auto& C = FUELC02;
    const std::string target_name = FILNAM.HFILE1.trimmed();
    limit_count();
    int live = 0;
    for (int i = 1; i <= F.NUMFUEL; ++i)
        if (!C.FUELNAM(i).is_blank()) ++live;
    if (live == 0) {
        // Nothing to write: an existing file is left as it is.
        status = 0;
        WINMB(econ::numbered(1131, {target_name, 99, -1}));
        return;
    }
    std::string text;
    int lines = 0;
    int ierr = 0;
    auto add = [&](const std::string& s) {
        text += s;
        text += "\r\n";
        ++lines;
    };
    add(rt::fwrite("(I5)", {live}) + "     \"" + target_name + "\"");
    add("\"" + std::string(kEntryFormat) + "~\"");
    for (int i = 1; i <= F.NUMFUEL && ierr == 0; ++i) {
        if (C.FUELNAM(i).is_blank()) continue;
        float dat[10];
        for (int j = 1; j <= 10; ++j) dat[j - 1] = F.FUELDAT(i, j);
        std::string line;
        ierr = entry_line(C.FUELNAM(i), C.FUELDOC(i), F.FUELTYP(i), F.FUELUNT(i), dat, line);
        if (ierr == 0) ierr = reads_back(line);
        if (ierr == 0) add(line);
    }
    if (ierr != 0) {
        status = 0;
        econ::to_reqstr(econ::numbered(1041, {ierr}));
        rt::int32 answer = 0;
        ALERT(263, -10007, answer);
        return;
    }
    if (!rt::write_file_atomic(rt::resolve_path(target_name), text)) {
        // Told with the system's reason (a full disk), not as a file not
        // found.
        status = 0;
        FILE_PROBLEM(target_name, 6421);
        return;
    }
    status = 1;
    if (DEVICE.IODFLT(7) != 0) WINMSG(econ::numbered(1132, {REPTCHC.FILDSC(4).view(), int(F.NUMFUEL)}));
}

void report_library(rt::int32& status) {
    auto& D = DEVICE;
    auto& F = FUELC01;
    auto& C = FUELC02;
    rt::int32 st = 0;
    RPTDRV(1, FILNAM.HFILE1, st);
    status = st;
    if (st == 0) return;
    const std::string title = D.LISTUN == 3 ? "p" : " ";
    if (econ::diag()) WINMSG(rt::fwrite("('FuelHand LISTUN {3=printer} =',I3)", {int(D.LISTUN)}));
    {
        const int n = FILNAM.HFILE1.used();
        for (int k = 0; k < n; ++k)
            if (FILNAM.HFILE1[std::size_t(k)] == '\0') FILNAM.HFILE1[std::size_t(k)] = '|';
    }
    const std::string name = rt::resolve_path(FILNAM.HFILE1.trimmed());  // the file as this machine names it
    econ::put(1155, {title, "***", "***", name});
    D.LINCNT = 3;
    limit_count();
    for (int t = 1; t <= 5; ++t) {
        std::string section = title == "p" ? "s" : " ";
        bool any = false;
        for (int j = 1; j <= F.NUMFUEL; ++j) {
            if (F.FUELTYP(j) != t) continue;
            any = true;
            const int u = F.FUELUNT(j);
            const std::string unit = (u >= 1 && u <= 5) ? fstate().FUNIT(u, t).str() : std::string(8, ' ');
            if (econ::diag() && t == 5)
                econ::put_fmt("(' Wood k, FUELUNT,FUELTYP FuelID',3I5,2X,A)",
                              {j, int(F.FUELUNT(j)), int(F.FUELTYP(j)), unit});
            int need = 10;
            for (int k = 3; k <= 9; k += 2)
                if (F.FUELDAT(j, k) > 0) ++need;
            D.LINCNT += need;
            D.LINBLK = need;
            NEWPG();
            if (D.LINCNT <= need) {
                econ::put(1155, {title, "   ", "   ", name});
                D.LINCNT += 3;
            }
            econ::put_fmt("(1X)", {});
            econ::put(1138, {section, j, fuel_source_field(t), C.FUELNAM(j).view(), C.FUELDOC(j).view(), unit,
                             unit, F.FUELDAT(j, 1), F.FUELDAT(j, 2)});
            section.assign(1, ' ');
            for (int k = 1; k <= 4; ++k) {
                const float limit = F.FUELDAT(j, 2 * k + 1);
                if (!(limit > 0)) break;
                econ::put(1139, {k, limit, F.FUELDAT(j, 2 * k + 2)});
            }
        }
        if (!any) {
            econ::put(1154, {section, fuel_source_field(t)});
            D.LINCNT += 2;
        }
    }
    RPTDRV(2, FILNAM.HFILE1, st);
    status = st;
}

}  // namespace

void FUELHAND(const rt::int32& op, rt::int32& status) {
    read_unit_names();
    DEVICE.IFDESC = 4;
    const rt::int32 flag = DEVICE.IODFLT(7) != 0 ? 1 : 0;
    switch (op) {
        case 1:
            FUELC01.NMAXFUEL = 80;
            clear_library();
            break;
        case 2: {
            rt::FText<256> name;
            name = FILNAM.HFILE1.view();
            FUELLD(name, flag, status);
            if (status != 0) {
                FUELC01.FCFLdd = 1;
                FUELC02.FCFILN = FILNAM.HFILE1.view();
            }
            break;
        }
        case 3:
            write_library(status);
            break;
        case 7:
            report_library(status);
            break;
        default:
            break;
    }
    DEVICE.IFDESC = 1;
}

namespace econ {
void reset_fuel_state() { fstate() = FuelState{}; }
}  // namespace econ

}  // namespace qor
