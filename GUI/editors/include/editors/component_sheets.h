// The component sheets the house window shows in its right pane, made by
// class name (the names CHseTreeView::SheetClassOf gives).  Each editor
// area makes its own sheets; a name no area knows gives nullptr, and the
// house window then shows its blank view.
#pragma once
#include <memory>
#include <string>

#include "docview/windows.h"

namespace editors {

std::unique_ptr<dv::CView> CreateComponentSheet(const std::string& cls);

// One per editor area, each in its own file.
std::unique_ptr<dv::CView> CreateHouseSheets(const std::string& cls);
std::unique_ptr<dv::CView> CreateFoundationSheets(const std::string& cls);
std::unique_ptr<dv::CView> CreateEnvelopeSheets(const std::string& cls);
std::unique_ptr<dv::CView> CreateSystemsSheets(const std::string& cls);
std::unique_ptr<dv::CView> CreateVentilationSheets(const std::string& cls);

}  // namespace editors
