#include "app/rewards/GiftGetPopup.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/rewards/RewardsMessage.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(GiftGetPopup);

void GiftGetPopup::Describe(Binder<GiftGetPopup>& bind) {
    bind.Handler("OnCloseButton", &GiftGetPopup::OnCloseButton);
}

void GiftGetPopup::ShowGiftGetPopup(int pointCount, int heartCount) {
    Find<Label>("GetLabel").SetText(Message::GiftGetMessage);
    getPointCount = pointCount;
    getHeartCount = heartCount;
    SetGiftGetList();
}

void GiftGetPopup::SetGiftGetList() {
    const std::string coins = getPointCount >= 1 ? Format(Message::GiftGetPointLabel, getPointCount) : "";
    const std::string hearts = getHeartCount >= 1 ? Format(Message::GiftGetHeartLabel, getHeartCount) : "";
    Find<Label>("PointLabel").SetText(coins + hearts);
    Find<Label>("DescriptionBackground/Label").SetText("");
}

void GiftGetPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
