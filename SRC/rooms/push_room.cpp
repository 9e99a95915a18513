// The room generated for a house without rooms: room 1 becomes a copy of the
// whole house's above-grade envelope.
#include "rt/std_common.h"

#include <algorithm>

#include "qor/blocks.h"
#include "qor/rooms.h"
#include "rooms_internal.h"

namespace qor {

void PUSH_ROOM() {
    // Room 1's counts become the house's, which may be lower: its texts past
    // them stay.
    keep_room_entry_extent();
    // Entries past the extent in use hold zeros already: only those up to
    // it are set to zero past the new counts.
    const int used = room_entry_extent_in_use();
    auto& R = ROOMDAT;
    auto& RC = ROOMDATC;
    for (int t = 1; t <= 4; ++t) {
        const int n = std::clamp<int>(RAWDAT.NTRIES(t), 0, 64);
        for (int e = 1; e <= n; ++e) {
            R.RELAREA(1, t, e) = CALDAT.ELAREA(t, e);
            R.RELRVAL(1, t, e) = CALDAT.ELRVAL(t, e);
            RC.CWCFCOD(1, t, e) = RAWCHR.WCFCOD(t, e);
            for (int s = 1; s <= 2; ++s) {
                R.RSECTAD(1, t, s, e) = RAWDAT.SECTAD(t, s, e);
                R.RWCFREL(1, t, s, e) = RAWDAT.WCFREL(t, s, e);
                RC.CAGNAME(1, t, s, e) = RAWCHR.AGNAME(t, s, e);
            }
            for (int s = 1; s <= 3; ++s) R.IWCFINT(1, t, s, e) = RAWDAT.WCFINT(t, s, e);
            if (t == 1) {
                R.RROOFSL(1, e) = RAWDAT.ROOFSL(e);
                R.RROOFSL(1, e + 64) = RAWDAT.ROOFSL(e + 64);
            } else if (t == 2) {
                RC.CLTLCOD(1, e) = RAWCHR.LTLCOD(1, e);
            } else if (t == 3) {
                RC.CCMPLOC(1, 9, e) = RAWCHR.CMPLOC(9, e);
            }
        }
        R.INTRIES(1, t) = n;
        for (int e = n + 1; e <= used; ++e) {
            R.RELAREA(1, t, e) = 0.0f;
            R.RELRVAL(1, t, e) = 0.0f;
            for (int s = 1; s <= 2; ++s) R.RSECTAD(1, t, s, e) = R.RWCFREL(1, t, s, e) = 0.0f;
            for (int s = 1; s <= 3; ++s) R.IWCFINT(1, t, s, e) = 0;
            if (t == 1) R.RROOFSL(1, e) = R.RROOFSL(1, e + 64) = 0.0f;
        }
    }
    for (int k = 1; k <= 8; ++k) {
        const int n = std::clamp<int>(RAWDAT.NTRIES(k + 17), 0, 64);
        R.INTRIES(1, k + 17) = n;
        for (int e = 1; e <= n; ++e) {
            RC.CCMPLOC(1, k, e) = RAWCHR.CMPLOC(k, e);
            RC.CWINCDE(1, k, e) = RAWCHR.WINCDE(k, e);
            R.INUMWIN(1, k, e) = RAWDAT.NUMWIN(k, e);
            for (int s = 1; s <= 2; ++s) RC.CWINDOWNAME(1, k, s, e) = RAWCHR.WINDOWNAME(k, s, e);
            for (int j = 1; j <= 8; ++j) R.RWINDOW(1, k, j, e) = RAWDAT.WINDOW(k, j, e);
            R.RELAREA(1, k + 17, e) = CALDAT.ELAREA(k + 17, e);
        }
        for (int e = n + 1; e <= used; ++e) {
            R.INUMWIN(1, k, e) = 0;
            for (int j = 1; j <= 8; ++j) R.RWINDOW(1, k, j, e) = 0.0f;
        }
    }
    for (int t : {5, 14, 15}) R.INTRIES(1, t) = RAWDAT.NTRIES(t);
    RC.ROOMNAME(1) = "Room generated internally TEMP";
    R.NROOMS = 1;
}

}  // namespace qor
