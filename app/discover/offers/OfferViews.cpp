#include "app/discover/offers/OfferViews.h"

#include "app/core/Message.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/discover/offers/OffersMessage.h"

void ShowLoadFailed() {
    CommonPopupManager::ShowSmallPopupMessage(Message::OfferLoadFailed, {Message::OK, CommonPopupManager::ClosePopup},
                                              CommonPopupManager::ClosePopup);
}

void ShowOfferPicture(Picture& picture, const std::string& url) {
    if (!url.empty()) LazyLoadTexture::Show(picture, url);
}
