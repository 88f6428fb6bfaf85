// Process entry of the headless player: starts the core services and shuts
// them down again. Later layers grow this into the game.
#include "Runtime/DebuggerWait/DebuggerWait.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/Argv.h"
#include "Runtime/Utilities/BootConfig.h"

int main(int argc, char** argv)
{
    // Boot options first: "Data/boot.config" of the bundle merged with the
    // command line.
    LoadPlayerBootConfig(argc, argv);
    SetupCommandLineArguments(argc, argv);
    WaitForNativeDebuggerIfRequested();
    LogConsolePrintf("Nuvex player: core services started\n");
    LogConsolePrintf("Nuvex player: shut down\n");
    return 0;
}
