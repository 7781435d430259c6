// Lets the reader pull `target` away from its parent's origin, to which it returns when let go. The limits of angle and
// direction are measured from this component's own node, which takes the presses and should stand still.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"

namespace ScriptEngine::Selector {

class DragObject : public Component, public TapListener {
public:
    // The last keeps the target within its panel only on release; the others, all the time.
    enum class DragEffect { None, Momentum, MomentumAndSpring };
    enum class E_DIRECTION { UP, DOWN };
    struct Range {
        float min_degree = 0;
        float max_degree = 0;
    };

    static void Describe(Binder<DragObject>& bind);

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 pixels) override;

    Event<> OnDragStart, OnDragging, OnDragEnd;
    Event<> OnBackComplete;  // not after a release within `_cancelDistance`

    Ref<Node> target;
    Ref<Panel> panelRegion;  // by default the nearest above the target
    bool restrictWithinPanel = false;
    Ref<Widget> contentRect;  // what must stay inside; by default the target's widget
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    Curve _returnAnimStyle = Curve::EaseInBack();
    float _returnTime = 0.5f;
    Vec2 dragMovement{1, 1};
    // While the pointer's angle is in the range the target jumps to it; otherwise it stays.
    std::optional<Range> _range;
    float _degree = 0;  // the pointer's angle when it last moved with a range set
    // The target follows only while the pointer is on this side.
    std::optional<E_DIRECTION> _direction;
    float _cancelDistance = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { mPressed = false; }

private:
    void Grab();
    void Release();
    void Follow(Vec2 pointer, Vec2 offset);
    void MoveBy(Vec2 offset);
    void StopMovement();
    void KeepWithinPanel();

    Vec2 mTargetPos;               // in the world, before rounding
    std::optional<Vec2> mLastPos;  // of the pointer; nothing until it first moves
    bool mPressed = false;
};

constexpr std::array<const char*, 3> FieldNames(DragObject::DragEffect) {
    return {"none", "momentum", "spring"};
}
constexpr std::array<const char*, 2> FieldNames(DragObject::E_DIRECTION) {
    return {"up", "down"};
}

}  // namespace ScriptEngine::Selector
