#include "app/story/dialogs/SlidingCard.h"

#include "platform/animation/Tween.h"

void SlidingCard::Describe(Binder<SlidingCard>& bind) {
    bind.Field("shade", &SlidingCard::shade_);
    bind.Handler("Hide", &SlidingCard::Hide);
}

void SlidingCard::Hide() {
    SetActive(false);
    shade_->SetActive(false);
    GetNode().position.y = HIDDEN_POSITION;
}

void SlidingCard::Open(Task showing) {
    StopAllTasks();
    GetNode().position.y = HIDDEN_POSITION;
    SetActive(true);
    shade_->SetActive(true);
    shade_->Get<TweenAlpha>().Restart();
    StartTask(std::move(showing));
}

Task SlidingCard::SlideTo(float y) {
    float& current = GetNode().position.y;
    while (true) {
        current += (y - current) / 4;
        if (std::abs(y - current) < 1) break;
        co_await NextFrame();
    }
    current = y;
}
