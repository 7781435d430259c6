/*
 * Turns presses and drags into scroll amounts for the view, which answers through Follow with the
 * value and size the handle is drawn from.
 */
#include "platform/ui/ScrollBar.h"

#include "platform/core/Binder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace {

constexpr float kLeastHandleLength = 24;

}  // namespace

REGISTER_COMPONENT(ScrollBar);

void ScrollBar::SetValue(float value, Notify notify) {
    if (!view_) return ProgressBar::SetValue(value, notify);

    // The view has the last word on the value, and tells it without raising the event a second time.
    const float before = Value();
    {
        // SetAmount reaches Follow through UpdateBar, and this flag keeps that call silent.
        const BusyScope leading(isLeading_);
        view_->SetAmount(std::isnan(value) ? 0 : value);
    }
    if (notify == Notify::Yes && Value() != before) onChange();
}

void ScrollBar::Show() {
    const float handle = HandleShare();
    const float from = Value() * (1 - handle);
    Cover(from, from + handle);
    if (fill) fill->SetEnabled(size_ < 1 && !isHandleHidden_);
}

void ScrollBar::HideHandle() {
    isHandleHidden_ = true;
    Show();
}

void ScrollBar::OnPress(bool isPressed) {
    if (!isPressed) return;
    const float handle = HandleShare();
    grip_ = PointerShare() - Value() * (1 - handle);
    // A press off the handle takes it by the middle.
    if (grip_ < 0 || grip_ > handle) grip_ = handle / 2;
    OnDrag({});
}

void ScrollBar::OnDrag(Vec2) {
    // A handle that fills the track leaves no play to divide by.
    const float play = 1 - HandleShare();
    if (play > 0) SetValue((PointerShare() - grip_) / play);
}

void ScrollBar::Follow(float value, float size) {
    // NaN is compared as 0, since it equals nothing and would bring a hidden handle back each
    // time.
    if (size != size_ || (std::isnan(value) ? 0 : Clamp01(value)) != Value()) isHandleHidden_ = false;
    size_ = size;
    ProgressBar::SetValue(value, isLeading_ ? Notify::No : Notify::Yes);
}

float ScrollBar::HandleShare() {
    const float length = Along(axis, Track().Size());
    // On a track of 100, a size of 0.1 becomes 0.24.
    return length > kLeastHandleLength ? std::max(size_, kLeastHandleLength / length) : size_;
}
