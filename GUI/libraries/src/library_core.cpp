// The weather and fuel-cost libraries and the core: unit conversion of the
// weather records, legacy weather and fuel-cost files read and written by
// the core, a weather directory made into a library, and the libraries'
// reports.  Every text handed to the core goes into its fixed-width field
// (cut to the width); a path longer than the core's 256-character field is
// refused instead of being cut.
#include "rt/std_common.h"

#include "libraries/library_core.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "controls/doc_manager.h"
#include "controls/precheck_dlg.h"
#include "controls/prop_sheet_view.h"
#include "bridge/core_bridge.h"
#include "libraries/code_services.h"
#include "records/library_rules.h"
#include "qor/blocks/all.h"
#include "qor/econ.h"
#include "qor/weather.h"
#include "doc/house_commands.h"
#include "reports/report_base.h"
#include "reports/report_commands.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"

using namespace qor;

namespace libcore {
namespace {

constexpr int kCoreFuels = 80;
constexpr std::size_t kCorePath = 256;
// An older fuel cost file holds at most 80 rates of one line each (the
// main program's library form, which the core also takes, is of the same
// order): a larger file is refused unread.
constexpr std::size_t kMaxFuelCostFile = std::size_t(1) << 20;

// The first bytes of `s` that fit `n`, cut between characters, never
// inside one (a fixed text of the core holds bytes).
std::string_view whole_characters(std::string_view s, std::size_t n) {
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

void warn(const std::string& t) { host::message_box(t, "Ruvovar", host::Buttons::Ok, host::Icon::Warning); }
CString text(unsigned id) { return codelib::CodeLibText(id); }

std::string trim_right(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

std::string upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string after_last_separator(const std::string& p) {
    const std::size_t cut = p.find_last_of("\\/");
    return cut == std::string::npos ? p : p.substr(cut + 1);
}

// The core's weather unit flag (DEVICE element 50): 1 metric, 0 imperial.
void set_weather_units(int libraryUnits) { DEVICE.LSWTCH(4) = libraryUnits == 0 ? 1 : 0; }

bool french() { return DEVICE.IODFLT(6) == 1; }

}  // namespace

bool PathFitsCore(const std::string& path) {
    if (rt::to_stored_path(path).size() <= kCorePath) return true;
    warn("The path " + path + " is longer than the 256 characters the calculation can take; choose a shorter one.");
    return false;
}

ReportHost& report_host() {
    static ReportHost h;
    return h;
}
void reset_report_host() { report_host() = ReportHost{}; }

// ---------------------------------------------------------------- weather

void WeatherToCore(const CWeatherData& rc) {
    CWeatherData& r = const_cast<CWeatherData&>(rc);
    PARM.CTYLAT = r.Station(1);
    PARM.DEGDAY = r.Station(2);
    PARM.DHDBT = r.Station(3);
    PARM.DGT = r.Station(4);
    PARM.DCDBT = r.Station(5);
    PARM.DCWBT = r.Station(6);
    PARM.FINDEX = r.Station(7);
    for (int m = 1; m <= 12; ++m) {
        PARM.GLOBAL(m) = r.Series(1, m);
        PARM.DIFUSE(m) = r.Series(2, m);
        PARM.TEMP(m) = r.Series(3, m);
        PARM.WBTEMP(m) = r.Series(4, m);
        PARM.TMPAMP(m) = r.Series(5, m);
        PARM.STDTMP(m) = r.Series(6, m);
        PARM.WIND(m) = r.Series(7, m);
    }
}

void WeatherFromCore(CWeatherData& r) {
    r.Station(1) = PARM.CTYLAT;
    r.Station(2) = PARM.DEGDAY;
    r.Station(3) = PARM.DHDBT;
    r.Station(4) = PARM.DGT;
    r.Station(5) = PARM.DCDBT;
    r.Station(6) = PARM.DCWBT;
    r.Station(7) = PARM.FINDEX;
    for (int m = 1; m <= 12; ++m) {
        r.Series(1, m) = PARM.GLOBAL(m);
        r.Series(2, m) = PARM.DIFUSE(m);
        r.Series(3, m) = PARM.TEMP(m);
        r.Series(4, m) = PARM.WBTEMP(m);
        r.Series(5, m) = PARM.TMPAMP(m);
        r.Series(6, m) = PARM.STDTMP(m);
        r.Series(7, m) = PARM.WIND(m);
    }
}

}  // namespace libcore

void CWeatherData::ConvertUnits(int target) {
    // Latitude and F index are not converted: the record's own values stay.
    const float latitude = Station(1), findex = Station(7);
    libcore::WeatherToCore(*this);
    DEVICE.LSWTCH(4) = 0;
    // The core's solar array is not this record's: it is left out of the
    // conversion, which would otherwise scale it once per record.
    const rt::int32 solar = DEVICE.LSWTCH(5);
    DEVICE.LSWTCH(5) = 0;
    CNVRTW(target + 1);
    DEVICE.LSWTCH(5) = solar;
    libcore::WeatherFromCore(*this);
    Station(1) = latitude;
    Station(7) = findex;
}

void CWeatherDataArray::ConvertUnits(int target) {
    for (int i = 0; i < GetSize(); ++i) GetAt(i)->ConvertUnits(target);
}

namespace libcore {

bool ImportLegacyWeather(CWeatherDoc& doc, const std::string& path) {
    if (!PathFitsCore(path)) return false;
    app::CProgressDlg progress;
    progress.SetRange(0, 1);
    progress.SetPos(0);
    progress.SetStatusText("Importing weather data...");
    FILNAM.HFILE1 = rt::to_stored_path(path);
    rt::int32 st = 0;
    LODWTH(2, st);
    progress.SetPos(1);
    if (st != 0) {
        CString t = text(10050);
        const std::size_t at = t.find("%1");
        if (at != std::string::npos) t.replace(at, 2, path);
        host::message_box(t, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return false;
    }
    CWeatherData record;
    WeatherFromCore(record);
    const CString regionName = trim_right(FILNAM.USEPRV.str());
    const CString cityName = trim_right(FILNAM.USECTY.str());
    const int region = doc.FindOrAddRegion(regionName);
    const int city = doc.AddCity(cityName, doc.m_regionIds.GetAt(region));
    if (city < 0) return false;
    *doc.m_records.GetAt(city) = record;
    doc.SetModifiedFlag(true);
    doc.UpdateAllViews(nullptr, 0, nullptr);
    return true;
}

namespace {

// The names and record of a city into the core's current station.
void city_to_core(CWeatherDoc& doc, int city) {
    const CString region = doc.RegionNameOfId(doc.m_cityRegionIds.GetAt(city));
    const CString& name = doc.m_cityNames[std::size_t(city)];
    REPTCHC.RGNAME = std::string_view(region);
    FILNAM.USEPRV = std::string_view(region);
    RAWCHR.CTYNAM = std::string_view(name);
    FILNAM.USECTY = std::string_view(name);
    WeatherToCore(*doc.m_records.GetAt(city));
    set_weather_units(doc.m_units);
}

bool valid_city(const CWeatherDoc& doc) { return doc.m_currentCity >= 0 && doc.m_currentCity < doc.GetCityCount(); }

}  // namespace

bool ExportLegacyWeather(CWeatherDoc& doc, const std::string& path) {
    if (!valid_city(doc) || !PathFitsCore(path)) return false;
    app::CProgressDlg progress;
    progress.SetRange(0, 2);
    progress.SetPos(0);
    progress.SetStatusText("Exporting weather data...");
    FILNAM.HFILE1 = rt::to_stored_path(path);
    city_to_core(doc, doc.m_currentCity);
    progress.SetPos(1);
    rt::int32 st = 0;
    WTHAND(5, st);
    progress.SetPos(2);
    if (st == 0) {
        host::message_box("Export failed!", "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return false;
    }
    return true;
}

int ImportWeatherDirectory(CWeatherDoc& doc, const std::string& path) {
    if (!PathFitsCore(path)) return 0;
    const std::string stored = rt::to_stored_path(path);
    FILNAM.HFILE1 = stored;
    FILNAM.WTHDIR = after_last_separator(stored);
    rt::int32 st = 0;
    WTHAND(11, st);
    if (st == 0 || DIRWTH.NREGON < 1) return 0;
    // A file that is no weather directory leaves the core on the directory
    // it had (its own fallback, whose name the core then holds): that
    // directory is not the one asked for.
    const std::string asked = after_last_separator(stored), loaded = FILNAM.WTHDIR.trimmed();
    if (!std::equal(asked.begin(), asked.end(), loaded.begin(), loaded.end(), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        }))
        return 0;
    const bool fr = french();
    // The counts the core read, within its arrays.
    const int regions = std::min<int>(DIRWTH.NREGON, 64), cities = std::min<int>(DIRWTH.NSTATN, 256);
    int added = 0;
    std::vector<std::string> failed;
    for (int r = 1; r <= regions; ++r) {
        // The directory's names are its own single-byte text (the French
        // accents): the library holds them as every name, in UTF-8.
        const CString regionName =
            trim_right(TextFromCore(fr ? DIRWTHC.FREGONS(r).str() : DIRWTHC.REGONS(r).str()));
        const int region = doc.FindOrAddRegion(regionName);
        const std::uint32_t regionId = doc.m_regionIds.GetAt(region);
        for (int c = 1; c <= cities; ++c) {
            if (DIRWTH.CTYPTR(c) != r) continue;
            const CString name = trim_right(TextFromCore(fr ? DIRWTHC.FNAMCTY(c).str() : DIRWTHC.NAMCTY(c).str()));
            const int before = doc.GetCityCount();
            const int city = doc.AddCity(name, regionId);
            if (city < 0) continue;
            // The station by its number in the directory and its own region.
            RAWDAT.WTHRF = rt::int16(c);
            RAWDAT.WTHREG = rt::int16(r);
            rt::int32 loaded = 0;
            LODWTH(1, loaded);
            if (loaded != 0) {
                failed.push_back(name);
                // A city added for this station alone goes again.
                if (city == before && doc.GetCityCount() == before + 1) {
                    doc.m_cityNames.pop_back();
                    doc.m_cityRegionIds.SetSize(before);
                    doc.m_cityDeleted.pop_back();
                    doc.m_records.items.pop_back();
                }
                continue;
            }
            WeatherFromCore(*doc.m_records.GetAt(city));
            ++added;
        }
    }
    if (!failed.empty()) {
        std::string list;
        for (const std::string& n : failed) list += "\n" + n;
        warn("The weather of these stations could not be loaded; they are not in the library:" + list);
    }
    doc.UpdateAllViews(nullptr, 0, nullptr);
    return added;
}

std::string WeatherReport(CWeatherDoc& doc) {
    for (dv::CView* v : doc.GetViews())
        if (auto* s = dynamic_cast<app::CPropSheetView*>(v)) s->Apply();
    if (!valid_city(doc)) return {};
    std::string path = doc.GetPathName();
    if (path.empty()) path = doc.GetTitle() + ".wea";
    const std::string kind = upper(path.size() >= 3 ? path.substr(path.size() - 3) : path);
    const int city = doc.m_currentCity;
    RAWDAT.WTHRF = rt::int16(city + 1);
    int regionIndex = 0;
    for (int r = 0; r < doc.m_regionIds.GetSize(); ++r)
        if (doc.m_regionIds.GetAt(r) == doc.m_cityRegionIds.GetAt(city)) {
            regionIndex = r;
            break;
        }
    RAWDAT.WTHREG = rt::int16(regionIndex + 1);
    rt::int32 mode = 1;
    std::string userFile;
    if (kind == "DIR") {
        if (!PathFitsCore(path)) return {};
        city_to_core(doc, city);
        const std::string stored = rt::to_stored_path(path);
        FILNAM.HFILE1 = stored;
        FILNAM.WTHDIR = after_last_separator(stored);
        rt::int32 st = 0;
        WTHAND(11, st);
    } else if (kind == "WEA") {
        // The user weather file the core loads the station from is a
        // private file of the user's data folder, removed afterwards: no
        // file beside the library is written over.
        const std::string folder = reports::UserFolder();
        if (folder.empty() || qor::FILNAM.HFILES(7).is_blank()) return {};
        static std::atomic<int> serial{0};
        userFile = folder + "weather-report-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".WTH";
        if (!PathFitsCore(userFile)) return {};
        const std::string stored = rt::to_stored_path(userFile);
        FILNAM.HFILE1 = stored;
        FILNAM.WTHDIR = after_last_separator(stored);
        FILNAM.USEWTF = stored;
        city_to_core(doc, city);
        rt::int32 st = 0;
        WTHAND(5, st);
        if (st == 0) return {};  // the core said why; nothing to load
        RAWDAT.WTHRF = -13;
        RAWDAT.WTHREG = -13;
        mode = 2;
    }
    rt::int32 st = 0;
    LODWTH(mode, st);
    if (!userFile.empty()) {
        std::error_code ec;
        std::filesystem::remove(userFile, ec);
    }
    // A station that did not load would be reported with another's values.
    if (st != 0) return {};
    ReportHost& h = report_host();
    // The core's text report only when it is the report asked for.
    if (h.textReports && h.textReports()) {
        DEVICE.LISTUN = 3;
        rt::int32 status = 0;
        WTHAND(6, status);
        if (status != 0 && h.showTextReport) h.showTextReport("Browse.rpt");
        return {};
    }
    // The report unit word (DEVICE element 18) from the library's units.
    DEVICE.IODFLT(4) = doc.m_units + 1;
    // Each library's station keeps its own report (and charts).
    reports::ScopedReportFileName named(WeatherReportFileName(path, city + 1));
    const std::string out = reports::RunWeatherReport();
    if (!out.empty() && h.showHtml) h.showHtml(out, "Weather Report");
    return out;
}

// ---------------------------------------------------------------- fuel costs

void RateToCore(int i, const CFuelCostData& r) {
    FUELC02.FUELNAM(i) = whole_characters(r.name, 8);
    FUELC02.FUELDOC(i) = whole_characters(r.comment, 30);
    FUELC01.FUELUNT(i) = r.units;
    FUELC01.FUELTYP(i) = r.fuelType + 1;
    FUELC01.FUELDAT(i, 1) = r.minimumLimit;
    FUELC01.FUELDAT(i, 2) = r.minimumCharge;
    for (int b = 0; b < 4; ++b) {
        FUELC01.FUELDAT(i, 3 + 2 * b) = r.blockLimit[b];
        FUELC01.FUELDAT(i, 4 + 2 * b) = r.blockPrice[b];
    }
}

// Rate i of the core's fuel library as a library rate (no id).
static CFuelCostData RateFromCore(int i) {
    CFuelCostData r;
    r.name = trim_right(FUELC02.FUELNAM(i).str());
    r.units = std::int16_t(FUELC01.FUELUNT(i));
    r.fuelType = FUELC01.FUELTYP(i) - 1;
    r.comment = trim_right(FUELC02.FUELDOC(i).str());  // without the field's padding
    r.minimumLimit = FUELC01.FUELDAT(i, 1);
    r.minimumCharge = FUELC01.FUELDAT(i, 2);
    for (int b = 0; b < 4; ++b) {
        r.blockLimit[b] = FUELC01.FUELDAT(i, 3 + 2 * b);
        r.blockPrice[b] = FUELC01.FUELDAT(i, 4 + 2 * b);
    }
    return r;
}

// The number of rates an older fuel cost file gives on its first line (read
// as the core reads it, a whole number in its first five columns) and the
// rate lines that follow its second line, the format (lines with more than
// blanks); false when the first line holds no number.
static bool fuel_file_counts(const std::string& bytes, int& stated, int& lines) {
    const std::vector<std::string> all = rt::text_lines(bytes);
    if (all.empty()) return false;
    std::string first;
    for (char c : all[0].substr(0, 5))
        if (c != ' ') first += c;
    if (first.empty() || first.size() > 4 || first.find_first_not_of("0123456789") != std::string::npos) return false;
    stated = std::stoi(first);
    lines = 0;
    for (std::size_t k = 2; k < all.size(); ++k)
        if (all[k].find_first_not_of(" \t") != std::string::npos) ++lines;
    return true;
}

bool ImportLegacyFuelCosts(CFuelCostDoc& doc, const std::string& path) {
    if (!PathFitsCore(path)) return false;
    // A file that is there is handed to the core only when it is a regular
    // file of a size a rate file can have: a pipe or a device would never
    // end, a huge file is no rate file.  (One that is not there the core
    // looks for in its other folders.)
    std::string bytes, why;
    std::error_code ec;
    const bool there = std::filesystem::exists(path, ec);
    // A full name that names nothing is not looked for elsewhere.
    if (!there && !path.empty() && path[0] == '/') {
        warn(librules::RuleText(3083, "The fuel cost file %s was not found; nothing was imported.", {path}));
        return false;
    }
    if (there && !rt::read_regular_file(path, kMaxFuelCostFile, bytes, &why)) {
        warn(librules::RuleText(3084, "The fuel cost file cannot be read: %s.", {why}));
        return false;
    }
    CCoreBridge bridge;
    if (bridge.ImportFuelCosts(path) == 0) {
        warn(there ? librules::RuleText(3085, "The fuel cost file %s could not be read; nothing was imported.", {path})
                   : librules::RuleText(3083, "The fuel cost file %s was not found; nothing was imported.", {path}));
        return false;
    }
    // The core fills the fuels a file leaves out with default rates: a
    // file that gave no rate of its own is no fuel cost file.
    if (FUELC01.NUMFUEL - fuel_default_rates_added() < 1) {
        // A count on the first line above the rate lines that follow makes
        // the core refuse every rate: said as such, with what to change.
        int stated = 0, lines = 0;
        if (there && fuel_file_counts(bytes, stated, lines) && lines > 0 && stated > lines)
            warn(librules::RuleText(3095,
                                    "The fuel cost file %s gives %s as its number of rates (its first line), but %s "
                                    "rate lines follow its format line: set that number to %s, or add the rates that are "
                                    "missing; nothing was imported.",
                                    {path, std::to_string(stated), std::to_string(lines), std::to_string(lines)}));
        else
            warn(librules::RuleText(3086, "The file %s holds no fuel cost rate that can be read; nothing was imported.", {path}));
        return false;
    }
    // A count below the rate lines that follow: which of the rates the
    // file means is not known, so none is taken (as with a count above).
    if (int stated = 0, lines = 0; there && fuel_file_counts(bytes, stated, lines) && stated < lines) {
        warn(librules::RuleText(3096,
                                "The fuel cost file %s gives %s as its number of rates (its first line), but %s "
                                "rate lines follow its format line: set that number to %s, or remove the rates "
                                "that are not meant; nothing was imported.",
                                {path, std::to_string(stated), std::to_string(lines), std::to_string(lines)}));
        return false;
    }
    // The core holds at most 80 fuels: a larger count is not trusted
    // beyond them.
    int n = FUELC01.NUMFUEL;
    if (n > kCoreFuels) n = kCoreFuels;
    // Every rate under the rules every way into a library keeps (the text
    // form's, the rate page's): one that would misprice a house is refused
    // with the file, nothing imported.
    for (int i = 1; i <= n; ++i) {
        const CFuelCostData r = RateFromCore(i);
        if (const std::string why = librules::FuelRateProblem(r); !why.empty()) {
            warn(librules::RuleText(3087, "The fuel cost file %s, rate %s (%s): %s; nothing was imported.",
                                    {path, std::to_string(i), r.name, why}));
            return false;
        }
    }
    app::CProgressDlg progress;
    progress.SetRange(0, short(std::max(n, 0)));
    progress.SetPos(0);
    progress.SetStatusText("Importing fuel cost blocks...");
    for (int i = 1; i <= n; ++i) {
        progress.SetPos(i);
        const int index = doc.AddRate(trim_right(FUELC02.FUELNAM(i).str()), FUELC01.FUELTYP(i) - 1, doc.nextId);
        CFuelCostData* r = doc.rates.GetAt(index);
        const CFuelCostData from = RateFromCore(i);
        r->id = doc.nextId++;
        r->units = from.units;
        r->fuelType = from.fuelType;
        r->comment = from.comment;
        r->minimumLimit = from.minimumLimit;
        r->minimumCharge = from.minimumCharge;
        for (int b = 0; b < 4; ++b) {
            r->blockLimit[b] = from.blockLimit[b];
            r->blockPrice[b] = from.blockPrice[b];
        }
    }
    doc.UpdateAllViews(nullptr, 0, nullptr);
    return true;
}

bool ExportLegacyFuelCosts(CFuelCostDoc& doc, const std::string& path) {
    std::vector<const CFuelCostData*> live;
    for (const auto& r : doc.rates.items)
        if (!r->deleted) live.push_back(r.get());
    if (int(live.size()) > kCoreFuels) {
        warn("The library holds " + std::to_string(live.size()) +
             " rates; an older fuel cost file takes at most 80. Delete some rates and export again.");
        return false;
    }
    if (!PathFitsCore(path)) return false;
    // Each figure as the file writes it: a quantity with one decimal in 8
    // columns (999999.9 at most), a price with three in 10 (999999.999).
    // One the file cannot hold at all refuses it, and so do two codes its
    // 8 characters would make one (a library read back would take them as
    // one rate), each named; one it rounds is named (the rate, the figure,
    // as written), so that a library read back from it is known to differ
    // there.
    std::string wide, same, rounded;
    for (std::size_t n = 0; n < live.size(); ++n) {
        const CFuelCostData* r = live[n];
        const std::string rateName = std::string(r->name.c_str()) + " (" + FuelTypeName(r->fuelType).c_str() + ") ";
        const float quantities[5] = {r->minimumLimit, r->blockLimit[0], r->blockLimit[1], r->blockLimit[2],
                                     r->blockLimit[3]};
        const float prices[5] = {r->minimumCharge, r->blockPrice[0], r->blockPrice[1], r->blockPrice[2],
                                 r->blockPrice[3]};
        for (int k = 0; k < 10; ++k) {
            const float v = k < 5 ? quantities[k] : prices[k - 5];
            char held[64], given[64];
            const int width = std::snprintf(held, sizeof held, k < 5 ? "%.1f" : "%.3f", double(v));
            if (width > (k < 5 ? 8 : 10)) {
                wide += (wide.empty() ? "" : ", ") + rateName + held;
                continue;
            }
            const float back = std::strtof(held, nullptr);
            if (std::fabs(back - v) <= 4.0f * FLT_EPSILON * std::fabs(v)) continue;
            std::snprintf(given, sizeof given, "%.7g", double(v));
            rounded += (rounded.empty() ? "" : ", ") + rateName + given + " -> " + held;
        }
        const std::string code = trim_right(std::string(whole_characters(r->name, 8)));
        for (std::size_t m = 0; m < n; ++m)
            if (trim_right(std::string(whole_characters(live[m]->name, 8))) == code)
                same += (same.empty() ? "" : ", ") + std::string(live[m]->name.c_str()) + " / " + r->name.c_str() +
                        " -> " + code;
    }
    if (!wide.empty()) {
        warn(librules::RuleText(3090,
                                "The older fuel cost file %s holds a quantity of at most 999999.9 and a price of at "
                                "most 999999.999: these figures do not fit in it: %s; nothing was written.",
                                {path, wide}));
        return false;
    }
    if (!same.empty()) {
        warn(librules::RuleText(3091,
                                "The older fuel cost file %s keeps a rate's code to 8 characters, which makes these "
                                "rates one: %s; give them codes that differ in their first 8 characters; nothing was "
                                "written.",
                                {path, same}));
        return false;
    }
    FUELC01.NUMFUEL = int(live.size());
    app::CProgressDlg progress;
    progress.SetRange(0, short(live.size()));
    progress.SetPos(0);
    progress.SetStatusText("Exporting fuel cost blocks...");
    for (std::size_t k = 0; k < live.size(); ++k) {
        progress.SetPos(int(k));
        RateToCore(int(k) + 1, *live[k]);
    }
    // The core writes the file whole or not at all, and says why not.
    FILNAM.HFILE1 = std::string_view(path);
    rt::int32 st = 0;
    FUELHAND(3, st);
    // Codes and names longer than their fields are written cut, each named.
    std::string cut;
    for (const CFuelCostData* r : live) {
        const std::pair<const CString*, std::size_t> texts[2] = {{&r->name, 8}, {&r->comment, 30}};
        for (const auto& [t, n] : texts) {
            const std::string whole = trim_right(std::string(t->c_str()));
            const std::string kept = trim_right(std::string(whole_characters(whole, n)));
            if (kept == whole) continue;
            if (!cut.empty()) cut += ", ";
            cut += "\"" + whole + "\" -> \"" + kept + "\"";
        }
    }
    if (st != 0 && !cut.empty())
        warn(librules::RuleText(3092,
                                "The older fuel cost file %s keeps a rate's code to 8 characters and its name to 30: "
                                "these are written cut: %s.",
                                {path, cut}));
    if (st != 0 && !rounded.empty())
        warn(librules::RuleText(3089,
                                "The older fuel cost file %s keeps quantities to one decimal and prices to three: "
                                "these figures are written rounded: %s.",
                                {path, rounded}));
    return st != 0;
}

std::string FuelCostReport(CFuelCostDoc& doc) {
    std::string path = doc.GetPathName();
    if (path.empty()) path = doc.GetTitle();
    if (!PathFitsCore(path)) return {};
    for (dv::CView* v : doc.GetViews())
        if (auto* s = dynamic_cast<app::CPropSheetView*>(v)) s->Apply();
    // The report shows the live rates, at most the core's 80.
    FILNAM.HFILE1 = rt::to_stored_path(path);
    int n = 0;
    for (const auto& r : doc.rates.items)
        if (!r->deleted && n < kCoreFuels) RateToCore(++n, *r);
    FUELC01.NUMFUEL = n;
    ReportHost& h = report_host();
    // The core's text report (the calculation's report file) only when it
    // is the report asked for: the HTML report leaves that file as it was.
    if (h.textReports && h.textReports()) {
        DEVICE.LISTUN = 3;
        rt::int32 st = 0;
        FUELHAND(7, st);
        if (h.showTextReport) h.showTextReport("Browse.rpt");
        return {};
    }
    FILNAM.HFILES(4) = rt::to_stored_path(path);
    // Each library keeps its own report (and charts).
    reports::ScopedReportFileName named(HouseReportFileName(path, "fuel-cost"));
    const std::string out = reports::RunFuelCostReport();
    if (!out.empty() && h.showHtml) h.showHtml(out, "Fuel Cost Report");
    return out;
}

}  // namespace libcore
