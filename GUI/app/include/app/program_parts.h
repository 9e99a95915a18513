// The program's parts joined at start-up: the house document plugged into
// the shell's document types, the bridge to the core behind the house
// document's steps, the application object behind the bridge's host and
// the exporter's shell services.  Both programs (the command line and the
// desktop) call install_program_parts before their application starts.
#pragma once

class CCoreBridge;
class IBridgeHost;

namespace app {

void install_program_parts();
// The bridge the installed steps use (created at the first call).
CCoreBridge& program_bridge();
// The bridge's host over the application object in force; without one
// it answers with the bridge's defaults.
IBridgeHost& program_bridge_host();

}  // namespace app
