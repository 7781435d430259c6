#include "platform/data/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QUuid>
#include <random>

namespace Crypto {
namespace {

constexpr size_t kBlock = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Buffer(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray View(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

const EVP_CIPHER* Cipher(size_t keySize, bool chained) {
    switch (keySize) {
        case 16: return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        case 24: return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        case 32: return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
        default: throw CryptoError("An AES key has 16, 24 or 32 bytes");
    }
}

// CBC with an IV, ECB without.
std::string Aes(Direction direction, std::string_view input, std::string_view key, std::optional<std::string_view> iv,
                Padding padding) {
    if (iv && iv->size() != kBlock) throw CryptoError("An AES IV has 16 bytes");
    // The cipher works in place, with room for one block of padding.
    std::string data(input);
    if (direction == Direction::Encrypt && padding == Padding::Zeros)
        data.append((kBlock - data.size() % kBlock) % kBlock, '\0');
    int size = static_cast<int>(data.size()), written = 0, last = 0;
    data.resize(data.size() + kBlock);

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    bool done = EVP_CipherInit_ex(context.get(), Cipher(key.size(), iv.has_value()), nullptr, Bytes(key),
                                  iv ? Bytes(*iv) : nullptr, direction == Direction::Encrypt) &&
                EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7) &&
                EVP_CipherUpdate(context.get(), Buffer(data), &written, Bytes(data), size) &&
                EVP_CipherFinal_ex(context.get(), Buffer(data) + written, &last);
    if (!done) throw CryptoError("The AES data has a bad length or padding");
    data.resize(written + last);
    return data;
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), nullptr, kind, nullptr))
        throw CryptoError("The digest is not available");
    return digest;
}

struct SecureGenerator {
    using result_type = unsigned char;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 255; }
    result_type operator()() { return RandomBytes(1)[0]; }
};

}  // namespace

std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv, Padding padding) {
    return Aes(Direction::Encrypt, plain, key, iv, padding);
}

std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv, Padding padding) {
    return Aes(Direction::Decrypt, cipher, key, iv, padding);
}

std::string EncryptAesEcb(std::string_view plain, std::string_view key, Padding padding) {
    return Aes(Direction::Encrypt, plain, key, std::nullopt, padding);
}

std::string DecryptAesEcb(std::string_view cipher, std::string_view key, Padding padding) {
    return Aes(Direction::Decrypt, cipher, key, std::nullopt, padding);
}

std::string Sha1(std::string_view bytes) {
    return Digest(bytes, EVP_sha1());
}

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string ToBase64(std::string_view bytes) {
    return View(bytes).toBase64().toStdString();
}

std::string FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });
    auto result = QByteArray::fromBase64Encoding(View(packed), QByteArray::AbortOnBase64DecodingErrors);
    if (!result || packed.size() % 4 != 0) throw CryptoError("The text is not Base64");
    return result.decoded.toStdString();
}

std::string ToHex(std::string_view bytes) {
    return View(bytes).toHex().toStdString();
}

std::string FromHex(std::string_view text) {
    if (text.size() % 2 != 0 || text.find_first_not_of("0123456789abcdefABCDEF") != text.npos)
        throw CryptoError("The text is not hexadecimal");
    return QByteArray::fromHex(View(text)).toStdString();
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Buffer(bytes), static_cast<int>(count)) != 1) throw CryptoError("No secure random source");
    return bytes;
}

std::string RandomText(size_t length, std::string_view alphabet) {
    if (alphabet.empty()) throw CryptoError("The alphabet is empty");
    SecureGenerator generator;
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text;
    while (text.size() < length) text += alphabet[pick(generator)];
    return text;
}

std::string NewGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

}  // namespace Crypto
