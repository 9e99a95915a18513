// The report pages installed into the calculation.
#include "qor/calc/control.h"
#include "qor/report/page1.h"

namespace qor {

void install_report_steps() { set_report_pages(&REPTHC); }

}  // namespace qor
