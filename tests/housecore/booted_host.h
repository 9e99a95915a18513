// The bridge's host in the house-transfer tests: the tests boot the core
// themselves, so the host reports it booted from the start.
#pragma once
#include "bridge/core_bridge.h"

namespace housecore_test {

class BootedHost : public IBridgeHost {
public:
    BootedHost() { SetCoreBooted(true); }
};

}  // namespace housecore_test
