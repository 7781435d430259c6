// Shows a value from 0 to 1 by how much of a track its fill covers.
//
// The track is the widget on the bar's own node or, without one, the fill as the layout drew it.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Axis.h"
#include "platform/ui/Notify.h"

class Widget;

class ProgressBar : public Component {
public:
    Ref<Widget> fill;
    /// Rides on the end of the fill.
    Ref<Node> thumb;
    Axis axis = Axis::Horizontal;
    /// The fill, a sprite, is cut off at the value instead of being resized: for a row of stars.
    bool crops = false;
    Event<> onChange;

    /// value, fill, thumb, axis, crops, onChange
    static void Describe(Binder<ProgressBar>& bind);

    float Value() const { return value_; }
    /// Clamps. Notifies only if the value changes.
    virtual void SetValue(float value, Notify notify = Notify::Yes);

protected:
    void OnCreate() override { Show(); }
    void OnLateUpdate() override { Show(); }

    virtual void Show();
    /// In this node's coordinates.
    Rect Track();
    /// Lays the fill and the thumb over a stretch of the track, given as shares of its length.
    void Cover(float from, float to);
    /// The pointer's place as a share of the track's length; not clamped.
    float PointerShare();

private:
    std::optional<Rect> drawnTrack_;
    std::optional<Rect> covered_;
    float value_ = 0;
};
