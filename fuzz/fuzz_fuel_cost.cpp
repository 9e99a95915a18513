// The core's fuel-cost text files (".CST", FUELHAND load and write).
// Properties: a file that loads and is written loads again and is written
// to the same bytes; the rate count stays within the table either way.
#include "common.h"
#include "qor/econ.h"

namespace {
rt::int32 hand(int op, const fuzz::fs::path& p) {
    qor::FILNAM.HFILE1 = fuzz::stored(p);
    rt::int32 st = 0;
    qor::FUELHAND(op, st);
    return st;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(fuzz::boot() != 0);
    qor::install_econ_steps();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& f = fuzz::folders();
    const fuzz::fs::path in = f.user / "IN.CST", out1 = f.user / "OUT1.CST";
    fuzz::write_bytes(in, data, size);
    std::error_code ec;
    fuzz::fs::remove(out1, ec);
    rt::int32 st = 0;
    qor::FUELHAND(1, st);
    const rt::int32 loaded = hand(2, in);
    FUZZ_CHECK(qor::FUELC01.NUMFUEL >= 0 && qor::FUELC01.NUMFUEL <= 80);
    if (loaded == 0 || qor::FUELC01.NUMFUEL < 1) return 0;
    if (hand(3, out1) == 0) return 0;  // nothing writable (every name blank)
    // The file carries its own name: written again under the same name.
    const std::string once = fuzz::read_bytes(out1);
    qor::FUELHAND(1, st);
    // The writer refuses a rate its reader would not take back as it is
    // (a value too wide for its column, a line end in a name), so what it
    // wrote loads, accented names included, and is written to the same bytes.
    FUZZ_CHECK(hand(2, out1) != 0);
    FUZZ_CHECK(hand(3, out1) != 0);
    FUZZ_CHECK(fuzz::read_bytes(out1) == once);
    return 0;
}
