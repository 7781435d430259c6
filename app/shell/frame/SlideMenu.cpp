/*
 * Slides the menu in and out, one step a frame, in a task that lasts for one slide.
 * `menuIsShowing` turns over only at the end, and `isRoll_` keeps a second slide from starting
 * meanwhile. The same movie switch is called on the way in and on the way out, so the two calls
 * must pair up.
 */
#include "app/shell/frame/SlideMenu.h"

#include <algorithm>

#include "app/discover/DiscoverOpeners.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

REGISTER_COMPONENT(SlideMenu);

namespace {

constexpr float kWay = 200, kDuration = 0.3f;
constexpr Vec2 kRest{-345, 38};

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
    const double start = Clock::Time();
    Node& panel = menuPanel_->GetNode();
    const Vec2 panelFrom = panel.position, backgroundFrom = menuPanelBg_->position;
    float move = kWay;
    if (isRoll_) co_return;
    BusyScope rolling(isRoll_);
    menuPanel_->StopMoving();
    // Dragging is off until the slide ends, as it would move the panel against the animation.
    menuPanel_->dragEffect = ScrollView::DragEffect::None;
    if (isSlideIn) {
        SwitchMovie();
        Show(true);
    } else {
        move = -kWay;
    }

    const float to = panelFrom.x + move;
    while (isSlideIn ? panel.position.x < to : panel.position.x > to) {
        // Opening from -345, the panel is at -245 after 0.15 s and stops at -145. The clamp lands
        // the last step exactly on `to`, which ends the loop.
        const float eased = std::clamp(static_cast<float>((Clock::Time() - start) / kDuration), 0.f, 1.f);
        panel.position.x = panelFrom.x + move * eased;
        menuPanelBg_->position.x = backgroundFrom.x + move * eased;
        co_await NextFrame();
    }

    if (!isSlideIn && !isGiftOpen) SwitchMovie();
    // Still the state from before the slide: true means that the menu has just closed.
    if (menuIsShowing) {
        panel.position = kRest;
        panel.Get<Panel>().clipOffset = {};
        Show(false);
        menuIsShowing = false;
    } else {
        menuIsShowing = true;
    }
    menuPanel_->dragEffect = ScrollView::DragEffect::MomentumAndSpring;
}

void SlideMenu::Show(bool isShown) {
    menuPanel_->SetActive(isShown);
    menuPanelBg_->SetActive(isShown);
    mask_->SetActive(isShown);
}
