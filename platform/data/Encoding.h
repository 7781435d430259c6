// Conversion between the program's UTF-8 text and the bytes of other encodings. Bad input is replaced, never refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class Charset { Utf8, Utf16, Utf16BigEndian, ShiftJis };

namespace Encoding {

// "utf-8", "UTF-16", "Shift_JIS" and their usual variants.
std::optional<Charset> Named(std::string_view name);

// A leading byte-order mark is dropped, and what cannot be read becomes U+FFFD.
std::string Decode(std::string_view bytes, Charset charset);
// No byte-order mark is written, and what the charset lacks becomes "?".
std::string Encode(std::string_view text, Charset charset);

std::string_view WithoutBom(std::string_view utf8);
// Well-formed UTF-8: no stray, overlong or cut sequence, no surrogate, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);

}  // namespace Encoding
