#include "platform/ui/Picture.h"

#include "platform/draw/DrawList.h"
#include "platform/ui/PictureBudget.h"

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

Picture::~Picture() {
    PictureBudget::Forget(*this);
}

Vec2 Picture::NativeSize() const {
    if (texture) return texture->Size();
    return IsGivenBack() ? givenBackSize_ : Widget::NativeSize();
}

void Picture::OnEnable() {
    Widget::OnEnable();
    // A picture hidden while it was given back fetches when it is shown again.
    if (IsGivenBack() && !fetching_.IsRunning()) TakeBack();
}

void Picture::GiveBack() {
    if (!texture || texture->origin.empty() || !fetch) return;
    fetching_.Stop();
    givenBack_ = texture->origin;
    givenBackSize_ = texture->Size();
    givenBackCover_ = texture->cover;
    texture = nullptr;
}

void Picture::TakeBack() {
    if (!IsGivenBack()) return;
    if (texture) return givenBack_.clear();
    if (fetching_.IsRunning()) return;
    fetching_ = StartTask(FetchAgain(givenBack_, givenBackCover_));
}

Task Picture::FetchAgain(std::string origin, Vec2 cover) {
    TexturePtr fetched = co_await fetch(origin, cover);
    // A failure keeps the stand-in, and the next `TakeBack` tries again.
    if (!fetched || givenBack_ != origin) co_return;
    givenBack_.clear();
    if (!texture) texture = std::move(fetched);
}

void Picture::Draw(DrawList& list) const {
    Rect rect = LocalRect();
    const bool isStandIn = !texture && IsGivenBack();
    const TexturePtr& shown = isStandIn ? standIn : texture;
    if (rect.IsEmpty()) return;
    if (texture || IsGivenBack()) PictureBudget::NoteDrawn(*this);
    if (!shown) return;
    TexturePaint paint{shown, isStandIn ? Rect{0, 0, 1, 1} : uv, cornerRadius, material};
    // How much wider in proportion the picture is than the widget.
    const float excess =
        std::abs(shown->Width() * paint.uv.width / (shown->Height() * paint.uv.height)) * rect.height / rect.width;
    if (std::isnormal(excess)) {
        const Vec2 kept(std::min(1 / excess, 1.0f), std::min(excess, 1.0f));
        if (fit == Fit::Cover || isStandIn) paint.uv = PartOf(paint.uv, kept, focus);
        if (fit == Fit::Contain && !isStandIn) rect = PartOf(rect, {kept.y, kept.x}, focus);
    }
    list.Add(std::move(paint), rect, color);
}
