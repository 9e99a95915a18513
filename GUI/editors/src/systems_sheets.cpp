#include "editors/component_sheets.h"

namespace editors {

// The systems sheets: CHeatCoolSheet, CHotWaterSheet, CBaseloadSheet, CGenerationSheet.
std::unique_ptr<dv::CView> CreateSystemsSheets(const std::string& cls) {
    (void)cls;
    return nullptr;
}

}  // namespace editors
