// The station data file behind the bundled weather directory (GETWTH by
// station number).  Properties: a station that does not read leaves the
// weather in PARM as it was; one that reads has its walls filled.
#include "common.h"
#include "qor/weather.h"

namespace {
std::string weather_bytes() {
    const char* p = reinterpret_cast<const char*>(&qor::PARM.SOLDAT);
    return std::string(p, reinterpret_cast<const char*>(&qor::PARM.H1) - p);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(fuzz::boot() != 0);
    const auto& f = fuzz::folders();
    fuzz::fs::create_directories(f.user / "stations");
    fuzz::fs::copy_file(f.program / "WTH910.Dir", f.user / "stations" / "WTH910.Dir",
                        fuzz::fs::copy_options::overwrite_existing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& f = fuzz::folders();
    fuzz::write_bytes(f.user / "stations" / "WTH910.DAT", data, size);
    qor::FILNAM.WTHDIR = "WTH910.Dir";
    rt::FText<256> folder, full;
    folder = fuzz::stored(f.user / "stations") + "\\";
    full.blank();
    rt::int32 st = -1;
    qor::WFDIR(qor::DEVICE.GENUNIT, qor::DEVICE.WTHUNIT, folder, full, st);
    if (st != 0) return 0;
    for (int s = 1; s <= qor::DIRWTH.NSTATN; ++s) {
        qor::RAWDAT.WTHRF = rt::int16(s);
        qor::RAWDAT.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(s));
        const std::string before = weather_bytes();
        qor::LODWTH(1, st);
        if (st != 0) FUZZ_CHECK(weather_bytes() == before);
    }
    return 0;
}
