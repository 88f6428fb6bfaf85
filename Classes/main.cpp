// Process entry of the headless player: the shell's start sequence
// (NuvexProcessEntry), which hands over to UIApplicationMain with
// NuvexAppController as the application delegate. The delegate starts the
// engine on the data folder beside the executable ("Data", written by
// Tools/DataBuilder) and the display link runs one frame per tick; the boot
// scene's GameStarter starts the game.
//
// "-frames N" gives the run a frame budget: the display link then ticks
// back to back and the application ends (resign, background, terminate)
// after N frames. Without it the player runs in real time at the engine's
// target frame rate until SIGINT or SIGTERM. "-realtime" with "-frames N"
// runs the N frames at that rate instead of back to back (a run that waits
// for the network, such as the sample's sign-in against the loopback
// publisher service, needs the time). At the end it prints a short
// report (data folder, scenes, script classes by assembly, game tables,
// services, frame times), then the session match the game played while it
// ran, and one line with the frames run, the frame rate asked for and the
// game time reached.
//
// The session match: before the engine shuts down, the game sets up a mode-0
// session with the two sample session teams, plays it headless through the
// at-bat simulation and keeps its line score, box score and winner, printed
// after the report. "-seed N" (0 to 4294967295) seeds the engine's random
// generator for it; without it the seed is fixed, so one seed always prints
// the same match.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "Classes/NuvexAppController.h"
#include "Classes/PlayerServices.h"
#include "Game/Boot/GameTableSource.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/TableRegistry.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Session/SessionFlow.h"
#include "Game/Match/Session/SessionMatchReport.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "Classes/Shell/ShellEnvironment.h"
#include "Platform/Host/iOS/HostApplication.h"
#include "Platform/Host/iOS/HostDisplayLink.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/OpenGLES/HostEAGL.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Misc/Player/Player.h"
#include "Runtime/SceneManager/RuntimeSceneManager.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingLookupReport.h"

namespace
{
struct PlayerRunSummary
{
    int64_t framesRun = 0;
    int64_t frameRate = 0;
    double gameTime = 0.0;
    std::string dataFolder;
    std::string activeScene;
    std::vector<ScriptingAssemblySummary> assemblies;
    int32_t tablesRegistered = 0;
    int32_t tablesRead = 0;
    int64_t tableRows = 0;
    std::vector<PlayerServiceState> servicesAtEnd;
    int64_t timedFrames = 0;
    double totalFrameMs = 0.0;
    double worstFrameMs = 0.0;
};
PlayerRunSummary s_PlayerRunSummary;

// The session match of the run: the two sample session teams (the first
// side, the user's, is home), a whole match (level 5) in stadium 1.
constexpr uint32_t kPlayerDefaultSeed = 20261217u;
constexpr int32_t kPlayerMatchFirstTeam = 2101;
constexpr int32_t kPlayerMatchSecondTeam = 2102;
constexpr int32_t kPlayerMatchLevel = 5;
constexpr int32_t kPlayerMatchStadium = 1;
uint32_t s_PlayerSeed = kPlayerDefaultSeed;
std::string s_PlayerMatchText;

// Frames as the display link runs them: input, then the player loop.
struct PlayerFrameTimes
{
    int64_t count = 0;
    double totalMs = 0.0;
    double worstMs = 0.0;
};
PlayerFrameTimes s_PlayerFrameTimes;
int32_t s_PlayerScenesLoaded = 0;

void PlayerTimedFrame()
{
    const auto start = std::chrono::steady_clock::now();
    EngineProcessInput();
    EnginePlayerLoop();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++s_PlayerFrameTimes.count;
    s_PlayerFrameTimes.totalMs += ms;
    if (ms > s_PlayerFrameTimes.worstMs)
        s_PlayerFrameTimes.worstMs = ms;
}

void PlayerCountSceneLoad()
{
    ++s_PlayerScenesLoaded;
}

// The game's services, beside the engine's and the shell's.
std::vector<PlayerServiceState> PlayerGameServiceStates()
{
    const Game::DataHub* hub = Game::DataHub::s_Instance;
    return {
        {"game start-up (GameBootstrap.Initialize, Reset at quit)", Game::GameBootstrap::get_IsInitialized(), true},
        {"data hub stores (DataHub.Init)", hub != nullptr && hub->m_Players != nullptr, false},
        {"pitch count of a match player's pitching line (MatchPlayer.s_PitcherLineOf)", Game::MatchPlayer::s_PitcherLineOf != nullptr,
         true},
    };
}

std::vector<PlayerServiceState> PlayerAllServiceStates()
{
    std::vector<PlayerServiceState> states = GetPlayerServiceStates();
    for (const PlayerServiceState& state : PlayerGameServiceStates())
        states.push_back(state);
    return states;
}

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

bool PlayerHasOption(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

// "-seed N": a number from 0 to 4294967295; the default seed without the
// option, and with an error line for a value that is not such a number.
uint32_t PlayerSeed(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "-seed") != 0)
            continue;
        char* end = nullptr;
        const char* text = i + 1 < argc ? argv[i + 1] : "";
        const unsigned long long seed = std::strtoull(text, &end, 10);
        if (end == text || *end != '\0' || text[0] == '-' || seed > 0xFFFFFFFFull)
        {
            std::fprintf(stderr, "Nuvex player: -seed needs a number from 0 to 4294967295; the default seed %u is used\n",
                         kPlayerDefaultSeed);
            return kPlayerDefaultSeed;
        }
        return static_cast<uint32_t>(seed);
    }
    return kPlayerDefaultSeed;
}

// The session match, played while the game's tables are loaded: its text,
// or the reason it was not played.
std::string PlayerPlaySessionMatch()
{
    std::string text = "Session match (seed " + std::to_string(s_PlayerSeed) + "): " + Game::SessionMatchReport::TeamLabel(kPlayerMatchSecondTeam) +
                       " at " + Game::SessionMatchReport::TeamLabel(kPlayerMatchFirstTeam) + "\n";
    if (!Game::GameBootstrap::get_IsInitialized() || Game::MatchSessionState::s_Instance == nullptr)
        return text + "  not played: the game did not start\n";
    try
    {
        GetGlobalRandom().Seed(s_PlayerSeed);
        if (!Game::SessionFlow::SetUpModeZero(kPlayerMatchFirstTeam, kPlayerMatchSecondTeam, kPlayerMatchLevel, kPlayerMatchStadium, 1, 1))
            return text + "  not played: the sample session teams are missing\n";
        if (!Game::SessionFlow::StartSessionMatch())
            return text + "  not played: the match could not be set up\n";
        Game::SessionFlow::ResolveSessionMatch();
        text += Game::SessionMatchReport::Build(Game::MatchContext::get_Controller());
    }
    catch (const ScriptingManagedException&)
    {
        text += "  stopped: the simulation raised an exception\n";
    }
    Game::SessionFlow::EndSessionMatch();
    return text;
}

// Read while the engine still runs: terminate cleans it up.
void PlayerRecordRunSummary()
{
    s_PlayerMatchText = PlayerPlaySessionMatch();
    PlayerRunSummary& summary = s_PlayerRunSummary;
    summary.framesRun = NuvexFramesRun();
    NuvexAppController* controller = GetAppController();
    if (controller != nullptr && controller->nuvexDisplayLink() != nullptr)
        summary.frameRate = controller->nuvexDisplayLink()->preferredFramesPerSecond();
    if (const TimeManager* time = GetTimeManager())
        summary.gameTime = time->GetCurTime();
    summary.dataFolder = GetDataFolder().c_str();
    if (RuntimeSceneManager* scenes = GetRuntimeSceneManager())
        if (NuvexScene* active = scenes->GetActiveScene())
            summary.activeScene = active->GetName().c_str();
    summary.assemblies.resize(static_cast<size_t>(ScriptingGetAssemblySummaries(nullptr, 0)));
    summary.assemblies.resize(static_cast<size_t>(
        ScriptingGetAssemblySummaries(summary.assemblies.data(), static_cast<int>(summary.assemblies.size()))));
    if (Game::TableRegistry::s_Instance != nullptr)
        summary.tablesRegistered = Game::TableRegistry::s_Instance->get_Count();
    summary.tablesRead = Game::GetGameTableSource().get_TablesRead();
    summary.tableRows = Game::GetGameTableSource().get_RowsRead();
    summary.servicesAtEnd = PlayerAllServiceStates();
    summary.timedFrames = s_PlayerFrameTimes.count;
    summary.totalFrameMs = s_PlayerFrameTimes.totalMs;
    summary.worstFrameMs = s_PlayerFrameTimes.worstMs;
}

void PlayerPrintReport()
{
    const PlayerRunSummary& summary = s_PlayerRunSummary;
    std::printf("Nuvex player report\n");
    std::printf("  Data folder: %s\n", summary.dataFolder.c_str());
    std::printf("  Scenes loaded: %d (active at the end: %s)\n", s_PlayerScenesLoaded,
                summary.activeScene.empty() ? "none" : summary.activeScene.c_str());
    for (const ScriptingAssemblySummary& assembly : summary.assemblies)
        std::printf("  Script classes: %d in %s\n", assembly.classCount, assembly.fileName);
    std::printf("  Game tables: %d loaded (%d text assets, %" PRId64 " rows)\n", summary.tablesRegistered, summary.tablesRead,
                summary.tableRows);
    // Installed while the engine ran, removed once it is gone.
    const std::vector<PlayerServiceState> after = PlayerAllServiceStates();
    int installed = 0;
    int removable = 0;
    int removed = 0;
    for (size_t i = 0; i < summary.servicesAtEnd.size(); ++i)
    {
        const PlayerServiceState& state = summary.servicesAtEnd[i];
        if (state.installed)
            ++installed;
        else
            std::printf("  Service not installed: %s\n", state.name);
        if (!state.removedAtShutdown)
            continue;
        ++removable;
        if (!after[i].installed)
            ++removed;
        else
            std::printf("  Service not removed at shut-down: %s\n", state.name);
    }
    std::printf("  Services: %d of %zu installed at start-up, %d of %d removed at shut-down\n", installed, summary.servicesAtEnd.size(),
                removed, removable);
    std::printf("  Frames: %" PRId64 " run, mean %.3f ms, worst %.3f ms\n", summary.timedFrames,
                summary.timedFrames > 0 ? summary.totalFrameMs / static_cast<double>(summary.timedFrames) : 0.0, summary.worstFrameMs);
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
    HostSetDisplayLinkBudgetPaced(PlayerHasOption(argc, argv, "-realtime"));
    s_PlayerSeed = PlayerSeed(argc, argv);
    HostSetApplicationRunEndedHandler(&PlayerRecordRunSummary);
    SetNuvexEngineFrameFunction(&PlayerTimedFrame);
    GetGlobalCallbacks().afterSceneLoaded.Register(&PlayerCountSceneLoad);

    const int status = NuvexProcessEntry(argc, argv, NuvexDefaultProcessEntrySteps());
    PlayerPrintReport();
    if (!s_PlayerMatchText.empty())
        std::printf("\n%s\n", s_PlayerMatchText.c_str());
    std::printf("Nuvex player: %" PRId64 " frames run, %" PRId64 " frames per second asked, game time %.3f s\n",
                s_PlayerRunSummary.framesRun, s_PlayerRunSummary.frameRate, s_PlayerRunSummary.gameTime);
    return status;
}
