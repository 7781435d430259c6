#include "app/core/utility/EncryptUtility.h"

#include "platform/core/Clock.h"
#include "platform/data/Text.h"
#include "platform/io/Settings.h"

// A scrambled text is the digit that chose its form, the plain text's length modulo 3, and a letter for every six bits.

namespace {

constexpr int kMostSkippedInARow = 10;

/// The alphabet with some neighbours swapped, as the digit says.
std::string Alphabet(int digit) {
    std::string letters = Settings::Text("SCRAMBLER_ALPHABET");
    if (letters.size() != 64) throw SettingsError("SCRAMBLER_ALPHABET must have 64 characters");
    for (int i = digit; digit > 0 && i < 64; i += digit + 1) std::swap(letters[i - 1], letters[i]);
    return letters;
}

}  // namespace

std::string EncryptUtility::Encode(std::string_view text, std::optional<int> asciiCode) {
    if (text.empty()) return {};
    const int digit = std::abs(asciiCode.value_or(Clock::UnixMilliseconds() % 10) % 10);
    const std::string letters = Alphabet(digit);

    std::string scrambled = std::to_string(digit) + std::to_string(text.size() % 3);
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : text) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) scrambled += letters[bits >> (count - 6) & 63];
    }
    if (count > 0) scrambled += letters[bits << (6 - count) & 63];
    return scrambled;
}

std::string EncryptUtility::ConstantEncode(std::string_view text) {
    return text.empty() ? "" : Encode(text, Text::CodePoints(text).back());
}

std::optional<std::string> EncryptUtility::Decode(std::string_view scrambled) {
    if (scrambled.empty()) return "";
    if (scrambled[0] < '0' || scrambled[0] > '9') return std::nullopt;
    const std::string letters = Alphabet(scrambled[0] - '0');

    std::string text;
    unsigned bits = 0;
    int count = 0;
    int skipped = 0;
    for (std::size_t i = 2; i < scrambled.size(); ++i) {
        const std::size_t value = letters.find(scrambled[i]);
        if (value == std::string::npos) {
            if (++skipped > kMostSkippedInARow) return std::nullopt;
            continue;
        }
        skipped = 0;
        bits = bits << 6 | value;
        if ((count += 6) >= 8) text += static_cast<char>(bits >> (count -= 8));
    }
    return text;
}
