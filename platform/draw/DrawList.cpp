/*
 * Turns each drawing call into an item that stands on its own, by combining the call with the
 * context set for the current drawable. Add drops what cannot show and appends the rest, so the
 * order of calls is the painting order. Bounds gives the screen area an item may touch, and Add
 * uses it to drop items outside their clip.
 */
#include "platform/draw/DrawList.h"

#include "platform/draw/Hash.h"

namespace {

// Half a step of an 8-bit channel; alpha up to this would round to nothing.
constexpr float kFaintest = 0.5f / 255;

float OutsetOf(const Paint& paint, const Rect& rect) {
    if (const auto* text = std::get_if<TextPaint>(&paint)) return text->Outset();
    const auto* sprite = std::get_if<SpritePaint>(&paint);
    if (!sprite) return 0;
    // The larger of the two stretches, so the outset suffices on both axes: art of 10 by 10 drawn
    // plain at 20 by 30 has its outset tripled. Other modes keep it unscaled.
    const float stretch = std::max(rect.width / sprite->art->size.x, rect.height / sprite->art->size.y);
    return sprite->art->Outset() * (sprite->mode == SpriteMode::Plain ? stretch : 1);
}

}  // namespace

float TextPaint::Outset() const {
    // Italics, accents and emoji reach beyond their line.
    return block->fontSize * 0.25f + (effect == TextEffect::None ? 0 : effectDistance.Length());
}

Rect DrawItem::Bounds() const {
    // Grown before mapping, so that the transform scales and turns the outset too. It counts on
    // both sides: 100 by 20 with an outset of 5 becomes 110 by 30.
    const float outset = OutsetOf(paint, rect);
    return toScreen.MapBounds(Rect::Around(rect.Center(), rect.Size() + Vec2(outset, outset) * 2))
        .Intersected(clip.rect);
}

void DrawList::Add(Paint paint, const Rect& rect, Color color, const Affine& local) {
    // Capped before multiplying, so an alpha of 1.5 in a context of 0.5 gives 0.5 and not 0.75.
    color.a = std::min(color.a, 1.0f) * context.alpha;
    // Written as a negation so that an alpha of NaN is dropped too.
    if (!(color.a > kFaintest) || rect.IsEmpty()) return;
    if (auto* picture = std::get_if<TexturePaint>(&paint)) {
        const Texture* texture = picture->texture.get();
        if (!texture) return;
        // Paints compare textures by pointer, which stays the same when the contents change; the
        // version in this hash makes the items differ.
        picture->fingerprint = HashOf(texture->Version(), texture->wrap, texture->filter,
                                      picture->material.Fingerprint(), picture->changeMarks);
    }
    // A mirrored axis of -1 is not scaling, but a rotation counts, since it changes these entries
    // too.
    const bool isScaled = std::abs(local.xAxis.x) != 1 || std::abs(local.yAxis.y) != 1;
    DrawItem item{
        std::move(paint), rect, context.toScreen * local, color, context.clip, context.isResizing || isScaled};
    const Rect whole = item.toScreen.MapBounds(rect);
    // One infinite or NaN part spoils the sum. This tests the unclipped rectangle, because
    // clipping could hide such a value.
    if (std::isfinite(whole.x + whole.y + whole.width + whole.height) && !item.Bounds().IsEmpty()) {
        items.push_back(std::move(item));
    }
}
