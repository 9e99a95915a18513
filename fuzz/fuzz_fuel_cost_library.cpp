// The main program's fuel-cost library reader (see library_reader.h for the properties).
#include "library_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return libfuzz::check_reader(libtext::Kind::fuel, data, size);
}
