#pragma once
// System.TimeSpan and System.DateTime as script code uses them: a span is a
// signed count of 100-nanosecond ticks; a date-time is a tick count from
// 0001-01-01 00:00 with a kind tag. Components divide truncating toward
// zero, as the class library does. Arithmetic that leaves the range raises
// the class library's errors. Implemented by the runtime stand-in
// (Platform/Host/ScriptRuntime); the local clock is ScriptingLocalNowTicks.
#include <cstdint>

struct ScriptingTimeSpan
{
    static constexpr int64_t kTicksPerSecond = 10000000LL;
    static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

    int64_t ticks;

    static ScriptingTimeSpan get_MinValue() { return {INT64_MIN}; }
    static ScriptingTimeSpan get_MaxValue() { return {INT64_MAX}; }
    static ScriptingTimeSpan get_Zero() { return {0}; }
    // new TimeSpan(hours, minutes, seconds); ArgumentOutOfRangeException
    // when the duration does not fit.
    static ScriptingTimeSpan FromHms(int32_t hours, int32_t minutes, int32_t seconds);
    // a - b and a + b; OverflowException when the result does not fit.
    static ScriptingTimeSpan op_Subtraction(ScriptingTimeSpan a, ScriptingTimeSpan b);
    static ScriptingTimeSpan op_Addition(ScriptingTimeSpan a, ScriptingTimeSpan b);

    int32_t get_Days() const { return static_cast<int32_t>(ticks / kTicksPerDay); }
    int32_t get_Hours() const { return static_cast<int32_t>(ticks / kTicksPerHour % 24); }
    int32_t get_Minutes() const { return static_cast<int32_t>(ticks / kTicksPerMinute % 60); }
    int32_t get_Seconds() const { return static_cast<int32_t>(ticks / kTicksPerSecond % 60); }
    double get_TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double get_TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double get_TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double get_TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    friend bool operator==(ScriptingTimeSpan a, ScriptingTimeSpan b) { return a.ticks == b.ticks; }
};

enum class ScriptingDateTimeKind : int32_t
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

struct ScriptingDateTime
{
    static constexpr int64_t kMaxTicks = 3155378975999999999LL;  // 9999-12-31, last tick

    int64_t ticks;
    ScriptingDateTimeKind kind;

    static ScriptingDateTime get_MinValue() { return {0, ScriptingDateTimeKind::Unspecified}; }
    static ScriptingDateTime get_MaxValue() { return {kMaxTicks, ScriptingDateTimeKind::Unspecified}; }
    // DateTime.Now: the local clock, local kind.
    static ScriptingDateTime get_Now();
    // this + span, keeping the kind; OverflowException when the tick sum
    // overflows, ArgumentOutOfRangeException when it leaves 0 to kMaxTicks.
    ScriptingDateTime Add(ScriptingTimeSpan span) const;
    // this - other as a span (kinds ignored); OverflowException when it does
    // not fit.
    ScriptingTimeSpan Subtract(ScriptingDateTime other) const;
};
