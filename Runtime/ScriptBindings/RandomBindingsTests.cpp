#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <set>
#include "Runtime/Math/Random.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/ScriptBindings/RandomBindings.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// Puts the process-wide state into a known place and restores it afterwards.
class RandomBindingsTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Saved = GetGlobalRandom(); }
    void TearDown() override { GetGlobalRandom() = m_Saved; }

    static void SetState(uint32_t x, uint32_t y, uint32_t z, uint32_t w) { GetGlobalRandom() = RandomState{x, y, z, w}; }
    // The published step on a copy.
    static uint32_t Step(RandomState& s)
    {
        const uint32_t t = s.x ^ (s.x << 11);
        s.x = s.y;
        s.y = s.z;
        s.z = s.w;
        s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
        return s.w;
    }
    static bool SameState(const RandomState& a, const RandomState& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

    RandomState m_Saved;
};
}  // namespace

TEST_F(RandomBindingsTest, ValueTakesTheLow23BitsOfTheNewW)
{
    GetGlobalRandom().Seed(12345u);
    RandomState copy = GetGlobalRandom();
    const uint32_t w = Step(copy);
    EXPECT_EQ(Random_Bindings::get_value(), static_cast<float>(w & 0x7FFFFFu) * 1.192093e-7f);
    EXPECT_TRUE(SameState(GetGlobalRandom(), copy)) << "one step per draw";
}

TEST_F(RandomBindingsTest, BothEndsOfTheUnitRangeAreReachable)
{
    // x = 0 makes the step's t zero; w = 0x7FFFF0 then steps to 0x7FFFFF.
    SetState(0u, 0u, 0u, 0x7FFFF0u);
    EXPECT_EQ(Random_Bindings::get_value(), 1.0f);
    SetState(0u, 0u, 0u, 0x7FFFF0u);
    EXPECT_EQ(Random_Bindings::Range(0.0f, 1.0f), 0.0f) << "f = 1 gives min";
    SetState(0u, 0u, 0u, 0u);
    EXPECT_EQ(Random_Bindings::get_value(), 0.0f);
    SetState(0u, 0u, 0u, 0u);
    EXPECT_EQ(Random_Bindings::Range(0.0f, 1.0f), 1.0f) << "f = 0 gives max";
}

TEST_F(RandomBindingsTest, FloatRangeBlendsMinAndMaxByTheUnitValue)
{
    GetGlobalRandom().Seed(99u);
    RandomState copy = GetGlobalRandom();
    const float f = static_cast<float>(Step(copy) & 0x7FFFFFu) * 1.192093e-7f;
    EXPECT_EQ(Random_Bindings::Range(10.0f, -4.0f), f * 10.0f + (1.0f - f) * -4.0f) << "min above max is allowed";
}

TEST_F(RandomBindingsTest, IntegerRangeTakesTheUnsignedModuloBothWays)
{
    GetGlobalRandom().Seed(7u);
    RandomState copy = GetGlobalRandom();
    uint32_t r = Step(copy);
    EXPECT_EQ(Random_Bindings::RandomRangeInt(-5, 20), static_cast<int32_t>(static_cast<uint32_t>(-5) + r % 25u));
    r = Step(copy);
    EXPECT_EQ(Random_Bindings::RandomRangeInt(INT_MIN, INT_MAX), static_cast<int32_t>(0x80000000u + r % 0xFFFFFFFFu))
        << "the full span as an unsigned difference";
    r = Step(copy);
    EXPECT_EQ(Random_Bindings::RandomRangeInt(10, 0), static_cast<int32_t>(10u - r % 10u));

    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i)
    {
        const int32_t down = Random_Bindings::RandomRangeInt(10, 0);
        ASSERT_GE(down, 1);
        ASSERT_LE(down, 10);
        seen.insert(down);
        ASSERT_EQ(Random_Bindings::RandomRangeInt(0, 1), 0);
    }
    EXPECT_EQ(seen.size(), 10u) << "1..10, 10 included, 0 never";
}

TEST_F(RandomBindingsTest, EqualBoundsReturnMinWithoutAdvancing)
{
    GetGlobalRandom().Seed(5u);
    const RandomState before = GetGlobalRandom();
    EXPECT_EQ(Random_Bindings::RandomRangeInt(5, 5), 5);
    EXPECT_TRUE(SameState(GetGlobalRandom(), before));
    const float next = Random_Bindings::get_value();
    GetGlobalRandom() = before;
    EXPECT_EQ(Random_Bindings::get_value(), next) << "the following draw is the one it would have been";
}

TEST_F(RandomBindingsTest, UnitCirclePointTakesTwoSteps)
{
    GetGlobalRandom().Seed(2024u);
    RandomState copy = GetGlobalRandom();
    const float f1 = static_cast<float>(Step(copy) & 0x7FFFFFu) * 1.192093e-7f;
    const float f2 = static_cast<float>(Step(copy) & 0x7FFFFFu) * 1.192093e-7f;
    const float angle = f1 * 0.0f + (1.0f - f1) * 6.2831855f;
    const float radius = std::sqrt(f2 * 0.0f + (1.0f - f2) * 1.0f);
    Vector2f point(9.0f, 9.0f);
    Random_Bindings::GetRandomUnitCircle(&point);
    EXPECT_EQ(point.x, std::cos(angle) * radius);
    EXPECT_EQ(point.y, std::sin(angle) * radius);
    EXPECT_TRUE(SameState(GetGlobalRandom(), copy));
    for (int i = 0; i < 500; ++i)
    {
        Random_Bindings::GetRandomUnitCircle(&point);
        ASSERT_LE(point.x * point.x + point.y * point.y, 1.0f + 1e-6f);
    }
}

TEST_F(RandomBindingsTest, AllFourAreRegisteredByShortName)
{
    RegisterRandomInternalCalls();
    for (const char* name : {"NuvexEngine.Random::Range(System.Single,System.Single)", "NuvexEngine.Random::RandomRangeInt(System.Int32,System.Int32)",
                             "NuvexEngine.Random::get_value()", "NuvexEngine.Random::GetRandomUnitCircle(NuvexEngine.Vector2&)"})
        EXPECT_NE(RuntimeResolveInternalCall(name), nullptr) << name;
}
