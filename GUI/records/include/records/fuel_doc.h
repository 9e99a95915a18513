// The fuel-cost library (".flc"): fuel rates with a minimum charge and up
// to four price blocks.  The core reads the same file (qor/econ.h).
#pragma once
#include "classlib/collections.h"
#include "records/library_doc.h"
#include "records/record_array.h"

class CFuelCostData : public CObject {
    RUVO_DECLARE_SERIAL(CFuelCostData)
public:
    CFuelCostData() = default;
    CFuelCostData(const CFuelCostData&) = default;
    CFuelCostData& operator=(const CFuelCostData&) = default;
    void Serialize(CArchive& ar) override;
    // Puts the four blocks in order of their limits, limits of 0 last.
    void SortBlocks();

    std::int32_t id = 0;
    std::int32_t deleted = 0;  // never stored
    std::int32_t inTree = 0;   // never stored
    std::int32_t fuelType = 0;
    float minimumCharge = 0;
    float minimumLimit = 0;
    std::int16_t units = 0;
    float blockPrice[4] = {0, 0, 0, 0};
    float blockLimit[4] = {0, 0, 0, 0};
    CString comment = "Put your comments here";
    CString name = "Block";
};

class CFuelCostDataArray : public librec::RecordArray<CFuelCostData> {
public:
    void Serialize(CArchive& ar);
    std::int16_t GetRateNumber(int rateId, int fuelType) const;
    std::int16_t GetRateIdByNumber(int fuelType, int number) const;
    std::int16_t FindRateIndex(int rateId) const;
    // The rate a house's rate id gives it for fuel `fuelType`, as the
    // calculation takes it: the rate of that fuel whose number is
    // GetRateNumber(rateId, fuelType) (none for 0).  A library exported to
    // an older fuel cost file and imported again numbers its rates anew;
    // the number of a rate among its fuel's rates stays.
    const CFuelCostData* HouseRate(int rateId, int fuelType) const;
};

class CFuelCostDoc : public CLibraryDocument {
public:
    static constexpr float kVersion = 1.0f;
    CFuelCostDoc() = default;

    bool OnNewDocument() override;
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    void SetModifiedFlag(bool modified = true) override;
    // Reads a library by path without a window; false (and an empty
    // library) when it cannot be read.
    bool LoadFromFile(const std::string& path);

    int AddRate(const CString& name, int fuelType, int id);
    CFuelCostData* DeleteRate(int index);
    bool IsRateNameUnique(const CString& name, int id, int fuelType) const;
    std::int16_t GetRateNumber(int rateId, int fuelType) const { return rates.GetRateNumber(rateId, fuelType); }
    std::int16_t GetRateIdByNumber(int fuelType, int number) const { return rates.GetRateIdByNumber(fuelType, number); }
    std::int16_t FindRateIndex(int rateId) const { return rates.FindRateIndex(rateId); }

    float version = kVersion;
    CUIntArray defaultRateIds;
    std::int16_t nextId = 1;
    std::int16_t selectedIndex = -1;
    std::int16_t editedIndex = -1;
    CFuelCostDataArray rates;
    std::int32_t readOnly = 0;
};

// The display name of a fuel type 0-4 (strings 2417, 2418, 2419, 2846, 2420).
CString FuelTypeName(int fuelType);
