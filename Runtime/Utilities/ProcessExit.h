#pragma once
// Ending the process from engine code (settings data the player cannot run
// with, for instance). The exit goes through a seam: a test installs its own
// function and the process carries on, so callers must still return
// normally after asking for the exit.
#include <cstdint>

// Ends the process with `status` through the installed function; the
// default is the C library's exit (exit handlers and static destructors
// run). Returns only when an installed function returns.
void ExitEngineProcess(int32_t status);

using EngineExitFunction = void (*)(int32_t status);
// Installs `exit` (null: the default); answers the previous one.
EngineExitFunction SetEngineExitFunction(EngineExitFunction exit);
