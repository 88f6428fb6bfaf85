#pragma once
// The headless form of the blocking "Debug" alert: the text goes to `out`
// with the one button, and the button counts as pressed when a line (or the
// end of input) arrives on `in`. A process without an interactive input thus
// never hangs on the alert.
#include <cstdio>

void PresentDebugAlert(const char* text, FILE* out, FILE* in);

// Who answers the alert of the host shell: null (the default) means the
// user, through standard input and output; tests install their own.
using DebugAlertResponder = void (*)(const char* text);
DebugAlertResponder SetDebugAlertResponder(DebugAlertResponder responder);
DebugAlertResponder GetDebugAlertResponder();
