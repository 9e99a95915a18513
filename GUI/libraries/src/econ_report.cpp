// The economics document's HTML report: the reports' economics generator
// on what the core left in its economics blocks after its calculation.
#include "rt/std_common.h"

#include <string>

#include "libraries/library_core.h"
#include "reports/basic_report.h"

namespace libcore {

std::string RunEconomicsReport() { return reports::RunEconomicsReport(); }

}  // namespace libcore
