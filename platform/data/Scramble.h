// Makes a text unreadable at a glance, and back. There is no key: anyone who knows the alphabet can undo it.
//
// A scrambled text is the digit that chose its form, the plain text's length modulo 3, and a letter for every six bits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// `alphabet` has 64 different ASCII characters. An empty text stays empty.
namespace Scramble {

std::string Encode(std::string_view text, std::string_view alphabet, int digit);
// Nothing when this is not a scrambled text.
std::optional<std::string> Decode(std::string_view scrambled, std::string_view alphabet);

}  // namespace Scramble
