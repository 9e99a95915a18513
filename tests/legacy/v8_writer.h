// A writer of version-8 house data files for the tests: the readers' own
// record descriptions run in the writing direction, for both editions and
// every number of component slots.  Also a house that carries every record
// of the layout, with random contents in everything the file transfers.
#pragma once
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "qor/blocks.h"
#include "qor/house.h"
#include "qor/legacy.h"
#include "rt/units.h"
#include "../common/random_items.h"
#include "v8_records_tail.h"

namespace v8_test {

namespace fs = std::filesystem;
using namespace qor;

// Component slots per kind of a file of the edition, as the readers take
// them from GENDES(63).
inline int slots_of(bool quick) { return !quick ? 64 : RAWDAT.GENDES(63) < 3 ? 10 : 32; }

inline v8::Ctx writer_context(bool quick, rt::int32 marker = 800, rt::int32 checkpoint = 0) {
    v8::Ctx c;
    c.quick = quick;
    c.marktxt = quick ? "2.10 " : "8.00 ";
    c.version = marker;
    c.checkpoint = checkpoint;
    c.numcmpf = slots_of(quick);
    return c;
}

// Every record of the file for the blocks as they stand, behind the
// version record; the status of the first record that cannot be written.
template <class D>
int all_records(D& d, v8::Ctx& c) {
    int st = v8::general_record(d, c);
    if (st == 0) st = v8::records(d, c);
    if (st == 0) st = v8::later_records(d, c);
    return st;
}

// Opens the file as a binary stream on the unit, for writing (replaced
// when present) or for reading.
inline int open_stream(int unit, const fs::path& p, bool write) {
    rt::OpenSpec s;
    s.file = p.string();
    s.access = rt::Access::Stream;
    s.form = rt::Form::Unformatted;
    s.status = write ? rt::OpenStatus::Replace : rt::OpenStatus::Old;
    s.action = write ? rt::Action::Write : rt::Action::Read;
    return rt::unit_open(unit, s);
}

// A version-8 file of the blocks as they stand.  marker: the number of the
// version marker; checkpoint: that of the checkpoint record (0: the same).
inline int write_v8(const fs::path& p, bool quick, rt::int32 marker = 800, rt::int32 checkpoint = 0,
                    int unit = 31) {
    if (int st = open_stream(unit, p, true)) return st;
    hdf::StreamOut d{unit};
    v8::Ctx c = writer_context(quick, marker, checkpoint);
    rt::int16 n = 800;
    int st = hdf::version_record(d, c.marktxt, n);
    if (st == 0) st = all_records(d, c);
    rt::unit_close(unit);
    return st;
}

// The records the writer writes, with their items.  Items of the writer's
// own (markers, texts the house does not keep) point at places that are
// gone once this returns: look only at items inside the blocks.
inline hdf::Collect collect(bool quick) {
    hdf::Collect col;
    v8::Ctx c = writer_context(quick);
    all_records(col, c);
    return col;
}
inline std::vector<std::size_t> sizes(bool quick) { return collect(quick).sizes(); }

// Whether n bytes at p lie inside one of the blocks a version-8 file fills.
inline bool in_blocks(const void* p, std::size_t n) {
    struct Span {
        const void* p;
        std::size_t n;
    };
    const Span spans[] = {{&RAWDAT, sizeof RAWDAT},   {&RAWCHR, sizeof RAWCHR},       {&CALDAT, sizeof CALDAT},
                          {&CALDATC, sizeof CALDATC}, {&SUMMR1, sizeof SUMMR1},       {&HRVDAT, sizeof HRVDAT},
                          {&HEATPM, sizeof HEATPM},   {&COOLCM, sizeof COOLCM},       {&FUELC01, sizeof FUELC01},
                          {&FUELC02, sizeof FUELC02}, {&CODAT1, sizeof CODAT1},       {&CODAT2, sizeof CODAT2},
                          {&BSMT96, sizeof BSMT96},   {&BSMT96C, sizeof BSMT96C},     {&ECODEA, sizeof ECODEA},
                          {&ECODEC, sizeof ECODEC},   {&QEM001, sizeof QEM001},       {&QEM002, sizeof QEM002},
                          {&QEM005, sizeof QEM005},   {&LIBREC1, sizeof LIBREC1},     {&METER01, sizeof METER01},
                          {&METER02, sizeof METER02}, {&MCP002, sizeof MCP002},       {&JUSTIFYDLG, sizeof JUSTIFYDLG},
                          {&ROOMDAT, sizeof ROOMDAT}, {&ROOMDATC, sizeof ROOMDATC},   {&ORBDAT, sizeof ORBDAT},
                          {&PARM, sizeof PARM}};
    const char* q = static_cast<const char*>(p);
    for (const Span& s : spans) {
        const char* lo = static_cast<const char*>(s.p);
        if (q >= lo && q + n <= lo + s.n) return true;
    }
    return false;
}

// Bytes of every item of the records that lies in the blocks.
inline std::vector<std::string> block_items(const hdf::Collect& col) {
    std::vector<std::string> out;
    for (auto& r : col.records)
        for (auto& i : r)
            if (in_blocks(i.p, i.n)) out.emplace_back(static_cast<const char*>(i.p), i.n);
    return out;
}

// Which edition and layout a house is shaped for.
struct Layout {
    bool quick = false;
    int slots = 64;            // NUMCMPF: 64 (standard), 32 or 10 (quick entry)
    bool each = true;          // standard: foundations one by one, else one block
};

// The switches and counts that put every record into the file, and the
// values the reader's repairs and conversion leave as they are.  The
// weather reference is the caller's.
inline void shape_v8_house(const Layout& l) {
    auto& R = RAWDAT;
    auto& G = R.GENDES;
    auto& X = RAWCHR;
    for (int t = 1; t <= 26; ++t) R.NTRIES(t) = rt::int16(1 + t % 3);
    X.CHSW(1) = "M";
    X.CHSW(4) = "Y";
    X.CHSW(6) = "Y";
    X.BSMINS(3) = "I";
    CALDAT.CDL1() = 1;
    G(4) = 2;
    hdf::CDR(8) = CONDAT.C8AR(2);
    G(13) = 1;
    G(14) = 3;
    G(15) = 2;
    G(16) = 2;
    G(21) = 12;
    G(26) = 0;
    G(27) = 0;
    for (int k = 1; k <= 3; ++k) R.NUMOCC(k) = rt::int16(k);
    G(32) = 6;
    G(46) = 3;
    G(47) = 2;
    G(60) = 1;
    G(61) = 1;
    G(63) = rt::int16(!l.quick ? 4 : l.slots == 10 ? 2 : 4);
    G(72) = 73;
    G(73) = 73;
    G(78) = 3;
    G(84) = 1;
    G(85) = 1;
    G(86) = 1;
    G(90) = 1;
    G(107) = 107;
    G(110) = 2;
    G(112) = 112;
    G(115) = 115;
    G(116) = 116;
    G(124) = 256;
    G(130) = 2;
    G(131) = rt::int16(l.each ? 3 : 0);
    G(137) = 1;
    G(138) = 1;
    G(153) = 1;
    G(162) = 1;
    G(164) = 1;
    G(170) = 1;
    G(171) = 1;
    G(174) = 1;
    R.RDR8 = 0.5f;
    hdf::CDR(17) = 0.5f;
    for (int i = 1; i <= 2; ++i) R.SUPINT(i, 6) = 1;
    FUELC01.FCDONE = 1;
    FUELC01.NUMDEV = 3;
    CALDAT.NUMUSRWCD = 2;
    for (int i = 1; i <= 32; ++i) CODAT1.NUMLAY(i) = rt::int16(i <= 3 ? i + 1 : 0);
    for (int i = 1; i <= 8; ++i) CODAT1.LNTTYP(i, 1) = i <= 2 ? 1 : 0;
    CODAT1.UCODCNT = 3;
    CODAT1.LNTCNT = 2;
    DEVICE.IODFLT(23) = 2000;
    auto& Q = QEM001;
    Q.QEMOPT(64) = 129;
    Q.QEMOPT(66) = 1;
    Q.QEMOPT(67) = 1;
    Q.QEMOPT(80) = 0;
    Q.QEMOPT(109) = 129;
    Q.QEMOPT(134) = 1;
    Q.QEMOPT(165) = 1;
    METER01.MSPECS.fill(0);
    METER01.MSPECS(2, 1) = 4;
    METER01.MSPECS(5, 1) = 128;
    ROOMDAT.NROOMS = 2;
    for (int r = 1; r <= 32; ++r)
        for (int t = 1; t <= 26; ++t) ROOMDAT.INTRIES(r, t) = r <= 2 ? (t + r) % 3 : 0;
}

// A new house shaped for the layout, every transferred item of the blocks
// filled at random (a real with a value a house can have), and shaped
// again.
inline void random_v8_house(const Layout& l, std::mt19937& rng) {
    NEWHSE();
    shape_v8_house(l);
    const hdf::Collect col = collect(l.quick);
    for (auto& r : col.records)
        for (auto& i : r) {
            if (!in_blocks(i.p, i.n)) continue;
            testfill::random_item(i, rng);
        }
    shape_v8_house(l);
}

}  // namespace v8_test
