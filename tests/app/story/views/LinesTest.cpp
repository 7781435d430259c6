#include <gtest/gtest.h>

#include "app/story/chat/ChatLine.h"
#include "app/story/novel/NovelRows.h"
#include "platform/data/Text.h"

TEST(NovelRows, BreakBetweenWordsAndOnlyWhereTheyMust) {
    using Rows = std::vector<std::string>;
    const std::pair<std::string, Rows> cases[] = {
        {"", {}},
        {"0123456789", {"0123456789"}},
        {"0123456789a", {"0123456789", "a"}},
        {"The garden was quiet", {"The garden", "was quiet"}},
        {"A glasshouse door", {"A", "glasshouse", "door"}},
        {"One.\nTwo.", {"One.", "Two."}},
        {"あいうえおかきくけこさ", {"あいうえおかきくけこ", "さ"}},
        {"012345678😀", {"012345678", "😀"}},
    };
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(BreakIntoRows(text, [](const std::string& row) { return Text::Utf16Length(row) <= 10; }), rows);
    }
}

TEST(ChatLine, TheFirstKindOfMarksDecides) {
    using enum ChatLineKind;
    const std::pair<std::string, ChatLineKind> cases[] = {
        {"\"Hello\"", Speech}, {"(I said \"no\".)", Speech}, {"(Oh <no>.)", InnerVoice},
        {"<cat.png>", Stamp},  {"\"\" () <>", Narration},    {"It is 6\" long.", Narration},
    };
    for (const auto& [message, kind] : cases) EXPECT_EQ(KindOfChatLine(message), kind) << message;
}
