// The legacy import: a house file loaded through the house-file handler
// for the main program's import command, and the import log written beside
// it (IMPORTDHF, and IMPORTHDF for the quick-entry edition).
#include "rt/std_common.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/legacy_batch.h"
#include "qor/numbered_format.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {

namespace {

namespace fs = std::filesystem;

bool diagnostics() { return DEVICE.IDIAGL() != 0; }

// The used part of a text, as the log and the messages show it.
std::string used_part(rt::FText<256>& t) { return std::string(t.sub(1, std::size_t(LENSTR(t)))); }

// The result line of an import in the diagnostics log and a box.
void result_line(std::string_view lead, rt::log4 status) {
    if (!diagnostics()) return;
    const std::string line = rt::fwrite("(A,A,A,L4,2I5)", {lead, used_part(FILNAM.HFILE1), " Done is",
                                                           rt::OutItem::logical(status), RAWDAT.GENDES(86),
                                                           RAWDAT.GENDES(78)});
    REPTCHC.MSGTXT() = line;
    WINMSG(line);
    WINMB(line);
}

// True when `folder` lies in the program folder, which is never written.
bool in_program_folder(const std::string& folder) {
    const std::string home = FILNAM.HOMEDIR.trimmed();
    if (home.empty()) return false;
    std::error_code ec;
    const fs::path f = fs::weakly_canonical(fs::absolute(rt::resolve_path(folder), ec), ec);
    const fs::path h = fs::weakly_canonical(fs::absolute(rt::resolve_path(home), ec), ec);
    auto fi = f.begin();
    for (const auto& part : h) {
        if (part.empty()) continue;  // a closing separator
        if (fi == f.end() || *fi != part) return false;
        ++fi;
    }
    return true;
}

// The stored name of the import log: the house file's name with the
// extension "Txt", or "ImportHF.Txt", in the house file's folder (the
// user's data folder when that is the program folder; there the name ends
// "-import.Txt").
std::string log_name() {
    auto& N = FILNAM;
    PARSEP(N.HFILE1, N.HPATH, N.HFILN);
    const int n = LENSTR(N.HFILN);
    if (n >= 4 && N.HFILN.at1(std::size_t(n - 3)) == '.')
        N.HFILN.set_sub(std::size_t(n - 2), std::size_t(n), "Txt");
    else
        N.HFILN = "ImportHF.Txt";
    std::string folder = N.HPATH.trimmed();
    FIXPATH(N.HFILES(7));
    const std::string user = N.HFILES(7).trimmed();
    bool in_user_folder = false;
    if (!folder.empty() && in_program_folder(folder)) {
        folder = user;
        in_user_folder = true;
    } else if (!folder.empty() && !user.empty()) {
        std::error_code ec;
        in_user_folder = fs::equivalent(rt::resolve_path(folder), rt::resolve_path(user), ec);
    }
    // In the user's data folder "HOUSE.Txt" is the home report file of
    // the house: the log there is "HOUSE-import.Txt".
    std::string file = N.HFILN.trimmed();
    if (in_user_folder && file != "ImportHF.Txt") file = file.substr(0, file.size() - 4) + "-import.Txt";
    const std::string name = folder + file;
    REPTCHC.ASTRING = name;
    return name;
}

// The log's lines: text 1911 with the used part of HFILE1, then text 1012.
struct LogLines {
    std::string heading_format, closing_format, file;
    // The file as the user knows it (its own folder names), not the
    // core's stored form of the name.
    LogLines() : file(rt::resolve_path(used_part(FILNAM.HFILE1))) {
        GETSTR(1911);
        heading_format = reqstr();
        GETSTR(1012);
        closing_format = reqstr();
    }
    std::string heading() const {
        std::vector<std::string> recs;
        const rt::OutItem item(file);
        rt::format_write(heading_format, std::span<const rt::OutItem>(&item, 1), recs);
        return recs.empty() ? std::string() : recs.front();
    }
};

// A file of the log's name may be replaced only when it is empty or is the
// log of an earlier import of the same house file.
bool replaceable(const std::string& path, const LogLines& lines) {
    std::error_code ec;
    if (fs::file_size(path, ec) == 0 && !ec) return true;
    // Only a regular file of log size is read (never a device or a pipe).
    std::string text;
    if (!rt::read_regular_file(path, std::size_t(1) << 20, text)) return false;
    std::string first = text.substr(0, text.find('\n'));
    if (text.empty()) return false;
    if (!first.empty() && first.back() == '\r') first.pop_back();
    std::string expected = lines.heading();
    while (!expected.empty() && expected.back() == ' ') expected.pop_back();
    while (!first.empty() && first.back() == ' ') first.pop_back();
    return first == expected;
}

void report(const std::string& msg) {
    REPTCHC.MSGTXT() = msg;
    WINMSG(msg);
    WINMB(msg);
}

// Writes the import log; status false when it could not be written (the
// house stays loaded).  The log is written beside its file and replaces it
// only when complete.
void write_log(rt::log4& status) {
    std::string name = log_name();
    std::string target = rt::resolve_path(name);
    const LogLines lines;
    std::error_code ec;
    if (fs::exists(target, ec) && !replaceable(target, lines)) {
        // Another file holds the log's name (names are matched whatever
        // their case): it is kept, and the log takes the first free name
        // "<name>-N.Txt" beside it.
        const std::string stem = name.substr(0, name.size() - 4);
        bool found = false;
        for (int k = 1; k < 1000 && !found; ++k) {
            const std::string other = stem + "-" + std::to_string(k) + ".Txt";
            const std::string resolved = rt::resolve_path(other);
            if (!fs::exists(resolved, ec) || replaceable(resolved, lines)) {
                name = other;
                target = resolved;
                found = true;
            }
        }
        if (!found) {
            report(numbered_format(10203, {name}));
            status = 0;
            return;
        }
        REPTCHC.ASTRING = name;
    }
    DEVICE.LO = DEVICE.LUNRPT > 0 ? DEVICE.LUNRPT : rt::unit_free(60);
    const int unit = DEVICE.LO;
    // A unique temporary beside the log, renamed over it when complete.
    const std::string temp = rt::make_temporary_beside(target);
    rt::OpenSpec how;
    how.file = temp;
    how.status = rt::OpenStatus::Replace;
    how.action = rt::Action::Write;
    rt::int32 st = temp.empty() ? rt::IOSTAT_BAD_OPEN : rt::unit_open(unit, how);
    int err = st != 0 ? errno : 0;
    if (st == 0) {
        const rt::OutItem item(lines.file);
        st = rt::unit_write(unit, lines.heading_format, std::span<const rt::OutItem>(&item, 1));
        if (st == 0) st = rt::unit_write(unit, lines.closing_format, std::span<const rt::OutItem>());
        const int closed = rt::unit_close(unit);
        if (st == 0) st = closed;
        if (st == 0 && !rt::replace_file(temp, target)) st = rt::IOSTAT_IO;
        err = errno;
    }
    if (st != 0 && !temp.empty()) fs::remove(temp, ec);
    if (st != 0) {
        // The system's reason, for the command that stops on it (the log
        // there before is kept).
        const std::string told = numbered_format(1638, {target, rt::reason_text(err != 0 ? err : EIO)});
        note_write_failure(told.substr(std::min(told.size(), told.find_first_not_of(' '))), false);
        report(numbered_format(1013, {name, st}));
        status = 0;
    }
}

}  // namespace

void IMPORTDHF(rt::log4& status) {
    status = 0;
    auto& D = DEVICE;
    if (D.IEDITN() == 2001) {
        D.LGCIMP = 1;
        IMPORTHDF(status);
        return;
    }
    HSEHND(2, status);
    D.LGCIMP = 0;
    result_line(" DHF Import Legacy file -->", status);
    if (status == 0) return;
    write_log(status);
}

void WRITE_IMPORT_LOG(rt::log4& status) {
    status = 1;
    write_log(status);
}

void IMPORTHDF(rt::log4& status) {
    status = 0;
    auto& D = DEVICE;
    if (D.IEDITN() == 2001) D.LGCIMP = 1;
    if (diagnostics()) {
        REPTCHC.MSGTXT() = "ImportHDF Start->" + rt::fwrite("(I5)", {int(D.IEDITN())});
        WINMSG(REPTCHC.MSGTXT().view());
    }
    HSEHND(2, status);
    D.LGCIMP = 0;
    result_line("HDF Import Legacy file -->", status);
    if (status == 0) return;
    write_log(status);
}

}  // namespace qor
