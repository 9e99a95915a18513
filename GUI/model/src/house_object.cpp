/*
 * Models one component of a house: its ids, name, type code and the single record it owns through
 * a raw pointer. The type code picks the record's class through RecordTypeOf, which supplies the
 * functions that make and copy it, so type and record have to stay in step. Components refer to
 * their parent by id, not by pointer, and the methods that follow such links look each id up in a
 * document's object list. Constructing a wall or ceiling and finding the owning room therefore
 * depend on the active document.
 */
#include "rt/std_common.h"

#include "model/house_object.h"

#include "model/envelope_data.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/units.h"

RUVO_IMPLEMENT_SERIAL(CHouseObject, CObject, 0)

CHouseObject::CHouseObject() = default;

// With a source, the record is a copy made by the type's copy function, so the caller keeps its
// own, and no room geometry is applied. Without one, a default record is made, and a linked wall
// or ceiling takes its first dimensions from its parent. Each early return leaves that default
// record in place.
CHouseObject::CHouseObject(int id, int linkId, const CString& name, int type, const CStoredData* source)
    : m_id(id), m_linkId(linkId), m_name(name), m_type(type) {
    const RecordType& rt = RecordTypeOf(type);
    if (source) {
        m_pData = rt.copy(*source);
        return;
    }
    m_pData = rt.make();
    if (linkId == 0 || (type != kTypeCeiling && type != kTypeCeilingKind45 && type != kTypeWall)) return;
    IHouseDocument* doc = ActiveHouseDocument();
    if (!doc) return;
    const CHouseObject* parent = doc->GetObjectList().FindById(linkId);
    if (!parent || !parent->m_pData) return;
    if (parent->m_type != kTypeRoom && parent->m_type != kTypeGarage && parent->m_type != kTypeZone) return;
    RoomGeometry g;
    if (!parent->m_pData->GetRoomGeometry(g)) return;
    // The room holds the house's units; a new record is metric.
    const bool convert = doc->GetUnitSystem() != units::kMetric;
    auto length = [&](float v) { return convert ? ConvertUnit(3, units::kImperialToMetric, v) : v; };
    auto area = [&](float v) { return convert ? ConvertUnit(4, units::kImperialToMetric, v) : v; };
    if (auto* c = dynamic_cast<CCeilingData*>(m_pData)) {
        c->m_length = length(g.lengthOrPerimeter);
        c->m_area = area(g.floorArea);
    } else if (auto* w = dynamic_cast<CWallData*>(m_pData)) {
        w->m_height = length(g.height);
        w->m_perimeter = length(g.lengthOrPerimeter);
        // The product is taken in the house's units and converted once, as an area. In an imperial
        // house a height of 8 and a perimeter of 40 give 320, which is then converted with the
        // area code.
        w->m_area = area(g.height * g.lengthOrPerimeter);
    }
}

// Overwrites m_pData without freeing it, so an assignment must delete the old record first. The
// copy goes by the other's type, because this object's own m_type is set only at the end.
void CHouseObject::copyFrom(const CHouseObject& other) {
    m_pData = other.m_pData ? RecordTypeOf(other.m_type).copy(*other.m_pData) : nullptr;
    m_ownerId = other.m_ownerId;
    m_deleted = other.m_deleted;
    m_number = other.m_number;
    m_id = other.m_id;
    m_linkId = other.m_linkId;
    m_name = other.m_name;
    m_type = other.m_type;
}

CHouseObject::CHouseObject(const CHouseObject& other) : CObject() { copyFrom(other); }

CHouseObject& CHouseObject::operator=(const CHouseObject& other) {
    // Without this test, assigning a component to itself would delete the record it is about to
    // copy.
    if (this != &other) {
        delete m_pData;
        m_pData = nullptr;
        copyFrom(other);
    }
    return *this;
}

CHouseObject::~CHouseObject() { delete m_pData; }

// Takes ownership of the record and frees the previous one. Passing the record already held does
// nothing; deleting it first would leave m_pData dangling.
void CHouseObject::SetData(CStoredData* record) {
    if (record == m_pData) return;
    delete m_pData;
    m_pData = record;
}

void CHouseObject::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_name << static_cast<std::uint32_t>(m_id) << static_cast<std::uint16_t>(m_type)
           << static_cast<std::uint32_t>(m_linkId) << static_cast<std::uint32_t>(m_number)
           << static_cast<std::uint32_t>(m_ownerId);
        // A component always stores a record, so the file loads again; one
        // without gets its type's default record (kept, as the archive
        // remembers stored objects by address).
        if (!m_pData) m_pData = RecordTypeOf(m_type).make();
        ar.WriteObject(m_pData);
        return;
    }
    // The archive uses fixed widths, so the values are read into matching locals and then widened
    // to the int members. The order must be that of the storing branch.
    std::uint32_t id, link, number, owner;
    std::uint16_t type;
    ar >> m_name >> id >> type >> link >> number >> owner;
    m_id = static_cast<int>(id);
    m_type = type;
    m_linkId = static_cast<int>(link);
    m_number = static_cast<int>(number);
    m_ownerId = static_cast<int>(owner);
    // The record must be of the type's record class (any CStoredData for
    // zones and for the types that carry a bare one) and belong to this
    // component alone.
    const CRuntimeClass* required =
        m_type == kTypeZone ? RUNTIME_CLASS(CStoredData) : RecordTypeOf(m_type).cls;
    // The type must be known by now, since it selects the class asked for here.
    CObject* rec = ar.ReadNewObject(required);
    SetData(static_cast<CStoredData*>(rec));
    // These types come back unlinked whatever link the archive held, so a walk up the chain ends
    // at them.
    if (m_type == kTypeFoundation || m_type == kTypeRoom || m_type == kTypeGarage || m_type == kTypeBasementRoom)
        m_linkId = 0;
    // The deleted mark is not stored, so a loaded component is live.
    m_deleted = 0;
}

void CHouseObject::ConvertUnits(int direction) {
    if (m_pData) m_pData->ConvertUnits(direction);
}

CString CHouseObject::GetDisplayName() const {
    switch (m_type) {
        case kTypeTemperatures: return LoadResourceString(2421);
        case kTypeBaseLoads: return LoadResourceString(2422);
        case kTypeNaturalAir: return LoadResourceString(2416);
        case kTypeVentilation: return LoadResourceString(2413);
        case kTypeHeatCool: return LoadResourceString(2415);
        case kTypeHotWater: return LoadResourceString(2414);
        case kTypeGeneration: {
            // Named by the program, never by the user (its stored name is
            // the label of the language it was made in).
            const CString label = LoadResourceString(2500);
            return label.IsEmpty() ? m_name : label;
        }
        default: return m_name;
    }
}

// The main sort key of CHouseObjectList::SortRange. Equal values put types in one group, as with
// rooms, garages and zones; a type not listed, such as the house, gets 0 and sorts ahead of the
// rest.
std::int16_t CHouseObject::GetDisplayOrder() const {
    switch (m_type) {
        case kTypeRoom:
        case kTypeGarage:
        case kTypeZone: return 1;
        case kTypeCeiling:
        case kTypeCeilingKind45: return 2;
        case kTypeWall: return 3;
        case kTypeExposedFloor: return 4;
        case kTypeFoundation: return 5;
        case kTypeDoor: return 6;
        case kTypeWindow: return 7;
        case kTypeTemperatures: return 8;
        case kTypeBaseLoads:
        case kTypeGeneration: return 9;
        case kTypeNaturalAir: return 10;
        case kTypeVentilation: return 11;
        case kTypeHeatCool: return 12;
        case kTypeHotWater: return 13;
        case kTypeFloorHeader: return 14;
        case kTypeBasementRoom: return 15;
        default: return 0;
    }
}

int CHouseObject::GetImageIndex() const {
    switch (m_type) {
        case kTypeFoundation: {
            // A foundation without a record counts as kind 0 and so gets image 0.
            const int kind = m_pData ? m_pData->GetFoundationKind() : 0;
            switch (kind) {
                case 1: return 6;
                case 2: return 17;
                case 3: return 18;
                case 4: return 19;
                default: return 0;
            }
        }
        case kTypeCeilingKind45: return 1;
        case kTypeFloorHeader: return 13;
        case kTypeRoom: return 14;
        case kTypeGarage: return 15;
        case kTypeBasementRoom: return 16;
        case kTypeGeneration: return 20;
        case kTypeZone: return 21;
        // For the remaining types the type code itself is the image index, so a new type code
        // needs an image at that position or a case above.
        default: return m_type;
    }
}

bool CHouseObject::IsDescendantOf(int id) const { return IsDescendantOfInDoc(ActiveHouseDocument(), id); }

// Follows the parent links upwards from this component and compares ids, so a component is not its
// own descendant by this test alone. An id of 0 stands for the top: it gives true when the chain
// ends in a link of 0. A link to an id not in the list gives false.
bool CHouseObject::IsDescendantOfInDoc(IHouseDocument* doc, int id) const {
    if (!doc) return false;
    const CHouseObjectList& list = doc->GetObjectList();
    // A chain longer than the list has a loop (a damaged file): not an
    // ancestor.
    int steps = list.GetSize() + 1;
    const CHouseObject* c = this;
    while (steps-- > 0) {
        const int link = c->m_linkId;
        if (id == link || link == 0) return id == link;
        c = list.FindById(link);
        if (!c) return false;
    }
    return false;
}

// Returns the outermost room above this component, because a room found higher up replaces one
// found lower down. The walk starts at the parent, so a room does not count itself. The result is
// 0 when there is no active document or no room above, and the step limit ends a looped chain.
int CHouseObject::GetOwningRoomId() const {
    IHouseDocument* doc = ActiveHouseDocument();
    if (!doc) return 0;
    const CHouseObjectList& list = doc->GetObjectList();
    int room = 0;
    int steps = list.GetSize() + 1;
    int link = m_linkId;
    while (link != 0 && steps-- > 0) {
        const CHouseObject* c = list.FindById(link);
        if (!c) break;
        if (c->m_type == kTypeRoom) room = c->m_id;
        link = c->m_linkId;
    }
    return room;
}
