#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Fielding/CatchEvaluation.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeForTests.h"

NUVEX_SCRIPT_CLASS(CatchPlanTesting::Running, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "CatchPlanTesting", "Running");

namespace
{
using CatchPlanTesting::AddMotion;
using CatchPlanTesting::Batted;
using FieldUnitTesting::Fielder;
using Game::CatchChoice;
using Game::CatchWindow;
using NuvexEngine::Vector3;

class CatchPlanTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    // A choice of the fielder at `position` (seated here at `at`).
    CatchChoice* ChoiceOf(int32_t position, const Vector3& at, const Vector3& catchPoint, float catchTime, bool onTheFly)
    {
        CatchChoice* choice = ScriptNew<CatchChoice>();
        choice->m_Fielder = Seat(position, at).unit;
        choice->m_CatchPoint = catchPoint;
        choice->m_CatchTime = catchTime;
        choice->m_OnTheFly = onTheFly;
        return choice;
    }
    ScriptingListOf<CatchChoice*>* ListOf(std::initializer_list<CatchChoice*> choices)
    {
        ScriptingListOf<CatchChoice*>* list = ScriptListNew<CatchChoice*>(0);
        for (CatchChoice* choice : choices)
            ScriptListAdd(list, choice);
        return list;
    }
    int32_t WindowsOfSegment(int32_t segment)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < m_Plan->m_Windows->m_Size; ++i)
            count += ScriptListGet(m_Plan->m_Windows, i).m_Segment == segment ? 1 : 0;
        return count;
    }
    // The nine fielders at their usual places.
    void SeatDefence()
    {
        const Vector3 places[9] = {Vector3(0, 0, 18.4f), Vector3(0, 0, -1), Vector3(20, 0, 24), Vector3(10, 0, 36), Vector3(-20, 0, 24),
                                   Vector3(-10, 0, 36), Vector3(-45, 0, 75), Vector3(0, 0, 90), Vector3(45, 0, 75)};
        for (int32_t position = 1; position <= 9; ++position)
            Seat(position, places[position - 1]);
    }
};

TEST_F(CatchPlanTest, APopUpGivesTwoWindowsAtTheCatchHeightAndALowLineDriveOne)
{
    Game::TrajectoryBuilder* popUp = Batted(Vector3(0, 1, 0), 5, 70, 25);
    m_Plan->BuildCatchWindows(popUp);
    ASSERT_EQ(2, WindowsOfSegment(0));
    const CatchWindow leaving = ScriptListGet(m_Plan->m_Windows, 0);
    const CatchWindow falling = ScriptListGet(m_Plan->m_Windows, 1);
    Game::BallFlight* first = popUp->GetFlight(0);
    EXPECT_FLOAT_EQ(0.0f, leaving.m_StartTime);
    EXPECT_NEAR(1.95f, popUp->PositionAt(leaving.m_EndTime).y, 0.01f) << "the first window ends rising through 1.95 m";
    EXPECT_NEAR(1.95f, popUp->PositionAt(falling.m_StartTime).y, 0.01f) << "the second begins coming down through it";
    EXPECT_FLOAT_EQ(first->get_FlightTime(), falling.m_EndTime) << "and ends at the landing";
    EXPECT_EQ(0.0f, leaving.m_EndPoint.y) << "heights stored as 0";
    EXPECT_EQ(0.0f, falling.m_StartPoint.y);
    EXPECT_NEAR(popUp->PositionAt(falling.m_StartTime).z, falling.m_StartPoint.z, 1e-3f);

    Game::TrajectoryBuilder* line = Batted(Vector3(0, 1, 0), 10, 3, 40);
    m_Plan->BuildCatchWindows(line);
    ASSERT_EQ(1, WindowsOfSegment(0)) << "a segment that stays low is one window";
    const CatchWindow whole = ScriptListGet(m_Plan->m_Windows, 0);
    EXPECT_FLOAT_EQ(0.0f, whole.m_StartTime);
    EXPECT_FLOAT_EQ(line->GetFlight(0)->get_FlightTime(), whole.m_EndTime);
    EXPECT_EQ(0, whole.m_Segment);
    EXPECT_EQ(2, WindowsOfSegment(1)) << "the first bounce rises through the catch height again";
}

TEST_F(CatchPlanTest, MissingInvalidNotANumberAndUnsolvableSegmentsGiveNoWindow)
{
    Game::TrajectoryBuilder* line = Batted(Vector3(0, 1, 0), 10, 3, 40);
    m_Plan->BuildCatchWindows(line);
    ASSERT_GT(WindowsOfSegment(1), 0);
    ASSERT_GT(WindowsOfSegment(2), 0);
    ASSERT_GT(WindowsOfSegment(3), 0);
    ASSERT_EQ(0, WindowsOfSegment(9)) << "past the path every segment is missing";
    line->GetFlight(1)->m_Momentum = std::numeric_limits<float>::quiet_NaN();
    line->GetFlight(2)->m_HasFlight = false;
    line->GetFlight(3)->m_StartPosition.y = std::numeric_limits<float>::quiet_NaN();
    m_Plan->BuildCatchWindows(line);
    EXPECT_EQ(0, WindowsOfSegment(1)) << "launch value not a number";
    EXPECT_EQ(0, WindowsOfSegment(2)) << "valid flag clear";
    EXPECT_EQ(0, WindowsOfSegment(3)) << "the height solver finds no crossing";
    EXPECT_EQ(1, WindowsOfSegment(0)) << "the rest is rebuilt as before";
}

TEST_F(CatchPlanTest, TheQueriesAnswerTheirNeutralValuesWithoutAChoice)
{
    EXPECT_EQ(nullptr, m_Plan->GetCatcher());
    EXPECT_EQ(0, m_Plan->GetCatcherPosition());
    EXPECT_EQ(3.4028235e38f, m_Plan->GetChoiceCatchTime()) << "the largest float";
    EXPECT_EQ(0, m_Plan->GetBallClass());
    EXPECT_EQ(Vector3(0, 0, 0), m_Plan->GetCatchPoint());
    EXPECT_EQ(Vector3(0, 0, 0), m_Plan->GetStartPoint());
    EXPECT_EQ(nullptr, m_Plan->GetMotion());
    EXPECT_EQ(1, m_Plan->GetMotionKind()) << "1, not 0";
    EXPECT_FALSE(m_Plan->GetEndsPlay());
    EXPECT_FALSE(m_Plan->IsInfieldCatch());
    EXPECT_FALSE(m_Plan->AlwaysFalse());
    EXPECT_FALSE(m_Plan->HasCatchWindow());
}

TEST_F(CatchPlanTest, AnInfieldCatchIsAnyButAnOutfieldersAndADeadFielderHasNoPosition)
{
    const struct
    {
        int32_t position;
        bool infield;
    } cases[] = {{1, true}, {2, true}, {3, true}, {6, true}, {7, false}, {8, false}, {9, false}, {0, true}};
    for (const auto& c : cases)
    {
        m_Plan->m_Choice = ChoiceOf(c.position, Vector3(0, 0, 30), Vector3(0, 0, 31), 1.0f, true);
        if (c.position == 0)
            m_Plan->m_Choice->m_Fielder->m_Player = nullptr;
        EXPECT_EQ(c.infield, m_Plan->IsInfieldCatch()) << c.position;
        EXPECT_EQ(c.position, m_Plan->GetCatcherPosition()) << c.position;
    }
    Game::FielderMotion* dead = ScriptNew<Game::FielderMotion>();
    dead->m_Player = FieldUnitTesting::MakeFielder(6, false).player;
    m_Plan->m_Choice->m_Fielder = dead;
    EXPECT_EQ(0, m_Plan->GetCatcherPosition()) << "not a live object";
    EXPECT_EQ(dead, m_Plan->GetCatcher());
}

TEST_F(CatchPlanTest, TheNearestFlyCatchWinsWithTheFirstOfEqualsElseTheEarliestCatch)
{
    CatchChoice* ground = ChoiceOf(6, Vector3(-10, 0, 36), Vector3(-10, 0, 37), 0.5f, false);
    CatchChoice* far = ChoiceOf(7, Vector3(-45, 0, 75), Vector3(-40, 0, 75), 3.0f, true);
    CatchChoice* nearA = ChoiceOf(8, Vector3(0, 0, 90), Vector3(0, 0, 88), 3.0f, true);
    CatchChoice* nearB = ChoiceOf(9, Vector3(45, 0, 75), Vector3(45, 0, 73), 2.0f, true);
    EXPECT_EQ(nearA, m_Plan->ChooseBest(ListOf({ground, far, nearA, nearB}))) << "2 m each: the first in position order";
    EXPECT_EQ(nearB, m_Plan->ChooseBest(ListOf({ground, far, nearB, nearA})));

    CatchChoice* late = ChoiceOf(4, Vector3(10, 0, 36), Vector3(10, 0, 37), 1.5f, false);
    CatchChoice* early = ChoiceOf(5, Vector3(-20, 0, 24), Vector3(-20, 0, 25), 0.5f, false);
    EXPECT_EQ(ground, m_Plan->ChooseBest(ListOf({late, ground, early}))) << "no fly catch: the earliest, first of equals";
    EXPECT_EQ(nullptr, m_Plan->ChooseBest(ListOf({})));
}

TEST_F(CatchPlanTest, TheFirstBasemanLeavesHisBallToTheSecondBasemanOrThePitcherWithTwoOutsOrEmptyBases)
{
    const struct
    {
        const char* what;
        int32_t outs;
        bool runnerOnFirst;
        float secondTime;
        float pitcherTime;
        int32_t expected;
    } cases[] = {
        {"empty bases: the second baseman", 0, false, 2.9f, 1.0f, 4},
        {"two outs with a runner", 2, true, 2.9f, 1.0f, 4},
        {"the second baseman too late: the pitcher", 0, false, 3.0f, 2.0f, 1},
        {"both too late: his own", 0, false, 3.5f, 3.0f, 3},
        {"a runner and one out: no hand-over", 1, true, 1.0f, 1.0f, 3},
    };
    for (const auto& c : cases)
    {
        SetOuts(c.outs);
        m_Running->m_Count = c.runnerOnFirst ? 1 : 0;
        CatchChoice* pitcher = ChoiceOf(1, Vector3(0, 0, 18.4f), Vector3(5, 0, 20), c.pitcherTime, false);
        CatchChoice* first = ChoiceOf(3, Vector3(20, 0, 24), Vector3(15, 0, 20), 0.5f, false);
        CatchChoice* second = ChoiceOf(4, Vector3(10, 0, 36), Vector3(15, 0, 20), c.secondTime, false);
        CatchChoice* best = m_Plan->ChooseBest(ListOf({pitcher, first, second}));
        EXPECT_EQ(c.expected, best->m_Fielder->get_FieldPosition()) << c.what;
    }
}

TEST_F(CatchPlanTest, TheShortstopTakesTheThirdBasemansBallWithARunnerOnSecondOrThirdWhenStrictlyLessThanHalfASecondLater)
{
    const struct
    {
        const char* what;
        int32_t runnerSlot;
        float shortstopTime;
        int32_t expected;
    } cases[] = {
        {"runner on second, 0.4 s later", 2, 1.4f, 6},
        {"runner on third, 0.4 s later", 3, 1.4f, 6},
        {"exactly 0.5 s later", 2, 1.5f, 5},
        {"runner on first only", 1, 1.1f, 5},
    };
    for (const auto& c : cases)
    {
        m_Running->m_RunnerSlots[1] = m_Running->m_RunnerSlots[2] = m_Running->m_RunnerSlots[3] = nullptr;
        PutRunners({c.runnerSlot});
        CatchChoice* third = ChoiceOf(5, Vector3(-20, 0, 24), Vector3(-18, 0, 26), 1.0f, false);
        CatchChoice* shortstop = ChoiceOf(6, Vector3(-10, 0, 36), Vector3(-18, 0, 26), c.shortstopTime, false);
        EXPECT_EQ(c.expected, m_Plan->ChooseBest(ListOf({third, shortstop}))->m_Fielder->get_FieldPosition()) << c.what;
    }
}

class CatchPlanShortHopTest : public CatchPlanTest
{
protected:
    void SetUp() override
    {
        CatchPlanTest::SetUp();
        m_Ball = Batted(Vector3(0, 1, 0), 0, 3, 40);
        m_ShortHop = AddMotion(Game::CatchPlan::kShortHopMotionId);
        // A spot on the ball's line where it passes low, after 0.4 s.
        for (float d = 4.0f; d < 60.0f; d += 0.5f)
        {
            const float t = m_Ball->TimeAtPathDistance(d);
            if (t > 0.6f && t < 2.0f && m_Ball->PositionAt(t).y < 0.5f)
            {
                m_Spot = d;
                break;
            }
        }
    }
    // The choice of a fielder standing on the ball's line at the spot,
    // whose evaluated catch comes 0.3 s before the ball gets there.
    CatchChoice* Hop(int32_t position)
    {
        const float t = m_Ball->TimeAtPathDistance(m_Spot);
        return ChoiceOf(position, Vector3(0, 0, m_Spot), Vector3(0, 0, m_Spot - 3), t - 0.3f, false);
    }
    Game::TrajectoryBuilder* m_Ball = nullptr;
    Game::CatchMotionRow* m_ShortHop = nullptr;
    float m_Spot = 0.0f;
};

TEST_F(CatchPlanShortHopTest, AnInfielderTakesALowBallWhereItPassesHim)
{
    ASSERT_GT(m_Spot, 0.0f);
    CatchChoice* choice = Hop(6);
    choice->m_ReachMode = 2;
    const float t = m_Ball->TimeAtPathDistance(m_Spot);
    const Vector3 p = m_Ball->PositionAt(t);
    EXPECT_EQ(choice, m_Plan->TryShortHop(choice, m_Ball));
    EXPECT_EQ(1, choice->m_ReachMode);
    EXPECT_FLOAT_EQ(t, choice->m_CatchTime);
    EXPECT_EQ(p, choice->m_CatchPoint);
    EXPECT_FLOAT_EQ(p.y * 100.0f, choice->m_CatchHeight);
    EXPECT_EQ(2, choice->m_MotionKind);
    EXPECT_EQ(m_ShortHop, choice->m_Motion);
    const Vector3 start = m_Ball->PositionAt(0.0f);
    EXPECT_NEAR(Vector3::Distance(Vector3(start.x, 0, start.z), Vector3(p.x, 0, p.z)) / t * 3.6f, choice->m_BallSpeedKmh, 1e-3f)
        << "from the ball's start over t";
}

TEST_F(CatchPlanShortHopTest, TheShortHopNeedsALowPassingBallAnInfielderButTheCatcherAndTime)
{
    ASSERT_GT(m_Spot, 0.0f);
    const float t = m_Ball->TimeAtPathDistance(m_Spot);
    const struct
    {
        const char* what;
        int32_t position;
        int32_t change;
    } cases[] = {
        {"the catcher", 2, 0},      {"an outfielder", 8, 0},      {"on the fly", 6, 1},  {"a reflex catch", 6, 2},
        {"after the fence", 6, 3},  {"evaluated later", 6, 4},    {"too slow", 6, 5},    {"a runner on second, one out", 6, 6},
    };
    for (const auto& c : cases)
    {
        m_Running->m_Count = 0;
        SetOuts(0);
        CatchChoice* choice = Hop(c.position);
        switch (c.change)
        {
            case 1: choice->m_OnTheFly = true; break;
            case 2: choice->m_Reflex = true; break;
            case 3: choice->m_AfterFence = true; break;
            case 4: choice->m_CatchTime = t; break;
            case 5:
                // Off the line and slow: he cannot get there 0.4 s early.
                choice->m_Fielder->m_ChargeStartSpeed = choice->m_Fielder->m_ChargeTopSpeed = 0.1f;
                static_cast<FieldUnitTesting::Actor*>(choice->m_Fielder->m_Player->m_Actor)->m_At = Vector3(3, 0, m_Spot);
                break;
            case 6:
                PutRunners({2});
                SetOuts(1);
                break;
            default: break;
        }
        const float before = choice->m_CatchTime;
        m_Plan->TryShortHop(choice, m_Ball);
        EXPECT_EQ(0, choice->m_MotionKind) << c.what;
        EXPECT_FLOAT_EQ(before, choice->m_CatchTime) << c.what;
    }
}

TEST_F(CatchPlanShortHopTest, WithTwoOutsTheShortHopKeepsItsLongerLimitAndARunnerOnFirstShortensIt)
{
    ASSERT_GT(m_Spot, 0.0f);
    PutRunners({2});
    SetOuts(2);
    CatchChoice* choice = Hop(6);
    m_Plan->TryShortHop(choice, m_Ball);
    EXPECT_EQ(2, choice->m_MotionKind) << "two outs: the limit stays 2.5 s";
    // A slow grounder that passes 13.5 m out low, after 2.1 s: inside
    // the 2.5 s limit, outside the 2.0 s one.
    Game::TrajectoryBuilder* slow = Batted(Vector3(0, 0.8f, 0), 0, -10, 18);
    const float t = slow->TimeAtPathDistance(13.5f);
    ASSERT_GT(t, 2.0f);
    ASSERT_LT(t, 2.5f);
    ASSERT_LT(slow->PositionAt(t).y, 1.0f);
    for (bool onFirst : {false, true})
    {
        m_Running->m_RunnerSlots[1] = nullptr;
        PutRunners(onFirst ? std::initializer_list<int32_t>{1, 2} : std::initializer_list<int32_t>{2});
        CatchChoice* late = ChoiceOf(6, Vector3(0, 0, 13.5f), Vector3(0, 0, 10), t - 0.3f, false);
        m_Plan->TryShortHop(late, slow);
        EXPECT_EQ(onFirst ? 0 : 2, late->m_MotionKind) << (onFirst ? "runner on first: 2.0 s" : "2.5 s");
    }
}

TEST_F(CatchPlanTest, AFlyCatchWithAPlayEndingMotionEndsThePlayOnEmptyBasesOrWithTwoOuts)
{
    Game::CatchMotionRow* ending = AddMotion(500, 1);
    Game::CatchMotionRow* plain = AddMotion(501, 0);
    const struct
    {
        const char* what;
        Game::CatchMotionRow* motion;
        bool onTheFly;
        int32_t runners;
        int32_t outs;
        bool endsPlay;
    } cases[] = {
        {"empty bases", ending, true, 0, 0, true},   {"runners, two outs", ending, true, 2, 2, true},
        {"runners, one out", ending, true, 1, 1, false}, {"on the ground", ending, false, 0, 0, false},
        {"a motion that cannot end it", plain, true, 0, 2, false}, {"no motion", nullptr, true, 0, 2, false},
    };
    for (const auto& c : cases)
    {
        CatchChoice* choice = ChoiceOf(8, Vector3(0, 0, 90), Vector3(0, 0, 88), 3.0f, c.onTheFly);
        choice->m_Motion = c.motion;
        choice->m_EndsPlay = true;
        m_Running->m_Count = c.runners;
        SetOuts(c.outs);
        m_Plan->MarkEndsPlay(choice);
        EXPECT_EQ(c.endsPlay, choice->m_EndsPlay) << c.what;
    }
}

TEST_F(CatchPlanTest, TheWallTestMarksADeepRunningCatchWithTheWallWithinThreeMetres)
{
    m_Field.AddBox(Vector3(-200, 0, 97), Vector3(200, 5, 98), 13);
    const struct
    {
        const char* what;
        float depth;
        int32_t kind;
        bool afterFence;
        bool atWall;
    } cases[] = {
        {"95 m, wall 2 m on", 95.0f, 1, false, true},   {"kind 6", 95.0f, 6, false, true},
        {"93.5 m: wall 3.5 m on", 93.5f, 1, false, false}, {"within 90 m", 89.0f, 1, false, false},
        {"after the fence", 95.0f, 1, true, false},     {"kind 4", 95.0f, 4, false, false},
    };
    for (const auto& c : cases)
    {
        CatchChoice* choice = ChoiceOf(8, Vector3(0, 0, 80), Vector3(0, 0, c.depth), 3.0f, true);
        choice->m_MotionKind = c.kind;
        choice->m_AfterFence = c.afterFence;
        m_Plan->MarkAtWall(choice);
        EXPECT_EQ(c.atWall, choice->m_AtWall) << c.what;
    }
}

TEST_F(CatchPlanTest, BuildKeepsTheFlyCatchFinishesItAndMakesOneChoicePerFielder)
{
    SeatDefence();
    AddMotion(Game::CatchChoice::kFallbackMotionId, 1);
    Game::TrajectoryBuilder* fly = Batted(Vector3(0, 1, 0), -20, 30, 38);
    ASSERT_TRUE(m_Plan->Build(fly));
    EXPECT_TRUE(m_Plan->get_Active());
    EXPECT_FALSE(m_Plan->get_Done());
    CatchChoice* choice = m_Plan->get_Choice();
    ASSERT_NE(nullptr, choice);
    EXPECT_TRUE(choice->m_OnTheFly);
    EXPECT_EQ(1, choice->m_BallClass);
    EXPECT_EQ(7, m_Plan->GetCatcherPosition()) << "the left fielder under the fly to left-centre";
    EXPECT_EQ(choice->m_Fielder->GetPosition(), choice->m_StartPoint) << "finished";
    EXPECT_EQ(0.0f, choice->m_CatchPoint.y);
    EXPECT_EQ(1, choice->m_MotionKind) << "no table offers a motion: row 101";
    EXPECT_EQ(Game::CatchMotionTable::GetRow(101), choice->m_Motion);
    EXPECT_TRUE(choice->m_EndsPlay) << "empty bases";
    EXPECT_FLOAT_EQ(choice->m_CatchTime, m_Plan->get_CatchTime());
    EXPECT_EQ(9, m_Plan->m_Evaluated->m_Size);
    EXPECT_EQ("f f f f f f f f f f f f f f f f f f ", CatchPlanTesting::Random().log) << "two effort draws per fielder, no motion draw";

    const uint64_t before = GetScriptRuntimeThreadAllocationCount();
    ASSERT_TRUE(m_Plan->Build(fly));
    EXPECT_EQ(9u, GetScriptRuntimeThreadAllocationCount() - before) << "one choice per fielder and nothing else";
}

TEST_F(CatchPlanTest, BuildTakesAGroundBallAtTheEarliestCatchAndAnswersFalseWithoutFielders)
{
    Game::TrajectoryBuilder* ground = Batted(Vector3(0, 1, 0), 20, -10, 35);
    EXPECT_FALSE(m_Plan->Build(ground)) << "nobody to send";
    EXPECT_FALSE(m_Plan->get_Active());
    EXPECT_EQ(nullptr, m_Plan->get_Choice());
    SeatDefence();
    m_Running->m_Count = 1;
    SetOuts(0);
    ASSERT_TRUE(m_Plan->Build(ground));
    CatchChoice* choice = m_Plan->get_Choice();
    EXPECT_FALSE(choice->m_OnTheFly);
    EXPECT_EQ(5, choice->m_BallClass);
    for (int32_t i = 0; i < m_Plan->m_Evaluated->m_Size; ++i)
    {
        CatchChoice* other = ScriptListGet(m_Plan->m_Evaluated, i);
        EXPECT_FALSE(other->m_OnTheFly);
        if (other != choice)
        {
            EXPECT_GE(other->m_CatchTime, choice->m_CatchTime) << other->m_Fielder->get_FieldPosition();
        }
    }
    EXPECT_FALSE(choice->m_EndsPlay);
}

TEST_F(CatchPlanTest, ApplyRemoteFillsThePlanFromThePeersValues)
{
    Fielder f = Seat(8, Vector3(0, 0, 80));
    AddMotion(77, 0, -0.2f, 0.1f);
    m_Field.AddBox(Vector3(-200, 0, 97), Vector3(200, 5, 98), 13);
    m_Plan->ApplyRemote(10, 8, 1, 2, 3, 6, true, false, 77, 1.0f, 95.0f, 150.0f, 4.0f, 12.0f, 60.0f, 7.5f, 0.4f);
    EXPECT_TRUE(m_Plan->get_Active());
    EXPECT_FALSE(m_Plan->get_Done());
    EXPECT_EQ(10, m_Group->get_PlayCode());
    CatchChoice* choice = m_Plan->get_Choice();
    ASSERT_NE(nullptr, choice);
    EXPECT_EQ(f.unit, choice->m_Fielder);
    EXPECT_EQ(1, choice->m_BallClass);
    EXPECT_EQ(2, choice->m_ReachMode);
    EXPECT_EQ(3, choice->m_ApproachSide);
    EXPECT_EQ(6, choice->m_MotionKind);
    EXPECT_TRUE(choice->m_OnTheFly);
    EXPECT_EQ(Vector3(1, 0, 95), choice->m_CatchPoint);
    EXPECT_FLOAT_EQ(150.0f, choice->m_CatchHeight);
    EXPECT_FLOAT_EQ(4.0f, choice->m_CatchTime);
    EXPECT_FLOAT_EQ(12.0f, choice->m_ApproachAngle);
    EXPECT_FLOAT_EQ(60.0f, choice->m_BallSpeedKmh);
    EXPECT_FLOAT_EQ(7.5f, choice->m_NeededSpeed);
    EXPECT_FLOAT_EQ(0.4f, choice->m_SpareTime);
    EXPECT_EQ(Game::CatchMotionTable::GetRow(77), choice->m_Motion);
    EXPECT_EQ(3, f.unit->m_Task);
    EXPECT_FLOAT_EQ(3.8f, f.unit->m_TaskStartTime);
    EXPECT_FLOAT_EQ(4.1f, f.unit->m_TaskTime);
    EXPECT_TRUE(choice->m_AtWall) << "the wall test as in Build";
    EXPECT_FLOAT_EQ(4.0f, m_Plan->get_CatchTime());

    AddMotion(1);
    m_Plan->ApplyRemote(11, 8, 5, 1, 1, 4, false, false, 999, 1.0f, 30.0f, 0.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(1, m_Plan->get_Choice()->m_MotionKind) << "no row 999: row 1, kind 1";
    EXPECT_EQ(Game::CatchMotionTable::GetRow(1), m_Plan->get_Choice()->m_Motion);
}

TEST_F(CatchPlanTest, ApplyRemoteRefusesADeadFielderAndValuesThatAreNotFinite)
{
    Fielder f = Seat(8, Vector3(0, 0, 80));
    m_Group->set_PlayCode(4);
    m_Plan->ApplyRemote(10, 7, 1, 1, 1, 1, true, false, 1, 1.0f, 60.0f, 150.0f, 4.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(m_Plan->get_Active()) << "no fielder at 7";
    EXPECT_EQ(4, m_Group->get_PlayCode());

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const int32_t bad[] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int32_t which : bad)
    {
        float values[8] = {1.0f, 60.0f, 150.0f, 4.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        values[which] = which % 2 == 0 ? nan : inf;
        m_Plan->set_Active(true);
        m_Plan->m_Choice = ScriptNew<CatchChoice>();
        f.unit->m_Task = 0;
        m_Plan->ApplyRemote(10, 8, 1, 1, 1, 1, true, false, 1, values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                            values[7]);
        EXPECT_FALSE(m_Plan->get_Active()) << which;
        EXPECT_EQ(nullptr, m_Plan->get_Choice()) << which;
        EXPECT_EQ(4, m_Group->get_PlayCode()) << which;
        EXPECT_EQ(0, f.unit->m_Task) << "the fielder is not sent: " << which;
    }
}
}  // namespace
