#include "app/economy/sale/StoryTimeSalePopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/sale/SaleMessage.h"
#include "app/economy/sale/TimeSaleDao.h"
#include "app/economy/unlock/ExchangePopup.h"
#include "app/economy/unlock/GstoryExchangeCouponPopup.h"
#include "app/home/data/HomeCommonDao.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(StoryTimeSalePopup);

using namespace SessionDataKey;

namespace {

/// Whole days are left out: the sale of a day and two hours reads 02:00:00.
std::string ClockText(TimeSpan left) {
    const long long seconds = std::max<long long>(left.totalMilliseconds / 1000, 0);
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

/// After a purchase the home screen asks again, so that its sale button goes with the sale.
Task RefreshHome() {
    HomeCommonDao::ReConnect();
    co_await HomeCommonDao::Using();
}

}  // namespace

void StoryTimeSalePopup::Describe(Binder<StoryTimeSalePopup>& bind) {
    bind.Handler("OnStoryPurchaseButton", &StoryTimeSalePopup::OnStoryPurchaseButton);
    bind.Handler("OnCloseButton", &StoryTimeSalePopup::OnCloseButton);
}

StoryTimeSalePopup& StoryTimeSalePopup::Open() {
    auto& popup = CommonPopupManager::ShowPopup<StoryTimeSalePopup>(KestleConfig::POPUP_STORY_TIME_SALE);
    popup.ShowStoryTimeSale(0);
    return popup;
}

void StoryTimeSalePopup::ShowStoryTimeSale(int gstory) {
    gstoryId_ = gstory;
    TimeSaleDao::Reset();
    StartTask(ShowTask());
}

Task StoryTimeSalePopup::ShowTask() {
    Find("SalePopup").SetActive(false);
    co_await TimeSaleDao::Using();
    gstoryId_ = TimeSaleDao::timeSalaData.gstoryId;
    SetPanel(gstoryId_);
}

void StoryTimeSalePopup::OneShowTimeSale() {
    gstoryId_ = TimeSaleDao::timeSalaData.gstoryId;
    SetPanel(gstoryId_);
}

void StoryTimeSalePopup::SetPanel(int gstoryId) {
    SetClosePanel();
    const TimeSaleDto& sale = TimeSaleDao::timeSalaData;
    const auto limit = DateTime::TryParse(sale.timeSaleLimit), now = DateTime::TryParse(sale.nowTime);
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    if (gstoryId < 1 || !story || !limit || !now) {
        Find("SalePopup").SetActive(false);
        Find("ClosePopup").SetActive(true);
        return;
    }
    Node& panel = Find("SalePopup");
    panel.SetActive(true);
    Find("ClosePopup").SetActive(false);
    panel.Find("StoryPurchaseButton/CouponBallon").SetActive(TimeSaleDao::couponCount > 0);
    auto& picture = panel.Find<Picture>("StoryImageBase/StoryImage");
    picture.texture = nullptr;
    LazyLoadTexture::Show(picture, story->ImgUrl());
    panel.Find<Label>("TitleLabel").SetText(sale.gstoryName);
    panel.Find<Label>("MessageLabel").SetText(Format(Message::StoryClearPopupMessage2, sale.chapterName));
    limitTime_ = *limit;
    nowTime_ = *now;
    isStartTimeLimit_ = false;
    WriteTime();
}

void StoryTimeSalePopup::SetClosePanel() {
    Find<Label>("ClosePopup/MessageLabel").SetText(Message::TimedOutSaleLabel);
}

void StoryTimeSalePopup::WriteTime() {
    Find<Label>("SalePopup/TimeText").SetText(ClockText(limitTime_ - nowTime_));
}

void StoryTimeSalePopup::OnUpdate() {
    if (isTimeOut_ || isStartTimeLimit_) return;
    nowTime_ = nowTime_.AddSeconds(Clock::DeltaTime());
    if (limitTime_ - nowTime_ < TimeSpan()) return SetTimeOut();
    WriteTime();
}

void StoryTimeSalePopup::SetTimeOut() {
    isTimeOut_ = true;
    if (!isOpenPopup_) TweenAlpha::Begin(GetNode(), 1, 0.7f).Restart(0, 1);
    Find("SalePopup").SetActive(false);
    Find("ClosePopup").SetActive(true);
}

Task StoryTimeSalePopup::OnStoryPurchaseButton() {
    isOpenPopup_ = true;
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_EXCHANGE_ITEM_ID, {{"m_gstory_id", gstoryId_}});
    if (!reply) co_return;
    const int item = reply->Get("m_gstory_id", 0);
    EventLogDao::SetExchageRoute(EventLogDao::ROUTE_STORY_TIME_SALE_POPUP);
    if (TimeSaleDao::couponCount == 0) co_return OnExchangePopup(item);
    // Closed without a coupon, it comes back here for coins, so the sale must still be open then.
    GstoryExchangeCouponPopup::Show(
        {.itemId = item, .storyId = gstoryId_, .modeFlag = GstoryExchangeCouponPopup::USER_SALE},
        Bind(&StoryTimeSalePopup::CloseCheck));
}

void StoryTimeSalePopup::OnExchangePopup(int exchangeItemId) {
    ExchangePopup::Show(exchangeItemId, Bind(&StoryTimeSalePopup::CloseCheck));
}

/// Bought: the story's page follows. Not bought: the sale stays as it was.
Task StoryTimeSalePopup::CloseCheck() {
    if (!UserDao::isGstoryPurchase(gstoryId_)) co_return;
    const int gstoryId = gstoryId_;
    OnCloseButton();
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_STORY_TIME_SALE_POPUP);
    StoryDetailPopup::Show(gstoryId);
    Scene::StartTask(RefreshHome());
}

void StoryTimeSalePopup::OnCloseButton() {
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 0);
    SessionData::Set(CLEAR_POPUP_EXCHANGE_COMP_FLAG, 0);
    CommonPopupManager::ClosePopup();
}
