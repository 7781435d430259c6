/*
 * Cuts marked-up text into runs of one style each. Parse walks the text once and offers each short
 * bracketed piece to Style; an accepted tag starts a new run, and a refused one stays in the text
 * as written. Strip joins the text of those runs, while Literal prepares text so that Parse shows
 * its brackets.
 */
#include "platform/draw/TextBlock.h"
#include "platform/draw/TypedText.h"

namespace {

constexpr std::size_t kLongestTag = 8;

/// The style in force at a point of the text.
class Style {
public:
    /// False when the text between the brackets is not a tag.
    bool Apply(std::string_view tag) {
        if (tag == "-") {
            // The first colour stays for good, so NewRun finds one even after surplus "[-]" tags.
            if (colors_.size() > 1) colors_.pop_back();
            return true;
        }
        if (tag.size() == 6 || tag.size() == 8) {
            const std::optional<Color> color = Color::Parse('#' + std::string(tag));
            if (color) colors_.push_back(*color);
            return color.has_value();
        }
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes);
        const std::size_t index = tag.size() == 1 ? std::string_view("bius").find(tag[0]) : tag.npos;
        if (index == tag.npos) return false;
        // Counts let tags nest: after "[b][b][/b]" the count is 1 and b still holds. The floor of
        // 0 keeps a stray "[/b]" from cancelling a later "[b]".
        open_[index] = std::max(open_[index] + (closes ? -1 : 1), 0);
        return true;
    }

    TextRun NewRun() const { return {"", colors_.back(), open_[0] > 0, open_[1] > 0, open_[2] > 0, open_[3] > 0}; }

private:
    std::vector<Color> colors_{Color::White()};
    std::array<int, 4> open_{};
};

}  // namespace

std::vector<TextRun> Markup::Parse(std::string_view text) {
    Style style;
    std::vector<TextRun> runs(1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The window has room for the longest tag and its bracket. In "[[b]" the first candidate,
        // "[b", is refused, so one character is copied and "[b]" is found next.
        const std::size_t length = text[at] == '[' ? text.substr(at + 1, kLongestTag + 1).find(']') : text.npos;
        if (length != text.npos && style.Apply(text.substr(at + 1, length))) {
            at += length + 1;
            runs.push_back(style.NewRun());
        } else {
            runs.back().text += text[at];
        }
    }
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

std::string Markup::AsTyped(std::string_view text) {
    std::string typed;
    typed.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // U+202A to U+202E and U+2066 to U+2069, in UTF-8.
        if (text[at] == '\xE2' && at + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[at + 1]),
                       third = static_cast<unsigned char>(text[at + 2]);
            if ((second == 0x80 && third >= 0xAA && third <= 0xAE) ||
                (second == 0x81 && third >= 0xA6 && third <= 0xA9)) {
                at += 2;
                continue;
            }
        }
        typed += text[at];
    }
    return typed;
}

std::string Markup::Literal(std::string_view text) {
    std::string literal;
    for (const char c : AsTyped(text)) {
        literal += c;
        // The invisible word joiner becomes part of the would-be tag, so "[b]" no longer matches.
        // It remains in the result.
        if (c == '[') literal += "\u2060";
    }
    return literal;
}

std::string Markup::Strip(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text)) plain += run.text;
    return plain;
}
