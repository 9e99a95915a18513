// The weather directory: its reader (WFDIR), the code-page conversion of
// its names (ASCIIANSI) and the country of the house's station (CANUS).
#include "rt/std_common.h"

#include <memory>
#include <string>
#include <vector>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/report.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
namespace {

constexpr int kMaxStations = 256;
// Every slot of the region lists may be filled (slot 64 is also where the
// user's own station goes when the directory leaves it free).
constexpr int kMaxRegions = 64;
// A directory holds a header, at most 64 + 256 names in each language and
// 256 region numbers: about 14 kB.  Anything far larger is not one.
constexpr long kMaxDirectoryBytes = 256L << 10;

// Reads `count` 20-character names, four to a line; a count of 0 still
// takes one line.
template <int N>
int read_names(int unit, int count, rt::FArray<rt::FText<20>, N>& names) {
    if (count <= 0) return rt::unit_read(unit, "(4A20)", std::span<const rt::InItem>());
    std::vector<rt::InItem> items;
    items.reserve(std::size_t(count));
    for (int i = 1; i <= count; ++i) items.emplace_back(names(i));
    return rt::unit_read(unit, "(4A20)", std::span<const rt::InItem>(items));
}

int read_regions_of_stations(int unit, int count, rt::FArray<rt::int32, 256>& ctyptr) {
    std::vector<rt::InItem> items;
    items.reserve(std::size_t(count));
    for (int i = 1; i <= count; ++i) items.emplace_back(ctyptr(i));
    return rt::unit_read(unit, "(15I5)", std::span<const rt::InItem>(items));
}

}  // namespace

// What a parse of the directory's bytes put in the blocks (names already
// converted), kept with those bytes.
struct wth::ParsedDirectory {
    std::shared_ptr<const std::string> bytes;
    rt::int32 nst = 0, nreg = 0;
    rt::FText<12> dname;
    rt::FArray<rt::int32, 256> ctyptr{};
    DIRWTHC_t names{};
};

namespace {

// Keeps what the parse of `bytes` just filled.
// A name of the directory as the file holds it, in the older files' DOS
// code page: in Windows-1252 (ASCIIANSI), then in UTF-8, as every window,
// list and report takes its texts, cut to whole letters in its field.
void directory_name(rt::TextRef text) {
    ASCIIANSI(text);
    std::string utf8 = report_utf8(text.trimmed());
    while (utf8.size() > text.n) {
        std::size_t end = utf8.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        utf8.resize(end);
    }
    text = utf8;
}

void keep_directory(wth::State& ws, std::shared_ptr<const std::string> bytes, const rt::FText<12>& dname) {
    if (!bytes) return;  // read straight from the file: nothing says the bytes stay the same
    auto kept = std::make_shared<wth::ParsedDirectory>();
    kept->bytes = std::move(bytes);
    kept->nst = DIRWTH.NSTATN;
    kept->nreg = DIRWTH.NREGON;
    kept->dname = dname;
    for (int i = 1; i <= kept->nst; ++i) {
        kept->ctyptr(i) = DIRWTH.CTYPTR(i);
        kept->names.NAMCTY(i) = DIRWTHC.NAMCTY(i);
        kept->names.FNAMCTY(i) = DIRWTHC.FNAMCTY(i);
    }
    for (int r = 1; r <= kept->nreg; ++r) {
        kept->names.REGONS(r) = DIRWTHC.REGONS(r);
        kept->names.FREGONS(r) = DIRWTHC.FREGONS(r);
    }
    ws.directory = std::move(kept);
}

// Fills the blocks as a parse of the kept directory's bytes fills them.
void fill_from_kept(const wth::ParsedDirectory& kept) {
    DIRWTH.NSTATN = kept.nst;
    DIRWTH.NREGON = kept.nreg;
    for (int i = 1; i <= kept.nst; ++i) {
        DIRWTH.CTYPTR(i) = kept.ctyptr(i);
        DIRWTHC.NAMCTY(i) = kept.names.NAMCTY(i);
        DIRWTHC.FNAMCTY(i) = kept.names.FNAMCTY(i);
    }
    for (int r = 1; r <= kept.nreg; ++r) {
        DIRWTHC.REGONS(r) = kept.names.REGONS(r);
        DIRWTHC.FREGONS(r) = kept.names.FREGONS(r);
    }
}

// The end of WFDIR: the units closed, the station data file named by the
// directory opened for direct access.
void open_station_data(const rt::int32& dirunit, const rt::int32& dataunit, rt::TextRef folder,
                       rt::TextRef fullname, const rt::FText<12>& dname, rt::int32& status) {
    const bool dg = wth::diag();
    wth::State& ws = wth::state();
    // 9., 10.
    rt::unit_close(dirunit);
    rt::unit_close(dataunit);
    if (dname[0] != ' ') FILNAM.WTHFIL = dname;

    // 11., 12. The station data file, kept open for direct access.
    rt::int32 st = 0;
    GETFIL(1, FILNAM.WTHFIL.view(), folder, fullname, st);
    if (st == 0) ATTACHF(5, dataunit, fullname.view(), st);
    if (st != 0) {
        if (dg) wth::diag_numbered(1223, {int(st)});
        rt::unit_close(dataunit);
        DIRWTH.NSTATN = 0;
        status = st;
        ws.directory_problem =
            "weather data file " + FILNAM.WTHFIL.trimmed() + " of " + rt::resolve_path(FILNAM.HFILES(6).trimmed()) +
            (st == 7007 ? " not found (neither beside it nor in the alternate folders)"
                        : " cannot be opened: " + rt::resolve_path(fullname.trimmed()));
        return;
    }
    if (dg) wth::diag_numbered(1224, {fullname.trimmed(), int(dataunit)});
}

}  // namespace

void WFDIR(const rt::int32& dirunit, const rt::int32& dataunit, rt::TextRef folder, rt::TextRef fullname,
           rt::int32& status) {
    const bool dg = wth::diag();
    wth::State& ws = wth::state();
    // Station weather read from the directory loaded before belongs to
    // that directory: station numbers of another one name other places.
    ws.cached_station = 0;
    ws.directory_problem.clear();

    // 1. The directory file, in the folder or an alternate folder.
    GETFIL(1, FILNAM.WTHDIR.view(), folder, fullname, status);
    if (status != 0) {
        if (dg) {
            wth::diag_numbered(1222, {FILNAM.WTHDIR.trimmed(), int(status)});
            WINMSG(" errWFDIR DrPath=" + folder.trimmed());
            for (int n = 1; n <= 3; ++n)
                WINMSG(" AltPath(" + std::to_string(n) + ")=" + FILNAM.ALTPTH(n).trimmed());
        }
        rt::unit_close(dirunit);
        ws.directory_problem = "weather directory " + FILNAM.WTHDIR.trimmed() + " not found (looked in " +
                               rt::resolve_path(folder.trimmed()) + ")";
        return;
    }
    if (dg) WINMSG(" WFDIR, FullName = " + fullname.trimmed());

    // 2. Open it: a regular file of a directory's size.
    ATTACHF(4, dirunit, fullname.view(), status);
    if (status == 0 && rt::unit_file_size(dirunit) > kMaxDirectoryBytes) {
        rt::unit_close(dirunit);
        status = rt::IOSTAT_BAD_RECORD;
    }
    if (status != 0) {
        ws.directory_problem = "weather directory " + rt::resolve_path(fullname.trimmed()) +
                               " cannot be read (not a regular file of a directory's size)";
        return;
    }

    // The directory unit reads the very bytes parsed last time: the blocks
    // are filled from that parse (another step may have changed them since)
    // without parsing again.
    if (const auto bytes = rt::unit_kept_bytes(dirunit); bytes && ws.directory && ws.directory->bytes == bytes) {
        const wth::ParsedDirectory& kept = *ws.directory;
        fill_from_kept(kept);
        FILNAM.HFILES(6) = fullname.trimmed();
        if (dg) wth::diag_numbered(1221, {fullname.trimmed(), int(kept.nst), int(kept.nreg)});
        open_station_data(dirunit, dataunit, folder, fullname, kept.dname, status);
        return;
    }
    ++ws.directory_parses;

    // 3.-5. Header and the English lists, read aside: the blocks take them
    // only when every list read.
    auto names = std::make_unique<DIRWTHC_t>();
    rt::FArray<rt::int32, 256> ctyptr{};
    rt::int32 nst = 0, nreg = 0;
    rt::FText<12> dname;
    dname.blank();
    status = rt::unit_read(dirunit, "(2I5,5X,A)", {nst, nreg, dname});
    if (status == 0 && (nst < 0 || nst > kMaxStations || nreg < 0 || nreg > kMaxRegions)) {
        WINMSG(" WFDIR: directory refused, stations " + std::to_string(nst) + " regions " + std::to_string(nreg));
        status = rt::IOSTAT_BAD_FIELD;
    }
    if (dg && status == 0)
        WINMSG(" WFDIR, stations " + std::to_string(nst) + " regions " + std::to_string(nreg) +
               "  WFDIR, NewDat--> " + dname.trimmed());
    if (status == 0) status = read_names(dirunit, nreg, names->REGONS);
    if (nst > 0) {
        if (status == 0) status = read_regions_of_stations(dirunit, nst, ctyptr);
        if (status == 0) status = read_names(dirunit, nst, names->NAMCTY);
        // A region number must name a slot of the region lists (0: none).
        for (int i = 1; status == 0 && i <= nst; ++i)
            if (ctyptr(i) < 0 || ctyptr(i) > 64) {
                WINMSG(" WFDIR: station " + std::to_string(i) + " names region " + std::to_string(ctyptr(i)));
                status = rt::IOSTAT_BAD_FIELD;
            }
    }
    if (status != 0) {
        rt::unit_close(dataunit);
        rt::unit_close(dirunit);
        DIRWTH.NSTATN = 0;
        ws.directory_problem = "weather directory " + rt::resolve_path(fullname.trimmed()) + " is damaged";
        return;
    }
    DIRWTH.NSTATN = nst;
    DIRWTH.NREGON = nreg;
    for (int i = 1; i <= nst; ++i) {
        DIRWTH.CTYPTR(i) = ctyptr(i);
        DIRWTHC.NAMCTY(i) = names->NAMCTY(i);
    }
    for (int r = 1; r <= nreg; ++r) DIRWTHC.REGONS(r) = names->REGONS(r);

    // 6., 7.
    FILNAM.HFILES(6) = fullname.trimmed();
    for (int r = 1; r <= nreg; ++r) directory_name(DIRWTHC.REGONS(r));
    for (int i = 1; i <= nst; ++i) directory_name(DIRWTHC.NAMCTY(i));
    if (dg) wth::diag_numbered(1221, {fullname.trimmed(), int(nst), int(nreg)});

    // 8. The French names, or the English ones when there are none.
    int fst = read_names(dirunit, nreg, names->FREGONS);
    if (fst == 0) fst = read_names(dirunit, nst, names->FNAMCTY);
    for (int r = 1; r <= nreg; ++r) {
        DIRWTHC.FREGONS(r) = fst == 0 ? names->FREGONS(r) : DIRWTHC.REGONS(r);
        if (fst == 0) directory_name(DIRWTHC.FREGONS(r));
    }
    for (int i = 1; i <= nst; ++i) {
        DIRWTHC.FNAMCTY(i) = fst == 0 ? names->FNAMCTY(i) : DIRWTHC.NAMCTY(i);
        if (fst == 0) directory_name(DIRWTHC.FNAMCTY(i));
    }

    keep_directory(ws, rt::unit_kept_bytes(dirunit), dname);
    open_station_data(dirunit, dataunit, folder, fullname, dname, status);
}

void ASCIIANSI(rt::TextRef text) {
    // DOS code page 850/437 letters and their Windows-1252 codes.
    static const unsigned char dos[14] = {0x82, 0x85, 0x90, 0x8A, 0x88, 0x96, 0x83,
                                          0x93, 0x89, 0x87, 0x8C, 0x8B, 0x97, 0x81};
    static const unsigned char ansi[14] = {0xE9, 0xE0, 0xC9, 0xE8, 0xEA, 0xFB, 0xE2,
                                           0xF4, 0xEB, 0xE7, 0xEE, 0xEF, 0xF9, 0xFC};
    const int n = LENSTR(text);
    for (int i = 0; i < n && std::size_t(i) < text.n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text.p[i]);
        if (c <= 128) continue;
        for (int k = 0; k < 14; ++k)
            if (c == dos[k]) {
                text.p[i] = static_cast<char>(ansi[k]);
                break;
            }
    }
}

void CANUS(rt::int32& flag) {
    flag = 1;
    const int station = RAWDAT.WTHRF;
    if (station <= 0) return;
    const std::string_view path = FILNAM.HFILES(6).view();
    // A text counts only when it begins at character 3 or later.
    auto present = [&](std::string_view t) {
        const std::size_t at = path.find(t);
        return at != std::string_view::npos && at >= 2;
    };
    auto other_us = [](int s) { return s == 78 || s == 80 || s == 85 || s == 90; };
    if (present("WTH720") || present("WTH860")) {
        if (other_us(station)) flag = 2;
    } else if (present("USWTH72")) {
        if (station <= 200 || other_us(station - 124)) flag = 2;
    }
}

namespace {
// The start-up step: the configured weather directory, looked for in the
// user's data folder, else in the program folder, then in the alternate
// folders.
void load_configured_directory(rt::int32& status, std::string& why) {
    FILNAM.WTHDIR = FILNAM.HOTFIL(2).view();
    rt::FText<256> folder, full;
    folder = FILNAM.HFILES(7).view();
    FIXPATH(folder);
    if (!rt::file_exists(folder.trimmed() + FILNAM.WTHDIR.trimmed()) && !FILNAM.HOMEDIR.is_blank()) {
        folder = FILNAM.HOMEDIR.view();
        FIXPATH(folder);
    }
    full.blank();
    WFDIR(DEVICE.GENUNIT, DEVICE.WTHUNIT, folder, full, status);
    why = status == 0 ? std::string() : wth::state().directory_problem;
    if (status != 0 && why.empty()) why = "weather directory " + FILNAM.WTHDIR.trimmed() + " not loaded";
}
}  // namespace

void install_weather_steps() { set_boot_weather_loader(load_configured_directory); }

const std::string& weather_directory_problem() { return wth::state().directory_problem; }

std::size_t weather_directory_parses() { return wth::state().directory_parses; }

}  // namespace qor
