/*
 * Checks ciphers, digests, text encodings and random helpers against known answers, by round trips
 * and with malformed input. The key, IV and block are decoded from hex once, before the tests run.
 */
#include "platform/data/Crypto.h"

#include <gmock/gmock.h>

using namespace Crypto;

namespace {

// The first example vectors of NIST SP 800-38A.
const std::string kKey = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const std::string kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string kBlock = FromHex("6bc1bee22e409f96e93d7e117393172a");

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(EncryptAesEcb(kBlock, kKey, Padding::None)), "3ad77bb40d7a3660a89ecaf32466ef97");
    // The block is exactly 16 bytes, so zero padding adds nothing.
    EXPECT_EQ(ToHex(EncryptAesCbc(kBlock, kKey, kIv, Padding::Zeros)), "7649abac8119b246cee98e9b12e9197d");
    std::string longKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    EXPECT_EQ(ToHex(EncryptAesCbc(kBlock, longKey, kIv, Padding::None)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToBase64("\xFB\xFF"), "+/8=");
    EXPECT_EQ(FromBase64("+/\r\n8="), "\xFB\xFF");
}

TEST(Crypto, PaddingRoundTrips) {
    for (size_t size : {0, 1, 16, 47}) {
        std::string plain = RandomBytes(size);
        EXPECT_EQ(DecryptAesEcb(EncryptAesEcb(plain, kKey, Padding::Pkcs7), kKey, Padding::Pkcs7), plain);
        std::string cipher = EncryptAesCbc(plain, kKey, kIv, Padding::Zeros);
        // Zero padding cannot be told from data and stays after decryption, so the expected text
        // grows to whole blocks: 1 becomes 16, 47 becomes 48, while 0 and 16 stay.
        plain.resize((size + 15) / 16 * 16);
        EXPECT_EQ(DecryptAesCbc(cipher, kKey, kIv, Padding::Zeros), plain);
    }
}

TEST(Crypto, BadInputThrows) {
    EXPECT_THROW(EncryptAesEcb(kBlock, "short", Padding::None), CryptoError);
    EXPECT_THROW(EncryptAesCbc(kBlock, kKey, "", Padding::None), CryptoError);
    EXPECT_THROW(DecryptAesCbc("partial", kKey, kIv, Padding::Zeros), CryptoError);
    // Decrypted, the block ends in byte 0x2a, which is 42 and too large for a padding length
    // within 16 bytes.
    EXPECT_THROW(DecryptAesEcb(EncryptAesEcb(kBlock, kKey, Padding::None), kKey, Padding::Pkcs7), CryptoError);
    for (const char* text : {"abc", "ab!d", "a=bc"}) EXPECT_THROW(FromBase64(text), CryptoError) << text;
    EXPECT_THROW(FromHex("0g"), CryptoError);
}

TEST(Crypto, RandomTextsHaveTheirForm) {
    EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    std::string text = RandomText(300, "abc");
    // Equal sets mean that no other letter occurs and that none is left out, which 300 draws from
    // three letters make practically certain.
    EXPECT_EQ(std::set(text.begin(), text.end()), (std::set{'a', 'b', 'c'}));
}

}  // namespace
