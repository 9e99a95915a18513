// The report-text library: a new library, its file, versions and records.
#include "test_common.h"

#include "lib_test.h"
#include "records/report_text_doc.h"

using namespace libtest;

namespace {

using ReportTextLibrary = LibTest;

// The test saves to a real file and reads it into a second document, so the values checked below
// come from the stored bytes and not from the first document's memory.
TEST_F(ReportTextLibrary, NewLibrarySavedAndReloaded) {
    CReportTextDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.IsModified());
    const fs::path p = dir / "new.rpl";
    ASSERT_TRUE(doc.OnSaveDocument(p.string()));
    CReportTextDoc back;
    ASSERT_TRUE(back.LoadLibraryFile(p.string()));
    EXPECT_FALSE(back.IsModified());
    // The eleven records take ids 1 to 11 in order. Ids 1 to 8 are the choices of slots 0 to 7;
    // slots 8 to 10 hold 9999 instead, and ids 9, 10 and 11 appear in the three separate lists.
    ASSERT_EQ(back.records.GetSize(), 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(back.records.GetAt(i)->id, i + 1);
    ASSERT_EQ(back.choices.GetSize(), 11);
    for (int c = 0; c <= 7; ++c) EXPECT_EQ(back.choices.GetAt(c), static_cast<std::uint32_t>(c + 1));
    for (int c = 8; c <= 10; ++c) EXPECT_EQ(back.choices.GetAt(c), 9999u);
    EXPECT_EQ(back.upgradeTexts.GetSize(), 1);
    EXPECT_EQ(back.upgradeTexts.GetAt(0), 9u);
    EXPECT_EQ(back.recommendations.GetAt(0), 10u);
    EXPECT_EQ(back.comments.GetAt(0), 11u);
    // The next id is one above the largest in use, here 11 + 1.
    EXPECT_EQ(back.nextId, 12);
    // Category records: flag 1 and "Description..."; list records: flag 0
    // and their title followed by "...".
    EXPECT_EQ(back.records.GetAt(0)->title, std::string(LibString(12100)));
    EXPECT_EQ(back.records.GetAt(0)->text, "Description...");
    EXPECT_EQ(back.records.GetAt(0)->flag, 1);
    EXPECT_EQ(back.records.GetAt(6)->category, 6);
    EXPECT_EQ(back.records.GetAt(6)->title, std::string(LibString(12111)));
    EXPECT_EQ(back.records.GetAt(9)->title, "Recommendation");
    EXPECT_EQ(back.records.GetAt(9)->text, "Recommendation...");
    EXPECT_EQ(back.records.GetAt(10)->title, "Comment");
    EXPECT_EQ(back.records.GetAt(8)->flag, 0);
}

TEST_F(ReportTextLibrary, TrailingLettersSAreAllRemovedFromListTitles) {
    // The strings must be replaced before OnNewDocument, which builds the record titles from them.
    // "Notess" loses both letters and "Remarks" loses one.
    LibraryStrings().LoadText("@text 12112\n|Notess\n@text 12113\n|Remarks\n");
    CReportTextDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(doc.records.GetAt(9)->title, "Note");
    EXPECT_EQ(doc.records.GetAt(10)->title, "Remark");
}

TEST_F(ReportTextLibrary, Version10LoadsWithoutTheUpgradeTextList) {
    const fs::path p = dir / "old.rpl";
    B b;
    // Version 1.0, a record count of 1, then the record as an object with a class tag: id 5,
    // category 2, title, text, value 3.5 and flag 1.
    b.f32(1.0f).i16(1).newClass(0, "CReportTextData").i32(5).i32(2).text("T").text("X").f32(3.5f).i32(1);
    // The count and the same fields come a second time, now without a class tag.
    b.i16(1).i32(5).i32(2).text("T").text("X").f32(3.5f).i32(1);
    // Three choice slots; slot 2 names record 5, matching that record's category.
    b.i16(3).i32(9999).i32(9999).i32(5);  // choices
    b.i16(0).i16(0);                      // recommendations, comments
    b.i32(0).i16(6);                      // locked, next id
    write_file(p, b.b);
    CReportTextDoc doc;
    ASSERT_TRUE(doc.LoadLibraryFile(p.string()));
    EXPECT_EQ(doc.records.GetSize(), 1);
    EXPECT_EQ(doc.records.GetAt(0)->value, 3.5f);
    EXPECT_EQ(doc.upgradeTexts.GetSize(), 0);
    EXPECT_EQ(doc.nextId, 6);
    // Saved again: version 1.1 with an empty upgrade-text list.
    const Bytes again = doc.StoreBytes();
    Bytes want = b.b;
    // The expected bytes are the old file with two edits. The first swaps the four bytes of the
    // version number at the front.
    want.erase(want.begin(), want.begin() + 4);
    const Bytes v11 = B().f32(1.1f).b;
    want.insert(want.begin(), v11.begin(), v11.end());
    const Bytes tail = B().i16(0).i32(0).i16(6).b;
    // The second edit takes off the last six bytes, the 4-byte locked flag and the 2-byte next id,
    // and puts them back behind a zero count for the upgrade-text list.
    want.erase(want.end() - 6, want.end());
    want.insert(want.end(), tail.begin(), tail.end());
    EXPECT_EQ(again, want);
}

TEST_F(ReportTextLibrary, Version12IsRefused) {
    const fs::path p = dir / "newer.rpl";
    // Apart from the version, this is a complete empty library in the 1.1 layout: six zero counts,
    // the locked flag and the next id. The refusal therefore rests on the version number alone.
    write_file(p, B().f32(1.2f).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i32(0).i16(1).b);
    CReportTextDoc doc;
    EXPECT_FALSE(doc.LoadLibraryFile(p.string()));
    ASSERT_GE(shown().size(), 1u);
    EXPECT_EQ(shown()[0], std::string(LibString(2861)));
    EXPECT_EQ(doc.records.GetSize(), 0);
}

TEST_F(ReportTextLibrary, AddRecordValueAndTitle) {
    CReportTextDoc doc;
    doc.OnNewDocument();
    // The name passed here does not become the title, which comes from string 2433. The return
    // value is the new record's index, used for the lookups below.
    const int k = doc.AddRecord("ignored", 9, doc.nextId, false);
    EXPECT_EQ(doc.records.GetAt(k)->value, -1.0f);
    EXPECT_EQ(doc.records.GetAt(k)->title, std::string(LibString(2433)));
    EXPECT_EQ(doc.records.GetAt(k)->id, 12);
    EXPECT_EQ(doc.records.GetAt(k)->flag, 1);
    EXPECT_EQ(doc.records.GetAt(doc.AddRecord("x", 10, 13, true))->value, 0.0f);
}

TEST_F(ReportTextLibrary, DeletedRecordIsOnlyInTheFirstPart) {
    CReportTextDoc doc;
    doc.OnNewDocument();
    // The deleted record is still counted and written among the objects of the first part; the
    // second part leaves it out, and loading keeps just what that part lists.
    doc.DeleteRecord(2);
    const Bytes b = doc.StoreBytes();
    // N = 11 after the version; M = 10 after the eleven objects.
    EXPECT_EQ(b[4], 11);
    CReportTextDoc back;
    ASSERT_TRUE(back.LoadBytes(b));
    ASSERT_EQ(back.records.GetSize(), 10);
    // Ids are not renumbered after a deletion: position 2, which held id 3 in the new library, now
    // holds id 4.
    EXPECT_EQ(back.records.GetAt(2)->id, 4);
}

TEST_F(ReportTextLibrary, LockedLibraryDisablesImportAndNeverBecomesModified) {
    CReportTextDoc doc;
    doc.OnNewDocument();
    // The flag is set directly and travels through the file, so the checks below run on a document
    // that was locked when loaded.
    doc.locked = 1;
    const fs::path p = dir / "locked.rpl";
    ASSERT_TRUE(doc.OnSaveDocument(p.string()));
    CReportTextDoc back;
    ASSERT_TRUE(back.LoadLibraryFile(p.string()));
    back.AddRecord("x", 9, 12, false);
    EXPECT_FALSE(back.IsModified());
    EXPECT_FALSE(back.IsImportEnabled());
    EXPECT_TRUE(back.IsExportEnabled());
    // No OnNewDocument or load has run on this one, and export stays disabled.
    CReportTextDoc empty;
    EXPECT_FALSE(empty.IsExportEnabled());
}

}  // namespace
