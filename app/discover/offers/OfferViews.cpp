#include "app/discover/offers/OfferViews.h"

#include "app/core/Message.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/discover/offers/OffersMessage.h"
#include "platform/animation/Tween.h"

void ShowLoadFailed() {
    CommonPopupManager::ShowSmallPopupMessage(Message::OfferLoadFailed, {Message::OK, CommonPopupManager::ClosePopup},
                                              CommonPopupManager::ClosePopup);
}

void ShowOfferPicture(Picture& picture, const std::string& url) {
    if (!url.empty()) LazyLoadTexture::Show(picture, url);
}

void FadeOfferPanels(Node& popup, bool erase) {
    constexpr float kFadeTime = 0.35f, kFadeDelay = 0.05f;
    for (const char* name : {"PopupPanel", "PopupBackGround"}) {
        auto& tween = popup.Find<TweenAlpha>(name);
        tween.duration = kFadeTime;
        tween.delay = kFadeDelay;
        tween.Restart(erase ? 1.0f : 0.0f, erase ? 0.0f : 1.0f);
    }
}
