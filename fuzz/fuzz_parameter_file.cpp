// The parameter file (PARAM8.DAT, GETPRM8).  Properties: a file that does
// not read changes no parameter set; one that reads has a count within the
// table.
#include "common.h"

namespace {
std::string sets() {
    using fuzz::bytes_of;
    return bytes_of(qor::PARM.BSMTP7) + bytes_of(qor::PARM.IUNINSUL) + bytes_of(qor::PARM.WALKSLAB) +
           bytes_of(qor::PARM.IFNDFLAG) + bytes_of(qor::PARMCH) + bytes_of(qor::DIRWTH.NPARM);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(fuzz::boot() != 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& f = fuzz::folders();
    fuzz::write_bytes(f.program / "PARAM8.DAT", data, size);
    const std::string before = sets();
    rt::int32 st = -1;
    qor::GETPRM8(st);
    if (st != 0)
        FUZZ_CHECK(sets() == before);
    else
        FUZZ_CHECK(qor::DIRWTH.NPARM >= 0 && qor::DIRWTH.NPARM <= 256);
    return 0;
}
