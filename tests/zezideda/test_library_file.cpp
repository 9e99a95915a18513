// The structure default library file: layout, string lengths, versions,
// conversion of old libraries and the handling of bad files.
#include "test_common.h"

#include <cstring>

#include "librec_test.h"

using namespace librectest;

namespace {

// Reads four bytes in the machine's own byte order. The copy goes through memcpy because a place
// in a byte buffer need not be aligned for an int. Nothing checks the range, so the caller must
// know that at + 4 lies within the buffer.
std::int32_t int_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

}  // namespace

TEST_F(LibraryTest, NewDocumentState) {
    CDFTLIBForAccess doc;
    EXPECT_EQ(doc.m_CurrentName, "TO BE ASSIGNED");
    ASSERT_EQ(doc.m_NameList.size(), 1u);
    EXPECT_EQ(doc.m_NameList[0], "TO BE ASSIGNED");
    // The index count starts at -1 while the name and record counts start at 1, so a new
    // document's counts differ from those of an opened library, which equal the stored numbers of
    // items.
    EXPECT_EQ(doc.m_nIndexCount, -1);
    EXPECT_EQ(doc.m_nNameCount, 1);
    EXPECT_EQ(doc.m_nRecordCount, 1);
    EXPECT_EQ(doc.m_HeaderNumbers[0], 0);
    for (int k = 1; k < 11; ++k) EXPECT_EQ(doc.m_HeaderNumbers[std::size_t(k)], -1);
    EXPECT_EQ(doc.m_nVersion, 0);
    EXPECT_EQ(doc.m_nTransferMode, 0);
    EXPECT_EQ(CDFTLIBForAccess(1).m_nTransferMode, 1);
    // Created by its class name, as the framework creates documents.
    const CRuntimeClass* c = CRuntimeClass::FromName("CDFTLIBForAccess");
    ASSERT_NE(c, nullptr);
    // CreateObject returns a raw pointer that the caller owns; the unique_ptr deletes it through
    // CObject. The cast below then proves the real type, which the name lookup alone does not.
    std::unique_ptr<CObject> o(c->CreateObject());
    EXPECT_NE(dynamic_cast<CDFTLIBForAccess*>(o.get()), nullptr);
}

// Sets the lists and header of a version-2 library to distinct values, stores them, and compares a
// second document opened from the file. Since distinct_record gives each field its own value, two
// swapped fields would show up as a difference.
TEST_F(LibraryTest, Version2RoundTripsEveryField) {
    CDFTLIBForAccess doc;
    doc.m_nVersion = 2;
    doc.m_Records = {distinct_record(1), distinct_record(2)};
    doc.m_IndexEntries = {entry("Key one", "R1F1"), entry("Key two", "R2F1")};
    doc.m_IndexEntries[1].number = 7;
    doc.m_IndexEntries[1].second = "second";
    doc.m_IndexEntries[1].value3 = -3;
    // Accented letters take more than one byte in UTF-8 but one each in Windows-1252, so this text
    // returns unchanged only if the store and the load convert in opposite directions.
    doc.m_IndexEntries[1].text2 = "Été";
    doc.m_NameList = {"R1F1", "R2F1"};
    for (int k = 0; k < 11; ++k) doc.m_HeaderNumbers[std::size_t(k)] = 100 + k;
    for (int k = 0; k < 10; ++k) {
        doc.m_HeaderTexts[std::size_t(k)] = std::string("H").append(std::to_string(k));
        // Multiples of 0.5 are exact in a float, so the header values can be compared for equality
        // after the round trip.
        doc.m_HeaderValues[std::size_t(k)] = 0.5f * float(k);
    }
    ASSERT_TRUE(doc.OnSaveDocument(path("all.slb")));
    EXPECT_EQ(boxes(), 0);  // a version-2 library asks nothing
    EXPECT_FALSE(doc.IsModified());

    CDFTLIBForAccess back;
    ASSERT_TRUE(back.OnOpenDocument(path("all.slb")));
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(back.m_nVersion, 2);
    EXPECT_EQ(back.m_nRecordCount, 2);
    EXPECT_EQ(back.m_nIndexCount, 2);
    EXPECT_EQ(back.m_nNameCount, 2);
    EXPECT_EQ(back.m_Records, doc.m_Records);
    EXPECT_EQ(back.m_IndexEntries, doc.m_IndexEntries);
    EXPECT_EQ(back.m_NameList, doc.m_NameList);
    EXPECT_EQ(back.m_HeaderNumbers, doc.m_HeaderNumbers);
    EXPECT_EQ(back.m_HeaderTexts, doc.m_HeaderTexts);
    EXPECT_EQ(back.m_HeaderValues, doc.m_HeaderValues);
    EXPECT_EQ(back.m_FirstRecord, doc.m_Records[0]);
    // Opening leaves the document marked as modified even though nothing was converted. Code that
    // needs a clear flag after an open must reset it.
    EXPECT_TRUE(back.IsModified());
    // Record 2, field 254 holds 2 * 1000 + 254 + 0.25 = 2254.25, which a float represents exactly.
    EXPECT_EQ(back.m_Records[1].Real(260 - 6), 2254.25f);  // field 254, a float of the last group
    EXPECT_EQ(back.m_Records[1].Text(260), "R2F260");

    // The counts and the header stand where the layout puts them.
    const auto b = bytes(path("all.slb"));
    // The file begins with four 4-byte integers: version, index count, record count and name
    // count. The 11 header numbers follow from byte 16, so the last one, 110, stands at 16 + 10 *
    // 4 = 56.
    EXPECT_EQ(int_at(b, 0), 2);
    EXPECT_EQ(int_at(b, 4), 2);
    EXPECT_EQ(int_at(b, 8), 2);
    EXPECT_EQ(int_at(b, 12), 2);
    EXPECT_EQ(int_at(b, 16), 100);
    EXPECT_EQ(int_at(b, 56), 110);
}

// Lengths below 255 take one byte; below 65534 the byte 255 and two bytes;
// from 65534 on the byte 255, 0xFFFF and four bytes.
TEST_F(LibraryTest, StringLengthsUseTheCountedForms) {
    struct Case {
        std::size_t length;
        // The bytes expected before the text, low byte first. For example 65533 is 0xFFFD and
        // gives FF FD FF, while 70000 is 0x00011170 and gives FF FF FF 70 11 01 00. The lengths
        // sit on both sides of each limit, where a wrong comparison would pick the other form.
        std::vector<std::uint8_t> prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        CStructureDefaultRecord r;
        r.Text(1) = std::string(c.length, 'x');
        const std::string p = save("len.slb", 0, {r});
        const auto b = bytes(p);
        // Version 0: four counts, then the record (no header, no names).
        ASSERT_GE(b.size(), 16 + c.prefix.size());
        // Text(1) is the first thing stored in a record, so its length prefix starts right after
        // the 16 bytes of counts.
        EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 16, b.begin() + 16 + std::ptrdiff_t(c.prefix.size())),
                  c.prefix);
        // MinStoredBytes already counts one length byte for the empty Text(1); the - 1 takes it
        // out because the prefix replaces it. A text of 255 characters thus adds 3 + 255 - 1 = 257
        // bytes to the minimum.
        EXPECT_EQ(b.size(), 16 + c.prefix.size() + c.length + CStructureDefaultRecord::MinStoredBytes(0) - 1);
        CDFTLIBForAccess back;
        // Opening a version below 2 asks whether to convert. The answer must be queued before the
        // open, and No keeps the record as it was read.
        script.h.answers.push_back(host::IDNO);
        ASSERT_TRUE(back.OnOpenDocument(p));
        EXPECT_EQ(back.m_Records.at(0).Text(1).size(), c.length);
    }
}

TEST_F(LibraryTest, OldVersionsHaveNoHeaderAndNoFoundationFields) {
    CStructureDefaultRecord r = distinct_record(1);
    for (int version : {0, 1}) {
        SCOPED_TRACE(version);
        const std::string p = save("old.slb", version, {r});
        const auto b = bytes(p);
        // Version 1 adds 11 numbers, 10 empty texts and 10 floats.
        std::size_t texts = 0;
        // Only the characters are added up here: these texts are shorter than 255, so each has a
        // one-byte length that MinStoredBytes already includes.
        for (int f = 1; f <= zezideda::kVersion1Fields; ++f)
            if (zezideda::FieldKindOf(f) == zezideda::FieldKind::Text) texts += r.Text(f).size();
        const std::size_t header = version >= 1 ? 44 + 10 + 40 : 0;
        EXPECT_EQ(b.size(), 16 + header + CStructureDefaultRecord::MinStoredBytes(0) + texts);

        CDFTLIBForAccess back(1);
        script.h.answers.push_back(host::IDNO);
        ASSERT_TRUE(back.OnOpenDocument(p));
        EXPECT_EQ(back.m_nVersion, version);
        EXPECT_EQ(back.m_nConverted, 0);
        EXPECT_EQ(back.m_HeaderNumbers[1], -1);  // the new-document header when none is stored
        EXPECT_EQ(back.m_Records.at(0).Int(2), 1002);
        // distinct_record had set this field to 1176.25, but versions 0 and 1 do not store it, so
        // it comes back as the empty value of a fresh record.
        EXPECT_EQ(back.m_Records[0].Real(176), 0.0f);
        EXPECT_EQ(back.m_Records[0].Text(181), "");
        EXPECT_EQ(back.m_Records[0].Int(199), 0);
    }
}

// Yes to the conversion gives every record the foundation defaults and
// version 2; No leaves the version as read.
TEST_F(LibraryTest, ConversionOfAnOldLibrary) {
    // The helper queues its own No for an old version, so the file really is version 1. The opens
    // below read the same file and differ only in the answer or the mode.
    const std::string p = save("v1.slb", 1, {distinct_record(1), distinct_record(2)});

    CDFTLIBForAccess yes(1);
    script.h.answers.push_back(host::IDYES);
    // Counted after the save, which shows a question of its own; only the box of this open may be
    // added.
    const int before = boxes();
    ASSERT_TRUE(yes.OnOpenDocument(p));
    ASSERT_EQ(boxes(), before + 1);
    EXPECT_EQ(last_box(), zezideda::LibraryString(62481));
    EXPECT_NE(last_box().find("old version"), std::string::npos);
    EXPECT_EQ(yes.m_nVersion, 2);
    EXPECT_EQ(yes.m_nConverted, 1);
    EXPECT_TRUE(yes.IsModified());
    // The defaults field by field; every other foundation field empty.
    std::map<int, std::string> expected = {{180, "1"}, {181, "00000"}, {186, "1"}, {187, "4"}, {189, "3"},
                                           {192, "00000"}, {193, "0000000000"}, {194, "0000000000"}};
    // The three basement groups start at 195, 217 and 239 and are 22 fields long, the last one
    // ending at 239 + 21 = 260. The offsets are the same in each, so offset 5 sets fields 200, 222
    // and 244 to 4.
    for (int b : {195, 217, 239}) {
        for (auto [off, v] : std::map<int, std::string>{{4, "1"}, {5, "4"}, {9, "1"}, {10, "1"}, {12, "2"},
                                                        {18, "00000"}, {19, "0000000000"}, {20, "0000000000"},
                                                        {21, "0000000000"}})
            expected[b + off] = v;
    }
    ASSERT_EQ(yes.m_Records.size(), 2u);
    for (const auto& rec : yes.m_Records) {
        // These are the fields version 2 added. A field without an entry in the map must be empty
        // or zero, so a default written to a wrong field fails as well as a missing one.
        for (int f = 176; f <= 260; ++f) {
            SCOPED_TRACE(f);
            const auto it = expected.find(f);
            switch (zezideda::FieldKindOf(f)) {
            case zezideda::FieldKind::Text: EXPECT_EQ(rec.Text(f), it == expected.end() ? "" : it->second); break;
            case zezideda::FieldKind::Int:
                EXPECT_EQ(rec.Int(f), it == expected.end() ? 0 : std::stoi(it->second));
                break;
            case zezideda::FieldKind::Real: EXPECT_EQ(rec.Real(f), 0.0f); break;
            }
        }
    }
    EXPECT_EQ(yes.m_Records[1].Int(2), 2002);  // the old fields stay

    CDFTLIBForAccess no(1);
    script.h.answers.push_back(host::IDNO);
    ASSERT_TRUE(no.OnOpenDocument(p));
    EXPECT_EQ(no.m_nVersion, 1);
    EXPECT_EQ(no.m_nConverted, 0);
    EXPECT_EQ(no.m_Records.at(0).Int(199), 0);

    // Outside transfer mode the question is the core's text 10225.
    CDFTLIBForAccess editor;
    script.h.answers.push_back(host::IDNO);
    ASSERT_TRUE(editor.OnOpenDocument(p));
    EXPECT_EQ(last_box(), zezideda::CoreText(10225));

    // Storing the converted library writes version 2 and clears the flag.
    ASSERT_TRUE(yes.OnSaveDocument(path("v2.slb")));
    EXPECT_EQ(yes.m_nConverted, 0);
    EXPECT_EQ(int_at(bytes(path("v2.slb")), 0), 2);
}

// Here the question comes from the store, not from the open. Yes raises the document's own version
// before the file is written, so opening the result asks nothing and finds the version-2 layout.
TEST_F(LibraryTest, SavingAnOldVersionAsksToUpgrade) {
    CDFTLIBForAccess doc;
    doc.m_nVersion = 1;
    doc.m_Records = {distinct_record(1)};
    script.h.answers.push_back(host::IDYES);
    ASSERT_TRUE(doc.OnSaveDocument(path("up.slb")));
    EXPECT_EQ(last_box(), zezideda::CoreText(10224));
    EXPECT_EQ(doc.m_nVersion, 2);
    CDFTLIBForAccess back;
    ASSERT_TRUE(back.OnOpenDocument(path("up.slb")));
    EXPECT_EQ(back.m_Records, doc.m_Records);  // foundation fields written too
}

// A library of a newer version is read with the version-2 layout after a
// message, and cannot be stored: the file on disk stays as it was.
TEST_F(LibraryTest, NewerVersions) {
    const std::string p = save("v2.slb", 2, {distinct_record(1)});
    auto b = bytes(p);
    // Byte 0 is the low byte of the version, so this turns 2 into 3 and leaves the rest of the
    // file in the version-2 layout.
    b[0] = 3;
    write_bytes(p, b);
    CDFTLIBForAccess doc;
    ASSERT_TRUE(doc.OnOpenDocument(p));
    EXPECT_EQ(box(0), zezideda::CoreText(10184));
    EXPECT_EQ(doc.m_nVersion, 3);
    EXPECT_EQ(doc.m_Records.at(0), distinct_record(1));

    // The store is refused with a message, and the comparison below shows that the target file was
    // not cut or rewritten.
    EXPECT_FALSE(doc.OnSaveDocument(p));
    EXPECT_EQ(last_box(), zezideda::CoreText(10183));
    EXPECT_EQ(bytes(p), b);
}

// A bad file fails with a message and leaves the open library as it was.
TEST_F(LibraryTest, BadFilesLeaveTheLibraryAsItWas) {
    const std::string good = save("good.slb", 2, {distinct_record(1), distinct_record(2)},
                                  {entry("k", "R1F1")});
    const auto g = bytes(good);
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> bad;
    // The cuts fall before any data, inside the version, inside the last count (bytes 12 to 15),
    // inside the header numbers (bytes 16 to 59), in the middle, and one byte short of the end.
    for (std::size_t cut : {std::size_t(0), std::size_t(3), std::size_t(15), std::size_t(40), g.size() / 2,
                            g.size() - 1})
        bad.push_back({"cut at " + std::to_string(cut), std::vector<std::uint8_t>(g.begin(), g.begin() + std::ptrdiff_t(cut))});
    // Works on a fresh copy of the good bytes, so each case has exactly one damaged number. Place
    // 0 is the version, 4 the index count, 8 the record count and 12 the name count.
    auto with_int = [&](std::size_t at, std::int32_t v) {
        auto b = g;
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    bad.push_back({"record count beyond the file", with_int(8, 1000)});
    bad.push_back({"huge record count", with_int(8, 0x7FFFFFFF)});
    bad.push_back({"negative record count", with_int(8, -1)});
    bad.push_back({"index count beyond the file", with_int(4, 5000)});
    bad.push_back({"name count beyond the file", with_int(12, 1 << 30)});
    bad.push_back({"unknown version", with_int(0, -2)});

    CDFTLIBForAccess doc;
    // Opened once, before the loop: the bad files are tried on the same document, so anything a
    // failed open leaves behind also shows in the cases after it.
    ASSERT_TRUE(doc.OnOpenDocument(good));
    for (const auto& [what, b] : bad) {
        SCOPED_TRACE(what);
        const std::string p = path("bad.slb");
        write_bytes(p, b);
        const int before = boxes();
        EXPECT_FALSE(doc.OnOpenDocument(p));
        ASSERT_EQ(boxes(), before + 1);
        EXPECT_NE(last_box().find("Cannot read the library"), std::string::npos) << last_box();
        EXPECT_EQ(doc.m_Records.size(), 2u);
        EXPECT_EQ(doc.m_Records[1], distinct_record(2));
        EXPECT_EQ(doc.m_IndexEntries.size(), 1u);
        EXPECT_EQ(doc.m_nVersion, 2);
        // The path must still name the good file; otherwise a later save could go to the bad one.
        EXPECT_EQ(doc.GetPathName(), good);
    }
    const int before = boxes();
    EXPECT_FALSE(doc.OnOpenDocument(path("missing.slb")));
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_EQ(doc.m_Records.size(), 2u);
}

// A library of a header and no records does not open, and leaves the
// document holding what it held (nothing of the empty file).
TEST_F(LibraryTest, LibraryWithoutRecordsDoesNotOpen) {
    const std::string p = save("empty.slb", 2, {}, {entry("gone", "GONE"), entry("also", "ALSO")});
    CDFTLIBForAccess doc;
    EXPECT_FALSE(doc.OnOpenDocument(p));
    // Unlike a damaged file, a library without records fails silently, so a caller has only the
    // return value to go by.
    EXPECT_EQ(boxes(), 0);
    const std::string good = save("good.slb", 2, {distinct_record(1), distinct_record(2)}, {entry("k", "R1F1")});
    ASSERT_TRUE(doc.OnOpenDocument(good));
    // A successful open sets the modified flag. It is cleared here so that the last check can tell
    // whether the failing open touched it.
    doc.SetModifiedFlag(false);
    EXPECT_FALSE(doc.OnOpenDocument(p));
    EXPECT_EQ(doc.m_Records.size(), 2u);
    EXPECT_EQ(doc.m_nRecordCount, 2);
    ASSERT_EQ(doc.m_IndexEntries.size(), 1u);
    EXPECT_EQ(doc.m_IndexEntries[0], entry("k", "R1F1"));
    EXPECT_EQ(doc.m_nVersion, 2);
    EXPECT_EQ(doc.GetPathName(), good);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(LibraryTest, CloseInTransferModeOnlyDeletesTheContents) {
    const std::string p = save("c.slb", 2, {distinct_record(1)});
    CDFTLIBForAccess transfer(1), editor;
    ASSERT_TRUE(transfer.OnOpenDocument(p));
    ASSERT_TRUE(editor.OnOpenDocument(p));
    // In transfer mode closing empties the document but does not mark it closed, while the
    // editor's document, opened from the same file, is closed as usual.
    transfer.OnCloseDocument();
    EXPECT_TRUE(transfer.m_Records.empty());
    EXPECT_FALSE(transfer.IsClosed());
    editor.OnCloseDocument();
    EXPECT_TRUE(editor.IsClosed());
}

// A store that fails leaves the file on disk as it was.
TEST_F(LibraryTest, FailedStoreKeepsTheOldFile) {
    const std::string p = save("keep.slb", 2, {distinct_record(1)});
    const auto before = bytes(p);
    CDFTLIBForAccess doc;
    doc.m_nVersion = 2;
    doc.m_Records = {distinct_record(2)};
    // The text that cannot be stored sits at the end of the last foundation group, not at the
    // start of the record, so the check also covers a store that fails late.
    doc.m_Records[0].Text(260) = "漢";  // no Windows-1252 form
    EXPECT_FALSE(doc.OnSaveDocument(p));
    EXPECT_NE(last_box().find("Cannot save the library"), std::string::npos);
    EXPECT_EQ(bytes(p), before);
    doc.m_Records[0].Text(260) = "ok";
    EXPECT_FALSE(doc.OnSaveDocument(path("no/such/folder/x.slb")));
    // The same document can be stored once the text is put right: the two failures before have not
    // made it unusable.
    EXPECT_TRUE(doc.OnSaveDocument(p));
    CDFTLIBForAccess back;
    ASSERT_TRUE(back.OnOpenDocument(p));
    EXPECT_EQ(back.m_Records, doc.m_Records);
    // Exactly one entry may remain in the folder, keep.slb. A leftover of either failed store, or
    // a folder created for the path that does not exist, would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp->path), fs::directory_iterator()), 1);  // no temporary left
}
