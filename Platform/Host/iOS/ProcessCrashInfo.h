#pragma once
// The shell's record of why the process is ending: three process-wide text
// slots filled when an unhandled script exception ends the process (kept on
// the heap, read by the crash reporter), the flag that says a script
// exception did it, and the call that ends the process at once with a
// failure status. That call goes through a seam: a test installs its own
// exit and the process carries on.
#include <cstdint>

// The three texts of the script exception (kept as copies) and the flag.
void SetScriptExceptionCrashTexts(const char* first, const char* second, const char* third);
// Slot 0, 1 or 2; null when the slot is empty or out of range.
const char* GetScriptExceptionCrashText(int32_t slot);
void SetEndingOnScriptException(bool ending);
bool IsEndingOnScriptException();
// Empties the slots and clears the flag (tests).
void ClearProcessCrashInfo();

// Ends the process at once (no static destructors, no exit handlers) with
// the status, through the installed exit; the default is _Exit. Returns
// only when a test's exit returns.
void EndProcessImmediately(int32_t status);
using ProcessExitFunction = void (*)(int32_t status);
// Installs `exit` (null: the default); gives the previous one.
ProcessExitFunction SetProcessExitFunction(ProcessExitFunction exit);
