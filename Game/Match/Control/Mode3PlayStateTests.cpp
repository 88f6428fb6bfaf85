#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/GameOptions.h"
#include "Game/Match/Stage/testing/StageTestSupport.h"
#include "Game/Data/FloatListTables.h"
#include "Game/Match/Actors/ActorTestSupport.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PresetHit.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Control/Mode3PlayState.h"
#include "Game/Match/Ball/BattedBallTable.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Simulation/HighlightPlayResultProcessor.h"
#include "Game/Match/Simulation/PlayTimer.h"

namespace Mode3PlayStateTest
{
// An engine that answers a scripted list of events (then 0 for ever) and
// one ready record.
class ScriptedEngine : public Game::PlayResultProcessor
{
public:
    std::vector<int32_t>* m_Events;
    size_t m_Next;
    int32_t m_Polls;
    Game::AtBatRecord* m_Record;

    int32_t SimulateUntilBreak() override
    {
        ++m_Polls;
        return m_Next < m_Events->size() ? (*m_Events)[m_Next++] : 0;
    }
    ScriptingObject* GetNextRecord() override { return m_Record; }
    void Begin() override { ControlTesting::Note("engine.begin"); }
};

// Base running that notes the runners it is told to remove.
class RemovingRunning : public Game::BaseRunningLogic
{
public:
    void RemoveRunner(int32_t position) override { ControlTesting::Note("remove(" + std::to_string(position) + ")"); }
};
}  // namespace Mode3PlayStateTest

NUVEX_SCRIPT_CLASS(Mode3PlayStateTest::ScriptedEngine, Game::PlayResultProcessor, NUVEX_GAME_ASSEMBLY, "Mode3PlayStateTest", "ScriptedEngine");
NUVEX_SCRIPT_CLASS(Mode3PlayStateTest::RemovingRunning, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "Mode3PlayStateTest", "RemovingRunning");

namespace
{
using Game::Mode3PlayState;

class Mode3PlayStateFixture : public ControlTesting::ControlFixture
{
protected:
    std::vector<int32_t> m_Events;
    Mode3PlayStateTest::ScriptedEngine* m_Engine = nullptr;
    Game::MatchPlayer* m_Pitcher = nullptr;

    void SetUp() override
    {
        ControlFixture::SetUp();
        // Scripted draws: each range answers its lower bound.
        PitchTesting::InstallRandom();
        Game::MatchController* c = m_Controller;
        c->m_PresetHit = ScriptNew<Game::PresetHit>();
        c->m_AwayTeam = Game::MatchNew<Game::MatchTeam>(c);
        c->m_HomeTeam = Game::MatchNew<Game::MatchTeam>(c);
        Game::MatchTeamList* teams = Game::MatchContext::s_Info->m_Teams;
        c->m_AwayTeam->Setup(teams->FindSide(0));
        c->m_HomeTeam->Setup(teams->FindSide(1));
        m_Engine = ScriptNew<Mode3PlayStateTest::ScriptedEngine>();
        m_Engine->m_Events = &m_Events;
        m_Engine->m_Record = ScriptNew<Game::AtBatRecord>();
        Game::MatchContext::s_Simulator = m_Engine;
        m_Pitcher = ScriptNew<Game::MatchPlayer>();
        ControlTesting::SetPitcher(c->GetFieldingTeam(), m_Pitcher);
        ControlTesting::SetCurrentBatter(c->GetBattingTeam(), ScriptNew<Game::MatchPlayer>());
        Game::BattedBallTuning::get_Instance()->Unload();
        Game::AutoPlayTuning::get_Instance()->Unload();
        Game::SpeedTuning::get_Instance()->Unload();
        Game::BattedBallTable::Clear();
    }
    void TearDown() override
    {
        Game::BattedBallTable::Clear();
        Game::MatchContext::s_Simulator = nullptr;
        Game::BattedBallTuning::get_Instance()->Unload();
        Game::AutoPlayTuning::get_Instance()->Unload();
        Game::SpeedTuning::get_Instance()->Unload();
        ControlFixture::TearDown();
    }
    Mode3PlayState* Make()
    {
        Mode3PlayState* mode = ScriptNew<Mode3PlayState>();
        Game::PlayState::s_Controller = m_Controller;
        return mode;
    }
    static void Fill(ScriptingListOf<float>* values, std::vector<float> list)
    {
        for (float value : list)
            ScriptListAdd(values, value);
    }
    Game::PresetHit* Preset() { return m_Controller->m_PresetHit; }
};

TEST_F(Mode3PlayStateFixture, WaitsAndTimeScales)
{
    std::vector<float> entries;
    for (int i = 0; i < 17; ++i)
        entries.push_back(100.0f + static_cast<float>(i));
    Fill(Game::AutoPlayTuning::get_Instance()->m_Values, entries);
    Fill(Game::SpeedTuning::get_Instance()->m_Values, {0, 1, 2, 13, 14, 15});
    Mode3PlayState* mode = Make();
    Game::PlayFlowHandler* base = ScriptNew<Game::PlayModeHandler>();
    const float waits[][2] = {{23, 1.0f}, {25, 2.0f}, {26, 2.0f}, {28, 0.6f}, {29, 110}, {30, 111}, {31, 112},
                              {33, 113}, {34, 114}, {35, 115}, {36, 116}};
    for (const auto& w : waits)
        EXPECT_FLOAT_EQ(w[1], mode->GetStateDuration(static_cast<int32_t>(w[0]))) << w[0];
    Game::PlayTimingTable::SetRow(1, 4);
    for (int32_t state : {2, 3, 22, 24, 27, 32})
        EXPECT_FLOAT_EQ(base->GetStateDuration(state), mode->GetStateDuration(state)) << state << " keeps the flow's wait";
    Game::PlayTimingTable::Clear();
    const int32_t scales[][2] = {{17, 13}, {18, 15}, {19, 13}, {20, 15}, {21, 14}, {16, 15}, {22, 15}, {3, 15}};
    for (const auto& s : scales)
        EXPECT_FLOAT_EQ(static_cast<float>(s[1]), mode->GetTimeScale(s[0])) << s[0];
}

TEST_F(Mode3PlayStateFixture, AReadyResultSetsTheBatterPitchesAndCount)
{
    m_Events = {0, 0, 7};
    Game::AtBatRecord* record = m_Engine->m_Record;
    record->m_Slot = 9;
    record->m_Pitches = 4;
    record->m_Strikes = 1;
    record->m_Balls = 2;
    record->m_ResultCode = 8;
    m_Controller->GetBattingTeam()->m_BatterIndex = 5;
    ActorTesting::ActorPlayerTables tables;
    m_Pitcher = Game::MatchPlayer::New(ActorTesting::ActorPlayerTables::NewRecord(), false);
    ControlTesting::SetPitcher(m_Controller->GetFieldingTeam(), m_Pitcher);
    Mode3PlayState* mode = Make();
    mode->PollEngine();
    EXPECT_EQ(4, m_Pitcher->get_PitchCount());
    EXPECT_EQ(0, m_Controller->GetBattingTeam()->m_BatterIndex) << "an order place of 9 or more starts again at 0";
    EXPECT_EQ(1, m_Controller->m_State->m_Strikes);
    EXPECT_EQ(2, m_Controller->m_State->m_Balls);
    EXPECT_EQ(1, mode->m_AppliedCount);
    EXPECT_EQ(2, mode->m_PollCount);
    EXPECT_EQ(17, m_Machine->m_Pending);

    m_Events = {7};
    m_Engine->m_Next = 0;
    record->m_Slot = 3;
    m_Controller->m_State->m_CountRule = 1;
    mode->PollEngine();
    EXPECT_EQ(3, m_Controller->GetBattingTeam()->m_BatterIndex);
    EXPECT_EQ(2, m_Controller->m_State->m_Strikes) << "the full-count rule keeps 2 and 3";
    EXPECT_EQ(3, m_Controller->m_State->m_Balls);
}

TEST_F(Mode3PlayStateFixture, TheEndOfTheMatchAndOfAHalf)
{
    m_Events = {6, 7};
    Mode3PlayState* mode = Make();
    mode->PollEngine();
    EXPECT_EQ(35, m_Machine->m_Pending);
    EXPECT_EQ(0, mode->m_AppliedCount) << "nothing is applied";

    m_Machine->m_Pending = 0;
    m_Events = {5, 0, 7};
    m_Engine->m_Next = 0;
    mode->PollEngine();
    EXPECT_EQ(2, mode->m_Phase) << "the change of sides runs";
    EXPECT_EQ(31, m_Machine->m_Current) << "state 31 at once";
    m_Machine->m_Pending = 0;
    const int32_t polls = m_Engine->m_Polls;
    mode->PollEngine();
    EXPECT_EQ(0, mode->m_Phase);
    EXPECT_EQ(polls, m_Engine->m_Polls) << "the new half starts without a poll";
    EXPECT_EQ(17, m_Machine->m_Pending);
}

TEST_F(Mode3PlayStateFixture, PollingStopsAfterAThousandPolls)
{
    Mode3PlayState* mode = Make();
    mode->PollEngine();
    EXPECT_EQ(1000, m_Engine->m_Polls);
    EXPECT_EQ(17, m_Machine->m_Pending) << "the next at-bat is prepared as after a result";
}

TEST_F(Mode3PlayStateFixture, ResultTypesFixThePitchAndBattedBall)
{
    Mode3PlayState* mode = Make();
    // A hit with the spray angle pinned at 0, then at +-44.
    for (float spray : {0.0f, 44.0f, -44.0f})
    {
        Game::BattedBallTuning::get_Instance()->Unload();
        Fill(Game::BattedBallTuning::get_Instance()->m_Values, {10, 20, spray, spray, 40, 30});
        mode->ApplyResult(3);
        EXPECT_TRUE(Preset()->m_Enabled);
        EXPECT_TRUE(Preset()->m_PitchSet);
        EXPECT_TRUE(Preset()->m_Active);
        EXPECT_GE(Preset()->m_HitValueA, 10.0f);
        EXPECT_LE(Preset()->m_HitValueA, 20.0f);
        EXPECT_FLOAT_EQ(spray == 0.0f ? 40.0f : 30.0f, Preset()->m_HitValueB) << spray;
    }
    mode->ApplyResult(4);
    EXPECT_TRUE(Preset()->m_PitchTaken);
    EXPECT_FALSE(Preset()->m_Active);

    for (int32_t hand : {1, 0})
    {
        m_Controller->GetBattingTeam()->GetCurrentBatter()->m_Hand = hand;
        mode->ApplyResult(5);
        EXPECT_TRUE(Preset()->m_PitchHitByPitch);
        const float x = Preset()->m_PitchLocation.x;
        EXPECT_GE(x, hand != 0 ? 0.5f : -0.6f) << hand;
        EXPECT_LE(x, hand != 0 ? 0.6f : -0.5f) << hand;
    }
    for (int32_t type : {8, 11, 12, 18, 40})
    {
        mode->ApplyResult(type);
        EXPECT_FALSE(Preset()->m_Enabled) << type;
    }
    mode->ApplyResult(13);
    EXPECT_TRUE(Preset()->m_NoHit);
    EXPECT_TRUE(Preset()->m_PitchSet);
    for (int32_t type : {0, 1, 16, 17})
    {
        mode->ApplyResult(type);
        EXPECT_TRUE(Preset()->m_Enabled) << type;
        EXPECT_TRUE(Preset()->m_PitchSet) << type;
        EXPECT_FALSE(Preset()->m_Active) << type << ": the fixed pitch only";
    }
    EXPECT_EQ(16, mode->m_AppliedCount);
}

TEST_F(Mode3PlayStateFixture, ARestoredAtBatShowsItsSavedBallOnceForTheSameBatter)
{
    StageTesting::InstallPreferences();
    StageTesting::InstallFloatPreferences();
    Game::GameOptions::SaveBattedBall(Game::MatchController::PlayModeName(3), 4711, 0.1f, 0.6f, 0.3f, 28.0f, -12.0f, 140.0f);
    Game::MatchPlayer* batter = m_Controller->GetBattingTeam()->GetCurrentBatter();
    batter->m_PlayerId = 4711;
    m_Events = {7};
    m_Engine->m_Record->m_ResultCode = 8;

    // Not a restored at-bat: the engine as always.
    Game::MatchContext::s_Info->m_Entry = nullptr;
    Mode3PlayState* plain = Make();
    plain->PollEngine();
    EXPECT_EQ(1, m_Engine->m_Polls);

    auto* entry = ScriptNew<Game::MatchEntry>();
    entry->m_ResumeAtBat = true;
    Game::MatchContext::s_Info->m_Entry = entry;
    EXPECT_TRUE(Mode3PlayState::IsReplayEntry());
    m_Engine->m_Polls = 0;
    m_Engine->m_Next = 0;
    m_Machine->m_Pending = 0;
    Mode3PlayState* mode = Make();
    mode->PollEngine();
    EXPECT_EQ(0, m_Engine->m_Polls) << "the saved ball instead of the engine";
    EXPECT_EQ(1, mode->m_PollCount);
    EXPECT_EQ(17, m_Machine->m_Pending);
    EXPECT_TRUE(Preset()->m_Enabled);
    EXPECT_TRUE(Preset()->m_PitchSet);
    EXPECT_TRUE(Preset()->m_Active);
    EXPECT_FLOAT_EQ(0.6f, Preset()->m_HitVector.y);
    EXPECT_FLOAT_EQ(28.0f, Preset()->m_HitValueA);
    EXPECT_FLOAT_EQ(-12.0f, Preset()->m_HitDirection);
    EXPECT_FLOAT_EQ(140.0f, Preset()->m_HitValueB);
    mode->PollEngine();
    EXPECT_EQ(1, m_Engine->m_Polls) << "only the first poll replays";
    EXPECT_FALSE(Preset()->m_Enabled) << "result 8 shows no fixed play";

    // Another batter is up: no replay, and this poll ends without a result.
    batter->m_PlayerId = 99;
    m_Engine->m_Polls = 0;
    m_Engine->m_Next = 0;
    mode = Make();
    mode->PollEngine();
    EXPECT_EQ(0, m_Engine->m_Polls);
    EXPECT_EQ(1, mode->m_PollCount);
    EXPECT_FALSE(Preset()->m_Enabled);
    Game::MatchContext::s_Info->m_Entry = nullptr;
}

TEST_F(Mode3PlayStateFixture, ARecordedBattedBallIsDrawnWithinItsRanges)
{
    Game::BattedBallTable::Add(10.0f, 20.0f, -30.0f, -25.0f, 100.0f, 110.0f);
    Mode3PlayState* mode = Make();
    mode->ApplyResult(16);
    EXPECT_TRUE(Preset()->m_PitchSet);
    EXPECT_TRUE(Preset()->m_Active);
    // The scripted draws answer each range's lower bound.
    EXPECT_FLOAT_EQ(10.0f, Preset()->m_HitValueA);
    EXPECT_FLOAT_EQ(-30.0f, Preset()->m_HitDirection);
    EXPECT_FLOAT_EQ(100.0f, Preset()->m_HitValueB);
}

TEST_F(Mode3PlayStateFixture, AFixedBattedBallMakesTheBatterSwingAndAFixedTakeDoesNot)
{
    auto* ball = ScriptNew<PitchTesting::Ball>();
    ball->m_Plate = NuvexEngine::Vector2(0.2f, 0.7f);
    m_Controller->m_Ball = ball;
    Game::MatchState* state = m_Controller->m_State;
    Mode3PlayState* mode = Make();
    struct Case
    {
        bool enabled;
        bool active;
        bool taken;
        bool hitBatter;
        bool fullSwing;
        bool buntSwing;
    };
    const Case cases[] = {
        {true, true, false, false, true, false},
        {true, false, true, false, false, false},
        {true, false, false, true, false, false},
        {true, false, false, false, true, true},  // the fixed pitch only: the batter's own choice
        {false, true, false, false, true, true},  // no override: untouched
    };
    for (const Case& c : cases)
    {
        Preset()->Reset();
        Preset()->m_Enabled = c.enabled;
        Preset()->m_Active = c.active;
        Preset()->m_PitchTaken = c.taken;
        Preset()->m_PitchHitByPitch = c.hitBatter;
        state->m_FullSwing = true;
        state->m_BuntSwing = true;
        state->m_SwingDelay = 0.0f;
        mode->Exit18();
        EXPECT_EQ(c.fullSwing, state->m_FullSwing) << c.enabled << c.active << c.taken << c.hitBatter;
        EXPECT_EQ(c.buntSwing, state->m_BuntSwing) << c.enabled << c.active << c.taken << c.hitBatter;
    }
    Preset()->Reset();
    Preset()->m_Enabled = true;
    Preset()->m_Active = true;
    mode->Exit18();
    EXPECT_FLOAT_EQ(0.1f, state->m_SwingDelay);
    EXPECT_FLOAT_EQ(0.2f, Preset()->m_HitVector.x);
    EXPECT_FLOAT_EQ(0.7f, Preset()->m_HitVector.y);
    EXPECT_FLOAT_EQ(0.0f, Preset()->m_HitVector.z);
}

TEST_F(Mode3PlayStateFixture, TheEngineStartsWithTheMatchAndItsEndOfAHalfClearsTheBases)
{
    Mode3PlayState* mode = Make();
    mode->ExitReady();
    EXPECT_EQ("engine.begin ", ControlTesting::Log());

    m_Controller->m_Running = ScriptNew<Mode3PlayStateTest::RemovingRunning>();
    ControlTesting::Log().clear();
    m_Events = {5, 0};
    mode->PollEngine();
    EXPECT_EQ("remove(11) remove(12) remove(13) ", ControlTesting::Log());
    EXPECT_EQ(2, mode->m_Phase);
}

TEST_F(Mode3PlayStateFixture, TheHalfOverStartsTheNextHalfUnlessTheSidesAlreadyChange)
{
    Game::MatchState* state = m_Controller->m_State;
    state->m_Scoreboard = ScriptNew<Game::Scoreboard>();
    state->m_Scoreboard->m_Half = 0;
    state->m_Outs = 3;
    Mode3PlayState* mode = Make();
    mode->m_Phase = 2;
    m_Machine->m_Pending = 0;
    mode->Enter31();
    EXPECT_EQ(3, state->m_Outs) << "the engine's change of sides is under way";
    EXPECT_EQ(0, m_Machine->m_Pending);

    m_Controller->m_Running = ScriptNew<Mode3PlayStateTest::RemovingRunning>();
    ControlTesting::Log().clear();
    mode->m_Phase = 0;
    mode->Enter31();
    EXPECT_EQ("remove(11) remove(12) remove(13) ", ControlTesting::Log());
    EXPECT_EQ(1, mode->m_Phase);
    EXPECT_EQ(0, state->m_Outs);
    EXPECT_EQ(1, state->m_Scoreboard->m_Half);
    EXPECT_EQ(32, m_Machine->m_Current) << "state 32 at once";
    mode->Exit31();
    EXPECT_EQ(1, state->m_Scoreboard->m_Half) << "no second half change on leaving";
}

TEST_F(Mode3PlayStateFixture, APendingModeEndsTheHalfAndTheSideChangeWaitsTwoSeconds)
{
    struct Case
    {
        int32_t requested;
        int32_t next;
    };
    const Case cases[] = {{0, 16}, {3, 16}, {1, 31}, {4, 31}};
    for (const Case& c : cases)
    {
        m_Controller->m_ModeSlot->m_RequestedKind = c.requested;
        m_Controller->m_State->m_SituationCode = 3;
        m_Controller->m_State->m_Outs = 1;
        m_Machine->m_Pending = 0;
        Mode3PlayState* mode = Make();
        mode->m_Timer->Start(true);
        mode->CloseAtBat();
        EXPECT_EQ(c.next, m_Machine->m_Pending) << c.requested;
    }
    m_Controller->m_ModeSlot->m_RequestedKind = 1;
    m_Controller->m_State->m_SituationCode = 2;
    m_Machine->m_Pending = 0;
    Make()->CloseAtBat();
    EXPECT_EQ(17, m_Machine->m_Pending) << "an at-bat that goes on is finished first";

    Mode3PlayState* mode = Make();
    m_Machine->m_Pending = 0;
    mode->m_Timer->Start(true);
    mode->m_Timer->m_Elapsed = 2.0f;
    mode->Fixed31();
    EXPECT_EQ(0, m_Machine->m_Pending);
    mode->m_Timer->m_Elapsed = 2.01f;
    mode->Fixed31();
    EXPECT_EQ(32, m_Machine->m_Pending);
    EXPECT_FALSE(mode->m_Timer->m_Running);
}

TEST_F(Mode3PlayStateFixture, TheControllerMakesItsPresetAndKindThreeIsThisMode)
{
    Game::MatchController* controller = ScriptNew<Game::MatchController>();
    EXPECT_NE(nullptr, controller->m_PresetHit);
    Game::MatchContext::s_Controller = m_Controller;
    EXPECT_NE(nullptr, dynamic_cast<Mode3PlayState*>(Game::PlayModeSlot::CreateMode(3)));
}
}  // namespace
