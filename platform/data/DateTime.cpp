#include "platform/data/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Clock.h"
#include "platform/data/Regex.h"
#include "platform/data/Text.h"

namespace {

namespace chrono = std::chrono;

constexpr int64_t kUnixEpochDay = 719162;
constexpr int64_t kUnixEpoch = kUnixEpochDay * TimeSpan::kDay;
constexpr int64_t kEnd = 3652059 * TimeSpan::kDay;  // the start of the year 10000

[[noreturn]] void OutOfRange() {
    throw std::out_of_range("The date is out of range");
}

chrono::year_month_day Calendar(int64_t milliseconds) {
    return chrono::sys_days(chrono::days(milliseconds / TimeSpan::kDay - kUnixEpochDay));
}

int DaysInMonth(int year, int month) {
    return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

struct Fields {
    bool IsValid() const {
        auto within = [](int value, int least, int most) { return value >= least && value <= most; };
        return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, DaysInMonth(year, month)) &&
               within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59) && within(millisecond, 0, 999);
    }
    std::optional<DateTime> ToDate() const {
        if (!IsValid()) return std::nullopt;
        return DateTime(year, month, day, hour, minute, second, millisecond);
    }
    int* Named(char letter) {
        switch (letter) {
            case 'y': return &year;
            case 'M': return &month;
            case 'd': return &day;
            case 'H': return &hour;
            case 'm': return &minute;
            case 's': return &second;
            case 'f': return &millisecond;
            default: return nullptr;
        }
    }

    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The local zone's offset at a UTC moment.
TimeSpan ZoneOffset(DateTime utc) {
    time_t seconds = utc.ToUnixSeconds();
    tm local{};
    tzset();
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::kSecond};
}

// Zone changes stop at the calendar's ends, since the least and greatest dates stand for "never".
DateTime Shifted(DateTime date, TimeSpan offset) {
    return date + std::clamp(offset, DateTime() - date, DateTime::Max() - date);
}

// Takes the run of equal characters that a pattern starts with.
std::string_view TakeRun(std::string_view& pattern) {
    std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

std::string WriteRun(DateTime date, std::string_view run) {
    constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
    constexpr std::string_view kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    int count = static_cast<int>(run.size());
    auto number = [&](int value) { return Text::PadLeft(std::to_string(value), count, '0'); };
    auto name = [&](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
    switch (run[0]) {
        case 'y': return number(count <= 2 ? date.Year() % 100 : date.Year());
        case 'M': return count <= 2 ? number(date.Month()) : name(kMonths[date.Month() - 1]);
        case 'd': return count <= 2 ? number(date.Day()) : name(kDays[date.DayOfWeek()]);
        case 'H': return number(date.Hour());
        case 'h': return number((date.Hour() + 11) % 12 + 1);
        case 'm': return number(date.Minute());
        case 's': return number(date.Second());
        case 'f': return Text::PadRight(std::to_string(1000 + date.Millisecond()).substr(1, count), count, '0');
        case 't': return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, count);
        default: return std::string(run);
    }
}

DateTime Required(std::optional<DateTime> date, std::string_view text) {
    if (!date) throw FormatError("Not a valid date: \"" + std::string(text) + '"');
    return *date;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (!(std::abs(seconds) < 1e15)) throw std::out_of_range("The time span is out of range");
    return {std::llround(seconds * kSecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!Fields{year, month, day, hour, minute, second, millisecond}.IsValid()) OutOfRange();
    int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    milliseconds_ = kUnixEpoch + days * TimeSpan::kDay + hour * TimeSpan::kHour + minute * TimeSpan::kMinute +
                    second * TimeSpan::kSecond + millisecond;
}

DateTime DateTime::Max() {
    return DateTime() + TimeSpan{kEnd - 1};
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    return FromUnixMilliseconds(Clock::UnixMilliseconds());
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromUnixMilliseconds(0).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return DateTime() + TimeSpan{kUnixEpoch} + TimeSpan{milliseconds};
}

int64_t DateTime::ToUnixSeconds() const {
    return milliseconds_ / TimeSpan::kSecond - kUnixEpoch / TimeSpan::kSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return milliseconds_ - kUnixEpoch;
}

DateTime DateTime::ToLocal() const {
    return Shifted(*this, ZoneOffset(*this));
}

DateTime DateTime::ToUtc() const {
    DateTime guess = Shifted(*this, TimeSpan() - ZoneOffset(*this));
    return Shifted(*this, TimeSpan() - ZoneOffset(guess));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    enum Group {
        kYear = 1,
        kMonth,
        kDay,
        kMonthFirst,
        kDaySecond,
        kYearLast,
        kHour,
        kMinute,
        kSecond,
        kFraction,
        kHalf,
        kZone,
        kZoneMinutes
    };
    static const Regex form(R"((?i)^(?:(?:([0-9]{4})[-/.]([0-9]{1,2})[-/.]([0-9]{1,2}))"
                            R"(|([0-9]{1,2})[-/]([0-9]{1,2})[-/]([0-9]{4}))(?:T(?=.)|\s+|$))?)"
                            R"((?:([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:\.([0-9]+))?)?\s*([AP]M)?)"
                            R"(\s*(?|(Z)|([-+][0-9]{2}):?([0-9]{2})?)?)?$)");
    std::optional<RegexMatch> match = form.Match(Text::Trim(text));
    if (!match || (*match)[0].empty()) return std::nullopt;
    auto has = [&](Group group) { return !(*match)[group].empty(); };
    auto number = [&](Group group) { return Text::TryParseInt((*match)[group]).value_or(0); };

    Fields fields;
    if (has(kYear)) {
        fields = {number(kYear), number(kMonth), number(kDay)};
    } else if (has(kYearLast)) {
        fields = {number(kYearLast), number(kMonthFirst), number(kDaySecond)};
    } else {
        DateTime today = Now();
        fields = {today.Year(), today.Month(), today.Day()};
    }
    fields.hour = number(kHour);
    if (has(kHalf) && fields.hour <= 12)
        fields.hour = fields.hour % 12 + (Text::EqualsIgnoreCase((*match)[kHalf], "PM") ? 12 : 0);
    fields.minute = number(kMinute);
    fields.second = number(kSecond);
    fields.millisecond = Text::ParseInt(((*match)[kFraction] + "000").substr(0, 3));

    std::optional<DateTime> date = fields.ToDate();
    if (!date || !has(kZone)) return date;
    int minutesAhead = number(kZone) * 60 + ((*match)[kZone][0] == '-' ? -1 : 1) * number(kZoneMinutes);
    return Shifted(*date, TimeSpan::FromMinutes(-minutesAhead)).ToLocal();
}

DateTime DateTime::Parse(std::string_view text) {
    return Required(TryParse(text), text);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    Fields fields;
    while (!pattern.empty()) {
        std::string_view run = TakeRun(pattern);
        size_t length = run.size();
        if (int* field = fields.Named(run[0])) {
            length = std::min({text.find_first_not_of("0123456789"), text.size(), std::max<size_t>(run.size(), 2)});
            if (length < run.size()) return std::nullopt;
            *field = Text::TryParseInt(text.substr(0, length)).value_or(-1);
            if (run == "yy") *field += *field < 50 ? 2000 : 1900;
        } else if (!text.starts_with(run)) {
            return std::nullopt;
        }
        text.remove_prefix(length);
    }
    return text.empty() ? fields.ToDate() : std::nullopt;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return Required(TryParseExact(text, pattern), text);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    bool quoted = false;
    for (std::string_view section : Text::Split(pattern, '\'')) {
        if (quoted) text += section;
        while (!quoted && !section.empty()) text += WriteRun(*this, TakeRun(section));
        quoted = !quoted;
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(milliseconds_).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(Calendar(milliseconds_).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(Calendar(milliseconds_).day());
}

int DateTime::DayOfWeek() const {
    return chrono::weekday(Calendar(milliseconds_)).c_encoding();
}

DateTime DateTime::AddMonths(int months) const {
    int64_t total = int64_t{Year()} * 12 + Month() - 1 + months;
    if (total < 12) OutOfRange();
    int year = static_cast<int>(total / 12), month = static_cast<int>(total % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    if (span.totalMilliseconds < -milliseconds_ || span.totalMilliseconds >= kEnd - milliseconds_) OutOfRange();
    DateTime sum = *this;
    sum.milliseconds_ += span.totalMilliseconds;
    return sum;
}
