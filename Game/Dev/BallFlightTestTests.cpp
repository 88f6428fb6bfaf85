#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Dev/BallFlightTest.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Ball/testing/BallScene.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Transform.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace BallFlightTestTesting
{
std::vector<std::string>& Notes()
{
    static std::vector<std::string> s_Notes;
    return s_Notes;
}

std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

// Stands in for the path builder: notes every call with the launch it was
// given and fails the first m_Failures builds.
class RecordingBuilder : public Game::TrajectoryBuilder
{
public:
    int32_t m_Failures;

    void Reset() override
    {
        Notes().push_back("reset");
        TrajectoryBuilder::Reset();
    }
    bool Build(ScriptingObject* owner, bool momentumGiven, bool throwMode, float value) override
    {
        Notes().push_back("build(" + Number(m_PitchAngle) + (owner == nullptr ? ",none" : ",owner") + (momentumGiven ? ",momentum" : ",speed") +
                          (throwMode ? ",throw," : ",batted,") + Number(value) + ")");
        if (m_Failures <= 0)
            return true;
        --m_Failures;
        return false;
    }
    void FixedStep(float dt) override { Notes().push_back("step(" + Number(dt) + ")"); }
};

std::set<int32_t>& ReleasedKeys()
{
    static std::set<int32_t> s_Keys;
    return s_Keys;
}
bool KeyUp(int32_t key)
{
    return ReleasedKeys().count(key) != 0;
}

// The ball's transform: the ball scene's fallback transform, which every
// component outside a scene answers.
NuvexEngine::Transform*& BallTransform()
{
    return BallSceneTesting::BallScene::FallbackTransform();
}
NuvexEngine::Vector3& BallPosition()
{
    return BallSceneTesting::BallScene::FallbackPosition();
}

class BallFlightTestTest : public ::testing::Test
{
protected:
    DataTableTesting::ScopedTableAssets m_Assets;

    void SetUp() override
    {
        Notes().clear();
        ReleasedKeys().clear();
        ControlTesting::InstallClock();
        AnalyticFieldTesting::AnalyticField::InstallNatives();
        AddInternalCall("NuvexEngine.Input::GetKeyUpInt(System.Int32)", reinterpret_cast<const void*>(&KeyUp));
        BallSceneTesting::BallScene::InstallNatives();
        BallPosition() = NuvexEngine::Vector3(9, 9, 9);
    }

    Game::BallFlightTest* NewTest(int32_t failures)
    {
        RecordingBuilder* builder = ScriptNew<RecordingBuilder>();
        builder->m_Failures = failures;
        Game::BallFlightTest* test = ScriptNew<Game::BallFlightTest>();
        test->m_Trajectory = builder;
        test->m_TestYaw = 30.0f;
        test->m_TestPitch = 10.0f;
        test->m_TestSpeed = 120.0f;
        return test;
    }
};

TEST_F(BallFlightTestTest, ALaunchSetsTheFixedLaunchAndBuildsFromAReportedSpeed)
{
    Game::BallFlightTest* test = NewTest(0);
    test->Launch();
    EXPECT_EQ((std::vector<std::string>{"reset", "build(10,none,speed,batted,120)"}), Notes());
    Game::TrajectoryBuilder* builder = test->m_Trajectory;
    EXPECT_EQ(30.0f, builder->get_Yaw());
    EXPECT_TRUE(builder->get_Rotation() == Game::BallFlight::YawRotation(30.0f));
    EXPECT_EQ(0.145f, builder->get_Mass());
    EXPECT_EQ(NuvexEngine::Vector3(0, 0.5f, 0), builder->get_StartPosition());
    EXPECT_FALSE(builder->m_CurveOn);
    EXPECT_EQ(0.0f, builder->m_CurveYaw);
    EXPECT_EQ(0.0f, builder->m_CurveParam);
}

TEST_F(BallFlightTestTest, AFailedBuildRaisesThePitchAndBuildsAgain)
{
    Game::BallFlightTest* test = NewTest(2);
    test->Launch();
    EXPECT_EQ((std::vector<std::string>{"reset", "build(10,none,speed,batted,120)", "build(11,none,speed,batted,120)",
                                        "build(12,none,speed,batted,120)"}),
              Notes());
    EXPECT_EQ(12.0f, test->m_TestPitch) << "kept on the component";
}

TEST_F(BallFlightTestTest, ALaunchGivesUpAfterNinetyTries)
{
    GameLogTesting::Recorder log;
    Game::BallFlightTest* test = NewTest(1000);
    test->Launch();
    EXPECT_EQ(91u, Notes().size()) << "a reset and 90 builds";
    EXPECT_EQ("build(99,none,speed,batted,120)", Notes().back());
    EXPECT_EQ(99.0f, test->m_TestPitch);
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ("90", log.Entries()[0].args.at(0));
}

TEST_F(BallFlightTestTest, KeysLaunchAndResetAndEveryFrameSteps)
{
    Game::BallFlightTest* test = NewTest(0);
    ControlTesting::Clock().deltaTime = 0.125f;
    test->Update();
    EXPECT_EQ((std::vector<std::string>{"step(0.125)"}), Notes());

    Notes().clear();
    ReleasedKeys() = {32};
    test->Update();
    EXPECT_EQ((std::vector<std::string>{"reset", "build(10,none,speed,batted,120)", "step(0.125)"}), Notes());
    EXPECT_EQ(NuvexEngine::Vector3(9, 9, 9), BallPosition());

    Notes().clear();
    ReleasedKeys() = {13};
    test->Update();
    EXPECT_EQ((std::vector<std::string>{"reset", "step(0.125)"}), Notes());
    EXPECT_EQ(NuvexEngine::Vector3(0, 0.5f, 0), BallPosition()) << "the ball back at the start";
}

TEST_F(BallFlightTestTest, WithoutATrajectoryTheFrameRaisesTheNullReference)
{
    Game::BallFlightTest* test = NewTest(0);
    test->m_Trajectory = nullptr;
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([test] { test->Update(); }).find("NullReferenceException"));
    ReleasedKeys() = {32};
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([test] { test->Update(); }).find("NullReferenceException"));
}

TEST_F(BallFlightTestTest, StartLoadsTheFlightTuning)
{
    m_Assets.Set(Game::BallFlightTuning::kAssetName, "0.99997\n0.5\n0.7\n0.6\n0.4\n1.2\n8\n");
    NewTest(0)->Start();
    EXPECT_EQ(0.99997f, Game::BallFlightTuning::Get(0));
    EXPECT_EQ(8.0f, Game::BallFlightTuning::Get(6));
    for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
        Game::BallFlightTuning::get_Instance()->Set(i, 0.0f);
}

TEST_F(BallFlightTestTest, TheBuildersFirstArcPlaysBackOnItsSteps)
{
    Game::TrajectoryBuilder* builder = ScriptNew<Game::TrajectoryBuilder>();
    builder->Reset();
    builder->set_Mass(0.145f);
    builder->set_PitchAngle(30.0f);
    builder->set_StartPosition(NuvexEngine::Vector3(0, 0.5f, 0));
    ASSERT_TRUE(builder->Build(nullptr, false, false, 120.0f));
    EXPECT_EQ(120.0f, builder->get_Speed());
    Game::BallFlight* arc = builder->GetFlight(0);
    EXPECT_EQ(arc->get_EndTime(), builder->get_TotalTime());
    EXPECT_GT(builder->get_TotalTime(), 0.0f);
    builder->FixedStep(0.1f);
    EXPECT_EQ(arc->PositionAt(0.1f), BallPosition());
    builder->FixedStep(100.0f);
    EXPECT_EQ(arc->PositionAt(builder->get_TotalTime()), BallPosition()) << "placed at the end";
    EXPECT_FLOAT_EQ(100.1f, builder->get_CurrentTime()) << "the playback time runs past the end";
    EXPECT_FALSE(builder->m_Flying);
    EXPECT_FLOAT_EQ(100.1f, builder->get_Elapsed());
    builder->FixedStep(0.5f);
    EXPECT_FLOAT_EQ(100.6f, builder->get_Elapsed()) << "counted flying or not";
}
}  // namespace BallFlightTestTesting

NUVEX_SCRIPT_CLASS(BallFlightTestTesting::RecordingBuilder, Game::TrajectoryBuilder, NUVEX_GAME_ASSEMBLY, "BallFlightTestTesting", "RecordingBuilder");
