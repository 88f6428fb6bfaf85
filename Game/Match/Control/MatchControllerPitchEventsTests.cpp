#include <gtest/gtest.h>
#include <bit>
#include <string>
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Control/PitchTestSupport.h"

namespace
{
using ControlTesting::Log;
using PitchTesting::Mover;

// Two location records per kind: table 1 holds (0.1, 0.2) at index 2, table 0 (0.3, 0.5).
Game::PitchLocationRecord* PitchEventsTestLocation(int32_t /*kind*/, int32_t table)
{
    auto* record = ScriptNew<Game::PitchLocationRecord>();
    record->m_Count = table == 1 ? 2 : 1;
    record->m_PointsA = ScriptNewArray<NuvexEngine::Vector3>(2);
    (*record->m_PointsA)[1] = table == 1 ? NuvexEngine::Vector3(0.1f, 0.2f, 0.0f) : NuvexEngine::Vector3(0.3f, 0.5f, 0.0f);
    return record;
}

class PitchEventsFixture : public PitchTesting::PitchFixture
{
protected:
    void SetUp() override
    {
        PitchFixture::SetUp();
        m_State->m_PickoffBase = 5;
        m_State->m_HitKind = 0;
        Listen(Game::MatchActions::kCallEvent);
        Listen(Game::MatchActions::kOutEvent);
    }
    // A runner at a position, known to the defence and the running logic.
    PitchTesting::Player* PutRunner(int32_t position, int32_t id, int32_t targetBase)
    {
        PitchTesting::Player* player = NewPlayer(id, position);
        player->m_Mover->m_TargetBase = targetBase;
        m_Defense->m_AtPosition[position] = player;
        m_Running->m_Movers[position] = player->m_Mover;
        return player;
    }
};

TEST_F(PitchEventsFixture, AStrikeCountsCallsAndCues)
{
    m_State->m_SituationCode = 1;
    m_State->SetStrikes(2);
    m_State->m_HitKind = -1;
    m_Controller->OnPitchOutcome();
    EXPECT_EQ(m_State->m_Strikes, 3);
    EXPECT_EQ(Log(), "running.decide(4,0) event:Call(2) director(9) audio.cue(17) audio.cue(14) event:Out(0) ");

    Log().clear();
    m_State->SetStrikes(0);
    m_State->m_Swung = true;
    m_State->m_HitKind = 2;
    m_Stage->m_Board = true;
    m_Controller->OnPitchOutcome();
    EXPECT_EQ(Log(), "event:Call(2) director(27) audio.cue(17) audio.cue(13) stage.call(0) event:Out(0) ");
}

TEST_F(PitchEventsFixture, ABallCuesTheCountBeforeTheIncrementAndTheCatcherReactsUnderTheShot)
{
    m_State->m_SituationCode = 2;
    m_State->SetBalls(3);
    PitchTesting::Player* catcher = NewPlayer(3, 2);
    m_Defense->m_AtPosition[2] = catcher;
    m_Camera->m_ClipSet = ScriptNew<Game::CameraClipSet>();
    m_Camera->m_ClipSet->m_ShotFlagB = true;
    m_Controller->OnPitchOutcome();
    EXPECT_EQ(m_State->m_Balls, 4);
    EXPECT_EQ(m_State->m_CallCode, 5);
    EXPECT_EQ(Log(), "director(8) audio.cue(17) audio.cue(4) event:Call(2) animator.bool(5,1) event:Out(0) ");
}

TEST_F(PitchEventsFixture, HitByPitchAndBallFourAwardTheBases)
{
    m_State->m_SituationCode = 3;
    m_Controller->OnPitchOutcome();
    EXPECT_EQ(m_State->m_CallCode, 7);
    EXPECT_EQ(Log(), "director(12) audio.stop audio.cue(36) audio.cue(7) decider.award(1) event:Call(2) line(28,10) event:Out(0) ");

    Log().clear();
    m_State->m_SituationCode = 4;
    m_Controller->OnPitchOutcome();
    EXPECT_EQ(m_State->m_CallCode, 6);
    EXPECT_EQ(Log(), "audio.cue(17) director(11) audio.cue(4) decider.award(0) event:Call(2) line(29,10) event:Out(0) ");

    Log().clear();
    m_State->m_PlayFlagCE = true;
    m_Controller->OnPitchOutcome();
    EXPECT_EQ(m_State->m_CallCode, 9);
    EXPECT_EQ(Log(), "audio.cue(17) decider.award(0) event:Call(2) line(29,10) event:Out(0) ");
}

TEST_F(PitchEventsFixture, AStrikeoutDeclaresTheBatterOutFirst)
{
    PutRunner(10, 50, 1);
    m_State->m_SituationCode = 5;
    m_Home->m_IsUser = true;
    m_Controller->OnPitchOutcome();
    EXPECT_EQ(m_State->m_Outs, 1);
    EXPECT_EQ(m_State->m_CallCode, 1);
    EXPECT_EQ(Log(), "director(28) audio.cue(17) audio.cue(15) audio.stop event:Out(0) event:Call(2) audio.cue(9) stage.runner(1,1) fielders.decision(1) event:Call(2) event:Out(0) ");
    EXPECT_EQ((*PitchTesting::EventListener::s_Last).Length(), 0);
}

TEST_F(PitchEventsFixture, RunnersWithoutAGoFlagAreSentBackUnlessThePlanHoldsThem)
{
    PutRunner(11, 60, 2);
    PutRunner(13, 62, 4);
    m_State->m_Steals->SetGo(3, true);
    m_State->m_SituationCode = 0;
    m_Controller->OnPitchOutcome();
    EXPECT_EQ(Log(), "mover60.action(4) event:Out(0) ");
    Log().clear();
    m_Fielders->m_PlanCode = 13;
    m_Controller->OnPitchOutcome();
    EXPECT_EQ(Log(), "event:Out(0) ");
}

TEST_F(PitchEventsFixture, DecideRunnerCuesForOneAndTwoRunnersOut)
{
    struct Case
    {
        int32_t runnersOut;
        bool steal;
        int32_t pickoff;
        int32_t code;
        bool foul;
        const char* cue;
    };
    const Case cases[] = {
        {2, true, 1, 10, false, "director(26) "},
        {1, true, 1, 10, false, "director(34) "},
        {1, false, 2, 10, false, "director(31) "},
        {1, false, 5, 6, true, "director(30) "},
        {1, false, 5, 10, false, "director(25) "},
        {1, false, 5, 1, false, ""},
        {0, true, 1, 10, false, ""},
    };
    for (const Case& c : cases)
    {
        PutRunner(12, 61, 3)->m_Mover->m_Out = false;
        m_State->m_Outs = 0;
        m_State->m_Steals->Clear();
        m_State->m_Steals->SetGo(2, c.steal);
        m_State->m_PickoffBase = c.pickoff;
        m_State->m_SituationCode = c.code;
        m_State->m_Foul = c.foul;
        m_Running->m_Counts[2] = c.runnersOut;
        Log().clear();
        m_Controller->DecideRunner(12, true);
        EXPECT_EQ(Log(), std::string("audio.stop event:Out(0) event:Call(2) audio.cue(9) ") + c.cue + "stage.runner(1,3) fielders.decision(1) ") << c.runnersOut << c.pickoff << c.code;
        EXPECT_EQ(m_State->m_Outs, 1);
        EXPECT_TRUE(m_Running->m_Movers[12]->m_Out);
    }
}

TEST_F(PitchEventsFixture, DecideRunnerSafeOnAStealingRunnerRaisesItsPlayer)
{
    PitchTesting::Player* runner = PutRunner(12, 61, 3);
    m_State->m_Steals->SetGo(2, true);
    m_Controller->DecideRunner(12, false);
    EXPECT_EQ(m_State->m_CallCode, 3);
    EXPECT_EQ(Log(), "director(33) event:Call(2) audio.cue(11) stage.runner(0,3) fielders.decision(0) ");
    EXPECT_EQ((*PitchTesting::EventListener::s_Last)[1], runner);

    Log().clear();
    m_State->m_Steals->Clear();
    m_State->m_PickoffBase = 2;
    PutRunner(13, 62, 4);
    m_Controller->DecideRunner(13, false);
    EXPECT_EQ(Log(), "director(31) event:Call(2) audio.cue(12) stage.runner(0,4) fielders.decision(0) ");
    EXPECT_EQ((*PitchTesting::EventListener::s_Last)[1], nullptr);

    Log().clear();
    m_Controller->DecideRunner(11, true);
    EXPECT_EQ(Log(), "") << "no mover at first";
}

TEST_F(PitchEventsFixture, BallEventsOnlyInPhaseTwo)
{
    m_State->m_SituationCode = 11;
    m_Ball->m_Phase = 0;
    m_Controller->OnBallEvent(2);
    EXPECT_EQ(Log(), "");

    m_Ball->m_Phase = 2;
    m_Controller->OnBallEvent(2);
    EXPECT_EQ(m_State->m_CallCode, 8);
    EXPECT_EQ(Log(), "event:Call(2) decider.advance ball.park camera.mode(0) ");
    Log().clear();
    m_Controller->OnBallEvent(1);
    m_Controller->OnBallEvent(3);
    EXPECT_EQ(Log(), "decider.advance ");

    Log().clear();
    m_State->m_SituationCode = 12;
    m_Controller->OnBallEvent(2);
    EXPECT_EQ(m_Machine->m_Current, 29);
}

TEST_F(PitchEventsFixture, BallLandingCues)
{
    m_Ball->m_Phase = 2;
    m_State->m_SituationCode = 10;
    m_Ball->m_Lands = true;
    m_Controller->OnBallEvent(0);
    EXPECT_EQ(Log(), "camera.mode(0) audio.cue(24) ");
    Log().clear();
    m_Ball->m_OutOfPlay = true;
    m_State->m_LaunchB = 45.0f;
    m_Ball->m_Distance = 31.0f;
    m_Controller->OnBallEvent(0);
    EXPECT_EQ(Log(), "camera.mode(0) audio.cue(5) ");
    Log().clear();
    m_Ball->m_Distance = 30.0f;
    m_Controller->OnBallEvent(0);
    EXPECT_EQ(Log(), "camera.mode(0) ");
}

TEST_F(PitchEventsFixture, FieldingEventGuards)
{
    PutRunner(10, 50, 1);
    m_Home->m_IsUser = true;
    m_Home->m_AutoPlay = 0;
    for (int32_t code : {11, 12})
    {
        m_State->m_SituationCode = code;
        m_Controller->OnFieldingEvent(1, nullptr, 0);
    }
    m_State->m_SituationCode = 10;
    m_State->m_Foul = true;
    m_Controller->OnFieldingEvent(1, nullptr, 0);
    m_State->m_Foul = false;
    m_Controller->OnFieldingEvent(6, nullptr, 0);
    m_State->m_Outs = 3;
    m_Controller->OnFieldingEvent(1, nullptr, 0);
    EXPECT_EQ(Log(), "");
    m_State->m_Outs = 0;
    m_State->m_Foul = true;
    m_State->m_SituationCode = 7;
    m_Controller->OnFieldingEvent(1, nullptr, 0);
    EXPECT_EQ(m_State->m_Outs, 1) << "a foul bunt on two strikes still counts";
}

TEST_F(PitchEventsFixture, ForceAndTagEventsDecideAndRelayOnline)
{
    SetKind(4);
    m_State->m_SituationCode = 10;
    m_Home->m_IsUser = true;
    m_Home->m_AutoPlay = 0;
    PitchTesting::Player* runner = PutRunner(12, 61, 3);
    runner->m_Mover->m_Arrived = true;
    m_Fielders->m_Found = runner->m_Mover;
    m_Controller->OnFieldingEvent(2, nullptr, 1);
    EXPECT_NE(Log().find("fielders.decision(1) relay.10059(12,1) "), std::string::npos) << Log();

    Log().clear();
    m_Controller->OnFieldingEvent(4, nullptr, 1);
    EXPECT_EQ(Log(), "relay.10059(20,0) ") << "the mover is out already";

    Log().clear();
    m_Controller->OnFieldingEvent(5, runner, 0);
    EXPECT_EQ(Log(), "relay.10061(20,0) ");
    Log().clear();
    PitchTesting::Player* other = PutRunner(11, 60, 2);
    other->m_Mover->m_Safe = true;
    m_Controller->OnFieldingEvent(5, other, 0);
    EXPECT_NE(Log().find("fielders.decision(0) relay.10061(11,0) "), std::string::npos) << Log();

    Log().clear();
    m_Home->m_IsUser = false;
    m_Controller->OnFieldingEvent(2, nullptr, 1);
    m_Controller->OnFieldingEvent(5, other, 0);
    EXPECT_EQ(Log(), "") << "the fielding team neither user controlled nor auto played";
}

TEST_F(PitchEventsFixture, ArrivalOnlineRelaysAndOfflineEndsAWalkOffOnlyWhenHomeLeads)
{
    m_Home->m_IsUser = true;
    m_Home->m_AutoPlay = 0;
    m_State->m_SituationCode = 10;
    PitchTesting::Player* runner = PutRunner(13, 62, 4);
    m_State->SetInning(9);
    m_State->SetHalf(1);
    m_Away->m_IsUser = false;
    // The home team bats in the bottom half; the away team fields.
    m_Away->m_AutoPlay = true;
    m_State->AddRuns(2, 0);
    m_State->AddRuns(1, 1);
    m_Running->m_Counts[3] = 1;
    m_Controller->OnFieldingEvent(3, runner, 0);
    EXPECT_EQ(Log(), "arrivals.add ") << "2 + 0 < 1 + 1 is not past";
    EXPECT_NE(m_Machine->m_Current, 30);

    m_Running->m_Counts[3] = 2;
    Game::MatchPlayer* batter = m_Home->GetCurrentBatter();
    m_Controller->OnFieldingEvent(3, runner, 0);
    EXPECT_EQ(m_Machine->m_Current, 30);
    EXPECT_EQ(batter->m_Mover->m_Base, 1);

    Log().clear();
    SetKind(5);
    m_Controller->OnFieldingEvent(3, runner, 0);
    EXPECT_EQ(Log(), "arrivals.add relay.10051(62) ");
}

TEST_F(PitchEventsFixture, PlaceRunnerOnlyReplacesADifferentPlayerOnBase)
{
    m_Controller->PlaceRunner(10, 5);
    m_Controller->PlaceRunner(11, 5);
    PutRunner(12, 61, 3);
    m_Controller->PlaceRunner(12, 61);
    EXPECT_EQ(Log(), "");
    m_Controller->PlaceRunner(12, 70);
    EXPECT_EQ(Log(), "running.remove(12) defense.place(12,70) ");
}

TEST_F(PitchEventsFixture, PlaceRunnersPlacesAllThreeForEveryDifferingBase)
{
    PutRunner(11, 60, 2);
    m_Controller->PlaceRunners(60, 0, 0);
    EXPECT_EQ(Log(), "");
    m_Controller->PlaceRunners(61, 62, 0);
    const std::string once = "running.clear defense.place(11,61) defense.place(12,62) defense.place(13,0) ";
    EXPECT_EQ(Log(), once + once);
}

TEST_F(PitchEventsFixture, TiebreakRunnersWrapOverTheNineBattingPlaces)
{
    m_Away->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
    for (int32_t i = 0; i < 9; ++i)
        (*m_Away->m_BattingOrder)[i] = NewPlayer(100 + i, 0);
    struct Case
    {
        int32_t inning;
        int32_t index;
        const char* placed;
    };
    const Case cases[] = {
        {11, 0, "defense.place(12,107) defense.place(11,108) "},
        {11, 1, "defense.place(12,108) defense.place(11,100) "},
        {11, 5, "defense.place(12,103) defense.place(11,104) "},
        {10, 7, "defense.place(12,100) defense.place(11,101) "},
    };
    for (const Case& c : cases)
    {
        Log().clear();
        m_State->SetInning(c.inning);
        m_Away->SetBatterIndex(c.index);
        m_Controller->PlaceTiebreakRunners();
        EXPECT_EQ(Log(), std::string("running.clear ") + c.placed) << c.index;
    }
    EXPECT_EQ(m_Away->get_BatterIndex(), 2) << "the 10th inning starts at index 2";
}

TEST_F(PitchEventsFixture, StealOrderDrawsTheJumpAroundItsBaseValueAndStoresItBitForBit)
{
    Game::BallTuning* tuning = Game::BallTuning::get_Instance();
    ScriptListClear(tuning->m_Values);
    for (int32_t i = 0; i < Game::BallTuning::kCount; ++i)
        ScriptListAdd(tuning->m_Values, i == 22 ? 1.5f : 0.0f);
    PutRunner(12, 61, 3);
    const float drawn = 1.3371337f;
    PitchTesting::Randoms().floats = {drawn};
    const int32_t stored = m_Controller->SetStealOrder(12, true);
    EXPECT_EQ(Log(), "rnd(1.4,2.6) ") << "d = 1.5 + 0.5";
    EXPECT_TRUE(m_State->m_Steals->GetGo(2));
    EXPECT_EQ(std::bit_cast<uint32_t>(m_State->m_Steals->GetJump(2)), std::bit_cast<uint32_t>(drawn));
    EXPECT_EQ(stored, std::bit_cast<int32_t>(drawn));

    m_Controller->SetStealOrder(12, false);
    EXPECT_FALSE(m_State->m_Steals->GetGo(2));
    EXPECT_EQ(m_State->m_Steals->GetJump(2), 0.0f);
    ScriptListClear(tuning->m_Values);
}

TEST_F(PitchEventsFixture, ThrowValuesDrawInOrder)
{
    MatchTesting::FillMatchTuning(3.0f);
    PitchTesting::Randoms().floats = {1.0f, 2.0f, 3.0f};
    m_Controller->DrawThrowValues();
    EXPECT_EQ(Log(), "rnd(50.25,49.25) rnd(51.25,52.25) rnd(54.25,53.25) ");
    EXPECT_EQ(m_State->m_ThrowValueB, 1.0f);
    EXPECT_EQ(m_State->m_ThrowValueA, 2.0f);
    EXPECT_EQ(m_State->m_ThrowValueC, 3.0f);
    EXPECT_EQ(m_State->m_ThrowTarget.x, 0.5f);
    EXPECT_EQ(m_State->m_ThrowTarget.y, 1.5f);
    EXPECT_EQ(m_State->m_ThrowTarget.z, 0.0f);
}

TEST_F(PitchEventsFixture, InningMark)
{
    struct Case
    {
        int32_t inning;
        int32_t half;
        bool at;
    };
    m_State->m_SpareValue1 = 5;
    m_State->m_SpareValue2 = 0;
    for (const Case& c : {Case{4, 1, false}, Case{5, 0, true}, Case{5, 1, false}, Case{6, 0, true}})
    {
        m_State->SetInning(c.inning);
        m_State->SetHalf(c.half);
        EXPECT_EQ(m_Controller->IsAtInningMark(), c.at) << c.inning << "/" << c.half;
    }
}

TEST_F(PitchEventsFixture, PreparePitcherAndConfirmPitchSelection)
{
    m_State->m_PitchKind = 0;
    m_Controller->PreparePitcher();
    EXPECT_EQ(m_State->m_PitchKind, 7);
    EXPECT_EQ(Log(), "decider.prepare(0) ");

    Log().clear();
    m_Controller->ConfirmPitchSelection();
    EXPECT_EQ(Log(), "") << "the batting team is not the user's";
    m_Away->m_IsUser = true;
    m_Controller->ConfirmPitchSelection();
    EXPECT_EQ(m_Machine->m_Current, 19);
    m_Home->m_AutoPlay = true;
    m_Machine->m_Current = 17;
    Game::PitchLocationTable::s_Lookup = &PitchEventsTestLocation;
    m_Controller->ConfirmPitchSelection();
    Game::PitchLocationTable::s_Lookup = nullptr;
    EXPECT_EQ(m_State->m_PitchKind, 8) << "the pitcher's chosen kind";
    EXPECT_EQ(m_Machine->m_Current, 19);
}

TEST_F(PitchEventsFixture, AimPointFromTheTwoLocationTables)
{
    Game::PitchLocationTable::s_Lookup = &PitchEventsTestLocation;
    m_State->PitchTarget = NuvexEngine::Vector2(1.0f, 2.0f);
    const NuvexEngine::Vector3 aim = m_Controller->ComputeAimPoint();
    Game::PitchLocationTable::s_Lookup = nullptr;
    EXPECT_FLOAT_EQ(aim.x, 1.0f - 0.1f + 0.3f);
    EXPECT_FLOAT_EQ(aim.y, 2.0f + 0.2f - 0.5f);
    EXPECT_FLOAT_EQ(aim.z, 2.2f);
    EXPECT_EQ(m_State->m_PitchAimInput.x, aim.x);
    EXPECT_EQ(m_State->m_PitchAimInput.y, aim.y);
}

TEST_F(PitchEventsFixture, LaunchTrailHalfInningCatcherAndCheer)
{
    m_Controller->LaunchBattedBall();
    m_Controller->ClearBallTrail();
    m_Controller->m_Ball = nullptr;
    m_Controller->ClearBallTrail();
    m_Away->m_HalfCounter = 3;
    m_Controller->PrepareHalfInning(0, true);
    EXPECT_EQ(m_Away->m_HalfCounter, 0);
    EXPECT_EQ(Log(), "ball.launch fielders.state(2) running.start ball.clearTrail ");

    Log().clear();
    EXPECT_FALSE(m_Controller->RollCatcherSkill()) << "no catcher";
    m_Fielders->m_Catcher = true;
    PitchTesting::Randoms().floats = {0.4f, 0.6f};
    EXPECT_TRUE(m_Controller->RollCatcherSkill());
    EXPECT_FALSE(m_Controller->RollCatcherSkill());
    EXPECT_EQ(Log(), "rnd(0,1) rnd(0,1) ");

    Log().clear();
    m_Controller->PlayTwoStrikeCheer();
    m_State->SetStrikes(2);
    m_Controller->PlayTwoStrikeCheer();
    m_State->SetHalf(1);
    m_Controller->PlayTwoStrikeCheer();
    EXPECT_EQ(Log(), "audio.clip(3) audio.clip(6) ");
}

// Scripted CPU decisions: take a ball, then swing and miss until the count
// has two strikes; a third swing with two strikes ends it.
TEST_F(PitchEventsFixture, FastForwardCountRunsCpuPitchesUntilTheCountEndsIt)
{
    m_State->m_PitchSpeed = 2.0f;
    Game::PitchCycleTuning::s_FirstTimingOffset = 0.2f;
    PitchTesting::Swings() = {false, true, true, true};
    // The first swing: the depth gap at 0.8 (0.1) is below the timing (0.75), at 0.805 it reaches it.
    PitchTesting::Depths() = {-0.9f, 0.0f};
    m_Controller->FastForwardCount();
    Game::PitchCycleTuning::s_FirstTimingOffset = 0.0f;
    EXPECT_EQ(m_State->m_Balls, 1);
    EXPECT_EQ(m_State->m_Strikes, 2);
    EXPECT_FLOAT_EQ(m_State->m_SwingDelay, 0.7f - 0.1f) << "the search found its first moment at once";
    const std::string pitch = "rundecider.reset decider.prepare(1) decider.planSwing(4) ball.path(1) ";
    EXPECT_EQ(Log(), pitch + "p1.pitches(1) " + pitch + "ball.depthAt(0.8) ball.depthAt(0.805) ball.depthAt(0.8) defense.contactAt(0,0) p1.pitches(1) " + pitch
                         + "ball.depthAt(0.8) defense.contactAt(0,0) p1.pitches(1) " + pitch + "ball.depthAt(0.8) defense.contactAt(0,0) ");
}

TEST_F(PitchEventsFixture, FastForwardCountStopsOnAHitBatterAndOnAStealOrder)
{
    m_Defense->m_HitByPitch = true;
    m_Controller->FastForwardCount();
    EXPECT_EQ(Log(), "rundecider.reset decider.prepare(1) decider.planSwing(4) ball.path(1) ");
    m_Defense->m_HitByPitch = false;
    m_State->m_Steals->SetGo(1, true);
    m_State->m_Balls = 0;
    PitchTesting::Swings() = {false};
    m_Controller->FastForwardCount();
    EXPECT_EQ(m_State->m_Balls, 1) << "one ball taken, then the steal order ends it";
}
}  // namespace
