/*
 * Lays text out only when it is asked for and keeps the result. `SetText` discards the block, and
 * `Printed` builds another when there is none or the format differs, so the public fields may be
 * changed at any time without telling the label. Drawing and the text's measurements rest on that
 * block.
 */
#include "platform/ui/Label.h"

#include "platform/data/Text.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/TypedText.h"

REGISTER_COMPONENT(Label);

void Label::Describe(Binder<Label>& bind) {
    bind.Base<Widget>();
    // Only text from a described field has a backslash and n turned into a line break; `SetText`
    // takes its text as it is.
    bind.Field<std::string>("text",
                            [](Label& label, std::string text) { label.SetText(Text::Replace(text, "\\n", "\n")); });
    bind.Field<std::string>("font", [](Label& label, std::string name) {
        if (!TextBlock::IsFont(name)) throw ContentError("there is no font \"" + name + '"');
        label.font = std::move(name);
    });
    bind.Field("fontSize", &Label::fontSize);
    bind.Field("align", &Label::align);
    bind.Field("overflow", &Label::overflow);
    bind.Field("maxLines", &Label::maxLines);
    bind.Field("maxWidth", &Label::maxWidth);
    bind.Field("lineSpacing", &Label::lineSpacing);
    bind.Field("letterSpacing", &Label::letterSpacing);
    bind.Field("markup", &Label::useMarkup);
    bind.Field("effect", &Label::effect);
    bind.Field("effectColor", &Label::effectColor);
    bind.Field("effectDistance", &Label::effectDistance);
}

void Label::SetText(std::string text) {
    // Keeps the block when the same text is set again, as `ImmediateGui::Label` does every frame.
    if (text == text_) return;
    text_ = std::move(text);
    block_ = nullptr;
}

std::string Label::PlainText() const {
    return useMarkup ? Markup::Strip(text_) : Markup::AsTyped(text_);
}

TextFormat Label::Format() const {
    constexpr TextAlign kByColumn[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    // Reads `width_` and `height_` directly: `Size` may call `Printed`, which calls this, and
    // would never return. The automatic alignment relies on pivots being numbered in rows of left,
    // centre and right.
    return {.font = font,
            .fontSize = fontSize,
            .lineSpacing = lineSpacing,
            .letterSpacing = letterSpacing,
            .align = align == TextAlign::Auto ? kByColumn[static_cast<int>(pivot) % 3] : align,
            .useMarkup = useMarkup,
            .maxWidth = GrowsInWidth() ? maxWidth : *width_,
            .maxHeight = GrowsInHeight() ? 0 : *height_,
            .maxLines = maxLines,
            .shrinks = overflow == Overflow::Shrink,
            .hasEllipsis = overflow != Overflow::Clamp};
}

const TextBlock& Label::Printed() const {
    if (TextFormat format = Format(); !block_ || format != blockFormat_) {
        block_ = std::make_shared<TextBlock>(text_, format);
        blockFormat_ = std::move(format);
    }
    return *block_;
}

Vec2 Label::Measure(std::string_view text) const {
    TextFormat format = Format();
    // Zero lifts each limit, so this is the size of the text unwrapped. The label's own block is
    // not touched.
    format.maxWidth = format.maxHeight = format.maxLines = 0;
    return TextBlock(text, format).size;
}

Vec2 Label::Size() const {
    if (!GrowsInWidth() && !GrowsInHeight()) return {*width_, *height_};
    const Vec2 printed = Printed().size;
    return {GrowsInWidth() ? printed.x : *width_, GrowsInHeight() ? printed.y : *height_};
}

Rect Label::TextRect() const {
    // Must come before `blockFormat_` is read, as it brings that up to date; its alignment is
    // already resolved and never Auto.
    const Vec2 size = Printed().size;
    const Rect rect = LocalRect();
    const TextAlign side = blockFormat_.align;
    const Vec2 share(side == TextAlign::Left ? 0 : side == TextAlign::Center ? 0.5f : 1, PivotOffset(pivot).y);
    // Shares out the spare room: text 80 wide in a rectangle of 200 moves by 60 when centred and
    // by 120 when set to the right.
    const Vec2 shift = (rect.Size() - size) * share;
    return {rect.x + shift.x, rect.y + shift.y, size.x, size.y};
}

Vec2 Label::TextEnd() const {
    const Rect rect = TextRect();
    // The block measures its end downwards from the top, while the node's y runs upwards.
    return {rect.Left() + Printed().end.x, rect.Top() - Printed().end.y};
}

Rect Label::DrawBounds() const {
    const Rect rect = LocalRect();
    // Leaves half the font size free on each side, 10 units at size 20, so that text or an effect
    // reaching that far out is not skipped at the screen's edge.
    return Rect::Around(rect.Center(), rect.Size() + Vec2(fontSize, fontSize));
}

void Label::Draw(DrawList& list) const {
    if (text_.empty()) return;
    // Must precede the use of `block_`, which is null after a change of text until this builds it.
    const Rect rect = TextRect();
    list.Add(TextPaint{block_, effect, effectColor, effectDistance}, rect, color);
}
