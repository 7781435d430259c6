// A component that puts something on screen, in order of camera depth, panel depth, its own depth, then tree order.
#pragma once

#include "platform/core/Component.h"

class DrawList;

class Drawable : public Component {
public:
    static void Describe(Binder<Drawable>& bind);

    int depth = 0;

    /// What `Draw` covers, in the node's coordinates. While that is off screen, `Draw` is not called.
    virtual Rect DrawBounds() const = 0;
    /// Must leave the tree as it is. The list applies the node's place, clip and inherited alpha.
    virtual void Draw(DrawList& list) const = 0;

    /// Whether the size on screen differs from that of the frame before. The renderer calls it.
    bool TrackResizing(const Affine& toScreen);

protected:
    /// What `TrackResizing` watches, in the node's coordinates.
    virtual Vec2 TrackedSize() const { return {1, 1}; }

private:
    Vec2 lastSize_;
    std::int64_t sizeFrame_ = -2;
    bool isResizing_ = false;
};
