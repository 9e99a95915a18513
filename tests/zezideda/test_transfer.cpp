// Selection of a library record and its copy into LIBREC1/LIBREC2.
#include "test_common.h"

#include <cstring>

#include "librec_test.h"
#include "qor/blocks/librec.h"

using namespace librectest;

namespace {

// A document with the records given, in transfer mode, as after an open.
CDFTLIBForAccess library(std::vector<CStructureDefaultRecord> records,
                         std::vector<CStructureDefaultIndexEntry> entries = {}, int version = 2) {
    CDFTLIBForAccess doc(1);
    doc.m_Records = std::move(records);
    doc.m_IndexEntries = std::move(entries);
    doc.m_nVersion = version;
    return doc;
}

}  // namespace

TEST_F(LibraryTest, SelectionWithinAGroup) {
    auto doc = library({named("OTHER", 12), named("house", 10), named("OTHER", 13), named("House", 15),
                        named("HOUSE", 20), named("HOUSE", 15)},
                       {entry("wanted", "HOUSE"), entry("Other key", "Other")});
    struct Case {
        const char* key;
        int number;
        int record;
    } cases[] = {
        {"WANTED", 12, 3},   // 15 is the nearest at or above 12
        {"wanted", 21, 1},   // nothing at or above: the first member
        {"Wanted", 10, 1},   // equal
        {"wanted", 15, 3},   // two members at 15: the earlier
        {"wanted", 16, 4},   // 20
        {"wanted", -5, 1},   // 10 is the nearest at or above -5
        {"other key", 12, 0},
        {"other key", 13, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.number));
        EXPECT_EQ(doc.SelectRecord(c.key, c.number), c.record);
    }
    EXPECT_EQ(boxes(), 0);
}

// A member 6000 or more above the request never replaces the first one.
TEST_F(LibraryTest, SelectionIgnoresLargeDifferences) {
    auto doc = library({named("A", 10), named("A", 6012), named("A", 6011)}, {entry("a", "a")});
    EXPECT_EQ(doc.SelectRecord("a", 12), 2);  // 5999 above
    auto far = library({named("A", 10), named("A", 6012)}, {entry("a", "a")});
    EXPECT_EQ(far.SelectRecord("a", 12), 0);  // 6000 above: the first member
    EXPECT_EQ(far.SelectRecord("a", 2147483647), 0);
    EXPECT_EQ(far.SelectRecord("a", -2147483647 - 1), 0);
}

TEST_F(LibraryTest, SelectionWithoutAMatchingKeyOrGroup) {
    auto doc = library({named("FIRST", 1), named("SECOND", 5), named("First", 9)}, {entry("k", "NONE")});
    // Unknown key: a message, then the group of record 0.
    EXPECT_EQ(doc.SelectRecord("Nowhere", 7), 2);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(box(0), "Nowhere" + zezideda::CoreText(10185));
    EXPECT_NE(zezideda::CoreText(10185).find("not found"), std::string::npos);
    // A key whose group has no record: record 0.
    EXPECT_EQ(doc.SelectRecord("K", 7), 0);
    EXPECT_EQ(library({}).SelectRecord("k", 1), -1);
}

TEST_F(LibraryTest, CopyIntoTheCoreConvertsTheFields) {
    CStructureDefaultRecord r = distinct_record(0);
    r.Text(1) = std::string(70, 'N') + "tail";
    auto doc = library({r}, {entry("k", r.Text(1).c_str())});
    doc.m_HeaderNumbers[0] = 6;
    ASSERT_TRUE(doc.TransferToCore("k", 0));
    const auto& I = qor::LIBREC1.LIBINT;
    const auto& R = qor::LIBREC1.LIBREL;
    const auto& S = qor::LIBREC2.LIBSTR;
    EXPECT_EQ(qor::LIBREC2.LIBNAME.str(), std::string(64, 'N'));
    EXPECT_EQ(I(20), 7);
    EXPECT_EQ(doc.m_SelectedName, r.Text(1));
    EXPECT_EQ(doc.m_nSelectedNumber, 2);
    // Each kind of conversion of the version-1 fields.
    EXPECT_EQ(I(1), 2);        // as stored
    EXPECT_EQ(I(2), 7);        // +1
    EXPECT_EQ(I(4), 9);
    EXPECT_EQ(I(5), 14);       // other values +1
    EXPECT_EQ(I(6), 15);
    EXPECT_EQ(I(7), 20);
    EXPECT_EQ(I(8), 23);
    EXPECT_EQ(I(9), 24);
    EXPECT_EQ(I(10), 28);
    EXPECT_EQ(I(11), 34);
    EXPECT_EQ(I(12), 35);
    EXPECT_EQ(I(13), 39);
    EXPECT_EQ(I(14), 40);
    EXPECT_EQ(I(15), 91);
    for (int k = 16; k <= 19; ++k) EXPECT_EQ(I(k), 92 + (k - 16) + 1);
    EXPECT_EQ(I(21), 96);      // as stored
    EXPECT_EQ(I(22), 0);       // not written
    const std::pair<int, int> reals[] = {{1, 3}, {3, 5}, {4, 10}, {6, 12}, {7, 16}, {9, 18}, {10, 20}, {11, 21},
                                         {12, 25}, {13, 28}, {15, 30}, {16, 36}, {17, 41}, {50, 74}, {51, 76},
                                         {52, 78}, {63, 89}, {64, 91}, {65, 128}, {67, 130}};
    for (auto [k, f] : reals) EXPECT_EQ(R(k), float(f) + 0.25f) << "LIBREL " << k;
    EXPECT_EQ(R(68), 0.0f);
    // Texts: 10 characters, or the shorter length of the element.
    EXPECT_EQ(S(1).str(), "R0F9      ");
    EXPECT_EQ(S(4).str(), "R0F       ");  // 3 characters of "R0F26"
    EXPECT_EQ(S(8).str(), "R0F       ");  // 3 of "R0F37"
    EXPECT_EQ(S(9).str(), "R0F40     ");  // 6
    EXPECT_EQ(S(10).str(), "R0F75     ");
    EXPECT_EQ(S(11).str(), "R0F77     ");
    EXPECT_EQ(S(12).str(), "R0F160    ");
    EXPECT_EQ(S(19).str(), "R0F167    ");
    EXPECT_EQ(S(20).str(), std::string(10, ' '));  // blank at load, not written

    // Foundation fields: crawl spaces and slabs.
    const auto& IF = qor::LIBREC1.ILIBFND;
    const auto& RF = qor::LIBREC1.RLIBFND;
    const auto& SF = qor::LIBREC2.SLIBFND;
    EXPECT_EQ(RF(5, 5), 176.25f);
    EXPECT_EQ(IF(5, 11), 178);
    EXPECT_EQ(IF(5, 8), 1);  // nonzero flag
    EXPECT_EQ(IF(5, 10), 180);
    EXPECT_EQ(SF(5, 4).str(), "R0F18     ");  // 5 characters of "R0F181"
    EXPECT_EQ(RF(4, 5), 182.25f);
    EXPECT_EQ(IF(4, 11), 184);
    EXPECT_EQ(IF(4, 10), 186);
    EXPECT_EQ(IF(4, 1), 188);
    EXPECT_EQ(IF(4, 2), 189);
    EXPECT_EQ(IF(4, 12), 190);
    EXPECT_EQ(RF(4, 1), 190.25f);
    EXPECT_EQ(RF(4, 2), 191.25f);
    EXPECT_EQ(SF(4, 1).str(), "R0F193    ");
    EXPECT_EQ(SF(4, 2).str(), "R0F194    ");
    // Basements: the group of kind 2 begins at field 217.
    const int b = 217;
    EXPECT_EQ(RF(2, 5), float(b) + 0.25f);
    EXPECT_EQ(IF(2, 11), b + 2);
    EXPECT_EQ(IF(2, 10), b + 4);
    EXPECT_EQ(IF(2, 9), b + 6);
    EXPECT_EQ(RF(2, 4), float(b + 6) + 0.25f);
    EXPECT_EQ(IF(2, 3), b + 8);
    EXPECT_EQ(IF(2, 5), b + 9);
    EXPECT_EQ(IF(2, 4), b + 10);
    EXPECT_EQ(IF(2, 6), b + 11);
    EXPECT_EQ(IF(2, 8), b + 12);
    EXPECT_EQ(IF(2, 7), b + 13);
    EXPECT_EQ(RF(2, 1), float(b + 13) + 0.25f);
    EXPECT_EQ(RF(2, 3), float(b + 15) + 0.25f);
    EXPECT_EQ(SF(2, 4).str(), "R0F23     ");  // 5 of "R0F235"
    EXPECT_EQ(SF(2, 1).str(), "R0F236    ");  // 6
    EXPECT_EQ(SF(2, 3).str(), "R0F238    ");
    EXPECT_EQ(RF(1, 5), 195.25f);
    EXPECT_EQ(SF(3, 3).str(), "R0F260    ");
}

TEST_F(LibraryTest, ChoiceAndFlagConversions) {
    struct Case {
        int stored, ceiling_type, ceiling2_type, flag;
    } cases[] = {{0, 1, 1, 2}, {1, 2, 4, 1}, {2, 3, 6, 1}, {3, 5, 7, 1}, {4, 6, 5, 1}, {-1, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CStructureDefaultRecord r = named("A", 1);
        r.Int(7) = c.stored;
        r.Int(13) = c.stored;
        r.Int(178) = c.stored;
        r.Int(184) = c.stored;
        auto doc = library({r});
        ASSERT_TRUE(doc.TransferToCore("A", 1));
        EXPECT_EQ(qor::LIBREC1.LIBINT(3), c.ceiling_type);
        EXPECT_EQ(qor::LIBREC1.LIBINT(5), c.ceiling2_type);
        EXPECT_EQ(qor::LIBREC1.ILIBFND(5, 8), c.flag);
        EXPECT_EQ(qor::LIBREC1.ILIBFND(4, 8), c.flag);
    }
    // Basement insulation extent (b+17): 1 or 2 set element 1, 2 element 2.
    const std::pair<int, std::pair<int, int>> extent[] = {{0, {2, 2}}, {1, {1, 2}}, {2, {1, 1}}, {3, {2, 2}}};
    for (auto [stored, want] : extent) {
        SCOPED_TRACE(stored);
        CStructureDefaultRecord r = named("A", 1);
        r.Int(239 + 17) = stored;
        r.Int(239 + 16) = 1;  // reaches no core element
        auto doc = library({r});
        ASSERT_TRUE(doc.TransferToCore("A", 1));
        EXPECT_EQ(qor::LIBREC1.ILIBFND(3, 1), want.first);
        EXPECT_EQ(qor::LIBREC1.ILIBFND(3, 2), want.second);
    }
    // Integer limits do not overflow.
    CStructureDefaultRecord r = named("A", 1);
    r.Int(6) = 2147483647;
    auto doc = library({r});
    ASSERT_TRUE(doc.TransferToCore("A", 1));
    EXPECT_EQ(qor::LIBREC1.LIBINT(2), -2147483647 - 1);
}

// An old library copies no foundation defaults: the core keeps its own.
TEST_F(LibraryTest, OldLibraryKeepsTheCoreFoundationDefaults) {
    qor::LIBREC1.ILIBFND(2, 3) = 77;
    qor::LIBREC1.RLIBFND(4, 1) = 7.5f;
    qor::LIBREC2.SLIBFND(1, 1) = "KEEP";
    auto doc = library({distinct_record(0)}, {}, 1);
    ASSERT_TRUE(doc.TransferToCore("R0F1", 0));
    EXPECT_EQ(qor::LIBREC1.LIBINT(1), 2);
    EXPECT_EQ(qor::LIBREC1.ILIBFND(2, 3), 77);
    EXPECT_EQ(qor::LIBREC1.RLIBFND(4, 1), 7.5f);
    EXPECT_EQ(qor::LIBREC2.SLIBFND(1, 1).str(), "KEEP      ");
}

TEST_F(LibraryTest, CopyTextBlanksTheElement) {
    char e[11] = "XXXXXXXXXX";
    CDFTLIBForAccess::CopyText("abcdef", e, 3);
    EXPECT_EQ(std::string(e, 10), "abc       ");
    CDFTLIBForAccess::CopyText("abcdefghijklmn", e, 10);
    EXPECT_EQ(std::string(e, 10), "abcdefghij");
    CDFTLIBForAccess::CopyText("", e, 10);
    EXPECT_EQ(std::string(e, 10), std::string(10, ' '));
    EXPECT_EQ(e[10], '\0');
}

// The exports: open, select, copy, close.
TEST_F(LibraryTest, TransferExports) {
    const std::string p = save("lib.slb", 2, {named("A", 10), named("B", 20), named("B", 30)}, {entry("b", "B")});
    CString key = "B";
    EXPECT_EQ(TransferLibraryRCDtoCMN(p, key, 25), 1);
    EXPECT_EQ(qor::LIBREC1.LIBINT(1), 30);
    EXPECT_EQ(qor::LIBREC2.LIBNAME.trimmed(), "B");

    CStructureDefaultRecord holder;
    EXPECT_EQ(TransferLibraryRCDtoAHolder(p, key, 11, &holder), 1);
    EXPECT_EQ(holder, named("B", 20));
    EXPECT_EQ(TransferLibraryRCDtoAHolder(p, key, 11, nullptr), 0);

    int status = 99, number = 15;
    ForFortranTransferLibraryRCDtoCMN(p.c_str(), "b", &number, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(qor::LIBREC1.LIBINT(1), 20);
    EXPECT_EQ(boxes(), 0);
}

// Failures return 0 (status -1) and leave the core's blocks unchanged.
TEST_F(LibraryTest, TransferFailures) {
    qor::LIBREC1.LIBINT(1) = 4321;
    qor::LIBREC2.LIBNAME = "BEFORE";
    CString key = "k";
    int status = 99, number = 1;

    EXPECT_EQ(TransferLibraryRCDtoCMN("", key, 1), 0);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(box(0), "DEFAULT LIBRARY has not been selected!");
    ForFortranTransferLibraryRCDtoCMN("", "k", &number, &status);
    EXPECT_EQ(status, -1);
    ForFortranTransferLibraryRCDtoCMN(nullptr, nullptr, &number, &status);
    EXPECT_EQ(status, -1);
    // The program's language in force: French shows the library's 2116.
    qor::DEVICE.IODFLT(6) = 1;
    EXPECT_EQ(TransferLibraryRCDtoCMN("", key, 1), 0);
    EXPECT_EQ(last_box(), "LA BIBLIOTHèQUE PAR DÉFAUT n'a pas été sélectionnée!");
    qor::DEVICE.IODFLT(6) = 0;

    const int before = boxes();
    ForFortranTransferLibraryRCDtoCMN(path("missing.slb").c_str(), "k", &number, &status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(boxes(), before + 1);  // the open failure
    const std::string empty = save("empty.slb", 2, {});
    EXPECT_EQ(TransferLibraryRCDtoCMN(empty, key, 1), 0);
    EXPECT_EQ(boxes(), before + 1);  // no record: no message

    EXPECT_EQ(qor::LIBREC1.LIBINT(1), 4321);
    EXPECT_EQ(qor::LIBREC2.LIBNAME.trimmed(), "BEFORE");
}
