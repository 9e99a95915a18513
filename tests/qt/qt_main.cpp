// The main program of the desktop test programs: offscreen, with a
// runtime folder of its own, one QApplication for every case.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    // Offscreen, with a runtime folder of its own.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char tmpl[] = "/tmp/ruvovar-qt-XXXXXX";
    if (const char* d = mkdtemp(tmpl)) setenv("XDG_RUNTIME_DIR", d, 1);
    QApplication qapp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(tmpl);
    return rc;
}
