// The popups around the custom monthly pass: its plan page outside the shop, the choice of a first month's bonus
// before joining, the confirmation of that choice, and a member's change of bonus, which the service records.
//
//     CommonPopupManager::ShowPopup<ShopSubscriptionPopup>(KestleConfig::POPUP_SHOP_SUBSCRIPTION).ShowPopup();
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Binder.h"
#include "platform/core/Geometry.h"
#include "platform/data/Json.h"

/// The custom pass's offer on a page of its own, for a reader who does not hold it.
class ShopSubscriptionPopup : public Component {
public:
    static void Describe(Binder<ShopSubscriptionPopup>& bind);

    void ShowPopup();
    void OnCloseButton();
    void OnWhatSubscribe();
    void OnTapNewSubscribe(const std::string& productId, const std::vector<Json>& subscriptionSelectInfo,
                           const std::string& priceText);
    std::string GetPrice(const std::string& productId) const;

protected:
    void OnDestroy() override;

private:
    Task ShowTask();
    Task GetStoreInfo();
    void ShowShopMenu();
    void SetSubscribeContainer();

    std::map<std::string, Json> mProductMap;
};

/// Before joining, the reader picks the first month's bonus; the popup stays beneath the confirmation.
class ShopSubscriptionSelectPopup : public Component {
public:
    static void Describe(Binder<ShopSubscriptionSelectPopup>& bind);

    void ShowPopup(const std::string& productId, const std::vector<Json>& subscriptionSelectInfo,
                   const std::string& argPriceText);
    void OnSelectItem(const std::string& productId, int subscriptionSelectId, int subscriptionSelectType);
    void OnCloseButton();

    /// The list's window on a landscape screen: where the scroll stands, and its panel's clip.
    struct ListWindow {
        Vec2 scroll, clipOffset;
        Rect clipRegion;
    };
    /// The design's scroll place, clip offset and clip region, in this popup's frame.
    static ListWindow InChoiceList(Vec2 designedScroll, Vec2 designedClipOffset, Rect designedClip);

protected:
    void OnCreate() override;

private:
    void SetSelectButton(Node& iconObject, const std::string& productId, int subscriptionSelectId,
                         int subscriptionSelectType, const std::string& displayName);

    std::string priceText;
};

/// Names the bonus picked. Yes would go on to the store's purchase, which this version does not make.
class ShopSubscriptionConfirmPopup : public Component {
public:
    static void Describe(Binder<ShopSubscriptionConfirmPopup>& bind);

    void ShowPopup(const std::string& productId, int subscriptionSelectId, int subscriptionSelectType,
                   const std::string& argPriceText);
    void OnTapSubscribe(const std::string& productId, int subscriptionSelectId);
    void OnCloseButton();

private:
    std::string priceText;
};

/// A member confirms a change of bonus. Only once the service has taken it does the popup say so and close; a
/// change that failed leaves it open, to try again or to say No.
class ShopSubscriptionChangeConfirmPopup : public Component {
public:
    static void Describe(Binder<ShopSubscriptionChangeConfirmPopup>& bind);

    void ShowPopup(int subscriptionSelectId, int beforeSelectBonusType, int afterSelectBonusType);
    void OnTapChange(int subscriptionSelectId);
    void OnCloseButton();

private:
    Task SendSubscriptionSelectTask(int subscriptionSelectId);

    bool isSending = false;
};
