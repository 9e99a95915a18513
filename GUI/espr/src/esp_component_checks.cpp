// The table checks and the unwritten-file report shared by the system and
// operation components.
#include "rt/std_common.h"

#include <string>

#include "espr/esp_message_log.h"
#include "espr/esp_systems.h"

namespace espr {

bool EspInTable(int n, int lo, int hi, const char* what, const char* item) {
    if (n >= lo && n <= hi) return true;
    const std::string text = EsprText(33200, {what, item, std::to_string(n), std::to_string(lo), std::to_string(hi)});
    EspLog("%s\n", text.c_str());
    EspMessageLog::Add(text);
    return false;
}

void EspReportUnwritten(const char* what, const std::string& path, bool log) {
    const std::string text = EsprText(33201, {what, path});
    if (log) EspLog("%s\n", text.c_str());
    EspMessageLog::Add(text);
}

}  // namespace espr
