// The language index and texts (EQORNDX8.DAT, EQORres8.DAT, read at
// start-up).  The first byte chooses the file the rest replaces.
// Properties: a boot on files that do not read fails with a message; one
// that succeeds answers every numbered text and list it indexes.
#include "common.h"

namespace {
const char* const kFiles[2] = {"EQORNDX8.DAT", "EQORres8.DAT"};
std::string& original(int k) {
    static std::string o[2];
    return o[k];
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto& f = fuzz::folders();
    for (int k = 0; k < 2; ++k) original(k) = fuzz::read_bytes(f.program / kFiles[k]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& f = fuzz::folders();
    const int k = data[0] & 1;
    fuzz::write_bytes(f.program / kFiles[k], data + 1, size - 1);
    if (fuzz::boot() == 0) {
        FUZZ_CHECK(!qor::boot_info().message.empty());
    } else {
        FUZZ_CHECK(qor::texts_loaded());
        for (rt::int32 n : {1061, 10022, 1078, 1357}) qor::GETSTR(n);
        for (rt::int32 list = 1; list <= 40; ++list) {
            rt::int32 item = 1;
            rt::FText<64> t;
            qor::GETTGL(list, item, t);
        }
    }
    const std::string& o = original(k);
    fuzz::write_bytes(f.program / kFiles[k], reinterpret_cast<const uint8_t*>(o.data()), o.size());
    return 0;
}
