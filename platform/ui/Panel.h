// Gives everything below its node a place in the drawing order, and can fade and clip it.
#pragma once

#include <array>

#include "platform/ui/Anchors.h"

class Panel : public Component {
public:
    enum class Clipping { None, Hard, Soft };

    /// Besides the fields: size, width, height and center, for the clip region.
    static void Describe(Binder<Panel>& bind);

    /// Among all panels of a camera, nested or not. At 0 a nested panel sorts with the panel around it.
    int depth = 0;
    float alpha = 1;
    /// The clips of the panels above apply as well. In a layout: clip="soft".
    Clipping clipping = Clipping::None;
    /// In the node's coordinates, before the offset: `Rect::Around(center, size)`.
    Rect clipRegion = Rect::Around({}, {300, 200});
    /// Moves the clip. Scrolling moves the node one way and this the other.
    Vec2 clipOffset;
    /// How far a soft clip fades in from its edges.
    Vec2 softness{4, 4};
    /// They set the clip region and leave the node where it is.
    Anchors anchors;

    bool Clips() const { return clipping != Clipping::None; }
    /// The region with its offset, in the node's coordinates.
    Rect ClipRect() const { return Rect::Around(clipRegion.Center() + clipOffset, clipRegion.Size()); }
    /// Applies the anchors now.
    void UpdateAnchors();

protected:
    void OnEnable() override { UpdateAnchors(); }
};

constexpr std::array<const char*, 3> FieldNames(Panel::Clipping) {
    return {"none", "hard", "soft"};
}
