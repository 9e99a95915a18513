// The performance view ("* IPV") and the visualisation scenes file.
#include "rt/std_common.h"

#include <cstdio>
#include "espr/esp_files.h"

#include "espr/esp_components.h"

namespace espr {

namespace {
// A text field of `size` characters with its terminator: at most size - 1.
std::string cut(const std::string& t, std::size_t size) { return t.size() < size ? t : t.substr(0, size - 1); }

// The zone line of a set: its non-zero zone entries, one blank between.
std::string zone_text(const std::array<int, 4>& list) {
    // Skipped entries leave no gap and an empty list gives an empty string: {1, 2, 0, 0} becomes
    // "1 2", and {1, 0, 3, 0} becomes "1 3".
    std::string s;
    for (int z : list) {
        if (z == 0) continue;
        if (!s.empty()) s += ' ';
        s += std::to_string(z);
    }
    return s;
}
}  // namespace

// Every set and season ends up with the values of SetDefaults, which runs last. The paths are not
// set here: SetPaths has to run before Write, which opens Path.
EspIpv::EspIpv() {
    EspComponent::ResetZoneIndices();
    for (Season& s : Seasons) s = Season{};
    Thermal = Visual = ZoneSet{};
    Energy1 = ZoneSet{};
    Energy2 = ZoneSet{0, 0, 1.0f, 1.0f, {}};
    Demands = {};
    SetDefaults();
}

// Each season is start, end, typical day, then six multipliers; the typical day lies inside its
// period, as 11 does in 9 to 15. The zone counts match the non-zero entries of their lists, 3 for
// {1, 2, 3, 0}, and the second energy set is empty.
void EspIpv::SetDefaults() {
    SetWinterSeason(9, 15, 11, {17, 17, 17, 17, 17, 17});
    SetTransitionSeason(65, 71, 67, {18, 18, 18, 18, 18, 18});
    SetSummerSeason(192, 198, 194, {17, 17, 17, 17, 17, 17});
    SetThermalComfort(2, 0, 64.0f, {1, 2, 0, 0});
    SetVisualComfort(1, 0, 48.0f, {1, 0, 0, 0});
    SetEnergySet1(3, 145.0f, 1.0f, {1, 2, 3, 0});
    SetEnergySet2(0, 1.0f, 1.0f, {0, 0, 0, 0});
    SetDemands({0, 0, 0, 0, 0, 0, 0});
    ipvInUse = false;
}

// The strings are built once from the project folder and root name, so a later change of either
// needs another call. File is the bare name here, while Path is what Write opens.
void EspIpv::SetPaths() {
    Folder = sProjectFolder() + "cfg/";
    FolderRel = "./";
    File = RootName() + ".ipv";
    Path = Folder + File;
}

// The slot in Seasons fixes the season: 0 winter, 1 transition, 2 summer. Write relies on this
// order for the periods, the typical days and the multiplier tags.
void EspIpv::SetWinterSeason(int a, int b, int t, const std::array<float, 6>& m) { Seasons[0] = {a, b, t, m}; }
void EspIpv::SetTransitionSeason(int a, int b, int t, const std::array<float, 6>& m) { Seasons[1] = {a, b, t, m}; }
void EspIpv::SetSummerSeason(int a, int b, int t, const std::array<float, 6>& m) { Seasons[2] = {a, b, t, m}; }
// The four sets share one ZoneSet layout. Its second member holds the linked gain for thermal
// comfort, the method for visual comfort and an unused 0 for the energy sets. The comfort sets
// have no multiplier, so theirs is 0 and is not written. Nothing compares the zone count with the
// list, so the caller must keep them in step.
void EspIpv::SetThermalComfort(int zones, int linked, float area, const std::array<int, 4>& list) {
    Thermal = {zones, linked, area, 0, list};
}
void EspIpv::SetVisualComfort(int zones, int method, float area, const std::array<int, 4>& list) {
    Visual = {zones, method, area, 0, list};
}
void EspIpv::SetEnergySet1(int zones, float area, float multiplier, const std::array<int, 4>& list) {
    Energy1 = {zones, 0, area, multiplier, list};
}
void EspIpv::SetEnergySet2(int zones, float area, float multiplier, const std::array<int, 4>& list) {
    Energy2 = {zones, 0, area, multiplier, list};
}
void EspIpv::SetDemands(const std::array<int, 7>& d) { Demands = d; }
// A size of 72 counts the terminator, so at most 71 characters are kept.
void EspIpv::SetTitle(const std::string& t) { Title = cut(t, 72); }
void EspIpv::SetVersion(const std::string& t) { Version = cut(t, 72); }
void EspIpv::SetContact(const std::string& t) { Contact = cut(t, 72); }
// Synopsis lines are numbered from 1, so n = 1 fills Synopsis[0] and n = 5 the last. Any other n
// leaves the table untouched. The text keeps at most 40 characters.
void EspIpv::SetSynopsis(int n, const std::string& t) {
    if (!EspInTable(n, 1, 5, "IPV", "synopsis")) return;
    Synopsis[static_cast<std::size_t>(n - 1)] = cut(t, 41);
}

bool EspIpv::Write(const std::string& date) {
    // The call is recorded before the file is opened, so a write that fails to open is listed too.
    writer_calls().push_back("ipv");
    std::FILE* f = EspOpenForWrite(Path);
    if (!f) {
        EspReportUnwritten("IPV", Path);
        return false;
    }
    // Texts set directly are cut here as well.
    std::fprintf(f, "* IPV\n");
    // Cutting a text that already fits returns it unchanged, so what the setters stored is not
    // shortened twice. An empty text still gets its line.
    std::fprintf(f, "*title   %s\n", cut(Title, 72).c_str());
    std::fprintf(f, "*version   %s\n", cut(Version, 72).c_str());
    std::fprintf(f, "*contact   %s\n", cut(Contact, 72).c_str());
    std::fprintf(f, "*date   %s\n", date.c_str());
    for (int i = 0; i < 5; ++i)
        std::fprintf(f, "*syn%d   %s\n", i + 1, cut(Synopsis[static_cast<std::size_t>(i)], 41).c_str());
    // The periods go out as start and end pairs, by default 9 15, 65 71 and 192 198.
    std::fprintf(f, "*periods %3d %3d %3d %3d %3d %3d\n", Seasons[0].start, Seasons[0].end, Seasons[1].start,
                 Seasons[1].end, Seasons[2].start, Seasons[2].end);
    std::fprintf(f, "*typical_days %3d %3d %3d\n", Seasons[0].typical, Seasons[1].typical, Seasons[2].typical);
    std::fprintf(f, "season multipliers: heating|cooling|lights|fans|smallp|DWH\n");
    // The tags pair with Seasons by index and must keep its order.
    const char* tags[3] = {"*win", "*trn", "*sum"};
    for (int s = 0; s < 3; ++s) {
        const auto& m = Seasons[static_cast<std::size_t>(s)].multipliers;
        std::fprintf(f, "%s %.3f %.3f %.3f %.3f %.3f %.3f\n", tags[s], m[0], m[1], m[2], m[3], m[4], m[5]);
    }
    // A set with a count of 0 gets no zone line at all, so its data line is followed directly by
    // the next heading. The count decides whether the line appears; the list alone decides what is
    // on it.
    auto zones = [&](const ZoneSet& z) {
        if (z.zones > 0) std::fprintf(f, "  %s\n", zone_text(z.list).c_str());
    };
    std::fprintf(f, "# thermal comfort data: no. zones, linked gain, floor area\n");
    std::fprintf(f, "*therm_comfort %3d %3d %.1f\n", Thermal.zones, Thermal.value, Thermal.area);
    zones(Thermal);
    std::fprintf(f, "# visual comfort: no. zones, method, floor area\n");
    std::fprintf(f, "*visual_comfort %3d %3d %.1f\n", Visual.zones, Visual.value, Visual.area);
    zones(Visual);
    std::fprintf(f, "# 1st energy set: no. zones, floor area, multiplier\n");
    std::fprintf(f, "*energy_1 %4d %.1f %.3f\n", Energy1.zones, Energy1.area, Energy1.multiplier);
    zones(Energy1);
    std::fprintf(f, "# 2nd energy set: no. zones, floor area, multiplier\n");
    std::fprintf(f, "*energy_2 %4d %.1f %.3f\n", Energy2.zones, Energy2.area, Energy2.multiplier);
    zones(Energy2);
    std::fprintf(f, "# non-specific demands: occup/light/sm pwr/fans/pumps/lifts/dhw\n");
    const auto& d = Demands;
    std::fprintf(f, "*dmds %3d %3d %3d %3d %3d %3d %3d\n", d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
    std::fprintf(f, "*end\n");
    EspCloseWritten(f);
    return true;
}

EspRad::EspRad() {
    EspComponent::ResetZoneIndices();
    SetDefaults();
}

// All the scene slots are filled, not just the one counted, so raising sceneCount later exposes
// complete entries.
void EspRad::SetDefaults() {
    sceneCount = 1;
    selectedScene = 1;
    for (int s = 0; s < kScenes; ++s) {
        SceneName[s] = "Dext_Ext";
        RifName[s] = "Dext_Ext.rif";
        ScenePrefix[s] = "Dext_Ext";
        Description[s] = "Scene of Dext_ for External analysis.";
        SceneUse[s] = "External";
    }
}

// Path is the file Write opens, and File is the same file as seen through the relative folder.
void EspRad::SetPaths() {
    SubFolder = "rad/";
    Folder = sProjectFolder() + "rad/";
    FolderRel = "../rad";
    FileName = RootName() + ".rad";
    Path = Folder + FileName;
    File = FolderRel + "/" + FileName;
}

bool EspRad::Write(const std::string& date) {
    writer_calls().push_back("rad");
    std::FILE* f = EspOpenForWrite(Path);
    if (!f) {
        EspReportUnwritten("RAD", Path);
        return false;
    }
    // The tables hold six scenes; a larger count writes those six.
    int count = sceneCount;
    // The limited count serves both the header and the loop below, so the number declared equals
    // the blocks written: a sceneCount of 8 gives 6 of each. The member itself keeps its value.
    if (count > kScenes) {
        EspInTable(count, 0, kScenes, "RAD", "scene count");
        count = kScenes;
    }
    // A negative count gives a file that declares 0 scenes and goes straight to its end mark.
    if (count < 0) count = 0;
    std::fprintf(f, "*ESP-r visualisation scene configuration file.\n");
    std::fprintf(f, "%s # latest file modification.\n", date.c_str());
    std::fprintf(f, "%3d # No. of scenes\n", count);
    // The range tests come first, so an index outside the table is never used to read SceneUse and
    // simply gives false.
    const bool coupling =
        selectedScene >= 0 && selectedScene < kScenes && SceneUse[static_cast<std::size_t>(selectedScene)] == "Coupling";
    for (int s = 0; s < count; ++s) {
        std::fprintf(f, "# Scene number %3d\n", s + 1);
        std::fprintf(f, "*snm %s # Scene name\n", SceneName[s].c_str());
        std::fprintf(f, "*rnm %s # Rif name\n", RifName[s].c_str());
        std::fprintf(f, "*srt %s # Scene prefix\n", ScenePrefix[s].c_str());
        std::fprintf(f, "*rde %s # Description\n", Description[s].c_str());
        std::fprintf(f, "*rpu %s # Intended use\n", SceneUse[s].c_str());
        // Both lines take their text from GridFile, and a scene gets at most one of them, with the
        // Day_fact test deciding first. The comparison is exact, including case.
        if (SceneUse[s] == "Day_fact")
            std::fprintf(f, "*rgd %s # DF grid data\n", GridFile.c_str());
        else if (coupling)
            std::fprintf(f, "*slc %s # Sensor locations\n", GridFile.c_str());
        std::fprintf(f, "*sceneEND\n");
    }
    std::fprintf(f, "*end\n");
    EspCloseWritten(f);
    return true;
}

}  // namespace espr
