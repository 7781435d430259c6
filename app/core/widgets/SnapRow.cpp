#include "app/core/widgets/SnapRow.h"

REGISTER_COMPONENT(SnapRow);

void SnapRow::Describe(Binder<SnapRow>& bind) {
    bind.Base<DragRow>();
    bind.Field("lastPlace", &SnapRow::lastPlace);
}

void SnapRow::OnCreate() {
    DragRow::OnCreate();
    startX_ = X();
}

void SnapRow::OnLetGo(Swipe swipe) {
    if (swipe.travel == 0) return;
    // The stops lie a pitch apart from the near end.
    const float passed = std::floor(X() / -pitch) - std::floor(startX_ / -pitch);
    GlideTo(Clamp(startX_ - pitch * (swipe.travel < 0 ? passed + 1 : passed)), kSnapSeconds);
}

float SnapRow::Clamp(float x) const {
    const float endX = pitch * (lastPlace + 1 - std::ssize(Items()));
    return std::min(std::max(x, endX), startX_);
}
