// Asks a reader who holds a coupon for a story whether to use it. No leads back into the caller's ordinary way to buy.
#pragma once

#include "platform/core/Binder.h"

class GstoryExchangeCouponPopup : public Component {
public:
    enum Caller { STORY_DEATIL, TITLELIST, SEEMORE, NEWLIST, SUBLIST, NEXT_STORY, USER_SALE };

    struct Offer {
        int itemId = 0;  // the story's exchange item
        int storyId = 0;
        Caller modeFlag = STORY_DEATIL;
        int idx = 0;  // the story's place in the caller's list
        bool saleFlag = false;
        bool detailHwFlag = false;  // what is on offer is all the story's paid choices
        Action declined;            // what turning the coupon down leads to, for a caller that gives it
    };

    static void Describe(Binder<GstoryExchangeCouponPopup>& bind);

    static GstoryExchangeCouponPopup& Show(const Offer& offer, Action close = {});

    void SetLayout(const Offer& offer);

private:
    void OnTapExchangeButton();
    void OnTapCloseButton();
    void ReturnToCaller() const;
    void OnDismiss();

    Offer offer_;
};
