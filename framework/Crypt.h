// The cipher of request bodies and stored values: AES in CBC mode with zero padding, Base64 on the outside.
// A key that is not 16, 24 or 32 bytes long, or a damaged cipher text, throws `CryptoError`.
#pragma once

#include <string>
#include <string_view>

namespace Tarnix::Crypt {

/// The key that the app and the server share until a reader has registered.
std::string DefaltAesKey();
/// Sixteen random letters and digits.
std::string IV();

// An empty key stands for the default key.

std::string EnCrypt(std::string_view text, std::string_view aesIV, std::string_view aesKey = {});
/// Leaves the padding in place.
std::string Decrypt(std::string_view cryptText, std::string_view aesIV, std::string_view aesKey = {});

std::string EncryptAESBase64(std::string_view originalText, std::string_view aesIV, std::string_view aesKey = {});
std::string DecryptBase64AES(std::string_view encryptedText, std::string_view aesIV, std::string_view aesKey = {});

}  // namespace Tarnix::Crypt
