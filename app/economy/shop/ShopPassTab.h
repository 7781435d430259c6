// The shop's monthly pass tab, on "SubscribeContainer", which the shop makes from its own layout. With the custom pass
// on offer it shows both passes, what a member has of each, and the custom pass's three kinds of bonus, one of which a
// member can change to; without it, the regular pass alone. Built on its first showing, and rebuilt in place after
// each refresh of the balances.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Binder.h"
#include "platform/data/Json.h"

class ShopPopup;

class ShopPassTab : public Component {
public:
    /// The kind of bonus the member has, as the shop's data last said.
    int mSubscribeSelect = 0;
    bool isCreatedSubscribe = false;

    /// Builds the tab once.
    void CreateSubscribeContainer(ShopPopup& frame);
    /// Once built: hides it, fetches the shop's data again and rebuilds it, shown again if its tab is.
    void UpdateSubscribeContainer();
    /// Each frame: sizes the regular pass's card to its picture once that has come.
    void SetSubscribeTexture();

    void OnWhatSubscribe();
    void OnGuideSubscribe();
    void OnHowToSubscribe();
    void OnOldSubscribeGuide();
    void OnSubscribeHelp();
    void OnTapNewSubscribe(const std::string& productId, const std::vector<Json>& subscriptionSelectInfo);
    void OnTapSubscriptionSelect(int subscriptionSelectId, int beforeSelectBonusType, int afterSelectBonusType);
    // Buying: this version sells nothing, and says so.
    void OnTapSubscribe(const std::string& productId);

private:
    Task UpdateSubscribe();
    void CreateNewSubscribeLayout();
    void CreateOldSubscribeLayout();
    void SetSubscriptionSelectButton(Node& labelParent, Node& buttonParent);
    void SetSelectButton(Node& buttonObject, int subscriptionSelectId, const std::string& displayName,
                         const std::string& detail, bool userSelectedType, int type);
    void SetSubscriptionPurchaseButton(Node& buyOldPlan, Node& buyNewPlan);
    void AfterSubscriptionSelect(int selectTypeBefore);
    void SetLinks(Node& buttons);
    Node& SubscribeRow(std::string_view name) const;

    Ref<ShopPopup> frame_;
    bool isSubscribeTextureLoaded = false, isResizeSubscribeTexture = false;
};
