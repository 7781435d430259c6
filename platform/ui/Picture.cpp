#include "platform/ui/Picture.h"

#include "platform/draw/DrawList.h"

REGISTER_COMPONENT(Picture);

namespace {

/// The part of `rect` that keeps `share` of each side, lying towards `focus`.
Rect PartOf(const Rect& rect, Vec2 share, Pivot focus) {
    const Vec2 size = rect.Size() * share;
    const Vec2 shift = (rect.Size() - size) * PivotOffset(focus);
    return {rect.x + shift.x, rect.y + shift.y, size.x, size.y};
}

}  // namespace

void Picture::Describe(Binder<Picture>& bind) {
    bind.Base<Widget>();
    bind.Field("texture", &Picture::texture);
    bind.Field("uv", &Picture::uv);
    bind.Field("material", &Picture::material);
    bind.Field("radius", &Picture::cornerRadius);
    bind.Field("fit", &Picture::fit);
    bind.Field("focus", &Picture::focus);
}

Vec2 Picture::NativeSize() const {
    return texture ? texture->Size() : Widget::NativeSize();
}

void Picture::Draw(DrawList& list) const {
    Rect rect = LocalRect();
    if (!texture || rect.IsEmpty()) return;
    TexturePaint paint{texture, uv, cornerRadius, material};
    // How much wider in proportion the picture is than the widget.
    const float excess =
        std::abs(texture->Width() * uv.width / (texture->Height() * uv.height)) * rect.height / rect.width;
    if (std::isnormal(excess)) {
        const Vec2 kept(std::min(1 / excess, 1.0f), std::min(excess, 1.0f));
        if (fit == Fit::Cover) paint.uv = PartOf(uv, kept, focus);
        if (fit == Fit::Contain) rect = PartOf(rect, {kept.y, kept.x}, focus);
    }
    list.Add(std::move(paint), rect, color);
}
