// The program's standard library Dat\Vovad.ero, as the quick-entry wizard
// reads it: every key of the wizard's list names a group with a record for
// every era, and a year of construction picks the record of its era.
#include "test_common.h"

#include "librec_test.h"
#include "qor/blocks/librec.h"

using namespace librectest;

namespace {
std::string bundled_library() {
    return rt::to_stored_path((std::filesystem::path(RUVOVAR_TEST_DATA) / "Dat").string()) + "\\Vovad.ero";
}
const int kEraEnds[] = {1945, 1960, 1977, 1990, 2005, 2099};
}  // namespace

TEST_F(LibraryTest, BundledLibraryCoversEveryHouseTypeAndEra) {
    CDFTLIBForAccess doc(1);
    ASSERT_TRUE(doc.OnOpenDocument(bundled_library()));
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(doc.m_nVersion, 2);
    EXPECT_EQ(doc.m_HeaderNumbers[0], 0);  // metric values
    ASSERT_FALSE(doc.m_IndexEntries.empty());
    for (const auto& e : doc.m_IndexEntries) {
        SCOPED_TRACE(e.key);
        for (int end : kEraEnds) {
            const int i = doc.SelectRecord(e.key, end);
            ASSERT_GE(i, 0);
            EXPECT_EQ(doc.m_Records[std::size_t(i)].Name(), e.group);
            EXPECT_EQ(doc.m_Records[std::size_t(i)].SelectionNumber(), end);
        }
        EXPECT_EQ(boxes(), 0);
    }
    // Codes the quick-entry checks require: lengths and first characters.
    for (const auto& r : doc.m_Records) {
        SCOPED_TRACE(r.Name() + " " + std::to_string(r.SelectionNumber()));
        EXPECT_EQ(r.Text(9).size(), 10u);
        EXPECT_EQ(r.Text(9)[0], '2');
        EXPECT_EQ(r.Text(24).size(), 10u);
        EXPECT_EQ(r.Text(24)[0], '1');
        EXPECT_GT(r.Real(91), 1.0f);  // air changes at 50 Pa
        EXPECT_EQ(r.Real(84) + r.Real(85) + r.Real(86) + r.Real(87) + r.Real(88) + r.Real(89), 100.0f);
    }
}

// A wizard year within an era copies that era's record into the core.
TEST_F(LibraryTest, WizardYearSelectsTheRecordOfItsEra) {
    struct Case {
        const char* key;
        int year;
        const char* name;
        int selection;
        float ach50;
    } cases[] = {
        {"Semi-detached", 1965, "ATTACHED", 1977, 6.0f},
        {"Single detached", 1920, "SINGLE DETACHED", 1945, 10.5f},
        {"BUNGALOW", 1990, "SINGLE DETACHED", 1990, 4.6f},
        {"Row house", 2024, "ATTACHED", 2099, 2.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CString key = c.key;
        ASSERT_EQ(TransferLibraryRCDtoCMN(bundled_library(), key, c.year), 1);
        EXPECT_EQ(qor::LIBREC2.LIBNAME.trimmed(), c.name);
        EXPECT_EQ(qor::LIBREC1.LIBINT(1), c.selection);
        EXPECT_EQ(qor::LIBREC1.LIBINT(20), 1);
        EXPECT_EQ(qor::LIBREC1.LIBINT(15), 1);  // measured air tightness
        EXPECT_EQ(qor::LIBREC1.LIBREL(64), c.ach50);
        EXPECT_EQ(qor::LIBREC2.LIBSTR(3).view()[0], '1');
        EXPECT_EQ(qor::LIBREC2.SLIBFND(1, 2).str(), "0000000000");
    }
    EXPECT_EQ(boxes(), 0);
}
