/*
 * Turns a value into the stretch of a track that the fill covers. SetValue and each late update
 * call Show, which hands the value to Cover; Cover lays out the fill and the thumb, and does
 * nothing while the stretch stays the same. The track is worked out in the bar's own coordinates,
 * and then carried over to the parents of the fill and the thumb.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/core/Binder.h"
#include "platform/input/Input.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Sprite.h"

namespace {

/// `rect` with its extent along `axis` taken from `other`.
Rect Spanning(Axis axis, Rect rect, const Rect& other) {
    return axis == Axis::Horizontal ? Rect{other.x, rect.y, other.width, rect.height}
                                    : Rect{rect.x, other.y, rect.width, other.height};
}

}  // namespace

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Describe(Binder<ProgressBar>& bind) {
    bind.Field<float>("value", [](ProgressBar& bar, float value) { bar.value_ = Clamp01(value); });
    bind.Field("fill", &ProgressBar::fill);
    bind.Field("thumb", &ProgressBar::thumb);
    bind.Field("axis", &ProgressBar::axis);
    bind.Field("crops", &ProgressBar::crops);
    bind.Field("onChange", &ProgressBar::onChange);
}

void ProgressBar::SetValue(float value, Notify notify) {
    // A share of nothing, 0 / 0, counts as none.
    value = std::isnan(value) ? 0 : Clamp01(value);
    // The new value is stored before onChange runs, so a handler that reads Value() gets it.
    const bool isChange = std::exchange(value_, value) != value;
    Show();
    if (isChange && notify == Notify::Yes) onChange();
}

void ProgressBar::Show() {
    Cover(0, value_);
}

Rect ProgressBar::Track() {
    const Widget* own = TryGet<Widget>();
    if (own && own != fill.Get()) return own->LocalRect();
    // Measured once and kept, since Cover resizes the fill and a later look would take the
    // shortened fill for the track.
    if (!drawnTrack_ && fill) drawnTrack_ = fill->RectIn(GetNode());
    return drawnTrack_.value_or(Rect{});
}

void ProgressBar::Cover(float from, float to) {
    const Rect track = Track();
    // Shares run rightwards and downwards. On a 200 by 20 track at the origin, 0 to 0.25 gives x 0
    // to 50 and y 15 to 20; only the extent along the axis is used later.
    const Rect part = Rect::FromEdges(track.x + track.width * from, track.Top() - track.height * to,
                                      track.x + track.width * to, track.Top() - track.height * from);
    if (std::exchange(covered_, part) == part) return;

    const auto seenFromParentOf = [&](const Node& node) {
        return (node.LocalTransform() * GetNode().TransformTo(node)).MapBounds(part);
    };
    if (fill && crops) {
        fill->Get<Sprite>().fillAmount = to;
    } else if (fill) {
        // The fill's present rectangle, in its parent's coordinates, supplies the extent across
        // the axis, which stays as it was.
        const Rect now = fill->GetNode().LocalTransform().MapBounds(fill->LocalRect());
        fill->SetRect(Spanning(axis, now, seenFromParentOf(fill->GetNode())));
    }
    if (thumb) {
        const Rect covered = seenFromParentOf(*thumb);
        const Vec2 now = thumb->position;
        thumb->position = axis == Axis::Horizontal ? Vec2(covered.Right(), now.y) : Vec2(now.x, covered.Bottom());
    }
}

float ProgressBar::PointerShare() {
    const Rect track = Track();
    // Without a track the value stands, which also avoids dividing by zero.
    if (track.IsEmpty()) return value_;
    const Vec2 point = Placement::Of(GetNode()).toScreen.Inverse().Map(Input::Pointer());
    return axis == Axis::Horizontal ? (point.x - track.x) / track.width : (track.Top() - point.y) / track.height;
}
