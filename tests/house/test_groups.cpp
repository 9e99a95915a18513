// The foundation and room record groups, and exposed perimeters.
#include "test_common.h"

#include "house_support.h"

namespace house_test {
namespace {

using namespace qor;

// Each test sets the counts in the blocks first, since these decide which records the group has,
// then writes or reads through the one unit kUnit. Record lists run with a collector give pointers
// into the live blocks, which lets the helpers fill and compare just what the file transfers.
struct Groups : HouseTest {
    rt::int32 open(const fs::path& p, bool write) {
        rt::OpenSpec s;
        s.file = p.string();
        s.access = rt::Access::Stream;
        s.form = rt::Form::Unformatted;
        s.status = write ? rt::OpenStatus::Replace : rt::OpenStatus::Old;
        s.action = write ? rt::Action::Write : rt::Action::Read;
        return rt::unit_open(kUnit, s);
    }
    // Direction 1 reads, 2 writes, on a file of its own.
    template <class IO>
    rt::int32 run(IO io, rt::int32 direction, const fs::path& p, rt::int32& errloc, long* consumed = nullptr) {
        // A non-fatal check, because a fatal one cannot be used in a function that returns a
        // value. The -99 below makes a group that never sets its status show up as a failure.
        EXPECT_EQ(open(p, direction == 2), 0);
        rt::int32 st = -99;
        io(direction, kUnit, errloc, st);
        // The position has to be taken while the unit is still open; it tells how many bytes the
        // group read.
        if (consumed) *consumed = rt::unit_tell(kUnit);
        rt::unit_close(kUnit);
        return st;
    }
    // Writes through the collected pointers, so the blocks themselves change. Any bit pattern can
    // result, NaN reals and wild counts included, so callers must restore the counts that shape
    // the group and compare bytes instead of values.
    template <class Records>
    static void randomize(Records records, std::mt19937& rng) {
        hdf::Collect col;
        rt::int32 loc = 0;
        records(col, loc);
        for (auto& r : col.records)
            for (auto& i : r)
                for (std::size_t k = 0; k < i.n; ++k) static_cast<char*>(i.p)[k] = char(rng() & 0xff);
    }
    // The empty skip range (null to null) leaves no item out.
    template <class Records>
    static std::vector<std::string> bytes_of(Records records) {
        hdf::Collect col;
        rt::int32 loc = 0;
        records(col, loc);
        return item_bytes(col.records, nullptr, nullptr);
    }
};

auto foundations = [](auto& d, rt::int32& loc) { return hdf::foundation_records(d, loc); };
auto rooms = [](auto& d, rt::int32& loc) { return hdf::room_records(d, loc); };

TEST_F(Groups, FoundationGroupSizeAndRoundTrip) {
    std::mt19937 rng(11);
    NEWHSE();
    RAWDAT.GENDES(78) = 2;
    RAWDAT.GENDES(137) = RAWDAT.GENDES(153) = 1;
    randomize(foundations, rng);
    // Set to a non-zero value before writing, so that the 0 found after clearing and reading shows
    // this item did not travel through the file.
    BSMT96.RFNDATN(1, 40) = 5.5f;
    const auto want = bytes_of(foundations);
    rt::int32 loc = 4321;
    ASSERT_EQ(run(FOUNDATION_IO, 2, dir / "f.bin", loc), 0);
    EXPECT_EQ(loc, 4321) << "writing leaves the location code";
    EXPECT_EQ(fs::file_size(dir / "f.bin"), 1140u);

    // Clears both blocks so that matching bytes can only come from the file. The foundation count
    // and the switches live in RAWDAT and survive.
    std::memset(static_cast<void*>(&BSMT96), 0, sizeof BSMT96);
    std::memset(static_cast<void*>(&BSMT96C), ' ', sizeof BSMT96C);
    long used = 0;
    ASSERT_EQ(run(FOUNDATION_IO, 1, dir / "f.bin", loc, &used), 0);
    EXPECT_EQ(loc, 9100);
    EXPECT_EQ(used, 1140);
    EXPECT_EQ(bytes_of(foundations), want);
    EXPECT_EQ(BSMT96.RFNDATN(1, 40), 0.0f) << "items 33..64 are not in the file";
}

// A file written before the exposed-perimeter and fourth-value records
// existed: 510 + 48 bytes a slot; those values keep what they held.
TEST_F(Groups, FoundationFileWithoutLaterRecords) {
    NEWHSE();
    RAWDAT.GENDES(78) = 3;
    for (int i = 1; i <= 3; ++i) BSMT96.IFNDATN(i, 1) = 2;
    rt::int32 loc = 0;
    ASSERT_EQ(run(FOUNDATION_IO, 2, dir / "f.bin", loc), 0);
    const auto all = file_bytes(dir / "f.bin");
    ASSERT_EQ(all.size(), 3u * 590u);
    std::vector<char> old;
    // Keeps bytes 0 to 557 of each 590-byte slot and drops the last 32: slot 2 is taken from 590
    // to 1147, slot 3 from 1180 to 1737.
    for (int i = 0; i < 3; ++i) old.insert(old.end(), all.begin() + i * 590, all.begin() + i * 590 + 558);
    put_bytes(dir / "old.bin", old);

    // With both switches at 0 the reader must not expect the later records. The 7 and the 2.5 are
    // markers that a stray read would overwrite.
    RAWDAT.GENDES(137) = RAWDAT.GENDES(153) = 0;
    BSMT96.ISPECEXPOSED(2) = 7;
    BSMT96.RATTACHTO(1, 2, 4) = 2.5f;
    long used = 0;
    ASSERT_EQ(run(FOUNDATION_IO, 1, dir / "old.bin", loc, &used), 0);
    EXPECT_EQ(used, 3 * 558);
    EXPECT_EQ(BSMT96.ISPECEXPOSED(2), 7);
    EXPECT_EQ(BSMT96.RATTACHTO(1, 2, 4), 2.5f);

    // End of file in record 2 of slot 2: slot 1 complete.
    put_bytes(dir / "cut.bin", std::vector<char>(all.begin(), all.begin() + 590 + 510 + 10));
    RAWDAT.GENDES(137) = RAWDAT.GENDES(153) = 1;
    // Zeroed so that the 2 expected in slot 1 must have been read before the failure.
    BSMT96.IFNDATN(1, 1) = BSMT96.IFNDATN(2, 1) = 0;
    EXPECT_LT(run(FOUNDATION_IO, 1, dir / "cut.bin", loc), 0);
    EXPECT_EQ(loc, 9100);
    EXPECT_EQ(BSMT96.IFNDATN(1, 1), 2);

    // No foundations: nothing moves, the location code is set.
    RAWDAT.GENDES(78) = 0;
    // Reset because the failed read above already left 9100 here.
    loc = 0;
    EXPECT_EQ(run(FOUNDATION_IO, 1, dir / "cut.bin", loc, &used), 0);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(loc, 9100);
}

// One room with 1 ceiling, 4 main walls, 1 door and 2 windows facing
// orientation 1: 1853 bytes, and everything comes back.
TEST_F(Groups, RoomGroupSizeAndRoundTrip) {
    std::mt19937 rng(12);
    NEWHSE();
    ROOMDAT.NROOMS = 1;
    // Called on both sides of the random fill: first to decide which items are listed, then to
    // undo the random counts, which would otherwise change the record list between filling and
    // writing.
    auto shape = [] {
        for (int t = 1; t <= 26; ++t) ROOMDAT.INTRIES(1, t) = 0;
        ROOMDAT.INTRIES(1, 1) = 1;
        ROOMDAT.INTRIES(1, 2) = 4;
        ROOMDAT.INTRIES(1, 3) = 1;
        ROOMDAT.INTRIES(1, 18) = 2;
    };
    shape();
    randomize(rooms, rng);
    shape();
    ROOMDAT.ROOMSUMMARY(1, 2) = 9.0f;
    const auto want = bytes_of(rooms);
    rt::int32 loc = 0;
    ASSERT_EQ(run(ROOMDATAIO, 2, dir / "r.bin", loc), 0);
    EXPECT_EQ(fs::file_size(dir / "r.bin"), 1853u);

    std::memset(static_cast<void*>(&ROOMDAT), 0, sizeof ROOMDAT);
    std::memset(static_cast<void*>(&ROOMDATC), ' ', sizeof ROOMDATC);
    // The wipe also cleared the room count, which is needed before reading; the counts by
    // component type come back from the file.
    ROOMDAT.NROOMS = 1;
    ASSERT_EQ(run(ROOMDATAIO, 1, dir / "r.bin", loc), 0);
    EXPECT_EQ(bytes_of(rooms), want);
    EXPECT_EQ(ROOMDAT.ROOMSUMMARY(1, 2), 0.0f) << "only the floor area of the summary is in the file";

    // Direction 3 does nothing.
    loc = 55;
    // Called directly, since the run helper would open a file. The unit is closed here, and the
    // status must still change from -1 to 0.
    rt::int32 st = -1;
    ROOMDATAIO(3, kUnit, loc, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(loc, 55);
}

// Where a room group that ends early stops.
TEST_F(Groups, RoomGroupFailureLocations) {
    NEWHSE();
    ROOMDAT.NROOMS = 2;
    for (int r = 1; r <= 2; ++r) {
        ROOMDAT.INTRIES(r, 2) = 1;
        ROOMDAT.INTRIES(r, 20) = 1;  // one window facing orientation 3
    }
    ROOMDATC.ROOMNAME(1) = "Kitchen";
    rt::int32 loc = 0;
    ASSERT_EQ(run(ROOMDATAIO, 2, dir / "r.bin", loc), 0);
    const auto all = file_bytes(dir / "r.bin");
    // Header 344; each room: areas 16, wall code 116, lintel 32, window 135.
    ASSERT_EQ(all.size(), 344u + 2u * (16 + 116 + 32 + 135));
    struct Case {
        std::size_t keep;
        rt::int32 errloc;
    };
    // The file has 942 bytes. 100 ends inside the header; 364 ends 4 bytes into the first room's
    // wall code, after its 16 bytes of areas; 932 ends 10 bytes short of the end of the second
    // room's window.
    for (const Case k : {Case{100, 9001}, Case{344 + 20, 9002}, Case{all.size() - 10, 3}}) {
        put_bytes(dir / "cut.bin", std::vector<char>(all.begin(), all.begin() + long(k.keep)));
        ROOMDATC.ROOMNAME(1).blank();
        EXPECT_LT(run(ROOMDATAIO, 1, dir / "cut.bin", loc), 0);
        EXPECT_EQ(loc, k.errloc) << k.keep;
        // The two longer cuts hold the whole header, so the name is restored even though the read
        // fails later.
        if (k.keep > 172) {
            EXPECT_EQ(ROOMDATC.ROOMNAME(1).trimmed(), "Kitchen");
        }
    }
}

// Item 8 of IFNDATN names the partner slot and item 8 of RFNDATN the shared length. Slot 2 loses
// its own 8 and the 5 declared by slot 4: 40 - 13 - 0.01 = 26.99. The 8 that slots 2 and 3 both
// declare counts once for each of them, so slot 3 gets 40 - 8 - 0.01 = 31.99.
TEST_F(Groups, ExposedPerimeters) {
    NEWHSE();
    auto& B = BSMT96;
    // 1: 10 by 8, no partner.
    B.IFNDATN(1, 1) = 2;
    B.IFNDATN(1, 12) = 0;
    B.RFNDATN(1, 4) = 10;
    B.RFNDATN(1, 18) = 8;
    // 2 and 3 attached to each other (shared 8), 4 attached to 2 (shared 5).
    for (int i : {2, 3, 4}) {
        B.IFNDATN(i, 1) = 3;
        B.IFNDATN(i, 12) = 2;
        B.RFNDATN(i, 3) = 40;
    }
    B.IFNDATN(2, 8) = 3;
    B.RFNDATN(2, 8) = 8;
    B.IFNDATN(3, 8) = 2;
    B.RFNDATN(3, 8) = 8;
    B.IFNDATN(4, 8) = 2;
    B.RFNDATN(4, 8) = 5;
    // 5: walkout, 6: empty, 7: never looked at.
    B.IFNDATN(5, 1) = 7;
    B.RSPECEXPOSED(5, 1) = 3;
    B.IFNDATN(6, 1) = 1;
    B.RFNDATN(6, 4) = 3;
    // Has a type and a perimeter like the used slots, so its untouched flag shows that the pass
    // ended before reaching it.
    B.IFNDATN(7, 1) = 2;
    B.RFNDATN(7, 3) = 20;

    SET_EXPOSED();
    // 2 x (10 + 8), worked out because item 12 was 0; the pass then turns that item into 1.
    EXPECT_EQ(B.RFNDATN(1, 3), 36.0f);
    EXPECT_EQ(B.IFNDATN(1, 12), 1);
    EXPECT_EQ(B.ISPECEXPOSED(1), 1);
    EXPECT_NEAR(B.RSPECEXPOSED(1, 1), 35.99f, 1e-5);
    EXPECT_EQ(B.RFNDATN(2, 3), 40.0f) << "a perimeter entered stays";
    EXPECT_NEAR(B.RSPECEXPOSED(2, 1), 26.99f, 1e-5) << "40 - (8 + 5)";
    EXPECT_NEAR(B.RSPECEXPOSED(3, 1), 31.99f, 1e-5);
    EXPECT_NEAR(B.RSPECEXPOSED(4, 1), 34.99f, 1e-5);
    EXPECT_EQ(B.ISPECEXPOSED(5), 2);
    EXPECT_EQ(B.RSPECEXPOSED(5, 1), 3.0f);
    EXPECT_EQ(B.ISPECEXPOSED(6), 0);
    EXPECT_EQ(B.RFNDATN(6, 3), 0.0f);
    EXPECT_EQ(B.ISPECEXPOSED(7), 0);

    // The stored value is truncated to the hundredth below P - A - 0.01.
    B.IFNDATN(1, 12) = 2;
    // Item 12 at 2 keeps this typed perimeter from being replaced by 36. With nothing shared,
    // 12.345 - 0.01 = 12.335, which truncates to 12.33 where rounding up would give 12.34.
    B.RFNDATN(1, 3) = 12.345f;
    SET_EXPOSED();
    EXPECT_NEAR(B.RSPECEXPOSED(1, 1), 12.33f, 1e-5);
}

}  // namespace
}  // namespace house_test
