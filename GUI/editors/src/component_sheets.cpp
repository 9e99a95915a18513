/*
 * Turns a sheet's class name into a new view by asking the makers of the editor groups, and holds
 * the maker for the two house sheets.
 */
#include "rt/std_common.h"

#include "editors/component_sheets.h"

#include "editors/house_sheet.h"
#include "editors/house_sheet2.h"

namespace editors {

std::unique_ptr<dv::CView> CreateComponentSheet(const std::string& cls) {
    using Maker = std::unique_ptr<dv::CView> (*)(const std::string&);
    // The first maker to return a view ends the search; a name unknown to them gives null.
    for (Maker make : {CreateHouseSheets, CreateFoundationSheets, CreateEnvelopeSheets, CreateSystemsSheets,
                       CreateVentilationSheets})
        if (auto view = make(cls)) return view;
    return nullptr;
}

std::unique_ptr<dv::CView> CreateHouseSheets(const std::string& cls) {
    if (cls == "CHouseSheet") return std::unique_ptr<dv::CView>(new CHouseSheet());
    if (cls == "CHouseSheet2") return std::unique_ptr<dv::CView>(new CHouseSheet2());
    return nullptr;
}

}  // namespace editors
