/*
 * Offers one story for coins or on the pass and opens the popup that carries out the choice. Both
 * of those popups get CloseCheck as their close action, so on return this one goes away if the
 * story is now owned and otherwise stays for another choice. SetData must come first, as both
 * buttons read mGstoryDto_.
 */
#include "app/economy/unlock/GstoryExchangePopup.h"

#include "app/core/Message.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/FunctionDao.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/unlock/ExchangePopup.h"
#include "app/economy/unlock/GstoryExchangeTicketPopup.h"
#include "app/economy/unlock/UnlockMessage.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(GstoryExchangePopup);

using namespace CommonPopupManager;

void GstoryExchangePopup::Describe(Binder<GstoryExchangePopup>& bind) {
    bind.Handler("OnPointButton", &GstoryExchangePopup::OnPointButton);
    bind.Handler("OnTicketButton", &GstoryExchangePopup::OnTicketButton);
    bind.Handler("OnCloseButton", &GstoryExchangePopup::OnCloseButton);
}

GstoryExchangePopup& GstoryExchangePopup::Show(int gstoryId, Action close) {
    auto& popup = ShowPopup<GstoryExchangePopup>(KestleConfig::POPUP_GSTORY_EXCHANGE, std::move(close));
    popup.SetData(gstoryId);
    return popup;
}

void GstoryExchangePopup::SetData(int gstoryId) {
    mGstoryDto_ = MGstoryDao::Singleton().GetDto(gstoryId);
    Find<Label>("StoryTitleLabel").SetText(Format(Message::ExchangeGstoryName, mGstoryDto_->name.value_or("")));
    LazyLoadTexture::Show(Find<Picture>("Cover/Picture"), mGstoryDto_->ImgUrl());

    const bool isNewPlan = FunctionDao::Singleton().isEnableNewSubscription();
    // Only the new plan disables the button: with 0 months it cannot be tapped, with 1 it can.
    // Under the old plan it stays enabled, and OnTicketButton takes a reader without a pass to the
    // shop.
    const bool lacksPass = isNewPlan && UserDao::subscriptionContinuedMonths < 1;
    auto& ticket = Find<Button>("TicketButton");
    ticket.Find<Label>("Label").SetText(isNewPlan ? Message::ExchangeGstoryUseTicketNew
                                                  : Message::ExchangeGstoryUseTicket);
    ticket.SetEnabled(!lacksPass);
    // Greyed, but still tappable when only the story is refused: the tap says why.
    if (lacksPass || mGstoryDto_->noSubscriptionExchangeFlag == 1) ticket.SetColors(Color::Gray());

    StartTask(EventLogDao::LogPopupView("GstoryExchangePopup", Format("|story={0}|", gstoryId)));
}

Task GstoryExchangePopup::OnPointButton() {
    Json post{{"m_gstory_id", mGstoryDto_->gstoryId}};
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_EXCHANGE_ITEM_ID, post);
    // Despite its name, this key of the reply holds the exchange item.
    int itemId = 0;
    // The popup may have been closed during the wait, and the purchase must not open for a
    // question the reader has left. A reply without the item stops here too.
    if (!ReadReply(reply, [&](const Json& data) { data.Required("m_gstory_id", itemId); }) || isClose_) co_return;
    ExchangePopup::Show(itemId, Bind(&GstoryExchangePopup::CloseCheck));
}

void GstoryExchangePopup::OnTicketButton() {
    // Tested before the pass, so that nobody is sent to buy a pass for a story the pass does not
    // cover.
    if (mGstoryDto_->noSubscriptionExchangeFlag == 1) {
        ShowSmallPopupMessage(Message::ShopNoSubscriptionExchange, {Message::OK, ClosePopup});
    } else if (UserDao::subscriptionContinuedMonths < 1) {
        OpenShop(ShopPopupTab::SUBSCRIBE);
    } else if (UserDao::memberStoryTicket > 0) {
        GstoryExchangeTicketPopup::Show(mGstoryDto_->gstoryId, Bind(&GstoryExchangePopup::CloseCheck));
    } else {
        ShowSmallPopupMessage(Message::ExchangeGstoryUseTicketLimit);
    }
}

void GstoryExchangePopup::CloseCheck() {
    if (UserDao::isGstoryPurchase(mGstoryDto_->gstoryId)) OnCloseButton();
}

void GstoryExchangePopup::OnCloseButton() {
    // std::exchange returns the old value while setting the flag, so ClosePopup runs once even if
    // a tap and CloseCheck both arrive. The flag also tells a waiting OnPointButton to stop.
    if (!std::exchange(isClose_, true)) ClosePopup();
}
