#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/GameConstants.h"
#include "Game/Match/Ball/BallPhysics.h"

namespace
{
using Game::BallPhysics;
using Game::GameConstants;

// The game constants set for one test and zeroed after it (they persist
// across loads by design).
class BallJudgementTest : public ::testing::Test
{
protected:
    void SetUp() override { Zero(); }
    void TearDown() override { Zero(); }
    static void Zero()
    {
        for (int32_t i = 0; i < GameConstants::kCount; ++i)
            C(i, 0.0f);
    }
    static void C(int32_t index, float value) { GameConstants::get_Instance()->Set(index, value); }
    static void Set(std::initializer_list<std::pair<int32_t, float>> values)
    {
        for (const auto& [index, value] : values)
            C(index, value);
    }
    // Every knot apart and every factor 1: a product of ones.
    static void Neutral()
    {
        Set({{0, 1.0f}, {1, 40.0f}, {2, 20.0f}, {3, 0.0f}, {4, 1.0f}, {5, 1.0f}, {6, 1.0f}, {7, -30.0f}, {8, 0.0f}, {9, 30.0f},
             {10, 1.0f}, {11, 1.0f}, {12, 1.0f}, {13, 150.0f}, {14, 100.0f}, {15, 50.0f}, {16, 1.0f}, {17, 1.0f}, {18, 1.0f}});
    }
};

TEST_F(BallJudgementTest, WithUnitFactorsTheResultIsTheScaleForAnyInput)
{
    Neutral();
    for (float angle : {-90.0f, 0.0f, 20.0f, 35.0f, 80.0f})
        for (float direction : {-60.0f, -30.0f, 0.0f, 12.0f, 75.0f})
            for (float speed : {0.0f, 75.0f, 100.0f, 400.0f})
                for (bool mirrored : {false, true})
                    EXPECT_FLOAT_EQ(1.0f, BallPhysics::BallJudgement(mirrored, angle, direction, speed)) << angle << " " << direction << " " << speed;
    C(0, 7.5f);
    EXPECT_FLOAT_EQ(7.5f, BallPhysics::BallJudgement(false, 10.0f, 10.0f, 10.0f));
}

TEST_F(BallJudgementTest, TheLaunchAngleFactorSwitchesPiecesAtTheMiddleKnotAndClampsOutside)
{
    Neutral();
    Set({{4, 0.2f}, {5, 0.6f}, {6, 1.8f}});
    struct Case
    {
        float angle;
        float factor;
    };
    for (const Case& c : {Case{20.0f, 0.6f},  // exactly the middle knot: the lower piece at t = 1
                          Case{20.0001f, 0.6f}, Case{30.0f, 0.4f}, Case{40.0f, 0.2f}, Case{90.0f, 0.2f}, Case{10.0f, 1.2f},
                          Case{0.0f, 1.8f}, Case{-45.0f, 1.8f}})
        EXPECT_NEAR(c.factor, BallPhysics::BallJudgement(false, c.angle, 0.0f, 100.0f), 1e-4f) << c.angle;
}

TEST_F(BallJudgementTest, OnlyTheSideKnotsAreMirrored)
{
    Neutral();
    Set({{10, 2.0f}, {11, 0.5f}, {12, 3.0f}});
    struct Case
    {
        bool mirrored;
        float direction;
        float factor;
    };
    for (const Case& c : {Case{false, 0.0f, 0.5f}, Case{true, 0.0f, 0.5f},  // the centre both ways
                          Case{false, -30.0f, 2.0f}, Case{false, 30.0f, 3.0f}, Case{true, -30.0f, 3.0f}, Case{true, 30.0f, 2.0f},
                          Case{false, -15.0f, 1.25f}, Case{true, 15.0f, 1.25f}, Case{false, 15.0f, 1.75f}, Case{true, -15.0f, 1.75f},
                          Case{false, -90.0f, 2.0f}, Case{true, 90.0f, 2.0f}})
        EXPECT_NEAR(c.factor, BallPhysics::BallJudgement(c.mirrored, 20.0f, c.direction, 100.0f), 1e-5f)
            << c.mirrored << " " << c.direction;

    // A centre away from 0 stays where it is for a mirrored batter: its
    // sides are the negated side knots.
    Set({{7, -40.0f}, {8, 10.0f}, {9, 40.0f}});
    EXPECT_NEAR(0.5f, BallPhysics::BallJudgement(true, 20.0f, 10.0f, 100.0f), 1e-5f);
    EXPECT_NEAR(2.0f, BallPhysics::BallJudgement(true, 20.0f, 40.0f, 100.0f), 1e-5f) << "mirrored: +40 is the first side";
    EXPECT_NEAR(3.0f, BallPhysics::BallJudgement(true, 20.0f, -40.0f, 100.0f), 1e-5f);
}

TEST_F(BallJudgementTest, TheSpeedFactorClampsBelowTheLowKnotAndAboveTheHighOne)
{
    Neutral();
    Set({{16, 4.0f}, {17, 2.0f}, {18, 0.5f}});
    struct Case
    {
        float speed;
        float factor;
    };
    for (const Case& c : {Case{0.0f, 0.5f}, Case{50.0f, 0.5f}, Case{75.0f, 1.25f}, Case{100.0f, 2.0f}, Case{125.0f, 3.0f},
                          Case{150.0f, 4.0f}, Case{1000.0f, 4.0f}})
        EXPECT_NEAR(c.factor, BallPhysics::BallJudgement(false, 20.0f, 0.0f, c.speed), 1e-5f) << c.speed;
}

TEST_F(BallJudgementTest, TheResultIsTheProductOfTheThreeFactorsAndTheScale)
{
    Neutral();
    Set({{0, 10.0f}, {5, 0.5f}, {11, 0.4f}, {17, 3.0f}});
    EXPECT_NEAR(10.0f * 0.5f * 0.4f * 3.0f, BallPhysics::BallJudgement(false, 20.0f, 0.0f, 100.0f), 1e-5f);
    EXPECT_NEAR(-6.0f, (C(0, -10.0f), BallPhysics::BallJudgement(true, 20.0f, 0.0f, 100.0f)), 1e-5f) << "a negative scale turns the other way";
}

TEST_F(BallJudgementTest, EachConstantIsReadAtTheCallAndAMissingTableValueIsZero)
{
    Neutral();
    EXPECT_FLOAT_EQ(1.0f, BallPhysics::BallJudgement(false, 20.0f, 0.0f, 100.0f));
    C(0, 2.0f);
    EXPECT_FLOAT_EQ(2.0f, BallPhysics::BallJudgement(false, 20.0f, 0.0f, 100.0f)) << "no cached value";
    Zero();
    GameLogTesting::Recorder log;
    EXPECT_EQ(0.0f, BallPhysics::BallJudgement(false, 20.0f, 5.0f, 100.0f)) << "an unloaded table gives no curve";
    EXPECT_EQ(0u, log.Entries().size()) << "indices 0 to 27 are all in the table";
}

TEST_F(BallJudgementTest, TheSpeedCurveTestsItsBandsInOrderAndALaterMatchWins)
{
    // Rising band [20, 40) from 0.1 to the flat value 0.5; flat [40, 60);
    // last band [60, 100) from 0.5 to 0.9.
    Set({{19, 40.0f}, {20, 20.0f}, {21, 0.1f}, {22, 60.0f}, {23, 40.0f}, {24, 0.5f}, {25, 100.0f}, {26, 60.0f}, {27, 0.9f}});
    struct Case
    {
        float speed;
        float value;
    };
    for (const Case& c : {Case{0.0f, 0.0f}, Case{19.99f, 0.0f}, Case{20.0f, 0.1f}, Case{30.0f, 0.3f}, Case{40.0f, 0.5f},
                          Case{50.0f, 0.5f}, Case{60.0f, 0.5f}, Case{80.0f, 0.7f}, Case{99.0f, 0.89f},
                          Case{100.0f, 0.0f},  // at the last band's end: 0, not its end value
                          Case{500.0f, 0.0f}})
        EXPECT_NEAR(c.value, BallPhysics::BallJudgementSpeedCurve(c.speed), 1e-5f) << c.speed;

    // Overlapping bands: the flat band overrides the rising one where both
    // hold, and the last band overrides both.
    Set({{19, 50.0f}, {20, 0.0f}, {21, 0.0f}, {22, 80.0f}, {23, 25.0f}, {24, 0.5f}, {25, 90.0f}, {26, 70.0f}, {27, 1.5f}});
    EXPECT_NEAR(0.2f, BallPhysics::BallJudgementSpeedCurve(20.0f), 1e-5f) << "rising only";
    EXPECT_NEAR(0.5f, BallPhysics::BallJudgementSpeedCurve(30.0f), 1e-5f) << "the flat band wins over the rising one";
    EXPECT_NEAR(0.9f, BallPhysics::BallJudgementSpeedCurve(78.0f), 1e-5f) << "the last band wins over the flat one";
    EXPECT_EQ(0.0f, BallPhysics::BallJudgementSpeedCurve(std::numeric_limits<float>::quiet_NaN())) << "in no band";
}
}  // namespace
