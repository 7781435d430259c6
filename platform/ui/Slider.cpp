/*
 * Sets the value straight from the pointer's place on the track, and keeps a tap area fitted
 * around that track.
 */
#include "platform/ui/Slider.h"

#include "platform/core/Binder.h"

namespace {

constexpr float kLeastTapSide = 44;

}  // namespace

REGISTER_COMPONENT(Slider);

void Slider::OnCreate() {
    GetNode().GetOrAdd<TapArea>().SetScroller(nullptr);
    Show();
}

void Slider::Show() {
    ProgressBar::Show();
    TapArea* area = TryGet<TapArea>();
    if (!area) return;
    // A thin track is hard to hit, and the thumb overhangs its ends.
    const Rect track = Track();
    area->center = track.Center();
    // Along the axis 22 is added, and across it 44 is the least: a horizontal track of 200 by 10
    // takes taps on 222 by 44.
    area->size = axis == Axis::Horizontal
                     ? Vec2(track.width + kLeastTapSide / 2, std::max(track.height, kLeastTapSide))
                     : Vec2(std::max(track.width, kLeastTapSide), track.height + kLeastTapSide / 2);
}

void Slider::OnPress(bool isPressed) {
    if (isPressed) SetValue(PointerShare());
}

void Slider::OnDrag(Vec2) {
    SetValue(PointerShare());
}
