// Process entry of the headless player: starts the engine's core runtime
// services and shuts them down again. Later layers grow this into the game.
#include "Runtime/DebuggerWait/DebuggerWait.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/EngineRuntime.h"

int main(int argc, char** argv)
{
    // Boot options ("Data/boot.config" of the bundle merged with the command
    // line), command-line options, then the core services.
    EngineRuntimeInit(argc, argv);
    WaitForNativeDebuggerIfRequested();
    LogConsolePrintf("Nuvex player: core services started\n");
    EngineRuntimeShutdown();
    LogConsolePrintf("Nuvex player: shut down\n");
    return 0;
}
