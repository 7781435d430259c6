#include "app/story/dialogs/SlidingCard.h"

#include "app/core/scene/FixedWaits.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"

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
    // The card goes a quarter of the way in each frame, so the frames it takes are known from the start: they are a
    // wait that the screens' rules fix.
    int frames = 0;
    for (float left = std::abs(y - current); left >= 1; left *= 0.75f) ++frames;
    FixedWaits::Note(double(std::max(frames - 1, 0)) / Clock::FrameRate());
    while (true) {
        current += (y - current) / 4;
        if (std::abs(y - current) < 1) break;
        co_await NextFrame();
    }
    current = y;
}
