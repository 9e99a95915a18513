// Document windows the program puts aside as icons: the framework asks,
// the host minimises each asked window once at its next sync.
#pragma once

namespace dv {

class CMDIChildWnd;

void request_minimize(const CMDIChildWnd& child);
// Whether the window was asked to be minimised since the last call (the
// request is taken).
bool take_minimize(const CMDIChildWnd& child);
// Every request dropped (tests).
void reset_minimize_requests();

}  // namespace dv
