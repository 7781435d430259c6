// Where and how a node is shown, as of now: for finding what a tap hits and what can be seen.
#pragma once

#include <compare>

#include "platform/ui/Camera.h"

/// Greater is further in front.
struct DrawOrder {
    int cameraRank = 0;
    int panelDepth = 0;
    /// That of the node's drawable; a node without one takes the nearest above it within its panel.
    int depth = 0;
    /// The index among its siblings of each node on the way down.
    std::vector<int> treePath;

    auto operator<=>(const DrawOrder&) const = default;
};

struct Placement {
    static Placement Of(const Node& node);

    /// False for a hidden node and for one whose layer no camera shows.
    bool isShown = false;
    /// The foremost that shows the node. Null too in a scene without cameras.
    Camera* camera = nullptr;
    DrawOrder order;
    /// The product of the alphas of all widgets and panels from the top down to the node's own.
    float alpha = 1;
    /// From the node's coordinates to pixels from the screen's bottom left.
    Affine toScreen;
    /// The node's widget, else its panel's clip, else just its position: in its own coordinates, and in pixels.
    Rect localRect;
    Rect rect;
    /// What the viewport and the panels leave of the screen, in pixels.
    Rect clip;

    Rect VisibleRect() const { return rect.Intersected(clip); }
    /// Shown, not faded out, and at least partly inside the clip. It may still be covered.
    bool IsVisible() const;
    /// Whether the pixel is inside the clip and inside the node's rectangle, however that is turned.
    bool Contains(Vec2 pixel) const;
};
