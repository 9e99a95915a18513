#include "rt/std_common.h"

#include "espr/esp_model_check.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "espr/esp_components.h"
#include "espr/esp_geometry_check.h"
#include "espr/esp_systems.h"
#include "rt/files.h"

namespace espr {

namespace fs = std::filesystem;

namespace {

// Keys of the configuration file that name a file of the model itself, and
// keys that name a shared file of the simulator's installation.
const std::set<std::string> kModelKeys = {"*opr", "*geo", "*con", "*tmc", "*bsm", "*cnn", "*ctl", "*hvac",
                                          "*dhw", "*mvnt", "*aim", "*gshp", "*pnt", "*ipv", "*rif", "*obs",
                                          "*utl", "*ual", "*dmds", "*spf", "*tdf", "*annipv", "*ihc"};
const std::set<std::string> kSharedKeys = {"*prm", "*mlc", "*opt", "*prs", "*evn", "*clm", "*pdb"};

// The files of the model as the check reads them, each read once.  A file
// that is there but does not read (its open or a read fails) tells nothing
// of the model: the first one, with the system's reason, is kept, and the
// check gives no verdict on what it could not read.
class ModelFiles {
public:
    // Notes that `name` was there when the check looked: a failure to read
    // it afterwards is a failed read even when the reason is that it is gone.
    void found(const std::string& name) { found_.insert(key(name)); }
    // The lines of `name`; none when it is not there or did not read.
    const std::vector<std::string>& lines(const std::string& name) {
        const std::string path = key(name);
        const auto at = lines_.find(path);
        if (at != lines_.end()) return at->second;
        std::vector<std::string>& out = lines_[path];
        std::string bytes;
        if (rt::read_regular_file(path, kLimit, bytes)) {
            out = rt::text_lines(bytes);
            read_.insert(path);
            return out;
        }
        // Not there, or not a file (a folder where the configuration names
        // a file): a finding of the check itself, unless it was there.
        const int err = errno;
        if (found_.count(path) || (err != ENOENT && err != ENOTDIR && err != EINVAL)) lost(path, err);
        return out;
    }
    // Whether `name` is there and read.
    bool read(const std::string& name) {
        lines(name);
        return read_.count(key(name)) > 0;
    }
    void lost(const std::string& name, int err) {
        if (unread.empty()) {
            unread = key(name);
            error = err != 0 ? err : EIO;
        }
    }
    std::string unread;  // the first file that did not read ("" none)
    int error = 0;       // and the system's error number

private:
    // A file by one name however the configuration reaches it ("cfg/../zones/a.geo").
    static std::string key(const std::string& name) { return fs::path(name).lexically_normal().string(); }
    static constexpr std::size_t kLimit = std::size_t(64) << 20;
    std::map<std::string, std::vector<std::string>> lines_;
    std::set<std::string> found_, read_;
};

struct Line {
    std::string key, value;
};

std::vector<Line> cfg_lines(ModelFiles& files, const std::string& path, std::string* first) {
    std::vector<Line> out;
    bool head = true;
    for (const std::string& line : files.lines(path)) {
        if (head) {
            if (first) *first = line;
            head = false;
        }
        std::istringstream s(line);
        Line l;
        s >> l.key >> l.value;
        if (!l.key.empty() && l.key[0] == '*') out.push_back(l);
    }
    return out;
}

bool named(const std::string& v) { return !v.empty() && v != "unknown" && v[0] != '#'; }

std::vector<double> numbers(const std::string& text);

// The surface count of a zone's convection file: its second line of numbers
// after the "*" header lines (the first is the count of periods); -1 when
// the file cannot be read.
int convection_surfaces(ModelFiles& files, const std::string& path) {
    if (!files.read(path)) return -1;
    int seen = 0;
    for (const std::string& line : files.lines(path)) {
        if (line.empty() || line[0] == '*' || line[0] == '#') continue;
        const std::vector<double> v = numbers(line);
        if (v.empty()) continue;
        if (++seen == 2) return static_cast<int>(v[0]);
    }
    return -1;
}

// The numbers of a text, commas and blanks as separators, up to a "#".
std::vector<double> numbers(const std::string& text) {
    std::vector<double> v;
    std::string t = text.substr(0, text.find('#'));
    for (char& c : t)
        if (c == ',') c = ' ';
    std::istringstream s(t);
    double d;
    while (s >> d) v.push_back(d);
    return v;
}

// A number of a file as a count or index: -1 when it is not a whole number
// an int can hold (a corrupt file's 1e300 or NaN).
int to_int(double d) {
    if (!(d >= -1e9 && d <= 1e9)) return -1;
    return static_cast<int>(d);
}

struct GeoFile {
    bool read = false;
    int vertices = 0, surfaces = 0;
    std::vector<std::array<float, 3>> v;
    std::vector<std::vector<int>> s;
    std::string error;
};

GeoFile read_geo(ModelFiles& files, const std::string& path) {
    GeoFile g;
    if (!files.read(path)) {
        g.error = "cannot be read";
        return g;
    }
    const std::vector<std::string>& lines = files.lines(path);
    std::size_t i = 0;
    auto next_data = [&]() -> const std::string* {
        while (i < lines.size() && (lines[i].empty() || lines[i][0] == '#')) ++i;
        return i < lines.size() ? &lines[i++] : nullptr;
    };
    if (!next_data()) {  // "GEN name descr"
        g.error = "has no zone line";
        return g;
    }
    const std::string* counts = next_data();
    const std::vector<double> c = counts ? numbers(*counts) : std::vector<double>{};
    if (c.size() < 2 || c[0] < 0 || c[1] < 0 || c[0] > 10000 || c[1] > 10000) {
        g.error = "has no vertex and surface counts";
        return g;
    }
    g.vertices = to_int(c[0]);
    g.surfaces = to_int(c[1]);
    for (int k = 0; k < g.vertices; ++k) {
        const std::string* l = next_data();
        const std::vector<double> p = l ? numbers(*l) : std::vector<double>{};
        if (p.size() < 3) {
            g.error = "ends inside its vertices";
            return g;
        }
        g.v.push_back({static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])});
    }
    for (int k = 0; k < g.surfaces; ++k) {
        std::vector<double> list;
        const std::string* l = next_data();
        if (!l) break;
        list = numbers(*l);
        if (list.empty()) break;
        const int count = to_int(list[0]);
        if (count < 0 || count > kMaxListEntries) break;
        const std::size_t want = static_cast<std::size_t>(count) + 1;
        while (list.size() < want) {
            const std::string* more = next_data();
            if (!more) break;
            const std::vector<double> m = numbers(*more);
            list.insert(list.end(), m.begin(), m.end());
        }
        if (list.size() < want) break;
        std::vector<int> surface;
        for (std::size_t j = 1; j < want; ++j) surface.push_back(to_int(list[j]));
        g.s.push_back(surface);
    }
    if (static_cast<int>(g.s.size()) != g.surfaces) {
        g.error = "ends inside its surface lists";
        return g;
    }
    g.read = true;
    return g;
}

// The summary lines of a constructions file: "layers, gaps  # n name db";
// each surface's name and layer count go to `names` and `layers`.
int con_surfaces(ModelFiles& files, const std::string& path, bool* readable, std::vector<std::string>* names = nullptr,
                 std::vector<int>* layers = nullptr) {
    *readable = files.read(path);
    int n = 0;
    bool inSummary = false;
    for (const std::string& line : files.lines(path)) {
        if (line.rfind("# layers", 0) == 0 || line.rfind("# no of |", 0) == 0) {
            inSummary = true;
            continue;
        }
        if (!inSummary) continue;
        if (line.rfind("#", 0) == 0) {
            if (n > 0) break;
            continue;
        }
        const std::size_t hash = line.find('#');
        if (hash == std::string::npos) break;
        const std::vector<double> v = numbers(line.substr(0, hash));
        if (v.size() != 2) break;
        ++n;
        std::istringstream rest(line.substr(hash + 1));
        std::string number, name;
        rest >> number >> name;
        if (names) names->push_back(name);
        if (layers) layers->push_back(to_int(v[0]));
    }
    return n;
}

// The transparent surfaces of a zone's geometry file (its surface attribute
// lines of optics "TRAN").
int transparent_surfaces(ModelFiles& files, const std::string& path) {
    int n = 0;
    for (const std::string& line : files.lines(path)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::string id, name, optics;
        if (s >> id >> name >> optics && id.size() > 1 && id.back() == ',' && optics == "TRAN") ++n;
    }
    return n;
}

// A system of the HVAC file as the simulator reads it.
struct HvacSystem {
    int type = 0, priority = 0, zones = 0;
    std::vector<int> served;
    std::vector<double> fractions;
    int function = 1;  // a heat pump's: 1 heating, 2 cooling
    int unit = 0;      // a heat pump's unit type (4 ground source)
    double capacity = 0;
    int control = 0;
    double cutOff = 0;
    int backupType = 0, backupNumber = 0;
    int heatingNumber = 0;  // a cooling heat pump's heating system
};

// Reads the HVAC file's systems line by line as the simulator does (lines
// of numbers, comments after "#"); false with `why` where it cannot.
bool read_hvac(ModelFiles& files, const std::string& path, int& declared, std::vector<HvacSystem>& out,
               std::string& why) {
    if (!files.read(path)) {
        why = "cannot be read";
        return false;
    }
    std::vector<std::vector<double>> rows;
    for (const std::string& line : files.lines(path)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<double> v = numbers(line);
        if (!v.empty()) rows.push_back(std::move(v));
    }
    std::size_t i = 0;
    auto row = [&](std::size_t least) -> const std::vector<double>* {
        if (i >= rows.size() || rows[i].size() < least) return nullptr;
        return &rows[i++];
    };
    const std::vector<double>* first = row(2);
    if (!first) {
        why = "has no line of the number of systems";
        return false;
    }
    declared = to_int((*first)[0]);
    for (int k = 0; k < declared; ++k) {
        const std::string n = "system " + std::to_string(k + 1);
        const std::vector<double>* h = row(3);
        if (!h) {
            why = "ends before " + n;
            return false;
        }
        HvacSystem sys;
        sys.type = to_int((*h)[0]);
        sys.priority = to_int((*h)[1]);
        sys.zones = to_int((*h)[2]);
        if (sys.zones < 1 || sys.zones > 6) {
            why = n + " serves " + std::to_string(sys.zones) + " zones";
            return false;
        }
        const std::size_t z = static_cast<std::size_t>(sys.zones);
        auto zones_from = [&](const std::vector<double>& v, std::size_t at) {
            for (std::size_t j = 0; j < z; ++j) {
                sys.served.push_back(to_int(v[at + 2 * j]));
                sys.fractions.push_back(v[at + 2 * j + 1]);
            }
        };
        if (sys.type == 1 || sys.type == 2) {
            const std::vector<double>* d = row(2 + 2 * z + 6);
            if (!d) {
                why = n + ": a furnace line too short";
                return false;
            }
            zones_from(*d, 2);
            sys.capacity = (*d)[2 + 2 * z];
        } else if (sys.type == 3) {
            const std::vector<double>* d = row(2 * z + 4);
            if (!d) {
                why = n + ": a baseboard line too short";
                return false;
            }
            zones_from(*d, 0);
            sys.capacity = (*d)[2 * z];
        } else if (sys.type == 7 || sys.type == 8) {
            const std::vector<double>* a = row(2 + 2 * z);
            const std::vector<double>* c = a ? row(2) : nullptr;
            const std::vector<double>* fan = c ? row(9) : nullptr;
            if (!fan) {
                why = n + ": a heat pump's lines too short";
                return false;
            }
            sys.function = to_int((*a)[0]);
            sys.unit = to_int((*a)[1]);
            zones_from(*a, 2);
            sys.capacity = (*c)[0];
            if (sys.function == 1) {
                const std::vector<double>* t = row(4);
                if (!t) {
                    why = n + ": no control line";
                    return false;
                }
                sys.control = to_int((*t)[0]);
                sys.cutOff = (*t)[1];
                sys.backupType = to_int((*t)[2]);
                sys.backupNumber = to_int((*t)[3]);
            } else {
                const std::vector<double>* shr = row(2);
                const std::vector<double>* types = shr ? row(1) : nullptr;
                const int dayTypes = types ? to_int((*types)[0]) : 0;
                const std::vector<double>* periods = dayTypes >= 1 ? row(2 * static_cast<std::size_t>(dayTypes)) : nullptr;
                if (!periods || to_int((*shr).back()) != 1) {
                    why = n + ": no conventional cooling's outdoor-air lines";
                    return false;
                }
                for (int d = 0; d < dayTypes; ++d)
                    if (!row(2 * static_cast<std::size_t>(std::max(1, to_int((*periods)[2 * static_cast<std::size_t>(d)]))))) {
                        why = n + ": an outdoor-air period line too short";
                        return false;
                    }
                const std::vector<double>* link = row(2);
                if (!link) {
                    why = n + ": no heating system line";
                    return false;
                }
                sys.heatingNumber = to_int((*link)[0]);
            }
        } else {
            why = n + " is of type " + std::to_string(sys.type);
            return false;
        }
        out.push_back(sys);
    }
    if (i != rows.size()) {
        why = "holds more than the " + std::to_string(declared) + " systems it declares";
        return false;
    }
    return true;
}

// The HVAC file against the house: the zones it heats and cools, its heat
// pump and the heat pump's back-up.
void CheckHvacAgainstHouse(ModelFiles& files, const std::string& path, const EspHouseFacts& house, int zoneCount,
                           EspWrittenModelCheck& r) {
    int declared = 0;
    std::vector<HvacSystem> systems;
    std::string why;
    if (!read_hvac(files, path, declared, systems, why)) {
        r.houseProblems.push_back("the HVAC file " + why);
        return;
    }
    auto serves = [](const HvacSystem& s, int zone) {
        for (std::size_t j = 0; j < s.served.size(); ++j)
            if (s.served[j] == zone && s.fractions[j] > 0) return true;
        return false;
    };
    for (std::size_t k = 0; k < systems.size(); ++k) {
        const HvacSystem& s = systems[k];
        // Each zone served takes a fraction of the system's capacity above 0
        // and at most 1; together they reach the whole capacity (a heating
        // system's fractions may add up to more: each zone may draw more
        // than its share of the design loss while the others need less).
        double sum = 0;
        for (std::size_t j = 0; j < s.served.size(); ++j) {
            sum += s.fractions[j];
            if (s.served[j] < 1 || s.served[j] > zoneCount)
                r.houseProblems.push_back("HVAC system " + std::to_string(k + 1) + " serves zone " +
                                     std::to_string(s.served[j]) + " of " + std::to_string(zoneCount));
            if (!(s.fractions[j] > 0 && s.fractions[j] <= 1.0))
                r.houseProblems.push_back("HVAC system " + std::to_string(k + 1) + ": zone " +
                                     std::to_string(s.served[j]) + " takes a fraction of " +
                                     std::to_string(s.fractions[j]) + " of its capacity");
        }
        if (sum < 1.0 - 0.011)
            r.houseProblems.push_back("HVAC system " + std::to_string(k + 1) + ": fractions adding up to " +
                                 std::to_string(sum));
        // (A back-up of no capacity is a heat pump's house without one.)
        if (!(s.capacity > 0) && s.priority == 1)
            r.houseProblems.push_back("HVAC system " + std::to_string(k + 1) + " of no capacity");
    }
    for (int zone : house.heatedZones) {
        bool heated = false;
        for (const HvacSystem& s : systems)
            if (s.priority == 1 && s.function == 1 && serves(s, zone)) heated = true;
        if (!heated) r.houseProblems.push_back("zone " + std::to_string(zone) + " is heated by no HVAC system");
    }
    int cooling = 0;
    for (std::size_t k = 0; k < systems.size(); ++k) {
        const HvacSystem& s = systems[k];
        if (s.function != 2) continue;
        ++cooling;
        if (!serves(s, house.heatedZones.empty() ? 1 : house.heatedZones.front()))
            r.houseProblems.push_back("the cooling system serves not the main zone");
        // The heat pump that cools is one unit with its heating block.
        const int h = s.heatingNumber;
        const bool linked = h >= 1 && h <= static_cast<int>(systems.size()) &&
                            systems[static_cast<std::size_t>(h - 1)].type == s.type &&
                            systems[static_cast<std::size_t>(h - 1)].function == 1;
        if (house.heatPumpCools && (!linked || s.type != house.heatPump))
            r.houseProblems.push_back("the cooling block is not the heat pump's cooling (type " + std::to_string(s.type) +
                                 ", heating system " + std::to_string(h) + ")");
        if (!house.heatPumpCools && linked)
            r.houseProblems.push_back("an air conditioner linked to a heat pump's heating block");
    }
    if (house.cools && cooling == 0) r.houseProblems.push_back("the house cools and the HVAC file holds no cooling block");
    if (!house.cools && cooling > 0) r.houseProblems.push_back("the house does not cool and the HVAC file holds a cooling block");
    // The heat pump of the house's source, its back-up in the file.
    const HvacSystem* pump = nullptr;
    for (const HvacSystem& s : systems)
        if ((s.type == 7 || s.type == 8) && s.function == 1) pump = &s;
    if (house.heatPump == 0) {
        if (pump) r.houseProblems.push_back("a heat pump for a house without one");
        return;
    }
    if (!pump) {
        r.houseProblems.push_back("the house's heat pump is not in the HVAC file");
        return;
    }
    if (pump->type != house.heatPump || (pump->type == 8) != (pump->unit == 4))
        r.houseProblems.push_back("the heat pump is of type " + std::to_string(pump->type) + " and unit " +
                             std::to_string(pump->unit) + " for a house's of type " + std::to_string(house.heatPump));
    if (pump->priority != 1) r.houseProblems.push_back("the heat pump is not the primary system");
    const int b = pump->backupNumber;
    if (b < 1 || b > static_cast<int>(systems.size())) {
        r.houseProblems.push_back("the heat pump's back-up is system " + std::to_string(b) + ", not in the file");
        return;
    }
    const HvacSystem& backup = systems[static_cast<std::size_t>(b - 1)];
    if (backup.type != pump->backupType || backup.priority != 2 || pump->backupType != house.backup)
        r.houseProblems.push_back("the heat pump's back-up is of type " + std::to_string(pump->backupType) +
                             " (system " + std::to_string(b) + " of type " + std::to_string(backup.type) +
                             ", priority " + std::to_string(backup.priority) + ") for the house's " +
                             std::to_string(house.backup));
    for (std::size_t j = 0; j < pump->served.size(); ++j)
        if (!serves(backup, pump->served[j]))
            r.houseProblems.push_back("the heat pump's back-up does not serve zone " + std::to_string(pump->served[j]));
    // Below its cut-off the back-up heats: an air-source unit's capacity
    // curve fails in deep cold, so its control must be restricted there.
    if (pump->control < 1 || pump->control > 3 || pump->cutOff < -15 || pump->cutOff > 50)
        r.houseProblems.push_back("the heat pump's control " + std::to_string(pump->control) + " at " +
                             std::to_string(pump->cutOff) + " C is outside the simulator's");
    else if (pump->type == 7 && (pump->control != 2 || pump->cutOff < kAirSourceLowestCutOff))
        r.houseProblems.push_back("the air-source heat pump's back-up is not in control below " +
                             std::to_string(static_cast<int>(kAirSourceLowestCutOff)) + " C");
}

// The simulation sets: a save level that writes a results file (1 to 4)
// and, inside each set, only the tags the simulator's set reader takes.
void CheckSimulationSets(ModelFiles& files, const std::string& cfgPath, EspWrittenModelCheck& r) {
    static const std::set<std::string> kSetTags = {"*sblr", "*sflr", "*splr", "*spvr", "*smstr", "*selr", "*end_set"};
    bool inSets = false;
    for (const std::string& line : files.lines(cfgPath)) {
        std::istringstream s(line);
        std::string key;
        s >> key;
        if (key == "*sps") {
            inSets = true;
            std::string rest;
            std::getline(s, rest);
            const std::vector<double> v = numbers(rest);
            if (v.size() < 5 || to_int(v[4]) < 1 || to_int(v[4]) > 4)
                r.problems.push_back("the simulation sets' save level is not 1 to 4 (no results file is saved)");
            continue;
        }
        if (key == "*end_sps") inSets = false;
        if (inSets && !key.empty() && key[0] == '*' && !kSetTags.count(key))
            r.problems.push_back("a simulation set holds the tag " + key + ", which the simulator does not take");
    }
}

// The days of every control period ("first last  # valid ..."): 1 to 365,
// the first not after the last.
void CheckControlDays(ModelFiles& files, const std::string& path, EspWrittenModelCheck& r) {
    for (const std::string& line : files.lines(path)) {
        const std::size_t at = line.find("# valid");
        if (at == std::string::npos) continue;
        const std::vector<double> v = numbers(line.substr(0, at));
        if (v.size() < 2) continue;
        const int first = to_int(v[0]), last = to_int(v[1]);
        if (first < 1 || last > 365 || first > last)
            r.problems.push_back("a control period runs from day " + std::to_string(first) + " to day " +
                                 std::to_string(last));
    }
}

// The AIM-2 file's anemometer height (the last value of the shielding and
// terrain line): above 0.
void CheckAimHeight(ModelFiles& files, const std::string& path, EspWrittenModelCheck& r) {
    bool next = false;
    for (const std::string& line : files.lines(path)) {
        if (line.find("Shielding and terrain") != std::string::npos) {
            next = true;
            continue;
        }
        if (!next) continue;
        const std::vector<double> v = numbers(line);
        if (v.size() < 5 || !(v[4] > 0)) r.problems.push_back("the AIM-2 anemometer height is not above 0");
        return;
    }
}

// A surface's attribute line in a zone's geometry file: "n, name optics
// position construction environment".
struct SurfaceAttributes {
    std::string name, optics, construction, environment;
};
std::vector<SurfaceAttributes> surface_attributes(ModelFiles& files, const std::string& path) {
    std::vector<SurfaceAttributes> out;
    for (const std::string& line : files.lines(path)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::string id, position;
        SurfaceAttributes a;
        if (!(s >> id >> a.name >> a.optics >> position >> a.construction >> a.environment) || id.size() < 2 ||
            id.back() != ',')
            continue;
        if (a.optics != "OPAQ" && a.optics != "TRAN") continue;
        out.push_back(a);
    }
    return out;
}

// An opening of a written zone: a surface whose corners all belong to the
// outline of another (the keyhole its host's outline makes around it).
struct WrittenOpening {
    std::string name, host, hostEnvironment;
    bool window = false;
    int zone = 0;       // 1-based
    double middle = 0;  // height of its middle
    double nx = 0, ny = 0;  // its outward normal in plan (0, 0: flat)
};

// A partition of the main zone to a neighbour, as written.
struct PartitionFound {
    std::string name;
    int zone = 0;
    bool onShared = false;  // on a side wall the house shares
    int facing = 0;         // the street or back side it faces, else 0
    double area = 0;
    std::vector<std::array<float, 3>> corners;
};

const char* side_word(int side) {
    static const char* kWords[] = {"any side", "south", "south-east", "east", "north-east",
                                   "north",    "north-west", "west", "south-west"};
    return side >= 0 && side <= 8 ? kWords[side] : "any side";
}

// Whether a plan normal faces model side `side` (1 south ... 8 south-west,
// y to the north, x to the east): a side of the plan's own within a few
// degrees; a diagonal one (the plan has no wall facing it) either side next
// to it.
bool faces(double nx, double ny, int side) {
    if (side < 1 || side > 8) return true;
    const double n = std::hypot(nx, ny);
    if (n < 1e-6) return true;
    const double a = (side - 1) * 45.0 * 3.14159265358979 / 180.0;  // from south, anticlockwise towards east
    const double dx = std::sin(a), dy = -std::cos(a);
    const double cosine = (nx * dx + ny * dy) / n;
    return cosine >= (side % 2 == 1 ? 0.996 : 0.70);
}

// The places of the house's windows and doors in the written zones: each
// on the storey and the face its record names, none cut into a surface to
// a neighbour; no partition to a neighbour where the house has none.
void CheckOpeningPlaces(ModelFiles& files, const fs::path& cfg, const std::vector<Line>& lines,
                        const EspHouseFacts& house, EspWrittenModelCheck& r) {
    std::vector<WrittenOpening> written;
    std::vector<PartitionFound> partitions;
    struct OutsideWall {
        double lo, hi, length;
    };
    std::vector<OutsideWall> outsideWalls;
    double floor = 0;
    bool floorFound = false;
    int zone = 0;
    for (const Line& l : lines) {
        if (l.key != "*geo") continue;
        ++zone;
        if (!named(l.value)) continue;
        const std::string path = (cfg / l.value).string();
        const GeoFile g = read_geo(files, path);
        const std::vector<SurfaceAttributes> attributes = surface_attributes(files, path);
        if (!g.read || attributes.size() != g.s.size()) continue;
        auto vertex = [&g](int v) -> const std::array<float, 3>* {
            return v >= 1 && v <= static_cast<int>(g.v.size()) ? &g.v[static_cast<std::size_t>(v - 1)] : nullptr;
        };
        if (zone == house.mainZone)
            for (const auto& p : g.v) {
                if (!floorFound || p[2] < floor) floor = p[2];
                floorFound = true;
            }
        for (std::size_t s = 0; s < g.s.size(); ++s) {
            const SurfaceAttributes& a = attributes[s];
            const bool partition = a.environment == "ADIABATIC" && a.construction == "partition";
            if (zone == house.mainZone && house.attached == 0 && partition)
                r.houseProblems.push_back("the house has no neighbour, and " + a.name + " of zone " +
                                          std::to_string(zone) + " is a partition to one");
            const std::vector<int>& f = g.s[s];
            if (zone == house.mainZone && partition && (house.frontSide != 0 || !house.sharedSides.empty())) {
                // The partition's plan normal (Newell's rule); a flat one
                // stands on no wall.
                double px = 0, py = 0;
                bool whole = f.size() >= 3;
                for (std::size_t k = 0; k < f.size() && whole; ++k) {
                    const auto* p = vertex(f[k]);
                    const auto* q = vertex(f[(k + 1) % f.size()]);
                    if (!p || !q) {
                        whole = false;
                        break;
                    }
                    px += ((*p)[1] - (*q)[1]) * ((*p)[2] + (*q)[2]) / 2;
                    py += ((*p)[2] - (*q)[2]) * ((*p)[0] + (*q)[0]) / 2;
                }
                if (whole && std::hypot(px, py) > 1e-3) {
                    const int front = house.frontSide, back = front ? (front + 3) % 8 + 1 : 0;
                    bool shared = house.sharedSides.empty();
                    for (int side : house.sharedSides) shared = shared || faces(px, py, side);
                    PartitionFound found;
                    found.name = a.name;
                    found.zone = zone;
                    found.onShared = shared && !(front && (faces(px, py, front) || faces(px, py, back)));
                    found.facing = front && faces(px, py, front) ? front : front && faces(px, py, back) ? back : 0;
                    found.area = std::hypot(px, py);
                    for (int v : f)
                        if (const auto* p = vertex(v)) found.corners.push_back(*p);
                    partitions.push_back(found);
                }
            }
            // An outside wall of the main zone (no opening in another's
            // outline): its length along the plan and its height.
            if (zone == house.mainZone && a.environment != "ADIABATIC" && f.size() >= 3) {
                bool inside = false;
                for (std::size_t t = 0; t < g.s.size() && !inside; ++t) {
                    if (t == s || g.s[t].size() < f.size() + 3) continue;
                    bool all = true;
                    for (int v : f) all = all && std::find(g.s[t].begin(), g.s[t].end(), v) != g.s[t].end();
                    inside = all;
                }
                double lo = 1e30, hi = -1e30, length = 0;
                bool whole = true;
                for (int v : f) {
                    const auto* p = vertex(v);
                    if (!p) {
                        whole = false;
                        break;
                    }
                    lo = std::min(lo, static_cast<double>((*p)[2])), hi = std::max(hi, static_cast<double>((*p)[2]));
                    for (int u : f)
                        if (const auto* q = vertex(u))
                            length = std::max(length, std::hypot(static_cast<double>((*p)[0] - (*q)[0]),
                                                                 static_cast<double>((*p)[1] - (*q)[1])));
                }
                if (whole && !inside && hi - lo > 0.5 && length > 0.01) outsideWalls.push_back({lo, hi, length});
            }
            if (f.size() < 3) continue;
            std::size_t host = g.s.size();
            for (std::size_t t = 0; t < g.s.size() && host == g.s.size(); ++t) {
                if (t == s || g.s[t].size() < f.size() + 3) continue;
                bool all = true;
                for (int v : f) all = all && std::find(g.s[t].begin(), g.s[t].end(), v) != g.s[t].end();
                if (all) host = t;
            }
            if (host == g.s.size()) continue;
            WrittenOpening o;
            o.name = a.name;
            o.host = attributes[host].name;
            o.hostEnvironment = attributes[host].environment;
            o.window = a.optics == "TRAN";
            o.zone = zone;
            double lo = 1e30, hi = -1e30, nx = 0, ny = 0;
            bool whole = true;
            for (std::size_t k = 0; k < f.size(); ++k) {
                const auto* p = vertex(f[k]);
                const auto* q = vertex(f[(k + 1) % f.size()]);
                if (!p || !q) {
                    whole = false;
                    break;
                }
                lo = std::min(lo, static_cast<double>((*p)[2]));
                hi = std::max(hi, static_cast<double>((*p)[2]));
                nx += ((*p)[1] - (*q)[1]) * ((*p)[2] + (*q)[2]) / 2;
                ny += ((*p)[2] - (*q)[2]) * ((*p)[0] + (*q)[0]) / 2;
            }
            // A flat opaque surface in another's outline (an exposed floor in
            // the main zone's floor) is no door.
            if (!whole || (!o.window && std::hypot(nx, ny) < 1e-6)) continue;
            o.middle = (lo + hi) / 2;
            o.nx = nx;
            o.ny = ny;
            written.push_back(o);
        }
    }
    // A partition on the back or the street wall stands there only beside
    // a shared side wall's, from the corner they share (the part of the
    // party length the side wall cannot hold), on the street wall smaller
    // than that one.
    const auto meets = [](const PartitionFound& x, const PartitionFound& y) {
        for (const auto& p : x.corners)
            for (const auto& q : y.corners)
                if (std::fabs(p[0] - q[0]) < 1e-3f && std::fabs(p[1] - q[1]) < 1e-3f && std::fabs(p[2] - q[2]) < 1e-3f)
                    return true;
        return false;
    };
    for (const PartitionFound& x : partitions) {
        if (x.onShared) continue;
        const std::string what = "partition " + x.name + " of zone " + std::to_string(x.zone);
        if (!x.facing) {
            r.houseProblems.push_back(what + " is on a side the house does not share");
            continue;
        }
        const bool street = x.facing == house.frontSide;
        const bool beside = std::any_of(partitions.begin(), partitions.end(), [&](const PartitionFound& y) {
            return y.onShared && y.zone == x.zone && (!street || y.area >= x.area) && meets(x, y);
        });
        if (!beside)
            r.houseProblems.push_back(what + " is on the " + (street ? "street" : "back") + " wall (it faces " +
                                      side_word(x.facing) + ") away from a shared side wall's");
    }
    // The outside walls of each storey as long as the house's (a flat
    // surface or a band under half a metre stands on no storey).
    if (floorFound && !house.storeyHeights.empty()) {
        double base = floor;
        for (std::size_t k = 0; k < house.exposedWall.size() && k < house.storeyHeights.size(); ++k) {
            const double middle = base + house.storeyHeights[k] / 2;
            base += house.storeyHeights[k];
            const double want = house.exposedWall[k];
            if (!(want > 0)) continue;
            double got = 0;
            for (const OutsideWall& w : outsideWalls)
                if (w.lo < middle && middle < w.hi) got += w.length;
            if (std::fabs(got - want) > 0.01 * want + 0.02) {
                char b[160];
                std::snprintf(b, sizeof b, "the outside walls of storey %zu are %.2f m long, the house's %.2f m", k + 1,
                              got, want);
                r.houseProblems.push_back(b);
            }
        }
    }
    for (const WrittenOpening& o : written)
        if (o.hostEnvironment == "ADIABATIC")
            r.houseProblems.push_back((o.window ? "window " : "door ") + o.name + " is cut into " + o.host +
                                      ", a surface to a neighbour (adiabatic)");
    if (house.openings.empty()) return;
    // The storeys of the main zone from its floor: the last one reaches up
    // to the zone's top (a half storey stands on the full ones).
    std::vector<double> tops;
    double z = floor;
    for (double h : house.storeyHeights) tops.push_back(z += h);
    auto storey_of = [&](const WrittenOpening& o) {
        if (o.zone != house.mainZone) return 0;
        if (o.middle < floor - 0.01) return 0;
        for (std::size_t k = 0; k < tops.size(); ++k)
            if (o.middle < tops[k]) return static_cast<int>(k) + 1;
        return static_cast<int>(tops.size()) + (tops.empty() ? 1 : 0);
    };
    // Each record to a written opening of its kind on its storey and face
    // (the pairing that places the most of them).
    const std::size_t n = house.openings.size(), m = written.size();
    auto fits = [&](std::size_t i, std::size_t j) {
        const EspOpeningFact& f = house.openings[i];
        const WrittenOpening& o = written[j];
        if (f.door == o.window) return false;
        if (f.storey >= 0 && storey_of(o) != std::min<int>(f.storey, std::max<int>(1, static_cast<int>(tops.size()))) &&
            !(f.storey == 0 && storey_of(o) == 0))
            return false;
        return faces(o.nx, o.ny, f.side);
    };
    std::vector<int> pairOf(m, -1);
    std::vector<bool> named(n, false);
    // First each record with the written opening of its name (a surface
    // name is the record's, cut to 12 characters), where that one fits it:
    // a record misplaced is then the one named.
    for (std::size_t i = 0; i < n; ++i) {
        std::string own;
        for (char ch : house.openings[i].name)
            if (ch != ' ') own += ch;
        for (std::size_t j = 0; j < m && !named[i]; ++j)
            if (pairOf[j] < 0 && !written[j].name.empty() && own.rfind(written[j].name, 0) == 0 && fits(i, j)) {
                pairOf[j] = static_cast<int>(i);
                named[i] = true;
            }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (named[i]) continue;
        std::vector<bool> seen(m, false);
        std::function<bool(std::size_t)> augment = [&](std::size_t a) {
            for (std::size_t j = 0; j < m; ++j) {
                if (seen[j] || !fits(a, j)) continue;
                seen[j] = true;
                if (pairOf[j] < 0 || augment(static_cast<std::size_t>(pairOf[j]))) {
                    pairOf[j] = static_cast<int>(a);
                    return true;
                }
            }
            return false;
        };
        augment(i);
    }
    std::vector<bool> paired(n, false);
    for (int p : pairOf)
        if (p >= 0) paired[static_cast<std::size_t>(p)] = true;
    int windows = 0, doors = 0, writtenDoors = 0;
    for (const EspOpeningFact& f : house.openings) ++(f.door ? doors : windows);
    for (const WrittenOpening& o : written) writtenDoors += o.window ? 0 : 1;
    // Openings the export named as left out have no place to check.
    int windowsFree = house.windowsLeftOut, doorsFree = std::max(0, doors - writtenDoors);
    for (std::size_t i = 0; i < n; ++i) {
        if (paired[i]) continue;
        const EspOpeningFact& f = house.openings[i];
        int& free = f.door ? doorsFree : windowsFree;
        if (free > 0) {
            --free;
            continue;
        }
        const std::string where = f.storey == 0 ? "the foundation" : "storey " + std::to_string(f.storey);
        r.houseProblems.push_back(std::string(f.door ? "door " : "window ") + f.name + " of " + where +
                                  (f.side ? std::string(" facing ") + side_word(f.side) : std::string()) +
                                  " is not on its storey's wall of that face");
    }
    (void)windows;
}

}  // namespace

namespace {

// The resistance of each surface's layers in a zone's constructions file
// (thickness over conductivity, an air gap's its own), in the file's order;
// empty when the file does not read as the exporter writes it.
std::vector<double> con_resistances(ModelFiles& files, const std::string& path) {
    bool readable = false;
    std::vector<int> layers;
    const int n = con_surfaces(files, path, &readable, nullptr, &layers);
    if (!readable || n <= 0) return {};
    std::vector<std::map<int, double>> gaps(static_cast<std::size_t>(n));
    std::vector<double> out(static_cast<std::size_t>(n), 0.0);
    std::vector<int> seen(static_cast<std::size_t>(n), 0);
    int gapSurface = 0, surface = 0;
    bool inLayers = false;
    for (const std::string& line : files.lines(path)) {
        if (line.rfind("# air gap position", 0) == 0) {
            const std::vector<double> v = numbers(line.substr(line.find_last_of(' ') + 1));
            gapSurface = v.empty() ? 0 : to_int(v[0]);
            continue;
        }
        if (line.rfind("# conduc", 0) == 0) {
            inLayers = true;
            gapSurface = 0;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        const std::size_t hash = line.find('#');
        if (!inLayers) {
            if (gapSurface < 1 || gapSurface > n) continue;
            const std::vector<double> v = numbers(line.substr(0, hash));
            for (std::size_t k = 0; k + 1 < v.size(); k += 2)
                gaps[static_cast<std::size_t>(gapSurface - 1)][to_int(v[k])] = v[k + 1];
            gapSurface = 0;
            continue;
        }
        if (hash == std::string::npos) break;  // the layers end where the surfaces' properties begin
        const std::vector<double> v = numbers(line.substr(0, hash));
        const std::vector<double> tag = numbers(line.substr(hash + 1));
        if (v.size() < 4 || tag.empty()) return {};
        const int layer = to_int(tag.back());
        if (tag.size() >= 2) surface = to_int(tag[0]);
        if (surface < 1 || surface > n || layer < 1) return {};
        const std::size_t k = static_cast<std::size_t>(surface - 1);
        if (v[0] > 0) {
            out[k] += v[3] / v[0];
        } else {
            const auto g = gaps[k].find(layer);
            if (g == gaps[k].end()) return {};
            out[k] += g->second;
        }
        ++seen[k];
    }
    for (std::size_t k = 0; k < out.size(); ++k)
        if (seen[k] != layers[k]) return {};
    return out;
}

// The main zone's floors and plan against the house's: each floor of the
// house a surface of its name, area and construction; each full storey's
// walls spanning the plan's two sides.
void CheckFloorsAndPlan(ModelFiles& files, const fs::path& cfg, const std::vector<Line>& lines,
                        const EspHouseFacts& house, EspWrittenModelCheck& r) {
    if (house.floors.empty() && !(house.planLong > 0)) return;
    std::string geo, con;
    int geoZone = 0, conZone = 0;
    for (const Line& l : lines) {
        if (l.key == "*geo" && ++geoZone == house.mainZone && named(l.value)) geo = (cfg / l.value).string();
        if (l.key == "*con" && ++conZone == house.mainZone && named(l.value)) con = (cfg / l.value).string();
    }
    if (geo.empty()) return;
    const GeoFile g = read_geo(files, geo);
    const std::vector<SurfaceAttributes> attributes = surface_attributes(files, geo);
    if (!g.read || attributes.size() != g.s.size()) return;
    const std::string zone = std::to_string(house.mainZone);
    auto vertex = [&g](int v) -> const std::array<float, 3>* {
        return v >= 1 && v <= static_cast<int>(g.v.size()) ? &g.v[static_cast<std::size_t>(v - 1)] : nullptr;
    };
    // A surface's normal by Newell's rule (its length twice the area the
    // outline closes: a keyhole's bridge adds nothing, its holes come off).
    auto normal = [&](const std::vector<int>& f, std::array<double, 3>& n) {
        n = {0, 0, 0};
        for (std::size_t k = 0; k < f.size(); ++k) {
            const auto* p = vertex(f[k]);
            const auto* q = vertex(f[(k + 1) % f.size()]);
            if (!p || !q) return false;
            n[0] += (static_cast<double>((*p)[1]) - (*q)[1]) * (static_cast<double>((*p)[2]) + (*q)[2]);
            n[1] += (static_cast<double>((*p)[2]) - (*q)[2]) * (static_cast<double>((*p)[0]) + (*q)[0]);
            n[2] += (static_cast<double>((*p)[0]) - (*q)[0]) * (static_cast<double>((*p)[1]) + (*q)[1]);
        }
        return true;
    };
    const std::vector<double> resistances = con.empty() ? std::vector<double>{} : con_resistances(files, con);
    for (const EspFloorFact& f : house.floors) {
        std::size_t s = 0;
        while (s < g.s.size() && attributes[s].name != f.name) ++s;
        char b[200];
        if (s == g.s.size()) {
            std::snprintf(b, sizeof b, "the house's floor %s (%.2f m2) has no surface in zone %s", f.name.c_str(),
                          f.area, zone.c_str());
            r.houseProblems.push_back(b);
            continue;
        }
        std::array<double, 3> n{};
        const double area = normal(g.s[s], n) ? std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2 : 0.0;
        if (std::fabs(area - f.area) > 0.01 * f.area + 0.05) {
            std::snprintf(b, sizeof b, "floor %s of zone %s is %.2f m2, the house's %.2f m2", f.name.c_str(),
                          zone.c_str(), area, f.area);
            r.houseProblems.push_back(b);
        }
        if (f.rsi > 0 && s < resistances.size() && std::fabs(resistances[s] - f.rsi) > 0.02 * f.rsi + 0.01) {
            std::snprintf(b, sizeof b, "floor %s of zone %s has layers of RSI %.2f, the house's floor %.2f",
                          f.name.c_str(), zone.c_str(), resistances[s], f.rsi);
            r.houseProblems.push_back(b);
        }
    }
    if (!(house.planLong > 0) || house.storeyHeights.empty() || g.v.empty()) return;
    double base = g.v.front()[2];
    for (const auto& p : g.v) base = std::min(base, static_cast<double>(p[2]));
    const std::size_t storeys = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, house.planStoreys)),
                                                      house.storeyHeights.size());
    for (std::size_t k = 0; k < storeys; ++k) {
        const double middle = base + house.storeyHeights[k] / 2;
        base += house.storeyHeights[k];
        double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
        for (std::size_t s = 0; s < g.s.size(); ++s) {
            std::array<double, 3> n{};
            if (!normal(g.s[s], n) || std::fabs(n[2]) > 1e-3 * std::hypot(n[0], n[1])) continue;
            double lo = 1e30, hi = -1e30;
            for (int v : g.s[s])
                if (const auto* p = vertex(v)) lo = std::min(lo, static_cast<double>((*p)[2])), hi = std::max(hi, static_cast<double>((*p)[2]));
            if (!(lo < middle && middle < hi)) continue;
            for (int v : g.s[s])
                if (const auto* p = vertex(v)) {
                    x0 = std::min(x0, static_cast<double>((*p)[0])), x1 = std::max(x1, static_cast<double>((*p)[0]));
                    y0 = std::min(y0, static_cast<double>((*p)[1])), y1 = std::max(y1, static_cast<double>((*p)[1]));
                }
        }
        const double a = std::max(x1 - x0, y1 - y0), c = std::min(x1 - x0, y1 - y0);
        if (!(x1 > x0) || std::fabs(a - house.planLong) > 0.01 * house.planLong + 0.02 ||
            std::fabs(c - house.planShort) > 0.01 * house.planShort + 0.02) {
            char b[200];
            std::snprintf(b, sizeof b, "the walls of storey %zu span %.2f m x %.2f m, the house's plan %.2f m x %.2f m",
                          k + 1, x1 > x0 ? a : 0.0, x1 > x0 ? c : 0.0, house.planLong, house.planShort);
            r.houseProblems.push_back(b);
        }
    }
}

// The written files against the house's facts (problems to houseProblems).
void CheckAgainstHouse(ModelFiles& files, const fs::path& cfg, const std::vector<Line>& lines, int zoneCount,
                       const EspHouseFacts& house, EspWrittenModelCheck& r) {
    // The house's windows: each a transparent surface of the model, unless
    // the export named it as left out.
    int transparent = 0;
    for (const Line& l : lines)
        if (l.key == "*geo" && named(l.value)) transparent += transparent_surfaces(files, (cfg / l.value).string());
    if (house.windows >= 0 && transparent != house.windows - house.windowsLeftOut)
        r.houseProblems.push_back("the house has " + std::to_string(house.windows) + " windows, the export named " +
                             std::to_string(house.windowsLeftOut) + " as left out, and the zones hold " +
                             std::to_string(transparent));
    CheckOpeningPlaces(files, cfg, lines, house, r);
    CheckFloorsAndPlan(files, cfg, lines, house, r);
    std::string hvacPath, gshpPath;
    for (const Line& l : lines) {
        if (l.key == "*hvac" && named(l.value)) hvacPath = (cfg / l.value).string();
        if (l.key == "*gshp" && named(l.value)) gshpPath = l.value;
    }
    if (house.heatedZones.empty() && !house.cools) return;
    if (hvacPath.empty()) {
        r.houseProblems.push_back("the house is heated and the configuration names no HVAC file");
        return;
    }
    CheckHvacAgainstHouse(files, hvacPath, house, zoneCount, r);
    if (house.heatPump == 8 && gshpPath.empty())
        r.houseProblems.push_back("a ground-source heat pump and the configuration names no ground-source heat pump file");
    if (house.heatPump != 8 && !gshpPath.empty())
        r.houseProblems.push_back("the configuration names a ground-source heat pump file for a house without one");
    return;
}

}  // namespace

namespace {
std::vector<std::string> named_files(const std::vector<Line>& lines, bool shared) {
    std::vector<std::string> out;
    for (const Line& l : lines) {
        if (!named(l.value)) continue;
        if ((shared ? kSharedKeys : kModelKeys).count(l.key)) out.push_back(l.value);
    }
    return out;
}
}  // namespace

std::vector<std::string> NamedModelFiles(const std::string& cfgPath, bool shared) {
    ModelFiles files;
    return named_files(cfg_lines(files, cfgPath, nullptr), shared);
}

namespace {
EspWrittenModelCheck check_model(ModelFiles& files, const std::string& cfgPath, const EspHouseFacts& house);
}  // namespace

EspWrittenModelCheck CheckWrittenModel(const std::string& cfgPath) { return CheckWrittenModel(cfgPath, {}); }

EspWrittenModelCheck CheckWrittenModel(const std::string& cfgPath, const EspHouseFacts& house) {
    EspWrittenModelCheck r;
    ModelFiles files;
    r = check_model(files, cfgPath, house);
    if (!files.unread.empty()) {
        // What was read of a model some of which did not read is no
        // finding about it.
        r.problems.clear();
        r.houseProblems.clear();
        r.missing.clear();
        r.missingShared.clear();
        r.unread = files.unread;
        r.unreadError = files.error;
    }
    return r;
}

namespace {

EspWrittenModelCheck check_model(ModelFiles& files, const std::string& cfgPath, const EspHouseFacts& house) {
    EspWrittenModelCheck r;
    std::string first;
    const std::vector<Line> lines = cfg_lines(files, cfgPath, &first);
    if (first != "* CONFIGURATION3.0") {
        r.problems.push_back(cfgPath + " does not start with \"* CONFIGURATION3.0\"");
        return r;
    }
    const fs::path cfg = fs::path(cfgPath).parent_path();
    // A file the system cannot tell is there (its look-up failing for
    // another reason than its absence) did not read either.
    auto exists = [&](const std::string& rel) {
        const std::string path = (cfg / rel).string();
        std::error_code ec;
        const fs::file_status st = fs::status(path, ec);
        if (ec && ec.value() != ENOENT && ec.value() != ENOTDIR) files.lost(path, ec.value());
        const bool there = fs::is_regular_file(st);
        if (there) files.found(path);
        return there;
    };
    for (const std::string& f : named_files(lines, false))
        if (!exists(f)) {
            r.problems.push_back("the configuration names " + f + ", which is not there");
            r.missing.push_back(f);
        }
    for (const std::string& f : named_files(lines, true))
        if (!exists(f)) r.missingShared.push_back(f);

    CheckSimulationSets(files, cfgPath, r);
    for (const Line& l : lines) {
        if (l.key == "*ctl" && named(l.value)) CheckControlDays(files, (cfg / l.value).string(), r);
        if (l.key == "*aim" && named(l.value)) CheckAimHeight(files, (cfg / l.value).string(), r);
    }

    // Zones: "*zon N" ... "*zend", with their files.
    struct Zone {
        int number = 0;
        std::string geo, con, ihc;
    };
    std::vector<Zone> zones;
    std::string cnn;
    for (const Line& l : lines) {
        if (l.key == "*zon") {
            Zone z;
            z.number = std::atoi(l.value.c_str());
            zones.push_back(z);
        } else if (l.key == "*geo" && !zones.empty()) {
            zones.back().geo = l.value;
        } else if (l.key == "*con" && !zones.empty()) {
            zones.back().con = l.value;
        } else if (l.key == "*ihc" && !zones.empty()) {
            zones.back().ihc = l.value;
        } else if (l.key == "*cnn") {
            cnn = l.value;
        }
    }
    r.zones = static_cast<int>(zones.size());
    if (zones.empty()) r.problems.push_back("the configuration names no zone");
    if (cnn.empty()) r.problems.push_back("the configuration names no connections file");
    // Connections per zone.
    std::vector<int> connections(zones.size() + 1, 0);
    if (!cnn.empty()) {
        int declared = -1, listed = 0;
        for (const std::string& line : files.lines((cfg / cnn).string())) {
            if (line.empty() || line[0] == '*' || line[0] == '#') continue;
            const std::vector<double> v = numbers(line);
            if (declared < 0) {
                if (!v.empty()) declared = to_int(v[0]);
                continue;
            }
            if (v.size() < 5) continue;
            ++listed;
            const int z = to_int(v[0]);
            if (z >= 1 && z <= static_cast<int>(zones.size())) ++connections[static_cast<std::size_t>(z)];
            else r.problems.push_back("a connection names zone " + std::to_string(z));
        }
        if (declared != listed)
            r.problems.push_back("the connections file declares " + std::to_string(declared) + " connections and lists " +
                                 std::to_string(listed));
    }
    auto geometry = std::make_unique<EspGeometry>();
    for (std::size_t k = 0; k < zones.size(); ++k) {
        const Zone& z = zones[k];
        const std::string zn = "zone " + std::to_string(z.number);
        if (z.number != static_cast<int>(k) + 1) r.problems.push_back(zn + " is out of order");
        if (z.geo.empty() || z.con.empty()) {
            r.problems.push_back(zn + " lacks its geometry or constructions file");
            r.surfaces.push_back(0);
            continue;
        }
        const GeoFile g = read_geo(files, (cfg / z.geo).string());
        if (!g.read) {
            r.problems.push_back(z.geo + " " + g.error);
            r.surfaces.push_back(0);
            continue;
        }
        r.surfaces.push_back(g.surfaces);
        bool conRead = false;
        std::vector<std::string> surfaceNames;
        std::vector<int> layers;
        const int conSurfaces = con_surfaces(files, (cfg / z.con).string(), &conRead, &surfaceNames, &layers);
        std::set<std::string> seen;
        for (std::size_t s = 0; s < surfaceNames.size(); ++s) {
            const std::string sn = zn + " surface " + std::to_string(s + 1) + " (" + surfaceNames[s] + ")";
            if (surfaceNames[s].size() > kMaxSurfaceNameLength)
                r.problems.push_back(sn + ": a name of more than " + std::to_string(kMaxSurfaceNameLength) +
                                     " characters");
            if (!seen.insert(surfaceNames[s]).second) r.problems.push_back(sn + ": a name another surface has");
            if (layers[s] < 1 || layers[s] > 8) r.problems.push_back(sn + ": " + std::to_string(layers[s]) + " layers");
        }
        if (conRead && conSurfaces != g.surfaces)
            r.problems.push_back(zn + ": " + std::to_string(g.surfaces) + " surfaces in " + z.geo + ", " +
                                 std::to_string(conSurfaces) + " in " + z.con);
        // The simulator refuses a convection file whose surface count is
        // not the zone's.
        if (!z.ihc.empty()) {
            const int n = convection_surfaces(files, (cfg / z.ihc).string());
            if (n >= 0 && n != g.surfaces)
                r.problems.push_back(zn + ": " + std::to_string(g.surfaces) + " surfaces in " + z.geo + ", " +
                                     std::to_string(n) + " in " + z.ihc);
        }
        if (connections[k + 1] != g.surfaces)
            r.problems.push_back(zn + ": " + std::to_string(g.surfaces) + " surfaces in " + z.geo + ", " +
                                 std::to_string(connections[k + 1]) + " in the connections file");
        bool inRange = true;
        for (std::size_t s = 0; s < g.s.size(); ++s)
            for (int v : g.s[s])
                if (v < 1 || v > g.vertices) {
                    r.problems.push_back(zn + " surface " + std::to_string(s + 1) + " names vertex " +
                                         std::to_string(v) + " of " + std::to_string(g.vertices));
                    inRange = false;
                }
        // The geometry check of the zone, on the geometry as read back.
        if (!inRange || g.vertices > kMaxVertices || g.surfaces > kMaxSurfaces || k >= kMaxZones) continue;
        const int zone = static_cast<int>(k) + 1;
        for (int v = 0; v < g.vertices; ++v) geometry->SetVertex(zone, v + 1, g.v[v][0], g.v[v][1], g.v[v][2]);
        geometry->iVertexCount[k] = g.vertices;
        for (int s = 0; s < g.surfaces; ++s) geometry->SetSurfaceFromList(zone, s + 1, g.s[static_cast<std::size_t>(s)]);
        geometry->SurfaceCounts[k] = g.surfaces;
        const EspZoneCheck check = CheckZone(*geometry, zone);
        for (const std::string& p : check.problems) r.problems.push_back(zn + ": " + p);
    }
    if (house.known) CheckAgainstHouse(files, cfg, lines, static_cast<int>(zones.size()), house, r);
    r.problems.insert(r.problems.end(), r.houseProblems.begin(), r.houseProblems.end());
    return r;
}

}  // namespace

}  // namespace espr
