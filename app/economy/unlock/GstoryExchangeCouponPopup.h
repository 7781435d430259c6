// Asks a reader who holds a coupon for a story whether to use it. No leads back into the caller's ordinary way to buy.
#pragma once

#include "app/economy/EconomyOpeners.h"
#include "platform/core/Binder.h"

class GstoryExchangeCouponPopup : public Component {
public:
    using Caller = StoryCouponCaller;
    using enum StoryCouponCaller;
    using Offer = StoryCouponOffer;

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
