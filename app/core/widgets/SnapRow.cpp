#include "app/core/widgets/SnapRow.h"

#include <cmath>

REGISTER_COMPONENT(SnapRow);

void SnapRow::Describe(Binder<SnapRow>& bind) {
    bind.Base<DragRow>();
    bind.Field("lastPlace", &SnapRow::lastPlace);
    bind.Field("firstStop", &SnapRow::firstStop);
}

void SnapRow::OnCreate() {
    DragRow::OnCreate();
    startX_ = X();
    if (std::isnan(firstStop)) firstStop = startX_;
}

void SnapRow::OnLetGo(Swipe swipe) {
    // Nothing when the finger let go within ten pixels of where it pressed. A drag that the page took counts too: it
    // went sideways as far as that before it went ten units up or down.
    if (std::abs(swipe.pixels) <= kStayPixels) return;
    // The stops lie a pitch apart from the first. Let go left of where it pressed, the row goes on to the stop past
    // the pitches it has covered; right of it, it goes one back.
    const float passed = std::floor(X() / -pitch);
    GlideTo(Clamp(firstStop - pitch * passed + (swipe.pixels > 0 ? pitch : 0)), kSnapSeconds);
}

float SnapRow::Clamp(float x) const {
    const float endX = pitch * (lastPlace + 1 - std::ssize(Items()));
    return std::min(std::max(x, endX), startX_);
}
