// First pass of the foundation check: set-up, dimensions, configuration
// resets, attachments, crawl spaces, slabs, basements, pony walls and
// volumes.
#include "test_common.h"

#include "envelope_support.h"

namespace {
using namespace envtest;
using qor::check_detail::fnd_state;

class FoundationPass1 : public EnvelopeTest {};

TEST_F(FoundationPass1, PerimeterAndAreaGiveTheSidesOrTheSquareWithAMessage) {
    struct Case {
        float P, A, L, W;
        bool message;
    };
    const Case cases[] = {{20, 25, 5, 5, false}, {20, 21, 7, 3, false}, {20, 30, 5, 5, true}};
    for (const auto& c : cases) {
        script.h.shown.clear();
        foundation(1, 3, 1, 0, 0);
        BSMT96.IFNDATN(1, 12) = 2;
        BSMT96.RFNDATN(1, 3) = c.P;
        BSMT96.RFNDATN(1, 5) = c.A;
        EXPECT_EQ(fndchk(1), 0);
        EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 4), c.L) << c.A;
        EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 18), c.W) << c.A;
        EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 5), c.A);
        EXPECT_EQ(boxes(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_NE(last_box().find("20.00"), std::string::npos) << last_box();
        }
    }
    // Imperial units show the values in feet and square feet; mode 0 becomes
    // 1 and recomputes the perimeter and area.
    script.h.shown.clear();
    BSMT96.RFNDATN(1, 5) = 30;
    EXPECT_EQ(fndchk(1, 2), 0);
    EXPECT_NE(last_box().find("65.62"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("322.92"), std::string::npos) << last_box();
    BSMT96.IFNDATN(2, 1) = 1;
    BSMT96.IFNDATN(3, 1) = 4;
    BSMT96.IFNDATN(3, 11) = 1;
    BSMT96.RFNDATN(3, 4) = 6;
    BSMT96.RFNDATN(3, 18) = 4;
    BSMT96.IFNDATN(4, 1) = 7;
    BSMT96.IFNDATN(4, 11) = 1;
    fndchk(1);  // the walkout's own checks come later in the pass
    EXPECT_EQ(BSMT96.IFNDATN(2, 12), 1);
    EXPECT_EQ(BSMT96.IFNDATN(3, 12), 1);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(3, 3), 20);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(3, 5), 24);
    EXPECT_EQ(RAWDAT.GENDES(78), 3);  // slab, crawl space and walkout; type 1 not counted
}

TEST_F(FoundationPass1, WaterTableHouseTypeAndBadPass) {
    foundation(1, 3, 1, 5, 5);
    for (auto [cls, level] : {std::pair{0, 8.0f}, {7, 8.0f}, {1, 5.0f}, {3, 12.0f}}) {
        RAWDAT.GENDES(79) = rt::int16(cls);
        EXPECT_EQ(fndchk(1), 0);
        EXPECT_FLOAT_EQ(RAWDAT.GENDAT(66), level) << cls;
        EXPECT_EQ(RAWDAT.GENDES(79), cls);
    }
    RAWDAT.GENDES(1) = 6;
    fndchk(1);
    EXPECT_TRUE(fnd_state().house_type_flag);
    RAWDAT.GENDES(1) = 2;
    fndchk(1);
    EXPECT_FALSE(fnd_state().house_type_flag);
    // A bad pass is an interface error that the caller must not take for
    // success.
    script.h.shown.clear();
    EXPECT_EQ(fndchk(3), qor::BAD_FNDCHK_PASS);
    EXPECT_EQ(fndchk(0), qor::BAD_FNDCHK_PASS);
    ASSERT_EQ(boxes(), 2);
    EXPECT_NE(box(0).find("ill bbobobo"), std::string::npos);
}

TEST_F(FoundationPass1, InsulationClassesAndTheTwinCheckRunOnTheFirstCallOnly) {
    configuration(1, 0, 1, 1, 0, "BX", 0);  // wall and exterior: 4
    configuration(2, 0, 0, 0, 1, "BX", 0);  // floor only: 1
    configuration(3, 0, 1, 0, 0, "BX", 0);  // wall only: 2
    configuration(4, 0, 0, 1, 1, "BX", 0);  // exterior and floor: 3
    configuration(5, 0, -1, 1, 1, "BX", 0); // a negative flag counts as absent: 3
    const rt::int32 n = qor::DIRWTH.NPARM;
    PARM.IUNINSUL(n) = n;  // the last configuration is a valid twin
    PARM.IUNINSUL(6) = n + 1;
    foundation(1, 3, 1, 5, 5);
    EXPECT_EQ(fndchk(1), n);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("out to lunch"), std::string::npos);
    const auto& cls = fnd_state().IINSULFLAG;
    EXPECT_EQ(cls(1), 4);
    EXPECT_EQ(cls(2), 1);
    EXPECT_EQ(cls(3), 2);
    EXPECT_EQ(cls(4), 3);
    EXPECT_EQ(cls(5), 3);
    EXPECT_EQ(cls(n + 1), 0);
    // The set-up is not repeated: the next call runs normally.
    EXPECT_EQ(fndchk(1), 0);
    qor::reset_fndchk();
    PARM.IUNINSUL(6) = -1;
    EXPECT_EQ(fndchk(1), n);
}

TEST_F(FoundationPass1, ConfigurationResetsFollowTheFlags) {
    configuration(1, 0, 0, 0, 0, "BX", 0);
    const rt::int32 n = qor::DIRWTH.NPARM;
    configuration(n, 0, 0, 0, 0, "BX", 0);
    for (int i : {1, 2, 3, 4}) {
        foundation(i, i == 2 ? 5 : 2, i == 3 ? n : i == 4 ? n + 1 : 1, 5, 5);
        BSMT96.RFNDATN(i, 14) = 1;
        BSMT96.RFNDATN(i, 15) = 2;
        BSMT96.RFNDATN(i, 19) = 3;
        BSMT96C.CFND5(i) = "12345";
        BSMT96C.CFND7(i) = "1234567";
        BSMT96C.CFND2(i, 2) = "31";
    }
    fndchk(1);  // foundation 4 fails the configuration check afterwards
    EXPECT_EQ(BSMT96.RFNDATN(1, 15), 0);
    EXPECT_EQ(BSMT96C.CFND7(1).str(), "0000000");
    EXPECT_EQ(BSMT96C.CFND2(1, 2).str(), "00");
    EXPECT_EQ(BSMT96C.CFND5(1).str(), "00000");
    EXPECT_EQ(BSMT96.RFNDATN(1, 14), 0);
    EXPECT_EQ(BSMT96.RFNDATN(1, 19), 0);
    // A crawl space keeps its wall value, not its floor value.
    EXPECT_EQ(BSMT96.RFNDATN(2, 15), 2);
    EXPECT_EQ(BSMT96C.CFND7(2).str(), "1234567");
    EXPECT_EQ(BSMT96C.CFND5(2).str(), "00000");
    EXPECT_EQ(BSMT96C.CFND7(3).str(), "0000000");  // configuration N is reset
    EXPECT_EQ(BSMT96C.CFND7(4).str(), "1234567");  // N + 1 is left alone
}

TEST_F(FoundationPass1, AttachmentsAndConfigurationNumbers) {
    RAWDAT.GENDES(1) = 2;
    foundation(1, 2, 1, 10, 5);  // perimeter 30
    BSMT96.IFNDATN(1, 8) = 25;
    BSMT96.RFNDATN(1, 8) = 8;
    EXPECT_EQ(fndchk(1), 0);
    EXPECT_EQ(boxes(), 0);
    foundation(1, 2, 1, 2, 1);  // perimeter 6
    EXPECT_EQ(fndchk(1), 234);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("longer than its perimeter"), std::string::npos) << last_box();
    // House type 1 refuses any outside attachment; a later 1072 wins.
    script.h.shown.clear();
    RAWDAT.GENDES(1) = 1;
    foundation(1, 2, 1, 10, 5);
    EXPECT_EQ(fndchk(1), 234);
    EXPECT_NE(last_box().find("house type  1"), std::string::npos) << last_box();
    foundation(3, 3, 0, 4, 4);
    EXPECT_EQ(fndchk(1), 1072);
    // An empty slot with configuration 0 passes.
    BSMT96.IFNDATN(1, 8) = 0;
    BSMT96.IFNDATN(3, 1) = 1;
    EXPECT_EQ(fndchk(1), 0);
}

TEST_F(FoundationPass1, MutualPartnersAlignAndSharedWallsMustFitThePerimeter) {
    foundation(3, 2, 1, 10, 5);
    foundation(5, 2, 1, 10, 5);
    BSMT96.IFNDATN(3, 8) = 5;
    BSMT96.IFNDATN(5, 8) = 3;
    BSMT96.RFNDATN(3, 8) = 4.0f;
    BSMT96.RFNDATN(5, 8) = 4.05f;
    EXPECT_EQ(fndchk(1), 0);
    EXPECT_EQ(boxes(), 0);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(5, 8), 4.0f);
    BSMT96.RFNDATN(5, 8) = 4.2f;
    EXPECT_EQ(fndchk(1), 0);
    EXPECT_EQ(boxes(), 1);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(5, 8), 4.0f);
    // Basement 3 attached to 5 (unattached) over 20 m, 5 also carries 12 m
    // of basement 7: 32 m on a perimeter of 30.
    script.h.shown.clear();
    BSMT96.IFNDATN(5, 8) = 0;
    BSMT96.RFNDATN(3, 8) = 20;
    foundation(7, 2, 1, 10, 5);
    BSMT96.IFNDATN(7, 8) = 5;
    BSMT96.RFNDATN(7, 8) = 12;
    EXPECT_EQ(fndchk(1), 1519);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("Basement  5"), std::string::npos) << last_box();
    // A walkout attached to the basement does not count against it: a
    // type-1 walkout of plan 5 x 10 whose corner heights fit its height.
    BSMT96.IFNDATN(7, 1) = 7;
    BSMT96.IFNDATN(7, 4) = 1;
    BSMT96.RFNDATN(7, 28) = 10;
    BSMT96.RFNDATN(7, 29) = 2;
    for (int k : {2, 3}) BSMT96.RFNDATN(7, k) = 1.8f;
    for (int k : {4, 5}) BSMT96.RFNDATN(7, k) = 0.6f;
    script.h.shown.clear();
    EXPECT_EQ(fndchk(1), 0);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(FoundationPass1, CrawlSpacesBecomeWallAndFloorEntries) {
    foundation(2, 4, 1, 10, 10, 1.2f);
    BSMT96.IFNDATN(2, 3) = 6;
    BSMT96C.CFND10(2, 1) = "1234567890";
    EXPECT_EQ(fndchk(1), 0);
    EXPECT_EQ(BSMT96.IFNDATN(2, 10), 1);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(5, 1), 48);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(7, 1), 100);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(2, 26), 120);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(1), 120);
    EXPECT_EQ(RAWDAT.NTRIES(5), 1);
    EXPECT_EQ(RAWDAT.NTRIES(7), 1);
    EXPECT_EQ(RAWCHR.CSBSMT(2).str(), "C");
    EXPECT_EQ(RAWCHR.CSBSMT(3).str(), "G");
    EXPECT_EQ(RAWCHR.BSMINS(1).str(), "I");
    EXPECT_EQ(RAWCHR.WCFCOD(5, 1).trimmed(), "1234567890");
    EXPECT_EQ(RAWDAT.WCFINT(5, 2, 1), 6);
    EXPECT_FLOAT_EQ(RAWDAT.SECTAD(qor::CONDAT.LOCSEC(7), 1, 1), 10);
    EXPECT_EQ(BSMT96C.CFND2(2, 3).str(), "13");
    EXPECT_EQ(fnd_state().IFNDPTR(2, 1), 5);
    EXPECT_EQ(fnd_state().IFNDPTR(2, 3), 7);
    EXPECT_FLOAT_EQ(fnd_state().FNDVAL(2, 1), 48);

    // A second crawl space, open: the run stops with both counts.
    foundation(5, 6, 1, 5, 4, 1.0f);
    EXPECT_EQ(fndchk(1), 1914);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("  1 open and  1 enclosed"), std::string::npos) << last_box();

    // All open: no wall entries counted, the wall area kept.
    BSMT96.IFNDATN(2, 1) = 6;
    EXPECT_EQ(fndchk(1), 0);
    EXPECT_EQ(RAWDAT.NTRIES(5), 0);
    EXPECT_FLOAT_EQ(CALDAT.AREA(5), 48 + 18);
    EXPECT_EQ(RAWDAT.NTRIES(7), 2);
    EXPECT_EQ(BSMT96.RFNDATN(2, 33), 0);
    EXPECT_EQ(RAWCHR.CSBSMT(3).str(), "F");
}

TEST_F(FoundationPass1, SlabsAndTheirLetters) {
    foundation(1, 3, 1, 10, 8);
    foundation(2, 3, 1, 0.1f, 1.0f);  // 0.1 m2: no entry
    BSMT96.IFNDATN(2, 2) = 15;
    EXPECT_EQ(fndchk(1), 0);
    EXPECT_EQ(RAWDAT.NTRIES(8), 1);
    EXPECT_FLOAT_EQ(CALDAT.AREA(8), 80);
    EXPECT_EQ(BSMT96.IFNDATN(1, 10), 1);
    EXPECT_EQ(RAWCHR.BSMINS(2).str(), "I");
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(2, 36), 0.1f);
    EXPECT_EQ(fnd_state().IFNDPTR(2, 3), 8);
    EXPECT_EQ(BSMT96C.CFND2(1, 3).str(), "13");
    EXPECT_EQ(BSMT96C.CFND2(2, 3).str(), "00");
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(115), 80.1f);
}

TEST_F(FoundationPass1, BasementEntriesFloorAbovePonyWallsAndVolumes) {
    foundation(1, 2, 1, 10, 10, 2.4f, 1.8f);  // perimeter 40, floor 100
    BSMT96.RFNDATN(1, 16) = 2.5f;
    BSMT96.RFNDATN(1, 6) = 3;
    BSMT96C.CFND10(1, 2) = " ";
    BSMT96C.CFND3(1) = "L1";
    // Headers: entries 1 and 3 (2 empty) on foundation 1.
    CALDAT.ELAREA(14, 1) = 3;
    CALDAT.ELAREA(14, 3) = 1.5f;
    RAWDAT.LOCBSMHEADER(1) = 1;
    RAWDAT.LOCBSMHEADER(2) = 1;
    RAWDAT.WCFREL(14, 1, 1) = 0.3f;
    RAWDAT.WCFREL(14, 2, 1) = 10;
    // Pony walls 3 and 7 on foundation 1.
    for (int n : {3, 7}) {
        RAWDAT.LOCPONY(n) = 1;
        CALDAT.ELAREA(15, n) = 1;
    }
    RAWDAT.WCFREL(15, 1, 3) = 0.5f;
    RAWDAT.WCFREL(15, 1, 7) = 0.3f;
    // A window in basement 1 moves to its pony wall; one in basement 2 stays.
    RAWDAT.NTRIES(18) = 2;
    RAWCHR.CMPLOC(1, 1) = "B01";
    RAWCHR.CMPLOC(1, 2) = "B02";
    EXPECT_EQ(fndchk(1), 0);

    EXPECT_EQ(RAWDAT.NTRIES(14), 2);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(14, 2), 1.5f);
    EXPECT_EQ(CALDAT.ELAREA(14, 3), 0);
    EXPECT_FLOAT_EQ(fnd_state().PWA(1), 2);
    EXPECT_EQ(RAWDAT.NTRIES(10), 1);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(10, 1), 24);  // (2.4 - 1.8) x 40
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(11, 1), 72);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(12, 1), 100);
    EXPECT_FLOAT_EQ(RAWDAT.WCFREL(10, 1, 1), 0.6f);
    EXPECT_FLOAT_EQ(RAWDAT.WCFREL(11, 1, 1), 1.8f);
    EXPECT_EQ(RAWCHR.LTLCOD(2, 1).trimmed(), "L1");
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(26, 1), 2.5f);
    EXPECT_TRUE(RAWCHR.WCFCOD(18, 1).is_blank());
    EXPECT_FLOAT_EQ(RAWDAT.SECTAD(11, 1, 1), 10);
    EXPECT_EQ(RAWDAT.NTRIES(26), 1);
    EXPECT_FLOAT_EQ(CALDAT.ARNET(26), 100);
    EXPECT_EQ(CALDAT.HtdBsm, 1);
    EXPECT_EQ(RAWCHR.BSMINS(3).str(), "I");
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(38), 3);
    EXPECT_EQ(RAWDAT.GENDES(97), 0);
    EXPECT_EQ(BSMT96C.CFND2(1, 1).str(), "11");
    EXPECT_EQ(BSMT96C.CFND2(1, 3).str(), "13");
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 35), 2);

    // Pony walls take the basement's perimeter; the locations move.
    EXPECT_FLOAT_EQ(RAWDAT.WCFREL(15, 2, 3), 40);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(15, 3), 20);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(15, 7), 12);
    EXPECT_EQ(RAWDAT.NTRIES(15), 7);
    EXPECT_FLOAT_EQ(CALDAT.AREA(15), 32);
    EXPECT_EQ(RAWCHR.LTLCOD(3, 7).trimmed(), "L1");
    EXPECT_EQ(RAWCHR.CMPLOC(1, 1).str(), "P01");
    EXPECT_EQ(RAWCHR.CMPLOC(1, 2).str(), "B02");

    // Volume: headers add 0.3, pony walls (20 + 12) / 80 = 0.4.
    EXPECT_NEAR(BSMT96.RFNDATN(1, 53), 100 * (2.4 + 0.3 + 0.4), 1e-3);
    EXPECT_NEAR(RAWDAT.GENDAT(2), 310, 1e-3);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(119), 100);

    // While a wizard builds the house the pony walls keep their values.
    qor::DEVICE.RUNMODE() = 2001;
    CALDAT.ELAREA(15, 3) = 5;
    RAWCHR.CMPLOC(1, 1) = "B01";
    EXPECT_EQ(fndchk(1), 0);
    EXPECT_FLOAT_EQ(CALDAT.ELAREA(15, 3), 5);
    EXPECT_EQ(RAWCHR.CMPLOC(1, 1).str(), "P01");
}

TEST_F(FoundationPass1, ASmallBasementRegistersNoEntryButItsPointers) {
    foundation(1, 2, 1, 0.01f, 0.01f, 2.4f, 1.8f);  // perimeter 0.04
    BSMT96.IFNDATN(1, 2) = 13;
    EXPECT_EQ(fndchk(1), 0);
    EXPECT_EQ(RAWDAT.NTRIES(10), 0);
    EXPECT_EQ(fnd_state().IFNDPTR(1, 3), 12);
    EXPECT_EQ(BSMT96C.CFND2(1, 1).str(), "00");
    EXPECT_EQ(RAWDAT.NTRIES(26), 0);
}

}  // namespace
