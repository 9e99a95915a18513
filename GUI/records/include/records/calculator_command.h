// The calculator command (32855) of the house and construction-code
// library documents.  The documents sit below the calculator's window, so
// the program installs the calculator as a step; without one the command
// does nothing.
#pragma once
#include <functional>

constexpr unsigned ID_CALCULATOR = 32855;

void set_calculator_command(std::function<void()> step);
void reset_calculator_command();
// Runs the installed calculator; false when none is installed.
bool RunCalculatorCommand();
