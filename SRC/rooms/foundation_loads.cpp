// Foundation design loads by foundation kind, and their sharing among the
// rooms that sit on each foundation.
#include "rt/std_common.h"

#include "qor/rooms.h"
#include "rooms_internal.h"

namespace qor {

using rooms::diagline;

void FND_DESIGN_HEAT_LOSS_GAIN(FoundationLoads& loads) {
    const rt::int32 diag = DEVICE.DIAGON();
    if (diag == 1) WINMSG(" *** FND_Design_Heat_Loss 2004 ***");
    // The loop below adds to these totals, so they must start at zero in each run.
    for (int k : {106, 107, 108, 110, 111, 112}) RAWDAT.GENDAT(k) = 0.0f;
    char buf[96];
    for (int i = 1; i <= 24; ++i) {
        const rt::int32 t = BSMT96.IFNDATN(i, 1);
        // Cleared before the kind is tested, so an empty slot cannot keep loads from an earlier
        // run in the caller's static array.
        loads(i, 1) = loads(i, 2) = loads(i, 3) = 0.0f;
        if (t <= 0) continue;
        if (diag == 1) {
            std::snprintf(buf, sizeof buf, " FOUNDATION type%4d%4d%4d", i, int(t), int(BSMT96.IFNDATN(i, 4)));
            WINMSG(buf);
        }
        // k selects the heat loss total of the kind: 108 slabs, 107 crawl spaces, 106 the rest.
        // The matching gain total lies four places higher, so a slab adds to 108 and 112.
        int k;
        if (t == 3) {
            SLAB_DESIGN_HEAT_LOSS_GAIN(i, loads, diag);
            k = 108;
        } else if (t > 3 && t < 7) {
            CRAWL_DESIGN_HEAT_LOSS_GAIN(i, loads, diag);
            k = 107;
        } else {
            BASEMENT2_DESIGN_HEAT_LOSS_GAIN(i, loads, diag);
            k = 106;
        }
        RAWDAT.GENDAT(k) += loads(i, 1);
        RAWDAT.GENDAT(k + 4) += loads(i, 2);
        if (diag == 1) {
            std::snprintf(buf, sizeof buf, " FND_Heat_Gain%4d%4d%10.1f%10.1f", i, k + 4, double(loads(i, 2)),
                          double(RAWDAT.GENDAT(k + 4)));
            WINMSG(buf);
        }
    }
}

// Works in two stages: the first sums the room areas over each foundation, the second splits the
// loads by those areas. The local arrays have 25 elements so that foundation numbers 1 to 24 index
// them directly.
void ASSIGN_FOUNDATION_LOADS(const FoundationLoads& loads, const rt::int32& no_rooms, rt::int32& status) {
    int slabcs[25] = {}, bsm[25] = {}, refd[25] = {};
    rt::real4 slabover[25] = {}, csover[25] = {}, bsmover[25] = {};
    int nslab = 0, ncs = 0, nbsm = 0, nall = 0;
    const int nrooms = ROOMDAT.NROOMS;
    for (int f = 1; f <= 24; ++f) {
        const rt::int32 t = BSMT96.IFNDATN(f, 1);
        if (t > 1 && t < 8) {
            ++nall;
            if (t == 2 || t == 7) {
                bsm[f] = t;
                ++nbsm;
            } else {
                slabcs[f] = t;
                if (t == 3)
                    ++nslab;
                else
                    ++ncs;
            }
        }
        for (int r = 1; r <= nrooms; ++r) {
            if (ROOMDAT.IROOMFLAGS(r, 3) != f) continue;
            ++refd[f];
            const rt::real4 a = ROOMDAT.ROOMSUMMARY(r, 1);
            // A foundation has one kind, so its rooms' areas gather in one of the three sums, and
            // the later stage must read the sum of the same kind.
            if (t == 3)
                slabover[f] += a;
            else if (t == 2 || t == 7)
                bsmover[f] += a;
            else
                csover[f] += a;
        }
    }
    int errors = 0;
    if (nall > 0) {
        if (rooms::diag()) {
            WINMSG(rooms::line(" iR jR iE", nslab, ncs, nbsm));
            auto row = [&](const char* label, auto* v) {
                std::string s = label;
                for (int f = 1; f <= nall; ++f) s += rooms::line("", v[f]);
                WINMSG(s);
            };
            row(" iFndSlabCS", slabcs);
            row(" iFndsRefd ", refd);
            row(" SlabOver  ", slabover);
            row(" CSOver    ", csover);
            if (nbsm > 0) {
                row(" iFndBsm   ", bsm);
                row(" BsmOver   ", bsmover);
            }
        }
        // A generated room has no foundation assignment to verify, so these messages apply to
        // houses with their own rooms.
        if (no_rooms == 0) {
            for (int f = 1; f <= 24; ++f) {
                int text = 0;
                // A slab or crawl space with less than 0.1 of room area over it is an error in
                // itself. A basement is an error only if it also exchanges more than 0.1 W with
                // the space above, since otherwise there is nothing to hand out.
                if (slabcs[f] == 3 && slabover[f] < 0.1f)
                    text = 1554;
                else if (slabcs[f] > 0 && slabcs[f] != 3 && csover[f] < 0.1f)
                    text = 1555;
                else if (bsm[f] > 0 && bsmover[f] < 0.1f && loads(f, 3) > 0.1f)
                    text = 1556;
                if (text == 0) continue;
                const std::string msg = rooms::numbered(text, {f, BSMT96.RFNDATN(f, 5)});
                WINMSG(msg);
                WINMB(msg);
                ++errors;
            }
        }
    }
    // One foundation without rooms stops the sharing for the whole house, because its load would
    // have nowhere to go and the room sums would fall short.
    if (errors == 0 && no_rooms == 0) {
        // A room's part is its area over the total area on that foundation: 30 over 120 gives
        // 0.25, so a 1000 W loss adds 250 W. Without any area the result is 0 and no division
        // takes place.
        auto share = [](rt::real4 a, rt::real4 over) { return over > 0.0f ? a / over : over; };
        for (int r = 1; r <= nrooms; ++r) {
            const rt::int32 f = ROOMDAT.IROOMFLAGS(r, 3);
            if (f <= 0) continue;
            if (f > 24) {
                // A room on a foundation the house cannot have takes no share.
                diagline(" No foundation load, room/foundation", r, f);
                continue;
            }
            const rt::int32 t = BSMT96.IFNDATN(f, 1);
            auto& S = ROOMDAT.ROOMSUMMARY;
            const rt::real4 a = S(r, 1);
            if (t == 3 || (t != 2 && t != 7)) {
                const rt::real4 s = share(a, t == 3 ? slabover[f] : csover[f]);
                // Column 12 keeps the foundation share by itself and is overwritten, while column
                // 2 is the running heat loss and is added to. The driver's heating pass must
                // therefore have set column 2 before this call.
                S(r, 12) = s * loads(f, 1);
                S(r, 2) += S(r, 12);
                S(r, 13) = s * loads(f, 2);
                S(r, 3) += S(r, 13);
                diagline(t == 3 ? " Slab load" : " C/S load", r, f, t, s, S(r, 12), S(r, 2), S(r, 13), S(r, 3));
            } else {
                const rt::real4 s = share(a, bsmover[f]);
                // Rooms over a basement share the heat exchanged through the floor between them,
                // loads(f, 3), and not the basement's own loss in loads(f, 1). No gain share is
                // written for them.
                S(r, 12) = s * loads(f, 3);
                S(r, 2) += S(r, 12);
                diagline(" Bsm load", r, f, t, s, S(r, 12), S(r, 2), loads(f, 3), bsmover[f]);
            }
        }
    } else {
        // Adds to the caller's status instead of replacing it. For a generated room errors is
        // still 0, so status stays as it was.
        status += errors;
    }
    if (no_rooms == 1) {
        auto& S = ROOMDAT.ROOMSUMMARY;
        // The generated room's shares start afresh in every run, so that a
        // second calculation does not add its shares to the first one's.
        S(1, 12) = 0.0f;
        S(1, 13) = 0.0f;
        // The single generated room takes every foundation of kinds 2 to 7 in full, so no areas
        // are needed. Basements again give loads(f, 3), the others their loss and gain.
        for (int f = 1; f <= 24; ++f) {
            const rt::int32 t = BSMT96.IFNDATN(f, 1);
            if (t <= 1 || t >= 8) continue;
            if (t == 2 || t == 7) {
                S(1, 12) += loads(f, 3);
                S(1, 2) += loads(f, 3);
                diagline(" NR Bsm load", f, loads(f, 3));
            } else {
                S(1, 12) += loads(f, 1);
                S(1, 2) += loads(f, 1);
                S(1, 13) += loads(f, 2);
                S(1, 3) += loads(f, 2);
                diagline(t == 3 ? " NR Slab load" : " NR C/S load", f, loads(f, 1), loads(f, 2));
            }
        }
    }
}

}  // namespace qor
