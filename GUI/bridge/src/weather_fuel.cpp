// The house's weather and fuel costs for the core, the fuel-cost files the
// core reads and writes, and the fuel-cost loader the core calls back.
#include "rt/std_common.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "records/fuel_doc.h"
#include "records/weather_doc.h"
#include "model/house_data.h"
#include "qor/blocks/all.h"
#include "qor/econ.h"
#include "rt/paths.h"

using namespace qor;

namespace {

// Rate i (1-based) of the core's fuel blocks from one library rate.
void copyRate(int i, const CFuelCostData& r) {
    FUELC02.FUELNAM(i) = std::string_view(r.name);
    FUELC02.FUELDOC(i) = std::string_view(r.comment);
    FUELC01.FUELUNT(i) = r.units;
    FUELC01.FUELTYP(i) = r.fuelType + 1;
    // Five blocks of two values, the second value first: block 1 is the
    // minimum charge and its quantity, blocks 2-5 the block prices and
    // their limits.
    const float first[5] = {r.minimumCharge, r.blockPrice[0], r.blockPrice[1], r.blockPrice[2], r.blockPrice[3]};
    const float second[5] = {r.minimumLimit, r.blockLimit[0], r.blockLimit[1], r.blockLimit[2], r.blockLimit[3]};
    for (int k = 1; k <= 5; ++k) {
        FUELC01.FUELDAT(i, 2 * k - 1) = second[k - 1];
        FUELC01.FUELDAT(i, 2 * k) = first[k - 1];
    }
}

// Every rate of the library (at most the core's 80) into the fuel blocks.
void copyRates(const CFuelCostDoc& doc) {
    const int n = std::min(doc.rates.GetSize(), kCoreFuelRates);
    FUELC01.NUMFUEL = n;
    for (int i = 1; i <= n; ++i)
        if (const CFuelCostData* r = doc.rates.GetAt(i - 1)) copyRate(i, *r);
}

CHouseData* firstHouseRecord(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i)->m_type == kTypeHouse) return list.GetAt(i)->GetDataAs<CHouseData>();
    return nullptr;
}
CHouseData* lastHouseRecord(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (list.GetAt(i)->m_type == kTypeHouse) return list.GetAt(i)->GetDataAs<CHouseData>();
    return nullptr;
}

std::string upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace

int CCoreBridge::LoadWeather(IBridgeDocument& doc, int load) {
    const CHouseData* house = firstHouseRecord(doc);
    const int region = house ? house->m_defaultRegion : 0;
    const int city = house ? house->m_defaultCity : 0;
    const std::string path = doc.GetWeatherPath();
    const std::string kind = upper(path.size() >= 3 ? path.substr(path.size() - 3) : path);
    rt::int32 mode = 1;
    rt::int32 st = 0;
    if (kind == "DIR") {
        if (load) {
            // The core splits the folder from the name at its own
            // separator: a path of this system goes in its stored form.
            FILNAM.HFILE1 = rt::to_stored_path(path);
            const std::size_t cut = path.find_last_of("\\/");
            FILNAM.WTHDIR = cut == std::string::npos ? std::string_view(path) : std::string_view(path).substr(cut + 1);
            bridge_core_calls().wthand(11, st);
        }
        mode = 1;
        RAWDAT.WTHRF = static_cast<std::int16_t>(city);
        RAWDAT.WTHREG = static_cast<std::int16_t>(region);
    } else if (kind == "WEA") {
        if (load) {
            CWeatherDoc lib;
            lib.LoadFromFile(path);
            std::string name(path, 0, path.size() - 3);
            name.append("WTH");
            FILNAM.HFILE1 = name;
            FILNAM.WTHDIR = name;
            FILNAM.USEWTF = name;
            // A position beyond the last entry takes the first; an empty
            // library leaves names blank and the station unwritten.
            const int nRecords = lib.m_records.GetSize();
            CWeatherData* station = nullptr;
            if (nRecords > 0) station = lib.m_records.GetAt(city >= 0 && city < nRecords ? city : 0);
            int regionPos = -1;
            for (int r = 0; r < lib.m_regionIds.GetSize(); ++r)
                if (static_cast<int>(lib.m_regionIds.GetAt(r)) == region) regionPos = r;
            CString regionName;
            if (regionPos >= 0 && regionPos < lib.GetRegionCount())
                regionName = lib.m_regionNames[static_cast<std::size_t>(regionPos)];
            else if (lib.GetRegionCount() > 0)
                regionName = lib.m_regionNames[0];
            REPTCHC.RGNAME = std::string_view(regionName);
            FILNAM.USEPRV = std::string_view(regionName);
            CString cityName;
            if (city >= 0 && city < lib.GetCityCount())
                cityName = lib.m_cityNames[static_cast<std::size_t>(city)];
            else if (lib.GetCityCount() > 0)
                cityName = lib.m_cityNames[0];
            RAWCHR.CTYNAM = std::string_view(cityName);
            FILNAM.USECTY = std::string_view(cityName);
            if (station) {
                // Header values h1..h7 go in the order h3, h4, h2, h1, h5,
                // h6, h7 of the station words.
                PARM.DHDBT = station->Station(3);
                PARM.DGT = station->Station(4);
                PARM.DEGDAY = station->Station(2);
                PARM.CTYLAT = station->Station(1);
                PARM.DCDBT = station->Station(5);
                PARM.DCWBT = station->Station(6);
                PARM.FINDEX = station->Station(7);
                for (int m = 1; m <= 12; ++m) {
                    PARM.GLOBAL(m) = station->Series(1, m);
                    PARM.DIFUSE(m) = station->Series(2, m);
                    PARM.TEMP(m) = station->Series(3, m);
                    PARM.WBTEMP(m) = station->Series(4, m);
                    PARM.TMPAMP(m) = station->Series(5, m);
                    PARM.STDTMP(m) = station->Series(6, m);
                    PARM.WIND(m) = station->Series(7, m);
                }
                DEVICE.WTHLIB = lib.m_directory == 0 ? 1 : 0;
                bridge_core_calls().wthand(5, st);
            }
        }
        mode = 2;
        RAWDAT.WTHRF = -13;
        RAWDAT.WTHREG = -13;
    }
    if (!load) return 1;
    st = 0;
    bridge_core_calls().lodwth(mode, st);
    if (st != 0) {
        ShowMessage(bridgemsg::kWeatherNotLoaded);
        return 0;
    }
    return 1;
}

namespace {
// The library LoadFuelLibrary read, kept for the fuel-cost transfer that
// follows it in the same calculation (which takes it and leaves none), so
// that a calculation reads the library once.
struct PendingFuelLibrary {
    std::string path;
    std::unique_ptr<CFuelCostDoc> library;
};
PendingFuelLibrary& pending_fuel_library() {
    static PendingFuelLibrary pending;
    return pending;
}
void reset_pending_fuel_library() { pending_fuel_library() = PendingFuelLibrary(); }
}  // namespace

int CCoreBridge::LoadFuelLibrary(const CString& path) {
    reset_pending_fuel_library();
    if (path.empty()) return 0;
    auto lib = std::make_unique<CFuelCostDoc>();
    if (lib->LoadFromFile(path)) {
        copyRates(*lib);
        pending_fuel_library() = PendingFuelLibrary{std::string(path), std::move(lib)};
    } else {
        FUELC01.NUMFUEL = 0;
    }
    return 0;
}

void CCoreBridge::TransferFuelCosts(IBridgeDocument& doc) {
    // The library the calculation's LoadFuelLibrary just read (taken on
    // every call, so never kept past it), else read here.
    PendingFuelLibrary pending = std::move(pending_fuel_library());
    reset_pending_fuel_library();
    const CString path = doc.GetFuelCostPath();
    if (path.empty()) return;
    CHouseData* house = lastHouseRecord(doc);
    // The core keeps file names in its stored form (the house data file
    // writes it so).
    FUELC02.FCFILN = rt::to_stored_path(std::string(path));
    FUELC01.FCFLdd = 1;
    FUELC01.FRSet = 1;
    if (!house) return;
    std::unique_ptr<CFuelCostDoc> read;
    bool loaded = pending.library && pending.path == std::string(path);
    if (!loaded) {
        read = std::make_unique<CFuelCostDoc>();
        loaded = read->LoadFromFile(path);
    }
    const CFuelCostDoc& lib = read ? *read : *pending.library;
    for (int f = 1; f <= 5; ++f)
        for (int m = 1; m <= 12; ++m) {
            const int pos = house->m_monthlyRates == 0 ? f - 1 : (f - 1) + 5 * (m - 1);
            const int rateId = static_cast<int>(house->GetRateId(pos));
            RAWDAT.FUELRT(f, m) = loaded ? lib.GetRateNumber(rateId, f - 1) : 0;
        }
    // The rates' fuel codes, which the calculation reads back into rate
    // numbers against the loaded library.
    // A library the core does not hold (or holds without every fuel) leaves
    // the codes and the flags as they are.
    if (loaded && FUELC01.NUMFUEL > 0) {
        const auto loadedFlag = FUELC01.FCFLdd, setFlag = FUELC01.FRSet;
        rt::int32 months = 0;
        FRLOAD(1, months);
        if (months == 0) FUELC01.FCFLdd = loadedFlag, FUELC01.FRSet = setFlag;
    }
}

int CCoreBridge::ImportFuelCosts(const CString& path) {
    FILNAM.HFILE1 = std::string_view(path);
    rt::int32 st = 0;
    bridge_core_calls().fuelhand(2, st);
    // FUELHAND's status is non-zero when it loaded the file: 1 "loaded".
    return st != 0 ? 1 : 0;
}

int CCoreBridge::ExportFuelCosts(const CString& path) {
    FILNAM.HFILE1 = std::string_view(path);
    rt::int32 st = 0;
    bridge_core_calls().fuelhand(3, st);
    return st == 0 ? 1 : 0;
}

int CCoreBridge::FuelCostReport(const CFuelCostDoc& doc, const CString& pathName) {
    FILNAM.HFILE1 = std::string_view(pathName);
    if (doc.rates.GetSize() > 0) copyRates(doc);
    DEVICE.LISTUN = 3;
    rt::int32 st = 0;
    bridge_core_calls().fuelhand(7, st);
    return st == 0 ? 1 : 0;
}

void NewFuelCost(const char* fileName) {
    FUELC01.NUMFUEL = 0;
    if (!fileName) return;
    CFuelCostDoc lib;
    if (lib.LoadFromFile(fileName)) copyRates(lib);
}
