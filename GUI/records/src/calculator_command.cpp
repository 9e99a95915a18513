/*
 * Holds one process-wide callable for the calculator command; while none is installed, running the
 * command does nothing and returns false.
 */
#include "rt/std_common.h"

#include "records/calculator_command.h"

#include <utility>

namespace {
std::function<void()>& calculator() {
    static std::function<void()> step;
    return step;
}
}  // namespace

void set_calculator_command(std::function<void()> step) { calculator() = std::move(step); }
void reset_calculator_command() { calculator() = nullptr; }

bool RunCalculatorCommand() {
    if (!calculator()) return false;
    calculator()();
    return true;
}
