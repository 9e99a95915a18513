// Readable meter files (read_meter_file).  Properties: a refused file says
// why (a text of the language files, never a placeholder for a missing
// one) and leaves the stored readings as they were; an accepted file gives
// at most 5 meters of 2 to 128 readings in date order, each with a fuel, a
// unit and a kind in their ranges.
#include "common.h"
#include "qor/reconcile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The refusals' texts: the core booted once.
    static const bool booted = fuzz::boot() != 0;
    FUZZ_CHECK(booted);
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Readings in place before: a refused file keeps them.
    std::memset(static_cast<void*>(&qor::METER01), 0, sizeof qor::METER01);
    qor::METER01.MSPECS(1, 1) = 7;
    const qor::METER01_t before = qor::METER01;
    std::string why;
    if (!qor::read_meter_file(text, why)) {
        FUZZ_CHECK(!why.empty());
        FUZZ_CHECK(why.find("not found") == std::string::npos);
        FUZZ_CHECK(std::memcmp(&before, &qor::METER01, sizeof before) == 0);
        return 0;
    }
    int meters = 0;
    for (int m = 1; m <= 5; ++m) {
        const auto& S = qor::METER01.MSPECS;
        const int n = S(m, 1);
        if (n == 0) continue;
        ++meters;
        FUZZ_CHECK(n >= 2 && n <= qor::kMaxMeterReadings);
        FUZZ_CHECK(S(m, 2) >= 1 && S(m, 2) <= 5);
        FUZZ_CHECK(S(m, 3) >= 1 && S(m, 3) <= 11);
        FUZZ_CHECK(S(m, 5) >= 1 && S(m, 5) <= 3);
        for (int k = 2; k <= n; ++k) FUZZ_CHECK(qor::METER01.MDATE(m, k) >= qor::METER01.MDATE(m, k - 1));
    }
    FUZZ_CHECK(meters >= 1);
    return 0;
}
