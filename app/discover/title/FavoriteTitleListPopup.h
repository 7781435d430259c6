// The reader's favourite titles, each a way to its page, and the way to the bookshelf.
#pragma once

#include "platform/core/Binder.h"

class FavoriteTitleListPopup : public Component {
public:
    static constexpr int NEW_STORY_TAB = 6;

    static void Describe(Binder<FavoriteTitleListPopup>& bind);
    static FavoriteTitleListPopup& Show(Action close = {});
    /// Fetches and decodes the pictures of the starred titles, for a screen that is about to show the popup.
    static void FetchAhead();

    void OnTapTitle(int titleId);
    void OnTapBookshelf();
    void OnTapCloseButton();

protected:
    void OnCreate() override;
};
