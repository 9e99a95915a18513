// Area sums over the active house document shared by the envelope and
// opening records.
#pragma once

// Sum over the live windows below the component with that id of each
// window's area times its count; with skipInDoors, windows whose parent is
// a door are left out.  0 without an active house document.
float WindowAreaBelow(int id, bool skipInDoors);
