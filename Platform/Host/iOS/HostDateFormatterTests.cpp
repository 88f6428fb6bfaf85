#include "Platform/Host/iOS/HostDateFormatter.h"

#include <gtest/gtest.h>

namespace
{
TEST(HostDateFormatter, PatternsWriteTheFieldsAtTheGivenOffset)
{
    // 2026-12-17 23:48:05.250 GMT
    const double date = 1797551285.25;
    struct Case
    {
        int32_t offset;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {0, "yyyy-MM-dd HH:mm:ss.SSS", "2026-12-17 23:48:05.250"},
        {9 * 3600, "yyyy-MM-dd HH:mm:ss", "2026-12-18 08:48:05"},
        {-(8 * 3600), "yyyy-MM-dd", "2026-12-17"},
        {0, "[HH] x", "[23] x"},
        {0, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NSDateFormat(date, c.offset, c.pattern), c.expected) << c.pattern << " at " << c.offset;
    EXPECT_EQ(NSDateFormat(0.0, 0, "yyyy-MM-dd HH:mm:ss.SSS"), "1970-01-01 00:00:00.000");
    EXPECT_EQ(NSDateFormat(-0.5, 0, "yyyy-MM-dd HH:mm:ss.SSS"), "1969-12-31 23:59:59.500") << "before 1970";
    EXPECT_EQ(NSDateFormat(951782400.0, 0, "yyyy-MM-dd"), "2000-02-29") << "a leap day";
}

TEST(HostDateFormatter, TheClockAndTheZoneAreReplaceable)
{
    SetNSDateClockForTests([] { return 1797551285.25; });
    SetNSTimeZoneOffsetForTests([](double) { return 19800; });  // +5:30
    EXPECT_EQ(NSDateNow(), 1797551285.25);
    EXPECT_EQ(NSTimeZoneSecondsFromGMT(NSDateNow()), 19800);
    EXPECT_EQ(NSDateFormatLocal(NSDateNow(), "yyyy-MM-dd HH:mm"), "2026-12-18 05:18");
    EXPECT_EQ(NSDateFormatMediumLocal(NSDateNow()), "Dec 18, 2026");
    SetNSDateClockForTests(nullptr);
    SetNSTimeZoneOffsetForTests(nullptr);
    EXPECT_GT(NSDateNow(), 1.7e9) << "the system clock again";
}
} // namespace
