#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Match/Ball/testing/BallScene.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Running/StraightMove.h"
#include "Game/Match/Running/testing/MoveRecorder.h"
#include "Game/Match/Simulation/PlayTimer.h"

namespace
{
using NuvexEngine::Vector3;

class StraightMoveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ControlTesting::InstallClock();
        m_Move = Game::MatchNew<Game::StraightMove>(static_cast<NuvexEngine::GameObject*>(nullptr), MoveTesting::NewSink(&m_Points, &m_Casts));
    }
    std::vector<Vector3> m_Points;
    std::vector<bool> m_Casts;
    Game::StraightMove* m_Move = nullptr;
};

TEST_F(StraightMoveTest, AtTheDurationItIsAtToButNotDoneAndLaterItIsDone)
{
    m_Move->Start(true, false, Vector3(0, 0, 0), Vector3(10, 0, 20), 2.0f);
    m_Move->Step(2.0f);
    ASSERT_EQ(1u, m_Points.size());
    EXPECT_EQ(Vector3(10, 0, 20), m_Points[0]) << "From + (To - From) x 1";
    EXPECT_FALSE(m_Move->get_Done());
    EXPECT_TRUE(m_Move->get_Timer()->get_Running());
    m_Move->Step(2.01f);
    EXPECT_EQ(Vector3(10, 0, 20), m_Points.back());
    EXPECT_TRUE(m_Move->get_Done());
    EXPECT_FALSE(m_Move->get_Timer()->get_Running()) << "the clock stops with the move";
}

TEST_F(StraightMoveTest, DurationAndRemainingTimeByTheGivenOrTheOwnClock)
{
    m_Move->Start(true, false, Vector3(0, 0, 0), Vector3(8, 0, 0), 4.0f);
    EXPECT_FLOAT_EQ(4.0f, m_Move->GetDuration());
    EXPECT_FLOAT_EQ(3.0f, m_Move->GetRemaining(1.0f));
    m_Move->SetElapsed(1.5f);
    EXPECT_FLOAT_EQ(2.5f, m_Move->GetRemaining(-1.0f)) << "-1: the own clock";
    EXPECT_FLOAT_EQ(2.5f, m_Move->GetRemaining());
    m_Move->Stop();
    EXPECT_TRUE(m_Move->get_Done());
    EXPECT_FALSE(m_Move->get_Timer()->get_Running());
}

TEST_F(StraightMoveTest, TheOwnClockStepsOnlyWhileRunningAndNotDone)
{
    m_Move->Start(false, false, Vector3(0, 0, 0), Vector3(4, 0, 0), 1.0f);
    m_Move->FixedStep();
    EXPECT_TRUE(m_Points.empty()) << "clock not started";
    m_Move->get_Timer()->Start(true);
    m_Move->FixedStep();  // the test clock's frame: 0.25 s
    ASSERT_EQ(1u, m_Points.size());
    EXPECT_EQ(Vector3(1, 0, 0), m_Points[0]);
    m_Move->Stop();
    m_Move->FixedStep();
    EXPECT_EQ(1u, m_Points.size()) << "done: nothing";
}

TEST_F(StraightMoveTest, APendingStartTakesTheTargetsGroundPointOnTheFirstOwnStepAndFacingIsSetOnceByStart)
{
    BallSceneTesting::BallScene scene;
    scene.Install();
    BallSceneTesting::Node* node = scene.NewObject("Runner");
    node->localPosition = Vector3(2, 5, 0);
    Game::StraightMove* move = Game::MatchNew<Game::StraightMove>(node->object, static_cast<Game::PositionSink*>(nullptr));
    move->Start(true, true, Vector3(100, 0, 100), Vector3(12, 0, 10), 1.0f);
    const NuvexEngine::Quaternion facing = BallSceneTesting::BallScene::WorldRotation(node);
    EXPECT_NE(0.0f, facing.y) << "turned toward To";
    move->FixedStep();  // 0.25 s
    EXPECT_EQ(Vector3(2, 0, 0), move->m_From) << "(x, 0, z) of the target, not the given start";
    EXPECT_FALSE(move->m_FromPending);
    EXPECT_EQ(Vector3(4.5f, 0, 2.5f), BallSceneTesting::BallScene::WorldPosition(node));
    node->localRotation = NuvexEngine::Quaternion(0, 0, 0, 1);
    move->FixedStep();
    EXPECT_EQ(0.0f, BallSceneTesting::BallScene::WorldRotation(node).y) << "stepping never turns the object";
}

TEST_F(StraightMoveTest, ADurationThatCannotBePlayedEndsAtToOnTheFirstStepWithOneLogLine)
{
    const float infinite = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float duration : {infinite, nan, -1.0f})
    {
        m_Points.clear();
        GameLogTesting::Recorder log;
        m_Move->Start(true, false, Vector3(0, 0, 0), Vector3(5, 0, 5), duration);
        m_Move->FixedStep();
        ASSERT_EQ(1u, m_Points.size()) << duration;
        EXPECT_EQ(Vector3(5, 0, 5), m_Points[0]) << duration;
        EXPECT_TRUE(m_Move->get_Done()) << duration;
        ASSERT_EQ(1u, log.Entries().size()) << duration;
        EXPECT_NE(std::string::npos, log.Entries()[0].text.find("an unnamed runner")) << log.Entries()[0].text;
        m_Move->FixedStep();
        EXPECT_EQ(1u, log.Entries().size()) << "once";
    }
    GameLogTesting::Recorder log;
    m_Move->Start(true, false, Vector3(5, 0, 5), Vector3(5, 0, 5), 0.0f);
    m_Move->Step(0.0f);
    EXPECT_TRUE(m_Move->get_Done()) << "a zero-length move ends at once";
    EXPECT_TRUE(std::isfinite(m_Points.back().x));
    EXPECT_EQ(0u, log.Entries().size()) << "and is no fault";
}
}  // namespace
