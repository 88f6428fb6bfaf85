#include <gtest/gtest.h>
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Fielding/BallPickupExecution.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace BallPickupTesting
{
class Ball : public Game::MatchBall
{
public:
    Game::TrajectoryBuilder* m_Body;
    Game::TrajectoryBuilder* get_Trajectory() override { return m_Body; }
};
}  // namespace BallPickupTesting

NUVEX_SCRIPT_CLASS(BallPickupTesting::Ball, Game::MatchBall, NUVEX_GAME_ASSEMBLY, "BallPickupTesting", "Ball");

namespace
{
using FieldUnitTesting::Fielder;
using NuvexEngine::Vector3;

class BallPickupExecutionTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    void SetUp() override
    {
        CatchPlanTest::SetUp();
        m_Row = CatchPlanTesting::AddMotion(Game::BallPickupExecution::kPickupMotionId);
        m_Pickup = m_Group->get_BallPickup();
        m_Group->m_PlayClock = 4.0f;
    }
    // A path never built: the ball stays at home plate for every time.
    Game::TrajectoryBuilder* StillBall()
    {
        Game::TrajectoryBuilder* path = ScriptNew<Game::TrajectoryBuilder>();
        path->m_CachedPtr = &FieldUnitTesting::g_LiveMarker;
        path->Reset();
        return path;
    }
    Game::CatchMotionRow* m_Row = nullptr;
    Game::BallPickupExecution* m_Pickup = nullptr;
};

TEST_F(BallPickupExecutionTest, TheGroupOwnsAResetPickupAndResetClearsAStartedOne)
{
    ASSERT_NE(nullptr, m_Pickup);
    EXPECT_FALSE(m_Pickup->get_Active());
    EXPECT_FALSE(m_Pickup->get_Done());
    EXPECT_EQ(nullptr, m_Pickup->get_Fielder());
    EXPECT_TRUE(m_Group->IsSettled());

    Fielder catcher = Seat(2, Vector3(0, 0, 3));
    m_Pickup->Start(catcher.unit, StillBall());
    EXPECT_FALSE(m_Group->IsSettled()) << "an open pick-up keeps the play open";
    m_Pickup->set_Done(true);
    EXPECT_TRUE(m_Group->IsSettled());
    m_Group->Clear();
    EXPECT_FALSE(m_Pickup->get_Active());
    EXPECT_FALSE(m_Pickup->get_Done());
    EXPECT_EQ(nullptr, m_Pickup->get_Fielder());
    EXPECT_EQ(nullptr, m_Pickup->get_Motion());
}

TEST_F(BallPickupExecutionTest, ThePickupIsTheEarliestTenthStrictlyWithinReach)
{
    // The ball lies at home plate; the fielder approaches at 2.5 m/s with
    // no reaction time, so at distance d he is there after d / 2.5 s.
    struct Case
    {
        float distance;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 1.1f},    // within reach from the first searched time
        {5.0f, 2.1f},    // exactly 2.0 s away: 2.0 itself does not count
        {7.0f, 2.9f},    // exactly 2.8 s away: only 2.9 is left
        {7.5f, 3.0f},    // exactly 3.0 s away: no searched time passes
        {100.0f, 3.0f},  // never within reach
    };
    for (const Case& c : cases)
    {
        Fielder catcher = Seat(2, Vector3(0, 0, -c.distance));
        m_Pickup->Reset();
        m_Pickup->Start(catcher.unit, StillBall());
        EXPECT_TRUE(m_Pickup->get_Active()) << c.distance;
        EXPECT_FALSE(m_Pickup->get_Done()) << c.distance;
        EXPECT_EQ(catcher.unit, m_Pickup->get_Fielder()) << c.distance;
        EXPECT_EQ(m_Row, m_Pickup->get_Motion()) << c.distance;
        EXPECT_FLOAT_EQ(4.0f + c.expected, m_Pickup->get_PickupTime()) << "on the play clock, " << c.distance;
        EXPECT_EQ(Vector3(0, 0, 0), m_Pickup->get_PickupPoint()) << c.distance;
    }
}

TEST_F(BallPickupExecutionTest, ARollingBallIsMetWhereItIsAtThePickupTimeOnTheGround)
{
    Game::TrajectoryBuilder* path = CatchPlanTesting::Batted(Vector3(0, 1, 0), 10.0f, 5.0f, 25.0f);
    const Vector3 at2 = path->PositionAt(2.0f);
    Fielder catcher = Seat(6, Vector3(at2.x + 2.0f, 0, at2.z));
    m_Pickup->Start(catcher.unit, path);
    const float t = m_Pickup->get_PickupTime() - 4.0f;
    ASSERT_GE(t, 1.1f - 1e-5f);
    ASSERT_LT(t, 2.95f) << "he stands near where the ball rolls: he gets there within the range";
    auto reaches = [&](float time) { return Vector3::Distance(catcher.unit->GetPosition(), path->PositionAt(time)) / 2.5f < time; };
    EXPECT_TRUE(reaches(t));
    for (float earlier = t - 0.1f; earlier > 1.1f - 1e-4f; earlier -= 0.1f)
        EXPECT_FALSE(reaches(earlier)) << earlier;
    const Vector3 ball = path->PositionAt(t);
    const Vector3 point = m_Pickup->get_PickupPoint();
    EXPECT_FLOAT_EQ(ball.x, point.x);
    EXPECT_FLOAT_EQ(ball.z, point.z);
    EXPECT_EQ(0.0f, point.y);
}

TEST_F(BallPickupExecutionTest, WithoutALiveFielderOrAPathNothingStarts)
{
    Fielder catcher = Seat(2, Vector3(0, 0, -1));
    m_Pickup->Start(nullptr, StillBall());
    EXPECT_FALSE(m_Pickup->get_Active());
    m_Pickup->Start(catcher.unit, nullptr);
    EXPECT_FALSE(m_Pickup->get_Active());
    EXPECT_EQ(nullptr, m_Pickup->get_Fielder());
    m_Pickup->Start(ScriptNew<Game::FielderMotion>(), StillBall());
    EXPECT_FALSE(m_Pickup->get_Active());
}

TEST_F(BallPickupExecutionTest, TheLoosePitchSendsTheCatcherAndHisPickupHandsHimTheBall)
{
    Fielder catcher = Seat(2, Vector3(0, 0, -1));
    catcher.actor->m_BallAnchor = FieldUnitTesting::NewLive<NuvexEngine::GameObject>();
    auto* ball = ScriptNew<BallPickupTesting::Ball>();
    ball->m_Body = StillBall();
    m_Controller->m_Ball = ball;
    // The holder's decision after the pick-up asks which side fields.
    m_Controller->m_State->m_Scoreboard = ScriptNew<Game::Scoreboard>();
    Game::DelayedCallScheduler::Init(m_Group);

    m_Group->StartLoosePitchPickup();
    ASSERT_TRUE(m_Pickup->get_Active());
    EXPECT_EQ(catcher.unit, m_Pickup->get_Fielder());
    EXPECT_EQ(4, catcher.unit->m_Task);
    EXPECT_TRUE(Game::DelayedCallScheduler::IsPending(ScriptingStringNew(Game::FielderGroup::kPickupStepKey)));

    FieldUnitTesting::Log().clear();
    m_Group->CompletePickup();
    EXPECT_TRUE(m_Pickup->get_Done());
    EXPECT_EQ(2, m_Group->m_BallHolderPosition);
    EXPECT_NE(std::string::npos, FieldUnitTesting::Log().find("attach(")) << FieldUnitTesting::Log();
    EXPECT_TRUE(m_Group->IsSettled());
}

TEST_F(BallPickupExecutionTest, APickupWithoutAFielderHandsNobodyTheBall)
{
    m_Group->m_BallHolderPosition = 0;
    m_Group->m_BallArrived = true;
    m_Group->CompletePickup();
    EXPECT_FALSE(m_Group->m_BallArrived);
    EXPECT_FALSE(m_Pickup->get_Done());
    EXPECT_EQ(0, m_Group->m_BallHolderPosition);
}
}  // namespace
