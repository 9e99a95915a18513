// Builds a library file (".cod", ".wea", ".flc", ".rpl") from its readable
// text form:  libgen SOURCE.txt OUTPUT
#include "rt/std_common.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "records/text_form.h"
#include "rt/host.h"

int main(int argc, char** argv) {
    // Exit status 2 is for a wrong argument count; each later failure returns 1, so a build script
    // can tell them apart.
    if (argc != 3) {
        std::fprintf(stderr, "usage: libgen SOURCE.txt OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "libgen: cannot read %s\n", argv[1]);
        return 1;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    auto doc = libtext::FromText(text, why);
    if (!doc) {
        std::fprintf(stderr, "libgen: %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    // Tested before the save, so a mismatched output name ends the run without OnSaveDocument
    // being called.
    if (libtext::KindOfPath(argv[2]) != libtext::KindOfText(text)) {
        std::fprintf(stderr, "libgen: %s does not name a library of the source's kind\n", argv[2]);
        return 1;
    }
    // Stays in scope until main returns, so it covers the whole save.
    host::ScopedScript quiet;
    if (!doc->OnSaveDocument(argv[2])) {
        std::fprintf(stderr, "libgen: cannot write %s: %s\n", argv[2], doc->GetLastError().c_str());
        return 1;
    }
    return 0;
}
