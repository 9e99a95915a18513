// The base loads, the rooms and on-site generation into the core, and
// back: after a run two base-load results; on an import the base-load and
// generation records.
#include "rt/std_common.h"

#include <cmath>

#include "bridge/core_bridge.h"
#include "docview/resources.h"
#include "bridge_util.h"
#include "model/baseload_data.h"
#include "model/room_data.h"
#include "model/units.h"
#include "qor/blocks/all.h"

using namespace qor;
using bridgeutil::live;

namespace {
// Moves base loads, rooms and generation data between the records in the document's object list
// and the core's global blocks. The two field lists serve both directions: the transfer methods
// pass them a visitor that copies to the core, copies from it or clears, and then handle by hand
// what depends on the program mode, flags or other objects. TransferBaseLoads asks
// IsGenerationEnabled whether one of its credits may be given. Since the core's blocks are global,
// values from an earlier transfer stay until they are overwritten, so several branches write
// explicit "off" values.
std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }
// Wider than the test for the other credits in TransferBaseLoads, which takes modes 1 and 5 alone:
// in mode 2 the credits at index 3 and 4 can be given while the rest are switched off.
bool ratingMode(int mode) { return mode == 1 || mode == 2 || mode == 5; }

// The source of the base loads (0 default loads, 1 the user's, 2 a
// detailed simulation; a new record's 3 none of them) as the core's 1 to
// 4; back, the core's 1 to 3 are the sources, any other value leaves the
// record's own.
struct LoadSource {
    template <class S, class M>
    static void put(S& s, const M& m) { s = static_cast<S>(m + 1); }
    template <class M, class S>
    static void get(M& m, const S& s) {
        if (s >= 1 && s <= 3) m = static_cast<M>(s - 1);
    }
};
// An energy in kWh as the core's MJ.
struct KwhAsMj {
    // 10 kWh becomes 36 MJ here, and get turns 36 MJ back into 10 kWh.
    template <class S, class M>
    static void put(S& s, const M& m) { s = m * 3.6f; }
    template <class M, class S>
    static void get(M& m, const S& s) { m = s / 3.6f; }
};

// The base-load record's loads, occupants, hot water and source in the
// core, and the two fuel-using appliances' energies (their counts go by
// the worksheet's words, their credits by the program mode: both below
// in each direction).
template <class V, class R>
void baseLoadFields(V&& v, R& b) {
    // The record's field comes first and the core's second, whichever way the visitor copies; a
    // third argument converts the value. A pair added here takes part in the transfer and in the
    // full import alike.
    v(b.applianceLoad, RAWDAT.GENDAT(13));
    v(b.interiorLighting, RAWDAT.GENDAT(12));
    v(b.otherLoad, RAWDAT.GENDAT(14));
    v(b.exteriorLoad, RAWDAT.EXTELC);
    v(b.gainSplit, RAWDAT.SplitGn);
    v(b.hotWaterLoadLocked, RAWDAT.GENDES(17), bridgeutil::FromOne{});
    // The core counts the kinds of occupant from 1, the record from 0.
    for (int k = 1; k <= 3; ++k) {
        v(b.occupants[k - 1], RAWDAT.NUMOCC(k));
        v(b.occupancyFractions[k - 1], RAWDAT.OCCFRC(k));
    }
    v(b.hotWaterLoad, RAWDAT.HOTWAT);
    v(b.hotWaterTemperature, RAWDAT.DHWDAT(2));
    v(b.loadEntryMode, RAWDAT.GENDES(125), LoadSource{});
    v(b.applianceDeduction, RAWDAT.RFOSEQP(1, 1), KwhAsMj{});
    v(b.derivedLoad, RAWDAT.RFOSEQP(1, 2), KwhAsMj{});
}

// The generation record's panel in the core.
template <class V, class R>
void generationFields(V&& v, R& g) {
    using bridgeutil::CoreString;
    // This list is also run with ClearField when an import finds no module, so a field added here
    // is written, read and cleared together.
    v(g.genText2, RETSCR.PV_MODEL, CoreString{});
    v(g.genText1, RETSCR.PV_MANUFACTURER, CoreString{});
    v(g.genKind, RETSCR.PV_Module);
    v(g.genValue1, RETSCR.PV_Slope);
    v(g.genValue2, RETSCR.PV_Azimuth);
    v(g.genArea, RETSCR.PV_Area);
    v(g.genValue4, RETSCR.PV_LossF1);
    v(g.genValue6, RETSCR.PV_LossF2);
    v(g.genValue5, RETSCR.PV_InverterEff);
    v(g.genValue7, RETSCR.PV_GridAbsRate);
    v(g.genValue3, RETSCR.PV_Efficiency);
    v(g.genTemperature, RETSCR.PV_NOCT);
    v(g.genPerDegree, RETSCR.PV_TempCoeff);
}
}  // namespace

// ------------------------------------------------------------ base loads
int CCoreBridge::IsGenerationEnabled(IBridgeDocument& doc) {
    // Outside the rating modes the answer is 0 even when the house has a generation record.
    if (!ratingMode(doc.GetProgramMode())) return 0;
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_type != kTypeGeneration) continue;
        const CGenerationData* g = c->GetDataAs<CGenerationData>();
        // The first live generation record decides, and later ones are not looked at. A record
        // without data counts as not present.
        return g && g->generationPresent ? 1 : 0;
    }
    return 0;
}

// Not a pure read of the document: it may correct an appliance count or refresh a credit value in
// the record, and then marks the document as modified.
void CCoreBridge::TransferBaseLoads(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    const int mode = doc.GetProgramMode();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!c || c->m_type != kTypeBaseLoads) continue;
        CBaseloadData* b = c->GetDataAs<CBaseloadData>();
        if (!b) continue;
        // 1, 2
        baseLoadFields(bridgeutil::ToCore{}, *b);
        // The occupants' gain, weighted by kind and share of time at home. With 2, 1 and 0
        // occupants, each at a share of 0.5, it is (0.16 + 0.04 + 0) / 10 = 0.02.
        // TransferBaseLoadsBack inverts this formula, so the weights must stay the same in both.
        float gain = 0;
        gain = float(b->occupants[0]) * b->occupancyFractions[0] * 0.16f;
        gain = gain + float(b->occupants[1]) * b->occupancyFractions[1] * 0.08f;
        gain = gain + float(b->occupants[2]) * b->occupancyFractions[2] * 0.08f;
        gain = gain / 10.0f;
        // The occupant total the core derives when it reads a file.
        RAWDAT.GENDES(32) = i16(RAWDAT.NUMOCC(1) + RAWDAT.NUMOCC(2) + RAWDAT.NUMOCC(3));
        RAWDAT.BASTOT = b->applianceLoad + b->interiorLighting + b->otherLoad + b->exteriorLoad;
        RAWDAT.RDR12 = gain;
        // 4
        if (ratingMode(mode)) {
            // With generation present this credit is written as not taken, whatever the record's
            // flag says; the record itself keeps its flag and value.
            if (!IsGenerationEnabled(doc)) {
                RAWDAT.GENDES(143) = i16(2 - b->creditFlags[3]);
                RAWDAT.GENDAT(131) = b->creditValues[3];
            } else {
                RAWDAT.GENDES(143) = 2;
                RAWDAT.GENDAT(131) = 0;
            }
            RAWDAT.GENDES(144) = i16(2 - b->creditFlags[4]);
            RAWDAT.GENDAT(132) = b->creditValues[4];
        } else {
            RAWDAT.GENDES(143) = RAWDAT.GENDES(144) = 2;
            RAWDAT.GENDAT(131) = RAWDAT.GENDAT(132) = 0;
        }
        // 5
        if (mode == 1 || mode == 5) {
            // The core has 1 for taken and 2 for not taken, so a flag of 1 gives 1 and a flag of 0
            // gives 2. This holds only while the flags are 0 or 1.
            RAWDAT.GENDES(140) = i16(2 - b->creditFlags[0]);
            RAWDAT.GENDES(141) = i16(2 - b->creditFlags[1]);
            RAWDAT.GENDES(142) = i16(2 - b->creditFlags[2]);
            RAWDAT.GENDES(145) = i16(2 - b->creditFlags[5]);
            RAWDAT.GENDES(146) = i16(2 - b->creditFlags[6]);
            for (int k = 0; k < 3; ++k) RAWDAT.GENDES(147 + k) = b->creditCodes[k];
            RAWDAT.GENDAT(128) = b->creditValues[0];
            float credit = 0;
            int f1 = 0, f2 = 0;
            doc.GetDefaultBaseloadCredit(credit, f1, f2);
            // The second credit comes from the document's default, not from the record. The
            // comparison must come before the assignment, so that the document is marked only when
            // the value really changes.
            if (b->creditValues[1] != credit) doc.MarkModified();
            b->creditValues[1] = credit;
            RAWDAT.GENDAT(129) = credit;
            RAWDAT.GENDAT(130) = b->creditValues[2];
            RAWDAT.GENDAT(133) = b->creditValues[5];
            RAWDAT.GENDAT(134) = b->creditValues[6];
            RAWCHR.RCT3 = std::string_view(b->blText1);
            RAWCHR.RCT4 = std::string_view(b->blText2);
            bool any = false;
            // Each flag is written as 1 or 2, and the entry at 49 is 1 as soon as one of the six
            // is set. With only the third flag set, 52 and 49 become 1 and the other five 2.
            for (int k = 0; k < 6; ++k) {
                RAWDAT.GENDES(50 + k) = i16(b->lightingFlags[k] ? 1 : 2);
                any = any || b->lightingFlags[k];
            }
            RAWDAT.GENDES(49) = i16(any ? 1 : 2);
            RAWDAT.GENDES(156) = i16(b->blInt5 == 0 ? 1 : 2);
        } else {
            // Every entry the branch above fills is switched off here, or credits from an earlier
            // transfer in another mode would remain in the core.
            for (int k : {140, 141, 142, 145, 146, 147, 148, 149, 49, 50, 51, 52, 53, 54, 55, 156})
                RAWDAT.GENDES(k) = 2;
            for (int k : {128, 129, 130, 133, 134}) RAWDAT.GENDAT(k) = 0;
        }
        // 6: fuel-using appliances
        for (int m = 1; m <= 12; ++m) RAWDAT.IFOSEQP(1, m) = 1;
        // An appliance in use with a count of 1 would look unused to the core, so the record is
        // raised to 2 before it is copied.
        if (b->worksheetWords[8] && b->applianceCount1 == 1) {
            b->applianceCount1 = 2;
            doc.MarkModified();
        }
        if (b->worksheetWords[8]) RAWDAT.IFOSEQP(1, 1) = b->applianceCount1;
        RAWDAT.IFOSEQP(2, 1) = 1;
        RAWDAT.RFOSEQP(2, 1) = RAWDAT.RFOSEQP(3, 1) = 0;
        if (b->worksheetWords[9] && b->applianceCount2 == 1) {
            b->applianceCount2 = 2;
            doc.MarkModified();
        }
        if (b->worksheetWords[9]) RAWDAT.IFOSEQP(1, 2) = b->applianceCount2;
        RAWDAT.IFOSEQP(2, 2) = 7;
        RAWDAT.RFOSEQP(2, 2) = RAWDAT.RFOSEQP(3, 2) = 0;
        // 7: laundry location
        const int L = b->laundryLocation;
        // The location is 0 for none, otherwise an object's id plus 1. The core wants a kind (1 or
        // 2) and an ordinal from 1: a location of 6 means id 5, and if that is the second
        // foundation, both entries become 2.
        if (L == 0) {
            RAWDAT.GENDES(128) = RAWDAT.GENDES(129) = 0;
        } else {
            const int p = list.GetOrdinalOfId(kTypeFoundation, L - 1);
            if (!doc.HasRooms()) {
                if (p >= 1) RAWDAT.GENDES(128) = 2, RAWDAT.GENDES(129) = i16(p);
                else if (L == 1) RAWDAT.GENDES(128) = 1, RAWDAT.GENDES(129) = 1;
                else ShowText("INTERNAL ERROR: Laundry equipment foundation number invalid");
            } else {
                // In a house with rooms, the id is tried as a room first and as a foundation
                // second. If neither matches, the message is shown and both entries keep their
                // former values.
                const int q = list.GetOrdinalOfId(kTypeRoom, L - 1);
                if (q >= 1) RAWDAT.GENDES(128) = 1, RAWDAT.GENDES(129) = i16(q);
                else if (p >= 1) RAWDAT.GENDES(128) = 2, RAWDAT.GENDES(129) = i16(p);
                else ShowText("INTERNAL ERROR: Laundry equipment room or foundation number invalid");
            }
        }
    }
}

void CCoreBridge::TransferBaseLoadsBack(IBridgeDocument& doc, int fullImport) {
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!c || c->m_type != kTypeBaseLoads) continue;
        CBaseloadData* b = c->GetDataAs<CBaseloadData>();
        if (!b) continue;
        // These two results are taken on every call, after a run as well as on an import, and only
        // where the record asks for them. On a full import the credit loop below then replaces the
        // first one.
        if (b->creditFlags[0]) b->creditValues[0] = SUMMR1.SPCON / 360;
        if (b->blInt5) b->blValue13 = RAWDAT.GENDAT(127) / 3.6f;
        if (fullImport != 1) continue;
        // Must come before the occupancy step below, which replaces the zero shares copied here.
        baseLoadFields(bridgeutil::FromCore{}, *b);
        // A house built by the core may give its occupants' gain without
        // the shares of time at home that the record derives it from: the
        // record takes the one share, the same for all occupants, that gives
        // that gain (a kind of occupant the house has none of keeps its 0).
        const float weight = (0.16f * float(RAWDAT.NUMOCC(1)) + 0.08f * float(RAWDAT.NUMOCC(2) + RAWDAT.NUMOCC(3))) / 10.0f;
        // With 2, 2 and 0 occupants the weight is (0.32 + 0.16) / 10 = 0.048, so a gain of 0.024
        // gives a share of 0.5. The test on the weight prevents a division by zero in a house
        // without occupants.
        if (RAWDAT.OCCFRC(1) == 0 && RAWDAT.OCCFRC(2) == 0 && RAWDAT.OCCFRC(3) == 0 && RAWDAT.RDR12 > 0 && weight > 0)
            for (int k = 1; k <= 3; ++k)
                if (RAWDAT.NUMOCC(k) > 0) b->occupancyFractions[k - 1] = RAWDAT.RDR12 / weight;
        // The base-load credits the house names (1 taken, anything else not).
        // Their values, but the second, which the house's default gives.
        for (int k = 0; k < 7; ++k) {
            b->creditFlags[k] = RAWDAT.GENDES(140 + k) == 1 ? 1 : 0;
            if (k != 1) b->creditValues[k] = RAWDAT.GENDAT(128 + k);
        }
        b->blInts3[10] = RAWDAT.GENDES(49) == 1 ? 1 : 0;
        for (int k = 0; k < 6; ++k) b->lightingFlags[k] = RAWDAT.GENDES(50 + k) == 1 ? 1 : 0;
        b->applianceCount1 = RAWDAT.IFOSEQP(1, 1);
        // The word is derived from the count: 1 means not used and gives 0, any other count gives
        // 1.
        b->worksheetWords[8] = i16(RAWDAT.IFOSEQP(1, 1) == 1 ? 0 : 1);
        b->applianceCount2 = RAWDAT.IFOSEQP(1, 2);
        b->worksheetWords[9] = i16(RAWDAT.IFOSEQP(1, 2) == 1 ? 0 : 1);
        // A nonzero value here keeps the record's own laundry location.
        if (b->blInts1[2] == 0) {
            switch (RAWDAT.GENDES(128)) {
                case 0: b->laundryLocation = 0; break;
                // With rooms, the third room gives 4. Without rooms the location is 1, which
                // TransferBaseLoads turns back into kind 1, ordinal 1 when no foundation matches.
                case 1: b->laundryLocation = doc.HasRooms() ? RAWDAT.GENDES(129) + 1 : 1; break;
                case 2:
                    b->laundryLocation = RAWDAT.GENDES(129) + 1;
                    if (RAWDAT.GENDES(129) == 1) {
                        // The place set, named as the house's foundation is.
                        std::string place = BSMT96C.FNDLABEL(1, 1).trimmed();
                        if (place.empty()) place = dv::load_string(7635);
                        ShowText(CString(dv::fill_values(std::string(m_host->LoadString(10059)), {place}).c_str()));
                    }
                    break;
                default: break;
            }
        }
    }
}

// ------------------------------------------------------------ rooms
void CCoreBridge::TransferRooms(IBridgeDocument& doc) {
    // Cleared first, so that a house without rooms does not keep the count of the previous one.
    ROOMDAT.NROOMS = 0;
    int i = 0;
    CHouseObjectList& list = doc.GetObjectList();
    const bool murb = doc.IsMURB();
    for (int k = 0; k < list.GetSize(); ++k) {
        CHouseObject* c = list.GetAt(k);
        if (!live(c) || c->m_type != kTypeRoom) continue;
        const CRoomData* R = c->GetDataAs<CRoomData>();
        if (!R) continue;
        // The core's arrays hold 32 rooms; the pre-calculation check refuses
        // more, and a transfer without the check stops at 32.
        if (i >= kCoreRooms) {
            limitReached(i, kCoreRooms, bridgemsg::kTooManyRooms);
            break;
        }
        const int r = i + 1;
        ROOMDATC.ROOMNAME(r) = std::string_view(R->m_name);
        // In a MURB, level 0 is passed as 1; other levels go through unchanged.
        ROOMDAT.IROOMFLAGS(r, 1) = murb && R->m_level == 0 ? 1 : R->m_level;
        ROOMDAT.IROOMFLAGS(r, 2) = R->m_roomType;
        const int f = CHouseObjectList::GetOrdinalInDoc(&doc, kTypeFoundation, R->m_foundationId);
        ROOMDAT.IROOMFLAGS(r, 3) = f > 0 ? f : 0;
        // One dimension below 0.01 is enough to replace all three and the floor area with 0.01, so
        // the core gets no zero sizes.
        if (R->m_height < 0.01f || R->m_lengthOrPerimeter < 0.01f || R->m_widthOrArea < 0.01f) {
            ROOMDAT.RROOMDIM(r, 1) = ROOMDAT.RROOMDIM(r, 2) = ROOMDAT.RROOMDIM(r, 3) = 0.01f;
            ROOMDAT.ROOMSUMMARY(r, 1) = 0.01f;
        } else {
            ROOMDAT.ROOMSUMMARY(r, 1) = R->GetFloorArea();
            ROOMDAT.RROOMDIM(r, 1) = R->m_height;
            if (R->m_areaMode == 0) {
                ROOMDAT.RROOMDIM(r, 2) = R->m_lengthOrPerimeter;
                ROOMDAT.RROOMDIM(r, 3) = R->m_widthOrArea;
            } else {
                // The room is given by perimeter and area, and the sides are solved from them. P =
                // 14 and A = 12 give D = 12.25 - 12 = 0.25, length 3.5 + 0.5 = 4 and width 12 / 4
                // = 3. The length is the longer side.
                const double P = R->m_lengthOrPerimeter, A = R->m_widthOrArea;
                const double D = P * P / 16.0 - A;
                double length = P / 4.0;
                // A negative D means more area than a square of that perimeter can hold. After the
                // message the length stays P / 4 and the width still follows from the area: P = 8
                // and A = 9 give 2 by 4.5.
                if (D >= 0)
                    length += std::sqrt(D);
                else
                    ShowText("Impossible Room Dimensions");
                ROOMDAT.RROOMDIM(r, 2) = float(length);
                ROOMDAT.RROOMDIM(r, 3) = float(A / double(ROOMDAT.RROOMDIM(r, 2)));
            }
        }
        // The room's parts are found by its object id and get the index from 0, while the room
        // arrays above use r, which is one higher. So i may be raised only after these calls.
        TransferCeilings(doc, c->m_id, i);
        TransferFloors(doc, c->m_id, i);
        TransferWallsAndFloorHeaders(doc, c->m_id, i);
        TransferDoors(doc, c->m_id, i);
        TransferWindows(doc, c->m_id, i);
        ++i;
        ROOMDAT.NROOMS = i;
    }
}

// ------------------------------------------------------------ generation
void CCoreBridge::TransferGeneration(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* own = list.GetAt(i);
        if (!live(own) || own->m_type != kTypeGeneration) continue;
        const CGenerationData* g = substitute(doc, own, {22}, {kTypeGeneration})->GetDataAs<CGenerationData>();
        if (!g) return;
        // Only the module kind is reset; the other panel values stay in the core. The import
        // likewise takes a kind below 1 as no generation.
        if (!g->generationPresent) {
            RETSCR.PV_Module = 0;
            return;
        }
        generationFields(bridgeutil::ToCore{}, *g);
        // Only the first live generation object is transferred.
        return;
    }
}

void CCoreBridge::TransferGenerationBack(IBridgeDocument& doc, int fullImport) {
    if (fullImport != 1) return;
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!c || c->m_type != kTypeGeneration) continue;
        CGenerationData* g = c->GetDataAs<CGenerationData>();
        if (!g) continue;
        // Both codes are reset on a full import, whether or not the core has a module.
        g->genCode2 = g->genCode3 = 0;
        if (RETSCR.PV_Module < 1) {
            g->generationPresent = 0;
            generationFields(bridgeutil::ClearField{}, *g);
            // The cleared cell temperature is 0 degrees Celsius in the
            // house's units, as in the house's metric twin.
            const int direction = GetConversionDirection(units::kMetric, doc.GetUnitSystem());
            // Must follow the clearing above, which would otherwise overwrite it. Without a
            // conversion direction the cleared value stands.
            if (direction != units::kNoDirection) g->genTemperature = ConvertUnit(13, direction, 0.0f);
            continue;
        }
        g->generationPresent = 1;
        generationFields(bridgeutil::FromCore{}, *g);
    }
}
