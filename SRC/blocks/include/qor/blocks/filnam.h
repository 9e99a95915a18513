// FILNAM: file and folder names of the core (all blank-padded texts).
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"

namespace qor {
#pragma pack(push, 1)
struct FILNAM_t {
    rt::FArray<rt::FText<64>, 128> FILLST;  // list lines (quick-entry fuel lists; report scratch)
    rt::FText<128> RSV8192;                 // bytes 8192-8319: not used
    // 256-character names: (1) house data file of the house the core holds,
    // (2) the house's own user weather file, (4) the fuel file loaded last,
    // (6) full path of the loaded weather directory (or station data file),
    // (7) the data folder, ending with a separator.  (3), (5), (8)-(12) unused.
    rt::FArray<rt::FText<256>, 12> HFILES;
    rt::FText<256> HFILE1;                  // the file the core is to open next
    rt::FText<256> HPATH;                   // folder part of a split name (keeps the separator)
    rt::FText<256> HFILN;                   // file-name part of a split name
    rt::FArray<rt::FText<256>, 3> ALTPTH;   // alternate folders tried by the file search
    rt::FText<256> CALHFN;                  // copy of the house file name kept by the calculation driver
    rt::FText<256> RSV13184;                // bytes 13184-13439: not used
    rt::FText<256> USEWTF;                  // user weather data file of the current station
    rt::FText<20> USECTY;                   // station (city) name of the current weather location
    rt::FText<20> USEPRV;                   // region (province) name of the current weather location
    rt::FText<4> SPOOL;                     // spool setting
    rt::FText<284> RSV13740;                // bytes 13740-14023: not used
    rt::FText<32> WTHDIR;                   // weather directory (or user weather data) file name, no folder
    rt::FText<32> FUELLIB;                  // default fuel library name ("FuelLib.FLC")
    rt::FText<32> WTHFIL;                   // station data file name, no folder
    rt::FText<72> RSV14120;                 // bytes 14120-14191: not used
    rt::FText<32> APPNAME;                  // program name written by the host ("RUVOVAR", "Batch")
    // Configured names written to the configuration file: (2) weather
    // directory file ("WTH910.DIR"), (4) station data file ("WTH910.DAT").
    rt::FArray<rt::FText<32>, 6> HOTFIL;
    rt::FText<5> PRGVER;                    // program version written by the host (e.g. "9.34c")

    // Placement chosen here: fields of this block whose place no exchange
    // with the main program fixes.
    rt::FText<256> HOMEDIR;                 // program folder, without final separator (home folder)
    rt::FText<8> HFVERS;                    // version text of the house file being loaded

    // Other names of the same storage.
    rt::FText<256>& DATDIR() { return HFILES(7); }  // the data folder, called HFILES when single
    // The two weather texts of the user weather file: station, region.
    rt::FArray<rt::FText<20>, 2>& WTHTXT() {
        return blockview::as_array<rt::FArray<rt::FText<20>, 2>>(USECTY);
    }
};
#pragma pack(pop)

static_assert(offsetof(FILNAM_t, FILLST) == 0);
static_assert(offsetof(FILNAM_t, HFILES) == 8320);
static_assert(offsetof(FILNAM_t, HFILES) + 256 * (2 - 1) == 8576);
static_assert(offsetof(FILNAM_t, HFILES) + 256 * (4 - 1) == 9088);
static_assert(offsetof(FILNAM_t, HFILES) + 256 * (6 - 1) == 9600);
static_assert(offsetof(FILNAM_t, HFILES) + 256 * (7 - 1) == 9856);
static_assert(offsetof(FILNAM_t, HFILE1) == 11392);
static_assert(offsetof(FILNAM_t, HPATH) == 11648);
static_assert(offsetof(FILNAM_t, HFILN) == 11904);
static_assert(offsetof(FILNAM_t, ALTPTH) == 12160);
static_assert(offsetof(FILNAM_t, CALHFN) == 12928);
static_assert(offsetof(FILNAM_t, USEWTF) == 13440);
static_assert(offsetof(FILNAM_t, USECTY) == 13696);
static_assert(offsetof(FILNAM_t, USEPRV) == 13716);
static_assert(offsetof(FILNAM_t, SPOOL) == 13736);
static_assert(offsetof(FILNAM_t, WTHDIR) == 14024);
static_assert(offsetof(FILNAM_t, FUELLIB) == 14056);
static_assert(offsetof(FILNAM_t, WTHFIL) == 14088);
static_assert(offsetof(FILNAM_t, APPNAME) == 14192);
static_assert(offsetof(FILNAM_t, HOTFIL) == 14224);
static_assert(offsetof(FILNAM_t, HOTFIL) + 32 * (2 - 1) == 14256);
static_assert(offsetof(FILNAM_t, HOTFIL) + 32 * (4 - 1) == 14320);
static_assert(offsetof(FILNAM_t, PRGVER) == 14416);

extern FILNAM_t FILNAM;
}  // namespace qor
