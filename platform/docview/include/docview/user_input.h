// Whether the user changed a control of a window (typed in it, clicked it,
// picked an item) since the window was created or told to forget: a window
// that was only looked at has nothing of the user's to keep.  The host's
// input calls of the controls (OnChar, Click, SelectFromUser, ...) note it
// for the control and every window holding it.
#pragma once

namespace dv {

class CWnd;

void note_user_input(const CWnd* control);
bool had_user_input(const CWnd* window);
void forget_user_input(const CWnd* window);
// While a push button's click is handled: takes back the marks the click
// itself gave the windows holding the button (the handler changed nothing:
// the dialog it opened was cancelled, or OK'd as it came).  Nothing outside
// a click's handling.
void forget_click_input();

}  // namespace dv
