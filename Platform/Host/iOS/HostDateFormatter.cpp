#include "Platform/Host/iOS/HostDateFormatter.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace
{
double (*g_DateFormatterClock)() = nullptr;
int32_t (*g_DateFormatterZone)(double) = nullptr;

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void DateFormatterCivilFromDays(int64_t days, int64_t& year, int32_t& month, int32_t& day)
{
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int32_t>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int32_t>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

struct DateFormatterFields
{
    int64_t year = 1970;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
};

DateFormatterFields DateFormatterSplit(double date, int32_t secondsFromGMT)
{
    DateFormatterFields fields;
    if (!std::isfinite(date))
        return fields;
    double local = date + secondsFromGMT;
    double wholeSeconds = std::floor(local);
    int64_t seconds = static_cast<int64_t>(wholeSeconds);
    fields.millisecond = static_cast<int32_t>(std::floor((local - wholeSeconds) * 1000.0));
    if (fields.millisecond > 999)
        fields.millisecond = 999;
    int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    int64_t inDay = seconds - days * 86400;
    DateFormatterCivilFromDays(days, fields.year, fields.month, fields.day);
    fields.hour = static_cast<int32_t>(inDay / 3600);
    fields.minute = static_cast<int32_t>(inDay / 60 % 60);
    fields.second = static_cast<int32_t>(inDay % 60);
    return fields;
}
} // namespace

double NSDateNow()
{
    if (g_DateFormatterClock != nullptr)
        return g_DateFormatterClock();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int32_t NSTimeZoneSecondsFromGMT(double date)
{
    if (g_DateFormatterZone != nullptr)
        return g_DateFormatterZone(date);
    time_t at = static_cast<time_t>(std::isfinite(date) ? std::floor(date) : 0.0);
    tm local{};
    if (localtime_r(&at, &local) == nullptr)
        return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

void SetNSDateClockForTests(double (*now)())
{
    g_DateFormatterClock = now;
}

void SetNSTimeZoneOffsetForTests(int32_t (*secondsFromGMT)(double date))
{
    g_DateFormatterZone = secondsFromGMT;
}

std::string NSDateFormat(double date, int32_t secondsFromGMT, const char* pattern)
{
    std::string out;
    if (pattern == nullptr)
        return out;
    const DateFormatterFields f = DateFormatterSplit(date, secondsFromGMT);
    char number[32];
    for (const char* p = pattern; *p != '\0';)
    {
        auto field = [&](const char* token, const char* format, long long value) {
            size_t length = std::strlen(token);
            if (std::strncmp(p, token, length) != 0)
                return false;
            std::snprintf(number, sizeof(number), format, value);
            out += number;
            p += length;
            return true;
        };
        if (field("yyyy", "%04lld", f.year) || field("MM", "%02lld", f.month) || field("dd", "%02lld", f.day) ||
            field("HH", "%02lld", f.hour) || field("mm", "%02lld", f.minute) || field("ss", "%02lld", f.second) ||
            field("SSS", "%03lld", f.millisecond))
        {
            continue;
        }
        out += *p++;
    }
    return out;
}

std::string NSDateFormatLocal(double date, const char* pattern)
{
    return NSDateFormat(date, NSTimeZoneSecondsFromGMT(date), pattern);
}

std::string NSDateFormatMediumLocal(double date)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const DateFormatterFields f = DateFormatterSplit(date, NSTimeZoneSecondsFromGMT(date));
    char text[48];
    std::snprintf(text, sizeof(text), "%s %d, %lld", kMonths[(f.month - 1) % 12], f.day, static_cast<long long>(f.year));
    return text;
}
