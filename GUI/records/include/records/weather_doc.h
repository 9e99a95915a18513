// The weather library (".wea"): regions and their cities, each city with
// one weather record of seven station values and seven monthly series.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "classlib/collections.h"
#include "records/library_doc.h"
#include "records/record_array.h"

class CWeatherData : public CObject {
    RUVO_DECLARE_SERIAL(CWeatherData)
public:
    static constexpr int kStationValues = 7, kSeries = 7, kMonths = 12;
    static constexpr int kFloats = kStationValues + kSeries * kMonths;  // 91
    CWeatherData();
    CWeatherData(const CWeatherData&) = default;
    CWeatherData& operator=(const CWeatherData&) = default;
    // The 91 floats: station values, then month by month the seven series.
    void Serialize(CArchive& ar) override;
    // Converts the record to the unit system (0 metric, 1 imperial) through
    // the core's weather conversion (defined with the library's core
    // exchange).
    void ConvertUnits(int target);

    float& Station(int v) { return m_station.at(static_cast<std::size_t>(v - 1)); }  // 1..7
    float& Series(int s, int month) {                                                // 1..7, 1..12
        return m_series.at(static_cast<std::size_t>((s - 1) * kMonths + (month - 1)));
    }

    std::array<float, kStationValues> m_station{};
    std::array<float, kSeries * kMonths> m_series{};  // series-major in memory
};

class CWeatherDataArray : public librec::RecordArray<CWeatherData> {
public:
    void Serialize(CArchive& ar);
    // Every record in index order.
    void ConvertUnits(int target);
};

class CWeatherDoc : public CLibraryDocument {
public:
    static constexpr float kVersion = 1.0f;
    CWeatherDoc() = default;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    // Reads a library by path without a window; false (and an empty
    // library) when it cannot be read.
    bool LoadFromFile(const std::string& path);

    int FindOrAddRegion(const CString& name);
    // A new city with default weather in the region; a city of that name
    // already in the region asks (message 10051): OK gives the existing
    // city, Cancel -1.
    int AddCity(const CString& name, std::uint32_t regionId);
    CString GetUnitText(unsigned stringId) const { return UnitLabelPart(stringId, m_units); }
    int GetCityCount() const { return static_cast<int>(m_cityNames.size()); }
    int GetRegionCount() const { return static_cast<int>(m_regionNames.size()); }
    // The name of the region with that id; empty when none.
    CString RegionNameOfId(std::uint32_t id) const;
    // Fills the library from a core weather directory file through the
    // step the library's core exchange installs (nothing until then).
    void ImportDirectory(const std::string& path);
    using DirectoryImport = std::function<void(CWeatherDoc&, const std::string&)>;
    static DirectoryImport& DirectoryImportStep();

    float m_version = kVersion;
    std::int16_t m_selectedIndex = -1;
    std::int16_t m_currentCity = -1;
    std::uint32_t m_directory = 0;
    CUIntArray m_cityRegionIds;
    CUIntArray m_regionIds;
    std::vector<CString> m_cityNames;
    std::vector<CString> m_regionNames;
    std::vector<bool> m_cityDeleted;
    std::vector<bool> m_regionDeleted;
    CWeatherDataArray m_records;
    std::int16_t m_units = 0;
};
