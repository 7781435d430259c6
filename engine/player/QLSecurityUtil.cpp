/*
 * Turns text into letters of a fixed alphabet and back, by cutting the text's bits into groups of
 * six and looking each group up in a table of 64 codes. Both directions build the same ordered
 * table and let CtConv swap its entries by the leading digit, so they only agree while the table
 * order and the swap stay alike. Encode takes that digit from the clock, and Decode reads it from
 * the first character.
 */
#include "engine/player/QLSecurityUtil.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/core/Clock.h"

namespace ScriptEngine {

namespace {

constexpr int kMostSkippedInARow = 10;

std::size_t PositionIn(const QLSecurityUtil::CodeTable& table, std::string_view code) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == code) return i;
    }
    return table.size();
}

}  // namespace

// A value below 64 has two leading zeros in Hex2's eight digits, and these are cut off: 5 gives
// "00000101" and then "000101".
QLSecurityUtil::CodeTable QLSecurityUtil::createCodeTable() {
    CodeTable table;
    table.reserve(64);
    for (int value = 0; value < 64; ++value) table.push_back(Hex2(static_cast<std::uint8_t>(value)).substr(2));
    return table;
}

QLSecurityUtil::CodeTable& QLSecurityUtil::CtConv(int num, CodeTable& table) {
    const int size = static_cast<int>(table.size());
    if (num <= 0 || num >= size) return table;
    // For num 2 the swapped pairs are (1, 2), (4, 5), (7, 8) and so on. The stride is at least 2,
    // so no pair overlaps another.
    for (int second = num; second < size; second += num + 1) std::swap(table[second - 1], table[second]);
    return table;
}

std::string QLSecurityUtil::Hex2(std::uint8_t a) {
    std::string digits(8, '0');
    for (int i = 0; i < 8; ++i) {
        if (a >> (7 - i) & 1) digits[i] = '1';
    }
    return digits;
}

std::uint8_t QLSecurityUtil::ComvByte(std::string_view s, int aSize) {
    unsigned value = 0;
    for (int i = 0; i < aSize && i < static_cast<int>(s.size()); ++i) value = value << 1 | (s[i] == '1' ? 1 : 0);
    return static_cast<std::uint8_t>(value);
}

std::string QLSecurityUtil::Encode(std::string_view text) {
    if (text.empty()) return {};
    std::string bits;
    for (const unsigned char byte : text) bits += Hex2(byte);
    // One byte gives 8 bits, so r is 2, four zeros are added and the padding digit is 1. Two bytes
    // give r 4, two zeros and the digit 2.
    const std::size_t r = bits.size() % 6;
    if (r > 0) bits.append(6 - r, '0');

    const int n = static_cast<int>(std::abs(Clock::UnixMilliseconds() % 10));
    CodeTable table = createCodeTable();
    CtConv(n, table);

    std::string scrambled = std::to_string(n) + std::to_string(r / 2);
    for (std::size_t at = 0; at < bits.size(); at += 6) {
        scrambled += text_table[PositionIn(table, std::string_view(bits).substr(at, 6))];
    }
    return scrambled;
}

std::optional<std::vector<std::uint8_t>> QLSecurityUtil::Decode(const std::vector<std::uint8_t>& b) {
    if (b.empty()) return b;
    if (b[0] < '0' || b[0] > '9') throw std::invalid_argument("A scrambled text starts with its swap digit");
    CodeTable table = createCodeTable();
    CtConv(b[0] - '0', table);

    std::vector<std::uint8_t> bytes;
    std::string bits;
    int skipped = 0;
    // The padding digit at index 1 is not needed: at most four padding zeros are left in `bits` at
    // the end, too few for a byte, and they are dropped.
    for (std::size_t i = 2; i < b.size(); ++i) {
        const std::size_t j = text_table.find(static_cast<char>(b[i]));
        if (j == std::string_view::npos) {
            if (++skipped > kMostSkippedInARow) return std::nullopt;
            continue;
        }
        skipped = 0;
        bits += table[j];
        // Fewer than eight bits are waiting before a letter adds its six, so one letter completes
        // at most one byte.
        if (bits.size() >= 8) {
            bytes.push_back(ComvByte(bits, 8));
            bits.erase(0, 8);
        }
    }
    return bytes;
}

std::string QLSecurityUtil::Decode(std::string_view scrambled) {
    const auto bytes = Decode(std::vector<std::uint8_t>(scrambled.begin(), scrambled.end()));
    if (!bytes) throw std::invalid_argument("A scrambled text holds too many characters of another alphabet");
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace ScriptEngine
