// The house data file reader (HSEHND load).  Properties: a load that fails
// leaves either the previous house (the file did not open) or a new house
// whole, never part of the file; in the quick-entry run mode the result does
// not depend on the previous house's quick-entry model; a house that loads
// saves, loads again, and saves to the same bytes.
#include "common.h"
#include "qor/house.h"
#if __has_include("qor/legacy.h")
#include "qor/legacy.h"
#endif

namespace {

std::string house_bytes() {
    using fuzz::bytes_of;
    return bytes_of(qor::RAWDAT) + bytes_of(qor::RAWCHR) + bytes_of(qor::ROOMDAT) + bytes_of(qor::BSMT96) +
           bytes_of(qor::CALDAT);
}

void previous_house(int marker) {
    qor::NEWHSE();
    qor::RAWCHR.HSEID0(1) = "Previous house";
    qor::RAWDAT.GENDAT(10) = 19.5f;
    qor::QEM001.QEMOPT(10) = marker;
    qor::QEM001.DFLTD01(1, 1) = 2.5f;
    qor::METER01.MSPECS(1, 1) = marker;
}

int load(const fuzz::fs::path& p) {
    qor::FILNAM.HFILE1 = fuzz::stored(p);
    rt::int32 st = 0;
    qor::HSEHND(2, st);
    return st;
}
int save(const fuzz::fs::path& p) {
    qor::FILNAM.HFILE1 = fuzz::stored(p);
    rt::int32 st = 0;
    qor::HSEHND(3, st);
    return st;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(fuzz::boot() != 0);
#if __has_include("qor/legacy.h")
    // Version-8 files go to their own readers.
    qor::install_legacy_steps();
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& f = fuzz::folders();
    const fuzz::fs::path in = f.user / "in.hdf";
    fuzz::write_bytes(in, data, size);
    // Both run modes: the last byte chooses.
    const bool quick_entry = size > 0 && (data[size - 1] & 1);
    qor::DEVICE.IODFLT(23) = quick_entry ? 2001 : 2000;
    previous_house(7);
    const std::string before = house_bytes();
    if (load(in) == 1) {
        if (save(f.user / "out1.hdf") != 1) return 0;
        FUZZ_CHECK(load(f.user / "out1.hdf") == 1);
        FUZZ_CHECK(save(f.user / "out2.hdf") == 1);
        // A file of an earlier version is converted by its first save: the
        // quick-entry edition's older files keep their options as read,
        // which the current reader renumbers once.  From the file the
        // program wrote on, a read and a save give the same file.
        const bool current = size >= 2 && data[0] == '9' && data[1] == '.';
        if (!current) {
            FUZZ_CHECK(load(f.user / "out2.hdf") == 1);
            FUZZ_CHECK(save(f.user / "out1.hdf") == 1);
        }
        FUZZ_CHECK(fuzz::read_bytes(f.user / "out1.hdf") == fuzz::read_bytes(f.user / "out2.hdf"));
        return 0;
    }
    const rt::int32 why = qor::house_file_state().load_status;
    if (why == 234) return 0;  // read whole, its weather directory missing
    const std::string after = house_bytes();
    if (after == before) return 0;  // not opened: the previous house stays
    // Otherwise a new house, whole.
    const std::string qem = fuzz::bytes_of(qor::QEM001), meters = fuzz::bytes_of(qor::METER01);
    qor::NEWHSE();
    FUZZ_CHECK(house_bytes() == after);
    if (quick_entry) {
        // The same failed load from another previous house ends the same.
        previous_house(9);
        FUZZ_CHECK(load(in) == 0);
        FUZZ_CHECK(fuzz::bytes_of(qor::QEM001) == qem);
        FUZZ_CHECK(fuzz::bytes_of(qor::METER01) == meters);
    }
    return 0;
}
