// Host fields: the window handle and the callback addresses that the main
// program (or an outside host) registers with the core.  The blocks keep
// 4-byte slots for them (DEVICE MAINHWND, PLOTPROC, FUELPROC); a pointer does
// not fit there, so the slot holds an id (1 when set, 0 when empty) and the
// pointer itself lives here.
#pragma once
#include "qor/blocks/device.h"
#include "rt/types.h"

namespace qor {

// The main program's fuel-cost loader: loads the named fuel library file
// (zero-terminated name) into FUELC01/FUELC02; its result is not used.
using FuelCostLoader = void (*)(const char* file_name);
// The host's drawing function: one operation code in, a 32-bit result that
// the plot package ignores.
using PlotCallback = rt::int32 (*)(rt::int32 operation);
// The host's alert callback: receives the integer answer array and writes
// its answer into element 1.
using AlertCallback = void (*)(rt::int32* answers);

struct HostFields {
    void* main_window;               // owner of the core's message boxes
    FuelCostLoader fuel_cost_loader; // FUELPROC
    PlotCallback plot_proc;          // PLOTPROC
    AlertCallback alert_proc;        // empty unless a host registers one
};

extern HostFields HOST;

// Registration keeps the pointer and its slot in step.
inline void set_main_window(void* w) {
    HOST.main_window = w;
    DEVICE.MAINHWND() = w ? 1 : 0;
}
inline void set_fuel_cost_loader(FuelCostLoader f) {
    HOST.fuel_cost_loader = f;
    DEVICE.FUELPROC() = f ? 1 : 0;
}
inline void set_plot_proc(PlotCallback f) {
    HOST.plot_proc = f;
    DEVICE.PLOTPROC() = f ? 1 : 0;
}
inline void set_alert_proc(AlertCallback f) { HOST.alert_proc = f; }

}  // namespace qor
