#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptTime.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObject.h"

namespace
{
std::string ScriptTimeRaised(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
    }
    return "";
}

int64_t ScriptTimeTestClock()
{
    return 638000000000000000LL;
}

TEST(ScriptTimeSpan, SpanComponentsTruncateTowardZero)
{
    struct Case
    {
        int64_t ticks;
        int32_t days, hours, minutes, seconds;
    };
    const Case cases[] = {
        {ScriptingTimeSpan::FromHms(25, 1, 1).ticks, 1, 1, 1, 1},
        {ScriptingTimeSpan::FromHms(0, 0, -5).ticks, 0, 0, 0, -5},
        {ScriptingTimeSpan::FromHms(0, 61, 0).ticks, 0, 1, 1, 0},
        {-ScriptingTimeSpan::FromHms(25, 1, 1).ticks - 5000000, -1, -1, -1, -1},
        {5000000, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        const ScriptingTimeSpan span{c.ticks};
        EXPECT_EQ(c.days, span.get_Days()) << c.ticks;
        EXPECT_EQ(c.hours, span.get_Hours()) << c.ticks;
        EXPECT_EQ(c.minutes, span.get_Minutes()) << c.ticks;
        EXPECT_EQ(c.seconds, span.get_Seconds()) << c.ticks;
    }
    EXPECT_DOUBLE_EQ(90.5, ScriptingTimeSpan{905000000}.get_TotalSeconds());
    EXPECT_DOUBLE_EQ(1.5, ScriptingTimeSpan{ScriptingTimeSpan::kTicksPerHour * 3 / 2}.get_TotalHours());
}

TEST(ScriptTimeSpan, ArithmeticOutsideTheRangeRaises)
{
    EXPECT_EQ("OverflowException", ScriptTimeRaised([] { ScriptingTimeSpan::op_Subtraction(ScriptingTimeSpan::get_MinValue(), {1}); }));
    EXPECT_EQ("OverflowException", ScriptTimeRaised([] { ScriptingTimeSpan::op_Addition(ScriptingTimeSpan::get_MaxValue(), {1}); }));
    EXPECT_EQ(-10, ScriptingTimeSpan::op_Subtraction({5}, {15}).ticks);
    EXPECT_EQ("ArgumentOutOfRangeException", ScriptTimeRaised([] { ScriptingDateTime::get_MaxValue().Add({1}); }));
    EXPECT_EQ("ArgumentOutOfRangeException", ScriptTimeRaised([] { ScriptingDateTime::get_MinValue().Add({-1}); }));
    EXPECT_EQ("OverflowException", ScriptTimeRaised([] { ScriptingDateTime{10, ScriptingDateTimeKind::Local}.Add(ScriptingTimeSpan::get_MaxValue()); }));
    EXPECT_EQ(-ScriptingDateTime::kMaxTicks, ScriptingDateTime::get_MinValue().Subtract(ScriptingDateTime::get_MaxValue()).ticks);
}

TEST(ScriptTimeSpan, NowIsTheLocalClockWithTheLocalKind)
{
    const ScriptingLocalClock previous = ScriptingSetLocalClock(&ScriptTimeTestClock);
    const ScriptingDateTime now = ScriptingDateTime::get_Now();
    ScriptingSetLocalClock(previous);
    EXPECT_EQ(ScriptTimeTestClock(), now.ticks);
    EXPECT_EQ(ScriptingDateTimeKind::Local, now.kind);
    const ScriptingDateTime later = now.Add(ScriptingTimeSpan::FromHms(1, 0, 0));
    EXPECT_EQ(ScriptingDateTimeKind::Local, later.kind) << "the sum keeps the kind";
    EXPECT_EQ(ScriptingTimeSpan::kTicksPerHour, later.Subtract(now).ticks);
    EXPECT_EQ(ScriptingDateTimeKind::Unspecified, ScriptingDateTime::get_MaxValue().kind);
}
}  // namespace
