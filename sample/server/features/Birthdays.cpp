// On the reader's birthday the home greets her, once a year, with the coupons of catalogue/coupons.json marked
// `birthday`, which she then holds.
#include "sample/server/features/Birthdays.h"

#include <ctime>

#include "sample/server/core/Feature.h"

// `tm_year` counts from 1900 and `tm_mon` from 0, hence the two additions: 5 March 2024 gives year
// 2024 and monthDay 305.
Day DayOf(int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm fields{};
    localtime_r(&time, &fields);
    return {fields.tm_year + 1900, (fields.tm_mon + 1) * 100 + fields.tm_mday};
}

int MonthDayOf(const std::string& text) {
    // Only the length and the dash are checked here: "02-29" gives 229, while "2-29" gives 0,
    // which no real day equals.
    if (text.size() != 5 || text[2] != '-') return 0;
    return std::stoi(text.substr(0, 2)) * 100 + std::stoi(text.substr(3, 2));
}

// One born on 29 February keeps her birthday on the 28th in the other years.
bool IsReadersBirthday(const Call& call) {
    constexpr int kLeapDay = 229, kDayBefore = 228;
    const int birthday = call.reader["birthday"].Int();
    const Day today = DayOf(call.now);
    const bool isLeapYear = today.year % 4 == 0 && (today.year % 100 != 0 || today.year % 400 == 0);
    // The least yyyyMMdd with a four-digit year; a 0 or a bare 305 stops here instead of matching
    // a day below.
    if (birthday < 10000101) return false;
    // For 20040229 the remainder is 229: in 2023 it matches 228, in 2024 the next line matches 229
    // itself.
    if (birthday % 10000 == kLeapDay && !isLeapYear) return today.monthDay == kDayBefore;
    return birthday % 10000 == today.monthDay;
}

namespace {

constexpr const char* kCondition = "your birthday";

void AddToHome(Call& call, Field home) {
    if (!IsReadersBirthday(call)) return;
    // Keyed by year, so this year's mark does not block next year's greeting.
    const Field given = call.reader["birthdayCoupons"][DayOf(call.now).year];
    if (given.Exists()) return;
    given = call.now;
    Array entries;
    for (const auto& [id, coupon] : call.catalogue.File("coupons").Members()) {
        if (!coupon["birthday"].Flag()) continue;
        // `birthday` is both the mark and the number of coupons given.
        const int count = coupon["birthday"].Int();
        const Field held = call.reader["coupons"][id];
        held = held.Int() + count;
        entries.push_back(Object{{"m_get_item_id", std::stoi(id)},
                                 {"coupon_type", coupon["type"].Int(1)},
                                 {"condition_type", kCondition},
                                 {"coupon_name", coupon["name"].Text()},
                                 {"count", count}});
    }
    // Written even when no coupon is marked, as an empty list; the year counts as greeted all the
    // same.
    home["birthday_coupon_info"] = std::move(entries);
}

const Feature kBirthdays([](Routes& routes) { routes.HomeBlock(AddToHome); });

}  // namespace
