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
    if (swipe.travel == 0) return;
    // The stops lie a pitch apart from the first. Let go on the way left, the row goes on to the stop past the
    // pitches it has covered; on the way right, it goes one back.
    const float passed = std::floor(X() / -pitch);
    GlideTo(Clamp(firstStop - pitch * passed + (swipe.travel > 0 ? pitch : 0)), kSnapSeconds);
}

float SnapRow::Clamp(float x) const {
    const float endX = pitch * (lastPlace + 1 - std::ssize(Items()));
    return std::min(std::max(x, endX), startX_);
}
