/*
 * Keeps the components of a house in an array that owns them: removing through RemoveAndDelete,
 * reloading or destroying the list deletes them. Lookups are linear scans by id, type, number or
 * position. A component marked deleted stays in the array until it is removed, and each query
 * decides for itself whether to skip it. Numbers are given when a component is added, while
 * ordinals follow from the current order, so sorting can change an ordinal but not an id or a
 * number.
 */
#include "rt/std_common.h"

#include "model/house_object_list.h"

#include <cstdio>

#include "classlib/archive.h"
#include "model/model_context.h"

namespace {
// The highest number handed out. When 1 to 10 are all in use, the searches for a free number
// return 0.
constexpr int kMaxNumber = 10;
// As the owner argument of CountType, this lets windows of every owner count.
constexpr int kAllOwners = 99;

// Types numbered across the whole list. Windows are not among them because Add numbers them within
// their owner.
bool numbered_in_type(int type) {
    switch (type) {
        case kTypeCeiling:
        case kTypeCeilingKind45:
        case kTypeWall:
        case kTypeDoor:
        case kTypeExposedFloor:
        case kTypeFoundation:
        case kTypeFloorHeader: return true;
        default: return false;
    }
}

// Floor headers count as walls in ordinals.
bool ordinal_match(int asked, int type) {
    if (asked == kTypeWall || asked == kTypeFloorHeader) return type == kTypeWall || type == kTypeFloorHeader;
    return asked == type;
}
}  // namespace

// Starts with an empty array and lets the assignment fill it with clones, so the two lists do not
// share components.
CHouseObjectList::CHouseObjectList(const CHouseObjectList& other) : CObArray() { *this = other; }

CHouseObjectList& CHouseObjectList::operator=(const CHouseObjectList& other) {
    if (this == &other) return *this;
    const int n = other.GetSize();
    for (int i = 0; i < n; ++i) Add(new CHouseObject(*other.GetAt(i)));
    return *this;
}

CHouseObjectList::~CHouseObjectList() { DeleteAll(); }

// The list takes ownership. Type and, for a window, owner must be set before the call, since both
// decide which numbers are searched.
int CHouseObjectList::Add(CHouseObject* ob) {
    const int i = CObArray::Add(ob);
    if (numbered_in_type(ob->m_type))
        ob->m_number = GetFirstFreeNumber(ob->m_type);
    else if (ob->m_type == kTypeWindow)
        ob->m_number = GetFirstFreeNumberInOwner(kTypeWindow, ob->m_ownerId);
    return i;
}

void CHouseObjectList::RemoveAndDelete(int i) {
    CHouseObject* ob = GetAt(i);
    // Only the slot goes here, so the pointer is fetched beforehand; later components move down by
    // one index.
    RemoveAt(i);
    delete ob;
}

void CHouseObjectList::DeleteAll() {
    for (CObject* ob : items_) delete ob;
    items_.clear();
}

void CHouseObjectList::Swap(int i, int j) {
    CObject* t = CObArray::GetAt(i);
    SetAt(i, CObArray::GetAt(j));
    SetAt(j, t);
}

// Leaves the component at index 0 where it is, whatever its display order.
void CHouseObjectList::Sort() { SortRange(1, GetSize() - 1); }

// Selection sort over an inclusive range that is first clamped to the list. Only pointers change
// places, so ids and links stay valid, but indices held by a caller do not. Within one display
// order, rooms go by level and then name, so a level 1 "Kitchen" precedes a level 2 "Bath"; other
// types go by name.
void CHouseObjectList::SortRange(int first, int last) {
    if (first < 0) first = 0;
    if (last >= GetSize()) last = GetSize() - 1;
    auto room_key = [](const CHouseObject* c) {
        // Components other than rooms, and rooms without a record, get 99, which places such rooms
        // after those with lower levels.
        return c->m_type == kTypeRoom && c->m_pData ? c->m_pData->GetRoomLevel() : 99;
    };
    for (int i = first; i < last; ++i) {
        int best = i;
        const CHouseObject* b = GetAt(i);
        std::int16_t bestOrder = b->GetDisplayOrder();
        CString bestName = b->m_name;
        int bestKey = room_key(b);
        for (int j = i + 1; j <= last; ++j) {
            const CHouseObject* c = GetAt(j);
            const std::int16_t order = c->GetDisplayOrder();
            bool better = false;
            if (order < bestOrder) {
                better = true;
            } else if (order == bestOrder) {
                if (c->m_type == kTypeRoom) {
                    const int key = room_key(c);
                    better = key < bestKey || (key == bestKey && c->m_name.Compare(bestName) < 0);
                } else {
                    better = c->m_name.Compare(bestName) < 0;
                }
            }
            if (better) {
                best = j;
                bestOrder = order;
                bestName = c->m_name;
                bestKey = room_key(c);
            }
        }
        if (best != i) Swap(i, best);
    }
}

bool CHouseObjectList::IsNumberUsed(int type, int n) const {
    for (int i = 0; i < GetSize(); ++i) {
        const CHouseObject* c = GetAt(i);
        if (c->m_type == type && c->m_number == n) return true;
    }
    return false;
}

// Returns the lowest gap: with 1, 2 and 4 in use it gives 3. Components marked deleted still hold
// their numbers.
int CHouseObjectList::GetFirstFreeNumber(int type) const {
    for (int n = 1; n <= kMaxNumber; ++n)
        if (!IsNumberUsed(type, n)) return n;
    return 0;
}

bool CHouseObjectList::IsNumberUsedInOwner(int type, int n, int owner) const {
    for (int i = 0; i < GetSize(); ++i) {
        const CHouseObject* c = GetAt(i);
        if (c->m_type == type && c->m_number == n && c->m_ownerId == owner) return true;
    }
    return false;
}

// Windows of different owners may share a number, so this search is limited to one owner.
int CHouseObjectList::GetFirstFreeNumberInOwner(int type, int owner) const {
    for (int n = 1; n <= kMaxNumber; ++n)
        if (!IsNumberUsedInOwner(type, n, owner)) return n;
    return 0;
}

CHouseObject* CHouseObjectList::FindById(int id) const {
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->m_id == id) return GetAt(i);
    return nullptr;
}

// Searches from the end, so if an id occurs twice this gives the last one, where FindById gives
// the first.
int CHouseObjectList::FindIndexById(int id) const {
    for (int i = GetSize() - 1; i >= 0; --i)
        if (GetAt(i)->m_id == id) return i;
    return -1;
}

bool CHouseObjectList::HasLiveLinkTo(int id) const {
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsDeleted() && GetAt(i)->m_linkId == id) return true;
    return false;
}

CString CHouseObjectList::GetNameById(int id) const {
    const int i = FindIndexById(id);
    return i < 0 ? CString() : GetAt(i)->m_name;
}

// Counts from 1 among the live components that match. With a wall of id 5, a floor header of id 7
// and a wall of id 9, asking for id 9 as a wall gives 3. An id that is absent, marked deleted or
// of another type gives 0.
int CHouseObjectList::GetOrdinalOfId(int type, int id) const {
    int n = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CHouseObject* c = GetAt(i);
        if (c->IsDeleted() || !ordinal_match(type, c->m_type)) continue;
        ++n;
        if (c->m_id == id) return n;
    }
    return 0;
}

int CHouseObjectList::GetOrdinalInDoc(IHouseDocument* doc, int type, int id) {
    return doc ? doc->GetObjectList().GetOrdinalOfId(type, id) : 0;
}

int CHouseObjectList::GetIdByOrdinal(int type, int ordinal) const {
    if (ordinal < 1) return kNoId;
    int n = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CHouseObject* c = GetAt(i);
        if (ordinal_match(type, c->m_type) && ++n == ordinal) return c->m_id;
    }
    return kNoId;
}

int CHouseObjectList::GetIdByReference(const CString& reference) const {
    char letter = 0;
    int number = 0;
    // Both a letter and a number are required: "M2" asks for the second wall or floor header,
    // while "M" alone or an empty text gives kNoId. Letters are case sensitive.
    if (std::sscanf(reference.c_str(), "%c%d", &letter, &number) != 2) return kNoId;
    int type;
    switch (letter) {
        case 'B':
        case 'P':
        case 'V': type = kTypeFoundation; break;
        case 'D': type = kTypeDoor; break;
        case 'M': type = kTypeWall; break;
        case 'C': {
            type = -1;
            int n = 0;
            for (int i = 0; i < GetSize() && type < 0; ++i) {
                const int t = GetAt(i)->m_type;
                if ((t == kTypeCeiling || t == kTypeCeilingKind45) && ++n == number) type = t;
            }
            if (type < 0) return kNoId;
            break;
        }
        default: return kNoId;
    }
    return GetIdByOrdinal(type, number);
}

// The owner matters for windows only; for other types the argument has no effect.
int CHouseObjectList::CountType(int type, int owner) const {
    int n = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CHouseObject* c = GetAt(i);
        if (c->IsDeleted() || c->m_type != type) continue;
        if (type == kTypeWindow && owner != kAllOwners && c->m_ownerId != owner) continue;
        ++n;
    }
    return n;
}

int CHouseObjectList::GetRoomIdByNumber(int number) const {
    int id = kNoId;
    if (number < 0) return kNoId;
    for (int i = 0; i < GetSize(); ++i) {
        const CHouseObject* c = GetAt(i);
        if (c->IsDeleted() || (c->m_type != kTypeRoom && c->m_type != kTypeGarage) || !c->m_pData) continue;
        // The scan goes on after a match, so the last room or garage with this number wins.
        if (c->m_pData->GetRoomNumber() == number) id = c->m_id;
    }
    return id;
}

void CHouseObjectList::ConvertUnits(int direction) {
    for (int i = 0; i < GetSize(); ++i) GetAt(i)->ConvertUnits(direction);
}

void CHouseObjectList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CObArray::Serialize(ar);
        return;
    }
    // The new elements are read in full before the old ones are deleted, so an exception while
    // reading leaves the list as it was. They bypass Add and thus keep their stored numbers.
    std::vector<CObject*> got = ReadOwnedElements(ar, RUNTIME_CLASS(CHouseObject));
    DeleteAll();
    items_ = std::move(got);
}
