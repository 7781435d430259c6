/*
 * Builds the text article for one line and, separately, chooses its balloon. MakeArticleText trims
 * the line, splits off a numeric speaker tag and then either keeps the colour tags as text or has
 * ReadColors turn them into ActTextColor units over the bare message. GenerateTextBalloon compares
 * the speaker's images with the figures of the step.
 */
#include "engine/model/ScenarioLine.h"

#include <algorithm>
#include <cctype>

#include "engine/Config.h"
#include "platform/data/Text.h"

namespace ScriptEngine::Scenario {
namespace {

constexpr std::string_view kColorOpening = "[color";
constexpr std::string_view kColorClosing = "[/color]";
constexpr size_t kCodeOffset = 7;  // in "[COLOR #rrggbb]"
constexpr size_t kCodeSize = 7;
constexpr size_t kTagSize = 15;

// Expects lower-case text. In "[color #ff0000]" the search from index 8 must stop at index 14, so
// exactly six characters stand between '#' and ']'.
bool StartsWithColorTag(std::string_view text) {
    return text.size() >= kTagSize && std::isspace(static_cast<unsigned char>(text[kColorOpening.size()])) &&
           text[kCodeOffset] == '#' &&
           text.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz", kCodeOffset + 1) == kTagSize - 1 &&
           text[kTagSize - 1] == ']';
}

// Scans by hand, in one pass: a pattern would search to the line's end again for every tag that is left open.
void ReadColors(ArticleText& article, std::string_view text) {
    std::string lower(text);
    // Changes A to Z only, byte for byte, so that an offset found in the copy also holds in the
    // text.
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;

    int length = 0;
    // Returns the length of the message so far in UTF-16 units, which From and To count in: "Hi
    // [color #ff0000]you[/color]!" gives "Hi you!" with From 3 and To 6.
    auto append = [&](size_t from, size_t to) {
        article.Message += text.substr(from, to - from);
        return length += Text::Utf16Length(text.substr(from, to - from));
    };
    size_t done = 0, closing = 0, lineEnd = 0;
    for (size_t tag = 0; (tag = lower.find(kColorOpening, std::max(tag, done))) != lower.npos; ++tag) {
        if (!StartsWithColorTag(std::string_view(lower).substr(tag))) continue;
        size_t words = tag + kTagSize;
        if (closing < words) closing = lower.find(kColorClosing, words);
        if (lineEnd < words) lineEnd = lower.find('\n', words);
        // A search that finds nothing gives npos, so a tag that is never closed fails here even on
        // the last line, and stays in the message as written.
        if (closing >= lineEnd) continue;
        auto& color = article.Add<ActTextColor>();
        color.ColorCode = text.substr(tag + kCodeOffset, kCodeSize);
        color.From = append(done, tag);
        color.To = append(words, closing);
        done = closing + kColorClosing.size();
    }
    append(done, text.size());
}

BalloonOrientationType OrientationOf(const Speaker& speaker, const Figures& figures) {
    auto shows = [&](const std::string& image) { return !image.empty() && speaker.ContainImage(image); };
    if (shows(figures.front)) return BalloonOrientationType::CENTER;
    // A figure without a partner counts as central, which matches where ArrangeCharacters puts a
    // lone character.
    const bool isPair = !figures.left.empty() && !figures.right.empty();
    if (shows(figures.right)) return isPair ? BalloonOrientationType::RIGHT : BalloonOrientationType::CENTER;
    if (shows(figures.left)) return isPair ? BalloonOrientationType::LEFT : BalloonOrientationType::CENTER;
    const bool isReader = speaker.Name == Config::USER_FIRST_NAME || speaker.Name == Config::USER_LAST_NAME;
    return isReader ? BalloonOrientationType::SELF : BalloonOrientationType::NONE;
}

}  // namespace

std::shared_ptr<ArticleText> MakeArticleText(std::string_view line, bool keepsColorTags) {
    auto article = std::make_shared<ArticleText>();
    std::string text = Text::Trim(line);
    // "[12]Hello" gives tagEnd 3, the speaker "[12]" with its brackets and the text "Hello". "[]"
    // gives 1 and stays text.
    size_t tagEnd = text.find_first_not_of("0123456789", 1);
    if (text.starts_with('[') && tagEnd > 1 && tagEnd != text.npos && text[tagEnd] == ']') {
        article->Speaker = text.substr(0, tagEnd + 1);
        text.erase(0, tagEnd + 1);
    }
    if (keepsColorTags) {
        article->Message = std::move(text);
    } else {
        ReadColors(*article, text);
    }
    return article;
}

void GenerateTextBalloon(ArticleText& text, const Speaker& speaker, const Figures& figures) {
    auto orientation = OrientationOf(speaker, figures);
    if (orientation != BalloonOrientationType::NONE) text.Add<ActTextBalloon>().Orientation = orientation;
}

}  // namespace ScriptEngine::Scenario
