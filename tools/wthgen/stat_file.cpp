/*
 * Turns the text of a climate statistics file into a StatFile by looking for known headings and
 * row labels instead of fixed line numbers. The reader loads the whole file and hands it to the
 * parser, which splits it into lines and then takes the site data, the design conditions, the
 * monthly rows, the ground temperatures and the degree-days in turn. Lines and fields are views
 * into the caller's text, so that text must outlive the parse; the finished StatFile holds its own
 * copies. The first missing or malformed item stops the parse with a message, and the caller's
 * StatFile is assigned only after everything was found.
 */
#include "rt/std_common.h"

#include "stat_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace wthgen {
namespace {

// Strips blanks and tabs only, and returns a view into the same text; a blank string gives an
// empty view.
std::string_view trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The whole trimmed field must be a number: "12.5" passes, "12.5 C" and "+3" fail. from_chars
// ignores the locale, so the decimal point is the same everywhere. v may be changed even on
// failure, as "12x" stores 12 before the end check rejects it.
bool to_number(std::string_view s, double& v) {
    s = trim(s);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, v);
    return r.ec == std::errc() && r.ptr == end;
}

// Empty fields are kept, so n tabs give n + 1 fields and column positions stay fixed. A row that
// starts with a tab has an empty field 0 and its label in field 1, which is where the callers
// look.
std::vector<std::string_view> split_tabs(std::string_view line) {
    std::vector<std::string_view> f;
    std::size_t start = 0;
    for (;;) {
        const auto p = line.find('\t', start);
        if (p == std::string_view::npos) {
            f.push_back(line.substr(start));
            return f;
        }
        f.push_back(line.substr(start, p - start));
        start = p + 1;
    }
}

// Splits the text once into line views, without copying, and offers the searches the parser is
// built on. Searches return size() for "not found", so callers must test for that before indexing.
class Lines {
public:
    explicit Lines(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            auto p = text.find('\n', start);
            // A last line without a newline still counts; start then passes the end of the text
            // and the loop stops.
            if (p == std::string_view::npos) p = text.size();
            auto line = text.substr(start, p - start);
            // Files with CR LF line ends are read in binary mode, so the CR would otherwise stick
            // to the last field and make its number invalid.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines_.push_back(line);
            start = p + 1;
        }
    }
    std::size_t size() const { return lines_.size(); }
    std::string_view operator[](std::size_t i) const { return lines_[i]; }

    // Index of the first line that begins with `text` after blanks, or size().
    std::size_t find_start(std::string_view text) const {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (trim(lines_[i]).substr(0, text.size()) == text) return i;
        return lines_.size();
    }
    // Index of the first line containing `text`, or size().
    std::size_t find(std::string_view text, std::size_t from = 0) const {
        for (std::size_t i = from; i < lines_.size(); ++i)
            if (lines_[i].find(text) != std::string_view::npos) return i;
        return lines_.size();
    }

    // The twelve monthly values of the row labelled `label` in the section
    // whose heading contains `section`.  A section ends at the next heading
    // (a line beginning " -").
    bool monthly(std::string_view section, std::string_view label, Months& out,
                 std::string& error) const {
        const std::size_t h = find(section);
        if (h == size()) {
            error = "section \"" + std::string(section) + "\" not found";
            return false;
        }
        for (std::size_t i = h + 1; i < size(); ++i) {
            const auto line = lines_[i];
            if (line.substr(0, 2) == " -") break;
            const auto f = split_tabs(line);
            // The label must equal the whole trimmed field. This test comes before the length
            // check, so short rows with other labels are skipped and not reported as errors.
            if (f.size() < 2 || trim(f[1]) != label) continue;
            // Months are in fields 2 to 13, hence at least 14 fields; extra fields after December
            // are ignored.
            if (f.size() < 14) {
                error = "row \"" + std::string(label) + "\" of \"" + std::string(section) +
                        "\" has fewer than 12 values";
                return false;
            }
            // A bad month leaves the earlier months already stored in out, so callers must not use
            // it after a failure.
            for (int m = 0; m < 12; ++m)
                if (!to_number(f[2 + m], out[m])) {
                    error = "row \"" + std::string(label) + "\" of \"" + std::string(section) +
                            "\": month " + std::to_string(m + 1) + " is not a number";
                    return false;
                }
            return true;
        }
        error = "row \"" + std::string(label) + "\" not found in \"" + std::string(section) + "\"";
        return false;
    }

private:
    std::vector<std::string_view> lines_;
};

// The handbook's design-condition row labelled `kind` ("Heating" or
// "Cooling"), with the column names of the heading row above it when the
// file names its columns.
bool design_row(const Lines& lines, std::string_view kind, std::vector<std::string_view>& row,
                std::vector<std::string_view>& names) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto f = split_tabs(lines[i]);
        // The first matching row in the file wins. The label is compared whole, so a longer label
        // that merely contains the word does not match.
        if (f.size() < 4 || trim(f[1]) != kind) continue;
        row = f;
        names.clear();
        // Looks at up to four lines above the row, nearest first: for row 10 these are 9, 8, 7 and
        // 6. The test on j comes before its decrement, so a row at the top of the file ends the
        // search without indexing line -1.
        for (std::size_t j = i; j-- > 0 && i - j <= 4;) {
            auto h = split_tabs(lines[j]);
            if (h.size() >= 2 && (trim(h[1]) == "Design Stat" || trim(h[1]) == "DesignStat")) {
                // Names are trimmed here because design_value compares them exactly. Their
                // positions are kept, so the index of a name is also the index of its value in the
                // row.
                for (auto& n : h) n = trim(n);
                names = h;
                break;
            }
        }
        return true;
    }
    return false;
}

// Value of column `name` (when the heading names columns) or at the fixed
// position `index` of the current handbook layout.
bool design_value(const std::vector<std::string_view>& row, const std::vector<std::string_view>& names,
                  std::string_view name, std::size_t index, double& v, std::string& error) {
    // A named column overrides the fixed position: if the heading has DB990 in field 5, field 5 is
    // read even though the caller passed 4. Without a heading, or with the name absent from it,
    // the passed position stands.
    for (std::size_t j = 0; j < names.size(); ++j)
        if (names[j] == name) {
            index = j;
            break;
        }
    if (index >= row.size() || !to_number(row[index], v)) {
        error = "design condition " + std::string(name) + " missing or not a number";
        return false;
    }
    return true;
}

// Takes the run of digits, minus signs and points after the marker and lets to_number judge it:
// "70m" gives 70, while "5-6" or an empty run fails.
bool first_number_after(std::string_view line, std::string_view marker, double& v) {
    const auto p = line.find(marker);
    if (p == std::string_view::npos) return false;
    auto rest = trim(line.substr(p + marker.size()));
    std::size_t n = 0;
    while (n < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[n])) || rest[n] == '-' ||
                               rest[n] == '.'))
        ++n;
    return to_number(rest.substr(0, n), v);
}

}  // namespace

bool parse_stat(std::string_view text, StatFile& out, std::string& error) {
    const Lines lines(text);
    StatFile s;

    const std::size_t loc = lines.find_start("Location --");
    if (loc == lines.size()) {
        error = "no \"Location --\" line";
        return false;
    }
    s.location = std::string(trim(lines[loc].substr(lines[loc].find("--") + 2)));
    {
        // {N 45° 19.02'} {W 75° 40.02'}: degrees, any degree sign, minutes.
        static const std::regex coord(R"(\{([NSEW])\s*([0-9]+)[^0-9]+([0-9.]+)')");
        bool have_lat = false, have_lon = false;
        // Searches the location line and the two after it, stopping once both coordinates are
        // known. Only latitude is required; a missing longitude stays 0.
        for (std::size_t i = loc; i < std::min(lines.size(), loc + 3) && !(have_lat && have_lon); ++i) {
            // The regex iterator needs string iterators, and this copy must live as long as the
            // matches that point into it.
            const std::string line(lines[i]);
            for (auto it = std::sregex_iterator(line.begin(), line.end(), coord);
                 it != std::sregex_iterator(); ++it) {
                double deg = 0, min = 0;
                if (!to_number((*it)[2].str(), deg) || !to_number((*it)[3].str(), min)) continue;
                const char h = (*it)[1].str()[0];
                // 45 degrees 19.02 minutes becomes 45 + 19.02 / 60 = 45.317. The sign is applied
                // to the sum, so a southern latitude has its minutes negated too.
                const double v = deg + min / 60.0;
                if (h == 'N' || h == 'S') {
                    s.latitude = h == 'S' ? -v : v;
                    have_lat = true;
                } else {
                    s.longitude = h == 'W' ? -v : v;
                    have_lon = true;
                }
            }
        }
        if (!have_lat) {
            error = "latitude not found after the location line";
            return false;
        }
    }
    // The search is anchored at the start of the line, so the pressure line, which also contains
    // "Elevation --", cannot be taken for this one.
    const std::size_t el = lines.find_start("Elevation --");
    if (el == lines.size() || !first_number_after(lines[el], "Elevation --", s.elevation)) {
        error = "elevation not found";
        return false;
    }
    // The value must be in pascals. The range also rejects a pressure given in another unit, such
    // as 101.3 or 1013.
    const std::size_t pr = lines.find_start("Standard Pressure at Elevation --");
    if (pr == lines.size() ||
        !first_number_after(lines[pr], "Standard Pressure at Elevation --", s.pressure) ||
        s.pressure < 30000 || s.pressure > 110000) {
        error = "standard pressure at elevation not found or out of range";
        return false;
    }

    std::vector<std::string_view> row, names;
    if (!design_row(lines, "Heating", row, names)) {
        error = "heating design conditions not found";
        return false;
    }
    if (!design_value(row, names, "DB996", 3, s.heating_db996, error) ||
        !design_value(row, names, "DB990", 4, s.heating_db990, error))
        return false;
    // Refills row and clears names, so a heading found for the heating row is never applied to the
    // cooling row.
    if (!design_row(lines, "Cooling", row, names)) {
        error = "cooling design conditions not found";
        return false;
    }
    if (!design_value(row, names, "DB004", 4, s.cooling_db004, error) ||
        !design_value(row, names, "WB_DB004", 5, s.cooling_wb004, error) ||
        !design_value(row, names, "DB010", 6, s.cooling_db010, error) ||
        !design_value(row, names, "WB_DB010", 7, s.cooling_wb010, error) ||
        !design_value(row, names, "DB020", 8, s.cooling_db020, error) ||
        !design_value(row, names, "WB_DB020", 9, s.cooling_wb020, error))
        return false;

    // The chain stops at the first row that fails, so error names that row.
    if (!lines.monthly("Monthly Statistics for Dry Bulb temperatures", "Daily Avg", s.dry_bulb, error) ||
        !lines.monthly("Monthly Statistics for Dew Point temperatures", "Daily Avg", s.dew_point,
                       error) ||
        !lines.monthly("Monthly Statistics for Wind Speed", "Daily Avg", s.wind, error) ||
        !lines.monthly("Monthly Statistics for Solar Radiation", "Global Avg", s.global, error) ||
        !lines.monthly("Monthly Statistics for Solar Radiation", "Diffuse Avg", s.diffuse, error) ||
        !lines.monthly("Monthly Drybulb and Wetbulb Daily Ranges", "Drybulb", s.daily_range, error))
        return false;

    // Ground temperatures: the deepest of the depths listed ("0.5 m", ...).
    {
        const std::size_t h = lines.find("Ground Temperatures");
        if (h == lines.size()) {
            error = "ground temperatures not found";
            return false;
        }
        std::string deepest;
        for (std::size_t i = h + 1; i < lines.size() && lines[i].substr(0, 2) != " -"; ++i) {
            const auto f = split_tabs(lines[i]);
            if (f.size() < 2) continue;
            const auto label = trim(f[1]);
            // Only labels such as "0.5 m" count as depths; the " m" is cut off before the rest is
            // read as a number.
            if (label.size() < 3 || label.substr(label.size() - 2) != " m") continue;
            double depth = 0;
            // The stored depth starts at 0 and must be exceeded, so of equal depths the first row
            // is kept. With rows for 0.5, 2 and 4 m, the label of the 4 m row remains.
            if (to_number(label.substr(0, label.size() - 2), depth) && depth > s.deep_ground_depth) {
                s.deep_ground_depth = depth;
                deepest = std::string(label);
            }
        }
        if (deepest.empty()) {
            error = "no ground temperature row";
            return false;
        }
        // Fetches the values in a second pass, using the label exactly as the file spells it. Both
        // passes start at the same heading and stop at the same kind of line.
        if (!lines.monthly("Ground Temperatures", deepest, s.deep_ground, error)) return false;
    }

    const std::size_t hdd = lines.find("annual (wthr file) heating degree-days (18");
    // The number stands before the words on this line, so it is read after the first hyphen, not
    // after the text that was searched for.
    if (hdd == lines.size() || !first_number_after(lines[hdd], "-", s.hdd18)) {
        error = "annual heating degree-days below 18 C not found";
        return false;
    }

    out = s;
    return true;
}

bool read_stat_file(const std::string& path, StatFile& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    if (!in.good() && !in.eof()) {
        error = "cannot read " + path;
        return false;
    }
    // The temporary string lives until the call returns, which is as long as the parser's views
    // need it.
    if (!parse_stat(buf.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace wthgen
