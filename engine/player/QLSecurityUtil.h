// Keeps a stored play position from being readable at a glance. It is no cipher: the form is fixed by the alphabet
// and by a swap step that the scrambled text names in its first digit.
//
// A scrambled text is that digit, the padding digit (0, 1 or 2), and a letter of `text_table` for every six bits of
// the text's UTF-8 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ScriptEngine::QLSecurityUtil {

// Positions that were stored with another order cannot be read back.
inline constexpr std::string_view text_table = "pG7xLc2WeU-aZ9rNf4KtB0yHmS_i5QdVo8JwE1uYgR3kCn6FzXhMsAjTlDqIvObP";
static_assert(text_table.size() == 64);

using CodeTable = std::vector<std::string>;

// "000000" to "111111", in order.
CodeTable createCodeTable();
// Exchanges the entries num - 1 + k(num + 1) and num + k(num + 1) for every k that stays in the table; a num of 0 or
// less, or not below the table's size, leaves it as it is. Done twice, it undoes itself.
CodeTable& CtConv(int num, CodeTable& table);
// The eight binary digits of a byte, the highest first.
std::string Hex2(std::uint8_t a);
// The byte whose binary digits, the highest first, are the first `aSize` characters of `s`.
std::uint8_t ComvByte(std::string_view s, int aSize);

// One of ten forms, by the clock. An empty text stays empty.
std::string Encode(std::string_view text);

// The bytes that were scrambled; nothing when eleven characters in a row are not of the alphabet (fewer are
// skipped). Throws std::invalid_argument when the first character is not a digit.
std::optional<std::vector<std::uint8_t>> Decode(const std::vector<std::uint8_t>& b);
// The same for a text. Throws std::invalid_argument for any form that cannot be read.
std::string Decode(std::string_view scrambled);

}  // namespace ScriptEngine::QLSecurityUtil
