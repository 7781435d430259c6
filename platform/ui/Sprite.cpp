/*
 * Shows one entry of the sprite table, stretched over the widget's rectangle. `SetSprite` looks
 * the name up at once and stores the result, while `Art` exchanges it for the language's variant
 * when it is next needed. Size, bounds and drawing all go through `Art`, so they agree on the same
 * entry.
 */
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(Sprite);

void Sprite::Describe(Binder<Sprite>& bind) {
    bind.Base<Widget>();
    bind.Field<std::string>("sprite", [](Sprite& sprite, std::string name) {
        // Thrown rather than reported, so that the layout can say where the name stands.
        if (!name.empty()) SpriteTable::Get(name);
        sprite.SetSprite(std::move(name));
    });
    bind.Field("mode", &Sprite::mode);
    bind.Field("fill", &Sprite::fillAmount);
    bind.Field("fillDirection", &Sprite::fillDirection);
    bind.Field("fillInverted", &Sprite::isFillInverted);
    bind.Field("flip", &Sprite::flip);
    bind.Field("localized", &Sprite::isLocalized);
}

void Sprite::SetSprite(std::string name) {
    name_ = std::move(name);
    art_ = nullptr;
    artLanguage_.clear();
    if (!name_.empty()) Guarded("Sprite::SetSprite", [&] { art_ = &SpriteTable::Get(name_, false); });
}

// `SetSprite` clears `artLanguage_`, so a localized sprite looks up its variant at the first call.
// The language is stored before the lookup: one that fails keeps the earlier entry and is not
// tried again at every call.
const SpriteArt* Sprite::Art() const {
    const std::string_view language = isLocalized ? SpriteTable::Language() : std::string_view();
    if (art_ && language != artLanguage_) {
        artLanguage_ = language;
        Guarded("a sprite's variant", [&] { art_ = &SpriteTable::Get(name_, isLocalized); });
    }
    return art_;
}

Vec2 Sprite::NativeSize() const {
    return Art() ? Art()->size : Widget::NativeSize();
}

Rect Sprite::DrawBounds() const {
    const Rect rect = LocalRect();
    const float outset = Art() ? Art()->Outset() : 0;
    return Rect::Around(rect.Center(), rect.Size() + Vec2(outset, outset) * 2);
}

void Sprite::Draw(DrawList& list) const {
    if (!Art() || !(fillAmount > 0)) return;
    const Vec2 mirror(flip == Flip::Horizontal || flip == Flip::Both ? -1 : 1,
                      flip == Flip::Vertical || flip == Flip::Both ? -1 : 1);
    // The rectangle is centred on the origin, so that the mirroring turns it about its own middle
    // before it is moved into place.
    list.Add(SpritePaint{Art(), mode, fillDirection, Clamp01(fillAmount), isFillInverted}, Rect::Around({}, Size()),
             color, Affine::From(LocalRect().Center(), mirror));
}
