// House-description blocks: members land on the byte offsets that routines
// address them by (element formulas, element numbers, second names), and
// the reset leaves zeros, blanks and the load-time tables.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "qor/blocks.h"
#include "qor/blocks/house_all.h"

#include "block_bytes.h"

namespace {
using namespace qor;

template <class T, class B>
T raw_at(const B& block, std::size_t off) {
    T v;
    std::memcpy(&v, reinterpret_cast<const char*>(&block) + off, sizeof v);
    return v;
}

template <class B>
std::string raw_text(const B& block, std::size_t off, std::size_t n) {
    return std::string(reinterpret_cast<const char*>(&block) + off, n);
}

// Writes a probe value through a member and reads it back from the raw
// bytes at the offset the routines use; a distinct probe per call keeps
// a stale value from passing.
class Probe {
public:
    template <class B, class T>
    void number(B& block, std::size_t off, T& member) {
        ++n_;
        const T value = T(n_ * 3 + 1);
        member = value;
        EXPECT_EQ(raw_at<T>(block, off), value) << "byte " << off;
    }
    template <class B, std::size_t N>
    void text(B& block, std::size_t off, rt::FText<N>& member) {
        ++n_;
        std::string value = std::string("T").append(std::to_string(n_)).append(N, '#');
        value.resize(N);
        member = value;
        EXPECT_EQ(raw_text(block, off, N), value) << "byte " << off;
    }

private:
    int n_ = 0;
};

class HouseBlocks : public ::testing::Test {
protected:
    void SetUp() override { reset_house_blocks(); }
    void TearDown() override { reset_house_blocks(); }
    Probe p;
};

TEST_F(HouseBlocks, RawdatElementsSitWhereTheFormulasPlaceThem) {
    RAWDAT_t& r = RAWDAT;
    for (int n : {1, 13, 61, 87, 166, 256}) p.number(r, 47422 + 2 * n, r.GENDES(n));
    for (int n : {1, 44, 79, 256}) p.number(r, 35172 + 4 * n, r.GENDAT(n));
    for (int c : {1, 64, 65, 128}) p.number(r, 8444 + 4 * c, r.ROOFSL(c));
    for (int k : {1, 4, 12}) p.number(r, 34692 + 4 * k, r.DHWDAT(k));
    for (int k : {1, 8}) p.number(r, 35140 + 4 * k, r.AIM2R(k));
    for (int k : {1, 4}) p.number(r, 35126 + 2 * k, r.AIM2DES(k));
    for (int k : {1, 8}) p.number(r, 39274 + 2 * k, r.NDHWTYP(k));
    for (int c : {1, 18, 26}) p.number(r, 47338 + 2 * c, r.NTRIES(c));
    for (int k : {1, 4}) p.number(r, 47308 + 4 * k, r.SPDWEF(k));
    for (int k : {1, 4}) p.number(r, 47398 + 2 * k, r.SPDWSQ(k));
    for (int i : {1, 3}) p.number(r, 47934 + 2 * i, r.NUMOCC(i));
    for (int i : {1, 10}) p.number(r, 34556 + 4 * i, r.ATTREL(i));
    for (int i : {1, 8}) p.number(r, 47226 + 2 * i, r.ATTINT(i));

    struct Idx3 { int a, b, c; };
    for (auto [o, f, i] : {Idx3{1, 1, 1}, Idx3{2, 3, 5}, Idx3{8, 8, 64}})
        p.number(r, 18176 + 4 * (o - 1) + 32 * (f - 1) + 256 * (i - 1), r.WINDOW(o, f, i));
    for (auto [c, n, k] : {Idx3{10, 1, 1}, Idx3{14, 1, 1}, Idx3{15, 2, 7}, Idx3{18, 2, 64}})
        p.number(r, 8960 + 4 * (c - 1) + 72 * (n - 1) + 144 * (k - 1), r.WCFREL(c, n, k));
    for (auto [c, n, k] : {Idx3{1, 1, 1}, Idx3{2, 3, 9}, Idx3{18, 3, 64}})
        p.number(r, 40316 + 2 * (c - 1) + 36 * (n - 1) + 108 * (k - 1), r.WCFINT(c, n, k));
    for (auto [a, b, c] : {Idx3{1, 1, 1}, Idx3{1, 2, 1}, Idx3{1, 1, 2}, Idx3{1, 2, 2}, Idx3{2, 2, 10}}) {
        p.number(r, 36440 + 4 * (a - 1) + 8 * (b - 1) + 16 * (c - 1), r.RADREL(a, b, c));
        p.number(r, 36640 + 2 * (a - 1) + 4 * (b - 1) + 8 * (c - 1), r.RADINT(a, b, c));
    }
    for (int o : {1, 8})
        for (int i : {1, 64}) p.number(r, 39292 + 2 * (o - 1) + 16 * (i - 1), r.NUMWIN(o, i));
    for (int i : {1, 5})
        for (int m : {1, 12}) p.number(r, 36200 + 4 * (i - 1) + 20 * (m - 1), r.SCHEDULE(i, m));
    for (int i : {1, 2}) {
        for (int k : {1, 5}) p.number(r, 36600 + 4 * (i - 1) + 8 * (k - 1), r.SUPREL(i, k));
        for (int k : {1, 6, 8}) p.number(r, 36720 + 2 * (i - 1) + 4 * (k - 1), r.SUPINT(i, k));
    }
    for (int t : {1, 5})
        for (int m : {1, 12}) p.number(r, 47942 + 10 * (m - 1) + 2 * (t - 1), r.FUELRT(t, m));
    p.number(r, 38828, r.IFOSEQP(1, 1));
    p.number(r, 38832, r.IFOSEQP(1, 2));
    p.number(r, 38834, r.IFOSEQP(2, 2));
    p.number(r, 39132, r.RFOSEQP(1, 1));
    p.number(r, 39144, r.RFOSEQP(1, 2));
    p.number(r, 47256, r.RDR4);
    p.number(r, 48062, r.WTHRF);
    p.number(r, 48070, r.VNTTYP);
}

TEST_F(HouseBlocks, RawchrTextsSitWhereTheFormulasPlaceThem) {
    RAWCHR_t& c = RAWCHR;
    for (int i : {1, 9, 10, 16}) p.text(c, 30 * (i - 1), c.HSEID0(i));
    for (int i : {1, 4}) p.text(c, 448 + 32 * i, c.HSEID1(i));
    p.text(c, 628, c.HSEID2(3));
    for (int i : {1, 32}) p.text(c, 618 + 30 * i, c.UWCDES(i));
    for (int o : {1, 9})
        for (int i : {1, 64}) p.text(c, 1640 + 3 * (o - 1) + 27 * (i - 1), c.CMPLOC(o, i));
    p.text(c, 3368 + 32 * 7 + 256 * 63, c.WINCDE(8, 64));
    p.text(c, 19752 + 32 * 17 + 576 * 63, c.WCFCOD(18, 64));
    p.text(c, 56680, c.LTLCOD(3, 1));
    p.text(c, 65476 + 512 * 4, c.AGNAME(2, 1, 5));
    p.text(c, 98212 + 32 * 7 + 256 + 512 * 63, c.WINDOWNAME(8, 2, 64));
    p.text(c, 131620 + 40 * 11 + 8 * 4, c.FUELID(5, 12));
    p.text(c, 132103, c.BSMINS(1));
    p.text(c, 132104, c.BSMINS(2));
    p.text(c, 132107, c.CSBSMT(1));
    p.text(c, 132108, c.CSBSMT(2));
    // The one-character switches and their names.
    struct Switch { rt::FText<1>& (RAWCHR_t::*name)(); std::size_t off; };
    for (auto [name, off] : {Switch{&RAWCHR_t::IUNITS, 132110}, Switch{&RAWCHR_t::HTPUMP, 132112},
                             Switch{&RAWCHR_t::OUTUNT, 132114}, Switch{&RAWCHR_t::AIRCON, 132115},
                             Switch{&RAWCHR_t::SWCH07, 132116}, Switch{&RAWCHR_t::HSETYP, 132118},
                             Switch{&RAWCHR_t::FUELCI, 132119}})
        p.text(c, off, (c.*name)());
}

TEST_F(HouseBlocks, CaldatAndCaldatcFields) {
    CALDAT_t& d = CALDAT;
    struct Idx2 { int a, b; };
    for (auto [t, k] : {Idx2{1, 1}, Idx2{18, 3}, Idx2{26, 64}}) {
        p.number(d, 312 + 4 * (t - 1) + 104 * (k - 1), d.ELAREA(t, k));
        p.number(d, 6968 + 4 * (t - 1) + 104 * (k - 1), d.ELRVAL(t, k));
    }
    for (auto [j, u] : {Idx2{1, 1}, Idx2{5, 32}}) p.number(d, 15924 + 4 * (j - 1) + 20 * (u - 1), d.UWCVAL(j, u));
    for (int u : {1, 32}) p.number(d, 16562 + 2 * u, d.UWCINT(u));
    for (int m : {1, 12}) p.number(d, 15536 + 4 * m, d.TMPCS(m));
    p.number(d, 100, d.ARNET(26));   // the real just before AREA(1)
    p.number(d, 15056, d.QCOMP(27));
    p.number(d, 18464, d.AACHR(1, 13));
    p.number(d, 18468, d.AACHR(2, 13));
    p.number(d, 16628, d.NUMUSRWCD);
    p.number(d, 18520, d.HtdBsm);
    p.number(d, 18552, d.VolHse);
    for (int k : {1, 32}) p.text(CALDATC, 32 * (k - 1), CALDATC.USRWCD(k));
}

// The room arrays are stored room by room (the room index slowest, the
// other indices column-major within a room): the offsets below are those of
// that order, at the arrays' places in the blocks.
TEST_F(HouseBlocks, RoomBlocksFields) {
    ROOMDAT_t& r = ROOMDAT;
    struct Idx3 { int a, b, c; };
    for (int i : {1, 32})
        for (int c : {1, 26}) p.number(r, 104 * (i - 1) + 4 * (c - 1), r.INTRIES(i, c));
    for (auto [i, c, j] : {Idx3{1, 1, 1}, Idx3{7, 18, 3}, Idx3{32, 26, 64}}) {
        p.number(r, 1298688 + 6656 * (i - 1) + 4 * (c - 1) + 104 * (j - 1), r.RELAREA(i, c, j));
        p.number(r, 1511680 + 6656 * (i - 1) + 4 * (c - 1) + 104 * (j - 1), r.RELRVAL(i, c, j));
    }
    p.number(r, 1724672 + 1024 * 31 + 4 * 3 + 16 * 63, r.RELANET(32, 4, 64));
    p.number(r, 1724672 + 1024 * 31, r.RELANET(32, 1, 1));
    for (int i : {1, 32})
        for (int k : {1, 16}) p.number(r, 1954084 + 64 * (i - 1) + 4 * (k - 1), r.ROOMSUMMARY(i, k));
    for (int i : {1, 32})
        for (int k : {1, 4}) p.number(r, 1956196 + 16 * (i - 1) + 4 * (k - 1), r.IROOMFLAGS(i, k));
    p.number(r, 1956160, r.ROOMTOTALS(8));
    p.number(r, 1757440, r.NROOMS);

    ROOMDATC_t& t = ROOMDATC;
    p.text(t, 0, t.ROOMNAME(1));
    for (auto [i, w, j] : {Idx3{1, 1, 1}, Idx3{2, 1, 1}, Idx3{32, 9, 64}})
        p.text(t, 1024 + 1728 * (i - 1) + 3 * (w - 1) + 27 * (j - 1), t.CCMPLOC(i, w, j));
    p.text(t, 908288 + 16384 * 31 + 32 * 3 + 128 + 256 * 63, t.CAGNAME(32, 4, 2, 64));
    p.text(t, 1432576 + 32768 * 31 + 32 * 7 + 256 + 512 * 63, t.CWINDOWNAME(32, 8, 2, 64));
}

TEST_F(HouseBlocks, FoundationAndCodeBlocksFields) {
    BSMT96_t& b = BSMT96;
    struct Idx2 { int a, b; };
    for (auto [i, k] : {Idx2{1, 1}, Idx2{24, 12}}) p.number(b, 4 * (i - 1) + 96 * (k - 1), b.IFNDATN(i, k));
    for (auto [i, k] : {Idx2{1, 1}, Idx2{5, 39}, Idx2{24, 64}})
        p.number(b, 1152 + 4 * (i - 1) + 96 * (k - 1), b.RFNDATN(i, k));
    for (auto [i, j] : {Idx2{1, 1}, Idx2{24, 24}}) p.number(b, 135072 + 4 * (i - 1) + 96 * (j - 1), b.IATTACHTO(i, j));
    p.number(b, 137376 + 4 * 23 + 96 * 23 + 2304 * 3, b.RATTACHTO(24, 24, 4));
    p.number(b, 146688 + 4 * 23 + 96 * 3, b.RSPECEXPOSED(24, 4));
    p.number(b, 7296 + 4 * 23 + 96 * 4 + 480 * 265, b.RFNDDET(24, 5, 266));

    BSMT96C_t& bc = BSMT96C;
    for (auto [i, k] : {Idx2{1, 1}, Idx2{24, 2}, Idx2{24, 3}}) p.text(bc, 2 * ((k - 1) * 24 + (i - 1)), bc.CFND2(i, k));
    p.text(bc, 144, bc.CFND3(1));
    p.text(bc, 4176 + 32 * 23 + 768 * 4, bc.FNDLABEL(24, 5));

    CODAT1_t& c1 = CODAT1;
    struct Idx3 { int a, b, c; };
    for (auto [s, j, k] : {Idx3{1, 1, 1}, Idx3{32, 10, 9}})
        p.number(c1, 4 * ((s - 1) + 32 * (j - 1) + 320 * (k - 1)), c1.UCODREL(s, j, k));
    p.number(c1, 16712, c1.LNTTYP(1, 1));
    p.number(c1, 16744, c1.LCODREL(1, 1));
    p.number(c1, 16704, c1.UCODCNT);
    p.number(c1, 16840, c1.LNTCNT);
    p.text(CODAT2, 7104, CODAT2.LCODID(1, 1));
    p.text(CODAT2, 8048 + 32 * 7, CODAT2.LINTELNAME(8));
}

TEST_F(HouseBlocks, EquipmentAndSummaryFields) {
    p.number(HEATPM, 48, HEATPM.COPMON(13));
    p.number(HEATPM, 152, HEATPM.FURNEN(13));
    p.number(HEATPM, 456, HEATPM.MONFLG(1));
    p.number(COOLCM, 196, COOLCM.ACTEN(13));
    p.number(COOLCM, 248, COOLCM.ACMCOP(13));
    p.number(HRVDAT, 24, HRVDAT.HRVTST(1, 4));
    p.number(HRVDAT, 28, HRVDAT.HRVTST(2, 4));
    p.number(HRVDAT, 72, HRVDAT.EXHFLO(1, 6));
    p.number(HRVDAT, 272, HRVDAT.REALDD(1, 4));
    p.number(HRVDAT, 276, HRVDAT.REALDD(2, 4));
    for (int i : {1, 2})
        for (int j : {1, 3}) p.number(HRVDAT, 236 + 2 * (i - 1) + 4 * (j - 1), HRVDAT.INTDD(i, j));

    SUMMR1_t& s = SUMMR1;
    struct Idx3 { int a, b, c; };
    for (auto [z, w, q] : {Idx3{1, 1, 1}, Idx3{2, 9, 2}, Idx3{3, 9, 3}})
        p.number(s, 3960 + 4 * (z - 1) + 12 * (w - 1) + 108 * (q - 1), s.ZONSUM(z, w, q));
    for (auto [a, b, c] : {Idx3{1, 1, 1}, Idx3{2, 18, 64}})
        p.number(s, 4284 + 4 * (a - 1) + 8 * (b - 1) + 144 * (c - 1), s.BLDASS(a, b, c));
    p.number(s, 3732, s.FULCON(1, 2));
    for (int i : {2, 7, 8}) p.number(s, 3812 + 4 * (i - 1), s.FULSUM(i));

    PARM_t& m = PARM;
    for (int j : {1, 8})
        for (int mo : {1, 12}) p.number(m, 40960 + 4 * (j - 1) + 32 * (mo - 1), m.SOLDAT(j, mo));
    p.number(m, 100324, m.BINVAR(2));
    p.number(m, 100332, m.BINVAR(4));
    p.number(m, 41872 + 5376 - 4, m.CGUVAL(14, 8, 12));
    p.number(m, 48304 + 392 - 4, m.FRAMEH(2, 7, 7));
    p.number(m, 316792 + 4 * 7 + 32 * 63, m.TILTED(8, 64));
    p.number(m, 318840 + 4 * 7 + 32 * 63, m.TLTANG(8, 64));
    p.text(PARMCH, 8 * 255, PARMCH.BSMNAM(256));

    p.number(GARAGEDAT, 40584, GARAGEDAT.IGARAGEFLAGS(1));
}

// Fields that routines know by element number (n-byte element k at byte
// n*k) and the second names other routines give the same storage.
TEST_F(HouseBlocks, ElementNumbersAndSecondNamesShareTheStorage) {
    EXPECT_EQ(&RAWDAT.el_r4(11811), &RAWDAT.TMAIN);
    EXPECT_EQ(&RAWDAT.el_r4(11817), &RAWDAT.VNTACH);
    EXPECT_EQ(&RAWDAT.el_i2(23724), &RAWDAT.GENDES(13));
    EXPECT_EQ(&RAWDAT.el_i2(24032), &RAWDAT.WTHREG);
    EXPECT_EQ(&RAWDAT.el_r4(8794), &RAWDAT.GENDAT(1));
    EXPECT_EQ(&CALDAT.el_r4(4638), &CALDAT.VolHse);
    EXPECT_EQ(&CALDAT.el_i2(9260), &CALDAT.HtdBsm);
    EXPECT_EQ(&CALDAT.el_i2(8314), &CALDAT.NUMUSRWCD);
    EXPECT_EQ(&ROOMDAT.el_r4(489036), &ROOMDAT.ROOMTOTALS(4));
    EXPECT_EQ(&ROOMDAT.el_i4(439360), &ROOMDAT.NROOMS);
    EXPECT_EQ(&HEATPM.el_r4(101), &HEATPM.FURNP);
    EXPECT_EQ(&HEATPM.el_r4(111), &HEATPM.PLECON);
    EXPECT_EQ(&HEATPM.el_i2(224), &HEATPM.HPBACKUP);
    EXPECT_EQ(&HEATPM.el_i2(240), &HEATPM.FANMODE);
    EXPECT_EQ(&COOLCM.el_r4(141), &COOLCM.COOLTS);
    EXPECT_EQ(&COOLCM.el_r4(159), &COOLCM.ACFANW);
    EXPECT_EQ(&COOLCM.el_i2(346), &COOLCM.ACFANL);
    EXPECT_EQ(&HRVDAT.el_r4(76), &HRVDAT.VNTHTC);
    EXPECT_EQ(&HRVDAT.el_r4(87), &HRVDAT.HVR15);
    EXPECT_EQ(&SUMMR1.el_r4(3568), &SUMMR1.SPCON);
    EXPECT_EQ(&SUMMR1.el_r4(3555), &SUMMR1.DHWANN);
    EXPECT_EQ(&PARM.el_r4(12270), &PARM.DHDBT);
    EXPECT_EQ(&PARM.el_r4(12279), &PARM.TANLAT);
    EXPECT_EQ(&GARAGEDAT.el_i4(10146), &GARAGEDAT.IGARAGEFLAGS(1));

    // Positional names of the house file's records.
    EXPECT_EQ(&RAWDAT.HSR(1), &RAWDAT.TMAIN);
    EXPECT_EQ(&RAWDAT.HSR(5), &RAWDAT.HSEVOL);
    EXPECT_EQ(&RAWDAT.HSR(17), &RAWDAT.EXTELC);
    EXPECT_EQ(&RAWDAT.RDR17(), &RAWDAT.EXTELC);
    EXPECT_EQ(&RAWDAT.RDA2()(40), &RAWDAT.RADINT(2, 2, 10));
    EXPECT_EQ(&RAWDAT.RDA3()(72), &RAWDAT.DT1REL(3, 8, 3));
    EXPECT_EQ(&RAWDAT.RDA5()(120), &RAWDAT.DT2INT(3, 8, 5));
    EXPECT_EQ(&RAWDAT.IATTMTL()(1), &RAWDAT.ATTINT(3));
    EXPECT_EQ(&RAWDAT.IATTMTL()(4), &RAWDAT.ATTINT(6));
    EXPECT_EQ(&RAWCHR.OPTTXT()(2), &RAWCHR.RCT4);
    EXPECT_EQ(&RAWCHR.RCT2()(6), &RAWCHR.SUPSTR(2, 3));
    EXPECT_EQ(&HEATPM.HTGREL()(8), &HEATPM.QFFAN);
    EXPECT_EQ(&HEATPM.HTGREL()(10), &HEATPM.PLECON);
    EXPECT_EQ(&HEATPM.HTGINT()(2), &HEATPM.HPSOURCE);
    EXPECT_EQ(&HEATPM.HTGSW()(2), &HEATPM.HPI6);
    EXPECT_EQ(&COOLCM.CLGREL()(12), &COOLCM.ACCch);
    EXPECT_EQ(&COOLCM.CLGREL()(19), &COOLCM.ACFANW);
    EXPECT_EQ(&COOLCM.CLGINT()(5), &COOLCM.ACTYPE);
    EXPECT_EQ(&HRVDAT.HRVRL()(7), &HRVDAT.VNTHTC);
    EXPECT_EQ(&HRVDAT.HRVRL()(15), &HRVDAT.HRVCEF);
    EXPECT_EQ(&HRVDAT.HRVRL()(18), &HRVDAT.HVR15);
    EXPECT_EQ(&SUMMR1.SMRMON()(12), &SUMMR1.FANSUM(4, 3));
}

#ifdef RUVOVAR_BOUNDS_CHECK
TEST_F(HouseBlocks, ElementNumberPastTheBlockEndIsRefused) {
    EXPECT_EQ(&HRVDAT.el_i2(177), &HRVDAT.F326OK);
    EXPECT_DEATH(HRVDAT.el_i2(178), "out of bounds");
    EXPECT_DEATH(HRVDAT.el_r4(-1), "out of bounds");
}
#endif

using block_test::all_bytes;

// The large text blocks as the program was loaded, taken before any test
// runs (whatever the order of the start-up steps: they hold blanks from the
// loading on, nothing writes them).
const bool texts_blank_at_load = all_bytes(RAWCHR, ' ') && all_bytes(ROOMDATC, ' ') && all_bytes(BSMT96C, ' ') &&
                                 all_bytes(GARAGEDATC, ' ');
TEST(HouseBlocksAtLoad, LargeTextBlocksHoldBlanks) { EXPECT_TRUE(texts_blank_at_load); }

template <class B>
void dirty(B& block) {
    std::memset(static_cast<void*>(&block), 0x5A, sizeof(B));
}

TEST_F(HouseBlocks, ResetGivesZerosBlanksAndTheLoadTimeTables) {
    dirty(RAWDAT), dirty(RAWCHR), dirty(CALDAT), dirty(CALDATC), dirty(ROOMDAT), dirty(ROOMDATC);
    dirty(BSMT96), dirty(BSMT96C), dirty(CODAT1), dirty(CODAT2), dirty(HEATPM), dirty(COOLCM);
    dirty(HRVDAT), dirty(SUMMR1), dirty(PARM), dirty(PARMCH), dirty(GARAGEDAT), dirty(GARAGEDATC);

    reset_house_blocks();

    EXPECT_TRUE(all_bytes(RAWDAT, 0));
    EXPECT_TRUE(all_bytes(CALDAT, 0));
    EXPECT_TRUE(all_bytes(ROOMDAT, 0));
    EXPECT_TRUE(all_bytes(BSMT96, 0));
    EXPECT_TRUE(all_bytes(CODAT1, 0));
    EXPECT_TRUE(all_bytes(HEATPM, 0));
    EXPECT_TRUE(all_bytes(COOLCM, 0));
    EXPECT_TRUE(all_bytes(HRVDAT, 0));
    EXPECT_TRUE(all_bytes(PARM, 0));
    EXPECT_TRUE(all_bytes(GARAGEDAT, 0));
    EXPECT_TRUE(all_bytes(RAWCHR, ' '));
    EXPECT_TRUE(all_bytes(CALDATC, ' '));
    EXPECT_TRUE(all_bytes(ROOMDATC, ' '));
    EXPECT_TRUE(all_bytes(BSMT96C, ' '));
    EXPECT_TRUE(all_bytes(CODAT2, ' '));
    EXPECT_TRUE(all_bytes(PARMCH, ' '));
    EXPECT_TRUE(all_bytes(GARAGEDATC, ' '));

    // SUMMR1: the end-use categories, fuels and fuel units come back; all
    // else is zero.
    const int ptrs[20] = {4, 1, 3, 3, 1, 4, 1, 1, 2, 2, 1, 4, 2, 1, 4, 2, 4, 4, 4, 4};
    const int jfuel[20] = {1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5};
    for (int i = 1; i <= 32; ++i) {
        EXPECT_EQ(SUMMR1.PTRS(i), i <= 20 ? ptrs[i - 1] : 1) << "PTRS " << i;
        EXPECT_EQ(SUMMR1.JFUEL(i), i <= 20 ? jfuel[i - 1] : 0) << "JFUEL " << i;
    }
    EXPECT_FLOAT_EQ(SUMMR1.FCVRT(1), 0.2777777f);
    EXPECT_FLOAT_EQ(SUMMR1.FCVRT(2), 0.0268391f);
    EXPECT_FLOAT_EQ(SUMMR1.FCVRT(3), 0.0259578f);
    EXPECT_FLOAT_EQ(SUMMR1.FCVRT(4), 0.0390625f);
    EXPECT_FLOAT_EQ(SUMMR1.FCVRT(5), 7.16538e-05f);
    EXPECT_TRUE(all_bytes(SUMMR1, 0, 256, 3940));
    EXPECT_TRUE(all_bytes(SUMMR1, 0, 3960, sizeof(SUMMR1_t)));
}

// Entry j (the last index) of room r of an array whose first index is the
// room and last index the entry number, under every other index; the
// elements are reached through the array's own indexing, whatever its order
// in memory.
template <class A>
void dirty_entry(A& a, int r, int j) {
    constexpr int rank = A::rank;
    constexpr auto e = A::extents;
    auto bytes = [](auto& x) { std::memset(static_cast<void*>(&x), 0x5A, sizeof x); };
    if constexpr (rank == 2) {
        bytes(a(r, j));
    } else if constexpr (rank == 3) {
        for (int i = 1; i <= e[1]; ++i) bytes(a(r, i, j));
    } else {
        for (int i = 1; i <= e[1]; ++i)
            for (int k = 1; k <= e[2]; ++k) bytes(a(r, i, k, j));
    }
}
void dirty_room_entries(int r, int j) {
    auto& R = ROOMDAT;
    auto& C = ROOMDATC;
    dirty_entry(R.INUMWIN, r, j), dirty_entry(R.IWCFINT, r, j), dirty_entry(R.RSECTAD, r, j);
    dirty_entry(R.RWCFREL, r, j), dirty_entry(R.RWINDOW, r, j), dirty_entry(R.RELAREA, r, j);
    dirty_entry(R.RELRVAL, r, j), dirty_entry(R.RELANET, r, j), dirty_entry(R.RAGHTR, r, j);
    dirty_entry(R.RWNDHTR, r, j);
    dirty_entry(C.CCMPLOC, r, j), dirty_entry(C.CWINCDE, r, j), dirty_entry(C.CWCFCOD, r, j);
    dirty_entry(C.CLTLCOD, r, j), dirty_entry(C.CAGNAME, r, j), dirty_entry(C.CWINDOWNAME, r, j);
}

// Clearing a house stops, in each room, at the room's largest entry count;
// what lies at that entry of the room, under any other index, is cleared,
// and so is everything that is per room or per house.  A damaged count
// clears its whole room; a count lowered after its extent was kept still
// clears what lay up to the kept extent.  Past a room's extent its entries
// are left as they are.
TEST_F(HouseBlocks, ClearingReachesEveryRoomEntryInUse) {
    const struct {
        const char* what;
        int room, type, count;  // the one count set
        int entry;              // the entry dirtied in every array
        int lowered;            // count after keeping the extent (-1: not kept)
    } cases[] = {
        {"last room, last type, entry 64", 32, 26, 64, 64, -1},
        {"room 7, doors, entry 40", 7, 3, 40, 40, -1},
        {"window count of room 1", 1, 25, 9, 9, -1},
        {"damaged count -1", 3, 2, -1, 64, -1},
        {"damaged count 65", 3, 2, 65, 64, -1},
        {"count lowered to 2 after the extent was kept", 1, 1, 30, 30, 2},
        {"count lowered to 0 after the extent was kept", 32, 18, 12, 12, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        reset_house_blocks();
        // Per room and per house: dirty whole.
        dirty(ROOMDAT.RROOFSL), dirty(ROOMDAT.RAREA), dirty(ROOMDAT.RARNET), dirty(ROOMDAT.RFNDHTR);
        dirty(ROOMDAT.RVNTHTR), dirty(ROOMDAT.ROOMSUMMARY), dirty(ROOMDAT.ROOMTOTALS), dirty(ROOMDAT.IROOMFLAGS);
        dirty(ROOMDAT.RROOMDIM), dirty(ROOMDATC.ROOMNAME);
        ROOMDAT.NROOMS = 2;
        dirty_room_entries(k.room, k.entry);
        ROOMDAT.INTRIES(k.room, k.type) = k.count;
        if (k.lowered >= 0) {
            keep_room_entry_extent();
            ROOMDAT.INTRIES(k.room, k.type) = k.lowered;
        }
        clear_house_description();
        EXPECT_TRUE(all_bytes(ROOMDAT, 0));
        EXPECT_TRUE(all_bytes(ROOMDATC, ' '));
    }
    // Another room's entry past that room's own extent is not touched, nor
    // is an entry of the counted room past its count.
    reset_house_blocks();
    ROOMDAT.INTRIES(5, 2) = 10;
    ROOMDAT.RELAREA(5, 2, 10) = 1.0f;
    ROOMDAT.RELAREA(5, 2, 11) = 2.0f;
    ROOMDAT.RELAREA(6, 2, 10) = 3.0f;
    ROOMDATC.CWINCDE(4, 8, 1) = "X";
    clear_house_description();
    EXPECT_EQ(ROOMDAT.RELAREA(5, 2, 10), 0.0f);
    EXPECT_EQ(ROOMDAT.RELAREA(5, 2, 11), 2.0f);
    EXPECT_EQ(ROOMDAT.RELAREA(6, 2, 10), 3.0f);
    EXPECT_EQ(ROOMDATC.CWINCDE(4, 8, 1).trimmed(), "X");
    reset_house_blocks();
    EXPECT_TRUE(all_bytes(ROOMDAT, 0));
    EXPECT_TRUE(all_bytes(ROOMDATC, ' '));
}

}  // namespace

namespace {
// Line j (the last index) of a foundation detail array, for every
// foundation and every other index.
template <class A>
void dirty_line(A& a, int j) {
    const std::size_t slice = sizeof(A) / 266;
    std::memset(reinterpret_cast<char*>(&a) + slice * std::size_t(j - 1), 0x5A, slice);
}
}  // namespace

// The foundations' detail lines are cleared up to the largest detail count
// + 3 of any foundation (3 lines at least); a damaged count clears every
// line; a count lowered after its extent was kept still clears what lay up
// to the kept extent.  Past the extent the lines are left as they are.
TEST_F(HouseBlocks, ClearingReachesEveryFoundationDetailLineInUse) {
    const struct {
        const char* what;
        int foundation, count;  // the one count set
        int line;               // the line dirtied for every foundation
        int lowered;            // count after keeping the extent (-1: not kept)
    } cases[] = {
        {"no lines counted: the three fixed lines", 1, 0, 3, -1},
        {"foundation 24, count 263, last line", 24, 263, 266, -1},
        {"foundation 5, count 10, line 13", 5, 10, 13, -1},
        {"damaged count -1", 2, -1, 266, -1},
        {"damaged count 264", 2, 264, 266, -1},
        {"count lowered to 1 after the extent was kept", 7, 40, 43, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        reset_house_blocks();
        dirty_line(BSMT96.RFNDDET, k.line);
        dirty_line(BSMT96C.FNDDETCH, k.line);
        BSMT96.IFNDDET(k.foundation) = k.count;
        if (k.lowered >= 0) {
            keep_foundation_detail_extent();
            BSMT96.IFNDDET(k.foundation) = k.lowered;
        }
        clear_house_description();
        EXPECT_TRUE(all_bytes(BSMT96, 0));
        EXPECT_TRUE(all_bytes(BSMT96C, ' '));
    }
    // A line past the extent is not touched: the clearing stops there.
    reset_house_blocks();
    BSMT96.IFNDDET(3) = 4;
    BSMT96.RFNDDET(3, 4, 8) = 5.0f;
    clear_house_description();
    EXPECT_EQ(BSMT96.RFNDDET(3, 4, 8), 5.0f);
    reset_house_blocks();
    EXPECT_TRUE(all_bytes(BSMT96, 0));
}

// The rooms' component and window loads are zeroed up to each room's
// entries in use (or the extent kept); the rest of the room blocks stays.
TEST_F(HouseBlocks, RoomLoadsClearedUpToTheEntriesInUse) {
    reset_house_blocks();
    ROOMDAT.INTRIES(4, 2) = 12;
    ROOMDAT.RAGHTR(4, 2, 4, 12) = 1.0f;
    ROOMDAT.RWNDHTR(4, 1, 8, 12) = 2.0f;
    ROOMDAT.RELAREA(4, 2, 12) = 3.0f;
    ROOMDAT.RAGHTR(4, 1, 1, 13) = 4.0f;  // past the extent: not touched
    clear_room_entry_loads();
    EXPECT_EQ(ROOMDAT.RAGHTR(4, 2, 4, 12), 0.0f);
    EXPECT_EQ(ROOMDAT.RWNDHTR(4, 1, 8, 12), 0.0f);
    EXPECT_EQ(ROOMDAT.RELAREA(4, 2, 12), 3.0f);
    EXPECT_EQ(ROOMDAT.RAGHTR(4, 1, 1, 13), 4.0f);
    EXPECT_EQ(room_entry_extent_in_use(), 12);
    reset_house_blocks();
}
