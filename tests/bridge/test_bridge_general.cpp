// The house record's general data and the user's settings, into the core
// and back.
#include "test_common.h"

#include "bridge_test.h"

using namespace bridgetest;
using namespace qor;

// Checks the copying of one house record, and of the user's settings, between the document and the
// core's global blocks. SetUp puts a fresh house into the document, and the tests then write
// fields, call the transfer and compare slots of blocks such as RAWDAT. The way back takes a
// second argument: with 1 the record is rebuilt from the core as for an import, with 0 it takes
// over just the attic results of a calculation. Since the core's blocks are global, a test that
// expects a slot to be left alone or overwritten first puts a marker value there.
class GeneralDataTest : public BridgeTest {
protected:
    CHouseData* house = nullptr;
    void SetUp() override {
        BridgeTest::SetUp();
        house = doc.add<CHouseData>(kTypeHouse, 0);
    }
};

// The text before the first slash is the year, the text after the last one the day, and what lies
// between them the month. A part without leading digits gives 0, so "ab/-2x/ 9" becomes 0, -2 and
// 9.
TEST_F(GeneralDataTest, EvaluationDateIsReadAsThreeNumbersAndWrittenBackPlain) {
    const struct {
        const char* date;
        int y, m, d;
    } cases[] = {
        {"2024/03/07", 2024, 3, 7},
        {"7", 0, 0, 7},          // no "/": the whole text is the day
        {" 31", 0, 0, 31},       // leading blanks skipped
        {"2024/5", 2024, 0, 5},  // one "/": no month text between
        {"ab/-2x/ 9", 0, -2, 9}, // sign and leading digits only
        {"", 0, 0, 0},
    };
    for (auto& c : cases) {
        house->m_evaluationDate = c.date;
        bridge->TransferGeneralData(doc);
        EXPECT_EQ(RAWDAT.GENDES(65), c.y) << c.date;
        EXPECT_EQ(RAWDAT.GENDES(66), c.m) << c.date;
        EXPECT_EQ(RAWDAT.GENDES(67), c.d) << c.date;
    }
    house->m_evaluationDate = "2024/03/07";
    bridge->TransferGeneralData(doc);
    // Emptied so that the text can come only from the three numbers in the core. These hold no
    // leading zeros, so "2024/03/07" returns as "2024/3/7".
    house->m_evaluationDate = "";
    bridge->TransferGeneralDataBack(doc, 1);
    EXPECT_EQ(house->m_evaluationDate, "2024/3/7");
}

// Several types share one core code (11, 12 and 14 all become 6), so slot 172 also keeps the type
// as entered. A house that is not multi-unit passes its type unchanged to slot 1 and leaves slot
// 172 alone.
TEST_F(GeneralDataTest, MultiUnitHouseTypesAreMappedForTheCore) {
    const struct {
        int multiUnit, type, gendes1, gendes172;
    } cases[] = {
        {1, 12, 6, 12}, {1, 9, 3, 9}, {1, 10, 4, 10}, {1, 11, 6, 11}, {1, 13, 5, 13}, {1, 14, 6, 14},
        {1, 4, -7, 4},  // not mapped: the new house's default stays
        {0, 12, 12, -1}, {0, 4, 4, -1},
    };
    for (auto& c : cases) {
        house->m_multiUnit = c.multiUnit;
        house->m_houseType = static_cast<std::int16_t>(c.type);
        // Markers no case expects as a mapped code: -7 still in slot 1 shows that type 4 wrote
        // nothing there, and -1 in slot 172 shows that a single house did not touch it. They are
        // set again for each case because the previous one may have overwritten them.
        RAWDAT.GENDES(1) = -7;
        RAWDAT.GENDES(172) = -1;
        bridge->TransferGeneralData(doc);
        EXPECT_EQ(RAWDAT.GENDES(1), c.gendes1) << c.type;
        EXPECT_EQ(RAWDAT.GENDES(172), c.gendes172) << c.type;
        EXPECT_EQ(RAWDAT.GENDES(155), c.multiUnit ? 1 : 2);
    }
}

// The switch is 1 (on) when there is a note or when the flag is 2, otherwise 2 (off). Flag 1 with
// an empty note therefore still gives 2, while the flag itself reaches JUSTIFY_FLAG(12) unchanged.
TEST_F(GeneralDataTest, NoteSwitchDependsOnTheNoteAndTheJustificationFlag) {
    const struct {
        const char* note;
        int flag, gendes162;
    } cases[] = {{"", 0, 2}, {"", 1, 2}, {"", 2, 1}, {"x", 0, 1}, {"x", 1, 1}};
    for (auto& c : cases) {
        house->m_note2 = c.note;
        house->m_justificationFlag = static_cast<std::int16_t>(c.flag);
        bridge->TransferGeneralData(doc);
        EXPECT_EQ(RAWDAT.GENDES(162), c.gendes162) << c.note << c.flag;
        EXPECT_EQ(JUSTIFYDLG.JUSTIFY_FLAG(12), c.flag);
    }
}

TEST_F(GeneralDataTest, ValuesReachTheirCoreFields) {
    house->m_value86 = 5;
    house->m_switch67 = 3;
    house->m_code23 = 8;
    house->m_fuelCostSelector = 0x10002;  // only the low 16 bits count
    house->m_atticFlag = 0;
    house->m_atticCode[0] = 11, house->m_atticCode[1] = 12, house->m_atticCode[2] = 13, house->m_atticCode[3] = 14;
    house->m_atticInsulation[0] = 2.5f, house->m_atticInsulation[2] = 3.5f;
    house->m_effectiveMassFraction = 0.75f;
    bridge->TransferGeneralData(doc);
    // The record's 5 is stored one lower, as 4, and the same number goes to DEVICE as well.
    EXPECT_EQ(RAWDAT.GENDES(165), 4);
    EXPECT_EQ(DEVICE.IODFLT(26), 4);
    // Switches are 1 for on and 2 for off in the core: any nonzero value such as 3 gives 1, and
    // the 0 set further down gives 2. ATTINT(8) follows the same rule for the attic flag.
    EXPECT_EQ(RAWDAT.GENDES(168), 1);
    EXPECT_EQ(RAWDAT.GENDES(139), 8);
    EXPECT_EQ(RAWDAT.GENDES(152), 1);
    EXPECT_EQ(FUELC01.FCCalc, 2);
    EXPECT_EQ(RAWDAT.ATTINT(8), 2);
    // Attic codes 1, 3, 2, 4 into IATTMTL(1..4); insulation 1 and 3 into
    // ATTREL(2) and (3).
    EXPECT_EQ(RAWDAT.ATTINT(3), 11);
    EXPECT_EQ(RAWDAT.ATTINT(4), 13);
    EXPECT_EQ(RAWDAT.ATTINT(5), 12);
    EXPECT_EQ(RAWDAT.ATTINT(6), 14);
    EXPECT_EQ(RAWDAT.ATTREL(2), 2.5f);
    EXPECT_EQ(RAWDAT.ATTREL(3), 3.5f);
    EXPECT_EQ(CALDAT.EffMF, 0.75f);
    house->m_switch67 = 0, house->m_atticFlag = 5;
    bridge->TransferGeneralData(doc);
    EXPECT_EQ(RAWDAT.GENDES(168), 2);
    EXPECT_EQ(RAWDAT.ATTINT(8), 1);
}

// The wall's absorptance the user typed is the one the calculation takes
// for the user's own colour; a record holding none (0, as a house
// converted from a house data file kept it) or one outside 0 to 1 leaves
// the new house's 0.4, as a house data file holding it is read.
TEST_F(GeneralDataTest, TheWallsAbsorptanceIsTheCalculations) {
    // The lower bound lies just above zero: 0.001 is taken as typed, 0.0009 already falls back to
    // 0.4. The upper bound 1.0 is itself accepted.
    const std::pair<float, float> cases[] = {{0.62f, 0.62f}, {1.0f, 1.0f}, {0.001f, 0.001f}, {0.0f, 0.4f},
                                             {0.0009f, 0.4f}, {1.25f, 0.4f}, {-0.3f, 0.4f}};
    for (auto [typed, taken] : cases) {
        house->m_insulationA = typed;
        // A value that no case expects, so a 0.4 found afterwards was written by the transfer and
        // not left over from the case before.
        RAWDAT.RDR8 = 0.9f;
        bridge->TransferGeneralData(doc);
        EXPECT_EQ(RAWDAT.RDR8, taken) << typed;
    }
    // Read back from a house data file's, the record holds it.
    RAWDAT.RDR8 = 0.71f;
    bridge->TransferGeneralDataBack(doc, 1);
    EXPECT_EQ(house->m_insulationA, 0.71f);
    // A different value in the core shows that the call with 0 leaves the record's 0.71 alone.
    RAWDAT.RDR8 = 0.33f;
    bridge->TransferGeneralDataBack(doc, 0);
    EXPECT_EQ(house->m_insulationA, 0.71f) << "after a calculation only the attic's values come back";
}

TEST_F(GeneralDataTest, TextsAreCutAndBlankPaddedToTheirWidths) {
    house->m_clientName = std::string(40, 'n');  // HSEID0(1), 30 wide
    house->m_postalCode = "K1A0B1";              // HSEID2(3), 10 wide
    house->m_quickEntryText[3] = std::string(300, 'q');
    // Left over from an earlier house, as it were: the transfer must blank this text rather than
    // let it stay beside the new record's.
    QEM005.QEMTX2 = "1999";
    bridge->TransferGeneralData(doc);
    EXPECT_EQ(RAWCHR.HSEID0(1).str(), std::string(30, 'n'));
    EXPECT_EQ(RAWCHR.HSEID2(3).str(), "K1A0B1    ");
    EXPECT_EQ(QEM002.INFO4.str(), std::string(256, 'q'));
    EXPECT_TRUE(QEM005.QEMTX2.is_blank());
}

TEST_F(GeneralDataTest, AfterACalculationOnlyTheNineAtticValuesComeBack) {
    house->m_clientName = "Client";
    house->m_evaluationDate = "2020/01/02";
    bridge->TransferGeneralData(doc);
    // The core completes the attic and changes what it may.
    for (int i = 1; i <= 9; ++i) RAWDAT.ATTREL(i) = 100.0f + i;
    // Changes to the house type and client name that must not reach the record after a
    // calculation.
    RAWDAT.GENDES(1) = 9;
    RAWCHR.HSEID0(1) = "Other";
    // Taken after the forward transfer and before the way back, so any difference found later
    // comes from TransferGeneralDataBack.
    CHouseData before = *house;
    bridge->TransferGeneralDataBack(doc, 0);
    // The slots do not follow the array order: insulation 0 and 2 sit in slots 2 and 3 beside the
    // first area, 1 and 3 in slots 5 and 6 beside the second.
    EXPECT_EQ(house->m_atticArea1, 101.0f);
    EXPECT_EQ(house->m_atticInsulation[0], 102.0f);
    EXPECT_EQ(house->m_atticInsulation[2], 103.0f);
    EXPECT_EQ(house->m_atticArea2, 104.0f);
    EXPECT_EQ(house->m_atticInsulation[1], 105.0f);
    EXPECT_EQ(house->m_atticInsulation[3], 106.0f);
    EXPECT_EQ(house->m_atticInsulation5, 107.0f);
    EXPECT_EQ(house->m_atticVolume, 108.0f);
    EXPECT_EQ(house->m_atticFraction, 109.0f);
    // Everything else as before.
    before.m_atticArea1 = 101, before.m_atticInsulation[0] = 102, before.m_atticInsulation[2] = 103;
    before.m_atticArea2 = 104, before.m_atticInsulation[1] = 105, before.m_atticInsulation[3] = 106;
    before.m_atticInsulation5 = 107, before.m_atticVolume = 108, before.m_atticFraction = 109;
    // Comparing the serialized bytes covers all fields the record writes, so a stray change in a
    // field not named here fails the test too.
    CArchive a, b;
    before.Serialize(a);
    house->Serialize(b);
    EXPECT_EQ(a.GetBuffer(), b.GetBuffer());
}

TEST_F(GeneralDataTest, AnImportRebuildsTheRecordFromTheCore) {
    house->m_fileId = "FILE-1";
    house->m_identityText20 = "Second";
    house->m_city = "Ottawa";
    house->m_advisorCompany = "Advice Inc.";
    house->m_houseType = 3, house->m_storeys = 2, house->m_yearBuilt = 1987, house->m_planShape = 4;
    house->m_quickEntryText[0] = "Note 1";
    house->m_text22 = "T22", house->m_text24 = "T24", house->m_text25 = "T25", house->m_builderName = "Builder";
    house->m_value86 = 3, house->m_code61 = 2, house->m_value62 = 3.5f;
    house->m_atticCode[1] = 9;
    bridge->TransferGeneralData(doc);
    // Justification record as the core holds it after an import.
    for (int n = 1; n <= 13; ++n) JUSTIFYDLG.JUSTIFY_FLAG(n) = 2;
    // The three entries set to 1 each test something different: 5 an ordinary text, 8 a blank one,
    // 13 the note's split. Entry 6 keeps flag 2, so its text must not come in.
    JUSTIFYDLG.JUSTIFY_FLAG(5) = 1, JUSTIFYDLG.JUSTIFY_TXT(5) = "Reason five";
    JUSTIFYDLG.JUSTIFY_TXT(6) = "ignored: flag not 1";
    JUSTIFYDLG.JUSTIFY_FLAG(8) = 1, JUSTIFYDLG.JUSTIFY_TXT(8).blank();
    JUSTIFYDLG.JUSTIFY_FLAG(13) = 1, JUSTIFYDLG.JUSTIFY_TXT(13) = "Split";

    // Kept for comparison, because the document's record is reset to a new one next; what it holds
    // afterwards has come from the core.
    CHouseData copy = *house;
    auto* fresh = doc.at(0)->GetDataAs<CHouseData>();
    *fresh = CHouseData();
    bridge->TransferGeneralDataBack(doc, 1);
    EXPECT_EQ(fresh->m_fileId, "FILE-1");
    EXPECT_EQ(fresh->m_identityText20, "Second");
    EXPECT_EQ(fresh->m_city, "Ottawa");
    EXPECT_EQ(fresh->m_advisorCompany, "Advice Inc.");
    EXPECT_EQ(fresh->m_houseType, 3);
    EXPECT_EQ(fresh->m_storeys, 2);
    EXPECT_EQ(fresh->m_yearBuilt, 1987);
    EXPECT_EQ(fresh->m_planShape, 4);
    EXPECT_EQ(fresh->m_quickEntryText[0], "Note 1");
    EXPECT_EQ(fresh->m_text22, "T22");
    EXPECT_EQ(fresh->m_text24, "T24");
    EXPECT_EQ(fresh->m_text25, "T25");
    EXPECT_EQ(fresh->m_builderName, "Builder");
    EXPECT_EQ(fresh->m_value86, 3);
    EXPECT_EQ(fresh->m_code61, 2);
    EXPECT_EQ(fresh->m_value62, 3.5f);
    EXPECT_EQ(fresh->m_atticCode[1], 9);
    EXPECT_EQ(fresh->m_atticCode[0], copy.m_atticCode[0]);
    // A core flag of 1 arrives as 1 in the record, and one of 2 as 0, with its text left empty.
    EXPECT_EQ(fresh->m_values68to71[3], 1);
    EXPECT_EQ(fresh->m_text72, "Reason five");
    EXPECT_EQ(fresh->m_value73, 0);
    EXPECT_EQ(fresh->m_texts87to90[0], "");
    EXPECT_EQ(fresh->m_triples[1].i, 1);
    EXPECT_EQ(fresh->m_texts87to90[2], " ");  // an all-blank core text gives one blank
    EXPECT_EQ(fresh->m_noteSplitFlag, 1);
    EXPECT_EQ(fresh->m_note1, "Split");
    EXPECT_EQ(fresh->m_switch67, 0);

    // A house the core built itself holds no window air-leakage class and
    // no rate; the core's check takes class 1 and its rate, 2.79.  The
    // import takes what the calculation would: an unset rate is the rate of
    // its class (2.79, 1.65, 0.55, 0.25), a set one stays.
    struct Case {
        int coreClass;
        float coreRate;
        int code;
        float value;
    };
    // Class 0 or -1 counts as unset and becomes 1. A rate of 0 is filled in from the class, so
    // class 3 gives 0.55, but class 2 with 3.5 keeps 3.5 instead of 1.65. Class 5 has no rate in
    // the list and passes through with its own 1.2.
    const Case cases[] = {{0, 0.0f, 1, 2.79f}, {-1, 0.0f, 1, 2.79f}, {3, 0.0f, 3, 0.55f},
                          {4, 0.0f, 4, 0.25f}, {2, 3.5f, 2, 3.5f},   {5, 1.2f, 5, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coreClass);
        // Both slots are set for each case, since the import reads the rate together with the
        // class.
        RAWDAT.GENDES(23) = static_cast<rt::int16>(c.coreClass);
        RAWDAT.GENDAT(24) = c.coreRate;
        bridge->TransferGeneralDataBack(doc, 1);
        EXPECT_EQ(fresh->m_code61, c.code);
        EXPECT_FLOAT_EQ(fresh->m_value62, c.value);
    }
}

// These texts come from the host's user settings by key, not from the document, which is why the
// call takes no document.
TEST_F(GeneralDataTest, ControlStringsComeFromTheUserSettings) {
    host.user = {{"NAME", "Ann Advisor"},  {"ADDRESS", "1 Main St"}, {"PROVINCE", "ON"},
                 {"CITY", "Ottawa"},       {"FILEID", "ID-7"},       {"COMPANY", std::string(40, 'c')},
                 {"PC", "K1A 0B1"},        {"PHONE", "613-555-0100"}, {"EMAIL", "ann@example.org"}};
    bridge->TransferControlStrings();
    EXPECT_EQ(CTLCHR.PREFNAME.trimmed(), "Ann Advisor");
    EXPECT_EQ(CTLCHR.PREFADDR.trimmed(), "1 Main St");
    EXPECT_EQ(CTLCHR.PREFPROV.trimmed(), "ON");
    EXPECT_EQ(CTLCHR.PREFCITY.trimmed(), "Ottawa");
    EXPECT_EQ(CTLCHR.PREFID.trimmed(), "ID-7");
    // Compared at full width without trimming: the 40 characters given are cut to the field's 32.
    EXPECT_EQ(CTLCHR.PREFCOMP.str(), std::string(32, 'c'));
    EXPECT_EQ(CTLCHR.PREFPOSTAL.trimmed(), "K1A 0B1");
    EXPECT_EQ(CTLCHR.PREFTELE.trimmed(), "613-555-0100");
    EXPECT_EQ(CTLCHR.PREFEMAIL.trimmed(), "ann@example.org");
}
