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

// The debug alert's record (what its alert controller shows): title,
// message and its action; pressing the action runs its handler.
struct DebugAlertAction
{
    const char* title;
    void (*handler)(void* context);
    void* context;
};
struct DebugAlertController
{
    const char* title;
    const char* message;
    DebugAlertAction action;  // the one button
};

// Shows `alert` (the presenter a test installs, else the console: a thread
// waits for a line on standard input and then presses the button) and
// returns at once; the button's handler runs later, on any thread.
using DebugAlertPresenter = void (*)(const DebugAlertController& alert);
DebugAlertPresenter SetDebugAlertPresenter(DebugAlertPresenter presenter);
// Runs the current run loop for `seconds`; the host's has no sources of its
// own, so it waits that long. Tests install their own.
using DebugAlertRunLoop = void (*)(double seconds);
DebugAlertRunLoop SetDebugAlertRunLoop(DebugAlertRunLoop runLoop);

// The blocking "Debug" alert: shows `message` with an "Ok" button and,
// until it is pressed, calls `pump` (when given) and runs the run loop for
// 0.1 s. Returns as soon as the button was pressed. Main thread.
void ShowBlockingDebugAlert(const char* message, void (*pump)());
