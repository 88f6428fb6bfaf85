// Process entry of the headless player: starts the core services and shuts
// them down again. Later layers grow this into the game.
#include "Runtime/Logging/LogAssert.h"

int main(int, char**)
{
    LogConsolePrintf("Nuvex player: core services started\n");
    LogConsolePrintf("Nuvex player: shut down\n");
    return 0;
}
