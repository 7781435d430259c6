// A widget that shows an entry of the sprite table; see draw/SpriteTable.h.
#pragma once

#include "platform/draw/DrawList.h"
#include "platform/ui/Widget.h"

class Sprite : public Widget {
public:
    /// sprite, mode, fill (the amount), fillDirection, fillInverted, flip, localized
    static void Describe(Binder<Sprite>& bind);

    /// `Sliced` keeps a shape's corners and an SVG's slice borders at their size; `Plain` stretches them too.
    SpriteMode mode = SpriteMode::Sliced;
    /// The part shown, from 0 to 1: from the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool isFillInverted = false;
    Flip flip = Flip::None;
    /// Whether the variant for the current language is used.
    bool isLocalized = true;

    /// Empty shows nothing. A name that the table lacks is reported as a failure, and shows nothing.
    void SetSprite(std::string name);
    const std::string& SpriteName() const { return name_; }
    static bool Exists(std::string_view name) { return SpriteTable::Find(name) != nullptr; }

    Rect DrawBounds() const override;
    void Draw(DrawList& list) const override;

protected:
    Vec2 NativeSize() const override;

private:
    const SpriteArt* Art() const;

    std::string name_;
    /// Looked up again when the language that counts has changed.
    mutable const SpriteArt* art_ = nullptr;
    mutable std::string artLanguage_;
};

constexpr std::array<const char*, 3> FieldNames(SpriteMode) {
    return {"sliced", "plain", "tiled"};
}
constexpr std::array<const char*, 3> FieldNames(FillDirection) {
    return {"horizontal", "vertical", "radial"};
}
constexpr std::array<const char*, 4> FieldNames(Flip) {
    return {"none", "horizontal", "vertical", "both"};
}
