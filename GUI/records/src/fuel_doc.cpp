/*
 * Keeps the rates of a fuel-cost library, finds them by id or by number, and loads and stores the
 * library. A rate number counts from 1 among the rates of one fuel in list order, and 0 means
 * none; HouseRate goes from an id to such a number and back to a record. Deleting a rate only
 * marks it, so it keeps its place and the lookups still count it.
 */
#include "rt/std_common.h"

#include "records/fuel_doc.h"

#include "rt/host.h"
#include "rt/paths.h"

RUVO_IMPLEMENT_SERIAL(CFuelCostData, CObject, 0)

namespace {
// name, id, comment, units, type, 10 floats
constexpr std::size_t kRateFieldBytes = 1 + 4 + 1 + 2 + 4 + 40;
}  // namespace

// The order is the file format. Two minimum values, four prices and four limits are the ten floats
// counted in kRateFieldBytes.
void CFuelCostData::Serialize(CArchive& ar) {
    ArchiveExchange(ar, name);
    ArchiveExchange(ar, id);
    ArchiveExchange(ar, comment);
    ArchiveExchange(ar, units);
    ArchiveExchange(ar, fuelType);
    ArchiveExchange(ar, minimumCharge);
    ArchiveExchange(ar, minimumLimit);
    for (float& p : blockPrice) ArchiveExchange(ar, p);
    for (float& l : blockLimit) ArchiveExchange(ar, l);
    // The mark is not part of the stored fields, so a loaded rate starts out live.
    if (ar.IsLoading()) deleted = 0;
}

// Selection sort that moves the largest limit to the end in each round, with its price. A limit of
// 0 ranks above all others: 500, 0, 200, 0 becomes 200, 500, 0, 0.
void CFuelCostData::SortBlocks() {
    for (int s = 3; s >= 1; --s) {
        int k = 0;
        long m = static_cast<long>(blockLimit[0]);
        for (int i = 0; i <= s; ++i) {
            if (blockLimit[i] == 0.0f || (m != 0 && static_cast<float>(m) < blockLimit[i])) {
                k = i;
                m = static_cast<long>(blockLimit[i]);
            }
        }
        std::swap(blockLimit[k], blockLimit[s]);
        std::swap(blockPrice[k], blockPrice[s]);
    }
}

void CFuelCostDataArray::Serialize(CArchive& ar) {
    librec::RecordArray<CFuelCostData>::Serialize(ar, [](const CFuelCostData& r) { return r.deleted == 0; },
                                                  kRateFieldBytes);
}

// Counts the rates of the fuel up to the one with the id. For ids 7, 8, 9 with fuels 0, 1, 0, id 9
// has number 2 in fuel 0. Ids are compared as 16-bit values, and the last match wins.
std::int16_t CFuelCostDataArray::GetRateNumber(int rateId, int fuelType) const {
    std::int16_t result = 0, count = 0;
    const auto wanted = static_cast<std::int16_t>(rateId);
    for (const auto& r : items) {
        if (r->fuelType == fuelType) ++count;
        if (static_cast<std::int16_t>(r->id) == wanted) result = count;
    }
    return result;
}

// The reverse step: for the same list, fuel 0 and number 2 give id 9. Without such a rate the
// result is 0.
std::int16_t CFuelCostDataArray::GetRateIdByNumber(int fuelType, int number) const {
    std::int16_t result = 0;
    int counts[5] = {0, 0, 0, 0, 0};
    for (const auto& r : items) {
        if (r->fuelType < 0 || r->fuelType > 4) continue;  // no counter for it
        const int c = ++counts[r->fuelType];
        if (c == number && r->fuelType == fuelType) result = static_cast<std::int16_t>(r->id);
    }
    return result;
}

const CFuelCostData* CFuelCostDataArray::HouseRate(int rateId, int fuelType) const {
    const int number = GetRateNumber(rateId, fuelType);
    if (number < 1) return nullptr;
    int count = 0;
    for (const auto& r : items)
        if (r->fuelType == fuelType && ++count == number) return r.get();
    return nullptr;
}

// An index of 0 means either the first rate or no match.
std::int16_t CFuelCostDataArray::FindRateIndex(int rateId) const {
    std::int16_t result = 0;
    const auto wanted = static_cast<std::int16_t>(rateId);
    for (int i = 0; i < GetSize(); ++i)
        if (static_cast<std::int16_t>(items[static_cast<std::size_t>(i)]->id) == wanted)
            result = static_cast<std::int16_t>(i);
    return result;
}

bool CFuelCostDoc::OnNewDocument() {
    if (!CLibraryDocument::OnNewDocument()) return false;
    for (int i = 0; i < 5; ++i) defaultRateIds.Add(9999);
    return true;
}

void CFuelCostDoc::DeleteContents() {
    version = kVersion;
    defaultRateIds.RemoveAll();
    nextId = 1;
    selectedIndex = -1;
    editedIndex = -1;
    rates.RemoveAll();
    readOnly = 0;
}

// A read-only library ignores both setting and clearing the flag.
void CFuelCostDoc::SetModifiedFlag(bool modified) {
    if (readOnly == 0) CLibraryDocument::SetModifiedFlag(modified);
}

void CFuelCostDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << version;
    } else {
        ar >> version;
        // The negated form also refuses a NaN version.
        if (!(version <= kVersion)) {
            host::message_box(LibString(2861), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
            ar.Fail(CArchiveException::badIndex, "the fuel-cost library's version is newer than this program reads");
        }
    }
    rates.Serialize(ar);
    defaultRateIds.Serialize(ar);
    ArchiveExchange(ar, readOnly);
    ArchiveExchange(ar, nextId);
}

namespace {
constexpr std::size_t kMaxFuelLibraryBytes = std::size_t(4) << 20;
}  // namespace

bool CFuelCostDoc::LoadFromFile(const std::string& path) {
    // A house or the preferences may hold the stored form of the name
    // ("…StdLibs\\fuelLib.flc"): the file it stands for is read.
    const std::string native = rt::resolve_path(path);
    std::vector<std::uint8_t> probe;
    // A fuel-cost library is small (the core takes at most 4 MB of one):
    // a larger file is not read whole.
    std::string why;
    // This first read only finds out whether the file can be read and why not; its bytes are not
    // used, and ReadFile below does the loading.
    if (!CArchive::LoadBytesFromFile(native, probe, &why, kMaxFuelLibraryBytes)) {
        // With the system's reason (no permission, a disk error, too large).
        CString text = FillTexts(LibString(2870), {path});
        if (!why.empty()) text += "\n" + why;
        host::message_box(text, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return false;
    }
    return ReadFile(native, true);
}

// The caller supplies the id; nextId is not advanced here.
int CFuelCostDoc::AddRate(const CString& rateName, int fuelType, int rateId) {
    auto r = std::make_unique<CFuelCostData>();
    r->name = rateName;
    r->fuelType = fuelType;
    r->id = rateId;
    r->units = 1;  // the fuel's first unit of sale until one is chosen
    const int index = rates.Add(std::move(r));
    SetModifiedFlag(true);
    return index;
}

// Returns the marked record, which the list still owns, or null for an index out of range. Other
// indexes stay valid because nothing is removed.
CFuelCostData* CFuelCostDoc::DeleteRate(int index) {
    if (index < 0 || index >= rates.GetSize()) return nullptr;
    CFuelCostData* r = rates.GetAt(index);
    r->deleted = 1;
    return r;
}

// Names need to differ only within one fuel. The rate with the given id is skipped, and rates
// marked deleted still count.
bool CFuelCostDoc::IsRateNameUnique(const CString& rateName, int rateId, int fuelType) const {
    for (const auto& r : rates.items)
        if (r->id != rateId && r->fuelType == fuelType && r->name == rateName) return false;
    return true;
}

// A table is needed because the string ids are not consecutive: type 3 is 2846, type 4 is 2420.
CString FuelTypeName(int fuelType) {
    static const unsigned ids[5] = {2417, 2418, 2419, 2846, 2420};
    if (fuelType < 0 || fuelType > 4) return CString();
    return LibString(ids[fuelType]);
}
