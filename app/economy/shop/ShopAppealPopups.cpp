/*
 * Holds two small popups, one that lists the balances and one that leads to a web page. The first
 * fills its labels once from `UserDao` when it is created. The second is given its texts, picture
 * and address through `SetHpAppealInfo`, and opens that address only after the reader has agreed
 * in a dialog.
 */
#include "app/economy/shop/ShopAppealPopups.h"

#include "app/core/Message.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/services/SystemOpener.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/UserDao.h"
#include "app/economy/shop/ShopMessage.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(ShopDetailPopup);
REGISTER_COMPONENT(HpAppealPopup);

void ShopDetailPopup::Describe(Binder<ShopDetailPopup>& bind) {
    bind.Handler("OnCloseButton", &ShopDetailPopup::OnCloseButton);
}

void ShopDetailPopup::OnCreate() {
    const auto coins = [](int amount) { return Format(Message::ShopPt, amount); };
    const auto hearts = [](int amount) { return Format(Message::HeartUnit, amount); };
    Find<Label>("Point/RemainLabel/Point").SetText(coins(UserDao::TotalPoint()));
    Find<Label>("Point/ChargeLabel/ChargePoint").SetText(coins(UserDao::chargePoint));
    Find<Label>("Point/FreeLabel/FreePoint").SetText(coins(UserDao::freePoint));
    Find("Point/InvalidLabel").SetActive(false);
    Find<Label>("Heart/RemainLabel/Heart").SetText(hearts(UserDao::Heart()));
    Find<Label>("Heart/ChargeLabel/ChargeHeart").SetText(hearts(UserDao::chargeHeart));
    Find<Label>("Heart/FreeLabel/FreeHeart").SetText(hearts(UserDao::freeHeart));
    Find("Heart/InvalidLabel").SetActive(false);
}

void ShopDetailPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

void HpAppealPopup::Describe(Binder<HpAppealPopup>& bind) {
    bind.Handler("OnCloseButton", &HpAppealPopup::OnCloseButton);
    bind.Handler("OnOpneUrlButton", &HpAppealPopup::OnOpneUrlButton);
}

// Each block is switched on only when it has something to show, and nothing here switches one off.
// The link's caption belongs to the picture's block, so without a picture path `urlLabel` is not
// used; the address is kept in either case.
void HpAppealPopup::SetHpAppealInfo(const std::string& saleLabel, const std::string& url, const std::string& urlLabel,
                                    const std::string& saleImagePath) {
    if (!saleLabel.empty()) {
        Find("SaleInfo").SetActive(true);
        Find<Label>("SaleInfo/Label").SetText(saleLabel);
    }
    if (!saleImagePath.empty()) {
        Find("SaleImage").SetActive(true);
        Find<Label>("UrlLabel").SetText(urlLabel);
        LazyLoadTexture::Show(Find<Picture>("SaleImage"), saleImagePath);
    }
    hpUrl = url;
}

void HpAppealPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

void HpAppealPopup::OnOpneUrlButton() {
    // The handler returns at once, and the question waits for its answer in a task of its own.
    StartTask(AskToOpen());
}

Task HpAppealPopup::AskToOpen() {
    const auto answer = co_await CommonPopupManager::Ask(Message::ExternalBrowserMessage, Message::Yes, Message::No);
    // Any answer but `Left` ends here, with neither the mark stored nor the browser opened.
    if (answer != CommonPopupManager::Answer::Left) co_return;
    // The mark is stored before the browser takes over from the app.
    Tarnix::TXPermanentData::SetData(PrefsDataKey::PUSH_HP_LINK_BUTTON_FLAG, "1");
    SystemOpener::Open(hpUrl);
}
