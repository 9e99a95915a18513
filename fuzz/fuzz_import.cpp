// The legacy import of a house data file (IMPORTDHF, version 8 and the
// current layout).  Properties: a failed import leaves a new house, whole
// (nothing of the house imported before it); an import that succeeds saves,
// loads and saves again to the same bytes.
#include "common.h"
#include "qor/house.h"
#include "qor/legacy.h"
#include "qor/legacy_batch.h"

namespace {

std::string house_bytes() {
    using fuzz::bytes_of;
    return bytes_of(qor::RAWDAT) + bytes_of(qor::RAWCHR) + bytes_of(qor::ROOMDAT) + bytes_of(qor::BSMT96) +
           bytes_of(qor::CALDAT) + bytes_of(qor::QEM001) + bytes_of(qor::QEM002) + bytes_of(qor::MCP002) +
           bytes_of(qor::METER01);
}

int hsehnd(int mode, const fuzz::fs::path& p) {
    qor::FILNAM.HFILE1 = fuzz::stored(p);
    rt::int32 st = 0;
    qor::HSEHND(mode, st);
    return st;
}

rt::log4 import(const fuzz::fs::path& p) {
    qor::FILNAM.HFILE1 = fuzz::stored(p);
    rt::log4 ok = 0;
    qor::IMPORTDHF(ok);
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(fuzz::boot() != 0);
    qor::install_legacy_steps();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& f = fuzz::folders();
    const fuzz::fs::path in = f.user / "IN.HDF";
    fuzz::write_bytes(in, data, size);
    std::error_code ec;
    fuzz::fs::remove(f.user / "IN.Txt", ec);  // the log of the previous input
    // A house of an earlier import in the blocks.
    qor::NEWHSE();
    qor::RAWCHR.HSEID0(1) = "Previous house";
    qor::RAWCHR.HSEID1(2) = "Northwest Territory";
    qor::QEM001.QEMOPT(149) = 12;
    qor::MCP002.WCITY(1, 2) = "Northwest Territory";
    qor::METER01.MSPECS(1, 1) = 7;
    const std::string before = house_bytes();
    if (import(in) != 0) {
        if (hsehnd(3, f.user / "out1.hdf") != 1) return 0;
        FUZZ_CHECK(hsehnd(2, f.user / "out1.hdf") == 1);
        FUZZ_CHECK(hsehnd(3, f.user / "out2.hdf") == 1);
        FUZZ_CHECK(fuzz::read_bytes(f.user / "out1.hdf") == fuzz::read_bytes(f.user / "out2.hdf"));
        return 0;
    }
    if (qor::house_file_state().load_status == 234) return 0;  // read whole, no weather directory
    const std::string after = house_bytes();
    if (after == before) return 0;  // refused before anything was read
    // The same failed import from another previous house ends the same.
    qor::NEWHSE();
    qor::RAWCHR.HSEID0(1) = "Another house";
    qor::QEM001.QEMOPT(149) = 3;
    qor::MCP002.WCITY(1, 2) = "Yukon";
    qor::METER01.MSPECS(1, 1) = 9;
    FUZZ_CHECK(import(in) == 0);
    FUZZ_CHECK(house_bytes() == after);
    return 0;
}
