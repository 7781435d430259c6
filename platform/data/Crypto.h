// Ciphers, digests and the text forms of bytes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A key, IV or input of the wrong length, bad padding, or text that is not Base64 or hex.
struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Crypto {

// Zeros fills the last block up only when it is partial, and deciphering leaves the zeros in place.
enum class Padding { None, Zeros, Pkcs7 };

// The key has 16, 24 or 32 bytes and the IV 16.
std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv, Padding padding);
std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv, Padding padding);
std::string EncryptAesEcb(std::string_view plain, std::string_view key, Padding padding);
std::string DecryptAesEcb(std::string_view cipher, std::string_view key, Padding padding);

// Raw digest bytes.
std::string Sha1(std::string_view bytes);
std::string Md5(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);  // white space is skipped
std::string ToHex(std::string_view bytes);      // lower case
std::string FromHex(std::string_view text);

// From the system's secure source, which tests cannot replace.
std::string RandomBytes(size_t count);
std::string RandomText(size_t length, std::string_view alphabet);
std::string NewGuid();  // lower case, with hyphens

}  // namespace Crypto
