// The ordered list of the components of one house.  It owns its components
// (and so their records).  Element 0 is the house component in every list
// the program builds.  All lookups are linear scans in list order; ids are
// compared at their full 32 bits; lookups that find nothing return kNoId
// (never 0, the house's id) or -1 for an index.
#pragma once
#include <cstdint>

#include "classlib/collections.h"
#include "model/house_object.h"

class IHouseDocument;

class CHouseObjectList : public CObArray {
public:
    CHouseObjectList() = default;
    // Copies of every component (deleted ones too), each appended with Add.
    CHouseObjectList(const CHouseObjectList& other);
    // Appends copies of the other list's components with Add, without
    // removing the present ones.
    CHouseObjectList& operator=(const CHouseObjectList& other);
    ~CHouseObjectList() override;

    CHouseObject* GetAt(int i) const { return static_cast<CHouseObject*>(CObArray::GetAt(i)); }
    // Appends (the list takes ownership) and numbers the component within its
    // type: ceilings, walls, doors, exposed floors, foundations and floor
    // headers the first free number of the type, windows the first free
    // number within their owner; other types keep theirs.
    int Add(CHouseObject* ob);
    // Removes the element and deletes it.
    void RemoveAndDelete(int i);
    // Deletes every component and empties the list.
    void DeleteAll();

    // Sorts elements 1 to last by display order, room level (rooms only) and
    // name; element 0 stays in place.
    void Sort();
    void SortRange(int first, int last);
    void Swap(int i, int j);

    int GetFirstFreeNumber(int type) const;
    bool IsNumberUsed(int type, int n) const;
    int GetFirstFreeNumberInOwner(int type, int owner) const;
    bool IsNumberUsedInOwner(int type, int n, int owner) const;

    // The first component with that id, deleted or not, or null.
    CHouseObject* FindById(int id) const;
    // Index of the last component with that id, deleted or not; -1 when none.
    int FindIndexById(int id) const;
    bool HasLiveLinkTo(int id) const;
    // Name of the last component with that id; empty when none.
    CString GetNameById(int id) const;
    // 1-based position of the component among the live components of the
    // type (floor headers count as walls); 0 when not found.
    int GetOrdinalOfId(int type, int id) const;
    static int GetOrdinalInDoc(IHouseDocument* doc, int type, int id);
    // Id of the ordinal-th component of the type, deleted ones counted
    // (floor headers count as walls); kNoId when there are fewer.
    int GetIdByOrdinal(int type, int ordinal) const;
    // Resolves a location reference of the core: "B", "P", "V" and a number a
    // foundation, "C" a ceiling, "D" a door, "M" a wall; kNoId otherwise.
    int GetIdByReference(const CString& reference) const;
    // Live components of exactly that type; windows only of that owner,
    // unless owner is 99.
    int CountType(int type, int owner) const;
    // Id of the last live room or garage whose room number is n; kNoId when
    // none.
    int GetRoomIdByNumber(int n) const;
    void ConvertUnits(int direction);

    // The count, then each component as an object.  Loading replaces the
    // list by the stored components, all or none.
    void Serialize(CArchive& ar) override;
};
