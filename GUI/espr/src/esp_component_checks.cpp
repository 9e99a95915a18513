// The table checks and the unwritten-file report shared by the system and
// operation components.
#include <cstdio>

#include "espr/esp_message_log.h"
#include "espr/esp_systems.h"

namespace espr {

bool EspInTable(int n, int lo, int hi, const char* what, const char* item) {
    if (n >= lo && n <= hi) return true;
    char text[200];
    std::snprintf(text, sizeof text, "Error: \"%s\" %s %d lies outside %d to %d. It was left out.", what, item, n, lo,
                  hi);
    EspLog("%s\n", text);
    EspMessageLog::Post(text);
    return false;
}

void EspReportUnwritten(const char* what, const std::string& path, bool log) {
    char text[600];
    std::snprintf(text, sizeof text, "Error: \"%s\" the file %s could not be written.", what, path.c_str());
    if (log) EspLog("%s\n", text);
    EspMessageLog::Post(text);
}

}  // namespace espr
