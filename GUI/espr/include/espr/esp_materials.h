// Material layers, constructions and the exporter's material code table:
// the translation of the house's construction and window codes into ESP-r
// layer properties, and the construction builder that uses it.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "espr/esp_components.h"

class CCodeEditData;
class CCodeEditDataArray;

namespace espr {

// One material layer: conductivity W/m K, density kg/m3, specific heat
// J/kg K, thickness m, then four words that stay 0.
struct EspLayer {
    float conductivity = 0, density = 0, specificHeat = 0, thickness = 0;
    float spare[4] = {0, 0, 0, 0};
    EspLayer() = default;
    EspLayer(float k, float rho, float cp, float t) : conductivity(k), density(rho), specificHeat(cp), thickness(t) {}
    static EspLayer FromMillimetres(float mm, float k, float rho, float cp) { return {k, rho, cp, mm / 1000.0f}; }
};

struct EspSurfaceMaterial {
    float conductivity = 0, density = 0, specificHeat = 0, emissivity = 0, absorptivity = 0;
    float spare[4] = {0, 0, 0, 0};
    EspSurfaceMaterial(float k, float rho, float cp, float e, float a)
        : conductivity(k), density(rho), specificHeat(cp), emissivity(e), absorptivity(a) {}
};

// A layer list with its air gaps (1-based layer position -> resistance).
// The thickest solid layer the simulator takes as normal (m): a layer
// written thicker becomes one this thick of the same resistance.
inline constexpr float kMaxLayerThickness = 0.5f;

class EspConstruction {
public:
    EspConstruction();  // the RSI 1.0 wall
    static EspConstruction Empty();
    void AddLayer(const EspLayer& layer) { layers.push_back(layer); }
    void AddAirGap(int position, float resistance) { gaps[position] = resistance; }
    void SetWallDataWithRSI(float rsi);
    void SetFloorDataWithRSI(float fRSITotal);
    void SetDoorDataWithRSI(float rsi);
    void SetCeilingDataWithRSI(float rsi);
    void WriteToLayerSet(EspConstructionFile& cf, int zone, int s, bool reversed) const;
    // The resistance of the layers (solid layers by thickness and
    // conductivity, air layers by their gap resistance), films not counted.
    float LayerRsi() const;
    // Makes the layers give `rsi` (within 2 %): an insulation layer makes up
    // what is missing, the solid layers' conductivities rise together when
    // they give too much, and a surface with no layer gets one of that
    // resistance.  A target of 0.001 or less (or not a number) changes
    // nothing: a surface whose films leave it the least layer the exporter
    // gives (a tenth of its RSI, 0.01 for a crawl space's wall of RSI 0.1)
    // keeps that layer whichever unit system its RSI came from.
    void MatchRsi(float rsi);

    std::vector<EspLayer> layers;
    std::map<int, float> gaps;

private:
    struct empty_tag {};
    explicit EspConstruction(empty_tag) {}
};

// The glazing record of a window code of the house's code library.
struct EspGlazingRecord {
    float value1 = 0, centreValue = 0, edgeValue = 0, value4 = 0, frameWidth = 0;
    std::int32_t windowType = 0;
};

// Optics of a glazing: visible transmittance, solar transmission at the
// five angle slots (0, 40, 50/60, 70, 80 degrees), absorption of up to five
// layers at the same slots, and the layer count.
struct EspOpticsRecord {
    float visible = 0;
    float transmission[5] = {};
    float absorption[5][5] = {};
    std::int32_t layerCount = 0;
};

class EspMaterialTable {
public:
    static EspMaterialTable* Instance();
    // The solid layers (0-based, outside in) and the layer count of a
    // glazing by its code's first character; `row`, when given, is an optics
    // row of a code the character does not name (its count of values).
    static const std::vector<int>& GlazingSolidLayers(char c, const float* row);
    static int GlazingLayerCount(char c, const float* row);

    EspLayer GetMaterial(const std::string& key) const;
    EspLayer GetLayerAt(const std::string& code, int position) const;
    EspLayer GetGridLayer(int position, int column) const;
    static int ColumnOf(char c);

    EspConstruction GetLibraryConstruction(std::int16_t number);
    void SetLibraryConstruction(std::int16_t number, const EspConstruction& c);
    std::string GetLibraryCode(std::int16_t number);
    void SetLibraryCode(std::int16_t number, const std::string& code);
    EspGlazingRecord GetGlazingRecord(std::int16_t number) const;
    void SetGlazingRecord(std::int16_t number, const EspGlazingRecord& record);
    // The same two stores under the names the model builder uses.
    void SetWindowName(std::int16_t number, const std::string& name) { SetLibraryCode(number, name); }
    void SetWindowRecord(std::int16_t number, const EspConstruction& c) { SetLibraryConstruction(number, c); }
    // Forgets every code-library entry (each export starts afresh).
    void ClearLibrary();
    // The code-library step of an export: forgets the previous house's
    // entries and registers each entry of this house's code list.
    void RegisterHouseCodes(const CCodeEditDataArray& codes);

    EspOpticsRecord GetGlazingLayers(const std::string& code);
    float GlazingValue(const EspSurfaceNode& window);
    static float FrameFraction(int type, float width, float height, float frameWidth);
    static float CentreGlassFraction(int type, float width, float height, float frameWidth);
    static float EdgeGlassFraction(int type, float width, float height, float frameWidth);

    // Read-only views for checks of the fixed content.
    const std::map<std::string, EspLayer>& Materials() const { return materials; }
    const std::string& GridKey(int position, int column) const { return codeGrid[position][column]; }
    const std::map<std::string, float>& VisibleTransmittance() const { return visibleTransmittance; }
    const std::map<std::string, float>& CentreGlassValues() const { return centreGlassValues; }
    const std::map<int, std::vector<float>>& EdgeCoefficients() const { return edgeCoefficients; }
    const std::map<std::string, float>& FrameWidths() const { return frameWidths; }
    const std::map<std::string, std::array<float, 5>>& Transmission() const { return transmission; }
    const std::map<std::string, std::vector<std::array<float, 5>>>& Absorption() const { return absorption; }
    // Number of fixed optics rows compiled in.
    static int FixedOpticsRowCount();
    // Merges one optics row (key, angle in degrees, p1..p5, negative absent).
    void MergeOpticsRow(const std::string& key, int angle, const float p[5]);

private:
    EspMaterialTable();
    std::string codeGrid[10][36];
    std::map<std::string, EspLayer> materials;
    std::map<std::string, float> visibleTransmittance;
    std::map<std::int16_t, EspConstruction> libraryConstructions;
    std::map<std::int16_t, std::string> libraryCodes;
    std::map<std::int16_t, EspGlazingRecord> glazingRecords;
    std::map<std::string, std::array<float, 5>> transmission;
    std::map<std::string, std::vector<std::array<float, 5>>> absorption;
    std::map<std::string, float> centreGlassValues;
    std::map<int, std::vector<float>> edgeCoefficients;
    std::map<std::string, float> frameWidths;
};

namespace EspConstructionBuilder {
EspConstruction BuildFromSurfaceCode(EspSurfaceNode& node);
EspConstruction BuildWindow(EspSurfaceNode& node, int unused = 0);
EspConstruction BuildFoundationFloor(const EspSurfaceNode& node);
EspConstruction BuildRoof(const EspRoofDescription& roof, bool gable);
EspConstruction BuildFromCode(const CCodeEditData& entry);
EspConstruction BuildFromRSI(int kind, float rsi);
// Where the texts of unsupported layers and out-of-range floor RSIs go
// (the exporter's log when open, else the standard output); tests swap it.
void set_diagnostic_sink(void (*sink)(const std::string&));
void reset_diagnostic_sink();
}  // namespace EspConstructionBuilder

// Glass constants of the builders.
inline constexpr float kGlassResistance = 0.003f / 0.9f;
inline constexpr float kFilmResistance = 0.0005f / 0.14f;

}  // namespace espr
