#include "editors/component_sheets.h"

namespace editors {

// The foundation sheets: CFoundationSheet (basements, crawl spaces, slabs, walkouts).
std::unique_ptr<dv::CView> CreateFoundationSheets(const std::string& cls) {
    (void)cls;
    return nullptr;
}

}  // namespace editors
