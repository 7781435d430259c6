/*
 * Fills and closes the two popups that the icon chooser puts on top of itself. Both are given
 * their texts and picture address by the caller right after they are shown, and share one helper
 * that loads the picture. The exchange popup also keeps the caller's action and hands it on to the
 * exchange itself, which runs it after taking down the popups beneath.
 */
#include "app/personal/profile/IconItemPopups.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/UserDao.h"
#include "app/economy/unlock/ExchangePopup.h"
#include "app/personal/profile/ProfileMessage.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(IconItemDetailPopup);
REGISTER_COMPONENT(IconItemExchangePopup);

namespace {

// The detail's frame and background come with the picture; the exchange's picture fades in over its own.
void ShowIcon(Node& icon, const std::string& url, bool fades) {
    // Without an address nothing is requested, and the loading sign simply stays on.
    if (url.empty()) {
        icon.Find("Loading").SetActive(true);
        return;
    }
    // The picture may arrive after the popup has been closed, so the callback holds the icon
    // through a Ref and leaves quietly if the node has gone or no texture came.
    LazyLoadTexture::Show(icon.Find<Picture>("Texture"), url, [icon = Ref<Node>(icon), fades](const TexturePtr& got) {
        if (!got || !icon) return;
        icon->Find("Loading").SetActive(false);
        if (fades) {
            TweenAlpha::Begin(icon->Find("Texture"), 1, 0.3f).Restart(0, 1);
        } else {
            icon->Find("Back").SetActive(true);
        }
    });
}

}  // namespace

void IconItemDetailPopup::Describe(Binder<IconItemDetailPopup>& bind) {
    bind.Handler("OnCloseButton", &IconItemDetailPopup::OnCloseButton);
}

void IconItemDetailPopup::ShowDetailPopup(const std::string& name, const std::string& caption,
                                          const std::string& imageUrl) {
    Find<Label>("ItemName").SetText(name);
    Find<Label>("Detail").SetText(caption);
    ShowIcon(Find("Icon"), imageUrl, false);
    Find<Label>("CloseTextButton/Label").SetText(Message::Close);
}

void IconItemDetailPopup::OnCloseButton() {
    // exchange returns the old value: false on the first tap, which goes on, and true on later
    // ones, which stop here. A second call to ClosePopup could otherwise take down the popup
    // underneath.
    if (std::exchange(isClose, true)) return;
    CommonPopupManager::ClosePopup();
}

void IconItemExchangePopup::Describe(Binder<IconItemExchangePopup>& bind) {
    bind.Handler("OnCloseButton", &IconItemExchangePopup::OnCloseButton);
}

void IconItemExchangePopup::ShowProfileIconExchangePopup(const std::string& name, int point, int exchangeItemId,
                                                         const std::string& imageUrl, Action exchanged) {
    // Kept for OnExchangeButton, which may run much later or not at all.
    exchanged_ = std::move(exchanged);
    Find<Label>("ExchangeButton/Label").SetText(Message::IconExchangelabel);
    Find<Label>("ItemName").SetText(name);
    Find<Label>("Confirm").SetText(Format(Message::IconExhangeConfirm, point));
    Find<Label>("UserPoint").SetText(Format(Message::IconExchangeUserPoint, UserDao::TotalPoint()));
    Find<Button>("ExchangeButton").onTap.Set(Bind([this, exchangeItemId] { OnExchangeButton(exchangeItemId); }));
    ShowIcon(Find("Icon"), imageUrl, true);
}

// Exchanged or not, the editor below goes too, and its opener may open a fresh one on its icon list.
void IconItemExchangePopup::OnExchangeButton(int itemId) {
    // The callback captures a copy of the action and not this popup, because its first ClosePopup
    // takes this popup down and its second the editor. The action runs last, so that it can open a
    // new editor without having it closed at once.
    CommonPopupManager::ShowPopup<ExchangePopup>(KestleConfig::POPUP_EXCHANGE, [exchanged = exchanged_] {
        CommonPopupManager::ClosePopup();
        CommonPopupManager::ClosePopup();
        if (exchanged) exchanged();
    }).ShowPopupExchangeItem(itemId, 0);
}

void IconItemExchangePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
