#include "framework/Crypt.h"

#include <gmock/gmock.h>

#include "platform/data/Crypto.h"
#include "platform/io/Settings.h"

namespace {

using namespace Tarnix;

// printf '%s' TEXT | (zeros up to the block) | openssl enc -aes-BITS-cbc -nopad -K HEX -iv HEX | base64
TEST(CryptTest, MatchesOpensslForEachKeySizeAndPadsOnlyAPartialBlock) {
    Settings::Set("DEFAULT_AES_KEY", "5a3c9e71d04b48f6a2e7c1b893d65f20");
    const struct {
        std::string text, key, cipher;
    } vectors[] = {
        {R"({"a":"0123456789abcdef01234567"})", "", "wLVhx+usHuVw04A7w8TCWpFCC78fu/RcO5HKkPD37Ig="},
        {R"({"name":"ひな♥"})", "", "yua71NufLGl3ca7tkGiMMHfjXHqdIqopXVG3iqH6DaI="},
        {"hello", "0123456789abcdef", "3F/FuLOisiMjnnSw7zt+tg=="},
        {"hello", "0123456789abcdef01234567", "jBiVTRtM5oBI0G+5pfVlXA=="},
        {"", "", ""},
    };
    for (const auto& [text, key, cipher] : vectors) {
        EXPECT_EQ(Crypt::EncryptAESBase64(text, "0123456789ABCDEF", key), cipher);
        EXPECT_EQ(Crypt::DecryptBase64AES(cipher, "0123456789ABCDEF", key), text);
    }
}

// A key of another length keys nothing: enciphered with a key made up from it, the server could read no body.
TEST(CryptTest, AKeyOfAnotherLengthIsRefused) {
    for (const char* key : {"abcd", "0123456789abcdef0", "0123456789abcdef0123456789abcdef0"}) {
        EXPECT_THROW(Crypt::EncryptAESBase64("hello", "0123456789ABCDEF", key), CryptoError) << key;
    }
}

TEST(CryptTest, EachIvIsNew) {
    EXPECT_THAT(Crypt::IV(), testing::MatchesRegex("[0-9A-Za-z]{16}"));
    EXPECT_NE(Crypt::IV(), Crypt::IV());
}

}  // namespace
