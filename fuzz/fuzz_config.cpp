// The configuration file (CONFIG.QOR in the user's data folder, read at
// start-up, with the weather directory it names).  Properties: a boot that
// reads it and writes it back boots again on what it wrote, and writing
// once more gives the same bytes.
#include "common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& f = fuzz::folders();
    const fuzz::fs::path cfg = f.user / "CONFIG.QOR";
    fuzz::write_bytes(cfg, data, size);
    if (fuzz::boot() == 0) {
        FUZZ_CHECK(!qor::boot_info().message.empty());
        return 0;
    }
    rt::int32 st = -1;
    qor::CONFIG(1, st);
    if (st != 0) return 0;  // a value it cannot keep: refused, nothing written
    const std::string first = fuzz::read_bytes(cfg);
    FUZZ_CHECK(fuzz::boot() != 0);
    qor::CONFIG(1, st);
    FUZZ_CHECK(st == 0);
    FUZZ_CHECK(fuzz::read_bytes(cfg) == first);
    return 0;
}
