// The record class of each component type.  One entry per record class the
// model has; a type without an entry (and every unassigned code) carries a
// bare CStoredData.  A new record class is added here with its type codes.
#include "model/envelope_data.h"
#include "model/house_data.h"
#include "model/house_object.h"
#include "model/opening_data.h"

namespace {

template <class T>
CStoredData* make_record() {
    return new T;
}

template <class T>
CStoredData* copy_record(const CStoredData& src) {
    if (const auto* p = dynamic_cast<const T*>(&src)) return new T(*p);
    return new T;
}

template <class T>
constexpr RecordType entry() {
    return RecordType{T::GetThisClass(), &make_record<T>, &copy_record<T>};
}

constexpr RecordType kBare = entry<CStoredData>();

struct TypeEntry {
    int type;
    RecordType record;
};

constexpr TypeEntry kTable[] = {
    {kTypeHouse, entry<CHouseData>()},
    {kTypeCeiling, entry<CCeilingData>()},
    {kTypeWall, entry<CWallData>()},
    {kTypeWindow, entry<CWindowData>()},
    {kTypeDoor, entry<CDoorData>()},
    {kTypeExposedFloor, entry<CFloorData>()},
    {kTypeCeilingKind45, entry<CCeilingData>()},
    {kTypeFloorHeader, entry<CFloorHdrData>()},
};

}  // namespace

const RecordType& RecordTypeOf(int type) {
    for (const auto& e : kTable)
        if (e.type == type) return e.record;
    return kBare;
}
