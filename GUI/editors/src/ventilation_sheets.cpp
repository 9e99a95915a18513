/*
 * Turns a sheet's class name into a newly built view by exact, case-sensitive comparison. The
 * caller owns the result, and a name outside the five listed gives null, so it has to test for
 * that before using the view.
 */
#include "rt/std_common.h"

#include "editors/component_sheets.h"
#include "editors/room_pages.h"
#include "editors/vent_pages.h"

namespace editors {

// The ventilation sheets: CVentSheet, CRoomSheet, CGarageSheet, CBsmtRoomSheet, CZoneSheet.
std::unique_ptr<dv::CView> CreateVentilationSheets(const std::string& cls) {
    if (cls == "CVentSheet") return std::unique_ptr<dv::CView>(new CVentSheet());
    if (cls == "CRoomSheet") return std::unique_ptr<dv::CView>(new CRoomSheet());
    if (cls == "CGarageSheet") return std::unique_ptr<dv::CView>(new CGarageSheet());
    if (cls == "CBsmtRoomSheet") return std::unique_ptr<dv::CView>(new CBsmtRoomSheet());
    if (cls == "CZoneSheet") return std::unique_ptr<dv::CView>(new CZoneSheet());
    return nullptr;
}

}  // namespace editors
