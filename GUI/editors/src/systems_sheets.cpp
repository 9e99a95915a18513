/*
 * Maps a sheet's class name to a newly built sheet owned by the caller. The match is exact and
 * case-sensitive, and an unknown or empty name gives null, so the caller must test the result
 * before using it.
 */
#include "rt/std_common.h"

#include "editors/baseload_sheet.h"
#include "editors/component_sheets.h"
#include "editors/heat_cool_sheet.h"
#include "editors/hot_water_sheet.h"

namespace editors {

// The systems sheets: CHeatCoolSheet, CHotWaterSheet, CBaseloadSheet, CGenerationSheet.
std::unique_ptr<dv::CView> CreateSystemsSheets(const std::string& cls) {
    if (cls == "CHeatCoolSheet") return std::unique_ptr<dv::CView>(new CHeatCoolSheet());
    if (cls == "CHotWaterSheet") return std::unique_ptr<dv::CView>(new CHotWaterSheet());
    if (cls == "CBaseloadSheet") return std::unique_ptr<dv::CView>(new CBaseloadSheet());
    if (cls == "CGenerationSheet") return std::unique_ptr<dv::CView>(new CGenerationSheet());
    return nullptr;
}

}  // namespace editors
