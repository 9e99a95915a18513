// Working state of the foundation check and the helpers the envelope checks
// share.  The foundation check keeps its tables from the first pass for the
// second, and its insulation classes from its first call: all of it lives in
// one struct, reset by reset_fndchk().
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "qor/numbered_format.h"
#include "rt/fmtio.h"
#include "rt/types.h"

namespace qor::check_detail {

struct FoundationState {
    bool first_call = true;                  // configuration set-up still to run
    rt::FArray<rt::int32, 256> IINSULFLAG{}; // insulation class 1..4 of every configuration
    rt::int32 status = 0;                    // status of the current call
    rt::real4 water_table = 8.0f;            // water-table level handed to the model, m
    rt::int32 soil_class = 2;                // soil class handed to the model
    bool house_type_flag = false;            // house type 6 or 8 (outside attachments allowed)

    // Written by pass 1, read by pass 2: for foundation i the areas and the
    // component types of its above-grade wall (1), below-grade wall (2) and
    // floor (3).
    rt::FArray<rt::real4, 24, 3> FNDVAL{};
    rt::FArray<rt::int32, 24, 3> IFNDPTR{};
    rt::FArray<rt::real4, 64> PWA{};         // pony-wall area of each foundation
    rt::FArray<rt::real4, 24> WALKP{};       // walkout perimeter 2 (L1 + L2)
    rt::FArray<rt::real4, 24> WALKPWA{};     // walkout pony-wall area
    rt::FArray<rt::int32, 25, 25> IMDONE{};  // shared walls already taken off a perimeter
    rt::FArray<rt::real4, 5> WAREA{};        // the last walkout's areas
    rt::int32 walkout_type = 0;              // walkout type last read

    // Working values of pass 2 that later steps of the same foundation read.
    rt::real4 thickness = 0;                 // wall thickness T, m
    rt::real4 floor_rsi = 0;                 // floor resistance Rflr
    rt::int32 openings = 0;                  // openings of the above-grade wall
    rt::FArray<rt::real4, 3, 4> RSI015{};    // coefficients at RSI 1.5, of the twin, parked
};

FoundationState& fnd_state();

// Values every new house starts from (first pass): everything the first
// pass hands to the second and the working values of the second.
void begin_house(FoundationState& s);

// Numbered text n used as the layout of the values; a text that is not a
// layout is shown with the values after it.
inline std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items) { return numbered_format(n, items); }
// Formats an ad-hoc layout (diagnostics lines).
inline std::string fmt(std::string_view layout, std::initializer_list<rt::OutItem> items) {
    return format_items(layout, items);
}
// Message box and diagnostics log.
void box_and_log(const std::string& text);
// The trace switch of DEVICE.
bool trace_on();
// The first 10 characters of a code, blanks read as "0000000000".
std::string code10(std::string_view code);
// The 32-character working copy of a code whose first 10 characters may be
// blank ("0000000000" then).
std::string code_copy(std::string_view code);
// True when the first 10 characters of the working copy are "0000000000".
bool no_code(std::string_view code);

// The host of the location code of entry `entry` of location kind `kind`
// (1..8 a window group, 9 the doors), shared by the house's and the
// garage's checks.  0 when accepted: host type h (5 for a window in a crawl
// space, 10 a basement) and number n go into CMPPTR(kind, entry, 1..2).
// Otherwise the alert number (142 bad code, 683 no such foundation or one
// that cannot hold it, 75 no such host, 638 a roof window outside a
// ceiling) and in `text` its message text (the doors' is one above).
// `entries_of(h)` is the entry count of host type h in the tables checked;
// `tilt` the window's tilt code.  The code is upper-cased in place.
rt::int32 locate_host(rt::TextRef code, int kind, int entry, rt::real4 tilt, int (*entries_of)(int),
                      rt::int32& h, rt::int32& n, int& text);

// The 10-character standard basement wall code built from a 7-character
// basement wall code (the wall-thickness estimate of basements).
std::string basement_wall_code(std::string_view wall7);

// The thickness (m) that a foundation wall given by its resistance alone
// (no code) adds to the foundation's outside dimensions: 1/15 m per m2K/W,
// counted up to the resistance the foundation model computes with at most.
// The model computes a wall insulated past that as one of that insulation,
// and so takes the dimensions of that wall: a footprint still growing with
// insulation that no longer lowers the computed loss per metre would make
// the foundation lose more the more it is insulated.
rt::real4 wall_layer_thickness(rt::real4 rsi);

// The two passes of the foundation check and its summary.
void foundation_pass1(rt::int32 units);
void foundation_pass2();

}  // namespace qor::check_detail
