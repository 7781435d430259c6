/*
 * Translates between the script's words and the enumerations of QStory::Text. Blind and scroll
 * words are searched for in a table when parsed and indexed from the same table when written, so
 * its order must match the enumerators.
 */
#include "engine/model/legacy/QStory.h"

#include <algorithm>
#include <array>

#include "platform/data/Text.h"

namespace ScriptEngine::Legacy {
namespace {

// In the order of the enumerations' members.
constexpr std::array<std::string_view, 3> kBlindWords{"IN", "OUT", ""};
constexpr std::array<std::string_view, 5> kScrollWords{"", "B-T", "T-B", "L-R", "R-L"};

template <class Enum>
Enum Named(const auto& words, std::string_view word) {
    // The index found is the enumerator's value: "b-t" is found at 1, which is B2T. None is named
    // because its value differs, 2 for EffectType and 0 for ScrollType.
    auto found = std::ranges::find(words, Text::ToUpper(word));
    return found == words.end() ? Enum::None : static_cast<Enum>(found - words.begin());
}

}  // namespace

QStory::Text::ModeType QStory::Text::ParseMode(std::string_view word) {
    // Any word at all means full screen.
    return word.empty() ? ModeType::None : ModeType::FullScreen;
}

QStory::Text::EffectType QStory::Text::ParseBlind(std::string_view word) {
    return Named<EffectType>(kBlindWords, word);
}

QStory::Text::ScrollType QStory::Text::ParseScroll(std::string_view word) {
    // YES is a second word for L2R, which is written back as L-R.
    return ::Text::EqualsIgnoreCase(word, "YES") ? ScrollType::L2R : Named<ScrollType>(kScrollWords, word);
}

QStory::Text::Size QStory::Text::ParseFontSize(std::string_view word) {
    return ::Text::EqualsIgnoreCase(word, "BIG") ? Size::Big : Size::None;
}

std::string QStory::Text::ToModeString() const {
    return Mode == ModeType::FullScreen ? "FullScreen" : "";
}

std::string QStory::Text::ToBlindString() const {
    return std::string(kBlindWords.at(static_cast<size_t>(Blind)));
}

std::string QStory::Text::ToScrollString() const {
    return std::string(kScrollWords.at(static_cast<size_t>(Scroll)));
}

std::string QStory::Text::ToFontSizeString() const {
    return FontSize == Size::Big ? "BIG" : "";
}

}  // namespace ScriptEngine::Legacy
