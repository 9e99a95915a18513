// The house data file: its byte layout, the reader's statuses and markers,
// round trips through the writer and the reader, and damaged files.
#include "test_common.h"

#include <sys/stat.h>
#include <algorithm>
#include <numeric>

#include "full_house.h"
#include "qor/blocks.h"
#include "house_support.h"
#include "internal.h"
#include "rt/files.h"

namespace house_test {
namespace {

using namespace qor;

constexpr long kGeneral = 2867;

// Byte offset in the file (version record included) of the item that holds
// address p, for the house as the blocks now stand.
long file_offset_of(const void* p) {
    hdf::Collect col;
    hdf::Context c;
    hdf::house_records(col, c);
    long off = 7;
    for (auto& r : col.records)
        for (auto& i : r) {
            const char* b = static_cast<const char*>(i.p);
            if (p >= i.p && static_cast<const char*>(p) < b + i.n) return off + (static_cast<const char*>(p) - b);
            off += long(i.n);
        }
    return -1;
}

template <class T>
void patch(const fs::path& f, long at, T v) {
    auto b = file_bytes(f);
    ASSERT_GE(at, 0);
    ASSERT_LE(std::size_t(at) + sizeof v, b.size());
    std::memcpy(b.data() + at, &v, sizeof v);
    put_bytes(f, b);
}

// Reads the file with IN900 itself (the version record skipped).
void in900(const fs::path& f, rt::int32& iform, rt::int32& istat, int unit = 33) {
    rt::OpenSpec s;
    s.file = f.string();
    s.access = rt::Access::Stream;
    s.form = rt::Form::Unformatted;
    s.status = rt::OpenStatus::Old;
    s.action = rt::Action::Read;
    ASSERT_EQ(rt::unit_open(unit, s), 0);
    char v[7];
    ASSERT_EQ(rt::unit_read_bin(unit, {rt::Bytes(v, 7)}), 0);
    IN900(unit, iform, istat);
    rt::unit_close(unit);
}

using HouseFile = HouseTest;

// Every record group of a full house, in file order, with its size: a
// change of one item in the shared description shows here.
TEST_F(HouseFile, RecordSizesOfAFullHouse) {
    NEWHSE();
    shape_full_house();
    name_station(3);
    fake_directory(dir / "w");
    ASSERT_EQ(save(dir / "full.hdf"), 1);
    hdf::Collect col;
    hdf::Context c;
    hdf::house_records(col, c);
    // Types 1..26 hold 2, 3, 1, 2, 3, 1, ... entries (1 + t % 3).
    auto nt = [](int t) { return 1 + t % 3; };
    std::vector<std::size_t> want = {std::size_t(kGeneral), 480, std::size_t(3 * nt(3))};
    std::size_t totals = 0;
    for (int t = 1; t <= 25; ++t) totals += 16 + 8 * nt(t);
    want.push_back(totals);
    const int locsec[18] = {0, 1, 0, 0, 2, 0, 3, 4, 5, 0, 0, 0, 7, 8, 0, 0, 9, 10};
    for (int l = 1; l <= 17; ++l) {
        want.push_back(46 * nt(l));
        if (locsec[l]) want.push_back(12 * nt(l));
    }
    want.push_back(568);                   // ceilings
    want.push_back(32 * nt(2));            // lintels of main walls
    want.push_back(34 * nt(15));           // pony walls
    want.push_back(32 * nt(5));            // type-5 walls
    want.push_back(16 + 66 * nt(26));      // type 26
    std::size_t windows = 0;
    for (int t = 18; t <= 25; ++t) windows += 4 + 133 * nt(t);
    want.push_back(windows);
    want.push_back(2 * 84);                // user window codes
    for (std::size_t s : {68, 40, 64, 7, 88, 156, 50, 380, 70, 424, 592}) want.push_back(s);
    want.push_back(312 + 3 * 54);          // fuel consumption, 3 fuels
    want.push_back(3 * 744);               // user codes
    want.push_back(2 * 102);               // lintel library
    want.push_back(3780);                  // component pointers
    want.push_back(732);
    want.push_back(2066);
    std::size_t assemblies = 0;
    for (int l = 1; l <= 18; ++l) assemblies += 8 * nt(l == 18 ? 26 : l);
    want.push_back(assemblies);
    for (std::size_t s : {2064, 256, 256}) want.push_back(s);
    // Foundations: slots 1..3 of a group of 3.
    for (int i = 0; i < 3; ++i)
        for (std::size_t s : {510, 48, 16, 16}) want.push_back(s);
    for (int i = 1; i <= 8; ++i) want.push_back(64 * nt(i <= 4 ? i : i + 13));
    for (std::size_t s : {4608, 1520, 100, 30 + 8 * 4, 30 + 8 * 1, 256, 12512, 256, 128, 897, 1344}) want.push_back(s);
    const auto got = col.sizes();
    ASSERT_GT(got.size(), want.size() + 2);
    EXPECT_EQ(std::vector<std::size_t>(got.begin(), got.begin() + long(want.size())), want) << "records before the rooms";
    EXPECT_EQ(got[want.size()], 2u * 172u) << "the room header";
    EXPECT_EQ(got[got.size() - 2], 124u) << "photovoltaic record";
    EXPECT_EQ(got.back(), 90u) << "heating-system model record";
}

// The smallest house: 5334 bytes, and it reads back.
TEST_F(HouseFile, MinimalHouseIs5334BytesAndReadsBack) {
    NEWHSE();
    fake_directory(dir / "w");
    name_station(2);
    RAWCHR.HSEID0(1) = "Minimal house";
    RAWDAT.GENDAT(200) = 3.5f;
    FUELC02.FCFILN = "C:\\fuel\\costs.flc";
    LIBREC1.HEATINGSYSTEMMODELA(2) = "Model B";
    ASSERT_EQ(write_raw(dir / "min.hdf"), 0);
    EXPECT_EQ(fs::file_size(dir / "min.hdf"), 5334u);

    NEWHSE();
    ASSERT_EQ(load(dir / "min.hdf"), 1);
    EXPECT_EQ(RAWCHR.HSEID0(1).trimmed(), "Minimal house");
    EXPECT_EQ(RAWDAT.GENDAT(200), 3.5f);
    EXPECT_EQ(FUELC02.FCFILN.trimmed(), "C:\\fuel\\costs.flc");
    EXPECT_EQ(LIBREC1.HEATINGSYSTEMMODELA(2).trimmed(), "Model B");
    EXPECT_EQ(RAWDAT.WTHRF, 2);
    EXPECT_EQ(house_file_state().errloc, 171);
}

// A file cut behind the general record: end of file at the next group, and
// the closing steps run all the same (but the weather is not loaded).
TEST_F(HouseFile, CutAfterGeneralRecord) {
    NEWHSE();
    fake_directory(dir / "w");
    name_station(2);
    RAWDAT.NUMOCC(1) = 2;
    RAWDAT.NUMOCC(2) = 1;
    RAWCHR.BSMINS(3) = "I";
    RAWDAT.SPDWEF(4) = 77;
    RAWDAT.GENDES(85) = 0;
    ASSERT_EQ(save(dir / "h.hdf"), 1);
    auto b = file_bytes(dir / "h.hdf");
    b.resize(7 + kGeneral);
    put_bytes(dir / "h.hdf", b);

    NEWHSE();
    directory_loads() = 0;
    set_weather_directory_loader(counting_directory_loader);
    EXPECT_LT(inbufs(dir / "h.hdf"), 0);
    EXPECT_EQ(house_file_state().errloc, 101);
    EXPECT_EQ(RAWDAT.GENDES(32), 3);
    EXPECT_EQ(CALDAT.CDL1(), 1);
    EXPECT_EQ(RAWDAT.GENDES(85), 1);
    EXPECT_EQ(RAWDAT.GENDAT(67), 77.0f);
    EXPECT_EQ(RAWDAT.GENDES(21), 12);
    EXPECT_EQ(directory_loads(), 0);

    // Through the handler the damaged file leaves a new house.
    RAWCHR.HSEID0(1) = "Previous";
    EXPECT_EQ(load(dir / "h.hdf"), 0);
    EXPECT_TRUE(RAWCHR.HSEID0(1).is_blank());
    EXPECT_EQ(RAWDAT.GENDES(21), 0);
    EXPECT_EQ(RAWCHR.CSBSMT(2).trimmed(), "C");
}

// Marker records: a wrong number means another layout; an old file is
// handed to the 8.7x reader, which refuses it.
TEST_F(HouseFile, Markers) {
    struct Case {
        int gendes63;
        int gendes84;
        const char* what;
    };
    for (const Case k : {Case{4, 0, "first"}, Case{3, 0, "first, old"}, Case{4, 1, "detail"}}) {
        SCOPED_TRACE(k.what);
        NEWHSE();
        fake_directory(dir / "w");
        name_station(1);
        RAWDAT.GENDES(63) = rt::int16(k.gendes63);
        RAWDAT.GENDES(84) = rt::int16(k.gendes84);
        FUELC02.FCFILN = "fuel.flc";
        const fs::path f = dir / "m.hdf";
        ASSERT_EQ(write_raw(f), 0);
        if (k.gendes84) {
            patch<rt::int16>(f, file_offset_of(&RAWDAT.RDA5()(120)) + 2, 11894);
        } else {
            // The first marker follows the hot-water record.
            patch<rt::int16>(f, 7 + kGeneral + 68 + 40 + 64 + 5, 899);
        }
        NEWHSE();
        rt::int32 iform = 0, istat = 0;
        in900(f, iform, istat, 33);
        if (k.gendes84) {
            EXPECT_EQ(istat, 900);
            EXPECT_EQ(house_file_state().errloc, 13);
            EXPECT_TRUE(FUELC02.FCFILN.is_blank()) << "nothing behind the detailed-input record is read";
        } else if (k.gendes63 == 4) {
            EXPECT_EQ(istat, 900);
            EXPECT_EQ(iform, 899);
        } else {
            EXPECT_EQ(istat, 33 + 899);
            EXPECT_TRUE(box_contains("In87x temporarily unavailable"));
        }
    }
}

// A file of the 10-column layout (GENDES(63) of 2) whose house names no
// station: the second ten roof values move to their 64-column places, and
// the house takes the first station of the directory in memory.
TEST_F(HouseFile, OlderColumnLayoutAndNoStation) {
    NEWHSE();
    fake_directory(dir / "w");
    RAWDAT.GENDES(63) = 2;
    RAWDAT.GENDES(13) = 1;
    RAWDAT.GENDES(60) = 1;
    RAWDAT.NTRIES(1) = 1;
    for (int k = 1; k <= 20; ++k) RAWDAT.ROOFSL(k) = float(k);
    SUMMR1.CMPPTR(9, 10, 3) = 42;
    RAWDAT.WTHRF = 0;
    RAWCHR.CTYNAM = "Old name";
    ASSERT_EQ(write_raw(dir / "old.hdf"), 0);
    NEWHSE();
    ASSERT_EQ(inbufs(dir / "old.hdf"), 0);
    for (int k = 11; k <= 20; ++k) EXPECT_EQ(RAWDAT.ROOFSL(k), 0.0f);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(RAWDAT.ROOFSL(k), float(k));
        EXPECT_EQ(RAWDAT.ROOFSL(64 + k), float(10 + k));
    }
    EXPECT_EQ(SUMMR1.CMPPTR(9, 10, 3), 42);
    EXPECT_EQ(RAWDAT.WTHRF, 1);
    EXPECT_EQ(RAWCHR.CTYNAM.trimmed(), "STATION 1");
    EXPECT_EQ(RAWDAT.WTHREG, 1);
}

// Every transferred element comes back bit for bit, and the file written
// again is the same file.
TEST_F(HouseFile, RoundTripOfAFullHouse) {
    std::mt19937 rng(20240607);
    fake_directory(dir / "w");
    random_full_house(*this, rng);
    ASSERT_EQ(save(dir / "a.hdf"), 1);

    hdf::Collect before;
    hdf::Context c1;
    hdf::house_records(before, c1);
    const auto want = item_bytes(before.records, &c1, &c1 + 1);

    NEWHSE();
    QEM001.QEMOPT.fill(0);
    ASSERT_EQ(load(dir / "a.hdf"), 1);
    hdf::Collect after;
    hdf::Context c2;
    hdf::house_records(after, c2);
    const auto got = item_bytes(after.records, &c2, &c2 + 1);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) ASSERT_EQ(got[k], want[k]) << "item " << k;

    ASSERT_EQ(save(dir / "b.hdf"), 1);
    EXPECT_EQ(file_bytes(dir / "a.hdf"), file_bytes(dir / "b.hdf"));
}

// The photovoltaic switch of the general record follows the module: a
// module of 0 or below (no array) writes 0 and no photovoltaic record, so
// that the file read back and saved again is the same file (a module below
// -32768 once wrote -32768, whose file read back gave 0).
TEST_F(HouseFile, PhotovoltaicSwitchFollowsTheModuleAndSavesTwiceAlike) {
    const struct {
        rt::int32 module;
        rt::int16 written;
    } cases[] = {{-40000, 0}, {-1, 0}, {0, 0}, {1, 1}, {6, 6}, {40000, 32767}};
    fake_directory(dir / "w");
    std::size_t without = 0;
    for (const auto& c : cases) {
        std::mt19937 rng(20261231);
        random_full_house(*this, rng);
        ORBDAT.PV_Module = c.module;
        ASSERT_EQ(save(dir / "a.hdf"), 1) << c.module;
        const long at = file_offset_of(&RAWDAT.GENDES(164));
        const auto a = file_bytes(dir / "a.hdf");
        rt::int16 got = 0;
        ASSERT_GT(at, 0);
        std::memcpy(&got, a.data() + at, sizeof got);
        EXPECT_EQ(got, c.written) << c.module;
        // The record: the module, ten reals and two 40-letter texts.
        if (c.module == 0) without = a.size();
        if (c.module == 1) EXPECT_EQ(a.size(), without + 4 + 40 + 80);
        NEWHSE();
        ASSERT_EQ(load(dir / "a.hdf"), 1) << c.module;
        ASSERT_EQ(save(dir / "b.hdf"), 1) << c.module;
        EXPECT_EQ(file_bytes(dir / "b.hdf"), a) << c.module;
    }
    // The file the fuzz target found (its module far below -32768, the
    // case of -40000 above) holds reals no house has: it is refused,
    // naming the first.
    const fs::path found = fs::path(RUVOVAR_SOURCE_DIR) / "fuzz/corpus/house_file/resave_no_pv_array.hdf";
    EXPECT_EQ(load(found), 0);
    EXPECT_EQ(house_file_state().load_status, HDF_BAD_VALUE);
    EXPECT_EQ(house_file_state().bad_real.field, "RAWDAT.OCCFRC(2)");
}

// The house image in memory holds exactly the bytes of the file the handler
// writes, reads back to the same house, touches no file, and a cut image
// fails as a cut file does.
TEST_F(HouseFile, MemoryImageIsTheFileByteForByte) {
    std::mt19937 rng(20261217);
    fake_directory(dir / "w");
    random_full_house(*this, rng);
    ASSERT_EQ(save(dir / "a.hdf"), 1);
    const auto file = file_bytes(dir / "a.hdf");
    auto entries = [&] { return std::distance(fs::directory_iterator(dir), fs::directory_iterator{}); };
    const auto before = entries();

    FILNAM.HFILE1 = stored(dir / "image.hdf");
    std::string image = "left over";
    rt::int32 st = 0;
    save_house_image(image, st);
    ASSERT_EQ(st, 1);
    EXPECT_EQ(std::vector<char>(image.begin(), image.end()), file);

    NEWHSE();
    QEM001.QEMOPT.fill(0);
    load_house_image(image, st);
    ASSERT_EQ(st, 1);
    EXPECT_EQ(house_file_state().load_status, 0);
    EXPECT_FALSE(fs::exists(dir / "image.hdf"));
    EXPECT_EQ(entries(), before);
    ASSERT_EQ(save(dir / "b.hdf"), 1);
    EXPECT_EQ(file_bytes(dir / "b.hdf"), file);

    // Cut inside the general record: refused with the file's status.
    put_bytes(dir / "cut.hdf", std::vector<char>(file.begin(), file.begin() + kGeneral));
    ASSERT_EQ(load(dir / "cut.hdf"), 0);
    const rt::int32 file_status = house_file_state().load_status;
    load_house_image(image.substr(0, kGeneral), st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(house_file_state().load_status, file_status);
    EXPECT_NE(file_status, 0);
}

// The bytes of the blocks a house clearing clears.
struct Snapshot {
    std::vector<std::pair<const char*, std::string>> blocks;
    template <class B>
    void add(const char* name, const B& b) {
        blocks.emplace_back(name, std::string(reinterpret_cast<const char*>(&b), sizeof b));
    }
};

// A house read after a bigger one holds exactly what it holds when read
// into cleared blocks: every house block byte for byte, although clearing
// reaches only the room entries in use.  The first house has six rooms,
// room 1 with up to 39 entries per type; before the second is read, room
// 1's counts are lowered as the generated room of a calculation lowers them
// (its entries past the new counts stay).
TEST_F(HouseFile, ASecondHouseLeavesNothingOfABiggerFirst) {
    std::mt19937 rng(20261218);
    fake_directory(dir / "w");
    random_full_house(*this, rng);  // two rooms of at most 2 entries per type
    ASSERT_EQ(save(dir / "small.hdf"), 1);

    auto big_rooms = [] {
        ROOMDAT.NROOMS = 6;
        for (int r = 1; r <= 32; ++r)
            for (int t = 1; t <= 26; ++t) ROOMDAT.INTRIES(r, t) = r == 1 ? 40 - t : r <= 6 ? (r + t) % 3 : 0;
    };
    NEWHSE();
    shape_full_house();
    big_rooms();
    fill_records_at_random(rng);
    shape_full_house();
    big_rooms();
    name_station(3);
    ASSERT_EQ(save(dir / "big.hdf"), 1);

    auto snapshot = [] {
        Snapshot s;
        s.add("RAWDAT", RAWDAT), s.add("RAWCHR", RAWCHR), s.add("CALDAT", CALDAT), s.add("CALDATC", CALDATC);
        s.add("ROOMDAT", ROOMDAT), s.add("ROOMDATC", ROOMDATC), s.add("BSMT96", BSMT96), s.add("BSMT96C", BSMT96C);
        s.add("CODAT1", CODAT1), s.add("CODAT2", CODAT2), s.add("HEATPM", HEATPM), s.add("COOLCM", COOLCM);
        s.add("HRVDAT", HRVDAT), s.add("SUMMR1", SUMMR1), s.add("GARAGEDAT", GARAGEDAT);
        s.add("GARAGEDATC", GARAGEDATC);
        return s;
    };

    // Cold: the room blocks as at start, then the small house.
    blockview::zero_block(ROOMDAT);
    blockview::blank_block(ROOMDATC);
    ASSERT_EQ(load(dir / "small.hdf"), 1);
    const Snapshot cold = snapshot();

    // The big house, room 1's counts lowered to the house's, the small house.
    ASSERT_EQ(load(dir / "big.hdf"), 1);
    ASSERT_EQ(ROOMDAT.INTRIES(1, 1), 39);
    keep_room_entry_extent();
    for (int t = 1; t <= 26; ++t) ROOMDAT.INTRIES(1, t) = std::min<int>(RAWDAT.NTRIES(t), 3);
    ASSERT_FALSE(ROOMDATC.CWCFCOD(1, 1, 30).is_blank()) << "the fixture leaves entries past the counts";
    ASSERT_EQ(load(dir / "small.hdf"), 1);
    const Snapshot warm = snapshot();

    ASSERT_EQ(warm.blocks.size(), cold.blocks.size());
    for (std::size_t b = 0; b < cold.blocks.size(); ++b) {
        const std::string& w = warm.blocks[b].second;
        const std::string& c = cold.blocks[b].second;
        const auto diff = std::mismatch(w.begin(), w.end(), c.begin());
        EXPECT_TRUE(diff.first == w.end()) << cold.blocks[b].first << " differs from byte "
                                           << (diff.first - w.begin());
    }
}

// A house with only doors: behind the general record come the door
// locations (6 bytes), the totals of type 3 (16 + 16) and its code record
// (92); the ventilation record follows.
TEST_F(HouseFile, DoorOnlyHouseLayout) {
    NEWHSE();
    fake_directory(dir / "w");
    name_station(1);
    RAWDAT.NTRIES(3) = 2;
    RAWCHR.CMPLOC(9, 1) = "M1";
    RAWCHR.CMPLOC(9, 2) = "M12";
    CALDAT.AREA(3) = 4.5f;
    CALDAT.ELRVAL(3, 2) = 0.75f;
    RAWCHR.WCFCOD(3, 1) = "DOORCODE01";
    RAWDAT.WCFREL(3, 2, 2) = 0.9f;
    HRVDAT.EXHFLO(1, 1) = 123.25f;
    ASSERT_EQ(write_raw(dir / "d.hdf"), 0);
    const auto b = file_bytes(dir / "d.hdf");
    const long at = 7 + kGeneral;
    EXPECT_EQ(std::string(b.data() + at, 6), "M1 M12");
    rt::real4 v = 0;
    std::memcpy(&v, b.data() + at + 6, 4);
    EXPECT_EQ(v, 4.5f);  // AREA(3)
    std::memcpy(&v, b.data() + at + 6 + 16 + 12, 4);
    EXPECT_EQ(v, 0.75f);  // ELRVAL(3,2)
    EXPECT_EQ(std::string(b.data() + at + 38, 10), "DOORCODE01");
    std::memcpy(&v, b.data() + at + 38 + 46 + 32 + 6 + 4, 4);
    EXPECT_EQ(v, 0.9f);  // WCFREL(3,2,2)
    std::memcpy(&v, b.data() + at + 6 + 32 + 92, 4);
    EXPECT_EQ(v, 123.25f) << "the ventilation record follows the code record";
}

// A foundation behind an empty slot is saved and read back in its slot.
TEST_F(HouseFile, FoundationBehindAnEmptySlotIsKept) {
    NEWHSE();
    fake_directory(dir / "w");
    name_station(1);
    BSMT96.IFNDATN(2, 1) = 2;
    BSMT96.RFNDATN(2, 3) = 40;
    BSMT96C.FNDLABEL(2, 1) = "Basement";
    ASSERT_EQ(save(dir / "f.hdf"), 1);
    NEWHSE();
    ASSERT_EQ(load(dir / "f.hdf"), 1);
    EXPECT_EQ(BSMT96.IFNDATN(1, 1), 0);
    EXPECT_EQ(BSMT96.IFNDATN(2, 1), 2);
    EXPECT_EQ(BSMT96.RFNDATN(2, 3), 40.0f);
    EXPECT_EQ(BSMT96C.FNDLABEL(2, 1).trimmed(), "Basement");
}

// A house loaded has the weather of its location loaded: its directory
// station, or its own weather file; a failed load loads no weather.
TEST_F(HouseFile, LoadLoadsTheWeatherLocation) {
    NEWHSE();
    fake_directory(dir / "w");
    name_station(2);
    ASSERT_EQ(save(dir / "s.hdf"), 1);
    ASSERT_EQ(load(dir / "s.hdf"), 1);
    EXPECT_EQ(location_calls().count, 1);
    EXPECT_EQ(location_calls().mode, 1);

    NEWHSE();
    RAWDAT.WTHRF = -13;
    put_bytes(dir / "Own.wth", {'w'});
    FILNAM.HFILES(2) = stored(dir / "Own.wth");
    ASSERT_EQ(save(dir / "u.hdf"), 1);
    location_calls() = LocationCalls{};
    ASSERT_EQ(load(dir / "u.hdf"), 1);
    EXPECT_EQ(location_calls().count, 1);
    EXPECT_EQ(location_calls().mode, 2);
    EXPECT_EQ(location_calls().file, stored(dir / "Own.wth"));
    EXPECT_EQ(FILNAM.HFILE1.trimmed(), stored(dir / "u.hdf")) << "the name of the house file is given back";

    location_calls() = LocationCalls{};
    auto b = file_bytes(dir / "s.hdf");
    b.resize(100);
    put_bytes(dir / "s.hdf", b);
    EXPECT_EQ(load(dir / "s.hdf"), 0);
    EXPECT_EQ(location_calls().count, 0);
}

// A save that fails leaves the file that was there; a load that cannot
// open its file leaves the house that was there.
TEST_F(HouseFile, FailuresLoseNothing) {
    NEWHSE();
    fake_directory(dir / "w");
    name_station(1);
    ASSERT_EQ(save(dir / "g.hdf"), 1);
    const auto good = file_bytes(dir / "g.hdf");

    RAWDAT.NTRIES(2) = 70;  // beyond the 64 entries of a type
    EXPECT_EQ(save(dir / "g.hdf"), 0);
    EXPECT_EQ(house_file_state().save_status, HDF_BAD_COUNT);
    EXPECT_EQ(file_bytes(dir / "g.hdf"), good);
    std::size_t files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";

    FILNAM.HFILE1.blank();
    rt::int32 st = 7;
    HSEHND(3, st);
    EXPECT_EQ(st, 0);

    RAWCHR.HSEID0(1) = "Previous";
    EXPECT_EQ(load(dir / "missing.hdf"), 0);
    EXPECT_EQ(RAWCHR.HSEID0(1).trimmed(), "Previous");
}

// What a failed reading puts back of the library record: all of it but
// the room and garage checks' save area, which each check writes before it
// reads.  The fields on both sides of that area come back.
TEST_F(HouseFile, FailedReadingPutsTheLibraryRecordBack) {
    auto& L = LIBREC1;
    L.LIBINT(1) = 5;
    L.HEATINGSYSTEMMODELA(2) = "Model B";
    L.F280_LOADS(2, 32) = 1.5f;
    L.RSV113792(1) = 7;
    L.BATFIL = "batch.txt";
    const house::ReaderSideBlocks before;
    L.LIBINT(1) = 6;
    L.HEATINGSYSTEMMODELA(2) = "Other";
    L.F280_LOADS(2, 32) = 2.5f;
    L.ICMPPTR(1, 1, 1) = 9;
    L.SAVESCTCH1(180) = 4.0f;
    L.RSV113792(1) = 8;
    L.BATFIL = "other.txt";
    before.restore();
    EXPECT_EQ(L.LIBINT(1), 5);
    EXPECT_EQ(L.HEATINGSYSTEMMODELA(2).trimmed(), "Model B");
    EXPECT_EQ(L.F280_LOADS(2, 32), 1.5f);
    EXPECT_EQ(L.RSV113792(1), 7);
    EXPECT_EQ(L.BATFIL.trimmed(), "batch.txt");
}

// A house file name that is a device, a pipe or a folder: refused at once
// (no endless read, no hang), the house in the blocks as it was.
TEST_F(HouseFile, OnlyARegularFileIsRead) {
    const fs::path fifo = dir / "pipe.hdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir / "folder.hdf");
    for (const fs::path& p : {fs::path("/dev/zero"), fifo, dir / "folder.hdf"}) {
        SCOPED_TRACE(p.string());
        RAWCHR.HSEID0(1) = "Previous";
        RAWDAT.GENDES(130) = 7;
        EXPECT_EQ(load(p), 0);
        EXPECT_NE(house_file_state().load_status, 0);
        EXPECT_EQ(RAWCHR.HSEID0(1).trimmed(), "Previous");
        EXPECT_EQ(RAWDAT.GENDES(130), 7);
    }
}

// Saves: each through a temporary of its own (another save's temporary of
// the same house is never touched), never over a device, a pipe or a
// folder, never into the protected program folder.
TEST_F(HouseFile, SavesUseTheirOwnTemporaryAndRegularTargets) {
    NEWHSE();
    fake_directory(dir / "w");
    name_station(1);
    const fs::path target = dir / "a.hdf";
    put_bytes(dir / "a.hdf.tmp~", {'b', 'u', 's', 'y'});
    ASSERT_EQ(save(target), 1);
    EXPECT_EQ(file_bytes(dir / "a.hdf.tmp~"), (std::vector<char>{'b', 'u', 's', 'y'}));
    EXPECT_EQ(load(target), 1);

    const fs::path fifo = dir / "pipe.hdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir / "folder.hdf");
    fs::create_symlink("/dev/null", dir / "null.hdf");
    for (const fs::path& p : {fifo, dir / "folder.hdf", dir / "null.hdf"}) {
        SCOPED_TRACE(p.string());
        EXPECT_EQ(save(p), 0);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(dir / "folder.hdf"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    fs::create_directories(dir / "program");
    rt::set_protected_folder((dir / "program").string());
    EXPECT_EQ(save(dir / "program" / "w.hdf"), 0);
    EXPECT_EQ(save(dir / "program" / ".." / "program" / "w.hdf"), 0);
    rt::set_protected_folder("");
    EXPECT_FALSE(fs::exists(dir / "program" / "w.hdf"));
    // Nothing but the files named above is left in the folder.
    std::size_t files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 2u);
}

// Damaged files: a clear status, no access outside the blocks, and no
// half-loaded house.
TEST_F(HouseFile, DamagedFiles) {
    std::mt19937 rng(7);
    fake_directory(dir / "w");
    random_full_house(*this, rng);
    ASSERT_EQ(save(dir / "good.hdf"), 1);
    const auto good = file_bytes(dir / "good.hdf");
    // Offsets of the counts in the file of this house.
    struct Case {
        const char* what;
        long at;
        int bytes;  // 2 or 4
        int value;
        int status;  // expected status (0: any non-zero)
        int errloc;
    };
    const auto& R = RAWDAT;
    const long roomhdr = file_offset_of(&ROOMDAT.INTRIES(1, 2));
    const long rooms = file_offset_of(&ROOMDAT.IROOMFLAGS(1, 1));
    std::vector<Case> cases = {
        {"1000 foundations", file_offset_of(&R.GENDES(78)), 2, 1000, HDF_BAD_COUNT, 9100},
        {"65 doors", file_offset_of(&R.NTRIES(3)), 2, 65, HDF_BAD_COUNT, 2},
        {"13 fuel rows", file_offset_of(&R.GENDES(21)), 2, 13, HDF_BAD_COUNT, 101},
        {"33 user window codes", file_offset_of(&CALDAT.NUMUSRWCD), 2, 33, HDF_BAD_COUNT, 3},
        {"33 user codes", file_offset_of(&R.GENDES(46)), 2, 33, HDF_BAD_COUNT, 9},
        {"9 lintel types", file_offset_of(&R.GENDES(47)), 2, 9, HDF_BAD_COUNT, 9},
        {"17 fuels", file_offset_of(&FUELC01.NUMDEV), 2, 17, HDF_BAD_COUNT, 8},
        {"33 rooms", file_offset_of(&R.GENDES(130)), 2, 33, HDF_BAD_COUNT, 9001},
        {"65 room walls", roomhdr, 4, 65, HDF_BAD_COUNT, 9001},
        {"129 readings", file_offset_of(&METER01.MSPECS(2, 1)), 4, 129, HDF_BAD_COUNT, 1102},
        // A negative count is refused like one beyond its array.
        {"-1 foundations", file_offset_of(&R.GENDES(78)), 2, -1, HDF_BAD_COUNT, 9100},
        {"-1 doors", file_offset_of(&R.NTRIES(3)), 2, -1, HDF_BAD_COUNT, 2},
        {"-1 fuel rows", file_offset_of(&R.GENDES(21)), 2, -1, HDF_BAD_COUNT, 101},
        {"-1 user window codes", file_offset_of(&CALDAT.NUMUSRWCD), 2, -1, HDF_BAD_COUNT, 3},
        {"-1 user codes", file_offset_of(&R.GENDES(46)), 2, -1, HDF_BAD_COUNT, 9},
        {"-1 lintel types", file_offset_of(&R.GENDES(47)), 2, -1, HDF_BAD_COUNT, 9},
        {"-1 fuels", file_offset_of(&FUELC01.NUMDEV), 2, -1, HDF_BAD_COUNT, 8},
        {"-1 rooms", file_offset_of(&R.GENDES(130)), 2, -1, HDF_BAD_COUNT, 9001},
        {"-1 room walls", roomhdr, 4, -1, HDF_BAD_COUNT, 9001},
        {"-1 readings", file_offset_of(&METER01.MSPECS(2, 1)), 4, -1, HDF_BAD_COUNT, 1102},
    };
    // In the quick-entry run mode the quick-entry model and the meters are
    // saved with the house: after a failed load they are those of a new
    // house, whatever the previous house held (no mix of two houses).
    ASSERT_EQ(DEVICE.RUNMODE(), 2001);
    const auto qem_before = QEM001;
    const auto meters_before = METER01;
    auto failed_load_from = [&](const QEM001_t& qem, const METER01_t& meters) {
        QEM001 = qem;
        METER01 = meters;
        EXPECT_EQ(load(dir / "bad.hdf"), 0);
        return std::make_pair(QEM001, METER01);
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_GT(k.at, 0);
        put_bytes(dir / "bad.hdf", good);
        if (k.bytes == 2)
            patch<rt::int16>(dir / "bad.hdf", k.at, rt::int16(k.value));
        else
            patch<rt::int32>(dir / "bad.hdf", k.at, k.value);
        RAWCHR.HSEID0(1) = "Previous";
        const auto [qem, meters] = failed_load_from(qem_before, meters_before);
        EXPECT_EQ(house_file_state().load_status, k.status);
        EXPECT_EQ(house_file_state().errloc, k.errloc);
        EXPECT_TRUE(RAWCHR.HSEID0(1).is_blank()) << "a new house, not part of the file";
        EXPECT_NE(std::memcmp(&qem, &qem_before, sizeof qem), 0) << "not the previous house's quick-entry model";
        EXPECT_NE(std::memcmp(&meters, &meters_before, sizeof meters), 0) << "not the previous house's meters";
        QEM001_t other_qem{};
        METER01_t other_meters{};
        const auto [qem2, meters2] = failed_load_from(other_qem, other_meters);
        EXPECT_EQ(std::memcmp(&qem, &qem2, sizeof qem), 0) << "the new house's quick-entry model, whole";
        EXPECT_EQ(std::memcmp(&meters, &meters2, sizeof meters), 0) << "the new house's meters";
    }

    // The room group cut short, inside the first room's door locations.
    {
        auto b = good;
        b.erase(b.begin() + (rooms + 2 * 172 + 1), b.end());
        put_bytes(dir / "cut.hdf", b);
        EXPECT_EQ(load(dir / "cut.hdf"), 0);
        EXPECT_LT(house_file_state().load_status, 0);
        EXPECT_EQ(house_file_state().errloc, 9102);
    }
    // Files of random bytes, some with a valid version record in front.
    for (int seed = 1; seed <= 40; ++seed) {
        std::mt19937 r(seed);
        std::vector<char> b(std::size_t(r() % 20000));
        for (auto& c : b) c = char(r() & 0xff);
        if (seed % 2 == 0 && b.size() > 7) std::memcpy(b.data(), "9.34c\x84\x03", 7);
        put_bytes(dir / "noise.hdf", b);
        EXPECT_EQ(load(dir / "noise.hdf"), 0) << "seed " << seed;
        EXPECT_NE(house_file_state().load_status, 0);
    }
}

}  // namespace
}  // namespace house_test
