// Room and zone records: stored forms of every version, unit conversion,
// copies; the geometry queries over the active house document and the
// default gains and ventilation rates.
#include "test_common.h"

#include <cmath>

#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/units.h"
#include "model/vent_data.h"
#include "model_test.h"

using namespace modeltest;

namespace {
// Checks room and zone records by two routes: byte streams laid out field by field and loaded
// through an archive, and small houses built in the fixture's document. The geometry methods take
// no document argument; they find walls, ceilings and foundations through the active document, so
// a change to its list, its units or the house's multi-unit flag shows in the next query.
// Components belong to a room by linking to its component id, directly or through a wall, while
// the foundation is named by a field of the record. The default methods are handed the document
// and write their results back into the record. Record pointers come from components in the
// document, so tests fetch them again after emptying the list.
class RoomTest : public ModelTest {
protected:
    // The house has to be the first component added: later steps reach it as item 0 to switch the
    // multi-unit flag, and the table of gains takes item 1 as the first room.
    void MakeHouse(bool multiUnit) {
        doc.Add(0, 0, kTypeHouse, "house")->GetDataAs<CHouseData>()->m_multiUnit = multiUnit ? 1 : 0;
    }
    // A room component of that id with room number n.
    CRoomData* AddRoom(int id, int n, int type = 1) {
        // The id and the room number are separate keys. Walls and ceilings link to the id, while a
        // zone finds its room by the number.
        auto* r = doc.Add(id, 0, kTypeRoom, "room")->GetDataAs<CRoomData>();
        r->m_roomNumber = n;
        r->m_roomType = type;
        return r;
    }
    // The link is the id of the owning component. The area is a field of its own, so it is filled
    // here to agree with the other two: a perimeter of 8 and the usual height of 2.5 give 20.
    CWallData* AddWall(int id, int link, int facing, float perimeter, float height = 2.5f) {
        auto* w = doc.Add(id, link, kTypeWall)->GetDataAs<CWallData>();
        w->m_facingEntry = static_cast<std::int16_t>(facing);
        w->m_perimeter = perimeter;
        w->m_height = height;
        w->m_area = perimeter * height;
        return w;
    }
};

// ------------------------------------------------------------ storage
Bytes room_fields(int v) {
    // Writes the fields in stored order for one version, each version block being added to the
    // earlier ones. Position is all that identifies a field, so one value too many or too few
    // shifts everything behind it.
    B b;
    b.text("Salon").i32(7).i32(99).i32(0).i32(3).f32(1.25f).f32(2.25f).i32(0).i32(1).i32(0).f32(2.4f).f32(5.0f)
        .f32(4.0f).i32(12);
    if (v >= 1) b.i32(30);
    if (v >= 2) b.f32(0.5f);
    if (v >= 3) {
        b.i32(1).i32(1).i32(1).i32(0).i32(2).i32(1).i16(3).f32(150.0f).f32(60.0f);
        b.i32(2).i32(1).i32(1).f32(40.0f).f32(30.0f).f32(20.0f);
        b.f32(5.5f).f32(1.5f).f32(1.25f).f32(0.15f);
        b.i32(1).i16(2).f32(0.4f).i32(1).i16(3).f32(0.6f).f32(0.7f).i32(1).text("t1").text("t2");
        // Two water heating records follow each other. Adding the index to some values lets the
        // checks tell them apart: the volumes are 180 and 181, the flues 75 and 76.
        for (int s = 0; s < 2; ++s) {
            b.i16(1 + s).i16(3).i16(4).i16(5).f32(180.0f + s).f32(0.6f).f32(12.0f + s).f32(75.0f + s);
            // From version 5 the insulation value sits inside each of the two records and not
            // behind both, so a reader has to test the version on each pass.
            if (v >= 5) b.f32(0.9f + s);
        }
        // This version 6 value lies in the middle of the stream, ahead of text and heating fields
        // that version 3 already had.
        if (v >= 6) b.f32(3.5f);
        b.text("t3").text("t4").i16(2).i16(3).i16(4).f32(1.5f).f32(92.0f).i16(5).f32(8.0f).f32(100.0f);
        b.i16(6).i16(7).f32(2.5f).i16(8).i16(9).f32(3.5f).f32(4.5f).i16(10).f32(11.5f).i16(0).i16(1);
        b.i16(2).i16(3).i16(4).i16(5).f32(10.0f).f32(11.0f).f32(12.0f).f32(13.0f).i16(6).f32(14.0f);
    }
    // The version 4 block closes the stream, behind fields that came with versions 5 and 6. Stream
    // order is thus not version order, and new fields cannot be assumed to lie at the end.
    if (v >= 4) {
        b.i16(2).f32(0.35f).f32(15.0f).f32(16.0f).f32(1.0f).f32(-20.0f).f32(130.0f).f32(140.0f).f32(60.0f)
            .f32(50.0f);
        for (int i = 0; i < 4; ++i) b.f32(17.0f + i);
    }
    return b.b;
}
// One argument sets both the version in the class header and the fields written, so the two agree.
// The class name is open because zones store the same fields.
Bytes room_obj(int v, const char* cls = "CRoomData") { return B().newClass(v, cls).add(room_fields(v)).b; }
}  // namespace

TEST_F(RoomTest, Version6LoadsEveryField) {
    // The expected values follow the writing order of the fields, so a field read out of turn
    // shows up as a neighbour's value.
    auto r = LoadObject<CRoomData>(room_obj(6));
    EXPECT_EQ(r->m_name, "Salon");
    EXPECT_EQ(r->m_roomNumber, 7);
    EXPECT_EQ(r->m_spare, 99);
    EXPECT_EQ(r->m_level, 0);
    EXPECT_EQ(r->m_roomType, 3);
    EXPECT_EQ(r->m_lengthA, 1.25f);
    EXPECT_EQ(r->m_lengthB, 2.25f);
    EXPECT_EQ(r->m_heightEntered, 0);
    EXPECT_EQ(r->m_lengthEntered, 1);
    EXPECT_EQ(r->m_widthEntered, 0);
    EXPECT_EQ(r->m_height, 2.4f);
    EXPECT_EQ(r->m_lengthOrPerimeter, 5.0f);
    EXPECT_EQ(r->m_widthOrArea, 4.0f);
    EXPECT_EQ(r->m_exportValue, 12);
    EXPECT_EQ(r->m_foundationId, 30);
    EXPECT_EQ(r->m_valueC, 0.5f);
    EXPECT_EQ(r->m_ownHeating, 1);
    EXPECT_EQ(r->m_areaMode, 0);
    EXPECT_EQ(r->m_storeys, 2);
    EXPECT_EQ(r->m_loadsLocked, 1);
    EXPECT_EQ(r->m_loadOption, 3);
    EXPECT_EQ(r->m_hotWaterUse, 150.0f);
    EXPECT_EQ(r->m_waterTemperature, 60.0f);
    EXPECT_EQ(r->m_occupants[0], 2);
    EXPECT_EQ(r->m_occupancy[2], 20.0f);
    EXPECT_EQ(r->m_loadA, 5.5f);
    EXPECT_EQ(r->m_gainFactor, 0.15f);
    EXPECT_EQ(r->m_applianceACount, 2);
    EXPECT_EQ(r->m_applianceADeduction, 0.4f);
    EXPECT_EQ(r->m_applianceBCount, 3);
    EXPECT_EQ(r->m_applianceBDeductionOne, 0.7f);
    EXPECT_EQ(r->m_applianceCPresent, 1);
    EXPECT_EQ(r->m_text2, "t2");
    // Items with index 1 come from the second pass of the writer: kind 1 + 1 = 2, volume 180 + 1 =
    // 181, insulation 0.9 + 1 = 1.9.
    EXPECT_EQ(r->m_waterKindA[1], 2);
    EXPECT_EQ(r->m_waterWordsD[0], 5);
    EXPECT_EQ(r->m_tankVolume[1], 181.0f);
    EXPECT_EQ(r->m_flueDiameter[0], 75.0f);
    EXPECT_EQ(r->m_tankInsulation[1], 1.9f);
    EXPECT_EQ(r->m_waterValue, 3.5f);
    EXPECT_EQ(r->m_text4, "t4");
    EXPECT_EQ(r->m_heatingWords1to3[2], 4);
    EXPECT_EQ(r->m_heatingEfficiency, 92.0f);
    EXPECT_EQ(r->m_heatingPilot, 8.0f);
    EXPECT_EQ(r->m_heatingFlue, 100.0f);
    EXPECT_EQ(r->m_heatingWord8, 9);
    EXPECT_EQ(r->m_heatingValue4, 4.5f);
    EXPECT_EQ(r->m_heatingCapacity, 11.5f);
    EXPECT_EQ(r->m_capacityInKw, 0);
    EXPECT_EQ(r->m_capacityMode, 1);
    EXPECT_EQ(r->m_ventKind, 2);
    EXPECT_EQ(r->m_ventCodes[2], 5);
    EXPECT_EQ(r->m_ventFlows[3], 13.0f);
    EXPECT_EQ(r->m_ventWord1, 6);
    EXPECT_EQ(r->m_ventFlow5, 14.0f);
    EXPECT_EQ(r->m_ventMode, 2);
    EXPECT_EQ(r->m_airChangeRate, 0.35f);
    EXPECT_EQ(r->m_ventRequirement, 15.0f);
    EXPECT_EQ(r->m_ventFlow, 16.0f);
    EXPECT_EQ(r->m_hrvTestTemp1, 1.0f);
    EXPECT_EQ(r->m_hrvPower[1], 140.0f);
    EXPECT_EQ(r->m_hrvEfficiency[1], 50.0f);
    EXPECT_EQ(r->m_ventValues[3], 20.0f);
    // Storing again must reproduce the bytes exactly, which also covers the fields not compared
    // above.
    EXPECT_EQ(StoreObject(*r), room_obj(6));
    ExpectEveryCutFails<CRoomData>(room_obj(6));
    ExpectEveryCutFails<CZoneData>(room_obj(6, "CZoneData"));

    std::string what;
    // The header says 7 while the body is a complete version 6 one, so the refusal rests on the
    // version number and not on a lack of data.
    EXPECT_EQ(LoadFailure<CRoomData>(B().newClass(7, "CRoomData").add(room_fields(6)).b, &what),
              CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing room data - file version 7 not supported.");
    // Read without a stored schema the layout is unknown.
    CRoomData direct;
    CArchive ar(room_fields(6));
    EXPECT_THROW(direct.Serialize(ar), CArchiveException);
}

// A field absent from an old version must come out with the default of a new record. The stored
// values were chosen to differ from those defaults, for example -20 against -25 for the second
// test temperature, so a field read by mistake would show.
TEST_F(RoomTest, OlderVersionsKeepTheDefaultsOfWhatTheyLack) {
    const CRoomData d;
    auto r3 = LoadObject<CRoomData>(room_obj(3));
    // This value is the last one in the version 3 stream; it comes out right only if nothing newer
    // was read ahead of it.
    EXPECT_EQ(r3->m_ventFlow5, 14.0f);
    EXPECT_EQ(r3->m_tankVolume[1], 181.0f);
    EXPECT_EQ(r3->m_tankInsulation[0], 0.0f);
    EXPECT_EQ(r3->m_tankInsulation[1], 0.0f);
    EXPECT_EQ(r3->m_waterValue, 0.0f);
    // Version 3 ends before the ventilation block, so the mode is the default 4 and not the 2 that
    // version 4 and later store here.
    EXPECT_EQ(r3->m_ventMode, 4);
    EXPECT_EQ(r3->m_airChangeRate, 0.0f);
    EXPECT_EQ(r3->m_ventRequirement, 0.0f);
    EXPECT_EQ(r3->m_hrvTestTemp1, 0.0f);
    EXPECT_EQ(r3->m_hrvTestTemp2, -25.0f);
    EXPECT_EQ(r3->m_hrvPower[0], 125.0f);
    EXPECT_EQ(r3->m_hrvPower[1], 125.0f);
    EXPECT_EQ(r3->m_hrvEfficiency[0], 55.0f);
    EXPECT_EQ(r3->m_hrvEfficiency[1], 45.0f);
    auto r5 = LoadObject<CRoomData>(room_obj(5));
    EXPECT_EQ(r5->m_tankInsulation[1], 1.9f);
    // Version 5 lacks the single water value but has the ventilation block further on. The
    // requirement of 15 in the next check shows that the reader stayed in step past the gap.
    EXPECT_EQ(r5->m_waterValue, 0.0f);
    EXPECT_EQ(r5->m_ventRequirement, 15.0f);
    auto r0 = LoadObject<CRoomData>(room_obj(0));
    // The export value is the last field of version 0, so everything checked below it is a
    // default.
    EXPECT_EQ(r0->m_exportValue, 12);
    EXPECT_EQ(r0->m_foundationId, 0);
    EXPECT_EQ(r0->m_valueC, 0.0f);
    EXPECT_EQ(r0->m_occupants[0], 1);
    EXPECT_EQ(r0->m_loadA, 4.9f);
    auto r2 = LoadObject<CRoomData>(room_obj(2));
    EXPECT_EQ(r2->m_foundationId, 30);
    EXPECT_EQ(r2->m_valueC, 0.5f);
    EXPECT_EQ(r2->m_ownHeating, 0);
    // Every version stores as the newest, and reads back the same.
    const Bytes once = StoreObject(*r3);
    // A record read from version 3 is written in the newest layout, with the defaults now stored
    // as real values; a second pass through the archive may not change a byte.
    EXPECT_EQ(StoreObject(*LoadObject<CRoomData>(once)), once);
    EXPECT_EQ(d.m_spare, 0);
}

TEST_F(RoomTest, ZonesShareTheLayoutAndKeepTheirExportFlag) {
    auto z = LoadObject<CZoneData>(room_obj(6, "CZoneData"));
    EXPECT_EQ(z->m_name, "Salon");
    EXPECT_EQ(z->m_ventValues[3], 20.0f);
    // The export flag has no place in the stored fields, so a loaded zone has it set. The byte
    // comparison below confirms that storing adds nothing for it.
    EXPECT_TRUE(z->m_zoneExport);
    EXPECT_EQ(StoreObject(*z), room_obj(6, "CZoneData"));
    // Clearing the flag moves it off its value after loading, so the copy and the assignment have
    // to carry it over themselves. The room number of 7 checks that assignment brings the shared
    // room fields along as well.
    z->m_zoneExport = false;
    CZoneData copy(*z);
    EXPECT_FALSE(copy.m_zoneExport);
    CZoneData target;
    target = *z;
    EXPECT_FALSE(target.m_zoneExport);
    EXPECT_EQ(target.m_roomNumber, 7);
    std::string what;
    EXPECT_EQ(LoadFailure<CZoneData>(B().newClass(7, "CZoneData").add(room_fields(6)).b, &what),
              CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing zone data - file version 7 not supported.");
}

TEST_F(RoomTest, ConversionAndCopies) {
    auto r = LoadObject<CRoomData>(room_obj(6));
    // The meaning of the second plan field hangs on this flag: with 1 it is an area and takes the
    // square foot factor, with 0 a width that takes the foot factor.
    r->m_areaMode = 1;
    // Kept from before the conversion, both for the fields that must not move and as the source of
    // the copies at the end.
    const CRoomData m = *r;
    r->ConvertUnits(units::kToImperial);
    EXPECT_FLOAT_EQ(r->m_widthOrArea, 4.0f * 10.76391f);  // an area in area mode
    EXPECT_FLOAT_EQ(r->m_lengthOrPerimeter, 5.0f * 3.28084f);
    EXPECT_FLOAT_EQ(r->m_height, 2.4f * 3.28084f);
    EXPECT_FLOAT_EQ(r->m_lengthA, 1.25f * 3.28084f);
    EXPECT_FLOAT_EQ(r->m_lengthB, 2.25f * 3.28084f);
    EXPECT_FLOAT_EQ(r->m_tankVolume[1], 181.0f * 0.2199692f);
    EXPECT_FLOAT_EQ(r->m_pilotEnergy[0], 12.0f * 39.4924f);
    EXPECT_FLOAT_EQ(r->m_flueDiameter[1], 76.0f * 0.03937008f);
    EXPECT_FLOAT_EQ(r->m_tankInsulation[0], 0.9f * 5.678263f);
    EXPECT_FLOAT_EQ(r->m_ventFlows[0], 10.0f * 2.11888f);
    EXPECT_FLOAT_EQ(r->m_ventFlow5, 14.0f * 2.11888f);
    // Temperatures need the offset as well as the factor: 60 x 1.8 + 32 = 140, and likewise -20
    // becomes -4 below.
    EXPECT_FLOAT_EQ(r->m_waterTemperature, 140.0f);
    EXPECT_FLOAT_EQ(r->m_hotWaterUse, 150.0f * 0.2199692f);
    EXPECT_FLOAT_EQ(r->m_ventRequirement, 15.0f * 2.11888f);
    EXPECT_FLOAT_EQ(r->m_ventFlow, 16.0f * 2.11888f);
    EXPECT_FLOAT_EQ(r->m_hrvTestTemp2, -4.0f);
    EXPECT_FLOAT_EQ(r->m_heatingPilot, 8.0f * 39.4924f);
    EXPECT_FLOAT_EQ(r->m_heatingFlue, 100.0f * 0.03937008f);
    // Capacity, energy factor and air change rate are left alone by the conversion, so they are
    // compared exactly with the values from before.
    EXPECT_EQ(r->m_heatingCapacity, m.m_heatingCapacity);
    EXPECT_EQ(r->m_energyFactor[0], m.m_energyFactor[0]);
    EXPECT_EQ(r->m_airChangeRate, m.m_airChangeRate);
    // The conversion applies to whatever numbers the record holds and does not notice that it ran
    // before. Only the reset width is looked at after this second call; the other lengths have
    // been scaled twice.
    r->m_areaMode = 0;
    r->m_widthOrArea = 4.0f;
    r->ConvertUnits(units::kToImperial);
    EXPECT_FLOAT_EQ(r->m_widthOrArea, 4.0f * 3.28084f);

    CRoomData target;
    target = m;
    EXPECT_EQ(target.m_heatingPilot, 8.0f);
    EXPECT_EQ(target.m_text3, "t3");
    CRoomData copy(m);
    EXPECT_EQ(copy.m_ventValues[2], 19.0f);
}

// ------------------------------------------------------------ wall runs
TEST_F(RoomTest, WallRunsByOrientation) {
    MakeHouse(false);
    CRoomData* r = AddRoom(10, 1);
    AddWall(11, 10, 1, 8.0f);
    // With a single wall the longest run is the wall itself, but the shortest is 3.5 and not 8.
    EXPECT_FLOAT_EQ(r->GetShortestWallRun(), 3.5f);  // a single wall facing 1
    EXPECT_FLOAT_EQ(r->GetLongestWallRun(), 8.0f);
    // The wall's 8 is still taken as metres and only the answer follows the document's units: 8 x
    // 3.28084 = 26.24672. The units are put back afterwards because the next figures are metric.
    doc.units = units::kImperial;
    EXPECT_NEAR(r->GetShortestWallRun(), 11.48294f, 1e-4);
    EXPECT_NEAR(r->GetLongestWallRun(), 26.24672f, 1e-4);
    doc.units = units::kMetric;

    doc.list.GetAt(doc.list.FindIndexById(11))->MarkDeleted();
    // Two walls of one orientation give the mean of their lengths, (4 + 6) / 2 = 5, and the lone
    // wall of orientation 5 gives 3. The deleted wall of 8 no longer takes part.
    AddWall(12, 10, 2, 4.0f);
    AddWall(13, 10, 2, 6.0f);
    AddWall(14, 10, 5, 3.0f);
    EXPECT_FLOAT_EQ(r->GetShortestWallRun(), 3.0f);
    EXPECT_FLOAT_EQ(r->GetLongestWallRun(), 5.0f);
    // A wall of another room does not count.
    AddRoom(20, 2);
    AddWall(21, 20, 5, 1.0f);
    EXPECT_FLOAT_EQ(r->GetShortestWallRun(), 3.0f);

    // Walls that all keep orientation 0: no run, so no length even with a
    // ceiling (the zero run is the smaller).
    doc.list.DeleteAll();
    r = AddRoom(10, 1);
    AddWall(11, 10, 0, 8.0f);
    auto* c = doc.Add(12, 10, kTypeCeiling)->GetDataAs<CCeilingData>();
    // An area of 36 stands for a square with sides of 6, which then competes with the wall runs;
    // the smaller wins.
    c->m_area = 36.0f;
    EXPECT_EQ(r->GetShortestWallRun(), 0.0f);
    EXPECT_EQ(r->GetLongestWallRun(), 0.0f);
    EXPECT_EQ(r->ComputeLength(), 0.0f);
    EXPECT_EQ(r->ComputeWidth(), 0.0f);
    // With runs: the smaller of the run and the side of the ceiling square.
    AddWall(13, 10, 1, 8.0f);
    EXPECT_FLOAT_EQ(r->ComputeLength(), 6.0f);   // longest run 8 > 6
    EXPECT_FLOAT_EQ(r->ComputeWidth(), 6.0f);    // shortest run 8 (two walls) > 6
}

// Goes through the sources in turn: nothing at all gives 0, a floor alone gives the side of a
// square of its area, sqrt(16) = 4, and walls alone give the longest run as length and the
// shortest as width.
TEST_F(RoomTest, LengthAndWidthFromTheComponents) {
    MakeHouse(false);
    CRoomData* r = AddRoom(10, 1);
    EXPECT_EQ(r->ComputeLength(), 0.0f);
    EXPECT_EQ(r->ComputeWidth(), 0.0f);
    auto* f = doc.Add(11, 10, kTypeExposedFloor)->GetDataAs<CFloorData>();
    f->m_area = 16.0f;
    EXPECT_FLOAT_EQ(r->ComputeLength(), 4.0f);
    EXPECT_FLOAT_EQ(r->ComputeWidth(), 4.0f);
    // Walls only: the runs.
    doc.list.DeleteAll();
    r = AddRoom(10, 1);
    AddWall(11, 10, 1, 10.0f);
    AddWall(12, 10, 2, 4.0f);
    EXPECT_FLOAT_EQ(r->ComputeLength(), 10.0f);
    EXPECT_FLOAT_EQ(r->ComputeWidth(), 4.0f);
    EXPECT_FLOAT_EQ(r->GetAverageWallHeight(), 2.5f);

    // Entered values and flags: the crossed pairing of the plan rules.
    r->m_heightEntered = 0;
    r->m_lengthEntered = 1;
    r->m_widthEntered = 0;
    r->m_lengthOrPerimeter = 7.0f;
    r->m_widthOrArea = 3.0f;
    EXPECT_EQ(r->GetLength(), 7.0f);
    EXPECT_EQ(r->GetWidth(), 4.0f);
    EXPECT_EQ(r->GetHeight(), 2.5f);
    EXPECT_FLOAT_EQ(r->GetFloorArea(), 3.0f * 10.0f);  // entered width, computed length
    EXPECT_FLOAT_EQ(r->GetPerimeter(), 2 * (3.0f + 10.0f));
    EXPECT_FLOAT_EQ(r->GetVolume(), 3.0f * 10.0f * 2.5f);
    // In area mode the entered 3 is the floor area itself. The perimeter is still the computed 10
    // and not the entered 7, and the volume becomes 3 x 2.5 = 7.5.
    r->m_areaMode = 1;
    EXPECT_FLOAT_EQ(r->GetFloorArea(), 3.0f);
    EXPECT_FLOAT_EQ(r->GetPerimeter(), 10.0f);
    EXPECT_FLOAT_EQ(r->GetVolume(), 3.0f * 2.5f);

    // Without an active document nothing is found.
    GetModelContext().activeDocument = nullptr;
    r->m_areaMode = 0;
    EXPECT_EQ(r->GetShortestWallRun(), 0.0f);
    EXPECT_EQ(r->ComputeLength(), 0.0f);
    EXPECT_EQ(r->GetWallArea(false), 0.0f);
    EXPECT_EQ(r->GetFloorArea(), 0.0f);  // entered width x computed length 0
}

// Windows and doors link to the wall and not to the room, so the room has to follow two links to
// sum them.
TEST_F(RoomTest, AreaSumsAndCounts) {
    MakeHouse(false);
    CRoomData* r = AddRoom(10, 1);
    CWallData* w = AddWall(11, 10, 1, 8.0f);  // 20 m2
    auto* win = doc.Add(12, 11, kTypeWindow)->GetDataAs<CWindowData>();
    win->m_area = 1.0f;
    // The count multiplies the area: two windows of 1.0 take 2.0 off the wall.
    win->m_count = 2;
    auto* door = doc.Add(13, 11, kTypeDoor)->GetDataAs<CDoorData>();
    door->m_area = 1.8f;
    auto* deadWin = doc.Add(14, 11, kTypeWindow);
    deadWin->GetDataAs<CWindowData>()->m_area = 0.5f;
    deadWin->MarkDeleted();
    auto* c1 = doc.Add(15, 10, kTypeCeiling)->GetDataAs<CCeilingData>();
    auto* c2 = doc.Add(16, 10, kTypeCeilingKind45)->GetDataAs<CCeilingData>();
    c1->m_area = 10.0f;
    c2->m_area = 5.0f;
    doc.Add(17, 10, kTypeExposedFloor)->GetDataAs<CFloorData>()->m_area = 6.0f;
    // A foundation with a door: counted only in a multi-unit house.
    auto* fnd = doc.Add(30, 0, kTypeFoundation);
    (void)fnd;
    doc.Add(31, 30, kTypeDoor)->GetDataAs<CDoorData>()->m_area = 2.0f;
    r->m_foundationId = 30;

    EXPECT_FLOAT_EQ(r->GetWallArea(false), w->m_area);
    // Only live openings are taken off: 20 - 2 - 1.8 = 16.2. The deleted window of 0.5 is left out
    // here, although the window area further down includes it.
    EXPECT_FLOAT_EQ(r->GetNetWallArea(), 20.0f - 2.0f - 1.8f);
    EXPECT_FLOAT_EQ(r->GetDoorArea(false), 1.8f);
    EXPECT_FLOAT_EQ(r->GetCeilingArea(false), 15.0f);
    EXPECT_FLOAT_EQ(r->GetExposedFloorArea(), 6.0f);
    EXPECT_FLOAT_EQ(r->GetWindowArea(), 2.5f);  // the deleted window too
    EXPECT_EQ(r->CountComponents(kTypeWindow), 2);
    EXPECT_EQ(r->CountComponents(kTypeDoor), 1);
    EXPECT_EQ(r->CountComponents(kTypeWall), 1);

    // Nothing but the house's flag changes, and the foundation's door joins in: 1.8 + 2.0 = 3.8,
    // and two doors instead of one. The wall area stays at 20.
    doc.list.GetAt(0)->GetDataAs<CHouseData>()->m_multiUnit = 1;
    EXPECT_FLOAT_EQ(r->GetDoorArea(false), 3.8f);
    EXPECT_EQ(r->CountComponents(kTypeDoor), 2);
    EXPECT_FLOAT_EQ(r->GetWallArea(false), 20.0f);

    // The zone with the room's number sums the same components.
    CZoneData z;
    // This zone is not in the document and has no component id; the room number alone leads it to
    // the room's components.
    z.m_roomNumber = 1;
    EXPECT_FLOAT_EQ(z.GetCeilingArea(false), 15.0f);
    EXPECT_EQ(z.CountComponents(kTypeWindow), 2);
}

// Follows one room through storeys, levels and kinds of foundation. The steps build on each other:
// the level, the foundation's kind and the natural air record carry over from one group to the
// next, so moving a group changes its figures.
TEST_F(RoomTest, MultiUnitFloorAreaVolumeAndFloorHeaders) {
    MakeHouse(true);
    CRoomData* r = AddRoom(10, 1);
    r->m_lengthOrPerimeter = 5.0f;
    r->m_widthOrArea = 4.0f;  // entered: 20 m2
    r->m_height = 2.5f;
    AddWall(11, 10, 1, 8.0f);
    // One header hangs on the room's wall and the other, below, on the foundation. In a multi-unit
    // house both count: areas 3 + 2.5 = 5.5, heights 0.3 + 0.25 = 0.55.
    auto* h = doc.Add(12, 11, kTypeFloorHeader)->GetDataAs<CFloorHdrData>();
    h->m_height = 0.3f;
    h->m_area = 3.0f;
    auto* f = doc.Add(30, 0, kTypeFoundation)->GetDataAs<CFoundationData>();
    f->floorLength = 10.0f;
    f->floorWidth = 8.0f;
    f->totalWallHeight = 2.5f;
    auto* fh = doc.Add(31, 30, kTypeFloorHeader)->GetDataAs<CFloorHdrData>();
    fh->m_height = 0.25f;
    fh->m_area = 2.5f;
    r->m_foundationId = 30;

    EXPECT_FLOAT_EQ(r->SumFloorHeaderAreas(), 5.5f);
    EXPECT_FLOAT_EQ(r->GetFloorHeaderHeight(), 0.55f);
    // Level 1: storeys count whole, the headers add to the height.
    r->m_storeys = 3;
    EXPECT_FLOAT_EQ(r->GetFloorArea(), 60.0f);
    // The volume takes the plan once, 20 x 3.05 = 61, although the floor area counts all three
    // storeys.
    EXPECT_FLOAT_EQ(r->GetVolume(), 20.0f * (2.5f + 0.55f));
    // Level 0 of three storeys: the lowest is the foundation.
    r->m_level = 0;
    // Two storeys of 20 and the foundation's 10 x 8 make 120. The volume has one storey of 20 x
    // 2.5 and the foundation at its wall height plus both headers, 2.5 + 0.55 = 3.05, which gives
    // 50 + 244 = 294.
    EXPECT_FLOAT_EQ(r->GetFloorArea(), 2 * 20.0f + 80.0f);
    EXPECT_FLOAT_EQ(r->GetVolume(), 20.0f * 2.5f + 80.0f * 3.05f);
    f->foundationKind = CFoundationData::kWalkout;
    // For a walkout the two lengths of its own replace the plan of 10 x 8, so 9 x 7 = 63 is what
    // meets the height of 3.05.
    f->walkoutLength1 = 9.0f;
    f->walkoutLength2 = 7.0f;
    EXPECT_FLOAT_EQ(r->GetVolume(), 50.0f + 63.0f * 3.05f);
    // A crawl space counts only when the natural air record says so.
    f->foundationKind = CFoundationData::kCrawlSpace;
    EXPECT_FLOAT_EQ(r->GetVolume(), 50.0f);
    auto* air = doc.Add(40, 0, kTypeNaturalAir)->GetDataAs<CNatAirData>();
    // The flag lets the crawl space in, and the volume returns to 294. It is still set in the slab
    // case below, where the foundation stays out all the same.
    air->natAirFlag2 = 1;
    EXPECT_FLOAT_EQ(r->GetVolume(), 50.0f + 80.0f * 3.05f);
    f->foundationKind = CFoundationData::kSlab;
    EXPECT_FLOAT_EQ(r->GetVolume(), 50.0f);
    // One storey on the foundation: the headers add to the height.
    r->m_storeys = 1;
    EXPECT_FLOAT_EQ(r->GetFloorArea(), 20.0f);
    EXPECT_FLOAT_EQ(r->GetVolume(), 20.0f * 3.05f);
    // The factor depends on level and storeys: 1 for a single storey at level 0, the stored 0.15
    // once there are more, and 0 at level 1.
    EXPECT_FLOAT_EQ(r->GetGainFactor(), 1.0f);
    r->m_storeys = 2;
    EXPECT_FLOAT_EQ(r->GetGainFactor(), 0.15f);
    r->m_level = 1;
    EXPECT_EQ(r->GetGainFactor(), 0.0f);

    // A single house: no foundation part, one storey.
    doc.list.GetAt(0)->GetDataAs<CHouseData>()->m_multiUnit = 0;
    r->m_level = 0;
    r->m_storeys = 3;
    // Level 0 and three storeys no longer matter in a single house. Only the header on the room's
    // wall is summed, and the volume is 20 x 2.5 = 50 without any header height.
    EXPECT_FLOAT_EQ(r->SumFloorHeaderAreas(), 3.0f);
    EXPECT_FLOAT_EQ(r->GetFloorHeaderHeight(), 0.3f);
    EXPECT_FLOAT_EQ(r->GetFloorArea(), 20.0f);
    EXPECT_FLOAT_EQ(r->GetVolume(), 50.0f);
}

TEST_F(RoomTest, FoundationWallAreas) {
    MakeHouse(false);
    CRoomData* r = AddRoom(10, 1);
    auto* f = doc.Add(30, 0, kTypeFoundation)->GetDataAs<CFoundationData>();
    f->exposedPerimeter = 20.0f;
    f->totalWallHeight = 2.5f;
    f->depthBelowGrade = 1.9f;
    f->ponyWallHeight = 0.3f;
    EXPECT_EQ(r->GetFoundationWallArea("AG"), 0.0f);  // no associated foundation
    r->m_foundationId = 30;
    // Above grade there are 2.5 - 1.9 = 0.6 of wall, split into 0.3 of pony wall and 0.3 of the
    // wall below it. Together with the 20 x 1.9 = 38 below grade this makes up the full 20 x 2.5 =
    // 50.
    EXPECT_FLOAT_EQ(r->GetFoundationWallArea("AG"), 12.0f);  // 20 x 0.3 + 20 x 0.3
    EXPECT_FLOAT_EQ(r->GetFoundationWallArea("BG"), 38.0f);
    // The side is matched with its case; an unknown text gives 0, just like the id of a foundation
    // that is not in the list.
    EXPECT_EQ(r->GetFoundationWallArea("ag"), 0.0f);
    r->m_foundationId = 31;
    EXPECT_EQ(r->GetFoundationWallArea("BG"), 0.0f);
}

// ------------------------------------------------------------ defaults
TEST_F(RoomTest, DefaultGainsOfAOneRoomHouse) {
    MakeHouse(false);
    CRoomData* r = AddRoom(10, 1);
    // The occupants held before the call matter, because the deductions are worked out from them
    // and only then are they replaced by the defaults.
    r->m_occupants[0] = 0;
    r->ApplyDefaultGains(&doc);
    EXPECT_FLOAT_EQ(r->m_loadA, 14.0f);
    EXPECT_FLOAT_EQ(r->m_loadB, 3.0f);
    EXPECT_FLOAT_EQ(r->m_loadC, 3.0f);
    EXPECT_EQ(r->m_occupants[0], 2);
    EXPECT_EQ(r->m_occupants[1], 1);
    EXPECT_EQ(r->m_occupants[2], 0);
    EXPECT_EQ(r->m_occupancy[0], 50.0f);
    EXPECT_EQ(r->m_occupancy[1], 50.0f);
    EXPECT_FLOAT_EQ(r->m_hotWaterUse, 225.0f);
    EXPECT_EQ(r->m_applianceADeduction, 0.0f);
    EXPECT_EQ(r->m_applianceBDeductionOne, 0.0f);
    EXPECT_EQ(r->m_gainFactor, 0.0f);  // level 1

    doc.units = units::kImperial;
    // The first call left 2 + 1 occupants behind, so they are cleared again. The hot water figure
    // is the metric default converted: 225 x 0.2199692 = 49.49307.
    r->m_occupants[0] = r->m_occupants[1] = 0;
    r->ApplyDefaultGains(&doc);
    EXPECT_NEAR(r->m_hotWaterUse, 49.49307f, 1e-4);
    doc.units = units::kMetric;

    // Appliance C: the occupant load of O = 0 comes off load A.
    r->m_occupants[0] = r->m_occupants[1] = 0;
    r->m_applianceCPresent = 1;
    r->ApplyDefaultGains(&doc);
    EXPECT_FLOAT_EQ(r->m_applianceBDeductionOne, 0.5019067f);
    EXPECT_FLOAT_EQ(r->m_loadA, 13.498093f);
    // Several B appliances: the deduction is scaled by 0.925; with O = 3.
    r->m_applianceBPresent = 1;
    r->m_applianceBCount = 2;
    // The occupants are left as the previous call set them, which is where O = 3 comes from. The
    // deduction moves to the field for several appliances, and the one for a single appliance is
    // cleared.
    r->ApplyDefaultGains(&doc);
    EXPECT_EQ(r->m_applianceBDeductionOne, 0.0f);
    EXPECT_FLOAT_EQ(r->m_applianceBDeductionSeveral, 1.8115768f);
    EXPECT_FLOAT_EQ(r->m_loadA, 14.0f - 1.8115768f);
    // Appliance A: 0.4838 a day per occupant of before (3 again).
    r->m_applianceCPresent = 0;
    r->m_applianceAPresent = 1;
    r->m_applianceACount = 2;
    r->ApplyDefaultGains(&doc);
    EXPECT_FLOAT_EQ(r->m_applianceADeduction, 1.4514f);
    EXPECT_FLOAT_EQ(r->m_loadA, 14.0f - 1.4514f);
    // Load scaling word 3 halves the loads.
    GetModelContext().loadScaling = 3;
    // Both A and C are off now, so the full 14 and 3 are what the scaling halves.
    r->m_applianceAPresent = 0;
    r->ApplyDefaultGains(&doc);
    EXPECT_FLOAT_EQ(r->m_loadA, 7.0f);
    EXPECT_FLOAT_EQ(r->m_loadB, 1.5f);
}

// Each row is a number of rooms and the defaults expected for it. The rows for 5 and 7 rooms hold
// the same figures, and the room of type 6 added to each house must not push it into the next row.
TEST_F(RoomTest, DefaultGainsByNumberOfRoomsAndOfAnAreaRoom) {
    MakeHouse(false);
    struct Row {
        int rooms;
        float loadA, loadBC;
        int occ0;
        float occupancy0, occupancy1, hotWater;
    } rows[] = {
        {2, 9.0f, 1.7f, 2, 37.5f, 50.0f, 140.0f},  {3, 8.7f, 1.7f, 1, 66.5f, 50.0f, 141.7f},
        {4, 8.0f, 1.7f, 2, 37.5f, 37.5f, 140.0f},  {5, 8.0f, 1.7f, 2, 50.0f, 50.0f, 140.0f},
        {7, 8.0f, 1.7f, 2, 50.0f, 50.0f, 140.0f},
    };
    for (const Row& row : rows) {
        // Each row needs a fresh house, since rooms left from the row before would raise the
        // count.
        doc.list.DeleteAll();
        MakeHouse(false);
        for (int i = 0; i < row.rooms; ++i) AddRoom(10 + i, i + 1);
        AddRoom(50, 50, 6);  // not counted
        CRoomData* r = doc.list.GetAt(1)->GetDataAs<CRoomData>();
        r->ApplyDefaultGains(&doc);
        EXPECT_FLOAT_EQ(r->m_loadA, row.loadA) << row.rooms;
        EXPECT_FLOAT_EQ(r->m_loadB, row.loadBC) << row.rooms;
        EXPECT_FLOAT_EQ(r->m_loadC, row.loadBC) << row.rooms;
        EXPECT_EQ(r->m_occupants[0], row.occ0) << row.rooms;
        EXPECT_EQ(r->m_occupancy[0], row.occupancy0) << row.rooms;
        EXPECT_EQ(r->m_occupancy[1], row.occupancy1) << row.rooms;
        EXPECT_FLOAT_EQ(r->m_hotWaterUse, row.hotWater) << row.rooms;
    }
    // A house whose only room is of type 6: the table's first row, and the
    // room's area-based load.
    doc.list.DeleteAll();
    MakeHouse(false);
    CRoomData* r = AddRoom(10, 1, 6);  // 3 x 6.1 entered
    r->ApplyDefaultGains(&doc);
    // The load comes from the floor area and not from the table: 3 x 6.1 = 18.3, times 0.086 gives
    // 1.5738.
    EXPECT_FLOAT_EQ(r->m_loadB, 18.3f * 0.086f);
    EXPECT_EQ(r->m_loadA, 0.0f);
    EXPECT_EQ(r->m_loadC, 0.0f);
    EXPECT_EQ(r->m_occupants[0], 0);
    EXPECT_EQ(r->m_occupancy[0], 0.0f);
    EXPECT_EQ(r->m_hotWaterUse, 0.0f);
    doc.units = units::kImperial;
    r->ApplyDefaultGains(&doc);
    // The same 18.3 now counts as square feet. The tolerance is tight enough to fix the factor:
    // 1.5738 / 3.28² = 0.146286, while the 10.76391 used elsewhere would give 0.146211 and fail.
    EXPECT_NEAR(r->m_loadB, 0.146285693f, 1e-6);
}

TEST_F(RoomTest, VentilationRateByRoomType) {
    MakeHouse(false);
    CRoomData* r = AddRoom(10, 1, 3);
    r->m_lengthOrPerimeter = 5.0f;
    r->m_widthOrArea = 4.0f;
    r->m_height = 2.5f;  // 50 m3
    r->SetDefaultVentRate(&doc);
    EXPECT_FLOAT_EQ(r->m_ventRequirement, 22.5f);
    EXPECT_FLOAT_EQ(r->m_ventFlow, 22.5f);
    // Litres per second over a volume in cubic metres: 22.5 x 3.6 / 50 = 1.62 changes an hour.
    EXPECT_FLOAT_EQ(r->m_airChangeRate, 1.62f);
    // Indexed by room type, with a filler at 0 because the types tested start at 1.
    const float byType[] = {0, 15.0f, 15.0f, 22.5f, 30.0f, 37.5f, 15.0f};
    for (int t = 1; t <= 6; ++t) {
        r->m_roomType = t;
        r->SetDefaultVentRate(&doc);
        EXPECT_EQ(r->m_ventRequirement, byType[t]) << t;
    }
    r->m_roomType = 9;
    // Type 9 has no rate of its own, so the requirement already in the record is kept and passed
    // on as the flow.
    r->m_ventRequirement = 12.0f;
    r->SetDefaultVentRate(&doc);
    EXPECT_EQ(r->m_ventFlow, 12.0f);
    // Imperial: cfm and air changes from cubic feet.
    r->m_roomType = 3;
    doc.units = units::kImperial;
    // The dimensions are now read as feet. The rate for type 3 becomes 22.5 x 2.11888 = 47.6748
    // cfm, and minutes turn into hours by the 60 in the expected air changes.
    r->m_lengthOrPerimeter = 10.0f;
    r->m_widthOrArea = 10.0f;
    r->m_height = 8.0f;  // 800 ft3
    r->SetDefaultVentRate(&doc);
    EXPECT_NEAR(r->m_ventRequirement, 47.6748f, 1e-4);
    EXPECT_NEAR(r->m_airChangeRate, 47.6748f / 800 * 60, 1e-4);
    // No volume: no air change rate.
    r->m_height = 0;
    r->SetDefaultVentRate(&doc);
    EXPECT_EQ(r->m_airChangeRate, 0.0f);
}

// One record passes through the program modes in turn, and each step starts from what the last one
// left. The order matters above all for the lock on the loads and for appliance C.
TEST_F(RoomTest, ApplyDefaultsByProgramMode) {
    MakeHouse(false);
    auto* vent = doc.Add(3, 0, kTypeVentilation)->GetDataAs<CVentData>();
    auto* hc = doc.Add(4, 0, kTypeHeatCool)->GetDataAs<CHeatCoolData>();
    CRoomData* r = AddRoom(10, 1, 2);
    r->m_loadsLocked = 1;
    // These are marks that the defaults would overwrite, so a value still standing shows that its
    // part of the reset was skipped.
    r->m_loadA = 1.0f;
    r->m_waterTemperature = 40.0f;
    r->m_loadOption = 7;
    // Mode 0 with locked loads: only the ventilation.
    r->ApplyDefaults(&doc);
    EXPECT_EQ(r->m_loadA, 1.0f);
    EXPECT_EQ(r->m_ventMode, 1);
    EXPECT_EQ(r->m_ventRequirement, 15.0f);
    EXPECT_EQ(r->m_loadOption, 7);
    // Mode 1: everything reset.
    doc.programMode = 1;
    // The room's defaults reach beyond its own record: they set this ventilation field back to 1
    // and take the water temperature from the heating component's tank, 63.
    vent->laundryExhaustSetting = 5;
    hc->systemKind = 4;
    hc->comboTankTemperature = 63.0f;
    r->ApplyDefaults(&doc);
    EXPECT_EQ(r->m_loadsLocked, 0);
    // The full 14 comes with appliance C present afterwards, so the gains were worked out without
    // its deduction.
    EXPECT_FLOAT_EQ(r->m_loadA, 14.0f);
    EXPECT_EQ(r->m_waterTemperature, 63.0f);
    EXPECT_EQ(r->m_loadOption, 0);
    EXPECT_EQ(r->m_applianceCPresent, 1);
    EXPECT_EQ(vent->laundryExhaustSetting, 1);
    // Its own hot water: the standard temperature.
    r->m_ownHotWater = 1;
    r->ApplyDefaults(&doc);
    EXPECT_EQ(r->m_waterTemperature, 55.0f);
    doc.units = units::kImperial;
    r->ApplyDefaults(&doc);
    EXPECT_EQ(r->m_waterTemperature, 131.0f);
    // Type 6 rooms get no appliance C from the reset, which the last step of this test depends on.
    r->m_roomType = 6;
    doc.programMode = 4;
    r->ApplyDefaults(&doc);
    EXPECT_EQ(r->m_applianceCPresent, 0);
    // Mode 0 with unlocked loads: the gains again.
    doc.programMode = 0;
    doc.units = units::kMetric;
    r->m_roomType = 1;
    r->m_loadA = 1.0f;
    r->ApplyDefaults(&doc);
    EXPECT_FLOAT_EQ(r->m_loadA, 14.0f);  // appliance C stays as the type-6 reset left it
    EXPECT_EQ(r->m_applianceCPresent, 0);
}

// The wall and the ceiling are never added to the document; their link to id 10 is enough for them
// to take over the room's figures when constructed. The wall gets height 2.4 and length 5, so 12
// in area, and the ceiling the plan of 5 x 4 = 20.
TEST_F(RoomTest, NewComponentsTakeTheRoomsPlan) {
    MakeHouse(false);
    CRoomData* r = AddRoom(10, 1);
    r->m_height = 2.4f;
    r->m_lengthOrPerimeter = 5.0f;
    r->m_widthOrArea = 4.0f;
    CHouseObject wall(11, 10, "w", kTypeWall);
    const auto* w = wall.GetDataAs<CWallData>();
    EXPECT_FLOAT_EQ(w->m_height, 2.4f);
    EXPECT_FLOAT_EQ(w->m_perimeter, 5.0f);
    EXPECT_FLOAT_EQ(w->m_area, 12.0f);
    CHouseObject ceiling(12, 10, "c", kTypeCeiling);
    EXPECT_FLOAT_EQ(ceiling.GetDataAs<CCeilingData>()->m_area, 20.0f);
    EXPECT_EQ(doc.list.GetAt(1)->GetDisplayOrder(), 1);
    EXPECT_EQ(doc.GetRoomCountExcludingKind6(), 1);
    EXPECT_TRUE(doc.HasRooms());
    EXPECT_FLOAT_EQ(doc.GetRoomVolume(*r), 2.4f * 5.0f * 4.0f);
}

TEST_F(RoomTest, AZoneHoldingARoomRecordCopiesIt) {
    CHouseObject zone(5, 0, "zone", kTypeZone);
    ASSERT_NE(zone.GetDataAs<CZoneData>(), nullptr);
    auto* room = new CRoomData;
    room->m_roomNumber = 4;
    room->m_loadA = 9.5f;
    // Replaces the zone record that the component was created with. From here on the component's
    // type and the class of its record differ.
    zone.SetData(room);
    CHouseObject copy(zone);
    const auto* r = copy.GetDataAs<CRoomData>();
    // The copy has to follow the class of the record it finds and not the component's type, or the
    // room record would be lost.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_roomNumber, 4);
    EXPECT_EQ(r->m_loadA, 9.5f);
    // Changing the source after copying shows that the two components do not share one record.
    zone.GetDataAs<CRoomData>()->m_loadA = 1.0f;
    EXPECT_EQ(r->m_loadA, 9.5f);
}
