// The badge on a choice that costs hearts: its price, or that it is paid for, and a balloon for a sale or a coupon.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"

namespace ScriptEngine {

class SelectPayEffect : public Component {
public:
    static constexpr auto SaleBalloonLabel = "Sale!\n{0} → {1}";
    static constexpr auto CouponBalloonLabel = "Coupons Valid";

    static void Describe(Binder<SelectPayEffect>& bind);

    void Show(bool consumed, int consumeHeart, bool coupon, int afterSaleHeart);  // a negative sale price: no sale
    void PlayChoceAnimation() { animation->Play("Choice"); }

    Ref<Node> rootContainer, baseContainer, heartContainer;
    Ref<Label> heartLabel;
    Ref<Node> couponBalloon;
    Ref<Animator> animation;
    Ref<Widget> beside;  // the choice's text, which gives up the badge's width on its right

private:
    void MakeRoom();
    void ShowBalloon(std::string text);
};

}  // namespace ScriptEngine
