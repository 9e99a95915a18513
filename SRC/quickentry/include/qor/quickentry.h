// The quick-entry model of a house: the dispatcher QEMFUN, the checks
// QEMCHK, the utility VRUTIL, the code composer QEMCDE and the geometry and
// default routines that the builder, the wizard entries, the house readers
// and the upgrade runs call.
//
// Every routine takes its arguments by reference and works on the quick-
// entry blocks QEM001, QEM002, QEM005 and WIZARD.  No routine ends the
// process; failures come back as statuses.
#pragma once
#include <string>

#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// ---------------------------------------------------------------------------
// Dispatcher, checks, utility
// ---------------------------------------------------------------------------

// Numbered quick-entry function.  status in: 2 or 3 asks functions 28..31
// for imperial results; out: 0 on success, the function number when it
// failed or sets no result, a question-list number for 20..24, 940 for 33.
void QEMFUN(const rt::int32& function, rt::int32& status);

// Numbered check of the quick-entry data (status 0 passed; the alert number
// or the walkout test result for 3, 10 and 15).
void QEMCHK(const rt::int32& function, rt::int32& status);

// Function 1: the insulated sides of the foundation wall (0 none, 1
// interior only, 2 exterior only, 3 both); other numbers leave result.
void VRUTIL(const rt::int32& function, rt::int32& result);

// ---------------------------------------------------------------------------
// Codes and geometry
// ---------------------------------------------------------------------------

// Construction code composed from the quick-entry answers: 6 characters for
// kinds up to 2 (windows), 10 for the others, blank-padded to the width of
// `code`.
void QEMCDE(const rt::int32& kind, const rt::int32& n, rt::TextRef code);

// Plan of shape QEMOPT(5): 1, 3, 5, 7 area and perimeter from length and
// width; 2, 4, 6, 8 length and width from area and perimeter; 9 whether
// the area fits the perimeter.  Functions 1, 2, 5, 6 show their messages.
void DIMENSIONSF(const rt::int32& function, rt::real4& length, rt::real4& width, rt::real4& area,
                 rt::real4& perimeter, rt::int32& status);

// House height from the storeys and the foundation; mode non-zero tells and
// corrects a stored height more than 1 m (or 1/0.3048 ft) too low.  status
// 1 acceptable, 0 too low.
void CHECK_CEILING_HT(const rt::int32& mode, const rt::real4& stored, rt::real4& height, rt::int32& status);

// Default electric base load (kWh per day) for n occupants, less the shares
// of a fossil-fuel dryer (first = 1) and a second fossil appliance (second
// = 1).
rt::real4 ARCBAS(const rt::int32& n, const rt::int32& first, const rt::int32& second);

// Default wall thickness of foundation choice 1..10 (others count as 1).
void FOUNDATION_WALL_THICKNESS(const rt::int32& choice, rt::real4& thickness);
// Message boxes for basement floor-header details given by RSI below 0.48.
void CHECKFOUNDATIONDETAILS(const rt::int32& choice);

// ---------------------------------------------------------------------------
// The house builder, the library defaults and the wizard entries
// ---------------------------------------------------------------------------

// Builds the house from the quick-entry model: mode 1 the geometry, 3 the
// whole house with its systems; status 1 built, 0 stopped early.
void BUILDQ(const rt::int32& mode, rt::int32& status);
// Plan and storey change check: result 2 nothing changed (or accepted with
// answer 2, or the first plan recorded), 3 accepted with answer 1, 1
// refused (the saved plan is put back).
void CHECKMS(const rt::int32& metric, rt::int32& result);
// The library record of LIBREC1/LIBREC2 into the quick-entry model:
// 1 all defaults with the code check and the record name, 2 all defaults,
// 3 the ceiling defaults of a house with two entered ceiling areas.
// status: 0, or for 1 the number of the first bad library code.
void QEMDFLT(const rt::int32& function, rt::int32& status);
// Check of the record's construction codes: 0 good, else the first bad one.
void CHKDFLT(rt::int32& status);
// The house wizard: 1 answers of WIZARD and the library record to a built
// house (detail and summary values back in RWIZARD), 2 rebuild from the
// edited RWIZARD values.  status 0 when built; other functions leave it at
// the function number.
void QORWIZARD(const rt::int32& function, rt::int32& status);
// The same with its own built-in library record (no library file needed).
void QORWIZ(const rt::int32& function, rt::int32& status);
// Floor-header code check: status 1 valid, 0 refused (5th character fixed).
void CHECK_HEADER_CODE(rt::TextRef code, rt::int32& status);

// A wizard answers file: what the house wizard's pages would have filled.
// Lines (blank lines and lines starting with "#" are skipped):
//   library KEY|NUMBER   the library record: key text of the library's list
//                        and the selection number (the year of construction)
//   i N VALUE            IWIZARD(N) = VALUE (N 1..32, a whole number)
//   r N VALUE            RWIZARD(N) = VALUE (N 1..96)
struct WizardAnswers {
    std::string key;      // library key ("" none given)
    std::string name;     // the house's name, 1 to 30 characters ("" none given)
    long number = 0;      // its selection number
    std::string error;    // "" when the whole file was read
    int library_line = 0;  // line of the library entry (0 none)
    int i_line[33] = {};   // line of each integer answer given (0 not given)
    int r_line[97] = {};   // line of each real answer given (0 not given)
};
// Reads the answers text into WIZARD (cleared first); a bad line stops the
// reading with a message naming the line, and WIZARD is then cleared again.
// Its refusals, and those of check_wizard_answers, are numbered texts in the
// language of the run (the core's texts are loaded); the file's keywords,
// element numbers and figures are written as the file writes them.
WizardAnswers read_wizard_answers(const std::string& text);
// Why answers the wizard took cannot make a working house, with the answer
// to change (IWIZARD element and value) and the facts that show it, so that
// the answers file and the wizard's pages each word it their own way.
struct WizardRefusal {
    enum Kind {
        none,                 // nothing refused
        mode_requirements,    // a new-house standard's requirements unmet (findings)
        window_distribution,  // a wall holds less than its windows (findings)
        house_check,          // any other finding of the house file's check
        half_storey_roof,     // the half storey's ridge below its ceiling
        cooling_bypass,       // the air conditioner's bypass factor outside 0 to 1
        solar_hot_water,      // a solar water heater (hot-water fuel 6)
        no_result,            // the calculation stops for no answer's reason (findings: its messages)
        plan_too_small,       // walls too short for their doors and windows with every window
                              // distribution (findings; least_length, least_width)
        // Refusals of the answers check (check_wizard_answers), in the
        // house's units:
        plan_side,          // a side (r 1 or r 2) under the least a side may be (given, least)
        plan_perimeter,     // a perimeter (r 71) under four least sides (given, least)
        plan_area,          // an area (r 72) under the square of the least side (given, least)
        plan_no_rectangle,  // no rectangle has the perimeter and area (given the area, least the
                            // largest area of the perimeter)
        plan_narrow,        // the rectangle of the perimeter and area (least_length x least_width)
                            // narrower than the least side (given the area, least the least area)
        attached_plan,      // an attached house (i 7) on a plan shape (i 6) not rectangular
        garage_foundation,  // an attached garage (i 22 1) beside a foundation (i 8) not a basement
        garage_part,        // the garage's attached part (r 5 or r 6) larger than the garage's side
                            // or the plan's (given; least the limit, limit_element its answer)
        system_of_fuel,     // a heating (i 12) or hot-water (i 14) system its fuel (i 11, i 13) has
                            // not (given: the fuel's count of systems)
        answer,             // any other answer (findings: the answers file's wording)
    } kind = none;
    int element = 0;       // the IWIZARD answer to change (0 none)
    int value = 0;         // its value
    int real_element = 0;  // the RWIZARD answer to change (0 none)
    float given = 0, least = 0;  // answers check: the value answered and the bound it misses
    int limit_element = 0;       // garage part: the RWIZARD answer of its limit (0 the plan's side)
    float least_side = 0;        // plan: the least a side may be (0 not a plan's refusal)
    std::string findings;  // the house file check's errors, one a line
    bool imperial = false;           // half storey: heights in feet
    float ridge = 0, ceiling = 0;    // half storey: ridge and ceiling heights
    int station = 0;                 // cooling: the weather station
    std::string city;                // cooling: its name ("" unknown)
    float load = 0, bypass = 0;      // cooling: design sensible load (W), bypass factor
    int builds_with = 0;             // window distribution: another that builds (0 none known)
    float least_length = 0, least_width = 0;  // plan too small: the smallest plan found that builds
                                              // (house units; 0 none found); plan narrow: the
                                              // rectangle of the perimeter and area
};
// Checks the answers read into WIZARD against the choices the wizard's
// pages offer and the plan against what a house can have: "" when they may
// be built, else "line N: ..." ("ligne N : ..." in French; or what is missing).  `stations` is the
// number of stations of the loaded weather directory.  `why`, when given,
// receives the same refusal as facts, for the wizard's pages to word (kind
// none when the answers may be built; kind answer, with the text above as
// its findings, for a refusal the pages have no wording of their own for).
// The pages judge their own answers with it, so both refuse the same.
// Whether the wizard's answers (the WIZARD block) describe a garage beside
// the house: attached (i 22 1) and sharing no width or no depth with it
// (r 5 or r 6 of 0), so that it shelters no part of the house and only
// gives it its door.
bool wizard_garage_beside_house();

// Whether the answers place an attached garage under living space (i 19 2)
// on a house of one storey (i 5 1): living space over the garage would take
// the garage's area off the house's only floor, so the wizard builds that
// garage standing out from the house (i 19 1).
bool wizard_garage_stands_out_of_one_storey();

std::string check_wizard_answers(const WizardAnswers& a, int stations, WizardRefusal* why = nullptr);
// The reasons of the refusals below, read from the same blocks.
WizardRefusal wizard_house_reason(const std::string& findings);
WizardRefusal wizard_build_reason();
WizardRefusal wizard_cooling_reason();
// Hot-water fuel 6 (solar): its collector and tank have no answers, and no
// house with it calculates.
WizardRefusal wizard_hot_water_reason();
WizardRefusal wizard_trial_reason(const std::string& hdf);
// A reason worded for the answers file `a`: "line N: ..." with the answer
// named by its element; "" for none.
std::string wizard_refusal_text(const WizardAnswers& a, const WizardRefusal& r);
// The refusal of a house the wizard built from the answers `a` whose house
// file's check gives the errors `findings` (one a line): "" when there are
// none; else the findings, with the answer that asked for what the house
// misses (the program mode of a new-house standard, whose requirements the
// built house does not meet) named.
std::string wizard_house_refusal(const WizardAnswers& a, const std::string& findings);
// The refusal of answers `a` the builder stopped on (QORWIZARD gave a
// status other than 0) for a reason one of them gives, with that answer
// named: a half storey whose roof, at the library's slope over half the
// plan's narrower side, has its ridge below the half storey's ceiling.
// "" for any other stop.
std::string wizard_build_refusal(const WizardAnswers& a);
// The refusal of a house the wizard built from the answers `a` that stops
// in its calculation, judged from the cooling block a calculation of it
// left: an air conditioner sized from a design cooling load below 0 (a
// station whose summer design day is cooler than the house) has a coil
// bypass factor above 1, and no house with it calculates.  "" when the
// answers ask for no air conditioner or its bypass factor is 0 to 1.
std::string wizard_cooling_refusal(const WizardAnswers& a);
// The house data file `hdf` the wizard wrote from the answers `a`
// calculated once, on a scratch copy beside it and with no message shown:
// "" when it calculates; else the refusal of wizard_cooling_refusal when
// the house on its own sizes an air conditioner it cannot rate, else that
// the house does not calculate, with the messages of the run.
std::string wizard_trial_refusal(const WizardAnswers& a, const std::string& hdf);
// The wizard builds with the fuel-cost load held back, so its house names
// no rates.  The house takes the program's fuel library instead (the name
// stored as the library is named) and, of each fuel type, the rate of its
// station's region: the bundled library lists one rate of each type per
// region of the bundled weather directory, in region order (a type short of
// rates takes its first).  False, the house left as built, when the library
// does not load or lacks a fuel type.
bool name_wizard_fuel_rates();

// ---------------------------------------------------------------------------
// Steps of higher areas, installation, reset
// ---------------------------------------------------------------------------

// The calculation (mode 3 without report, 2 with the full report).  Until
// the calculation area installs it, the default runs nothing and leaves the
// run status word GENDES(13) at 0 (a failed run).
using CalculationRun = void (*)(const rt::int32& mode);
void set_quick_entry_calculation(CalculationRun run);

// Loading of the fuel library of a run: the fuel-cost file `name`, else
// the program's default library, with the outcome recorded in the fuel
// blocks (FCFLdd; FCFILN and HFILES(4) the full name found, or FCFILN
// blank); returns non-zero when one loaded.  Until the fuel-cost area
// installs it, the default loads nothing, clears FCFLdd and FCFILN and
// returns 0.
using QuickEntryFuelLoader = rt::int32 (*)(rt::TextRef name);
void set_quick_entry_fuel_loader(QuickEntryFuelLoader loader);

// The construction lists of the quick-entry questions (list sizes QEMLST,
// code tables MWCODE, FNCODE, PWCODE, CECODE) from the numbered lists of
// the language files: every table code starts as the zero code.  QEMFUN
// reads them when the model holds none.
void load_quick_entry_lists();

// Installs the routines through which the house-file reader reaches the
// quick-entry model.  Calling it again changes nothing.
void install_quick_entry_steps();

// Forgets every value the quick-entry routines keep between calls (the
// temporary-copy flag and names, fuel lists, codes of the basement layers,
// the window snapshot, the tested lengths of the code check, the layer
// parameter arrays).  Installed steps stay.
void reset_quickentry();

}  // namespace qor
