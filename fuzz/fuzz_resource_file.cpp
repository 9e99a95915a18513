// The program resource file (EQORMEN8.DAT, LODMEN).  Property: a file that
// does not read changes none of the blocks it fills.
#include "common.h"

namespace {
std::string filled() {
    using fuzz::bytes_of;
    return bytes_of(qor::REPTCHC) + bytes_of(qor::CTLCHR) + bytes_of(qor::CONDAT) + bytes_of(qor::PARM) +
           bytes_of(qor::MCP002) + bytes_of(qor::AUDECM);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(fuzz::boot() != 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& f = fuzz::folders();
    fuzz::write_bytes(f.program / "EQORMEN8.DAT", data, size);
    const std::string before = filled();
    rt::int32 st = -1;
    qor::LODMEN(st);
    if (st != 0) FUZZ_CHECK(filled() == before);
    return 0;
}
