// Writes a house data file of the current layout again as a version-8 file
// of the standard edition, with the test writer of that layout, for the
// tests of the program's import command.
// Run as: write_v8_house DATA-FOLDER USER-FOLDER INPUT.hdf OUTPUT
#include <cstdio>
#include <string>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/paths.h"
#include "v8_writer.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: write_v8_house DATA-FOLDER USER-FOLDER INPUT.hdf OUTPUT\n");
        return 2;
    }
    using namespace qor;
    FILNAM.HOMEDIR = rt::to_stored_path(argv[1]);
    FILNAM.HFILES(7) = rt::to_stored_path(argv[2]);
    FILNAM.APPNAME = "RUVOVAR";
    FILNAM.PRGVER = "9.34c";
    DEVICE.IODFLT(23) = 2000;
    install_core_steps();
    rt::int32 st = -1;
    BOOTIT(st);
    if (st == 0) {
        std::fprintf(stderr, "write_v8_house: the core could not start on %s\n", argv[1]);
        return 1;
    }
    FILNAM.HFILE1 = rt::to_stored_path(argv[3]);
    HSEHND(2, st);
    if (st != 1) {
        std::fprintf(stderr, "write_v8_house: %s did not load\n", argv[3]);
        return 1;
    }
    // The version-8 layout of the standard edition keeps four or more slots
    // per component kind.
    if (RAWDAT.GENDES(63) < 4) RAWDAT.GENDES(63) = 4;
    if (int w = v8_test::write_v8(argv[4], false)) {
        std::fprintf(stderr, "write_v8_house: %s not written (status %d)\n", argv[4], w);
        return 1;
    }
    return 0;
}
