#include "platform/ui/ScrollView.h"

#include "platform/core/Binder.h"
#include "platform/core/Runtime.h"
#include "platform/io/Memory.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Glide.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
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

/// Items come back within `keepsAround` and are parked beyond this much more, so that one on the edge does not flicker.
constexpr float kParkingSlack = 1.5f;
constexpr int kMeasuringTurns = 8;
constexpr float kRestBeforeGivingBack = 1;
/// The share of `keepsAround` within which an item that came back fetches its pictures.
constexpr float kPictureReach = 0.5f;

std::vector<Ref<ScrollView>>& Views() {
    static auto& views = *new std::vector<Ref<ScrollView>>;
    return views;
}

/// After the late updates, in which tables and grids place their children, and before the frame is drawn.
void ParkEverywhere() {
    std::erase_if(Views(), [](const Ref<ScrollView>& view) { return !view; });
    for (std::size_t i = 0; i < Views().size(); ++i) {
        ScrollView* view = Views()[i].Get();
        if (view && view->GetNode().IsActive() && !view->GetNode().IsParked()) view->ParkFarItems();
    }
}

const Runtime::Step parkingStep(Runtime::Phase::Arrange, &ParkEverywhere);

/// The first below `node`, leaving out parked items, which would make a long list's every fling walk all of it.
CenterOnChild* FindCenterer(const Node& node) {
    if (CenterOnChild* centerer = node.TryGet<CenterOnChild>()) return centerer;
    for (const auto& child : node.RawChildren()) {
        if (!child->IsActiveSelf() || child->IsDoomed() || child->IsParkedSelf()) continue;
        if (CenterOnChild* centerer = FindCenterer(*child)) return centerer;
    }
    return nullptr;
}

void Park(Node& item) {
    item.Park(Widget::BoundsBelow(item, item));
    for (Picture* picture : item.AllBelow<Picture>()) picture->GiveBack();
}

void TakeBackPictures(Node& item) {
    for (Picture* picture : item.AllBelow<Picture>()) picture->TakeBack();
}

void Unpark(Node& item) {
    const std::optional<Rect> parked = item.ParkedBounds();
    item.Unpark();
    // What it holds may have changed meanwhile, and with it its size.
    Arranger* arranger = item.Parent() ? item.Parent()->TryGet<Arranger>() : nullptr;
    if (arranger && Widget::BoundsBelow(item, item) != parked) arranger->RepositionLater();
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Binder<ScrollView>& bind) {
    bind.Field("axis", &ScrollView::axis);
    bind.Field("dragEffect", &ScrollView::dragEffect);
    bind.Field("endMargin", &ScrollView::endMargin);
    bind.Field("keepsAround", &ScrollView::keepsAround);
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
    // A bar given while the list is scrolled shows where it is at once.
    if (bar) UpdateBar();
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

    CenterOnChild* centerer = FindCenterer(GetNode());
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

void ScrollView::OnCreate() {
    Views().emplace_back(this);
}

void ScrollView::OnDestroy() {
    std::erase_if(Views(), [this](const Ref<ScrollView>& view) { return view.Get() == this; });
}

std::vector<Node*> ScrollView::ItemHolders() const {
    std::vector<Node*> holders;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const auto& child : node.RawChildren()) {
            if (!child->IsActiveSelf() || child->IsDoomed() || child->TryGet<ScrollView>()) continue;
            const Arranger* arranger = child->TryGet<Arranger>();
            if (arranger && arranger->IsEnabled()) {
                holders.push_back(child.get());
            } else {
                self(self, *child);
            }
        }
    };
    visit(visit, GetNode());
    return holders;
}

void ScrollView::ParkFarItems() {
    if (keepsAround <= 0 && !hasParked_) return;
    const Rect view = ViewRect();
    const float length = axis == Axis::Vertical ? view.height : view.width;
    const float near = length * keepsAround;
    const float far = near * kParkingSlack + length * 0.25f;
    hasParked_ = false;
    std::unordered_map<const Node*, Rect> liveBounds;
    std::unordered_set<const Node*> awaitingPictures;
    std::int64_t index = 0;
    for (Node* holder : ItemHolders()) {
        const Affine toView = holder->TransformTo(GetNode());
        for (const auto& child : holder->RawChildren()) {
            Node& item = *child;
            if (!item.IsActiveSelf() || item.IsDoomed()) continue;
            std::optional<Rect> local = item.ParkedBounds();
            if (!item.IsParkedSelf()) {
                // Measuring walks the item, so the items in view take turns at it.
                const auto known = liveBounds_.find(&item);
                local = known != liveBounds_.end() && (Clock::Frame() + index) % kMeasuringTurns != 0
                            ? std::optional(known->second)
                            : Widget::BoundsBelow(item, item);
                if (local) liveBounds[&item] = *local;
            }
            ++index;
            if (!local) continue;
            const Rect rect = (toView * item.LocalTransform()).MapBounds(*local);
            // How far it lies outside the view along the axis; 0 when it overlaps it.
            const float away = axis == Axis::Vertical
                                   ? std::max({0.0f, rect.Bottom() - view.Top(), view.Bottom() - rect.Top()})
                                   : std::max({0.0f, rect.Left() - view.Right(), view.Left() - rect.Right()});
            if (item.IsParkedSelf() && (keepsAround <= 0 || away < near)) {
                Unpark(item);
                awaitingPictures.insert(&item);
            } else if (!item.IsParkedSelf() && keepsAround > 0 && away > far) {
                Park(item);
                ++parkedSinceGivingBack_;
            } else if (awaitingPictures_.contains(&item)) {
                awaitingPictures.insert(&item);
            }
            // Pictures come back nearer than the rest, since they are what costs memory.
            if (awaitingPictures.contains(&item) && (keepsAround <= 0 || away < near * kPictureReach)) {
                awaitingPictures.erase(&item);
                TakeBackPictures(item);
            }
            hasParked_ |= item.IsParkedSelf();
        }
    }
    liveBounds_ = std::move(liveBounds);
    awaitingPictures_ = std::move(awaitingPictures);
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
    if (IsMoving() || !std::exchange(owesStopped_, false)) return;
    // What the parked items let go of lies in holes of the heap; a list that stays at rest hands those back.
    if (parkedSinceGivingBack_ > 0) {
        givingBack_.Stop();
        givingBack_ = After(kRestBeforeGivingBack, [this] {
            if (IsMoving()) return;
            parkedSinceGivingBack_ = 0;
            Memory::GiveBack();
        });
    }
    onStopped();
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
