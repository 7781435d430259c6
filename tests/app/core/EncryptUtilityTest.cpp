/*
 * Checks the text codec in both directions: against page tokens from the settings, which the
 * fixture loads first, by round trips, and on damaged input.
 */
#include "app/core/utility/EncryptUtility.h"

#include <gtest/gtest.h>

#include "platform/io/Paths.h"
#include "platform/io/Settings.h"

using namespace EncryptUtility;

class EncryptUtilityTest : public testing::Test {
protected:
    EncryptUtilityTest() { Settings::Load(Paths::Share() / "config/sample.json"); }
};

TEST_F(EncryptUtilityTest, ReadsAndWritesTheServersPageTokens) {
    const std::pair<const char*, const char*> tokens[] = {{"PAGE_TOKEN_COMMON_TITLE", "common_title"},
                                                          {"PAGE_TOKEN_SPECIAL_THANKS", "special_thanks"},
                                                          {"PAGE_TOKEN_GACHA_RATE", "gacha_rate"}};
    for (const auto& [key, page] : tokens) {
        EXPECT_EQ(Decode(Settings::Text(key)), page);
        // ConstantEncode has to give the stored token exactly, so its result may not vary between
        // calls.
        EXPECT_EQ(ConstantEncode(page), Settings::Text(key));
    }
}

TEST_F(EncryptUtilityTest, EveryFormReadsBack) {
    // The last text holds \xff, which is never valid UTF-8, so bytes must pass through unchanged.
    for (const char* text : {"", "a", "ab", "abc", "恋 ♥ \xff\n"}) {
        for (int code = -9; code <= 9; ++code) EXPECT_EQ(Decode(Encode(text, code)), text);
    }
}

TEST_F(EncryptUtilityTest, SkipsAFewForeignCharactersAndRefusesTheRest) {
    EXPECT_EQ(Decode(Encode("reader").insert(4, 10, '\n')), "reader");
    // Ten line feeds are skipped; with eleven, Decode returns nothing.
    EXPECT_EQ(Decode(Encode("reader").insert(4, 11, '\n')), std::nullopt);
    EXPECT_EQ(Decode("x0abcd"), std::nullopt);
}
