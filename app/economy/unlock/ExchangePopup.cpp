#include "app/economy/unlock/ExchangePopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/EventLogConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/SceneName.h"
#include "app/core/utility/DeviceInfo.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/economy/coupon/CouponGetPopup.h"
#include "app/economy/unlock/UnlockMessage.h"
#include "app/home/HomeOpeners.h"
#include "app/vote/VoteOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(ExchangePopup);

using namespace SessionDataKey;
using enum ExchangePopup::DISPLAY_MODE;

namespace {

constexpr float kFadeTime = 0.3f;
constexpr char kWaiting[] = "LoadingContainer", kOffer[] = "ExchangeContainer", kResult[] = "MessageContainer",
               kFreeStory[] = "MessageFreeStoryContainer";

void OpenGetVoteTickePopup(const std::string& name, int number, Action close) {
    const auto onYes = [] {
        MarkVoteTicketsChanged();
        CommonPopupManager::ClosePopup();
    };
    CommonPopupManager::ShowSmallPopupMessage(
        Format(Message::VoteTicketAcquiredLabel, name, number) + Message::VoteTicketComfirmMessage,
        {Message::Yes, onYes}, std::move(close));
}

}  // namespace

void ExchangePopup::Describe(Binder<ExchangePopup>& bind) {
    bind.Handler("OnExchangeButton", &ExchangePopup::OnExchangeButton);
    bind.Handler("OnCloseButton", &ExchangePopup::OnCloseButton);
    bind.Handler("OnOkStoryButton", &ExchangePopup::OnOkStoryButton);
}

ExchangePopup& ExchangePopup::Show(int exchangeItemId, Action close, int exchangeCount) {
    auto& popup = CommonPopupManager::ShowPopup<ExchangePopup>(KestleConfig::POPUP_EXCHANGE, std::move(close));
    popup.ShowPopupExchangeItem(exchangeItemId, exchangeCount);
    return popup;
}

void ExchangePopup::ShowPopupExchangeItem(int exchangeItemId, int exchangeCount) {
    mExchangeItemId_ = exchangeItemId;
    mExchangeCount_ = exchangeCount;
    mCouponGetItemId_ = Tarnix::TXPermanentData::GetData(PrefsDataKey::SELECT_COUPON_ITEM_ID);
    StartTask(ShowTask());
}

Json ExchangePopup::Request() const {
    Json post{{"m_exchange_item_id", mExchangeItemId_}};
    if (mExchangeCount_ > 0) post.Set("exchange_count", mExchangeCount_);
    if (!mCouponGetItemId_.empty()) post.Set("coupon_m_get_item_id", mCouponGetItemId_);
    return post;
}

Task ExchangePopup::ShowTask() {
    ShowPanel(kWaiting, "");
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_EXCHANGE_ITEM, Request());
    isOnOffer_ = ReadReply(reply, [this](const Json& data) {
        data.Required("item_name", mItemName_);
        data.Required("exchange_point", mExchangePoint_);
        data.Required("is_exchange", mExchangeFlag_);
    });
    if (!isOnOffer_) mDisplayMode_ = FAILED;
    SetDisplay();
}

void ExchangePopup::OnExchangeButton() {
    if (!isOnOffer_) return;
    if (mDisplayMode_ == SHORT) OpenShop(ShopPopupTab::POINT, Bind(&ExchangePopup::SetDisplay));
    if (mDisplayMode_ == NORMAL) StartTask(Exchange());
}

// The coupon stays with the popup for an exchange sent again after one that had no answer. Dropped once the first
// was sent, the second would charge the full price while the popup still offers the item at the coupon's price; the
// server takes a coupon once, so one that the first exchange used cannot be used twice.
Task ExchangePopup::Exchange() {
    Json post = Request();
    post.Set("push_notification_setting_flag", DeviceInfo::PushNotificationSettings() ? "1" : "0");
    isOnOffer_ = false;
    // The chosen coupon stays with the popup: an exchange tried again after a post that got no answer would otherwise
    // be charged the whole price.
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_POST_EXCHANGE_ITEM, post);
    const bool isAnswered = ReadReply(reply, [this](const Json& data) {
        mDisplayMode_ = data.Get<bool>("exchange_result") ? COMPLETE : FAILED;
        data["get_vote_ticket"].Optional("ticket_name", mTicketName_);
        data["get_vote_ticket"].Optional("ticket_number", mTicketNumber_);
    });
    if (!isAnswered && mDisplayMode_ == NORMAL) {
        // The exchange may have been made all the same: the offer is asked again, and tells so if it was.
        isSentUnanswered_ = true;
        co_await ShowTask();
        co_return;
    }
    if (mDisplayMode_ == COMPLETE) LogPurchase();
    SetDisplay();
}

void ExchangePopup::LogPurchase() {
    if (const int route = SessionData::Get(TAPLOG_BUY_ROUTE)) {
        StartTask(LogCallDao::DoLogCallPostAPI(
            Format(Message::TapBuyRouteExchangePoint, route, mExchangeItemId_, mExchangePoint_),
            LogCallDao::LOG_TYPE::TAPLOG));
    }
    using Type = EventLogDao::EXCHANGE_TYPE;
    StartTask(EventLogDao::SendExchangeEvent(mExchangeItemId_, mExchangePoint_, mItemName_,
                                             mCouponGetItemId_.empty() ? Type::point : Type::coupon));
}

void ExchangePopup::SetDisplay() {
    if (mDisplayMode_ == NORMAL || mDisplayMode_ == SHORT) mDisplayMode_ = ModeOfOffer();
    switch (mDisplayMode_) {
        case NORMAL:
        case SHORT: return ShowOffer();
        case FAILED: return ShowPanel(kResult, Message::ExchangeFailed);
        case EXCHANGED:
            // Found the reader's after an exchange from here whose answer was lost, it was this exchange: told of no
            // exchange, the opener would leave her without the chapter she has just paid for.
            if (isSentUnanswered_ && SessionData::Get(CLEAR_POPUP_EXCHANGE_FLAG) == 1)
                SessionData::Set(CLEAR_POPUP_EXCHANGE_COMP_FLAG, 1);
            return ShowPanel(kResult, Message::ExchangeExchanged);
        case FREESTORY: return ShowPanel(kFreeStory, Message::NextFreePopupMessage);
        case COMPLETE:
            if (SessionData::Get(CLEAR_POPUP_EXCHANGE_FLAG) == 1) SessionData::Set(CLEAR_POPUP_EXCHANGE_COMP_FLAG, 1);
            ShowPanel(kResult, Format(Message::ExchangeComplete, UserDao::TotalPoint()));
            ResetHomeTab();  // only while the home is the scene
    }
}

ExchangePopup::DISPLAY_MODE ExchangePopup::ModeOfOffer() const {
    if (mExchangeFlag_) return EXCHANGED;
    if (UserDao::TotalPoint() >= mExchangePoint_) return NORMAL;
    const bool isFreeForMember =
        UserDao::subscriptionContinuedMonths > 0 && SessionData::Get(CLEAR_POPUP_MEMBER_FREE_STORY_FLAG) == 1;
    return isFreeForMember ? FREESTORY : SHORT;
}

void ExchangePopup::ShowOffer() {
    const Node& offer = Find(kOffer);
    const auto showCoins = [&](const char* label, int coins) {
        offer.Find<Label>(label).SetText(Format(Message::ExchangePointText, coins));
    };
    offer.Find<Label>("ItemPointLabel").SetText(Message::ExchangeLabelItem);
    showCoins("ItemPoint", mExchangePoint_);
    showCoins("OwnPoint", UserDao::TotalPoint());

    // The popup writes no value in the row of what would be left, so the row, and the line over it, is not shown.
    for (const char* part : {"Line", "DiffPointLabel", "DiffPoint"}) offer.Find(part).SetActive(false);
    const bool isShort = mDisplayMode_ == SHORT;
    ShowPanel(kOffer, isShort ? Message::ExchangeShort : Format(Message::ExchangeItemText, mItemName_));
}

void ExchangePopup::ShowPanel(std::string_view name, const std::string& message) {
    for (const char* panel : {kWaiting, kOffer, kResult, kFreeStory}) Find(panel).SetActive(panel == name);
    Node& panel = Find(name);
    if (auto* label = panel.TryFind<Label>("MessageLabel")) label->SetText(message);
    if (name == kResult) {
        panel.Find("DoneMark").SetActive(mDisplayMode_ != FAILED);
        panel.Find("FailedMark").SetActive(mDisplayMode_ == FAILED);
    }
    TweenAlpha::Begin(panel, 1, kFadeTime).Restart(0, 1);
}

void ExchangePopup::OnOkStoryButton() {
    // Before the opener's close action withdraws the offer.
    const int scenarioId = SessionData::Take(CLEAR_POPUP_MEMBER_FREE_SCENARIO_ID);
    SessionData::Delete(CLEAR_POPUP_MEMBER_FREE_STORY_FLAG);
    CommonPopupManager::ClosePopup();
    EventLogDao::SetStoryStartRoute(EventLogConfig::ROUTE_EXCHANGE_POPUP);
    // Opened in the story's own presentation: the flags left from the reading before need not name it, and by them
    // alone the story scene would fetch an upright or chat story's chapter as a stage script, and open nothing.
    StoryHelper::Open(SessionData::Get(GSTORY_ID), scenarioId);
}

void ExchangePopup::OnCloseButton() {
    if (mTicketNumber_ < 1) {
        CommonPopupManager::ClosePopup();
    } else {
        OpenGetVoteTickePopup(mTicketName_, mTicketNumber_, CommonPopupManager::ClosePopup);
    }
    CouponGetPopup::ShowReceived();
}
