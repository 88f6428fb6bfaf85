// Process entry of the headless player: the shell's start sequence
// (NuvexProcessEntry), which hands over to UIApplicationMain with
// NuvexAppController as the application delegate. The delegate starts the
// engine on the data folder beside the executable ("Data", written by
// Tools/DataBuilder) and the display link runs one frame per tick.
//
// "-frames N" gives the run a frame budget: the display link then ticks
// back to back and the application ends (resign, background, terminate)
// after N frames. Without it the player runs in real time at the engine's
// target frame rate until SIGINT or SIGTERM. At the end it prints one line
// with the frames run, the frame rate asked for and the game time reached.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "Classes/NuvexAppController.h"
#include "Classes/Shell/ShellEnvironment.h"
#include "Platform/Host/iOS/HostApplication.h"
#include "Platform/Host/iOS/HostDisplayLink.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/OpenGLES/HostEAGL.h"
#include "Runtime/Input/TimeManager.h"

namespace
{
struct PlayerRunSummary
{
    int64_t framesRun = 0;
    int64_t frameRate = 0;
    double gameTime = 0.0;
};
PlayerRunSummary s_PlayerRunSummary;

// "-frames N": a count from 0 to 100000000, else no budget (-1).
int64_t PlayerFrameBudget(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "-frames") != 0)
            continue;
        char* end = nullptr;
        const long long frames = std::strtoll(argv[i + 1], &end, 10);
        if (end == argv[i + 1] || *end != '\0' || frames < 0 || frames > 100000000)
            return -1;
        return frames;
    }
    return -1;
}

// Read while the engine still runs: terminate cleans it up.
void PlayerRecordRunSummary()
{
    s_PlayerRunSummary.framesRun = NuvexFramesRun();
    NuvexAppController* controller = GetAppController();
    if (controller != nullptr && controller->nuvexDisplayLink() != nullptr)
        s_PlayerRunSummary.frameRate = controller->nuvexDisplayLink()->preferredFramesPerSecond();
    if (const TimeManager* time = GetTimeManager())
        s_PlayerRunSummary.gameTime = time->GetCurTime();
}
} // namespace

int main(int argc, char** argv)
{
    // The graphics driver's own state outlives the engine's allocators.
    EAGLPrepareDisplay();
    NuvexRegisterAppControllerClass();
    NuvexInstallEngineShellCalls();
    SetHostRunLoopClock(HostRealRunLoopClock());
    HostSetDisplayLinkFrameBudget(PlayerFrameBudget(argc, argv));
    HostSetApplicationRunEndedHandler(&PlayerRecordRunSummary);

    const int status = NuvexProcessEntry(argc, argv, NuvexDefaultProcessEntrySteps());
    std::printf("Nuvex player: %" PRId64 " frames run, %" PRId64 " frames per second asked, game time %.3f s\n",
                s_PlayerRunSummary.framesRun, s_PlayerRunSummary.frameRate, s_PlayerRunSummary.gameTime);
    return status;
}
