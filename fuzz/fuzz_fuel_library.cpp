// The main program's fuel library file (".flc").  Properties: a file that
// parses writes bytes that parse to the same library and write the same
// bytes again; loading any file into the core keeps its rate count within
// the core's table.
#include "common.h"
#include "qor/econ.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(fuzz::boot() != 0);
    qor::install_econ_steps();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    qor::FuelLibrary lib;
    std::string why;
    if (qor::parse_fuel_library(bytes, lib, why)) {
        const std::string once = qor::fuel_library_bytes(lib);
        qor::FuelLibrary back;
        FUZZ_CHECK(qor::parse_fuel_library(once, back, why));
        FUZZ_CHECK(qor::fuel_library_bytes(back) == once);
    } else {
        FUZZ_CHECK(lib.rates.empty());
    }
    // Through the core's loader, from a file.
    const auto& f = fuzz::folders();
    const fuzz::fs::path in = f.user / "in.flc";
    fuzz::write_bytes(in, data, size);
    qor::load_fuel_library_into_core(fuzz::stored(in).c_str());
    FUZZ_CHECK(qor::FUELC01.NUMFUEL >= 0 && qor::FUELC01.NUMFUEL <= 80);
    return 0;
}
