#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include <atomic>

namespace
{
// Constant-initialised before any code runs: modules may fill slots from
// their static initialisers.
constinit PlayerLoopCallbackTable s_PlayerLoopCallbackTable = {};
constinit PlayerLoopCoreHooks s_PlayerLoopCoreHooks = {};
constinit std::atomic<PlayerLoopSystemTypeProvider> s_PlayerLoopTypeProvider{nullptr};
constinit bool s_PlayerLoopIsPlayingThisFrame = true;
constinit bool s_PlayerLoopRenderFlag = true;

constexpr const char* kPlayerLoopSystemNames[] = {
#define NUVEX_PLAYER_LOOP_SYSTEM_NAME(phase, name) #phase "/" #name,
    NUVEX_PLAYER_LOOP_SYSTEMS(NUVEX_PLAYER_LOOP_SYSTEM_NAME)
#undef NUVEX_PLAYER_LOOP_SYSTEM_NAME
};
static_assert(sizeof(kPlayerLoopSystemNames) / sizeof(kPlayerLoopSystemNames[0]) == kPlayerLoopSystemCount);

struct PlayerLoopPhaseInfo
{
    const char* name;
    int32_t firstSystem;
    int32_t systemCount;
};
constexpr PlayerLoopPhaseInfo kPlayerLoopPhases[kPlayerLoopPhaseCount] = {
    {"Initialization", kPlayerLoopInitializationPlayerUpdateTime, 5},
    {"EarlyUpdate", kPlayerLoopEarlyUpdatePollPlayerConnection, 33},
    {"FixedUpdate", kPlayerLoopFixedUpdateClearLines, 12},
    {"PreUpdate", kPlayerLoopPreUpdatePhysicsUpdate, 9},
    {"Update", kPlayerLoopUpdateScriptRunBehaviourUpdate, 4},
    {"PreLateUpdate", kPlayerLoopPreLateUpdateAIUpdatePostScript, 10},
    {"PostLateUpdate", kPlayerLoopPostLateUpdatePlayerSendFrameStarted, 39},
};

constexpr bool PlayerLoopPhasesTileTheSystems()
{
    int32_t next = 0;
    for (const PlayerLoopPhaseInfo& phase : kPlayerLoopPhases)
    {
        if (phase.firstSystem != next)
            return false;
        next += phase.systemCount;
    }
    return next == kPlayerLoopSystemCount;
}
static_assert(PlayerLoopPhasesTileTheSystems(), "each phase starts where the previous one ends");

bool IsPlayerLoopPhase(int32_t phase)
{
    return phase >= 0 && phase < kPlayerLoopPhaseCount;
}
} // namespace

int32_t GetPlayerLoopPhaseFirstSystem(int32_t phase)
{
    return IsPlayerLoopPhase(phase) ? kPlayerLoopPhases[phase].firstSystem : 0;
}

int32_t GetPlayerLoopPhaseSystemCount(int32_t phase)
{
    return IsPlayerLoopPhase(phase) ? kPlayerLoopPhases[phase].systemCount : 0;
}

const char* GetPlayerLoopPhaseName(int32_t phase)
{
    return IsPlayerLoopPhase(phase) ? kPlayerLoopPhases[phase].name : "";
}

const char* GetPlayerLoopSystemName(int32_t system)
{
    return system >= 0 && system < kPlayerLoopSystemCount ? kPlayerLoopSystemNames[system] : "";
}

PlayerLoopCallbackTable& GetPlayerLoopCallbackTable()
{
    return s_PlayerLoopCallbackTable;
}

void SetPlayerLoopSystemTypeProvider(PlayerLoopSystemTypeProvider provider)
{
    s_PlayerLoopTypeProvider.store(provider, std::memory_order_release);
}

void FillPlayerLoopSystemTypes(ScriptingClass** types)
{
    if (types == nullptr)
        return;
    PlayerLoopSystemTypeProvider provider = s_PlayerLoopTypeProvider.load(std::memory_order_acquire);
    for (int i = 0; i < kPlayerLoopSystemCount; ++i)
        types[i] = provider != nullptr ? provider(i) : nullptr;
}

bool IsPlayingThisFrame()
{
    return s_PlayerLoopIsPlayingThisFrame;
}

void SetIsPlayingThisFrame(bool playing)
{
    s_PlayerLoopIsPlayingThisFrame = playing;
}

bool GetPlayerLoopRenderFlag()
{
    return s_PlayerLoopRenderFlag;
}

void SetPlayerLoopRenderFlag(bool render)
{
    s_PlayerLoopRenderFlag = render;
}

PlayerLoopCoreHooks& GetPlayerLoopCoreHooks()
{
    return s_PlayerLoopCoreHooks;
}
