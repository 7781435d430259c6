/*
 * Checks parsing, formatting, zone shifts and the limits of dates. TZ and the clock belong to the
 * whole process, so a test that depends on the local zone sets TZ first.
 */
#include "platform/data/DateTime.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/data/Text.h"

TEST(DateTime, ParsesTheUsualForms) {
    setenv("TZ", "JST-9", 1);
    // 20:00 UTC on March 8 is already 05:00 on March 9 in this zone, so the bare "18:05" must take
    // the local day.
    Clock::MakeVirtual(DateTime(2024, 3, 8, 20).ToUnixMilliseconds());
    for (const char* text : {"2024-03-09 18:05:00", " 2024/3/9 18:05 ", "03/09/2024 6:05 PM",
                             "2024-03-09T09:05:00.000Z", "2024-03-09T05:35:00-03:30", "18:05"}) {
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 3, 9, 18, 5)) << text;
    }
    EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));
    for (const char* text : {"", "0000-00-00 00:00:00", "2023-02-29", "2024-03-09 24:00", "2024-03-09x", "20240309"}) {
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
    }
}

TEST(DateTime, ReadsAndWritesPatterns) {
    DateTime date(2024, 3, 9, 0, 5, 7, 40);
    EXPECT_EQ(date.ToString("yy/M/d ddd MMMM h:mm:ss.fff tt 'day' 日"), "24/3/9 Sat March 12:05:07.040 AM day 日");
    EXPECT_EQ(DateTime::ParseExact("20240309000507", "yyyyMMddHHmmss"), DateTime(2024, 3, 9, 0, 5, 7));
    EXPECT_EQ(DateTime::ParseExact("24/3/19", "yy/M/d"), DateTime(2024, 3, 19));
    for (const char* text : {"", "2024039", "202403099", "20241309", "2024-3-9"}) {
        EXPECT_FALSE(DateTime::TryParseExact(text, "yyyyMMdd")) << text;
    }
}

TEST(DateTime, CoversYearsOneTo9999) {
    setenv("TZ", "JST-9", 1);
    // Nine hours earlier would fall before year one, so the shift stops at the limit, as it does
    // at the other end; plain arithmetic throws instead.
    EXPECT_EQ(DateTime().ToUtc().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::Max().ToLocal().ToString(), "12/31/9999 23:59:59");
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::Max().AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
    // February 2023 has no 31st, so the day drops to the 28th.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(-11), DateTime(2023, 2, 28, 8));
    TimeSpan span = DateTime(2024, 2, 28, 23) - DateTime(2024, 3, 1, 1, 2, 3);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -2, -2, -3));
}

TEST(DateTime, LocalTimeFollowsSummerTime) {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000).ToLocal(), DateTime(2023, 11, 14, 17, 13, 20));
    // Summer time began at 2:00 that day, so local time is four hours behind UTC, not five.
    EXPECT_EQ(DateTime(2024, 3, 10, 3, 30).ToUtc(), DateTime(2024, 3, 10, 7, 30));
}
