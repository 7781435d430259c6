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

    /// Turns over at the end of each slide; a closed menu rests at (-345, 38) with its list at its start.
    bool menuIsShowing = false;

private:
    void Show(bool isShown);

    Ref<ScrollView> menuPanel_;
    Ref<Node> menuPanelBg_, mask_;
    bool isRoll_ = false;
};
