// One press of the pointer, from down to up: tells a tap from a drag, and hands a drag to the right scroll view.
#pragma once

#include "platform/ui/Axis.h"
#include "platform/ui/TapArea.h"

class Gesture {
public:
    /// Finds what is there; `Press` then tells it.
    explicit Gesture(Vec2 at);

    /// Null over nothing, and once the area is gone.
    TapArea* Area() const { return area_.Get(); }
    bool IsDrag() const { return isDrag_; }

    void Press();
    void Move(Vec2 to);
    void Release(bool mayTap);
    /// In place of all three, for a turn of the wheel.
    void Wheel(Vec2 pixels) const;

private:
    /// The scroll views that could take a drag, innermost first.
    std::vector<ScrollView*> Scrollers() const;
    /// The innermost that runs along `axis`, else the innermost.
    ScrollView* ScrollerFor(Axis axis) const;
    void HandDragTo(ScrollView* view);
    bool IsStillReachable() const;

    Ref<TapArea> area_;
    Ref<ScrollView> region_;
    Ref<ScrollView> dragged_;
    /// Where the press began, until it becomes a drag.
    Vec2 last_;
    Axis axis_ = Axis::Vertical;
    bool isDrag_ = false;
    bool stoppedList_ = false;
};
