#include "app/shell/frame/SlideMenu.h"

#include "app/discover/DiscoverOpeners.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(SlideMenu);

namespace {

constexpr float kClosedX = -345, kWay = 200, kDuration = 0.3f;

/// The title page's movie would lie over the menu.
void SwitchMovie() {
    SwitchTitleMovie();
}

}  // namespace

void SlideMenu::Describe(Binder<SlideMenu>& bind) {
    bind.Field("menuPanel", &SlideMenu::menuPanel_);
    bind.Field("menuPanelBg", &SlideMenu::menuPanelBg_);
    bind.Field("mask", &SlideMenu::mask_);
    bind.Handler("OnMenuButton", &SlideMenu::OnMenuButton);
}

Task SlideMenu::StartSlideFooter(bool isSlideIn, bool isGiftOpen) {
    if (isRoll_) co_return;
    BusyScope rolling(isRoll_);
    menuPanel_->StopMoving();
    menuPanel_->dragEffect = ScrollView::DragEffect::None;
    if (isSlideIn) {
        SwitchMovie();
        Show(true);
    }

    for (const double start = Clock::Time(); Clock::Time() < start + kDuration; co_await NextFrame()) {
        const float done = (Clock::Time() - start) / kDuration;
        Place(isSlideIn ? done : 1 - done);
    }
    Place(isSlideIn);

    if (!isSlideIn) {
        if (!isGiftOpen) SwitchMovie();
        menuPanel_->ResetPosition();
        Show(false);
    }
    menuIsShowing = isSlideIn;
    menuPanel_->dragEffect = ScrollView::DragEffect::MomentumAndSpring;
}

void SlideMenu::Show(bool isShown) {
    menuPanel_->SetActive(isShown);
    menuPanelBg_->SetActive(isShown);
    mask_->SetActive(isShown);
}

void SlideMenu::Place(float opening) {
    menuPanel_->GetNode().position.x = menuPanelBg_->position.x = kClosedX + kWay * opening;
    mask_->Get<Widget>().color.a = opening;
}
