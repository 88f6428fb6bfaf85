#include <gtest/gtest.h>
#include <cfloat>
#include "Game/Match/Fielding/MoveTurnActions.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"

namespace
{
using FieldUnitTesting::Heading;
using FieldUnitTesting::Log;
using Game::MoveAction;
using Game::TurnAction;
using NuvexEngine::Vector3;

class MoveTurnActionsTest : public FieldUnitTesting::FieldUnitTest
{
protected:
    void SetUp() override
    {
        FieldUnitTest::SetUp();
        m_Fielder = FieldUnitTesting::MakeFielder(6, false);
    }
    MoveAction* Move(bool accelerating, float start, float end, Vector3 from, Vector3 to, bool readStart = false)
    {
        MoveAction* move = ScriptNew<MoveAction>();
        move->Init(m_Fielder.unit, readStart, accelerating, start, end, from, to, 10.0f);
        return move;
    }
    Vector3 At() { return m_Fielder.actor->m_At; }
    FieldUnitTesting::Fielder m_Fielder;
};

TEST_F(MoveTurnActionsTest, AcceleratingMovesArriveExactlyAtTheirEnd)
{
    struct Case
    {
        float duration, length, at, expected;
    } cases[] = {
        {0.8f, 4.0f, 0.4f, 1.0f},   // speed 5 m/s then, 2.5 m/s on average
        {0.8f, 4.0f, 0.6f, 2.25f},
        {3.0f, 10.0f, 0.5f, 0.5f},  // cruise 4 m/s after one second of acceleration
        {3.0f, 10.0f, 1.0f, 2.0f},
        {3.0f, 10.0f, 2.0f, 6.0f},
    };
    for (const Case& c : cases)
    {
        MoveAction* move = Move(true, 1.0f, 1.0f + c.duration, Vector3(0, 0, 0), Vector3(c.length, 0, 0));
        EXPECT_TRUE(move->Step(1.01f)) << "the start step";
        EXPECT_TRUE(move->Step(1.0f + c.at) == false);
        EXPECT_NEAR(c.expected, At().x, 1e-4f) << c.duration << " s, " << c.length << " m, after " << c.at << " s";
        move->Step(1.0f + c.duration);
        EXPECT_EQ(c.length, At().x) << "at the end point at the end time";
        EXPECT_TRUE(move->m_Stopped);
    }
}

TEST_F(MoveTurnActionsTest, AConstantMoveGoesAlongTheLineAndTheStartStepDoesNotMove)
{
    MoveAction* move = Move(false, 0.0f, 2.0f, Vector3(0, 0, 0), Vector3(0, 0, 8));
    EXPECT_FALSE(move->Step(0.0f)) << "only after the start time";
    EXPECT_TRUE(move->Step(0.5f));
    EXPECT_EQ("", Log()) << "the start step places nothing";
    EXPECT_FALSE(move->Step(1.0f));
    EXPECT_EQ("at(0,0,4,ground) ", Log());

    MoveAction* instant = Move(false, 1.0f, 1.0f, Vector3(0, 0, 0), Vector3(3, 0, 3));
    instant->Step(1.1f);
    instant->Step(1.2f);
    EXPECT_EQ(Vector3(3, 0, 3), At()) << "no length: straight to the end point";

    m_Fielder.actor->m_At = Vector3(5, 0, 5);
    MoveAction* reading = Move(false, 0.0f, 2.0f, Vector3(0, 0, 0), Vector3(5, 0, 9), true);
    reading->Step(0.1f);
    reading->Step(1.0f);
    EXPECT_EQ(Vector3(5, 0, 7), At()) << "the start point read at the first moving step";
}

TEST_F(MoveTurnActionsTest, AStoppedMoveNeverMovesAgainAndFinishPlacesOnlyAMoveNotStopped)
{
    MoveAction* move = Move(false, 0.0f, 2.0f, Vector3(0, 0, 0), Vector3(0, 0, 8));
    move->Step(0.1f);
    move->Stop();
    move->Step(1.0f);
    move->Finish();
    EXPECT_EQ("", Log());
    MoveAction* other = Move(false, 0.0f, 2.0f, Vector3(0, 0, 0), Vector3(0, 0, 8));
    other->Finish();
    EXPECT_EQ("at(0,0,8,ground) ", Log());
    EXPECT_TRUE(other->m_Stopped);

    MoveAction* shifted = Move(false, 3.0f, 5.0f, Vector3(0, 0, 0), Vector3(0, 0, 8));
    shifted->ShiftTimes(2.5f);
    EXPECT_EQ(0.5f, shifted->m_StartTime);
    EXPECT_EQ(2.5f, shifted->m_EndTime);
}

TEST_F(MoveTurnActionsTest, APlainTurnBlendsToItsFacingAndANegativeDurationNeverStarts)
{
    TurnAction* turn = ScriptNew<TurnAction>();
    turn->Init(m_Fielder.unit, false, false, false, Vector3(0, 0, 0), Vector3(10, 0, 0), 1.0f, 1.0f);
    turn->Step(0.5f);
    EXPECT_TRUE(turn->m_Pending) << "waits for its start";
    turn->Step(1.0f);
    EXPECT_FALSE(turn->m_Pending);
    EXPECT_EQ(2.0f, turn->m_EndTime) << "start plus duration";
    EXPECT_NEAR(0.0f, Heading(m_Fielder.unit->m_Rotation), 1e-3f);
    turn->Step(1.5f);
    EXPECT_NEAR(45.0f, Heading(m_Fielder.unit->m_Rotation), 1e-3f);
    turn->Step(2.01f);
    EXPECT_NEAR(90.0f, Heading(m_Fielder.unit->m_Rotation), 1e-3f);
    EXPECT_FALSE(turn->get_Started()) << "over";

    FieldUnitTesting::Fielder other = FieldUnitTesting::MakeFielder(6, false);
    TurnAction* never = ScriptNew<TurnAction>();
    never->Init(other.unit, false, false, false, Vector3(0, 0, 0), Vector3(10, 0, 0), -1.0f, 0.0f);
    never->Step(0.5f);
    never->Step(5.0f);
    EXPECT_EQ(0, other.unit->m_RotationSets) << "its rotation stays as it was";
    EXPECT_FALSE(never->get_Started());

    TurnAction* shifted = ScriptNew<TurnAction>();
    shifted->Init(other.unit, false, false, false, Vector3(0, 0, 0), Vector3(10, 0, 0), 1.0f, 4.0f);
    shifted->ShiftTimes(1.0f);
    EXPECT_EQ(3.0f, shifted->m_StartTime);
}

TEST_F(MoveTurnActionsTest, AHandedTurnPassesTheSideItsRuleChoosesAndStraightAheadIsOneStage)
{
    // A target behind to the right: heading 150, a signed angle of -150
    // from the facing; the side flag picks the way round.
    struct Case
    {
        bool side;
        float middle;
    } cases[] = {{true, 75.0f}, {false, -105.0f}};
    for (const Case& c : cases)
    {
        FieldUnitTesting::Fielder f = FieldUnitTesting::MakeFielder(6, false);
        TurnAction* turn = ScriptNew<TurnAction>();
        turn->Init(f.unit, true, c.side, true, Vector3(0, 0, 0), Vector3(0.5f, 0, -0.8660254f), 2.0f, 1.0f);
        turn->Step(1.0f);
        EXPECT_TRUE(turn->m_TwoStage);
        turn->Step(2.0f);
        EXPECT_NEAR(c.middle, Heading(f.unit->m_Rotation), 1e-2f) << "halfway: the middle facing, side " << c.side;
        turn->Step(3.5f);
        EXPECT_NEAR(150.0f, Heading(f.unit->m_Rotation), 1e-2f);
    }

    TurnAction* ahead = ScriptNew<TurnAction>();
    ahead->Init(m_Fielder.unit, true, true, true, Vector3(0, 0, 0), Vector3(0, 0, 5), 1.0f, 0.0f);
    ahead->Step(0.0f);
    EXPECT_TRUE(ahead->get_Started());
    EXPECT_FALSE(ahead->m_TwoStage) << "an angle of 0 is a single-stage turn";
}

TEST_F(MoveTurnActionsTest, ATurnTowardTheBallBeginsAtItsStartAndEndsFacingTheBall)
{
    Game::TurnTowardAction* turn = ScriptNew<Game::TurnTowardAction>();
    turn->Init(m_Fielder.unit, 1.0f, 1.0f);
    turn->Step(0.5f, Vector3(10, 0, 0));
    EXPECT_FALSE(turn->get_Started());
    turn->Step(1.5f, Vector3(10, 0, 0));
    EXPECT_TRUE(turn->get_Started());
    EXPECT_NEAR(45.0f, Heading(m_Fielder.unit->m_Rotation), 1e-3f);
    turn->Step(2.1f, Vector3(10, 0, 0));
    EXPECT_NEAR(90.0f, Heading(m_Fielder.unit->m_Rotation), 1e-3f);
    EXPECT_EQ(-1.0f, turn->m_StartTime);
    EXPECT_FALSE(turn->get_Started());
}

TEST_F(MoveTurnActionsTest, TurnInPlaceFiresFromTwentyDegreesOffAtMostEveryTwoSeconds)
{
    Game::TurnInPlaceAction* turn = ScriptNew<Game::TurnInPlaceAction>();
    turn->Init(m_Fielder.unit, 1.0f);
    EXPECT_FALSE(turn->Step(false, 1.0f, Vector3(10, 0, 0)));
    EXPECT_FALSE(turn->get_Started()) << "only after its start time";
    EXPECT_FALSE(turn->Step(false, 1.5f, Vector3(1, 0, 10))) << "about 6 degrees off: no turn";
    EXPECT_TRUE(turn->get_Started());
    EXPECT_EQ(1.6f, turn->m_NextCheck) << "checks again 0.1 s later";
    EXPECT_FALSE(turn->Step(false, 1.55f, Vector3(10, 0, 0))) << "before the next check";
    EXPECT_TRUE(turn->Step(false, 1.6f, Vector3(10, 0, 0)));
    EXPECT_EQ("trigger(TurnInPlace) float(TurnAngle,-90) ", Log());
    EXPECT_FALSE(turn->Step(false, 3.5f, Vector3(10, 0, 0))) << "waits two seconds after a turn";
    EXPECT_TRUE(turn->Step(false, 3.7f, Vector3(-10, 0, 0)));

    const float threshold[] = {19.5f, 20.5f};
    for (float degrees : threshold)
    {
        Game::TurnInPlaceAction* edge = ScriptNew<Game::TurnInPlaceAction>();
        edge->Init(m_Fielder.unit, 0.0f);
        const float radians = degrees * 0.017453292f;
        const bool fired = edge->Step(false, 1.0f, Vector3(-std::sin(radians) * 10.0f, 0, std::cos(radians) * 10.0f));
        EXPECT_EQ(degrees >= 20.0f, fired) << degrees << " degrees";
    }
}
}  // namespace
