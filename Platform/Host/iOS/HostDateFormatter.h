#pragma once
// The headless form of Foundation's dates as the SDK code reads them: the
// current date (`[NSDate date]`, seconds since 1970-01-01 GMT), the system
// time zone's offset from GMT (`secondsFromGMT`) and a date formatter's
// fixed-pattern output.
//
// Both the clock and the zone offset are replaceable, so tests read fixed
// dates in any zone without sleeping or touching the process's TZ.
//
// Patterns: "yyyy", "MM", "dd", "HH", "mm", "ss" and "SSS" (milliseconds,
// truncated) are fields; every other character is copied. The medium date
// style is the English form "MMM d, yyyy" ("Dec 17, 2026").
#include <cstdint>
#include <string>

// Seconds since 1970-01-01 00:00:00 GMT, with fractions.
double NSDateNow();
// The system time zone's offset from GMT in seconds at `date` (east
// positive).
int32_t NSTimeZoneSecondsFromGMT(double date);

// Replaces the clock (null: the system's) and the zone offset (null: the
// system zone's, from the C library). Answers nothing; tests restore with
// nulls.
void SetNSDateClockForTests(double (*now)());
void SetNSTimeZoneOffsetForTests(int32_t (*secondsFromGMT)(double date));

// `stringFromDate:` of a formatter with `pattern`, at the given offset from
// GMT (0 for a GMT formatter).
std::string NSDateFormat(double date, int32_t secondsFromGMT, const char* pattern);
// The same in the system time zone.
std::string NSDateFormatLocal(double date, const char* pattern);
// `localizedStringFromDate:dateStyle:NSDateFormatterMediumStyle timeStyle:none`
// in the system time zone.
std::string NSDateFormatMediumLocal(double date);
