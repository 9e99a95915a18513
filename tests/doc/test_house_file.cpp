// The house file: round trips, the version rules, the conversions of every
// earlier layout, the embedded codes and saves that never lose the previous
// file.
#include "test_common.h"

#include <cstring>

#include "doc_test.h"
#include "docview/app.h"
#include "records/code_doc.h"
#include "model/baseload_data.h"
#include "model/envelope_data.h"
#include "model/house_data.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "model/foundation_data.h"

using namespace doctest;

namespace {

// Each test fills a house, stores it as bytes in the current layout with StoreBytes or in an older
// one with StoreBytesAs, loads the bytes into a fresh document and checks what came back. The
// version rules are tested in pairs, with one version just below a limit and one at it, so that a
// conversion is seen both to run and to stay out. The later tests go through OnSaveDocument and
// real files to check the embedded codes and what a failed save leaves on disk. Messages the
// program would show are read from shown().
class HouseFile : public DocTest {
protected:
    // A new house with a few things worth keeping.
    void fill(CHouseDoc& doc) {
        // The values set after this differ from those a version 1.0 file loads with (room 1, spare
        // counter 1, floor header 1, mode 0, upgrade not selected), so a field that was skipped
        // cannot pass for one that was read.
        new_house(doc);
        doc.m_programMode = 2;
        doc.m_nextRoom = 4;
        doc.m_spareCounter = 3;
        doc.m_nextFloorHeader = 5;
        doc.m_upgradeData.SetUpgradeSelected(3, 1);
        doc.m_upgradeData.SetUpgradeCost(3, 125.5);
        doc.GetHouseData()->m_code23 = 4;
    }
    // The version is the first four bytes of a house file, taken as a raw float; the caller must
    // pass at least four bytes.
    float version_of(const Bytes& b) {
        float v = 0;
        std::memcpy(&v, b.data(), 4);
        return v;
    }
};

}  // namespace

TEST_F(HouseFile, WriteThenReadGivesTheSameDocumentWithoutDeletedComponents) {
    CHouseDoc doc;
    fill(doc);
    doc.m_objectList.GetAt(6)->MarkDeleted();  // the exposed floor
    const Bytes bytes = doc.StoreBytes();
    // Storing purges the document in memory too, not just the bytes: the new house's 13 components
    // are 12 afterwards.
    EXPECT_EQ(doc.m_objectList.GetSize(), 12);  // purged before writing
    EXPECT_FLOAT_EQ(version_of(bytes), 9.67f);
    EXPECT_TRUE(contains(bytes, "RUVOVARVER=9.34c"));
    CHouseDoc back;
    ASSERT_TRUE(back.LoadBytes(bytes));
    EXPECT_EQ(back.m_converted, 0);
    EXPECT_EQ(back.m_objectList.CountType(kTypeExposedFloor, 99), 0);
    EXPECT_EQ(back.m_programMode, 2);
    EXPECT_EQ(back.m_nextRoom, 4);
    EXPECT_EQ(back.m_spareCounter, 3);
    EXPECT_EQ(back.m_upgradeData.IsUpgradeSelected(3), 1);
    EXPECT_FALSE(back.IsModified());
    // Reading recomputes the component areas: the new door's area (unset
    // until then) becomes 2.07 x 0.81 m; nothing else changes.
    EXPECT_NEAR(back.m_objectList.GetAt(3)->GetDataAs<CDoorData>()->m_area, 1.6767f, 1e-5);
    // Only the sizes are compared here, because the recomputed door area changes bytes but not
    // their number. Full equality is asked of the next round trip, when the area is already in the
    // file.
    EXPECT_EQ(back.StoreBytes().size(), bytes.size());
    const Bytes once = back.StoreBytes();
    CHouseDoc again;
    ASSERT_TRUE(again.LoadBytes(once));
    EXPECT_EQ(again.StoreBytes(), once);
}

TEST_F(HouseFile, NewerVersionIsRefusedAndOpensNothing) {
    CHouseDoc doc;
    fill(doc);
    // 9.68 is one step above the current 9.67, the smallest difference that must be refused.
    const Bytes bytes = doc.StoreBytesAs(9.68f);
    const fs::path path = dir / "newer.hse";
    write_file(path, bytes);
    CHouseDoc back;
    EXPECT_FALSE(back.OnOpenDocument(path.string()));
    EXPECT_EQ(back.m_objectList.GetSize(), 0);
    // One box: the file, and that a newer version of the program wrote it.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_NE(shown()[0].find(path.string()), std::string::npos) << shown()[0];
    EXPECT_NE(shown()[0].find(std::string(FillTexts(DocString(41043), {"9.68"}))), std::string::npos) << shown()[0];
}

// An empty house file opens no window: the framework's open is refused
// with the reason, and no document of no components is left open.
TEST_F(HouseFile, EmptyFileOpensNoHouseWindow) {
    // The open goes through a document template and the document manager, since the check is on
    // the framework's path and not on LoadBytes alone.
    dv::CWinApp theApp;
    theApp.AddDocTemplate(std::make_unique<dv::CDocTemplate>(
        128, [] { return CreateHouseDocument(); }, nullptr, nullptr,
        "House\nHouse\nHouse\nHouse files (*.hse)\n.hse\nRuvovar.House\nHouse"));
    const fs::path path = dir / "empty.hse";
    write_file(path, Bytes{});
    EXPECT_EQ(theApp.GetDocManager()->OpenDocumentFile(path.string()), nullptr);
    ASSERT_FALSE(shown().empty());
    EXPECT_NE(shown()[0].find("the file is empty: it holds nothing to open"), std::string::npos) << shown()[0];
    EXPECT_TRUE(theApp.GetDocManager()->GetTemplates().front()->GetDocuments().empty());
}

TEST_F(HouseFile, VersionOneFileTakesTheDefaultsOfWhatItLacks) {
    CHouseDoc doc;
    fill(doc);
    const Bytes bytes = doc.StoreBytesAs(1.0f);
    CHouseDoc back;
    ASSERT_TRUE(back.LoadBytes(bytes)) << back.GetLastError();
    EXPECT_EQ(back.m_nextFloorHeader, 1);
    EXPECT_EQ(back.m_spareCounter, 1);
    EXPECT_EQ(back.m_nextRoom, 1);
    EXPECT_EQ(back.m_programMode, 0);
    EXPECT_EQ(back.m_upgradeData.IsUpgradeSelected(3), 0);
    // After loading, the document carries the current version, not the 1.0 it was read from;
    // m_converted is what still tells that it came from an older layout.
    EXPECT_FLOAT_EQ(back.m_fileVersion, 9.67f);
    EXPECT_EQ(back.m_converted, 1);
    // The conversion was announced (no "ExportSpecial.dat" in the program folder).
    ASSERT_FALSE(shown().empty());
    // The notice gives the version of the file as read, with two decimals.
    EXPECT_NE(shown()[0].find("(1.00)"), std::string::npos) << shown()[0];
}

TEST_F(HouseFile, MarkerFileSilencesTheConversionNotice) {
    // The marker silences the message only: 9.66 is below 9.67, so the house is still converted
    // and m_converted is still 1.
    write_file(dir / "program" / "ExportSpecial.dat", Bytes{'x'});
    CHouseDoc doc;
    fill(doc);
    CHouseDoc back;
    ASSERT_TRUE(back.LoadBytes(doc.StoreBytesAs(9.66f)));
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(back.m_converted, 1);
}

TEST_F(HouseFile, UpgradeSelectionInPlaceUpTo906AndAsAnObjectAfter) {
    for (float v : {9.06f, 9.07f}) {
        CHouseDoc doc;
        fill(doc);
        CHouseDoc back;
        const Bytes bytes = doc.StoreBytesAs(v);
        // An object record names its class; the in-place layout does not.
        EXPECT_EQ(contains(bytes, "CEnergyUpgradeData"), v > 9.065f) << v;
        ASSERT_TRUE(back.LoadBytes(bytes)) << v;
        EXPECT_EQ(back.m_upgradeData.IsUpgradeSelected(3), 1) << v;
        EXPECT_DOUBLE_EQ(back.m_upgradeData.GetUpgradeCost(3), 125.5) << v;
        EXPECT_EQ(back.m_nextRoom, 4) << v;
    }
}

TEST_F(HouseFile, ProgramVersionKeyFrom914On) {
    CHouseDoc doc;
    fill(doc);
    EXPECT_FALSE(contains(doc.StoreBytesAs(9.13f), "RUVOVARVER="));
    EXPECT_TRUE(contains(doc.StoreBytesAs(9.14f), "RUVOVARVER=9.34c"));
    for (float v : {9.13f, 9.14f}) {
        CHouseDoc back;
        ASSERT_TRUE(back.LoadBytes(doc.StoreBytesAs(v))) << v;
        // Both versions are below 9.57, so the 13 components stored gain one and make 14, whether
        // or not the key is there.
        EXPECT_EQ(back.m_objectList.GetSize(), 14) << v;  // a generation component more
    }
}

TEST_F(HouseFile, Before957AGenerationComponentIsAdded) {
    CHouseDoc doc;
    fill(doc);
    // The new house already has one generation component, so the one added for 9.56 makes two,
    // while 9.57 keeps the one.
    for (auto [v, generations] : {std::pair{9.56f, 2}, std::pair{9.57f, 1}}) {
        CHouseDoc back;
        ASSERT_TRUE(back.LoadBytes(doc.StoreBytesAs(v)));
        EXPECT_EQ(back.m_objectList.CountType(kTypeGeneration, 99), generations) << v;
        if (generations == 2) {
            // The conversion appends its component, so it is looked for at the end of the list and
            // the positions of the others stay as they were.
            const CHouseObject* added = back.m_objectList.GetAt(back.m_objectList.GetSize() - 1);
            EXPECT_EQ(added->m_id, 14);  // the next id (13) + 1
            EXPECT_EQ(added->m_name, DocString(2500));
        }
    }
}

TEST_F(HouseFile, HouseCodesAreRenumberedBefore965) {
    // The index is the old code and the entry the new one: 3 becomes 8, 12 becomes 9, and 6 to 11
    // all become 6. A code below the table gives 0.
    const int expected[] = {0, 1, 2, 8, 7, 3, 6, 6, 6, 6, 6, 6, 9, 0, 6, 6, 0};
    for (int old = 0; old <= 16; ++old) EXPECT_EQ(CHouseDoc::RenumberedHouseCode(old), expected[old]) << old;
    EXPECT_EQ(CHouseDoc::RenumberedHouseCode(-1), 0);
    CHouseDoc doc;
    fill(doc);  // code 4
    // The renumbering must run once only: 4 becomes 7, but a second pass would turn 7 into 6. The
    // same document is stored for both versions, so the 4 expected at 9.65 also shows that storing
    // as 9.64 left it unchanged.
    for (auto [v, code] : {std::pair{9.64f, 7}, std::pair{9.65f, 4}}) {
        CHouseDoc back;
        ASSERT_TRUE(back.LoadBytes(doc.StoreBytesAs(v)));
        EXPECT_EQ(back.GetHouseData()->m_code23, code) << v;
    }
}

TEST_F(HouseFile, CeilingsSplitByTheirKindBefore964) {
    CHouseDoc doc;
    fill(doc);
    CHouseObject* ceiling = doc.m_objectList.GetAt(4);
    ceiling->m_type = kTypeCeiling;
    ceiling->GetDataAs<CCeilingData>()->m_ceilingKind = 5;
    // Kind 5 moves the ceiling to type 14 when the file is older than 9.64; from 9.64 on the
    // stored type is kept.
    for (auto [v, type] : {std::pair{9.63f, 14}, std::pair{9.64f, 1}}) {
        CHouseDoc back;
        ASSERT_TRUE(back.LoadBytes(doc.StoreBytesAs(v)));
        EXPECT_EQ(back.m_objectList.GetAt(4)->m_type, type) << v;
    }
}

TEST_F(HouseFile, MultiUnitRoomsTakeTheirFoundationSizesBefore966) {
    CHouseDoc doc;
    fill(doc);
    doc.GetHouseData()->m_multiUnit = 1;
    auto* f = doc.m_objectList.GetAt(5)->GetDataAs<CFoundationData>();
    f->floorLength = 12, f->floorWidth = 7;
    auto* room = new CHouseObject(20, 0, "Unit", kTypeRoom);
    room->GetDataAs<CRoomData>()->m_foundationId = 5;
    // With no length entered, the room takes the 12 of the foundation whose id it names. At 9.66
    // it keeps 3, a length this test never sets.
    room->GetDataAs<CRoomData>()->m_lengthEntered = 0;
    doc.m_objectList.Add(room);
    for (auto [v, length] : {std::pair{9.65f, 12.0f}, std::pair{9.66f, 3.0f}}) {
        CHouseDoc back;
        ASSERT_TRUE(back.LoadBytes(doc.StoreBytesAs(v)));
        auto* r = back.m_objectList.GetAt(13)->GetDataAs<CRoomData>();
        EXPECT_FLOAT_EQ(r->m_lengthOrPerimeter, length) << v;
    }
}

TEST_F(HouseFile, LaundryLocationFromTheBasementBefore90) {
    CHouseDoc doc;
    fill(doc);
    doc.GetBaseloadData()->blFlag1 = 0;
    // 9 differs from the 6 the conversion gives, so the result tells whether the stored location
    // was kept or replaced.
    doc.GetBaseloadData()->laundryLocation = 9;
    for (auto [v, location] : {std::pair{8.9f, 6}, std::pair{9.0f, 9}}) {
        CHouseDoc back;
        ASSERT_TRUE(back.LoadBytes(doc.StoreBytesAs(v)));
        EXPECT_EQ(back.GetBaseloadData()->laundryLocation, location) << v;  // foundation id 5, plus one
    }
}

TEST_F(HouseFile, EveryEarlierLayoutReadsAndIsWrittenInTheCurrentOne) {
    CHouseDoc doc;
    fill(doc);
    // The list holds both sides of each limit tested above, and all its versions are below 9.67,
    // so each load must count as a conversion.
    for (float v : {1.0f, 1.5f, 1.7f, 9.05f, 9.06f, 9.07f, 9.13f, 9.14f, 9.56f, 9.57f, 9.63f, 9.64f, 9.65f, 9.66f}) {
        CHouseDoc back;
        ASSERT_TRUE(back.LoadBytes(doc.StoreBytesAs(v))) << v << ": " << back.GetLastError();
        EXPECT_EQ(back.m_converted, 1) << v;
        const Bytes current = back.StoreBytes();
        EXPECT_FLOAT_EQ(version_of(current), 9.67f);
        CHouseDoc again;
        ASSERT_TRUE(again.LoadBytes(current)) << v;
        EXPECT_EQ(again.m_converted, 0);
        // The bytes can be compared in full after one round trip here, because the first load has
        // already recomputed the areas.
        EXPECT_EQ(again.StoreBytes(), current) << v;
    }
}

TEST_F(HouseFile, DamagedFilesAreRefusedAndLeaveTheDocumentEmpty) {
    CHouseDoc doc;
    fill(doc);
    const Bytes good = doc.StoreBytes();
    // The cuts fall at nothing at all, inside the four-byte version, just after it, in the middle,
    // and one byte short of the end, so even a single missing last byte must be noticed.
    for (std::size_t cut : {std::size_t(0), std::size_t(3), std::size_t(6), good.size() / 2, good.size() - 1}) {
        CHouseDoc back;
        EXPECT_FALSE(back.LoadBytes(Bytes(good.begin(), good.begin() + static_cast<long>(cut)))) << cut;
        EXPECT_EQ(back.m_objectList.GetSize(), 0) << cut;
    }
}

TEST_F(HouseFile, SavingTwiceWritesTheSameCodeListFromTheLibrary) {
    // A library with a favourite wall code "F1" and a user code "D2" that
    // the house does not use.
    CCodeEditDoc lib;
    lib.AddFavourite(2, "Library wall");
    lib.AddUserCode(2, "Unused");
    const fs::path libPath = dir / "codes.cod";
    write_file(libPath, lib.StoreBytes());
    // The library must be written and named in the settings before the save, which takes the
    // wall's code from it.
    settings.codeLibFile = libPath.string();
    useSettings();
    CHouseDoc doc;
    fill(doc);
    // The letter tells a favourite (F) from a user code (D) and the number is the code's id: F1 is
    // found below as id 1 of type 2, D7 as id 7 of type 5.
    doc.m_objectList.GetAt(1)->GetDataAs<CWallData>()->m_code = "F1";
    // A code the library no longer has stays as the house embedded it.
    auto* kept = new CCodeEditData(7);
    kept->m_codeType = 5, kept->m_name = "Old floor";
    doc.m_codes.Add(kept);
    doc.m_objectList.GetAt(6)->GetDataAs<CFloorData>()->m_code = "D7";
    const fs::path path = dir / "house.hse";
    ASSERT_TRUE(doc.OnSaveDocument(path.string()));
    const Bytes first = read_file(path);
    // Two codes remain: F1, copied from the library because a wall uses it, and the embedded floor
    // code. D2 is left out, as no component uses it.
    ASSERT_EQ(doc.m_codes.GetSize(), 2);
    EXPECT_EQ(std::string(doc.m_codes.FindCode(1, 2)->m_name), "Library wall");
    EXPECT_EQ(std::string(doc.m_codes.FindCode(7, 5)->m_name), "Old floor");
    ASSERT_TRUE(doc.OnSaveDocument(path.string()));
    // Equal bytes show that the second save neither adds the codes again nor changes their order.
    EXPECT_EQ(read_file(path), first);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(HouseFile, FailedSaveLeavesThePreviousFileAndTheDocumentModified) {
    CHouseDoc doc;
    fill(doc);
    const fs::path path = dir / "house.hse";
    ASSERT_TRUE(doc.OnSaveDocument(path.string()));
    const Bytes before = read_file(path);
    // A name the file's code page cannot hold: the store throws midway.
    doc.m_objectList.GetAt(1)->SetName("Wall \xE4\xB8\xAD");
    // The flag is set by hand so that the check after the failed save has something to find: only
    // a save that succeeds may clear it.
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(doc.OnSaveDocument(path.string()));
    EXPECT_EQ(read_file(path), before);
    EXPECT_TRUE(doc.IsModified());
    // A folder that cannot be written: the same.
    fs::create_directories(dir / "locked");
    const fs::path locked = dir / "locked" / "house.hse";
    doc.m_objectList.GetAt(1)->SetName("Wall");
    // This save must come before the folder is locked, to leave a previous file for the failed
    // save to spare.
    ASSERT_TRUE(doc.OnSaveDocument(locked.string()));
    const Bytes lockedBefore = read_file(locked);
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // The changed mode makes the new contents differ from the file on disk, so an overwrite would
    // show in the comparison below.
    doc.m_programMode = 3;
    doc.SetModifiedFlag(true);
    // Root may write whatever the permission bits say, so the save would succeed there; it is
    // tried only for other users.
    if (::geteuid() != 0) {
        EXPECT_FALSE(doc.OnSaveDocument(locked.string()));
        EXPECT_TRUE(doc.IsModified());
    }
    EXPECT_EQ(read_file(locked), lockedBefore);
    // Write permission is given back so that the folder's contents can be removed after the test.
    fs::permissions(dir / "locked", fs::perms::owner_all);
    EXPECT_FALSE(doc.OnSaveDocument(""));
    // No temporary is left behind.
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().string().find(".tmp~"), std::string::npos);
}
