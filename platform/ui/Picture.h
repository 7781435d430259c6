// A widget that shows a texture. Without one it draws nothing.
#pragma once

#include "platform/draw/Material.h"
#include "platform/ui/Widget.h"

class Picture : public Widget {
public:
    /// `Cover` fills the widget and crops the picture; `Contain` shows all of it. Both keep its proportions.
    enum class Fit { Stretch, Cover, Contain };

    /// texture, uv, material, radius, fit, focus
    static void Describe(Binder<Picture>& bind);

    TexturePtr texture;
    /// The part of the texture shown, from its bottom left. A negative side mirrors it.
    Rect uv{0, 0, 1, 1};
    Material material;
    float cornerRadius = 0;
    Fit fit = Fit::Stretch;
    /// The side that `Cover` keeps and that `Contain` moves the picture to.
    Pivot focus = Pivot::Center;

    void Draw(DrawList& list) const override;

protected:
    Vec2 NativeSize() const override;
};

constexpr std::array<const char*, 3> FieldNames(Picture::Fit) {
    return {"stretch", "cover", "contain"};
}
