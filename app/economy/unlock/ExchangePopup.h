// Spends coins on anything that the server sells for them. The opener names only the item; the server says what it is
// and what it costs.
//
//     ExchangePopup::Show(chapter.exchangeItemId, Bind(&Shelf::Refresh));
//
// An opener that raises `CLEAR_POPUP_EXCHANGE_FLAG` finds `CLEAR_POPUP_EXCHANGE_COMP_FLAG` raised after a purchase. One
// that stores a coupon under `SELECT_COUPON_ITEM_ID` may delete it as soon as the popup is shown.
#pragma once

#include <string>

#include "platform/core/Binder.h"
#include "platform/data/Json.h"

class ExchangePopup : public Component {
public:
    enum class DISPLAY_MODE { NORMAL, SHORT, COMPLETE, FAILED, EXCHANGED, FREESTORY };

    static void Describe(Binder<ExchangePopup>& bind);

    static ExchangePopup& Show(int exchangeItemId, Action close = {}, int exchangeCount = 0);

    /// `exchangeCount` is 0 for an item that is not counted.
    void ShowPopupExchangeItem(int exchangeItemId, int exchangeCount);

    void OnExchangeButton();
    void OnCloseButton();
    void OnOkStoryButton();

private:
    Json Request() const;
    Task ShowTask();
    Task Exchange();
    void LogPurchase();

    void SetDisplay();
    DISPLAY_MODE ModeOfOffer() const;
    void ShowOffer();
    void ShowPanel(std::string_view name, const std::string& message);

    DISPLAY_MODE mDisplayMode_ = DISPLAY_MODE::NORMAL;
    int mExchangeItemId_ = 0, mExchangeCount_ = 0;
    std::string mCouponGetItemId_;
    /// From the arrival of the item until it is bought, but not while the purchase is under way.
    bool isOnOffer_ = false;

    std::string mItemName_;
    int mExchangePoint_ = 0;
    bool mExchangeFlag_ = false;     // the reader has it already
    bool isSentUnanswered_ = false;  // an exchange went from here and its answer could not be read

    // The vote tickets that came with the purchase.
    std::string mTicketName_;
    int mTicketNumber_ = 0;
};
