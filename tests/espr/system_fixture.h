// Set-up of the component-file tests: a project folder with its sub-folders
// under the test's own folder, root name "house", and helpers that read a
// written file back.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"
#include "espr_fixture.h"

namespace espr_test {

class SystemFileTest : public EsprTest {
protected:
    void SetUp() override {
        EsprTest::SetUp();
        espr::names().BaseFolder = root + "/user/";
        espr::names().ProjectFolder = espr::names().BaseFolder + "house/";
        espr::names().RootName = "house";
        for (const char* sub : {"cfg", "aim", "ctl", "bsm", "rad", "hvac", "mvnt", "zones", "nets"})
            std::filesystem::create_directories(espr::names().ProjectFolder + sub);
    }
    void TearDown() override {
        // A component constructed after the log was opened closes it.
        if (log_ && espr::names().LogFile == log_) {
            espr::names().LogFile = nullptr;
            std::fclose(log_);
        }
        log_ = nullptr;
        EsprTest::TearDown();
    }
    std::string project() const { return espr::names().ProjectFolder; }
    // Opens the exporter's log on a file of the test (after the components
    // are built: their constructors close it); log() reads it back.
    void open_log() {
        log_path_ = root + "/export.log";
        log_ = std::fopen(log_path_.c_str(), "w+");
        espr::names().LogFile = log_;
    }
    std::string log() {
        if (log_ && espr::names().LogFile == log_) std::fflush(log_);
        return read_file(log_path_);
    }
    static int count_lines(const std::string& s) {
        int n = 0;
        for (char c : s) n += c == '\n';
        return n;
    }
    static const std::vector<std::string>& messages() { return espr::EspMessageLog::Instance().messages; }

private:
    std::FILE* log_ = nullptr;
    std::string log_path_;
};

}  // namespace espr_test
