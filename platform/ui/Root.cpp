/*
 * Fits the design size to the screen's shape and rescales the node whenever either setting
 * changes.
 */
#include "platform/ui/Root.h"

#include "platform/core/Binder.h"
#include "platform/core/Screen.h"

REGISTER_COMPONENT(Root);

void Root::Describe(Binder<Root>& bind) {
    bind.Field("design", &Root::SetDesignSize);
    bind.Field("fit", &Root::SetFit);
}

void Root::SetDesignSize(Vec2 size) {
    designSize_ = size;
    Rescale();
}

void Root::SetFit(Fit fit) {
    fit_ = fit;
    Rescale();
}

Vec2 Root::ActiveSize() const {
    const Vec2 screen(std::max(Screen::Width(), 1), std::max(Screen::Height(), 1));
    const bool isNarrower = screen.x * designSize_.y < screen.y * designSize_.x;
    // The chosen side keeps its design length: 480x854 on a 1080x2400 screen gives about 480x1067
    // for Contain and 384x854 for Cover.
    if (fit_ == Fit::Width || fit_ == (isNarrower ? Fit::Contain : Fit::Cover)) {
        return {designSize_.x, designSize_.x * screen.y / screen.x};
    }
    return {designSize_.y * screen.x / screen.y, designSize_.y};
}

void Root::Rescale() {
    // The active height comes out 2 units tall in the parent.
    const float scale = 2 / std::max(ActiveSize().y, 1.0f);
    GetNode().scale = {scale, scale};
}
