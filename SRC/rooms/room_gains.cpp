// Occupant, kitchen and laundry gains of the design cooling load, placed in
// the rooms and in the living space of basements.
#include "rt/std_common.h"

#include <algorithm>

#include "qor/rooms.h"
#include "rooms_internal.h"

namespace qor {

namespace {
// The room's type (1 kitchen, 2 living room, 3 dining room, anything else an
// ordinary room) is item 2 of its flags; item 1 is its level.
rt::int32 room_type(int r) { return ROOMDAT.IROOMFLAGS(r, 2); }
}  // namespace

void DISTRIBUTE_COOLING_GAINS(const rt::int32& generated_room, const rt::real4& occupant_gain,
                              const rt::real4& kitchen_gain, const rt::real4& laundry_gain) {
    auto& S = ROOMDAT.ROOMSUMMARY;
    auto& F = BSMT96.RFNDATN;
    const int nrooms = std::min<int>(ROOMDAT.NROOMS, 32);
    int count[4] = {};
    for (int r = 1; r <= nrooms; ++r) {
        S(r, 8) = S(r, 9) = 0.0f;
        const rt::int32 kind = room_type(r);
        if (kind >= 1 && kind <= 3) ++count[kind];
    }
    auto living_space = [](int f) {
        const rt::int32 t = BSMT96.IFNDATN(f, 1);
        return (t == 2 || t == 7) ? BSMT96.IFNDATN(f, 5) : 0;
    };
    for (int f = 1; f <= 24; ++f) {
        F(f, 49) = F(f, 50) = 0.0f;
        const rt::int32 kind = living_space(f);
        if (kind >= 1 && kind <= 3) ++count[kind];
    }
    // Gives `gain` / count to every room and basement of the kind.
    auto spread = [&](int kind, rt::real4 gain, int column, int value) {
        const rt::real4 each = gain / rt::real4(count[kind]);
        for (int r = 1; r <= nrooms; ++r)
            if (room_type(r) == kind) S(r, column) += each;
        for (int f = 1; f <= 24; ++f)
            if (living_space(f) == kind) F(f, value) += each;
    };
    const std::string room1 = std::string("(").append(ROOMDATC.ROOMNAME(1).trimmed()) + ").";
    if (count[1] > 0) {
        spread(1, kitchen_gain, 9, 50);
        WINMSG(" Kitchen adding" + rooms::line("", count[1], kitchen_gain));
    } else {
        S(1, 9) = kitchen_gain;
        if (generated_room == 0) WINMSG("Kitchen gains to Room #1 " + room1);
    }
    if (count[2] > 0) {
        spread(2, occupant_gain, 8, 49);
    } else if (count[3] > 0) {
        spread(3, occupant_gain, 8, 49);
    } else {
        S(1, 8) += occupant_gain;
        if (generated_room == 0) WINMSG("People gains to Room #1 " + room1);
    }
    const rt::int32 place = RAWDAT.GENDES(128), n = RAWDAT.GENDES(129);
    if (place == 1 && n >= 1 && n <= 32)
        S(n, 9) += laundry_gain;
    else if (place == 2 && n >= 1 && n <= 24)
        F(n, 50) += laundry_gain;
}

}  // namespace qor
