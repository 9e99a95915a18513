// Runs of other houses through the core's one house: the upgrade copies of
// the quick-entry records and their measures (MEMTRAN, UPGDONE), the
// upgrade case set-up (VR8IMPORT, FIX_AS_OP), the upgrade evaluation
// (VRFUN), the home report runs (HOMRPT), the rating export (UPGRPT) and
// the house comparison (CMPHND).
//
// Every routine that loads or rebuilds another house saves the core's house
// to the temporary house file first and restores it on every path, failing
// ones included.  No routine ends the process.
#pragma once
#include <string>

#include <string_view>
#include <vector>

#include "qor/export.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// The upgrade copies: 1, 2 save the quick-entry records into column 1
// (base) or 2 (upgraded); 3, 4 load column 1 or 2 (4 keeps the base-house
// items from column 1); 5 works out the measure flags ECMFLAG keeping those
// set, 6 clears them first; 12..27 apply measure function-10 from column 2.
// status 0, or 234 for a number outside the table.
void MEMTRAN(const rt::int32& function, rt::int32& status);
// Compares item `index` of the two columns (1 QEMOPTA, 2 QEMRELA beyond
// 0.01, 3 QEMCHRA with NULs as blanks); sets flag to 1 when they differ and
// returns it.
rt::int32 UPGDONE(const rt::int32& type, const rt::int32& index, rt::int32& flag);

// Equivalent leakage area (cm², in² for an imperial house) of the quick-
// entry house from its air changes at 50 Pa, volume and flow exponent.
void FIX_AS_OP(rt::real4& leakar);

// Upgrade case set-up: 1 load HFILE1 (status 1 loaded, 2 with an upgrade
// case, 0 not), 2/4 build the base house (2 calculates), 3/5 the upgraded
// house (3 calculates); 2..5 return the quick-entry status, 0 success.
void VR8IMPORT(const rt::int32& function, rt::int32& status);

// Upgrade evaluation: 1 evaluate the selected measures into ECMRESULTS and
// IECMOPT, 11 and 27 calculate on a temporary copy keeping the results,
// 28 clear the upgrade case.  status 0 success.
void VRFUN(const rt::int32& function, rt::int32& status);

// The house comparison: 801 nothing, 802 the test list of four houses
// (folder: set_compare_test_folder, else the program folder), 882 compare
// the houses of HSELST(1..NUMCASE) into CMPDAT/CMPDA2 and write the report
// "Compare.Hse"; istat 1, 0 when the report file cannot be indexed.
void CMPHND(const rt::int32& iop, rt::int32& istat);
// Loads the house of HFILE1 (list entry ilist) into case column icase (the
// first free one when below 1) and captures its values; igot 1 when run.
void GETCMP(rt::int32& igot, rt::int32& icase, const rt::int32& ilist);
// Loads and runs the house of HFILE1; igot 1 when run.  A house that does
// not load is said (alert 186) by the name the user knows it by, with the
// system's reason when its open or read failed, and noted for the caller.
void LOADCMP(rt::int32& igot, const rt::int32& ilist);
// The names the user gave the houses of HSELST(1..), in order, for the
// messages of the comparison (the core may read copies of them); empty
// names, or none, name each house by the file its stored name stands for.
void set_compare_house_names(std::vector<std::string> names);
// A house of the last comparison that did not load: its list entry
// (1-based), its name as said, and the system's error number (0 when its
// open and reads did not fail: a file that is not a house's).
struct CompareLoadFailure {
    int entry = 0;
    std::string name;
    int err = 0;
};
// The houses of the comparison (CMPHND 882) that did not load; the call
// clears them.
std::vector<CompareLoadFailure> take_compare_load_failures();
// The comparison items of case column j (1 to 4) taken from the house and
// the results the core holds, in metric units.
void capture_compare_items(int j);
// The comparison section of the open report.
void CMPREP();
// The factor from the metric value of comparison item `item` (1 to 118) to
// the value the imperial report prints (US gallons for the liquid fuels and
// the hot water when `us`); 1 for items printed as they are.
float compare_item_factor(int item, bool us);
// The comparison report's label of a compared house before its number
// ("File #" in "File # 1 --> NAME"), in the report's language.
std::string compare_house_label();
// Imperial gallons to US gallons, and litres to US gallons.
inline constexpr float kImperialToUsGallons = 1.20095f;
inline constexpr float kLitresToUsGallons = 0.2641720f;
// Numbered text nstr into REQSTR with "4f10." made "<ncol>f10." (ncol < 4).
void FIXSTR(const rt::int32& nstr, const rt::int32& ncol);
// Page check repeating the column heading on a new page.
void CMPNPG(const rt::int32& nlines, const rt::int32& ncol, const rt::FText<8>* names);
// The folder (stored form) of the four houses of CMPHND 802 (tests).
void set_compare_test_folder(const std::string& stored_folder);

// Installs MEMTRAN as the house reader's and quick-entry builder's upgrade
// copy step.  Calling it again changes nothing.
void install_runs_steps();
// The folder (a stored name) the home report runs write their home report
// files, SCHEMA.INI and the pass file into, each home report file named
// after its house data file; empty, the default: beside each house data
// file, the pass file in the data folder.  A caller whose house data files
// are working copies names the folder the files are for here.
void set_home_report_folder(const std::string& stored_folder);
// Forgets every value the runs keep between calls (tests).
void reset_runs_state();

// Cords of wood a kWh of wood energy of the house the core calculated
// last: the calculation's own wood quantity (each end use by the cord of
// its kind of wood) over the wood energy of its end uses; plain wood's
// cord (the core's units a MJ of wood) when it burnt no wood.
float wood_cords_per_kwh();
// The same figure of the house whose home report file (a native path) a
// home report run of this process wrote; 0 when it wrote no such file.
float home_report_wood_cords_per_kwh(const std::string& native_path);

// Home report runs of the house data files of FILELIST(1), (2) by mode
// 1..6 (1 one house, 2 two houses, 3 and 4 the same in the rating mode and
// metric units, 5 and 6 the pass file only): status 1 when everything
// asked for was written, else 0.
void HOMRPT(const rt::int32& mode, rt::int32& status);

// The rating export of the base house FILELIST(1) and its upgraded copy
// FILELIST(2) (blank: the house the core holds) into the base house's name
// with "TSV" for its extension, tab-separated when the tab switch
// LSWTCH(13) is set, else "|": status 1 written, 0 not.
void UPGRPT(rt::int32& status);
// The rating export of a multi-unit building whose extra values the caller
// filled: no house is loaded or calculated; the file is written beside
// FILELIST(1) as UPGRPT writes it.  `units` are the unit names joined by
// ";".  status 1 written, 0 not.
void UPGRPT_MURB(const IExtra& iextra, const RExtra& rextra, std::string_view units, std::string_view window,
                 rt::int32& status);

}  // namespace qor
