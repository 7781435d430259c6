#include "platform/ui/ScrollView.h"

#include "platform/core/Binder.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Glide.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"

namespace {

/// A list this near to an end is at that end.
constexpr float kSlack = 0.5f;

// Speeds are units a second; frictions are rates of decay.
constexpr float kMostSpeed = 6000;
constexpr float kLeastSpeed = 20;
constexpr float kLeastOvershootSpeed = 200;
/// A press on a list that is faster than this only stops it.
constexpr float kMostTappableSpeed = 200;
constexpr float kFriction = 2.8f;
constexpr float kOvershootFriction = 28;

/// How much of the finger's movement a list follows just past its end.
constexpr float kPullGive = 0.5f;
constexpr float kWheelOvershoot = 24;
constexpr float kWheelStrength = 18;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Binder<ScrollView>& bind) {
    bind.Field("axis", &ScrollView::axis);
    bind.Field("dragEffect", &ScrollView::dragEffect);
    bind.Field("endMargin", &ScrollView::endMargin);
    bind.Field<Ref<ScrollBar>>("bar", [](ScrollView& view, Ref<ScrollBar> bar) { view.SetBar(bar.Get()); });
    bind.Field("onDragStart", &ScrollView::onDragStart);
    bind.Field("onDragEnd", &ScrollView::onDragEnd);
    bind.Field("onStopped", &ScrollView::onStopped);
    bind.Handler("ResetPosition", &ScrollView::ResetPosition);
}

float ScrollView::Extent::Amount() const {
    if (scrolled <= kSlack) return 0;
    return scrolled >= range - kSlack ? 1 : scrolled / range;
}

float ScrollView::Extent::ShareInView() const {
    const float overshoot = std::abs(Overshoot());
    return view > 0 ? view / (view + range + (overshoot > kSlack ? overshoot : 0)) : 1;
}

ScrollBar* ScrollView::Bar() const {
    return bar_.Get();
}

void ScrollView::SetBar(ScrollBar* bar) {
    if (bar_ && bar_->view_.Get() == this) bar_->view_ = nullptr;
    bar_ = bar;
    if (bar) bar->view_ = this;
}

void ScrollView::UpdateBar() {
    if (!bar_) return;
    // Several lists, of which one is shown at a time, may share a bar.
    bar_->view_ = this;
    const Extent extent = Measure();
    bar_->Follow(extent.Amount(), extent.ShareInView());
}

float ScrollView::Amount() const {
    return Measure().Amount();
}

void ScrollView::SetAmount(float amount) {
    StopMoving();
    Arranger::Settle(GetNode());
    const Extent extent = Measure();
    Advance(extent.range * Clamp01(amount) - extent.scrolled);
    UpdateBar();
}

void ScrollView::MoveTo(Vec2 position) {
    Node& node = GetNode();
    Get<Panel>().clipOffset -= node.LocalTransform().Inverse().MapVector(position - node.position);
    node.position = position;
}

void ScrollView::SpringTo(Vec2 position, float strength) {
    if (!GetNode().IsActive()) return MoveTo(position);
    StopMoving();
    Start(Spring(position, strength));
}

std::optional<Vec2> ScrollView::SpringTarget() const {
    return motion_.IsRunning() ? springTarget_ : std::nullopt;
}

void ScrollView::StopMoving() {
    std::exchange(motion_, {}).Stop();
    springTarget_.reset();
    speed_ = wheelLeft_ = 0;
}

Rect ScrollView::ViewRect() const {
    const Panel* panel = TryGet<Panel>();
    return panel ? panel->ClipRect() : Rect{};
}

bool ScrollView::Catch() {
    wheelLeft_ = 0;
    return std::abs(std::exchange(speed_, 0)) > kMostTappableSpeed;
}

void ScrollView::BeginDrag() {
    StopMoving();
    recentSpeeds_ = {};
    draggedThisFrame_ = 0;
    isWheeling_ = false;
    if (!std::exchange(isDragging_, true)) onDragStart();
}

void ScrollView::Drag(Vec2 movement) {
    if (!isDragging_) return;
    const float distance = Along(axis, movement * Forward());
    draggedThisFrame_ += distance;
    Pull(distance);
}

void ScrollView::EndDrag() {
    if (!std::exchange(isDragging_, false)) return;
    isWheeling_ = false;
    owesStopped_ = true;

    if (draggedThisFrame_ != 0) SampleSpeed();
    // Weighted towards the last frame, so that a flick of one or two frames carries and a finger at rest does not.
    const float speed = recentSpeeds_[0] * 0.5f + recentSpeeds_[1] * 0.35f + recentSpeeds_[2] * 0.15f;
    const float fling = dragEffect == DragEffect::None ? 0 : std::clamp(speed, -kMostSpeed, kMostSpeed);

    CenterOnChild* centerer = GetNode().FindBelow<CenterOnChild>();
    const bool centers = centerer && centerer->IsEnabled() && centerer->GetNode().FindAbove<ScrollView>() == this;
    if (!centers || !centerer->Recenter(PositionAfter(fling / kFriction) - GetNode().position)) {
        StopMoving();
        speed_ = GetNode().IsActive() ? fling : 0;
        Start(Coast());
    }
    onDragEnd();
}

void ScrollView::Wheel(float distance) {
    if (!isDragging_) BeginDrag();
    isWheeling_ = isDragging_;
    wheelLeft_ += distance;
}

void ScrollView::OnLateUpdate() {
    if (isWheeling_) {
        FollowWheel();
    } else if (isDragging_) {
        SampleSpeed();
    }
    UpdateBar();
    ReportStop();
}

void ScrollView::OnDisable() {
    recentSpeeds_ = {};
    draggedThisFrame_ = speed_ = 0;
    EndDrag();
}

ScrollView::Extent ScrollView::Measure() const {
    const Panel& panel = Get<Panel>();
    const Rect view = panel.ClipRect();
    const Rect list = Widget::BoundsBelow(GetNode(), GetNode()).value_or(panel.clipRegion);

    Extent extent;
    float length = 0;
    if (axis == Axis::Vertical) {
        const float start = std::max(list.Top(), panel.clipRegion.Top());
        extent = {.scrolled = start - view.Top(), .view = view.height};
        length = start - list.Bottom();
    } else {
        const float start = std::min(list.Left(), panel.clipRegion.Left());
        extent = {.scrolled = view.Left() - start, .view = view.width};
        length = list.Right() - start;
    }
    // Rounded, or arithmetic noise would show as a bar that changes its size.
    extent.range = std::max(0.0f, std::round((length + endMargin - extent.view) * 8) / 8);
    return extent;
}

Vec2 ScrollView::Forward() const {
    return axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
}

Vec2 ScrollView::PositionAfter(float distance) const {
    return GetNode().LocalTransform().Map(Forward() * distance);
}

void ScrollView::Advance(float distance) {
    MoveTo(PositionAfter(distance));
}

void ScrollView::Pull(float distance) {
    const Extent extent = Measure();
    const float wanted = extent.scrolled + distance;
    const float free = std::clamp(wanted, std::min(0.0f, extent.scrolled), std::max(extent.range, extent.scrolled));

    // Past an end the list follows less and less, and never further than its reach.
    float stretch = 0;
    const float reach = isWheeling_ ? kWheelOvershoot : extent.view / 2;
    if (dragEffect == DragEffect::MomentumAndSpring && reach > 0) {
        const float room = std::max(0.0f, reach - std::abs(extent.Overshoot()));
        stretch = std::copysign(room * (1 - std::exp(-kPullGive * std::abs(wanted - free) / reach)), distance);
    }
    Advance(free + stretch - extent.scrolled);
}

void ScrollView::SampleSpeed() {
    const float seconds = std::max(Clock::UnscaledDeltaTime(), 0.001f);
    recentSpeeds_ = {std::exchange(draggedThisFrame_, 0) / seconds, recentSpeeds_[0], recentSpeeds_[1]};
}

void ScrollView::FollowWheel() {
    const float step = std::abs(wheelLeft_) < 2 ? wheelLeft_ : wheelLeft_ * GlideShare(kWheelStrength);
    wheelLeft_ -= step;
    Pull(step);
    if (step == 0) EndDrag();
}

void ScrollView::ReportStop() {
    if (!IsMoving() && std::exchange(owesStopped_, false)) onStopped();
}

void ScrollView::Start(Task motion) {
    owesStopped_ = true;
    motion_ = StartTask(Run(std::move(motion)));
}

Task ScrollView::Run(Task motion) {
    co_await motion;
    motion_ = {};
    UpdateBar();
    ReportStop();
}

Task ScrollView::Coast() {
    co_await NextFrame();
    while (true) {
        const Extent extent = Measure();
        const bool isOutside = std::abs(extent.Overshoot()) > kSlack;
        if (std::abs(speed_) < (isOutside ? kLeastOvershootSpeed : kLeastSpeed)) break;

        const float share = GlideShare(isOutside ? kOvershootFriction : kFriction);
        Pull(speed_ * share / (isOutside ? kOvershootFriction : kFriction));
        const bool hitEnd = dragEffect != DragEffect::MomentumAndSpring && Amount() == (speed_ > 0 ? 1 : 0);
        speed_ = hitEnd ? 0 : speed_ * (1 - share);
        co_await NextFrame();
    }
    speed_ = 0;
    const float overshoot = Measure().Overshoot();
    if (std::abs(overshoot) > 0.01f) co_await Spring(PositionAfter(-overshoot), kSpringStrength);
}

Task ScrollView::Spring(Vec2 target, float strength) {
    springTarget_ = target;
    do {
        co_await NextFrame();
        MoveTo(GlideTowards(GetNode().position, target, GlideShare(strength)));
    } while (GetNode().position != target);
}
