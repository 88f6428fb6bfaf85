#include "Runtime/Scripting/ScriptTime.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"

namespace
{
[[noreturn]] void ScriptTimeRaiseSpanOverflow()
{
    ScriptingRaiseCorlibException("System", "OverflowException", "TimeSpan overflowed because the duration is too long.");
}

[[noreturn]] void ScriptTimeRaiseOutOfRange(const char* paramName, const char* message)
{
    ScriptingExceptionPtr e = ScriptRuntime::NewCorlibException("System", "ArgumentOutOfRangeException", message);
    if (e != nullptr)
        static_cast<ScriptingExceptionObject*>(e)->m_ParamName = ScriptingStringNew(paramName);
    ScriptingRaiseException(e);
}
}  // namespace

ScriptingTimeSpan ScriptingTimeSpan::FromHms(int32_t hours, int32_t minutes, int32_t seconds)
{
    // Whole seconds in 64 bits cannot overflow for 32-bit parts; the tick
    // count can.
    const int64_t total = static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds;
    if (total > INT64_MAX / kTicksPerSecond || total < INT64_MIN / kTicksPerSecond)
        ScriptTimeRaiseOutOfRange(nullptr, "TimeSpan overflowed because the duration is too long.");
    return {total * kTicksPerSecond};
}

ScriptingTimeSpan ScriptingTimeSpan::op_Subtraction(ScriptingTimeSpan a, ScriptingTimeSpan b)
{
    int64_t result;
    if (__builtin_sub_overflow(a.ticks, b.ticks, &result))
        ScriptTimeRaiseSpanOverflow();
    return {result};
}

ScriptingTimeSpan ScriptingTimeSpan::op_Addition(ScriptingTimeSpan a, ScriptingTimeSpan b)
{
    int64_t result;
    if (__builtin_add_overflow(a.ticks, b.ticks, &result))
        ScriptTimeRaiseSpanOverflow();
    return {result};
}

ScriptingDateTime ScriptingDateTime::get_Now()
{
    return {ScriptingLocalNowTicks(), ScriptingDateTimeKind::Local};
}

ScriptingDateTime ScriptingDateTime::Add(ScriptingTimeSpan span) const
{
    int64_t result;
    if (__builtin_add_overflow(ticks, span.ticks, &result))
        ScriptingRaiseCorlibException("System", "OverflowException", "Arithmetic operation resulted in an overflow.");
    if (result < 0 || result > kMaxTicks)
        ScriptTimeRaiseOutOfRange("value", "The added or subtracted value results in an un-representable DateTime.");
    return {result, kind};
}

ScriptingTimeSpan ScriptingDateTime::Subtract(ScriptingDateTime other) const
{
    return ScriptingTimeSpan::op_Subtraction({ticks}, {other.ticks});
}
