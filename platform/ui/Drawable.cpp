#include "platform/ui/Drawable.h"

#include "platform/core/Binder.h"

void Drawable::Describe(Binder<Drawable>& bind) {
    bind.Field("depth", &Drawable::depth);
}

bool Drawable::TrackResizing(const Affine& toScreen) {
    const Vec2 size = TrackedSize() * Vec2(toScreen.xAxis.Length(), toScreen.yAxis.Length());
    const bool differs = (size - lastSize_).Length() > size.Length() * 1e-5f;
    // A second list within one frame is a capture, which wants the finished look of whatever was changed for it.
    if (sizeFrame_ != Clock::Frame() || differs) isResizing_ = differs && sizeFrame_ == Clock::Frame() - 1;
    lastSize_ = size;
    sizeFrame_ = Clock::Frame();
    return isResizing_;
}
