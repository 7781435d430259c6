/*
 * Runs a drag from the press to the journey home. `OnPress` filters the presses and hands over to
 * `Grab` or `Release`; in between, `OnDrag` turns each pointer move into a world offset, `Follow`
 * applies the limits of angle or side, and `KeepWithinPanel` pushes the target back inside.
 * `mTargetPos` gathers the offsets unrounded, and `StopMovement` sets it anew after a grab or a
 * push.
 */
#include "engine/player/games/DragObject.h"

#include "platform/data/Rounding.h"
#include "platform/input/Input.h"
#include "platform/ui/Camera.h"

namespace ScriptEngine::Selector {

namespace {

Vec2 Rounded(Vec2 point) {
    return {RoundHalfEven(point.x), RoundHalfEven(point.y)};
}

// From 0 up to 360.
float Degrees(Vec2 way) {
    const float degrees = std::atan2(way.y, way.x) * 57.29578f;
    // `atan2` gives -180 to 180, so a pointer straight below, at -90, becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

REGISTER_COMPONENT(DragObject);

void DragObject::Describe(Binder<DragObject>& bind) {
    bind.Field("target", &DragObject::target);
    bind.Field("region", &DragObject::panelRegion);
    bind.Field("withinPanel", &DragObject::restrictWithinPanel);
    bind.Field("content", &DragObject::contentRect);
    bind.Field("dragEffect", &DragObject::dragEffect);
    bind.Field("returnCurve", &DragObject::_returnAnimStyle);
    bind.Field("returnTime", &DragObject::_returnTime);
    bind.Field("movement", &DragObject::dragMovement);
    bind.Field<Vec2>("degrees", [](DragObject& drag, Vec2 range) { drag._range = Range{range.x, range.y}; });
    bind.Field("direction", &DragObject::_direction);
    bind.Field("cancelDistance", &DragObject::_cancelDistance);
}

void DragObject::OnEnable() {
    if (!contentRect && target) contentRect = target->TryGet<Widget>();
}

void DragObject::OnPress(bool pressed) {
    // A scale of 0.005 blocks presses, but a full stop at exactly 0 lets them through.
    const bool isTimeCrawling = Clock::TimeScale() < 0.01f && Clock::TimeScale() != 0;
    // Comparing with `mPressed` drops a repeated press, and also the release that follows a
    // disabling, so `Release` never runs without a `Grab`.
    if (isTimeCrawling || !IsActiveAndEnabled() || !target || pressed == mPressed) return;
    mPressed = pressed;
    pressed ? Grab() : Release();
}

// Catching the target on its way back ends that journey, and with it any pick that was to follow: left to run, the
// journey would pick while the reader holds the piece, and a drag given up would count as a pick.
void DragObject::Grab() {
    OnDragStart();
    mLastPos.reset();
    if (auto* returning = target->TryGet<TweenPosition>()) returning->Stop();
    StopMovement();
    if (restrictWithinPanel && !panelRegion && target->Parent()) panelRegion = target->Parent()->FindAbove<Panel>();
}

void DragObject::OnDrag(Vec2) {
    const Camera* camera = Camera::For(GetNode().GetLayer());
    if (!mPressed || !target || !camera) return;
    const Vec2 pointer = camera->ScreenToWorld(Input::Pointer());
    const Affine axes = target->WorldTransform();
    // The first move after a grab has no earlier point and gives a zero offset, so the target
    // doesn't jump.
    const Vec2 offset = pointer - mLastPos.value_or(pointer);
    mLastPos = pointer;
    // The offset is scaled along the target's own axes: with `dragMovement` {1, 0} a rotated
    // target still slides along its own x.
    Follow(pointer, axes.MapVector(axes.Inverse().MapVector(offset) * dragMovement));
    if (target->position != Vec2{}) OnDragging();
    if (dragEffect != DragEffect::MomentumAndSpring) KeepWithinPanel();
}

void DragObject::Follow(Vec2 pointer, Vec2 offset) {
    const Vec2 way = pointer - GetNode().WorldTransform().Map(GetNode().WorldPosition());
    if (_range) {
        _degree = Degrees(way);
        // Both ends count. The range can't run across 0: from 350 to 10 no angle matches.
        if (_degree >= _range->min_degree && _degree <= _range->max_degree) target->SetWorldPosition(pointer);
    } else if (!_direction || (_direction == E_DIRECTION::UP ? way.y >= 0 : way.y <= 0)) {
        MoveBy(offset);
    }
}

void DragObject::MoveBy(Vec2 offset) {
    // The sum stays unrounded. At scale 1, steps of 0.4 would otherwise round back to 0 each time
    // and the target would never move.
    mTargetPos += offset;
    target->SetWorldPosition(mTargetPos);
    if (panelRegion) target->position = Rounded(target->position);
}

void DragObject::Release() {
    // Measured from the parent's origin, before the push and the journey home change it. With a
    // distance of 0, only a target exactly at the origin counts as cancelled.
    const bool isCanceled = target->position.Length() <= _cancelDistance;
    OnDragEnd();
    if (dragEffect == DragEffect::MomentumAndSpring) KeepWithinPanel();
    auto& returning = TweenPosition::Begin(*target, {}, _returnTime, _returnAnimStyle);
    if (!isCanceled) returning.onFinished.Set(Bind([this] { OnBackComplete(); }));
}

void DragObject::StopMovement() {
    target->position = Rounded(target->position);
    mTargetPos = target->WorldPosition();
}

void DragObject::KeepWithinPanel() {
    if (!restrictWithinPanel || !panelRegion) return;
    const Node& space = panelRegion->GetNode();
    // Without a content widget, the bounds of what lies below the target count instead.
    const auto bounds = contentRect ? contentRect->RectIn(space) : Widget::BoundsBelow(*target, space);
    if (!bounds) return;
    const Rect room = panelRegion->ClipRect();
    // With room from -100 to 100 and content from 80 to 120, the left term is 0 and the right one
    // -20, so x moves by -20.
    const Vec2 push{std::max(room.Left() - bounds->Left(), 0.0f) + std::min(room.Right() - bounds->Right(), 0.0f),
                    std::max(room.Bottom() - bounds->Bottom(), 0.0f) + std::min(room.Top() - bounds->Top(), 0.0f)};
    if (push == Vec2{}) return;
    // The push is in the panel's space and must be mapped to the world first.
    target->SetWorldPosition(target->WorldPosition() + space.WorldTransform().MapVector(push));
    StopMovement();
}

}  // namespace ScriptEngine::Selector
