/*
 * Turns what a call sends into checked values, or throws an `ApiError` that says what is wrong.
 * `Utf16Length` alone reports bad input by an empty result, which `TextParam` turns into that
 * error.
 */
#include "sample/server/core/Fields.h"

#include <charconv>
#include <ctime>
#include <optional>

std::optional<size_t> Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // C0, C1 and everything from F5 up begin no UTF-8 character, and a continuation byte
        // cannot come first.
        const size_t length = lead < 0x80                   ? 1
                              : lead >= 0xC2 && lead < 0xE0 ? 2
                              : lead >= 0xE0 && lead < 0xF0 ? 3
                              : lead >= 0xF0 && lead < 0xF5 ? 4
                                                            : 0;
        if (length == 0 || at + length > text.size()) return std::nullopt;
        for (size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return std::nullopt;
        }
        // Characters of four bytes lie beyond U+FFFF and take two UTF-16 units.
        units += length == 4 ? 2 : 1;
        at += length;
    }
    return units;
}

namespace {

bool IsRealDay(int year, int month, int day) {
    std::tm fields{.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
    std::tm normal = fields;
    // `timegm` carries over what is too large: 20230230 comes back as 2 March, so the day no
    // longer matches.
    return timegm(&normal) != -1 && normal.tm_mday == day && normal.tm_mon == month - 1 &&
           normal.tm_year == year - 1900;
}

}  // namespace

std::string TextParam(const Call& call, const std::string& param, size_t mostLetters, size_t leastLetters) {
    std::string name = call.Param(param).Text();
    const std::optional<size_t> letters = Utf16Length(name);
    if (!letters || *letters < leastLetters || *letters > mostLetters) {
        throw ApiError("The " + param + " must have " + std::to_string(leastLetters) + " to " +
                       std::to_string(mostLetters) + " letters.");
    }
    return name;
}

int BirthdayParam(const Call& call, const std::string& param) {
    // Stays -1 when the value is not a number, and so fails the range check below with the same
    // error.
    double number = -1;
    try {
        number = call.Param(param).Number(-1);
    } catch (const std::invalid_argument&) {
    }
    if (number == 0) return 0;
    const auto birthday = static_cast<int64_t>(number);
    std::time_t now = call.now;
    std::tm today{};
    gmtime_r(&now, &today);
    const int64_t todayNumber = (today.tm_year + 1900) * 10000 + (today.tm_mon + 1) * 100 + today.tm_mday;
    // The first test turns away fractions, such as 20000101.5.
    if (birthday != number || birthday < 19000101 || birthday > todayNumber ||
        !IsRealDay(static_cast<int>(birthday / 10000), birthday / 100 % 100, birthday % 100)) {
        throw ApiError("The birthday is not a real date.");
    }
    return static_cast<int>(birthday);
}

int IdText(std::string_view text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // "12a" stops before the end, and a number too large for an int sets `error`; both are
    // refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw ApiError("\"" + std::string(text.substr(0, 20)) + "\" is not a number.");
    }
    return id;
}
