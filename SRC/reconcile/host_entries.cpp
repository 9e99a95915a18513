// Entries that a host uses by themselves: dates (REDATE, CHECK_DATE_STRING,
// EDATESTR, JGDATE, NDOM), monthly weather values (WTHFUN) and fuel-cost
// files (FCSTFUN).
#include "rt/std_common.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/reconcile.h"
#include "qor/services.h"
#include "reconcile_internal.h"
#include "rt/files.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {

namespace {
// Lengths for a common year. NDOM answers February before it reaches this table, so the 28 here is
// not what decides leap years.
constexpr int kNdm[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Last calendar-to-day conversion of JGDATE.
struct JgState {
    // The starting year and month match no real date, so the first mode 1 call of JGDATE misses
    // the stored month and does the full calculation.
    int32 year = -999, month = -9, day = -9, jd = 0;
};
JgState& jg() {
    static JgState s;
    return s;
}

// The name a host passes: up to its first NUL, trailing blanks cut.
std::string host_name(const char* name) {
    // The scan gives up after 256 bytes, so a buffer without a NUL must have at least that many
    // readable bytes.
    std::size_t n = 0;
    while (n < 256 && name[n] != '\0') ++n;
    std::string s(name, n);
    s.resize(std::size_t(rt::len_trim(s)));
    return s;
}

std::string native(const std::string& stored) { return rt::resolve_path(stored); }

}  // namespace

namespace recon {
// Puts the impossible starting date back, which forces the next mode 1 call of JGDATE to calculate
// afresh.
void reset_dates() { jg() = JgState{}; }

// Records of a text held in memory, line by line.
bool LineSource::next(std::string& record) {
    // After a last line without a newline, at stands one past the end, hence >= and not ==. Text
    // ending in a newline gives no extra empty record: "a\n" yields just "a", and empty text
    // yields nothing.
    if (at >= text.size()) return false;
    std::size_t e = text.find('\n', at);
    if (e == std::string::npos) e = text.size();
    record = text.substr(at, e - at);
    // Drops the CR of CR LF line ends, so that it doesn't end up in the last field of a record.
    if (!record.empty() && record.back() == '\r') record.pop_back();
    at = e + 1;
    return true;
}
}  // namespace recon

// ------------------------------------------------------------------ dates

int32 NDOM(const int32& year, const int32& month) {
    if (month < 1 || month > 12) return 30;  // callers keep to 1..12
    // Gregorian leap rule: 2024 and 2000 give 29, 1900 gives 28.
    if (month == 2) return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
    return kNdm[month - 1];
}

// Mode 1 turns year, month and day into a Julian day number in jd; mode 2 goes back from jd.
// Another mode changes nothing. Mode 1 doesn't check its input, so the caller must pass a valid
// month.
void JGDATE(const int32& mode, int32& jd, int32& year, int32& month, int32& day) {
    if (mode == 1) {
        JgState& s = jg();
        if (year == s.year && month == s.month) {
            // Within the stored month the day numbers differ just by the day. With 1/1/2000 stored
            // as 2451545, day 15 gives 15 + 2451545 - 1 = 2451559.
            jd = day + s.jd - s.day;
            return;
        }
        // Division truncates toward zero, so c is -1 for January and February and 0 for the other
        // months. That counts those two months with the year before and puts the leap day at the
        // end of the counted year.
        const int32 c = (month - 14) / 12;
        // Each product must be formed before its integer division, since the lost fractions are
        // part of the method. For 1/1/2000, c is -1 and the sum is 2483334 + 336 - 51 + 1 - 32075
        // = 2451545.
        jd = 1461 * (year + 4800 + c) / 4 + 367 * (month - 2 - 12 * c) / 12 - 3 * ((year + 4900 + c) / 100) / 4 +
             day - 32075;
        s = {year, month, day, jd};
    } else if (mode == 2) {
        // Undoes mode 1 with the same truncating divisions, and the order matters because L is
        // reused. For 2451545: L = 2520114, N = 68, L = 36465, I = 99, L = 337, J = 11, which
        // gives day 1, month 1 and year 2000.
        int32 L = jd + 68569;
        const int32 N = 4 * L / 146097;
        L = L - (146097 * N + 3) / 4;
        const int32 I = 4000 * (L + 1) / 1461001;
        L = L - 1461 * I / 4 + 31;
        const int32 J = 80 * L / 2447;
        day = L - 2447 * J / 80;
        // L becomes 1 for January and February, which were counted with the year before; it takes
        // 12 off the month and adds one to the year.
        L = J / 11;
        month = J + 2 - 12 * L;
        year = 100 * (N - 49) + I + L;
    }
}

// Splits day/month/year at the slashes, whose positions p and q count from 1. Status starts at 234
// and changes only through a field read, so a missing slash or a field of the wrong length leaves
// 234. Day and month may already be set when a later field fails, so callers must look at status
// first.
void REDATE(std::string_view text, int32& day, int32& month, int32& year, int32& status) {
    std::string t(text);
    int n = rt::len_trim(t);
    if (n >= 1 && t[std::size_t(n) - 1] == '\0') {
        t[std::size_t(n) - 1] = ' ';
        n = rt::len_trim(t);
    }
    // Blank or empty text still gets one pass. For an empty string that pass reads the terminating
    // NUL, which is no slash, and status stays 234.
    if (n < 1) n = 1;
    status = 234;
    int p = 0, q = 0;
    for (int k = 1; k <= n; ++k) {
        if (t[std::size_t(k) - 1] != '/') continue;
        if (p == 0) {
            p = k;
            if (p > 3) return;
            // A one-digit day is set right in the two columns of I2: "5/3/2001" gives " 5". The
            // month is treated the same way below.
            std::string field(2, ' ');
            if (p == 3) field = t.substr(0, 2);
            else field[1] = t[0];
            const int e = rt::fread_from(field, "(I2)", {day});
            if (e != 0) {
                status = e;
                return;
            }
        } else if (q == 0) {
            q = k;
            const int len = q - p - 1;
            if (len != 1 && len != 2) return;
            std::string field = t.substr(std::size_t(p), std::size_t(len));
            if (len == 1) field = " " + field;
            const int e = rt::fread_from(field, "(I2)", {month});
            if (e != 0) {
                status = e;
                return;
            }
            // With nothing after the second slash no year is read and status stays 234. Otherwise
            // the result of this read becomes the status, 0 on success.
            if (q < n) {
                const std::string y = t.substr(std::size_t(q), std::size_t(n - q));
                status = rt::fread_from(y, "(I4)", {year});
            }
        } else {
            return;  // a further "/" ends the scan
        }
    }
}

namespace {
// Steps 1-2 of CHECK_DATE_STRING; the message line of step 3 in `line`.
void check_date(const char* text, int32& d, int32& m, int32& y, int32& status, std::string& line) {
    // Takes exactly ten bytes and doesn't stop at a NUL, so the caller's buffer must hold at least
    // ten.
    const std::string t(text, 10);
    REDATE(t, d, m, y, status);
    // The month test must come before NDOM, which answers 30 for a month out of range. Two-digit
    // years are refused: "01/02/99" reads as year 99 and gives 609.
    if (status == 0 && (y < 100 || y > 3000 || m < 1 || m > 12 || d < 1 || d > NDOM(y, m))) status = 609;
    if (status != 0) {
        GETSTR(2185);
        line = rt::fwrite(reqstr(), {std::string_view(t)}) + "\r";
        REPTCHC.ASTRING = line;
    }
}
}  // namespace

// Reports a bad date through both WINMSG and WINMB and drops the parsed values; EDATESTR keeps
// them and reports through WINMB alone.
void CHECK_DATE_STRING(const char* text, int32& status) {
    int32 d = 0, m = 0, y = 0;
    std::string line;
    check_date(text, d, m, y, status, line);
    if (status != 0) {
        WINMSG(line);
        WINMB(line);
    }
}

// Mode 1 writes the date in Q(95..97), held as year, month, day, into text as dd/mm/yyyy. Any
// other mode checks text and stores it there. Mode 1 fills 1024 bytes, so the buffer must be that
// large.
void EDATESTR(const int32& mode, int32& status, char* text) {
    auto& Q = QEM001.QEMOPT;
    if (mode == 1) {
        int32 y = Q(95), m = Q(96), d = Q(97);
        // A zero in any of the three makes the product zero, and GET_DATE supplies the date
        // instead. It works on local copies, so the stored options stay as they were.
        if (!(int64_t(y) * m * d > 0)) GET_DATE(y, m, d);
        const std::string s = rt::fwrite("(I2.2,'/',I2.2,'/',I4.4)", {d, m, y});
        std::memset(text, ' ', 1024);
        std::memcpy(text, s.data(), std::min<std::size_t>(10, s.size()));
        text[10] = '\0';
        status = 0;
        return;
    }
    int32 d = 0, m = 0, y = 0;
    std::string line;
    check_date(text, d, m, y, status, line);
    if (status == 0) {
        // Stored only after the full check, so a rejected text leaves the previous date in place.
        Q(95) = y;
        Q(96) = m;
        Q(97) = d;
    } else {
        WINMB(line);
    }
}

// ------------------------------------------------------------------ weather values

namespace {
// Pairs of factor and reciprocal: 0 and 2 convert to metric, 1 and 3 convert back.
constexpr real4 kCvrt[4] = {0.272557f, 3.66892f, 1.60934f, 0.621371f};
// Station values that are temperatures (1) or temperature differences (2).
constexpr int kStnClass[7] = {1, 1, 2, 0, 1, 1, 0};

// Converts in place without looking at r.UNIT, so calling it twice in the same direction scales
// the values twice.
void convert(WTHREC_t& r, bool to_metric) {
    // A temperature shifts by 32 and scales, a difference just scales: 50 becomes 10 as a
    // temperature, while 18 becomes 10 as a difference.
    auto temp = [&](real4& v) { v = to_metric ? real4((v - 32.0f) * 0.555556f) : real4(v * 1.8f + 32.0f); };
    auto diff = [&](real4& v) { v = to_metric ? real4(v * 0.555556f) : real4(v * 1.8f); };
    for (int m = 1; m <= 12; ++m) {
        r.GLOBAL(m) *= to_metric ? kCvrt[0] : kCvrt[1];
        r.DIFUSE(m) *= to_metric ? kCvrt[0] : kCvrt[1];
        temp(r.TEMP(m));
        temp(r.WBTEMP(m));
        r.WIND(m) *= to_metric ? kCvrt[2] : kCvrt[3];
        diff(r.STDTMP(m));
        diff(r.TMPAMP(m));
    }
    // Places 4 and 7 have class 0 and keep their values in both directions.
    for (int k = 1; k <= 7; ++k) {
        if (kStnClass[k - 1] == 1) temp(r.STNVAL(k));
        else if (kStnClass[k - 1] == 2) diff(r.STNVAL(k));
    }
    r.UNIT = to_metric ? 'M' : 'I';
}

// Used for reading and writing alike, so the two stay in step. Its seven numbers are the station
// values and the final A1 is the unit letter.
constexpr const char* kHeader = "(2A20,F6.1,F6.2,F7.0,F7.2,2F6.1,F5.2,A1)";
constexpr std::size_t kMaxWeatherFile = 4096;
}  // namespace

// Function 1 reads record recnum of the weather unit, 2 reads the named file, 3 writes it, 4
// converts to metric and 5 converts back. An unknown function gives 234.
void WTHFUN(const int32& function, const char* name, WTHREC_t& record, const int32& recnum, int32& status) {
    status = 0;
    switch (function) {
        case 1: {
            // A directory record: 60 solar values skipped, then the series
            // TEMP, WBTEMP, WIND, STDTMP, GLOBAL, DIFUSE, TMPAMP and the
            // seven station values.
            real4 rec[152] = {};
            status = rt::unit_read_bin(DEVICE.WTHUNIT, {rt::Bytes(rec, sizeof rec)}, recnum);
            if (status == 0) {
                rt::FArray<real4, 12>* order[7] = {&record.TEMP,   &record.WBTEMP, &record.WIND,  &record.STDTMP,
                                                   &record.GLOBAL, &record.DIFUSE, &record.TMPAMP};
                // Series s starts at 60 + 12 * s, so March of WIND (s = 2) is rec[86]. The order
                // differs from that of the text files below, so the two lists can't be shared.
                for (int s = 0; s < 7; ++s)
                    for (int m = 1; m <= 12; ++m) (*order[s])(m) = rec[60 + 12 * s + m - 1];
                for (int k = 1; k <= 7; ++k) record.STNVAL(k) = rec[144 + k - 1];
            }
            // Set even when the read failed, in which case the other fields keep their earlier
            // values.
            record.UNIT = 'M';
            return;
        }
        case 2: {
            std::string text, why;
            if (!rt::read_regular_file(native(host_name(name)), kMaxWeatherFile, text, &why)) {
                status = rt::IOSTAT_BAD_OPEN;
                return;
            }
            recon::LineSource src(text);
            WTHREC_t r = record;
            auto& v = r.STNVAL;
            rt::FText<1> unit;
            unit.c[0] = r.UNIT;
            status = rt::format_read(kHeader, std::vector<rt::InItem>{r.STATION, r.REGION, v(1), v(2), v(3), v(4),
                                                                      v(5), v(6), v(7), unit},
                                     src);
            if (status == 0) {
                r.UNIT = unit.c[0];
                rt::FArray<real4, 12>* order[7] = {&r.GLOBAL, &r.DIFUSE, &r.TEMP,  &r.WBTEMP,
                                                   &r.WIND,   &r.STDTMP, &r.TMPAMP};
                // One source serves all the reads, so each series goes on where the last one
                // ended. The first failure stops the loop and its code is returned.
                for (int s = 0; s < 7 && status == 0; ++s) {
                    std::vector<rt::InItem> items;
                    for (int m = 1; m <= 12; ++m) items.emplace_back((*order[s])(m));
                    status = rt::format_read("(12F6.1)", items, src);
                }
            }
            // What was read before a failure stays in the record.
            record = r;
            return;
        }
        case 3: {
            const auto& v = record.STNVAL;
            std::string out = rt::fwrite(kHeader, {record.STATION, record.REGION, v(1), v(2), v(3), v(4), v(5),
                                                   v(6), v(7), std::string_view(&record.UNIT, 1)});
            const rt::FArray<real4, 12>* order[7] = {&record.GLOBAL, &record.DIFUSE, &record.TEMP,  &record.WBTEMP,
                                                     &record.WIND,   &record.STDTMP, &record.TMPAMP};
            for (int s = 0; s < 7; ++s) {
                std::vector<rt::OutItem> items;
                for (int m = 1; m <= 12; ++m) items.emplace_back((*order[s])(m));
                std::vector<std::string> recs;
                rt::format_write(s < 2 ? "(12F6.2)" : "(12F6.1)", items, recs);
                // The newline goes before each record, so the one added after the loop ends the
                // last line.
                for (const auto& r : recs) out += "\n" + r;
            }
            out += "\n";
            status = rt::write_file_atomic(native(host_name(name)), out) ? 0 : rt::IOSTAT_IO;
            return;
        }
        case 4: convert(record, true); return;
        case 5: convert(record, false); return;
        default: status = 234; return;
    }
}

// ------------------------------------------------------------------ fuel-cost files

namespace {
// Matches the lines function 2 writes: 1x, 3x and 2x step over the quotes and commas around the
// two texts. Reading uses the layout found in the file, so a change here must go together with the
// write format.
constexpr const char* kFuelLayout = "(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )";
constexpr std::size_t kMaxFuelFile = 64 * 1024;

// Corrects the shared limit itself through the reference: 0 becomes 80 and 200 becomes 80.
int32& capacity() {
    int32& c = FUELC01.NMAXFUEL;
    if (c < 1) c = 80;
    if (c > 80) c = 80;  // the record has 80 places
    return c;
}
void trace(const std::string& line) {
    if (DEVICE.LSWTCH(10) == 0) return;
    WINMSG(line);
    WINMB(line);
}
}  // namespace

// Function 1 reads a fuel file into rec, 2 writes rec to a file, and 3 copies rec into the shared
// tables FUELC01 and FUELC02.
void FCSTFUN(const int32& function, const char* name, FCSTREC_t& rec, int32& status) {
    const std::string file = host_name(name);
    if (function == 1) {
        std::string text, why;
        const bool opened = rt::read_regular_file(native(file), kMaxFuelFile, text, &why);
        trace("FCSTFUN 1 file <" + file + ">  IoStat=" + std::to_string(opened ? 0 : int(rt::IOSTAT_BAD_OPEN)));
        // Stays 0 until the layout line has been read, which later separates status 1130 (no file,
        // count or layout) from 1131 (a fuel line missing or unreadable).
        int lines = 0;
        bool all = false;
        if (opened) {
            recon::LineSource src(text);
            std::string count_line, layout_line;
            int32 count = 0;
            // Just the first five columns hold the count; function 2 puts the quoted file name
            // after it.
            if (src.next(count_line) && rt::fread_from(count_line.substr(0, std::min<std::size_t>(5, count_line.size())),
                                                       "(I5)", {count}) == 0) {
                if (count > capacity()) count = capacity();
                if (count < 0) count = 0;
                rec.NUMFUEL = count;
                if (src.next(layout_line)) {
                    layout_line.resize(80, ' ');
                    // Blanks the opening quote, then the last two characters, the "~" and closing
                    // quote that function 2 writes, so that the bare format remains. The max keeps
                    // the loop in range when the line is nearly empty.
                    layout_line[0] = ' ';
                    const int u = rt::len_trim(layout_line);
                    for (int k = std::max(0, u - 2); k < u; ++k) layout_line[std::size_t(k)] = ' ';
                    lines = 1;
                    all = true;
                    for (int k = 1; k <= count; ++k) {
                        ++lines;
                        std::string line;
                        if (!src.next(line)) {
                            all = false;
                            break;
                        }
                        std::vector<rt::InItem> items{rec.FUELNAM(k), rec.FUELDOC(k), rec.FUELTYP(k), rec.FUELUNT(k)};
                        for (int j = 1; j <= 10; ++j) items.emplace_back(rec.FUELDAT(k, j));
                        if (rt::read_internal(line, layout_line, items) != 0) {
                            all = false;
                            break;
                        }
                    }
                }
            }
        }
        if (all) {
            static const char kLetters[] = "EGOPW";
            // Ensures an entry for each kind from 1 to 5. A file with just kinds 1 and 2 in two
            // lines gains "O3", "P4" and "W5" in places 3 to 5.
            for (int kind = 1; kind <= 5; ++kind) {
                bool have = false;
                for (int k = 1; k <= rec.NUMFUEL; ++k) have = have || rec.FUELTYP(k) == kind;
                if (have) continue;
                rec.NUMFUEL = std::min(rec.NUMFUEL + 1, capacity());
                const int k = rec.NUMFUEL;
                rec.FUELNAM(k) = std::string(1, kLetters[kind - 1]) + char('0' + kind);
                rec.FUELTYP(k) = kind;
                rec.FUELUNT(k) = 1;
                rec.FUELDAT(k, 3) = 99999.0f;
                rec.FUELDAT(k, 4) = 20.0f;
            }
            status = 0;
        } else {
            status = lines == 0 ? 1130 : 1131;
        }
        return;
    }
    if (function == 2) {
        if (rec.NUMFUEL <= 0) {
            status = 99;
            return;
        }
        std::string out = rt::fwrite("(I5,1X,A)", {int(rec.NUMFUEL), "\"" + file + "\""}) + "\n";
        out += "\"" + std::string(kFuelLayout) + "~\"\n";
        const int n = std::min(rec.NUMFUEL, capacity());
        for (int k = 1; k <= n; ++k) {
            std::vector<rt::OutItem> items{rec.FUELNAM(k), rec.FUELDOC(k), int(rec.FUELTYP(k)), int(rec.FUELUNT(k))};
            for (int j = 1; j <= 10; ++j) items.emplace_back(rec.FUELDAT(k, j));
            std::vector<std::string> recs;
            rt::format_write("('\"',A8,'\",\"',A30,'\",',2I3,5(F8.1,F10.3))", items, recs);
            for (const auto& r : recs) out += r + "\n";
        }
        status = rt::write_file_atomic(native(file), out) ? 0 : rt::IOSTAT_IO;
        return;
    }
    if (function == 3) {
        if (rec.NUMFUEL <= 0) {
            // An empty record also clears the shared count, whereas one that is too large is
            // refused below with the shared tables unchanged.
            FUELC01.NUMFUEL = 0;
            status = 99;
            return;
        }
        if (rec.NUMFUEL > capacity()) {
            trace("FCSTFUN 3 Error: NUMFUEL too big " + std::to_string(rec.NUMFUEL) + " " +
                  std::to_string(capacity()));
            status = 99;
            return;
        }
        for (int k = 1; k <= rec.NUMFUEL; ++k) {
            FUELC02.FUELNAM(k) = rec.FUELNAM(k);
            FUELC02.FUELDOC(k) = rec.FUELDOC(k);
            FUELC01.FUELTYP(k) = rec.FUELTYP(k);
            FUELC01.FUELUNT(k) = rec.FUELUNT(k);
            for (int j = 1; j <= 10; ++j) FUELC01.FUELDAT(k, j) = rec.FUELDAT(k, j);
        }
        FUELC01.NUMFUEL = rec.NUMFUEL;
        status = 0;
        return;
    }
    status = 234;
}

}  // namespace qor
