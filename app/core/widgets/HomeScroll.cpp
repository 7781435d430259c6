#include "app/core/widgets/HomeScroll.h"

#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace {

constexpr float kSettleDelay = 1, kCalmSeconds = 3;
constexpr float kSettleSeconds = 0.3f;
// Alpha a frame.
constexpr float kQuickFade = 0.1f, kSlowFade = 0.05f;

}  // namespace

REGISTER_COMPONENT(HomeScroll);

void HomeScroll::Describe(Binder<HomeScroll>& bind) {
    bind.Field("list", &HomeScroll::list_);
    bind.Field("slideContainer", &HomeScroll::slideContainer_);
    bind.Field("container", &HomeScroll::container_);
    bind.Field("announcePanel", &HomeScroll::announcePanel_);
    bind.Field("buttonGroup", &HomeScroll::buttonGroup_);
    bind.Field("topLink", &HomeScroll::topLink_);
    bind.Field("bar", &HomeScroll::bar_);
    bind.Handler("OnTopLinkButton", &HomeScroll::MoveScrollTop);
}

void HomeScroll::OnCreate() {
    contentsPositionBase_ = ListY();
    announcePosittionBase_ = announcePanel_->position.y;
    announcePosittionMoveLimit_ = announcePosittionBase_ + announcePanel_->Get<Widget>().Height();
    if (bar_) bar_->HideHandle();
    list_->onDragStart.Add(Bind([this] { isOnTap = true; }));
    list_->onDragEnd.Add(Bind([this] { isOnTap = false; }));
}

float HomeScroll::ListY() const {
    return list_->GetNode().position.y;
}

void HomeScroll::OnLateUpdate() {
    if (ListY() == scrollPositionBefore_) isScroll_ = isScrollDown = false;
    BannerReposition();
    if (isScroll_) ShowScrollBar();
}

void HomeScroll::BannerReposition() {
    const float y = ListY();
    if (list_->SpringTarget() && contentsPositionBase_ < y && y < ScrollSpringVerticalLimit) list_->StopMoving();
    if (y == scrollPositionBefore_) return;
    const float step = y - std::exchange(scrollPositionBefore_, y);
    // The carousel does not follow the list back from an end.
    if (const auto target = list_->SpringTarget()) {
        if (target->y > ScrollSpringVerticalLimit) isBottomSpring = true;
        return;
    }
    isScroll_ = true;
    float& carousel = announcePanel_->position.y;
    if (step > 0) {
        if (y > contentsPositionBase_) isScrollDown = true;
        if (carousel >= announcePosittionMoveLimit_) return;
        carousel = std::min(carousel + step, announcePosittionMoveLimit_);
    } else {
        if (!isScrollDown && isOnTap) isBottomSpring = false;
        if (!isBottomSpring) isScrollDown = false;
        if (carousel <= announcePosittionBase_ || y >= ScrollSpringVerticalLimit) return;
        carousel = std::max(carousel + step, announcePosittionBase_);
    }
}

void HomeScroll::ShowScrollBar() {
    topLink_->SetActive(true);
    if (buttonGroup_) buttonGroup_->SetActive(true);
    isShowTopLink_ = (!std::exchange(isFirstHomeAccess_, false) && isScrollDown) || isBottomSpring;
    FadeButtons(isShowTopLink_ ? -kQuickFade : kQuickFade, -1);
    // Each frame of movement schedules a settling of its own; those that find the list still moving end at once.
    StartTask(CheckIsScroll());
}

Task HomeScroll::CheckIsScroll() {
    co_await WaitSeconds(kSettleDelay);
    // Any frame of movement in the calm, here or in the search's list, leaves the settling to a later move.
    for (const double end = Clock::Time() + kCalmSeconds; Clock::Time() < end; co_await NextFrame()) {
        if (isScroll_ || isScrollKeywordSearch) co_return;
    }
    if (!Scene::TryFind("HeaderFooterPanel/TutorialPanel")) co_await HideScrollBar();
}

Task HomeScroll::HideScrollBar() {
    for (const double end = Clock::Time() + kSettleSeconds; Clock::Time() < end; co_await NextFrame()) {
        IconAlpha() < 1 ? FadeButtons(-kQuickFade, kSlowFade) : FadeButtons(kSlowFade, -kQuickFade);
    }
    // The bar draws its handle again as soon as the list moves.
    if (bar_) bar_->HideHandle();
    const bool isBack = std::exchange(isBottomSpring, false);
    topLink_->alpha = isShowTopLink_ || isBack ? 1 : 0;
    if (buttonGroup_) buttonGroup_->alpha = 1 - topLink_->alpha;
}

// A frame without icon buttons (the search's) fades its link back to the top alone.
float HomeScroll::IconAlpha() const {
    return buttonGroup_ ? buttonGroup_->alpha : 1;
}

void HomeScroll::FadeButtons(float iconStep, float topLinkStep) {
    if (buttonGroup_) buttonGroup_->alpha = Clamp01(buttonGroup_->alpha + iconStep);
    topLink_->alpha = Clamp01(topLink_->alpha + topLinkStep);
}

void HomeScroll::ResetButtons(bool areShown) {
    isBottomSpring = isScrollDown = isShowTopLink_ = false;
    topLink_->SetActive(areShown);
    topLink_->alpha = 0;
    if (!buttonGroup_) return;
    buttonGroup_->SetActive(areShown);
    buttonGroup_->alpha = areShown ? 1 : 0;
}

Task HomeScroll::SlideIn() {
    list_->StopMoving();
    list_->MoveTo({});
    scrollPositionBefore_ = 0;
    auto& slide = slideContainer_->Get<TweenPosition>();
    slide.Restart();
    co_await slide.Finished();
    ShowButtonGroupAndHideTopLink();
}

// The list is at its top at once, and what it holds slides there from where it was. The list is held at its top for
// as long as the carousel takes to come back, not at all when it is in its place; the buttons show then.
Task HomeScroll::MoveScrollTop() {
    // Held at its top without momentum or spring while the carousel comes back, and given both again then.
    list_->StopMoving();
    list_->dragEffect = ScrollView::DragEffect::None;
    Finally release([list = list_] {
        if (list) list->dragEffect = ScrollView::DragEffect::MomentumAndSpring;
    });
    float wait = 0;
    const Vec2 carousel = announcePanel_->position;
    if (carousel.y != announcePosittionBase_) {
        auto& back = announcePanel_->Get<TweenPosition>();
        back.Restart(carousel, {carousel.x, announcePosittionBase_});
        wait = back.duration;
    }
    // The content glides from where the list held it to the open body's resting place, straight up.
    const float bodyX = container_ ? -container_->position.x : slideContainer_->position.x;
    auto& slide = slideContainer_->Get<TweenPosition>();
    slide.from = {bodyX, ListY()};
    slide.to.x = bodyX;
    list_->MoveTo({});
    slide.Restart();
    scrollPositionBefore_ = ListY();
    for (float timer = Clock::DeltaTime(); timer <= wait; timer += Clock::DeltaTime()) {
        list_->MoveTo({});
        scrollPositionBefore_ = ListY();
        co_await NextFrame();
    }
    // The frame that the list scrolls in clips softly again.
    if (Node* frame = list_->GetNode().Parent()) {
        if (auto* panel = frame->TryGet<Panel>()) panel->clipping = Panel::Clipping::Soft;
    }
    ShowButtonGroupAndHideTopLink();
}
