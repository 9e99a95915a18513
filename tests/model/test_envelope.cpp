// Opaque envelope, door and window records: stored forms of every version,
// areas and unit conversion.
#include "test_common.h"

#include "model/envelope_data.h"
#include "model/opening_data.h"
#include "model_test.h"

using namespace modeltest;

namespace {
// Checks the stored bytes, the areas and the unit conversion of the wall, ceiling, floor, door and
// window records. Builder functions lay out the fields as raw bytes; a test loads them, compares
// the members, stores the record again and expects the same bytes. The net area tests put records
// into the fixture's document, because openings are found there by the id they are linked to. A
// window's area is stored for the whole group but held per window in memory, a difference several
// tests depend on.
class EnvelopeTest : public ModelTest {};

// The order is the contract: two code and name pairs, three 16-bit codes, then height, perimeter,
// area and insulation as floats. These bytes serve both as load input and, inside the version 1
// form, as the expected output of a store, so a value changed here must also change in the member
// checks.
Bytes wall_v0() {
    return B().text("F3").text("Mur type").text("D2").text("Linteau").i16(4).i16(2).i16(3)
        .f32(3.0f).f32(12.0f).f32(36.0f).f32(2.1f).b;
}
Bytes wall_v1() { return B().add(wall_v0()).i32(5).f32(0.25f).b; }
Bytes ceiling_fields() {
    return B().i16(4).text("2ABC").text("Plafond").i16(7).f32(8.0f).f32(64.0f).f32(1.2f).f32(0.5f).f32(7.0f).b;
}
Bytes floor_hdr_fields() { return B().text("H1").text("Solive").i16(3).f32(0.3f).f32(3.0f).f32(10.0f).f32(2.0f).b; }
Bytes floor_v0() { return B().text("3X").text("Plancher").f32(4.0f).f32(16.0f).f32(4.5f).b; }
Bytes floor_v1() { return B().add(floor_v0()).i32(9).f32(1.5f).b; }
Bytes door_v0() { return B().i16(3).i16(12).f32(2.0f).f32(0.9f).f32(1.8f).f32(0.4f).b; }
Bytes door_v1() { return B().add(door_v0()).i32(11).b; }
// The door forms grow by appending: version 1 adds an int, version 2 another int and a float. An
// older form therefore ends before the newer members, which must then come out as 0.
Bytes door_v2() { return B().add(door_v1()).i32(22).f32(2.5f).b; }
// The first float, 1.2, is the area of the whole group, so with the count of 2 it loads as 0.6 per
// window. The size of 1200 x 1000 mm would give 1.2 for one window, so a load that took the area
// from the size instead would fail the check for 0.6.
Bytes window_v0() {
    return B().text("234001").text("Double").i16(3).i16(12).i16(2).i16(4).f32(1.2f).f32(0.9f).f32(0.1f)
        .f32(1200.0f).f32(1000.0f).f32(0.2f).f32(0.3f).f32(60.0f).f32(0.45f).f32(0.55f).b;
}
Bytes window_v1() { return B().add(window_v0()).i32(7).b; }

}  // namespace

TEST_F(EnvelopeTest, WallsOfEachVersion) {
    auto w = LoadObject<CWallData>(obj("CWallData", 1, wall_v1()));
    EXPECT_EQ(w->m_code, "F3");
    EXPECT_EQ(w->m_codeName, "Mur type");
    EXPECT_EQ(w->m_lintelCode, "D2");
    EXPECT_EQ(w->m_lintelName, "Linteau");
    EXPECT_EQ(w->m_facingEntry, 4);
    EXPECT_EQ(w->m_wallCode2, 2);
    EXPECT_EQ(w->m_wallCode3, 3);
    EXPECT_EQ(w->m_height, 3.0f);
    EXPECT_EQ(w->m_perimeter, 12.0f);
    EXPECT_EQ(w->m_area, 36.0f);
    EXPECT_EQ(w->m_insulation, 2.1f);
    EXPECT_EQ(w->m_v1Int, 5);
    EXPECT_EQ(w->m_v1Value, 0.25f);
    EXPECT_EQ(StoreObject(*w), obj("CWallData", 1, wall_v1()));
    // The version 0 bytes stop after the insulation, so reading on for the two newer members would
    // run past the end of the record; they have to keep their defaults.
    auto w0 = LoadObject<CWallData>(obj("CWallData", 0, wall_v0()));
    EXPECT_EQ(w0->m_area, 36.0f);
    EXPECT_EQ(w0->m_v1Int, 0);
    EXPECT_EQ(w0->m_v1Value, 0.0f);
    std::string what;
    // The fields themselves are good version 1 data, so the schema number alone causes the
    // failure. The message is compared word for word and must name both the record and the refused
    // number.
    EXPECT_EQ(LoadFailure<CWallData>(obj("CWallData", 2, wall_v1()), &what), CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing wall data - file version 2 not supported.");
}

TEST_F(EnvelopeTest, CeilingsFloorHeadersAndFloorsOfEachVersion) {
    auto c = LoadObject<CCeilingData>(obj("CCeilingData", 0, ceiling_fields()));
    EXPECT_EQ(c->m_ceilingKind, 4);
    EXPECT_EQ(c->m_code, "2ABC");
    EXPECT_EQ(c->m_codeName, "Plafond");
    EXPECT_EQ(c->m_ceilingCode2, 7);
    EXPECT_EQ(c->m_length, 8.0f);
    EXPECT_EQ(c->m_area, 64.0f);
    EXPECT_EQ(c->m_height, 1.2f);
    EXPECT_EQ(c->m_slope, 0.5f);
    EXPECT_EQ(c->m_insulation, 7.0f);
    EXPECT_EQ(StoreObject(*c), obj("CCeilingData", 0, ceiling_fields()));
    std::string what;
    EXPECT_EQ(LoadFailure<CCeilingData>(obj("CCeilingData", 3, ceiling_fields()), &what),
              CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing ceiling data - file version 3 not supported.");

    auto h = LoadObject<CFloorHdrData>(obj("CFloorHdrData", 0, floor_hdr_fields()));
    EXPECT_EQ(h->m_code, "H1");
    EXPECT_EQ(h->m_codeName, "Solive");
    EXPECT_EQ(h->m_headerCode, 3);
    EXPECT_EQ(h->m_height, 0.3f);
    EXPECT_EQ(h->m_area, 3.0f);
    EXPECT_EQ(h->m_length, 10.0f);
    EXPECT_EQ(h->m_insulation, 2.0f);
    EXPECT_EQ(StoreObject(*h), obj("CFloorHdrData", 0, floor_hdr_fields()));
    // A fixed class: another stored schema is refused by the archive.
    EXPECT_EQ(LoadFailure<CFloorHdrData>(obj("CFloorHdrData", 1, floor_hdr_fields())), CArchiveException::badSchema);

    auto f = LoadObject<CFloorData>(obj("CFloorData", 1, floor_v1()));
    EXPECT_EQ(f->m_code, "3X");
    EXPECT_EQ(f->m_codeName, "Plancher");
    EXPECT_EQ(f->m_length, 4.0f);
    EXPECT_EQ(f->m_area, 16.0f);
    EXPECT_EQ(f->m_insulation, 4.5f);
    EXPECT_EQ(f->m_v1Int, 9);
    EXPECT_EQ(f->m_v1Value, 1.5f);
    EXPECT_EQ(StoreObject(*f), obj("CFloorData", 1, floor_v1()));
    auto f0 = LoadObject<CFloorData>(obj("CFloorData", 0, floor_v0()));
    EXPECT_EQ(f0->m_v1Int, 0);
    EXPECT_EQ(LoadFailure<CFloorData>(obj("CFloorData", 2, floor_v1()), &what), CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing floor data - file version 2 not supported.");
}

TEST_F(EnvelopeTest, DoorsAndWindowsOfEachVersion) {
    auto d = LoadObject<CDoorData>(obj("CDoorData", 2, door_v2()));
    EXPECT_EQ(d->m_doorType, 3);
    EXPECT_EQ(d->m_parentId, 12);
    EXPECT_EQ(d->m_height, 2.0f);
    EXPECT_EQ(d->m_width, 0.9f);
    EXPECT_EQ(d->m_area, 1.8f);
    EXPECT_EQ(d->m_insulation, 0.4f);
    EXPECT_EQ(d->m_v1Int, 11);
    EXPECT_EQ(d->m_v2Int, 22);
    EXPECT_EQ(d->m_v2Value, 2.5f);
    EXPECT_EQ(StoreObject(*d), obj("CDoorData", 2, door_v2()));
    // Version 1 is the middle case: its own int is read from the stream, while the two members
    // added by version 2 stay at 0.
    auto d1 = LoadObject<CDoorData>(obj("CDoorData", 1, door_v1()));
    EXPECT_EQ(d1->m_v1Int, 11);
    EXPECT_EQ(d1->m_v2Int, 0);
    EXPECT_EQ(d1->m_v2Value, 0.0f);
    auto d0 = LoadObject<CDoorData>(obj("CDoorData", 0, door_v0()));
    EXPECT_EQ(d0->m_v1Int, 0);
    EXPECT_EQ(d0->m_area, 1.8f);
    std::string what;
    EXPECT_EQ(LoadFailure<CDoorData>(obj("CDoorData", 3, door_v2()), &what), CArchiveException::badSchema);
    EXPECT_EQ(what, "INTERNAL ERROR: Problem deserializing door data - file version 3 not supported.");

    auto w = LoadObject<CWindowData>(obj("CWindowData", 1, window_v1()));
    EXPECT_EQ(w->m_code, "234001");
    EXPECT_EQ(w->m_codeName, "Double");
    EXPECT_EQ(w->m_facing, 3);
    EXPECT_EQ(w->m_parentId, 12);
    EXPECT_EQ(w->m_count, 2);
    EXPECT_EQ(w->m_tiltKind, 4);
    // The file's 1.2 m2 is the area of the two windows.
    EXPECT_EQ(w->m_area, 0.6f);
    EXPECT_EQ(w->m_windowFactor, 0.9f);
    EXPECT_EQ(w->m_lengthA, 0.1f);
    EXPECT_EQ(w->m_width, 1200.0f);
    EXPECT_EQ(w->m_height, 1000.0f);
    EXPECT_EQ(w->m_lengthB, 0.2f);
    EXPECT_EQ(w->m_insulationA, 0.3f);
    EXPECT_EQ(w->m_tiltAngle, 60.0f);
    EXPECT_EQ(w->m_solarFactor, 0.45f);
    EXPECT_EQ(w->m_calcInsulation, 0.55f);
    EXPECT_EQ(w->m_v1Int, 7);
    // Storing has to undo the division made on loading: 0.6 per window times 2 gives the 1.2 of
    // the input again.
    EXPECT_EQ(StoreObject(*w), obj("CWindowData", 1, window_v1()));
    auto w0 = LoadObject<CWindowData>(obj("CWindowData", 0, window_v0()));
    EXPECT_EQ(w0->m_v1Int, 0);
    EXPECT_EQ(w0->m_calcInsulation, 0.55f);
    EXPECT_EQ(LoadFailure<CWindowData>(obj("CWindowData", 5, window_v1())), CArchiveException::badSchema);
}

TEST_F(EnvelopeTest, DefaultRecordsStoreAndLoadByteIdentically) {
    const CCeilingData c;
    const CWallData w;
    const CFloorHdrData h;
    const CFloorData f;
    const CDoorData d;
    const CWindowData win;
    // Working through the base class lets one body serve all six records; the runtime class gives
    // both the trace name and the class the archive is asked to read. Comparing the second store
    // with the first finds a field whose reading and writing disagree, but not one that both leave
    // out.
    for (const CObject* ob : std::initializer_list<const CObject*>{&c, &w, &h, &f, &d, &win}) {
        SCOPED_TRACE(ob->GetRuntimeClass()->m_lpszClassName);
        const Bytes once = StoreObject(*ob);
        CArchive in(once);
        std::unique_ptr<CObject> back(in.ReadNewObject(ob->GetRuntimeClass()));
        EXPECT_EQ(StoreObject(*back), once);
    }
    // The loop above would pass with any defaults, so the wall's are spelled out here. The stored
    // area agrees with the height and perimeter: 2.46 x 10 = 24.6.
    EXPECT_EQ(StoreObject(w), obj("CWallData", 1, B().text("1").text("").text("N/A").text("").i16(0).i16(1).i16(1)
                                                       .f32(2.46f).f32(10.0f).f32(24.6f).f32(0).i32(0).f32(0).b));
}

TEST_F(EnvelopeTest, OpeningAreas) {
    CDoorData d;
    // A new door has no area until UpdateArea multiplies its default size, 2.07 x 0.81 = 1.6767.
    EXPECT_EQ(d.m_area, 0.0f);
    d.UpdateArea(false);
    EXPECT_FLOAT_EQ(d.m_area, 1.6767f);

    CWindowData w;
    EXPECT_FLOAT_EQ(w.GetArea(), 0.25f);
    w.m_width = 1200;
    w.m_height = 1000;
    w.m_count = 3;
    // Window sizes are in millimetres: 1200 x 1000 gives 1.2 m2 for one window, and the count of 3
    // enters only the total, 3.6. UpdateUnitArea, called next, must leave both figures as they are
    // and not divide by the count again.
    w.UpdateArea(false);
    EXPECT_FLOAT_EQ(w.GetArea(), 1.2f);
    EXPECT_FLOAT_EQ(w.GetTotalArea(), 3.6f);
    w.UpdateUnitArea(false);
    EXPECT_FLOAT_EQ(w.GetArea(), 1.2f);
    EXPECT_FLOAT_EQ(w.GetTotalArea(), 3.6f);
    w.m_width = 48;
    w.m_height = 36;
    w.m_count = 1;
    // With true the sizes are read as inches and the area comes out in square feet: 48 x 36 / 144
    // = 12.
    w.UpdateArea(true);
    EXPECT_FLOAT_EQ(w.GetTotalArea(), 12.0f);
    w.UpdateUnitArea(true);
    EXPECT_FLOAT_EQ(w.GetArea(), 12.0f);

    CWallData wall;
    wall.m_height = 3.0f;
    wall.UpdateArea(false);
    EXPECT_FLOAT_EQ(wall.m_area, 30.0f);
    CFloorHdrData hdr;
    // Height and length share one unit here, so the flag brings in no factor: 0.25 x 10 = 2.5 even
    // with true.
    hdr.UpdateArea(true);
    EXPECT_FLOAT_EQ(hdr.m_area, 2.5f);
}

TEST_F(EnvelopeTest, NetAreasLeaveOutOpeningsCountingIdenticalWindows) {
    doc.Add(0, 0, kTypeHouse);
    CHouseObject* wall = doc.Add(1, 0, kTypeWall);
    wall->GetDataAs<CWallData>()->m_area = 30.0f;
    // Adds a window under the given parent id and returns its record. The area passed in is that
    // of one window, so the count multiplies it when a net area is worked out.
    auto window = [&](int id, int link, float area, int count, int facing) {
        auto* w = doc.Add(id, link, kTypeWindow)->GetDataAs<CWindowData>();
        w->m_area = area;
        w->m_count = static_cast<std::int16_t>(count);
        w->m_facing = static_cast<std::int16_t>(facing);
        return w;
    };
    window(2, 1, 1.5f, 2, 3);
    CHouseObject* door = doc.Add(3, 1, kTypeDoor);
    auto* dd = door->GetDataAs<CDoorData>();
    dd->m_height = 2.0f;
    dd->m_width = 0.9f;
    dd->m_area = 1.8f;
    window(4, 3, 0.5f, 1, 3);
    // The wall loses 2 x 1.5 for the pair of windows and 1.8 for the door: 30 - 4.8 = 25.2. Window
    // 4 is linked to the door, so its 0.5 comes off the door (1.8 - 0.5 = 1.3) and it is missing
    // from the wall's window count.
    EXPECT_FLOAT_EQ(wall->GetDataAs<CWallData>()->GetNetArea(1), 25.2f);
    EXPECT_FLOAT_EQ(dd->GetNetArea(3), 1.3f);
    EXPECT_EQ(wall->GetDataAs<CWallData>()->CountWindows(1), 2);
    EXPECT_EQ(wall->GetDataAs<CWallData>()->GetCommonWindowValue(1), 3);
    // Deleted openings do not count; windows that face apart give 0.
    doc.Add(5, 1, kTypeWindow)->MarkDeleted();
    window(6, 1, 1.0f, 1, 5);
    // The pair faces 3 and window 6 faces 5, so there is no common value. Window 6 takes a further
    // 1.0 off the 25.2 and raises the count to 3; the deleted window 5 changes neither.
    EXPECT_EQ(wall->GetDataAs<CWallData>()->GetCommonWindowValue(1), 0);
    EXPECT_FLOAT_EQ(wall->GetDataAs<CWallData>()->GetNetArea(1), 24.2f);
    EXPECT_EQ(wall->GetDataAs<CWallData>()->CountWindows(1), 3);

    CHouseObject* ceiling = doc.Add(7, 0, kTypeCeiling);
    ceiling->GetDataAs<CCeilingData>()->m_area = 100.0f;
    window(8, 7, 1.0f, 1, 1);
    window(9, 7, 1.0f, 1, 1);
    // Two records of one window and, below, one record of three are treated alike: 100 - 2 = 98,
    // then 98 - 3 x 1.0 = 95.
    EXPECT_FLOAT_EQ(ceiling->GetDataAs<CCeilingData>()->GetNetArea(7), 98.0f);
    window(10, 7, 1.0f, 3, 1);
    EXPECT_FLOAT_EQ(ceiling->GetDataAs<CCeilingData>()->GetNetArea(7), 95.0f);

    CHouseObject* bare = doc.Add(11, 0, kTypeWall);
    // A wall without windows also gives 0, so this result cannot be told apart from windows that
    // face different ways.
    EXPECT_EQ(bare->GetDataAs<CWallData>()->GetCommonWindowValue(11), 0);
    EXPECT_EQ(bare->GetDataAs<CWallData>()->CountWindows(11), 0);
    // Openings are looked up through the context's active document. Without one the wall's full
    // area comes back and no windows are counted, even though the records still exist.
    GetModelContext().activeDocument = nullptr;
    EXPECT_FLOAT_EQ(wall->GetDataAs<CWallData>()->GetNetArea(1), 30.0f);
    EXPECT_EQ(wall->GetDataAs<CWallData>()->CountWindows(1), 0);
}

TEST_F(EnvelopeTest, AWindowAreaReadsTheSameAfterAnEditAndAfterALoad) {
    doc.Add(0, 0, kTypeHouse);
    CHouseObject* wall = doc.Add(1, 0, kTypeWall);
    wall->GetDataAs<CWallData>()->m_area = 30.0f;
    auto* w = doc.Add(2, 1, kTypeWindow)->GetDataAs<CWindowData>();
    w->m_width = 1000;
    w->m_height = 1500;
    w->m_count = 2;
    w->UpdateArea(false);  // as an edit does
    const float afterEdit = wall->GetDataAs<CWallData>()->GetNetArea(1);
    // As the end of a load does.
    auto back = LoadObject<CWindowData>(StoreObject(*w));
    // The store wrote 2 x 1.5 = 3.0 and the load brought it back to 1.5 per window. Were this call
    // to divide by the count once more, the window would hold 0.75 and the wall would show 28.5
    // instead of 27.
    back->UpdateUnitArea(false);
    *w = *back;
    EXPECT_FLOAT_EQ(wall->GetDataAs<CWallData>()->GetNetArea(1), afterEdit);
    EXPECT_FLOAT_EQ(afterEdit, 27.0f);
}

// A door of 2.0 x 0.9 m holding two identical windows of 600 x 500 mm, as
// the house file stores them: the window's area field holds the area of
// both (0.6 m2).  Read, the door's net area leaves out both windows (1.2
// m2), after the end of a load as before it, and stored again the field
// holds 0.6 m2 once more.
TEST_F(EnvelopeTest, ACountedWindowInADoorAsTheFileHoldsIt) {
    // The fields fit the scene built below: parent id 3 is the door, the count is 2, and 0.6 m2
    // equals 2 x 0.6 x 0.5 m.
    const Bytes stored = B().text("100000").text("").i16(1).i16(3).i16(2).i16(1).f32(0.6f).f32(0).f32(0)
                             .f32(600.0f).f32(500.0f).f32(0).f32(0).f32(0).f32(0).f32(0).i32(0).b;
    doc.Add(0, 0, kTypeHouse);
    auto* wall = doc.Add(1, 0, kTypeWall)->GetDataAs<CWallData>();
    wall->m_area = 30.0f;
    auto* d = doc.Add(3, 1, kTypeDoor)->GetDataAs<CDoorData>();
    d->m_height = 2.0f;
    d->m_width = 0.9f;
    d->UpdateArea(false);
    auto* w = doc.Add(4, 3, kTypeWindow)->GetDataAs<CWindowData>();
    *w = *LoadObject<CWindowData>(obj("CWindowData", 1, stored));
    EXPECT_FLOAT_EQ(w->GetArea(), 0.3f);
    // 2.0 x 0.9 = 1.8 for the door, less 2 x 0.3 for the windows, leaves 1.2.
    EXPECT_FLOAT_EQ(d->GetNetArea(3), 1.2f);
    w->UpdateUnitArea(false);
    EXPECT_FLOAT_EQ(d->GetNetArea(3), 1.2f);
    EXPECT_EQ(StoreObject(*w), obj("CWindowData", 1, stored));
    // The wall keeps its own area less the door (the door's windows are
    // the door's).
    EXPECT_FLOAT_EQ(wall->GetNetArea(1), 28.2f);
}

TEST_F(EnvelopeTest, UnitConversionOfEachRecord) {
    CWallData w;
    w.m_height = 8.0f;
    w.m_perimeter = 100.0f;
    w.m_area = 800.0f;
    w.m_insulation = 20.0f;
    w.m_v1Value = 3.0f;
    // Mode 2 divides by the factors that lead to imperial: 8 / 3.28084 = 2.4384 for a length, 800
    // / 10.76391 for an area, 20 / 5.678263 for insulation. The version 1 value is not converted.
    w.ConvertUnits(2);
    EXPECT_FLOAT_EQ(w.m_height, 2.4384f);
    EXPECT_FLOAT_EQ(w.m_perimeter, 30.48f);
    EXPECT_FLOAT_EQ(w.m_area, 74.322432f);
    EXPECT_FLOAT_EQ(w.m_insulation, 3.522202f);
    EXPECT_EQ(w.m_v1Value, 3.0f);

    CCeilingData c;
    c.m_height = 1.0f;
    c.ConvertUnits(0);
    EXPECT_FLOAT_EQ(c.m_length, 3.16f * 3.28084f);
    EXPECT_FLOAT_EQ(c.m_height, 3.28084f);
    // The area is scaled by its own factor, 10 x 10.76391, and not worked out again from the
    // converted length. The slope is left as it is.
    EXPECT_FLOAT_EQ(c.m_area, 107.6391f);
    EXPECT_EQ(c.m_slope, 0.333f);

    CFloorHdrData h;
    // Mode 1 scales the header up by the same factors that mode 0 applies to the other records in
    // this test.
    h.ConvertUnits(1);
    EXPECT_FLOAT_EQ(h.m_height, 0.25f * 3.28084f);
    EXPECT_FLOAT_EQ(h.m_length, 32.8084f);
    EXPECT_FLOAT_EQ(h.m_area, 2.5f * 10.76391f);

    CFloorData f;
    f.m_length = 2.0f;
    f.m_insulation = 1.0f;
    f.ConvertUnits(0);
    EXPECT_FLOAT_EQ(f.m_length, 6.56168f);
    EXPECT_FLOAT_EQ(f.m_area, 107.6391f);
    EXPECT_FLOAT_EQ(f.m_insulation, 5.678263f);

    CDoorData d;
    // This has to come before the conversion: a new door's area is 0, and no factor would change
    // that.
    d.UpdateArea(false);
    d.m_insulation = 1.0f;
    d.ConvertUnits(0);
    EXPECT_FLOAT_EQ(d.m_height, 2.07f * 3.28084f);
    EXPECT_FLOAT_EQ(d.m_width, 0.81f * 3.28084f);
    EXPECT_FLOAT_EQ(d.m_area, 1.6767f * 10.76391f);
    EXPECT_FLOAT_EQ(d.m_insulation, 5.678263f);
    // The adjoining garage's area is an area of the house's units too:
    // 10 m2 = 107.6391 ft2, and back.
    CDoorData g;
    g.m_v2Int = 1, g.m_v2Value = 10.0f;
    g.ConvertUnits(0);
    EXPECT_FLOAT_EQ(g.m_v2Value, 107.6391f);
    g.ConvertUnits(2);  // imperial to metric
    // Two float factors in a row need not cancel exactly, so the way back is checked with a
    // tolerance.
    EXPECT_NEAR(g.m_v2Value, 10.0f, 1e-4f);

    CWindowData win;
    win.m_lengthA = 1.0f;
    win.m_lengthB = 2.0f;
    win.m_insulationA = 1.0f;
    win.m_calcInsulation = 2.0f;
    win.ConvertUnits(0);
    // Width and height go from millimetres to inches, 500 / 25.4 = 19.68504, while the two other
    // lengths go from metres to feet. A single length factor for the whole record would be wrong.
    EXPECT_FLOAT_EQ(win.m_width, 19.68504f);
    EXPECT_FLOAT_EQ(win.m_height, 19.68504f);
    EXPECT_FLOAT_EQ(win.m_lengthA, 3.28084f);
    EXPECT_FLOAT_EQ(win.m_lengthB, 6.56168f);
    EXPECT_FLOAT_EQ(win.m_area, 0.25f * 10.76391f);
    EXPECT_FLOAT_EQ(win.m_insulationA, 5.678263f);
    EXPECT_FLOAT_EQ(win.m_calcInsulation, 11.356526f);
    EXPECT_EQ(win.m_tiltAngle, 90.0f);
    EXPECT_EQ(win.m_windowFactor, 1.0f);
}
