#include "editors/component_sheets.h"

namespace editors {

// The envelope sheets: CCeilingSheet, CWallSheet, CWindowSheet, CDoorSheet, CFloorSheet, CFloorHdrSheet, CNatAirSheet, CTempSheet.
std::unique_ptr<dv::CView> CreateEnvelopeSheets(const std::string& cls) {
    (void)cls;
    return nullptr;
}

}  // namespace editors
