// Base of every record of the house object model: versioned storage through
// the archive, unit conversion of the numeric fields, member-wise copying.
#pragma once
#include "classlib/archive.h"
#include "classlib/object.h"

// Plan values a room (or zone) gives a new ceiling or wall created in it, in
// the house's unit system.
struct RoomGeometry {
    float height = 0;
    float lengthOrPerimeter = 0;
    float floorArea = 0;
};

class CStoredData : public CObject {
    RUVO_DECLARE_SERIAL(CStoredData)
public:
    CStoredData() = default;
    CStoredData(const CStoredData&) = default;
    CStoredData& operator=(const CStoredData&) = default;

    // The base stores and loads nothing.
    void Serialize(CArchive& ar) override;
    // Converts every numeric field between unit systems (direction codes of
    // units.h); the base has none.
    virtual void ConvertUnits(int direction);

    // Queries the component list asks of room, zone and foundation records;
    // those records override them.  Room geometry: false when the record has
    // none.  Room level: the sort key of rooms (default 1).  Room number:
    // -1 when the record is not a room.  Foundation kind: 0 when not a
    // foundation (1 basement, 2 crawl space, 3 slab, 4 walkout).
    virtual bool GetRoomGeometry(RoomGeometry& g) const;
    virtual int GetRoomLevel() const { return 1; }
    virtual int GetRoomNumber() const { return -1; }
    virtual int GetFoundationKind() const { return 0; }

protected:
    // The stored version of the record being loaded: the current one when it
    // is read directly; a version newer than current ends the load with the
    // archive's schema error, whose text is "INTERNAL ERROR: Problem
    // deserializing <what> - file version <n> not supported.", because its
    // unknown fields would otherwise be read as the next object.
    static int LoadedVersion(CArchive& ar, int current, const char* what);
};
