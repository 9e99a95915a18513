#include "runs_state.h"

#include "home_table.h"
#include "qor/runs.h"

namespace qor {
namespace runsst {
State& st() {
    static State s;
    return s;
}
}  // namespace runsst

void reset_runs_state() {
    runsst::st() = runsst::State{};
    reset_home_table();
}

}  // namespace qor
