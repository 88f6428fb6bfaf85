// The pitch set-up of the modes that play themselves (kinds 2 and 3) on a
// match with all its parts: what each runs, in order.
#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Actors/ActorTestSupport.h"
#include "Game/Match/Ball/PitchLocationRecord.h"
#include "Game/Match/Ball/PitchLocationTable.h"
#include "Game/Match/Control/Mode3PlayState.h"
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Control/PitchTestSupport.h"

namespace ModePitchSetupTest
{
class Steps : public Game::PitchCycleSteps
{
public:
    void LinkRecords(Game::MatchPlayer*, Game::MatchPlayer*) override { ControlTesting::Note("steps.link"); }
    void RebindStatLines(Game::MatchController*) override { ControlTesting::Note("steps.rebind"); }
    bool RunCpuSubstitutions(Game::MatchController*) override { return false; }
    void ApplyModifiers(Game::MatchController*) override {}
};

// One recorded point per table: where the pitch of any kind arrives.
inline Game::PitchLocationRecord* ModePitchSetupLocation(int32_t /*kind*/, int32_t table)
{
    auto* record = ScriptNew<Game::PitchLocationRecord>();
    record->m_Count = 1;
    record->m_PointsA = ScriptNewArray<NuvexEngine::Vector3>(1);
    (*record->m_PointsA)[0] = NuvexEngine::Vector3(table == 1 ? 0.1f : 0.3f, 0.2f, 0.0f);
    return record;
}
}  // namespace ModePitchSetupTest

NUVEX_SCRIPT_CLASS(ModePitchSetupTest::Steps, Game::PitchCycleSteps, NUVEX_GAME_ASSEMBLY, "ModePitchSetupTest", "Steps");

namespace
{
using ControlTesting::Log;

class ModePitchSetupFixture : public PitchTesting::PitchFixture
{
protected:
    void SetUp() override
    {
        PitchFixture::SetUp();
        Game::PitchCycleSteps::set_Current(ScriptNew<ModePitchSetupTest::Steps>());
        Game::PlayState::set_Controller(m_Controller);
        m_Away->m_AutoPlay = 1;
        m_Home->m_AutoPlay = 1;
        m_State->m_PickoffBase = 5;
        Game::MatchContext::s_Simulator = nullptr;
        Game::PitchLocationTable::s_Lookup = &ModePitchSetupTest::ModePitchSetupLocation;
        Log().clear();
    }
    void TearDown() override
    {
        Game::PitchCycleSteps::set_Current(nullptr);
        Game::PitchLocationTable::s_Lookup = nullptr;
        Game::PlayState::set_Controller(nullptr);
        PitchFixture::TearDown();
    }
};

TEST_F(ModePitchSetupFixture, TheSelfPlayingModeSetsUpThePitchThenChoosesIt)
{
    auto* mode = ScriptNew<Game::Mode2PlayState>();
    m_Machine->m_Pending = 0;
    mode->Enter17();
    const std::string log = Log();
    EXPECT_NE(std::string::npos, log.find("ball.toHand")) << log;
    EXPECT_NE(std::string::npos, log.find("fielders.catcherSet decider.prepare(1) ")) << "the flow's set-up first: " << log;
    EXPECT_EQ(8, m_State->m_PitchKind) << "the pitcher's picked kind";
    EXPECT_EQ(19, m_Machine->m_Pending);
}

TEST_F(ModePitchSetupFixture, TheEngineDrivenModesOwnPitchSetUp)
{
    auto* mode = ScriptNew<Game::Mode3PlayState>();
    m_Pitcher->m_Hand = 1;
    m_Machine->m_Pending = 0;
    mode->Enter17();
    EXPECT_EQ("audio.stopCue(30) audio.cue(29) camera.view(25,0) decider.reset rundecider.reset ball.toHand decider.planSwing(4) "
              "fielders.catcherSet decider.prepare(1) ",
              Log());
    EXPECT_FLOAT_EQ(0.75f, m_State->m_SwingTiming) << "the planned aim depth";
    EXPECT_EQ(8, m_State->m_PitchKind);
    EXPECT_EQ(19, m_Machine->m_Pending);

    // A full count swaps the cues; a right-handed pitcher gets view 22.
    m_State->SetStrikes(2);
    m_State->SetBalls(3);
    m_Pitcher->m_Hand = 0;
    m_Defense->m_AtPosition[11] = NewPlayer(60, 11);
    Log().clear();
    mode->Enter17();
    EXPECT_EQ(0u, Log().find("audio.clip(3) audio.stopCue(29) audio.cue(30) camera.view(22,0) ")) << Log();
    EXPECT_NE(std::string::npos, Log().find("fielders.hold fielders.catcherSet ")) << Log();
}

TEST_F(ModePitchSetupFixture, TheEnginesBatterIsPreparedForHisAtBat)
{
    ActorTesting::ActorPlayerTables tables;
    m_Batter->m_Record = ActorTesting::ActorPlayerTables::NewRecord();
    // The engine's batter still stands on second from his last step.
    m_Defense->m_AtPosition[12] = m_Batter;
    m_Batter->m_Hand = 1;
    m_Batter->m_Rating = 70;
    m_Pitcher->m_Rating = 80;
    m_Home->get_Alignment()->m_RequestedId = 3;
    auto* mode = ScriptNew<Game::Mode3PlayState>();
    m_Controller->m_PresetHit = ScriptNew<Game::PresetHit>();
    m_Machine->m_Pending = 0;
    mode->PollEngine();
    const std::string log = Log();
    EXPECT_EQ(0u, log.find("running.remove(12) ")) << log;
    const size_t link = log.find("steps.link");
    const size_t reset = log.find("fielders.reset");
    const size_t hand = log.find("animator.int(0,1)");
    const size_t view = log.find("camera.view(22,0)");
    const size_t cue = log.find("audio.stop audio.stopCue(30) audio.cue(29) fielders.alignment(0) ");
    EXPECT_LT(link, reset) << log;
    EXPECT_LT(reset, hand) << log;
    EXPECT_LT(hand, view) << log;
    EXPECT_LT(view, cue) << log;
    EXPECT_NE(std::string::npos, cue) << log;
    EXPECT_EQ(0, m_Home->get_Alignment()->m_RequestedId) << "the fielding team's order is cleared";
    EXPECT_EQ(80, Game::MatchGeometry::s_PitcherRating);
    EXPECT_EQ(70, Game::MatchGeometry::s_BatterRating);
    EXPECT_EQ(17, m_Machine->m_Pending);
}
}  // namespace

namespace
{
TEST_F(ModePitchSetupFixture, TheSelfPlayingModesCameraMovesOnForEachAtBatUnlessItKeepsView165)
{
    auto* mode = ScriptNew<Game::Mode2PlayState>();
    m_Camera->m_ViewId = 40;
    m_Camera->m_ViewC = 23;
    mode->Enter16();
    EXPECT_NE(std::string::npos, Log().find("camera.view(24,0) ")) << Log();
    EXPECT_EQ(24, m_Camera->m_ViewC);

    Log().clear();
    m_Camera->m_ViewId = Game::Mode2PlayState::kKeptCameraView;
    mode->Enter16();
    EXPECT_EQ(std::string::npos, Log().find("camera.view(")) << Log();
    EXPECT_EQ(24, m_Camera->m_ViewC);
}
}  // namespace

namespace
{
TEST_F(ModePitchSetupFixture, TheEngineDrivenModeSetsUpTheNewHalfOnlyWhileTheSidesChange)
{
    ActorTesting::ActorPlayerTables tables;
    m_Pitcher->m_Record = ActorTesting::ActorPlayerTables::NewRecord();
    auto* mode = ScriptNew<Game::Mode3PlayState>();
    mode->m_Phase = 1;
    mode->Enter32();
    EXPECT_EQ("", Log()) << "a half ended by the at-bat close waits for the engine";

    mode->m_Phase = 2;
    mode->Enter32();
    const std::string log = Log();
    const size_t ball = log.find("ball.reset");
    const size_t running = log.find("running.reset");
    EXPECT_NE(std::string::npos, ball) << log;
    EXPECT_NE(std::string::npos, running) << log;
    EXPECT_LT(ball, running) << log;
}
}  // namespace
