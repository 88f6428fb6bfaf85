// Process entry of the headless player, an interim host until the
// application shell exists: it drives the engine's start-up stages on the
// data folder beside the executable ("Data", written by Tools/DataBuilder),
// runs a fixed number of frames ("-frames N", 300 by default) and shuts the
// engine down. A stage that fails prints its fixed text and ends the process
// with exit code 1. The graphics device records and draws nothing.
#include <cstdlib>
#include <string>
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/Player/Player.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoop.h"
#include "Runtime/Utilities/Argv.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/PlatformShell.h"

namespace
{
constexpr int kPlayerHostDefaultFrames = 300;

[[noreturn]] void PlayerHostFail(const char* text)
{
    LogConsolePrintf("   %s\n", text);
    std::exit(1);
}

// "-frames N": a non-negative count, else the default.
int PlayerHostFrameCount()
{
    const std::string value = GetFirstCommandLineArgumentValue("frames");
    if (value.empty())
        return kPlayerHostDefaultFrames;
    char* end = nullptr;
    const long frames = std::strtol(value.c_str(), &end, 10);
    if (end == value.c_str() || *end != '\0' || frames < 0 || frames > 100000000)
        return kPlayerHostDefaultFrames;
    return static_cast<int>(frames);
}

// Script code asked to quit or stop.
bool PlayerHostQuitRequested()
{
    const InputManager* input = GetInputManager();
    return input != nullptr && (input->IsQuitRequested() || input->IsStopRequested());
}
} // namespace

int main(int argc, char** argv)
{
    EngineRuntimeInit(argc, argv);

    {
        // Engine strings: gone before the runtime's clean-up takes the
        // allocators down.
        const core::string applicationFolder = GetPlatformShell().GetApplicationContentsPath();
        const core::string dataFolder = GetDataFolder();
        if (!StartPlayerScriptingRuntime(dataFolder.c_str(), argc, argv))
            PlayerHostFail("scripting runtime intialization failed");
        if (!PlayerInitEngineNoGraphics(dataFolder, applicationFolder))
            PlayerHostFail("engine intialization failed");
    }
    if (!MakeGraphicsDevice())
        PlayerHostFail("gfx device intialization failed");
    if (!PlayerInitEngineGraphics())
        PlayerHostFail("gfx intialization failed");
    InitializeInputBackends();
    PlayerLoadFirstScene(false);
    if (GfxDevice* device = GetGfxDeviceIfExists())
        device->BeginFrameStats();

    const int frames = PlayerHostFrameCount();
    int framesRun = 0;
    while (framesRun < frames && !PlayerHostQuitRequested())
    {
        SetPlayerLoopRenderFlag(true);
        PlayerLoop();
        ++framesRun;
    }
    const TimeManager* time = GetTimeManager();
    const double gameTime = time != nullptr ? time->GetCurTime() : 0.0;

    PlayerCleanup(true);
    DestroyGraphicsDevice();
    RuntimeCleanup();
    LogConsolePrintf("Nuvex player: %d frames run, game time %.3f s\n", framesRun, gameTime);
    return 0;
}
