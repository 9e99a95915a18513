// The house document's transfer with the core outside a calculation: the
// bridge it uses and the folder an unsaved house is exported to.
#pragma once
#include <functional>
#include <string>

class CCoreBridge;

// The bridge the house documents use (the program's, joined at start-up)
// and the user's data folder; the bridge's transfers are installed too.
// Without a call, the documents use a bridge of their own with the
// transfers installed and export unsaved houses to the current data folder
// given by set_house_data_folder.
void install_house_core_transfer(CCoreBridge& bridge, std::function<std::string()> dataFolder);
CCoreBridge& house_core_bridge();
void set_house_data_folder(std::function<std::string()> dataFolder);
std::string house_data_folder();

class CHouseDoc;

// The reader's status for a house data file of a version it has no reader
// for (house_file_state().load_status).
inline constexpr int kNoReaderForVersion = -1100;
// Why the core could not read the house data file `file`, naming it: "FILE
// could not be read as a house data file: REASON", the reason (empty, cut
// short, of a version not read, not to be opened, damaged) from the file's
// size and the reader's `status` (house_file_state().load_status), in the
// language of the resources in force.  The command line and the desktop
// say it alike.
std::string UnreadableHouseDataText(const std::string& file, int status);
// The kind WHATVER gives the file `path` (2 and 3 house data files of
// version 8 and later, 7 of version 7, 1 of version 1, 0 none, -1 not to be
// opened), asked without changing what the core holds (the file named in
// HFILE1, the import's version word).
int HouseDataFileKind(const std::string& path);

// Reads the core house data file at `path` into the core and builds the new,
// empty document `doc` from it.  Returns an empty text, or why it could not.
std::string ImportCoreHouseFile(const std::string& path, CHouseDoc& doc);
// Names the parts of the house in the core that have none: a foundation
// labelled blank or with one of its codes (as the quick-entry builder
// labels it) takes its kind's name ("Basement", "Crawl space", ...), a
// floor header without a name "FloorHeader-NN" by its number.  Every house
// the document takes from the core is named so.
void NameUnnamedCoreParts();
// Why the house of `doc` could not be calculated, and so could not be kept
// by a conversion: the errors of the pre-calculation check, one a line;
// empty when it has none.
std::string HouseConversionProblem(CHouseDoc& doc);
// The errors the pre-calculation check of the house file made of the core
// house data file `hdf` finds, one a line: a house data file is calculated
// only when its house file would be, so that one house gets one verdict.
// Empty when there are none, or when the file is not one a house file is
// made of (the calculation's own reading then decides).  `house`: the name
// the check's window gives the house (the file's name when empty).
std::string HouseDataFileCheck(const std::string& hdf, const std::string& house = std::string());
// Why the house of `doc` cannot be kept by a house data file, which holds
// one house: a multi-unit building is calculated unit by unit, with the
// units' own records; empty when it can.
std::string HouseDataFileLoss(CHouseDoc& doc);

// The two conversions, each with the document as the model's active one
// while it runs: the core house data file `hdf` written as the house file
// `hse`, and the house file read into `doc` written as the house data file
// `hdf`.  Each returns an empty text, or why the house was not kept, and
// then writes nothing.
std::string WriteHouseFileFromCore(const std::string& hdf, const std::string& hse);
std::string WriteCoreFileFromHouse(CHouseDoc& doc, const std::string& hdf);
