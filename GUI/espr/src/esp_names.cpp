#include "rt/std_common.h"

#include "espr/esp_names.h"
#include "espr/esp_files.h"

#include <cstdarg>

namespace espr {

EspNames& names() {
    static EspNames n;
    return n;
}

void EspLog(const char* fmt, ...) {
    std::FILE* f = names().LogFile;
    if (!f) return;
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(f, fmt, ap);
    va_end(ap);
}

void EspCloseLog() {
    // The handle is forgotten before it is closed: a failure to close it
    // is noted through the log's own writer, which then writes nowhere.
    if (std::FILE* f = names().LogFile) {
        names().LogFile = nullptr;
        EspCloseWritten(f);
    }
}

void reset_names() {
    EspCloseLog();
    names() = EspNames{};
}

bool HasAtticZone(int houseType, int ceilingType) {
    return houseType != 4 && houseType != 5 && ceilingType != 4 && ceilingType != 5;
}

void EspComponent::ResetZoneIndices() {
    EspNames& n = names();
    n.MainZoneTable = {1, kNoZone, kNoZone, kNoZone, kNoZone};
    n.BasementZoneIndex = 2;
    n.AtticZoneIndex = 3;
    n.GarageZoneIndex = 4;
    // The handle is forgotten here; closing it first keeps it from leaking.
    EspCloseLog();
}

}  // namespace espr
