// The server's side of the app's ciphers, and its own secrets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A request's `param` field: 16 characters of IV, then AES-CBC with zero padding in Base64.
std::optional<std::string> DecipherParam(std::string_view param, std::string_view key);
// The path, without its extension, behind an enciphered picture name.
std::optional<std::string> DecipherPictureName(std::string name, std::string keyWord);

// The keyless scrambling of user ids and page parameters.
std::string Scramble(std::string_view text, std::string_view alphabet);
std::optional<std::string> Unscramble(std::string_view text, std::string_view alphabet);

// All in hexadecimal.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HashPassword(std::string_view password, std::string_view salt);
std::string RandomHex(size_t length);
// Decimal digits, the first of them not 0.
std::string RandomDigits(size_t length);
