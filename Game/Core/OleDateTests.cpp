#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include "Game/Core/OleDate.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace
{
using Game::OleDate;
constexpr int64_t kOleDateTestTicksPerDay = 864000000000LL;

TEST(OleDateTest, DaysSinceTheEpochBecomeTicksRoundedToTheMillisecond)
{
    struct Case
    {
        double days;
        int64_t ticks;
    };
    const Case cases[] = {
        {0.0, OleDate::kEpochTicks},
        {1.5, OleDate::kEpochTicks + kOleDateTestTicksPerDay * 3 / 2},
        // 2026-12-18 12:00 is 46374.5 days after the epoch.
        {46374.5, OleDate::kEpochTicks + kOleDateTestTicksPerDay * 46374 + kOleDateTestTicksPerDay / 2},
        // A quarter past midnight of the day before the epoch: whole days
        // back, the time of day forward.
        {-1.25, OleDate::kEpochTicks - kOleDateTestTicksPerDay + kOleDateTestTicksPerDay / 4},
        // Sub-millisecond fractions round to the nearest millisecond.
        {0.4 / 86400000.0, OleDate::kEpochTicks},
        {0.6 / 86400000.0, OleDate::kEpochTicks + 10000},
    };
    for (const Case& c : cases)
    {
        ScriptingDateTime date{-1, ScriptingDateTimeKind::Local};
        ASSERT_TRUE(OleDate::TryToDateTime(c.days, date)) << c.days;
        EXPECT_EQ(c.ticks, date.ticks) << c.days;
        EXPECT_EQ(ScriptingDateTimeKind::Unspecified, date.kind) << c.days;
    }
}

TEST(OleDateTest, NaNInfinitiesAndDaysOutsideTheRangeRefuseAndLeaveTheResult)
{
    const double refused[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), OleDate::kMinDays, OleDate::kMaxDays, 1e300, -1e300};
    for (double days : refused)
    {
        ScriptingDateTime date{42, ScriptingDateTimeKind::Local};
        EXPECT_FALSE(OleDate::TryToDateTime(days, date)) << days;
        EXPECT_EQ(42, date.ticks) << days;
    }
    ScriptingDateTime last{};
    EXPECT_TRUE(OleDate::TryToDateTime(OleDate::kMaxDays - 0.5, last));
    EXPECT_LE(last.ticks, ScriptingDateTime::kMaxTicks);
    ScriptingDateTime first{};
    EXPECT_TRUE(OleDate::TryToDateTime(OleDate::kMinDays + 1.0, first));
    EXPECT_GE(first.ticks, 0);
}
}  // namespace

namespace
{
TEST(OleDateTest, DatePartsGiveTheCalendarDayOfTheDate)
{
    struct Case
    {
        double days;
        int32_t year, month, day;
    };
    const Case cases[] = {
        {0.0, 1899, 12, 30},
        {46374.5, 2026, 12, 18},
        {60.0, 1900, 2, 28},
        {61.0, 1900, 3, 1},
        {-1.25, 1899, 12, 29},
        {OleDate::kMaxDays - 0.5, 9999, 12, 31},
        {OleDate::kMinDays + 1.0, 100, 1, 1},
    };
    for (const Case& c : cases)
    {
        int32_t year = 0, month = 0, day = 0;
        OleDate::DateParts(OleDate::ToDateTimeOrRaise(c.days), year, month, day);
        EXPECT_EQ(c.year, year) << c.days;
        EXPECT_EQ(c.month, month) << c.days;
        EXPECT_EQ(c.day, day) << c.days;
    }
}

TEST(OleDateTest, ADateOutsideTheRangeRaisesTheArgumentError)
{
    for (double days : {std::numeric_limits<double>::quiet_NaN(), OleDate::kMaxDays, OleDate::kMinDays})
    {
        std::string raised = "nothing raised";
        try
        {
            OleDate::ToDateTimeOrRaise(days);
        }
        catch (const ScriptingManagedException& e)
        {
            raised = ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
        }
        EXPECT_EQ("ArgumentException", raised) << days;
    }
}
}  // namespace
