// Fills numbered placeholders: Format("{0:D2}:{1:D2}", minutes, seconds).
//
// A placeholder is {index[,width][:style]}; a negative width aligns left, and {{ and }} are braces. Styles of numbers:
// D2 (least digits), N0 (thousands, decimals), F1 (decimals), X2 or x2 (hex), and pictures such as "#,0", "00" and
// "0.0#". The style of a DateTime is its pattern. "one|other" picks a word by whether the value is one:
// "{0} {0:Vote|Votes}". A bad placeholder throws FormatError.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/Text.h"

struct FormatArgument {
    template <class T>
        requires(std::integral<T> || std::is_enum_v<T>)
    FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(bool flag) : value(flag ? "True" : "False") {}
    FormatArgument(char character) : value(std::string(1, character)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(text) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(DateTime date) : value(date) {}

    std::variant<int64_t, float, double, std::string, DateTime> value;
};

// One value in one style: FormatValue(1234, "#,0") is "1,234".
std::string FormatValue(const FormatArgument& argument, std::string_view style = {});

std::string FormatList(std::string_view pattern, const std::vector<FormatArgument>& arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}
