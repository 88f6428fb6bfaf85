#pragma once
// OLE Automation dates: the servers send date-times as a 64-bit float of
// days since 1899-12-30 00:00, the fraction being the time of day (for
// negative days the fraction still counts forward from midnight). The
// conversion rounds to the millisecond, as the class library's
// DateTime.FromOADate does, and gives an unspecified-kind date-time.
//
// Only days strictly between kMinDays and kMaxDays (years 100 to 9999)
// convert; NaN, the infinities and anything outside refuse, leaving the
// result untouched, so a reader can turn a bad date into a clear error
// before it stores anything.
#include <cstdint>
#include "Runtime/Scripting/ScriptTime.h"

namespace Game
{
struct OleDate
{
    static constexpr double kMinDays = -657435.0;
    static constexpr double kMaxDays = 2958466.0;
    // 0001-01-01 to 1899-12-30 in 100-nanosecond ticks.
    static constexpr int64_t kEpochTicks = 599264352000000000LL;

    // False for NaN, an infinity or days outside the range.
    static bool TryToDateTime(double days, ScriptingDateTime& result);
    // The error text of a date that does not convert.
    static constexpr const char* kOutOfRangeText = "The date is not a valid OLE Automation date.";
    // The date-time of the days; a date that does not convert raises
    // ArgumentException (kOutOfRangeText with the value) instead, so a
    // reply reader stops on it before anything is stored.
    static ScriptingDateTime ToDateTimeOrRaise(double days);
    // The calendar year, month (1 to 12) and day (1 to 31) of a date-time.
    static void DateParts(const ScriptingDateTime& time, int32_t& year, int32_t& month, int32_t& day);
};
}  // namespace Game
