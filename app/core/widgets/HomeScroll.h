// What follows the home list as it scrolls: the carousel above it leaves and returns with it, and a while after it has
// stopped either the icon buttons are shown or, if the reader was on the way down, the link back to the top. It is the
// scrolling half of the home's controller, and it goes with the home's frame: the search screen, which lives in that
// frame too, holds one and tells it of its own list's scrolling.
#pragma once

#include "platform/core/Binder.h"
#include "platform/core/Scene.h"

class Panel;
class ScrollBar;
class ScrollView;

class HomeScroll : public Component {
public:
    /// A spring to a place further down than this is one back from the list's end.
    static constexpr float ScrollSpringVerticalLimit = 212;

    static void Describe(Binder<HomeScroll>& bind);
    /// The home frame's controller of this scene; empty when the scene has no home frame.
    static Ref<HomeScroll> Singleton() { return Scene::Single<HomeScroll>(); }

    /// Puts the list at its top and slides what it holds into view.
    Task SlideIn();
    /// One frame's worth of fading while the list moves. It also puts off the settling.
    void ShowScrollBar();
    void ShowButtonGroupAndHideTopLink() { ResetButtons(true); }
    void HideButtonGroupAndHideTopLink() { ResetButtons(false); }
    /// The carousel's place once it has left the screen.
    float AnnouncePosittionMoveLimit() const { return announcePosittionMoveLimit_; }
    /// Takes the list's present place for where it was, so that a move made by code is not taken for a scroll.
    void TakePlace() { scrollPositionBefore_ = ListY(); }

    // Other lists in the scene report their drags here.
    bool isOnTap = false;
    bool isScrollKeywordSearch = false;
    bool isScrollDown = false;
    bool isBottomSpring = false;

protected:
    void OnCreate() override;
    /// After the list has moved in this frame.
    void OnLateUpdate() override;

private:
    float ListY() const;
    /// Moves the carousel by the list's step since the last frame, as far as its limits.
    void BannerReposition();
    void ResetButtons(bool areShown);
    float IconAlpha() const;
    void FadeButtons(float iconStep, float topLinkStep);
    Task CheckIsScroll();
    Task HideScrollBar();
    Task MoveScrollTop();

    Ref<ScrollView> list_;
    Ref<Node> slideContainer_, announcePanel_;
    /// Where the open tab's body lies within the slide container (the home's `containerPosition`).
    Ref<Node> container_;
    Ref<Panel> buttonGroup_, topLink_;
    /// The list's bar, whose handle is hidden once the list has settled.
    Ref<ScrollBar> bar_;

    float contentsPositionBase_ = 0;
    float announcePosittionBase_ = 0;
    /// Where the carousel has left the screen.
    float announcePosittionMoveLimit_ = 0;
    float scrollPositionBefore_ = 0;
    bool isScroll_ = false;
    bool isShowTopLink_ = false;
    bool isFirstHomeAccess_ = true;
};
