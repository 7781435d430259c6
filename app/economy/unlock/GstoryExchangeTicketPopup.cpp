/*
 * Spends one ticket of the pass on a story. OnExchangeButton checks what the client knows of pass
 * and tickets, ExecTicketUseApi posts the use and acts on the status that comes back, and then the
 * count is refreshed and CloseCheck closes the popup if the story is owned. isRequesting_ keeps a
 * second tap from posting another use while the first is on its way.
 */
#include "app/economy/unlock/GstoryExchangeTicketPopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/DeviceInfo.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/unlock/UnlockMessage.h"
#include "app/home/HomeOpeners.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(GstoryExchangeTicketPopup);

using namespace CommonPopupManager;
using namespace SessionDataKey;

namespace {

// What the service says of a ticket use.
enum Status { USED = 0, NO_TICKET_LEFT = 1, ACQUIRED = 2, NOT_ON_PASS = 3 };

}  // namespace

void GstoryExchangeTicketPopup::Describe(Binder<GstoryExchangeTicketPopup>& bind) {
    bind.Handler("OnExchangeButton", &GstoryExchangeTicketPopup::OnExchangeButton);
    bind.Handler("OnCloseButton", &GstoryExchangeTicketPopup::OnCloseButton);
}

GstoryExchangeTicketPopup& GstoryExchangeTicketPopup::Show(int gstoryId, Action close) {
    auto& popup = ShowPopup<GstoryExchangeTicketPopup>(KestleConfig::POPUP_GSTORY_EX_TICKET, std::move(close));
    popup.SetData(gstoryId);
    return popup;
}

void GstoryExchangeTicketPopup::SetData(int gstoryId) {
    mGstoryDto_ = MGstoryDao::Singleton().GetDto(gstoryId);
    Find<Label>("MessageLabel").SetText(Message::ExchangeMessage);
    Find<Button>("ExchangeButton").Find<Label>("Label").SetText(Message::Yes);
    Find<Button>("CloseButton").Find<Label>("Label").SetText(Message::Close);
    Find<Label>("StoryTitleLabel").SetText(Format(Message::ExchangeGstoryName, mGstoryDto_->name.value_or("")));
    SetText();
}

void GstoryExchangeTicketPopup::SetText() {
    Find<Label>("TicketLabel").SetText(Format(Message::ExchangeGstoryTicketCount, UserDao::memberStoryTicket));
}

void GstoryExchangeTicketPopup::OnExchangeButton() {
    if (isClose_ || isRequesting_) return;
    // The pass comes before the count: 0 months with 2 tickets leads to the shop, 3 months with 0
    // tickets to the limit message, and 3 months with 1 ticket to the request.
    if (UserDao::subscriptionContinuedMonths < 1) {
        OpenShop(ShopPopupTab::SUBSCRIBE);
    } else if (UserDao::memberStoryTicket < 1) {
        ShowSmallPopupMessage(Message::ExchangeGstoryUseTicketLimit);
    } else {
        StartTask(ExecTicketUseApi());
    }
}

Task GstoryExchangeTicketPopup::ExecTicketUseApi() {
    isRequesting_ = true;
    Json post{{"m_gstory_id", mGstoryDto_->gstoryId},
              {"push_notification_setting_flag", DeviceInfo::PushNotificationSettings() ? "1" : "0"}};
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_POST_TICKET_USE, post);
    int status = -1;
    const bool isAnswered = ReadReply(reply, [&](const Json& data) { data.Required("status", status); });
    // Cleared as soon as the reply is read and before the early return, or a failed request would
    // leave the button dead. It does not cover the time a message is on screen.
    isRequesting_ = false;
    // Without a readable answer nothing is announced, recounted or closed, and the reader can try
    // again.
    if (!isAnswered) co_return;

    // Built after the reply, from the count UserDao holds by then, and shared by USED and
    // ACQUIRED.
    const std::string success = Format(Message::ExchangeGstoryUseTicketSuccess, UserDao::memberStoryTicket);
    switch (status) {
        case USED: {
            ResetHomeTab();
            // A route of 0 counts as none, and no tap log is sent.
            if (const int route = SessionData::Get(TAPLOG_BUY_ROUTE)) {
                StartTask(LogCallDao::DoLogCallPostAPI(
                    Format(Message::TapBuyRouteExchangeTicket, route, mGstoryDto_->gstoryId),
                    LogCallDao::LOG_TYPE::TAPLOG, 1.0f));
            }
            StartTask(EventLogDao::SendExchangeEvent(mGstoryDto_->gstoryId, 0, mGstoryDto_->name.value_or(""),
                                                     EventLogDao::EXCHANGE_TYPE::ticket));
            // Waits until the reader dismisses the message; otherwise CloseCheck below would run
            // at once, with the message still showing. The inner handler copies closed because it
            // runs after the outer lambda has returned.
            co_await UntilClosed([&](Action closed) {
                ShowSmallPopupMessage(success, [closed] {
                    closed();
                    // The completion flag is raised only after the dismissal, and only if the
                    // session has asked for it with a 1.
                    if (SessionData::Get(CLEAR_POPUP_EXCHANGE_FLAG) == 1) {
                        SessionData::Set(CLEAR_POPUP_EXCHANGE_COMP_FLAG, 1);
                    }
                });
            });
            break;
        }
        // Shows the same text as USED but skips the route log, the exchange event and the session
        // flag.
        case ACQUIRED:
            ResetHomeTab();
            co_await UntilClosed([&](Action closed) { ShowSmallPopupMessage(success, closed); });
            break;
        case NO_TICKET_LEFT: ShowSmallPopupMessage(Message::ExchangeGstoryUseTicketLimit); break;
        case NOT_ON_PASS: ShowSmallPopupMessage(Message::ShopNoSubscriptionExchange, {Message::OK, ClosePopup}); break;
        default: break;
    }
    // Reached after each answered status, unknown ones included. The refusals do not wait for
    // their message, so the count is refreshed while it is still up.
    SetText();
    CloseCheck();
}

void GstoryExchangeTicketPopup::CloseCheck() {
    if (UserDao::isGstoryPurchase(mGstoryDto_->gstoryId)) OnCloseButton();
}

void GstoryExchangeTicketPopup::OnCloseButton() {
    // Closes once at most; the flag also makes OnExchangeButton ignore later taps.
    if (!std::exchange(isClose_, true)) ClosePopup();
}
