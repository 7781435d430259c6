/*
 * Checks the helpers for splitting, trimming, number parsing, character sets, formatting, regular
 * expressions and URLs. Many inputs mix characters of one, three and four UTF-8 bytes, because the
 * functions count in different units: a regex match reports its position in bytes, the Utf16
 * functions count UTF-16 units, and trimming goes by whole characters.
 */
#include "platform/data/Text.h"

#include <gmock/gmock.h>

#include "platform/data/Encoding.h"
#include "platform/data/Format.h"
#include "platform/data/Regex.h"
#include "platform/data/Url.h"

using testing::ElementsAre;

TEST(Text, SplitsAndTrimsByWholeCharacters) {
    EXPECT_THAT(Text::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_EQ(Text::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Text::Trim("\u3000 あ b\n\u3000"), "あ b");
    // The first letter shares its lead byte E3 with the brackets, so trimming byte by byte would
    // damage it. The closing bracket stays because another character follows it.
    EXPECT_EQ(Text::Trim("「あ」、", "「」"), "あ」、");
    EXPECT_EQ(Text::Trim("a \x80"), "a \x80");
}

TEST(Text, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(Text::TryParseInt(" +12\n"), 12);
    EXPECT_EQ(Text::TryParseFloat("-.5e1"), -5.f);
    for (const char* text : {"", "1.5", "1 2", "+-1", "0x10", "2147483648"})
        EXPECT_FALSE(Text::TryParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(Text::TryParseFloat(text)) << text;
}

TEST(Text, CountsUtf16UnitsAndNeverCutsACharacter) {
    EXPECT_EQ(Text::Utf16Length("aあ😀"), 4);
    // Two units from 1 would end inside the emoji, which takes units 2 and 3, so it is left out
    // whole. A start at 3 likewise skips to "b".
    EXPECT_EQ(Text::Utf16Substring("aあ😀b", 1, 2), "あ");
    EXPECT_EQ(Text::Utf16Substring("aあ😀b", 2), "😀b");
    EXPECT_EQ(Text::Utf16Substring("aあ😀b", 3, 9), "b");
    EXPECT_EQ(Text::FromCodePoints(U"aéあ😀"), "aéあ😀");
    // Each bad byte gives one replacement character. The literal is split because the "a" would
    // otherwise be read as another hex digit of the escape before it.
    EXPECT_TRUE(Text::CodePoints("\xC0\xAF"
                                 "a\xE3\x81") == U"\uFFFD\uFFFDa\uFFFD\uFFFD");
}

TEST(Encoding, ConvertsAndReplacesBadInput) {
    EXPECT_EQ(Encoding::Decode("\x82\xA0\x87\x40\\\x82", *Encoding::Named("Shift_JIS")), "あ①\\\uFFFD");
    EXPECT_EQ(Encoding::Encode("あ😀", Charset::ShiftJis), "\x82\xA0?");
    // The byte order mark selects the byte order and is not part of the result; the odd byte at
    // the end becomes a replacement character.
    EXPECT_EQ(Encoding::Decode("\xFF\xFE\x42\x30\x01", Charset::Utf16), "あ\uFFFD");
    EXPECT_EQ(Encoding::Decode("\xFE\xFF\x30\x42", Charset::Utf16), "あ");
    std::string large = std::string(5000, 'x') + "😀";
    EXPECT_EQ(Encoding::Decode(Encoding::Encode(large, Charset::Utf16), Charset::Utf16), large);
}

TEST(Format, StylesNumbers) {
    struct Case {
        FormatArgument value;
        const char *style, *expected;
    };
    // Precision D3 counts digits without the sign, halves round away from zero by their decimal
    // digits, so 2.675 gives 2.68, and a result of zero loses its minus. With a bar in the style,
    // the first form is for exactly one, also when the value is text.
    for (const Case& c : std::vector<Case>{{5, "D2", "05"},
                                           {-5, "D3", "-005"},
                                           {123, "D2", "123"},
                                           {0, "#,0", "0"},
                                           {-1234567, "#,0", "-1,234,567"},
                                           {999.5, "N0", "1,000"},
                                           {2.675, "F2", "2.68"},
                                           {-0.04f, "f1", "0.0"},
                                           {1.5, "0.0#", "1.5"},
                                           {7, "00", "07"},
                                           {255, "X4", "00FF"},
                                           {-1, "x", "ffffffff"},
                                           {0.1f, "", "0.1"},
                                           {100000.0, "", "100000"},
                                           {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
                                           {1, "Vote|Votes", "Vote"},
                                           {0, "Vote|Votes", "Votes"},
                                           {-1, "Vote|Votes", "Votes"},
                                           {1.0, "y|ies", "y"},
                                           {"1", "|s", ""},
                                           {"1,001", "|s", "s"},
                                           {"10", "|s", "s"}}) {
        EXPECT_EQ(FormatValue(c.value, c.style), c.expected);
    }
}

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(Format("{{{1, 4}|{0,-3}|{1:D3}}} {2:HH:mm}", "あ", 42, DateTime(2024, 1, 2, 3, 4)),
              "{  42|あ  |042} 03:04");
    // Text that has been filled in is not searched for placeholders again.
    EXPECT_EQ(Format("{0}{1}", "{1}", true), "{1}True");
    // There is one argument, so index 1 is out of range; the huge width is refused rather than
    // padded.
    for (const char* pattern : {"{1}", "{-1}", "{", "}", "{a}", "{0,x}", "{0,999999999}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

TEST(Regex, MatchesReplacesAndSplitsUtf8) {
    Regex tag(R"(<(\w+)(=\d)?>)");
    auto matches = tag.Matches("😀<名前>と<b=1>");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_THAT(matches[0].groups, ElementsAre("<名前>", "名前", ""));
    // In bytes: 4 for the emoji, 8 for the first tag and 3 for the letter between make 15.
    EXPECT_EQ(matches[1].position, 15u);
    // "$$" writes one dollar sign, and "$7" stays as it is because the pattern has just two
    // groups.
    EXPECT_EQ(tag.Replace("a<x>b<y=2>c", "[$1$2$$$7]"), "a[x$$7]b[y=2$$7]c");
    EXPECT_THAT(tag.Split("a<x><y>"), ElementsAre("a", "", ""));
    EXPECT_FALSE(Regex(Regex::Escape("a.c")).IsMatch("abc"));
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

TEST(Url, TakesAddressesAndQueriesApart) {
    Url url = Url::Parse("HTTPS://user@Example.com:443/a b?x=1+2&y=%26%zz&z#top").value();
    EXPECT_EQ(url.Origin(), "https://example.com");
    EXPECT_EQ(url.path, "/a%20b");
    EXPECT_EQ(Url::Parse("http://[::1]:81/")->Origin(), "http://[::1]:81");
    // A plus is read as a space and written as %20, the malformed %zz is kept as plain text, and
    // just the first equals sign separates name from value.
    EXPECT_EQ(Url::BuildQuery(Url::ParseQuery("x=1+2&y=%26%zz&z&あ=a=%2B")), "x=1%202&y=%26%25zz&z=&%E3%81%82=a%3D%2B");
}

TEST(Url, PlainHttpIsSecureOnLoopbackOnly) {
    // Text that does not parse falls back to an empty Url, which must count as not secure.
    auto secure = [](const char* text) { return Url::Parse(text).value_or(Url()).IsSecure(); };
    for (const char* text : {"https://example.com", "http://localhost:1/", "http://127.0.0.2", "http://[::1]"})
        EXPECT_TRUE(secure(text)) << text;
    // The loopback names here are a prefix of a longer host, a user name, or text behind a
    // backslash, so none of them is the host.
    for (const char* text : {"http://example.com", "http://127.0.0.1.example.com", "http://localhost@example.com",
                             "http://example.com\\@localhost", "file:///etc/passwd", "https:///a", "/a"}) {
        EXPECT_FALSE(secure(text)) << text;
    }
}
