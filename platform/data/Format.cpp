#include "platform/data/Format.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int kMaxWidth = 1000;

// A number as decimal digits, so that rounding goes by what a reader sees: 2.675 gives 2.68.
struct Digits {
    template <class Number>
    explicit Digits(Number number) {
        char buffer[400];
        char* end;
        if constexpr (std::integral<Number>) {
            end = std::to_chars(buffer, std::end(buffer), number).ptr;
        } else {
            end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr;
        }
        negative = buffer[0] == '-';
        char* point = std::find(buffer, end, '.');
        whole.assign(buffer + negative, point);
        if (point != end) fraction.assign(point + 1, end);
    }

    // A half goes away from zero.
    void Round(size_t decimals) {
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        for (std::string* part : {&fraction, &whole}) {
            for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : *digit + 1;
            }
        }
        if (carry) whole.insert(0, "1");
    }

    bool negative;
    std::string whole, fraction;
};

struct NumberStyle {
    size_t leastWhole = 1, leastDecimals = 0, mostDecimals = 0;
    bool thousands = false;
    std::string prefix, suffix;
};

std::string Write(Digits digits, const NumberStyle& style) {
    digits.Round(style.mostDecimals);
    auto& [negative, whole, fraction] = digits;
    while (fraction.size() > style.leastDecimals && fraction.back() == '0') fraction.pop_back();
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.empty() && fraction.find_first_not_of('0') == fraction.npos) negative = false;
    whole = Text::PadLeft(whole, static_cast<int>(style.leastWhole), '0');
    for (size_t end = whole.size(); style.thousands && end > 3;) whole.insert(end -= 3, ",");
    return (negative ? "-" : "") + style.prefix + whole + (fraction.empty() ? "" : ".") + fraction + style.suffix;
}

NumberStyle ReadPicture(std::string_view picture) {
    size_t first = picture.find_first_of("#0"), last = picture.find_last_of("#0");
    if (first == picture.npos) throw FormatError("Unknown number style \"" + std::string(picture) + '"');
    if (first > 0 && picture[first - 1] == '.') --first;
    std::string_view digits = picture.substr(first, last + 1 - first);
    std::string_view whole = digits.substr(0, digits.find('.'));
    std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.leastWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<size_t>(std::ranges::count(decimals, '0')),
            .mostDecimals = decimals.size(),
            .thousands = Text::Contains(whole, ","),
            .prefix = std::string(picture.substr(0, first)),
            .suffix = std::string(picture.substr(last + 1))};
}

std::string Hex(int64_t number, int leastDigits, bool upperCase) {
    uint64_t bits = std::in_range<int32_t>(number) ? static_cast<uint32_t>(number) : static_cast<uint64_t>(number);
    char buffer[16];
    std::string text = Text::PadLeft({buffer, std::to_chars(buffer, std::end(buffer), bits, 16).ptr}, leastDigits, '0');
    return upperCase ? Text::ToUpper(text) : text;
}

template <class Number>
std::string Styled(Number number, std::string_view style) {
    if constexpr (std::integral<Number>) {
        if (style.empty()) return std::to_string(number);
    } else {
        if (style.empty() || !std::isfinite(number)) return Text::FromNumber(number);
    }
    int letter = std::toupper(static_cast<unsigned char>(style[0]));
    bool hasDecimals = letter == 'N' || letter == 'F';
    std::optional<int> count = style.size() == 1 ? (hasDecimals ? 2 : 1) : Text::TryParseInt(style.substr(1));
    if (count >= 0 && count <= kMaxWidth) {
        auto size = static_cast<size_t>(*count);
        if (hasDecimals) {
            return Write(Digits(number), {.leastDecimals = size, .mostDecimals = size, .thousands = letter == 'N'});
        }
        if (letter == 'D') return Write(Digits(number), {.leastWhole = std::max<size_t>(size, 1)});
        if constexpr (std::integral<Number>) {
            if (letter == 'X') return Hex(number, *count, style[0] == 'X');
        }
    }
    return Write(Digits(number), ReadPicture(style));
}

std::string Styled(const std::string& text, std::string_view) {
    return text;
}

std::string Styled(DateTime date, std::string_view style) {
    return style.empty() ? date.ToString() : date.ToString(style);
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, const std::vector<FormatArgument>& arguments) {
    size_t colon = placeholder.find(':');
    std::string_view head = placeholder.substr(0, colon);
    size_t comma = head.find(',');
    std::optional<int> index = Text::TryParseInt(head.substr(0, comma));
    std::optional<int> width = comma == head.npos ? 0 : Text::TryParseInt(head.substr(comma + 1));
    if (index < 0 || index >= std::ssize(arguments) || width < -kMaxWidth || width > kMaxWidth) return std::nullopt;
    std::string text = FormatValue(arguments[*index], colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
    return *width < 0 ? Text::PadRight(text, -*width) : Text::PadLeft(text, *width);
}

// "one|other" picks the first word for a count of one and the second for any other, so that a text agrees with its
// number: "{0} {0:Vote|Votes}". A count given as text, as a grouped "1,000" is, counts by its digits.
std::optional<std::string> Counted(const FormatArgument& argument, std::string_view style) {
    const size_t bar = style.find('|');
    if (bar == style.npos) return std::nullopt;
    const auto* text = std::get_if<std::string>(&argument.value);
    const bool isOne = text ? Text::Replace(*text, ",", "") == "1"
                            : std::visit(
                                  [](const auto& value) -> bool {
                                      if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
                                          return value == 1;
                                      } else {
                                          return false;
                                      }
                                  },
                                  argument.value);
    return std::string(isOne ? style.substr(0, bar) : style.substr(bar + 1));
}

}  // namespace

std::string FormatValue(const FormatArgument& argument, std::string_view style) {
    if (std::optional<std::string> word = Counted(argument, style)) return *word;
    return std::visit([&](const auto& value) { return Styled(value, style); }, argument.value);
}

std::string FormatList(std::string_view pattern, const std::vector<FormatArgument>& arguments) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            text += pattern[++at];
        } else {
            size_t end = c == '{' ? pattern.find('}', at) : pattern.npos;
            auto filled = end == pattern.npos ? std::nullopt : Fill(pattern.substr(at + 1, end - at - 1), arguments);
            if (!filled) throw FormatError("Bad placeholder in \"" + std::string(pattern) + '"');
            text += *filled;
            at = end;
        }
    }
    return text;
}
