// A rectangle that takes presses, taps and drags, and keeps them from whatever lies under it.
// Disabling the component makes it let them through.
#pragma once

#include "platform/core/Component.h"

class ScrollView;

/// A component that implements this hears from the tap area on its node, before that area's handlers do.
class TapListener {
public:
    virtual ~TapListener() = default;

    virtual void OnPress(bool /*isPressed*/) {}
    virtual void OnDrag(Vec2 /*pixels*/) {}
    virtual void OnTap() {}
    virtual void OnSelect(bool /*isSelected*/) {}
    /// The back key goes to the selected area first. True keeps it from the screen.
    virtual bool OnBack() { return false; }
};

class TapArea : public Component {
public:
    /// Without one the area is the rectangle of the node's widget.
    std::optional<Vec2> size;
    /// The middle of an area that has a size, in the node's coordinates.
    Vec2 center;

    Event<> onPress;
    /// Ends every press, wherever the pointer is by then.
    Event<> onRelease;
    /// After the release, unless the press became a drag.
    Event<> onTap;
    Event<> onDragStart;
    /// With the movement in pixels, once a frame at most.
    Event<Vec2> onDrag;
    /// Before the release.
    Event<> onDragEnd;
    Event<> onSelect;
    Event<> onDeselect;

    /// tapSize, tapCenter, scrolls (false cuts the scroll link), scroller, and the events by their names.
    static void Describe(Binder<TapArea>& bind);

    /// In the node's coordinates.
    Rect LocalRect() const;

    // A drag scrolls the nearest scroll view above the area. A change to that link holds for the areas below this one
    // too, and takes effect even in the middle of a drag.

    /// Null when there is none, or the link is cut.
    ScrollView* Scroller() const;
    /// Null cuts the link.
    void SetScroller(ScrollView* view);
    void RestoreScroller() { scroller_.reset(); }

private:
    std::optional<Ref<ScrollView>> scroller_;
};
