/*
 * Packs bytes into letters of six bits each, and back. Both directions build the same rearranged
 * alphabet from the leading digit, so Decode needs only the plain alphabet besides the text. It
 * steps over the second character, the length modulo 3, without using it.
 */
#include "platform/data/Scramble.h"

namespace {

constexpr int kMostSkippedInARow = 10;

// The alphabet with some neighbours swapped, as the digit says.
std::string Swapped(std::string_view alphabet, int digit) {
    std::string letters(alphabet);
    // The pairs never overlap: digit 1 swaps letters 0 and 1, 2 and 3; digit 2 swaps 1 and 2, 4
    // and 5. Digit 0 changes nothing.
    for (int i = digit; digit > 0 && i < 64; i += digit + 1) std::swap(letters[i - 1], letters[i]);
    return letters;
}

}  // namespace

std::string Scramble::Encode(std::string_view text, std::string_view alphabet, int digit) {
    if (text.empty()) return {};
    const std::string letters = Swapped(alphabet, digit);

    // Decode takes one character as the digit, so `digit` must lie between 0 and 9.
    std::string scrambled = std::to_string(digit) + std::to_string(text.size() % 3);
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : text) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) scrambled += letters[bits >> (count - 6) & 63];
    }
    // The last bits are filled up with zeros on the right: "A" is 01000001, which gives 010000 and
    // then 01 0000, so letter 16 twice.
    if (count > 0) scrambled += letters[bits << (6 - count) & 63];
    return scrambled;
}

std::optional<std::string> Scramble::Decode(std::string_view scrambled, std::string_view alphabet) {
    if (scrambled.empty()) return "";
    if (scrambled[0] < '0' || scrambled[0] > '9') return std::nullopt;
    const std::string letters = Swapped(alphabet, scrambled[0] - '0');

    std::string text;
    unsigned bits = 0;
    int count = 0;
    int skipped = 0;
    for (std::size_t i = 2; i < scrambled.size(); ++i) {
        const std::size_t value = letters.find(scrambled[i]);
        if (value == std::string::npos) {
            // Foreign characters such as line breaks are passed over, but the eleventh in a row
            // refuses the text.
            if (++skipped > kMostSkippedInARow) return std::nullopt;
            continue;
        }
        skipped = 0;
        bits = bits << 6 | value;
        // Fewer than eight bits left at the end are Encode's filling and are dropped.
        if ((count += 6) >= 8) text += static_cast<char>(bits >> (count -= 8));
    }
    return text;
}
