// What every form that takes the reader's names or birthday accepts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NameRules {

inline constexpr int MAX_CHAR_CAPITAL = 10;
inline constexpr int MIN_BIRTHDAY_YEAR = 1900;
inline constexpr char PATTERN_SPECIAL[] = R"([\\ 　^.$*?|()\[\]{}+\-,:;_&#'"])";

/// Not empty, at most `limit` UTF-16 units long, and free of the special characters.
bool IsWellFormed(std::string_view name, int limit = MAX_CHAR_CAPITAL);
bool IsAscii(std::string_view name);
/// The date as the number yyyyMMdd. Nothing when there is no such day, or it lies before the least year.
std::optional<int> ParseBirthday(const std::string& year, const std::string& month, const std::string& day);

}  // namespace NameRules
