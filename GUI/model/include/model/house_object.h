// One component of a house: a type code, its identity and tree links, a name
// and the record that carries its data.
#pragma once
#include "classlib/cstring.h"
#include "model/stored_data.h"

class IHouseDocument;

// Component type codes; 13 and 15-18 are unassigned (a component with such a
// code carries a bare CStoredData).
enum ComponentType : int {
    kTypeHouse = 0,
    kTypeCeiling = 1,
    kTypeWall = 2,
    kTypeWindow = 3,
    kTypeDoor = 4,
    kTypeExposedFloor = 5,
    kTypeFoundation = 6,
    kTypeTemperatures = 7,
    kTypeBaseLoads = 8,
    kTypeNaturalAir = 9,
    kTypeVentilation = 10,
    kTypeHeatCool = 11,
    kTypeHotWater = 12,
    kTypeCeilingKind45 = 14,  // ceilings of ceiling kind 4 or 5
    kTypeFloorHeader = 19,
    kTypeRoom = 20,
    kTypeGarage = 21,
    kTypeBasementRoom = 22,
    kTypeGeneration = 23,
    kTypeZone = 24,
};

// "No component": what id lookups return when nothing matches; never an id
// of the house (0) or of another component.
inline constexpr int kNoId = -1;

// The record class of each component type (record_types.cpp holds the
// table; a type whose record class is not in it carries a bare CStoredData).
struct RecordType {
    const CRuntimeClass* cls;
    CStoredData* (*make)();                     // a new record with defaults
    CStoredData* (*copy)(const CStoredData&);  // a copy; defaults when the source is of another class
    // The source's values into a record of the same class, in place (what
    // points at the record keeps pointing at it); false, and nothing
    // changed, when the two are of other classes.
    bool (*assign)(CStoredData& to, const CStoredData& from);
};
// The entry of a type code; the bare CStoredData entry for unassigned codes
// and for types whose record class is not in the table.
const RecordType& RecordTypeOf(int type);

class CHouseObject : public CObject {
    RUVO_DECLARE_SERIAL(CHouseObject)
public:
    // For loading: empty name; Serialize sets the rest.
    CHouseObject();
    // A new component.  With a source record, the record is a copy of it (as
    // the type's record class); without, a new record with its defaults, and
    // a ceiling or wall linked to a room, garage or zone of the active house
    // document takes its dimensions from that room (in metric units; the
    // creator converts the new record to the house's units).
    CHouseObject(int id, int linkId, const CString& name, int type, const CStoredData* source = nullptr);
    CHouseObject(const CHouseObject& other);
    CHouseObject& operator=(const CHouseObject& other);
    ~CHouseObject() override;

    void SetName(const CString& name) { m_name = name; }
    // Replaces the record (the component takes ownership).
    void SetData(CStoredData* record);
    CStoredData* GetData() const { return m_pData; }
    template <class T>
    T* GetDataAs() const {
        return dynamic_cast<T*>(m_pData);
    }

    // Stored: name, id (u32), type (u16), link id (u32), number (u32), owner
    // id (u32), then the record as an object of the type's record class.
    void Serialize(CArchive& ar) override;
    void ConvertUnits(int direction);

    // Name shown in the house tree: string resources for the components with
    // fixed names (types 7-12), the component's name otherwise.
    CString GetDisplayName() const;
    std::int16_t GetDisplayOrder() const;
    int GetImageIndex() const;
    // Whether the component with that id is an ancestor through the link ids,
    // in the active house document (false when there is none) or the one
    // given.  A broken chain, or a chain of links that loops, gives false.
    bool IsDescendantOf(int id) const;
    bool IsDescendantOfInDoc(IHouseDocument* doc, int id) const;
    // The outermost room (type 20) of the component's chain of links in the
    // active house document; 0 when none.
    int GetOwningRoomId() const;
    void MarkDeleted() { m_deleted = 1; }
    bool IsDeleted() const { return m_deleted != 0; }

    CStoredData* m_pData = nullptr;  // owned
    int m_ownerId = 1;
    int m_deleted = 0;
    int m_number = 0;
    int m_id = 0;
    int m_linkId = 0;
    CString m_name;
    int m_type = 0;

private:
    void copyFrom(const CHouseObject& other);
};
