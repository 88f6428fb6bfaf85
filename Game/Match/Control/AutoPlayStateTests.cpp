#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Control/AutoPlayState.h"
#include "Game/Match/Control/Mode3PlayState.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Control/OnlinePlayState.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Online/MatchNetRelay.h"

namespace AutoPlayStateTest
{
using ControlTesting::Log;
using ControlTesting::Note;

// The match-start hook of the tests: notes its argument.
class AutoStartHook : public ScriptingObject
{
public:
    static Game::ResultCode Start(int32_t value)
    {
        Note("start(" + std::to_string(value) + ")");
        return Game::ResultCode::Ok();
    }
};

// Notes the control modes it is asked to send.
class AutoRelay : public PitchTesting::Relay
{
public:
    void SendControlMode(int32_t mode) override { Note("relay.10025(" + std::to_string(mode) + ")"); }
};

bool AutoFastOption(int32_t option)
{
    return option == Game::PlayFlowHandler::kFastTimeScaleOption;
}

class AutoPlayFixture : public PitchTesting::PitchFixture
{
protected:
    void SetUp() override
    {
        PitchFixture::SetUp();
        ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<AutoStartHook>(), "Start");
        Game::ModeSideRecords::StartHook =
            static_cast<Game::ModeStartHook*>(ScriptingDelegateCreate(ScriptingClassOf<Game::ModeStartHook>(), nullptr, method));
        AutoRelay* relay = ScriptNew<AutoRelay>();
        relay->m_Controller = m_Controller;
        Game::MatchContext::s_Relay = relay;
        Game::PlayState::set_Controller(nullptr);
    }
    void TearDown() override
    {
        Game::ModeSideRecords::StartHook = nullptr;
        ControlTesting::RemoveOptions();
        PitchFixture::TearDown();
    }
};

TEST_F(AutoPlayFixture, CreateModeMakesTheClassOfEachAutomaticAndOnlineKind)
{
    // Kind 3 is the engine-driven play, its own class.
    EXPECT_NE(nullptr, dynamic_cast<Game::Mode3PlayState*>(Game::PlayModeSlot::CreateMode(3)));
    EXPECT_NE(nullptr, dynamic_cast<Game::FixedSpeedAutoPlayState*>(Game::PlayModeSlot::CreateMode(6)));
    Game::PlayState* online = Game::PlayModeSlot::CreateMode(4);
    EXPECT_NE(nullptr, dynamic_cast<Game::OnlinePlayState*>(online));
    EXPECT_EQ(nullptr, dynamic_cast<Game::OnlineAutoPlayState*>(online));
    EXPECT_NE(nullptr, dynamic_cast<Game::OnlineAutoPlayState*>(Game::PlayModeSlot::CreateMode(5)));
}

TEST_F(AutoPlayFixture, BothAutomaticKindsStartAlike)
{
    struct Case
    {
        int32_t kind;
        int32_t playState;
        int32_t ruleValue;
        int32_t pending;
        const char* log;
    };
    const Case cases[] = {
        {3, 0, 0, 3, "start(2) "},
        {6, 0, 0, 3, "start(2) "},
        {3, 17, 0, 0, "start(2) "},
        {6, 0, 4, 3, ""},
        {3, 0, 1, 3, ""},
    };
    for (const Case& c : cases)
    {
        Log().clear();
        m_Machine->m_Current = c.playState;
        m_Machine->m_Pending = 0;
        m_State->m_RuleValue2 = c.ruleValue;
        m_Away->m_AutoPlay = 0;
        m_Home->m_AutoPlay = 0;
        m_Camera->m_Locked = true;
        Game::PlayState* mode = Game::PlayModeSlot::CreateMode(c.kind);
        EXPECT_TRUE(mode->Attach(m_Controller));
        EXPECT_EQ(m_Controller, Game::PlayState::get_Controller());
        EXPECT_EQ(1, m_Away->m_AutoPlay) << c.kind;
        EXPECT_EQ(1, m_Home->m_AutoPlay) << c.kind;
        EXPECT_EQ(c.pending, m_Machine->m_Pending) << "kind " << c.kind << " from state " << c.playState;
        EXPECT_EQ(c.playState, m_Machine->m_Current) << "a request, not applied at once";
        EXPECT_FALSE(m_Camera->m_Locked);
        EXPECT_EQ(c.log, Log()) << "kind " << c.kind << ", rule value " << c.ruleValue;
    }
}

TEST_F(AutoPlayFixture, AQuickMatchStartsWithoutACamera)
{
    m_Controller->m_CameraDirector = nullptr;
    m_Machine->m_Current = 0;
    m_Machine->m_Pending = 0;
    EXPECT_TRUE(ScriptNew<Game::AutoPlayState>()->Attach(m_Controller));
    EXPECT_EQ(3, m_Machine->m_Pending);
    EXPECT_EQ("start(2) ", Log());
}

TEST_F(AutoPlayFixture, TheFourUnreadValues)
{
    Game::AutoPlayState* three = ScriptNew<Game::AutoPlayState>();
    Game::FixedSpeedAutoPlayState* six = ScriptNew<Game::FixedSpeedAutoPlayState>();
    const float expected[4] = {1.0f, 2.0f, 2.0f, 0.6f};
    const float threeValues[4] = {three->m_SpareA, three->m_SpareB, three->m_SpareC, three->m_SpareD};
    const float sixValues[4] = {six->m_SpareA, six->m_SpareB, six->m_SpareC, six->m_SpareD};
    for (int32_t i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(expected[i], threeValues[i]) << i;
        EXPECT_FLOAT_EQ(expected[i], sixValues[i]) << i;
    }
    EXPECT_EQ(3, three->GetKind());
    EXPECT_EQ(6, six->GetKind());
    EXPECT_NE(nullptr, three->m_Timer) << "the play flow's timer";
}

// Triple speed is an offline option: kind 3 keeps it, kinds 4, 5 and 6 set
// their own time scale after the entry.
TEST_F(AutoPlayFixture, TheTripleSpeedOptionReachesOnlyKindThree)
{
    ControlTesting::InstallOptions(&AutoFastOption);
    m_State->m_OnlineCounter = 7;
    struct Case
    {
        int32_t kind;
        float scale;
    };
    for (const Case& c : {Case{3, 3.0f}, Case{6, 1.0f}, Case{4, 1.0f}, Case{5, 1.0f}})
    {
        Game::PlayState* mode = Game::PlayModeSlot::CreateMode(c.kind);
        mode->Attach(m_Controller);
        ControlTesting::Clock().timeScale = 0.5f;
        mode->EnterState(27);
        EXPECT_FLOAT_EQ(c.scale, ControlTesting::Clock().timeScale) << "kind " << c.kind;
        EXPECT_TRUE(static_cast<Game::PlayFlowHandler*>(mode)->m_Timer->m_Running) << "the entry started the timer";
    }
    ControlTesting::RemoveOptions();
    Game::PlayState* offline = Game::PlayModeSlot::CreateMode(3);
    offline->Attach(m_Controller);
    offline->EnterState(27);
    EXPECT_FLOAT_EQ(1.0f, ControlTesting::Clock().timeScale) << "without the option the state's own scale";
}
}  // namespace AutoPlayStateTest

NUVEX_SCRIPT_CLASS(AutoPlayStateTest::AutoStartHook, ScriptingObject, NUVEX_GAME_ASSEMBLY, "AutoPlayStateTest", "AutoStartHook");
NUVEX_SCRIPT_METHOD(AutoPlayStateTest::AutoStartHook, Start);
NUVEX_SCRIPT_CLASS(AutoPlayStateTest::AutoRelay, PitchTesting::Relay, NUVEX_GAME_ASSEMBLY, "AutoPlayStateTest", "AutoRelay");
