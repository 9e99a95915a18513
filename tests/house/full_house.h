// A house that carries every record group of the house data file, with
// random contents in everything the file transfers.
#pragma once
#include <random>

#include "house_support.h"
#include "random_items.h"

namespace house_test {

// The switches and counts that shape the file.
inline void shape_full_house() {
    using namespace qor;
    auto& R = RAWDAT;
    auto& G = R.GENDES;
    for (int t = 1; t <= 26; ++t) R.NTRIES(t) = rt::int16(1 + t % 3);
    RAWCHR.CHSW(1) = "M";
    RAWCHR.CHSW(4) = "Y";
    RAWCHR.CHSW(6) = "Y";
    G(13) = 1;
    G(61) = 1;
    G(84) = 1;
    G(86) = 1;
    G(90) = 1;
    G(162) = 1;
    G(4) = 2;
    G(14) = 3;
    G(15) = 2;
    G(16) = 2;
    G(85) = 1;
    R.RDR8 = 0.5f;
    hdf::CDR(17) = 0.5f;
    for (int k = 1; k <= 3; ++k) R.NUMOCC(k) = rt::int16(k);
    G(32) = 6;
    for (int i = 1; i <= 2; ++i) R.SUPINT(i, 6) = 1;
    FUELC01.FCDONE = 1;
    FUELC01.NUMDEV = 3;
    CALDAT.NUMUSRWCD = 2;
    for (int i = 1; i <= 31; ++i) CODAT1.NUMLAY(i) = 0;
    for (int i = 1; i <= 3; ++i) CODAT1.NUMLAY(i) = rt::int16(i + 1);
    for (int i = 1; i <= 8; ++i) CODAT1.LNTTYP(i, 1) = i <= 2 ? 1 : 0;
    CODAT1.UCODCNT = 3;
    CODAT1.LNTCNT = 2;
    // Quick-entry model in the quick-entry run mode; the repairs of that
    // mode find nothing to change.
    DEVICE.IODFLT(23) = 2001;
    auto& Q = QEM001;
    Q.QEMOPT(4) = 1;
    Q.QEMOPT(66) = 1;
    Q.QEMOPT(67) = 1;
    Q.QEMOPT(80) = 0;
    Q.QEMOPT(134) = 1;
    Q.QEMOPT(149) = Q.QEMOPT(150) = 1;
    Q.QEMOPT(154) = 1;
    Q.QEMOPT(164) = 3;
    Q.QEMOPT(165) = 1;
    Q.QEMREL(1) = 12;
    Q.QEMREL(2) = 9;
    Q.QEMREL(92) = 12;
    Q.QEMREL(93) = 9;
    for (int k : {71, 89, 107}) {
        Q.QEMRFLG(k) = 0;
        LIBREC1.QEMRFLGA(1, k) = LIBREC1.QEMRFLGA(2, k) = 0;
    }
    METER01.MSPECS.fill(0);
    METER01.MSPECS(2, 1) = 4;
    METER01.MSPECS(5, 1) = 1;
    RETSCR.PV_Module = 2;
    // Foundations in slots 1 and 3, slot 2 empty.
    for (int i = 1; i <= 24; ++i) BSMT96.IFNDATN(i, 1) = 0;
    BSMT96.IFNDATN(1, 1) = 2;
    BSMT96.IFNDATN(3, 1) = 7;
    ROOMDAT.NROOMS = 2;
    for (int r = 1; r <= 32; ++r)
        for (int t = 1; t <= 26; ++t) ROOMDAT.INTRIES(r, t) = r <= 2 ? (t + r) % 3 : 0;
    const bool blank_basement = RAWCHR.BSMINS(3).is_blank() && RAWCHR.BSMINS(4).is_blank();
    CALDAT.CDL1() = blank_basement ? 0 : 1;
}

// Fills every item the records transfer of the house in the blocks with
// random bytes (a real with a random value a house can have: a file with
// any other is refused when read).
inline void fill_records_at_random(std::mt19937& rng) {
    using namespace qor;
    hdf::Collect col;
    hdf::Context c;
    hdf::house_records(col, c);
    const char* lo = reinterpret_cast<const char*>(&c);
    for (auto& r : col.records)
        for (auto& i : r) {
            const char* p = static_cast<const char*>(i.p);
            if (p >= lo && p < lo + sizeof c) continue;
            testfill::random_item(i, rng);
        }
}

// Shapes the house, fills every transferred item at random, and shapes it
// again.  The weather reference names station 3 of the directory
// `fake_directory` set up.
inline void random_full_house(HouseTest& t, std::mt19937& rng) {
    using namespace qor;
    NEWHSE();
    shape_full_house();
    fill_records_at_random(rng);
    shape_full_house();
    t.name_station(3);
}

}  // namespace house_test
