// Birthdays: the reader's (the number yyyyMMdd of her profile) and the characters', by the day of the service's clock.
#pragma once

#include "sample/server/core/Call.h"

struct Day {
    int year = 0, monthDay = 0;  // monthDay as the number MMdd
};

// The day in the process's time zone, in which dates are written.
Day DayOf(int64_t unixSeconds);
// The number MMdd of "MM-dd", or 0.
int MonthDayOf(const std::string& text);
// Today is the reader's birthday.
bool IsReadersBirthday(const Call& call);
