/*
 * Asks whether to spend a coupon and routes the answer by offer_.modeFlag, the screen the question
 * came from. Yes opens a list of coupons. No opens a purchase popup for the story page and for the
 * next story; for the list screens and the sale it closes the question and hands the tap back to
 * the screen that asked. SetLayout has to run before either answer, since both read offer_.
 */
#include "app/economy/unlock/GstoryExchangeCouponPopup.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/discover/title/TitleStoryTab.h"
#include "app/economy/sale/StoryTimeSalePopup.h"
#include "app/economy/unlock/CouponStoryListPopup.h"
#include "app/economy/unlock/ExchangeAllChoicePopup.h"
#include "app/economy/unlock/GstoryExchangePopup.h"
#include "app/economy/unlock/UnlockMessage.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/home/blocks/StoryListContainer.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(GstoryExchangeCouponPopup);

using namespace CommonPopupManager;

void GstoryExchangeCouponPopup::Describe(Binder<GstoryExchangeCouponPopup>& bind) {
    bind.Handler("OnTapExchangeButton", &GstoryExchangeCouponPopup::OnTapExchangeButton);
    bind.Handler("OnTapCloseButton", &GstoryExchangeCouponPopup::OnTapCloseButton);
    bind.Handler("OnDismiss", &GstoryExchangeCouponPopup::OnDismiss);
}

GstoryExchangeCouponPopup& GstoryExchangeCouponPopup::Show(const Offer& offer, Action close) {
    auto& popup = ShowPopup<GstoryExchangeCouponPopup>(KestleConfig::POPUP_GSTORY_EX_COUPON, std::move(close));
    popup.SetLayout(offer);
    return popup;
}

void GstoryExchangeCouponPopup::SetLayout(const Offer& offer) {
    // Kept before the sale check, because the buttons need the offer whether or not there is a
    // discount to show.
    offer_ = offer;
    if (!offer.saleFlag) return;
    // The story page has its record loaded already; other callers' prices come from the master
    // table, so a sale offer from them needs a storyId that table knows.
    const int usualPrice = offer.modeFlag == STORY_DEATIL
                               ? StoryDetailDao::gStoryinfo->saleBeforePoint
                               : MGstoryDao::Singleton().GetDto(offer.storyId)->saleBeforeExchangePoint;
    auto& attention = Find<Label>("AttentionLabel");
    attention.SetText(Format(Message::CouponAttentionMessage, usualPrice));
    attention.SetActive(true);
}

// What opens above the question takes the question with it when it closes.

void GstoryExchangeCouponPopup::OnTapExchangeButton() {
    if (offer_.modeFlag == NEXT_STORY) {
        CouponNextStoryListPopup::Show(offer_.itemId, ClosePopup);
    } else {
        CouponStoryListPopup::Show(offer_.itemId, offer_.storyId, offer_.modeFlag, ClosePopup);
    }
}

// This is the answer No, not a plain close: OnDismiss is the one that leaves without going on to a
// purchase.
void GstoryExchangeCouponPopup::OnTapCloseButton() {
    if (offer_.modeFlag == STORY_DEATIL && offer_.detailHwFlag) {
        ExchangeAllChoicePopup::Show(StoryDetailDao::allChoiceHeartNumber, StoryDetailDao::gStoryinfo->gstoryId,
                                     StoryDetailDao::allChoiceCount, ExchangeAllChoicePopup::DISPLAY_MODE::NORMAL, 0, 0,
                                     ClosePopup);
    } else if (offer_.modeFlag == STORY_DEATIL || offer_.modeFlag == NEXT_STORY) {
        GstoryExchangePopup::Show(offer_.storyId, ClosePopup);
    } else {
        // The question goes first, so that the caller does not act underneath a question already
        // answered.
        ClosePopup();
        ReturnToCaller();
    }
}

namespace {

void ReturnToTitleList(bool isSub, int index) {
    if (TitleStoryTab* list = TitleStoryTab::Live(isSub)) list->SetPurchaseButton(index);
}

}  // namespace

// Looks the calling screen up afresh and does nothing if it is gone. A TITLELIST offer with idx 3
// ends in SetPurchaseButton(3) on the main list, a SUBLIST offer in the same call on the sub list.
void GstoryExchangeCouponPopup::ReturnToCaller() const {
    switch (offer_.modeFlag) {
        case TITLELIST: return ReturnToTitleList(false, offer_.idx);
        case SEEMORE:
            if (auto* list = Scene::FindComponent<SeeMorePopup>()) list->SetPurchase(offer_.idx, offer_.storyId);
            return;
        case NEWLIST:
            if (Ref<StoryListContainer> list = StoryListContainer::CouponCaller()) {
                list->SetExchange(offer_.idx, offer_.storyId);
            }
            return;
        case SUBLIST: return ReturnToTitleList(true, offer_.idx);
        case USER_SALE:
            // The sale is told the exchange item, where the lists are told a position.
            if (auto* sale = Scene::FindComponent<StoryTimeSalePopup>()) sale->OnExchangePopup(offer_.itemId);
            return;
        // STORY_DEATIL and NEXT_STORY fall here, but OnTapCloseButton has dealt with both before
        // calling.
        default: return;
    }
}

void GstoryExchangeCouponPopup::OnDismiss() {
    ClosePopup();
}
