// Process entry of the headless player: starts the engine's core runtime
// services and its modules, and shuts them down again. Later layers grow
// this into the game.
#include "Runtime/DebuggerWait/DebuggerWait.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/EngineInitialization.h"
#include "Runtime/Utilities/EngineRuntime.h"

int main(int argc, char** argv)
{
    // Boot options ("Data/boot.config" of the bundle merged with the command
    // line), command-line options, then the core services.
    EngineRuntimeInit(argc, argv);
    WaitForNativeDebuggerIfRequested();
    // The engine without and with graphics (no graphics device yet: its
    // services stay behind their hooks), then its clean-up.
    InitializeEngineNoGraphics();
    InitializeEngineGraphics();
    LogConsolePrintf("Nuvex player: core services started\n");
    CleanupEngine();
    EngineRuntimeShutdown();
    LogConsolePrintf("Nuvex player: shut down\n");
    return 0;
}
