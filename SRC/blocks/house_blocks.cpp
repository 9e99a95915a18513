// Storage of the house-description blocks and their reset.
#include "rt/std_common.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "blank_text_block.h"
#include "qor/blocks/house_all.h"

namespace qor {

RAWDAT_t RAWDAT;
CALDAT_t CALDAT;
ROOMDAT_t ROOMDAT;
BSMT96_t BSMT96;
CODAT1_t CODAT1;
HEATPM_t HEATPM;
COOLCM_t COOLCM;
HRVDAT_t HRVDAT;
SUMMR1_t SUMMR1;
PARM_t PARM;
GARAGEDAT_t GARAGEDAT;

// The text blocks (RAWCHR, ROOMDATC, BSMT96C, GARAGEDATC: 2.8 MB, and the
// small CALDATC, CODAT2, PARMCH) hold blanks from load on
// (blank_text_block.h): blanking them at start-up cost 700 page faults,
// more than half of a short command's.
QOR_BLANK_TEXT_BLOCK("_ZN3qor6RAWCHRE", 132120);
QOR_BLANK_TEXT_BLOCK("_ZN3qor8ROOMDATCE", 2481152);
QOR_BLANK_TEXT_BLOCK("_ZN3qor7BSMT96CE", 212304);
QOR_BLANK_TEXT_BLOCK("_ZN3qor10GARAGEDATCE", 32160);
QOR_BLANK_TEXT_BLOCK("_ZN3qor7CALDATCE", 1024);
QOR_BLANK_TEXT_BLOCK("_ZN3qor6CODAT2E", 8304);
QOR_BLANK_TEXT_BLOCK("_ZN3qor6PARMCHE", 2048);
static_assert(blank_text_block<RAWCHR_t, 132120>);
static_assert(blank_text_block<ROOMDATC_t, 2481152>);
static_assert(blank_text_block<BSMT96C_t, 212304>);
static_assert(blank_text_block<GARAGEDATC_t, 32160>);
static_assert(blank_text_block<CALDATC_t, 1024>);
static_assert(blank_text_block<CODAT2_t, 8304>);
static_assert(blank_text_block<PARMCH_t, 2048>);

namespace {

using blockview::zero_block;
using blockview::blank_block;

// Load-time contents of SUMMR1: the end-use categories, their fuels and
// the consumption units per MJ of the five fuels.
void fill_summr1_initial(SUMMR1_t& s) {
    static const rt::int32 ptrs[20] = {4, 1, 3, 3, 1, 4, 1, 1, 2, 2, 1, 4, 2, 1, 4, 2, 4, 4, 4, 4};
    static const rt::int32 jfuel[20] = {1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5};
    static const rt::real4 fcvrt[5] = {0.2777777f, 0.0268391f, 0.0259578f, 0.0390625f, 7.16538e-05f};
    for (int i = 1; i <= 32; ++i) {
        s.PTRS(i) = i <= 20 ? ptrs[i - 1] : 1;
        s.JFUEL(i) = i <= 20 ? jfuel[i - 1] : 0;
    }
    for (int f = 1; f <= 5; ++f) s.FCVRT(f) = fcvrt[f - 1];
}

// The blocks hold their reset contents from load time on.  The numeric
// blocks are zero already (static storage of trivially constructed types is
// zero-initialised): writing their zeros again would only make the system
// give the process every page of them (4.4 MB of room blocks alone) at
// start-up; the text blocks are blank already.  Only the non-zero
// contents are set.
template <class... B>
constexpr bool zero_initialised = (std::is_trivially_default_constructible_v<B> && ...);
static_assert(zero_initialised<RAWDAT_t, CALDAT_t, ROOMDAT_t, BSMT96_t, CODAT1_t, HEATPM_t, COOLCM_t, HRVDAT_t,
                               SUMMR1_t, PARM_t, GARAGEDAT_t>);
struct LoadTimeContents {
    LoadTimeContents() { fill_summr1_initial(SUMMR1); }
} load_time_contents;

// ---------------------------------------------------------- room blocks
// The room blocks (4.4 MB) are mostly the entries of the rooms' components:
// arrays whose last index is the entry number 1..64.  The entries that can
// hold anything are those up to the entry counts INTRIES: every step that
// fills entries fills them up to a room's count (the reader, the room
// generated for a house without rooms, the room checks) or writes zeros
// past it (the room loads), and the generated room clears the entries past
// the counts it sets.  The steps that lower an entry count (the room checks
// packing a room's entries, the generated room) first keep the extent in
// use (keep_room_entry_extent), so the next clearing still reaches the
// entries they leave behind the lowered count.
//
// Clearing therefore stops, in each room, at the room's largest entry
// count (or the extent kept for it): the room arrays are stored room by
// room with the entry number the last index, so entries 1..n of a room,
// under every other index, are the first n/64 of the room's stretch of the
// array, and a room with no entries is not touched.  A count outside 0..64
// (a damaged file stopped the reading) clears the whole of its room.

constexpr int kEntries = 64, kRooms = 32;
using RoomExtents = std::array<int, kRooms>;

// The largest extent kept for each room since the last clearing.
RoomExtents& kept_room_entry_extents() {
    static RoomExtents kept{};
    return kept;
}

// The largest entry count of room r, all 64 when one is out of range.
int room_entry_extent(int r) {
    int used = 0;
    for (int t = 1; t <= 26; ++t) {
        const rt::int32 n = ROOMDAT.INTRIES(r, t);
        if (n < 0 || n > kEntries) return kEntries;
        if (n > used) used = n;
    }
    return used;
}

// The entries of each room that can hold anything.
RoomExtents room_entries_in_use() {
    RoomExtents used{};
    for (int r = 1; r <= kRooms; ++r) used[r - 1] = std::max(room_entry_extent(r), kept_room_entry_extents()[r - 1]);
    return used;
}

// Entries 1..used[r] of each room r of a room array whose last index is the
// entry number.
template <class T, int... D>
void clear_entries(rt::FArrayByFirst<T, D...>& a, const RoomExtents& used, unsigned char fill) {
    using A = rt::FArrayByFirst<T, D...>;
    static_assert(A::extents.back() == kEntries, "the entry number must be the last index");
    static_assert(A::extents.front() == kRooms, "the room number must be the first index");
    static_assert(std::is_trivially_copyable_v<T>);
    for (int r = 1; r <= kRooms; ++r)
        if (used[r - 1] > 0)
            std::memset(static_cast<void*>(a.group_data(r)), fill,
                        sizeof(T) * A::group / kEntries * std::size_t(used[r - 1]));
}
template <class A>
void clear_whole(A& a, unsigned char fill) {
    static_assert(std::is_trivially_copyable_v<A>);
    std::memset(static_cast<void*>(&a), fill, sizeof(a));
}

// Every member of the room blocks, by the sizes listed: a member added to a
// block and not to the clearing below stops the build.
constexpr std::size_t kRoomdatMembers =
    sizeof(ROOMDAT_t::INTRIES) + sizeof(ROOMDAT_t::INUMWIN) + sizeof(ROOMDAT_t::IWCFINT) +
    sizeof(ROOMDAT_t::RSECTAD) + sizeof(ROOMDAT_t::RROOFSL) + sizeof(ROOMDAT_t::RWCFREL) +
    sizeof(ROOMDAT_t::RWINDOW) + sizeof(ROOMDAT_t::RAREA) + sizeof(ROOMDAT_t::RARNET) +
    sizeof(ROOMDAT_t::RELAREA) + sizeof(ROOMDAT_t::RELRVAL) + sizeof(ROOMDAT_t::RELANET) +
    sizeof(ROOMDAT_t::NROOMS) + sizeof(ROOMDAT_t::RAGHTR) + sizeof(ROOMDAT_t::RWNDHTR) +
    sizeof(ROOMDAT_t::RFNDHTR) + sizeof(ROOMDAT_t::RVNTHTR) + sizeof(ROOMDAT_t::ROOMSUMMARY) +
    sizeof(ROOMDAT_t::ROOMTOTALS) + sizeof(ROOMDAT_t::IROOMFLAGS) + sizeof(ROOMDAT_t::RROOMDIM);
static_assert(kRoomdatMembers == sizeof(ROOMDAT_t), "every member of ROOMDAT is cleared");
constexpr std::size_t kRoomdatcMembers = sizeof(ROOMDATC_t::ROOMNAME) + sizeof(ROOMDATC_t::CCMPLOC) +
                                         sizeof(ROOMDATC_t::CWINCDE) + sizeof(ROOMDATC_t::CWCFCOD) +
                                         sizeof(ROOMDATC_t::CLTLCOD) + sizeof(ROOMDATC_t::CAGNAME) +
                                         sizeof(ROOMDATC_t::CWINDOWNAME);
static_assert(kRoomdatcMembers == sizeof(ROOMDATC_t), "every member of ROOMDATC is cleared");

void clear_room_blocks() {
    const RoomExtents used = room_entries_in_use();
    kept_room_entry_extents() = RoomExtents{};
    auto& R = ROOMDAT;
    clear_entries(R.INUMWIN, used, 0);
    clear_entries(R.IWCFINT, used, 0);
    clear_entries(R.RSECTAD, used, 0);
    clear_entries(R.RWCFREL, used, 0);
    clear_entries(R.RWINDOW, used, 0);
    clear_entries(R.RELAREA, used, 0);
    clear_entries(R.RELRVAL, used, 0);
    clear_entries(R.RELANET, used, 0);
    clear_entries(R.RAGHTR, used, 0);
    clear_entries(R.RWNDHTR, used, 0);
    // The roof slopes of room r are two entry numbers apart (e and e + 64),
    // and the rest is per room or per house: small, cleared whole.
    clear_whole(R.INTRIES, 0);
    clear_whole(R.RROOFSL, 0);
    clear_whole(R.RAREA, 0);
    clear_whole(R.RARNET, 0);
    R.NROOMS = 0;
    clear_whole(R.RFNDHTR, 0);
    clear_whole(R.RVNTHTR, 0);
    clear_whole(R.ROOMSUMMARY, 0);
    clear_whole(R.ROOMTOTALS, 0);
    clear_whole(R.IROOMFLAGS, 0);
    clear_whole(R.RROOMDIM, 0);
    auto& C = ROOMDATC;
    clear_whole(C.ROOMNAME, ' ');
    clear_entries(C.CCMPLOC, used, ' ');
    clear_entries(C.CWINCDE, used, ' ');
    clear_entries(C.CWCFCOD, used, ' ');
    clear_entries(C.CLTLCOD, used, ' ');
    clear_entries(C.CAGNAME, used, ' ');
    clear_entries(C.CWINDOWNAME, used, ' ');
}

// ------------------------------------------------ foundation detail lines
// The foundations' detail lines (RFNDDET, FNDDETCH: 330 KB) are the room
// loads' lines of each foundation, line n the last index.  Foundation i
// holds lines 1..IFNDDET(i) + 3 (its components, then three fixed lines);
// the room loads fill them and set the count, keeping the extent first
// (keep_foundation_detail_extent) so lines left past a lowered count are
// still cleared.  Clearing therefore stops at the largest count + 3 of any
// foundation, three lines at least (a quick-entry house names line 1 of
// foundation 1); a count outside 0..263 clears every line.

constexpr int kDetailLines = 266;

int& kept_detail_extent() {
    static int kept = 0;
    return kept;
}

int detail_extent() {
    int used = 3;
    for (int f = 1; f <= 24; ++f) {
        const rt::int32 n = BSMT96.IFNDDET(f);
        if (n < 0 || n > kDetailLines - 3) return kDetailLines;
        used = std::max(used, int(n) + 3);
    }
    return used;
}

template <class T, int... D>
void clear_lines(rt::FArray<T, D...>& a, int used, unsigned char fill) {
    static_assert(rt::FArray<T, D...>::extents.back() == kDetailLines, "the line number must be the last index");
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(static_cast<void*>(&a), fill, sizeof(a) / kDetailLines * std::size_t(used));
}

constexpr std::size_t kBsmt96Members = sizeof(BSMT96_t::IFNDATN) + sizeof(BSMT96_t::RFNDATN) +
                                       sizeof(BSMT96_t::RFNDDET) + sizeof(BSMT96_t::IFNDDET) +
                                       sizeof(BSMT96_t::IATTACHTO) + sizeof(BSMT96_t::RATTACHTO) +
                                       sizeof(BSMT96_t::ISPECEXPOSED) + sizeof(BSMT96_t::RSPECEXPOSED);
static_assert(kBsmt96Members == sizeof(BSMT96_t), "every member of BSMT96 is cleared");
constexpr std::size_t kBsmt96cMembers = sizeof(BSMT96C_t::CFND2) + sizeof(BSMT96C_t::CFND3) +
                                        sizeof(BSMT96C_t::CFND5) + sizeof(BSMT96C_t::CFND7) +
                                        sizeof(BSMT96C_t::CFNDID) + sizeof(BSMT96C_t::CFND10) +
                                        sizeof(BSMT96C_t::FNDLABEL) + sizeof(BSMT96C_t::FNDDETCH);
static_assert(kBsmt96cMembers == sizeof(BSMT96C_t), "every member of BSMT96C is cleared");

void clear_foundation_blocks(bool whole) {
    const int used = whole ? kDetailLines : std::max(detail_extent(), kept_detail_extent());
    kept_detail_extent() = 0;
    auto& B = BSMT96;
    clear_whole(B.IFNDATN, 0);
    clear_whole(B.RFNDATN, 0);
    clear_lines(B.RFNDDET, used, 0);
    clear_whole(B.IFNDDET, 0);
    clear_whole(B.IATTACHTO, 0);
    clear_whole(B.RATTACHTO, 0);
    clear_whole(B.ISPECEXPOSED, 0);
    clear_whole(B.RSPECEXPOSED, 0);
    auto& C = BSMT96C;
    clear_whole(C.CFND2, ' ');
    clear_whole(C.CFND3, ' ');
    clear_whole(C.CFND5, ' ');
    clear_whole(C.CFND7, ' ');
    clear_whole(C.CFNDID, ' ');
    clear_whole(C.CFND10, ' ');
    clear_whole(C.FNDLABEL, ' ');
    clear_lines(C.FNDDETCH, used, ' ');
}

void clear_other_house_blocks(bool whole) {
    zero_block(RAWDAT);
    blank_block(RAWCHR);
    zero_block(CALDAT);
    blank_block(CALDATC);
    clear_foundation_blocks(whole);
    zero_block(CODAT1);
    blank_block(CODAT2);
    zero_block(HEATPM);
    zero_block(COOLCM);
    zero_block(HRVDAT);
    zero_block(SUMMR1);
    fill_summr1_initial(SUMMR1);
    zero_block(GARAGEDAT);
    blank_block(GARAGEDATC);
}

}  // namespace

void keep_foundation_detail_extent() { kept_detail_extent() = std::max(kept_detail_extent(), detail_extent()); }

void keep_room_entry_extent() {
    RoomExtents& kept = kept_room_entry_extents();
    for (int r = 1; r <= kRooms; ++r) kept[r - 1] = std::max(kept[r - 1], room_entry_extent(r));
}

int room_entry_extent_in_use() {
    const RoomExtents used = room_entries_in_use();
    return *std::max_element(used.begin(), used.end());
}

void clear_room_entry_loads() {
    const RoomExtents used = room_entries_in_use();
    clear_entries(ROOMDAT.RAGHTR, used, 0);
    clear_entries(ROOMDAT.RWNDHTR, used, 0);
}

void clear_house_description() {
    clear_room_blocks();
    clear_other_house_blocks(false);
}

void reset_house_blocks() {
    // Everything, whatever the counts say.
    zero_block(ROOMDAT);
    blank_block(ROOMDATC);
    kept_room_entry_extents() = RoomExtents{};
    clear_other_house_blocks(true);
    zero_block(PARM);
    blank_block(PARMCH);
}

}  // namespace qor
