#include <gtest/gtest.h>
#include <cmath>
#include "Game/Data/CurveTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace FielderMotionSpeedsTesting
{
// Every ability at 50 (the middle of the scale), ability 9 (running) at
// m_Run when that is set.
class Abilities : public Game::PlayerAbilities
{
public:
    float GetValue(int32_t ability) override { return ability == 9 && m_Run != 0.0f ? m_Run : 50.0f; }
    float m_Run;
};
}  // namespace FielderMotionSpeedsTesting

NUVEX_SCRIPT_CLASS(FielderMotionSpeedsTesting::Abilities, Game::PlayerAbilities, NUVEX_GAME_ASSEMBLY, "FielderMotionSpeedsTesting", "Abilities");

namespace
{
using FieldUnitTesting::Fielder;
using FieldUnitTesting::MakeFielder;
using Game::FielderMotion;
using NuvexEngine::Vector3;

template<class T>
void FielderMotionSpeedsFill(int32_t count, float (*value)(int32_t))
{
    ScriptingListOf<float>* list = T::get_Instance()->m_Values;
    ScriptListClear(list);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(list, value(i));
}

// The tuning: the ability scale's top U = 100 and middle M = 50; the curve
// table's entry i is i; the unit tuning's entry k is k, except the
// condition factors 19 to 24.
float FielderMotionSpeedsBall(int32_t i)
{
    return i == 0 ? 100.0f : (i == 1 ? 50.0f : 0.0f);
}
float FielderMotionSpeedsCurve(int32_t i)
{
    return static_cast<float>(i);
}
float FielderMotionSpeedsUnit(int32_t k)
{
    switch (k)
    {
        case 19: return 1.2f;
        case 20: return 1.0f;
        case 21: return 0.8f;
        case 22: return 1.1f;
        case 23: return 1.0f;
        case 24: return 0.9f;
        default: return static_cast<float>(k);
    }
}

class FielderMotionSpeedsTest : public FieldUnitTesting::FieldUnitTest
{
protected:
    void SetUp() override
    {
        FieldUnitTest::SetUp();
        FielderMotionSpeedsFill<Game::BallTuning>(24, &FielderMotionSpeedsBall);
        FielderMotionSpeedsFill<Game::MovementCurveTable>(44, &FielderMotionSpeedsCurve);
        FielderMotionSpeedsFill<Game::ResultTuning>(27, &FielderMotionSpeedsUnit);
        m_Fielder = MakeFielder(6, false);
        m_Abilities = ScriptNew<FielderMotionSpeedsTesting::Abilities>();
        m_Fielder.player->m_Abilities = m_Abilities;
    }
    void TearDown() override
    {
        Game::BallTuning::get_Instance()->Unload();
        Game::MovementCurveTable::get_Instance()->Unload();
        Game::ResultTuning::get_Instance()->Unload();
        FieldUnitTest::TearDown();
    }
    void Condition(float value) { (*m_Abilities->m_Derived)[0] = value; }
    FielderMotion* Unit() { return m_Fielder.unit; }
    Fielder m_Fielder;
    FielderMotionSpeedsTesting::Abilities* m_Abilities = nullptr;
};

TEST_F(FielderMotionSpeedsTest, TheAbilityLineRunsThroughTheLowValueAtTheMiddleAndTheHighValueAtTheTop)
{
    EXPECT_FLOAT_EQ(3.0f + 7.0f, Unit()->AbilitySpeed(3, 7, 6, 50.0f)) << "at M: the kind's base plus the low value";
    EXPECT_FLOAT_EQ(3.0f + 6.0f, Unit()->AbilitySpeed(3, 7, 6, 100.0f)) << "at U: the base plus the high value";
    EXPECT_FLOAT_EQ(3.0f + 7.5f, Unit()->AbilitySpeed(3, 7, 6, 25.0f)) << "the line goes on below M";
    EXPECT_FLOAT_EQ(7.0f, Unit()->AbilitySpeed(30, 7, 6, 50.0f)) << "kinds above 26 have no base";
}

TEST_F(FielderMotionSpeedsTest, TheConditionFactorsScaleKindsOneTwoAndElevenToSeventeen)
{
    struct Case
    {
        float condition;
        float t, s;
    } cases[] = {
        {-5.0f, 0.8f, 0.9f},  // a negative condition counts as 0
        {0.0f, 0.8f, 0.9f},
        {25.0f, 0.9f, 0.95f},
        {50.0f, 1.0f, 1.0f},
        {75.0f, 1.1f, 1.05f},
    };
    for (const Case& c : cases)
    {
        Condition(c.condition);
        EXPECT_FLOAT_EQ((1.0f + 3.0f) * c.t, Unit()->AbilitySpeed(1, 3, 2, 50.0f)) << "kind 1 at condition " << c.condition;
        EXPECT_FLOAT_EQ((2.0f + 5.0f) * c.t, Unit()->AbilitySpeed(2, 5, 4, 50.0f));
        EXPECT_FLOAT_EQ((11.0f + 23.0f) * c.s, Unit()->AbilitySpeed(11, 23, 22, 50.0f)) << "kind 11 at condition " << c.condition;
        EXPECT_FLOAT_EQ((17.0f + 35.0f) * c.s, Unit()->AbilitySpeed(17, 35, 34, 50.0f));
        EXPECT_FLOAT_EQ(18.0f + 37.0f, Unit()->AbilitySpeed(18, 37, 36, 50.0f)) << "kind 18 unscaled";
    }
}

TEST_F(FielderMotionSpeedsTest, KindsFiveAndSevenNeverComeOutBelowTheSprintTopSpeed)
{
    Unit()->m_SprintTopSpeed = 100.0f;
    EXPECT_EQ(100.0f, Unit()->AbilitySpeed(5, 9, 8, 50.0f));
    EXPECT_EQ(100.0f, Unit()->AbilitySpeed(7, 11, 10, 0.0f));
    Unit()->m_SprintTopSpeed = 1.0f;
    EXPECT_FLOAT_EQ((5.0f + 9.0f) * 0.8f, Unit()->AbilitySpeed(5, 9, 8, 50.0f));
}

TEST_F(FielderMotionSpeedsTest, InitTakesTheRunValuesThenTheThrowValuesThenTheCatcherChance)
{
    // A runner so fast in the tables' eyes that his run and charge lines
    // fall below the sprint top speed, which is worked out first.
    m_Abilities->m_Run = 500.0f;
    Unit()->Init(m_Fielder.player);
    EXPECT_FLOAT_EQ(10.0f, Unit()->m_SprintTopSpeed);
    EXPECT_FLOAT_EQ(17.0f, Unit()->m_SprintStartSpeed);
    EXPECT_FLOAT_EQ(10.0f, Unit()->m_RunTopSpeed) << "raised to the sprint top speed computed before it";
    EXPECT_FLOAT_EQ(10.0f, Unit()->m_ChargeTopSpeed);
    EXPECT_FLOAT_EQ(6.0f + 15.0f - 9.0f, Unit()->m_RunStartSpeed);
    EXPECT_FLOAT_EQ(31.0f, Unit()->m_ThrowSpeedKmh);
    EXPECT_FLOAT_EQ(31.0f / 3.6f, Unit()->m_ThrowSpeed);
    EXPECT_FLOAT_EQ(34.0f * 0.9f, Unit()->m_ThrowLossPercent);
    EXPECT_FLOAT_EQ(55.0f, Unit()->m_ThrowValue8);
    // Ability 8 at M, no record (a position value of 0), plus entry 25.
    EXPECT_FLOAT_EQ(39.0f + 42.0f + 25.0f, Unit()->m_CatcherChance);
    EXPECT_EQ(nullptr, Unit()->m_Animator) << "no engine object, no animator";
}

TEST_F(FielderMotionSpeedsTest, AValueTheTuningCannotMakeFiniteKeepsItsDefault)
{
    // Both reference points equal (a missing ball tuning table reads 0
    // for both): every line divides by U - M = 0.
    Game::BallTuning::get_Instance()->Unload();
    Unit()->Init(m_Fielder.player);
    EXPECT_EQ(5.0f, Unit()->m_SprintTopSpeed);
    EXPECT_EQ(5.0f, Unit()->m_RunTopSpeed) << "a line that is no number never wins over the sprint top speed";
    EXPECT_EQ(10.0f, Unit()->m_AccelDistance);
    EXPECT_EQ(150.0f, Unit()->m_ThrowSpeedKmh);
    EXPECT_FLOAT_EQ(150.0f / 3.6f, Unit()->m_ThrowSpeed);
    EXPECT_EQ(0.0f, Unit()->m_CatcherChance);

    // M = 0: the condition factors divide by it; the lines themselves hold.
    Fielder other = MakeFielder(6, false);
    other.player->m_Abilities = m_Abilities;
    ScriptListClear(Game::BallTuning::get_Instance()->m_Values);
    ScriptListAdd(Game::BallTuning::get_Instance()->m_Values, 100.0f);
    ScriptListAdd(Game::BallTuning::get_Instance()->m_Values, 0.0f);
    other.unit->Init(other.player);
    EXPECT_FLOAT_EQ(3.0f + 7.0f - 0.5f, other.unit->m_SprintTopSpeed);
    EXPECT_EQ(1.0f, other.unit->m_RunValue1) << "kind 1 needs the factor t";
    EXPECT_EQ(5.0f, other.unit->m_ThrowLossPercent) << "kind 11 needs the factor s";
    EXPECT_TRUE(std::isfinite(other.unit->m_RunTopSpeed));
}

TEST_F(FielderMotionSpeedsTest, TheProfileSpeedsRiseOverTheAccelerationDistance)
{
    FielderMotion* u = Unit();
    u->m_SprintStartSpeed = 1.0f;
    u->m_SprintTopSpeed = 5.0f;
    u->m_RunStartSpeed = 2.0f;
    u->m_RunTopSpeed = 8.0f;
    u->m_ChargeStartSpeed = 1.0f;
    u->m_ChargeTopSpeed = 9.0f;
    u->m_AccelDistance = 10.0f;
    EXPECT_FLOAT_EQ(3.0f, u->SprintSpeed(5.0f));
    EXPECT_FLOAT_EQ(5.0f, u->SprintSpeed(25.0f)) << "the factor is clamped";
    EXPECT_FLOAT_EQ(3.0f, u->SprintSpeedAtTime(1.0f)) << "top speed covers 10 m in 2 s";
    EXPECT_FLOAT_EQ(2.0f, u->RunSpeed(-1.0f));
    EXPECT_FLOAT_EQ(5.0f, u->RunSpeed(5.0f));
    EXPECT_FLOAT_EQ(5.6f, u->RunSpeedAtTime(0.75f));
    EXPECT_FLOAT_EQ(5.0f, u->ChargeSpeed(5.0f));
    EXPECT_FLOAT_EQ(2.5f, u->TravelTime(Vector3(0, 0, 0), Vector3(3, 0, 4), 2.0f)) << "the speed to cover 5 m in 2 s";
}

TEST_F(FielderMotionSpeedsTest, SolveInterceptMeetsTheBallOrTakesTheCappedBranchWhenLate)
{
    FielderMotion* u = Unit();
    u->m_PickupDelayMax = 0.4f;
    Vector3 meet;
    float run = 0.0f;
    float delay = 0.0f;
    // Strength 2.5: halfway along the lead, 6.5 m towards the ball from P.
    const float result = u->SolveIntercept(5.0f, 2.5f, Vector3(0, 3, 0), Vector3(0, 1, 20), Vector3(0, 0, 0), meet, run, delay);
    EXPECT_EQ(Vector3(0, 0, 6.5f), meet) << "on the ground";
    EXPECT_FLOAT_EQ(13.5f / 8.0f, run);
    EXPECT_FLOAT_EQ(0.2f, delay);
    EXPECT_FLOAT_EQ(6.5f / (1.5f + 6.5f * 0.65f) + 0.2f + 5.0f, result);

    u->SolveIntercept(1.0f, 2.5f, Vector3(0, 0, 0), Vector3(0, 0, 20), Vector3(0, 0, 0), meet, run, delay);
    EXPECT_FLOAT_EQ(0.7f, run) << "too late: the limit less 0.3";
    const float reach = 0.7f * (1.5f + 6.5f * (0.7f / (10.0f / 8.0f)));
    EXPECT_NEAR(20.0f - reach, meet.z, 1e-4f) << "from the ball back towards R";

    u->SolveIntercept(0.2f, 2.5f, Vector3(0, 0, 0), Vector3(0, 0, 20), Vector3(0, 0, 0), meet, run, delay);
    EXPECT_FLOAT_EQ(0.2f - 0.3f, run) << "a limit of 0.3 or less always caps";
    EXPECT_LE(20.0f, meet.z) << "at the ball or behind it";
}

TEST_F(FielderMotionSpeedsTest, TheDirectionClassesAtTheirExactBounds)
{
    struct Case
    {
        float angle;
        int32_t class8, class8Flag, class4, class4Flag, quadrant, quadrantFlag, narrow, narrowFlag;
    } cases[] = {
        {0.0f, 1, 1, 1, 1, 1, 1, 1, 1},        {22.5f, 5, 6, 1, 1, 1, 1, 1, 1},      {-22.5f, 6, 5, 1, 1, 1, 1, 1, 1},
        {29.9f, 5, 6, 1, 1, 1, 1, 1, 1},       {30.0f, 5, 6, 1, 1, 1, 1, 3, 1},      {-45.0f, 6, 5, 4, 3, 1, 1, 4, 3},
        {45.0f, 5, 6, 3, 4, 1, 1, 3, 4},       {60.0f, 5, 6, 3, 4, 3, 4, 3, 4},      {-60.0f, 6, 5, 4, 3, 4, 3, 4, 3},
        {67.5f, 3, 4, 3, 4, 3, 4, 3, 4},       {-67.5f, 4, 3, 4, 3, 4, 3, 4, 3},     {112.5f, 7, 8, 3, 4, 3, 4, 3, 4},
        {-112.5f, 8, 7, 4, 3, 4, 3, 4, 3},     {120.0f, 7, 8, 3, 4, 2, 2, 3, 4},     {-120.0f, 8, 7, 4, 3, 2, 2, 4, 3},
        {135.0f, 7, 8, 2, 2, 2, 2, 3, 2},      {-135.0f, 8, 7, 2, 2, 2, 2, 2, 3},    {150.0f, 7, 8, 2, 2, 2, 2, 2, 2},
        {157.5f, 2, 2, 2, 2, 2, 2, 2, 2},      {-157.5f, 2, 2, 2, 2, 2, 2, 2, 2},    {180.0f, 2, 2, 2, 2, 2, 2, 2, 2},
        {-180.0f, 2, 2, 2, 2, 2, 2, 2, 2},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.class8, FielderMotion::DirectionClass8OfAngle(false, c.angle)) << c.angle;
        EXPECT_EQ(c.class8Flag, FielderMotion::DirectionClass8OfAngle(true, c.angle)) << c.angle;
        EXPECT_EQ(c.class4, FielderMotion::DirectionClass4OfAngle(false, c.angle)) << c.angle;
        EXPECT_EQ(c.class4Flag, FielderMotion::DirectionClass4OfAngle(true, c.angle)) << c.angle;
        EXPECT_EQ(c.quadrant, FielderMotion::ThrowQuadrantOfAngle(false, c.angle)) << c.angle;
        EXPECT_EQ(c.quadrantFlag, FielderMotion::ThrowQuadrantOfAngle(true, c.angle)) << c.angle;
        EXPECT_EQ(c.narrow, FielderMotion::DirectionClass4NarrowOfAngle(false, c.angle)) << c.angle;
        EXPECT_EQ(c.narrowFlag, FielderMotion::DirectionClass4NarrowOfAngle(true, c.angle)) << c.angle;
    }
    float angle = 0.0f;
    EXPECT_EQ(3, FielderMotion::DirectionClass4(false, Vector3(0, 0, 1), Vector3(-1, 0, 0), angle)) << "towards -x is +90";
    EXPECT_NEAR(90.0f, angle, 1e-3f);
}

TEST_F(FielderMotionSpeedsTest, RunVariantsByWhereTheTargetLies)
{
    struct Case
    {
        int32_t position;
        bool hand;
        int32_t code;
        Vector3 target;
        int32_t expected;
    } cases[] = {
        {6, false, 15, Vector3(-1, 0, -10), 15},  // not a run code
        {6, false, 10, Vector3(0, 0, 10), 10},    // ahead
        {6, false, 30, Vector3(0, 0, 10), 33},
        {6, false, 20, Vector3(-10, 0, -1.5f), 20},  // about 99 degrees: still ahead
        {6, false, 10, Vector3(-1, 0, -10), 11},     // behind, to the +angle side
        {6, true, 10, Vector3(-1, 0, -10), 12},
        {6, false, 10, Vector3(1, 0, -10), 12},
        {6, true, 10, Vector3(1, 0, -10), 11},
        {6, false, 20, Vector3(0, 0, -10), 22},  // straight behind
        {2, false, 30, Vector3(-1, 0, -10), 33},  // the catcher keeps the code
        {2, true, 20, Vector3(0, 0, -10), 20},
    };
    for (const Case& c : cases)
    {
        Fielder f = MakeFielder(c.position, c.hand);
        EXPECT_EQ(c.expected, f.unit->RunVariant(c.code, c.target, Vector3(0, 0, 1))) << "position " << c.position << ", code " << c.code;
    }
}
}  // namespace
