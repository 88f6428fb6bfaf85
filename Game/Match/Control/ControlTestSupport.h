#pragma once
// Test helpers of the match control: mode objects, views, a view factory and
// view listeners that write every call into one shared log, and a fixture
// that makes a controller with its state-machine slots the current match.
#include <gtest/gtest.h>
#include <string>
#include "Game/Core/GameOptions.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Game/Match/Stage/MatchStage.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace ControlTesting
{
inline std::string& Log()
{
    static std::string log;
    return log;
}

inline void Note(const std::string& text)
{
    Log() += text + " ";
}

// Puts a player at the team's current batting place, and at position 1 of
// its position map; a team without a batting order or a map gets an empty one.
inline void SetCurrentBatter(Game::MatchTeam* team, Game::MatchPlayer* player)
{
    if (team->m_BattingOrder == nullptr)
        team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
    (*team->m_BattingOrder)[team->m_BatterIndex] = player;
}
inline void SetPitcher(Game::MatchTeam* team, Game::MatchPlayer* player)
{
    if (team->m_Positions == nullptr)
        team->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
    team->m_Positions->Set(1, player);
}

// The game's options as two functions a test sets: `read` answers every
// on/off option (none set: no option holds a value), `write` sees every
// stored value. Install with Game::SetGameOptionsStore(&Options()).
struct OptionFunctions : public Game::IGameOptionsStore
{
    bool (*read)(int32_t option) = nullptr;
    void (*write)(int32_t option, int32_t value) = nullptr;
    bool TryGetInt(int32_t option, int32_t& value) override
    {
        if (read == nullptr)
            return false;
        value = read(option) ? 1 : 0;
        return true;
    }
    void SetInt(int32_t option, int32_t value) override
    {
        if (write != nullptr)
            write(option, value);
    }
};
inline OptionFunctions& Options()
{
    static OptionFunctions options;
    return options;
}
// Installs the option functions (read and write as given).
inline void InstallOptions(bool (*read)(int32_t), void (*write)(int32_t, int32_t) = nullptr)
{
    Options().read = read;
    Options().write = write;
    Game::SetGameOptionsStore(&Options());
}
inline void RemoveOptions()
{
    Options() = OptionFunctions();
    Game::SetGameOptionsStore(nullptr);
}

// The engine clock the match reads, one for the whole test executable: the
// script API binds each time native once per process.
struct TestClock
{
    float deltaTime = 0.25f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    // Called with every time scale the match writes, when set.
    void (*onSetScale)(float scale) = nullptr;
};
inline TestClock& Clock()
{
    static TestClock clock;
    return clock;
}
inline float ClockDelta()
{
    return Clock().deltaTime;
}
inline float ClockFixed()
{
    return Clock().fixedDeltaTime;
}
inline float ClockScale()
{
    return Clock().timeScale;
}
inline void ClockSetScale(float scale)
{
    Clock().timeScale = scale;
    if (Clock().onSetScale != nullptr)
        Clock().onSetScale(scale);
}
// Resets the clock and installs its natives.
inline void InstallClock()
{
    Clock() = TestClock();
    AddInternalCall("NuvexEngine.Time::get_deltaTime", reinterpret_cast<const void*>(&ClockDelta));
    AddInternalCall("NuvexEngine.Time::get_fixedDeltaTime", reinterpret_cast<const void*>(&ClockFixed));
    AddInternalCall("NuvexEngine.Time::get_timeScale", reinterpret_cast<const void*>(&ClockScale));
    AddInternalCall("NuvexEngine.Time::set_timeScale", reinterpret_cast<const void*>(&ClockSetScale));
}

// A play mode of a chosen kind that logs its calls as "m<kind>.<call>(<state>)".
// OnEnter, when set, runs inside its enter call.
class RecordingMode : public Game::PlayState
{
public:
    int32_t m_Kind;
    void (*m_OnEnter)(int32_t state);

    bool Attach(Game::MatchController* controller) override
    {
        Note("m" + std::to_string(m_Kind) + ".attach");
        return PlayState::Attach(controller);
    }
    void Release() override { Note("m" + std::to_string(m_Kind) + ".release"); }
    int32_t GetKind() override { return m_Kind; }
    void EnterState(int32_t state) override
    {
        Note("m" + std::to_string(m_Kind) + ".enter(" + std::to_string(state) + ")");
        if (m_OnEnter != nullptr)
            m_OnEnter(state);
    }
    void FixedUpdateState(int32_t state) override { Note("m" + std::to_string(m_Kind) + ".fixed(" + std::to_string(state) + ")"); }
    void ExitState(int32_t state) override { Note("m" + std::to_string(m_Kind) + ".exit(" + std::to_string(state) + ")"); }
};

class RecordingView : public Game::PlayView
{
public:
    int32_t m_Kind;
    bool m_InitFails;

    int32_t GetKind() override { return m_Kind; }
    bool Initialize() override
    {
        Note("v" + std::to_string(m_Kind) + ".init");
        return !m_InitFails;
    }
    void Release() override { Note("v" + std::to_string(m_Kind) + ".release"); }
    void EnterState(int32_t state) override { Note("v" + std::to_string(m_Kind) + ".enter(" + std::to_string(state) + ")"); }
    void UpdateState(int32_t state) override { Note("v" + std::to_string(m_Kind) + ".update(" + std::to_string(state) + ")"); }
    void ExitState(int32_t state) override { Note("v" + std::to_string(m_Kind) + ".exit(" + std::to_string(state) + ")"); }
    void Activate(int32_t kind) override { Note("v" + std::to_string(m_Kind) + ".activate(" + std::to_string(kind) + ")"); }
};

// Makes a recording view of the asked kind; kind 99 makes none.
class RecordingViewFactory : public Game::PlayViewFactory
{
public:
    bool m_InitFails;
    Game::PlayView* Create(int32_t kind) override
    {
        Note("create(" + std::to_string(kind) + ")");
        if (kind == 99)
            return nullptr;
        RecordingView* view = ScriptNew<RecordingView>();
        view->m_Kind = kind;
        view->m_InitFails = m_InitFails;
        return view;
    }
};

inline RecordingMode* MakeMode(int32_t kind)
{
    RecordingMode* mode = ScriptNew<RecordingMode>();
    mode->m_Kind = kind;
    return mode;
}

inline RecordingView* MakeView(int32_t kind)
{
    RecordingView* view = ScriptNew<RecordingView>();
    view->m_Kind = kind;
    return view;
}

// A controller of a match of the given mode with a state, a state machine,
// both slots and the play helpers, installed as the current match.
class ControlFixture : public ::testing::Test
{
protected:
    Game::MatchController* m_Controller = nullptr;
    Game::PlayStateMachine* m_Machine = nullptr;

    void MakeMatch(int32_t mode, int32_t subMode = 0)
    {
        Log().clear();
        Game::MatchInfo* info = MatchTesting::MakeInfo(mode, subMode);
        m_Controller = ScriptNew<Game::MatchController>();
        m_Controller->m_State = ScriptNew<Game::MatchState>();
        m_Controller->m_State->Setup(info->m_Rules);
        m_Machine = Game::MatchNew<Game::PlayStateMachine>(m_Controller);
        m_Controller->m_PlayStates = m_Machine;
        m_Controller->m_ModeSlot = Game::MatchNew<Game::PlayModeSlot>(m_Controller);
        m_Controller->m_ViewSlot = ScriptNew<Game::PlayViewSlot>();
        m_Controller->m_Helpers = ScriptNew<Game::PlayHelpers>();
        // What the play modes' state entries reach on every controller.
        m_Controller->m_Announcer = ScriptNew<Game::MatchAnnouncer>();
        m_Controller->m_IdleHint = ScriptNew<Game::IdleHintTimer>();
        InstallClock();
        Game::MatchContext::s_Info = info;
        Game::MatchContext::s_Controller = m_Controller;
    }
    void SetUp() override { MakeMatch(6); }
    void TearDown() override
    {
        Game::MatchContext::s_Info = nullptr;
        Game::MatchContext::s_Controller = nullptr;
    }
    void Install(int32_t modeKind, int32_t viewKind)
    {
        m_Controller->m_ModeSlot->m_Mode = MakeMode(modeKind);
        m_Controller->m_ModeSlot->m_Kind = modeKind;
        m_Controller->m_ViewSlot->m_View = MakeView(viewKind);
    }
};
}  // namespace ControlTesting
