#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowMath.h"
#include "Game/Match/Fielding/testing/ThrowTestSupport.h"

namespace
{
using FieldUnitTesting::Fielder;
using Game::ThrowMath;
using NuvexEngine::Vector3;
using ThrowTesting::Random;

class ThrowMathTest : public ThrowTesting::ThrowTest
{
protected:
    // The flight time as the decelerating ball's formula gives it.
    static float Expected(float v, float g, float d) { return (v - std::sqrt(v * v - 2.0f * g * d)) / g; }
};

// A ground direction at a signed angle from +z (positive towards -x, the
// sign of the engine's signed ground angle).
Vector3 AtAngle(float degrees)
{
    const float r = degrees * 0.017453292f;
    return Vector3(-std::sin(r), 0.0f, std::cos(r));
}

TEST_F(ThrowMathTest, TheThrowSpeedTakesTheClassPercentageAndClassZeroTheLoss)
{
    Fielder f = Seat(6, Vector3(0, 0, 30));
    const struct
    {
        int32_t directionClass;
        float speed;
    } cases[] = {{0, 28.5f}, {1, 22.5f}, {2, 28.5f}, {3, 21.0f}, {4, 27.0f}, {5, 28.5f}, {-1, 28.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.speed, ThrowMath::GetThrowSpeed(f.unit, c.directionClass)) << c.directionClass;
    EXPECT_EQ(0.0f, ThrowMath::GetThrowSpeed(nullptr, 1)) << "no thrower";
}

TEST_F(ThrowMathTest, AThrowFliesForTheFirstTimeTheDeceleratingBallCoversTheDistance)
{
    Fielder f = Seat(8, Vector3(0, 0, 0));
    float flight = 0.0f;
    // Ahead (class 1, 75 % of 30) and with the direction ignored (95 %).
    ASSERT_TRUE(ThrowMath::ComputeThrow(f.unit, 2, flight, false, Vector3(0, 0, 0), Vector3(0, 0, 30)));
    EXPECT_NEAR(Expected(22.5f, 2.0f, 30.0f), flight, 1e-4f);
    ASSERT_TRUE(ThrowMath::ComputeThrow(f.unit, 2, flight, true, Vector3(0, 0, 0), Vector3(0, 0, 30)));
    EXPECT_NEAR(Expected(28.5f, 2.0f, 30.0f), flight, 1e-4f);
    // Behind the thrower: class 2, 95 %.
    ASSERT_TRUE(ThrowMath::ComputeThrow(f.unit, 2, flight, false, Vector3(0, 0, 0), Vector3(0, 0, -30)));
    EXPECT_NEAR(Expected(28.5f, 2.0f, 30.0f), flight, 1e-4f);
    SetDeceleration(0.0f);
    ASSERT_TRUE(ThrowMath::ComputeThrow(f.unit, 2, flight, true, Vector3(0, 0, 0), Vector3(0, 0, 57)));
    EXPECT_NEAR(2.0f, flight, 1e-5f) << "without deceleration, distance over speed";
}

TEST_F(ThrowMathTest, AThrowTheSpeedCannotCarryIsImpossibleForEveryThrowerAndTarget)
{
    // 28.5 m/s slowing at 2 m/s^2 stops after 203 m.
    for (int32_t position : {3, 6, 8})
    {
        Fielder f = Seat(position, Vector3(0, 0, 0));
        for (int32_t target : {1, 5})
        {
            float flight = 0.0f;
            EXPECT_FALSE(ThrowMath::ComputeThrow(f.unit, target, flight, true, Vector3(0, 0, 0), Vector3(0, 0, 210)))
                << "position " << position << " target " << target;
            EXPECT_EQ(FLT_MAX, flight) << "no time that is not a number: " << position;
        }
    }
    Fielder slow = Seat(4, Vector3(0, 0, 0));
    slow.unit->m_ThrowSpeed = 0.0f;
    float flight = 0.0f;
    EXPECT_FALSE(ThrowMath::ComputeThrow(slow.unit, 1, flight, true, Vector3(0, 0, 0), Vector3(0, 0, 5))) << "no throw speed";
    EXPECT_EQ(FLT_MAX, flight);
    EXPECT_FALSE(ThrowMath::ComputeThrow(nullptr, 1, flight, true, Vector3(0, 0, 0), Vector3(0, 0, 5))) << "no thrower";
    EXPECT_EQ(FLT_MAX, flight);
}

TEST_F(ThrowMathTest, AnOutfieldersThrowAboveTwentyDegreesGoesOnlyToTheCutoffMan)
{
    // At 28.5 m/s and 2 m/s^2 the elevation estimate passes 20 degrees at
    // about 102.7 m.
    Fielder outfielder = Seat(9, Vector3(0, 0, 0));
    Fielder infielder = Seat(5, Vector3(0, 0, 0));
    float flight = 0.0f;
    ASSERT_TRUE(ThrowMath::ComputeThrow(outfielder.unit, 4, flight, true, Vector3(0, 0, 0), Vector3(0, 0, 102)));
    const float elevation = std::atan2(flight * 2.4525f, 28.5f) * 57.295776f;
    EXPECT_LT(elevation, 20.0f);
    EXPECT_GT(elevation, 19.5f);
    EXPECT_FALSE(ThrowMath::ComputeThrow(outfielder.unit, 4, flight, true, Vector3(0, 0, 0), Vector3(0, 0, 104)));
    EXPECT_EQ(FLT_MAX, flight);
    EXPECT_TRUE(ThrowMath::ComputeThrow(outfielder.unit, 5, flight, true, Vector3(0, 0, 0), Vector3(0, 0, 104))) << "to the cut-off man";
    EXPECT_NEAR(Expected(28.5f, 2.0f, 104.0f), flight, 1e-3f);
    EXPECT_TRUE(ThrowMath::ComputeThrow(infielder.unit, 4, flight, true, Vector3(0, 0, 0), Vector3(0, 0, 104))) << "an infielder";
}

TEST_F(ThrowMathTest, TheReleaseDelayIsPointSevenFromBothEntryPoints)
{
    EXPECT_FLOAT_EQ(0.7f, ThrowMath::GetReleaseDelay());
    EXPECT_FLOAT_EQ(0.7f, ThrowMath::GetThrowReleaseDelay());
}

TEST_F(ThrowMathTest, TheBounceSpeedDrawsOneFloatBetweenFiveAndFifteenPercentOfTheDistance)
{
    Random().floats = {6.0f};
    const float u = ThrowMath::GetBounceVerticalSpeed(20.0f, Vector3(0, 0, 0), Vector3(0, 0, 60), 1.5f);
    EXPECT_EQ("f(3,9) ", Random().log);
    const float t = (60.0f - 6.0f) / 20.0f;
    EXPECT_FLOAT_EQ((2.4525f * t * t - 1.5f) / t, u);
}

TEST_F(ThrowMathTest, OnlyTheFourInfieldersThrowOnTheMoveInTheAllowedDirections)
{
    const Vector3 run(0, 0, 1);
    const struct
    {
        int32_t position;
        bool hand;
        float angle;
        bool allowed;
    } cases[] = {
        {1, false, 0.0f, false},  {2, false, 0.0f, false},   {7, false, 0.0f, false},  {3, false, 0.0f, true},   {4, false, 180.0f, true},
        {5, false, -90.0f, true}, {6, false, 70.0f, true},   {6, false, 100.0f, false}, {6, false, 62.0f, true}, {6, false, 40.0f, false},
        {6, false, -40.0f, false}, {6, false, 130.0f, false}, {6, true, -70.0f, true},  {6, true, -100.0f, false}, {6, true, -62.0f, true},
        {6, true, 90.0f, true},
    };
    for (const auto& c : cases)
    {
        Fielder f = Seat(c.position, Vector3(0, 0, 20), c.hand);
        EXPECT_EQ(c.allowed, ThrowMath::CanThrowOnTheMove(f.unit, run, Vector3(0, 0, 20), Vector3(0, 0, 20) + AtAngle(c.angle) * 10.0f))
            << "position " << c.position << " hand " << c.hand << " angle " << c.angle;
    }
    EXPECT_FALSE(ThrowMath::CanThrowOnTheMove(nullptr, run, Vector3(0, 0, 0), Vector3(0, 0, 1)));
}

class ThrowMotionChoiceTest : public ThrowTesting::ThrowTest
{
protected:
    void SetUp() override
    {
        ThrowTest::SetUp();
        ASSERT_TRUE(LoadTable<Game::ThrowMotionTable>("1\tOverhand\t0.7\t0\t0\n2\tLong\t0.9\t0\t0\n3\tSide\t0.5\t0\t3\n4\tToss\t0.3\t0\t0\n"));
        m_Thrower = Seat(6, Vector3(0, 0, 0));
        m_Info = ScriptNew<Game::ThrowInfo>();
        m_Info->m_Thrower = m_Thrower.unit;
        m_Info->m_TargetPoint = Vector3(0, 0, 30);
    }
    int32_t Chosen(bool setPause = false)
    {
        Game::ThrowMotionRow* row = ThrowMath::ChooseThrowMotion(m_Info, setPause);
        return row != nullptr ? row->m_Id : -1;
    }
    Fielder m_Thrower;
    Game::ThrowInfo* m_Info = nullptr;
};

TEST_F(ThrowMotionChoiceTest, WithoutARuleRowOneIsChosenAndWithoutAThrowerNone)
{
    m_Thrower.unit->m_Task = 3;
    EXPECT_EQ(1, Chosen());
    EXPECT_EQ("", Random().log) << "no rule, no draw";
    m_Info->m_Thrower = nullptr;
    EXPECT_EQ(-1, Chosen());
    m_Info->m_Thrower = Seat(7, Vector3(0, 0, 0)).unit;
    m_Info->m_Thrower->m_Player = nullptr;
    EXPECT_EQ(-1, Chosen()) << "a thrower without a player";
    EXPECT_EQ(nullptr, ThrowMath::ChooseThrowMotion(nullptr, false));
}

TEST_F(ThrowMotionChoiceTest, TheFirstRuleWhoseConditionsHoldDecides)
{
    // Rule 10 wants an outfielder, 11 a throw of at most 20 m, 12 at least
    // 25 m to second base; 13 matches everything.
    ASSERT_TRUE(LoadTable<Game::ThrowMotionRuleTable>("10\t2\t2\t1\tInfielder\t0\n11\t4\t4\t1\tMaxDistance\t20\n"
                                                      "12\t3\t2\t2\tMinDistance\t25\tTargetSecond\t1\n13\t1\t1\t0\n"));
    m_Thrower.unit->m_Task = 1;
    m_Info->m_Target = 2;
    EXPECT_EQ(3, Chosen()) << "30 m to second base";
    m_Info->m_Target = 3;
    EXPECT_EQ(1, Chosen()) << "not second base";
    m_Info->m_TargetPoint = Vector3(0, 0, 20);
    EXPECT_EQ(4, Chosen()) << "exactly 20 m passes the maximum";
    m_Info->m_TargetPoint = Vector3(0, 0, 24);
    m_Info->m_Target = 2;
    EXPECT_EQ(1, Chosen()) << "24 m is short of the minimum";
    EXPECT_EQ("", Random().log) << "task 1 never draws";
}

TEST_F(ThrowMotionChoiceTest, EachConditionKindTestsItsPartOfTheThrow)
{
    const struct
    {
        const char* condition;
        void (*set)(Game::ThrowInfo*, Fielder&);
        bool holds;
    } cases[] = {
        {"DirectionAhead\t1", [](Game::ThrowInfo* i, Fielder&) { i->m_DirectionClass = 1; }, true},
        {"DirectionAhead\t1", [](Game::ThrowInfo* i, Fielder&) { i->m_DirectionClass = 2; }, false},
        {"DirectionBehind\t0", [](Game::ThrowInfo* i, Fielder&) { i->m_DirectionClass = 2; }, false},
        {"4\t0", [](Game::ThrowInfo* i, Fielder&) { i->m_DirectionClass = 3; }, true},
        {"Infielder\t1", [](Game::ThrowInfo*, Fielder&) {}, true},
        {"Infielder\t0", [](Game::ThrowInfo*, Fielder&) {}, false},
        {"Infielder\t0", [](Game::ThrowInfo*, Fielder& f) { f.player->m_Position = 8; }, true},
        {"ThrowStyle\t0", [](Game::ThrowInfo*, Fielder&) {}, true},
        {"ThrowStyle\t0", [](Game::ThrowInfo* i, Fielder&) { i->m_OnTheMove = true; }, false},
        {"ThrowStyle\t1", [](Game::ThrowInfo* i, Fielder&) { i->m_OnTheMove = true; }, true},
        {"ThrowStyle\t1", [](Game::ThrowInfo* i, Fielder&) { i->m_OnTheMove = i->m_Toss = true; }, false},
        {"ThrowStyle\t2", [](Game::ThrowInfo* i, Fielder&) { i->m_Toss = true; }, true},
        {"ThrowStyle\t2", [](Game::ThrowInfo*, Fielder&) {}, false},
        {"ThrowStyle\t3", [](Game::ThrowInfo* i, Fielder&) { i->m_QuickRelease = true; }, true},
        {"ThrowStyle\t3", [](Game::ThrowInfo* i, Fielder& f) { i->m_QuickRelease = true, f.player->m_Hand = 1; }, false},
        {"ThrowStyle\t4", [](Game::ThrowInfo* i, Fielder& f) { i->m_QuickRelease = true, f.player->m_Hand = 1; }, true},
        {"ThrowStyle\t4", [](Game::ThrowInfo* i, Fielder&) { i->m_QuickRelease = true; }, false},
        {"ThrowStyle\t9", [](Game::ThrowInfo* i, Fielder&) { i->m_Toss = true; }, true},
        {"CatchOnTheRun\t1", [](Game::ThrowInfo* i, Fielder&) { i->m_CatchOnTheRun = true; }, true},
        {"CatchOnTheRun\t1", [](Game::ThrowInfo*, Fielder&) {}, false},
        {"CatchOnTheRun\t0", [](Game::ThrowInfo* i, Fielder&) { i->m_CatchOnTheRun = true; }, false},
        {"TargetFirst\t1", [](Game::ThrowInfo* i, Fielder&) { i->m_Target = 1; }, true},
        {"TargetThird\t1", [](Game::ThrowInfo* i, Fielder&) { i->m_Target = 1; }, false},
        {"TargetThird\t0", [](Game::ThrowInfo* i, Fielder&) { i->m_Target = 1; }, true},
        {"99\t1", [](Game::ThrowInfo*, Fielder&) {}, true},
    };
    m_Thrower.unit->m_Task = 2;
    for (const auto& c : cases)
    {
        ClearTables();
        ASSERT_TRUE(LoadTable<Game::ThrowMotionTable>("1\tOverhand\t0.7\t0\t0\n3\tSide\t0.5\t0\t3\n"));
        ASSERT_TRUE(LoadTable<Game::ThrowMotionRuleTable>(std::string("1\t3\t3\t1\t") + c.condition + "\n"));
        m_Thrower.player->m_Position = 6;
        m_Thrower.player->m_Hand = 0;
        Game::ThrowInfo* info = ScriptNew<Game::ThrowInfo>();
        info->m_Thrower = m_Thrower.unit;
        info->m_TargetPoint = Vector3(0, 0, 30);
        c.set(info, m_Thrower);
        Game::ThrowMotionRow* row = ThrowMath::ChooseThrowMotion(info, false);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(c.holds ? 3 : 1, row->m_Id) << c.condition;
    }
}

TEST_F(ThrowMotionChoiceTest, TheLongResultComesBeyondFiftyMetresOrByADrawAgainstTheLongThrowChance)
{
    ASSERT_TRUE(LoadTable<Game::ThrowMotionRuleTable>("1\t3\t2\t0\n"));
    for (int32_t task : {1, 2})
    {
        m_Thrower.unit->m_Task = task;
        m_Info->m_TargetPoint = Vector3(0, 0, 50);
        EXPECT_EQ(3, Chosen()) << "exactly 50 m, task " << task;
        m_Info->m_TargetPoint = Vector3(0, 0, 50.01f);
        EXPECT_EQ(2, Chosen()) << "just beyond, task " << task;
    }
    m_Thrower.unit->m_Task = 0;
    EXPECT_EQ(2, Chosen(true)) << "a set pause beyond 50 m";
    m_Info->m_TargetPoint = Vector3(0, 0, 10);
    EXPECT_EQ(3, Chosen(true));
    EXPECT_EQ("", Random().log) << "tasks 1 and 2 and a set pause never draw";

    // Any other task draws one integer in [0, 100) however short the throw,
    // compared with "less than" the chance (7).
    m_Thrower.unit->m_Task = 3;
    Random().ints = {6, 7, 0};
    EXPECT_EQ(2, Chosen());
    EXPECT_EQ(3, Chosen());
    m_Thrower.unit->m_LongThrowChance = 0.0f;
    EXPECT_EQ(3, Chosen()) << "a chance of 0 never succeeds";
    EXPECT_EQ("i(0,100) i(0,100) i(0,100) ", Random().log);
}

TEST_F(ThrowMotionChoiceTest, AMissingMotionRowFallsBackToRowOneAndWithoutItToNone)
{
    ASSERT_TRUE(LoadTable<Game::ThrowMotionRuleTable>("1\t77\t78\t0\n"));
    m_Thrower.unit->m_Task = 1;
    EXPECT_EQ(1, Chosen());
    Game::ThrowMotionTable::get_Instance()->Clear();
    EXPECT_EQ(-1, Chosen()) << "no row 1 either";
}
}  // namespace
