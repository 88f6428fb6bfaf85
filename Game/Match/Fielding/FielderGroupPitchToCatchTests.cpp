#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/DefenceFormationTable.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Fielding/MoveTurnActions.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"

namespace PitchToCatchTesting
{
using FieldUnitTesting::Note;

// The group with the later parts' hooks and the match's answers noted.
class Group : public FieldUnitTesting::Group
{
public:
    void SetupBaseCoverage(int32_t kind) override { Note("coverage(" + std::to_string(kind) + ")"); }
    void DecideNextAction(int32_t, int32_t) override { Note("decide"); }
    void PlanThrowActions(Game::FielderMotion* holder) override
    {
        Note("throwPlan(" + std::to_string(holder != nullptr ? holder->get_FieldPosition() : 0) + ")");
    }
    void ThrowAfterCatch() override { Note("throwAfterCatch"); }
    void StartLoosePitchPickup() override { Note("pickup"); }
    void RebaseOrders(float clock) override { Note("rebase(" + FieldUnitTesting::Num(clock) + ")"); }
    bool PlaceFieldersAtStart(Game::DefenceFormationRow* row, bool flag, Game::MatchPlayer* onFirst, Game::MatchPlayer* onThird) override
    {
        Note("place(" + std::to_string(row->m_Id) + "," + (flag ? "1" : "0") + "," + (onFirst != nullptr ? "first" : "-") + "," +
             (onThird != nullptr ? "third" : "-") + ")");
        return true;
    }
    void ReportFieldingEvent(int32_t kind, Game::MatchPlayer* player, int32_t base) override
    {
        Note("event(" + std::to_string(kind) + "," + std::to_string(player != nullptr ? player->get_Position() : 0) + "," + std::to_string(base) + ")");
    }
};

class Coverage : public Game::FieldingCoverage
{
public:
    void Clear(bool covers) override { Note(covers ? "coverage.clear(1)" : "coverage.clear(0)"); }
};

class Running : public Game::BaseRunningLogic
{
public:
    int32_t m_Count;
    bool m_Steal;
    int32_t CountRunners(int32_t) override { return m_Count; }
    bool get_StealOn() override { return m_Steal; }
    void OnBallHeld(int32_t mode, int32_t code) override { Note("held(" + std::to_string(mode) + "," + std::to_string(code) + ")"); }
};

class Defense : public Game::DefenseGroup
{
public:
    Game::MatchPlayer* m_RunnerOnFirst;
    Game::MatchPlayer* m_RunnerOnThird;
    Game::MatchPlayer* GetPlayerAtPosition(int32_t position) override
    {
        return position == 11 ? m_RunnerOnFirst : (position == 13 ? m_RunnerOnThird : nullptr);
    }
};

// The play handler of a networked match.
class OnlineMode : public Game::PlayState
{
public:
    int32_t GetKind() override { return 4; }
};

class Ball : public Game::MatchBall
{
public:
    Game::TrajectoryBuilder* m_Body;
    Game::TrajectoryBuilder* get_Trajectory() override { return m_Body; }
    void Attach(ScriptingObject*, ScriptingObject* holder) override { Note(holder != nullptr ? "attach(" : "ballHeld(none)"); }
};
}  // namespace PitchToCatchTesting

NUVEX_SCRIPT_CLASS(PitchToCatchTesting::Group, FieldUnitTesting::Group, NUVEX_GAME_ASSEMBLY, "PitchToCatchTesting", "Group");
NUVEX_SCRIPT_CLASS(PitchToCatchTesting::Coverage, Game::FieldingCoverage, NUVEX_GAME_ASSEMBLY, "PitchToCatchTesting", "Coverage");
NUVEX_SCRIPT_CLASS(PitchToCatchTesting::Running, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "PitchToCatchTesting", "Running");
NUVEX_SCRIPT_CLASS(PitchToCatchTesting::Defense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "PitchToCatchTesting", "Defense");
NUVEX_SCRIPT_CLASS(PitchToCatchTesting::OnlineMode, Game::PlayState, NUVEX_GAME_ASSEMBLY, "PitchToCatchTesting", "OnlineMode");
NUVEX_SCRIPT_CLASS(PitchToCatchTesting::Ball, Game::MatchBall, NUVEX_GAME_ASSEMBLY, "PitchToCatchTesting", "Ball");

namespace
{
using FieldUnitTesting::Fielder;
using FieldUnitTesting::Log;
using NuvexEngine::Vector3;

class FielderGroupPitchToCatchTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    void SetUp() override
    {
        CatchPlanTest::SetUp();
        m_Play = ScriptNew<PitchToCatchTesting::Group>();
        m_Play->Bind(m_Controller);
        m_Group = m_Play;
        m_Plan = m_Play->get_CatchPlan();
        m_Run = ScriptNew<PitchToCatchTesting::Running>();
        m_Controller->m_Running = m_Run;
        m_Defense = ScriptNew<PitchToCatchTesting::Defense>();
        m_Controller->m_Defense = m_Defense;
        m_Controller->m_ModeSlot = ScriptNew<Game::PlayModeSlot>();
        // The top half: the away side bats.
        m_Controller->m_State->m_Scoreboard = ScriptNew<Game::Scoreboard>();
        m_Away = ScriptNew<Game::MatchTeam>();
        m_Home = ScriptNew<Game::MatchTeam>();
        m_Away->m_IsUser = true;
        m_Controller->m_AwayTeam = m_Away;
        m_Controller->m_HomeTeam = m_Home;
        ControlTesting::Clock().deltaTime = 0.02f;
    }
    // The nine fielders at their usual places, each watching the ball.
    void SeatDefence()
    {
        const Vector3 places[9] = {Vector3(0, 0, 18.4f), Vector3(0, 0, -1), Vector3(20, 0, 24), Vector3(10, 0, 36), Vector3(-20, 0, 24),
                                   Vector3(-10, 0, 36), Vector3(-45, 0, 75), Vector3(0, 0, 90), Vector3(45, 0, 75)};
        for (int32_t position = 1; position <= 9; ++position)
        {
            m_Seated[position] = Seat(position, places[position - 1]);
            m_Seated[position].actor->m_WatchComponentA = FieldUnitTesting::NewLive<Game::LookAtTarget>();
            m_Seated[position].actor->m_BallAnchor = FieldUnitTesting::NewLive<NuvexEngine::GameObject>();
        }
        // Each test fielder comes with a group of his own, which takes the
        // delayed calls: give them back to the group under test.
        Game::DelayedCallScheduler::Init(m_Play);
    }
    Game::TrajectoryBuilder* Hit(float yaw, float pitch, float speed)
    {
        auto* ball = ScriptNew<PitchToCatchTesting::Ball>();
        ball->m_Body = CatchPlanTesting::Batted(Vector3(0, 1, 0), yaw, pitch, speed);
        m_Controller->m_Ball = ball;
        return ball->m_Body;
    }
    // A plan whose choice is the fielder at `position`, caught at `point`.
    void PlanFor(int32_t position, int32_t ballClass, const Vector3& point)
    {
        Game::CatchChoice* choice = ScriptNew<Game::CatchChoice>();
        choice->m_Fielder = Seat(position, Vector3(0, 0, 30)).unit;
        choice->m_BallClass = ballClass;
        choice->m_CatchPoint = point;
        m_Plan->m_Choice = choice;
        m_Plan->set_Active(true);
    }
    bool Pending(const char* key) { return Game::DelayedCallScheduler::IsPending(ScriptingStringNew(key)); }
    // Frames of the fixed frame time until the play clock reaches `time`.
    void RunTo(float time)
    {
        for (int32_t frame = 0; frame < 2000 && m_Play->m_PlayClock + 1e-4f < time; ++frame)
            m_Play->Update();
    }

    PitchToCatchTesting::Group* m_Play = nullptr;
    PitchToCatchTesting::Running* m_Run = nullptr;
    PitchToCatchTesting::Defense* m_Defense = nullptr;
    Game::MatchTeam* m_Away = nullptr;
    Game::MatchTeam* m_Home = nullptr;
    Fielder m_Seated[10] = {};
};

TEST_F(FielderGroupPitchToCatchTest, AFormationWithoutARowChangesNothingAndOneWithARowPlacesTheFielders)
{
    Game::DefenceFormationTable* table = Game::DefenceFormationTable::get_Instance();
    table->Clear();
    m_Play->m_Coverage = ScriptNew<PitchToCatchTesting::Coverage>();
    EXPECT_FALSE(m_Play->ApplyFormation(2, false));
    EXPECT_EQ(-1, m_Play->m_FormationId);
    EXPECT_EQ("", Log()) << "the coverage untouched";

    Game::DefenceFormationRow* row = ScriptNew<Game::DefenceFormationRow>();
    row->m_Id = 12;
    row->m_SetKey = 0;
    row->m_Value = 2;
    ScriptListAdd(table->m_Rows, row);
    ScriptingListOf<Game::DefenceFormationRow*>* set = ScriptListNew<Game::DefenceFormationRow*>(0);
    ScriptListAdd(set, row);
    table->m_Sets->Set(0, set);
    m_Defense->m_RunnerOnThird = ScriptNew<Game::MatchPlayer>();
    EXPECT_TRUE(m_Play->ApplyFormation(2, true));
    EXPECT_EQ(2, m_Play->m_FormationId);
    EXPECT_EQ("coverage.clear(0) place(12,1,-,third) ", Log());
    Log().clear();
    m_Play->ApplyAlignment(2, false);
    EXPECT_EQ("coverage.clear(0) place(12,0,-,third) ", Log()) << "the controller's alignment is the formation";
    table->Clear();
}

TEST_F(FielderGroupPitchToCatchTest, ThePitchStepsSetTheClockTheHolderAndTheCoverage)
{
    SeatDefence();
    m_Play->m_ClockRunning = true;
    m_Play->OnPitcherSet();
    EXPECT_FALSE(m_Play->m_ClockRunning);
    EXPECT_EQ(1, m_Play->m_BallHolderPosition);
    EXPECT_EQ("coverage(1) ", Log());

    Log().clear();
    m_Play->m_PlayClock = 3.0f;
    m_Run->m_Steal = true;
    m_Play->OnPitchStarted();
    EXPECT_EQ(0, m_Play->m_BallHolderPosition);
    EXPECT_EQ(0.0f, m_Play->m_PlayClock);
    EXPECT_TRUE(m_Play->m_ClockRunning);
    EXPECT_NE(std::string::npos, Log().find("coverage(3) coverage(4) ")) << "a runner off with the pitch";
    EXPECT_EQ(7u, [&] {
        size_t count = 0;
        for (size_t at = Log().find("reset(ReadyReset)"); at != std::string::npos; at = Log().find("reset(ReadyReset)", at + 1))
            ++count;
        return count;
    }()) << "every fielder but the pitcher and the catcher";

    Log().clear();
    m_Play->OnThirdOutCoverage();
    SetOuts(2);
    m_Play->OnThirdOutCoverage();
    EXPECT_EQ("", Log()) << "fewer than three outs: nothing";
    SetOuts(3);
    m_Play->OnThirdOutCoverage();
    EXPECT_EQ("coverage(22) ", Log());
}

TEST_F(FielderGroupPitchToCatchTest, HoldingARunnerOnFirstTurnsTheFirstBasemanAndSignsTheCatcher)
{
    SeatDefence();
    m_Play->HoldRunnerOnFirst();
    EXPECT_EQ(std::string::npos, Log().find("int(CatchCode,100)")) << "no runner on first";
    EXPECT_NE(std::string::npos, Log().find("trigger(CatcherSign)"));
    Log().clear();
    m_Defense->m_RunnerOnFirst = ScriptNew<Game::MatchPlayer>();
    m_Play->HoldRunnerOnFirst();
    EXPECT_NE(std::string::npos, Log().find("int(CatchCode,100)")) << "the first baseman's hold pose";
    EXPECT_NE(std::string::npos, Log().find("trigger(CatcherSign)"));
}

TEST_F(FielderGroupPitchToCatchTest, ThePitchReachingTheCatcherRebasesTheClockAndHandsHimTheBall)
{
    SeatDefence();
    Game::FielderMotion* short_ = m_Seated[6].unit;
    short_->AddCue(ScriptingStringNew("Later"), nullptr, -1, nullptr, -1, 2.0f);
    m_Play->m_PlayClock = 0.5f;
    m_Play->OnPitchReachedCatcher();
    EXPECT_TRUE(m_Play->m_PlayFromHold);
    EXPECT_EQ(2, m_Play->m_BallHolderPosition);
    EXPECT_EQ(0.0f, m_Play->m_PlayClock);
    EXPECT_TRUE(m_Play->m_ClockRunning);
    EXPECT_EQ(2, m_Seated[2].unit->m_Task);
    EXPECT_EQ(0.0f, m_Seated[2].unit->m_TaskStartTime);
    EXPECT_FLOAT_EQ(1.5f, static_cast<Game::CueAction*>(ScriptListGet(short_->m_Actions, 0))->m_FireTime) << "shifted by the clock";
    EXPECT_EQ("rebase(0.5) coverage(5) decide ", Log());
}

TEST_F(FielderGroupPitchToCatchTest, APitchThatGotAwayWithoutRunnersOnlySetsTheCatchersChaseParameter)
{
    SeatDefence();
    m_Play->set_PlayCode(4);
    m_Play->OnPitchGotAway();
    EXPECT_TRUE(m_Play->m_PlayFromHold);
    EXPECT_EQ("bool(CatcherChase,1) ", Log());
    EXPECT_EQ(4, m_Play->get_PlayCode());
    EXPECT_EQ(0, Game::DelayedCallScheduler::get_Count());

    Log().clear();
    m_Run->m_Count = 1;
    m_Play->OnPitchGotAway();
    EXPECT_EQ("pickup coverage(6) throwPlan(2) ", Log());
    EXPECT_EQ(13, m_Play->get_PlayCode());
}

TEST_F(FielderGroupPitchToCatchTest, ThePlayCodeSplitsCatchesInTheAirAndOnTheGroundAt55Metres)
{
    const float along = 55.0f / std::sqrt(2.0f);
    const struct
    {
        const char* what;
        int32_t position;
        int32_t ballClass;
        Vector3 point;
        int32_t code;
    } cases[] = {
        {"infield fly", 6, 1, Vector3(-10, 0, 40), 1},
        {"left field at 55 m", 7, 1, Vector3(-along, 0, along), 4},
        {"left field at 55.1 m", 7, 1, Vector3(-along - 0.08f, 0, along + 0.08f), 5},
        {"shortstop on the ground, far", 6, 5, Vector3(-30, 0, 90), 7},
        {"centre field on the ground, 50 m from second", 8, 5, Vector3(0, 0, 88.5f), 10},
        {"centre field on the ground, 56 m from second", 8, 5, Vector3(0, 0, 94.5f), 11},
        {"an unknown kind", 8, 9, Vector3(0, 0, 94.5f), 0},
    };
    for (const auto& c : cases)
    {
        PlanFor(c.position, c.ballClass, c.point);
        EXPECT_EQ(c.code, m_Play->ComputePlayCode()) << c.what;
    }
    m_Plan->Reset();
    EXPECT_EQ(12, m_Play->ComputePlayCode()) << "no plan";
}

TEST_F(FielderGroupPitchToCatchTest, SituationsThatEndTheBallInPlayAndAComputerBattingSideFieldNothing)
{
    SeatDefence();
    Hit(-20, 30, 38);
    for (int32_t code : {13, 7, 12})
    {
        Log().clear();
        m_Controller->m_State->set_SituationCode(code);
        m_Play->OnBallInPlay();
        EXPECT_EQ(code == 12 ? 12 : 0, m_Play->get_PlayCode()) << code;
        EXPECT_NE(std::string::npos, Log().find("coverage(7)")) << code;
        EXPECT_FALSE(m_Plan->get_Active()) << code;
    }
    m_Controller->m_State->set_SituationCode(0);
    m_Controller->m_ModeSlot->m_Mode = ScriptNew<PitchToCatchTesting::OnlineMode>();
    m_Away->m_IsUser = false;
    m_Play->set_PlayCode(3);
    Log().clear();
    m_Play->OnBallInPlay();
    EXPECT_FALSE(m_Plan->get_Active()) << "the peer fields a computer batting side";
    EXPECT_EQ(3, m_Play->get_PlayCode());
    EXPECT_EQ(std::string::npos, Log().find("coverage("));
}

TEST_F(FielderGroupPitchToCatchTest, TheFirstPassSavesTheContactPosesAndSchedulesOnlyTheCatchTimeStep)
{
    SeatDefence();
    Hit(-20, 30, 38);
    m_Play->m_PlayClock = 0.7f;
    m_Play->OnBallInPlay();
    EXPECT_EQ(0.0f, m_Play->m_PlayClock);
    EXPECT_EQ(Vector3(-45, 0, 75), m_Seated[7].unit->GetSavedPosition(2)) << "pose key 2 at contact";
    EXPECT_EQ(Vector3(0, 0, 90), m_Seated[8].unit->GetSavedPosition(2));
    ASSERT_TRUE(m_Plan->get_Active());
    Game::FielderMotion* catcher = m_Plan->GetCatcher();
    EXPECT_EQ(7, catcher->get_FieldPosition());
    EXPECT_EQ(m_Play->ComputePlayCode(), m_Play->get_PlayCode());
    EXPECT_EQ(5, m_Play->get_PlayCode()) << "caught in the air beyond 55 m";
    EXPECT_EQ(3, catcher->m_Task);
    EXPECT_FLOAT_EQ(m_Plan->get_CatchTime(), catcher->get_Extra());
    EXPECT_TRUE(Pending(Game::FielderGroup::kCatchTimeStepKey));
    EXPECT_EQ(1, Game::DelayedCallScheduler::get_Count()) << "nothing else in the first pass";
    EXPECT_NE(std::string::npos, Log().find("coverage(7) throwPlan(7)"));

    Log().clear();
    m_Play->m_ClockRunning = true;
    RunTo(m_Plan->get_CatchTime() + 0.05f);
    EXPECT_NE(std::string::npos, Log().find("attach(")) << "the ball in his glove";
    EXPECT_NE(std::string::npos, Log().find("int(HoldBall,0)"));
    EXPECT_EQ(std::string::npos, Log().find("event(")) << "no catch reported";
    EXPECT_EQ(std::string::npos, Log().find("held(")) << "no runner told";
}

TEST_F(FielderGroupPitchToCatchTest, WithoutABallNobodyIsSentAndThePlayCodeSaysSo)
{
    SeatDefence();
    m_Play->OnBallInPlay();
    EXPECT_FALSE(m_Plan->get_Active());
    EXPECT_EQ(12, m_Play->get_PlayCode());
    EXPECT_NE(std::string::npos, Log().find("coverage(7)"));
    EXPECT_EQ(0, Game::DelayedCallScheduler::get_Count());
}

TEST_F(FielderGroupPitchToCatchTest, ABallCaughtOutsideThePlayingFieldInSituation11IsNotFielded)
{
    SeatDefence();
    Hit(-20, 30, 38);
    // The left field lies over a stand of the field layer: outside.
    m_Field.AddBox(Vector3(-80, -1, 50), Vector3(0, 0, 110), 13);
    m_Controller->m_State->set_SituationCode(11);
    m_Play->OnBallInPlay();
    EXPECT_FALSE(m_Plan->get_Active());
    EXPECT_EQ(0, Game::DelayedCallScheduler::get_Count());
    EXPECT_EQ(11, m_Controller->m_State->get_SituationCode());
}

TEST_F(FielderGroupPitchToCatchTest, RestartPlayStandsTheFieldersAtContactAndSchedulesTheFullCatchSteps)
{
    SeatDefence();
    Hit(-20, 30, 38);
    m_Play->OnBallInPlay();
    m_Play->m_ClockRunning = true;
    RunTo(1.0f);
    Game::FielderMotion* catcher = m_Plan->GetCatcher();
    ASSERT_NE(Vector3(-45, 0, 75), catcher->GetPosition()) << "he has been running";

    m_Play->RestartPlay(1);
    EXPECT_TRUE(Pending(Game::FielderGroup::kCatchTimeStepKey)) << "mode 1 changes nothing";
    m_Plan->set_Done(true);
    m_Play->RestartPlay(2);
    EXPECT_FALSE(m_Plan->get_Done());
    EXPECT_EQ(Vector3(-45, 0, 75), catcher->GetPosition()) << "back where he stood at contact";
    EXPECT_FALSE(Pending(Game::FielderGroup::kCatchTimeStepKey));
    for (const char* key : {Game::FielderGroup::kCatchStepKey, Game::FielderGroup::kReadyStepKey, Game::FielderGroup::kCatchDoneStepKey,
                            Game::FielderGroup::kRestartStepKey})
        EXPECT_TRUE(Pending(key)) << key;
}

TEST_F(FielderGroupPitchToCatchTest, ThePlayStatesCallsReachTheirEntryPoints)
{
    SeatDefence();
    m_Play->CatcherSetTrigger();
    EXPECT_NE(std::string::npos, Log().find("trigger(CatcherSign)")) << "the catcher's set sign";
    EXPECT_EQ(std::string::npos, Log().find("int(CatchCode,100)")) << "nobody else moves";

    Log().clear();
    m_Play->m_PlayClock = 2.0f;
    m_Play->ReadyMotion();
    EXPECT_TRUE(m_Play->m_ClockRunning) << "the pitch is delivered";
    EXPECT_EQ(0.0f, m_Play->m_PlayClock);
    EXPECT_NE(std::string::npos, Log().find("reset(ReadyReset)"));
    EXPECT_NE(std::string::npos, Log().find("coverage(3)"));

    Log().clear();
    m_Play->m_PlayClock = 0.5f;
    m_Play->StartRunnerPlay();
    EXPECT_EQ(2, m_Play->m_BallHolderPosition) << "the catcher holds the pitch";
    EXPECT_EQ("rebase(0.5) coverage(5) decide ", Log());

    Log().clear();
    SetOuts(2);
    m_Play->RecordStrikeout();
    EXPECT_EQ("", Log());
    SetOuts(3);
    m_Play->RecordStrikeout();
    EXPECT_EQ("coverage(22) ", Log()) << "the third out's coverage";

    Log().clear();
    m_Play->StartThrowPlay();
    EXPECT_EQ("bool(CatcherChase,1) ", Log()) << "the pitch got away, nobody on base";

    Log().clear();
    m_Play->SetState(1);
    EXPECT_EQ("", Log()) << "only a stored batted ball resumed (2) restarts the play";
    m_Play->SetState(2);
    EXPECT_NE(std::string::npos, Log().find("coverage(7)")) << Log();
}

TEST_F(FielderGroupPitchToCatchTest, CompleteCatchReportsOnlyCatchesInTheAirAndAStepCancelledEarlyDoesNotRunAgain)
{
    SeatDefence();
    Hit(-20, 30, 38);
    m_Play->OnBallInPlay();
    m_Play->RestartPlay(2);
    Log().clear();
    // The peer reports the catch first: the step is cancelled and run.
    Game::DelayedCallScheduler::Cancel(ScriptingStringNew(Game::FielderGroup::kCatchStepKey));
    m_Play->CompleteCatch();
    EXPECT_EQ(7, m_Play->m_BallHolderPosition);
    EXPECT_NE(std::string::npos, Log().find("attach("));
    EXPECT_NE(std::string::npos, Log().find("event(1,7,0)"));
    EXPECT_NE(std::string::npos, Log().find("held(1,5) coverage(9) throwPlan(7) throwAfterCatch"));
    Log().clear();
    m_Play->m_ClockRunning = true;
    RunTo(m_Plan->get_CatchTime() + 0.05f);
    EXPECT_EQ(std::string::npos, Log().find("event(")) << "the cancelled step does not fire";

    Log().clear();
    m_Plan->get_Choice()->m_BallClass = 5;
    SetOuts(3);
    m_Play->CompleteCatch();
    EXPECT_EQ(std::string::npos, Log().find("event(")) << "on the ground: no report";
    EXPECT_NE(std::string::npos, Log().find("coverage(22)"));
    EXPECT_EQ(std::string::npos, Log().find("throwAfterCatch")) << "three outs";
}

// The defence group's launch after contact starts the group's first pass;
// a ball to be caught on the fly becomes situation 6.
TEST_F(FielderGroupPitchToCatchTest, TheLaunchAfterContactStartsTheFieldersPlayOnTheBall)
{
    m_Controller->m_Fielders = m_Play;
    m_Defense->m_Controller = m_Controller;
    const struct
    {
        const char* what;
        float yaw;
        float pitch;
        float speed;
        int32_t code;
    } balls[] = {{"fly ball", -20, 30, 38, 6}, {"ground ball", 20, -10, 35, 10}};
    for (const auto& b : balls)
    {
        Game::DelayedCallScheduler::Clear();
        SeatDefence();
        Hit(b.yaw, b.pitch, b.speed);
        Game::MatchState* state = m_Controller->m_State;
        state->m_Contact = true;
        state->m_SituationCode = 10;
        m_Defense->AfterContact();
        EXPECT_TRUE(m_Plan->get_Active()) << b.what;
        EXPECT_TRUE(Pending(Game::FielderGroup::kCatchTimeStepKey)) << b.what << ": the first pass";
        EXPECT_FALSE(Pending(Game::FielderGroup::kCatchStepKey)) << b.what;
        EXPECT_EQ(b.code, state->m_SituationCode) << b.what;
    }
}

// The catching fielder, frame by frame from the launch to the ball in his
// glove, stands at his planned stance at the catch time.
TEST_F(FielderGroupPitchToCatchTest, AFlyBallAndAGroundBallAreCaughtAtThePlannedStance)
{
    const struct
    {
        const char* what;
        float yaw;
        float pitch;
        float speed;
    } balls[] = {{"fly ball", -20, 30, 38}, {"ground ball", 20, -10, 35}};
    for (const auto& b : balls)
    {
        Game::DelayedCallScheduler::Clear();
        SeatDefence();
        Hit(b.yaw, b.pitch, b.speed);
        m_Play->OnBallInPlay();
        m_Play->RestartPlay(2);
        ASSERT_TRUE(m_Plan->get_Active()) << b.what;
        Game::FielderMotion* catcher = m_Plan->GetCatcher();
        // The stance: where his last move of the approach ends.
        Vector3 stance = catcher->GetPosition();
        for (int32_t i = 0; i < catcher->m_Actions->m_Size; ++i)
        {
            Game::MotionAction* action = ScriptListGet(catcher->m_Actions, i);
            if (action->m_Kind == Game::MotionAction::kMove)
                stance = static_cast<Game::MoveAction*>(action)->m_EndPoint;
        }
        Log().clear();
        m_Play->m_ClockRunning = true;
        RunTo(m_Plan->get_CatchTime());
        const Vector3 at = catcher->GetPosition();
        EXPECT_NEAR(stance.x, at.x, 0.05f) << b.what;
        EXPECT_NEAR(stance.z, at.z, 0.05f) << b.what;
        RunTo(m_Plan->get_CatchTime() + 0.05f);
        EXPECT_NE(std::string::npos, Log().find("attach(")) << b.what << ": in the glove";
        EXPECT_EQ(catcher->get_FieldPosition(), m_Play->m_BallHolderPosition) << b.what;
    }
}
}  // namespace
