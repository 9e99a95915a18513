// Working state of the exports that lives between calls: one place, one
// reset (reset_export_state).
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "qor/export.h"
#include "qor/report.h"

namespace qor::exportst {

struct State {
    // Tables.
    bool tables_ready = false;
    // Formatters: the row failed (overflow, unknown type) since start_row.
    bool row_failed = false;
    bool overflow_said = false;
    int heading_pos = 0;  // CSVAL0's heading position
    // Row writer.
    bool noround_decided = false;
    bool noround = false;
    int line_no = 1;  // working line number of variables 346..414
    // User export.
    bool user_first = true;
    bool user_on = false;
    bool user_append_failed_said = false;
    std::string user_file;  // native path of Export.CSV
    std::string user_heading;
    std::vector<rt::int32> user_selection;
    IExtra user_iextra{};
    RExtra user_rextra{};
    // Batch export.
    bool batch_first = true;
    // The house's own program mode, as loaded, while the standard export
    // calculates it and writes its row in the standard's modes; 0 outside.
    int house_mode = 0;
    bool checks_off = false;
    IExtra batch_iextra{};
    RExtra batch_rextra{};
    // File export.
    bool file_first = true;
    // Range checks.
    int range_loaded = -1;  // -1 not tried, 0 failed, 1 loaded
    bool range_missing_said = false;
};

State& st();

// The data folder (HFILES(7)) as a native path ending in a separator.
std::string data_folder();
// A file of the data folder found without regard to case ("" when absent).
std::string find_in_data_folder(const std::string& name);
// `s` cut or blank-padded to n characters: an accented letter is one
// column of a fixed-width field, however many bytes it takes.
inline std::string pad(std::string_view s, std::size_t n) { return cut_utf8(s, n); }
inline constexpr int kRowLimit = 16374;

}  // namespace qor::exportst
