// The core's start-up (BOOTIT, WINBOOT), the loaders of its start-up files
// (configuration, language, program resource file, parameter file, design
// temperatures, favourites), the constants set at start-up (INITHC), the
// configuration writer (CONFIG), the language switch (PREFER) and the
// fuel-cost callback (NFUELLD).
#include "rt/std_common.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/corefiles.h"
#include "qor/run_outcome.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
using namespace svc;

namespace {

// The core's settings files, by their names in the one list of them.
const std::string kConfig = rt::settings_file_name(rt::SettingsFile::config);
const std::string kLanguage = rt::settings_file_name(rt::SettingsFile::language);

BootInfo& info() {
    static BootInfo b;
    return b;
}

// Largest start-up files read (far above what their formats hold): the
// program resource file, the text files (design temperatures, favourites)
// and the configuration and language-choice files.
constexpr long kMaxMenuBytes = 1L << 20;
constexpr long kMaxTextFileBytes = 1L << 20;
constexpr long kMaxConfigBytes = 64L << 10;

// The start-up step that loads the configured weather directory, installed
// by the weather area.
BootWeatherStep& boot_weather_step() {
    static BootWeatherStep s = nullptr;
    return s;
}

// The parameter sets the blocks may hold something in: none at program
// start (static storage is zero), the file's count after a load, every set
// after a reset (the blocks may have been written meanwhile).
int& parameter_sets_held() {
    static int held = 0;
    return held;
}

// Names and provinces of the design-temperature cities, and the favourites.
struct StartupData {
    std::vector<std::string> favourites;
    char language = ' ';  // the language the program asks the boot for, ' ' none
};
StartupData& sdata() {
    static StartupData d;
    return d;
}

bool is_absolute_stored(std::string_view p) {
    return (p.size() >= 2 && p[1] == ':') || (!p.empty() && (p[0] == '\\' || p[0] == '/'));
}

// --------------------------------------------------- sequential records
// Split a sequential unformatted file into its records; false when the
// length words do not frame the records exactly.
bool split_records(const std::string& b, std::vector<std::string_view>& recs) {
    auto get32 = [&](std::size_t at) {
        return std::uint32_t((unsigned char)b[at]) | std::uint32_t((unsigned char)b[at + 1]) << 8 |
               std::uint32_t((unsigned char)b[at + 2]) << 16 | std::uint32_t((unsigned char)b[at + 3]) << 24;
    };
    std::size_t at = 0;
    while (at < b.size()) {
        if (b.size() - at < 8) return false;
        const std::uint32_t n = get32(at);
        if (n > b.size() - at - 8) return false;
        if (get32(at + 4 + n) != n) return false;
        recs.emplace_back(b.data() + at + 4, n);
        at += 8 + n;
    }
    return true;
}

struct RecordReader {
    std::string_view r;
    std::size_t at = 0;
    bool ok = true;
    std::string_view bytes(std::size_t n) {
        if (!ok || r.size() - at < n) {
            ok = false;
            return {};
        }
        std::string_view v = r.substr(at, n);
        at += n;
        return v;
    }
    rt::int32 i32() {
        if (!ok || r.size() - at < 4) {
            ok = false;
            return 0;
        }
        const auto* v = reinterpret_cast<const unsigned char*>(r.data() + at);
        at += 4;
        return rt::int32(std::uint32_t(v[0]) | std::uint32_t(v[1]) << 8 | std::uint32_t(v[2]) << 16 |
                         std::uint32_t(v[3]) << 24);
    }
    rt::real4 r4() {
        rt::int32 i = i32();
        rt::real4 f;
        std::memcpy(&f, &i, 4);
        return f;
    }
    // With take false the values are only read (checked), not stored.
    bool take = true;
    template <class A>
    void reals(A& a) {
        for (auto& e : a) {
            const rt::real4 v = r4();
            if (take && ok) e = v;
        }
    }
    template <class A>
    void ints(A& a) {
        for (auto& e : a) {
            const rt::int32 v = i32();
            if (take && ok) e = v;
        }
    }
    template <class T>
    void text(T& t) {
        const std::string_view v = bytes(t.size());
        if (take && ok) t = v;
    }
    template <class A>
    void texts(A& a) {
        for (auto& e : a) text(e);
    }
    bool done() const { return ok && at == r.size(); }
};

}  // namespace

void svc::set_boot_message(const std::string& m) { info().message = m; }
const BootInfo& boot_info() { return info(); }

// ------------------------------------------------------------------ INITHC
void INITHC() { set_condat_derived_constants(); }

// ------------------------------------------------------------------ LODMEN
void LODMEN(rt::int32& status) {
    namespace cf = corefile;
    status = 1;
    const char letter = store().loaded ? store().letter : (DEVICE.IODFLT(6) == 0 ? 'E' : 'F');
    const std::string name = std::string(1, letter) + "QORMEN8.DAT";
    std::shared_ptr<const std::string> bytes;
    std::string why;
    std::vector<std::string_view> recs;
    auto bad = [&](const std::string& what) {
        WINMSG(" Bad Program resource file format");
        set_boot_message(name + ": " + what);
    };
    if (!read_whole_file(native_in_program(name), bytes, why, kMaxMenuBytes)) return bad(why);
    if (!split_records(*bytes, recs) || recs.size() != 18) return bad(" Bad Program resource file format");

    RecordReader r1{recs[0]};
    std::string_view magic = r1.bytes(8);
    if (!r1.ok || magic.substr(0, 7) != cf::menu_magic() || magic[7] != letter || r1.i32() != cf::kMenuVersion || !r1.done())
        return bad("not a program resource file of language " + std::string(1, letter));
    // Two passes over the records: the first only checks them (a bad file
    // changes nothing), the second puts them into the blocks.  (Copies of
    // everything made first were a dozen pages of memory at every start.)
    auto pass = [&](bool take) {
        bool ok = true;
        auto rec = [&](int k, auto&& fill) {
            RecordReader rr{recs[std::size_t(k)]};
            rr.take = take;
            fill(rr);
            ok = ok && rr.done();
        };
        rec(1, [&](RecordReader& r) { r.texts(REPTCHC.MONTH); });
        rec(2, [&](RecordReader& r) {
            r.texts(REPTCHC.MIH);
            const std::string_view imperial = r.bytes(8), us = r.bytes(8);
            if (r.take && r.ok) set_gallon_labels(imperial, us);
        });
        rec(3, [&](RecordReader& r) {
            r.texts(REPTCHC.SRCE);
            r.text(CTLCHR.EGOPW);
        });
        rec(4, [&](RecordReader& r) { r.texts(REPTCHC.COMPNM); });
        rec(5, [&](RecordReader& r) { r.texts(REPTCHC.FOUND); });
        rec(6, [&](RecordReader& r) { r.texts(REPTCHC.FILDSC); });
        rec(7, [&](RecordReader& r) {
            r.texts(CTLCHR.DEGCFF);
            r.text(CTLCHR.ABCD);
            r.text(CTLCHR.LOCLET);
        });
        rec(8, [&](RecordReader& r) { r.reals(CONDAT.HSEVNT); });
        rec(9, [&](RecordReader& r) { r.reals(CONDAT.C8AR); });
        rec(10, [&](RecordReader& r) { r.ints(CONDAT.CVRPTR); });
        rec(11, [&](RecordReader& r) { r.reals(PARM.CGUVAL); });
        rec(12, [&](RecordReader& r) { r.reals(PARM.EGUVAL); });
        rec(13, [&](RecordReader& r) { r.reals(PARM.GCAWID); });
        rec(14, [&](RecordReader& r) { r.reals(PARM.FRAMEU); });
        rec(15, [&](RecordReader& r) { r.reals(PARM.FRAMEH); });
        rec(16, [&](RecordReader& r) { r.reals(PARM.CGSHGC); });
        rec(17, [&](RecordReader& r) {
            const rt::int32 numvar = r.i32();
            if (numvar < 0 || numvar > cf::kMaxExportVars) {
                r.ok = false;
                return;
            }
            r.ints(MCP002.ARRFL);
            for (int v = 1; v <= numvar && r.ok; ++v) {
                r.text(AUDECM.VARLIST(v));
                r.text(MCP002.FMTS(v));
                const rt::int32 format = r.i32();
                if (r.take) MCP002.ARRFMT(v) = format;
            }
            if (!r.take || !r.ok) return;
            MCP002.NumVar = numvar;
            for (int v = numvar + 1; v <= 512; ++v) {
                AUDECM.VARLIST(v) = std::string_view("");
                MCP002.FMTS(v) = std::string_view("");
                MCP002.ARRFMT(v) = 0;
            }
        });
        return ok;
    };
    if (!pass(false)) return bad(" Bad Program resource file format");
    pass(true);
    status = 0;
}

// ----------------------------------------------------------------- GETPRM8
void GETPRM8(rt::int32& status) {
    namespace cf = corefile;
    status = 1;
    std::shared_ptr<const std::string> bytes;
    std::string why;
    std::vector<std::string_view> recs;
    auto bad = [&](const std::string& what) { set_boot_message("PARAM8.DAT: " + what); };
    // The count record and at most kMaxParamSets sets, each framed by two
    // length words.
    constexpr long kMaxParamBytes = (8 + 4) + long(cf::kMaxParamSets) * (8 + cf::kParamRecordBytes);
    if (!read_whole_file(native_in_program("PARAM8.DAT"), bytes, why, kMaxParamBytes)) return bad(why);
    if (!split_records(*bytes, recs) || recs.empty()) return bad("not a sequential unformatted file");
    RecordReader head{recs[0]};
    const rt::int32 n = head.i32();
    if (!head.done() || n < 0 || n > cf::kMaxParamSets) return bad("bad number of parameter sets");
    if (recs.size() != std::size_t(n) + 1) return bad("holds " + std::to_string(recs.size() - 1) + " sets, its count says " + std::to_string(n));
    for (rt::int32 s = 1; s <= n; ++s)
        if (recs[std::size_t(s)].size() != std::size_t(cf::kParamRecordBytes))
            return bad("set " + std::to_string(s) + " has a record of the wrong length");
    // Every set must be usable by the foundation model: finite
    // coefficients, a corner type the model knows (a39 gives 1 to 8, 98 or
    // 99), a twin and a walkout slab among the sets (0 none) and the two
    // surface flags 0 or 1.
    for (rt::int32 s = 1; s <= n; ++s) {
        RecordReader r{recs[std::size_t(s)]};
        r.bytes(8);
        rt::real4 a[40];
        for (auto& x : a) x = r.r4();
        const rt::int32 twin = r.i32(), walk = r.i32();
        rt::int32 f[16];
        for (auto& x : f) x = r.i32();
        // The message is made only for a set that fails.
        auto refuse = [&](const char* why) { bad("set " + std::to_string(s) + ": " + why); };
        for (rt::real4 x : a)
            if (!std::isfinite(x)) return refuse("a coefficient is not a number");
        const int T = std::isfinite(a[38]) && std::fabs(a[38]) < 1000.0f ? int(a[38] + 0.01f) : 0;
        if (!((T >= 1 && T <= 8) || T == 98 || T == 99)) return refuse("its corner type (a39) is not 1 to 8, 98 or 99");
        if (twin < 0 || twin > n) return refuse("its uninsulated twin is not a set");
        if (walk < 0 || walk > n) return refuse("its walkout slab is not a set");
        if ((f[3] != 0 && f[3] != 1) || (f[4] != 0 && f[4] != 1)) return refuse("flags 4 and 5 must be 0 or 1");
    }
    // The file is whole: take it.  Each set of the file is written whole;
    // the sets past its count are cleared as far as a set may hold
    // something (none at the first start: the pages of the unused sets are
    // then never taken).
    int& held = parameter_sets_held();
    for (int s = n + 1; s <= std::min(held, 256); ++s) {
        PARMCH.BSMNAM(s).blank();
        for (int k = 1; k <= 40; ++k) PARM.BSMTP7(k, s) = 0.0f;
        PARM.IUNINSUL(s) = 0;
        PARM.WALKSLAB(s) = 0;
        for (int k = 1; k <= 16; ++k) PARM.IFNDFLAG(s, k) = 0;
    }
    held = n;
    for (rt::int32 s = 1; s <= n; ++s) {
        RecordReader r{recs[std::size_t(s)]};
        PARMCH.BSMNAM(s) = r.bytes(8);
        for (int k = 1; k <= 40; ++k) PARM.BSMTP7(k, s) = r.r4();
        PARM.IUNINSUL(s) = r.i32();
        PARM.WALKSLAB(s) = r.i32();
        for (int k = 1; k <= 16; ++k) PARM.IFNDFLAG(s, k) = r.i32();
    }
    DIRWTH.NPARM = n;
    status = 0;
}

// ------------------------------------------------------ design temperatures
// "Dat\NRC_NBC-DesTemps_2005.Dat": one city a line, the name in columns
// 1-20, the province in 22-23, then six values of 8 columns from column 24
// into rows 1..6 of the city's column; "#" lines are comments.
namespace {
bool load_design_temperatures(std::string& why) {
    const std::string name = "Dat\\NRC_NBC-DesTemps_2005.Dat";
    std::string bytes;
    if (!read_whole_file(native_in_program(name), bytes, why, kMaxTextFileBytes)) return false;
    std::vector<std::array<rt::real4, 6>> rows;
    std::istringstream in(bytes);
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        ++lineno;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || rt::len_trim(line) == 0) continue;
        const std::string where = name + " line " + std::to_string(lineno);
        if (line.size() < 24) {
            why = where + ": no values";
            return false;
        }
        std::array<rt::real4, 6> v{};
        for (int k = 0; k < 6; ++k) {
            const std::size_t at = 23 + 8 * std::size_t(k);
            std::string f = at < line.size() ? line.substr(at, 8) : std::string();
            f.erase(0, f.find_first_not_of(' '));
            f = trim_right(f);
            if (f.empty()) continue;  // a blank field reads as 0
            char* end = nullptr;
            const double x = std::strtod(f.c_str(), &end);
            if (*end || !std::isfinite(x)) {
                why = where + ": value " + std::to_string(k + 1) + " does not read";
                return false;
            }
            v[std::size_t(k)] = rt::real4(x);
        }
        if (rows.size() >= 650) {
            why = name + ": more than 650 cities";
            return false;
        }
        rows.push_back(v);
    }
    DIRNRC.NRC_DESIGN_DATA.fill(0.0f);
    for (std::size_t c = 0; c < rows.size(); ++c)
        for (int k = 0; k < 6; ++k) DIRNRC.NRC_DESIGN_DATA(k + 1, int(c) + 1) = rows[c][std::size_t(k)];
    DIRNRC.NRCCTY = rt::int32(rows.size());
    return true;
}

int load_favourites() {
    std::string bytes, why;
    sdata().favourites.clear();
    if (!read_whole_file(native_user_or_program("FAVOURIT.DAT"), bytes, why, kMaxTextFileBytes)) {
        WINMSG(" No favourites file: " + why);
        return 0;
    }
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        line = trim_right(line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line.find(';') == std::string::npos) continue;
        sdata().favourites.push_back(line);
    }
    return int(sdata().favourites.size());
}
}  // namespace

// ------------------------------------------------------------------ CONFIG
namespace {

// IODFLT words the configuration file does not set: the language (from
// LANGUAGE.QOR), the trace level (0 at start-up), the run-completion flag,
// the host's window and callback slots and the wizard mark.
bool iodflt_from_file(int k) { return k != 6 && k != 7 && k != 10 && k != 18 && k != 19 && k != 21 && k != 24; }
// LSWTCH words it does not set: the diagnostics switch and the batch switch
// (both decided by the diagnostics flag file).
bool lswtch_from_file(int k) { return k != 10 && k != 12; }

// Alternate folders are kept relative to the program folder.
std::string relative_to_program(const std::string& p) {
    const std::string home = program_folder();
    if (!home.empty() && p.size() >= home.size() && upper(p.substr(0, home.size())) == upper(home)) return p.substr(home.size());
    return p;
}

bool read_ints(std::istringstream& in, rt::int32* out, int n) {
    for (int k = 0; k < n; ++k) {
        long long v;
        if (!(in >> v) || v < INT32_MIN || v > INT32_MAX) return false;
        out[k] = rt::int32(v);
    }
    std::string extra;
    return !(in >> extra);
}

// The user's configuration file found holding no setting at all (empty,
// or something else written over it): its full name, "" when none.
std::string& damaged_config() {
    static std::string name;
    return name;
}

// The settings of the user's configuration file that were missing or did
// not read, each kept at the program folder's value: the setting's
// keyword and its line (0 for one missing), with the file's name.
struct UnreadSetting {
    std::string key;
    int line = 0;
};
struct UnreadSettings {
    std::string file;
    std::vector<UnreadSetting> settings;
};
UnreadSettings& unread_settings() {
    static UnreadSettings unread;
    return unread;
}

// The first line of the file the core writes: a file that begins so and
// whose last line has no line end was cut (the core ends every line).
constexpr std::string_view kConfigHeader = "# Ruvovar core configuration, written by the core";

// The settings of the configuration text `bytes` of the file `native`:
// 0 read, 2 a line that does not read; `settings` counts the lines that
// set something.  With `unread`, a line that does not read (or a cut last
// line) is listed there and leaves its setting as it was instead; `seen`,
// when given, gets the keyword of every line that set something.
int read_config_text(const std::string& bytes, const std::string& native, int& settings,
                     std::vector<UnreadSetting>* unread = nullptr, std::vector<std::string>* seen = nullptr);

// 0 read, 1 no file (the defaults stay), 2 a line that does not read or a
// file that is there and cannot be read.
int read_config() {
    damaged_config().clear();
    unread_settings() = UnreadSettings{};
    const std::string native = native_user_or_program(kConfig);
    std::string bytes, why;
    rt::take_unit_read_failure();
    const bool read = read_whole_file(native, bytes, why, kMaxConfigBytes);
    // A read that stopped (a disk error) gives what it read as if the file
    // ended there: it is not taken for the settings.
    if (const rt::UnitReadFailure f = rt::take_unit_read_failure(); read && f.err != 0)
        return set_boot_message("cannot read " + native + ": " + rt::reason_text(f.err)), 2;
    if (!read) {
        struct stat st {};
        if (::stat(native.c_str(), &st) != 0) {
            WINMSG(" CONFIG.QOR not read, defaults kept: " + why);
            return 1;
        }
        // A file that is there and does not read would leave the defaults
        // in force (no search folders, no fuel costs) and be written over
        // with them: the start stops, naming it and the system's reason.
        int reason = EIO;
        if (S_ISREG(st.st_mode)) {
            const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) reason = errno;
            else ::close(fd);
        } else {
            reason = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        }
        return set_boot_message("cannot read " + native + ": " + rt::reason_text(reason)), 2;
    }
    int settings = 0;
    const std::string program = native_in_program(kConfig);
    std::string defaults;
    if (program == native || !read_whole_file(program, defaults, why, kMaxConfigBytes)) {
        // The program folder's own file: nothing stands in for a line of it.
        if (const int st = read_config_text(bytes, native, settings); st != 0) return st;
        if (settings == 0) damaged_config() = native;
        return 0;
    }
    // The program folder's settings first: a setting the user's file lacks,
    // or one of its lines that does not read (a file cut short, a line
    // damaged), keeps the program's value, and the next save writes it.
    std::vector<std::string> known, given;
    if (const int st = read_config_text(defaults, program, settings, nullptr, &known); st != 0) return st;
    settings = 0;
    std::vector<UnreadSetting> unread;
    read_config_text(bytes, native, settings, &unread, &given);
    if (settings == 0) {
        // Nothing in it sets anything: it is taken as new, from the program
        // folder's settings, and the first save replaces it whole.
        damaged_config() = native;
        return 0;
    }
    for (const std::string& key : known)
        if (std::find(given.begin(), given.end(), key) == given.end() &&
            std::none_of(unread.begin(), unread.end(), [&](const UnreadSetting& u) { return u.key == key; }))
            unread.push_back({key, 0});
    if (!unread.empty()) unread_settings() = {native, std::move(unread)};
    return 0;
}

int read_config_text(const std::string& bytes, const std::string& native, int& settings,
                     std::vector<UnreadSetting>* unread, std::vector<std::string>* seen) {
    std::istringstream in(bytes);
    std::string line;
    int lineno = 0;
    bool cmp_ok = true, cmp_seen = false;
    const bool cut = !bytes.empty() && bytes.back() != '\n' && bytes.compare(0, kConfigHeader.size(), kConfigHeader) == 0;
    while (std::getline(in, line)) {
        ++lineno;
        const bool last_cut = cut && in.eof();
        // Line ends of either system, and any carriage returns before them,
        // are not part of a value: a value reads the same every time.
        while (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || rt::len_trim(line) == 0) continue;
        std::istringstream ls(line);
        std::string key;
        ls >> key;
        key = upper(key);
        std::string value;
        std::getline(ls, value);
        value.erase(0, value.find_first_not_of(" \t"));
        value = trim_right(value);
        std::istringstream vs(value);
        const std::string where = native + " line " + std::to_string(lineno);
        // A line that does not read: listed, its setting left as it was.
        auto not_read = [&](const std::string& why) {
            if (!unread) return set_boot_message(where + ": " + why), 2;
            unread->push_back({key, lineno});
            return 0;
        };
        if (last_cut) {
            if (const int st = not_read("the line is cut short"); st != 0) return st;
            continue;
        }
        rt::int32 v[32];
        if (key == "IODFLT") {
            if (!read_ints(vs, v, 32)) {
                if (const int st = not_read("IODFLT needs 32 integers"); st != 0) return st;
                continue;
            }
            for (int k = 1; k <= 32; ++k)
                if (iodflt_from_file(k)) DEVICE.IODFLT(k) = v[k - 1];
            if (DEVICE.IODFLT(23) < 2000) DEVICE.IODFLT(23) = 2000;
        } else if (key == "LSWTCH") {
            if (!read_ints(vs, v, 16)) {
                if (const int st = not_read("LSWTCH needs 16 integers"); st != 0) return st;
                continue;
            }
            for (int k = 1; k <= 16; ++k)
                if (lswtch_from_file(k)) DEVICE.LSWTCH(k) = v[k - 1];
        } else if (key == "WTHDIR") {
            FILNAM.HOTFIL(2) = value;
        } else if (key == "WTHDAT") {
            FILNAM.HOTFIL(4) = value;
        } else if (key.size() == 7 && key.rfind("HOTFIL", 0) == 0 && key[6] >= '1' && key[6] <= '6') {
            FILNAM.HOTFIL(key[6] - '0') = value;
        } else if (key == "FUELLIB") {
            FILNAM.FUELLIB = value;
        } else if (key == "ALTPTH1" || key == "ALTPTH2" || key == "ALTPTH3") {
            const int k = key.back() - '0';
            std::string p = value.empty() || is_absolute_stored(value) ? value : program_folder() + value;
            if (p.empty()) p = program_folder();
            FILNAM.ALTPTH(k) = p;
            if (rt::len_trim(FILNAM.ALTPTH(k).view()) >= 3) FIXPATH(FILNAM.ALTPTH(k));
        } else if (key == "CMPFLG" || key == "FILPTR" || key == "CASPTR" || key == "NUMCASE") {
            // The comparison list, kept while the comparison-save switch is on.
            cmp_seen = true;
            const int n = key == "CMPFLG" ? 24 : key == "NUMCASE" ? 1 : 4;
            if (!read_ints(vs, v, n)) {
                cmp_ok = false;
                continue;
            }
            for (int k = 1; k <= n; ++k) {
                if (key == "CMPFLG") CMPDAT.CMPFLG(k) = v[k - 1];
                if (key == "FILPTR") CMPDAT.FILPTR(k) = v[k - 1];
                if (key == "CASPTR") CMPDAT.CASPTR(k) = v[k - 1];
            }
            if (key == "NUMCASE") CMPDAT.NUMCASE = v[0];
        } else if (key.size() == 7 && (key.rfind("HSELST", 0) == 0 || key.rfind("CASNAM", 0) == 0 || key.rfind("CASTTL", 0) == 0)) {
            cmp_seen = true;
            const int k = key.back() - '0';
            if (k < 1 || k > 4) {
                cmp_ok = false;
                continue;
            }
            if (key[0] == 'H') CMPDA2.HSELST(k) = value;
            if (key[0] == 'C' && key[3] == 'N') CMPDA2.CASNAM(k) = value;
            if (key[0] == 'C' && key[3] == 'T') CMPDA2.CASTTL(k) = value;
        } else {
            WINMSG(" " + where + ": unknown setting " + key + " ignored");
            continue;
        }
        ++settings;
        if (seen) seen->push_back(key);
    }
    if (DEVICE.LSWTCH(6) != 0 && cmp_seen && !cmp_ok) {
        DEVICE.LSWTCH(6) = 0;  // a comparison list that does not read switches the saving off
        WINMSG(" CONFIG.QOR: comparison list unreadable, comparison saving off");
    }
    return 0;
}

// A text value the reader gives back as it was written: no control
// character (a line break would end the line, a carriage return would be
// taken for one) and no leading blank or tab (the reader skips them).
bool writable_value(std::string_view v) {
    for (char c : v)
        if ((unsigned char)c < 0x20 || c == 0x7f) return false;
    return v.empty() || (v[0] != ' ' && v[0] != '\t');
}

// The first text setting that cannot be written so that it reads back,
// "" when every one can.
std::string unwritable_setting() {
    auto check = [](const std::string& key, std::string_view v) { return writable_value(v) ? std::string() : key; };
    std::string bad;
    for (int k = 1; k <= 6 && bad.empty(); ++k) bad = check("HOTFIL" + std::to_string(k), FILNAM.HOTFIL(k).trimmed());
    if (bad.empty()) bad = check("FUELLIB", FILNAM.FUELLIB.trimmed());
    for (int k = 1; k <= 3 && bad.empty(); ++k)
        bad = check("ALTPTH" + std::to_string(k), relative_to_program(FILNAM.ALTPTH(k).trimmed()));
    if (DEVICE.LSWTCH(6) != 0)
        for (int k = 1; k <= 4 && bad.empty(); ++k) {
            bad = check("HSELST" + std::to_string(k), CMPDA2.HSELST(k).trimmed());
            if (bad.empty()) bad = check("CASNAM" + std::to_string(k), CMPDA2.CASNAM(k).trimmed());
            if (bad.empty()) bad = check("CASTTL" + std::to_string(k), CMPDA2.CASTTL(k).trimmed());
        }
    return bad;
}

std::string config_text() {
    std::ostringstream o;
    o << kConfigHeader << " (see the data folder's README).\n";
    o << "IODFLT  ";
    for (int k = 1; k <= 32; ++k) o << ' ' << (iodflt_from_file(k) ? DEVICE.IODFLT(k) : 0);
    o << "\nLSWTCH  ";
    for (int k = 1; k <= 16; ++k) o << ' ' << (lswtch_from_file(k) ? DEVICE.LSWTCH(k) : 0);
    // The six configured file names: (2) and (4) under their own keywords.
    o << "\nWTHDIR   " << FILNAM.HOTFIL(2).trimmed() << "\nWTHDAT   " << FILNAM.HOTFIL(4).trimmed() << "\n";
    for (int k : {1, 3, 5, 6}) o << "HOTFIL" << k << "  " << FILNAM.HOTFIL(k).trimmed() << "\n";
    o << "FUELLIB  " << FILNAM.FUELLIB.trimmed() << "\n";
    for (int k = 1; k <= 3; ++k) o << "ALTPTH" << k << "  " << relative_to_program(FILNAM.ALTPTH(k).trimmed()) << "\n";
    if (DEVICE.LSWTCH(6) != 0) {
        o << "CMPFLG  ";
        for (int k = 1; k <= 24; ++k) o << ' ' << CMPDAT.CMPFLG(k);
        o << "\n";
        for (int k = 1; k <= 4; ++k) o << "HSELST" << k << "  " << CMPDA2.HSELST(k).trimmed() << "\n";
        for (int k = 1; k <= 4; ++k) o << "CASNAM" << k << "  " << CMPDA2.CASNAM(k).trimmed() << "\n";
        for (int k = 1; k <= 4; ++k) o << "CASTTL" << k << "  " << CMPDA2.CASTTL(k).trimmed() << "\n";
        o << "FILPTR  ";
        for (int k = 1; k <= 4; ++k) o << ' ' << CMPDAT.FILPTR(k);
        o << "\nNUMCASE  " << CMPDAT.NUMCASE << "\nCASPTR  ";
        for (int k = 1; k <= 4; ++k) o << ' ' << CMPDAT.CASPTR(k);
        o << "\n";
    }
    return o.str();
}

}  // namespace

namespace {
bool& settings_held_slot() {
    static bool held = false;
    return held;
}
}  // namespace

void hold_settings_file(bool held) { settings_held_slot() = held; }
bool settings_file_held() { return settings_held_slot(); }

void CONFIG(const rt::int32& op, rt::int32& status) {
    if (op == 1) {
        if (home_folder().empty() || settings_held_slot()) {
            status = 1;
            return;
        }
        // A value that would not read back as it is refuses the write: the
        // file in place stays as it was.
        if (const std::string bad = unwritable_setting(); !bad.empty()) {
            status = 1;
            const std::string msg = " CONFIG.QOR not written: the value of " + bad + " holds a character it cannot keep";
            WINMSG(msg);
            WINMB(msg);
            return;
        }
        // A file that already holds these settings is left alone: every
        // house load selects its weather directory and saves the settings,
        // and replacing an unchanged file (a temporary file renamed over it)
        // was the dearest file operation of a whole calculation.
        const std::string target = native_in_home(kConfig);
        const std::string text = config_text();
        std::shared_ptr<const std::string> held;
        std::string why;
        if (read_whole_file(target, held, why, kMaxConfigBytes) && *held == text) {
            status = 0;
            return;
        }
        // Written whole through a temporary file: a failed write leaves the
        // old file as it was.
        {
            const rt::OwnWrite own(target);
            status = rt::write_file_atomic(target, text) ? 0 : 1;
        }
        if (status) FILE_PROBLEM(home_folder() + kConfig, 6421);
        return;
    }
    status = read_config();
}

// ------------------------------------------------------------------ PREFER
namespace {

// The language letter of LANGUAGE.QOR; ' ' when the file is missing or
// blank.  `first`, when given, gets the file's first line.
char language_file_letter(std::string* first = nullptr) {
    std::string bytes, why;
    if (!read_whole_file(native_user_or_program(kLanguage), bytes, why, kMaxConfigBytes)) return ' ';
    if (first) *first = trim_right(bytes.substr(0, bytes.find_first_of("\r\n")));
    for (char c : bytes) {
        if (c == ' ' || c == '\t') continue;
        if (c == '\r' || c == '\n') break;
        return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    return ' ';
}

// The letters of the languages the program has texts and resources for.
bool known_language(char letter) { return letter == 'E' || letter == 'F'; }

char letter_of_option() { return DEVICE.IODFLT(6) == 0 ? 'E' : 'F'; }

// Load the language texts and the program resource file of `letter`.  When
// either fails, the texts in force stay as they were.
bool load_language_set(char letter, std::string& why) {
    TextStore before = store();
    if (!load_language(program_folder(), letter, why)) return false;
    rt::int32 st = 0;
    LODMEN(st);
    if (st != 0) {
        why = info().message;
        store() = std::move(before);
        return false;
    }
    return true;
}

}  // namespace

void set_boot_language(char letter) { sdata().language = letter == 'E' || letter == 'F' ? letter : ' '; }

bool use_language(char letter, std::string& why) {
    const rt::int32 before = DEVICE.IODFLT(6);
    DEVICE.IODFLT(6) = letter == 'F' ? 1 : 0;
    if (!load_language_set(letter, why)) {
        DEVICE.IODFLT(6) = before;
        return false;
    }
    info().language = DEVICE.IODFLT(6) == 0 ? 0 : 1;
    info().texts = text_count();
    if (JUSTIFYDLG.IU == 2)
        METSET(0, us_gallons() ? 'U' : 'I');
    else
        METSET(1, 'M');
    return true;
}

void PREFER() {
    const char letter = letter_of_option();
    // The language is loaded first and the preference file rewritten only
    // when it loaded: a language whose files are missing must not become
    // the choice that the next start-up fails on.
    std::string why;
    if (!load_language_set(letter, why)) {
        WINMSG(" PREFER: " + why);
        WINMB(why);
        return;
    }
    // The entry of the language list for this language, else the letter.
    std::string entry(1, letter);
    {
        rt::int32 item = DEVICE.IODFLT(6) == 0 ? 1 : 2;
        rt::FText<64> t;
        t.blank();
        rt::int32 list = 8101;
        GETTGL(list, item, t);
        if (!t.is_blank() && t[0] == letter) entry = t.trimmed();
    }
    if (!home_folder().empty()) {
        const std::string target = native_in_home(kLanguage);
        const rt::OwnWrite own(target);
        if (!rt::write_file_if_changed(target, entry + "\n")) FILE_PROBLEM(home_folder() + kLanguage, 6421);
    }
    info().language = DEVICE.IODFLT(6) == 0 ? 0 : 1;
    info().texts = text_count();
    // Labels of the unit system (and gallons) in force, in the new language.
    if (JUSTIFYDLG.IU == 2)
        METSET(0, us_gallons() ? 'U' : 'I');
    else
        METSET(1, 'M');
}

// ----------------------------------------------------------------- NFUELLD
void NFUELLD(std::string_view name, const rt::int32& flag, rt::int32& status) {
    const std::string file = trim_right(name);
    WINMSG(" Calling NewFuelCost =" + file);
    if (!HOST.fuel_cost_loader) {
        status = 234;
        WINMSG(" NewFuelCost: no fuel-cost loader registered, file not loaded: " + file);
        return;
    }
    const std::string zname = file;  // c_str() ends it with a NUL
    HOST.fuel_cost_loader(zname.c_str());
    status = FUELC01.NUMFUEL < 1 ? 234 : 0;
    WINMSG(" After NewFuelCost =" + file + " status " + std::to_string(status) + " NUMFUEL " + std::to_string(FUELC01.NUMFUEL));
}

// ------------------------------------------------------------------ BOOTIT
void WINBOOT(rt::int32& status) {
    status = 0;
    rt::int32 st = 0;
    CONFIG(0, st);
    if (st == 2) return;  // the configuration file is there but does not read

    // A letter of no language of the program's (a file damaged or written
    // by hand) names no files to load: the start goes on in the language
    // the program was given (the system's), and says what the file may hold.
    std::string first;
    const char file_letter = language_file_letter(&first);
    const bool foreign = file_letter != ' ' && !known_language(file_letter);
    char letter = file_letter == ' ' || foreign ? letter_of_option() : file_letter;
    std::string why;
    // The program's own language when it names one, so that what the boot
    // says is in it; when its texts do not load, the language file's (the
    // program says why when it takes its language afterwards).
    const char wanted = sdata().language;
    bool loaded = false;
    if (wanted != ' ' && wanted != letter) {
        DEVICE.IODFLT(6) = wanted == 'E' ? 0 : 1;
        loaded = load_language_set(wanted, why);
        if (loaded) letter = wanted;
    }
    DEVICE.IODFLT(6) = letter == 'E' ? 0 : 1;
    if (!loaded && !load_language_set(letter, why)) {
        set_boot_message(why);
        return;
    }
    if (foreign)
        WINMB(format_line(text_of(1699).value_or("(' The settings file ',A,' holds \"',A,'\": its first letter may be E "
                                                  "(English) or F (French)')"),
                          {native_user_or_program(kLanguage), first}));
    if (!damaged_config().empty())
        WINMB(format_line(text_of(1639).value_or("(' The settings file ',A,' holds no setting: the program''s settings "
                                                  "are taken in its place')"),
                          {damaged_config()}));
    if (const UnreadSettings& unread = unread_settings(); !unread.file.empty()) {
        // Once, naming the file and each setting with its line.
        std::string list;
        for (const UnreadSetting& u : unread.settings)
            list += (list.empty() ? "" : ", ") + u.key +
                    (u.line == 0 ? std::string() : (DEVICE.IODFLT(6) == 1 ? " (ligne " : " (line ") + std::to_string(u.line) + ")");
        WINMB(format_line(text_of(1698).value_or("(' The settings file ',A,': ',A,' missing or unreadable: the program''s "
                                                  "value is kept for each')"),
                          {unread.file, list}));
    }
    METSET(1, 'M');
    GETPRM8(st);
    if (st != 0) return;
    if (!load_design_temperatures(why)) {
        set_boot_message(why);
        return;
    }
    INITHC();
    // The configured weather directory, through the weather area's step.  A
    // directory that cannot be loaded does not stop the core: a location is
    // chosen again before a run.
    BootInfo& b = info();
    b.weather.clear();
    if (boot_weather_step()) {
        boot_weather_step()(st, b.weather);
        if (st != 0) WINMSG(" BOOTIT: " + b.weather);
    } else {
        b.weather = "no weather directory loader installed";
    }
    b.favourites = load_favourites();
    b.language = DEVICE.IODFLT(6);
    b.texts = text_count();
    b.lists = int(store().lists.size());
    b.alerts = int(store().alerts.size());
    b.parameter_sets = DIRWTH.NPARM;
    b.design_cities = DIRNRC.NRCCTY;
    b.stations = DIRWTH.NSTATN;
    status = 1;
}

void BOOTIT(rt::int32& status) {
    status = 0;
    BootInfo& b = info();
    b = BootInfo{};
    // A boot decides the diagnostics log afresh for its home folder.
    reset_winmsg();

    // The user's data folder (everything written): the data folder field,
    // else the program folder.  The program folder (HOMEDIR, read only)
    // holds the bundled files; blank, they are read from the data folder.
    if (rt::len_trim(FILNAM.HFILES(7).view()) == 0) FILNAM.HFILES(7) = FILNAM.HOMEDIR.view();
    const std::string stored = trim_right(FILNAM.HFILES(7).view());
    b.home = stored;
    if (stored.empty()) {
        b.message = "no home folder given";
        return;
    }
    if (stored.back() != '\\' && stored.back() != '/') FIXPATH(FILNAM.HFILES(7));
    if (!rt::folder_exists(home_folder())) {
        b.message = "home folder not found: " + rt::resolve_path(stored);
        return;
    }
    if (!rt::folder_exists(program_folder())) {
        b.message = "program folder not found: " + rt::resolve_path(trim_right(FILNAM.HOMEDIR.view()));
        return;
    }

    // Settings of a fresh start; the configuration file may change them.
    if (DEVICE.IODFLT(23) < 2000) DEVICE.IODFLT(23) = 2000;
    DEVICE.IODFLT(7) = 0;
    for (int k = 1; k <= 32; ++k) DEVICE.RPTFLAG(k) = 1;
    FUELC01.NMAXFUEL = 80;
    FILNAM.HFILES(4).blank();
    FILNAM.HOTFIL(2) = "WTH910.DIR";
    FILNAM.HOTFIL(4) = "WTH910.DAT";
    FILNAM.FUELLIB = "FuelLib.FLC";
    for (int k = 1; k <= 3; ++k) FILNAM.ALTPTH(k) = program_folder();
    REPTCH.QADDLO = 0;
    REPTCH.QADDHI = 0;
    REPTCH.ZEMNQU.fill(0);
    store().added.clear();
    store().added_records.clear();

    WINBOOT(status);
    b.booted = status != 0;
    if (b.booted) WINMSG(" BOOTIT: core started in " + stored);
}

// -------------------------------------------------------------------- reset
void set_boot_weather_loader(BootWeatherStep step) { boot_weather_step() = step; }

namespace {
std::map<std::string, std::string>& copy_names() {
    static std::map<std::string, std::string> names;
    return names;
}
std::string file_name_only(std::string_view name) {
    std::string n = svc::trim_right(name);
    const std::size_t cut = n.find_last_of("/\\");
    return cut == std::string::npos ? n : n.substr(cut + 1);
}
}  // namespace

void name_house_copy(std::string_view copy, std::string_view shown) {
    const std::string c = file_name_only(copy), s = file_name_only(shown);
    if (c.empty()) return;
    if (s.empty() || s == c)
        copy_names().erase(c);
    else
        copy_names()[c] = s;
}

std::string house_copy_shown(std::string_view copy) {
    const std::string c = file_name_only(copy);
    const auto it = copy_names().find(c);
    return it == copy_names().end() ? c : it->second;
}

void reset_services() {
    reset_winmsg();
    copy_names().clear();
    boot_weather_step() = nullptr;
    store() = TextStore{};
    reset_units();
    info() = BootInfo{};
    sdata() = StartupData{};
    parameter_sets_held() = 256;
}

}  // namespace qor
