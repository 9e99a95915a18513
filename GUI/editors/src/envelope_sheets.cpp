/*
 * Creates an envelope sheet view from its class name by comparing the text with the eight names it
 * knows. The caller receives ownership of a new, separate view on each successful call.
 */
#include "rt/std_common.h"

#include "editors/ceiling_page.h"
#include "editors/component_sheets.h"
#include "editors/door_page.h"
#include "editors/floor_hdr_page.h"
#include "editors/floor_page.h"
#include "editors/nat_air_pages.h"
#include "editors/temp_page.h"
#include "editors/wall_page.h"
#include "editors/window_page.h"

namespace editors {

// The envelope sheets: CCeilingSheet, CWallSheet, CWindowSheet, CDoorSheet, CFloorSheet, CFloorHdrSheet, CNatAirSheet, CTempSheet.
std::unique_ptr<dv::CView> CreateEnvelopeSheets(const std::string& cls) {
    if (cls == "CCeilingSheet") return std::make_unique<CCeilingSheet>();
    if (cls == "CWallSheet") return std::make_unique<CWallSheet>();
    if (cls == "CWindowSheet") return std::make_unique<CWindowSheet>();
    if (cls == "CDoorSheet") return std::make_unique<CDoorSheet>();
    if (cls == "CFloorSheet") return std::make_unique<CFloorSheet>();
    if (cls == "CFloorHdrSheet") return std::make_unique<CFloorHdrSheet>();
    if (cls == "CNatAirSheet") return std::make_unique<CNatAirSheet>();
    if (cls == "CTempSheet") return std::make_unique<CTempSheet>();
    // Matching is exact, including upper and lower case; any other name gives null, so the caller
    // has to test the result before using it.
    return nullptr;
}

}  // namespace editors
