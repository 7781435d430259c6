// A rectangle in the interface. By itself it draws nothing, and serves as a tap area, an anchor or a group to fade.
#pragma once

#include <array>

#include "platform/ui/Anchors.h"
#include "platform/ui/Drawable.h"

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr std::array<const char*, 9> FieldNames(Pivot) {
    return {"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"};
}

/// From (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 PivotOffset(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

class Widget : public Drawable {
public:
    static void Describe(Binder<Widget>& bind);

    /// Multiplies what is drawn. Its alpha also fades everything below the node.
    Color color;
    /// The point of the rectangle that lies at the node's position.
    Pivot pivot = Pivot::Center;
    Anchors anchors;

    /// Whole numbers. A side that was never set follows the content: a sprite's native size, a picture's, a text's.
    virtual Vec2 Size() const;
    int Width() const { return static_cast<int>(Size().x); }
    int Height() const { return static_cast<int>(Size().y); }
    void SetWidth(int width) { width_ = std::max(width, 0); }
    void SetHeight(int height) { height_ = std::max(height, 0); }
    void SetSize(int width, int height);
    /// Takes the content's present size.
    void SetNativeSize();
    /// Both sides are set, so that the content does not change the size.
    bool HasOwnSize() const { return width_ && height_; }
    /// Changes the pivot and moves the node, so that the rectangle stays where it is.
    void SetPivotInPlace(Pivot newPivot);
    /// Moves and sizes the widget to cover `rect`, which is in the parent's coordinates.
    void SetRect(const Rect& rect);
    /// Applies the anchors now.
    void UpdateAnchors();

    /// In the node's own coordinates.
    Rect LocalRect() const;
    Rect WorldRect() const;
    /// In the coordinates of `space`.
    Rect RectIn(const Node& space) const;
    /// Around the enabled widgets of the active nodes at and below `top`, in the coordinates of `space`. A clipping
    /// panel further down counts as its clip. Nothing when there is no widget.
    static std::optional<Rect> BoundsBelow(const Node& top, const Node& space);

    Rect DrawBounds() const override { return LocalRect(); }
    void Draw(DrawList&) const override {}

protected:
    virtual Vec2 NativeSize() const { return {100, 100}; }
    Vec2 TrackedSize() const override { return Size(); }
    void OnEnable() override { UpdateAnchors(); }

    std::optional<int> width_;
    std::optional<int> height_;
};
