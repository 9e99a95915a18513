// DEVICE: run control shared by the core and the main program (file units,
// options, report switches, paging words).  All words are 4-byte integers.
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)
struct DEVICE_t {
    rt::FArray<rt::int32, 3> RSV0;   // bytes 0-11: not used by the core
    rt::int32 GENUNIT;               // general file unit (2 at load): default report unit,
                                     // weather directory and user weather files, fuel-cost
                                     // scratch unit, current-house export unit
    rt::int32 WTHUNIT;               // unit of the station data file, open while a directory is loaded
    rt::int32 HFUNIT;                // unit of house files and of data files (economics file)
    rt::FArray<rt::int32, 2> RSV24;  // bytes 24-31: not used
    rt::int32 UNITB;                 // output unit of the brief summary of report kind 3 (9 at load)
    rt::int32 PAGLEN;                // page length in lines: 66, or 1999 for the viewer
    rt::int32 RSV40;                 // byte 40: not used
    rt::int32 LISTUN;                // output kind: 3 = the main program's viewer
    rt::FArray<rt::int32, 2> RSV48;  // bytes 48-55: not used
    rt::int32 RECLUN;                // record-length unit (4 at load): bytes per record word
    // Option and run words read from the configuration file; IODFLT(i) at
    // byte 56 + 4i.  (4) report unit system 1..4, (5) report kind choice,
    // (6) language (0 English, else French), (7) detail-trace level and
    // file-message option, (9) selected weather station, (10) run-completion
    // flag (1 at load), (12) weather years of a reconciliation run, (16) fuel
    // records of the quick-entry lists, (17) application class, (18) main
    // window id, (19) drawing-function id, (21) fuel-cost loader id, (23)
    // edition 2000/2001/2002, (24) 234 while a wizard entry runs, (25) open
    // unknown house files as version 7, (26) probed house-file version code,
    // (27) unit system of the range checks.
    rt::FArray<rt::int32, 32> IODFLT;
    // Sixteen switches kept in the configuration file: (1) diffuse
    // estimated, (2) index estimated, (4) weather units 1 metric 0 imperial,
    // (5) weather complete, (6) comparison save, (10) diagnostics switch,
    // (11) unrounded rating, (12) batch switch, (13) tab separator,
    // (14) upgrade report file, (15) check context of the air-leakage checks
    // (ventilation-standard pass).
    rt::FArray<rt::int32, 16> LSWTCH;
    rt::FArray<rt::int32, 32> RPTFLAG;  // report-section switches, 1 = write the section
    rt::int32 IFDESC;                   // index 1..12 into FILDSC of the file being handled
    rt::int32 RUNST1;                   // run-state word 1: report driver's file-handling value
    rt::int32 RUNST2;                   // run-state word 2: built-house / house-changed flag
    rt::int32 UNTITLED;                 // 1 while the core holds no built house
    rt::int32 RSV396;                   // byte 396: not used
    rt::int32 LINBLK;                   // lines of the block about to be written
    rt::int32 LO;                       // unit every report line is written to
    rt::int32 LINCNT;                   // lines used on the current page
    rt::int32 LINMAX;                   // usable lines per page
    rt::int32 PAGNUM;                   // number of the last page started

    // Placement chosen here: words that belong to this block but whose
    // place no exchange with the main program fixes.
    rt::int32 WTHLIB;   // 1 when the house's weather library carries stored flag word 0
    rt::int32 LGCIMP;   // legacy-import switch: 1 only while a legacy import loads a file
    rt::int32 FCBFLG;   // non-zero: fuel-cost files load through the fuel-cost callback
    rt::int32 LUNRPT;   // unit of the import log (copied into LO)
    rt::int32 TMPAUN;   // reconciliation scratch unit: temperature association file
    rt::int32 DAYTUN;   // reconciliation scratch unit: daily-temperature files

    // Other names of the same storage.
    rt::int32& MAINHWND() { return IODFLT(18); }  // id of the main window (HOST.main_window)
    rt::int32& PLOTPROC() { return IODFLT(19); }  // id of the drawing function (HOST.plot_proc)
    rt::int32& FUELPROC() { return IODFLT(21); }  // id of the fuel-cost loader (HOST.fuel_cost_loader)
    rt::int32& HOSTKD() { return IODFLT(23); }
    rt::int32& RUNMODE() { return IODFLT(23); }
    rt::int32& IEDITN() { return IODFLT(23); }
    rt::int32& WIZMARK() { return IODFLT(24); }
    rt::int32& DIAGON() { return LSWTCH(10); }
    rt::int32& DIAGLOG() { return LSWTCH(10); }
    rt::int32& IDIAGL() { return LSWTCH(10); }
    rt::int32& BATCHSW() { return LSWTCH(12); }
    rt::int32& TABSEP() { return LSWTCH(13); }
    rt::int32& UPGSW() { return LSWTCH(14); }
    // The 4-byte element n (byte 4n).
    rt::int32& el_i4(long n) { return blockview::elem4<rt::int32>(*this, n); }
};
#pragma pack(pop)

static_assert(offsetof(DEVICE_t, GENUNIT) == 12);
static_assert(offsetof(DEVICE_t, WTHUNIT) == 16);
static_assert(offsetof(DEVICE_t, HFUNIT) == 20);
static_assert(offsetof(DEVICE_t, UNITB) == 32);
static_assert(offsetof(DEVICE_t, PAGLEN) == 36);
static_assert(offsetof(DEVICE_t, LISTUN) == 44);
static_assert(offsetof(DEVICE_t, RECLUN) == 56);
static_assert(offsetof(DEVICE_t, IODFLT) == 60);
static_assert(offsetof(DEVICE_t, LSWTCH) == 188);
static_assert(offsetof(DEVICE_t, RPTFLAG) == 252);
static_assert(offsetof(DEVICE_t, IFDESC) == 380);
static_assert(offsetof(DEVICE_t, RUNST1) == 384);
static_assert(offsetof(DEVICE_t, RUNST2) == 388);
static_assert(offsetof(DEVICE_t, UNTITLED) == 392);
static_assert(offsetof(DEVICE_t, LINBLK) == 400);
static_assert(offsetof(DEVICE_t, LO) == 404);
static_assert(offsetof(DEVICE_t, LINCNT) == 408);
static_assert(offsetof(DEVICE_t, LINMAX) == 412);
static_assert(offsetof(DEVICE_t, PAGNUM) == 416);
// Elements that other code addresses by byte.
static_assert(offsetof(DEVICE_t, IODFLT) + 4 * (4 - 1) == 72);
static_assert(offsetof(DEVICE_t, IODFLT) + 4 * (10 - 1) == 96);
static_assert(offsetof(DEVICE_t, IODFLT) + 4 * (18 - 1) == 128);
static_assert(offsetof(DEVICE_t, IODFLT) + 4 * (19 - 1) == 132);
static_assert(offsetof(DEVICE_t, IODFLT) + 4 * (21 - 1) == 140);
static_assert(offsetof(DEVICE_t, IODFLT) + 4 * (23 - 1) == 148);
static_assert(offsetof(DEVICE_t, IODFLT) + 4 * (24 - 1) == 152);
static_assert(offsetof(DEVICE_t, LSWTCH) + 4 * (10 - 1) == 224);
static_assert(offsetof(DEVICE_t, LSWTCH) + 4 * (12 - 1) == 232);
static_assert(offsetof(DEVICE_t, LSWTCH) + 4 * (13 - 1) == 236);
static_assert(offsetof(DEVICE_t, LSWTCH) + 4 * (14 - 1) == 240);

extern DEVICE_t DEVICE;
}  // namespace qor
