/*
 * Pins down the text helpers by example, with fixed inputs and no state shared between the tests.
 * Besides the plain results, the cases settle what callers get for empty, malformed or out of
 * range input: a default, none, the input itself, or an exception. A change to a helper that
 * breaks one of these rules shows here first.
 */
#include "app/core/utility/StringUtility.h"

#include <gmock/gmock.h>

#include "app/core/utility/DictionaryExtensions.h"
#include "platform/data/Text.h"

using namespace StringUtility;
using testing::ElementsAre;
using testing::Pair;

TEST(StringUtilityTest, VersionsCompareAsNumbers) {
    // Each of the three parts takes three decimal places, so 8 becomes 8 * 1,000,000. A part that
    // is missing or is no number counts as 0.
    for (const char* eight : {"8", "8.0", "8.0.0", "8.x"}) EXPECT_EQ(ToIntSeparateVersion(eight), 8'000'000) << eight;
    // 10 * 1,000,000 + 1 * 1,000 + 2. A fourth part has no place in this sum and throws.
    EXPECT_EQ(ToIntSeparateVersion("10.1.2"), 10'001'002);
    EXPECT_THROW(ToIntSeparateVersion("10.1.2.3"), FormatError);
}

TEST(StringUtilityTest, AQueryKeepsTheFirstValueOfEachWellFormedKey) {
    // Leading question marks are skipped, and pairs keep the order of their first appearance. %20
    // is decoded while a plus stays a plus; "bare" has no equals sign and "=3" no key, so both go;
    // "4=5" is cut at its equals sign, and an empty value is kept.
    EXPECT_THAT(ParseQueryString("??b=1&a=x%20y+z&b=2&bare&=3&c=4=5&d=").value_or(Url::Fields()),
                ElementsAre(Pair("b", "1"), Pair("a", "x y+z"), Pair("c", "4"), Pair("d", "")));
    // A query without one usable pair gives none, not an empty list.
    for (const char* query : {"", "?", "bare&=3"}) EXPECT_FALSE(ParseQueryString(query).has_value()) << query;
}

TEST(StringUtilityTest, NumbersOfEveryStyleAreNumeric) {
    // Outer spaces, a sign, thousands separators, a currency sign and an exponent are all
    // accepted, but an exponent needs its digits, so "1e" is refused below.
    for (const char* number : {"12", " -1,200.5 ", ".5", "1e3", "$4"}) EXPECT_TRUE(IsNumeric(number)) << number;
    for (const char* other : {"", "-", "12a", "1e", "11DzFu"}) EXPECT_FALSE(IsNumeric(other)) << other;
}

TEST(StringUtilityTest, ADateShowsAsMuchOfItsTimeAsIsNotZero) {
    // The time is cut after its last part that is not zero: 10:00:00 shows as 10, but 00:05:00
    // keeps its hour. Text that is no date comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {{"2027-03-09 00:00:00", "03/09/2027"},
                                                         {"2027-03-09 10:00:00", "03/09/2027 10"},
                                                         {"2027-03-09 00:05:00", "03/09/2027 00:05"},
                                                         {"2027-03-09 10:00:01", "03/09/2027 10:00:01"},
                                                         {"soon", "soon"}};
    for (const auto& [date, shown] : cases) EXPECT_EQ(GetFormattedAmericanStyleDate(date), shown);
}

TEST(StringUtilityTest, PiecesNeverCutACharacter) {
    EXPECT_THAT(SubstringAtCount("あいうえおabcde", 4), ElementsAre("あいうえ", "おabc", "de"));
    // The emoji counts as two, so after "a" it would make three and starts a piece of its own,
    // which it fills.
    EXPECT_THAT(SubstringAtCount("a😀b", 2), ElementsAre("a", "😀", "b"));
    EXPECT_THAT(SubstringAtCount("abc", 0), ElementsAre());
}

TEST(StringUtilityTest, DelimitedListsAreEditedByPosition) {
    EXPECT_THAT(StringToList("a,,b;c", ",;"), ElementsAre("a", "", "b", "c"));
    // Positions 2 and 0 take out c and a; 9 lies past the end and is ignored, as is 5 in the
    // overwrite below, which adds nothing.
    EXPECT_EQ(DeleteParamInStringWithDelimiter("a,b,c,d", {2, 0, 9}, ","), "b,d");
    EXPECT_EQ(OverwriteParamInStringWithDelimiter("a,b", {{1, "x"}, {5, "y"}}, ","), "a,x");
}

TEST(StringUtilityTest, AnExtensionIsTheTextFromTheLastDot) {
    // Without a dot both halves give the whole name, so the two results do not always join up to
    // the input.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a.b.png", "a.b", ".png"}, {"noextension", "noextension", "noextension"}, {".hidden", "", ".hidden"}};
    for (const auto& [name, cut, extension] : cases) {
        EXPECT_EQ(CutExtention(name), cut);
        EXPECT_EQ(GetExtention(name), extension);
    }
    EXPECT_EQ(Concat("id", 7, '-', true), "id7-True");
}

TEST(StringUtilityTest, TwoListsDifferByWhatTheFirstHasAndTheSecondLacks) {
    EXPECT_EQ(GetDefectParamsTwoLists({"a", "b"}, {"a", "b"}), std::nullopt);
    // The key is the position in the first list: b stands at 1.
    EXPECT_EQ(GetDefectParamsTwoLists({"a", "b", "c"}, {"c", "a"}), (std::map<int, std::string>{{1, "b"}}));
    // Only lists equal in order too give none; the same items in another order give an empty map.
    EXPECT_EQ(GetDefectParamsTwoLists({"a", "b"}, {"b", "a"}), (std::map<int, std::string>{}));
}

TEST(StringUtilityTest, AMissingMapOrKeyGivesTheDefault) {
    const std::map<std::string, int> counts{{"a", 1}};
    EXPECT_EQ(DictionaryExtensions::TryGetValueEx(&counts, "a", 7), 1);
    EXPECT_EQ(DictionaryExtensions::TryGetValueEx(&counts, "b", 7), 7);
    const std::map<std::string, int>* none = nullptr;
    EXPECT_EQ(DictionaryExtensions::TryGetValueEx(none, "a", 7), 7);
}
