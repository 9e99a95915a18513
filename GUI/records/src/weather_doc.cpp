/*
 * Holds a library of monthly weather records by city and region and moves it to and from an
 * archive. Names, ids, deleted flags and records are parallel arrays, so one index reaches the
 * same city in all of them, and they have to grow together. A city refers to its region by id
 * rather than by index, so the link survives when deleted regions are left out of the file.
 * Loading rejects lists whose sizes disagree and starts with nothing marked deleted.
 */
#include "rt/std_common.h"

#include "records/weather_doc.h"

#include "rt/host.h"

RUVO_IMPLEMENT_SERIAL(CWeatherData, CObject, 0)

CWeatherData::CWeatherData() {
    m_station = {45.0f, 0.1f, 0, 0, 0, 0, 0};
    // Series and months both count from 1.
    for (int m = 1; m <= kMonths; ++m) Series(6, m) = 0.01f;
}

void CWeatherData::Serialize(CArchive& ar) {
    auto io = [&](float& v) {
        if (ar.IsStoring())
            ar << v;
        else
            ar >> v;
    };
    for (float& v : m_station) io(v);
    // The nesting is part of the format: all series of month 1 come first, then those of month 2.
    // Storing and loading share this loop, so they cannot drift apart.
    for (int m = 1; m <= kMonths; ++m)
        for (int s = 1; s <= kSeries; ++s) io(Series(s, m));
}

void CWeatherDataArray::Serialize(CArchive& ar) {
    // Every record handed to the file is live (the document leaves the
    // deleted cities out before storing).
    librec::RecordArray<CWeatherData>::Serialize(ar, [](const CWeatherData&) { return true; },
                                                 CWeatherData::kFloats * 4);
}

namespace {

void write_names(CArchive& ar, const std::vector<CString>& names) {
    ar.WriteCount(static_cast<std::uint32_t>(names.size()));
    for (const CString& s : names) ar << s;
}
void read_names(CArchive& ar, std::vector<CString>& names) {
    // A stored name takes at least one byte, hence the 1. The count is read before the old names
    // are cleared.
    const std::uint32_t n = ar.ReadCount(1);
    names.clear();
    names.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        CString s;
        ar >> s;
        names.push_back(std::move(s));
    }
}

}  // namespace

// Returns the document to an empty library. The parallel arrays are emptied together, and -1
// stands for no city in both index fields.
void CWeatherDoc::DeleteContents() {
    m_version = kVersion;
    m_selectedIndex = -1;
    m_currentCity = -1;
    m_directory = 0;
    m_cityRegionIds.RemoveAll();
    m_regionIds.RemoveAll();
    m_cityNames.clear();
    m_regionNames.clear();
    m_cityDeleted.clear();
    m_regionDeleted.clear();
    m_records.RemoveAll();
    m_units = 0;
}

void CWeatherDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The live regions and cities only; the records themselves are not
        // copied.
        std::vector<CString> regionNames, cityNames;
        CUIntArray regionIds, cityRegionIds;
        for (int r = 0; r < GetRegionCount(); ++r) {
            // A row beyond the end of the flags counts as live. Ids are copied unchanged, so the
            // cities' region ids still match after gaps close.
            if (r < static_cast<int>(m_regionDeleted.size()) && m_regionDeleted[static_cast<std::size_t>(r)]) continue;
            regionNames.push_back(m_regionNames[static_cast<std::size_t>(r)]);
            regionIds.Add(m_regionIds.GetAt(r));
        }
        // `live` borrows the document's records: it gives them back however
        // the storing ends (a name the file's code page cannot hold throws
        // before the records are written).
        CWeatherDataArray live;
        // Declared after `live`, so it is destroyed first: release() empties each pointer before
        // the array's destructor runs. Otherwise the records would be deleted while m_records
        // still holds them.
        struct GiveBack {
            CWeatherDataArray& a;
            ~GiveBack() {
                for (auto& p : a.items) (void)p.release();
            }
        } giveBack{live};
        // Positions close up in the file but not in memory: with city 1 of three deleted, city 2
        // is stored as the second entry and keeps index 2 here.
        for (int c = 0; c < GetCityCount(); ++c) {
            if (c < static_cast<int>(m_cityDeleted.size()) && m_cityDeleted[static_cast<std::size_t>(c)]) continue;
            cityNames.push_back(m_cityNames[static_cast<std::size_t>(c)]);
            cityRegionIds.Add(m_cityRegionIds.GetAt(c));
            live.items.emplace_back(m_records.GetAt(c));
        }
        ar << m_version;
        write_names(ar, regionNames);
        regionIds.Serialize(ar);
        write_names(ar, cityNames);
        cityRegionIds.Serialize(ar);
        live.Serialize(ar);
        ar << m_directory << m_units;
        return;
    }
    ar >> m_version;
    // Checked before anything else is read, since a newer layout need not match the reads below.
    if (!(m_version <= kVersion)) {
        host::message_box(LibString(2861), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        ar.Fail(CArchiveException::badIndex, "the weather library's version is newer than this program reads");
    }
    read_names(ar, m_regionNames);
    m_regionIds.Serialize(ar);
    read_names(ar, m_cityNames);
    m_cityRegionIds.Serialize(ar);
    m_records.Serialize(ar);
    ar >> m_directory >> m_units;
    // The parallel arrays must agree, or indexes would run past them.
    if (m_regionIds.GetSize() != GetRegionCount() || m_cityRegionIds.GetSize() != GetCityCount() ||
        m_records.GetSize() != GetCityCount())
        ar.Fail(CArchiveException::badIndex, "the weather library's city and region lists do not agree");
    // Only live entries are stored, so each loaded one starts undeleted. The flags are sized anew
    // to match the names.
    m_regionDeleted.assign(m_regionNames.size(), false);
    m_cityDeleted.assign(m_cityNames.size(), false);
}

bool CWeatherDoc::LoadFromFile(const std::string& path) { return ReadFile(path, true); }

// Returns an index, not an id. The name has to match exactly.
int CWeatherDoc::FindOrAddRegion(const CString& name) {
    for (int r = 0; r < GetRegionCount(); ++r)
        if (m_regionNames[static_cast<std::size_t>(r)] == name) return r;
    std::uint32_t id = 0;
    // Takes the highest id in use, deleted regions included, and adds one: ids 1, 4 and 2 give 5,
    // and an empty list gives 1. No existing city can thus point at the new region by accident.
    for (int r = 0; r < m_regionIds.GetSize(); ++r) id = std::max(id, m_regionIds.GetAt(r));
    m_regionNames.push_back(name);
    m_regionIds.Add(id + 1);
    m_regionDeleted.push_back(false);
    SetModifiedFlag(true);
    return GetRegionCount() - 1;
}

// An unknown id gives an empty name.
CString CWeatherDoc::RegionNameOfId(std::uint32_t id) const {
    for (int r = 0; r < m_regionIds.GetSize(); ++r)
        if (m_regionIds.GetAt(r) == id) return m_regionNames[static_cast<std::size_t>(r)];
    return CString();
}

// regionId is an id as held in m_regionIds, not a region index. The same name in another region is
// added without asking.
int CWeatherDoc::AddCity(const CString& name, std::uint32_t regionId) {
    for (int c = 0; c < GetCityCount(); ++c) {
        if (m_cityNames[static_cast<std::size_t>(c)] == name && m_cityRegionIds.GetAt(c) == regionId) {
            const CString text = FillTexts(LibString(10051), {name, RegionNameOfId(regionId)});
            const int answer = host::message_box(text, "Ruvovar", host::Buttons::OkCancel, host::Icon::Question);
            // OK hands back the existing city's index and Cancel gives -1; neither adds anything,
            // so callers must expect -1.
            return answer == host::IDOK ? c : -1;
        }
    }
    // All four city arrays grow by one here, which keeps the index common to them. The record
    // starts with the constructor's defaults.
    m_cityNames.push_back(name);
    m_cityRegionIds.Add(regionId);
    m_cityDeleted.push_back(false);
    m_records.Add(std::make_unique<CWeatherData>());
    SetModifiedFlag(true);
    return GetCityCount() - 1;
}

CWeatherDoc::DirectoryImport& CWeatherDoc::DirectoryImportStep() {
    // One step is shared by all documents and created on first call. It is returned by reference,
    // so a caller can assign the function that ImportDirectory runs.
    static DirectoryImport step;
    return step;
}

void CWeatherDoc::ImportDirectory(const std::string& path) {
    // Does nothing while no step has been set, and the caller is not told.
    if (DirectoryImportStep()) DirectoryImportStep()(*this, path);
}
