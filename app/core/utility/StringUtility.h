// Versions, query strings, dates and delimited lists as text. The general helpers are in platform/data/Text.h.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Format.h"
#include "platform/data/Url.h"

namespace StringUtility {

using List = std::vector<std::string>;

inline constexpr char Ampersand = '&';
inline constexpr char Equal = '=';
inline constexpr char Question = '?';
inline constexpr char Period[] = ".";

/// Three digits a part, so that versions compare as numbers: "10.1.2" is 10001002. Throws `FormatError` on overflow.
int ToIntSeparateVersion(std::string_view versionString);
/// Allows a sign, thousands separators, an exponent, a currency sign and surrounding blanks.
bool IsNumeric(std::string_view value);
/// False for "", "0" and "False" only.
bool ToBool(std::string_view value);
/// "MM/dd/yyyy" and as much of the time as is not zero. What is no date comes back as it is.
std::string GetFormattedAmericanStyleDate(const std::string& date);
/// Pieces of `count` UTF-16 units. A character is never cut in half.
List SubstringAtCount(std::string_view str, int count);

/// Of a repeated key the first counts, a value ends at a second "=", and "+" is not a space. None when the query holds
/// no pair at all.
std::optional<Url::Fields> ParseQueryString(std::string_view queryString);
/// Begins with "?". Nothing is escaped.
std::string ToQueryString(const Url::Fields& fields);

/// Up to its last ".", or all of it when it has none.
std::string CutExtention(std::string_view str);
/// From its last "." on, the dot included; all of it when it has none.
std::string GetExtention(std::string_view str);
/// The text forms of all, joined without a separator.
template <class... Args>
std::string Concat(const Args&... args) {
    return (std::string() + ... + FormatValue(args));
}

/// Splits at every character of `delimiter`. Empty pieces stay.
List StringToList(std::string_view paramsStr, std::string_view delimiter);
std::string ListToString(const List& list, std::string_view delimiter);
/// No delimiter is put after a text that is still empty.
std::string AddParamEndOfStringWithDelimiter(std::string addedStr, const List& params, std::string_view delimiter);
std::string DeleteParamInStringWithDelimiter(const std::string& deletedStr, const std::vector<int>& indexes,
                                             std::string_view delimiter);
std::string OverwriteParamInStringWithDelimiter(const std::string& overwriteStr,
                                                const std::map<int, std::string>& paramDic, std::string_view delimiter);

bool IsEqualTwoLists(const List& listA, const List& listB);
/// The items of `listA` that `listB` lacks anywhere, by their places in `listA`; nothing when the lists are equal.
std::optional<std::map<int, std::string>> GetDefectParamsTwoLists(const List& listA, const List& listB);

}  // namespace StringUtility
