#include "editors/component_sheets.h"

namespace editors {

// The ventilation sheets: CVentSheet, CRoomSheet, CGarageSheet, CBsmtRoomSheet, CZoneSheet.
std::unique_ptr<dv::CView> CreateVentilationSheets(const std::string& cls) {
    (void)cls;
    return nullptr;
}

}  // namespace editors
