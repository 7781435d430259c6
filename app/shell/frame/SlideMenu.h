// The menu that slides in from the left. What its entries do is in `MenuEntries`.
#pragma once

#include "platform/core/Binder.h"

class ScrollView;

class SlideMenu : public Component {
public:
    static void Describe(Binder<SlideMenu>& bind);

    /// Opens or closes it.
    void OnMenuButton(bool isGiftOpen = false) { StartTask(StartSlideFooter(!menuIsShowing, isGiftOpen)); }
    /// Does nothing during another slide. With `isGiftOpen`, the title page's movie is left to the gift box.
    Task StartSlideFooter(bool isSlideIn, bool isGiftOpen);

    /// Changes at the end of a slide.
    bool menuIsShowing = false;

private:
    void Show(bool isShown);
    /// From 0, closed, to 1.
    void Place(float opening);

    Ref<ScrollView> menuPanel_;
    Ref<Node> menuPanelBg_, mask_;
    bool isRoll_ = false;
};
