// Shows where a scroll view stands; its fill is the handle, which is not drawn while the whole list is in view.
// Setting its value scrolls the view. With a tap area on its node it can be dragged too.
// It needs no widgets if only its value is wanted.
#pragma once

#include "platform/ui/ProgressBar.h"
#include "platform/ui/TapArea.h"

class ScrollView;

class ScrollBar : public ProgressBar, public TapListener {
public:
    ScrollBar() { axis = Axis::Vertical; }

    void SetValue(float value, Notify notify = Notify::Yes) override;
    /// The share of the list that is in view. It shrinks while the list is pulled past an end.
    float Size() const { return size_; }
    /// Leaves the handle undrawn until the list moves.
    void HideHandle();

protected:
    void Show() override;
    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 pixels) override;

private:
    friend class ScrollView;
    void Follow(float value, float size);
    /// The handle's share of the track, which never gets too small to see.
    float HandleShare();

    Ref<ScrollView> view_;
    float size_ = 1;
    /// Where on the handle it is held, as a share of the track.
    float grip_ = 0;
    /// While the bar is moving the view.
    bool isLeading_ = false;
    bool isHandleHidden_ = false;
};
