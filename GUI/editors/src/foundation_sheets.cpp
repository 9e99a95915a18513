#include "rt/std_common.h"

#include "editors/component_sheets.h"
#include "editors/foundation_pages.h"

namespace editors {

// The foundation sheets: CFoundationSheet (basements, crawl spaces, slabs, walkouts).
std::unique_ptr<dv::CView> CreateFoundationSheets(const std::string& cls) {
    if (cls == "CFoundationSheet") return std::unique_ptr<dv::CView>(new CFoundationSheet());
    return nullptr;
}

}  // namespace editors
