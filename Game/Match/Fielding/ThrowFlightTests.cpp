#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowMath.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Fielding/testing/ThrowTestSupport.h"

namespace
{
using FieldUnitTesting::Fielder;
using NuvexEngine::Vector3;
using ThrowTesting::Random;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class ThrowFlightTest : public ThrowTesting::ThrowTest
{
protected:
    void SetUp() override
    {
        ThrowTest::SetUp();
        m_Flight = m_Group->get_ThrowFlight();
        // The shortstop throws ahead (+z is his facing) to the first baseman.
        m_Thrower = Seat(6, Vector3(-8, 0, 0));
        m_Receiver = Seat(3, Vector3(-8, 0, 30));
    }
    Game::ThrowInfo* Info() { return m_Flight->m_Info; }
    Game::ThrowFlight* m_Flight = nullptr;
    Fielder m_Thrower;
    Fielder m_Receiver;
};

TEST_F(ThrowFlightTest, TheGroupOwnsOneFlightThatStartsReset)
{
    ASSERT_NE(nullptr, m_Flight);
    EXPECT_EQ(m_Group, m_Flight->m_Owner);
    EXPECT_FALSE(m_Flight->get_Active());
    EXPECT_EQ(-1.0f, m_Flight->get_StartTime());
    EXPECT_EQ(-1.0f, Info()->m_ReleaseTime);
    EXPECT_EQ(nullptr, m_Flight->get_Thrower());
}

TEST_F(ThrowFlightTest, WithoutALiveHolderOrReceiverTheThrowStaysInactive)
{
    m_Flight->Begin(nullptr, false);
    EXPECT_FALSE(m_Flight->get_Active());
    Game::PlayAction* action = Throw(m_Thrower, m_Receiver, 1, 2.0f, 3.0f);
    action->m_Receiver = nullptr;
    m_Flight->Begin(action, false);
    EXPECT_FALSE(m_Flight->get_Active());
    action = Throw(m_Thrower, m_Receiver, 1, 2.0f, 3.0f);
    action->m_Holder = nullptr;
    m_Flight->Begin(action, false);
    EXPECT_FALSE(m_Flight->get_Active());
}

TEST_F(ThrowFlightTest, TheAimIsTheBaseForTargetsUpToFourAtTheBaseAndTheReceiverOtherwise)
{
    const struct
    {
        int32_t target;
        bool atBase;
        bool onBase;
    } cases[] = {{1, true, true}, {4, true, true}, {1, false, false}, {5, true, false}, {5, false, false}};
    for (const auto& c : cases)
    {
        m_Flight->Begin(Throw(m_Thrower, m_Receiver, c.target, 2.0f, 3.0f), c.atBase);
        ASSERT_TRUE(m_Flight->get_Active());
        const Vector3 expected = c.onBase ? Game::MatchRandom::GetBasePosition(c.target) : Vector3(-8, 0, 30);
        EXPECT_EQ(expected, m_Flight->get_TargetPoint()) << c.target << " " << c.atBase;
        EXPECT_EQ(c.atBase, Info()->m_AtBase);
        EXPECT_EQ(c.target, Info()->m_Target);
    }
    EXPECT_EQ(m_Thrower.unit, m_Flight->get_Thrower());
    EXPECT_EQ(m_Receiver.unit, Info()->m_Receiver);
}

TEST_F(ThrowFlightTest, BeginTimesTheThrowFromTheActionAndTheMotionRow)
{
    // 30 m at class 1's 22.5 m/s takes 1.333 s; the planned 3 s span less
    // the 0.7 s delay is longer.
    Game::PlayAction* action = Throw(m_Thrower, m_Receiver, 1, 2.0f, 3.0f);
    m_Flight->Begin(action, false);
    EXPECT_EQ(1, Info()->m_DirectionClass);
    EXPECT_FLOAT_EQ(3.0f, Info()->m_FlightTime) << "the planned span";
    EXPECT_FLOAT_EQ(2.0f, m_Flight->get_StartTime());
    EXPECT_FLOAT_EQ(2.7f, Info()->m_ReleaseTime) << "0.7 s without a motion row";
    EXPECT_EQ(nullptr, Info()->m_Motion);
    // Planned shorter than the throw needs at full speed: distance / speed
    // plus the delay.
    action->m_Duration = 1.0f;
    m_Flight->Begin(action, false);
    EXPECT_FLOAT_EQ(30.0f / 22.5f + 0.7f, Info()->m_FlightTime);

    // With a motion row its release delay counts; a set pause makes the
    // direction class 3 and is kept.
    ASSERT_TRUE(LoadTable<Game::ThrowMotionTable>("1\tOverhand\t0.6\t0\t0\n"));
    action->m_SetPause = 0.4f;
    m_Flight->Begin(action, false);
    EXPECT_EQ(3, Info()->m_DirectionClass);
    ASSERT_NE(nullptr, Info()->m_Motion);
    EXPECT_FLOAT_EQ(2.6f, Info()->m_ReleaseTime);
    EXPECT_FLOAT_EQ(0.4f, Info()->m_SetPause);
}

TEST_F(ThrowFlightTest, AThrowOnTheMoveAfterARunningCatchTakesItsClassFromTheRunDirection)
{
    Game::PlayAction* action = Throw(m_Thrower, m_Receiver, 1, 2.0f, 3.0f);
    action->m_OnTheMove = true;
    action->m_RunDirection = Vector3(0, 0, -1);
    m_Flight->Begin(action, false);
    EXPECT_EQ(1, Info()->m_DirectionClass) << "on the move alone keeps the body's facing";
    action->m_CatchOnTheRun = true;
    m_Flight->Begin(action, false);
    EXPECT_EQ(2, Info()->m_DirectionClass) << "running away from the target";
    EXPECT_TRUE(Info()->m_OnTheMove);
    EXPECT_TRUE(Info()->m_CatchOnTheRun);
}

TEST_F(ThrowFlightTest, TheWideAndBounceFlagsAreCopiedAfterTheFirstLaunch)
{
    Game::PlayAction* action = Throw(m_Thrower, m_Receiver, 1, 2.0f, 3.0f);
    action->m_WideThrow = true;
    action->m_BounceThrow = true;
    action->m_Toss = true;
    action->m_QuickRelease = true;
    m_Flight->Begin(action, false);
    EXPECT_EQ(Vector3(-8, 0, 30), m_Flight->get_TargetPoint()) << "the first launch aims straight";
    EXPECT_EQ("", Random().log) << "and does not bounce";
    EXPECT_TRUE(m_Flight->get_WideThrow());
    EXPECT_TRUE(Info()->m_BounceThrow);
    EXPECT_TRUE(Info()->m_Toss);
    EXPECT_TRUE(Info()->m_QuickRelease);
    const float t = 3.0f;
    const float h = 2.0f * t * 0.5f + 30.0f / t;
    const float u = t * 2.4525f;
    EXPECT_FLOAT_EQ(std::sqrt(h * h + u * u), m_Flight->get_LaunchSpeed());
    EXPECT_FLOAT_EQ(std::atan2(u, h) * 57.295776f, m_Flight->get_LaunchAngle());
    EXPECT_EQ(Vector3(0, 0, 1), Info()->m_Direction);
}

TEST_F(ThrowFlightTest, TheLaunchReAimsAtTheCutoffManAndMovesAWideThrowOneMetreSideways)
{
    m_Flight->Begin(Throw(m_Thrower, m_Receiver, 5, 2.0f, 3.0f), true);
    m_Receiver.actor->m_At = Vector3(-4, 0, 32);
    m_Flight->ComputeLaunch(2.0f, Vector3(-8, 1.5f, 0));
    EXPECT_EQ(Vector3(-4, 0, 32), m_Flight->get_TargetPoint()) << "where the cut-off man stands now";

    m_Flight->Begin(Throw(m_Thrower, m_Receiver, 1, 2.0f, 3.0f), false);
    Info()->m_WideThrow = true;
    const Vector3 aim = m_Flight->get_TargetPoint();
    m_Flight->ComputeLaunch(2.0f, Vector3(-8, 1.5f, 0));
    const Vector3 wide = m_Flight->get_TargetPoint();
    const Vector3 throwLine = Vector3::Normalize(aim - Vector3(-8, 0, 0));
    EXPECT_NEAR(1.0f, Vector3::Distance(aim, wide), 1e-5f);
    EXPECT_NEAR(0.0f, Vector3::Dot(wide - aim, throwLine), 1e-5f) << "sideways to the throw";
    const float d = Vector3::Distance(Vector3(-8, 0, 0), Vector3(wide.x, 0, wide.z));
    const float h = 2.0f * 2.0f * 0.5f + d / 2.0f;
    const float u = 2.0f * 2.4525f;
    EXPECT_FLOAT_EQ(std::sqrt(h * h + u * u), m_Flight->get_LaunchSpeed());
}

TEST_F(ThrowFlightTest, ABounceThrowsVerticalSpeedComesFromOneDraw)
{
    m_Flight->Begin(Throw(m_Thrower, m_Receiver, 1, 2.0f, 3.0f), false);
    Info()->m_BounceThrow = true;
    Random().floats = {3.0f};
    m_Flight->ComputeLaunch(1.5f, Vector3(-8, 1.5f, 0));
    EXPECT_EQ("f(1.5,4.5) ", Random().log);
    const float u = ThrowTesting::ThrowTest::BounceSpeed(20.0f, 30.0f, 3.0f, 1.5f);
    const float h = 2.0f * 1.5f * 0.5f + 20.0f;
    EXPECT_FLOAT_EQ(std::atan2(u, h) * 57.295776f, m_Flight->get_LaunchAngle());
}

TEST_F(ThrowFlightTest, AFlightTimeOfZeroOrLessOrNotFiniteUsesTheStraightTimeAtTheThrowSpeed)
{
    m_Flight->Begin(Throw(m_Thrower, m_Receiver, 1, 2.0f, 3.0f), false);
    // Class 1: 22.5 m/s over 30 m.
    const float t = 30.0f / 22.5f;
    const float h = 2.0f * t * 0.5f + 30.0f / t;
    const float u = t * 2.4525f;
    for (float bad : {0.0f, -0.4f, kNaN, kInf, -kInf})
    {
        m_Flight->ComputeLaunch(bad, Vector3(-8, 1.5f, 0));
        EXPECT_FLOAT_EQ(std::sqrt(h * h + u * u), m_Flight->get_LaunchSpeed()) << bad;
        EXPECT_FLOAT_EQ(std::atan2(u, h) * 57.295776f, m_Flight->get_LaunchAngle()) << bad;
        const float squared = m_Flight->ComputeLaunchPlain(bad, -8, 0, Vector3(-8, 0, 30));
        EXPECT_FLOAT_EQ((30.0f / t) * (30.0f / t) + u * u, squared) << bad;
        EXPECT_TRUE(std::isfinite(m_Flight->get_LaunchSpeed()) && m_Flight->get_LaunchSpeed() >= 0.0f) << bad;
    }
    // A thrower without throw speed has no straight time either: no launch.
    m_Thrower.unit->m_ThrowSpeed = 0.0f;
    m_Flight->ComputeLaunch(kNaN, Vector3(-8, 1.5f, 0));
    EXPECT_EQ(0.0f, m_Flight->get_LaunchSpeed());
    EXPECT_EQ(0.0f, m_Flight->get_LaunchAngle());
    EXPECT_EQ(0.0f, m_Flight->ComputeLaunchPlain(0.0f, -8, 0, Vector3(-8, 0, 30)));
}

TEST_F(ThrowFlightTest, ThePlainLaunchHasNoDecelerationAndAnswersTheSpeedSquared)
{
    m_Flight->Begin(Throw(m_Thrower, m_Receiver, 1, 2.0f, 3.0f), false);
    Info()->m_WideThrow = true;
    Info()->m_BounceThrow = true;
    const float squared = m_Flight->ComputeLaunchPlain(2.0f, 0, 0, Vector3(30, 0, 40));
    const float h = 50.0f / 2.0f;
    const float u = 2.0f * 2.4525f;
    EXPECT_FLOAT_EQ(h * h + u * u, squared);
    EXPECT_FLOAT_EQ(std::sqrt(h * h + u * u), m_Flight->get_LaunchSpeed());
    EXPECT_FLOAT_EQ(std::atan2(u, h) * 57.295776f, m_Flight->get_LaunchAngle());
    EXPECT_EQ(Vector3(0.6f, 0, 0.8f), Info()->m_Direction);
    EXPECT_EQ("", Random().log) << "no bounce draw";
    EXPECT_EQ(Vector3(-8, 0, 30), m_Flight->get_TargetPoint()) << "the aim is not moved";
}

TEST_F(ThrowFlightTest, ADirectSetUpStoresThePeersValuesWithoutRecomputing)
{
    ASSERT_TRUE(LoadTable<Game::ThrowMotionTable>("1\tOverhand\t0.7\t0\t0\n3\tSide\t0.5\t0\t3\n"));
    m_Flight->SetupDirect(6, 3, 1, true, true, true, 3, Vector3(19, 0, 19), 1.0f, 1.5f, 2.5f, 0.2f, 12.0f, 30.0f);
    ASSERT_TRUE(m_Flight->get_Active());
    EXPECT_EQ(m_Thrower.unit, m_Flight->get_Thrower());
    EXPECT_EQ(m_Receiver.unit, Info()->m_Receiver);
    EXPECT_EQ(Vector3(19, 0, 19), m_Flight->get_TargetPoint());
    EXPECT_FLOAT_EQ(1.0f, m_Flight->get_StartTime());
    EXPECT_FLOAT_EQ(1.5f, Info()->m_ReleaseTime);
    EXPECT_FLOAT_EQ(2.5f, Info()->m_FlightTime);
    EXPECT_FLOAT_EQ(0.2f, Info()->m_SetPause);
    EXPECT_FLOAT_EQ(12.0f, m_Flight->get_LaunchAngle());
    EXPECT_FLOAT_EQ(30.0f, m_Flight->get_LaunchSpeed());
    EXPECT_TRUE(m_Flight->get_WideThrow());
    EXPECT_TRUE(Info()->m_BounceThrow);
    EXPECT_TRUE(Info()->m_AtBase);
    ASSERT_NE(nullptr, Info()->m_Motion);
    EXPECT_EQ(3, Info()->m_Motion->m_Id);
    m_Flight->SetupDirect(6, 3, 1, false, false, false, 44, Vector3(19, 0, 19), 1.0f, 1.5f, 2.5f, 0.0f, 12.0f, 30.0f);
    ASSERT_NE(nullptr, Info()->m_Motion);
    EXPECT_EQ(1, Info()->m_Motion->m_Id) << "a motion id without a row gives row 1";
    EXPECT_EQ("", Random().log);
}

TEST_F(ThrowFlightTest, ADirectSetUpWithoutBothFieldersOrWithValuesThatAreNotFiniteIsRefused)
{
    const struct
    {
        const char* what;
        int32_t thrower;
        int32_t receiver;
        Vector3 aim;
        float start, release, flight, pause, angle, speed;
    } cases[] = {
        {"no thrower", 7, 3, Vector3(19, 0, 19), 1, 1.5f, 2.5f, 0, 12, 30},
        {"no receiver", 6, 0, Vector3(19, 0, 19), 1, 1.5f, 2.5f, 0, 12, 30},
        {"start", 6, 3, Vector3(19, 0, 19), kNaN, 1.5f, 2.5f, 0, 12, 30},
        {"release", 6, 3, Vector3(19, 0, 19), 1, kInf, 2.5f, 0, 12, 30},
        {"flight", 6, 3, Vector3(19, 0, 19), 1, 1.5f, kNaN, 0, 12, 30},
        {"set pause", 6, 3, Vector3(19, 0, 19), 1, 1.5f, 2.5f, -kInf, 12, 30},
        {"aim", 6, 3, Vector3(kNaN, 0, 19), 1, 1.5f, 2.5f, 0, 12, 30},
        {"angle", 6, 3, Vector3(19, 0, 19), 1, 1.5f, 2.5f, 0, kNaN, 30},
        {"speed", 6, 3, Vector3(19, 0, 19), 1, 1.5f, 2.5f, 0, 12, kInf},
    };
    for (const auto& c : cases)
    {
        m_Flight->Begin(Throw(m_Thrower, m_Receiver, 1, 2.0f, 3.0f), false);
        ASSERT_TRUE(m_Flight->get_Active());
        m_Flight->SetupDirect(c.thrower, c.receiver, 1, false, false, false, 1, c.aim, c.start, c.release, c.flight, c.pause, c.angle, c.speed);
        EXPECT_FALSE(m_Flight->get_Active()) << c.what;
        EXPECT_EQ(nullptr, m_Flight->get_Thrower()) << c.what;
        EXPECT_EQ(-1.0f, m_Flight->get_StartTime()) << "reset: " << c.what;
        EXPECT_EQ(0.0f, m_Flight->get_LaunchSpeed()) << c.what;
    }
}

TEST_F(ThrowFlightTest, ResetKeepsTheFieldsEveryStartWrites)
{
    m_Flight->Begin(Throw(m_Thrower, m_Receiver, 2, 2.0f, 3.0f), true);
    m_Flight->set_Done(true);
    m_Flight->Reset();
    EXPECT_FALSE(m_Flight->get_Active());
    EXPECT_FALSE(m_Flight->get_Done());
    EXPECT_EQ(nullptr, m_Flight->get_Thrower());
    EXPECT_EQ(Vector3(0, 0, 0), Info()->m_Direction);
    EXPECT_FALSE(Info()->m_AtBase);
    EXPECT_EQ(m_Receiver.unit, Info()->m_Receiver) << "kept";
    EXPECT_EQ(2, Info()->m_Target) << "kept";
    EXPECT_FLOAT_EQ(3.0f, Info()->m_FlightTime) << "kept";
}

TEST_F(ThrowFlightTest, TheGroupsSettledTestAndClearReachTheThrowAndItsReception)
{
    Game::ThrowReception* reception = m_Group->get_ThrowReception();
    ASSERT_NE(nullptr, reception);
    EXPECT_TRUE(m_Group->IsSettled());
    Game::PlayAction* action = Throw(m_Thrower, m_Receiver, 1, 2.0f, 3.0f);
    m_Flight->Begin(action, true);
    EXPECT_FALSE(m_Group->IsSettled()) << "a throw under way";
    m_Flight->set_Done(true);
    EXPECT_TRUE(m_Group->IsSettled());
    reception->Begin(action, true, false, 0.0f);
    EXPECT_FALSE(m_Group->IsSettled()) << "a reception under way";
    m_Group->Clear();
    EXPECT_FALSE(m_Flight->get_Active());
    EXPECT_FALSE(m_Flight->get_Done());
    EXPECT_EQ(nullptr, m_Flight->get_Thrower());
    EXPECT_FALSE(reception->get_Active());
    EXPECT_EQ(nullptr, reception->get_Receiver());
    EXPECT_TRUE(m_Group->IsSettled());
}
}  // namespace
