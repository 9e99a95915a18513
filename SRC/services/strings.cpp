// Text, path, file-unit and date services.
#include "rt/std_common.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "internal.h"
#include "qor/blocks/services_all.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
using namespace svc;

// ---------------------------------------------------------------- helpers
std::string svc::trim_right(std::string_view s) { return std::string(s.substr(0, std::size_t(rt::len_trim(s)))); }

std::string svc::upper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return r;
}

bool svc::parse_int(std::string_view s, rt::int32& v) {
    std::size_t i = 0, n = s.size();
    while (i < n && s[i] == ' ') ++i;
    while (n > i && s[n - 1] == ' ') --n;
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i >= n) return false;
    long long x = 0;
    for (; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        x = x * 10 + (s[i] - '0');
        if (x > 2147483647LL) return false;
    }
    v = rt::int32(neg ? -x : x);
    return true;
}

std::string svc::home_folder() {
    std::string h = trim_right(FILNAM.HFILES(7).view());
    if (h.empty()) return h;
    if (h.back() != '\\' && h.back() != '/') h += '\\';
    return h;
}

std::string svc::native_in_home(std::string_view name) { return rt::resolve_path(home_folder() + std::string(name)); }

std::string svc::program_folder() {
    std::string h = trim_right(FILNAM.HOMEDIR.view());
    if (h.empty()) return home_folder();
    if (h.back() != '\\' && h.back() != '/') h += '\\';
    return h;
}

std::string svc::native_in_program(std::string_view name) {
    return rt::resolve_path(program_folder() + std::string(name));
}

std::string svc::native_user_or_program(std::string_view name) {
    const std::string user = native_in_home(name);
    if (home_folder().empty() || rt::file_exists(home_folder() + std::string(name))) return user;
    return native_in_program(name);
}

// ---------------------------------------------------------------- strings
rt::int32 LENSTR(rt::TextRef text) {
    while (true) {
        const int n = rt::len_trim(text.view());
        if (n == 0) return 1;
        if (text.p[n - 1] != '\0') return n;
        text.p[n - 1] = ' ';
    }
}

void UPPER(rt::TextRef text) {
    for (std::size_t i = 0; i < text.n; ++i) UPRCH1(text.p[i]);
}

void UPRCH1(char& c) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
}

void FIXPATH(rt::TextRef path) {
    const int n = rt::len_trim(path.view());
    if (n < 3) {
        WINMB("Program ERROR detected by FIXPATH: Name is too short =" + std::string(path.p, std::size_t(n)));
        return;
    }
    if (path.p[n - 1] == '\\') return;
    if (std::size_t(n) >= path.n) {
        // No room for the separator: the name is left as it is.
        WINMSG("FIXPATH: no room for the final backslash of " + std::string(path.p, std::size_t(n)));
        return;
    }
    path.p[n] = '\\';
}

void PARSEP(rt::TextRef full, rt::TextRef folder, rt::TextRef name) {
    folder = "";
    name = "";
    for (std::size_t i = 0; i < full.n; ++i)
        if (full.p[i] == '\0') full.p[i] = ' ';
    const int n = rt::len_trim(full.view());
    if (n <= 1) {
        name = std::string_view(full.p, std::size_t(n));
        return;
    }
    const std::string_view f(full.p, std::size_t(n));
    // The last backslash, searched from the end down to the second place;
    // without one, the drive colon.
    std::size_t split = std::string_view::npos;
    for (std::size_t k = f.size() - 1; k >= 1; --k)
        if (f[k] == '\\') {
            split = k;
            break;
        }
    if (split == std::string_view::npos) split = f.find(':');
    if (split == std::string_view::npos) {
        name = f;
        return;
    }
    folder = f.substr(0, split + 1);
    name = f.substr(split + 1);
}

void GETFIL(const rt::int32& mode, std::string_view name, rt::TextRef folder, rt::TextRef full, rt::int32& status) {
    const std::string nm = trim_right(name);
    const int tries = (mode == 1 || mode == 2) ? 4 : 1;
    int alt = mode;  // the first alternate folder tried
    status = 7007;
    for (int t = 0; t < tries; ++t) {
        if (t > 0) {
            folder = FILNAM.ALTPTH(alt).view();
            alt = alt % 3 + 1;
        }
        const int fl = rt::len_trim(folder.view());
        std::string candidate;
        if (fl < 2 || folder.p[0] == ' ')
            candidate = nm;
        else
            candidate = std::string(folder.p, std::size_t(fl)) + nm;
        if (candidate.size() > 255) {
            WINMB(" GETFIL, path+name too long");
            full = std::string_view(candidate).substr(0, full.n);
            status = 7007;
            return;
        }
        full = candidate;
        if (rt::file_exists(candidate)) {
            status = 0;
            return;
        }
        if (DEVICE.IODFLT(7) != 0) WINMSG(" GETFIL: not found " + candidate);
    }
    status = 7007;
}

void ATTACHF(const rt::int32& mode, const rt::int32& unit, std::string_view name, rt::int32& status) {
    rt::OpenSpec how;
    struct stat state {};
    rt::resolve_open_file(how, trim_right(name), state);
    how.status = rt::OpenStatus::Old;
    how.action = rt::Action::Read;
    // Data files (strings, weather directory and data): read once while
    // unchanged.
    how.cached = true;
    switch (mode) {
        case 1: how.access = rt::Access::Stream; how.form = rt::Form::Unformatted; break;
        case 2:
            how.access = rt::Access::Direct;
            how.form = rt::Form::Unformatted;
            how.recl = 64;  // the record length of the string files
            break;
        case 3: how.access = rt::Access::Sequential; how.form = rt::Form::Unformatted; break;
        case 5:
            how.access = rt::Access::Direct;
            how.form = rt::Form::Unformatted;
            how.recl = DEVICE.RECLUN * DIRWTH.RECWDS;
            break;
        default: how.access = rt::Access::Sequential; how.form = rt::Form::Formatted; break;
    }
    if (how.access == rt::Access::Direct && how.recl <= 0) {
        status = rt::IOSTAT_BAD_OPEN;
        return;
    }
    status = rt::unit_open(unit, how);
}

void GET_NEXT_UNIT(rt::int32& unit, rt::int32& status) {
    status = 1;
    for (rt::int32 u = unit + 1; u <= unit + 10; ++u)
        if (!rt::unit_is_open(u)) {
            unit = u;
            status = 0;
            return;
        }
}

// ------------------------------------------------------------------ dates
namespace {
struct Now {
    int year, month, day, hour, minute, second, hundredths;
};
Now now() {
    const auto t = std::chrono::system_clock::now();
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, int(ms / 10)};
}
}  // namespace

void GET_DATE(rt::int32& year, rt::int32& month, rt::int32& day) {
    const Now n = now();
    year = n.year;
    month = n.month;
    day = n.day;
}

std::string month_abbreviation(int m) {
    m = std::clamp(m, 1, 12);
    if (DEVICE.IODFLT(6) == 1 && texts_loaded()) {
        // The abbreviations of the calendar's month names (list 19152).
        rt::FText<16> text;
        rt::int32 item = m;
        GETTGL(19152, item, text);
        if (!text.trimmed().empty()) return text.trimmed();
    }
    return REPTCHC.MONTH(m).str();
}

std::size_t month_width() { return DEVICE.IODFLT(6) == 1 ? 5 : 3; }

std::string month_field(int m) {
    const std::string text = month_abbreviation(m);
    // Characters, not bytes: a UTF-8 letter is one column.
    std::size_t chars = 0, end = 0;
    for (; end < text.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (starts && chars == month_width()) break;
        chars += starts;
    }
    return text.substr(0, end) + std::string(month_width() - chars, ' ');
}

bool calendar_day(int year, int month, int day) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= (month == 2 && leap ? 29 : days[month - 1]);
}

std::string date_text(int year, int month, int day) {
    if (!calendar_day(year, month, day)) return {};
    // Room for any int of each field, so that no compiler sees a cut text
    // (calendar_day has kept the values to four and two digits).
    char d[40];
    std::snprintf(d, sizeof d, "%04d-%02d-%02d", year, month, day);
    return d;
}

void WHEN(rt::TextRef date, rt::TextRef time) {
    const Now n = now();
    const std::string d = date_text(n.year, n.month, n.day);
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%02d:%02d  ", n.hour, n.minute, n.second);
    date = d;
    time = t;
    REPTCHC.RPTDATE = d;
}

void LOCALT(rt::real4& seconds) {
    const Now n = now();
    seconds = rt::real4(n.hour * 3600 + n.minute * 60 + n.second) + rt::real4(n.hundredths) / 100.0f;
}

}  // namespace qor

namespace qor {

namespace {
// Columns first..last (1-based) of a text, blanks beyond its end.
std::string column_field(std::string_view text, int first, int last) {
    std::string f;
    for (int k = first; k <= last; ++k) f += std::size_t(k) <= text.size() ? text[std::size_t(k - 1)] : ' ';
    return f;
}
}  // namespace

// The field is read as the formatted reads of the run-time layer read it
// (blanks skipped, all blank 0, exponents with E, D or a bare sign).
bool read_fixed_number(std::string_view text, int first, int last, rt::real4& value) {
    if (first < 1 || last < first) return false;
    const std::string fmt = "(F" + std::to_string(last - first + 1) + ".0)";
    rt::real4 v = 0;
    if (rt::fread_from(column_field(text, first, last), fmt, {v}) != 0 || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool read_fixed_integer(std::string_view text, int first, int last, rt::int32& value) {
    if (first < 1 || last < first) return false;
    const std::string fmt = "(I" + std::to_string(last - first + 1) + ")";
    rt::int32 v = 0;
    if (rt::fread_from(column_field(text, first, last), fmt, {v}) != 0) return false;
    value = v;
    return true;
}

bool builder_placeholder(std::string_view text) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string_view::npos) return false;
    const std::string_view t = text.substr(a, text.find_last_not_of(' ') - a + 1);
    using namespace placeholder;
    for (const char* p : {kDhwMan, kDhwMod, kHpMan, kHpMod, kWhpMan, kWhpMod, kGhpMan, kGhpMod, kSphMan, kAcMan, kAcMod})
        if (t == p) return true;
    return false;
}

std::string without_placeholder(std::string_view text) {
    return builder_placeholder(text) ? std::string(text.size(), ' ') : std::string(text);
}

}  // namespace qor
