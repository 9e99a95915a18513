// The weather reference of a house just read: the weather directory it
// names (or that directory's current replacement) and its user-defined
// weather file.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/house/station_match.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "records.h"
#include "rt/paths.h"

namespace qor {

namespace {

constexpr rt::int32 kOldWth[4] = {72, 45, 67, 156};
constexpr std::string_view kOldCty[4] = {"FROBISHER BAY", "FORT CHIMO", "zAINT JOHN'S", "Pittsburg"};
constexpr rt::int32 kFixVr86[7] = {1, 2, 2, 2, 3, 3, 4};

WeatherDirectoryLoader& loader() {
    static WeatherDirectoryLoader l = nullptr;
    return l;
}

// 0-based position where the file-name part of a stored path starts:
// behind its last separator, or its drive colon.
std::size_t name_start(std::string_view path) {
    const std::size_t sep = path.find_last_of("\\/");
    if (sep != std::string_view::npos) return sep + 1;
    const std::size_t colon = path.find(':');
    return colon == std::string_view::npos ? 0 : colon + 1;
}

// The file-name part of a 256-character field, used part only.
std::string_view name_part(const rt::FText<256>& f) {
    const std::string_view used = f.view().substr(0, std::size_t(f.used()));
    return used.substr(name_start(used));
}

void upper_name(rt::FText<256>& f) {
    const std::size_t used = std::size_t(f.used());
    for (std::size_t i = name_start(f.view().substr(0, used)); i < used; ++i) UPRCH1(f[i]);
}

// Replaces, in the file-name part, two characters of the first occurrence
// of `find` (at offset `at` within it) by `repl`.
bool replace_in_name(rt::FText<256>& f, std::string_view find, std::size_t at, std::string_view repl) {
    const std::size_t used = std::size_t(f.used());
    const std::size_t start = name_start(f.view().substr(0, used));
    const std::size_t p = f.view().substr(0, used).find(find, start);
    if (p == std::string_view::npos) return false;
    for (std::size_t k = 0; k < repl.size() && p + at + k < f.size(); ++k) f[p + at + k] = repl[k];
    return true;
}

std::string trimmed(std::string_view s) { return std::string(s.substr(0, std::size_t(rt::len_trim(s)))); }

// The program folder's file of that name as the core names it, or "" when
// there is none (or no folder, or a name too long to hold).  Without a
// program folder the bundled files are read from the data folder, as the
// boot reads them.
std::string program_folder_file(const std::string& name) {
    const auto& F = FILNAM;
    const auto& dir = F.HOMEDIR.is_blank() ? F.HFILES(7) : F.HOMEDIR;
    if (name.empty() || dir.is_blank()) return {};
    std::string folder = dir.trimmed();
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    const std::string candidate = folder + name;
    return candidate.size() <= 255 && rt::file_exists(candidate) ? candidate : std::string();
}

std::string_view region_name(rt::int32 r, bool french) {
    if (r < 1 || r > 64) return {};
    return french ? DIRWTHC.FREGONS(r).view() : DIRWTHC.REGONS(r).view();
}

}  // namespace

void set_weather_directory_loader(WeatherDirectoryLoader l) { loader() = l; }

namespace {
WeatherLocationLoader& location_loader() {
    static WeatherLocationLoader l = nullptr;
    return l;
}
}  // namespace

void set_weather_location_loader(WeatherLocationLoader l) { location_loader() = l; }

namespace house {
// The weather of the house just loaded: its directory station, or its own
// weather file.  A house without a station loads nothing; a location that
// does not load leaves the house loaded (the loader reports it).
void load_weather_location() {
    auto& F = FILNAM;
    const WeatherLocationLoader load = location_loader() ? location_loader() : LODWTH;
    rt::int32 st = 0;
    if (RAWDAT.WTHRF > 0) {
        load(1, st);
    } else if (RAWDAT.WTHRF < 0 && !F.HFILES(2).is_blank()) {
        const rt::FText<256> saved = F.HFILE1;
        F.HFILE1 = F.HFILES(2);
        load(2, st);
        F.HFILE1 = saved;
    }
    if (st != 0) WINMSG(" HseHnd: weather location not loaded, status" + rt::fwrite("(I6)", {int(st)}));
}
}  // namespace house

namespace {
// Operation 11 of the weather handler: load the directory named in HFILE1.
void load_weather_directory(rt::int32& status) { WTHAND(11, status); }
}  // namespace

static StationMatch& station_match() {
    static StationMatch m;
    return m;
}
const StationMatch& last_station_match() { return station_match(); }

void SETLIBWTH(rt::TextRef weatherdir, rt::int32& ierr) {
    auto& F = FILNAM;
    auto& R = RAWDAT;
    bool replaced = false;
    bool elsewhere = false;  // found, under its own name, in another folder
    if (const int n = rt::len_trim(weatherdir.view()); n > 0 && weatherdir.p[n - 1] == '\0') weatherdir.p[n - 1] = ' ';
    rt::FText<256> wdir;
    wdir = weatherdir.view();
    const rt::FText<256> saved = F.HFILE1;
    F.HFILE1 = wdir;
    rt::int32 s = 0;

    if (!(wdir == F.HFILES(6))) {
        WINMSG(" SetLibWth DtFile => " + F.HFILE1.trimmed());
        // The extension of the named file becomes "Dir" (file-name part only).
        {
            const int last = F.HFILE1.used();
            const int first = std::max<int>(5, int(name_start(F.HFILE1.view().substr(0, std::size_t(last)))) + 1);
            for (int p = last; p >= first; --p)
                if (F.HFILE1.at1(std::size_t(p)) == '.') {
                    F.HFILE1.set_sub(std::size_t(p) + 1, std::min<std::size_t>(std::size_t(p) + 3, 256), "Dir");
                    break;
                }
        }
        const std::string dir_file(name_part(F.HFILE1));
        std::string found;  // where the search found it
        // A directory named by its file name alone is the program's own
        // (the bundled houses name theirs so): the program folder's, else
        // the one beside the house file, taken without a note, wherever the
        // program was copied to.
        const bool named_alone = name_start(wdir.view().substr(0, std::size_t(wdir.used()))) == 0;
        std::string own = named_alone ? program_folder_file(dir_file) : std::string();
        if (named_alone && own.empty() && !saved.is_blank()) {
            const std::string house = saved.trimmed();
            const std::size_t cut = name_start(house);
            const std::string beside = house.substr(0, cut) + dir_file;
            if (cut > 0 && beside.size() <= 255 && rt::file_exists(beside)) own = beside;
        }
        const bool own_taken = named_alone && !own.empty();
        const bool exists = own_taken || rt::file_exists(F.HFILE1.trimmed());
        WINMSG(" SetLibWth DrFile => " + F.HFILE1.trimmed() + (exists ? " T" : " F"));
        if (!exists) {
            PARSEP(F.HFILE1, F.HPATH, F.HFILN);
            GETFIL(1, F.HFILN.view(), F.HPATH, F.HFILE1, s);
            WINMSG("SetLibWth ??File=> " + F.HFILE1.trimmed() + rt::fwrite("(I6)", {int(s)}) +
                   " : --> HFILN =" + std::string(F.HFILN.sub(1, 16)));
            if (s == 0) found = F.HFILE1.trimmed();
        }
        // Directories of earlier releases are replaced by the current one.
        F.HFILE1 = wdir;
        upper_name(F.HFILE1);
        const std::string_view nm = name_part(F.HFILE1);
        const bool earliest = nm.find("WTH720") != std::string_view::npos;
        const bool second = !earliest && s != 0 && nm.find("WTH860") != std::string_view::npos;
        const bool older = earliest || nm.find("WTH860") != std::string_view::npos;
        if (earliest || second) {
            // The search starts again from the folder the house names (the
            // first search left HPATH at the last folder it tried), then
            // looks beside the house file itself.
            rt::FText<256> named, folder, file;
            named = wdir;
            PARSEP(named, folder, file);
            F.HFILN = "WTH910.Dir";
            rt::int32 s2 = 0;
            GETFIL(1, F.HFILN.view(), folder, F.HFILE1, s2);
            if (s2 != 0 && !saved.is_blank()) {
                rt::FText<256> house_full, house_name;
                house_full = saved;
                PARSEP(house_full, folder, house_name);
                GETFIL(3, F.HFILN.view(), folder, F.HFILE1, s2);
            }
            F.HPATH = folder;
            WINMSG(" SetLibWth6DrFile => " + F.HFILE1.trimmed() + rt::fwrite("(I6)", {int(s2)}));
            if (s2 == 0) {
                s = 0;
                replaced = true;
                WINMSG(" SetLibWth    860 => " + F.HFILE1.trimmed() + (exists ? " T" : " F"));
            }
        }
        // Not where the house names it nor in the search folders (a house
        // from another machine, or named by its file name alone): the
        // program folder's directory of that name, or for a directory of an
        // earlier release the program folder's current one.
        if (s != 0 || (earliest && !replaced)) {
            const std::string candidate = dir_file.empty() ? std::string()
                                                           : program_folder_file(older ? std::string("WTH910.Dir") : dir_file);
            if (!candidate.empty()) {
                F.HFILE1 = candidate;
                s = 0;
                replaced = older;
                WINMSG(" SetLibWth program folder => " + candidate);
            }
        }
        elsewhere = s == 0 && !exists && !replaced;
        // The directory the search found is the one loaded.
        if (elsewhere && !found.empty()) F.HFILE1 = found;
        if (own_taken && !replaced) F.HFILE1 = own;
    }
    if (s != 0) {
        F.HFILE1 = saved;
        const std::string msg = house::numbered_line(1089, {wdir.trimmed()});
        WINMB(msg);
        WINMSG(msg);
        ierr = 234;
        return;
    }

    // The name shown ("...DAT") and the name loaded ("...Dir").
    replace_in_name(F.HFILE1, ".Dir", 2, "AT");
    const rt::FText<256> newdir = F.HFILE1;
    upper_name(F.HFILE1);
    replace_in_name(F.HFILE1, ".DAT", 2, "ir");

    const rt::int16 station = R.WTHRF;
    const std::string taking = F.HFILE1.trimmed();
    rt::int32 loaded = 0;
    (loader() ? loader() : load_weather_directory)(loaded);
    F.HFILE1 = saved;
    R.WTHRF = station;
    if (loaded == 0) {
        ierr = 234;
        return;
    }
    if (elsewhere) {
        const std::string msg = house::numbered_line(1104, {wdir.trimmed(), rt::resolve_path(taking)});
        WINMB(msg);
        WINMSG(msg);
    }

    // The house's station on the directory now in memory.
    const rt::int32 n = R.WTHRF;
    const rt::int32 r = R.WTHREG;
    const rt::int32 count = std::clamp<rt::int32>(DIRWTH.NSTATN, 0, 256);
    const bool same = n >= 1 && n <= 256 && RAWCHR.CTYNAM == DIRWTHC.NAMCTY(n);
    StationMatch& m = station_match();
    m = StationMatch{true, same, int(n), RAWCHR.CTYNAM.trimmed(), int(n)};
    if (!same) {
        for (int k = 0; k < 4; ++k)
            if (kOldWth[k] == n && RAWCHR.CTYNAM == kOldCty[k]) {
                RAWCHR.CTYNAM = DIRWTHC.NAMCTY(n);
                break;
            }
        for (int j = 1; j <= count; ++j)
            if (DIRWTHC.NAMCTY(j) == RAWCHR.CTYNAM && DIRWTH.CTYPTR(j) == r) {
                R.WTHRF = rt::int16(j);
                break;
            }
        m.used = R.WTHRF;
        return;
    }
    if (!replaced) return;

    // The directory was replaced: the station's region in the new one.
    const rt::int32 r2 = DIRWTH.CTYPTR(n);
    const bool french = DEVICE.IODFLT(6) != 0;
    const std::string city = trimmed(french ? DIRWTHC.FNAMCTY(n).view() : DIRWTHC.NAMCTY(n).view());
    const std::string from = trimmed(region_name(r, french));
    const std::string to = trimmed(region_name(r2, french));
    WINMSG(" SetLibWth City, FromRegion, ToRegion => " + rt::fwrite("(3I6)", {int(n), int(r), int(r2)}));
    const std::string named = wdir.trimmed();
    // The directory taken is named as this machine names it.
    const std::string taken = rt::resolve_path(
        trimmed(newdir.view().substr(0, std::size_t(std::max(1, F.HFILES(6).used())))));
    const std::string msg = r == r2
                                ? house::numbered_line(1090, {named, "\n", trimmed(taken)})
                                : house::numbered_line(1091, {named, "\n", trimmed(taken), "\n", city, from, to});
    WINMB(msg);
    WINMSG(msg);
    R.WTHREG = rt::int16(r2);

    // Quick-entry weather options of releases before the replacement.
    auto& Q = QEM001;
    rt::int32 l = Q.QEMOPT(26);
    WINMSG(" VR weather0vars" + rt::fwrite("(6I6)", {int(r2), int(Q.QEMOPT(1)), int(Q.QEMOPT(26)),
                                                       int(Q.QEMOPT(36)), int(Q.QEMOPT(137)), int(DEVICE.RUNMODE())}));
    if (Q.QEMOPT(137) >= 3) return;
    if (Q.QEMOPT(1) == 12) {
        if (l >= 1 && l <= 7) {
            l = kFixVr86[l - 1];
            Q.QEMOPT(1) = Q.QEMOPT(122) = r2;
            Q.QEMOPT(26) = Q.QEMOPT(129) = l;
            WINMSG(" VR weather vars" + rt::fwrite("(2I6)", {int(r2), int(l)}));
        }
    } else if (Q.QEMOPT(1) == 13) {
        if (l >= 1 && l <= 14) {
            Q.QEMOPT(1) = Q.QEMOPT(122) = r2;
            Q.QEMOPT(26) = Q.QEMOPT(129) = l;
            WINMSG(" VR weather*vars" + rt::fwrite("(2I6)", {int(r2), int(l)}));
        }
    }
    if (Q.QEMOPT(149) > 12) Q.QEMOPT(149) = 14;
    if (Q.QEMOPT(150) > 12) Q.QEMOPT(150) = 14;
}

void GETUDW(const rt::int32& unit, rt::int32& ierr) {
    auto& F = FILNAM;
    rt::FText<256> name;
    name.blank();
    hdf::StreamIn d{unit};
    ierr = hdf::user_weather_record(d, name);
    WINMSG(" GenDes 63 =>" + rt::fwrite("(2I6)", {int(RAWDAT.GENDES(63)), int(ierr)}) + " " + name.trimmed());
    if (ierr != 0) return;

    F.HFILES(2) = name;
    bool found = rt::file_exists(name.trimmed());
    if (!found) {
        // Moved together with the house file: look beside it, then in the
        // alternate folders.
        rt::FText<256> folder, file;
        PARSEP(name, folder, file);
        rt::FText<256> house_full, house_folder, house_name;
        house_full.blank();
        house_folder.blank();
        const std::string native = rt::unit_name(unit);
        if (!native.empty()) {
            house_full = rt::to_stored_path(native);
            PARSEP(house_full, house_folder, house_name);
        }
        rt::FText<256> full;
        rt::int32 s = 0;
        GETFIL(1, file.view(), house_folder, full, s);
        if (s == 0) {
            F.HFILES(2) = full;
            found = true;
        }
    }
    if (!found) {
        RAWDAT.WTHRF = 1;
        RAWCHR.CTYNAM = DIRWTHC.NAMCTY(1);
        RAWDAT.WTHREG = rt::int16(DIRWTH.CTYPTR(1));
        REPTCHC.REQSTR = " = " + rt::resolve_path(F.HFILES(2).trimmed());
        rt::int32 answer = 0;
        ALERT(935, -10007, answer);
    }
}

}  // namespace qor
