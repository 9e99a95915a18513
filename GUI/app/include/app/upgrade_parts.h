// Joins the energy-upgrade windows and the calculation tools to the
// program: the results and analysis dialogs of the house document's
// commands, the upgrade tree and sheet of the house window, the report
// option and comparison dialogs, the text report window and its document
// type, the calculator, the pop-up list settings and the core data viewer.
#pragma once

namespace upgrades {

void install_upgrade_parts();

// The calculator command (32855) of the house and code library documents.
void OnCalculator();
// The pop-up list settings command (29842) of the application.
void OnCustomPopups();

}  // namespace upgrades
