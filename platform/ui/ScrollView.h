// Scrolls the children of a clipping panel, which lies on the same node.
//
// Scrolling moves the node and moves the panel's clip offset the other way; code may write both. The list runs from
// the edge of the clip region at offset zero (so a margin before the first row is kept) to the end of its widgets.
// The whole region can be dragged and takes the wheel, but does not keep taps from what lies under it.
// A disabled view cannot be dragged; code can still move it.
//
// A long list costs what lies near its view: the items of its list (the children of the tables and grids below it,
// outside any other view) that lie further from the view than `keepsAround` view lengths and a half are parked. They
// keep their nodes, state and tasks, but get no updates, are not drawn, and let go of the pictures that can be fetched
// again; they come back once they are within `keepsAround` view lengths, and fetch those within half of that.
#pragma once

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Component.h"
#include "platform/ui/Axis.h"

class ScrollBar;

class ScrollView : public Component {
public:
    /// Only the last lets the list be pulled past its ends.
    enum class DragEffect { None, Momentum, MomentumAndSpring };
    static constexpr float kSpringStrength = 10;

    Axis axis = Axis::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    /// Room after the last widget.
    float endMargin = 0;
    /// How far from the view its items stay as they are, in view lengths. 0 parks none.
    float keepsAround = 1;

    /// The wheel raises these as a drag does.
    Event<> onDragStart;
    Event<> onDragEnd;
    /// Once the list has come to rest after a drag or a spring.
    Event<> onStopped;

    /// axis, dragEffect (none, momentum, spring), endMargin, keepsAround, bar, the events; the handler ResetPosition.
    static void Describe(Binder<ScrollView>& bind);

    ScrollBar* Bar() const;
    /// Null detaches it.
    void SetBar(ScrollBar* bar);
    /// Happens by itself once a frame.
    void UpdateBar();

    /// From 0 at the start to exactly 1 at the end. A list shorter than the view is at 1 while pulled towards its end.
    float Amount() const;
    /// Stops the list and puts it there.
    void SetAmount(float amount);
    void ResetPosition() { SetAmount(0); }
    /// Puts the node at `position` while the clip region stays where it is on screen. Pays no heed to the ends.
    void MoveTo(Vec2 position);
    /// The same, gliding. A greater strength is quicker.
    void SpringTo(Vec2 position, float strength = kSpringStrength);
    /// Where the list is springing to, be it by `SpringTo` or back from beyond an end.
    std::optional<Vec2> SpringTarget() const;
    /// Stops both spring and momentum where they are.
    void StopMoving();

    bool IsDragging() const { return isDragging_; }
    bool IsMoving() const { return isDragging_ || motion_.IsRunning(); }
    /// What the panel shows, in the node's coordinates.
    Rect ViewRect() const;

    /// Parks and brings back the items of the list by their distance from the view. Happens by itself before every
    /// frame is drawn, also while the view is disabled.
    void ParkFarItems();
    /// The nodes whose children are the list's items.
    std::vector<Node*> ItemHolders() const;

    // For `Input`. Movements are in the node's coordinates.

    /// A finger lands on the list and stops its momentum. True if it was moving so fast that no tap was meant.
    bool Catch();
    void BeginDrag();
    void Drag(Vec2 movement);
    void EndDrag();
    void Wheel(float distance);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Distances along the axis, growing towards the end of the list.
    struct Extent {
        float scrolled = 0;
        /// The greatest `scrolled` that is not past the end.
        float range = 0;
        float view = 0;

        float Overshoot() const { return scrolled - std::clamp(scrolled, 0.0f, range); }
        float Amount() const;
        float ShareInView() const;
    };

    Extent Measure() const;
    /// The way the node moves, in its own coordinates, when the list scrolls towards its end.
    Vec2 Forward() const;
    /// Where the node would lie after scrolling on by `distance`.
    Vec2 PositionAfter(float distance) const;
    void Advance(float distance);
    void Pull(float distance);
    void SampleSpeed();
    void FollowWheel();
    void ReportStop();
    void Start(Task motion);
    Task Run(Task motion);
    Task Coast();
    Task Spring(Vec2 target, float strength);

    Ref<ScrollBar> bar_;
    TaskHandle motion_;
    std::optional<Vec2> springTarget_;
    /// The finger's speed in the last few frames, newest first.
    std::array<float, 3> recentSpeeds_{};
    float draggedThisFrame_ = 0;
    float speed_ = 0;
    float wheelLeft_ = 0;
    bool isDragging_ = false;
    bool isWheeling_ = false;
    bool owesStopped_ = false;
    /// The latest measures of the items that are not parked, in their own coordinates.
    std::unordered_map<const Node*, Rect> liveBounds_;
    /// Items that came back and have yet to fetch their pictures.
    std::unordered_set<const Node*> awaitingPictures_;
    TaskHandle givingBack_;
    int parkedSinceGivingBack_ = 0;
    bool hasParked_ = false;
};

constexpr std::array<const char*, 3> FieldNames(ScrollView::DragEffect) {
    return {"none", "momentum", "spring"};
}
