/*
 * Keeps a rectangle around a node, with sides that are either set or follow the content.
 * `LocalRect` derives it from size and pivot, and the other rectangles are that one mapped through
 * transforms. Anchors and `SetRect` work the other way, from a wanted rectangle back to size and
 * position; they settle the size first, because the position depends on it.
 */
#include "platform/ui/Widget.h"

#include "platform/ui/Panel.h"

REGISTER_COMPONENT(Widget);

namespace {

int Whole(float length) {
    return static_cast<int>(std::lround(length));
}

/// A length in the parent's units, as the widget's own.
int Unscaled(float length, float scale) {
    // A mirrored node has a negative scale, hence the absolute value: 100 at a scale of -0.5 gives
    // 200. At scale 0 the length is kept, as nothing could be divided.
    return Whole(scale == 0 ? length : length / std::abs(scale));
}

Rect InParent(const Widget& widget) {
    return Affine::From(widget.GetNode().position, widget.GetNode().scale).MapBounds(widget.LocalRect());
}

void AddBounds(const Node& node, const Affine& toSpace, bool isTop, std::optional<Rect>& bounds) {
    const auto add = [&](const Rect& local) {
        const Rect rect = toSpace.MapBounds(local);
        bounds = bounds ? bounds->United(rect) : rect;
    };
    // A parked node answers with its recorded bounds, if it has any, and its children are not
    // visited.
    if (node.IsParkedSelf()) {
        if (node.ParkedBounds()) add(*node.ParkedBounds());
        return;
    }
    // The clip stands for all that the panel holds. The top node is exempt, so measuring a
    // clipping panel itself gives its full content.
    if (const Panel* panel = node.TryGet<Panel>(); !isTop && panel && panel->Clips()) return add(panel->ClipRect());
    if (const Widget* widget = node.TryGet<Widget>(); widget && widget->IsEnabled()) add(widget->LocalRect());
    for (const auto& child : node.RawChildren()) {
        if (child->IsActiveSelf() && !child->IsDoomed())
            AddBounds(*child, toSpace * child->LocalTransform(), false, bounds);
    }
}

}  // namespace

void Widget::Describe(Binder<Widget>& bind) {
    bind.Base<Drawable>();
    bind.Field<Vec2>("size", [](Widget& widget, Vec2 size) { widget.SetSize(Whole(size.x), Whole(size.y)); });
    bind.Field("width", &Widget::SetWidth);
    bind.Field("height", &Widget::SetHeight);
    bind.Field("pivot", &Widget::pivot);
    bind.Field("color", &Widget::color);
    bind.Field<float>("alpha", [](Widget& widget, float alpha) { widget.color.a = alpha; });
    Anchors::Describe(bind);
}

Vec2 Widget::Size() const {
    if (width_ && height_) return {*width_, *height_};
    const Vec2 native = NativeSize();
    return {width_.value_or(Whole(native.x)), height_.value_or(Whole(native.y))};
}

void Widget::SetSize(int width, int height) {
    SetWidth(width);
    SetHeight(height);
}

void Widget::SetNativeSize() {
    // With both sides unset, `Size` falls back to the content's size, which is then fixed as the
    // widget's own.
    width_ = height_ = std::nullopt;
    const Vec2 size = Size();
    SetSize(Whole(size.x), Whole(size.y));
}

void Widget::SetPivotInPlace(Pivot newPivot) {
    Node& node = GetNode();
    // Must come before the new pivot is stored, as it needs the old one. For 100 by 40, going from
    // the centre to the top left gives (-50, 20), which the node's transform then turns and scales
    // into the parent's units.
    node.position += node.LocalTransform().MapVector((PivotOffset(newPivot) - PivotOffset(pivot)) * Size());
    pivot = newPivot;
}

void Widget::SetRect(const Rect& rect) {
    Node& node = GetNode();
    SetSize(Unscaled(rect.width, node.scale.x), Unscaled(rect.height, node.scale.y));
    // Moving by the difference of the centres works for every pivot, and spreads what rounding the
    // size left over evenly on both sides.
    node.position += rect.Center() - InParent(*this).Center();
}

void Widget::UpdateAnchors() {
    if (!anchors.IsSet()) return;
    Node& node = GetNode();
    // The node's scale is left out, so that a press or a pop-in scales an anchored widget as it does any other.
    const auto wanted = [&] { return anchors.Apply(node, Affine::From(node.position).MapBounds(LocalRect())); };
    const Vec2 before = Size();
    Rect rect = wanted();
    // Only a pair of opposite anchors sets a length; a single one just moves the widget.
    if (anchors.Left().IsSet() && anchors.Right().IsSet()) SetWidth(Whole(rect.width));
    if (anchors.Bottom().IsSet() && anchors.Top().IsSet()) SetHeight(Whole(rect.height));
    // A label's height follows its width.
    if (Size() != before) rect = wanted();

    // Turns the rectangle back into a node position: from x 10 and width 200, a centred pivot
    // gives 110. An axis without anchors keeps its position.
    const Vec2 position = Vec2(rect.x, rect.y) + rect.Size() * PivotOffset(pivot);
    if (anchors.Left().IsSet() || anchors.Right().IsSet()) node.position.x = position.x;
    if (anchors.Bottom().IsSet() || anchors.Top().IsSet()) node.position.y = position.y;
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    // The pivot lies at the origin: 100 by 40 with a top-left pivot has its lower left corner at
    // (0, -40).
    const Vec2 corner = -size * PivotOffset(pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Rect Widget::WorldRect() const {
    return GetNode().WorldTransform().MapBounds(LocalRect());
}

Rect Widget::RectIn(const Node& space) const {
    return GetNode().TransformTo(space).MapBounds(LocalRect());
}

std::optional<Rect> Widget::BoundsBelow(const Node& top, const Node& space) {
    std::optional<Rect> bounds;
    AddBounds(top, &top == &space ? Affine{} : top.TransformTo(space), true, bounds);
    return bounds;
}
