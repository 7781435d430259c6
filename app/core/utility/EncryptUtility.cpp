#include "app/core/utility/EncryptUtility.h"

#include "platform/core/Clock.h"
#include "platform/data/Scramble.h"
#include "platform/data/Text.h"
#include "platform/io/Settings.h"

namespace {

std::string Alphabet() {
    std::string letters = Settings::Text("SCRAMBLER_ALPHABET");
    if (letters.size() != 64) throw SettingsError("SCRAMBLER_ALPHABET must have 64 characters");
    return letters;
}

}  // namespace

std::string EncryptUtility::Encode(std::string_view text, std::optional<int> asciiCode) {
    if (text.empty()) return {};
    return Scramble::Encode(text, Alphabet(), std::abs(asciiCode.value_or(Clock::UnixMilliseconds() % 10) % 10));
}

std::string EncryptUtility::ConstantEncode(std::string_view text) {
    return text.empty() ? "" : Encode(text, Text::CodePoints(text).back());
}

std::optional<std::string> EncryptUtility::Decode(std::string_view scrambled) {
    return scrambled.empty() ? "" : Scramble::Decode(scrambled, Alphabet());
}
