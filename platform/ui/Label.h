// A widget that shows text, with the markup of draw/TextBlock.h. Its size is right as soon as anything about it is set.
// A side that was never set grows with the text, whatever the overflow.
#pragma once

#include "platform/draw/TextBlock.h"
#include "platform/ui/Widget.h"

class Label : public Widget {
public:
    enum class Overflow {
        /// Lowers the font size until the text fits, down to half; then cuts it.
        Shrink,
        Clamp,
        /// Cuts like `Clamp`, and ends with "…".
        Ellipsis,
        /// Takes the text's width, up to `maxWidth`, and its height.
        Grow,
        /// Keeps its width and takes the text's height.
        GrowHeight,
    };

    /// The fields by their names, and text ("\n" breaks a line) and markup.
    static void Describe(Binder<Label>& bind);

    /// "sans", "sans-medium", "sans-semibold", "sans-bold", "serif", "serif-bold", "serif-italic", "mono"
    std::string font = "sans";
    int fontSize = 16;
    /// `Auto` follows the pivot, as the text's vertical place always does.
    TextAlign align = TextAlign::Auto;
    Overflow overflow = Overflow::Shrink;
    /// 0 for no limit.
    int maxLines = 0;
    /// Where a label that grows in width wraps; 0 for never.
    int maxWidth = 0;
    /// Added between lines, which are 1.25 font sizes high.
    float lineSpacing = 0;
    float letterSpacing = 0;
    /// Switch it off for anything that a reader typed.
    bool useMarkup = true;
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::Black();
    /// A shadow's way to the right and down, or an outline's thickness.
    Vec2 effectDistance{1, 1};

    void SetText(std::string text);
    const std::string& Text() const { return text_; }
    /// Without markup.
    std::string PlainText() const;

    /// The text as it is laid out now: its size, line count and end, and whether it was cut.
    const TextBlock& Printed() const;
    /// The size that `text` would take in this label's font, with no line wrapped.
    Vec2 Measure(std::string_view text) const;
    /// Where the printed text lies, in the node's coordinates.
    Rect TextRect() const;
    /// Where the next character would go, in the node's coordinates: the middle of a caret.
    Vec2 TextEnd() const;

    Vec2 Size() const override;
    Rect DrawBounds() const override;
    void Draw(DrawList& list) const override;

protected:
    Vec2 NativeSize() const override { return Printed().size; }
    Vec2 TrackedSize() const override { return {1, 1}; }

private:
    bool GrowsInWidth() const { return overflow == Overflow::Grow || !width_; }
    bool GrowsInHeight() const { return overflow == Overflow::Grow || overflow == Overflow::GrowHeight || !height_; }
    TextFormat Format() const;

    std::string text_;
    mutable std::shared_ptr<const TextBlock> block_;
    mutable TextFormat blockFormat_;
};

constexpr std::array<const char*, 5> FieldNames(Label::Overflow) {
    return {"shrink", "clamp", "ellipsis", "grow", "growHeight"};
}
