// Shows some layers in a part of the screen: 2 world units over its viewport's height, around its node's position.
// A scene without any camera is shown whole, as if by one at the origin.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

class Camera : public Component {
public:
    static void Describe(Binder<Camera>& bind);

    /// Higher draws later.
    int depth = 0;
    /// The layers shown; without a mask, the layer of the camera's own node.
    std::optional<LayerMask> mask;
    /// In fractions of the screen, from the bottom left. It may reach beyond the screen: the camera maps over all of
    /// it, and what lies beyond the screen is cut off.
    Rect viewport{0, 0, 1, 1};
    /// Fills the viewport first.
    std::optional<Color> clear;
    /// Blurs this camera's picture, and all behind it, by this many 854ths of the screen's longer side.
    float blur = 0;

    /// The active cameras, back to front.
    static std::vector<Camera*> All();
    /// The one whose node is tagged or named "MainCamera", else the hindmost; null when there is none.
    static Camera* Main();
    /// The foremost that shows the layer, or null.
    static Camera* For(Layer layer);

    bool Shows(Layer layer) const;

    // The screen is measured in pixels from its bottom left.

    Rect ScreenRect() const;
    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen().Map(world); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse().Map(pixel); }

protected:
    void OnCreate() override;
};
