// Calendar dates with a time of day, and the spans between them, to the millisecond.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TimeSpan {
    static constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The fields of "d.hh:mm:ss", all negative in a negative span.
    int Days() const { return static_cast<int>(totalMilliseconds / kDay); }
    int Hours() const { return totalMilliseconds / kHour % 24; }
    int Minutes() const { return totalMilliseconds / kMinute % 60; }
    int Seconds() const { return totalMilliseconds / kSecond % 60; }

    double TotalSeconds() const { return static_cast<double>(totalMilliseconds) / kSecond; }
    double TotalMinutes() const { return static_cast<double>(totalMilliseconds) / kMinute; }
    double TotalHours() const { return static_cast<double>(totalMilliseconds) / kHour; }
    double TotalDays() const { return static_cast<double>(totalMilliseconds) / kDay; }

    TimeSpan operator+(TimeSpan other) const { return {totalMilliseconds + other.totalMilliseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {totalMilliseconds - other.totalMilliseconds}; }
    auto operator<=>(const TimeSpan&) const = default;

    int64_t totalMilliseconds = 0;
};

// What a wall clock shows; it carries no zone. Leaving the years 1 to 9999 throws std::out_of_range.
class DateTime {
public:
    DateTime() = default;  // the least value, 0001-01-01 00:00:00
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static DateTime Max();

    static DateTime Now();  // local
    static DateTime UtcNow();

    // Unix times convert from and to UTC values.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;
    DateTime ToLocal() const;  // of a UTC value
    DateTime ToUtc() const;    // of a local value

    // "2024-03-09", "2024/3/9" or "03/09/2024", then optionally a space or T and "18:05[:30[.250]][ PM]". With a zone
    // ("Z", "+09:00") the result is local time. A time alone is today's. Parse throws FormatError.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);
    // By a pattern of yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s and fff.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    static DateTime ParseExact(std::string_view text, std::string_view pattern);

    // Also knows hh, h, tt (AM, PM), MMM, MMMM, ddd and dddd (English names) and 'quoted' text.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return milliseconds_ % TimeSpan::kSecond; }
    int DayOfWeek() const;  // 0 is Sunday
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {milliseconds_ % TimeSpan::kDay}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddMonths(int months) const;  // the day is cut to the month's last

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime other) const { return {milliseconds_ - other.milliseconds_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t milliseconds_ = 0;
};
