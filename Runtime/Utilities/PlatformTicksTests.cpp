#include <gtest/gtest.h>
#include "Platform/Host/iOS/HostMachTime.h"
#include "Runtime/Utilities/PlatformTicks.h"

namespace
{
struct PlatformTicksCase
{
    uint64_t numerator;
    uint64_t denominator;
    uint64_t ticks;
    uint64_t nanoseconds;
};

class PlatformTicksTest : public ::testing::Test
{
protected:
    void TearDown() override { SetPlatformTimebaseForTests(m_Saved); }
    PlatformTimebase m_Saved = GetPlatformTimebase();
};

uint64_t s_PlatformTicksNow = 0;
} // namespace

TEST_F(PlatformTicksTest, TheHostTimebaseIsReadAtStartUp)
{
    EXPECT_EQ(m_Saved.numerator, 1u);
    EXPECT_EQ(m_Saved.denominator, 1u);
}

TEST_F(PlatformTicksTest, TicksConvertWithTheTimebase)
{
    const PlatformTicksCase cases[] = {
        {125, 3, 24, 1000},            // the phone's usual 125/3
        {125, 3, 0, 0},
        {1, 1, 123456789, 123456789},
        {0, 0, 24, 0},                 // before the time base is read
        {7, 0, 1000, 0},               // no denominator: nothing to divide by
        {3, 2, 5, 7},                  // integer division rounds down
    };
    for (const PlatformTicksCase& c : cases)
    {
        SetPlatformTimebaseForTests({c.numerator, c.denominator});
        EXPECT_EQ(TicksToNanoseconds(c.ticks), c.nanoseconds) << c.numerator << "/" << c.denominator << " of " << c.ticks;
    }
    SetPlatformTimebaseForTests({125, 3});
    EXPECT_DOUBLE_EQ(TicksToMilliseconds(24000), 1.0);
}

TEST_F(PlatformTicksTest, TheClockIsTheHostsAndTestsSetIt)
{
    s_PlatformTicksNow = 42;
    const HostAbsoluteTimeFunction previous = SetHostAbsoluteTimeFunction([] { return s_PlatformTicksNow; });
    EXPECT_EQ(GetPlatformTicks(), 42u);
    s_PlatformTicksNow = 50;
    EXPECT_EQ(GetPlatformTicks(), 50u);
    SetHostAbsoluteTimeFunction(previous);
    const uint64_t a = GetPlatformTicks();
    const uint64_t b = GetPlatformTicks();
    EXPECT_LE(a, b) << "the monotonic clock never goes back";
}
