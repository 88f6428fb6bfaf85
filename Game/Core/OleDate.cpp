#include "Game/Core/OleDate.h"
#include <chrono>
#include <cmath>
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
constexpr int64_t kOleDateMillisPerDay = 86400000LL;
constexpr int64_t kOleDateTicksPerMillisecond = 10000LL;
constexpr int64_t kOleDateTicksPerDay = kOleDateMillisPerDay * kOleDateTicksPerMillisecond;
// 0001-01-01 to 1970-01-01, the calendar's day zero.
constexpr int64_t kOleDateDaysTo1970 = 719162;
}  // namespace

bool OleDate::TryToDateTime(double days, ScriptingDateTime& result)
{
    // The comparisons are false for NaN, so NaN refuses with the rest.
    if (!(days > kMinDays && days < kMaxDays))
        return false;
    const double scaled = days * static_cast<double>(kOleDateMillisPerDay);
    int64_t millis = static_cast<int64_t>(scaled + (days >= 0.0 ? 0.5 : -0.5));
    // Before the epoch the whole days count back but the time of day forward.
    if (millis < 0)
        millis -= (millis % kOleDateMillisPerDay) * 2;
    const int64_t ticks = (millis + kEpochTicks / kOleDateTicksPerMillisecond) * kOleDateTicksPerMillisecond;
    if (ticks < 0 || ticks > ScriptingDateTime::kMaxTicks)
        return false;
    result = ScriptingDateTime{ticks, ScriptingDateTimeKind::Unspecified};
    return true;
}

ScriptingDateTime OleDate::ToDateTimeOrRaise(double days)
{
    ScriptingDateTime time{};
    if (!TryToDateTime(days, time))
        ScriptingRaiseArgumentException("%s (%g)", kOutOfRangeText, days);
    return time;
}

void OleDate::DateParts(const ScriptingDateTime& time, int32_t& year, int32_t& month, int32_t& day)
{
    const int64_t dayNumber = time.ticks / kOleDateTicksPerDay - kOleDateDaysTo1970;
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{dayNumber}}};
    year = static_cast<int32_t>(date.year());
    month = static_cast<int32_t>(static_cast<unsigned>(date.month()));
    day = static_cast<int32_t>(static_cast<unsigned>(date.day()));
}
}  // namespace Game
