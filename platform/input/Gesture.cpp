#include "platform/input/Gesture.h"

#include "platform/core/Screen.h"
#include "platform/input/Delivery.h"
#include "platform/input/HitTest.h"
#include "platform/ui/ScrollView.h"

namespace {

/// How far a finger may slip in a tap: less than 10 pixels on a phone-sized window, and as much again on a larger one.
/// A move of 10 is a drag, as the rows that follow the finger decide at ten units.
float TapSlack() {
    return 10.0f * std::max(Screen::Width(), Screen::Height()) / 854;
}

Axis MainAxis(Vec2 movement) {
    return std::abs(movement.x) > std::abs(movement.y) ? Axis::Horizontal : Axis::Vertical;
}

Vec2 InUnitsOf(const ScrollView& view, Vec2 pixels) {
    return Placement::Of(view.GetNode()).toScreen.Inverse().MapVector(pixels);
}

void TellPress(TapArea& area, bool isPressed) {
    Delivery(area)
        .ToListeners([=](TapListener& listener) { listener.OnPress(isPressed); })
        .ToHandlers(isPressed ? &TapArea::onPress : &TapArea::onRelease);
}

}  // namespace

Gesture::Gesture(Vec2 at) : last_(at) {
    const HitTest hits;
    area_ = hits.AreaAt(at);
    region_ = hits.RegionAt(at);
}

void Gesture::Press() {
    for (ScrollView* view : Scrollers()) stoppedList_ |= view->Catch();
    if (area_) TellPress(*area_, true);
}

void Gesture::Move(Vec2 to) {
    const Vec2 pixels = to - last_;
    if (pixels == Vec2() || (!isDrag_ && pixels.Length() < TapSlack())) return;
    last_ = to;

    if (!std::exchange(isDrag_, true)) {
        axis_ = MainAxis(pixels);
        if (area_) Delivery(*area_).ToHandlers(&TapArea::onDragStart);
    }
    if (area_ && area_->GetNode().IsActive()) {
        Delivery(*area_)
            .ToListeners([=](TapListener& listener) { listener.OnDrag(pixels); })
            .ToHandlers(&TapArea::onDrag, pixels);
    }

    // A row may be destroyed under the finger, as when its list is refilled; the list then keeps the drag.
    if (area_ || region_) HandDragTo(ScrollerFor(axis_));
    if (dragged_) dragged_->Drag(InUnitsOf(*dragged_, pixels));
}

void Gesture::Release(bool mayTap) {
    HandDragTo(nullptr);
    const bool isTap = mayTap && !isDrag_ && !stoppedList_ && IsStillReachable();
    if (area_ && isDrag_) Delivery(*area_).ToHandlers(&TapArea::onDragEnd);
    if (area_) TellPress(*area_, false);
    if (area_ && isTap) Delivery(*area_).ToListeners(&TapListener::OnTap).ToHandlers(&TapArea::onTap);
}

void Gesture::Wheel(Vec2 pixels) const {
    const Axis axis = MainAxis(pixels);
    ScrollView* view = ScrollerFor(axis);
    // A plain wheel may work a sideways list, but a sideways swipe must not move a page.
    if (!view || (view->axis != axis && axis == Axis::Horizontal)) return;
    const Vec2 movement = InUnitsOf(*view, pixels);
    view->Wheel(axis == Axis::Vertical ? movement.y : -movement.x);
}

std::vector<ScrollView*> Gesture::Scrollers() const {
    std::vector<ScrollView*> views;
    ScrollView* view = region_ ? region_.Get() : area_ ? area_->Scroller() : nullptr;
    while (view) {
        if (view->IsActiveAndEnabled()) views.push_back(view);
        const Node* parent = view->GetNode().Parent();
        view = parent ? parent->FindAbove<ScrollView>() : nullptr;
    }
    return views;
}

ScrollView* Gesture::ScrollerFor(Axis axis) const {
    const std::vector<ScrollView*> views = Scrollers();
    for (ScrollView* view : views) {
        if (view->axis == axis) return view;
    }
    return views.empty() ? nullptr : views.front();
}

void Gesture::HandDragTo(ScrollView* view) {
    if (dragged_.Get() == view && (!view || view->IsDragging())) return;
    if (dragged_) dragged_->EndDrag();
    dragged_ = view;
    if (dragged_) dragged_->BeginDrag();
}

bool Gesture::IsStillReachable() const {
    if (!area_) return false;
    const HitTest hits;
    // A button that shrank from under the finger still counts; one that has been covered or hidden does not.
    return hits.Touches(*area_, last_) ? hits.AreaAt(last_) == area_.Get() : hits.ReachablePoint(*area_).has_value();
}
