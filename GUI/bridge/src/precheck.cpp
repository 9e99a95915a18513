// The pre-calculation check: one pass over the house's components and the
// house-wide checks after it.  Each finding is a numbered text, an error
// (the calculation does not start) or a warning (only shown); the shared
// pre-check dialog lists them all.  On the way the check keeps a few values
// of the house consistent (base-load and ventilation defaults in the rating
// modes, the laundry exhaust, the exposure of a single foundation).
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bridge/bridge_dialogs.h"
#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "docview/format.h"
#include "docview/resources.h"
#include "model/baseload_data.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"
#include "qor/econ.h"
#include "qor/windows.h"
#include "records/upgrade_data.h"

using bridgeutil::live;
using dv::FormatArg;

// ------------------------------------------------------------ dialogs
namespace {
// The shared recorder is a static object that no unique_ptr may own, so each call of
// bridge_progress_dialog hands out one of these instead. It holds no state: every call goes on to
// the one recorder, and destroying the forwarder leaves what was recorded in place.
struct ForwardingProgress : IProgressDialog {
    void SetRange(int low, int high) override { recorded_progress().SetRange(low, high); }
    void SetPos(int pos) override { recorded_progress().SetPos(pos); }
    void SetStatus(const CString& text) override { recorded_progress().SetStatus(text); }
};
// The installed dialog factories, held in a function-local static so that they exist from first
// use, whatever order other files' globals are initialized in.
BridgeDialogs& dialogs() {
    static BridgeDialogs d;
    return d;
}
}  // namespace

// The default pre-check dialog, used while no factory is installed. It lives for the whole run of
// the program and collects the title and messages of each check until reset_bridge_dialogs
// replaces its contents.
CRecordingPrecheckDialog& recorded_precheck() {
    static CRecordingPrecheckDialog d;
    return d;
}
CRecordingProgressDialog& recorded_progress() {
    static CRecordingProgressDialog d;
    return d;
}
void set_bridge_dialogs(BridgeDialogs d) { dialogs() = std::move(d); }
// Goes back to the recording dialogs and empties both. The recorders are assigned in place, so
// references obtained earlier stay valid but see the cleared contents.
void reset_bridge_dialogs() {
    dialogs() = BridgeDialogs();
    recorded_precheck() = CRecordingPrecheckDialog();
    recorded_progress() = CRecordingProgressDialog();
}
// Returned by reference, so the caller does not own the dialog: whoever installed the factory must
// keep the object alive while the check writes to it. bridge_progress_dialog differs here, since
// its caller owns the result.
IPrecheckDialog& bridge_precheck_dialog() {
    return dialogs().precheck ? dialogs().precheck() : recorded_precheck();
}
std::unique_ptr<IProgressDialog> bridge_progress_dialog() {
    if (dialogs().progress) return dialogs().progress();
    return std::make_unique<ForwardingProgress>();
}

// ------------------------------------------------------------ helpers
void CCoreBridge::AddCheckMessage(const CString& text, std::vector<CString>& list, int /*upgradeMark*/) {
    list.push_back(text);
}

// Adds up the live doors and windows linked directly to one component, in the house's area unit. A
// wall with a door of 2.0 and a window record of two identical 1.5 panes gives 2.0 + 3.0 = 5.0. A
// window set into the door is linked to the door, so it counts against the door and not a second
// time against the wall. Without openings the result is 0.
float CCoreBridge::GetOpeningArea(IBridgeDocument& doc, int componentId) {
    CHouseObjectList& list = doc.GetObjectList();
    float sum = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_linkId != componentId) continue;
        if (c->m_type == kTypeDoor) {
            if (const auto* d = c->GetDataAs<CDoorData>()) sum += d->m_area;
        } else if (c->m_type == kTypeWindow) {
            // A window's area is that of one of its identical windows.
            if (const auto* w = c->GetDataAs<CWindowData>()) sum += w->GetTotalArea();
        }
    }
    return sum;
}

namespace {

// Takes the first house component without the live() test the other helpers apply. The result is
// null when the list has none, and callers must allow for that.
const CHouseData* houseRecord(CHouseObjectList& list) {
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (c && c->m_type == kTypeHouse) return c->GetDataAs<CHouseData>();
    }
    return nullptr;
}

// Stops at the first live component of the type and returns its record, or null if that one
// carries no record of type T. The pointer leads into the component itself, so writing through it
// changes the house; the check does this with the base loads and ventilation.
template <class T>
T* firstLive(CHouseObjectList& list, int type) {
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (live(c) && c->m_type == type) return c->GetDataAs<T>();
    }
    return nullptr;
}

int countLive(CHouseObjectList& list, std::initializer_list<int> types) {
    int n = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (!live(c)) continue;
        for (int t : types) n += c->m_type == t;
    }
    return n;
}

// True as soon as one live foundation has one of the given kinds. The check treats kinds 1 and 4
// as basements (4 with the walkout dimensions), 2 as a crawl space and 3 as a slab.
bool hasFoundationKind(CHouseObjectList& list, std::initializer_list<int> kinds) {
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_type != kTypeFoundation) continue;
        const auto* f = c->GetDataAs<CFoundationData>();
        for (int k : kinds)
            if (f && f->foundationKind == k) return true;
    }
    return false;
}

// Unlike firstLive, this runs through the whole list and passes over components without a matching
// record, so with several records the last usable one wins.
template <class T>
T* lastLive(CHouseObjectList& list, int type) {
    T* found = nullptr;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (live(c) && c->m_type == type)
            if (T* r = c->GetDataAs<T>()) found = r;
    }
    return found;
}

// True if the predicate holds for at least one live room; a house without rooms gives false. The
// multi-unit checks rely on that, because "no unit on the central heating" and "no rooms at all"
// then lead to the same finding.
template <class Pred>
bool someRoom(CHouseObjectList& list, Pred&& pred) {
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_type != kTypeRoom) continue;
        if (const auto* r = c->GetDataAs<CRoomData>(); r && pred(*r)) return true;
    }
    return false;
}

// A live ceiling, wall, exposed floor or floor header placed nowhere.
bool hasUnlinkedEnvelope(CHouseObjectList& list) {
    // A link id of 0 stands for "placed nowhere". This is only worth asking in a house with rooms,
    // which is where the caller asks it.
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_linkId != 0) continue;
        const int t = c->m_type;
        if (t == kTypeCeiling || t == kTypeWall || t == kTypeExposedFloor || t == kTypeCeilingKind45 ||
            t == kTypeFloorHeader)
            return true;
    }
    return false;
}

// What the comparison with the rooms needs to know of a crawl space or slab. It is kept aside
// during the pass because the rooms may stand anywhere in the list.
struct FoundationArea {
    int id;
    CString name;
    float area;
};

// The findings of one check run.
struct Findings {
    CCoreBridge& bridge;
    std::vector<CString> list;
    // Both flags work upside down: 1 means nothing found, 0 means at least one finding of that
    // sort. errorFlag is also the return value of the check, so 1 lets the calculation start. Once
    // cleared, a flag is not raised again during the run.
    int errorFlag = 1, warningFlag = 1;
    int upgradeMark = 0;

    // Loads the numbered text, fills in the arguments in the order given and appends the result,
    // so the list keeps the order in which the checks ran. The arguments must match the
    // placeholders of that text in number and kind.
    void add(unsigned id, const std::vector<FormatArg>& args, bool error) {
        const std::string format = std::string(bridge.Host().LoadString(id));
        // The values as the pages show them (a decimal comma in French).
        std::string text = dv::format_in_language(format, args);
        CCoreBridge::AddCheckMessage(CString(text), list, upgradeMark);
        (error ? errorFlag : warningFlag) = 0;
    }
    void error(unsigned id, const std::vector<FormatArg>& args = {}) { add(id, args, true); }
    void warning(unsigned id, const std::vector<FormatArg>& args = {}) { add(id, args, false); }
};

// These three fix the argument type at the call, so that a float reaches the formatter as a double
// and an int or a limit constant as a long long.
FormatArg s(const CString& t) { return FormatArg(std::string(t)); }
FormatArg d(double v) { return FormatArg(v); }
FormatArg n(long long v) { return FormatArg(v); }

// A stored exposed perimeter this close below the whole perimeter (in the
// house's units, metres or feet) is the whole perimeter: the quick-entry
// builder stores a foundation's perimeter 0.001 above the exposed perimeter
// it gives, and the figure stored is the one its house data file
// calculates with.
constexpr float kWholePerimeterMargin = 0.004f;
// A walkout's stored exposed area (or length) is its whole one when it is
// that within two millionths of it: the builder and the record work the
// areas out in other last bits.
bool roundsTo(float stored, float whole) {
    // The margin is relative, but never smaller than that of 1.0. For a whole area of 50 a stored
    // value may be off by 0.0001; for 0.2, or for 0 when the part does not exist, by 0.000002. A
    // purely relative margin would demand an exact match at 0.
    return std::fabs(stored - whole) <= 2e-6f * std::max(std::fabs(whole), 1.0f);
}

}  // namespace

// Gives 0 only for exactly one live foundation in a house whose record does not call itself
// multi-foundation. A house without any foundation therefore counts as 1 too. The check uses a 0
// as leave to treat the single foundation as fully exposed.
int CCoreBridge::IsMultiFoundationHouse(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    const int count = countLive(list, {kTypeFoundation});
    const CHouseData* h = houseRecord(list);
    const bool multiType = h && h->IsMultiFoundationType();
    return count == 1 && !multiType ? 0 : 1;
}

namespace precheckmsg {
// Limits of the core's arrays (our numbers).
inline constexpr unsigned kElements = 10430, kWindowsFacing = 10431, kRooms = 10432, kFoundations = 10433,
                          kUserCodes = 10434, kLintels = 10435, kWindowCodes = 10436, kUnresolvedCode = 10437;
}  // namespace precheckmsg

// Returns 1 if the calculation may start and 0 if there was an error; warnings alone still give 1.
// Defaults are written first, then the pass tests each component and gathers values, and last come
// the checks that need the whole house. The document is not read-only here: records may be
// corrected on the way, and then it is marked modified.
int CCoreBridge::CheckHouseBeforeCalculation(IBridgeDocument& doc) {
    Findings f{*this, {}};
    CHouseObjectList& list = doc.GetObjectList();
    // Mode 4 adds an error whatever the house contains, so the check returns 0 for it. Several
    // findings below are limited to certain modes, above all mode 1 with its window, hot water and
    // cooling efficiency tests.
    const int mode = doc.GetProgramMode();
    const int units = doc.GetUnitSystem();
    const bool french = dv::language() == dv::French;

    // 1, 2
    if (mode == 4) f.error(7526);
    // This has to come before the pass, which tests the ventilation flows and reads the base-load
    // record for the laundry exhaust. Done later, the findings would describe values the
    // calculation no longer uses.
    if (CBaseloadData::ResetBeforeEachRun(mode)) {
        if (CBaseloadData* b = firstLive<CBaseloadData>(list, kTypeBaseLoads)) {
            // A copy of the old values, so that the document is marked modified only if the
            // defaults changed something. Marking it on each run would make an untouched house
            // look edited after a mere calculation.
            const CBaseloadData before = *b;
            b->SetDefaults(&doc);
            if (before.loadEntryMode != b->loadEntryMode ||
                before.applianceLoad != b->applianceLoad || before.hotWaterLoad != b->hotWaterLoad ||
                before.exteriorLoad != b->exteriorLoad || before.interiorLighting != b->interiorLighting ||
                before.otherLoad != b->otherLoad)
                doc.MarkModified();
        }
        if (CVentData* v = firstLive<CVentData>(list, kTypeVentilation)) {
            // Only these three flows decide whether the document counts as changed. A further
            // field filled by ApplyDefaults that should mark the document must be saved and
            // compared here as well.
            const float a = v->flowA1, b = v->flowB1, r = v->requiredFlow;
            v->ApplyDefaults(&doc);
            if (a != v->flowA1 || b != v->flowB1 || r != v->requiredFlow) doc.MarkModified();
        }
    }

    // Values gathered during the pass.
    bool hotWaterSeen = false, ventilationSeen = false;
    int basements = 0;
    std::vector<FoundationArea> crawlSpaces, slabs;
    bool crawlKind2 = false;
    CString crawlKind2Name;
    // Window records per facing code 0 to 8, in the order of the facing names further down; 0 is
    // the "N/A" entry. Other codes are not counted, which keeps the index inside the array.
    int facing[9] = {};
    // These come from the temperatures and natural-air records, which may stand before or after
    // the foundations. They are therefore only combined with the crawl spaces once the pass is
    // over.
    bool crawlHeated = false, natAirFlag = false;
    // Found out before the pass because the hot water and ventilation checks ask for a basement or
    // crawl space, and their components may come earlier in the list than the foundations.
    const bool hasBasement = hasFoundationKind(list, {1, 4});
    const bool hasCrawl = hasFoundationKind(list, {2});
    const bool hasRooms = doc.HasRooms();
    const bool murb = doc.IsMURB();
    const bool multiFoundation = IsMultiFoundationHouse(doc) != 0;
    // Our limits: the core's arrays.
    int perKind[26] = {};
    int liveRooms = 0, liveFoundations = 0;
    float lastWindowValue = 0;

    // Cooling counts as present for heatPumpKind 4, or for kinds 1 to 3 when heatPumpCooling is 2.
    // The temperatures check needs it, and since it looks the record up itself the order of the
    // two components does not matter.
    auto isHeatPumpCooling = [&]() {
        const CHeatCoolData* hc = firstLive<CHeatCoolData>(list, kTypeHeatCool);
        return hc && (hc->heatPumpKind == 4 || (hc->heatPumpKind >= 1 && hc->heatPumpKind <= 3 && hc->heatPumpCooling == 2));
    };

    for (int i = 0; i < list.GetSize(); ++i) {
        // From here on two components are in play. own is the one in the house list and supplies
        // identity: id, name, type, links and whether it is deleted. c supplies the record to
        // test, which is the upgrade's when upgrades are in use and one exists for this id.
        // Openings and parents refer to the id of own, so links must not be looked up through c.
        CHouseObject* own = list.GetAt(i);
        if (!own) continue;
        CHouseObject* c = own;
        f.upgradeMark = 0;
        if (m_useUpgrades && doc.GetUpgradeList()) {
            if (CHouseObject* u = doc.GetUpgradeList()->FindUpgradeFor(own->m_id)) {
                c = u;
                f.upgradeMark = 1;
            }
        }
        const bool isLive = !own->IsDeleted();
        const CString name = own->m_name;
        const int type = own->m_type;
        if (isLive) {
            const int owner = own->GetOwningRoomId();
            // Slots 1 to 4 count ceilings, walls, doors and exposed floors for the limit check at
            // the end. Floor headers share the slot of the walls: 60 walls and 45 headers count as
            // 105. Slot 0 means the type is not counted here; windows are counted by facing
            // instead.
            const int slot = type == kTypeWall || type == kTypeFloorHeader ? 2
                             : bridgeutil::isCeiling(type)                ? 1
                             : type == kTypeDoor                          ? 3
                             : type == kTypeExposedFloor                  ? 4
                                                                          : 0;
            (void)owner;
            if (slot) perKind[slot]++;
        }
        switch (type) {
            case kTypeHouse: {
                const auto* h = c->GetDataAs<CHouseData>();
                if (h && (mode == 2 || mode == 5) && h->m_fileId.size() > 10) f.warning(2935);
                break;
            }
            case kTypeCeiling:
            case kTypeCeilingKind45: {
                const auto* r = c->GetDataAs<CCeilingData>();
                if (!isLive || !r) break;
                // These three ceiling kinds need a slope, so 0 is an error for them; the other
                // kinds may have none.
                if ((r->m_ceilingKind == 2 || r->m_ceilingKind == 3 || r->m_ceilingKind == 6) && r->m_slope == 0)
                    f.error(5458, {s(name)});
                // The insulation figure is tested only together with code "1". References that
                // start with F or D are resolved in the code check near the end, for floors, walls
                // and floor headers as well.
                if (r->m_code == "1" && r->m_insulation <= 0.01f) f.error(7522, {s(name)});
                if (r->m_length == 0) f.error(7528, {s(name)});
                break;
            }
            case kTypeExposedFloor: {
                const auto* r = c->GetDataAs<CFloorData>();
                if (!isLive || !r) break;
                if (r->m_length == 0) f.error(2907, {s(name)});
                if (r->m_code == "1" && r->m_insulation < 0.01f) f.error(7525, {s(name)});
                break;
            }
            case kTypeDoor: {
                const auto* r = c->GetDataAs<CDoorData>();
                if (!isLive || !r) break;
                if (r->m_height == 0 || r->m_width == 0) f.error(2915, {s(name)});
                // Looks for the foundation the door belongs to. Kinds 2 and 3, crawl space and
                // slab, take no door. A parent id that matches no live foundation, such as that of
                // a door in a house wall, simply finds nothing.
                for (int k = 0; k < list.GetSize(); ++k) {
                    const CHouseObject* fo = list.GetAt(k);
                    if (!live(fo) || fo->m_type != kTypeFoundation || fo->m_id != r->m_parentId) continue;
                    const auto* fd = fo->GetDataAs<CFoundationData>();
                    if (fd && (fd->foundationKind == 2 || fd->foundationKind == 3)) f.error(2881, {s(name), s(fo->m_name)});
                }
                if (own->m_linkId == 0) f.error(2884, {s(name)});
                if (r->m_area < GetOpeningArea(doc, own->m_id))
                    f.error(3220, {s(name), d(r->m_area), d(GetOpeningArea(doc, own->m_id))});
                if (r->m_insulation < 0.01f) f.error(7523, {s(name)});
                break;
            }
            case kTypeWindow: {
                const auto* r = c->GetDataAs<CWindowData>();
                if (!isLive || !r) break;
                if (r->m_facing >= 0 && r->m_facing <= 8) facing[r->m_facing]++;
                if (r->m_area == 0) f.error(2885, {s(name)});
                if (r->m_code == "000000") f.error(5439, {s(name)});
                // The same search as for doors, but only kind 3 refuses a window: a crawl space
                // wall may have one.
                for (int k = 0; k < list.GetSize(); ++k) {
                    const CHouseObject* fo = list.GetAt(k);
                    if (!live(fo) || fo->m_type != kTypeFoundation || fo->m_id != r->m_parentId) continue;
                    const auto* fd = fo->GetDataAs<CFoundationData>();
                    if (fd && fd->foundationKind == 3) f.error(2882, {s(name), s(fo->m_name)});
                }
                // Tilt kind 3 takes its tilt from the host, so the window must sit in a ceiling. A
                // link that leads nowhere gives a negative index and is reported the same way.
                if (r->m_tiltKind == 3) {
                    const int at = list.FindIndexById(own->m_linkId);
                    const CHouseObject* p = at >= 0 ? list.GetAt(at) : nullptr;
                    if (!p || !bridgeutil::isCeiling(p->m_type)) f.error(2883, {s(name)});
                }
                if (mode == 1) {
                    // codeText starts as the stored code and is replaced by what the code stands
                    // for: a favourite (F) by its name, a user-defined code (D) by the name
                    // AddWindowCode gives back. The messages still show the stored code, because
                    // that is what the user sees on the page.
                    CString codeText = r->m_code;
                    bool resolved = true;
                    if (bridgeutil::startsWith(codeText, 'F')) {
                        CString nm = favouriteName(codeText, 3);
                        if (nm.empty()) {
                            f.error(32881, {s(r->m_code), s(r->m_codeName), s(name)});
                            resolved = false;
                        } else {
                            codeText = nm;
                        }
                    } else if (bridgeutil::startsWith(codeText, 'D')) {
                        float sf = 0, rsi = 0;
                        const CString nm = AddWindowCode(codeText, sf, rsi);
                        // An empty name, one that still starts with D and the text "Not Found" all
                        // count as unresolved. The window then gets the error and skips the rating
                        // below.
                        if (nm.empty() || bridgeutil::startsWith(nm, 'D') || nm == "Not Found") {
                            f.error(32881, {s(r->m_code), s(r->m_codeName), s(name)});
                            resolved = false;
                        } else {
                            codeText = nm;
                        }
                    }
                    // Only a window whose values the window routine computed
                    // is rated.
                    if (resolved && r->m_area != 0 && !bridgeutil::startsWith(codeText, 'D')) {
                        rt::FText<32> buf;
                        buf = std::string_view(codeText);
                        // The unit flag turns round here: the document has 0 for metric, the
                        // window routine is given 1.
                        const rt::int32 metric = units == 0 ? 1 : 0;
                        rt::real4 tilt = r->m_tiltAngle, param = doc.GetWindowCalcParameter(), res = 0, shgc = 0,
                                  value = 0;
                        qor::WINDOWCALC(rt::TextRef(buf), metric, r->m_height, r->m_width, tilt, param, res, shgc,
                                        value);
                        lastWindowValue = value;
                        // The length is taken from the buffer after the window routine ran, and
                        // the value just computed goes along with it. A result of 0 means the
                        // window does not pass, which is only a warning and does not hold up the
                        // calculation.
                        rt::int32 len = buf.used(), st = 0;
                        rt::real4 limit = 0;
                        if (qor::ASTERPASS(rt::TextRef(buf), len, lastWindowValue, limit, st) == 0)
                            f.warning(32869, {s(name), d(lastWindowValue)});
                    }
                }
                if (own->m_linkId == 0) f.error(2884, {s(name)});
                break;
            }
            case kTypeWall: {
                const auto* r = c->GetDataAs<CWallData>();
                if (!isLive || !r) break;
                // The openings may fill a wall completely, since equal areas pass. Only when they
                // add up to more than the wall itself is there an error, and the message names
                // both areas.
                const float open = GetOpeningArea(doc, own->m_id);
                if (r->m_area < open) f.error(3218, {s(name), d(r->m_area), d(open)});
                if (r->m_code == "1" && r->m_insulation < 0.01f) f.error(7524, {s(name)});
                break;
            }
            case kTypeFloorHeader: {
                const auto* r = c->GetDataAs<CFloorHdrData>();
                if (isLive && r && r->m_code == "1" && r->m_insulation < 0.01f) f.error(3224, {s(name)});
                break;
            }
            case kTypeRoom:
                if (isLive) ++liveRooms;
                break;
            case kTypeFoundation: {
                auto* r = c->GetDataAs<CFoundationData>();
                if (!isLive || !r) break;
                ++liveFoundations;
                const CString kindName = r->GetKindName();
                const int kind = r->foundationKind;
                // With floorByPerimeter the two fields hold the perimeter and the area. Among
                // rectangles the square has the smallest perimeter for its area, with P² = 16A, so
                // anything below that cannot be built. Perimeter 40 and area 100 give 1600 - 1600
                // = 0 and pass; perimeter 36 gives 1296 - 1600 and is an error.
                if (kind != 4 && r->floorByPerimeter && r->floorLength * r->floorLength - 16 * r->floorWidth < 0)
                    f.error(2905, {s(name)});
                if (r->configCode == "BCCN" && r->partialHeight > r->totalWallHeight)
                    f.error(2891, {s(name), d(r->partialHeight), d(r->totalWallHeight)});
                // Each component the configuration calls for needs an entry. The tests are
                // independent, so a foundation that lacks several gets one finding for each; the
                // seventh is asked for only if there is a pony wall.
                if (!r->IsModeTwo()) {
                    if (r->ConfigHasComponent1() && !r->HasComponent1Entry()) f.error(2899, {s(kindName), s(name)});
                    if (r->ConfigHasComponent2() && !r->HasComponent2Entry()) f.error(2899, {s(kindName), s(name)});
                    if (r->ConfigHasComponent3() && !r->HasComponent3Entry()) f.error(2903, {s(kindName), s(name)});
                    if (r->ConfigHasComponent4() && !r->HasComponent4Entry()) f.error(3136, {s(kindName), s(name)});
                    if (r->hasPonyWall && r->ConfigHasComponent7() && !r->HasComponent7Entry())
                        f.error(2899, {s(kindName), s(name)});
                }
                // In perimeter entry floorWidth already is the area. A floor of 10 by 8 and one
                // entered as perimeter 36 with area 80 both give 80.
                const float floorArea = r->floorByPerimeter ? r->floorWidth : r->floorLength * r->floorWidth;
                // All dimensions a foundation kind needs are multiplied together, so one zero
                // among them makes the product 0 and yields a single finding, however many are
                // missing. Starting at 1 keeps an unknown kind from being reported.
                float product = 1;
                switch (kind) {
                    case 1:
                        ++basements;
                        product = r->totalWallHeight * r->depthBelowGrade * r->floorLength * r->floorWidth;
                        break;
                    case 2:
                        product = r->totalWallHeight * r->floorLength * r->floorWidth;
                        crawlSpaces.push_back({own->m_id, name, floorArea});
                        if (r->crawlSpaceKind == 2) crawlKind2 = true, crawlKind2Name = name;
                        break;
                    case 3:
                        product = r->floorLength * r->floorWidth;
                        slabs.push_back({own->m_id, name, floorArea});
                        break;
                    case 4: {
                        ++basements;
                        product = r->totalWallHeight * r->walkoutHeight1;
                        // The walkout has four shapes, from the pony wall and the option flag, and
                        // each uses other dimensions. Only those of the chosen shape go into the
                        // product: a zero left in a field of another shape must not stop the
                        // calculation.
                        const bool pony = r->hasPonyWall != 0, opt = r->walkoutOption != 0;
                        if (!pony && !opt)
                            product *= r->walkoutHeight4 * r->walkoutLength1 * r->walkoutLength2 * r->walkoutLength4;
                        else if (!pony && opt)
                            product *= r->walkoutHeight2 * r->walkoutHeight3 * r->walkoutHeight4 * r->walkoutLength1 *
                                       r->walkoutLength2;
                        else if (pony && !opt)
                            product *= r->walkoutPonyHeight * r->walkoutLength1 * r->walkoutLength2 * r->walkoutLength4;
                        else
                            product *= r->walkoutHeight2 * r->walkoutPonyHeight * r->walkoutLength1 * r->walkoutLength2;
                        break;
                    }
                    default: break;
                }
                if (product == 0) f.error(5462, {s(name)});
                if (kind == 4) {
                    const bool pony = r->hasPonyWall != 0, opt = r->walkoutOption != 0;
                    // With the option, length 3 alone must fit into length 1. Without it, lengths
                    // 3 and 4 share length 1: with 10 available, 6 + 5 = 11 is an error, while 6 +
                    // 4 passes.
                    if (opt && r->walkoutLength1 < r->walkoutLength3)
                        f.error(3169, {d(r->walkoutLength3), s(name), d(r->walkoutLength1)});
                    if (!opt && r->walkoutLength3 + r->walkoutLength4 > r->walkoutLength1)
                        f.error(3170, {d(r->walkoutLength3 + r->walkoutLength4), s(name), d(r->walkoutLength1)});
                    if (pony) {
                        // Strictly less is required with a pony wall: 1.2 + 1.2 under a total of
                        // 2.4 is refused. Without one, the walkout heights may equal the total
                        // wall height.
                        if (r->walkoutHeight1 + r->walkoutPonyHeight >= r->totalWallHeight)
                            f.error(3171, {d(r->walkoutHeight1 + r->walkoutPonyHeight), s(name), d(r->totalWallHeight)});
                        if (opt && r->walkoutHeight2 > r->walkoutHeight1)
                            f.error(3173, {d(r->walkoutHeight2), s(name), d(r->walkoutHeight1)});
                    } else {
                        if (r->walkoutHeight1 > r->totalWallHeight)
                            f.error(3172, {d(r->walkoutHeight1), s(name), d(r->totalWallHeight)});
                        if (r->walkoutHeight4 > r->totalWallHeight)
                            f.error(3175, {d(r->walkoutHeight4), s(name), d(r->totalWallHeight)});
                        if (opt && r->walkoutHeight2 > r->walkoutHeight1)
                            f.error(3173, {d(r->walkoutHeight2), s(name), d(r->walkoutHeight1)});
                        if (opt && r->walkoutHeight3 > r->walkoutHeight4)
                            f.error(3174, {d(r->walkoutHeight3), s(name), d(r->walkoutHeight4)});
                    }
                }
                // Exposure.
                FoundationWallAreas gross, net;
                // The gross areas follow from the dimensions as they stand. They are needed before
                // the exposure is set, since they are the figures a fully exposed foundation
                // receives, and they serve as upper limits below.
                r->GetGrossWallAreas(gross);
                // A single foundation has no neighbour to share walls with, so all of it is
                // exposed and the record is made to say so. With several foundations the user's
                // own exposure entries stay untouched. When c is an upgrade, it is the upgrade's
                // record that is written.
                if (!multiFoundation) {
                    const CFoundationValues before = *r;
                    r->exposureSpecified = 1;
                    if (kind == 4) {
                        // The eight lengths belong to four sides, two of length 1 and two of
                        // length 2. The even-numbered ones receive the full side and the
                        // odd-numbered ones 0, so each side is exposed over its whole length once.
                        r->walkoutExposedLength1 = 0, r->walkoutExposedLength2 = r->walkoutLength1;
                        r->walkoutExposedLength3 = 0, r->walkoutExposedLength4 = r->walkoutLength1;
                        r->walkoutExposedLength5 = 0, r->walkoutExposedLength6 = r->walkoutLength2;
                        r->walkoutExposedLength7 = 0, r->walkoutExposedLength8 = r->walkoutLength2;
                        // Stored areas that are the whole ones but for the
                        // rounding of their own working out stay.
                        const bool whole = before.exposureSpecified == 1 &&
                                           roundsTo(before.exposedAboveGradeArea, gross.aboveGrade) &&
                                           roundsTo(before.exposedBelowGradeArea, gross.belowGrade) &&
                                           roundsTo(before.exposedPonyArea, gross.pony) &&
                                           roundsTo(before.exposedWalkoutPart, gross.openPart);
                        // All four figures are replaced together or not at all. If one is off by
                        // more than rounding, the others are taken from the same computation, so
                        // that the set stays consistent.
                        if (!whole) {
                            r->exposedAboveGradeArea = gross.aboveGrade;
                            r->exposedBelowGradeArea = gross.belowGrade;
                            r->exposedPonyArea = gross.pony;
                            r->exposedWalkoutPart = gross.openPart;
                        }
                    } else if (!(before.exposureSpecified == 1 && gross.perimeter >= r->exposedPerimeter &&
                                 gross.perimeter - r->exposedPerimeter <= kWholePerimeterMargin)) {
                        // Reached when the stored perimeter is not just under the whole one. With
                        // a whole perimeter of 40.001, a stored 40.0 is left alone; 39.9 lies too
                        // far below and 40.01 lies above, so both become 40.001.
                        r->exposedPerimeter = gross.perimeter;
                    }
                    // Compares results, not the fact of writing, so a second check of an unchanged
                    // house leaves the document unmodified.
                    if (before.exposureSpecified != r->exposureSpecified || before.exposedPerimeter != r->exposedPerimeter ||
                        before.exposedAboveGradeArea != r->exposedAboveGradeArea ||
                        before.exposedBelowGradeArea != r->exposedBelowGradeArea ||
                        before.exposedPonyArea != r->exposedPonyArea || before.exposedWalkoutPart != r->exposedWalkoutPart ||
                        before.walkoutExposedLength2 != r->walkoutExposedLength2 ||
                        before.walkoutExposedLength4 != r->walkoutExposedLength4 ||
                        before.walkoutExposedLength6 != r->walkoutExposedLength6 ||
                        before.walkoutExposedLength8 != r->walkoutExposedLength8)
                        doc.MarkModified();
                }
                // Must follow the block above, so that the net figures are asked of the record
                // with its final exposure.
                r->GetNetWallAreas(net);
                // An absolute margin in the house's own units, for lengths and areas alike. It
                // absorbs rounding in the entries: against a whole of 40, a part of 40.05 passes
                // and 40.2 is an error.
                const float tol = 0.1f;
                // Only a house with several foundations gets here with 0, because the single
                // foundation was set to 1 above. The exposure is then described by attached
                // sections, whose sums may not exceed the foundation's own walls.
                if (r->exposureSpecified == 0) {
                    float s1 = 0, s2 = 0, s3 = 0;
                    r->SumAttachedSections(s1, s2, s3);
                    // s1 is held against the above-grade and pony walls together, s2 against the
                    // below-grade wall. s3 is compared with the perimeter for a slab and with the
                    // open part for a walkout, and is not tested for other kinds.
                    if (gross.aboveGrade + gross.pony + tol < s1) f.error(3201, {d(gross.aboveGrade), s(name), d(s1)});
                    if (gross.belowGrade + tol < s2) f.error(3202, {d(gross.belowGrade), s(name), d(s2)});
                    if (kind == 3 && gross.perimeter + tol < s3) f.error(3203, {d(gross.perimeter), s(name), d(s3)});
                    if (kind == 4 && gross.openPart + tol < s3) f.error(3203, {d(gross.openPart), s(name), d(s3)});
                } else if (kind == 4) {
                    if (gross.openPart + tol < net.openPart) f.error(3210, {d(gross.openPart), s(name), d(net.openPart)});
                    if (gross.aboveGrade + tol < net.aboveGrade)
                        f.error(3211, {d(gross.aboveGrade), s(name), d(net.aboveGrade)});
                    if (gross.belowGrade + tol < net.belowGrade)
                        f.error(3212, {d(gross.belowGrade), s(name), d(net.belowGrade)});
                    if (gross.pony + tol < net.pony) f.error(3223, {d(gross.pony), s(name), d(net.pony)});
                    // Entered part by part, each exposed length is held against its own side,
                    // without the margin used for the areas. Lengths 1 to 4 belong to
                    // walkoutLength1 and 5 to 8 to walkoutLength2. Two lengths of one pair that
                    // are both too long give two findings.
                    if (r->walkoutExposureByParts) {
                        for (float e : {r->walkoutExposedLength1, r->walkoutExposedLength3})
                            if (e > r->walkoutLength1) f.error(3213, {d(e), s(name), d(r->walkoutLength1)});
                        for (float e : {r->walkoutExposedLength2, r->walkoutExposedLength4})
                            if (e > r->walkoutLength1) f.error(3214, {d(e), s(name), d(r->walkoutLength1)});
                        for (float e : {r->walkoutExposedLength5, r->walkoutExposedLength7})
                            if (e > r->walkoutLength2) f.error(3215, {d(e), s(name), d(r->walkoutLength2)});
                        for (float e : {r->walkoutExposedLength6, r->walkoutExposedLength8})
                            if (e > r->walkoutLength2) f.error(3216, {d(e), s(name), d(r->walkoutLength2)});
                    }
                } else if (gross.perimeter + tol < net.perimeter) {
                    f.error(3210, {d(gross.perimeter), s(name), d(net.perimeter)});
                }
                // The wall area that can take doors and windows. openPart is a length, so it is
                // multiplied by the wall height to give an area; an open part of 5 under a height
                // of 2.4 adds 12. The below-grade part is left out.
                const float netArea = net.aboveGrade + net.pony + net.openPart * r->totalWallHeight;
                const float open = GetOpeningArea(doc, own->m_id);
                if (netArea < open) f.error(3219, {s(name), d(netArea), d(open)});
                break;
            }
            case kTypeHotWater: {
                const auto* r = c->GetDataAs<CHotWaterData>();
                if (!isLive || !r) break;
                hotWaterSeen = true;
                if (r->energySource[0] == 6 && r->energySource[1] == 7) f.error(5438);
                if (mode == 1) {
                    rt::int32 pass = 0;
                    const rt::int32 u = units + 1;
                    rt::real4 standby = 0, allowed = 0;
                    if (r->tankType[0] > 1) {
                        // Sources above 10 are mapped down by 11 before the compliance routine
                        // sees them, so 12 is passed as 1. Values up to 10 go through as they are.
                        const rt::int32 fuel = r->energySource[0] > 10 ? r->energySource[0] - 11 : r->energySource[0];
                        pass = qor::DHWCOMPLY(fuel, rt::int32(r->tankType[0]), r->energyFactor[0], r->tankVolume[0],
                                              r->tankInsulationRsi[0], u, standby, allowed);
                    }
                    // The second system is tried only if the first did not pass or was not tested,
                    // so one complying system is enough. If neither tank type is above 1 the
                    // routine is not called at all, pass stays 0 and the warning appears.
                    if (pass == 0 && r->tankType[1] > 1)
                        pass = qor::DHWCOMPLY(rt::int32(r->energySource[1]), rt::int32(r->tankType[1]),
                                              r->energyFactor[1], r->tankVolume[1], r->tankInsulationRsi[1], u,
                                              standby, allowed);
                    if (pass == 0) f.warning(32863);
                }
                for (int k = 0; k < 2; ++k) {
                    // A system with source 7 is left out of the location test. For the others,
                    // location 2 needs a basement and location 4 a crawl space somewhere in the
                    // house, and both systems can report this.
                    if (r->energySource[k] == 7) continue;
                    if ((r->tankLocation[k] == 2 && !hasBasement) || (r->tankLocation[k] == 4 && !hasCrawl))
                        f.error(7180);
                }
                break;
            }
            case kTypeTemperatures: {
                const auto* r = c->GetDataAs<CTempData>();
                if (!r) break;
                crawlHeated = r->crawlSpaceHeated != 0;
                if (r->coolingSetPoint < r->mainHeatingTemp && isHeatPumpCooling()) f.error(2906);
                break;
            }
            case kTypeVentilation: {
                auto* r = c->GetDataAs<CVentData>();
                if (!isLive || !r) break;
                ventilationSeen = true;
                if ((r->ventKind == 2 || r->ventKind == 3) && r->flowB1 == 0) f.error(5452);
                if (r->ventKind == 2) {
                    // Without a preheater the second test power may be at most four times the
                    // first. With one, the difference of the two must lie between 15 % of the
                    // preheater capacity and all of it: for a capacity of 500 and a first power of
                    // 100, the second may run from 175 to 600.
                    if (r->preheaterCapacity < 0.1f && 4 * r->hrvTestPower1 < r->hrvTestPower2) f.error(5453);
                    if (r->preheaterCapacity >= 0.1f && r->hrvTestPower1 + r->preheaterCapacity < r->hrvTestPower2)
                        f.error(5454);
                    if (r->preheaterCapacity >= 0.1f && 0.15f * r->preheaterCapacity > r->hrvTestPower2 - r->hrvTestPower1)
                        f.error(5455);
                }
                if (r->ventCode2 == 1 && r->ventValue3 == 0) f.error(5456);
                if (r->IsModeOne()) {
                    if (!r->HasRoomCountSet()) f.error(2897);
                    if (!hasBasement && r->roomCount6 > 1) f.error(2898);
                    if (!r->ExceedsRate(units, doc.GetHouseVolume(true)))
                        f.error(2900, {d(r->flowTotalA), d(r->flowTotalB), d(r->supplyFlow)});
                }
                const CBaseloadData* b = firstLive<CBaseloadData>(list, kTypeBaseLoads);
                if (b) {
                    // The setting and flow as they were, so that the document is marked only if
                    // the steps below end with something different.
                    const std::int16_t setting = r->laundryExhaustSetting;
                    const float flow = r->laundryExhaustFlow;
                    const float defaultFlow = units != 0 ? 2.54266f : 1.2f;
                    // Setting 5 goes with "no laundry" and a flow of 0. When a laundry location
                    // appears, 5 becomes 1 with the default flow; any other setting the user chose
                    // is kept along with its flow.
                    if (b->laundryLocation == 0) {
                        r->laundryExhaustSetting = 5;
                        r->laundryExhaustFlow = 0;
                    } else if (r->laundryExhaustSetting == 5) {
                        r->laundryExhaustSetting = 1;
                        r->laundryExhaustFlow = defaultFlow;
                    }
                    // Comes second on purpose: the worksheet entry overrides the setting chosen
                    // just above, including the 5 of a house without a laundry location. The user
                    // is warned because an entered value may have been replaced.
                    if (b->worksheetWords[9] != 0 && r->laundryExhaustSetting != 1) {
                        r->laundryExhaustSetting = 1;
                        r->laundryExhaustFlow = defaultFlow;
                        f.warning(5532);
                    }
                    if (setting != r->laundryExhaustSetting || flow != r->laundryExhaustFlow) doc.MarkModified();
                }
                break;
            }
            case kTypeNaturalAir: {
                const auto* r = c->GetDataAs<CNatAirData>();
                if (!isLive || !r) break;
                natAirFlag = r->natAirFlag2 != 0;
                if (r->houseVolume < 0.01f) f.error(5531);
                break;
            }
            case kTypeHeatCool: {
                const auto* r = c->GetDataAs<CHeatCoolData>();
                if (!isLive || !r) break;
                const bool hp = r->heatPumpKind >= 1 && r->heatPumpKind <= 3;
                if (hp && r->fanMode == 0) f.error(5443);
                if (r->fanMode == 0 && r->systemKind == 2 && (r->fuel < 5 || r->equipmentType == 3)) f.error(5444);
                if (r->fanMode != 0 && r->heatingOption == 1 && r->fanPower == 0) f.error(5445);
                if (r->heatPumpKind > 0 && r->coolingOption == 1 && r->coolingFanPower == 0) f.error(5446);
                if (r->heatPumpKind > 0 && r->coolingOption == 1 && r->coolingAirflow == 0 && mode != 1 && mode != 4)
                    f.error(5447);
                if (r->heatPumpKind == 4 && r->coolingEfficiency == 0) f.error(2908);
                if (hp && r->heatPumpCooling == 2 && r->heatPumpCoolingEfficiency == 0) f.error(2908);
                if (mode == 1 && r->fanMode != 0 && r->fanMode != 1) f.warning(2922);
                if (mode == 1) {
                    bool fails = false;
                    if (r->heatPumpKind == 4) {
                        // Efficiency kind 0 is converted first so that the comparison is made on
                        // one scale; any other kind is compared as entered. The minimum is 12.0
                        // for heatPumpKind 4 and 10.5 for the kinds with a cooling heat pump, and
                        // a value equal to it passes.
                        const float e = r->coolingEfficiencyKind == 0 ? ConvertCoolingEfficiency(r->coolingEfficiency)
                                                                      : r->coolingEfficiency;
                        fails = e < 12.0f;
                    } else if (hp && r->heatPumpCooling == 2) {
                        const float e = r->heatPumpCoolingEfficiencyKind == 0
                                            ? ConvertCoolingEfficiency(r->heatPumpCoolingEfficiency)
                                            : r->heatPumpCoolingEfficiency;
                        fails = e < 10.5f;
                    }
                    if (fails) f.warning(32864);
                }
                // An entered capacity of 0 stops here with this one finding
                // (the calculation would size the equipment and refuse its
                // own results).  A new record's kind 0 of baseboards, a
                // furnace, a boiler or a combination system is entered: the
                // page shows it so, and the calculation sizes only kind 2.
                const bool heats = r->systemKind >= 1 && r->systemKind <= 4;
                // With systemKind 3, mode 0 and capacity 0 the finding appears; with a systemKind
                // outside 1 to 4, mode 0 does not count as entered and only mode 1 does. Mode 2 is
                // never reported, because there the calculation finds the capacity.
                auto entered = [heats](int kind) { return kind == 1 || (heats && kind == 0); };
                if ((r->systemKind == 1 && entered(r->baseboardCapacityMode) && r->baseboardCapacity == 0) ||
                    (r->systemKind != 1 && entered(r->capacityMode) && r->capacity == 0))
                    f.error(3176);
                if (r->supplementary1Present && r->supplementaryValue2[0] == 0) f.warning(3179);
                if (r->supplementary2Present && r->supplementaryValue2[1] == 0) f.warning(3179);
                if (hp && r->heatPumpCapacity == 0) f.warning(3177);
                if (r->heatPumpKind == 4 && r->coolingCapacityMode == 1 && r->coolingCapacity == 0) f.warning(3178);
                break;
            }
            case kTypeBaseLoads: {
                const auto* r = c->GetDataAs<CBaseloadData>();
                if (!r) break;
                // A location above 0 holds the id of a room or foundation plus one, so id 7 is
                // stored as 8; 0 means no laundry. In a house without rooms 1 is accepted as well.
                // Any other value must lead to a component that still exists, which catches a
                // laundry whose room was deleted.
                const int L = r->laundryLocation;
                const bool foundation = list.GetOrdinalOfId(kTypeFoundation, L - 1) >= 1;
                if (hasRooms) {
                    if (L != 0 && list.GetOrdinalOfId(kTypeRoom, L - 1) < 1 && !foundation) f.error(3217);
                } else if (L != 0 && L != 1 && !foundation) {
                    f.error(3217);
                }
                break;
            }
            default: break;
        }
    }
    (void)basements;

    // House-wide checks.
    if (!crawlSpaces.empty() && !crawlKind2 && crawlHeated && !natAirFlag) f.error(10055);
    // The opposite case to the check before it: a crawl space of kind 2 must not be heated. If
    // there are several of that kind, the message names the last one in the list.
    if (crawlKind2 && crawlHeated) f.error(5457, {s(crawlKind2Name)});
    if (hasRooms && (!slabs.empty() || !crawlSpaces.empty())) {
        auto roomsOver = [&](int id) {
            float sum = 0;
            for (int i = 0; i < list.GetSize(); ++i) {
                const CHouseObject* c = list.GetAt(i);
                if (!live(c) || c->m_type != kTypeRoom) continue;
                const auto* r = c->GetDataAs<CRoomData>();
                if (r && r->m_foundationId == id) sum += r->m_lengthOrPerimeter * r->m_widthOrArea;
            }
            return sum;
        };
        for (const FoundationArea& fa : slabs) {
            const float sum = roomsOver(fa.id);
            // The rooms assigned to a slab should cover at least half of it. For a slab of 80,
            // rooms adding up to 30 give the warning and 40 or more give nothing. No room area at
            // all is an error, since the slab then belongs to no room.
            if (fa.area / 2 > sum) sum == 0 ? f.error(3004, {s(fa.name)}) : f.warning(3002, {s(fa.name)});
        }
        for (const FoundationArea& fa : crawlSpaces) {
            const float sum = roomsOver(fa.id);
            if (fa.area / 2 > sum) sum == 0 ? f.error(3005, {s(fa.name)}) : f.warning(3003, {s(fa.name)});
        }
    }
    // Indexed by the window's facing code, so the order must match the codes and both tables must
    // keep nine entries. The limit check further down uses them again.
    static const char* const kEnglishFacing[9] = {"N/A!",      "South", "Southeast", "East",     "Northeast",
                                                  "North",     "Northwest", "West", "Southwest"};
    static const char* const kFrenchFacing[9] = {"S/O",  "Sud",        "Sud-est", "Est",      "Nord-est",
                                                 "Nord", "Nord-ouest", "Ouest",   "Sud-ouest"};
    for (int o = 0; o <= 8; ++o)
        if (facing[o] > 512) f.error(2895, {n(facing[o]), s(CString(french ? kFrenchFacing[o] : kEnglishFacing[o]))});
    if (hasRooms) {
        if (hasUnlinkedEnvelope(list)) f.warning(2912);
        // Both start as "missing" and are cleared by any foundation or room that supplies the
        // space. A house needs one space of type 1 and one of type 2 or 3, and a foundation may
        // provide either. A multi-unit building is exempt.
        bool mark1 = true, mark2 = true;
        const CHouseData* h = houseRecord(list);
        // The storey bound of the storeys code; a code outside 1-7 has none,
        // and the test of the rooms' levels is then not made.
        int bound = 0;
        if (h) {
            const int sc = h->m_storeys;
            // Storeys code 2 gives bound 2, so a room on level 3 is warned about; code 5 gives
            // bound 3, and the same room passes.
            bound = sc == 1 ? 1 : (sc == 2 || sc == 3) ? 2 : (sc >= 4 && sc <= 7) ? 3 : 0;
        }
        for (int i = 0; i < list.GetSize(); ++i) {
            const CHouseObject* c = list.GetAt(i);
            if (!live(c)) continue;
            if (c->m_type == kTypeFoundation) {
                const auto* fd = c->GetDataAs<CFoundationData>();
                if (fd && fd->spaceType == 1) mark1 = false;
                if (fd && (fd->spaceType == 2 || fd->spaceType == 3)) mark2 = false;
            }
            if (c->m_type != kTypeRoom) continue;
            const auto* r = c->GetDataAs<CRoomData>();
            if (!r) continue;
            if (r->m_roomType == 1) mark1 = false;
            if (r->m_roomType == 2 || r->m_roomType == 3) mark2 = false;
            // Ceilings of both kinds, exposed floors and walls are added up, and a room with none
            // of them is warned about. Inner units of a multi-unit building can have no envelope
            // of their own, so these houses are left out.
            if (!murb && r->CountComponents(kTypeCeiling) + r->CountComponents(kTypeCeilingKind45) +
                                 r->CountComponents(kTypeExposedFloor) + r->CountComponents(kTypeWall) ==
                             0)
                f.warning(10056, {s(c->m_name)});
            if (bound > 0 && r->m_level > bound) f.warning(2925, {s(c->m_name), n(r->m_level), n(bound)});
            // The square rule again, for rooms entered by perimeter and area. Perimeter 20 allows
            // 20² / 16 = 25, so an area of 25 passes and 26 is an error.
            if (r->m_areaMode && r->m_lengthOrPerimeter * r->m_lengthOrPerimeter / 16 - r->m_widthOrArea < 0)
                f.error(7195);
        }
        if (!murb && mark2) f.error(3208);
        if (!murb && mark1) f.error(3209);
    }
    if (murb) {
        // Copies 1 and 2 of the multi-unit run hold the units served by the
        // central heating and the central hot water: each needs one; a unit
        // without its own ventilation needs the central ventilation.
        if (!someRoom(list, [](const CRoomData& r) { return r.m_ownHeating == 0; })) f.error(7181);
        if (!someRoom(list, [](const CRoomData& r) { return r.m_ownHotWater == 0; })) f.error(7182);
        if (!hotWaterSeen) f.error(10061);
        if (someRoom(list, [](const CRoomData& r) { return r.m_ownVentilation == 0; }) && !ventilationSeen)
            f.error(10062);
        for (int i = 0; i < list.GetSize(); ++i) {
            const CHouseObject* c = list.GetAt(i);
            if (!live(c) || c->m_type != kTypeRoom) continue;
            const auto* r = c->GetDataAs<CRoomData>();
            if (!r) continue;
            if (r->m_height == 0 || r->m_lengthOrPerimeter == 0 || r->m_widthOrArea == 0) f.error(10060, {s(c->m_name)});
            // A room on level 0 must name the foundation it lies in; rooms on higher levels need
            // none.
            if (r->m_foundationId == 0 && r->m_level == 0) f.error(7184);
        }
    }
    {
        // One metre, or the same in feet. The entered building height may fall short of the
        // estimate by that much before the warning: with 5.0 m entered, an estimate of 5.9 passes
        // and 6.4 does not. An entered height above the estimate is never questioned.
        const float allowance = units != 0 ? 3.28f : 1.0f;
        const CNatAirData* na = lastLive<CNatAirData>(list, kTypeNaturalAir);
        const float estimate = EstimateHouseHeight(doc);
        if (na && na->buildingHeight + allowance < estimate) f.warning(2926, {d(estimate), d(na->buildingHeight)});
    }

    // The core's limits (our own findings).
    for (int k = 1; k <= 4; ++k)
        if (perKind[k] > kCoreElements) f.error(precheckmsg::kElements, {n(perKind[k]), n(kCoreElements)});
    // More than 512 windows were already reported above, so the condition below leaves them out
    // and no facing gets two findings. Facing 0 has no limit of its own here.
    for (int o = 1; o <= 8; ++o)
        if (facing[o] > kCoreElements && facing[o] <= 512)
            f.error(precheckmsg::kWindowsFacing,
                    {n(facing[o]), s(CString(french ? kFrenchFacing[o] : kEnglishFacing[o])), n(kCoreElements)});
    // Codes: every reference must resolve, and the user-defined codes the
    // house uses must fit the engine's code tables.
    {
        // The code library and the current house are borrowed for this block. The library is
        // closed again only if it was opened here, and m_house gets its former value back. A
        // return placed in between would skip both.
        const bool opened = m_codeLibrary == nullptr;
        IBridgeDocument* previous = m_house;
        m_house = &doc;
        if (opened) OpenCodeLibrary();
        std::vector<std::string> structure, lintels, windows;
        // Keeps each key once, since the limits concern different codes and not how often they are
        // used.
        auto note = [&](std::vector<std::string>& set, const std::string& key) {
            if (std::find(set.begin(), set.end(), key) == set.end()) set.push_back(key);
        };
        // Checks one reference. Shorter ones than two characters, such as "1", refer to nothing
        // and pass. A favourite (F) must have a name, unless the caller says it may be lost. A
        // user-defined code (D) must be found under its type, and only codes found are counted
        // towards the limits. With no set given, D codes are not looked up.
        auto code = [&](const CString& ref, int type, const CString& owner, std::vector<std::string>* set,
                        bool favouriteMayFail) {
            if (ref.size() < 2) return;
            if (ref[0] == 'F') {
                if (!favouriteMayFail && favouriteName(ref, type).empty())
                    f.error(precheckmsg::kUnresolvedCode, {s(ref), s(owner)});
            } else if (ref[0] == 'D' && set) {
                // All structure types share the suffix 0, so the same code on a wall and on a
                // floor header makes one key, for example "D12/0" twice, and counts once. Lintels
                // and windows carry their type number and have sets of their own.
                if (!findUserCode(ref, type))
                    f.error(precheckmsg::kUnresolvedCode, {s(ref), s(owner)});
                else
                    note(*set, std::string(ref) + "/" + std::to_string(set == &structure ? 0 : type));
            }
        };
        for (int i = 0; i < list.GetSize(); ++i) {
            const CHouseObject* c = list.GetAt(i);
            if (!live(c)) continue;
            const CString& nm = c->m_name;
            if (bridgeutil::isCeiling(c->m_type)) {
                if (const auto* r = c->GetDataAs<CCeilingData>()) code(r->m_code, c->m_type, nm, &structure, false);
            } else if (c->m_type == kTypeWall) {
                if (const auto* r = c->GetDataAs<CWallData>()) {
                    code(r->m_code, kTypeWall, nm, &structure, false);
                    code(r->m_lintelCode, 13, nm, &lintels, false);
                }
            } else if (c->m_type == kTypeFloorHeader) {
                if (const auto* r = c->GetDataAs<CFloorHdrData>()) code(r->m_code, 19, nm, &structure, false);
            } else if (c->m_type == kTypeExposedFloor) {
                if (const auto* r = c->GetDataAs<CFloorData>()) code(r->m_code, 5, nm, &structure, false);
            } else if (c->m_type == kTypeWindow) {
                if (const auto* r = c->GetDataAs<CWindowData>()) code(r->m_code, 3, nm, &windows, false);
            } else if (c->m_type == kTypeFoundation) {
                if (const auto* r = c->GetDataAs<CFoundationData>()) {
                    // Kinds 1 and 4 look their interior wall code up under type 15 and the other
                    // kinds under 17. With the wrong type an existing code would be reported as
                    // unresolved.
                    const int wallType = r->foundationKind == 1 || r->foundationKind == 4 ? 15 : 17;
                    code(r->interiorWallCode, wallType, nm, &structure, false);
                    code(r->floorAboveCode, 16, nm, &structure, false);
                    code(r->lintelCode, 13, nm, &lintels, false);
                    // Given no set, so only a favourite is tested here and slab codes do not count
                    // towards the limit of structure codes.
                    code(r->slabCode, 18, nm, nullptr, false);
                    // A lost pony-wall favourite with its own RSI is carried
                    // by that RSI.
                    if (r->hasPonyWall) code(r->ponyWallCode, 17, nm, &structure, r->ponyWallRsi > 0);
                }
            }
        }
        if (opened) CloseCodeLibrary();
        m_house = previous;
        if (int(structure.size()) > kCoreUserCodes)
            f.error(precheckmsg::kUserCodes, {n(static_cast<long long>(structure.size())), n(kCoreUserCodes)});
        if (int(lintels.size()) > kCoreLintelCodes)
            f.error(precheckmsg::kLintels, {n(static_cast<long long>(lintels.size())), n(kCoreLintelCodes)});
        if (int(windows.size()) > kCoreWindowCodes)
            f.error(precheckmsg::kWindowCodes, {n(static_cast<long long>(windows.size())), n(kCoreWindowCodes)});
    }
    if (liveRooms > kCoreRooms) f.error(precheckmsg::kRooms, {n(liveRooms), n(kCoreRooms)});
    if (liveFoundations > kCoreFoundations) f.error(precheckmsg::kFoundations, {n(liveFoundations), n(kCoreFoundations)});

    // The dialog.
    if (f.errorFlag == 0 || f.warningFlag == 0) {
        // The dialog is asked for only when there is something to show, so a house without
        // findings never creates one.
        IPrecheckDialog& dlg = bridge_precheck_dialog();
        std::string title = std::string(dlg.GetTitle()) + " - " + std::string(doc.GetTitle());
        if (m_useUpgrades) title += " (Upgrades)";
        dlg.SetTitle(CString(title));
        for (const CString& m : f.list) dlg.AddMessage(m, m_useUpgrades);
    }
    // Stored on every run, including one without findings, so that a later query does not meet the
    // results of an earlier house.
    m_lastFindings = f.list;
    m_lastCheckErrors = f.errorFlag == 0;
    return f.errorFlag;
}

float CCoreBridge::EstimateHouseHeight(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    const CNatAirData* na = lastLive<CNatAirData>(list, kTypeNaturalAir);
    const CTempData* temp = firstLive<CTempData>(list, kTypeTemperatures);
    // A crawl space adds to the height only if it is heated and the natural-air record includes
    // it; both records must exist.
    const bool crawlCounts = na && na->natAirFlag2 != 0 && temp && temp->crawlSpaceHeated != 0;
    // The part above grade: the highest foundation.
    float h0 = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_type != kTypeFoundation) continue;
        const auto* f = c->GetDataAs<CFoundationData>();
        if (!f) continue;
        float above = 0;
        switch (f->foundationKind) {
            case 1: above = f->totalWallHeight - f->depthBelowGrade; break;
            case 2: above = crawlCounts ? f->totalWallHeight : 0; break;
            case 4:
                // For a walkout the part in the ground depends on the option. With a pony wall it
                // is height 2, without one the smaller of heights 2 and 3, and without the option
                // nothing is taken off. A slab falls to the default and adds 0.
                if (f->walkoutOption && f->hasPonyWall)
                    above = f->totalWallHeight - f->walkoutHeight2;
                else if (f->walkoutOption)
                    above = f->totalWallHeight - std::min(f->walkoutHeight2, f->walkoutHeight3);
                else
                    above = f->totalWallHeight;
                break;
            default: break;
        }
        h0 = std::max(h0, above);
    }
    // Storeys 1-3: each keeps the smallest height offered to it.
    float h[4] = {0, 0, 0, 0};
    // A height of 0 is "not entered" and is ignored; otherwise it would win as the smallest and
    // wipe out the storey. The stored 0 in turn means nothing offered yet, so the first real
    // height is always taken.
    auto offer = [&](int storey, float v) {
        if (v != 0 && (h[storey] == 0 || v < h[storey])) h[storey] = v;
    };
    bool anyRoom = false;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_type != kTypeRoom) continue;
        const auto* r = c->GetDataAs<CRoomData>();
        if (!r) continue;
        anyRoom = true;
        const float H = r->m_height;
        const int st = r->m_storeys;
        switch (r->m_level) {
            case 0:
                // On level 0 the height is shared among the storeys above the foundation, one
                // fewer than m_storeys: a room 5.4 high with three storeys offers 2.7 each to
                // storeys 1 and 2. A room there of a single storey offers nothing.
                if (st == 2) offer(1, H);
                if (st == 3) offer(1, H / 2), offer(2, H / 2);
                if (st == 4) offer(1, H / 3), offer(2, H / 3), offer(3, H / 3);
                break;
            case 1:
                // From level 1 upwards the room's own level counts as one of its storeys, so a
                // height of 5.4 over two storeys gives 2.7 to each. A storey count of 0 is treated
                // like 1. Counts that would reach above storey 3 offer nothing.
                if (st == 0 || st == 1) offer(1, H);
                if (st == 2) offer(1, H / 2), offer(2, H / 2);
                if (st == 3) offer(1, H / 3), offer(2, H / 3), offer(3, H / 3);
                break;
            case 2:
                if (st == 0 || st == 1) offer(2, H);
                if (st == 2) offer(2, H / 2), offer(3, H / 2);
                break;
            case 3:
                if (st == 0 || st == 1) offer(3, H);
                break;
            default: break;
        }
    }
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_type != kTypeWall) continue;
        const auto* w = c->GetDataAs<CWallData>();
        if (!w) continue;
        const CRoomData* room = nullptr;
        if (anyRoom) {
            for (int k = 0; k < list.GetSize() && !room; ++k) {
                const CHouseObject* rc = list.GetAt(k);
                if (live(rc) && rc->m_type == kTypeRoom && rc->m_id == c->m_linkId) room = rc->GetDataAs<CRoomData>();
            }
        }
        // A wall without a room, either because the house has none or because its link leads to no
        // live room, counts as a first-storey wall. Walls compete with the rooms through the same
        // offer, so a lower wall can reduce a storey's height.
        const int level = room ? room->m_level : 1;
        const float W = w->m_height;
        if (level == 0) {
            // The walls of a level 0 room stand for the storeys above the foundation, as its
            // height did, but are offered undivided.
            offer(1, W);
            if (room && room->m_storeys == 3) offer(2, W);
        } else if (level >= 1 && level <= 3) {
            offer(level, W);
        }
    }
    return h0 + h[1] + h[2] + h[3];
}

// Converts an efficiency of kind 0 to the scale the cooling minimums are stated in. The routine
// takes its input and leaves its result in the same place, the first real.
float CCoreBridge::ConvertCoolingEfficiency(float value) {
    rt::FArray<rt::int32, 16> iv;
    rt::FArray<rt::real4, 16> rv;
    // Fortran arrays count from 1. All 16 entries of both are set to 0 first, so that those not
    // filled below reach the routine with a known value.
    for (int k = 1; k <= 16; ++k) iv(k) = 0, rv(k) = 0;
    iv(1) = 2;
    iv(2) = 1;
    rv(1) = value;
    qor::SPCE03(5, iv, rv);
    return rv(1);
}
