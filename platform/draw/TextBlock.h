// A text broken into lines and measured, ready to be drawn at any scale.
//
// Markup: [rrggbb] and [rrggbbaa] up to [-]; [b], [i], [u] and [s] up to [/b] and so on. Tags nest and may be left
// open; other bracketed text is literal.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

enum class TextAlign { Auto, Left, Center, Right };
constexpr std::array<const char*, 4> FieldNames(TextAlign) {
    return {"auto", "left", "center", "right"};
}

enum class TextEffect { None, Shadow, Outline };
constexpr std::array<const char*, 3> FieldNames(TextEffect) {
    return {"none", "shadow", "outline"};
}

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    bool isStruck = false;
};

namespace Markup {

std::vector<TextRun> Parse(std::string_view text);
std::string Strip(std::string_view text);

}  // namespace Markup

struct TextFormat {
    std::string font;
    int fontSize = 16;
    float lineSpacing = 0;
    float letterSpacing = 0;
    TextAlign align = TextAlign::Left;
    bool useMarkup = true;
    /// Lines wrap at this width. For all three limits, 0 means none.
    int maxWidth = 0;
    int maxHeight = 0;
    int maxLines = 0;
    /// Lowers the font size before anything is cut.
    bool shrinks = false;
    /// Marks a cut with "…".
    bool hasEllipsis = true;

    bool operator==(const TextFormat&) const = default;
};

class TextBlock {
public:
    struct Lines;

    TextBlock(std::string_view text, const TextFormat& format);
    ~TextBlock();

    /// "sans" or "serif", alone or with "-medium", "-semibold", "-bold" or "-italic"; "mono". Empty is "sans".
    static bool IsFont(std::string_view name);

    /// Unique to this block.
    std::uint64_t id;
    /// Zero wide and one line high for an empty text.
    Vec2 size;
    int lineCount = 0;
    /// After shrinking.
    int fontSize = 0;
    bool isCut = false;
    /// Where the next character would go: the middle of the last line's end, from the block's top left, y downwards.
    Vec2 end;
    std::unique_ptr<Lines> lines;
};
