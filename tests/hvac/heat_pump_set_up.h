// The heat pump the heating tests share: a ground-source unit with the
// fitted curves (model 1) at a soil of 0 C, rated 4 kW at a COP of 3, no
// cut-off, so that its capacity and COP are the curves' constant terms in
// every bin.
#pragma once
#include "qor/hvac.h"

namespace hvactest {
inline void ground_heat_pump_at_zero() {
    qor::HEATPM.HPMODEL = 1;
    qor::HEATPM.HPSOURCE = 1;
    qor::HEATPM.SOILT(1) = 0.0f;
    qor::HEATPM.HPcap = 4.0f;
    qor::HEATPM.Cop = 3.0f;
    qor::HEATPM.HPOFFW = 0.0f;
}
}  // namespace hvactest
