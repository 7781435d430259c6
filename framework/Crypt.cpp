#include "framework/Crypt.h"

#include "platform/data/Crypto.h"
#include "platform/io/Settings.h"

namespace Tarnix::Crypt {
namespace {

std::string KeyOrDefault(std::string_view key) {
    return key.empty() ? DefaltAesKey() : std::string(key);
}

}  // namespace

std::string DefaltAesKey() {
    return Settings::Text("DEFAULT_AES_KEY");
}

std::string IV() {
    return Crypto::RandomText(16, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

std::string EnCrypt(std::string_view text, std::string_view aesIV, std::string_view aesKey) {
    return Crypto::EncryptAesCbc(text, KeyOrDefault(aesKey), aesIV, Crypto::Padding::Zeros);
}

std::string Decrypt(std::string_view cryptText, std::string_view aesIV, std::string_view aesKey) {
    return Crypto::DecryptAesCbc(cryptText, KeyOrDefault(aesKey), aesIV, Crypto::Padding::Zeros);
}

std::string EncryptAESBase64(std::string_view originalText, std::string_view aesIV, std::string_view aesKey) {
    return Crypto::ToBase64(EnCrypt(originalText, aesIV, aesKey));
}

std::string DecryptBase64AES(std::string_view encryptedText, std::string_view aesIV, std::string_view aesKey) {
    std::string text = Decrypt(Crypto::FromBase64(encryptedText), aesIV, aesKey);
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

}  // namespace Tarnix::Crypt
