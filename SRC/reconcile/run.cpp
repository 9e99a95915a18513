// The reconciliation run: RECONCILE, the option dispatcher RECOPT with
// MYSTYR and BILWTH, the copy of the house's meters (METERF), and the
// listings' files.
#include "rt/std_common.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/house.h"
#include "qor/reconcile.h"
#include "qor/report.h"
#include "qor/numbered_format.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "reconcile_internal.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace qor {

namespace recon {

// A layout that makes several lines comes back as one string with line feeds between them.
std::string layout(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    return numbered_format(n, items, "\n");
}

// The text is blanked before GETTGL fills it, so an item that leaves it untouched comes back as an
// empty string.
std::string list_item(rt::int32 list, rt::int32 item) {
    rt::FText<64> t;
    t.blank();
    rt::int32 it = item;
    GETTGL(list, it, t);
    return t.trimmed();
}

namespace {
// Indexed by Listing, so the names must stand in the order of that enum; a new listing needs its
// name here and its case in file_slot.
constexpr const char* kListingNames[kListings] = {"Meter.Doc", "MeterFit.Doc", "Cmeter.Doc", "Imeter.Doc",
                                                  "Meter.Rpt"};
// Each listing grows in memory for the whole run. Nothing reaches the disk before listing_flush,
// so lines added after a flush need another one.
std::string& listing_text(Listing l) {
    static std::string texts[kListings];
    return texts[l];
}
ListingFiles& files() {
    static ListingFiles f;
    return f;
}
// The default case stands for kMeterRpt, so a listing added to the enum without its own case would
// overwrite that path.
std::string* file_slot(Listing l) {
    ListingFiles& f = files();
    switch (l) {
        case kMeterDoc: return &f.meter_doc;
        case kMeterFitDoc: return &f.meterfit_doc;
        case kCmeterDoc: return &f.cmeter_doc;
        case kImeterDoc: return &f.imeter_doc;
        default: return &f.meter_rpt;
    }
}
}  // namespace

// Empties only the text in memory; a file written earlier stays on disk until the next flush
// replaces it.
void listing_begin(Listing l) { listing_text(l).clear(); }
void listing_line(Listing l, const std::string& line) { listing_text(l) += line + "\n"; }

// Empty means that no folder was set and the data folder of HFILES(7) is used.
std::string& listing_folder() {
    static std::string folder;
    return folder;
}

void listing_flush(Listing l) {
    // Into the folder set for them, else the data folder; nothing when
    // neither is set.
    const rt::FText<256>& folder = FILNAM.HFILES(7);
    if (listing_folder().empty() && folder.used() < 2) return;
    // HFILES(7) is a stored name and has to pass through resolve_path, while the folder set by the
    // caller is already native. Both are joined to the file name without a separator, so each must
    // end in one.
    const std::string path = listing_folder().empty() ? rt::resolve_path(folder.trimmed() + kListingNames[l])
                                                      : listing_folder() + kListingNames[l];
    // Cleared so that a value found after a failed write comes from this write and not from an
    // older call; when none is left, EIO gives the reason.
    errno = 0;
    if (rt::write_file_atomic(path, listing_text(l))) {
        *file_slot(l) = path;
        return;
    }
    // Told with the reason, the first one kept for the run to fail on.
    const std::string why = "cannot write " + path + ": " + rt::reason_text(errno != 0 ? errno : EIO);
    WINMSG(" Reconciliation listing not written: " + why);
    if (files().failure.empty()) files().failure = why;
    // Clearing the slot keeps listing_files from naming a file of an earlier flush as if this one
    // had succeeded.
    file_slot(l)->clear();
}

// Drops the texts, the recorded paths and the kept failure. The folder from set_listing_folder
// survives, so it need not be set again for each run.
void reset_listings() {
    for (int l = 0; l < kListings; ++l) listing_text(Listing(l)).clear();
    files() = ListingFiles{};
}

}  // namespace recon

// The reference is to the live record: later flushes and resets show through it, so a caller who
// needs the values beyond that must copy them.
const ListingFiles& listing_files() { return recon::files(); }

void set_listing_folder(const std::string& native) {
    // The closing slash is added because listing_flush simply appends the file name: "out" becomes
    // "out/". An empty name stays empty and selects the data folder again.
    recon::listing_folder() = native.empty() || native.back() == '/' ? native : native + "/";
}

namespace {

// Values RECOPT keeps between calls.
struct OptState {
    // `prepared` counts the year slots filled by option 2, `calculated` the last year finished by
    // option 3, and t0 is the start time for the elapsed-time message.
    int32 prepared = 0, calculated = 0;
    real4 t0 = 0;
};
OptState& opt() {
    static OptState s;
    return s;
}

UnreadFile& unread() {
    static UnreadFile u;
    return u;
}

// The file `stored` told as not read, with the system's reason when the
// failed call left one (else the reader's status).
void note_unread(const std::string& stored, int err, int32 st) {
    // Only the first unread file is kept, since that is the one the run is reported to fail on;
    // RECONCILE function 1 clears it.
    if (!unread().file.empty()) return;
    unread().file = rt::resolve_path(stored);
    unread().why = err != 0 ? rt::reason_text(err) : "status " + std::to_string(int(st));
}

bool regular_file(const std::string& stored) {
    std::error_code ec;
    // The error_code form does not throw, so a file that cannot be examined counts as not regular.
    // A folder of the right name is refused too.
    return rt::file_exists(stored) && std::filesystem::is_regular_file(rt::resolve_path(stored), ec);
}

// The message of a value with numbered text n as its layout, into REQSTR.
void message_into_reqstr(int32 n, std::string_view value) {
    const std::string line = recon::layout(n, {value});
    REPTCHC.ASTRING = line;
    REPTCHC.REQSTR = line;
}

// For messages whose answer does not matter; the reply is dropped.
void alert(int32 n, int32 style) {
    int32 answer = 0;
    ALERT(n, style, answer);
}

// Cuts at the first dot, not the last: "A.B.WTH" gives "A". A name without a dot is returned
// whole.
std::string before_dot(std::string_view name) {
    const std::size_t d = name.find('.');
    return std::string(d == std::string_view::npos ? name : name.substr(0, d));
}

}  // namespace

// ------------------------------------------------------------------ MYSTYR, BILWTH

void MYSTYR(const int32& offset, std::string_view name, rt::FText<20>& newname, int32& year, int32& status) {
    // Steps the year at the end of a weather name by `offset`. "CITY14" with offset 1 gives year
    // 15 and "CITY15"; "CITY2013" gives "CITY2014". Status stays 1 and newname is left alone on
    // each refusal, so callers must test status before using the name.
    status = 1;
    year = 0;
    const int n = rt::len_trim(name);
    int d = 0;
    while (d < n && name[std::size_t(n - 1 - d)] >= '0' && name[std::size_t(n - 1 - d)] <= '9') ++d;
    // The trailing digits must number two to four; a name ending in a single digit or in five has
    // no usable year.
    if (d < 2 || d > 4) return;
    for (int k = n - d; k < n; ++k) year = year * 10 + (name[std::size_t(k)] - '0');
    year += offset;
    std::string digits = std::to_string(year);
    // A year that no longer fits its digits would be written as asterisks:
    // refused, so that no file name is ever built from it.
    if (year < 0 || int(digits.size()) > d) return;
    digits = std::string(std::size_t(d) - digits.size(), ' ') + digits;
    newname = std::string(name.substr(0, std::size_t(n - d))) + digits;
    status = 0;
}

void BILWTH(std::string_view name, rt::FText<20>& shown) {
    if (DEVICE.IODFLT(6) == 0) {
        shown = name;
        return;
    }
    for (int k = 1; k <= DIRWTH.NSTATN && k <= 256; ++k)
        if (DIRWTHC.NAMCTY(k) == name) {
            shown = DIRWTHC.FNAMCTY(k);
            return;
        }
    shown = "~??~";
}

// ------------------------------------------------------------------ METERF

void METERF(const int32& K) {
    // Copies the loaded house's meters into slot K of the comparison, so it must run while that
    // house is still the current one.
    auto& W = MCP001;
    int sum = 0;
    for (int j = 1; j <= 5; ++j) {
        // The specs are cleared before the test below, so a house without meters does not keep
        // those of an earlier run in this slot.
        for (int k = 1; k <= 5; ++k) W.AMSPECS(K, j, k) = 0;
        sum += METER01.MSPECS(j, 1);
    }
    // Names, dates and readings of the slot are left as they were here; the zero specs alone tell
    // that it has no meters.
    if (sum < 1) return;
    for (int j = 1; j <= 5; ++j) {
        MCP002.AMNAMES(K, j) = METER02.MNAMES(j);
        for (int k = 1; k <= 5; ++k) W.AMSPECS(K, j, k) = METER01.MSPECS(j, k);
        for (int n = 1; n <= 64; ++n) {
            W.AMDATE(K, j, n) = METER01.MDATE(j, n);
            W.AMDATA(K, j, n) = METER01.MDATA(j, n);
        }
    }
}

// ------------------------------------------------------------------ RECOPT

void RECOPT(const int32& option, real4* /*spare*/, int32& status) {
    // The options build on each other through the shared blocks: 0 clears the year slots, 2 fills
    // them, 3 calculates and compares them, and 4 and 6 put out the result. An option outside
    // these returns with status 0 and does nothing.
    auto& W = MCP001;
    auto& N = MCP002;
    auto& F = FILNAM;
    OptState& s = opt();
    status = 0;

    if (option == 0) {
        for (int K = 1; K <= 4; ++K) {
            W.RUNTYP(K) = 0;
            N.WCITY(K, 1) = "N/A";
            N.WCITY(K, 2) = "N/A";
            N.CTYFIL(K).blank();
            N.RSELST(K).blank();
        }
        s.prepared = 0;
        return;
    }

    if (option == 2) {
        // A positive WTHRF means that the weather comes from the station list; otherwise the years
        // are separate files beside the first one.
        const bool station = RAWDAT.WTHRF > 0;
        std::string base;
        bool ok = true;
        // Only automatic selection is carried out. Other values give a message and leave no slot
        // prepared, with status still 0.
        if (W.RUNOPT(1) != 1) {
            WINMB(W.RUNOPT(1) == 2 ? "Bad option RECOPT - Manual weather select" : "Bad option RECOPT - Manual HDF select");
            ok = false;
        } else if (station) {
            base = RAWCHR.CTYNAM.trimmed();
        } else {
            rt::FText<256> full;
            full = F.HFILES(2);
            PARSEP(full, F.HPATH, F.HFILN);
            base = before_dot(F.HFILN.trimmed());
            // Without a dot, or with fewer than two characters before it, the name cannot carry a
            // year and no slots are tried.
            if (F.HFILN.view().find('.') == std::string_view::npos || base.size() < 2) ok = false;
        }
        if (ok) {
            for (int K = 1; K <= W.RUNOPT(2) && K <= 4; ++K) {
                rt::FText<20> yname;
                yname.blank();
                int32 year = 0, st = 0;
                // Slot 1 gets offset 0, the base year itself; slot 4 is three years later.
                MYSTYR(K - 1, base, yname, year, st);
                rt::FText<20> shown;
                if (st != 0) {
                    if (station) BILWTH(base, shown);
                    else shown = base;
                    message_into_reqstr(2066, station ? shown.trimmed() : base);
                    alert(561, -10007);
                    // A nonzero status makes the compaction below drop every slot, even those
                    // already filled, so a name without a usable year prepares nothing.
                    status = 561;
                    break;
                }
                if (station) {
                    int found = 0;
                    for (int k = 1; k <= DIRWTH.NSTATN && k <= 256 && !found; ++k)
                        if (DIRWTHC.NAMCTY(k) == yname.view() && DIRWTH.CTYPTR(k) == RAWDAT.WTHREG) found = k;
                    if (!found) {
                        BILWTH(base, shown);
                        message_into_reqstr(2066, shown.trimmed());
                        alert(910, -10007);
                        // A missing year ends the search with status 0, so the years found before
                        // it are kept and a shorter comparison goes on.
                        break;
                    }
                    W.RUNTYP(K) = found;
                    N.WCITY(K, 1) = yname;
                    N.WCITY(K, 2) = RAWDAT.WTHREG >= 1 && RAWDAT.WTHREG <= 64 ? DIRWTHC.REGONS(RAWDAT.WTHREG).view()
                                                                              : std::string_view("N/A");
                } else {
                    // Later years are looked for in the first year's folder
                    // only, and only as regular files.
                    const std::string path = F.HPATH.trimmed() + yname.trimmed() + ".WTH";
                    if (!regular_file(path)) {
                        // The file as this machine names it.
                        message_into_reqstr(2066, rt::resolve_path(path));
                        alert(910, -10007);
                        break;
                    }
                    // The negative type marks a year held in a file; option 3 goes by its sign to
                    // load from CTYFIL and not from the station list.
                    W.RUNTYP(K) = -13;
                    N.CTYFIL(K) = path;
                }
            }
        }
        // Compaction of the prepared slots.
        int kept = 0;
        // Moves the filled slots to the front. `kept` never passes K, so a copy cannot overwrite a
        // slot still to be read.
        for (int K = 1; K <= 4; ++K) {
            if (status != 0 || W.RUNTYP(K) == 0) continue;
            ++kept;
            if (kept != K) {
                W.RUNTYP(kept) = W.RUNTYP(K);
                N.WCITY(kept, 1) = N.WCITY(K, 1);
                N.WCITY(kept, 2) = N.WCITY(K, 2);
                N.CTYFIL(kept) = N.CTYFIL(K);
            }
        }
        for (int K = kept + 1; K <= 4; ++K) W.RUNTYP(K) = 0;
        s.prepared = kept;
        W.RUNOPT(7) = kept;
        // Marks the calculated years as stale, so that option 3 calculates the new selection.
        W.RUNOPT(8) = 0;
        return;
    }

    if (option == 3) {
        // With years already calculated this block is skipped and only the checks and the
        // comparison below are run again.
        if (W.RUNOPT(8) <= 0) {
            for (int K = 1; K <= 4; ++K) W.AHIND(K, 1) = 0;
            s.calculated = 0;
            LOCALT(s.t0);
            for (int K = 1; K <= s.prepared; ++K) {
                if (K == 1) WINMSG(recon::layout(2072, {int(s.prepared)}));
                RAWDAT.WTHRF = rt::int16(W.RUNTYP(K));
                int32 st = 0;
                // Cleared before the load, so that note_unread does not report the reason of an
                // earlier, unrelated call.
                errno = 0;
                if (W.RUNTYP(K) > 0) {
                    RAWDAT.WTHREG = rt::int16(DIRWTH.CTYPTR(W.RUNTYP(K)));
                    LODWTH(1, st);
                } else {
                    F.HFILE1 = N.CTYFIL(K);
                    LODWTH(2, st);
                }
                if (st != 0) {
                    // A year whose weather cannot be read is no shorter
                    // comparison: the run fails naming the file.
                    if (W.RUNTYP(K) <= 0) note_unread(N.CTYFIL(K).trimmed(), errno, st);
                    else note_unread(DIRWTHC.NAMCTY(W.RUNTYP(K)).trimmed(), errno, st);
                    break;
                }
                N.WCITY(K, 1) = F.USECTY;
                N.WCITY(K, 2) = F.USEPRV;
                // For a listed station the name and region of the list replace those that the load
                // left in USECTY and USEPRV.
                if (W.RUNTYP(K) > 0) {
                    N.WCITY(K, 1) = DIRWTHC.NAMCTY(W.RUNTYP(K));
                    const int r = DIRWTH.CTYPTR(W.RUNTYP(K));
                    if (r >= 1 && r <= 64) N.WCITY(K, 2) = DIRWTHC.REGONS(r);
                }
                // Zeroed beforehand because a nonzero value afterwards is the sign that the
                // calculation finished; a changed mode counts as not finished as well.
                RAWDAT.GENDES(13) = 0;
                int32 mode = 3;
                CALRPT(mode);
                // Set to K only once the year is fully stored. A calculation that fails in year 3
                // therefore leaves 0, not 2, and ends in alert 819.
                s.calculated = 0;
                if (RAWDAT.GENDES(13) == 0 || mode != 3) break;
                rt::FText<20> shown;
                if (RAWDAT.WTHRF > 0) BILWTH(RAWCHR.CTYNAM.view(), shown);
                else shown = RAWCHR.CTYNAM;
                WINMSG(rt::fwrite("(' Reconcile year',I3,2X,A,F14.1)", {int(K), shown.view(), SUMMR1.SPCON}));
                rt::FText<256> folder, name;
                rt::FText<256> full;
                full = F.HFILE1;
                PARSEP(full, folder, name);
                N.RSELST(K) = F.HFILE1;
                N.RASNAM(K) = before_dot(name.trimmed());
                N.RASTTL(K) = RAWCHR.HSEID0(1);
                METERF(K);
                // The fuel rows are summed over the devices further down, so they must start at
                // zero for each year.
                for (int f = 1; f <= 5; ++f)
                    for (int m = 1; m <= 12; ++m) W.AHDATA(K, f, m) = 0;
                for (int f = 2; f <= 6; ++f) W.AHIND(K, f) = 0;
                rt::FText<20> yname;
                int32 year = 0, yst = 0;
                // Offset 0 changes nothing in the year; the call only reads it from the end of the
                // weather name.
                MYSTYR(0, RAWCHR.CTYNAM.view(), yname, year, yst);
                if (yst != 0) {
                    message_into_reqstr(2066, shown.trimmed());
                    alert(561, -10007);
                    status = 561;
                    return;
                }
                if (year < 1900) year += 1900;
                W.AHIND(K, 1) = year;
                W.AHIND(K, 9) = FUELC01.DEVFT(1);
                W.AHIND(K, 10) = FUELC01.DEVFT(2);
                for (int k = 1; k <= FUELC01.NUMDEV && k <= 16; ++k) {
                    const int f = FUELC01.DEVFT(k);
                    if (f < 1 || f > 5) continue;
                    // Only devices 1 to 4 on fuel 1 are scaled: 36 is added as 10. Later devices
                    // on the same fuel are added unchanged.
                    const real4 factor = (f == 1 && k < 5) ? 0.2777778f : 1.0f;
                    for (int m = 1; m <= 12; ++m) W.AHDATA(K, f, m) += FUELC01.ECONMN(k, m) * factor;
                    // Slots 2 to 6 of AHIND count the devices on fuels 1 to 5.
                    W.AHIND(K, f + 1) += 1;
                }
                // Row 6 is not a fuel but the monthly temperatures, which is why the fuel index
                // above stops at 5.
                for (int m = 1; m <= 12; ++m) W.AHDATA(K, 6, m) = PARM.TEMP(m);
                s.calculated = K;
            }
            W.RUNOPT(8) = s.calculated;
            if (!unread().file.empty()) {
                // Years finished before the unread one are given up too, so that functions 3 and 4
                // of RECONCILE refuse to put out a partial comparison.
                W.RUNOPT(8) = 0;
                status = 7007;
                return;
            }
            real4 now = 0;
            LOCALT(now);
            if (s.calculated > 0) WINMSG(recon::layout(1031, {real4(now - s.t0)}));
            if (s.prepared == 0) {
                alert(562, 10007);
                return;
            }
            if (s.calculated == 0) {
                alert(819, 10007);
                return;
            }
        }
        // The four METCAL steps run in this order, and each one runs only if those before it left
        // status 0.
        WINMSG("Consistency check RUVOVAR data");
        METCAL(803, status, 1);
        if (status == 0) {
            WINMSG("Consistency check Meter data");
            METCAL(804, status, 1);
            WINMSG("Consistency check Meter data-Done METCAL");
        }
        if (status == 0) {
            WINMSG("get ready to Compare");
            METCAL(805, status, 1);
        }
        if (status != 0) {
            W.RUNOPT(8) = 0;
        } else {
            WINMSG(" Do Compare");
            METCAL(806, status, 1);
            // A comparison that was refused leaves nothing to draw or report.
            if (status != 0) W.RUNOPT(8) = 0;
        }
        return;
    }

    if (option == 4 || option == 6) {
        // At least three compared months are needed. The alert depends on whether years were
        // calculated at all, and status stays 0.
        if (W.RESINT(3) <= 2) {
            alert(W.RUNOPT(8) > 0 ? 819 : 182, 10007);
            return;
        }
        if (option == 6) {
            int32 st = 0;
            METCAL(807, st, 1);
            status = st;
            return;
        }
        // Holds only while the report is written; it is put back to 1 below on each way through.
        DEVICE.IFDESC = 7;
        int32 opened = 0;
        RPTDRV(1, F.HFILES(1), opened);
        // Tested after the unit is opened. A page of 888 lines lets the report run on almost
        // without page turns.
        if (DEVICE.LISTUN == 3) {
            DEVICE.PAGLEN = 888;
            DEVICE.LINMAX = 888;
        }
        // The report is written, and the unit closed again, only if the opening reported success.
        if (RAWDAT.RPTKND >= 0 && opened == 1) {
            RECREP();
            int32 closed = 0;
            RPTDRV(2, F.HFILES(1), closed);
        }
        DEVICE.IFDESC = 1;
        return;
    }
}

// ------------------------------------------------------------------ RECONCILE

void RECONCILE(const int32& function, THEDATA_t& T, int32& status) {
    // Function 1 sets the options and finds the weather file, 2 calculates, compares and fills T,
    // and 3 and 4 put out the plots and the report. They rely on the state left by the one before,
    // so the order is 1, 2, then 3 or 4.
    auto& W = MCP001;
    auto& F = FILNAM;
    // The weather file's name: up to its first NUL (whole when none).
    int n = 256;
    for (int k = 0; k < 256; ++k)
        if (T.WTHFILE[k] == '\0') {
            n = k;
            break;
        }
    if (n < 1) n = 1;
    const std::string wthfile(T.WTHFILE, std::size_t(n));
    const std::string first64 = wthfile.substr(0, 64);
    // The limit of four is the number of year slots in the shared blocks.
    auto years_ok = [&]() {
        if (T.NYEARS >= 1 && T.NYEARS <= 4) return true;
        WINMB(recon::layout(5080, {int(T.NYEARS)}));
        return false;
    };

    if (function == 1) {
        // Cleared only at setup, so a file noted by function 2 can still be asked for after the
        // run.
        unread() = UnreadFile{};
        for (int k = 1; k <= 16; ++k) W.ANFLAG(k) = W.RUNOPT(k) = 0;
        if (DEVICE.UNTITLED == 0 && DEVICE.RUNST2 != 0) {
            GETSTR(10157);
            alert(87, -10008);
            status = 234;
            return;
        }
        if (!years_ok()) {
            status = 234;
            return;
        }
        // RUNOPT(1) = 1 is the one selection that RECOPT option 2 carries out. Of the options 9 to
        // 13, the first four switch on the report's sections and 13 lets function 2 go on to the
        // calculation.
        W.RUNOPT(1) = 1;
        W.RUNOPT(2) = T.NYEARS;
        W.RUNOPT(3) = 1;
        W.RUNOPT(4) = 2;
        for (int k = 9; k <= 13; ++k) W.RUNOPT(k) = 1;
        RECOPT(0, nullptr, status);
        WINMSG(rt::fwrite("(A,I6,1X,A)", {"Reconcile RecOPTzero", int(status), first64}));
        if (status == 0 && !regular_file(wthfile)) {
            rt::FText<256> full, folder, name;
            full = wthfile;
            PARSEP(full, folder, name);
            WINMSG(rt::fwrite("(A,I6,1X,A)", {"Reconcile NoGot", int(T.NYEARS), first64}));
            rt::FText<256> found;
            found.blank();
            GETFIL(1, name.trimmed(), folder, found, status);
            // The name that GETFIL returns is checked in its turn, so a folder or a missing file
            // ends with 7007 and T keeps its old name.
            if (status == 0 && !regular_file(found.trimmed())) status = 7007;
            if (status == 0) {
                const int u = found.used();
                std::memcpy(T.WTHFILE, found.c, 256);
                // The NUL ends the name for the scan at the top of this function; a name filling
                // all 256 characters has none and is read whole.
                if (u < 256) T.WTHFILE[u] = '\0';
            }
        }
        WINMSG(rt::fwrite("(A,I6,1X,A)", {"Reconcile Setup 0", int(T.NYEARS), first64}));
        return;
    }

    if (function == 2) {
        status = 0;
        if (!years_ok()) {
            status = 234;
            return;
        }
        F.HFILE1 = F.HFILES(1);
        rt::FText<256> house;
        house = F.HFILES(1);
        int32 loaded = 0;
        errno = 0;
        HSEHND(2, loaded);
        if (loaded != 1) {
            // The house it compares is read from its file: one that cannot
            // be read fails the run (never a comparison of no months).
            note_unread(house.trimmed(), errno, house_file_state().load_status);
            status = 7008;
        }
        // Remembers that HFILES(2) was replaced, so that it is put back below only when there is a
        // saved name.
        bool ran_step4 = false;
        rt::FText<256> kept_weather;
        if (RAWDAT.GENDES(87) != 1) {
            const std::string line = recon::layout(1000, {F.HFILE1.trimmed()});
            REPTCHC.MSTRING = line;
            REPTCHC.REQSTR = line;
            alert(584, -10007);
            status = 584;
        } else {
            DEVICE.IODFLT(10) = 0;
            if (loaded == 1 && status == 0) {
                // Makes option 2 of RECOPT take its file branch, which reads the folder and first
                // year from HFILES(2), set just below.
                RAWDAT.WTHRF = -13;
                kept_weather = F.HFILES(2);
                F.HFILES(2) = wthfile;
                MCP002.RSELST(1) = wthfile;
                ran_step4 = true;
                WINMSG(rt::fwrite("(A,I6,1X,A)", {"Reconcile Setup F2", int(T.NYEARS), F.HFILES(2).trimmed()}));
                RECOPT(2, nullptr, status);
                WINMSG(rt::fwrite("(A,3I6)", {"Reconcile After RECOPT 2", int(status), int(T.NYEARS),
                                             int(W.RUNOPT(13))}));
                if (status == 0 && W.RUNOPT(13) == 1) {
                    // Raised only for the length of this call.
                    W.RUNOPT(6) = 1;
                    RECOPT(3, nullptr, status);
                    W.RUNOPT(6) = 0;
                    WINMSG(rt::fwrite("(A,3I6)", {"Reconcile After RECOPT 3", int(status), int(T.NYEARS),
                                                 int(W.RUNOPT(13))}));
                }
                int32 y = 0, m = 0, d = 0;
                if (status == 0) {
                    int32 jd = W.ANDATE(3);
                    JGDATE(2, jd, y, m, d);
                    // The months index the table of month names below, so values outside 1 to 12
                    // must be refused before T is filled; a result without months fails here too.
                    if (m < 1 || m > 12 || W.ANFLAG(16) < 1 || W.ANFLAG(16) > 12 || W.RESINT(3) < 1) status = 1;
                }
                if (status == 0) {
                    T.STARTYR = y;
                    T.STARTMO = m;
                    const std::string sm = REPTCHC.MONTH(m).str() + " ";
                    std::memcpy(T.STARTMN, sm.data(), 4);
                    T.ENDYR = W.ANFLAG(15);
                    T.ENDMO = W.ANFLAG(16);
                    const std::string em = REPTCHC.MONTH(T.ENDMO).str() + " ";
                    std::memcpy(T.ENDMN, em.data(), 4);
                    T.NMONTHS = W.RESINT(3);
                    std::string unit = recon::list_item(286, W.RESINT(5));
                    const std::string_view per = REPTCHC.MIH(1, 1).sub(3, 8);
                    unit += std::string(per.substr(0, std::size_t(rt::len_trim(per))));
                    // Brings the label to exactly the 16 characters copied, padding or cutting it;
                    // no NUL is written after them.
                    unit.resize(16, ' ');
                    std::memcpy(T.UNITLBL, unit.data(), 16);
                    T.MEANMET = W.RESREL(1);
                    T.MEANCAL = W.RESREL(2);
                    T.PCTDIF = W.RESREL(3);
                    T.RMSDIF = W.RESREL(4);
                    T.PCTRMS = W.RESREL(4) * 100.0f / W.RESREL(1);
                }
            }
        }
        // Steps run in every case: the house is reloaded from its file.
        DEVICE.IODFLT(10) = 1;
        F.HFILE1 = house;
        int32 again = 0;
        if (rt::file_exists(house.trimmed())) HSEHND(2, again);
        // If the house could not be loaded again, RUNST1 is cleared, so it does not stand for a
        // loaded house.
        if (again != 1) DEVICE.RUNST1 = 0;
        DEVICE.RUNST2 = 0;
        DEVICE.IODFLT(12) = W.RUNOPT(7);
        // Comes after the reload, so that the caller's own weather name is what remains in
        // HFILES(2).
        if (ran_step4) F.HFILES(2) = kept_weather;
        RAWDAT.GENDES(90) = rt::int16(T.NYEARS);
        MCP002.RSELST(1) = wthfile;
        DEVICE.RUNST2 = 1;
        return;
    }

    if (function == 3 || function == 4) {
        // RUNOPT(8) is above zero only when the years were calculated and the comparison went
        // through.
        if (W.RUNOPT(8) < 1) {
            alert(581, 10007);
            status = 581;
            return;
        }
        RECOPT(function == 3 ? 6 : 4, nullptr, status);
        // The status of the report is dropped, so function 4 returns 0 once the check above has
        // passed.
        if (function == 4) status = 0;
        return;
    }

    // A function number outside 1 to 4 is told to the user and refused with 234, the status also
    // used for a bad number of years.
    WINMB(" Reconcile call #" + std::to_string(function));
    status = 234;
}

const UnreadFile& unread_file() { return unread(); }

}  // namespace qor
