// The control file: building control functions with their zone links and
// plant control loops, the record operations that fill them, and the
// comment and date texts the file carries.
#include "rt/std_common.h"

#include <cstdarg>
#include "espr/esp_files.h"
#include <cstdio>

#include "espr/esp_components.h"

namespace espr {

namespace {
constexpr const char* kWhat = "Controls";
// Days of the year that lie before each month, for a year with a 28-day February: index 1
// (February) holds 31, index 2 (March) holds 59. A day of the month added to its entry gives the
// day of the year, so 1 March is day 60.
constexpr int kMonthEnds[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Weekday offset of each month, modulo 7, in step with the month lengths above: January's 6 plus
// its 31 days is 37, which leaves February's 2, and February's 28 days leave March at the same 2.
constexpr int kWeekdayKey[12] = {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Index 0 is Sunday; WeekdayOf returns an index into this table, so its result has to stay within
// 0 to 6.
constexpr const char* kWeekdayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Building laws are numbered from 1, so law 2 reads texts[1], "free floating". A number outside 1
// to 21 gets a fixed text instead of a read past the table. The list and the upper bound have to
// change together.
const char* building_law(int law) {
    static const char* texts[] = {"basic control",        "free floating",         "pre-heat/cool",
                                  "fixed inj/extr",       "basic proportional",    "flux zone/plant",
                                  "multi-stage with hyst", "variable supply",      "heat pipe in constr",
                                  "separate ON/OFF flux", "match temp - ideal",    "match temp - on-off",
                                  "time-proportional ctl", "floating control",     "opt. start logic ctl",
                                  "opt. stop logic ctl",  "fuzzy logic PI-PD ctl", "null controller.",
                                  "basic multi-sensor",   "evaporative source",    "control law not used"};
    if (law >= 1 && law <= 21) return texts[law - 1];
    return "undefined control";
}

// Plant laws start at 0, unlike the building laws: law 8 reads texts[8], "On-Off control.". The
// same number means different things in the two tables, so a loop's law must not be looked up with
// building_law.
const char* plant_law(int law) {
    static const char* texts[] = {"period off        ",   "PID flux control.  ", "PID flow control. ",
                                  "Prop numerical ctrl.", "Optimum start ctl. ", "Prop`l damper ctl.",
                                  "Null controller.",     "Duty Cycle Ctlr.",    "On-Off control.",
                                  "Multi-sensor on-off.", "Cogen. controller."};
    if (law >= 0 && law <= 10) return texts[law];
    return "undefined control        ";
}

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    // vsnprintf stops at 511 characters plus the terminator, so a long zone or component name
    // shortens the text and does not overrun the buffer.
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

std::string zone_name(int f) {
    // Zone numbers count from 1. One outside the table yields an empty name, so the comment text
    // is still written, just without the name.
    if (f < 1 || f > kMaxZones) return "";
    return names().ZoneNames[static_cast<std::size_t>(f - 1)];
}

std::string surface_name(const SurfaceNameTable& s, int row, int k) {
    // The row is a zone number and k a surface number within it, both from 1; 50 is the highest
    // surface number looked up. Anything outside yields an empty name.
    if (row < 1 || row > kMaxZones || k < 1 || k > 50) return "";
    return s[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(k - 1)];
}

// Items of a period: the first `count` as "<fmt>" joined without separators.
std::string items_text(const float* items, int from, int to, const char* fmt) {
    std::string s;
    char buf[64];
    // Item numbers count from 1 and `to` is included: 20 to 22 reads items[19] to items[21]. When
    // `to` is below `from` the result is empty.
    for (int i = from; i <= to; ++i) {
        std::snprintf(buf, sizeof buf, fmt, static_cast<double>(items[i - 1]));
        s += buf;
    }
    return s;
}
}  // namespace

EspControls::EspControls() { EspComponent::ResetZoneIndices(); }

// Write opens Path, so this has to run before it. The project folder is joined to "ctl/" without a
// separator, so it must already end in one. File holds the same name relative to a sibling folder:
// a root name of "house" gives "../ctl/house.ctl".
void EspControls::SetPaths() {
    SubFolder = "ctl/";
    Folder = sProjectFolder() + "ctl/";
    FolderRel = std::string("../ctl") + "/";
    FileName = RootName() + ".ctl";
    Path = Folder + FileName;
    File = FolderRel + FileName;
}

// --- record operations -----------------------------------------------------

bool EspControls::function_ok(int f, int d, int p, const char* what) const {
    // The function number must be in range, while a day type or period of 0 means "not used by
    // this caller" and passes unchecked. Callers that index by d or p therefore test for 0
    // themselves.
    if (!EspInTable(f, 1, kFunctions, kWhat, what)) return false;
    if (d != 0 && !EspInTable(d, 1, kDayTypes, kWhat, "day type")) return false;
    if (p != 0 && !EspInTable(p, 1, kPeriods, kWhat, "period")) return false;
    return true;
}

bool EspControls::loop_ok(int l, int d, int p, const char* what) const {
    // Plant loops share the size limit of the building functions, kFunctions, and treat a zero day
    // type or period in the same way as function_ok.
    if (!EspInTable(l, 1, kFunctions, kWhat, what)) return false;
    if (d != 0 && !EspInTable(d, 1, kDayTypes, kWhat, "day type")) return false;
    if (p != 0 && !EspInTable(p, 1, kPeriods, kWhat, "period")) return false;
    return true;
}

void EspControls::LinkZone(int zone, int f) {
    // Zone 0 stands for "no zone" and is ignored without going through the range check. A later
    // link of the same zone replaces the earlier one, which zone_plant relies on.
    if (zone == 0) return;
    if (!EspInTable(zone, 1, kMaxZones, kWhat, "zone")) return;
    Links[static_cast<std::size_t>(zone - 1)] = f;
}

void EspControls::SetFunctionName(int f, const std::string& name) {
    // Names have their own limit, kNames, apart from kFunctions; write_day_types prints an empty
    // name for a function above it.
    if (EspInTable(f, 1, kNames, kWhat, "function name")) FunctionNames[static_cast<std::size_t>(f - 1)] = name;
}

void EspControls::SetFunctionSensor(int f, int s1, int s2, int s3, int s4, int s5) {
    // The checks for day type and period are switched off by the two zeros, since a sensor belongs
    // to the whole function.
    if (function_ok(f, 0, 0, "function")) Functions[static_cast<std::size_t>(f - 1)].sensor = {s1, s2, s3, s4, s5};
}

void EspControls::SetFunctionActuator(int f, int a1, int a2, int a3, int a4) {
    // The array has five places but four are given; the fifth is cleared here, and Write prints
    // the first four.
    if (function_ok(f, 0, 0, "function"))
        Functions[static_cast<std::size_t>(f - 1)].actuator = {a1, a2, a3, a4, 0};
}

// Sets one period of a building function and, with it, the counts that Write goes by. Each count
// becomes the number just passed rather than the highest seen, so functions, day types and periods
// have to be filled in rising order. Writing period 4 and then period 2 would leave a day of two
// periods.
void EspControls::SetFunctionPeriod(const std::string& description, float maxHeat, float maxCool, float heatSet,
                                    float coolSet, int f, int d, int p, int ctlType, int law, int itemCount,
                                    float start, int firstDay, int lastDay) {
    // function_ok lets zeros through, yet d and p are used below as d - 1 and p - 1, so a zero
    // must be turned away here.
    if (!function_ok(f, d, p, "function") || d == 0 || p == 0) return;
    BuildingDescription = description;
    // The function written last decides how many functions the file holds.
    FunctionCount = f;
    Function& fn = Functions[static_cast<std::size_t>(f - 1)];
    fn.dayTypeCount = d;
    DayType& dt = fn.dayTypes[static_cast<std::size_t>(d - 1)];
    dt.firstDay = firstDay;
    dt.lastDay = lastDay;
    // The seven items follow the order named in the data comment of the file: heating capacity
    // maximum and minimum, cooling capacity maximum and minimum, heating set point, cooling set
    // point. Both minimums and the seventh item are 0.
    SetFunctionPeriodData(f, d, p, itemCount, ctlType, law, start, {maxHeat, 0, maxCool, 0, heatSet, coolSet, 0});
}

// Declares a day type with its period count before the periods are filled. It leaves FunctionCount
// alone, unlike SetFunctionPeriod, so a caller using this route has to set that count itself, as
// zone_plant does.
void EspControls::SetFunctionDayType(int f, int d, int periods, int firstDay, int lastDay) {
    if (!function_ok(f, d, 0, "function") || d == 0) return;
    if (!EspInTable(periods, 0, kPeriods, kWhat, "period count")) return;
    BuildingDescription = "building cntl fn model";
    Function& fn = Functions[static_cast<std::size_t>(f - 1)];
    fn.dayTypeCount = d;
    DayType& dt = fn.dayTypes[static_cast<std::size_t>(d - 1)];
    dt.periodCount = periods;
    dt.firstDay = firstDay;
    dt.lastDay = lastDay;
}

// Stores the data of one period; the day type's first and last day are left as they are. A call
// after SetFunctionDayType replaces the declared period count with p, so the last period has to
// come last.
void EspControls::SetFunctionPeriodData(int f, int d, int p, int itemCount, int ctlType, int law, float start,
                                        const std::array<float, 7>& items) {
    if (!function_ok(f, d, p, "function") || d == 0 || p == 0) return;
    // Slot 26 holds the count, so a building period has room for 26 items in slots 0 to 25.
    if (!EspInTable(itemCount, 0, 26, kWhat, "item count")) return;
    DayType& dt = Functions[static_cast<std::size_t>(f - 1)].dayTypes[static_cast<std::size_t>(d - 1)];
    dt.periodCount = p;
    Period& per = dt.periods[static_cast<std::size_t>(p - 1)];
    per.ctlType = ctlType;
    per.law = law;
    per.start = start;
    // Only the first seven slots are rewritten; slots 7 to 25 keep what they held.
    for (std::size_t i = 0; i < 7; ++i) per.slots[i] = items[i];
    // Building periods keep their item count behind the items, in slot 26, whereas plant loops
    // keep it in slot 0. write_day_types and Write each read their own layout, so a change here
    // needs the matching change there.
    per.slots[26] = static_cast<float>(itemCount);
}

void EspControls::SetLoopName(int l, const std::string& name) {
    if (EspInTable(l, 1, kNames, kWhat, "loop name")) LoopNames[static_cast<std::size_t>(l - 1)] = name;
}

void EspControls::SetLoopSensor(int l, int s1, int s2, int s3, int s4, int s5) {
    if (loop_ok(l, 0, 0, "loop")) Loops[static_cast<std::size_t>(l - 1)].sensor = {s1, s2, s3, s4, s5};
}

void EspControls::SetLoopActuator(int l, int a1, int a2, int a3, int a4) {
    if (!loop_ok(l, 0, 0, "loop")) return;
    // The four elements are set one by one, so a fifth element, if set, keeps its value; Write
    // prints the first four.
    auto& a = Loops[static_cast<std::size_t>(l - 1)].actuator;
    a[0] = a1;
    a[1] = a2;
    a[2] = a3;
    a[3] = a4;
}

// The loop counterpart of SetFunctionPeriod, with two differences: it does not touch LoopCount,
// which add_loop advances, and it stores no items, which SetLoopPeriodData adds afterwards. The
// day type and period counts again become the numbers just passed.
void EspControls::SetLoopPeriod(const std::string& description, int l, int d, int p, int ctlType, int law,
                                float start, int firstDay, int lastDay) {
    if (!loop_ok(l, d, p, "loop") || d == 0 || p == 0) return;
    PlantDescription = description;
    Function& lp = Loops[static_cast<std::size_t>(l - 1)];
    lp.dayTypeCount = d;
    DayType& dt = lp.dayTypes[static_cast<std::size_t>(d - 1)];
    dt.firstDay = firstDay;
    dt.lastDay = lastDay;
    dt.periodCount = p;
    Period& per = dt.periods[static_cast<std::size_t>(p - 1)];
    per.ctlType = ctlType;
    per.law = law;
    per.start = start;
}

// Sets the day type's range and period count without touching its periods, so it can run after
// they have been filled.
void EspControls::SetLoopDayType(int l, int d, int periods, int firstDay, int lastDay) {
    if (!loop_ok(l, d, 0, "loop") || d == 0) return;
    if (!EspInTable(periods, 0, kPeriods, kWhat, "period count")) return;
    Function& lp = Loops[static_cast<std::size_t>(l - 1)];
    lp.dayTypeCount = d;
    DayType& dt = lp.dayTypes[static_cast<std::size_t>(d - 1)];
    dt.periodCount = periods;
    dt.firstDay = firstDay;
    dt.lastDay = lastDay;
}

void EspControls::SetLoopPeriodData(int l, int d, int p, int itemCount, const std::array<float, 18>& items) {
    if (!loop_ok(l, d, p, "loop") || d == 0 || p == 0) return;
    // The count sits in slot 0 and the items follow from slot 1, so a count of 29 makes Write read
    // up to slot 29.
    if (!EspInTable(itemCount, 0, 29, kWhat, "item count")) return;
    Period& per = Loops[static_cast<std::size_t>(l - 1)]
                      .dayTypes[static_cast<std::size_t>(d - 1)]
                      .periods[static_cast<std::size_t>(p - 1)];
    per.slots[0] = static_cast<float>(itemCount);
    // Item i lands in slot i + 1 because slot 0 is taken by the count. All 18 values are stored
    // whatever the count says; the count decides how many are printed.
    for (std::size_t i = 0; i < 18; ++i) per.slots[i + 1] = items[i];
}

void EspControls::SetPlantComponentName(int k, const std::string& name) {
    if (EspInTable(k, 1, kComponentNames, kWhat, "plant component")) ComponentNames[static_cast<std::size_t>(k - 1)] = name;
}

// --- date texts --------------------------------------------------------------

int EspControls::DayToMonthDay(int day, int* dayOfMonth) {
    int m = 1;
    for (int i = 1; i < 12; ++i)
        if (kMonthEnds[i] < day) m = i + 1;
    // The caller may pass null when the month is all it needs. A day of 0 or less stays in January
    // and comes out unchanged.
    if (dayOfMonth) *dayOfMonth = day - kMonthEnds[m - 1];
    return m;
}

// Adds the year's last two digits, a constant, the day q and the month's offset, then takes the
// remainder by 7 as an index into kWeekdayNames. With no assessment year set it returns 0, which
// prints as "Sun".
int EspControls::WeekdayOf(int month, int q) const {
    if (AssessmentYear == 0) return 0;
    const int m = month < 1 ? 1 : (month > 12 ? 12 : month);
    const int w = (AssessmentYear % 100 + 4 + q + kWeekdayKey[m - 1]) % 7;
    // The remainder keeps the sign of its left side in C++, so a negative sum would give a
    // negative index; adding 7 turns -3 into 4.
    return w < 0 ? w + 7 : w;
}

std::string EspControls::FormatDay(int day) const {
    int q = 0;
    // q is filled by this call and has to be known before the weekday is worked out, hence the two
    // statements. With no assessment year, day 60 becomes "Sun  1 Mar".
    const int m = DayToMonthDay(day, &q);
    return format("%s %2d %s", kWeekdayNames[WeekdayOf(m, q)], q, kMonthNames[m - 1]);
}

// --- comment texts -----------------------------------------------------------

std::string EspControls::component_name(int k) const {
    if (k < 1 || k > kComponentNames) return "";
    return ComponentNames[static_cast<std::size_t>(k - 1)];
}

// Describes a building sensor from its second and third values: no surface means the zone air, a
// surface alone means its face, and a surface with a third value above 0 means a point within it.
// The function number is used as zone number for the names, and is not range-checked here.
std::string EspControls::building_sensor_text(int fn, const SurfaceNameTable& s) const {
    const auto& v = Functions[static_cast<std::size_t>(fn - 1)].sensor;
    if (v[1] == 0) return format("senses dry bulb temperature in %s", zone_name(fn).c_str());
    if (v[1] > 0 && v[2] == 0)
        return format("'senses temp at surface %s  in %s", surface_name(s, fn, v[1]).c_str(), zone_name(fn).c_str());
    if (v[1] > 0 && v[2] > 0)
        return format("'senses temp within surface %s in zone.%s", surface_name(s, fn, v[1]).c_str(),
                      zone_name(fn).c_str());
    return "";
}

std::string EspControls::building_actuator_text(int fn, const SurfaceNameTable& s) const {
    const Function& f = Functions[static_cast<std::size_t>(fn - 1)];
    const auto& a = f.actuator;
    if (f.sensor[1] == -99) return format("construction substitution to surfaces: (%2d %2d %2d)", a[0], a[1], a[2]);
    if (a[0] > 0) {
        if (a[1] == 0) return format("the air point in zone. %s", zone_name(fn).c_str());
        if (a[1] > 0 && a[2] == 0)
            return format("the inside face of surface %s in zone. %s", surface_name(s, fn, a[1]).c_str(),
                          zone_name(fn).c_str());
        if (a[1] > 0 && a[2] > 0)
            return format("within surface %s in zone. %s", surface_name(s, fn, a[1]).c_str(), zone_name(fn).c_str());
        return "";
    }
    if (a[1] == 0) return "air point of the current zone";
    if (a[1] == -1) return format("plant component %2d in zone. %2d", a[1], a[0]);
    if (a[1] == -2) return format("special mixed convective radiant flux in zone. %2d", a[1]);
    return "";
}

std::string EspControls::plant_sensor_text(int l) const {
    const auto& s = Loops[static_cast<std::size_t>(l - 1)].sensor;
    if (s[0] > 0 && s[1] == 0) return format("senses dry bulb temperature in zone. %s", zone_name(1).c_str());
    // A fourth value of 0 or less means one sensed component; above 0, the sensor compares two
    // components and the fourth and fifth values are the second component and its node. {-1, 3, 1,
    // 0, 0} is component 3 at node 1, {-1, 1, 1, 4, 1} the difference between components 1 and 4.
    if (s[0] == -1 && s[3] <= 0)
        return format("senses var in compt. %2d:%s @ node no. %2d", s[1], component_name(s[1]).c_str(), s[2]);
    if (s[0] == -1)
        return format("sen var diff bet compt. %2d:%s @ node %2d and compt %2d:%s @ node %2d", s[1],
                      component_name(s[1]).c_str(), s[2], s[3], component_name(s[3]).c_str(), s[4]);
    if (s[0] == -2) return format("senses a mix of db T and MRT in zone. %2d", s[1]);
    // The second value picks the text, so both bounds are tested first; any other value falls
    // through to "undefined condition".
    if (s[0] == -3 && s[1] >= 0 && s[1] <= 6) {
        static const char* ambient[] = {"senses ambient dry bulb temperature.", "senses the sol-air temperature.",
                                        "senses wind speed.",  "senses wind direction.", "senses dif hor rad.",
                                        "senses dir nor rad.", "senses ext rel hum."};
        return ambient[s[1]];
    }
    if (s[0] == -4) return "senses  mass flow node or connection.";
    if (s[0] == -5) return "reads measurements from a boundry data file.";
    if (s[0] == -6) return "function generator.";
    return "undefined condition";
}

std::string EspControls::plant_actuator_text(int l) const {
    const auto& a = Loops[static_cast<std::size_t>(l - 1)].actuator;
    if (a[0] == -1) return format("plant component %3d:%s @ node no. %2d", a[1], component_name(a[1]).c_str(), a[2]);
    return "undefined actuation";
}

// --- the file ----------------------------------------------------------------

void EspControls::write_day_types(std::FILE* f, int fn) {
    Function& F = Functions[static_cast<std::size_t>(fn - 1)];
    // A function with no day type count is written with three. The default is stored in the
    // function, so it outlasts this call; this is why the method cannot be const.
    if (F.dayTypeCount == 0) F.dayTypeCount = 3;
    // The count is a plain number that may exceed the array, so it is cut to kDayTypes before it
    // is printed and used. That way the printed count matches the blocks that follow.
    const int n = F.dayTypeCount < kDayTypes ? F.dayTypeCount : kDayTypes;
    std::fprintf(f, "%5d # No. day types\n", n);
    const std::string name = fn <= kNames ? FunctionNames[static_cast<std::size_t>(fn - 1)] : std::string();
    for (int d = 1; d <= n; ++d) {
        const DayType& dt = F.dayTypes[static_cast<std::size_t>(d - 1)];
        std::fprintf(f, "# [%s] ++++++ Day Type: %d +++++\n", name.c_str(), d);
        std::fprintf(f, "    %d  %d  # valid %s - %s\n", dt.firstDay, dt.lastDay, FormatDay(dt.firstDay).c_str(),
                     FormatDay(dt.lastDay).c_str());
        const int p = dt.periodCount < kPeriods ? dt.periodCount : kPeriods;
        std::fprintf(f, "%6d  # No. of periods in day\n", p);
        for (int k = 1; k <= p; ++k) {
            const Period& per = dt.periods[static_cast<std::size_t>(k - 1)];
            const char* law =
                F.sensor[0] == -99 ? "control law not used " : building_law(per.law);
            std::fprintf(f, "#    >>>>Day Type: %d - Period: %d<<<<\n", d, k);
            std::fprintf(f, "%5d %5d  %.3f  # ctl type, law (%s), start @\n", per.ctlType, per.law,
                         static_cast<double>(per.start), law);
            // The count is held as a float among the slots and is converted back here.
            int items = static_cast<int>(per.slots[26]);
            // Past 26 the loop would print slot 26, the count itself, as if it were an item.
            if (items > 26) items = 26;
            std::fprintf(f, "%d  # No. of data items\n", items);
            if (items > 0) {
                const char* comment = "  #  MaxHtgCap/MinHtgCap/MaxClCap/MinClCap/HtgStPt/ClStPt/\n";
                // Up to 19 items go on the first line and the rest on a second one: 7 items give
                // one line, 26 items give 19 and 7. The comment text carries the line end, so each
                // printed line needs it.
                std::fprintf(f, "%s%s", items_text(per.slots.data(), 1, items < 19 ? items : 19, "%.3f ").c_str(),
                             comment);
                if (items >= 20)
                    std::fprintf(f, "%s%s", items_text(per.slots.data(), 20, items, "%.3f ").c_str(), comment);
            }
        }
    }
}

// Writes the file in a fixed sequence: descriptions, building functions, zone links, then the
// plant part. Each count goes out before the blocks it counts, so both have to be limited in the
// same way. The setters must have run before, and SetPaths too. False means the file could not be
// opened.
bool EspControls::Write(int zoneCount, const SurfaceNameTable& surfaces) {
    // Recorded before the file is opened, so a failed attempt is in the list as well.
    writer_calls().push_back("ctl");
    std::FILE* f = EspOpenForWrite(Path);
    if (!f) {
        EspReportUnwritten(kWhat, Path);
        return false;
    }
    std::fprintf(f, "%s  # overall descr \n", OverallDescription.c_str());
    std::fprintf(f, "* Building\n");
    std::fprintf(f, "%s  # bld descr\n", BuildingDescription.c_str());
    int functions = FunctionCount;
    if (functions > kFunctions) {
        // The result is not needed, as the comparison above has already decided; the call passes
        // the excess count to the common range check before it is cut to the table size.
        EspInTable(functions, 0, kFunctions, kWhat, "function count");
        functions = kFunctions;
    }
    if (functions < 0) functions = 0;
    std::fprintf(f, "%4d  # No. of functions\n", functions);
    for (int fn = 1; fn <= functions; ++fn) {
        const Function& F = Functions[static_cast<std::size_t>(fn - 1)];
        std::fprintf(f, "* Control Function    #  %d\n", fn);
        std::fprintf(f, "# %s\n", building_sensor_text(fn, surfaces).c_str());
        for (int v : F.sensor) std::fprintf(f, "%5d", v);
        std::fprintf(f, "  # sensor data\n");
        std::fprintf(f, "# actuates %s\n", building_actuator_text(fn, surfaces).c_str());
        for (int i = 0; i < 4; ++i) std::fprintf(f, "%5d", F.actuator[static_cast<std::size_t>(i)]);
        std::fprintf(f, "  # actuator data\n");
        write_day_types(f, fn);
        std::fprintf(f, "# END  Control Function   # %d\n", fn);
    }
    std::fprintf(f, "# Function:Zone links\n");
    // One link per zone, on a single line in zone order; the value is the number of the function
    // that serves the zone, as stored by LinkZone.
    int zones = zoneCount;
    if (zones > kMaxZones) {
        EspInTable(zones, 0, kMaxZones, kWhat, "zone count");
        zones = kMaxZones;
    }
    for (int z = 1; z <= zones; ++z) std::fprintf(f, "%d ", Links[static_cast<std::size_t>(z - 1)]);
    std::fprintf(f, "\n");

    int loops = LoopCount;
    if (loops > kFunctions) {
        EspInTable(loops, 0, kFunctions, kWhat, "loop count");
        loops = kFunctions;
    }
    // Without loops the whole plant part is left out, heading included, instead of being written
    // with a count of 0.
    if (loops > 0) {
        std::fprintf(f, "* Plant\n");
        std::fprintf(f, "%s  # plant descr\n", PlantDescription.c_str());
        std::fprintf(f, "%4d  # No. of loops\n", loops);
        for (int l = 1; l <= loops; ++l) {
            const Function& L = Loops[static_cast<std::size_t>(l - 1)];
            std::fprintf(f, "* Control loops    #  %d\n", l);
            std::fprintf(f, "# %s\n", plant_sensor_text(l).c_str());
            for (int v : L.sensor) std::fprintf(f, "%5d", v);
            std::fprintf(f, "  # sensor data\n");
            std::fprintf(f, "# actuates %s\n", plant_actuator_text(l).c_str());
            for (int i = 0; i < 4; ++i) std::fprintf(f, "%5d", L.actuator[static_cast<std::size_t>(i)]);
            std::fprintf(f, "  # actuator data\n");
            // The same default of three day types as for building functions, but kept in a local
            // variable, so the loop's stored count does not change.
            int n = L.dayTypeCount == 0 ? 3 : L.dayTypeCount;
            if (n > kDayTypes) n = kDayTypes;
            std::fprintf(f, "%5d # No. day types\n", n);
            for (int d = 1; d <= n; ++d) {
                const DayType& dt = L.dayTypes[static_cast<std::size_t>(d - 1)];
                std::fprintf(f, "%5d ", dt.firstDay);
                std::fprintf(f, "%5d ", dt.lastDay);
                std::fprintf(f, "  # valid %s - %s\n", FormatDay(dt.firstDay).c_str(), FormatDay(dt.lastDay).c_str());
                const int p = dt.periodCount < kPeriods ? dt.periodCount : kPeriods;
                std::fprintf(f, "%6d  # No. of periods in day\n", p);
                for (int k = 1; k <= p; ++k) {
                    const Period& per = dt.periods[static_cast<std::size_t>(k - 1)];
                    std::fprintf(f, "%5d %5d %.3f  # ctl type, law (%s), start @  # No. of data items\n", per.ctlType,
                                 per.law, static_cast<double>(per.start), plant_law(per.law));
                    // Loop periods carry their count in slot 0, which is why the item pointer
                    // below starts one slot further on.
                    int items = static_cast<int>(per.slots[0]);
                    if (items > 29) items = 29;
                    std::fprintf(f, "%d  # No. of data items\n", items);
                    const float* v = per.slots.data() + 1;
                    // Fewer than 20 items fit on one line with six decimals: the 18 cogeneration
                    // items do. From 20 on, the first 19 and the rest go on separate lines with
                    // five decimals and a blank line between.
                    if (items > 0 && items < 20) {
                        std::fprintf(f, "  %s\n", items_text(v, 1, items, "%.6f ").c_str());
                    } else if (items >= 20) {
                        std::fprintf(f, "  %s\n", items_text(v, 1, 19, "%.5f ").c_str());
                        std::fprintf(f, "\n");
                        std::fprintf(f, "  %s\n", items_text(v, 20, items, "%.5f ").c_str());
                    }
                }
            }
        }
    }
    EspCloseWritten(f);
    return true;
}

// --- building control functions ------------------------------------------------

int EspControls::FirstDayOfMonth(int month) {
    if (month < 1 || month > 12) return 0;
    return 1 + kMonthEnds[month - 1];
}

// The days before the month plus its own length: February gives 31 + 28 = 59. A month outside 1 to
// 12 gives 0.
int EspControls::LastDayOfMonth(int month) {
    if (month < 1 || month > 12) return 0;
    return kMonthEnds[month - 1] + kMonthLengths[month - 1];
}

// Splits the year around the cooling season. Cooling from May to September gives days 121 to 273,
// a first heating part that ends on day 120 and a second that starts on day 274. The zone and
// plant set-ups below read these four fields, so this has to run before them.
void EspControls::SetSeasonDays(bool cooling) {
    if (cooling) {
        CoolingFirstDay = FirstDayOfMonth(CoolingStartMonth);
        CoolingLastDay = LastDayOfMonth(CoolingEndMonth);
        HeatingAEnd = CoolingFirstDay - 1;
        HeatingBStart = CoolingLastDay + 1;
    } else {
        // With no cooling season to split the year, heating runs from day 1 to HeatingAEnd: an end
        // month of 4 gives day 120. The two cooling days are left as they were.
        HeatingBStart = 1;
        // No heating-season end month: heating all year.
        HeatingAEnd = HeatingEndMonth >= 1 && HeatingEndMonth <= 12 ? LastDayOfMonth(HeatingEndMonth) : 365;
    }
    // Every period the file holds starts on day 1 at the earliest and ends
    // by day 365 (a season month outside 1-12 gives no day 0).
    auto day = [](int d) { return d < 1 ? 1 : d > 365 ? 365 : d; };
    // A cooling season that starts in January would put the end of the first heating part at day
    // 0, and one that ends in December the second part's start at 366; they become 1 and 365.
    HeatingAEnd = day(HeatingAEnd);
    if (cooling) {
        HeatingBStart = day(HeatingBStart);
        CoolingFirstDay = day(CoolingFirstDay);
        CoolingLastDay = day(CoolingLastDay);
    }
}

// A heated or cooled period is control type 0 with law 1, "basic control", and seven items. The
// arguments are put into the different order that SetFunctionPeriod expects, so take care when
// adding one.
void EspControls::heat(int f, int d, int p, float start, float heatValue, float coolItem, float heatSet,
                       float coolSet, int first, int last) {
    SetFunctionPeriod("building cntl fn model", heatValue, coolItem, heatSet, coolSet, f, d, p, 0, 1, 7, start, first,
                      last);
}

// Law 2, "free floating", with an item count of 0, so Write prints no data line for the period.
void EspControls::free_period(int f, int d, int p, float start, int first, int last) {
    SetFunctionPeriod("building cntl fn model", 0, 0, 0, 0, f, d, p, 0, 2, 0, start, first, last);
}

namespace {
// Start of a day's four periods: 0, 6, 16 and 23. The per-period arrays below follow this order as
// night, day, evening and night again, since the period from 23 carries on into the one from 0.
constexpr float kStarts[4] = {0.0f, 6.0f, 16.0f, 23.0f};
// A day type's four periods: free, or heat with per-period values.
struct DayPeriods {
    // When set, the other members are not read and the four periods are written as free floating.
    bool free = false;
    float heatValue = 0;
    // One value per period, in the order of kStarts: the cooling capacity item, the heating set
    // point and the cooling set point.
    std::array<float, 4> cool{}, heatSet{}, coolSet{};
};
std::array<float, 4> all(float v) { return {v, v, v, v}; }
}  // namespace

// Picks the day types of a foundation zone's function from the heating, schedule, cooling and
// summer heating choices, then links the zone to it. The season days must be set beforehand. The
// function's sensor and actuator are not touched here.
void EspControls::SetFoundationZoneControl(int zone, int f, float H, float C, int foundationType, bool cooling,
                                           bool summerHeating) {
    // A foundation set point of 0 or less counts as not given, and the house's heating set point
    // takes its place.
    const float own = FoundationHeatingSetPoint > 0 ? FoundationHeatingSetPoint : HeatingSetPoint;
    const auto single_heat = all(own);
    const std::array<float, 4> per_heat = all(own);
    const std::array<float, 4> cool_day2 = {CoolingSetPoint, DayCoolingSetPoint, CoolingSetPoint, CoolingSetPoint};
    const DayPeriods freeDay{true, 0, {}, {}, {}};
    auto write = [&](int d, int first, int last, const DayPeriods& s) {
        // Periods go in from 1 to 4, so the day type's period count, which follows the last one
        // written, ends at 4.
        for (int p = 1; p <= 4; ++p) {
            const std::size_t k = static_cast<std::size_t>(p - 1);
            if (s.free)
                free_period(f, d, p, kStarts[k], first, last);
            else
                heat(f, d, p, kStarts[k], s.heatValue, s.cool[k], s.heatSet[k], s.coolSet[k], first, last);
        }
    };
    // The three seasons go in as day types 1, 2 and 3 in that order, which leaves the function's
    // day type count at 3.
    auto three = [&](const DayPeriods& a, const DayPeriods& c, const DayPeriods& b) {
        write(1, 1, HeatingAEnd, a);
        write(2, CoolingFirstDay, CoolingLastDay, c);
        write(3, HeatingBStart, 365, b);
    };
    if (!HeatingOn) {
        if (cooling)
            three(freeDay, freeDay, freeDay);
        else
            write(1, 1, 365, freeDay);
    } else if (!ScheduleFlag) {
        // Heating with capacity H in all four periods. Cooling gets a capacity of 0 and a set
        // point of 100, far above room temperature, so this day type does not cool.
        const DayPeriods a{false, H, all(0), single_heat, all(100.0f)};
        if (!cooling) {
            write(1, 1, HeatingAEnd, a);
        } else {
            // The cooling season cools above the cooling set point and, as
            // in the main zone, still heats below the foundation's own: the
            // house keeps its foundation at its set point all year.
            const DayPeriods c{false, H, all(C), single_heat, all(CoolingSetPoint)};
            three(a, c, a);
        }
    } else if (foundationType == 4) {
        const DayPeriods a{false, H, all(0), per_heat, all(100.0f)};
        DayPeriods c = a;
        c.coolSet = all(0.0f);
        // Foundation type 4 floats freely in the cooling season unless summer heating is asked
        // for.
        three(a, summerHeating ? c : freeDay, a);
    } else {
        const DayPeriods a{false, H, all(0), per_heat, all(0.0f)};
        const DayPeriods c{false, 0, all(C), all(0.0f), cool_day2};
        // For the other foundation types the middle season cools with C and has no heating
        // capacity; summer heating puts the heating day type there instead.
        three(a, summerHeating ? a : c, a);
    }
    LinkZone(zone, f);
}

void EspControls::SetMainZoneControl(int zone, int f, float H, float C, bool cooling, bool, float mode) {
    const auto single_heat = all(HeatingSetPoint);
    const std::array<float, 4> per_heat = {NightHeatingSetPoint, DayHeatingSetPoint, EveningHeatingSetPoint,
                                           NightHeatingSetPoint};
    const std::array<float, 4> per_heat_plain2 = {NightHeatingSetPoint, HeatingSetPoint, EveningHeatingSetPoint,
                                                  NightHeatingSetPoint};
    const std::array<float, 4> per_cool = {NightCoolingSetPoint, DayCoolingSetPoint, EveningCoolingSetPoint,
                                           NightCoolingSetPoint};
    // Cooling capacity items by period: 10 for the periods from 0 and 6, none for those from 16
    // and 23.
    const std::array<float, 4> ten_first_two = {10.0f, 10.0f, 0.0f, 0.0f};
    const DayPeriods freeDay{true, 0, {}, {}, {}};
    auto write = [&](int d, int first, int last, const DayPeriods& s) {
        for (int p = 1; p <= 4; ++p) {
            const std::size_t k = static_cast<std::size_t>(p - 1);
            if (s.free)
                free_period(f, d, p, kStarts[k], first, last);
            else
                heat(f, d, p, kStarts[k], s.heatValue, s.cool[k], s.heatSet[k], s.coolSet[k], first, last);
        }
    };
    auto three = [&](const DayPeriods& a, const DayPeriods& c, const DayPeriods& b) {
        write(1, 1, HeatingAEnd, a);
        write(2, CoolingFirstDay, CoolingLastDay, c);
        write(3, HeatingBStart, 365, b);
    };
    if (mode > 0) {
        if (cooling && !ScheduleFlag) {
            const DayPeriods a{false, H, all(0), single_heat, all(100.0f)};
            // The cooling season has a heating capacity of 0 and a cooling capacity of C, so with
            // a mode above 0 heating and cooling are kept to separate day types.
            three(a, {false, 0, all(C), all(10.0f), all(CoolingSetPoint)}, a);
        } else if (cooling) {
            three({false, H, all(0), per_heat_plain2, all(100.0f)}, {false, 0, all(C), all(10.0f), per_cool},
                  {false, H, ten_first_two, per_heat, all(100.0f)});
        } else if (!ScheduleFlag) {
            // One day type covers the year, and the season days are not consulted. Writing day
            // type 1 also brings the function's day type count back to 1 if an earlier set-up had
            // left three.
            write(1, 1, 365, {false, H, all(0), single_heat, all(100.0f)});
        } else {
            write(1, 1, 365, {false, H, all(0), per_heat, all(100.0f)});
            write(2, CoolingFirstDay, CoolingLastDay, {false, 0, all(C), all(10.0f), all(CoolingSetPoint)});
            write(3, HeatingBStart, 365, {false, H, ten_first_two, per_heat, all(100.0f)});
        }
    } else {
        if (cooling && !ScheduleFlag) {
            // Heating and cooling capacity together in one day type: the zone is heated below the
            // heating set point and cooled above the cooling one.
            const DayPeriods both{false, H, all(C), single_heat, all(CoolingSetPoint)};
            write(1, CoolingFirstDay, CoolingLastDay, both);
            write(2, 1, HeatingAEnd, {false, H, all(0), single_heat, all(100.0f)});
            write(3, HeatingBStart, 365, both);
        } else if (cooling) {
            const DayPeriods a{false, H, all(C), per_heat_plain2, per_cool};
            three(a, {false, H, all(0), per_heat_plain2, all(100.0f)}, a);
        } else if (ScheduleFlag) {
            three(freeDay, {false, H, all(0), per_heat, all(100.0f)}, freeDay);
        } else {
            // The house's heating keeps the main zone at its set point
            // through the heating season (all year with no season end).
            write(1, HeatingBStart, HeatingAEnd, {false, H, all(0), single_heat, all(100.0f)});
        }
    }
    LinkZone(zone, f);
}

// One day type for days 1 to 365, all four periods free. The season days are not needed here.
void EspControls::SetFreeFloatingControl(int zone, int f) {
    for (int p = 1; p <= 4; ++p) free_period(f, 1, p, kStarts[p - 1], 1, 365);
    LinkZone(zone, f);
}

// --- plant control functions ----------------------------------------------------

namespace {
// Gives the leading items of a loop period; the remaining places of the 18 are zero-filled by the
// array initialisation.
std::array<float, 18> seven(float a, float b, float c, float d, float e = 0, float f = 0, float g = 0) {
    return {a, b, c, d, e, f, g};
}
// The full set of 18 items for the cogeneration loop. x goes in as item 9, after 365, and the
// first item can be replaced; the rest are fixed.
std::array<float, 18> cogen(float x, float first = 2700.0f) {
    return {first, 2, 2, 1, -1, -1, 1, 365, x, 62, 72, 0.8f, 0.8f, 0.00004f, 0, 2, 0.25f, 0};
}
}  // namespace

// Appends a loop: the count goes up first and then serves as the new loop's number for its name,
// sensor and actuator. loop_refused_ stays set until the next add_loop, so each group of loop_day
// calls has to follow its own add_loop directly.
void EspControls::add_loop(const char* name, std::array<int, 5> s, std::array<int, 4> a) {
    // The day types of a refused loop are dropped with it.
    loop_refused_ = !EspInTable(LoopCount + 1, 1, kFunctions, kWhat, "loop");
    if (loop_refused_) return;
    ++LoopCount;
    SetLoopName(LoopCount, name);
    SetLoopSensor(LoopCount, s[0], s[1], s[2], s[3], s[4]);
    SetLoopActuator(LoopCount, a[0], a[1], a[2], a[3]);
}

void EspControls::loop_day(int d, int ctlType, int law, int first, int last, const std::array<float, 18>& items,
                           int count, const char* description) {
    // A refused loop does not raise LoopCount, so without this test its day types would overwrite
    // those of the last accepted loop.
    if (loop_refused_) return;
    // Each day type gets a single period starting at 0, filled in two steps: the range, type and
    // law here, the items in the next call.
    SetLoopPeriod(description, LoopCount, d, 1, ctlType, law, 0.0f, first, last);
    SetLoopPeriodData(LoopCount, d, 1, count, items);
}

// Builds the loops for all nine public variants: tank and cogeneration, then fan and pump unless
// cogenOnly is set. yearTank swaps the seasonal day types of the first two loops for one that
// covers the year. Sensors and actuators name plant components by number, so they must match the
// plant's component order. The season days must already be set whenever seasonal day types are
// written.
void EspControls::heating_families(int family, float x, float high, float low, bool yearTank, bool cogenOnly) {
    const int aEnd = HeatingAEnd, cFirst = CoolingFirstDay, cLast = CoolingLastDay, bStart = HeatingBStart;
    add_loop("hot water tank", {-1, 2, 1, 0, 0}, {-1, 2, 2, 0});
    if (yearTank) {
        loop_day(1, 12, 8, 1, 365, seven(1, 55, 60, 1), 7);
    } else {
        loop_day(1, 12, 8, 1, aEnd, seven(1, 55, 60, 1), 7);
        // In the cooling season the fourth item drops from 1 to 0 while the limits of 55 and 60
        // stay.
        loop_day(2, 12, 8, cFirst, cLast, seven(1, 55, 60, 0), 7);
        loop_day(3, 12, 8, bStart, 365, seven(1, 55, 60, 1), 7);
    }
    add_loop("cogeneration", {-1, 1, 1, 0, 0}, {-1, 1, 1, 0});
    if (!yearTank && family == 2) {
        loop_day(1, 12, 10, 1, aEnd, cogen(x), 18);
        // The second family takes x, 4 from zone_plant, in both heating parts and a fixed 2 in the
        // cooling season.
        loop_day(2, 12, 10, cFirst, cLast, cogen(2), 18);
        loop_day(3, 12, 10, bStart, 365, cogen(x), 18);
    } else if (!yearTank && family == 3) {
        loop_day(1, 12, 10, 1, aEnd, cogen(3), 18);
        // The third family ignores x here: item 9 is 3 in the heating parts and 1 in the cooling
        // season, where the first item is 0 as well.
        loop_day(2, 12, 10, cFirst, cLast, cogen(1, 0.0f), 18);
        loop_day(3, 12, 10, bStart, 365, cogen(3), 18);
    } else {
        // All year: item 9 is the layout value, 3 for the third year-tank
        // family.
        const float X = (yearTank && !cogenOnly && family == 3) ? 3.0f : x;
        loop_day(1, 12, 10, 1, 365, cogen(X), 18);
    }
    if (cogenOnly) return;
    // Fan and pump sense the dry bulb temperature of the zone and switch by law 8, on-off, between
    // low and high. Their fourth item, 0.6 for the fan and 0.003 for the pump, becomes 0 in the
    // cooling season.
    add_loop("fan", {1, 0, 0, 0, 0}, {-1, 5, 1, 0});
    loop_day(1, 1, 8, 1, aEnd, seven(1, low, high, 0.6f), 7);
    loop_day(2, 1, 8, cFirst, cLast, seven(1, low, high, 0), 7);
    loop_day(3, 1, 8, bStart, 365, seven(1, low, high, 0.6f), 7);
    add_loop("pump", {1, 0, 0, 0, 0}, {-1, 4, 1, 0});
    loop_day(1, 1, 8, 1, aEnd, seven(1, low, high, 0.003f), 7);
    loop_day(2, 1, 8, cFirst, cLast, seven(1, low, high, 0), 7);
    loop_day(3, 1, 8, bStart, 365, seven(1, low, high, 0.003f), 7);
}

void EspControls::AddHeatingLoops1(float x, float high, float low) { heating_families(1, x, high, low, false, false); }
void EspControls::AddHeatingLoops2(float x, float high, float low) { heating_families(2, x, high, low, false, false); }
void EspControls::AddHeatingLoops3(float x, float high, float low) { heating_families(3, x, high, low, false, false); }
void EspControls::AddYearTankLoops1(float x, float high, float low) { heating_families(1, x, high, low, true, false); }
void EspControls::AddYearTankLoops2(float x, float high, float low) { heating_families(2, x, high, low, true, false); }
void EspControls::AddYearTankLoops3(float x, float high, float low) { heating_families(3, x, high, low, true, false); }
void EspControls::AddCogenerationLoops1(float x, float high, float low) { heating_families(1, x, high, low, true, true); }
void EspControls::AddCogenerationLoops2(float x, float high, float low) { heating_families(2, x, high, low, true, true); }
void EspControls::AddCogenerationLoops3(float x, float high, float low) { heating_families(3, x, high, low, true, true); }

namespace {
// Sets up a plant-heated house from scratch: function 1 is free floating, function 2 ties a zone
// to the plant, and the loops follow from the layout. Clearing LoopCount makes the new loops start
// again at 1 instead of piling up on those of an earlier call.
void zone_plant(EspControls& c, const std::array<int, 6>& zones, int count, bool yearTank) {
    c.FunctionCount = 0;
    c.LoopCount = 0;
    c.SetFunctionName(1, "free floating");
    c.SetFunctionSensor(1, 0, 0, 0, 0, 0);
    c.SetFunctionActuator(1, 0, 0, 0, 0);
    c.SetFunctionDayType(1, 1, 1, 1, 365);
    c.SetFunctionPeriodData(1, 1, 1, 0, 0, 2, 0.0f, {0, 0, 0, 0, 0, 0, 0});
    int n = count;
    // The zone array has six places, so a larger count is cut before the loop indexes it.
    if (n > 6) {
        EspInTable(n, 0, 6, kWhat, "served zone count");
        n = 6;
    }
    for (int i = 0; i < n; ++i) c.LinkZone(zones[static_cast<std::size_t>(i)], 1);
    c.SetFunctionName(2, "zone - plant link");
    c.SetFunctionSensor(2, 1, 0, 0, 0, 0);
    c.SetFunctionActuator(2, 1, 0, 0, 0);
    c.SetFunctionDayType(2, 1, 1, 1, 365);
    c.SetFunctionPeriodData(2, 1, 1, 7, 0, 6, 0.0f, {6, 2, 1, 99000, 99000, 5, 1});
    // The day type and period setters used here do not raise FunctionCount, so without this line
    // Write would print no functions.
    c.FunctionCount = 2;
    // The loop above has linked the served zones to function 1; the first zone is now moved to
    // function 2. Put before the loop, this link would be overwritten.
    c.LinkZone(zones[0], 2);
    // A band of half a degree either side of the set point: 20 gives 19.5 and 20.5 as the
    // switching limits of fan and pump.
    const float high = c.HeatingSetPoint + 0.5f, low = c.HeatingSetPoint - 0.5f;
    switch (c.PlantLayout) {
    case 1: yearTank ? c.AddYearTankLoops1(2.0f, high, low) : c.AddHeatingLoops1(2.0f, high, low); break;
    case 2: yearTank ? c.AddYearTankLoops2(4.0f, high, low) : c.AddHeatingLoops2(4.0f, high, low); break;
    case 3: yearTank ? c.AddYearTankLoops3(1.0f, high, low) : c.AddHeatingLoops3(1.0f, high, low); break;
    // Another layout number adds no loops, so LoopCount stays 0 and Write leaves out the plant
    // part.
    default: break;
    }
}
}  // namespace

void EspControls::SetZonePlantHeating(const std::array<int, 6>& zones, int count) { zone_plant(*this, zones, count, false); }
void EspControls::SetZonePlantHeatingYearTank(const std::array<int, 6>& zones, int count) {
    zone_plant(*this, zones, count, true);
}

// Replaces the plant loops with the tank and cogeneration pair and leaves the building functions
// and zone links as they are. As cogenOnly is set for these variants, high and low are passed on
// but not used.
void EspControls::SetCogenerationPlant() {
    LoopCount = 0;
    const float high = HeatingSetPoint + 0.5f, low = HeatingSetPoint - 0.5f;
    switch (PlantLayout) {
    case 1: AddCogenerationLoops1(2.0f, high, low); break;
    case 2: AddCogenerationLoops2(4.0f, high, low); break;
    case 3: AddCogenerationLoops3(1.0f, high, low); break;
    default: break;
    }
}

// Adds the solar loops behind those already present: LoopCount is not cleared, so any heating
// set-up, which does clear it, has to run first. A K of 2 gives three loops, 3 or 4 gives two, and
// other values add nothing. PlantDescription is replaced on the way.
void EspControls::AddSolarHotWaterLoops(float V, int N, int K) {
    if (K != 2 && K != 3 && K != 4) return;
    auto solar = [&](const char* name, std::array<int, 5> s, std::array<int, 4> a, int ctl,
                     const std::array<float, 18>& items) {
        add_loop(name, s, a);
        loop_day(1, ctl, 8, 1, 365, items, 7, "SDHW plant controls");
        // Skipped for a refused loop because LoopCount would still point at the loop before it.
        if (!loop_refused_) SetLoopDayType(LoopCount, 1, 1, 1, 365);
    };
    solar("solar domestic hot water tank", {-1, 3, 1, 0, 0}, {-1, 3, N, 0}, 12, seven(1, 50, 60, 1));
    // The fourth sensor value is 4, so this loop senses the difference between components 1 and 4,
    // both at node 1. V is passed as the fifth item.
    solar("senses var diff bet compt.", {-1, 1, 1, 4, 1}, {-1, 2, 1, 0}, 24, seven(1, 1, 5.55f, 0, V));
    // The extra loop of K = 2 uses the same sensor and items but acts on component 6 instead of 2.
    if (K == 2) solar("senses var diff bet compt.", {-1, 1, 1, 4, 1}, {-1, 6, 1, 0}, 24, seven(1, 1, 5.55f, 0, V));
}

}  // namespace espr
