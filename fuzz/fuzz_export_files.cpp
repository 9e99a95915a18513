// The exports' readers of outside text: the user's selection file
// ("Export.Qor", first byte even) and the range file of the standard's
// checks ("EFTRange.Dat", first byte odd).  Properties: a selection holds at
// most 512 variables, each one of the loaded ones; the range file loads or
// is refused, and a refusal names its line.
#include "common.h"
#include "qor/export.h"
#include "range_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool booted = [] {
        fuzz::folders();
        return fuzz::boot() != 0 && qor::INISTR();
    }();
    FUZZ_CHECK(booted);
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        rt::int32 err = -1;
        qor::GET_EXPORT_VARS(text, err);
        FUZZ_CHECK(err == 0 || err == 99);
        const auto& M = qor::MCP002;
        FUZZ_CHECK(M.nSelect >= 0 && M.nSelect <= 512);
        for (int i = 1; i <= M.nSelect; ++i) FUZZ_CHECK(M.IWANT(i) >= 1 && M.IWANT(i) <= M.NumVar);
    } else {
        const int st = qor::exportst::GET_TSV_CHECK_DATA(text);
        FUZZ_CHECK(st == 0 || st == 1);
    }
    return 0;
}
