#include <gtest/gtest.h>
#include <cfloat>
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Fielding/MoveTurnActions.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Animation/Animator.h"

NUVEX_SCRIPT_CLASS(FieldUnitTesting::Calls, Game::EngineAnimatorCalls, NUVEX_GAME_ASSEMBLY, "FieldUnitTesting", "Calls");
NUVEX_SCRIPT_CLASS(FieldUnitTesting::Actor, Game::PlayerActor, NUVEX_GAME_ASSEMBLY, "FieldUnitTesting", "Actor");
NUVEX_SCRIPT_CLASS(FieldUnitTesting::Unit, Game::FielderMotion, NUVEX_GAME_ASSEMBLY, "FieldUnitTesting", "Unit");
NUVEX_SCRIPT_CLASS(FieldUnitTesting::Group, Game::FielderGroup, NUVEX_GAME_ASSEMBLY, "FieldUnitTesting", "Group");

namespace FielderMotionTesting
{
// A player whose actor step is written to the log.
class Player : public Game::MatchPlayer
{
public:
    void UpdateActor() override { FieldUnitTesting::Note("actor.step"); }
};
}  // namespace FielderMotionTesting

NUVEX_SCRIPT_CLASS(FielderMotionTesting::Player, Game::MatchPlayer, NUVEX_GAME_ASSEMBLY, "FielderMotionTesting", "Player");

namespace
{
using FieldUnitTesting::Fielder;
using FieldUnitTesting::Log;
using FieldUnitTesting::MakeFielder;
using Game::FielderMotion;
using Game::MotionAction;
using NuvexEngine::Vector3;

ScriptingStringPtr FielderMotionText(const char* text)
{
    return ScriptingStringNew(text);
}

class FielderMotionTest : public FieldUnitTesting::FieldUnitTest
{
protected:
    static int32_t Count(FielderMotion* unit) { return ScriptListCount(unit->m_Actions); }
    static MotionAction* At(FielderMotion* unit, int32_t i) { return ScriptListGet(unit->m_Actions, i); }
    static void Cue(FielderMotion* unit, const char* name, float time)
    {
        unit->AddCue(FielderMotionText(name), FielderMotionText(""), 0, nullptr, 0, time);
    }
};

TEST_F(FielderMotionTest, ANewUnitHoldsTheDefaultsAndNoActions)
{
    FielderMotion* unit = ScriptNew<FielderMotion>();
    EXPECT_EQ(FLT_MAX, unit->get_ReachTimeA());
    EXPECT_EQ(FLT_MAX, unit->get_ReachTimeB());
    EXPECT_EQ(0, Count(unit));
    EXPECT_EQ(10.0f, unit->m_AccelDistance);
    EXPECT_EQ(150.0f, unit->m_ThrowSpeedKmh);
    EXPECT_EQ(30.0f, unit->m_ThrowSpeed) << "before Init the two throw speeds do not correspond";
    unit->set_ReachTimeA(3.0f);
    unit->set_ReachTimeA(4.0f);
    EXPECT_EQ(3.0f, unit->get_ReachTimeA()) << "keeps the minimum";
    EXPECT_EQ(0, unit->get_FieldPosition());
    unit->UpdateActions(nullptr, 1.0f);
    EXPECT_EQ("", Log()) << "a unit without a player does nothing";
}

TEST_F(FielderMotionTest, OneCueFiresPerFrameTheEarliestInListOrder)
{
    Fielder f = MakeFielder(6, false);
    Cue(f.unit, "First", 0.5f);
    Cue(f.unit, "Second", 0.5f);
    f.unit->UpdateActions(nullptr, 1.0f);
    EXPECT_EQ("trigger(First) ", Log());
    Log().clear();
    f.unit->UpdateActions(nullptr, 1.1f);
    EXPECT_EQ("trigger(Second) ", Log()) << "the other waits for the next frame";
}

TEST_F(FielderMotionTest, TheFrameStepsTheActorFirstAndTurnsTowardTheBallOnlyWithABall)
{
    Fielder f = MakeFielder(6, false);
    FielderMotionTesting::Player* player = ScriptNew<FielderMotionTesting::Player>();
    player->m_Position = 6;
    player->m_Actor = f.actor;
    player->m_View = f.player->m_View;
    f.unit->m_Player = player;
    Cue(f.unit, "Go", 0.0f);
    f.unit->AddTurnToward(0.5f, 1.0f);
    f.unit->UpdateActions(nullptr, 1.0f);
    EXPECT_EQ("actor.step trigger(Go) ", Log());
    EXPECT_FALSE(At(f.unit, 1)->get_Started()) << "no ball: the turn toward it waits";
    EXPECT_EQ(0, f.unit->m_RotationSets);
}

TEST_F(FielderMotionTest, ThePlayersActorStepRunsTheEffectOnlyInAMatchWithAModel)
{
    Fielder f = MakeFielder(6, false);
    Game::MatchPlayer* player = f.player;
    player->UpdateActor();
    EXPECT_EQ("", Log()) << "no match";
    player->m_Controller = static_cast<Game::MatchController*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchController>()));
    player->UpdateActor();
    EXPECT_EQ("effect ", Log());
    f.actor->m_Model = nullptr;
    player->UpdateActor();
    EXPECT_EQ("effect ", Log()) << "no model";
    player->m_Actor = nullptr;
    player->UpdateActor();
    EXPECT_EQ("effect ", Log()) << "no actor";
}

TEST_F(FielderMotionTest, ShiftingMovesPendingCuesMovesAndTurnsAndResetMovesStopsTheMoves)
{
    Fielder f = MakeFielder(6, false);
    Cue(f.unit, "Pending", 3.0f);
    Cue(f.unit, "Cancelled", 3.0f);
    f.unit->AddMove(false, 2.0f, 4.0f, Vector3(0, 0, 0), Vector3(0, 0, 5));
    f.unit->AddTurn(false, false, false, 2.0f, 1.0f, Vector3(0, 0, 0), Vector3(1, 0, 0));
    f.unit->AddTurnToward(2.0f, 1.0f);
    At(f.unit, 1)->m_Done = true;
    f.unit->ShiftActionTimes(1.5f);
    EXPECT_EQ(1.5f, dynamic_cast<Game::CueAction*>(At(f.unit, 0))->m_FireTime);
    EXPECT_EQ(3.0f, dynamic_cast<Game::CueAction*>(At(f.unit, 1))->m_FireTime) << "a done action keeps its times";
    EXPECT_EQ(0.5f, dynamic_cast<Game::MoveAction*>(At(f.unit, 2))->m_StartTime);
    EXPECT_EQ(2.5f, dynamic_cast<Game::MoveAction*>(At(f.unit, 2))->m_EndTime);
    EXPECT_EQ(0.5f, dynamic_cast<Game::TurnAction*>(At(f.unit, 3))->m_StartTime);
    EXPECT_EQ(2.0f, dynamic_cast<Game::TurnTowardAction*>(At(f.unit, 4))->m_StartTime) << "turns toward the ball are not shifted";
    f.unit->ResetMoves();
    EXPECT_TRUE(dynamic_cast<Game::MoveAction*>(At(f.unit, 2))->m_Stopped);
    f.unit->UpdateActions(nullptr, 3.0f);
    EXPECT_EQ(std::string::npos, Log().find("at(")) << "a stopped move does not place the unit";
}

TEST_F(FielderMotionTest, AFiredTurnInPlaceAppendsATurnAtClockPlusATenthLastingHalfASecond)
{
    Fielder f = MakeFielder(6, false);
    f.group->m_Focus = Vector3(10, 0, 1);
    f.unit->StartTurnInPlace(0.0f);
    f.unit->UpdateActions(nullptr, 1.0f);
    EXPECT_TRUE(f.unit->IsTurnInPlaceRunning());
    ASSERT_EQ(2, Count(f.unit));
    auto* turn = dynamic_cast<Game::TurnAction*>(At(f.unit, 1));
    ASSERT_NE(nullptr, turn);
    EXPECT_EQ(1.0f + 0.1f, turn->m_StartTime);
    EXPECT_EQ(0.5f, turn->m_EndTime) << "the duration, until it begins";
    EXPECT_FALSE(turn->m_Handed);
    f.unit->UpdateActions(nullptr, 1.2f);
    EXPECT_TRUE(turn->get_Started());
    EXPECT_EQ(turn->m_StartTime + 0.5f, turn->m_EndTime);

    // A move that starts ends every turn in place.
    f.unit->AddMove(false, 1.2f, 3.0f, Vector3(0, 0, 0), Vector3(0, 0, 5));
    f.unit->UpdateActions(nullptr, 1.3f);
    EXPECT_TRUE(At(f.unit, 0)->m_Done);
}

TEST_F(FielderMotionTest, AnActionAppendedDuringTheWalkIsSteppedInTheSameFrame)
{
    Fielder f = MakeFielder(6, false);
    f.unit->m_Body = Vector3(0, 0, 10);
    f.unit->SetSteer(true, Vector3(3, 0, 10), 0.0f, 5.0f);
    f.unit->UpdateActions(nullptr, 1.0f);
    ASSERT_EQ(2, Count(f.unit)) << "the re-aim asked for a turn";
    auto* turn = dynamic_cast<Game::TurnAction*>(At(f.unit, 1));
    ASSERT_NE(nullptr, turn);
    EXPECT_TRUE(turn->get_Started()) << "starting at the clock, it began in the same walk";
    EXPECT_EQ(1.1f, turn->m_EndTime);
    EXPECT_NE(std::string::npos, Log().find("snap")) << "steering snaps the actor to the ground";
}

TEST_F(FielderMotionTest, CancelActionsAppliesEachKindsRule)
{
    Fielder f = MakeFielder(6, false);
    Game::LookAtTarget* watch = FieldUnitTesting::NewLive<Game::LookAtTarget>();
    f.actor->m_WatchComponentA = watch;
    Cue(f.unit, "Fired", 0.0f);
    f.unit->UpdateActions(nullptr, 0.5f);
    Cue(f.unit, "Early", 1.0f);
    Cue(f.unit, "Late", 3.0f);
    f.unit->AddMove(false, 0.0f, 9.0f, Vector3(0, 0, 0), Vector3(1, 0, 0));
    f.unit->AddTurn(false, false, false, 3.0f, 1.0f, Vector3(0, 0, 0), Vector3(1, 0, 0));
    f.unit->AddTurnToward(2.0f, 1.0f);
    f.unit->StartTurnInPlace(5.0f);
    f.unit->AddWatchWindow(4.0f, 6.0f, 1.0f);
    f.unit->SetSteer(true, Vector3(5, 0, 5), 9.0f, 10.0f);
    // Kinds in list order: 1 fired, 1, 1, 2, 3, 4, 5, 7, 8.
    f.unit->CancelActions(0, 2.0f);
    const bool expected[] = {false, false, true, false, true, false, true, true, true};
    ASSERT_EQ(9, Count(f.unit));
    for (int32_t i = 0; i < 9; ++i)
        EXPECT_EQ(expected[i], At(f.unit, i)->m_Done) << "entry " << i << " of kind " << At(f.unit, i)->m_Kind;

    Fielder g = MakeFielder(6, false);
    Cue(g.unit, "Fired", 0.0f);
    g.unit->UpdateActions(nullptr, 0.5f);
    Cue(g.unit, "A", 1.0f);
    Cue(g.unit, "B", 7.0f);
    g.unit->CancelActions(1, -1.0f);
    EXPECT_FALSE(At(g.unit, 0)->m_Done) << "a fired cue keeps its state";
    EXPECT_TRUE(At(g.unit, 0)->get_Started());
    EXPECT_TRUE(At(g.unit, 1)->m_Done);
    EXPECT_TRUE(At(g.unit, 2)->m_Done);

    Fielder h = MakeFielder(6, false);
    Cue(h.unit, "CatchTime", 1.0f);
    Cue(h.unit, "Other", 1.0f);
    h.unit->CancelCues(FielderMotionText("CatchTime"));
    EXPECT_TRUE(At(h.unit, 0)->m_Done);
    EXPECT_FALSE(At(h.unit, 1)->m_Done);
}

TEST_F(FielderMotionTest, TurnInPlaceWatchWindowAndSteeringReArmOneActionOfTheirKind)
{
    Fielder f = MakeFielder(6, false);
    f.actor->m_WatchComponentA = FieldUnitTesting::NewLive<Game::LookAtTarget>();
    f.unit->StartTurnInPlace(1.0f);
    f.unit->StartTurnInPlace(2.0f);
    f.unit->AddWatchWindow(1.0f, 2.0f, 0.5f);
    f.unit->AddWatchWindow(3.0f, 4.0f, 0.5f);
    f.unit->SetSteer(true, Vector3(1, 0, 1), 0.0f, 1.0f);
    f.unit->SetSteer(true, Vector3(2, 0, 2), 0.0f, 1.0f);
    ASSERT_EQ(3, Count(f.unit));
    EXPECT_EQ(2.0f, dynamic_cast<Game::TurnInPlaceAction*>(At(f.unit, 0))->m_StartTime);
    EXPECT_EQ(3.0f, dynamic_cast<Game::WatchWindowAction*>(At(f.unit, 1))->m_StartTime);
    EXPECT_EQ(Vector3(2, 0, 2), dynamic_cast<Game::SteerAction*>(At(f.unit, 2))->m_Target);
    f.unit->SetSteer(false, Vector3(0, 0, 0), 0.0f, 0.0f);
    EXPECT_EQ(2, Count(f.unit)) << "steering off removes it";

    Fielder g = MakeFielder(6, false);
    g.unit->AddWatchWindow(1.0f, 2.0f, 0.5f);
    EXPECT_EQ(0, Count(g.unit)) << "no window without the actor's first watch component";
}

TEST_F(FielderMotionTest, ClearActionsKeepsTaskTimeAndReleasesThePin)
{
    Fielder f = MakeFielder(6, false);
    f.unit->m_Animator = FieldUnitTesting::NewLive<NuvexEngine::Animator>();
    f.unit->m_Task = 3;
    f.unit->m_TaskParam = 12;
    f.unit->m_TaskStartTime = 1.5f;
    f.unit->m_TaskTime = 2.5f;
    f.unit->set_ReachTimeA(1.0f);
    f.unit->m_PinOn = true;
    f.unit->m_PinPosition = Vector3(1, 2, 3);
    f.unit->StartGroundSnap(5.0f);
    Cue(f.unit, "A", 1.0f);
    f.unit->ClearActions(false);
    EXPECT_EQ(0, f.unit->m_Task);
    EXPECT_EQ(0, f.unit->m_TaskParam);
    EXPECT_EQ(0.0f, f.unit->m_TaskStartTime);
    EXPECT_EQ(2.5f, f.unit->m_TaskTime) << "kept";
    EXPECT_EQ(FLT_MAX, f.unit->get_ReachTimeA());
    EXPECT_EQ(0, Count(f.unit));
    EXPECT_FALSE(f.unit->m_PinOn);
    EXPECT_EQ(Vector3(0, 0, 0), f.unit->m_PinPosition);
    EXPECT_TRUE(f.unit->m_GroundSnapOn) << "the ground snap stays unless asked";
    EXPECT_EQ("rootMotion(1) ", Log());
    f.unit->ClearActions(true);
    EXPECT_FALSE(f.unit->m_GroundSnapOn);
    EXPECT_EQ(0.0f, f.unit->m_GroundSnapLeft);
    f.unit->m_Task = 16;
    EXPECT_TRUE(f.unit->IsTask2or16());
}

TEST_F(FielderMotionTest, AddTurnSetsItsSwitchesFromRelativeSideFlagAndFlip)
{
    struct Case
    {
        bool hand, relative, sideFlag, flip;
        bool handed, side, fromGiven;
    } cases[] = {
        {false, false, false, false, false, false, false}, {true, false, true, true, false, true, true},
        {false, true, true, false, true, false, false},    {false, true, false, true, true, true, false},
        {true, true, false, true, true, false, false},
    };
    for (const Case& c : cases)
    {
        Fielder f = MakeFielder(6, c.hand);
        f.unit->AddTurn(c.relative, c.sideFlag, c.flip, 1.0f, 0.5f, Vector3(1, 5, 2), Vector3(3, 7, 4));
        auto* turn = dynamic_cast<Game::TurnAction*>(At(f.unit, 0));
        ASSERT_NE(nullptr, turn);
        EXPECT_EQ(c.handed, turn->m_Handed);
        EXPECT_EQ(c.side, turn->m_Side);
        EXPECT_EQ(c.fromGiven, turn->m_FromGiven);
        EXPECT_EQ(Vector3(1, 0, 2), turn->m_FromPoint) << "heights are 0";
        EXPECT_EQ(Vector3(3, 0, 4), turn->m_ToPoint);
    }
}

TEST_F(FielderMotionTest, TheReadyPoseByPositionHandAndTarget)
{
    struct Case
    {
        int32_t position;
        bool hand;
        int32_t pose;
        float lateral, angle;
        const char* log;
    } cases[] = {
        {2, false, 0, 0.0f, 0.0f, "bool(Hand,0) bool(Infield,1) trigger(Catch) "},
        {1, true, 0, 0.0f, 90.0f, "int(CatchCode,1) bool(Hand,1) bool(Infield,1) trigger(Catch) "},
        {1, true, 0, -1.0f, 90.0f, "int(CatchCode,2) bool(Hand,1) bool(Infield,1) trigger(Catch) "},
        {1, true, 0, 1.0f, 45.0f, "int(CatchCode,2) bool(Hand,1) bool(Infield,1) trigger(Catch) "},
        {1, false, 0, 1.0f, 90.0f, "int(CatchCode,2) bool(Hand,0) bool(Infield,1) trigger(Catch) "},
        {1, false, 0, 1.0f, 45.0f, "int(CatchCode,1) bool(Hand,0) bool(Infield,1) trigger(Catch) "},
        {5, false, 0, 0.0f, 0.0f, "int(CatchCode,22) bool(Hand,0) bool(Infield,1) trigger(Catch) "},
        {4, true, 0, 0.0f, 0.0f, "int(CatchCode,21) bool(Hand,1) bool(Infield,1) trigger(Catch) "},
        {8, false, 0, 0.0f, 0.0f, "int(CatchCode,23) bool(Hand,0) bool(Infield,0) trigger(Catch) "},
        {8, false, 40, 0.0f, 0.0f, "int(CatchCode,23) int(CatchCode,40) bool(Hand,0) bool(Infield,0) trigger(Catch) "},
    };
    for (const Case& c : cases)
    {
        Log().clear();
        Fielder f = MakeFielder(c.position, c.hand);
        f.unit->m_PinOn = true;
        f.unit->SetReadyPose(false, c.pose, c.lateral, c.angle);
        EXPECT_EQ(c.log, Log()) << "position " << c.position;
        EXPECT_FALSE(f.unit->m_PinOn) << "the pose releases the hold";
        EXPECT_EQ(c.position == 1, f.unit->m_GroundSnapOn) << "the pitcher snaps to the ground";
    }

    struct Play
    {
        int32_t position, pose;
        const char* state;
    } plays[] = {{1, 1, "ReadyPitcherA"}, {1, 2, "ReadyPitcherB"}, {2, 0, "ReadyCatcher"},     {4, 0, "ReadyInfield"},
                 {5, 0, "ReadyThirdBase"}, {9, 0, "ReadyOutfield"}, {9, 11, "ReadyCatcher"}, {9, 50, nullptr}};
    for (const Play& p : plays)
    {
        Log().clear();
        Fielder f = MakeFielder(p.position, false);
        f.unit->SetReadyPose(true, p.pose, 0.0f, 0.0f);
        const std::string played = p.state != nullptr ? std::string("play(") + p.state + ",7,-1) " : "";
        EXPECT_NE(std::string::npos, Log().find(played)) << Log();
        EXPECT_EQ(p.state != nullptr, Log().find("play(") != std::string::npos) << Log();
        EXPECT_EQ(std::string::npos, Log().find("trigger(Catch)"));
    }
}

TEST_F(FielderMotionTest, SavedPosesAnswerZeroAndIdentityUntilSaved)
{
    Fielder f = MakeFielder(6, false);
    EXPECT_EQ(Vector3(0, 0, 0), f.unit->GetSavedPosition(4));
    EXPECT_EQ(NuvexEngine::Quaternion::get_identity(), f.unit->GetSavedRotation(4));
    f.actor->m_At = Vector3(3, 1, 4);
    f.unit->m_Rotation = FieldUnitTesting::Yaw(30.0f);
    f.unit->SavePose(4);
    EXPECT_EQ(Vector3(3, 0, 4), f.unit->GetSavedPosition(4)) << "the ground position";
    EXPECT_EQ(FieldUnitTesting::Yaw(30.0f), f.unit->GetSavedRotation(4));
    f.actor->m_At = Vector3(9, 0, 9);
    f.unit->SavePose(4);
    EXPECT_EQ(Vector3(9, 0, 9), f.unit->GetSavedPosition(4)) << "replaced";

    f.actor->m_Model = nullptr;
    f.actor->m_At = Vector3(1, 0, 1);
    f.unit->SavePose(5);
    EXPECT_EQ(Vector3(0, 0, 0), f.unit->GetSavedPosition(5)) << "not saved without the actor's object";
}

TEST_F(FielderMotionTest, TheCueReactionsRunPinThenTriggersThenRelease)
{
    Fielder f = MakeFielder(6, false);
    Game::DelayedCallScheduler::Init(f.group);
    f.actor->m_At = Vector3(2, 0, 30);
    Cue(f.unit, "CatchStart", 0.0f);
    f.unit->UpdateActions(nullptr, 0.5f);
    EXPECT_TRUE(f.unit->m_PinOn);
    EXPECT_EQ(Vector3(2, 0, 30), f.unit->m_PinPosition);
    EXPECT_EQ("trigger(CatchStart) reset(Run) reset(Action) ", Log());
    EXPECT_TRUE(Game::DelayedCallScheduler::IsPending(FielderMotionText("PinRelease")));
    f.group->m_PlayClock = 4.9f;
    Game::DelayedCallScheduler::Tick();
    EXPECT_TRUE(f.unit->m_PinOn);
    f.group->m_PlayClock = 5.0f;
    Game::DelayedCallScheduler::Tick();
    EXPECT_FALSE(f.unit->m_PinOn) << "the delayed call releases the pin";

    struct Case
    {
        const char* cue;
        const char* log;
    } cases[] = {
        {"Recover", "reset(Run) "}, {"Action", "reset(Run) "}, {"Stop", "reset(Run) "}, {"Release", "attach(none,none) "}, {"Other", ""},
    };
    for (const Case& c : cases)
    {
        Log().clear();
        f.unit->OnCueFired(FielderMotionText(c.cue));
        EXPECT_EQ(c.log, Log()) << c.cue;
    }

    Fielder g = MakeFielder(6, false);
    Cue(g.unit, "CatchTime", 9.0f);
    Cue(g.unit, "Late", 9.0f);
    g.unit->OnCueFired(FielderMotionText("Run"));
    EXPECT_TRUE(At(g.unit, 0)->m_Done) << "a run cancels the catch-time cue";
    EXPECT_FALSE(At(g.unit, 1)->m_Done);
    g.unit->OnCueFired(FielderMotionText("Abort"));
    EXPECT_TRUE(At(g.unit, 1)->m_Done) << "an abort cancels every cue not fired";

    g.unit->OnCueFired(FielderMotionText("PitcherLand"));
    EXPECT_FALSE(g.unit->m_GroundSnapOn) << "only the pitcher lands";
    Fielder p = MakeFielder(1, false);
    p.unit->OnCueFired(FielderMotionText("PitcherLand"));
    EXPECT_TRUE(p.unit->m_GroundSnapOn);
    EXPECT_EQ(5.0f, p.unit->m_GroundSnapLeft);
}

TEST_F(FielderMotionTest, TheGroundSnapRunsOnceMoreThanSixteenMillisecondsHaveGathered)
{
    Fielder f = MakeFielder(6, false);
    f.unit->StartGroundSnap(0.03f);
    ControlTesting::Clock().deltaTime = 0.01f;
    f.unit->UpdateActions(nullptr, 1.0f);
    EXPECT_EQ("", Log());
    f.unit->UpdateActions(nullptr, 1.01f);
    EXPECT_EQ("snap ", Log()) << "0.02 s gathered";
    EXPECT_NEAR(0.01f, f.unit->m_GroundSnapLeft, 1e-6f);
    EXPECT_TRUE(f.unit->m_GroundSnapOn);
    f.unit->UpdateActions(nullptr, 1.02f);
    f.unit->UpdateActions(nullptr, 1.03f);
    EXPECT_EQ("snap snap ", Log());
    EXPECT_FALSE(f.unit->m_GroundSnapOn) << "its time has run out";
}

class FielderMotionPinTest : public FielderMotionTest
{
protected:
    AnalyticFieldTesting::AnalyticField m_Field;
    void SetUp() override
    {
        FielderMotionTest::SetUp();
        m_Field.Install();
        // The fence across centre field, 100 m out.
        m_Field.AddPlane(Vector3(0, 0, 100), Vector3(0, 0, 1), 13);
    }
    void TearDown() override
    {
        m_Field.Uninstall();
        FielderMotionTest::TearDown();
    }
};

TEST_F(FielderMotionPinTest, WhilePinnedAStepTowardsTheBoundaryIsUndoneAndRootMotionStops)
{
    Fielder f = MakeFielder(8, false);
    f.unit->m_Animator = FieldUnitTesting::NewLive<NuvexEngine::Animator>();
    f.unit->m_PinOn = true;
    f.unit->m_PinPosition = Vector3(0, 0, 95);
    f.actor->m_At = Vector3(0, 0, 99.7f);
    f.unit->UpdateActions(nullptr, 1.0f);
    EXPECT_EQ("at(0,0,95,ground) rootMotion(0) ", Log()) << "the look-ahead point lies past the fence";
    Log().clear();
    f.actor->m_At = Vector3(0, 0, 96);
    f.unit->UpdateActions(nullptr, 1.1f);
    EXPECT_EQ("", Log());
    EXPECT_EQ(Vector3(0, 0, 96), f.unit->m_PinPosition) << "inside the field the position is accepted again";
}
}  // namespace
