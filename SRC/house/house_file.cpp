// The house-file handler, the loader with its version dispatch, the reader
// and the writer of the current layout, the version probe and the readers
// of older versions that refuse their files.
#include "rt/std_common.h"

#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "internal.h"
#include "qor/house/quick_entry_calls.h"
#include "qor/services.h"
#include "records.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {

namespace {

using hdf::Context;

// Program version written when the host has not set one: a file must
// carry a version text that the loader takes for the current layout.
constexpr std::string_view kDefaultVersion = "9.34c";

struct Hooks {
    std::vector<HouseFileStep> after_load;  // run in the order installed
    HouseFileStep before_save = nullptr;
    OlderHouseReader in800 = nullptr;
    OlderHouseReader invr8 = nullptr;
};
Hooks& hooks() {
    static Hooks h;
    return h;
}

// The readers of version-8 files and of the quick-entry edition until the
// subsystem of older house files registers its own: the file is refused.
void refuse_older(const char* which, const rt::int32& unit, rt::int32& version, rt::int32& status) {
    status = unit + version;
    if (status == 0) status = 1;
    REPTCHC.ASTRING = std::string(" ") + which + " house files of this version cannot be read yet";
    WINMSG(REPTCHC.ASTRING.view());
    WINMB(REPTCHC.ASTRING.view());
}
void in800_standin(const rt::int32& unit, rt::int32& version, rt::int32& status) {
    refuse_older("In800:", unit, version, status);
}
void invr8_standin(const rt::int32& unit, rt::int32& version, rt::int32& status) {
    refuse_older("InVr8:", unit, version, status);
}

rt::OpenSpec binary_spec(const std::string& native, rt::OpenStatus status, rt::Action action) {
    rt::OpenSpec s;
    s.file = native;
    s.access = rt::Access::Stream;
    s.form = rt::Form::Unformatted;
    s.status = status;
    s.action = action;
    return s;
}

std::string int5(rt::int32 v) { return rt::fwrite("(I5)", {int(v)}); }

// ------------------------------------------------------------ writing
// The switches and counts the writer puts into the general record.
void prepare_for_writing() {
    auto& G = RAWDAT.GENDES;
    house::pack_codes(true);
    // The group is written up to the last slot that holds a foundation, so
    // that a foundation behind an empty slot is saved with its slot number.
    int nf = 0;
    for (int i = 1; i <= 24; ++i) {
        const rt::int32 t = BSMT96.IFNDATN(i, 1);
        if (t >= 2 && t <= 7) nf = i;
    }
    G(78) = G(131) = rt::int16(nf);
    G(130) = rt::int16(ROOMDAT.NROOMS);
    G(21) = 12;
    G(26) = 0;
    G(60) = G(13) > 0 ? 1 : 0;
    G(63) = 4;
    G(64) = 256;
    G(72) = G(73) = 73;
    if (DEVICE.RUNMODE() == 2001)
        G(86) = G(86) < 1 ? 3 : G(86);
    else
        G(86) = 0;
    G(89) = 256;
    G(107) = 107;
    // The meter readings go with the quick-entry records: a file without
    // those states no meters, so that reading it back and saving it again
    // gives the same file.
    int meters = 0;
    for (int i = 1; i <= 5; ++i)
        if (METER01.MSPECS(i, 1) > 0) ++meters;
    G(110) = rt::int16(G(86) > 0 ? meters : 0);
    G(112) = 112;
    G(115) = 115;
    G(116) = 116;
    G(124) = 256;
    G(137) = G(138) = G(153) = 1;
    // The photovoltaic record is in the file when this is above 0: a module
    // of 0 or below (no array) is written as 0, the value a reading of
    // the file without the record gives back.
    const rt::int32 pv = RETSCR.PVI1();
    G(164) = rt::int16(pv > 32767 ? 32767 : pv > 0 ? pv : 0);
    G(170) = G(171) = G(174) = 1;
}

void load_house(rt::int32& status);
void save_house(rt::int32& status);

}  // namespace

// ------------------------------------------------------------ state
namespace house {

HouseFileState& state() {
    static HouseFileState s;
    return s;
}

int house_unit() { return DEVICE.HFUNIT > 0 ? DEVICE.HFUNIT : rt::unit_free(20); }

std::string numbered_line(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    return fill_numbered(n, items);
}

// The room and garage checks' save area in the library record (the
// component pointers, wall layers and first scratch array, 100 KB): each
// check writes it before it reads it, so it holds nothing between two
// checks and a failed reading has nothing of it to put back.
constexpr std::size_t kScratchBegin = offsetof(LIBREC1_t, ICMPPTR);
constexpr std::size_t kScratchEnd = offsetof(LIBREC1_t, RSV113792);
static_assert(kScratchEnd - kScratchBegin == sizeof(LIBREC1_t::ICMPPTR) + sizeof(LIBREC1_t::INUMLTL) +
                                                 sizeof(LIBREC1_t::RWALLLT) + sizeof(LIBREC1_t::SAVESCTCH1),
              "the save area is the four arrays, side by side");
static_assert(std::is_trivially_copyable_v<LIBREC1_t>);

// Blocks that a reading writes besides those NEWHSE sets.
struct ReaderSideBlocks::Data {
    QEM001_t qem001;
    QEM002_t qem002;
    QEM005_t qem005;
    // The library record but its save area.
    unsigned char librec1_head[kScratchBegin];
    unsigned char librec1_tail[sizeof(LIBREC1_t) - kScratchEnd];
    METER01_t meter01;
    METER02_t meter02;
    MCP002_t mcp002;
    CTLCHR_t ctlchr;
    FILNAM_t filnam;
    FUELC01_t fuelc01;
    FUELC02_t fuelc02;
    JUSTIFYDLG_t justify;
    ORBDAT_t orbdat;
    decltype(PARM.TBMEAN) tbmean;
};

namespace {
// The snapshot's storage (90 KB) is kept for the next reading: one
// allocation per process, not one per reading, which the allocator would
// give back to the system and take again each time.  A reading within a
// reading gets its own.
std::unique_ptr<ReaderSideBlocks::Data>& spare_snapshot() {
    static std::unique_ptr<ReaderSideBlocks::Data> spare;
    return spare;
}
}  // namespace

ReaderSideBlocks::ReaderSideBlocks() : d_(spare_snapshot() ? spare_snapshot().release() : new Data) {
    d_->qem001 = QEM001;
    d_->qem002 = QEM002;
    d_->qem005 = QEM005;
    std::memcpy(d_->librec1_head, &LIBREC1, kScratchBegin);
    std::memcpy(d_->librec1_tail, reinterpret_cast<const unsigned char*>(&LIBREC1) + kScratchEnd,
                sizeof d_->librec1_tail);
    d_->meter01 = METER01;
    d_->meter02 = METER02;
    d_->mcp002 = MCP002;
    d_->ctlchr = CTLCHR;
    d_->filnam = FILNAM;
    d_->fuelc01 = FUELC01;
    d_->fuelc02 = FUELC02;
    d_->justify = JUSTIFYDLG;
    d_->orbdat = ORBDAT;
    d_->tbmean = PARM.TBMEAN;
}
ReaderSideBlocks::~ReaderSideBlocks() {
    if (spare_snapshot())
        delete d_;
    else
        spare_snapshot().reset(d_);
}
void ReaderSideBlocks::restore() const {
    QEM001 = d_->qem001;
    QEM002 = d_->qem002;
    QEM005 = d_->qem005;
    std::memcpy(&LIBREC1, d_->librec1_head, kScratchBegin);
    std::memcpy(reinterpret_cast<unsigned char*>(&LIBREC1) + kScratchEnd, d_->librec1_tail,
                sizeof d_->librec1_tail);
    METER01 = d_->meter01;
    METER02 = d_->meter02;
    MCP002 = d_->mcp002;
    CTLCHR = d_->ctlchr;
    FILNAM = d_->filnam;
    FUELC01 = d_->fuelc01;
    FUELC02 = d_->fuelc02;
    JUSTIFYDLG = d_->justify;
    ORBDAT = d_->orbdat;
    PARM.TBMEAN = d_->tbmean;
}

}  // namespace house

const HouseFileState& house_file_state() { return house::state(); }

void reset_house_file_state() {
    house::state() = HouseFileState{};
    hooks() = Hooks{};
    set_weather_directory_loader(nullptr);
    set_weather_location_loader(nullptr);
}

void set_after_house_load(HouseFileStep step) {
    auto& steps = hooks().after_load;
    if (!step) steps.clear();
    else if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
}
void set_before_house_save(HouseFileStep step) { hooks().before_save = step; }
void set_older_house_readers(OlderHouseReader in800, OlderHouseReader invr8) {
    hooks().in800 = in800;
    hooks().invr8 = invr8;
}

// ------------------------------------------------------ reader-side steps
namespace hdf {

// A house without a station takes the first station of the directory in
// memory; nothing is read.
void station_from_directory() {
    const rt::FText<20> old = RAWCHR.CTYNAM;
    RAWDAT.WTHRF = 1;
    RAWCHR.CTYNAM = DIRWTHC.NAMCTY(1);
    RAWDAT.WTHREG = rt::int16(DIRWTH.CTYPTR(1));
    house::state().no_station = true;
    WINMSG(house::numbered_line(1553, {old, RAWCHR.CTYNAM}));
}

// The plan dimensions of the quick-entry model in both of its forms.
void plan_dimensions() {
    auto& Q = QEM001;
    // Each form starts from the values read, so a form that cannot be
    // derived keeps them.
    rt::real4 x = Q.QEMREL(1), y = Q.QEMREL(2), w = Q.QEMREL(92), d = Q.QEMREL(93);
    rt::int32 st = 0;
    if (Q.QEMOPT(80) == 1) {
        quick_entry_steps().dimensionsf(2, x, y, w, d, st);
        Q.QEMREL(1) = x;
        Q.QEMREL(2) = y;
    } else {
        quick_entry_steps().dimensionsf(1, x, y, w, d, st);
        Q.QEMREL(92) = w;
        Q.QEMREL(93) = d;
    }
}

void after_quick_entry_records() {
    rt::int32 st = 0;
    quick_entry_steps().qemchk(3, st);
    if (QEM001.QEMOPT(66) < 1) quick_entry_steps().memtran(1, st);
}

// A file without quick-entry records read in the quick-entry run mode.
void quick_entry_defaults() {
    if (DEVICE.RUNMODE() != 2001) return;
    rt::int32 st = 0;
    quick_entry_steps().qemfun(6, st);
    quick_entry_steps().qemfun(99, st);
    for (int k = 0; k < 3; ++k) QEM001.QEMOPT(95 + k) = RAWDAT.GENDES(65 + k);
    // The model made is kept in the first upgrade column as one read from
    // the file's records is (after_quick_entry_records): the save writes
    // those records, and reading them back must give this same house.
    if (QEM001.QEMOPT(66) < 1) quick_entry_steps().memtran(1, st);
}

void option_resets() {
    auto& Q = QEM001;
    auto& L = LIBREC1;
    if (RAWDAT.GENDES(170) < 1) Q.QEMOPT(161) = L.QEMOPTA(1, 161) = L.QEMOPTA(2, 161) = -1;
    if (Q.QEMOPT(165) < 1) {
        rt::int32 n = Q.QEMOPT(62);
        if (n < 1 || n > 5) n = 1;
        Q.QEMOPT(165) = L.QEMOPTA(1, 165) = L.QEMOPTA(2, 165) = n;
    }
}

}  // namespace hdf

// ------------------------------------------------------------ IN900
void IN900(const rt::int32& unit, rt::int32& iform, rt::int32& istat) {
    iform = 0;
    istat = 0;
    Context c;
    c.unit = unit;
    c.errloc = 1;
    // Until the first marker is read, messages show the file's version.
    c.marktxt = FILNAM.HFVERS.sub(1, 5);
    c.wthname.blank();
    hdf::StreamIn d{unit};
    istat = hdf::house_records(d, c);
    iform = c.iform;

    auto& S = house::state();
    S.errloc = c.errloc;
    S.marktxt = c.marktxt;
    S.marknum = c.marknum;
    S.weather_dir = c.wthname;

    if (istat == 0) {
        house::value_repairs();
    } else if (c.stop == Context::Stop::FirstMarker || c.stop == Context::Stop::OwnerMarker) {
        // Not of the current layout.
        if (RAWDAT.GENDES(63) < 4) {
            rt::unit_rewind(unit);
            IN87X(unit, iform, istat);
            if (istat == 0) return;
        }
        WINMSG(house::numbered_line(1415, {c.marktxt, int(c.marknum), 0}));
        WINMSG(house::numbered_line(1416, {900}));
        WINMSG(" ErrLoc@5 =" + int5(c.errloc));
        const std::string name = rt::unit_name(unit);
        if (!name.empty()) {
            std::string line = " Reading File =" + rt::to_stored_path(name);
            if (line.size() > 1024) line.resize(1024);
            WINMSG(line);
        }
    } else {
        WINMSG(house::numbered_line(1417, {c.marktxt, c.errloc, istat}));
    }
    house::closing_steps(istat, c.wthname, c.marktxt);
}

// ------------------------------------------------------------ OUTBFS
void OUTBFS(const rt::int32& unit, rt::int32& status) {
    prepare_for_writing();
    hdf::StreamOut d{unit};
    rt::FText<5> version = FILNAM.PRGVER;
    if (version.is_blank()) version = kDefaultVersion;
    rt::int16 format = HDF_FORMAT;
    status = hdf::version_record(d, version, format);
    if (status > 0) return;
    Context c;
    c.unit = unit;
    c.version = version;
    status = hdf::house_records(d, c);
    house::state().errloc = c.errloc;
}

// ------------------------------------------------------------ INBUFS
void INBUFS(const rt::int32& unit, rt::int32& status) {
    rt::FText<5> text;
    text.blank();
    rt::int16 v = 0;
    hdf::StreamIn d{unit};
    status = hdf::version_record(d, text, v);
    rt::int32 reader = 0;
    if (status == 0) {
        FILNAM.HFVERS = text.view();
        DEVICE.IODFLT(26) = v;
        rt::real4 x = 0;
        const bool number = rt::fread_from(text.view(), "(F5.0)", {x}) == 0;
        const char c0 = text[0];
        rt::int32 version = v;
        auto& H = hooks();
        if (number && std::fabs(x - 9.02f) < 0.01f) {
            reader = 870;
            IN87X(unit, version, status);
        } else if (c0 == '9' || (text.sub(1, 2) == "10" && v > 899)) {
            reader = 900;
            rt::int32 iform = v;
            IN900(unit, iform, status);
        } else if (v >= 800 && (c0 == '8' || c0 == '1' || (c0 == '2' && number && x > 2.205f))) {
            reader = 800;
            (H.in800 ? H.in800 : in800_standin)(unit, version, status);
        } else if (v >= 800 && c0 == '2') {
            reader = 800;
            (H.invr8 ? H.invr8 : invr8_standin)(unit, version, status);
        } else {
            // Of no known kind: a record-structured file of version 7, or
            // refused.  A legacy import (LGCIMP) or the option word (25)
            // sends every such file to the version-7 reader.
            const bool v7 = DEVICE.LGCIMP > 0 || DEVICE.IODFLT(25) > 0 ||
                            (text.view().find("7.") != std::string_view::npos && DEVICE.RUNMODE() != 2001);
            if (v7) {
                const std::string name = rt::unit_name(unit);
                rt::unit_close(unit);
                rt::OpenSpec how;
                how.file = name;
                how.access = rt::Access::Sequential;
                how.form = rt::Form::Unformatted;
                how.status = rt::OpenStatus::Old;
                how.action = rt::Action::Read;
                status = rt::unit_open(unit, how);
                if (status == 0) {
                    reader = 710;
                    IN71X(unit, version, status);
                }
            } else {
                rt::int32 answer = 0;
                ALERT(DEVICE.RUNMODE() == 2001 ? 31 : 32, 10007, answer);
                status = -1100;
            }
        }
    }
    if (status != 0 && status != -1100) {
        WINMSG(house::numbered_line(1415, {text, status}));
        WINMSG(house::numbered_line(1416, {reader}));
    }
}

// ------------------------------------------------------------ HSEHND
namespace {

// The quick-entry model and meters of a new house in the quick-entry run
// mode: what the reader gives a file without quick-entry records.
void quick_entry_of_new_house() {
    auto& Q = QEM001;
    Q.DFLTD01.fill(0);
    Q.QEMWINT.fill(0);
    Q.QEMWREL.fill(0);
    for (auto& t : QEM002.QEMWCHR) t = "000000";
    blockview::zero_block(METER01);
    blockview::blank_block(METER02);
    hdf::quick_entry_defaults();
}

void read_open_house(int unit, rt::int32& status);

void load_house(rt::int32& status) {
    status = 0;
    auto& S = house::state();
    const std::string stored = FILNAM.HFILE1.trimmed();
    if (stored.empty()) {
        S.load_status = rt::IOSTAT_BAD_OPEN;
        WINMSG(" HseHnd: no house file named (HFILE1 is blank)");
        return;
    }
    const int unit = house::house_unit();
    rt::int32 st = rt::unit_open(unit, binary_spec(rt::resolve_path(stored), rt::OpenStatus::Old, rt::Action::Read));
    if (st != 0) {
        // Nothing has been touched: the house in the blocks stays.
        S.load_status = st;
        WINMSG(" HseHnd: cannot open " + stored + " status" + int5(st));
        return;
    }
    read_open_house(unit, status);
}

// The load proper from a unit open for reading (a file or a memory image);
// the unit is closed.
void read_open_house(int unit, rt::int32& status) {
    auto& S = house::state();
    rt::int32 st = 0;
    S.no_station = false;
    NEWHSE();
    const house::ReaderSideBlocks before;
    INBUFS(unit, st);
    rt::unit_close(unit);
    // A file that reads whole is refused for a real no house has.
    S.bad_real = {};
    if (st == 0) {
        S.bad_real = stored_real_problem();
        if (!S.bad_real.field.empty()) st = HDF_BAD_VALUE;
    }
    S.load_status = st;
    if (st == 0) {
        status = 1;
        FIX_DETAILS_VR();
        // The house height of the quick-entry model against its storeys;
        // a height found too low also becomes the air-leakage height.
        if (DEVICE.RUNMODE() != 2001 || QEM001.QEMOPT(63) > 0) {
            rt::real4 h = 0;
            rt::int32 ok = 1;
            quick_entry_steps().ceiling_height(1, QEM001.QEMREL(241), h, ok);
            if (ok == 0) RAWDAT.AIM2R(2) = h;
        }
        house::load_weather_location();
        for (const HouseFileStep step : hooks().after_load) step();
        return;
    }
    // A house read to its end but without weather keeps what was read;
    // any other failure leaves a new house, never part of a file.
    if (st != 234) {
        // What is not the house's comes back as it was before the load (the
        // file names, the fuel library, the library record); then every
        // block of the house takes the new-house state, so nothing of an
        // earlier house (its fuel switches, quick-entry model, region
        // numbers, meter slots) stays beside the new one.
        const rt::FText<8> version = FILNAM.HFVERS;
        before.restore();
        NEWHSE();
        blockview::zero_block(QEM001);
        blockview::blank_block(QEM002);
        blockview::blank_block(QEM005);
        blockview::blank_block(MCP002);
        FILNAM.HFVERS = version;
        // In the quick-entry run mode the quick-entry model and the meter
        // readings are saved with the house: they become those of the new
        // house too, never the previous house's beside a new one.
        if (DEVICE.RUNMODE() == 2001) quick_entry_of_new_house();
    }
}

// The writer into a unit open for writing (a file or a memory image); the
// unit is closed.  The status of the writing or of the closing.
rt::int32 write_open_house(int unit) {
    rt::int32 st = 0;
    OUTBFS(unit, st);
    const int closed = rt::unit_close(unit);
    if (st <= 0 && closed != 0) st = closed > 0 ? closed : rt::IOSTAT_IO;
    return st;
}

void save_house(rt::int32& status) {
    status = 0;
    auto& S = house::state();
    S.save_reason.clear();
    const std::string stored = FILNAM.HFILE1.trimmed();
    if (stored.empty()) {
        S.save_status = rt::IOSTAT_BAD_OPEN;
        WINMSG("Hey, Saving house file, but HFILE1 is blank");
        return;
    }
    if (hooks().before_save) hooks().before_save();
    // The file is written to a unique temporary beside the target and
    // replaces it only when complete, so a failure never leaves half a file
    // over a good one and two saves to one name never share a temporary.
    // Nothing is saved into the program folder or over anything but a
    // regular file.
    const std::string target = rt::resolve_path(stored);
    if (const std::string why = rt::save_target_problem(target, rt::protected_folder()); !why.empty()) {
        S.save_status = rt::IOSTAT_BAD_OPEN;
        S.save_reason = why;
        WINMSG(" HseHnd: cannot write " + stored + ": " + why);
        return;
    }
    const std::string temp = rt::make_temporary_beside(target);
    const int unit = house::house_unit();
    rt::int32 st = temp.empty() ? rt::IOSTAT_BAD_OPEN
                                : rt::unit_open(unit, binary_spec(temp, rt::OpenStatus::Replace, rt::Action::Write));
    if (st != 0) {
        S.save_reason = rt::reason_text(errno != 0 ? errno : EIO);
        if (!temp.empty()) ::unlink(temp.c_str());
        S.save_status = st;
        WINMSG(" HseHnd: cannot write " + stored + " status" + int5(st));
        return;
    }
    errno = 0;
    st = write_open_house(unit);
    const int err = errno;
    if (st <= 0) {
        st = 0;
        std::string why;
        if (!rt::replace_file(temp, target, &why)) {
            // The system's reason (the flush or the rename failed).
            S.save_reason = errno != 0 ? rt::reason_text(errno) : why;
            st = rt::IOSTAT_IO;
            WINMSG(" HseHnd: " + why);
        }
    } else {
        S.save_reason = rt::reason_text(err != 0 ? err : EIO);
        ::unlink(temp.c_str());
    }
    if (st != 0) WINMSG(" HseHnd: house file not written, status" + int5(st) + " errloc" + int5(S.errloc));
    S.save_status = st;
    status = st == 0 ? 1 : 0;
}

}  // namespace

void save_house_image(std::string& image, rt::int32& status) {
    status = 0;
    auto& S = house::state();
    if (hooks().before_save) hooks().before_save();
    const int unit = house::house_unit();
    rt::int32 st = rt::unit_open_image(unit, image, rt::Action::Write, rt::resolve_path(FILNAM.HFILE1.trimmed()));
    if (st == 0) st = write_open_house(unit);
    if (st <= 0) st = 0;
    if (st != 0) {
        image.clear();
        WINMSG(" HseHnd: house image not written, status" + int5(st) + " errloc" + int5(S.errloc));
    }
    S.save_status = st;
    status = st == 0 ? 1 : 0;
}

void check_house_file(rt::int32& status) {
    const house::ReaderSideBlocks before;
    load_house(status);
    before.restore();
}

void load_house_image(const std::string& image, rt::int32& status) {
    status = 0;
    // The reader only reads: a copy keeps the caller's image constant.
    std::string bytes = image;
    const int unit = house::house_unit();
    const rt::int32 st = rt::unit_open_image(unit, bytes, rt::Action::Read, rt::resolve_path(FILNAM.HFILE1.trimmed()));
    if (st != 0) {
        house::state().load_status = st;
        return;
    }
    read_open_house(unit, status);
}

void HSEHND(const rt::int32& mode, rt::int32& status) {
    status = 0;
    if (mode == 2)
        load_house(status);
    else if (mode == 3)
        save_house(status);
}

// ------------------------------------------------------------ WHATVER
void WHATVER(rt::int32& iver) {
    iver = 0;
    rt::FText<5> text;
    text.blank();
    rt::int16 v = 0;
    const int unit = house::house_unit();
    rt::int32 st = rt::unit_open(
        unit, binary_spec(rt::resolve_path(FILNAM.HFILE1.trimmed()), rt::OpenStatus::Old, rt::Action::Read));
    if (st != 0) {
        iver = -1;
    } else {
        hdf::StreamIn d{unit};
        st = hdf::version_record(d, text, v);
        rt::unit_close(unit);
        if (st == 0) {
            const char c0 = text[0];
            if (c0 == '2' && v > 799) {
                iver = 2;
            } else if ((c0 == '8' || c0 == '9') && v > 799) {
                iver = v >= 900 ? 3 : 2;
                DEVICE.IODFLT(26) = v;
            } else if (text.view().find("7.") != std::string_view::npos) {
                iver = 7;
            } else if (text.view().find("1.") != std::string_view::npos) {
                iver = 1;
            }
        }
    }
    if (DEVICE.LSWTCH(10) != 0)
        WINMSG(" WhatVer Root >" + text.str() + "<" + int5(v) + int5(iver) + int5(st));
    REPTCHC.ASTRING = text.view();
}

// ------------------------------------------------------ refusing readers
namespace {
void refuse(const char* text, const rt::int32& unit, const rt::int32& iver, rt::int32& istat) {
    istat = unit + iver;
    REPTCHC.ASTRING = text;
    WINMSG(REPTCHC.ASTRING.view());
    WINMB(REPTCHC.ASTRING.view());
}
}  // namespace

void IN71X(const rt::int32& unit, const rt::int32& iver, rt::int32& istat) {
    refuse(" In71x temporarily unavailable Sep 21/06", unit, iver, istat);
}
void IN87X(const rt::int32& unit, const rt::int32& iver, rt::int32& istat) {
    refuse(" In87x temporarily unavailable Sep 21/06", unit, iver, istat);
}

}  // namespace qor
