// The economics file reader (ECOHND read, ".eda").  Properties: a file that
// does not read leaves the analysis in the blocks as it was; one that reads
// holds periods within the one limit, calculates without overflow, and
// saves, reads back and saves to the same bytes.
#include "common.h"
#include "qor/econ.h"

namespace {

rt::int32 op(int n) {
    rt::int32 st = -5;
    qor::ECOHND(n, st);
    return st;
}
std::string analysis() { return fuzz::bytes_of(qor::ECODAT) + fuzz::bytes_of(qor::ECODATC); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(fuzz::boot() != 0);
    qor::install_econ_steps();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& f = fuzz::folders();
    const fuzz::fs::path in = f.user / "in.eda", out1 = f.user / "out1.eda", out2 = f.user / "out2.eda";
    fuzz::write_bytes(in, data, size);
    op(6);
    qor::ECODAT.HSEFLG(1) = 1;
    qor::ECODAT.HSEPRM(1, 1) = 123456;
    qor::ECODATC.HSENM(1) = "Previous";
    op(1);  // the common set-up (the house count from the flags)
    const std::string before = analysis();
    qor::FILNAM.HFILE1 = fuzz::stored(in);
    if (op(2) != 1) {
        FUZZ_CHECK(analysis() == before);
        return 0;
    }
    const auto& E = qor::ECODAT;
    FUZZ_CHECK(E.ECOYRS(1) >= 0 && E.ECOYRS(1) <= 50 && E.ECOYRS(2) >= 0 && E.ECOYRS(2) <= 50);
    for (int ih = 1; ih <= 2; ++ih)
        for (int j = 1; j <= 2; ++j) FUZZ_CHECK(E.CAPYRS(ih, j) >= 0 && E.CAPYRS(ih, j) <= 50);
    qor::FILNAM.HFILE1 = fuzz::stored(out1);
    FUZZ_CHECK(op(3) == 1);
    op(6);
    qor::FILNAM.HFILE1 = fuzz::stored(out1);
    FUZZ_CHECK(op(2) == 1);
    qor::FILNAM.HFILE1 = fuzz::stored(out2);
    FUZZ_CHECK(op(3) == 1);
    FUZZ_CHECK(fuzz::read_bytes(out1) == fuzz::read_bytes(out2));
    op(4);  // the calculation on whatever was read
    return 0;
}
