#include "engine/player/dialogs/SelectPayEffect.h"

#include "platform/data/Format.h"

namespace ScriptEngine {

REGISTER_COMPONENT(SelectPayEffect);

void SelectPayEffect::Describe(Binder<SelectPayEffect>& bind) {
    bind.Field("root", &SelectPayEffect::rootContainer);
    bind.Field("paid", &SelectPayEffect::baseContainer);
    bind.Field("unpaid", &SelectPayEffect::heartContainer);
    bind.Field("price", &SelectPayEffect::heartLabel);
    bind.Field("balloon", &SelectPayEffect::couponBalloon);
    bind.Field("animation", &SelectPayEffect::animation);
    bind.Field("beside", &SelectPayEffect::beside);
}

void SelectPayEffect::Show(bool consumed, int consumeHeart, bool coupon, int afterSaleHeart) {
    const bool isOnSale = afterSaleHeart >= 0;
    if (!rootContainer->IsActiveSelf()) MakeRoom();
    rootContainer->SetActive(true);
    (consumed ? baseContainer : heartContainer)->SetActive(true);
    heartLabel->SetText(std::to_string(isOnSale ? afterSaleHeart : consumeHeart));
    if (consumed) return;
    if (isOnSale) {
        ShowBalloon(Format(SaleBalloonLabel, consumeHeart, afterSaleHeart));
    } else if (coupon) {
        ShowBalloon(CouponBalloonLabel);
    }
}

// The badge lies over the right end of the choice's text, so the text gives up that room: else a long choice would
// run under the badge and lose its last words.
void SelectPayEffect::MakeRoom() {
    const int room = rootContainer->Get<Widget>().Width() + 16;
    beside->SetWidth(beside->Width() - room);
    beside->GetNode().position.x -= room / 2;
}

void SelectPayEffect::ShowBalloon(std::string text) {
    couponBalloon->SetActive(true);
    couponBalloon->Find<Label>("Label").SetText(std::move(text));
}

}  // namespace ScriptEngine
