// The bundled weather directory, its station data file and the design
// temperature file, read back with plain code against their layouts.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "qor/weather/solar_surfaces.h"

namespace {

// Parses the bundled directory, the binary station records and the design temperature file with
// small helpers, then checks them against each other and against the core's solar routines. What
// ties the files together is position: name i of the directory, 608-byte record i and data line i
// of the design file describe the same station. A test therefore reads the directory first, for
// the station count or the index of a name, and then indexes the records with it. The tests share
// no state beyond the folder path, since each reads its files afresh.
const std::string kData = std::string(RUVOVAR_SOURCE_DIR) + "/data/";

// Binary mode keeps the DOS letters and record bytes unchanged. A file that cannot be opened gives
// an empty string, which callers see as no lines or size 0.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Accepts LF and CRLF endings. A final newline adds no empty line at the end, which the line count
// check of DirectoryLayout depends on.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// The result has exactly `width` characters, as in a Fortran read of a short line: what lies past
// the end counts as blanks. Without the first test, substr would throw when `from` is beyond the
// end.
std::string field(const std::string& line, std::size_t from, std::size_t width) {
    if (from >= line.size()) return std::string(width, ' ');
    std::string f = line.substr(from, width);
    return f + std::string(width - f.size(), ' ');
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// The directory as the reader takes it: header 2I5,5X,A; lists of names
// four to a line (4A20); region numbers fifteen to a line (15I5).
struct Directory {
    int stations = 0, regions = 0;
    std::string data_name;
    // Names keep their padding to 20 characters and their raw DOS bytes; a name whose line is
    // absent is "".
    std::vector<std::string> regon, namcty, fregon, fnamcty;
    // Region numbers count from 1, so the region of station i is regon[ctyptr[i] - 1].
    std::vector<int> ctyptr;
    // lines_used is what the counts call for, not what was found; it exceeds lines_total when the
    // file is too short.
    std::size_t lines_used = 0, lines_total = 0;
};

// The lists have no markers, so each one's start follows from the counts before it, with `at` as
// the running line index. The order of the calls below is the order in the file. A blank or
// non-numeric count or region number makes stoi throw, which fails the test.
Directory read_directory() {
    Directory d;
    const auto lines = lines_of(slurp(kData + "WTH910.Dir"));
    d.lines_total = lines.size();
    if (lines.empty()) return d;
    d.stations = std::stoi(field(lines[0], 0, 5));
    d.regions = std::stoi(field(lines[0], 5, 5));
    d.data_name = trimmed(field(lines[0], 15, 12));
    std::size_t at = 1;
    auto names = [&](int count, std::vector<std::string>& out) {
        // An empty list still takes one line. Otherwise the count is rounded up to whole lines: 33
        // names take (33 + 3) / 4 = 9.
        const int nlines = count == 0 ? 1 : (count + 3) / 4;
        for (int i = 0; i < count; ++i)
            out.push_back(at + i / 4 < lines.size() ? field(lines[at + i / 4], 20 * (i % 4), 20) : "");
        at += nlines;
    };
    names(d.regions, d.regon);
    for (int i = 0; i < d.stations; ++i)
        d.ctyptr.push_back(at + i / 15 < lines.size() ? std::stoi(field(lines[at + i / 15], 5 * (i % 15), 5))
                                                       : 0);
    // Rounded up to whole lines of fifteen: 33 stations take 47 / 15 = 3.
    at += (d.stations + 14) / 15;
    names(d.stations, d.namcty);
    names(d.regions, d.fregon);
    names(d.stations, d.fnamcty);
    d.lines_used = at;
    return d;
}

// One record is 152 four-byte reals, 608 bytes: 5 x 12 wall values (0-59), 7 x 12 monthly series
// (60-143), then single values from 144. Months and `j` count from 1, and no index is checked.
struct Record {
    float w[152];
    float soldat(int j, int m) const { return w[12 * (j - 1) + (m - 1)]; }
    // Global radiation in July is series(4, 7), word 60 + 48 + 6 = 114.
    float series(int k, int m) const { return w[60 + 12 * k + (m - 1)]; }  // k: 0 TEMP .. 6 TMPAMP
    float temp(int m) const { return series(0, m); }
    float wbtemp(int m) const { return series(1, m); }
    float wind(int m) const { return series(2, m); }
    float stdtmp(int m) const { return series(3, m); }
    float global(int m) const { return series(4, m); }
    float difuse(int m) const { return series(5, m); }
    float tmpamp(int m) const { return series(6, m); }
    float dhdbt() const { return w[144]; }
    float dgt() const { return w[145]; }
    float degday() const { return w[146]; }
    float ctylat() const { return w[147]; }
    float dcdbt() const { return w[148]; }
    float dcwbt() const { return w[149]; }
    float findex() const { return w[150]; }
};

std::vector<Record> read_records() {
    const std::string b = slurp(kData + "WTH910.DAT");
    // The division drops an incomplete last record; StationRecords checks the exact file size.
    std::vector<Record> out(b.size() / 608);
    for (std::size_t r = 0; r < out.size(); ++r)
        for (int k = 0; k < 152; ++k) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(b.data()) + 608 * r + 4 * k;
            // Built from the low byte up, so the result does not depend on the host's byte order.
            // The top byte is widened to unsigned first, because 0x80 or more shifted by 24 does
            // not fit a signed int.
            const std::uint32_t u = p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
            std::memcpy(&out[r].w[k], &u, 4);
        }
    return out;
}

// Gives the index from 0 of the first match, or -1; callers must rule out -1 before indexing.
int station_named(const Directory& d, const std::string& name) {
    for (std::size_t i = 0; i < d.namcty.size(); ++i)
        if (trimmed(d.namcty[i]) == name) return int(i);
    return -1;
}

}  // namespace

TEST(BundledWeather, DirectoryLayout) {
    const Directory d = read_directory();
    ASSERT_GT(d.stations, 0);
    EXPECT_LE(d.stations, 256);
    // 13 or 14 regions make the emission factors follow the station's
    // region; slot 64 belongs to the user's station.
    EXPECT_TRUE(d.regions == 13 || d.regions == 14) << d.regions;
    EXPECT_EQ(d.data_name, "WTH910.DAT");
    EXPECT_EQ(d.lines_used, d.lines_total) << "lines beyond the lists";
    EXPECT_EQ(trimmed(d.regon[0]), "British Columbia");
    EXPECT_EQ(trimmed(d.regon[4]), "Ontario");
    EXPECT_EQ(d.regon.back().substr(0, 5), "Other");
    // Two stations may share a name if their regions differ; only the pair must be unique.
    std::set<std::pair<std::string, int>> seen;
    std::set<int> used_regions;
    for (int i = 0; i < d.stations; ++i) {
        EXPECT_GE(d.ctyptr[i], 1);
        EXPECT_LE(d.ctyptr[i], d.regions);
        used_regions.insert(d.ctyptr[i]);
        EXPECT_TRUE(seen.insert({d.namcty[i], d.ctyptr[i]}).second) << "duplicate " << d.namcty[i];
        EXPECT_NE(trimmed(d.namcty[i]), "");
        EXPECT_NE(trimmed(d.fnamcty[i]), "");
    }
    // The numbers were checked to lie in 1 to d.regions, so equal counts mean no region is left
    // out.
    EXPECT_EQ(int(used_regions.size()), d.regions) << "a region without a station";
    // English names in plain ASCII; French names in the DOS code page: only
    // the fourteen accented letters the reader converts, e.g. 0x82 for e-acute.
    const std::string dos = "\x82\x85\x90\x8A\x88\x96\x83\x93\x89\x87\x8C\x8B\x97\x81";
    bool has_e_acute = false;
    auto check = [&](const std::vector<std::string>& names, bool french) {
        for (const auto& n : names)
            for (unsigned char c : n) {
                if (c >= 0x20 && c < 0x7F) continue;
                EXPECT_TRUE(french && dos.find(char(c)) != std::string::npos)
                    << "byte " << int(c) << " in \"" << n << "\"";
                has_e_acute |= c == 0x82;
            }
    };
    check(d.regon, false);
    check(d.namcty, false);
    check(d.fregon, true);
    check(d.fnamcty, true);
    EXPECT_TRUE(has_e_acute);
    const int montreal = station_named(d, "Montreal");
    ASSERT_GE(montreal, 0);
    // The literal is split because a hex escape would also take the following "a" as a digit.
    EXPECT_EQ(trimmed(d.fnamcty[montreal]), "Montr\x82" "al");
}

TEST(BundledWeather, StationRecords) {
    const Directory d = read_directory();
    const std::string bytes = slurp(kData + "WTH910.DAT");
    // Must stop the test on failure, as the loop indexes the records by station.
    ASSERT_EQ(bytes.size(), std::size_t(d.stations) * 608);
    const auto recs = read_records();
    for (int s = 0; s < d.stations; ++s) {
        const Record& r = recs[s];
        SCOPED_TRACE(d.namcty[s]);
        // Sums over the year reveal a series left at zero. Temperatures are added as absolute
        // values so that cold and warm months cannot cancel.
        double g = 0, t = 0, w = 0;
        for (int m = 1; m <= 12; ++m) {
            EXPECT_GE(r.stdtmp(m), 0.2f) << "month " << m;
            EXPECT_LE(r.difuse(m), r.global(m)) << "month " << m;
            EXPECT_GE(r.difuse(m), 0.0f);
            EXPECT_LE(r.wbtemp(m), r.temp(m) + 0.05f) << "month " << m;
            EXPECT_GT(r.tmpamp(m), 0.0f);
            g += r.global(m);
            t += std::fabs(r.temp(m));
            w += r.wind(m);
        }
        EXPECT_GT(g, 0);
        EXPECT_GT(t, 0);
        EXPECT_GT(w, 0);
        EXPECT_GE(r.degday(), 0.1f);
        EXPECT_GT(r.ctylat(), 1.0f);
        EXPECT_LT(r.ctylat(), 89.0f);
        EXPECT_LT(r.dhdbt(), r.dcdbt());
        EXPECT_LE(r.dcwbt(), r.dcdbt());
        EXPECT_EQ(r.w[151], 0.0f);
    }
}

// Figures of Ottawa's statistics file (CWEC 2016, Ottawa Macdonald-Cartier
// Intl AP): 4307 heating degree-days below 18 C, January daily mean -10.5 C,
// mean daily range 8.1 K in January and 10.1 K in July.
TEST(BundledWeather, OttawaMatchesItsStatistics) {
    const Directory d = read_directory();
    const int s = station_named(d, "Ottawa");
    ASSERT_GE(s, 0);
    EXPECT_EQ(trimmed(d.regon[d.ctyptr[s] - 1]), "Ontario");
    const Record r = read_records().at(s);
    // Five percent of 4307 is about 215, so roughly 4092 to 4522 passes.
    EXPECT_NEAR(r.degday(), 4307, 0.05 * 4307);
    EXPECT_NEAR(r.temp(1), -10.5, 0.05 * 10.5);
    EXPECT_NEAR(r.ctylat(), 45.32f, 0.01f);
    EXPECT_EQ(r.tmpamp(1), 8.1f);
    EXPECT_EQ(r.tmpamp(7), 10.1f);
}

// The stored radiation on walls is what the core's own routine gives from
// the stored monthly values, so a directory station and the same station
// saved as a user weather file agree.
TEST(BundledWeather, WallRadiationAndIndexAgreeWithTheCoreRoutines) {
    const Directory d = read_directory();
    const auto recs = read_records();
    for (int s = 0; s < d.stations; ++s) {
        const Record& r = recs[s];
        SCOPED_TRACE(d.namcty[s]);
        qor::solar::Monthly global, difuse, temp;
        for (int m = 1; m <= 12; ++m) {
            global(m) = r.global(m);
            difuse(m) = r.difuse(m);
            temp(m) = r.temp(m);
        }
        qor::solar::StationSky sky;
        // The sky must be derived before VRTSOL, which takes it as input.
        qor::solar::derive_sky(r.ctylat(), temp, true, false, qor::solar::standard_sun_tables(), sky);
        qor::solar::Surfaces sol;
        EXPECT_EQ(qor::solar::VRTSOL(sky, global, difuse, sol), 0) << "diffuse data present";
        for (int m = 1; m <= 12; ++m)
            for (int j = 1; j <= 5; ++j)
                EXPECT_NEAR(r.soldat(j, m), sol(j, m), 1e-5f * (1 + sol(j, m))) << "j " << j << " m " << m;
        float index = 0;
        qor::solar::ESTNDX(global, temp, index);
        // Leaves room for an index stored with two decimals: 0.678 kept as 0.68 is off by 0.002,
        // and rounding adds at most 0.005.
        EXPECT_NEAR(r.findex(), index, 0.0051f);
    }
}

TEST(BundledWeather, DesignTemperatureFile) {
    const Directory d = read_directory();
    const auto recs = read_records();
    const auto lines = lines_of(slurp(kData + "Dat/NRC_NBC-DesTemps_2005.Dat"));
    // Counts data lines only, so comments and blank lines do not shift the match with the
    // stations.
    int city = 0;
    for (const auto& line : lines) {
        if (line.empty() || line[0] == '#') continue;
        ASSERT_LT(city, d.stations);
        SCOPED_TRACE(line);
        // Columns 1-20 city, 22-23 province, six F8.1 values from column 24.
        EXPECT_EQ(trimmed(field(line, 0, 20)), trimmed(d.namcty[city]));
        EXPECT_EQ(line[20], ' ');
        EXPECT_NE(trimmed(field(line, 21, 2)), "");
        double v[6];
        for (int k = 0; k < 6; ++k) {
            const std::string f = field(line, 23 + 8 * k, 8);
            // A Fortran F8.1 read takes the last digit of a number without a point as its decimal,
            // while stod does not; requiring the point makes both agree.
            ASSERT_NE(f.find('.'), std::string::npos);
            v[k] = std::stod(f);
        }
        // Six fields of 8 after the first 23 columns: 23 + 48 = 71, with nothing behind them.
        EXPECT_EQ(line.size(), 71u);
        const Record& r = recs[city];
        EXPECT_GE(v[1], v[2]);  // 99 % milder than 99.6 %
        EXPECT_NEAR(v[2], r.dhdbt(), 1e-4);
        EXPECT_NEAR(v[3], r.dcdbt(), 1e-4);
        EXPECT_NEAR(v[4], r.dcwbt(), 1e-4);
        EXPECT_NEAR(v[5], r.degday(), 1e-4);
        ++city;
    }
    // Together with the limit inside the loop, this demands exactly one line per station.
    EXPECT_EQ(city, d.stations);
}
