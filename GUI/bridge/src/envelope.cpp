// The envelope into the core's element arrays and back: ceilings (kind 1),
// walls and the floor headers on walls, rooms or the house (kind 2),
// floor headers on foundations (kind 14), doors (3), exposed floors (4) and
// windows by facing direction (18-25).  Given a room, the same routines
// fill that room's arrays.  No unit conversion takes place except for the
// window sizes, which the core holds in m (ft) and the records in mm (in).
#include "rt/std_common.h"

#include <string>

#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/opening_data.h"
#include "qor/blocks/all.h"
#include "qor/windows.h"
#include "records/upgrade_data.h"

using namespace qor;
using bridgeutil::live;
using bridgeutil::startsWith;

namespace {

// Makes the narrowing to the core's 16-bit words explicit. The slot numbers passed through it are
// capped by Slots and fit easily.
std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

// The lintel text of a wall slot without lintel: a floor header in a wall
// slot has none, and a blank text would name a lintel the core cannot find.
constexpr const char* kNoLintel = "N/A";

// House level (roomIndex -1) or the arrays of room r = roomIndex + 1.
struct Level {
    bool room = false;
    // The room's id in the document, compared with a component's owner. It is separate from r, the
    // room's 1-based place in the core's arrays.
    int roomId = -1;
    int r = 0;
    bool valid = true;
    // Only the pair (-1, -1) means the house. Index 0 gives r = 1; a real id with index -1 gives r
    // = 0, which is not valid, and the transfers then return before writing anything.
    Level(int id, int index) : roomId(id) {
        room = !(id == -1 && index == -1);
        r = index + 1;
        valid = !room || (r >= 1 && r <= kCoreRooms);
    }
    // Whether component c belongs to what is transferred.
    bool takes(const CHouseObject& c) const { return !room || c.GetOwningRoomId() == roomId; }
};

// The slot counter of one element kind: stops at the core's 64 and says so
// once per call.
struct Slots {
    // The slot handed out last, counted from 1 like the core's arrays, and so also the number of
    // slots in use.
    int n = 0;
    bool reported = false;
    // Success uses up a slot, so call it only once the component is known to be sent. The 64th
    // call succeeds, the 65th shows the message with that component's name, and later ones return
    // false in silence.
    bool next(CCoreBridge& b, const CString& what) {
        if (n >= kCoreElements) {
            if (!reported) {
                b.ShowText(bridgeutil::fill(b.Host().LoadString(bridgemsg::kTooManyElements),
                                            {std::to_string(kCoreElements), std::string_view(what)}));
                reported = true;
            }
            return false;
        }
        ++n;
        return true;
    }
};

CString location(char letter, int position) { return CString(std::string(1, letter) + std::to_string(position)); }

// Gives null for a null component, so callers test one pointer only.
const CFoundationData* foundationOf(const CHouseObject* c) { return c ? c->GetDataAs<CFoundationData>() : nullptr; }

// Whether a component takes a slot of the core's walls, which the location
// "M<slot>" of a door or window names: a wall, or a floor header on a wall,
// a room or the house (a header on a foundation has slots of its own).
bool takesWallSlot(const CHouseObjectList& list, const CHouseObject* h) {
    // This rule must stay equal to the branches of TransferWallsAndFloorHeaders. Doors and windows
    // count walls with it, and a difference would shift every later "M" location to a wrong slot.
    if (h->m_type == kTypeWall) return true;
    if (h->m_type != kTypeFloorHeader) return false;
    const CHouseObject* parent = list.FindById(h->m_linkId);
    // Link 0 means the house. Any other link that finds no component gives -1, and the header then
    // takes no wall slot.
    const int parentType = parent ? parent->m_type : (h->m_linkId == 0 ? kTypeHouse : -1);
    return parentType == kTypeWall || parentType == kTypeRoom || parentType == kTypeHouse;
}

// The corners a floor header sends: those of the wall it lies on, else
// those of the house's first main wall (a header runs round the plan as
// the walls do); 4 without a wall.
std::int16_t headerCorners(const CHouseObjectList& list, const CHouseObject* header) {
    const CHouseObject* parent = list.FindById(header->m_linkId);
    if (parent && parent->m_type == kTypeWall)
        if (const auto* w = parent->GetDataAs<CWallData>()) return w->m_wallCode2;
    // Reached when the header lies on no wall, or on one without wall data. The first live wall in
    // list order that has data supplies the corners.
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_type != kTypeWall) continue;
        if (const auto* w = c->GetDataAs<CWallData>()) return w->m_wallCode2;
    }
    return 4;
}

}  // namespace

CHouseObject* CCoreBridge::substitute(IBridgeDocument& doc, CHouseObject* c, std::initializer_list<int> items,
                                      std::initializer_list<int> types) {
    // Substitution happens only while CalculateSummary runs; otherwise each component stands for
    // itself.
    if (!m_useUpgrades) return c;
    CEnergyUpgradeData* sel = doc.GetUpgradeData();
    CEnergyUpgradeList* ups = doc.GetUpgradeList();
    if (!sel || !ups) return c;
    bool typeHeld = false;
    // One held type and one selected item are enough, but both conditions must be met. A floor
    // header passes items 2 and 3, so selecting either of them will do.
    for (int t : types) typeHeld = typeHeld || ups->HasUpgradeOfType(t, 0);
    bool selected = false;
    for (int k : items) selected = selected || sel->IsUpgradeSelected(k);
    if (!typeHeld || !selected) return c;
    // Looked up by the component's own id, so a component without an upgrade of its own is still
    // sent as it is. Callers then use the name, code and values of whichever object is returned.
    CHouseObject* u = ups->FindUpgradeFor(c->m_id);
    return u ? u : c;
}

// ------------------------------------------------------------ ceilings
namespace {
// The house's own element slots of each component, one list each that the
// transfer to the core (a component of the house, not of a room: a room's
// copy of the slots is the core's room arrays, which nothing reads back)
// and the way back after a run read; n is the component's slot.
template <class V, class R>
void ceilingFields(V&& v, R& d, int n) {
    // The visitor v is ToCore or FromCore and gets the record's field first, the core's word
    // second. One list thus serves both directions and they cannot drift apart. The room arrays
    // are not covered: a field added here needs its own line in the transfer's room branch.
    v(d.m_ceilingKind, RAWDAT.WCFINT(1, 1, n));
    v(d.m_length, RAWDAT.SECTAD(1, 1, n));
    v(d.m_area, CALDAT.ELAREA(1, n));
    v(d.m_slope, RAWDAT.ROOFSL(n));
    v(d.m_height, RAWDAT.WCFREL(1, 1, n));
    v(d.m_insulation, CALDAT.ELRVAL(1, n));
}
template <class V, class R>
void wallFields(V&& v, R& d, int n) {
    // The code and lintel texts are not in this list. They are resolved and written by the
    // transfer itself, and the way back leaves the record's wall code alone.
    v(d.m_facingEntry, RAWDAT.WCFINT(2, 1, n));
    v(d.m_wallCode2, RAWDAT.WCFINT(2, 2, n));
    v(d.m_wallCode3, RAWDAT.WCFINT(2, 3, n));
    v(d.m_height, RAWDAT.WCFREL(2, 1, n));
    v(d.m_perimeter, RAWDAT.WCFREL(2, 2, n));
    v(d.m_area, CALDAT.ELAREA(2, n));
    v(d.m_insulation, CALDAT.ELRVAL(2, n));
}
// A floor header in the wall slots (kind 2) or the foundations' header
// slots (kind 14); its corners and its slot's third whole number (4) go
// to the core only.
template <class V, class R>
void floorHeaderFields(V&& v, R& d, int kind, int n) {
    // The kind picks the slot family: n counts wall slots for kind 2 and foundation header slots
    // for kind 14, so kind and n must come from the same counter.
    v(d.m_headerCode, RAWDAT.WCFINT(kind, 1, n));
    v(d.m_height, RAWDAT.WCFREL(kind, 1, n));
    v(d.m_length, RAWDAT.WCFREL(kind, 2, n));
    v(d.m_area, CALDAT.ELAREA(kind, n));
    v(d.m_insulation, CALDAT.ELRVAL(kind, n));
}
template <class V, class R>
void floorFields(V&& v, R& d, int n) {
    // SECTAD numbers its element kinds differently from the other arrays: exposed floors are 2
    // there but 4 in the areas and insulation values. Ceilings are 1 in both.
    v(d.m_length, RAWDAT.SECTAD(2, 1, n));
    v(d.m_area, CALDAT.ELAREA(4, n));
    v(d.m_insulation, CALDAT.ELRVAL(4, n));
}
template <class V, class R>
void doorFields(V&& v, R& d, int n) {
    v(d.m_doorType, RAWDAT.WCFINT(3, 1, n));
    v(d.m_height, RAWDAT.WCFREL(3, 1, n));
    v(d.m_width, RAWDAT.WCFREL(3, 2, n));
    v(d.m_area, CALDAT.ELAREA(3, n));
    v(d.m_insulation, CALDAT.ELRVAL(3, n));
}

// A window's size in the core's metres or feet, from the record's
// millimetres or inches (scale 1000 or 12).
struct Scaled {
    // The same factor divides on the way in and multiplies on the way back: 1200 mm / 1000 is 1.2
    // m, and 48 in / 12 is 4 ft.
    float scale;
    template <class S, class M>
    void put(S& s, const M& m) const { s = m / scale; }
    template <class M, class S>
    void get(M& m, const S& s) const { m = s * scale; }
};
// A window's tilt: kinds 1 to 3 as the core's codes 181.1 to 183.1, kind 4
// as its own angle (a kind outside 1-4 sends nothing); back, a code is its
// kind with no angle, any other value an angle of kind 4.
struct Tilt {
    // References into the record, so that a temporary Tilt can be handed to the visitor and the
    // way back still writes to the window itself.
    std::int16_t& kind;
    float& angle;
};
struct TiltCode {
    template <class S>
    static void put(S& s, const Tilt& t) {
        // A kind outside 1 to 4 writes nothing, so the core's word keeps what it held before.
        if (t.kind >= 1 && t.kind <= 4) s = t.kind == 1 ? 181.1f : t.kind == 2 ? 182.1f : t.kind == 3 ? 183.1f : t.angle;
    }
    template <class S>
    static void get(Tilt& t, const S& s) {
        // Cleared first, so kinds 1 to 3 come back with angle 0. The exact comparisons work
        // because put stored the very same float constants; a value that differs even slightly
        // comes back as kind 4 with that value as its angle.
        t.angle = 0;
        if (s == 181.1f)
            t.kind = 1;
        else if (s == 182.1f)
            t.kind = 2;
        else if (s == 183.1f)
            t.kind = 3;
        else
            t.kind = 4, t.angle = s;
    }
};
// The window in slot n of facing k.
template <class V, class R>
void windowFields(V&& v, R& d, int k, int n, float scale) {
    // Two record fields share this one core word, which is why it goes through Tilt and TiltCode
    // and not through a plain copy.
    v(Tilt{d.m_tiltKind, d.m_tiltAngle}, RAWDAT.WINDOW(k, 1, n), TiltCode{});
    v(d.m_windowFactor, RAWDAT.WINDOW(k, 2, n));
    v(d.m_height, RAWDAT.WINDOW(k, 3, n), Scaled{scale});
    v(d.m_insulationA, RAWDAT.WINDOW(k, 4, n));
    // Column 5 is not moved by this list in either direction; the width stands in column 6.
    v(d.m_width, RAWDAT.WINDOW(k, 6, n), Scaled{scale});
    // The order is crossed on purpose of the layout: column 7 holds m_lengthB and column 8 holds
    // m_lengthA. The room branch of TransferWindows keeps the same order.
    v(d.m_lengthB, RAWDAT.WINDOW(k, 7, n));
    v(d.m_lengthA, RAWDAT.WINDOW(k, 8, n));
    v(d.m_count, RAWDAT.NUMWIN(k, n));
}
}  // namespace

void CCoreBridge::TransferCeilings(IBridgeDocument& doc, int roomId, int roomIndex) {
    const Level lv(roomId, roomIndex);
    if (!lv.valid) return;
    CHouseObjectList& list = doc.GetObjectList();
    Slots s;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* own = list.GetAt(i);
        if (!live(own) || !bridgeutil::isCeiling(own->m_type)) continue;
        // Taken from the house's own ceiling, so the code is resolved under that ceiling's type
        // even when an upgrade of the other ceiling type stands in.
        const int type = own->m_type;
        CHouseObject* c = substitute(doc, own, {0, 1}, {kTypeCeiling, kTypeCeilingKind45});
        auto* d = c->GetDataAs<CCeilingData>();
        if (!d) continue;
        const CString code = ResolveCode(d->m_code, d->m_codeName, type, CodeOwner::Ceiling);
        // The order of the two tests matters: a ceiling of another room must be refused before
        // next() is called, or it would use up a slot and leave a gap in this room's arrays.
        if (!lv.takes(*c) || !s.next(*this, c->m_name)) continue;
        const int n = s.n;
        if (lv.room) {
            const int r = lv.r;
            // The room arrays put the room number first and otherwise follow the house arrays'
            // indices. Each line here has its counterpart in ceilingFields or in the house branch
            // below.
            ROOMDATC.CWCFCOD(r, 1, n) = std::string_view(code);
            ROOMDAT.IWCFINT(r, 1, 1, n) = d->m_ceilingKind;
            ROOMDAT.RSECTAD(r, 1, 1, n) = d->m_length;
            ROOMDAT.RELAREA(r, 1, n) = d->m_area;
            ROOMDAT.RROOFSL(r, n) = d->m_slope;
            ROOMDAT.RWCFREL(r, 1, 1, n) = d->m_height;
            ROOMDAT.RELRVAL(r, 1, n) = d->m_insulation;
            ROOMDATC.CAGNAME(r, 1, 1, n) = std::string_view(c->m_name);
            ROOMDATC.CAGNAME(r, 1, 2, n) = std::string_view(d->m_codeName);
            ROOMDAT.INTRIES(r, 1) = n;
        } else {
            RAWCHR.WCFCOD(1, n) = std::string_view(code);
            ceilingFields(bridgeutil::ToCore{}, *d, n);
            RAWCHR.AGNAME(1, 1, n) = std::string_view(c->m_name);
            RAWCHR.AGNAME(1, 2, n) = std::string_view(d->m_codeName);
            // Rewritten for each ceiling, so it ends as the last slot used. With no ceiling to
            // send it is not touched and keeps the value from before the transfer.
            RAWDAT.NTRIES(1) = i16(n);
        }
    }
}

void CCoreBridge::TransferCeilingsBack(IBridgeDocument& doc, int writeBack) {
    // Without the full import the records stay as the user entered them.
    if (!writeBack) return;
    CHouseObjectList& list = doc.GetObjectList();
    int n = 0;
    // Slots are found again by counting live ceilings in list order. The list must therefore not
    // be reordered, nor components added or removed, between the transfer and the way back.
    for (int i = 0; i < list.GetSize() && n < kCoreElements; ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!live(c) || !bridgeutil::isCeiling(c->m_type)) continue;
        ++n;
        auto* d = c->GetDataAs<CCeilingData>();
        if (!d) continue;
        ceilingFields(bridgeutil::FromCore{}, *d, n);
        // No core word carries this field, so it is set to 0 on import and an earlier value is not
        // kept beside the new ones.
        d->m_ceilingCode2 = 0;
    }
}

// ------------------------------------------------------------ walls and floor headers
void CCoreBridge::TransferWallsAndFloorHeaders(IBridgeDocument& doc, int roomId, int roomIndex) {
    const Level lv(roomId, roomIndex);
    if (!lv.valid) return;
    CHouseObjectList& list = doc.GetObjectList();
    // Walls and the headers on walls, rooms or the house share the first counter in list order;
    // headers on foundations use the second. The list wall, header on that wall, wall fills wall
    // slots 1, 2 and 3.
    Slots walls, headers;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* own = list.GetAt(i);
        if (!live(own)) continue;
        if (own->m_type == kTypeWall) {
            CHouseObject* c = substitute(doc, own, {2}, {kTypeWall});
            auto* d = c->GetDataAs<CWallData>();
            if (!d) continue;
            const CString code = ResolveCode(d->m_code, d->m_codeName, 2, CodeOwner::Wall);
            // Resolved for each wall along with its own code; list 13 serves the lintels and list
            // 2 the walls.
            const CString lintel = ResolveCode(d->m_lintelCode, d->m_lintelName, 13, CodeOwner::Lintel);
            if (!lv.takes(*c) || !walls.next(*this, c->m_name)) continue;
            const int n = walls.n;
            if (lv.room) {
                const int r = lv.r;
                ROOMDATC.CWCFCOD(r, 2, n) = std::string_view(code);
                ROOMDATC.CLTLCOD(r, n) = std::string_view(lintel);
                ROOMDAT.IWCFINT(r, 2, 1, n) = d->m_facingEntry;
                ROOMDAT.IWCFINT(r, 2, 2, n) = d->m_wallCode2;
                ROOMDAT.IWCFINT(r, 2, 3, n) = d->m_wallCode3;
                ROOMDAT.RWCFREL(r, 2, 1, n) = d->m_height;
                ROOMDAT.RWCFREL(r, 2, 2, n) = d->m_perimeter;
                ROOMDAT.RELAREA(r, 2, n) = d->m_area;
                ROOMDAT.RELRVAL(r, 2, n) = d->m_insulation;
                ROOMDATC.CAGNAME(r, 2, 1, n) = std::string_view(c->m_name);
                ROOMDATC.CAGNAME(r, 2, 2, n) = std::string_view(d->m_codeName);
                ROOMDAT.INTRIES(r, 2) = n;
            } else {
                RAWCHR.WCFCOD(2, n) = std::string_view(code);
                RAWCHR.LTLCOD(1, n) = std::string_view(lintel);
                wallFields(bridgeutil::ToCore{}, *d, n);
                RAWCHR.AGNAME(2, 1, n) = std::string_view(c->m_name);
                RAWCHR.AGNAME(2, 2, n) = std::string_view(d->m_codeName);
                RAWDAT.NTRIES(2) = i16(n);
            }
        } else if (own->m_type == kTypeFloorHeader) {
            // The parent by the header's own link id (before substitution);
            // link 0 is the house even when the list holds no house component.
            const CHouseObject* parent = list.FindById(own->m_linkId);
            // A header whose link names no component gets -1. Neither branch below accepts that,
            // so it is not sent to the core.
            const int parentType = parent ? parent->m_type : (own->m_linkId == 0 ? kTypeHouse : -1);
            const bool onFoundation = parentType == kTypeFoundation;
            CHouseObject* c = substitute(doc, own, {2, 3}, {kTypeFloorHeader});
            auto* d = c->GetDataAs<CFloorHdrData>();
            if (!d) continue;
            // The owner kind tells ResolveCode whether the header sits on a foundation or
            // elsewhere; the list number 19 is the same for both.
            const CString code = ResolveCode(d->m_code, d->m_codeName, 19,
                                             onFoundation ? CodeOwner::FoundationFloorHeader : CodeOwner::FloorHeader);
            // The area is always derived here and stored in the record, replacing any older
            // figure: a height of 0.25 and a length of 10 give 2.5. It must precede the lines that
            // send m_area.
            d->m_area = d->m_height * d->m_length;
            if (parentType == kTypeWall || parentType == kTypeRoom || parentType == kTypeHouse) {
                if (!lv.takes(*c) || !walls.next(*this, c->m_name)) continue;
                const int n = walls.n;
                if (lv.room) {
                    const int r = lv.r;
                    ROOMDATC.CWCFCOD(r, 2, n) = std::string_view(code);
                    ROOMDATC.CLTLCOD(r, n) = std::string_view(kNoLintel);
                    ROOMDAT.IWCFINT(r, 2, 1, n) = d->m_headerCode;
                    ROOMDAT.IWCFINT(r, 2, 2, n) = headerCorners(list, c);
                    // The corners fill the place that m_wallCode2 has for a real wall, so the core
                    // finds every wall slot filled in the same way.
                    ROOMDAT.IWCFINT(r, 2, 3, n) = 4;
                    ROOMDAT.RWCFREL(r, 2, 1, n) = d->m_height;
                    ROOMDAT.RWCFREL(r, 2, 2, n) = d->m_length;
                    ROOMDAT.RELAREA(r, 2, n) = d->m_area;
                    ROOMDAT.RELRVAL(r, 2, n) = d->m_insulation;
                    ROOMDATC.CAGNAME(r, 2, 1, n) = std::string_view(c->m_name);
                    ROOMDATC.CAGNAME(r, 2, 2, n) = std::string_view(d->m_codeName);
                    ROOMDAT.INTRIES(r, 2) = n;
                } else {
                    RAWCHR.WCFCOD(2, n) = std::string_view(code);
                    RAWCHR.LTLCOD(1, n) = std::string_view(kNoLintel);
                    floorHeaderFields(bridgeutil::ToCore{}, *d, 2, n);
                    // Written separately from floorHeaderFields, since that list also runs on the
                    // way back and the record has no field to receive the corners.
                    RAWDAT.WCFINT(2, 2, n) = headerCorners(list, c);
                    RAWDAT.WCFINT(2, 3, n) = 4;
                    RAWCHR.AGNAME(2, 1, n) = std::string_view(c->m_name);
                    RAWCHR.AGNAME(2, 2, n) = std::string_view(d->m_codeName);
                    RAWDAT.NTRIES(2) = i16(n);
                }
            } else if (onFoundation && !lv.room) {
                // Reached at house level only. In a room's transfer a header on a foundation is
                // passed over and takes no slot.
                if (!headers.next(*this, c->m_name)) continue;
                const int t = headers.n;
                RAWCHR.WCFCOD(14, t) = std::string_view(code);
                floorHeaderFields(bridgeutil::ToCore{}, *d, 14, t);
                RAWDAT.WCFINT(14, 2, t) = headerCorners(list, c);
                RAWDAT.WCFINT(14, 3, t) = 4;
                // The names use first index 5, while the code and the numbers of these headers use
                // kind 14. The two must not be made alike.
                RAWCHR.AGNAME(5, 1, t) = std::string_view(c->m_name);
                RAWCHR.AGNAME(5, 2, t) = std::string_view(d->m_codeName);
                // The parent's position among the live foundations.
                int position = 0, count = 0;
                for (int j = 0; j < list.GetSize(); ++j) {
                    const CHouseObject* f = list.GetAt(j);
                    if (!live(f) || f->m_type != kTypeFoundation) continue;
                    ++count;
                    // With live foundations A and B, a header on B gets position 2. Foundations
                    // that are not live are not counted, so the number agrees with the "B" and "P"
                    // locations of doors and windows.
                    if (f == parent) position = count;
                }
                // Position 0 is sent if the parent itself is not among the live foundations.
                // Without any live foundation the word is left alone.
                if (count > 0) RAWDAT.LOCBSMHEADER(t) = i16(position);
                RAWDAT.NTRIES(14) = i16(t);
            }
        }
    }
}

void CCoreBridge::TransferWallsAndFloorHeadersBack(IBridgeDocument& doc, int writeBack) {
    if (!writeBack) return;
    CHouseObjectList& list = doc.GetObjectList();
    // The counters s and t stand for the walls and headers counters of the transfer and must
    // advance in the same list order, or values would land in another component's record.
    int s = 0, t = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!live(c)) continue;
        if (c->m_type == kTypeWall) {
            // A full wall range skips this wall but does not end the loop, because headers on
            // foundations further down the list may still have slots of their own.
            if (++s > kCoreElements) continue;
            auto* d = c->GetDataAs<CWallData>();
            if (!d) continue;
            wallFields(bridgeutil::FromCore{}, *d, s);
        } else if (c->m_type == kTypeFloorHeader) {
            const CHouseObject* parent = list.FindById(c->m_linkId);
            auto* d = c->GetDataAs<CFloorHdrData>();
            // A header on a wall, a room or the house shares the wall slots.
            if (!parent || parent->m_type != kTypeFoundation) {
                if (++s > kCoreElements || !d) continue;
                floorHeaderFields(bridgeutil::FromCore{}, *d, 2, s);
            } else {
                if (++t > kCoreElements || !d) continue;
                floorHeaderFields(bridgeutil::FromCore{}, *d, 14, t);
                // Only this one code text is brought back: ten zeros in the core become code "1"
                // in the record. With any other text the record keeps its code.
                if (RAWCHR.WCFCOD(14, t).trimmed() == "0000000000") d->m_code = "1";
            }
        }
    }
}

// ------------------------------------------------------------ exposed floors
void CCoreBridge::TransferFloors(IBridgeDocument& doc, int roomId, int roomIndex) {
    const Level lv(roomId, roomIndex);
    if (!lv.valid) return;
    CHouseObjectList& list = doc.GetObjectList();
    Slots s;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* own = list.GetAt(i);
        if (!live(own) || own->m_type != kTypeExposedFloor) continue;
        CHouseObject* c = substitute(doc, own, {4}, {kTypeExposedFloor});
        auto* d = c->GetDataAs<CFloorData>();
        if (!d) continue;
        // The code is resolved before the room test, so this happens for each exposed floor of the
        // house in every room's transfer as well.
        const CString code = ResolveCode(d->m_code, d->m_codeName, 5, CodeOwner::Floor);
        if (!lv.takes(*c) || !s.next(*this, c->m_name)) continue;
        const int n = s.n;
        if (lv.room) {
            const int r = lv.r;
            ROOMDATC.CWCFCOD(r, 4, n) = std::string_view(code);
            // First index 2 belongs to this array alone; the neighbouring lines use kind 4 for the
            // same floor, as floorFields does for the house.
            ROOMDAT.RSECTAD(r, 2, 1, n) = d->m_length;
            ROOMDAT.RELAREA(r, 4, n) = d->m_area;
            ROOMDAT.RELRVAL(r, 4, n) = d->m_insulation;
            ROOMDATC.CAGNAME(r, 4, 1, n) = std::string_view(c->m_name);
            ROOMDATC.CAGNAME(r, 4, 2, n) = std::string_view(d->m_codeName);
            ROOMDAT.INTRIES(r, 4) = n;
        } else {
            RAWCHR.WCFCOD(4, n) = std::string_view(code);
            floorFields(bridgeutil::ToCore{}, *d, n);
            RAWCHR.AGNAME(4, 1, n) = std::string_view(c->m_name);
            RAWCHR.AGNAME(4, 2, n) = std::string_view(d->m_codeName);
            RAWDAT.NTRIES(4) = i16(n);
        }
    }
}

void CCoreBridge::TransferFloorsBack(IBridgeDocument& doc, int writeBack) {
    if (!writeBack) return;
    CHouseObjectList& list = doc.GetObjectList();
    int n = 0;
    // Stops once all slots have been read. Floors beyond the limit were never sent, so their
    // records keep their values.
    for (int i = 0; i < list.GetSize() && n < kCoreElements; ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_type != kTypeExposedFloor) continue;
        ++n;
        auto* d = c->GetDataAs<CFloorData>();
        if (!d) continue;
        floorFields(bridgeutil::FromCore{}, *d, n);
    }
}

// ------------------------------------------------------------ doors
void CCoreBridge::TransferDoors(IBridgeDocument& doc, int roomId, int roomIndex) {
    const Level lv(roomId, roomIndex);
    if (!lv.valid) return;
    CHouseObjectList& list = doc.GetObjectList();
    Slots s;
    // Both flags only collect what is met in the loop, so each message appears at most once per
    // transfer, however many doors cause it.
    bool defaultUsed = false, crawlOrSlab = false;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* own = list.GetAt(i);
        if (!live(own) || own->m_type != kTypeDoor) continue;
        CHouseObject* c = substitute(doc, own, {7}, {kTypeDoor});
        auto* d = c->GetDataAs<CDoorData>();
        if (!d) continue;
        // The holder: the first live wall or foundation with the door's
        // parent id; a live wall or foundation passed on the way empties
        // the location.
        CString loc;
        // Both positions restart for each door, as the walk over the list begins anew.
        int wallPos = 0, fndPos = 0;
        for (int j = 0; j < list.GetSize(); ++j) {
            const CHouseObject* h = list.GetAt(j);
            if (!live(h)) continue;
            // The parent id comes from the record that is sent, which is the upgrade's when one
            // stands in for the door.
            const bool holder = h->m_id == d->m_parentId;
            if (takesWallSlot(list, h)) {
                // Only walls of the level being transferred are counted, to match the slots the
                // wall transfer gave out. For the list wall, header on the house, wall, a door in
                // the second wall gets "M3" at house level.
                if (lv.takes(*h)) ++wallPos;
                if (holder) {
                    loc = location('M', wallPos);
                    break;
                }
                loc.clear();
            } else if (h->m_type == kTypeFoundation) {
                // Foundations are counted over the whole house, also in a room's transfer.
                ++fndPos;
                if (holder) {
                    const CFoundationData* f = foundationOf(h);
                    // The letter tells the core which part of the foundation holds the door: the
                    // second foundation gives "P2" with a pony wall and "B2" without one.
                    loc = location(f && f->hasPonyWall ? 'P' : 'B', fndPos);
                    if (f && (f->foundationKind == 2 || f->foundationKind == 3)) crawlOrSlab = true;
                    break;
                }
                loc.clear();
            }
        }
        if (loc.empty()) {
            // Used when no live wall or foundation carries the parent id. The text names the first
            // wall slot.
            loc = "M1 ";
            defaultUsed = true;
        }
        if (!lv.takes(*c) || !s.next(*this, c->m_name)) continue;
        const int n = s.n;
        if (lv.room) {
            const int r = lv.r;
            ROOMDATC.CCMPLOC(r, 9, n) = std::string_view(loc);
            ROOMDAT.IWCFINT(r, 3, 1, n) = d->m_doorType;
            ROOMDAT.RWCFREL(r, 3, 1, n) = d->m_height;
            ROOMDAT.RWCFREL(r, 3, 2, n) = d->m_width;
            ROOMDAT.RELAREA(r, 3, n) = d->m_area;
            ROOMDAT.RELRVAL(r, 3, n) = d->m_insulation;
            ROOMDATC.CAGNAME(r, 3, 1, n) = std::string_view(c->m_name);
            // A door record sends no code name, so its own name fills both name places, here and
            // in the house branch.
            ROOMDATC.CAGNAME(r, 3, 2, n) = std::string_view(c->m_name);
            ROOMDAT.INTRIES(r, 3) = n;
        } else {
            RAWCHR.CMPLOC(9, n) = std::string_view(loc);
            doorFields(bridgeutil::ToCore{}, *d, n);
            RAWCHR.AGNAME(3, 1, n) = std::string_view(c->m_name);
            RAWCHR.AGNAME(3, 2, n) = std::string_view(c->m_name);
            RAWDAT.NTRIES(3) = i16(n);
        }
    }
    if (defaultUsed) ShowMessage(bridgemsg::kDoorDefaultLocation);
    if (crawlOrSlab) ShowMessage(bridgemsg::kDoorInCrawlSpaceOrSlab);
}

void CCoreBridge::TransferDoorsBack(IBridgeDocument& doc, int writeBack) {
    if (!writeBack) return;
    CHouseObjectList& list = doc.GetObjectList();
    int n = 0;
    // Counts live doors in list order, the same order in which the transfer numbered them.
    for (int i = 0; i < list.GetSize() && n < kCoreElements; ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_type != kTypeDoor) continue;
        ++n;
        auto* d = c->GetDataAs<CDoorData>();
        if (!d) continue;
        doorFields(bridgeutil::FromCore{}, *d, n);
    }
}

// ------------------------------------------------------------ windows
void CCoreBridge::DecipherWindowCode(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    const bool metric = doc.GetUnitSystem() == 0;
    // Handles the facings 1 to 8 in turn, so a window with any other facing gets no new values.
    // The results go into the house's own records, not into upgrades.
    for (int k = 1; k <= 8; ++k)
        for (int i = 0; i < list.GetSize(); ++i) {
            CHouseObject* c = list.GetAt(i);
            if (!live(c) || c->m_type != kTypeWindow) continue;
            auto* d = c->GetDataAs<CWindowData>();
            if (!d || d->m_facing != k) continue;
            CString code = d->m_code;
            if (startsWith(code, 'F')) {
                // The host's favourites are asked first and the document's own code list second,
                // so the host's entry wins if both know the reference.
                CString text = Host().GetFavouriteCodeName(code, 3);
                if (text.empty()) text = doc.GetCodeNameFromRef(code, 3);
                if (text.empty()) {
                    ShowText(bridgeutil::fill(Host().LoadString(bridgemsg::kWindowCode),
                                              {std::string_view(d->m_code), std::string_view(d->m_codeName)}));
                    // Unlike TransferWindows, which sends an empty code, this routine needs some
                    // code text for the calculation below and falls back on this one.
                    text = "00000";
                }
                code = text;
            }
            // The core's routine gets exactly six characters: a five-digit code is padded with one
            // blank and a longer text is cut.
            code.resize(6, ' ');
            const rt::int32 flag = d->m_tiltKind == 2 ? 1 : 0;
            rt::real4 resistance = 0, solar = 0;
            if (metric) {
                // The metric routine wants metres, so 1200 mm becomes 1.2. The other routine takes
                // the height and width just as the record holds them.
                const rt::real4 h = d->m_height / 1000.0f, w = d->m_width / 1000.0f;
                WINPAR(code, h, w, flag, resistance, solar);
            } else {
                WINPARM(code, 0, d->m_height, d->m_width, flag, resistance, solar);
            }
            d->m_calcInsulation = resistance;
            d->m_solarFactor = solar;
        }
}

void CCoreBridge::TransferWindows(IBridgeDocument& doc, int roomId, int roomIndex) {
    const Level lv(roomId, roomIndex);
    if (!lv.valid) return;
    // Must run first: it refreshes the solar factor and insulation in the house's window records,
    // and AddWindowCode further down reads these fields for codes beginning with "D".
    DecipherWindowCode(doc);
    CHouseObjectList& list = doc.GetObjectList();
    const float scale = doc.GetUnitSystem() == 0 ? 1000.0f : 12.0f;
    bool defaultUsed = false, slab = false;
    for (int k = 1; k <= 8; ++k) {
        // A new counter for each facing: every direction has its own slots starting at 1, and the
        // limit and its message apply to each direction separately.
        Slots s;
        for (int i = 0; i < list.GetSize(); ++i) {
            CHouseObject* own = list.GetAt(i);
            if (!live(own) || own->m_type != kTypeWindow) continue;
            CHouseObject* c = own;
            if (m_useUpgrades) {
                CEnergyUpgradeData* sel = doc.GetUpgradeData();
                CEnergyUpgradeList* ups = doc.GetUpgradeList();
                const auto* w = own->GetDataAs<CWindowData>();
                // Windows are upgraded by direction, so substitute() does not fit. Item 5 and the
                // item of the facing must both be selected: facing 3 needs item 15. The range test
                // stands before the sum, so no item outside 13 to 20 is asked for.
                if (sel && ups && w && ups->HasUpgradeOfType(kTypeWindow, w->m_facing) && sel->IsUpgradeSelected(5) &&
                    w->m_facing >= 1 && w->m_facing <= 8 && sel->IsUpgradeSelected(12 + w->m_facing))
                    if (CHouseObject* u = ups->FindUpgradeFor(own->m_id)) c = u;
            }
            auto* d = c->GetDataAs<CWindowData>();
            // The facing is read from the record that is sent. If an upgrade has another facing
            // than the window it replaces, the upgrade's facing decides the slot.
            if (!d || d->m_facing != k) continue;
            // Location: the holding wall, ceiling, door or foundation.
            CString loc;
            // Separate positions for wall slots, ceilings, doors and foundations, in that order;
            // they restart for each window.
            int pos[4] = {0, 0, 0, 0};
            const CHouseObject* last = nullptr;
            for (int j = 0; j < list.GetSize(); ++j) {
                const CHouseObject* h = list.GetAt(j);
                // Set before the test for live components, so after a walk without a holder it is
                // simply the last entry of the list. The fallback below depends on that.
                last = h;
                if (!live(h)) continue;
                const bool holder = h->m_id == d->m_parentId;
                int slot = -1;
                char letter = 0;
                if (takesWallSlot(list, h)) {
                    slot = 0;
                    letter = 'M';
                } else if (bridgeutil::isCeiling(h->m_type)) {
                    slot = 1;
                    letter = 'C';
                } else if (h->m_type == kTypeDoor) {
                    slot = 2;
                    letter = 'D';
                }
                if (slot >= 0) {
                    // Walls, ceilings and doors count only if they belong to this level, which
                    // matches their own slots: a window in the second door of the room gets "D2",
                    // whatever doors other rooms have.
                    if (lv.takes(*h)) ++pos[slot];
                    if (holder) {
                        loc = location(letter, pos[slot]);
                        break;
                    }
                    loc.clear();
                } else if (h->m_type == kTypeFoundation) {
                    ++pos[3];
                    if (holder) {
                        const CFoundationData* f = foundationOf(h);
                        loc = location(f && f->hasPonyWall ? 'P' : 'B', pos[3]);
                        // Only foundation kind 3 raises the message for windows, whereas doors
                        // raise theirs for kinds 2 and 3.
                        if (f && f->foundationKind == 3) slab = true;
                        break;
                    }
                    loc.clear();
                }
            }
            if (loc.empty()) {
                // The house falls back on the first wall slot. In a room the last list entry
                // decides: a foundation gives "B1 ", a component of this room gives "M1 ", and
                // anything else leaves the location empty and sets no flag.
                if (!lv.room) {
                    loc = "M1 ";
                    defaultUsed = true;
                } else if (last && last->m_type == kTypeFoundation) {
                    loc = "B1 ";
                    defaultUsed = true;
                } else if (last && last->GetOwningRoomId() == lv.roomId) {
                    loc = "M1 ";
                    defaultUsed = true;
                }
            }
            // Code.
            CString code = d->m_code;
            if (startsWith(code, 'F')) {
                CString text = Host().GetFavouriteCodeName(code, 3);
                if (text.empty()) text = doc.GetCodeNameFromRef(code, 3);
                if (text.empty())
                    ShowText(bridgeutil::fill(Host().LoadString(bridgemsg::kWindowCode),
                                              {std::string_view(d->m_code), std::string_view(d->m_codeName)}));
                // An unresolved favourite leaves text empty, so the window is still sent, with a
                // blank code and after a message.
                code = text;
            } else if (startsWith(code, 'D')) {
                // The returned text replaces the user's code in what is sent, while the record
                // keeps its own. The text "Not Found" is the failure mark, so it must not reach
                // the core as a code.
                code = AddWindowCode(d->m_code, d->m_solarFactor, d->m_calcInsulation);
                if (code == "Not Found") {
                    ShowText(bridgeutil::fill(Host().LoadString(bridgemsg::kWindowUserCode),
                                              {std::string_view(d->m_code)}));
                    // As for an unresolved favourite: no code text.
                    code.clear();
                }
            }
            // Comes after the location and code work, so a window of another room takes no slot
            // but has been through those steps.
            if (!lv.takes(*c) || !s.next(*this, c->m_name)) continue;
            const int n = s.n;
            // The room branch repeats by hand what TiltCode does for the house: a kind outside 1
            // to 4 writes no tilt. Change the codes in both places together.
            const bool tiltSet = d->m_tiltKind >= 1 && d->m_tiltKind <= 4;
            const float tilt = d->m_tiltKind == 1   ? 181.1f
                               : d->m_tiltKind == 2 ? 182.1f
                               : d->m_tiltKind == 3 ? 183.1f
                                                    : d->m_tiltAngle;
            if (lv.room) {
                const int r = lv.r;
                ROOMDATC.CWINCDE(r, k, n) = std::string_view(code);
                ROOMDATC.CCMPLOC(r, k, n) = std::string_view(loc);
                if (tiltSet) ROOMDAT.RWINDOW(r, k, 1, n) = tilt;
                ROOMDAT.RWINDOW(r, k, 2, n) = d->m_windowFactor;
                // Converted to metres or feet with the same scale that windowFields uses for the
                // house.
                ROOMDAT.RWINDOW(r, k, 3, n) = d->m_height / scale;
                ROOMDAT.RWINDOW(r, k, 4, n) = d->m_insulationA;
                ROOMDAT.RWINDOW(r, k, 6, n) = d->m_width / scale;
                ROOMDAT.RWINDOW(r, k, 7, n) = d->m_lengthB;
                ROOMDAT.RWINDOW(r, k, 8, n) = d->m_lengthA;
                ROOMDAT.INUMWIN(r, k, n) = d->m_count;
                ROOMDATC.CWINDOWNAME(r, k, 1, n) = std::string_view(c->m_name);
                ROOMDATC.CWINDOWNAME(r, k, 2, n) = std::string_view(d->m_codeName);
                // The element kind follows from the facing: facing 1 is counted under 18 and
                // facing 8 under 25.
                ROOMDAT.INTRIES(r, 17 + k) = n;
            } else {
                RAWCHR.WINCDE(k, n) = std::string_view(code);
                RAWCHR.CMPLOC(k, n) = std::string_view(loc);
                windowFields(bridgeutil::ToCore{}, *d, k, n, scale);
                RAWCHR.WINDOWNAME(k, 1, n) = std::string_view(c->m_name);
                RAWCHR.WINDOWNAME(k, 2, n) = std::string_view(d->m_codeName);
                RAWDAT.NTRIES(17 + k) = i16(n);
            }
        }
    }
    // Shown after all eight directions, so one message covers all windows concerned.
    if (defaultUsed) ShowMessage(bridgemsg::kWindowDefaultLocation);
    if (slab) ShowMessage(bridgemsg::kWindowInSlab);
}

void CCoreBridge::TransferWindowsBack(IBridgeDocument& doc, int writeBack) {
    if (!writeBack) return;
    CHouseObjectList& list = doc.GetObjectList();
    const bool metric = doc.GetUnitSystem() == 0;
    // Must match the scale of the transfer, so the unit system may not change in between; sizes
    // sent as feet would otherwise come back multiplied by 1000.
    const float scale = metric ? 1000.0f : 12.0f;
    for (int k = 1; k <= 8; ++k) {
        // The slot number restarts for each facing, as in the transfer. Changing a window's facing
        // before the way back would make it read another window's slot.
        int n = 0;
        for (int i = 0; i < list.GetSize() && n < kCoreElements; ++i) {
            CHouseObject* c = list.GetAt(i);
            if (!live(c) || c->m_type != kTypeWindow) continue;
            auto* d = c->GetDataAs<CWindowData>();
            if (!d || d->m_facing != k) continue;
            ++n;
            windowFields(bridgeutil::FromCore{}, *d, k, n, scale);
            // Runs after windowFields, so the area is worked out from the height and width just
            // read. The flag is true for the units in inches.
            d->UpdateArea(!metric);
            // Read from the element kind of this facing, 18 to 25. It replaces the figure that
            // DecipherWindowCode stored before the run.
            d->m_calcInsulation = CALDAT.ELRVAL(17 + k, n);
        }
    }
}
