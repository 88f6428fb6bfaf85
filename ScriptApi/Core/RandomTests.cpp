#include <gtest/gtest.h>
#include <climits>
#include <set>
#include "Runtime/Math/Random.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Random.h"

using NuvexEngine::Random;

namespace
{
class RandomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CoreTestSupport::RegisterCoreNatives();
        m_Saved = GetGlobalRandom();
    }
    void TearDown() override { GetGlobalRandom() = m_Saved; }

    static uint32_t Step(RandomState& s)
    {
        const uint32_t t = s.x ^ (s.x << 11);
        s.x = s.y;
        s.y = s.z;
        s.z = s.w;
        s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
        return s.w;
    }
    static float Unit(uint32_t w) { return static_cast<float>(w & 0x7FFFFFu) * 1.192093e-7f; }

    RandomState m_Saved;
};
}  // namespace

TEST_F(RandomTest, TheStartUpSeedFollowsTheSeedingFormula)
{
    SetGlobalRandomSeedClock([]() -> uint32_t { return 77u; });
    SeedGlobalRandomFromClock();
    const RandomState& s = GetGlobalRandom();
    EXPECT_EQ(s.x, 77u);
    EXPECT_EQ(s.y, 77u * 1812433253u + 1u);
    EXPECT_EQ(s.z, 77u * 88293849u + 1812433254u);
    EXPECT_EQ(s.w, 77u * 1790253981u + 1900727103u);
    RandomState copy = s;
    const float expected = Unit(Step(copy));
    EXPECT_EQ(Random::get_value(), expected) << "the first draw after start-up";
    SetGlobalRandomSeedClock(nullptr);
}

TEST_F(RandomTest, ValueReachesZeroAndOne)
{
    GetGlobalRandom() = RandomState{0u, 0u, 0u, 0x7FFFF0u};  // steps to w = 0x7FFFFF
    EXPECT_EQ(Random::get_value(), 1.0f);
    GetGlobalRandom() = RandomState{0u, 0u, 0u, 0x7FFFF0u};
    EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.0f);
    GetGlobalRandom() = RandomState{0u, 0u, 0u, 0u};
    EXPECT_EQ(Random::get_value(), 0.0f);
    GetGlobalRandom() = RandomState{0u, 0u, 0u, 0u};
    EXPECT_EQ(Random::Range(0.0f, 1.0f), 1.0f);
}

TEST_F(RandomTest, FloatRangeBlendsByTheDraw)
{
    GetGlobalRandom().Seed(4242u);
    RandomState copy = GetGlobalRandom();
    const float f = Unit(Step(copy));
    EXPECT_EQ(Random::Range(-3.0f, 8.0f), f * -3.0f + (1.0f - f) * 8.0f);
}

TEST_F(RandomTest, IntegerRangeTakesTheModuloBothWaysAndEqualBoundsDoNotDraw)
{
    GetGlobalRandom().Seed(1u);
    const RandomState before = GetGlobalRandom();
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(GetGlobalRandom().w, before.w) << "no draw";
    RandomState copy = before;
    const uint32_t r = Step(copy);
    EXPECT_EQ(Random::Range(-10, 10), static_cast<int32_t>(static_cast<uint32_t>(-10) + r % 20u));

    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i)
    {
        const int32_t value = Random::Range(10, 0);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 10);
        seen.insert(value);
        ASSERT_EQ(Random::Range(0, 1), 0);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(RandomTest, UnitCirclePointTakesTwoDrawsInsideTheDisc)
{
    GetGlobalRandom().Seed(9u);
    RandomState copy = GetGlobalRandom();
    const float f1 = Unit(Step(copy));
    const float f2 = Unit(Step(copy));
    const float angle = f1 * 0.0f + (1.0f - f1) * 6.2831855f;
    const float radius = std::sqrt(f2 * 0.0f + (1.0f - f2));
    const NuvexEngine::Vector2 point = Random::get_unitCirclePoint();
    EXPECT_EQ(point.x, std::cos(angle) * radius);
    EXPECT_EQ(point.y, std::sin(angle) * radius);
    EXPECT_EQ(GetGlobalRandom().w, copy.w);
    for (int i = 0; i < 200; ++i)
        ASSERT_LE(Random::get_unitCirclePoint().get_sqrMagnitude(), 1.0f + 1e-6f);
}
