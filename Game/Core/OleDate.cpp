#include "Game/Core/OleDate.h"
#include <cmath>

namespace Game
{
namespace
{
constexpr int64_t kOleDateMillisPerDay = 86400000LL;
constexpr int64_t kOleDateTicksPerMillisecond = 10000LL;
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
}  // namespace Game
