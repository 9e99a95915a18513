// Values the runs keep between calls, in one place.
#pragma once
#include <map>
#include <string>

#include "qor/export.h"

namespace qor::runsst {

struct State {
    bool home_first = true;  // the home report table is not prepared yet
    std::string tmpfil;      // the temporary house file of the last run
    bool upg_first = true;   // the rating export's flag files are not looked for yet
    bool noround = false;    // "NoRound.Qor": the unrounded rating
    bool nocheck = false;    // "NoTSV_Check.Qor": no range checks
    IExtra iextra{};         // the rating export's extra values
    RExtra rextra{};
    std::string home_folder;  // where the home report files go ("" beside each house)
    // The cords a kWh of wood of the house of each home report file
    // written (by the file's native path, made absolute).
    std::map<std::string, float> home_wood_cords;
};
// A native path as the key of a file the runs wrote.
std::string file_key(const std::string& native_path);
State& st();

// The core's unit labels (set by METSET), kept byte for byte around a run
// that converts houses or reports in other units.
class LabelKeep {
public:
    LabelKeep();
    void restore() const;

private:
    std::string bytes_;
};

}  // namespace qor::runsst
