// Process entry of the headless player, an interim host until the
// application shell exists: it drives the engine's start-up stages on the
// data folder beside the executable ("Data", written by Tools/DataBuilder),
// runs a fixed number of frames ("-frames N", 300 by default) and shuts the
// engine down. A stage that fails prints its fixed text and ends the process
// with exit code 1. The graphics device records and draws nothing. It drives
// the engine only through the entry points a platform shell uses.
#include <cstdlib>
#include <string>
#include "Classes/Display/DisplayManager.h"
#include "Classes/Sensors/iPhone_Sensors.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/Player/Player.h"
#include "Runtime/Utilities/Argv.h"
#include "Runtime/Utilities/PlatformShell.h"

namespace
{
constexpr int kPlayerHostDefaultFrames = 300;
bool s_PlayerHostQuit = false;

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

// Script code asked to quit or stop: the engine has cleaned itself up.
void PlayerHostStop()
{
    s_PlayerHostQuit = true;
}

// The engine's clean-up releases the displays' buffers; this host ends with
// the engine, so its displays go too (before the engine's allocators).
void PlayerHostDestroyDisplays()
{
    NuvexDestroyAllDisplayBuffers();
    DisplayManager::Destroy();
}
} // namespace

int main(int argc, char** argv)
{
    EngineShellCalls shell;
    shell.requestQuit = &PlayerHostStop;
    shell.destroyDisplayLink = &PlayerHostStop;
    shell.sensorsStart = &SensorsStart;
    shell.sensorsUpdateMotion = &SensorsUpdateMotion;
    shell.sensorsUpdateAccelerometer = &SensorsUpdateAccelerometer;
    shell.sensorsIsGyroAvailable = &SensorsIsGyroAvailable;
    SetEngineShellCalls(shell);
    InstallDisplayManagerEngineCalls();
    EngineShellCalls withDisplays = GetEngineShellCalls();
    withDisplays.destroyAllDisplayBuffers = &PlayerHostDestroyDisplays;
    SetEngineShellCalls(withDisplays);

    EngineStartupTimeInit();
    EngineRuntimeInit(argc, argv);
    {
        // An engine string: gone before the runtime's clean-up takes the
        // allocators down.
        const core::string bundle = GetPlatformShell().GetApplicationContentsPath();
        EngineInitNoGraphics(bundle.c_str());
    }
    // The main screen's window and view, its surface once graphics are up,
    // and the display list handed over before the first scene.
    UIScreen* mainScreen = HostMainScreen();
    UIWindow window;
    window.screen = mainScreen;
    UIView view;
    view.boundsWidth = mainScreen->boundsWidth;
    view.boundsHeight = mainScreen->boundsHeight;
    view.contentScaleFactor = mainScreen->scale;
    DisplayManager::Instance().mainDisplay()->createWithWindow(&window, &view);
    EngineInitGraphics();
    NuvexEnsureDisplaySurface(DisplayManager::Instance().mainDisplay());
    DisplayManager::Instance().updateDisplayListCacheInNuvex();
    EngineLoadApplication();

    const int frames = PlayerHostFrameCount();
    int framesRun = 0;
    double gameTime = 0.0;
    while (framesRun < frames && !s_PlayerHostQuit)
    {
        EngineProcessInput();
        EnginePlayerLoop();
        ++framesRun;
        if (!s_PlayerHostQuit)
        {
            const TimeManager* time = GetTimeManager();
            gameTime = time != nullptr ? time->GetCurTime() : 0.0;
        }
    }
    EngineCleanup();
    SensorsStop();
    LogConsolePrintf("Nuvex player: %d frames run, game time %.3f s\n", framesRun, gameTime);
    return 0;
}
