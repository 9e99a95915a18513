// User weather files (LODWTH mode 2, the weather handler's load and save).
// Properties: a file that does not load leaves the weather in PARM as it
// was; weather that loads and saves loads again, and saving it once more
// gives the same bytes (in the unit system of the file).
#include "common.h"
#include "qor/weather.h"

namespace {
std::string weather_bytes() {
    const char* p = reinterpret_cast<const char*>(&qor::PARM.SOLDAT);
    std::string b(p, reinterpret_cast<const char*>(&qor::PARM.H1) - p);
    const char* q = reinterpret_cast<const char*>(&qor::PARM.DHDBT);
    return b.append(q, 7 * 4);
}
int handler(int op, const fuzz::fs::path& p) {
    qor::FILNAM.HFILE1 = fuzz::stored(p);
    rt::int32 st = -1;
    qor::WTHAND(op, st);
    return st;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(fuzz::boot() != 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& f = fuzz::folders();
    const fuzz::fs::path in = f.user / "in.wth";
    fuzz::write_bytes(in, data, size);
    // The weather before: station 13 of the bundled directory.
    qor::RAWDAT.WTHRF = 13;
    qor::RAWDAT.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(13));
    rt::int32 st = -1;
    qor::LODWTH(1, st);
    FUZZ_CHECK(st == 0);
    const std::string before = weather_bytes();
    if (handler(1, in) != 1) {
        FUZZ_CHECK(weather_bytes() == before);
        return 0;
    }
    if (handler(5, f.user / "out1.wth") != 1) return 0;  // refused: a value does not fit its field
    FUZZ_CHECK(handler(1, f.user / "out1.wth") == 1);
    FUZZ_CHECK(handler(5, f.user / "out2.wth") == 1);
    FUZZ_CHECK(handler(1, f.user / "out2.wth") == 1);
    FUZZ_CHECK(handler(5, f.user / "out3.wth") == 1);
    FUZZ_CHECK(fuzz::read_bytes(f.user / "out2.wth") == fuzz::read_bytes(f.user / "out3.wth"));
    return 0;
}
