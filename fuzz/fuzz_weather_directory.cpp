// The weather directory reader (WFDIR).  Properties: a directory that is
// refused leaves no stations and both units closed; one that is taken has
// counts and region numbers inside their lists, and each of its first
// stations loads or fails cleanly.
#include "common.h"
#include "qor/weather.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(fuzz::boot() != 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& f = fuzz::folders();
    fuzz::write_bytes(f.user / "FZ.DIR", data, size);
    qor::FILNAM.WTHDIR = "FZ.DIR";
    rt::FText<256> folder, full;
    folder = fuzz::stored(f.user) + "\\";
    full.blank();
    rt::int32 st = -1;
    const rt::int32 dirunit = qor::DEVICE.GENUNIT, dataunit = qor::DEVICE.WTHUNIT;
    qor::WFDIR(dirunit, dataunit, folder, full, st);
    FUZZ_CHECK(!rt::unit_is_open(dirunit));
    if (st != 0) {
        FUZZ_CHECK(qor::DIRWTH.NSTATN == 0);
        FUZZ_CHECK(!rt::unit_is_open(dataunit));
        FUZZ_CHECK(!qor::weather_directory_problem().empty());
        return 0;
    }
    const int n = qor::DIRWTH.NSTATN;
    FUZZ_CHECK(n >= 0 && n <= 256);
    FUZZ_CHECK(qor::DIRWTH.NREGON >= 0 && qor::DIRWTH.NREGON <= 64);
    for (int s = 1; s <= n; ++s) FUZZ_CHECK(qor::DIRWTH.CTYPTR(s) >= 0 && qor::DIRWTH.CTYPTR(s) <= 64);
    for (int s = 1; s <= n && s <= 3; ++s) {
        qor::RAWDAT.WTHRF = rt::int16(s);
        qor::RAWDAT.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(s));
        qor::LODWTH(1, st);
        FUZZ_CHECK(st == 0 || st == 1000 || st == 1200);
    }
    return 0;
}
