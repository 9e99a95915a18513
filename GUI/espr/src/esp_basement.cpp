// The BASESIMP basement files and the configuration numbers of the
// foundation's BASESIMP configuration code.
#include "rt/std_common.h"

#include <algorithm>
#include <cstdio>
#include "espr/esp_files.h"
#include <cstring>
#include <utility>

#include "espr/esp_components.h"

namespace espr {

namespace {
// Ties a configuration code to its variant and configuration pairs. It has to stay an aggregate:
// the list then refers to an array that lives as long as the table, whereas a constructor storing
// its argument would leave it pointing at an array already gone.
struct Family {
    const char* code;
    std::initializer_list<std::pair<int, int>> numbers;  // variant, configuration
};
// In the order the families are compared.
const Family kFamilies[] = {
    {"BCIN", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
    {"BCEN", {{1, 5}, {2, 6}, {3, 7}, {4, 8}}},
    {"BCNN", {{1, 9}, {2, 10}}},
    {"BCIA", {{1, 72}, {3, 121}, {4, 73}, {5, 122}, {6, 123}}},
    {"BCEA", {{1, 70}, {3, 128}, {4, 71}, {5, 97}, {6, 98}, {7, 74}, {8, 75}, {9, 129}}},
    {"BCCN", {{1, 11}, {2, 12}, {3, 68}, {4, 95}, {5, 96}}},
    {"BWNN", {{1, 13}}},
    {"BWIN", {{1, 14}, {2, 15}, {3, 16}}},
    {"BWEN", {{1, 17}, {2, 18}, {3, 103}}},
    {"BCIB", {{1, 19}, {2, 20}, {3, 21}, {4, 22}, {5, 23}, {6, 24}, {7, 118}, {8, 119}, {9, 124}, {10, 125}}},
    {"BCEB", {{1, 25}, {2, 26}, {3, 27}, {4, 99}, {5, 100}, {6, 101}, {8, 76}, {9, 77}, {10, 126}, {11, 127}}},
    {"SCN", {{1, 28}, {2, 29}, {3, 30}, {4, 31}, {5, 32}, {6, 33}}},
    {"SCA", {{1, 60}, {2, 61}, {3, 62}, {4, 63}, {5, 64}, {6, 65}}},
    {"SCB", {{1, 34}, {2, 35}, {3, 36}, {4, 37}, {5, 38}, {6, 39}}},
};
}  // namespace

EspBasement::EspBasement() {
    EspComponent::ResetZoneIndices();
    Height = Depth = Length = Width = Overlap = InsulationRsi = 0;
    SoilConductivity = WaterTableDepth = SoilMean = SoilAmplitude = SoilPhaseLag = 0;
    Defined = false;
    SetDefaultName();
}

// Write and WriteNamed put their files in Folder, so this has to run before them.
void EspBasement::SetPaths() {
    FolderName = "bsm/";
    Folder = sProjectFolder() + "bsm/";
    FolderRel = std::string("../bsm") + "/";
}

void EspBasement::SetName(const std::string& name) {
    Name = name;
    BaseName = name;
}

// The writers expect the longer side as length and an overlap no greater than the depth. When
// either does not hold, they leave out the rows that follow.
void EspBasement::SetGeometry(float length, float width, float height, float depth, float overlap) {
    Length = length;
    Width = width;
    Height = height;
    Depth = depth;
    Overlap = overlap;
    Defined = true;
}

void EspBasement::SetSoil(float mean, float amplitude, float phaseLag, float conductivity, float waterTable) {
    // Kept inside what the simulator's foundation model reads: a mean of
    // -10 to 20 C (a hot climate's deeper ground is warmer than that), a
    // wave of 0 to 25 K, a phase lag of 0 to 1, a soil of 0.1 to 10 W/mK and
    // a water table 5 to 20 m down.
    SoilMean = std::clamp(mean, -10.0f, 20.0f);
    SoilAmplitude = std::clamp(amplitude, 0.0f, 25.0f);
    SoilPhaseLag = std::clamp(phaseLag, 0.0f, 1.0f);
    SoilConductivity = std::clamp(conductivity, 0.1f, 10.0f);
    WaterTableDepth = std::clamp(waterTable, 5.0f, 20.0f);
}

// Gives the height the files carry: the depth plus the concrete above grade, counted as at least
// 0.1, but never more than Height. With Height 2.4, Depth 1.5 and 0.3 above grade the result is
// 1.8; with 0 above grade it is 1.6.
float EspBasement::ModelHeight() const {
    // Written as a negated test so that a NaN takes this branch as well as a negative value; both
    // mean the full Height is used.
    if (!(ConcreteAboveGrade >= 0)) return Height;
    return std::min(Height, Depth + std::max(ConcreteAboveGrade, 0.1f));
}

// Tells two kinds of miss apart: -1 for a code that matches no family, 0 for a known family
// without that variant. "BCIA" with variant 3 gives 121, with variant 2 it gives 0. The code has
// to match in full, so a variant suffix must be removed first.
int EspBasement::ConfigurationNumber(const std::string& code, int variant) {
    for (const Family& f : kFamilies) {
        if (code != f.code) continue;
        for (const auto& [v, number] : f.numbers)
            if (v == variant) return number;
        return 0;
    }
    return -1;
}

// Stores the variant and the result even when the lookup misses, so Configuration can hold 0 or -1
// afterwards. ConfigurationCode has to be set before the call.
int EspBasement::SetConfigurationNumber(int variant) {
    Variant = variant;
    Configuration = ConfigurationNumber(ConfigurationCode, variant);
    return Configuration;
}

// Looks up the stored ConfigurationCode without changing the component, and folds the -1 of an
// unknown code into 0, so callers have a single value for "no configuration".
int EspBasement::SetConfiguration(const std::string&, int variant) const {
    const int n = ConfigurationNumber(ConfigurationCode, variant);
    return n < 0 ? 0 : n;
}

// Reads the second, third and fourth letters. "BCEA" gives wall 0, insulation 1 and third 1. A
// missing or unlisted letter leaves its output as it was, so the caller must set defaults first:
// "SCN" gives wall 0 and insulation 3 and does not touch third.
void EspBasement::ParseConfigurationCode(int& wall, int& insulation, int& third) const {
    const std::string& c = ConfigurationCode;
    if (c.size() > 1) {
        if (c[1] == 'C') wall = 0;
        if (c[1] == 'W') wall = 1;
        if (c[1] == 'B') wall = 2;
    }
    if (c.size() > 2) {
        if (c[2] == 'I') insulation = 0;
        if (c[2] == 'E') insulation = 1;
        if (c[2] == 'C') insulation = 2;
        if (c[2] == 'N') insulation = 3;
    }
    if (c.size() > 3) {
        if (c[3] == 'N') third = 0;
        if (c[3] == 'A') third = 1;
        if (c[3] == 'B') third = 2;
    }
}

bool EspBasement::Write() {
    writer_calls().push_back("bsm");
    // This changes the member itself, so later calls see the limited height too. It comes before
    // ModelHeight, which reads Height, and the floor of 1.0 is applied again to that result.
    if (Height > 2.5f) Height = 2.5f;
    if (Height < 1.0f) Height = 1.0f;
    const float height = std::max(ModelHeight(), 1.0f);
    FilePath = Folder + BaseName + ".bsm";
    // Without a usable base name no file is opened and the failure branch runs. "unknown" then
    // stays out of the message log, while an empty name is reported there.
    std::FILE* f = BaseName == "unknown" || BaseName.empty() ? nullptr : EspOpenForWrite(FilePath);
    if (!f) {
        EspLog("BSM file%s failed to open for write\n", FilePath.c_str());
        if (BaseName != "unknown") EspReportUnwritten("BASESIMP", FilePath, false);
        return false;
    }
    EspLog("BSM file%s open for write\n", FilePath.c_str());
    auto d = [](float v) { return static_cast<double>(v); };
    std::fprintf(f, "#\n");
    std::fprintf(f, "# BASESIMP input file\n");
    std::fprintf(f, "#\n");
    std::fprintf(f, "%.2f # basement height\n", d(height));
    std::fprintf(f, "%.2f # basement depth\n", d(Depth));
    std::fprintf(f, "%.2f # basement length\n", d(Length));
    std::fprintf(f, "%.2f # basement width\n", d(Width));
    // Rows are omitted, not written as zeros. A basement of 10 by 8 gets every row as long as
    // Overlap does not exceed Depth; one of 8 by 10 ends after its width.
    if (!(Width > Length)) {
        std::fprintf(f, "%.2f         # overlap (only important for BCCN__1 and BCCN__2)\n", d(Overlap));
        if (!(Overlap > Depth)) {
            std::fprintf(f, "%.3f # basement insulation resistance\n", d(InsulationRsi));
            std::fprintf(f, "%.2f # soil conductivity\n", d(SoilConductivity));
            std::fprintf(f, "%.2f # depth of water table\n", d(WaterTableDepth));
            std::fprintf(f, "%.2f # annually-averaged soil temp.\n", d(SoilMean));
            std::fprintf(f, "%.2f # amplitude of grnd-temp's annual sine wave\n", d(SoilAmplitude));
            std::fprintf(f, "%.7f # phase lag of ground temp's annual sine wave\n", d(SoilPhaseLag));
        }
    }
    EspCloseWritten(f);
    return true;
}

// Writes under a name given by the caller and leaves Height as it stands. There are no heading
// lines here, and lengths and widths have one decimal. The call is recorded before the name test,
// so a zone without a file shows up in writer_calls as well.
bool EspBasement::WriteNamed(int zone, const std::string& name) {
    writer_calls().push_back("bsm " + name + " " + std::to_string(zone));
    // The component's own base name "unknown" means no foundation file, and
    // a name "unknown" or empty names no file either.
    if (BaseName == "unknown" || name.empty() || name == "unknown") return false;
    FilePath = Folder + name + ".bsm";
    std::FILE* f = EspOpenForWrite(FilePath);
    if (!f) {
        EspReportUnwritten("BASESIMP", FilePath);
        return false;
    }
    auto d = [](float v) { return static_cast<double>(v); };
    std::fprintf(f, "%.2f      # height\n", d(ModelHeight()));
    std::fprintf(f, "%.2f      # depth\n", d(Depth));
    std::fprintf(f, "%.1f      # length\n", d(Length));
    std::fprintf(f, "%.1f      # width\n", d(Width));
    if (!(Width > Length)) {
        std::fprintf(f, "%.2f        # overlap (only important for BCCN__1 and BCCN__2)\n", d(Overlap));
        if (!(Overlap > Depth)) {
            std::fprintf(f, "%.2f      # basement insulation resistance\n", d(InsulationRsi));
            std::fprintf(f, "%.2f      # soil conductivity\n", d(SoilConductivity));
            std::fprintf(f, "%.2f      # depth of water table\n", d(WaterTableDepth));
            std::fprintf(f, "%.2f      # annually-averaged soil temp.\n", d(SoilMean));
            std::fprintf(f, "%.2f      # amplitude of grnd-temp's annual sine wave\n", d(SoilAmplitude));
            std::fprintf(f, "%.2f      # phase lag of ground temp's annual sine wave\n", d(SoilPhaseLag));
        }
    }
    EspCloseWritten(f);
    return true;
}

bool EspBasement::Read() {
    std::FILE* f = std::fopen(FilePath.c_str(), "r");
    if (!f) return false;
    char line[256];
    // Skips the three "#" lines that Write puts ahead of the values. A file that ends within them
    // still counts as read, and no field changes.
    for (int i = 0; i < 3; ++i)
        if (!std::fgets(line, sizeof line, f)) {
            EspCloseWritten(f);
            return true;
        }
    // Values are told apart by line position alone, so this order has to follow the rows in Write.
    float* fields[] = {&Height, &Depth, &Length, &Width, &Overlap, &InsulationRsi, &SoilConductivity,
                       &WaterTableDepth, &SoilMean, &SoilAmplitude, &SoilPhaseLag};
    for (std::size_t i = 0; i < sizeof fields / sizeof fields[0]; ++i) {
        if (!std::fgets(line, sizeof line, f)) break;
        float v = 0;
        // The scan stops at the blank before the "#" note. A line without a leading number leaves
        // its field alone but still uses up its position.
        if (std::sscanf(line, "%f", &v) == 1) *fields[i] = v;
        // Index 3 is the width, so both sides are known by now; the longer one becomes Length,
        // which the writers need for a full file.
        if (i == 3 && Width > Length) std::swap(Width, Length);
    }
    EspCloseWritten(f);
    return true;
}

}  // namespace espr
