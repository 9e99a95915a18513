// The user export after each calculation: with "Export.Qor" in the data
// folder, every successful calculation appends one comma-separated line of
// the selected variables to Export.CSV beside it.
//
// The file is kept across runs of the program: a new run appends under the
// same heading; a file with another heading is kept as a numbered backup
// (Export-1.CSV, ...) before a new one is started.  Every change is made
// under a lock of the folder, through a temporary renamed over the file;
// lines end in CR LF and are UTF-8.
#include "rt/std_common.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/export.h"
#include "qor/house.h"
#include "qor/report.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "state.h"

namespace qor {
namespace {
using exportst::st;
namespace fs = std::filesystem;

constexpr std::size_t kSelectionLimit = 1 << 20;
constexpr std::size_t kExportLimit = std::size_t(1) << 30;

// The first line of a text, without its line end.
std::string first_line(const std::string& text) {
    std::string l = text.substr(0, text.find('\n'));
    if (!l.empty() && l.back() == '\r') l.pop_back();
    return l;
}

// Keeps `path` as the first free numbered backup beside it; false when it
// cannot be moved.
bool keep_as_backup(const std::string& path) {
    const fs::path p(path);
    for (int k = 1; k < 10000; ++k) {
        fs::path b = p.parent_path() / (p.stem().string() + "-" + std::to_string(k) + p.extension().string());
        std::error_code ec;
        if (fs::exists(b, ec)) continue;
        fs::rename(p, b, ec);
        return !ec;
    }
    return false;
}

// The heading line and the decision of the first call.
void decide() {
    auto& s = st();
    s.user_first = false;
    const std::string sel = exportst::find_in_data_folder("Export.Qor");
    if (sel.empty()) {
        WINMSG(" EXPORT_USER_CSV, no file=" + FILNAM.HFILES(7).trimmed() + "Export.Qor");
        return;
    }
    std::string text, err;
    if (!rt::read_regular_file(sel, kSelectionLimit, text, &err)) {
        WINMSG(" EXPORT_USER_CSV, no file=" + sel);
        return;
    }
    if (!export_tables_ready() && !INISTR()) return;
    rt::int32 ierr = 0;
    GET_EXPORT_VARS(text, ierr);
    if (ierr != 0) return;
    // The selection is kept: another export may build its own in the shared
    // tables between two calculations.
    s.user_selection.assign(&MCP002.IWANT(1), &MCP002.IWANT(1) + MCP002.nSelect);
    // The export file: the selection file's name with "CSV" for its last
    // three characters, in the same folder.
    s.user_file = sel.substr(0, sel.size() - 3) + "CSV";
    // Heading pass.
    start_row();
    s.user_iextra = IExtra{};
    s.user_rextra = RExtra{};
    EXPSS1(&CSVAL0, s.user_iextra, s.user_rextra, std::string(512, ' '), "000000");
    if (row_failed()) return;
    std::string heading(AUDECM.CSVALS.view());
    while (!heading.empty() && heading.back() == ' ') heading.pop_back();
    if (DEVICE.LSWTCH(10) != 0) {
        WINMSG(" Locators for output");
        for (int k = 1; 3 * k - 2 <= MCP002.nLoc; ++k)
            WINMSG(rt::fwrite("(3I5,I3)", {k, MCP002.LOCLCS(3 * k - 2), MCP002.LOCLCS(3 * k - 1), MCP002.LOCLCS(3 * k)}));
        WINMSG(" The Vars are -->" + heading.substr(0, 1024) + " <--");
    }
    // The heading ends at its last name's closing quote: a blank after it
    // is a field outside the quotes that strict readers refuse.
    s.user_heading = report_utf8(heading);
    s.user_on = true;
    start_row();
}

// How long a run waits for another run that holds the folder's lock (one
// stopped half-way would otherwise stall every later run).
constexpr int kLockWaitSeconds = 10;

// The folder of Export.CSV locked against the other runs of the program for
// one change of the file (read, add the line, replace it whole): two runs
// at once each keep their line.  A run that finds the lock held says that
// it waits, and gives up after kLockWaitSeconds.  The lock goes with the
// object.
class FolderLock {
public:
    FolderLock(const std::string& folder, const std::string& file)
        : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0 || (held_ = take())) return;
        WINMB(" Another run of the program is adding its line to " + file + ": waiting for it (at most " +
              std::to_string(kLockWaitSeconds) + " seconds).");
        for (int k = 0; k < kLockWaitSeconds * 10 && !held_; ++k) {
            ::usleep(100000);
            held_ = take();
        }
        if (!held_)
            WINMB(" " + file + " was left as it was: another run of the program kept it locked for " +
                  std::to_string(kLockWaitSeconds) + " seconds (a run stopped half-way?).");
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // False when another run kept the lock: the file must not be changed.
    // (A folder that cannot be opened to be locked is changed unlocked.)
    bool held() const { return fd_ < 0 || held_; }

private:
    bool take() const {
        int r;
        do r = ::flock(fd_, LOCK_EX | LOCK_NB);
        while (r != 0 && errno == EINTR);
        return r == 0;
    }
    int fd_;
    bool held_ = false;
};

// Appends one line under the heading; false when the file cannot be read
// or written.  A file of the same heading is continued (also one whose
// heading ends in the blank earlier versions wrote, which goes); a file
// with another heading is kept as a numbered backup and a new one begun.
bool append_line(const std::string& line) {
    auto& s = st();
    const FolderLock lock(fs::path(s.user_file).parent_path().string(), s.user_file);
    if (!lock.held()) return false;
    std::string text;
    std::error_code ec;
    if (fs::exists(s.user_file, ec)) {
        if (!rt::read_regular_file(s.user_file, kExportLimit, text)) return false;
        const std::string first = first_line(text);
        if (first == s.user_heading + " ") {
            text = s.user_heading + text.substr(first.size());
        } else if (first != s.user_heading) {
            if (!keep_as_backup(s.user_file)) return false;
            text.clear();
        }
    }
    if (text.empty()) text = s.user_heading + "\r\n";
    if (text.back() != '\n') text += "\r\n";
    text += line + "\r\n";
    return rt::write_file_atomic(s.user_file, text);
}

}  // namespace

bool user_export_on() { return st().user_on; }

void EXPORTTMH(IExtra& ix, RExtra& rx) {
    auto& R = RAWDAT;
    const auto& K = CALDAT;
    const auto& S = SUMMR1;
    ix(8) = R.VNTTYP;
    for (int k = 9; k <= 12; ++k) rx(k) = R.GENDAT(k + 73);
    rx(13) = R.GENDAT(87) * 1000.0f;
    rx(14) = HRVDAT.HRVANNKWH() * 3.6f + S.SPCON;
    for (int k = 20; k <= 23; ++k) rx(k) = R.GENDAT(k + 68);
    rx(24) = R.GENDAT(93);
    rx(31) = R.GENDAT(94);
    rx(32) = R.GENDAT(95);
    rx(33) = K.QCOMP(27);
    float s34 = 0;
    for (int t = 5; t <= 17; ++t)
        if (R.NTRIES(t) > 0) s34 += K.QCOMP(t);
    rx(34) = s34;
    rx(35) = K.QCOMP(1);
    rx(36) = K.QCOMP(2);
    float s37 = 0;
    for (int q = 1; q <= 9; ++q)
        for (int z = 1; z <= 3; ++z) s37 += S.ZONSUM(z, q, 3);
    rx(37) = s37;
    rx(43) = R.GENDAT(71);
    const bool hp = RAWCHR.HTPUMP()[0] == 'Y';
    rx(45) = hp ? S.FULSUM(7) + S.FULSUM(8) : S.FULSUM(2);
    rx(48) = hp ? HEATPM.COPMON(13) * 100.0f : R.SPDWEF(1) * 100.0f;
    rx(50) = K.DSGNHL;
    rx(53) = K.QCOMP(4);
    rx(55) = K.RVALUE(4);
    rx(57) = R.GENDAT(86);
    rx(58) = R.GENDAT(92);
    float f64 = 0, f65 = 0, f66 = 0, f67 = 0;
    for (int j = 1; j <= 24; ++j) {
        const int t = BSMT96.IFNDATN(j, 1);
        if (t == 2) f64 += BSMT96.RFNDATN(j, 1);
        if (t == 7) f65 += BSMT96.RFNDATN(j, 32) + BSMT96.RFNDATN(j, 33);
        if (t > 1 && t != 2 && t != 3 && t != 7) f66 += BSMT96.RFNDATN(j, 1);
        if (t == 3) f67 += BSMT96.RFNDATN(j, 1);
    }
    rx(64) = f64;
    rx(65) = f65;
    rx(66) = f66;
    rx(67) = f67;
    rx(68) = HRVDAT.VENTVAL1() + (R.GENDES(91) == 2 ? R.GENDAT(63) : 0.0f);
    rx(69) = HRVDAT.VENTVAL2() + (R.GENDES(91) == 2 ? HRVDAT.VENTVAL3() : 0.0f);
    rx(72) = R.GENDES(144) == 1 ? R.GENDAT(132) : R.GENDES(143) == 1 ? R.GENDAT(131) : 0.0f;
    rx(73) = 0.0f;
    WINMSG(" Nat, Tot ACH critical month" + rt::fwrite("(2F10.4)", {rx(31), rx(32)}));
    WINMSG("rExtra(34) 5..17" + rt::fwrite("(14F8.1)", {rx(34), K.QCOMP(5), K.QCOMP(6), K.QCOMP(7), K.QCOMP(8),
                                                        K.QCOMP(9), K.QCOMP(10), K.QCOMP(11), K.QCOMP(12), K.QCOMP(13),
                                                        K.QCOMP(14), K.QCOMP(15), K.QCOMP(16), K.QCOMP(17)}));
}

void EXPORT_USER_CSV() {
    auto& s = st();
    if (DEVICE.LSWTCH(12) != 0 && s.user_first) {
        const std::string msg = "EXPORT_USER_CSV can not be used with BATCH";
        WINMSG(msg);
        WINMB(msg);
        s.user_first = false;
        return;
    }
    if (s.user_first) decide();
    if (!s.user_on) return;
    // The values are written in metric units: an imperial house is
    // converted for the row and back afterwards.
    const std::string letter(1, RAWCHR.IUNITS()[0]);
    if (letter != "M") CVUNIT(letter, "M");
    s.user_iextra = IExtra{};
    s.user_rextra = RExtra{};
    EXPORTTMH(s.user_iextra, s.user_rextra);
    // The house file's name for the row; the caller's FILELIST(1) (the batch
    // export's house, when a batch export runs the calculation) comes back.
    const rt::FText<256> filelist = PFILE1.FILELIST(1);
    PFILE1.FILELIST(1) = FILNAM.CALHFN.view();
    const rt::int32 n_before = MCP002.nSelect;
    std::vector<rt::int32> before(&MCP002.IWANT(1), &MCP002.IWANT(1) + std::max(0, n_before));
    MCP002.nSelect = rt::int32(s.user_selection.size());
    for (std::size_t k = 0; k < s.user_selection.size(); ++k) MCP002.IWANT(int(k) + 1) = s.user_selection[k];
    start_row();
    EXPSS1(&CSVAL3, s.user_iextra, s.user_rextra, std::string(512, ' '), "000000");
    PFILE1.FILELIST(1) = filelist;
    MCP002.nSelect = n_before;
    for (std::size_t k = 0; k < before.size(); ++k) MCP002.IWANT(int(k) + 1) = before[k];
    const bool failed = row_failed();
    const std::string line = report_utf8(row_text());
    if (letter != "M") CVUNIT("M", letter);
    if (failed || !append_line(line)) {
        s.user_on = false;
        const std::string why = "EXPORT_USER_CSV: the line could not be added to " + s.user_file + "; the export is off";
        WINMB(" " + why);
        // A line that was not written fails the command that ran.
        if (!failed) note_write_failure(why, true);
    }
}

}  // namespace qor
