// Helpers for UTF-8 text. None depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Text that is not the number, date or format it should be.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Text {

// Empty pieces are kept, so "" gives one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator);

// Of texts or integers.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& item : items) {
        joined += before;
        before = separator;
        if constexpr (std::is_integral_v<std::decay_t<decltype(item)>>) {
            joined += std::to_string(item);
        } else {
            joined += item;
        }
    }
    return joined;
}

// Without `characters`, Unicode white space goes (the ideographic space too).
std::string Trim(std::string_view text, std::string_view characters = {});
std::string TrimStart(std::string_view text, std::string_view characters = {});
std::string TrimEnd(std::string_view text, std::string_view characters = {});
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);  // every occurrence
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

// Decimal, with an optional sign and surrounding white space. The Parse forms throw FormatError.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

// The shortest text that reads back as the same number: "1", "0.1".
std::string FromNumber(float value);
std::string FromNumber(double value);

// Lengths and positions in UTF-16 units. The range is clamped, and a character that it cuts in half is left out.
int Utf16Length(std::string_view text);
std::string Utf16Substring(std::string_view text, int start, int length = INT32_MAX);

// Bytes that are not UTF-8 read as U+FFFD.
std::u32string CodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::string FromCodePoint(char32_t codePoint);

}  // namespace Text
