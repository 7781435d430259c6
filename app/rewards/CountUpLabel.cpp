#include "app/rewards/CountUpLabel.h"

#include <cstdlib>

#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(CountUpLabel);

void CountUpLabel::Describe(Binder<CountUpLabel>& bind) {
    bind.Field("countUpFrame", &CountUpLabel::countUpFrame);
    bind.Field("paramUpAnimation", &CountUpLabel::paramUpAnimation);
    bind.Field("paramUpState", &CountUpLabel::paramUpState);
}

void CountUpLabel::SetParam(int param, bool countAnimation) {
    afterParam = param;
    if (!countAnimation) {
        currentParam = param;
        return Repaint();
    }
    const int step = (param - currentParam) / std::max(countUpFrame, 1);
    diff = currentParam < param ? std::max(1, step) : std::min(-1, step);
    if (paramUpAnimation && !paramUpState.empty()) paramUpAnimation->Play(paramUpState);
}

void CountUpLabel::Repaint() {
    Get<Label>().SetText(std::to_string(currentParam));
}

void CountUpLabel::OnUpdate() {
    if (currentParam == afterParam) return;
    if (std::abs(diff) < std::abs(afterParam - currentParam)) {
        currentParam += diff;
    } else {
        currentParam = afterParam;
    }
    Repaint();
}
