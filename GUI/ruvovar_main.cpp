// Ruvovar command-line driver.
#include <cstdio>
#include <cstring>
#include <string>

static void usage() {
    std::puts(
        "usage: ruvovar [--data FOLDER] [--help]\n"
        "  --data FOLDER   the program's data folder (default: ./data)\n"
        "  --help          this text");
}

int main(int argc, char** argv) {
    std::string data = "data";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help")) {
            usage();
            return 0;
        } else if (!std::strcmp(argv[i], "--data") && i + 1 < argc) {
            data = argv[++i];
        } else {
            std::fprintf(stderr, "ruvovar: unknown argument '%s'\n", argv[i]);
            usage();
            return 2;
        }
    }
    std::printf("Ruvovar: data folder %s\n", data.c_str());
    return 0;
}
