/*
 * Holds the checks on names and birthdays that the forms share; they keep no state besides one
 * compiled pattern.
 */
#include "app/personal/name/NameRules.h"

#include "platform/data/DateTime.h"
#include "platform/data/Regex.h"
#include "platform/data/Text.h"

namespace NameRules {

bool IsWellFormed(std::string_view name, int limit) {
    static const Regex special(PATTERN_SPECIAL);
    return !name.empty() && Text::Utf16Length(name) <= limit && !special.IsMatch(name);
}

bool IsAscii(std::string_view name) {
    // Counts UTF-16 units against bytes: "é" is one unit but two bytes, so it fails, while an
    // empty name passes.
    return Text::Utf16Length(name) == std::ssize(name);
}

std::optional<int> ParseBirthday(const std::string& year, const std::string& month, const std::string& day) {
    const std::optional<DateTime> date = DateTime::TryParseExact(year + "/" + month + "/" + day, "yyyy/M/d");
    if (!date || date->Year() < MIN_BIRTHDAY_YEAR) return std::nullopt;
    // 1990, 2 and 5 give 19900205, eight digits that the forms later cut apart by position.
    return date->Year() * 10000 + date->Month() * 100 + date->Day();
}

}  // namespace NameRules
