// Shared inside the quick-entry library: the values the routines keep
// between calls, and small helpers.
#pragma once
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "qor/blocks.h"
#include "qor/codes.h"
#include "qor/quickentry.h"
#include "rt/fmtio.h"

namespace qor::qem {

// Plan-area factor of a plan shape, by corner index 1..5 (corners / 2 - 1):
// the floor area of the shape over that of its bounding rectangle.
constexpr rt::real4 FLRBOX[5] = {1.0f, 0.9f, 0.85f, 0.82f, 0.80f};

// P * P - 16 A of a plan of perimeter P and area A: its rectangle's sides
// are (P + root) / 4 and (P - root) / 4 of the root of it.  Below 0 no
// rectangle has them; a square's perimeter and area that miss each other
// by the rounding of a float (within a millionth of 16 A) give 0, a
// square.  The answers check and the builder both judge a plan by it.
inline double plan_discriminant(double P, double A) {
    const double D = P * P - 16.0 * A;
    return D < 0 && D >= -16.0 * A * 1e-6 ? 0.0 : D;
}

// The square root of the plan-area factor of plan shape `shape` (1..8,
// another taken as 1), by which the builder turns a perimeter and an area
// into the sides of the plan's bounding rectangle.
inline rt::real4 plan_side_factor(rt::int32 shape) {
    if (shape < 1 || shape > 8) shape = 1;
    const rt::int32 corners = shape < 3 ? 4 : (shape <= 4 ? 2 * shape : 2 * shape - 4);
    return std::sqrt(FLRBOX[(corners - 2) / 2 - 1]);
}

// The sides of a plan of perimeter P and area A, its shape's factor F, as
// the builder takes them in floats (the shorter one first).  The answers
// check holds the garage within the same figures, so every answer it
// passes meets the builder's garage check.
inline void plan_sides(rt::real4 P, rt::real4 A, rt::real4 F, rt::real4& shorter, rt::real4& longer) {
    const rt::real4 D = rt::real4(plan_discriminant(P, A));
    longer = (P + std::sqrt(D)) / (4 * F);
    shorter = (P - std::sqrt(D)) / (4 * F);
}

constexpr std::string_view kZero10 = "0000000000";
constexpr std::string_view kZero6 = "000000";

struct State {
    // QEMFUN: temporary house file.
    rt::int32 tmp_flag = 0;               // non-zero while a temporary copy exists
    rt::FText<256> saved_hfiles1{};       // names that function 34 replaced
    rt::FText<256> saved_hfile1{};
    rt::FArray<rt::int32, 5> NEWQS{};     // fuel question lists
    BasementCodes STRCODE{};              // codes handed to NBSMLAY
    CodeInts INTVAL{};                    // layer routine parameters
    CodeReals REALVAL{};
    // QEMCHK: characters tested per code, window snapshot.
    rt::FArray<rt::int32, 32> ICHKC2{};
    rt::FArray<rt::int32, 4, 4, 10> XQEMWINT{};
    rt::FArray<rt::real4, 4, 4, 10> XQEMWREL{};
    rt::FArray<rt::FText<6>, 4, 10> XQEMWCHR{};
    bool snapshot_taken = false;          // function 5 has run since start-up
    bool lists_tried = false;             // the construction lists were looked for
    // Steps of higher areas.
    CalculationRun calculation = nullptr;
    QuickEntryFuelLoader fuel_loader = nullptr;
    State();
};
State& state();

// Numbered text n as the run-time format of the items (the text followed
// by the items when it is no usable format).
std::string numbered_line(rt::int32 n, std::initializer_list<rt::OutItem> items);

// A code that reads as the zero code ("0000000000", "000000") or is blank.
bool zero_or_blank(std::string_view code);
bool is_zero(std::string_view code);

// The calculation and the fuel-file loader in force.
void run_calculation(const rt::int32& mode);
rt::int32 load_fuel_file(rt::TextRef name);

// Parts of QEMFUN in their own files.
void reconcile_lists(const rt::int32& function);
void ceiling_codes();
void preserving_reset();
void code_value(const rt::int32& function, bool metric, bool library_imperial, rt::int32& status);
void data_check(rt::int32& status);
void clear_quick_entry(bool new_house);
void new_quick_entry_house();
void garage_dimensions(bool metric);
void default_heights_fn32();
void default_walkout();
void default_house();
void fuel_library_step(const rt::int32& function);
void run_function(const rt::int32& function, bool metric, rt::int32& status);

// Parts of QEMCHK in their own files.
void window_snapshot();
void window_compare();
void window_restore();
void convert_units(int column);

}  // namespace qor::qem
