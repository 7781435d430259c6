/*
 * Deciphers what a client sends, scrambles and unscrambles texts, and makes hashes and random
 * secrets with OpenSSL. Base64 and the scrambled form share Unpack, which turns six-bit characters
 * back into bytes under a given alphabet. Both AES readers go through DecipherAes, where the
 * presence of an IV picks the mode. Input that cannot be deciphered gives nullopt, while a failing
 * random source throws.
 */
#include "sample/server/core/Ciphers.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr size_t kBlockSize = 16;
// The hash does not record this count, so a change makes the same password and salt give another
// hash.
constexpr int kPasswordRounds = 100'000;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Hex(std::string_view bytes) {
    std::string text;
    for (unsigned char byte : bytes) {
        for (int digit : {byte >> 4, byte & 15}) text += "0123456789abcdef"[digit];
    }
    return text;
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr);
    return Hex(digest);
}

// Six bits for each character, which is its position in the alphabet. Bits left over are dropped.
std::optional<std::string> Unpack(std::string_view text, std::string_view alphabet) {
    std::string bytes;
    unsigned buffer = 0;
    int held = 0;
    for (char character : text) {
        size_t value = alphabet.find(character);
        if (value == std::string_view::npos) return std::nullopt;
        buffer = buffer << 6 | value;
        // Only the lowest `held` bits still count; the cast cuts off older ones. T and W in Base64
        // are 19 and 22: the buffer is 1238 with 12 bits held, and 1238 >> 4 is 77, the letter M.
        if ((held += 6) >= 8) bytes += static_cast<char>(buffer >> (held -= 8));
    }
    return bytes;
}

std::optional<std::string> FromBase64(std::string_view text) {
    while (text.ends_with('=')) text.remove_suffix(1);
    return Unpack(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
}

// CBC without padding when there is an IV, else ECB with PKCS#7.
std::optional<std::string> DecipherAes(std::string_view base64, std::string_view key, std::string_view iv = {}) {
    std::optional<std::string> cipher = FromBase64(base64);
    // The key's length picks the cipher: 16 bytes with an IV give aes-128-cbc. A length that AES
    // lacks finds no cipher and ends in nullopt. An IV has to be a full 16 bytes, as OpenSSL reads
    // that many.
    std::string name = "aes-" + std::to_string(key.size() * 8) + (iv.empty() ? "-ecb" : "-cbc");
    const EVP_CIPHER* kind = EVP_get_cipherbyname(name.c_str());
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!cipher || !kind || !EVP_DecryptInit(context.get(), kind, In(key), In(iv))) return std::nullopt;
    EVP_CIPHER_CTX_set_padding(context.get(), iv.empty());

    std::string plain(cipher->size() + kBlockSize, '\0');
    int body = 0, tail = 0;
    // Without padding, a cipher text that is not whole blocks fails in the final step.
    if (!EVP_DecryptUpdate(context.get(), Out(plain), &body, In(*cipher), cipher->size()) ||
        !EVP_DecryptFinal(context.get(), Out(plain) + body, &tail)) {
        return std::nullopt;
    }
    return plain.substr(0, body + tail);
}

std::string Permute(std::string_view alphabet, size_t digit) {
    std::string order(alphabet);
    // Swaps neighbouring pairs, digit + 1 apart: digit 2 turns abcdefgh into acbdfegh. Digit 0
    // leaves the order alone, and the test for it keeps at - 1 from falling below 0.
    for (size_t at = digit; digit > 0 && at < order.size(); at += digit + 1) std::swap(order[at - 1], order[at]);
    return order;
}

}  // namespace

std::optional<std::string> DecipherParam(std::string_view param, std::string_view key) {
    if (param.size() < kBlockSize) return std::nullopt;
    std::optional<std::string> plain = DecipherAes(param.substr(kBlockSize), key, param.substr(0, kBlockSize));
    while (plain && plain->ends_with('\0')) plain->pop_back();
    return plain;
}

std::optional<std::string> DecipherPictureName(std::string name, std::string keyWord) {
    std::ranges::replace(name, '-', '+');
    std::ranges::replace(name, '_', '/');
    // Cut or filled with zero bytes to 32, which makes DecipherAes take AES-256.
    keyWord.resize(32);
    std::optional<std::string> inner = FromBase64(name);
    // Base64 lies inside Base64: DecipherAes decodes the inner text once more.
    return inner ? DecipherAes(*inner, keyWord) : std::nullopt;
}

std::string Scramble(std::string_view text, std::string_view alphabet) {
    if (text.empty()) return {};
    size_t digit = In(text)[text.size() - 1] % 10;
    std::string order = Permute(alphabet, digit);
    // Unscramble needs the first digit to rebuild the order; it skips the second.
    std::string scrambled = std::to_string(digit) + std::to_string(text.size() % 3);
    unsigned buffer = 0;
    int held = 0;
    for (unsigned char byte : text) {
        buffer = buffer << 8 | byte;
        for (held += 8; held >= 6;) scrambled += order.at(buffer >> (held -= 6) & 63);
    }
    // The last bits are moved up and filled with zeros. For the text 1, byte 49, the first six
    // bits give 12 and the two left give 16, so the result is 91 and the characters at 12 and 16
    // of the order.
    if (held > 0) scrambled += order.at(buffer << (6 - held) & 63);
    return scrambled;
}

std::optional<std::string> Unscramble(std::string_view text, std::string_view alphabet) {
    // One byte scrambles to four characters, so nothing shorter can come from Scramble except the
    // empty text, which does not convert back.
    if (text.size() < 4 || text[0] < '0' || text[0] > '9') return std::nullopt;
    return Unpack(text.substr(2), Permute(alphabet, text[0] - '0'));
}

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    std::string hash(32, '\0');
    PKCS5_PBKDF2_HMAC(password.data(), password.size(), In(salt), salt.size(), kPasswordRounds, EVP_sha256(),
                      hash.size(), Out(hash));
    return Hex(hash);
}

std::string RandomDigits(size_t length) {
    std::string digits;
    while (digits.size() < length) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("No random bytes");
        // Only the bytes below 250 are taken, so that every digit is as likely.
        if (byte < 250 && (byte % 10 != 0 || !digits.empty())) digits += static_cast<char>('0' + byte % 10);
    }
    return digits;
}

std::string RandomHex(size_t length) {
    std::string bytes(length, '\0');
    if (RAND_bytes(Out(bytes), bytes.size()) != 1) throw std::runtime_error("No random bytes");
    // Twice as many digits as needed are made, so odd lengths work too.
    return Hex(bytes).substr(0, length);
}
