// The two small popups over the shop: the breakdown of the balances, and the web store's sale.
#pragma once

#include <string>

#include "platform/core/Binder.h"

/// Coins and hearts: all, bought and free, as they were when it opened.
class ShopDetailPopup : public Component {
public:
    static void Describe(Binder<ShopDetailPopup>& bind);
    void OnCloseButton();

protected:
    void OnCreate() override;
};

/// Offers to open the web store's page in the browser. Following the link is remembered and told to the shop's server.
class HpAppealPopup : public Component {
public:
    static void Describe(Binder<HpAppealPopup>& bind);

    void SetHpAppealInfo(const std::string& saleLabel, const std::string& url, const std::string& urlLabel,
                         const std::string& saleImagePath);
    void OnCloseButton();
    void OnOpneUrlButton();

private:
    Task AskToOpen();

    std::string hpUrl;
};
